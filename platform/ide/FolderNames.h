#pragma once
// The entries of one folder by their names with letter case folded: VB's own system takes names that differ
// only in letter case for one file, so a save finds the file it writes under any spelling. The folder is
// listed once: a project folder holds thousands of files.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace vbide {

class FolderNames {
  public:
    struct Entry {
        std::filesystem::path path;
        bool link;
    };

    // Nothing is listed for a folder that is not there, or cannot be read.
    explicit FolderNames(const std::filesystem::path& folder);

    // The entries named `name` but for letter case.
    std::vector<Entry> Spellings(const std::string& name) const;

  private:
    std::unordered_multimap<std::string, Entry> mEntries;
};

}  // namespace vbide
