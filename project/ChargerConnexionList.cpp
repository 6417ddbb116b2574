#include "project/ChargerConnexionList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Modele.h"
#include "project/Login.h"

namespace vantelo {

namespace fs = std::filesystem;

TzrChargerConnexionList::TzrChargerConnexionList(TzrProjet* aProjet, std::string aCompteurProjet,
                                                 bool aIsChargerAvecUtilisateur, bool aIsAvecAvertissementVersion,
                                                 bool aIsServeurCrypte, bool aIsUnicode,
                                                 TGererErreurChargement aGererErreurChargement,
                                                 int aTemporisationEnvoiFichier)
    : FProjet(aProjet),
      FCompteurProjet(std::move(aCompteurProjet)),
      FIsChargerAvecUtilisateur(aIsChargerAvecUtilisateur),
      FIsAvecAvertissementVersion(aIsAvecAvertissementVersion),
      FIsServeurCrypte(aIsServeurCrypte),
      FIsUnicode(aIsUnicode),
      FGererErreurChargement(std::move(aGererErreurChargement)),
      FTemporisationEnvoiFichier(aTemporisationEnvoiFichier) {}

std::string TzrChargerConnexionList::ClassNomRacine(const std::string& aFichier) {
  std::ifstream flux(aFichier, std::ios::binary);
  std::string debut(4096, '\0');
  flux.read(debut.data(), static_cast<std::streamsize>(debut.size()));
  debut.resize(static_cast<std::size_t>(flux.gcount()));
  for (std::size_t i = debut.find('<'); i != std::string::npos; i = debut.find('<', i + 1)) {
    if (i + 1 >= debut.size() || debut[i + 1] == '?' || debut[i + 1] == '!') continue;
    std::size_t fin = i + 1;
    while (fin < debut.size() && debut[fin] != ' ' && debut[fin] != '>' && debut[fin] != '/' && debut[fin] != '\t' &&
           debut[fin] != '\r' && debut[fin] != '\n')
      ++fin;
    return debut.substr(i + 1, fin - i - 1);
  }
  return {};
}

void TzrChargerConnexionList::Signaler(TzrComponent* aSender, const std::string& aMessage) {
  if (!FGererErreurChargement) throw ExceptionDetail(aMessage);
  FGererErreurChargement(aSender, aMessage);
}

void TzrChargerConnexionList::Executer(TzrLogin* aLogin, const TLoadingModele& aLoadingModele) {
  if (aLogin && !aLogin->IsReseau())
    throw ExceptionDetail("Le chargement par le serveur de projets n'est pas disponible", FProjet->GetNom());
  std::error_code ec;
  const fs::path racine = FProjet->CheminModele();
  struct Dossier {
    std::string nom;
    std::vector<std::string> modeles;
  };
  std::vector<Dossier> dossiers;
  int count = 0;
  if (fs::is_directory(racine, ec)) {
    for (const auto& entree : fs::directory_iterator(racine, ec)) {
      const std::string nom = entree.path().filename().string();
      if (!entree.is_directory(ec) || nom.starts_with(".") || nom == "Datawarehouse") continue;
      Dossier dossier{nom, {}};
      for (const auto& fichier : fs::directory_iterator(entree.path(), ec))
        if (fichier.is_regular_file(ec) && fichier.path().extension() == ".mdl")
          dossier.modeles.push_back(fichier.path().string());
      std::sort(dossier.modeles.begin(), dossier.modeles.end());
      count += static_cast<int>(dossier.modeles.size());
      dossiers.push_back(std::move(dossier));
    }
  }
  std::sort(dossiers.begin(), dossiers.end(), [](const Dossier& a, const Dossier& b) { return a.nom < b.nom; });

  TzrConnexionList& connexions = FProjet->zrConnSourceList();
  int index = 0;
  for (const Dossier& dossier : dossiers) {
    auto* connexion = new TzrConnexion(FProjet, &connexions, dossier.nom, "", "");
    connexions.Add(connexion);
    try {
      TChargementInfo info;
      info.Fichier = connexion->GetFichierConnexion();
      info.Nom = dossier.nom;
      connexion->Charger(info, FIsServeurCrypte);
    } catch (const std::exception& e) {
      Signaler(connexion, e.what());
    }
    TzrModeleList& modeles = ModeleListDe(*connexion);
    for (const std::string& fichier : dossier.modeles) {
      ++index;
      const std::string nom = NomFichierSansExtension(fichier);
      if (aLoadingModele) aLoadingModele(index, count, FProjet, FCompteurProjet, dossier.nom, nom);
      const std::string classe = ClassNomRacine(fichier);
      TzrModele* modele = nullptr;
      if (classe == "TzrModele") {
        modele = new TzrModele(connexion, &modeles, nom);
      } else if (classe == "TzrModeleExcel") {
        modele = new TzrModeleExcel(connexion, &modeles, nom);
      } else if (classe == "TzrModeleTexte") {
        modele = new TzrModeleTexte(connexion, &modeles, nom);
      } else {
        Signaler(connexion, Msg(strrs_TypeModInconnu, classe + " (" + fichier + ")"));
        continue;
      }
      try {
        modele->Charger(LoadingInfoForFile(fichier), FIsAvecAvertissementVersion, FGererErreurChargement);
        modeles.Add(modele);
      } catch (const std::exception& e) {
        modele->Liberer();
        Signaler(connexion, e.what());
      }
    }
  }
  if (aLoadingModele) aLoadingModele(count, count, FProjet, FCompteurProjet, {}, {});
}

}  // namespace vantelo
