// The application objects a client begins with: creating one runs the start-up of the engine for
// its edition (publisher, language, login, project list, process-wide product type and project
// class) and releasing it frees what it loaded.

#include "automation/generated/VanteloServer.h"

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/TextHelpers.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"

#include <atomic>
#include <memory>
#include <string>

namespace vantelo::automation::vantelo_classes {

namespace {

// What the Data and Intake editions share: the login and the project list, loaded at creation.
// The login is declared first so that it goes after the list whose projects use it.
struct EditionStart {
  std::unique_ptr<TzrLogin> FLogin;
  std::unique_ptr<TzrProjetList> FProjetList;
  TzrProjet* FCurrent = nullptr;

  // Steps in their order: publisher, language, login and empty list, product type, project class,
  // the list loaded from the settings store (its current project returned).
  explicit EditionStart(TProduitType aProduit) {
    InitialiserEditeur();
    InitialiserLangue();
    FLogin = std::make_unique<TzrLogin>();
    FProjetList = std::make_unique<TzrProjetList>();
    SetProduitType(aProduit);
    SetClasseProjet(&ConstruireProjet<TzrProjetData>);
    FCurrent = dynamic_cast<TzrProjet*>(FProjetList->Charger(FLogin.get(), true, HKEY_CURRENT_USER));
  }
};

[[noreturn]] void NotAvailable(const char* what) {
  throw HResultError(E_NOTIMPL, std::string(what) + " is not available yet.");
}

class ApplicationData final : public ApplicationDataBase {
 public:
  ApplicationData() : ApplicationDataBase(EngineHandle()), FStart(pData) { SetCurrent(FStart.FCurrent); }

  std::string get_Version() override { return TexteVersion(); }
  std::string get_Syntax(const std::string& word, int32_t max) override { return NomSQLValide(word, max); }
  Ref get_ProjectList() override { NotAvailable("ProjectList"); }
  Ref get_CurrentProject() override {
    if (Current() == nullptr) return Ref();
    NotAvailable("CurrentProject");
  }
  void put_CurrentProject(TzrProjet* value) override {
    // Recorded in the settings store first: a project that cannot be recorded stays not current.
    value->ValiderProjetECDansRegistre();
    SetCurrent(value);
  }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }
  Ref get_Preference() override { NotAvailable("Preference"); }

 private:
  // The current project is held through its alive token: a project deleted from the list reads
  // as no current project rather than as a freed object.
  void SetCurrent(TzrProjet* projet) {
    FCurrent = projet;
    FCurrentAlive = projet != nullptr ? projet->AliveToken() : nullptr;
  }
  TzrProjet* Current() const {
    return FCurrentAlive != nullptr && FCurrentAlive->load(std::memory_order_acquire) ? FCurrent : nullptr;
  }

  EditionStart FStart;
  TzrProjet* FCurrent = nullptr;
  std::shared_ptr<const std::atomic<bool>> FCurrentAlive;
};

class ApplicationIntake final : public ApplicationIntakeBase {
 public:
  // The loaded list's current project is not kept: the edition has none.
  ApplicationIntake() : ApplicationIntakeBase(EngineHandle()), FStart(pIntake) {}

  std::string get_Version() override { return TexteVersion(); }
  Ref get_ProjectList() override { NotAvailable("ProjectList"); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }

 private:
  EditionStart FStart;
};

const bool kCreatorsRegistered = [] {
  RegisterCreator(kApplicationDataClass, [] { return Ref(new ApplicationData()); });
  RegisterCreator(kApplicationIntakeClass, [] { return Ref(new ApplicationIntake()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
