#include "host/ProjectGroupDocument.h"

#include "host/AddInHost.h"
#include "host/FileNameDialog.h"
#include "platform/ide/ProjectFiles.h"
#include "platform/ui/Interaction.h"
#include "platform/vb/Error.h"

namespace host {
namespace {

// Tells each message of `kept` in a box that lists its files, the first after `reason` when there is one.
void TellKept(const std::vector<vbide::KeptFile>& kept, std::string reason = {},
              int32_t icon = ui::vbExclamation) {
    for (const vbide::KeptFilesMessage& message : vbide::KeptFilesMessages(kept)) {
        ui::MsgBoxListing(reason.empty() ? message.explanation : reason + "\n\n" + message.explanation,
                          message.files, ui::vbOKOnly | icon, kHostTitle);
        reason.clear();
    }
}

void TellError(const vb::Error& error) {
    if (const auto* keeping = dynamic_cast<const vbide::KeptFilesError*>(&error))
        TellKept(keeping->Kept(), keeping->Reason(), ui::vbCritical);
    else
        ui::MsgBox(error.Description(), ui::vbOKOnly | ui::vbCritical, kHostTitle);
}

}  // namespace

ProjectGroupDocument::ProjectGroupDocument(std::shared_ptr<vbide::VBE> vbe) : mVBE(std::move(vbe)) {
    MarkSaved();
}

bool ProjectGroupDocument::IsDirty() const {
    if (mVBE->HoldsTextKeptBeside())
        return true;
    // The window asks on every tick of its timer: the components are looked at once a change.
    const uint64_t revision = mVBE->Revision();
    if (revision != mCheckedRevision) {
        mCheckedRevision = revision;
        mCheckedDirty = mVBE->OwnRevision() != mSavedOwnRevision || SomeComponentChanged();
    }
    return mCheckedDirty;
}

void ProjectGroupDocument::MarkSaved() {
    mSavedOwnRevision = mVBE->OwnRevision();
    mCheckedRevision = mVBE->Revision();
    mCheckedDirty = SomeComponentChanged();
}

bool ProjectGroupDocument::SomeComponentChanged() const {
    for (const auto& project : mVBE->VBProjects()) {
        for (const auto& component : project->VBComponents()) {
            if (component->ChangedSinceSaved())
                return true;
        }
    }
    return false;
}

bool ProjectGroupDocument::NewProject(vbide::vbext_ProjectType type) {
    if (!OfferToSave())
        return false;
    mVBE->VBProjects().ReplaceAll({}, nullptr);
    // A new project holds nothing to lose yet. Its component has no file: the first save writes it.
    for (const auto& component : mVBE->VBProjects().Add(type)->VBComponents())
        component->MarkSaved();
    mGroupFile.reset();
    MarkSaved();
    return true;
}

bool ProjectGroupDocument::OpenGroup() {
    if (!OfferToSave())
        return false;
    const auto file = AskGroupFile(FileNameDialog::Purpose::OpenGroup, mGroupFile.value_or(""));
    return file && OpenGroup(*file);
}

bool ProjectGroupDocument::OpenGroup(const std::filesystem::path& file) {
    return TransferGroup(vbide::OpenProjectGroup, file);
}

bool ProjectGroupDocument::Save() {
    return mGroupFile ? SaveTo(*mGroupFile) : SaveAs();
}

bool ProjectGroupDocument::SaveAs() {
    // The dialog opens in the group's folder, or for a new group in the current folder.
    std::error_code noFolder;
    const auto file = AskGroupFile(FileNameDialog::Purpose::SaveGroupAs,
                                   std::filesystem::absolute(mGroupFile.value_or("Group1.vbg"), noFolder));
    return file && SaveTo(*file);
}

bool ProjectGroupDocument::SaveTo(const std::filesystem::path& file) {
    return TransferGroup(vbide::SaveProjectGroup, file);
}

bool ProjectGroupDocument::TransferGroup(
    std::vector<vbide::KeptFile> (*transfer)(vbide::VBE&, const std::filesystem::path&),
    const std::filesystem::path& file) {
    std::vector<vbide::KeptFile> kept;
    const bool clean = !IsDirty();
    try {
        kept = transfer(*mVBE, file);
    } catch (const vb::Error& error) {
        // A failure leaves the group as it was, though the projects an open read and dropped were counted.
        if (clean)
            MarkSaved();
        TellError(error);
        return false;
    }
    mGroupFile = file;
    MarkSaved();
    TellKept(kept);
    return true;
}

bool ProjectGroupDocument::OfferToSave() {
    if (!IsDirty())
        return true;
    switch (ui::MsgBox(kSaveChangesPrompt, ui::vbYesNoCancel | ui::vbQuestion, kHostTitle)) {
        case ui::vbYes:
            // The text kept beside is not saved: the group stays, with its mark of changes.
            return Save() && !mVBE->HoldsTextKeptBeside();
        case ui::vbNo:
            return true;
        default:
            return false;
    }
}

}  // namespace host
