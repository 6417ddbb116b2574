#pragma once
// Sub-queries of a model (TzrRequete): named sets of the model's tables queried together, and
// the marking of the sub-queries a report needs.

#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/Component.h"

namespace vantelo {

class TzrChampBIList;
class TzrChampList;
class TzrFiltreGroupe;
class TzrLienVirtuelList;
class TzrModele;
class TzrTableList;

class TzrRequete : public TzrComponent {
 public:
  explicit TzrRequete(TzrComponent* aOwner);
  TzrRequete(TzrComponent* aOwner, TzrList* aList, std::string aNom = {});
  ~TzrRequete() override;

  // The sub-query's tables (they belong to the model).
  TzrTableList& zrTableList() { return *FzrTableList; }
  const TzrTableList& zrTableList() const { return *FzrTableList; }

  // Raised by Supprimer before the sub-query goes.
  std::function<void(TzrRequete* Sender)> OnBeforeSupprimer;
  // Set by the marking of useful sub-queries; never stored.
  bool IsUtile = false;

  // Every field of aChampList owned by a table belongs to one of the sub-query's tables.
  bool IsContientTousChamp(const TzrChampList& aChampList) const;
  // Name, " : ", then the aliases separated by blanks.
  std::string Texte() const;
  std::string Debug() const;

  void Charger(pugi::xml_node aXMLNode);
  void Sauver(pugi::xml_node aXMLNode) const;

  void Supprimer() override;

 private:
  std::unique_ptr<TzrTableList> FzrTableList;
};

class TzrRequeteList : public TzrList {
 public:
  TzrRequete* GetItem(std::size_t index) const;
  // "Requête" in the active language.
  std::string NomParDefaut(const std::type_info* aClass) const override;

  void Charger(TzrModele* aModeleOwner, pugi::xml_node aXMLNode);
  void Sauver(pugi::xml_node aXMLNode) const;

  // Marks useful the sub-queries that supply a source field that the selected fields or the
  // report's filter groups need and that no other useful sub-query supplies.
  void MarquerRequeteUtile(const TzrChampBIList* aChpSelectList, const TzrFiltreGroupe* aFiltreReportWhere,
                           const TzrFiltreGroupe* aFiltreReportHaving, const TzrLienVirtuelList& aLienVirtuelList);
};

}  // namespace vantelo
