#pragma once
// Files, folders and paths.
//
// Path convention: the separator the library writes is "/" (PathDelim). Paths stored by earlier
// Windows releases use "\", so every helper that splits a path or tests its trailing separator
// accepts both. Nothing here rewrites a "\" inside a path on its own: NativePath does that for
// callers reading such stored paths (a "\" is a forbidden file-name character, so the change never
// alters a name the library created).

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace vantelo {

inline constexpr char PathDelim = '/';

// Whether c separates folders ("/", or "\" from stored Windows paths).
constexpr bool IsSeparateur(char c) { return c == '/' || c == '\\'; }

// The path with every "\" turned into "/".
std::string NativePath(std::string_view aChemin);

// The folder part without the trailing separator ("/a/b.txt" -> "/a"; "/b.txt" -> "/", the root keeps it).
std::string ExtraireRepertoire(std::string_view aChemin);
// The folder part with its trailing separator ("/a/b.txt" -> "/a/"; "b.txt" -> "").
std::string ExtraireChemin(std::string_view aChemin);
// The file name with its extension.
std::string ExtraireNomFichier(std::string_view aChemin);
// The extension with its dot ("" when the name has none).
std::string ExtraireExtension(std::string_view aChemin);
// The file name without folder and extension.
std::string NomFichierSansExtension(std::string_view aChemin);

// Appends "/" unless the path already ends with a separator (an empty path becomes "/").
void AjouterSeparateurFinal(std::string& aChemin);

// The user's home folder: $HOME, else the account's home, else "/"; no trailing separator.
std::string RepertoireMaison();

// The first "%APPDATA%" of the path replaced by RepertoireAppData(); unchanged without the token.
std::string RemplacerAppData(std::string_view aChemin);
// The user's application-data folder: $XDG_CONFIG_HOME when it is an absolute path, otherwise
// the home folder + "/.config"; no trailing separator.
std::string RepertoireAppData();

// The folder of the library's own binary (the shared library when loaded as one, otherwise the
// executable), with its trailing separator.
std::string RepertoireExe();
// The file name of the host program's executable ("recenser", "python3.11").
std::string NomExecutable();

// Whether the folder exists (links followed).
bool RepertoireExiste(const std::string& aRepertoire);

// Copies the folder tree aSource to aDestination, replacing files without asking and creating
// folders as needed. When aDestination is an existing folder the tree lands inside it under its
// own name. Both paths are trimmed and stripped of a trailing separator. True on success.
bool CopierRepertoire(const std::string& aSource, const std::string& aDestination);

// Deletes a file, or with aIsCorbeille moves it (or a folder) to the user's trash. False when it is
// missing, is the root (see IsRepertoireRacine) or cannot be deleted; never throws.
bool SupprimerFichier(const std::string& aFichier, bool aIsCorbeille);

// Whether the path names the file-system root: empty or blank, separators alone ("/", "\"), or a
// path that resolves to "/" ("/..", a link to "/").
bool IsRepertoireRacine(std::string_view aRepertoire);

// Deletes every entry of the folder tree (write permission restored first; links are removed,
// never followed), into the trash with aIsCorbeille; then removes the folder itself when
// aIsSupprimerRepertoire, the result being whether that succeeded (true otherwise).
// Refuses the root (see IsRepertoireRacine) with false and touches nothing: an empty folder name
// completed by AjouterSeparateurFinal becomes "/".
bool ViderRepertoire(const std::string& aRepertoire, bool aIsCorbeille, bool aIsSupprimerRepertoire);

// Moves a file or folder to the freedesktop trash ($XDG_DATA_HOME/Trash, or the trash at the top
// of its own file system), with the .trashinfo record that lets file managers restore it.
bool MettreALaCorbeille(const std::string& aChemin);

// The characters file names may not hold.
inline constexpr std::string_view kCaracteresInterdits = "\\/:*?\"<>|";

// False, after an information dialog, when aNom is "", "." or ".." (strrs_NomFichierInvalide) or
// holds a forbidden character (strrs_CaractereInterdit).
bool IsNomFichierValide(std::string_view aNom);

// Saves the document through the atomic replacement of EcrireDocumentXML; on failure shows that
// the file is read-only (information, OK) with the system's reason as detail, and returns false,
// the file left as it was.
bool SauverXML(const pugi::xml_document& aDocument, const std::string& aFichier);
// The same, a new file getting aModeNouveau exactly (0600 for a document that holds passwords).
bool SauverXML(const pugi::xml_document& aDocument, const std::string& aFichier, unsigned aModeNouveau);

// The text of the first child element of aNoeuds named aNom ("" when there is none); that element
// is removed, so readers can take known elements out and keep the rest as extra data.
std::string ExtraireNoeud(pugi::xml_node aNoeuds, std::string_view aNom);

// The version texts of a file.
struct TEXEVersionData {
  std::string CompanyName;
  std::string FileDescription;
  std::string FileVersion;
  std::string InternalName;
  std::string LegalCopyright;
  std::string LegalTrademarks;
  std::string OriginalFileName;
  std::string ProductName;
  std::string ProductVersion;
  std::string Comments;
  std::string PrivateBuild;
  std::string SpecialBuild;
};

// Fills aVersion from the file's version information. Linux binaries carry none, so this throws
// ExceptionDetail with the system's reason (the file's absence, or no data) and leaves aVersion as
// it was.
void LireVersionFichier(const std::string& aFichier, TEXEVersionData& aVersion);

// The host's spreadsheet program. Linux has no registered "excel.exe": the spreadsheet program is
// LibreOffice's "soffice", given as the full path of the first executable file of that name on
// PATH, or as "soffice" alone when there is none (as "excel.exe" alone when nothing is registered).
std::string CheminExcel();

}  // namespace vantelo
