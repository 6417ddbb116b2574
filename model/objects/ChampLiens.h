#pragma once
// The fields' view of the model objects around them (models, tables, joins, filters). Kept in one
// place so the field classes do not depend on the layout of the model and table classes.

#include <functional>
#include <string>
#include <vector>

namespace vantelo {

class TzrComponent;
class TzrModele;
class TzrTable;
class TzrChamp;
class TzrChampBI;
class TzrChampList;
class TzrChampBIList;
class TzrConnexion;
class TzrOptionRegionale;

namespace liens {

TzrModele* CommeModele(const TzrComponent* aComponent);
TzrTable* CommeTable(const TzrComponent* aComponent);

// SetIsModified on the model (which applies the user-permission rule itself).
void MarquerModifie(TzrModele* aModele, bool aIsAvecRAZChargement);
bool IsLight(const TzrModele* aModele);
bool IsConsolidation(const TzrModele* aModele);
bool IsChargement(const TzrModele* aModele);
std::string NomArbre(const TzrModele* aModele);
TzrChampBIList* ChampBIList(TzrModele* aModele);
TzrConnexion* Connexion(const TzrModele* aModele);
// The model's own SQL alias, and its warehouse table name with the library prefix.
std::string AliasSQLModele(const TzrModele* aModele);
std::string NomTableSQLModele(const TzrModele* aModele);
// The model's delete-before-insert field, which a deleted field must not stay.
void OublierChampDeleteInsert(TzrModele* aModele, const TzrChampBI* aChamp);
// Removes the model's WHERE and HAVING conditions on the field; true when any went.
bool SupprimerFiltreUtilisant(TzrModele* aModele, const TzrChamp* aChamp);
// Deletes the model's joins and virtual links whose first or second field is aChamp, last first.
void SupprimerJointuresSur(TzrModele* aModele, const TzrChamp* aChamp);
// The model's table whose alias equals exactly, or nullptr.
TzrTable* TableParAlias(TzrModele* aModele, const std::string& aAlias);
// The model's column of the table with alias aAlias named aNom, or nullptr.
TzrChamp* ChampParTableEtNom(TzrModele* aModele, const std::string& aAlias, const std::string& aNom);
// The model's interpretation of a database formula's references into SQL.
std::string InterpreterChampDansFormule(TzrModele* aModele, const TzrComponent* aOwnerFormule,
                                        const std::string& aFormule, bool aIsFiltreDeleteInsertSuppression,
                                        int aFormuleRC_DecalageIndicEnAmont,
                                        const std::function<int(int, int)>& aCompterCachedEntre, int aIndex);
// The regional options a file model reads its file with; nullptr for other models.
const TzrOptionRegionale* OptionRegionale(const TzrModele* aModele);
// Whether the project's current user owns or administers the model (with its users).
bool IsProprioOuAdmin(const TzrModele* aModele);

TzrModele* ModeleDeTable(const TzrTable* aTable);
std::string Alias(const TzrTable* aTable);
std::string NomSQLTable(const TzrTable* aTable);
std::string AliasSQLTable(const TzrTable* aTable);
TzrChampList* ChampList(TzrTable* aTable);

}  // namespace liens
}  // namespace vantelo
