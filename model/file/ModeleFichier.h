#pragma once
// File models: data models whose rows come from one sheet of a workbook (TzrModeleExcel) or from
// a delimited text file (TzrModeleTexte) instead of a database. A file model has one source
// table, named after the model, whose columns are text fields of size 50 named from a header
// line (or numbered when there is none). It produces no SQL: no database-side formulas or
// aggregation; distinct values are found by scanning the file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/objects/Modele.h"

namespace vantelo {

class TzrChamp;
class TzrChampList;
class TzrTable;
class TzrParentVisuel;

class TzrModeleFichier : public TzrModele {
 public:
  TzrModeleFichier(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight = false);
  ~TzrModeleFichier() override;

  // ---- Stored properties; a change marks the model modified with its load dates cleared ----
  const std::string& CheminFichier() const { return FCheminFichier; }
  void SetCheminFichier(const std::string& aValeur);
  int PremLigneImport() const { return FPremLigneImport; }
  void SetPremLigneImport(int aValeur);
  // -1: the file has no header.
  int LigneLibelle() const { return FLigneLibelle; }
  void SetLigneLibelle(int aValeur);
  // A path with a folder is used as is; a bare file name lies beside the model's document.
  std::string GetCheminCompletFichier() const;
  std::string CheminCompletFichier() const { return GetCheminCompletFichier(); }

  // ---- Model operations ----
  TModeleNature GetNature() const override { return mnFichier; }
  bool IsFormuleSQLAutorised() const override { return false; }
  bool IsAgregationAutorised() const override { return false; }
  bool IsUtiliseIndexPourRetrouverChamp() const override { return FLigneLibelle == -1; }
  // Renames the model and its table (name and alias).
  void SetNom(const std::string& aNom) override;
  bool RemplirChampListFichier(TzrTable& aTable, TzrChampList& aChampList) override;
  // The file's columns now (see LireChampListSource): a refresh matches the table against them.
  std::unique_ptr<TzrChampList> ListerChampTableBD(TzrTable& aTable) override { return LireChampListSource(aTable); }
  void ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) override;
  void SauverNoeud(pugi::xml_node aRacine) override;

  // Creates the model's table from the data file. Throws strrs_FichierIntrouvable when the file
  // is missing.
  TzrTable* AjouterTable(TzrParentVisuel* aParent);
  // A new list of the fields the file offers now (owner aTable; the caller frees them). Throws
  // strrs_FichierIntrouvable when the file is missing.
  std::unique_ptr<TzrChampList> LireChampListSource(TzrTable& aTable);
  // Appends one text field of size 50 per column name to aChampList.
  void RemplirChampList(TzrTable& aTable, TzrChampList& aChampList);
  // The column names as comma text.
  virtual std::string DonnerChampList() = 0;
  // Fills the field's value list with the distinct values the file gives it.
  void RafraichirValeurList(TzrChamp& aChamp);
  // Reads every data row: each field of aChamps gets the text of its column (its position in its
  // table) through SetValeurTexte, then aApresLigne runs. A workbook is read once; in the rare case
  // its declared range proves wrong, aRecommencer runs and the rows come again from the first
  // (forget the rows had so far). Throws ExceptionDetail naming the file.
  virtual void ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                               const std::function<void()>& aRecommencer) = 0;

  // Makes repeated names unique without regard to case: A, a, A2 become A, a3, A2.
  static void RendreNomsUniques(std::vector<std::string>& aNoms);

  // Picture numbers of the model in a named tree.
  int ImageIndex(const std::string& aNomArbre) const override = 0;
  int SelectedIndex(const std::string& aNomArbre) const override = 0;

 protected:
  // The whole number of an element of the document; an unreadable one is reported and gives aDefaut.
  int LireEntierNoeud(pugi::xml_node aRacine, const char* aElement, int aDefaut,
                      const TGererErreurChargement& aGererErreur);
  // The column names as they come from the file, without the uniqueness step.
  std::vector<std::string> NomsColonnes();
  std::string MessageChampInexistant(const std::string& aNomChamp, const TzrTable& aTable) const override;
  // Shows the message of an unknown tree name and gives the fallback picture.
  static int ArbreNonReconnu(const std::string& aPrefixe, const std::string& aNomArbre, int aImage);
  // Reads the column names of a header line, or numbers aNombre columns.
  std::vector<std::string> NomsNumerotes(std::size_t aNombre) const;

 private:
  std::string FCheminFichier;
  int FPremLigneImport = 2;
  int FLigneLibelle = 1;
  // Kept whole until the regional options of the formula language are linked in here.
  pugi::xml_document FOptionRegionale;
};

class TzrModeleExcel : public TzrModeleFichier {
 public:
  using TzrModeleFichier::TzrModeleFichier;

  bool IsChoixFeuilleNumero() const { return FIsChoixFeuilleNumero; }
  void SetIsChoixFeuilleNumero(bool aValeur);
  int NumFeuille() const { return FNumFeuille; }
  void SetNumFeuille(int aValeur);
  const std::string& NomFeuille() const { return FNomFeuille; }
  void SetNomFeuille(const std::string& aValeur);
  std::string VersionXLSRW() const;

  const char* NomClasse() const override { return "TzrModeleExcel"; }
  std::string DonnerChampList() override;
  void ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                       const std::function<void()>& aRecommencer) override;
  void ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) override;
  void SauverNoeud(pugi::xml_node aRacine) override;
  int ImageIndex(const std::string& aNomArbre) const override;
  int SelectedIndex(const std::string& aNomArbre) const override;

 private:
  bool FIsChoixFeuilleNumero = true;
  int FNumFeuille = 1;
  std::string FNomFeuille;
};

class TzrModeleTexte : public TzrModeleFichier {
 public:
  using TzrModeleFichier::TzrModeleFichier;

  // One character (UTF-8).
  const std::string& Separateur() const { return FSeparateur; }
  void SetSeparateur(const std::string& aValeur);

  const char* NomClasse() const override { return "TzrModeleTexte"; }
  std::string DonnerChampList() override;
  // A line with fewer pieces than a field's column gives that field an empty text.
  void ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                       const std::function<void()>& aRecommencer) override;
  // The same, a line with fewer pieces than some field's column being handed to aLigneCourte
  // first (its 1-based number among the lines read, and its number of pieces).
  void ParcourirLignes(const std::vector<TzrChamp*>& aChamps, const std::function<void()>& aApresLigne,
                       const std::function<void(int aNoLigne, std::size_t aNbPiece)>& aLigneCourte);
  void ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreur) override;
  void SauverNoeud(pugi::xml_node aRacine) override;
  int ImageIndex(const std::string& aNomArbre) const override;
  int SelectedIndex(const std::string& aNomArbre) const override;

 private:
  std::string FSeparateur = ";";
};

}  // namespace vantelo
