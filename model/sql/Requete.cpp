/*
 * Holds a sub-query as a name plus a list of tables taken from its model, stores it as XML, and
 * works out which sub-queries a report can do without. Loading runs from the list down: the list
 * empties itself, creates and adds a sub-query per element, then has it look up its aliases among
 * the model's tables, which must therefore be loaded first. Saving walks the same structure in
 * list order. The marking pass gathers the source fields in use, flags all sub-queries as useful,
 * then clears the flag on those another one covers.
 */
#include "model/sql/Requete.h"

#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// TzrRequete

TzrRequete::TzrRequete(TzrComponent* aOwner) : TzrComponent(aOwner), FzrTableList(std::make_unique<TzrTableList>()) {}

TzrRequete::TzrRequete(TzrComponent* aOwner, TzrList* aList, std::string aNom)
    : TzrComponent(aOwner, aList, std::move(aNom)), FzrTableList(std::make_unique<TzrTableList>()) {}

TzrRequete::~TzrRequete() = default;

// A field without a table is skipped, not counted as missing, so an empty list gives true.
bool TzrRequete::IsContientTousChamp(const TzrChampList& aChampList) const {
  for (std::size_t i = 0; i < aChampList.Count(); ++i) {
    const TzrTable* table = aChampList.GetItem(i)->GetTable();
    if (table && !FzrTableList->Contient(table)) return false;
  }
  return true;
}

std::string TzrRequete::Texte() const {
  std::string texte = GetNom() + " : ";
  for (std::size_t i = 0; i < FzrTableList->Count(); ++i) texte += FzrTableList->GetItem(i)->Alias() + " ";
  // Drops the last blank: tables A and B give "R1 : A B". With no table, the blank after the colon
  // goes instead, leaving "R1 :".
  texte.pop_back();
  return texte;
}

std::string TzrRequete::Debug() const {
  return Msg(strrs_Requete) + " : " + GetNom() + "\r\n\r\n" + FzrTableList->Debug();
}

void TzrRequete::Charger(pugi::xml_node aXMLNode) {
  FzrTableList->Clear();
  TzrComponent::SetNom(aXMLNode.attribute("Nom").as_string());
  // When the owner is not a model, or has no table list, the sub-query keeps its new name and
  // stays without tables.
  const auto* modele = dynamic_cast<const TzrModele*>(Owner());
  const TzrTableList* tables = modele ? modele->zrTableList() : nullptr;
  if (!tables) return;
  for (pugi::xml_node element : aXMLNode.children()) {
    // An alias the model no longer has is passed over.
    if (TzrTable* table = tables->GetByAlias(element.attribute("Alias").as_string())) FzrTableList->Add(table);
  }
}

void TzrRequete::Sauver(pugi::xml_node aXMLNode) const {
  // The node received here is the parent, whereas Charger takes the TzrRequete element itself.
  pugi::xml_node element = aXMLNode.append_child("TzrRequete");
  element.append_attribute("Nom").set_value(GetNom().c_str());
  for (std::size_t i = 0; i < FzrTableList->Count(); ++i)
    element.append_child("Table").append_attribute("Alias").set_value(FzrTableList->GetItem(i)->Alias().c_str());
}

void TzrRequete::Supprimer() {
  // The callback runs before the base call, while the name and tables can still be read.
  if (OnBeforeSupprimer) OnBeforeSupprimer(this);
  TzrComponent::Supprimer();
}

// ---------------------------------------------------------------------------------------------
// TzrRequeteList

TzrRequete* TzrRequeteList::GetItem(std::size_t index) const {
  // The cast is on a reference, so an item of another type throws std::bad_cast instead of giving
  // null.
  return &dynamic_cast<TzrRequete&>(*TzrList::GetItem(index));
}

std::string TzrRequeteList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Requete); }

void TzrRequeteList::Charger(TzrModele* aModeleOwner, pugi::xml_node aXMLNode) {
  Vider(false);
  for (pugi::xml_node element : aXMLNode.children("TzrRequete")) {
    auto* requete = new TzrRequete(aModeleOwner, this);
    Add(requete);
    requete->Charger(element);
    // The lambda keeps a bare pointer to the model, which must still exist when Supprimer is
    // called.
    requete->OnBeforeSupprimer = [aModeleOwner](TzrRequete* aRequete) { aModeleOwner->RetirerRequete(aRequete); };
  }
}

void TzrRequeteList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrRequeteList");
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(element);
}

void TzrRequeteList::MarquerRequeteUtile(const TzrChampBIList* aChpSelectList,
                                         const TzrFiltreGroupe* aFiltreReportWhere,
                                         const TzrFiltreGroupe* aFiltreReportHaving,
                                         const TzrLienVirtuelList& aLienVirtuelList) {
  // A null selection or filter group adds nothing. If no field is needed at all, each comparison
  // finds redundancy and the first sub-query alone stays useful.
  TzrChampList besoins;
  if (aChpSelectList) {
    for (std::size_t i = 0; i < aChpSelectList->Count(); ++i)
      aChpSelectList->GetItem(i)->RemplirChampSourceUtilise(besoins, true, true);
  }
  if (aFiltreReportWhere) aFiltreReportWhere->GetChampSourceUtiliseList(nullptr, &besoins);
  if (aFiltreReportHaving) aFiltreReportHaving->GetChampSourceUtiliseList(nullptr, &besoins);

  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->IsUtile = true;

  auto dansRequete = [](const TzrRequete& aRequete, const TzrChampList& aChamps) {
    for (std::size_t k = 0; k < aChamps.Count(); ++k)
      if (const TzrTable* table = aChamps.GetItem(k)->GetTable(); table && aRequete.zrTableList().Contient(table))
        return true;
    return false;
  };

  // From the end, a sub-query is dropped when another useful one covers every needed field
  // it supplies (through virtual links too), so the earliest of equivalent sub-queries stays.
  for (std::size_t i = Count(); i-- > 0;) {
    for (std::size_t j = Count(); j-- > 0;) {
      TzrRequete* requeteI = GetItem(i);
      const TzrRequete* requeteJ = GetItem(j);
      // Rereading both flags stops two equivalent sub-queries from eliminating each other. With R1
      // {A, B}, R2 {B} and a needed field of B, R2 is dropped against R1, then R1 is no longer
      // compared with R2.
      if (i == j || !requeteI->IsUtile || !requeteJ->IsUtile) continue;
      bool isRedondante = true;
      for (std::size_t f = 0; f < besoins.Count() && isRedondante; ++f) {
        TzrChamp* champ = besoins.GetItem(f);
        TzrChampList equivalents;
        if (aLienVirtuelList.HasChampLied(champ)) aLienVirtuelList.GetChampLiedList(equivalents, champ);
        else equivalents.Add(champ);
        // Coverage is judged against one other sub-query at a time, so one whose fields are shared
        // out between two others stays.
        isRedondante = dansRequete(*requeteJ, equivalents) || !dansRequete(*requeteI, equivalents);
      }
      if (isRedondante) requeteI->IsUtile = false;
    }
  }
}

}  // namespace vantelo
