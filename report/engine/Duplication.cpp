// One copy of a model sheet per value of a named zone: the copy, the model's names repeated for the
// copy, every report of the copy rebound to the copy's value and zones, an optional refresh, and
// the deletion of copies whose value left the zone. Written once over the cell-level operations;
// the sheet copy itself, its deletion and the workbook's record of the copies are the program's.

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"
#include "project/Projet.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/TableurReport.h"

namespace vantelo {

namespace {

// Proves that a report on the model sheet filters on the zone, then walks the zone's values and
// makes one sheet for each sheet name that does not exist yet. DupliquerFeuille does the check and
// puts the user's selection back; DupliquerValeurs runs the loop and the final deletion. On a new
// copy, CopierNomsModele must run before RelierReports, because the rewritten reports refer to the
// suffixed names it creates. Two lists steer the run: the workbook's lasting record of copies,
// saved after each change, and the names handled in this run, which protect sheets from deletion.
struct LibererReport {
  void operator()(TzrReport* aReport) const { aReport->Liberer(); }
};
using ReportTravail = std::unique_ptr<TzrReport, LibererReport>;

// A text also counts when one leading 'c' stands before the definition. The emptiness test comes
// first because front() on an empty view is undefined.
bool IsDefinitionTexte(std::string_view aTexte) {
  return IsCommentaireReport(aTexte) || (!aTexte.empty() && aTexte.front() == 'c' && IsCommentaireReport(aTexte.substr(1)));
}

// The value with every blank and "-" made "_" (the suffix of the copied zones).
std::string ValeurAjustee(const std::string& aValeur) {
  // "Nord-Est 2" becomes "Nord_Est_2"; other characters stay as they are. CopierNomsModele and
  // RelierReports both go through here, so the names created and the names referred to end alike.
  std::string ajustee = aValeur;
  std::replace(ajustee.begin(), ajustee.end(), ' ', '_');
  std::replace(ajustee.begin(), ajustee.end(), '-', '_');
  return ajustee;
}

// The zone filters of a report, Where then Having.
std::vector<TzrFiltreReport*> FiltresZone(const TzrReport& aReport) {
  // The filters still belong to the report, so the pointers are valid only while it lives, and a
  // change made through them is a change to the report itself.
  std::vector<TzrFiltreReport*> filtres;
  aReport.RemplirFiltreZoneList(true, filtres, false);
  aReport.RemplirFiltreZoneList(false, filtres, false);
  return filtres;
}

// The "_nn:ss" remaining-time text after aFaits of aTotal values.
std::string TexteTempsRestantDuplication(double aEcouleJours, int aTotal, int aFaits) {
  // Average time per finished value times the values left, in days, plus about half a second. With
  // 20 of 50 values done in 40 seconds: 40 * 30 / 20 = 60 seconds left. aFaits must not be 0; the
  // caller counts the current value before calling.
  const double estimation = aEcouleJours * (aTotal - aFaits) / aFaits + 5.787e-6;
  return Msg(strrs_TempRestantEstime) + FormatDateTime(" nn:ss", estimation, *FormatMachine());
}

}  // namespace

// The two special values get fixed names and the rest goes through the program's own sheet-name
// rules. "<Empty>" is also what DupliquerValeurs puts in place of a blank cell. Different values
// may end in the same name, which the caller checks for.
std::string ReportSpreadsheet::NomFeuilleValeurDupliquee(const std::string& aValeur) {
  if (aValeur == "<all>") return "_all_";
  if (aValeur == "<Empty>") return "_Empty_";
  return GetClasseTableur()->ClassSyntaxerNomFeuille(aValeur);
}

// These four bodies serve a program that brings no version of its own. NonSupporte does not come
// back, which is why no value is returned after it.
std::unique_ptr<TzrFeuille> ReportSpreadsheet::CopierFeuille(TzrFeuille*, const std::string&, TzrFeuille*) {
  NonSupporte("CopierFeuille");
}
void ReportSpreadsheet::SupprimerFeuille(TzrFeuille*) { NonSupporte("SupprimerFeuille"); }
std::vector<std::string> ReportSpreadsheet::FeuillesParValeur() { NonSupporte("FeuillesParValeur"); }
void ReportSpreadsheet::DefinirFeuillesParValeur(const std::vector<std::string>&) {
  NonSupporte("DefinirFeuillesParValeur");
}

// The project serves here only as owner of the working reports, so the work is left to
// DupliquerFeuille, which accepts any component.
bool ReportSpreadsheet::Dupliquer(TzrProjet* aProjetOwner, const std::string& aNomFeuilleModele,
                                  const std::string& aNomZone, bool aIsAMAJ, bool aIsSuppr,
                                  const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                                  const TProgressDuplicat& aProgression) {
  return DupliquerFeuille(aProjetOwner, aNomFeuilleModele, aNomZone, aIsAMAJ, aIsSuppr, aFeuilleLimite,
                          aLabelTempRestant, aProgression);
}

// Returns true once the loop over the values has run, even if single values failed and were
// reported; false when no report of the model filters on the zone. A missing model sheet or a
// missing zone throws.
bool ReportSpreadsheet::DupliquerFeuille(TzrComponent* aProjetOwner, const std::string& aNomFeuilleModele,
                                         const std::string& aNomZone, bool aIsAMAJ, bool aIsSuppr,
                                         const std::string& aFeuilleLimite, std::string* aLabelTempRestant,
                                         const TProgressDuplicat& aProgression) {
  // The callback is optional, so calls go through this wrapper, which does nothing when none was
  // given.
  auto progression = [&](const std::string& aLibelle, int aIndexFeuille, int aCountFeuille, int aIndexReport,
                          int aCountReport, const std::string& aNomFeuille) {
    if (aProgression) aProgression(this, aLibelle, aIndexFeuille, aCountFeuille, aIndexReport, aCountReport, aNomFeuille);
  };
  TzrComponent* owner = aProjetOwner;
  // Taken before any selection changes, so that both ways out can return to it; it may be null.
  std::unique_ptr<TzrFeuille> courante = GetFeuilleEC();
  std::unique_ptr<TzrFeuille> modele = GetFeuille(aNomFeuilleModele);
  // Thrown before the try block: nothing has been selected yet, so there is nothing to restore.
  if (!modele) throw ExceptionDetail(Msg(strrs_FeuilleInexistante, aNomFeuilleModele));
  bool resultat = false;
  try {
    SelectionnerFeuille(modele.get());
    // 2. A report of the model sheet filtering on the zone.
    const std::vector<TCommentaireFeuille> commentairesModele = CommentairesFeuille(modele.get());
    bool isTrouve = false;
    // Goes from the last comment to the first and stops at the first report that filters on the
    // zone; one is enough to allow the duplication.
    for (auto it = commentairesModele.rbegin(); it != commentairesModele.rend() && !isTrouve; ++it) {
      if (!IsDefinitionTexte(it->Texte)) continue;
      ReportTravail report(new TzrReport(owner));
      try {
        // A comment that does not load, whether by a false result or an ExceptionDetail, is passed
        // over so that it cannot block the search. Other exceptions reach the outer handler.
        if (!report->ChargerViaCommentaire(this, it->Texte, false, true, nullptr, {}, {})) continue;
      } catch (const ExceptionDetail&) {
        continue;
      }
      for (TzrFiltreReport* filtre : FiltresZone(*report)) {
        // Exact comparison, case included, and on the first zone only: a filter that names the
        // zone as its second bound does not count.
        if (filtre->Zone1 == aNomZone) isTrouve = true;
      }
    }
    if (!isTrouve) {
      TzrReport::ClassMessageErreur(Msg(strrs_FeuilleADupliquerAAucunReportZone), {}, false);
    } else {
      DupliquerValeurs(owner, modele.get(), aNomZone, aIsAMAJ, aIsSuppr, aFeuilleLimite, aLabelTempRestant, progression);
      resultat = true;
    }
  } catch (...) {
    // Same closing steps as the normal exit: selection back, then a progress call with an empty
    // label and zero counts. The exception then goes on to the caller.
    if (courante) SelectionnerFeuille(courante.get());
    progression({}, 0, 0, 0, 0, {});
    throw;
  }
  if (courante) SelectionnerFeuille(courante.get());
  progression({}, 0, 0, 0, 0, {});
  return resultat;
}

// An error inside the loop costs one value; an error before the loop or during the final deletion
// ends the operation and goes up to DupliquerFeuille.
void ReportSpreadsheet::DupliquerValeurs(TzrComponent* aOwner, TzrFeuille* aModele, const std::string& aNomZone,
                                         bool aIsAMAJ, bool aIsSuppr, const std::string& aFeuilleLimite,
                                         std::string* aLabelTempRestant, const TProgressionDuplication& aProgression) {
  // 4. The zone's values, column by column.
  std::unique_ptr<TzrFeuille> feuilleZone;
  TRectangleCellules zone;
  if (!LireZone(aNomZone, feuilleZone, zone))
    throw ExceptionDetail("Dupliquer: the zone " + aNomZone + " does not exist in the workbook");
  // Read once, before any sheet is added, so the list of values stays fixed during the run.
  // Indexed by row, then column, from the zone's top left cell.
  const std::vector<std::vector<std::string>> textes = TextesRectangle(feuilleZone.get(), zone);
  const int total = zone.NombreCellules();
  const std::string nomModele = NomDeFeuille(aModele);
  const auto debut = std::chrono::steady_clock::now();

  // The model's names, each with the rectangle it covers on the model sheet.
  std::vector<std::pair<std::string, TRectangleCellules>> nomsModele;
  // Keeps the names whose rectangle can be read and lies on the model sheet; names pointing to
  // other sheets stay shared by all copies.
  for (const std::string& nom : NomsZones()) {
    std::unique_ptr<TzrFeuille> feuille;
    TRectangleCellules rectangle;
    if (!LireZone(nom, feuille, rectangle) || !feuille || NomDeFeuille(feuille.get()) != nomModele) continue;
    // A sheet prefix is dropped: "Modele!Total" is kept as "Total", the form the reports' zone
    // names are compared with.
    const auto point = nom.find('!');
    nomsModele.emplace_back(point == std::string::npos ? nom : nom.substr(point + 1), rectangle);
  }
  auto isZoneModele = [&](const std::string& aNom) {
    return std::any_of(nomsModele.begin(), nomsModele.end(), [&](const auto& n) { return SameTextAscii(n.first, aNom); });
  };

  // Carries over the copies recorded by earlier runs. The deletion below relies on it to tell such
  // a copy from a sheet the user made.
  std::vector<std::string> faites = FeuillesParValeur();
  // The sheet made in this run for each sheet name, and the value it was made for.
  std::vector<std::pair<std::string, std::string>> traitees;
  // The latest copy, handed to the next CopierFeuille call; the model takes its place until a
  // first copy exists.
  std::unique_ptr<TzrFeuille> derniere;
  // Lives outside the loop so that a missing zone is reported once for the whole run, not once per
  // copy.
  bool isZoneIntrouvableSignalee = false;
  int compte = 0;
  const int colonnes = zone.ColonneDroite - zone.ColonneGauche + 1;
  const int lignes = zone.LigneBas - zone.LigneHaut + 1;
  // Column by column: a zone of 2 columns and 3 rows gives the three values of the first column,
  // then those of the second, and compte ends at 6.
  for (int c = 0; c < colonnes; ++c) {
    for (int r = 0; r < lignes; ++r) {
      std::string valeur = textes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (valeur.empty()) valeur = "<Empty>";
      ++compte;
      aProgression(Msg(strrs_DuplicationFeuille), compte, total, 0, 0, valeur);
      // The try block covers one value, so a failed copy is reported and the next value still gets
      // its turn.
      try {
        const std::string nomFeuille = NomFeuilleValeurDupliquee(valeur);
        const auto deja = std::find_if(traitees.begin(), traitees.end(),
                                       [&](const auto& t) { return SameTextAscii(t.first, nomFeuille); });
        if (deja != traitees.end()) {
          // Two values that give one sheet name: the second is said, never silently dropped.
          EcrireJournal("Dupliquer: the value \"" + valeur + "\" gives the sheet name \"" + nomFeuille +
                            "\" already made for the value \"" + deja->second + "\"; it is skipped",
                        {}, {}, true);
        } else {
          // Noted before the copy is attempted: a sheet that already exists, or whose copy fails
          // halfway, still counts as current and is spared by the deletion.
          traitees.emplace_back(nomFeuille, valeur);
          // An existing sheet is left alone: no new names, no rebinding and no refresh, even with
          // aIsAMAJ.
          if (!GetFeuille(nomFeuille)) {
            std::unique_ptr<TzrFeuille> nouvelle = CopierFeuille(aModele, nomFeuille, derniere ? derniere.get() : aModele);
            // The name may already be in the record if its sheet was removed since. A new one is
            // saved at once, so the copy stays known even if the steps below fail.
            if (std::none_of(faites.begin(), faites.end(), [&](const auto& n) { return SameTextAscii(n, nomFeuille); })) {
              faites.push_back(nomFeuille);
              DefinirFeuillesParValeur(faites);
            }
            // The comment writing and cell selection in RelierReports name no sheet, so the copy
            // has to be the selected one.
            SelectionnerFeuille(nouvelle.get());
            CopierNomsModele(nouvelle.get(), nomsModele, valeur);
            RelierReports(aOwner, nouvelle.get(), aNomZone, valeur, compte, total, aIsAMAJ, isZoneModele,
                          isZoneIntrouvableSignalee, aProgression);
            derniere = std::move(nouvelle);
          }
        }
      } catch (const std::exception& e) {
        TzrReport::ClassMessageErreur(Msg(strrs_Feuille) + " : " + valeur + "\r\n" + e.what(), {}, false);
      }
      if (aLabelTempRestant) {
        const double jours =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / 86400.0;
        *aLabelTempRestant = TexteTempsRestantDuplication(jours, total, compte);
      }
      // After rows 10, 20 and so on; the count starts again with each column.
      if ((r + 1) % 10 == 0) {
        Defiger();
        Figer();
      }
      if (auto service = GetUserInteraction()) service->TraiterEvenements();
    }
  }

  // 6. The sheets of values that left the zone: only copies this operation made.
  if (!aIsSuppr) return;
  aProgression(Msg(strrs_SupprFeuilleObsolete), compte, total, 0, 0, {});
  // Sets the range for deletion: after the model, up to but not including the limit sheet, or to
  // the last sheet when no limit is found. With the model at index 2 and the limit at 6, sheets 5,
  // 4 and 3 are examined.
  int indexModele = -1, fin = CountFeuille();
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    const std::string nom = NomDeFeuille(feuille.get());
    if (nom == nomModele) indexModele = i;
    // The limit counts only after the model has been met; a sheet of that name standing before the
    // model does not stop the search.
    if (!aFeuilleLimite.empty() && indexModele >= 0 && i > indexModele && SameTextAscii(nom, aFeuilleLimite)) {
      fin = i;
      break;
    }
  }
  // Runs backwards because a deletion shifts the sheets behind it; the lower indexes still to
  // visit keep their meaning.
  for (int i = fin - 1; i > indexModele; --i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    const std::string nom = NomDeFeuille(feuille.get());
    if (std::any_of(traitees.begin(), traitees.end(), [&](const auto& t) { return SameTextAscii(t.first, nom); }))
      continue;
    const auto faite = std::find_if(faites.begin(), faites.end(), [&](const auto& n) { return SameTextAscii(n, nom); });
    if (faite == faites.end()) {
      // A sheet of the user's: kept, and said.
      EcrireJournal("Dupliquer: the sheet \"" + nom + "\" was not made for a zone value and is kept", {}, {}, true);
      continue;
    }
    SupprimerFeuille(feuille.get());
    // The record is saved after each deletion, so it matches the workbook even if a later deletion
    // throws.
    faites.erase(faite);
    DefinirFeuillesParValeur(faites);
  }
}

// Puts each of the model's rectangles at the same position on the new sheet, under a name that
// carries the value.
void ReportSpreadsheet::CopierNomsModele(TzrFeuille* aNouvelle,
                                         const std::vector<std::pair<std::string, TRectangleCellules>>& aNoms,
                                         const std::string& aValeur) {
  for (const auto& [nom, rectangle] : aNoms) {
    // "Total" with the value "Nord Est" gives "Total_Nord_Est".
    const std::string nouveau = ValeurAjustee(nom + "_" + aValeur);
    // One try per name, so a refused name does not cost the copy its remaining names.
    try {
      std::unique_ptr<TzrRange> range = RangeZones(aNouvelle, {rectangle});
      CreerZone(range.get(), nouveau);
    } catch (const std::exception& e) {
      // A name the program refuses: said through the user-interaction service, and the copy
      // goes on (a headless run journals it).
      MontrerInformation(Msg(strrs_NomZoneInterdit, nouveau) + "\r\n" + e.what(), true);
    }
  }
}

// Loads each report from its comment on the copy, changes it in memory, then writes the definition
// back to the same cell. The copy must be the selected sheet and its names must already exist.
void ReportSpreadsheet::RelierReports(TzrComponent* aOwner, TzrFeuille* aNouvelle, const std::string& aNomZone,
                                      const std::string& aValeur, int aIndexFeuille, int aCountFeuille, bool aIsAMAJ,
                                      const std::function<bool(const std::string&)>& aIsZoneModele,
                                      bool& aIsZoneIntrouvableSignalee, const TProgressionDuplication& aProgression) {
  const std::string suffixe = "_" + ValeurAjustee(aValeur);
  const std::vector<TCommentaireFeuille> commentaires = CommentairesFeuille(aNouvelle);
  const int nombre = static_cast<int>(commentaires.size());
  int position = 0;
  for (auto it = commentaires.rbegin(); it != commentaires.rend(); ++it) {
    ++position;
    aProgression(Msg(strrs_DuplicationFeuille), aIndexFeuille, aCountFeuille, position, nombre, aValeur);
    if (!IsDefinitionTexte(it->Texte)) continue;
    // The old text is kept because the rewrite needs sizes, break value and first-report mark,
    // which are read from it further down.
    const ListeDelimitee ancienne = LireListeDefinition(it->Texte);
    ReportTravail report(new TzrReport(aOwner));
    if (!report->ChargerViaCommentaire(this, it->Texte, false, true, nullptr, {}, {})) continue;
    const std::string adresse = NomDeFeuille(aNouvelle) + "!" + AdresseCellule(it->Ligne, it->Colonne);
    for (TzrFiltreReport* filtre : FiltresZone(*report)) {
      // The filter on the duplicated zone becomes a filter on the fixed value, so this copy no
      // longer depends on the zone's content.
      if (filtre->Zone1 == aNomZone) {
        filtre->SetChoix(cValeur);
        filtre->Valeur1().Clear();
        filtre->Valeur1().Add(aValeur);
        continue;
      }
      // A name of the model sheet moves to the copy's own: "Periode" with the value "2-A" becomes
      // "Periode_2_A". A zone elsewhere keeps its name, and its existence is checked until one
      // missing zone has been reported.
      auto suffixer = [&](std::string& aZone) {
        if (aZone.empty()) return;
        if (aIsZoneModele(aZone)) {
          aZone += suffixe;
        } else if (!aIsZoneIntrouvableSignalee) {
          std::unique_ptr<TzrFeuille> feuille;
          TRectangleCellules rectangle;
          if (!LireZone(aZone, feuille, rectangle)) {
            aIsZoneIntrouvableSignalee = true;
            TzrReport::ClassMessageErreur(Msg(strrs_ZoneReportIntrouvable, aZone, adresse), {}, false);
          }
        }
      };
      suffixer(filtre->Zone1);
      // The second zone has a meaning only for the between operators.
      if (IsOperateurComprisEntre(filtre->Operateur())) suffixer(filtre->Zone2);
    }
    for (TzrChampReportList* liste : {&report->zrChampLigneList(), &report->zrChampColonneList()}) {
      for (std::size_t i = 0; i < liste->Count(); ++i) {
        TzrChampReport* champ = liste->GetItem(i);
        if (!champ->IsFixerSurZone || !aIsZoneModele(champ->FixerSurZoneNom)) continue;
        std::erase(champ->FixerSurZoneNom, '}');
        champ->FixerSurZoneNom += suffixe + "}";
      }
    }
    TzrChampReportList* champs = nullptr;
    // Picks the list whose fields can hold formulas and alerts; for the other report types the
    // pointer stays null and the loop below does not run.
    switch (report->EtatType()) {
      case etTableau:
        champs = &report->zrChampIndicateurList();
        break;
      case etListing:
        champs = &report->zrChampListingList();
        break;
      case etCellule:
        champs = &report->zrChampCelluleList();
        break;
      default:
        break;
    }
    for (std::size_t i = 0; champs && i < champs->Count(); ++i) {
      TzrChampReport* champ = champs->GetItem(i);
      if (champ->IsCalculeAvecZone()) {
        // NomsZones now also returns the names just created; the test lets only the model's names
        // through, so a suffix is not added to a name that already has one.
        for (const std::string& nom : NomsZones()) {
          if (aIsZoneModele(nom)) champ->Dupliquer_RemplacerZoneParZone(nom, nom + suffixe);
        }
        champ->Dupliquer_RemplacerZoneParValeur(aNomZone, aValeur);
      }
      for (int n = 1; n <= 3; ++n) {
        TzrAlerte& alerte = champ->Alerte(n);
        if (!alerte.IsActif) continue;
        // An alert bound written "=Name" refers to a zone; a plain value such as "100" stays as it
        // is. The length test leaves out a lone "=".
        if (alerte.Valeur1.size() > 1 && alerte.Valeur1.front() == '=' && aIsZoneModele(alerte.Valeur1.substr(1)))
          alerte.TraiterAlerte1(ValeurAjustee(aValeur));
        if (IsOperateurAlerteEntre(alerte.Operateur) && alerte.Valeur2.size() > 1 && alerte.Valeur2.front() == '=' &&
            aIsZoneModele(alerte.Valeur2.substr(1)))
          alerte.TraiterAlerte2(ValeurAjustee(aValeur));
      }
    }
    // A size that is absent or not a number is taken as 0, and an absent first-report mark as
    // false.
    const auto entier = [&](const char* aCle) { return TryStrToInt(ancienne.Valeur(aCle)).value_or(0); };
    const bool isPremier = ParseBoolean(ancienne.Valeur("IsPremierReport")).value_or(false);
    const std::string texte =
        report->Commentaire(entier("Largeur"), entier("Hauteur"), entier("LargeurLigne"), entier("HauteurColonne"),
                            ancienne.Valeur("ValeurRupture"), false, isPremier, false);
    const std::string stocke = report->IsCompresserCommentaire ? CompresserCommentaireReport(texte) : texte;
    // Written before the refresh, so the copy keeps its rebound definition even if the run fails.
    EcrireCommentaire(it->Ligne, it->Colonne, stocke);
    if (aIsAMAJ) {
      aProgression(Msg(strrs_MAJFeuille), aIndexFeuille, aCountFeuille, position, nombre, aValeur);
      // A failed refresh is shown and the next report is still handled.
      try {
        report->SetIsVider(report->IsVider());
        std::unique_ptr<TzrRange> cellule = RangeRectangle(TRectangleCellules{it->Ligne, it->Colonne, it->Ligne, it->Colonne});
        Executer(*report, *this, cellule.get(), true, false);
      } catch (const std::exception& e) {
        MontrerInformation("Erreur : " + std::string(e.what()), false);
      }
    }
    SelectionnerCellule("A1");
  }
}

}  // namespace vantelo
