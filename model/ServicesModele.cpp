/*
 * Registers the concrete model list, dictionary field list, structure reader and connection-rename
 * handler through installer functions, so the code that calls them back needs no knowledge of
 * these classes.
 */
#include "model/ServicesModele.h"

#include "model/ChampDico.h"
#include "model/LecteurStructure.h"
#include "model/Modele.h"
#include "model/ModeleDW.h"

namespace vantelo {

void InstallerServicesModele() {
  InstallerFabriqueModeleList([]() -> std::unique_ptr<TzrModeleBaseList> { return std::make_unique<TzrModeleList>(); });
  InstallerFabriqueChampDicoList(
      []() -> std::unique_ptr<TzrChampDicoListBase> { return std::make_unique<TzrChampDicoList>(); });
  InstallerLecteurStructureConnexion();
  InstallerRepercuterRenommageConnexion(
      [](TzrConnexion& aDW, TzrConnexion& aConnexion, const std::string& aAncienNom, const std::string& aNouveauNom) {
        // A connection that aDW does not use leaves its table boxes untouched.
        if (IsConnexionUtilisee(aDW, &aConnexion)) RenommerVisuelTableConn(aDW, aAncienNom, aNouveauNom, nullptr);
      });
}

}  // namespace vantelo
