#pragma once
// The library's objects over filter trees: any node, a group, a condition, a report's condition
// and the children of a group. Each wraps a live node it does not own; the tree belongs to a
// model, a user or a report.

#include "automation/generated/VanteloServer.h"

#include "model/filter/Filtre.h"

namespace vantelo::automation::vantelo_classes {

// What a condition is compared with: fList and fArea swap their numbers; anything outside the
// six gives the first value, both ways.
TChoixType ConvertirFilterTypeToChoixType(FilterType value);
FilterType ConvertirChoixTypeToFilterType(TChoixType value);

// A new group object over a root or inner group, or an empty one.
Ref FilterGroupObject(TzrFiltreGroupe* group);

// The members every node object has. Each class answers its own kind; the general object asks
// the node.
template <typename Base>
class FilterNodeMembers : public Base {
 public:
  using Base::Base;
  bool get_IsNot() override;
  void put_IsNot(bool value) override;
  // A root group stays: its owner holds it.
  void Delete() override;
  bool get_IsGroup() override;
  Ref get_AsFilter() override;
  bool get_IsFilter() override;
  Ref get_AsGroup() override;
  bool get_IsFilterReport() override;
  Ref get_AsFilterReport() override;
};

// Any node of a tree, separators included.
class FilterGeneral final : public FilterNodeMembers<FilterGeneralBase> {
 public:
  using FilterNodeMembers::FilterNodeMembers;
};

class FilterGroup final : public FilterNodeMembers<FilterGroupBase> {
 public:
  using FilterNodeMembers::FilterNodeMembers;
  bool get_IsGroup() override { return true; }
  bool get_IsFilter() override { return false; }
  bool get_IsFilterReport() override { return false; }
  Ref get_AsFilter() override { return Ref(); }
  // This same object.
  Ref get_AsGroup() override;
  Ref get_AsFilterReport() override { return Ref(); }
  // Values other than the two operators are ignored.
  LogicalOperatorType get_LogicalOperator() override;
  void put_LogicalOperator(LogicalOperatorType value) override;
  Ref get_FilterList() override;
  Ref AddGroup() override;
  Ref AddFilter() override;
};

// The members of a condition, over its engine condition.
template <typename Base>
class FilterMembers : public FilterNodeMembers<Base> {
 public:
  using FilterNodeMembers<Base>::FilterNodeMembers;
  bool get_IsGroup() override { return false; }
  bool get_IsFilter() override { return true; }
  Ref get_AsGroup() override { return Ref(); }
  OperatorType get_FilterOperator() override;
  void put_FilterOperator(OperatorType value) override;
  Ref get_Field() override;
  void put_Field(TzrChamp* value) override;
  std::string get_Value2() override;
  void put_Value2(const std::string& value) override;
  bool get_IsActive() override;
  void put_IsActive(bool value) override;
  Ref get_Value1() override;
  std::string get_SQLText() override;
  void put_SQLText(const std::string& value) override;
  bool get_IsAutomaticSQLText() override;
  void put_IsAutomaticSQLText(bool value) override;
  Ref get_SourceModel() override;
  FilterType get_type() override;
  void put_type(FilterType value) override;
  Ref get_TargetField1() override;
  void put_TargetField1(TzrChamp* value) override;
  Ref get_TargetField2() override;
  void put_TargetField2(TzrChamp* value) override;
  bool get_IsAlwaysApplied() override;
  void put_IsAlwaysApplied(bool value) override;
  std::string get_DisplayText() override;
  Ref get_Attribute1() override;
  std::string get_Attribute2() override;
  void put_Attribute2(const std::string& value) override;
};

// A condition of a model, a user or a report, seen without the report's members.
class Filter final : public FilterMembers<FilterBase> {
 public:
  using FilterMembers::FilterMembers;
  // This same object.
  Ref get_AsFilter() override;
};

// A condition of a report: its prompt, lists, zones and label besides the condition.
class FilterReport final : public FilterMembers<FilterReportBase> {
 public:
  using FilterMembers::FilterMembers;
  bool get_IsFilterReport() override { return true; }
  // This same object.
  Ref get_AsFilterReport() override;
  // In the report's language.
  std::string get_DisplayText() override;
  bool get_IsNew() override;
  void put_IsNew(bool value) override;
  std::string get_Label() override;
  void put_Label(const std::string& value) override;
  bool get_IsDisplayed() override;
  void put_IsDisplayed(bool value) override;
  std::string get_List1() override;
  void put_List1(const std::string& value) override;
  std::string get_List2() override;
  void put_List2(const std::string& value) override;
  std::string get_Prompt() override;
  void put_Prompt(const std::string& value) override;
  bool get_IsAll() override;
  void put_IsAll(bool value) override;
  std::string get_DefaultValue1() override;
  void put_DefaultValue1(const std::string& value) override;
  std::string get_DefaultValue2() override;
  void put_DefaultValue2(const std::string& value) override;
  std::string get_Area1() override;
  void put_Area1(const std::string& value) override;
  std::string get_Area2() override;
  void put_Area2(const std::string& value) override;
};

// The children of a group, separators included.
class FilterList final : public FilterListBase {
 public:
  using FilterListBase::FilterListBase;
  int32_t get_Count() override;
  Ref get_ByIndex(int32_t index) override;
};

}  // namespace vantelo::automation::vantelo_classes
