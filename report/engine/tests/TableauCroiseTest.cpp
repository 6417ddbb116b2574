// Golden grids of small cross-tabs: dimensions on rows and columns, totals and subtotals, podiums,
// percentages, running operations, fixed members and hidden fields.
#include <gtest/gtest.h>

#include <map>

#include "core/Exception.h"
#include "report/definition/NoeudFixer.h"
#include "report/engine/tests/TableauCroiseFixture.h"

namespace vantelo::testing {
namespace {

using Grille_t = std::vector<std::string>;

class TableauCroiseTest : public TableauCroiseFixture {};

// The four records of the two-by-two fixture, out of order.
const std::vector<std::string> kQuatre = {"B,S,4", "A,N,1", "A,S,2", "B,N,3"};

TEST_F(TableauCroiseTest, SansDimensionLignesSeulesEtLignesColonnes) {
  struct Cas {
    const char* nom;
    bool ligne;
    bool colonne;
    bool totaux;
    std::vector<std::string> enregistrements;
    Grille_t attendu;
  };
  const std::vector<Cas> cas = {
      {"sans dimension", false, false, false, {"5"}, {"5"}},
      {"lignes seules", true, false, true, {"B,4", "A,3"}, {"A|3", "B|4", "[T]|7"}},
      {"colonnes seules", false, true, true, {"S,4", "N,1"}, {"N|S|[T]", "1|4|5"}},
      {"lignes et colonnes", true, true, true, kQuatre, {"|N|S|[T]", "A|1|2|3", "B|3|4|7", "[T]|4|6|10"}},
      {"sans total", true, true, false, kQuatre, {"|N|S", "A|1|2", "B|3|4"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    if (c.ligne) Dimension("CAT", fLigne);
    if (c.colonne) Dimension("REG", fColonne);
    Indicateur("QTE", aSomme);
    report->SetTotalLigne(aSomme, c.totaux);
    report->SetTotalColonne(aSomme, c.totaux);
    EXPECT_EQ(Grille(c.enregistrements), c.attendu);
  }
}

// Two row fields with subtotals on the first, one column field, totals both ways.
TEST_F(TableauCroiseTest, SousTotauxEnPiedEtEnTete) {
  struct Cas {
    const char* nom;
    TPositionTotalType sousTotal;
    TPositionTotalType total;
    Grille_t attendu;
  };
  const std::vector<Cas> cas = {
      {"en pied", ptPied, ptPied,
       {"||N|S|[T]", "A|x|1|2|3", "A|y|3||3", "[ST]||4|2|6", "B|z||4|4", "[ST]|||4|4", "[T]||4|6|10"}},
      {"en tete", ptTete, ptTete,
       {"||N|S|[T]", "[T]||4|6|10", "[ST]||4|2|6", "A|x|1|2|3", "A|y|3||3", "[ST]|||4|4", "B|z||4|4"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    TzrChampReport* categorie = Dimension("CAT", fLigne);
    Dimension("SUB", fLigne);
    Dimension("REG", fColonne);
    Indicateur("QTE", aSomme);
    categorie->SetSousTotal(aSomme, true);
    categorie->PositionSousTotal = c.sousTotal;
    report->PositionTotalColonne = c.total;
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    EXPECT_EQ(Grille({"B,z,S,4", "A,x,N,1", "A,y,N,3", "A,x,S,2"}), c.attendu);
  }
}

// Amounts with cents add up exactly at every level, whichever engine orders the records first; a
// value with more decimals, an empty one and a whole number take their own ways through the sums.
TEST_F(TableauCroiseTest, MontantsAuxCentimesDansLesDeuxSens) {
  const Grille_t attendu = {"|N|S|[T]", "A|1,25|-0,05|1,2", "B|0,12345||0,12345", "C|3|2,5|5,5",
                            "[T]|4,37345|2,45|6,82345"};
  const std::string an = "A,N,\"1,25\"", as = "A,S,\"-0,05\"", bn = "B,N,\"0,12345\"", bs = "B,S,", cn = "C,N,3",
                    cs = "C,S,\"2,5\"";
  const std::vector<std::pair<const char*, std::vector<std::string>>> cas = {
      {"dans l'ordre des lignes", {an, as, bn, bs, cn, cs}},
      {"dans l'ordre des colonnes", {an, bn, cn, as, bs, cs}},
      {"en desordre", {cs, bn, as, cn, bs, an}},
  };
  for (const auto& [nom, enregistrements] : cas) {
    SCOPED_TRACE(nom);
    TearDown();
    SetUp();
    Dimension("CAT", fLigne);
    Dimension("REG", fColonne);
    Indicateur("QTE", aSomme);
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    EXPECT_EQ(Grille(enregistrements), attendu);
  }
}

TEST_F(TableauCroiseTest, PodiumAvecEtSansAutres) {
  const std::vector<std::string> enregistrements = {"A,N,1", "A,S,2", "B,N,3", "B,S,4", "C,N,1"};
  for (bool autre : {false, true}) {
    SCOPED_TRACE(autre ? "avec autres" : "sans autres");
    TearDown();
    SetUp();
    TzrChampReport* categorie = Dimension("CAT", fLigne);
    Dimension("REG", fColonne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    categorie->IsPodium = true;
    categorie->Podium.Indicateur = quantite;
    categorie->Podium.Sens = sHaut;
    categorie->Podium.PodiumType = sCount;
    categorie->Podium.Valeur = "1";
    categorie->Podium.IsAutre = autre;
    categorie->Podium.LibelleAutre = "Autres";
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    const Grille_t grille = Grille(enregistrements);
    if (autre) {
      EXPECT_EQ(grille, (Grille_t{"|N|S|[T]", "B|3|4|7", "Autres|2|2|4", "[T]|5|6|11"}));
      // The other members' records with the same dimensions were merged into one.
      EXPECT_EQ(liste->Count(), 4);
    } else {
      EXPECT_EQ(grille, (Grille_t{"|N|S|[T]", "B|3|4|7", "[T]|3|4|7"}));
      EXPECT_EQ(liste->Count(), 2);
    }
  }
}

TEST_F(TableauCroiseTest, PodiumSurLesColonnesReconstruitLesLignes) {
  Dimension("CAT", fLigne);
  TzrChampReport* region = Dimension("REG", fColonne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  region->IsPodium = true;
  region->Podium.Indicateur = quantite;
  region->Podium.Sens = sBas;
  region->Podium.PodiumType = sCount;
  region->Podium.Valeur = "1";
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille(kQuatre), (Grille_t{"|N|[T]", "A|1|1", "B|3|3", "[T]|4|4"}));
}

TEST_F(TableauCroiseTest, ValeursDePodiumIncorrectes) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  categorie->IsPodium = true;
  categorie->Podium.Indicateur = quantite;
  categorie->Podium.PodiumType = sCount;
  categorie->Podium.Valeur = "deux";
  EXPECT_THROW(Grille({"A,1", "B,2"}), ExceptionDetail);
  categorie->Podium.Valeur = "1,5";
  EXPECT_THROW(Grille({"A,1", "B,2"}), ExceptionDetail);

  // A percentage podium below the root whose base is no number names its field.
  categorie->IsPodium = false;
  TzrChampReport* sous = Dimension("SUB", fLigne);
  sous->IsPodium = true;
  sous->Podium.Indicateur = quantite;
  sous->Podium.PodiumType = sPourcentage;
  sous->Podium.Valeur = "50";
  try {
    Grille({"A,x,abc", "A,y,def"});
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find(sous->GetNom()), std::string::npos) << e.what();
  }
  // A percentage podium keeps the members that reach the share of their parent's total.
  EXPECT_EQ(Grille({"A,x,1", "A,y,6", "A,z,3", "B,w,2"}), (Grille_t{"A|y|6", "B|w|2"}));
}

TEST_F(TableauCroiseTest, MembresMelangeantNombresEtTextes) {
  TzrChampReport* numero = Dimension("NUM", fLigne);
  numero->SetTypeChamp(ftzrNumerique);
  Dimension("REG", fColonne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  quantite->Cumul.Mode = aCumul;
  quantite->Cumul.IsReferenceColonne = true;
  // Placeholder records are added for the empty cells and the groups sorted again.
  const Grille_t grille = Grille({"10,N,1", "abc,S,2", "2,N,3", ",S,4", "x,N,5", "2,S,6"});
  EXPECT_EQ(grille.size(), 6u);
  EXPECT_EQ(liste->Count(), 10);
}

TEST_F(TableauCroiseTest, PourcentagesParLigneColonneEtIndicateur) {
  struct Cas {
    const char* nom;
    bool ligne;
    bool colonne;
    Grille_t attendu;
  };
  const std::vector<Cas> cas = {
      {"des colonnes (reference lignes)", true, false,
       {"|N|S|[T]", "A|0,25|0,333333333333333|0,3", "B|0,75|0,666666666666667|0,7", "[T]|1|1|1"}},
      {"des lignes (reference colonnes)", false, true,
       {"|N|S|[T]", "A|0,333333333333333|0,666666666666667|1", "B|0,428571428571429|0,571428571428571|1",
        "[T]|0,4|0,6|1"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    Dimension("CAT", fLigne);
    Dimension("REG", fColonne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    quantite->Pourcentage.Mode = aPourcentage;
    quantite->Pourcentage.IsReferenceLigne = c.ligne;
    quantite->Pourcentage.IsReferenceColonne = c.colonne;
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    EXPECT_EQ(Grille(kQuatre), c.attendu);
  }
}

TEST_F(TableauCroiseTest, PourcentageDUnAutreIndicateur) {
  Dimension("CAT", fLigne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  TzrChampReport* base = Indicateur("BASE", aSomme);
  quantite->Pourcentage.Mode = aPourcentage;
  quantite->Pourcentage.IsReferenceIndicateur = true;
  quantite->Pourcentage.ReferenceIndicateur = base;
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille({"A,1,4", "B,3,6"}), (Grille_t{"A|0,25|4", "B|0,5|6", "[T]|0,4|10"}));
}

TEST_F(TableauCroiseTest, CumulRecommenceAChaqueMembreDeReference) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  quantite->Cumul.Mode = aCumul;
  quantite->Cumul.IsReferenceLigne = true;
  quantite->Cumul.ReferenceLigne = categorie;
  EXPECT_EQ(Grille({"B,z,3", "A,x,1", "B,w,4", "A,y,2"}), (Grille_t{"A|x|1", "A|y|3", "B|w|4", "B|z|7"}));
  // Without a reference field the cumul runs over the whole axis.
  quantite->Cumul.ReferenceLigne = nullptr;
  EXPECT_EQ(Grille({"B,z,3", "A,x,1", "B,w,4", "A,y,2"}), (Grille_t{"A|x|1", "A|y|3", "B|w|7", "B|z|10"}));
}

TEST_F(TableauCroiseTest, DifferenceCacheSonPremierElement) {
  Dimension("CAT", fLigne);
  Dimension("AN", fColonne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  quantite->DifferenceVariation.Mode = aDifference;
  quantite->DifferenceVariation.IsReferenceColonne = true;
  quantite->SetIsCacherElement1(true);
  EXPECT_EQ(Grille({"A,2020,1", "A,2021,4", "A,2022,6", "B,2020,2", "B,2021,1"}),
            (Grille_t{"|2021|2022", "A|3|2", "B|-1|-1"}));
}

TEST_F(TableauCroiseTest, MembresFixesEtChampsMasques) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Indicateur("QTE", aSomme);
  auto racine = std::make_unique<TzrNoeudFixerV4>();
  racine->Ajouter("B");
  racine->Ajouter("A");
  racine->Ajouter("D");
  report->IsFixerLigne = true;
  report->zrFixerLigne = racine.get();
  report->SetTotalColonne(aSomme, true);
  // C is in no fixed member: neither shown nor counted.
  EXPECT_EQ(Grille({"A,1", "C,5", "B,2"}), (Grille_t{"B|2", "A|1", "D|", "[T]|3"}));
  report->IsFixerLigne = false;
  report->zrFixerLigne = nullptr;

  // A hidden leading row field loses its label column; the total caption stays in the first
  // visible one.
  Dimension("SUB", fLigne);
  categorie->SetIsVisible(false);
  EXPECT_EQ(Grille({"A,x,1", "A,y,2", "B,z,4"}), (Grille_t{"x|1", "y|2", "z|4", "[T]|7"}));
}

TEST_F(TableauCroiseTest, SousTotauxCroises) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  TzrChampReport* region = Dimension("REG", fColonne);
  Dimension("AN", fColonne);
  Indicateur("QTE", aSomme);
  categorie->SetSousTotal(aSomme, true);
  region->SetSousTotal(aSomme, true);
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille({"B,z,N,21,4", "A,x,N,20,1", "A,y,S,20,2"}),
            (Grille_t{"||N|N|[ST]|S|[ST]|[T]", "||20|21||20||", "A|x|1||1|||1", "A|y||||2|2|2",
                      "[ST]||1||1|2|2|3", "B|z||4|4|||4", "[ST]|||4|4|||4", "[T]||1|4|5|2|2|7"}));
  // The cross subtotal cells are of their own kind.
  EXPECT_EQ(tableau->GetCellule(4, 4)->Emplacement, rnpIndicSsTotalCroise);
  EXPECT_EQ(tableau->GetCellule(7, 7)->Emplacement, rnpIndicTotalCroise);
}

TEST_F(TableauCroiseTest, PodiumsImbriquesEtAutresEnColonnes) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  TzrChampReport* sous = Dimension("SUB", fLigne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  for (TzrChampReport* champ : {categorie, sous}) {
    champ->IsPodium = true;
    champ->Podium.Indicateur = quantite;
    champ->Podium.PodiumType = sCount;
    champ->Podium.Valeur = "1";
    champ->Podium.LibelleAutre = "Autres";
  }
  sous->Podium.IsAutre = true;
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille({"A,x,1", "A,y,5", "A,z,2", "B,x,3", "B,w,1"}), (Grille_t{"A|y|5", "A|Autres|3", "[T]||8"}));
  EXPECT_EQ(liste->Count(), 2);

  TearDown();
  SetUp();
  Dimension("CAT", fLigne);
  TzrChampReport* region = Dimension("REG", fColonne);
  quantite = Indicateur("QTE", aSomme);
  region->IsPodium = true;
  region->Podium.Indicateur = quantite;
  region->Podium.PodiumType = sValue;
  region->Podium.Valeur = "5";
  region->Podium.IsAutre = true;
  region->Podium.LibelleAutre = "Autres";
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille(kQuatre), (Grille_t{"|S|Autres|[T]", "A|2|1|3", "B|4|3|7", "[T]|6|4|10"}));
}

TEST_F(TableauCroiseTest, MoyennesComptesEtExtremesDesSousTotaux) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Indicateur("M", aMoyenne);
  Indicateur("N", aNombreDe);
  Indicateur("X", aMaximum);
  categorie->SetSousTotal(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  // The average of A is over its three detail records (not the average of x's and y's averages);
  // a count of counts is their sum; a maximum ignores an empty value.
  EXPECT_EQ(Grille({"A,x,6,2,", "A,y,1,1,4", "A,y2,2,3,9", "B,z,,,"}),
            (Grille_t{"A|x|6|2|", "A|y|1|1|4", "A|y2|2|3|9", "[ST]||3|6|9", "B|z|||", "[ST]||||", "[T]||3|6|9"}));
}

// A subtotal's average adds its detail values in the records' order. Whole numbers beyond what a
// double holds exactly must not be added child by child instead: 1E16 - 1E16 + 1 in the records'
// order is 1, while the children's sums (1E16, then -1E16 + 1, which rounds to -1E16) give 0.
// The second category keeps small whole numbers, where both ways agree. (A cell of two records
// shows the last one's values.)
TEST_F(TableauCroiseTest, MoyenneDesSousTotauxDansLOrdreDesEnregistrements) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Indicateur("M", aMoyenne);
  Indicateur("S", aSomme);
  categorie->SetSousTotal(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  EXPECT_EQ(Grille({"A,x,10000000000000000,1", "A,y,-10000000000000000,2", "A,y,1,3", "B,z,4,4", "B,w,5,5"}),
            (Grille_t{"A|x|10000000000000000|1", "A|y|1|3", "[ST]||0,333333333333333|6", "B|w|5|5", "B|z|4|4",
                      "[ST]||4,5|9", "[T]||2|15"}));

  // The same with a column field: the column's subtotals of A add in the records' order of the
  // column (x, y, z: 1E16 + 1 rounds to 1E16, then 0), not in the order they were read (x, z,
  // y: 1).
  TearDown();
  SetUp();
  categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Dimension("REG", fColonne);
  Indicateur("M", aMoyenne);
  categorie->SetSousTotal(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  report->SetTotalLigne(aDefaut, true);
  EXPECT_EQ(Grille({"A,x,N,10000000000000000", "A,z,N,-10000000000000000", "A,y,N,1", "A,x,S,2", "A,y,S,4"}),
            (Grille_t{"||N|S|[T]", "A|x|10000000000000000|2|5E15", "A|y|1|4|2,5", "A|z|-10000000000000000||-1E16",
                      "[ST]||0|3|1,6", "[T]||0|3|1,6"}));
}

// Amounts with cents add up exactly as whole units of their decimals, whatever the order; a value
// written otherwise (an exponent, five decimals) is added as a double in the records' order.
TEST_F(TableauCroiseTest, SommesEtMoyennesDeMontantsACentimes) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Indicateur("S", aSomme);
  Indicateur("M", aMoyenne);
  categorie->SetSousTotal(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  Grille({"A,x,\"0,1\",\"0,25\"", "A,y,\"0,2\",\"-0,05\"", "A,z,1E2,\"0,3\"", "B,w,\"10,005\",\"1,12345\"",
          "B,v,-3,2"});
  std::map<std::string, std::pair<std::string, std::string>> obtenus;
  const TzrEnregistrementList& totaux = moteurs->SousTotaux();
  for (int i = 0; i < totaux.Count(); ++i) {
    const TzrEnregistrement& e = *totaux.GetItem(i);
    if (e.GetValeur(1) != kValueAll) continue;
    obtenus[e.GetValeur(0)] = {e.GetValeur(2), e.GetValeur(3)};
  }
  const std::map<std::string, std::pair<std::string, std::string>> attendus = {
      {"A", {"100,3", "0,166666666666667"}},
      {"B", {"7,005", "1,561725"}},
      {std::string(kValueAll), {"107,305", "0,72469"}},
  };
  EXPECT_EQ(obtenus, attendus);
}

// Amounts of twelve whole digits and cents: their units are too many for a sum of whole units
// kept beside the double, yet no amount may be lost from its subtotal (A: the large amount and
// the cents; the total: both categories).
TEST_F(TableauCroiseTest, MontantsDeDouzeChiffresDansLesSousTotaux) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Indicateur("S", aSomme);
  categorie->SetSousTotal(aDefaut, true);
  report->SetTotalColonne(aDefaut, true);
  Grille({"A,x,\"123456789012,34\"", "A,y,\"0,01\"", "A,z,\"-0,35\"", "B,w,\"2,5\"", "B,v,\"-987654321098,76\""});
  std::map<std::string, std::string> obtenus;
  const TzrEnregistrementList& totaux = moteurs->SousTotaux();
  for (int i = 0; i < totaux.Count(); ++i) {
    const TzrEnregistrement& e = *totaux.GetItem(i);
    if (e.GetValeur(1) == kValueAll) obtenus[e.GetValeur(0)] = e.GetValeur(2);
  }
  const std::map<std::string, std::string> attendus = {
      {"A", "123456789012"}, {"B", "-987654321096,26"}, {std::string(kValueAll), "-864197532084,26"}};
  EXPECT_EQ(obtenus, attendus);
}

// Records that share a place: the cell shows the one placed last in the report's order, also
// when ordering the records by column moved them (the values may be placed in another order
// only where no two records share a place).
TEST_F(TableauCroiseTest, EnregistrementsDeMemePlaceDansLOrdreDuReport) {
  Dimension("CAT", fLigne);
  Dimension("REG", fColonne);
  Indicateur("QTE", aSomme);
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(Grille({"B,S,7", "A,S,1", "B,N,5", "A,N,2", "A,S,3"}),
            (Grille_t{"|N|S|[T]", "A|2|3|6", "B|5|7|12", "[T]|7|11|18"}));
  EXPECT_EQ(Grille({"B,S,7", "A,S,1", "B,N,5", "A,N,2"}), (Grille_t{"|N|S|[T]", "A|2|1|3", "B|5|7|12", "[T]|7|8|15"}));
}

// In a multi-report a value repeated by the merge of two sub-reports counts once in a cross
// subtotal; a plain report adds it twice.
TEST_F(TableauCroiseTest, MultiReportValeurDupliqueeCompteeUneFois) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "multi-report" : "report");
    TearDown();
    SetUp();
    TzrChampReport* categorie = Dimension("CAT", fLigne);
    Dimension("SUB", fLigne);
    TzrChampReport* region = Dimension("REG", fColonne);
    Dimension("AN", fColonne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    quantite->HasDuplicata = true;
    categorie->SetSousTotal(aSomme, true);
    region->SetSousTotal(aSomme, true);
    report->SetTotalLigne(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    report->SetIsMultiReport(multi);
    Preparer = [](TzrEnregistrementList& aListe) {
      // The second record repeats the first one's quantity.
      aListe.GetItem(1)->SetIsDupliqued(4, true);
      aListe.GetItem(1)->SetzrEnregistrementOriginal(4, aListe.GetItem(0));
    };
    Grille({"A,x,N,2020,5", "A,y,N,2020,5", "A,y,S,2021,1"});
    const TzrEnregistrement* croise = nullptr;
    for (const TzrEnregistrement* e : moteurs->Ligne().SousTotalCroiseList(aSomme)) {
      if (e->GetValeur(0) == "A" && e->GetValeur(2) == "N") croise = e;
    }
    ASSERT_NE(croise, nullptr);
    EXPECT_EQ(croise->GetValeur(4), multi ? "5" : "10");
    Preparer = nullptr;
  }
}

}  // namespace
}  // namespace vantelo::testing
