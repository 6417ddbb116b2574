// Display masks under French settings, the stored mask list, and the field dictionary.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include <fstream>

#include "connectivity/Connexion.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/ChampDico.h"
#include "model/objects/Masque.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;

// Takes two bytes in UTF-8, so this separator has to be a string and not a single char.
const std::string kNbsp = "\xC2\xA0";

// Gives each test French settings and no stored masks, starting from a copy of the current
// settings so that fields not listed here keep their values.
class MasqueFrancais : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatSettings fr = *FormatMachine();
    fr.ThousandSeparator = kNbsp;
    fr.DecimalSeparator = ",";
    fr.CurrencyString = "€";
    fr.ShortDateFormat = "dd/MM/yyyy";
    fr.ShortTimeFormat = "hh:mm";
    fr.LongTimeFormat = "hh:mm:ss";
    // The call returns the settings it replaces; TearDown needs them to restore the state shared
    // with other tests.
    FAncien = SetFormatMachine(fr);
    // Masks saved by an earlier test would otherwise be read by a report product and change the
    // counts.
    Registry().DeleteKey(CleRegistreMasqueAffichage());
  }
  void TearDown() override { SetFormatMachine(*FAncien); }
  std::shared_ptr<const FormatSettings> FAncien;
};

TEST_F(MasqueFrancais, TranslatesBothWays) {
  struct Cas {
    std::string natif, local;
  } cas[] = {
      {"#,##0.00 $", "#" + kNbsp + "##0,00 €"},
      {"General", "General"},
      {"0.00%", "0,00%"},
      {"m/d/yyyy", "dd/MM/yyyy"},
      {"h:mm:ss", "hh:mm:ss"},
  };
  // Each pair must survive both directions. Dates are matched as whole formats, not letter by
  // letter: m/d/yyyy becomes the French short date, with day and month swapped and padded.
  for (const Cas& c : cas) {
    EXPECT_EQ(TzrMasque::ClassTraduireNatifLocal(nullptr, c.natif), c.local);
    EXPECT_EQ(TzrMasque::ClassTraduireLocalNatif(nullptr, c.local), c.natif);
  }
  // Ordinary blanks typed as thousands separators; a currency at the start takes its blank as one.
  EXPECT_EQ(TzrMasque::ClassTraduireLocalNatif(nullptr, "# ##0,00 €"), "#,##0.00 $");
  EXPECT_EQ(TzrMasque::ClassTraduireLocalNatif(nullptr, "€ # ##0"), "$,#,##0");
}

TEST_F(MasqueFrancais, BuiltInMasksAndStoredList) {
  {
    // The product is set only within this block, so the load sees it and the checks after it do
    // not depend on it.
    ScopedProduit data(pData);
    TzrMasque::ClassChargerMasqueAffichage(nullptr);
  }
  // The reference on the next line points into this snapshot, so the shared pointer must be held
  // as long as the reference is used.
  const std::shared_ptr<const TzrMasqueList> chargee = MasqueListGlobale();
  const TzrMasqueList& liste = *chargee;
  ASSERT_EQ(liste.Count(), 14u);
  EXPECT_TRUE(IsMasqueAffichageCharge());
  EXPECT_EQ(SeparateurDecimalMasques(), ",");
  EXPECT_EQ(liste.GetItem(5)->MasqueNatif(), "#,##0 \" k$\"");
  // For display the quotes disappear and the dollar sign inside them becomes the euro. The blank
  // outside the quotes becomes a no-break space, while the quoted one stays ordinary.
  EXPECT_EQ(liste.GetItem(5)->GetMasqueAfficher(), "#" + kNbsp + "##0" + kNbsp + " k€");
  EXPECT_EQ(liste.GetByMasqueNatif("@")->GetMasqueAfficher(), Msg(strrs_Texte));
  // The loaded list shows dates with the French letters j and a, unlike the plain translation
  // tested above, which gives dd/MM/yyyy.
  EXPECT_EQ(liste.GetByMasqueNatif("m/d/yyyy")->MasqueLocal(), "jj/MM/aaaa");
  EXPECT_TRUE(liste.GetItem(0)->IsMasqueVantelo());
  std::vector<TFormatAffichage> choix;
  liste.RemplirFormatAffichageList(choix, true);
  // The choices come to one fewer than the 14 masks in the list.
  EXPECT_EQ(choix.size(), 13u);

  // A report product reads the stored masks first, in their saved order, then completes.
  TzrMasqueList stockee;
  // Eleven masks, with 1 to 11 decimals, take the positions past 9. Sorting position numbers as
  // text would put 10 before 2 and break the order checked below.
  for (int i = 0; i < 11; ++i) stockee.Add(std::make_unique<TzrMasque>("0." + std::string(i + 1, '0'), ""));
  stockee.SauverMasqueAffichageList();
  Registry registre;
  ASSERT_TRUE(registre.OpenKeyReadOnly(CleRegistreMasqueAffichage()));
  EXPECT_EQ(registre.GetValueNames().size(), 11u);
  {
    ScopedProduit builder(pBuilder);
    TzrMasque::ClassChargerMasqueAffichage(nullptr);
  }
  // The list read before stays as it was for whoever still holds it.
  EXPECT_EQ(liste.Count(), 14u);
  const std::shared_ptr<const TzrMasqueList> rechargee = MasqueListGlobale();
  // The 11 stored masks come first and the 14 built-in ones follow, so General moves from index 0
  // to index 11.
  ASSERT_EQ(rechargee->Count(), 25u);
  // This mask was created with an empty local form, so the local form is worked out from the
  // native one under the current settings.
  EXPECT_EQ(rechargee->GetItem(0)->MasqueLocal(), "0,0");
  EXPECT_EQ(rechargee->GetItem(10)->MasqueNatif(), "0.00000000000");
  EXPECT_FALSE(rechargee->GetItem(0)->IsMasqueVantelo());
  EXPECT_EQ(rechargee->GetItem(11)->MasqueNatif(), "General");
}

TEST_F(MasqueFrancais, FieldsMeetingMasksOnSeveralThreadsShareOneListWithoutLosingAny) {
  // Models load on several threads at once: every mask met joins the list once, and a snapshot
  // read meanwhile never changes under its reader.
  const std::shared_ptr<const TzrMasqueList> avant = MasqueListGlobale();
  const std::size_t nombreAvant = avant->Count();
  std::vector<std::thread> fils;
  for (int f = 0; f < 4; ++f) {
    // The thread number is captured by value, because the loop changes and then destroys its
    // variable while the threads are running.
    fils.emplace_back([f] {
      for (int i = 0; i < 50; ++i) {
        // Lengths run from 1 to 25 decimals twice, and odd threads add a currency. That makes 50
        // different masks, each met four times, twice by each of two threads, so both repeats and
        // races occur.
        const std::string natif = "0." + std::string(static_cast<std::size_t>(i % 25 + 1), '0') + (f % 2 ? " $" : "");
        // The function passed in builds the mask for when the list does not have it yet. The
        // caller gets its own object, not a pointer into the shared list.
        std::unique_ptr<TzrMasque> masque =
            MasqueGlobal(natif, [&] { return std::make_unique<TzrMasque>(natif, natif); });
        if (masque->MasqueNatif() != natif) ADD_FAILURE() << natif;
        // A snapshot taken after the call must already contain the mask, whatever the other
        // threads are adding.
        const std::shared_ptr<const TzrMasqueList> lue = MasqueListGlobale();
        if (!lue->GetByMasqueNatif(natif)) ADD_FAILURE() << natif;
      }
    });
  }
  // All threads must end before the final list is read, or the counts below could still change.
  for (std::thread& fil : fils) fil.join();
  EXPECT_EQ(avant->Count(), nombreAvant);
  const std::shared_ptr<const TzrMasqueList> apres = MasqueListGlobale();
  std::set<std::string> formes;
  for (std::size_t i = 0; i < apres->Count(); ++i) formes.insert(apres->GetItem(i)->MasqueNatif());
  // A set drops duplicates, so equal sizes prove that no mask was added twice. The loop below
  // proves that none was lost.
  EXPECT_EQ(formes.size(), apres->Count());
  for (int i = 0; i < 25; ++i) {
    const std::string natif = "0." + std::string(static_cast<std::size_t>(i + 1), '0');
    EXPECT_TRUE(formes.count(natif)) << natif;
    EXPECT_TRUE(formes.count(natif + " $")) << natif;
  }
}

// ---------------------------------------------------------------------------------------------
// Field dictionary

class Dictionnaire : public ::testing::Test {
 protected:
  void SetUp() override {
    connexion = projet.Ajouter("Ventes");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Suivi");
    connexion->zrModeleList().Add(modele);
    // Both tables have a column with the same name and type, so only the table name in a
    // dictionary entry can tell them apart.
    for (const char* nom : {"CLIENT", "ARTICLE"}) {
      auto* table = new TzrTable(modele, modele->zrTableList(), nom);
      modele->zrTableList()->Add(table);
      table->zrChampList().Add(new TzrChamp(table, &table->zrChampList(), "CODE", ftzrTexte, 10));
    }
  }
  // Entries are matched in the order they are added, so the order of calls to this helper is part
  // of each test.
  TzrChampDico* Entree(const std::string& aNom, const std::string& aTable, const std::string& aSource,
                       TChampType aType) {
    auto* entree = new TzrChampDico(connexion);
    entree->SetList(&ChampDicoListDe(*connexion));
    ChampDicoListDe(*connexion).Add(entree);
    entree->SetNom(aNom);
    entree->NomTable = aTable;
    entree->NomSource = aSource;
    entree->SetTypeChamp(aType);
    return entree;
  }
  // Builds a calculated field on the table's only column and adds it to the model, so it starts
  // with a formula drawn from that column.
  TzrChampBI* ChampSur(const std::string& aTable) {
    TzrChamp* source = modele->zrTableList()->GetByNom(aTable)->zrChampList().GetItem(0);
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), source, nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }

  TestProjet projet;
  ScopedScriptedUI ui;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
};

TEST_F(Dictionnaire, FirstMatchingEntryNamesTypesAndWrapsTheFormula) {
  Entree("code", "<all>", "code", ftzrTexte);  // names compare exactly
  Entree("Montant client", "CLIENT", "CODE", ftzrNumerique);
  Entree("Code article", "<all>", "CODE", ftzrDate);
  Entree("Jamais", "<all>", "CODE", ftzrTexte);
  const TzrChampDicoList& dico = ChampDicoListDe(*connexion);

  TzrChampBI* client = ChampSur("CLIENT");
  // Read before the dictionary is applied, because applying it rewrites the formula.
  const std::string formule = client->GetTexteFormule();
  // The first entry is passed over for its lowercase source name. The second matches table and
  // column, so the field takes its name and type, and the change from text to number wraps the
  // formula in a conversion.
  ASSERT_TRUE(dico.PasserDsDico(modele, *client));
  EXPECT_EQ(client->GetNom(), "Montant client");
  EXPECT_EQ(client->TypeChamp(), ftzrNumerique);
  EXPECT_EQ(client->GetTexteFormule(), "StrToCurr ( " + formule + " )");

  TzrChampBI* article = ChampSur("ARTICLE");
  const std::string formuleArticle = article->GetTexteFormule();
  // The CLIENT entry does not apply to this table, so the first one open to all tables wins and
  // the last entry is never reached.
  ASSERT_TRUE(dico.PasserDsDico(modele, *article));
  EXPECT_EQ(article->GetNom(), "Code article");
  EXPECT_EQ(article->GetTexteFormule(), "StrToDate ( " + formuleArticle + " )");

  // In a workbook model a text column turned into a date keeps its formula.
  TzrChampBI* autre = ChampSur("ARTICLE");
  // Used only as the argument that says which kind of model applies; the field itself still
  // belongs to the other model. It joins no list, so the test owns it.
  auto excel = std::make_unique<TzrModeleExcel>(nullptr, nullptr, "Classeur");
  ASSERT_TRUE(dico.PasserDsDico(excel.get(), *autre));
  EXPECT_EQ(autre->GetTexteFormule(), formuleArticle);
}

TEST_F(Dictionnaire, SavedLoadedAndKeptWhenTheFileIsDamaged) {
  TzrChampDico* entree = Entree("Code client", "<all>", "CODE", ftzrTexte);
  entree->SetDescription("Le code");
  // No size was given, so a text entry takes 50, the same default as a text field with an
  // unreadable size.
  EXPECT_EQ(entree->Taille(), 50);
  const std::string fichier = connexion->CheminDictionnaire();
  // The folder has to exist before the file is written; the call does nothing if it is already
  // there.
  std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
  ChampDicoListDe(*connexion).Sauver(fichier);

  TzrConnexion* autre = projet.Ajouter("Autre");
  TzrChampDicoList& relue = ChampDicoListDe(*autre);
  // Loading into a second connection shows that entries take the owner passed here, not the one
  // they were saved from.
  relue.Charger(autre, fichier);
  ASSERT_EQ(relue.Count(), 1u);
  EXPECT_EQ(relue.GetItem(0)->GetNom(), "Code client");
  EXPECT_EQ(relue.GetItem(0)->NomTable, "<all>");
  EXPECT_EQ(relue.GetItem(0)->NomSource, "CODE");
  EXPECT_EQ(relue.GetItem(0)->Description(), "Le code");
  EXPECT_EQ(relue.GetItem(0)->Owner(), autre);

  // A missing file is no error: nothing is thrown and the entries already loaded stay.
  relue.Charger(autre, fichier + ".absent");
  EXPECT_EQ(relue.Count(), 1u);
  // The temporary stream is closed at the end of this statement, so the cut-off document is fully
  // on disk before it is loaded.
  std::ofstream(fichier) << "<TzrChampDicoList><TzrChampDico>";
  try {
    relue.Charger(autre, fichier);
    // Reached only if the damaged file loads without an exception.
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, fichier));
  }
  // The old entries must not be cleared until the new file has been read successfully, so a
  // damaged dictionary costs nothing already in memory.
  EXPECT_EQ(relue.Count(), 1u);
}

}  // namespace
}  // namespace vantelo
