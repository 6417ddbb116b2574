#pragma once
// The engine catalogue queries through which the dbExpress driver lists a table's indexes where
// the back-end's own listing is not used: SQL Server's system views, MySQL's SHOW INDEXES and the
// DB2 for i catalogue views (QSYS2) of an AS/400. Table names reach them as bound parameters or,
// where the engine takes no parameter (SHOW INDEXES), as a delimited identifier.

#include <string>
#include <string_view>
#include <vector>

#include "connectivity/backends/Backend.h"
#include "connectivity/drivers/RegleIndex.h"

namespace vantelo {

// A query text with its "?" parameters.
struct TRequeteCatalogue {
  std::string Texte;
  std::vector<backends::Value> Parametres;
};

// SQL Server: one row per index column (index name, column name, is_primary_key) of the user
// table or view named aTable (without schema), the name bound.
TRequeteCatalogue RequeteIndexSQLServer(std::string_view aTable);

// MySQL: "SHOW INDEXES FROM " + the table name as the dialect delimits it; a name left bare that
// is not a plain identifier is put between backquotes (key name is the third column, column name
// the fifth).
std::string RequeteShowIndexes(std::string_view aTableDelimitee);

// DB2 for i: one row per index column (schema, index name, column name, 'P' for the primary key
// constraint, else 'I') of the table "LIB" + aSeparateur + "TABLE", or of the table in the current
// schema when the name has no library. Names without delimiters are upper-cased as DB2 stores them.
TRequeteCatalogue RequeteIndexDB2i(std::string_view aTable, std::string_view aSeparateur);

// The rows of the three queries as index rows. aIsNomQualifie (DB2 for i drops): the index name is
// its library + aSeparateur + its name, as DROP INDEX needs it in system naming.
std::vector<TColonneIndex> LignesIndexSQLServer(backends::ResultSet& aLignes);
std::vector<TColonneIndex> LignesShowIndexes(backends::ResultSet& aLignes);
std::vector<TColonneIndex> LignesIndexDB2i(backends::ResultSet& aLignes, bool aIsNomQualifie,
                                           std::string_view aSeparateur);

// Whether an ODBC driver for DB2 for i is installed (a driver name holding "db2", "iseries" or
// "ibm i" in the ODBC driver list); gives its name, or empty.
std::string PiloteODBCDB2i();

}  // namespace vantelo
