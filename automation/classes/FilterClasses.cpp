/*
 * Lets automation clients walk and edit a filter tree: groups joined by AND or OR, with conditions
 * as leaves. A walk starts at a group given by FilterGroupObject and goes down through its child
 * list, which hands out general nodes; the As... members then give the object that fits the node's
 * real class. The member templates hold the code shared by several generated bases and are
 * instantiated here. AddGroup and AddFilter choose the class of a new node from the owner of the
 * tree, attach it and refresh the group. Objects keep no copy: they act on the nodes themselves.
 */
#include "automation/classes/FilterClasses.h"

#include "automation/classes/ModelClasses.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/Utilisateur.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo::automation::vantelo_classes {

namespace {

// Every object over a node is watched through the node itself.
template <typename Class, typename Node>
Ref nodeObject(Node* node) {
  // The null test serves the As... members: a failed dynamic_cast becomes a null reference for the
  // client, not an error.
  if (node == nullptr) return Ref();
  return Make<Class>(EngineHandle(node, node));
}

// A condition without a field gives null. The object is watched through the field, not through the
// condition it was read from.
Ref fieldObjectOf(TzrChamp* champ) {
  if (champ == nullptr) return Ref();
  return Make<Field>(EngineHandle(champ, champ));
}

}  // namespace

TChoixType ConvertirFilterTypeToChoixType(FilterType value) {
  // A value outside the six pairs gives the last argument, cValeur. The next function's table
  // holds the same pairs the other way round: a kind added to just one of them would not survive a
  // write and a read.
  static constexpr Conversion<FilterType, TChoixType, 6> table{
      {{fValue, cValeur}, {fList, cListe}, {fArea, cZone}, {fPrompt, cInvite}, {fField, cChamp}, {fAttribute, cAttribut}},
      cValeur};
  return table(value);
}

FilterType ConvertirChoixTypeToFilterType(TChoixType value) {
  static constexpr Conversion<TChoixType, FilterType, 6> table{
      {{cValeur, fValue}, {cListe, fList}, {cZone, fArea}, {cInvite, fPrompt}, {cChamp, fField}, {cAttribut, fAttribute}},
      fValue};
  return table(value);
}

Ref FilterGroupObject(TzrFiltreGroupe* group) {
  return nodeObject<FilterGroup>(group);
}

// ---- Node members ----

template <typename Base>
bool FilterNodeMembers<Base>::get_IsNot() {
  return this->engine()->IsNot();
}

template <typename Base>
void FilterNodeMembers<Base>::put_IsNot(bool value) {
  this->engine()->SetIsNot(value);
}

template <typename Base>
void FilterNodeMembers<Base>::Delete() {
  TzrFiltreGeneral* node = this->engine();
  // The model, user or report keeps its root group: freeing it would leave the owner holding a
  // freed tree.
  if (node->zrGroupeParent() == nullptr && dynamic_cast<TzrFiltreGroupe*>(node) != nullptr) {
    throw HResultError(E_INVALIDARG, Msg(strrs_GroupeRacineNonSupprimable, node->GetNom()));
  }
  node->Supprimer();
}

template <typename Base>
bool FilterNodeMembers<Base>::get_IsGroup() {
  // The cast up to the common node class gives the four instantiations the same starting point, so
  // the test asks about the real node and not about the class of the object in hand.
  return dynamic_cast<TzrFiltreGroupe*>(static_cast<TzrFiltreGeneral*>(this->engine())) != nullptr;
}

template <typename Base>
bool FilterNodeMembers<Base>::get_IsFilter() {
  // Also true for a report condition, since TzrFiltreReport derives from TzrFiltre. A client that
  // wants the report members has to ask IsFilterReport.
  return dynamic_cast<TzrFiltre*>(static_cast<TzrFiltreGeneral*>(this->engine())) != nullptr;
}

template <typename Base>
bool FilterNodeMembers<Base>::get_IsFilterReport() {
  return dynamic_cast<TzrFiltreReport*>(static_cast<TzrFiltreGeneral*>(this->engine())) != nullptr;
}

template <typename Base>
Ref FilterNodeMembers<Base>::get_AsFilter() {
  return nodeObject<Filter>(dynamic_cast<TzrFiltre*>(static_cast<TzrFiltreGeneral*>(this->engine())));
}

template <typename Base>
Ref FilterNodeMembers<Base>::get_AsGroup() {
  return nodeObject<FilterGroup>(dynamic_cast<TzrFiltreGroupe*>(static_cast<TzrFiltreGeneral*>(this->engine())));
}

template <typename Base>
Ref FilterNodeMembers<Base>::get_AsFilterReport() {
  return nodeObject<FilterReport>(dynamic_cast<TzrFiltreReport*>(static_cast<TzrFiltreGeneral*>(this->engine())));
}

// The definitions above are visible in this file alone, so a further base needs its line here or
// its members will be missing at link time.
template class FilterNodeMembers<FilterGeneralBase>;
template class FilterNodeMembers<FilterGroupBase>;
template class FilterNodeMembers<FilterBase>;
template class FilterNodeMembers<FilterReportBase>;

// ---- Groups ----

Ref FilterGroup::get_AsGroup() {
  // The group answers with itself, not with a second object over the node. The Ref takes over one
  // reference, so it is counted first; without this its release would take away a reference held
  // by someone else.
  AddRef();
  return Ref(this);
}

LogicalOperatorType FilterGroup::get_LogicalOperator() {
  return engine()->OperateurLogique() == opOu ? loOr : loAnd;
}

void FilterGroup::put_LogicalOperator(LogicalOperatorType value) {
  // A value that is neither of the two leaves the operator as it was.
  if (value == loAnd) engine()->SetOperateurLogique(opEt);
  if (value == loOr) engine()->SetOperateurLogique(opOu);
}

Ref FilterGroup::get_FilterList() {
  TzrFiltreGroupe* group = engine();
  return Make<FilterList>(EngineHandle(group->zrFiltreList(), group));
}

Ref FilterGroup::AddGroup() {
  TzrFiltreGroupe* group = engine();
  TzrComponent* owner = group->Owner();
  // The name is asked of the root so that it is chosen for the whole tree, not for this group
  // alone.
  const std::string name = group->GetRacine()->NouveauNomGroupe();
  TzrFiltreGroupe* created = dynamic_cast<TzrReport*>(owner) != nullptr ? new TzrFiltreReportGroupe(owner, group, name)
                                                                         : new TzrFiltreGroupe(owner, group, name);
  group->AjouterEnfant(created);
  group->MAJ(false);
  return nodeObject<FilterGroup>(created);
}

Ref FilterGroup::AddFilter() {
  TzrFiltreGroupe* group = engine();
  TzrComponent* owner = group->Owner();
  // The owner sets the class: a model gives TzrFiltre, a user TzrFiltreUtilisateur, a report
  // TzrFiltreReport. With another owner the call fails before a node is made, and the group stays
  // as it was.
  TzrFiltre* created = nullptr;
  if (dynamic_cast<TzrModele*>(owner) != nullptr) {
    created = new TzrFiltre(owner);
  } else if (dynamic_cast<TzrUtilisateur*>(owner) != nullptr) {
    created = new TzrFiltreUtilisateur(owner);
  } else if (dynamic_cast<TzrReport*>(owner) != nullptr) {
    created = new TzrFiltreReport(owner);
  } else {
    throw Exception(Msg(strrs_ProprietaireFiltreInconnu, group->GetNom()));
  }
  group->AjouterEnfant(created);
  group->MAJ(false);
  // Returned as a Filter whatever was made; for a report condition the client goes on through
  // AsFilterReport.
  return nodeObject<Filter>(created);
}

// ---- Conditions ----

template <typename Base>
OperatorType FilterMembers<Base>::get_FilterOperator() {
  return ConvertirFiltreOperateurTypeToOperatorType(this->engine()->Operateur());
}

template <typename Base>
void FilterMembers<Base>::put_FilterOperator(OperatorType value) {
  this->engine()->SetOperateur(ConvertirOperatorTypeToFiltreOperateurType(value));
}

template <typename Base>
Ref FilterMembers<Base>::get_Field() {
  return fieldObjectOf(this->engine()->zrChamp());
}

template <typename Base>
void FilterMembers<Base>::put_Field(TzrChamp* value) {
  this->engine()->SetzrChamp(value);
}

template <typename Base>
std::string FilterMembers<Base>::get_Value2() {
  return this->engine()->Valeur2();
}

template <typename Base>
void FilterMembers<Base>::put_Value2(const std::string& value) {
  this->engine()->SetValeur2(value);
}

template <typename Base>
bool FilterMembers<Base>::get_IsActive() {
  return this->engine()->GetIsActif();
}

template <typename Base>
void FilterMembers<Base>::put_IsActive(bool value) {
  this->engine()->SetIsActif(value);
}

template <typename Base>
Ref FilterMembers<Base>::get_Value1() {
  TzrFiltre* filter = this->engine();
  // The handle points at the condition's own list, so edits made through the text list change the
  // condition, and the condition is what is watched. Attribute1 works the same way.
  return Make<TextList>(EngineHandle(&filter->Valeur1(), filter), TextList::Sorted{});
}

template <typename Base>
std::string FilterMembers<Base>::get_SQLText() {
  return this->engine()->SQL(nullptr, true, 1, false, nullptr, false);
}

// Writes the Texte field and leaves IsTexteAutomatique as it is; get_SQLText does not read the
// field itself but asks SQL() for the text.
template <typename Base>
void FilterMembers<Base>::put_SQLText(const std::string& value) {
  // Trusted text of an in-process caller, as the condition's own hand-written SQL.
  this->engine()->Texte = value;
}

template <typename Base>
bool FilterMembers<Base>::get_IsAutomaticSQLText() {
  return this->engine()->IsTexteAutomatique;
}

template <typename Base>
void FilterMembers<Base>::put_IsAutomaticSQLText(bool value) {
  this->engine()->IsTexteAutomatique = value;
}

// Found from the field: one owned by a model gives that model, one owned by a table gives the
// table's model. For another owner, the report that owns the condition gives its model. No field,
// or no such report, gives null.
template <typename Base>
Ref FilterMembers<Base>::get_SourceModel() {
  TzrFiltre* filter = this->engine();
  TzrChamp* champ = filter->zrChamp();
  if (champ == nullptr) return Ref();
  TzrComponent* owner = champ->Owner();
  if (auto* model = dynamic_cast<TzrModele*>(owner)) return ModelObject(model);
  if (auto* table = dynamic_cast<TzrTable*>(owner)) return ModelObject(table->Modele());
  if (auto* report = dynamic_cast<TzrReport*>(filter->Owner())) return ModelObject(report->zrModele());
  return Ref();
}

template <typename Base>
FilterType FilterMembers<Base>::get_type() {
  return ConvertirChoixTypeToFilterType(this->engine()->Choix());
}

template <typename Base>
void FilterMembers<Base>::put_type(FilterType value) {
  TzrFiltre* filter = this->engine();
  const TChoixType choice = ConvertirFilterTypeToChoixType(value);
  // The same choice changes nothing, its compared fields included.
  if (choice != filter->Choix()) filter->SetChoix(choice);
}

template <typename Base>
Ref FilterMembers<Base>::get_TargetField1() {
  return fieldObjectOf(this->engine()->zrChampDest1);
}

// Assigned straight to the member, unlike put_Field, which goes through the engine's setter; the
// same holds for TargetField2.
template <typename Base>
void FilterMembers<Base>::put_TargetField1(TzrChamp* value) {
  this->engine()->zrChampDest1 = value;
}

template <typename Base>
Ref FilterMembers<Base>::get_TargetField2() {
  return fieldObjectOf(this->engine()->zrChampDest2);
}

template <typename Base>
void FilterMembers<Base>::put_TargetField2(TzrChamp* value) {
  this->engine()->zrChampDest2 = value;
}

template <typename Base>
bool FilterMembers<Base>::get_IsAlwaysApplied() {
  return this->engine()->GetIsToujoursAppliqued();
}

template <typename Base>
void FilterMembers<Base>::put_IsAlwaysApplied(bool value) {
  this->engine()->SetIsToujoursAppliqued(value);
}

template <typename Base>
std::string FilterMembers<Base>::get_DisplayText() {
  // No language is given here; FilterReport has its own version that passes the report's.
  return this->engine()->GetTexteAfficher(nullptr, std::string(), false);
}

template <typename Base>
Ref FilterMembers<Base>::get_Attribute1() {
  TzrFiltre* filter = this->engine();
  return Make<TextList>(EngineHandle(&filter->Attribut1(), filter), TextList::Sorted{});
}

template <typename Base>
std::string FilterMembers<Base>::get_Attribute2() {
  return this->engine()->Attribut2();
}

template <typename Base>
void FilterMembers<Base>::put_Attribute2(const std::string& value) {
  this->engine()->SetAttribut2(value);
}

template class FilterMembers<FilterBase>;
template class FilterMembers<FilterReportBase>;

Ref Filter::get_AsFilter() {
  AddRef();
  return Ref(this);
}

// ---- Report conditions ----

Ref FilterReport::get_AsFilterReport() {
  AddRef();
  return Ref(this);
}

std::string FilterReport::get_DisplayText() {
  TzrFiltreReport* filter = engine();
  TzrReport* report = filter->Report();
  // A condition without a report falls back to a null language, as the general version does.
  return filter->GetTexteAfficher(report != nullptr ? report->GetzrLangue() : nullptr, std::string(), false);
}

// Apart from Label, the members from here to Area2 read and write the condition's fields directly,
// so no engine setter runs on a change.
bool FilterReport::get_IsNew() { return engine()->IsNouvelle; }
void FilterReport::put_IsNew(bool value) { engine()->IsNouvelle = value; }
std::string FilterReport::get_Label() { return engine()->GetLibelle(); }
void FilterReport::put_Label(const std::string& value) { engine()->SetLibelle(value); }
bool FilterReport::get_IsDisplayed() { return engine()->IsAfficher; }
void FilterReport::put_IsDisplayed(bool value) { engine()->IsAfficher = value; }
std::string FilterReport::get_List1() { return engine()->Liste1; }
void FilterReport::put_List1(const std::string& value) { engine()->Liste1 = value; }
std::string FilterReport::get_List2() { return engine()->Liste2; }
void FilterReport::put_List2(const std::string& value) { engine()->Liste2 = value; }
std::string FilterReport::get_Prompt() { return engine()->Invite1; }
void FilterReport::put_Prompt(const std::string& value) { engine()->Invite1 = value; }
bool FilterReport::get_IsAll() { return engine()->IsAll; }
void FilterReport::put_IsAll(bool value) { engine()->IsAll = value; }
std::string FilterReport::get_DefaultValue1() { return engine()->Valeur1ParDefaut; }
void FilterReport::put_DefaultValue1(const std::string& value) { engine()->Valeur1ParDefaut = value; }
std::string FilterReport::get_DefaultValue2() { return engine()->Valeur2ParDefaut; }
void FilterReport::put_DefaultValue2(const std::string& value) { engine()->Valeur2ParDefaut = value; }
std::string FilterReport::get_Area1() { return engine()->Zone1; }
void FilterReport::put_Area1(const std::string& value) { engine()->Zone1 = value; }
std::string FilterReport::get_Area2() { return engine()->Zone2; }
void FilterReport::put_Area2(const std::string& value) { engine()->Zone2 = value; }

// ---- Child lists ----

int32_t FilterList::get_Count() {
  return static_cast<int32_t>(engine()->Count());
}

Ref FilterList::get_ByIndex(int32_t index) {
  TzrFiltreList* list = engine();
  // Checked while still signed, because -1 cast to std::size_t would become a huge position. The
  // child comes back as a general node; the client asks its kind and takes the matching As...
  // member.
  CheckListIndex(index, list->Count());
  return nodeObject<FilterGeneral>(list->GetItem(static_cast<std::size_t>(index)));
}

namespace {

// Nothing reads the constant; it exists so that the registrations run during static
// initialisation. The empty handles mean that objects made this way stand over no node.
[[maybe_unused]] const bool registered = [] {
  RegisterCreator(kFilterGeneralClass, [] { return Make<FilterGeneral>(EngineHandle()); });
  RegisterCreator(kFilterGroupClass, [] { return Make<FilterGroup>(EngineHandle()); });
  RegisterCreator(kFilterClass, [] { return Make<Filter>(EngineHandle()); });
  RegisterCreator(kFilterReportClass, [] { return Make<FilterReport>(EngineHandle()); });
  RegisterCreator(kFilterListClass, [] { return Make<FilterList>(EngineHandle()); });
  return true;
}();

}  // namespace

}  // namespace vantelo::automation::vantelo_classes
