#pragma once
// The SQL clause generator (TzrGenerateurSQL): the FROM clause with its joins in the dialect of a
// connection, and the WHERE and HAVING clauses made of the join conditions and of up to four
// filter groups (model, report, user, subsidiary, in that order; nullptr for a group that does
// not apply). Callers use the class functions; an instance lives for one call.
//
// Layout: every clause takes an indentation flag. With it, NL is CR LF and IND a tab; without it,
// both are one blank.
//
// The FROM generation never changes the joins it is given: the orientation a chain of outer joins
// needs is carried on a working copy, so the model is neither reversed nor marked modified.

#include <string>

#include "core/Component.h"

namespace vantelo {

class TzrChampList;
class TzrConnexion;
class TzrFiltreGroupe;
class TzrJointureList;
class TzrTableList;

class TzrGenerateurSQL : public TzrComponent {
 public:
  explicit TzrGenerateurSQL(TzrComponent* aOwner);
  // Both references are kept, not owned; either may be nullptr.
  TzrGenerateurSQL(TzrComponent* aOwner, TzrConnexion* aConn, TzrJointureList* aJointureList);

  TzrConnexion* zrConnexion = nullptr;
  TzrJointureList* zrJointureList = nullptr;

  // Always empty: the generator writes clauses, not statements.
  std::string SQL() const { return {}; }

  // "FROM " NL, the tables and joins, NL. Needs both references (without a connection the ANSI
  // form is written without case rule or delimiters). Throws ExceptionDetail
  // (strrs_InformixJointureMixteSurMmTableInterdit) for an Informix table that would be both a
  // plain and an OUTER table.
  std::string GenererFROM(bool aIsAvecIndentation, const TzrChampList* aChpSourceList) const;
  // "WHERE " NL, the join conditions that belong there and the usable groups, NL; empty when
  // there is nothing to write.
  std::string GenererWHERE(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                           TzrFiltreGroupe* aModeleFiltreWhere, TzrFiltreGroupe* aReportFiltreWhere,
                           TzrFiltreGroupe* aUtilisateurFiltreWhere, TzrFiltreGroupe* aSubsidiaireFiltreWhere) const;
  // "HAVING " NL and the usable groups, without a final NL; empty when no group is usable.
  std::string GenererHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                            TzrFiltreGroupe* aModeleFiltreHaving, TzrFiltreGroupe* aReportFiltreHaving,
                            TzrFiltreGroupe* aUtilisateurFiltreHaving, TzrFiltreGroupe* aSubsidiaireFiltreHaving) const;

  static std::string ClassGenererFROM(bool aIsAvecIndentation, TzrConnexion* aConnexion,
                                      const TzrChampList* aChpSourceList, TzrJointureList* aJointureList);
  static std::string ClassGenererWHERE(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                       bool aIsAvecIndentation, TzrJointureList* aJointureList,
                                       TzrFiltreGroupe* aModeleFiltreWhere, TzrFiltreGroupe* aReportFiltreWhere,
                                       TzrFiltreGroupe* aUtilisateurFiltreWhere,
                                       TzrFiltreGroupe* aSubsidiaireFiltreWhere);
  static std::string ClassGenererHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                        bool aIsAvecIndentation, TzrFiltreGroupe* aModeleFiltreHaving,
                                        TzrFiltreGroupe* aReportFiltreHaving, TzrFiltreGroupe* aUtilisateurFiltreHaving,
                                        TzrFiltreGroupe* aSubsidiaireFiltreHaving);
  // Whether one of the four groups is given and usable with the table list.
  static bool ClassHasClauseHAVING(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                   TzrFiltreGroupe* aModeleFiltreHaving, TzrFiltreGroupe* aReportFiltreHaving,
                                   TzrFiltreGroupe* aUtilisateurFiltreHaving,
                                   TzrFiltreGroupe* aSubsidiaireFiltreHaving);
};

// The condition text of a filter group for a WHERE or HAVING clause (table list, indentation,
// depth 1, no delete-before-insert, the conditions' own connection, no bracketed names).
std::string TexteGroupeFiltre(TzrFiltreGroupe& aGroupe, const TzrTableList* aTableList, bool aIsAvecIndentation);

}  // namespace vantelo
