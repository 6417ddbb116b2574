/*
 * Reads and writes text files through raw descriptors, converting between the encoding on disk and
 * the UTF-8 exchanged with callers. The reader settles the encoding in its constructor; Remplir
 * then decodes raw bytes into FTexte, which LireLigne and LireTout consume by moving FPos, while
 * the bytes of a character cut by a read wait in FReste. The writer gathers encoded text in
 * FTampon and sends it out when the buffer is full, or on Vider and Fermer. Callers who must know
 * that the last write succeeded call Fermer themselves, because the destructor swallows its
 * failure.
 */
#include "core/FichierTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Messages.h"
#include "core/TextEncoding.h"

namespace vantelo {
namespace {

constexpr std::size_t kTailleTampon = 1024;
constexpr char kBomUtf8[] = "\xEF\xBB\xBF";

void EcrireTout(int fd, std::string_view data, const std::string& chemin) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ExceptionDetail(Msg(strrs_ImpOuvrirFichier, chemin), std::strerror(errno));
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

FileOpenError::FileOpenError(const std::string& message, std::string chemin, int erreur)
    : ExceptionDetail(message, std::strerror(erreur)), FChemin(std::move(chemin)), FErreur(erreur) {}

// ---------------------------------------------------------------------------------------------
// Reader

TLecteurTexte::TLecteurTexte(const std::string& fichier) : FChemin(fichier) {
  FFd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (FFd < 0) {
    const int erreur = errno;
    throw FileOpenError(Msg(strrs_ImpLireFichier, fichier), fichier, erreur);
  }
  struct stat st {};
  // Opening a folder read-only succeeds on Linux, so it is turned away here. A throwing
  // constructor runs no destructor, hence the close by hand.
  if (::fstat(FFd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(FFd);
    FFd = -1;
    throw FileOpenError(Msg(strrs_ImpLireFichier, fichier), fichier, EISDIR);
  }
  // The byte-order mark is looked for in the first buffer; what follows it is kept for decoding.
  char tampon[kTailleTampon];
  ssize_t n;
  std::string debut;
  while (debut.size() < 3) {
    do n = ::read(FFd, tampon, 3 - debut.size());
    while (n < 0 && errno == EINTR);
    if (n <= 0) break;
    debut.append(tampon, static_cast<std::size_t>(n));
  }
  if (debut.starts_with(kBomUtf8)) {
    FEncodage = Encodage::Utf8;
    debut.erase(0, 3);
  } else if (debut.starts_with("\xFF\xFE")) {
    FEncodage = Encodage::Utf16LE;
    debut.erase(0, 2);
  } else if (debut.starts_with("\xFE\xFF")) {
    FEncodage = Encodage::Utf16BE;
    debut.erase(0, 2);
  }
  // Without a mark these bytes are text, and Remplir puts them before its first buffer. After a
  // UTF-16 mark one byte, half a unit, may be left.
  FReste = std::move(debut);
}

TLecteurTexte::~TLecteurTexte() {
  if (FFd >= 0) ::close(FFd);
}

// The result tells whether bytes were read, not whether text was added: the last round, with n at
// 0, still decodes what FReste held and returns false. The readers below therefore test FPos and
// FFinFichier.
bool TLecteurTexte::Remplir() {
  if (FFinFichier) return false;
  char tampon[kTailleTampon];
  ssize_t n;
  do n = ::read(FFd, tampon, sizeof tampon);
  while (n < 0 && errno == EINTR);
  if (n < 0) throw ExceptionDetail(Msg(strrs_ImpLireFichier, FChemin), std::strerror(errno));
  if (n == 0) FFinFichier = true;
  // Drop what was consumed so the decoded text never holds more than a line and a buffer.
  if (FPos > 0) {
    FTexte.erase(0, FPos);
    FPos = 0;
  }
  std::string brut = std::move(FReste);
  FReste.clear();
  brut.append(tampon, static_cast<std::size_t>(n));
  switch (FEncodage) {
    case Encodage::Ansi: FTexte += AnsiToUtf8(brut); break;
    case Encodage::Utf8: {
      // Keep a sequence cut by the buffer's end for the next round.
      std::size_t fin = brut.size();
      if (!FFinFichier) {
        // debut steps back over the trailing continuation bytes to the lead byte, whose value
        // gives the sequence's length. With E2 82 at the end the length is 3 but 2 bytes are
        // there, so fin moves before E2 and both wait in FReste; a complete E2 82 AC is not held
        // back.
        std::size_t debut = fin;
        while (debut > 0 && fin - debut < 4 && (static_cast<unsigned char>(brut[debut - 1]) & 0xC0) == 0x80) --debut;
        if (debut > 0) {
          const auto tete = static_cast<unsigned char>(brut[debut - 1]);
          const std::size_t longueur = tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
          if (longueur > fin - debut + 1) fin = debut - 1;
        }
      }
      FTexte.append(brut, 0, fin);
      FReste = brut.substr(fin);
      break;
    }
    case Encodage::Utf16LE:
    case Encodage::Utf16BE: {
      const bool le = FEncodage == Encodage::Utf16LE;
      std::u16string unites;
      unites.reserve(brut.size() / 2);
      std::size_t i = 0;
      for (; i + 1 < brut.size(); i += 2) {
        const auto a = static_cast<unsigned char>(brut[i]);
        const auto b = static_cast<unsigned char>(brut[i + 1]);
        unites.push_back(static_cast<char16_t>(le ? (a | (b << 8)) : ((a << 8) | b)));
      }
      // A high surrogate at the buffer's end waits for its low half in the next round.
      if (!FFinFichier && !unites.empty() && unites.back() >= 0xD800 && unites.back() < 0xDC00) {
        unites.pop_back();
        // i goes back with it, so that its two bytes land in FReste.
        i -= 2;
      }
      FTexte += Utf16ToUtf8(unites);
      if (!FFinFichier) FReste = brut.substr(i);
      break;
    }
  }
  return n > 0;
}

bool TLecteurTexte::IsFin() {
  for (;;) {
    if (FPos < FTexte.size()) return false;
    if (FFinFichier) return true;
    Remplir();
  }
}

bool TLecteurTexte::LireLigne(std::string& ligne) {
  ligne.clear();
  if (IsFin()) return false;
  std::size_t vu = 0;  // characters after FPos already searched for a line end
  for (;;) {
    const std::size_t fin = FTexte.find_first_of("\r\n", FPos + vu);
    if (fin != std::string::npos) {
      // A CR at the very end of the decoded text may be followed by the LF of the next buffer.
      if (FTexte[fin] == '\r' && fin + 1 == FTexte.size() && !FFinFichier) {
        // vu counts from FPos because Remplir erases the consumed text and resets FPos to 0. The
        // search then meets the same CR again, until a character follows it or the file has ended.
        vu = fin - FPos;
        Remplir();
        continue;
      }
      ligne.assign(FTexte, FPos, fin - FPos);
      FPos = fin + 1;
      if (FTexte[fin] == '\r' && FPos < FTexte.size() && FTexte[FPos] == '\n') ++FPos;
      return true;
    }
    vu = FTexte.size() - FPos;
    // A last line without an end is still returned. A file ending in CR LF yields no extra empty
    // line, as IsFin is true on the next call.
    if (FFinFichier) {
      ligne.assign(FTexte, FPos, std::string::npos);
      FPos = FTexte.size();
      return true;
    }
    Remplir();
  }
}

std::string TLecteurTexte::LireTout() {
  while (!FFinFichier) Remplir();
  std::string reste = FTexte.substr(FPos);
  FPos = FTexte.size();
  return reste;
}

// ---------------------------------------------------------------------------------------------
// Writer

TEcrivainTexte::TEcrivainTexte(const std::string& fichier, bool ajouter, bool utf8) : FUtf8(utf8), FChemin(fichier) {
  FFd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (ajouter ? O_APPEND : O_TRUNC), 0666);
  if (FFd < 0) {
    const int erreur = errno;
    throw FileOpenError(Msg(strrs_ImpOuvrirFichier, fichier), fichier, erreur);
  }
  struct stat st {};
  if (::fstat(FFd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int erreur = errno ? errno : EISDIR;
    ::close(FFd);
    FFd = -1;
    throw FileOpenError(Msg(strrs_ImpOuvrirFichier, fichier), fichier, erreur);
  }
  FTampon.reserve(kTailleTampon);
  // The size is taken after opening, so a file just emptied gets the mark and a non-empty one
  // being appended to gets no second mark.
  if (utf8 && st.st_size == 0) FTampon = kBomUtf8;
}

TEcrivainTexte::~TEcrivainTexte() {
  try {
    Fermer();
  } catch (const std::exception&) {
    // A destructor cannot report; callers that care call Fermer themselves.
  }
}

// The conversion to Windows-1252 is done call by call, so a character must not be split between
// two calls.
void TEcrivainTexte::Ecrire(std::string_view texte) {
  if (FFd < 0) throw InternalError("écriture dans un fichier fermé");
  if (FUtf8) {
    FTampon.append(texte);
  } else {
    FTampon += Utf8ToAnsi(texte);
  }
  if (FTampon.size() >= kTailleTampon) Vider();
}

void TEcrivainTexte::EcrireLigne(std::string_view texte) {
  Ecrire(texte);
  Ecrire("\r\n");
}

void TEcrivainTexte::Vider() {
  if (FFd < 0 || FTampon.empty()) return;
  // The buffer is emptied before writing: after a failure the same bytes, part of which may be on
  // disk, are not sent again by the destructor's Fermer.
  std::string tampon = std::move(FTampon);
  FTampon.clear();
  EcrireTout(FFd, tampon, FChemin);
}

void TEcrivainTexte::Fermer() {
  if (FFd < 0) return;
  const int fd = FFd;
  try {
    Vider();
  } catch (...) {
    ::close(fd);
    FFd = -1;
    throw;
  }
  // Cleared before close, which frees the descriptor on Linux even when interrupted; closing again
  // could hit one opened meanwhile by another thread.
  FFd = -1;
  if (::close(fd) != 0 && errno != EINTR)
    throw ExceptionDetail(Msg(strrs_ImpOuvrirFichier, FChemin), std::strerror(errno));
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<TLecteurTexte> OuvrirLecteurTexte(const std::string& aFichier) {
  return std::make_unique<TLecteurTexte>(aFichier);
}

bool IsFinLecteur(TLecteurTexte& aReader) { return aReader.IsFin(); }

std::unique_ptr<TEcrivainTexte> OuvrirEcrivainTexte(const std::string& aFichier, bool aIsAjouter, bool aIsUTF8) {
  return std::make_unique<TEcrivainTexte>(aFichier, aIsAjouter, aIsUTF8);
}

}  // namespace vantelo
