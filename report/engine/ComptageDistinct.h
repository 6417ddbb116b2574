#pragma once
// Distinct counts of an indicator at every level of a cross-tab from one query per run: the
// distinct pairs of a cell's member values and a value of the indicator's expression, read once,
// then counted in memory for each cell and over the cells beneath each subtotal, cross-subtotal or
// total record.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vantelo {

namespace backends {
enum class Engine;
}

class TDataSet;
class TzrChampBI;
class TzrChampReport;
class TzrChampReportList;
class TzrConnection;
class TzrConnexion;
class TzrEnregistrement;
class TzrReport;

class TzrComptageDistinct {
 public:
  // Keeps the report's connection open from the report's query to the pairs' query, where it
  // would be closed after each query (an embedded database would be closed and opened again in
  // between, its cache emptied), when aSelection holds a distinct count read from the pairs;
  // closes it at the end.
  class TConnexionTenue {
   public:
    TConnexionTenue(TzrReport& aReport, TzrChampReportList& aSelection);
    ~TConnexionTenue();
    TConnexionTenue(const TConnexionTenue&) = delete;
    TConnexionTenue& operator=(const TConnexionTenue&) = delete;

   private:
    TzrConnexion* FConnexion = nullptr;
  };

  // The pairs of an indicator read on a connection of their own, on a thread of their own, while
  // the report's query is read and its records processed: both reads then take about as long as
  // either (an embedded database costs a call per row, a server a wait per batch of rows). Each
  // statement reads its own committed snapshot on the shared session too, so the pairs see the
  // rows they saw there.
  class TLectureParallele {
   public:
    // Starts the read of aIndicateur's pairs over the members of aCles when the report's
    // connection is open on Firebird, PostgreSQL or MariaDB and the pairs are readable (IsLisible);
    // IsLancee() says whether it started. To be built before the report's query is written (the
    // pairs' query is written first, with the indicator's own expression).
    TLectureParallele(TzrReport& aReport, TzrChampReport& aIndicateur, std::vector<TzrChampReport*> aCles);
    // Waits for the thread.
    ~TLectureParallele();
    TLectureParallele(const TLectureParallele&) = delete;
    TLectureParallele& operator=(const TLectureParallele&) = delete;

    bool IsLancee() const { return FThread.joinable() || FIsTermine; }
    TzrChampReport& Indicateur() const { return FIndicateur; }
    const std::vector<TzrChampReport*>& Cles() const { return FCles; }
    // Waits for the read and gives its counts, the keys at the places they hold now; nullptr when
    // the query failed (the caller then asks the database per record, as after Lire). What is no
    // std::exception is raised again here.
    std::unique_ptr<TzrComptageDistinct> Attendre();

   private:
    TzrChampReport& FIndicateur;
    std::vector<TzrChampReport*> FCles;
    std::unique_ptr<TzrConnection> FPilote;
    std::unique_ptr<TzrComptageDistinct> FComptage;
    std::exception_ptr FErreur;
    bool FIsTermine = false;
    std::thread FThread;
  };

  // Whether aIndicateur's distinct counts can be read as the pairs of the report's rows (not a
  // multi-report, a sub-report, a model of several queries or loaded into the warehouse, nor a
  // formula aggregating several fields).
  static bool IsLisible(TzrReport& aReport, TzrChampReport& aIndicateur);
  // The distinct-count indicators of aSelection whose cells the engine counts from the pairs,
  // so that the report's query need not count them (see ScopedComptageDistinctEnMemoire).
  static std::vector<const TzrChampBI*> CellulesEnMemoire(TzrReport& aReport, TzrChampReportList& aSelection);
  // Reads the pairs of aIndicateur's expression and the members of aCles (the dimension fields, row
  // fields first, then the break fields, all at their places in the records) with one query, the
  // rows as they are, to make them distinct and count them in memory over the cells beneath each
  // record. nullptr when the report's
  // rows cannot give them (IsLisible, or the query failing): the caller then asks the database per
  // record.
  static std::unique_ptr<TzrComptageDistinct> Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                   const std::vector<TzrChampReport*>& aCles);
  // The same counts from pairs already in memory: aSuivante gives each pair's texts in turn (the
  // members as the records hold them, at the places of aCles, then the value; the value empty for
  // NULL) and false after the last one. The texts need only last until the next call.
  static std::unique_ptr<TzrComptageDistinct> DePaires(
      const std::vector<TzrChampReport*>& aCles, const std::function<bool(std::vector<std::string_view>&)>& aSuivante);

  // The number of distinct values over the report's rows whose first aNombreDimension member
  // values equal aEnregistrement's wherever it does not hold "<all>" (aCandidats: the records
  // beneath it).
  // aListe: the engine's records, whose runs the candidates mostly are (their values are then
  // kept side by side with them, read in order on the next passes).
  std::optional<std::size_t> Compter(const TzrEnregistrement& aEnregistrement,
                                     const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
                                     int aNombreDimension, std::span<TzrEnregistrement* const> aListe = {});
  // The number of distinct values of the cell of aEnregistrement's member values.
  std::size_t CompterCellule(const TzrEnregistrement& aEnregistrement) { return Valeurs(aEnregistrement).size(); }
  // Forgets what was learnt about record addresses (records were freed, others may take them).
  void OublierEnregistrements() {
    FParEnregistrement.Vider();
    OublierSuites();
  }
  void OublierEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // Learns the values of records whose member values are about to be rewritten (a podium's other
  // members), so that they keep counting their own rows.
  void Retenir(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // aGarde stands from now on for the records of aSequence (merged into it): it counts all their
  // values.
  void Fusionner(const TzrEnregistrement& aGarde, const std::vector<TzrEnregistrement*>& aSequence);

 private:
  TzrComptageDistinct() = default;
  // The distinct value identifiers of the cell of aEnregistrement's member values (empty when the
  // pairs hold none).
  std::span<const int> Valeurs(const TzrEnregistrement& aEnregistrement);
  // The text of the pairs' query of aIndicateur over aCles on aEngine, with whether each key is
  // followed by its collation weight (aPoids); empty when it cannot be written.
  static std::string TextePaires(TzrReport& aReport, TzrChampReport& aIndicateur,
                                 const std::vector<TzrChampReport*>& aCles, backends::Engine aEngine,
                                 std::vector<bool>& aPoids);
  // Runs the pairs' query on aPilote and reads its rows; false when it failed.
  bool LireSur(TzrConnection& aPilote, const std::string& aTexte, const std::vector<bool>& aPoids,
               bool aIsSansBlancsFinaux);
  // Reads the rows of the pairs' query: each key column, followed by its collation weight where
  // aPoids says so, then the value. aIsSansBlancsFinaux: texts that differ only by trailing
  // blanks are one value (collations that pad with spaces).
  void LirePaires(TDataSet& aDonnees, const std::vector<bool>& aPoids, bool aIsSansBlancsFinaux);
  // Lays out each cell's distinct values from the pairs (cell, value) read, duplicates allowed.
  void RangerPaires(std::vector<std::pair<int, int>>& aPaires);

  // The places of the key fields in the records.
  std::vector<int> FPlaces;
  struct THachage {
    using is_transparent = void;
    std::size_t operator()(std::string_view aTexte) const noexcept { return std::hash<std::string_view>{}(aTexte); }
  };
  // The identifiers of one column's values: a key column's by the text the records hold (and by
  // the database's bytes where that text is converted), the value column's by the bytes. Members
  // the database holds equal (its collation) share an identifier, whatever their spellings.
  struct TDictionnaire {
    std::unordered_map<std::string, int, THachage, std::equal_to<>> ParTexte;
    std::unordered_map<std::string, int, THachage, std::equal_to<>> ParOctets;
    // The members by what names them for the database's equality (its collation weight, the
    // spelling without trailing blanks, or the spelling itself where the database compares bytes).
    std::unordered_map<std::string, int, THachage, std::equal_to<>> ParIdentite;
    int Nul = -1;
    // The text of the previous row and its identifier (-1: none yet).
    std::string Dernier;
    int DernierIdentifiant = -1;
    int Identifiant(std::string_view aTexte);
    // The identifier of the spelling aTexte, named by aIdentite for the database's equality.
    int Identifiant(std::string_view aTexte, std::string_view aIdentite);
  };
  std::vector<TDictionnaire> FColonnes;
  // An open-addressing table of 64-bit keys to identifiers (linear probing, the entries side by
  // side): millions of cells and records are looked up once or more each, and a map of one node
  // per entry waits on memory twice per lookup and once more per entry to free it.
  class TTableEntiers {
   public:
    // The identifier of a key, nullptr when absent (valid until the next insertion).
    const int* Trouver(std::uint64_t aCle) const;
    // Sets a key's identifier.
    void Affecter(std::uint64_t aCle, int aIdentifiant);
    // The identifier of a key, aIdentifiant inserted for it when absent.
    int Inserer(std::uint64_t aCle, int aIdentifiant);
    void Retirer(std::uint64_t aCle);
    void Vider();

   private:
    std::size_t Place(std::uint64_t aCle) const;
    void Agrandir();
    std::vector<std::uint64_t> FCles;
    // kLibre marks a free entry.
    std::vector<int> FIdentifiants;
    std::size_t FNombre = 0;
    static constexpr int kLibre = -0x7fffffff - 1;
  };
  // Each cell by its members' identifiers (cle: AjouterIdentifiant's bytes, up to eight of them
  // as one whole number, longer ones in the map); its distinct value identifiers are
  // FValeursCellules[FDebutsCellules[c], FDebutsCellules[c + 1]).
  TTableEntiers FCellules;
  std::unordered_map<std::string, int> FCellulesLongues;
  int FNombreCellules = 0;
  // The cell of a key, a new one when it has none yet.
  int Cellule(const std::string& aCle);
  // The cell of a key, -1 when none. Records looked up in an engine's order mostly name cells
  // at a steady step from the previous one: that cell is tried first, without the table.
  int TrouverCellule(const std::string& aCle);
  // Each cell's key as one whole number (kCleLongue: in FCellulesLongues).
  std::vector<std::uint64_t> FCleParCellule;
  static constexpr std::uint64_t kCleLongue = ~std::uint64_t{0};
  int FDerniereCellule = -1;
  int FPasCellule = 1;
  std::vector<std::size_t> FDebutsCellules;
  std::vector<int> FValeursCellules;
  // Each record's values once looked up, by the record's address: its cell (0 and more), no value
  // (-1) or the values of merged records (-2 - their place in FFusionnes).
  TTableEntiers FParEnregistrement;
  std::span<const int> ValeursIdentifiant(int aIdentifiant) const;
  // The identifier of a record's values (see FParEnregistrement), learnt on its first lookup.
  int Identifiant(const TzrEnregistrement& aEnregistrement);
  // The identifier of the values of the cell of a record's member values.
  int IdentifiantMembres(const TzrEnregistrement& aEnregistrement);
  // Whether some records count other values than those of their member values (kept before a
  // podium rewrote them, merged): only then must every record be looked up by its address.
  bool FIsParticuliers = false;
  // The identifiers of the records of an engine's list by their places in it, each beside the
  // record it was learnt for (a place holding another record since is looked up again): a
  // subtotal's candidates are runs of that list, so their identifiers are read in order instead
  // of by address.
  struct TSuiteConnue {
    TzrEnregistrement* const* Debut = nullptr;
    std::size_t Taille = 0;
    std::vector<std::pair<const TzrEnregistrement*, int>> Identifiants;
  };
  std::array<TSuiteConnue, 2> FSuites;
  std::size_t FSuiteSuivante = 0;
  TSuiteConnue* Suite(std::span<TzrEnregistrement* const> aListe);
  void OublierSuites() {
    for (TSuiteConnue& suite : FSuites) suite = TSuiteConnue();
  }
  // The values of merged records (stable addresses).
  std::vector<std::unique_ptr<std::vector<int>>> FFusionnes;
  int FNombreValeurs = 0;
  std::vector<unsigned> FMarques;
  unsigned FGeneration = 0;
};

}  // namespace vantelo
