/*
 * Gives a report's filter what the general filter lacks: values that come from a zone, a list or a
 * prompt, with the texts, defaults and limits that go with them. A filter finds its report through
 * its owner and falls back on base behaviour when there is none. Its settings travel as comment
 * text, written by AjouterCommentaire and read back by ChargerViaCommentaire in an order that
 * matters. For a query, IsBonPourSQL tells whether the condition belongs in it, and SQL expands a
 * zone value such as "10..20;30" into a temporary group of plain filters. In a multi-report the
 * condition stays out of the SQL and ResultatFiltre evaluates it. The group queries at the end
 * walk the filter tree and hand out pointers to filters the tree still owns.
 */
#include "report/definition/FiltreReport.h"

#include <functional>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/objects/ChampBI.h"
#include "model/objects/CommentText.h"
#include "model/objects/Modele.h"
#include "report/definition/ChampReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// The two operators that take a second value. Callers use this test to decide whether Zone2,
// Liste2, Valeur2 and the like count, so a new two-value operator has to be added here.
bool IsEntre(TFiltreOperateurType aOperateur) {
  return aOperateur == opComprisEntre || aOperateur == opNonComprisEntre;
}

// A component without a project counts as having no active language, so labels then fall back to
// the plain name.
bool IsLangueActive(const TzrComponent* aComponent) {
  const IProjetReport* projet = ProjetReport(TrouverProjet(aComponent));
  return projet && projet->GetIsLangueActif();
}

// The characters are removed, not replaced by a space: "a", a line break and "b" come out as "ab".
std::string SansSautsNiTabs(std::string aTexte) {
  std::erase_if(aTexte, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return aTexte;
}

}  // namespace

TzrFiltreReport::TzrFiltreReport(TzrComponent* aOwner) : TzrFiltre(aOwner) {}

TzrFiltreReport::~TzrFiltreReport() = default;

// Both pointers are dropped here without freeing what they point to, and before the base class
// releases the filter.
void TzrFiltreReport::Liberer() {
  _Combo = nullptr;
  _Cellule = nullptr;
  TzrFiltre::Liberer();
}

// Gives nullptr when the owner is not a report, which is why the methods below test the result
// before using it.
TzrReport* TzrFiltreReport::Report() const { return dynamic_cast<TzrReport*>(Owner()); }

TzrFiltreGeneral* TzrFiltreReport::NewOfSameClass(TzrComponent* aOwner) const { return new TzrFiltreReport(aOwner); }

// The base copy has to be a TzrFiltreReport, because the cast result is used without a test;
// NewOfSameClass builds that class. A field added to this class must be added here too or copies
// lose it. _Combo and _Cellule are not carried over by this method.
TzrFiltreGeneral* TzrFiltreReport::Clone(TzrComponent* aOwner) const {
  auto* copie = dynamic_cast<TzrFiltreReport*>(TzrFiltre::Clone(aOwner));
  copie->IsNouvelle = IsNouvelle;
  copie->Liste1 = Liste1;
  copie->Liste2 = Liste2;
  copie->Invite1 = Invite1;
  copie->Invite2 = Invite2;
  copie->IsAll = IsAll;
  copie->Valeur1ParDefaut = Valeur1ParDefaut;
  copie->Valeur2ParDefaut = Valeur2ParDefaut;
  copie->Zone1 = Zone1;
  copie->Zone2 = Zone2;
  copie->IsAfficher = IsAfficher;
  // The prompt's limit goes with the copy, as it goes with the stored text.
  copie->IsDefinirNombreMaxValeur = IsDefinirNombreMaxValeur;
  copie->NombreMaxValeur = NombreMaxValeur;
  return copie;
}

std::string TzrFiltreReport::GetLibelle() const {
  const TzrReport* report = Report();
  return TzrComponent::GetLibelle(report ? report->GetzrLangue() : nullptr);
}

// The label goes to the translation of the report's language when the project has languages active
// and the report has one; otherwise it replaces the name. Writing a translation leaves the name as
// it was, and AjouterCommentaire stores the two under separate keys.
void TzrFiltreReport::SetLibelle(const std::string& aValeur) {
  const TzrReport* report = Report();
  TzrLangue* langue = report ? report->GetzrLangue() : nullptr;
  if (IsLangueActive(this) && langue) {
    zrTraductionList().SetValue(langue->Id(), aValeur);
  } else {
    SetNom(aValeur);
  }
}

// The first values are joined as comma text, so several values stay distinguishable; the second
// value follows for the two between operators alone.
std::string TzrFiltreReport::LibelleValeur() const {
  std::string texte = GetLibelle() + " " + Valeur1().ToStringList().CommaText();
  if (IsEntre(Operateur())) texte += " " + Msg(strrs_Et) + " " + Valeur2();
  return texte;
}

// A report field's own aggregation takes precedence over the one stored in the filter. Code that
// needs the stored one has to call TzrFiltre::GetAgregation directly, as InterpreterFiltreSurZone
// does.
TAgregationType TzrFiltreReport::GetAgregation() const {
  if (const auto* champ = dynamic_cast<const TzrChampReport*>(zrChamp())) return champ->Agregation();
  return TzrFiltre::GetAgregation();
}

// Anything that is not a calculated report field may be aggregated. A calculated one may be only
// when its aggregation is of the afFormule kind.
bool TzrFiltreReport::IsAgregerChamp(const TzrChamp* aChamp) const {
  const auto* champ = dynamic_cast<const TzrChampReport*>(aChamp);
  if (!champ || !champ->IsCalcule(true)) return true;
  return champ->AgregationFormule() == afFormule;
}

TzrConnexion* TzrFiltreReport::GetConnexion() const {
  if (const TzrReport* report = Report()) return report->GetConnexion();
  return TzrFiltre::GetConnexion();
}

// With a report as owner its model is the answer, even when that is null; the base class is asked
// only when there is no report.
TzrModele* TzrFiltreReport::GetModele() const {
  const TzrReport* report = Report();
  return report ? report->zrModele() : TzrFiltre::GetModele();
}

// ---------------------------------------------------------------------------------------------
// Comment text

void TzrFiltreReport::AjouterCommentaire(CommentText& aListe) const {
  TzrFiltre::AjouterCommentaire(aListe);
  const TzrReport* report = Report();
  // In a multi-report the field may belong to a sub-report. Its name is stored so that loading
  // searches that sub-report's fields instead of this report's own.
  if (report && report->IsMultiReport() && zrChamp()) {
    if (const auto* autre = dynamic_cast<const TzrReport*>(zrChamp()->Owner()); autre && autre != report) {
      aListe.Ecrire("SousReport", autre->GetNom());
    }
  }
  const bool entre = IsEntre(Operateur());
  switch (Choix()) {
    case cZone:
      aListe.Ecrire("Zone1", Zone1);
      if (entre) aListe.Ecrire("Zone2", Zone2);
      break;
    case cListe:
      aListe.EcrireBooleen("IsNouvelle", IsNouvelle);
      aListe.Ecrire("Liste1", Liste1);
      if (entre) aListe.Ecrire("Liste2", Liste2);
      aListe.EcrireBooleen("IsAll", IsAll);
      aListe.Ecrire("Valeur1ParDefaut", Valeur1ParDefaut);
      if (entre) aListe.Ecrire("Valeur2ParDefaut", Valeur2ParDefaut);
      break;
    case cInvite:
      aListe.EcrireBooleen("IsNouvelle", IsNouvelle);
      aListe.Ecrire("Invite", Invite1);
      if (GetTypeTableur() == tWeb && entre) aListe.Ecrire("Invite2", Invite2);
      aListe.EcrireBooleen("IsAll", IsAll);
      aListe.Ecrire("Valeur1ParDefaut", Valeur1ParDefaut);
      if (entre) aListe.Ecrire("Valeur2ParDefaut", Valeur2ParDefaut);
      break;
    default: break;
  }
  aListe.Ecrire("Libelle", GetNom());
  if (IsLangueActive(this) && !zrTraductionList().Empty()) aListe.Ecrire("Traduction", GetzrTraductionListCommaText());
  aListe.EcrireBooleen("IsAfficherFiltre", IsAfficher);
  // The limit is written only when one is set, and its number only when it differs from 1, the
  // value the loader assumes. A limit of 5 writes both keys; a limit of 1 writes just the flag.
  if (IsDefinirNombreMaxValeur) {
    aListe.EcrireBooleen("IsDefinirNombreMaxValeur", true);
    if (NombreMaxValeur != 1) aListe.EcrireEntier("NombreMaxValeur", NombreMaxValeur);
  }
}

// The steps build on one another: the aggregation picks the list to search, the field must be in
// place before the base class reads the condition, and the last keys depend on the choice and
// operator known after that.
void TzrFiltreReport::ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) {
  const CommentText liste(aCommentaire);
  // 1. The aggregation decides which role list holds the field.
  const TAgregationType agregation = liste.EnumStrict("Agregation", aAucune);
  SetAgregation(agregation);
  // 2. The field.
  const std::string nomSQL = liste.Texte("zrChamp");
  TzrChamp* champ = nullptr;
  // The model's own fields come first; the report's fields are searched only when this finds
  // nothing.
  if (aModeleOwner && !nomSQL.empty()) champ = aModeleOwner->zrChampBIList().GetByNomSQL(nomSQL, true, false);
  TzrReport* report = Report();
  TzrReport* cherche = report;
  // A sub-report name replaces the report as the place to search. If no sub-report has that name,
  // the search below is skipped and the field counts as gone.
  if (report && liste.Has("SousReport")) cherche = report->zrSousReportList().GetByNom(liste.Texte("SousReport"));
  if (!champ && cherche && !nomSQL.empty()) {
    const auto dans = [&](TzrChampReportList& aListe) -> TzrChamp* { return aListe.GetByNomSQL(nomSQL, true, false); };
    switch (cherche->EtatType()) {
      case etTableau:
        // In a table, an aggregated filter can only refer to an indicator. Without aggregation the
        // field is looked for among the rows, then among the columns.
        if (agregation != aAucune) {
          champ = dans(cherche->zrChampIndicateurList());
        } else if (!(champ = dans(cherche->zrChampLigneList()))) {
          champ = dans(cherche->zrChampColonneList());
        }
        break;
      case etListing: champ = dans(cherche->zrChampListingList()); break;
      case etCellule: champ = dans(cherche->zrChampCelluleList()); break;
      default: break;
    }
  }
  // 3. A field gone: said once, the loader then drops the filter.
  if (!champ && aModeleOwner && !(report && report->IsDetail)) {
    const std::string adresse = TzrReport::ClassGetAdresseMajEnCours();
    MontrerMessage(Msg(strrs_ChampFiltreIntrouvable, nomSQL) + (adresse.empty() ? "" : " " + adresse), mtInformation,
                   Boutons({mbOK}));
  }
  // Loading must not count as an edit of the model, hence this variant of the field change. It
  // comes before the base class reads the condition.
  ChangerChampSansModifierModele(champ);
  // 4. The condition's keys.
  TzrFiltre::ChargerViaCommentaire(aModeleOwner, aCommentaire);
  // 5. Label and translations.
  TzrComponent::SetNom(liste.Texte("Libelle"));
  if (IsLangueActive(this) && liste.Has("Traduction"))
    TzrComponent::SetzrTraductionListCommaText(liste.Texte("Traduction"));
  // 6. By choice.
  const bool entre = IsEntre(Operateur());
  // IsNouvelle and IsAll have no default: when no boolean can be read for one of them, loading
  // stops with an exception naming the key. The later flags read with Booleen fall back to false
  // instead.
  const auto booleenStrict = [&](std::string_view aCle) {
    const std::optional<bool> valeur = liste.BooleenStrict(aCle);
    if (!valeur) {
      throw ExceptionDetail(Msg(strrs_CleCommentaireIncorrecte, aCle, Msg(strrs_BooleenIncorrect, "")));
    }
    return *valeur;
  };
  switch (Choix()) {
    case cZone:
      Zone1 = liste.Texte("Zone1");
      if (entre) Zone2 = liste.Texte("Zone2");
      break;
    case cListe:
      IsNouvelle = booleenStrict("IsNouvelle");
      IsAll = booleenStrict("IsAll");
      Liste1 = liste.Texte("Liste1");
      if (entre) Liste2 = liste.Texte("Liste2");
      Valeur1ParDefaut = liste.Texte("Valeur1ParDefaut");
      if (entre) Valeur2ParDefaut = liste.Texte("Valeur2ParDefaut");
      break;
    case cInvite:
      IsNouvelle = booleenStrict("IsNouvelle");
      Invite1 = liste.Texte("Invite");
      Invite2 = liste.Texte("Invite2");
      IsAll = booleenStrict("IsAll");
      Valeur1ParDefaut = liste.Texte("Valeur1ParDefaut");
      if (entre) Valeur2ParDefaut = liste.Texte("Valeur2ParDefaut");
      IsDefinirNombreMaxValeur = liste.Booleen("IsDefinirNombreMaxValeur", false);
      NombreMaxValeur = liste.Entier("NombreMaxValeur", 1);
      break;
    default: break;
  }
  // 7.
  IsAfficher = liste.Booleen("IsAfficherFiltre", false);
}

// ---------------------------------------------------------------------------------------------
// Zones

bool TzrFiltreReport::IsFiltreSurZoneAInterpreter() const {
  if (Choix() != cZone || Valeur1().Empty()) return false;
  const StringList valeurs = Valeur1().ToStringList();
  const std::string& premiere = valeurs[0];
  const std::size_t points = premiere.find("..");
  return (points != std::string::npos && points > 0) || premiere.find(';') != std::string::npos;
}

// Builds a group holding one plain filter per element of the zone's values. The caller must
// release the group, which is inserted into this filter's parent when there is one. The filter
// itself is left unchanged, but it needs a root group, which supplies the new group's name.
TzrFiltreReportGroupe* TzrFiltreReport::InterpreterFiltreSurZone() {
  TzrFiltreGroupe* parent = zrGroupeParent();
  TzrFiltreGroupe& racine = *GetRacine();
  auto* groupe = new TzrFiltreReportGroupe(Owner(), nullptr, racine.NouveauNomGroupe());
  if (parent) {
    // The group takes this filter's place in the parent and pushes it one position on, so it is
    // rendered in the same context; if the filter is not found, the group goes first.
    const int position = parent->zrFiltreList()->IndexOf(this);
    parent->InsererEnfant(static_cast<std::size_t>(position < 0 ? 0 : position), groupe);
  }
  const TFiltreOperateurType operateur = Operateur();
  // Negative operators need AND between the elements and positive ones OR. Equal to "A;B" means A
  // or B, whereas different from "A;B" means different from A and different from B; OR there would
  // let every value through.
  const bool isEt = operateur == opDifferentDe || operateur == opNonComprisEntre || operateur == opNeCommencePasPar ||
                    operateur == opNeContientPas || operateur == opNeFinitPasPar;
  groupe->SetOperateurLogique(isEt ? opEt : opOu);
  groupe->SetIsNot(IsNot());
  std::vector<std::string> elements;
  const StringList valeurs = Valeur1().ToStringList();
  for (const std::string& valeur : valeurs.Lignes()) {
    std::size_t debut = 0;
    // Splits on semicolons: "10..20;30" gives "10..20" and "30". An empty piece is kept, so "A;"
    // gives "A" and an empty text. The last piece is added before the loop ends.
    for (std::size_t fin = valeur.find(';');; fin = valeur.find(';', debut)) {
      elements.push_back(valeur.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
  }
  for (const std::string& element : elements) {
    auto* filtre = new TzrFiltreReport(Owner());
    // These filters sit in the new group and not in the report's current parent group, so the
    // preceding-filters test of IsBonPourSQL would reject them all.
    filtre->IsSauterTestPrecedent = true;
    groupe->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(zrChamp());
    // Takes the aggregation stored in the filter and bypasses this class's override, which would
    // answer with the field's own.
    filtre->SetAgregation(TzrFiltre::GetAgregation());
    // With the equality operator, "10..20" becomes between "10" and "20"; with the difference
    // operator, not between them. The split is at the first pair of dots.
    if (const std::size_t points = element.find(".."); points != std::string::npos) {
      if (operateur == opEgal) filtre->SetOperateur(opComprisEntre);
      if (operateur == opDifferentDe) filtre->SetOperateur(opNonComprisEntre);
      filtre->Valeur1().Add(element.substr(0, points));
      std::string haut = element.substr(points + 2);
      // Removes line-break pairs from the upper bound; the lower bound is taken as it stands.
      for (std::size_t crlf = haut.find("\r\n"); crlf != std::string::npos; crlf = haut.find("\r\n"))
        haut.erase(crlf, 2);
      filtre->SetValeur2(haut);
    } else {
      filtre->SetOperateur(operateur);
      filtre->Valeur1().Add(element);
    }
    // Marks the filter as holding plain values. Its own SQL call then goes straight to the base
    // class instead of expanding the text again.
    filtre->SetChoix(cValeur);
  }
  return groupe;
}

std::string TzrFiltreReport::SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                                 int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                                 bool aIsNomChampCrochet) {
  if (!IsFiltreSurZoneAInterpreter()) {
    return TzrFiltre::SQL(aTableUtiliseModeleSansChargementList, aIsAvecIndentation, aCountIndentation,
                          aIsFiltreDeleteInsertSuppression, aConnexion, aIsNomChampCrochet);
  }
  // The group is part of the filter tree while the text is built, so it is released on both the
  // normal and the failing path; otherwise it would remain there as an extra condition.
  TzrFiltreReportGroupe* groupe = InterpreterFiltreSurZone();
  std::string sql;
  try {
    sql = groupe->SQL(aTableUtiliseModeleSansChargementList, aIsAvecIndentation, aCountIndentation,
                      aIsFiltreDeleteInsertSuppression, aConnexion, aIsNomChampCrochet);
  } catch (...) {
    groupe->Liberer();
    throw;
  }
  groupe->Liberer();
  return sql;
}

// ---------------------------------------------------------------------------------------------
// Query and display

bool TzrFiltreReport::IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const {
  const TzrReport* report = Report();
  if (report && report->IsMultiReport()) return false;
  if (!GetIsActif()) return false;
  if (Choix() == cListe && report && !report->IsComboDansRequete) return false;
  const StringList valeurs = Valeur1().ToStringList();
  // A single "all" entry among the values lifts the whole condition, whatever else is listed; so
  // does one as the upper bound of a between.
  if (valeurs.IndexOf(kValueAll) >= 0) return false;
  if (IsEntre(Operateur()) && Valeur2() == kValueAll) return false;
  const TFiltreOperateurType operateur = Operateur();
  // An ordering comparison needs something to compare with, so no value, or the "empty" entry
  // alone, drops the condition. A comparison with another field is exempt because its right-hand
  // side is not in the values.
  if ((operateur == opSuperieur || operateur == opSuperieurEgal || operateur == opInferieur ||
       operateur == opInferieurEgal) &&
      Choix() != cChamp) {
    if (valeurs.Empty()) return false;
    if (valeurs.Count() == 1 && valeurs[0] == kValueEmpty) return false;
  }
  // When the report takes only preceding filters into account, just the filters of the current
  // parent group placed before IndexDsParent count. With an index of 2, those at positions 0 and 1
  // stay and the one at 2 is left out.
  if (!IsSauterTestPrecedent && !IsFiltreRechercher && report && report->IsTenirComptePrecedent &&
      report->zrFiltreParentEC) {
    // This comparison also protects the next line: zrFiltreParentEC is not null here, so a filter
    // without a parent group has already been rejected.
    if (zrGroupeParent() != report->zrFiltreParentEC) return false;
    if (zrGroupeParent()->zrFiltreList()->IndexOf(this) >= report->IndexDsParent) return false;
  }
  return IsTableDisponible(aTableUtiliseModeleSansChargementList);
}

// Has an effect in a multi-report only; elsewhere every call passes. Fields calculated internally
// are evaluated on calls that give a row, all others on calls that give none. A call of the other
// kind answers true, so the condition never blocks at a stage where it does not apply.
bool TzrFiltreReport::ResultatFiltre(const TzrNoLigne* aNoLigne) {
  const TzrReport* report = Report();
  if (!report || !report->IsMultiReport()) return true;
  const auto* champ = dynamic_cast<const TzrChampBI*>(zrChamp());
  const bool isInterne = champ && champ->CalculType() == cInterne;
  if ((isInterne && aNoLigne) || (!isInterne && !aNoLigne)) return EvaluerCondition(aNoLigne);
  return true;
}

// Adds the source fields the condition relies on to aListe: the filtered field, the fields it is
// compared with and those named in a hand-written text. Entries already in the list are kept, and
// a null list means nothing to do.
void TzrFiltreReport::GetChampSourceUtiliseList(const TzrTableList* /*aTableUtiliseModeleSansChargementList*/,
                                                TzrChampList* aListe) const {
  if (!aListe) return;
  std::vector<TzrChamp*> champs;
  if (zrChamp()) champs.push_back(zrChamp());
  if (Choix() == cChamp) {
    if (zrChampDest1) champs.push_back(zrChampDest1);
    if (IsEntre(Operateur()) && zrChampDest2) champs.push_back(zrChampDest2);
  }
  const TzrReport* report = Report();
  if (!IsTexteAutomatique && report && report->zrModele()) {
    TzrChampList nommes;
    report->zrModele()->RetrouverChampDansFormule(nommes, Texte);
    // An item that is not a field becomes null here and is skipped by the test in the loop below.
    for (TzrComponent* item : nommes.Items()) champs.push_back(dynamic_cast<TzrChamp*>(item));
  }
  const auto ajouter = [&](TzrChamp* aChamp) {
    if (aChamp && aListe->IndexOf(aChamp) < 0) aListe->Add(aChamp);
  };
  for (TzrChamp* champ : champs) {
    if (!champ) continue;
    // A report field without a source is worked out from others, so the fields it uses are added
    // instead of the field itself.
    if (auto* champReport = dynamic_cast<TzrChampReport*>(champ); champReport && !champReport->zrChampSource()) {
      champReport->RemplirChampSourceUtilise(*aListe, true, true);
    } else if (auto* bi = dynamic_cast<TzrChampBI*>(champ)) {
      // Follows the chain of sources to its end: if A comes from B and B from C, only C is added.
      // A field without a source is expanded when it is of the cBDD kind; any other kind cannot be
      // traced to a source, and the exception names it.
      TzrChamp* source = bi->zrChampSource();
      while (auto* biSource = dynamic_cast<TzrChampBI*>(source)) source = biSource->zrChampSource();
      if (source) {
        ajouter(source);
      } else if (bi->CalculType() == cBDD) {
        bi->RemplirChampSourceUtilise(*aListe, true, true);
      } else {
        throw ExceptionDetail(Msg(strrs_ChampTransformeInterditModSsChargement, bi->GetNom()));
      }
    } else {
      ajouter(champ);
    }
  }
}

std::string TzrFiltreReport::GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                                              bool aIsInclureHTML) const {
  const TzrReport* report = Report();
  std::string icone;
  // The link that toggles the display flag appears in HTML only, and not when the report is a
  // condition. The icon shows the current state of IsAfficher.
  if (aIsInclureHTML && !(report && report->GetIsCondition())) {
    icone = std::string("<a href=\"IsAfficherFiltre\"><IMG src=\"idx:") + (IsAfficher ? "20" : "19") + "\"></a>";
  }
  // The three choices of this class show the name of their zone, list or prompt instead of values;
  // the others are worded by the base class.
  if (Choix() != cZone && Choix() != cListe && Choix() != cInvite) {
    return icone + TzrFiltre::GetTexteAfficher(aLangue, aTexteComplementaire, aIsInclureHTML);
  }
  std::string texte = icone;
  if (IsNot()) texte += Msg(strrs_Non) + " ";
  if (zrChamp()) texte += zrChamp()->GetLibelle(aLangue);
  switch (Operateur()) {
    case opEgal: texte += " = "; break;
    // The opening angle bracket is escaped for HTML, where it would otherwise start a tag.
    case opDifferentDe: texte += aIsInclureHTML ? " &lt;> " : " <> "; break;
    case opSuperieur: texte += " > "; break;
    case opSuperieurEgal: texte += " >= "; break;
    case opInferieur: texte += aIsInclureHTML ? " &lt; " : " < "; break;
    case opInferieurEgal: texte += aIsInclureHTML ? " &lt;= " : " <= "; break;
    case opComprisEntre: texte += " " + Msg(strrs_ComprisEntre) + " "; break;
    case opNonComprisEntre: texte += " " + Msg(strrs_NonComprisEntre) + " "; break;
    case opCommencePar: texte += " " + Msg(strrs_CommencePar) + " "; break;
    case opNeCommencePasPar: texte += " " + Msg(strrs_NeCommencePasPar) + " "; break;
    case opContient: texte += " " + Msg(strrs_Contient) + " "; break;
    case opNeContientPas: texte += " " + Msg(strrs_NeContientPas) + " "; break;
    case opFinitPar: texte += " " + Msg(strrs_FinitPar) + " "; break;
    case opNeFinitPasPar: texte += " " + Msg(strrs_NeFinitPasPar) + " "; break;
  }
  const bool entre = IsEntre(Operateur());
  const bool web = GetTypeTableur() == tWeb;
  const std::string et = " " + Msg(strrs_Et) + " ";
  switch (Choix()) {
    case cZone:
      texte += Msg(strrs_Zone) + " " + Zone1;
      if (entre) texte += et + Msg(strrs_Zone) + " " + Zone2;
      break;
    case cListe:
      texte += IsNouvelle ? Msg(strrs_NouvListe) : (web ? Msg(strrs_ListeDeroulante) : Msg(strrs_Liste));
      texte += " " + Liste1;
      if (entre) texte += et + Msg(strrs_Liste) + " " + Liste2;
      break;
    case cInvite:
      texte += IsNouvelle ? Msg(strrs_NouvInvite) : (web ? Msg(strrs_Liste) : Msg(strrs_Invite));
      texte += " " + Invite1;
      if (web && entre) texte += et + Msg(strrs_Invite) + " " + Invite2;
      break;
    default: break;
  }
  // The result must fit on one line, while the names put into it may contain breaks or tabs.
  return SansSautsNiTabs(texte);
}

// ---------------------------------------------------------------------------------------------
// Group queries

namespace {

// Each report filter of the tree, in tree order (child groups of other classes are skipped).
void Parcourir(const TzrFiltreReportGroupe& aGroupe, const std::function<bool(TzrFiltreReport&)>& aVisiter) {
  const TzrFiltreList* enfants = aGroupe.zrFiltreList();
  if (!enfants) return;
  for (TzrComponent* item : enfants->Items()) {
    if (auto* groupe = dynamic_cast<TzrFiltreReportGroupe*>(item)) {
      Parcourir(*groupe, aVisiter);
    } else if (auto* filtre = dynamic_cast<TzrFiltreReport*>(item)) {
      if (!aVisiter(*filtre)) return;
    }
  }
}

// With neither flag set, or with both, every filter passes; with one flag, only new or only
// existing ones do.
bool Passe(const TzrFiltreReport& aFiltre, bool aIsJusteNouvelle, bool aIsJusteExistante) {
  if (!aIsJusteNouvelle && !aIsJusteExistante) return true;
  return (aIsJusteNouvelle && aFiltre.IsNouvelle) || (aIsJusteExistante && !aFiltre.IsNouvelle);
}

// Appends to aListe without emptying it first. The pointers belong to the tree and are valid only
// as long as their filters are.
void Collecter(const TzrFiltreReportGroupe& aGroupe, std::vector<TzrFiltreReport*>& aListe, TChoixType aChoix,
               bool aIsJusteActif, bool aIsJusteNouvelle, bool aIsJusteExistante) {
  Parcourir(aGroupe, [&](TzrFiltreReport& f) {
    if (f.Choix() == aChoix && (!aIsJusteActif || f.GetIsActif()) && Passe(f, aIsJusteNouvelle, aIsJusteExistante)) {
      aListe.push_back(&f);
    }
    return true;
  });
}

bool Existe(const TzrFiltreReportGroupe& aGroupe, const std::function<bool(const TzrFiltreReport&)>& aTest) {
  bool trouve = false;
  Parcourir(aGroupe, [&](TzrFiltreReport& f) {
    trouve = aTest(f);
    return !trouve;
  });
  return trouve;
}

}  // namespace

void TzrFiltreReportGroupe::GetzrFiltreComboList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                                                  bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  Collecter(*this, aListe, cListe, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
}

void TzrFiltreReportGroupe::GetzrFiltreInviteList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif,
                                                   bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  Collecter(*this, aListe, cInvite, aIsJusteActif, aIsJusteNouvelle, aIsJusteExistante);
}

void TzrFiltreReportGroupe::GetzrFiltreZoneList_(std::vector<TzrFiltreReport*>& aListe, bool aIsJusteActif) const {
  Collecter(*this, aListe, cZone, aIsJusteActif, false, false);
}

// Fields are compared by address, not by name. A null aChp therefore matches the filters without a
// field, and aIsTousChampReport widens the match to any filter on a report field.
void TzrFiltreReportGroupe::GetzrFiltreSurChampList(std::vector<TzrFiltreReport*>& aListe, const TzrChampReport* aChp,
                                                    bool aIsTousChampReport) const {
  Parcourir(*this, [&](TzrFiltreReport& f) {
    if (f.zrChamp() == aChp || (aIsTousChampReport && dynamic_cast<const TzrChampReport*>(f.zrChamp()))) {
      aListe.push_back(&f);
    }
    return true;
  });
}

bool TzrFiltreReportGroupe::HasCombo_(bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  return Existe(*this, [&](const TzrFiltreReport& f) {
    return f.GetIsActif() && f.Choix() == cListe && Passe(f, aIsJusteNouvelle, aIsJusteExistante);
  });
}

bool TzrFiltreReportGroupe::HasInvite_(bool aIsJusteNouvelle, bool aIsJusteExistante) const {
  return Existe(*this, [&](const TzrFiltreReport& f) {
    return f.GetIsActif() && f.Choix() == cInvite && Passe(f, aIsJusteNouvelle, aIsJusteExistante);
  });
}

bool TzrFiltreReportGroupe::HasZone_() const {
  return Existe(*this, [](const TzrFiltreReport& f) { return f.GetIsActif() && f.Choix() == cZone; });
}

// Inactive filters and existing lists are left out of the count.
int TzrFiltreReportGroupe::CountComboNouvelle_() const {
  int nombre = 0;
  Parcourir(*this, [&](TzrFiltreReport& f) {
    if (f.GetIsActif() && f.Choix() == cListe && f.IsNouvelle) ++nombre;
    return true;
  });
  return nombre;
}

}  // namespace vantelo
