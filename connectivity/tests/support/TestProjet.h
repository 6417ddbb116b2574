/*
 * Stands in for a project so that connections can be tested without a real one. Calls made through
 * IProjetServices either return a public field that the test sets beforehand or append their
 * argument to a vector that the test reads afterwards. Connections made by Ajouter share the
 * project's list and its temporary folder.
 */
#pragma once
// A project over a temporary folder for the connectivity tests: it records what connections ask
// of it (version-control commands, messages to the server's client).

#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Editeur.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo::testing {

class TestUtilisateur : public IUtilisateur {
 public:
  explicit TestUtilisateur(std::string aNom, bool aIsAdmin = false) : FNom(std::move(aNom)), FIsAdmin(aIsAdmin) {}
  std::string GetNomUtilisateur() const override { return FNom; }
  bool IsAdmin() const override { return FIsAdmin; }

 private:
  std::string FNom;
  bool FIsAdmin;
};

class TestProjet : public TzrComponent, public IProjetServices {
 public:
  TestProjet() : TzrComponent(nullptr) {}
  // Empties the list in the destructor body, while the other members that a connection may reach
  // through its project still exist.
  ~TestProjet() override { Connexions.Vider(false); }

  std::string CheminKernfold() const override { return Dossier.Path().string() + "/"; }
  bool GetIsSVN() const override { return IsSVN; }
  // Nothing is run: the path is recorded and success is reported, so a test checks SvnAjouts for
  // what was asked.
  bool SVNAdd(const std::string& aFichier) override {
    SvnAjouts.push_back(aFichier);
    return true;
  }
  bool SVNDelete(const std::string& aFichier) override {
    SvnSuppressions.push_back(aFichier);
    return true;
  }
  bool IsSupprimerDansCorbeille() const override { return false; }
  bool GetIsUnicodePropriete() override { return IsUnicode; }
  void EnvoyerMessageServer(const std::string& aMessage) override { MessagesServeur.push_back(aMessage); }
  TzrConnexion* zrConnDW() const override { return ConnDW; }
  const IUtilisateur* zrUtilisateur() const override { return Utilisateur; }

  // A connection of this project, in its list.
  TzrConnexion* Ajouter(const std::string& aNom, const std::string& aCouche = "ODBC", const std::string& aPilote = {}) {
    auto* conn = new TzrConnexion(this, &Connexions, aNom, aCouche, aPilote);
    Connexions.Add(conn);
    return conn;
  }

  std::filesystem::path DossierModele(const std::string& aNom) const { return Dossier.Path() / "Modele" / aNom; }

  // Declared before Connexions, hence destroyed after it: the folder outlives the list.
  TempDir Dossier;
  TzrConnexionList Connexions;
  bool IsSVN = false;
  bool IsUnicode = true;
  TzrConnexion* ConnDW = nullptr;
  const IUtilisateur* Utilisateur = nullptr;
  std::vector<std::string> SvnAjouts;
  std::vector<std::string> SvnSuppressions;
  std::vector<std::string> MessagesServeur;
};

// Sets the process-wide product type for the life of the object.
class ScopedProduit {
 public:
  // FAncien is read before the new type is set, so nested scopes each restore the value they
  // found.
  explicit ScopedProduit(TProduitType aProduit) : FAncien(GetProduitType()) { SetProduitType(aProduit); }
  ~ScopedProduit() { SetProduitType(FAncien); }

 private:
  TProduitType FAncien;
};

}  // namespace vantelo::testing
