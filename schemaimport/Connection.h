#pragma once
// The application database's connection: the connect string of an application model, the database opened
// for a command (or the one message why it cannot be), the tables it does not map yet, and the server of a
// data source.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/qelApplication.h"
#include "platform/vb/Collection.h"
#include "schemaimport/SchemaCatalog.h"

namespace schemaimport {

// The user data source that stands for the application's local database file.
inline constexpr const char* kLocalDataSource = "localmdb";

// When the application names a local file: "localmdb" registered again for it, and the connect string of
// the file's own driver and path ("DRIVER=SQLite3;Database=..." or "DRIVER=MDBTools;DBQ=..."; "localmdb"
// for an SQLite path that needs braces). Else the connect string of its data source
// ("DATABASE=...;UID=...;PWD=...;DSN=...", empty values left out); else "".
// Errors are logged and raised again with the source "GetDBConnection".
std::string GetDBConnection(core::qelApplication& application);

// Why the local database file to import from cannot be used, known before anything is registered:
// "<file> cannot be imported from: it does not exist." (or is a folder, is not a file, the system's
// reason for not reading it, or is not an Access or SQLite database), with what to do. Empty when it can be
// read.
std::string LocalDatabaseRefusal(const std::string& file);

// The application's dialog in which the messages below have the person choose the database: the one File >
// Edit Application... opens, or the one File > New Application shows again, with what was typed, after its
// import found nothing to import.
enum class ChooseDatabaseIn { EditApplication, NewApplicationAgain };

// Opens the database of `application` through `connectString` (GetDBConnection's) for a command that reads
// it. What keeps it from being read (a data source that is not defined, a server that does not answer, a
// missing file) is told in one message naming the database and what to do, the same for every command but
// for the dialog named: nullptr then, and the command ends there.
std::unique_ptr<SchemaCatalog> OpenApplicationDatabase(
    const core::qelApplication& application, const std::string& connectString,
    ChooseDatabaseIn dialog = ChooseDatabaseIn::EditApplication);

// The tables of the database that no business object maps, in the database's order (views and system
// tables are never offered). Fills an empty DSNDBName of a data source from the database. A database
// that cannot be read is told as OpenApplicationDatabase tells it and gives nothing (for a local file,
// `connectString` then holds its path). A database without a table the user can read says so, naming the
// schemas looked at.
std::optional<vb::Collection<std::string>> GetNewTables(
    std::string& connectString, core::qelApplication& application,
    ChooseDatabaseIn dialog = ChooseDatabaseIn::EditApplication);

// The TABLE rows that no business object maps (exact names), in the rows' order.
vb::Collection<std::string> UnmappedTables(const std::vector<CatalogTable>& rows,
                                           const core::qelApplication& application);

// The "Server" (else "Servername") of the user's data source `dsn`; "None" after a message when there is
// no such user data source or it names no server.
std::string GetServer(const std::string& dsn);

}  // namespace schemaimport
