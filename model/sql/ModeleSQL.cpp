// The model's own SQL: its SELECT, the join test, the read-back of its destination table, the
// CREATE TABLE of that table, the delete-before-insert filter and the snapshots of a load run.

#include <algorithm>
#include <map>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/ModeleDDL.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"

namespace vantelo {

namespace {

// A calculated field as the connection's column-type table reads it.
class ChampDDL final : public IChampDDL {
 public:
  explicit ChampDDL(TzrChampBI& aChamp) : FChamp(aChamp) {}
  std::string Nom() const override { return FChamp.GetNom(); }
  std::string NomSQL() const override { return FChamp.GetNomSQL(); }
  TChampType TypeChamp() const override { return FChamp.TypeChamp(); }
  int Taille() const override { return FChamp.Taille(); }
  bool IsGroupe() const override { return FChamp.IsGroupe(); }
  bool IsVisible() const override { return FChamp.IsVisible(); }
  bool IsClePrimaire() const override { return FChamp.IsClePrimaire(); }
  bool IsIndex() const override { return FChamp.IsIndex(); }
  std::string NomIndex() const override { return FChamp.NomIndex(); }
  // Writes to the model's own field, not to a copy, which is why this adapter and TypeColonne take
  // a non-const TzrChampBI.
  void SetNomIndex(const std::string& aNomIndex) override { FChamp.SetNomIndex(aNomIndex); }
  bool IsTypePersonnalised() const override { return FChamp.IsTypePersonnalised(); }
  std::string TypePersonnalised() const override { return FChamp.TypePersonnalised(); }

 private:
  TzrChampBI& FChamp;
};

std::string TypeColonne(const TzrConnexion& aConn, TzrChampBI& aChamp, TChampType aType) {
  return aConn.GetTypeChampBI(ChampDDL(aChamp), aType, true);
}

// The visible non-group calculated fields: the columns of the destination table.
std::vector<TzrChampBI*> ColonnesDestination(const TzrChampBIList& aListe) {
  // SQLDWSelectInsertUpdate and GetRequeteCreerTable both take their columns from here, so the
  // table created and the table read back have the same columns in the same order.
  std::vector<TzrChampBI*> colonnes;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampBI* champ = aListe.GetItem(i);
    if (champ->IsVisible() && !champ->IsGroupe()) colonnes.push_back(champ);
  }
  return colonnes;
}

bool IsTableDisponible(const TzrTableList* aTables, const TzrTable* aTable) {
  return !aTables || (aTable && aTables->Contient(aTable));
}

// Whether every table a SELECT column reads is available.
bool IsColonneDisponible(const TzrChamp* aChamp, const TzrTableList* aTables) {
  if (!aTables) return true;
  if (aChamp->IsChampSource()) return IsTableDisponible(aTables, aChamp->GetTable());
  const auto* champBI = dynamic_cast<const TzrChampBI*>(aChamp);
  if (!champBI) return true;
  if (champBI->zrChampSource()) return IsTableDisponible(aTables, champBI->zrChampSource()->GetTable());
  // A computed field is available only if all the fields listed as its sources are, each checked
  // by the same rules; with an empty list nothing is missing and the field passes.
  TzrChampList sources;
  champBI->RemplirChampSourceUtilise(sources, false, true);
  for (std::size_t i = 0; i < sources.Count(); ++i)
    if (!IsColonneDisponible(sources.GetItem(i), aTables)) return false;
  return true;
}

bool IsAgrege(const TzrChamp* aChamp) {
  const auto* champBI = dynamic_cast<const TzrChampBI*>(aChamp);
  return champBI && !champBI->IsChampSource() && champBI->Agregation() != aAucune;
}

std::string SansDeuxDerniers(std::string aTexte) {
  // Removes the separator left after the last item of a list: "A, B, " becomes "A, B". A text of
  // fewer than two characters becomes empty, as the new size must not go below zero.
  aTexte.resize(aTexte.size() >= 2 ? aTexte.size() - 2 : 0);
  return aTexte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SELECT

std::string TzrModele::SQL(bool aIsAvecIndentation, bool aIsExceptionSiVide, const TzrTableList* aTableDisponibleList,
                           const TzrChampBIList* aChampDansSelect) {
  // A hand-written statement is returned as it stands: the table restriction, the field list and
  // the indentation have no effect on it.
  if (!FIsTexteSQLAuto) return FTexteSQL;
  return GenererTexteSQL(aIsAvecIndentation, aIsExceptionSiVide, aTableDisponibleList, aChampDansSelect);
}

void TzrModele::RemplirChampBesoinSQLList(TzrChampList& aListe, const TzrChampBIList& aListeBI) const {
  aListe.Clear();
  const auto ajouter = [&aListe](TzrChamp* aChamp) {
    if (aChamp && !aListe.Contient(aChamp)) aListe.Add(aChamp);
  };
  for (std::size_t i = 0; i < aListeBI.Count(); ++i) {
    TzrChampBI* champ = aListeBI.GetItem(i);
    if (champ->IsGroupe() || !champ->IsVisible()) continue;
    // An aggregated or cBDD field is kept as itself, since the database computes it. A plain field
    // gives way to its source column and a formula field to its source fields, without duplicates:
    // fields A and B on T.X and a sum C on T.X give two entries, T.X and C.
    if (champ->Agregation() != aAucune || champ->CalculType() == cBDD) {
      ajouter(champ);
    } else if (champ->zrChampSource()) {
      ajouter(champ->zrChampSource());
    } else {
      TzrChampList sources;
      champ->RemplirChampSourceUtilise(sources, true, true);
      for (std::size_t s = 0; s < sources.Count(); ++s) ajouter(sources.GetItem(s));
    }
  }
}

std::string TzrModele::GenererTexteSQL(bool aIsAvecIndentation, bool aIsExceptionSiVide,
                                       const TzrTableList* aTableDisponibleList,
                                       const TzrChampBIList* aChampDansSelect) {
  const ScopedAliasSQLCache cacheAlias;
  const char* NL = aIsAvecIndentation ? "\r\n" : " ";
  const char* IND = aIsAvecIndentation ? "\t" : " ";
  TzrConnexion* conn = Connexion();
  const auto casse = [conn](const std::string& aNom) { return conn ? conn->GetNomElement(aNom) : aNom; };
  // Step 12 compares the address of this list with that of the model's own, so champsSelect has to
  // stay a reference: a copy would lose the ORDER BY, which a caller's own list does not get.
  const TzrChampBIList& champsSelect = aChampDansSelect ? *aChampDansSelect : *FzrChampBIList;

  // 1. Columns the SELECT needs, limited to the available tables.
  TzrChampList besoin;
  RemplirChampBesoinSQLList(besoin, champsSelect);
  // Walks from the end, so that deleting an entry does not shift those still to be checked.
  if (aTableDisponibleList)
    for (std::size_t i = besoin.Count(); i-- > 0;)
      if (!IsColonneDisponible(besoin.GetItem(i), aTableDisponibleList)) besoin.Delete(i);

  // 2. Joins between available tables.
  TzrJointureList jointuresDisponibles;
  TzrJointureList* jointures = FzrJointureList.get();
  if (aTableDisponibleList && jointures) {
    // Both tables must be available: a join with one side outside could bring into the statement a
    // table that this sub-query does not read.
    for (std::size_t i = 0; i < jointures->Count(); ++i) {
      TzrJointure* j = jointures->GetItem(i);
      if (IsTableDisponible(aTableDisponibleList, j->RetrouverTable1()) &&
          IsTableDisponible(aTableDisponibleList, j->RetrouverTable2()))
        jointuresDisponibles.Add(j);
    }
    jointures = &jointuresDisponibles;
  }

  // 3. Calculated fields available over those tables.
  std::vector<TzrChampBI*> disponibles;
  // Taken from all the model's fields, not from champsSelect, hidden ones and groups included; a
  // field without a source column passes whatever the restriction. Step 10 counts the aggregated
  // fields in this list and step 12 takes the sorted ones from it.
  for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i) {
    TzrChampBI* champ = FzrChampBIList->GetItem(i);
    if (!champ->zrChampSource() || IsTableDisponible(aTableDisponibleList, champ->zrChampSource()->GetTable())) {
      champ->PlaceDansRequete = -1;
      disponibles.push_back(champ);
    }
  }

  // 4. Column texts. The places are also kept here, so that a column of an earlier SELECT never
  // passes for one of this SELECT.
  std::map<const TzrChamp*, int> places;
  std::vector<std::string> colonnes;
  for (std::size_t p = 0; p < besoin.Count(); ++p) {
    TzrChamp* entree = besoin.GetItem(p);
    const auto* champBI = dynamic_cast<TzrChampBI*>(entree);
    std::string texte;
    TzrChamp* place = entree;
    if (champBI && !champBI->IsChampSource() && champBI->zrChampSource()) {
      // The place and the alias go to the source column, not to the field, so the sort in step 12
      // has to look under both. Plain fields do not come this way: RemplirChampBesoinSQLList has
      // already replaced them by their source.
      place = champBI->zrChampSource();
      texte = TzrChamp::ClassAjouterAgregation(place->FormuleSQL(false, false, 1, {}, 0), champBI->Agregation(), false);
    } else {
      texte = entree->FormuleSQL(true, false, 1, {}, 0);
    }
    place->PlaceDansRequete = static_cast<int>(p);
    // Counts from 0, in the order of the SELECT list; column numbers in SQL start at 1, hence the
    // + 1 in steps 10 and 12.
    places[place] = static_cast<int>(p);
    if (conn && conn->IsAliasChamp) texte += " AS " + casse(place->GetAliasSQL());
    colonnes.push_back(std::move(texte));
  }

  // 5. Nothing to select.
  if (colonnes.empty()) {
    if (aIsExceptionSiVide) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
    return {};
  }

  // 6. SELECT list.
  std::string texte = "SELECT ";
  if (FIsDistinct) texte += "DISTINCT ";
  if (aIsAvecIndentation) texte += "\r\n";
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    texte += IND + colonnes[i];
    if (i + 1 < colonnes.size()) texte += ", ";
    texte += NL;
  }
  texte += NL;

  // 7-9. FROM and WHERE.
  texte += TzrGenerateurSQL::ClassGenererFROM(aIsAvecIndentation, conn, &besoin, jointures);
  // Passing the model's own table list is the same as no restriction. The test is on the address,
  // so a copy holding the same tables would count as a restriction.
  const TzrTableList* restriction = aTableDisponibleList == FzrTableList.get() ? nullptr : aTableDisponibleList;
  texte += TzrGenerateurSQL::ClassGenererWHERE(restriction, aIsAvecIndentation, jointures, zrFiltreWhere(), nullptr,
                                               nullptr, nullptr);

  // 10. GROUP BY when aggregated and plain columns mix, or for a HAVING without aggregated field.
  const auto nbreAgreges = static_cast<std::size_t>(std::count_if(
      disponibles.begin(), disponibles.end(), [](const TzrChampBI* c) { return c->Agregation() != aAucune; }));
  const bool hasHaving =
      TzrGenerateurSQL::ClassHasClauseHAVING(restriction, zrFiltreHaving(), nullptr, nullptr, nullptr);
  // One sum beside two plain columns: 1 is neither 0 nor 3, so the plain columns are grouped. Two
  // sums alone: 2 equals 2, no GROUP BY. No sum but a HAVING: the selected columns are grouped.
  if ((nbreAgreges != 0 && nbreAgreges != colonnes.size()) || (nbreAgreges == 0 && hasHaving)) {
    std::string items;
    for (std::size_t p = 0; p < besoin.Count(); ++p) {
      TzrChamp* entree = besoin.GetItem(p);
      if (IsAgrege(entree)) continue;
      // p + 1 is the place in the SELECT, counted with the aggregated columns that are skipped:
      // for plain, sum, plain the numbers are 1 and 3.
      if (conn && conn->IsGroupByUtiliseIndex()) items += " " + std::to_string(p + 1) + ", ";
      else
        items += std::string(aIsAvecIndentation ? "\r\n\t" : " ") + entree->FormuleSQL(false, false, 1, {}, 0) + ", ";
    }
    // Every column aggregated (the count differs through hidden aggregated fields): the statement
    // groups nothing, and an empty GROUP BY would not parse.
    if (!items.empty()) texte += "GROUP BY " + SansDeuxDerniers(items) + (aIsAvecIndentation ? "\r\n\r\n" : " ");
  }

  // 11. HAVING.
  texte += TzrGenerateurSQL::ClassGenererHAVING(restriction, aIsAvecIndentation, zrFiltreHaving(), nullptr, nullptr,
                                                nullptr);

  // 12. ORDER BY for the model's own fields.
  if (&champsSelect == FzrChampBIList.get()) {
    std::vector<TzrChampBI*> tries;
    for (TzrChampBI* champ : disponibles)
      if (!champ->IsGroupe() && champ->Tri() != tAucun) tries.push_back(champ);
    const bool isTriCle = FModeInsertion == iInsertUpdate && !FIsSansTriCleMiseAJour;
    if (!tries.empty() || isTriCle) {
      // Equal sort numbers keep the order of the model's fields, and the numbers are then written
      // back without gaps: 5, 5, 9 become 1, 2, 3. Generating the SQL therefore changes the fields
      // themselves.
      std::stable_sort(tries.begin(), tries.end(),
                       [](const TzrChampBI* a, const TzrChampBI* b) { return a->NoOrdreTri() < b->NoOrdreTri(); });
      for (std::size_t i = 0; i < tries.size(); ++i) tries[i]->SetNoOrdreTri(static_cast<int>(i) + 1);

      struct Item {
        TzrChamp* Champ;
        bool IsDecroissant;
      };
      std::vector<Item> items;
      // A cInterne key is replaced by the fields it is computed from, each in the key's direction
      // and ahead of the user's sorts. Another key goes to the front, unless it is already among
      // the sorted fields, where a second entry would name it twice.
      if (isTriCle && FChampInsertUpdate) {
        if (FChampInsertUpdate->CalculType() == cInterne) {
          TzrChampList sources;
          FChampInsertUpdate->RemplirChampSourceUtilise(sources, false, true);
          for (std::size_t i = 0; i < sources.Count(); ++i)
            items.push_back({sources.GetItem(i), FChampInsertUpdate->Tri() == tDecroissant});
        } else if (std::find(tries.begin(), tries.end(), FChampInsertUpdate) == tries.end()) {
          tries.insert(tries.begin(), FChampInsertUpdate);
        }
      }
      for (TzrChampBI* champ : tries) items.push_back({champ, champ->Tri() == tDecroissant});

      std::vector<std::string> textes;
      const bool isIndex = conn && conn->IsOrderByUtiliseIndex();
      for (const Item& item : items) {
        if (isIndex) {
          // A field without a column of this SELECT (a formula field) cannot be named by number.
          auto trouve = places.find(item.Champ);
          const auto* champBI = dynamic_cast<const TzrChampBI*>(item.Champ);
          // Step 4 files a field with a source column under that column, so a field not found
          // itself is sought under its source.
          if (trouve == places.end() && champBI && champBI->zrChampSource())
            trouve = places.find(champBI->zrChampSource());
          if (trouve == places.end()) continue;
          textes.push_back(std::to_string(trouve->second + 1) + (item.IsDecroissant ? " DESC" : ""));
        } else {
          textes.push_back(item.Champ->FormuleSQL(true, false, 1, {}, 0) + (item.IsDecroissant ? " DESC" : ""));
        }
      }
      // No item: a bare ORDER BY would not parse.
      if (!textes.empty()) {
        texte += std::string("ORDER BY ") + NL;
        if (isIndex) {
          texte += IND;
          for (std::size_t i = 0; i < textes.size(); ++i) texte += (i ? ", " : "") + textes[i];
        } else {
          for (std::size_t i = 0; i < textes.size(); ++i)
            texte += IND + textes[i] + (i + 1 < textes.size() ? ", " : "") + NL;
        }
        texte += NL;
      }
    }
  }

  // 13. The connection's end-of-query suffix.
  if (conn && !conn->SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + conn->SyntaxeSQL().ParametreFinRequete;
  return texte;
}

// Counts the rows the selected joins bring back, without the model's filters, so that the number
// speaks of the joins alone.
std::string TzrModele::GetTexteTesterJointure() {
  const ScopedAliasSQLCache cacheAlias;
  TzrConnexion* conn = Connexion();
  TzrJointureList jointures;
  TzrChampList champs;
  if (FzrJointureList) {
    for (std::size_t i = 0; i < FzrJointureList->Count(); ++i) {
      TzrJointure* j = FzrJointureList->GetItem(i);
      if (!j->IsSelected()) continue;
      jointures.Add(j);
      // The FROM is built from these columns, as there is no SELECT list here to take them from. A
      // join side without a column is skipped, and a column used by several joins is entered once.
      for (TzrChamp* champ : {j->zrChamp1(), j->zrChamp2()})
        if (champ && !champs.Contient(champ)) champs.Add(champ);
    }
  }
  std::string texte = "SELECT COUNT(*) \r\n";
  texte += TzrGenerateurSQL::ClassGenererFROM(true, conn, &champs, &jointures);
  texte += TzrGenerateurSQL::ClassGenererWHERE(nullptr, true, &jointures, nullptr, nullptr, nullptr, nullptr);
  if (conn && !conn->SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + conn->SyntaxeSQL().ParametreFinRequete;
  return texte;
}

void TzrModele::TesterJointure() {
  TzrConnexion* conn = Connexion();
  TzrConnection* pilote = conn ? conn->zrConnectionSource() : nullptr;
  // Thrown outside the try below, so a model without a driver reaches the caller as an exception,
  // while a failure of the query is shown to the user.
  if (!pilote) throw InternalError("le modèle " + GetNom() + " n'a pas de pilote de connexion");
  // The driver is closed afterwards even when it was open before the test.
  struct Fermeture {
    TzrConnection& Pilote;
    ~Fermeture() {
      // An exception leaving a destructor would end the program, so a failure to close has to stop
      // here.
      try {
        if (Pilote.IsConnected()) Pilote.Close();
      } catch (const std::exception&) {
        // Closing a session that already failed has nothing left to report.
      }
    }
  } fermeture{*pilote};
  // Declared before the try so that the catch can show the statement; it is still empty when the
  // failure came from generating it.
  std::string texte;
  try {
    texte = GetTexteTesterJointure();
    if (!pilote->IsConnected()) pilote->Open();
    std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
    query->SetSQL(texte);
    TDataSet& donnees = query->DataSet();
    std::string nombre;
    {
      CurseurOccupe occupe;
      donnees.Open();
      nombre = donnees.Eof() ? std::string("0") : donnees.AsString(0);
    }
    donnees.Close();
    MontrerMessage(Msg(strrs_JointureRemonteElements, nombre), mtInformation, Boutons({mbOK}));
  } catch (const std::exception& e) {
    // The database's own words go with the message: they say what is wrong with the joins.
    const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
    std::string message = detail ? detail->Message() : e.what();
    if (detail && !detail->Detail().empty()) message += "\r\n" + detail->Detail();
    MontrerMessageDetail(message, mtInformation, Boutons({mbOK}), texte);
  }
}

// Reads the destination table back, sorted by the update key when there is one. Besides returning
// the text, it passes it to MontrerInformation.
std::string TzrModele::SQLDWSelectInsertUpdate() {
  const std::vector<TzrChampBI*> colonnes = ColonnesDestination(*FzrChampBIList);
  if (colonnes.empty()) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
  std::string texte = "SELECT ";
  for (std::size_t i = 0; i < colonnes.size(); ++i) texte += (i ? ", " : "") + colonnes[i]->GetNomSQL();
  texte += " FROM " + NomTableSQL(true);
  if (FChampInsertUpdate) texte += " ORDER BY " + FChampInsertUpdate->GetNomSQL();
  MontrerInformation(texte, false);
  return texte;
}

// ---------------------------------------------------------------------------------------------
// Warehouse destination

std::string TzrModele::GetRequeteCreerTable() {
  const std::vector<TzrChampBI*> colonnes = ColonnesDestination(*FzrChampBIList);
  if (colonnes.empty()) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
  const TzrConnexion* dw = ConnexionDW();
  std::string texte = "CREATE TABLE " + NomTableSQL(true) + " (";
  std::string definitions;
  for (TzrChampBI* champ : colonnes) {
    definitions += champ->GetNomSQL() + " ";
    if (dw) definitions += TypeColonne(*dw, *champ, champ->TypeChamp());
    // Each branch ends with the two characters " ,", which SansDeuxDerniers takes off after the
    // last column. A shorter or longer ending would eat into the definition or leave a stray
    // character.
    if (champ->IsClePrimaire()) definitions += " NOT NULL ,";
    else if (dw && dw->IsSQLServer() && champ->TypeChamp() != ftzrTexte) definitions += " NULL ,";
    else definitions += " ,";
  }
  texte += SansDeuxDerniers(definitions) + ")";
  if (dw && dw->IsOracle() && dw->IsOracleGererTailleDW)
    texte += " STORAGE ( INITIAL 1M NEXT 5M MINEXTENTS 1 MAXEXTENTS UNLIMITED PCTINCREASE 0 )";
  if (dw && !dw->SyntaxeSQL().ParametreCreateTable.empty()) texte += " " + dw->SyntaxeSQL().ParametreCreateTable;
  return texte;
}

// Builds the delete condition and hangs it in the model's filter tree for one run.
// LibererFiltreDeleteInsert must follow before the next call: otherwise FzrFiltreDeleteInsert is
// overwritten and the earlier filter can no longer be released through it.
void TzrModele::CreerFiltreDeleteInsert(bool aIsSuppression) {
  // The filter's setters clear the load dates; building it must not restart the next load.
  const TDateTime dateETL = FDateDernierETL;
  const TDateTime dateETLOK = FDateDernierETLOK;
  const auto remettreDates = [&] {
    FDateDernierETL = dateETL;
    FDateDernierETLOK = dateETLOK;
  };
  auto* filtre = new TzrFiltre(this);
  FzrFiltreDeleteInsert = filtre;
  TzrChamp* champ = FzrChampDeleteInsert;
  // When rows are read, the condition bears on the source column if there is one; for the deletion
  // it bears on the calculated field itself.
  if (champ && !aIsSuppression && FzrChampDeleteInsert->zrChampSource()) champ = FzrChampDeleteInsert->zrChampSource();
  filtre->SetzrChamp(champ);
  filtre->SetOperateur(FOperateurDeleteInsert);
  remettreDates();
  for (const std::string& valeur : FValeurDeleteInsert.Lignes()) filtre->Valeur1().Add(valeur);
  filtre->SetValeur2(FValeurDeleteInsert2);
  remettreDates();
  if (!FIsTexteAutomatiqueDeleteInsert) {
    filtre->IsTexteAutomatique = false;
    filtre->Texte = FTexteDeleteInsert;
  }
  TzrFiltreGroupe* racine = zrFiltreWhere();
  // With a root "A or B" and a delete condition D, adding D to the root would give "A or B or D",
  // and rows matching A alone would pass. Under the new root it reads "(A or B) and D".
  if (racine->OperateurLogique() == opOu) {
    // An OR root would OR the delete condition in: it goes under a new AND root for the run.
    FRacineMiseDeCote = racine;
    std::vector<TzrFiltreGeneral*> noeuds;
    racine->GetzrFiltreRecursifList(noeuds, false, true);
    std::string nom;
    // Takes the first free number: with Groupe1 and Groupe3 in the tree, the name is Groupe2.
    for (int n = 1; nom.empty(); ++n) {
      const std::string candidat = "Groupe" + std::to_string(n);
      if (std::none_of(noeuds.begin(), noeuds.end(),
                       [&](const TzrFiltreGeneral* f) { return f->GetNom() == candidat; }))
        nom = candidat;
    }
    auto* temporaire = new TzrFiltreGroupe(this, nullptr, nom);
    temporaire->AjouterEnfant(racine);
    SetzrFiltreWhere(temporaire);
    racine = temporaire;
  }
  racine->AjouterEnfant(filtre);
}

// Undoes CreerFiltreDeleteInsert, and does nothing when neither member is set, so a second call
// has no effect. When a root was set aside, the current root must still be the temporary group.
void TzrModele::LibererFiltreDeleteInsert() {
  if (FzrFiltreDeleteInsert) {
    FzrFiltreDeleteInsert->Liberer();
    FzrFiltreDeleteInsert = nullptr;
  }
  if (FRacineMiseDeCote) {
    TzrFiltreGroupe* temporaire = zrFiltreWhere();
    // The old root is taken out before the temporary group is released, so that it is no longer
    // its child at that moment. It then becomes the root again, and its parent is cleared because
    // that group is gone.
    temporaire->RetirerEnfant(FRacineMiseDeCote);
    temporaire->Liberer();
    SetzrFiltreWhere(FRacineMiseDeCote);
    FRacineMiseDeCote->SetzrGroupeParent(nullptr);
    FRacineMiseDeCote = nullptr;
  }
}

TzrInstantane TzrModele::SaisirInstantane(bool aIsInclureCoupleDestSource) const {
  TzrInstantane instantane{FIsModified, FDateDernierETL, FDateDernierETLOK, {}, {}};
  // The pairs hold pointers, so the fields and columns must still exist when the snapshot is
  // restored. ReaffecterChampDansLienVirtuel and ReaffecterChampSourceInitial pass false, because
  // restoring the sources would undo the very columns they have just set.
  if (aIsInclureCoupleDestSource)
    for (std::size_t i = 0; i < FzrChampBIList->Count(); ++i)
      if (TzrChampBI* champ = FzrChampBIList->GetItem(i); champ->zrChampSource())
        instantane.UppletList.push_back({champ, champ->zrChampSource()});
  return instantane;
}

void TzrModele::RetablirInstantane(const TzrInstantane& aInstantane) {
  for (const TzrUpplet& upplet : aInstantane.UppletList) upplet.Valeur1->SetzrChampSource(upplet.Valeur2);
  // Restored after the source columns, so that whatever their setter does to the dates or to the
  // flag is undone.
  FDateDernierETL = aInstantane.DateDernierETL;
  FDateDernierETLOK = aInstantane.DateDernierETLOK;
  FIsModified = aInstantane.IsModified;
}

bool TzrModele::IsClePrimaireInsertUpdateUtiliseChamp(const TzrChampBI* aChamp) const {
  return FIsChargement && FModeInsertion == iInsertUpdate && aChamp && aChamp == FChampInsertUpdate;
}

bool TzrModele::IsClePrimaireInsertUpdateEstDansTable(const TzrTable* aTable) const {
  if (!FChampInsertUpdate || !FIsChargement || FModeInsertion != iInsertUpdate) return false;
  TzrChampList sources;
  FChampInsertUpdate->RemplirChampSourceUtilise(sources, true, true);
  for (std::size_t i = 0; i < sources.Count(); ++i)
    if (sources.GetItem(i)->GetTable() == aTable) return true;
  return false;
}

bool TzrModele::IsCritereDeleteInsertUtiliseChamp(const TzrChampBI* aChamp) const {
  if (!FIsChargement || FModeInsertion != iSupprLigneInsert || !aChamp) return false;
  if (aChamp == FzrChampDeleteInsert) return true;
  // The text is searched only when it was written by hand; otherwise the comparison above decides
  // alone. The brackets keep "Prix" from being found in "[PrixTotal]", and lowering both sides
  // lets "[PRIX]" match.
  return !FIsTexteAutomatiqueDeleteInsert &&
         LowerAscii(FTexteDeleteInsert).find(LowerAscii("[" + aChamp->GetNom() + "]")) != std::string::npos;
}

}  // namespace vantelo
