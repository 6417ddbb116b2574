/*
 * Lets table-creation code read a warehouse model through the IModeleDDL and IChampDDL interfaces.
 * Both classes hold a reference and forward each question to the model or field behind it, so
 * answers follow the model's present state, and the model and its fields must outlive the views.
 */
#include "model/warehouse/ModeleDDL.h"

#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"

namespace vantelo {

std::string TzrChampBIDDL::Nom() const { return FChamp.GetNom(); }
std::string TzrChampBIDDL::NomSQL() const { return FChamp.GetNomSQL(); }
TChampType TzrChampBIDDL::TypeChamp() const { return FChamp.TypeChamp(); }
int TzrChampBIDDL::Taille() const { return FChamp.Taille(); }
bool TzrChampBIDDL::IsGroupe() const { return FChamp.GetIsGroupe(); }
bool TzrChampBIDDL::IsVisible() const { return FChamp.GetIsVisible(); }
bool TzrChampBIDDL::IsClePrimaire() const { return FChamp.IsClePrimaire(); }
bool TzrChampBIDDL::IsIndex() const { return FChamp.IsIndex(); }
std::string TzrChampBIDDL::NomIndex() const { return FChamp.NomIndex(); }
// The one call here that changes anything: the name is written into the model's own field, not
// kept in the view.
void TzrChampBIDDL::SetNomIndex(const std::string& aNomIndex) { FChamp.SetNomIndex(aNomIndex); }
bool TzrChampBIDDL::IsTypePersonnalised() const { return FChamp.IsTypePersonnalised(); }
std::string TzrChampBIDDL::TypePersonnalised() const { return FChamp.TypePersonnalised(); }

TzrConnexion* TzrModeleDDL::ConnexionDestination() { return FModele.ConnexionDW(); }
std::string TzrModeleDDL::NomArbre() const { return FModele.NomArbre(); }
TModeInsertionType TzrModeleDDL::ModeInsertion() const { return FModele.ModeInsertion(); }
std::string TzrModeleDDL::NomTableSQL(bool aIsPrefixeBibliotheque) {
  return FModele.NomTableSQL(aIsPrefixeBibliotheque);
}
std::string TzrModeleDDL::GetNomTableSQLPourIndex() { return FModele.GetNomTableSQLPourIndex(); }
std::string TzrModeleDDL::GetRequeteCreerTable() { return FModele.GetRequeteCreerTable(); }

std::vector<IChampDDL*> TzrModeleDDL::ChampBIList() {
  std::vector<IChampDDL*> champs;
  TzrChampBIList& liste = FModele.zrChampBIList();
  // Every field of the model's list is returned in its order, groups and invisible fields
  // included; callers filter for themselves.
  champs.reserve(liste.Count());
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    TzrChampBI* champ = liste.GetItem(i);
    auto& vue = FChamps[champ];
    // Made on first request only. FChamps owns the views, so the returned pointers end with this
    // TzrModeleDDL.
    if (!vue) vue = std::make_unique<TzrChampBIDDL>(*champ);
    champs.push_back(vue.get());
  }
  return champs;
}

// ---------------------------------------------------------------------------------------------
// The warehouse side of TzrModele

std::unique_ptr<IModeleDDL> TzrModele::CreerModeleDDL() { return std::make_unique<TzrModeleDDL>(*this); }

}  // namespace vantelo
