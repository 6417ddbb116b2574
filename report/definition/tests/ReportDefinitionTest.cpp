// The report definition text: writer, reader, compressed form, helpers and definition files, over
// a real model reached through a distributed folder of the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/tests/SettingsSandbox.h"
#include "core/FormatSettings.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Masque.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/ReportComparaison.h"

namespace vantelo::testing {
namespace {

// Project the reports are created against. It answers the report interface with fixed values, and
// its public members let a test switch languages on, add folders or forbid fields in the middle of
// a scenario.
class ProjetDefinition : public TestProjet, public IProjetReport {
 public:
  ProjetDefinition() { SetNom("Demo"); }
  ~ProjetDefinition() override {
    // The lists are emptied here, while the derived object and its base project still exist.
    Dossiers.Vider(false);
    Langues.Vider(false);
  }
  bool GetIsLangueActif() const override { return IsLangueActif; }
  const TzrLangueList* zrLangueList() const override { return &Langues; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return "Paul"; }
  // Gives the same list whatever the model and folder. The optional is engaged even when Interdits
  // is empty, which means "no field forbidden" and not "no answer".
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return Interdits;
  }
  std::string NomDossier(const TzrDossierDiffuse* aDossier) const override {
    return aDossier ? aDossier->GetNom() : std::string();
  }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return &Dossiers; }

  bool IsLangueActif = false;
  TzrLangueList Langues;
  TzrDossierDiffuseList Dossiers;
  std::vector<const TzrChamp*> Interdits;
};

// Reports of every type over PRODUCTS (CATEGORY, REGION, PRICE).
class ReportDefinition : public ::testing::Test {
 public:
  void SetUp() override {
    // SetFormatMachine hands back the format that was in force, which TearDown puts back. The
    // fixed one keeps the written numbers independent of the machine's regional settings.
    FFormat = SetFormatMachine(FormatFixe());
    // The spreadsheet type is global and several tests change it, so it is set both here and in
    // TearDown.
    SetTypeTableur(tExcel);
    // The themed formats take their masks from the process-wide list, which every mask made so far
    // in the process has joined: each test starts from the list of a new process (empty until its
    // own steps make masks), so that what it writes does not depend on the tests run before it.
    FMasques = MasqueListGlobale();
    PublierMasqueListGlobale(TzrMasqueList());
    projet.Utilisateur = &admin;
    connexion = projet.Ajouter("Demonstration", "Firebird");
    // Model, tables, columns and fields follow one pattern: the constructor receives the parent
    // list, and a separate Add then puts the object in it.
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "PRODUCTS");
    table->SetAlias("P");
    modele->zrTableList()->Add(table);
    for (const auto& [nom, type] : {std::pair<const char*, TChampType>{"CATEGORY", ftzrTexte},
                                    std::pair<const char*, TChampType>{"REGION", ftzrTexte},
                                    std::pair<const char*, TChampType>{"PRICE", ftzrNumerique}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, 20);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(bi);
      // PRICE is the numeric column, so it alone gets a sum and serves as indicator in the tests.
      if (type == ftzrNumerique) bi->SetAgregation(aSomme);
      // The tests pick fields by position: bis[0] is CATEGORY, bis[1] REGION and bis[2] PRICE. A
      // new column belongs at the end of the loop's list.
      bis.push_back(bi);
    }
    // A definition names its folder and model as text. The reader finds them again through the
    // project's folder list and then the folder's model list, so both links made here are needed
    // for a load to succeed.
    dossier = new TzrDossierDiffuse(&projet, "Commercial");
    dossier->SetList(&projet.Dossiers);
    projet.Dossiers.Add(dossier);
    dossier->zrModeleList().Add(modele);
  }
  void TearDown() override {
    // Reports go first, while the project, model and fields they point to are still alive. The
    // fixture's members are destroyed after TearDown.
    for (TzrReport* report : reports) report->Liberer();
    SetFormatMachine(*FFormat);
    SetTypeTableur(tExcel);
    // The saved list is held as const, so a copy of it is published.
    PublierMasqueListGlobale(FMasques->Copie());
  }

  // Makes a report and records it for release in TearDown, so tests never release what they get
  // from here. Without a model it has no folder either, which is the blank state a definition is
  // loaded into.
  TzrReport* Nouveau(TReportType aType = etTableau, bool aAvecModele = true) {
    auto* report = new TzrReport(&projet);
    reports.push_back(report);
    report->SetEtatType(aType);
    // As the designer makes them: themed formats.
    report->InitialiserFormatParDefaut();
    if (aAvecModele) {
      report->zrDossierDiffuse = dossier;
      report->SetzrModele(modele);
    }
    return report;
  }
  // Puts a field in the list that matches the function and marks it with the same function, so the
  // two cannot disagree. The same model field may be placed several times, for instance as row and
  // as break. The result is returned so that the caller can adjust it.
  static TzrChampReport* Placer(TzrReport* aReport, TzrChampBI* aBI, TFonctionType aFonction) {
    TzrChampReportList& liste = aReport->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(aReport, &liste, aBI);
    champ->Fonction = aFonction;
    liste.Add(champ);
    return champ;
  }
  // A cross-tab: category in rows, region in columns, price as indicator, one filter.
  TzrReport* Tableau() {
    TzrReport* report = Nouveau(etTableau);
    Placer(report, bis[0], fLigne);
    Placer(report, bis[1], fColonne);
    Placer(report, bis[2], fIndicateur);
    report->SetTotalLigne(aSomme, true);
    // Away from the default of 200, so a value lost in a round trip shows up.
    report->HauteurGraphe = 321;
    auto* filtre = new TzrFiltreReport(report);
    // The filter joins the condition tree first and receives its field and value afterwards.
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(bis[1]);
    filtre->Valeur1().Add("Nord");
    return report;
  }
  // Writes the plain text with fixed sizes: Largeur 3, Hauteur 4, LargeurLigne 1 and
  // HauteurColonne 1, with an empty break value. The last argument forces the uncompressed form
  // even when the report asks for compression.
  std::string Ecrire(TzrReport* aReport) { return aReport->Commentaire(3, 4, 1, 1, "", false, false, true); }
  // Loads a text into a new report without a model, so whatever is found in it afterwards comes
  // from the text or from the reader's defaults. With no handler, a load error is thrown as
  // ExceptionDetail, except for the web page product.
  TzrReport* Relire(const std::string& aTexte, const TGererErreurChargement& aGerer = {}) {
    TzrReport* report = Nouveau(etTableau, false);
    report->ChargerViaCommentaire(nullptr, aTexte, false, false, nullptr, aGerer, {});
    return report;
  }
  // Splits a definition with the delimiters of the format itself, so tests can look up one key
  // without searching the raw text.
  static ListeDelimitee Liste(const std::string& aTexte) {
    ListeDelimitee liste = InitialiserListeCommentaire();
    liste.SetTexte(aTexte);
    return liste;
  }

  // Declared before the project, so the redirected settings folders exist when it is built and
  // outlast it.
  ScopedSettingsFolders reglages;
  TestUtilisateur admin{"Admin", true};
  ProjetDefinition projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrDossierDiffuse* dossier = nullptr;
  std::vector<TzrChampBI*> bis;
  std::vector<TzrReport*> reports;

 private:
  std::shared_ptr<const FormatSettings> FFormat;
  std::shared_ptr<const TzrMasqueList> FMasques;
};

// ---------------------------------------------------------------------------------------------
// Writer

TEST_F(ReportDefinition, NewCrossTabWithoutModelWritesOnlyTheHead) {
  TzrReport* report = Nouveau(etTableau, false);
  // The whole text is compared, so the order of keys and the blank lines are fixed too. True is
  // written as -1 and false as 0, and ValeurRupture and NomGraphe are written even when empty.
  EXPECT_EQ(Ecrire(report),
            "Vantelo5.9.0.0\nVersion:" + std::string(TexteVersion()) +
                "\n\nEtatType:etTableau\nLargeur:3\nHauteur:4\nLargeurLigne:1\nHauteurColonne:1\n\n"
                "TitreList:Id=Aucune\nIsAFormater:-1\nIsAffecterMasque:-1\nNombreRupture:0\nCountFiltreRupture:0\n"
                "HasRupture:0\nValeurRupture:\nHasListe:0\nNomGraphe:\n");
  // With languages the report says whether it follows the user.
  projet.IsLangueActif = true;
  // The extra key appears between two existing ones, and only when languages are active: the exact
  // text above does not have it.
  EXPECT_NE(Ecrire(report).find("IsAffecterMasque:-1\nIsLangueUtilisateur:-1\nNombreRupture"), std::string::npos);
}

TEST_F(ReportDefinition, HeaderKeepsOnlyFiveVersions) {
  EXPECT_EQ(EnTeteCommentaire("9.1"), "Vantelo5.9.0.0");
  EXPECT_EQ(EnTeteCommentaire("5.8.3.1"), "Vantelo5.8.3.1");
  const std::string texte = Ecrire(Tableau());
  EXPECT_TRUE(texte.starts_with("Vantelo5.9.0.0\nVersion:" + std::string(TexteVersion()) + "\n"));
  // Recognition ignores case but needs the complete word, so a text cut one letter short is
  // refused.
  EXPECT_TRUE(IsCommentaireReport("vantelo5"));
  EXPECT_FALSE(IsCommentaireReport("Vantel"));
}

TEST_F(ReportDefinition, CompressedFormRoundTripsAndSubReportsStayPlain) {
  TzrReport* report = Tableau();
  // The flag has an effect only when the last argument of Commentaire is false. The two calls
  // below differ in nothing else, so they describe the same content.
  report->IsCompresserCommentaire = true;
  const std::string compresse = report->Commentaire(3, 4, 1, 1, "", false, false, false);
  ASSERT_TRUE(compresse.starts_with("cVantelo" + std::string(TexteVersion()) + "\r\n"));
  const std::string plain = report->Commentaire(3, 4, 1, 1, "", false, false, true);
  EXPECT_EQ(DecompresserCommentaireReport(compresse), plain);
  // Plain text passes through unchanged, so a caller need not know which form it holds.
  EXPECT_EQ(DecompresserCommentaireReport(plain), plain);
  // A spreadsheet program that keeps comments with LF line breaks still gives the definition back.
  std::string normalise = compresse;
  // The erased character is the CR of a pair, so the search can resume at the same position. The
  // assertion after the loop confirms that no lone CR was left behind.
  for (std::size_t p = normalise.find("\r\n"); p != std::string::npos; p = normalise.find("\r\n", p)) normalise.erase(p, 1);
  ASSERT_EQ(normalise.find('\r'), std::string::npos);
  EXPECT_EQ(DecompresserCommentaireReport(normalise), plain);
  EXPECT_EQ(DecompresserCommentaireReport("ceci n'est pas une définition"), "ceci n'est pas une définition");
  // The web page product never compresses.
  ScopedProduit page(pPage);
  // The flag is still on and the plain form was not requested, yet the product setting wins.
  EXPECT_TRUE(report->Commentaire(3, 4, 1, 1, "", false, false, false).starts_with("Vantelo"));
}

TEST_F(ReportDefinition, SameReportAtTwoSizesAndBreakValuesComparesEqual) {
  TzrReport* report = Tableau();
  // With a break field present, the break value passed to Commentaire describes one run of the
  // report and not its definition.
  Placer(report, bis[0], fRupture);
  const std::string a = report->Commentaire(3, 4, 1, 1, "Nord", false, true, true);
  const std::string b = report->Commentaire(9, 12, 2, 2, "Sud", false, false, true);
  EXPECT_NE(a, b);
  // The texts differ in their four sizes, in "Nord" against "Sud" and in one option of the call.
  // None of these makes it another report.
  EXPECT_TRUE(IsMemeCommentaireReport(a, b));
  // Same arguments as the first text, so the merge option is the only difference left, and it must
  // count.
  report->IsFusion = false;
  EXPECT_FALSE(IsMemeCommentaireReport(a, report->Commentaire(3, 4, 1, 1, "Nord", false, true, true)));
}

TEST_F(ReportDefinition, NormalisedTextsDropWhatChangesWithEveryRun) {
  const std::string a = "Vantelo5.9.0.0\nVersion:9.0.1\n\nEtatType:etTableau\nLargeur:3\nIsFusion:-1";
  const std::string b = "VANTELO5.8\nVersion:9.1\nEtatType:ETTABLEAU\nHauteur:7\n\n\nIsFusion:-1\n";
  // Header, version, size and blank lines are gone and the line breaks too, so the two remaining
  // entries run together. The letter case is kept here; it is the comparison that ignores it.
  EXPECT_EQ(NormaliserCommentaire(a, true, true), "EtatType:etTableauIsFusion:-1");
  EXPECT_TRUE(IsMemeCommentaireReport(a, b));
  // The version, size and blank line are dropped whatever the flags say. These decide on the
  // header and the line breaks.
  EXPECT_EQ(NormaliserCommentaire(a, false, false), "Vantelo5.9.0.0\nEtatType:etTableau\nIsFusion:-1");
  SetTypeTableur(tOpenOffice);
  // Each style entry goes with the comma after it. The last one has none, so the comma behind
  // "IsActif=-1" stays.
  EXPECT_EQ(NormaliserCommentaire("Vantelo5\nChampIndicateurList:A1OOoStyleName=s1,IsActif=-1,A2OOoStyleName=s2", true,
                                  false),
            "ChampIndicateurList:IsActif=-1,");
}

TEST_F(ReportDefinition, BreakKeysAndTheirReaders) {
  TzrReport* report = Tableau();
  TzrChampReport* rupture = Placer(report, bis[0], fRupture);
  // A sheet break only: the row reader must say no although the report has a break.
  rupture->TypeRupture = rFeuille;
  const ListeDelimitee liste = Liste(Ecrire(report));
  EXPECT_TRUE(LireHasRupture(liste));
  EXPECT_FALSE(LireHasRuptureLigne(liste));
  EXPECT_TRUE(LireHasRuptureFeuille(liste));
  EXPECT_EQ(liste.Valeur("IsPremierReport"), "0");
  // A text that gives just the number of breaks does not say their direction. The readers then
  // assume rows and columns, but not sheets.
  const ListeDelimitee vide = Liste("Vantelo5.9.0.0\nNombreRupture:2");
  EXPECT_TRUE(LireHasRupture(vide));
  EXPECT_TRUE(LireHasRuptureLigne(vide));
  EXPECT_TRUE(LireHasRuptureColonne(vide));
  EXPECT_FALSE(LireHasRuptureFeuille(vide));
  // With neither key present there is no break.
  EXPECT_FALSE(LireHasRupture(Liste("Vantelo5.9.0.0")));
}

TEST_F(ReportDefinition, ValuesPickedOutOfTexts) {
  TzrReport* report = Tableau();
  report->NomGraphe = "zrGraphe_2";
  report->ConfigurationZoom = "Feuille=Détail";
  modele->SetIsChargement(true);
  // The half makes the value lose something if the reader cuts it to a whole number, and it is
  // exact in binary.
  modele->SetDateDernierETL(45658.5);
  const std::string texte = Ecrire(report);
  EXPECT_EQ(LireNomGrapheCommentaire(texte), "zrGraphe_2");
  // The value contains an "=" and an accent, and must come back whole: only the first separator
  // ends the key.
  EXPECT_EQ(LireConfigurationZoomCommentaire(texte), "Feuille=Détail");
  EXPECT_DOUBLE_EQ(LireDateDernierETLCommentaire(texte), 45658.5);
  // A missing key gives an empty name and an unreadable date gives 0, so these readers never fail
  // on a damaged text.
  EXPECT_EQ(LireNomGrapheCommentaire("Vantelo5\nAutre:1"), "");
  EXPECT_DOUBLE_EQ(LireDateDernierETLCommentaire("Vantelo5\nDateDernierETL:hier"), 0.0);
}

TEST_F(ReportDefinition, AddressesRemovedFromSheetLists) {
  StringList liste{"Feuil1=A1,B2,C3", "Feuil2=B2", "Feuil3=D4"};
  RetirerAdresseListe("B2", liste);
  // The comma goes with the address. A sheet that loses its last address keeps an empty entry, and
  // a sheet without the address is untouched.
  EXPECT_EQ(liste, (StringList{"Feuil1=A1,C3", "Feuil2=", "Feuil3=D4"}));
}

// ---------------------------------------------------------------------------------------------
// Multi-reports

TEST_F(ReportDefinition, SubReportsAreNestedWithoutLineFeedsAndReadBack) {
  TzrReport* multi = Nouveau(etListing);
  multi->SetIsMultiReport(true);
  for (const char* nom : {"Un", "Deux"}) {
    // Made directly and not through Nouveau, so it is absent from the list TearDown releases: only
    // the multi-report it is attached to is released there.
    auto* sous = new TzrReport(&projet);
    sous->SetNom(nom);
    sous->zrDossierDiffuse = dossier;
    sous->SetzrModele(modele);
    sous->DefinirSousReport(true, false, multi);
    Placer(sous, bis[0], fListing);
  }
  const std::string texte = Ecrire(multi);
  const ListeDelimitee liste = Liste(texte);
  const std::string sous0 = liste.Valeur("SousReport0");
  ASSERT_FALSE(sous0.empty());
  // The outer definition is split on line feeds, so one inside a nested definition would cut it in
  // pieces. Each is written as "#10" instead.
  EXPECT_EQ(sous0.find('\n'), std::string::npos);
  EXPECT_NE(sous0.find("#10"), std::string::npos);
  // The captions come from the text alone, without loading the reports: a leading space, the
  // report's name, then project and model in brackets.
  EXPECT_EQ(ClassChargerSousReport(liste), (StringList{" Un (Demo - Ventes)", " Deux (Demo - Ventes)"}));

  TzrReport* relu = Relire(texte);
  ASSERT_EQ(relu->zrSousReportList().Count(), 2u);
  EXPECT_EQ(relu->zrSousReportList().GetItem(1)->GetNom(), "Deux");
  EXPECT_TRUE(relu->zrSousReportList().GetItem(1)->IsSousReport());
  EXPECT_EQ(relu->zrSousReportList().GetItem(1)->zrChampListingList().Count(), 1u);
  EXPECT_EQ(Ecrire(relu), texte);

  // Indexes 0 and 2 without 1: only the first is read.
  ListeDelimitee trou = Liste(texte);
  // Replaces just the 11 characters of the key "SousReport1" and leaves the nested definition
  // behind it intact. Reading goes by consecutive index and stops at the first gap.
  trou[static_cast<std::size_t>(trou.IndexOfName("SousReport1"))].replace(0, 11, "SousReport2");
  EXPECT_EQ(Relire(trou.Texte())->zrSousReportList().Count(), 1u);
}

TEST_F(ReportDefinition, EndlesslyNestedSubReportsAreRefused) {
  // Each level holds the next, compressed, as its only sub-report (plain sub-reports cannot nest:
  // their line feeds and those of the level above are the same "#10").
  std::string texte = Ecrire(Nouveau(etListing));
  // Twenty levels are enough to pass the reader's limit, which its message gives as 16.
  for (int niveau = 0; niveau < 20; ++niveau) {
    ListeDelimitee liste = Liste(Ecrire(Nouveau(etListing)));
    // A simple listing already writes this key. It is switched on in place and the nested report
    // is inserted right after it.
    const int index = liste.IndexOfName("IsMultiReport");
    liste[static_cast<std::size_t>(index)] = "IsMultiReport:-1";
    liste.Lignes().insert(liste.Lignes().begin() + index + 1,
                          "SousReport0:" + EncoderSousReport(CompresserCommentaireReport(texte)));
    texte = liste.Texte();
  }
  // No handler is given, so the refusal arrives as an exception. A reader that accepted the text
  // would reach FAIL.
  try {
    Relire(texte);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("16"), std::string::npos) << e.what();
  }
}

// ---------------------------------------------------------------------------------------------
// Reader

TEST_F(ReportDefinition, EveryTypeReadsBackToTheSameText) {
  struct Cas {
    TReportType type;
    TTableurType tableur;
  };
  // Outside the web page, condition, pie, chart and title reports are not run: they keep their
  // text only where they are.
  const Cas cas[] = {{etTableau, tExcel}, {etListing, tExcel}, {etCellule, tExcel}, {etJauge, tExcel},
                     {etZoneLibre, tWeb}, {etZoneChamp, tWeb}, {etComboBox, tWeb},  {etListe, tWeb},
                     {etCamembert, tWeb}, {etGraphique, tWeb}, {etTitre, tWeb},     {etTableau, tWeb}};
  for (const Cas& c : cas) {
    // The type stays in force for both the writing and the reading of the case, since it affects
    // what each of them does.
    SetTypeTableur(c.tableur);
    // Free zones on a page and titles run without a model.
    TzrReport* report = Nouveau(c.type, c.type != etZoneLibre && c.type != etTitre);
    // Each type gets a field in a list suited to it: listing, cell or condition, and otherwise one
    // row and one indicator.
    switch (c.type) {
      case etListing: Placer(report, bis[0], fListing)->HasZoneListing = false; break;
      case etCellule: Placer(report, bis[2], fCellule); break;
      case etZoneChamp:
      case etComboBox:
      case etListe: Placer(report, bis[0], fCondition); break;
      case etZoneLibre:
      case etTitre: break;
      default:
        Placer(report, bis[0], fLigne);
        Placer(report, bis[2], fIndicateur);
        break;
    }
    report->IsAfficherValeurGraphique = true;
    report->IsAfficherPourcentInfobulle = true;
    report->ValeurDefautAffiche = "Tous";
    const std::string texte = Ecrire(report);
    // The receiving report starts as a cross-tab, so any other type found in it was read from the
    // text.
    TzrReport* relu = Relire(texte);
    EXPECT_EQ(relu->EtatType(), c.type) << IdentifiantEnum(c.type);
    // Comparing the second text covers every key at once, without one assertion per setting. A
    // setting that is never written would go unnoticed here.
    EXPECT_EQ(Ecrire(relu), texte) << IdentifiantEnum(c.type);
  }
}

// Every stored setting away from its default, as a designer could leave it.
void ReglagesAutres(TzrReport& r) {
  // A new stored setting belongs in this function with a value that differs from its default. Left
  // at the default, it would look right even if the reader ignored it.
  r.SetIsHorodate(true);
  r.IsHorodateMax = false;
  r.IsAutoFit = false;
  r.IsAutoFitLigne = true;
  r.IsListeAvecMacro = false;
  r.IsForcerCalcul = true;
  r.NombreLignePourComboBox = 7;
  r.IsReduireCommentaire = true;
  r.IsMajValeurAuto = false;
  r.NbreLigneMaxFormatZebre = 55;
  r.IsAjoutSupprLigne = true;
  r.IsAjoutSupprColonne = true;
  r.DispositionFiltreRupture = dfrLibelleGaucheValeur1Cellule;
  r.IsAutoriserViewer = true;
  r.IsCreatedByViewer = true;
  r.IsMentionnerChampSupplementaire = true;
  r.IsMaitre = true;
  r.NomFeuilleDetailList.SetCommaText("Detail A,Detail B");
  r.IsDetail = true;
  r.Formatage = fNePasAffecter;
  r.IsAffecterMasque = false;
  r.AlignementHorizontal = ahDroite;
  r.AlignementVertical = avBas;
  // The list width 151 and height 152 differ from each other on purpose of detection: two keys
  // swapped in the writer or reader would change the text.
  r.LargeurListe = 151;
  r.IsAfficherBoutonMAJ = false;
  r.IsAfficherBoutonExport = false;
  r.Margin = 11;
  r.PaddingCase = 3;
  r.StyleCSS = "td{color:red}";
  r.StyleCelluleCSS = "x";
  r.IsMasquerBordureReport = true;
  r.HauteurListe = 152;
  r.IsModeAvance = true;
  r.IsAllAAfficher = true;
  r.IsEmptyAAfficher = false;
  r.ValeurDefautAffiche = "Tous";
  r.TypageConditionStocke = ftzrNumerique;
  r.NomGraphe = "Graphe 1";
  r.IsExecuterAvecGraphe = true;
  r.IsGrapheSansSsTotaux = false;
  // Differs from both known defaults, 200 for a cross-tab and 250 for a pie, so the setting counts
  // as changed for either type.
  r.HauteurGraphe = 321;
  r.LargeurGraphe = 432;
  r.TitreGraphe = "Ventes";
  r.AbscisseGraphe = agLigne;
  r.SousTypeGraphique = gEmpile100;
  r.IsGraphique3D = true;
  r.IsLegende = false;
  r.IsAnimerGraphique = false;
  r.IsAfficherBordureGraphiqueExt = false;
  r.IsAfficherBordureGraphiqueInt = false;
  r.IsAfficherBordureGraphiqueSeries = false;
  r.IsAfficherMarqueurCourbe = true;
  r.CouleurBordureSerie = 255;
  r.CouleurFondGraphique = 0;
  r.IsAfficherValeurGraphique = true;
  r.IsAfficherValeursCamembertPourcentage = false;
  r.IsAfficherLibellesCamembert = true;
  r.IsAfficherPourcentInfobulle = true;
  r.PositionLegende = pDroite;
  r.IsAfficherLibelleLegende = true;
  r.IsAfficherLibelleAbscisse = true;
  r.IsAfficherLibelleOrdonnee = true;
  r.NombreAbscisseAffiche = 4;
  r.LibelleValeurBasseJauge = "bas";
  r.LibelleValeurHauteJauge = "haut";
  r.ValeurMinOrdonnee = "0";
  r.ValeurMaxOrdonnee = "9";
  r.IsGraphiqueRougeEtVert = true;
  r.HauteurType = dgPourcent;
  r.LargeurType = dgPourcent;
  r.IsCourbeCible = true;
  r.ValeurCible = "5";
  r.LibelleCible = "cible";
  r.CouleurCible = 123;
  // The defaults are 2 for the height and 1 for the width, so 4 and 5 are told apart from them and
  // from each other.
  r.DistanceHauteurRupture = 4;
  r.DistanceLargeurRupture = 5;
  r.IsAfficheLibelleLigne = true;
  r.IsAfficheLibelleColonne = true;
  r.IsAfficheLibelleIndicateur = true;
  r.AlignementIndicateurTableau = alLigne;
  r.IsPositionIndicateurAmont__ = true;
  r.IsFusion = false;
  // Rows and columns get different aggregations, so totals read into the wrong direction would
  // show.
  r.SetTotalLigne(aSomme, true);
  r.SetTotalColonne(aMoyenne, true);
  r.PositionTotalLigne = ptTete;
  r.PositionTotalColonne = ptAucune;
  r.SparklinePositionLigne = ptTete;
  r.SparklinePositionColonne = ptPied;
  r.IsAfficheLibelleListing = false;
  r.IsDistinct = true;
  r.IsFiltreAuto = true;
  r.IsFormatZebre = true;
  r.IsCreerZoneListing = true;
  r.NomZoneListing = "Zone_Listing";
  r.IsLienACreer = true;
  r.IsEcrireTableauParColonne = true;
  r.HasZoneNomChamp = true;
  r.HasTCD = true;
  r.IsTCDACote = false;
  r.NomTCD = "TCD1";
  r.AlignementIndicateurCellule = alLigne;
  r.IsConditionZoneChampVisibleStocke = false;
  r.FormatType = fVert;
  r.ConfigurationZoom = "Zoom=1";
}

// The definitions of every report type, with its defaults and with every setting changed, are
// written as the stored file holds them and read back to the same text. The file is the stored
// form users' workbooks carry: a change to it is a change of format.
TEST_F(ReportDefinition, EveryTypeWritesTheStoredDefinitions) {
  struct Cas {
    TReportType type;
    TTableurType tableur;
  };
  // The order of the cases is the order of the sections in the stored file. Moving or inserting
  // one changes the expected text even when the format does not change.
  const Cas cas[] = {{etTableau, tExcel}, {etListing, tExcel}, {etCellule, tExcel}, {etJauge, tExcel},
                     {etZoneLibre, tWeb}, {etZoneChamp, tWeb}, {etComboBox, tWeb},  {etListe, tWeb},
                     {etCamembert, tWeb}, {etGraphique, tWeb}, {etTitre, tWeb},     {etTableau, tWeb},
                     {etListing, tOpenOffice}};
  std::string textes;
  for (const Cas& c : cas) {
    // Thirteen cases, each written with defaults and then with changed settings, give 26 sections.
    for (const bool autres : {false, true}) {
      SetTypeTableur(c.tableur);
      TzrReport* report = Nouveau(c.type, c.type != etZoneLibre && c.type != etTitre);
      switch (c.type) {
        case etListing: Placer(report, bis[0], fListing)->HasZoneListing = false; break;
        case etCellule: Placer(report, bis[2], fCellule); break;
        case etZoneChamp:
        case etComboBox:
        case etListe: Placer(report, bis[0], fCondition); break;
        case etZoneLibre:
        case etTitre: break;
        default:
          Placer(report, bis[0], fLigne);
          // Unlike in the read-back test, these types also get a column field, so that list
          // appears in the stored texts.
          Placer(report, bis[1], fColonne);
          Placer(report, bis[2], fIndicateur);
          break;
      }
      if (autres) ReglagesAutres(*report);
      const std::string texte = Ecrire(report);
      // The heading names the type, the spreadsheet and the variant, so a difference in the long
      // text can be traced to its case.
      textes += "=== " + std::string(IdentifiantEnum(c.type)) + " " + std::string(IdentifiantEnum(c.tableur)) +
                (autres ? " changed" : " defaults") + "\n" + texte + "\n";
      // Free zones and titles have no model here and are compared with the file alone. Their
      // default form is read back in EveryTypeReadsBackToTheSameText.
      if (c.type != etZoneLibre && c.type != etTitre) {
        EXPECT_EQ(Ecrire(Relire(texte)), texte) << IdentifiantEnum(c.type) << (autres ? " changed" : " defaults");
      }
    }
  }
  // Built from the source directory given at compile time, so the working directory of the test
  // run does not matter.
  const std::filesystem::path fichier =
      std::filesystem::path(VANTELO_SOURCE_DIR) / "report/definition/tests/data/definitions.txt";
  // Any value of this variable overwrites the file with the current output, after which the
  // comparison below succeeds whatever was written. Set it only for an intended change of format,
  // and read the resulting difference.
  if (std::getenv("VANTELO_ECRIRE_DEFINITIONS")) {
    std::filesystem::create_directories(fichier.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read again. Binary mode keeps the line feeds as they are on every platform.
    std::ofstream(fichier, std::ios::binary) << textes;
  }
  std::ifstream entree(fichier, std::ios::binary);
  ASSERT_TRUE(entree) << fichier;
  const std::string attendu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  EXPECT_EQ(textes, attendu);
}

TEST_F(ReportDefinition, CrossTabOptionsFieldsFiltersAndFormatsComeBack) {
  TzrReport* report = Tableau();
  report->GetFormatReport(rnpIndicValeur).Police.Taille = 14;
  report->IsFusion = false;
  report->IsExecuterAvecGraphe = true;
  report->PositionTotalLigne = ptTete;
  const std::string texte = Ecrire(report);
  TzrReport* relu = Relire(texte);
  EXPECT_TRUE(relu->IsLoaded());
  // The same objects are expected, not equal copies: the text holds names, and the reader resolves
  // them to the live model and folder.
  EXPECT_EQ(relu->zrModele(), modele);
  EXPECT_EQ(relu->zrDossierDiffuse, dossier);
  EXPECT_EQ(relu->zrChampLigneList().Count(), 1u);
  EXPECT_EQ(relu->zrChampIndicateurList().Count(), 1u);
  EXPECT_TRUE(relu->GetTotalLigne(aSomme));
  // The total that was set comes back and does not bring another one with it.
  EXPECT_FALSE(relu->GetTotalLigne(aMoyenne));
  EXPECT_EQ(relu->PositionTotalLigne, ptTete);
  EXPECT_FALSE(relu->IsFusion);
  EXPECT_EQ(relu->HauteurGraphe, 321);
  EXPECT_EQ(relu->GetFormatReport(rnpIndicValeur).Police.Taille, 14);
  ASSERT_EQ(relu->GetzrFiltreWhere()->zrFiltreList()->Count(), 1u);
  // After the individual checks, the full text catches the settings not named above.
  EXPECT_EQ(Ecrire(relu), texte);
}

TEST_F(ReportDefinition, OlderTextsTakeDefaultsAndMigrate) {
  // The shortest text that still loads: header, type, folder and model. Every other key is
  // missing, so the values checked below are the reader's own.
  const std::string tete =
      "Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Commercial\nModele:" + modele->NomArbre() + "\n";
  // A title under the older id "None" comes back under "Aucune".
  TzrReport* titre = Relire(tete + "~TitreList:*Id=None,\"Titre=Ventes 2024\"*~");
  ASSERT_EQ(titre->zrTitreList().Count(), 1u);
  EXPECT_EQ(titre->zrTitreList().GetItem(0)->IdLangue, "Aucune");
  EXPECT_EQ(titre->zrTitreList().GetItem(0)->Titre, "Ventes 2024");
  // No "TotalLigne": every row total off, whatever the defaults.
  TzrReport* report = Relire(tete);
  // The loop covers the whole range of aggregations, from aSomme up to and including aDefaut.
  for (int i = aSomme; i <= aDefaut; ++i) EXPECT_FALSE(report->GetTotalLigne(static_cast<TAgregationType>(i)));
  EXPECT_EQ(report->DistanceLargeurRupture, 1);
  EXPECT_EQ(report->DistanceHauteurRupture, 2);
  EXPECT_EQ(report->HauteurGraphe, 200);
  // An unknown identifier takes the default.
  EXPECT_EQ(Relire(tete + "PositionTotalLigne:ptNullePart")->PositionTotalLigne, ptPied);
  // Not a definition at all: nothing read.
  TzrReport* rien = Nouveau(etListing, false);
  // Without the "Vantelo" header the loader returns false and does not throw, even though no
  // handler is given.
  EXPECT_FALSE(rien->ChargerViaCommentaire(nullptr, "EtatType:etTableau", false, false, nullptr, {}, {}));
}

TEST_F(ReportDefinition, PieValuesDefaultFromTheValueOption) {
  SetTypeTableur(tWeb);
  // The text has the general value option but neither of the more specific pie keys.
  const std::string texte = "Vantelo5.9.0.0\nEtatType:etCamembert\nDossier:Commercial\nModele:" + modele->NomArbre() +
                            "\nIsAfficherValeurGraphique:-1\n";
  TzrReport* report = Relire(texte);
  // The missing percentage option follows the general one, which is on, whereas the missing
  // tooltip option stays off.
  EXPECT_TRUE(report->IsAfficherValeursCamembertPourcentage);
  EXPECT_FALSE(report->IsAfficherPourcentInfobulle);
  // The default height depends on the type: 250 for a pie against 200 for a cross-tab.
  EXPECT_EQ(report->HauteurGraphe, 250);
}

TEST_F(ReportDefinition, BuilderReadsAChartAsACrossTab) {
  ScopedProduit builder(pBuilder);
  const std::string texte =
      "Vantelo5.9.0.0\nEtatType:etGraphique\nDossier:Commercial\nModele:" + modele->NomArbre() + "\n";
  // Starts as a listing, so the cross-tab found afterwards can only come from the conversion of
  // the chart during loading.
  TzrReport* report = Nouveau(etListing, false);
  EXPECT_TRUE(report->ChargerViaCommentaire(nullptr, texte, false, false, nullptr, {}, {}));
  EXPECT_EQ(report->EtatType(), etTableau);
}

TEST_F(ReportDefinition, BadInputFailsNamingWhatIsWrong) {
  const std::string tete =
      "Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Commercial\nModele:" + modele->NomArbre() + "\n";
  struct Cas {
    std::string texte;
    std::string attendu;
  };
  // Covers a word where an integer is due, a decimal where an integer is due, an unknown filter
  // class and a bad value inside a format. In the last case the message names the inner key
  // PTaille.
  const Cas cas[] = {
      {tete + "HauteurGraphe:haut", "HauteurGraphe"},
      {tete + "DistanceLargeurRupture:1,5", "DistanceLargeurRupture"},
      {tete + "FiltreList:TzrFiltreInconnu", "Type de filtre non reconnu : TzrFiltreInconnu"},
      {tete + "rnpIndicValeur:PTaille=grand", "PTaille"},
  };
  for (const Cas& c : cas) {
    try {
      Relire(c.texte);
      // Records the failure and goes on, unlike FAIL, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.attendu;
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
    }
  }
}

TEST_F(ReportDefinition, MissingFolderOrModelStopsWithTheLoadError) {
  // Neither the folder nor the model exists. The folder is looked up first, so the error speaks of
  // the folder.
  const std::string sansDossier = "Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Inconnu\nModele:X/Y\n";
  std::vector<std::string> messages;
  // With a handler, the message goes to it and the load returns false instead of throwing.
  const TGererErreurChargement gerer = [&](TzrComponent*, const std::string& aMessage) {
    messages.push_back(aMessage);
  };
  TzrReport* report = Nouveau(etTableau, false);
  EXPECT_FALSE(report->ChargerViaCommentaire(nullptr, sansDossier, false, false, nullptr, gerer, {}));
  // One message only: loading stops at the missing folder and does not go on to complain about the
  // model.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("Dossier Inconnu non autorisé\r\n")) << messages[0];
  // The report keeps the same text, so the reason can still be shown after the load.
  EXPECT_EQ(report->GetErreurChargement(), messages[0]);
  // Without a handler the first sentence is the message, the second the detail.
  try {
    Relire("Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Commercial\nModele:X/Y\n");
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "Modèle X/Y non autorisé");
    EXPECT_NE(e.Detail().find("dossier diffusé Commercial"), std::string::npos);
  }
  // Carrying on without the model is allowed on request.
  TzrReport* sansModele = Nouveau(etTableau, false);
  // The second flag accepts a missing folder or model: the load succeeds and the model simply
  // stays null.
  EXPECT_TRUE(sansModele->ChargerViaCommentaire(nullptr, sansDossier, false, true, nullptr, gerer, {}));
  EXPECT_EQ(sansModele->zrModele(), nullptr);
  // A project without any distributed folder gives no rights at all.
  projet.Dossiers.Vider(false);
  EXPECT_THROW(Relire(sansDossier), ExceptionDetail);
}

TEST_F(ReportDefinition, WebPageKeepsTheTextOfAReportItCannotLoad) {
  ScopedProduit page(pPage);
  // The bad height makes the load fail, and the unknown key shows whether the original text
  // survives.
  const std::string texte = "Vantelo5.9.0.0\nEtatType:etTableau\nDossier:Commercial\nModele:" + modele->NomArbre() +
                            "\nHauteurGraphe:haut\nInconnue:garde\n";
  TzrReport* report = Nouveau(etTableau, false);
  // The page product returns false and keeps the error on the report, where the same text would
  // throw in the other products.
  EXPECT_FALSE(report->ChargerViaCommentaire(nullptr, texte, false, false, nullptr, {}, {}));
  EXPECT_FALSE(report->IsLoaded());
  EXPECT_NE(report->GetErreurChargement().find("HauteurGraphe"), std::string::npos);
  // The stored text comes back instead of one built from a half-loaded report, and the sizes
  // passed here are ignored. The expected side goes through the list so that both have the same
  // line ends.
  EXPECT_EQ(report->Commentaire(1, 1, 1, 1, "", false, false, true), Liste(texte).Texte());
}

TEST_F(ReportDefinition, WebSwitchesOffWhatThePageCannotShow) {
  SetTypeTableur(tWeb);
  TzrReport* report = Tableau();
  TzrChampReport* rupture = Placer(report, bis[0], fRupture);
  // The report is built with what a page cannot show. Writing keeps it, and the switching off
  // happens when the text is read.
  rupture->TypeRupture = rFeuille;
  auto* filtre = new TzrFiltreReport(report);
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  filtre->ChangerChampSansModifierModele(bis[0]);
  filtre->SetChoix(cListe);
  filtre->IsNouvelle = true;
  TzrReport* relu = Relire(Ecrire(report));
  // Each incompatibility adds its own line to the text, so both can be reported together.
  EXPECT_NE(relu->IncompatibiliteWebPermanente.find("- Rupture sur feuille\r\n"), std::string::npos);
  EXPECT_NE(relu->IncompatibiliteWebPermanente.find("- Filtre avec nouvelle liste\r\n"), std::string::npos);
  EXPECT_TRUE(relu->IsIncompatibiliteDetectee);
  // The break is not removed: it becomes a column break and is unchecked, so the field stays in
  // the report.
  EXPECT_EQ(relu->zrChampRuptureList().GetItem(0)->TypeRupture, rColonne);
  EXPECT_FALSE(relu->zrChampRuptureList().GetItem(0)->IsChecked);
}

// A user without the rights to a field, refreshing the report, must not erase that field or the
// conditions on it for everyone else.
TEST_F(ReportDefinition, WhatThisUserCannotLoadIsWrittenBackUnchanged) {
  TzrReport* report = Tableau();
  // REGION now serves as column, indicator and filter, so forbidding it touches three lists at
  // once.
  TzrChampReport* secret = Placer(report, bis[1], fIndicateur);
  (void)secret;
  auto* filtre = new TzrFiltre(report);
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  filtre->ChangerChampSansModifierModele(bis[1]);
  // Written while every field is allowed; this is the full definition that must survive.
  const std::string texte = Ecrire(report);

  // The right is withdrawn between writing and reading, as when another user opens the same
  // report.
  projet.Interdits = {bis[1]};
  std::vector<std::string> messages;
  // The handler collects the messages and lets the load carry on without the forbidden field.
  TzrReport* relu = Relire(texte, [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  EXPECT_EQ(relu->zrChampIndicateurList().Count(), 1u);
  // REGION was the only column field, so this list is empty in memory although its entry must be
  // written back.
  EXPECT_EQ(relu->zrChampColonneList().Count(), 0u);
  EXPECT_FALSE(messages.empty());
  EXPECT_FALSE(relu->GetErreurChargement().empty());
  // The run goes without them; the definition keeps them.
  const ListeDelimitee ecrit = Liste(Ecrire(relu));
  const ListeDelimitee original = Liste(texte);
  for (const char* cle : {"ChampIndicateurList", "ChampColonneList"}) {
    const auto lignes = SeparerDelimite(ecrit.Valeur(cle), '\n', '*');
    const auto attendues = SeparerDelimite(original.Valeur(cle), '\n', '*');
    // Compared as sets because the entries kept aside may return in another order than the
    // original one.
    EXPECT_EQ(std::set<std::string>(lignes.begin(), lignes.end()),
              std::set<std::string>(attendues.begin(), attendues.end()))
        << cle;
  }
  // For the filters the number of entries is compared, which is enough to show that none was lost.
  EXPECT_EQ(SeparerDelimite(ecrit.Valeur("FiltreList"), '\n', '*').size(),
            SeparerDelimite(original.Valeur("FiltreList"), '\n', '*').size());
}

TEST_F(ReportDefinition, UnknownEntriesAreKeptForWriteBack) {
  const std::string texte = Ecrire(Tableau()) + "\nOptionFuture:~a b~";
  TzrReport* relu = Relire(texte);
  // The value returns with its "~" delimiters: an unknown entry is carried as raw text and not
  // interpreted.
  EXPECT_EQ(Liste(Ecrire(relu)).Valeur("OptionFuture"), "~a b~");
}

// ---------------------------------------------------------------------------------------------
// Files

TEST_F(ReportDefinition, SaveToFileWritesPlainCrLfTextThatLoadsBack) {
  TzrReport* report = Tableau();
  // Compression is on, yet the file must hold the plain text.
  report->IsCompresserCommentaire = true;
  const std::filesystem::path fichier = projet.Dossier.Path() / "rapport.def";
  report->SaveToFile(fichier.string());
  std::ifstream flux(fichier, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  // The file starts with the UTF-8 byte order mark, and its lines end in CR LF although the text
  // in memory uses LF.
  ASSERT_TRUE(octets.starts_with("\xEF\xBB\xBFVantelo5.9.0.0\r\nVersion:")) << octets.substr(0, 40);
  // Blank lines exist in the definition. Two adjacent line feeds would mean that one of them was
  // not converted.
  EXPECT_EQ(octets.find("\n\n"), std::string::npos);
  TzrReport* relu = Nouveau(etListing, false);
  relu->LoadFromFile(fichier.string());
  // Both sides are written with the same sizes, so those stored in the file play no part in the
  // comparison.
  EXPECT_EQ(relu->Commentaire(1, 1, 1, 1, "", false, false, true),
            report->Commentaire(1, 1, 1, 1, "", false, false, true));
}

TEST_F(ReportDefinition, AnsiProjectFallsBackToUtf8ForForeignCharacters) {
  projet.IsUnicode = false;
  TzrReport* report = Tableau();
  const std::filesystem::path fichier = projet.Dossier.Path() / "ansi.def";
  // Reads the raw bytes afresh after each save, since the encoding itself is what is being
  // checked.
  const auto lire = [&] {
    std::ifstream flux(fichier, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  };
  report->TitreGraphe = "Coût €";
  report->IsExecuterAvecGraphe = true;
  report->SaveToFile(fichier.string());
  // In the Windows Western code page û is the byte FB and the euro sign is 80, so this title fits
  // without UTF-8.
  EXPECT_NE(lire().find("Co\xFBt \x80"), std::string::npos);
  // The omega does not exist in that code page. Rather than lose it, the save switches to UTF-8,
  // and the byte order mark tells the reader so.
  report->TitreGraphe = "Ωmega";
  report->SaveToFile(fichier.string());
  EXPECT_TRUE(lire().starts_with("\xEF\xBB\xBF"));
  TzrReport* relu = Nouveau(etListing, false);
  relu->LoadFromFile(fichier.string());
  EXPECT_EQ(relu->TitreGraphe, "Ωmega");
}

TEST_F(ReportDefinition, CompressedFileLoadsWhateverItsLineEnds) {
  TzrReport* report = Tableau();
  const std::string compresse = CompresserCommentaireReport(Ecrire(report));
  for (const char* fin : {"\r\n", "\n"}) {
    std::string texte = compresse;
    // Removes the first CR, the one that ends the header line of the compressed form. The form
    // must contain one, or erase would throw.
    if (std::string_view(fin) == "\n") texte.erase(texte.find('\r'), 1);
    const std::filesystem::path fichier = projet.Dossier.Path() / "c.def";
    std::ofstream(fichier, std::ios::binary) << texte;
    TzrReport* relu = Nouveau(etListing, false);
    relu->LoadFromFile(fichier.string());
    EXPECT_EQ(relu->EtatType(), etTableau);
    EXPECT_EQ(relu->zrChampIndicateurList().Count(), 1u);
  }
  // A missing file is an exception, not a false result.
  EXPECT_THROW(Nouveau()->LoadFromFile((projet.Dossier.Path() / "absent.def").string()), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo::testing
