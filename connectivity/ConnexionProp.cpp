/*
 * Runs the dialog that creates, edits and tests a connection, holding what it shows in FEtat
 * instead of in widgets. Initialiser fills that state from the connection, and the change and
 * click handlers keep its parts consistent: choosing a layer rebuilds the parameters, their
 * editors, the SQL dialect and the options. Valider checks the state, and Appliquer writes it to a
 * connection, either the real one on OK or a temporary one for a test. The ODBC source list links
 * a source to its driver, so it must be read before a dialect is derived from it.
 */
#include "connectivity/ConnexionProp.h"

#include <sql.h>
#include <sqlext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/backends/BackendSupport.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/Permission.h"
#include "core/Processus.h"
#include "core/Registry.h"
#include "core/Systeme.h"
#include "core/TextHelpers.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Shared by the reader and the writer of the registry value, which must use the same name.
constexpr const char* kValeurAdministrateurODBC = "AdministrateurODBC";
constexpr const char* kNiveauxIsolation = "DirtyRead,ReadCommited,RepeatableRead";
constexpr const char* kVraiFaux = "True,False";
// The stored form of a line break in a connection's description.
constexpr std::string_view kSautStocke = "#13+#10";

// Changes the letters A to Z and nothing else. Accented letters keep their case, so keys that hold
// them match only when written with the same accents and case.
std::string Minuscules(std::string_view aTexte) {
  std::string r(aTexte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool MemeTexte(std::string_view a, std::string_view b) { return Minuscules(a) == Minuscules(b); }
bool CommencePar(std::string_view aTexte, std::string_view aDebut) {
  return Minuscules(aTexte).starts_with(Minuscules(aDebut));
}

// Empty parts are kept: "a,,b" gives three entries and an empty text gives one empty entry. Blanks
// around a part stay in it.
std::vector<std::string> Decouper(std::string_view aTexte) {
  std::vector<std::string> r;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = aTexte.find(',', debut);
    r.emplace_back(aTexte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return r;
}

// A text made of blanks gives an empty string. Otherwise the length is last minus first plus one:
// in "  ab " the first is 2 and the last is 3, which gives 2 characters.
std::string Trim(std::string_view s) {
  const auto d = s.find_first_not_of(" \t\r\n");
  if (d == std::string_view::npos) return {};
  return std::string(s.substr(d, s.find_last_not_of(" \t\r\n") - d + 1));
}

// A prefix test, so "ODBC" and "ODBC(ADO)" both count.
bool IsODBCCouche(std::string_view aCouche) { return CommencePar(aCouche, "odbc"); }
bool IsFirebirdOuInterbase(std::string_view aCouche) {
  return CommencePar(aCouche, "Firebird") || CommencePar(aCouche, "Interbase");
}

TLigneValeur NouvelleLigne(std::string aCle, std::string aValeur) {
  TLigneValeur l;
  l.Cle = std::move(aCle);
  l.Valeur = std::move(aValeur);
  return l;
}

void Informer(const std::string& aMessage) { MontrerMessage(aMessage, mtInformation, Boutons({mbOK})); }

// The unixODBC entry points the data-source list needs, loaded when first asked.
struct OdbcSourcesApi {
  explicit OdbcSourcesApi(const backends::detail::ClientLibrary& library) {
    VT_LOAD_SYMBOL(SQLAllocHandle) VT_LOAD_SYMBOL(SQLFreeHandle) VT_LOAD_SYMBOL(SQLSetEnvAttr)
        VT_LOAD_SYMBOL(SQLDataSources)
  }
  VT_DECLARE_SYMBOL(SQLAllocHandle)
  VT_DECLARE_SYMBOL(SQLFreeHandle)
  VT_DECLARE_SYMBOL(SQLSetEnvAttr)
  VT_DECLARE_SYMBOL(SQLDataSources)
};

// The layers offered for the warehouse. The texts are compared with the connection's
// CoucheDBExpress and given back to it, so they must be spelled as the stored layer names.
const std::vector<std::string>& CouchesDW() {
  static const std::vector<std::string> couches = {"Oracle", "Oracle (ODAC)", "MSSQL",      "Firebird", "Interbase",
                                                   "MySQL",  "AS400",         "PostgreSQL", "ODBC",     "ODBC(ADO)"};
  return couches;
}

// Adds Informix, Access and OleDB(ADO) to the warehouse's choices. FEtat.tvPiloteIndex is a
// position in whichever of the two lists was put in the tree.
const std::vector<std::string>& CouchesSource() {
  static const std::vector<std::string> couches = {
      "Oracle", "Oracle (ODAC)", "MSSQL",  "Firebird", "Interbase", "Informix",  "MySQL",
      "AS400",  "PostgreSQL",    "Access", "ODBC",     "ODBC(ADO)", "OleDB(ADO)"};
  return couches;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TEditeurValeurs

int TEditeurValeurs::Index(std::string_view aCle) const {
  // Names are compared without regard to ASCII case, and the first match wins when a key occurs
  // twice.
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (MemeTexte(Lignes[i].Cle, aCle)) return static_cast<int>(i);
  return -1;
}

// The pointer leads into Lignes, so it is valid until a line is added or the list is replaced.
// Null means that the key is absent.
TLigneValeur* TEditeurValeurs::Ligne(std::string_view aCle) {
  const int i = Index(aCle);
  return i < 0 ? nullptr : &Lignes[static_cast<std::size_t>(i)];
}

// An absent key and an empty value look the same here; callers that must tell them apart use
// Index.
std::string TEditeurValeurs::Valeur(std::string_view aCle) const {
  const int i = Index(aCle);
  return i < 0 ? std::string() : Lignes[static_cast<std::size_t>(i)].Valeur;
}

// Changes the value alone on an existing line, so its choices and flags survive. An unknown key
// gets a new line at the end.
void TEditeurValeurs::SetValeur(std::string_view aCle, std::string aValeur) {
  if (TLigneValeur* l = Ligne(aCle)) {
    l->Valeur = std::move(aValeur);
    return;
  }
  Lignes.push_back(NouvelleLigne(std::string(aCle), std::move(aValeur)));
}

StringList TEditeurValeurs::Strings() const {
  StringList r;
  for (const TLigneValeur& l : Lignes) r.Add(l.Cle + "=" + l.Valeur);
  return r;
}

// Rebuilds the lines from scratch, which drops their choices, file buttons and read-only marks.
// ParametrerEditeurs must run afterwards to set them again.
void TEditeurValeurs::SetStrings(const StringList& aListe) {
  Lignes.clear();
  for (std::size_t i = 0; i < aListe.Count(); ++i) Lignes.push_back(NouvelleLigne(aListe.Names(i), aListe.ValueFromIndex(i)));
}

// ---------------------------------------------------------------------------------------------
// TfConnectionProp

TfConnectionProp::TfConnectionProp() = default;

// Clears the remembered values when the dialog ends without OK or Cancel. Running FormDestroy
// twice does no harm, as it merely empties two lists.
TfConnectionProp::~TfConnectionProp() { FormDestroy(); }

TModalResult TfConnectionProp::ReponseHeadless() {
  FormDestroy();
  return mrCancel;
}

// These two lists hold the passwords typed for ODBC, Firebird and Interbase layers, so they are
// emptied as soon as the dialog closes.
void TfConnectionProp::FormDestroy() {
  FAncienODBC.Clear();
  FAncienIB.Clear();
}

// The order is part of the contract: AfficherSyntaxe and LireSyntaxe use positions 0 to 13 for the
// delimiters and the date format, 14 for the joins and 15 to 17 for the three extra parameters.
// Inserting a key means changing both methods.
const std::vector<std::string>& TfConnectionProp::ClesSyntaxeSQL() {
  static const std::vector<std::string> cles = {
      "Délimiteur Texte Gauche",     "Délimiteur Texte Droite",     "Délimiteur Date Gauche",
      "Délimiteur Date Droite",      "Séparateur Date",             "Format Date",
      "Délimiteur Numérique Gauche", "Délimiteur Numérique Droite", "Délimiteur Booléen Gauche",
      "Délimiteur Booléen Droite",   "Délimiteur Table Gauche",     "Délimiteur Table Droite",
      "Délimiteur Champ Gauche",     "Délimiteur Champ Droite",     "Jointures",
      "Paramètre Drop Table",        "Paramètre Create Table",      "Paramètre Fin Select"};
  return cles;
}

// The position of a choice is converted to TCasseType by Appliquer, so the order has to follow
// that enumeration.
std::vector<std::string> TfConnectionProp::ChoixCasse() {
  return {"Laisser les noms tels qu'ils apparaissent dans le modèle", "Forcer ses éléments en majuscule",
          "Forcer ses éléments en minuscule"};
}

bool TfConnectionProp::IsConnexionDW() const { return FzrConnexion && FzrConnexion->IsDatawarehouse(); }

// Empty when no layer is selected. The callers use the empty text as their sign that there is
// nothing to do.
std::string TfConnectionProp::CoucheChoisie() const {
  if (FEtat.tvPiloteIndex < 0 || FEtat.tvPiloteIndex >= static_cast<int>(FEtat.tvPilote.size())) return {};
  return FEtat.tvPilote[static_cast<std::size_t>(FEtat.tvPiloteIndex)];
}

// Looks the source up in the list filled by LireSourcesODBC. An unknown source, or a list not yet
// read, gives an empty driver name.
std::string TfConnectionProp::PiloteODBC(const std::string& aSource) const {
  const int i = FPiloteODBC.IndexOfName(aSource);
  return i < 0 ? std::string() : FPiloteODBC.ValueFromIndex(static_cast<std::size_t>(i));
}

// ---- Opening ----

bool TfConnectionProp::Initialiser(IProjetConnexionProp& aProjet, TzrConnexion* aConnexion) {
  FzrProjet = &aProjet;
  FzrConnexion = aConnexion;
  // The same dialog object can be opened again, so the state, the remembered values and the
  // current layer start afresh.
  FEtat = TConnexionPropEtat{};
  FAncienODBC.Clear();
  FAncienIB.Clear();
  FCoucheCourante.clear();
  const IUtilisateur* utilisateur = aProjet.Services().zrUtilisateur();
  const bool isAdmin = utilisateur && utilisateur->IsAdmin();
  // A connection still to be created has no rights to check, so its fields are open.
  const bool isPermis = !aConnexion || aConnexion->IsPermis(utilisateur);
  const bool isDW = IsConnexionDW();

  FEtat.ProprietaireVisible = !IsProduitReport();
  if (aConnexion) {
    FEtat.edNomEnabled = GetProduitType() == pData && isPermis && !isDW;
    FEtat.lblproprietaire = ConvertirTous(aConnexion->ProprietaireModifie(), false);
    FEtat.chbIsVisible.Coche = aConnexion->IsVisible;
    const bool isProprietaire = utilisateur && utilisateur->GetNomUtilisateur() == aConnexion->Proprietaire();
    // An administrator may change visibility at will. The owner may make a hidden connection
    // visible, but cannot hide it again once it is.
    FEtat.chbIsVisible.Enabled = isAdmin || (isProprietaire && !aConnexion->IsVisible);
  } else {
    FEtat.edNomEnabled = GetProduitType() == pData;
    // A new connection belongs to the current user until another owner is chosen.
    FEtat.lblproprietaire = utilisateur ? utilisateur->GetNomUtilisateur() : std::string();
    FEtat.chbIsVisible.Coche = false;
    FEtat.chbIsVisible.Enabled = isAdmin || utilisateur != nullptr;
  }
  FEtat.meDescriptionEnabled = isPermis;
  FEtat.tvPiloteEnabled = isPermis;
  FEtat.vleParametre.Enabled = FEtat.vleSyntaxeSQL.Enabled = FEtat.vleVariable.Enabled = isPermis;
  FEtat.bitOKEnabled = isPermis;
  FEtat.bitChangerProprietaireEnabled = isPermis;
  // Without a configured ODBC administrator program the button would have nothing to start, so it
  // is hidden.
  FEtat.bitODBCVisible = !ClassAdministrateurODBC().empty();

  RemplirArbre();
  // Resets the options with their own Enabled values, which is why the loop below that switches
  // them off for a user without rights has to come after it.
  Reinitialiser();
  for (TCaseOption* c : {&FEtat.chbGererErreurSource, &FEtat.chbOuvrirRequeteDansThread, &FEtat.chbAliasChamp,
                         &FEtat.chbOracleToutRecuperer, &FEtat.chbOracleGererTailleDW, &FEtat.chbIsUniverse,
                         &FEtat.chbAutoCommit, &FEtat.chbFirebirdComposantIB, &FEtat.chbListeTableRefreshAuto,
                         &FEtat.chbUniDAC})
    if (!isPermis) c->Enabled = false;

  if (aConnexion) {
    TzrConnexion& conn = *aConnexion;
    FEtat.chbFirebirdComposantIB.Enabled = isPermis && (conn.IsFirebirdNatif() || conn.IsInterbaseNatif());
    FEtat.chbFirebirdComposantIB.Coche = conn.IsIB;
    FEtat.chbAutoCommit.Coche = conn.IsAutoCommit;
    // The box stays hidden unless the option is already on; actAutoCommitExecute is the other way
    // to make it appear.
    FEtat.chbAutoCommit.Visible = conn.IsAutoCommit;
    FEtat.chbUniDAC.Coche = conn.IsUniDAC;
    // A stored layer that the tree does not offer leaves no layer selected and the parameters
    // empty.
    const auto it = std::find(FEtat.tvPilote.begin(), FEtat.tvPilote.end(), conn.CoucheDBExpress());
    if (it != FEtat.tvPilote.end()) {
      ChoisirPilote(static_cast<int>(it - FEtat.tvPilote.begin()));
      // Choosing the layer gives its defaults; this replaces them with the connection's own
      // parameters and dialect.
      RemplirParametreConnexion();
    }
    FEtat.edNom = conn.GetNom();
    FEtat.meDescription = RemplacerTout(conn.Description, kSautStocke, "\n");
    FEtat.chbGererErreurSource.Coche = conn.IsGererErreurSource;
    FEtat.chbOuvrirRequeteDansThread.Coche = conn.IsOpenDansThread;
    FEtat.chbAliasChamp.Coche = conn.IsAliasChamp;
    FEtat.chbOracleToutRecuperer.Coche = conn.IsOracleToutRecuperer;
    FEtat.chbOracleGererTailleDW.Coche = conn.IsOracleGererTailleDW;
    FEtat.chbIsUniverse.Coche = conn.IsUniverse;
    FEtat.chbListeTableRefreshAuto.Coche = conn.IsListeTableRefreshAuto;
    // Set again after the layer was chosen, so that the connection's value is the one that stands.
    FEtat.chbUniDAC.Coche = conn.IsUniDAC;
    FEtat.chbOracleToutRecuperer.Enabled = isPermis && conn.IsOracle() && !conn.IsOracleODAC();
    FEtat.chbOracleGererTailleDW.Enabled = isPermis && conn.IsOracle();
    // The warehouse has no case rule of its own: its list is hidden, and Appliquer does not write
    // the field either.
    if (!isDW) FEtat.cbCasseDesRequetes = static_cast<int>(conn.CasseType);
  } else {
    FEtat.edNom = aProjet.zrConnSourceList().NouveauNom();
  }
  return true;
}

void TfConnectionProp::FormActivate() {
  // The focus goes to the first field the user may edit, and to the cancel button when there is
  // none.
  FEtat.Focus = FEtat.edNomEnabled ? "edNom" : FEtat.meDescriptionEnabled ? "meDescription" : "bitAnnuler";
  LireSourcesODBC();
}

void TfConnectionProp::RemplirArbre() { FEtat.tvPilote = IsConnexionDW() ? CouchesDW() : CouchesSource(); }

void TfConnectionProp::Reinitialiser() {
  const bool isDW = IsConnexionDW();
  FEtat.meDescription.clear();
  FEtat.vleSyntaxeSQL.Vider();
  for (const std::string& cle : ClesSyntaxeSQL()) FEtat.vleSyntaxeSQL.Lignes.push_back(NouvelleLigne(cle, ""));
  // The warehouse on AS400 has one more line, for the separator between library and table.
  // AfficherSyntaxe adds or removes it later as the layer changes.
  if (isDW && FzrConnexion && FzrConnexion->CoucheDBExpress() == "AS400")
    FEtat.vleSyntaxeSQL.Lignes.push_back(NouvelleLigne(Msg(strrs_SeparateurBibliothequeTable), ""));
  if (TLigneValeur* l = FEtat.vleSyntaxeSQL.Ligne("Format Date")) l->Choix = Decouper("DMY,MDY,YMD,YDM");
  FEtat.tvPiloteIndex = -1;
  FEtat.edMdpVisible = false;
  FEtat.edMdp.clear();
  FEtat.vleParametre.Vider();
  FEtat.vleVariable.Vider();
  FEtat.chbGererErreurSource = {kDefautIsGererErreurSource, true, true};
  FEtat.chbOuvrirRequeteDansThread = {kDefautIsOpenDansThread, true, true};
  FEtat.chbAliasChamp = {kDefautIsAliasChamp, true, true};
  FEtat.chbOracleToutRecuperer = {kDefautIsOracleToutRecuperer, false, true};
  FEtat.chbOracleGererTailleDW = {kDefautIsOracleGererTailleDW, false, isDW};
  FEtat.chbIsUniverse = {false, false, !isDW};
  FEtat.chbAutoCommit = {false, true, false};
  FEtat.chbFirebirdComposantIB = {false, false, true};
  FEtat.chbListeTableRefreshAuto = {kDefautIsListeTableRefreshAuto, true, true};
  FEtat.chbUniDAC = {false, true, true};
  FEtat.cbCasseDesRequetes = castTelQuel;
  FEtat.cbCasseDesRequetesVisible = !isDW;
}

// Needs an existing connection and a selected layer. It works on a copy of the parameters, adding
// and moving lines so that the editor shows what the layer expects. The connection itself is not
// changed until Appliquer.
void TfConnectionProp::RemplirParametreConnexion() {
  TzrConnexion& conn = *FzrConnexion;
  const bool isDW = IsConnexionDW();
  const std::string couche = CoucheChoisie();
  StringList p;
  p.SetCommaText(conn.GetParametreCommaText());
  if (isDW && couche == "Oracle (ODAC)") {
    if (p.Count() < 2 || p.Names(1) != "Database") {
      if (p.IndexOfName("Database") < 0) p.Add("Database=");
      const int h = p.IndexOfName("HostName");
      if (h >= 0) {
        // The HostName line is taken out and put back directly before Database. The position of
        // Database is looked up after the deletion, because the deletion may have shifted it.
        const std::string ligne = p[static_cast<std::size_t>(h)];
        p.Delete(static_cast<std::size_t>(h));
        p.Insert(static_cast<std::size_t>(p.IndexOfName("Database")), ligne);
      }
    }
    const std::string hote = p.Values("HostName");
    // An Oracle address with two colons holds the service after the last one: "srv:1521:orcl"
    // fills Database with "srv:1521/orcl". A database already given is left alone.
    if (p.Values("Database").empty() && std::count(hote.begin(), hote.end(), ':') >= 2) {
      const std::size_t dernier = hote.rfind(':');
      p.SetValue("Database", hote.substr(0, dernier) + "/" + hote.substr(dernier + 1));
    }
  }
  // For these layers the server has to be the first line, so HostName is moved to the top, or
  // added there empty when it is missing.
  if (ClassIsFirebirdOuInterbaseNatif(couche) && (p.Count() == 0 || p.Names(0) != "HostName")) {
    const int h = p.IndexOfName("HostName");
    std::string ligne = "HostName=";
    if (h >= 0) {
      ligne = p[static_cast<std::size_t>(h)];
      p.Delete(static_cast<std::size_t>(h));
    }
    p.Insert(0, ligne);
  }
  if (couche == "PostgreSQL" && conn.IsUniDAC) {
    if (p.Count() < 2 || p.Names(1) != "Port") {
      // 5432 is PostgreSQL's standard port. It is proposed only when no Port line exists, and
      // HostName is then placed directly before that line.
      if (p.IndexOfName("Port") < 0) p.Add("Port=5432");
      const int h = p.IndexOfName("HostName");
      if (h >= 0) {
        const std::string ligne = p[static_cast<std::size_t>(h)];
        p.Delete(static_cast<std::size_t>(h));
        p.Insert(static_cast<std::size_t>(p.IndexOfName("Port")), ligne);
      }
    }
    if (p.IndexOfName("ServerCharSet") < 0) p.Add("ServerCharSet=");
    if (p.IndexOfName("Initial schema") < 0) p.Add("Initial schema=public");
  }
  if (conn.IsOleDB() && p.IndexOfName("ConnectionString") < 0) p.Add("ConnectionString=");
  TzrConnexionTypes::ClassDLLParDefautXE2(p, couche, conn.IsUniDAC, isDW);
  FEtat.vleParametre.SetStrings(p);
  // Comes after SetStrings, which drops the editors, and before AfficherSyntaxe, because it resets
  // the join line to the layer's default. In the other order the connection's own join syntax
  // would be lost.
  ParametrerEditeurs(conn.IsUniDAC);
  FEtat.edMdp = FEtat.vleParametre.Valeur("Password");
  FEtat.vleVariable.SetStrings(conn.VariableList);
  AfficherSyntaxe(conn.SyntaxeSQL());
}

bool TfConnectionProp::ClassIsFirebirdOuInterbaseNatif(std::string_view aCouche) {
  return TzrConnexionTypes::ClassIsFirebirdNatif(aCouche) || TzrConnexionTypes::ClassIsInterbaseNatif(aCouche);
}

// ---- Data sources ----

std::vector<std::pair<std::string, std::string>> TfConnectionProp::ClassSourcesODBC() {
  std::vector<std::pair<std::string, std::string>> sources;
  try {
    // When neither library name can be loaded, the exception leads to the handler below and the
    // list is simply empty.
    const auto& api = backends::detail::LoadApi<OdbcSourcesApi>("", {"libodbc.so.2", "libodbc.so"});
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(api.SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return sources;
    // The driver manager requires the ODBC version to be declared on the environment before its
    // other functions are used.
    api.SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    // User sources are listed before system ones. LireSourcesODBC relies on this order when both
    // have a source of the same name.
    for (SQLUSMALLINT direction : {SQLUSMALLINT{SQL_FETCH_FIRST_USER}, SQLUSMALLINT{SQL_FETCH_FIRST_SYSTEM}}) {
      SQLCHAR nom[SQL_MAX_DSN_LENGTH + 1];
      SQLCHAR pilote[512];
      SQLSMALLINT lnom = 0, lpilote = 0;
      while (SQL_SUCCEEDED(api.SQLDataSources(env, direction, nom, sizeof nom, &lnom, pilote, sizeof pilote,
                                              &lpilote))) {
        sources.emplace_back(reinterpret_cast<const char*>(nom), reinterpret_cast<const char*>(pilote));
        // The first call picks the kind of source; the following ones must ask for the next entry,
        // or the first would be returned again and again. The loop variable is a copy, so the
        // outer loop still goes on to the system sources.
        direction = SQL_FETCH_NEXT;
      }
    }
    api.SQLFreeHandle(SQL_HANDLE_ENV, env);
  } catch (const std::exception&) {
    // No driver manager: no data sources.
    sources.clear();
  }
  return sources;
}

void TfConnectionProp::LireSourcesODBC() {
  FLienODBC.clear();
  FPiloteODBC.Clear();
  for (auto& [nom, pilote] : ClassSourcesODBC()) {
    // The first entry of a name wins, which makes a user source take precedence over a system
    // source with the same name.
    if (std::find(FLienODBC.begin(), FLienODBC.end(), nom) != FLienODBC.end()) continue;
    FLienODBC.push_back(nom);
    FPiloteODBC.Add(nom + "=" + pilote);
  }
  // Sorting serves the drop-down list. The driver list can stay unsorted, since it is searched by
  // name.
  std::sort(FLienODBC.begin(), FLienODBC.end());
  // The Database line of an ODBC layer names a data source, so its choices are refreshed whenever
  // the sources are read.
  if (CommencePar(CoucheChoisie(), "ODBC"))
    if (TLigneValeur* l = FEtat.vleParametre.Ligne("Database")) l->Choix = FLienODBC;
}

// An empty result stands for a missing key, a missing value or a value of another type.
// Initialiser then hides the button, and bitODBCClick does nothing.
std::string TfConnectionProp::ClassAdministrateurODBC() {
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKeyReadOnly(CleRegistreParametre()) || !registre.ValueExists(kValeurAdministrateurODBC)) return {};
  try {
    return registre.ReadString(kValeurAdministrateurODBC);
  } catch (const std::exception&) {
    // A value of another type names no program.
    return {};
  }
}

// Opens the key with creation allowed, unlike the reader, and throws when the key cannot be
// written.
void TfConnectionProp::ClassSetAdministrateurODBC(const std::string& aCommande) {
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKey(CleRegistreParametre(), true))
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, CleRegistreParametre()));
  registre.WriteString(kValeurAdministrateurODBC, aCommande);
}

void TfConnectionProp::bitODBCClick() {
  StringList commande;
  // The command is split as comma text, where blanks separate as well; a program path that holds
  // blanks must be in double quotes to stay one argument.
  commande.SetCommaText(ClassAdministrateurODBC());
  ProcessOptions options;
  for (std::size_t i = 0; i < commande.Count(); ++i) options.arguments.push_back(commande[i]);
  if (options.arguments.empty() || options.arguments.front().empty()) return;
  // Keeps the application's events running while the program is open.
  options.pendantAttente = [] { GetUserInteraction()->TraiterEvenements(); };
  // The user may have added or removed sources in the program, so the list is read again
  // afterwards.
  if (RunProcess(options).started) LireSourcesODBC();
}

// ---- Layers ----

void TfConnectionProp::edNomChange(const std::string& aTexte) {
  // The warehouse connection keeps its own name.
  FEtat.edNom = IsConnexionDW() ? FzrConnexion->GetNom() : aTexte;
}

// Must be called while the old layer is still selected, since tvPiloteChange empties the lines it
// saves. The password is taken from its own field, where the user may have typed it.
void TfConnectionProp::tvPiloteChanging() {
  const std::string couche = CoucheChoisie();
  if (IsODBCCouche(couche)) {
    FAncienODBC = FEtat.vleParametre.Strings();
    FAncienODBC.SetValue("Password", FEtat.edMdp);
  } else if (IsFirebirdOuInterbase(couche)) {
    FAncienIB = FEtat.vleParametre.Strings();
    FAncienIB.SetValue("Password", FEtat.edMdp);
  }
  // Leaving any other layer keeps both memories, so that coming back to an ODBC or Firebird
  // layer after a look at another one brings its values back.
}

// Rebuilds the part of the state that depends on the layer: parameters, editors, dialect and
// options. The order of the calls matters, because later ones read what earlier ones set. An index
// past the end counts as no selection.
void TfConnectionProp::tvPiloteChange(int aIndex) {
  if (aIndex >= static_cast<int>(FEtat.tvPilote.size())) aIndex = -1;
  FEtat.tvPiloteIndex = aIndex;
  FEtat.vleParametre.Vider();
  FEtat.edMdpVisible = aIndex >= 0;
  FEtat.edMdp.clear();
  FEtat.SyntaxeSQLEnabled = aIndex >= 0;
  FEtat.vleParametre.Hint.clear();
  FEtat.chbUniDAC.Enabled = FEtat.tvPiloteEnabled;
  FEtat.chbIsUniverse.Enabled = false;
  const std::string couche = CoucheChoisie();
  const std::string l = Minuscules(couche);
  // The opening parenthesis keeps plain "ODBC" out of this case: that layer leaves the UniDAC
  // choice to the user, while "ODBC(ADO)" does not.
  if (l.starts_with("odbc(") || l.starts_with("informix")) {
    FEtat.chbUniDAC.Enabled = false;
    FEtat.chbUniDAC.Coche = false;
  } else if (l == "access" || l == "postgresql") {
    // These two layers work through UniDAC here, so the box is ticked and locked.
    FEtat.chbUniDAC.Enabled = false;
    FEtat.chbUniDAC.Coche = true;
  } else if (l == "oracle (odac)") {
    FEtat.chbUniDAC.Enabled = false;
    FEtat.chbUniDAC.Coche = false;
    FEtat.vleParametre.Hint = Msg(strrs_HintODAC);
  } else if (l == "oledb(ado)") {
    FEtat.chbUniDAC.Enabled = false;
    FEtat.chbUniDAC.Coche = false;
    FEtat.vleParametre.Hint = Msg(strrs_HintOleDB);
  }
  if (l.starts_with("odbc")) {
    // The answer comes from the connection as it stands, not from the layer just chosen.
    // vleParametreSetEditText ticks the box later when the source entered uses such a driver.
    const bool isUniverse = FzrConnexion && FzrConnexion->IsODBCUniverse();
    FEtat.chbIsUniverse.Enabled = isUniverse && FEtat.tvPiloteEnabled;
    FEtat.chbIsUniverse.Coche = isUniverse;
  } else {
    FEtat.chbIsUniverse.Coche = false;
  }
  FCoucheCourante = couche;
  // With no layer selected the emptied fields are the final state.
  if (aIndex < 0) return;

  StringList defauts;
  // While this is set, vleParametreSetEditText does not treat a change of the first line as a new
  // data source chosen by the user.
  FIsEditionDetachee = true;
  TzrConnexionTypes::ClassParametreParDefaut(defauts, couche, FEtat.chbUniDAC.Coche, IsConnexionDW());
  FEtat.vleParametre.SetStrings(defauts);
  FIsEditionDetachee = false;
  ParametrerEditeurs(FEtat.chbUniDAC.Coche);
  FEtat.edMdp = FEtat.vleParametre.Valeur("Password");
  // The driver lookups below search the list this call fills, so it has to come before them.
  LireSourcesODBC();
  SyntaxeParDefaut();
  // Runs after the defaults, so that the dialect of a similar connection replaces them when there
  // is one.
  CopierSyntaxeSoeur();
  const std::string pilote = IsODBCCouche(couche) ? PiloteODBC(FEtat.vleParametre.Valeur("Database")) : "";
  ActiverOptionsCouche(couche, pilote);

  // Brings back what tvPiloteChanging remembered. Empty values are skipped, so a default is not
  // wiped out by nothing, and the separate password field is kept equal to its line.
  auto restaurer = [this](const StringList& aMemoire, std::initializer_list<const char*> aCles) {
    for (const char* cle : aCles) {
      const std::string valeur = aMemoire.Values(cle);
      if (valeur.empty()) continue;
      FEtat.vleParametre.SetValeur(cle, valeur);
      if (MemeTexte(cle, "Password")) FEtat.edMdp = valeur;
    }
  };
  if (IsODBCCouche(couche)) restaurer(FAncienODBC, {"Database", "User_Name", "Password"});
  else if (IsFirebirdOuInterbase(couche)) restaurer(FAncienIB, {"HostName", "User_Name", "Password"});
}

// Does nothing for a user without rights, because it would otherwise re-enable boxes that
// Initialiser switched off.
void TfConnectionProp::ActiverOptionsCouche(const std::string& aCouche, const std::string& aPilote) {
  if (!FEtat.tvPiloteEnabled) return;
  const bool isOracle = TzrConnexionTypes::ClassIsOracle(aCouche, aPilote);
  FEtat.chbOracleToutRecuperer.Enabled = isOracle && !TzrConnexionTypes::ClassIsOracleODAC(aCouche);
  FEtat.chbOracleGererTailleDW.Enabled = isOracle;
  FEtat.chbFirebirdComposantIB.Enabled = ClassIsFirebirdOuInterbaseNatif(aCouche);
}

// Gives the parameter lines their choices, file buttons and read-only marks for the selected
// layer. Call it after SetStrings, which removes them. It also resets the join line of the
// dialect, so a stored dialect has to be shown afterwards.
void TfConnectionProp::ParametrerEditeurs(bool aIsUniDAC) {
  TEditeurValeurs& p = FEtat.vleParametre;
  const std::string couche = CoucheChoisie();
  FEtat.edMdpVisible = p.Index("Password") >= 0;
  const std::string classique = Msg(strrs_SyntaxeClassique);
  const std::string oracle = Msg(strrs_SyntaxeOracle);
  const std::string informix = Msg(strrs_SyntaxeInformix);
  TLigneValeur* jointures = FEtat.vleSyntaxeSQL.Ligne("Jointures");
  if (jointures) {
    // Each layer starts with the classic join syntax alone; the cases below widen the choices, and
    // Oracle also changes the value.
    jointures->Choix = {classique};
    jointures->Valeur = classique;
    jointures->ChoixSeul = true;
  }
  auto choix = [&p](const char* aCle, std::vector<std::string> aChoix) {
    // Sets choices on a line that exists and adds none, so a parameter absent from this layer or
    // mode is passed over.
    if (TLigneValeur* l = p.Ligne(aCle)) l->Choix = std::move(aChoix);
  };
  auto joints = [&](std::vector<std::string> aChoix) {
    if (jointures) jointures->Choix = std::move(aChoix);
  };
  if (couche == "Oracle" || couche == "Oracle (ODAC)") {
    if (couche == "Oracle") choix("Oracle TransIsolation", Decouper(kNiveauxIsolation));
    joints({oracle, classique});
    if (jointures) jointures->Valeur = oracle;
  } else if (couche == "MSSQL") {
    if (!aIsUniDAC) {
      choix("MSSQL TransIsolation", Decouper(kNiveauxIsolation));
      choix("OS Authentication", Decouper(kVraiFaux));
    }
  } else if (couche == "Firebird" || couche == "Interbase") {
    // Proposes this machine, first by name and then by its local addresses.
    std::vector<std::string> hotes = {NomOrdinateur()};
    std::vector<std::string> adresses;
    AdressesIPLocales(adresses);
    hotes.insert(hotes.end(), adresses.begin(), adresses.end());
    choix("HostName", hotes);
    if (TLigneValeur* l = p.Ligne("Database")) l->BoutonFichier = true;
    choix("CommitRetain", Decouper(kVraiFaux));
    choix("WaitOnLocks", Decouper(kVraiFaux));
    choix("Interbase TransIsolation", Decouper(kNiveauxIsolation));
  } else if (couche == "Informix") {
    choix("Informix TransIsolation", Decouper(kNiveauxIsolation));
    choix("TrimChar", Decouper(kVraiFaux));
    joints({classique, informix});
  } else if (couche == "AS400") {
    if (!aIsUniDAC) {
      choix("CommitRetain", Decouper(kVraiFaux));
      choix("AutoCommit", Decouper(kVraiFaux));
      choix("TrimChar", Decouper(kVraiFaux));
      choix("CA400 TransIsolation", Decouper(kNiveauxIsolation));
    }
  } else if (couche == "Access") {
    if (TLigneValeur* l = p.Ligne("Database")) l->BoutonFichier = true;
  } else if (couche == "PostgreSQL") {
    if (TLigneValeur* l = p.Ligne("HostName")) {
      std::vector<std::string> hotes = {NomOrdinateur()};
      // The machine name is put in front of whatever choices the line already has.
      hotes.insert(hotes.end(), l->Choix.begin(), l->Choix.end());
      l->Choix = hotes;
    }
  } else if (couche == "ODBC") {
    choix("Database", FLienODBC);
    if (aIsUniDAC) choix("UseUnicode", Decouper(kVraiFaux));
    joints({classique, oracle, informix});
  } else if (couche == "OleDB(ADO)") {
    choix("Cursor", Decouper("Client,Server"));
  }
  if (couche == "ODBC" || couche == "ODBC(ADO)" || couche == "OleDB(ADO)")
    choix("GetTableFieldList", Decouper("Standard,Select"));
  // These lines cannot be edited: vleParametreSetEditText refuses the change, and Appliquer
  // prefers the values the connection already holds.
  for (const char* cle : {"LibraryName", "GetDriverFunc", "VendorLib"})
    if (TLigneValeur* l = p.Ligne(cle)) l->LectureSeule = true;
}

// ---- Dialect ----

void TfConnectionProp::AfficherSyntaxe(const TSyntaxeSQL& s) {
  TEditeurValeurs& v = FEtat.vleSyntaxeSQL;
  // Must list the fields in the order of the first fourteen keys. LireSyntaxe has the same table
  // for the way back.
  const std::string* membres[] = {&s.DelimTexteG, &s.DelimTexteD, &s.DelimDateG,  &s.DelimDateD, &s.SeparateurDate,
                                  &s.FormatDate,  &s.DelimNumG,   &s.DelimNumD,   &s.DelimBoolG, &s.DelimBoolD,
                                  &s.DelimTableG, &s.DelimTableD, &s.DelimChampG, &s.DelimChampD};
  const auto& cles = ClesSyntaxeSQL();
  for (std::size_t i = 0; i < 14; ++i) v.SetValeur(cles[i], *membres[i]);
  std::string jointure = Msg(strrs_SyntaxeClassique);
  // The left join text is enough to recognise the family: "(+)" is Oracle and "OUTER" is Informix.
  // Other texts are shown as classic syntax.
  if (s.JointureG == "(+)") jointure = Msg(strrs_SyntaxeOracle);
  else if (s.JointureG == "OUTER") jointure = Msg(strrs_SyntaxeInformix);
  v.SetValeur(cles[14], jointure);
  v.SetValeur(cles[15], s.ParametreDropTable);
  v.SetValeur(cles[16], s.ParametreCreateTable);
  v.SetValeur(cles[17], s.ParametreFinRequete);
  const std::string separateur = Msg(strrs_SeparateurBibliothequeTable);
  const int i = v.Index(separateur);
  if (IsConnexionDW() && CoucheChoisie() == "AS400") {
    v.SetValeur(separateur, s.SeparateurBiblioAS400);
  } else if (i >= 0) {
    // The separator line belongs to a warehouse on AS400; after a change to another layer it must
    // go, or it would be offered where it has no meaning.
    v.Lignes.erase(v.Lignes.begin() + i);
  }
}

// Starts from aBase, so a field with no line in the editor keeps its present value. The single
// join choice is turned back into the three join texts, which means that a custom join text is
// replaced by the family it was shown as.
TSyntaxeSQL TfConnectionProp::LireSyntaxe(const TSyntaxeSQL& aBase) const {
  const TEditeurValeurs& v = FEtat.vleSyntaxeSQL;
  TSyntaxeSQL s = aBase;
  std::string* membres[] = {&s.DelimTexteG, &s.DelimTexteD, &s.DelimDateG,  &s.DelimDateD, &s.SeparateurDate,
                            &s.FormatDate,  &s.DelimNumG,   &s.DelimNumD,   &s.DelimBoolG, &s.DelimBoolD,
                            &s.DelimTableG, &s.DelimTableD, &s.DelimChampG, &s.DelimChampD};
  const auto& cles = ClesSyntaxeSQL();
  for (std::size_t i = 0; i < 14; ++i) *membres[i] = v.Valeur(cles[i]);
  const std::string jointure = v.Valeur(cles[14]);
  if (jointure == Msg(strrs_SyntaxeOracle)) {
    s.JointureG = "(+)";
    s.JointureD = "(+)";
    // The "(+)" notation has no form for a full join, so that text is left empty.
    s.JointureTotale.clear();
  } else if (jointure == Msg(strrs_SyntaxeInformix)) {
    s.JointureG = s.JointureD = s.JointureTotale = "OUTER";
  } else {
    s.JointureG = "LEFT OUTER JOIN";
    s.JointureD = "RIGHT OUTER JOIN";
    s.JointureTotale = "FULL OUTER JOIN";
  }
  s.ParametreDropTable = v.Valeur(cles[15]);
  s.ParametreCreateTable = v.Valeur(cles[16]);
  s.ParametreFinRequete = v.Valeur(cles[17]);
  const std::string separateur = Msg(strrs_SeparateurBibliothequeTable);
  // The separator is read only when its line is shown; otherwise the value from aBase stays.
  if (IsConnexionDW() && CoucheChoisie() == "AS400" && v.Index(separateur) >= 0)
    s.SeparateurBiblioAS400 = v.Valeur(separateur);
  return s;
}

void TfConnectionProp::SyntaxeParDefaut() {
  const std::string couche = CoucheChoisie();
  // The driver matters for ODBC alone, where the dialect depends on the database behind the
  // source.
  const std::string pilote = IsODBCCouche(couche) ? PiloteODBC(FEtat.vleParametre.Valeur("Database")) : "";
  TSyntaxeSQL s;
  TzrConnexionTypes::ClassSyntaxeSQLParDefaut(couche, pilote, FEtat.chbUniDAC.Coche, s);
  AfficherSyntaxe(s);
  if (TzrConnexionTypes::ClassIsProgress(couche, pilote)) FEtat.chbAliasChamp.Coche = false;
}

void TfConnectionProp::bitParDefautClick() { SyntaxeParDefaut(); }

// Shows the dialect of the first other source connection of the same kind, so that dialect
// settings made once serve for the next connection. When there is none, the dialect already
// displayed stays.
void TfConnectionProp::CopierSyntaxeSoeur() {
  if (!FzrProjet) return;
  const std::string couche = CoucheChoisie();
  const std::string pilote = IsODBCCouche(couche) ? PiloteODBC(FEtat.vleParametre.Valeur("Database")) : "";
  TzrConnexionList& liste = FzrProjet->zrConnSourceList();
  const TzrConnexion* soeur = nullptr;
  for (std::size_t i = 0; i < liste.Count() && !soeur; ++i) {
    const TzrConnexion* autre = liste.GetItem(i);
    if (autre == FzrConnexion) continue;
    // An existing connection is compared by type. For a new one the layer must be identical or,
    // for ODBC, the driver must be, and an unknown driver matches nothing.
    if (FzrConnexion) {
      if (TzrConnexionTypes::ClassIsMemeType(couche, pilote, autre->CoucheDBExpress(), autre->Pilote())) soeur = autre;
    } else if (Minuscules(couche).find("odbc") == std::string::npos) {
      if (autre->CoucheDBExpress() == couche) soeur = autre;
    } else if (!pilote.empty() && autre->Pilote() == pilote) {
      soeur = autre;
    }
  }
  if (soeur) AfficherSyntaxe(soeur->SyntaxeSQL());
}

// ---- Parameter edits ----

void TfConnectionProp::vleParametreEditButtonClick(int aLigne) {
  TEditeurValeurs& p = FEtat.vleParametre;
  if (aLigne < 0 || aLigne >= static_cast<int>(p.Lignes.size())) return;
  TLigneValeur& ligne = p.Lignes[static_cast<std::size_t>(aLigne)];
  // The file dialog serves the Database line, and then only for the layers whose database can be a
  // file.
  if (!MemeTexte(ligne.Cle, "Database")) return;
  const std::string couche = CoucheChoisie();
  FileDialogRequest demande;
  if (couche == "Firebird" || couche == "Interbase") {
    demande.filtres = {{"Base Interbase ou Firebird (*.gdb;*.zrd;*.ib;*.fdb)", "*.gdb;*.zrd;*.ib;*.fdb"},
                       {"Tous les fichiers (*.*)", "*"}};
  } else if (couche == "Access") {
    demande.filtres = {{"Base Access (*.mdb;*.accdb)", "*.mdb;*.accdb"}, {"Tous les fichiers (*.*)", "*"}};
  } else {
    return;
  }
  // The dialog starts in the folder of the current database, else the home folder.
  std::error_code ec;
  const fs::path actuel(ligne.Valeur);
  // An empty value is excluded first, because it names no folder. A folder that does not exist
  // falls back to the home folder as well.
  if (!ligne.Valeur.empty() && fs::is_directory(actuel.parent_path(), ec)) {
    demande.dossierInitial = actuel.parent_path().string();
  } else if (const char* home = std::getenv("HOME")) {
    demande.dossierInitial = home;
  }
  // No result means that the dialog was cancelled, and the value stays as it was.
  if (auto fichier = GetUserInteraction()->OuvrirFichier(demande)) ligne.Valeur = *fichier;
}

void TfConnectionProp::vleParametreSetEditText(int aLigne, const std::string& aTexte) {
  TEditeurValeurs& p = FEtat.vleParametre;
  if (aLigne < 0 || aLigne >= static_cast<int>(p.Lignes.size())) return;
  TLigneValeur& ligne = p.Lignes[static_cast<std::size_t>(aLigne)];
  if (ligne.LectureSeule) return;
  ligne.Valeur = aTexte;
  // The password is held twice, in its line and in edMdp. This method and edMdpChange both write
  // the two, because tvPiloteChanging saves the one and Strings returns the other.
  if (MemeTexte(ligne.Cle, "Password")) FEtat.edMdp = aTexte;
  // A change of the first line is read as a change of data source when the layer is ODBC, but not
  // while the lines are being filled by code.
  if (FIsEditionDetachee || aLigne != 0) return;
  const std::string couche = CoucheChoisie();
  if (!IsODBCCouche(couche)) return;
  // Another source can mean another database, so the dialect is reset to the defaults, replacing
  // what the user had typed there.
  SyntaxeParDefaut();
  const std::string pilote = PiloteODBC(aTexte);
  ActiverOptionsCouche(couche, pilote);
  // The box is ticked for such a driver but not cleared for another one, so a choice made by hand
  // survives.
  if (TzrConnexionTypes::ClassIsUniverse(couche, pilote)) FEtat.chbIsUniverse.Coche = true;
}

void TfConnectionProp::edMdpChange(const std::string& aTexte) {
  FEtat.edMdp = aTexte;
  if (TLigneValeur* l = FEtat.vleParametre.Ligne("Password")) l->Valeur = aTexte;
}

// Switching the component changes the set of parameters, so the lines are rebuilt from the
// defaults of the new mode. Values that mean the same in both modes are saved first and put back
// after.
void TfConnectionProp::chbUniDACClick(bool aCoche) {
  FEtat.chbUniDAC.Coche = aCoche;
  const std::string couche = CoucheChoisie();
  if (couche.empty()) return;
  const bool isMSSQL = couche == "MSSQL";
  const bool isODBC = couche == "ODBC";
  StringList garde;
  auto garder = [&](const char* aCle, bool aSi) {
    // A value is saved only if its line exists, and the list drops empty values, so a default of
    // the new mode is not replaced by nothing.
    if (aSi && FEtat.vleParametre.Index(aCle) >= 0) garde.SetValue(aCle, FEtat.vleParametre.Valeur(aCle));
  };
  garder("HostName", isMSSQL);
  // Database keeps its meaning in both modes for MSSQL and ODBC. For the other layers the default
  // of the new mode is taken.
  garder("Database", isMSSQL || isODBC);
  garder("User_Name", true);
  garder("Password", true);
  garder("UseUnicode", isODBC);
  StringList defauts;
  FIsEditionDetachee = true;
  TzrConnexionTypes::ClassParametreParDefaut(defauts, couche, aCoche, IsConnexionDW());
  FEtat.vleParametre.SetStrings(defauts);
  for (std::size_t i = 0; i < garde.Count(); ++i) {
    const std::string cle = garde.Names(i);
    const std::string valeur = garde.ValueFromIndex(i);
    // UseUnicode exists in one of the two modes; without this test SetValeur would add the line to
    // the mode that does not know it.
    if (MemeTexte(cle, "UseUnicode") && (FEtat.vleParametre.Index(cle) < 0 || valeur.empty())) continue;
    FEtat.vleParametre.SetValeur(cle, valeur);
  }
  FIsEditionDetachee = false;
  FEtat.edMdp = FEtat.vleParametre.Valeur("Password");
  // The rebuilt lines have lost their editors, so these are set again, and the sources are then
  // read to fill the Database choices.
  ParametrerEditeurs(aCoche);
  LireSourcesODBC();
}

void TfConnectionProp::actAutoCommitExecute() { FEtat.chbAutoCommit.Visible = true; }

// ---- Owner ----

void TfConnectionProp::bitChangerProprietaireClick() {
  if (!FzrProjet) return;
  // No result means cancelled. An empty one means everybody, which the label shows as a translated
  // word; ConvertirTous changes between the two forms.
  const auto choisi = FzrProjet->ChoisirProprietaire(ConvertirTous(FEtat.lblproprietaire, true));
  if (!choisi) return;
  FEtat.lblproprietaire = choisi->empty() ? Msg(strrs_Tous) : *choisi;
  const IUtilisateur* utilisateur = FzrProjet->Services().zrUtilisateur();
  // A connection not created yet counts as not visible.
  const bool isVisible = FzrConnexion && FzrConnexion->IsVisible;
  // A hidden connection needs an owner for its visibility to be opened to a user who is not an
  // administrator. With everybody as owner, the box is left to administrators.
  FEtat.chbIsVisible.Enabled = (utilisateur && utilisateur->IsAdmin()) || (!choisi->empty() && !isVisible);
}

// ---- Validation and applying ----

bool TfConnectionProp::Valider() {
  // The trimmed name serves for the empty test alone; the name checked below and stored later is
  // the one typed.
  const std::string nom = Trim(FEtat.edNom);
  if (nom.empty()) {
    Informer(Msg(strrs_DevezSpecifNom));
    FEtat.Focus = "edNom";
    return false;
  }
  const auto& cles = ClesSyntaxeSQL();
  for (const std::string& cle : cles) {
    if (IsSQLInterdit(FEtat.vleSyntaxeSQL.Valeur(cle))) {
      // Brings the dialect page forward, so that the refused value is in view.
      FEtat.pcConnection = 1;
      FEtat.Focus = "vleSyntaxeSQL";
      return false;
    }
  }
  // An unchanged name is not checked again: its folder already exists and would be refused as
  // taken.
  if (!FzrConnexion || FEtat.edNom != FzrConnexion->GetNom()) {
    // The name becomes a folder of the model folder: it must be a file name that stays inside it.
    const fs::path modeles = fs::path(FzrProjet->Services().CheminKernfold()) / "Modele";
    const fs::path dossier = (modeles / FEtat.edNom).lexically_normal();
    const auto relatif = dossier.lexically_relative(modeles.lexically_normal());
    // With the name "../x" the relative path starts with "..", which puts the folder outside
    // Modele, so the name is refused. A result of "." would be the Modele folder itself and is
    // refused too.
    const bool isDedans = !relatif.empty() && *relatif.begin() != ".." && relatif != ".";
    if (!IsNomFichierValide(FEtat.edNom) || !isDedans ||
        !FzrProjet->IsNouveauNomConnexionAutorise(FEtat.edNom, dossier.string())) {
      if (FEtat.edNomEnabled) FEtat.Focus = "edNom";
      return false;
    }
  }
  if (IsConnexionDW() && CoucheChoisie() == "AS400") {
    const std::string bibliotheque =
        TzrConnexionTypes::ClassGetBibliothequeAS400(FEtat.chbUniDAC.Coche, FEtat.vleParametre.Strings());
    // The warehouse writes to one library, so a list such as "LIB1,LIB2", a name with an asterisk
    // or an empty one is refused.
    if (bibliotheque.find_first_of("*,") != std::string::npos || Trim(bibliotheque).empty()) {
      Informer(Msg(strrs_AS400BibliothequeUnique));
      FEtat.Focus = "vleParametre";
      return false;
    }
  }
  return true;
}

// Copies the dialog state into aConn. With aIsSauver it also renames, changes the owner and saves;
// without it, as for a test, name, owner and visibility stay untouched. The steps depend on their
// order: layer and driver before the parameters, these before the rebuilding of the connection,
// and the save last. False means that a rename or a save was refused.
bool TfConnectionProp::Appliquer(TzrConnexion& aConn, bool aIsSauver, bool aIsForcerDestination, bool aIsNouvelle) {
  // True for the connection made by the test button, which must not touch the models' owners or
  // the order of the project's list.
  const bool isTemporaire = !aIsSauver && &aConn != FzrConnexion;
  const std::string proprietaire = ConvertirTous(FEtat.lblproprietaire, true);
  // The owner of a hidden connection passes to its models. This has to happen before the new owner
  // is set on the connection below, or the two names would already be equal and the change would
  // go unseen.
  if (!aIsNouvelle && !isTemporaire && !FEtat.chbIsVisible.Coche && proprietaire != aConn.ProprietaireModifie()) {
    TzrModeleBaseList& modeles = aConn.zrModeleList();
    for (std::size_t i = 0; i < modeles.Count(); ++i)
      if (auto* p = dynamic_cast<TzrPermission*>(&modeles.GetModele(i)->Composant()))
        p->SetProprietaireModifie(proprietaire);
  }
  if (aIsSauver) {
    if (aConn.GetNom() != FEtat.edNom) {
      aConn.SetNom(FEtat.edNom);
      if (aConn.GetNom() != FEtat.edNom) return false;  // refused, with its message
    }
    aConn.SetProprietaireModifie(proprietaire);
    aConn.IsVisible = FEtat.chbIsVisible.Coche;
  }
  // The list is sorted by the project's own rule after the rename, since the new name can change
  // the connection's place.
  if (!isTemporaire && FzrProjet) FzrProjet->zrConnSourceList().Trier();

  // Windows line ends are reduced to one character first, so that a line break becomes one stored
  // mark whichever way it was typed. Initialiser does the reverse.
  std::string description = RemplacerTout(FEtat.meDescription, "\r\n", "\n");
  aConn.Description = RemplacerTout(description, "\n", kSautStocke);
  aConn.IsGererErreurSource = FEtat.chbGererErreurSource.Coche;
  aConn.IsOpenDansThread = FEtat.chbOuvrirRequeteDansThread.Coche;
  aConn.IsAliasChamp = FEtat.chbAliasChamp.Coche;
  aConn.IsOracleToutRecuperer = FEtat.chbOracleToutRecuperer.Coche;
  aConn.IsOracleGererTailleDW = FEtat.chbOracleGererTailleDW.Coche;
  aConn.IsUniverse = FEtat.chbIsUniverse.Coche;
  aConn.IsAutoCommit = FEtat.chbAutoCommit.Coche;
  aConn.IsIB = FEtat.chbFirebirdComposantIB.Coche;
  aConn.IsListeTableRefreshAuto = FEtat.chbListeTableRefreshAuto.Coche;
  aConn.IsUniDAC = FEtat.chbUniDAC.Coche;
  const std::string couche = CoucheChoisie();
  const std::string pilote = IsODBCCouche(couche) ? PiloteODBC(FEtat.vleParametre.Valeur("Database")) : "";
  StringList parametres = FEtat.vleParametre.Strings();
  for (const char* cle : {"GetDriverFunc", "LibraryName", "VendorLib"}) {
    const int i = aConn.Parametre().IndexOfName(cle);
    // Library parameters already on the connection win over the lines shown. A new connection has
    // none yet, so the displayed defaults are used.
    if (i >= 0) parametres.SetValue(cle, aConn.Parametre().ValueFromIndex(static_cast<std::size_t>(i)));
  }
  aConn.SetCoucheDBExpress(couche);
  aConn.SetPilote(pilote);
  // Asked after the layer and the driver are set, because the answer depends on them. Charger
  // applies the same rule.
  if (aConn.IsSage()) aConn.IsUniDAC = true;
  aConn.SetParametreCommaText(parametres.CommaText());
  aConn.ReInitialiserConnection(aIsForcerDestination, true);

  const TSyntaxeSQL& actuelle = aConn.SyntaxeSQL();
  // Read against the current dialect, so the comparison below shows a difference just for what the
  // editor can change.
  TSyntaxeSQL lue = LireSyntaxe(actuelle);
  const std::string separateur = Msg(strrs_SeparateurBibliothequeTable);
  const bool isSeparateurLu =
      IsConnexionDW() && couche == "AS400" && FEtat.vleSyntaxeSQL.Index(separateur) >= 0;
  if (lue != actuelle) {
    if (!isSeparateurLu) lue.SeparateurBiblioAS400.clear();
    aConn.SetSyntaxeSQL(lue);
    if (aIsSauver && IsProduitData() && FzrProjet) {
      TzrConnexionList& liste = FzrProjet->zrConnSourceList();
      // Compares the seventeen fields that describe delimiters, dates and joins. The drop, create
      // and end-of-select parameters and the library separator are left out, so a difference in
      // those raises no question.
      auto differe17 = [](const TSyntaxeSQL& a, const TSyntaxeSQL& b) {
        return a.DelimTexteG != b.DelimTexteG || a.DelimTexteD != b.DelimTexteD || a.DelimDateG != b.DelimDateG ||
               a.DelimDateD != b.DelimDateD || a.SeparateurDate != b.SeparateurDate || a.FormatDate != b.FormatDate ||
               a.DelimNumG != b.DelimNumG || a.DelimNumD != b.DelimNumD || a.DelimBoolG != b.DelimBoolG ||
               a.DelimBoolD != b.DelimBoolD || a.DelimTableG != b.DelimTableG || a.DelimTableD != b.DelimTableD ||
               a.DelimChampG != b.DelimChampG || a.DelimChampD != b.DelimChampD || a.JointureG != b.JointureG ||
               a.JointureD != b.JointureD || a.JointureTotale != b.JointureTotale;
      };
      for (std::size_t i = 0; i < liste.Count(); ++i) {
        const TzrConnexion* autre = liste.GetItem(i);
        if (autre == &aConn || !aConn.IsMemeType(*autre) || !differe17(aConn.SyntaxeSQL(), autre->SyntaxeSQL()))
          continue;
        if (MontrerMessage(Msg(strrs_VVAppliquerSyntaxeSQL), mtConfirmation, Boutons({mbYes, mbNo})) == mrYes)
          liste.RepercuterModifSyntaxeSQL(&aConn);
        // One question covers the whole list: the first similar connection that differs raises it,
        // and RepercuterModifSyntaxeSQL receives the changed connection.
        break;
      }
    }
  }
  if (!IsConnexionDW()) aConn.CasseType = static_cast<TCasseType>(FEtat.cbCasseDesRequetes);
  aConn.VariableList = FEtat.vleVariable.Strings();

  // The document is written last, when the fields above have their final values. On other products
  // the changes stay in memory.
  if (aIsSauver && IsProduitData()) {
    if (!aConn.Sauver()) return false;
    IProjetServices& services = FzrProjet->Services();
    // A new connection's folder is added to version control after the save has put the document in
    // it.
    if (aIsNouvelle && services.GetIsSVN()) services.SVNAdd(aConn.CheminRepertoire());
  }
  return true;
}

TModalResult TfConnectionProp::bitOKClick() {
  // mrNone keeps the dialog open, with the focus where Valider put it.
  if (!FzrProjet || !Valider()) return mrNone;
  const bool isForcer = IsProduitData() && IsConnexionDW();
  const bool isNouvelle = FzrConnexion == nullptr;
  TzrConnexion* conn = FzrConnexion;
  std::error_code ec;
  fs::path dossier;
  bool isDossierCree = false;
  if (isNouvelle) {
    TzrConnexionList& liste = FzrProjet->zrConnSourceList();
    conn = new TzrConnexion(FzrProjet->OwnerConnexion(), &liste, FEtat.edNom, "", "");
    // The new connection joins the list before Appliquer, which sorts that list and looks through
    // it for similar connections.
    liste.Add(conn);
    dossier = fs::path(FzrProjet->Services().CheminKernfold()) / "Modele" / FEtat.edNom;
    // True only when this call created the folder. The clean-up below uses it, so that a folder
    // that was already there is not deleted with its contents.
    isDossierCree = fs::create_directories(dossier, ec);
  }
  bool isApplique = false;
  try {
    isApplique = Appliquer(*conn, true, isForcer, isNouvelle);
  } catch (const std::exception& e) {
    // The error is shown and isApplique stays false, so an exception takes the same way out as a
    // refusal.
    AfficherException(e);
  }
  if (!isApplique) {
    if (isNouvelle) {
      // Nothing of an unsaved new connection is left behind.
      conn->Liberer();
      if (isDossierCree) fs::remove_all(dossier, ec);
    }
    return mrNone;
  }
  // From now on the dialog stands for an existing connection, and callers can find the new one
  // here.
  FzrConnexion = conn;
  FormDestroy();
  return mrOk;
}

TModalResult TfConnectionProp::bitAnnulerClick() {
  FormDestroy();
  return mrCancel;
}

// ---- Test ----

void TfConnectionProp::AfficherErreurTest(const std::exception& e) const {
  const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
  const std::string message = detail ? detail->Message() : e.what();
  const std::string texte = detail ? detail->Detail() : std::string();
  const bool isPostgreSQL = CoucheChoisie() == "PostgreSQL";
  // Message and detail are searched together in lower case, which is why the SQLSTATE 28P01 is
  // looked for as "28p01". Both 28000 and 28P01 are PostgreSQL's codes for a refused login.
  const std::string tout = Minuscules(message + "\n" + texte);
  if (isPostgreSQL && (tout.find("authentication failed") != std::string::npos ||
                       tout.find("28000") != std::string::npos || tout.find("28p01") != std::string::npos ||
                       tout.find("no pg_hba.conf entry") != std::string::npos)) {
    MontrerMessage(Msg(strrs_ProblemeAuthentification), mtError, Boutons({mbOK}));
  } else if (isPostgreSQL && tout.find("search_path") != std::string::npos) {
    MontrerMessage(Msg(strrs_SchemaInvalide), mtError, Boutons({mbOK}));
  } else if (!texte.empty()) {
    // With an empty message the detail takes its place, so that the box is not blank.
    MontrerMessageDetail(message.empty() ? texte : message, mtError, Boutons({mbOK}), texte);
  } else {
    MontrerMessage(message, mtError, Boutons({mbOK}));
  }
}

void TfConnectionProp::bitTesterConnectionClick() {
  if (!FzrProjet) return;
  const std::string couche = CoucheChoisie();
  if (couche.empty()) {
    Informer(Msg(strrs_DevezSpecifPilote));
    FEtat.Focus = "tvPilote";
    return;
  }
  // The temporary connection is freed whatever happens.
  struct Liberateur {
    // The destructor runs on the early return and on exceptions alike, so the test leaves no
    // connection object behind.
    TzrConnexion* c;
    ~Liberateur() {
      if (c) c->Liberer();
    }
  } temp{new TzrConnexion(FzrProjet->OwnerConnexion(), nullptr, FEtat.edNom, "", "")};
  const CurseurOccupe sablier;
  try {
    // Applied without saving and with no list given to the connection: the test uses the values on
    // screen, while the edited connection and its document stay as they are.
    Appliquer(*temp.c, false, IsProduitData() && IsConnexionDW(), false);
    TzrConnection* source = temp.c->zrConnectionSource();
    if (!source) throw ExceptionDetail(Msg(strrs_DevezSpecifPilote));
    // Opening is the actual test, since it throws on failure. It is closed at once, because
    // nothing is read.
    source->Open();
    source->Close();
    // This layer uses a second connection for the destination, which can fail on its own and is
    // therefore opened too.
    if (couche == "Oracle (ODAC)")
      if (TzrConnection* destination = temp.c->zrConnectionDestination()) {
        destination->Open();
        destination->Close();
      }
  } catch (const std::exception& e) {
    AfficherErreurTest(e);
    return;
  }
  Informer(Msg(strrs_ConnSucces));
  if (TzrConnexionTypes::ClassIsFirebirdNatif(couche)) VerifierFirebirdClassique();
  // In SQL dialect 3 double quotes enclose identifiers, so a text or date delimited by them would
  // be read as a column name. The first four keys are the text and date delimiters; if one is a
  // double quote, the user is offered single quotes for all four.
  if (ClassIsFirebirdOuInterbaseNatif(couche) && FEtat.vleParametre.Valeur("SQLDialect") == "3") {
    const auto& cles = ClesSyntaxeSQL();
    bool isGuillemet = false;
    for (std::size_t i = 0; i < 4; ++i) isGuillemet = isGuillemet || FEtat.vleSyntaxeSQL.Valeur(cles[i]) == "\"";
    if (isGuillemet &&
        MontrerMessage(Msg(strrs_SQLDialect3Delim), mtConfirmation, Boutons({mbYes, mbNo})) == mrYes)
      for (std::size_t i = 0; i < 4; ++i) FEtat.vleSyntaxeSQL.SetValeur(cles[i], "'");
  }
}

void TfConnectionProp::VerifierFirebirdClassique() {
  try {
    const std::string hote = FEtat.vleParametre.Valeur("HostName");
    // The process list describes this machine, so the check makes sense only when the server runs
    // here: an empty host or this machine's own name.
    if (!hote.empty() && !MemeTexte(hote, NomOrdinateur())) return;
    // The advice concerns machines with several processors. A result of 0 means that the count is
    // unknown, and no advice is given then either.
    if (std::thread::hardware_concurrency() <= 1) return;
    if (ChercherProcessus("fbserver", false))
      MontrerMessage(Msg(strrs_ReinstallationFireBirdServerClassique), mtWarning, Boutons({mbOK}));
  } catch (const std::exception&) {
    // Only advice: a failing look at the machine is no error.
  }
}

}  // namespace vantelo
