/*
 * Hands the lower layers callbacks that build concrete model classes or act on them, so those
 * layers need only the base types and function signatures.
 */
#include "model/objects/ServicesModele.h"

#include "model/objects/ChampDico.h"
#include "model/objects/LecteurStructure.h"
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleDW.h"

namespace vantelo {

void InstallerServicesModele() {
  InstallerFabriqueModeleList([]() -> std::unique_ptr<TzrModeleBaseList> { return std::make_unique<TzrModeleList>(); });
  InstallerFabriqueChampDicoList(
      []() -> std::unique_ptr<TzrChampDicoListBase> { return std::make_unique<TzrChampDicoList>(); });
  InstallerLecteurStructureConnexion();
  InstallerRepercuterRenommageConnexion(
      [](TzrConnexion& aDW, TzrConnexion& aConnexion, const std::string& aAncienNom, const std::string& aNouveauNom) {
        // The rename reaches aDW only when IsConnexionUtilisee finds that this warehouse uses
        // aConnexion.
        if (IsConnexionUtilisee(aDW, &aConnexion)) RenommerVisuelTableConn(aDW, aAncienNom, aNouveauNom, nullptr);
      });
}

}  // namespace vantelo
