#include "builder/ImportCommands.h"

#include "builder/frmBuilderMain.h"
#include "schemaimport/Connection.h"
#include "schemaimport/Synchronize.h"
#include "schemaimport/frmImportSelection.h"
#include "schemaimport/frmODBCLogon.h"

namespace builder {
namespace {

// The schema import with the main window as its model sink.
class WindowImport final : public ImportCommands {
  public:
    explicit WindowImport(frmBuilderMain& form) : mForm(form) {}

    void ImportData(std::shared_ptr<core::qelApplication> previous, bool wasAppOpened, bool wasImported,
                    schemaimport::ChooseDatabaseIn dialog) override {
        mForm.SetImportSelectionForm(std::make_shared<schemaimport::frmImportSelection>());
        mForm.ImportData({std::move(previous), wasAppOpened, wasImported}, dialog);
    }

    std::optional<std::vector<std::string>> GetNewTables(core::qelApplication& application) override {
        std::string connectString = schemaimport::GetDBConnection(application);
        const auto newTables = schemaimport::GetNewTables(connectString, application);
        if (!newTables)
            return std::nullopt;
        return std::vector<std::string>(newTables->begin(), newTables->end());
    }

    std::optional<std::string> LogonDataSource(core::qelApplication& logonValues) override {
        schemaimport::frmODBCLogon logon;
        // The caller owns the values; the dialog only writes into them.
        logon.SetRefToAppObject(std::shared_ptr<core::qelApplication>(std::shared_ptr<void>(), &logonValues));
        std::optional<std::string> chosen;
        logon.ODBCLogonOKClicked = [&] { chosen = logon.cboDSNList.Text; };
        logon.Show();
        return chosen;
    }

    void SynchronizeApplication() override {
        ViewUpdate update(mForm);
        mForm.RunDeferringStoredDeletes([this] { schemaimport::SynchronizeApplication(mForm); });
    }

  private:
    frmBuilderMain& mForm;
};

}  // namespace

std::unique_ptr<ImportCommands> MakeImportCommands(frmBuilderMain& form) {
    return std::make_unique<WindowImport>(form);
}

}  // namespace builder
