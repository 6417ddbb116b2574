#include "model/objects/LecteurStructure.h"

#include "connectivity/Connexion.h"
#include "model/objects/Table.h"

namespace vantelo {

void InstallerLecteurStructureConnexion() {
  InstallerLecteurStructureTable([](const TzrConnexion& aConnexion, const std::string& aNomTable) {
    // Reading the structure connects the connection's driver objects, which the connection owns.
    std::vector<TChampStructure> champs;
    const_cast<TzrConnexion&>(aConnexion).RemplirChampList(aNomTable, champs);
    std::vector<TColonneSource> colonnes;
    colonnes.reserve(champs.size());
    for (TChampStructure& champ : champs) colonnes.push_back({std::move(champ.Nom), champ.TypeChamp, champ.Taille, {}});
    return colonnes;
  });
}

}  // namespace vantelo
