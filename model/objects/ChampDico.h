#pragma once
// The field dictionary of a connection: stored descriptions of calculated fields, each tied to a
// source column by table and column name. A field made from a column takes the first matching
// entry's name, type, size, description, qualification, sort, aggregation, index flag and
// visibility, with its formula wrapped in the conversion its new type needs. The dictionary
// lives beside the connection document, named after the connection with ".dic".

#include <string>

#include "connectivity/ModeleServices.h"
#include "model/objects/ChampBI.h"

namespace vantelo {

class TzrConnexion;
class TzrModele;

class TzrChampDico : public TzrChampBI {
 public:
  // A new entry: size 50 and the default mask of its type.
  explicit TzrChampDico(TzrComponent* aOwner);

  // The source table the entry applies to, or "<all>" for every table.
  std::string NomTable;
  // The source column the entry applies to.
  std::string NomSource;

  std::string NomClasse() const override { return "TzrChampDico"; }
  // The calculated field's content, then "NomTable" and "NomSource" (absent reads as empty).
  void Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {}) override;
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) override;
};

class TzrChampDicoList : public TzrChampBIList, public TzrChampDicoListBase {
 public:
  std::string NomClasse() const override { return "TzrChampDicoList"; }
  TzrChampDico* GetItem(std::size_t aIndex) const;

  TzrList& Liste() override { return *this; }
  // A missing file leaves the list as it is. The file is parsed before the list is emptied, so
  // an unreadable file (ExceptionDetail strrs_ProblemeLectureFichier, the parser's message as
  // detail) leaves the entries in place.
  void Charger(TzrComponent* aOwner, const std::string& aFichier) override;
  // Writes the entries, indented, under "TzrChampDicoList", replacing the file in one step;
  // throws ExceptionDetail (strrs_EcritureFichierImpossible) when it cannot, the file unchanged.
  using TzrChampBIList::Sauver;
  void Sauver(const std::string& aFichier) const override;

  // Applies the first entry of the field's connection that matches its source column (table
  // name or "<all>", column name, exact comparisons). aModele tells whether the field lives in
  // an Excel model, whose cells already give dates and times. True when an entry applied.
  bool PasserDsDico(const TzrModele* aModele, TzrChampBI& aChamp) const;
};

// The field dictionary of a connection.
TzrChampDicoList& ChampDicoListDe(TzrConnexion& aConnexion);

}  // namespace vantelo
