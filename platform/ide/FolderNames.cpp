#include "platform/ide/FolderNames.h"

#include <system_error>

#include "platform/vb/Text.h"

namespace vbide {

FolderNames::FolderNames(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        mEntries.emplace(vb::FoldCase(entry->path().filename().string()),
                         Entry{entry->path(), entry->is_symlink(kind)});
    }
}

std::vector<FolderNames::Entry> FolderNames::Spellings(const std::string& name) const {
    std::vector<Entry> spellings;
    const auto [first, last] = mEntries.equal_range(vb::FoldCase(name));
    for (auto entry = first; entry != last; ++entry)
        spellings.push_back(entry->second);
    return spellings;
}

}  // namespace vbide
