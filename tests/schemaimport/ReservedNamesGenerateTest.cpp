// Tables and columns named by SQL's reserved words, imported from SQLite and built by `ostrel generate`:
// each statement the generated Persist classes send runs on that database, which reads brackets as Access
// and SQL Server do.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/vb/Text.h"
#include "tests/platform/dao/TestFiles.h"
#include "tests/schemaimport/ImportGenerate.h"
#include "tests/schemaimport/ImportTestSupport.h"
#include "tests/support/FileTree.h"
#include "tests/support/ProcedureLines.h"

namespace schemaimport {
namespace {

using Names = std::vector<std::string>;

Names LinesOf(const std::filesystem::path& file) {
    Names lines;
    std::istringstream text(testing_support::Contents(file));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

// The terms of the VB expression "a & b & ...", split at each "&" outside a string literal.
Names TermsOf(const std::string& expression) {
    Names terms(1);
    bool quoted = false;
    for (const char c : expression) {
        quoted = quoted != (c == '"');
        if (c == '&' && !quoted)
            terms.emplace_back();
        else
            terms.back() += c;
    }
    return terms;
}

// What the generated `procedure` leaves in `result` (strSQL, or the function's name). Its lines run in
// order, an If's block only when `ifTaken` and its Else only when not; each term of an assignment to
// strSQL or `result` is a string literal, strSQL, Mid(strSQL,2) (less its first character), a call of
// `calls`, else a value of the record, 1.
std::string SqlOf(const Names& procedure, const std::string& result, std::map<std::string, std::string> calls,
                  bool ifTaken = false) {
    calls[vb::LCase(result)] = calls["strsql"] = "";
    bool running = true;
    for (const std::string& line : procedure) {
        const std::string code = vb::Trim(line);
        const std::string assigned = vb::LCase(vb::Trim(code.substr(0, code.find('='))));
        if (code.starts_with("If ") && code.ends_with(" Then")) {
            running = ifTaken;
        } else if (code == "Else" || code == "End If") {
            running = code == "End If" || !ifTaken;
        } else if (running && (assigned == "strsql" || assigned == vb::LCase(result))) {
            std::string value;
            for (const std::string& piece : TermsOf(code.substr(code.find('=') + 1))) {
                const std::string term = vb::Trim(piece);
                const std::string word = vb::LCase(term.substr(0, term.find_first_of(" (")));
                value += term.starts_with('"')  ? vb::Replace(term.substr(1, term.size() - 2), "\"\"", "\"")
                         : word == "mid"        ? vb::Mid(calls["strsql"], 2)
                         : calls.contains(word) ? calls[word]
                                                : "1";
            }
            calls[assigned] = value;
        }
    }
    return calls[vb::LCase(result)];
}

// The list, a search on every column (as CreateSQLSearchString makes it of the translation array), the
// read of one row and the delete of one, as the Persist class `persist` sends them.
Names StatementsOf(const Names& persist) {
    std::map<std::string, std::string> calls;
    std::string& search = calls["createsqlsearchstring"];
    for (const std::string& line : persist) {
        const size_t field = line.find(", 2) = Trim(\"");
        if (line.starts_with("maryProperties(") && field != std::string::npos)
            search +=
                (search.empty() ? "" : " And ") + line.substr(field + 13, line.size() - field - 15) + " = 1";
    }
    for (const std::string function : {"GetSQLSelectString", "GenSQLFromObjectID", "GenSQLFromProperties"})
        calls[vb::LCase(function)] =
            SqlOf(testing_support::Procedure(persist, "Private Function " + function), function, {});
    const Names searchProcedure = testing_support::Procedure(persist, "Public Function Search(");
    return {SqlOf(searchProcedure, "strSQL", calls, true), SqlOf(searchProcedure, "strSQL", calls),
            SqlOf(testing_support::Procedure(persist, "Public Sub Read "), "strSQL", calls),
            SqlOf(testing_support::Procedure(persist, "Public Sub Delete("), "strSQL", calls)};
}

TEST(ReservedNames, EveryStatementOfThePersistClassesRuns) {
    testing_support::OdbcSandbox::Get().Clear();
    dao_test::TestFolder folder;
    const auto application = import_test::NewDatabase(
        catalog_test::Kind::Sqlite,
        {R"sql(CREATE TABLE "Group" ("Order" INTEGER PRIMARY KEY, "Level" VARCHAR(10), "Name" VARCHAR(10),
            "Description" TEXT, "Value" REAL))sql",
         R"sql(CREATE TABLE "User" ("Key" VARCHAR(10) PRIMARY KEY, "Group" INTEGER REFERENCES "Group" ("Order"),
            "End" INTEGER, "Order#" INTEGER, "Date" DATE, "Password" VARCHAR(20)))sql",
         R"sql(INSERT INTO "Group" VALUES (1, 'top', 'a', 'b', 2))sql"},
        folder.Path());
    import_test::ImportEveryTable(application);
    ASSERT_EQ(import_test::SaveAndGenerate(*application, folder.Path(), "Reserved", {}, false).exitCode, 0);
    const Names group = StatementsOf(LinesOf(folder.Path() / "out/ReservedData/GroupPersist.cls"));
    EXPECT_EQ(
        group,
        (Names{"SELECT  [Order], [Level], Name, Description, [Value] FROM [Group] ",
               "SELECT  [Order], [Level], Name, Description, [Value] FROM [Group] Where [Order] = 1 "
               "And [Level] = 1 And Name = 1 And Description = 1 And [Value] = 1",
               "SELECT * FROM [Group] WHERE [Order]  = 1 ", "DELETE FROM [Group]  WHERE [Order]  = 1 "}));
    Names statements = StatementsOf(LinesOf(folder.Path() / "out/ReservedData/UserPersist.cls"));
    statements.insert(statements.begin(), group.begin(), group.end());
    for (const std::string& sql : statements)
        EXPECT_NO_THROW(catalog_test::Run("DSN=" + application->DSN(), {sql})) << sql;
}

}  // namespace
}  // namespace schemaimport
