// Uses the installed library as another program would: opens the demonstration database (created
// on first use in the data folder, $VANTELO_DATA_DIR or ~/.local/share/vantelo), builds a model
// over two joined tables with a calculated field and a filter, and prints its rows.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "model/filter/Filtre.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

int main() {
  using namespace vantelo;
  try {
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    TzrConnexion demo(nullptr);
    demo.InitialiserDemonstration("Demonstration");

    // Regions joined to their customers; the number of customers per region (a field the
    // database computes), for customer numbers above 4, most customers first.
    auto* modele = new TzrModele(&demo, &demo.zrModeleList(), "Clients par region");
    demo.zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    auto* regions = new TzrTable(modele, modele->zrTableList(), "REGIONS");
    regions->SetAlias("R");
    modele->zrTableList()->Add(regions);
    auto* clients = new TzrTable(modele, modele->zrTableList(), "CUSTOMERS");
    clients->SetAlias("C");
    modele->zrTableList()->Add(clients);
    const auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
      auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 40 : 0);
      aTable->zrChampList().Add(champ);
      return champ;
    };
    TzrChamp* regionId = colonne(regions, "REGION_ID", ftzrNumerique);
    TzrChamp* regionNom = colonne(regions, "REGION_NAME", ftzrTexte);
    TzrChamp* clientRegion = colonne(clients, "REGION_ID", ftzrNumerique);
    TzrChamp* clientId = colonne(clients, "CUSTOMER_ID", ftzrNumerique);

    auto* jointure = new TzrJointure(modele, regionId, clientRegion, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);

    TzrChampBIList& champs = modele->zrChampBIList();
    champs.Add(new TzrChampBI(modele, &champs, regionNom, nullptr));
    auto* nombre = new TzrChampBI(modele, &champs, "Clients", ftzrNumerique, "[(C).(CUSTOMER_ID)]", 0, cBDD);
    champs.Add(nombre);
    nombre->SetAgregation(aNombreDe);
    nombre->SetTri(tDecroissant);

    auto* filtre = new TzrFiltre(modele);
    filtre->SetzrChamp(clientId);
    filtre->SetOperateur(opSuperieur);
    filtre->Valeur1().Add("4");
    modele->zrFiltreWhere()->AjouterEnfant(filtre);

    const std::string select = modele->SQL(true, true, nullptr, &champs);
    std::cout << select << '\n';
    auto requete = demo.zrConnectionSource()->CreerQuery();
    requete->SetSQL(select);
    TDataSet& lignes = requete->DataSet();
    TzrQuery::ClassPatienceOpenQuery(lignes, true, false, 0);
    int nombreLignes = 0;
    for (; !lignes.Eof(); lignes.Next(), ++nombreLignes)
      std::cout << lignes.AsString(0) << '\t' << lignes.AsString(1) << '\n';
    requete.reset();
    demo.FermerConnexion();
    std::cout << nombreLignes << " rows\n";
    return nombreLignes > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return EXIT_FAILURE;
  }
}
