/*
 * Binds connection parameters to a back-end, opens the session on demand, and supplies default
 * statement execution, catalogue reads and index maintenance for the drivers built on it. Binding
 * only fills a specification or records why no driver fits; the error appears when something first
 * needs the session. Work on the database obtains it through Session(), which reopens a broken
 * link. Index maintenance reads the catalogue first, decides against the model, then sends one
 * statement at a time, adapting the texts to engines such as SQLite, where the key may be a plain
 * unique index.
 */
#include "connectivity/drivers/NativeDriver.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "connectivity/backends/BackendSupport.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Systeme.h"

namespace vantelo {

std::string MessageBaseDeDonnees(const std::exception& e) {
  // The detail holds the database's own words when there are any; what() is the fallback,
  // including for an ExceptionDetail whose detail is empty.
  if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&e); detail && !detail->Detail().empty())
    return detail->Detail();
  return e.what();
}

namespace {

// A whole number parameter; a value that is not one fails as a conversion error.
int EntierParametre(const std::string& aNom, const std::string& aValeur) {
  int valeur = 0;
  const char* fin = aValeur.data() + aValeur.size();
  // The conversion must consume the whole text and fit an int: "3306" passes, while "3306x", "
  // 3306", "+3306" and "99999999999" are refused.
  const auto [ptr, ec] = std::from_chars(aValeur.data(), fin, valeur);
  if (aValeur.empty() || ec != std::errc() || ptr != fin)
    throw ExceptionDetail("'" + aValeur + "' n'est pas une valeur entière valide", aNom);
  return valeur;
}

// The driver names of the ODBC driver list (the private one named by ODBCSYSINI, else the system's).
std::vector<std::string> PilotesODBCInstalles() {
  std::vector<std::string> noms;
  const char* dossier = std::getenv("ODBCSYSINI");
  // A file that cannot be opened simply gives no lines, so the list is empty and LierParODBC
  // reports the provider as unavailable.
  std::ifstream ini(std::string(dossier && *dossier ? dossier : "/etc") + "/odbcinst.ini");
  std::string ligne;
  while (std::getline(ini, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() > 2 && ligne.front() == '[' && ligne.back() == ']') {
      std::string nom = ligne.substr(1, ligne.size() - 2);
      // The [ODBC] section holds settings of the driver manager and is not a driver.
      if (nom != "ODBC") noms.push_back(std::move(nom));
    }
  }
  return noms;
}

// Only a to z change; accented letters and other bytes stay as they are, whatever the locale.
std::string Majuscules(std::string aTexte) {
  for (char& c : aTexte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return aTexte;
}

// What the native back-ends of PostgreSQL and MySQL set on their sessions, for the same engines
// reached through their ODBC drivers: the date order of the dialect, and a mode that reads
// backslashes and double-quoted texts as the literals are written.
void PreparerSessionODBC(backends::Session& aSession, const TzrConnexion& aConnexion) {
  std::string texte;
  const std::string& ordre = aConnexion.SyntaxeSQL().FormatDate;
  // Only these three orders go into the statement, so "DMY" gives SET DateStyle = 'ISO, DMY' and
  // an unknown order sends nothing for PostgreSQL.
  if (aConnexion.IsPostgreSQL() && (ordre == "DMY" || ordre == "MDY" || ordre == "YMD"))
    texte = "SET DateStyle = 'ISO, " + ordre + "'";
  else if (IsBackslashEscapeEngine(aConnexion.CoucheDBExpress(), aConnexion.Pilote()))
    texte = std::string(backends::detail::MySqlModeStatement());
  if (texte.empty()) return;
  const bool avant = aSession.InTransaction();
  aSession.Execute(texte);
  // A setting made inside a transaction the driver opened would go with its rollback.
  if (!avant && aSession.InTransaction()) aSession.Commit();
}

bool IsSQLite(const TzrConnexion& aConnexion) {
  // Through ODBC the layer does not name the engine, so the driver's name is searched: "SQLite3"
  // matches whatever its case.
  return SameTextAscii(aConnexion.CoucheDBExpress(), "SQLite") ||
         (aConnexion.IsODBC() && LowerAscii(aConnexion.Pilote()).find("sqlite") != std::string::npos);
}

}  // namespace

TzrNativeConnection::TzrNativeConnection(TzrConnexion* aOwner) : TzrConnection(aOwner) {}

TzrNativeConnection::~TzrNativeConnection() = default;

void TzrNativeConnection::SQLTableBeforeOpen(TDataSet&) {}

std::string BibliothequeClient(backends::Engine aEngine) {
  // The machine's choice first, then the user's: "BibliothequeClientFirebird", ...
  const std::string valeur = "BibliothequeClient" + std::string(backends::EngineName(aEngine));
  // The first non-empty value wins, so an empty machine entry does not hide the user's. With
  // neither, the result is empty and the back-end receives no library name.
  for (RootKey racine : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    Registry registre(racine);
    if (registre.OpenKeyReadOnly(CleRegistreParametre()) && registre.ValueExists(valeur))
      if (std::string nom = registre.ReadString(valeur); !nom.empty()) return nom;
  }
  return {};
}

void TzrNativeConnection::Open() {
  if (IsConnected()) return;
  // A link the server broke (restart, killed backend) is opened again, once per open.
  FSession.reset();
  // A binding that found no driver fails here rather than when the parameters were assigned.
  if (!FErreurLiaison.empty()) throw ExceptionDetail(FErreurLiaison);
  // The additions go into a copy, so FSpec keeps only what was bound, and the library choice and
  // date order are read again at each opening.
  backends::ConnectionSpec spec = FSpec;
  if (spec.client_library.empty()) spec.client_library = BibliothequeClient(spec.engine);
  // The server reads date literals in the order the dialect writes them.
  if (spec.engine == backends::Engine::PostgreSQL && Owner()) spec.date_order = Owner()->SyntaxeSQL().FormatDate;
  auto session = backends::OpenSession(spec);
  // The schema travels as a parameter, so quotes in its name cannot alter the statement. The final
  // false makes the setting last for the session instead of the current transaction.
  if (!FSchema.empty() && session->GetEngine() == backends::Engine::PostgreSQL)
    session->Query("SELECT set_config('search_path', ?, false)", {backends::Value(FSchema)})->FetchAll();
  if (session->GetEngine() == backends::Engine::ODBC && Owner()) PreparerSessionODBC(*session, *Owner());
  // The session is kept only once its settings have been applied. If one of them throws, the
  // connection stays closed instead of running with the wrong schema or date order.
  FSession = std::move(session);
}

// The binding survives, so a later Open connects again with the same parameters.
void TzrNativeConnection::Close() { FSession.reset(); }

// The reference is valid until the link is closed or replaced. As this call may itself reopen a
// broken link, fetch the session again rather than keep an older reference across other calls.
backends::Session& TzrNativeConnection::Session() {
  Open();
  return *FSession;
}

void TzrNativeConnection::LierMoteur(backends::Engine aEngine, const StringList& aParametre) {
  // Starting from an empty specification keeps a port, charset or dialect of the previous binding
  // from leaking into this one. Nothing is opened here.
  FSpec = {};
  FErreurLiaison.clear();
  FSpec.engine = aEngine;
  FSpec.user = aParametre.Values("User_name");
  FSpec.password = aParametre.Values("Password");
  std::string database = aParametre.Values("Database");
  switch (aEngine) {
    case backends::Engine::Firebird: {
      // "host:path" naming this computer opens the file with the embedded engine.
      const std::size_t deuxPoints = database.find(':');
      // A colon at position 1 is a drive letter, as in "C:\base.fdb", and is left alone. On a
      // computer named PC1, "PC1:/data/a.fdb" becomes "/data/a.fdb", while another host's name
      // stays and leads to a server.
      if (deuxPoints != std::string::npos && deuxPoints > 1 &&
          SameTextAscii(database.substr(0, deuxPoints), NomOrdinateur()))
        database = database.substr(deuxPoints + 1);
      FSpec.charset = aParametre.Values("ServerCharSet");
      if (const std::string dialecte = aParametre.Values("SQLDialect"); !dialecte.empty())
        FSpec.sql_dialect = EntierParametre("SQLDialect", dialecte);
      break;
    }
    case backends::Engine::PostgreSQL:
    case backends::Engine::MySQL:
      FSpec.host = aParametre.Values("HostName");
      if (const std::string port = aParametre.Values("Port"); !port.empty()) FSpec.port = EntierParametre("Port", port);
      FSpec.charset = aParametre.Values("ServerCharSet");
      break;
    case backends::Engine::ODBC:
      // A data source name, or a whole connection string.
      if (database.find('=') == std::string::npos) database = "DSN=" + database;
      break;
    case backends::Engine::SQLite:
      FSpec.create_missing = false;
      break;
  }
  FSpec.database = database;
}

void TzrNativeConnection::LierParODBC(const std::string& aFournisseur, const std::string& aMotPilote,
                                      const StringList& aParametre) {
  for (const std::string& pilote : PilotesODBCInstalles()) {
    // The search word must be in lower case, since only the driver's name is lowered. The first
    // installed driver that contains it is used, so the order of the list decides between several.
    if (LowerAscii(pilote).find(aMotPilote) == std::string::npos) continue;
    FSpec = {};
    FErreurLiaison.clear();
    FSpec.engine = backends::Engine::ODBC;
    FSpec.user = aParametre.Values("User_name");
    FSpec.password = aParametre.Values("Password");
    // Braces delimit the values, so a brace inside one cannot start another attribute.
    auto valeur = [](const std::string& v) {
      std::string out = "{";
      for (char c : v) {
        out.push_back(c);
        // A closing brace is doubled to stay part of the value: "a}b" is written "{a}}b}".
        if (c == '}') out.push_back('}');
      }
      return out + "}";
    };
    FSpec.database = "Driver=" + valeur(pilote);
    if (const std::string hote = aParametre.Values("HostName"); !hote.empty())
      FSpec.database += ";Server=" + valeur(hote);
    if (const std::string port = aParametre.Values("Port"); !port.empty()) FSpec.database += ";Port=" + valeur(port);
    if (const std::string base = aParametre.Values("Database"); !base.empty())
      FSpec.database += ";Database=" + valeur(base);
    return;
  }
  FSpec = {};
  // No exception is thrown for a missing driver. The message waits for Open, so a connection can
  // be configured on a computer that lacks the driver.
  FErreurLiaison = Msg(strrs_FournisseurIndisponible, aFournisseur);
}

void TzrNativeConnection::AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) {
  // Only the PostgreSQL branch sets a schema, so the old one is cleared first. Layers that match
  // none of the tests fall to the last branch, which looks for an ODBC driver whose name contains
  // the lower-cased layer.
  FSchema.clear();
  if (aCoucheDBExpress == "Firebird" || aCoucheDBExpress == "Interbase")
    LierMoteur(backends::Engine::Firebird, aParametre);
  else if (aCoucheDBExpress == "PostgreSQL") {
    LierMoteur(backends::Engine::PostgreSQL, aParametre);
    FSchema = aParametre.Values("Initial schema");
  } else if (aCoucheDBExpress == "MySQL") LierMoteur(backends::Engine::MySQL, aParametre);
  else if (SameTextAscii(aCoucheDBExpress, "SQLite")) LierMoteur(backends::Engine::SQLite, aParametre);
  else if (TzrConnexionTypes::ClassIsODBC(aCoucheDBExpress)) LierMoteur(backends::Engine::ODBC, aParametre);
  else if (aCoucheDBExpress == "MSSQL") LierParODBC(aCoucheDBExpress, "sql server", aParametre);
  else if (aCoucheDBExpress == "AS400") LierParODBC(aCoucheDBExpress, "db2", aParametre);
  else if (aCoucheDBExpress.starts_with("Oracle")) LierParODBC(aCoucheDBExpress, "oracle", aParametre);
  else if (aCoucheDBExpress.starts_with("Informix")) LierParODBC(aCoucheDBExpress, "informix", aParametre);
  else LierParODBC(aCoucheDBExpress, LowerAscii(aCoucheDBExpress), aParametre);
}

void TzrNativeConnection::RafraichirNomTableListClassique(StringList& aListe) {
  aListe.Clear();
  for (const backends::TableInfo& table : Session().ListTables()) aListe.Add(table.name);
}

std::string TzrNativeConnection::SansDelimiteurs(const std::string& aNom) {
  // One matching pair is removed: "[Clients]" gives "Clients". A lone quote or an unmatched
  // bracket leaves the name as it is, and delimiters inside the name are not touched.
  if (aNom.size() >= 2) {
    const char debut = aNom.front(), fin = aNom.back();
    if ((debut == '"' && fin == '"') || (debut == '[' && fin == ']') || (debut == '`' && fin == '`'))
      return aNom.substr(1, aNom.size() - 2);
  }
  return aNom;
}

void TzrNativeConnection::RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) {
  const std::vector<backends::ColumnInfo> colonnes = Session().ListColumns(SansDelimiteurs(aNomTable));
  // A listing without columns counts as a failure, so a caller never takes an unknown table for an
  // empty structure. Fields are appended to aChampList, which is not cleared here.
  if (colonnes.empty()) throw ExceptionDetail(Msg(strrs_ErreurExecutionSQL), aNomTable);
  for (const backends::ColumnInfo& colonne : colonnes) {
    const TFieldType type = FieldTypeDeColonne(colonne.type);
    // Only text columns carry a size; the other types report 0.
    const int taille = colonne.type == backends::ColumnType::Text ? static_cast<int>(colonne.size) : 0;
    aChampList.push_back({colonne.name, FieldTypeVersChampType(type), taille});
  }
}

std::unique_ptr<TzrQuery> TzrNativeConnection::CreerQuery() { return std::make_unique<TzrNativeQuery>(*this); }

void TzrNativeConnection::ExecuterSQL(const std::string& aTexte) { ExecuterInstruction(aTexte); }

void TzrNativeConnection::ExecuterInstruction(const std::string& aTexte) {
  backends::Session& session = Session();
  const bool avant = session.InTransaction();
  try {
    session.Execute(aTexte);
  } catch (...) {
    // A failed statement can leave a transaction that was not open before the call, and it is
    // ended here. One the caller had opened stays for the caller to settle.
    if (!avant && session.InTransaction()) session.Rollback();
    throw;
  }
  if (!avant && session.InTransaction()) session.Rollback();
}

bool TzrNativeConnection::SupprimerTableBD(const std::string& aNomTableBD) {
  try {
    // The table name is used as received, delimiters included, and a failure becomes a message and
    // a false result, not an exception.
    ExecuterInstruction("DROP TABLE " + aNomTableBD + " " + Owner()->SyntaxeSQL().ParametreDropTable);
    return true;
  } catch (const std::exception& e) {
    MontrerInformation(MessageBaseDeDonnees(e), false);
    return false;
  }
}

std::string TzrNativeConnection::TexteDropIndex(const std::string& aTable, const std::string& aIndex) const {
  const TzrConnexion& c = *Owner();
  if (c.IsMySQL()) return "ALTER TABLE " + aTable + " DROP INDEX " + aIndex;
  // SQLite reads "table.index" as a schema and an index, so it takes the bare name as well.
  if (c.IsOracle() || c.IsAS400() || c.IsFirebirdNatif() || c.IsInterbaseNatif() || c.IsPostgreSQL() || IsSQLite(c))
    return "DROP INDEX " + aIndex;
  // The remaining engines need the table in front, as in "DROP INDEX Clients.IX_NOM".
  return "DROP INDEX " + aTable + "." + aIndex;
}

bool TzrNativeConnection::IsCleParIndexUnique() const { return IsSQLite(*Owner()); }

bool TzrNativeConnection::IsIndexCle(const backends::IndexInfo& aIndex, const std::string& aTable) const {
  // Where the key is a unique index, the name alone identifies it: for table "[Clients]" it is
  // PK_Clients in any case of letters. The uniqueness test keeps an ordinary index of that name
  // from passing for the key.
  return aIndex.primary ||
         (aIndex.unique && IsCleParIndexUnique() && SameTextAscii(aIndex.name, "PK_" + SansDelimiteurs(aTable)));
}

std::string TzrNativeConnection::TexteCreerCle(const std::string& aTable, const std::string& aMotsClePrimaire,
                                               const std::string& aListe) const {
  // The key words bring their own opening parenthesis, so only the closing one is added: " ADD
  // PRIMARY KEY (" with "A, B" gives " ADD PRIMARY KEY (A, B)".
  if (!IsCleParIndexUnique()) return "ALTER TABLE " + aTable + aMotsClePrimaire + aListe + ")";
  // The index name is delimited as the table's is, so that both read back alike.
  const std::string nue = SansDelimiteurs(aTable);
  // "Ventes" gives "PK_Ventes" and "[Ventes]" gives "[PK_Ventes]". IsIndexCle relies on this form
  // to recognise the key later, so the two must change together.
  const std::string nom = nue == aTable ? "PK_" + nue : aTable.front() + ("PK_" + nue) + aTable.back();
  return "CREATE UNIQUE INDEX " + nom + " ON " + aTable + " (" + aListe + ")";
}

bool TzrNativeConnection::IsDoublonCleParIndex(const std::string& aMessage) const {
  return IsCleParIndexUnique() && aMessage.find("UNIQUE constraint failed") != std::string::npos;
}

std::string TzrNativeConnection::TexteDropClePrimaire(const std::string& aTable, const std::string& aNom) const {
  const TzrConnexion& c = *Owner();
  // The name matters only here and in the last form; the MySQL and AS400 texts ignore it.
  if (IsCleParIndexUnique()) return "DROP INDEX " + aNom;
  // MariaDB and MySQL name the key of a table PRIMARY and drop it with their own words.
  if (c.IsMySQL()) return "ALTER TABLE " + aTable + " DROP PRIMARY KEY";
  if (c.IsAS400()) return "ALTER TABLE " + aTable + " DROP CONSTRAINT PRIMARY KEY";
  return "ALTER TABLE " + aTable + " DROP CONSTRAINT " + aNom;
}

bool TzrNativeConnection::VerifierSuppressions(const std::string& aTable, const std::vector<std::string>& aDropList,
                                               bool aIsClePrimaireSupprimee, bool aIsEchecClePrimaire) {
  bool ok = !aIsEchecClePrimaire;
  if (aDropList.empty()) return ok;
  // The catalogue is read again because a refused DROP INDEX is not always a failure: an index
  // that backs the key may be refused at first and then disappear with the constraint. What counts
  // is whether a listed name still exists.
  std::vector<backends::IndexInfo> restants;
  try {
    restants = Session().ListIndexes(SansDelimiteurs(aTable));
  } catch (const std::exception& e) {
    MontrerInformation("Pb de suppression d'un index\r\n" + MessageBaseDeDonnees(e), false);
    // If the remaining indexes cannot be listed, the drops are not proven, so the result is false.
    return false;
  }
  for (const backends::IndexInfo& index : restants) {
    // The key's own index goes with the key, and stays when the key stays.
    if (IsIndexCle(index, aTable) && !aIsClePrimaireSupprimee) continue;
    for (const std::string& nom : aDropList) {
      if (SameTextAscii(nom, index.name)) {
        MontrerInformation("Pb de suppression d'un index\r\n" + index.name, false);
        ok = false;
      }
    }
  }
  return ok;
}

bool TzrNativeConnection::SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) {
  backends::Session& session = Session();
  const std::string table = SansDelimiteurs(aNomTableBD);
  std::string nomCle;
  std::vector<std::string> dropList;
  std::set<std::string> primaires;
  std::vector<IChampDDL*> champs = aModele ? aModele->ChampBIList() : std::vector<IChampDDL*>{};
  int colonnesCle = 0;
  {
    const bool avant = session.InTransaction();
    const backends::PrimaryKeyInfo cle = session.GetPrimaryKey(table);
    nomCle = cle.name;
    for (const backends::IndexInfo& index : session.ListIndexes(table)) {
      if (index.primary) primaires.insert(index.name);
      // A key made as a unique index goes as the key, after the other indexes.
      const bool cleParIndex = !index.primary && IsIndexCle(index, table);
      if (cleParIndex) nomCle = index.name;
      for (const std::string& colonne : index.columns) {
        // In a full drop the key's index stays off the list, since nomCle now names it and the key
        // step below removes it. Listing it too would drop it twice.
        if (cleParIndex && aModele && aIsToutSupprimer) break;
        if (aIsToutSupprimer || !aModele) {
          // The loop runs once per column, so an index on A and B comes by twice; the search keeps
          // its name in the list once.
          if (std::find(dropList.begin(), dropList.end(), index.name) == dropList.end()) dropList.push_back(index.name);
        } else if (index.primary || (!nomCle.empty() && SameTextAscii(index.name, nomCle))) {
          // Each key column must belong to a key field of the model, and the count is compared
          // after the loop. For a model key on A and B, a database key on A and C fails at C, and
          // one on A alone passes here but fails later with 1 against 2.
          ++colonnesCle;
          const bool couvert = std::any_of(champs.begin(), champs.end(), [&](IChampDDL* c) {
            return c->IsClePrimaire() && SameTextAscii(c->NomSQL(), colonne);
          });
          if (!couvert) return false;
        } else {
          for (IChampDDL* champ : champs) {
            if (!SameTextAscii(champ->NomSQL(), colonne)) continue;
            // A field that claims this index by name protects only its own column. The index is
            // dropped when another of its columns belongs to a field that does not claim it, and
            // it stays when the model knows none of its columns.
            if (champ->IsIndex() && SameTextAscii(champ->NomIndex(), index.name)) continue;
            if (std::find(dropList.begin(), dropList.end(), index.name) == dropList.end())
              dropList.push_back(index.name);
            break;
          }
        }
      }
    }
    if (!avant && session.InTransaction()) session.Rollback();
  }
  // This is the last exit before the first change: a partial drop goes on only if the database's
  // key has as many columns as the model's.
  if (!aIsToutSupprimer && aModele && colonnesCle != aModele->CountChampClePrimaire()) return false;

  for (const std::string& nom : dropList) {
    const std::string texte = TexteDropIndex(aNomTableBD, nom);
    try {
      ExecuterInstruction(texte);
    } catch (const std::exception& e) {
      const std::string message = MessageBaseDeDonnees(e);
      MontrerInformation("Pb de suppression d'un index\r\n" + message, false);
      MontrerInformation(texte, false);
      // When the catalogue gave no key name, an index refused because of the primary key provides
      // one for the step below.
      if (nomCle.empty() && LowerAscii(message).find("primary key") != std::string::npos) nomCle = nom;
    }
  }
  bool cleSupprimee = false, echecCle = false;
  if (aModele && aIsToutSupprimer && !nomCle.empty()) {
    const std::string texte = TexteDropClePrimaire(aNomTableBD, nomCle);
    try {
      ExecuterInstruction(texte);
      cleSupprimee = true;
    } catch (const std::exception& e) {
      MontrerInformation("Pb de suppression d'une clé primaire\r\n" + MessageBaseDeDonnees(e), false);
      MontrerInformation(texte, false);
      echecCle = true;
    }
  }
  // Refused index drops are judged by what remains in the catalogue, while a refused key drop
  // makes the result false at once.
  return VerifierSuppressions(aNomTableBD, dropList, cleSupprimee, echecCle);
}

// This never returns normally: it shows the message, then throws one of two errors, so callers can
// tell repeated values from other causes.
void TzrNativeConnection::EchecClePrimaire(const std::exception& e) {
  const std::string message = MessageBaseDeDonnees(e);
  MontrerInformation("Interne : Une clé primaire existe déjà ou a la valeur 'null'\r\n" + message, false);
  if (IsValeurNonUnique(message) || IsDoublonCleParIndex(message))
    throw ExceptionDetail(Msg(strrs_ValeurNonUnique), message);
  throw ExceptionDetail(Msg(strrs_ProblemeCreationClePrimaire), message);
}

void TzrNativeConnection::CreerIndexBD(IModeleDDL& aModele, StringList& aIndexList,
                                       const TMajLabelIndex& aMajLabelIndex) {
  std::vector<std::string> cles;
  std::vector<IChampDDL*> candidats;
  ChampsCleEtIndex(aModele, cles, candidats);
  const std::string table = aModele.NomTableSQL(true);
  bool aCle = false;
  try {
    backends::Session& session = Session();
    const std::string nom = SansDelimiteurs(table);
    // The key counts as present if the engine reports key columns or if a listed index plays that
    // part, as on SQLite.
    aCle = !session.GetPrimaryKey(nom).columns.empty();
    for (const backends::IndexInfo& index : session.ListIndexes(nom)) {
      const bool primaire = IsIndexCle(index, nom);
      if (primaire) aCle = true;
      // A driver that does not pair the key's index leaves the key column among the candidates, so
      // a field there can still get an index of its own.
      if (primaire && !IsApparierIndexPrimaire()) continue;
      for (const std::string& colonne : index.columns) {
        // The catalogue's name is upper-cased and then compared exactly, so a column listed as
        // "Nom" matches the candidate "NOM".
        const std::string texte = Majuscules(colonne);
        for (auto it = candidats.rbegin(); it != candidats.rend(); ++it) {
          if ((*it)->NomSQL() != texte) continue;
          if ((*it)->NomIndex().empty()) (*it)->SetNomIndex(index.name);
          // A reverse iterator's base lies one place after its element, so the next iterator's
          // base is the element itself. With three candidates and a match on the last, this erases
          // index 2. The erase invalidates the iterators, hence the break straight after.
          candidats.erase(std::next(it).base());
          break;
        }
      }
    }
  } catch (const std::exception& e) {
    // A read failure does not stop the creation: it continues with the candidates not yet matched,
    // and with the key unless it was already seen.
    MontrerInformation("Erreur lors de la récupération des indexes\r\n" + MessageBaseDeDonnees(e), false);
  }
  Open();
  const bool isAS400 = Owner()->IsAS400();
  for (IChampDDL* champ : candidats) {
    if (champ->NomIndex().empty()) {
      const std::string nom = aModele.NouveauNomIndex(aIndexList, isAS400);
      champ->SetNomIndex(nom);
      aIndexList.Add(nom);
    }
    if (aMajLabelIndex) aMajLabelIndex(Msg(strrs_Indexation, champ->NomSQL()));
    const std::string texte = "CREATE INDEX " + champ->NomIndex() + " ON " + table + " (" + champ->NomSQL() + ")";
    MontrerInformation(texte, false);
    // An error here is not caught, so the remaining indexes and the primary key are not created.
    ExecuterInstruction(texte);
  }
  // The key comes last, and only if the table has none and the model names key fields.
  if (aCle || cles.empty()) return;
  std::string liste;
  for (const std::string& cle : cles) liste += (liste.empty() ? "" : ", ") + cle;
  if (aMajLabelIndex) aMajLabelIndex(Msg(strrs_CreationClePrimaire, liste));
  try {
    ExecuterInstruction(TexteCreerCle(table, MotsClePrimaire(), liste));
  } catch (const std::exception& e) {
    EchecClePrimaire(e);
  }
}

TzrNativeQuery::TzrNativeQuery(TzrNativeConnection& aConnection) : TzrQuery(aConnection) {
  // The fetch size is taken from the connection once, when the query is created.
  FDataSet->FetchRows = aConnection.FetchRows();
}

}  // namespace vantelo
