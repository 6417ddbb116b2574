/*
 * Runs one report from start to finish: inputs are read from the sheet, tables are built in
 * memory, the old area is cleared, and the new tables are placed one after another. Executer holds
 * that sequence, and its order matters, because nothing in the old area is cleared until the
 * inputs are complete and the cancel flag has been tested. A process-wide depth counter tells the
 * outermost run from nested ones, and only the outermost clears the cancel flag. What a run
 * acquires is parked in a clean-up object, so early returns and exceptions release it alike. Sheet
 * names already given are remembered for one run only.
 */
#include "report/engine/ReportExecution.h"

#include <algorithm>
#include <atomic>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"
#include "project/Projet.h"
#include "report/definition/FiltreInvite.h"
#include "report/engine/CreerReport.h"
#include "report/engine/CreerResultat.h"
#include "report/engine/TableurOutils.h"
#include "report/engine/ZonesReport.h"

namespace vantelo {

namespace {

// The three last flags narrow the list to active, new or existing filters. The vector does not own
// what it points to, and callers change the report's filters through it.
std::vector<TzrFiltreReport*> FiltresCombo(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                           bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  aReport.RemplirFiltreComboList(aIsFiltreWhere, liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  return liste;
}

std::vector<TzrFiltreReport*> FiltresInvite(const TzrReport& aReport, bool aIsFiltreWhere, bool aIsJusteActif,
                                            bool aIsJusteNouvelle, bool aIsJusteExistante) {
  std::vector<TzrFiltreReport*> liste;
  aReport.RemplirFiltreInviteList(aIsFiltreWhere, liste, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
  return liste;
}

// A function-local static is initialised on first use, even when two threads arrive together, and
// being atomic it needs no lock afterwards.
std::atomic<int>& ProfondeurCourante() {
  static std::atomic<int> profondeur{0};
  return profondeur;
}

// A failure of a wrapped step: an ExceptionDetail keeps its kind and detail, anything else becomes
// a plain exception; both carry the step's text, CR LF and the caught message.
[[noreturn]] void Prefixer(const std::string& aPrefixe, const std::exception& aErreur) {
  // A new object is thrown rather than the caught one, so a type derived further from
  // ExceptionDetail comes out as plain ExceptionDetail.
  if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&aErreur)) {
    throw ExceptionDetail(aPrefixe + "\r\n" + detail->Message(), detail->Detail());
  }
  throw Exception(aPrefixe + "\r\n" + aErreur.what());
}

// Hands back whatever the step returns, including nothing or a move-only pointer. The message text
// is looked up only once the step has failed, and an exception not derived from std::exception
// passes through without a prefix.
template <typename Etape>
auto Envelopper(TMessageKey aCle, const Etape& aEtape) {
  try {
    return aEtape();
  } catch (const std::exception& e) {
    Prefixer(Msg(aCle), e);
  }
}

void RemettreDefaut(const std::vector<TzrFiltreReport*>& aFiltres) {
  for (TzrFiltreReport* filtre : aFiltres) {
    // Valeur1 is a list, so it is emptied first; otherwise values picked earlier would stay beside
    // the default.
    filtre->Valeur1().Clear();
    filtre->Valeur1().Add(filtre->Valeur1ParDefaut);
    filtre->SetValeur2(filtre->Valeur2ParDefaut);
  }
}

void SauvegarderFeuilleEC(TzrTableur& aTableur, TzrReport& aReport) {
  std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuilleEC();
  aTableur.SauvegarderFeuille(feuille.get(), aReport.IsVider());
}

int CountRuptureFeuille(TzrReport& aReport) {
  int nombre = 0;
  TzrChampReportList& triees = aReport.zrChampRuptureTrieeList();
  for (std::size_t i = 0; i < triees.Count(); ++i) {
    auto* champ = dynamic_cast<TzrChampReport*>(triees.GetItem(i));
    // Row and column breaks are left out, because only sheet breaks call for a sheet name.
    if (champ && champ->TypeRupture == rFeuille) ++nombre;
  }
  return nombre;
}

// What a run leaves behind on every way out: the cells it asked for, the please-wait notice, the
// connection a first run opened.
struct NettoyageExecution {
  NettoyageExecution(TzrReport& aReport, bool aIsMAJ) : Report(aReport), IsMAJ(aIsMAJ) {}
  NettoyageExecution(const NettoyageExecution&) = delete;
  NettoyageExecution& operator=(const NettoyageExecution&) = delete;

  TzrReport& Report;
  // On a refresh the destructor leaves the connection as it found it.
  bool IsMAJ;
  // Set only after the notice has been shown, so the destructor never hides a notice this run did
  // not open.
  bool IsPatience = false;
  // Filled only when the caller gave no cell. Executer then works through a bare pointer into it,
  // so it must live until the run ends.
  std::unique_ptr<TzrRange> CelluleActive;
  std::unique_ptr<TzrRange> Ancre;
  std::unique_ptr<TzrRange> CelluleCommentaire;

  ~NettoyageExecution() {
    try {
      // The ranges are reset here rather than left to member destruction, so they go before the
      // connection closes and the notice disappears.
      CelluleActive.reset();
      Ancre.reset();
      CelluleCommentaire.reset();
      // A cancelled first run also skips the closing, and leaves the connection as it stands.
      if (!IsMAJ && !TzrReport::ClassGetIsAnnuled()) {
        if (TzrConnexion* connexion = Report.GetConnexion(); connexion && connexion->IsDoitFermerConnexion()) {
          connexion->FermerConnexion();
        }
      }
      if (IsPatience) TfPatience::Masquer();
    } catch (const std::exception& e) {
      // A failing clean-up must not hide the run's own outcome.
      Journaliser(e.what());
    }
  }
};

}  // namespace

// ---- Run depth --------------------------------------------------------------------------------

ExecutionEnCours::ExecutionEnCours() {
  // fetch_add returns the depth before the increment, so exactly one of several simultaneous
  // starts can see 0. A bulk refresh goes from 0 to 1 and clears the flag; a single run inside it
  // sees 1 and leaves the flag alone.
  if (ProfondeurCourante().fetch_add(1) == 0) TzrReport::ClassSetIsAnnuled(false);
}

ExecutionEnCours::~ExecutionEnCours() { ProfondeurCourante().fetch_sub(1); }

int ExecutionEnCours::Profondeur() { return ProfondeurCourante().load(); }

// ---- Sheet names of sheet breaks --------------------------------------------------------------

std::string NomsFeuillesRupture::NomFeuilleRupture(TzrReport& aReport, const TzrTableauSimple& aTableau) {
  std::string nom;
  std::string cle;
  TzrChampReportList& triees = aReport.zrChampRuptureTrieeList();
  for (std::size_t i = 0; i < triees.Count(); ++i) {
    auto* champ = dynamic_cast<TzrChampReport*>(triees.GetItem(i));
    if (!champ || champ->TypeRupture != rFeuille) continue;
    // The position counts breaks of every kind, since the table stores its break values in that
    // same order; skipped breaks must not shift it.
    const int position = static_cast<int>(i);
    const std::string valeur = position < aTableau.GetCountRupture() ? aTableau.GetValeurRupture(position) : "";
    if (!nom.empty()) nom += " ";
    nom += Utf8Left(TzrTableur::ClassSyntaxerNomFeuille(valeur), kLongueurMaxNomFeuille);
    // The key keeps the raw, uncut value, so values that become alike once cut or made valid stay
    // distinct. The line feed keeps "a" with "bc" apart from "ab" with "c".
    cle += valeur;
    cle += '\n';
  }
  // Joined pieces can pass the limit; cut, they can meet another value's name.
  nom = Utf8Left(nom, kLongueurMaxNomFeuille);
  // Must come before the search for a free name; otherwise a combination met again would find its
  // own name taken and get a second sheet.
  if (auto it = FNoms.find(cle); it != FNoms.end()) return it->second;
  // Names are compared through IsMemeNomFeuille rather than by equality, against every name given
  // so far in this run.
  auto isPris = [&](const std::string& aNom) {
    return std::any_of(FNoms.begin(), FNoms.end(), [&](const auto& paire) { return IsMemeNomFeuille(paire.second, aNom); });
  };
  std::string final = nom;
  for (int n = 2; isPris(final); ++n) {
    const std::string suffixe = " (" + std::to_string(n) + ")";
    // The base is cut again from the full name at each try, so suffixes never pile up. With a
    // limit of 31, " (2)" leaves 27 characters of the name and " (10)" leaves 26.
    final = Utf8Left(nom, kLongueurMaxNomFeuille - Utf8Length(suffixe)) + suffixe;
  }
  FNoms.emplace(cle, final);
  return final;
}

// ---- Prompt names -----------------------------------------------------------------------------

void NommerNouvellesInvites(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleExecution) {
  // Filled once with the names in use elsewhere in the workbook, before any prompt of this report
  // is touched.
  StringList pris;
  aTableur.GetNomNouvelleInviteList(dynamic_cast<TzrProjet*>(aReport.Owner()), pris, aCelluleExecution);
  for (bool isWhere : {true, false}) {
    for (TzrFiltreReport* filtre : FiltresInvite(aReport, isWhere, true, true, false)) {
      const std::string libelle =
          filtre->zrChamp() ? filtre->zrChamp()->GetLibelle(aReport.GetzrLangue()) : filtre->GetLibelle();
      if (filtre->Invite1.empty()) filtre->Invite1 = libelle;
      // A taken text, the user's own included, gives way to the field's label numbered past the
      // taken ones.
      for (int n = 2; pris.IndexOf(filtre->Invite1) >= 0; ++n) filtre->Invite1 = libelle + "_" + std::to_string(n);
    }
  }
}

// ---- The run ----------------------------------------------------------------------------------

void Executer(TzrReport& aReport, TzrTableur& aTableur, TzrRange* aCelluleExecution, bool aIsMAJ,
              bool aIsAfficherPatience) {
  // Declared first, so a cancel left from earlier is cleared before any step tests it, and
  // destroyed last, after the clean-up object has read the flag. It needs a name: an unnamed
  // temporary would end the run's depth at once.
  const ExecutionEnCours execution;
  TzrReport& report = aReport;
  const TTableurType typeTableur = GetTypeTableur();

  // 1. A first run starts from fresh chart, pivot-table and drop-down names.
  if (!aIsMAJ) {
    report.NomGraphe.clear();
    report.NomTCD.clear();
    report.NomSlicerList.Clear();
    // Only active new drop-downs of the where kind are emptied; existing ones keep their lists.
    for (TzrFiltreReport* filtre : FiltresCombo(report, true, true, true, false)) {
      filtre->Liste1.clear();
      filtre->Liste2.clear();
    }
    report.SparklineProprieteColonne().MettreParDefaut();
    report.SparklineProprieteLigne().MettreParDefaut();
  }
  // 2.
  report.RemplirChampRuptureTrieeList();

  // Placed ahead of the notice and of every range, so each later return or exception releases what
  // was acquired up to then.
  NettoyageExecution nettoyage(report, aIsMAJ);
  // 3.
  if (aIsAfficherPatience && !aIsMAJ) {
    TzrReport::ClassDeclencherExecuter(&report, Msg(strrs_InsertionReport));
    TfPatience::Afficher(Msg(strrs_InsertionReport));
    nettoyage.IsPatience = true;
  }
  // 4.
  aTableur.Figer();

  // 5-6. The cell the run starts from.
  if (!aTableur.HasCelluleActive()) {
    // Other spreadsheet types have no message here, and the run simply ends.
    if (typeTableur == tExcel) {
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), "", true);
    } else if (typeTableur == tOpenOffice) {
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveOOo), "", true);
    }
    return;
  }
  // The caller's cell is borrowed and wins over the active one, but step 5 requires an active cell
  // even when it is given.
  TzrRange* cellule = aCelluleExecution;
  if (!cellule) {
    nettoyage.CelluleActive = Envelopper(strrs_ImpTrouverCelluleActive, [&] { return aTableur.GetCelluleActive(); });
    cellule = nettoyage.CelluleActive.get();
  }

  // 7.
  aTableur.ActiverFeuilleEC();
  // Comes ahead of the drop-down and zone reads, so that those see recalculated cells.
  if (report.IsForcerCalcul) aTableur.ForcerCalcul();

  // 8-9. Drop-downs: read from the sheet, or their defaults where nobody can pick a value.
  const TProduitType produit = GetProduitType();
  for (bool isWhere : {true, false}) {
    // A refresh reads drop-downs of every kind. A first run reads only existing ones, because its
    // new drop-downs reach the sheet in step 19.
    if ((aIsMAJ && report.HasCombo(isWhere, false, false)) || report.HasCombo(isWhere, false, true)) {
      // The two passes use different tests: the where filters fall back to defaults for just two
      // product types, the others whenever IsProduitMessenger holds.
      const bool isDefaut = isWhere ? (produit == pMessenger || produit == pMessengerRunWin) : IsProduitMessenger();
      if (isDefaut) {
        RemettreDefaut(FiltresCombo(report, isWhere, true, false, false));
      } else {
        aTableur.RecupererValeurDropDown(&report, isWhere);
      }
    }
  }

  // 10. Zones, read from the run's cell.
  if (report.HasZone(true)) RecupererValeurZoneFiltreZone(report, aTableur, true, cellule);
  if (report.HasZone(false)) RecupererValeurZoneFiltreZone(report, aTableur, false, cellule);
  if (report.HasChampCalculeAvecZone()) RecupererValeurZoneChampCalcule(report, aTableur, cellule);
  if (report.HasSymboleAvecZone()) RecupererValeurZoneSymbole(report, aTableur, cellule);
  if (typeTableur == tWeb && report.HasAlerteWebAvecZone()) RecupererValeurZoneAlerteWeb(report, aTableur, cellule);
  // Unlike the other zone reads, this one takes no cell.
  if (report.HasChampFixerSurZone()) aTableur.RecupererValeurZoneChampFixerSurZone(&report);
  if (report.HasPodiumAvecZone()) RecupererValeurZonePodium(report, aTableur, cellule);

  // 11. New prompts: asked, or their defaults where nobody can answer.
  if (report.HasInvite(true, true, false) || report.HasInvite(false, true, false)) {
    // A report run with IsVider set takes the defaults as well, so no dialogue opens for it.
    if (IsProduitMessenger() || report.IsVider()) {
      RemettreDefaut(FiltresInvite(report, true, true, true, false));
      RemettreDefaut(FiltresInvite(report, false, true, true, false));
    } else {
      // The sheet is released while the dialogue is open, then frozen again before the run goes
      // on.
      aTableur.Defiger();
      TfFiltreInvite dialogue;
      dialogue.Initialiser(&report);
      const TModalResult reponse = GetUserInteraction()->MontrerControleur(dialogue);
      // Any answer but mrOk ends the run here, before the old area has been touched.
      if (reponse != mrOk) return;
      // Done after the dialogue, since the user may have typed a prompt text there that is already
      // taken.
      if (!aIsMAJ) NommerNouvellesInvites(report, aTableur, cellule);
      aTableur.Figer();
    }
  }
  // 12. Existing prompts take the values of the new prompts of the same text.
  for (bool isWhere : {true, false}) {
    // Must follow step 11, because the new prompts' answers are the source of these values.
    if (report.HasInvite(isWhere, false, true)) aTableur.RecupererValeurInvite(&report, isWhere);
  }

  // 13. The result tables.
  TzrResultatReport resultat =
      Envelopper(strrs_ErrCreationReport, [&] { return CreerReport(report, true); });
  // The last test of the cancel flag, before the first step that changes the old result.
  if (TzrReport::ClassGetIsAnnuled()) return;
  TzrTableauSimpleArray& tableaux = resultat.Tableaux;

  // 14-15.
  if (typeTableur == tExcel) TzrReport::ClassDeclencherExecuter(&report, Msg(strrs_EcritureDansXL));
  else if (typeTableur == tOpenOffice) TzrReport::ClassDeclencherExecuter(&report, Msg(strrs_EcritureDansOOo));
  if (!aIsMAJ) aTableur.SupprimerSheetSauvegarde(dynamic_cast<TzrProjet*>(report.Owner()));

  // 16. The old area, told the exact size of the new result when there are no breaks.
  const bool hasRupture = report.GetHasRupture();
  // -1 means the size is unknown, which holds with breaks or when no table was built.
  int nbreLigne = -1;
  int nbreColonne = -1;
  if (!hasRupture && !tableaux.empty()) {
    // The table's own height does not count the rows for the time stamp and the mention, so they
    // are added here.
    nbreLigne = tableaux.front()->GetHauteur(true) + report.GetAjoutHauteurHorodateEtMention();
    nbreColonne = tableaux.front()->GetLargeur(true);
  }
  // Passed to Effacer so that properties found on the old report can be given back to this one.
  // The two sparklines change owner on the way through.
  const TSetProprieteReport rendre = [&report](const std::string& aNomGraphe, const std::string& aConfigurationZoom,
                                               const std::string& aNomTCD, const StringList* aNomSlicerList,
                                               std::unique_ptr<TzrSparkline> aLigne,
                                               std::unique_ptr<TzrSparkline> aColonne, const StringList& aListeCombo) {
    report.AffecterProprieteReport(aNomGraphe, aConfigurationZoom, aNomTCD, aNomSlicerList, std::move(aLigne),
                                   std::move(aColonne), aListeCombo);
  };
  nettoyage.Ancre = Envelopper(strrs_ErrEffacementReport, [&] {
    // The range returned is where the new tables start, and null means the user refused. The flags
    // are positional; a gauge never lets columns be added or removed, whatever the report's own
    // setting says.
    return aTableur.Effacer(cellule, aIsMAJ, report.zrChampRuptureList().GetHasChecked(),
                            report.IsExecuterAvecGrapheExecution(), report.EtatType() == etJauge,
                            hasRupture || !report.HasTCD, report.IsVider(), &report.zrChampListingList(), rendre,
                            report.IsAjoutSupprLigne, report.EtatType() == etJauge ? false : report.IsAjoutSupprColonne,
                            nbreLigne, nbreColonne);
  });
  if (!nettoyage.Ancre) {
    // The user refused that rows or columns holding foreign data go: the run is undone.
    TzrTableur::ClassAnnuler();
    return;
  }
  // 17.
  if (!aIsMAJ) report.ConfigurationZoom.clear();

  // 18. Where the tables go.
  TRuptureType bande = rLigne;
  {
    // The first break that is not a sheet break sets the main direction. With sheet, column, then
    // row breaks, bande is rColonne: inner row breaks stack tables downwards and each column break
    // starts a new stack to the right.
    TzrChampReportList& triees = report.zrChampRuptureTrieeList();
    for (std::size_t i = 0; i < triees.Count(); ++i) {
      auto* champ = dynamic_cast<TzrChampReport*>(triees.GetItem(i));
      if (champ && champ->TypeRupture != rFeuille) {
        bande = champ->TypeRupture;
        break;
      }
    }
  }
  const int origineColonne = nettoyage.Ancre->GetIndexColonne();
  // Moves down if new drop-downs are placed: 5 of them with 3 rows allowed take 2 * 3 + 1 = 7
  // rows. A sheet or column break later comes back to this moved row.
  int origineLigne = nettoyage.Ancre->GetIndexLigne();

  // 19. New drop-downs above the first table.
  if (report.HasCombo(true, true, false)) {
    report.IsComboDansRequete = false;
    const bool isPlace = Envelopper(strrs_ErrEcritureCombo, [&] {
      SauvegarderFeuilleEC(aTableur, report);
      return aTableur.AfficherCombo(&report, origineColonne, origineLigne, aIsMAJ);
    });
    // Put back before the refusal is tested, so a refused placing leaves the flag on too.
    report.IsComboDansRequete = true;
    if (!isPlace) return;
    // A zero row count is one row, as the drop-downs were placed.
    origineLigne += 2 * std::min(report.CountComboNouvelle(true), std::max(1, report.NombreLignePourComboBox)) + 1;
  }
  report.IsComboDansRequete = true;

  // 20. Each table at its place.
  int ligne = origineLigne;
  int colonne = origineColonne;
  // Height of the band being filled, and below it the width. Each keeps the largest value met, so
  // the next band starts beyond every table of this one.
  int hauteurBande = 0;
  int largeurBande = 0;
  // Zeroed so that chart sizes left on the report by an earlier run do not widen the spacing.
  report.LargeurGrapheRupture = 0;
  report.HauteurGrapheRupture = 0;
  nettoyage.CelluleCommentaire = CreerRange();
  NomsFeuillesRupture nomsFeuilles;
  const int c = report.CountAfficherFiltreRuptureAlerte(true);
  const TDispositionFiltreRupture disposition = report.DispositionFiltreRupture;
  const bool isLibelleGauche =
      disposition == dfrLibelleGaucheValeur2Cellules || disposition == dfrLibelleGaucheValeur1Cellule;
  const TMessageKey cleEcriture = typeTableur == tExcel ? strrs_ErrEcritureXL : strrs_ErrEcritureOOo;
  for (std::size_t i = 0; i < tableaux.size(); ++i) {
    TzrTableauSimple& tableau = *tableaux[i];
    if (i == 0) {
      // Without sheet breaks the first table stays on the sheet the run started from.
      if (CountRuptureFeuille(report) > 0) {
        aTableur.SelectionnerFeuille(nomsFeuilles.NomFeuilleRupture(report, tableau), false);
      }
    } else {
      const TzrTableauSimple& precedent = *tableaux[i - 1];
      const int h = precedent.GetHauteur(true);
      const int w = precedent.GetLargeur(true);
      TzrChampReport* change = DonnerPremierChampRuptureChangeOccurence(report, precedent, tableau);
      // With no changed break found, the next table is placed as after a row break.
      const TRuptureType type = change ? change->TypeRupture : rLigne;
      // A new sheet starts again at the origin, and the band sizes of the previous sheet no longer
      // count.
      if (type == rFeuille) {
        ligne = origineLigne;
        colonne = origineColonne;
        hauteurBande = 0;
        largeurBande = 0;
        aTableur.SelectionnerFeuille(nomsFeuilles.NomFeuilleRupture(report, tableau), true);
      } else if (type == rLigne && bande == rLigne) {
        // A row break closes a whole band of side-by-side tables. If its tallest table has 10 rows
        // and the row distance is 2, the next band starts 12 rows lower, plus the stamp rows and
        // one row for labels on the left.
        colonne = origineColonne;
        ligne += hauteurBande + report.GetAjoutHauteurHorodateEtMention() + (isLibelleGauche ? 1 : 0);
        hauteurBande = 0;
      } else if (type == rLigne) {
        // Inside a column band only the table just above matters, so its height or its chart's,
        // whichever is greater, is used instead of the band's.
        ligne += std::max(h, report.HauteurGrapheRupture) + (isLibelleGauche ? c + 1 : 3) + report.DistanceHauteurRupture;
      } else if (bande == rColonne) {
        ligne = origineLigne;
        colonne += largeurBande;
        largeurBande = 0;
      } else {
        // Labels set above the values can be wider than the table: with a table of 5 columns, no
        // chart, c at 7 and a distance of 2, the next table starts 9 columns to the right.
        colonne += std::max(w + report.LargeurGrapheRupture, disposition == dfrLibelleSurValeur ? c : 0) +
                   report.DistanceLargeurRupture;
      }
    }

    const bool isEcrit = Envelopper(cleEcriture, [&] {
      // Repeated for every table, since a sheet break may have changed the current sheet since the
      // last save.
      SauvegarderFeuilleEC(aTableur, report);
      return aTableur.Ecrire(&report, tableau, ligne, colonne, nettoyage.CelluleCommentaire.get(), i == 0,
                             ligne == origineLigne, colonne == origineColonne);
    });
    // Ecrire can return with the sheet released, so it is frozen again before either way on.
    if (!aTableur.IsFiged()) aTableur.Figer();
    if (!isEcrit) {
      // The user refused to overwrite foreign data: the whole run is undone.
      TzrTableur::ClassAnnuler();
      return;
    }
    if (report.EtatType() == etTableau && report.IsExecuterAvecGraphe) {
      Envelopper(cleEcriture, [&] { aTableur.Graphe(&report, aIsMAJ, nettoyage.CelluleCommentaire.get(), false); });
    }

    // Read after the chart step, so that the chart sizes below can take this table's chart into
    // account.
    const int h = tableau.GetHauteur(true);
    const int w = tableau.GetLargeur(true);
    const int hg = report.HauteurGrapheRupture;
    const int lg = report.LargeurGrapheRupture;
    const int dh = report.DistanceHauteurRupture;
    const int dl = report.DistanceLargeurRupture;
    // A table of 10 rows with a chart of 15 and a distance of 2 needs 17 rows; labels set above
    // the values add 3 more, and labels on the left add c.
    if (c < 1) {
      hauteurBande = std::max(hauteurBande, std::max(h, hg) + dh);
      largeurBande = std::max({largeurBande, w + lg + dl, c + dl});
    } else if (disposition == dfrLibelleSurValeur) {
      hauteurBande = std::max(hauteurBande, std::max(h, hg) + dh + 3);
      largeurBande = std::max({largeurBande, w + lg + dl, c + dl});
    } else if (disposition == dfrLibelleGaucheValeur2Cellules) {
      hauteurBande = std::max(hauteurBande, std::max(h, hg) + c + dh);
      largeurBande = std::max({1, largeurBande, w + lg + dl});
    } else {
      hauteurBande = std::max(hauteurBande, std::max(h, hg) + c + dh);
      largeurBande = std::max({0, largeurBande, w + lg + dl});
    }
  }

  // 21. Drill-up levels closed, and back to the report's sheet.
  if (report.EtatType() == etTableau) {
    if (TzrRange* valeurs = RangeDeTravail(report.GetFormatReport(rnpIndicValeur))) {
      bool hasCellules = true;
      try {
        // The index itself is not used: reading it is the test, since an empty range throws
        // ExceptionDetail. Other exceptions still leave the run.
        valeurs->GetIndexLigne();
      } catch (const ExceptionDetail&) {
        hasCellules = false;  // nothing was formatted as a value: no level to close
      }
      if (hasCellules) {
        if (report.CountDrillUpLigne() > 0) valeurs->FermerDrill(true, report.CountDrillUpLigne());
        if (report.CountDrillUpColonne() > 0) valeurs->FermerDrill(false, report.CountDrillUpColonne());
      }
    }
  }
  // A pivot table placed on a sheet of its own stays in view.
  if (!(report.HasTCD && !report.IsTCDACote)) aTableur.ActiverFeuille(cellule);
}

}  // namespace vantelo
