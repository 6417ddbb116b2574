// The application objects a client begins with: creating one runs the start-up of the engine for
// its edition (publisher, language, login, project list, process-wide product type and project
// class) and releasing it frees what it loaded.

#include "automation/generated/VanteloServer.h"

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Langue.h"
#include "core/TextHelpers.h"
#include "project/Login.h"
#include "project/Preference.h"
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
  // Shared with the preference objects handed out, which walk it while it lasts.
  std::shared_ptr<TzrProjetList> FProjetList;
  TzrProjet* FCurrent = nullptr;

  // Steps in their order: publisher, language, login and empty list, product type, project class,
  // the list loaded from the settings store (its current project returned).
  explicit EditionStart(TProduitType aProduit) {
    InitialiserEditeur();
    InitialiserLangue();
    FLogin = std::make_unique<TzrLogin>();
    FProjetList = std::make_shared<TzrProjetList>();
    SetProduitType(aProduit);
    SetClasseProjet(&ConstruireProjet<TzrProjetData>);
    FCurrent = dynamic_cast<TzrProjet*>(FProjetList->Charger(FLogin.get(), true, HKEY_CURRENT_USER));
  }
};

[[noreturn]] void NotAvailable(const char* what) {
  throw HResultError(E_NOTIMPL, std::string(what) + " is not available yet.");
}

// ---- Preference conversions: any value outside the known ones takes the catch-all mode ----

TModeAffichage Convertir_ViewType_To_ModeAffichage(ViewType value) {
  return value == vMultiQuery ? maMultiRequete : maNormal;
}
ViewType Convertir_ModeAffichage_To_ViewType(TModeAffichage value) {
  return value == maMultiRequete ? vMultiQuery : vNormal;
}
TSupprimerTableModele Convertir_DeleteTableModelType_To_SupprimerTableModeleType(DeleteTableModelType value) {
  switch (value) {
    case dtmDelete:
      return stmSupprimer;
    case dtmKeep:
      return stmGarder;
    default:
      return stmDemander;
  }
}
DeleteTableModelType Convertir_SupprimerTableModeleType_To_DeleteTableModelType(TSupprimerTableModele value) {
  switch (value) {
    case stmSupprimer:
      return dtmDelete;
    case stmGarder:
      return dtmKeep;
    default:
      return dtmAskFor;
  }
}

// The Data preferences: a fresh copy loaded from the settings store at creation, owned by the
// object. A write stores the value, saves the whole copy, then gives the value to every loaded
// Data project of the application's list (when the object came from one and it still exists).
class PreferenceData final : public PreferenceDataBase {
 public:
  explicit PreferenceData(std::weak_ptr<TzrProjetList> projetList = {})
      : PreferenceDataBase(EngineHandle(Loaded())), FProjetList(std::move(projetList)) {}

  bool get_IsDisplayFieldToolTip() override { return engine()->IsAfficheInfobulleChamp; }
  void put_IsDisplayFieldToolTip(bool value) override { Put(&TzrPreferenceData::IsAfficheInfobulleChamp, value); }
  bool get_IsAllowModifyField() override { return engine()->IsAutoriserModifierChampSource; }
  void put_IsAllowModifyField(bool value) override { Put(&TzrPreferenceData::IsAutoriserModifierChampSource, value); }
  bool get_IsDeleteInRecycleBin() override { return engine()->IsSupprimerPoubelle; }
  void put_IsDeleteInRecycleBin(bool value) override { Put(&TzrPreferenceData::IsSupprimerPoubelle, value); }
  bool get_IsTargetTreeOpen() override { return engine()->IsChampDestOuvert; }
  void put_IsTargetTreeOpen(bool value) override { Put(&TzrPreferenceData::IsChampDestOuvert, value); }
  bool get_IsAskForDelete() override { return engine()->IsConfirmerSuppression; }
  void put_IsAskForDelete(bool value) override { Put(&TzrPreferenceData::IsConfirmerSuppression, value); }
  bool get_IsAutoRefreshFileModel() override { return engine()->IsRefreshAutoModeleFichier; }
  void put_IsAutoRefreshFileModel(bool value) override { Put(&TzrPreferenceData::IsRefreshAutoModeleFichier, value); }
  bool get_IsKeepSQLName() override { return engine()->IsNomSQLConserved; }
  void put_IsKeepSQLName(bool value) override { Put(&TzrPreferenceData::IsNomSQLConserved, value); }
  bool get_IsTakeAccountFormerFilter() override { return engine()->IsTenirCompteFiltrePrecedent; }
  void put_IsTakeAccountFormerFilter(bool value) override {
    Put(&TzrPreferenceData::IsTenirCompteFiltrePrecedent, value);
  }
  ViewType get_ViewMode() override { return Convertir_ModeAffichage_To_ViewType(engine()->ModeAffichage); }
  void put_ViewMode(ViewType value) override {
    Put(&TzrPreferenceData::ModeAffichage, Convertir_ViewType_To_ModeAffichage(value));
  }
  DeleteTableModelType get_DeleteTableModel() override {
    return Convertir_SupprimerTableModeleType_To_DeleteTableModelType(engine()->SupprimerTableModele);
  }
  void put_DeleteTableModel(DeleteTableModelType value) override {
    Put(&TzrPreferenceData::SupprimerTableModele, Convertir_DeleteTableModelType_To_SupprimerTableModeleType(value));
  }

 private:
  static std::shared_ptr<void> Loaded() {
    auto preferences = std::make_shared<TzrPreferenceData>(nullptr);
    preferences->Charger();
    return preferences;
  }

  // Stored, saved, then copied into the projects; a failed save leaves the projects unchanged.
  template <typename T>
  void Put(T TzrPreferenceData::*field, T value) {
    TzrPreferenceData& preferences = *engine();
    preferences.*field = value;
    preferences.Sauver();
    if (const auto projets = FProjetList.lock()) {
      for (std::size_t index = 0; index < projets->Count(); ++index) {
        if (auto* projet = dynamic_cast<TzrProjetData*>(projets->GetItem(index))) projet->zrPreferenceData().*field = value;
      }
    }
  }

  std::weak_ptr<TzrProjetList> FProjetList;
};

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
  Ref get_Preference() override { return Ref(new PreferenceData(FStart.FProjetList)); }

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
  RegisterCreator(kPreferenceDataClass, [] { return Ref(new PreferenceData()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
