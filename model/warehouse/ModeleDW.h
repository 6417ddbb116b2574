#pragma once
// Warehouse models (TzrModeleDW): models built over the warehouse tables that loading models fill.
// Each of their tables (TzrTableDW) stands for the source model whose result it holds and mirrors
// that model's visible calculated fields. Also the warehouse connection's upkeep of those tables
// when connections, models and warehouse folders are renamed, fields added or models deleted.

#include <map>
#include <string>
#include <vector>

#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

class TzrConnexion;

class TzrTableDW : public TzrTable {
 public:
  explicit TzrTableDW(TzrComponent* aOwner);
  TzrTableDW(TzrComponent* aOwner, TzrList* aList);
  // A table named after its source model's tree name, its fields mirroring aModeleSourceChampBIList.
  TzrTableDW(TzrComponent* aOwner, TzrTableList* aList, TzrParentVisuel* aParent, const std::string& aNom,
             const std::string& aAlias, int aHaut, int aGauche, int aZoom,
             const TzrChampBIList* aModeleSourceChampBIList);

  // The source model; when none is bound, a journal line names the project, model and table.
  TzrModele* GetzrModeleSource() const override;
  // The source model without the journal line (nullptr while unbound).
  TzrModele* zrModeleSource() const { return FzrModeleSource; }
  void SetzrModeleSource(TzrModele* aModele) { FzrModeleSource = aModele; }

  // The source model's warehouse table name (with the AS/400 library), else the stored name.
  std::string GetNomSQL() const override;
  const std::string& NomSQLStocke() const { return FNomSQL; }
  TDateTime DateDernierETL() const { return FDateDernierETL; }
  // Marks the model modified (its own last-load dates kept) when the date changes.
  void SetDateDernierETL(TDateTime aValeur);
  // Whether the source is a warehouse model (by name while unbound).
  bool GetIsSourceDW() const;
  // The warehouse folder or connection of the source (by name while unbound).
  std::string GetNomSource() const;

  // Binds the new source, relinks the fields to its fields (taking their names), then renames and
  // refreshes the table as any table does.
  void ChangerSource(const std::string& aNouveauNom, TzrModele* aNouveauModeleSource) override;

  void Charger(pugi::xml_node aXMLNode) override;
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) const override;
  const char* NomClasse() const override { return "TzrTableDW"; }

 private:
  TzrModele* FzrModeleSource = nullptr;
  std::string FNomSQL;
  TDateTime FDateDernierETL = 0;
};

// Ranks already worked out during one ranking, by model.
using TRangMemo = std::map<const TzrModele*, int>;

class TzrModeleDW : public TzrModele {
 public:
  TzrModeleDW(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight = false);
  explicit TzrModeleDW(TzrComponent* aOwner);

  bool IsModeleDW() const override { return true; }
  std::string NomDossierDW() const override { return FNomDossierDW; }
  void SetNomDossierDW(const std::string& aNom) { FNomDossierDW = aNom; }

  TModeleNature GetNature() const override { return mnDW; }
  // The document's root names the class the project's loader creates again.
  const char* NomClasse() const override { return "TzrModeleDW"; }
  // The connection's folder, the warehouse folder, "/", the name and ".mdl".
  std::string CheminModele() const override;
  // "DW/" + folder + "/" + aNouveauNom when given, else the model's name.
  std::string NomArbre(const std::string& aNouveauNom = {}) const override;
  TzrTable* CreerTableDW(TzrTableList* aList) const override;

  // Keeps aTable to one field per visible field of its source model, in the source's order and
  // with the source's attributes. Nothing happens while the table has no source model.
  ColumnRefreshReport MajzrChampList(bool aIsETL, TzrTable* aTable, bool aIsSupprimerChampSiSDK) override;
  // Gives the fields without parent (of every table, or of aTable only) the source model's field
  // of the same SQL name: groups among groups, other fields among other fields.
  void LinkerChampBIPere(bool aIsToutesTables, TzrTable* aTable);

  // One more than the highest rank of the source models (plain models rank 0). A source missing
  // is reported and counts as 0. Throws ExceptionDetail (strrs_ErrModeleUtilisationCirculaire,
  // the chain of tree names as detail) when the sources lead back to a model being ranked.
  int Rang() const override;
  int Rang(TRangMemo* aMemo) const;

 private:
  int RangDans(TRangMemo* aMemo, std::vector<const TzrModele*>& aChaine) const;

  std::string FNomDossierDW;
};

// The rank of any model (0 for a plain one), with a shared memo.
int RangModele(const TzrModele& aModele, TRangMemo* aMemo);
// The models in loading order: by rank, each after every model it is built on (stable otherwise).
// Throws as Rang on a cycle.
std::vector<TzrModele*> ClasserModelesParRang(const std::vector<TzrModele*>& aModeles);

// The parts of a warehouse table's name between "/" ("DW/folder/model" or "connection/model");
// a "/" inside quotes or square brackets does not split.
std::vector<std::string> PartiesNomTableDW(const std::string& aNom);

// ---- Upkeep of the warehouse connection's tables (aDW is the warehouse connection) ----

// Some table of aDW's models has a source model of aConnexion.
bool IsConnexionUtilisee(TzrConnexion& aDW, const TzrConnexion* aConnexion);
// Some table of aDW's models is named "DW/" + aNomDossier + "/...".
bool IsNomDossierUtilise(TzrConnexion& aDW, const std::string& aNomDossier);
// Folder aAncienNom renamed aNouveauNom (for the tables of aModele only when given, then bound to
// the model of the new tree name). Each model whose table changed name is saved.
void RenommerVisuelTableDossier(TzrConnexion& aDW, const std::string& aAncienNom, const std::string& aNouveauNom,
                                TzrModele* aModele);
// Source connection renamed.
void RenommerVisuelTableConn(TzrConnexion& aDW, const std::string& aAncienNom, const std::string& aNouveauNom,
                             TzrModele* aModele);
// Source model renamed: the tables whose source it is take its new name.
void RenommerVisuelTableModele(TzrConnexion& aDW, TzrModele* aModele, const std::string& aAncienNom,
                               const std::string& aNouveauNom);
// Every model of aDW in folder aNomDossier gets the new owner.
void RepercuterChangerProprietaire(TzrConnexion& aDW, const std::string& aNomDossier,
                                   const std::string& aNouveauProprietaire);
// aModele's fields changed: every table fed by it is brought up to date. A failure is shown with
// the failing model's tree name and propagates.
void AjoutChamp(TzrConnexion& aDW, TzrModele* aModele);
// After loading: binds every warehouse table to the model whose tree name is the table's name.
void LinkerTableDWModeleDW(TzrConnexion& aDW);
// aSupprime is being deleted: the tables it feeds go (last first) and their models are saved.
void SupprimerTableCorrespondante(TzrConnexion& aDW, TzrModele* aSupprime);

}  // namespace vantelo
