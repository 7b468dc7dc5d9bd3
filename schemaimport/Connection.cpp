#include "schemaimport/Connection.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unordered_set>

#include "core/AddInTitle.h"
#include "core/ApplicationLog.h"
#include "core/qelBusinessObject.h"
#include "core/qelTable.h"
#include "platform/dao/FileFormat.h"
#include "platform/ide/FileSystemError.h"
#include "platform/odbc/ConnectString.h"
#include "platform/odbc/DataSources.h"
#include "platform/odbc/Odbc.h"
#include "platform/ui/Interaction.h"
#include "platform/vb/Text.h"
#include "schemaimport/SchemaCatalog.h"

namespace schemaimport {
namespace {

constexpr const char* kNone = "None";
// What the registry reported for a missing key or value.
constexpr const char* kFileNotFound = "2";

// The local file's data source: SQLite3 for an SQLite file, MDBTools for a Jet file (and for a file
// that cannot be told yet, so that opening it fails with the engine's message). Returns the connect string
// of that driver and file, which reads the file whatever another import registers as the data source
// meanwhile; the data source itself for an SQLite path the driver cannot take in a connect string (it
// reads no braced value).
std::string RegisterLocalDataSource(const std::string& file) {
    if (dao::DetectFileFormat(file) == dao::FileFormat::Sqlite) {
        odbc::RegisterDataSource(kLocalDataSource, "SQLite3",
                                 {{"Database", file}, {"DBQ", file}, {"Description", kLocalDataSource}});
        return odbc::ConnectValue(file) == file
                   ? odbc::JoinConnectString({{"DRIVER", "SQLite3"}, {"Database", file}})
                   : kLocalDataSource;
    }
    odbc::RegisterDataSource(
        kLocalDataSource, "MDBTools",
        {{"Database", file}, {"DBQ", file}, {"Description", kLocalDataSource}, {"FIL", "MS Access;"}});
    return odbc::JoinConnectString({{"DRIVER", "MDBTools"}, {"DBQ", file}});
}

// The database as the messages name it: the local file, else the connect string without its password.
std::string DatabaseNameOf(const std::string& connectString, const core::qelApplication& application) {
    return application.LocalDBName().empty() ? odbc::MaskPassword(connectString) : application.LocalDBName();
}

// A database that offers nothing would otherwise look like one whose tables are all mapped.
void SayNoTables(const std::string& database, const std::vector<std::string>& schemas) {
    std::string text = database + " holds no tables that you can read.";
    if (!schemas.empty()) {
        text += "\r\nSchemas looked at: ";
        for (std::size_t i = 0; i < schemas.size(); ++i)
            text += (i == 0 ? "" : ", ") + schemas[i];
        text += ".";
    }
    ui::MsgBox(text, ui::vbInformation);
}

// Why `file` cannot be read as a database file; empty when it can.
std::string UnreadableReason(const std::string& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "it does not exist";
    if (status.type() == std::filesystem::file_type::directory)
        return "it is a folder, not a file";
    if (error)
        return vbide::SystemReason(error.value());
    if (status.type() != std::filesystem::file_type::regular)
        return "it is not a file";
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return vbide::SystemReason(errno);
    ::close(descriptor);
    if (dao::DetectFileFormat(file) == dao::FileFormat::Unknown)
        return "it is not an Access or SQLite database";
    return {};
}

std::string ApplicationDialog(ChooseDatabaseIn dialog) {
    return dialog == ChooseDatabaseIn::EditApplication
               ? "the application's dialog (File > Edit Application...)"
               : "the application's dialog, which opens again with what you typed";
}

// What keeps the application's database from being read, known before connecting: no database named, or a
// data source (and no local file) that neither the user's odbc.ini nor the system's defines. Empty otherwise.
std::string UndefinedDatabase(const core::qelApplication& application, ChooseDatabaseIn dialog) {
    const std::string& name = application.DSN();
    if (!application.LocalDBName().empty())
        return {};
    if (name.empty())
        return "The application names no database. Choose its data source or database file in " +
               ApplicationDialog(dialog) + ".";
    const std::vector<odbc::DataSource> defined = odbc::DataSources();
    if (std::any_of(defined.begin(), defined.end(),
                    [&name](const odbc::DataSource& source) { return vb::TextEquals(source.Name, name); }))
        return {};
    return "The data source \"" + name + "\" is not defined.\r\nDefine it in " + odbc::UserDataSourceFile() +
           ", or choose a defined one with Browse in " + ApplicationDialog(dialog) + ".";
}

// `head`, then why `failure` happened: the driver's reasons, else the error's own text.
std::string WithReason(const std::string& head, const vb::Error& failure) {
    const std::string told = odbc::WithDriverReason(head, failure);
    return told != head ? told : head + "\r\n" + failure.Description();
}

// Why the application's database, defined, could not be read (`failure`), and what to do.
std::string UnreadableDatabase(const core::qelApplication& application, const vb::Error& failure,
                               ChooseDatabaseIn dialog) {
    const std::string& file = application.LocalDBName();
    if (!file.empty()) {
        const std::string reason = UnreadableReason(file);
        return (reason.empty() ? WithReason(file + " cannot be opened.", failure)
                               : file + " cannot be opened: " + reason + ".") +
               "\r\nChoose the database file in " + ApplicationDialog(dialog) + ".";
    }
    const std::string& name = application.DSN();
    const std::string definedIn =
        odbc::IsUserDataSource(name) ? odbc::UserDataSourceFile() : std::string("the system's odbc.ini");
    return WithReason("The data source \"" + name + "\" cannot be opened.", failure) +
           "\r\nIf its database server is stopped, start it. Else correct \"" + name + "\" in " + definedIn +
           ", or choose it again with its user name and password, or another data source, with Browse in " +
           ApplicationDialog(dialog) + ".";
}

void TellUnreadable(const std::string& message) {
    ui::MsgBox(message, ui::vbExclamation, core::kAddInTitle);
}

}  // namespace

std::string GetDBConnection(core::qelApplication& application) {
    return core::LogAndRaiseAs("GetDBConnection", [&]() -> std::string {
        if (!application.LocalDBName().empty())
            return RegisterLocalDataSource(application.LocalDBName());
        if (!application.DSN().empty()) {
            return odbc::JoinConnectString({{"DATABASE", application.DSNDBName()},
                                            {"UID", application.UserName()},
                                            {"PWD", application.Password()},
                                            {"DSN", application.DSN()}});
        }
        return "";
    });
}

std::string LocalDatabaseRefusal(const std::string& file) {
    const std::string reason = UnreadableReason(file);
    if (reason.empty())
        return {};
    return file + " cannot be imported from: " + reason +
           ". Type the path of the Access or SQLite database to import from, or choose it with Browse.";
}

std::unique_ptr<SchemaCatalog> OpenApplicationDatabase(const core::qelApplication& application,
                                                       const std::string& connectString,
                                                       ChooseDatabaseIn dialog) {
    std::string refusal = UndefinedDatabase(application, dialog);
    if (refusal.empty()) {
        try {
            return OpenSchemaCatalog(connectString);
        } catch (const vb::Error& failure) {
            refusal = UnreadableDatabase(application, failure, dialog);
        }
    }
    TellUnreadable(refusal);
    return nullptr;
}

std::optional<vb::Collection<std::string>> GetNewTables(std::string& connectString,
                                                        core::qelApplication& application,
                                                        ChooseDatabaseIn dialog) {
    const auto catalog = OpenApplicationDatabase(application, connectString, dialog);
    if (catalog) {
        try {
            if (!application.DSN().empty() && application.DSNDBName().empty())
                application.SetDSNDBName(catalog->DefaultDatabase());
            const std::vector<CatalogTable> rows = catalog->Tables();
            if (std::none_of(rows.begin(), rows.end(),
                             [](const CatalogTable& row) { return row.Type == "TABLE"; }))
                SayNoTables(DatabaseNameOf(connectString, application), catalog->Schemas());
            return UnmappedTables(rows, application);
        } catch (const vb::Error& failure) {
            TellUnreadable(UnreadableDatabase(application, failure, dialog));
        }
    }
    if (!application.LocalDBName().empty())
        connectString = application.LocalDBName();
    return std::nullopt;
}

vb::Collection<std::string> UnmappedTables(const std::vector<CatalogTable>& rows,
                                           const core::qelApplication& application) {
    std::unordered_set<std::string> mapped;
    for (const auto& businessObject : *application.BusinessObjects()) {
        if (businessObject->Table())
            mapped.insert(businessObject->Table()->Name());
    }
    vb::Collection<std::string> tables;
    for (const CatalogTable& row : rows) {
        if (row.Type == "TABLE" && !mapped.contains(row.Name))
            tables.Add(row.Name);
    }
    return tables;
}

std::string GetServer(const std::string& dsn) {
    if (dsn.empty()) {
        ui::MsgBox("This is not a valid DSN name", ui::vbOKOnly);
        return kNone;
    }
    if (!odbc::IsUserDataSource(dsn)) {
        ui::MsgBox(std::string(kFileNotFound) + " - Cannot find server name - " + odbc::UserDataSourceFile() +
                       " [" + dsn + "]",
                   ui::vbOKOnly);
        return kNone;
    }
    std::optional<std::string> server = odbc::DataSourceAttribute(dsn, "Server");
    if (!server)
        server = odbc::DataSourceAttribute(dsn, "Servername");
    if (!server) {
        ui::MsgBox(std::string(kFileNotFound) + " - This class is not registered remotely.", ui::vbOKOnly);
        return kNone;
    }
    return *server;
}

}  // namespace schemaimport
