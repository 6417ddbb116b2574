#pragma once
// The stored settings of a report definition: one table of every key the definition reader and
// writer know (key, type, default, member), walked by the reader, the writer and the list of
// known keys. Internal to the report definition.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/Constants.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"

namespace vantelo {

class TzrReport;

// Reads values of a definition with the report's defaults.
class LecteurDefinition {
 public:
  explicit LecteurDefinition(const ListeDelimitee& aListe) : FListe(aListe) {}
  bool Has(std::string_view aCle) const { return FListe.Has(aCle); }
  std::string Texte(std::string_view aCle) const { return FListe.Valeur(aCle); }
  // The default when absent or unreadable.
  bool Booleen(std::string_view aCle, bool aDefaut) const { return ParseBoolean(Texte(aCle)).value_or(aDefaut); }
  int Entier(std::string_view aCle, int aDefaut) const { return TryStrToInt(Texte(aCle)).value_or(aDefaut); }
  // The default when absent; an error naming the key when present but not an integer.
  int EntierStrict(std::string_view aCle, int aDefaut) const {
    if (!Has(aCle)) return aDefaut;
    const std::string texte = Texte(aCle);
    if (const std::optional<int> valeur = TryStrToInt(texte)) return *valeur;
    throw ExceptionDetail(Msg(strrs_CleCommentaireIncorrecte, aCle, Msg(strrs_EntierIncorrect, texte)));
  }
  // Unknown identifiers take the default.
  template <StoredEnum T>
  T Enum(std::string_view aCle, T aDefaut) const {
    return TrouverEnumParIdentifiant<T>(Texte(aCle)).value_or(aDefaut);
  }
  // The items of a nested list value.
  std::vector<std::string> Lignes(std::string_view aCle) const {
    return SeparerDelimite(Texte(aCle), kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote);
  }

 private:
  const ListeDelimitee& FListe;
};

// A Boolean as definitions store it.
inline std::string_view BooleenDefinition(bool aValeur) { return aValeur ? "-1" : "0"; }

enum class TReglageType : std::uint8_t {
  Booleen,       // "-1" or "0"; anything else reads as the default
  Entier,        // decimal; anything else reads as the default
  EntierStrict,  // decimal; anything else is an error naming the key
  Enumere,       // the identifier of an enumeration value; unknown ones read as the default
  Texte,         // the text as it is (default: empty)
  Special,       // read and written by the reader's and the writer's own code
};

// Where the reader reads a setting with its default (several places possible); none: by its own code.
enum TLectureReglage : std::uint16_t {
  lrAucune = 0,
  lrOptions = 1 << 0,    // every report: the run options
  lrPage = 1 << 1,       // every report: chart and web-page options
  lrMulti = 1 << 2,      // multi-reports: the links
  lrTableau = 1 << 3,    // cross-tabs
  lrListing = 1 << 4,    // listings
  lrCellule = 1 << 5,    // single cells
  lrZoneChamp = 1 << 6,  // field zones
  lrGraphe = 1 << 7,     // pies, charts and gauges
};

// Where the writer writes it, in the table's order; none: the writer's own code.
enum class TEcritureReglage : std::uint8_t {
  Aucune,
  Web,         // web pages only
  Formatage,   // after the titles, outside sub-reports
  Options,     // every report with a model
  Multi,       // multi-reports
  Graphe,      // pies, charts and gauges
  Tableau,     // cross-tabs
  Listing,     // listings, before the "show all" option
  ListingFin,  // listings, after it
  Cellule,     // single cells
};

enum TDrapeauReglage : std::uint8_t {
  drAucun = 0,
  drSiDifferent = 1 << 0,     // written only when it differs from its default
  drHorsSousReport = 1 << 1,  // written only outside sub-reports
  drSiPresent = 1 << 2,       // read only when present (the value is kept otherwise)
};

struct TReglageReport {
  std::string_view Cle;
  TReglageType Type = TReglageType::Special;
  long long Defaut = 0;  // Boolean, integer or enumeration value; texts default to empty
  std::uint16_t Lecture = lrAucune;
  TEcritureReglage Ecriture = TEcritureReglage::Aucune;
  std::uint8_t Drapeaux = drAucun;
  void (*Lire)(TzrReport&, const LecteurDefinition&, const TReglageReport&) = nullptr;
  void (*Ecrire)(TzrReport&, ListeDelimitee&, const TReglageReport&) = nullptr;
};

// Reads and writes the report's stored settings through the table.
class TReglagesReport {
 public:
  // Every stored setting, in the writer's order.
  static std::span<const TReglageReport> Tous();
  // Reads the settings read in aLieu, in the table's order.
  static void Lire(TzrReport& aReport, const LecteurDefinition& aLecteur, TLectureReglage aLieu);
  // Writes the settings of aGroupe, in the table's order (sub-reports leave out those marked so).
  static void Ecrire(TzrReport& aReport, ListeDelimitee& aListe, TEcritureReglage aGroupe);
  // Reads or writes one setting, where the reader or the writer places it by its own code.
  static void LireUn(TzrReport& aReport, const LecteurDefinition& aLecteur, std::string_view aCle);
  static void EcrireUn(TzrReport& aReport, ListeDelimitee& aListe, std::string_view aCle);
  // Whether aCle (any case) is a key of the table, of a sub-report ("SousReport" and an index) or
  // of a cell format.
  static bool IsCleConnue(std::string_view aCle);
};

}  // namespace vantelo
