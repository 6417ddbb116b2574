#pragma once
// The result grid of a cross-tab (and of the other report types laid out as a grid): a rectangle
// of cells filled by the dimension engines and the report, the header sizes, the break values it
// belongs to, the rows and columns to hide, and the value buffer the spreadsheet writer sends in
// one call, indexed the way each spreadsheet type expects.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Constants.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"

namespace vantelo {

class TzrChampReport;
class TzrEnregistrement;
struct FormatSettings;

// An entry naming a line or column (of the grid or of an engine's places) and, optionally, the
// indicator it belongs to (not owned).
struct TzrIndex {
  explicit TzrIndex(int aIndex, TzrChampReport* aIndicateur = nullptr) : Index(aIndex), zrIndicateur(aIndicateur) {}
  int Index = 0;
  TzrChampReport* zrIndicateur = nullptr;
};

class TzrIndexList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws ExceptionDetail outside 0..Count-1.
  const TzrIndex& GetItem(int aIndex) const;
  void Add(int aIndex, TzrChampReport* aIndicateur = nullptr) { FItems.emplace_back(aIndex, aIndicateur); }
  bool Has(int aIndex) const;
  // How many indexes of the closed range between the two (either order) have an entry.
  int CompterCachedEntre(int aIndex1, int aIndex2) const;
  // Sorts by index (an entry without indicator after one with an indicator; two indicators by
  // their place in the query) and drops repeated entries.
  void SupprimerDoublon();
  void Vider() { FItems.clear(); }
  // Every index followed by " - ".
  std::string Debug() const;
  const std::vector<TzrIndex>& Items() const { return FItems; }
  std::vector<TzrIndex>& Items() { return FItems; }

 private:
  std::vector<TzrIndex> FItems;
};

// One placed cell.
class TzrCellule {
 public:
  TzrCellule(std::string_view aValeur, TDispositionCelluleType aEmplacement, TzrEnregistrement* aEnregistrement,
             TChampType aChampType, TzrChampReport* aChamp)
      : Valeur(aValeur),
        zrEnregistrement(aEnregistrement),
        zrChamp(aChamp),
        Emplacement(aEmplacement),
        ChampType(aChampType) {}

  // A grid holds a cell or two per record of the report: its text is held compactly and the kinds
  // are packed after the pointers so that a cell takes the smallest heap block that holds it.
  TTexteCompact Valeur;
  TzrEnregistrement* zrEnregistrement;
  TzrChampReport* zrChamp;
  TDispositionCelluleType Emplacement : 8;
  TChampType ChampType : 8;
  bool IsAlerte1Enabled = false;
  bool IsAlerte2Enabled = false;
  bool IsAlerte3Enabled = false;

  // Sets the flag of the first of the field's active alerts that holds for the cell's value. Throws
  // ExceptionDetail naming the field when a number, date or time does not parse.
  void CalculerAlerteEnabled();

 private:
  friend class TzrTableauSimple;
  friend struct TLibererCellule;
  // Made in its grid's cell blocks (then freed with them) rather than in a heap block of its own.
  bool FIsDansBloc = false;
};
static_assert(sizeof(TzrCellule) <= 40, "a cell takes 40 bytes");

// Frees a cell of a grid: one made in the grid's blocks ends there, any other is deleted.
struct TLibererCellule {
  TLibererCellule() = default;
  // Not explicit: a cell the caller made with make_unique is handed to SetCellule as it is.
  TLibererCellule(std::default_delete<TzrCellule>) noexcept {}
  void operator()(TzrCellule* aCellule) const noexcept;
};

// A date value of the buffer (days since 30 December 1899), told apart from a number.
struct TDateTableau {
  double Valeur = 0;
  bool operator==(const TDateTableau&) const = default;
};
// One element of the value buffer: a text, a number or a date.
using TValeurTableau = std::variant<std::string, double, TDateTableau>;

// How the grid keeps one element of its value buffer: a buffer has an element per place of the
// grid, millions of them for a large cross-tab, so each takes 16 bytes (a number or a date, or a
// text of up to 14 bytes in place; a longer text in a block of its own) rather than the 40 of a
// TValeurTableau, which it becomes again when read.
class TElementTableau {
 public:
  // An empty text: its length is set too, as an element never written is read like any other.
  TElementTableau() noexcept {
    FOctets[kLongueur] = 0;
    FOctets[kGenre] = kTexteCourt;
  }
  explicit TElementTableau(const TValeurTableau& aValeur) : TElementTableau() { Affecter(aValeur); }
  TElementTableau(const TElementTableau& aAutre) : TElementTableau() { *this = aAutre; }
  TElementTableau(TElementTableau&& aAutre) noexcept : TElementTableau() { *this = std::move(aAutre); }
  TElementTableau& operator=(const TElementTableau& aAutre);
  TElementTableau& operator=(TElementTableau&& aAutre) noexcept;
  ~TElementTableau() { Liberer(); }

  void AffecterTexte(std::string_view aTexte);
  void AffecterNombre(double aNombre) noexcept { AffecterDouble(aNombre, kNombre); }
  void AffecterDate(double aDate) noexcept { AffecterDouble(aDate, kDate); }
  void Affecter(const TValeurTableau& aValeur);
  TValeurTableau Valeur() const;

 private:
  static constexpr std::size_t kGenre = 15;
  static constexpr std::size_t kLongueur = 14;
  static constexpr unsigned char kTexteCourt = 0;
  static constexpr unsigned char kTexteLong = 1;
  static constexpr unsigned char kNombre = 2;
  static constexpr unsigned char kDate = 3;
  void AffecterDouble(double aValeur, unsigned char aGenre) noexcept;
  void Liberer() noexcept;
  std::string* TexteLong() const noexcept;
  double Double() const noexcept;
  // Bytes 0 to 7: the number, the date or the long text's block; bytes 0 to 13: a short text's
  // characters, byte 14 its length; byte 15 the kind.
  alignas(8) unsigned char FOctets[16];
};
static_assert(sizeof(TElementTableau) == 16, "an element of the value buffer takes 16 bytes");

class TzrTableauSimple {
 public:
  TzrTableauSimple(TzrReport* aReport, int aNbreLigne, int aNbreColonne, int aNbreRupture,
                   TPositionTotalType aPositionSparklineLigne, TPositionTotalType aPositionSparklineColonne,
                   int aLargeurLigne, int aHauteurColonne, bool aIsTableauParColonne);

  TzrReport* zrReport() const { return FzrReport; }
  // The cell at a place, nullptr where none was placed. Throws ExceptionDetail outside the grid.
  TzrCellule* GetCellule(int aLigne, int aColonne) const;
  // Installs a cell (the grid owns it), releasing the one it replaces.
  void SetCellule(int aLigne, int aColonne, std::unique_ptr<TzrCellule> aCellule);

  const std::string& GetValeurRupture(int aIndex) const;
  void SetValeurRupture(int aIndex, const std::string& aValeur);
  int GetCountRupture() const { return static_cast<int>(FValeurRuptureArray.size()); }

  // Inline: the placing of millions of values asks for them at each value.
  int GetHauteur(bool aIsAvecSparkline) const {
    return !aIsAvecSparkline && FPositionSparklineColonne == ptPied ? FNbreLigne - 1 : FNbreLigne;
  }
  int GetLargeur(bool aIsAvecSparkline) const {
    // A grid without rows has no width either.
    const int largeur = FNbreLigne == 0 ? 0 : FNbreColonne;
    return !aIsAvecSparkline && FPositionSparklineLigne == ptPied ? largeur - 1 : largeur;
  }
  int GetHauteurColonne(bool aIsAvecSparkline) const;
  int GetLargeurLigne(bool aIsAvecSparkline) const;
  void DecrementerHauteurColonne() { --FHauteurColonne; }
  void DecrementerLargeurLigne() { --FLargeurLigne; }
  TPositionTotalType PositionSparklineLigne() const { return FPositionSparklineLigne; }
  TPositionTotalType PositionSparklineColonne() const { return FPositionSparklineColonne; }
  bool IsTableauParColonne() const { return FIsTableauParColonne; }

  int CountIndicateurEnLigneVisible = 1;
  int CountIndicateurEnLigneTotal = 1;
  int CountIndicateurEnColonneVisible = 1;
  int CountIndicateurEnColonneTotal = 1;

  // Places one value (see the cell rules in the .cpp). Throws ExceptionDetail outside the grid.
  void Alimenter(int aLigne, int aColonne, std::string_view aValeur, TDispositionCelluleType aNature,
                 TzrEnregistrement* aEnregistrement, TzrChampReport* aChamp,
                 TAlignementIndicateurType aAlignementIndicateur, bool aIsCalculerAlerte);
  // The same, a few calls later: a walk that places values far apart in the grid (the subtotals
  // of a column, one row after the other) would otherwise wait on memory at every place, so the
  // places are asked for ahead and the values placed in the order given. The text must stay as it
  // is until PlacerDifferes, which every other Alimenter and CacherElement call first; the walk
  // calls it when it ends.
  void AlimenterDiffere(int aLigne, int aColonne, std::string_view aValeur, TDispositionCelluleType aNature,
                        TzrEnregistrement* aEnregistrement, TzrChampReport* aChamp,
                        TAlignementIndicateurType aAlignementIndicateur, bool aIsCalculerAlerte);
  void PlacerDifferes();
  // Removes the listed rows and columns (indexes of the grid as built) from the grid and buffers.
  void CacherElement(TzrIndexList& aIndexCacherLigneList, TzrIndexList& aIndexCacherColonneList);

  TzrIndexList& IndexCacherLigneList() { return FIndexCacherLigneList; }
  TzrIndexList& IndexCacherColonneList() { return FIndexCacherColonneList; }
  const TzrIndexList& IndexCacherLigneList() const { return FIndexCacherLigneList; }
  const TzrIndexList& IndexCacherColonneList() const { return FIndexCacherColonneList; }

  // The bulk buffer: [line, column] for Excel, [column, line] for OpenOffice; none for the web
  // page, in column-wise mode or once released.
  bool HasTableauVariant() const { return FIsTableauVariant; }
  int TableauDimension1() const { return FDim1; }
  int TableauDimension2() const { return FDim2; }
  // Throws ExceptionDetail outside the buffer or without one.
  TValeurTableau TableauVariant(int aIndex1, int aIndex2) const;
  // A copy of one column's buffer (column-wise mode), one element per line.
  std::vector<TValeurTableau> GetColonneVariant(int aNumeroColonne) const;
  void LibererColonne(int aIndexColonne);
  void LibererTableauVariant();

  // Records the table itself made (a listing's total records): they live as long as the table.
  std::unique_ptr<TzrEnregistrementList> zrEnregistrementPropreList;

  // Merged ranges of the web page output: a list owned by the table when the spreadsheet type is
  // web, nullptr for the other spreadsheets (they merge cells in the sheet itself).
  TzrFusionList* zrFusionList() const { return FzrFusionList.get(); }

  // A memory hint ahead of Alimenter at this place (the cell's slot and the value buffer's
  // element): placing millions of values otherwise waits on memory for each. Changes nothing;
  // places outside the grid are ignored.
  void PrechargerPlace(int aLigne, int aColonne) const noexcept;

 private:
  // Here, so that placing millions of values pays only the comparisons.
  void VerifierPlace(int aLigne, int aColonne) const {
    if (aLigne < 0 || aLigne >= FNbreLigne || aColonne < 0 || aColonne >= FNbreColonne) ErreurPlace(aLigne, aColonne);
  }
  [[noreturn]] void ErreurPlace(int aLigne, int aColonne) const;
  void AlimenterMaintenant(int aLigne, int aColonne, std::string_view aValeur, TDispositionCelluleType aNature,
                           TzrEnregistrement* aEnregistrement, TzrChampReport* aChamp,
                           TAlignementIndicateurType aAlignementIndicateur, bool aIsCalculerAlerte);
  // The values AlimenterDiffere holds back, oldest first from FPremierDiffere, in a ring.
  struct TDiffere {
    int Ligne;
    int Colonne;
    std::string_view Valeur;
    TDispositionCelluleType Nature;
    TAlignementIndicateurType Alignement;
    bool IsCalculerAlerte;
    TzrEnregistrement* Enregistrement;
    TzrChampReport* Champ;
  };
  static constexpr std::size_t kDifferes = 16;
  std::array<TDiffere, kDifferes> FDifferes{};
  std::size_t FPremierDiffere = 0;
  std::size_t FNombreDifferes = 0;
  // The buffer element of a place (nullptr where the buffer has none): the one buffer of the usual
  // case found inline, the others in ElementTableauColonne.
  TElementTableau* ElementTableau(int aLigne, int aColonne) {
    if (!FIsTableauVariant) return ElementTableauColonne(aLigne, aColonne);
    const bool parColonne = FTypeTableur == tOpenOffice;
    const auto i = static_cast<std::size_t>(parColonne ? aColonne : aLigne);
    const auto j = static_cast<std::size_t>(parColonne ? aLigne : aColonne);
    return &FTableauVariant[i * static_cast<std::size_t>(FDim2) + j];
  }
  TElementTableau* ElementTableauColonne(int aLigne, int aColonne);
  void PreparerTableau(int aNbreLigne, int aNbreColonne);

  TzrReport* FzrReport;
  // A grid holds a cell or two per record of a report: the cells it makes lie side by side in
  // blocks, freed with the grid (declared before the cells, so freed after them). A cell replaced
  // keeps its room until then. Blocks double from kCellulesPremierBloc up to kCellulesParBloc,
  // and a large block has its new pages made ready at once (the system then fills them in one
  // call instead of stopping the placing of values at each new page).
  static constexpr std::size_t kCellulesPremierBloc = 256;
  static constexpr std::size_t kCellulesParBloc = 65536;
  std::vector<std::unique_ptr<unsigned char[]>> FBlocsCellules;
  std::size_t FCellulesBloc = 0;
  std::size_t FCellulesLibres = 0;
  std::unique_ptr<TzrCellule, TLibererCellule> NouvelleCellule(std::string_view aValeur, TDispositionCelluleType aEmplacement,
                                                               TzrEnregistrement* aEnregistrement, TChampType aChampType,
                                                               TzrChampReport* aChamp);
  // The cell of each place, row after row in one block: a place's slot is found without reading its
  // row first, and a grid of a hundred thousand rows makes one allocation, not one per row.
  std::vector<std::unique_ptr<TzrCellule, TLibererCellule>> FCellules;
  int FNbreLigne = 0;
  int FNbreColonne = 0;
  std::unique_ptr<TzrCellule, TLibererCellule>& Place(int aLigne, int aColonne) {
    return FCellules[static_cast<std::size_t>(aLigne) * static_cast<std::size_t>(FNbreColonne) + static_cast<std::size_t>(aColonne)];
  }
  std::vector<std::string> FValeurRuptureArray;
  int FLargeurLigne = 0;
  int FHauteurColonne = 0;
  TPositionTotalType FPositionSparklineLigne = ptAucune;
  TPositionTotalType FPositionSparklineColonne = ptAucune;
  bool FIsTableauParColonne = false;
  TTableurType FTypeTableur = tExcel;
  bool FIsTableauVariant = false;
  int FDim1 = 0;
  int FDim2 = 0;
  std::vector<TElementTableau> FTableauVariant;
  std::vector<std::vector<TElementTableau>> FTableauColonneVariant;
  TzrIndexList FIndexCacherLigneList;
  TzrIndexList FIndexCacherColonneList;
  std::unique_ptr<TzrFusionList> FzrFusionList;
  // The regional settings the buffer's numbers and dates are read with, from the first one placed.
  std::shared_ptr<const FormatSettings> FRegional;
};

}  // namespace vantelo
