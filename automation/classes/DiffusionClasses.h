#pragma once
// The library's objects over the distributions of a distribution project: the list and one
// distribution. A distribution object is watched through its distribution (gone once deleted or
// freed with its project), the list object through the project that holds the list.

#include "automation/generated/VanteloServer.h"

namespace vantelo::automation::vantelo_classes {

// The FTP transfer type: only binary reads as binary; any other value writes text.
FileFTPTransferType Convertir_IdFTPTransferType_To_FileFTPTransferType(TIdFTPTransferType value);
TIdFTPTransferType Convertir_FileFTPTransferType_To_IdFTPTransferType(FileFTPTransferType value);

// A new DiffusionList object over the distributions of a project.
Ref DiffusionListObject(TzrProjetMessenger& project);
// A new Diffusion object; null for a null distribution.
Ref DiffusionObject(TzrDiffusion* diffusion);

class Diffusion final : public DiffusionBase {
 public:
  using DiffusionBase::DiffusionBase;
  std::string get_SourceFile() override;
  void put_SourceFile(const std::string& value) override;
  FrequencyType get_UpdateFrequency() override;
  void put_UpdateFrequency(FrequencyType value) override;
  DATE get_UpdateDate() override;
  void put_UpdateDate(DATE value) override;
  bool get_HasWarning() override;
  void put_HasWarning(bool value) override;
  std::string get_DestinationFolder() override;
  void put_DestinationFolder(const std::string& value) override;
  std::string get_DestinationFile() override;
  void put_DestinationFile(const std::string& value) override;
  bool get_IsExcel() override;
  void put_IsExcel(bool value) override;
  bool get_IsHTML() override;
  void put_IsHTML(bool value) override;
  bool get_IsPDF() override;
  void put_IsPDF(bool value) override;
  bool get_IsLocalNetwork() override;
  void put_IsLocalNetwork(bool value) override;
  bool get_IsEmail() override;
  void put_IsEmail(bool value) override;
  Ref get_RecipientList() override;
  std::string get_EmailSubject() override;
  void put_EmailSubject(const std::string& value) override;
  std::string get_EmailBody() override;
  void put_EmailBody(const std::string& value) override;
  bool get_IsFTP() override;
  void put_IsFTP(bool value) override;
  bool get_IsExecutable() override;
  std::string get_WarningSheet() override;
  void put_WarningSheet(const std::string& value) override;
  std::string get_WarningCell() override;
  void put_WarningCell(const std::string& value) override;
  std::string get_FTPServer() override;
  void put_FTPServer(const std::string& value) override;
  std::string get_FTPUser() override;
  void put_FTPUser(const std::string& value) override;
  void put_FTPPassword(const std::string& value) override;
  std::string get_FTPFolder() override;
  void put_FTPFolder(const std::string& value) override;
  std::string get_FTPFile() override;
  void put_FTPFile(const std::string& value) override;
  // The run serves every recipient it can; a recipient left out (an invalid address) makes the
  // call fail afterwards with the run's message.
  void Execute() override;
  void Delete() override;
  // A document that could not be written is a failure, not a success.
  void Save() override;
  std::string get_name() override;
  void put_name(const std::string& value) override;
  void AddRecipient(TzrUtilisateur* User) override;
  void RemoveRecipient(TzrUtilisateur* User) override;
  bool get_IsCSV() override;
  void put_IsCSV(bool value) override;
  bool get_IsExcelWithoutData() override;
  void put_IsExcelWithoutData(bool value) override;
  bool get_IsCenter() override;
  void put_IsCenter(bool value) override;
  bool get_IsMHT() override;
  void put_IsMHT(bool value) override;
  std::string get_Owner() override;
  void put_Owner(const std::string& value) override;
  std::string get_folder() override;
  // Moves the saved document into the folder ("" for the top level), so that the next save does
  // not leave a second copy behind; a refused name or move keeps the folder.
  void put_folder(const std::string& value) override;
  FileFTPTransferType get_FileFTPTransferType() override;
  void put_FileFTPTransferType(FileFTPTransferType value) override;
  bool get_IsAttached() override;
  void put_IsAttached(bool value) override;
  int32_t get_FTPPort() override;
  void put_FTPPort(int32_t value) override;

 private:
  // Sets one output format; true clears the five others.
  void ChoisirFormat(void (TzrDiffusion::*setter)(bool), bool value);
};

class DiffusionList final : public DiffusionListBase {
 public:
  DiffusionList(EngineHandle engine, TzrProjetMessenger* project)
      : DiffusionListBase(std::move(engine)), FProjet(project) {}
  Ref get_ByName(const std::string& name) override;
  Ref get_ByIndex(int32_t index) override;
  int32_t get_Count() override;
  // Appended, not saved: no document until Save.
  Ref AddNew(const std::string& name) override;

 private:
  TzrProjetMessenger* FProjet;
};

}  // namespace vantelo::automation::vantelo_classes
