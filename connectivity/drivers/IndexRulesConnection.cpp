/*
 * Drops and creates a table's indexes and primary key by comparing catalogue rows with the model's
 * fields. Both operations read rows through a hook that a driver can override, hand them to the
 * comparison rules, then run the resulting statements one at a time, with the policy deciding what
 * is shown and which failures end the work. Dropping treats the key after the indexes and reports
 * failure by its result, while creating writes index names back into the model and throws when the
 * key cannot be made.
 */
#include "connectivity/drivers/IndexRulesConnection.h"

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

std::vector<TChampIndexe> ChampsIndexes(const std::vector<IChampDDL*>& aChamps) {
  // The order is kept: entry i describes field i. The creation depends on this, as it uses the
  // positions returned by the pairing to reach its own candidate list.
  std::vector<TChampIndexe> resultat;
  resultat.reserve(aChamps.size());
  for (const IChampDDL* champ : aChamps)
    resultat.push_back({champ->NomSQL(), champ->IsClePrimaire(), champ->IsIndex(), champ->NomIndex()});
  return resultat;
}

IndexRulesConnection::IndexRulesConnection(TzrConnexion* aOwner, IndexPolicy aPolicy)
    : TzrNativeConnection(aOwner), FPolicy(std::move(aPolicy)) {}

TMoteurIndex IndexRulesConnection::MoteurIndex() const {
  const TzrConnexion& c = *Owner();
  if (c.IsMySQL()) return TMoteurIndex::MySQL;
  if (c.IsSQLServer() || c.IsAccess() || c.IsSybase()) return TMoteurIndex::TableEtNom;
  return TMoteurIndex::NomSeul;
}

std::string IndexRulesConnection::TexteDropIndexBD(const std::string& aTable, const std::string& aIndex) const {
  return TexteSupprimerIndex(MoteurIndex(), aTable, aIndex);
}

std::string IndexRulesConnection::TexteDropCleBD(const std::string& aTable, const std::string& aNom) const {
  if (IsCleParIndexUnique()) return TexteDropClePrimaire(aTable, aNom);
  // MySQL names every key PRIMARY and has no DROP CONSTRAINT for it; DB2 for i takes the same words.
  return TexteSupprimerClePrimaire(Owner()->IsMySQL() || Owner()->IsAS400(), aTable, aNom);
}

std::vector<TColonneIndex> IndexRulesConnection::IndexDuMoteur(const std::string& aTable, bool aIsParColonne) {
  backends::Session& session = Session();
  const std::string nom = SansDelimiteurs(aTable);
  // Reading the catalogue can open a transaction on some engines. It is ended below only if it was
  // not open before, so a caller's own transaction and its pending work are left alone.
  const bool avant = session.InTransaction();
  const backends::PrimaryKeyInfo cle = session.GetPrimaryKey(nom);
  const std::vector<backends::IndexInfo> index = session.ListIndexes(nom);
  if (!avant && session.InTransaction()) session.Rollback();

  std::vector<TColonneIndex> lignes;
  bool clePresente = false;
  // An index IX on A and B gives two rows, (IX, A) and (IX, B), when read per column, and one row,
  // (IX, "A;B"), otherwise.
  auto ajouter = [&](const std::string& aNom, const std::vector<std::string>& aColonnes, bool aIsPrimaire) {
    if (aIsParColonne) {
      for (const std::string& colonne : aColonnes) lignes.push_back({aNom, colonne, aIsPrimaire});
      return;
    }
    std::string colonnes;
    for (const std::string& colonne : aColonnes) colonnes += (colonnes.empty() ? "" : ";") + colonne;
    lignes.push_back({aNom, colonnes, aIsPrimaire});
  };
  for (const backends::IndexInfo& info : index) {
    // The key is recognised by the engine's flag, by the naming rule for keys made as unique
    // indexes, or by an index that bears the constraint's name.
    const bool primaire = IsIndexCle(info, aTable) || (!cle.name.empty() && SameTextAscii(info.name, cle.name));
    clePresente = clePresente || primaire;
    // The key goes by its constraint's name where the engine names it apart from its index
    // (Firebird): the constraint is what is dropped.
    ajouter(primaire && !cle.name.empty() ? cle.name : info.name, info.columns, primaire);
  }
  // Engines that back the key with no listed index still have the key.
  if (!clePresente && !cle.columns.empty()) ajouter(cle.name, cle.columns, true);
  return lignes;
}

std::vector<TColonneIndex> IndexRulesConnection::LireIndexPourSuppression(const std::string& aTable) {
  return IndexDuMoteur(aTable, false);
}

std::vector<TColonneIndex> IndexRulesConnection::LireIndexPourCreation(const std::string& aTable) {
  return IndexDuMoteur(aTable, true);
}

bool IndexRulesConnection::SupprimerIndexBD(const std::string& aNomTableBD, IModeleDDL* aModele,
                                            bool aIsToutSupprimer) {
  // If the catalogue cannot be read, the failure is shown and the comparison runs on an empty list
  // of rows.
  std::vector<TColonneIndex> lignes;
  try {
    lignes = LireIndexPourSuppression(aNomTableBD);
  } catch (const std::exception& e) {
    MontrerInformation(FPolicy.read_failure_on_drop + "\r\n" + MessageBaseDeDonnees(e), false);
  }
  // Without a model there are no fields to keep, and the comparison is told to drop everything,
  // just as when a full drop is asked.
  const std::vector<TChampIndexe> champs =
      aModele ? ChampsIndexes(aModele->ChampBIList()) : std::vector<TChampIndexe>{};
  const TComparaisonIndex comparaison =
      ComparerIndexAuModele(FPolicy.style, lignes, champs, aModele ? aModele->CountChampClePrimaire() : 0,
                            aIsToutSupprimer || aModele == nullptr);
  // Nothing has been changed at this point, so a mismatch leaves the table as it was.
  if (!comparaison.IsConforme) return false;

  // The connection is tested first because Session() would otherwise open a link merely to find no
  // transaction on it.
  if (FPolicy.rollback_before_drop && IsConnected() && Session().InTransaction()) Session().Rollback();

  bool ok = true;
  std::string nomCle = comparaison.NomClePrimaire;
  for (const std::string& nom : comparaison.Supprimer) {
    const std::string texte = TexteDropIndexBD(aNomTableBD, nom);
    try {
      ExecuterInstruction(texte);
    } catch (const std::exception& e) {
      const std::string message = MessageBaseDeDonnees(e);
      MontrerInformation("Pb de suppression d'un index\r\n" + message, false);
      MontrerInformation(texte, false);
      // The refused index is taken for the key's own when no key name is known, so the key drop
      // below can use its name. The result still becomes false, even if that later drop succeeds.
      if (nomCle.empty() && IsMessageClePrimaire(message)) nomCle = nom;
      ok = false;
    }
  }
  if (FPolicy.show_primary_key_name) MontrerInformation("Nom de la clé primaire : " + nomCle, false);
  // The key is dropped only when a model is given and a full drop is asked; a call without a model
  // removes indexes but leaves the key.
  if (aModele && aIsToutSupprimer && !nomCle.empty()) {
    const std::string texte = TexteDropCleBD(aNomTableBD, nomCle);
    if (FPolicy.show_primary_key_name) MontrerInformation("On supprime la clé primaire", false);
    try {
      ExecuterInstruction(texte);
    } catch (const std::exception& e) {
      MontrerInformation("Pb de suppression d'une clé primaire\r\n" + MessageBaseDeDonnees(e), false);
      MontrerInformation(texte, false);
      ok = false;
    }
  }
  return ok;
}

void IndexRulesConnection::CreerIndexBD(IModeleDDL& aModele, StringList& aIndexList,
                                        const TMajLabelIndex& aMajLabelIndex) {
  std::vector<std::string> cles;
  std::vector<IChampDDL*> candidats;
  ChampsCleEtIndex(aModele, cles, candidats);
  const std::string table = aModele.NomTableSQL(true);

  // Every candidate starts as still to be created: three candidates give positions 0, 1 and 2. If
  // the catalogue read throws, the assignment below does not happen and this list stands, so
  // creation is tried for all of them.
  TAppariementIndex appariement;
  for (std::size_t i = 0; i < candidats.size(); ++i) appariement.Restants.push_back(i);
  try {
    appariement =
        ApparierIndexExistants(ChampsIndexes(candidats), LireIndexPourCreation(table), IsComparerMinuscules());
  } catch (const std::exception& e) {
    MontrerInformation(FPolicy.read_failure_on_create + "\r\n" + MessageBaseDeDonnees(e), false);
  }
  // Fields already indexed in the database take the name found there, so the model carries the
  // real name afterwards.
  for (const auto& [position, nom] : appariement.NomsTrouves) candidats[position]->SetNomIndex(nom);

  Open();
  const bool isAS400 = Owner()->IsAS400();
  for (std::size_t position : appariement.Restants) {
    IChampDDL* champ = candidats[position];
    if (champ->NomIndex().empty()) {
      const std::string nom = aModele.NouveauNomIndex(aIndexList, isAS400);
      champ->SetNomIndex(nom);
      // The new name joins the list before the next one is requested, so NouveauNomIndex receives
      // it among the names in use.
      aIndexList.Add(nom);
    }
    if (aMajLabelIndex) aMajLabelIndex(Msg(strrs_Indexation, champ->NomSQL()));
    const std::string texte = TexteCreerIndex(champ->NomIndex(), table, champ->NomSQL());
    if (FPolicy.show_create_index) MontrerInformation(texte, false);
    try {
      ExecuterInstruction(texte);
    } catch (const std::exception& e) {
      // Rethrowing here ends the operation before the primary key is reached; indexes created
      // earlier are not removed.
      if (!FPolicy.continue_after_index_failure) throw;
      MontrerInformation("Erreur à la création de l'index\r\n" + MessageBaseDeDonnees(e), false);
    }
  }

  if (appariement.IsClePrimaireExistante || cles.empty()) return;
  std::string liste;
  for (const std::string& cle : cles) liste += (liste.empty() ? "" : ", ") + cle;
  if (aMajLabelIndex) aMajLabelIndex(Msg(strrs_CreationClePrimaire, liste));
  try {
    ExecuterInstruction(IsCleParIndexUnique() ? TexteCreerCle(table, FPolicy.primary_key_words, liste)
                                              : TexteAjouterClePrimaire(table, FPolicy.primary_key_words, cles));
  } catch (const std::exception& e) {
    const std::string message = MessageBaseDeDonnees(e);
    MontrerInformation(FPolicy.primary_key_failure_text + "\r\n" + message, false);
    // The marker must be tested for emptiness first: find("") succeeds at position 0 in any
    // string, so every key failure would be reported as repeated values.
    if (!FPolicy.duplicate_key_marker.empty() && message.find(FPolicy.duplicate_key_marker) != std::string::npos)
      throw ExceptionDetail(Msg(strrs_ValeurNonUnique), message);
    if (IsDoublonCleParIndex(message)) throw ExceptionDetail(Msg(strrs_ValeurNonUnique), message);
    throw ExceptionDetail(Msg(strrs_ProblemeCreationClePrimaire), message);
  }
}

}  // namespace vantelo
