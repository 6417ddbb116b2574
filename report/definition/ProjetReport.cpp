#include "report/definition/ProjetReport.h"

#include <memory>

#include "model/objects/ChampBI.h"
#include "project/DossierDiffuse.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"

namespace vantelo {
namespace {

// The report services of a loaded project. It holds only the project: every answer is read from
// the project at the time of the call, so a user logging in, languages reloaded or folders
// refilled show at once.
class ProjetReportAdaptateur final : public TzrProjet::IServiceAttache, public IProjetReport {
 public:
  explicit ProjetReportAdaptateur(TzrProjet& aProjet) : FProjet(aProjet) {}

  bool GetIsLangueActif() const override { return FProjet.IsLangueActif(); }
  const TzrLangueList* zrLangueList() const override { return &FProjet.zrLangueList(); }
  TzrLangue* GetLangueUtilisateur() const override {
    const TzrUtilisateur* utilisateur = FProjet.GetzrUtilisateur();
    return utilisateur ? utilisateur->zrLangueParDefaut() : nullptr;
  }
  std::string NomUtilisateur() const override {
    const TzrUtilisateur* utilisateur = FProjet.GetzrUtilisateur();
    return utilisateur ? utilisateur->GetNom() : std::string();
  }
  // The logged-in user's entry for the model in the folder gives the forbidden fields. Without a
  // logged-in user, or without an entry (a report outside any folder has none), the model is not
  // allowed: the report refuses it rather than showing every field.
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele* aModele,
                                                              const TzrDossierDiffuse* aDossier) const override {
    const TzrUtilisateur* utilisateur = FProjet.GetzrUtilisateur();
    if (!utilisateur || !aModele) return std::nullopt;
    const TzrModeleAutorise* autorise = utilisateur->zrModeleAutoriseList().ModeleAutorise(aDossier, aModele);
    if (!autorise) return std::nullopt;
    std::vector<const TzrChamp*> interdits;
    const TzrChampBIList& champs = autorise->zrChampInterditList();
    interdits.reserve(champs.Count());
    for (std::size_t i = 0; i < champs.Count(); ++i) interdits.push_back(champs.GetItem(i));
    return interdits;
  }
  std::string NomDossier(const TzrDossierDiffuse* aDossier) const override {
    return aDossier ? aDossier->GetNom() : std::string();
  }
  const ProjetLibelles* Libelles() const override { return &FProjet; }
  const TzrDossierDiffuseList* zrDossierDiffuseList() const override { return FProjet.zrDossierDiffuseList(); }

 private:
  TzrProjet& FProjet;
};

constexpr std::string_view kCleProjetReport = "ProjetReport";

}  // namespace

IProjetReport* ProjetReport(IProjetServices* aProjet) {
  if (!aProjet) return nullptr;
  if (auto* propre = dynamic_cast<IProjetReport*>(aProjet)) return propre;
  auto* projet = dynamic_cast<TzrProjet*>(aProjet);
  if (!projet) return nullptr;
  TzrProjet::IServiceAttache& service = projet->ServiceAttache(
      kCleProjetReport, [projet] { return std::make_unique<ProjetReportAdaptateur>(*projet); });
  return &dynamic_cast<ProjetReportAdaptateur&>(service);
}

}  // namespace vantelo
