// Users' row filters: binding by names, taking part in the current model's SQL, failing closed,
// renames, vanished models and file models.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/filter/OwnerFiltre.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;
using testing::ScopedProduit;

// Plays both roles a row filter needs: owner of the filter tree, and source of the user's name,
// current model and connections.
class Utilisateur : public TzrOwnerFiltre, public IUtilisateurFiltres, public IUtilisateur {
 public:
  // The project is passed on as component owner and also kept under its own type, because
  // GetConnexionList reads its connections.
  Utilisateur(testing::TestProjet* aProjet, std::string aNom) : TzrOwnerFiltre(aProjet), FProjet(aProjet) {
    SetNom(aNom);
  }
  std::string GetNomUtilisateur() const override { return GetNom(); }
  bool IsAdmin() const override { return false; }
  TzrModele* GetzrModeleEC() const override { return ModeleEC; }
  const TzrConnexionList* GetConnexionList() const override { return &FProjet->Connexions; }
  bool IsProjetData() const override { return false; }

  // Null until a test sets it; meanwhile no filter of this user takes part in a query.
  TzrModele* ModeleEC = nullptr;

 private:
  testing::TestProjet* FProjet;
};

// A model whose rows come from a file: no query, filtered in memory.
class ModeleFichier : public TzrModele {
 public:
  using TzrModele::TzrModele;
  TModeleNature GetNature() const override { return mnFichier; }
};

class FiltresUtilisateur : public FiltreFixture {
 protected:
  void SetUp() override {
    // The base fixture is prepared first, since the user is attached to its project. The project
    // owns the user, so the fixture does not delete it.
    FiltreFixture::SetUp();
    utilisateur = new Utilisateur(&projet, "Paul");
  }

  void MarquerCharge(TzrModele& aModele) {
    // A model whose document does not exist is loaded as it stands.
    aModele.Charger(LoadingInfoForFile((projet.Dossier.Path() / (aModele.GetNom() + ".mdl")).string()), false);
  }

  // The users' document container of one filter on Ventes.NOM = Nord.
  std::string Document(const std::string& aModele, const std::string& aChamp) {
    // The filter is written beside the root group, not inside it, and joins it through the name in
    // GroupeParent. Model and field are given as a "connection/model" path and an SQL name. The
    // texts are inserted unescaped, so they must contain no markup characters.
    return "<U><TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"/><TzrFiltreUtilisateur><GroupeParent>Racine"
           "</GroupeParent><zrChamp>" +
           aChamp + "</zrChamp><Valeur1>Nord</Valeur1><zrModele>" + aModele +
           "</zrModele></TzrFiltreUtilisateur></TzrFiltreList></U>";
  }

  // Installs a new tree and frees the former one, so a filter pointer obtained before this call
  // must not be used after it. Call Premier again instead.
  TzrFiltreGroupe* Lire(const std::string& aTexte, std::vector<std::string>* aErreurs = nullptr) {
    document.load_string(aTexte.c_str());
    TGererErreurChargement gerer;
    // The handler stays empty when the caller gives no vector; otherwise it collects the messages,
    // so tests can check both their text and their number.
    if (aErreurs) gerer = [aErreurs](TzrComponent*, const std::string& aMessage) { aErreurs->push_back(aMessage); };
    TzrFiltreGroupe* racine = TzrFiltreList::ClassCharger(utilisateur, document.first_child().first_child(), gerer);
    // The new tree is read while the old root still exists; only then is the old one freed and the
    // new one put in its place.
    utilisateur->zrFiltreWhere()->Liberer();
    utilisateur->SetzrFiltreWhere(racine);
    return racine;
  }

  // Gives null when the first child is of another type, so callers check the result before using
  // it.
  TzrFiltreUtilisateur* Premier() {
    return dynamic_cast<TzrFiltreUtilisateur*>(utilisateur->zrFiltreWhere()->zrFiltreList()->GetItem(0));
  }

  // Set while the fixture is constructed, hence before SetUp. Tests can nest another ScopedProduit
  // for a different product.
  ScopedProduit produit{pBuilder};
  Utilisateur* utilisateur = nullptr;
  pugi::xml_document document;
};

TEST_F(FiltresUtilisateur, BindsOnceTheModelIsLoadedAndCountsForTheCurrentModelOnly) {
  // The path differs in case from "Base/Ventes" and must still find the model. The model is not
  // loaded yet, so the filter keeps only names at this point.
  Lire(Document("base/VENTES", biNom->GetNomSQL()));
  TzrFiltreUtilisateur* filtre = Premier();
  ASSERT_NE(filtre, nullptr);
  EXPECT_FALSE(filtre->IsCharged());
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));  // no current model yet

  MarquerCharge(*modele);
  // Loading the model alone is not relied on: this call goes through the user's filters and binds
  // those whose model is now ready.
  VerifierChargementFiltresUtilisateur(*utilisateur);
  EXPECT_TRUE(filtre->IsCharged());
  EXPECT_EQ(filtre->zrChamp(), biNom);

  utilisateur->ModeleEC = modele;
  EXPECT_TRUE(filtre->IsBonPourSQL(nullptr));
  // A model queried on its sources: its own connection, and the field's source column.
  modele->SetIsChargement(false);
  EXPECT_EQ(filtre->SQL(nullptr, false, 0, false, nullptr, false), "C.NOM = 'Nord' ");
  EXPECT_TRUE(filtre->ResultatFiltre(nullptr));  // the query applies it

  filtre->Valeur1().Add("<all>");
  // One mark for all values among the values lifts the restriction, even though "Nord" is still
  // listed.
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));
  // The mark is removed so that the next refusal can only come from the change of current model.
  filtre->Valeur1().Delete(static_cast<std::size_t>(filtre->Valeur1().IndexOf("<all>")));
  auto* autre = new TzrModele(connexion, nullptr, "Autre");
  utilisateur->ModeleEC = autre;
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));
  // The prefix "( Base/Ventes ) " is exactly 16 characters long; the rest of the text is not
  // checked.
  EXPECT_EQ(filtre->GetTexteAfficher(nullptr, "ignored", false).substr(0, 16), "( Base/Ventes ) ");
}

TEST_F(FiltresUtilisateur, AFieldThatCannotBeBoundBlocksTheModelsQueries) {
  MarquerCharge(*modele);
  std::vector<std::string> erreurs;
  // The model is already loaded, so the binding is tried during reading and the unknown field is
  // reported at once, exactly one time.
  Lire(Document("Base/Ventes", "DISPARU"), &erreurs);
  const std::string message = Msg(strrs_ChpIntrouvableDansFiltreUtilisateur, "Paul", "Base/Ventes", "DISPARU");
  EXPECT_EQ(erreurs, std::vector<std::string>{message});
  TzrFiltreUtilisateur* filtre = Premier();
  ASSERT_NE(filtre, nullptr);  // kept, unbound

  utilisateur->ModeleEC = modele;
  // The filter must remain eligible although it is unbound. If it were refused here, the query
  // would be built without it and return rows the user may not see.
  EXPECT_TRUE(utilisateur->zrFiltreWhere()->IsBonPourSQL(nullptr));
  // Three separate routes to the data: building the SQL, the explicit check before a query, and
  // filtering in memory. Each has to stop with the same message that was reported at loading.
  for (const auto& action : std::vector<std::function<void()>>{
           [&] { utilisateur->zrFiltreWhere()->SQL(nullptr, false, 0, false, nullptr, false); },
           [&] { VerifierFiltresUtilisateur(*utilisateur, *modele); },
           [&] { utilisateur->zrFiltreWhere()->ResultatFiltre(nullptr); }}) {
    try {
      action();
      // Records the failure without leaving the loop, so the remaining routes are still tried.
      ADD_FAILURE() << "ran without the user's restriction";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
  // Other models' queries are not concerned.
  auto* autre = new TzrModele(connexion, nullptr, "Autre");
  utilisateur->ModeleEC = autre;
  // The unbound filter names "Base/Ventes", so for another model it adds no text and raises
  // nothing.
  EXPECT_EQ(utilisateur->zrFiltreWhere()->SQL(nullptr, false, 0, false, nullptr, false), "");
  EXPECT_NO_THROW(VerifierFiltresUtilisateur(*utilisateur, *autre));
}

TEST_F(FiltresUtilisateur, VanishedModelIsReportedInEveryProductAndBlocksNothing) {
  for (const TProduitType type : {pBuilder, pViewer, pData, pSDK}) {
    ScopedProduit autreProduit(type);
    std::vector<std::string> erreurs;
    // Each pass replaces the tree and collects into a new vector, so one message is expected per
    // product.
    Lire(Document("Base/Disparu", "X"), &erreurs);
    EXPECT_EQ(erreurs, std::vector<std::string>{Msg(strrs_ModeleIntrouvableFiltreUtilisateur, "Base/Disparu", "Paul")});
    utilisateur->ModeleEC = modele;
    // A filter whose model does not exist cannot match the current one, so it adds no condition,
    // unlike the unknown field of an existing model.
    EXPECT_EQ(utilisateur->zrFiltreWhere()->SQL(nullptr, false, 0, false, nullptr, false), "");
  }
}

TEST_F(FiltresUtilisateur, RenamesAreCarriedAndStoredFormsRoundTrip) {
  Lire(Document("Base/Ventes", biNom->GetNomSQL()));
  TzrFiltreUtilisateur* filtre = Premier();
  // Unbound: the rename functions rewrite the names.
  RenommerModeleDansFiltresUtilisateur(*utilisateur, "BASE/VENTES", "Base/Achats");
  // The model was renamed by the previous call, so the field is now looked up under the new path.
  // The old path in that call was in capitals and matched all the same.
  RenommerChampDansFiltresUtilisateur(*utilisateur, "Base/Achats", biNom->GetNomSQL(), "REGION");
  EXPECT_EQ(filtre->NomModele(), "Base/Achats");
  EXPECT_EQ(filtre->NomChamp(), "REGION");

  // Bound: the filter follows its model and field by itself.
  filtre->SetNomModele("Base/Ventes");
  // Restores names that exist, otherwise the filter could not bind below.
  filtre->SetNomChamp(biNom->GetNomSQL());
  MarquerCharge(*modele);
  VerifierChargementFiltresUtilisateur(*utilisateur);
  ASSERT_TRUE(filtre->IsCharged());
  // Only the model and the field are renamed; the filter is not touched. What it saves must come
  // from the bound objects, not from the names it was read with.
  modele->SetNom("Commandes");
  biNom->SetNomSQL("REGION_V");
  pugi::xml_document sortie;
  utilisateur->zrFiltreWhere()->Sauver(sortie.append_child("U"));
  const pugi::xml_node element = sortie.first_child().first_child().child("TzrFiltreUtilisateur");
  EXPECT_STREQ(element.child("zrModele").text().get(), "Base/Commandes");
  EXPECT_STREQ(element.child("zrChamp").text().get(), "REGION_V");

  auto* copie = dynamic_cast<TzrFiltreUtilisateur*>(filtre->Clone(utilisateur));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->NomModele(), "Base/Commandes");
  // The copy of a bound filter is bound to the same field at once, without another loading check.
  EXPECT_EQ(copie->zrChamp(), biNom);
  copie->Liberer();
}

TEST_F(FiltresUtilisateur, FileModelsApplyTheFilterInMemory) {
  auto* fichier = new ModeleFichier(connexion, &connexion->zrModeleList(), "Fichier");
  // Being owned by the connection is not enough: the model must be in its list for the path
  // "Base/Fichier" to lead to it.
  connexion->zrModeleList().Add(fichier);
  auto* region = new TzrChampBI(fichier, &fichier->zrChampBIList(), "Region", ftzrTexte, "", 0, cAucun);
  // This SQL name is what the document's zrChamp element is matched against.
  region->SetNomSQL("REGION");
  fichier->zrChampBIList().Add(region);
  MarquerCharge(*fichier);
  Lire(Document("Base/Fichier", "REGION"));
  TzrFiltreUtilisateur* filtre = Premier();
  // The model was marked as loaded before reading, so the filter binds without a separate check.
  ASSERT_TRUE(filtre->IsCharged());
  utilisateur->ModeleEC = fichier;
  // A file model has no query to carry the condition, so the work falls to ResultatFiltre. It
  // compares the field's current text with "Nord": "Sud" rejects the row, "Nord" keeps it.
  EXPECT_FALSE(filtre->IsBonPourSQL(nullptr));
  region->SetValeurTexte("Sud");
  EXPECT_FALSE(utilisateur->zrFiltreWhere()->ResultatFiltre(nullptr));
  region->SetValeurTexte("Nord");
  EXPECT_TRUE(utilisateur->zrFiltreWhere()->ResultatFiltre(nullptr));
}

}  // namespace
}  // namespace vantelo
