// The report definition reader must take any text: a report, a load error or an exception, never a
// crash or a leak. A definition that reads writes a text that reads again to the same text. The
// delimited-list reader under it must give back what its writer wrote.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/ListeDelimitee.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

namespace {

using namespace vantelo;

// A project with one folder "Commercial" and one model "Demonstration/Ventes" over ORDER_LINES.
class Projet : public TzrComponent, public IProjetServices, public IProjetReport {
 public:
  Projet() : TzrComponent(nullptr) {
    SetNom("Demo");
    connexion = new TzrConnexion(this, &connexions, "Demonstration", "Firebird", "");
    connexions.Add(connexion);
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "ORDER_LINES");
    table->SetAlias("L");
    modele->zrTableList()->Add(table);
    for (const auto& [nom, type] : {std::pair<const char*, TChampType>{"QUANTITY", ftzrNumerique},
                                    std::pair<const char*, TChampType>{"CATEGORY", ftzrTexte}}) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, type, 10);
      table->zrChampList().Add(champ);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), champ, nullptr);
      bi->SetNomSQL(nom);
      modele->zrChampBIList().Add(bi);
    }
    auto* dossier = new TzrDossierDiffuse(this, "Commercial");
    dossier->SetList(&dossiers);
    dossiers.Add(dossier);
    dossier->zrModeleList().Add(modele);
  }
  std::string CheminKernfold() const override { return "/nonexistent/"; }
  bool GetIsSVN() const override { return false; }
  bool SVNAdd(const std::string&) override { return false; }
  bool SVNDelete(const std::string&) override { return false; }
  bool IsSupprimerDansCorbeille() const override { return false; }
  bool GetIsUnicodePropriete() override { return true; }
  void EnvoyerMessageServer(const std::string&) override {}
  TzrConnexion* zrConnDW() const override { return nullptr; }
  const IUtilisateur* zrUtilisateur() const override { return nullptr; }
  bool GetIsLangueActif() const override { return false; }
  const TzrLangueList* zrLangueList() const override { return nullptr; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return "Fuzz"; }
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return std::vector<const TzrChamp*>();
  }
  std::string NomDossier(const TzrDossierDiffuse*) const override { return "Commercial"; }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return &dossiers; }

  TzrConnexionList connexions;
  TzrConnexion* connexion;
  TzrModele* modele;
  TzrDossierDiffuseList dossiers;
};

// The text written by a report read from aTexte, or none when it does not read.
std::optional<std::string> Lire(Projet& aProjet, const std::string& aTexte) {
  auto* report = new TzrReport(&aProjet);
  std::optional<std::string> ecrit;
  try {
    if (report->ChargerViaCommentaire(nullptr, aTexte, false, false, nullptr, [](TzrComponent*, const std::string&) {},
                                      {})) {
      ecrit = report->Commentaire(1, 1, 1, 1, "", false, false, true);
    }
  } catch (const std::exception&) {}
  report->Liberer();
  return ecrit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Projet* projet = new Projet();
  const std::string texte(reinterpret_cast<const char*>(data), size);

  for (const TConventionListe convention : {kConventionCommentaire, kConventionAdresse}) {
    std::vector<std::string> items = SeparerDelimite(texte, convention.Delimiteur, convention.Quote);
    // Empty lines of a line-feed list carry nothing and are not read back.
    if (convention.Delimiteur == '\n') std::erase(items, std::string());
    const std::string ecrit = JoindreDelimite(items, convention.Delimiteur, convention.Quote);
    if (SeparerDelimite(ecrit, convention.Delimiteur, convention.Quote) != items) std::abort();
  }

  try {
    (void)DecompresserCommentaireReport(texte);
  } catch (const std::exception&) {}
  (void)IsMemeCommentaireReport(texte, texte);

  if (const std::optional<std::string> ecrit = Lire(*projet, texte)) {
    const std::optional<std::string> relu = Lire(*projet, *ecrit);
    if (!relu) std::abort();
    // A second pass reaches a fixed point.
    const std::optional<std::string> encore = Lire(*projet, *relu);
    if (!encore || *encore != *relu) std::abort();
  }
  return 0;
}
