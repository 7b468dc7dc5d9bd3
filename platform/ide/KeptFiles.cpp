#include "platform/ide/KeptFiles.h"

namespace vbide {
namespace {

constexpr const char* kWhatToDo =
    "Compare each file with its .unsaved file and take what you need, then delete the .unsaved file.";

std::string ExplanationOf(bool afterStop, bool one) {
    const std::string when = afterStop ? " after a save that was stopped had begun"
                             : one     ? " after it was read"
                                       : " after they were read";
    const std::string save = afterStop ? "that save" : "this save";
    return (one ? "This file changed" + when + ", so it is left as it is. What " + save +
                      " would have written is in the .unsaved file beside it, named after it below. "
                : "These files changed" + when + ", so they are left as they are. What " + save +
                      " would have written is in the .unsaved file beside each, named after it below. ") +
           kWhatToDo;
}

}  // namespace

std::vector<KeptFilesMessage> KeptFilesMessages(const std::vector<KeptFile>& kept) {
    std::vector<KeptFilesMessage> messages;
    for (const bool afterStop : {true, false}) {
        KeptFilesMessage message;
        for (const KeptFile& file : kept) {
            if (file.afterStop == afterStop)
                message.files.push_back(file.file.string() + "  ->  " + file.unsaved.filename().string());
        }
        if (message.files.empty())
            continue;
        message.explanation = ExplanationOf(afterStop, message.files.size() == 1);
        messages.push_back(std::move(message));
    }
    return messages;
}

std::string KeptFilesText(const std::vector<KeptFile>& kept) {
    std::string text;
    for (const KeptFilesMessage& message : KeptFilesMessages(kept)) {
        text += (text.empty() ? "" : "\n\n") + message.explanation + "\n";
        for (const std::string& file : message.files)
            text += "\n" + file;
    }
    return text;
}

KeptFilesError::KeptFilesError(const vb::Error& reason, std::vector<KeptFile> kept)
    : vb::Error(reason.Number(), reason.Description() + "\n\n" + KeptFilesText(kept), reason.Source()),
      mReason(reason.Description()),
      mKept(std::move(kept)) {}

}  // namespace vbide
