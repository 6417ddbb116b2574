/*
 * Binds a connection to its database for the dbExpress layers and lists its tables, columns and
 * indexes. AffecterConnection prepares the binding by layer, as an Oracle session specification,
 * an ODBC string or the base class's own binding, and Open relies on the choice it recorded.
 * Listings then run on the open session. Index reading picks a catalogue query by engine and
 * leaves the other engines to the base class, which also receives the index policy at
 * construction.
 */
#include "connectivity/drivers/DBExpressDriver.h"

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "connectivity/drivers/ADODriver.h"
#include "connectivity/drivers/CatalogueIndex.h"
#include "connectivity/drivers/ChaineConnexionADO.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

IndexPolicy PolitiqueDBExpress() {
  IndexPolicy politique;
  politique.style = TStyleComparaisonIndex::ToutSaufReclames;
  // The text ends with an open parenthesis, so whatever is built from it must add the columns and
  // close it.
  politique.primary_key_words = " ADD PRIMARY KEY(";
  // The start of MySQL's error text for a second primary key, "Multiple primary key defined".
  politique.duplicate_key_marker = "Multiple primary key";
  politique.show_create_index = false;
  politique.continue_after_index_failure = true;
  politique.read_failure_on_create = "Création des indexes : Erreur lors de la récupération des indexes";
  politique.read_failure_on_drop = "Suppression des indexes : Erreur lors de la récupération des indexes";
  politique.show_primary_key_name = true;
  return politique;
}

void Retirer(StringList& aListe, std::string_view aNom) {
  const int index = aListe.IndexOfName(aNom);
  // The index is negative when the name is absent; cast without this test it would become a huge
  // position.
  if (index >= 0) aListe.Delete(static_cast<std::size_t>(index));
}

}  // namespace

TParametresDBExpress ParametresDBExpress(const StringList& aParametre, const std::string& aCoucheDBExpress,
                                         bool aIsMySQL, bool aIsAS400) {
  TParametresDBExpress resultat;
  // The prefix covers every Oracle variant, "Oracle (ODAC)" included. A layer that matches none of
  // these tests keeps its own name as the driver name.
  if (aCoucheDBExpress.substr(0, 6) == "Oracle") resultat.NomPilote = "DevartOracle";
  else if (aCoucheDBExpress == "MSSQL") resultat.NomPilote = "DevartSQLServer";
  else if (aCoucheDBExpress == "MySQL") resultat.NomPilote = "DevartMySQL Direct";
  else if (aCoucheDBExpress == "AS400") resultat.NomPilote = "CA400";
  else resultat.NomPilote = aCoucheDBExpress;

  StringList& copie = resultat.Parametres;
  // All later changes touch this copy, so the caller's parameters stay as they were.
  copie = aParametre;
  copie.SetValue("FetchAll", "False");
  copie.SetValue("EnableBCD", "False");
  if (aIsMySQL) copie.SetValue("CommandTimeout", "2400");
  Retirer(copie, "GetTableFieldList");
  if (aIsAS400) {
    // The custom text is appended to the role name without a separator: RoleName R and Custom
    // String ;X=1 give R;X=1.
    if (const std::string custom = copie.Values("Custom String"); !custom.empty())
      copie.SetValue("RoleName", copie.Values("RoleName") + custom);
    // The value is repeated under the spelling with a blank, and the original entry stays; the
    // timeout below is handled the same way.
    copie.SetValue("Trim Char", copie.Values("TrimChar"));
    copie.SetValue("ConnectTimeout", copie.Values("Connexion Timeout"));
  }
  if (aCoucheDBExpress == "Oracle (ODAC)") Retirer(copie, "HostName");
  if (aCoucheDBExpress == "MSSQL") copie.Add("SchemaOverride=%.dbo");
  return resultat;
}

TzrSQLConnection::TzrSQLConnection(TzrConnexion* aOwner) : IndexRulesConnection(aOwner, PolitiqueDBExpress()) {}

void TzrSQLConnection::SQLTableBeforeOpen(TDataSet&) {
  // An existing entry is left alone whatever its value, so repeated opens do not pile up copies.
  // After AffecterConnection the entry is already there.
  if (FParametres.Parametres.IndexOfName("FetchAll") < 0) FParametres.Parametres.Add("FetchAll=False");
}

void TzrSQLConnection::LierODBC(const std::string& aPilote, const std::string& aServeur, const std::string& aPort,
                                const std::string& aBase, const StringList& aParametre) {
  // Empty server, port and database are left out, whereas UID and PWD are written even when empty.
  // Joining escapes every value, so a ";" in a password stays inside it.
  std::vector<TElementConnexion> elements = {{"DRIVER", aPilote}};
  if (!aServeur.empty()) elements.push_back({"SERVER", aServeur});
  if (!aPort.empty()) elements.push_back({"PORT", aPort});
  if (!aBase.empty()) elements.push_back({"DATABASE", aBase});
  elements.push_back({"UID", aParametre.Values("User_Name")});
  elements.push_back({"PWD", aParametre.Values("Password")});
  // The whole specification is reset, so nothing set by an earlier binding survives in its other
  // members.
  FSpec = {};
  FSpec.engine = backends::Engine::ODBC;
  FSpec.database = JoindreChaineODBC(elements);
}

void TzrSQLConnection::AffecterConnection(const StringList& aParametre, const std::string& aCoucheDBExpress) {
  // The connection is closed before its specification changes, so that no session opened with the
  // old settings stays in use.
  Close();
  const TzrConnexion& connexion = *Owner();
  FParametres = ParametresDBExpress(aParametre, aCoucheDBExpress, connexion.IsMySQL(), connexion.IsAS400());
  // From here on the adapted copy is read, not aParametre; for "Oracle (ODAC)" this means that
  // HostName is already gone.
  const StringList& parametres = FParametres.Parametres;
  FErreurLiaison.clear();
  FIsOracle = aCoucheDBExpress.substr(0, 6) == "Oracle";
  if (FIsOracle) {
    // "Oracle (ODAC)" connections name the database alone; the other Oracle layers a host too.
    std::string serveur = parametres.Values("Database");
    // Database comes first and HostName is only the fallback, which finds nothing on an "Oracle
    // (ODAC)" connection.
    if (serveur.empty()) serveur = parametres.Values("HostName");
    FSpecOracle = {serveur, parametres.Values("User_Name"), parametres.Values("Password")};
    FSpec = {};
  } else if (aCoucheDBExpress == "MSSQL") {
    LierODBC(PiloteODBCDeFamille(TFamilleFournisseur::SQLServer), parametres.Values("HostName"),
             parametres.Values("Port"), parametres.Values("Database"), parametres);
  } else if (aCoucheDBExpress == "Access") {
    LierODBC(PiloteODBCDeFamille(TFamilleFournisseur::Access), {}, {}, {}, parametres);
    // LierODBC can only write a DATABASE attribute, so the file is appended afterwards as DBQ,
    // still escaped. With the driver name MDBTools and no user or password:
    // DRIVER=MDBTools;UID=;PWD=;DBQ=/x/y.mdb.
    FSpec.database += ";" + JoindreChaineODBC({{"DBQ", parametres.Values("Database")}});
  } else if (aCoucheDBExpress == "AS400") {
    const std::string pilote = PiloteODBCDB2i();
    if (pilote.empty()) {
      FSpec = {};
      // A missing driver does not throw here: the specification is left empty and the message is
      // kept in FErreurLiaison.
      FErreurLiaison = Msg(strrs_PiloteDB2Absent);
    } else {
      const std::string base = parametres.Values("Database");
      // A database given as "*" is passed on as empty, which makes LierODBC omit the DATABASE
      // attribute.
      LierODBC(pilote, parametres.Values("HostName"), {}, base == "*" ? std::string() : base, parametres);
    }
  } else {
    IndexRulesConnection::AffecterConnection(parametres, aCoucheDBExpress);
  }
}

void TzrSQLConnection::Open() {
  if (IsConnected()) return;
  if (!FIsOracle) {
    IndexRulesConnection::Open();
    return;
  }
  // FIsOracle and FSpecOracle both come from the last AffecterConnection, so the binding must be
  // made before this call.
  FSession = OuvrirSessionOracle(FSpecOracle);
}

void TzrSQLConnection::RafraichirNomTableListClassique(StringList& aListe) {
  aListe.Clear();
  const std::vector<backends::TableInfo> tables = Session().ListTables();
  // Two passes put every table before the first view, each group keeping the order in which
  // ListTables gave it.
  for (bool vues : {false, true})
    for (const backends::TableInfo& table : tables)
      if (table.is_view == vues) aListe.Add(table.name);
  if (Owner()->IsOracle() && Owner()->IsOracleToutRecuperer) AjouterToutesTablesOracle(Session(), aListe);
}

void TzrSQLConnection::RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList) {
  // Only the first separator is replaced: with "/", LIB/CLIENT reaches the base class as
  // LIB.CLIENT. Names on other engines pass unchanged.
  std::string nom = aNomTable;
  // On AS/400 the schema is the text before the library separator.
  const std::string& separateur = Owner()->SyntaxeSQL().SeparateurBiblioAS400;
  if (Owner()->IsAS400() && !separateur.empty() && nom.find(separateur) != std::string::npos)
    nom = nom.substr(0, nom.find(separateur)) + "." + nom.substr(nom.find(separateur) + separateur.size());
  IndexRulesConnection::RemplirChampList(nom, aChampList);
}

void TzrSQLConnection::AffecterAutoCommit(bool aIsAutoCommit) {
  FParametres.Parametres.SetValue("AutoCommit", aIsAutoCommit ? "True" : "False");
}

std::unique_ptr<TzrQuery> TzrSQLConnection::CreerQuery() { return std::make_unique<TzrSQLQuery>(*this); }

bool TzrSQLConnection::IsComparerMinuscules() const { return Owner()->IsAS400(); }

std::vector<TColonneIndex> TzrSQLConnection::IndexSQLServer(const std::string& aTable) {
  // The name is compared as a bound value with the bare names of sys.objects, so delimiters left
  // around it would make it match no row.
  const TRequeteCatalogue requete =
      RequeteIndexSQLServer(SansDelimiteurs(PasserDansVariableList(Owner()->VariableList, aTable)));
  auto lignes = Session().Query(requete.Texte, requete.Parametres);
  return LignesIndexSQLServer(*lignes);
}

std::vector<TColonneIndex> TzrSQLConnection::IndexDB2i(const std::string& aTable, bool aIsNomQualifie) {
  const std::string& separateur = Owner()->SyntaxeSQL().SeparateurBiblioAS400;
  // The "/" fallback must be the same here and in the row reader below, so that names are joined
  // with the separator they were split on. The temporary string lasts until the call ends, and the
  // query keeps its own copies of the names.
  const TRequeteCatalogue requete = RequeteIndexDB2i(aTable, separateur.empty() ? "/" : separateur);
  auto lignes = Session().Query(requete.Texte, requete.Parametres);
  return LignesIndexDB2i(*lignes, aIsNomQualifie, separateur.empty() ? "/" : separateur);
}

std::vector<TColonneIndex> TzrSQLConnection::LireIndexPourSuppression(const std::string& aTable) {
  const TzrConnexion& connexion = *Owner();
  // MySQL uses SHOW INDEXES only for drops; when indexes are created, its listing comes from the
  // base class.
  if (connexion.IsMySQL()) {
    auto lignes = Session().Query(
        RequeteShowIndexes(connexion.AjouterDelimTable(PasserDansVariableList(connexion.VariableList, aTable))));
    return LignesShowIndexes(*lignes);
  }
  if (connexion.IsSQLServer()) return IndexSQLServer(aTable);
  if (connexion.IsAS400()) return IndexDB2i(aTable, true);
  return IndexRulesConnection::LireIndexPourSuppression(aTable);
}

std::vector<TColonneIndex> TzrSQLConnection::LireIndexPourCreation(const std::string& aTable) {
  const TzrConnexion& connexion = *Owner();
  if (connexion.IsSQLServer()) return IndexSQLServer(aTable);
  // Creation asks for bare index names, while the drop path above asks for names with their
  // library.
  if (connexion.IsAS400()) return IndexDB2i(aTable, false);
  return IndexRulesConnection::LireIndexPourCreation(aTable);
}

TzrSQLQuery::TzrSQLQuery(TzrSQLConnection& aConnection) : TzrNativeQuery(aConnection) {}

}  // namespace vantelo
