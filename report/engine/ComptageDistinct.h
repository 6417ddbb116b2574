#pragma once
// Distinct counts of an indicator at every level of a cross-tab from one query per run: the
// distinct pairs of a cell's member values and a value of the indicator's expression, read once,
// then counted in memory for each cell and over the cells beneath each subtotal, cross-subtotal or
// total record.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantelo {

class TDataSet;
class TzrChampBI;
class TzrChampReport;
class TzrChampReportList;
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

  // Whether aIndicateur's distinct counts can be read as the pairs of the report's rows (not a
  // multi-report, a sub-report, a model of several queries or loaded into the warehouse, nor a
  // formula aggregating several fields).
  static bool IsLisible(TzrReport& aReport, TzrChampReport& aIndicateur);
  // The distinct-count indicators of aSelection whose cells the engine counts from the pairs,
  // so that the report's query need not count them (see ScopedComptageDistinctEnMemoire).
  static std::vector<const TzrChampBI*> CellulesEnMemoire(TzrReport& aReport, TzrChampReportList& aSelection);
  // Reads the distinct pairs of aIndicateur's expression and the members of aCles (the dimension
  // fields, row fields first, then the break fields, all at their places in the records) with one
  // query, to count them in memory over the cells beneath each record. nullptr when the report's
  // rows cannot give them (IsLisible, or the query failing): the caller then asks the database per
  // record.
  static std::unique_ptr<TzrComptageDistinct> Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                   const std::vector<TzrChampReport*>& aCles);

  // The number of distinct values over the report's rows whose first aNombreDimension member
  // values equal aEnregistrement's wherever it does not hold "<all>" (aCandidats: the records
  // beneath it).
  std::optional<std::size_t> Compter(const TzrEnregistrement& aEnregistrement,
                                     const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
                                     int aNombreDimension);
  // The number of distinct values of the cell of aEnregistrement's member values.
  std::size_t CompterCellule(const TzrEnregistrement& aEnregistrement) { return Valeurs(aEnregistrement).size(); }
  // Forgets what was learnt about record addresses (records were freed, others may take them).
  void OublierEnregistrements() { FParEnregistrement.clear(); }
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
  // Reads the rows of the pairs' query: each key column, followed by its collation weight where
  // aPoids says so, then the value. aIsSansBlancsFinaux: texts that differ only by trailing
  // blanks are one value (collations that pad with spaces).
  void LirePaires(TDataSet& aDonnees, const std::vector<bool>& aPoids, bool aIsSansBlancsFinaux);

  // The places of the key fields in the records.
  std::vector<int> FPlaces;
  // Identifiers of texts (open addressing, the texts kept once each in their order).
  class TTableTextes {
   public:
    // aTexte's identifier, -1 when unknown.
    int Trouver(std::string_view aTexte) const;
    // aTexte's identifier, a new one (the next number) when it is unknown.
    int Identifiant(std::string_view aTexte);
    std::size_t Taille() const { return FTextes.size(); }

   private:
    std::size_t Place(std::string_view aTexte, std::uint64_t aHachage) const;
    void Agrandir();
    std::vector<std::string> FTextes;
    // (hash, identifier + 1) of each slot; 0 marks a free slot.
    std::vector<std::pair<std::uint64_t, int>> FPlacesTable;
  };
  // Identifiers of 64-bit keys (open addressing).
  class TTableEntiers {
   public:
    int Trouver(std::uint64_t aCle) const;
    // aCle's identifier, aNouveau when it is unknown (then kept for it).
    int Identifiant(std::uint64_t aCle, int aNouveau);

   private:
    std::size_t Place(std::uint64_t aCle) const;
    void Agrandir();
    // (key, identifier + 1) of each slot; 0 marks a free slot.
    std::vector<std::pair<std::uint64_t, int>> FPlacesTable;
    std::size_t FNombre = 0;
  };
  // The nodes of one key column, numbered by (the node of the previous column, the member): a
  // dense table while most of its places are taken (it stays in the processor's cache where a
  // hash table of the same nodes would not), a hash table beyond.
  class TNiveau {
   public:
    // The node of (aNoeud, aMembre), -1 when there is none.
    int Trouver(int aNoeud, int aMembre) const;
    // The node of (aNoeud, aMembre), a new one (the next number) when there is none yet.
    int Noeud(int aNoeud, int aMembre);
    int Nombre() const { return FNombre; }

   private:
    static std::uint64_t Cle(int aNoeud, int aMembre) {
      return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(aNoeud)) << 32) | static_cast<std::uint32_t>(aMembre);
    }
    // Makes room for (aNoeud, aMembre) in the dense table, or turns it into the hash table.
    void Agrandir(int aNoeud, int aMembre);
    std::vector<int> FDense;
    std::size_t FLargeur = 0;
    std::size_t FLignes = 0;
    bool FIsHache = false;
    TTableEntiers FHache;
    int FNombre = 0;
  };
  // The identifiers of one key column's members, by the text the records hold. Members the
  // database holds equal (its collation) share an identifier, whatever their spellings.
  struct TDictionnaire {
    // Each spelling read (or the text the records hold of a value that is not a text).
    TTableTextes ParTexte;
    // The identifier of each entry of ParTexte.
    std::vector<int> Identifiants;
    // The members by what names them for the database's equality (its collation weight, the
    // spelling without trailing blanks, or the spelling itself where the database compares bytes).
    TTableTextes ParIdentite;
    // The members that are not texts, by the database's bytes.
    TTableTextes ParOctets;
    std::vector<int> IdentifiantsOctets;
    int Nul = -1;
    // The spelling of the previous row and its identifier (-1: none yet).
    std::string Dernier;
    int DernierIdentifiant = -1;
    // The identifier of the text the records hold, -1 when no row held it.
    int Trouver(std::string_view aTexte) const;
    // The identifier of aTexte, named by aIdentite for the database's equality.
    int Identifiant(std::string_view aTexte, std::string_view aIdentite);
  };
  std::vector<TDictionnaire> FColonnes;
  // A cell is reached through one node per key column: the node of a column is numbered by
  // (the node of the previous column, the member's identifier) in that column's table, so the
  // tables of the outer columns stay small; the nodes of the last column are the cells.
  std::vector<TNiveau> FNoeuds;
  // Each cell's distinct value identifiers are FValeursCellules[FDebutsCellules[c], FDebutsCellules[c + 1]).
  std::vector<std::size_t> FDebutsCellules;
  std::vector<int> FValeursCellules;
  std::unordered_map<const TzrEnregistrement*, std::span<const int>> FParEnregistrement;
  // The values of merged records (stable addresses).
  std::vector<std::unique_ptr<std::vector<int>>> FFusionnes;
  int FNombreValeurs = 0;
  std::vector<unsigned> FMarques;
  unsigned FGeneration = 0;
};

}  // namespace vantelo
