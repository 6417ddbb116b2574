/*
 * Reads the spreadsheet zones a report refers to and stores their values in its filters,
 * calculated fields, thresholds and podiums. RecupererValeur first asks the report which kinds of
 * value it needs, then fetches the active cell once and lends it to the zone readers below. These
 * walk the fields or filters concerned and go through LireZone, which adds the report's alignment
 * settings to the request. The readers of calculated fields, symbols, web alerts and podiums then
 * call themselves on each sub-report with the same cell. Drop-downs, invites and fields fixed on a
 * zone are left to the spreadsheet object.
 */
#include "report/engine/ZonesReport.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/FiltreAffichage.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/engine/Tableur.h"

namespace vantelo {

namespace {

// Reads one zone for the report with the report's alignment possibilities.
std::string LireZone(TzrReport& aReport, TzrTableur& aTableur, const std::string& aNomZone, TzrRange* aCellule,
                     bool aIsCommaText, TCalculType aCalculType, bool aIsFormule) {
  return aTableur.GetValeurZone(aNomZone, aCellule, aIsCommaText, aCalculType, aReport.GetIsAlignedHorizontalPossible(),
                                aReport.GetIsAlignedVerticalPossible(), aIsFormule);
}

// The smaller (larger) of the values by the field's type. Numbers are compared in the machine's
// notation, whatever decimal separator the zone gave them. A value that does not read for the type
// makes the whole comparison one of texts, so that the answer never depends on where such a value
// stands in the zone.
std::string Extreme(const std::vector<std::string>& aValeurs, TChampType aTypeChamp, bool aIsMinimum) {
  // The keys serve for comparison only; the answer is taken from aValeurs at the same index, so it
  // keeps the notation the zone gave. aValeurs must hold at least one value, which the callers
  // check.
  std::vector<std::string> cles = aValeurs;
  if (aTypeChamp == ftzrNumerique) {
    for (std::string& cle : cles) cle = TzrReport::ClassChangerSeparateurDecimal(cle, cTableur, false);
  }
  // Keeps the index of the best key so far and moves it only when the comparison returns a
  // different text. For the minimum of 5, 3, 3 the index goes from 0 to 1 and stays there, so the
  // first of equal values wins.
  const auto parcourir = [&](TChampType aType) {
    std::size_t choisi = 0;
    for (std::size_t i = 1; i < cles.size(); ++i) {
      const std::string retenu = aIsMinimum ? ValeurMinimum(cles[choisi], cles[i], aType)
                                            : ValeurMaximum(cles[choisi], cles[i], aType);
      if (retenu != cles[choisi]) choisi = i;
    }
    return aValeurs[choisi];
  };
  // These types get no second attempt: an exception raised while comparing them goes straight to
  // the caller.
  if (aTypeChamp == ftzrTexte || aTypeChamp == ftzrBooleen) return parcourir(aTypeChamp);
  try {
    return parcourir(aTypeChamp);
  } catch (const std::exception&) {
    // The keys return to the original texts, undoing the change of decimal separator, before the
    // whole list is compared again from its start.
    cles = aValeurs;
    return parcourir(ftzrTexte);
  }
}

// The values of a zone read as a comma text for the database.
std::vector<std::string> ValeursZone(TzrReport& aReport, TzrTableur& aTableur, const std::string& aNomZone,
                                     TzrRange* aCellule) {
  StringList liste;
  liste.SetCommaText(LireZone(aReport, aTableur, aNomZone, aCellule, true, cBDD, true));
  return liste.Lignes();
}

// Fills Valeur1 from Zone1 and, for the two "between" operators, Valeur2 from Zone2. A filter
// without a field compares its values as texts.
void LireFiltreZone(TzrReport& aReport, TzrTableur& aTableur, TzrFiltreReport& aFiltre, TzrRange* aCellule) {
  const TChampType type = aFiltre.zrChamp() ? aFiltre.zrChamp()->GetTypeChampRetour() : ftzrTexte;
  aFiltre.Valeur1().Clear();
  try {
    const std::vector<std::string> valeurs = ValeursZone(aReport, aTableur, aFiltre.Zone1, aCellule);
    if (valeurs.empty()) {
      // An empty zone does not leave the filter without a value: it takes kValueAll.
      aFiltre.Valeur1().Add(kValueAll);
    } else {
      switch (aFiltre.Operateur()) {
        case opSuperieur:
        case opSuperieurEgal:
        case opComprisEntre:
        // A lower bound takes the smallest value of the zone and an upper bound the largest: with
        // 4, 9 and 7, "greater than" keeps 4 and "less than" keeps 9. For "between", Zone1 gives
        // its smallest and Zone2 its largest, so 3, 5 and 8, 12 give the widest interval, 3 to 12.
        case opNonComprisEntre: aFiltre.Valeur1().Add(Extreme(valeurs, type, true)); break;
        case opInferieur:
        case opInferieurEgal: aFiltre.Valeur1().Add(Extreme(valeurs, type, false)); break;
        case opEgal:
        case opDifferentDe:
          // Equality and difference are the operators that keep the whole list of values,
          // duplicates included.
          for (const std::string& valeur : valeurs) aFiltre.Valeur1().Add(valeur);
          break;
        default: aFiltre.Valeur1().Add(valeurs.front()); break;
      }
    }
  } catch (...) {
    // The failure may come after some values were added, so the list is emptied before kValueAll
    // goes in. The exception still reaches the caller.
    aFiltre.Valeur1().Clear();
    aFiltre.Valeur1().Add(kValueAll);
    throw;
  }
  // For other operators Zone2 is not read and Valeur2 keeps what it held.
  if (!IsOperateurComprisEntre(aFiltre.Operateur())) return;
  try {
    const std::vector<std::string> valeurs = ValeursZone(aReport, aTableur, aFiltre.Zone2, aCellule);
    aFiltre.SetValeur2(valeurs.empty() ? std::string(kValueAll) : Extreme(valeurs, type, false));
  } catch (...) {
    // Valeur1, already read from Zone1, is kept; only the second bound falls back to kValueAll.
    aFiltre.SetValeur2(std::string(kValueAll));
    throw;
  }
}

// The field lists of the report's type whose calculated fields may name zones.
std::vector<TzrChampReportList*> ListesChampCalcule(TzrReport& aReport) {
  // The pointers refer to lists owned by the report and are valid only as long as it lives. A type
  // not named here gives an empty vector.
  switch (aReport.EtatType()) {
    case etTableau:
    case etGraphique:
      return {&aReport.zrChampIndicateurList(), &aReport.zrChampColonneList(), &aReport.zrChampLigneList()};
    case etListing: return {&aReport.zrChampListingList()};
    case etCellule: return {&aReport.zrChampCelluleList()};
    case etZoneChamp:
    case etComboBox:
    case etListe: return {&aReport.zrChampConditionList()};
    case etCamembert: return {&aReport.zrChampIndicateurList(), &aReport.zrChampLigneList()};
    case etJauge: return {&aReport.zrChampIndicateurList(), &aReport.zrChampSeuilCouleurList()};
    default: return {};
  }
}

// Values are added in the order of the zones in the formula, so entry i answers
// GetZoneDsFormule(i). Clearing first keeps that match when the report is read again. A failure
// stops the loop and leaves the values read before it.
void LireZonesChamp(TzrReport& aReport, TzrTableur& aTableur, TzrChampReport& aChamp, TzrRange* aCellule) {
  aChamp.ValeurZoneList().Clear();
  for (int i = 0; i < aChamp.CountZoneDansFormule(); ++i) {
    const std::string nomZone = aChamp.GetZoneDsFormule(i);
    try {
      aChamp.ValeurZoneList().Add(LireZone(aReport, aTableur, nomZone, aCellule, false, aChamp.CalculType(), true));
    } catch (const ExceptionDetail& e) {
      // The line naming the zone and the field is put before the original message, and the
      // original detail is kept. The handler below has only what() to pass on, which becomes the
      // detail.
      const std::string message = Msg(strrs_ZoneChampCalculeExistePas, nomZone, aChamp.GetLibelle());
      throw ExceptionDetail(message + "\r\n" + e.Message(), e.Detail());
    } catch (const std::exception& e) {
      throw ExceptionDetail(Msg(strrs_ZoneChampCalculeExistePas, nomZone, aChamp.GetLibelle()), e.what());
    }
  }
}

// The numeric value of a threshold whose value names a zone.
void LireSeuil(TzrReport& aReport, TzrTableur& aTableur, TzrAlerte& aSeuil, TzrRange* aCellule) {
  // A threshold that names no zone is left alone, and its numeric value is not touched here.
  if (TzrChampReport::ClassIsFormulePossedeName(aSeuil.Valeur1)) {
    aSeuil.ValeurNum1 =
        LireZone(aReport, aTableur, TzrReport::ExtraireNomZone(aSeuil.Valeur1), aCellule, false, cInterne, false);
  }
  // The second value counts only for the two "between" operators; for the others it is not read,
  // even if it names a zone.
  const bool isDeuxValeurs = aSeuil.Operateur == opaComprisEntre || aSeuil.Operateur == opaNonComprisEntre;
  if (isDeuxValeurs && TzrChampReport::ClassIsFormulePossedeName(aSeuil.Valeur2)) {
    aSeuil.ValeurNum2 =
        LireZone(aReport, aTableur, TzrReport::ExtraireNomZone(aSeuil.Valeur2), aCellule, false, cInterne, false);
  }
}

// Null means that this report type has no thresholds to read. The callers then skip its own fields
// but still go through its sub-reports.
TzrChampReportList* ListeSeuils(TzrReport& aReport) {
  switch (aReport.EtatType()) {
    case etTableau: return &aReport.zrChampIndicateurList();
    case etListing: return &aReport.zrChampListingList();
    case etCellule: return &aReport.zrChampCelluleList();
    default: return nullptr;
  }
}

template <typename Action>
void PourChaqueSousReport(TzrReport& aReport, const Action& aAction) {
  TzrReportList& sousReports = aReport.zrSousReportList();
  for (std::size_t i = 0; i < sousReports.Count(); ++i) aAction(*sousReports.GetItem(i));
}

}  // namespace

void RecupererValeurZoneFiltreZone(TzrReport& aReport, TzrTableur& aTableur, bool aIsFiltreWhere,
                                   TzrRange* aCelluleDebutTableau) {
  std::vector<TzrFiltreReport*> filtres;
  aReport.RemplirFiltreZoneList(aIsFiltreWhere, filtres, true);
  for (TzrFiltreReport* filtre : filtres) {
    // A filter may belong to a report other than the one asked, and the alignment settings must
    // then come from its owner. aReport serves when the filter has none. There is no descent into
    // sub-reports here: the filters handled are those RemplirFiltreZoneList supplies.
    TzrReport* proprietaire = filtre->Report();
    LireFiltreZone(proprietaire ? *proprietaire : aReport, aTableur, *filtre, aCelluleDebutTableau);
  }
}

void RecupererValeurZoneChampCalcule(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau) {
  std::vector<TzrChampReportList*> listes = ListesChampCalcule(aReport);
  // The break fields are added whatever the report type, so they are read even when
  // ListesChampCalcule returns nothing.
  listes.push_back(&aReport.zrChampRuptureList());
  for (TzrChampReportList* liste : listes) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      if (champ && champ->IsCalculeAvecZone()) LireZonesChamp(aReport, aTableur, *champ, aCelluleDebutTableau);
    }
  }
  // Each sub-report picks its lists by its own type, and the recursion reaches sub-reports at any
  // depth.
  PourChaqueSousReport(aReport, [&](TzrReport& r) { RecupererValeurZoneChampCalcule(r, aTableur, aCelluleDebutTableau); });
}

void RecupererValeurZoneSymbole(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau) {
  if (TzrChampReportList* liste = ListeSeuils(aReport)) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      // Once a field passes this test both symbols go to LireSeuil, which itself leaves out those
      // whose values name no zone.
      if (!champ || !champ->IsSymboleBuilderAvecZone()) continue;
      LireSeuil(aReport, aTableur, champ->Symbole1(), aCelluleDebutTableau);
      LireSeuil(aReport, aTableur, champ->Symbole2(), aCelluleDebutTableau);
    }
  }
  PourChaqueSousReport(aReport, [&](TzrReport& r) { RecupererValeurZoneSymbole(r, aTableur, aCelluleDebutTableau); });
}

void RecupererValeurZoneAlerteWeb(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau) {
  if (TzrChampReportList* liste = ListeSeuils(aReport)) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      if (!champ || !champ->IsAlerteWebAvecZone()) continue;
      LireSeuil(aReport, aTableur, champ->Alerte1(), aCelluleDebutTableau);
      // The alerts form a chain: the third is looked at only when the second is active. With the
      // second inactive, an active third is not read.
      if (!champ->Alerte2().IsActif) continue;
      LireSeuil(aReport, aTableur, champ->Alerte2(), aCelluleDebutTableau);
      if (champ->Alerte3().IsActif) LireSeuil(aReport, aTableur, champ->Alerte3(), aCelluleDebutTableau);
    }
  }
  PourChaqueSousReport(aReport, [&](TzrReport& r) { RecupererValeurZoneAlerteWeb(r, aTableur, aCelluleDebutTableau); });
}

// Line and column fields are searched whatever the report type, unlike thresholds, whose list
// depends on it.
void RecupererValeurZonePodium(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleDebutTableau) {
  for (TzrChampReportList* liste : {&aReport.zrChampLigneList(), &aReport.zrChampColonneList()}) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      if (!champ || !champ->IsPodiumAvecZone()) continue;
      champ->Podium.ValeurNum = LireZone(aReport, aTableur, TzrReport::ExtraireNomZone(champ->Podium.Valeur, true),
                                         aCelluleDebutTableau, false, cInterne, false);
    }
  }
  PourChaqueSousReport(aReport, [&](TzrReport& r) { RecupererValeurZonePodium(r, aTableur, aCelluleDebutTableau); });
}

// All the needs are asked before any reading, so a report without any of them returns before the
// active cell is requested. The steps then run in a fixed order, and an exception in one leaves
// the later ones undone, with the values already stored kept.
void RecupererValeur(TzrReport& aReport, TzrTableur& aTableur) {
  const bool isChampCalcule = aReport.HasChampCalculeAvecZone();
  const bool isSymbole = aReport.HasSymboleAvecZone();
  const bool isAlerteWeb = aReport.HasAlerteWebAvecZone();
  const bool isComboWhere = aReport.HasCombo(true, false, true);
  const bool isComboHaving = aReport.HasCombo(false, false, true);
  const bool isInviteWhere = aReport.HasInvite(true, false, true);
  const bool isInviteHaving = aReport.HasInvite(false, false, true);
  const bool isZoneWhere = aReport.HasZone(true);
  const bool isZoneHaving = aReport.HasZone(false);
  const bool isFixerSurZone = aReport.HasChampFixerSurZone();
  const bool isPodium = aReport.HasPodiumAvecZone();
  if (!(isChampCalcule || isSymbole || isAlerteWeb || isComboWhere || isComboHaving || isInviteWhere ||
        isInviteHaving || isZoneWhere || isZoneHaving || isFixerSurZone || isPodium)) {
    return;
  }
  // Owned here until the end of the function; the readers only borrow the pointer and must not
  // keep it.
  const std::unique_ptr<TzrRange> cellule = aTableur.GetCelluleActive();
  if (isChampCalcule) RecupererValeurZoneChampCalcule(aReport, aTableur, cellule.get());
  if (isSymbole) RecupererValeurZoneSymbole(aReport, aTableur, cellule.get());
  if (isAlerteWeb) RecupererValeurZoneAlerteWeb(aReport, aTableur, cellule.get());
  // Conditions and "having" filters are read by separate calls, true for the first and false for
  // the second. These calls do not receive the active cell.
  if (isComboWhere) aTableur.RecupererValeurDropDown(&aReport, true);
  if (isComboHaving) aTableur.RecupererValeurDropDown(&aReport, false);
  if (isInviteWhere) aTableur.RecupererValeurInvite(&aReport, true);
  if (isInviteHaving) aTableur.RecupererValeurInvite(&aReport, false);
  if (isZoneWhere) RecupererValeurZoneFiltreZone(aReport, aTableur, true, cellule.get());
  if (isZoneHaving) RecupererValeurZoneFiltreZone(aReport, aTableur, false, cellule.get());
  if (isFixerSurZone) aTableur.RecupererValeurZoneChampFixerSurZone(&aReport);
  if (isPodium) RecupererValeurZonePodium(aReport, aTableur, cellule.get());
}

}  // namespace vantelo
