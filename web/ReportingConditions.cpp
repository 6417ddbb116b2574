// The operations of a reporting that keep the references between its reports sound: the
// recursion test, renaming and retyping a condition, fixed values in place of conditions, the
// verification made while loading, and the reports affected by a condition.

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "core/Dialogues.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "web/Reporting.h"

namespace vantelo {

namespace {

// The three families of condition filters that FiltresCondition can ask a report for. The order in
// which a caller lists them is the order of the result, and in the recursion test that decides
// which problem the user is told about first, because the test stops at the first one.
enum class TGroupeFiltre { Combo, Invite, Zone };

// A report's active condition filters, group by group in the order given, each first for the
// WHERE tree then for the HAVING tree (sub-reports included).
std::vector<TzrFiltreReport*> FiltresCondition(const TzrReport& aReport, std::initializer_list<TGroupeFiltre> aOrdre) {
  // The calls below append to one vector, so {Zone, Combo} gives Zone for WHERE, Zone for HAVING,
  // Combo for WHERE, then Combo for HAVING. The pointers lead to the report's own filters: callers
  // rename operands and change kinds through them.
  std::vector<TzrFiltreReport*> filtres;
  for (TGroupeFiltre groupe : aOrdre) {
    for (bool isWhere : {true, false}) {
      switch (groupe) {
        case TGroupeFiltre::Combo: aReport.RemplirFiltreComboList(isWhere, filtres, true, false, false); break;
        case TGroupeFiltre::Invite: aReport.RemplirFiltreInviteList(isWhere, filtres, true, false, false); break;
        case TGroupeFiltre::Zone: aReport.RemplirFiltreZoneList(isWhere, filtres, true); break;
      }
    }
  }
  return filtres;
}

// An initializer_list does not own its elements. Declared constexpr at namespace scope, this one
// has a backing array with static lifetime, so it can be passed around freely.
constexpr std::initializer_list<TGroupeFiltre> kOrdreComboInviteZone = {TGroupeFiltre::Combo, TGroupeFiltre::Invite,
                                                                       TGroupeFiltre::Zone};

bool IsEntre(const TzrFiltreReport& aFiltre) { return IsOperateurComprisEntre(aFiltre.Operateur()); }

// The filter's operand (first or second) of its current kind; nullptr for the other kinds and for
// a second operand without a between operator.
std::string* Operande(TzrFiltreReport& aFiltre, bool aIsSecond) {
  // The result points into the filter itself, so a caller can overwrite the operand as well as
  // read it. Returning nullptr for an unused second operand lets callers loop over {false, true}
  // without testing the operator themselves.
  if (aIsSecond && !IsEntre(aFiltre)) return nullptr;
  // The field depends on the filter's kind at the moment of the call. After SetChoix the same call
  // gives another field, which ChangerTypeCondition relies on.
  switch (aFiltre.Choix()) {
    case cZone: return aIsSecond ? &aFiltre.Zone2 : &aFiltre.Zone1;
    case cListe: return aIsSecond ? &aFiltre.Liste2 : &aFiltre.Liste1;
    case cInvite: return aIsSecond ? &aFiltre.Invite2 : &aFiltre.Invite1;
    default: return nullptr;
  }
}

// The zones a formula names, in order (placeholders without their closing brace are not zones).
std::vector<std::string> ZonesFormule(const TzrChampReport& aChamp) {
  std::vector<std::string> zones;
  const int nombre = aChamp.CountZoneDansFormule();
  for (int i = 0; i < nombre; ++i) {
    try {
      zones.push_back(aChamp.GetZoneDsFormule(i));
    } catch (const std::exception&) {
      // The scan stops instead of skipping the faulty placeholder, so the position of a name in
      // the result stays its index in the formula. RenommerCondition passes that position back to
      // SetZoneDsFormule, and a skipped entry would shift the ones after it.
      break;
    }
  }
  return zones;
}

void Informer(const std::string& aTexte) { MontrerMessage(aTexte, mtInformation, Boutons({mbOK})); }

std::string Ligne(const StringList& aListe, std::size_t aIndex) {
  return aIndex < aListe.Count() ? aListe[aIndex] : std::string();
}

void ViderLigne0(StringList& aListe) {
  if (aListe.Count() > 0) aListe[0].clear();
}

// The field lists whose calculated fields a rename follows, by report type.
std::vector<TzrChampReportList*> ListesRenommage(TzrReport& aReport) {
  // The pointers lead to lists inside aReport and hold no ownership. A gauge has two lists to
  // follow, while free zones and titles have none. A type without its own case falls back to the
  // indicators, so a new type that keeps calculated fields elsewhere needs a case here or a rename
  // will miss them.
  switch (aReport.EtatType()) {
    case etListing: return {&aReport.zrChampListingList()};
    case etCellule: return {&aReport.zrChampCelluleList()};
    case etZoneChamp:
    case etComboBox:
    case etListe: return {&aReport.zrChampConditionList()};
    case etJauge: return {&aReport.zrChampIndicateurList(), &aReport.zrChampSeuilCouleurList()};
    case etZoneLibre:
    case etTitre: return {};
    default: return {&aReport.zrChampIndicateurList()};
  }
}

// The reporting's reports, for the time of one operation.
class ReportsDuReporting {
 public:
  explicit ReportsDuReporting(const TzrReporting& aReporting) { aReporting.RemplirReportList(FListe); }
  // The list borrows reports that belong to the pages. Emptying it in the destructor covers early
  // returns and exceptions, which the recursion test has many of.
  ~ReportsDuReporting() { FListe.Clear(); }
  ReportsDuReporting(const ReportsDuReporting&) = delete;
  ReportsDuReporting& operator=(const ReportsDuReporting&) = delete;
  TzrReportList& operator*() { return FListe; }
  TzrReportList* operator->() { return &FListe; }

 private:
  TzrReportList FListe;
};

// Every occurrence of aAncien in aTexte, letters compared without regard to case, replaced.
std::string RemplacerSansCasse(const std::string& aTexte, const std::string& aAncien, const std::string& aNouveau) {
  // An empty search text would be found at the current position without moving forward, and the
  // loop below would not end.
  if (aAncien.empty()) return aTexte;
  // Positions found in the lowered copy are applied to aTexte, so lowering must keep the length
  // byte for byte. Replacing LowerAscii by a conversion that can change the length would cut the
  // text in the wrong places.
  const std::string texteMin = LowerAscii(aTexte);
  const std::string ancienMin = LowerAscii(aAncien);
  std::string resultat;
  std::size_t debut = 0;
  for (std::size_t position = texteMin.find(ancienMin); position != std::string::npos;
       position = texteMin.find(ancienMin, debut)) {
    // With "{NAME:a}+1", old text "{name:a}" and new text "{name:b}", the match is at 0, debut
    // becomes 8 and the tail "+1" is added after the loop, giving "{name:b}+1". The search runs on
    // the original text, so a new name that contains the old one is not replaced again.
    resultat.append(aTexte, debut, position - debut).append(aNouveau);
    debut = position + aAncien.size();
  }
  return resultat.append(aTexte, debut, std::string::npos);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Recursion test

bool TzrReporting::FormuleRecursive(StringList& aFormuleOuInfoFiltre, TzrReport* aReport,
                                    const std::string& aNomReport, bool aPremierLancementFiltre) {
  // The path of reports followed from the first call: a report met again on it is a cycle that
  // does not pass through the edited report, which would otherwise be followed without end.
  if (FChemin) return IsRecursifInterne(aFormuleOuInfoFiltre, aReport, aNomReport, aPremierLancementFiltre);
  // The path lives on the stack of the outermost call and FChemin lends it to the nested ones,
  // which come back here through LeTestEstRecursif and take the shortcut above.
  std::vector<const TzrReport*> chemin;
  FChemin = &chemin;
  try {
    const bool resultat = IsRecursifInterne(aFormuleOuInfoFiltre, aReport, aNomReport, aPremierLancementFiltre);
    FChemin = nullptr;
    return resultat;
  } catch (...) {
    // FChemin must be reset on this exit too. Left set, it would point to a destroyed vector, and
    // the next test would take itself for a nested call.
    FChemin = nullptr;
    throw;
  }
}

bool TzrReporting::LeTestEstRecursif(TzrReport* leReportAAnalyser, const std::string& aNomZone,
                                     const std::string& aNomReport, const std::string& aErreur1,
                                     const std::string& aErreur2, StringList& aFormuleOuInfoFiltre,
                                     bool aIsPremierLancement) {
  // A name that matches no report gives the same answer as a cycle, so true means that the change
  // must be refused, with the reason already shown. This check comes first because the report is
  // needed to go on.
  if (!leReportAAnalyser) {
    Informer(aErreur1);
    return true;
  }
  // aNomReport stays the edited report's name through the whole descent, so indirect cycles end
  // here as well. When A is edited to name B and B already names A, the first call sees "B" and
  // follows it, then the call for B's reference sees "A" and reports the recursion. The comparison
  // is exact, case included.
  if (aNomZone != aNomReport)
    return FormuleRecursive(aFormuleOuInfoFiltre, leReportAAnalyser, aNomReport, aIsPremierLancement);
  Informer(aErreur2);
  return true;
}

bool TzrReporting::IsRecursifInterne(StringList& aFormuleOuInfoFiltre, TzrReport* aReport,
                                     const std::string& aNomReport, bool aPremierLancementFiltre) {
  // The path holds just the reports between the edited one and this one. If A names B and C, and
  // both name D, D has left the path by the time C reaches it, so this shared use is not taken for
  // a cycle.
  if (std::find(FChemin->begin(), FChemin->end(), aReport) != FChemin->end()) {
    Informer(Msg(strrs_RecursionReport, aReport->GetNom()));
    return true;
  }
  FChemin->push_back(aReport);
  // Removes the report from the path on each way out, including the many early returns and
  // exceptions. Without it, a report already finished would look like a cycle when met again from
  // another branch.
  struct Retrait {
    std::vector<const TzrReport*>* chemin;
    ~Retrait() { chemin->pop_back(); }
  } retrait{FChemin};

  // 1.
  ReportsDuReporting reports(*this);
  // Looks a name up and follows it one level down. The final false makes the nested call treat its
  // report as one met on the way, since the lines about an edited filter concern the first level
  // alone.
  const auto tester = [&](const std::string& aNom, const std::string& aErreur1, const std::string& aErreur2) {
    return LeTestEstRecursif(reports->GetByNom(aNom), aNom, aNomReport, aErreur1, aErreur2, aFormuleOuInfoFiltre,
                             false);
  };
  // 2. The formula being edited, or 3. the condition fields of a report met on the way.
  if (!Ligne(aFormuleOuInfoFiltre, 0).empty() || aPremierLancementFiltre) {
    // For an edited filter nothing is done here: its operands are tested in step 4.
    if (!aPremierLancementFiltre) {
      auto* champ = new TzrChampReport(aReport);
      // The temporary field is released through Liberer even when a zone test returns early or an
      // exception passes.
      const std::unique_ptr<TzrChampReport, void (*)(TzrChampReport*)> garde(champ,
                                                                             [](TzrChampReport* c) { c->Liberer(); });
      // Computed by the database: the text is kept as it is, not parsed as an internal formula.
      champ->SetCalculType(cBDD);
      champ->SetTexteFormule(Ligne(aFormuleOuInfoFiltre, 0));
      // The line must be emptied before the zones are tested. The nested calls share this list,
      // and would otherwise test the edited formula again instead of the fields of the report they
      // were given.
      ViderLigne0(aFormuleOuInfoFiltre);
      for (const std::string& zone : ZonesFormule(*champ))
        if (tester(zone, Msg(strrs_ConditionInexistante, zone, Msg(strrs_Actuel)), Msg(strrs_Recursion))) return true;
    }
  } else {
    // The report's stored formulas are followed here. The messages name this report rather than
    // the edited one, so the user can see where in the chain the reference lies.
    TzrChampReportList& champs = aReport->zrChampConditionList();
    for (std::size_t i = 0; i < champs.Count(); ++i) {
      const TzrChampReport* champ = champs.GetItem(i);
      if (champ->CalculType() == cAucun) continue;
      for (const std::string& zone : ZonesFormule(*champ))
        if (tester(zone, Msg(strrs_ConditionInexistante, zone, aReport->GetNom()),
                   Msg(strrs_RecursionReport, aReport->GetNom())))
          return true;
    }
  }
  // 4. Filters.
  if (aPremierLancementFiltre) {
    ViderLigne0(aFormuleOuInfoFiltre);
    const std::string liste = LowerAscii(Msg(strrs_Liste));
    for (std::size_t ligne : {std::size_t{2}, std::size_t{3}}) {
      const std::string nom = Ligne(aFormuleOuInfoFiltre, ligne);
      if (ligne == 3 && nom.empty()) break;
      if (tester(nom, Msg(strrs_FiltreInexistant, liste, nom, aReport->GetNom()),
                 Msg(strrs_RecursionFiltreListe, aReport->GetNom())))
        return true;
    }
    // For an edited filter, the fields and stored filters of aReport itself are not walked. Those
    // of the reports it names have been, by the nested calls.
    return false;
  }
  // Reached both for an edited formula, where the report's existing filters can close a cycle with
  // the new text, and for the reports met on the way.
  for (TzrFiltreReport* filtre : FiltresCondition(*aReport, kOrdreComboInviteZone)) {
    TMessageKey mot;
    TMessageKey recursion;
    switch (filtre->Choix()) {
      case cZone: mot = strrs_Zone, recursion = strrs_RecursionFiltreZone; break;
      case cListe: mot = strrs_Liste, recursion = strrs_RecursionFiltreListe; break;
      case cInvite: mot = strrs_Invite, recursion = strrs_RecursionFiltreInvite; break;
      // Leaves this filter for the next one, so mot and recursion are set whenever the loop below
      // reads them.
      default: continue;
    }
    for (bool isSecond : {false, true}) {
      const std::string* operande = Operande(*filtre, isSecond);
      if (!operande) continue;
      const std::string nom = *operande;
      if (tester(nom, Msg(strrs_FiltreInexistant, LowerAscii(Msg(mot)), nom, aReport->GetNom()),
                 Msg(recursion, aReport->GetNom())))
        return true;
    }
  }
  // 5.
  return false;
}

// ---------------------------------------------------------------------------------------------
// Renaming and retyping conditions

void TzrReporting::RemplirFiltreListUtiliseCondition(const std::string& aNomCondition,
                                                     std::vector<TzrFiltreReport*>& aListe) const {
  TzrReportList reports;
  RemplirReportList(reports);
  for (std::size_t i = 0; i < reports.Count(); ++i) {
    for (TzrFiltreReport* filtre : FiltresCondition(*reports.GetItem(i), kOrdreComboInviteZone)) {
      for (bool isSecond : {false, true}) {
        const std::string* operande = Operande(*filtre, isSecond);
        // Names are compared exactly, and just in the field of the filter's current kind: a name
        // left in the field of another kind does not count.
        if (operande && *operande == aNomCondition) aListe.push_back(filtre);
      }
    }
  }
  reports.Clear();
}

void TzrReporting::RenommerCondition(TzrReport* aCondition, const std::string& aNouveauNom) {
  // The old name is kept as a copy because the steps below search for it. A change of case alone
  // is still a rename, as the test that follows is exact.
  const std::string ancien = aCondition->GetNom();
  if (ancien == aNouveauNom) return;
  // 1. Filters.
  std::vector<TzrFiltreReport*> filtres;
  // A filter whose two operands name the condition is listed twice. The second visit does no harm,
  // since neither operand equals the old name any more.
  RemplirFiltreListUtiliseCondition(ancien, filtres);
  for (TzrFiltreReport* filtre : filtres)
    for (bool isSecond : {false, true})
      if (std::string* operande = Operande(*filtre, isSecond); operande && *operande == ancien) *operande = aNouveauNom;
  // 2. Calculated fields naming the zone.
  ReportsDuReporting reports(*this);
  for (std::size_t i = 0; i < reports->Count(); ++i) {
    TzrReport* report = reports->GetItem(i);
    for (TzrChampReportList* liste : ListesRenommage(*report)) {
      for (std::size_t j = 0; j < liste->Count(); ++j) {
        TzrChampReport* champ = liste->GetItem(j);
        if (!champ->IsCalculeAvecZone()) continue;
        // The names are read once, then replaced by index. For a formula naming A, B, A, renaming
        // A to C rewrites entries 0 and 2 and leaves B as it is.
        const std::vector<std::string> zones = ZonesFormule(*champ);
        for (std::size_t k = 0; k < zones.size(); ++k)
          if (zones[k] == ancien) champ->SetZoneDsFormule(static_cast<int>(k), aNouveauNom);
      }
    }
    // 3. Chart bounds and targets.
    const std::string avant = "{name:" + ancien + "}";
    // The closing brace is part of the search text, so renaming "Mois" leaves "{name:Mois2}"
    // alone. Unlike the exact comparisons of steps 1 and 2, this replacement ignores case and also
    // catches "{name:MOIS}".
    const std::string apres = "{name:" + aNouveauNom + "}";
    report->ValeurMinOrdonnee = RemplacerSansCasse(report->ValeurMinOrdonnee, avant, apres);
    report->ValeurMaxOrdonnee = RemplacerSansCasse(report->ValeurMaxOrdonnee, avant, apres);
    report->ValeurCible = RemplacerSansCasse(report->ValeurCible, avant, apres);
  }
  // 4.
  aCondition->SetNom(aNouveauNom);
}

void TzrReporting::ChangerTypeCondition(TzrReport* aCondition) {
  const std::string nom = aCondition->GetNom();
  std::vector<TzrFiltreReport*> filtres;
  // The condition must already have its new type, read further down, while the filters still have
  // the kind that matched the old one: that kind tells where its name is found.
  RemplirFiltreListUtiliseCondition(nom, filtres);
  for (TzrFiltreReport* filtre : filtres) {
    for (bool isSecond : {false, true}) {
      std::string* operande = Operande(*filtre, isSecond);
      if (!operande || *operande != nom) continue;
      // The old field is emptied before the kind changes, while the pointer and the filter's kind
      // still agree.
      operande->clear();
      TChoixType choix;
      switch (aCondition->EtatType()) {
        case etZoneLibre:
        case etZoneChamp: choix = cZone; break;
        case etComboBox: choix = cListe; break;
        case etListe: choix = cInvite; break;
        default: continue;
      }
      // The kind must be set before the name is written, because Operande picks the field from it.
      // When a free zone becomes a combo box, a filter with Zone1 "Mois" gets an empty Zone1, the
      // kind cListe and Liste1 "Mois".
      filtre->SetChoix(choix);
      *Operande(*filtre, isSecond) = nom;
    }
  }
}

void TzrReporting::ChangerConditionEnValeurParDefaut(TzrReport* aReport) {
  const std::vector<TzrFiltreReport*> filtres =
      FiltresCondition(*aReport, {TGroupeFiltre::Zone, TGroupeFiltre::Combo, TGroupeFiltre::Invite});
  for (TzrFiltreReport* filtre : filtres) {
    for (bool isSecond : {false, true}) {
      const std::string* operande = Operande(*filtre, isSecond);
      // An operand that is empty or not in use keeps the fixed value already stored in the filter.
      if (!operande || operande->empty()) continue;
      const TzrReport* condition = GetCondition(*operande);
      if (!condition) {
        // No page holds the condition: its default cannot be read, so the operand's values stay.
        Journaliser(Msg(strrs_ConditionInexistante, *operande, aReport->GetNom()));
        continue;
      }
      if (isSecond) {
        filtre->SetValeur2(condition->ValeurDefautCondition);
      } else {
        // The first value is a list, unlike the second. It is emptied so that the default replaces
        // the earlier values instead of joining them.
        filtre->Valeur1().Clear();
        filtre->Valeur1().Add(condition->ValeurDefautCondition);
      }
    }
  }
  // The kind changes in a separate pass, once the operands have been read: for cValeur, Operande
  // returns nullptr and the condition names could no longer be reached. Filters whose condition
  // was not found are switched as well and keep their stored values.
  for (TzrFiltreReport* filtre : filtres) filtre->SetChoix(cValeur);
}

TzrReport* TzrReporting::GetCondition(const std::string& aNom) const {
  for (std::size_t i = 0; i < FzrPageList.Count(); ++i) {
    const TzrReportList& reports = FzrPageList.GetItem(i)->zrReportList();
    for (std::size_t j = 0; j < reports.Count(); ++j) {
      TzrReport* report = reports.GetItem(j);
      // The first match in page order wins. A report that has the name but is not a condition is
      // passed over, and the search goes on.
      if (report->GetIsCondition() && report->GetNom() == aNom) return report;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Verification and impact

void TzrReporting::VerifierReport(TzrReport* aReport, bool IsAfficherMessageErreur) {
  // 1.
  std::vector<std::string> zones;
  {
    // The block ends the borrowed list as soon as the names are copied, before the filters and
    // fields are changed.
    ReportsDuReporting reports(*this);
    for (std::size_t i = 0; i < reports->Count(); ++i) {
      const TzrReport* report = reports->GetItem(i);
      if (report->EtatType() == etZoneLibre || report->EtatType() == etZoneChamp || report->EtatType() == etComboBox)
        zones.push_back(report->GetNom());
    }
  }
  const auto isZone = [&zones](const std::string& aNom) {
    return std::find(zones.begin(), zones.end(), aNom) != zones.end();
  };
  std::string texte;
  // 2. Zone filters, switched off ones included.
  for (bool isWhere : {true, false}) {
    std::vector<TzrFiltreReport*> filtres;
    // Switched off filters are needed here so that one disabled by an earlier check can come back
    // when its zone exists again.
    aReport->RemplirFiltreZoneList(isWhere, filtres, false);
    for (TzrFiltreReport* filtre : filtres) {
      if (filtre->Choix() != cZone) continue;
      // The filter is first put back to active, then switched off below if a zone is missing, so
      // the outcome depends on the present zones and not on an earlier check.
      filtre->SetIsActif(true);
      const bool isEntre = IsEntre(*filtre);
      const bool manque1 = !isZone(filtre->Zone1);
      // Zone2 counts for a between operator alone. With another operator, a stale name left there
      // does not switch the filter off.
      const bool manque2 = isEntre && !isZone(filtre->Zone2);
      if (!manque1 && !manque2) continue;
      if (manque1 && manque2)
        texte += "- " + Msg(strrs_FiltreZonesNonExistantes, filtre->GetNom(), filtre->Zone1, filtre->Zone2) + "\r\n";
      else
        texte += "- " + Msg(strrs_FiltreZoneNonExistante, filtre->GetNom(), manque1 ? filtre->Zone1 : filtre->Zone2) +
                 "\r\n";
      filtre->SetIsActif(false);
      IsModified = true;
    }
  }
  // 3. Calculated fields that name only missing zones.
  TzrChampReportList* champs = aReport->EtatType() == etTableau   ? &aReport->zrChampIndicateurList()
                               : aReport->EtatType() == etListing ? &aReport->zrChampListingList()
                                                                  : nullptr;
  if (champs) {
    bool isDesactive = false;
    for (std::size_t i = 0; i < champs->Count(); ++i) {
      TzrChampReport* champ = champs->GetItem(i);
      const std::vector<std::string> zonesChamp = ZonesFormule(*champ);
      // One existing zone is enough to keep the field. If A exists and X does not, a formula
      // naming both stays checked and one naming just X is unchecked. Formulas that name no zone
      // are left alone.
      if (zonesChamp.empty() || std::any_of(zonesChamp.begin(), zonesChamp.end(), isZone)) continue;
      champ->IsChecked = false;
      isDesactive = true;
    }
    // One line covers the unchecked fields together, whereas each filter switched off above has
    // its own line.
    if (isDesactive) texte += Msg(strrs_ChpDesactiveZoneInexistante) + "\r\n";
  }
  // 4.
  if (texte.empty()) return;
  if (IsAfficherMessageErreur) Informer(Msg(strrs_IncompatibiliteChargementReporting, GetNom()) + "\r\n" + texte);
  // The result is recorded on the report whether or not the message was shown, which is how the
  // silent run made by VerifierTousLesReport leaves its findings. When nothing is found, the
  // method has already returned and these two fields keep their earlier values.
  aReport->IsIncompatibiliteDetectee = true;
  aReport->IncompatibiliteWebPermanente = texte;
}

void TzrReporting::VerifierTousLesReport() {
  ReportsDuReporting reports(*this);
  // Checking a report changes its filters, fields and flags but not the pages, so the list being
  // walked stays valid.
  for (std::size_t i = 0; i < reports->Count(); ++i) VerifierReport(reports->GetItem(i), false);
}

std::string TzrReporting::GetIncompatibiliteAvec(const TzrReport* aReport) const {
  const std::string nom = aReport->GetNom();
  std::string lignes;
  TzrReportList reports;
  RemplirReportList(reports);
  for (std::size_t i = 0; i < reports.Count(); ++i) {
    TzrReport* report = reports.GetItem(i);
    // Left null for the types that are not examined. Just calculated fields count as an impact
    // here: filters naming the condition are found by RemplirFiltreListUtiliseCondition.
    TzrChampReportList* champs = nullptr;
    switch (report->EtatType()) {
      case etTableau: champs = &report->zrChampIndicateurList(); break;
      case etListing: champs = &report->zrChampListingList(); break;
      case etCellule: champs = &report->zrChampCelluleList(); break;
      case etZoneLibre:
      case etZoneChamp:
      case etComboBox:
      case etListe:
        // The condition's own fields are left out, so it is not listed as affected by itself.
        if (report != aReport) champs = &report->zrChampConditionList();
        break;
      default: break;
    }
    if (!champs) continue;
    bool isImpacte = false;
    // The search stops at the first field that names the condition, so a report gives one line
    // however many of its fields do.
    for (std::size_t j = 0; j < champs->Count() && !isImpacte; ++j) {
      const TzrChampReport* champ = champs->GetItem(j);
      if (!champ->IsCalculeAvecZone()) continue;
      const std::vector<std::string> zones = ZonesFormule(*champ);
      isImpacte = std::find(zones.begin(), zones.end(), nom) != zones.end();
    }
    if (!isImpacte) continue;
    const TzrPage* page = GetPageByReport(report);
    // The line locates the report by its row, its column and the name of its page, which stays
    // empty when no page holds it.
    lignes += "\r\n" + Msg(strrs_ReportImpacte, std::to_string(report->PositionLigne),
                           std::to_string(report->PositionColonne), page ? page->GetNom() : std::string());
  }
  reports.Clear();
  // An empty result tells the caller that no report is affected.
  if (lignes.empty()) return {};
  return "\r\n" + Msg(strrs_IncompatibiliteDetecteeAvec, lignes);
}

}  // namespace vantelo
