/*
 * Refreshes anchored reports in two nested loops: the outer one turns a list entry into a sheet
 * and its anchor addresses, the inner one loads and runs a fresh report per address. Refreshing a
 * single sheet takes the same path, with a list built from that sheet. Both loops rely on
 * class-level state of TzrReport: the bulk flag, the address in progress and the cancel flag. A
 * failing report is reported and the loop goes on, while a cancel travels back as a false return
 * value.
 */
#include "report/engine/MAJReport.h"

#include <memory>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"
#include "project/Projet.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/Tableur.h"
#include "report/engine/ZoomControleur.h"

namespace vantelo {

namespace {

// Half a second, so that the shown estimate rounds to the nearest second.
constexpr double kDemiSeconde = 5.787e-6;

// As the deleter of a unique_ptr, this releases the report through Liberer on the early return,
// the continue and the exception paths too.
struct LibererReport {
  void operator()(TzrReport* aReport) const { aReport->Liberer(); }
};

// The bulk-refresh flag for the life of the object, restored on every way out.
class MajEnCours {
 public:
  // The former value is kept rather than assumed false, so a refresh nested in another leaves the
  // outer one's flag set.
  MajEnCours() : FAncien(TzrReport::ClassGetIsMajEnCours()) { TzrReport::ClassSetIsMajEnCours(true); }
  ~MajEnCours() {
    TzrReport::ClassSetIsMajEnCours(FAncien);
    TzrReport::ClassSetAdresseMajEnCours({});
  }
  MajEnCours(const MajEnCours&) = delete;
  MajEnCours& operator=(const MajEnCours&) = delete;

 private:
  bool FAncien;
};

void TraiterEvenements() {
  if (auto service = GetUserInteraction()) service->TraiterEvenements();
}

void SignalerErreurReport(const std::string& aAdresse, const std::string& aNomFeuille, const std::string& aMessage,
                          const std::string& aDetail) {
  TzrReport::ClassMessageErreur(Msg(strrs_ErrMAJReportCelluleFeuille, aAdresse, aNomFeuille) + "\r\n" + aMessage,
                                aDetail, true);
}

// Refreshes the reports at aAdresses of one sheet; false when the cancel flag stopped it.
bool MAJFeuille(TzrTableur& aTableur, TzrComponent* aProjetOwner, TzrFeuille& aFeuille, const std::string& aNomFeuille,
                const std::vector<std::string>& aAdresses, bool aIsVider) {
  // An address that is no cell of the sheet is reported like a failing report.
  std::vector<std::pair<std::string, std::unique_ptr<TzrRange>>> ranges;
  // The addresses are resolved to ranges before the first report runs, so none is looked up again
  // after a report has written to the sheet.
  for (const std::string& adresse : aAdresses) {
    if (adresse.empty()) continue;
    try {
      ranges.emplace_back(adresse, aFeuille.GetRange(adresse));
    } catch (const ExceptionDetail& e) {
      SignalerErreurReport(adresse, aNomFeuille, e.Message(), e.Detail());
    }
  }
  for (auto& [adresse, range] : ranges) {
    if (TzrReport::ClassGetIsAnnuled()) return false;
    try {
      aTableur.SelectionnerFeuille(&aFeuille);
      TzrReport::ClassSetAdresseMajEnCours(range->AdresseString(true));
      std::unique_ptr<TzrReport, LibererReport> report(new TzrReport(aProjetOwner));
      const bool isCharge =
          report->ChargerViaCommentaire(&aTableur, range->GetCommentaire(), false, false, nullptr, {}, {});
      // Tested before the load result, so a cancel during loading ends the sheet without one more
      // error message.
      if (TzrReport::ClassGetIsAnnuled()) return false;
      // A definition read only in part would be run without its filters, breaks and formats, and
      // the shortened definition would replace the stored one: the anchor is left as it is.
      if (!isCharge) {
        SignalerErreurReport(adresse, aNomFeuille, report->ErreurChargement, {});
        continue;
      }
      // A detail is emptied whatever aIsVider says.
      if (report->IsDetail) {
        report->SetIsVider(true);
        SiDetailViderFiltre(*report);
      } else {
        report->SetIsVider(aIsVider);
      }
      Executer(*report, aTableur, range.get(), true, true);
    } catch (const ExceptionDetail& e) {
      SignalerErreurReport(adresse, aNomFeuille, e.Message(), e.Detail());
    } catch (const Exception& e) {
      SignalerErreurReport(adresse, aNomFeuille, e.what(), {});
    }
  }
  return true;
}

}  // namespace

std::string TexteTempsRestant(double aEcoule, int aNombre, int aIndex) {
  // With 60 s elapsed, aNombre 10 and aIndex 4, this gives 60 * 7 / 4 = 105 s, shown as 00:01:45.
  // aIndex must not be 0.
  const double estimation = aEcoule * (aNombre - aIndex + 1) / aIndex + kDemiSeconde;
  return Msg(strrs_TempRestantEstime) + FormatDateTime(" hh:nn:ss", estimation, *FormatMachine());
}

void ClassMAJReportList(TzrTableur& aTableur, TzrComponent* aProjetOwner, const ListeDelimitee& aslReportAMAJ,
                        bool aIsVider, const TTexteTempsRestant& aLabelTempsRestant) {
  ExecutionEnCours execution;
  MajEnCours majEnCours;
  StringList travail;
  aTableur.Figer();
  std::unique_ptr<TzrFeuille> feuilleDepart = aTableur.GetFeuilleEC();
  auto* projet = dynamic_cast<TzrProjet*>(aProjetOwner);
  aTableur.SupprimerSheetSauvegarde(projet);
  const double debut = Now();
  const int nombre = static_cast<int>(aslReportAMAJ.Count());
  try {
    bool isAnnule = false;
    for (int i = 0; i < nombre; ++i) {
      if (isAnnule) return;
      const std::string& entree = aslReportAMAJ[static_cast<std::size_t>(i)];
      // "Ventes|A1,C5" refreshes two anchors of Ventes; "Ventes" alone has no separator, so the
      // whole entry is the sheet name and its anchors are looked up below.
      const bool hasNom = entree.find(aslReportAMAJ.Convention().Separateur) != std::string::npos;
      const std::string nomFeuille = hasNom ? aslReportAMAJ.Nom(static_cast<std::size_t>(i)) : entree;
      std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuille(nomFeuille);
      if (!feuille) {
        TzrReport::ClassMessageErreur(Msg(strrs_FeuilleInexistante, nomFeuille), {}, true);
      } else {
        StringList adresses;
        if (hasNom) {
          adresses.SetCommaText(aslReportAMAJ.ValeurIndex(static_cast<std::size_t>(i)));
        } else {
          // The list is reused from entry to entry, so the addresses of the previous sheet must go
          // first.
          travail.Clear();
          aTableur.GetAdresseReportDUneFeuille(travail, feuille.get());
          adresses.SetCommaText(travail.Values(nomFeuille));
        }
        isAnnule = !MAJFeuille(aTableur, aProjetOwner, *feuille, nomFeuille, adresses.Lignes(), aIsVider);
        // The first entry has index 0, which would be the divisor of the estimate, so the caption
        // starts with the second.
        if (aLabelTempsRestant && i > 0) aLabelTempsRestant(TexteTempsRestant(Now() - debut, nombre, i));
        // Of 25 entries, those at 0, 10 and 20 refresh the display; the pair leaves the freeze as
        // it was.
        if (i % 10 == 0) {
          aTableur.Defiger();
          aTableur.Figer();
        }
      }
      TraiterEvenements();
    }
    // A cancel during the last entry ends the loop before its own test can see it. Either way out
    // skips the closing of connections and the return to the starting sheet.
    if (isAnnule) return;
  } catch (...) {
    TraiterEvenements();
    throw;
  }
  // Null when the owner is not a TzrProjet; there are then no connections to go through.
  if (projet) {
    TzrConnexionList& connexions = projet->zrConnSourceList();
    for (std::size_t i = 0; i < connexions.Count(); ++i) {
      TzrConnexion* connexion = connexions.GetItem(i);
      if (connexion->IsDoitFermerConnexion()) connexion->FermerConnexion();
    }
  }
  if (feuilleDepart) aTableur.ActiverFeuille(feuilleDepart.get());
}

void ClassMAJReportWorksheet(TzrTableur& aTableur, TzrComponent* aProjetOwner, const std::string& aNomFeuille) {
  std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuille(aNomFeuille);
  ListeDelimitee liste = InitialiserListeAdresse();
  // The bare name is passed on so that the list refresh reports the missing sheet itself.
  if (!feuille) {
    liste.Add(aNomFeuille);
  } else {
    StringList adresses;
    aTableur.GetAdresseReportDUneFeuille(adresses, feuille.get());
    for (std::size_t i = 0; i < adresses.Count(); ++i)
      liste.Add(adresses.Names(i) + "|" + adresses.ValueFromIndex(i));
  }
  ClassMAJReportList(aTableur, aProjetOwner, liste, false, {});
}

}  // namespace vantelo
