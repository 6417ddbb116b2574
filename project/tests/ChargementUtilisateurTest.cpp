// The users as a whole load leaves them: a project written to disk by the project's own writers,
// over a real SQLite database, loaded for one user (Builder) and for everyone (a distribution
// product). Both loads must give a user the same forbidden fields, language, attributes and row
// filters merged from the groups above, and the rows those filters let through must be the rows
// the database itself returns for the same conditions on its base table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/Component.h"
#include "core/Exception.h"
#include "model/filter/Filtre.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;

// What a load leaves of one user, in comparable form.
struct Portrait {
  std::vector<std::string> interdits;  // "folder|model|field"
  std::string langue;
  std::map<std::string, std::string> attributs;  // as a filter reads them: nearest value up the tree
  std::string where;
  std::string having;
  bool operator==(const Portrait&) const = default;
};
void PrintTo(const Portrait& p, std::ostream* os) {
  *os << "interdits:";
  for (const std::string& i : p.interdits) *os << " " << i;
  *os << "\nlangue: " << p.langue << "\nattributs:";
  for (const auto& [nom, valeur] : p.attributs) *os << " " << nom << "=" << valeur;
  *os << "\nwhere: " << p.where << "\nhaving: " << p.having;
}

class ChargementUtilisateurTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    kernfold = KernfoldChargeable("Ventes");
    base = (dossiers.Path() / "ventes.db").string();
    {
      backends::ConnectionSpec spec;
      spec.engine = backends::Engine::SQLite;
      spec.database = base;
      auto session = backends::OpenSession(spec);
      session->Execute(
          "CREATE TABLE VENTES (REGION VARCHAR(10), VILLE VARCHAR(20), MONTANT INTEGER, SECRET VARCHAR(10))");
      for (const char* ligne : {"'Nord', 'Lille', 5, 'a'", "'Nord', 'Lille', 20, 'b'", "'Nord', 'Arras', 30, 'c'",
                                "'Nord', 'Arras', 60, 'd'", "'Sud', 'Nice', 40, 'e'", "'Est', 'Lille', 25, 'f'"})
        session->Execute(std::string("INSERT INTO VENTES VALUES (") + ligne + ")");
    }
    EcrireProjet();
  }

  // The project as an administrator leaves it: one model over VENTES offered in "Commercial",
  // a second folder "Finance" without it, a language, and the tree Admin > France > Nord > Paul,
  // Marie, each level with its own attributes and row filters.
  void EcrireProjet() {
    testing::ScopedProduitType data(pData);
    TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
    auto* compta = new TzrConnexion(&projet, &projet.zrConnSourceList(), "Compta", "SQLite", "");
    projet.zrConnSourceList().Add(compta);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    compta->SetSyntaxeSQL(syntaxe);
    compta->SetParametreCommaText(StringList({"Database=" + base}).CommaText());
    ASSERT_TRUE(compta->Sauver());
    auto* modele = new TzrModele(compta, &ModeleListDe(*compta), "Ventes");
    ModeleListDe(*compta).Add(modele);
    modele->SetIsChargement(false);
    auto* table = new TzrTable(modele, modele->zrTableList(), "VENTES");
    table->SetAlias("V");
    modele->zrTableList()->Add(table);
    std::map<std::string, TzrChampBI*> champs;
    for (const char* nom : {"REGION", "VILLE", "MONTANT", "SECRET"}) {
      const TChampType type = std::string(nom) == "MONTANT" ? ftzrNumerique : ftzrTexte;
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, type, type == ftzrTexte ? 20 : 0);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(bi);
      champs[nom] = bi;
    }
    ASSERT_TRUE(modele->SauverDocument());

    auto* anglais = new TzrLangue(&projet, &projet.zrLangueList(), "EN", "English");
    projet.zrLangueList().Add(anglais);
    projet.SauverLangue();
    auto* commercial = new TzrDossierDiffuse(&projet, "Commercial");
    auto* finance = new TzrDossierDiffuse(&projet, "Finance");
    for (TzrDossierDiffuse* dossier : {commercial, finance}) {
      dossier->SetList(projet.zrDossierDiffuseList());
      projet.zrDossierDiffuseList()->Add(dossier);
    }
    commercial->AjouterModele(modele, false);

    TzrUtilisateur* admin = projet.AjouterAdmin();
    TzrUtilisateur* france = projet.CreerUtilisateur(true, "France", "", "", impCSV, admin);
    TzrUtilisateur* nord = projet.CreerUtilisateur(true, "Nord", "", "", impCSV, france);
    TzrUtilisateur* paul = projet.CreerUtilisateur(false, "Paul", "", "", impCSV, nord);
    TzrUtilisateur* marie = projet.CreerUtilisateur(false, "Marie", "", "", impCSV, nord);
    ASSERT_TRUE(france && nord && paul && marie);
    france->AttributList.SetValue("Pays", "FR");
    france->AttributList.SetValue("Devise", "EUR");
    nord->AttributList.SetValue("Region", "Nord");
    nord->AttributList.SetValue("Devise", "");
    paul->AttributList.SetValue("Ville", "Lille");
    paul->AttributList.SetValue("Pays", "");

    const auto filtre = [](TzrUtilisateur* aUtilisateur, bool aIsWhere, TzrChampBI* aChamp,
                           TFiltreOperateurType aOperateur, const std::string& aValeur) {
      auto* f = new TzrFiltreUtilisateur(aUtilisateur);
      f->SetzrChamp(aChamp);
      f->SetOperateur(aOperateur);
      f->Valeur1().Add(aValeur);
      (aIsWhere ? aUtilisateur->zrFiltreWhere() : aUtilisateur->zrFiltreHaving())->AjouterEnfant(f);
    };
    filtre(france, true, champs["MONTANT"], opInferieur, "50");
    filtre(france, false, champs["MONTANT"], opSuperieur, "0");
    filtre(nord, true, champs["REGION"], opEgal, "Nord");
    filtre(paul, true, champs["MONTANT"], opSuperieur, "10");

    // The group grants the model to its members; a field forbidden on the group is forbidden to them.
    france->AutoriserModele(commercial, modele);
    nord->InterdireChamp(champs["SECRET"], commercial, modele);
    paul->SetzrLangueParDefaut(anglais);
    // An entry for a folder that does not offer the model: a whole load cleans it away.
    marie->AutoriserModele(finance, modele);

    ASSERT_TRUE(projet.SauverDossierDiffuseList());
    ASSERT_TRUE(projet.SauverUtilisateurList());
    projet.zrConnSourceList().FermerConnexionList();
  }

  void TearDown() override {
    for (auto& projet : projets) projet->zrConnSourceList().FermerConnexionList();
    projets.clear();
    ProjetFixture::TearDown();
  }

  // The project loaded as the automation objects do for aProduit: settings, users by name, the
  // user logged in, then the whole load, for that user only or for everyone.
  TzrProjetBuilder& Charger(TProduitType aProduit, bool aIsUnUtilisateur, const std::string& aNom) {
    SetProduitType(aProduit);
    projets.push_back(std::make_unique<TzrProjetBuilder>(nullptr, nullptr, nullptr, "Ventes", kernfold));
    TzrProjetBuilder& projet = *projets.back();
    projet.ChargerPropriete();
    EXPECT_TRUE(projet.ChargerUtilisateurList(true, false));
    projet.SetzrUtilisateur(projet.zrUtilisateurList()->GetByNom(aNom));
    EXPECT_NE(projet.GetzrUtilisateur(), nullptr);
    projet.ChargerTout(nullptr, aIsUnUtilisateur, false, "", false, {}, false);
    return projet;
  }

  static TzrModele* Modele(TzrProjet& aProjet) {
    return dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre("Compta/Ventes"));
  }

  // The user's row conditions on the model, as the SQL of a query on it writes them.
  static std::pair<std::string, std::string> Conditions(TzrProjet& aProjet, TzrUtilisateur& aUtilisateur) {
    TzrModele* modele = Modele(aProjet);
    if (!modele) return {"<no model>", "<no model>"};
    aUtilisateur.SetzrModeleEC(modele);
    std::pair<std::string, std::string> textes{
        TzrGenerateurSQL::ClassGenererWHERE(nullptr, false, nullptr, nullptr, nullptr, aUtilisateur.zrFiltreWhere(),
                                            nullptr),
        TzrGenerateurSQL::ClassGenererHAVING(nullptr, false, nullptr, nullptr, aUtilisateur.zrFiltreHaving(), nullptr)};
    aUtilisateur.SetzrModeleEC(nullptr);
    return textes;
  }

  static Portrait Tirer(TzrProjet& aProjet, TzrUtilisateur& aUtilisateur) {
    Portrait p;
    const TzrModeleAutoriseList& autorises = aUtilisateur.zrModeleAutoriseList();
    for (std::size_t i = 0; i < autorises.Count(); ++i) {
      const TzrModeleAutorise* entree = autorises.GetItem(i);
      const std::string prefixe = (entree->zrDossierDiffuse() ? entree->zrDossierDiffuse()->GetNom() : "<none>") + "|" +
                                  (entree->zrModele() ? entree->zrModele()->NomArbre() : "<none>");
      const TzrChampBIList& champs = entree->zrChampInterditList();
      if (champs.Count() == 0) p.interdits.push_back(prefixe + "|");
      for (std::size_t c = 0; c < champs.Count(); ++c)
        p.interdits.push_back(prefixe + "|" + champs.GetItem(c)->GetNom());
    }
    std::sort(p.interdits.begin(), p.interdits.end());
    p.langue = aUtilisateur.zrLangueParDefaut() ? aUtilisateur.zrLangueParDefaut()->Id() : "<none>";
    for (const char* nom : {"LOGIN", "Pays", "Devise", "Region", "Ville"}) {
      for (const TzrUtilisateur* u = &aUtilisateur; u; u = u->zrUtilisateurParent()) {
        const std::string valeur = u->AttributList.Values(nom);
        if (valeur.empty()) continue;
        p.attributs[nom] = valeur;
        break;
      }
    }
    std::tie(p.where, p.having) = Conditions(aProjet, aUtilisateur);
    return p;
  }

  // Every row of aSQL on the database, "col|col|..." sorted.
  std::vector<std::string> Lignes(const std::string& aSQL) const {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = base;
    spec.create_missing = false;
    auto session = backends::OpenSession(spec);
    auto lignes = session->Query(aSQL);
    std::vector<std::string> resultat;
    while (lignes->Next()) {
      std::string ligne;
      for (std::size_t i = 0; i < lignes->ColumnCount(); ++i)
        ligne += (i ? "|" : "") + std::string(lignes->IsNull(i) ? "NULL" : lignes->GetText(i));
      resultat.push_back(ligne);
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  }

  // The model's own SELECT followed by the user's conditions.
  std::vector<std::string> LignesVuesPar(TzrProjet& aProjet, TzrUtilisateur& aUtilisateur) {
    TzrModele* modele = Modele(aProjet);
    if (!modele) {
      ADD_FAILURE() << "the model is not loaded";
      return {};
    }
    const std::string select = modele->SQL(false, true, nullptr, nullptr);
    const std::string sql = select + " " + Conditions(aProjet, aUtilisateur).first;
    std::vector<std::string> lignes;
    try {
      lignes = Lignes(sql);
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << sql;
    }
    return lignes;
  }

  std::string kernfold;
  std::string base;
  std::vector<std::unique_ptr<TzrProjetBuilder>> projets;
};

TEST_F(ChargementUtilisateurTest, OneUserLoadGivesTheUserWhatTheAllUsersLoadGives) {
  TzrProjetBuilder& tous = Charger(pMessenger, false, "Paul");
  TzrUtilisateur* paulTous = tous.zrUtilisateurList()->GetByNom("Paul");
  ASSERT_NE(paulTous, nullptr);
  const Portrait attendu = Tirer(tous, *paulTous);

  TzrProjetBuilder& seul = Charger(pBuilder, true, "Paul");
  ASSERT_EQ(seul.zrUtilisateurList(), nullptr);
  TzrUtilisateur* paulSeul = seul.GetzrUtilisateur();
  ASSERT_NE(paulSeul, nullptr);
  EXPECT_EQ(Tirer(seul, *paulSeul), attendu);

  // What the administrator wrote, independently of either load.
  EXPECT_EQ(attendu.interdits, std::vector<std::string>{"Commercial|Compta/Ventes|SECRET"});
  EXPECT_EQ(attendu.langue, "EN");
  EXPECT_EQ(attendu.attributs,
            (std::map<std::string, std::string>{
                {"LOGIN", "Paul"}, {"Pays", "FR"}, {"Devise", "EUR"}, {"Region", "Nord"}, {"Ville", "Lille"}}));
  // The user alone holds its inherited attributes itself, its parent being gone.
  EXPECT_EQ(paulSeul->AttributList.Values("Pays"), "FR");
  EXPECT_EQ(paulSeul->AttributList.Values("Devise"), "EUR");
  EXPECT_NE(attendu.having.find("HAVING"), std::string::npos) << attendu.having;

  // Both loads let through the rows the database gives for the same three conditions.
  const std::vector<std::string> oracle = Lignes(
      "SELECT REGION, VILLE, MONTANT, SECRET FROM VENTES WHERE MONTANT > 10 AND REGION = 'Nord' AND MONTANT < 50");
  ASSERT_EQ(oracle.size(), 2u);
  EXPECT_EQ(LignesVuesPar(seul, *paulSeul), oracle);
  EXPECT_EQ(LignesVuesPar(tous, *paulTous), oracle);
}

TEST_F(ChargementUtilisateurTest, DistributionLoadGivesEveryUserItsGroupsRowsAndCleanAllowedModels) {
  TzrProjetBuilder& tous = Charger(pMessengerRun, false, "Admin");
  TzrUtilisateurList& liste = *tous.zrUtilisateurList();
  ASSERT_EQ(liste.Count(), 5u);
  // Each user sees what its groups let through and nothing more, whoever is logged in.
  struct Cas {
    const char* nom;
    const char* conditions;  // on the base table, written by hand
  } cas[] = {
      {"Marie", "REGION = 'Nord' AND MONTANT < 50"},
      {"Paul", "MONTANT > 10 AND REGION = 'Nord' AND MONTANT < 50"},
      {"Nord", "REGION = 'Nord' AND MONTANT < 50"},
      {"France", "MONTANT < 50"},
  };
  for (const Cas& c : cas) {
    TzrUtilisateur* utilisateur = liste.GetByNom(c.nom);
    ASSERT_NE(utilisateur, nullptr) << c.nom;
    EXPECT_EQ(LignesVuesPar(tous, *utilisateur),
              Lignes(std::string("SELECT REGION, VILLE, MONTANT, SECRET FROM VENTES WHERE ") + c.conditions))
        << c.nom;
  }
  // The group's HAVING condition reaches its members too.
  EXPECT_NE(Conditions(tous, *liste.GetByNom("Marie")).second.find("HAVING"), std::string::npos);
  EXPECT_EQ(LignesVuesPar(tous, *liste.GetByNom("Admin")).size(), 6u);

  // Marie's entry for a folder that does not offer the model is gone; the group's grant stays.
  std::vector<std::string> dossiers;
  const TzrModeleAutoriseList& autorises = liste.GetByNom("Marie")->zrModeleAutoriseList();
  for (std::size_t i = 0; i < autorises.Count(); ++i)
    dossiers.push_back(autorises.GetItem(i)->zrDossierDiffuse()->GetNom());
  EXPECT_EQ(dossiers, std::vector<std::string>{"Commercial"});

  // Outside the distribution products the users stay as stored: nothing is merged into them.
  TzrProjetBuilder& builder = Charger(pBuilder, false, "Admin");
  EXPECT_EQ(LignesVuesPar(builder, *builder.zrUtilisateurList()->GetByNom("Marie")).size(), 6u);
}

}  // namespace
}  // namespace vantelo
