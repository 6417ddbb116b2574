#include "core/FichierTexte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Messages.h"

namespace vantelo {
namespace {

constexpr std::size_t kTailleTampon = 1024;
constexpr char kBomUtf8[] = "\xEF\xBB\xBF";

// Code points of the bytes 0x80 to 0x9F; the five bytes Windows leaves undefined map to the
// control character of the same value, as Windows itself converts them.
constexpr char32_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AjouterUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The next code point of a UTF-8 text; an invalid byte gives U+FFFD and is skipped alone.
char32_t LireUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const int suite = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (suite < 0 || i + suite >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = suite == 1 ? (b0 & 0x1F) : suite == 2 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k <= suite; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += suite + 1;
  return cp;
}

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

std::string Windows1252ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 8);
  for (char c : ansi) {
    const auto b = static_cast<unsigned char>(c);
    AjouterUtf8(out, b >= 0x80 && b < 0xA0 ? kPlage80[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = LireUtf8(utf8, i);
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    char octet = '?';
    for (int k = 0; k < 32; ++k) {
      if (kPlage80[k] == cp) {
        octet = static_cast<char>(0x80 + k);
        break;
      }
    }
    out.push_back(octet);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Reader

TLecteurTexte::TLecteurTexte(const std::string& fichier) : FChemin(fichier) {
  FFd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (FFd < 0) {
    const int erreur = errno;
    throw FileOpenError(Msg(strrs_ImpLireFichier, fichier), fichier, erreur);
  }
  struct stat st {};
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
  FReste = std::move(debut);
}

TLecteurTexte::~TLecteurTexte() {
  if (FFd >= 0) ::close(FFd);
}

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
    case Encodage::Ansi:
      FTexte += Windows1252ToUtf8(brut);
      break;
    case Encodage::Utf8: {
      // Keep a sequence cut by the buffer's end for the next round.
      std::size_t fin = brut.size();
      if (!FFinFichier) {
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
      std::size_t i = 0;
      auto unite = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(brut[k]);
        const auto b = static_cast<unsigned char>(brut[k + 1]);
        return static_cast<char16_t>(le ? (a | (b << 8)) : ((a << 8) | b));
      };
      while (i + 1 < brut.size()) {
        const char16_t u = unite(i);
        if (u >= 0xD800 && u < 0xDC00) {
          if (i + 3 >= brut.size()) {
            if (!FFinFichier) break;  // the low half is in the next buffer
            AjouterUtf8(FTexte, 0xFFFD);
            i += 2;
            continue;
          }
          const char16_t bas = unite(i + 2);
          if (bas >= 0xDC00 && bas < 0xE000) {
            AjouterUtf8(FTexte, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (bas - 0xDC00));
            i += 4;
            continue;
          }
          AjouterUtf8(FTexte, 0xFFFD);
          i += 2;
          continue;
        }
        AjouterUtf8(FTexte, (u >= 0xDC00 && u < 0xE000) ? 0xFFFD : char32_t{u});
        i += 2;
      }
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
  if (utf8 && st.st_size == 0) FTampon = kBomUtf8;
}

TEcrivainTexte::~TEcrivainTexte() {
  try {
    Fermer();
  } catch (const std::exception&) {
    // A destructor cannot report; callers that care call Fermer themselves.
  }
}

void TEcrivainTexte::Ecrire(std::string_view texte) {
  if (FFd < 0) throw InternalError("écriture dans un fichier fermé");
  if (FUtf8) {
    FTampon.append(texte);
  } else {
    FTampon += Utf8ToWindows1252(texte);
  }
  if (FTampon.size() >= kTailleTampon) Vider();
}

void TEcrivainTexte::EcrireLigne(std::string_view texte) {
  Ecrire(texte);
  Ecrire("\r\n");
}

void TEcrivainTexte::Vider() {
  if (FFd < 0 || FTampon.empty()) return;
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
  FFd = -1;
  if (::close(fd) != 0 && errno != EINTR) throw ExceptionDetail(Msg(strrs_ImpOuvrirFichier, FChemin), std::strerror(errno));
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
