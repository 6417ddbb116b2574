// Backups of a project's definition files, the version-control commands (the "svn" client, run
// without interaction from an argument vector), the conflict walk and the folder class operations.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/SettingsIni.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"
#include "project/Projet.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Backs up a project's definition files before a load, drives svn on its folder, and renames or
// deletes model folders on disk. PreparerChargement sets the order: properties, then the backup,
// then the users. SauvegarderSource reads its settings, copies the definitions into a time-stamped
// folder and prunes the oldest ones. The svn commands go through ExecuterSVN, where false means
// that svn could not start. ResoudreConflitSVN asks about each conflict until its marker file is
// gone or the user gives up, which throws.
constexpr std::size_t kLongueurHorodatage = 19;  // "2024-03-07 09h05m00"

// Only the last extension counts, whatever its case: "Ventes.MDL" is kept, "Ventes.mdl.bak" is
// not.
bool IsExtensionSauvegardee(const fs::path& aFichier) {
  static constexpr std::string_view kExtensions[] = {".mdl", ".inf", ".ini", ".cor", ".dff", ".rep"};
  const std::string ext = aFichier.extension().string();
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](std::string_view e) { return SameTextAscii(ext, e); });
}

// Copies the definition files of aSource into aCible, creating folders as it goes.
void CopierDefinitions(const fs::path& aSource, const fs::path& aCible) {
  fs::create_directories(aCible);
  for (const auto& entree : fs::directory_iterator(aSource)) {
    const fs::path& chemin = entree.path();
    if (entree.is_directory()) {
      // is_directory follows links, so linked folders are excluded here; a link back to a parent
      // would otherwise recurse without end.
      if (!entree.is_symlink()) CopierDefinitions(chemin, aCible / chemin.filename());
    } else if (entree.is_regular_file() && IsExtensionSauvegardee(chemin)) {
      // Two backups made within the same second share a folder; without this option the second
      // copy would throw on the first existing file.
      fs::copy_file(chemin, aCible / chemin.filename(), fs::copy_options::overwrite_existing);
    }
  }
}

// Whether the text has the form of a backup time stamp ("2024-03-07 09h05m00").
bool IsHorodatage(std::string_view t) {
  // A 9 stands for any digit and the other characters must match exactly. Only the form is
  // checked: "2024-99-99 99h99m99" passes.
  static constexpr std::string_view kForme = "9999-99-99 99h99m99";
  if (t.size() != kForme.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The cast is needed because isdigit is undefined for a negative char, as an accented letter
    // in a folder name can be.
    const bool chiffre = std::isdigit(static_cast<unsigned char>(t[i])) != 0;
    if (kForme[i] == '9' ? !chiffre : t[i] != kForme[i]) return false;
  }
  return true;
}

// svn takes "name@rev" as a peg revision: a path holding "@" is ended with "@" so it is read as
// a path; trailing separators are dropped.
std::string CheminSVN(std::string aChemin) {
  while (aChemin.size() > 1 && aChemin.back() == '/') aChemin.pop_back();
  // "/p/Ventes@2/" thus becomes "/p/Ventes@2@".
  if (aChemin.find('@') != std::string::npos) aChemin += '@';
  return aChemin;
}

// Runs svn with the arguments (the subcommand first) and "--non-interactive"; the output is kept
// (errors included) in aSortie when given. A failing exit is journaled with what svn printed.
bool ExecuterSVN(std::vector<std::string> aArguments, std::string* aSortie = nullptr) {
  ProcessOptions options;
  options.arguments = {"svn"};
  // The vector must not be empty. {"update", chemin} runs as "svn update --non-interactive
  // chemin".
  options.arguments.push_back(aArguments.front());
  options.arguments.push_back("--non-interactive");
  options.arguments.insert(options.arguments.end(), aArguments.begin() + 1, aArguments.end());
  options.captureOutput = true;
  options.captureErrors = true;
  ProcessResult r = RunProcess(options);
  if (!r.started) {
    EcrireJournal("svn " + aArguments.front() + " : " + r.error, {}, {}, true);
    return false;
  }
  // Journaled before the output is moved out below.
  if (r.exitCode != 0)
    EcrireJournal("svn " + aArguments.front() + " (" + std::to_string(r.exitCode) + ") : " + r.output, {}, {}, true);
  if (aSortie) *aSortie = std::move(r.output);
  // True means that svn ran, even with a failing exit code, which only the journal tells.
  return true;
}

}  // namespace

// ---- Backups ----

std::string TzrProjet::NomDossierBackup(std::time_t aMoment) const {
  std::tm t{};
  localtime_r(&aMoment, &t);
  char horodatage[64];
  // Each part after the year is padded to two digits, so comparing two stamps as text also orders
  // them by time; the pruning relies on it. tm_year counts from 1900 and tm_mon from 0: 124 and 2
  // give "2024-03".
  std::snprintf(horodatage, sizeof horodatage, "%d-%02d-%02d %02dh%02dm%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  // The parts are joined as they are, so DossierSauvegarde must already be set and end with a
  // separator.
  return DossierSauvegarde() + NomDossierKernfold() + " Backup " + horodatage;
}

bool TzrProjet::IsDossierBackup(const std::string& aDossier) const {
  // Takes a bare folder name, not a path. It tests the start only, which is why the pruning adds
  // stricter tests.
  const std::string prefixe = NomDossierKernfold() + " " + Msg(strrs_Backup);
  return aDossier.compare(0, prefixe.size(), prefixe) == 0;
}

bool TzrProjet::PreparerChargement() {
  VerifierChargeable();
  // Nothing has been read or copied at this point when the project is refused.
  if (Chargeable != rChargeable) return false;
  ChargerPropriete();
  // The backup reads its settings from the settings just read, and copies the files as they are
  // before anything of this run can change them.
  SauvegarderSource();
  ChargerUtilisateurList(true, false);
  return true;
}

void TzrProjet::SauvegarderSource() {
  std::error_code ec;
  if (!fs::is_directory(GetCheminKernfold(), ec)) return;
  {
    SettingsIni ini(FichierIniIntake());
    const TProduitType produit = GetProduitType();
    const bool produitQuiDemande = produit == pData || produit == pIntake || produit == pMessenger ||
                                   produit == pMessengerRun || produit == pMessengerRunWin;
    // The question is put once: the answer written below creates the section, which later loads
    // find. The other products never ask and take the default, true.
    if (ini.SectionExists("Sauvegarde") || !produitQuiDemande) {
      IsSauvegardeAutomatique = ini.ReadBool("Sauvegarde", "IsSauvegardeAutomatique", true);
    } else {
      IsSauvegardeAutomatique = MontrerMessage(Msg(strrs_VVActiverNouvSauvegardeAuto), mtConfirmation,
                                               Boutons({mbYes, mbNo})) == mrYes;
      ini.WriteBool("Sauvegarde", "IsSauvegardeAutomatique", IsSauvegardeAutomatique);
      try {
        ini.UpdateFile();
      } catch (const std::exception& e) {
        // A settings file that cannot be written does not stop the load; the answer still holds
        // for this run.
        GetUserInteraction()->MontrerInformation(e.what());
      }
    }
    CountSauvegarde = ini.ReadInteger("Sauvegarde", "NbSauvegarde", 5);
    const std::string dossier = ini.ReadString("Sauvegarde", "DossierSauvegarde", "");
    // Set before NomDossierBackup is called, which builds on it. An empty setting means the parent
    // of the project folder.
    SetDossierSauvegarde(dossier.empty() ? CheminKernfoldParent() : dossier);
  }
  // With automatic backup off, the older backups are not pruned either.
  if (!IsSauvegardeAutomatique) return;

  const std::string cible = NomDossierBackup(std::time(nullptr));
  try {
    CopierDefinitions(fs::path(GetCheminKernfold()), fs::path(cible));
  } catch (const std::exception& e) {
    // A failed copy is shown with its target, and the load goes on.
    GetUserInteraction()->MontrerInformation(std::string(e.what()) + "\n" + cible);
  }

  // Only folders named exactly as a backup of this project are pruned: the prefix, then a time
  // stamp. A sibling that merely starts like one ("Ventes Backup notes") is never deleted.
  const std::string prefixe = NomDossierKernfold() + " " + Msg(strrs_Backup) + " ";
  std::vector<std::string> backups;
  for (const auto& entree : fs::directory_iterator(DossierSauvegarde(), ec)) {
    if (!entree.is_directory(ec) || entree.is_symlink(ec)) continue;
    const std::string nom = entree.path().filename().string();
    // The size is tested first, so the substr below starts within the name and leaves exactly the
    // stamp.
    if (!IsDossierBackup(nom) || nom.size() != prefixe.size() + kLongueurHorodatage ||
        nom.compare(0, prefixe.size(), prefixe) != 0 || !IsHorodatage(std::string_view(nom).substr(prefixe.size())))
      continue;
    backups.push_back(nom);
  }
  // Oldest first, by the stamp alone.
  std::sort(backups.begin(), backups.end(), [](const std::string& a, const std::string& b) {
    return a.substr(a.size() - kLongueurHorodatage) < b.substr(b.size() - kLongueurHorodatage);
  });
  const std::size_t garder = static_cast<std::size_t>(std::max(CountSauvegarde, 0));
  // Written as a sum because size minus garder would wrap around when there are fewer backups than
  // to keep. With 7 backups and 5 to keep, indexes 0 and 1 are deleted; with 3, none. A setting of
  // 0 or less keeps none, not even the one just made.
  for (std::size_t i = 0; i + garder < backups.size(); ++i)
    ViderRepertoire(DossierSauvegarde() + backups[i] + "/", IsSupprimerDansCorbeille(), true);
}

// ---- Version control ----

bool TzrProjet::SVNUpdate() { return ExecuterSVN({"update", CheminSVN(GetCheminKernfold())}); }

bool TzrProjet::SVNCommit() {
  std::string message;
  // A cancelled entry runs nothing and returns false.
  if (!SaisirTexte("svn commit", NomAvecKernfold(), message)) return false;
  // The message travels as one argument, so its spaces and quotes need no escaping.
  return ExecuterSVN({"commit", "-m", message, CheminSVN(GetCheminKernfold())});
}

bool TzrProjet::SVNRevert() { return ExecuterSVN({"revert", "-R", CheminSVN(GetCheminKernfold())}); }

// --parents also adds the folders above the file that are not yet under version control.
bool TzrProjet::SVNAdd(const std::string& aFichier) { return ExecuterSVN({"add", "--parents", CheminSVN(aFichier)}); }

// --force: the caller has decided to delete, local changes included (the folder goes anyway).
bool TzrProjet::SVNDelete(const std::string& aFichier) {
  return ExecuterSVN({"delete", "--force", CheminSVN(aFichier)});
}

std::string TzrProjet::ProgrammeFusion() const {
  return SettingsIni(FichierIniIntake()).ReadString("SVN", "ProgrammeFusion", "");
}

bool TzrProjet::SVNEditConflict(const std::string& aFichier) {
  std::vector<std::string> arguments = SplitCommandLine(ProgrammeFusion());
  if (arguments.empty()) return false;
  // The setting may carry options of its own; the conflicted file comes last.
  arguments.push_back(aFichier);
  ProcessOptions options;
  options.arguments = std::move(arguments);
  // Keeps the interface alive while the merge program is open.
  options.pendantAttente = [] { GetUserInteraction()->TraiterEvenements(); };
  const ProcessResult r = RunProcess(options);
  if (!r.started) {
    EcrireJournal(options.arguments.front() + " : " + r.error, {}, {}, true);
    return false;
  }
  // A merge program that ends well has saved the merged file: the conflict is resolved.
  if (r.exitCode == 0) ExecuterSVN({"resolve", "--accept", "working", CheminSVN(aFichier)});
  // True says that the program ran. If it ended with an error the conflict is left as it was, and
  // ResoudreConflitSVN asks again.
  return true;
}

bool TzrProjet::SVNLog(const std::string& aChemin) {
  std::string texte;
  if (!ExecuterSVN({"log", CheminSVN(aChemin)}, &texte)) return false;
  GetUserInteraction()->MontrerInformation(texte);
  return true;
}

bool TzrProjet::SVNBlame(const std::string& aFichier) {
  std::string texte;
  if (!ExecuterSVN({"blame", CheminSVN(aFichier)}, &texte)) return false;
  GetUserInteraction()->MontrerInformation(texte);
  return true;
}

void TzrProjet::ResoudreConflitSVN() {
  const bool isEditable = !ProgrammeFusion().empty();
  std::vector<fs::path> dossiers{fs::path(GetCheminKernfold())};
  while (!dossiers.empty()) {
    // Copied, since pop_back destroys the element.
    const fs::path dossier = dossiers.back();
    dossiers.pop_back();
    std::error_code ec;
    std::vector<fs::path> mines;
    for (const auto& entree : fs::directory_iterator(dossier, ec)) {
      const std::string nom = entree.path().filename().string();
      if (entree.is_directory(ec)) {
        if (nom != ".svn" && !entree.is_symlink(ec)) dossiers.push_back(entree.path());
      } else if (nom.size() > 5 && nom.compare(nom.size() - 5, 5, ".mine") == 0) {
        mines.push_back(entree.path());
      }
    }
    // Directory order is unspecified; sorting makes the questions come in a stable order. They are
    // collected first because an answer can delete files from the folder being read.
    std::sort(mines.begin(), mines.end());
    for (const fs::path& mine : mines) {
      const std::string mineTexte = mine.string();
      const std::string fichier = mineTexte.substr(0, mineTexte.size() - 5);
      // The disk decides, not the answer: the question returns as long as the marker exists, and a
      // marker removed by an earlier answer raises none.
      while (fs::exists(mine, ec)) {
        MessageRequest r;
        r.type = mtWarning;
        r.caption = CaptionDialogue(mtWarning);
        r.message = Msg(strrs_SVNFichierConflit, fs::path(fichier).filename().string());
        r.boutons = isEditable ? Boutons({mbYes, mbNo, mbCancel}) : Boutons({mbNo, mbCancel});
        if (isEditable) r.libellesBoutons[mbYes] = Msg(strrs_SVNEditerConflit);
        // This reverts the whole project folder, not only the file shown, so every other local
        // change goes too.
        r.libellesBoutons[mbNo] = Msg(strrs_SVNRevert);
        r.libellesBoutons[mbCancel] = Msg(strrs_Quitter);
        r.reponseHeadless = mrCancel;  // a load never waits on a conflict nobody can answer
        const TModalResult reponse = GetUserInteraction()->MontrerDialogue(r).resultat;
        if (reponse == mrYes && isEditable) {
          SVNEditConflict(fichier);
        } else if (reponse == mrNo) {
          // A revert that cannot run would leave the question forever: stop the load instead.
          if (!SVNRevert()) throw ExceptionDetail(r.message, fichier);
        } else {
          throw ExceptionDetail(r.message, fichier);
        }
      }
    }
  }
}

// ---- Folder class operations ----

bool TzrProjet::ClassRenommerDossier(TzrLogin*, IProjetServices* aProjet, const std::string& aChemin,
                                     const std::string& aAncienNom, const std::string& aNouveauNom) {
  if (!IsNomFichierValide(aAncienNom) || !IsNomFichierValide(aNouveauNom)) return false;
  std::string chemin = aChemin;
  AjouterSeparateurFinal(chemin);
  const fs::path ancien = chemin + aAncienNom;
  const fs::path nouveau = chemin + aNouveauNom;
  std::error_code ec;
  // An existing target is refused here because a rename can silently replace an empty folder on
  // POSIX systems.
  if (!fs::is_directory(ancien, ec) || fs::exists(nouveau, ec)) return false;
  // Both paths lie under the new folder: the .inf file is renamed after the folder has moved.
  const fs::path ancienInf = nouveau / (aAncienNom + ".inf");
  const fs::path nouveauInf = nouveau / (aNouveauNom + ".inf");
  if (aProjet && aProjet->GetIsSVN()) {
    if (!CopierRepertoire(ancien.string(), nouveau.string())) {
      // Removes a half-made copy, which would make the next try fail on an existing target.
      fs::remove_all(nouveau, ec);
      return false;
    }
    // The copy must not carry the old folder's svn data, or it could not be added as a new folder.
    ViderRepertoire((nouveau / ".svn").string() + "/", false, true);
    aProjet->SVNDelete(ancien.string());
    // Done before the add, so that svn records the file under its new name.
    if (fs::exists(ancienInf, ec)) fs::rename(ancienInf, nouveauInf, ec);
    aProjet->SVNAdd(nouveau.string());
    return !ec;
  }
  fs::rename(ancien, nouveau, ec);
  if (ec) return false;
  // A folder without an .inf file is no error; exists clears ec when the file is just absent.
  if (fs::exists(ancienInf, ec)) fs::rename(ancienInf, nouveauInf, ec);
  return !ec;
}

bool TzrProjet::ClassSupprimerDossier(TzrLogin*, IProjetServices* aProjet, const std::string& aChemin,
                                      const std::string& aNomDossier) {
  if (!IsNomFichierValide(aNomDossier)) return false;
  std::string chemin = aChemin;
  AjouterSeparateurFinal(chemin);
  const std::string repertoire = chemin + aNomDossier + "/";
  const std::string fichier = repertoire + aNomDossier + ".inf";
  // Runs while the folder is still there. svn normally removes it from disk itself, and whatever
  // is left is deleted below.
  if (aProjet && aProjet->GetIsSVN()) aProjet->SVNDelete(repertoire);
  // The recycle bin choice is read from TzrProjet; with no project or another implementation, the
  // deletion bypasses the bin.
  auto* projet = dynamic_cast<TzrProjet*>(aProjet);
  const bool corbeille = projet && projet->IsSupprimerDansCorbeille();
  std::error_code ec;
  if (fs::exists(repertoire, ec)) ViderRepertoire(repertoire, corbeille, true);
  if (fs::exists(fichier, ec)) SupprimerFichier(fichier, corbeille);
  // Judged on the disk, so a folder that was already absent counts as deleted.
  return !fs::exists(repertoire, ec);
}

}  // namespace vantelo
