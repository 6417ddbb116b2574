// What the editors show of models and fields: images, hints, display words, group paths, and the
// trees of fields and source tables, over a test project with real models.

#include <gtest/gtest.h>

#include <string>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Messages.h"
#include "core/TreeModel.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Masque.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// The texts of a tree in display order, each indented by two blanks per level.
std::string Plan(const TreeView& aArbre) {
  // Each text ends with a newline, so one string comparison checks order, nesting and wording
  // together. A top-level node has level 0 and gets no blanks; an empty tree gives an empty
  // string.
  std::string plan;
  for (const TreeNode* n : aArbre.Nodes()) plan += std::string(2 * n->Level(), ' ') + n->Text() + "\n";
  return plan;
}

// Switches the active language for the life of the object.
class ScopedLangue {
 public:
  // The initialiser reads the current language before the body switches it; the other way round,
  // the object would save the new language and restore nothing. In a loop body it gives the old
  // language back at the end of each round.
  explicit ScopedLangue(int aLangue) : FAncienne(LangueActive()) { ActiverLangue(aLangue); }
  ~ScopedLangue() { ActiverLangue(FAncienne); }

 private:
  int FAncienne;
};

class Presentation : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.Utilisateur = &marie;
    connexion = projet.Ajouter("Ventes");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Suivi");
    connexion->zrModeleList().Add(modele);
  }

  TzrChampBI* Champ(const std::string& aNom, TChampType aType = ftzrTexte, TCalculType aCalcul = cBDD) {
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aNom, aType, "x", 10, aCalcul);
    modele->zrChampBIList().Add(champ);
    return champ;
  }
  TzrChampBI* Groupe(const std::string& aNom, TzrChampBI* aParent = nullptr) {
    auto* groupe = new TzrChampBI(modele, &modele->zrChampBIList(), aNom, aParent);
    modele->zrChampBIList().Add(groupe);
    return groupe;
  }
  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType = ftzrTexte) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, 10);
    aTable->zrChampList().Add(champ);
    return champ;
  }

  // Declared before projet and so destroyed after it: the project keeps a pointer to this user.
  TestUtilisateur marie{"Marie"};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
};

// ---- Images, words and hints ----------------------------------------------------------------

TEST_F(Presentation, ImageOfABiField) {
  struct Cas {
    TChampType type;
    bool indicateur, index, agrege, cle, visible, groupe;
    int attendu;
  };
  // The images can be traced as sums. Text is 1, numeric 3 and time 6; an indicator adds 6, the
  // key adds 49, index and aggregation together add 36. The first row is 3 + 6 + 36 + 49 = 94, the
  // last 1 + 49 = 50. A hidden field gives -1, but a group gives 0 even when hidden.
  const Cas cas[] = {
      {ftzrNumerique, true, true, true, true, true, false, 94},
      {ftzrNumerique, true, true, true, true, false, false, -1},
      {ftzrNumerique, true, true, true, true, false, true, 0},  // the group rule wins
      {ftzrTexte, false, false, false, false, true, false, 1},
      {ftzrTime, false, false, false, false, true, false, 6},
      {ftzrDate, true, false, false, false, true, false, 11},
      {ftzrBooleen, false, true, false, false, true, false, 14},
      {ftzrDateTime, false, false, true, false, true, false, 28},
      {ftzrTexte, false, false, false, true, true, false, 50},
  };
  for (const Cas& c : cas) {
    TzrChampBI* champ = Champ("C", c.type);
    champ->SetQualification(c.indicateur ? qIndicateur : qDimension);
    champ->SetIsIndex(c.index);
    champ->SetAgregation(c.agrege ? aSomme : aAucune);
    champ->SetIsClePrimaire(c.cle);
    champ->SetIsVisible(c.visible);
    champ->SetIsGroupe(c.groupe);
    EXPECT_EQ(champ->ImageIndex(), c.attendu) << c.type << c.indicateur << c.index << c.agrege << c.cle << c.visible;
  }
  // A column's image is its type's.
  TzrTable* table = Table("CLIENT", "C");
  EXPECT_EQ(Colonne(table, "N", ftzrNumerique)->ImageIndex(), 3);
}

TEST(MotsChamp, WordsInEachLanguage) {
  struct Cas {
    int langue;
    TChampType type;
    const char* motType;
    TAgregationType agregation;
    const char* motAgregation;
    TQualificationType qualif;
    const char* motQualif;
  };
  // The aggregation word is converted both ways. The Aucune row would pass for an unknown word
  // too, because aAucune is also the fallback; the other rows prove that a word is recognised.
  const Cas cas[] = {
      {kLangueFrancais, ftzrTexte, "Texte", aAucune, "Aucune", qDimension, "Dimension d'analyse"},
      {kLangueFrancais, ftzrBooleen, "Booléen", aNombreDeSansDoublon, "Nombre de (sans doublons)", qIndicateur,
       "Indicateur"},
      {kLangueFrancais, ftzrDateTime, "Date et heure", aMoyenne, "Moyenne", qIndicateur, "Indicateur"},
      {kLangueFrancais, ftzrTime, "Heure", aNombreDe, "Nombre de", qIndicateur, "Indicateur"},
      {kLangueAnglais, ftzrNumerique, "Numeric", aSomme, "Sum", qDimension, "Analysis dimension"},
      {kLangueAnglais, ftzrTime, "Hour", aNombreDeSansDoublon, "Number of (without duplicate entries)", qIndicateur,
       "Indicator"},
      {kLangueAnglais, ftzrDate, "Date", aMaximum, "Maximum", qIndicateur, "Indicator"},
  };
  for (const Cas& c : cas) {
    ScopedLangue langue(c.langue);
    EXPECT_EQ(TzrChamp::ClassConvertirChampTypeToTexte(c.type), c.motType);
    EXPECT_EQ(TzrChampBI::ClassConvertirAgregationToTexte(c.agregation), c.motAgregation);
    EXPECT_EQ(TzrChampBI::ClassConvertirTexteToAgregation(c.motAgregation), c.agregation) << c.motAgregation;
    EXPECT_EQ(TzrChampBI::ClassConvertirQualificationToTexte(c.qualif), c.motQualif);
  }
  // The loop's language switches are undone here, and the checks down to the next switch need the
  // starting language to be French. aDefaut gives an empty word, which reads back as aAucune, so
  // this value does not survive the round trip.
  EXPECT_EQ(TzrChampBI::ClassConvertirAgregationToTexte(aDefaut), "");

  // Words are read back only in the active language; anything else gives no aggregation.
  EXPECT_EQ(TzrChampBI::ClassConvertirTexteToAgregation("Somme"), aSomme);
  EXPECT_EQ(TzrChampBI::ClassConvertirTexteToAgregation("somme"), aAucune);
  EXPECT_EQ(TzrChampBI::ClassConvertirTexteToAgregation(""), aAucune);
  ScopedLangue anglais(kLangueAnglais);
  EXPECT_EQ(TzrChampBI::ClassConvertirTexteToAgregation("Somme"), aAucune);
}

TEST_F(Presentation, HintOfAColumn) {
  TzrTable* table = Table("CLIENT", "C");
  TzrChamp* code = Colonne(table, "CODE");
  // Lines are joined by a carriage return, with none at the end. The size is shown for text but
  // not for a number, although both columns have size 10. The hint is built at each call, so the
  // same column answers in English after the switch.
  EXPECT_EQ(code->HintProp(), "Nom : CODE\rType du champ : Texte(10)");
  TzrChamp* montant = Colonne(table, "MONTANT", ftzrNumerique);
  montant->SetDescriptionBDD("Montant HT");
  EXPECT_EQ(montant->HintProp(), "Nom : MONTANT\rType du champ : Numérique\rDescription AS400 : Montant HT");
  ScopedLangue anglais(kLangueAnglais);
  EXPECT_EQ(code->HintProp(), "Name : CODE\rField type : Text(10)");
}

TEST_F(Presentation, HintOfABiField) {
  TzrChampBI* groupe = Groupe("Montants");
  groupe->SetNomSQL("GMONTANTS");
  EXPECT_EQ(groupe->HintProp(), "Nom : Montants\rNom SQL : GMONTANTS");

  TzrChampBI* ca = Champ("CA", ftzrNumerique);
  ca->SetNomSQL("CCA_");
  // The description, sort and aggregation lines are missing until the setters below have run. The
  // mask is read from the field itself, so the check does not depend on what the default mask
  // contains.
  EXPECT_EQ(ca->HintProp(),
            "Nom : CA\rType du champ : Numérique\rQualification : Dimension d'analyse\rIndex : Non\r"
            "Clé primaire : Non\rVisible : Oui\rNom SQL : CCA_\rMasque d'affichage : " +
                ca->zrMasque()->GetMasqueAfficher());

  ca->SetQualification(qIndicateur);
  ca->SetDescription("Chiffre d'affaires");
  ca->SetTri(tDecroissant);
  ca->SetAgregation(aSomme);
  ca->SetIsIndex(true);
  ca->SetIsClePrimaire(true);
  ca->SetIsVisible(false);
  // Of the two texts given here, the second is the one the hint shows.
  ca->SetzrMasque(TzrMasque::ClassCreerMasque("#,##0.00", "# ##0,00"));
  EXPECT_EQ(ca->HintProp(),
            "Nom : CA\rType du champ : Numérique\rQualification : Indicateur\rDescription : Chiffre d'affaires\r"
            "Tri : Décroissant\rAgregation : Somme\rIndex : Oui\rClé primaire : Oui\rVisible : Non\r"
            "Nom SQL : CCA_\rMasque d'affichage : # ##0,00");

  // A fixed member order is no sort; the label of the key line is never translated.
  ca->SetTri(tFixeAjoutFin);
  ca->SetAgregation(aDefaut);
  ScopedLangue anglais(kLangueAnglais);
  // aDefaut has an empty word, yet its line stays, with nothing after the label. The searches
  // include the carriage returns on both sides, so they match whole lines.
  const std::string hint = ca->HintProp();
  EXPECT_EQ(hint.find("Sort"), std::string::npos);
  EXPECT_NE(hint.find("\rAggregation : \r"), std::string::npos) << hint;
  EXPECT_NE(hint.find("\rClé primaire : Yes\r"), std::string::npos) << hint;
}

TEST_F(Presentation, GroupPaths) {
  TzrChampBI* ventes = Groupe("Ventes");
  TzrChampBI* nord = Groupe("Nord", ventes);
  TzrChampBI* ca = Champ("CA");
  ca->SetGroupeParent(nord);
  TzrChampBI* seul = Champ("Seul");

  // The path runs from the outermost group inwards. The flag of Arborescence matters for a group:
  // true gives the groups above it, false adds the group itself, so Nord gives Ventes or
  // Ventes/Nord.
  EXPECT_EQ(ca->NomComplet(), "Ventes/Nord/CA");
  EXPECT_EQ(ca->Arborescence(true), "Ventes/Nord");
  EXPECT_EQ(ca->Arborescence(false), "Ventes/Nord");  // only a group adds itself
  EXPECT_EQ(nord->Arborescence(true), "Ventes");
  EXPECT_EQ(nord->Arborescence(false), "Ventes/Nord");
  EXPECT_EQ(seul->NomComplet(), "Seul");
  EXPECT_EQ(seul->Arborescence(true), "");
  // The lookup needs the whole path from the top, so Nord/CA finds nothing. Groups are found the
  // same way as fields.
  EXPECT_EQ(modele->zrChampBIList().GetByNomComplet("Ventes/Nord/CA"), ca);
  EXPECT_EQ(modele->zrChampBIList().GetByNomComplet("Nord/CA"), nullptr);
  EXPECT_EQ(modele->zrChampBIList().GetByNomComplet("Ventes/Nord"), nord);

  // Groups that are each other's parent (a damaged document) still give a path.
  ventes->SetGroupeParent(nord);
  EXPECT_EQ(ca->NomComplet(), "Ventes/Nord/CA");
}

// ---- Field trees ----------------------------------------------------------------------------

// Fields listed before their group, a hidden field, a hidden group and a translated label.
class ArbreChamps : public Presentation {
 protected:
  // The list order is Avant, Caché, Ventes, CA, Nord, Apres, while Ventes holds Caché, CA and
  // Nord, and Nord holds Avant. Avant thus comes before both groups above it, and a fill taking
  // the list in a single pass would have no parent node for it yet.
  void SetUp() override {
    Presentation::SetUp();
    avant = Champ("Avant");
    cache = Champ("Caché");
    cache->SetIsVisible(false);
    ventes = Groupe("Ventes");
    ca = Champ("CA", ftzrNumerique);
    ca->SetQualification(qIndicateur);
    ca->SetzrTraductionListCommaText("EN=Turnover");
    nord = Groupe("Nord", ventes);
    nord->SetIsVisible(false);
    apres = Champ("Apres");
    avant->SetGroupeParent(nord);
    ca->SetGroupeParent(ventes);
    cache->SetGroupeParent(ventes);
    modele->ClearIsModified();
  }

  // Filling a tree must leave the flag and the parents as they were. A test that changes the model
  // after SetUp has to call ClearIsModified before the fill, or this check fails on the test's own
  // changes.
  void VerifierModeleIntact() const {
    EXPECT_FALSE(modele->IsModified());
    EXPECT_EQ(avant->GroupeParent(), nord);
    EXPECT_EQ(ca->GroupeParent(), ventes);
    EXPECT_EQ(nord->GroupeParent(), ventes);
  }

  TzrChampBI *avant = nullptr, *cache = nullptr, *ventes = nullptr, *ca = nullptr, *nord = nullptr, *apres = nullptr;
};

TEST_F(ArbreChamps, PlainTreeNeverChangesTheModel) {
  TzrLangue anglais(nullptr, nullptr, "EN", "English");
  struct Cas {
    bool afficherNonVisible;
    const TzrLangue* langue;
    const char* plan;
  };
  // The flag concerns hidden fields: Caché comes and goes with it, while the hidden group Nord
  // shows in both rows. With a language, CA shows its EN translation and a field without one keeps
  // its name.
  const Cas cas[] = {
      {false, nullptr, "Ventes\n  CA\n  Nord\n    Avant\nApres\n"},
      {true, &anglais, "Ventes\n  Caché\n  Turnover\n  Nord\n    Avant\nApres\n"},
  };
  for (const Cas& c : cas) {
    TreeView arbre("tvChamp");
    // An old node, selected as well, shows that the fill empties the tree and leaves no selection
    // behind.
    arbre.Select(arbre.AddChild(nullptr, "ancien"));
    modele->zrChampBIList().RemplirTreeView(arbre, c.afficherNonVisible, c.langue);
    EXPECT_EQ(Plan(arbre), c.plan);
    VerifierModeleIntact();
    EXPECT_EQ(arbre.Selected(), nullptr);
    // The fill stores a shown field's node in its MyTag, and a field left out has null there. The
    // tree dies at the end of the round, so the tag must not be followed after that without a new
    // fill.
    EXPECT_EQ(avant->MyTag, arbre.FindByData(avant));
    EXPECT_EQ(static_cast<TreeNode*>(avant->MyTag)->Parent(), arbre.FindByData(nord));
    EXPECT_EQ(cache->MyTag, c.afficherNonVisible ? arbre.FindByData(cache) : nullptr);
    const TreeNode* noeudCA = arbre.FindByData(ca);
    EXPECT_EQ(noeudCA->ImageIndex, 3 + 6);
    EXPECT_EQ(noeudCA->SelectedIndex, 3 + 6);
    EXPECT_EQ(arbre.FindByData(nord)->ImageIndex, 0);
  }
}

TEST_F(ArbreChamps, HtmlTreeShowsGroupsAndVisibleFields) {
  TzrLangue anglais(nullptr, nullptr, "EN", "English");
  HtmlTreeView arbre("tvChampHTML");
  modele->zrChampBIList().RemplirTreeView(arbre, &anglais);
  // An HTML tree carries the image inside the text, with the same numbers as the plain tree. This
  // fill puts no blank after the tag, unlike RemplirtvChampDest below. The hidden group Nord is
  // shown, the hidden field Caché is not.
  EXPECT_EQ(Plan(arbre),
            "<IMG src=\"idx:0\">Ventes\n"
            "  <IMG src=\"idx:9\">Turnover\n"
            "  <IMG src=\"idx:0\">Nord\n"
            "    <IMG src=\"idx:1\">Avant\n"
            "<IMG src=\"idx:1\">Apres\n");
  VerifierModeleIntact();
  EXPECT_EQ(ca->MyTag, arbre.FindByData(ca));
  EXPECT_EQ(cache->MyTag, nullptr);
}

TEST_F(ArbreChamps, CalculatedFieldsIntoAnHtmlTree) {
  HtmlTreeView arbre("tvChampDest");
  arbre.AddChild(nullptr, "ancien");
  // The flags after the tree are: show what is hidden, empty the tree first, key fields alone.
  // Avant goes to the top level and not under Ventes, although Ventes is visible and holds Nord.
  modele->RemplirtvChampDest(arbre, false, true, false);
  // Hidden groups are left out here, so what they hold shows at the top.
  EXPECT_EQ(Plan(arbre),
            "<IMG src=\"idx:1\"> Avant\n<IMG src=\"idx:0\"> Ventes\n  <IMG src=\"idx:9\"> CA\n"
            "<IMG src=\"idx:1\"> Apres\n");
  modele->RemplirtvChampDest(arbre, true, false, false);
  // Count gives the top-level nodes: Avant, Ventes and Apres from the first fill, Ventes and Apres
  // from this one, where Avant sits under Nord. The tags now point to the nodes of this second
  // fill.
  EXPECT_EQ(arbre.Count(), 5u);  // not emptied first
  EXPECT_EQ(static_cast<TreeNode*>(avant->MyTag)->Parent(), nord->MyTag);
  VerifierModeleIntact();

  // Only the fields that may serve in the insert-or-update key, under one expanded node.
  ca->SetIsClePrimaire(true);
  apres->SetIsClePrimaire(true);
  // Ventes is marked as key too, and still no group is listed. The key fields stand flat under
  // Champs: CA has image 3 + 6 + 49 = 58, Apres 1 + 49 = 50.
  ventes->SetIsClePrimaire(true);
  modele->ClearIsModified();
  modele->RemplirtvChampDest(arbre, false, true, true);
  EXPECT_EQ(Plan(arbre), "Champs\n  <IMG src=\"idx:58\"> CA\n  <IMG src=\"idx:50\"> Apres\n");
  EXPECT_TRUE(arbre.TopItem(0)->Expanded());
  // Avant had a node from the fills above. Being left out resets its tag to null; otherwise it
  // would point to a node that the emptying removed.
  EXPECT_EQ(avant->MyTag, nullptr);
  EXPECT_FALSE(modele->IsModified());
}

TEST_F(ArbreChamps, CalculatedFieldsIntoAPlainTree) {
  TzrChampBI* formule = Champ("Formule", ftzrTexte, cInterne);
  formule->SetGroupeParent(ventes);
  modele->ClearIsModified();

  struct Cas {
    bool afficherInvisible;
    bool exclureTransformation;
    const char* plan;
  };
  // The hidden group Nord appears in both rows, unlike in the HTML version, and the first flag
  // decides on Caché alone. Formule is of type cInterne, so the last flag removes it. Children of
  // a group keep list order, which puts Formule after Nord.
  const Cas cas[] = {
      {false, false, "Dossier\n  Ventes\n    CA\n    Nord\n      Avant\n    Formule\n  Apres\n"},
      {true, true, "Dossier\n  Ventes\n    Caché\n    CA\n    Nord\n      Avant\n  Apres\n"},
  };
  for (const Cas& c : cas) {
    TreeView arbre("tvChampDest");
    // Emptying is limited to the given node: ancien below it goes, Dossier itself stays and
    // receives the fields.
    TreeNode* dossier = arbre.AddChild(nullptr, "Dossier");
    arbre.AddChild(dossier, "ancien");
    modele->RemplirtvChampDest(arbre, dossier, c.afficherInvisible, true, c.exclureTransformation);
    EXPECT_EQ(Plan(arbre), c.plan);
    EXPECT_EQ(arbre.FindByData(ca)->ImageIndex, 9);
    VerifierModeleIntact();
  }

  // Without a node, the fields go to the top level.
  TreeView arbre("tvChampDest");
  modele->RemplirtvChampDest(arbre, nullptr, false, true, true);
  EXPECT_EQ(Plan(arbre), "Ventes\n  CA\n  Nord\n    Avant\nApres\n");
}

TEST_F(Presentation, SourceTablesAndTheirColumns) {
  TzrTable* clients = Table("CLIENT", "Clients");
  TzrChamp* code = Colonne(clients, "CODE");
  code->SetDescriptionBDD("Code client");
  Colonne(clients, "VILLE");
  Table("VIDE", "Vide");
  modele->ClearIsModified();

  TreeView plain("tvSource");
  plain.AddChild(nullptr, "ancien");
  modele->RemplirTreeViewChampSource(plain);
  // A table shows its alias, and gets a node even without columns. A column shows its description
  // after a colon when it has one.
  EXPECT_EQ(Plan(plain), "Clients\n  CODE : Code client\n  VILLE\nVide\n");
  EXPECT_EQ(plain.TopItem(0)->ImageIndex, 49);
  EXPECT_EQ(plain.TopItem(0)->Data, clients);
  EXPECT_EQ(code->MyTag, plain.TopItem(0)->Item(0));
  EXPECT_EQ(plain.TopItem(0)->Item(0)->SelectedIndex, 1);

  HtmlTreeView html("tvSourceHTML");
  modele->RemplirTreeViewChampSource(html);
  EXPECT_EQ(Plan(html),
            "<IMG src=\"idx:49\"> Clients\n  <IMG src=\"idx:1\"> CODE : Code client\n"
            "  <IMG src=\"idx:1\"> VILLE\n<IMG src=\"idx:49\"> Vide\n");
  // The second fill moved the tag away from the plain tree's node, so a column is tied to one tree
  // at a time.
  EXPECT_EQ(code->MyTag, html.TopItem(0)->Item(0));
  EXPECT_FALSE(modele->IsModified());
}

// ---- The model's own node -------------------------------------------------------------------

TEST_F(Presentation, ModelImagesByTree) {
  struct Cas {
    const char* arbre;
    bool chargement;
    int image;
    int selection;
    bool messageImage;
    bool messageSelection;
  };
  // The tree's name and the loading flag choose the pair. lvResultat is known to ImageIndex but
  // not to SelectedIndex, which reports it and falls back to 6. A name unknown to both gives 5 and
  // 6 with a message from each, here even for a model that is not loading.
  const Cas cas[] = {
      {"tvModele", false, 13, 14, false, false}, {"tvModele", true, 5, 6, false, false},
      {"tvDossier", true, 5, 6, false, false},   {"tvModeleUtilisateur", false, 13, 14, false, false},
      {"tvConn", true, 5, 6, false, false},      {"tvTable", false, 13, 14, false, false},
      {"tvSource", true, 50, 50, false, false},  {"tvSource", false, 54, 50, false, false},
      {"lvResultat", false, 13, 6, false, true}, {"lvResultat", true, 5, 6, false, true},
      {"tvAutre", false, 5, 6, true, true},
  };
  for (const Cas& c : cas) {
    // A new scripted interface starts its message lists empty, so the counts belong to one row.
    // ImageIndex reports in dialogues, SelectedIndex in informations.
    ScopedScriptedUI ui;
    modele->SetIsChargement(c.chargement);
    EXPECT_EQ(modele->ImageIndex(c.arbre), c.image) << c.arbre;
    EXPECT_EQ(ui->dialogues.size(), c.messageImage ? 1u : 0u) << c.arbre;
    if (c.messageImage) {
      EXPECT_EQ(ui->dialogues[0].message, std::string("ImageIndex Modele Simple  ") + c.arbre);
      EXPECT_EQ(ui->dialogues[0].type, mtInformation);
    }
    EXPECT_EQ(modele->SelectedIndex(c.arbre), c.selection) << c.arbre;
    ASSERT_EQ(ui->informations.size(), c.messageSelection ? 1u : 0u) << c.arbre;
    if (c.messageSelection) {
      EXPECT_EQ(ui->informations[0], std::string("TzrModele.SelectedIndex, composant non reconnu : ") + c.arbre);
    }
  }
}

TEST_F(Presentation, ModelNodeInATree) {
  modele->SetIsChargement(false);
  auto* autre = new TzrModele(connexion, &connexion->zrModeleList(), "Autre");
  connexion->zrModeleList().Add(autre);

  TreeView arbre("tvModele");
  TreeNode* conn = connexion->CreerNoeud(arbre, false);
  // The last argument selects the new node. Images 13 and 14 belong to a model that is not
  // loading, which is why the flag is cleared at the start.
  TreeNode* noeud = modele->CreerNoeud(arbre, conn, true);
  EXPECT_EQ(noeud->Parent(), conn);
  EXPECT_EQ(noeud->Data, modele);
  EXPECT_EQ(noeud->ImageIndex, 13);
  EXPECT_EQ(noeud->SelectedIndex, 14);
  EXPECT_EQ(arbre.Selected(), noeud);
  // Under a node that shows another model: beside it.
  EXPECT_EQ(autre->CreerNoeud(arbre, noeud, false)->Parent(), conn);
  // Each model class gives its own pictures.
  auto* texte = new TzrModeleTexte(connexion, &connexion->zrModeleList(), "Fichier");
  connexion->zrModeleList().Add(texte);
  TreeNode* noeudTexte = texte->CreerNoeud(arbre, conn, false);
  EXPECT_EQ(noeudTexte->ImageIndex, texte->ImageIndex("tvModele"));
  EXPECT_EQ(noeudTexte->SelectedIndex, texte->SelectedIndex("tvModele"));
  EXPECT_NE(noeudTexte->ImageIndex, modele->ImageIndex("tvModele"));
  EXPECT_EQ(Plan(arbre), "Ventes\n  Suivi\n  Autre\n  Fichier\n");
}

}  // namespace
}  // namespace vantelo
