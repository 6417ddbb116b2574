// The application objects a client begins with: creating one runs the start-up of the engine for
// its edition (publisher, language, login, project list, process-wide product type, spreadsheet and
// project class, the projects loaded) and releasing it frees what it loaded. The process-wide
// state is the last created object's.

#include "automation/classes/ProjectClasses.h"
#include "automation/classes/WebClasses.h"
#include "automation/generated/VanteloServer.h"

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Journal.h"
#include "core/Langue.h"
#include "core/TextHelpers.h"
#include "distribution/ProjetMessenger.h"
#include "excel/MasqueXL.h"
#include "excel/TableurXL.h"
#include "project/Login.h"
#include "project/Preference.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "report/definition/Report.h"
#include "report/engine/Tableur.h"
#include "web/ProjetWeb.h"
#include "web/TableurWeb.h"

#include <atomic>
#include <memory>
#include <string>
#include <type_traits>

namespace vantelo::automation::vantelo_classes {

namespace {

// What the editions with a project list share: the login and the list, loaded at creation. The
// login is declared first so that it goes after the list whose projects use it.
struct EditionStart {
  std::unique_ptr<TzrLogin> FLogin;
  // Shared with the preference objects handed out, which walk it while it lasts.
  std::shared_ptr<TzrProjetList> FProjetList;
  TzrProjet* FCurrent = nullptr;
  // Ends first, as the object goes: the list objects handed out watch it.
  std::unique_ptr<TzrComponent> FAnchor = std::make_unique<TzrComponent>(nullptr);

  // Steps in their order: publisher, language, login and empty list, product type, the edition's
  // spreadsheet set-up when it has one, project class, the list loaded from the settings store
  // (its current project returned).
  EditionStart(TProduitType aProduit, TzrProjetClass aClasseProjet, std::shared_ptr<TzrProjetList> aProjetList,
               void (*aTableur)() = nullptr) {
    InitialiserEditeur();
    InitialiserLangue();
    FLogin = std::make_unique<TzrLogin>();
    FProjetList = std::move(aProjetList);
    SetProduitType(aProduit);
    if (aTableur != nullptr) aTableur();
    SetClasseProjet(aClasseProjet);
    FCurrent = dynamic_cast<TzrProjet*>(FProjetList->Charger(FLogin.get(), true, HKEY_CURRENT_USER));
  }

  Ref ProjectList() const { return ProjectListObject(*FProjetList, FLogin.get(), *FAnchor); }
  // Every project of the list gets its report object.
  void CreerReports() const {
    for (std::size_t index = 0; index < FProjetList->Count(); ++index) CreerReportSDK(*FProjetList->GetItem(index));
  }
};

// The spreadsheet of the Builder and distribution editions: the office driver, its ranges and masks.
void InstallerTableurXL() {
  DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(),
                        std::make_shared<TzrMasqueXL>());
}

// The current project of an application object, held through its alive token: a project deleted
// from the list reads as no current project rather than as a freed object.
template <typename T>
class ProjetCourant {
 public:
  void Set(T* projet) {
    FProjet = projet;
    FAlive = projet != nullptr ? projet->AliveToken() : nullptr;
  }
  T* Get() const { return FAlive != nullptr && FAlive->load(std::memory_order_acquire) ? FProjet : nullptr; }
  // Recorded in the settings store first: a project that cannot be recorded stays not current.
  void Valider(T* projet) {
    projet->ValiderProjetECDansRegistre();
    Set(projet);
  }

 private:
  T* FProjet = nullptr;
  std::shared_ptr<const std::atomic<bool>> FAlive;
};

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
  ApplicationData()
      : ApplicationDataBase(EngineHandle()),
        FStart(pData, &ConstruireProjet<TzrProjetData>, std::make_shared<TzrProjetList>()) {
    FCurrent.Set(FStart.FCurrent);
  }

  std::string get_Version() override { return TexteVersion(); }
  std::string get_Syntax(const std::string& word, int32_t max) override { return NomSQLValide(word, max); }
  Ref get_ProjectList() override { return FStart.ProjectList(); }
  Ref get_CurrentProject() override { return ProjectObject(FStart.FProjetList.get(), FCurrent.Get()); }
  void put_CurrentProject(TzrProjet* value) override { FCurrent.Valider(value); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }
  Ref get_Preference() override { return Ref(new PreferenceData(FStart.FProjetList)); }

 private:
  EditionStart FStart;
  ProjetCourant<TzrProjet> FCurrent;
};

class ApplicationIntake final : public ApplicationIntakeBase {
 public:
  // The loaded list's current project is not kept: the edition has none.
  ApplicationIntake()
      : ApplicationIntakeBase(EngineHandle()),
        FStart(pIntake, &ConstruireProjet<TzrProjetData>, std::make_shared<TzrProjetList>()) {}

  std::string get_Version() override { return TexteVersion(); }
  Ref get_ProjectList() override { return FStart.ProjectList(); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }

 private:
  EditionStart FStart;
};

TModeChargement Convertir_LoadModeType_To_ModeChargement(LoadModeType value) {
  return value == lmAllModel ? mcToutModele : mcSeulModeleUtile;
}
LoadModeType Convertir_ModeChargement_To_LoadModeType(TModeChargement value) {
  return value == mcToutModele ? lmAllModel : lmUsefulModel;
}

// The Builder preferences of an application object, shared by every object handed out over them.
// A write stores the value, saves the whole preferences, then gives the value to every Builder
// project of the application's list that has preferences of its own.
class PreferenceBuilder final : public PreferenceBuilderBase {
 public:
  PreferenceBuilder(EngineHandle engine, std::weak_ptr<TzrProjetList> projetList)
      : PreferenceBuilderBase(std::move(engine)), FProjetList(std::move(projetList)) {}

  LoadModeType get_LoadMode() override { return Convertir_ModeChargement_To_LoadModeType(engine()->ModeChargement); }
  void put_LoadMode(LoadModeType value) override {
    Put(&TzrPreferenceBuilder::ModeChargement, Convertir_LoadModeType_To_ModeChargement(value));
  }
  bool get_IsBackup() override { return engine()->IsSauvegarde; }
  void put_IsBackup(bool value) override { Put(&TzrPreferenceBuilder::IsSauvegarde, value); }
  bool get_IsBackupWithWarningMessage() override { return engine()->IsSauvegardeMessageAvertissement; }
  void put_IsBackupWithWarningMessage(bool value) override {
    Put(&TzrPreferenceBuilder::IsSauvegardeMessageAvertissement, value);
  }
  bool get_IsConfirmDeletion() override { return engine()->IsConfirmerSuppression; }
  void put_IsConfirmDeletion(bool value) override { Put(&TzrPreferenceBuilder::IsConfirmerSuppression, value); }
  bool get_IsDoubleClickDelete() override { return engine()->IsDoubleClickSupprimer; }
  void put_IsDoubleClickDelete(bool value) override { Put(&TzrPreferenceBuilder::IsDoubleClickSupprimer, value); }
  bool get_IsPromptRecoverParam() override { return engine()->IsInviteRecupererParam; }
  void put_IsPromptRecoverParam(bool value) override { Put(&TzrPreferenceBuilder::IsInviteRecupererParam, value); }
  bool get_IsTakeAccountFormerFilter() override { return engine()->IsTenirCompteFiltrePrecedent; }
  void put_IsTakeAccountFormerFilter(bool value) override {
    Put(&TzrPreferenceBuilder::IsTenirCompteFiltrePrecedent, value);
  }
  bool get_IsDisplayAllFieldsInZoom() override { return engine()->IsAfficherTousChampdansZoom; }
  void put_IsDisplayAllFieldsInZoom(bool value) override {
    Put(&TzrPreferenceBuilder::IsAfficherTousChampdansZoom, value);
  }
  bool get_IsDisplayReportNotBelongToProject() override { return engine()->IsAfficherReportAppartientPasProjet; }
  void put_IsDisplayReportNotBelongToProject(bool value) override {
    Put(&TzrPreferenceBuilder::IsAfficherReportAppartientPasProjet, value);
  }

 private:
  // Stored, saved, then copied into the projects; a failed save leaves the projects unchanged.
  template <typename T>
  void Put(T TzrPreferenceBuilder::*field, T value) {
    TzrPreferenceBuilder& preferences = *engine();
    preferences.*field = value;
    preferences.Sauver();
    if constexpr (std::is_same_v<T, bool>) {
      if (field == &TzrPreferenceBuilder::IsSauvegarde) TzrReport::ClassSetIsSauvegarde(value);
    }
    if (const auto projets = FProjetList.lock()) {
      for (std::size_t index = 0; index < projets->Count(); ++index) {
        if (auto* projet = dynamic_cast<TzrProjetBuilder*>(projets->GetItem(index))) {
          projet->zrPreferenceBuilder().*field = value;
        }
      }
    }
  }

  std::weak_ptr<TzrProjetList> FProjetList;
};

// The report design edition. Its preferences belong to the object whatever the current project,
// so that a current project deleted meanwhile does not take them along.
class ApplicationBuilder final : public ApplicationBuilderBase {
 public:
  ApplicationBuilder()
      : ApplicationBuilderBase(EngineHandle()),
        FStart(pBuilder, &ConstruireProjet<TzrProjetBuilder>, std::make_shared<TzrProjetList>(), [] {
          InstallerTableurXL();
          TzrReport::ClassSetIsAfficherTableur(true);
        }) {
    FCurrent.Set(dynamic_cast<TzrProjetBuilder*>(FStart.FCurrent));
    FPreference->Charger();
    TzrReport::ClassSetIsSauvegarde(FPreference->IsSauvegarde);
    FStart.CreerReports();
  }

  std::string get_Version() override { return TexteVersion(); }
  Ref get_ProjectList() override { return FStart.ProjectList(); }
  bool get_IsUsesExcel() override { return TzrReport::ClassGetIsConnecterTableur(); }
  void put_IsUsesExcel(bool value) override { TzrReport::ClassSetIsConnecterTableur(value); }
  Ref get_CurrentProject() override { return ProjectBuilderObject(FStart.FProjetList.get(), FCurrent.Get()); }
  void put_CurrentProject(TzrProjetBuilder* value) override { FCurrent.Valider(value); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }
  Ref get_Preference() override {
    return Make<PreferenceBuilder>(EngineHandle(FPreference.get(), FPreference.get()), FStart.FProjetList);
  }
  bool get_IsExcelVisible() override { return TzrReport::ClassGetIsAfficherTableur(); }
  void put_IsExcelVisible(bool value) override { TzrReport::ClassSetIsAfficherTableur(value); }

 private:
  std::unique_ptr<TzrPreferenceBuilder> FPreference = std::make_unique<TzrPreferenceBuilder>(nullptr);
  EditionStart FStart;
  ProjetCourant<TzrProjetBuilder> FCurrent;
};

// The report distribution edition, over the list of distribution projects.
class ApplicationMessenger final : public ApplicationMessengerBase {
 public:
  ApplicationMessenger()
      : ApplicationMessengerBase(EngineHandle()),
        FStart(pMessenger, &ConstruireProjet<TzrProjetMessenger>, std::make_shared<TzrProjetMessengerList>(), [] {
          InstallerTableurXL();
          TzrReport::ClassSetIsAfficherTableur(false);
        }) {
    FCurrent.Set(dynamic_cast<TzrProjetMessenger*>(FStart.FCurrent));
    FStart.CreerReports();
  }

  std::string get_Version() override { return TexteVersion(); }
  Ref get_ProjectList() override { return FStart.ProjectList(); }
  Ref get_CurrentProject() override {
    return ProjectMessengerObject(FStart.FProjetList.get(), FCurrent.Get());
  }
  void put_CurrentProject(TzrProjetMessenger* value) override { FCurrent.Valider(value); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }

 private:
  EditionStart FStart;
  ProjetCourant<TzrProjetMessenger> FCurrent;
};

// The web reportings edition: no project list; its web projects come from AddProject.
class ApplicationWeb final : public ApplicationWebBase {
 public:
  // The login comes first, then the publisher and the language.
  ApplicationWeb() : ApplicationWebBase(EngineHandle()), FzrLogin(std::make_shared<TzrLogin>()) {
    InitialiserEditeur();
    InitialiserLangue();
    SetProduitType(pPage);
    DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                          std::make_shared<TzrMasqueWebClass>());
    SetClasseProjet(&ConstruireProjet<TzrProjetWeb>);
  }

  std::string get_Version() override { return TexteVersion(); }
  std::string get_Publisher() override { return std::string(TexteIdentiteEditeur()); }
  // A web project (TzrProjetWeb with no owner, this object's login, no list, the name and the
  // folder) owned by the ProjectWeb object returned, which also holds a copy of FzrLogin: the login
  // then goes with the last of this object and those ProjectWeb objects.
  Ref AddProject(const std::string& name, const std::string& kernfold) override {
    return ProjectWebOwning(FzrLogin, name, kernfold);
  }
  void Journal(const std::string& texte) override { Journaliser(texte); }

  // The login shared with the web projects made by AddProject.
  const std::shared_ptr<TzrLogin>& Login() const { return FzrLogin; }

 private:
  std::shared_ptr<TzrLogin> FzrLogin;
};

const bool kCreatorsRegistered = [] {
  RegisterCreator(kApplicationDataClass, [] { return Ref(new ApplicationData()); });
  RegisterCreator(kApplicationIntakeClass, [] { return Ref(new ApplicationIntake()); });
  RegisterCreator(kPreferenceDataClass, [] { return Ref(new PreferenceData()); });
  RegisterCreator(kApplicationBuilderClass, [] { return Ref(new ApplicationBuilder()); });
  RegisterCreator(kApplicationMessengerClass, [] { return Ref(new ApplicationMessenger()); });
  RegisterCreator(kApplicationWebClass, [] { return Ref(new ApplicationWeb()); });
  // Made by a client through its class it holds no preferences and refuses its members.
  RegisterCreator(kPreferenceBuilderClass, [] { return Make<PreferenceBuilder>(EngineHandle(), std::weak_ptr<TzrProjetList>()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
