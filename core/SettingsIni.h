#pragma once
// The settings ini file of a project ("[Section]" lines followed by "key=value" lines), read and
// written by our own code so that the file keeps everything we do not touch.
//
// Reading: sections and keys are found without regard to ASCII case; blanks around keys and values
// are dropped; one pair of outer double quotes around a value is removed. The encoding is that of
// a byte-order mark (UTF-8, UTF-16 LE or BE) when there is one, else UTF-8 when the bytes are valid
// UTF-8, else Windows-1252; texts handed in and out are UTF-8.
// Writing: changes are made in memory; UpdateFile replaces the file at once through the atomic
// writer (core/EcritureAtomique.h), in the encoding it was read in (UTF-8 without mark for
// a new file) and with its line ends. Comments, blank lines, unknown lines and the spelling and
// order of every other section and key are kept.
// Values of the wrong kind (a number that is no number) read as the default given.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EcritureAtomique.h"

namespace vantelo {

class SettingsIni {
 public:
  enum class Encodage { Utf8, Utf8Bom, Utf16LE, Utf16BE, Ansi };

  // Reads the file when it exists (a missing file is an empty one). Throws ExceptionDetail when
  // it exists but cannot be read.
  explicit SettingsIni(std::filesystem::path aFichier);

  const std::filesystem::path& Fichier() const { return FFichier; }
  Encodage GetEncodage() const { return FEncodage; }
  bool FichierExiste() const { return FExiste; }

  bool SectionExists(std::string_view aSection) const;
  bool ValueExists(std::string_view aSection, std::string_view aCle) const;
  // The section names, in file order.
  std::vector<std::string> ReadSections() const;
  // The keys of a section, in file order.
  std::vector<std::string> ReadSection(std::string_view aSection) const;
  // The key=value pairs of a section, in file order (values unquoted).
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view aSection) const;

  std::string ReadString(std::string_view aSection, std::string_view aCle, std::string_view aDefaut) const;
  // A whole number in decimal (or "0x" hexadecimal); the default when absent or no number.
  int ReadInteger(std::string_view aSection, std::string_view aCle, int aDefaut) const;
  // "0" is False, any other number True; the default when absent or no number.
  bool ReadBool(std::string_view aSection, std::string_view aCle, bool aDefaut) const;

  // Creates or replaces a value (the section is appended when missing, the key at its end).
  void WriteString(std::string_view aSection, std::string_view aCle, std::string_view aValeur);
  void WriteInteger(std::string_view aSection, std::string_view aCle, int aValeur);
  // "1" or "0".
  void WriteBool(std::string_view aSection, std::string_view aCle, bool aValeur);
  // Removes a section with everything under it; false when it does not exist.
  bool EraseSection(std::string_view aSection);
  // Removes a key; false when it does not exist.
  bool DeleteKey(std::string_view aSection, std::string_view aCle);

  bool IsModifie() const { return FModifie; }
  // Writes the file when something changed (see above). Throws ExceptionDetail on failure.
  void UpdateFile();

  // The file's text as UpdateFile would write it (UTF-8).
  std::string Texte() const;

 private:
  struct Ligne {
    enum Genre { Section, Valeur, Autre } genre = Autre;
    std::string brut;  // the line as read (Autre, Section) or as it will be written (Valeur)
    std::string nom;   // section or key
    std::string valeur;
  };
  // [debut, fin) of a section's lines after its header; none when absent.
  std::optional<std::pair<std::size_t, std::size_t>> Bornes(std::string_view aSection) const;
  std::optional<std::size_t> IndexCle(std::string_view aSection, std::string_view aCle) const;
  void Analyser(const std::string& aTexte);

  std::filesystem::path FFichier;
  bool FExiste = false;
  Encodage FEncodage = Encodage::Utf8;
  std::string FFinLigne = "\n";
  std::vector<Ligne> FLignes;
  bool FModifie = false;
};

}  // namespace vantelo
