/*
 * Writes the SQL text of a report's queries: one over the model's tables with their joins, one
 * over the table its model was loaded into. Both paths check the model and connection, collect the
 * fields to select, refresh the user attributes in the filters and hand the fields to one
 * TRedacteur. Its Select has to run first, because it numbers the columns that GROUP BY and ORDER
 * BY may cite and notes the aggregates that get no sort key. Callers alter the SELECT list through
 * scope objects kept in thread-local variables, so a scope acts only on statements built in its
 * own thread while it is open.
 */
#include "report/definition/ReportSQL.h"

#include <algorithm>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"
#include "model/sql/Requete.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// The logged-in user

ScopedUtilisateurReport::ScopedUtilisateurReport(const TzrReport& aReport) {
  // Without a project or a user both casts give null, and Where and Having then return null, which
  // the callers skip or pass on.
  IProjetServices* projet = TrouverProjet(&aReport);
  auto* utilisateur = projet ? const_cast<IUtilisateur*>(projet->zrUtilisateur()) : nullptr;
  FFiltres = dynamic_cast<TzrOwnerFiltre*>(utilisateur);
  FUtilisateur = dynamic_cast<IUtilisateurFiltres*>(utilisateur);
  if (FUtilisateur) FUtilisateur->SetzrModeleEC(aReport.zrModele());
}

// The model is set to null, not to the one before: when two scopes for the same user overlap, the
// end of the inner one also takes the model from the outer one.
ScopedUtilisateurReport::~ScopedUtilisateurReport() {
  if (FUtilisateur) FUtilisateur->SetzrModeleEC(nullptr);
}

TzrFiltreGroupe* ScopedUtilisateurReport::Where() const { return FFiltres ? FFiltres->zrFiltreWhere() : nullptr; }
TzrFiltreGroupe* ScopedUtilisateurReport::Having() const { return FFiltres ? FFiltres->zrFiltreHaving() : nullptr; }

namespace {

constexpr const char* NL = "\r\n";

// A null table list means no restriction, so even a null field passes. With a list, a field that
// is null or has no table is refused.
bool IsTableDisponible(const TzrTableList* aTables, const TzrChamp* aChamp) {
  if (!aTables) return true;
  const TzrTable* table = aChamp ? aChamp->GetTable() : nullptr;
  return table && aTables->IndexOf(table) >= 0;
}

void AjouterUneFois(TzrChampList& aListe, TzrChamp* aChamp) {
  if (aChamp && aListe.IndexOf(aChamp) < 0) aListe.Add(aChamp);
}

// The active conditions (groups left out) of the given trees, in order.
std::vector<TzrFiltre*> FiltresActifs(std::initializer_list<TzrFiltreGroupe*> aGroupes) {
  // The pointers still belong to the filter trees, so the result is good only while those trees
  // stay unchanged.
  std::vector<TzrFiltre*> filtres;
  for (TzrFiltreGroupe* groupe : aGroupes) {
    if (!groupe) continue;
    std::vector<TzrFiltreGeneral*> liste;
    groupe->GetzrFiltreRecursifList(liste, true, false);
    for (TzrFiltreGeneral* f : liste)
      if (auto* filtre = dynamic_cast<TzrFiltre*>(f)) filtres.push_back(filtre);
  }
  return filtres;
}

// Sorts whose members have a set order; CleSelonTri writes no key for them and closes the ORDER BY
// there.
bool IsTriFixe(int aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }

// Returned by reference so that the scope object can read, set and restore it; each thread has its
// own flag.
bool& IsSommeMoyenneDemandee() {
  thread_local bool demandee = false;
  return demandee;
}

// The sum and count of an averaged indicator's expression, when the indicator shows the plain
// average of that expression (no running operation, difference, variation or percentage rewrites
// its values afterwards).
bool ExpressionsMoyenne(TzrChampBI& aChamp, std::string& aTexteSomme, std::string& aTexteNombre) {
  // The two texts are written only when the result is true; otherwise they stay as the caller
  // passed them.
  auto* champ = dynamic_cast<TzrChampReport*>(&aChamp);
  if (!champ || champ->Fonction != fIndicateur || champ->Agregation() != aMoyenne || champ->IsSymbole) return false;
  if (champ->CalculType() == cTableur || champ->CalculType() == cInterne) return false;
  if (champ->Cumul.Mode == aCumul || champ->DifferenceVariation.Mode == aDifference ||
      champ->DifferenceVariation.Mode == aVariation || champ->Pourcentage.Mode == aPourcentage)
    return false;
  // The full formula must be exactly the average of the plain one. If anything else is wrapped
  // around it, sum divided by count would no longer give the indicator's value, so the field is
  // left out.
  const std::string simple = champ->FormuleSQL(false, false, 1, {}, 0);
  if (simple.empty() || champ->FormuleSQL(true, false, 1, {}, 0) != TzrChamp::ClassAjouterAgregation(simple, aMoyenne, false))
    return false;
  aTexteSomme = TzrChamp::ClassAjouterAgregation(simple, aSomme, false);
  aTexteNombre = TzrChamp::ClassAjouterAgregation(simple, aNombreDe, false);
  return true;
}

// The SELECT list, the GROUP BY and the ORDER BY that both report queries share.
class TRedacteur {
 public:
  // The connection is kept by reference and the fields by address, so both must outlive this
  // object.
  TRedacteur(TzrConnexion& aConnexion, std::vector<TzrChampBI*> aSelect)
      : FConnexion(aConnexion), FSelect(std::move(aSelect)) {}

  // The place of a field is its index in the list, from 0, and each field yields exactly one item
  // in that order. GroupBy and Cle add 1 to the place when the connection wants column numbers, so
  // this must run before them.
  std::string Select(bool aIsDistinct, bool aIsHaving = false) {
    ScopedComptageDistinctEnMemoire* enMemoire = ScopedComptageDistinctEnMemoire::Courant();
    if (enMemoire != nullptr) enMemoire->Recommencer();
    std::vector<std::string> items;
    for (std::size_t i = 0; i < FSelect.size(); ++i) {
      TzrChampBI* champ = FSelect[i];
      champ->PlaceDansRequete = static_cast<int>(i);
      std::string item;
      // Remplacer comes last because it records the field when it accepts it. Under DISTINCT
      // nothing is replaced: a constant in place of a count could merge rows that differ only by
      // that count.
      if (enMemoire != nullptr && !aIsDistinct && enMemoire->Remplacer(*champ, aIsHaving, IsOrdreSansCle(i))) {
        // The constant keeps the column, so the places of the following fields do not shift. The
        // field is noted so that Cle gives it no key; a key by formula would bring the count back
        // into the statement.
        item = "0";
        FSansCle.push_back(champ);
      } else {
        // The scoped expressions change only the SELECT item; GROUP BY and ORDER BY go on using
        // the field's own formula.
        item = ScopedSelectExpression::Appliquer(*champ, champ->FormuleSQL(true, false, 1, {}, 0));
      }
      if (FConnexion.IsAliasChamp) item += " AS " + FConnexion.GetNomElement(champ->GetAliasSQL());
      items.push_back(std::move(item));
    }
    if (IsSommeMoyenneDemandee()) {
      // Every place is cleared first, so a field that no longer qualifies does not keep the place
      // of an earlier statement.
      for (TzrChampBI* champ : FSelect)
        if (auto* r = dynamic_cast<TzrChampReport*>(champ)) r->PlaceSommeMoyenne = -1;
      for (TzrChampBI* champ : FSelect) {
        std::string somme, nombre;
        if (!ExpressionsMoyenne(*champ, somme, nombre)) continue;
        // The pairs go after all the fields, so no numbered column moves. With three fields of
        // which the second is an average, the fields hold places 0 to 2, the sum gets 3 and the
        // count 4; only the sum's place is stored, the count being the next one. The cast holds
        // because ExpressionsMoyenne accepts only a TzrChampReport.
        static_cast<TzrChampReport*>(champ)->PlaceSommeMoyenne = static_cast<int>(items.size());
        items.push_back(std::move(somme));
        items.push_back(std::move(nombre));
      }
    }
    std::string texte = std::string("SELECT ") + (aIsDistinct ? "DISTINCT " : "") + NL;
    for (std::size_t i = 0; i < items.size(); ++i) {
      texte += "\t" + items[i];
      if (i + 1 < items.size()) texte += ", ";
      texte += NL;
    }
    return texte + NL;
  }

  // Written when aggregated and plain fields mix, or for a HAVING over plain fields only.
  std::string GroupBy(bool aHasHaving) {
    // With three fields, one aggregated, the two others are grouped. With all three aggregated
    // nothing is written, and with none aggregated the clause appears only for a HAVING.
    const auto agreges = static_cast<std::size_t>(
        std::count_if(FSelect.begin(), FSelect.end(), [](const TzrChampBI* c) { return c->Agregation() != aAucune; }));
    if (!((agreges != 0 && agreges != FSelect.size()) || (agreges == 0 && aHasHaving))) return {};
    std::string items;
    for (TzrChampBI* champ : FSelect) {
      if (champ->Agregation() != aAucune || champ->CalculType() == cTableur) continue;
      // SQL counts columns from 1, places from 0.
      if (FConnexion.IsGroupByUtiliseIndex()) items += " " + std::to_string(champ->PlaceDansRequete + 1) + ", ";
      else items += std::string(NL) + "\t" + champ->FormuleSQL(false, false, 1, {}, 0) + ", ";
    }
    // Only fields the spreadsheet computes are plain: an empty GROUP BY would not parse.
    if (items.empty()) return {};
    // Each item ends with a comma and a space, so dropping two characters removes the last
    // separator: " 1,  2, " becomes " 1,  2".
    items.resize(items.size() - 2);
    return "GROUP BY " + items + NL + NL;
  }

  // One ORDER BY key; false once a fixed member order ends the keys of the statement.
  bool Cle(TzrChampBI& aChamp, bool aIsDecroissant) {
    // True does not mean that a key was written: fields given as 0 and repeated keys are passed
    // over and the statement stays open for more.
    if (FIsFini) return false;
    if (std::find(FSansCle.begin(), FSansCle.end(), &aChamp) != FSansCle.end()) return true;
    const std::string cle = FConnexion.IsOrderByUtiliseIndex() ? std::to_string(aChamp.PlaceDansRequete + 1)
                                                               : aChamp.FormuleSQL(true, false, 1, {}, 0);
    // Keys are compared in lower case, so T.Nom and T.NOM count as one. The first one stays with
    // its direction, since a repeat could not change the order of the rows.
    const std::string cleCasse = LowerAscii(cle);
    if (std::find(FCles.begin(), FCles.end(), cleCasse) != FCles.end()) return true;
    FOrderBy += FCles.empty() ? "ORDER BY " : ", ";
    FOrderBy += FConnexion.IsOrderByUtiliseIndex() ? " " + cle : std::string(NL) + "\t" + cle;
    if (aIsDecroissant) FOrderBy += " DESC";
    FCles.push_back(cleCasse);
    return true;
  }
  // A key by the field's own sort: a fixed order ends the keys.
  void CleSelonTri(TzrChampBI& aChamp) {
    // An unsorted field is skipped and later keys still count, whereas a fixed order drops all
    // that follow. With A ascending, B fixed and C ascending, only A is written: sorting by C
    // right after A would ignore B, which stands between them.
    if (FIsFini || aChamp.Tri() == tAucun) return;
    if (IsTriFixe(aChamp.Tri())) {
      FIsFini = true;
      return;
    }
    Cle(aChamp, aChamp.Tri() == tDecroissant);
  }
  bool IsDansSelect(const TzrChampBI* aChamp) const {
    return std::find(FSelect.begin(), FSelect.end(), aChamp) != FSelect.end();
  }

  // The connection's closing text is added even when there is no key; the line break only when
  // there is one.
  std::string Fin() const {
    std::string texte = FOrderBy;
    if (!FConnexion.SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + FConnexion.SyntaxeSQL().ParametreFinRequete;
    if (!FCles.empty()) texte += NL;
    return texte;
  }

  const std::vector<TzrChampBI*>& Champs() const { return FSelect; }

 private:
  // Whether a cross-tab's ORDER BY is the same without the key of the aggregate at aPlace: the
  // field sorts nothing, or every grouped field is an earlier key (a break field, or a field
  // before it in the SELECT list, each in a plain order), so the rows are ordered before it.
  bool IsOrdreSansCle(std::size_t aPlace) const {
    // Take a break field, a month and a distinct count at places 0, 1 and 2, all ascending. The
    // first two already order every group, so the count's key decides nothing and the result is
    // true. With the month at place 3 its key would come after the count's, and the result is
    // false.
    const TzrChampBI& champ = *FSelect[aPlace];
    if (champ.Tri() != tCroissant && champ.Tri() != tDecroissant) return true;
    for (std::size_t i = 0; i < FSelect.size(); ++i) {
      const TzrChampBI& groupe = *FSelect[i];
      if (groupe.Agregation() != aAucune) continue;
      const auto* champReport = dynamic_cast<const TzrChampReport*>(&groupe);
      // Break fields may stand anywhere in the SELECT list, because their keys are written before
      // the others.
      const bool isRupture = champReport != nullptr && champReport->Fonction == fRupture;
      if ((groupe.Tri() != tCroissant && groupe.Tri() != tDecroissant) || groupe.CalculType() == cTableur ||
          (!isRupture && i > aPlace))
        return false;
    }
    // Also reached when no field is grouped: the aggregates then give a single row, which needs no
    // order.
    return true;
  }

  TzrConnexion& FConnexion;
  std::vector<TzrChampBI*> FSelect;
  std::string FOrderBy;
  // The keys already written, in lower case; while it is empty, the next key opens the clause.
  std::vector<std::string> FCles;
  // The aggregates the SELECT gives as 0 (their values are counted after the read).
  std::vector<const TzrChampBI*> FSansCle;
  bool FIsFini = false;
};

// Both queries call this before they dereference the model, so a report without a model or a
// connection ends in an error naming it.
TzrConnexion& ConnexionRequete(const TzrReport& aReport) {
  TzrConnexion* connexion = aReport.GetConnexion();
  if (!aReport.zrModele() || !connexion)
    throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, aReport.GetNom()));
  return *connexion;
}

}  // namespace

// The earlier value is saved, so an inner scope that ends leaves the request of an outer one in
// force. Scopes must end in the reverse of the order they began in, on the same thread.
ScopedRequeteSommeMoyenne::ScopedRequeteSommeMoyenne() : FPrecedent(IsSommeMoyenneDemandee()) {
  IsSommeMoyenneDemandee() = true;
}
ScopedRequeteSommeMoyenne::~ScopedRequeteSommeMoyenne() { IsSommeMoyenneDemandee() = FPrecedent; }

namespace {

// The innermost open scope of this thread, or null; each scope keeps the one before it and puts it
// back when it ends.
ScopedComptageDistinctEnMemoire*& ComptageDistinctCourant() {
  thread_local ScopedComptageDistinctEnMemoire* courant = nullptr;
  return courant;
}

}  // namespace

ScopedComptageDistinctEnMemoire::ScopedComptageDistinctEnMemoire(std::vector<const TzrChampBI*> aIndicateurs)
    : FIndicateurs(std::move(aIndicateurs)), FPrecedent(ComptageDistinctCourant()) {
  ComptageDistinctCourant() = this;
}
ScopedComptageDistinctEnMemoire::~ScopedComptageDistinctEnMemoire() { ComptageDistinctCourant() = FPrecedent; }

ScopedComptageDistinctEnMemoire* ScopedComptageDistinctEnMemoire::Courant() { return ComptageDistinctCourant(); }

// Accepts only a distinct count among the indicators given to the scope, compared by address, and
// only when the statement has no HAVING and its order does not depend on the count. Each
// acceptance adds to FRemplaces, so it should be asked once per SELECT item.
bool ScopedComptageDistinctEnMemoire::Remplacer(const TzrChampBI& aChamp, bool aIsHaving, bool aIsOrdreSansLui) {
  if (aIsHaving || !aIsOrdreSansLui || aChamp.Agregation() != aNombreDeSansDoublon) return false;
  if (std::find(FIndicateurs.begin(), FIndicateurs.end(), &aChamp) == FIndicateurs.end()) return false;
  FRemplaces.push_back(&aChamp);
  return true;
}

namespace {

ScopedSelectExpression*& SelectExpressionCourante() {
  thread_local ScopedSelectExpression* courante = nullptr;
  return courante;
}

}  // namespace

// The field is held by reference and recognised by its address, so it must outlive the scope.
ScopedSelectExpression::ScopedSelectExpression(const TzrChampBI& aChamp,
                                               std::function<std::string(const std::string&)> aExpression)
    : FChamp(aChamp), FExpression(std::move(aExpression)), FPrecedent(SelectExpressionCourante()) {
  SelectExpressionCourante() = this;
}
ScopedSelectExpression::~ScopedSelectExpression() { SelectExpressionCourante() = FPrecedent; }

std::string ScopedSelectExpression::Appliquer(const TzrChampBI& aChamp, std::string aItem) {
  // Goes from the innermost scope outwards, each one wrapping the result so far: an inner f and an
  // outer g on the same field give g(f(item)). Scopes for other fields are passed over.
  for (const ScopedSelectExpression* s = SelectExpressionCourante(); s != nullptr; s = s->FPrecedent) {
    if (&s->FChamp == &aChamp) aItem = s->FExpression(aItem);
  }
  return aItem;
}

// ---------------------------------------------------------------------------------------------
// Filters' user attributes

void TzrReport::InitialiserFiltreAttribut() {
  ScopedUtilisateurReport utilisateur(*this);
  for (TzrFiltre* filtre : FiltresActifs({utilisateur.Where(), utilisateur.Having(), zrFiltreWhere(), zrFiltreHaving()})) {
    // Cleared on every active condition, including those without an attribute, so that no mark
    // from an earlier run survives.
    filtre->IsAttributUtiliseVide = false;
    if (filtre->Choix() == cAttribut) filtre->RemplacerAttributParValeur();
  }
}

bool TzrReport::IsUtiliseAttributVideOuListeMultipleSansValeur() {
  ScopedUtilisateurReport utilisateur(*this);
  for (TzrFiltre* filtre : FiltresActifs({utilisateur.Where(), utilisateur.Having(), zrFiltreWhere(), zrFiltreHaving()})) {
    // Reads the marks as they stand and does not refresh them, so InitialiserFiltreAttribut has to
    // run first. The first match decides: only a prompted condition without values, met before any
    // empty attribute, also sets the report to be emptied.
    if (filtre->IsAttributUtiliseVide) return true;
    if (filtre->Choix() == cInvite && filtre->Valeur1().Count() == 0) {
      SetIsVider(true);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Sub-queries

void TzrReport::MarquerRequeteUtile(const TzrChampBIList* aChpSelectList) {
  if (!FzrModele || !FzrModele->zrRequeteList()) return;
  // Stands in for a missing link list, as the call needs a list to refer to.
  static const TzrLienVirtuelList kAucunLien;
  const TzrLienVirtuelList* liens = FzrModele->zrLienVirtuelList();
  FzrModele->zrRequeteList()->MarquerRequeteUtile(aChpSelectList, zrFiltreWhere(), zrFiltreHaving(),
                                                  liens ? *liens : kAucunLien);
}

// Gives the tables of the first useful sub-query that holds all the indicator's source fields, or
// the model's tables when there is none. The report must have a model, and the usefulness marks
// must be up to date. The list returned still belongs to the model or the sub-query.
TzrTableList* TzrReport::RetrouverRequete(const TzrChampReport& aChampIndicateur) {
  TzrTableList* tables = FzrModele->zrTableList();
  TzrRequeteList* requetes = FzrModele->zrRequeteList();
  if (!requetes) return tables;
  TzrChampList champs;
  aChampIndicateur.RemplirChampSourceUtilise(champs, false, true);
  for (std::size_t i = 0; i < requetes->Count(); ++i) {
    TzrRequete* requete = requetes->GetItem(i);
    if (!requete->IsUtile || !requete->IsContientTousChamp(champs)) continue;
    // A side effect to keep in mind: the fields in the model's virtual links are bound again for
    // the chosen tables.
    FzrModele->ReaffecterChampDansLienVirtuel(&requete->zrTableList(), FzrChampBIList);
    return &requete->zrTableList();
  }
  return tables;
}

// ---------------------------------------------------------------------------------------------
// The report query

std::string TzrReport::SQLSansChargement(const TzrTableList* aTableDisponibleList, const TzrChampBIList& aChpSelectList,
                                         bool aIsRetirerHaving, bool aIsForcerDistinct, bool aIsForcerTriCroissant,
                                         bool aIsForcerTriDecroissant) {
  TzrConnexion& connexion = ConnexionRequete(*this);
  TzrModele& modele = *FzrModele;
  // A null list stands for all the model's tables.
  const TzrTableList& tables = aTableDisponibleList ? *aTableDisponibleList : *modele.zrTableList();
  modele.ReaffecterChampDansLienVirtuel(&tables, FzrChampBIList);

  std::vector<TzrChampBI*> candidats;
  for (std::size_t i = 0; i < aChpSelectList.Count(); ++i) {
    candidats.push_back(aChpSelectList.GetItem(i));
    // Reset on every candidate, so a field dropped below keeps -1 and can be told from one with a
    // column: if B is dropped from A, B, C, the places are 0, -1 and 1.
    candidats.back()->PlaceDansRequete = -1;
  }
  // Has to come before the scope below: it opens one of its own, whose end sets the user's model
  // to null.
  InitialiserFiltreAttribut();
  ScopedUtilisateurReport utilisateur(*this);

  // In a multi-query model, a field needing a column this sub-query lacks belongs to another one.
  TzrChampList sources;
  std::vector<TzrChampBI*> select;
  for (TzrChampBI* champ : candidats) {
    TzrChampList utilises;
    champ->RemplirChampSourceUtilise(utilises, false, true);
    bool isGarde = true;
    if (modele.IsMultiRequete()) {
      for (std::size_t i = 0; i < utilises.Count() && isGarde; ++i) {
        TzrChamp* source = utilises.GetItem(i);
        // A source computed by an SQL formula is exempt from the table test; any other source
        // outside the available tables drops the whole field.
        if (!source->IsFormuleSQLCalculed() && !IsTableDisponible(&tables, source)) isGarde = false;
      }
    }
    if (!isGarde) continue;
    select.push_back(champ);
    // Only kept fields add their sources, so a dropped one brings no table into the FROM.
    for (std::size_t i = 0; i < utilises.Count(); ++i) AjouterUneFois(sources, utilises.GetItem(i));
  }
  // An empty text means there is nothing to query with these tables; callers must expect it.
  if (select.empty()) return {};

  // Columns used only in conditions must also count as sources, or their tables would not be
  // joined. Those of unavailable tables are left out.
  for (TzrFiltreGroupe* groupe : {zrFiltreWhere(), zrFiltreHaving(), modele.zrFiltreWhere(), modele.zrFiltreHaving(),
                                  utilisateur.Where(), utilisateur.Having()}) {
    if (!groupe) continue;
    TzrChampList utilises;
    groupe->GetChampSourceUtiliseList(&tables, &utilises);
    for (std::size_t i = 0; i < utilises.Count(); ++i)
      if (IsTableDisponible(&tables, utilises.GetItem(i))) AjouterUneFois(sources, utilises.GetItem(i));
  }
  TzrJointureList jointures;
  TzrTableList tablesUtilisees;
  // Fills the joins and the tables in use, which the FROM, WHERE and HAVING below rely on.
  TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(&modele, tables, sources, jointures, &tablesUtilisees);

  TRedacteur redacteur(connexion, select);
  const bool isDistinct = aIsForcerDistinct || (FEtatType == etListing && IsDistinct) || FEtatType == etZoneChamp ||
                          FEtatType == etComboBox || FEtatType == etListe;
  std::string texte = redacteur.Select(
      isDistinct, !aIsRetirerHaving && TzrGenerateurSQL::ClassHasClauseHAVING(&tablesUtilisees, modele.zrFiltreHaving(),
                                                                              zrFiltreHaving(), utilisateur.Having(), nullptr));
  if (sources.Count() > 0) {
    texte += TzrGenerateurSQL::ClassGenererFROM(true, &connexion, &sources, &jointures);
  } else {
    // No field or condition has a source column, so the first table serves as the FROM; its alias
    // is written only when it differs from the name.
    if (tables.Count() == 0) throw ExceptionDetail(Msg(strrs_AucunChpSelected));
    const TzrTable* table = tables.GetItem(0);
    texte += std::string("FROM ") + NL + "\t" + table->GetNomSQL();
    if (table->GetAliasSQL() != table->GetNomSQL()) texte += " " + table->GetAliasSQL();
    texte += std::string(NL) + NL;
  }
  texte += TzrGenerateurSQL::ClassGenererWHERE(&tablesUtilisees, true, &jointures, modele.zrFiltreWhere(),
                                               zrFiltreWhere(), utilisateur.Where(), nullptr);
  // The report's own HAVING counts here even when the clause itself is to be left out, so the
  // grouping is the same in both cases.
  texte += redacteur.GroupBy(
      TzrGenerateurSQL::ClassHasClauseHAVING(&tablesUtilisees, nullptr, zrFiltreHaving(), nullptr, nullptr));
  if (!aIsRetirerHaving)
    texte += TzrGenerateurSQL::ClassGenererHAVING(&tablesUtilisees, true, modele.zrFiltreHaving(), zrFiltreHaving(),
                                                  utilisateur.Having(), nullptr);

  // A forced direction ignores the fields' own sorts and the break order: each kept field becomes
  // a key in SELECT order. If both flags are set, descending wins.
  if (aIsForcerTriCroissant || aIsForcerTriDecroissant) {
    for (TzrChampBI* champ : select) redacteur.Cle(*champ, aIsForcerTriDecroissant);
  } else {
    // Break keys go first so that the rows of one break value arrive together. A break with a
    // fixed order also closes the statement for the keys written after it.
    RemplirChampRuptureTrieeList();
    for (std::size_t i = 0; i < FzrChampRuptureTrieeList.Count(); ++i) {
      TzrChampReport* rupture = FzrChampRuptureTrieeList.GetItem(i);
      if (redacteur.IsDansSelect(rupture)) redacteur.CleSelonTri(*rupture);
    }
    switch (FEtatType) {
      case etComboBox:
      case etListe:
        if (TzrChampReport* tri = FzrChampConditionList.GetConditionByFonction(fConditionTri);
            tri && redacteur.IsDansSelect(tri))
          redacteur.Cle(*tri, false);
        break;
      case etListing: {
        // A list of the kept fields only, so that the sort order is worked out without those
        // dropped for this sub-query.
        TzrChampBIList liste;
        for (TzrChampBI* champ : select) liste.Add(champ);
        std::vector<TzrChampBI*> tries;
        liste.GetChampTriList(tries);
        for (TzrChampBI* champ : tries) redacteur.CleSelonTri(*champ);
        break;
      }
      default:
        for (TzrChampBI* champ : select) {
          const auto* champReport = dynamic_cast<const TzrChampReport*>(champ);
          // Breaks have had their turn above, and a field the spreadsheet computes has no value in
          // the database to sort by.
          if ((champReport && champReport->Fonction == fRupture) || champ->CalculType() == cTableur) continue;
          redacteur.CleSelonTri(*champ);
        }
        break;
    }
  }
  return texte + redacteur.Fin();
}

// Reads the model's loaded table, so there are no joins to find and no field to drop for a missing
// table. An empty field list gives an empty text, as in the other query.
std::string TzrReport::SQLAvecChargement() {
  TzrConnexion& connexion = ConnexionRequete(*this);
  TzrModele& modele = *FzrModele;
  TzrChampBIList liste;
  RemplirChampSelectList(liste);
  std::vector<TzrChampBI*> select;
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    select.push_back(liste.GetItem(i));
    select.back()->PlaceDansRequete = -1;
  }
  if (select.empty()) return {};
  InitialiserFiltreAttribut();
  ScopedUtilisateurReport utilisateur(*this);

  TRedacteur redacteur(connexion, select);
  std::string texte = redacteur.Select((FEtatType == etListing && IsDistinct) || FEtatType == etZoneChamp ||
                                       FEtatType == etComboBox || FEtatType == etListe);
  texte += std::string("FROM ") + NL + "\t" + connexion.AjouterDelimTable(modele.NomTableSQL(true));
  if (connexion.IsAS400()) texte += " " + modele.GetAliasSQL();
  texte += std::string(NL) + NL;
  // The model's own filters and joins were applied when its table was loaded.
  texte += TzrGenerateurSQL::ClassGenererWHERE(nullptr, true, nullptr, nullptr, zrFiltreWhere(), utilisateur.Where(),
                                               nullptr);
  texte += redacteur.GroupBy(TzrGenerateurSQL::ClassHasClauseHAVING(nullptr, nullptr, zrFiltreHaving(), nullptr, nullptr));
  texte += TzrGenerateurSQL::ClassGenererHAVING(nullptr, true, nullptr, zrFiltreHaving(), utilisateur.Having(), nullptr);

  RemplirChampRuptureTrieeList();
  for (std::size_t i = 0; i < FzrChampRuptureTrieeList.Count(); ++i) {
    TzrChampReport* rupture = FzrChampRuptureTrieeList.GetItem(i);
    if (rupture->CalculType() != cTableur && redacteur.IsDansSelect(rupture)) redacteur.CleSelonTri(*rupture);
  }
  switch (FEtatType) {
    case etComboBox:
    case etListe:
      if (TzrChampReport* tri = FzrChampConditionList.GetConditionByFonction(fConditionTri);
          tri && redacteur.IsDansSelect(tri))
        redacteur.Cle(*tri, tri->Tri() == tDecroissant);
      break;
    case etListing: {
      std::vector<TzrChampBI*> tries;
      // The sort order comes from the report's whole listing, so fields absent from this SELECT
      // are filtered out afterwards.
      FzrChampListingList.GetChampTriList(tries);
      for (TzrChampBI* champ : tries)
        if (champ->CalculType() != cTableur && redacteur.IsDansSelect(champ)) redacteur.CleSelonTri(*champ);
      break;
    }
    default: {
      // Raised to 0 before the cast, since a negative count would turn into a huge unsigned one.
      // The loop takes that many fields from the start of the list: with 3 of 5 outside the
      // breaks, places 0 to 2 are sorted. This relies on RemplirChampSelectList putting those
      // fields before the breaks.
      const auto horsRupture = static_cast<std::size_t>(std::max(GetCountChampHorsRupture(), 0));
      for (std::size_t i = 0; i < select.size() && i < horsRupture; ++i)
        if (select[i]->CalculType() != cTableur) redacteur.CleSelonTri(*select[i]);
      break;
    }
  }
  return texte + redacteur.Fin();
}

}  // namespace vantelo
