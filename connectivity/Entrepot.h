#pragma once
// The built-in warehouse and demonstration databases: Firebird files (SQL dialect 1, UTF8, the
// ZRBOOLEAN domain) created on first use in a writable data folder.
//
// The demonstration content is a small sales data set of our own: REGIONS, CUSTOMERS, PRODUCTS,
// ORDERS and ORDER_LINES (see the README).

#include <string>

namespace vantelo {

// The name of the warehouse connection and of its file's stem.
inline constexpr const char* kNomDatawarehouse = "Datawarehouse";
// The extension of the built-in database files.
inline constexpr const char* kExtensionBaseIntegree = ".zrd";

// The folder of the built-in database files, with its trailing separator, created when missing:
// $VANTELO_DATA_DIR when set, else the "RepertoireDonnees" value of the current user's parameter
// key, else $XDG_DATA_HOME/vantelo, else ~/.local/share/vantelo. Throws ExceptionDetail when the
// user's settings cannot be read (a corrupt hive, a value that is not a text).
std::string RepertoireDonnees();

// Creates the built-in database file aChemin when it does not exist yet (the ZRBOOLEAN domain,
// with the demonstration tables and rows when aIsDemonstration). The file appears whole or not
// at all. True when it was created now.
bool CreerBaseIntegree(const std::string& aChemin, bool aIsDemonstration);

}  // namespace vantelo
