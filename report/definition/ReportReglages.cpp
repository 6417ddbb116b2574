// The table of a report definition's stored settings and its walks.

#include <algorithm>
#include <set>
#include <type_traits>

#include "core/StringList.h"
#include "report/definition/Report.h"
#include "report/definition/ReportReglagesInterne.h"

namespace vantelo {

namespace {

using T = TReglageType;
using E = TEcritureReglage;

// The reading and writing of a setting held in a member of the report.
template <auto Membre>
void LireMembre(TzrReport& aReport, const LecteurDefinition& aLecteur, const TReglageReport& aReglage) {
  using Valeur = std::remove_cvref_t<decltype(aReport.*Membre)>;
  // With drSiPresent a missing key leaves the member as it was, where the other settings fall back
  // on their default. HauteurType, for example, keeps whatever the report already holds when the
  // definition does not mention it.
  if ((aReglage.Drapeaux & drSiPresent) && !aLecteur.Has(aReglage.Cle)) return;
  // The branch follows the C++ type of the member, not the Type column of the table. The column
  // counts only for integers, further down. Defaut is one number for all kinds, so a bool takes
  // any value other than 0 as true.
  if constexpr (std::is_same_v<Valeur, bool>) {
    aReport.*Membre = aLecteur.Booleen(aReglage.Cle, aReglage.Defaut != 0);
  } else if constexpr (std::is_same_v<Valeur, std::string>) {
    // Text settings have no default to pass, so the Defaut of their table rows is not used.
    aReport.*Membre = aLecteur.Texte(aReglage.Cle);
  } else if constexpr (std::is_enum_v<Valeur>) {
    // The default of an enum sits in the table as its numeric value and is cast back to the
    // member's own enum type here.
    aReport.*Membre = aLecteur.Enum(aReglage.Cle, static_cast<Valeur>(aReglage.Defaut));
  } else if (aReglage.Type == T::EntierStrict) {
    // Only here does the Type column change the result: an integer member goes through
    // EntierStrict or Entier depending on how its row was declared. Changing a row from one to the
    // other changes how its text is parsed.
    aReport.*Membre = aLecteur.EntierStrict(aReglage.Cle, static_cast<int>(aReglage.Defaut));
  } else {
    aReport.*Membre = aLecteur.Entier(aReglage.Cle, static_cast<int>(aReglage.Defaut));
  }
}

// Takes the value apart from the report, so that writers with their own code can pass a computed
// one and still get the drSiDifferent rule and the text form. Formatage does this: its writer
// hands over the bool "equals fAffecter", not the enum itself.
template <typename Valeur>
void EcrireValeur(ListeDelimitee& aListe, const TReglageReport& aReglage, const Valeur& aValeur) {
  if constexpr (std::is_same_v<Valeur, bool>) {
    // Under drSiDifferent a value equal to the default is left out, and the reader restores it
    // from the same Defaut. IsListeAvecMacro has default true: true writes nothing, false writes
    // the key. Changing such a default in the table therefore changes what definitions without the
    // key mean.
    if ((aReglage.Drapeaux & drSiDifferent) && aValeur == (aReglage.Defaut != 0)) return;
    aListe.Ecrire(aReglage.Cle, BooleenDefinition(aValeur));
  } else if constexpr (std::is_same_v<Valeur, std::string>) {
    // Text is written even when it is empty, and drSiDifferent has no effect on it. A text setting
    // that must sometimes be left out needs a writer of its own.
    aListe.Ecrire(aReglage.Cle, aValeur);
  } else if constexpr (std::is_enum_v<Valeur>) {
    // Enums are compared by value but stored by identifier, so renumbering an enum does not alter
    // stored text, while renaming an identifier does.
    if ((aReglage.Drapeaux & drSiDifferent) && aValeur == static_cast<Valeur>(aReglage.Defaut)) return;
    aListe.Ecrire(aReglage.Cle, IdentifiantEnum(aValeur));
  } else {
    // The member is compared with the default as a number. CouleurBordureSerie, default 0, is
    // written for 255 and left out for 0.
    if ((aReglage.Drapeaux & drSiDifferent) && aValeur == aReglage.Defaut) return;
    aListe.Ecrire(aReglage.Cle, std::to_string(static_cast<long long>(aValeur)));
  }
}

// Gives the generic writer the signature the table's function pointer needs, with the member fixed
// at compile time as a template argument.
template <auto Membre>
void EcrireMembre(TzrReport& aReport, ListeDelimitee& aListe, const TReglageReport& aReglage) {
  EcrireValeur(aListe, aReglage, aReport.*Membre);
}

// Builds a table row for a member of the report. Naming the member once, as the template argument,
// binds the reader and the writer to the same field, so the two cannot drift apart.
template <auto Membre>
constexpr TReglageReport Reglage(std::string_view aCle, TReglageType aType, long long aDefaut, std::uint16_t aLecture,
                                 TEcritureReglage aEcriture, std::uint8_t aDrapeaux = drAucun) {
  // Each row gets its own instance of both templates. Avec can later replace either pointer
  // without touching the other columns.
  return {aCle, aType, aDefaut, aLecture, aEcriture, aDrapeaux, &LireMembre<Membre>, &EcrireMembre<Membre>};
}

// A setting read and written only by the reader's and the writer's own code.
constexpr TReglageReport Special(std::string_view aCle, std::uint16_t aLecture = lrAucune,
                                 TEcritureReglage aEcriture = TEcritureReglage::Aucune,
                                 std::uint8_t aDrapeaux = drAucun) {
  // Lire and Ecrire are not given and stay null, so both walks pass over the row unless Avec
  // supplies a function. The row still counts as a known key. Its Defaut of 0 is a filler that
  // custom code has to ignore.
  return {aCle, TReglageType::Special, 0, aLecture, aEcriture, aDrapeaux};
}

// The same setting with a reader or a writer of its own.
constexpr TReglageReport Avec(TReglageReport aReglage,
                              void (*aLire)(TzrReport&, const LecteurDefinition&, const TReglageReport&),
                              void (*aEcrire)(TzrReport&, ListeDelimitee&, const TReglageReport&) = nullptr) {
  // A null argument means "keep what the row has". IsGraphiqueRougeEtVert passes nullptr for the
  // reader, so it keeps LireMembre and replaces only its writer.
  if (aLire) aReglage.Lire = aLire;
  if (aEcrire) aReglage.Ecrire = aEcrire;
  return aReglage;
}

// The switched-on total kinds as comma text of identifiers.
template <typename Lire>
std::string TexteTotaux(Lire aLire) {
  // The kinds come out in enum order, whatever order they were switched on in, so the same set of
  // totals gives the same text. With no kind on, the list stays empty.
  StringList totaux;
  // The loop includes both ends and relies on the total kinds having consecutive values from
  // aSomme to aDefaut. A kind added outside that range would be neither written nor read.
  for (int i = aSomme; i <= aDefaut; ++i) {
    const auto agregation = static_cast<TAgregationType>(i);
    if (aLire(agregation)) totaux.Add(std::string(IdentifiantEnum(agregation)));
  }
  return totaux.CommaText();
}

// Switches every total kind of the comma text on, the others off.
template <typename Affecter>
void LireTotaux(const std::string& aTexte, Affecter aAffecter) {
  // Everything is switched off first, so a kind missing from the text does not survive from an
  // earlier state of the report. Text naming two kinds ends with exactly those two on, and empty
  // text with none.
  for (int i = aSomme; i <= aDefaut; ++i) aAffecter(static_cast<TAgregationType>(i), false);
  StringList totaux;
  totaux.SetCommaText(aTexte);
  for (const std::string& total : totaux.Lignes()) {
    // An identifier that matches no enum value is skipped without an error. A name that appears
    // twice just switches the same kind on again.
    const std::optional<TAgregationType> agregation = TrouverEnumParIdentifiant<TAgregationType>(total);
    // The enum may hold values that are not total kinds; the range test keeps them from reaching
    // the setter even when their identifier is valid.
    if (agregation && *agregation >= aSomme && *agregation <= aDefaut) aAffecter(*agregation, true);
  }
}

using R = TzrReport;
using L = LecteurDefinition;
using D = TReglageReport;
// Rows with this flag are left out by Ecrire when the report is a sub-report. Reading does not
// look at it.
constexpr std::uint8_t kHors = drHorsSousReport;
// EcrireValeur applies this flag, so it works only for rows whose writer goes through that
// function.
constexpr std::uint8_t kDiff = drSiDifferent;

}  // namespace

// The order of the rows is the order of both walks, and so the order of the keys written. Some
// readers use members set by earlier rows, so a row may be moved only after checking what it
// depends on. Rows without functions still matter, as IsCleConnue takes its keys from here.
std::span<const TReglageReport> TReglagesReport::Tous() {
  // Being static, the table is built once on the first call and lives until the program ends. The
  // span returned and the references Trouver gives out therefore stay valid.
  static const TReglageReport reglages[] = {
      // Header, conditions, OpenOffice styles: the writer's and the reader's own code.
      Special("Version"),
      Special("EtatType"),
      Special("OOoStyleName"),
      Special("NomFiltreAutoOOo"),
      Special("ValeurDefautCondition"),
      Reglage<&R::ValeurDefautAffiche>("ValeurDefautAffiche", T::Texte, 0, lrAucune, E::Aucune),
      Special("IsAllAAfficher"),
      Reglage<&R::IsEmptyAAfficher>("IsEmptyAAfficher", T::Booleen, true, lrAucune, E::Aucune),
      Reglage<&R::IsModeAvance>("IsModeAvance", T::Booleen, false, lrPage, E::Aucune),
      Reglage<&R::TypageConditionStocke>("TypageCondition", T::Enumere, ftzrTexte, lrPage, E::Aucune),
      Special("ValeurDefautConditionInter"),
      // Web page layout.
      Reglage<&R::AlignementHorizontal>("AlignementHorizontal", T::Enumere, ahGauche, lrPage, E::Web),
      Reglage<&R::AlignementVertical>("AlignementVertical", T::Enumere, avHaut, lrPage, E::Web),
      Reglage<&R::LargeurListe>("LargeurListe", T::Entier, 150, lrPage, E::Web),
      Reglage<&R::IsAfficherBoutonMAJ>("IsAfficherBoutonMAJ", T::Booleen, true, lrPage, E::Web),
      Reglage<&R::IsAfficherBoutonExport>("IsAfficherBoutonExport", T::Booleen, true, lrPage, E::Web),
      Reglage<&R::Margin>("ReportMargin", T::Entier, 10, lrPage, E::Web),
      Reglage<&R::PaddingCase>("PaddingCase", T::Entier, 0, lrPage, E::Web),
      Reglage<&R::StyleCSS>("CSS", T::Texte, 0, lrPage, E::Web),
      Reglage<&R::StyleCelluleCSS>("CellCSS", T::Texte, 0, lrPage, E::Web),
      Reglage<&R::IsMasquerBordureReport>("IsMasquerBordureReport", T::Booleen, false, lrPage, E::Web),
      Reglage<&R::HauteurListe>("HauteurListe", T::Entier, 150, lrPage, E::Aucune),
      // Report zone, sizes, titles.
      Special("HasZoneReport"),
      Special("Largeur"),
      Special("Hauteur"),
      Special("LargeurLigne"),
      Special("HauteurColonne"),
      Special("Titre"),
      Special("TitreList"),
      // Formatting and language.
      Avec(Reglage<&R::Formatage>("IsAFormater", T::Booleen, true, lrOptions, E::Formatage),
           [](R& r, const L& l, const D& d) { r.Formatage = l.Booleen(d.Cle, d.Defaut != 0) ? fAffecter : fNePasAffecter; },
           [](R& r, ListeDelimitee& liste, const D& d) { EcrireValeur(liste, d, r.Formatage == fAffecter); }),
      Reglage<&R::IsAffecterMasque>("IsAffecterMasque", T::Booleen, true, lrOptions, E::Formatage),
      Special("IsLangueUtilisateur"),
      Special("LangueEC"),
      // Breaks and drop-downs.
      Special("NombreRupture"),
      Special("CountFiltreRupture"),
      Special("HasRupture"),
      Special("HasRuptureLigne"),
      Special("HasRuptureColonne"),
      Special("HasRuptureFeuille"),
      Special("ValeurRupture"),
      Special("IsPremierReport"),
      Special("HasListe"),
      Reglage<&R::NomGraphe>("NomGraphe", T::Texte, 0, lrPage, E::Aucune),
      // Where the model comes from.
      Special("Projet"),
      Special("Dossier"),
      Special("Modele"),
      Special("DateDernierETL"),
      // Run options.
      Avec(Reglage<&R::FIsHorodate>("IsHorodate", T::Booleen, false, lrOptions, E::Options),
           [](R& r, const L& l, const D& d) { r.SetIsHorodate(l.Booleen(d.Cle, d.Defaut != 0)); }),
      Reglage<&R::IsHorodateMax>("IsHorodateMax", T::Booleen, true, lrOptions, E::Options),
      Reglage<&R::IsAutoFit>("IsAutoFit", T::Booleen, true, lrOptions, E::Options, kHors),
      Reglage<&R::IsAutoFitLigne>("IsAutoFitLigne", T::Booleen, false, lrOptions, E::Options, kHors | kDiff),
      Reglage<&R::IsListeAvecMacro>("IsListeAvecMacro", T::Booleen, true, lrOptions, E::Options, kDiff),
      Reglage<&R::IsForcerCalcul>("IsForcerCalcul", T::Booleen, false, lrOptions, E::Options, kHors | kDiff),
      Reglage<&R::NombreLignePourComboBox>("NombreLignePourCombobox", T::Entier, 1, lrOptions, E::Options, kHors),
      Reglage<&R::IsReduireCommentaire>("IsReduireFormat", T::Booleen, false, lrOptions, E::Options, kHors | kDiff),
      Reglage<&R::IsCompresserCommentaire>("IsCompresserCommentaire", T::Booleen, false, lrOptions, E::Options,
                                          kHors | kDiff),
      Reglage<&R::IsMajValeurAuto>("IsMajValeurAuto", T::Booleen, true, lrOptions, E::Options),
      Reglage<&R::NbreLigneMaxFormatZebre>("NbreLigneMaxFormatZebre", T::Entier, 100, lrOptions, E::Options, kHors),
      Reglage<&R::IsAjoutSupprLigne>("IsAjoutSupprLigne", T::Booleen, false, lrOptions, E::Options, kHors),
      Reglage<&R::IsAjoutSupprColonne>("IsAjoutSupprColonne", T::Booleen, false, lrOptions, E::Options, kHors),
      Reglage<&R::DispositionFiltreRupture>("DispositionFiltreRupture", T::Enumere, dfrLibelleSurValeur, lrOptions,
                                           E::Options, kHors),
      Reglage<&R::IsAutoriserViewer>("IsAutoriserViewer", T::Booleen, false, lrOptions, E::Options, kHors | kDiff),
      Reglage<&R::IsCreatedByViewer>("IsCreatedByViewer", T::Booleen, false, lrOptions, E::Options, kHors | kDiff),
      Reglage<&R::IsMentionnerChampSupplementaire>("IsMentionChpSupp", T::Booleen, false, lrOptions, E::Options,
                                                  kHors | kDiff),
      Reglage<&R::IsMaitre>("IsMaitre", T::Booleen, false, lrOptions, E::Options, kHors),
      // The detail sheets of a master report (read after IsMaitre, in this order).
      Avec(Special("FeuilleDetail", lrOptions, E::Options, kHors),
           [](R& r, const L& l, const D& d) {
             // IsMaitre belongs to the same lrOptions pass and its row stands just above, so the
             // member already holds the new value here. Moving this row before it would test the
             // report's previous state.
             if (r.IsMaitre) {
               r.NomFeuilleDetailList.SetCommaText(l.Texte(d.Cle));
             } else {
               // A report that is no master drops its sheet names, even if the definition still
               // carries the key or the report held names before.
               r.NomFeuilleDetailList.Clear();
             }
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // Mirrors the reader: the names of a report that is no master would be ignored on
             // reading, so they are not stored.
             if (r.IsMaitre) liste.Ecrire(d.Cle, r.NomFeuilleDetailList.CommaText());
           }),
      Reglage<&R::IsDetail>("IsDetail", T::Booleen, false, lrOptions, E::Options, kHors),
      // Sub-reports and their links.
      Special("IsMultiReport"),
      Special("TzrLienVirtuelList"),
      Reglage<&R::IsNouveauLienSimple>("IsNewLienSimple", T::Booleen, true, lrMulti, E::Multi),
      Reglage<&R::IsMultiReportFusionnerDetail>("IsMultiReportFusionNiveau", T::Booleen, true, lrMulti, E::Multi,
                                               kDiff),
      Special("IsSousReport"),
      Special("Nom"),
      Special("Table"),
      // Chart of a cross-tab, or gauge.
      // Written by the writer's own code: only a cross-tab runs with a chart.
      Reglage<&R::IsExecuterAvecGraphe>("IsExecuterAvecGraphe", T::Booleen, false, lrPage, E::Aucune),
      Reglage<&R::IsGrapheSansSsTotaux>("IsGrapheSansSsTotaux", T::Booleen, true, lrPage, E::Aucune),
      Reglage<&R::TitreGraphe>("TitreGraphe", T::Texte, 0, lrPage, E::Aucune),
      Reglage<&R::AbscisseGraphe>("AbscisseGraphe", T::Enumere, agColonne, lrPage, E::Aucune),
      // Pies, charts and gauges.
      Avec(Reglage<&R::HauteurGraphe>("HauteurGraphe", T::EntierStrict, 0, lrPage | lrGraphe, E::Graphe),
           [](R& r, const L& l, const D& d) { r.HauteurGraphe = l.EntierStrict(d.Cle, r.GetDefautHauteurGraphique()); }),
      Avec(Reglage<&R::LargeurGraphe>("LargeurGraphe", T::EntierStrict, 0, lrPage | lrGraphe, E::Graphe),
           [](R& r, const L& l, const D& d) { r.LargeurGraphe = l.EntierStrict(d.Cle, r.GetDefautLargeurGraphique()); }),
      // Only when present: the type a report was made with stays otherwise.
      Avec(Reglage<&R::TypeGraphiqueStocke>("TypeGraphique", T::Enumere, 0, lrPage | lrGraphe, E::Graphe),
           [](R& r, const L& l, const D& d) {
             // The current type is also passed as the default, so the reader has no fixed fallback
             // and the 0 in the row goes unused. The writer below stores what TypeGraphique()
             // returns, not the stored member.
             if (l.Has(d.Cle)) r.TypeGraphiqueStocke = l.Enum(d.Cle, r.TypeGraphiqueStocke);
           },
           [](R& r, ListeDelimitee& liste, const D& d) { liste.Ecrire(d.Cle, IdentifiantEnum(r.TypeGraphique())); }),
      Reglage<&R::SousTypeGraphique>("SousTypeGraphique", T::Enumere, gClassique, lrPage | lrGraphe, E::Graphe),
      Reglage<&R::IsGraphique3D>("IsGraphique3D", T::Booleen, false, lrPage | lrGraphe, E::Graphe),
      Reglage<&R::IsLegende>("IsLegende", T::Booleen, true, lrPage | lrGraphe, E::Graphe),
      Reglage<&R::IsAnimerGraphique>("IsAnimerGraphique", T::Booleen, true, lrGraphe, E::Graphe),
      Reglage<&R::IsAfficherBordureGraphiqueExt>("IsAfficherBordureGraphique", T::Booleen, true, lrGraphe, E::Graphe,
                                                kDiff),
      Reglage<&R::IsAfficherBordureGraphiqueInt>("IsAfficherBordureGraphiqueInt", T::Booleen, true, lrGraphe,
                                                E::Graphe, kDiff),
      Reglage<&R::IsAfficherBordureGraphiqueSeries>("IsAfficherBordureGraphiqueSeries", T::Booleen, true, lrGraphe,
                                                   E::Graphe, kDiff),
      Reglage<&R::IsAfficherMarqueurCourbe>("IsAfficherMarqueurCourbe", T::Booleen, false, lrGraphe, E::Graphe, kDiff),
      Reglage<&R::CouleurBordureSerie>("CouleurBordureSerie", T::EntierStrict, 0, lrGraphe, E::Graphe, kDiff),
      Reglage<&R::CouleurFondGraphique>("CouleurFondGraphique", T::EntierStrict, 16777215, lrGraphe, E::Graphe),
      Reglage<&R::IsAfficherValeurGraphique>("IsAfficherValeurGraphique", T::Booleen, false, lrGraphe, E::Graphe),
      // Their defaults follow IsAfficherValeurGraphique, read before them.
      Avec(Reglage<&R::IsAfficherValeursCamembertPourcentage>("IsValeursCamembertPourcent", T::Booleen, false,
                                                              lrGraphe, E::Graphe),
           [](R& r, const L& l, const D& d) {
             // The false in the row is not used. If the definition shows values and lacks this
             // key, the default passed is true; if values are hidden, it is false.
             r.IsAfficherValeursCamembertPourcentage = l.Booleen(d.Cle, r.IsAfficherValeurGraphique);
           }),
      Reglage<&R::IsAfficherLibellesCamembert>("IsAfficherLibellesCamembert", T::Booleen, false, lrGraphe, E::Graphe),
      Avec(Reglage<&R::IsAfficherPourcentInfobulle>("IsAfficherPourcentInfobulle", T::Booleen, true, lrGraphe,
                                                   E::Graphe),
           [](R& r, const L& l, const D& d) {
             // The default is the reverse of the one for pie percentages. With values shown and
             // neither key present, the pie percentage gets true as its default and the tooltip
             // percentage gets false.
             r.IsAfficherPourcentInfobulle = l.Booleen(d.Cle, !r.IsAfficherValeurGraphique);
           }),
      Reglage<&R::PositionLegende>("PositionLegende", T::Enumere, pBas, lrGraphe, E::Graphe),
      Reglage<&R::IsAfficherLibelleLegende>("IsAfficherLibelleLegende", T::Booleen, false, lrGraphe, E::Graphe),
      Reglage<&R::IsAfficherLibelleAbscisse>("IsAfficherLibelleAbscisse", T::Booleen, false, lrGraphe, E::Graphe),
      Reglage<&R::IsAfficherLibelleOrdonnee>("IsAfficherLibelleOrdonnee", T::Booleen, false, lrGraphe, E::Graphe),
      Reglage<&R::NombreAbscisseAffiche>("NombreAbscisseAffiche", T::EntierStrict, 0, lrGraphe, E::Graphe),
      Reglage<&R::LibelleValeurBasseJauge>("LibelleValeurBasseJauge", T::Texte, 0, lrGraphe, E::Graphe),
      Reglage<&R::LibelleValeurHauteJauge>("LibelleValeurHauteJauge", T::Texte, 0, lrGraphe, E::Graphe),
      Reglage<&R::ValeurMinOrdonnee>("ValeurMinOrdonnee", T::Texte, 0, lrGraphe, E::Graphe),
      Reglage<&R::ValeurMaxOrdonnee>("ValeurMaxOrdonnee", T::Texte, 0, lrGraphe, E::Graphe),
      // A gauge has no series colours; a cross-tab's chart writes them with its own options.
      Avec(Special("CouleurList", lrTableau | lrGraphe, E::Graphe),
           [](R& r, const L& l, const D& d) {
             // Without the key the report keeps the colours it has. The report itself is passed
             // along with the text to the loading call.
             if (l.Has(d.Cle)) r.FCouleurList.ChargerViaCommentaire(&r, l.Texte(d.Cle));
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The row is read in two places, lrTableau and lrGraphe, but belongs to one write
             // group, since Ecriture holds a single value and Lecture a set of bits.
             if (r.FEtatType != etJauge) liste.Ecrire(d.Cle, r.FCouleurList.Commentaire());
           }),
      Avec(Reglage<&R::IsGraphiqueRougeEtVert>("IsGraphiqueRougeEtVert", T::Booleen, false, lrGraphe, E::Graphe), nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The generic reader is kept, so a gauge, for which no key is written, reads back
             // with the row's default of false.
             if (r.FEtatType != etJauge) EcrireValeur(liste, d, r.IsGraphiqueRougeEtVert);
           }),
      Reglage<&R::HauteurType>("HauteurType", T::Enumere, dgPixel, lrGraphe, E::Graphe, kDiff | drSiPresent),
      Reglage<&R::LargeurType>("LargeurType", T::Enumere, dgPixel, lrGraphe, E::Graphe, kDiff | drSiPresent),
      Reglage<&R::IsCourbeCible>("IsCourbeCible", T::Booleen, false, lrGraphe, E::Graphe),
      Reglage<&R::ValeurCible>("ValeurCible", T::Texte, 0, lrGraphe, E::Graphe),
      Reglage<&R::LibelleCible>("LibelleCible", T::Texte, 0, lrGraphe, E::Graphe),
      Reglage<&R::CouleurCible>("CouleurCible", T::EntierStrict, 16777215, lrGraphe, E::Graphe),
      // Gaps between break tables (read and written in different orders, each by its own code).
      Reglage<&R::DistanceHauteurRupture>("DistanceHauteurRupture", T::EntierStrict, 2, lrAucune, E::Aucune),
      Reglage<&R::DistanceLargeurRupture>("DistanceLargeurRupture", T::EntierStrict, 1, lrAucune, E::Aucune),
      // Cross-tabs.
      Reglage<&R::IsAfficheLibelleLigne>("IsAfficheLibelleLigne", T::Booleen, false, lrTableau, E::Tableau),
      Reglage<&R::IsAfficheLibelleColonne>("IsAfficheLibelleColonne", T::Booleen, false, lrTableau, E::Tableau),
      Reglage<&R::IsAfficheLibelleIndicateur>("IsAfficheLibelleIndicateur", T::Booleen, false, lrTableau, E::Tableau),
      Reglage<&R::AlignementIndicateurTableau>("AlignIndicateurTableau", T::Enumere, alColonne, lrTableau, E::Tableau),
      Reglage<&R::IsPositionIndicateurAmont__>("IsPosIndicAmont", T::Booleen, false, lrTableau, E::Tableau, kDiff),
      Reglage<&R::IsFusion>("IsFusion", T::Booleen, true, lrTableau, E::Tableau),
      // Read by the reader's own code: they tell the field readers which drill levels exist.
      Avec(Special("CountDrillUpLigne", lrAucune, E::Tableau), nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) { liste.Ecrire(d.Cle, std::to_string(r.CountDrillUpLigne())); }),
      Avec(Special("CountDrillUpCol", lrAucune, E::Tableau), nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) { liste.Ecrire(d.Cle, std::to_string(r.CountDrillUpColonne())); }),
      Avec(Special("TotalLigne", lrTableau, E::Tableau),
           [](R& r, const L& l, const D& d) {
             // The lambda is called with false for each kind and then with true for those listed,
             // so SetTotalLigne has to accept repeated calls for one kind.
             LireTotaux(l.Texte(d.Cle), [&r](TAgregationType a, bool v) { r.SetTotalLigne(a, v); });
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // With no row total on, the key is left out altogether, not written with empty text.
             if (r.GetCountTotalLigne() > 0)
               liste.Ecrire(d.Cle, TexteTotaux([&r](TAgregationType a) { return r.GetTotalLigne(a); }));
           }),
      Reglage<&R::PositionTotalLigne>("PositionTotalLigne", T::Enumere, ptPied, lrTableau, E::Tableau),
      Avec(Special("TotalColonne", lrTableau, E::Tableau),
           [](R& r, const L& l, const D& d) {
             // Works as for the row totals, through the column setter, so each axis keeps its own
             // set of kinds.
             LireTotaux(l.Texte(d.Cle), [&r](TAgregationType a, bool v) { r.SetTotalColonne(a, v); });
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The column count decides alone: a report with only row totals writes TotalLigne and
             // no TotalColonne.
             if (r.GetCountTotalColonne() > 0)
               liste.Ecrire(d.Cle, TexteTotaux([&r](TAgregationType a) { return r.GetTotalColonne(a); }));
           }),
      Reglage<&R::PositionTotalColonne>("PositionTotalColonne", T::Enumere, ptPied, lrTableau, E::Tableau),
      // A sparkline needs checked fields on the other axis.
      Avec(Reglage<&R::SparklinePositionLigne>("SparklinePositionLigne", T::Enumere, ptAucune, lrTableau, E::Tableau,
                                              kDiff),
           nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) {
             // Two conditions must hold before the key appears: a checked column field, and a
             // position other than ptAucune, because the row carries kDiff and EcrireValeur
             // applies it. Without a checked column field a chosen position is not stored.
             if (r.FzrChampColonneList.GetHasChecked()) EcrireValeur(liste, d, r.SparklinePositionLigne);
           }),
      Avec(Reglage<&R::SparklinePositionColonne>("SparklinePositionColonne", T::Enumere, ptAucune, lrTableau,
                                                E::Tableau, kDiff),
           nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The same rule with the axes swapped: the column sparkline depends on the checked
             // row fields.
             if (r.FzrChampLigneList.GetHasChecked()) EcrireValeur(liste, d, r.SparklinePositionColonne);
           }),
      // Listings.
      Reglage<&R::IsAfficheLibelleListing>("IsAfficheLibelleListing", T::Booleen, true, lrListing, E::Listing, kHors),
      Reglage<&R::IsDistinct>("IsDistinct", T::Booleen, false, lrListing, E::Listing),
      Reglage<&R::IsFiltreAuto>("IsFiltreAuto", T::Booleen, false, lrListing, E::Listing, kHors),
      Reglage<&R::IsFormatZebre>("IsFormatZebre", T::Booleen, false, lrListing, E::Listing, kHors),
      // Whether fields hold listing zones; read with the zone names below.
      Avec(Special("IsZoneACreer", lrAucune, E::Listing, kHors), nullptr,
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The flag is worked out from the listing fields at the time of writing, and no
             // member holds it. Adding or removing a zone on a field changes it without any other
             // step.
             liste.Ecrire(d.Cle, BooleenDefinition(r.FzrChampListingList.GetCountChampZoneListing() > 0));
           }),
      Reglage<&R::IsCreerZoneListing>("IsCreerZoneListing", T::Booleen, false, lrListing, E::Listing, kHors),
      Reglage<&R::IsLienACreer>("IsLienACreer", T::Booleen, false, lrListing, E::Listing, kHors),
      Reglage<&R::IsEcrireTableauParColonne>("EcritureParColonne", T::Booleen, false, lrListing, E::Listing,
                                            kHors | kDiff),
      Avec(Special("NomZoneListingList", lrListing, E::ListingFin),
           [](R& r, const L& l, const D& d) {
             // Clearing first means that a false or missing flag leaves an empty list, not the
             // names of the definition read before.
             r.NomZoneListingList.Clear();
             // IsZoneACreer is read straight from the definition because its own row has no reader
             // and sets no member. The names count only when that flag is true, even if their key
             // is present.
             if (l.Booleen("IsZoneACreer", false)) r.NomZoneListingList.SetCommaText(l.Texte(d.Cle));
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // Uses the same count test as IsZoneACreer, so the names are not written when that
             // flag would be false.
             if (r.FzrChampListingList.GetCountChampZoneListing() > 0)
               liste.Ecrire(d.Cle, r.NomZoneListingList.CommaText());
           }),
      // Read after IsCreerZoneListing.
      Avec(Special("NomZoneListing", lrListing, E::ListingFin),
           [](R& r, const L& l, const D& d) { r.NomZoneListing = r.IsCreerZoneListing ? l.Texte(d.Cle) : std::string(); },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // The reader blanks the name when IsCreerZoneListing is false, so a name without that
             // option would be lost on reading anyway and is not written.
             if (r.IsCreerZoneListing) liste.Ecrire(d.Cle, r.NomZoneListing);
           }),
      Reglage<&R::HasZoneNomChamp>("HasZoneNomChamp", T::Booleen, false, lrListing, E::ListingFin,
                                  kDiff | drSiPresent),
      // A pivot table beside the listing: its three keys only when it has one.
      Avec(Special("HasTCD", lrListing, E::ListingFin),
           [](R& r, const L& l, const D& d) {
             // HasTCD guards the whole group: without it all three members keep their values, and
             // IsTCDACote and nomTCD are not looked at even if present.
             if (!l.Has(d.Cle)) return;
             r.HasTCD = l.Booleen(d.Cle, false);
             // This default lives here and not in the table, since the row of IsTCDACote is a
             // Special with no reader. The same row keeps the key known to IsCleConnue.
             r.IsTCDACote = l.Booleen("IsTCDACote", true);
             r.NomTCD = l.Texte("nomTCD");
           },
           [](R& r, ListeDelimitee& liste, const D& d) {
             // A report without a pivot table writes none of the three keys, so a definition never
             // gets HasTCD with a false value from here.
             if (!r.HasTCD) return;
             liste.Ecrire(d.Cle, BooleenDefinition(true));
             // The two companion keys are written by this row, directly after HasTCD. Giving their
             // own rows a writer in this group would put them in the definition twice.
             liste.Ecrire("IsTCDACote", BooleenDefinition(r.IsTCDACote));
             liste.Ecrire("nomTCD", r.NomTCD);
           }),
      Special("IsTCDACote"),
      Special("nomTCD"),
      // Single cells and field zones.
      Reglage<&R::AlignementIndicateurCellule>("AlignIndicateurCellule", T::Enumere, alColonne, lrCellule, E::Cellule),
      Reglage<&R::IsConditionZoneChampVisibleStocke>("IsConditionZoneChampVisible", T::Booleen, true, lrZoneChamp,
                                                    E::Aucune),
      // Fields, fixed member orders, filter trees, formats, drill-through.
      Special("ChampIndicateurList"),
      Special("ChampLigneList"),
      Special("ChampColonneList"),
      Special("ChampCouleurSeuilList"),
      Special("ChampListingList"),
      Special("ChampCelluleList"),
      Special("ChampConditionList"),
      Special("ChampRuptureList"),
      Special("FixerLigne"),
      Special("FixerColonne"),
      Special("FiltreList"),
      Special("FiltreHaving"),
      Reglage<&R::FormatType>("FormatType", T::Enumere, fVantelo, lrAucune, E::Aucune),
      Reglage<&R::ConfigurationZoom>("ConfigurationZoom", T::Texte, 0, lrAucune, E::Aucune),
  };
  return reglages;
}

// Lecture is a set of bits, so one row can serve several places: HauteurGraphe is read with lrPage
// and also with lrGraphe. Rows without a reader are passed over, and the rest run in table order.
void TReglagesReport::Lire(TzrReport& aReport, const LecteurDefinition& aLecteur, TLectureReglage aLieu) {
  for (const TReglageReport& reglage : Tous())
    if ((reglage.Lecture & aLieu) && reglage.Lire) reglage.Lire(aReport, aLecteur, reglage);
}

// Writes the rows of one group in table order. A caller that wants the complete definition has to
// call this once per group and add the keys that have no group.
void TReglagesReport::Ecrire(TzrReport& aReport, ListeDelimitee& aListe, TEcritureReglage aGroupe) {
  for (const TReglageReport& reglage : Tous()) {
    // The group is compared for equality, unlike the bit test in Lire, so a row is written by one
    // group at most.
    if (reglage.Ecriture != aGroupe || !reglage.Ecrire) continue;
    // Tested here and not in the row's writer, so custom writers need not repeat it. A sub-report
    // thus writes IsDistinct but not IsFormatZebre, although both are in the Listing group.
    if ((reglage.Drapeaux & drHorsSousReport) && aReport.IsSousReport()) continue;
    reglage.Ecrire(aReport, aListe, reglage);
  }
}

namespace {

// Finds a row by its exact spelling, case included, unlike IsCleConnue: "nomTCD" is found,
// "NomTCD" is not. An unknown key throws, so a mistyped name in the calling code shows at once
// instead of silently skipping a setting.
const TReglageReport& Trouver(std::string_view aCle) {
  for (const TReglageReport& reglage : TReglagesReport::Tous())
    if (reglage.Cle == aCle) return reglage;
  throw ExceptionDetail("Réglage de définition inconnu", std::string(aCle));
}

}  // namespace

// Reads one setting whatever its Lecture says, which is how rows marked lrAucune, such as
// DistanceHauteurRupture, can still use the table's default and type. Call it only for a key whose
// row has a reader; the pointer is not tested here as it is in Lire.
void TReglagesReport::LireUn(TzrReport& aReport, const LecteurDefinition& aLecteur, std::string_view aCle) {
  const TReglageReport& reglage = Trouver(aCle);
  reglage.Lire(aReport, aLecteur, reglage);
}

// Writes one setting at a point the caller chooses, whatever its group. The sub-report test of
// Ecrire is not made here, so the caller must make it if it matters, while drSiDifferent still
// applies through EcrireValeur. The row must have a writer.
void TReglagesReport::EcrireUn(TzrReport& aReport, ListeDelimitee& aListe, std::string_view aCle) {
  const TReglageReport& reglage = Trouver(aCle);
  reglage.Ecrire(aReport, aListe, reglage);
}

bool TReglagesReport::IsCleConnue(std::string_view aCle) {
  // The lambda runs once, on the first call, and later calls only search the finished set. Keys
  // are stored in lower case, so the search must use lower case too.
  static const std::set<std::string, std::less<>> cles = [] {
    std::set<std::string, std::less<>> resultat;
    for (const TReglageReport& reglage : Tous()) resultat.insert(LowerAscii(reglage.Cle));
    // The cell formats are stored under their own identifiers and have no rows in the table, so
    // they are added here. The loop needs the format values to run from 0 to kNombreFormatReport -
    // 1 without gaps.
    for (int role = 0; role < static_cast<int>(kNombreFormatReport); ++role) {
      resultat.insert(LowerAscii(IdentifiantEnum(static_cast<TDispositionCelluleType>(role))));
    }
    return resultat;
  }();
  // Folding the case makes "largeurliste" and "LargeurListe" the same key here, though LireUn and
  // EcrireUn would accept only the second.
  const std::string cle = LowerAscii(aCle);
  if (cles.contains(cle)) return true;
  // "SousReport" followed by an index.
  constexpr std::string_view kSousReport = "sousreport";
  // The length test requires at least one character after the ten of the prefix; without it
  // "SousReport" alone would pass, as all_of is true on an empty range. "SousReport12" is known,
  // "SousReport1a" is not. The number itself is not checked against the sub-reports that exist.
  return cle.size() > kSousReport.size() && cle.starts_with(kSousReport) &&
         std::all_of(cle.begin() + static_cast<std::ptrdiff_t>(kSousReport.size()), cle.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vantelo
