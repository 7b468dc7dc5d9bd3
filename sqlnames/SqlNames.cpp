#include "sqlnames/SqlNames.h"

#include <algorithm>

#include "platform/vb/Text.h"

namespace sqlnames {
namespace {

// The keywords each engine's SQL reserves, in capitals, sorted: the union of
//   - Microsoft Access's "SQL reserved words" (the Access database engine's, in its SQL reference);
//   - SQL Server's "Reserved keywords (Transact-SQL)";
//   - SQLite's "SQL keywords" (lang_keywords.html; sqlite3_keyword_name lists the same).
// Their wider lists of names merely advised against (Name, Description, Field, ...) are not here.
// clang-format off
constexpr std::string_view kReservedWords[] = {
    "ABORT", "ABSOLUTE", "ACTION", "ADD", "ADMINDB", "AFTER", "ALL", "ALPHANUMERIC", "ALTER", "ALWAYS",
    "ANALYZE", "AND", "ANY", "ARE", "AS", "ASC", "ASSERTION", "ATTACH", "AUTHORIZATION", "AUTOINCREMENT",
    "AVG", "BACKUP", "BEFORE", "BEGIN", "BETWEEN", "BINARY", "BIT", "BIT_LENGTH", "BOOLEAN", "BOTH", "BREAK",
    "BROWSE", "BULK", "BY", "BYTE", "CASCADE", "CASE", "CAST", "CATALOG", "CHAR", "CHARACTER",
    "CHARACTER_LENGTH", "CHAR_LENGTH", "CHECK", "CHECKPOINT", "CLOSE", "CLUSTERED", "COALESCE", "COLLATE",
    "COLLATION", "COLUMN", "COMMIT", "COMP", "COMPRESSION", "COMPUTE", "CONFLICT", "CONNECT", "CONNECTION",
    "CONSTRAINT", "CONSTRAINTS", "CONTAINER", "CONTAINS", "CONTAINSTABLE", "CONTINUE", "CONVERT", "COUNT",
    "COUNTER", "CREATE", "CROSS", "CURRENCY", "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
    "CURRENT_USER", "CURSOR", "DATABASE", "DATE", "DATETIME", "DAY", "DBCC", "DEALLOCATE", "DEC", "DECIMAL",
    "DECLARE", "DEFAULT", "DEFERRABLE", "DEFERRED", "DELETE", "DENY", "DESC", "DETACH", "DISALLOW",
    "DISCONNECT", "DISK", "DISTINCT", "DISTINCTROW", "DISTRIBUTED", "DO", "DOMAIN", "DOUBLE", "DROP", "DUMP",
    "EACH", "ELSE", "END", "EQV", "ERRLVL", "ESCAPE", "EXCEPT", "EXCLUDE", "EXCLUSIVE", "EXCLUSIVECONNECT",
    "EXEC", "EXECUTE", "EXISTS", "EXIT", "EXPLAIN", "EXTERNAL", "EXTRACT", "FAIL", "FALSE", "FETCH", "FILE",
    "FILLFACTOR", "FILTER", "FIRST", "FLOAT", "FLOAT4", "FLOAT8", "FOLLOWING", "FOR", "FOREIGN", "FREETEXT",
    "FREETEXTTABLE", "FROM", "FULL", "FUNCTION", "GENERAL", "GENERATED", "GLOB", "GOTO", "GRANT", "GROUP",
    "GROUPS", "GUID", "HAVING", "HOLDLOCK", "HOUR", "IDENTITY", "IDENTITYCOL", "IDENTITY_INSERT",
    "IEEEDOUBLE", "IEEESINGLE", "IF", "IGNORE", "IMAGE", "IMMEDIATE", "IMP", "IN", "INDEX", "INDEXCREATEDB",
    "INDEXED", "INITIALLY", "INNER", "INPUT", "INSENSITIVE", "INSERT", "INSTEAD", "INT", "INTEGER",
    "INTEGER1", "INTEGER2", "INTEGER4", "INTERSECT", "INTERVAL", "INTO", "IS", "ISNULL", "ISOLATION", "JOIN",
    "KEY", "KILL", "LANGUAGE", "LAST", "LEFT", "LEVEL", "LIKE", "LIMIT", "LINENO", "LOAD", "LOGICAL",
    "LOGICAL1", "LONG", "LONGBINARY", "LONGCHAR", "LONGTEXT", "LOWER", "MATCH", "MATERIALIZED", "MAX", "MEMO",
    "MERGE", "MIN", "MINUTE", "MOD", "MONEY", "MONTH", "NATIONAL", "NATURAL", "NCHAR", "NO", "NOCHECK",
    "NONCLUSTERED", "NOT", "NOTE", "NOTHING", "NOTNULL", "NULL", "NULLIF", "NULLS", "NUMBER", "NUMERIC",
    "OBJECT", "OF", "OFF", "OFFSET", "OFFSETS", "OLEOBJECT", "ON", "OPEN", "OPENDATASOURCE", "OPENQUERY",
    "OPENROWSET", "OPENXML", "OPTION", "OR", "ORDER", "OTHERS", "OUTER", "OUTPUT", "OVER", "OWNERACCESS",
    "PARAMETERS", "PARTIAL", "PARTITION", "PASSWORD", "PERCENT", "PIVOT", "PLAN", "POSITION", "PRAGMA",
    "PRECEDING", "PRECISION", "PREPARE", "PRIMARY", "PRINT", "PRIVILEGES", "PROC", "PROCEDURE", "PUBLIC",
    "QUERY", "RAISE", "RAISERROR", "RANGE", "READ", "READTEXT", "REAL", "RECONFIGURE", "RECURSIVE",
    "REFERENCES", "REGEXP", "REINDEX", "RELEASE", "RENAME", "REPLACE", "REPLICATION", "RESTORE", "RESTRICT",
    "RETURN", "RETURNING", "REVERT", "REVOKE", "RIGHT", "ROLLBACK", "ROW", "ROWCOUNT", "ROWGUIDCOL", "ROWS",
    "RULE", "SAVE", "SAVEPOINT", "SCHEMA", "SECOND", "SECURITYAUDIT", "SELECT", "SELECTSCHEMA",
    "SELECTSECURITY", "SEMANTICKEYPHRASETABLE", "SEMANTICSIMILARITYDETAILSTABLE", "SEMANTICSIMILARITYTABLE",
    "SESSION_USER", "SET", "SETUSER", "SHORT", "SHUTDOWN", "SINGLE", "SIZE", "SMALLDATETIME", "SMALLINT",
    "SMALLMONEY", "SOME", "SQL", "STATISTICS", "STDEV", "STDEVP", "STRING", "SUM", "SYSNAME", "SYSTEM_USER",
    "TABLE", "TABLEID", "TABLESAMPLE", "TEMP", "TEMPORARY", "TEXT", "TEXTSIZE", "THEN", "TIES", "TIME",
    "TIMESTAMP", "TO", "TOP", "TRAILING", "TRAN", "TRANSACTION", "TRANSFORM", "TRIGGER", "TRUE", "TRUNCATE",
    "TRY_CONVERT", "TSEQUAL", "UNBOUNDED", "UNION", "UNIQUE", "UNIQUEIDENTIFIER", "UNPIVOT", "UPDATE",
    "UPDATEIDENTITY", "UPDATEOWNER", "UPDATESECURITY", "UPDATETEXT", "UPPER", "USAGE", "USE", "USER", "USING",
    "VACUUM", "VALUE", "VALUES", "VAR", "VARBINARY", "VARCHAR", "VARP", "VARYING", "VIEW", "VIRTUAL",
    "WAITFOR", "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "WITHOUT", "WORK", "WRITETEXT", "XOR", "YEAR",
    "YESNO", "ZONE",
};
// clang-format on
static_assert(std::ranges::is_sorted(kReservedWords), "binary_search needs the words sorted");

bool IsReservedWord(std::string_view name) {
    const std::string upper = vb::UCase(name);
    return std::ranges::binary_search(kReservedWords, std::string_view(upper));
}

bool IsPlain(std::string_view name) {
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

bool NeedsBrackets(std::string_view name) {
    const std::string word = vb::Trim(name);
    return !IsPlain(word) || IsReservedWord(word);
}

std::string SqlName(std::string_view name) {
    if (!NeedsBrackets(name))
        return std::string(name);
    // Inside brackets only "]" is special: SQL reads "]]" as one.
    return "[" + vb::Replace(name, "]", "]]") + "]";
}

}  // namespace sqlnames
