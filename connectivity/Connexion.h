#pragma once
// A project's connection to one data source (TzrConnexion) and the list of a project's
// connections (TzrConnexionList).
//
// A connection records what the source is (access layer, driver name, Name=Value parameters with
// the password in clear in memory and in two enciphered forms for storage), how SQL is written for
// it (its dialect), its variables, option flags, models, model folders, field dictionary and cached
// table names. It is not the driver object (TzrConnection) through which the database is reached.

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "connectivity/ConnexionDocument.h"
#include "connectivity/ModeleDDL.h"
#include "connectivity/ModeleServices.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/ProjetServices.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/TypeBase.h"
#include "core/Constants.h"
#include "core/Permission.h"
#include "core/StringList.h"

namespace vantelo {

class ComboBoxModel;
class TreeNode;
class TreeView;
class IChampDDL;
class IModeleDDL;
class TDataSet;
class TzrConnection;
class TzrConnexionList;

// Construction values of the option flags; the document reader uses them for missing elements.
inline constexpr bool kDefautIsGererErreurSource = true;
inline constexpr bool kDefautIsOpenDansThread = true;
inline constexpr bool kDefautIsAliasChamp = true;
inline constexpr bool kDefautIsOracleToutRecuperer = true;
inline constexpr bool kDefautIsOracleGererTailleDW = true;
inline constexpr bool kDefautIsIB = false;
inline constexpr bool kDefautIsUniverse = false;
inline constexpr bool kDefautIsAutoCommit = false;
inline constexpr bool kDefautIsSalesdock = false;
inline constexpr bool kDefautIsListeTableRefreshAuto = true;
inline constexpr bool kDefautIsUniDAC = false;
inline constexpr TCasseType kDefautCasseType = castTelQuel;

class TzrConnexion : public TzrVisibilite, public TzrConnexionTypes {
 public:
  explicit TzrConnexion(TzrComponent* aOwner);
  // Named, in aList (the caller adds it), with its layer and driver name. Builds no driver
  // objects: the caller fills the parameters and calls ReInitialiserConnection.
  TzrConnexion(TzrComponent* aOwner, TzrConnexionList* aList, const std::string& aNom,
               const std::string& aCoucheDBExpress, const std::string& aPilote);
  ~TzrConnexion() override;

  // ---- Lifecycle ----

  // Renames the connection with its folder and files. Refused (with a message, the name
  // unchanged) for an invalid file name, a name another connection has, or files that cannot be
  // moved; nothing is left half-renamed.
  void SetNom(const std::string& aNom) override;
  // Deletes the connection's folder (under version control and to the trash as the project asks),
  // its models and dictionary, then frees it.
  void Supprimer() override;

  // ---- Description ----

  std::string Description;
  const std::string& CoucheDBExpress() const { return FCoucheDBExpress; }
  void SetCoucheDBExpress(const std::string& aValeur);
  const std::string& Pilote() const { return FPilote; }
  void SetPilote(const std::string& aValeur);

  // NomSQLValide(Nom, 10).
  std::string NomSQL() const;
  // 2 for the file connection, 1 for the project's warehouse connection, 0 otherwise.
  int ImageIndex() const;
  // The project folder + "Modele/" + Nom + "/".
  std::string CheminRepertoire() const;
  // CheminRepertoire + Nom + ".dic".
  std::string CheminDictionnaire() const;
  // CheminRepertoire + Nom + ".inf": the connection document.
  std::string GetFichierConnexion() const;

  // ---- Parameters and passwords ----

  // The parameters, one Name=Value line each; "Password" holds the clear password.
  const StringList& Parametre() const { return FParametre; }
  // The parameters as comma text; native Firebird and InterBase show a "host:path" Database as
  // separate HostName and Database entries.
  std::string GetParametreCommaText() const;
  // Replaces the parameters (joining HostName and Database again for native Firebird and
  // InterBase), re-enciphers a changed password and rebuilds the driver objects. No effect when
  // the text equals the current one.
  void SetParametreCommaText(std::string_view aTexte);

  std::string Database() const { return FParametre.Values("Database"); }
  std::string ServerCharSet() const { return FParametre.Values("ServerCharSet"); }
  std::string User_name() const { return FParametre.Values("User_name"); }
  void SetUser_name(std::string_view aValeur) { FParametre.SetValue("User_name", aValeur); }
  std::string Password() const { return FParametre.Values("Password"); }
  // Sets the clear password and both stored forms; the driver objects are not rebuilt.
  void SetPassword(const std::string& aTexte);
  // 1 for "RepeatableRead", 2 for "DirtyRead" in "CA400 TransIsolation", 0 otherwise.
  int TransIsolation() const;

  // The defaults of the access layer, the default password enciphered into both stored forms.
  void InitialiserParametreParDefaut();
  // The clear password from the scrambler form (aIsUnicode false) or the DES form.
  std::string GetMotDePasseEnClair(bool aIsUnicode) const;
  const std::string& MotDePasseCrypteAnsi() const { return FMotDePasseCrypteAnsi; }
  const std::string& MotDePasseCrypteUnicode() const { return FMotDePasseCrypteUnicode; }

  // ---- Driver objects ----

  // (Re)creates the driver objects: the source one always, the destination one for the project's
  // warehouse connection (or when forced) in the data products, each bound to the parameters.
  void ReInitialiserConnection(bool aIsForcerCreerConnectionDestination, bool aIsLibererAncienObjet);
  TzrConnection* zrConnectionSource() const { return FzrConnectionSource.get(); }
  TzrConnection* zrConnectionDestination() const { return FzrConnectionDestination.get(); }
  std::optional<TConnectionType> FamilleConnectionSource() const { return FFamilleSource; }
  std::optional<TConnectionType> FamilleConnectionDestination() const { return FFamilleDestination; }
  // Closes the source driver object, then the destination one.
  void FermerConnexion();
  // The before-open hook of table components, on both driver objects.
  void SQLTableBeforeOpen(TDataSet& aDataSet);
  // How many times the driver objects were (re)built.
  std::uint64_t NombreReinitialisations() const { return FNombreReinitialisations; }

  // ---- Owned lists ----

  // Made by the model subsystem's list factory (CreerModeleList).
  TzrModeleBaseList& zrModeleList() { return *FzrModeleList; }
  const TzrModeleBaseList& zrModeleList() const { return *FzrModeleList; }
  TzrDossierList& zrDossierList() { return *FzrDossierList; }
  // The warehouse folder of a warehouse model: the folder named exactly as the model's
  // NomDossierDW, or nullptr.
  TzrDossierBase* GetDossierDW(const TzrModeleBase& aModele) const;
  TzrChampDicoListBase& ChampDicoList() { return *FChampDicoList; }
  // Cached table names, sorted without regard to case, without duplicates.
  const StringList& NomTableList() const { return FNomTableList; }
  void AjouterNomTable(const std::string& aNom);
  void ViderNomTableList() { FNomTableList.Clear(); }
  // Connection variables, Name=Value.
  StringList VariableList;

  // ---- Dialect ----

  TSyntaxeSQL& SyntaxeSQL() { return FSyntaxeSQL; }
  const TSyntaxeSQL& SyntaxeSQL() const { return FSyntaxeSQL; }
  void SetSyntaxeSQL(const TSyntaxeSQL& aSyntaxe) { FSyntaxeSQL = aSyntaxe; }
  // The defaults of this connection's layer, driver name and, for native Firebird and InterBase,
  // the SQL dialect of its "SQLDialect" parameter.
  TSyntaxeSQL SyntaxeSQLParDefaut() const;

  // ---- Option flags ----

  bool IsGererErreurSource = kDefautIsGererErreurSource;
  bool IsOpenDansThread = kDefautIsOpenDansThread;
  bool IsAliasChamp = kDefautIsAliasChamp;
  bool IsOracleToutRecuperer = kDefautIsOracleToutRecuperer;
  bool IsOracleGererTailleDW = kDefautIsOracleGererTailleDW;
  bool IsIB = kDefautIsIB;
  bool IsUniverse = kDefautIsUniverse;
  bool IsAutoCommit = kDefautIsAutoCommit;
  bool IsSalesdock = kDefautIsSalesdock;
  bool IsListeTableRefreshAuto = kDefautIsListeTableRefreshAuto;
  bool IsUniDAC = kDefautIsUniDAC;
  TCasseType CasseType = kDefautCasseType;

  // ---- Kind predicates on this connection's layer and driver name ----

  bool IsODBC() const { return ClassIsODBC(FCoucheDBExpress); }
  bool IsFirebirdNatif() const { return ClassIsFirebirdNatif(FCoucheDBExpress); }
  bool IsInterbaseNatif() const { return ClassIsInterbaseNatif(FCoucheDBExpress); }
  bool IsFirebirdODBC() const { return ClassIsFirebirdODBC(FCoucheDBExpress, FPilote); }
  bool IsInterbaseODBC() const { return ClassIsInterbaseODBC(FCoucheDBExpress, FPilote); }
  bool IsSQLServer() const { return ClassIsSQLServer(FCoucheDBExpress, FPilote); }
  bool IsInformix() const { return ClassIsInformix(FCoucheDBExpress, FPilote); }
  bool IsLuxena() const { return ClassIsLuxena(FCoucheDBExpress, FPilote); }
  bool IsOracle() const { return ClassIsOracle(FCoucheDBExpress, FPilote); }
  bool IsOracleODAC() const { return ClassIsOracleODAC(FCoucheDBExpress); }
  bool IsAS400() const { return ClassIsAS400(FCoucheDBExpress, FPilote); }
  bool IsMySQL() const { return ClassIsMySQL(FCoucheDBExpress, FPilote); }
  bool IsOleDB() const { return ClassIsOleDB(FCoucheDBExpress); }
  bool IsPostgreSQL() const { return ClassIsPostgreSQL(FCoucheDBExpress, FPilote); }
  bool IsSybase() const { return ClassIsSybase(FCoucheDBExpress, FPilote); }
  bool IsDBase() const { return ClassIsDBase(FCoucheDBExpress, FPilote); }
  bool IsAccess() const { return ClassIsAccess(FCoucheDBExpress, FPilote); }
  bool IsSage() const { return ClassIsSage(FCoucheDBExpress, FPilote); }
  bool IsSage500Modulaire() const { return ClassIsSage500Modulaire(FCoucheDBExpress, FPilote); }
  bool IsProgress() const { return ClassIsProgress(FCoucheDBExpress, FPilote); }
  bool IsODBCUniverse() const { return ClassIsUniverse(FCoucheDBExpress, FPilote); }
  bool IsHyperFileODBC() const { return ClassIsHyperFileODBC(FCoucheDBExpress, FPilote); }
  bool IsOmnisODBC() const { return ClassIsOmnisODBC(FCoucheDBExpress, FPilote); }
  bool Is4D() const { return ClassIs4D(FPilote); }
  bool IsSalesdockParDefaut() const { return ClassIsSalesdockParDefaut(FPilote); }

  bool IsOleDBCurseurClient() const { return ClassIsOleDBCurseurClient(FCoucheDBExpress, FParametre); }
  bool IsOleDBCurseurServer() const { return ClassIsOleDBCurseurServer(FCoucheDBExpress, FParametre); }
  bool IsHyperFileOleDB() const { return ClassIsHyperFileOleDB(FCoucheDBExpress, FParametre); }
  bool IsADO() const { return ClassIsADO(FCoucheDBExpress); }
  bool IsDatawarehouse() const { return ClassIsDatawarehouse(GetNom()); }
  bool IsConnexionFichier() const { return ClassIsConnexionFichier(FCoucheDBExpress); }
  // The Salesdock flag is set and the partner application is installed beside the program.
  bool IsDockapp() const;

  // ---- Capabilities ----

  bool IsBooleenBooleen() const { return ClassIsBooleenBooleen(FCoucheDBExpress, FPilote); }
  bool IsDoitFermerConnexion() const { return ClassIsDoitFermerConnexion(FCoucheDBExpress, FPilote, IsUniDAC); }
  bool IsGroupByUtiliseIndex() const { return ClassIsGroupByUtiliseIndex(FCoucheDBExpress, FPilote); }
  bool IsOrderByUtiliseIndex() const { return ClassIsOrderByUtiliseIndex(FCoucheDBExpress, FPilote); }
  bool IsJointureUtilisePlus() const { return ClassIsJointureUtilisePlus(FCoucheDBExpress, FPilote, FSyntaxeSQL); }
  bool IsJointureUtiliseInformixOuter() const {
    return ClassIsJointureUtiliseInformixOuter(FCoucheDBExpress, FPilote, FSyntaxeSQL);
  }
  bool IsJointureTotaleAutorisee() const {
    return ClassIsJointureTotaleAutorisee(FCoucheDBExpress, FPilote, FSyntaxeSQL);
  }
  bool IsUtiliseInsertIntoSelectUnion() const { return ClassIsUtiliseInsertIntoSelectUnion(FCoucheDBExpress, FPilote); }
  bool IsSupporteInsertionMultiLigne() const { return ClassIsSupporteInsertionMultiLigne(FCoucheDBExpress, FPilote); }
  bool IsUtiliseMetaDataTable() const { return ClassIsUtiliseMetaDataTable(FCoucheDBExpress, FPilote); }
  bool IsUtiliseShowTable() const { return ClassIsUtiliseShowTable(FCoucheDBExpress, FPilote); }
  bool IsSupprimerIndexAvantTable() const { return ClassIsSupprimerIndexAvantTable(FCoucheDBExpress, FPilote); }
  bool IsFirstPermis() const { return ClassIsFirstPermis(FCoucheDBExpress, FPilote, FParametre); }

  // The driver family that reads (source) and that writes warehouse tables (destination).
  TConnectionType TypeConnectionSource() const { return ClassTypeConnectionSource(FCoucheDBExpress, IsUniDAC, IsIB); }
  TConnectionType TypeConnectionDestination() const {
    return ClassTypeConnectionDestination(FCoucheDBExpress, IsUniDAC);
  }

  // Whether aConn is of the same database kind as this connection.
  bool IsMemeType(const TzrConnexion& aConn) const {
    return ClassIsMemeType(FCoucheDBExpress, FPilote, aConn.FCoucheDBExpress, aConn.FPilote);
  }
  // The AS/400 library list of the parameters.
  std::string GetBibliothequeAS400() const { return ClassGetBibliothequeAS400(IsUniDAC, FParametre); }

  // ---- Dialect operations ----

  // The table name between the dialect's table delimiters (library and table each quoted on
  // AS/400); a name already quoted is not quoted again. Without table delimiters in the dialect, a
  // part that cannot stand bare takes the engine's name delimiters (AjouterDelimTable of the
  // dialect record), or the name is refused where the engine has none.
  std::string AjouterDelimTable(const std::string& aNomTable) const;
  // The column name as the dialect writes it (AjouterDelimChamp of the dialect record). Throws
  // ExceptionDetail when the name cannot be written bare and the engine has no name delimiter.
  std::string AjouterDelimChamp(const std::string& aNomChamp) const;
  // An identifier in the connection's case rule.
  std::string GetNomElement(const std::string& aTexte) const;
  // The clause a multi-row INSERT ... SELECT of constants needs after each SELECT.
  std::string GetInsertIntoFrom() const;

  // ---- Models ----

  bool IsExisteModified() const;
  bool HasModeleProprietaireModified() const;
  // Saves every modified model the project's current user may use.
  void SauverModeleList();

  // A top-level node captioned with the name, the connection as its data, ImageIndex as both
  // images; with aVisible it is made visible and selected.
  TreeNode* CreerNoeud(TreeView& atv, bool aVisible);

  // ---- Document ----

  // Writes the connection document. On failure the user is told and false is returned; the
  // pending owner change is committed only when the document was written.
  bool Sauver();
  // Loads the connection from a file or a received stream. False, with only the name set, when
  // the file does not exist. Throws ExceptionDetail naming the document when it cannot be read;
  // the connection is then left as it was, apart from its name.
  bool Charger(TChargementInfo aChargementInfo, bool aIsServeurCrypte);

  // The project that owns this connection, or nullptr.
  IProjetServices* Projet() const { return TrouverProjet(this); }

  // ---- Structure retrieval and table maintenance (connectivity/Structure.cpp) ----

  // Replaces aChampList by the table's columns: catalogue query (MySQL, PostgreSQL), else the
  // driver's listing, else an empty-result SELECT; only the last one's failure is raised.
  void RemplirChampList(const std::string& aNomTable, std::vector<TChampStructure>& aChampList);
  // The column names as comma text.
  std::string DonnerChampList(const std::string& aNomTable);
  const StringList& RafraichirNomTableList();
  // For the project's warehouse connection only: whether the table exists (case ignored).
  bool IsTableBDExist(const std::string& aNomTable);
  // The warehouse column type of a calculated field on this connection's engine.
  std::string GetTypeChampBI(const IChampDDL& aChampBI, TChampType aChampType, bool aIsInterpreterTaille) const;
  // Drops a table (its indexes first where the engine needs it). aConfirmer asks whether to go on
  // when aIsDemanderConfirmation (the project's preference); false when it answers no.
  bool SupprimerTableBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsDemanderConfirmation,
                        bool aIsUtiliserSource, const std::function<bool()>& aConfirmer = {});
  bool SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele, bool aIsToutSupprimer);
  // Deletes the rows a loading model replaces: aConditionSQL is the WHERE text of its
  // delete-before-insert filter, built for this connection.
  bool SupprimerEnregistrementBD(const std::string& aNomTableSQLAvecDelim, const std::string& aAliasSQL,
                                 const std::string& aConditionSQL);
  // The partner sales application has no description file on this platform: tells the user so.
  void MAJDescriptionSalesdock();
  // The partner sales application's table names: unchanged on this platform.
  std::string RetrouverNomTableSalesdock(const std::string& aAlias) const { return aAlias; }
  std::string RetrouverNomAliasSalesdock(const std::string& aNom) const { return aNom; }

  // ---- Built-in databases (connectivity/Entrepot.cpp) ----

  // Sets up the project's warehouse connection on the built-in warehouse database file, created
  // on first use in the data folder.
  void InitialiserDW();
  // Sets up a demonstration connection on the built-in demonstration database of that name.
  void InitialiserDemonstration(const std::string& aNomDemonstration);

 private:
  struct EtatDocument;
  friend struct EtatDocument;
  // Sets the clear password in the parameters and recomputes both stored forms.
  void CrypterMotDePasse(const std::string& aMotDePasse);
  // The parameter text to store for a parameter list (tokens the load expanded put back).
  StringList ParametresAStocker(const StringList& aParametre) const;
  bool IsConnexionDWDuProjet() const;
  // A dialect still as its defaults left it follows the layer, driver name and parameters: called
  // after they changed, with the defaults they gave before.
  void SuivreSyntaxeSQLParDefaut(const TSyntaxeSQL& aAncienDefaut);
  // The steps InitialiserDW and InitialiserDemonstration share.
  void InitialiserBaseIntegree(const std::string& aNom, const std::string& aChemin, bool aIsGarderFinRequete);

  std::string FCoucheDBExpress;
  std::string FPilote;
  StringList FParametre;
  std::string FMotDePasseCrypteAnsi;
  std::string FMotDePasseCrypteUnicode;
  std::unique_ptr<TzrConnection> FzrConnectionSource;
  std::unique_ptr<TzrConnection> FzrConnectionDestination;
  std::optional<TConnectionType> FFamilleSource;
  std::optional<TConnectionType> FFamilleDestination;
  std::uint64_t FNombreReinitialisations = 0;
  std::unique_ptr<TzrModeleBaseList> FzrModeleList;
  // A new connection starts with its layer's defaults, never with an empty dialect.
  TSyntaxeSQL FSyntaxeSQL;
  StringList FNomTableList;
  std::unique_ptr<TzrDossierList> FzrDossierList;
  std::unique_ptr<TzrChampDicoListBase> FChampDicoList;

  // Parameter values whose stored text held the "%APPDATA%" token: the name, the stored value
  // and the value it expanded to. Saving writes the stored value back while the value is unchanged.
  struct ValeurAppData {
    std::string Nom;
    std::string Stocke;
    std::string Developpe;
  };
  std::vector<ValeurAppData> FValeursAppData;
};

// The warehouse table names the models of one connection list hold, by the first 27 characters
// that index names keep, for a pass that regenerates many names at once: each candidate is then
// checked without a scan of every model. Made from the models' names when built; the names
// `TzrConnexionList::GenererNomTableSQL` gives through it are recorded as they are given.
class TzrIndexNomsTableSQL {
 public:
  explicit TzrIndexNomsTableSQL(const TzrConnexionList& aListe);
  const TzrConnexionList& Liste() const { return *FListe; }
  // Whether a model other than aModeleExclu holds a name agreeing with aNomTableSQL on their
  // first 27 characters, compared exactly as `GetModeleByNomTableSQLPourIndex` does.
  bool IsPris(std::string_view aNomTableSQL, const TzrModeleBase* aModeleExclu) const;
  // aModele now holds aNomTableSQL. A model the list did not hold when the index was built stays
  // out of it, as it stays out of a scan of the list.
  void Affecter(const TzrModeleBase& aModele, std::string_view aNomTableSQL);

 private:
  const TzrConnexionList* FListe;
  std::unordered_map<std::string, std::size_t> FNombreParPrefixe;
  std::unordered_map<const TzrModeleBase*, std::string> FPrefixeDe;
};

class TzrConnexionList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a connection.
  TzrConnexion* GetItem(std::size_t index) const;

  // "Conn" in the active language.
  std::string NomParDefaut(const std::type_info* aClass) const override;
  // Index of the first connection whose 10-character SQL-valid name equals that of aNom; the
  // case flag plays no part.
  int IndexOfNom(std::string_view aNom, bool aIsCaseSensitive = false) const override;
  // The connection named aNom without regard to case, other than aConnexionExclue.
  TzrConnexion* GetByNom(std::string_view aNom, const TzrConnexion* aConnexionExclue = nullptr) const;

  // The first model, across connections, whose tree name equals aNomArbre without regard to case.
  TzrModeleBase* GetModeleByNomArbre(std::string_view aNomArbre) const;
  // The first model other than aModeleExclu whose warehouse table name equals aNomTableSQL exactly.
  TzrModeleBase* GetModeleByNomTableSQL(std::string_view aNomTableSQL,
                                        const TzrModeleBase* aModeleExclu = nullptr) const;
  // The first model other than aModeleExclu whose warehouse table name agrees with aNomTableSQL on
  // their first 27 characters: index names extend table names, so those prefixes must differ.
  TzrModeleBase* GetModeleByNomTableSQLPourIndex(std::string_view aNomTableSQL,
                                                 const TzrModeleBase* aModeleExclu = nullptr) const;

  // The generated warehouse table name of aModele: "S" + connection + "_" + model (warehouse
  // models "W" + folder + "_" + model), cut to the warehouse's limit and, with
  // aIsTesterUnicite, numbered until no other model shares its first 27 characters. With
  // aIndex (an index of this list), the names are looked up there and the caller stores the
  // returned name as aModele's: the index records it.
  std::string GenererNomTableSQL(const TzrModeleBase& aModele, bool aIsTesterUnicite,
                                 TzrIndexNomsTableSQL* aIndex = nullptr) const;
  // A custom table name no model uses yet: aNomParDefaut, else its first 29 characters followed
  // by one of "_", "0".."9", "A".."Z", "a".."z". Throws ExceptionDetail when every candidate
  // is taken.
  std::string NouveauNomTableSQLPersonnalise(const std::string& aNomParDefaut) const;
  int CountModele() const;

  bool IsExisteModified() const;
  bool HasModeleProprietaireModified() const;
  void SauverModeleList();

  // Fills a model tree: the connections the project's user may see (all with
  // aIsRecupererVisible), their models the user may use (or that are available, with
  // aIsRecupererVisible), the warehouse models under their warehouse folders; sorted and
  // collapsed. Returns the warehouse connection's node, or nullptr when it was not added. Throws
  // ExceptionDetail (the model's tree name) when a warehouse folder's node reference is not a
  // node of this tree.
  TreeNode* RemplirtvModele(const IProjetServices* aProjet, TreeView& atvModele, bool aIsRecupererVisible) const;
  // Replaces the items by one per model, connection by connection: its tree name and the model.
  void RemplircbModele(ComboBoxModel& acbModele) const;
  // Sorts the whole tree alphabetically, then puts the top-level "Datawarehouse" node first.
  static void ClassTriertvModele(TreeView& atvModele);

  // The sort order of connection lists: the project's warehouse connection first, then the
  // names in ordinal, case-sensitive order.
  static int ComparerConnexion(const TzrConnexion* Item1, const TzrConnexion* Item2);
  // Sorts the list by ComparerConnexion.
  void Trier();

  // Closes the driver objects of every connection.
  void FermerConnexionList();

  // Gives aConn's dialect to every other connection of the same kind (keeping their DROP TABLE
  // and CREATE TABLE suffixes) and saves them.
  void RepercuterModifSyntaxeSQL(const TzrConnexion* aConn);
};

}  // namespace vantelo
