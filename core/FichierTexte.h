#pragma once
// Text files as the library reads and writes them: ANSI (Windows-1252) or UTF-8 with a byte-order
// mark, lines ended by CR LF. Texts handed in and out are always UTF-8; the ANSI form is that of
// core/TextEncoding.h, the one converter of the library.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/Exception.h"

namespace vantelo {

// The failure to open a file for reading or writing; Detail() holds the system's reason.
class FileOpenError : public ExceptionDetail {
 public:
  FileOpenError(const std::string& message, std::string chemin, int erreur);
  const std::string& Chemin() const { return FChemin; }
  int Erreur() const { return FErreur; }

 private:
  std::string FChemin;
  int FErreur;
};

// Reads a text file line by line. The encoding is Windows-1252 unless the file starts with a
// byte-order mark (UTF-8, UTF-16 LE or BE), which then decides it.
class TLecteurTexte {
 public:
  explicit TLecteurTexte(const std::string& fichier);  // throws FileOpenError
  ~TLecteurTexte();
  TLecteurTexte(const TLecteurTexte&) = delete;
  TLecteurTexte& operator=(const TLecteurTexte&) = delete;

  // The next line without its end (CR, LF or CR LF); false, with an empty line, at the end.
  bool LireLigne(std::string& ligne);
  // What is left of the file.
  std::string LireTout();
  // Whether every character has been read.
  bool IsFin();

 private:
  enum class Encodage { Ansi, Utf8, Utf16LE, Utf16BE };
  bool Remplir();  // decodes one more buffer; false at the end of the file
  std::string FChemin;
  int FFd = -1;
  Encodage FEncodage = Encodage::Ansi;
  std::string FTexte;  // decoded, not yet consumed
  std::size_t FPos = 0;
  std::string FReste;  // raw bytes of a character cut by the buffer's end
  bool FFinFichier = false;
};

// Writes a text file in UTF-8 (with the byte-order mark at the start of a new or empty file) or
// in Windows-1252 (characters it lacks become "?"). Flushed and closed by the destructor.
class TEcrivainTexte {
 public:
  // Appends to an existing file when `ajouter`, otherwise creates or empties it. Throws FileOpenError.
  TEcrivainTexte(const std::string& fichier, bool ajouter, bool utf8);
  ~TEcrivainTexte();
  TEcrivainTexte(const TEcrivainTexte&) = delete;
  TEcrivainTexte& operator=(const TEcrivainTexte&) = delete;

  void Ecrire(std::string_view texte);
  // The text followed by CR LF.
  void EcrireLigne(std::string_view texte);
  // Writes the buffer out; throws ExceptionDetail when the system refuses.
  void Vider();
  // Flushes and closes; throws like Vider. The destructor does the same silently.
  void Fermer();

 private:
  int FFd = -1;
  bool FUtf8;
  std::string FChemin;
  std::string FTampon;
};

// Opens a text reader (see TLecteurTexte).
std::unique_ptr<TLecteurTexte> OuvrirLecteurTexte(const std::string& aFichier);
// Whether the reader has reached the end of its file.
bool IsFinLecteur(TLecteurTexte& aReader);
// Opens a text writer (see TEcrivainTexte).
std::unique_ptr<TEcrivainTexte> OuvrirEcrivainTexte(const std::string& aFichier, bool aIsAjouter, bool aIsUTF8);

}  // namespace vantelo
