// Refresh of a source table's columns from the database: TzrModele::MajzrChampList,
// ListerChampTableBD and ConfirmerSuppressionChamp.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ModeleProjet.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// How a condition reads in a report of deletions: its field, operator and values, or its text.
std::string DecrireFiltre(const TzrFiltre& aFiltre) {
  // A condition whose text was written by hand is reported as that text, since its field, operator
  // and values need not describe it.
  if (!aFiltre.IsTexteAutomatique) return aFiltre.Texte;
  // A condition may have no field; the text then starts with the blank before the operator. With a
  // field Montant and the values 1,2 the result is Montant, the operator's identifier, then 1,2.
  std::string texte = aFiltre.zrChamp() ? aFiltre.zrChamp()->GetNom() : std::string();
  texte += " " + std::string(IdentifiantEnum(aFiltre.Operateur()));
  const std::string valeurs = aFiltre.Valeur1().CommaText();
  if (!valeurs.empty()) texte += " " + valeurs;
  if (!aFiltre.Valeur2().empty()) texte += " " + aFiltre.Valeur2();
  return texte;
}

// The calculated fields and conditions of a model, by address, with what names them. Taken
// before and after a deletion, the difference is what the deletion took with it.
struct Inventaire {
  // The keys are addresses used for comparison and never dereferenced, because after a deletion
  // some of them point to freed objects. The names are copied as text for the same reason: they
  // must outlive the field or condition they describe.
  std::map<const void*, std::string> Champs;
  std::map<const void*, std::string> Filtres;

  explicit Inventaire(const TzrModele& aModele) {
    const TzrChampBIList& champs = aModele.zrChampBIList();
    for (std::size_t i = 0; i < champs.Count(); ++i) Champs[champs.GetItem(i)] = champs.GetItem(i)->GetNom();
    for (TzrFiltreGroupe* racine : {aModele.zrFiltreWhere(), aModele.zrFiltreHaving()}) {
      if (!racine) continue;
      std::vector<TzrFiltreGeneral*> noeuds;
      // The whole tree is flattened into one list, and the cast keeps the nodes that are
      // conditions, so groups do not appear in the report.
      racine->GetzrFiltreRecursifList(noeuds, false, false);
      for (TzrFiltreGeneral* noeud : noeuds)
        if (const auto* filtre = dynamic_cast<const TzrFiltre*>(noeud)) Filtres[filtre] = DecrireFiltre(*filtre);
    }
  }

  // Compares by address, not by name: of two fields with the same name, deleting one still reports
  // one.
  static std::vector<std::string> Disparus(const std::map<const void*, std::string>& aAvant,
                                           const std::map<const void*, std::string>& aApres) {
    std::vector<std::string> noms;
    for (const auto& [adresse, nom] : aAvant)
      if (!aApres.count(adresse)) noms.push_back(nom);
    return noms;
  }
};

std::string Joindre(const std::vector<std::string>& aNoms) {
  std::string texte;
  for (const std::string& nom : aNoms) texte += (texte.empty() ? "" : ", ") + nom;
  return texte;
}

}  // namespace

// Returns new columns that belong to aTable but sit in a temporary list. MajzrChampList either
// moves such a column into the table's own list or frees it by hand, so another caller has to
// settle their ownership in the same way.
std::unique_ptr<TzrChampList> TzrModele::ListerChampTableBD(TzrTable& aTable) {
  TzrConnexion* connexion = Connexion();
  if (!connexion) throw InternalError("lecture de la structure de la table " + aTable.GetNom() + " sans connexion");
  auto liste = std::make_unique<TzrChampList>();
  for (const TColonneSource& colonne : LireStructureTable(*connexion, aTable.GetNom())) {
    auto* champ = new TzrChamp(&aTable, liste.get(), colonne.Nom, colonne.TypeChamp, colonne.Taille);
    if (!colonne.DescriptionBDD.empty()) champ->SetDescriptionBDD(colonne.DescriptionBDD);
    liste->Add(champ);
  }
  return liste;
}

// An ETL run, or a project whose preferences turn confirmation off, gets mrYesToAll without a
// question. The "to all" form matters: MajzrChampList remembers it and does not come back here for
// the next missing column.
TModalResult TzrModele::ConfirmerSuppressionChamp(bool aIsETL, const std::string& aNomTable,
                                                  const std::string& aNomChamp) {
  if (aIsETL) return mrYesToAll;
  const auto* preferences = dynamic_cast<const IPreferenceDataModele*>(Projet());
  if (preferences && !preferences->IsConfirmerSuppression()) return mrYesToAll;
  return MontrerMessage(Msg(strrs_ChampInexistantDansTableVVSuppr, aNomChamp, aNomTable), mtConfirmation,
                        Boutons({mbYes, mbNo, mbNoToAll, mbYesToAll}));
}

std::string TzrModele::MessageChampInexistant(const std::string& aNomChamp, const TzrTable& aTable) const {
  return Msg(strrs_ChampInexistantDansTable, aNomChamp, aTable.GetNom());
}

// Works in four steps: read the database's columns, update or add the matching ones, delete those
// the database no longer has along with what uses them, then reorder. A null table gives an empty
// report. In SDK mode the answer about deletions comes from aIsSupprimerChampSiSDK and nobody is
// asked.
ColumnRefreshReport TzrModele::MajzrChampList(bool aIsETL, TzrTable* aTable, bool aIsSupprimerChampSiSDK) {
  ColumnRefreshReport rapport;
  if (!aTable) return rapport;
  CurseurOccupe occupe;
  std::unique_ptr<TzrChampList> base = ListerChampTableBD(*aTable);
  TzrChampList& colonnes = aTable->zrChampList();
  const bool isParIndex = IsUtiliseIndexPourRetrouverChamp();
  // Columns taken over from base. They now belong to the table, so the deletion step skips them
  // and the cleanup at the end must not free them.
  std::set<const TzrChamp*> adoptees;
  std::string erreurs;

  try {
    // Matched against the columns the table had before the refresh, never against the ones it
    // takes on the way.
    const std::vector<TzrComponent*> anciennes = colonnes.Items();
    for (std::size_t i = base->Count(); i-- > 0;) {
      TzrChamp* colonneBD = base->GetItem(i);
      TzrChamp* colonne = nullptr;
      if (isParIndex) {
        // By index, position alone decides: with A, B in the model and A, C, D in the database, B
        // is renamed C and keeps its fields, and D is added.
        if (i < anciennes.size()) colonne = static_cast<TzrChamp*>(anciennes[i]);
      } else {
        // The loop does not stop at a match, so if two old columns share a name in different case,
        // the last one is updated.
        for (TzrComponent* ancienne : anciennes)
          if (SameTextAscii(ancienne->GetNom(), colonneBD->GetNom())) colonne = static_cast<TzrChamp*>(ancienne);
      }
      if (!colonne) {
        // The list link is changed before the column is added, so that it no longer refers to
        // base, which is destroyed when this method ends.
        colonneBD->SetList(&colonnes);
        colonnes.Add(colonneBD);
        adoptees.insert(colonneBD);
        SetIsModified(true);
      } else {
        colonne->SetNom(colonneBD->GetNom());
        colonne->SetTypeChamp(colonneBD->TypeChamp());
        if (colonne->Taille() != colonneBD->Taille()) colonne->SetTaille(colonneBD->Taille());
      }
    }

    std::optional<TModalResult> reponsePermanente;
    if (IsModeSDK()) reponsePermanente = aIsSupprimerChampSiSDK ? mrYesToAll : mrNoToAll;

    // Runs from the end so that a deletion does not shift the columns still to be visited. By
    // index this also keeps i equal to the column's original position, which the test against
    // base->Count() relies on.
    for (std::size_t i = colonnes.Count(); i-- > 0;) {
      if (i >= colonnes.Count()) continue;  // a deletion may take other columns' fields along
      TzrChamp* colonne = colonnes.GetItem(i);
      if (adoptees.count(colonne)) continue;
      const bool isManquante = isParIndex ? i >= base->Count() : !base->GetByNom(colonne->GetNom(), false, false);
      if (!isManquante) continue;

      TModalResult reponse;
      if (reponsePermanente) {
        reponse = *reponsePermanente;
      } else {
        reponse = ConfirmerSuppressionChamp(aIsETL, aTable->GetNom(), colonne->GetNom());
        // A plain yes or no holds for this column alone; the next missing one is asked about
        // again.
        if (reponse == mrYesToAll || reponse == mrNoToAll) reponsePermanente = reponse;
      }

      if (reponse == mrYes || reponse == mrYesToAll) {
        // Name and inventory are taken while the column and its dependents still exist; both are
        // needed for the report after the deletion.
        const std::string nomColonne = colonne->GetNom();
        const Inventaire avant(*this);
        TzrChampBIList& champs = zrChampBIList();
        for (std::size_t j = champs.Count(); j-- > 0;) {
          if (j >= champs.Count()) continue;
          TzrChampBI* champ = champs.GetItem(j);
          TzrChampList sources;
          // Dependents go first: the fields that use the column, then the conditions of both
          // filters, and the column itself last, so nothing left in the model points to a freed
          // column.
          champ->RemplirChampSourceUtilise(sources, true, false);
          if (sources.Contient(colonne)) champ->Supprimer();
        }
        if (TzrFiltreGroupe* where = zrFiltreWhere()) where->SupprimerFiltreUtilisant(colonne);
        if (TzrFiltreGroupe* having = zrFiltreHaving()) having->SupprimerFiltreUtilisant(colonne);
        SetIsModified(true);
        colonne->Supprimer();
        const Inventaire apres(*this);

        // Headless runs delete without anybody seeing it: what went is always on record.
        const std::vector<std::string> champsSupprimes = Inventaire::Disparus(avant.Champs, apres.Champs);
        const std::vector<std::string> filtresSupprimes = Inventaire::Disparus(avant.Filtres, apres.Filtres);
        rapport.DeletedColumns.push_back(nomColonne);
        rapport.DeletedFields.insert(rapport.DeletedFields.end(), champsSupprimes.begin(), champsSupprimes.end());
        rapport.DeletedFilters.insert(rapport.DeletedFilters.end(), filtresSupprimes.begin(), filtresSupprimes.end());
        EcrireJournal(Msg(strrs_ChampInexistantSupprime, nomColonne, aTable->GetNom(), NomArbre(),
                          Joindre(champsSupprimes), Joindre(filtresSupprimes)),
                      {}, {}, true);
      } else if (aIsETL) {
        // With the ConfirmerSuppressionChamp above, an ETL run gets here when SDK mode forbids
        // deletion. The column stays, and its message joins the others so that one exception can
        // name them together.
        erreurs += (erreurs.empty() ? "" : "\r\n") + MessageChampInexistant(colonne->GetNom(), *aTable);
      }
    }

    // The database's order; columns only the model has keep their relative order after them.
    for (std::size_t j = 0; j < base->Count() && j < colonnes.Count(); ++j) {
      // Positions before j are already in place, so the search starts at j. With X, B, A in the
      // model and A, B in the database: A moves to the front, giving A, X, B, then B moves to
      // second place, giving A, B, X.
      for (std::size_t k = j; k < colonnes.Count(); ++k) {
        if (SameTextAscii(colonnes.GetItem(k)->GetNom(), base->GetItem(j)->GetNom())) {
          if (k != j) colonnes.Move(k, j);
          break;
        }
      }
    }
  } catch (...) {
    // Columns not taken over are copies whose data has been transferred; they are freed here too,
    // so that a failure halfway does not leak them.
    for (std::size_t i = base->Count(); i-- > 0;)
      if (!adoptees.count(base->GetItem(i))) base->GetItem(i)->Liberer();
    throw;
  }

  for (std::size_t i = base->Count(); i-- > 0;)
    if (!adoptees.count(base->GetItem(i))) base->GetItem(i)->Liberer();
  // Thrown after the cleanup, with the refresh already applied: the caller gets the exception
  // instead of the report, but the added, updated and reordered columns remain.
  if (!erreurs.empty()) throw ExceptionDetail(erreurs);
  return rapport;
}

}  // namespace vantelo
