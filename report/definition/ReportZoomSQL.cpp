// The drill-through (zoom) queries of a report and the field lists they are built from: the detail
// rows behind a result, read from the model's source tables or from the warehouse table of a
// loaded model, without aggregation, grouping or sort.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"
#include "project/Preference.h"
#include "project/ProjetEdition.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportSQL.h"

namespace vantelo {

namespace {

constexpr const char* NL = "\r\n";

// Adds the field at the end only when it is not null and not yet in the list, so the order of
// first appearance is kept. A negative IndexOf means absent.
void AjouterUneFois(TzrChampList& aListe, TzrChamp* aChamp) {
  if (aChamp && aListe.IndexOf(aChamp) < 0) aListe.Add(aChamp);
}

// Same rule for tables. The null test matters because callers pass the result of GetTable()
// directly, and a calculated field can have no table.
void AjouterUneFois(TzrTableList& aListe, TzrTable* aTable) {
  if (aTable && aListe.IndexOf(aTable) < 0) aListe.Add(aTable);
}

// A field the zoom cannot show on its own: aggregated, computed by the database, and whose
// formula already holds its aggregate (it has no value row by row).
bool IsAgregeDansFormuleBDD(const TzrChampBI* aChamp) {
  return aChamp && aChamp->Agregation() != aAucune && aChamp->CalculType() == cBDD &&
         aChamp->AgregationFormule() == afAucune;
}

// A report field is judged by its source field, not by its own aggregation. When it has no source,
// or one that is not a TzrChampBI, the cast gives null and the field stays in the zoom.
bool IsRetireDuZoom(const TzrChampBI* aChamp) {
  if (const auto* champReport = dynamic_cast<const TzrChampReport*>(aChamp))
    return IsAgregeDansFormuleBDD(dynamic_cast<const TzrChampBI*>(champReport->zrChampSource()));
  return IsAgregeDansFormuleBDD(aChamp);
}

// Whether the zoom starts with the fields of every available table: the Builder project's
// preference, else the user's stored Builder preferences (off when they cannot be read).
bool IsAfficherTousChamp(const TzrReport& aReport) {
  // An open Builder project decides alone; the stored preferences are read only when the report
  // belongs to no such project.
  if (auto* builder = dynamic_cast<TzrProjetBuilder*>(TrouverProjet(&aReport)))
    return builder->zrPreferenceBuilder().IsAfficherTousChampdansZoom;
  try {
    TzrPreferenceBuilder preferences(nullptr);
    preferences.Charger();
    return preferences.IsAfficherTousChampdansZoom;
  } catch (const std::exception&) {
    return false;
  }
}

// Lets the methods below use the model as a reference: a report without one stops here with an
// error that names the report, before any query text is built.
TzrModele& ModeleRequis(const TzrReport& aReport) {
  if (!aReport.zrModele()) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, aReport.GetNom()));
  return *aReport.zrModele();
}

TzrConnexion& ConnexionRequise(const TzrReport& aReport, TzrConnexion* aConnexion) {
  if (!aConnexion) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, aReport.GetNom()));
  return *aConnexion;
}

// One select line per field, without aggregation: query place, expression, alias when the
// connection asks for one.
std::string ListeSelect(TzrConnexion& aConnexion, const std::vector<TzrChamp*>& aChamps,
                        TzrChampList* aChampSelectList) {
  // The optional output list is emptied, then filled in select order, so an entry's index there
  // equals the field's PlaceDansRequete.
  if (aChampSelectList) {
    aChampSelectList->Clear();
    for (TzrChamp* champ : aChamps) aChampSelectList->Add(champ);
  }
  std::string texte = std::string("SELECT ") + NL;
  for (std::size_t i = 0; i < aChamps.size(); ++i) {
    TzrChamp* champ = aChamps[i];
    // The place counts from 0 and is stored on the field object itself, before its SQL is asked
    // for. Building another query with the same field overwrites it.
    champ->PlaceDansRequete = static_cast<int>(i);
    texte += "\t" + champ->FormuleSQL(false, false, 1, {}, 0);
    if (aConnexion.IsAliasChamp) texte += " AS " + aConnexion.GetNomElement(champ->GetAliasSQL());
    // The comma closes each line but the last: fields A and B give "A, " then "B", each on its own
    // line after a tab. An empty list would leave a bare SELECT, which is why both query methods
    // throw first when they have no field.
    if (i + 1 < aChamps.size()) texte += ", ";
    texte += NL;
  }
  return texte + NL;
}

// The connection's closing clause with a space in front, or nothing at all, so that no trailing
// space is added for a dialect without one.
std::string FinRequete(const TzrConnexion& aConnexion) {
  const std::string& fin = aConnexion.SyntaxeSQL().ParametreFinRequete;
  return fin.empty() ? std::string() : " " + fin;
}

}  // namespace

void TzrReport::RemplirChampBISansGroupeList(TzrChampBIList& aListe) const {
  aListe.Clear();
  for (std::size_t i = 0; i < FzrChampBIList.Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList.GetItem(i);
    if (champ && !champ->IsGroupe()) aListe.Add(champ);
  }
}

// Works from columns to tables and back to fields: the columns the report reads give the candidate
// tables, and a field is offered when it reads at least one column of these tables. A null table
// list means all the tables of the model.
void TzrReport::RemplirChampBISsChargementZoomList(TzrChampBIList& aListe, const TzrTableList* aTableDisponibleList,
                                                   bool aIsAvecGroupe) {
  TzrModele& modele = ModeleRequis(*this);
  const TzrTableList& tables = aTableDisponibleList ? *aTableDisponibleList : *modele.zrTableList();
  modele.ReaffecterChampDansLienVirtuel(&tables, FzrChampBIList);

  // The columns the report itself reads: its select list and the WHERE trees that apply to it.
  TzrChampList sources;
  {
    TzrChampBIList select;
    RemplirChampSelectList(select);
    for (std::size_t i = 0; i < select.Count(); ++i) select.GetItem(i)->RemplirChampSourceUtilise(sources, false, true);
    // The user's filters are needed only while their columns are gathered. The block ends this
    // object's life before the joins are worked out, and sources keeps the columns found through
    // it.
    ScopedUtilisateurReport utilisateur(*this);
    for (TzrFiltreGroupe* groupe : {modele.zrFiltreWhere(), zrFiltreWhere(), utilisateur.Where()}) {
      if (!groupe) continue;
      TzrChampList utilises;
      groupe->GetChampSourceUtiliseList(&tables, &utilises);
      for (std::size_t i = 0; i < utilises.Count(); ++i) AjouterUneFois(sources, utilises.GetItem(i));
    }
  }
  // Emptied only now, so an exception thrown while the columns are gathered leaves the caller's
  // list as it was.
  aListe.Clear();

  TzrTableList candidates;
  if (IsAfficherTousChamp(*this)) {
    for (std::size_t i = 0; i < tables.Count(); ++i) candidates.Add(tables.GetItem(i));
  } else {
    // Without the preference, the candidates are the tables that the join search returns for these
    // columns. The call also fills a join list, which is not used here; the query method works out
    // its own.
    TzrJointureList jointures;
    TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(&modele, tables, sources, jointures, &candidates);
  }

  // Fields and groups in the order they are found, each once, since several fields can share the
  // same parent group.
  std::vector<const TzrChampBI*> retenus;
  const auto retenir = [&](const TzrChampBI* aChamp) {
    if (std::find(retenus.begin(), retenus.end(), aChamp) == retenus.end()) retenus.push_back(aChamp);
  };
  for (std::size_t i = 0; i < FzrChampBIList.Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList.GetItem(i);
    if (!champ || champ->IsGroupe()) continue;
    TzrChampList utilises;
    champ->RemplirChampSourceUtilise(utilises, false, true);
    // One column in a candidate table is enough: a field reading tables A and B is kept when only
    // A is a candidate. Columns without a table do not count, so a field with no table column at
    // all is left out.
    bool isAtteint = false;
    for (std::size_t j = 0; j < utilises.Count() && !isAtteint; ++j) {
      const TzrTable* table = utilises.GetItem(j)->GetTable();
      isAtteint = table && candidates.IndexOf(table) >= 0;
    }
    if (!isAtteint) continue;
    retenir(champ);
    if (aIsAvecGroupe) {
      // Goes up through every level, so a field nested two groups deep brings both groups with it.
      for (const TzrChampBI* groupe = champ->GroupeParent(); groupe; groupe = groupe->GroupeParent()) retenir(groupe);
    }
  }
  // The walk above puts a group after its first kept field. This second pass over the report's own
  // list puts fields and groups back in the report's order.
  for (std::size_t i = 0; i < FzrChampBIList.Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList.GetItem(i);
    if (std::find(retenus.begin(), retenus.end(), champ) != retenus.end()) aListe.Add(champ);
  }
  // Runs from the end so that Delete does not shift entries still to be tested. The test before
  // the decrement lets the unsigned index stop at 0 and skips an empty list.
  for (std::size_t i = aListe.Count(); i-- > 0;) {
    if (IsRetireDuZoom(aListe.GetItem(i))) aListe.Delete(i);
  }
}

// The result mixes two kinds of entries: a field computed by the database goes in as itself,
// because its formula is selected, while another field is replaced by the columns it reads. The
// list is added to, not cleared.
void TzrReport::RemplirChampSourceSsChargementZoomList(TzrChampList& aListe,
                                                       const TzrTableList* aTableDisponibleList) {
  TzrChampBIList champs;
  RemplirChampBISsChargementZoomList(champs, aTableDisponibleList, false);
  for (std::size_t i = 0; i < champs.Count(); ++i) {
    TzrChampBI* champ = champs.GetItem(i);
    if (champ->CalculType() == cBDD) {
      AjouterUneFois(aListe, champ);
    } else {
      champ->RemplirChampSourceUtilise(aListe, false, true);
    }
  }
}

// The checked fields of the current presentation, then the break fields, then the fields of the
// report's WHERE filters, each once and in that order. Entries that are not TzrChampBI are dropped
// by the cast.
std::unique_ptr<TzrChampBIList> TzrReport::ChampUtilisePourZoomList() {
  auto liste = std::make_unique<TzrChampBIList>();
  const auto ajouter = [&](TzrChamp* aChamp) {
    if (auto* champ = dynamic_cast<TzrChampBI*>(aChamp); champ && liste->IndexOf(champ) < 0) liste->Add(champ);
  };
  const auto ajouterCoches = [&](const TzrChampReportList& aRole) {
    for (std::size_t i = 0; i < aRole.Count(); ++i) {
      TzrChampReport* champ = aRole.GetItem(i);
      if (!champ || !champ->IsChecked) continue;
      // The source stands for the report field when there is one, so a source placed twice in the
      // report gives a single entry.
      ajouter(champ->zrChampSource() ? champ->zrChampSource() : champ);
    }
  };
  // Only the roles of the current report type count; fields left checked in the lists of another
  // type are ignored. Breaks and filters are added whatever the type.
  switch (FEtatType) {
    case etTableau:
      ajouterCoches(FzrChampLigneList);
      ajouterCoches(FzrChampColonneList);
      ajouterCoches(FzrChampIndicateurList);
      break;
    case etListing: ajouterCoches(FzrChampListingList); break;
    case etCellule: ajouterCoches(FzrChampCelluleList); break;
    default: break;
  }
  ajouterCoches(FzrChampRuptureList);
  if (TzrFiltreGroupe* where = zrFiltreWhere()) {
    std::vector<TzrFiltreGeneral*> filtres;
    where->GetzrFiltreRecursifList(filtres, true, false);
    for (TzrFiltreGeneral* f : filtres)
      if (auto* filtre = dynamic_cast<TzrFiltreReport*>(f)) ajouter(filtre->zrChamp());
  }
  return liste;
}

// Reads the model's source tables through the model's connection, so joins and all three filter
// levels (model, report, user) have to be in the query.
std::string TzrReport::SQLZoomSansChargement(const TzrTableList* aTableDisponibleList,
                                             TzrChampList* aChampSelectList) {
  TzrModele& modele = ModeleRequis(*this);
  TzrConnexion& connexion = ConnexionRequise(*this, modele.Connexion());
  const TzrTableList& tables = aTableDisponibleList ? *aTableDisponibleList : *modele.zrTableList();
  modele.ReaffecterChampDansLienVirtuel(&tables, FzrChampBIList);
  TzrChampList sources;
  RemplirChampSourceSsChargementZoomList(sources, &tables);
  InitialiserFiltreAttribut();
  // Stays alive to the end of the method because its Where() is read when the WHERE clause is
  // generated.
  ScopedUtilisateurReport utilisateur(*this);

  // The tables the shown fields read, then every column of them that a calculated field reads,
  // so that the detail rows carry what the destination columns are computed from.
  TzrTableList tablesLues;
  // A source that has a table gives it directly. A calculated field has none, so the tables come
  // from the columns its formula reads.
  for (std::size_t i = 0; i < sources.Count(); ++i) {
    TzrChamp* source = sources.GetItem(i);
    if (TzrTable* table = source->GetTable()) {
      AjouterUneFois(tablesLues, table);
      continue;
    }
    TzrChampList utilises;
    if (auto* champBI = dynamic_cast<TzrChampBI*>(source)) champBI->RemplirChampSourceUtilise(utilises, false, true);
    for (std::size_t j = 0; j < utilises.Count(); ++j) AjouterUneFois(tablesLues, utilises.GetItem(j)->GetTable());
  }
  for (std::size_t i = 0; i < tablesLues.Count(); ++i) {
    const TzrChampList& colonnes = tablesLues.GetItem(i)->zrChampList();
    for (std::size_t j = 0; j < colonnes.Count(); ++j) {
      TzrChamp* colonne = colonnes.GetItem(j);
      // A filled destination list marks a column that feeds a calculated field. If the shown
      // fields read only T.A, and T.B has a destination while T.C has none, T.B is added and T.C
      // is not. The added columns belong to tables already listed, so the table list needs no
      // second pass.
      if (colonne->zrChampDestList() && colonne->zrChampDestList()->Count() > 0) AjouterUneFois(sources, colonne);
    }
  }
  if (sources.Count() == 0) throw ExceptionDetail(Msg(strrs_AucunChpSelected));

  // Worked out after the extra columns are in, so that the joins, the FROM clause and the select
  // list all rest on the same sources.
  TzrJointureList jointures;
  TzrTableList tablesUtilisees;
  TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(&modele, tables, sources, jointures, &tablesUtilisees);

  std::vector<TzrChamp*> select;
  for (std::size_t i = 0; i < sources.Count(); ++i) select.push_back(sources.GetItem(i));
  std::string texte = ListeSelect(connexion, select, aChampSelectList);
  texte += TzrGenerateurSQL::ClassGenererFROM(true, &connexion, &sources, &jointures);
  texte += TzrGenerateurSQL::ClassGenererWHERE(&tablesUtilisees, true, &jointures, modele.zrFiltreWhere(),
                                               zrFiltreWhere(), utilisateur.Where(), nullptr);
  return texte + FinRequete(connexion);
}

// Reads the single table of the loaded model through the report's own connection. Every field that
// is not a group is selected, whatever the report shows, and no join is needed.
std::string TzrReport::SQLZoomAvecChargement(TzrChampList* aChampSelectList) {
  TzrModele& modele = ModeleRequis(*this);
  TzrConnexion& connexion = ConnexionRequise(*this, GetConnexion());
  TzrChampBIList champs;
  RemplirChampBISansGroupeList(champs);
  if (champs.Count() == 0) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
  InitialiserFiltreAttribut();
  ScopedUtilisateurReport utilisateur(*this);

  std::vector<TzrChamp*> select;
  for (std::size_t i = 0; i < champs.Count(); ++i) select.push_back(champs.GetItem(i));
  std::string texte = ListeSelect(connexion, select, aChampSelectList);
  texte += std::string("FROM ") + NL + "\t" + modele.GetNomTableSQLAvecDelim();
  // On AS/400 the table name is followed by the model's alias.
  if (connexion.IsAS400()) texte += " " + modele.GetAliasSQL();
  texte += std::string(NL) + NL;
  // The model's own filters and joins were applied when its table was loaded.
  texte += TzrGenerateurSQL::ClassGenererWHERE(nullptr, true, nullptr, nullptr, zrFiltreWhere(), utilisateur.Where(),
                                               nullptr);
  return texte + FinRequete(connexion);
}

}  // namespace vantelo
