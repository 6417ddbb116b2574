/*
 * Builds and keeps a data connection: its parameters and encrypted passwords, the SQL dialect that
 * follows them, its source and destination drivers, and the models and folders it owns. A setter
 * reads the default dialect before it changes a field, so that a dialect still at its default can
 * move to the new one; a new parameter text then rebuilds the drivers. Renaming and deleting also
 * reach the folder on disk, version control and the warehouse tables. The connection list finds
 * connections and models by name and produces warehouse table names that stay distinct even after
 * index names are derived from them.
 */
#include "connectivity/Connexion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/ModeleDDL.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/TextCipher.h"
#include "core/TextHelpers.h"

namespace vantelo {

namespace fs = std::filesystem;

// Walks up the owner chain from the component's owner, so the component itself is not tested. The
// dynamic_cast is a cross-cast to an interface. Gives null for a null component or when no owner
// offers the project services, and callers test for that.
IProjetServices* TrouverProjet(const TzrComponent* aComponent) {
  for (const TzrComponent* owner = aComponent ? aComponent->Owner() : nullptr; owner; owner = owner->Owner()) {
    if (auto* projet = dynamic_cast<IProjetServices*>(const_cast<TzrComponent*>(owner))) return projet;
  }
  return nullptr;
}

namespace {

void MontrerMessageOK(const std::string& aMessage) { MontrerMessage(aMessage, mtInformation, Boutons({mbOK})); }

// Moves a file or folder; false (never throws) when it cannot be moved.
bool Deplacer(const fs::path& aSource, const fs::path& aDestination) {
  std::error_code ec;
  fs::rename(aSource, aDestination, ec);
  return !ec;
}

// The error_code overload keeps a failed lookup from throwing, so the rename checks can call this
// freely outside a try block.
bool Existe(const fs::path& aChemin) {
  std::error_code ec;
  return fs::exists(aChemin, ec);
}

// Whether the database path is shown as a separate host: a ":" neither first nor last, not
// followed by "\" (a drive letter such as C:\ stays part of the path).
std::size_t PositionHote(const std::string& aDatabase) {
  // Only the first colon is examined. "srv:/data/a.fdb" gives 3, and so does "srv:C:\a.fdb", whose
  // path part is then "C:\a.fdb"; "C:\a.fdb" gives npos because a backslash follows its colon.
  const std::size_t p = aDatabase.find(':');
  if (p == std::string::npos || p == 0 || p + 1 >= aDatabase.size()) return std::string::npos;
  if (aDatabase[p + 1] == '\\') return std::string::npos;
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and lifecycle

TzrConnexion::TzrConnexion(TzrComponent* aOwner)
    : TzrVisibilite(aOwner),
      FzrModeleList(CreerModeleList()),
      FzrDossierList(std::make_unique<TzrDossierList>()),
      FChampDicoList(CreerChampDicoList()) {}

TzrConnexion::TzrConnexion(TzrComponent* aOwner, TzrConnexionList* aList, const std::string& aNom,
                           const std::string& aCoucheDBExpress, const std::string& aPilote)
    : TzrVisibilite(aOwner, aList),
      FCoucheDBExpress(aCoucheDBExpress),
      FPilote(aPilote),
      FzrModeleList(CreerModeleList()),
      FzrDossierList(std::make_unique<TzrDossierList>()),
      FChampDicoList(CreerChampDicoList()) {
  // The base setter is called by its qualified name because this class's own SetNom would run the
  // rename: duplicate check, messages and folder moves.
  TzrComponent::SetNom(aNom);
  // Runs after the initialisers have stored the access layer and driver, which the default dialect
  // is computed from.
  FSyntaxeSQL = SyntaxeSQLParDefaut();
}

// Matches the folder name exactly, case included, and returns the first hit, or null when no
// folder of this connection has the name.
TzrDossierBase* TzrConnexion::GetDossierDW(const TzrModeleBase& aModele) const {
  const std::string nom = aModele.NomDossierDW();
  for (std::size_t i = 0; i < FzrDossierList->Count(); ++i)
    if (TzrDossierBase* dossier = FzrDossierList->GetItem(i); dossier->GetNom() == nom) return dossier;
  return nullptr;
}

TzrConnexion::~TzrConnexion() {
  // Drivers go first: they were created with a reference to this connection, so it must still be
  // whole while they shut down.
  FzrConnectionSource.reset();
  FzrConnectionDestination.reset();
  // The items unlink themselves from these lists when freed, so they go before the lists do.
  FzrModeleList->Vider(false);
  FzrDossierList->Vider(false);
  FChampDicoList->Liste().Vider(false);
}

void TzrConnexion::SetCoucheDBExpress(const std::string& aValeur) {
  if (FCoucheDBExpress == aValeur) return;
  // Must be read before the field changes, since the default is computed from that field. Taken
  // afterwards, it would be the new default, and a dialect equal to the old one would be mistaken
  // for a custom choice.
  const TSyntaxeSQL ancienDefaut = SyntaxeSQLParDefaut();
  FCoucheDBExpress = aValeur;
  SuivreSyntaxeSQLParDefaut(ancienDefaut);
}

void TzrConnexion::SetPilote(const std::string& aValeur) {
  if (FPilote == aValeur) return;
  // Same order as in SetCoucheDBExpress: old default, new value, then the comparison.
  const TSyntaxeSQL ancienDefaut = SyntaxeSQLParDefaut();
  FPilote = aValeur;
  SuivreSyntaxeSQLParDefaut(ancienDefaut);
}

TSyntaxeSQL TzrConnexion::SyntaxeSQLParDefaut() const {
  TSyntaxeSQL result;
  // The library separator is carried over from the current dialect, so it survives a switch to new
  // defaults and does not by itself make a dialect look customised.
  result.SeparateurBiblioAS400 = FSyntaxeSQL.SeparateurBiblioAS400;
  vantelo::SyntaxeSQLParDefaut(FCoucheDBExpress, FPilote, IsUniDAC, result,
                               DialecteBaseFirebird(FCoucheDBExpress, FParametre.Values("SQLDialect")));
  return result;
}

void TzrConnexion::SuivreSyntaxeSQLParDefaut(const TSyntaxeSQL& aAncienDefaut) {
  // A dialect the user or a document set is kept; an empty one (never filled) or one equal to the
  // previous defaults takes the new defaults.
  TSyntaxeSQL vide;
  // Gives the empty dialect the current separator, so that a dialect in which only the separator
  // was set still compares equal to an empty one.
  vide.SeparateurBiblioAS400 = FSyntaxeSQL.SeparateurBiblioAS400;
  if (FSyntaxeSQL == vide || FSyntaxeSQL == aAncienDefaut) FSyntaxeSQL = SyntaxeSQLParDefaut();
}

std::string TzrConnexion::NomSQL() const { return NomSQLValide(GetNom(), 10); }

// Compares object identity, not names; false when the connection has no project.
bool TzrConnexion::IsConnexionDWDuProjet() const {
  const IProjetServices* projet = Projet();
  return projet && projet->zrConnDW() == this;
}

// The file test comes first, so a file connection shows 2 even if it is the project's warehouse.
int TzrConnexion::ImageIndex() const {
  if (IsConnexionFichier()) return 2;
  if (IsConnexionDWDuProjet()) return 1;
  return 0;
}

// Ends with "/" because callers append file names to it. A connection "Ventes" gives
// "Modele/Ventes/" under the project's root, and its dictionary is "Modele/Ventes/Ventes.dic".
// SetNom has to rename both the folder and the files to keep these paths valid.
std::string TzrConnexion::CheminRepertoire() const {
  const IProjetServices* projet = Projet();
  const std::string kernfold = projet ? projet->CheminKernfold() : std::string();
  return kernfold + "Modele/" + GetNom() + "/";
}

std::string TzrConnexion::CheminDictionnaire() const { return CheminRepertoire() + GetNom() + ".dic"; }

std::string TzrConnexion::GetFichierConnexion() const { return CheminRepertoire() + GetNom() + ".inf"; }

bool TzrConnexion::IsDockapp() const { return ClassIsDockapp(IsSalesdock, fs::path(RepertoireExe())); }

// ---------------------------------------------------------------------------------------------
// Parameters and passwords

std::string TzrConnexion::GetParametreCommaText() const {
  // Native Firebird and InterBase connections store the host inside Database, and the text form
  // shows it apart: "Database=srv:/data/a.fdb" is given out as "HostName=srv" plus
  // "Database=/data/a.fdb". SetParametreCommaText does the reverse. Other connections give their
  // parameters unchanged.
  if (!IsFirebirdNatif() && !IsInterbaseNatif()) return FParametre.CommaText();
  const int index = FParametre.IndexOfName("Database");
  if (index < 0) return FParametre.CommaText();
  const std::string database = FParametre.ValueFromIndex(static_cast<std::size_t>(index));
  const std::size_t p = PositionHote(database);
  if (p == std::string::npos) return FParametre.CommaText();
  // The split is made on a copy, so the stored parameters keep the joined form the drivers are
  // bound with.
  StringList copie = FParametre;
  // Rewritten before the host line is inserted: the insertion at position 0 moves Database down by
  // one and would make index point at another line.
  copie[static_cast<std::size_t>(index)] = copie.Names(static_cast<std::size_t>(index)) + "=" + database.substr(p + 1);
  copie.Insert(0, "HostName=" + database.substr(0, p));
  return copie.CommaText();
}

void TzrConnexion::SetParametreCommaText(std::string_view aTexte) {
  if (FParametre.CommaText() == aTexte) return;
  // The old default and old password are both captured before the new text replaces the
  // parameters, as both are read from them.
  const TSyntaxeSQL ancienDefaut = SyntaxeSQLParDefaut();
  const std::string ancienMotDePasse = FParametre.Values("Password");
  FParametre.SetCommaText(aTexte);
  if (IsFirebirdNatif() || IsInterbaseNatif()) {
    const std::string hote = FParametre.Values("HostName");
    if (!hote.empty()) {
      const int index = FParametre.IndexOfName("Database");
      const std::string chemin = hote + ":" + FParametre.Values("Database");
      if (index >= 0)
        FParametre[static_cast<std::size_t>(index)] = FParametre.Names(static_cast<std::size_t>(index)) + "=" + chemin;
      else FParametre.Add("Database=" + chemin);
      // Removed once the host is folded into Database, so that it is not held twice. The value was
      // found non-empty above, so the line exists and the index is not negative.
      FParametre.Delete(static_cast<std::size_t>(FParametre.IndexOfName("HostName")));
    }
  }
  const std::string motDePasse = FParametre.Values("Password");
  // The two encrypted copies are recomputed only when the password differs, which keeps them in
  // step with the Password parameter.
  if (motDePasse != ancienMotDePasse) {
    FMotDePasseCrypteAnsi = vantelo::CrypterMotDePasse(motDePasse);
    FMotDePasseCrypteUnicode = ClassCrypter(motDePasse, true);
  }
  SuivreSyntaxeSQLParDefaut(ancienDefaut);
  // Comes last, because the new drivers are bound to the parameters just stored. A binding failure
  // is raised from here, when the parameters, encrypted passwords and dialect have already been
  // updated.
  ReInitialiserConnection(false, true);
}

// Writes the password in its three places together: the plain parameter and both encrypted forms.
// It does not rebuild the drivers.
void TzrConnexion::CrypterMotDePasse(const std::string& aMotDePasse) {
  const int index = FParametre.IndexOfName("Password");
  // An empty password keeps its line: SetValue would remove it.
  if (index >= 0)
    FParametre[static_cast<std::size_t>(index)] = FParametre.Names(static_cast<std::size_t>(index)) + "=" + aMotDePasse;
  else FParametre.Add("Password=" + aMotDePasse);
  FMotDePasseCrypteAnsi = vantelo::CrypterMotDePasse(aMotDePasse);
  FMotDePasseCrypteUnicode = ClassCrypter(aMotDePasse, true);
}

void TzrConnexion::SetPassword(const std::string& aTexte) {
  if (FParametre.Values("Password") == aTexte) return;
  CrypterMotDePasse(aTexte);
}

// Maps the isolation name to a number, ignoring ASCII case. An absent or unrecognised value gives
// 0.
int TzrConnexion::TransIsolation() const {
  const std::string valeur = FParametre.Values("CA400 TransIsolation");
  if (SameTextAscii(valeur, "RepeatableRead")) return 1;
  if (SameTextAscii(valeur, "DirtyRead")) return 2;
  return 0;
}

void TzrConnexion::InitialiserParametreParDefaut() {
  // Read first, since the defaults written next can change SQLDialect, one of the inputs of the
  // default dialect.
  const TSyntaxeSQL ancienDefaut = SyntaxeSQLParDefaut();
  ClassParametreParDefaut(FParametre, FCoucheDBExpress, IsUniDAC, IsConnexionDWDuProjet());
  FValeursAppData.clear();
  const std::string motDePasse = FParametre.Values("Password");
  FMotDePasseCrypteAnsi = vantelo::CrypterMotDePasse(motDePasse);
  FMotDePasseCrypteUnicode = ClassCrypter(motDePasse, true);
  SuivreSyntaxeSQLParDefaut(ancienDefaut);
}

// Decrypts the stored copy of the requested kind instead of reading the Password parameter. An
// empty Unicode copy gives an empty password without calling the decrypter.
std::string TzrConnexion::GetMotDePasseEnClair(bool aIsUnicode) const {
  if (!aIsUnicode) return DecrypterMotDePasse(FMotDePasseCrypteAnsi);
  if (FMotDePasseCrypteUnicode.empty()) return {};
  return ClassDecrypter(FMotDePasseCrypteUnicode, true);
}

// ---------------------------------------------------------------------------------------------
// Driver objects

void TzrConnexion::ReInitialiserConnection(bool aIsForcerCreerConnectionDestination, bool aIsLibererAncienObjet) {
  // Counted on entry, so a call whose binding then fails is counted too.
  ++FNombreReinitialisations;
  // With the flag set, the old driver is destroyed before the new one is created, so the two do
  // not coexist. Without it, the old one lives until the assignment below replaces it.
  if (aIsLibererAncienObjet) FzrConnectionSource.reset();
  FFamilleSource = TypeConnectionSource();
  // The object is kept even when its binding fails, as the binding's failure is raised.
  FzrConnectionSource = CreerConnection(*FFamilleSource, *this);
  FzrConnectionSource->AffecterConnection(FParametre, FCoucheDBExpress);
  // Only the project's warehouse, or a forced call, gets a destination driver. For others the
  // driver and its recorded family are cleared together, so the family does not outlive the object
  // it describes.
  if (!aIsForcerCreerConnectionDestination && !IsConnexionDWDuProjet()) {
    FzrConnectionDestination.reset();
    FFamilleDestination.reset();
    return;
  }
  if (aIsLibererAncienObjet) FzrConnectionDestination.reset();
  // Even a forced call creates no destination when the connection does not produce data.
  if (IsProduitData()) {
    FFamilleDestination = TypeConnectionDestination();
    FzrConnectionDestination = CreerConnection(*FFamilleDestination, *this);
    FzrConnectionDestination->AffecterConnection(FParametre, FCoucheDBExpress);
  } else {
    FzrConnectionDestination.reset();
    FFamilleDestination.reset();
  }
}

// Closes the sessions but keeps the driver objects, so they can be opened again. Either may be
// absent.
void TzrConnexion::FermerConnexion() {
  if (FzrConnectionSource) FzrConnectionSource->Close();
  if (FzrConnectionDestination) FzrConnectionDestination->Close();
}

void TzrConnexion::SQLTableBeforeOpen(TDataSet& aDataSet) {
  if (FzrConnectionSource) FzrConnectionSource->SQLTableBeforeOpen(aDataSet);
  if (FzrConnectionDestination) FzrConnectionDestination->SQLTableBeforeOpen(aDataSet);
}

// ---------------------------------------------------------------------------------------------
// Table names

void TzrConnexion::AjouterNomTable(const std::string& aNom) {
  // Binary search that relies on the list being sorted by lower-cased name and keeps it so by
  // inserting at the found place. With "Client" and "STOCK" present, adding "stock" stops at
  // "STOCK" and is dropped as a duplicate.
  const auto& lignes = FNomTableList.Lignes();
  const auto avant = [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); };
  const auto it = std::lower_bound(lignes.begin(), lignes.end(), aNom, avant);
  if (it != lignes.end() && SameTextAscii(*it, aNom)) return;
  FNomTableList.Insert(static_cast<std::size_t>(it - lignes.begin()), aNom);
}

// ---------------------------------------------------------------------------------------------
// Dialect operations

std::string TzrConnexion::AjouterDelimTable(const std::string& aNomTable) const {
  // The namespace qualifier is needed here and in the similar wrappers: unqualified lookup would
  // stop at the member of the same name.
  return vantelo::AjouterDelimTable(FSyntaxeSQL, IsAS400(), FCoucheDBExpress, FPilote, aNomTable);
}

std::string TzrConnexion::AjouterDelimChamp(const std::string& aNomChamp) const {
  return vantelo::AjouterDelimChamp(FSyntaxeSQL, FCoucheDBExpress, FPilote, aNomChamp);
}

std::string TzrConnexion::GetNomElement(const std::string& aTexte) const {
  return vantelo::GetNomElement(CasseType, aTexte);
}

std::string TzrConnexion::GetInsertIntoFrom() const { return vantelo::GetInsertIntoFrom(FCoucheDBExpress, FPilote); }

// ---------------------------------------------------------------------------------------------
// Models

bool TzrConnexion::IsExisteModified() const {
  for (std::size_t i = 0; i < FzrModeleList->Count(); ++i)
    if (FzrModeleList->GetModele(i)->IsModified()) return true;
  return false;
}

bool TzrConnexion::HasModeleProprietaireModified() const {
  for (std::size_t i = 0; i < FzrModeleList->Count(); ++i)
    if (FzrModeleList->GetModele(i)->GetIsProprietaireModified()) return true;
  return false;
}

void TzrConnexion::SauverModeleList() {
  const IProjetServices* projet = Projet();
  // Without a project the user is null, and each modified model decides for itself whether a null
  // user may save it.
  const IUtilisateur* utilisateur = projet ? projet->zrUtilisateur() : nullptr;
  for (std::size_t i = 0; i < FzrModeleList->Count(); ++i) {
    TzrModeleBase* modele = FzrModeleList->GetModele(i);
    // A modified model the user has no right to is passed over without a message.
    if (modele->IsModified() && modele->IsPermisPour(utilisateur)) modele->Sauver();
  }
}

// ---------------------------------------------------------------------------------------------
// Rename and delete

void TzrConnexion::SetNom(const std::string& aNom) {
  // The steps run in a strict order: name checks, reading of the warehouse tables, folder and
  // files on disk, the name itself, then what depends on it in the warehouse. A failure on disk
  // returns with the old name still in place. An unchanged or invalid name returns silently, while
  // a name already taken shows a message.
  const std::string ancienNom = GetNom();
  if (aNom == ancienNom) return;
  if (!IsNomFichierValide(aNom)) return;
  if (List() && List()->GetByNom(aNom, this, true)) {
    MontrerMessageOK(Msg(strrs_ConnexionExisteChanger));
    return;
  }

  IProjetServices* projet = Projet();
  TzrConnexion* dw = projet ? projet->zrConnDW() : nullptr;
  // Whether the warehouse holds tables of this connection's models, read before anything moves;
  // a warehouse that cannot be read counts as holding none.
  bool isTablesEntrepot = false;
  // File connections skip this query of the warehouse, so the flag stays false and no old table is
  // dropped for them later.
  if (dw && !IsConnexionFichier()) {
    try {
      const auto& tables = dw->RafraichirNomTableList().Lignes();
      // One matching table is enough for a yes or no, so the loop stops at the first; the table of
      // a given model is looked up again further down.
      for (std::size_t i = 0; i < FzrModeleList->Count() && !isTablesEntrepot; ++i) {
        const std::string nomTable = FzrModeleList->GetModele(i)->NomTableSQL(true);
        isTablesEntrepot =
            std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return SameTextAscii(t, nomTable); });
      }
    } catch (const std::exception&) {
      isTablesEntrepot = false;
    }
  }
  const std::string echec = Msg(strrs_ProblemeRenommageConnexion, ancienNom);
  if (projet) {
    const fs::path modeles = fs::path(projet->CheminKernfold()) / "Modele";
    const fs::path ancien = modeles / ancienNom;
    const fs::path nouveau = modeles / aNom;
    const fs::path ancienInf = ancienNom + ".inf", nouveauInf = aNom + ".inf";
    const fs::path ancienDic = ancienNom + ".dic", nouveauDic = aNom + ".dic";

    // A connection with no folder on disk has nothing to move, and only its name changes.
    // Otherwise, for "Ventes" renamed to "Achats", Modele/Ventes/Ventes.inf has to end up as
    // Modele/Achats/Achats.inf.
    if (Existe(ancien)) {
      // Everything that could stop the rename is checked before anything moves, and a move that
      // fails midway is undone, so the connection is never left half-renamed.
      std::error_code ec;
      const bool memeDossier = Existe(nouveau) && fs::equivalent(ancien, nouveau, ec);
      // A file already bearing the new name inside the old folder also blocks the rename, as the
      // later move would replace it. It matters only when the matching old file exists, since
      // otherwise nothing is moved onto it.
      const bool conflit = (Existe(nouveau) && !memeDossier) ||
                           (Existe(ancien / ancienInf) && Existe(ancien / nouveauInf)) ||
                           (Existe(ancien / ancienDic) && Existe(ancien / nouveauDic));
      if (conflit) {
        MontrerMessageOK(echec);
        return;
      }
      // Under version control the folder is copied, not moved. The original stays intact until
      // both files are renamed in the copy, so undoing a failure only means deleting the copy.
      if (projet->GetIsSVN()) {
        if (!CopierRepertoire(ancien.string(), nouveau.string())) {
          std::error_code ec;
          fs::remove_all(nouveau, ec);
          MontrerMessageOK(echec);
          return;
        }
        // The copy brought along the old folder's version-control data, which has to go before the
        // folder is added as a new one.
        ViderRepertoire((nouveau / ".svn").string() + "/", false, true);
        const bool infOk = !Existe(nouveau / ancienInf) || Deplacer(nouveau / ancienInf, nouveau / nouveauInf);
        const bool dicOk =
            infOk && (!Existe(nouveau / ancienDic) || Deplacer(nouveau / ancienDic, nouveau / nouveauDic));
        if (!infOk || !dicOk) {
          std::error_code ec;
          fs::remove_all(nouveau, ec);
          MontrerMessageOK(echec);
          return;
        }
        // Reached only once the copy is complete and its files are renamed; from here on the old
        // folder is given up.
        projet->SVNDelete(ancien.string() + "/");
        projet->SVNAdd(nouveau.string() + "/");
      } else {
        if (!Deplacer(ancien, nouveau)) {
          MontrerMessageOK(echec);
          return;
        }
        // Remembers whether there was an .inf file to move. An absent file counts as success, and
        // the undo must not try to rename back something that never moved.
        const bool infMove = Existe(nouveau / ancienInf);
        const bool infOk = !infMove || Deplacer(nouveau / ancienInf, nouveau / nouveauInf);
        const bool dicOk =
            infOk && (!Existe(nouveau / ancienDic) || Deplacer(nouveau / ancienDic, nouveau / nouveauDic));
        // Undoes in reverse order: the .inf file first, if it had been renamed, then the folder.
        // When the .dic move is what failed, that file still has its old name.
        if (!infOk || !dicOk) {
          if (infOk && infMove) Deplacer(nouveau / nouveauInf, nouveau / ancienInf);
          Deplacer(nouveau, ancien);
          MontrerMessageOK(echec);
          return;
        }
      }
    }
  }

  // Set only after the disk accepted the change, because the folder path and the SQL name are
  // derived from it. The base setter is used since this method would otherwise call itself.
  TzrComponent::SetNom(aNom);

  // Warehouse tables fed by this connection's models follow its new name.
  if (dw) {
    // The hook is optional. It gets the old name as an argument because the connection already
    // carries the new one.
    if (TRepercuterRenommageConnexion repercuter = RepercuterRenommageConnexion())
      repercuter(*dw, *this, ancienNom, aNom);
  }

  // Loading models named after their connection get a new warehouse table name; their table under
  // the old name is dropped so that the warehouse does not keep an orphan.
  for (std::size_t i = 0; i < FzrModeleList->Count(); ++i) {
    TzrModeleBase* modele = FzrModeleList->GetModele(i);
    // Models of other kinds, and those whose table name was chosen by hand, keep their table.
    if (!modele->IsChargement() || !modele->IsNommageAuto()) continue;
    std::string ancienneTable;
    // The old table name has to be read before RegenererNomTableSQL replaces it. The flag is true
    // only if a warehouse exists, so dw is not null here, and the table list is the one refreshed
    // at the start.
    if (isTablesEntrepot) {
      const std::string nomTable = modele->NomTableSQL(true);
      const auto& tables = dw->NomTableList().Lignes();
      if (std::any_of(tables.begin(), tables.end(), [&](const std::string& t) { return SameTextAscii(t, nomTable); }))
        ancienneTable = nomTable;
    }
    modele->RegenererNomTableSQL(true);
    if (!ancienneTable.empty()) {
      std::unique_ptr<IModeleDDL> ddl = modele->CreerModeleDDL();
      const std::string nomArbre = modele->NomArbre();
      // The question is passed as a callback. A project without deletion preferences counts as
      // agreeing to the drop; otherwise its answer for this model decides.
      dw->SupprimerTableBD(ancienneTable, ddl.get(), true, false, [this, &nomArbre] {
        auto* preferences = dynamic_cast<IProjetPreferencesSuppression*>(Projet());
        return !preferences || preferences->IsSupprimerTableModele(nomArbre);
      });
    }
  }
}

void TzrConnexion::Supprimer() {
  // Leaves the list first, so that lookups by name no longer find a connection whose files are
  // being removed.
  if (List()) List()->Remove(this);
  const std::string nom = GetNom();
  // The test for an empty name protects the other connections: "Modele/" plus nothing would
  // designate the folder that holds them all.
  if (IProjetServices* projet = Projet(); projet && !nom.empty()) {
    const std::string dossier = projet->CheminKernfold() + "Modele/" + nom + "/";
    // Version control is told while the folder still exists, before it is emptied.
    if (projet->GetIsSVN()) projet->SVNDelete(dossier);
    ViderRepertoire(dossier, projet->IsSupprimerDansCorbeille(), true);
  }
  FzrModeleList->Vider(true);
  FChampDicoList->Liste().Vider(true);
  TzrVisibilite::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// TzrConnexionList

TzrConnexion* TzrConnexionList::GetItem(std::size_t index) const {
  // Casting to a reference throws std::bad_cast on an item of another type instead of giving null,
  // which is why callers use the result untested.
  return &dynamic_cast<TzrConnexion&>(*TzrList::GetItem(index));
}

std::string TzrConnexionList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Conn); }

// Names are compared in their SQL form, so two names that differ as typed but reduce to the same
// form count as one. That form also goes into generated table names. The second parameter has no
// effect.
int TzrConnexionList::IndexOfNom(std::string_view aNom, bool) const {
  const std::string cherche = NomSQLValide(aNom, 10);
  for (std::size_t i = 0; i < Count(); ++i)
    if (NomSQLValide(TzrList::GetItem(i)->GetNom(), 10) == cherche) return static_cast<int>(i);
  return -1;
}

TzrConnexion* TzrConnexionList::GetByNom(std::string_view aNom, const TzrConnexion* aConnexionExclue) const {
  return dynamic_cast<TzrConnexion*>(TzrList::GetByNom(aNom, aConnexionExclue, false));
}

// Ignores ASCII case and returns the first match in list order, or null.
TzrModeleBase* TzrConnexionList::GetModeleByNomArbre(std::string_view aNomArbre) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrModeleBaseList& modeles = GetItem(i)->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j)
      if (SameTextAscii(modeles.GetModele(j)->NomArbre(), aNomArbre)) return modeles.GetModele(j);
  }
  return nullptr;
}

// Compares the full name with case respected, unlike the search by tree name. The excluded model
// lets a caller check a name without meeting its present holder.
TzrModeleBase* TzrConnexionList::GetModeleByNomTableSQL(std::string_view aNomTableSQL,
                                                        const TzrModeleBase* aModeleExclu) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrModeleBaseList& modeles = GetItem(i)->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j) {
      TzrModeleBase* modele = modeles.GetModele(j);
      if (modele != aModeleExclu && modele->NomTableSQL(false) == aNomTableSQL) return modele;
    }
  }
  return nullptr;
}

namespace {
// Index names extend table names: two tables whose names agree on this many characters would
// get the same index names.
constexpr std::size_t kLongueurPrefixeIndex = 27;
}  // namespace

// Records the prefix of each model and how many models share it, so testing a candidate name takes
// two lookups instead of a pass over all models. It is a snapshot: later name changes must be
// reported through Affecter.
TzrIndexNomsTableSQL::TzrIndexNomsTableSQL(const TzrConnexionList& aListe) : FListe(&aListe) {
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    const TzrModeleBaseList& modeles = aListe.GetItem(i)->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j) {
      TzrModeleBase* modele = modeles.GetModele(j);
      std::string prefixe = Utf8Left(modele->NomTableSQL(false), kLongueurPrefixeIndex);
      // A model met twice is counted once, since the count rises only when the insertion is new.
      if (const auto [place, isNouveau] = FPrefixeDe.emplace(modele, std::move(prefixe)); isNouveau)
        ++FNombreParPrefixe[place->second];
    }
  }
}

// The excluded model is taken out of the count if it holds this very prefix. With a count of 1
// held by that model the result is 0 and the name is free; with 2, another model still has it. A
// null exclusion matches no entry.
bool TzrIndexNomsTableSQL::IsPris(std::string_view aNomTableSQL, const TzrModeleBase* aModeleExclu) const {
  const std::string cherche = Utf8Left(aNomTableSQL, kLongueurPrefixeIndex);
  const auto trouve = FNombreParPrefixe.find(cherche);
  if (trouve == FNombreParPrefixe.end()) return false;
  std::size_t nombre = trouve->second;
  if (const auto exclu = FPrefixeDe.find(aModeleExclu); exclu != FPrefixeDe.end() && exclu->second == cherche)
    --nombre;
  return nombre > 0;
}

void TzrIndexNomsTableSQL::Affecter(const TzrModeleBase& aModele, std::string_view aNomTableSQL) {
  const auto modele = FPrefixeDe.find(&aModele);
  // Models absent when the index was built are ignored.
  if (modele == FPrefixeDe.end()) return;
  std::string prefixe = Utf8Left(aNomTableSQL, kLongueurPrefixeIndex);
  if (prefixe == modele->second) return;
  // The old count is lowered through the prefix still stored for the model, so that stored value
  // may be replaced only at the end. An entry reaching zero is erased.
  if (const auto ancien = FNombreParPrefixe.find(modele->second); ancien != FNombreParPrefixe.end() && --ancien->second == 0)
    FNombreParPrefixe.erase(ancien);
  ++FNombreParPrefixe[prefixe];
  modele->second = std::move(prefixe);
}

// Scanning counterpart of TzrIndexNomsTableSQL::IsPris. Both must compare the same prefix length,
// or name generation would give different results with and without an index.
TzrModeleBase* TzrConnexionList::GetModeleByNomTableSQLPourIndex(std::string_view aNomTableSQL,
                                                                 const TzrModeleBase* aModeleExclu) const {
  const std::string cherche = Utf8Left(aNomTableSQL, kLongueurPrefixeIndex);
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrModeleBaseList& modeles = GetItem(i)->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j) {
      TzrModeleBase* modele = modeles.GetModele(j);
      if (modele == aModeleExclu) continue;
      const std::string nom = modele->NomTableSQL(false);
      if (Utf8Left(nom, kLongueurPrefixeIndex) == cherche) return modele;
    }
  }
  return nullptr;
}

std::string TzrConnexionList::GenererNomTableSQL(const TzrModeleBase& aModele, bool aIsTesterUnicite,
                                                 TzrIndexNomsTableSQL* aIndex) const {
  // An index of another list knows nothing of this one's models.
  if (aIndex && &aIndex->Liste() != this) aIndex = nullptr;
  const TzrComponent& composant = aModele.Composant();
  const std::string nomModele = NomSQLValide(composant.GetNom(), 18);

  // Longest name allowed: 31 by default, 30 for an Oracle warehouse, and 10 for an AS400 one,
  // though only when uniqueness is tested.
  std::size_t limite = 31;
  const IProjetServices* projet = TrouverProjet(&composant);
  if (const TzrConnexion* dw = projet ? projet->zrConnDW() : nullptr) {
    if (aIsTesterUnicite && dw->IsAS400()) limite = 10;
    else if (dw->IsOracle()) limite = 30;
  }

  std::string prefixe;
  // Warehouse models start with "W" and their folder's name, others with "S" and their
  // connection's SQL name, or just "S" when the owner is not a connection.
  if (aModele.IsModeleDW()) {
    prefixe = "W" + NomSQLValide(aModele.NomDossierDW(), 10);
  } else {
    const auto* conn = dynamic_cast<const TzrConnexion*>(composant.Owner());
    prefixe = "S" + (conn ? conn->NomSQL() : std::string());
  }

  std::string base;
  // Tries the plain name, then numbers 1, 2 and so on. The base is rebuilt on each turn, so
  // numbers do not pile up.
  for (int i = 0;; ++i) {
    base = prefixe + "_" + nomModele;
    const std::string numero = i > 0 ? std::to_string(i) : std::string();
    // Makes room for the digits, so that the numbered name does not exceed the limit.
    if (base.size() + numero.size() > limite) base.resize(limite - numero.size());
    if (i > 0) {
      // The number goes before the last five characters of a name cut to the limit, and at the
      // end of a shorter one.
      const std::size_t k = limite - 4 - numero.size();
      // With a limit of 31 and number 1, k is 26: a 30-character name becomes its first 25
      // characters, "1", then its last 5, 31 in all. The number thus ends at position 26, inside
      // the 27 characters compared for uniqueness. Put at the very end of a long name, it would be
      // cut off by that comparison and no number would ever free the name.
      if (base.size() >= k - 1) base = base.substr(0, k - 1) + numero + base.substr(k - 1);
      else base += numero;
    }
    // The model itself is excluded, so it can get its present name again. Without the uniqueness
    // test the first name is returned as it is.
    if (aIsTesterUnicite &&
        (aIndex ? aIndex->IsPris(base, &aModele) : GetModeleByNomTableSQLPourIndex(base, &aModele) != nullptr))
      continue;
    // Records the name at once, so that the next model named with the same index sees it as taken.
    if (aIndex) aIndex->Affecter(aModele, base);
    return base;
  }
}

std::string TzrConnexionList::NouveauNomTableSQLPersonnalise(const std::string& aNomParDefaut) const {
  // Looks for an exact match of the whole name, not of the index prefix.
  if (!GetModeleByNomTableSQL(aNomParDefaut)) return aNomParDefaut;
  // Only characters that keep the name a plain identifier; lower-case letters are left out
  // because most databases fold unquoted names, so "T_a" and "T_A" would be the same table.
  static constexpr std::string_view kSuffixes = "_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Cut to 29 so that a suffix brings the name to 30 at most. If "VENTES" is taken, "VENTES_" is
  // tried, then "VENTES0"; once the 37 suffixes are used up, an exception is raised.
  const std::string racine = Utf8Left(aNomParDefaut, 29);
  for (char suffixe : kSuffixes) {
    const std::string candidat = racine + suffixe;
    if (!GetModeleByNomTableSQL(candidat)) return candidat;
  }
  throw ExceptionDetail(Msg(strrs_ModExistChanger), aNomParDefaut);
}

int TzrConnexionList::CountModele() const {
  int total = 0;
  for (std::size_t i = 0; i < Count(); ++i) total += static_cast<int>(GetItem(i)->zrModeleList().Count());
  return total;
}

bool TzrConnexionList::IsExisteModified() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsExisteModified()) return true;
  return false;
}

bool TzrConnexionList::HasModeleProprietaireModified() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->HasModeleProprietaireModified()) return true;
  return false;
}

void TzrConnexionList::FermerConnexionList() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->FermerConnexion();
}

void TzrConnexionList::SauverModeleList() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->SauverModeleList();
}

// Puts the project's warehouse first, then orders by name with case respected, so "Zeta" comes
// before "alpha". The identity test must come first: the warehouse compared with itself would
// otherwise be less than itself, which sorting does not allow.
int TzrConnexionList::ComparerConnexion(const TzrConnexion* Item1, const TzrConnexion* Item2) {
  if (Item1 == Item2) return 0;
  const IProjetServices* projet = Item1->Projet();
  const TzrConnexion* dw = projet ? projet->zrConnDW() : nullptr;
  if (dw == Item1) return -1;
  if (dw == Item2) return 1;
  const int ordre = Item1->GetNom().compare(Item2->GetNom());
  return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
}

void TzrConnexionList::Trier() {
  // Sorts a copy of the pointers, because the list is cleared before they are added back in order.
  // The sort is stable, so connections with equal names keep their relative order.
  std::vector<TzrComponent*> items = Items();
  std::stable_sort(items.begin(), items.end(), [](TzrComponent* a, TzrComponent* b) {
    return ComparerConnexion(&dynamic_cast<TzrConnexion&>(*a), &dynamic_cast<TzrConnexion&>(*b)) < 0;
  });
  Clear();
  for (TzrComponent* item : items) Add(item);
}

void TzrConnexionList::RepercuterModifSyntaxeSQL(const TzrConnexion* aConn) {
  // Passes on the complete list, the changed connection included. aConn is dereferenced and must
  // not be null.
  std::vector<TzrConnexion*> connexions;
  for (std::size_t i = 0; i < Count(); ++i) connexions.push_back(GetItem(i));
  vantelo::RepercuterModifSyntaxeSQL(*aConn, connexions);
}

}  // namespace vantelo
