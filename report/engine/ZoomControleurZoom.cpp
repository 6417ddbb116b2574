// The drill-through around the zoom window: the query it previews, its passes, and the emptying of
// a detail report's drill filters.

#include <memory>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/CreerReport.h"
#include "report/engine/MAJReport.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/Tableur.h"
#include "report/engine/TableurOutils.h"
#include "report/engine/ZonesReport.h"
#include "report/engine/ZoomFiltre.h"

#include "core/Editeur.h"
#include "core/UserInteraction.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/sql/Requete.h"
#include "project/ProjetEdition.h"
#include "report/definition/FiltreInvite.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/engine/ZoomControleur.h"

namespace vantelo {

namespace {

struct LibererReport {
  void operator()(TzrReport* aReport) const { aReport->Liberer(); }
};

void MasquerPatience() {
  if (auto service = GetUserInteraction()) service->MasquerPatience();
}

// The address list of the selected reports: "sheet|addresses" per sheet.
ListeDelimitee ListeAdresseSelection(TzrTableur& aTableur) {
  StringList selection;
  aTableur.GetAdresseReportSelected(selection);
  ListeDelimitee liste = InitialiserListeAdresse();
  // A sheet Feuil1 with the addresses B2,D8 becomes the entry "Feuil1|B2,D8".
  for (std::size_t i = 0; i < selection.Count(); ++i)
    liste.Add(selection.Names(i) + "|" + selection.ValueFromIndex(i));
  return liste;
}

}  // namespace

// A multi-report or a report without a model yields an empty request. The vectors hold plain
// pointers that they do not own, so the fields must outlive the result. aTableDisponibleList
// matters only when the model is not a loaded one.
TRequeteZoom RequeteZoom(TzrReport& aReport, const TzrTableList* aTableDisponibleList) {
  TRequeteZoom requete;
  TzrModele* modele = aReport.zrModele();
  if (aReport.IsMultiReport() || !modele) return requete;
  std::unique_ptr<TzrChampBIList> utilises = aReport.ChampUtilisePourZoomList();
  for (std::size_t i = 0; i < utilises->Count(); ++i) requete.ChampsUtilises.push_back(utilises->GetItem(i));
  utilises->Clear();
  TzrChampBIList champs;
  if (modele->IsChargement()) {
    // The warehouse table holds every field: each is its own query column.
    requete.SQL = aReport.SQLZoomAvecChargement();
    aReport.RemplirChampBISansGroupeList(champs);
    for (std::size_t i = 0; i < champs.Count(); ++i) requete.ChampsSource.push_back(champs.GetItem(i));
    for (std::size_t i = 0; i < aReport.zrChampBIList().Count(); ++i)
      requete.ChampsArbre.push_back(aReport.zrChampBIList().GetItem(i));
  } else {
    // The query also selects the columns its calculated fields read: the preview's columns are
    // the query's own select list, in its order.
    TzrChampList sources;
    requete.SQL = aReport.SQLZoomSansChargement(aTableDisponibleList, &sources);
    for (std::size_t i = 0; i < sources.Count(); ++i) requete.ChampsSource.push_back(sources.GetItem(i));
    sources.Clear();
    aReport.RemplirChampBISsChargementZoomList(champs, aTableDisponibleList, true);
    for (std::size_t i = 0; i < champs.Count(); ++i) requete.ChampsArbre.push_back(champs.GetItem(i));
  }
  champs.Clear();
  return requete;
}

// Shows the zoom window once per pass and carries the configuration from one pass to the next. If
// the window was never shown the result is empty, which tells Zoom to write nothing back.
std::string Zoom_Classique(TzrReport& aReport, const std::string& aConfigZoom) {
  TfZoom fenetre;
  bool isMontre = false;
  std::string configuration = aConfigZoom;
  auto* projet = dynamic_cast<TzrProjet*>(aReport.Owner());
  auto* projetBuilder = dynamic_cast<TzrProjetBuilder*>(projet);
  fenetre.IsAutreTour = true;
  while (fenetre.IsAutreTour) {
    // Reset before the window opens, so another pass takes place only if the flag is set again
    // while it is shown.
    fenetre.IsAutreTour = false;
    const TzrTableList* tables = nullptr;
    TzrModele* modele = aReport.zrModele();
    if (!aReport.IsMultiReport() && modele && !modele->IsChargement()) {
      if (modele->IsMultiRequete()) {
        TfChoixRequete choix;
        choix.RemplirRequeteList(modele);
        // Leaving the choice of query ends the loop. On the first pass nothing has been shown and
        // the result is empty; on a later pass the configuration of the previous window is still
        // returned.
        if (GetUserInteraction()->MontrerControleur(choix) != mrOk || !choix.GetRequeteSelectionnee()) break;
        tables = &choix.GetRequeteSelectionnee()->zrTableList();
      } else {
        tables = modele->zrTableList();
      }
    }
    bool isTousChamps = false;
    if (projetBuilder) {
      // The preferences are loaded again on each pass, so the window gets the current setting;
      // without a builder project the option stays off.
      projetBuilder->zrPreferenceBuilder().Charger();
      isTousChamps = projetBuilder->zrPreferenceBuilder().IsAfficherTousChampdansZoom;
    }
    fenetre.Initialiser(projet, &aReport, aReport.GetzrLangue(), projet && projet->GetIsLangueActif(), configuration,
                        RequeteZoom(aReport, tables), isTousChamps, GetTypeTableur() == tOpenOffice);
    GetUserInteraction()->MontrerControleur(fenetre);
    isMontre = true;
    // A further pass starts from what this one shows.
    configuration = fenetre.GetConfiguration();
  }
  return isMontre ? configuration : std::string();
}

// The filter trees stay in place and are only emptied. A report that is not a detail is left
// untouched, and an absent tree is passed over.
void SiDetailViderFiltre(TzrReport& aReport) {
  if (!aReport.IsDetail) return;
  if (TzrFiltreReportGroupe* where = aReport.GetzrFiltreWhere()) where->Vider();
  if (TzrFiltreReportGroupe* having = aReport.GetzrFiltreHaving()) having->Vider();
}

// With aIsChargerReport the report is first loaded from the active cell's comment; otherwise it is
// used as given. It is then calculated, the selected cells become filters and, unless it is a
// master, the window opens. False means that the drill stopped before that point; a failure to
// save the configuration afterwards still gives true.
bool Zoom(TzrReport& aReport, TzrTableur& aTableur, bool aIsChargerReport) {
  const std::string commentaire = aTableur.GetCelluleActiveCommentaire();
  std::string configuration = aReport.ConfigurationZoom;
  if (aIsChargerReport) {
    // Outside a report the zoom stops here: the message is the whole answer, the caller's process
    // goes on.
    if (commentaire.empty()) {
      TzrReport::ClassMessageErreur(Msg(strrs_CelluleActiveHorsReport), {}, true);
      return false;
    }
    try {
      if (!aReport.ChargerViaCommentaire(&aTableur, commentaire, true, false, nullptr, {}, {})) return false;
    } catch (const ExceptionDetail& e) {
      TzrReport::ClassMessageErreur(e.Message(), e.Detail(), true);
      return false;
    }
    configuration = LireConfigurationZoomCommentaire(commentaire);
    const TzrModele* modele = aReport.zrModele();
    if (modele && modele->IsChargement()) {
      const double date = LireDateDernierETLCommentaire(commentaire);
      // A stored date of 0 asks nothing. Any other date that differs from the model's, earlier or
      // later, brings up the question, and only a Yes refreshes the selected reports.
      if (date != 0 && date != modele->DateDernierETL() &&
          MontrerMessage(Msg(strrs_DonneeObsolete), mtConfirmation, Boutons({mbYes, mbNo})) == mrYes) {
        ClassMAJReportList(aTableur, aReport.Owner(), ListeAdresseSelection(aTableur), false, {});
        aTableur.Defiger();
        aTableur.Figer();
      }
    }
  }
  RecupererValeur(aReport, aTableur);
  std::unique_ptr<TzrResultatReport> resultat;
  try {
    // The drill does not rely on the values displayed in the sheet: the position of each selected
    // cell is looked up in these tables to reach its record.
    resultat = std::make_unique<TzrResultatReport>(CreerReport(aReport, false));
  } catch (const ExceptionDetail& e) {
    TzrReport::ClassMessageErreur(e.Message(), e.Detail(), true);
    return false;
  } catch (const Exception& e) {
    TzrReport::ClassMessageErreur(e.what(), {}, true);
    return false;
  }
  // A master opens no window: its drill is the refresh of the detail reports on their own sheets.
  if (aReport.IsMaitre) {
    ClassZoom_MaitreDetail(aTableur, aReport, resultat->Tableaux, commentaire);
    return true;
  }
  bool isEchec = false;
  {
    // The enclosing block frees the selection range before the window opens.
    std::unique_ptr<TzrRange> selection = aTableur.GetSelection();
    std::vector<TzrReport*> details;
    if (aReport.IsMultiReport()) {
      for (std::size_t i = 0; i < aReport.zrSousReportList().Count(); ++i)
        details.push_back(aReport.zrSousReportList().GetItem(i));
    } else {
      // A simple report is its own detail, so the filters go into its own trees; for a
      // multi-report, the sub-reports each get them in turn.
      details.push_back(&aReport);
    }
    for (TzrReport* detail : details) {
      if (!ClassZoom_RajouterFiltreZoom(aTableur, aReport, *detail, commentaire, *selection, resultat->Tableaux)) {
        TzrReport::ClassMessageErreur(Msg(strrs_SelectionInsuffisantePourZoom), {}, true);
        isEchec = true;
        break;
      }
    }
  }
  MasquerPatience();
  // The sheet is taken before the window is shown, so the configuration is written to it whatever
  // becomes current while the window is open.
  std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuilleEC();
  if (isEchec) return false;
  const std::string nouvelle = Zoom_Classique(aReport, configuration);
  if (!nouvelle.empty()) {
    try {
      // When HasRuptureFeuille is true the first argument is false, and the write covers the whole
      // workbook rather than this sheet alone.
      aTableur.EcrireConfigurationZoom(!aReport.HasRuptureFeuille(), feuille.get(), nouvelle, commentaire,
                                       aReport.IsReduireCommentaire);
    } catch (const std::exception& e) {
      // The zoom itself is done: the configuration is only lost for the next one.
      Journaliser(e.what());
    }
  }
  return true;
}

void ClassZoom_MaitreDetail(TzrTableur& aTableur, TzrReport& aReportMaitre,
                            const std::vector<std::unique_ptr<TzrTableauSimple>>& aTableauSimpleArray,
                            const std::string& aTexteCommentaireMaitre) {
  std::unique_ptr<TzrReport, LibererReport> travail(new TzrReport(aReportMaitre.Owner()));
  std::unique_ptr<TzrFeuille> feuilleDepart = aTableur.GetFeuilleEC();
  // The selection is read before the detail sheets are activated, since it must be the one made on
  // the master's sheet.
  std::unique_ptr<TzrRange> selection = aTableur.GetSelection();
  for (const std::string& nomFeuille : aReportMaitre.NomFeuilleDetailList.Lignes()) {
    std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuille(nomFeuille);
    if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleDetailNonRetrouvee, nomFeuille));
    aTableur.ActiverFeuille(feuille.get());
    aTableur.SelectionnerFeuille(feuille.get());
    StringList adresses;
    aTableur.GetAdresseReportDUneFeuille(adresses, feuille.get());
    StringList liste;
    liste.SetCommaText(adresses.Values(nomFeuille));
    // A detail sheet without reports ends the refresh of the details here.
    if (liste.Count() == 0) return;
    for (const std::string& adresse : liste.Lignes()) {
      std::unique_ptr<TzrRange> ancre = feuille->GetRange(adresse);
      const std::string commentaire = DecompresserCommentaireReport(ancre->GetCommentaire());
      // The master's own anchor may be listed on the sheet as well and must not be run as a
      // detail.
      if (IsMemeCommentaireReport(commentaire, aTexteCommentaireMaitre)) continue;
      // The same working report serves every address, so it is emptied before each load to keep
      // nothing of the previous detail.
      travail->Vider(true, false);
      if (!ParseBoolean(LireValeurDefinition(commentaire, "IsDetail")).value_or(false)) continue;
      // A definition read only in part is not run: it would replace the stored one.
      if (!travail->ChargerViaCommentaire(&aTableur, commentaire, false, false, nullptr, {}, {})) {
        TzrReport::ClassMessageErreur(Msg(strrs_ErrMAJReportCelluleFeuille, adresse, nomFeuille) + "\r\n" +
                                          travail->ErreurChargement,
                                      {}, true);
        continue;
      }
      // The loaded report must share the master's model object, as the master's filters are about
      // to be copied into it.
      if (!travail->IsDetail || travail->zrModele() != aReportMaitre.zrModele()) continue;
      // The order matters: this call replaces the detail's WHERE tree and empties its HAVING tree,
      // so drill filters added beforehand would be lost.
      ClassInitialiserFiltreDetail(aReportMaitre, *travail);
      if (!ClassZoom_RajouterFiltreZoom(aTableur, aReportMaitre, *travail, aTexteCommentaireMaitre, *selection,
                                        aTableauSimpleArray)) {
        // An unusable selection ends the whole run, so the remaining details keep their current
        // content; the starting sheet is activated again before the message.
        aTableur.ActiverFeuille(feuilleDepart.get());
        TzrReport::ClassMessageErreur(Msg(strrs_SelectionInsuffisantePourZoom), {}, true);
        return;
      }
      Executer(*travail, aTableur, ancre.get(), true, true);
    }
  }
}

void ExporterZoom(TzrReport& aReport, TzrTableur& aTableur, bool aIsNouveauClasseur, const std::string& aNomFeuille) {
  if (aIsNouveauClasseur) {
    aTableur.CreerNouveauClasseur(aNomFeuille);
  } else {
    aTableur.CreerNouvelleFeuille(aNomFeuille);
  }
  std::unique_ptr<TzrFeuille> feuille = aTableur.GetFeuilleEC();
  aTableur.ActiverFeuille(feuille.get());
  // Executer receives no anchor cell here, unlike in ClassZoom_MaitreDetail, so the cell is
  // selected beforehand.
  aTableur.SelectionnerCellule("B2");
  // The listing options of a new report.
  aReport.IsDistinct = false;
  aReport.IsAfficheLibelleListing = true;
  aReport.IsAllAAfficher = false;
  aReport.IsCreerZoneListing = false;
  aReport.IsLienACreer = false;
  aReport.IsEcrireTableauParColonne = false;
  aReport.HasTCD = false;
  Executer(aReport, aTableur, nullptr, false, true);
}

}  // namespace vantelo
