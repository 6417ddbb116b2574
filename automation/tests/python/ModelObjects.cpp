// The library's model objects for the Python tests: a project with one connection, over a SQLite
// database the test made or over the demonstration database, and a new empty model of it handed
// out as a Model object.

#include "automation/classes/ModelClasses.h"
#include "automation/classes/ReportClasses.h"
#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/ProduitType.h"
#include "core/StringList.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "report/definition/Report.h"

#include <memory>
#include <string>
#include <vector>

#define MODEL_OBJECTS_EXPORT extern "C" __attribute__((visibility("default")))

using namespace vantelo;
using namespace vantelo::automation;

namespace {

struct World {
  explicit World(const std::string& database) {
    InstallerServicesModele();
    projet.Utilisateur = &utilisateur;
    source = projet.Ajouter("Ventes", "SQLite");
    source->SetParametreCommaText(StringList({"Database=" + database}).CommaText());
  }
  // The demonstration database, made in the folder when it is not there yet.
  struct Demonstration {};
  World(Demonstration, const std::string& folder) {
    InstallerServicesModele();
    projet.Utilisateur = &utilisateur;
    source = projet.Ajouter("Demonstration", "Firebird");
    testing::OuvrirBaseDemonstration(*source, folder);
    database = RepertoireDonnees() + "Demonstration" + kExtensionBaseIntegree;
  }
  ~World() {
    // The reports go first: they point into the models.
    for (TzrReport* report : reports) report->Liberer();
    source->FermerConnexion();
    projet.Connexions.Vider(true);
  }

  // The Data edition: model tables have their diagram boxes.
  testing::ScopedProduit edition{pData};
  testing::TestUtilisateur utilisateur{"Marie", true};
  testing::TestProjet projet;
  TzrConnexion* source = nullptr;
  std::string database;
  std::vector<TzrReport*> reports;
};

std::unique_ptr<World>& world() {
  static std::unique_ptr<World> instance;
  return instance;
}

}  // namespace

// Starts a project over the SQLite database file (which must exist).
MODEL_OBJECTS_EXPORT void ModelObjectsStart(const char* database) {
  world() = std::make_unique<World>(database);
}

// Starts a project over the demonstration database, made in the folder (which becomes the data
// folder); gives the database file's path.
MODEL_OBJECTS_EXPORT const char* ModelObjectsStartDemonstration(const char* folder) {
  world() = std::make_unique<World>(World::Demonstration{}, folder);
  return world()->database.c_str();
}

// A new empty model of the project's connection, as a Model object.
MODEL_OBJECTS_EXPORT void* ModelObjectsNewModel(const char* name) {
  TzrConnexion* source = world()->source;
  auto* model = new TzrModele(source, &source->zrModeleList(), name);
  source->zrModeleList().Add(model);
  return vantelo_classes::ModelObject(model).ReleaseFace();
}

// A new report of the project over the model of that name (none when no model has it), as a Report
// object.
MODEL_OBJECTS_EXPORT void* ModelObjectsNewReport(const char* name, const char* modelName) {
  World& w = *world();
  auto* report = new TzrReport(&w.projet);
  report->SetNom(name);
  w.reports.push_back(report);
  for (std::size_t i = 0; i < w.source->zrModeleList().Count(); ++i) {
    auto* model = dynamic_cast<TzrModele*>(w.source->zrModeleList().GetItem(i));
    if (model != nullptr && model->GetNom() == modelName) report->SetzrModele(model);
  }
  return vantelo_classes::ReportObject(report).ReleaseFace();
}

// Ends the project: its connection and models are freed.
MODEL_OBJECTS_EXPORT void ModelObjectsStop() {
  world().reset();
}

MODEL_OBJECTS_EXPORT uint32_t ModelObjectsLiveObjects() {
  return VtaLiveObjects();
}
