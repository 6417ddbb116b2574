/*
 * Keeps a report's definition consistent: its model, its fields by role, its filters, its
 * sub-reports with the links between them, and a few run settings shared by the whole process.
 * Setting the model reloads the usable fields through the project's rights, and the type of the
 * report then decides which role lists are read for queries, formulas and counts. Links and sorted
 * lists only point at fields held elsewhere, so they are emptied before those fields go. A
 * sub-report is tied both ways to its final report, and DefinirSousReport keeps the two sides in
 * step. The process-wide state sits in one object whose mutex guards the current report, its
 * progress handler and the update address.
 */
#include "report/definition/Report.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/VisuelTable.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/NoeudFixer.h"
#include "report/definition/ProjetReport.h"

namespace vantelo {

namespace {

// ClassMessageErreur also searches for this sentence, ignoring case, so that a message already
// asking the question does not ask it twice.
constexpr std::string_view kContinuer = "Voulez-vous continuer ?";

// Process-wide run flags, shared by all reports.
struct EtatReports {
  std::atomic<bool> isAfficherTableur{true};
  std::atomic<bool> isConnecterTableur{true};
  std::atomic<bool> isSauvegarde{true};
  std::atomic<bool> isMajEnCours{false};
  std::atomic<bool> isAnnuled{false};
  // Guards the three members below it. The flags above are atomic and are read one by one without
  // the lock, so two of them read in a row need not belong to the same moment.
  std::mutex verrou;
  std::string adresseMajEnCours;
  TQuandExecuter quandExecuter;
  TzrReport* reportEC = nullptr;
};
EtatReports& Etat() {
  // Built on the first call, with thread-safe initialisation guaranteed by the language, so it
  // exists before any report uses it whatever the order of static objects.
  static EtatReports etat;
  return etat;
}

std::size_t IndexTotal(TAgregationType aAgregation) {
  if (aAgregation < aSomme || aAgregation > aDefaut) throw std::out_of_range("Total kind out of range");
  // The arrays of totals start at aSomme, which maps to index 0. The kinds from aSomme to aDefaut
  // must stay contiguous and in this order for the indexes to hold.
  return static_cast<std::size_t>(aAgregation - aSomme);
}

// Replaces the first occurrence of aDe by aPar.
void RemplacerPremier(std::string& aTexte, std::string_view aDe, std::string_view aPar) {
  // An empty separator would be found at position 0 and insert aPar in front of the text, so it is
  // skipped.
  if (aDe.empty() || aDe == aPar) return;
  const std::size_t position = aTexte.find(aDe);
  if (position != std::string::npos) aTexte.replace(position, aDe.size(), aPar);
}

// Searching resumes after the inserted text, so a field label that itself contains "{field}"
// cannot loop. Spaces left at the ends are trimmed: "Total {field}" with an empty replacement
// gives "Total".
std::string RetirerChamp(std::string aTexte, std::string_view aRemplacement) {
  constexpr std::string_view kChamp = "{field}";
  for (std::size_t position = aTexte.find(kChamp); position != std::string::npos;
       position = aTexte.find(kChamp, position + aRemplacement.size())) {
    aTexte.replace(position, kChamp.size(), aRemplacement);
  }
  const std::size_t debut = aTexte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return aTexte.substr(debut, aTexte.find_last_not_of(' ') - debut + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Report list

TzrReport* TzrReportList::GetItem(std::size_t aIndex) const {
  return dynamic_cast<TzrReport*>(TzrList::GetItem(aIndex));
}

TzrReport* TzrReportList::GetByNom(std::string_view aNom, const TzrReport* aReportExclu) const {
  return dynamic_cast<TzrReport*>(TzrList::GetByNom(aNom, aReportExclu, false));
}

// Orders the reports so that each linked one follows a report already placed, as far as the links
// allow. The first remaining report starts a group, which grows through the links until none
// reaches a new report; then the next remaining one starts another. With A, B, C and a link
// between A and C, the result is A, C, B. Without links the list order is kept.
std::vector<TzrReport*> TzrReportList::Trier(const TzrLienVirtuelList* aLienVirtuelList) const {
  std::vector<TzrReport*> restants;
  for (std::size_t i = 0; i < Count(); ++i) restants.push_back(GetItem(i));
  std::vector<TzrReport*> resultat;
  // A link joins two fields; the report at each end is found as the owner of the field. A field
  // owned by something else gives nullptr and places nothing.
  const auto proprietaire = [](const TzrChamp* aChamp) {
    return aChamp ? dynamic_cast<TzrReport*>(aChamp->Owner()) : nullptr;
  };
  const auto isPlace = [&](const TzrReport* aReport) {
    return aReport && std::find(resultat.begin(), resultat.end(), aReport) != resultat.end();
  };
  const auto restant = [&](const TzrReport* aReport) { return std::find(restants.begin(), restants.end(), aReport); };
  while (!restants.empty()) {
    resultat.push_back(restants.front());
    restants.erase(restants.begin());
    // The scan restarts at the first link after each placement, because a newly placed report can
    // make usable a link that was passed over earlier.
    for (bool isTrouve = true; isTrouve && !restants.empty();) {
      isTrouve = false;
      for (std::size_t i = 0; aLienVirtuelList && i < aLienVirtuelList->Count() && !isTrouve; ++i) {
        const auto* lien = dynamic_cast<const TzrJointure*>(aLienVirtuelList->GetItem(i));
        if (!lien) continue;
        TzrReport* r1 = proprietaire(lien->zrChamp1());
        TzrReport* r2 = proprietaire(lien->zrChamp2());
        // A link works in both directions: whichever end is already placed pulls in the other. The
        // isTrouve test limits each pass to one placement.
        for (auto [place, autre] : {std::pair{r1, r2}, std::pair{r2, r1}}) {
          if (isTrouve || !isPlace(place)) continue;
          if (const auto it = restant(autre); it != restants.end()) {
            resultat.push_back(*it);
            restants.erase(it);
            isTrouve = true;
          }
        }
      }
    }
  }
  return resultat;
}

TzrReport* TzrReportList::GetByLigneColonne(int aLigne, int aColonne) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrReport* report = GetItem(i);
    if (report && report->PositionLigne == aLigne && report->PositionColonne == aColonne) return report;
  }
  return nullptr;
}

bool TzrReportList::HasNoModelReport() const {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (const TzrReport* report = GetItem(i); report && !report->zrModele()) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

TzrReport::TzrReport(TzrComponent* aOwner)
    : TzrOwnerFormule(aOwner), TypeGraphiqueStocke(GetTypeTableur() == tWeb ? gCourbe : gHistogramme) {
  // The report's trees hold report filters: their roots are report groups.
  TzrFiltreGroupe* where = zrFiltreWhere();
  TzrFiltreGroupe* having = zrFiltreHaving();
  // The base class's own roots were fetched before this replacement and are released only once the
  // new ones are in place. GetzrFiltreWhere and GetzrFiltreHaving depend on these group types for
  // their casts.
  SetzrFiltreWhere(new TzrFiltreReportGroupe(this, nullptr, std::string(kNomRacineFiltre)));
  SetzrFiltreHaving(new TzrFiltreReportGroupe(this, nullptr, std::string(kNomRacineFiltre)));
  where->Liberer();
  having->Liberer();
  // Each format slot is filled at once, since Vider dereferences the slots without testing them.
  for (auto& format : FzrFormatReportArray) format = std::make_unique<TzrFormatCellule>();
  FSparklineProprieteLigne = std::make_unique<TzrSparkline>();
  FSparklineProprieteColonne = std::make_unique<TzrSparkline>();
  FzrTitreList.AddTitre(this, std::string(kIdAucune), "");
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  // The report built last becomes the current one and takes over progress messages. Code that
  // builds a temporary report can hold a ScopedReportEC to get the former pair back.
  etat.reportEC = this;
  etat.quandExecuter = [this](TzrReport* aSender, const std::string& aTexte) { QuandExecuter(aSender, aTexte); };
}

TzrReport::~TzrReport() {
  LibererContenu();
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  // The handler captures this report, so it must not outlive it. When another report has become
  // current in the meantime, its registration is left alone.
  if (etat.reportEC == this) {
    etat.reportEC = nullptr;
    etat.quandExecuter = nullptr;
  }
}

// The break fields must stay last: Vider empties the first seven lists in one way and the eighth
// in another. The nullptr past the end is what stops the loops that walk the roles.
TzrChampReportList* TzrReport::ListesRole(std::size_t aIndex) {
  std::array<TzrChampReportList*, 8> listes = {&FzrChampLigneList,        &FzrChampColonneList, &FzrChampIndicateurList,
                                               &FzrChampListingList,      &FzrChampCelluleList, &FzrChampConditionList,
                                               &FzrChampSeuilCouleurList, &FzrChampRuptureList};
  return aIndex < listes.size() ? listes[aIndex] : nullptr;
}

// Both Liberer and the destructor call this, so it must tolerate a second run on lists that are
// already empty. The lists that merely refer to fields are emptied before the role lists.
void TzrReport::LibererContenu() {
  // Fields point at each other and at the model's fields; the links at sub-report fields.
  FzrChampBIList.Clear();
  FzrChampRuptureTrieeList.Clear();
  if (FzrLienVirtuelList) FzrLienVirtuelList->Vider(false);
  for (std::size_t i = 0; TzrChampReportList* liste = ListesRole(i); ++i) liste->Vider(false);
  FzrSousReportList.Vider(false);
  FzrTitreList.Vider(false);
  FCouleurList.Vider(false);
}

void TzrReport::Liberer() {
  LibererContenu();
  TzrOwnerFormule::Liberer();
}

void TzrReport::Supprimer() {
  // Links held by the final report may name this report's fields, so they are removed while the
  // fields still exist and their owner can be compared.
  if (FIsSousReport && FzrReportFinal && FzrReportFinal->zrLienVirtuelList()) {
    TzrLienVirtuelList& liens = *FzrReportFinal->zrLienVirtuelList();
    // Walking backwards keeps the remaining indexes right while links leave the list.
    for (std::size_t i = liens.Count(); i-- > 0;) {
      auto* lien = dynamic_cast<TzrJointure*>(liens.GetItem(i));
      if (!lien) continue;
      const auto appartient = [this](const TzrChamp* aChamp) { return aChamp && aChamp->Owner() == this; };
      if (appartient(lien->zrChamp1()) || appartient(lien->zrChamp2())) lien->Supprimer();
    }
  }
  // The sorted list points at fields of the break list, which the loop below is about to empty.
  FzrChampRuptureTrieeList.Clear();
  for (std::size_t i = 0; TzrChampReportList* liste = ListesRole(i); ++i) liste->Vider(true);
  FzrChampBIList.Clear();
  TzrOwnerFormule::Supprimer();
}

// Empties the content while keeping the report itself, its model and its type. Sub-reports and
// titles go only on request.
void TzrReport::Vider(bool aIsViderMultiReport, bool aIsViderTitre) {
  zrFiltreWhere()->Vider();
  zrFiltreHaving()->Vider();
  // Index 7, the break fields, is left out here and emptied separately below, after the sorted
  // list that refers to it.
  for (std::size_t i = 0; i < 7; ++i) ListesRole(i)->Vider(true);
  FzrChampRuptureTrieeList.Clear();
  FzrChampRuptureList.Vider(false);
  IsFixerLigne = false;
  IsFixerColonne = false;
  IsMaitre = false;
  IsDetail = false;
  NomFeuilleDetailList.Clear();
  if (aIsViderMultiReport) {
    // This drops the links before the sub-reports whose fields they name.
    SetIsMultiReport(false);
    FzrSousReportList.Vider(false);
  }
  if (aIsViderTitre) {
    // Only the texts are cleared: the entries stay, so the report keeps one title object per
    // language.
    for (std::size_t i = 0; i < FzrTitreList.Count(); ++i) FzrTitreList.GetItem(i)->Titre.clear();
  }
  // Only the formats before the sparkline entries are handled here; the sparkline cells are
  // reached through the two sparkline objects in the next loop.
  for (std::size_t i = 0; i < rnpSparklineLigne; ++i) {
    if (TzrZoneTravail* zone = FzrFormatReportArray[i]->zrRange()) zone->LibererCellules();
  }
  for (TzrSparkline* sparkline : {FSparklineProprieteLigne.get(), FSparklineProprieteColonne.get()}) {
    if (TzrZoneTravail* zone = sparkline->FormatCellule().zrRange()) zone->LibererCellules();
  }
}

void TzrReport::SetNom(const std::string& aNom) {
  // The visual table, created when the report becomes a sub-report, shows the name as its title
  // and has to follow each renaming.
  if (zrVisuelTable) zrVisuelTable->DefinirTitre(aNom);
  TzrOwnerFormule::SetNom(aNom);
}

void TzrReport::SetIsLoaded(bool aValeur) {
  FIsLoaded = aValeur;
  // The pending text form is dropped once the report counts as loaded; setting the flag to false
  // does not bring it back.
  if (aValeur) FCommentaire.reset();
}

void TzrReport::SetIsVider(bool aValeur) {
  FIsVider = aValeur;
  if (FIsMultiReport) {
    for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) FzrSousReportList.GetItem(i)->SetIsVider(aValeur);
  }
}

// Keeps the link list present while the flag is on and absent once it is off. Turning it on twice
// keeps the existing links; turning it off loses them, but leaves the sub-reports in place.
void TzrReport::SetIsMultiReport(bool aValeur) {
  FIsMultiReport = aValeur;
  if (aValeur) {
    if (!FzrLienVirtuelList) FzrLienVirtuelList = std::make_unique<TzrLienVirtuelList>();
  } else if (FzrLienVirtuelList) {
    FzrLienVirtuelList->Vider(false);
    FzrLienVirtuelList.reset();
  }
}

// Swaps the default size when a report enters or leaves the gauge type, and only then. A graph 200
// high and 400 wide becomes 250 by 250 as a gauge and goes back afterwards, while one of 300 by
// 400 keeps its size. FIsHorodate is switched off on entry and is not restored on leaving.
void TzrReport::SetEtatType(TReportType aValeur) {
  if (aValeur == FEtatType) return;
  if (aValeur == etJauge) {
    FIsHorodate = false;
    if (HauteurGraphe == 200 && LargeurGraphe == 400) {
      HauteurGraphe = 250;
      LargeurGraphe = 250;
    }
  } else if (FEtatType == etJauge && HauteurGraphe == 250 && LargeurGraphe == 250) {
    HauteurGraphe = 200;
    LargeurGraphe = 400;
  }
  FEtatType = aValeur;
}

// Attaches the report to a final report or detaches it. Attaching forces the listing type and
// drops the break fields; detaching does not bring back the former type or breaks.
void TzrReport::DefinirSousReport(bool aIsSousReport, bool aIsReinitialiserPositionTable, TzrReport* aReportFinal) {
  if (aIsSousReport) {
    FIsSousReport = true;
    FzrReportFinal = aReportFinal;
    SetEtatType(etListing);
    FzrChampRuptureTrieeList.Clear();
    FzrChampRuptureList.Vider(false);
    // The IndexOf test lets this be called again on an attached report without listing it twice.
    if (aReportFinal && aReportFinal->FzrSousReportList.IndexOf(this) < 0) aReportFinal->FzrSousReportList.Add(this);
    // An existing table is kept, so a repeated call preserves its position unless
    // aIsReinitialiserPositionTable asks for a reset to the origin.
    if (!zrVisuelTable) {
      zrVisuelTable = std::make_unique<TzrVisuelTable>(GetNom());
    }
    if (aIsReinitialiserPositionTable) {
      zrVisuelTable->SetHaut(0);
      zrVisuelTable->SetGauche(0);
    }
  } else {
    // Must run before FzrReportFinal is cleared, as the pointer is needed to leave the final
    // report's list.
    if (FzrReportFinal) FzrReportFinal->FzrSousReportList.Remove(this);
    FIsSousReport = false;
    FzrReportFinal = nullptr;
    zrVisuelTable.reset();
    for (std::size_t i = 0; TzrChampReportList* liste = ListesRole(i); ++i) {
      for (std::size_t j = 0; j < liste->Count(); ++j) {
        if (TzrChampList* destinations = liste->GetItem(j)->zrChampDestList()) destinations->Clear();
      }
    }
  }
}

void TzrReport::SetSparklinePropriete(std::unique_ptr<TzrSparkline> aLigne, std::unique_ptr<TzrSparkline> aColonne) {
  // A null argument leaves the present sparkline untouched, so the two members stay non-null after
  // the constructor; Vider relies on it.
  if (aLigne) FSparklineProprieteLigne = std::move(aLigne);
  if (aColonne) FSparklineProprieteColonne = std::move(aColonne);
}

// ---------------------------------------------------------------------------------------------
// Model and fields

void TzrReport::SetzrModele(TzrModele* aModele) {
  // Giving the same model again does not refresh the fields. After a change of rights or folder,
  // ChargerChampBI has to be called directly.
  if (aModele == FzrModele) return;
  TzrModele* precedent = FzrModele;
  FzrModele = aModele;
  try {
    ChargerChampBI();
  } catch (...) {
    // A model the user may not use is refused: the report stays on the model it had, so a failed
    // change never leaves it pointing at the forbidden one.
    FzrModele = precedent;
    // Reloading the former model can fail too, for instance when its access was withdrawn since.
    // The field list is then left empty rather than partly filled.
    try {
      ChargerChampBI();
    } catch (...) {
      FzrChampBIList.Clear();
    }
    // The inner handler has finished by now, so this rethrows the refusal of the new model and not
    // an error from the restoration.
    throw;
  }
}

// Rebuilds the list of usable fields from the model, keeping visible ones that the user is not
// forbidden. The rights depend on zrDossierDiffuse, so the folder must be set before the model.
// The list is cleared first: after an exception it is empty.
void TzrReport::ChargerChampBI() {
  FzrChampBIList.Clear();
  if (!FzrModele) return;
  std::vector<const TzrChamp*> interdits;
  // Without a project service no right is checked, and just the visibility test applies.
  if (const IProjetReport* projet = ProjetReport(TrouverProjet(this))) {
    const auto champs = projet->ChampsInterdits(FzrModele, zrDossierDiffuse);
    // No value means that the model is refused, whereas an empty vector means that it is allowed
    // with no field forbidden. The two must not be confused.
    if (!champs) {
      throw ExceptionDetail(Msg(strrs_UtilisateurModeleInterdit, projet->NomUtilisateur(), FzrModele->NomArbre(),
                                projet->NomDossier(zrDossierDiffuse)));
    }
    interdits = *champs;
  }
  const TzrChampBIList& champs = FzrModele->zrChampBIList();
  for (std::size_t i = 0; i < champs.Count(); ++i) {
    TzrChampBI* champ = champs.GetItem(i);
    if (!champ || !champ->GetIsVisible()) continue;
    if (std::find(interdits.begin(), interdits.end(), champ) != interdits.end()) continue;
    FzrChampBIList.Add(champ);
  }
}

void TzrReport::GetChampBIList(TzrChampBIList& aListe) const {
  // The formulas of a report name the report's own fields of its type.
  const auto ajouter = [&aListe](const TzrChampReportList& aChamps) {
    for (std::size_t i = 0; i < aChamps.Count(); ++i) aListe.Add(aChamps.GetItem(i));
  };
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique: ajouter(FzrChampIndicateurList); break;
    case etJauge:
      ajouter(FzrChampIndicateurList);
      ajouter(FzrChampSeuilCouleurList);
      break;
    case etListing: ajouter(FzrChampListingList); break;
    case etCellule: ajouter(FzrChampCelluleList); break;
    case etZoneChamp:
    case etComboBox:
    case etListe: ajouter(FzrChampConditionList); break;
    default: break;
  }
}

// The three condition functions share one list, so a search by function alone does not tell them
// apart.
TzrChampReportList& TzrReport::GetChampReportList(TFonctionType aFonction) {
  switch (aFonction) {
    case fLigne: return FzrChampLigneList;
    case fColonne: return FzrChampColonneList;
    case fIndicateur: return FzrChampIndicateurList;
    case fListing: return FzrChampListingList;
    case fCellule: return FzrChampCelluleList;
    case fRupture: return FzrChampRuptureList;
    case fCondition:
    case fConditionMemorise:
    case fConditionTri: return FzrChampConditionList;
    case fSeuilCouleur: return FzrChampSeuilCouleurList;
  }
  // Reached only for a value outside the cases above, such as a number cast to the enumeration;
  // the error reports its ordinal.
  const auto ordinal = static_cast<long long>(aFonction);
  std::string nom = "TFonctionType(" + std::to_string(ordinal) + ")";
  throw ExceptionDetail("Dans la méthode GetChampReportList, la fonction " + nom + " n'est pas prise en compte");
}

// Tries CALC, then CALC2, CALC3 and so on. When CALC and CALC2 are taken, the result is CALC3. The
// name is not reserved: two calls without adding a field in between return the same one.
// Uniqueness is checked against the model's usable fields and the list of the given role.
std::string TzrReport::NouveauNomSQL(TFonctionType aFonction) {
  TzrChampReportList& liste = GetChampReportList(aFonction);
  const auto pris = [&](const std::string& aNom) {
    return FzrChampBIList.GetByNomSQL(aNom, false, false) != nullptr ||
           liste.GetByNomSQL(aNom, false, false) != nullptr;
  };
  std::string nom = "CALC";
  for (int numero = 2; pris(nom); ++numero) nom = "CALC" + std::to_string(numero);
  return nom;
}

TzrConnexion* TzrReport::GetConnexion() const {
  if (!FzrModele) return nullptr;
  // A loading model uses its ConnexionDW when it has one, and otherwise falls through to its
  // ordinary connection.
  if (FzrModele->IsChargement()) {
    if (TzrConnexion* entrepot = FzrModele->ConnexionDW()) return entrepot;
  }
  return FzrModele->Connexion();
}

// A sub-report takes the language of its final report and ignores its own settings, so the whole
// multi-report speaks one language. Next comes the logged-in user's language when
// IsLangueUtilisateur is set, which may be nullptr, and last the fixed one.
TzrLangue* TzrReport::GetzrLangue() const {
  if (FIsSousReport && FzrReportFinal) return FzrReportFinal->GetzrLangue();
  if (IsLangueUtilisateur) {
    const IProjetReport* projet = ProjetReport(TrouverProjet(this));
    return projet ? projet->GetLangueUtilisateur() : nullptr;
  }
  return zrLangue;
}

// ---------------------------------------------------------------------------------------------
// Totals and queries

bool TzrReport::GetTotalLigne(TAgregationType aAgregation) const { return FTotalLigneArray[IndexTotal(aAgregation)]; }
void TzrReport::SetTotalLigne(TAgregationType aAgregation, bool aValeur) {
  FTotalLigneArray[IndexTotal(aAgregation)] = aValeur;
}
bool TzrReport::GetTotalColonne(TAgregationType aAgregation) const {
  return FTotalColonneArray[IndexTotal(aAgregation)];
}
void TzrReport::SetTotalColonne(TAgregationType aAgregation, bool aValeur) {
  FTotalColonneArray[IndexTotal(aAgregation)] = aValeur;
}

// Row totals add up across columns, so they count only when at least one column field is checked.
// With two kinds switched on and no checked column field the result is 0, though the flags stay
// set.
int TzrReport::GetCountTotalLigne() {
  if (!FzrChampColonneList.GetHasChecked()) return 0;
  return static_cast<int>(std::count(FTotalLigneArray.begin(), FTotalLigneArray.end(), true));
}

// The mirror case: column totals depend on the row fields.
int TzrReport::GetCountTotalColonne() {
  if (!FzrChampLigneList.GetHasChecked()) return 0;
  return static_cast<int>(std::count(FTotalColonneArray.begin(), FTotalColonneArray.end(), true));
}

TzrFiltreReportGroupe* TzrReport::GetzrFiltreWhere() const {
  return dynamic_cast<TzrFiltreReportGroupe*>(zrFiltreWhere());
}

TzrFiltreReportGroupe* TzrReport::GetzrFiltreHaving() const {
  return dynamic_cast<TzrFiltreReportGroupe*>(zrFiltreHaving());
}

// Appends to aListe without emptying it, the report's own filters first and then those of each
// sub-report, recursively.
void TzrReport::RemplirFiltreInviteList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                                        bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  if (const TzrFiltreReportGroupe* racine = aIsFiltreWhere ? GetzrFiltreWhere() : GetzrFiltreHaving()) {
    racine->GetzrFiltreInviteList_(aListe, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  }
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    FzrSousReportList.GetItem(i)->RemplirFiltreInviteList(aIsFiltreWhere, aListe, aIsJusteActif, aIsJusteNouvelle,
                                                          aIsJusteExistante);
  }
}

bool TzrReport::GetIsCondition() const {
  return FEtatType == etZoneLibre || FEtatType == etZoneChamp || FEtatType == etComboBox || FEtatType == etListe;
}

bool TzrReport::IsConditionZoneChampVisible() const {
  return FEtatType == etZoneChamp ? IsConditionZoneChampVisibleStocke : true;
}

// A field zone takes the type of its first condition field, checked or not. The stored type serves
// the other report types and a zone that has no field yet.
TChampType TzrReport::TypageCondition() {
  if (FEtatType == etZoneChamp && FzrChampConditionList.Count() > 0) {
    return FzrChampConditionList.GetItem(0)->GetTypeChampRetour();
  }
  return TypageConditionStocke;
}

bool TzrReport::GetHasRupture() { return FzrChampRuptureList.GetHasChecked(); }

// A title needs no model. A multi-report is judged by its sub-reports alone, its own model being
// ignored, and with none at all it counts as configured.
bool TzrReport::GetIsModeleConfigured() {
  if (FEtatType == etTitre) return true;
  if (FIsMultiReport) {
    for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
      if (!FzrSousReportList.GetItem(i)->GetIsModeleConfigured()) return false;
    }
    return true;
  }
  return FzrModele != nullptr;
}

// Fits the stored choice to the report type at reading time without changing it. A stored gSecteur
// reads as gCourbe on an etGraphique report and is found again when the type goes back to
// etCamembert.
TGraphiqueType TzrReport::TypeGraphique() const {
  const TGraphiqueType stocke = TypeGraphiqueStocke;
  switch (FEtatType) {
    case etCamembert: return (stocke == gSecteur || stocke == gAnneau) ? stocke : gSecteur;
    case etGraphique:
      return (stocke == gHistogramme || stocke == gBarre || stocke == gCourbe || stocke == gAire ||
              stocke == gNuageDePoints)
                 ? stocke
                 : gCourbe;
    case etJauge:
      return (stocke == gCompteur || stocke == gDemiCercle || stocke == gQuartCercle || stocke == gCylindre ||
              stocke == gJaugeLineaire)
                 ? stocke
                 : gCompteur;
    default: return stocke;
  }
}

// For gauges and ordinary graphs, these defaults match the sizes that SetEtatType swaps; a change
// here has to be made there too.
int TzrReport::GetDefautHauteurGraphique() const {
  return (FEtatType == etCamembert || FEtatType == etJauge) ? 250 : 200;
}
int TzrReport::GetDefautLargeurGraphique() const {
  return (FEtatType == etCamembert || FEtatType == etJauge) ? 250 : 400;
}

// The choice of lists by type is the same as in RemplirChampSelectList, and the two must change
// together.
int TzrReport::GetCountChampHorsRupture() {
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique:
      return FzrChampLigneList.CountChecked() + FzrChampColonneList.CountChecked() +
             FzrChampIndicateurList.CountChecked();
    case etListing: return FzrChampListingList.CountChecked();
    case etCellule: return FzrChampCelluleList.CountChecked();
    case etJauge: return FzrChampIndicateurList.CountChecked() + FzrChampSeuilCouleurList.CountChecked();
    case etZoneChamp:
    case etComboBox:
    case etListe: return FzrChampConditionList.CountChecked();
    default: return 0;
  }
}

void TzrReport::RemplirChampRuptureTrieeList() {
  FzrChampRuptureTrieeList.Clear();
  // Two passes put the leaf breaks first and the others after, each group in its original order:
  // with leaves F1 and F2, the list A, F1, B, F2 becomes F1, F2, A, B. Unchecked breaks are left
  // out.
  for (bool feuille : {true, false}) {
    for (std::size_t i = 0; i < FzrChampRuptureList.Count(); ++i) {
      TzrChampReport* champ = FzrChampRuptureList.GetItem(i);
      if (champ->IsChecked && (champ->TypeRupture == rFeuille) == feuille) FzrChampRuptureTrieeList.Add(champ);
    }
  }
}

// Appends the checked fields of the report type in a fixed order, then the checked breaks. aListe
// is not emptied first.
void TzrReport::RemplirChampSelectList(TzrChampBIList& aListe) {
  const auto ajouter = [&](TzrChampReportList& aRole) {
    for (std::size_t i = 0; i < aRole.Count(); ++i) {
      if (TzrChampReport* champ = aRole.GetItem(i); champ->IsChecked) aListe.Add(champ);
    }
  };
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique:
      ajouter(FzrChampLigneList);
      ajouter(FzrChampColonneList);
      ajouter(FzrChampIndicateurList);
      break;
    case etListing: ajouter(FzrChampListingList); break;
    case etCellule: ajouter(FzrChampCelluleList); break;
    case etJauge:
      ajouter(FzrChampIndicateurList);
      ajouter(FzrChampSeuilCouleurList);
      break;
    case etZoneChamp:
    case etComboBox:
    case etListe: ajouter(FzrChampConditionList); break;
    default: break;
  }
  // The sorted list is rebuilt on each call, since checks or break types may have changed since
  // the last one. Callers thus also find it up to date afterwards.
  RemplirChampRuptureTrieeList();
  for (std::size_t i = 0; i < FzrChampRuptureTrieeList.Count(); ++i) aListe.Add(FzrChampRuptureTrieeList.GetItem(i));
}

// Finds the row and column fields that are sorted by the given indicator, checked or not. A null
// aIndicateur matches the fields that have no sorting indicator.
void TzrReport::ChampReportAyantIndicateurDansClassementList(std::vector<TzrChampReport*>& aListe,
                                                             const TzrChampReport* aIndicateur) {
  for (TzrChampReportList* role : {&FzrChampLigneList, &FzrChampColonneList}) {
    for (std::size_t i = 0; i < role->Count(); ++i) {
      if (TzrChampReport* champ = role->GetItem(i); champ->IndicateurTri == aIndicateur) aListe.push_back(champ);
    }
  }
}

void TzrReport::ChampReportAyantIndicateurDansPodiumList(std::vector<TzrChampReport*>& aListe,
                                                         const TzrChampReport* aIndicateur) {
  for (TzrChampReportList* role : {&FzrChampLigneList, &FzrChampColonneList}) {
    for (std::size_t i = 0; i < role->Count(); ++i) {
      TzrChampReport* champ = role->GetItem(i);
      // IsPodium is tested as well because Podium.Indicateur alone does not say that the podium is
      // in use.
      if (champ->IsPodium && champ->Podium.Indicateur == aIndicateur) aListe.push_back(champ);
    }
  }
}

// The setting takes effect only in a table, and only when the side that carries the indicators has
// a checked field for them to stand before.
bool TzrReport::GetIsPositionIndicateurAmontActif() {
  if (FEtatType != etTableau || !IsPositionIndicateurAmont__) return false;
  TzrChampReportList& cote = AlignementIndicateurTableau == alColonne ? FzrChampColonneList : FzrChampLigneList;
  return cote.GetHasChecked();
}

std::string TzrReport::NomTotalI18N(TAgregationType aAgregation) const {
  const IProjetReport* projet = ProjetReport(TrouverProjet(this));
  // A grand total belongs to no single field, so the "{field}" marker is removed instead of
  // filled. Without a project the label is requested with null project labels.
  return RetirerChamp(LibelleTotal(aAgregation, projet ? projet->Libelles() : nullptr, GetzrLangue()), "");
}

std::string TzrReport::NomSousTotalI18N(TAgregationType aAgregation, const std::string& aLibelleChamp) const {
  const IProjetReport* projet = ProjetReport(TrouverProjet(this));
  return RetirerChamp(LibelleSousTotal(aAgregation, projet ? projet->Libelles() : nullptr, GetzrLangue()),
                      aLibelleChamp);
}

// Joins the report's own error with those of its sub-reports, at any depth, one per line. Empty
// ones are skipped, so no blank lines appear and an empty result means that no error was recorded.
std::string TzrReport::GetErreurChargement() const {
  std::string erreur = ErreurChargement;
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    const std::string sousErreur = FzrSousReportList.GetItem(i)->GetErreurChargement();
    if (sousErreur.empty()) continue;
    if (!erreur.empty()) erreur += "\r\n";
    erreur += sousErreur;
  }
  return erreur;
}

// ---------------------------------------------------------------------------------------------
// Class operations

bool TzrReport::ClassGetIsAfficherTableur() { return Etat().isAfficherTableur.load(); }
void TzrReport::ClassSetIsAfficherTableur(bool aValeur) { Etat().isAfficherTableur.store(aValeur); }
bool TzrReport::ClassGetIsConnecterTableur() { return Etat().isConnecterTableur.load(); }
void TzrReport::ClassSetIsConnecterTableur(bool aValeur) { Etat().isConnecterTableur.store(aValeur); }
bool TzrReport::ClassGetIsSauvegarde() { return Etat().isSauvegarde.load(); }
void TzrReport::ClassSetIsSauvegarde(bool aValeur) { Etat().isSauvegarde.store(aValeur); }
bool TzrReport::ClassGetIsMajEnCours() { return Etat().isMajEnCours.load(); }
void TzrReport::ClassSetIsMajEnCours(bool aValeur) { Etat().isMajEnCours.store(aValeur); }
bool TzrReport::ClassGetIsAnnuled() { return Etat().isAnnuled.load(); }
void TzrReport::ClassSetIsAnnuled(bool aValeur) { Etat().isAnnuled.store(aValeur); }

// Returns a copy made under the lock; a reference could be read while another thread replaces the
// text.
std::string TzrReport::ClassGetAdresseMajEnCours() {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  return etat.adresseMajEnCours;
}

void TzrReport::ClassSetAdresseMajEnCours(std::string aAdresse) {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  etat.adresseMajEnCours = std::move(aAdresse);
}

void TzrReport::ClassDeclencherExecuter(TzrReport* aSender, const std::string& aTexte) {
  // The handler is copied under the lock and called after its release. The mutex is not recursive,
  // so a handler calling ClassReportEC or another locking method would otherwise deadlock. A
  // handler replaced meanwhile can still run this one time.
  TQuandExecuter evenement;
  {
    EtatReports& etat = Etat();
    const std::lock_guard<std::mutex> verrou(etat.verrou);
    evenement = etat.quandExecuter;
  }
  if (evenement) evenement(aSender, aTexte);
}

void TzrReport::ClassSetQuandExecuter(TQuandExecuter aEvenement) {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  etat.quandExecuter = std::move(aEvenement);
}

TzrReport* TzrReport::ClassReportEC() {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  return etat.reportEC;
}

// Saves the current report and handler as a pair, and the destructor puts them back. The saved
// report must outlive the scope, since its pointer and its captured handler become active again at
// the end.
TzrReport::ScopedReportEC::ScopedReportEC() {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  FReport = etat.reportEC;
  FEvenement = etat.quandExecuter;
}

TzrReport::ScopedReportEC::~ScopedReportEC() {
  EtatReports& etat = Etat();
  const std::lock_guard<std::mutex> verrou(etat.verrou);
  etat.reportEC = FReport;
  etat.quandExecuter = std::move(FEvenement);
}

void TzrReport::QuandExecuter(TzrReport* /*aSender*/, const std::string& aTexte) {
  TfPatience::ClassAfficherTexte(aTexte);
}

// Rewrites the decimal separator of a number text for its destination: the spreadsheet's for
// cInterne, a point for cBDD or a formula, the system's otherwise. cInterne takes precedence over
// aIsFormule.
std::string TzrReport::ClassChangerSeparateurDecimal(const std::string& aTexte, TCalculType aCalculType,
                                                     bool aIsFormule) {
  if (aTexte.empty() || aCalculType == cAucun) return aTexte;
  const std::string systeme = FormatMachine()->DecimalSeparator;
  const std::string tableur = GetSeparateurDecimalTableur();
  // Only number texts change: digits, blanks, "%" and separators.
  for (std::size_t i = 0; i < aTexte.size();) {
    // The comma and the point are accepted whatever the settings. The two comparisons that follow
    // cover separators of other characters or of several characters.
    const char c = aTexte[i];
    if ((c >= '0' && c <= '9') || c == ' ' || c == '%' || c == ',' || c == '.') {
      ++i;
    } else if (!systeme.empty() && aTexte.compare(i, systeme.size(), systeme) == 0) {
      i += systeme.size();
    } else if (!tableur.empty() && aTexte.compare(i, tableur.size(), tableur) == 0) {
      i += tableur.size();
    } else {
      // One other character, such as a letter, means that the text is not a plain number, so it is
      // returned as it was.
      return aTexte;
    }
  }
  std::string texte = aTexte;
  if (aCalculType == cInterne) {
    // With a spreadsheet separator of "." and a system one of ",", the text "12,5" becomes "12.5"
    // on the first turn; the later turns change nothing. A candidate equal to the target is
    // skipped by RemplacerPremier.
    for (std::string_view de : {std::string_view(","), std::string_view("."), std::string_view(systeme)}) {
      RemplacerPremier(texte, de, tableur);
    }
  } else if (aCalculType == cBDD || aIsFormule) {
    for (std::string_view de : {std::string_view(","), std::string_view(systeme), std::string_view(tableur)}) {
      RemplacerPremier(texte, de, ".");
    }
  } else {
    for (std::string_view de : {std::string_view(","), std::string_view("."), std::string_view(tableur)}) {
      RemplacerPremier(texte, de, systeme);
    }
  }
  return texte;
}

// Reports an error in the way that suits the product: an exception for the messenger, journal
// entries for the web, a dialog elsewhere. During an update the dialog asks whether to go on.
void TzrReport::ClassMessageErreur(std::string aMsg, const std::string& aTexteDetail, bool /*aIsBug*/) {
  const bool isMaj = ClassGetIsMajEnCours();
  if (isMaj && LowerAscii(aMsg).find(LowerAscii(kContinuer)) == std::string::npos) {
    aMsg += "\r\n" + std::string(kContinuer);
  }
  // Tested before the web case, so the messenger gets an exception whatever the spreadsheet type.
  // The question may already have been appended to its text.
  if (IsProduitMessenger()) {
    if (!aTexteDetail.empty()) throw ExceptionDetail(aMsg, aTexteDetail);
    throw Exception(aMsg);
  }
  if (GetTypeTableur() == tWeb) {
    Journaliser(aMsg);
    if (!aTexteDetail.empty()) Journaliser(aTexteDetail);
    // No one can answer here, so the run goes on and the cancel flag keeps its value.
    return;
  }
  const TMsgDlgButtons boutons = isMaj ? Boutons({mbYes, mbNo}) : Boutons({mbOK});
  const TModalResult reponse = aTexteDetail.empty() ? MontrerMessage(aMsg, mtInformation, boutons)
                                                    : MontrerMessageDetail(aMsg, mtInformation, boutons, aTexteDetail);
  // The refusal is only recorded: the running work has to read ClassGetIsAnnuled to stop. Nothing
  // here resets the flag, so it stays set until ClassSetIsAnnuled(false).
  if (reponse == mrCancel || reponse == mrNo) ClassSetIsAnnuled(true);
}

}  // namespace vantelo
