// The report's registry defaults, the incompatibility rules applied at load, its remaining
// computed queries, the sub-report role and what the clearing of its old area hands back.

#include <algorithm>

#include "core/Component.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Systeme.h"
#include "model/objects/Champ.h"
#include "model/objects/VisuelTable.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// The registry defaults of new reports. A value that is present must have the registry type of
// its setting (the reading raises, naming it); an identifier no value has takes the fallback.
class LecteurDefauts {
 public:
  // The registry is held by reference, so it must outlive this reader and stay open on the key
  // while values are read.
  explicit LecteurDefauts(const Registry& aRegistre) : FRegistre(aRegistre) {}

  bool Existe(std::string_view aNom) const { return FRegistre.ValueExists(aNom); }
  bool Booleen(std::string_view aNom, bool aDefaut) const {
    return Existe(aNom) ? FRegistre.ReadInteger(aNom) != 0 : aDefaut;
  }
  int Entier(std::string_view aNom, int aDefaut) const { return Existe(aNom) ? FRegistre.ReadInteger(aNom) : aDefaut; }
  std::string Texte(std::string_view aNom, std::string aDefaut) const {
    return Existe(aNom) ? FRegistre.ReadString(aNom) : aDefaut;
  }
  template <StoredEnum T>
  T Enum(std::string_view aNom, T aDefaut) const {
    if (!Existe(aNom)) return aDefaut;
    // An absent value and an unknown identifier end in the same fallback, so a caller that must
    // tell them apart has to ask Existe first.
    return TrouverEnumParIdentifiant<T>(FRegistre.ReadString(aNom)).value_or(aDefaut);
  }

 private:
  const Registry& FRegistre;
};

// Switches on each total kind of a comma text of identifiers (aAucune and unknown ones ignored).
template <typename Activer>
void ActiverTotaux(const std::string& aTexte, Activer aActiver) {
  // Totals are switched on and none is switched off, so those already active on the report remain.
  // With "aDefaut,xyz" the callback runs once, for aDefaut.
  StringList identifiants;
  identifiants.SetCommaText(aTexte);
  for (const std::string& identifiant : identifiants.Lignes()) {
    const std::optional<TAgregationType> agregation = TrouverEnumParIdentifiant<TAgregationType>(identifiant);
    if (agregation && *agregation >= aSomme && *agregation <= aDefaut) aActiver(*agregation);
  }
}

bool IsTriFixe(TTriType aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }

template <typename Test>
bool UnChamp(const TzrChampReportList& aListe, Test aTest) {
  // Stops at the first field that passes the test; an empty list gives false.
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    if (aTest(*aListe.GetItem(i))) return true;
  }
  return false;
}

// Whether a line of the definition text (Name:Value) carries that key.
bool HasCle(const std::vector<std::string>& aLignes, std::string_view aCle) {
  for (const std::string& ligne : aLignes) {
    // The key ends at the first colon, so colons inside the value do no harm. The whole key is
    // compared: "SousTypeGraphique:..." does not count as "TypeGraphique".
    const std::size_t separateur = ligne.find(':');
    if (separateur != std::string::npos && SameTextAscii(std::string_view(ligne).substr(0, separateur), aCle)) {
      return true;
    }
  }
  return false;
}

// Whether the host was started with "Maj" and aCible as its first two arguments (any case).
bool IsArgumentsMaj(std::string_view aCible) {
  const std::vector<std::string> arguments = ParametresProgramme();
  return arguments.size() >= 2 && SameTextAscii(arguments[0], "Maj") && SameTextAscii(arguments[1], aCible);
}

// The report's language: following the user unless "IsLangueUtilisateur" is off and "LangueEC"
// names a language of the project (an empty id: no fixed language, not following the user).
void InitialiserLangueParDefaut(TzrReport& aReport, const Registry& aRegistre) {
  const LecteurDefauts valeurs(aRegistre);
  aReport.zrLangue = nullptr;
  aReport.IsLangueUtilisateur = true;
  // The fallback here is false although the report starts with true: with "IsLangueUtilisateur"
  // absent, a stored "LangueEC" must still be considered. Both ways out of this line keep the
  // user's language.
  if (valeurs.Booleen("IsLangueUtilisateur", false) || !valeurs.Existe("LangueEC")) return;
  const std::string id = aRegistre.ReadString("LangueEC");
  aReport.IsLangueUtilisateur = false;
  if (id.empty()) return;
  // The report may have no project, or the project no language list. Both cases leave zrLangue
  // null and end like an unknown id, with the report following the user.
  const IProjetReport* projet = ProjetReport(TrouverProjet(&aReport));
  const TzrLangueList* langues = projet ? projet->zrLangueList() : nullptr;
  aReport.zrLangue = langues ? langues->GetById(id) : nullptr;
  // A language the project does not know: the report follows the user.
  aReport.IsLangueUtilisateur = aReport.zrLangue == nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry defaults

void TzrReport::InitialiserPropParDefaut(bool aIsExcel2007OuSuperieur) {
  // Defaults belong to the current Windows user. The key stays open through the whole method
  // because the reader, the language step and the colour list all read from it.
  Registry registre(HKEY_CURRENT_USER);
  registre.OpenKey(CleRegistreReportPropDefaut(), true);
  const LecteurDefauts valeurs(registre);
  SetIsHorodate(valeurs.Booleen("IsHorodate", false));
  IsHorodateMax = valeurs.Booleen("IsHorodateMax", true);
  IsAutoFit = valeurs.Booleen("IsAutoFit", true);
  IsAutoFitLigne = valeurs.Booleen("IsAutoFitLigne", false);
  // Without a stored value the result is the opposite of the argument: true for
  // aIsExcel2007OuSuperieur gives false here.
  IsListeAvecMacro = valeurs.Booleen("IsListeAvecMacro", !aIsExcel2007OuSuperieur);
  IsForcerCalcul = valeurs.Booleen("IsForcerCalcul", false);
  NombreLignePourComboBox = valeurs.Entier("NombreLignePourCombobox", 1);
  // The presence of "Formatage" decides, not its content: an unknown identifier gives fAffecter
  // and "IsAFormater" is not consulted.
  if (valeurs.Existe("Formatage")) {
    Formatage = valeurs.Enum("Formatage", fAffecter);
  } else {
    // The older setting, kept by earlier versions.
    Formatage = valeurs.Booleen("IsAFormater", true) ? fAffecter : fNePasAffecter;
  }
  IsAffecterMasque = valeurs.Booleen("IsAffecterMasque", true);
  IsMajValeurAuto = valeurs.Booleen("IsMajValeurAuto", true);
  // The registry name differs from the field name here, as it does for several settings below such
  // as "EcritureParColonne" or "IsMentionChpSupp". Renaming a field must not change the string, or
  // the user's stored default would no longer be found.
  IsReduireCommentaire = valeurs.Booleen("IsReduireFormat", false);
  IsCompresserCommentaire = valeurs.Booleen("IsCompresserCommentaire", false);
  IsMultiReportFusionnerDetail = valeurs.Booleen("IsMultiReportFusionNiveau", true);
  IsAfficheLibelleLigne = valeurs.Booleen("IsAfficheLibelleLigne", false);
  IsAfficheLibelleColonne = valeurs.Booleen("IsAfficheLibelleColonne", false);
  IsAfficheLibelleIndicateur = valeurs.Booleen("IsAfficheLibelleIndicateur", false);
  AlignementIndicateurTableau = valeurs.Enum("AlignIndicateurTableau", alColonne);
  IsPositionIndicateurAmont__ = valeurs.Booleen("IsPosIndicAmont", false);
  IsFusion = valeurs.Booleen("IsFusion", true);
  NbreLigneMaxFormatZebre = valeurs.Entier("NbreLigneMaxFormatZebre", 100);
  IsMaitre = valeurs.Booleen("IsMaitre", false);
  NomFeuilleDetailList.Clear();
  IsDetail = valeurs.Booleen("IsDetail", false);
  // The fallback "aDefaut" applies when the value is absent. A stored text holding just unknown
  // identifiers therefore switches on no total.
  ActiverTotaux(valeurs.Texte("TotalLigne", "aDefaut"), [this](TAgregationType a) { SetTotalLigne(a, true); });
  PositionTotalLigne = valeurs.Enum("PositionTotalLigne", ptPied);
  ActiverTotaux(valeurs.Texte("TotalColonne", "aDefaut"), [this](TAgregationType a) { SetTotalColonne(a, true); });
  PositionTotalColonne = valeurs.Enum("PositionTotalColonne", ptPied);
  IsAjoutSupprLigne = valeurs.Booleen("IsAjoutSupprLigne", false);
  IsAjoutSupprColonne = valeurs.Booleen("IsAjoutSupprColonne", false);
  IsAfficheLibelleListing = valeurs.Booleen("IsAfficheLibelleListing", true);
  IsDistinct = valeurs.Booleen("IsDistinct", false);
  IsFiltreAuto = valeurs.Booleen("IsFiltreAuto", false);
  IsCreerZoneListing = valeurs.Booleen("IsCreerZoneListing", false);
  IsLienACreer = valeurs.Booleen("IsLienACreer", false);
  IsEcrireTableauParColonne = valeurs.Booleen("EcritureParColonne", false);
  // A condition report always offers "<all>".
  IsAllAAfficher = GetIsCondition() || valeurs.Booleen("IsAllAAfficher", false);
  IsEmptyAAfficher = valeurs.Booleen("IsEmptyAAfficher", true);
  HasZoneNomChamp = valeurs.Booleen("HasZoneNomChamp", false);
  HasTCD = valeurs.Booleen("HasTCD", false);
  IsTCDACote = valeurs.Booleen("IsTCDACote", true);
  AlignementIndicateurCellule = valeurs.Enum("AlignIndicateurCellule", alColonne);
  IsExecuterAvecGraphe = valeurs.Booleen("IsExecuterAvecGraphe", false);
  IsGrapheSansSsTotaux = valeurs.Booleen("IsGrapheSansSsTotaux", true);
  HauteurGraphe = valeurs.Entier("HauteurGraphe", GetDefautHauteurGraphique());
  LargeurGraphe = valeurs.Entier("LargeurGraphe", GetDefautLargeurGraphique());
  AbscisseGraphe = valeurs.Enum("AbscisseGraphe", agColonne);
  TypeGraphiqueStocke = valeurs.Enum("TypeGraphique", GetTypeTableur() == tWeb ? gCourbe : gHistogramme);
  SousTypeGraphique = valeurs.Enum("SousTypeGraphique", gClassique);
  IsGraphique3D = valeurs.Booleen("IsGraphique3D", false);
  IsLegende = valeurs.Booleen("IsLegende", true);
  InitialiserLangueParDefaut(*this, registre);
  DistanceLargeurRupture = valeurs.Entier("DistanceLargeurRupture", 1);
  DistanceHauteurRupture = valeurs.Entier("DistanceHauteurRupture", 2);
  SparklinePositionLigne = valeurs.Enum("SparklinePositionLigne", ptAucune);
  SparklinePositionColonne = valeurs.Enum("SparklinePositionColonne", ptAucune);
  IsAutoriserViewer = valeurs.Booleen("IsAutoriserViewer", false);
  IsMentionnerChampSupplementaire = valeurs.Booleen("IsMentionChpSupp", false);
  // Without a stored value the colour list stays as it was before the call.
  if (valeurs.Existe("CouleurList")) FCouleurList.ChargerViaCommentaire(this, registre.ReadString("CouleurList"));
  // Comes last because it corrects the values just read: on the web a stored HasTCD of true is
  // reset here. The null arguments skip the chart type rule and apply the web removals to report
  // types other than listings too. The returned list of removed features is dropped.
  GererIncompatibilite(nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Incompatibilities

std::string TzrReport::GererIncompatibilite(const std::vector<std::string>* aslCommentaire,
                                            const TGererErreurChargement& aGererErreurChargement) {
  // The rules run in order and change the report directly. The result holds one "- name" line per
  // feature removed by rule 2 and is empty when none was; the other rules report through the
  // callback or ErreurChargement instead.
  const bool isWeb = GetTypeTableur() == tWeb;
  std::string retires;
  const auto retirer = [&retires](TMessageKey aNom) { retires += "- " + Msg(aNom) + "\r\n"; };
  // 1. Definitions from before chart types were stored.
  if (aslCommentaire && !HasCle(*aslCommentaire, "TypeGraphique")) {
    TypeGraphiqueStocke = isWeb ? gCourbe : gHistogramme;
  }
  // 2. What a web page cannot show.
  if ((!aGererErreurChargement || FEtatType == etListing) && isWeb) {
    if (IsFiltreAuto) {
      IsFiltreAuto = false;
      retirer(strrs_FonctionnaliteFiltreAuto);
    }
    // Single fields can carry a zone while the report's own flag is off, so both are tested. Both
    // are then cleared, and the feature is named once however many fields had it.
    const bool hasZoneChamp = UnChamp(FzrChampListingList, [](const TzrChampReport& c) { return c.HasZoneListing; });
    if (IsCreerZoneListing || hasZoneChamp) {
      IsCreerZoneListing = false;
      for (std::size_t i = 0; i < FzrChampListingList.Count(); ++i) FzrChampListingList.GetItem(i)->HasZoneListing = false;
      retirer(strrs_FonctionnaliteZoneListing);
    }
    if (IsLienACreer) {
      IsLienACreer = false;
      retirer(strrs_FonctionnaliteLien);
    }
    if (HasTCD) {
      HasTCD = false;
      retirer(strrs_FonctionnaliteTCD);
    }
  }
  // 3. No outline on the web.
  if (isWeb && FEtatType == etTableau) {
    bool isDrill = false;
    for (TzrChampReportList* liste : {&FzrChampLigneList, &FzrChampColonneList}) {
      for (std::size_t i = 0; i < liste->Count(); ++i) {
        TzrChampReport* champ = liste->GetItem(i);
        // The old flag is gathered before it is cleared, so a single message covers rows and
        // columns together. Without a callback the flags are cleared silently.
        isDrill = isDrill || champ->IsDrillUpDown;
        champ->IsDrillUpDown = false;
      }
    }
    if (isDrill && aGererErreurChargement) aGererErreurChargement(this, Msg(strrs_IncompatibiliteModePlan, NomCenter()));
  }
  // 4. A cell report becomes a cross-tab of its fields.
  if (isWeb && FEtatType == etCellule) {
    // Taking the first field until none is left, and adding it at the end of the indicators, keeps
    // the fields in order. The pointer is used after Delete, so the move relies on Delete
    // detaching the field without destroying it.
    while (FzrChampCelluleList.Count() > 0) {
      TzrChampReport* champ = FzrChampCelluleList.GetItem(0);
      FzrChampCelluleList.Delete(0);
      champ->Fonction = fIndicateur;
      champ->SetList(&FzrChampIndicateurList);
      FzrChampIndicateurList.Add(champ);
    }
    // The cell alignment is carried over so that the indicators of the new cross-tab run in the
    // direction the cells did.
    AlignementIndicateurTableau = AlignementIndicateurCellule;
    SetEtatType(etTableau);
    IsExecuterAvecGraphe = false;
    // Records that this cross-tab comes from a cell report, which its type no longer shows after
    // SetEtatType.
    IsChampCelluleChangeTableau = true;
    Margin = 0;
    PaddingCase = 0;
    StyleCSS.clear();
    StyleCelluleCSS.clear();
    IsMasquerBordureReport = false;
    IsAfficherBoutonMAJ = false;
    IsAfficherBoutonExport = true;
    if (aGererErreurChargement) aGererErreurChargement(this, Msg(strrs_IncompatibiliteReportCellule, NomCenter()));
  }
  // 5. Types the designer in a spreadsheet does not run.
  if (!isWeb && (GetIsCondition() || FEtatType == etCamembert || FEtatType == etGraphique || FEtatType == etTitre)) {
    // The text is stored on the report as well as announced, so it can still be read after
    // loading. Without a callback it goes to ClassMessageErreur instead.
    ErreurChargement = Msg(strrs_NonCompatibleConditionGraphTitre, NomBuilder(GetTypeTableur()));
    if (aGererErreurChargement) {
      aGererErreurChargement(this, ErreurChargement);
    } else {
      ClassMessageErreur(ErreurChargement, "", true);
    }
    // The type changes after the test above has used it. The report goes on as a cross-tab rather
    // than stopping the load.
    SetEtatType(etTableau);
  }
  return retires;
}

// ---------------------------------------------------------------------------------------------
// Sub-reports and what the clearing of the old area hands back

TzrChamp* TzrReport::RetrouverChamp(const std::string& aNomReport, const std::string& aNomChamp,
                                    TzrVisuelTable*& aVisuelTable) {
  // An unknown sub-report name raises an exception, so the code below can rely on the pointer.
  TzrReport* sousReport = FzrSousReportList.GetByNom(aNomReport);
  if (!sousReport) throw ExceptionDetail(Msg(strrs_ReportIntrouvable, aNomReport));
  // The caller receives a pointer it does not own; it is valid while the sub-report keeps its
  // table and null when there is none. It is set before the field is looked up, so it does not
  // depend on that search.
  aVisuelTable = sousReport->zrVisuelTable.get();
  return sousReport->FzrChampListingList.GetByNomSQL(aNomChamp, false, false);
}

// Takes ownership of both sparklines. The chart name, zoom and pivot table name are overwritten
// even by empty texts, while a null slicer list leaves the present one in place.
void TzrReport::AffecterProprieteReport(const std::string& aNomGraphe, const std::string& aConfigurationZoom,
                                        const std::string& aNomTCD, const StringList* aNomSlicerList,
                                        std::unique_ptr<TzrSparkline> aSparklineProprieteLigne,
                                        std::unique_ptr<TzrSparkline> aSparklineProprieteColonne,
                                        const StringList& aListeCombo) {
  NomGraphe = aNomGraphe;
  ConfigurationZoom = aConfigurationZoom;
  NomTCD = aNomTCD;
  if (aNomSlicerList) NomSlicerList = *aNomSlicerList;
  SetSparklinePropriete(std::move(aSparklineProprieteLigne), std::move(aSparklineProprieteColonne));
  // Each pair names a drop-down of the sheet and the field it lists; a pair serves one filter.
  StringList paires = aListeCombo;
  // Gives the first remaining pair of the field to the filter and removes it. With no pair left,
  // aListe keeps its earlier value. Returning straight after Delete avoids going on with shifted
  // indexes.
  const auto prendre = [&paires](const std::string& aNomSQL, std::string& aListe) {
    for (std::size_t i = 0; i < paires.Count(); ++i) {
      if (paires.ValueFromIndex(i) != aNomSQL) continue;
      aListe = paires.Names(i);
      paires.Delete(i);
      return;
    }
  };
  std::vector<TzrFiltreReport*> filtres;
  // A std::function lets the lambda call itself for nested sub-reports. A report's own filters are
  // collected before those of its sub-reports, and that order decides who gets a pair when several
  // filters use the same field.
  const std::function<void(const TzrReport&)> collecter = [&](const TzrReport& aReport) {
    if (const TzrFiltreReportGroupe* racine = aReport.GetzrFiltreWhere()) {
      racine->GetzrFiltreComboList_(filtres, true, true, false);
    }
    for (std::size_t i = 0; i < aReport.FzrSousReportList.Count(); ++i) collecter(*aReport.FzrSousReportList.GetItem(i));
  };
  collecter(*this);
  for (TzrFiltreReport* filtre : filtres) {
    // A filter without a field has no SQL name to match and is passed over.
    if (!filtre->zrChamp()) continue;
    const std::string nomSQL = filtre->zrChamp()->GetNomSQL();
    prendre(nomSQL, filtre->Liste1);
    // A range has two bounds and may take two pairs. With "Combo1=Pays" and "Combo2=Pays", a range
    // filter on Pays gets Combo1 in Liste1, then Combo2 in Liste2 because the first pair is gone.
    if (IsOperateurComprisEntre(filtre->Operateur())) prendre(nomSQL, filtre->Liste2);
  }
}

// ---------------------------------------------------------------------------------------------
// Computed queries

namespace {

// Indicators that take a column (row) of a total block: checked, visible, not hiding their first
// element along that axis, and a symbol only when its alert includes totals.
int CountIndicateurTotal(const TzrChampReportList& aIndicateurs, bool aIsColonne) {
  // Of four indicators, one unchecked and one a symbol whose alert leaves totals out, two are
  // counted.
  int nombre = 0;
  for (std::size_t i = 0; i < aIndicateurs.Count(); ++i) {
    const TzrChampReport* champ = aIndicateurs.GetItem(i);
    if (!champ->GetIsCheckedVisible()) continue;
    if (aIsColonne ? champ->IsUtiliseCacherElement1Colonne() : champ->IsUtiliseCacherElement1Ligne()) continue;
    if (champ->IsSymbole && !champ->IsAlerteInclureTotal) continue;
    ++nombre;
  }
  return nombre;
}

// The last checked field is left out because no further level lies below it to fold. When at least
// one field folds, one more is added for the level beneath: four checked fields with the first
// three folding give 3 + 1 = 4. Nine folding fields before a tenth would give 10 and are capped at
// 8.
int CountDrillUp(const TzrChampReportList& aListe) {
  constexpr int kMaximum = 8;
  const int coches = aListe.CountChecked();
  int nombre = 0;
  for (int i = 0; i + 1 < coches; ++i) {
    const TzrChampReport* champ = aListe.GetChecked(i);
    if (champ->GetIsVisible() && champ->IsDrillUpDown) ++nombre;
  }
  if (nombre > 0) ++nombre;
  return std::min(nombre, kMaximum);
}

// Takes a plain function pointer, so the tests passed in cannot capture anything. A checked field
// counts even when it is not visible.
bool HasChecked(const TzrChampReportList& aListe, bool (*aTest)(const TzrChampReport&)) {
  return UnChamp(aListe, [aTest](const TzrChampReport& c) { return c.IsChecked && aTest(c); });
}

// The lists whose fields may carry their own cell format, by report type.
std::vector<TzrChampReportList*> ListesFormatChamp(TzrReport& aReport) {
  // The pointers lead to the report's own lists and are valid as long as it is. Other types get no
  // list, which makes the format query answer false and the deactivation do nothing.
  switch (aReport.EtatType()) {
    case etTableau: return {&aReport.zrChampLigneList(), &aReport.zrChampColonneList(), &aReport.zrChampIndicateurList()};
    case etListing: return {&aReport.zrChampListingList()};
    case etCellule: return {&aReport.zrChampCelluleList()};
    default: return {};
  }
}

// For a multi-report: whether some sub-report answers the question.
bool SousReportRepond(TzrReport& aReport, bool (TzrReport::*aQuestion)()) {
  // The question is passed as a member pointer, and the methods that use this helper pass
  // themselves. Nested multi-reports are thus searched to their full depth, stopping at the first
  // yes.
  if (!aReport.IsMultiReport()) return false;
  const TzrReportList& sousReports = aReport.zrSousReportList();
  for (std::size_t i = 0; i < sousReports.Count(); ++i) {
    if ((sousReports.GetItem(i)->*aQuestion)()) return true;
  }
  return false;
}

}  // namespace

int TzrReport::GetTailleTotalLigne() {
  // Indicators widen the total block only when they lie side by side in columns. Three counted
  // indicators and two row totals take 3 * 2 = 6 columns; aligned in rows they take 1 * 2 = 2.
  const int largeur = AlignementIndicateurTableau == alColonne ? CountIndicateurTotal(FzrChampIndicateurList, true) : 1;
  return largeur * GetCountTotalLigne();
}

int TzrReport::GetTailleTotalColonne() {
  // Mirrors the method above: here indicators stacked in rows multiply the height, and column
  // alignment counts as 1.
  const int hauteur = AlignementIndicateurTableau == alLigne ? CountIndicateurTotal(FzrChampIndicateurList, false) : 1;
  return hauteur * GetCountTotalColonne();
}

int TzrReport::CountDrillUpLigne() { return CountDrillUp(FzrChampLigneList); }
int TzrReport::CountDrillUpColonne() { return CountDrillUp(FzrChampColonneList); }

bool TzrReport::IsLibelleIndicateurAmontColonne() {
  return IsAfficheLibelleIndicateur && AlignementIndicateurTableau == alColonne && GetIsPositionIndicateurAmontActif();
}

bool TzrReport::IsLibelleIndicateurAmontLigne() {
  return IsAfficheLibelleIndicateur && AlignementIndicateurTableau == alLigne && GetIsPositionIndicateurAmontActif();
}

bool TzrReport::GetIsFiltreAutomatique() {
  if (FEtatType != etListing || !IsFiltreAuto) return false;
  // Looks at the sorted break list: one break other than rFeuille is enough to rule the automatic
  // filter out.
  return !UnChamp(FzrChampRuptureTrieeList, [](const TzrChampReport& c) { return c.TypeRupture != rFeuille; });
}

bool TzrReport::GetIsAlignedHorizontalPossible() {
  // With a single checked field the direction has no effect, so this method and the vertical one
  // below both answer true.
  return FEtatType == etCellule && (AlignementIndicateurCellule == alColonne || FzrChampCelluleList.CountChecked() == 1);
}

bool TzrReport::GetIsAlignedVerticalPossible() {
  return FEtatType == etCellule && (AlignementIndicateurCellule == alLigne || FzrChampCelluleList.CountChecked() == 1);
}

int TzrReport::GetAjoutHauteurHorodateEtMention() {
  // Gives 0, 1 or 2 extra rows, one for the time stamp and one for the mention of additional
  // fields.
  return (IsHorodate() ? 1 : 0) + (IsAfficherMentionChampSupplementaire() ? 1 : 0);
}

bool TzrReport::IsAfficherMentionChampSupplementaire() {
  if (!IsMentionnerChampSupplementaire) return false;
  // Only the lists the report type uses are asked, so unchecked fields left in another type's
  // lists do not bring up the mention. The break fields count for all three types.
  switch (FEtatType) {
    case etTableau:
      return FzrChampLigneList.HasUnchekedOuInvisible() || FzrChampColonneList.HasUnchekedOuInvisible() ||
             FzrChampIndicateurList.HasUnchekedOuInvisible() || FzrChampRuptureList.HasUnchekedOuInvisible();
    case etListing:
      return FzrChampListingList.HasUnchekedOuInvisible() || FzrChampRuptureList.HasUnchekedOuInvisible();
    case etCellule:
      return FzrChampCelluleList.HasUnchekedOuInvisible() || FzrChampRuptureList.HasUnchekedOuInvisible();
    default: return false;
  }
}

bool TzrReport::HasSymboleSansSousTotal() {
  // These are the symbols that CountIndicateurTotal leaves out of the total blocks, though here
  // visibility is not tested.
  return HasChecked(FzrChampIndicateurList, [](const TzrChampReport& c) { return c.IsSymbole && !c.IsAlerteInclureTotal; });
}

bool TzrReport::HasCumul() {
  return HasChecked(FzrChampIndicateurList, [](const TzrChampReport& c) { return c.Cumul.Mode == aCumul; });
}

bool TzrReport::HasDifferenceVariation() {
  return HasChecked(FzrChampIndicateurList, [](const TzrChampReport& c) {
    return c.DifferenceVariation.Mode == aDifference || c.DifferenceVariation.Mode == aVariation;
  });
}

bool TzrReport::HasFormatCelluleActif() {
  for (const TzrChampReportList* liste : ListesFormatChamp(*this)) {
    if (UnChamp(*liste, [](const TzrChampReport& c) { return c.GetIsCheckedVisible() && c.zrFormatCellule().IsActif; })) {
      return true;
    }
  }
  return false;
}

// Goes through the same lists with the same visibility test as HasFormatCelluleActif, which
// therefore answers false afterwards. Fields that are unchecked or hidden keep their flag.
void TzrReport::DesactiverFormatChamp() {
  for (TzrChampReportList* liste : ListesFormatChamp(*this)) {
    for (std::size_t i = 0; i < liste->Count(); ++i) {
      TzrChampReport* champ = liste->GetItem(i);
      if (champ->GetIsCheckedVisible()) champ->zrFormatCellule().IsActif = false;
    }
  }
}

bool TzrReport::HasRuptureFeuille() {
  return HasChecked(FzrChampRuptureList, [](const TzrChampReport& c) { return c.TypeRupture == rFeuille; });
}

bool TzrReport::HasChampCalculeAvecZone() {
  bool resultat = false;
  // Each type asks only the lists it works with, so a calculated field left in an unused list does
  // not count.
  switch (FEtatType) {
    case etTableau:
    case etGraphique:
      resultat = FzrChampIndicateurList.HasCalculeAvecZone() || FzrChampLigneList.HasCalculeAvecZone() ||
                 FzrChampColonneList.HasCalculeAvecZone();
      break;
    case etListing: resultat = FzrChampListingList.HasCalculeAvecZone(); break;
    case etCellule: resultat = FzrChampCelluleList.HasCalculeAvecZone(); break;
    case etZoneChamp:
    case etComboBox:
    case etListe: resultat = FzrChampConditionList.HasCalculeAvecZone(); break;
    case etCamembert:
      resultat = FzrChampIndicateurList.HasCalculeAvecZone() || FzrChampLigneList.HasCalculeAvecZone();
      break;
    case etJauge:
      resultat = FzrChampIndicateurList.HasCalculeAvecZone() || FzrChampSeuilCouleurList.HasCalculeAvecZone();
      break;
    default: break;
  }
  // Break fields are tested whatever the type. The sub-reports come last and are not visited once
  // something in this report has answered yes.
  return resultat || FzrChampRuptureList.HasCalculeAvecZone() || SousReportRepond(*this, &TzrReport::HasChampCalculeAvecZone);
}

bool TzrReport::HasSymboleAvecZone() {
  bool resultat = false;
  switch (FEtatType) {
    case etTableau: resultat = FzrChampIndicateurList.HasSymboleBuilderAvecZone(); break;
    case etListing: resultat = FzrChampListingList.HasSymboleBuilderAvecZone(); break;
    case etCellule: resultat = FzrChampCelluleList.HasSymboleBuilderAvecZone(); break;
    default: break;
  }
  return resultat || SousReportRepond(*this, &TzrReport::HasSymboleAvecZone);
}

bool TzrReport::HasAlerteWebAvecZone() {
  // Leaves before the sub-reports are asked, since they would meet the same test and answer false
  // as well.
  if (GetTypeTableur() != tWeb) return false;
  bool resultat = false;
  switch (FEtatType) {
    case etTableau: resultat = FzrChampIndicateurList.HasAlerteWebAvecZone(); break;
    case etListing: resultat = FzrChampListingList.HasAlerteWebAvecZone(); break;
    case etCellule: resultat = FzrChampCelluleList.HasAlerteWebAvecZone(); break;
    default: break;
  }
  return resultat || SousReportRepond(*this, &TzrReport::HasAlerteWebAvecZone);
}

bool TzrReport::HasChampFixerSurZone() {
  // The type limits only this report's own fields; the sub-reports are asked in any case, as a
  // multi-report may hold cross-tabs.
  if (FEtatType == etTableau) {
    for (const TzrChampReportList* liste : {&FzrChampLigneList, &FzrChampColonneList, &FzrChampRuptureList}) {
      // The qualified call takes the sort from TzrChampBI whatever TzrChampReport declares under
      // that name. The zone counts only together with one of the three fixed sorts.
      if (UnChamp(*liste, [](const TzrChampReport& c) { return c.IsChecked && IsTriFixe(c.TzrChampBI::Tri()) && c.IsFixerSurZone; })) {
        return true;
      }
    }
  }
  return SousReportRepond(*this, &TzrReport::HasChampFixerSurZone);
}

bool TzrReport::HasPodiumAvecZone() {
  // Neither the report type nor a check mark is tested here; those two lists are asked directly,
  // then the sub-reports.
  return FzrChampLigneList.HasPodiumAvecZone() || FzrChampColonneList.HasPodiumAvecZone() ||
         SousReportRepond(*this, &TzrReport::HasPodiumAvecZone);
}

// ---------------------------------------------------------------------------------------------
// Command line

bool TzrReport::ClassGetIsMajWorkbook() { return IsArgumentsMaj("Workbook"); }
// The second argument can match just one of the two targets, so this and ClassGetIsMajWorkbook are
// not both true for one command line. Further arguments are ignored.
bool TzrReport::ClassGetIsMajWorksheet() { return IsArgumentsMaj("Worksheet"); }

}  // namespace vantelo
