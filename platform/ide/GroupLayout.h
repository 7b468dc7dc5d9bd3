#pragma once
// Where a save of the project group puts each file, as Save Project Group lays it out; the text of the
// project files and of the group file, digested and written; and which files a save writes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ide/VBE.h"

namespace vbide {

// A component and the file a save puts it in (a large application has thousands).
struct ComponentLayout {
    std::shared_ptr<VBComponent> component;
    std::filesystem::path file;
    bool written = true;
    int32_t linesBeforeCode = 0;  // once written
};

// A project file or the group file, with the digest of the text a save writes there now. The text is
// rendered again to be written, not kept: a large project's file has thousands of lines.
struct TextLayout {
    std::filesystem::path file;
    uint64_t digest = 0;
    bool written = true;
};

// A project, the folder of its files (made when needed), its components and its project file.
struct ProjectLayout {
    std::shared_ptr<VBProject> project;
    std::filesystem::path folder;
    std::vector<ComponentLayout> components;
    TextLayout projectFile;
};

struct GroupLayout {
    std::vector<ProjectLayout> projects;
    TextLayout groupFile;
};

// Takes the lines of a text, one call each.
using LineSink = std::function<void(const std::string&)>;

// The lines of a project's file, and those of the group file, as a save writes them.
void ProjectFileLines(const ProjectLayout& project, const LineSink& line);
void GroupFileLines(const VBE& vbe, const std::vector<ProjectLayout>& projects, const LineSink& line);

// The folder of the group file, where the group's files go.
std::filesystem::path FolderOf(const std::filesystem::path& groupFile);

// The group laid out as <folder of groupFile>/<group>.vbg with one folder <folder>/<project> per project,
// holding <project>.vbp and one file per component named after it; a file there named so but for letter
// case is that file, as on VB's own system (the group's own first). Every file is marked written.
GroupLayout LayOut(const VBE& vbe, FileKeys& keys, const std::filesystem::path& groupFile);

// Calls `visit` with each text file of the group: the group file, then each project file.
template <typename Visit>
void ForEachText(GroupLayout& layout, Visit&& visit) {
    visit(layout.groupFile);
    for (ProjectLayout& project : layout.projects)
        visit(project.projectFile);
}

// Marks written only the files a save writes: a component's file when the component changed since it was
// read or saved, or goes into another file than that one; a project or group file when its text is not the
// text the IDE read or last wrote there; and any file that is not listed, or not there any more. A file
// that changed outside the IDE and that the IDE did not change stays as it is.
void ChooseWrittenFiles(const VBE& vbe, FileKeys& keys, GroupLayout& layout);

}  // namespace vbide
