/*
 * Splits and completes paths, locates the user's and the library's folders, copies, deletes and
 * trashes files, and saves or picks apart XML. Path splitting rests on DebutNom, which accepts
 * both separators. Deletions first ask IsRepertoireRacine, so that an empty name or a path
 * resolving to the root wipes nothing. ViderRepertoire then empties a tree through
 * SupprimerFichier, which hands entries to MettreALaCorbeille when the trash is wanted; that one
 * tries the user's own trash, then one on the entry's file system. File operations report failure
 * as false, and SauverXML and IsNomFichierValide also show a dialog.
 */
#include "core/Fichiers.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/Dialogues.h"
#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"

namespace fs = std::filesystem;

namespace vantelo {
namespace {

// Index just past the last separator (0 when there is none).
std::size_t DebutNom(std::string_view chemin) {
  for (std::size_t i = chemin.size(); i > 0; --i) {
    if (IsSeparateur(chemin[i - 1])) return i;
  }
  return 0;
}

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// A lone separator stays, since it is the root: "/a//" gives "/a", but "//" gives "/".
std::string SansSeparateurFinal(std::string_view chemin) {
  while (chemin.size() > 1 && IsSeparateur(chemin.back())) chemin.remove_suffix(1);
  return std::string(chemin);
}

std::string CheminObjetCourant() {
  // The shared object holding this code; the main program's entry has an empty name.
  Dl_info info{};
  struct link_map* carte = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&CheminObjetCourant), &info, reinterpret_cast<void**>(&carte), RTLD_DL_LINKMAP) !=
          0 &&
      carte && carte->l_name && carte->l_name[0] != '\0') {
    std::error_code ec;
    fs::path chemin = fs::canonical(carte->l_name, ec);
    if (!ec) return chemin.string();
  }
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

}  // namespace

std::string NativePath(std::string_view aChemin) {
  std::string s(aChemin);
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

std::string ExtraireRepertoire(std::string_view aChemin) {
  // fin is where the name starts: for "/a/b.txt" it is 3 and drops to 2, giving "/a"; for "a//b"
  // it stays 3, giving "a//".
  std::size_t fin = DebutNom(aChemin);
  // The separator goes, unless it is the root's or follows another one.
  if (fin > 1 && !IsSeparateur(aChemin[fin - 2])) --fin;
  return std::string(aChemin.substr(0, fin));
}

std::string ExtraireChemin(std::string_view aChemin) { return std::string(aChemin.substr(0, DebutNom(aChemin))); }

std::string ExtraireNomFichier(std::string_view aChemin) { return std::string(aChemin.substr(DebutNom(aChemin))); }

std::string ExtraireExtension(std::string_view aChemin) {
  std::string_view nom = aChemin.substr(DebutNom(aChemin));
  // The last dot counts, even a leading one: "a.tar.gz" gives ".gz", and ".profile" is all
  // extension, which leaves NomFichierSansExtension an empty name.
  const std::size_t point = nom.rfind('.');
  return point == std::string_view::npos ? std::string() : std::string(nom.substr(point));
}

std::string NomFichierSansExtension(std::string_view aChemin) {
  std::string_view nom = aChemin.substr(DebutNom(aChemin));
  const std::size_t point = nom.rfind('.');
  return std::string(point == std::string_view::npos ? nom : nom.substr(0, point));
}

void AjouterSeparateurFinal(std::string& aChemin) {
  if (aChemin.empty() || !IsSeparateur(aChemin.back())) aChemin.push_back(PathDelim);
}

std::string RepertoireMaison() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  struct passwd pwd {};
  struct passwd* resultat = nullptr;
  char tampon[4096];
  if (getpwuid_r(getuid(), &pwd, tampon, sizeof tampon, &resultat) == 0 && resultat && resultat->pw_dir)
    return resultat->pw_dir;
  return "/";
}

std::string RepertoireAppData() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return SansSeparateurFinal(xdg);
  return SansSeparateurFinal(RepertoireMaison() + "/.config");
}

std::string RemplacerAppData(std::string_view aChemin) {
  constexpr std::string_view kJeton = "%APPDATA%";
  std::string s(aChemin);
  const std::size_t pos = s.find(kJeton);
  if (pos != std::string::npos) s.replace(pos, kJeton.size(), RepertoireAppData());
  return s;
}

std::string RepertoireExe() {
  // Worked out once, on the first call, and kept for the life of the process. "./" still ends with
  // a separator when the binary cannot be located.
  static const std::string repertoire = [] {
    std::string chemin = ExtraireChemin(CheminObjetCourant());
    if (chemin.empty()) chemin = "./";
    return chemin;
  }();
  return repertoire;
}

std::string NomExecutable() {
  static const std::string nom = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
  }();
  return nom;
}

bool RepertoireExiste(const std::string& aRepertoire) {
  struct stat st {};
  return !aRepertoire.empty() && ::stat(aRepertoire.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CopierRepertoire(const std::string& aSource, const std::string& aDestination) {
  const std::string source = SansSeparateurFinal(Rogner(aSource));
  fs::path destination = SansSeparateurFinal(Rogner(aDestination));
  if (source.empty() || destination.empty() || !RepertoireExiste(source)) return false;
  // Copying "/a/docs" to an existing "/b" targets "/b/docs"; were "/b" missing, it would itself
  // become the copy.
  if (RepertoireExiste(destination)) destination /= fs::path(source).filename();
  std::error_code ec;
  fs::create_directories(destination, ec);
  if (ec) return false;
  fs::copy(source, destination,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks, ec);
  return !ec;
}

bool SupprimerFichier(const std::string& aFichier, bool aIsCorbeille) {
  if (IsRepertoireRacine(aFichier)) return false;
  if (aIsCorbeille) return MettreALaCorbeille(aFichier);
  struct stat st {};
  // lstat looks at a link itself, so a link to a folder is removed as a file and its target left
  // alone.
  if (::lstat(aFichier.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(aFichier.c_str()) == 0;
}

bool IsRepertoireRacine(std::string_view aRepertoire) {
  const std::string_view chemin = Rogner(aRepertoire);
  // Separators alone name the root: "/" here, "\" (the current drive's root) in stored paths.
  if (std::all_of(chemin.begin(), chemin.end(), IsSeparateur)) return true;
  std::error_code ec;
  // A relative path is taken from the current folder, and links and ".." are resolved, so "."
  // counts as the root when that folder is "/".
  const fs::path reel = fs::weakly_canonical(fs::absolute(std::string(chemin), ec), ec);
  return !ec && reel == reel.root_path();
}

// Failures on entries are not reported as they happen: what could not be removed makes the final
// rmdir fail on a non-empty folder. When the folder is to be kept, the result is true even if
// entries remain.
bool ViderRepertoire(const std::string& aRepertoire, bool aIsCorbeille, bool aIsSupprimerRepertoire) {
  // An empty folder name made complete with AjouterSeparateurFinal is the root: never wipe it.
  if (IsRepertoireRacine(aRepertoire)) return false;
  std::string repertoire = aRepertoire;
  AjouterSeparateurFinal(repertoire);
  struct stat st {};
  if (::lstat(repertoire.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    // A read-only folder must not keep its entries from going.
    ::chmod(repertoire.c_str(), (st.st_mode & 07777) | S_IRWXU);
    std::error_code ec;
    for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string entree = it->path().string();
      struct stat est {};
      if (::lstat(entree.c_str(), &est) != 0) continue;
      if (S_ISDIR(est.st_mode)) {
        // Subfolders are emptied and then removed by rmdir even when the trash is used, so their
        // files reach the trash one by one, each with its own record.
        ViderRepertoire(entree, aIsCorbeille, true);
      } else {
        // chmod follows links, so a link is left out: its target may lie outside the tree.
        if (!S_ISLNK(est.st_mode) && !(est.st_mode & S_IWUSR)) ::chmod(entree.c_str(), (est.st_mode & 07777) | S_IWUSR);
        SupprimerFichier(entree, aIsCorbeille);
      }
    }
  }
  if (!aIsSupprimerRepertoire) return true;
  return ::rmdir(SansSeparateurFinal(repertoire).c_str()) == 0;
}

// ---------------------------------------------------------------------------------------------
// The freedesktop trash

namespace {

// Works byte by byte, as the trash record wants percent encoding: "é" (C3 A9) becomes "%C3%A9" and
// a space "%20", while "/" stays.
std::string EncoderChemin(std::string_view chemin) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : chemin) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 15]);
    }
  }
  return out;
}

std::string DateSuppression() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y-%m-%dT%H:%M:%S", &tm);
  return texte;
}

// A trash folder ready for use: files/ and info/ exist.
bool PreparerCorbeille(const fs::path& corbeille) {
  std::error_code ec;
  fs::create_directories(corbeille / "files", ec);
  if (ec) return false;
  fs::create_directories(corbeille / "info", ec);
  if (ec) return false;
  ::chmod(corbeille.c_str(), 0700);
  return true;
}

// Reserves a unique name in the trash by creating its .trashinfo exclusively, which is what keeps
// two processes from picking the same name. Returns the name, empty on failure.
std::string ReserverNom(const fs::path& corbeille, const std::string& nom, const std::string& cheminInfo) {
  const std::string contenu =
      "[Trash Info]\nPath=" + EncoderChemin(cheminInfo) + "\nDeletionDate=" + DateSuppression() + "\n";
  const std::string base = NomFichierSansExtension(nom);
  const std::string extension = ExtraireExtension(nom);
  for (int rang = 1; rang < 10000; ++rang) {
    // The number goes before the extension: after "note.txt" come "note.2.txt" and "note.3.txt".
    const std::string candidat = rang == 1 ? nom : base + "." + std::to_string(rang) + extension;
    const fs::path info = corbeille / "info" / (candidat + ".trashinfo");
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    // A record cut short, on a full disk for instance, is removed again so that it does not hold
    // the name.
    const bool ok = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
    ::close(fd);
    if (!ok) {
      ::unlink(info.c_str());
      return {};
    }
    return candidat;
  }
  return {};
}

// Moves the entry into the trash by renaming; false (with errno) when it cannot.
bool DeplacerDansCorbeille(const fs::path& corbeille, const fs::path& source, const std::string& cheminInfo) {
  if (!PreparerCorbeille(corbeille)) return false;
  // The record is created before the move, because its exclusive creation is what reserves the
  // name under files/; a failed rename takes it back.
  const std::string nom = ReserverNom(corbeille, source.filename().string(), cheminInfo);
  if (nom.empty()) return false;
  if (::rename(source.c_str(), (corbeille / "files" / nom).c_str()) == 0) return true;
  // Kept across the unlink, which may change errno: MettreALaCorbeille looks for EXDEV to decide
  // whether to try the second trash.
  const int erreur = errno;
  ::unlink((corbeille / "info" / (nom + ".trashinfo")).c_str());
  errno = erreur;
  return false;
}

// The top folder of the file system holding the path.
fs::path PointDeMontage(const fs::path& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) return {};
  fs::path courant = chemin;
  // Climbs while the parent is on the same device: from "/media/disk/a", with a disk mounted on
  // "/media/disk", it stops there because "/media" has another st_dev. The root, which has no
  // relative part, ends the loop as well.
  while (courant.has_relative_path()) {
    fs::path parent = courant.parent_path();
    struct stat pst {};
    if (::stat(parent.c_str(), &pst) != 0 || pst.st_dev != st.st_dev) break;
    courant = parent;
  }
  return courant;
}

}  // namespace

bool MettreALaCorbeille(const std::string& aChemin) {
  std::error_code ec;
  // Made absolute, because the home trash records the full path for restoring. The final separator
  // goes first, or the path would have no file name to use in the trash.
  const fs::path source = fs::absolute(fs::path(SansSeparateurFinal(aChemin)), ec).lexically_normal();
  struct stat st {};
  if (ec || ::lstat(source.c_str(), &st) != 0 || !source.has_filename()) return false;
  fs::path maison;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    maison = fs::path(xdg) / "Trash";
  } else {
    maison = fs::path(RepertoireMaison()) / ".local/share/Trash";
  }
  if (DeplacerDansCorbeille(maison, source, source.string())) return true;
  if (errno != EXDEV) return false;
  // Another file system: its own trash at its top, recorded with a path relative to that top.
  const fs::path sommet = PointDeMontage(source.parent_path());
  if (!sommet.empty()) {
    // With "/media/disk" as the top and user 1000, "/media/disk/a/b.txt" goes to
    // "/media/disk/.Trash-1000" and is recorded as "a/b.txt". The top is sought from the parent
    // folder, so a source that is a link is not followed.
    const fs::path corbeille = sommet / (".Trash-" + std::to_string(getuid()));
    if (DeplacerDansCorbeille(corbeille, source, source.lexically_relative(sommet).string())) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------

bool IsNomFichierValide(std::string_view aNom) {
  // "", "." and ".." name no file of their own: a document under such a name would land on its
  // folder or outside it.
  if (aNom.empty() || aNom == "." || aNom == "..") {
    MontrerMessage(Msg(strrs_NomFichierInvalide, aNom), mtInformation, Boutons({mbOK}));
    return false;
  }
  if (aNom.find_first_of(kCaracteresInterdits) == std::string_view::npos) return true;
  MontrerMessage(Msg(strrs_CaractereInterdit), mtInformation, Boutons({mbOK}));
  return false;
}

// Only ExceptionDetail becomes a dialog and false; another kind of exception goes through to the
// caller.
bool SauverXML(const pugi::xml_document& aDocument, const std::string& aFichier) {
  try {
    EcrireDocumentXML(aDocument, aFichier);
    return true;
  } catch (const ExceptionDetail& erreur) {
    MontrerMessageDetail(Msg(strrs_FichierLectureSeule, aFichier), mtInformation, Boutons({mbOK}), erreur.Detail());
    return false;
  }
}

bool SauverXML(const pugi::xml_document& aDocument, const std::string& aFichier, unsigned aModeNouveau) {
  try {
    EcrireDocumentXML(aDocument, aFichier, static_cast<mode_t>(aModeNouveau));
    return true;
  } catch (const ExceptionDetail& erreur) {
    MontrerMessageDetail(Msg(strrs_FichierLectureSeule, aFichier), mtInformation, Boutons({mbOK}), erreur.Detail());
    return false;
  }
}

// xml_node is a handle, not a copy, so the element leaves the caller's document. With two elements
// of the same name the first goes, and a second call takes the next. An empty element and a
// missing one both give "".
std::string ExtraireNoeud(pugi::xml_node aNoeuds, std::string_view aNom) {
  for (pugi::xml_node enfant = aNoeuds.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() == pugi::node_element && aNom == enfant.name()) {
      // Copied before the removal, which destroys the text that get() points to.
      std::string texte = enfant.text().get();
      aNoeuds.remove_child(enfant);
      return texte;
    }
  }
  return {};
}

void LireVersionFichier(const std::string& aFichier, TEXEVersionData& /*aVersion*/) {
  struct stat st {};
  // A file that stat can reach gives ENODATA; otherwise errno tells why it cannot. The reason is
  // the exception's message and the path its detail.
  const int erreur = ::stat(aFichier.c_str(), &st) != 0 ? errno : ENODATA;
  throw ExceptionDetail(std::strerror(erreur), aFichier);
}

std::string CheminExcel() {
  const char* path = std::getenv("PATH");
  std::string_view reste = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!reste.empty()) {
    const std::size_t fin = reste.find(':');
    std::string dossier(reste.substr(0, fin));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    // An empty entry is skipped, because AjouterSeparateurFinal would turn it into "/".
    if (dossier.empty()) continue;
    AjouterSeparateurFinal(dossier);
    const std::string candidat = dossier + "soffice";
    struct stat st {};
    // access with X_OK can also succeed on a folder, so the candidate must first be a regular
    // file.
    if (::stat(candidat.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidat.c_str(), X_OK) == 0)
      return candidat;
  }
  return "soffice";
}

}  // namespace vantelo
