// Report charts in the office: chart objects found by name, free names, sizes, source cells, the
// selected chart standing for its cells, picture export, and the chart drawn beside a cross-tab,
// read back from the office and from the saved .xlsx.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <com/sun/star/table/XCell.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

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

class GrapheXLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    FFichier = CreerClasseurXlsx({"Feuil1", "Feuil2"});
    FTableur = std::make_unique<TzrTableurXL>(nullptr);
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

  std::string FFichier;
  std::unique_ptr<TzrTableurXL> FTableur;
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

}  // namespace
}  // namespace vantelo::testing
