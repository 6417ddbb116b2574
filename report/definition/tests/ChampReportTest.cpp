/*
 * Tests report fields in two groups: the object itself (defaults, creation from a model field,
 * list queries, renaming, deletion, cloning) and the comma text a field is saved as. The text
 * tests mostly go in a loop: Commentaire writes a field, Charger reads that text into a second
 * field, and the second field's text is compared with the first. This checks reader and writer
 * against each other, so where one exact key or value matters a test asserts it directly. Both
 * suite names are aliases of ReportFixture, and each test runs on a fresh fixture object.
 */
#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "model/objects/CommentText.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using ChampReportTexte = ReportFixture;
using ChampReportObjet = ReportFixture;

TEST_F(ChampReportObjet, NouveauChamp) {
  // Built directly rather than through Placer, so the test itself gives the field up with Liberer
  // at the end. The checks are EXPECT and not ASSERT, so a failed one still lets the test reach
  // that call.
  auto* champ = new TzrChampReport(report);
  EXPECT_TRUE(champ->IsChecked);
  EXPECT_EQ(champ->Fonction, fLigne);
  EXPECT_EQ(champ->CoefficientStocke(), "1");
  EXPECT_EQ(champ->PositionSousTotal, ptPied);
  EXPECT_EQ(champ->GetCountSousTotal(), 0);
  EXPECT_TRUE(champ->IsLibelleDynamique);
  EXPECT_TRUE(champ->IsDansLeGraphe);
  EXPECT_EQ(champ->GetCouleurSeuilHTML(), "#888888");
  EXPECT_EQ(champ->GetCouleurCourbeHTML(), "#888888");
  EXPECT_EQ(champ->Podium.Sens, sHaut);
  EXPECT_EQ(champ->Podium.PodiumType, sCount);
  EXPECT_EQ(champ->Podium.LibelleAutre, "Autres");
  EXPECT_FALSE(champ->GetIsAlerteActive());
  EXPECT_TRUE(champ->Symbole1().IsActif);
  champ->Liberer();
}

TEST_F(ChampReportObjet, CreationDepuisUnChampDuModele) {
  // Sort and fixed values are set on the model field before Placer runs: the report field takes
  // them over when it is created.
  biCategorie->SetFixer(tFixeAjoutFin);
  biCategorie->SetValeurFixerCommaText("Nord,Sud");
  TzrChampReport* fixe = Placer(biCategorie, fLigne);
  EXPECT_EQ(fixe->Tri(), tFixeAjoutFin);
  EXPECT_EQ(fixe->ValeurFixerCommaText(), "Nord,Sud");
  EXPECT_EQ(fixe->NomSlicer, "zrSlicerCATEGORY");
  // No fixed order was set on this source, so the new field falls back to the ascending sort.
  TzrChampReport* simple = Placer(biQuantite, fIndicateur);
  EXPECT_EQ(simple->Tri(), tCroissant);
  EXPECT_EQ(simple->zrChampSource(), biQuantite);
}

TEST_F(ChampReportObjet, UniqueIDEtCalcule) {
  TzrChampReport* cellule = Placer(biQuantite, fCellule);
  EXPECT_EQ(cellule->UniqueID(), cellule->AliasSQL() + "0");
  Placer(biQuantite, fConditionTri);
  // A condition of another role was placed just before, and this one carries the number 1 in its
  // suffix.
  TzrChampReport* condition = Placer(biCategorie, fConditionMemorise);
  EXPECT_EQ(condition->UniqueID(), condition->AliasSQL() + "_CD1");
  TzrChampReport* chiffre = Placer(biChiffre, fIndicateur);
  // The chiffre field gets its formula from the model, so the answer depends on the argument. With
  // true only a formula of the report itself counts, as the last check shows; with false the
  // model's formula counts too, except while the model is marked as loading.
  EXPECT_FALSE(chiffre->IsCalcule(true));
  EXPECT_TRUE(chiffre->IsCalcule(false));  // a formula of a model that is not loaded
  modele->SetIsChargement(true);
  EXPECT_FALSE(chiffre->IsCalcule(false));
  TzrChampReport* formule = Formule("Double", "[Quantité] * 2", fIndicateur);
  EXPECT_TRUE(formule->IsCalcule(true));
}

TEST_F(ChampReportObjet, ListeDesChamps) {
  // Held by reference, so the fields placed below show up in it without fetching the list again.
  TzrChampReportList& liste = report->zrChampLigneList();
  TzrChampReport* a = Placer(biCategorie, fLigne);
  TzrChampReport* b = Placer(biQuantite, fLigne);
  TzrChampReport* c = Placer(biChiffre, fLigne);
  TzrChampReport* d = Placer(biCategorie, fLigne);
  // From here a is checked but invisible, b is unchecked, c is checked but masked, and d is plain.
  // The checked fields are therefore a, c, d at indexes 0, 1, 2, while positions in the whole list
  // stay a, b, c, d from 0 to 3.
  b->IsChecked = false;
  a->SetIsVisible(false);
  c->IsMasqued = true;
  EXPECT_EQ(liste.CountChecked(), 3);
  EXPECT_EQ(liste.GetChecked(1), c);
  EXPECT_EQ(liste.IndexCheckedOf(d), 2);
  // Skips the invisible a and stops at c, index 1 among the checked fields: being masked does not
  // make a field invisible here.
  EXPECT_EQ(liste.IndexVisibleDansChecked(), 1);
  EXPECT_EQ(liste.Ecart(a, d, false), 1);  // a counted, b unchecked, c masked
  // Swapping the two ends only changes the sign.
  EXPECT_EQ(liste.Ecart(d, a, false), -1);
  EXPECT_EQ(liste.Ecart(a, a, true), 0);
  // With true, a is no longer counted either, so nothing is left between a and d.
  EXPECT_EQ(liste.Ecart(a, d, true), 0);
  // The argument is a position in the whole list: d is last at 3, although its index among the
  // checked fields is 2.
  EXPECT_TRUE(liste.IsDernierChecked(3));
  EXPECT_FALSE(liste.IsDernierChecked(2));
  // Only a lies before position 1, and it is both checked and invisible. Position 4 is past the
  // four fields and throws instead of being cut back to the end.
  EXPECT_EQ(liste.CountCheckedInvisibleAvant(1), 1);
  EXPECT_THROW(liste.CountCheckedInvisibleAvant(4), std::out_of_range);
  EXPECT_EQ(liste.Tri(), tCroissant);
  d->SetTri(tDecroissant);
  // One field with another sort is enough for the list to have no common value, which is reported
  // by a special constant and not by the first field's sort.
  EXPECT_EQ(liste.Tri(), TzrChampReportList::kValeurNonCommune);
  b->SetSousTotal(aSomme, true);
  // Only b of the four has the sum, which gives 2; the average is on none of them, which gives 0.
  // The unchecked b still counts.
  EXPECT_EQ(liste.StateAgregation(aSomme), 2);
  EXPECT_EQ(liste.StateAgregation(aMoyenne), 0);
  TzrChampReportList vide;
  // An empty list has no state to give and throws, whereas the common aggregation of an empty list
  // is simply reported as not common.
  EXPECT_THROW(vide.StateAgregation(aSomme), std::out_of_range);
  EXPECT_EQ(vide.Agregation(), TzrChampReportList::kValeurNonCommune);
  EXPECT_EQ(liste.NouveauLibelle("Total"), "Total");
  b->IsLibelleDynamique = false;
  c->IsLibelleDynamique = false;
  b->SetNom("Total");
  c->SetNom("Total2");
  // Names are tried in turn: "Total" is held by b and "Total2" by c, so the first free one is
  // "Total3". The earlier call returned "Total" unchanged because nobody held it yet.
  EXPECT_EQ(liste.NouveauLibelle("Total"), "Total3");
}

TEST_F(ChampReportObjet, OrdreFixePrepare) {
  TzrChampReport* champ = Placer(biCategorie, fLigne);
  champ->SetValeurFixerCommaText("Nord,Sud,Nord");
  // PositionFixer is only asked after this preparation step, which has to follow the setting of
  // the values.
  champ->PreparerFixer();
  EXPECT_EQ(champ->PositionFixer("Nord"), 0);
  EXPECT_EQ(champ->PositionFixer("Sud"), 1);
  // The match is case-sensitive, and a value that is not listed gives -1 rather than an error.
  EXPECT_EQ(champ->PositionFixer("nord"), -1);
  // The result 0,0,1 fits the values in sorted order (Nord, Nord, Sud), each with the position of
  // its first occurrence; the duplicate Nord at position 2 therefore gives 0.
  EXPECT_EQ(champ->ValeurFixerIndex().CommaText(), "0,0,1");
}

TEST_F(ChampReportObjet, RenommerReecritLesFormulesSoeurs) {
  TzrChampReport* a = Formule("A", "1", fIndicateur);
  TzrChampReport* b = Formule("B", "[A] + [A]", fIndicateur);
  auto assistant = std::make_unique<TzrAssistantTransfo>();
  auto paire = std::make_unique<TzrSiAlors>();
  paire->Si = "[A] > 1";
  paire->Alors = "[A]";
  assistant->zrSiAlorsList().Add(std::move(paire));
  assistant->Sinon = "-[A]";
  // The assistant is handed over before the rename, so that the rename finds references to a both
  // in b's own formula and in the assistant's texts.
  b->SetzrAssistantTransfo(std::move(assistant));
  // Renaming a has to reach the fields that mention it by name. Both occurrences in one formula
  // change, as do the condition and the Sinon text of the assistant.
  a->SetNom("C");
  EXPECT_EQ(b->TexteFormule(), "[C] + [C]");
  EXPECT_EQ(b->zrAssistantTransfo()->zrSiAlorsList().GetItem(0)->Si, "[C] > 1");
  EXPECT_EQ(b->zrAssistantTransfo()->Sinon, "-[C]");
  // The new name of a model field: nothing is rewritten.
  a->SetNom("QUANTITY");
  // [QUANTITY] in a formula could mean the model field as well, so b keeps its former text
  // although a does take the new name.
  EXPECT_EQ(b->TexteFormule(), "[C] + [C]");
  EXPECT_EQ(a->GetNom(), "QUANTITY");
}

TEST_F(ChampReportObjet, SuppressionEffaceLesSymboles) {
  TzrChampReport* base = Placer(biQuantite, fIndicateur);
  TzrChampReport* symbole = Formule("Feu", "", fIndicateur);
  symbole->IsSymbole = true;
  // A plain pointer to a field that is about to go. Supprimer has to clear it, or the symbol would
  // be left pointing at a deleted field.
  symbole->zrChampSymbole = base;
  base->Supprimer(false);
  EXPECT_EQ(symbole->zrChampSymbole, nullptr);
  // The symbol field itself stays in the list; only its link to the deleted field goes.
  EXPECT_EQ(report->zrChampIndicateurList().Count(), 1u);
}

TEST_F(ChampReportObjet, CloneGardeLesReglages) {
  TzrChampReport* champ = Placer(biQuantite, fIndicateur);
  champ->Alerte1().IsActif = true;
  champ->Alerte1().Valeur1 = "100";
  // Given with a decimal comma and read back below with a point: GetCoefficient returns the point
  // notation whatever was typed.
  champ->SetCoefficient("0,5");
  champ->IsDansLeGraphe = false;
  // The result has to be cast back to the field type, and the ASSERT after it stops the test
  // before a null pointer is used. The copy belongs to the caller, hence the Liberer below.
  auto* copie = dynamic_cast<TzrChampReport*>(champ->Clone(report, "Copie"));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Alerte1().Valeur1, "100");
  // The copy must own its alert: with a shared one, a change on either field would show on both.
  EXPECT_NE(&copie->Alerte1(), &champ->Alerte1());
  EXPECT_EQ(copie->GetCoefficient(), "0.5");
  EXPECT_TRUE(copie->IsDansLeGraphe);  // construction default
  // A copy of a field with a model source keeps the SQL name. A copy of a formula gets one of its
  // own instead, CALC becoming CALC2 further down.
  EXPECT_EQ(copie->GetNomSQL(), champ->GetNomSQL());
  copie->Liberer();
  TzrChampReport* formule = Formule("F", "[Quantité] * 2", fIndicateur);
  formule->SetNomSQL("CALC");
  auto* copieFormule = dynamic_cast<TzrChampReport*>(formule->Clone(report, "F2"));
  EXPECT_EQ(copieFormule->GetNomSQL(), "CALC2");
  copieFormule->Liberer();
}

// ---------------------------------------------------------------------------------------------
// Comment text

TEST_F(ChampReportTexte, ChampLigneDoreeEtNomAvecBlanc) {
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  // The text is spelled out in full, so the order of the keys is checked too. Flags are written as
  // 0 for false and -1 for true.
  EXPECT_EQ(ligne->Commentaire(false),
            "Nom=CATEGORY,Libelle=CATEGORY,NomSQL=" + ligne->GetNomSQL() +
                ",Fonction=fLigne,Tri=tCroissant,HasDrillUpDown=0,PositionSousTotal=ptPied,IsInsererLigne=0,"
                "IsInsererSautPage=0,IsLibelleDynamique=-1");
  TzrChampReport* chiffre = Placer(biChiffre, fLigne);
  // rfind with position 0 is a "starts with" test. The quotes enclose the whole key=value item,
  // not just the value, once the value contains a blank.
  EXPECT_EQ(chiffre->Commentaire(false).rfind("\"Nom=Chiffre d'affaires\",\"Libelle=Chiffre d'affaires\",", 0), 0u);
}

// Writes a field, reads it into a new field of the same report and writes that one again.
std::string AllerRetour(ReportFixture& aFixture, TzrChampReport* aChamp, bool aZoneListing = false) {
  const std::string texte = aChamp->Commentaire(false);
  // The zone flag comes from the caller because the reader does not take it from the text: without
  // it a listing field reads back with HasZoneListing false and its text would differ.
  TzrChampReport* relu = aFixture.Charger(texte, false, false, aZoneListing);
  return relu->Commentaire(false);
}

// A formula field with the mask a loaded one gets.
void MasqueParDefaut(TzrChampReport* aChamp) { aChamp->SetzrMasque(aChamp->MasqueNatifParDefaut()->Clone()); }

TEST_F(ChampReportTexte, AllerRetourDeChaqueRole) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  indicateur->Alerte1().IsActif = true;
  // This operator needs both bounds, so a trip that lost Valeur2 would show up in the text.
  indicateur->Alerte1().Operateur = opaComprisEntre;
  indicateur->Alerte1().Valeur1 = "10";
  indicateur->Alerte1().Valeur2 = "20";
  indicateur->Alerte1().Format().CouleurFond = 255;  // a nested comma text
  indicateur->Alerte1().IsAfficher = true;
  indicateur->IsAlerte2007 = true;
  indicateur->Alerte2007 = aSurbrillanceEntre;
  indicateur->Alerte2007_Detail1 = "1";
  indicateur->Alerte2007_Detail2 = "5";
  indicateur->Alerte2007_Format = 3;
  indicateur->Pourcentage.Mode = aPourcentage;
  indicateur->Pourcentage.IsReferenceLigne = true;
  indicateur->Cumul.Mode = aCumul;
  indicateur->Cumul.IsReferenceLigne = true;
  indicateur->DifferenceVariation.Mode = aVariation;
  indicateur->SetIsCacherElement1(true);
  EXPECT_EQ(AllerRetour(*this, indicateur), indicateur->Commentaire(false));

  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  ligne->SetTri(tFixeSansAjout);
  // The second value contains a comma, so quoting goes two levels deep: once inside the list of
  // values and once more around the whole item in the field's text.
  ligne->SetValeurFixerCommaText("Nord,\"Sud, Ouest\"");
  ligne->IsPodium = true;
  // Points at the indicator placed above, so this text has to carry a reference to another field
  // of the report.
  ligne->Podium.Indicateur = indicateur;
  ligne->Podium.Valeur = "{name:Zone}";
  ligne->SetSousTotal(aSomme, true);
  ligne->SetSousTotal(aMoyenne, true);
  ligne->IsDrillUpDown = true;
  EXPECT_EQ(AllerRetour(*this, ligne), ligne->Commentaire(false));
  // Several subtotals share one key, and the comma between them forces quotes around the item.
  EXPECT_NE(ligne->Commentaire(false).find("\"SousTotal=aSomme,aMoyenne\""), std::string::npos);

  TzrChampReport* listing = Placer(biChiffre, fListing);
  listing->HasZoneListing = true;
  listing->NomZoneListing = "ZoneCA";
  listing->IsAjouterSlicer = true;
  listing->NomSlicer = "zrSlicerCA";
  listing->SetNoOrdreTri(2);
  EXPECT_EQ(AllerRetour(*this, listing, true), listing->Commentaire(false));

  TzrChampReport* rupture = Placer(biCategorie, fRupture);
  rupture->TypeRupture = rFeuille;
  rupture->IsAfficherRupture = false;
  EXPECT_EQ(AllerRetour(*this, rupture), rupture->Commentaire(false));

  TzrChampReport* seuil = Placer(biQuantite, fSeuilCouleur);
  seuil->CouleurSeuil = 0x00FF00;
  EXPECT_EQ(AllerRetour(*this, seuil), seuil->Commentaire(false));

  TzrChampReport* cellule = Placer(biQuantite, fCellule);
  // The decimal comma is also the separator of the items, so the coefficient only survives if its
  // item is quoted.
  cellule->SetCoefficient("2,5");
  EXPECT_EQ(AllerRetour(*this, cellule), cellule->Commentaire(false));

  // These roles are tested with the settings they get at creation; the role is added to the
  // message because the loop would otherwise hide which one failed.
  for (TFonctionType role : {fCondition, fConditionMemorise, fConditionTri, fColonne}) {
    TzrChampReport* champ = Placer(biCategorie, role);
    EXPECT_EQ(AllerRetour(*this, champ), champ->Commentaire(false)) << IdentifiantEnum(role);
  }

  TzrChampReport* formule = Formule("Marge", "[(L).(UNIT_PRICE)] - 1", fIndicateur);
  formule->SetNomSQL("CALC");
  formule->SetAgregation(aMoyenne);
  formule->IsLibelleDynamique = false;
  formule->zrTraductionList().SetValue("EN", "Margin");
  // Loading gives a formula its default mask. The original gets the same one first, otherwise the
  // two texts could differ by the mask alone.
  MasqueParDefaut(formule);
  EXPECT_EQ(AllerRetour(*this, formule), formule->Commentaire(false));
}

TEST_F(ChampReportTexte, SymboleEtAssistant) {
  TzrChampReport* base = Placer(biQuantite, fIndicateur);
  TzrChampReport* symbole = Formule("Feu", "", fIndicateur, cInterne);
  symbole->IsSymbole = true;
  symbole->zrChampSymbole = base;
  symbole->Symbole = sSmiley;
  symbole->Symbole1().Operateur = opaSuperieurA;
  symbole->Symbole1().Valeur1 = "100";
  const std::string texte = symbole->Commentaire(false);
  // The link to the base field is written as a name, since a pointer cannot be saved.
  EXPECT_NE(texte.find("ChampSymbole=QUANTITY"), std::string::npos);
  TzrChampReport* relu = Charger(texte);
  // Reading a smiley symbol also sets up its display: the Wingdings font, in which J, L and K are
  // the happy, sad and neutral faces, and three alerts holding those letters.
  EXPECT_EQ(relu->zrFormatCellule().NomPolice(), "Wingdings");
  EXPECT_EQ(relu->Alerte1().Valeur1, "J");
  EXPECT_EQ(relu->Alerte2().Valeur1, "L");
  EXPECT_EQ(relu->Alerte3().Valeur1, "K");
  EXPECT_EQ(relu->Symbole1().Operateur, opaSuperieurA);
  EXPECT_EQ(relu->NomChampSymbole, "QUANTITY");
  // Stays in force for the rest of the test, so the assistant part below runs with tOpenOffice as
  // well. The same saved text now gives the letter with quotes around it.
  SetTypeTableur(tOpenOffice);
  EXPECT_EQ(Charger(texte)->Alerte1().Valeur1, "\"J\"");

  TzrChampReport* assistant = Formule("Classe", "", fLigne, cInterne);
  auto wizard = std::make_unique<TzrAssistantTransfo>();
  auto paire = std::make_unique<TzrSiAlors>();
  paire->Si = "[QUANTITY] > 10";
  paire->Alors = "\"Gros\"";
  wizard->zrSiAlorsList().Add(std::move(paire));
  wizard->Sinon = "\"Petit\"";
  // The formula must be generated before the next line moves the assistant away, since wizard is
  // null after the move.
  assistant->SetTexteFormule(wizard->GenererFormule(cInterne, GetTypeTableur()));
  assistant->SetzrAssistantTransfo(std::move(wizard));
  TzrChampReport* reluAssistant = Charger(assistant->Commentaire(false));
  ASSERT_NE(reluAssistant->zrAssistantTransfo(), nullptr);
  // The reloaded field must hold both the assistant and the very formula that assistant generates.
  EXPECT_EQ(reluAssistant->TexteFormule(), reluAssistant->zrAssistantTransfo()->GenererFormule(cInterne, tOpenOffice));
}

TEST_F(ChampReportTexte, OperationsEtClesAnciennes) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  indicateur->Cumul.Mode = aCumul;
  indicateur->Cumul.IsReferenceLigne = true;
  const std::string seul = indicateur->Commentaire(false);
  // A single operation is written with the shared OpIndic keys. The reader puts it back in the
  // right place by its kind: a running total goes to Cumul, a difference or variation to
  // DifferenceVariation.
  EXPECT_NE(seul.find("OpIndic=aCumul,OpIsRefL=-1"), std::string::npos);
  TzrChampReport* relu = Charger(seul);
  EXPECT_EQ(relu->Cumul.Mode, aCumul);
  EXPECT_TRUE(relu->Cumul.IsReferenceLigne);
  EXPECT_EQ(relu->DifferenceVariation.Mode, aValeur);

  const std::string nom = "NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fIndicateur,";
  struct Cas {
    std::string texte;
    TOperationIndicateurType cumul;
    TOperationIndicateurType difVar;
    std::string nomLigne;
  };
  // When a text has both forms of the row key, the long one wins: OpChampL=B with
  // OperationRefChampLigne=A gives A. The second text has only the short key and gives B. The
  // third carries two operations at once, each with keys of its own, and fills both places.
  for (const Cas& cas :
       {Cas{nom + "OperationIndicateur=aVariation,OperationIsReferenceLigne=-1,OpChampL=B,OperationRefChampLigne=A",
            aValeur, aVariation, "A"},
        Cas{nom + "OpIndic=aDifference,OpIsRefL=-1,OpChampL=B", aValeur, aDifference, "B"},
        Cas{nom + "Cumul=aCumul,DifVar=aVariation,DifVarIsLigne=-1,DifVarChpLigne=X", aCumul, aVariation, "X"}}) {
    TzrChampReport* champ = Charger(cas.texte);
    EXPECT_EQ(champ->Cumul.Mode, cas.cumul) << cas.texte;
    EXPECT_EQ(champ->DifferenceVariation.Mode, cas.difVar) << cas.texte;
    EXPECT_EQ(champ->DifferenceVariation.NomChampLigne, cas.nomLigne) << cas.texte;
  }
  // Older percentage and fixed-order keys.
  TzrChampReport* pourcentage = Charger(nom + "IsReferenceLigne=-1,RefChampL=B,RefChampLigne=A");
  EXPECT_TRUE(pourcentage->Pourcentage.IsReferenceLigne);
  // The same precedence holds for percentages: the long key RefChampLigne=A wins over RefChampL=B.
  EXPECT_EQ(pourcentage->Pourcentage.NomChampLigne, "A");
  const std::string ligne = "NomSQL=" + biCategorie->GetNomSQL() + ",Fonction=fLigne,Tri=tFixeSansAjout,";
  EXPECT_TRUE(Charger(ligne + "IsAfficheElementSansValeur=-1")->IsAfficherElementSansValeur());
  // Here the precedence is the other way round: the short key with 0 wins over the long key with
  // -1.
  EXPECT_FALSE(Charger(ligne + "IsAffEleSsValeur=0,IsAfficheElementSansValeur=-1")->IsAfficherElementSansValeur());
}

TEST_F(ChampReportTexte, ModeReduitEtLibelle) {
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  ligne->SetTri(tFixeAjoutDebut);
  ligne->SetValeurFixerCommaText("Nord,Sud");
  const std::string reduit = ligne->Commentaire(true);
  // The reduced text leaves the fixed values out, so reading it gives a field with an empty list
  // of values.
  EXPECT_EQ(reduit.find("Fixer="), std::string::npos);
  EXPECT_EQ(Charger(reduit)->ValeurFixer().Count(), 0u);

  // Without "IsLibelleDynamique": dynamic exactly when the stored name is the source's.
  const std::string base = "NomSQL=" + biCategorie->GetNomSQL() + ",Fonction=fLigne,";
  EXPECT_TRUE(Charger(base + "Nom=CATEGORY,Libelle=CATEGORY")->IsLibelleDynamique);
  // "Catégorie" is not the source's name CATEGORY, so the label is taken as fixed and the stored
  // name is kept.
  TzrChampReport* fixe = Charger(base + "Nom=Catégorie,Libelle=Catégorie");
  EXPECT_FALSE(fixe->IsLibelleDynamique);
  EXPECT_EQ(fixe->GetNom(), "Catégorie");
}

TEST_F(ChampReportTexte, ListingEtCellule) {
  const std::string listing = "NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fListing";
  TzrChampReport* zone = Charger(listing, false, false, true);
  EXPECT_TRUE(zone->HasZoneListing);
  EXPECT_EQ(zone->NomZoneListing, "");
  // The caller's flag decides, not the text: without the fourth argument even HasZoneListing=-1 is
  // passed over.
  EXPECT_FALSE(Charger(listing + ",HasZoneListing=-1,NomZoneListing=Z")->HasZoneListing);
  // The first alert inactive: listing and cell fields keep the flag false, indicators get true.
  EXPECT_FALSE(Charger(listing)->IsAlerteInclureTotal);
  EXPECT_FALSE(Charger("NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fCellule")->IsAlerteInclureTotal);
  EXPECT_TRUE(Charger("NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fIndicateur")->IsAlerteInclureTotal);
  // "Coeff" in either notation reads as a number of the process settings and writes back as stored.
  TzrChampReport* demi = Charger("NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fIndicateur,Coeff=0.5");
  EXPECT_EQ(demi->CoefficientStocke(), "0,5");
  EXPECT_EQ(demi->GetCoefficient(), "0.5");
  EXPECT_NE(demi->Commentaire(false).find("Coeff=0,5"), std::string::npos);
  // A coefficient that is not a number falls back to "1" without an error, unlike the unreadable
  // colours in EntreesIncorrectes, which throw.
  EXPECT_EQ(Charger("NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fIndicateur,Coeff=x")->CoefficientStocke(), "1");
}

TEST_F(ChampReportTexte, EntreesIncorrectes) {
  const std::string ligne = "NomSQL=" + biCategorie->GetNomSQL() + ",Fonction=fLigne";
  // Unknown identifiers give the key's default, never an out-of-range value.
  TzrChampReport* champ = Charger(ligne + ",Tri=tAuHasard,PositionSousTotal=ptMilieu");
  // The default for an unreadable sort is tAucun, not the ascending sort that a newly placed field
  // has.
  EXPECT_EQ(champ->Tri(), tAucun);
  EXPECT_EQ(champ->PositionSousTotal, ptPied);
  struct Cas {
    std::string texte;
    std::string cle;
  };
  // Each text has one bad item, and cle is the word the error must mention so that a user can find
  // it: the key for a bad value, or the offending name for an unknown field or role.
  for (const Cas& cas : {Cas{ligne + ",IsPodium=-1,RIsAllValues=peut-etre", "RIsAllValues"},
                         Cas{"NomSQL=" + biQuantite->GetNomSQL() +
                                 ",Fonction=fIndicateur,A1Operateur=opaEgalA,"
                                 "IsAlerte2007=-1,Alerte2007=aSurbrillanceSup,Alerte2007F=rouge",
                             "Alerte2007F"},
                         Cas{"NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fSeuilCouleur,Couleur=vert", "Couleur"},
                         Cas{"NomSQL=" + biQuantite->GetNomSQL() +
                                 ",Fonction=fIndicateur,A1Operateur=opaEgalA,"
                                 "\"A1Format=Fond=bleu\"",
                             "Fond"},
                         Cas{"NomSQL=INCONNU,Nom=Disparu,Fonction=fLigne", "Disparu"},
                         Cas{"NomSQL=" + biQuantite->GetNomSQL() + ",Fonction=fRole", "fRole"}}) {
    // Counted before and after, because a failed load must not leave a half-read field among the
    // rows.
    const std::size_t avant = report->zrChampLigneList().Count();
    try {
      Charger(cas.texte);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining texts are still tried.
      ADD_FAILURE() << "no error: " << cas.texte;
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(std::string(e.what()).find(cas.cle), std::string::npos) << e.what();
    }
    EXPECT_EQ(report->zrChampLigneList().Count(), avant);
  }
  // A symbol key on a row field is ignored: the field keeps its source and reads back the same.
  TzrChampReport* ligneSymbole = Charger(ligne + ",IsSymbole=-1,Symbole=sFeu");
  EXPECT_FALSE(ligneSymbole->IsSymbole);
  EXPECT_EQ(Charger(ligneSymbole->Commentaire(false))->Commentaire(false), ligneSymbole->Commentaire(false));
  // A report without a model loads the field without a source.
  report->SetzrModele(nullptr);
  // The same unknown name is an error while the report has a model. Without one there is nothing
  // to look it up in, and the type falls back to text.
  TzrChampReport* sansSource = Charger("NomSQL=INCONNU,Nom=Disparu,Fonction=fLigne");
  EXPECT_EQ(sansSource->zrChampSource(), nullptr);
  EXPECT_EQ(sansSource->TypeChamp(), ftzrTexte);
}

}  // namespace
}  // namespace vantelo::testing
