/*
 * Checks the file helpers on a real Linux file system: path splitting, folders, copying, deletion,
 * the trash, atomic writing, XML saving and program lookup. Tests work in temporary folders, and
 * ScopedEnv redirects the variables the helpers read, such as XDG_DATA_HOME for the trash, then
 * puts them back. Where a helper reports to the user, a scripted interface records the dialogs for
 * comparison. The refusal to empty the root is tried in a child process confined by chroot, whose
 * exit status carries the result to the parent.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <iterator>
#include <optional>

#include "core/Exception.h"
#include "core/EcritureAtomique.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* nom, const std::string& valeur) : FNom(nom) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* ancien = std::getenv(nom)) FAncien = ancien;
    setenv(nom, valeur.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that was unset is removed again rather than set to an empty string, since
    // programs can tell the two apart.
    if (FAncien) {
      setenv(FNom, FAncien->c_str(), 1);
    } else {
      unsetenv(FNom);
    }
  }

 private:
  // Held as a bare pointer, so the name must outlive the object; the uses here pass string
  // literals.
  const char* FNom;
  std::optional<std::string> FAncien;
};

void Ecrire(const fs::path& fichier, const std::string& texte) { std::ofstream(fichier, std::ios::binary) << texte; }

std::string Contenu(const fs::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FichiersTest, PathPartsAcceptBothSeparators) {
  struct Cas {
    const char* chemin;
    const char* repertoire;
    const char* chemin_;
    const char* nom;
    const char* extension;
    const char* sansExtension;
  };
  // The folder drops its final separator except at the root, while the path part keeps it. The
  // extension is what follows the last dot of the name, dot included: "b.tar.gz" gives ".gz" and
  // "b.tar". A dot in a folder name does not count, and ".profil" is all extension with an empty
  // stem.
  const Cas cas[] = {
      {"/a/b/c.txt", "/a/b", "/a/b/", "c.txt", ".txt", "c"},
      {"C:\\Modele\\Ventes.inf", "C:\\Modele", "C:\\Modele\\", "Ventes.inf", ".inf", "Ventes"},
      {"/a\\b.tar.gz", "/a", "/a\\", "b.tar.gz", ".gz", "b.tar"},
      {"/c.txt", "/", "/", "c.txt", ".txt", "c"},
      {"//c", "//", "//", "c", "", "c"},
      {"c", "", "", "c", "", "c"},
      {"/a.d/c", "/a.d", "/a.d/", "c", "", "c"},
      {"/a/", "/a", "/a/", "", "", ""},
      {"/a/.profil", "/a", "/a/", ".profil", ".profil", ""},
      {"", "", "", "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    EXPECT_EQ(ExtraireRepertoire(c.chemin), c.repertoire);
    EXPECT_EQ(ExtraireChemin(c.chemin), c.chemin_);
    EXPECT_EQ(ExtraireNomFichier(c.chemin), c.nom);
    EXPECT_EQ(ExtraireExtension(c.chemin), c.extension);
    EXPECT_EQ(NomFichierSansExtension(c.chemin), c.sansExtension);
  }
  EXPECT_EQ(NativePath("Modele\\Ventes\\"), "Modele/Ventes/");
}

TEST(FichiersTest, TrailingSeparatorIsAddedOnce) {
  // A backslash at the end counts as a separator already present. The empty path becomes "/",
  // which is the root: a caller that completes an empty setting this way ends up naming the whole
  // disk.
  const std::pair<std::string, std::string> cas[] = {{"/a", "/a/"}, {"/a/", "/a/"}, {"C:\\a\\", "C:\\a\\"}, {"", "/"}};
  // The pair is copied, not referenced, because AjouterSeparateurFinal changes its argument in
  // place.
  for (auto [chemin, attendu] : cas) {
    AjouterSeparateurFinal(chemin);
    EXPECT_EQ(chemin, attendu);
  }
}

TEST(FichiersTest, AppDataFollowsXdgConfigHome) {
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/conf/");
    EXPECT_EQ(RepertoireAppData(), "/srv/conf");
    // The marker is replaced at the start of the path; the second one stays as plain text.
    EXPECT_EQ(RemplacerAppData("%APPDATA%/Vantelo/%APPDATA%"), "/srv/conf/Vantelo/%APPDATA%");
    EXPECT_EQ(RemplacerAppData("/opt/kernfold/"), "/opt/kernfold/");
  }
  {
    // A relative XDG_CONFIG_HOME is ignored and the folder falls back to .config under HOME, so
    // the result does not depend on the current directory.
    ScopedEnv xdg("XDG_CONFIG_HOME", "relatif");
    ScopedEnv home("HOME", "/home/marie");
    EXPECT_EQ(RepertoireAppData(), "/home/marie/.config");
  }
}

TEST(FichiersTest, ProgramFolderHoldsTheRunningBinary) {
  const std::string repertoire = RepertoireExe();
  // RepertoireExe ends with a separator, which is what lets a name be appended directly here and
  // in the version test.
  ASSERT_TRUE(repertoire.ends_with("/"));
  EXPECT_TRUE(fs::exists(repertoire + NomExecutable())) << repertoire << NomExecutable();
  EXPECT_TRUE(RepertoireExiste(repertoire));
}

TEST(FichiersTest, FolderExistsFollowsLinks) {
  testing::TempDir dir;
  fs::create_directory(dir / "d");
  fs::create_directory_symlink(dir / "d", dir / "lien");
  Ecrire(dir / "f", "x");
  EXPECT_TRUE(RepertoireExiste((dir / "d").string()));
  EXPECT_TRUE(RepertoireExiste((dir / "lien").string()));
  EXPECT_FALSE(RepertoireExiste((dir / "f").string()));
  EXPECT_FALSE(RepertoireExiste((dir / "absent").string()));
}

TEST(FichiersTest, CopyFolderTree) {
  testing::TempDir dir;
  fs::create_directories(dir / "src" / "sous");
  Ecrire(dir / "src" / "a.txt", "a");
  Ecrire(dir / "src" / "sous" / "b.txt", "b");
  // A new destination becomes the copy; trimming and a trailing separator are tolerated.
  EXPECT_TRUE(CopierRepertoire(" " + (dir / "src").string() + "/ ", (dir / "copie").string() + "/"));
  EXPECT_EQ(Contenu(dir / "copie" / "sous" / "b.txt"), "b");
  // An existing destination receives the tree under its own name, replacing files silently.
  fs::create_directory(dir / "cible");
  // As the destination exists, the result is cible/src/a.txt, not cible/a.txt.
  EXPECT_TRUE(CopierRepertoire((dir / "src").string(), (dir / "cible").string()));
  EXPECT_EQ(Contenu(dir / "cible" / "src" / "a.txt"), "a");
  Ecrire(dir / "src" / "a.txt", "nouveau");
  EXPECT_TRUE(CopierRepertoire((dir / "src").string(), (dir / "cible").string()));
  EXPECT_EQ(Contenu(dir / "cible" / "src" / "a.txt"), "nouveau");
  EXPECT_FALSE(CopierRepertoire((dir / "absent").string(), (dir / "x").string()));
}

// Sends the trash to a temporary folder through XDG_DATA_HOME. FData must stay declared before
// FXdg: members are built in declaration order, and FXdg reads its path. Destruction runs the
// other way, so the variable is restored before the folder goes.
class CorbeilleTest : public ::testing::Test {
 protected:
  testing::TempDir FData;
  testing::TempDir FDir;
  ScopedEnv FXdg{"XDG_DATA_HOME", FData.Path().string()};
  fs::path Corbeille() const { return FData / "Trash"; }
};

TEST_F(CorbeilleTest, DeleteDirectlyOrToTheTrash) {
  Ecrire(FDir / "direct.txt", "x");
  EXPECT_TRUE(SupprimerFichier((FDir / "direct.txt").string(), false));
  EXPECT_FALSE(fs::exists(FDir / "direct.txt"));
  // A direct deletion does not even create the trash folder.
  EXPECT_FALSE(fs::exists(Corbeille()));
  EXPECT_FALSE(SupprimerFichier((FDir / "direct.txt").string(), false));
  // A file that is no longer there is a failure in both modes.
  EXPECT_FALSE(SupprimerFichier((FDir / "direct.txt").string(), true));

  // Two files of the same name get two entries, each with the record to restore it.
  fs::create_directory(FDir / "autre");
  const fs::path premier = FDir / "rapport été.xlsx";
  const fs::path second = FDir / "autre" / "rapport été.xlsx";
  Ecrire(premier, "1");
  Ecrire(second, "2");
  EXPECT_TRUE(SupprimerFichier(premier.string(), true));
  EXPECT_TRUE(SupprimerFichier(second.string(), true));
  EXPECT_FALSE(fs::exists(premier));
  EXPECT_EQ(Contenu(Corbeille() / "files" / "rapport été.xlsx"), "1");
  // The second file cannot take a name already used in the trash, so a number goes before the
  // extension: "rapport été.2.xlsx".
  EXPECT_EQ(Contenu(Corbeille() / "files" / "rapport été.2.xlsx"), "2");
  // The record bears the name given in the trash, but its Path holds the original location,
  // percent-encoded byte by byte: the blank is %20 and "é", two bytes in UTF-8, is %C3%A9. Slashes
  // stay as they are.
  const std::string info = Contenu(Corbeille() / "info" / "rapport été.2.xlsx.trashinfo");
  EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + FDir.Path().string() +
                               "/autre/rapport%20%C3%A9t%C3%A9.xlsx\n"
                               "DeletionDate="))
      << info;
}

TEST_F(CorbeilleTest, EmptyFolderTree) {
  const fs::path racine = FDir / "arbre";
  fs::create_directories(racine / "a" / "b");
  Ecrire(racine / "f.txt", "f");
  Ecrire(racine / "a" / "b" / "lecture seule.txt", "r");
  fs::permissions(racine / "a" / "b" / "lecture seule.txt", fs::perms::owner_read);
  // On Linux, removing a file needs write permission on its folder, not on the file. Without root
  // rights the tree can be emptied only if this folder is first made writable again.
  fs::permissions(racine / "a" / "b", fs::perms::owner_read | fs::perms::owner_exec);
  // A link to a folder outside goes, never what it points to.
  fs::create_directory(FDir / "dehors");
  Ecrire(FDir / "dehors" / "garde.txt", "g");
  fs::create_directory_symlink(FDir / "dehors", racine / "lien");

  // The second argument sends files to the trash, the third removes the folder itself once
  // emptied. Here both are off: the content is deleted for good and the empty root stays.
  EXPECT_TRUE(ViderRepertoire(racine.string() + "/", false, false));
  EXPECT_TRUE(fs::is_directory(racine));
  EXPECT_TRUE(fs::is_empty(racine));
  EXPECT_EQ(Contenu(FDir / "dehors" / "garde.txt"), "g");

  fs::create_directories(racine / "c");
  Ecrire(racine / "c" / "g.txt", "g");
  EXPECT_TRUE(ViderRepertoire(racine.string() + "/", true, true));
  EXPECT_FALSE(fs::exists(racine));
  // The file arrives in the trash under its own name, without its parent folder "c".
  EXPECT_EQ(Contenu(Corbeille() / "files" / "g.txt"), "g");

  EXPECT_FALSE(ViderRepertoire((FDir / "absent/").string(), false, true));
  // Emptying a folder that does not exist succeeds, as there is nothing to remove; asking to
  // delete it as well, just above, fails.
  EXPECT_TRUE(ViderRepertoire((FDir / "absent/").string(), false, false));
}

TEST(FichiersTest, RootIsRecognisedWhateverItsSpelling) {
  testing::TempDir dir;
  // Spelling alone cannot reveal this one: the link has an ordinary name but leads to "/".
  fs::create_directory_symlink("/", dir / "racine");
  const std::pair<std::string, bool> cas[] = {
      {"", true},
      {"  ", true},
      {"/", true},
      {"\\", true},
      {"//", true},
      {"\\/", true},
      {"/..", true},
      {"/./", true},
      {(dir / "..").string() + "/../../../../../../../..", true},
      {(dir / "racine").string() + "/", true},
      {dir.Path().string(), false},
      {dir.Path().string() + "/", false},
      {"relatif", false},
      {"/tmp", false},
  };
  // Empty and blank paths count as the root, as do paths that climb past the top with "..", which
  // stays at "/". An existing subfolder or an unresolved relative name does not.
  for (const auto& [chemin, racine] : cas) EXPECT_EQ(IsRepertoireRacine(chemin), racine) << "[" << chemin << "]";
}

TEST(FichiersTest, EmptyingOrDeletingTheRootIsRefused) {
  // Run in a child shut in a folder of its own (chroot), so that a fault here wipes only that folder.
  testing::TempDir dir;
  const fs::path prison = dir / "prison";
  fs::create_directories(prison / "sous");
  Ecrire(prison / "garde.txt", "g");
  Ecrire(prison / "sous" / "f.txt", "f");
  // Once the child is confined, this link resolves to the child's own root, not the real one.
  fs::create_directory_symlink("/", prison / "lien");
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Changing root needs a privilege an ordinary user lacks; a new user namespace grants it
    // within that namespace. Where the system forbids this, status 77 tells the parent to skip.
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test program.
    if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0) ::_exit(77);
    // chroot leaves the current directory where it was, outside the new root, so chdir must follow
    // before any path is tried.
    if (::chroot(prison.c_str()) != 0 || ::chdir("/") != 0) ::_exit(77);
    // One bit per kind of failure, so that a single exit status can report several: 5 would mean
    // emptied (1) and files gone (4).
    int fautes = 0;
    for (const char* chemin : {"", " ", "/", "\\", "//", "/..", "/./", "/lien/"}) {
      for (bool supprimer : {false, true}) {
        if (ViderRepertoire(chemin, false, supprimer)) fautes |= 1;
      }
      std::string complete = chemin;
      // Callers may complete a path before emptying it, so the completed spelling is tried too: ""
      // turns into "/".
      AjouterSeparateurFinal(complete);
      if (ViderRepertoire(complete, true, true)) fautes |= 1;
    }
    if (SupprimerFichier("/", true) || SupprimerFichier("", true) || SupprimerFichier("\\", false)) fautes |= 2;
    struct stat st {};
    // These absolute paths are resolved from the new root, so they are the two files written above
    // in prison.
    if (::stat("/garde.txt", &st) != 0 || ::stat("/sous/f.txt", &st) != 0) fautes |= 4;
    ::_exit(fautes);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  // Tested before the comparison with 0, as 77 means the check could not run, not that it failed.
  if (WEXITSTATUS(statut) == 77) GTEST_SKIP() << "no chroot here";
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "1: emptied, 2: deleted, 4: files gone";
  EXPECT_EQ(Contenu(prison / "garde.txt"), "g");
}

TEST(FichiersTest, FileNamesWithForbiddenCharactersAreRefused) {
  testing::ScopedScriptedUI ui;
  EXPECT_TRUE(IsNomFichierValide("Ventes 2024 (é).xlsx"));
  EXPECT_TRUE(ui->dialogues.empty());
  // Nine names, one for each refused character, hence the nine dialogs counted below.
  for (const char* nom : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"}) {
    EXPECT_FALSE(IsNomFichierValide(nom)) << nom;
  }
  ASSERT_EQ(ui->dialogues.size(), 9u);
  EXPECT_EQ(ui->dialogues[0].type, mtInformation);
  EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbOK}));
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_CaractereInterdit));
  // Names that stand for no file of their own: a document under them would be the folder's
  // ".mdl" or land beside the folder.
  ui->dialogues.clear();
  for (const char* nom : {"", ".", ".."}) EXPECT_FALSE(IsNomFichierValide(nom)) << '"' << nom << '"';
  ASSERT_EQ(ui->dialogues.size(), 3u);
  EXPECT_EQ(ui->dialogues[2].message, Msg(strrs_NomFichierInvalide, ".."));
  // Three dots have no special meaning for the file system, unlike one or two, so this is an
  // ordinary name.
  EXPECT_TRUE(IsNomFichierValide("..."));
  EXPECT_TRUE(IsNomFichierValide(".cache"));
}

TEST(FichiersTest, SaveXmlReportsFailures) {
  testing::TempDir dir;
  pugi::xml_document doc;
  doc.append_child("Racine").append_child("Nom").text().set("Ventes");
  testing::ScopedScriptedUI ui;
  EXPECT_TRUE(SauverXML(doc, (dir / "a.xml").string()));
  EXPECT_NE(Contenu(dir / "a.xml").find("<Nom>Ventes</Nom>"), std::string::npos);
  // The parent folder is missing, so the file cannot be created whatever the user's rights; a
  // read-only file would not stop root.
  const std::string impossible = (dir / "absent" / "a.xml").string();
  EXPECT_FALSE(SauverXML(doc, impossible));
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_FichierLectureSeule, impossible));
  EXPECT_EQ(ui->dialogues[0].type, mtInformation);
  EXPECT_TRUE(ui->dialogues[0].detail.has_value());
}

// No temporary file is left in the folder, whatever happened.
std::vector<std::string> Entrees(const fs::path& aDossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(aDossier)) noms.push_back(entree.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted to be compared with a fixed
  // list.
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST(FichiersTest, AtomicReplacementKeepsPermissionsAndLeavesTheOldFileOnFailure) {
  testing::TempDir dir;
  const fs::path fichier = dir / "Ventes.mdl";
  RemplacerFichierAtomique(fichier, "un", 0640);
  EXPECT_EQ(Contenu(fichier), "un");
  EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all, fs::perms(0640));
  // Differs from the 0640 given at creation, so the next check can tell that the mode comes from
  // the file being replaced, not from the earlier call.
  fs::permissions(fichier, fs::perms(0604));
  RemplacerFichierAtomique(fichier, "deux");
  EXPECT_EQ(Contenu(fichier), "deux");
  EXPECT_EQ(fs::status(fichier).permissions() & fs::perms::all, fs::perms(0604));
  EXPECT_EQ(Entrees(dir.Path()), std::vector<std::string>{"Ventes.mdl"});

  // The rename cannot replace a folder holding files: the folder and its content stay, and the
  // temporary file is gone.
  const fs::path dossier = dir / "Occupe.mdl";
  // A folder in the target's place lets the temporary file be written and makes just the last
  // step, the rename, fail.
  fs::create_directory(dossier);
  std::ofstream(dossier / "garde") << "g";
  try {
    RemplacerFichierAtomique(dossier, "x");
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_EcritureFichierImpossible, dossier.string()));
    EXPECT_FALSE(e.Detail().empty());
  }
  EXPECT_EQ(Contenu(dossier / "garde"), "g");
  // The extra parentheses keep the comma of the list from being taken as a separator of macro
  // arguments.
  EXPECT_EQ(Entrees(dir.Path()), (std::vector<std::string>{"Occupe.mdl", "Ventes.mdl"}));
  EXPECT_THROW(RemplacerFichierAtomique(dir / "absent" / "a.mdl", "x"), ExceptionDetail);
}

// Each call returns the text of the first child of that name and removes the child, so repeated
// calls walk through elements of the same name: "Ventes", then "Deux", then an empty string.
TEST(FichiersTest, ExtractNodeConsumesTheElement) {
  pugi::xml_document doc;
  doc.load_string("<M><Nom>Ventes</Nom><Vide/><Nom>Deux</Nom><Autre>x</Autre></M>");
  pugi::xml_node m = doc.child("M");
  EXPECT_EQ(ExtraireNoeud(m, "Nom"), "Ventes");
  EXPECT_EQ(ExtraireNoeud(m, "Vide"), "");
  EXPECT_EQ(ExtraireNoeud(m, "Absent"), "");
  EXPECT_EQ(ExtraireNoeud(m, "Nom"), "Deux");
  EXPECT_EQ(ExtraireNoeud(m, "Nom"), "");
  // "Autre" can come first only if the empty "Vide" element was removed too, although its text was
  // the same as for an absent one.
  EXPECT_STREQ(m.first_child().name(), "Autre");
  EXPECT_FALSE(m.first_child().next_sibling());
}

TEST(FichiersTest, SpreadsheetProgramIsTheOneOnPath) {
  testing::TempDir dir;
  fs::create_directories(dir / "vide" / "soffice");  // a folder of that name is no program
  fs::create_directory(dir / "bin");
  Ecrire(dir / "bin" / "soffice", "#!/bin/sh\n");
  fs::permissions(dir / "bin" / "soffice", fs::perms::owner_all);
  {
    // The folder in "vide" comes first on the path and must be passed over for the executable file
    // in "bin".
    ScopedEnv path("PATH", (dir / "vide").string() + ":" + (dir / "bin").string());
    EXPECT_EQ(CheminExcel(), (dir / "bin" / "soffice").string());
  }
  ScopedEnv path("PATH", (dir / "vide").string());
  // With no program found the bare name is returned, not an empty path.
  EXPECT_EQ(CheminExcel(), "soffice");
}

TEST(FichiersTest, BinariesHaveNoVersionResource) {
  TEXEVersionData version;
  version.ProductVersion = "inchangé";
  EXPECT_THROW(LireVersionFichier(RepertoireExe() + NomExecutable(), version), ExceptionDetail);
  EXPECT_THROW(LireVersionFichier("/nonexistent/file", version), ExceptionDetail);
  // The value set before the calls is still there: a failed reading leaves the caller's structure
  // untouched.
  EXPECT_EQ(version.ProductVersion, "inchangé");
}

}  // namespace
}  // namespace vantelo
