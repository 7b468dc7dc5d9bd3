#include "platform/ide/GroupLayout.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/ide/ComponentFiles.h"
#include "platform/ide/FolderNames.h"
#include "platform/ide/ProjectFileKeys.h"
#include "platform/ide/ProjectFiles.h"
#include "platform/ide/Properties.h"
#include "platform/vb/FileStamp.h"
#include "platform/vb/TextDigest.h"

namespace vbide {
namespace {

std::string StartupOf(const VBProject& project) {
    if (!project.Startup().empty())
        return project.Startup();
    if (project.Type() != vbext_pt_StandardExe)
        return "(None)";
    for (const auto& component : project.VBComponents()) {
        if (component->Type() == vbext_ct_VBForm)
            return component->Name();
    }
    return "Sub Main";
}

// The project's libraries, then those of its forms that it does not list yet.
std::vector<ObjectLibrary> LibrariesOf(const VBProject& project) {
    std::vector<ObjectLibrary> libraries = project.ObjectLibraries();
    for (const auto& component : project.VBComponents()) {
        if (!component->Designer())
            continue;
        for (const ObjectLibrary& library : component->Designer()->ObjectLibraries()) {
            if (std::find(libraries.begin(), libraries.end(), library) == libraries.end()) {
                libraries.push_back(library);
            }
        }
    }
    return libraries;
}

std::string ComponentFileName(const VBComponent& component) {
    return component.Name() + std::string(FileExtensionOf(component.Type()));
}

// The file `name` in `folder` is saved to. VB's own system takes names that differ only in letter case for
// one file: a file so named is that file, the group's own first, so that a component renamed only in letter
// case is written into its file and leaves no stale copy beside it. One the group does not list is refused
// as any other.
std::filesystem::path SavedFile(const VBE& vbe, FileKeys& keys, const FolderNames& names,
                                const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path exact = PathInside(folder, name);
    std::filesystem::path found;
    for (const FolderNames::Entry& entry : names.Spellings(name)) {
        if (vbe.ListsFile(keys.Of(entry.path, entry.link)))
            return entry.path;
        if (found.empty() || entry.path == exact)
            found = entry.path;
    }
    return found.empty() ? exact : found;
}

// A text's digest, from its lines.
TextLayout TextOf(std::filesystem::path file, const std::function<void(const LineSink&)>& render) {
    vb::TextDigest digest;
    render([&digest](const std::string& line) { digest.Add(line); });
    return {std::move(file), digest.Value()};
}

}  // namespace

void ProjectFileLines(const ProjectLayout& layout, const LineSink& line) {
    const VBProject& project = *layout.project;
    line("Type=" + std::string(TypeName(project.Type())));
    for (const Reference& reference : project.References())
        line("Reference=" + reference.Text());
    for (const ObjectLibrary& library : LibrariesOf(project))
        line("Object=" + library.typeLibrary + "; " + library.fileName);
    for (const ComponentLayout& entry : layout.components) {
        const VBComponent& component = *entry.component;
        const std::string fileName = entry.file.filename().string();
        const std::string key(KeyOf(component.Type()));
        line(component.Type() == vbext_ct_VBForm ? key + "=" + fileName
                                                 : key + "=" + component.Name() + "; " + fileName);
    }
    line("Startup=" + QuotedText(StartupOf(project)));
    line("Name=" + QuotedText(project.Name()));
    for (const std::string& other : project.OtherLines())
        line(other);
}

void GroupFileLines(const VBE& vbe, const std::vector<ProjectLayout>& projects, const LineSink& line) {
    const std::shared_ptr<VBProject> start = vbe.VBProjects().StartProject();
    line("VBGROUP 5.0");
    for (const ProjectLayout& project : projects) {
        const std::string& name = project.project->Name();
        line((project.project == start ? "StartupProject=" : "Project=") + name + "\\" + name + ".vbp");
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& groupFile) {
    return groupFile.parent_path().empty() ? std::filesystem::path(".") : groupFile.parent_path();
}

GroupLayout LayOut(const VBE& vbe, FileKeys& keys, const std::filesystem::path& groupFile) {
    const std::filesystem::path folder = FolderOf(groupFile);
    GroupLayout layout;
    for (const auto& project : vbe.VBProjects()) {
        ProjectLayout& entry = layout.projects.emplace_back();
        entry.project = project;
        entry.folder = PathInside(folder, project->Name());
        const FolderNames names(entry.folder);
        for (const auto& component : project->VBComponents()) {
            entry.components.push_back(
                {component, SavedFile(vbe, keys, names, entry.folder, ComponentFileName(*component))});
        }
        entry.projectFile = TextOf(PathInside(entry.folder, project->Name() + ".vbp"),
                                   [&entry](const LineSink& line) { ProjectFileLines(entry, line); });
    }
    layout.groupFile =
        TextOf(groupFile, [&](const LineSink& line) { GroupFileLines(vbe, layout.projects, line); });
    return layout;
}

void ChooseWrittenFiles(const VBE& vbe, FileKeys& keys, GroupLayout& layout) {
    const auto listedAndThere = [&](const FileKey& key, const std::filesystem::path& file) {
        return vbe.ListsFile(key) && vb::OwnStampOf(file).has_value();
    };
    ForEachText(layout, [&](TextLayout& text) {
        const FileKey key = keys.Of(text.file, false);
        text.written = vbe.ListedDigest(key) != text.digest || !listedAndThere(key, text.file);
    });
    for (ProjectLayout& project : layout.projects) {
        for (ComponentLayout& entry : project.components) {
            const FileKey key = keys.Of(entry.file, false);
            const std::string& readOrSaved = entry.component->FileNames(1);
            entry.written = entry.component->ChangedSinceSaved() || readOrSaved.empty() ||
                            keys.Of(readOrSaved, false).text != key.text || !listedAndThere(key, entry.file);
        }
    }
}

}  // namespace vbide
