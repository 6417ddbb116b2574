/*
 * Gives a report its own fields, each built on a source field or standing alone as a calculation,
 * and answers questions about lists of them. A field finds its report through its owner, and from
 * there the project, the model and the language. Its settings live in the field, while formulas,
 * sorting and masks go through the base class. Deleting or renaming a field also updates the
 * neighbours that refer to it. The list questions are linear scans in list order, built from a few
 * templates that take a test. PreparerFixer has to run before PositionFixer can find anything.
 */
#include "report/definition/ChampReport.h"

#include <algorithm>
#include <stdexcept>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/objects/CommentText.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// Subtotal flags are stored from aSomme to aDefaut inclusive, so aSomme is at index 0. The range
// is checked first because a negative difference would turn into a huge unsigned index.
std::size_t IndexSousTotal(TAgregationType aAgregation) {
  if (aAgregation < aSomme || aAgregation > aDefaut) throw std::out_of_range("Subtotal kind out of range");
  return static_cast<std::size_t>(aAgregation - aSomme);
}

bool IsTriIndicateur(TTriType aTri) { return aTri == tCroissant || aTri == tDecroissant; }
bool IsTriFixe(TTriType aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }

// The three condition roles share one suffix, and a cell has none. The final return covers a value
// that no case lists.
const char* SuffixeRole(TFonctionType aFonction) {
  switch (aFonction) {
    case fLigne: return "_LI";
    case fColonne: return "_CO";
    case fIndicateur: return "_IN";
    case fListing: return "_LG";
    case fCellule: return "";
    case fRupture: return "_RU";
    case fCondition:
    case fConditionMemorise:
    case fConditionTri: return "_CD";
    case fSeuilCouleur: return "_SC";
  }
  return "";
}

// Replaces every "[" aAncien "]" by "[" aNouveau "]" (case-sensitive).
std::string RemplacerReference(std::string aTexte, const std::string& aAncien, const std::string& aNouveau) {
  // The brackets are part of the search, so renaming "CA" changes "[CA]" but leaves "[CA net]"
  // alone.
  const std::string de = "[" + aAncien + "]";
  const std::string par = "[" + aNouveau + "]";
  // The search resumes after the inserted text. Otherwise a new name that itself contains the old
  // reference would be found again without end.
  for (std::size_t position = aTexte.find(de); position != std::string::npos;
       position = aTexte.find(de, position + par.size())) {
    aTexte.replace(position, de.size(), par);
  }
  return aTexte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

TzrChampReport::TzrChampReport(TzrComponent* aOwner) : TzrChampBI(aOwner) {
  CreerObjets();
  SetQualification(qDimension);
}

// Both constructors call this before any setter, since SetzrMasque and Clone expect these objects
// to exist. The five alerts take this field as their owner; the last argument is true for the two
// symbols.
void TzrChampReport::CreerObjets() {
  FzrFormatCellule = std::make_unique<TzrFormatCellule>();
  FAlerte1 = new TzrAlerte(this, false);
  FAlerte2 = new TzrAlerte(this, false);
  FAlerte3 = new TzrAlerte(this, false);
  FSymbole1 = new TzrAlerte(this, true);
  FSymbole2 = new TzrAlerte(this, true);
  Podium.LibelleAutre = Msg(strrs_LibelleAutre);
}

TzrChampReport::TzrChampReport(TzrComponent* aOwner, TzrList* aList, TzrChampBI* aChampBI)
    : TzrChampBI(aOwner, aList, aChampBI) {
  // aChampBI must not be null: it is read without a test below.
  CreerObjets();
  SetzrChampSource(aChampBI);
  // When the source is itself a field of a report, its returned type is taken over.
  if (auto* report = dynamic_cast<TzrChampReport*>(aChampBI)) StockerTypeChamp(report->GetTypeChampRetour());
  TzrComponent::SetzrTraductionListCommaText(aChampBI->GetzrTraductionListCommaText());
  SetTri(tCroissant);
  // Built once from the current name, for example "zrSlicerVentes" for "Ventes"; a later SetNom
  // does not touch it.
  NomSlicer = "zrSlicer" + GetNom();
  // Ascending is the starting order. Only a fixed order of the source replaces it, together with
  // the fixed values it needs.
  if (IsTriFixe(aChampBI->Fixer())) {
    SetTri(aChampBI->Fixer());
    SetValeurFixerCommaText(aChampBI->ValeurFixerCommaText());
    SetIsAfficherElementSansValeur(aChampBI->IsAfficherElementSansValeur());
  }
  SetAgregationFormule(aChampBI->AgregationFormule());
  // The cell format shows the model field's mask.
  if (const TzrMasque* masque = aChampBI->zrMasque()) {
    // The field receives a clone because SetzrMasque takes ownership, and the source keeps its own
    // mask. Without a source mask, the native default is used if there is one.
    SetzrMasque(masque->Clone());
  } else if (std::unique_ptr<TzrMasque> parDefaut = MasqueNatifParDefaut()) {
    SetzrMasque(std::move(parDefaut));
  }
}

TzrChampReport::~TzrChampReport() = default;

// The list is created at the first request and the same one is returned afterwards.
TzrChampReportList& TzrChampReport::CreerDimensionDuplicanteList() {
  if (!FzrDimensionDuplicanteList) FzrDimensionDuplicanteList = std::make_unique<TzrChampReportList>();
  return *FzrDimensionDuplicanteList;
}

// Copies the base part, then the report settings one by one, so a new setting has to be added here
// to survive cloning. The unique identifier is not copied here.
TzrComponent* TzrChampReport::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrChampReport(aNouvelOwner);
  CopierPartieBI(copie, aNom);
  copie->Fonction = Fonction;
  // A field without a source is named in SQL by its report, so the copy asks its new report for a
  // fresh name instead of keeping the original's.
  if (!copie->zrChampSource()) {
    if (auto* report = dynamic_cast<TzrReport*>(aNouvelOwner)) copie->StockerNomSQL(report->NouveauNomSQL(Fonction));
  }
  copie->IsChecked = IsChecked;
  copie->TypeRupture = TypeRupture;
  copie->FSousTotalArray = FSousTotalArray;
  // Copied as a pointer: the copy sorts by the very same indicator as the original. The symbol
  // field below is shared in the same way.
  copie->IndicateurTri = IndicateurTri;
  copie->IsPodium = IsPodium;
  copie->Podium = Podium;
  copie->PositionSousTotal = PositionSousTotal;
  copie->IsInsererLigne = IsInsererLigne;
  copie->IsInsererSautPage = IsInsererSautPage;
  copie->Pourcentage = Pourcentage;
  copie->Cumul = Cumul;
  copie->DifferenceVariation = DifferenceVariation;
  copie->FIsCacherElement1 = FIsCacherElement1;
  copie->FCoefficient = FCoefficient;
  copie->FzrFormatCellule = FzrFormatCellule->Clone();
  copie->IsFormatInclureTotal = IsFormatInclureTotal;
  // The copy owns copies of the alerts.
  const auto remplacer = [copie](TzrAlerte*& aCible, const TzrAlerte* aSource) {
    // The constructor already gave the copy five alerts, so each is released before its pointer is
    // replaced.
    aCible->Liberer();
    aCible = aSource->CloneAlerte(copie);
  };
  remplacer(copie->FAlerte1, FAlerte1);
  remplacer(copie->FAlerte2, FAlerte2);
  remplacer(copie->FAlerte3, FAlerte3);
  remplacer(copie->FSymbole1, FSymbole1);
  remplacer(copie->FSymbole2, FSymbole2);
  copie->IsAlerteInclureTotal = IsAlerteInclureTotal;
  copie->IsAlerte2007 = IsAlerte2007;
  copie->Alerte2007 = Alerte2007;
  copie->Alerte2007_Detail1 = Alerte2007_Detail1;
  copie->Alerte2007_Detail2 = Alerte2007_Detail2;
  copie->Alerte2007_Format = Alerte2007_Format;
  copie->IsAlerte2007InclureTotal = IsAlerte2007InclureTotal;
  copie->FzrAssistantTransfo = TzrAssistantTransfo::Clone(FzrAssistantTransfo.get());
  copie->IsSymbole = IsSymbole;
  copie->zrChampSymbole = zrChampSymbole;
  copie->NomChampSymbole = NomChampSymbole;
  copie->Symbole = Symbole;
  copie->IsFixerSurZone = IsFixerSurZone;
  copie->FixerSurZoneNom = FixerSurZoneNom;
  copie->IsAfficherRupture = IsAfficherRupture;
  copie->FIsUsedTriSurIndicateur = FIsUsedTriSurIndicateur;
  copie->IsLibelleDynamique = IsLibelleDynamique;
  copie->IsAjouterSlicer = IsAjouterSlicer;
  return copie;
}

// Removes the references to this field first, then lets the base class delete it. In a sub-report
// the effect also reaches the final report: links, filters and the fields built on this one.
void TzrChampReport::Supprimer(bool aIsOuvrirFichierUtilisateur) {
  if (TzrReport* report = Report()) {
    report->zrFiltreWhere()->SupprimerFiltreUtilisant(this);
    report->zrFiltreHaving()->SupprimerFiltreUtilisant(this);
    if (Fonction == fRupture) report->zrChampRuptureTrieeList().Remove(this);
    // Only a sub-report has dependants elsewhere; for any other report this stays null and the
    // block below is skipped.
    TzrReport* final = report->IsSousReport() ? report->zrReportFinal() : nullptr;
    if (final) {
      if (TzrLienVirtuelList* liens = final->zrLienVirtuelList()) {
        // The walk goes backwards because deleting a link shortens the list, and the lower
        // positions still to visit do not move.
        for (std::size_t i = liens->Count(); i-- > 0;) {
          auto* lien = dynamic_cast<TzrJointure*>(liens->GetItem(i));
          if (lien && (lien->zrChamp1() == this || lien->zrChamp2() == this)) lien->Supprimer();
        }
      }
      final->zrFiltreWhere()->SupprimerFiltreUtilisant(this);
      final->zrFiltreHaving()->SupprimerFiltreUtilisant(this);
      for (TFonctionType role : {fLigne, fColonne, fIndicateur, fListing, fCellule, fRupture}) {
        TzrChampReportList& liste = final->GetChampReportList(role);
        for (std::size_t i = liste.Count(); i-- > 0;) {
          // Deleting one field can remove others from the same list. If the list falls from 5 to 2
          // entries, positions 3 and 2 no longer exist and are passed over.
          if (i >= liste.Count()) continue;
          TzrChampReport* champ = liste.GetItem(i);
          if (champ->zrChampSource() != this) continue;
          // Rows or columns ranked by this indicator would keep a pointer to a deleted field, so
          // their sort indicator is cleared first.
          if (role == fIndicateur) {
            std::vector<TzrChampReport*> tries;
            final->ChampReportAyantIndicateurDansClassementList(tries, champ);
            for (TzrChampReport* trie : tries) trie->IndicateurTri = nullptr;
          }
          // The recursion lets the dependent field clear its own filters and references before it
          // goes.
          champ->Supprimer(aIsOuvrirFichierUtilisateur);
        }
      }
    }
  }
  if (auto* liste = dynamic_cast<TzrChampReportList*>(List())) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      // Neighbours that show this field as their symbol must drop the pointer before it dangles.
      if (TzrChampReport* champ = liste->GetItem(i); champ->zrChampSymbole == this) champ->zrChampSymbole = nullptr;
    }
  }
  // This comes last because the steps above still read this field, its report and its list.
  TzrChampBI::Supprimer(aIsOuvrirFichierUtilisateur);
}

// ---------------------------------------------------------------------------------------------
// Identity

TzrReport* TzrChampReport::Report() const { return dynamic_cast<TzrReport*>(Owner()); }

// A field whose owner is not a report has no project, and GetModele likewise gives null.
IProjetServices* TzrChampReport::GetProjet() const {
  const TzrReport* report = Report();
  return report ? TrouverProjet(report) : nullptr;
}

TzrModele* TzrChampReport::GetModele() const {
  const TzrReport* report = Report();
  return report ? report->zrModele() : nullptr;
}

TzrOwnerFormule* TzrChampReport::GetOwnerFormule() const { return Report(); }

// With a dynamic label the source's current name is returned, so renaming the source shows here at
// once; otherwise the stored name is used.
std::string TzrChampReport::GetNom() const {
  if (IsLibelleDynamique && zrChampSource()) return zrChampSource()->GetNom();
  return NomStocke();
}

// Renaming also rewrites the formulas of the same list: going from "CA" to "Ventes" turns "[CA]*2"
// into "[Ventes]*2". The name itself is stored even when the formulas are left alone.
void TzrChampReport::SetNom(const std::string& aNom) {
  const std::string ancien = GetNom();
  if (aNom == ancien) return;
  TzrReport* report = Report();
  auto* liste = dynamic_cast<TzrChampReportList*>(List());
  // References are rewritten only if they are unambiguous. The new name must not already be in the
  // report, and the old one must not be a model field, since "[CA]" could then mean that field.
  if (liste && report && report->zrModele() && !report->zrChampBIList().GetByNom(aNom, true, true) &&
      !report->zrModele()->zrChampBIList().GetByNom(ancien, true, true)) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      // A field with a source takes no part in the rewriting; only fields calculated in the report
      // do.
      if (champ->zrChampSource()) continue;
      champ->StockerTexteFormule(RemplacerReference(champ->GetTexteFormule(), ancien, aNom));
      if (TzrAssistantTransfo* assistant = champ->zrAssistantTransfo()) {
        // The assistant keeps its conditions and results as separate texts, so they need the same
        // replacement as the formula.
        for (std::size_t p = 0; p < assistant->zrSiAlorsList().Count(); ++p) {
          TzrSiAlors* paire = assistant->zrSiAlorsList().GetItem(p);
          paire->Si = RemplacerReference(paire->Si, ancien, aNom);
          paire->Alors = RemplacerReference(paire->Alors, ancien, aNom);
        }
        assistant->Sinon = RemplacerReference(assistant->Sinon, ancien, aNom);
      }
    }
  }
  // A report field's SQL name is its own: renaming keeps it.
  StockerNom(aNom);
}

// The label depends on the report's language, so a field without a report has none: the owner's
// type, or "nil", is shown and std::bad_cast is thrown.
std::string TzrChampReport::GetLibelle() const {
  const TzrReport* report = Report();
  if (!report) {
    const auto* owner = Owner();
    MontrerInformation("Interne : " + std::string(owner ? typeid(*owner).name() : "nil"), false);
    throw std::bad_cast();
  }
  return TzrComponent::GetLibelle(report->GetzrLangue());
}

void TzrChampReport::SetLibelle(const std::string& aValeur) {
  const TzrReport* report = Report();
  const IProjetReport* projet = ProjetReport(GetProjet());
  TzrLangue* langue = report ? report->GetzrLangue() : nullptr;
  // With an active language the text is stored as a translation and the name stays. Otherwise the
  // label is the name, and SetNom updates the formulas too.
  if (projet && projet->GetIsLangueActif() && langue) {
    zrTraductionList().SetValue(langue->Id(), aValeur);
  } else {
    SetNom(aValeur);
  }
}

// Computed at the first call and then kept, so a later move in the list or change of role does not
// alter it. Alias "T1" in a row at position 2 gives "T1_LI2"; a field not found in its list gets
// no number.
const std::string& TzrChampReport::UniqueID() const {
  if (FUniqueID.empty()) {
    FUniqueID = AliasSQL() + SuffixeRole(Fonction);
    if (List()) {
      if (const int index = List()->IndexOf(this); index >= 0) FUniqueID += std::to_string(index);
    }
  }
  return FUniqueID;
}

// ---------------------------------------------------------------------------------------------
// Settings

bool TzrChampReport::GetSousTotal(TAgregationType aAgregation) const {
  return FSousTotalArray[IndexSousTotal(aAgregation)];
}

void TzrChampReport::SetSousTotal(TAgregationType aAgregation, bool aValeur) {
  FSousTotalArray[IndexSousTotal(aAgregation)] = aValeur;
}

int TzrChampReport::GetCountSousTotal() const {
  return static_cast<int>(std::count(FSousTotalArray.begin(), FSousTotalArray.end(), true));
}

// Gives the coefficient with a decimal point: "1,5" becomes "1.5". The stored text keeps its
// comma.
std::string TzrChampReport::GetCoefficient() const {
  std::string coefficient = FCoefficient;
  std::replace(coefficient.begin(), coefficient.end(), ',', '.');
  return coefficient;
}

// The stored choice counts only for a checked field in difference or variation mode; in other
// modes it is kept but has no effect.
bool TzrChampReport::GetIsCacherElement1() const {
  return IsChecked && (DifferenceVariation.Mode == aDifference || DifferenceVariation.Mode == aVariation) &&
         FIsCacherElement1;
}

bool TzrChampReport::GetIsAfficherCoeff() const {
  // The comparison is made on text, so "1,0" is read as "1.0" and counts as different from "1".
  return (Fonction == fIndicateur || Fonction == fListing || Fonction == fCellule) && GetCoefficient() != "1";
}

// Numbers run from 1 to 3, so 0 throws. Symbols are not reached through this method.
TzrAlerte& TzrChampReport::Alerte(int aNumero) const {
  switch (aNumero) {
    case 1: return *FAlerte1;
    case 2: return *FAlerte2;
    case 3: return *FAlerte3;
    default: throw std::out_of_range("Alert number out of range");
  }
}

// Recomputes the flag from the rows and columns, so it has to be called again after their sorting
// or check marks change. One checked field sorted up or down by this indicator is enough; without
// a report the flag is false.
void TzrChampReport::InitialiserIsUsedTriSurIndicateur() {
  FIsUsedTriSurIndicateur = false;
  TzrReport* report = Report();
  if (!report) return;
  for (TzrChampReportList* liste : {&report->zrChampLigneList(), &report->zrChampColonneList()}) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      const TzrChampReport* champ = liste->GetItem(i);
      if (champ->IndicateurTri == this && champ->IsChecked && IsTriIndicateur(champ->Tri())) {
        FIsUsedTriSurIndicateur = true;
        return;
      }
    }
  }
}

// A field without a source is calculated by the report itself. With the argument set, only that
// case counts; otherwise a calculated source counts too, provided its model is present and not
// being loaded.
bool TzrChampReport::IsCalcule(bool aIsUniqueCalculDansReport) const {
  if (!zrChampSource()) return true;
  if (aIsUniqueCalculDansReport) return false;
  const auto* source = dynamic_cast<const TzrChampBI*>(zrChampSource());
  if (!source || source->CalculType() == cAucun) return false;
  const TzrModele* modele = source->GetModele();
  return modele && !modele->IsChargement();
}

// One of the three modes differing from aValeur is enough, as is being calculated in the report or
// in the model.
bool TzrChampReport::IsBasedSurOperationCenter() const {
  return Pourcentage.Mode != aValeur || Cumul.Mode != aValeur || DifferenceVariation.Mode != aValeur ||
         IsCalcule(false);
}

// Builds the sorted table that PositionFixer searches, and must run again when the fixed values
// change. For C, A, C the sorted values are A, C, C and their positions 1, 0, 0.
void TzrChampReport::PreparerFixer() {
  const StringList& valeurs = ValeurFixer();
  std::vector<std::size_t> ordre(valeurs.Count());
  // Positions are sorted rather than the values, which leaves the user's order untouched.
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  // A stable sort keeps equal members in their order, so each copy finds the first position.
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return valeurs[a] < valeurs[b]; });
  FValeurFixerTriee.Clear();
  FValeurFixerIndex.Clear();
  for (std::size_t index : ordre) {
    FValeurFixerTriee.Add(valeurs[index]);
    FValeurFixerIndex.Add(std::to_string(valeurs.IndexOf(valeurs[index])));
  }
}

// Binary search in the table made by PreparerFixer. With C, A, C, looking up "C" stops at sorted
// slot 1 and returns 0, its first place in the fixed order. An absent member, or an empty table,
// gives -1.
int TzrChampReport::PositionFixer(std::string_view aMembre) const {
  const auto& triees = FValeurFixerTriee.Lignes();
  // The comparison must be the same plain string order as the sort, or the search could miss
  // members.
  const auto it = std::lower_bound(triees.begin(), triees.end(), aMembre,
                                   [](const std::string& a, std::string_view b) { return a < b; });
  if (it == triees.end() || *it != aMembre) return -1;
  return std::stoi(FValeurFixerIndex[static_cast<std::size_t>(it - triees.begin())]);
}

std::string TzrChampReport::ClassConvertirRuptureToTexte(TRuptureType aRupture) {
  switch (aRupture) {
    case rLigne: return Msg(strrs_Ligne);
    case rColonne: return Msg(strrs_Colonne);
    case rFeuille: return Msg(strrs_Feuille);
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// BI behaviour

std::string TzrChampReport::GetTexteFormule() const { return TzrChampBI::GetTexteFormule(); }

void TzrChampReport::SetTexteFormule(const std::string& aTexte) {
  // An unchanged text stops here, so the base setter runs only for a real change.
  if (aTexte == GetTexteFormule()) return;
  TzrChampBI::SetTexteFormule(aTexte);
}

void TzrChampReport::SetAgregation(TAgregationType aValeur) {
  // The base stores the new aggregation before the symbol's formula is generated from it.
  TzrChampBI::SetAgregation(aValeur);
  // A symbol's formula follows its aggregation.
  if (IsSymbole) GenererTexteFormuleSymbole();
}

void TzrChampReport::SetzrMasque(std::unique_ptr<TzrMasque> aMasque) {
  // The field and its cell format each own a mask. The copy is made first because aMasque is empty
  // once it has been moved.
  std::unique_ptr<TzrMasque> copie = TzrMasque::ClassClone(aMasque.get());
  TzrChampBI::SetzrMasque(std::move(aMasque));
  // The format may not exist yet, in which case only the field receives the mask.
  if (FzrFormatCellule) FzrFormatCellule->SetzrMasque(std::move(copie));
}

// Without a row number the field's direct text is converted; with one, the base reads the value
// for that row. The other value readers below split in the same way.
bool TzrChampReport::GetValeurBooleen(const TzrNoLigne* aNoLigne) {
  if (aNoLigne) return TzrChampBI::GetValeurBooleen(aNoLigne);
  return ClassTexteVersBooleen(ValeurTexteDirecte());
}

double TzrChampReport::GetValeurDateTime(const TzrNoLigne* aNoLigne) {
  if (aNoLigne) return TzrChampBI::GetValeurDateTime(aNoLigne);
  // The field type is passed along because the conversion depends on it.
  return ClassTexteVersDateTime(ValeurTexteDirecte(), TypeChamp());
}

double TzrChampReport::GetValeurNumerique(const TzrNoLigne* aNoLigne) {
  if (aNoLigne) return TzrChampBI::GetValeurNumerique(aNoLigne);
  return ClassTexteVersNumerique(ValeurTexteDirecte());
}

std::string TzrChampReport::GetValeurTexte(const TzrNoLigne* aNoLigne) {
  if (aNoLigne) return TzrChampBI::GetValeurTexte(aNoLigne);
  return ValeurTexteDirecte();
}

bool TzrChampReport::GetIsNull(const TzrNoLigne* aNoLigne) {
  if (aNoLigne) return TzrChampBI::GetIsNull(aNoLigne);
  // Without a row, null means an empty text.
  return ValeurTexteDirecte().empty();
}

// ---------------------------------------------------------------------------------------------
// List

TzrChampReport* TzrChampReportList::GetItem(std::size_t aIndex) const {
  // The cast gives null for an element of another type, and the scans below dereference the
  // result, so such a list must hold report fields only.
  return dynamic_cast<TzrChampReport*>(TzrList::GetItem(aIndex));
}

namespace {
template <typename F>
TzrChampReport* Premier(const TzrChampReportList& aListe, F&& aTest) {
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (TzrChampReport* champ = aListe.GetItem(i); aTest(*champ)) return champ;
  }
  return nullptr;
}
template <typename F>
int Compter(const TzrChampReportList& aListe, F&& aTest) {
  int nombre = 0;
  for (std::size_t i = 0; i < aListe.Count(); ++i) nombre += aTest(*aListe.GetItem(i)) ? 1 : 0;
  return nombre;
}
template <typename F>
TzrChampReport* Nieme(const TzrChampReportList& aListe, int aIndex, F&& aTest) {
  // The rank counts matching fields only and starts at 0. A negative or too large index gives
  // null.
  int rang = 0;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampReport* champ = aListe.GetItem(i);
    if (!aTest(*champ)) continue;
    if (rang++ == aIndex) return champ;
  }
  return nullptr;
}
bool Coche(const TzrChampReport& c) { return c.IsChecked; }
bool Visible(const TzrChampReport& c) { return c.GetIsVisible(); }
bool CocheVisible(const TzrChampReport& c) { return c.IsChecked && c.GetIsVisible(); }
}  // namespace

TzrChampReport* TzrChampReportList::GetByNom(std::string_view aNom) const {
  // Groups are skipped, so a group bearing the same name does not hide a field.
  return Premier(*this, [&](const TzrChampReport& c) { return !c.GetIsGroupe() && c.GetNom() == aNom; });
}

TzrChampReport* TzrChampReportList::GetByLibelle(std::string_view aLibelle) const {
  // Groups are included here, and a field without a report makes GetLibelle throw.
  return Premier(*this, [&](const TzrChampReport& c) { return c.GetLibelle() == aLibelle; });
}

// Keeps the default if it is free, then tries numbers from 2: with "Total" and "Total2" taken, the
// result is "Total3".
std::string TzrChampReportList::NouveauLibelle(const std::string& aLibelleDefaut) const {
  std::string libelle = aLibelleDefaut;
  for (int numero = 2; GetByLibelle(libelle); ++numero) libelle = aLibelleDefaut + std::to_string(numero);
  return libelle;
}

TzrChampReport* TzrChampReportList::GetBySlicer(std::string_view aNomSlicer) const {
  return Premier(*this, [&](const TzrChampReport& c) { return c.IsAjouterSlicer && c.NomSlicer == aNomSlicer; });
}

TzrChampReport* TzrChampReportList::GetConditionByFonction(TFonctionType aFonction) const {
  return Premier(*this, [&](const TzrChampReport& c) { return c.Fonction == aFonction; });
}

TzrChampReport* TzrChampReportList::GetChecked(int aIndex) const { return Nieme(*this, aIndex, Coche); }
TzrChampReport* TzrChampReportList::GetVisible(int aIndex) const { return Nieme(*this, aIndex, Visible); }
TzrChampReport* TzrChampReportList::GetCheckedVisible(int aIndex) const { return Nieme(*this, aIndex, CocheVisible); }
int TzrChampReportList::CountChecked() const { return Compter(*this, Coche); }
int TzrChampReportList::CountVisible() const { return Compter(*this, Visible); }
int TzrChampReportList::CountCheckedVisible() const { return Compter(*this, CocheVisible); }
bool TzrChampReportList::GetHasChecked() const { return Premier(*this, Coche) != nullptr; }
bool TzrChampReportList::HasCheckedVisible() const { return Premier(*this, CocheVisible) != nullptr; }
bool TzrChampReportList::HasCheckedInvisible() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.IsChecked && !c.GetIsVisible(); }) != nullptr;
}
// True as soon as one field is not both checked and visible, so an unchecked field is enough,
// unlike in the previous test.
bool TzrChampReportList::HasUnchekedOuInvisible() const {
  return Premier(*this, [](const TzrChampReport& c) { return !c.IsChecked || !c.GetIsVisible(); }) != nullptr;
}

// Counts the checked fields placed before the given one, which need not be checked itself. With A
// checked, B unchecked and C checked, both B and C give 1. A field outside the list gives -1.
int TzrChampReportList::IndexCheckedOf(const TzrChampReport* aChampReport) const {
  int rang = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrChampReport* champ = GetItem(i);
    if (champ == aChampReport) return rang;
    if (champ->IsChecked) ++rang;
  }
  return -1;
}

int TzrChampReportList::IndexCheckedVisibleOf(const TzrChampReport* aChampReport) const {
  int rang = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrChampReport* champ = GetItem(i);
    if (champ == aChampReport) return rang;
    if (CocheVisible(*champ)) ++rang;
  }
  return -1;
}

// Gives the number of checked fields before the first visible one, whether or not that one is
// checked; -1 if none is visible.
int TzrChampReportList::IndexVisibleDansChecked() const {
  int rang = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrChampReport* champ = GetItem(i);
    if (champ->GetIsVisible()) return rang;
    if (champ->IsChecked) ++rang;
  }
  return -1;
}

// The index may equal the number of checked fields, which then covers them all. For checked fields
// that are visible, hidden, visible, index 1 gives 0 and index 3 gives 1.
int TzrChampReportList::CountCheckedInvisibleAvant(int aIndexChampChecked) const {
  if (aIndexChampChecked < 0 || aIndexChampChecked > CountChecked()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(aIndexChampChecked) + ")");
  }
  int nombre = 0;
  for (int i = 0; i < aIndexChampChecked; ++i) nombre += GetChecked(i)->GetIsVisible() ? 0 : 1;
  return nombre;
}

bool TzrChampReportList::IsDernierChecked(int aRang) const {
  // A rank outside the list, or that of an unchecked field, is answered with false rather than an
  // exception.
  if (aRang < 0 || static_cast<std::size_t>(aRang) >= Count() || !GetItem(static_cast<std::size_t>(aRang))->IsChecked) {
    return false;
  }
  for (std::size_t i = static_cast<std::size_t>(aRang) + 1; i < Count(); ++i) {
    if (GetItem(i)->IsChecked) return false;
  }
  return true;
}

// Signed distance counting the checked, unmasked fields from the first one included to the second
// one excluded. If A, B and C all count, A to C is 2 and C to A is -2.
int TzrChampReportList::Ecart(const TzrChampReport* aChp, const TzrChampReport* bChp, bool aIsUniquementVisible) const {
  // Tested before the lookups, so the same field gives 0 even when it is not in the list.
  if (aChp == bChp) return 0;
  const int a = IndexOf(aChp);
  const int b = IndexOf(bChp);
  if (a < 0 || b < 0) throw std::out_of_range("List index out of bounds (-1)");
  if (b < a) return -Ecart(bChp, aChp, aIsUniquementVisible);
  int ecart = 0;
  for (int i = a; i < b; ++i) {
    const TzrChampReport* champ = GetItem(static_cast<std::size_t>(i));
    if (!champ->IsMasqued && champ->IsChecked && (!aIsUniquementVisible || champ->GetIsVisible())) ++ecart;
  }
  return ecart;
}

void TzrChampReportList::SetIsNotMasqued() {
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->IsMasqued = false;
}

namespace {
template <typename F>
int Commun(const TzrChampReportList& aListe, F&& aValeur) {
  if (aListe.Count() == 0) return TzrChampReportList::kValeurNonCommune;
  const int premiere = aValeur(*aListe.GetItem(0));
  for (std::size_t i = 1; i < aListe.Count(); ++i) {
    if (aValeur(*aListe.GetItem(i)) != premiere) return TzrChampReportList::kValeurNonCommune;
  }
  return premiere;
}
}  // namespace

int TzrChampReportList::Agregation() const {
  return Commun(*this, [](const TzrChampReport& c) { return static_cast<int>(c.TzrChampBI::Agregation()); });
}
int TzrChampReportList::Tri() const {
  return Commun(*this, [](const TzrChampReport& c) { return static_cast<int>(c.TzrChampBI::Tri()); });
}
int TzrChampReportList::Rupture() const {
  return Commun(*this, [](const TzrChampReport& c) { return static_cast<int>(c.TypeRupture); });
}

// Three states: 0 when no field has this subtotal, 1 when all have it, 2 when they differ. An
// empty list throws, as there is no first field to compare with.
int TzrChampReportList::StateAgregation(TAgregationType aAgregation) const {
  if (Count() == 0) throw std::out_of_range("List index out of bounds (0)");
  const bool premiere = GetItem(0)->GetSousTotal(aAgregation);
  for (std::size_t i = 1; i < Count(); ++i) {
    if (GetItem(i)->GetSousTotal(aAgregation) != premiere) return 2;
  }
  return premiere ? 1 : 0;
}

// Only checked fields are looked at, and an empty set of aggregations gives false.
bool TzrChampReportList::HasAgregation(std::initializer_list<TAgregationType> aSetOfAgregation) const {
  return Premier(*this, [&](const TzrChampReport& c) {
           return c.IsChecked && std::find(aSetOfAgregation.begin(), aSetOfAgregation.end(),
                                           c.TzrChampBI::Agregation()) != aSetOfAgregation.end();
         }) != nullptr;
}
bool TzrChampReportList::HasSymbole() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.IsChecked && c.IsSymbole; }) != nullptr;
}
bool TzrChampReportList::HasAfficherZero() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.IsChecked && c.IsAfficherZero; }) != nullptr;
}
bool TzrChampReportList::HasRupture(TRuptureType aRupture) const {
  return Premier(*this, [&](const TzrChampReport& c) { return c.IsChecked && c.TypeRupture == aRupture; }) != nullptr;
}
bool TzrChampReportList::HasFixerSansAjout() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.IsChecked && c.TzrChampBI::Tri() == tFixeSansAjout; }) !=
         nullptr;
}
// Unchecked fields count here, whereas HasFixerSansAjout ignores them.
bool TzrChampReportList::GetIsExisteFixerSansAjout() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.TzrChampBI::Tri() == tFixeSansAjout; }) != nullptr;
}
bool TzrChampReportList::GetIsAvecTriFixer() const {
  return Premier(*this, [](const TzrChampReport& c) { return c.IsChecked && IsTriFixe(c.TzrChampBI::Tri()); }) !=
         nullptr;
}
bool TzrChampReportList::HasChampDateVisible() const {
  return Premier(*this, [](const TzrChampReport& c) {
           const TChampType type = c.GetTypeChampRetour();
           // A date or time field has to be both checked and visible; the type tested is the one
           // the field returns.
           return CocheVisible(c) && (type == ftzrDateTime || type == ftzrDate || type == ftzrTime);
         }) != nullptr;
}
bool TzrChampReportList::HasCalculTotalBD() const {
  return Premier(*this, [](const TzrChampReport& c) {
           return c.IsChecked && c.IsCalculTotalBD && c.CalculType() == cBDD;
         }) != nullptr;
}
bool TzrChampReportList::HasCalculByVantelo() const {
  // The check mark plays no part here, nor in the two counts that follow.
  return Premier(*this, [](const TzrChampReport& c) { return c.IsFormulePossible(); }) != nullptr;
}
int TzrChampReportList::GetCountChampZoneListing() const {
  return Compter(*this, [](const TzrChampReport& c) { return c.HasZoneListing; });
}
int TzrChampReportList::GetCountRuptureFeuille() const {
  // The role is tested too, so a sheet break type held by a field in another role is not counted.
  return Compter(*this, [](const TzrChampReport& c) { return c.Fonction == fRupture && c.TypeRupture == rFeuille; });
}

}  // namespace vantelo
