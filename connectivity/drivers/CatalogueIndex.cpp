/*
 * Builds the catalogue queries that list a table's index columns on SQL Server, MySQL and DB2 for
 * i, and turns their rows into TColonneIndex entries, one per index column. The caller runs the
 * query on its own session, then gives the result set to the row reader of the same engine. The
 * readers take columns by position, so a select list and its reader must change together. Looking
 * up an installed DB2 ODBC driver is a separate task that needs no connection.
 */
#include "connectivity/drivers/CatalogueIndex.h"

#include <cstdlib>
#include <fstream>

#include "core/StringList.h"

namespace vantelo {
namespace {

std::string Trim(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = texte.find_last_not_of(' ');
  return std::string(texte.substr(debut, fin - debut + 1));
}

// A catalogue name as DB2 stores it: the text between double quotes as written, else upper-cased.
std::string NomCatalogueDB2(std::string_view aNom) {
  // Outer blanks go first, otherwise they would hide the quotes from the test on the first and
  // last characters.
  const std::string nom = Trim(aNom);
  if (nom.size() >= 2 && nom.front() == '"' && nom.back() == '"') {
    std::string resultat;
    for (std::size_t i = 1; i + 1 < nom.size(); ++i) {
      resultat += nom[i];
      // A doubled quote stands for one, so "a""b" gives a"b. The bound i + 2 keeps the closing
      // quote from being taken as the second half of a pair.
      if (nom[i] == '"' && i + 2 < nom.size() && nom[i + 1] == '"') ++i;
    }
    return resultat;
  }
  std::string resultat = nom;
  for (char& c : resultat)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return resultat;
}

bool IsVrai(backends::ResultSet& aLignes, std::size_t aColonne) {
  // A null flag counts as false. The texts accepted below cover the number, word and letter forms
  // in which a driver may give a boolean.
  if (aLignes.IsNull(aColonne)) return false;
  const std::string texte = LowerAscii(Trim(aLignes.GetText(aColonne)));
  return texte == "1" || texte == "true" || texte == "t" || texte == "y";
}

}  // namespace

TRequeteCatalogue RequeteIndexSQLServer(std::string_view aTable) {
  return {
      "SELECT IDX.name, COL.name, IDX.is_primary_key FROM sys.index_columns IDXC INNER JOIN sys.objects OBJ ON "
      "IDXC.object_id = OBJ.object_id"
      " INNER JOIN sys.schemas SCH ON SCH.schema_id = OBJ.schema_id"
      " INNER JOIN sys.indexes IDX ON (IDXC.object_id = IDX.object_id AND IDXC.index_id = IDX.index_id) INNER "
      "JOIN sys.columns COL"
      " ON (IDXC.column_id = COL.column_id AND OBJ.object_id = COL.object_id) WHERE (OBJ.name = ?"
      ") AND (OBJ.type = 'U' OR OBJ.type = 'V')",
      {backends::Value(std::string(aTable))}};
}

std::string RequeteShowIndexes(std::string_view aTableDelimitee) {
  // SHOW takes no parameter: a name the dialect left bare is quoted unless it is a plain
  // (possibly database-qualified) identifier.
  const bool delimite = aTableDelimitee.size() >= 2 && aTableDelimitee.front() == '`' && aTableDelimitee.back() == '`';
  // The dot is accepted so that base.table stays a two-part name; quoted as a whole it would
  // become one identifier. An empty name is not plain and goes on to the quoting below.
  const bool simple =
      !aTableDelimitee.empty() &&
      aTableDelimitee.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$.") ==
          std::string_view::npos;
  if (delimite || simple) return "SHOW INDEXES FROM " + std::string(aTableDelimitee);
  // Each backquote inside the name is doubled so that it cannot end the identifier early: my`t
  // becomes `my``t`.
  std::string nom = "`";
  for (char c : aTableDelimitee) {
    nom += c;
    if (c == '`') nom += '`';
  }
  return "SHOW INDEXES FROM " + nom + "`";
}

TRequeteCatalogue RequeteIndexDB2i(std::string_view aTable, std::string_view aSeparateur) {
  std::string bibliotheque, table;
  // An empty separator would be found at position 0, so it is tested first and means that the name
  // has no library. Otherwise the first occurrence splits the name: with "/", lib/client gives LIB
  // and CLIENT.
  const std::size_t separateur = aSeparateur.empty() ? std::string_view::npos : aTable.find(aSeparateur);
  if (separateur == std::string_view::npos) {
    table = NomCatalogueDB2(aTable);
  } else {
    bibliotheque = NomCatalogueDB2(aTable.substr(0, separateur));
    table = NomCatalogueDB2(aTable.substr(separateur + aSeparateur.size()));
  }
  // The CURRENT SCHEMA form holds no "?", so the parameter loop below must leave the library out
  // under the same condition.
  const std::string schemaIndex = bibliotheque.empty() ? "I.TABLE_SCHEMA = CURRENT SCHEMA" : "I.TABLE_SCHEMA = ?";
  const std::string schemaCle = bibliotheque.empty() ? "C.TABLE_SCHEMA = CURRENT SCHEMA" : "C.TABLE_SCHEMA = ?";
  TRequeteCatalogue requete;
  requete.Texte =
      "SELECT I.INDEX_SCHEMA, I.INDEX_NAME, K.COLUMN_NAME, 'I' FROM QSYS2.SYSINDEXES I"
      " INNER JOIN QSYS2.SYSKEYS K ON (K.INDEX_SCHEMA = I.INDEX_SCHEMA AND K.INDEX_NAME = I.INDEX_NAME)"
      " WHERE " +
      schemaIndex +
      " AND I.TABLE_NAME = ?"
      " UNION ALL"
      " SELECT C.CONSTRAINT_SCHEMA, C.CONSTRAINT_NAME, K.COLUMN_NAME, 'P' FROM QSYS2.SYSCST C"
      " INNER JOIN QSYS2.SYSKEYCST K ON (K.CONSTRAINT_SCHEMA = C.CONSTRAINT_SCHEMA AND"
      " K.CONSTRAINT_NAME = C.CONSTRAINT_NAME)"
      " WHERE C.CONSTRAINT_TYPE = 'PRIMARY KEY' AND " +
      schemaCle + " AND C.TABLE_NAME = ?";
  // Both halves of the UNION ALL have their own markers, filled in text order: LIB, CLIENT, LIB,
  // CLIENT with a library, or CLIENT, CLIENT without one.
  for (int fois = 0; fois < 2; ++fois) {
    if (!bibliotheque.empty()) requete.Parametres.emplace_back(bibliotheque);
    requete.Parametres.emplace_back(table);
  }
  return requete;
}

std::vector<TColonneIndex> LignesIndexSQLServer(backends::ResultSet& aLignes) {
  std::vector<TColonneIndex> lignes;
  while (aLignes.Next())
    lignes.push_back({std::string(aLignes.GetText(0)), std::string(aLignes.GetText(1)), IsVrai(aLignes, 2)});
  return lignes;
}

std::vector<TColonneIndex> LignesShowIndexes(backends::ResultSet& aLignes) {
  std::vector<TColonneIndex> lignes;
  while (aLignes.Next()) {
    std::string cle(aLignes.GetText(2));
    // MySQL gives every primary key the name PRIMARY. The test is made before cle is moved into
    // the new entry.
    const bool primaire = cle == "PRIMARY";
    lignes.push_back({std::move(cle), std::string(aLignes.GetText(4)), primaire});
  }
  return lignes;
}

std::vector<TColonneIndex> LignesIndexDB2i(backends::ResultSet& aLignes, bool aIsNomQualifie,
                                           std::string_view aSeparateur) {
  std::vector<TColonneIndex> lignes;
  while (aLignes.Next()) {
    const bool primaire = SameTextAscii(Trim(aLignes.GetText(3)), "P");
    std::string nom = Trim(aLignes.GetText(1));
    // Only ordinary indexes get the library prefix, such as LIB/IX1 with "/"; a primary key keeps
    // its bare constraint name.
    if (aIsNomQualifie && !primaire) nom = Trim(aLignes.GetText(0)) + std::string(aSeparateur) + nom;
    lignes.push_back({std::move(nom), Trim(aLignes.GetText(2)), primaire});
  }
  return lignes;
}

std::string PiloteODBCDB2i() {
  const char* dossier = std::getenv("ODBCSYSINI");
  // An unset or empty ODBCSYSINI falls back to /etc. A file that cannot be opened yields no lines,
  // so the result is then empty.
  std::ifstream ini(std::string(dossier && *dossier ? dossier : "/etc") + "/odbcinst.ini");
  std::string ligne;
  while (std::getline(ini, ligne)) {
    // A file with Windows line ends leaves a carriage return here, which would hide the closing
    // bracket from the next test.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() <= 2 || ligne.front() != '[' || ligne.back() != ']') continue;
    // The first matching section wins. Its name is returned as written, the lower-cased copy
    // serving only for the search: [IBM i Access ODBC Driver] matches "ibm i".
    const std::string nom = ligne.substr(1, ligne.size() - 2);
    const std::string minuscules = LowerAscii(nom);
    for (const char* mot : {"db2", "iseries", "ibm i"})
      if (minuscules.find(mot) != std::string::npos) return nom;
  }
  return {};
}

}  // namespace vantelo
