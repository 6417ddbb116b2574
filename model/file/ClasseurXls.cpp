// The .xls reader: the workbook stream of the compound file through libgsf, then the BIFF5 and
// BIFF8 records a file model needs (sheets, shared strings, cells with the cached results of
// formulas, cell formats and the date system). The stream is read once into memory (its size is
// the file's, nothing inflates); cells then come out row by row.

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>
#include <libxml/xmlversion.h>
#include <zip.h>

#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextEncoding.h"
#include "model/file/Classeur.h"
#include "model/file/ClasseurInterne.h"

namespace vantelo {

std::string VersionLecteurClasseur() {
  return std::string("xlsx 2.0 (libzip ") + zip_libzip_version() + ", libxml2 " + LIBXML_DOTTED_VERSION +
         "), xls 2.0 (libgsf " + std::to_string(libgsf_major_version) + "." + std::to_string(libgsf_minor_version) +
         "." + std::to_string(libgsf_micro_version) + ")";
}

namespace classeur {

namespace {

// Record types.
constexpr std::uint16_t kFormule = 0x0006;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kMotDePasse = 0x002F;  // FILEPASS
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kPageCode = 0x0042;  // CODEPAGE
constexpr std::uint16_t kFeuille = 0x0085;   // BOUNDSHEET
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kTexteRiche = 0x00D6;  // RSTRING
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kNombre = 0x0203;
constexpr std::uint16_t kLabel = 0x0204;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kChaine = 0x0207;   // STRING, the text result of the formula before it
constexpr std::uint16_t kTableau = 0x0221;  // ARRAY
constexpr std::uint16_t kTable = 0x0236;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kFormulePartagee = 0x04BC;  // SHRFMLA
constexpr std::uint16_t kBof = 0x0809;

std::uint16_t U16(std::string_view aOctets, std::size_t aPos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(aOctets[aPos]) |
                                    (static_cast<unsigned char>(aOctets[aPos + 1]) << 8));
}

std::uint32_t U32(std::string_view aOctets, std::size_t aPos) {
  return U16(aOctets, aPos) | (static_cast<std::uint32_t>(U16(aOctets, aPos + 2)) << 16);
}

double Double(std::string_view aOctets, std::size_t aPos) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | static_cast<unsigned char>(aOctets[aPos + static_cast<std::size_t>(i)]);
  double valeur;
  std::memcpy(&valeur, &bits, sizeof valeur);
  return valeur;
}

// An RK number: a 30-bit integer or the high bits of a double, possibly divided by 100.
double Rk(std::uint32_t aRk) {
  double valeur;
  if (aRk & 2) {
    valeur = static_cast<double>(static_cast<std::int32_t>(aRk) >> 2);
  } else {
    const std::uint64_t bits = static_cast<std::uint64_t>(aRk & 0xFFFFFFFCu) << 32;
    std::memcpy(&valeur, &bits, sizeof valeur);
  }
  return (aRk & 1) ? valeur / 100 : valeur;
}

std::string TexteErreur(unsigned aCode) {
  switch (aCode) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    case 0x2B: return "#GETTING_DATA";
    default: return "#N/A";
  }
}

struct TEnregistrement {
  std::uint16_t Type = 0;
  std::string_view Corps;
  std::size_t Position = 0;
};

// The bytes of one value that may run on into CONTINUE records. A text that runs on starts each
// following record with a byte saying how its characters are stored.
class TLecteurSegments {
 public:
  struct TFin {};
  void Ajouter(std::string_view aSegment) { FSegments.push_back(aSegment); }
  bool IsFin() {
    Avancer();
    return FSegment >= FSegments.size();
  }
  std::uint8_t Octet() {
    Avancer();
    if (FSegment >= FSegments.size()) throw TFin();
    return static_cast<std::uint8_t>(FSegments[FSegment][FPos++]);
  }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Octet() | (Octet() << 8)); }
  std::uint32_t U32() { return U16() | (static_cast<std::uint32_t>(U16()) << 16); }
  void Sauter(std::size_t aNombre) {
    while (aNombre > 0) {
      Avancer();
      if (FSegment >= FSegments.size()) throw TFin();
      const std::size_t pris = std::min(aNombre, FSegments[FSegment].size() - FPos);
      FPos += pris;
      aNombre -= pris;
    }
  }
  // aNombre characters, one byte each (the low half of UTF-16) or two (UTF-16LE).
  std::string Caracteres(std::size_t aNombre, bool aIsDeuxOctets) {
    std::string utf16;
    bool deuxOctets = aIsDeuxOctets;
    while (aNombre > 0) {
      if (FSegment < FSegments.size() && FPos >= FSegments[FSegment].size()) {
        ++FSegment;
        FPos = 0;
        if (FSegment < FSegments.size() && !FSegments[FSegment].empty()) deuxOctets = (Octet() & 1) != 0;
        continue;
      }
      if (FSegment >= FSegments.size()) throw TFin();
      const std::string_view segment = FSegments[FSegment];
      const std::size_t taille = deuxOctets ? 2 : 1;
      const std::size_t pris = std::min(aNombre, (segment.size() - FPos) / taille);
      if (pris == 0) throw TFin();  // half a character
      for (std::size_t i = 0; i < pris; ++i) {
        utf16 += segment[FPos + i * taille];
        utf16 += deuxOctets ? segment[FPos + i * taille + 1] : '\0';
      }
      FPos += pris * taille;
      aNombre -= pris;
    }
    return Utf16LeToUtf8(utf16);
  }

 private:
  void Avancer() {
    while (FSegment < FSegments.size() && FPos >= FSegments[FSegment].size()) {
      ++FSegment;
      FPos = 0;
    }
  }
  std::vector<std::string_view> FSegments;
  std::size_t FSegment = 0;
  std::size_t FPos = 0;
};

class TClasseurXls : public TClasseur {
 public:
  // Reads a workbook stream (the compound file already opened).
  TClasseurXls(std::string aNom, std::string aFlux) : FNom(std::move(aNom)), FFlux(std::move(aFlux)) { LireGlobaux(); }

  std::size_t NombreFeuilles() const override { return FFeuilles.size(); }
  std::string NomFeuille(std::size_t aIndex) const override { return FFeuilles.at(aIndex).Nom; }

  void LireLignes(std::size_t aIndex, const TRappelLigne& aRappel) override {
    const TInfoFeuille& feuille = FFeuilles.at(aIndex);
    std::size_t pos = feuille.Position;
    TEnregistrement e;
    if (!Suivant(pos, e) || e.Type != kBof || e.Corps.size() < 4)
      Erreur(FNom, Msg(strrs_ClasseurXlsFeuilleIllisible, feuille.Nom));
    const std::uint16_t sorte = U16(e.Corps, 2);
    if (sorte == 0x0020 || sorte == 0x0006) return;  // a chart or a module: no cells

    // The cell records of the sheet, by row. Writers give them row by row, but some write
    // column by column: the row order comes from this list, which costs a few bytes per cell.
    std::vector<std::uint64_t> cellules;
    for (int profondeur = 1; profondeur > 0 && Suivant(pos, e);) {
      if (e.Type == kBof) ++profondeur;
      else if (e.Type == kEof) --profondeur;
      else if (profondeur == 1 && IsCellule(e.Type)) {
        // A cell record shorter than its kind's fixed part says its length wrong: what follows
        // it would be read as records.
        if (e.Corps.size() < TailleFixe(e.Type)) Erreur(FNom, Msg(strrs_ClasseurXlsTronque, e.Position));
        cellules.push_back((static_cast<std::uint64_t>(U16(e.Corps, 0)) << 32) | e.Position);
      }
    }
    if (!std::is_sorted(cellules.begin(), cellules.end(),
                        [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); }))
      std::sort(cellules.begin(), cellules.end());

    TAssembleurLignes assembleur(FNom);
    for (const std::uint64_t cle : cellules) {
      const int ligne = static_cast<int>(cle >> 32);
      assembleur.Livrer(ligne, aRappel);
      std::size_t position = static_cast<std::size_t>(cle & 0xFFFFFFFFu);
      Suivant(position, e);
      LireCellules(e, position, ligne, assembleur);
    }
    assembleur.LivrerTout(aRappel);
  }

  // The sheet's DIMENSIONS record, which comes before its cells.
  std::optional<TPlageFeuille> PlageDeclaree(std::size_t aIndex) override {
    std::size_t pos = FFeuilles.at(aIndex).Position;
    TEnregistrement e;
    if (!Suivant(pos, e) || e.Type != kBof) return std::nullopt;
    while (Suivant(pos, e) && e.Type != kEof && e.Type != kBof && !IsCellule(e.Type)) {
      if (e.Type != kDimensions) continue;
      // BIFF8 counts rows on 32 bits, BIFF5 on 16; the last row and column are one past.
      std::uint32_t premiereLigne = 0, finLigne = 0;
      std::size_t colonnes = 0;
      if (e.Corps.size() >= 14) {
        premiereLigne = U32(e.Corps, 0);
        finLigne = U32(e.Corps, 4);
        colonnes = 8;
      } else if (e.Corps.size() >= 8) {
        premiereLigne = U16(e.Corps, 0);
        finLigne = U16(e.Corps, 2);
        colonnes = 4;
      } else {
        return std::nullopt;
      }
      const int premiereColonne = U16(e.Corps, colonnes), finColonne = U16(e.Corps, colonnes + 2);
      TPlageFeuille plage;
      if (finLigne <= premiereLigne || finColonne <= premiereColonne) return plage;
      plage.PremiereColonne = premiereColonne;
      plage.DerniereColonne = finColonne - 1;
      plage.DerniereLigne = static_cast<int>(std::min<std::uint32_t>(finLigne - 1, INT_MAX));
      return plage;
    }
    return std::nullopt;
  }

 private:
  struct TInfoFeuille {
    std::string Nom;
    std::size_t Position = 0;
  };

  static bool IsCellule(std::uint16_t aType) {
    switch (aType) {
      case kNombre:
      case kRk:
      case kMulRk:
      case kLabelSst:
      case kLabel:
      case kTexteRiche:
      case kBoolErr:
      case kFormule: return true;
      default: return false;
    }
  }

  // The bytes a cell record of that kind holds at least: row, column and format, then its value
  // (a number, an RK number, a shared-string index, a text's length, a boolean or error code and
  // its flag, a formula's cached result); MULRK needs its row, first column and last column.
  static std::size_t TailleFixe(std::uint16_t aType) {
    switch (aType) {
      case kNombre: return 14;
      case kRk: return 10;
      case kMulRk: return 6;
      case kLabelSst: return 10;
      case kLabel:
      case kTexteRiche: return 8;
      case kBoolErr: return 8;
      case kFormule: return 14;
      default: return 6;
    }
  }

  // The record at aPos, which moves past it; false at the end of the stream.
  bool Suivant(std::size_t& aPos, TEnregistrement& aEnregistrement) const {
    if (aPos + 4 > FFlux.size()) return false;
    const std::uint16_t type = U16(FFlux, aPos);
    const std::uint16_t taille = U16(FFlux, aPos + 2);
    if (aPos + 4 + taille > FFlux.size()) Erreur(FNom, Msg(strrs_ClasseurXlsTronque, aPos));
    aEnregistrement.Type = type;
    aEnregistrement.Corps = std::string_view(FFlux).substr(aPos + 4, taille);
    aEnregistrement.Position = aPos;
    aPos += 4 + static_cast<std::size_t>(taille);
    return true;
  }

  // BIFF5 texts: one byte per character in the workbook's code page.
  std::string Texte8(std::string_view aOctets) const {
    if (!FConversion.IsOuverte()) return AnsiToUtf8(aOctets);
    gsize lus = 0, ecrits = 0;
    gchar* utf8 = g_convert_with_iconv(aOctets.data(), static_cast<gssize>(aOctets.size()), FConversion.Poignee, &lus,
                                       &ecrits, nullptr);
    if (!utf8) return AnsiToUtf8(aOctets);
    std::string texte(utf8, ecrits);
    g_free(utf8);
    return texte;
  }

  // The converter of the code page the CODEPAGE record names; Windows-1252 (the default) and
  // unknown code pages go through our own table.
  void SetPageCode(int aPageCode) {
    FConversion.Fermer();
    if (aPageCode == 1252 || aPageCode == 32769 || aPageCode == 1200 || aPageCode <= 0) return;
    const std::string nom = aPageCode == 10000 || aPageCode == 32768 ? "MACINTOSH" : "CP" + std::to_string(aPageCode);
    FConversion.Poignee = g_iconv_open("UTF-8", nom.c_str());
  }

  struct TConversion {
    GIConv Poignee = reinterpret_cast<GIConv>(static_cast<std::intptr_t>(-1));
    TConversion() = default;
    TConversion(const TConversion&) = delete;
    TConversion& operator=(const TConversion&) = delete;
    ~TConversion() { Fermer(); }
    bool IsOuverte() const { return Poignee != reinterpret_cast<GIConv>(static_cast<std::intptr_t>(-1)); }
    void Fermer() {
      if (IsOuverte()) g_iconv_close(Poignee);
      Poignee = reinterpret_cast<GIConv>(static_cast<std::intptr_t>(-1));
    }
  };

  // A text of a record: a one- or two-byte length (aOctetsLongueur), then in BIFF8 a flags byte
  // and the characters, in BIFF5 the bytes in the code page.
  std::string LireTexte(TLecteurSegments& aLecteur, int aOctetsLongueur) const {
    const std::size_t nombre = aOctetsLongueur == 1 ? aLecteur.Octet() : aLecteur.U16();
    if (!FIsBiff8) {
      std::string octets;
      for (std::size_t i = 0; i < nombre; ++i) octets += static_cast<char>(aLecteur.Octet());
      return Texte8(octets);
    }
    const std::uint8_t drapeaux = aLecteur.Octet();
    const std::size_t runs = (drapeaux & 0x08) ? aLecteur.U16() : 0;
    const std::size_t etendu = (drapeaux & 0x04) ? aLecteur.U32() : 0;
    std::string texte = aLecteur.Caracteres(nombre, (drapeaux & 0x01) != 0);
    aLecteur.Sauter(4 * runs);
    aLecteur.Sauter(etendu);
    return texte;
  }

  std::string TexteEnregistrement(std::string_view aCorps, std::size_t aDebut, int aOctetsLongueur) const {
    TLecteurSegments lecteur;
    lecteur.Ajouter(aCorps.substr(std::min(aDebut, aCorps.size())));
    try {
      return LireTexte(lecteur, aOctetsLongueur);
    } catch (const TLecteurSegments::TFin&) {
      return {};
    }
  }

  void LireGlobaux() {
    std::size_t pos = 0;
    TEnregistrement e;
    if (!Suivant(pos, e) || e.Type != kBof || e.Corps.size() < 4) Erreur(FNom, Msg(strrs_ClasseurXlsVersion));
    const std::uint16_t version = U16(e.Corps, 0);
    if (version != 0x0500 && version != 0x0600) Erreur(FNom, Msg(strrs_ClasseurXlsVersion));
    FIsBiff8 = version == 0x0600;
    bool date1904 = false;
    std::map<int, std::string> formats;
    std::vector<int> xfs;
    while (Suivant(pos, e) && e.Type != kEof) {
      const std::string_view c = e.Corps;
      switch (e.Type) {
        case kMotDePasse: Erreur(FNom, Msg(strrs_ClasseurXlsProtege));
        case kPageCode:
          if (c.size() >= 2 && !FIsBiff8) SetPageCode(U16(c, 0));
          break;
        case kDateMode:
          if (c.size() >= 2) date1904 = U16(c, 0) == 1;
          break;
        case kFormat:
          if (c.size() >= 3) formats[U16(c, 0)] = TexteEnregistrement(c, 2, FIsBiff8 ? 2 : 1);
          break;
        case kXf:
          if (c.size() >= 4) xfs.push_back(U16(c, 2));
          break;
        case kFeuille:
          if (c.size() >= 7 && static_cast<std::uint8_t>(c[5]) != 6) {
            const std::size_t position = U32(c, 0);
            if (position >= FFlux.size()) Erreur(FNom, Msg(strrs_ClasseurXlsTronque, position));
            FFeuilles.push_back({TexteEnregistrement(c, 6, 1), position});
          }
          break;
        case kSst: LireChaines(pos, c); break;
        default: break;
      }
    }
    std::vector<std::string> codes;
    codes.reserve(xfs.size());
    for (const int ifmt : xfs) {
      const auto it = formats.find(ifmt);
      codes.push_back(it != formats.end() ? it->second : CodeIntegre(ifmt));
    }
    SetFormats(std::move(codes), date1904);
  }

  // The shared strings, from the SST record and the CONTINUE records after it.
  void LireChaines(std::size_t& aPos, std::string_view aCorps) {
    TLecteurSegments lecteur;
    lecteur.Ajouter(aCorps);
    TEnregistrement e;
    for (std::size_t suite = aPos; Suivant(suite, e) && e.Type == kContinue; aPos = suite) lecteur.Ajouter(e.Corps);
    try {
      lecteur.Sauter(4);
      const std::uint32_t nombre = lecteur.U32();
      FChaines.reserve(std::min<std::size_t>(nombre, aCorps.size()));
      for (std::uint32_t i = 0; i < nombre && !lecteur.IsFin(); ++i) FChaines.push_back(LireTexte(lecteur, 2));
    } catch (const TLecteurSegments::TFin&) {
      // A table cut short keeps the strings read; a cell naming a later one is an error.
    }
  }

  // The cells of one cell record.
  void LireCellules(const TEnregistrement& aEnregistrement, std::size_t aSuite, int aLigne,
                    TAssembleurLignes& aAssembleur) const {
    const std::string_view c = aEnregistrement.Corps;
    TCelluleLue cellule;
    cellule.Colonne = U16(c, 2);
    cellule.Style = U16(c, 4);
    switch (aEnregistrement.Type) {
      case kNombre:
        if (c.size() < 14) return;
        cellule.Sorte = TCelluleLue::csNombre;
        cellule.Nombre = Double(c, 6);
        break;
      case kRk:
        if (c.size() < 10) return;
        cellule.Sorte = TCelluleLue::csNombre;
        cellule.Nombre = Rk(U32(c, 6));
        break;
      case kMulRk: {
        if (c.size() < 6) return;
        const std::size_t nombre = (c.size() - 6) / 6;
        for (std::size_t i = 0; i < nombre; ++i) {
          TCelluleLue suivante;
          suivante.Colonne = cellule.Colonne + static_cast<int>(i);
          suivante.Style = U16(c, 4 + 6 * i);
          suivante.Sorte = TCelluleLue::csNombre;
          suivante.Nombre = Rk(U32(c, 6 + 6 * i));
          aAssembleur.Ajouter(aLigne, std::move(suivante));
        }
        return;
      }
      case kLabelSst: {
        if (c.size() < 10) return;
        const std::uint32_t index = U32(c, 6);
        if (index >= FChaines.size())
          Erreur(FNom, Msg(strrs_ClasseurChainePartagee, ReferenceCellule(cellule.Colonne, aLigne), index));
        cellule.Sorte = TCelluleLue::csTexte;
        cellule.Texte = FChaines[index];
        break;
      }
      case kLabel:
      case kTexteRiche:
        cellule.Sorte = TCelluleLue::csTexte;
        cellule.Texte = TexteEnregistrement(c, 6, 2);
        break;
      case kBoolErr:
        if (c.size() < 8) return;
        if (c[7] != 0) {
          cellule.Sorte = TCelluleLue::csErreur;
          cellule.Texte = TexteErreur(static_cast<std::uint8_t>(c[6]));
        } else {
          cellule.Sorte = TCelluleLue::csBooleen;
          cellule.Nombre = c[6] != 0 ? 1 : 0;
        }
        break;
      case kFormule:
        if (c.size() < 14) return;
        LireResultat(c, aSuite, cellule);
        break;
      default: return;
    }
    aAssembleur.Ajouter(aLigne, std::move(cellule));
  }

  // The result the file keeps for a formula: a number, or a marked boolean, error, empty text or
  // text, the text in the STRING record that follows.
  void LireResultat(std::string_view aCorps, std::size_t aSuite, TCelluleLue& aCellule) const {
    if (static_cast<std::uint8_t>(aCorps[12]) != 0xFF || static_cast<std::uint8_t>(aCorps[13]) != 0xFF) {
      aCellule.Sorte = TCelluleLue::csNombre;
      aCellule.Nombre = Double(aCorps, 6);
      return;
    }
    switch (static_cast<std::uint8_t>(aCorps[6])) {
      case 0: {
        aCellule.Sorte = TCelluleLue::csTexte;
        TEnregistrement e;
        while (Suivant(aSuite, e)) {
          if (e.Type == kFormulePartagee || e.Type == kTableau || e.Type == kTable || e.Type == kContinue) continue;
          if (e.Type == kChaine) {
            TLecteurSegments lecteur;
            lecteur.Ajouter(e.Corps);
            TEnregistrement suite;
            for (std::size_t p = aSuite; Suivant(p, suite) && suite.Type == kContinue;) lecteur.Ajouter(suite.Corps);
            try {
              aCellule.Texte = LireTexte(lecteur, 2);
            } catch (const TLecteurSegments::TFin&) {}
          }
          break;
        }
        break;
      }
      case 1:
        aCellule.Sorte = TCelluleLue::csBooleen;
        aCellule.Nombre = aCorps[8] != 0 ? 1 : 0;
        break;
      case 2:
        aCellule.Sorte = TCelluleLue::csErreur;
        aCellule.Texte = TexteErreur(static_cast<std::uint8_t>(aCorps[8]));
        break;
      case 3: aCellule.Sorte = TCelluleLue::csTexte; break;
      default: aCellule.Sorte = TCelluleLue::csSansValeur; break;
    }
  }

  std::string FNom;
  std::string FFlux;
  bool FIsBiff8 = true;
  TConversion FConversion;
  std::vector<TInfoFeuille> FFeuilles;
  std::vector<std::string> FChaines;
};

struct TLibererObjet {
  void operator()(void* aObjet) const {
    if (aObjet) g_object_unref(aObjet);
  }
};
template <typename T>
using TObjet = std::unique_ptr<T, TLibererObjet>;

// The workbook stream of a compound file: "Workbook" (BIFF8) or "Book" (BIFF5).
std::string LireFluxClasseur(const std::string& aNom, std::string_view aOctets) {
  // libgsf warns on standard error about each damaged structure it meets; a damaged file is
  // reported to the user as an error instead.
  static const bool muet = [] {
    g_log_set_handler(
        "libgsf:msole", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return true;
  }();
  (void)muet;
  TObjet<GsfInput> memoire(gsf_input_memory_new(reinterpret_cast<const guint8*>(aOctets.data()),
                                                static_cast<gsf_off_t>(aOctets.size()), FALSE));
  if (!memoire) throw std::bad_alloc();
  GError* erreur = nullptr;
  TObjet<GsfInfile> ole(gsf_infile_msole_new(memoire.get(), &erreur));
  if (!ole) {
    const std::string raison = erreur && erreur->message ? erreur->message : "";
    if (erreur) g_error_free(erreur);
    Erreur(aNom, Msg(strrs_ClasseurXlsIllisible, raison));
  }
  int choisi = -1;
  for (const char* nom : {"Workbook", "Book"}) {
    for (int i = 0; choisi < 0 && i < gsf_infile_num_children(ole.get()); ++i) {
      const char* enfant = gsf_infile_name_by_index(ole.get(), i);
      if (enfant && SameTextAscii(enfant, nom)) choisi = i;
    }
  }
  if (choisi < 0) Erreur(aNom, Msg(strrs_ClasseurXlsSansClasseur));
  TObjet<GsfInput> flux(gsf_infile_child_by_index(ole.get(), choisi));
  if (!flux) Erreur(aNom, Msg(strrs_ClasseurXlsSansClasseur));
  const gsf_off_t taille = gsf_input_size(flux.get());
  // A stream holds no more than the file it lies in.
  if (taille < 0 || static_cast<std::uint64_t>(taille) > aOctets.size())
    Erreur(aNom, Msg(strrs_ClasseurXlsIllisible, "Workbook"));
  std::string contenu(static_cast<std::size_t>(taille), '\0');
  std::size_t lu = 0;
  while (lu < contenu.size()) {
    const std::size_t morceau = std::min<std::size_t>(contenu.size() - lu, 1 << 16);
    if (!gsf_input_read(flux.get(), morceau, reinterpret_cast<guint8*>(contenu.data() + lu)))
      Erreur(aNom, Msg(strrs_ClasseurXlsIllisible, "Workbook"));
    lu += morceau;
  }
  return contenu;
}

}  // namespace

std::unique_ptr<TClasseur> CreerClasseurXls(std::string aNom, std::string_view aOctets) {
  std::string flux = LireFluxClasseur(aNom, aOctets);
  return std::make_unique<TClasseurXls>(std::move(aNom), std::move(flux));
}

std::unique_ptr<TClasseur> OuvrirFluxBiff(const std::string& aNom, std::string aFlux) {
  return std::make_unique<TClasseurXls>(aNom, std::move(aFlux));
}

}  // namespace classeur
}  // namespace vantelo
