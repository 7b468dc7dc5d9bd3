#pragma once
// How the SQL the generated application sends, written for Access and SQL Server, names a table or a
// column: as it stands when it is made only of ASCII letters, digits and "_" (blanks around it are no part
// of it) and is no word Jet SQL, SQL Server or SQLite reserves; any other between brackets.

#include <string>
#include <string_view>

namespace sqlnames {

bool NeedsBrackets(std::string_view name);

// `name` as that SQL writes it: between brackets, where "]" is written twice, when it needs them.
std::string SqlName(std::string_view name);

}  // namespace sqlnames
