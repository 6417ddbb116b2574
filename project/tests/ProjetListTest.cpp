/*
 * Checks how the stored list of projects is read, ordered, marked and written back. A test puts
 * raw text into registry values through the fixture, has a list load them with Charger under a
 * given root key, then compares the names, folders and marks. Tests that save read the registry
 * again afterwards, and sometimes an XML document. In the tests that loop over a table of cases,
 * stored values and scripted answers outlive a turn, so they are set again for each case.
 */
#include "project/ProjetList.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ProjetRegistre.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

class ProjetListTest : public ProjetFixture {
 protected:
  // The list's (name, folder) pairs in order.
  static std::vector<std::pair<std::string, std::string>> Contenu(const TzrProjetReadOnlyList& aListe) {
    std::vector<std::pair<std::string, std::string>> contenu;
    for (std::size_t i = 0; i < aListe.Count(); ++i)
      contenu.emplace_back(aListe.GetItem(i)->GetNom(), aListe.GetItem(i)->GetCheminKernfold());
    return contenu;
  }
  // Names come in list order, not in the order of the "ETL" value. An unnamed project gives "", so
  // {""} means one marked project and {} means none.
  static std::vector<std::string> MarquesETL(const TzrProjetList& aListe) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aListe.Count(); ++i)
      if (aListe.GetItem(i)->IsETL) noms.push_back(aListe.GetItem(i)->GetNom());
    return noms;
  }
  using Contenus = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(ProjetListTest, EntriesByProductType) {
  WriteFileText(dossiers / "Achats" / "Intake.ini", "[Parametre]\nNom=Achats stockés\n");
  // "Vide=" has no folder and is dropped, which leaves four projects of the five entries. As
  // pConsole, an unnamed one takes the name in its Intake.ini or else "Projet" plus its position
  // in this text: "/P/Vide" is third, so Projet3, and "=/P/SansNom/" is fifth, so Projet5, the
  // dropped entry being counted.
  const std::string entrees = "Ventes=/P/Ventes/," + Kernfold("Achats") + ",/P/Vide,Vide=,=/P/SansNom/";
  struct Cas {
    TProduitType produit;
    Contenus attendu;
    // Loading alone can change the value: pBuilder leaves the text as it was, while pConsole
    // stores the names it found, sorted, and quotes the whole entry that holds a space.
    std::string apresEnregistrement;  // "CheminKernfoldList" afterwards
  } cas[] = {
      {pBuilder, {{"", "/P/SansNom/"}, {"", "/P/Vide/"}, {"", Kernfold("Achats")}, {"Ventes", "/P/Ventes/"}}, entrees},
      {pConsole,
       {{"Achats stockés", Kernfold("Achats")},
        {"Projet3", "/P/Vide/"},
        {"Projet5", "/P/SansNom/"},
        {"Ventes", "/P/Ventes/"}},
       "\"Achats stockés=" + Kernfold("Achats") + "\",Projet3=/P/Vide/,Projet5=/P/SansNom/,Ventes=/P/Ventes/"},
  };
  for (const Cas& c : cas) {
    SetProduitType(c.produit);
    EcrireConnexion("CheminKernfoldList", entrees);
    TzrProjetList liste;
    liste.Charger(nullptr, true, HKEY_CURRENT_USER);
    EXPECT_EQ(Contenu(liste), c.attendu);
    EXPECT_EQ(LireConnexion("CheminKernfoldList"), c.apresEnregistrement);

    TzrProjetReadOnlyList references;
    EXPECT_EQ(references.Charger(nullptr, true, HKEY_CURRENT_USER), nullptr);
    EXPECT_EQ(references.Count(), c.attendu.size());
  }
}

TEST_F(ProjetListTest, CurrentProjectAndLoadingRunMarks) {
  // The stored order is B, C, A. pBuilder sorts by name, while pIntake keeps the stored order
  // except for the projects of the run. With "ETL" at "/P/C/,/P/A/", C and A come first, then B.
  // With "/P/X/,/P/C/", the unknown X uses up index 0, so C belongs at index 1, where it already
  // is, and B stays first.
  struct Cas {
    std::string nom;
    TProduitType produit;
    // Without it the first stored entry, B, is current, although A is first after sorting. A
    // folder not in the list, "/P/D", is added as a project with an empty name.
    std::optional<std::string> courant;  // "zrCheminKernfold"
    // Absent and empty differ: absent marks the current project, empty marks none.
    std::optional<std::string> etl;      // "ETL"
    std::string attenduCourant;
    std::vector<std::string> attenduETL;
    std::vector<std::string> ordre;
  } cas[] = {
      {"ETL absent: the current project", pBuilder, "/P/B/", std::nullopt, "B", {"B"}, {"A", "B", "C"}},
      {"ETL empty: none", pBuilder, "/P/B/", "", "B", {}, {"A", "B", "C"}},
      {"no current value: the first", pBuilder, std::nullopt, std::nullopt, "B", {"B"}, {"A", "B", "C"}},
      {"current not listed: added", pBuilder, "/P/D", std::nullopt, "", {""}, {"", "A", "B", "C"}},
      {"ETL naming no project", pBuilder, std::nullopt, "/P/X/,/P/C/", "B", {"C"}, {"A", "B", "C"}},
      {"Intake: run order first", pIntake, std::nullopt, "/P/C/,/P/A/", "B", {"C", "A"}, {"C", "A", "B"}},
      {"Intake: unknown keeps its place", pIntake, std::nullopt, "/P/X/,/P/C/", "B", {"C"}, {"B", "C", "A"}},
      {"Intake without ETL: list order", pIntake, std::nullopt, std::nullopt, "B", {"B"}, {"B", "C", "A"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // "ETL" and "zrCheminKernfold" are written only when a case has them, so a value left by the
    // previous case would make "absent" untrue.
    testing::ScopedSettingsFolders propres;
    SetProduitType(c.produit);
    EcrireConnexion("CheminKernfoldList", "B=/P/B/,C=/P/C/,A=/P/A/");
    if (c.etl) EcrireConnexion("ETL", *c.etl);
    if (c.courant) Cle(CleRegistreParametre()).WriteString("zrCheminKernfold", *c.courant);
    TzrProjetList liste;
    TzrProjetReadOnly* courant = liste.Charger(nullptr, true, HKEY_CURRENT_USER);
    ASSERT_NE(courant, nullptr);
    EXPECT_EQ(courant->GetNom(), c.attenduCourant);
    EXPECT_EQ(MarquesETL(liste), c.attenduETL);
    std::vector<std::string> ordre;
    for (const auto& [nom, dossier] : Contenu(liste)) ordre.push_back(nom);
    EXPECT_EQ(ordre, c.ordre);
    EXPECT_EQ(liste.CountETL(), static_cast<int>(c.attenduETL.size()));
    EXPECT_EQ(liste.HasETL(), !c.attenduETL.empty());
    if (!c.attenduETL.empty()) {
      EXPECT_EQ(liste.GetETL(0)->GetNom(), c.attenduETL[0]);
    }
    EXPECT_EQ(liste.GetETL(c.attenduETL.size()), nullptr);
  }
}

TEST_F(ProjetListTest, MalformedEntries) {
  // In the first text, blank items vanish, the quotes keep the space inside "/P/ B/", and "C"
  // without "=" is taken as a folder, becoming "C/" with no name, which sorts first. An unclosed
  // quote runs to the end of the text. The first "=" is the separator, so "A==/P/A/" has the
  // folder "=/P/A/". Identical entries are both kept.
  struct Cas {
    std::string texte;
    Contenus attendu;
  } cas[] = {
      {"A=/P/A/,,  ,\"B=/P/ B/\",C", {{"", "C/"}, {"A", "/P/A/"}, {"B", "/P/ B/"}}},
      {"\"A=/P/A/", {{"A", "/P/A/"}}},
      {"A==/P/A/", {{"A", "=/P/A/"}}},
      {",,,", {}},
      {"=", {}},
      {"A=/P/A/,A=/P/A/", {{"A", "/P/A/"}, {"A", "/P/A/"}}},
  };
  for (const Cas& c : cas) {
    testing::ScopedSettingsFolders propres;
    EcrireConnexion("CheminKernfoldList", c.texte);
    TzrProjetList liste;
    liste.Charger(nullptr, true, HKEY_CURRENT_USER);
    EXPECT_EQ(Contenu(liste), c.attendu) << c.texte;
  }
}

TEST_F(ProjetListTest, EmptyListAndValuesOfTheWrongKind) {
  {
    // "ETL" and "zrCheminKernfold" of the wrong kind read as absent: the first project is the
    // current one and the loading-run project.
    testing::ScopedSettingsFolders propres;
    EcrireConnexion("CheminKernfoldList", "B=/P/B/,A=/P/A/");
    Cle(CleRegistreConnexion()).WriteInteger("ETL", 1);
    Cle(CleRegistreParametre()).WriteInteger("zrCheminKernfold", 1);
    TzrProjetList liste;
    TzrProjetReadOnly* courant = liste.Charger(nullptr, true, HKEY_CURRENT_USER);
    ASSERT_NE(courant, nullptr);
    EXPECT_EQ(courant->GetNom(), "B");
    EXPECT_EQ(MarquesETL(liste), std::vector<std::string>{"B"});
  }
  TzrProjetList vide;
  EXPECT_EQ(vide.Charger(nullptr, true, HKEY_CURRENT_USER), nullptr);
  Cle(CleRegistreConnexion()).WriteInteger("CheminKernfoldList", 3);
  Cle(CleRegistreConnexion()).WriteInteger("ParamConf", 3);
  Cle(CleRegistreConnexion()).WriteString("TemporisationEnvoiFichier", "5");
  TzrProjetList liste;
  EXPECT_EQ(liste.Charger(nullptr, true, HKEY_CURRENT_USER), nullptr);
  EXPECT_EQ(liste.Count(), 0u);
  EXPECT_EQ(liste.GetCheminParamConf(), "");
  TzrProjetReadOnlyList references;
  // Starts at 9 so that the 0 below shows the load assigning the field when the stored value is
  // text, and not just leaving it alone.
  references.TemporisationEnvoiFichier = 9;
  references.Charger(nullptr, true, HKEY_CURRENT_USER);
  EXPECT_EQ(references.TemporisationEnvoiFichier, 0);
  Cle(CleRegistreConnexion()).WriteInteger("TemporisationEnvoiFichier", 5);
  references.ChargerTemporisation(true, HKEY_CURRENT_USER);
  EXPECT_EQ(references.TemporisationEnvoiFichier, 5);
  // The given root rather than the default one.
  EcrireConnexion("CheminKernfoldList", "M=/P/M/", HKEY_LOCAL_MACHINE);
  // The current user's value is still the integer 3, which gives no projects, so "M" comes from
  // the machine root.
  TzrProjetList machine;
  EXPECT_EQ(machine.Charger(nullptr, false, HKEY_LOCAL_MACHINE)->GetNom(), "M");
}

TEST_F(ProjetListTest, SavingEntriesMarksAndTheProjectListDocument) {
  EcrireConnexion("CheminKernfoldList", "Ventes=/P/V1/,Ventes=/P/V2/,/P/Bare/");
  EcrireConnexion("ETL", "/P/Bare/,/P/V2/");
  const auto conf = dossiers / "param.conf";
  // Saving replaces the children of ProjectList, so Old goes, while its sibling Autre stays.
  WriteFileText(conf, "<Config><Autre a=\"1\"/><ProjectList><Old/></ProjectList></Config>");
  EcrireConnexion("ParamConf", conf.string());
  TzrProjetList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  EXPECT_EQ(liste.GetCheminParamConf(), conf.string());
  // The later Ventes takes the place of the earlier one in the registry, where /P/V1/ is lost; the
  // document keeps both, with one Project element for each.
  liste.Enregistrer();
  // Two projects of the same name are saved as one entry.
  EXPECT_EQ(LireConnexion("CheminKernfoldList"), "/P/Bare/,Ventes=/P/V2/");
  EXPECT_EQ(LireConnexion("ETL"), "/P/Bare/,/P/V2/");
  EXPECT_EQ(LireConnexion("ParamConf"), conf.string());
  EXPECT_EQ(ReadFileText(conf),
            "<?xml version=\"1.0\"?>\n<Config>\n  <Autre a=\"1\" />\n  <ProjectList>\n"
            "    <Project Name=\"\">\n      <Kernfold>/P/Bare/</Kernfold>\n    </Project>\n"
            "    <Project Name=\"Ventes\">\n      <Kernfold>/P/V1/</Kernfold>\n    </Project>\n"
            "    <Project Name=\"Ventes\">\n      <Kernfold>/P/V2/</Kernfold>\n    </Project>\n"
            "  </ProjectList>\n</Config>\n");
}

TEST_F(ProjetListTest, ProjectListDocumentFaults) {
  EcrireConnexion("CheminKernfoldList", "A=/P/A/");
  struct Cas {
    std::string nom;
    std::optional<std::string> contenu;  // none: missing file
    std::vector<MessageAnswer> reponses;
    // Answers of the file dialog, where an empty one cancels it; their number is also the number
    // of dialogs expected. "CHOISI" is swapped in the loop for a path that is built after this
    // table.
    std::vector<std::optional<std::string>> fichiers;
    bool exception;
    std::string paramConf;  // "ParamConf" afterwards; "=" for the file itself
  } cas[] = {
      {"no ProjectList", "<Config><Autre/></Config>", {}, {}, true, "="},
      {"not XML", "<Config", {}, {}, true, "="},
      {"missing, No", std::nullopt, {{mrNo, false}}, {}, false, ""},
      {"missing, Yes then cancel", std::nullopt, {{mrYes, false}}, {std::nullopt}, false, ""},
      {"missing, Yes then chosen", std::nullopt, {{mrYes, false}}, {"CHOISI"}, false, "CHOISI"},
  };
  const auto choisi = dossiers / "choisi.conf";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto conf = dossiers / (c.nom + ".conf");
    if (c.contenu) WriteFileText(conf, *c.contenu);
    WriteFileText(choisi, "<C><ProjectList/></C>");
    EcrireConnexion("ParamConf", conf.string());
    ui->reponses = c.reponses;
    ui->dialogues.clear();
    ui->demandesFichier.clear();
    ui->fichiers.clear();
    for (const auto& f : c.fichiers) ui->fichiers.push_back(f && *f == "CHOISI" ? std::optional(choisi.string()) : f);
    TzrProjetList liste;
    liste.Charger(nullptr, true, HKEY_CURRENT_USER);
    // A file that exists but cannot take the list makes the save throw, and its path is kept. An
    // absent file leads to one question instead, and No or a cancelled dialog empties "ParamConf".
    if (c.exception) {
      EXPECT_THROW(liste.Enregistrer(), ExceptionDetail);
    } else {
      EXPECT_NO_THROW(liste.Enregistrer());
      EXPECT_EQ(ui->dialogues.size(), 1u);
      EXPECT_EQ(ui->demandesFichier.size(), c.fichiers.size());
    }
    // The registry is written before the document.
    EXPECT_EQ(LireConnexion("CheminKernfoldList"), "A=/P/A/");
    const std::string attendu = c.paramConf == "=" ? conf.string() : c.paramConf == "CHOISI" ? choisi.string() : "";
    EXPECT_EQ(LireConnexion("ParamConf"), attendu);
    if (c.paramConf == "CHOISI") {
      EXPECT_NE(ReadFileText(choisi).find("/P/A/"), std::string::npos);
    }
  }
  // Headless: the question answers Yes, the file dialog is cancelled.
  SetUserInteraction(nullptr);
  EcrireConnexion("ParamConf", (dossiers / "absent.conf").string());
  TzrProjetList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  liste.Enregistrer();
  EXPECT_EQ(LireConnexion("ParamConf"), "");
}

TEST_F(ProjetListTest, RegistryOfTheCurrentProjectAndRemoval) {
  EcrireConnexion("CheminKernfoldList", "A=/P/A/,/P/B/,Autre=/P/A/,/P/A,C=/P/C/");
  TzrProjetList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  TzrProjet* a = liste.GetByNom("A");
  ASSERT_NE(a, nullptr);
  // Names are compared with case. The second argument of GetByNom is left out of the search, so
  // looking for another "A" beside a finds none.
  EXPECT_EQ(liste.GetByNom("a"), nullptr);
  EXPECT_EQ(liste.GetByNom("A", a), nullptr);
  EXPECT_EQ(liste.GetByKernfold("/P/B/")->GetNom(), "");
  a->ValiderProjetECDansRegistre();
  Registry parametre(HKEY_CURRENT_USER);
  ASSERT_TRUE(parametre.OpenKeyReadOnly(CleRegistreParametre()));
  EXPECT_EQ(parametre.ReadString("zrCheminKernfold"), "/P/A/");
  TzrProjet::ClassSupprimerProjetECDansRegistre();
  parametre.CloseKey();
  ASSERT_TRUE(parametre.OpenKeyReadOnly(CleRegistreParametre()));
  EXPECT_FALSE(parametre.ValueExists("zrCheminKernfold"));
  // Removal goes by folder, not by name: "A" and "Autre" both point to "/P/A/" and both leave the
  // stored text. The list in memory keeps its five projects.
  a->RetirerProjetDansRegistre();
  // Exact comparisons: "/P/A" (without separator) stays.
  EXPECT_EQ(LireConnexion("CheminKernfoldList"), "/P/B/,/P/A,C=/P/C/");
  EXPECT_EQ(liste.NomProjetList(), ",,A,Autre,C");
}

TEST_F(ProjetListTest, ComboBoxAndCheckListBoxModels) {
  EcrireConnexion("CheminKernfoldList",
                  "A=" + KernfoldChargeable("A") + ",B=" + Kernfold("B") + ",C=" + KernfoldChargeable("C"));
  std::filesystem::create_directories(Kernfold("B"));
  EcrireConnexion("ETL", Kernfold("C"));
  TzrProjetList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  liste.GetByNom("A")->VerifierChargeable();
  liste.GetByNom("B")->VerifierChargeable();
  // B is marked for the run, yet its box has to stay unchecked below because it cannot be loaded.
  liste.GetByNom("B")->IsETL = true;
  TzrProjet* c = liste.GetByNom("C");
  c->Chargeable = rKernfoldInaccessible;

  ComboBoxModel combo;
  // The combo box takes loadable projects only, so C has no row to select and the index is -1. The
  // check list further down shows all three, with the reason in the text.
  liste.RemplirComboBox(combo, c);
  ASSERT_EQ(combo.Count(), 1u);
  EXPECT_EQ(combo.GetItem(0).Text, "A : " + Kernfold("A"));
  EXPECT_EQ(combo.ItemIndex(), -1);
  liste.RemplirComboBox(combo, liste.GetByNom("A"));
  EXPECT_EQ(combo.ItemIndex(), 0);

  ComboBoxModel coches;
  liste.RemplirCheckListBox_ETL(coches);
  ASSERT_EQ(coches.Count(), 3u);
  EXPECT_FALSE(coches.IsChecked(0));
  EXPECT_EQ(coches.GetItem(1).Text, "B : " + Kernfold("B") + " ( Corrompu - Non chargé )");
  EXPECT_FALSE(coches.IsChecked(1));
  EXPECT_EQ(coches.GetItem(2).Text, "C : " + Kernfold("C") + " ( Inaccessible - Non chargé )");
  EXPECT_FALSE(coches.IsChecked(2));
  c->Chargeable = rChargeable;
  liste.RemplirCheckListBox_ETL(coches);
  EXPECT_TRUE(coches.IsChecked(2));
  EXPECT_EQ(coches.GetItem(2).Data, c);
}

TEST_F(ProjetListTest, RetrouverNomListTakesTheStoredNamesSortsAndSaves) {
  WriteFileText(dossiers / "X" / "Intake.ini", "[Parametre]\nNom=Zeta\n");
  WriteFileText(dossiers / "Y" / "Intake.ini", "[Parametre]\nNom=Alpha\n");
  EcrireConnexion("CheminKernfoldList", "Premier=" + Kernfold("X") + ",Second=" + Kernfold("Y"));
  TzrProjetList liste;
  liste.Charger(nullptr, true, HKEY_CURRENT_USER);
  // "Premier" becomes Zeta and "Second" becomes Alpha, so sorting turns the order round. The
  // registry is written by this call itself, with no Enregistrer after it.
  liste.RetrouverNomList();
  EXPECT_EQ(liste.NomProjetList(), "Alpha,Zeta");
  EXPECT_EQ(LireConnexion("CheminKernfoldList"), "Alpha=" + Kernfold("Y") + ",Zeta=" + Kernfold("X"));
}

}  // namespace
}  // namespace vantelo
