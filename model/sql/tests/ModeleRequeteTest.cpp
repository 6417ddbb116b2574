// The model's statements run through the driver layer on every engine here: its SELECT with a
// database-computed field, a filter and an ORDER BY on an expression; the distinct values of a
// column and of formula fields; the join test.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "model/filter/Filtre.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/filter/OwnerFiltre.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using backends::Engine;
using testing::ModeleSQLFixture;

struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;    // the access layer the connection goes through
  const char* variable;  // the server facts, for server engines
};
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// Tables A and B filled on a fresh database, and a model over them whose connection reaches that
// database through the driver layer.
class ModeleRequete : public ::testing::TestWithParam<Moteur> {
 protected:
  void SetUp() override {
    const Moteur& m = GetParam();
    if (m.variable) {
      VT_EXIGER_SERVEUR(m.variable);
    }
    f = std::make_unique<ModeleSQLFixture>(m.couche);
    TzrConnexion& conn = *f->connexion;
    testing::ConnecterBaseDeTest(conn, m.engine, m.variable, dossier.Path(), "modele");

    const std::string suffixe = std::to_string(getpid());
    nomA = "MRA_" + suffixe;
    nomB = "MRB_" + suffixe;
    Executer({"CREATE TABLE " + nomA + " (ID INTEGER, NOM VARCHAR(30), MONTANT DOUBLE PRECISION)",
              "CREATE TABLE " + nomB + " (ID INTEGER, AID INTEGER, QTE DOUBLE PRECISION)",
              "INSERT INTO " + nomA + " VALUES (1, 'Dupont', 10)", "INSERT INTO " + nomA + " VALUES (2, 'Martin', 20)",
              "INSERT INTO " + nomA + " VALUES (3, 'Durand', 30)", "INSERT INTO " + nomB + " VALUES (1, 1, 5)",
              "INSERT INTO " + nomB + " VALUES (2, 1, 7)", "INSERT INTO " + nomB + " VALUES (3, 2, 1)"});
    f->a->SetNom(nomA);
    f->b->SetNom(nomB);
    f->a->SetAlias("A");
    f->b->SetAlias("B");
    jointure = f->Joindre(f->aId, f->bAid, tjGauche);
  }

  void TearDown() override {
    if (!f || nomA.empty()) return;
    try {
      Executer({"DROP TABLE " + nomB, "DROP TABLE " + nomA});
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    f->connexion->FermerConnexion();
  }

  void Executer(const std::vector<std::string>& aTextes) {
    TzrConnection& pilote = *f->connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    for (const std::string& texte : aTextes) {
      auto query = pilote.CreerQuery();
      query->SetSQL(texte);
      query->Executer();
    }
    pilote.Close();
  }

  // Every row of aTexte as "col1|col2|...", in the order the engine returns them.
  std::vector<std::string> Lignes(const std::string& aTexte) {
    auto query = f->connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aTexte);
    TDataSet& donnees = query->DataSet();
    try {
      EXPECT_TRUE(TzrQuery::ClassPatienceOpenQuery(donnees, false, false, 0));
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << aTexte;
      return {};
    }
    std::vector<std::string> lignes;
    for (; !donnees.Eof(); donnees.Next()) {
      std::string ligne;
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) {
        std::string valeur = donnees.IsNull(i) ? "NULL" : donnees.AsString(i);
        // Engines print whole doubles with or without decimals.
        if (valeur.size() > 2 && valeur.compare(valeur.size() - 2, 2, ".0") == 0) valeur.resize(valeur.size() - 2);
        ligne += (i ? "|" : "") + valeur;
      }
      lignes.push_back(ligne);
    }
    return lignes;
  }

  TzrChampBI* ChampFormule(const std::string& aNom, TChampType aType, const std::string& aFormule,
                           TCalculType aCalcul) {
    auto* champ = new TzrChampBI(f->modele, &f->modele->zrChampBIList(), aNom, aType, aFormule, 0, aCalcul);
    f->modele->zrChampBIList().Add(champ);
    return champ;
  }

  testing::TempDir dossier;
  std::unique_ptr<ModeleSQLFixture> f;
  std::string nomA, nomB;
  TzrJointure* jointure = nullptr;
};

TEST_P(ModeleRequete, SelectRunsWithComputedFieldFilterAndSortByExpression) {
  f->ChampSur(f->aNom);
  f->ChampSur(f->bQte, aSomme);
  TzrChampBI* deuxFois = ChampFormule("Double", ftzrNumerique, "[(A).(MONTANT)] * 2", cBDD);
  deuxFois->SetTri(tDecroissant);
  auto* filtre = new TzrFiltre(f->modele);
  filtre->SetzrChamp(f->aNom);
  filtre->Valeur1().Add("Dupont");
  filtre->Valeur1().Add("Durand");
  f->modele->zrFiltreWhere()->AjouterEnfant(filtre);

  const std::string sql = f->modele->SQL(true, true, nullptr, &f->modele->zrChampBIList());
  EXPECT_NE(sql.find("ORDER BY"), std::string::npos) << sql;
  EXPECT_EQ(Lignes(sql), (std::vector<std::string>{"Durand|NULL|60", "Dupont|12|20"})) << sql;
}

// A user of the project as the fills see it: row filters, and the current model they count for.
class UtilisateurFiltre : public TzrOwnerFiltre, public IUtilisateur, public IUtilisateurFiltres {
 public:
  UtilisateurFiltre() : TzrOwnerFiltre(nullptr) {}
  std::string GetNomUtilisateur() const override { return "Marie"; }
  bool IsAdmin() const override { return false; }
  TzrModele* GetzrModeleEC() const override { return FModeleEC; }
  void SetzrModeleEC(TzrModele* aModele) override {
    FModeleEC = aModele;
    ModelesVus.push_back(aModele);
  }
  const TzrConnexionList* GetConnexionList() const override { return nullptr; }
  bool IsProjetData() const override { return false; }
  std::vector<TzrModele*> ModelesVus;

 private:
  TzrModele* FModeleEC = nullptr;
};

TEST_P(ModeleRequete, TheCurrentUsersRowFilterRestrictsDistinctValues) {
  testing::ScopedScriptedUI ui;
  UtilisateurFiltre marie;
  // A model queried on its sources, so that the condition is written for its own connection.
  f->modele->SetIsChargement(false);
  auto* filtre = new TzrFiltreUtilisateur(&marie);
  filtre->SetzrChamp(f->ChampSur(f->aNom));
  filtre->Valeur1().Add("Dupont");
  filtre->Valeur1().Add("Martin");
  marie.zrFiltreWhere()->AjouterEnfant(filtre);
  f->projet.Utilisateur = &marie;
  struct Retour {
    testing::ModeleSQLFixture& f;
    ~Retour() { f.projet.Utilisateur = &f.utilisateur; }
  } retour{*f};

  std::string erreur;
  ASSERT_TRUE(f->aNom->RafraichirValeurList(nullptr, {}, false, erreur)) << erreur << f->aNom->RequetePourValeurList;
  EXPECT_EQ(f->aNom->ValeurList()->Lignes(), (std::vector<std::string>{"Dupont", "Martin"}))
      << f->aNom->RequetePourValeurList;
  // The user's filters counted for this model during the fill only.
  EXPECT_EQ(marie.ModelesVus, (std::vector<TzrModele*>{f->modele, nullptr}));

  TzrChampBI* base = ChampFormule("Plus", ftzrNumerique, "[(A).(MONTANT)] + 1", cBDD);
  ASSERT_TRUE(base->RafraichirValeurList(nullptr, {}, false, erreur)) << erreur;
  std::vector<std::string> valeurs = base->ValeurList()->Lignes();
  for (std::string& v : valeurs)
    if (v.size() > 2 && v.compare(v.size() - 2, 2, ".0") == 0) v.resize(v.size() - 2);
  std::sort(valeurs.begin(), valeurs.end());
  EXPECT_EQ(valeurs, (std::vector<std::string>{"11", "21"})) << base->RequetePourValeurList;
  EXPECT_EQ(marie.GetzrModeleEC(), nullptr);
}

TEST_P(ModeleRequete, DistinctValuesOfColumnsAndFormulaFields) {
  testing::ScopedScriptedUI ui;
  std::string erreur;
  std::vector<int> progression;
  f->aNom->OnRafraichirValeurList = [&](TzrComponent*, int aPosition) { progression.push_back(aPosition); };
  ASSERT_TRUE(f->aNom->RafraichirValeurList(nullptr, {}, false, erreur)) << erreur;
  EXPECT_EQ(f->aNom->ValeurList()->Lignes(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
  EXPECT_EQ(progression, (std::vector<int>{0, 33, 66}));
  EXPECT_NE(f->aNom->RequetePourValeurList.find("SELECT DISTINCT"), std::string::npos);

  // The search pattern keeps the values that match it, as typed.
  ASSERT_TRUE(f->aNom->RafraichirValeurList(nullptr, "%ur%", false, erreur)) << erreur;
  EXPECT_EQ(f->aNom->ValeurList()->Lignes(), (std::vector<std::string>{"Durand"})) << f->aNom->RequetePourValeurList;
  EXPECT_FALSE(f->modele->IsModified());

  // Formula fields: computed by the database, and by the formula language row by row.
  TzrChampBI* base = ChampFormule("Plus", ftzrNumerique, "[(A).(MONTANT)] + 1", cBDD);
  ASSERT_TRUE(base->RafraichirValeurList(nullptr, {}, false, erreur)) << erreur;
  std::vector<std::string> valeurs = base->ValeurList()->Lignes();
  for (std::string& v : valeurs)
    if (v.size() > 2 && v.compare(v.size() - 2, 2, ".0") == 0) v.resize(v.size() - 2);
  std::sort(valeurs.begin(), valeurs.end());
  EXPECT_EQ(valeurs, (std::vector<std::string>{"11", "21", "31"}));

  TzrChampBI* interne = ChampFormule("Grand", ftzrTexte, "Concat([(A).(NOM)];\"!\")", cInterne);
  ASSERT_TRUE(interne->RafraichirValeurList(nullptr, {}, true, erreur)) << erreur;
  EXPECT_EQ(interne->ValeurList()->Lignes(), (std::vector<std::string>{"Dupont!", "Durand!", "Martin!"}));

  // A formula that reads no column has nothing to ask the database.
  TzrChampBI* constante = ChampFormule("Constante", ftzrNumerique, "1 + 1", cInterne);
  EXPECT_FALSE(constante->RafraichirValeurList(nullptr, {}, false, erreur));
  EXPECT_EQ(erreur, Msg(strrs_ChpIndependantBD));
}

TEST_P(ModeleRequete, JoinTestShowsTheRowCountOrTheFailure) {
  testing::ScopedScriptedUI ui;
  jointure->SetIsSelected(true);
  f->modele->TesterJointure();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_JointureRemonteElements, "4"));
  EXPECT_FALSE(f->connexion->zrConnectionSource()->IsConnected());
  // The busy cursor shows while the query runs and is gone before the answer is shown.
  EXPECT_EQ(ui->occupationMax, 1);
  EXPECT_EQ(ui->occupation, 0);

  // A table gone from the database: the failure is shown with the statement as detail.
  f->b->SetNom(nomB + "_ABSENTE");
  f->b->SetAlias("B");
  f->modele->TesterJointure();
  ASSERT_EQ(ui->dialogues.size(), 2u);
  ASSERT_TRUE(ui->dialogues[1].detail.has_value());
  EXPECT_NE(ui->dialogues[1].detail->find("SELECT COUNT(*)"), std::string::npos);
  EXPECT_FALSE(f->connexion->zrConnectionSource()->IsConnected());
  EXPECT_EQ(ui->occupation, 0);  // restored when the open fails too
  f->b->SetNom(nomB);
  f->b->SetAlias("B");
}

INSTANTIATE_TEST_SUITE_P(Moteurs, ModeleRequete,
                         ::testing::Values(Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo
