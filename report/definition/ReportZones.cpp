// What a report takes from the workbook (drop-downs, prompts, zones) as seen from the definition:
// the queries over its filter trees and sub-reports, the zone names of references, the run order
// of condition reports, the time stamp, and the source-field tree.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatSettings.h"
#include "core/TreeModel.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleDW.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// Folds only A to Z, whatever the locale, and leaves other bytes alone, so an accented letter
// matches only in the same case. The standard tolower would need care with negative char values.
char MinusculeAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where aMotif starts in aTexte at or after aDebut, letters compared without regard to case.
std::size_t ChercherSansCasse(std::string_view aTexte, std::string_view aMotif, std::size_t aDebut = 0) {
  // An empty pattern is never found, unlike with std::string::find. RetirerTout depends on it:
  // erasing zero characters at a match would loop forever.
  if (aMotif.empty() || aTexte.size() < aMotif.size()) return std::string_view::npos;
  // The bound is written as a sum because a subtraction of unsigned sizes could wrap round.
  for (std::size_t i = aDebut; i + aMotif.size() <= aTexte.size(); ++i) {
    bool egal = true;
    for (std::size_t j = 0; j < aMotif.size() && egal; ++j) egal = MinusculeAscii(aTexte[i + j]) == MinusculeAscii(aMotif[j]);
    if (egal) return i;
  }
  return std::string_view::npos;
}

// Ends because each pass shortens the text. The search resumes where the cut was made, so a
// pattern formed by joining the two sides, and starting before the cut, stays: removing "ab" from
// "aabb" leaves "ab".
void RetirerTout(std::string& aTexte, std::string_view aMotif) {
  for (std::size_t position = ChercherSansCasse(aTexte, aMotif); position != std::string::npos;
       position = ChercherSansCasse(aTexte, aMotif, position)) {
    aTexte.erase(position, aMotif.size());
  }
}

constexpr std::string_view kName = "{name:";
// The closing parenthesis and colon keep "{name(Date):" from matching inside "{name(DateTime):",
// so the order of removal does not matter.
constexpr std::string_view kNamesTypes[] = {"{name(Text):", "{name(Date):", "{name(DateTime):", "{name(Time):"};

// The callers test the result for null and treat a missing tree as one without filters.
TzrFiltreReportGroupe* Racine(const TzrReport& aReport, bool aIsFiltreWhere) {
  return aIsFiltreWhere ? aReport.GetzrFiltreWhere() : aReport.GetzrFiltreHaving();
}

// Whether aTest answers true for the report or, in list order, one of its sub-reports.
template <typename Test>
bool ReportOuSousReport(const TzrReport& aReport, const Test& aTest) {
  // The report itself is tested first, and the search stops at the first true answer.
  if (aTest(aReport)) return true;
  const TzrReportList& sousReports = aReport.zrSousReportList();
  for (std::size_t i = 0; i < sousReports.Count(); ++i) {
    // Recursive, so sub-reports nested at any depth are covered.
    if (ReportOuSousReport(*sousReports.GetItem(i), aTest)) return true;
  }
  return false;
}

// The names a filter takes its values from: its zones, drop-downs or prompts (the second one
// only for the range operators).
void AjouterNomsCondition(const TzrFiltreReport& aFiltre, std::vector<std::string>& aNoms) {
  // For a range operator on zones, both Zone1 and Zone2 are taken; for any other operator the
  // second name is left out even if it is filled in. Names are added as they are, empty ones
  // included, and CalculerRang skips those.
  const bool isDeux = IsOperateurComprisEntre(aFiltre.Operateur());
  switch (aFiltre.Choix()) {
    case cZone:
      aNoms.push_back(aFiltre.Zone1);
      if (isDeux) aNoms.push_back(aFiltre.Zone2);
      break;
    case cListe:
      aNoms.push_back(aFiltre.Liste1);
      if (isDeux) aNoms.push_back(aFiltre.Liste2);
      break;
    case cInvite:
      aNoms.push_back(aFiltre.Invite1);
      if (isDeux) aNoms.push_back(aFiltre.Invite2);
      break;
    default: break;
  }
}

// The names of the conditions the report's filters read: active zone, drop-down and prompt
// filters of both trees.
std::vector<std::string> NomsConditionsFiltres(const TzrReport& aReport) {
  std::vector<TzrFiltreReport*> filtres;
  // Six calls fill the same list, three for each tree, so the fill methods must add to it and
  // never clear it. They descend into sub-reports, whose conditions therefore count as the
  // report's own.
  for (bool isWhere : {true, false}) {
    aReport.RemplirFiltreComboList(isWhere, filtres, true, false, false);
    aReport.RemplirFiltreInviteList(isWhere, filtres, true, false, false);
    aReport.RemplirFiltreZoneList(isWhere, filtres, true);
  }
  std::vector<std::string> noms;
  for (const TzrFiltreReport* filtre : filtres) AjouterNomsCondition(*filtre, noms);
  return noms;
}

void AjouterZonesFormules(const TzrChampReportList* aListe, std::vector<std::string>& aNoms) {
  // A null list is accepted and adds nothing.
  if (!aListe) return;
  for (std::size_t i = 0; i < aListe->Count(); ++i) {
    const TzrChampReport* champ = aListe->GetItem(i);
    if (!champ || !champ->IsCalculeAvecZone()) continue;
    for (int z = 0; z < champ->CountZoneDansFormule(); ++z) aNoms.push_back(champ->GetZoneDsFormule(z));
  }
}

// The model's last load date (0 when unknown), and whether it is a loaded or warehouse model.
double DateModele(const TzrModele* aModele, bool aIsHorodateMax, bool& aIsCharge) {
  // aIsCharge is only ever set to true, never reset, so a caller can pass the same flag for
  // several models and learn whether at least one is loaded or a warehouse.
  if (aModele && aModele->IsChargement()) {
    aIsCharge = true;
    return aModele->DateDernierETL();
  }
  if (aModele && aModele->IsModeleDW()) {
    aIsCharge = true;
    double date = 0;
    // The first date has to seed the result: starting from 0 would make every minimum 0. With
    // tables loaded at 100 and 110, the maximum gives 110 and the minimum 100.
    bool premiere = true;
    if (const TzrTableList* tables = aModele->zrTableList()) {
      for (std::size_t i = 0; i < tables->Count(); ++i) {
        const auto* table = dynamic_cast<const TzrTableDW*>(tables->GetItem(i));
        // Tables of another kind have no load date here; a model made only of them gives 0.
        if (!table) continue;
        const double d = table->DateDernierETL();
        if (premiere) {
          date = d;
          premiere = false;
        } else {
          date = aIsHorodateMax ? std::max(date, d) : std::min(date, d);
        }
      }
    }
    return date;
  }
  // A model read directly, or none at all, counts as current when the latest date is wanted and as
  // unknown when the earliest is.
  return aIsHorodateMax ? Now() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Queries over the filter trees, sub-reports included

bool TzrReport::HasCombo(bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  // A report without the requested tree answers false and the search goes on in its sub-reports.
  // HasInvite and HasZone work the same way.
  return ReportOuSousReport(*this, [&](const TzrReport& r) {
    const TzrFiltreReportGroupe* racine = Racine(r, aIsFiltreWhere);
    return racine && racine->HasCombo_(aIsJusteNouvelle, aIsJusteExistante);
  });
}

bool TzrReport::HasInvite(bool aIsFiltreWhere, bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  return ReportOuSousReport(*this, [&](const TzrReport& r) {
    const TzrFiltreReportGroupe* racine = Racine(r, aIsFiltreWhere);
    return racine && racine->HasInvite_(aIsJusteNouvelle, aIsJusteExistante);
  });
}

bool TzrReport::HasZone(bool aIsFiltreWhere) const {
  return ReportOuSousReport(*this, [&](const TzrReport& r) {
    const TzrFiltreReportGroupe* racine = Racine(r, aIsFiltreWhere);
    return racine && racine->HasZone_();
  });
}

int TzrReport::CountComboNouvelle(bool aIsFiltreWhere) const {
  int nombre = 0;
  if (const TzrFiltreReportGroupe* racine = Racine(*this, aIsFiltreWhere)) nombre = racine->CountComboNouvelle_();
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    // Calls itself on each sub-report, so the total covers all levels; unlike the Has methods it
    // cannot stop early.
    nombre += FzrSousReportList.GetItem(i)->CountComboNouvelle(aIsFiltreWhere);
  }
  return nombre;
}

bool TzrReport::HasTitre() const {
  for (std::size_t i = 0; i < FzrTitreList.Count(); ++i) {
    // Null entries and empty texts do not count as titles.
    if (const TzrTitre* titre = FzrTitreList.GetItem(i); titre && !titre->Titre.empty()) return true;
  }
  return false;
}

void TzrReport::RemplirFiltreComboList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                                       bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  // The report's own filters come first, then those of the sub-reports in list order, depth first.
  // The list is not cleared, which lets a caller gather several trees into it.
  if (const TzrFiltreReportGroupe* racine = Racine(*this, aIsFiltreWhere)) {
    racine->GetzrFiltreComboList_(aListe, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  }
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    FzrSousReportList.GetItem(i)->RemplirFiltreComboList(aIsFiltreWhere, aListe, aIsJusteActif, aIsJusteNouvelle,
                                                         aIsJusteExistante);
  }
}

void TzrReport::RemplirFiltreZoneList(bool aIsFiltreWhere, std::vector<TzrFiltreReport*>& aListe,
                                      bool aIsJusteActif) const {
  if (const TzrFiltreReportGroupe* racine = Racine(*this, aIsFiltreWhere)) {
    racine->GetzrFiltreZoneList_(aListe, aIsJusteActif);
  }
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    FzrSousReportList.GetItem(i)->RemplirFiltreZoneList(aIsFiltreWhere, aListe, aIsJusteActif);
  }
}

// ---------------------------------------------------------------------------------------------
// Zone references

std::string TzrReport::ExtraireNomZone(std::string_view aReference, bool aIsFormePodium) {
  std::string texte(aReference);
  if (aIsFormePodium) {
    // In this form only the first "{name:" and the first closing brace are removed, wherever they
    // stand: "{name:Ville}" gives "Ville", and "{name:A} + B" gives "A + B".
    if (const std::size_t position = ChercherSansCasse(texte, kName); position != std::string::npos) {
      texte.erase(position, kName.size());
    }
    for (std::string_view motif : kNamesTypes) RetirerTout(texte, motif);
    // A reference left open keeps its whole name rather than losing a character of it.
    if (const std::size_t fin = texte.find('}'); fin != std::string::npos) texte.erase(fin, 1);
    return texte;
  }
  // In this form every prefix is removed but a brace only at the very end: "{name(Date):Debut}"
  // gives "Debut".
  RetirerTout(texte, kName);
  for (std::string_view motif : kNamesTypes) RetirerTout(texte, motif);
  // The empty test comes first because back() is undefined on an empty string.
  if (!texte.empty() && texte.back() == '}') texte.pop_back();
  return texte;
}

// ---------------------------------------------------------------------------------------------
// Run order, use of a condition, time stamp

void TzrReport::CalculerRang(TzrReportList& aListe) {
  // -1 means not yet computed. A second call returns at once, so Rang must be put back to -1
  // before ranks can be worked out again.
  if (Rang != -1) return;
  // Set before descending, so that reports naming each other stop at the first one met again.
  Rang = 0;
  std::vector<std::string> noms = NomsConditionsFiltres(*this);
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique:
    case etJauge: AjouterZonesFormules(&FzrChampIndicateurList, noms); break;
    case etListing: AjouterZonesFormules(&FzrChampListingList, noms); break;
    case etZoneChamp:
    case etComboBox:
    case etListe: AjouterZonesFormules(&FzrChampConditionList, noms); break;
    default: break;
  }
  for (const std::string& nom : noms) {
    if (nom.empty()) continue;
    TzrReport* condition = aListe.GetByNom(nom, this);
    if (!condition) continue;
    // The condition's rank must be final before it is used, hence the descent. If A reads B and B
    // reads C, C gets 0, B 1 and A 2, so ascending rank runs each condition before its readers.
    if (condition->Rang == -1) condition->CalculerRang(aListe);
    // Keeps the highest need among the conditions. In a loop the ranks depend on the starting
    // point: when A and B name each other and A starts, B sees A at 0 and takes 1, then A takes 2.
    Rang = std::max(Rang, condition->Rang + 1);
  }
}

bool TzrReport::IsUtiliseCondition(const std::string& aNom) {
  // A title report is taken to use no condition, so its filters are not even gathered.
  if (FEtatType == etTitre) return false;
  std::vector<std::string> noms = NomsConditionsFiltres(*this);
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique:
    case etJauge: AjouterZonesFormules(&FzrChampIndicateurList, noms); break;
    case etListing: AjouterZonesFormules(&FzrChampListingList, noms); break;
    case etCellule: AjouterZonesFormules(&FzrChampCelluleList, noms); break;
    case etZoneLibre:
    case etZoneChamp:
    case etComboBox:
    case etListe: AjouterZonesFormules(&FzrChampConditionList, noms); break;
    default: break;
  }
  // The comparison is exact, upper and lower case included.
  return std::find(noms.begin(), noms.end(), aNom) != noms.end();
}

std::string TzrReport::Horodater() {
  bool isCharge = false;
  double date = 0;
  if (FIsMultiReport && FzrSousReportList.Count() > 0) {
    // The first sub-report seeds the date, for the same reason as in DateModele. isCharge gathers
    // over the loop, so one loaded model is enough to set it.
    date = DateModele(FzrSousReportList.GetItem(0)->zrModele(), IsHorodateMax, isCharge);
    for (std::size_t i = 1; i < FzrSousReportList.Count(); ++i) {
      const double autre = DateModele(FzrSousReportList.GetItem(i)->zrModele(), IsHorodateMax, isCharge);
      date = IsHorodateMax ? std::max(date, autre) : std::min(date, autre);
    }
  } else {
    date = DateModele(FzrModele, IsHorodateMax, isCharge);
  }
  const FormatSettings& format = *FormatMachine();
  // With nothing loaded the data is read live, so the present time is shown and the computed date
  // ignored.
  if (!isCharge) return DateTimeToStr(Now(), format);
  // The question marks are escaped so that no pair of them reads as a trigraph.
  if (date == 0) return "?\?/?\?/?\?\?\?";
  return DateTimeToStr(date, format);
}

// ---------------------------------------------------------------------------------------------
// Source-field tree

void TzrReport::RemplirtvChampSource(TreeView& atv) {
  // An ordinary report shows its own source fields; a multi-report has its sub-reports as roots
  // and their listing fields below them.
  if (!FIsMultiReport) {
    FzrChampBIList.RemplirTreeView(atv, false, GetzrLangue());
    return;
  }
  TreeUpdate miseAJour(atv);
  atv.Clear();
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    TzrReport* sousReport = FzrSousReportList.GetItem(i);
    TreeNode* racine = atv.AddChild(nullptr, sousReport->GetNom(), sousReport);
    TzrChampReportList& champs = sousReport->zrChampListingList();
    for (std::size_t c = 0; c < champs.Count(); ++c) {
      TzrChampReport* champ = champs.GetItem(c);
      // Unchecked fields and symbols are left out of the tree.
      if (!champ || !champ->IsChecked || champ->IsSymbole) continue;
      TreeNode* noeud = atv.AddChild(racine, champ->GetLibelle(), champ);
      noeud->ImageIndex = champ->ImageIndex();
      // The same image for both states, so selecting a node does not change its icon.
      noeud->SelectedIndex = champ->ImageIndex();
    }
  }
}

void TzrReport::RemplirtvChampSource(HtmlTreeView& atv) {
  if (!FIsMultiReport) {
    FzrChampBIList.RemplirTreeView(atv, GetzrLangue());
    return;
  }
  TreeUpdate miseAJour(atv);
  atv.Clear();
  for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
    TzrReport* sousReport = FzrSousReportList.GetItem(i);
    TreeNode* racine = atv.AddChild(nullptr, sousReport->GetNom(), sousReport);
    TzrChampReportList& champs = sousReport->zrChampListingList();
    for (std::size_t c = 0; c < champs.Count(); ++c) {
      TzrChampReport* champ = champs.GetItem(c);
      if (!champ) continue;
      // The image is written as a tag in front of the label, where the other overload sets image
      // indexes on the node.
      atv.AddChild(racine, ImageTag(champ->ImageIndex()) + champ->GetLibelle(), champ);
    }
  }
}

}  // namespace vantelo
