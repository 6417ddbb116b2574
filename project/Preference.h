#pragma once
// The per-user preferences of the Data and Builder editions, kept under the current user's hive
// in "<product key>\PreferenceData" and "<product key>\PreferenceBuilder".
//
// Reading: a missing value keeps its default; a Boolean is an integer (0 False), or a Boolean text
// ("True"/"False" in any case, or a number) when stored as text; an enumeration is stored by its
// identifier and an unknown identifier reads as the default. Builder Booleans marked below, and
// "IsDeleteModelTable" for any failure, fall back to their default; other values of the wrong
// kind raise ExceptionDetail. Writing: Booleans as integers 1 and 0, enumerations by identifier.

#include <string>

#include "core/Component.h"
#include "core/Constants.h"

namespace vantelo {

class TzrPreferenceData : public TzrComponent {
 public:
  explicit TzrPreferenceData(TzrComponent* aOwner);

  void Charger();
  void Sauver() const;
  // Whether the warehouse table of a deleted model may be dropped: stmSupprimer yes, stmGarder
  // no, stmDemander asks with "Ne plus demander", which stores the answer and saves.
  bool IsSupprimerTableModele(const std::string& aNomArbreModele);

  bool IsAfficheInfobulleChamp = false;
  bool IsAutoriserModifierChampSource = false;
  bool IsSupprimerPoubelle = true;
  bool IsChampDestOuvert = false;
  bool IsConfirmerSuppression = true;
  bool IsRefreshAutoModeleFichier = false;
  bool IsNomSQLConserved = true;
  TModeAffichage ModeAffichage = maNormal;
  bool IsTenirCompteFiltrePrecedent = true;
  TSupprimerTableModele SupprimerTableModele = stmDemander;
};

class TzrPreferenceBuilder : public TzrComponent {
 public:
  explicit TzrPreferenceBuilder(TzrComponent* aOwner);

  void Charger();
  void Sauver() const;

  TModeChargement ModeChargement = mcSeulModeleUtile;
  bool IsConfirmerSuppression = true;
  bool IsInviteRecupererParam = true;
  bool IsAfficherReportAppartientPasProjet = true;
  bool IsDoubleClickSupprimer = false;
  // These four take their default for a text that is no Boolean.
  bool IsTenirCompteFiltrePrecedent = true;
  bool IsSauvegarde = true;
  bool IsSauvegardeMessageAvertissement = true;
  bool IsAfficherTousChampdansZoom = false;
};

}  // namespace vantelo
