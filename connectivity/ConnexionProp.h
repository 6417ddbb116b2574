#pragma once
// The connection-properties window as a UI-neutral controller: TfConnectionProp keeps the state of
// its window, control by control, and the handlers that change it; a windowed host draws the
// window from that state and feeds the user's edits and clicks into the handlers; a headless run
// answers Cancel and changes nothing (through UserInteraction::MontrerControleur).
//
// The window creates a connection of a project or edits one: name, description, owner and
// visibility, access layer, the layer's parameters, the options, the SQL dialect and the
// variables. OK validates, writes everything into the connection, rebuilds its driver objects and,
// in the Data and Intake products, saves its document; a failed save keeps the window open, and
// a new connection that could not be saved is removed again with its folder.
//
// The clear password lives only in the "Password" row of the parameters (which the window draws
// masked) and in the password overlay; the values remembered across layer changes are cleared
// when the window closes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"

namespace vantelo {

// What the window needs of the project that owns the connection, beyond its services.
class IProjetConnexionProp {
 public:
  virtual ~IProjetConnexionProp() = default;
  virtual IProjetServices& Services() = 0;
  // The component that owns the project's connections.
  virtual TzrComponent* OwnerConnexion() = 0;
  virtual TzrConnexionList& zrConnSourceList() = 0;
  // In a Data project: whether a new connection name may be used, having shown why not; other
  // projects answer true.
  virtual bool IsNouveauNomConnexionAutorise(const std::string& aNom, const std::string& aChemin) = 0;
  // The change-owner window, filled with the project's users and groups: the chosen user's name,
  // an empty text when none was chosen (everyone), nothing when it was cancelled.
  virtual std::optional<std::string> ChoisirProprietaire(const std::string& aProprietaire) = 0;
};

// One row of a name/value editor.
struct TLigneValeur {
  std::string Cle;
  std::string Valeur;
  std::vector<std::string> Choix;  // the pick list, empty for free text
  bool LectureSeule = false;
  bool BoutonFichier = false;  // an ellipsis button opening a file dialog
  bool ChoixSeul = false;      // the value can only be picked among Choix
};

// A name/value editor: its rows, hint and state.
class TEditeurValeurs {
 public:
  std::vector<TLigneValeur> Lignes;
  std::string Hint;
  bool Enabled = true;

  // The row whose key equals aCle without regard to ASCII case, or -1.
  int Index(std::string_view aCle) const;
  TLigneValeur* Ligne(std::string_view aCle);
  std::string Valeur(std::string_view aCle) const;
  // Sets the value of the row (added at the end when absent).
  void SetValeur(std::string_view aCle, std::string aValeur);
  // Name=Value lines, in row order.
  StringList Strings() const;
  void SetStrings(const StringList& aListe);
  void Vider() { Lignes.clear(); }
};

// A check box.
struct TCaseOption {
  bool Coche = false;
  bool Enabled = true;
  bool Visible = true;
};

// The window's state, by control name.
struct TConnexionPropEtat {
  std::string edNom;
  bool edNomEnabled = true;
  std::string meDescription;  // line breaks as "\n"
  bool meDescriptionEnabled = true;
  bool ProprietaireVisible = true;  // "Propriétaire", its name, "Changer" and "Visible"
  std::string lblproprietaire;
  bool bitChangerProprietaireEnabled = true;
  TCaseOption chbIsVisible;
  std::vector<std::string> tvPilote;
  int tvPiloteIndex = -1;
  bool tvPiloteEnabled = true;
  bool bitODBCVisible = false;
  int pcConnection = 0;  // 0 "Paramètres", 1 "Syntaxe SQL", 2 "Variables"
  bool SyntaxeSQLEnabled = false;
  TEditeurValeurs vleParametre;
  TEditeurValeurs vleSyntaxeSQL;
  TEditeurValeurs vleVariable;
  bool edMdpVisible = false;
  std::string edMdp;
  TCaseOption chbGererErreurSource, chbOuvrirRequeteDansThread, chbAliasChamp, chbOracleToutRecuperer,
      chbOracleGererTailleDW, chbIsUniverse, chbAutoCommit, chbFirebirdComposantIB, chbListeTableRefreshAuto,
      chbUniDAC;
  int cbCasseDesRequetes = 0;  // castTelQuel, castMajuscule, castMinuscule
  bool cbCasseDesRequetesVisible = true;
  bool bitOKEnabled = true;
  // The control holding the focus, by name.
  std::string Focus;
};

class TfConnectionProp : public DialogController {
 public:
  TfConnectionProp();
  ~TfConnectionProp() override;
  TfConnectionProp(const TfConnectionProp&) = delete;
  TfConnectionProp& operator=(const TfConnectionProp&) = delete;

  std::string NomDialogue() const override { return "TfConnectionProp"; }
  // Headless the window answers Cancel: nothing changes.
  TModalResult ReponseHeadless() override;

  const TConnexionPropEtat& Etat() const { return FEtat; }
  // For a windowed host feeding the user's typing into the state.
  TConnexionPropEtat& Etat() { return FEtat; }

  // The keys of the dialect rows, the join choices and the name-case choices.
  static const std::vector<std::string>& ClesSyntaxeSQL();
  static std::vector<std::string> ChoixCasse();

  // ---- Opening ----
  bool Initialiser(IProjetConnexionProp& aProjet, TzrConnexion* aConnexion);
  void FormActivate();
  // The connection after OK (the new one when the window created it).
  TzrConnexion* zrConnexion() const { return FzrConnexion; }
  bool IsConnexionDW() const;

  // ---- Data sources ----
  // Reads the ODBC data sources again and offers them on the "Database" row of an ODBC layer.
  void LireSourcesODBC();
  const std::vector<std::string>& slLienODBC() const { return FLienODBC; }
  // The driver of a data source, or empty.
  std::string PiloteODBC(const std::string& aSource) const;
  // The user and system data sources of unixODBC with their driver; empty when it cannot be read.
  static std::vector<std::pair<std::string, std::string>> ClassSourcesODBC();
  // The program "Administrateur ODBC" runs: the current user's setting "AdministrateurODBC" under
  // the product's parameter key, an argument vector as comma text; empty (the default) hides the
  // button.
  static std::string ClassAdministrateurODBC();
  static void ClassSetAdministrateurODBC(const std::string& aCommande);

  // ---- Handlers ----
  void edNomChange(const std::string& aTexte);
  // Leaving the current layer, then choosing aIndex (-1 for none).
  void tvPiloteChanging();
  void tvPiloteChange(int aIndex);
  void ChoisirPilote(int aIndex) {
    tvPiloteChanging();
    tvPiloteChange(aIndex);
  }
  // The file button of a parameter row.
  void vleParametreEditButtonClick(int aLigne);
  // A parameter value typed by the user.
  void vleParametreSetEditText(int aLigne, const std::string& aTexte);
  // The password overlay's text, written into "Password".
  void edMdpChange(const std::string& aTexte);
  void chbUniDACClick(bool aCoche);
  void bitParDefautClick();
  void actAutoCommitExecute();
  void bitODBCClick();
  void bitChangerProprietaireClick();
  void bitTesterConnectionClick();
  // mrOk when the window may close, mrNone when it stays open.
  TModalResult bitOKClick();
  TModalResult bitAnnulerClick();
  // Frees what the window remembers; the form calls it when it closes, the destructor too.
  void FormDestroy();

  // The values remembered for ODBC and for Firebird/InterBase layers (Name=Value).
  const StringList& slAncienParametreODBCList() const { return FAncienODBC; }
  const StringList& slAncienParametreIBList() const { return FAncienIB; }

 private:
  static bool ClassIsFirebirdOuInterbaseNatif(std::string_view aCouche);
  std::string CoucheChoisie() const;
  void Reinitialiser();
  void RemplirArbre();
  void RemplirParametreConnexion();
  void ParametrerEditeurs(bool aIsUniDAC);
  void AfficherSyntaxe(const TSyntaxeSQL& aSyntaxe);
  TSyntaxeSQL LireSyntaxe(const TSyntaxeSQL& aBase) const;
  void SyntaxeParDefaut();
  void CopierSyntaxeSoeur();
  void ActiverOptionsCouche(const std::string& aCouche, const std::string& aPilote);
  void ProprietaireAffiche(const std::string& aProprietaire);
  bool Valider();
  // Writes the window's values into aConn. With aIsSauver the name, owner and visibility are set
  // and the document is saved; false when that save failed.
  bool Appliquer(TzrConnexion& aConn, bool aIsSauver, bool aIsForcerDestination, bool aIsNouvelle);
  void VerifierFirebirdClassique();
  void AfficherErreurTest(const std::exception& e) const;

  TConnexionPropEtat FEtat;
  IProjetConnexionProp* FzrProjet = nullptr;
  TzrConnexion* FzrConnexion = nullptr;
  std::vector<std::string> FLienODBC;  // sorted, no duplicates
  StringList FPiloteODBC;               // source=driver
  StringList FAncienODBC;
  StringList FAncienIB;
  std::string FCoucheCourante;  // the layer shown before the current change
  bool FIsEditionDetachee = false;
};

}  // namespace vantelo
