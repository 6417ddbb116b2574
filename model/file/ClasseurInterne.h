#pragma once
// What the .xlsx and .xls readers share: row assembly, cell references, text escapes.

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/file/Classeur.h"

namespace vantelo::classeur {

constexpr int kColonnesMax = 16384;
constexpr int kLignesMax = 1048576;
// Longer cell texts are refused: no spreadsheet writes them, and memory stays bounded.
constexpr std::size_t kTailleMaxTexte = 16u << 20;

// Throws the "cannot read" error of the workbook with its detail.
[[noreturn]] void Erreur(const std::string& aFichier, const std::string& aDetail);

// "B3" for column 1, row 2.
std::string ReferenceCellule(int aColonne, int aLigne);
// "B3" to column 1, row 2; false for anything else.
bool LireReference(const char* aDebut, const char* aFin, int& aColonne, int& aLigne);

// Decodes the "_xHHHH_" escapes with which workbook XML stores characters it cannot hold
// ("_x000D_" a carriage return, "_x005F_" an underscore); anything else stays as written.
void DecoderEchappements(std::string& aTexte);

// Gathers cells into rows and hands the rows on in increasing order. Cells of one row may arrive
// apart (a .xls row block interleaves them); a row is complete once the reader says so.
class TAssembleurLignes {
 public:
  explicit TAssembleurLignes(const std::string& aFichier) : FFichier(aFichier) {}
  // Throws when the row was already handed on.
  void Ajouter(int aLigne, TCelluleLue&& aCellule);
  // Hands on every row below aLimite.
  void Livrer(int aLimite, const TRappelLigne& aRappel);
  void LivrerTout(const TRappelLigne& aRappel) { Livrer(INT_MAX, aRappel); }

 private:
  const std::string& FFichier;
  std::map<int, std::vector<TCelluleLue>> FLignes;
  std::vector<TCelluleLue>* FDerniere = nullptr;
  int FNoDerniere = -1;
  int FDerniereLivree = -1;
};

// A workbook from its BIFF workbook stream, without the compound file around it (fuzzing).
std::unique_ptr<TClasseur> OuvrirFluxBiff(const std::string& aNom, std::string aFlux);

}  // namespace vantelo::classeur
