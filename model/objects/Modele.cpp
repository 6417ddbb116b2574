/*
 * Implements a report model: its columns, tables, joins, virtual links and sub-queries, its link
 * to a connection and a project, and the list class that holds models. Setters compare, assign,
 * then go through SetIsModified, which checks the user's rights and can void the last-load dates.
 * The warehouse connection is searched backwards to find dependent models, which matter to load
 * dates, table renames and permissions. Renaming and deleting touch the disk, version control, the
 * warehouse and the users' folders, so their steps follow a strict order. A light model has no
 * list except its columns, hence the null tests before the other lists are used.
 */
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleDW.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Table.h"
#include "model/objects/VisuelTable.h"
#include "model/sql/Requete.h"

namespace vantelo {

namespace {

namespace fs = std::filesystem;

// Connections own the model subsystem's list class whenever the model subsystem is linked in.
// A load-time function rather than a global initialised by code: it only writes the
// connectivity's constant-initialised factory slot, whatever runs first.
[[gnu::constructor]] void InstallerFabriqueAuChargement() {
  InstallerFabriqueModeleList([]() -> std::unique_ptr<TzrModeleBaseList> { return std::make_unique<TzrModeleList>(); });
}

// ZoomMoins stops here: from 5 it goes down to 4, and at 4 it does nothing. SetZoom itself does
// not apply this limit.
constexpr int kZoomMinimum = 4;
constexpr std::size_t kLongueurPrefixeIndex = 27;
constexpr std::size_t kLongueurMaxAliasModele = 30;

}  // namespace

// The cast is to a reference, so a connection whose list is of another class raises std::bad_cast
// here instead of handing out a bad reference. It relies on the factory installed at load time
// above.
TzrModeleList& ModeleListDe(TzrConnexion& aConnexion) {
  return dynamic_cast<TzrModeleList&>(aConnexion.zrModeleList());
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TzrModele::TzrModele(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight)
    : TzrOwnerFormule(aOwner, aList, aNom) {
  Initialiser(aIsLight);
}

TzrModele::TzrModele(TzrComponent* aOwner) : TzrOwnerFormule(aOwner) { Initialiser(false); }

// Shared by both constructors. A light model gets only the column list; the four other list
// pointers stay null and must be tested before use. The column list exists in both cases, which is
// why the code below uses it without a test.
void TzrModele::Initialiser(bool aIsLight) {
  FIsLight = aIsLight;
  FzrChampBIList = std::make_unique<TzrChampBIList>();
  if (!aIsLight) {
    FzrTableList = std::make_unique<TzrTableList>();
    FzrJointureList = std::make_unique<TzrJointureList>();
    FzrLienVirtuelList = std::make_unique<TzrLienVirtuelList>();
    FzrRequeteList = std::make_unique<TzrRequeteList>();
  }
  const IProjetServices* projet = Projet();
  const IUtilisateur* utilisateur = projet ? projet->zrUtilisateur() : nullptr;
  const std::string proprietaire = utilisateur ? utilisateur->GetNomUtilisateur() : std::string();
  // The qualified calls go round this class's own SetProprietaire and SetProprietaireModifie,
  // which would call SetIsModified and make a model that was just created look changed.
  TzrPermission::SetProprietaire(proprietaire);
  TzrPermission::SetProprietaireModifie(proprietaire);
}

// The contents are emptied by hand because plain member destruction follows the order of
// declaration in the class, not the dependencies between joins, columns and tables.
TzrModele::~TzrModele() { LibererContenu(); }

void TzrModele::LibererContenu() {
  // Joins and links point at columns, calculated fields at columns and groups, sub-queries at
  // tables: each goes before what it points at.
  if (FzrJointureList) FzrJointureList->Vider(false);
  if (FzrLienVirtuelList) FzrLienVirtuelList->Vider(false);
  // These two point at columns. They are cleared before the column list is emptied so that neither
  // is left pointing at a column that is gone.
  FzrChampDeleteInsert = nullptr;
  FChampInsertUpdate = nullptr;
  FzrChampBIList->Vider(false);
  if (FzrRequeteList) FzrRequeteList->Vider(false);
  if (FzrTableList) FzrTableList->Vider(false);
  FValeurDeleteInsert.Clear();
}

// The copy gets the new owner but the same list pointer and the same light or full form as the
// original, so CopierDans works between two models with the same set of lists.
TzrComponent* TzrModele::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrModele(aNouvelOwner, List(), aNom, FIsLight);
  // Called on TzrComponent directly because this class's version also marks the model modified.
  copie->TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  CopierDans(*copie);
  return copie;
}

void TzrModele::Liberer() {
  // The destructor empties the contents again later. That is harmless, since the lists are still
  // there, only empty, and the two column pointers are already null.
  LibererContenu();
  TzrOwnerFiltre::Liberer();
}

// ---------------------------------------------------------------------------------------------
// Surroundings

TzrConnexion* TzrModele::Connexion() const { return dynamic_cast<TzrConnexion*>(Owner()); }

IProjetServices* TzrModele::Projet() const { return TrouverProjet(this); }

TzrConnexion* TzrModele::ConnexionDW() const {
  const IProjetServices* projet = Projet();
  return projet ? projet->zrConnDW() : nullptr;
}

// Null when there is no project or when the project does not implement IProjetModeles; callers
// test for it before touching folders, filters or user rights.
IProjetModeles* TzrModele::ProjetModeles() const { return dynamic_cast<IProjetModeles*>(Projet()); }

// Gives the connection's name, a slash and the model's name: model "Stock" under connection
// "Ventes" is "Ventes/Stock". With aNouveauNom it gives the tree name the model would have after a
// rename, which SetNom uses to look for duplicates beforehand. Without an owner the text starts
// with the slash.
std::string TzrModele::NomArbre(const std::string& aNouveauNom) const {
  const TzrComponent* connexion = Owner();
  return (connexion ? connexion->GetNom() : std::string()) + "/" + (aNouveauNom.empty() ? GetNom() : aNouveauNom);
}

std::string TzrModele::CheminModele() const {
  const TzrConnexion* connexion = Connexion();
  // No separator is added, so CheminRepertoire has to end with one. SetNom builds the new path
  // with the same concatenation and ".mdl" suffix; the two must stay identical or a rename would
  // move the document to a place where this method does not look.
  return (connexion ? connexion->CheminRepertoire() : std::string()) + GetNom() + ".mdl";
}

// Appends to aListe without emptying it first, so a caller can gather the columns of several
// models in one list.
void TzrModele::GetChampBIList(TzrChampBIList& aListe) const {
  for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) aListe.Add(FzrChampBIList->GetItem(i));
}

// One sub-query alone does not count: the answer is true from two upwards, and false for a light
// model or while FIsChargement is set, whatever the list holds.
bool TzrModele::GetIsMultiRequete() const { return !FIsChargement && FzrRequeteList && FzrRequeteList->Count() > 1; }

// ---------------------------------------------------------------------------------------------
// Modified flag and setters

void TzrModele::SetIsModified(bool aIsETLAnnuled) {
  // Outside a project nothing restricts changes; inside one only the current user's rights do.
  if (const IProjetServices* projet = Projet(); projet && !IsPermis(projet->zrUtilisateur())) return;
  FIsModified = true;
  // Zeroing both dates makes the model look as if it had not been loaded. Setters pass true for
  // changes such as the SQL text, the distinct flag or the destination, and false for those such
  // as the description, the time-out or the zoom.
  if (aIsETLAnnuled) {
    FDateDernierETL = 0;
    FDateDernierETLOK = 0;
  }
}

namespace {
// Assigns only on a real difference and tells whether it did, so setting a property to its present
// value neither marks the model modified nor voids its load dates. The comparison is exact, also
// for floating-point values.
template <typename T>
bool Changer(T& aChamp, const T& aValeur) {
  if (aChamp == aValeur) return false;
  aChamp = aValeur;
  return true;
}
}  // namespace

void TzrModele::SetDescription(const std::string& aValeur) {
  if (Changer(FDescription, aValeur)) SetIsModified(false);
}
void TzrModele::SetTimeOut(double aValeur) {
  if (Changer(FTimeOut, aValeur)) SetIsModified(false);
}
void TzrModele::SetIsGererTimeOut(bool aValeur) {
  if (Changer(FIsGererTimeOut, aValeur)) SetIsModified(false);
}
void TzrModele::SetFrequenceMAJ(TFrequenceMAJType aValeur) {
  if (Changer(FFrequenceMAJ, aValeur)) SetIsModified(false);
}
void TzrModele::SetDateMAJ(TDateTime aValeur) {
  // Only the day counts: 45000.25 and 45000.75 both floor to 45000, so a change of time within the
  // same day is dropped and the old value stays.
  if (std::floor(aValeur) == std::floor(FDateMAJ)) return;
  FDateMAJ = aValeur;
  SetIsModified(false);
}
void TzrModele::SetDateDernierETL(TDateTime aValeur) {
  if (!Changer(FDateDernierETL, aValeur)) return;
  // The warehouse tables fed by this model record the load too.
  if (TzrConnexion* dw = ConnexionDW()) {
    const TzrModeleBaseList& modeles = dw->zrModeleList();
    for (std::size_t i = 0; i < modeles.Count(); ++i) {
      auto* modele = dynamic_cast<TzrModele*>(modeles.GetModele(i));
      if (!modele || !modele->FzrTableList) continue;
      for (std::size_t j = 0; j < modele->FzrTableList->Count(); ++j) {
        // Tables of other classes give null here and are skipped; only a TzrTableDW whose source
        // is this very model receives the date.
        auto* table = dynamic_cast<TzrTableDW*>(modele->FzrTableList->GetItem(j));
        if (table && table->zrModeleSource() == this) table->SetDateDernierETL(aValeur);
      }
    }
  }
  // The argument must be false: true would reset to zero the date stored a few lines above.
  SetIsModified(false);
}
void TzrModele::SetDateDernierETLOK(TDateTime aValeur) {
  if (!Changer(FDateDernierETLOK, aValeur)) return;
  SetIsModified(false);
}
void TzrModele::SetTexteSQL(const std::string& aValeur) {
  if (Changer(FTexteSQL, aValeur)) SetIsModified(true);
}
void TzrModele::SetIsTexteSQLAuto(bool aValeur) {
  if (!Changer(FIsTexteSQLAuto, aValeur)) return;
  // Going back to automatic text discards the typed SQL. Going the other way keeps the current
  // text as it is.
  if (aValeur) FTexteSQL.clear();
  SetIsModified(true);
}
void TzrModele::SetIsDistinct(bool aValeur) {
  if (Changer(FIsDistinct, aValeur)) SetIsModified(true);
}
void TzrModele::SetIsChargement(bool aValeur) {
  if (!Changer(FIsChargement, aValeur)) return;
  // Leaving this mode also returns the SQL to automatic, which clears any typed text. The nested
  // setter does nothing when the text is automatic already, hence the separate SetIsModified
  // below.
  if (!aValeur) SetIsTexteSQLAuto(true);
  SetIsModified(true);
}
void TzrModele::SetModeInsertion(TModeInsertionType aValeur) {
  if (Changer(FModeInsertion, aValeur)) SetIsModified(false);
}
void TzrModele::SetZoom(int aValeur) {
  if (Changer(FZoom, aValeur)) SetIsModified(false);
}
void TzrModele::SetDestinationType(TModeleDestinationType aValeur) {
  if (!Changer(FDestinationType, aValeur)) return;
  if (aValeur == iCSV) {
    // A model written to a CSV file cannot be distributed any more.
    if (IProjetModeles* projet = ProjetModeles()) {
      // The folders are loaded before the model is taken out of them. The users' models are saved
      // only if the model really was in a folder and the folders themselves were saved, so a
      // failed first save stops the second.
      projet->ChargerDossierDiffuseEtUtilisateur();
      if (projet->RetirerModeleDesDossiersDiffuses(this) && projet->SauverDossierDiffuse())
        projet->SauverUtilisateurModeles();
    }
  }
  SetIsModified(true);
}
void TzrModele::SetCheminDestination(const std::string& aValeur) {
  if (Changer(FCheminDestination, aValeur)) SetIsModified(true);
}
void TzrModele::SetIsInclureSourceETL(bool aValeur) {
  if (Changer(FIsInclureSourceETL, aValeur)) SetIsModified(false);
}
void TzrModele::SetIsCSVAvecLibelle(bool aValeur) {
  if (Changer(FIsCSVAvecLibelle, aValeur)) SetIsModified(true);
}
void TzrModele::SetIsCompterLigne(bool aValeur) {
  if (Changer(FIsCompterLigne, aValeur)) SetIsModified(false);
}
void TzrModele::SetIsFermerConnexion(bool aValeur) {
  if (Changer(FIsFermerConnexion, aValeur)) SetIsModified(false);
}
void TzrModele::SetNombreMultiligne(int aValeur) {
  if (Changer(FNombreMultiligne, aValeur)) SetIsModified(false);
}
// The stored number is kept but hidden when the warehouse cannot insert several rows at once: a
// setting of 50 reads as 1 there, and as 50 again once a capable warehouse is in place.
int TzrModele::GetNombreMultiligne() const {
  const TzrConnexion* dw = ConnexionDW();
  return dw && dw->IsSupporteInsertionMultiLigne() ? FNombreMultiligne : 1;
}
void TzrModele::SetIsNommageAuto(bool aValeur) {
  if (Changer(FIsNommageAuto, aValeur)) SetIsModified(true);
}
void TzrModele::SetIsConserverIndex(bool aValeur) {
  if (Changer(FIsConserverIndex, aValeur)) SetIsModified(false);
}
void TzrModele::SetIsDisponible(bool aValeur) {
  if (Changer(FIsDisponible, aValeur)) SetIsModified(false);
}
void TzrModele::SetzrChampDeleteInsert(TzrChampBI* aChamp) {
  if (Changer(FzrChampDeleteInsert, aChamp)) SetIsModified(false);
}
void TzrModele::SetOperateurDeleteInsert(TFiltreOperateurType aValeur) {
  if (Changer(FOperateurDeleteInsert, aValeur)) SetIsModified(false);
}
void TzrModele::SetValeurDeleteInsertCommaText(std::string_view aTexte) {
  // The comparison is on the comma text, so the same values written with other quoting count as a
  // change.
  if (aTexte == FValeurDeleteInsert.CommaText()) return;
  FValeurDeleteInsert.SetCommaText(aTexte);
  SetIsModified(false);
}
void TzrModele::SetValeurDeleteInsert2(const std::string& aValeur) {
  if (Changer(FValeurDeleteInsert2, aValeur)) SetIsModified(false);
}
void TzrModele::SetIsTexteAutomatiqueDeleteInsert(bool aValeur) {
  if (Changer(FIsTexteAutomatiqueDeleteInsert, aValeur)) SetIsModified(false);
}
void TzrModele::SetTexteDeleteInsert(const std::string& aValeur) {
  if (Changer(FTexteDeleteInsert, aValeur)) SetIsModified(false);
}
void TzrModele::SetChampInsertUpdate(TzrChampBI* aChamp) {
  if (Changer(FChampInsertUpdate, aChamp)) SetIsModified(false);
}

void TzrModele::SetzrTraductionListCommaText(std::string_view aTexte) {
  if (aTexte == GetzrTraductionListCommaText()) return;
  TzrOwnerFormule::SetzrTraductionListCommaText(aTexte);
  SetIsModified(false);
}

void TzrModele::SetProprietaire(const std::string& Value) {
  if (Value == Proprietaire()) return;
  // Marked before the owner changes: the current owner's rights decide.
  SetIsModified(false);
  TzrOwnerFormule::SetProprietaire(Value);
}

void TzrModele::SetProprietaireModifie(const std::string& Value) {
  if (Value == ProprietaireModifie()) return;
  TzrOwnerFormule::SetProprietaireModifie(Value);
  SetIsModified(false);
}

// ---------------------------------------------------------------------------------------------
// Warehouse destination

std::string TzrModele::NomTableSQL(bool aIsPrefixeBibliotheque) {
  // The name is generated on first request, which is why this getter is not const. Passing false
  // skips the uniqueness test and, with it, the modified flag, so merely reading the name does not
  // mark the model changed.
  if (FNomTableSQL.empty() && FIsNommageAuto) RegenererNomTableSQL(false);
  if (aIsPrefixeBibliotheque) {
    if (const TzrConnexion* dw = ConnexionDW(); dw && dw->IsAS400()) {
      // The library and the table are delimited separately and then joined. Without the prefix the
      // plain name comes back undelimited, which GetNomTableSQLAvecDelim depends on, as it adds
      // the delimiters itself.
      return dw->AjouterDelimTable(dw->GetBibliothequeAS400()) + dw->SyntaxeSQL().SeparateurBiblioAS400 +
             dw->AjouterDelimTable(FNomTableSQL);
    }
  }
  return FNomTableSQL;
}

void TzrModele::RegenererNomTableSQL(bool aIsTesterUnicite) { RegenererNomTableSQL(aIsTesterUnicite, nullptr); }

void TzrModele::RegenererNomTableSQL(bool aIsTesterUnicite, TzrIndexNomsTableSQL* aIndex) {
  const TzrConnexion* connexion = Connexion();
  const auto* connexions = connexion ? dynamic_cast<const TzrConnexionList*>(connexion->List()) : nullptr;
  if (connexions) {
    FNomTableSQL = connexions->GenererNomTableSQL(*this, aIsTesterUnicite, aIndex);
  } else {
    // A model outside any project list has no other model to be unique among.
    const TzrConnexionList seul;
    FNomTableSQL = seul.GenererNomTableSQL(*this, aIsTesterUnicite);
  }
  // Only a regeneration that tests uniqueness counts as a change, and it voids the load dates
  // because the data already loaded sits under the former name.
  if (aIsTesterUnicite) SetIsModified(true);
}

void TzrModele::SetNomTableSQL(const std::string& aNom) {
  // A name set by hand is ignored while naming is automatic; automatic naming has to be switched
  // off first.
  if (FIsNommageAuto || aNom == FNomTableSQL) return;
  if (ConnexionDW()) {
    try {
      // Read before FNomTableSQL changes, since afterwards the old table could no longer be named.
      // The library prefix is included so that an AS/400 table is looked up in its own library.
      const std::string ancien = NomTableSQL(true);
      if (IsTableEntrepotExistante(ancien)) SupprimerTableEntrepot(ancien, true);
    } catch (const std::exception&) {
      // The old table may stay behind; the rename goes on.
    }
  }
  std::vector<TzrModele*> enfants;
  GetChildModeleList(enfants);
  // The warehouse models built on this one are marked modified as well but keep their load dates;
  // this model's own dates are voided below.
  for (TzrModele* enfant : enfants) enfant->SetIsModified(false);
  FNomTableSQL = aNom;
  SetIsModified(true);
}

std::string TzrModele::GetNomTableSQLAvecDelim() {
  const std::string nom = NomTableSQL(false);
  const TzrConnexion* dw = ConnexionDW();
  if (!dw) return nom;
  if (dw->IsAS400()) return dw->AjouterDelimTable(dw->GetBibliothequeAS400()) + "/" + dw->AjouterDelimTable(nom);
  return dw->AjouterDelimTable(nom);
}

// A 40-letter ASCII table name keeps its first 27 letters and becomes 29 long with the suffix. Two
// long names that share those 27 letters therefore give the same text.
std::string TzrModele::GetNomTableSQLPourIndex() { return Utf8Left(NomTableSQL(false), kLongueurPrefixeIndex) + "_I"; }

std::string TzrModele::GetAliasSQL() {
  return NomSQLValide("A_" + NomTableSQL(false), static_cast<int>(kLongueurMaxAliasModele));
}

// This class reports no table, so the steps in SetNom and SetNomTableSQL that depend on a true
// answer are passed over when this version answers.
bool TzrModele::IsTableEntrepotExistante(const std::string& /*aNomTable*/) const { return false; }

bool TzrModele::SupprimerTableEntrepot(const std::string& /*aNomTable*/, bool /*aIsDemanderConfirmation*/) {
  return false;
}

// ---------------------------------------------------------------------------------------------
// Rename and delete

namespace {

// Moves aAncien to aNouveau unless aNouveau exists: a stray file under the new name is never
// replaced. Throws ExceptionDetail when the move does not happen.
void DeplacerSansRemplacer(const fs::path& aAncien, const fs::path& aNouveau) {
  // The kernel tests for the target and moves the file in one step, so no other process can create
  // the new name between a check and the move.
  if (::renameat2(AT_FDCWD, aAncien.c_str(), AT_FDCWD, aNouveau.c_str(), RENAME_NOREPLACE) == 0) return;
  int erreur = errno;
  if (erreur == EINVAL || erreur == ENOSYS) {
    // A file system without the exclusive rename: a hard link fails on an existing name too.
    if (::link(aAncien.c_str(), aNouveau.c_str()) == 0) {
      ::unlink(aAncien.c_str());
      return;
    }
    // The failure of link replaces the earlier EINVAL or ENOSYS, so the messages below describe
    // the last attempt, including a target that already exists.
    erreur = errno;
  }
  if (erreur == EEXIST) throw ExceptionDetail(Msg(strrs_FichierModeleExisteDeja, aNouveau.string()));
  throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aNouveau.string()), std::strerror(erreur));
}

}  // namespace

void TzrModele::SetNom(const std::string& aNom) {
  if (aNom == GetNom()) return;
  // An invalid file name is dropped without an error and the model keeps its name, whereas a
  // duplicate tree name or an occupied file throws.
  if (!IsNomFichierValide(aNom)) return;
  if (const auto* modeles = dynamic_cast<const TzrModeleList*>(List());
      modeles && modeles->IndexOfNomArbre(NomArbre(aNom), this) >= 0)
    throw ExceptionDetail(Msg(strrs_ModExistChanger));

  // The disk is checked before anything changes: a file already under the new name (a stray
  // document, a model of another program) is never overwritten, now or at the next save.
  const TzrConnexion* connexion = Connexion();
  const std::string dossier = connexion ? connexion->CheminRepertoire() : std::string();
  const fs::path ancienChemin = CheminModele();
  const fs::path nouveauChemin = dossier + aNom + ".mdl";
  std::error_code ec;
  const bool isAncienExistant = fs::exists(ancienChemin, ec);
  if (fs::exists(nouveauChemin, ec) && !(isAncienExistant && fs::equivalent(ancienChemin, nouveauChemin, ec)))
    throw ExceptionDetail(Msg(strrs_FichierModeleExisteDeja, nouveauChemin.string()));

  bool isTableExistante = false;
  if (FIsNommageAuto && ConnexionDW()) {
    try {
      // Asked while the old automatic name still holds, because the rename below regenerates it. A
      // warehouse that cannot answer counts as having no table, so it does not block the rename.
      isTableExistante = IsTableEntrepotExistante(NomTableSQL(true));
    } catch (const std::exception&) {
      isTableExistante = false;
    }
  }
  CurseurOccupe occupe;
  const std::string ancienNom = GetNom();
  const std::string ancienNomArbre = NomArbre();
  // Kept for the drop at the end, once the model has its new table name. The test for empty avoids
  // generating a name merely to record it.
  const std::string ancienneTable = FNomTableSQL.empty() ? std::string() : NomTableSQL(true);

  // The file moves first; the name changes only once the document is under it.
  IProjetServices* projet = Projet();
  const bool isSVN = isAncienExistant && projet && projet->GetIsSVN();
  if (isAncienExistant) {
    // Under version control the old document stays in place until SVNDelete, so undoing only means
    // removing the copy. With copy_options::none the copy throws if the target exists, matching
    // the refusal to replace in the other branch.
    if (isSVN) fs::copy_file(ancienChemin, nouveauChemin, fs::copy_options::none);
    else DeplacerSansRemplacer(ancienChemin, nouveauChemin);
  }
  try {
    TzrOwnerFormule::SetNom(aNom);
    if (FIsNommageAuto) RegenererNomTableSQL(true);
  } catch (...) {
    // The model keeps its old name, and its document goes back under it.
    TzrOwnerFormule::SetNom(ancienNom);
    // The error_code overloads keep a failed undo from throwing, so the exception that stopped the
    // rename is the one the caller receives.
    if (isSVN) fs::remove(nouveauChemin, ec);
    else if (isAncienExistant) fs::rename(nouveauChemin, ancienChemin, ec);
    throw;
  }
  // Version control is told only after the name and table name have both changed, because the undo
  // above does not take these two calls back.
  if (isSVN) {
    projet->SVNDelete(ancienChemin.string());
    projet->SVNAdd(nouveauChemin.string());
  }

  if (isTableExistante && FIsNommageAuto) {
    try {
      SupprimerTableEntrepot(ancienneTable, true);
    } catch (const std::exception&) {
      // Dropping the old warehouse table is a courtesy; the rename stands.
    }
  }
  // Users' filters name models by tree name: the unbound ones would lose this one.
  if (IProjetModeles* projetModeles = ProjetModeles())
    projetModeles->RenommerModeleDansFiltresUtilisateurs(ancienNomArbre, NomArbre());
}

void TzrModele::Supprimer() {
  IProjetModeles* projet = ProjetModeles();
  const bool isData = projet && projet->IsProjetData();
  if (isData) {
    projet->SetIsSuppressionModeleEC(true);
    // Lowered before the deletion so that a true value read afterwards was raised in between. The
    // user list is then saved once, after the contents are gone.
    projet->SetIsSauverUtilisateurList(false);
  }
  if (projet && !projet->IsEnChargement()) projet->ChargerDossierDiffuseEtUtilisateur();
  if (OnBeforeSupprimer) OnBeforeSupprimer(this);

  try {
    // The WHERE tree is detached from the model before it is deleted, and goes while the columns
    // and tables are still there. The lists that follow are emptied in the same dependency order
    // as in LibererContenu.
    if (TzrFiltreGroupe* where = zrFiltreWhere()) {
      SetzrFiltreWhere(nullptr);
      where->Supprimer();
    }
    if (FzrJointureList) FzrJointureList->Vider(true);
    if (FzrLienVirtuelList) FzrLienVirtuelList->Vider(true);
    FzrChampDeleteInsert = nullptr;
    FChampInsertUpdate = nullptr;
    FzrChampBIList->Vider(true);
    if (FzrRequeteList) FzrRequeteList->Vider(true);
    if (FzrTableList) FzrTableList->Vider(true);
  } catch (...) {
    // The project's deletion flag must not stay raised when a deletion fails halfway, so it is
    // lowered before the exception goes on.
    if (isData) projet->SetIsSuppressionModeleEC(false);
    throw;
  }
  if (isData) {
    projet->SetIsSuppressionModeleEC(false);
    if (projet->GetIsSauverUtilisateurList()) {
      projet->SauverUtilisateurList();
      projet->SetIsSauverUtilisateurList(false);
    }
  }
  if (projet) {
    projet->RetirerModeleDesDossiersDiffuses(this);
    projet->SupprimerModeleAutorise(this);
  }

  // The path depends on the owner and the name, so it is worked out before the model leaves its
  // list and the base class deletes it. The document goes after the contents: an exception while
  // emptying them leaves the file on disk.
  const std::string chemin = CheminModele();
  IProjetServices* services = Projet();
  if (services && services->GetIsSVN()) services->SVNDelete(chemin);
  SupprimerFichier(chemin, services && services->IsSupprimerDansCorbeille());

  if (List()) List()->Remove(this);
  // The HAVING tree goes with the filter owner's own deletion.
  TzrOwnerFormule::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// Sub-queries and zoom

void TzrModele::RetirerRequete(TzrRequete* aRequete) {
  if (FzrRequeteList) FzrRequeteList->Remove(aRequete);
}

// The number changes first, then each table that has a visual is resized from the old zoom to the
// new one. On a light model only the number changes.
void TzrModele::ZoomPlus() {
  const int ancien = FZoom;
  SetZoom(FZoom + 1);
  if (FzrTableList)
    for (std::size_t i = 0; i < FzrTableList->Count(); ++i)
      if (TzrVisuelTable* visuel = FzrTableList->GetItem(i)->zrVisuelTable()) visuel->Redimensionner(ancien, FZoom);
}

void TzrModele::ZoomMoins() {
  if (FZoom <= kZoomMinimum) return;
  const int ancien = FZoom;
  SetZoom(FZoom - 1);
  if (FzrTableList)
    for (std::size_t i = 0; i < FzrTableList->Count(); ++i)
      if (TzrVisuelTable* visuel = FzrTableList->GetItem(i)->zrVisuelTable()) visuel->Redimensionner(ancien, FZoom);
}

// ---------------------------------------------------------------------------------------------
// Owner rules and dependants

void TzrModele::GetChildModeleList(std::vector<TzrModele*>& aModeleList) const {
  TzrConnexion* dw = ConnexionDW();
  if (!dw) return;
  const TzrModeleBaseList& modeles = dw->zrModeleList();
  for (std::size_t i = 0; i < modeles.Count(); ++i) {
    auto* modele = dynamic_cast<TzrModele*>(modeles.GetModele(i));
    if (!modele || !modele->FzrTableList) continue;
    for (std::size_t j = 0; j < modele->FzrTableList->Count(); ++j) {
      if (modele->FzrTableList->GetItem(j)->GetzrModeleSource() != this) continue;
      // A model is listed once: the search covers models the caller already had in the list, and
      // the break below stops at the first matching table, so three tables fed by this model add
      // one entry.
      if (std::find(aModeleList.begin(), aModeleList.end(), modele) == aModeleList.end()) aModeleList.push_back(modele);
      break;
    }
  }
}

bool TzrModele::HasModeleEnfant() const {
  std::vector<TzrModele*> enfants;
  GetChildModeleList(enfants);
  return !enfants.empty();
}

// An administrator passes at once. Anyone else must own the model, or it must belong to everyone,
// and the same must hold for each dependent model, down the whole chain. The recursion relies on
// source links that do not form a loop. With no user, only models that belong to everyone pass.
bool TzrModele::IsProprioOuAdminAvecUtilisant(const IUtilisateur* aUtilisateur) const {
  if (aUtilisateur && aUtilisateur->IsAdmin()) return true;
  if (Proprietaire() != kProprietaireTous && (!aUtilisateur || aUtilisateur->GetNomUtilisateur() != Proprietaire()))
    return false;
  std::vector<TzrModele*> enfants;
  GetChildModeleList(enfants);
  return std::all_of(enfants.begin(), enfants.end(), [aUtilisateur](const TzrModele* enfant) {
    return enfant->IsProprioOuAdminAvecUtilisant(aUtilisateur);
  });
}

bool TzrModele::IsDisponibiliteModifiable(const IUtilisateur* aUtilisateur) const {
  // Making an unavailable model available again is open to anyone; the tests below apply only to a
  // model that is available now.
  if (!FIsDisponible || (aUtilisateur && aUtilisateur->IsAdmin())) return true;
  const std::string nom = aUtilisateur ? aUtilisateur->GetNomUtilisateur() : std::string();
  if (nom != Proprietaire() && nom != kProprietaireTous) return false;
  std::vector<TzrModele*> enfants;
  GetChildModeleList(enfants);
  for (const TzrModele* enfant : enfants)
    if (enfant->Proprietaire() != Proprietaire()) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// TzrModeleList

TzrModele* TzrModeleList::GetItem(std::size_t index) const {
  // The reference cast throws std::bad_cast on an item that is not a model, so callers can use the
  // result without a null test.
  return &dynamic_cast<TzrModele&>(*TzrList::GetItem(index));
}

TzrModele* TzrModeleList::GetByNom(std::string_view aNom, const TzrModele* aModeleExclu) const {
  return dynamic_cast<TzrModele*>(TzrList::GetByNom(aNom, aModeleExclu, false));
}

// An exact comparison of tree names. The exclusion lets SetNom ask about a future name without the
// model being renamed matching itself.
int TzrModeleList::IndexOfNomArbre(const std::string& aNomArbre, const TzrModele* aModeleExclu) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i) != aModeleExclu && GetItem(i)->NomArbre() == aNomArbre) return static_cast<int>(i);
  return -1;
}

std::string TzrModeleList::NomParDefaut(const std::type_info* /*aClass*/) const {
  // The Excel, text and consolidation model classes name their own defaults.
  return Msg(strrs_ModeleSimple);
}

TModeleNature TzrModeleList::GetNature() const {
  // An empty list counts as simple; this also protects the read of the first item below.
  if (Count() == 0) return mnSimple;
  const TModeleNature premiere = GetItem(0)->GetNature();
  for (std::size_t i = 1; i < Count(); ++i)
    if (GetItem(i)->GetNature() != premiere) return mnHeterogene;
  return premiere;
}

namespace {
// Compares each model from the second on with the first: 30, 30, 60 fails at index 2. An empty
// list or a single model gives true, and the first item is not read in those cases.
template <typename Lire>
bool TousCommeLePremier(const TzrModeleList& aListe, Lire aLire) {
  for (std::size_t i = 1; i < aListe.Count(); ++i)
    if (!(aLire(*aListe.GetItem(i)) == aLire(*aListe.GetItem(0)))) return false;
  return true;
}
}  // namespace

bool TzrModeleList::IsMemeIsChargement() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.IsChargement(); });
}
bool TzrModeleList::IsMemeDescription() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.Description(); });
}
bool TzrModeleList::IsMemeFrequenceMAJ() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.FrequenceMAJ(); });
}
bool TzrModeleList::IsMemeDateMAJ() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.DateMAJ(); });
}
bool TzrModeleList::IsMemeTimeOut() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.TimeOut(); });
}
bool TzrModeleList::IsMemeCheminDestination() const {
  return TousCommeLePremier(*this, [](const TzrModele& m) { return m.CheminDestination(); });
}

bool TzrModeleList::IsDestinationTousCSV() const {
  // Unlike the IsMeme tests, an empty list gives false: no selection is not a selection of CSV
  // models.
  if (Count() == 0) return false;
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->DestinationType() != iCSV) return false;
  return true;
}

bool TzrModeleList::IsDestinationTousDW() const {
  if (Count() == 0) return false;
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->DestinationType() != iDW) return false;
  return true;
}

// Models of another nature than mnDW are ignored. This test and the next are not opposites: both
// are true when the list has no such model, and both are false when the settings are mixed.
bool TzrModeleList::IsInclureSourceETLTousNon() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->GetNature() == mnDW && GetItem(i)->IsInclureSourceETL()) return false;
  return true;
}

bool TzrModeleList::IsInclureSourceETLTousOui() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->GetNature() == mnDW && !GetItem(i)->IsInclureSourceETL()) return false;
  return true;
}

bool TzrModeleList::IsExiteModified() const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsModified()) return true;
  return false;
}

}  // namespace vantelo
