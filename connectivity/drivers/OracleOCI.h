#pragma once
// Oracle through the user's own Oracle client library (libclntsh), loaded at run time with our own
// declarations of the few OCI calls we use: no Oracle client or server is part of this system.
// Without the library, opening a session fails with strrs_ClientOracleAbsent.
//
// The catalogue is read through the data dictionary views, the table and owner names bound.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/backends/Backend.h"
#include "connectivity/drivers/CatalogueIndex.h"

namespace vantelo {

// How to reach an Oracle database.
struct TSpecOracle {
  std::string Serveur;  // a connect identifier: "host:port/service", "//host/service" or a TNS alias
  std::string Utilisateur;
  std::string MotDePasse;
};

// The file names tried for the client library: the setting "BibliothequeClientOracle" (machine
// parameters, else the user's), then $ORACLE_HOME/lib/libclntsh.so, then "libclntsh.so" and the
// versioned names of the current clients on the loader's path.
std::vector<std::string> BibliothequesClientOracle();

// Opens a session (UTF-8, dates exchanged as "YYYY-MM-DD HH24:MI:SS" texts). Throws ExceptionDetail
// strrs_ClientOracleAbsent without a client library, or with Oracle's message as detail.
std::unique_ptr<backends::Session> OuvrirSessionOracle(const TSpecOracle& aSpec);

// A table name split into owner (empty: the current user) and table, as the dictionary stores
// them: a name between double quotes as written, any other upper-cased.
struct TNomOracle {
  std::string Proprietaire;
  std::string Table;
  bool operator==(const TNomOracle&) const = default;
};
TNomOracle DecouperNomOracle(std::string_view aNom);

// Dictionary queries ("?" parameters; the owner bound as NULL means the current user).
// The primary-key constraint's name and its index's name (one row or none).
TRequeteCatalogue RequeteCleOracle(std::string_view aTable);
// One row per index column: index name, column name, in index and column order.
TRequeteCatalogue RequeteColonnesIndexOracle(std::string_view aTable);
// One row per column: name, type, data length, precision, scale, nullable ("Y"/"N").
TRequeteCatalogue RequeteColonnesOracle(std::string_view aTable);
// The current user's tables, or views (aIsVues), by name.
std::string RequeteTablesOracle(bool aIsVues);
// The statements run once at logon so that texts read back the same everywhere.
const std::vector<std::string>& InstructionsOuvertureOracle();

// The index rows of an Oracle table: each index column, those of the primary key's index marked.
std::vector<TColonneIndex> IndexOracle(backends::Session& aSession, std::string_view aTable);

}  // namespace vantelo
