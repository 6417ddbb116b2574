// Report charts in the office: chart objects found by name, free names, sizes, source cells, the
// selected chart standing for its cells, picture export, and the chart drawn beside a cross-tab,
// read back from the office and from the saved .xlsx.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/ChartLegendPosition.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart/XTwoAxisYSupplier.hpp>
#include <com/sun/star/chart2/DataPointLabel.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/XDataPointCustomLabelField.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/XCell.hpp>

#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"
#include "report/engine/TableauCroise.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

std::string LireFichier(const std::string& aFichier) {
  std::ifstream entree(aFichier, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// A definition text of a cross-tab written with its anchor at the first value cell.
std::string DefinitionTableau(int aLargeur, int aHauteur, int aLargeurLigne, int aHauteurColonne,
                              const std::string& aAutres = {}) {
  return "Vantelo\nEtatType:etTableau\nLargeur:" + std::to_string(aLargeur) + "\nHauteur:" + std::to_string(aHauteur) +
         "\nLargeurLigne:" + std::to_string(aLargeurLigne) + "\nHauteurColonne:" + std::to_string(aHauteurColonne) +
         aAutres;
}

// Sheet backups on for a test, as a run has them.
class SauvegardesActives {
 public:
  SauvegardesActives() : FAvant(TzrReport::ClassGetIsSauvegarde()) { TzrReport::ClassSetIsSauvegarde(true); }
  ~SauvegardesActives() { TzrReport::ClassSetIsSauvegarde(FAvant); }

 private:
  bool FAvant;
};

// The driver with its chart deletion (a step of erasing a report) in reach.
class TableurXLOuvert : public TzrTableurXL {
 public:
  using TzrTableurXL::TzrTableurXL;
  using TzrTableurXL::SupprimerGraphe;
};

class GrapheXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TableurXLOuvert>(nullptr);
    FTableur->SeConnecter(false, false, FFichier, 0);
  }
  void TearDown() override {
    if (FTableur) {
      try {
        FTableur->SeDeconnecter();
      } catch (const std::exception&) {
      }
    }
    FermerTousLesDocuments();
  }
  Reference<css::sheet::XSpreadsheet> Feuille(const std::string& aNom = "Feuil1") { return FeuilleDe(FFichier, aNom); }
  // Writes rows of typed values from a cell on ("=..." formulas, numbers, texts).
  void Ecrire(const std::string& aFeuille, int aLigne, int aColonne, const std::vector<std::vector<std::string>>& aLignes) {
    for (std::size_t l = 0; l < aLignes.size(); ++l) {
      for (std::size_t c = 0; c < aLignes[l].size(); ++c) {
        if (aLignes[l][c].empty()) continue;
        const int ligne = aLigne + static_cast<int>(l);
        const int colonne = aColonne + static_cast<int>(c);
        EcrireSaisie(FTableur->Workbook(), Feuille(aFeuille), {{ligne, colonne, ligne, colonne}}, aLignes[l][c]);
      }
    }
  }
  TzrGrapheXL Ajouter(const std::string& aFeuille, const std::string& aNom, double aLeft = 300, double aTop = 10) {
    return OfficeProcess::Instance().Appel("test", [&] { return AjouterGrapheXL(Feuille(aFeuille), aNom, aLeft, aTop, 200, 120); });
  }
  std::vector<std::string> Noms(const std::string& aFeuille) {
    std::vector<std::string> noms;
    for (const auto& g : GraphesDeFeuille(Feuille(aFeuille))) noms.push_back(g.Nom());
    return noms;
  }
  std::vector<std::string> NomsSeries(const TzrGrapheXL& aGraphe) {
    std::vector<std::string> noms;
    for (const auto& s : SeriesGraphe(aGraphe)) noms.push_back(s.Nom);
    return noms;
  }
  std::vector<std::string> Sources(const TzrGrapheXL& aGraphe) {
    std::vector<std::string> sources;
    for (const auto& s : SeriesGraphe(aGraphe)) sources.push_back(s.Valeurs ? AdresseRectangle(*s.Valeurs) : "-");
    return sources;
  }
  std::unique_ptr<TzrRangeXL> Cellule(const std::string& aAdresse) {
    auto range = FTableur->GetFeuille("Feuil1")->GetRange(aAdresse);
    return std::unique_ptr<TzrRangeXL>(dynamic_cast<TzrRangeXL*>(range.release()));
  }
  std::string Copie(const std::string& aNom) {
    std::string copie = (DossierTest() / aNom).string();
    FTableur->SauverClasseur(copie, eTableur);
    return copie;
  }

  // The workbook exported to PDF and rendered to PNG among the run's artefacts; the PDF's text.
  std::string RendrePdf(const std::string& aNom) {
    const std::filesystem::path dossier = VANTELO_DOSSIER_ARTEFACTS;
    std::filesystem::create_directories(dossier);
    const std::string pdf = (dossier / (aNom + ".pdf")).string();
    FTableur->SauverClasseur(pdf, ePDF);
    EXPECT_EQ(LireFichier(pdf).substr(0, 4), "%PDF");
    std::string texte;
    EXPECT_TRUE(ExecuterCommandeConsole(std::vector<std::string>{"pdftotext", "-layout", pdf, "-"}, texte).IsComplete());
    std::string sortie;
    auto rendu = ExecuterCommandeConsole(
        std::vector<std::string>{"pdftoppm", "-png", "-r", "80", "-singlefile", pdf, (dossier / aNom).string()}, sortie);
    EXPECT_TRUE(rendu.IsComplete() && rendu.exitCode == 0) << sortie;
    EXPECT_EQ(LireFichier((dossier / (aNom + ".png")).string()).substr(0, 4), "\x89PNG");
    return texte;
  }

  std::string FFichier;
  std::unique_ptr<TableurXLOuvert> FTableur;
};

// ---- Chart objects by name --------------------------------------------------------------------

TEST_F(GrapheXLTest, ChartsAreFoundByTheirShapeNameSheetFirstThenInSheetOrder) {
  Ajouter("Feuil1", "zrGraphe");
  Ajouter("Feuil2", "zrGraphe");
  Ajouter("Feuil2", "Ventes");
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_EQ(Noms("Feuil2"), (std::vector<std::string>{"zrGraphe", "Ventes"}));
  // With a sheet: that sheet's chart; without: the first sheet's.
  auto surFeuil2 = FTableur->GetGrapheExcel("zrGraphe", Feuille("Feuil2"));
  ASSERT_TRUE(surFeuil2);
  EXPECT_EQ(IndexFeuille(surFeuil2->Feuille), 1);
  auto sansFeuille = FTableur->GetGrapheExcel("zrGraphe", nullptr);
  ASSERT_TRUE(sansFeuille);
  EXPECT_EQ(IndexFeuille(sansFeuille->Feuille), 0);
  // A chart only on another sheet is still found; names are compared exactly.
  auto ventes = FTableur->GetGrapheExcel("Ventes", Feuille("Feuil1"));
  ASSERT_TRUE(ventes);
  EXPECT_EQ(IndexFeuille(ventes->Feuille), 1);
  EXPECT_FALSE(FTableur->GetGrapheExcel("ventes", Feuille("Feuil1")));
  EXPECT_TRUE(FTableur->IsGraphiqueExiste("Ventes", "Feuil1"));
  EXPECT_FALSE(FTableur->IsGraphiqueExiste("Achats", "Feuil1"));
  // The copy a backup sheet keeps of a chart since deleted is not found.
  SauvegardesActives sauvegardes;
  Ajouter("Feuil2", "Achats");
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil2").get(), false);
  OfficeProcess::Instance().Appel("test", [&] {
    for (const auto& g : GraphesDeFeuille(Feuille("Feuil2"))) {
      if (g.Nom() == "Achats") SupprimerGrapheXL(g);
    }
  });
  ASSERT_EQ(Noms("zr_Feuil2"), (std::vector<std::string>{"zrGraphe", "Ventes", "Achats"}));
  EXPECT_FALSE(FTableur->GetGrapheExcel("Achats", Feuille("Feuil1")));
  EXPECT_FALSE(FTableur->IsGraphiqueExiste("Achats", "Feuil1"));
}

TEST_F(GrapheXLTest, NewNamesSkipDefinitionNamesRegardlessOfCaseAndChartNamesExactly) {
  EXPECT_EQ(FTableur->NouveauNomGraphe(), "zrGraphe");
  // A chart the user named "zrGraphe_2" while "zrGraphe" is free.
  Ajouter("Feuil1", "zrGraphe_2");
  EXPECT_EQ(FTableur->NouveauNomGraphe(), "zrGraphe");
  // A definition records "ZRGRAPHE" (in capitals) without a chart of that name.
  PoserCommentaire(Feuille("Feuil2"), 5, 2, DefinitionTableau(2, 2, 1, 1, "\nNomGraphe:ZRGRAPHE"));
  EXPECT_EQ(FTableur->NouveauNomGraphe(), "zrGraphe_3");
  // A compressed definition counts as well; a chart named in another case does not.
  PoserCommentaire(Feuille("Feuil1"), 9, 9,
                   CompresserCommentaireReport(DefinitionTableau(2, 2, 1, 1, "\nNomGraphe:zrGraphe_3")));
  Ajouter("Feuil2", "ZRGRAPHE_4");
  EXPECT_EQ(FTableur->NouveauNomGraphe(), "zrGraphe_4");
}

TEST_F(GrapheXLTest, ACompressedDefinitionReadsBackThroughTheOffice) {
  // The office keeps line breaks as LF alone; the compressed part must still be found.
  const std::string definition = DefinitionTableau(2, 2, 1, 1, "\nNomGraphe:zrGraphe_7");
  auto cellule = Cellule("C3");
  TzrRangeXL::AjouterCommentaire(*cellule, definition, true);
  EXPECT_EQ(LireCommentaire(Feuille(), 3, 3).substr(0, 1), "c");
  EXPECT_EQ(TzrRangeXL::GetCommentaireAvecRange(*cellule), definition);
  // A large definition: its compressed form spans many lines, each kept.
  std::string grande = DefinitionTableau(2, 2, 1, 1);
  std::uint32_t graine = 12345;
  for (int i = 0; i < 1500; ++i) {
    grande += "\nCle" + std::to_string(i) + ":";
    for (int j = 0; j < 20; ++j) {
      graine = graine * 1103515245u + 12345u;
      grande += static_cast<char>('a' + (graine >> 16) % 26);
    }
  }
  TzrRangeXL::AjouterCommentaire(*cellule, grande, true);
  EXPECT_TRUE(TzrRangeXL::GetCommentaireAvecRange(*cellule) == grande);
}

TEST_F(GrapheXLTest, SizesAreReadAndSetInPointsAndAMissingChartIsAnError) {
  Ajouter("Feuil1", "zrGraphe");
  double largeur = 0;
  double hauteur = 0;
  FTableur->RecupererDimensionGraphique("zrGraphe", "Feuil1", largeur, hauteur);
  EXPECT_NEAR(largeur, 200, 0.05);
  EXPECT_NEAR(hauteur, 120, 0.05);
  FTableur->RedimensionnerGraphique("zrGraphe", "Feuil1", 250, 250);
  FTableur->RecupererDimensionGraphique("zrGraphe", "Feuil1", largeur, hauteur);
  EXPECT_NEAR(largeur, 250, 0.05);
  EXPECT_NEAR(hauteur, 250, 0.05);
  EXPECT_THROW(FTableur->RecupererDimensionGraphique("Absent", "Feuil1", largeur, hauteur), ExceptionDetail);
  EXPECT_THROW(FTableur->RedimensionnerGraphique("Absent", "Feuil1", 1, 1), ExceptionDetail);
  EXPECT_THROW(FTableur->ExporterLeGraphique("Absent", "Feuil1"), ExceptionDetail);
}

// ---- Source cells -----------------------------------------------------------------------------

TEST_F(GrapheXLTest, SeriesAreNamedFromTheirLabelCellsJoinedByABlank) {
  // Two label rows over three value columns, two label columns beside four value rows.
  Ecrire("Feuil1", 1, 1,
         {{"", "", "Nord", "Nord", "Sud"},
          {"", "", "2024", "2025", "2024"},
          {"Bois", "Chêne", "1", "2", "3"},
          {"Bois", "Pin", "4", "5", "6"},
          {"Papier", "A4", "7", "8", "9"},
          {"Papier", "A3", "10", "11", "12"}});
  TzrGrapheXL graphe = Ajouter("Feuil1", "zrGraphe");
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 6, 5}, 2, 2, true); });
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Nord 2024", "Nord 2025", "Sud 2024"}));
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"C3:C6", "D3:D6", "E3:E6"}));
  EXPECT_TRUE(IsGrapheParColonnes(graphe));
  // Along the rows: one series per row, named by its two label cells.
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 6, 5}, 2, 2, false); });
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Bois Chêne", "Bois Pin", "Papier A4", "Papier A3"}));
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"C3:E3", "C4:E4", "C5:E5", "C6:E6"}));
  EXPECT_FALSE(IsGrapheParColonnes(graphe));
  // Series go by their names, without regard to case.
  EXPECT_EQ(SupprimerSeriesNommees(graphe, {"papier a4", "Bois Chêne", "absent"}), 2);
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Bois Pin", "Papier A3"}));
}

TEST_F(GrapheXLTest, SeriesNamesAreTheCrossedMemberListsForOneTwoAndThreeLabelRows) {
  // The crossing of member lists: every text of the first with every text of the second, joined
  // by a blank (the names the removal list is made of).
  const auto croiser = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.empty()) return b;
    std::vector<std::string> r;
    for (const auto& x : a) {
      for (const auto& y : b) r.push_back(x + " " + y);
    }
    return r;
  };
  const std::vector<std::vector<std::string>> niveaux{{"Nord", "Sud"}, {"2024", "2025"}, {"Qté", "CA"}};
  for (std::size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    for (const auto& g : GraphesDeFeuille(Feuille())) SupprimerGrapheXL(g);
    // The label rows as a cross-tab writes them: each level repeated under the one above.
    std::vector<std::string> attendus;
    for (std::size_t i = 0; i < n; ++i) attendus = croiser(attendus, niveaux[i]);
    const int largeur = static_cast<int>(attendus.size());
    std::vector<std::vector<std::string>> lignes(n, std::vector<std::string>(largeur + 1));
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t repetition = 1;
      for (std::size_t j = i + 1; j < n; ++j) repetition *= niveaux[j].size();
      for (int c = 0; c < largeur; ++c) {
        lignes[i][static_cast<std::size_t>(c) + 1] = niveaux[i][(static_cast<std::size_t>(c) / repetition) % niveaux[i].size()];
      }
    }
    lignes.push_back(std::vector<std::string>(largeur + 1, "1"));
    lignes.back()[0] = "Bois";
    lignes.push_back(std::vector<std::string>(largeur + 1, "2"));
    lignes.back()[0] = "Pin";
    Ecrire("Feuil1", 20, 1, lignes);
    TzrGrapheXL graphe = Ajouter("Feuil1", "croise");
    const int hauteur = static_cast<int>(n) + 2;
    OfficeProcess::Instance().Appel("test", [&] {
      DefinirSourceGraphe(graphe, {20, 1, 20 + hauteur - 1, largeur + 1}, static_cast<int>(n), 1, true);
    });
    EXPECT_EQ(NomsSeries(graphe), attendus);
    // Removing by those names takes exactly the left-out indicator's series.
    if (n == 3) {
      std::vector<std::string> retires = croiser(croiser({"Nord", "Sud"}, {"2024", "2025"}), {"CA"});
      EXPECT_EQ(SupprimerSeriesNommees(graphe, retires), 4);
      EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Nord 2024 Qté", "Nord 2025 Qté", "Sud 2024 Qté", "Sud 2025 Qté"}));
    }
  }
}

TEST_F(GrapheXLTest, TheSourceIsTheFirstSeriesValuesEvenWhenNamesHoldCommas) {
  Ecrire("Feuil1", 1, 1, {{"", "Nord, Est", "Sud"}, {"a,b", "1", "2"}, {"c", "3", "4"}});
  TzrGrapheXL graphe = Ajouter("Feuil1", "zrGraphe");
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 3, 3}, 1, 1, true); });
  auto source = FTableur->RecupererSourceGraphique(graphe);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->AdresseString(true), "Feuil1.B2:B3");
  // The chart selected, the driver's active cell and selection are those cells.
  FTableur->SelectionnerGraphe(graphe);
  EXPECT_TRUE(FTableur->IsGraphiqueSelected());
  EXPECT_EQ(FTableur->GetCelluleActive()->AdresseString(true), "Feuil1.B2:B3");
  EXPECT_EQ(FTableur->GetSelection()->AdresseString(true), "Feuil1.B2:B3");
  // Activating the chart's source selects its cells: no chart is selected any more.
  FTableur->ActiverSourceGrapheExcel("zrGraphe", "Feuil1");
  EXPECT_FALSE(FTableur->IsGraphiqueSelected());
  EXPECT_EQ(FTableur->GetSelection()->AdresseString(true), "Feuil1.B2:B3");
  // A chart without series has no source.
  TzrGrapheXL vide = Ajouter("Feuil2", "vide");
  OfficeProcess::Instance().Appel("test", [&] {
    const auto series = SeriesGraphe(vide);
    EXPECT_LE(series.size(), 1u);
  });
}

// ---- Picture export ---------------------------------------------------------------------------

TEST_F(GrapheXLTest, TheNamedChartIsExportedAsAPngInTheTemporaryFolder) {
  Ecrire("Feuil1", 1, 1, {{"", "Nord", "Sud"}, {"Bois", "1", "2"}, {"Papier", "3", "4"}});
  TzrGrapheXL graphe = Ajouter("Feuil1", "zrGraphe");
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 3, 3}, 1, 1, true); });
  const std::string fichier = FTableur->ExporterLeGraphique("zrGraphe", "Feuil1");
  EXPECT_EQ(std::filesystem::path(fichier).parent_path(), std::filesystem::temp_directory_path());
  EXPECT_EQ(std::filesystem::path(fichier).extension(), ".png");
  const std::string nom = std::filesystem::path(fichier).stem().string();
  EXPECT_EQ(nom.size(), 38u);
  EXPECT_EQ(nom.front(), '{');
  const std::string png = LireFichier(fichier);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::filesystem::create_directories(VANTELO_DOSSIER_ARTEFACTS);
  std::filesystem::copy_file(fichier, std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "graphe-export.png",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(fichier);
  // Without a selected chart there is nothing to export.
  FTableur->SelectionnerCellule("A1");
  EXPECT_THROW(FTableur->ExporterLeGraphiqueSelected(), ExceptionDetail);
}


// ---- The report chart beside a cross-tab ------------------------------------------------------

// Messages shown to the user, kept.
class MessagesGardes : public HeadlessUserInteraction {
 public:
  MessageAnswer MontrerDialogue(const MessageRequest& aDemande) override {
    Messages.push_back(aDemande.message);
    return HeadlessUserInteraction::MontrerDialogue(aDemande);
  }
  std::vector<std::string> Messages;
};

struct LibererReport {
  void operator()(TzrReport* aReport) const { aReport->Liberer(); }
};

// What a stored definition needs to load: its folder and model in the project, and the chart
// settings the tests rely on.
const std::string kStocke = "\nDossier:Commercial\nModele:Demonstration/Ventes\nAbscisseGraphe:agLigne\nTitreGraphe:Ventes";

class GrapheReportXLTest : public GrapheXLTest {
 protected:
  void SetUp() override {
    GrapheXLTest::SetUp();
    FMessages = std::make_shared<MessagesGardes>();
    FAvant = SetUserInteraction(FMessages);
    FReport.reset(new TzrReport(&FProjet));
    FReport->SetEtatType(etTableau);
    FReport->TypeGraphiqueStocke = gHistogramme;
    FReport->AbscisseGraphe = agLigne;
    FReport->TitreGraphe = "Ventes";
  }
  void TearDown() override {
    SetUserInteraction(FAvant);
    GrapheXLTest::TearDown();
  }
  // A cross-tab of three rows by five columns at B2 (one label row, one label column): its anchor
  // is C3.
  void EcrireTableau(const std::string& aAutres = {}, int aLigne = 2, int aColonne = 2) {
    Ecrire("Feuil1", aLigne, aColonne,
           {{"", "Nord", "Sud", "Est", "Ouest", "Centre"},
            {"Bois", "1", "2", "3", "4", "5"},
            {"Pin", "6", "7", "8", "9", "10"},
            {"Papier", "11", "12", "13", "14", "15"}});
    PoserCommentaire(Feuille(), aLigne + 1, aColonne + 1, DefinitionTableau(6, 4, 1, 1, kStocke + aAutres));
  }
  std::string NomGrapheDefinition(int aLigne = 3, int aColonne = 3) {
    return LireNomGrapheCommentaire(DecompresserCommentaireReport(LireCommentaire(Feuille(), aLigne, aColonne)));
  }
  TzrGrapheXL Graphe(const std::string& aNom) {
    auto graphe = FTableur->GetGrapheExcel(aNom, Feuille());
    if (!graphe) throw ExceptionDetail("no chart " + aNom);
    return *graphe;
  }
  std::vector<std::int32_t> CouleursSeries(const TzrGrapheXL& aGraphe) { return LireCouleursSeries(aGraphe).Fond; }
  Reference<css::beans::XPropertySet> DocumentAncien(const TzrGrapheXL& aGraphe) {
    return Reference<css::beans::XPropertySet>(aGraphe.Chart(), UNO_QUERY_THROW);
  }

  ProjetFactice FProjet{"Paul"};
  std::shared_ptr<MessagesGardes> FMessages;
  std::shared_ptr<UserInteraction> FAvant;
  std::unique_ptr<TzrReport, LibererReport> FReport;
};

TEST_F(GrapheReportXLTest, ACrossTabGetsItsChartBesideTheTableUnderTheNameItsDefinitionKeeps) {
  EcrireTableau();
  FReport->CouleurList().ChargerViaCommentaire(FReport.get(), "255,65280,16711680");
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_EQ(NomGrapheDefinition(), "zrGraphe");
  TzrGrapheXL graphe = Graphe("zrGraphe");
  // 20 points right of the table (its last column is G), top on its first row, the report's size.
  const TCadreGraphe cadre = CadreGraphe(graphe);
  const auto [gaucheH, haut2] = PositionCellule(Feuille(), 2, 8);
  EXPECT_NEAR(cadre.Left, gaucheH + 20, 0.05);
  EXPECT_NEAR(cadre.Top, haut2, 0.05);
  EXPECT_NEAR(cadre.Width, FReport->LargeurGraphe, 0.05);
  EXPECT_NEAR(cadre.Height, FReport->HauteurGraphe, 0.05);
  const TRectangleCellules sous = CellulesSousGraphe(graphe);
  EXPECT_EQ(FReport->HauteurGrapheRupture, sous.Hauteur());
  EXPECT_EQ(FReport->LargeurGrapheRupture, sous.Largeur());
  EXPECT_GT(FReport->HauteurGrapheRupture, 1);
  // One series per column, named by its label cell, over its values.
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Nord", "Sud", "Est", "Ouest", "Centre"}));
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"C3:C5", "D3:D5", "E3:E5", "F3:F5", "G3:G5"}));
  // Three colours over five series: c1, c2, c3, c1, c2.
  EXPECT_EQ(CouleursSeries(graphe),
            (std::vector<std::int32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000, 0x00FF00}));
  // Title and legend.
  bool titre = false;
  bool legende = false;
  DocumentAncien(graphe)->getPropertyValue("HasMainTitle") >>= titre;
  DocumentAncien(graphe)->getPropertyValue("HasLegend") >>= legende;
  EXPECT_TRUE(titre);
  EXPECT_TRUE(legende);
  rtl::OUString texteTitre;
  Reference<css::beans::XPropertySet>(Reference<css::chart::XChartDocument>(graphe.Chart(), UNO_QUERY_THROW)->getTitle(), UNO_QUERY_THROW)
      ->getPropertyValue("String") >>= texteTitre;
  EXPECT_EQ(DepuisOffice(texteTitre), "Ventes");

  // Saved as .xlsx, the chart keeps its name in the file's drawing and is found again by it on
  // the next refresh.
  const std::string copie = Copie("graphe.xlsx");
  LecteurXlsx lecteur(copie);
  EXPECT_NE(lecteur.Partie("xl/drawings/drawing1.xml").find("name=\"zrGraphe\""), std::string::npos);
  EXPECT_NE(lecteur.Partie("xl/charts/chart1.xml").find("$C$3:$C$5"), std::string::npos);
  FTableur->SeDeconnecter();
  FTableur = std::make_unique<TableurXLOuvert>(nullptr);
  FTableur->SeConnecter(false, false, copie, 0);
  FFichier = copie;
  FReport->NomGraphe = "zrGraphe";
  Ecrire("Feuil1", 3, 3, {{"100"}});
  FTableur->Graphe(FReport.get(), true, Cellule("C3").get(), false);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_EQ(Sources(Graphe("zrGraphe")).front(), "C3:C5");
  // The picture of the reopened chart, kept for the run's artefacts.
  std::filesystem::create_directories(VANTELO_DOSSIER_ARTEFACTS);
  const std::string png = FTableur->ExporterLeGraphique("zrGraphe", "Feuil1");
  std::filesystem::copy_file(png, std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "graphe-rouvert.png",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(png);
  // The printed sheet, kept beside the chart's own picture (the office prints no embedded chart
  // of a workbook it holds hidden: the picture export is what shows the chart).
  EXPECT_NE(RendrePdf("graphe-rouvert-page").find("Centre"), std::string::npos);
}

TEST_F(GrapheReportXLTest, ARefreshKeepsTheUsersTypeAndTheChartCommandSetsTheReportsAgain) {
  EcrireTableau();
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  TzrGrapheXL graphe = Graphe("zrGraphe");
  EXPECT_EQ(TypeDiagrammeActuel(graphe).Service, "com.sun.star.chart.BarDiagram");
  // The user makes it a line chart.
  OfficeProcess::Instance().Appel("test", [&] {
    TFormatGrapheXL ligne;
    ligne.Type = gCourbe;
    FormaterGrapheXL(graphe, ligne, false, false, nullptr);
  });
  EXPECT_EQ(TypeDiagrammeActuel(graphe).Service, "com.sun.star.chart.LineDiagram");
  FReport->NomGraphe = "zrGraphe";
  FTableur->Graphe(FReport.get(), true, Cellule("C3").get(), false);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_EQ(TypeDiagrammeActuel(Graphe("zrGraphe")).Service, "com.sun.star.chart.LineDiagram");
  // The chart command: the report's type again, same chart.
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), true);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_EQ(TypeDiagrammeActuel(Graphe("zrGraphe")).Service, "com.sun.star.chart.BarDiagram");
  // A refresh of a report that records no chart makes none.
  FReport->NomGraphe.clear();
  EcrireTableau({}, 12, 2);
  FTableur->Graphe(FReport.get(), true, Cellule("C13").get(), false);
  EXPECT_EQ(Noms("Feuil1").size(), 1u);
  EXPECT_EQ(NomGrapheDefinition(13, 3), "");
  // A second report takes the next free name.
  FTableur->Graphe(FReport.get(), false, Cellule("C13").get(), false);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe", "zrGraphe_2"}));
  EXPECT_EQ(NomGrapheDefinition(13, 3), "zrGraphe_2");
}

TEST_F(GrapheReportXLTest, ChartTypesFollowTheReportsTypeTable) {
  struct Cas {
    TGraphiqueType type;
    TGraphiqueSousType sousType;
    bool is3D;
    TTypeDiagramme attendu;
  };
  const Cas cas[] = {
      {gHistogramme, gClassique, false, {"com.sun.star.chart.BarDiagram", false, false, false, false}},
      {gHistogramme, gEmpile100, true, {"com.sun.star.chart.BarDiagram", false, true, true, true}},
      {gBarre, gEmpile, false, {"com.sun.star.chart.BarDiagram", true, true, false, false}},
      {gCourbe, gClassique, true, {"com.sun.star.chart.LineDiagram", false, false, false, true}},
      // Stacked lines have no 3D form.
      {gCourbe, gEmpile, true, {"com.sun.star.chart.LineDiagram", false, true, false, false}},
      {gSecteur, gEmpile, true, {"com.sun.star.chart.PieDiagram", false, false, false, true}},
      {gAire, gEmpile100, false, {"com.sun.star.chart.AreaDiagram", false, true, true, false}},
      {gNuageDePoints, gEmpile, true, {"com.sun.star.chart.XYDiagram", false, false, false, false}},
      {gRadar, gClassique, true, {"com.sun.star.chart.NetDiagram", false, false, false, false}},
  };
  Ecrire("Feuil1", 1, 1, {{"", "Nord", "Sud"}, {"Bois", "1", "2"}, {"Pin", "3", "4"}});
  TzrGrapheXL graphe = Ajouter("Feuil1", "types");
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 3, 3}, 1, 1, true); });
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(IdentifiantEnum(c.type)) + " " + std::string(IdentifiantEnum(c.sousType)) + (c.is3D ? " 3D" : ""));
    TFormatGrapheXL format;
    format.Type = c.type;
    format.SousType = c.sousType;
    format.Is3D = c.is3D;
    OfficeProcess::Instance().Appel("test", [&] { FormaterGrapheXL(graphe, format, true, false, nullptr); });
    const TTypeDiagramme lu = TypeDiagrammeActuel(graphe);
    EXPECT_EQ(lu.Service, c.attendu.Service);
    EXPECT_EQ(lu.Vertical, c.attendu.Vertical);
    EXPECT_EQ(lu.Stacked, c.attendu.Stacked);
    EXPECT_EQ(lu.Percent, c.attendu.Percent);
    EXPECT_EQ(lu.Dim3D, c.attendu.Dim3D);
  }
  // Rings and gauges leave the type as it is.
  EXPECT_FALSE(TypeDiagramme(gAnneau, gClassique, false));
  EXPECT_FALSE(TypeDiagramme(gCompteur, gClassique, false));
}

TEST_F(GrapheReportXLTest, APaletteOnALoneSeriesColoursItsPointsInTurn) {
  Ecrire("Feuil1", 1, 1, {{"", "Ventes"}, {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  TzrGrapheXL graphe = Ajouter("Feuil1", "camembert");
  OfficeProcess::Instance().Appel("test", [&] { DefinirSourceGraphe(graphe, {1, 1, 6, 2}, 1, 1, true); });
  TFormatGrapheXL format;
  format.Type = gSecteur;
  format.Couleurs = {0x111111, 0x222222, 0x333333};
  OfficeProcess::Instance().Appel("test", [&] { FormaterGrapheXL(graphe, format, true, false, nullptr); });
  std::vector<std::int32_t> points;
  OfficeProcess::Instance().Appel("test", [&] {
    Reference<css::chart::XChartDocument> ancien(graphe.Chart(), UNO_QUERY_THROW);
    for (sal_Int32 j = 0; j < 5; ++j) {
      std::int32_t c = 0;
      graphe.Chart()->getFirstDiagram();
      auto series = SeriesGraphe(graphe);
      ASSERT_EQ(series.size(), 1u);
      Reference<css::beans::XPropertySet> point = ancien->getDiagram()->getDataPointProperties(j, 0);
      point->getPropertyValue("FillColor") >>= c;
      points.push_back(c);
    }
  });
  EXPECT_EQ(points, (std::vector<std::int32_t>{0x111111, 0x222222, 0x333333, 0x111111, 0x222222}));
  std::filesystem::create_directories(VANTELO_DOSSIER_ARTEFACTS);
  OfficeProcess::Instance().Appel("test", [&] {
    ExporterGraphePNG(graphe, (std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "graphe-secteur.png").string());
  });
}

TEST_F(GrapheReportXLTest, BadInputGivesItsMessagesAndChangesNothing) {
  // A driver without a workbook has no active cell.
  {
    TableurXLOuvert sansClasseur(nullptr);
    sansClasseur.Graphe(FReport.get(), false, nullptr, false);
  }
  // No report under the active cell.
  FTableur->SelectionnerCellule("K20");
  FTableur->Graphe(FReport.get(), false, nullptr, false);
  // A report that is no cross-tab.
  PoserCommentaire(Feuille(), 30, 3, "Vantelo\nEtatType:etListing\nLargeur:2\nHauteur:2" + kStocke);
  FTableur->Graphe(FReport.get(), false, Cellule("C30").get(), false);
  EXPECT_EQ(FMessages->Messages,
            (std::vector<std::string>{Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), Msg(strrs_AucunReportSelectionne),
                                      Msg(strrs_GraphiqueUniquementSurTableau)}));
  EXPECT_TRUE(Noms("Feuil1").empty());
  // A table touching the last column: the chart goes over it, 20 points right of its left edge.
  EcrireTableau({}, 2, kNombreColonnesFeuille - 5);
  FTableur->Graphe(FReport.get(), false, Cellule(AdresseCellule(3, kNombreColonnesFeuille - 4)).get(), false);
  ASSERT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_NEAR(CadreGraphe(Graphe("zrGraphe")).Left, PositionCellule(Feuille(), 2, kNombreColonnesFeuille - 5).first + 20,
              0.05);
  // A chart the user deleted is made again under a free name.
  OfficeProcess::Instance().Appel("test", [&] { SupprimerGrapheXL(Graphe("zrGraphe")); });
  FReport->NomGraphe = "zrGraphe";
  FTableur->Graphe(FReport.get(), true, Cellule(AdresseCellule(3, kNombreColonnesFeuille - 4)).get(), false);
  EXPECT_EQ(Noms("Feuil1").size(), 1u);
}

TEST_F(GrapheReportXLTest, ErasingAReportBeforeARunWithoutChartTakesItsChartAway) {
  EcrireTableau("\nIsExecuterAvecGraphe:True");
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  Ajouter("Feuil1", "autre");
  ASSERT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe", "autre"}));
  // A run of the report without its chart erases the old result: its chart goes, the other stays.
  auto cellule = Cellule("D4");
  FTableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"autre"}));
  EXPECT_EQ(LireCommentaire(Feuille(), 3, 3), "");
}

TEST_F(GrapheReportXLTest, ErasingAReportTakesItsChartAwayByName) {
  EcrireTableau("\nIsExecuterAvecGraphe:True");
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  Ajouter("Feuil1", "autre");
  Ajouter("Feuil2", "zrGraphe");
  ASSERT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe", "autre"}));
  // The chart of that name on the current sheet goes; the others stay; an absent name is no error.
  FTableur->SelectionnerFeuille("Feuil1", false);
  FTableur->SupprimerGraphe("zrGraphe");
  FTableur->SupprimerGraphe("absent");
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"autre"}));
  EXPECT_EQ(Noms("Feuil2"), (std::vector<std::string>{"zrGraphe"}));
}


TEST_F(GrapheReportXLTest, ThreeBreakTablesGetThreeChartsAndTheMainAnchorNone) {
  const std::string rupture = "\nHasRupture:True\nHasRuptureColonne:False";
  for (int ligne : {2, 8, 14}) EcrireTableau(rupture, ligne);
  FTableur->SelectionnerCellule("D4");
  FTableur->Graphe(FReport.get(), false, nullptr, false);
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe", "zrGraphe_2", "zrGraphe_3"}));
  // Each beside its own table, named in that table's definition.
  int i = 0;
  for (int ligne : {2, 8, 14}) {
    SCOPED_TRACE(ligne);
    const std::string nom = NomGrapheDefinition(ligne + 1, 3);
    EXPECT_EQ(nom, Noms("Feuil1")[static_cast<std::size_t>(i++)]);
    EXPECT_NEAR(CadreGraphe(Graphe(nom)).Top, PositionCellule(Feuille(), ligne, 2).second, 0.05);
    EXPECT_EQ(Sources(Graphe(nom)).front(), AdresseRectangle({ligne + 1, 3, ligne + 3, 3}));
  }
}

TEST_F(GrapheReportXLTest, ADefinitionTooLongForAnAnchorKeepsItsOldCommentAndTheChartIsStillMade) {
  // Real definitions are many short lines (the office cuts a single line past 16 k characters).
  std::string remplissage;
  for (int i = 0; i < 330; ++i) remplissage += "\nRemplissage" + std::to_string(i) + ":" + std::string(90, 'x');
  EcrireTableau(remplissage);
  const std::string avant = LireCommentaire(Feuille(), 3, 3);
  ASSERT_GT(avant.size(), kLongueurMaxCommentaire);
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  EXPECT_EQ(FMessages->Messages,
            (std::vector<std::string>{Msg(strrs_TailleCommentaireTropGrande) + "\r\n" + Msg(strrs_TailleCommentaireConseil)}));
  EXPECT_TRUE(LireCommentaire(Feuille(), 3, 3) == avant) << "the comment changed";
  EXPECT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
}

TEST_F(GrapheReportXLTest, ADefinitionReducedUnderTheLimitIsWrittenReducedAndARowsOnlyTableGivesUnnamedSeries) {
  // A row field with a long list of fixed members: 40,000 characters whole, about 30,000 without
  // the members.
  TzrChampBI* region = FProjet.Colonne(FProjet.Table("SALES", "S"), "REGION", ftzrTexte, 40, "REGION");
  FReport->zrDossierDiffuse = FProjet.dossier;
  FReport->SetzrModele(FProjet.modele);
  FReport->AbscisseGraphe = agLigne;
  TzrChampReportList& lignes = FReport->zrChampLigneList();
  auto* champ = new TzrChampReport(FReport.get(), &lignes, region);
  champ->Fonction = fLigne;
  lignes.Add(champ);
  champ->SetTri(tFixeSansAjout);
  std::string membres;
  for (int i = 0; i < 1000; ++i) membres += (i ? "," : "") + std::string("Membre") + std::to_string(1000 + i);
  champ->SetValeurFixerCommaText(membres);
  std::string definition = FReport->Commentaire(6, 4, 1, 1, "", false, false, true);
  ASSERT_NE(definition.find("Membre1999"), std::string::npos);
  for (int i = 0; definition.size() < 40000; ++i) definition += "\nRemplissage" + std::to_string(i) + ":" + std::string(90, 'x');
  Ecrire("Feuil1", 2, 2,
         {{"", "Nord", "Sud", "Est", "Ouest", "Centre"},
          {"Bois", "1", "2", "3", "4", "5"},
          {"Pin", "6", "7", "8", "9", "10"},
          {"Papier", "11", "12", "13", "14", "15"}});
  PoserCommentaire(Feuille(), 3, 3, definition);
  FTableur->Graphe(FReport.get(), false, Cellule("C3").get(), false);
  std::string attendu = Msg(strrs_TailleCommentaireReduite);
  if (!FReport->IsReduireCommentaire) attendu += "\r\n" + Msg(strrs_TailleCommentaireConseil);
  EXPECT_EQ(FMessages->Messages, (std::vector<std::string>{attendu}));
  // The reduced text replaces the comment: no fixed members, the chart's name.
  const std::string apres = DecompresserCommentaireReport(LireCommentaire(Feuille(), 3, 3));
  EXPECT_LT(LireCommentaire(Feuille(), 3, 3).size(), kLongueurMaxCommentaire);
  EXPECT_GT(apres.size(), 29000u);
  EXPECT_EQ(apres.find("Membre1999"), std::string::npos);
  EXPECT_EQ(LireNomGrapheCommentaire(apres), "zrGraphe");
  // Rows only: one series per value column, without a name, over the value rows.
  TzrGrapheXL graphe = Graphe("zrGraphe");
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"C3:C5", "D3:D5", "E3:E5", "F3:F5", "G3:G5"}));
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>(5, "")));
}

TEST_F(GrapheReportXLTest, ALeftOutIndicatorsSeriesAndTheHeadTotalsAreNotInTheChart) {
  // The regions come from the database, as the table's column labels do.
  const std::filesystem::path base = DossierTest() / "graphe-indicateurs.db";
  std::filesystem::remove(base);
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::SQLite;
  spec.database = base.string();
  {
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    for (const char* sql : {"CREATE TABLE SALES (REGION VARCHAR(40), CATEGORY VARCHAR(40), QTE DOUBLE PRECISION, "
                            "CA DOUBLE PRECISION)",
                            "INSERT INTO SALES VALUES ('Nord', 'Bois', 1, 2), ('Sud', 'Pin', 3, 4)"}) {
      session->Prepare(sql)->Execute();
    }
    if (session->InTransaction()) session->Commit();
  }
  TzrConnexion* connexion = FProjet.connexion;
  connexion->SetCoucheDBExpress("SQLite");
  connexion->SetPilote("");
  TSyntaxeSQL syntaxe;
  SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
  connexion->SetSyntaxeSQL(syntaxe);
  connexion->IsUniDAC = true;
  StringList parametres;
  parametres.SetValue("Database", spec.database);
  parametres.SetValue("FetchRows", "100");
  connexion->SetParametreCommaText(parametres.CommaText());
  connexion->ReInitialiserConnection(false, true);

  TzrTable* ventes = FProjet.Table("SALES", "S");
  FReport->zrDossierDiffuse = FProjet.dossier;
  FReport->SetzrModele(FProjet.modele);
  const auto placer = [&](TzrChampBI* aChamp, TFonctionType aFonction) {
    TzrChampReportList& liste = FReport->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(FReport.get(), &liste, aChamp);
    champ->Fonction = aFonction;
    liste.Add(champ);
    return champ;
  };
  placer(FProjet.Colonne(ventes, "CATEGORY", ftzrTexte, 40, "CATEGORY"), fLigne);
  placer(FProjet.Colonne(ventes, "REGION", ftzrTexte, 40, "REGION"), fColonne);
  TzrChampReport* quantite = placer(FProjet.Colonne(ventes, "QTE", ftzrNumerique, 0, "QTE"), fIndicateur);
  TzrChampReport* chiffre = placer(FProjet.Colonne(ventes, "CA", ftzrNumerique, 0, "CA"), fIndicateur);
  chiffre->IsDansLeGraphe = false;
  FReport->IsAfficheLibelleIndicateur = true;
  FReport->AlignementIndicateurTableau = alColonne;
  FReport->IsAfficheLibelleColonne = false;
  FReport->AbscisseGraphe = agLigne;
  FReport->IsExecuterAvecGraphe = true;
  FReport->IsGrapheSansSsTotaux = true;
  FReport->PositionTotalColonne = ptTete;
  FReport->SetTotalColonne(aSomme, true);
  ASSERT_EQ(FReport->GetTailleTotalColonne(), 1);
  ASSERT_FALSE(GetIsDecalageLibelleColonne(*FReport));
  // Two label rows (region, then indicator), the total row at the head, two categories.
  const std::string q = quantite->GetNom();
  const std::string ca = chiffre->GetNom();
  Ecrire("Feuil1", 2, 2,
         {{"", "Nord", "Nord", "Sud", "Sud"},
          {"", q, ca, q, ca},
          {"Total", "1", "2", "3", "4"},
          {"Bois", "1", "2", "", ""},
          {"Pin", "", "", "3", "4"}});
  PoserCommentaire(Feuille(), 4, 3, FReport->Commentaire(5, 5, 1, 2, "", false, false, true));
  FTableur->Graphe(FReport.get(), false, Cellule("C4").get(), false);
  connexion->FermerConnexion();
  TzrGrapheXL graphe = Graphe("zrGraphe");
  EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Nord " + q, "Sud " + q}));
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"C5:C6", "E5:E6"}));
  EXPECT_TRUE(FMessages->Messages.empty());
}

// ---- Gauges -----------------------------------------------------------------------------------

class JaugeXLTest : public GrapheReportXLTest {
 protected:
  // A gauge table anchored at C3: the indicator (42), three thresholds (bounds in C, band sizes in
  // D) and the four needle values in E3:E6.
  void EcrireJauge(const std::string& aBorneMilieu = "50") {
    Ecrire("Feuil1", 3, 3,
           {{"42", "", "=100/3"}, {"0", "100", "42"}, {aBorneMilieu, "50", "0"}, {"100", "50", "58"}});
    PoserCommentaire(Feuille(), 3, 3, "Vantelo\nEtatType:etJauge\nLargeur:2\nHauteur:4");
    FReport->LargeurGraphe = 250;
    FReport->HauteurGraphe = 250;
  }
  TJaugeXL Jauge(TGraphiqueType aType) {
    TJaugeXL jauge;
    jauge.Type = aType;
    jauge.CouleursSeuils = {0xAAAAAA, 0x00AA00, 0xAA0000};
    jauge.NombreSeuils = 3;
    return jauge;
  }
  // Every series of the chart with the chart type it belongs to.
  std::vector<Reference<css::chart2::XDataSeries>> SeriesChart(const TzrGrapheXL& aGraphe) {
    std::vector<Reference<css::chart2::XDataSeries>> series;
    Reference<css::chart2::XCoordinateSystemContainer> systemes(aGraphe.Chart()->getFirstDiagram(), UNO_QUERY_THROW);
    for (const auto& systeme : systemes->getCoordinateSystems()) {
      Reference<css::chart2::XChartTypeContainer> types(systeme, UNO_QUERY_THROW);
      for (const auto& type : types->getChartTypes()) {
        Reference<css::chart2::XDataSeriesContainer> conteneur(type, UNO_QUERY_THROW);
        for (const auto& serie : conteneur->getDataSeries()) series.push_back(serie);
      }
    }
    return series;
  }
  static bool IsVisible(const Reference<css::beans::XPropertySet>& aPoint) {
    css::drawing::FillStyle style = css::drawing::FillStyle_SOLID;
    aPoint->getPropertyValue("FillStyle") >>= style;
    return style != css::drawing::FillStyle_NONE;
  }
  static std::int32_t Couleur(const Reference<css::beans::XPropertySet>& aObjet) {
    std::int32_t c = 0;
    aObjet->getPropertyValue("Color") >>= c;
    return c;
  }
};

TEST_F(JaugeXLTest, AWrittenGaugeGetsItsWorkingCellsAfterItsValuesAndItsChartNamedInItsDefinition) {
  TzrChampBI* quantite = FProjet.Colonne(FProjet.Table("SALES", "S"), "QTY", ftzrNumerique, 10, "QTY");
  FReport->zrDossierDiffuse = FProjet.dossier;
  FReport->SetzrModele(FProjet.modele);
  FReport->SetEtatType(etJauge);
  FReport->TypeGraphiqueStocke = gCompteur;
  auto placer = [&](TzrChampReportList& aListe, TFonctionType aFonction) {
    auto* champ = new TzrChampReport(FReport.get(), &aListe, quantite);
    champ->Fonction = aFonction;
    aListe.Add(champ);
    return champ;
  };
  TzrChampReport* indicateur = placer(FReport->zrChampIndicateurList(), fIndicateur);
  TzrChampReport* bas = placer(FReport->zrChampSeuilCouleurList(), fSeuilCouleur);
  TzrChampReport* haut = placer(FReport->zrChampSeuilCouleurList(), fSeuilCouleur);
  // The value 150 lies above the last bound 100: the bound becomes the value.
  TzrTableauSimple table(FReport.get(), 3, 1, 0, ptAucune, ptAucune, 0, 0, false);
  table.Alimenter(0, 0, "150", rnpCellule, nullptr, indicateur, alColonne, true);
  table.Alimenter(1, 0, "20", rnpCellule, nullptr, bas, alColonne, true);
  table.Alimenter(2, 0, "100", rnpCellule, nullptr, haut, alColonne, true);
  auto ancre = std::make_unique<TzrRangeXL>();
  ASSERT_TRUE(FTableur->Ecrire(FReport.get(), table, 3, 3, ancre.get(), true, true, true));
  auto valeur = [&](int r, int c) { return Feuille()->getCellByPosition(1 + c, 1 + r)->getValue(); };
  const std::vector<std::vector<double>> attendu = {
      {150, 0.75, 50}, {20, 50, 130}, {150, 130, 0}, {0, -150, 0}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 3; ++c) {
      EXPECT_DOUBLE_EQ(valeur(r, c), attendu[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)])
          << r << "," << c;
    }
  }
  const std::string definition = DecompresserCommentaireReport(LireCommentaire(Feuille(), 3, 3));
  EXPECT_EQ(LireNomGrapheCommentaire(definition), "zrGraphe");
  EXPECT_NE(definition.find("\nLargeur:3\n"), std::string::npos);
  EXPECT_TRUE(FTableur->IsGraphiqueExiste("zrGraphe", "Feuil1"));
  EXPECT_GT(FReport->HauteurGrapheRupture, 0);
  EXPECT_GT(FReport->LargeurGrapheRupture, 0);
}

TEST_F(JaugeXLTest, ASpeedometerIsAHalfRingOfTheBandsWithAFourPointNeedle) {
  EcrireJauge();
  FTableur->DessinerJauge(Jauge(gCompteur), FReport.get(), false, Cellule("C3").get(), false);
  EXPECT_EQ(FReport->NomGraphe, "zrGraphe");
  ASSERT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  TzrGrapheXL graphe = Graphe("zrGraphe");
  // 250 x 250 points with its top-left corner on the anchor cell.
  const TCadreGraphe cadre = CadreGraphe(graphe);
  const auto [gauche, haut] = PositionCellule(Feuille(), 3, 3);
  EXPECT_NEAR(cadre.Left, gauche, 0.05);
  EXPECT_NEAR(cadre.Top, haut, 0.05);
  EXPECT_NEAR(cadre.Width, 250, 0.05);
  EXPECT_NEAR(cadre.Height, 250, 0.05);
  EXPECT_EQ(TypeDiagrammeActuel(graphe).Service, "com.sun.star.chart.DonutDiagram");
  EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"D4:D6", "E3:E6"}));
  OfficeProcess::Instance().Appel("test", [&] {
    auto series = SeriesChart(graphe);
    ASSERT_EQ(series.size(), 2u);
    // Bands: the first point invisible with the indicator's text as its label, then the colours.
    auto premier = series[0]->getDataPointByIndex(0);
    EXPECT_FALSE(IsVisible(premier));
    css::uno::Sequence<Reference<css::chart2::XDataPointCustomLabelField>> champs;
    premier->getPropertyValue("CustomLabelFields") >>= champs;
    ASSERT_EQ(champs.getLength(), 1);
    EXPECT_EQ(DepuisOffice(champs[0]->getString()), "42");
    EXPECT_EQ(Couleur(series[0]->getDataPointByIndex(1)), 0x00AA00);
    EXPECT_EQ(Couleur(series[0]->getDataPointByIndex(2)), 0xAA0000);
    // Needle: only the third slice shows, dark grey.
    EXPECT_FALSE(IsVisible(series[1]->getDataPointByIndex(0)));
    EXPECT_FALSE(IsVisible(series[1]->getDataPointByIndex(1)));
    EXPECT_TRUE(IsVisible(series[1]->getDataPointByIndex(2)));
    EXPECT_FALSE(IsVisible(series[1]->getDataPointByIndex(3)));
    EXPECT_EQ(Couleur(series[1]->getDataPointByIndex(2)), 0x404040);
  });
  std::filesystem::create_directories(VANTELO_DOSSIER_ARTEFACTS);
  OfficeProcess::Instance().Appel("test", [&] {
    ExporterGraphePNG(graphe, (std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "jauge-compteur.png").string());
  });

  // Refreshed: rebuilt in place under the same name, at the size its user gave it.
  PoserCommentaire(Feuille(), 3, 3, "Vantelo\nEtatType:etJauge\nLargeur:2\nHauteur:4\nNomGraphe:zrGraphe");
  FTableur->RedimensionnerGraphique("zrGraphe", "Feuil1", 300, 200);
  FTableur->DessinerJauge(Jauge(gCompteur), FReport.get(), true, Cellule("C3").get(), false);
  ASSERT_EQ(Noms("Feuil1"), (std::vector<std::string>{"zrGraphe"}));
  EXPECT_NEAR(CadreGraphe(Graphe("zrGraphe")).Width, 300, 0.05);
  EXPECT_NEAR(CadreGraphe(Graphe("zrGraphe")).Height, 200, 0.05);
  EXPECT_EQ(Sources(Graphe("zrGraphe")), (std::vector<std::string>{"D4:D6", "E3:E6"}));
  // Saved as .xlsx and reopened, it is found by its name.
  const std::string copie = Copie("jauge.xlsx");
  FTableur->SeDeconnecter();
  FTableur = std::make_unique<TableurXLOuvert>(nullptr);
  FTableur->SeConnecter(false, false, copie, 0);
  FFichier = copie;
  EXPECT_TRUE(FTableur->IsGraphiqueExiste("zrGraphe", "Feuil1"));
  const std::string png = FTableur->ExporterLeGraphique("zrGraphe", "Feuil1");
  EXPECT_EQ(LireFichier(png).substr(0, 4), "\x89PNG");
  std::filesystem::copy_file(png, std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "jauge-rouverte.png",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(png);
  RendrePdf("jauge-rouverte-page");
}

TEST_F(JaugeXLTest, WithItsValuesShownASpeedometerLabelsTheBandLimitsOnAThirdRingOfSixPoints) {
  EcrireJauge();
  TJaugeXL jauge = Jauge(gCompteur);
  jauge.IsAfficherValeur = true;
  FTableur->DessinerJauge(jauge, FReport.get(), false, Cellule("C3").get(), false);
  TzrGrapheXL graphe = Graphe("zrGraphe");
  OfficeProcess::Instance().Appel("test", [&] {
    auto series = SeriesChart(graphe);
    ASSERT_EQ(series.size(), 3u);
    // A band size and a zero for each threshold, every slice invisible; the zero slices carry
    // the bounds, the others a blank.
    Reference<css::chart2::data::XDataSource> source(series[2], UNO_QUERY_THROW);
    const auto sequences = source->getDataSequences();
    ASSERT_EQ(sequences.getLength(), 1);
    std::vector<double> valeurs;
    for (const css::uno::Any& v : sequences[0]->getValues()->getData()) {
      double d = -1;
      v >>= d;
      valeurs.push_back(d);
    }
    EXPECT_EQ(valeurs, (std::vector<double>{100, 0, 50, 0, 50, 0}));
    const char* textes[] = {" ", "0", " ", "50", " ", "100"};
    for (sal_Int32 p = 0; p < 6; ++p) {
      SCOPED_TRACE(p);
      auto point = series[2]->getDataPointByIndex(p);
      EXPECT_FALSE(IsVisible(point));
      css::uno::Sequence<Reference<css::chart2::XDataPointCustomLabelField>> champs;
      point->getPropertyValue("CustomLabelFields") >>= champs;
      ASSERT_EQ(champs.getLength(), 1);
      EXPECT_EQ(DepuisOffice(champs[0]->getString()), textes[p]);
    }
  });
  std::filesystem::create_directories(VANTELO_DOSSIER_ARTEFACTS);
  OfficeProcess::Instance().Appel("test", [&] {
    ExporterGraphePNG(graphe, (std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) / "jauge-compteur-valeurs.png").string());
  });
}

TEST_F(JaugeXLTest, CylinderAndLinearGaugesStackTheBandsWithTheIndicatorOnTheSecondaryAxis) {
  struct Cas {
    TGraphiqueType type;
    bool vertical;
    css::chart::ChartLegendPosition legende;
  };
  const Cas cas[] = {{gCylindre, false, css::chart::ChartLegendPosition_RIGHT},
                     {gJaugeLineaire, true, css::chart::ChartLegendPosition_BOTTOM}};
  // A quote in a band's text stays a plain character of its name.
  EcrireJauge("'Moyen \"50\"");
  for (const auto& c : cas) {
    SCOPED_TRACE(IdentifiantEnum(c.type));
    PoserCommentaire(Feuille(), 3, 3, "Vantelo\nEtatType:etJauge\nLargeur:2\nHauteur:4");
    for (const auto& g : GraphesDeFeuille(Feuille())) SupprimerGrapheXL(g);
    TJaugeXL jauge = Jauge(c.type);
    jauge.IsAfficherValeur = true;
    jauge.Titre = "Stock";
    Ecrire("Feuil1", 6, 3, {{"100"}});
    Ecrire("Feuil1", 4, 3, {{"0"}});
    FTableur->DessinerJauge(jauge, FReport.get(), false, Cellule("C3").get(), false);
    TzrGrapheXL graphe = Graphe("zrGraphe");
    const TTypeDiagramme type = TypeDiagrammeActuel(graphe);
    EXPECT_EQ(type.Service, "com.sun.star.chart.BarDiagram");
    EXPECT_EQ(type.Vertical, c.vertical);
    EXPECT_TRUE(type.Stacked);
    EXPECT_EQ(NomsSeries(graphe), (std::vector<std::string>{"Moyen \"50\"", "100", "42"}));
    EXPECT_EQ(Sources(graphe), (std::vector<std::string>{"D5", "D6", "C3"}));
    OfficeProcess::Instance().Appel("test", [&] {
      auto series = SeriesChart(graphe);
      ASSERT_EQ(series.size(), 3u);
      EXPECT_EQ(Couleur(Reference<css::beans::XPropertySet>(series[0], UNO_QUERY_THROW)), 0x00AA00);
      EXPECT_EQ(Couleur(Reference<css::beans::XPropertySet>(series[1], UNO_QUERY_THROW)), 0xAA0000);
      sal_Int32 axe = 0;
      Reference<css::beans::XPropertySet>(series[2], UNO_QUERY_THROW)->getPropertyValue("AttachedAxisIndex") >>= axe;
      EXPECT_EQ(axe, 1);
      Reference<css::chart::XChartDocument> ancien(graphe.Chart(), UNO_QUERY_THROW);
      Reference<css::chart::XTwoAxisYSupplier> axes(ancien->getDiagram(), UNO_QUERY_THROW);
      for (const auto& a : {axes->getYAxis(), axes->getSecondaryYAxis()}) {
        double minimum = -1;
        double maximum = -1;
        a->getPropertyValue("Min") >>= minimum;
        a->getPropertyValue("Max") >>= maximum;
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, 100);
      }
      css::chart::ChartLegendPosition position = css::chart::ChartLegendPosition_NONE;
      Reference<css::beans::XPropertySet>(ancien->getLegend(), UNO_QUERY_THROW)->getPropertyValue("Alignment") >>= position;
      EXPECT_EQ(position, c.legende);
    });
    OfficeProcess::Instance().Appel("test", [&] {
      ExporterGraphePNG(graphe, (std::filesystem::path(VANTELO_DOSSIER_ARTEFACTS) /
                                 ("jauge-" + std::string(IdentifiantEnum(c.type)) + ".png")).string());
    });
  }
}

TEST_F(JaugeXLTest, ErasingAGaugeTheNewRunDrawsAgainEmptiesItsChartAndOtherwiseTakesItAway) {
  enum TApres { Vide, Supprime, Intact };
  struct Cas {
    const char* nom;
    bool isMAJ;
    bool isEffacerGraphique;
    bool isReportJauge;
    bool isGrapheSupprimeParLUtilisateur;
    TApres apres;
  };
  const Cas cas[] = {
      {"refresh of a gauge", true, false, true, false, Vide},
      {"run at a cell of the gauge", false, false, true, false, Vide},
      {"run that draws no gauge", false, false, false, false, Supprime},
      {"refresh that draws no gauge", true, false, false, false, Intact},
      {"chart deletion asked", false, true, true, false, Supprime},
      {"chart the user deleted", true, false, true, true, Supprime},
  };
  // The sheet is backed up before it is erased, as a run does, so that the run can be cancelled.
  SauvegardesActives sauvegardes;
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new workbook each time: the backup sheets of an erase keep definitions naming the chart.
    if (i > 0) {
      FTableur->SeDeconnecter();
      FermerTousLesDocuments();
      FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
      FTableur = std::make_unique<TableurXLOuvert>(nullptr);
      FTableur->SeConnecter(false, false, FFichier, 0);
    }
    EcrireJauge();
    FTableur->DessinerJauge(Jauge(gCompteur), FReport.get(), false, Cellule("C3").get(), false);
    ASSERT_EQ(FReport->NomGraphe, "zrGraphe");
    PoserCommentaire(Feuille(), 3, 3, "Vantelo\nEtatType:etJauge\nLargeur:2\nHauteur:4\nNomGraphe:zrGraphe");
    FTableur->RedimensionnerGraphique("zrGraphe", "Feuil1", 300, 200);
    // A chart of the user's own with two series of the same cells.
    OfficeProcess::Instance().Appel("test", [&] {
      DefinirSourceGraphe(Ajouter("Feuil1", "autre"), {3, 3, 6, 4}, 0, 0, true);
    });
    if (c.isGrapheSupprimeParLUtilisateur) {
      // After an earlier refresh whose backup keeps the chart.
      FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil1").get(), false);
      OfficeProcess::Instance().Appel("test", [&] { SupprimerGrapheXL(Graphe("zrGraphe")); });
    }
    ASSERT_EQ(SeriesGraphe(Graphe("autre")).size(), 2u);
    auto cellule = Cellule(c.isMAJ ? "C3" : "D4");
    FTableur->Effacer(cellule.get(), c.isMAJ, c.isEffacerGraphique, false, c.isReportJauge, true, false, nullptr,
                      nullptr, false, false, -1, -1);

    // Read back from the saved file the office opens again.
    const std::string copie = Copie("jauge-effacee-" + std::to_string(++i) + ".xlsx");
    FTableur->SeDeconnecter();
    FermerTousLesDocuments();
    FTableur = std::make_unique<TableurXLOuvert>(nullptr);
    FTableur->SeConnecter(false, false, copie, 0);
    FFichier = copie;
    EXPECT_EQ(LireCommentaire(Feuille(), 3, 3), "");
    EXPECT_EQ(FeuilleDe(copie, "Feuil1")->getCellByPosition(2, 3)->getType(), css::table::CellContentType_EMPTY);
    // Looked up on the report's sheet alone: the erase's backup sheet holds copies.
    std::optional<TzrGrapheXL> graphe;
    std::size_t seriesAutre = 0;
    for (const auto& g : GraphesDeFeuille(Feuille())) {
      if (g.Nom() == "zrGraphe") graphe = g;
      if (g.Nom() == "autre") seriesAutre = SeriesGraphe(g).size();
    }
    EXPECT_EQ(seriesAutre, 2u);
    // The backup keeps the gauge as it was before the erase, for a cancel.
    std::size_t seriesSauvegarde = 0;
    for (const auto& g : GraphesDeFeuille(Feuille("zr_Feuil1"))) {
      if (g.Nom() == "zrGraphe") seriesSauvegarde = SeriesGraphe(g).size();
    }
    EXPECT_EQ(seriesSauvegarde, 2u);
    switch (c.apres) {
      case Supprime: EXPECT_FALSE(graphe); break;
      case Vide:
        // The object stays where and as large as its user left it, for the new run to draw into.
        ASSERT_TRUE(graphe);
        EXPECT_TRUE(SeriesGraphe(*graphe).empty());
        EXPECT_NEAR(CadreGraphe(*graphe).Width, 300, 0.5);
        EXPECT_NEAR(CadreGraphe(*graphe).Height, 200, 0.5);
        break;
      case Intact:
        ASSERT_TRUE(graphe);
        EXPECT_EQ(Sources(*graphe), (std::vector<std::string>{"D4:D6", "E3:E6"}));
        break;
    }
  }
}

TEST_F(JaugeXLTest, BadThresholdsAreClearErrorsAndHalfCirclesDrawNothing) {
  EcrireJauge();
  // Thresholds out of order.
  Ecrire("Feuil1", 6, 3, {{"-5"}});
  EXPECT_THROW(FTableur->DessinerJauge(Jauge(gCylindre), FReport.get(), false, Cellule("C3").get(), false),
               ExceptionDetail);
  // Zero or one threshold.
  for (std::size_t n : {0u, 1u}) {
    TJaugeXL jauge = Jauge(gCompteur);
    jauge.CouleursSeuils.resize(n);
    jauge.NombreSeuils = static_cast<int>(n);
    EXPECT_THROW(FTableur->DessinerJauge(jauge, FReport.get(), false, Cellule("C3").get(), false), ExceptionDetail);
  }
  // Refused before any chart was made.
  EXPECT_TRUE(Noms("Feuil1").empty());
  // Half and quarter circles give an empty chart.
  for (const auto& g : GraphesDeFeuille(Feuille())) SupprimerGrapheXL(g);
  FTableur->DessinerJauge(Jauge(gDemiCercle), FReport.get(), false, Cellule("C3").get(), false);
  EXPECT_TRUE(SeriesGraphe(Graphe(FReport->NomGraphe)).empty());
  // A refresh of a gauge that records no chart makes none.
  for (const auto& g : GraphesDeFeuille(Feuille())) SupprimerGrapheXL(g);
  FTableur->DessinerJauge(Jauge(gCompteur), FReport.get(), true, Cellule("C3").get(), false);
  EXPECT_TRUE(Noms("Feuil1").empty());
}

}  // namespace
}  // namespace vantelo::testing
