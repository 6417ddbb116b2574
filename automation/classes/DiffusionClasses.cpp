/*
 * Carries the calls of automation clients over to a project's distributions and turns failures of
 * the run, the save or the move of a document into exceptions. The objects keep no copy of the
 * data: members go through engine() to the distribution itself, so two objects over one
 * distribution show the same state. A client gets a distribution from the list, by name, by
 * position or newly added, changes it, then calls Save to have it written. A change of folder is
 * different: it moves an existing document at once.
 */
#include "automation/classes/DiffusionClasses.h"

#include "automation/classes/ModelClasses.h"
#include "automation/classes/UserClasses.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/StringList.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "project/Login.h"
#include "project/Utilisateur.h"

#include <filesystem>
#include <string>

namespace vantelo::automation::vantelo_classes {

namespace fs = std::filesystem;

FileFTPTransferType Convertir_IdFTPTransferType_To_FileFTPTransferType(TIdFTPTransferType value) {
  return value == ftBinary ? fBinary : fASCII;
}

TIdFTPTransferType Convertir_FileFTPTransferType_To_IdFTPTransferType(FileFTPTransferType value) {
  return value == fBinary ? ftBinary : ftASCII;
}

Ref DiffusionListObject(TzrProjetMessenger& project) {
  // The list is what the object works on, the project what it is watched through. The project is
  // passed once more because AddNew needs it to build distributions.
  return Make<DiffusionList>(EngineHandle(&project.zrDiffusionList(), &project), &project);
}

Ref DiffusionObject(TzrDiffusion* diffusion) {
  // A null from GetByNom or GetItem thus reaches the client as a null reference, not as an object
  // without a distribution.
  if (diffusion == nullptr) return Ref();
  return Make<Diffusion>(EngineHandle(diffusion, diffusion));
}

// ---- Diffusion ----

std::string Diffusion::get_SourceFile() { return engine()->CheminSource(); }
void Diffusion::put_SourceFile(const std::string& value) { engine()->SetCheminSource(value); }

FrequencyType Diffusion::get_UpdateFrequency() {
  return ConvertirFrequenceMAJTypeToFrequencyType(engine()->FrequenceMAJ());
}

void Diffusion::put_UpdateFrequency(FrequencyType value) {
  engine()->SetFrequenceMAJ(ConvertirFrequencyTypeToFrequenceMAJType(value));
}

DATE Diffusion::get_UpdateDate() { return engine()->DateMAJ(); }
void Diffusion::put_UpdateDate(DATE value) { engine()->SetDateMAJ(value); }
bool Diffusion::get_HasWarning() { return engine()->HasAlerte(); }
void Diffusion::put_HasWarning(bool value) { engine()->SetHasAlerte(value); }
std::string Diffusion::get_DestinationFolder() { return engine()->DossierDestination(); }
void Diffusion::put_DestinationFolder(const std::string& value) { engine()->SetDossierDestination(value); }
std::string Diffusion::get_DestinationFile() { return engine()->FichierDestination(); }
void Diffusion::put_DestinationFile(const std::string& value) { engine()->SetFichierDestination(value); }

// With true, the six flags are cleared first, the wanted one included, and the setter then raises
// that one: HTML on and put_IsPDF(true) leaves PDF alone. With false nothing is cleared, so
// put_IsHTML(false) on that result leaves PDF on, while put_IsPDF(false) leaves no format at all.
void Diffusion::ChoisirFormat(void (TzrDiffusion::*setter)(bool), bool value) {
  TzrDiffusion& diffusion = *engine();
  if (value) {
    diffusion.SetIsTableur(false);
    diffusion.SetIsHTML(false);
    diffusion.SetIsPDF(false);
    diffusion.SetIsCSV(false);
    diffusion.SetIsTableurVide(false);
    diffusion.SetIsMHT(false);
  }
  (diffusion.*setter)(value);
}

bool Diffusion::get_IsExcel() { return engine()->IsTableur(); }
void Diffusion::put_IsExcel(bool value) { ChoisirFormat(&TzrDiffusion::SetIsTableur, value); }
bool Diffusion::get_IsHTML() { return engine()->IsHTML(); }
void Diffusion::put_IsHTML(bool value) { ChoisirFormat(&TzrDiffusion::SetIsHTML, value); }
bool Diffusion::get_IsPDF() { return engine()->IsPDF(); }
void Diffusion::put_IsPDF(bool value) { ChoisirFormat(&TzrDiffusion::SetIsPDF, value); }
bool Diffusion::get_IsCSV() { return engine()->IsCSV(); }
void Diffusion::put_IsCSV(bool value) { ChoisirFormat(&TzrDiffusion::SetIsCSV, value); }
bool Diffusion::get_IsExcelWithoutData() { return engine()->IsTableurVide(); }
void Diffusion::put_IsExcelWithoutData(bool value) { ChoisirFormat(&TzrDiffusion::SetIsTableurVide, value); }
bool Diffusion::get_IsMHT() { return engine()->IsMHT(); }
void Diffusion::put_IsMHT(bool value) { ChoisirFormat(&TzrDiffusion::SetIsMHT, value); }

// The ways of delivery do not pass through ChoisirFormat: as far as this class is concerned,
// network, e-mail and FTP can be on together.
bool Diffusion::get_IsLocalNetwork() { return engine()->IsReseauLocal(); }
void Diffusion::put_IsLocalNetwork(bool value) { engine()->SetIsReseauLocal(value); }
bool Diffusion::get_IsEmail() { return engine()->IsEmail(); }
void Diffusion::put_IsEmail(bool value) { engine()->SetIsEmail(value); }

// The recipients themselves: what the client changes through the list changes them.
Ref Diffusion::get_RecipientList() {
  TzrDiffusion& diffusion = *engine();
  return RecipientListObject(diffusion.zrDestinataireList(), diffusion);
}

std::string Diffusion::get_EmailSubject() { return engine()->SujetEmail(); }
void Diffusion::put_EmailSubject(const std::string& value) { engine()->SetSujetEmail(value); }
std::string Diffusion::get_EmailBody() { return engine()->CorpsEmail().Text(); }

// The body alone changes: the distribution keeps its modified mark as it was.
void Diffusion::put_EmailBody(const std::string& value) {
  TzrDiffusion& diffusion = *engine();
  // The engine takes the body in comma-text form, so the plain text is first cut into lines here;
  // get_EmailBody reads it back as plain text.
  StringList lignes;
  lignes.SetText(value);
  // Read before the setter runs, because the setter may raise the mark. A distribution already
  // modified stays so.
  const bool modifie = diffusion.IsModified;
  diffusion.SetCorpsEmailCommaText(lignes.CommaText());
  diffusion.IsModified = modifie;
}

bool Diffusion::get_IsFTP() { return engine()->IsFTP(); }
void Diffusion::put_IsFTP(bool value) { engine()->SetIsFTP(value); }
bool Diffusion::get_IsExecutable() { return engine()->IsExecutable(); }
std::string Diffusion::get_WarningSheet() { return engine()->FeuilleAlerte(); }
void Diffusion::put_WarningSheet(const std::string& value) { engine()->SetFeuilleAlerte(value); }
std::string Diffusion::get_WarningCell() { return engine()->CelluleAlerte(); }
void Diffusion::put_WarningCell(const std::string& value) { engine()->SetCelluleAlerte(value); }
std::string Diffusion::get_FTPServer() { return engine()->ServeurFTP(); }
void Diffusion::put_FTPServer(const std::string& value) { engine()->SetServeurFTP(value); }
std::string Diffusion::get_FTPUser() { return engine()->UserFTP(); }
void Diffusion::put_FTPUser(const std::string& value) { engine()->SetUserFTP(value); }
// Write-only: the class offers no getter, so a client cannot read the password back.
void Diffusion::put_FTPPassword(const std::string& value) { engine()->SetMotDePasseFTP(value); }
std::string Diffusion::get_FTPFolder() { return engine()->DossierFTP(); }
void Diffusion::put_FTPFolder(const std::string& value) { engine()->SetDossierFTP(value); }
std::string Diffusion::get_FTPFile() { return engine()->FichierFTP(); }
void Diffusion::put_FTPFile(const std::string& value) { engine()->SetFichierFTP(value); }

void Diffusion::Execute() {
  TzrDiffusion& diffusion = *engine();
  std::string message;
  // The exception comes after the run, so it does not undo what was delivered. When the engine
  // gives no message, a general one is built with the distribution's name.
  if (!diffusion.Executer(message)) {
    throw Exception(message.empty() ? "Distribution " + diffusion.GetNom() + ": some recipients were not served."
                                    : message);
  }
}

void Diffusion::Delete() { engine()->Supprimer(); }

void Diffusion::Save() {
  TzrDiffusion& diffusion = *engine();
  if (!diffusion.Sauver()) throw Exception("Distribution " + diffusion.GetNom() + " was not saved.");
}

std::string Diffusion::get_name() { return engine()->GetNom(); }
void Diffusion::put_name(const std::string& value) { engine()->SetNom(value); }

void Diffusion::AddRecipient(TzrUtilisateur* User) {
  TzrDiffusion& diffusion = *engine();
  TzrUtilisateurList& destinataires = diffusion.zrDestinataireList();
  // A user already in the list is left alone, and the modified mark with it. For a new one the
  // mark is set by hand, since the list is changed directly and not through a setter of the
  // distribution.
  if (destinataires.IndexOf(User) >= 0) return;
  destinataires.Add(User);
  diffusion.IsModified = true;
}

void Diffusion::RemoveRecipient(TzrUtilisateur* User) {
  TzrDiffusion& diffusion = *engine();
  if (diffusion.zrDestinataireList().Remove(User) >= 0) diffusion.IsModified = true;
}

bool Diffusion::get_IsCenter() { return engine()->IsCenter(); }
void Diffusion::put_IsCenter(bool value) { engine()->SetIsCenter(value); }
std::string Diffusion::get_Owner() { return engine()->Proprietaire(); }
void Diffusion::put_Owner(const std::string& value) { engine()->SetProprietaire(value); }
std::string Diffusion::get_folder() { return engine()->NomDossier(); }

void Diffusion::put_folder(const std::string& value) {
  TzrDiffusion& diffusion = *engine();
  if (value == diffusion.NomDossier()) return;
  // An empty value means the top level, so there is no folder name to check.
  if (!value.empty() && !IsNomFichierValide(value)) {
    throw Exception("Distribution " + diffusion.GetNom() + ": \"" + value + "\" is not a valid folder name.");
  }
  // Taken while the distribution still has its old folder. It shows first whether there is a
  // document to move and, afterwards, whether that document has gone.
  const std::string ancien = diffusion.GetFichierDiffusion();
  std::error_code ec;
  // The error-code form does not throw. Without a document on disk, as for a distribution added
  // but not yet saved, just the folder name changes below.
  if (fs::exists(ancien, ec)) {
    auto* projet = dynamic_cast<TzrProjetMessenger*>(diffusion.Projet());
    if (projet == nullptr) throw Exception("Distribution " + diffusion.GetNom() + " has no distribution project.");
    // The folder has to exist before the move. The name is appended without a separator, so
    // CheminDiffusion() must end with one. The error is not looked at here: the test after the
    // move decides.
    if (!value.empty()) fs::create_directories(projet->CheminDiffusion() + value, ec);
    // The documents are kept in the distribution folder whatever the project's login (Sauver
    // writes there), so the move is made there too.
    TzrLogin fichiers;
    fichiers.SetTypeLogin(cReseau);
    projet->DeplacerDiffusion(&fichiers, diffusion.GetNom(), diffusion.NomDossier(), value);
    // The old document still being there is the sign of a failed move. Throwing before
    // SetNomDossier keeps the folder name in step with where the document lies.
    if (fs::exists(ancien, ec)) {
      throw Exception("Distribution " + diffusion.GetNom() + ": its document " + ancien + " could not be moved.");
    }
  }
  diffusion.SetNomDossier(value);
}

FileFTPTransferType Diffusion::get_FileFTPTransferType() {
  return Convertir_IdFTPTransferType_To_FileFTPTransferType(engine()->TransfertTypeFTP());
}

void Diffusion::put_FileFTPTransferType(FileFTPTransferType value) {
  engine()->SetTransfertTypeFTP(Convertir_FileFTPTransferType_To_IdFTPTransferType(value));
}

bool Diffusion::get_IsAttached() { return engine()->IsJoindreFichier(); }
void Diffusion::put_IsAttached(bool value) { engine()->SetIsJoindreFichier(value); }
int32_t Diffusion::get_FTPPort() { return engine()->PortFTP(); }
void Diffusion::put_FTPPort(int32_t value) { engine()->SetPortFTP(value); }

// ---- DiffusionList ----

Ref DiffusionList::get_ByName(const std::string& name) { return DiffusionObject(engine()->GetByNom(name)); }

Ref DiffusionList::get_ByIndex(int32_t index) {
  TzrDiffusionList& list = *engine();
  // Checked while still signed: cast first, -1 would become a huge unsigned position.
  CheckListIndex(index, list.Count());
  return DiffusionObject(list.GetItem(static_cast<std::size_t>(index)));
}

int32_t DiffusionList::get_Count() { return static_cast<int32_t>(engine()->Count()); }

Ref DiffusionList::AddNew(const std::string& name) {
  // Taken before FProjet is used: an object made through its class has a null project, and its
  // refusal must come first.
  TzrDiffusionList& list = *engine();
  auto* diffusion = new TzrDiffusion(FProjet, &list, name);
  list.Add(diffusion);
  return DiffusionObject(diffusion);
}

namespace {

// Made by a client through their class they hold no distribution and refuse their members.
const bool kCreatorsRegistered = [] {
  // The lambda runs during static initialisation, and the constant exists to make it run. The list
  // gets a null project since there is none to give.
  RegisterCreator(kDiffusionClass, [] { return Make<Diffusion>(EngineHandle()); });
  RegisterCreator(kDiffusionListClass, [] { return Make<DiffusionList>(EngineHandle(), nullptr); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
