#pragma once
// The projects a user works with, listed under the product's settings root:
//   "\Connexion"  "CheminKernfoldList"  comma text of name=folder entries (a bare folder for a
//                                        project without a stored name)
//                 "ETL"                 comma text of the folders marked for loading runs, in run order
//                 "ParamConf"           path of the project-list document (".conf"), or empty
//                 "TemporisationEnvoiFichier"  seconds the project server waits before sending a file
//   "\Parametre"  "zrCheminKernfold"    system folder of the current project
// A value of the wrong kind reads as absent. The registry is read and written afresh on each call.
//
// TzrProjetReadOnlyList holds light references; TzrProjetList holds projects of the process-wide
// project class, saves the list back and mirrors it into the ".conf" document.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/ComboBoxModel.h"
#include "core/Component.h"
#include "core/Registry.h"
#include "project/Projet.h"

namespace vantelo {

class TzrProjetReadOnlyList : public TzrList {
 public:
  TzrProjetReadOnlyList() = default;
  // The list owns its projects: they go with it.
  ~TzrProjetReadOnlyList() override { Vider(false); }

  const std::string& GetCheminParamConf() const { return FCheminParamConf; }
  void SetCheminParamConf(const std::string& aChemin) { FCheminParamConf = aChemin; }
  int TemporisationEnvoiFichier = 0;

  // Reads the list from the default root (aIsRootKeyParDefaut) or aRootKey, sorted. The result,
  // the current project, is always nullptr for references.
  virtual TzrProjetReadOnly* Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey);
  // "TemporisationEnvoiFichier", 0 when absent; unchanged when the key does not open.
  void ChargerTemporisation(bool aIsRootKeyParDefaut, RootKey aRootKey);

  TzrProjetReadOnly* GetItem(std::size_t aIndex) const;
  // Exact, case-sensitive name, skipping aProjetExclu.
  TzrProjetReadOnly* GetByNom(std::string_view aNom, const TzrProjetReadOnly* aProjetExclu = nullptr) const;
  // The first project whose system folder equals aCheminKernfold exactly.
  TzrProjetReadOnly* GetByKernfold(std::string_view aCheminKernfold) const;
  // The names as comma text.
  std::string NomProjetList() const;

  // By name, then by system folder, both by character codes.
  static int ComparerProjet(const TzrProjetReadOnly* aProjet1, const TzrProjetReadOnly* aProjet2);
  void Trier();

 protected:
  // Reads "CheminKernfoldList" into projects made by aCreer (given the folder), in order; entries
  // whose folder is empty are dropped. True when an unnamed entry received a name from its settings
  // ini or an invented one (pServer and pConsole only): the list must then be saved.
  bool LireEntrees(const Registry& aRegistre, const std::function<TzrProjetReadOnly*(const std::string&)>& aCreer);
  // "ParamConf" when present.
  void LireParamConf(const Registry& aRegistre);

 private:
  std::string FCheminParamConf;
};

class TzrProjetList : public TzrProjetReadOnlyList {
 public:
  TzrProjetList() = default;

  // Reads the list, creating each project through the process-wide project class; returns the
  // current project (nullptr for an empty list).
  TzrProjetReadOnly* Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey) override;
  // Writes the entries, the loading-run marks and "ParamConf" under the default root, then the
  // ".conf" document when one is set (its XML errors are raised after the registry is written).
  virtual void Enregistrer();
  // Writes a line for the project into the error journal.
  virtual void EcrireErreurDansLog(const std::string& aMessage, const TzrProjet* aProjet);

  TzrProjet* GetItem(std::size_t aIndex) const;
  TzrProjet* GetByNom(std::string_view aNom, const TzrProjet* aProjetExclu = nullptr) const;
  TzrProjet* GetByKernfold(std::string_view aCheminKernfold) const;

  // Every project takes its name from its settings ini; then sort and save.
  void RetrouverNomList();
  // The loadable projects, by NomAvecKernfold; aProjetSelected chosen when loadable.
  void RemplirComboBox(ComboBoxModel& aComboBox, const TzrProjet* aProjetSelected) const;
  // Every project; the loadable ones checked when marked for loading runs, the others with the
  // reason they are not loaded.
  void RemplirCheckListBox_ETL(ComboBoxModel& aCheckListBox) const;
  int CountETL() const;
  // The marked project of that rank among the marked ones; nullptr when there are fewer.
  TzrProjet* GetETL(std::size_t aIndex) const;
  bool HasETL() const;
};

}  // namespace vantelo
