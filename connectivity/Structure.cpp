// Structure retrieval, table maintenance and the warehouse column types of a connection.

#include <algorithm>
#include <optional>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

namespace {

// A column type word of a catalogue query: the first group of words that matches decides.
TChampStructure ChampDeTypeCatalogue(const std::string& aNom, const std::string& aType) {
  // Lower-casing lets VARCHAR(50) and varchar(50) match the same words. The word tests look for a
  // part of the type, so their order counts: "datetime" holds both "date" and "time" and has to be
  // tried before them. A type that matches nothing stays a text of 100.
  const std::string type = LowerAscii(aType);
  auto contient = [&type](std::initializer_list<const char*> mots) {
    return std::any_of(mots.begin(), mots.end(), [&type](const char* m) { return type.find(m) != std::string::npos; });
  };
  // The size of 100 also stays on numeric and date columns: numeric(10,2) gives a numeric field
  // whose Taille is 100, since only the text branch reads the brackets.
  TChampStructure champ{aNom, ftzrTexte, 100};
  if (contient({"char", "text", "blob"})) {
    const std::size_t ouvrante = type.find('('), fermante = type.find(')');
    if (ouvrante != std::string::npos && fermante != std::string::npos && fermante > ouvrante + 1) {
      const std::string taille = type.substr(ouvrante + 1, fermante - ouvrante - 1);
      // Only plain digits are taken, at most nine of them, so std::stoi can neither fail nor
      // overflow: varchar(255) gives 255, while a size such as (max) leaves 100.
      if (std::all_of(taille.begin(), taille.end(), [](char c) { return c >= '0' && c <= '9'; }) && taille.size() < 10)
        champ.Taille = std::stoi(taille);
    }
  } else if (contient({"int", "decimal", "float", "double", "bit", "binary", "year", "boolean", "money", "numeric",
                       "real"})) {
    champ.TypeChamp = ftzrNumerique;
  } else if (contient({"datetime", "timestamp"})) {
    champ.TypeChamp = ftzrDateTime;
  } else if (contient({"date"})) {
    champ.TypeChamp = ftzrDate;
  } else if (contient({"time"})) {
    champ.TypeChamp = ftzrTime;
  }
  return champ;
}

// A MySQL table name between back-quotes (inner ones doubled) unless it is already quoted.
std::string NomMySQL(const std::string& aNom) {
  // The length test keeps a lone back-quote from passing as a quoted name. Otherwise a`b becomes
  // `a``b`, which MySQL reads back as a`b.
  if (aNom.size() >= 2 && aNom.front() == '`' && aNom.back() == '`') return aNom;
  std::string out = "`";
  for (char c : aNom) {
    out.push_back(c);
    if (c == '`') out.push_back('`');
  }
  return out + "`";
}

// Connects a driver object for one operation and closes it again when it was the one that
// connected.
class ConnexionTemporaire {
 public:
  // FIsConnecte is true when the connection was closed on entry, so this object opens it. If Open
  // throws, the destructor does not run and nothing is closed.
  explicit ConnexionTemporaire(TzrConnection& aConnection)
      : FConnection(aConnection), FIsConnecte(!aConnection.IsConnected()) {
    if (FIsConnecte) FConnection.Open();
  }
  // A connection that was already open is left open for whoever opened it.
  ~ConnexionTemporaire() {
    if (FIsConnecte) FConnection.Close();
  }

 private:
  // Held by reference: the driver object must outlive this guard.
  TzrConnection& FConnection;
  bool FIsConnecte;
};

// Turns a missing driver into an exception that names the connection, so callers can work with a
// reference and need no null test.
TzrConnection& PiloteDe(TzrConnection* aConnection, const TzrConnexion& aConnexion) {
  if (!aConnection) throw InternalError("la connexion " + aConnexion.GetNom() + " n'a pas de pilote");
  return *aConnection;
}

}  // namespace

// Tries up to three sources in turn: the engine's catalogue, the driver's own field list, then the
// columns of a SELECT. Failures of the first two are only reported and lead to the next one; an
// exception from the SELECT reaches the caller.
void TzrConnexion::RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) {
  TzrConnection& source = PiloteDe(zrConnectionSource(), *this);
  bool fait = false;
  if (IsUtiliseMetaDataTable()) {
    MontrerInformation("Récupération de la structure de la table à partir des métadonnées", false);
    try {
      const std::string nom = PasserDansVariableList(VariableList, aNomTable);
      auto query = source.CreerQuery();
      if (IsMySQL()) {
        query->SetSQL("describe " + NomMySQL(AjouterDelimTable(nom)));
      } else {
        // The catalogue stores names without their quotes and the name is compared there as a
        // bound value, so "Ventes" in double quotes has to be looked up as Ventes.
        std::string table = nom;
        if (table.size() >= 2 && table.front() == '"' && table.back() == '"') table = table.substr(1, table.size() - 2);
        std::string schema = FParametre.Values("Initial schema");
        if (schema.empty()) schema = "public";
        // Names are bound, never pasted into the catalogue query; dropped columns stay out.
        query->SetSQL(
            "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_class c, pg_attribute a, pg_type t, "
            "pg_namespace n WHERE c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped AND n.nspname = ? "
            "AND a.attrelid = c.oid AND a.atttypid = t.oid AND c.relnamespace = n.oid ORDER BY a.attnum");
        query->DataSet().Params = {backends::Value(table), backends::Value(schema)};
      }
      TDataSet& ds = query->DataSet();
      ds.Open();
      // Filled apart from aChampList, so a read that fails halfway leaves the caller's list as it
      // was.
      std::vector<TChampStructure> champs;
      // Both queries return the column name first and its type second, which is what lets one loop
      // serve MySQL and the pg_ catalogue alike.
      for (; !ds.Eof(); ds.Next()) champs.push_back(ChampDeTypeCatalogue(ds.AsString(0), ds.AsString(1)));
      ds.Close();
      // A table the catalogue does not know has no columns: the other methods then say why.
      if (!champs.empty()) {
        aChampList = std::move(champs);
        fait = true;
      }
    } catch (const std::exception& e) {
      MontrerInformation(e.what(), false);
    }
  }
  // Over ODBC or OLE DB, the value "Select" of this parameter skips the driver's field list and
  // goes straight to the SELECT, unless the catalogue has already answered.
  const bool parSelect = (IsODBC() || IsOleDB()) && FParametre.Values("GetTableFieldList") == "Select";
  if (!fait && !parSelect) {
    MontrerInformation("Récupération de la structure de la table classique", false);
    try {
      std::vector<TChampStructure> champs;
      source.RemplirChampList(AjouterDelimTable(aNomTable), champs);
      aChampList = std::move(champs);
      fait = true;
    } catch (const std::exception& e) {
      MontrerInformation(e.what(), false);
    }
  }
  if (!fait) {
    MontrerInformation("Récupération de la structure de la table avec une requête SELECT", false);
    auto query = source.CreerQuery();
    // The element name gets its letter case first, then its variables are replaced, and the
    // delimiters come last so that they enclose the final name.
    std::string texte =
        "SELECT * FROM " + AjouterDelimTable(PasserDansVariableList(VariableList, GetNomElement(aNomTable)));
    if (!FSyntaxeSQL.ParametreFinRequete.empty()) texte += " " + FSyntaxeSQL.ParametreFinRequete;
    MontrerInformation(texte, false);
    query->SetSQL(texte);
    TDataSet& ds = query->DataSet();
    ds.Open();
    // Cleared only once the query has opened: if Open throws, the previous list survives.
    aChampList.clear();
    for (std::size_t i = 0; i < ds.FieldCount(); ++i) {
      const backends::ColumnInfo& colonne = ds.FieldDef(i);
      // Only text columns carry a size on this path, the others get 0. No row is read, the column
      // definitions are enough.
      const int taille = colonne.type == backends::ColumnType::Text ? static_cast<int>(colonne.size) : 0;
      aChampList.push_back({colonne.name, FieldTypeVersChampType(ds.FieldType(i)), taille});
    }
    ds.Close();
  }
  // Runs whichever source answered. A name holding a control character, such as a tab or a line
  // feed, is put to the user for renaming.
  for (TChampStructure& champ : aChampList) {
    const bool interdit =
        std::any_of(champ.Nom.begin(), champ.Nom.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (!interdit) continue;
    // The dialogue edits a copy, so the field keeps its name when SaisirTexte returns false.
    std::string nom = champ.Nom;
    if (SaisirTexte(Msg(strrs_RenommerChamp), Msg(strrs_ChampCaractereInterditRenommer), nom)) champ.Nom = nom;
  }
}

// Reads the whole structure through RemplirChampList, with its fallbacks and possible rename
// dialogue, then keeps just the names.
std::string TzrConnexion::DonnerChampList(const std::string& aNomTable) {
  std::vector<TChampStructure> champs;
  RemplirChampList(aNomTable, champs);
  StringList noms;
  for (const TChampStructure& champ : champs) noms.Add(champ.Nom);
  return noms.CommaText();
}

// Rereads the table names and replaces the stored list. The new names are gathered locally, so if
// the driver's listing throws, the stored list is still the previous one.
const StringList& TzrConnexion::RafraichirNomTableList() {
  TzrConnection& source = PiloteDe(zrConnectionSource(), *this);
  StringList noms;
  bool fait = false;
  if (IsUtiliseShowTable()) {
    try {
      auto query = source.CreerQuery();
      query->SetSQL("show tables");
      TDataSet& ds = query->DataSet();
      for (ds.Open(); !ds.Eof(); ds.Next()) noms.Add(ds.AsString(0));
      // An empty answer counts as a success: a base without tables does not trigger the driver's
      // listing.
      fait = true;
    } catch (const std::exception& e) {
      MontrerInformation(e.what(), false);
      // Drops names read before the failure, which the driver's listing would otherwise add to.
      noms.Clear();
    }
  }
  if (!fait) source.RafraichirNomTableListClassique(noms);
  ViderNomTableList();
  for (const std::string& nom : noms.Lignes()) AjouterNomTable(nom);
  return NomTableList();
}

// Answers false for a connection other than the project's warehouse, without querying anything.
// Otherwise each call refreshes the stored list, so it costs a round trip but sees tables created
// since. ASCII letter case is ignored.
bool TzrConnexion::IsTableBDExist(const std::string& aNomTable) {
  if (!IsConnexionDWDuProjet()) return false;
  const StringList& noms = RafraichirNomTableList();
  return std::any_of(noms.Lignes().begin(), noms.Lignes().end(),
                     [&aNomTable](const std::string& nom) { return SameTextAscii(nom, aNomTable); });
}

// Gives the type text to put after a column name in a table definition. It is empty for a group, a
// field that is not visible or an engine without a row below. With aIsInterpreterTaille false, the
// "{length}" marker stays in the text for a later replacement.
std::string TzrConnexion::GetTypeChampBI(const IChampDDL& aChampBI, TChampType aChampType,
                                         bool aIsInterpreterTaille) const {
  if (aChampBI.IsGroupe() || !aChampBI.IsVisible()) return {};
  const std::string taille = std::to_string(aChampBI.Taille());
  if (aChampBI.IsTypePersonnalised()) {
    std::string type = aChampBI.TypePersonnalised();
    if (!aIsInterpreterTaille) return " " + type + " ";
    // The 8 is the length of "{length}". The search resumes after the inserted digits:
    // DECIMAL({length}) with a size of 12 becomes DECIMAL(12).
    for (std::size_t p = type.find("{length}"); p != std::string::npos; p = type.find("{length}", p + taille.size()))
      type.replace(p, 8, taille);
    return " " + type;
  }
  const std::string n = aIsInterpreterTaille ? taille : "{length}";
  struct Ligne {
    std::string texte, booleen, nombre, dateHeure, date, heure;
  };
  // Stays empty for an engine that no branch names, which is told apart from a known engine at the
  // end.
  std::optional<Ligne> ligne;
  if (IsFirebirdNatif() || IsFirebirdODBC() || IsInterbaseNatif() || IsInterbaseODBC()) {
    std::string texte = " VARCHAR(" + n + ") ";
    if (SameTextAscii(ServerCharSet(), "UTF8") || IsFirebirdODBC()) texte += " CHARACTER SET UTF8 ";
    // ZRBOOLEAN is not a built-in type, so the database must already define it as a domain.
    ligne = Ligne{texte, " ZRBOOLEAN ", " DOUBLE PRECISION ", " TIMESTAMP ", " TIMESTAMP ", " TIMESTAMP "};
  } else if (IsSQLServer()) {
    // NVARCHAR(n) stops at 4000 characters on SQL Server, so 4000 gives NVARCHAR(4000) and 4001
    // gives NVARCHAR(MAX). While the marker is kept the size is not looked at.
    const bool max = aIsInterpreterTaille && aChampBI.Taille() > 4000;
    ligne = Ligne{max ? " NVARCHAR(MAX) " : " NVARCHAR(" + n + ") ",
                  " BIT ",
                  " DOUBLE PRECISION ",
                  " DATETIME ",
                  " DATETIME ",
                  " DATETIME "};
  } else if (IsOracle()) {
    // An Oracle DATE holds the time of day too, so one type serves the three date kinds.
    ligne = Ligne{" NVARCHAR2(" + n + ") ", " SMALLINT ", " DOUBLE PRECISION ", " DATE ", " DATE ", " DATE "};
  } else if (IsMySQL()) {
    ligne = Ligne{aIsInterpreterTaille ? "NVARCHAR(" + n + ") " : " NVARCHAR({length}) ",
                  "BOOLEAN ",
                  "DOUBLE PRECISION ",
                  "DATETIME ",
                  "DATE ",
                  "TIME "};
  } else if (IsPostgreSQL()) {
    ligne = Ligne{aIsInterpreterTaille ? "VARCHAR(" + n + ") " : " VARCHAR({length}) ",
                  "BOOLEAN ",
                  "DOUBLE PRECISION ",
                  "TIMESTAMP ",
                  "DATE ",
                  "TIME "};
  } else if (IsInformix()) {
    ligne = Ligne{aIsInterpreterTaille ? "CHAR(" + n + ") " : " CHAR({length}) ",
                  "BOOLEAN ",
                  "FLOAT ",
                  "datetime year to second ",
                  "DATE ",
                  "datetime hour to second "};
  } else if (IsAS400()) {
    ligne = Ligne{"VARCHAR(" + n + ") ", "SMALLINT ", "DOUBLE PRECISION ", "TIMESTAMP ", "DATE ", "TIME "};
  }
  if (!ligne) return {};
  switch (aChampType) {
    case ftzrTexte: return ligne->texte;
    case ftzrBooleen: return ligne->booleen;
    case ftzrNumerique: return ligne->nombre;
    case ftzrDateTime: return ligne->dateHeure;
    case ftzrDate: return ligne->date;
    case ftzrTime: return ligne->heure;
  }
  return {};
}

// Returns false when the confirmation is refused, before any connection is opened. The question is
// put only if it is both asked for and supplied through aConfirmer.
bool TzrConnexion::SupprimerTableBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsDemanderConfirmation,
                                    bool aIsUtiliserSource, const std::function<bool()>& aConfirmer) {
  if (aIsDemanderConfirmation && aConfirmer && !aConfirmer()) return false;
  // Outside the data products there is no destination driver: the source one reaches the same base.
  TzrConnection* pilote = aIsUtiliserSource ? zrConnectionSource() : zrConnectionDestination();
  if (!pilote) pilote = zrConnectionSource();
  TzrConnection& connection = PiloteDe(pilote, *this);
  // Opened once around both steps, so the index removal and the drop share one connection; it is
  // closed again on return or on an exception.
  ConnexionTemporaire connexion(connection);
  if (IsSupprimerIndexAvantTable()) connection.SupprimerIndexBD(aNomTableBD, aModele, true);
  return connection.SupprimerTableBD(aNomTableBD);
}

// Prefers the destination driver, and falls back on the source one when there is none. The driver
// is opened for the call if needed.
bool TzrConnexion::SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer) {
  TzrConnection* pilote = zrConnectionDestination() ? zrConnectionDestination() : zrConnectionSource();
  TzrConnection& connection = PiloteDe(pilote, *this);
  ConnexionTemporaire connexion(connection);
  return connection.SupprimerIndexBD(aNomTableBD, aModele, aIsToutSupprimer);
}

// Both the table name and the condition go into the statement as given, so the caller delimits the
// name and writes a complete condition. A failed statement is reported with its text and gives
// false.
bool TzrConnexion::SupprimerEnregistrementBD(const std::string& aNomTableSQLAvecDelim, const std::string& aAliasSQL,
                                             const std::string& aConditionSQL) {
  TzrConnection* pilote = zrConnectionDestination() ? zrConnectionDestination() : zrConnectionSource();
  std::string texte = "DELETE FROM " + aNomTableSQLAvecDelim;
  // The alias is declared on AS/400 alone; elsewhere the condition cannot refer to aAliasSQL.
  if (IsAS400()) texte += " AS " + aAliasSQL;
  texte += " WHERE " + aConditionSQL;
  MontrerInformation(texte, false);
  try {
    auto query = PiloteDe(pilote, *this).CreerQuery();
    query->SetSQL(texte);
    query->Executer();
    return true;
  } catch (const std::exception& e) {
    MontrerInformation(texte + "\r\n" + e.what(), false);
    return false;
  }
}

void TzrConnexion::MAJDescriptionSalesdock() {
  MontrerMessage(Msg(strrs_ImpRecupDescriptionChamps) + "\r\n" + Msg(strrs_DescriptionSalesdockIndisponible),
                 mtInformation, Boutons({mbOK}));
}

}  // namespace vantelo
