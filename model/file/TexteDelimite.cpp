/*
 * Turns the bytes of a delimited file into UTF-8 text once, then cuts that text into records on
 * demand. Decoder points FTexte either at the file's own contents or at the converted copy in
 * FDecode, so whichever holds the text must live as long as the reader. LireEnregistrement
 * advances FPos and refills the same field strings, so a field's text must be used or copied
 * before the next read.
 */
#include "model/file/TexteDelimite.h"

#include <cstring>

#include "core/Messages.h"
#include "core/TextEncoding.h"
#include "model/file/FichierDonnees.h"

namespace vantelo {

namespace {

bool IsSuite(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool IsUtf8Valide(std::string_view aTexte) {
  const auto* p = reinterpret_cast<const unsigned char*>(aTexte.data());
  const unsigned char* const fin = p + aTexte.size();
  while (p < fin) {
    // Plain ASCII goes eight bytes at a time.
    if (fin - p >= 8) {
      std::uint64_t bloc;
      std::memcpy(&bloc, p, 8);
      // Tests the top bit of eight bytes at once; memcpy makes the read valid at an unaligned
      // address. A block with one non-ASCII byte takes the byte-by-byte path below.
      if ((bloc & 0x8080808080808080ULL) == 0) {
        p += 8;
        continue;
      }
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
    } else if (c >= 0xC2 && c <= 0xDF) {
      if (fin - p < 2 || !IsSuite(p[1])) return false;
      p += 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      if (fin - p < 3 || !IsSuite(p[1]) || !IsSuite(p[2])) return false;
      if (c == 0xE0 && p[1] < 0xA0) return false;   // overlong
      if (c == 0xED && p[1] >= 0xA0) return false;  // surrogate
      p += 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      if (fin - p < 4 || !IsSuite(p[1]) || !IsSuite(p[2]) || !IsSuite(p[3])) return false;
      if (c == 0xF0 && p[1] < 0x90) return false;   // overlong
      if (c == 0xF4 && p[1] >= 0x90) return false;  // past U+10FFFF
      p += 4;
    } else {
      return false;
    }
  }
  return true;
}

TLecteurDelimite::TLecteurDelimite(const std::string& aFichier, std::string aSeparateur)
    : FFichier(std::make_unique<TFichierDonnees>(aFichier)), FSeparateur(std::move(aSeparateur)) {
  Decoder(aFichier, FFichier->Contenu());
}

std::unique_ptr<TLecteurDelimite> TLecteurDelimite::DepuisTexte(std::string aTexte, std::string aSeparateur) {
  std::unique_ptr<TLecteurDelimite> lecteur(new TLecteurDelimite());
  lecteur->FDecode = std::move(aTexte);
  // The view is taken from the member after the move; one taken from aTexte would dangle once this
  // function returns.
  lecteur->FTexte = lecteur->FDecode;
  lecteur->FSeparateur = std::move(aSeparateur);
  return lecteur;
}

TLecteurDelimite::~TLecteurDelimite() = default;

void TLecteurDelimite::Decoder(const std::string& aFichier, std::string_view aBrut) {
  const auto commencePar = [&](std::string_view aMarque) { return aBrut.substr(0, aMarque.size()) == aMarque; };
  using namespace std::string_view_literals;
  // Must come before the UTF-16 test, since the UTF-32 LE mark also begins with FF FE. The sv
  // suffix keeps the NUL bytes in the marks; without it the second would be empty and match any
  // file.
  if (commencePar("\xFF\xFE\x00\x00"sv) || commencePar("\x00\x00\xFE\xFF"sv))
    ErreurLectureFichier(aFichier, Msg(strrs_CodageUTF32));
  if (commencePar("\xEF\xBB\xBF"sv)) {
    FTexte = aBrut.substr(3);
    // The mark settles the encoding, so invalid bytes are repaired here rather than sending the
    // file to the ANSI conversion.
    if (!IsUtf8Valide(FTexte)) {
      FDecode = SanitizeUtf8(FTexte);
      FTexte = FDecode;
    }
    return;
  }
  if (commencePar("\xFF\xFE"sv)) {
    FDecode = Utf16LeToUtf8(aBrut.substr(2));
    FTexte = FDecode;
    return;
  }
  if (commencePar("\xFE\xFF"sv)) {
    std::string inverse(aBrut.substr(2));
    // Swaps each pair to reuse the little-endian conversion: 00 41 becomes 41 00. An odd last byte
    // stays in place.
    for (std::size_t i = 0; i + 1 < inverse.size(); i += 2) std::swap(inverse[i], inverse[i + 1]);
    FDecode = Utf16LeToUtf8(inverse);
    FTexte = FDecode;
    return;
  }
  // Text without a byte-order mark never holds NUL: such a file is UTF-16 or UTF-32 without its
  // mark, or not text at all.
  if (std::memchr(aBrut.data(), '\0', aBrut.size()) != nullptr)
    ErreurLectureFichier(aFichier, Msg(strrs_CodageCaractereNul));
  // One invalid sequence anywhere makes the whole file ANSI: a lone E9 at the end of a word is
  // enough.
  if (IsUtf8Valide(aBrut)) {
    FTexte = aBrut;
  } else {
    FDecode = AnsiToUtf8(aBrut);
    FTexte = FDecode;
  }
}

bool TLecteurDelimite::SauterEnregistrements(int aNombre) {
  for (int i = 0; i < aNombre; ++i)
    if (!LireEnregistrement()) return false;
  // Hides the last skipped record's fields until the next read.
  FNombre = 0;
  return true;
}

std::string& TLecteurDelimite::ChampSuivant() {
  // FChamps never shrinks, so its strings keep their memory between records; FNombre, not its
  // size, says how many belong to the current one.
  if (FNombre == FChamps.size()) FChamps.emplace_back();
  std::string& champ = FChamps[FNombre++];
  champ.clear();
  return champ;
}

bool TLecteurDelimite::LireEnregistrement() {
  FNombre = 0;
  const std::size_t taille = FTexte.size();
  // A final line break adds no record: after "a\n" the position equals the size.
  if (FPos >= taille) return false;
  const char* const texte = FTexte.data();
  const char sep0 = FSeparateur.empty() ? '\n' : FSeparateur[0];
  const std::size_t tailleSep = FSeparateur.size();
  const auto isSeparateur = [&](std::size_t aPos) {
    return tailleSep > 0 && texte[aPos] == sep0 &&
           (tailleSep == 1 || FTexte.compare(aPos, tailleSep, FSeparateur) == 0);
  };

  std::size_t pos = FPos;
  // Each turn yields one field, and a separator starts another even at the end of the text: "a;"
  // gives "a" and an empty field.
  for (;;) {
    std::string& champ = ChampSuivant();
    if (pos < taille && texte[pos] == '"') {
      ++pos;
      for (;;) {
        const void* guillemet = std::memchr(texte + pos, '"', taille - pos);
        if (!guillemet) {
          // An unclosed quote runs to the end of the file.
          champ.append(texte + pos, taille - pos);
          pos = taille;
          break;
        }
        const std::size_t q = static_cast<std::size_t>(static_cast<const char*>(guillemet) - texte);
        champ.append(texte + pos, q - pos);
        pos = q + 1;
        // A doubled quote adds one quote and the search goes on: "a""b" is read as a"b.
        if (pos < taille && texte[pos] == '"') {
          champ.push_back('"');
          ++pos;
          continue;
        }
        break;
      }
    }
    const std::size_t debut = pos;
    while (pos < taille) {
      const char c = texte[pos];
      if (c == '\n' || c == '\r' || isSeparateur(pos)) break;
      ++pos;
    }
    champ.append(texte + debut, pos - debut);
    if (pos < taille && isSeparateur(pos)) {
      pos += tailleSep;
      continue;
    }
    // Two separate tests take CR LF as one line end, and also accept either character alone.
    if (pos < taille && texte[pos] == '\r') ++pos;
    if (pos < taille && texte[pos] == '\n') ++pos;
    break;
  }
  FPos = pos;
  return true;
}

}  // namespace vantelo
