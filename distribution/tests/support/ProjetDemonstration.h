#pragma once
// A messenger project over the demonstration database, for the tests and the benchmarks that run
// distributions against the office: the project as its administrator writes it (the demonstration
// connection, a model of the products and their order lines offered in folder "Commercial" to the
// group of that name, the group's members with their own filters), loaded as the scheduled run
// loads it, and the designer's workbook of two listing reports made in the spreadsheet.
// Nothing here needs GoogleTest: failures raise std::runtime_error.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"

namespace vantelo {
class TzrChampBI;
class TzrDossierDiffuse;
class TzrModele;
class TzrProjetData;
class TzrProjetMessenger;
class TzrUtilisateur;
}  // namespace vantelo

namespace vantelo::testing {

// The categories of the demonstration database's products.
const std::vector<std::string>& CategoriesDemonstration();

// The project being written into a loadable project folder (KernfoldChargeable); the data folder
// must already be set (PreparerDossiersDemonstration).
class ProjetDemonstrationEcrit {
 public:
  // Writes the connection and the model, and adds the administrator and the group "Commercial",
  // both granted the model.
  explicit ProjetDemonstrationEcrit(const std::string& aKernfold);
  ~ProjetDemonstrationEcrit();
  ProjetDemonstrationEcrit(const ProjetDemonstrationEcrit&) = delete;
  ProjetDemonstrationEcrit& operator=(const ProjetDemonstrationEcrit&) = delete;

  // A new member of the group, mailed at aNom@example.org.
  TzrUtilisateur* AjouterMembre(const std::string& aNom);
  // Adds to aUtilisateur's own WHERE filter (aIsWhere) or HAVING filter (on the field's sum) the
  // condition "aChamp aOperateur aValeur"; aChamp is one of CATEGORY, PRODUCT_NAME, QUANTITY.
  void AjouterFiltre(TzrUtilisateur& aUtilisateur, bool aIsWhere, const std::string& aChamp,
                     TFiltreOperateurType aOperateur, const std::string& aValeur);

  TzrProjetData& Projet() { return *FProjet; }
  TzrUtilisateur* Utilisateur(const std::string& aNom) const;
  TzrChampBI* Champ(const std::string& aNom) const;
  TzrDossierDiffuse* Commercial() const { return FCommercial; }
  TzrModele* Modele() const { return FModele; }

  // Saves the folders and the users, then closes the connections.
  void Sauver();

 private:
  std::unique_ptr<TzrProjetData> FProjet;
  TzrModele* FModele = nullptr;
  TzrDossierDiffuse* FCommercial = nullptr;
  TzrUtilisateur* FGroupe = nullptr;
  std::map<std::string, TzrChampBI*> FChamps;
};

// The messenger project of aKernfold loaded as the scheduled run loads it: every user, with the
// administrator as the current user. Sets the messenger product and project class.
std::unique_ptr<TzrProjetMessenger> ChargerProjetDemonstration(const std::string& aKernfold);

// The model "Demonstration/Ventes" of the loaded project.
TzrModele* ModeleDemonstration(TzrProjetMessenger& aProjet);

// The designer's workbook, made in the spreadsheet of the current spreadsheet classes and saved as
// aSource: two listing reports run as the project's current user, "Ventes" (category, quantity)
// on the first sheet and "Produits" (category, product name, quantity) on a second sheet.
void EcrireClasseurDemonstration(TzrProjetMessenger& aProjet, const std::string& aSource);

}  // namespace vantelo::testing
