/*
 * Finds which allowed models the reports in scope name and frees the others. The first two program
 * arguments select the scope, the spreadsheet lists the anchors of that scope, and each anchor's
 * comment is decompressed and parsed for folder and model names. The steps share only the Tag
 * field of the user's entries, which has to be zero before marking starts and is zeroed again on
 * entries that stay. Freeing begins only after every anchor in scope has been read, so an
 * ExceptionDetail on the way leaves the list complete.
 */
#include "report/engine/ModeleInutile.h"

#include <vector>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/Dialogues.h"
#include "core/StringList.h"
#include "core/Systeme.h"
#include "model/filter/Filtre.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/Tableur.h"

namespace vantelo {

namespace {

// Marks the first entry of that folder and model; names are compared exactly, as the definition
// reader binds them.
void MarquerDossierModele(const ListeDelimitee& aDefinition, TzrModeleAutoriseList& aModeles) {
  const std::string dossier = aDefinition.Valeur("Dossier");
  const std::string modele = aDefinition.Valeur("Modele");
  // Without both names nothing is marked; otherwise an entry whose own names are empty could
  // match.
  if (dossier.empty() || modele.empty()) return;
  for (std::size_t i = 0; i < aModeles.Count(); ++i) {
    TzrModeleAutorise* autorise = aModeles.GetItem(i);
    if (autorise->NomDossierDiffuse() == dossier && autorise->NomModele() == modele) {
      autorise->Tag = 1;
      return;
    }
  }
}

// Follows one level of nesting only: a sub-report goes straight to MarquerDossierModele, so its
// own IsMultiReport is not looked at. With SousReport0, SousReport1 and SousReport3 present, the
// loop stops at the missing 2 and never reads 3.
void MarquerListe(const ListeDelimitee& aDefinition, TzrModeleAutoriseList& aModeles) {
  MarquerDossierModele(aDefinition, aModeles);
  if (!ParseBoolean(aDefinition.Valeur("IsMultiReport")).value_or(false)) return;
  for (int i = 0;; ++i) {
    const std::string sousReport = aDefinition.Valeur("SousReport" + std::to_string(i));
    if (sousReport.empty()) break;
    ListeDelimitee liste = InitialiserListeCommentaire();
    liste.SetTexte(DecoderSousReport(sousReport, "\n"));
    MarquerDossierModele(liste, aModeles);
  }
}

// A missing argument reads as empty, so callers need not check how many were passed.
std::string Argument(const std::vector<std::string>& aParametres, std::size_t aIndex) {
  return aIndex < aParametres.size() ? aParametres[aIndex] : std::string();
}

void SignalerPasDeCelluleActive() {
  switch (GetTypeTableur()) {
    case tExcel:
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), {}, true);
      break;
    case tOpenOffice:
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveOOo), {}, true);
      break;
    default:
      break;
  }
}

}  // namespace

// The widest scope is the fallback, so an unknown argument marks more models rather than fewer.
// "Maj" with "workbook" ends there, as does "Maj" alone when no report is selected.
TPorteeModeleUtile PorteeModeleUtile(const std::string& aArgument1, const std::string& aArgument2,
                                     bool aIsReportSelected) {
  if (SameTextAscii(aArgument1, "Zoom") || SameTextAscii(aArgument1, "Graphe"))
    return TPorteeModeleUtile::PremierSelectionne;
  if (SameTextAscii(aArgument1, "Maj")) {
    if (aArgument2.empty() && aIsReportSelected) return TPorteeModeleUtile::Selection;
    if (SameTextAscii(aArgument2, "Worksheet")) return TPorteeModeleUtile::FeuilleActive;
  }
  return TPorteeModeleUtile::Classeur;
}

void MarquerModeleUtile(const std::string& aCommentaire, TzrModeleAutoriseList& aModeles) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.SetTexte(DecompresserCommentaireReport(aCommentaire));
  MarquerListe(liste, aModeles);
}

void SupprimerModeleInutile(TzrTableur& aTableur, TzrUtilisateur* aUtilisateur) {
  if (!aUtilisateur) return;
  if (!aTableur.HasCelluleActive()) {
    SignalerPasDeCelluleActive();
    return;
  }
  const std::vector<std::string> parametres = ParametresProgramme();
  const std::string argument1 = Argument(parametres, 0);
  const std::string argument2 = Argument(parametres, 1);
  // The selection is asked about only where it decides the scope.
  const bool isMajSelection = SameTextAscii(argument1, "Maj") && argument2.empty();
  // Which models the reports need is unknown when a definition cannot be read (while listing the
  // anchors or marking): dropping any model could break its report, so the whole list stays loaded.
  TzrModeleAutoriseList& modeles = aUtilisateur->zrModeleAutoriseList();
  const auto garderTout = [&](const std::string& aOu, const ExceptionDetail& e) {
    // Anchors read before the failure may already have set some tags.
    for (std::size_t j = 0; j < modeles.Count(); ++j) modeles.GetItem(j)->Tag = 0;
    MontrerInformation(Msg(strrs_MarquerModeleUtile) + aOu + "\r\n" + e.what() +
                           (e.Detail().empty() ? std::string() : "\r\n" + e.Detail()),
                       true);
  };
  TzrRangeList ancres;
  TPorteeModeleUtile portee = TPorteeModeleUtile::Classeur;
  try {
    // The selection query is inside the try as well, so an ExceptionDetail from it keeps the whole
    // list, just as a failed listing does.
    portee = PorteeModeleUtile(argument1, argument2, isMajSelection && aTableur.IsReportSelected());
    switch (portee) {
      case TPorteeModeleUtile::PremierSelectionne:
      case TPorteeModeleUtile::Selection:
        aTableur.GetRangeCommentaireReportSelected(ancres);
        break;
      case TPorteeModeleUtile::FeuilleActive:
        aTableur.GetRangeCommentaireReportFeuilleEC(ancres);
        break;
      case TPorteeModeleUtile::Classeur:
        aTableur.GetRangeCommentaireReportClasseur(ancres);
        break;
    }
  } catch (const ExceptionDetail& e) {
    garderTout({}, e);
    return;
  }
  std::size_t nombre = ancres.Count();
  // The whole selection was listed, so three anchors are cut to one here; zero stays zero, and
  // then no model is marked.
  if (portee == TPorteeModeleUtile::PremierSelectionne && nombre > 1) nombre = 1;

  for (std::size_t i = 0; i < modeles.Count(); ++i) modeles.GetItem(i)->Tag = 0;
  for (std::size_t i = 0; i < nombre; ++i) {
    TzrRange* ancre = ancres.GetItem(i);
    try {
      MarquerModeleUtile(ancre->GetCommentaire(), modeles);
    } catch (const ExceptionDetail& e) {
      garderTout(" : " + ancre->AdresseString(true), e);
      return;
    }
  }
  // Counting down keeps the indexes still to visit valid if a freed entry leaves the list:
  // removing 2 of 0 to 3 shifts only 3, already handled.
  for (std::size_t i = modeles.Count(); i-- > 0;) {
    TzrModeleAutorise* autorise = modeles.GetItem(i);
    if (autorise->Tag == 0) autorise->Liberer();
  }
  for (std::size_t i = 0; i < modeles.Count(); ++i) modeles.GetItem(i)->Tag = 0;
}

void TzrNettoyageModeleInutile::SupprimerModeleInutile(TzrProjetBuilder& aProjet, TzrUtilisateur* aUtilisateur) {
  // Locals are destroyed in reverse order, so the driver goes before the report it was created
  // with, and the guard goes last.
  TzrReport::ScopedReportEC garde;
  std::unique_ptr<TzrReport, void (*)(TzrReport*)> report(new TzrReport(&aProjet),
                                                           [](TzrReport* r) { r->Liberer(); });
  std::unique_ptr<TzrTableur> tableur = CreerTableur(report.get());
  tableur->SeConnecter(false, false, std::string(), 0);
  try {
    // The qualification is needed: inside this method the bare name finds the member, which takes
    // a project first.
    vantelo::SupprimerModeleInutile(*tableur, aUtilisateur);
  } catch (...) {
    tableur->SeDeconnecter();
    throw;
  }
  tableur->SeDeconnecter();
}

void InstallerNettoyageModeleInutile() {
  // Static because the registered pointer must stay valid after this function returns.
  static TzrNettoyageModeleInutile nettoyage;
  SetNettoyageModeleInutile(&nettoyage);
}

}  // namespace vantelo
