#pragma once
// Report filters: conditions of a report whose value may come from a named sheet zone, a
// drop-down list of the workbook or a prompt asked when the report runs, with a label per language
// and a flag that shows them above the report's tables; and the report's filter groups with the
// queries the report runs over its trees.

#include <string>
#include <string_view>
#include <vector>

#include "model/filter/Filtre.h"

namespace vantelo {

class TzrChampReport;
class TzrReport;
class TzrFiltreReportGroupe;

class TzrFiltreReport : public TzrFiltre {
 public:
  explicit TzrFiltreReport(TzrComponent* aOwner);
  ~TzrFiltreReport() override;

  bool IsNouvelle = false;
  std::string Liste1;
  std::string Liste2;
  std::string Invite1;
  std::string Invite2;
  bool IsAll = false;
  std::string Valeur1ParDefaut;
  std::string Valeur2ParDefaut;
  std::string Zone1;
  std::string Zone2;
  bool IsAfficher = false;
  // Skips the previous-filters rule (the temporary filters of a zone's interpretation).
  bool IsSauterTestPrecedent = false;
  bool IsDefinirNombreMaxValeur = false;
  int NombreMaxValeur = 1;
  // Handles the spreadsheet layer keeps on the filter (its drop-down control and cell).
  void* _Combo = nullptr;
  void* _Cellule = nullptr;

  // The owning report, or nullptr.
  TzrReport* Report() const;
  // The label in the report's language.
  using TzrFiltre::GetLibelle;
  std::string GetLibelle() const;
  void SetLibelle(const std::string& aValeur);
  // The label, a blank and the values (with "Et" and the second bound for the between operators).
  std::string LibelleValeur() const;

  // The zone value holds ranges ("1..5") or lists ("1;8") to be read as several conditions.
  bool IsFiltreSurZoneAInterpreter() const;
  // A temporary group standing for this filter, placed just before it in its parent group; the
  // caller frees it.
  TzrFiltreReportGroupe* InterpreterFiltreSurZone();

  TAgregationType GetAgregation() const override;
  bool GetIsToujoursAppliqued() const override { return true; }
  bool IsAgregerChamp(const TzrChamp* aChamp) const override;
  TzrConnexion* GetConnexion() const override;
  TzrModele* GetModele() const override;

  using TzrFiltre::Clone;
  TzrFiltreGeneral* Clone(TzrComponent* aOwner) const override;
  const char* NomClasse() const override { return "TzrFiltreReport"; }
  // Finds the field by its SQL name in the model, then in the report's (or the named
  // sub-report's) fields of the role the report's type filters on; shows a message when none.
  // Throws ExceptionDetail for a malformed key (an unknown aggregation, "IsNouvelle" or "IsAll"
  // that is not a Boolean).
  void ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) override;
  std::string SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                  int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                  bool aIsNomChampCrochet) override;
  bool ResultatFiltre(const TzrNoLigne* aNoLigne) override;
  void GetChampSourceUtiliseList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                 TzrChampList* aListe) const override;
  bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const override;
  std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                               bool aIsInclureHTML) const override;
  void Liberer() override;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override;
  void AjouterCommentaire(CommentText& aListe) const override;
};

// Report filters in tree order.
class TzrFiltreReportList : public TzrFiltreList {
 public:
  TzrFiltreReport* GetItem(std::size_t aIndex) const {
    return dynamic_cast<TzrFiltreReport*>(TzrList::GetItem(aIndex));
  }
};

class TzrFiltreReportGroupe : public TzrFiltreGroupe {
 public:
  using TzrFiltreGroupe::TzrFiltreGroupe;

  void GetzrFiltreComboList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif, bool aIsJusteNouvelle,
                             bool aIsJusteExistante) const;
  void GetzrFiltreInviteList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif, bool aIsJusteNouvelle,
                              bool aIsJusteExistante) const;
  void GetzrFiltreZoneList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif) const;
  // Every report filter on aChp (or, with aIsTousChampReport, on any report field).
  void GetzrFiltreSurChampList(std::vector<TzrFiltreReport*>& aListe, const TzrChampReport* aChp,
                               bool aIsTousChampReport) const;
  bool HasCombo_(bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  bool HasInvite_(bool aIsJusteNouvelle, bool aIsJusteExistante) const;
  bool HasZone_() const;
  int CountComboNouvelle_() const;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override { return new TzrFiltreReportGroupe(aOwner); }
};

}  // namespace vantelo
