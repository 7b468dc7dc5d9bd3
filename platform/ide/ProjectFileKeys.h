#pragma once
// The keys of a project file's lines that tell its type and name its components, as the VB IDE writes them.

#include <string_view>

#include "platform/ide/VBProject.h"

namespace vbide {

struct ProjectTypeName {
    vbext_ProjectType type;
    std::string_view name;
};
inline constexpr ProjectTypeName kProjectTypes[] = {
    {vbext_pt_StandardExe, "Exe"}, {vbext_pt_ActiveXExe, "OleExe"}, {vbext_pt_ActiveXDll, "OleDll"}};

struct ComponentLine {
    std::string_view key;
    vbext_ComponentType type;
};
inline constexpr ComponentLine kComponentLines[] = {
    {"Form", vbext_ct_VBForm}, {"Module", vbext_ct_StdModule}, {"Class", vbext_ct_ClassModule}};

// "Form", "Module" or "Class".
inline std::string_view KeyOf(vbext_ComponentType type) {
    for (const ComponentLine& line : kComponentLines) {
        if (line.type == type)
            return line.key;
    }
    return {};
}

// "Exe", "OleExe" or "OleDll"; a type it does not know as "Exe".
inline std::string_view TypeName(vbext_ProjectType type) {
    for (const ProjectTypeName& entry : kProjectTypes) {
        if (entry.type == type)
            return entry.name;
    }
    return kProjectTypes[0].name;
}

}  // namespace vbide
