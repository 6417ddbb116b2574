// Formatting of written result tables on the in-memory workbook: golden logs of which region got
// which role format, mask, alert, merge, group, zone and sparkline for cross-tabs (totals at head,
// foot and nowhere, indicators upstream or not, hidden first elements, sparklines), listings,
// cells, gauges and alert lines; the number of format calls does not grow with the members; the
// failure messages of the steps.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/Formater.h"
#include "report/engine/tests/TableauCroiseFixture.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

using Journal_t = std::vector<std::string>;

// What the logging range saw, and the names the test gives to formats.
struct Journal {
  Journal_t Lignes;
  // Keyed by the address of the format object, not by its content. A format that was never named,
  // or a copy of a named one, is logged as "?".
  std::map<const TzrFormatCellule*, std::string> Noms;
  // Calls per format name, for the test that compares call counts. Masks, alerts and merges are
  // not counted here.
  std::map<std::string, int> Formats;
  // The format (or "masque") whose application fails, and how.
  std::string Panne;
  // True throws an ExceptionDetail with a message and a detail; false throws a plain runtime_error
  // that has only its text. The error test needs both, because the steps report them differently.
  bool IsPanneDetail = true;
};

// One journal for the whole process: the ranges are created by the installed range class, so a
// test has no chance to hand them a journal of its own.
Journal& LeJournal() {
  static Journal journal;
  return journal;
}

// Throws only when aNom is the name set in the journal, so a run breaks at one chosen step and the
// steps before it work normally.
void Panne(const std::string& aNom) {
  const Journal& journal = LeJournal();
  if (journal.Panne != aNom) return;
  if (journal.IsPanneDetail) throw ExceptionDetail("panne", "détail");
  throw std::runtime_error("panne");
}

// Nommer reads this table with the numeric value of TDispositionCelluleType. The order must follow
// that enum, and there must be at least kNombreFormatReport entries, or the loop there reads past
// the end.
const char* const kRoles[] = {"LigneValeur",
                              "LigneSsTotal",
                              "LigneTotal",
                              "LigneLibelle",
                              "ColonneValeur",
                              "ColonneSsTotal",
                              "ColonneTotal",
                              "ColonneLibelle",
                              "IndicValeur",
                              "IndicSsTotalLigne",
                              "IndicSsTotalColonne",
                              "IndicSsTotalCroise",
                              "IndicTotalLigne",
                              "IndicTotalColonne",
                              "IndicTotalSsTotalLigne",
                              "IndicTotalSsTotalColonne",
                              "IndicTotalCroise",
                              "LibelleListing",
                              "Ligne1Listing",
                              "Ligne2Listing",
                              "Cellule",
                              "LibelleFiltreRupture",
                              "ValeurFiltreRupture",
                              "SparklineLigne",
                              "SparklineColonne"};

// An in-memory range that writes each formatting call with its areas into the journal.
class RangeJournal : public MemoryRange {
 public:
  // The simulated failure comes before the count and the log line, so a format that fails leaves
  // no trace. Otherwise the call goes on to MemoryRange and the in-memory sheet is formatted as
  // usual.
  void AffecterFormatALaRange(TzrTableur* aTableur, const TzrFormatCellule& aFormat, bool aIsAvecMasque, bool aIsAlerte,
                              bool aIsAffecterFond) override {
    const auto nom = LeJournal().Noms.find(&aFormat);
    const std::string texte = nom == LeJournal().Noms.end() ? "?" : nom->second;
    Panne(texte);
    ++LeJournal().Formats[texte];
    // The suffixes record the flags: " +masque" and " +alerte" when set, " -fond" when the
    // background is left alone. "format BASE -fond D6:E7" is thus BASE's format without its
    // background on six cells.
    Noter("format " + texte + (aIsAvecMasque ? " +masque" : "") + (aIsAlerte ? " +alerte" : "") +
          (aIsAffecterFond ? "" : " -fond"));
    MemoryRange::AffecterFormatALaRange(aTableur, aFormat, aIsAvecMasque, aIsAlerte, aIsAffecterFond);
  }
  void AffecterMasque(TzrTableur* aTableur, const TzrMasque& aMasque) override {
    // The failure name is the same for every mask, so setting "masque" stops the run at the first
    // mask applied.
    Panne("masque");
    Noter("masque " + aMasque.MasqueNatif());
    MemoryRange::AffecterMasque(aTableur, aMasque);
  }
  void AffecterAlerte(TzrTableur* aTableur, const TzrAlerte* a1, const TzrAlerte* a2, const TzrAlerte* a3) override {
    Noter("alerte");
    // Passing the call on matters here: the alert recorded by the in-memory sheet is read back
    // through Alerts() in the test on indicators in rows.
    MemoryRange::AffecterAlerte(aTableur, a1, a2, a3);
  }
  void AffecterAlerte2007(TzrTableur* aTableur, TAlerte2007Type aType, const std::string& d1, const std::string& d2,
                          int aFormat) override {
    Noter("alerte2007");
    MemoryRange::AffecterAlerte2007(aTableur, aType, d1, d2, aFormat);
  }
  void AffecterGrilleALaRange() override {
    Noter("grille");
    MemoryRange::AffecterGrilleALaRange();
  }
  void AffecterFormule(const std::string& aFormule, bool aIsFormuleBrute) override {
    // The text is logged as received; whether the formula is raw is not recorded.
    Noter("formule " + aFormule);
    MemoryRange::AffecterFormule(aFormule, aIsFormuleBrute);
  }
  void Merger(TzrTableur* aTableur) override {
    Noter("fusion");
    MemoryRange::Merger(aTableur);
  }
  void DrillUp(bool aIsLigne) override {
    // Groups carry their direction in the log, because the address alone does not tell whether
    // rows or columns are folded.
    Noter(aIsLigne ? "groupe lignes" : "groupe colonnes");
    MemoryRange::DrillUp(aIsLigne);
  }

 private:
  // The address is read at the moment of the call, so selecting other cells later with the same
  // range does not change the line. Several areas are joined by commas, as in "D5:F5,D7:F7".
  void Noter(const std::string& aTexte) { LeJournal().Lignes.push_back(aTexte + " " + AdresseString(false)); }
};

// Installed in SetUp so that the ranges the formatting code asks for are RangeJournal objects;
// this is the only link between that code and the journal.
class RangeJournalClass : public TzrRangeClass {
 public:
  std::string NomClasse() const override { return "journal"; }
  std::unique_ptr<TzrRange> Creer() const override { return std::make_unique<RangeJournal>(); }
};

// The in-memory workbook with an alert text: the alert's bound after the field's label.
class ClasseurAlerteClass : public MemorySpreadsheetClass {
 public:
  std::string ClassSyntaxerAlerte(TzrProjet*, const TzrLangue*, const TzrAlerte& aAlerte, TDispositionFiltreRupture,
                                  const std::string& aLibelle) const override {
    // The sign is fixed and the alert's operator is not read. That is why the third alert of the
    // cell test, which sets no operator, still gives "MONTANT > 9".
    return "=\"" + aLibelle + " > " + aAlerte.Valeur1 + "\"";
  }
};

class FormaterTest : public TableauCroiseFixture {
 public:
  // The order counts: the classes first, then the report built by the base fixture, then the
  // workbook, and the names last, since they are keyed by formats that exist only once the report
  // does.
  void SetUp() override {
    // The formats' working ranges are made with the range class installed when they are.
    DefinirClassesTableur(tExcel, std::make_shared<ClasseurAlerteClass>(), std::make_shared<RangeJournalClass>(),
                          nullptr);
    TableauCroiseFixture::SetUp();
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Formats.xlsx", {"Feuil1"});
    Nommer();
  }
  void TearDown() override {
    // The spreadsheet is released before the shared in-memory application is reset.
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    // The keys are addresses inside the report that is about to go. Kept, they could give an old
    // name to a format of the next report that lands at the same address.
    LeJournal() = Journal{};
    TableauCroiseFixture::TearDown();
  }

  // Names the report's formats after their roles and each field's after its SQL name.
  void Nommer() {
    Journal& journal = LeJournal();
    for (std::size_t i = 0; i < kNombreFormatReport; ++i) {
      journal.Noms[&report->GetFormatReport(static_cast<TDispositionCelluleType>(i))] = kRoles[i];
    }
    // The star tells the sparkline properties' own formats from the roles of the same name in
    // kRoles. "format SparklineLigne* H4:H5" therefore means that the property's format was used,
    // not the report's role format.
    journal.Noms[&report->SparklineProprieteLigne().FormatCellule()] = "SparklineLigne*";
    journal.Noms[&report->SparklineProprieteColonne().FormatCellule()] = "SparklineColonne*";
  }
  // Returns the field so that creation and naming fit in one expression. Without this call the
  // field's own format would appear as "?" in the log.
  TzrChampReport* Nom(TzrChampReport* aChamp, const std::string& aNom) {
    LeJournal().Noms[&aChamp->zrFormatCellule()] = aNom;
    return aChamp;
  }

  // Formats the last grid at B2 and returns the journal, then the sheet's sparklines and names.
  Journal_t FormaterCroise(bool aIsDrillColonne = true, bool aIsDrillLigne = true) {
    // Lines and counts restart at each run, so a result covers one formatting only. Grille must
    // have built the table first. As the grid starts at B2, grid cell (0, 0) is sheet cell B2 and
    // grid row n is sheet row n + 2.
    LeJournal().Lignes.clear();
    LeJournal().Formats.clear();
    FormaterTableauCroise(tableur.get(), *tableau, 2, 2, aIsDrillColonne, aIsDrillLigne);
    return Fin();
  }
  Journal_t Fin() {
    // Works on a copy, so the lines added below do not enter the journal. Sparklines and names are
    // read from the workbook afterwards, hence they stand at the end whatever moment they were
    // created.
    Journal_t lignes = LeJournal().Lignes;
    const MemorySheet& feuille = *classeur->SheetAt(0);
    for (const SparklineRecord& s : feuille.Sparklines()) {
      lignes.push_back("sparkline " + Adresse(s.Source) + " -> " + Adresse(s.Destination));
    }
    for (const WorkbookName& n : classeur->Names()) lignes.push_back("zone " + n.Name + " " + Adresse({n.Area}));
    return lignes;
  }
  static std::string Adresse(const std::vector<TRectangleCellules>& aZones) {
    std::string texte;
    for (const TRectangleCellules& z : aZones) {
      if (!texte.empty()) texte += ",";
      texte += AdresseA1(z.LigneHaut, z.ColonneGauche);
      // A single cell is written without its second corner, "H2" and not "H2:H2", to match the
      // addresses logged by the ranges.
      if (z.Hauteur() > 1 || z.Largeur() > 1) texte += ":" + AdresseA1(z.LigneBas, z.ColonneDroite);
    }
    return texte;
  }
  static std::string AdresseA1(int aLigne, int aColonne) {
    std::string lettres;
    // Column letters count from 1 and have no zero, hence the c - 1 in both steps. Column 26 gives
    // Z and stops; column 27 gives A, then (27 - 1) / 26 = 1 gives another A, so "AA".
    for (int c = aColonne; c > 0; c = (c - 1) / 26)
      lettres.insert(lettres.begin(), static_cast<char>('A' + (c - 1) % 26));
    return lettres + std::to_string(aLigne);
  }

  // Format calls of roles other than the label walk's total-label blocks.
  static int AppelsFormat() {
    // The four roles left out are applied block by block during the label walk: with two outer
    // members LigneSsTotal is already called twice, on B5:C5 and B7:C7. Their number grows with
    // the data, while the others are expected to stay constant.
    int nombre = 0;
    for (const auto& [nom, n] : LeJournal().Formats) {
      if (nom != "LigneSsTotal" && nom != "LigneTotal" && nom != "ColonneSsTotal" && nom != "ColonneTotal") nombre += n;
    }
    return nombre;
  }

  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
};

// ---- Cross-tabs ---------------------------------------------------------------------------------

TEST_F(FormaterTest, CroiseTotauxEnPiedEtEnTete) {
  struct Cas {
    TPositionTotalType position;
    Journal_t attendu;
  };
  // At the foot, rows 3 and 4 hold A, 5 its subtotal, 6 holds B, 7 its subtotal and 8 the grand
  // total, with the total column in F. At the head the grand total moves to row 3, the subtotals
  // to 4 and 7, and the total column to D. Crossings are formatted last: F8 gets
  // IndicTotalColonne, then IndicTotalLigne, then IndicTotalCroise, so the order of the lines is
  // part of the result.
  const std::vector<Cas> cas = {
      {ptPied,
       {
           "format LigneValeur +masque B3:C8",
           "fusion B3:B4",
           "groupe lignes B3:B4",
           "fusion B5:C5",
           "format LigneSsTotal +masque B5:C5",
           "groupe lignes B6",
           "fusion B7:C7",
           "format LigneSsTotal +masque B7:C7",
           "fusion B8:C8",
           "format LigneTotal +masque B8:C8",
           "format ColonneValeur +masque D2:F2",
           "fusion F2",
           "format ColonneTotal +masque F2",
           "format IndicValeur D3:F8",
           "groupe lignes D3:E7",
           "masque #,##0.00 D3:F8",
           "masque #,##0.00 D3:F8",
           "format IndicTotalColonne D8:F8",
           "format IndicTotalLigne F3:F8",
           "format IndicSsTotalColonne D5:F5,D7:F7",
           "format IndicTotalSsTotalLigne F5,F7",
           "format IndicTotalCroise F8",
       }},
      {ptTete,
       {
           "format LigneValeur +masque B3:C8",
           "fusion B3:C3",
           "format LigneTotal +masque B3:C3",
           "fusion B4:C4",
           "format LigneSsTotal +masque B4:C4",
           "fusion B5:B6",
           "groupe lignes B5:B6",
           "fusion B7:C7",
           "format LigneSsTotal +masque B7:C7",
           "groupe lignes B8",
           "format ColonneValeur +masque D2:F2",
           "fusion D2",
           "format ColonneTotal +masque D2",
           "format IndicValeur D3:F8",
           "groupe lignes E4:F8",
           "masque #,##0.00 D3:F8",
           "masque #,##0.00 D3:F8",
           "format IndicTotalColonne D3:F3",
           "format IndicTotalLigne D3:D8",
           "format IndicSsTotalColonne D4:F4,D7:F7",
           "format IndicTotalSsTotalLigne D4,D7",
           "format IndicTotalCroise D3",
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.position == ptTete ? "tete" : "pied");
    // The framework prepares the fixture once per test, not per case. Each position needs a new
    // report, journal and workbook, so both calls are made by hand; the framework's own TearDown
    // then matches the last SetUp.
    TearDown();
    SetUp();
    TzrChampReport* categorie = Nom(Dimension("CAT", fLigne), "CAT");
    Nom(Dimension("SUB", fLigne), "SUB");
    Nom(Dimension("REG", fColonne), "REG");
    Nom(Indicateur("QTE", aSomme), "QTE");
    categorie->IsDrillUpDown = true;
    categorie->SetSousTotal(aSomme, true);
    categorie->PositionSousTotal = c.position;
    report->PositionTotalColonne = c.position;
    report->PositionTotalLigne = c.position;
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    // A record lists the dimensions in the order they were declared, then the indicators:
    // "A,x,N,1" is CAT, SUB, REG and QTE. The pair B and S has no record, so the grid also has an
    // empty cell to format.
    Grille({"A,x,N,1", "A,y,S,2", "B,z,N,4"});
    const Journal_t journal = FormaterCroise();
    EXPECT_EQ(journal, c.attendu);
  }
}

TEST_F(FormaterTest, CroiseIndicateursEnLigneAmontOuNon) {
  // With amont the indicator is the outer level: rows 3 to 5 are A, B and total for QTE, rows 6 to
  // 8 the same for BASE. Without it each member holds a QTE row and a BASE row, so BASE takes rows
  // 4, 6 and 8.
  for (const bool amont : {false, true}) {
    SCOPED_TRACE(amont ? "amont" : "aval");
    TearDown();
    SetUp();
    TzrChampReport* categorie = Nom(Dimension("CAT", fLigne), "CAT");
    Nom(Dimension("REG", fColonne), "REG");
    Nom(Indicateur("QTE", aSomme), "QTE");
    TzrChampReport* base = Nom(Indicateur("BASE", aSomme), "BASE");
    categorie->IsDrillUpDown = true;
    report->AlignementIndicateurTableau = alLigne;
    report->IsAfficheLibelleIndicateur = true;
    report->IsPositionIndicateurAmont__ = amont;
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    // The log shows the first of the two forms given to a mask, here "0.00".
    base->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
    base->Alerte1().IsActif = true;
    base->Alerte1().Operateur = opaSuperieurA;
    base->Alerte1().Valeur1 = "2";
    base->zrFormatCellule().IsActif = true;
    Grille({"A,N,1,10", "A,S,2,20", "B,N,4,40"});
    const Journal_t journal = FormaterCroise();
    // The alert leaves the total lines out.
    const AlertRecord& alerte = classeur->SheetAt(0)->Alerts().at(0);
    for (const TRectangleCellules& z : alerte.Areas) {
      for (int l = z.LigneHaut; l <= z.LigneBas; ++l) {
        // The grid starts at sheet row 2, so sheet row l is grid row l - 2: row 6 is grid row 4.
        // The label cell in column 0 carries the role that tells a total line from a member.
        const TzrCellule* cellule = tableau->GetCellule(l - 2, 0);
        ASSERT_NE(cellule, nullptr);
        EXPECT_NE(cellule->Emplacement, rnpLigneTotal) << l;
      }
    }
    // BASE's mask and first format cover its totals, D6:F8 or D4:F4,D6:F6,D8:F8. The alert and the
    // second format, without background, stop short of total column F and of the total row 8:
    // D6:E7 or D4:E4,D6:E6. That second format comes after the total roles.
    EXPECT_EQ(journal, (amont ? Journal_t{
                          "format LigneValeur +masque B3:C8",
                          // One block per indicator, each with its own total line.
                          "fusion B3:B4",
                          "fusion B5:C5",
                          "format LigneTotal +masque B5:C5",
                          "fusion B6:B7",
                          "fusion B8:C8",
                          "format LigneTotal +masque B8:C8",
                          "format ColonneValeur +masque D2:F2",
                          "fusion F2",
                          "format ColonneTotal +masque F2",
                          "format IndicValeur D3:F8",
                          "masque #,##0.00 D3:F8",
                          "masque #,##0.00 D3:F5",
                          "format BASE D6:F8",
                          "masque 0.00 D6:F8",
                          "alerte D6:E7",
                          "format IndicTotalColonne D5:F5,D8:F8",
                          "format IndicTotalLigne F3:F8",
                          "format IndicTotalCroise F5,F8",
                          "format BASE -fond D6:E7",
                        }
                             : Journal_t{
                          "format LigneValeur +masque B3:C8",
                          "fusion B3:B4",
                          "fusion B5:B6",
                          "fusion B7:B8",
                          "format LigneTotal +masque B7:C8",
                          "format ColonneValeur +masque D2:F2",
                          "fusion F2",
                          "format ColonneTotal +masque F2",
                          "format IndicValeur D3:F8",
                          "masque #,##0.00 D3:F8",
                          "masque #,##0.00 D3:F3,D5:F5,D7:F7",
                          "format BASE D4:F4,D6:F6,D8:F8",
                          "masque 0.00 D4:F4,D6:F6,D8:F8",
                          "alerte D4:E4,D6:E6",
                          "format IndicTotalColonne D7:F8",
                          "format IndicTotalLigne F3:F8",
                          "format IndicTotalCroise F7:F8",
                          "format BASE -fond D4:E4,D6:E6",
                        }));
  }
}

TEST_F(FormaterTest, CroiseElementsCachesEtSparklines) {
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("AN", fColonne), "AN");
  TzrChampReport* quantite = Nom(Indicateur("QTE", aSomme), "QTE");
  TzrChampReport* base = Nom(Indicateur("BASE", aSomme), "BASE");
  quantite->DifferenceVariation.Mode = aDifference;
  quantite->DifferenceVariation.IsReferenceColonne = true;
  // The difference compares with the previous year, so the first year has none and its QTE column
  // is left out. The columns are then C for BASE in 2020, D and E for QTE and BASE in 2021, F and
  // G for 2022.
  quantite->SetIsCacherElement1(true);
  base->SetzrMasque(std::make_unique<TzrMasque>("0.0", "0,0"));
  // Line sparklines at the foot take the extra column H, and column sparklines at the head take
  // row 3, which pushes the members A and B down to rows 4 and 5.
  report->SparklinePositionLigne = ptPied;
  report->SparklinePositionColonne = ptTete;
  report->HasZoneReport = true;
  // The name is put in capitals and its spaces become underscores: VENTES_PAR_AN. The zone runs
  // from B2 to H5, so it takes in the headers and both sparkline strips.
  report->NomZoneReport = "ventes par an";
  Grille({"A,2020,1,5", "A,2021,4,6", "A,2022,6,7", "B,2020,2,8", "B,2021,1,9"});
  const Journal_t journal = FormaterCroise();
  EXPECT_EQ(journal, (Journal_t{
                         "format LigneValeur +masque B4:B5",
                         "fusion B3",
                         "format LigneTotal +masque B3",
                         "format ColonneValeur +masque C2:G2",
                         "fusion D2:E2",
                         "fusion F2:G2",
                         "fusion H2",
                         "format ColonneTotal +masque H2",
                         "format IndicValeur C4:G5",
                         "masque #,##0.00 C4:G5",
                         "masque #,##0.00 D4:D5,F4:F5",
                         "masque 0.0 C4:C5,E4:E5,G4:G5",
                         "format SparklineLigne* H4:H5",
                         "format SparklineColonne* C3:G3",
                         "sparkline C4:G5 -> H4:H5",
                         "sparkline C4:G5 -> C3:G3",
                         "zone VENTES_PAR_AN B2:H5",
                     }));
}

TEST_F(FormaterTest, CroiseSansFormatageGardeFormatsPropresMasquesEtAlertes) {
  TzrChampReport* categorie = Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("REG", fColonne), "REG");
  TzrChampReport* quantite = Nom(Indicateur("QTE", aSomme), "QTE");
  // Only CAT's own format is active. QTE's stays inactive, which is why the expected log has a
  // mask and an alert for QTE but no "format QTE".
  categorie->zrFormatCellule().IsActif = true;
  quantite->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
  quantite->Alerte1().IsActif = true;
  quantite->Alerte1().Operateur = opaSuperieurA;
  quantite->Alerte1().Valeur1 = "2";
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  // This setting drops the report's role formats only. Merges, masks, alerts and the active format
  // of a field are still applied.
  report->Formatage = fNePasAffecter;
  Grille({"A,N,1", "A,S,2", "B,N,4"});
  const Journal_t journal = FormaterCroise();
  EXPECT_EQ(journal, (Journal_t{
                         "format CAT +masque B3:B5",
                         "fusion B5",
                         "fusion E2",
                         "masque 0.00 C3:E5",
                         "masque 0.00 C3:E5",
                         "alerte C3:D4",
                     }));
  for (const std::string& ligne : journal) {
    // The space after the role makes the search match a whole name, so a role that begins like a
    // longer one is not found by mistake.
    for (const char* role : kRoles)
      EXPECT_EQ(ligne.find(std::string("format ") + role + " "), std::string::npos) << ligne;
  }
}

TEST_F(FormaterTest, CroiseTotauxSansPositionVontOuLaGrilleLesAMis) {
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("REG", fColonne), "REG");
  Nom(Indicateur("QTE", aSomme), "QTE");
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  // The totals stay switched on while their position says nowhere, so the formatter cannot tell
  // from the position alone where they are.
  report->PositionTotalLigne = ptAucune;
  report->PositionTotalColonne = ptAucune;
  // The grid keeps the totals' room at the foot and puts them there.
  EXPECT_EQ(Grille({"A,N,1", "A,S,2", "B,N,4"}), (Journal_t{"|N|S|[T]", "A|1|2|3", "B|4||4", "[T]|5|2|7"}));
  // The formats follow the grid and not the ptAucune setting: the total line is row 5, the total
  // column is E, and their crossing, worth 7, is E5.
  const Journal_t journal = FormaterCroise();
  EXPECT_EQ(journal, (Journal_t{
                         "format LigneValeur +masque B3:B5",
                         "fusion B5",
                         "format LigneTotal +masque B5",
                         "format ColonneValeur +masque C2:E2",
                         "fusion E2",
                         "format ColonneTotal +masque E2",
                         "format IndicValeur C3:E5",
                         "masque #,##0.00 C3:E5",
                         "masque #,##0.00 C3:E5",
                         "format IndicTotalColonne C5:E5",
                         "format IndicTotalLigne E3:E5",
                         "format IndicTotalCroise E5",
                     }));
}

// Records of aMembres outer members, two inner members each, two column members and a subtotal.
std::vector<std::string> Enregistrements(int aMembres) {
  std::vector<std::string> liste;
  for (int i = 0; i < aMembres; ++i) {
    // Starting at 1000 keeps the names at four digits for the sizes used here, C1000 to C1029 at
    // most, so their text order is also their numeric order. Three members give nine records; x
    // has no S, which leaves a hole in each member.
    const std::string cat = "C" + std::to_string(1000 + i);
    liste.push_back(cat + ",x,N," + std::to_string(i) + ",1,2");
    liste.push_back(cat + ",y,S," + std::to_string(i + 1) + ",3,4");
    liste.push_back(cat + ",y,N," + std::to_string(i + 2) + ",5,6");
  }
  return liste;
}

TEST_F(FormaterTest, AppelsDeFormatIndependantsDuNombreDeMembres) {
  for (const TAlignementIndicateurType alignement : {alColonne, alLigne}) {
    for (const TPositionTotalType position : {ptPied, ptTete}) {
      SCOPED_TRACE(::testing::Message() << alignement << position);
      std::vector<int> appels;
      // Ten times more members must cost the same number of format calls: areas of one role are
      // grouped in one range and formatted at once. One call per member would make a large report
      // slow.
      for (const int membres : {3, 30}) {
        TearDown();
        SetUp();
        TzrChampReport* categorie = Nom(Dimension("CAT", fLigne), "CAT");
        Nom(Dimension("SUB", fLigne), "SUB");
        TzrChampReport* region = Nom(Dimension("REG", fColonne), "REG");
        TzrChampReport* qte = Nom(Indicateur("QTE", aSomme), "QTE");
        TzrChampReport* base = Nom(Indicateur("BASE", aSomme), "BASE");
        TzrChampReport* prix = Nom(Indicateur("PRIX", aSomme), "PRIX");
        categorie->SetSousTotal(aSomme, true);
        region->SetSousTotal(aSomme, true);
        report->AlignementIndicateurTableau = alignement;
        report->IsAfficheLibelleIndicateur = true;
        report->IsAfficheLibelleLigne = true;
        report->PositionTotalColonne = position;
        report->PositionTotalLigne = position;
        report->SetTotalLigne(aSomme, true);
        report->SetTotalColonne(aSomme, true);
        // Sparklines, subtotals on both axes, an own format that includes totals, a mask and two
        // kinds of alert are combined so that many formatting steps take part in the count.
        report->SparklinePositionLigne = ptPied;
        report->SparklinePositionColonne = ptPied;
        qte->zrFormatCellule().IsActif = true;
        qte->IsFormatInclureTotal = true;
        base->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
        base->Alerte1().IsActif = true;
        base->Alerte1().Operateur = opaSuperieurA;
        base->Alerte1().Valeur1 = "2";
        prix->IsAlerte2007 = true;
        Grille(Enregistrements(membres));
        FormaterCroise();
        // Read before the next turn of the loop, whose TearDown empties the journal.
        appels.push_back(AppelsFormat());
      }
      EXPECT_EQ(appels[0], appels[1]);
      // Without this floor, two runs that formatted nothing would also be equal.
      EXPECT_GT(appels[0], 10);
    }
  }
}

TEST_F(FormaterTest, SelectionHorsDeLaFeuille) {
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Indicateur("QTE", aSomme), "QTE");
  Grille({"A,1", "B,2", "C,3"});
  try {
    // Rows stop at 1,048,576 in current Excel sheets. Starting one row above the last one, a grid
    // with three members cannot fit, so the first selection, that of the row labels, already
    // fails.
    FormaterTableauCroise(tableur.get(), *tableau, 1048575, 1, false, false);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    const std::string message = e.what();
    // The first line names the step and the second the cause. Only the start of the message is
    // compared; what follows may vary.
    EXPECT_EQ(message.rfind("Erreur pendant le formatage des valeurs des lignes du report\r\n"
                            "Le report est en dehors des limites du tableur\r\n",
                            0),
              0u)
        << message;
  }
}

// ---- Listings, cells, gauges, alert lines -------------------------------------------------------

class FormaterListingTest : public FormaterTest {
 public:
  TzrChampReport* Colonne(const std::string& aNom, TChampType aType = ftzrTexte) {
    // The qualified name is needed because this method hides the fixture's method of the same
    // name. The column is created, wrapped in a model field and placed in the report's listing,
    // since a listing shows only placed fields.
    TzrChamp* colonne = FormaterTest::Colonne(produits, aNom, aType);
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
    modele->zrChampBIList().Add(bi);
    return Nom(Placer(bi, fListing), aNom);
  }
  // A listing table of aHauteur rows (header included) over the checked visible listing fields.
  std::unique_ptr<TzrTableauSimple> Table(int aHauteur) {
    // The width is the number of fields at the time of the call, so the columns must be placed
    // before the table is made.
    return std::make_unique<TzrTableauSimple>(report, aHauteur, report->zrChampListingList().CountCheckedVisible(), 0,
                                              ptAucune, ptAucune, 0, 0, false);
  }
  Journal_t Formater(const TzrTableauSimple& aTableau) {
    // Only the lines are cleared, not the counts, so AppelsFormat has no meaning after this
    // method.
    LeJournal().Lignes.clear();
    FormaterListing(tableur.get(), aTableau, 2, 2);
    return Fin();
  }
};

TEST_F(FormaterListingTest, LignesZebrees) {
  report->SetEtatType(etListing);
  Colonne("NOM");
  Colonne("VILLE");
  report->IsFormatZebre = true;
  struct Cas {
    int hauteur;
    bool libelles;
    int maximum;
    int zebres;
  };
  // A header takes one row: height 11 with labels and height 10 without both leave ten rows, of
  // which five are striped. With a maximum of 10 the same ten rows get no stripe at all. One data
  // row gives none, two give one.
  const Cas cas[] = {{11, true, 100, 5}, {10, false, 100, 5}, {11, true, 10, 0}, {2, true, 100, 0}, {3, true, 100, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.hauteur << c.libelles << c.maximum);
    report->IsAfficheLibelleListing = c.libelles;
    report->NbreLigneMaxFormatZebre = c.maximum;
    const Journal_t journal = Formater(*Table(c.hauteur));
    int zebres = 0;
    for (const std::string& l : journal) {
      if (l.rfind("format Ligne2Listing", 0) != 0) continue;
      // The striped rows are formatted in a single call, so their number is the number of areas,
      // that is commas plus one. Without any such line it stays 0. The address checked next starts
      // after the space that follows the role name, searched from position 7, the length of
      // "format ".
      zebres = static_cast<int>(std::count(l.begin(), l.end(), ',')) + 1;
      // The second, fourth... row below the header.
      EXPECT_EQ(l.substr(l.find(' ', 7) + 1, 5), c.libelles ? "B4:C4" : "B3:C3") << l;
    }
    EXPECT_EQ(zebres, c.zebres);
  }
}

TEST_F(FormaterListingTest, ColonnesTotauxZonesEtSansFormatage) {
  report->SetEtatType(etListing);
  TzrChampReport* nom = Colonne("NOM");
  TzrChampReport* montant = Colonne("MONTANT", ftzrNumerique);
  TzrChampReport* calcul = Colonne("CALC", ftzrNumerique);
  // The two functions give the listing two total rows, the sum and then the average. CALC has only
  // the average, so its cell in the sum row stays out of its selection.
  montant->SetSousTotal(aSomme, true);
  montant->SetSousTotal(aMoyenne, true);
  calcul->SetSousTotal(aMoyenne, true);
  calcul->SetCalculType(cTableur);
  montant->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
  montant->Alerte1().IsActif = true;
  montant->Alerte1().Operateur = opaSuperieurA;
  montant->Alerte1().Valeur1 = "2";
  montant->IsAlerte2007 = true;
  montant->IsAlerte2007InclureTotal = true;
  nom->zrFormatCellule().IsActif = true;
  nom->HasZoneListing = true;
  // Characters a name cannot hold become underscores, the apostrophe and the accented letter too:
  // CLIENTS_DE_L_ANN_E.
  report->NomZoneListingList.Add("clients de l'année");
  report->IsCreerZoneListing = true;
  report->NomZoneListing = "LISTE";
  // Both passes use the same workbook. The second defines the same two names again, and the list
  // of names must not grow.
  for (const TFormatageType formatage : {fAffecter, fNePasAffecter}) {
    SCOPED_TRACE(formatage);
    report->Formatage = formatage;
    // A header, four rows, the sum and the average.
    auto table = Table(7);
    const Journal_t journal = Formater(*table);
    // Row 2 is the header, 3 to 6 are data, 7 is the sum and 8 the average. Masks reach row 8, the
    // plain alert and the zones stop at row 6, and the 2007 alert reaches row 8 because it
    // includes totals. Without formatting, NOM loses its own active format and MONTANT its 2007
    // alert, whereas a cross-tab keeps a field's own format.
    EXPECT_EQ(journal, (formatage == fAffecter ? Journal_t{
      "format LibelleListing +masque B2:D2",
      "format Ligne1Listing +masque B3:D8",
      "grille B7:D8",
      "masque @ B3:B8",
      "format NOM B3:B8",
      "masque 0.00 C3:C8",
      "alerte C3:C6",
      "alerte2007 C3:C8",
      "masque #,##0.00 D3:D8",
      "zone CLIENTS_DE_L_ANN_E B3:B6",
      "zone LISTE B3:D6",
    }
                                              : Journal_t{
      "masque @ B3:B8",
      "masque 0.00 C3:C8",
      "alerte C3:C6",
      "masque #,##0.00 D3:D8",
      "zone CLIENTS_DE_L_ANN_E B3:B6",
      "zone LISTE B3:D6",
    }));
    // The writer finds the computed column's selection: its rows and its average cell.
    EXPECT_EQ(RangeDeTravail(calcul->zrFormatCellule())->AdresseString(false), "D3:D6,D8");
  }
}

TEST_F(FormaterListingTest, CellulesJaugeEtLignesAlerte) {
  report->SetEtatType(etCellule);
  TzrChamp* colonne = FormaterTest::Colonne(lignes, "MONTANT", ftzrNumerique);
  auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
  modele->zrChampBIList().Add(bi);
  TzrChampReport* a = Nom(Placer(bi, fCellule), "A");
  TzrChampReport* b = Nom(Placer(bi, fCellule), "B");
  a->SetzrMasque(std::make_unique<TzrMasque>("0.00", "0,00"));
  b->zrFormatCellule().IsActif = true;
  b->Alerte2().IsActif = true;
  b->Alerte2().IsAfficher = true;
  b->Alerte2().Operateur = opaSuperieurA;
  b->Alerte2().Valeur1 = "2";
  b->Alerte3().IsActif = true;
  b->Alerte3().IsAfficher = true;
  b->Alerte3().Valeur1 = "9";
  // Nommer covers the report's roles and the sparklines only, so the alerts' formats must be named
  // here or they would be logged as "?".
  LeJournal().Noms[&b->Alerte2().Format()] = "alerte2";
  LeJournal().Noms[&b->Alerte3().Format()] = "alerte3";
  // Fields alternate by column: with four columns, A takes B and D, and B takes C and E. Each
  // field's areas are handled in one call, as in "masque 0.00 B2:B4,D2:D4".
  report->AlignementIndicateurCellule = alColonne;
  // Two fields repeated twice: 3 × 4 cells.
  TzrTableauSimple cellules(report, 3, 4, 0, ptAucune, ptAucune, 0, 0, false);
  LeJournal().Lignes.clear();
  FormaterCellule(tableur.get(), cellules, 2, 2);
  Journal_t journal = Fin();
  auto range = CreerRange();
  range->SelectionnerRange(tableur.get(), 10, 3, 1, 1, true);
  LeJournal().Lignes.clear();
  // The selected cell C10 is where the first alert goes. With labels above values the next alert
  // goes one column to the right, to D10.
  FormaterAlerte(tableur.get(), *report, range.get(), dfrLibelleSurValeur);
  for (const std::string& l : LeJournal().Lignes) journal.push_back(l);
  LeJournal().Lignes.clear();
  // Starts from C10 again, so the first call must have left the caller's range where it was. In
  // the one-cell form the next alert goes one row down, to C11.
  FormaterAlerte(tableur.get(), *report, range.get(), dfrLibelleGaucheValeur1Cellule);
  for (const std::string& l : LeJournal().Lignes) journal.push_back(l);
  // A gauge: the indicators' masks, one row each.
  report->SetEtatType(etJauge);
  TzrChampReport* jauge = Nom(Indicateur("QTE", aSomme), "QTE");
  jauge->SetzrMasque(std::make_unique<TzrMasque>("0%", "0%"));
  Nom(Indicateur("BASE", aSomme), "BASE");
  // Three rows for two indicators: the masks go to B2 and B3, and B4 gets none. The fields placed
  // as cells no longer count once the report is a gauge.
  TzrTableauSimple valeurs(report, 3, 1, 0, ptAucune, ptAucune, 0, 0, false);
  LeJournal().Lignes.clear();
  FormaterJauge(tableur.get(), valeurs, 2, 2);
  for (const std::string& l : LeJournal().Lignes) journal.push_back(l);
  EXPECT_EQ(journal, (Journal_t{
                         "masque 0.00 B2:B4,D2:D4",
                         "masque #,##0.00 C2:C4,E2:E4",
                         "format B +masque C2:C4,E2:E4",
                         "alerte C2:C4,E2:E4",
                         "format alerte2 +masque +alerte C10",
                         "formule =\"MONTANT > 2\" C10",
                         "format alerte3 +masque +alerte D10",
                         "formule =\"MONTANT > 9\" D10",
                         "format alerte2 +masque +alerte C10",
                         "formule =\"MONTANT > 2\" C10",
                         "format alerte3 +masque +alerte C11",
                         "formule =\"MONTANT > 9\" C11",
                         "masque 0% B2",
                         "masque #,##0.00 B3",
                     }));
}

TEST_F(FormaterListingTest, MessagesDesEtapesDansLesDeuxFormes) {
  // A cross-tab with totals, a zebra listing and a cell table, all formatted at once.
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("REG", fColonne), "REG");
  Nom(Indicateur("QTE", aSomme), "QTE");
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  Grille({"A,N,1", "A,S,2", "B,N,4"});
  Colonne("NOM");
  report->IsFormatZebre = true;
  auto listing = Table(5);
  TzrChampReport* cellule = Nom(Placer(biQuantite, fCellule), "B");
  cellule->zrFormatCellule().IsActif = true;
  TzrTableauSimple cellules(report, 1, 1, 0, ptAucune, ptAucune, 0, 0, false);
  struct Cas {
    const char* panne;
    bool isDetail;
    std::string message;
    std::string detail;
  };
  // Each step puts its own line before the message of the step inside it. A detailed error adds
  // its message as a last line and keeps its detail. A plain error adds no line and its text
  // becomes the detail, so a failing mask gives two step lines and "panne" as detail.
  const Cas cas[] = {
      {"LigneValeur", true, "Erreur pendant le formatage des valeurs des lignes du report\r\npanne", "détail"},
      {"IndicTotalColonne", true, "Erreur pendant le formatage des valeurs des totaux des colonnes\r\npanne", "détail"},
      {"IndicTotalColonne", false, "Erreur pendant le formatage des valeurs des totaux des colonnes", "panne"},
      {"IndicTotalLigne", false, "Erreur pendant le formatage des valeurs des totaux des lignes", "panne"},
      {"masque", false,
       "Erreur pendant le formatage des valeurs des indicateurs du report\r\n"
       "Erreur lors de l'affection du masque d'affichage",
       "panne"},
      // The listing's steps take the whole caught text as detail: its own detail too.
      {"Ligne2Listing", true, "Erreur pendant le formatage zébré du listing", "panne : détail"},
      {"LibelleListing", false, "Erreur pendant le formatage des libellés du listing", "panne"},
      {"B", false, "Erreur lors du formatage des cellules du report\r\nErreur lors du formatage des alertes du report",
       "panne"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.panne << c.isDetail);
    LeJournal().Panne = c.panne;
    LeJournal().IsPanneDetail = c.isDetail;
    try {
      // The three tables start at rows 2, 20 and 30 and do not overlap. The first failure ends the
      // sequence: a mask fails in the cross-tab already, while "B" is used only by the cell table
      // and needs the first two to succeed.
      FormaterTableauCroise(tableur.get(), *tableau, 2, 2, false, false);
      FormaterListing(tableur.get(), *listing, 20, 2);
      FormaterCellule(tableur.get(), cellules, 30, 2);
      ADD_FAILURE() << "no error";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.Detail(), c.detail);
    }
  }
  LeJournal().Panne.clear();
}

TEST_F(FormaterTest, LignesDesLibellesDeLignesEtDeColonnes) {
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("SUB", fLigne), "SUB");
  Nom(Dimension("REG", fColonne), "REG");
  Nom(Indicateur("QTE", aSomme), "QTE");
  // The two label rows move the data down by one: D2 holds the column field's label, row 3 holds
  // the row fields' labels in B and C beside the members N and S in D and E, and the data start at
  // row 4.
  report->IsAfficheLibelleLigne = true;
  report->IsAfficheLibelleColonne = true;
  Grille({"A,x,N,1", "A,y,S,2", "B,z,N,4"});
  const Journal_t journal = FormaterCroise();
  // The row-field label row stands above the data, the column-field label row on top.
  EXPECT_EQ(journal, (Journal_t{
                         "format LigneValeur +masque B4:C6",
                         "fusion B4:B5",
                         "format ColonneValeur +masque D3:E3",
                         "format IndicValeur D4:E6",
                         "masque #,##0.00 D4:E6",
                         "masque #,##0.00 D4:E6",
                         "format LigneLibelle +masque B3:C3",
                         "format ColonneLibelle +masque D2",
                     }));
}

TEST_F(FormaterTest, IndicateursEnLigneAvecPremierElementCache) {
  TzrChampReport* an = Nom(Dimension("AN", fLigne), "AN");
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("REG", fColonne), "REG");
  TzrChampReport* quantite = Nom(Indicateur("QTE", aSomme), "QTE");
  TzrChampReport* base = Nom(Indicateur("BASE", aSomme), "BASE");
  quantite->DifferenceVariation.Mode = aDifference;
  quantite->DifferenceVariation.IsReferenceLigne = true;
  // The difference starts again within each year: 2020 gives 4 - 1 = 3 for B and 2021 gives 2 - 6
  // = -4. The first category of each year has nothing to compare with, so its QTE row is removed.
  quantite->DifferenceVariation.ReferenceLigne = an;
  quantite->SetIsCacherElement1(true);
  base->SetzrMasque(std::make_unique<TzrMasque>("0.0", "0,0"));
  report->AlignementIndicateurTableau = alLigne;
  // Each year's first category hides its difference row: the walk over the rows as built skips it.
  EXPECT_EQ(Grille({"2020,A,N,1,5", "2020,B,N,4,6", "2021,A,N,6,7", "2021,B,N,2,8"}),
            (Journal_t{"||N", "2020|A|5", "2020|B|3", "2020|B|6", "2021|A|7", "2021|B|-4", "2021|B|8"}));
  // The rows no longer alternate: BASE has row 3, QTE 4, BASE 5 and 6, QTE 7 and BASE 8. A fixed
  // step of two rows would put the masks on the wrong cells; the expected areas are D4,D7 for QTE
  // and D3,D5:D6,D8 for BASE.
  EXPECT_EQ(FormaterCroise(), (Journal_t{
                                  "format LigneValeur +masque B3:C8",
                                  "fusion B3:B5",
                                  "fusion C4:C5",
                                  "fusion B6:B8",
                                  "fusion C7:C8",
                                  "format ColonneValeur +masque D2",
                                  "format IndicValeur D3:D8",
                                  "masque #,##0.00 D3:D8",
                                  "masque #,##0.00 D4,D7",
                                  "masque 0.0 D3,D5:D6,D8",
                              }));
}

TEST_F(FormaterTest, IndicateurCalculeParLeTableurGardeSaSelectionEntiere) {
  Nom(Dimension("CAT", fLigne), "CAT");
  Nom(Dimension("REG", fColonne), "REG");
  Nom(Indicateur("QTE", aSomme), "QTE");
  TzrChampReport* calcul = Nom(Indicateur("CALC", aSomme), "CALC");
  // A field computed by the spreadsheet needs its working range after formatting, because its
  // formulas are written to that selection.
  calcul->SetCalculType(cTableur);
  calcul->zrFormatCellule().IsActif = true;
  calcul->Alerte1().IsActif = true;
  calcul->Alerte1().Operateur = opaSuperieurA;
  calcul->Alerte1().Valeur1 = "2";
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  // Under N the columns are C for QTE and D for CALC, under S they are E and F, and the totals are
  // G and H. Rows 3 and 4 are the members and row 5 the total.
  Grille({"A,N,1,1", "A,S,2,2", "B,N,4,4"});
  const Journal_t journal = FormaterCroise();
  // The alert and the format again without totals, then the writer's selection: every cell of the
  // indicator, totals included.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "alerte D3:D4,F3:F4"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "format CALC -fond D3:D4,F3:F4"), journal.end());
  // Must be read after the formatting: the alert had narrowed the selection to D3:D4,F3:F4, and a
  // range left in that state would leave row 5 and column H without formulas.
  EXPECT_EQ(RangeDeTravail(calcul->zrFormatCellule())->AdresseString(false), "D3:D5,F3:F5,H3:H5");
}

}  // namespace
}  // namespace vantelo::testing
