/*
 * Loads a sectioned key=value text into a list of lines, answers lookups by section and key, and
 * saves it in the encoding and line-ending style found at loading. Each line keeps its raw text
 * beside its parsed name and value: readers use the parsed part, while saving joins the raw text,
 * so comments, blank lines and untouched entries keep their place and spelling. The constructor
 * turns the bytes into UTF-8 before parsing, and lookups and edits locate their lines through
 * Bornes and IndexCle. Edits change memory only and set FModifie; nothing reaches the disk until
 * UpdateFile is called.
 */
#include "core/SettingsIni.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/StringList.h"
#include "core/TextEncoding.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

bool IsBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view Rogner(std::string_view texte) {
  while (!texte.empty() && IsBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && IsBlanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8Valide(std::string_view octets) {
  // Decodes each sequence to its code point as well as checking its shape, since overlong forms
  // and surrogates have well-shaped bytes. E2 82 AC gives 2, then 0x82, then 0x20AC, which is
  // accepted.
  std::size_t i = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  const std::size_t n = octets.size();
  while (i < n) {
    const unsigned char c = p[i];
    std::size_t suite = 0;
    std::uint32_t point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      suite = 1;
      point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      suite = 2;
      point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      suite = 3;
      point = c & 0x07;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= suite; ++k) {
      // The bound is tested first, so a sequence cut off by the end of the text is refused without
      // reading past it.
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
      point = (point << 6) | (p[i + k] & 0x3F);
    }
    // Smallest code point that needs each number of continuation bytes, indexed by suite. C0 AF
    // decodes to 0x2F, below 0x80, so it is refused as overlong.
    static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (point < kMinimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += suite + 1;
  }
  return true;
}

// Swaps the two bytes of each 16-bit unit. It is its own inverse, so the constructor and
// UpdateFile both use it to go between big-endian and little-endian. An odd last byte stays where
// it is.
std::string Swap16(std::string_view octets) {
  std::string resultat(octets);
  for (std::size_t i = 0; i + 1 < resultat.size(); i += 2) std::swap(resultat[i], resultat[i + 1]);
  return resultat;
}

// A value as written: quoted when reading it back bare would change it.
std::string ValeurEcrite(std::string_view valeur) {
  const bool blancs = !valeur.empty() && (IsBlanc(valeur.front()) || IsBlanc(valeur.back()));
  // A value already enclosed in quotes gets a second pair, because ValeurLue removes one pair on
  // reading. A lone quote character needs none: ValeurLue strips only from two characters up.
  const bool guillemets = valeur.size() >= 2 && valeur.front() == '"' && valeur.back() == '"';
  if (blancs || guillemets) return "\"" + std::string(valeur) + "\"";
  return std::string(valeur);
}

// Inverse of ValeurEcrite: blanks outside the quotes are dropped, those inside are kept. One
// enclosing pair is removed and there are no escapes, so inner quotes stay as they are.
std::string ValeurLue(std::string_view brute) {
  brute = Rogner(brute);
  if (brute.size() >= 2 && brute.front() == '"' && brute.back() == '"') brute = brute.substr(1, brute.size() - 2);
  return std::string(brute);
}

// Accepts an optional sign, then decimal digits or hexadecimal after 0x or $: "0x1F" gives 31 and
// "-$1F" gives -31. Returns none for empty or non-numeric text.
std::optional<long long> LireEntier(std::string_view texte) {
  texte = Rogner(texte);
  bool negatif = false;
  if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
    negatif = texte.front() == '-';
    texte.remove_prefix(1);
  }
  int base = 10;
  // Needs at least one character after the prefix. A bare "0x" is parsed as decimal, stops at the
  // x and is refused below.
  if (texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X')) {
    base = 16;
    texte.remove_prefix(2);
  } else if (!texte.empty() && texte.front() == '$') {
    base = 16;
    texte.remove_prefix(1);
  }
  if (texte.empty()) return std::nullopt;
  long long valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, base);
  // The whole text must be consumed, so "12px" is not read as 12.
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return negatif ? -valeur : valeur;
}

}  // namespace

SettingsIni::SettingsIni(fs::path aFichier) : FFichier(std::move(aFichier)) {
  std::error_code ec;
  // A path that is not a regular file leaves the store empty without raising, and FExiste is not
  // set.
  if (!fs::is_regular_file(FFichier, ec)) return;
  std::ifstream flux(FFichier, std::ios::binary);
  if (!flux) throw ExceptionDetail("Impossible de lire le fichier " + FFichier.string(), std::strerror(errno));
  const std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  if (flux.bad()) throw ExceptionDetail("Impossible de lire le fichier " + FFichier.string(), std::strerror(errno));
  FExiste = true;
  std::string texte;
  // The byte order marks are tested before the UTF-8 check, because EF BB BF is itself valid UTF-8
  // and would otherwise stay in the text as part of the first line. Ansi comes last, as the
  // fallback for bytes that fit nothing else. A plain ASCII file counts as Utf8.
  if (octets.starts_with("\xEF\xBB\xBF")) {
    FEncodage = Encodage::Utf8Bom;
    texte = SanitizeUtf8(std::string_view(octets).substr(3));
  } else if (octets.starts_with("\xFF\xFE")) {
    FEncodage = Encodage::Utf16LE;
    texte = Utf16LeToUtf8(std::string_view(octets).substr(2));
  } else if (octets.starts_with("\xFE\xFF")) {
    FEncodage = Encodage::Utf16BE;
    texte = Utf16LeToUtf8(Swap16(std::string_view(octets).substr(2)));
  } else if (IsUtf8Valide(octets)) {
    FEncodage = Encodage::Utf8;
    texte = octets;
  } else {
    FEncodage = Encodage::Ansi;
    texte = AnsiToUtf8(octets);
  }
  Analyser(texte);
}

void SettingsIni::Analyser(const std::string& aTexte) {
  const auto premierLF = aTexte.find('\n');
  // The first line break decides for the whole file, and Texte applies it to every line, so a file
  // with mixed endings becomes uniform when saved. Text without a line feed gets "\n".
  FFinLigne = (premierLF != std::string::npos && premierLF > 0 && aTexte[premierLF - 1] == '\r') ? "\r\n" : "\n";
  std::size_t debut = 0;
  while (debut < aTexte.size()) {
    std::size_t fin = aTexte.find('\n', debut);
    if (fin == std::string::npos) fin = aTexte.size();
    std::string_view ligne(aTexte.data() + debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    Ligne l;
    l.brut = std::string(ligne);
    const std::string_view rognee = Rogner(ligne);
    // The name ends at the first closing bracket, and what follows stays only in the raw text: "[
    // Main ] ; x" is the section "Main". A line with no closing bracket can still be taken as a
    // value if it holds an equals sign.
    if (rognee.size() >= 2 && rognee.front() == '[' && rognee.find(']') != std::string_view::npos) {
      l.genre = Ligne::Section;
      l.nom = std::string(Rogner(rognee.substr(1, rognee.find(']') - 1)));
    } else if (!rognee.empty() && rognee.front() != ';' && rognee.front() != '#' &&
               rognee.find('=') != std::string_view::npos) {
      // Splits at the first equals sign, so "url=a=b" gives the name "url" and the value "a=b".
      const auto egal = rognee.find('=');
      l.genre = Ligne::Valeur;
      l.nom = std::string(Rogner(rognee.substr(0, egal)));
      l.valeur = ValeurLue(rognee.substr(egal + 1));
    }
    FLignes.push_back(std::move(l));
    debut = fin + 1;
  }
}

// Returns the half-open range of line indexes below the first matching header, header excluded;
// both ends are equal for a section with no lines. Any insertion or removal in FLignes makes the
// range stale. Lines above the first header belong to no section.
std::optional<std::pair<std::size_t, std::size_t>> SettingsIni::Bornes(std::string_view aSection) const {
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    if (FLignes[i].genre != Ligne::Section || !SameTextAscii(FLignes[i].nom, aSection)) continue;
    std::size_t fin = i + 1;
    while (fin < FLignes.size() && FLignes[fin].genre != Ligne::Section) ++fin;
    return std::make_pair(i + 1, fin);
  }
  return std::nullopt;
}

// The first matching line wins when a key is repeated in the section.
std::optional<std::size_t> SettingsIni::IndexCle(std::string_view aSection, std::string_view aCle) const {
  const auto bornes = Bornes(aSection);
  if (!bornes) return std::nullopt;
  for (std::size_t i = bornes->first; i < bornes->second; ++i)
    if (FLignes[i].genre == Ligne::Valeur && SameTextAscii(FLignes[i].nom, aCle)) return i;
  return std::nullopt;
}

bool SettingsIni::SectionExists(std::string_view aSection) const { return Bornes(aSection).has_value(); }

bool SettingsIni::ValueExists(std::string_view aSection, std::string_view aCle) const {
  return IndexCle(aSection, aCle).has_value();
}

std::vector<std::string> SettingsIni::ReadSections() const {
  std::vector<std::string> noms;
  for (const Ligne& l : FLignes)
    if (l.genre == Ligne::Section) noms.push_back(l.nom);
  return noms;
}

std::vector<std::string> SettingsIni::ReadSection(std::string_view aSection) const {
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : ReadSectionValues(aSection)) cles.push_back(cle);
  return cles;
}

std::vector<std::pair<std::string, std::string>> SettingsIni::ReadSectionValues(std::string_view aSection) const {
  std::vector<std::pair<std::string, std::string>> paires;
  const auto bornes = Bornes(aSection);
  if (!bornes) return paires;
  for (std::size_t i = bornes->first; i < bornes->second; ++i)
    if (FLignes[i].genre == Ligne::Valeur) paires.emplace_back(FLignes[i].nom, FLignes[i].valeur);
  return paires;
}

std::string SettingsIni::ReadString(std::string_view aSection, std::string_view aCle, std::string_view aDefaut) const {
  const auto index = IndexCle(aSection, aCle);
  return index ? FLignes[*index].valeur : std::string(aDefaut);
}

int SettingsIni::ReadInteger(std::string_view aSection, std::string_view aCle, int aDefaut) const {
  const auto index = IndexCle(aSection, aCle);
  if (!index) return aDefaut;
  const auto valeur = LireEntier(FLignes[*index].valeur);
  // The value is parsed as long long so that one too large for int, such as 3000000000, is seen
  // here and yields the default instead of being truncated.
  if (!valeur || *valeur < INT32_MIN || *valeur > INT32_MAX) return aDefaut;
  return static_cast<int>(*valeur);
}

bool SettingsIni::ReadBool(std::string_view aSection, std::string_view aCle, bool aDefaut) const {
  // Any non-zero integer is true. Text that is not a number, such as "yes", gives the default.
  return ReadInteger(aSection, aCle, aDefaut ? 1 : 0) != 0;
}

void SettingsIni::WriteString(std::string_view aSection, std::string_view aCle, std::string_view aValeur) {
  Ligne nouvelle;
  nouvelle.genre = Ligne::Valeur;
  nouvelle.valeur = std::string(aValeur);
  if (const auto index = IndexCle(aSection, aCle)) {
    Ligne& l = FLignes[*index];
    // Writing the same value changes nothing, so the line keeps its original spacing and quotes
    // and no save is triggered.
    if (l.valeur == aValeur) return;
    l.valeur = std::string(aValeur);
    // Rebuilds the raw text, since that is what gets saved. The name keeps the spelling it has in
    // the file, not the caller's.
    l.brut = l.nom + "=" + ValeurEcrite(aValeur);
    FModifie = true;
    return;
  }
  nouvelle.nom = std::string(aCle);
  nouvelle.brut = nouvelle.nom + "=" + ValeurEcrite(aValeur);
  if (const auto bornes = Bornes(aSection)) {
    // After the section's last value, before the blank lines that separate it from the next.
    std::size_t position = bornes->second;
    // With lines [A], x=1, blank, [B], the range of A is 1 to 3; position steps back to 2, and the
    // new line lands right under x=1. Comments stop the walk, so the line goes after them.
    while (position > bornes->first && FLignes[position - 1].genre == Ligne::Autre &&
           Rogner(FLignes[position - 1].brut).empty())
      --position;
    FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(position), std::move(nouvelle));
  } else {
    // A new section is set off by a blank line, unless the list is empty or already ends with one.
    if (!FLignes.empty() && !Rogner(FLignes.back().brut).empty()) FLignes.push_back(Ligne{});
    Ligne entete;
    entete.genre = Ligne::Section;
    entete.nom = std::string(aSection);
    entete.brut = "[" + entete.nom + "]";
    FLignes.push_back(std::move(entete));
    FLignes.push_back(std::move(nouvelle));
  }
  FModifie = true;
}

void SettingsIni::WriteInteger(std::string_view aSection, std::string_view aCle, int aValeur) {
  WriteString(aSection, aCle, std::to_string(aValeur));
}

void SettingsIni::WriteBool(std::string_view aSection, std::string_view aCle, bool aValeur) {
  WriteString(aSection, aCle, aValeur ? "1" : "0");
}

bool SettingsIni::EraseSection(std::string_view aSection) {
  bool trouve = false;
  // Repeated sections of the same name are all removed. The range is looked up again on each pass
  // because the erase shifts the indexes, and first - 1 takes the header along with its lines.
  while (const auto bornes = Bornes(aSection)) {
    FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(bornes->first - 1),
                  FLignes.begin() + static_cast<std::ptrdiff_t>(bornes->second));
    trouve = true;
  }
  if (trouve) FModifie = true;
  return trouve;
}

bool SettingsIni::DeleteKey(std::string_view aSection, std::string_view aCle) {
  const auto index = IndexCle(aSection, aCle);
  if (!index) return false;
  FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(*index));
  FModifie = true;
  return true;
}

// Ends every line with the line ending, including a last line that had none when loaded.
std::string SettingsIni::Texte() const {
  std::string texte;
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    texte += FLignes[i].brut;
    texte += FFinLigne;
  }
  return texte;
}

void SettingsIni::UpdateFile() {
  // Skips the write only when nothing changed and FExiste is set; while it is not, the file is
  // written even without an edit.
  if (!FModifie && FExiste) return;
  const std::string texte = Texte();
  std::string octets;
  switch (FEncodage) {
    case Encodage::Utf8: octets = texte; break;
    case Encodage::Utf8Bom: octets = "\xEF\xBB\xBF" + texte; break;
    case Encodage::Utf16LE: octets = "\xFF\xFE" + Utf8ToUtf16Le(texte); break;
    case Encodage::Utf16BE: octets = "\xFE\xFF" + Swap16(Utf8ToUtf16Le(texte)); break;
    case Encodage::Ansi: octets = Utf8ToAnsi(texte); break;
  }
  std::error_code ec;
  if (FFichier.has_parent_path()) fs::create_directories(FFichier.parent_path(), ec);
  RemplacerFichierAtomique(FFichier, octets);
  // The flags change only after the replacement returns. If it throws, FModifie stays set and a
  // later call writes again.
  FExiste = true;
  FModifie = false;
}

}  // namespace vantelo
