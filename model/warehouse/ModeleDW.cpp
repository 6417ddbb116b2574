/*
 * Keeps warehouse models in step with the models that feed them. A table is tied to its source
 * twice: by its name, which is saved, and by a pointer, which LinkerTableDWModeleDW finds again
 * from that name after loading. LinkerChampBIPere then ties the table's fields to the source's
 * fields by SQL name, and MajzrChampList adds, removes, orders and updates fields through those
 * ties, so the source must be bound first and the fields linked next. Ranking follows the
 * pointers, while the renaming functions rewrite the names.
 */
#include "model/warehouse/ModeleDW.h"

#include <algorithm>
#include <memory>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "model/objects/ChampBI.h"
#include "model/objects/VisuelTable.h"

namespace vantelo {

namespace {

// Gives nullptr for a null field as well as for a field of another class, so one test of the
// result covers both.
TzrChampBI* CommeBI(TzrChamp* aChamp) { return dynamic_cast<TzrChampBI*>(aChamp); }

// Uses the same settings that TzrTableDW::Charger tries first, so a saved number reads back on the
// same machine.
std::string ReelMachine(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }

// The models of a connection as model objects (items of another kind are skipped).
std::vector<TzrModele*> ModelesDe(TzrConnexion& aConnexion) {
  // The result is a snapshot of pointers it does not own: a caller may save models or change their
  // tables during its walk.
  std::vector<TzrModele*> modeles;
  const TzrModeleBaseList& liste = aConnexion.zrModeleList();
  for (std::size_t i = 0; i < liste.Count(); ++i)
    if (auto* modele = dynamic_cast<TzrModele*>(liste.GetModele(i))) modeles.push_back(modele);
  return modeles;
}

std::vector<TzrTableDW*> TablesDW(const TzrModele& aModele) {
  // A snapshot too, empty when the model has no table list.
  std::vector<TzrTableDW*> tables;
  if (TzrTableList* liste = aModele.zrTableList())
    for (std::size_t i = 0; i < liste->Count(); ++i)
      if (auto* table = dynamic_cast<TzrTableDW*>(liste->GetItem(i))) tables.push_back(table);
  return tables;
}

// A part that is not there reads as empty, so names with too few parts can be compared without a
// size check.
std::string Partie(const std::vector<std::string>& aParties, std::size_t aIndex) {
  return aIndex < aParties.size() ? aParties[aIndex] : std::string();
}

}  // namespace

std::vector<std::string> PartiesNomTableDW(const std::string& aNom) {
  // Starting with one empty part means the result is never empty: front() and [0] hold even for an
  // empty name.
  std::vector<std::string> parties(1);
  // The closing character being waited for, or 0 outside quotes and brackets. While one is
  // awaited, other opening characters are plain text; if it never comes, the rest of the name
  // stays in one part.
  char fermeture = 0;
  for (char c : aNom) {
    if (fermeture) {
      if (c == fermeture) fermeture = 0;
    } else if (c == '"' || c == '\'') {
      fermeture = c;
    } else if (c == '[') {
      fermeture = ']';
    } else if (c == '/') {
      // The separator goes into no part, whereas quotes and brackets are kept: "DW/[a/b]/M" gives
      // "DW", "[a/b]" and "M". Joining the parts with "/" therefore gives the name back.
      parties.emplace_back();
      continue;
    }
    parties.back() += c;
  }
  return parties;
}

// ---------------------------------------------------------------------------------------------
// TzrTableDW

TzrTableDW::TzrTableDW(TzrComponent* aOwner) : TzrTable(aOwner) {}
TzrTableDW::TzrTableDW(TzrComponent* aOwner, TzrList* aList) : TzrTable(aOwner, aList) {}
TzrTableDW::TzrTableDW(TzrComponent* aOwner, TzrTableList* aList, TzrParentVisuel* aParent, const std::string& aNom,
                       const std::string& aAlias, int aHaut, int aGauche, int aZoom,
                       const TzrChampBIList* aModeleSourceChampBIList)
    : TzrTable(aOwner, aList, aParent, aNom, aAlias, aHaut, aGauche, aZoom, aModeleSourceChampBIList) {}

TzrModele* TzrTableDW::GetzrModeleSource() const {
  if (!FzrModeleSource) {
    TzrModele* modele = Modele();
    IProjetServices* projet = modele ? modele->Projet() : nullptr;
    // A cross cast from the services interface: the name can be read only if the same object is
    // also a TzrComponent. A null project gives nullptr here and an empty name in the journal.
    const auto* composant = dynamic_cast<const TzrComponent*>(projet);
    EcrireJournal("Projet : " + (composant ? composant->GetNom() : std::string()) +
                  ", Modèle : " + (modele ? modele->NomArbre() : std::string()) + ", Table : " + GetNom() +
                  ". La propriété zrModeleSource est nil.");
  }
  // Still nullptr after the journal line, so callers have to test it.
  return FzrModeleSource;
}

std::string TzrTableDW::GetNomSQL() const {
  if (FzrModeleSource) return FzrModeleSource->NomTableSQL(true);
  return FNomSQL;
}

void TzrTableDW::SetDateDernierETL(TDateTime aValeur) {
  // An unchanged date returns before the model is touched.
  if (aValeur == FDateDernierETL) return;
  FDateDernierETL = aValeur;
  if (TzrModele* modele = Modele()) modele->SetIsModified(false);
}

bool TzrTableDW::GetIsSourceDW() const {
  if (FzrModeleSource) return dynamic_cast<const TzrModeleDW*>(FzrModeleSource) != nullptr;
  // A name made of "DW" alone has no folder part and does not count as a warehouse source.
  return PartiesNomTableDW(GetNom()).front() == "DW" && PartiesNomTableDW(GetNom()).size() > 1;
}

std::string TzrTableDW::GetNomSource() const {
  if (FzrModeleSource) {
    if (FzrModeleSource->IsModeleDW()) return FzrModeleSource->NomDossierDW();
    const TzrConnexion* connexion = FzrModeleSource->Connexion();
    return connexion ? connexion->GetNom() : std::string();
  }
  // Unbound, the name decides: "DW/Synthese/M" gives "Synthese", "Ventes/Nord" gives "Ventes".
  const std::vector<std::string> parties = PartiesNomTableDW(GetNom());
  if (parties.size() > 1 && parties[0] == "DW") return parties[1];
  return parties[0];
}

void TzrTableDW::ChangerSource(const std::string& aNouveauNom, TzrModele* aNouveauModeleSource) {
  // Bound before anything else, because LinkerChampBIPere looks for the parents in the fields of
  // the source it finds here.
  FzrModeleSource = aNouveauModeleSource;
  for (std::size_t i = 0; i < zrChampList().Count(); ++i) {
    TzrChampBI* champ = CommeBI(zrChampList().GetItem(i));
    if (!champ || !champ->zrChampBIPere) continue;
    // The tie has two ends. The parent's list is reached through the field's pointer, so it is
    // cleared first; and the pointer must be cleared too, since LinkerChampBIPere skips a field
    // that still has a parent.
    if (TzrChampBIList* fils = champ->zrChampBIPere->zrChampBIFilsList()) fils->Remove(champ);
    champ->zrChampBIPere = nullptr;
  }
  // Finds this table by walking the model's table list, so the table has to be in that list
  // already. With a null new source, no field gets a parent.
  if (auto* modele = dynamic_cast<TzrModeleDW*>(Modele())) modele->LinkerChampBIPere(false, this);
  for (std::size_t i = 0; i < zrChampList().Count(); ++i) {
    TzrChampBI* champ = CommeBI(zrChampList().GetItem(i));
    // A field without a match in the new source keeps its name.
    if (champ && champ->zrChampBIPere) champ->SetNom(champ->zrChampBIPere->GetNom());
  }
  TzrTable::ChangerSource(aNouveauNom, aNouveauModeleSource);
}

void TzrTableDW::Charger(pugi::xml_node aXMLNode) {
  TzrTable::Charger(aXMLNode);
  FNomSQL = aXMLNode.child("NomSQL").text().as_string();
  std::string texte = aXMLNode.child("DateDernierETL").text().as_string();
  // A missing or empty element means no load date, held as 0.
  if (texte.empty()) {
    FDateDernierETL = 0;
    return;
  }
  const FormatSettings& format = *FormatMachine();
  if (auto valeur = TryStrToFloat(texte, format)) {
    FDateDernierETL = *valeur;
    return;
  }
  // Documents written on machines with the other decimal separator.
  for (char separateur : {',', '.'}) {
    // With "." as the machine's separator, "45000,5" becomes "45000.5" on the first pass, and the
    // second replaces "." by itself. With ",", the first pass finds nothing in "45000.5" and the
    // second turns it into "45000,5".
    if (std::size_t pos = texte.find(separateur); pos != std::string::npos)
      texte.replace(pos, 1, format.DecimalSeparator);
  }
  // A text that still cannot be read leaves the date as it was.
  if (auto valeur = TryStrToFloat(texte, format)) FDateDernierETL = *valeur;
}

pugi::xml_node TzrTableDW::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child(NomClasse());
  element.append_attribute("Nom").set_value(NomTable().c_str());
  element.append_child("Alias").text().set(Alias().c_str());
  if (zrVisuelTable()) zrVisuelTable()->Sauver(element);
  // Written through GetNomSQL rather than from FNomSQL, so a bound table stores its source's
  // current name. After the next load, that is the name given until the source is bound again.
  element.append_child("NomSQL").text().set(GetNomSQL().c_str());
  element.append_child("DateDernierETL").text().set(ReelMachine(FDateDernierETL).c_str());
  zrChampList().Sauver(element);
  return element;
}

// ---------------------------------------------------------------------------------------------
// TzrModeleDW

TzrModeleDW::TzrModeleDW(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight)
    : TzrModele(aOwner, aList, aNom, aIsLight) {}
TzrModeleDW::TzrModeleDW(TzrComponent* aOwner) : TzrModele(aOwner) {}

std::string TzrModeleDW::CheminModele() const {
  const TzrConnexion* connexion = Connexion();
  // Without a connection the path starts at the warehouse folder.
  return (connexion ? connexion->CheminRepertoire() : std::string()) + FNomDossierDW + "/" + GetNom() + ".mdl";
}

std::string TzrModeleDW::NomArbre(const std::string& aNouveauNom) const {
  return "DW/" + FNomDossierDW + "/" + (aNouveauNom.empty() ? GetNom() : aNouveauNom);
}

TzrTable* TzrModeleDW::CreerTableDW(TzrTableList* aList) const {
  // The method is const but the table takes its model as a non-const owner, hence the cast.
  return new TzrTableDW(const_cast<TzrModeleDW*>(this), aList);
}

void TzrModeleDW::LinkerChampBIPere(bool aIsToutesTables, TzrTable* aTable) {
  for (TzrTableDW* table : TablesDW(*this)) {
    if (!aIsToutesTables && table != aTable) continue;
    TzrModele* source = table->zrModeleSource();
    if (!source) continue;
    TzrChampBIList& champsSource = source->zrChampBIList();
    for (std::size_t i = 0; i < table->zrChampList().Count(); ++i) {
      TzrChampBI* champ = CommeBI(table->zrChampList().GetItem(i));
      // Existing ties are left alone, so calling this again only fills the gaps.
      if (!champ || champ->zrChampBIPere) continue;
      const bool isGroupe = champ->IsGroupe();
      TzrChampBI* pere = champsSource.GetByNomSQL(champ->GetNomSQL(), !isGroupe, isGroupe);
      // The field stays without a parent, and the next MajzrChampList on this table removes it.
      if (!pere) continue;
      champ->zrChampBIPere = pere;
      if (!pere->zrChampBIFilsList()->Contient(champ)) pere->zrChampBIFilsList()->Add(champ);
    }
  }
}

ColumnRefreshReport TzrModeleDW::MajzrChampList(bool /*aIsETL*/, TzrTable* aTable, bool /*aIsSupprimerChampSiSDK*/) {
  auto* table = dynamic_cast<TzrTableDW*>(aTable);
  // The journalling accessor is used here, so a refresh asked of an unbound table leaves a trace.
  TzrModele* source = table ? table->GetzrModeleSource() : nullptr;
  if (!source) return {};
  TzrChampBIList& champsSource = source->zrChampBIList();
  TzrChampList& champs = table->zrChampList();

  // One table field per source field: the first field on a parent stays, the others go.
  std::vector<const TzrChampBI*> marques;
  // The index moves on only when a field is kept; after a removal the next field has slid into the
  // same place.
  for (std::size_t i = 0; i < champs.Count();) {
    TzrChampBI* champ = CommeBI(champs.GetItem(i));
    // Fields without a parent fail this test as well as duplicates, so linking has to come before
    // the refresh or unlinked fields are lost.
    const bool isGarde = champ && champ->zrChampBIPere &&
                         std::find(marques.begin(), marques.end(), champ->zrChampBIPere) == marques.end();
    if (isGarde) {
      marques.push_back(champ->zrChampBIPere);
      ++i;
      continue;
    }
    TzrChamp* supprime = champs.GetItem(i);
    supprime->Supprimer();
    // Supprimer may already have taken the field out of the list. Deleting only if the same
    // pointer is still at i avoids removing its neighbour; the pointer is compared, not followed.
    if (i < champs.Count() && champs.GetItem(i) == supprime) champs.Delete(i);
  }

  // Searches the live list each time, since the passes below insert and move fields.
  const auto filsDans = [&](TzrChampBI* aPere) -> TzrChampBI* {
    for (std::size_t i = 0; i < champs.Count(); ++i)
      if (TzrChampBI* champ = CommeBI(champs.GetItem(i)); champ && champ->zrChampBIPere == aPere) return champ;
    return nullptr;
  };

  std::size_t invisibles = 0;
  for (std::size_t i = 0; i < champsSource.Count(); ++i) {
    TzrChampBI* pere = champsSource.GetItem(i);
    if (!pere->GetIsVisible()) {
      ++invisibles;
      continue;
    }
    if (filsDans(pere)) continue;
    auto* nouveau = new TzrChampBI(table, &champs, pere);
    // The place is the source index less the invisible fields passed so far: with A, B invisible
    // and C, C goes to 2 - 1 = 1. The minimum keeps the index within a list that is still shorter.
    champs.Insert(std::min(i - invisibles, champs.Count()), nouveau);
  }

  // Kept fields may still be in an old order. For a source A, C and a table C, A, the field of A
  // moves from 1 to 0, which leaves C at 1, already in place.
  std::size_t position = 0;
  for (std::size_t i = 0; i < champsSource.Count(); ++i) {
    TzrChampBI* pere = champsSource.GetItem(i);
    if (!pere->GetIsVisible()) continue;
    if (TzrChampBI* fils = filsDans(pere)) {
      const int index = champs.IndexOf(fils);
      if (index >= 0 && static_cast<std::size_t>(index) != position) champs.Move(index, position);
    }
    ++position;
  }

  for (std::size_t i = 0; i < champs.Count(); ++i) {
    TzrChampBI* champ = CommeBI(champs.GetItem(i));
    if (!champ || !champ->zrChampBIPere) continue;
    TzrChampBI* pere = champ->zrChampBIPere;
    TzrChampBI* groupe = nullptr;
    // The parent's group belongs to the source, so its counterpart is looked up among this table's
    // own groups by SQL name. This has to follow the insertions, or a newly added group would not
    // be found.
    if (TzrChampBI* groupePere = pere->GroupeParent())
      groupe = CommeBI(champs.GetByNomSQL(groupePere->GetNomSQL(), false, true));
    champ->SetGroupeParent(groupe);
    champ->SetNom(pere->GetNom());
    champ->SetTypeChamp(pere->TypeChamp());
    champ->SetTaille(pere->GetTaille());
    champ->SetQualification(pere->Qualification());
    champ->SetIsIndex(pere->GetIsIndex());
    champ->SetIsClePrimaire(pere->GetIsClePrimaire());
    champ->SetDescription(pere->Description());
    champ->SetIsVisible(pere->GetIsVisible());
    champ->SetIsNomSQLPersonnalise(pere->IsNomSQLPersonnalise());
    // The field receives a clone, not the parent's own mask object.
    if (pere->zrMasque()) champ->SetzrMasque(TzrMasque::ClassClone(pere->zrMasque()));
  }
  return {};
}

int TzrModeleDW::Rang() const { return Rang(nullptr); }

int TzrModeleDW::Rang(TRangMemo* aMemo) const {
  // Each outside call starts a new chain; only the memo carries over from one call to the next.
  std::vector<const TzrModele*> chaine;
  return RangDans(aMemo, chaine);
}

int TzrModeleDW::RangDans(TRangMemo* aMemo, std::vector<const TzrModele*>& aChaine) const {
  if (aMemo) {
    // The memo holds finished ranks only, as they are stored after the sources have been walked,
    // so a model still being ranked is never found here.
    if (auto trouve = aMemo->find(this); trouve != aMemo->end()) return trouve->second;
  }
  if (std::find(aChaine.begin(), aChaine.end(), this) != aChaine.end()) {
    std::string chemin;
    // Only the loop itself is reported. If X leads to A, A to B and B back to A, the chain is X,
    // A, B and the text reads "A -> B -> A", without X.
    const auto debut = std::find(aChaine.begin(), aChaine.end(), this);
    for (auto it = debut; it != aChaine.end(); ++it) chemin += (*it)->NomArbre() + " -> ";
    chemin += NomArbre();
    throw ExceptionDetail(Msg(strrs_ErrModeleUtilisationCirculaire, NomArbre()) + chemin, chemin);
  }
  aChaine.push_back(this);
  int valeur = 0;
  for (TzrTableDW* table : TablesDW(*this)) {
    if (TzrModele* source = table->zrModeleSource()) {
      const auto* sourceDW = dynamic_cast<const TzrModeleDW*>(source);
      // Recurses through RangDans with the same chain: going through Rang would start an empty
      // one, and a cycle would never be noticed.
      valeur = std::max(valeur, sourceDW ? sourceDW->RangDans(aMemo, aChaine) : source->Rang());
    } else {
      MontrerMessage(Msg(strrs_ModeleSourceIntrouvable, NomArbre(), table->GetNomSource()), mtInformation,
                     Boutons({mbOK}));
    }
  }
  // The chain holds only the models on the current path. Without this, a model reached by two
  // separate branches would pass for a cycle when no memo is given.
  aChaine.pop_back();
  // A model over plain models of rank 0 gets 1, and a model built on that one gets 2. With no
  // tables the rank is also 1.
  const int rang = valeur + 1;
  if (aMemo) (*aMemo)[this] = rang;
  return rang;
}

int RangModele(const TzrModele& aModele, TRangMemo* aMemo) {
  // The base Rang() takes no memo, so warehouse models are sent to the overload that does.
  if (const auto* dw = dynamic_cast<const TzrModeleDW*>(&aModele)) return dw->Rang(aMemo);
  return aModele.Rang();
}

std::vector<TzrModele*> ClasserModelesParRang(const std::vector<TzrModele*>& aModeles) {
  // Shared by the whole ranking: a model used by several others is worked out once, and its
  // missing sources are reported once.
  TRangMemo memo;
  std::vector<std::pair<int, TzrModele*>> rangs;
  rangs.reserve(aModeles.size());
  for (TzrModele* modele : aModeles) rangs.emplace_back(RangModele(*modele, &memo), modele);
  // Compares ranks alone; stable_sort keeps the given order among equals.
  std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TzrModele*> classes;
  classes.reserve(rangs.size());
  for (const auto& [rang, modele] : rangs) classes.push_back(modele);
  return classes;
}

// ---------------------------------------------------------------------------------------------
// Upkeep of the warehouse connection's tables

bool IsConnexionUtilisee(TzrConnexion& aDW, const TzrConnexion* aConnexion) {
  // Goes by the bound pointers, so tables still unbound do not count.
  for (TzrModele* modele : ModelesDe(aDW))
    for (TzrTableDW* table : TablesDW(*modele))
      if (table->zrModeleSource() && table->zrModeleSource()->Connexion() == aConnexion) return true;
  return false;
}

bool IsNomDossierUtilise(TzrConnexion& aDW, const std::string& aNomDossier) {
  for (TzrModele* modele : ModelesDe(aDW))
    for (TzrTableDW* table : TablesDW(*modele)) {
      // Goes by the names instead, so an unbound table also keeps its folder in use.
      const std::vector<std::string> parties = PartiesNomTableDW(table->GetNom());
      if (parties[0] == "DW" && Partie(parties, 1) == aNomDossier) return true;
    }
  return false;
}

namespace {

// Renames the tables (of aModeleFiltre only when given) whose new name aRenommer gives, then saves
// each model once per renamed table.
template <typename F>
void RenommerTables(TzrConnexion& aDW, TzrModele* aModeleFiltre, F&& aRenommer) {
  for (TzrModele* modele : ModelesDe(aDW)) {
    for (TzrTableDW* table : TablesDW(*modele)) {
      if (aModeleFiltre && table->zrModeleSource() != aModeleFiltre) continue;
      const std::string nouveau = aRenommer(PartiesNomTableDW(table->GetNom()));
      // An empty answer from aRenommer means the table is not concerned; an unchanged name costs
      // no save.
      if (nouveau.empty() || nouveau == table->GetNom()) continue;
      table->SetNom(nouveau);
      if (aModeleFiltre) {
        // The lookup uses the new tree name, so the source model should already bear it at this
        // point.
        if (const auto* connexions = dynamic_cast<const TzrConnexionList*>(aDW.List()))
          table->SetzrModeleSource(dynamic_cast<TzrModele*>(connexions->GetModeleByNomArbre(nouveau)));
      }
      modele->Sauver();
    }
  }
}

}  // namespace

void RenommerVisuelTableDossier(TzrConnexion& aDW, const std::string& aAncienNom, const std::string& aNouveauNom,
                                TzrModele* aModele) {
  RenommerTables(aDW, aModele, [&](const std::vector<std::string>& p) -> std::string {
    // With "Synthese" renamed "Bilan", "DW/Synthese/M" becomes "DW/Bilan/M"; any other first or
    // second part leaves the table alone.
    if (p[0] != "DW" || Partie(p, 1) != aAncienNom) return {};
    return "DW/" + aNouveauNom + "/" + Partie(p, 2);
  });
}

void RenommerVisuelTableConn(TzrConnexion& aDW, const std::string& aAncienNom, const std::string& aNouveauNom,
                             TzrModele* aModele) {
  for (TzrModele* modele : ModelesDe(aDW)) {
    for (TzrTableDW* table : TablesDW(*modele)) {
      if (aModele && table->zrModeleSource() != aModele) continue;
      const std::vector<std::string> p = PartiesNomTableDW(table->GetNom());
      if (p[0] != aAncienNom) continue;
      // With "Ventes" renamed "Achats", "Ventes/Nord" becomes "Achats/Nord".
      table->SetNom(aNouveauNom + "/" + Partie(p, 1));
      modele->Sauver();
    }
  }
}

void RenommerVisuelTableModele(TzrConnexion& aDW, TzrModele* aModele, const std::string& aAncienNom,
                               const std::string& aNouveauNom) {
  for (TzrModele* modele : ModelesDe(aDW)) {
    for (TzrTableDW* table : TablesDW(*modele)) {
      if (table->zrModeleSource() != aModele) continue;
      const std::vector<std::string> p = PartiesNomTableDW(table->GetNom());
      std::string nouveau;
      // The model's name is the second part after a connection and the third after a warehouse
      // folder: "Ventes/Nord" becomes "Ventes/Sud", and "DW/Synthese/Nord" becomes
      // "DW/Synthese/Sud". The two tests exclude each other.
      if (p[0] != "DW" && Partie(p, 1) == aAncienNom) nouveau = p[0] + "/" + aNouveauNom;
      if (p[0] == "DW" && Partie(p, 2) == aAncienNom) nouveau = p[0] + "/" + Partie(p, 1) + "/" + aNouveauNom;
      if (nouveau.empty()) continue;
      table->SetNom(nouveau);
      modele->Sauver();
    }
  }
}

void RepercuterChangerProprietaire(TzrConnexion& aDW, const std::string& aNomDossier,
                                   const std::string& aNouveauProprietaire) {
  for (TzrModele* modele : ModelesDe(aDW))
    if (modele->NomDossierDW() == aNomDossier) modele->SetProprietaire(aNouveauProprietaire);
}

void AjoutChamp(TzrConnexion& aDW, TzrModele* aModele) {
  for (TzrModele* modele : ModelesDe(aDW)) {
    for (TzrTableDW* table : TablesDW(*modele)) {
      if (table->zrModeleSource() != aModele) continue;
      try {
        modele->MajzrChampList(false, table, true);
      } catch (...) {
        MontrerInformation(modele->NomArbre(), false);
        // The first failure ends the walk: tables already refreshed stay so, and the later ones
        // are not reached.
        throw;
      }
    }
  }
}

void LinkerTableDWModeleDW(TzrConnexion& aDW) {
  const auto* connexions = dynamic_cast<const TzrConnexionList*>(aDW.List());
  for (TzrModele* modele : ModelesDe(aDW)) {
    if (modele->IsLight()) continue;
    for (TzrTableDW* table : TablesDW(*modele)) {
      const std::string nom = table->GetNom();
      const std::string premiere = PartiesNomTableDW(nom).front();
      std::vector<TzrConnexion*> recherche;
      // "DW" limits the search to the warehouse connection; any other first part selects the
      // connections of that name.
      if (premiere == "DW") {
        recherche.push_back(&aDW);
      } else if (connexions) {
        for (std::size_t i = 0; i < connexions->Count(); ++i)
          if (auto* c = dynamic_cast<TzrConnexion*>(connexions->TzrList::GetItem(i)); c && c->GetNom() == premiere)
            recherche.push_back(c);
      }
      // A model is never bound to itself, which would be a cycle for Rang. If several candidates
      // match, the last one wins; with none, the table keeps the binding it had.
      for (TzrConnexion* connexion : recherche)
        for (TzrModele* candidat : ModelesDe(*connexion))
          if (candidat != modele && candidat->NomArbre() == nom) table->SetzrModeleSource(candidat);
    }
  }
}

void SupprimerTableCorrespondante(TzrConnexion& aDW, TzrModele* aSupprime) {
  const std::vector<TzrModele*> modeles = ModelesDe(aDW);
  for (std::size_t m = modeles.size(); m-- > 0;) {
    TzrModele* modele = modeles[m];
    TzrTableList* tables = modele->zrTableList();
    if (!tables) continue;
    for (std::size_t i = tables->Count(); i-- > 0;) {
      // Supprimer may shorten the list by more than one table, so the index is checked again
      // before use.
      if (i >= tables->Count()) continue;
      auto* table = dynamic_cast<TzrTableDW*>(tables->GetItem(i));
      if (!table || table->zrModeleSource() != aSupprime) continue;
      table->Supprimer();
      modele->Sauver();
    }
  }
}

}  // namespace vantelo
