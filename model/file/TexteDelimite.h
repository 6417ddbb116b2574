#pragma once
// Reading a delimited text file (the data file of a text model) record by record.
//
// Encoding: a byte-order mark decides (UTF-8, UTF-16 LE or BE); without one the file is UTF-8
// when all of it is valid UTF-8, otherwise Windows-1252. UTF-32 and text holding NUL bytes with
// no byte-order mark are refused as an unknown encoding.
//
// Records: a value that begins with a double quote runs to the closing quote; a separator or a
// line break inside it stays in the value, and two quotes in a row stand for one. Whatever
// follows the closing quote up to the next separator is kept as written. A quote anywhere else
// is an ordinary character. Lines end with CR LF, LF or CR.
//
// Line numbers (the header line, the first data line) count records: a line break inside a quoted
// value belongs to its record, as the programs that write such files (a header "Code
// client" on two lines) read them back.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

class TFichierDonnees;

class TLecteurDelimite {
 public:
  // Opens and decodes the file. Throws ExceptionDetail naming the file when it is missing,
  // unreadable, locked or in an unknown encoding.
  TLecteurDelimite(const std::string& aFichier, std::string aSeparateur);
  // Reads a text already decoded to UTF-8 (tests and tools).
  static std::unique_ptr<TLecteurDelimite> DepuisTexte(std::string aTexte, std::string aSeparateur);
  ~TLecteurDelimite();
  TLecteurDelimite(const TLecteurDelimite&) = delete;
  TLecteurDelimite& operator=(const TLecteurDelimite&) = delete;

  // Skips aNombre records; false when the file ends first.
  bool SauterEnregistrements(int aNombre);
  // Reads the next record into Champs; false, with no field, at the end of the file. An empty
  // line is a record of one empty field.
  bool LireEnregistrement();
  std::size_t NombreChamps() const { return FNombre; }
  const std::string& Champ(std::size_t aIndex) const { return FChamps[aIndex]; }
  bool IsFin() const { return FPos >= FTexte.size(); }

 private:
  TLecteurDelimite() = default;
  void Decoder(const std::string& aFichier, std::string_view aBrut);
  std::string& ChampSuivant();

  std::unique_ptr<TFichierDonnees> FFichier;
  std::string FDecode;      // the UTF-8 text when the file had to be converted
  std::string_view FTexte;  // the UTF-8 text being read
  std::size_t FPos = 0;
  std::string FSeparateur;
  std::vector<std::string> FChamps;
  std::size_t FNombre = 0;
};

// Whether the whole text is valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8Valide(std::string_view aTexte);

}  // namespace vantelo
