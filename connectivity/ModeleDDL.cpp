/*
 * Builds the CREATE TABLE text and new index names for a model's warehouse table, and sorts the
 * model's fields into keys and index candidates. The model supplies names and fields through the
 * interfaces, while its destination connection supplies column types and the dialect's closing
 * clause. Every walk over the fields skips groups and invisible fields, so the key count, the key
 * list and the created columns stay in step.
 */
#include "connectivity/ModeleDDL.h"

#include "connectivity/Connexion.h"
#include "core/Exception.h"

namespace vantelo {

std::string IModeleDDL::GetRequeteCreerTable() {
  TzrConnexion* connexion = ConnexionDestination();
  if (!connexion) throw InternalError("le modèle " + NomArbre() + " n'a pas de connexion");
  std::string colonnes;
  for (IChampDDL* champ : ChampBIList()) {
    if (champ->IsGroupe() || !champ->IsVisible()) continue;
    colonnes += (colonnes.empty() ? "" : ", ") + champ->NomSQL() + " " +
                connexion->GetTypeChampBI(*champ, champ->TypeChamp(), true) +
                (champ->IsClePrimaire() ? " NOT NULL" : "");
  }
  std::string requete = "CREATE TABLE " + NomTableSQL(true) + " (" + colonnes + ")";
  const std::string& clause = connexion->SyntaxeSQL().ParametreCreateTable;
  if (!clause.empty()) requete += " " + clause;
  return requete;
}

// Cutting from the front keeps the counter, so successive candidates still differ: on AS/400 the
// stem "VENTES_ANNEE" gives "VENTES_ANNEE0", 13 characters, shortened to "TES_ANNEE0".
std::string IModeleDDL::NouveauNomIndex(const StringList& aIndexList, bool aIsAS400) {
  const std::string base = GetNomTableSQLPourIndex();
  for (int i = 0;; ++i) {
    std::string candidat = base + std::to_string(i);
    const std::size_t maximum = aIsAS400 ? 10 : 30;
    if (candidat.size() > maximum) candidat = candidat.substr(candidat.size() - maximum);
    if (aIndexList.IndexOf(candidat) < 0) return candidat;
  }
}

int IModeleDDL::CountChampClePrimaire() {
  int nombre = 0;
  for (IChampDDL* champ : ChampBIList())
    if (!champ->IsGroupe() && champ->IsVisible() && champ->IsClePrimaire()) ++nombre;
  return nombre;
}

std::vector<std::string> IModeleDDL::ChampTexteTailleNulleList() {
  std::vector<std::string> noms;
  for (IChampDDL* champ : ChampBIList())
    if (!champ->IsGroupe() && champ->IsVisible() && champ->TypeChamp() == ftzrTexte && champ->Taille() <= 0)
      noms.push_back(champ->Nom());
  return noms;
}

// A field that is both key and index goes to aCles only. Both vectors are appended to, not
// cleared, and aCandidats points to the model's own field objects.
void ChampsCleEtIndex(IModeleDDL& aModele, std::vector<std::string>& aCles, std::vector<IChampDDL*>& aCandidats) {
  for (IChampDDL* champ : aModele.ChampBIList()) {
    if (champ->IsGroupe() || !champ->IsVisible()) continue;
    if (champ->IsClePrimaire()) aCles.push_back(champ->NomSQL());
    else if (champ->IsIndex()) aCandidats.push_back(champ);
  }
}

}  // namespace vantelo
