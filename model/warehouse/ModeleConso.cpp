/*
 * Makes several source tables readable as one: a consolidated field keeps a list of feeding
 * columns, and the model works on one selected table at a time. LierChamp, or loading from XML,
 * fills those lists. SetNoTable then moves the fields' current source to their column in the
 * chosen table, and SQL writes a query over that table alone, so a caller going through the tables
 * selects each one before asking for its SQL. A field left with neither source nor formula reads
 * as null. Snapshots and the delete-insert filter are also passed down to the models behind the
 * tables.
 */
#include "model/warehouse/ModeleConso.h"

#include <algorithm>
#include <cmath>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/objects/TexteChamp.h"

namespace vantelo {

namespace {

// Texts that do not convert read as false, 0 and day 0 rather than failing: a null field is read
// by every row of a run.
bool TexteEnBooleen(const std::string& aTexte) {
  // Any number other than zero counts as true: "-1" gives true, while "0" and "abc" give false.
  if (aTexte.empty()) return false;
  if (SameTextAscii(aTexte, "true") || SameTextAscii(aTexte, "vrai")) return true;
  const auto nombre = TryStrToFloat(aTexte, *FormatMachine());
  return nombre && *nombre != 0;
}
double TexteEnNombre(const std::string& aTexte) { return TryStrToFloat(aTexte, *FormatMachine()).value_or(0); }
double TexteEnDateTime(const std::string& aTexte) { return TryStrToDateTime(aTexte, *FormatMachine()).value_or(0); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrChampConso

TzrChampConso::TzrChampConso(TzrComponent* aOwner) : TzrChampBI(aOwner) {}

TzrChampConso::TzrChampConso(TzrComponent* aOwner, TzrList* aList) : TzrChampBI(aOwner) { SetList(aList); }

// The base constructor takes aChampSource as the current source; the feeding list is separate and
// has to be filled here. A null source leaves that list empty.
TzrChampConso::TzrChampConso(TzrComponent* aOwner, TzrList* aList, TzrChamp* aChampSource, TzrChampBI* aGroupeParent)
    : TzrChampBI(aOwner, aList, aChampSource, aGroupeParent) {
  AjouterChampSource(aChampSource);
}

// The call is virtual but, made from a destructor, it runs this class's version even if a subclass
// overrides it.
TzrChampConso::~TzrChampConso() { ViderChampSourceList(); }

// Keeps both sides of the link in step: the column in this field's list, and the field among the
// column's destinations. A null or already listed column is ignored. The order of addition
// matters, since SurvitASuppressionSource falls back on the first column left.
void TzrChampConso::AjouterChampSource(TzrChamp* aChamp) {
  if (!aChamp || FzrChampSourceList.Contient(aChamp)) return;
  FzrChampSourceList.Add(aChamp);
  if (TzrChampList* destinations = aChamp->zrChampDestList(); destinations && !destinations->Contient(this))
    destinations->Add(this);
}

void TzrChampConso::ViderChampSourceList() {
  for (std::size_t i = 0; i < FzrChampSourceList.Count(); ++i) {
    TzrChamp* source = FzrChampSourceList.GetItem(i);
    // The current source keeps its link to this field, because zrChampSource still points at it
    // once the list is cleared.
    if (source != zrChampSource() && source->zrChampDestList()) source->zrChampDestList()->Remove(this);
  }
  // The feeding columns belong to their tables: only the references go.
  FzrChampSourceList.Clear();
}

// Drops the reference on this side only: the column's destination list is not touched here and no
// replacement source is chosen, unlike in SurvitASuppressionSource.
void TzrChampConso::DetacherSource(const TzrChamp* aSource) {
  TzrChampBI::DetacherSource(aSource);
  FzrChampSourceList.Remove(const_cast<TzrChamp*>(aSource));
}

// Returns whether the field can outlive the column. With one feeding column or none it answers
// false and changes nothing, leaving the outcome to the caller.
bool TzrChampConso::SurvitASuppressionSource(TzrChamp* aSource) {
  if (FzrChampSourceList.Count() <= 1) return false;
  FzrChampSourceList.Remove(aSource);
  if (TzrChampList* destinations = aSource->zrChampDestList()) destinations->Remove(this);
  // When another column was the current source, the formula does not name the deleted one as its
  // source, so it stays as it is.
  if (zrChampSource() != aSource) return true;
  if (FzrChampSourceList.Count() == 0) {
    SetzrChampSource(nullptr);
    return true;
  }
  TzrChamp* nouvelle = FzrChampSourceList.GetItem(0);
  const auto reference = [](const TzrChamp* aColonne) {
    const TzrTable* table = aColonne->GetTable();
    return ReferenceColonne(table ? table->Alias() : std::string(), aColonne->GetNom());
  };
  // The new text is worked out while the formula still names the old column, and is set after the
  // source so that whatever SetzrChampSource does to the formula is overwritten. Only the column
  // reference changes: a formula doubling the amount of table A becomes one doubling the amount of
  // table B.
  const std::string texte = RemplacerSansCasse(GetTexteFormule(), reference(aSource), reference(nouvelle));
  SetzrChampSource(nouvelle);
  SetTexteFormule(texte);
  return true;
}

// For a text field of size 20 fed by columns of 30 and 10, the result is 30, so the longest source
// value fits.
int TzrChampConso::GetTaille() const {
  int taille = TzrChampBI::GetTaille();
  if (TypeChamp() != ftzrTexte) return taille;
  for (std::size_t i = 0; i < FzrChampSourceList.Count(); ++i)
    taille = std::max(taille, FzrChampSourceList.GetItem(i)->GetTaille());
  return taille;
}

// Without a feeding column it returns early, which also avoids dividing by zero. The division is
// an integer one: with 4 sources, position 50 of source 1 gives (50 + 100) / 4 = 37.
void TzrChampConso::IntercepterOnRafraichirValeurSourceList(TzrComponent* /*Sender*/, int aPosition) {
  if (!OnRafraichirValeurList || FzrChampSourceList.Count() == 0) return;
  const int sources = static_cast<int>(FzrChampSourceList.Count());
  OnRafraichirValeurList(this, (aPosition + NoChamp * 100) / sources);
}

// The typed getters for the current value share this pattern: a field without value converts its
// stored text, which GetIsNull has emptied if it was called before, giving false or 0. Otherwise
// the calculated field's own reading applies.
bool TzrChampConso::GetValeurBooleen(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnBooleen(ValeurTexteDirecte()) : TzrChampBI::GetValeurBooleen(aNoLigne);
}
double TzrChampConso::GetValeurDateTime(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnDateTime(ValeurTexteDirecte()) : TzrChampBI::GetValeurDateTime(aNoLigne);
}
double TzrChampConso::GetValeurNumerique(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnNombre(ValeurTexteDirecte()) : TzrChampBI::GetValeurNumerique(aNoLigne);
}
std::string TzrChampConso::GetValeurTexte(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? std::string() : TzrChampBI::GetValeurTexte(aNoLigne);
}
bool TzrChampConso::GetIsNull(const TzrNoLigne* aNoLigne) {
  if (!IsSansValeur()) return TzrChampBI::GetIsNull(aNoLigne);
  // This test has a side effect: it empties the stored text, so that a typed getter called
  // afterwards does not convert a text left from an earlier row or table.
  StockerValeurTexte({});
  return true;
}
// The previous-value getters convert the previous text, kept apart from the current one.
// GetIsPrecedentNull stores nothing, so asking it does not alter that text.
bool TzrChampConso::GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnBooleen(ValeurPrecedenteTexteDirecte())
                        : TzrChampBI::GetValeurPrecedenteBooleen(aNoLigne);
}
double TzrChampConso::GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnDateTime(ValeurPrecedenteTexteDirecte())
                        : TzrChampBI::GetValeurPrecedenteDateTime(aNoLigne);
}
double TzrChampConso::GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? TexteEnNombre(ValeurPrecedenteTexteDirecte())
                        : TzrChampBI::GetValeurPrecedenteNumerique(aNoLigne);
}
std::string TzrChampConso::GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? std::string() : TzrChampBI::GetValeurPrecedenteTexte(aNoLigne);
}
bool TzrChampConso::GetIsPrecedentNull(const TzrNoLigne* aNoLigne) {
  return IsSansValeur() ? true : TzrChampBI::GetIsPrecedentNull(aNoLigne);
}

// The exclusion flag received is ignored: without feeding columns the base is always called with
// true. Columns already in aChampList are not added twice, so several fields can share one list.
void TzrChampConso::RemplirChampSourceUtilise(TzrChampList& aChampList, bool /*aIsExclureAgreged*/,
                                              bool aIsPourTable) const {
  if (FzrChampSourceList.Count() == 0) {
    TzrChampBI::RemplirChampSourceUtilise(aChampList, true, aIsPourTable);
    return;
  }
  const auto* conso = dynamic_cast<const TzrModeleConso*>(GetModele());
  const TzrTableList* tables = conso ? conso->zrTableList() : nullptr;
  const TzrTable* selectionnee = nullptr;
  // With an index out of range the selection stays null, and the columns that belong to a table
  // are then all skipped below.
  if (tables && conso->NoTable() >= 0 && static_cast<std::size_t>(conso->NoTable()) < tables->Count())
    selectionnee = tables->GetItem(conso->NoTable());
  for (std::size_t i = 0; i < FzrChampSourceList.Count(); ++i) {
    TzrChamp* source = FzrChampSourceList.GetItem(i);
    if (conso && source->GetTable() != selectionnee) continue;
    if (!aChampList.Contient(source)) aChampList.Add(source);
  }
}

// Answers true at the first reason found: the base class's own, a count of feeding columns that
// differs from the count of tables, or an internally calculated field behind one of the columns.
bool TzrChampConso::RequiresTransformation() const {
  if (TzrChampBI::RequiresTransformation()) return true;
  const TzrModele* modele = GetModele();
  const TzrTableList* tables = modele ? modele->zrTableList() : nullptr;
  // With 3 tables and 2 feeding columns, one table has nothing to give this field, so the answer
  // is true.
  if (!tables || FzrChampSourceList.Count() != tables->Count()) return true;
  for (std::size_t i = 0; i < FzrChampSourceList.Count(); ++i) {
    auto* source = dynamic_cast<TzrChampBI*>(FzrChampSourceList.GetItem(i));
    TzrTable* table = source ? source->GetTable() : nullptr;
    TzrModele* modeleSource = table ? table->GetzrModeleSource() : nullptr;
    // Reached only for a column that is itself a model field, from a table with a source model. If
    // a link of that chain is missing, the column does not force the transformation.
    if (modeleSource && !modeleSource->IsChargement() && source->zrChampBIPere &&
        source->zrChampBIPere->CalculType() == cInterne)
      return true;
  }
  return false;
}

// Each feeding column is saved by its table's alias and its SQL name rather than by position, and
// Charger finds it again by that pair. A column without a table gets an empty alias.
pugi::xml_node TzrChampConso::Sauver(pugi::xml_node aXMLNode) {
  pugi::xml_node element = TzrChampBI::Sauver(aXMLNode);
  pugi::xml_node liste = element.append_child("zrChampSourceList");
  for (std::size_t i = 0; i < FzrChampSourceList.Count(); ++i) {
    TzrChamp* source = FzrChampSourceList.GetItem(i);
    pugi::xml_node noeud = liste.append_child("zrChampSource");
    const TzrTable* table = source->GetTable();
    noeud.append_attribute("zrTableSource").set_value(table ? table->Alias().c_str() : "");
    noeud.text().set(source->GetNomSQL().c_str());
  }
  return element;
}

void TzrChampConso::Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  pugi::xml_node liste = aXMLNode.child("zrChampSourceList");
  // The pairs are copied into strings because the node they come from is removed before they are
  // used.
  std::vector<std::pair<std::string, std::string>> entrees;
  for (pugi::xml_node noeud : liste.children("zrChampSource"))
    entrees.emplace_back(noeud.attribute("zrTableSource").as_string(), noeud.text().as_string());
  // Removed so that the base class loads the element without this list; the caller's document is
  // therefore changed by loading.
  if (liste) aXMLNode.remove_child(liste);
  TzrChampBI::Charger(aXMLNode, aGererErreur);
  TzrModele* modele = GetModele();
  // The columns are looked up in the model's tables, so these must be loaded before its fields. A
  // light model keeps an empty feeding list.
  if (!modele || modele->IsLight() || !modele->zrTableList()) return;
  for (const auto& [alias, nomSQL] : entrees) {
    TzrTable* table = modele->zrTableList()->GetByAlias(alias);
    // An unknown alias or column is passed over without calling the error handler, and the field
    // loads with the sources that were found.
    if (!table) continue;
    if (TzrChamp* source = table->zrChampList().GetByNomSQL(nomSQL, false, false)) AjouterChampSource(source);
  }
}

// ---------------------------------------------------------------------------------------------
// TzrModeleConso

TzrModeleConso::TzrModeleConso(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight)
    : TzrModeleDW(aOwner, aList, aNom, aIsLight) {}
TzrModeleConso::TzrModeleConso(TzrComponent* aOwner) : TzrModeleDW(aOwner) {}

// SetNoTable stores its index unchecked, so the range is tested here: a negative or too large one
// gives null, and callers treat that as no selection.
TzrTable* TzrModeleConso::TableSelectionnee() const {
  TzrTableList* tables = zrTableList();
  if (!tables || FNoTable < 0 || static_cast<std::size_t>(FNoTable) >= tables->Count()) return nullptr;
  return tables->GetItem(FNoTable);
}

// An index out of range is accepted and leaves all the consolidated fields outside groups without
// source or formula, hence null when read.
void TzrModeleConso::SetNoTable(int aNoTable) {
  FNoTable = aNoTable;
  TzrTable* table = TableSelectionnee();
  TzrChampBIList& champs = zrChampBIList();
  for (std::size_t i = 0; i < champs.Count(); ++i) {
    TzrChampBI* champ = champs.GetItem(i);
    if (champ->IsGroupe()) continue;
    // Cleared before the search, so that a field with no column in the new table does not go on
    // reading the previous table's.
    champ->SetzrChampSource(nullptr);
    auto* conso = dynamic_cast<TzrChampConso*>(champ);
    if (!conso) continue;
    const TzrChampList& sources = conso->zrChampSourceList();
    for (std::size_t j = 0; j < sources.Count(); ++j) {
      if (table && sources.GetItem(j)->GetTable() == table) {
        conso->SetzrChampSource(sources.GetItem(j));
        break;
      }
    }
    if (!conso->zrChampSource()) conso->ViderFormule();
  }
}

// Names are compared exactly, case included. Calling it again for the same table adds nothing,
// since AjouterChampSource ignores known columns. It does not change the current source:
// SetNoTable has to be called for the new columns to be read.
void TzrModeleConso::LierChamp(TzrTable* aTable) {
  if (!aTable) return;
  TzrChampBIList& champs = zrChampBIList();
  TzrChampList& colonnes = aTable->zrChampList();
  for (std::size_t i = 0; i < colonnes.Count(); ++i) {
    TzrChamp* colonne = colonnes.GetItem(i);
    if (colonne->IsGroupe()) continue;
    for (std::size_t j = 0; j < champs.Count(); ++j) {
      TzrChampBI* champ = champs.GetItem(j);
      if (champ->IsGroupe() || champ->GetNom() != colonne->GetNom()) continue;
      if (auto* conso = dynamic_cast<TzrChampConso*>(champ)) {
        conso->AjouterChampSource(colonne);
        // One column feeds the first consolidated field of its name. A field of that name that is
        // not consolidated is passed over and the search goes on.
        break;
      }
    }
  }
}

// The last two parameters are unused, as the selected table alone decides what is read. Without
// indentation the separators are spaces, which keeps the query on one line.
std::string TzrModeleConso::SQL(bool aIsAvecIndentation, bool aIsExceptionSiVide, const TzrTableList* /*aTableDispo*/,
                                const TzrChampBIList* /*aChampDansSelect*/) {
  TzrTable* table = TableSelectionnee();
  TzrConnexion* conn = Connexion();
  const std::string s1 = aIsAvecIndentation ? "\r\n" : " ";
  const std::string prefixe = aIsAvecIndentation ? "\t" : " ";
  const std::string s2 = aIsAvecIndentation ? "\r\n\t" : " ";
  const std::string s3 = aIsAvecIndentation ? "\r\n\r\n" : " ";
  const auto casse = [conn](const std::string& aNom) { return conn ? conn->GetNomElement(aNom) : aNom; };

  // When the source model is loaded, the delete-insert filter has to name a column of the table in
  // the FROM, so it is pointed at the selected table's feeding column before the conditions are
  // written below. For a source that is not loaded, CreerFiltreDeleteInsert puts the filter on the
  // source model instead.
  if (TzrChampBI* champDI = zrChampDeleteInsert();
      champDI && zrFiltreDeleteInsert() && ModeInsertion() == iSupprLigneInsert && table) {
    TzrModele* source = table->GetzrModeleSource();
    auto* conso = dynamic_cast<TzrChampConso*>(champDI);
    if (source && source->IsChargement() && conso) {
      const TzrChampList& sources = conso->zrChampSourceList();
      for (std::size_t i = 0; i < sources.Count(); ++i) {
        if (sources.GetItem(i)->GetTable() != table) continue;
        zrFiltreDeleteInsert()->ChangerChampSansModifierModele(sources.GetItem(i));
        break;
      }
    }
  }

  TzrChampList colonnes;
  RemplirChampBesoinSQLList(colonnes, zrChampBIList());
  // No column or no selected table means no query: an exception if the caller asked for one,
  // otherwise an empty text.
  if (colonnes.Count() == 0 || !table) {
    if (aIsExceptionSiVide) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
    return {};
  }
  const std::string alias = table->GetAliasSQL();
  std::string texte = "SELECT " + s1;
  for (std::size_t i = 0; i < colonnes.Count(); ++i) {
    TzrChamp* colonne = colonnes.GetItem(i);
    // Records the column's position in the SELECT, counted from 0, so this loop must write the
    // columns in the same order.
    colonne->PlaceDansRequete = static_cast<int>(i);
    texte += prefixe + alias + "." + colonne->GetNomSQL();
    if (conn && conn->IsAliasChamp) texte += " AS " + casse(colonne->GetAliasSQL());
    if (i + 1 < colonnes.Count()) texte += ", ";
    texte += s1;
  }
  texte += s1;
  const std::string nomSQL = table->GetNomSQL();
  texte += "FROM " + s2 + (conn ? conn->AjouterDelimTable(casse(nomSQL)) : nomSQL);
  // The alias is written only when it differs from the table name: a table T_VENTES with alias A
  // gives T_VENTES followed by A, while a table A with alias A is named once.
  if (nomSQL != alias) texte += " " + casse(alias);
  texte += s3;
  if (TzrFiltreGroupe* where = zrFiltreWhere(); where && where->IsBonPourSQL(nullptr))
    texte += "WHERE " + s1 + where->SQL(nullptr, aIsAvecIndentation, 2, false, nullptr, false);
  texte += s3;
  if (TzrFiltreGroupe* having = zrFiltreHaving(); having && having->IsBonPourSQL(nullptr))
    texte += "HAVING " + s1 + having->SQL(nullptr, aIsAvecIndentation, 2, false, nullptr, false);
  // The dialect's closing text has to follow all the clauses, so it is added after the conditions.
  if (conn && !conn->SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + conn->SyntaxeSQL().ParametreFinRequete;
  texte += s3;
  return texte;
}

// An unknown component name shows a message and returns 0 rather than failing.
int TzrModeleConso::ImageIndex(const std::string& aNomTV) const {
  if (aNomTV == "tvSource") return 51;
  if (aNomTV == "tvDossier" || aNomTV == "tvModele" || aNomTV == "tvModeleUtilisateur" || aNomTV == "tvConn" ||
      aNomTV == "tvTable" || aNomTV == "lvResultat")
    return 7;
  MontrerMessage("TzrModeleConso.ImageIndex, composant non reconnu : " + aNomTV, mtInformation, Boutons({mbOK}));
  return 0;
}

// The counterpart of ImageIndex for a selected node. It accepts the same names except
// "lvResultat", which ends in the message here.
int TzrModeleConso::SelectedIndex(const std::string& aNomTV) const {
  if (aNomTV == "tvSource") return 51;
  if (aNomTV == "tvDossier" || aNomTV == "tvModele" || aNomTV == "tvModeleUtilisateur" || aNomTV == "tvConn" ||
      aNomTV == "tvTable")
    return 8;
  MontrerMessage("TzrModeleConso.SelectedIndex, composant non reconnu : " + aNomTV, mtInformation, Boutons({mbOK}));
  return 0;
}

// The call on each source is virtual, so a source that is itself a consolidation model also
// captures its own sources.
TzrInstantane TzrModeleConso::SaisirInstantane(bool aIsInclureCoupleDestSource) const {
  TzrInstantane instantane = TzrModele::SaisirInstantane(aIsInclureCoupleDestSource);
  if (TzrTableList* tables = zrTableList()) {
    for (std::size_t i = 0; i < tables->Count(); ++i) {
      TzrModele* source = tables->GetItem(i)->GetzrModeleSource();
      // A missing source keeps its place so that the restore pairs snapshots with tables.
      instantane.SourceList.push_back(source ? source->SaisirInstantane(aIsInclureCoupleDestSource) : TzrInstantane{});
    }
  }
  return instantane;
}

// Snapshots are matched to tables by position, so the tables must keep the order they had at
// capture. The loop stops at the shorter of the two lists, and the sources are restored before
// this model.
void TzrModeleConso::RetablirInstantane(const TzrInstantane& aInstantane) {
  if (TzrTableList* tables = zrTableList()) {
    for (std::size_t i = 0; i < tables->Count() && i < aInstantane.SourceList.size(); ++i)
      if (TzrModele* source = tables->GetItem(i)->GetzrModeleSource())
        source->RetablirInstantane(aInstantane.SourceList[i]);
  }
  TzrModele::RetablirInstantane(aInstantane);
}

// The base call comes first. Each source model that is not loaded then receives the same operator,
// values and text, but on its own field. Loaded sources are skipped, because SQL redirects this
// model's filter for them.
void TzrModeleConso::CreerFiltreDeleteInsert(bool aIsSuppression) {
  TzrModele::CreerFiltreDeleteInsert(aIsSuppression);
  TzrTableList* tables = zrTableList();
  if (!tables) return;
  auto* conso = dynamic_cast<TzrChampConso*>(zrChampDeleteInsert());
  for (std::size_t i = 0; i < tables->Count(); ++i) {
    TzrTable* table = tables->GetItem(i);
    TzrModele* source = table->GetzrModeleSource();
    if (!source || source->IsChargement()) continue;
    // The old filter is released before the field and values it was built on are replaced.
    if (source->zrFiltreDeleteInsert()) source->LibererFiltreDeleteInsert();
    if (conso) {
      const TzrChampList& sources = conso->zrChampSourceList();
      for (std::size_t j = 0; j < sources.Count(); ++j) {
        auto* colonne = dynamic_cast<TzrChampBI*>(sources.GetItem(j));
        if (!colonne || colonne->GetTable() != table) continue;
        // The feeding column belongs to the table; the source model's filter needs the field
        // behind it in that model, given by zrChampBIPere.
        source->SetzrChampDeleteInsert(colonne->zrChampBIPere);
        break;
      }
    } else {
      MontrerMessage("Interne : le champ du critère n'a pas de champ source", mtInformation, Boutons({mbOK}));
    }
    source->SetOperateurDeleteInsert(OperateurDeleteInsert());
    source->SetValeurDeleteInsertCommaText(ValeurDeleteInsertCommaText());
    source->SetValeurDeleteInsert2(ValeurDeleteInsert2());
    source->SetIsTexteAutomatiqueDeleteInsert(IsTexteAutomatiqueDeleteInsert());
    // A text is copied only when it was not generated automatically.
    if (!IsTexteAutomatiqueDeleteInsert()) source->SetTexteDeleteInsert(TexteDeleteInsert());
    // Called last, once the field, operator and values are in place. A source that is itself a
    // consolidation model passes the filter further down.
    source->CreerFiltreDeleteInsert(aIsSuppression);
  }
}

// Releases this model's filter, then those of the sources that CreerFiltreDeleteInsert can reach.
// Sources without a filter are left alone.
void TzrModeleConso::LibererFiltreDeleteInsert() {
  TzrModele::LibererFiltreDeleteInsert();
  if (TzrTableList* tables = zrTableList()) {
    for (std::size_t i = 0; i < tables->Count(); ++i) {
      TzrModele* source = tables->GetItem(i)->GetzrModeleSource();
      if (source && !source->IsChargement() && source->zrFiltreDeleteInsert()) source->LibererFiltreDeleteInsert();
    }
  }
}

}  // namespace vantelo
