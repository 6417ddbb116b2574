// The drill-through around the zoom window: the query it previews, its passes, and the emptying of
// a detail report's drill filters.

#include <memory>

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
    requete.SQL = aReport.SQLZoomSansChargement(aTableDisponibleList);
    TzrChampList sources;
    aReport.RemplirChampSourceSsChargementZoomList(sources, aTableDisponibleList);
    for (std::size_t i = 0; i < sources.Count(); ++i) requete.ChampsSource.push_back(sources.GetItem(i));
    sources.Clear();
    aReport.RemplirChampBISsChargementZoomList(champs, aTableDisponibleList, true);
    for (std::size_t i = 0; i < champs.Count(); ++i) requete.ChampsArbre.push_back(champs.GetItem(i));
  }
  champs.Clear();
  return requete;
}

std::string Zoom_Classique(TzrReport& aReport, const std::string& aConfigZoom) {
  TfZoom fenetre;
  bool isMontre = false;
  std::string configuration = aConfigZoom;
  auto* projet = dynamic_cast<TzrProjet*>(aReport.Owner());
  auto* projetBuilder = dynamic_cast<TzrProjetBuilder*>(projet);
  fenetre.IsAutreTour = true;
  while (fenetre.IsAutreTour) {
    fenetre.IsAutreTour = false;
    const TzrTableList* tables = nullptr;
    TzrModele* modele = aReport.zrModele();
    if (!aReport.IsMultiReport() && modele && !modele->IsChargement()) {
      if (modele->IsMultiRequete()) {
        TfChoixRequete choix;
        choix.RemplirRequeteList(modele);
        if (GetUserInteraction()->MontrerControleur(choix) != mrOk || !choix.GetRequeteSelectionnee()) break;
        tables = &choix.GetRequeteSelectionnee()->zrTableList();
      } else {
        tables = modele->zrTableList();
      }
    }
    bool isTousChamps = false;
    if (projetBuilder) {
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

void SiDetailViderFiltre(TzrReport& aReport) {
  if (!aReport.IsDetail) return;
  if (TzrFiltreReportGroupe* where = aReport.GetzrFiltreWhere()) where->Vider();
  if (TzrFiltreReportGroupe* having = aReport.GetzrFiltreHaving()) having->Vider();
}

}  // namespace vantelo
