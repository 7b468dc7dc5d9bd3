#pragma once
// Files a save left as the developer changed them, each with the file beside it that holds what the save
// would have written, and what a person is told of them: once what happened and what to do, then the files.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vb/Error.h"

namespace vbide {

struct KeptFile {
    std::filesystem::path file;
    std::filesystem::path unsaved;
    bool afterStop = false;  // changed after a save that was stopped had begun, not after it was read
};

// What is told of kept files that changed at the same moment: what happened and what to do, then one line
// per file, naming the file beside it.
struct KeptFilesMessage {
    std::string explanation;
    std::vector<std::string> files;
};

// One message for the files kept after a stopped save, then one for those that changed after they were
// read; none for a kind that `kept` does not hold.
std::vector<KeptFilesMessage> KeptFilesMessages(const std::vector<KeptFile>& kept);

// The messages as text: each explanation, a blank line, its files one a line; a blank line between them.
std::string KeptFilesText(const std::vector<KeptFile>& kept);

// An error after which files were left as the developer changed them. Its description tells them after the
// reason (KeptFilesText), for whoever shows it as text; a window shows the reason and lists Kept().
class KeptFilesError : public vb::Error {
  public:
    KeptFilesError(const vb::Error& reason, std::vector<KeptFile> kept);

    const std::string& Reason() const { return mReason; }
    const std::vector<KeptFile>& Kept() const { return mKept; }

  private:
    std::string mReason;
    std::vector<KeptFile> mKept;
};

}  // namespace vbide
