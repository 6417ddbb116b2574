// The batch change of the folder and model of the reports of a selection, a sheet or a workbook,
// made on the definition texts of the anchor comments without loading the reports, and the
// refresh of the changed scope.

#include "report/engine/ModificationLot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "core/TextHelpers.h"
#include "project/DossierDiffuse.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/MAJReport.h"
#include "report/engine/TableurReport.h"

extern char** environ;

namespace vantelo {

namespace {

bool IsCompresse(std::string_view aTexte) {
  return !aTexte.empty() && aTexte.front() == 'c' && IsCommentaireReport(aTexte.substr(1));
}

// Whether aNom is one of the comma list of names.
bool IsDansListe(const std::string& aListe, const std::string& aNom) {
  StringList noms;
  noms.SetCommaText(aListe);
  for (const auto& nom : noms.Lignes()) {
    if (nom == aNom) return true;
  }
  return false;
}

// The tree name of the model aNomModele that aUtilisateur may use in the folder aDossier; none
// when the user has no such model there.
std::optional<std::string> NomArbreAutorise(const TzrUtilisateur* aUtilisateur, const std::string& aDossier,
                                            const std::string& aNomModele) {
  if (!aUtilisateur) return std::nullopt;
  const TzrModeleAutoriseList& autorises = aUtilisateur->zrModeleAutoriseList();
  for (std::size_t i = 0; i < autorises.Count(); ++i) {
    const TzrModeleAutorise* entree = autorises.GetItem(i);
    if (entree->NomDossierDiffuse() == aDossier && NomModeleDepuisNomArbre(entree->NomModele()) == aNomModele)
      return entree->NomModele();
  }
  return std::nullopt;
}

// The definitions a report's folder and model live in: the report itself, or each sub-report of a
// multi-report (up to the first missing key), its "#10" read as line feeds.
struct Unite {
  std::string Cle;  // empty for the report itself
  ListeDelimitee Definition;
};

std::vector<Unite> Unites(const ListeDelimitee& aDefinition) {
  std::vector<Unite> unites;
  if (!ParseBoolean(aDefinition.Valeur("IsMultiReport")).value_or(false)) {
    unites.push_back({std::string(), aDefinition});
    return unites;
  }
  for (int n = 0;; ++n) {
    const std::string cle = "SousReport" + std::to_string(n);
    if (!aDefinition.Has(cle)) break;
    ListeDelimitee sousReport = InitialiserListeCommentaire();
    sousReport.SetTexte(DecoderSousReport(aDefinition.Valeur(cle), "\n"));
    unites.push_back({cle, std::move(sousReport)});
  }
  return unites;
}

// Sets a key when its value differs; true when it changed.
bool Changer(ListeDelimitee& aDefinition, const std::string& aCle, const std::string& aValeur) {
  if (aDefinition.Has(aCle) && aDefinition.Valeur(aCle) == aValeur) return false;
  if (!aDefinition.Has(aCle) && aValeur.empty()) return false;
  aDefinition.SetValeur(aCle, aValeur);
  return true;
}

void Informer(const std::string& aMessage) { MontrerInformation(aMessage, true); }

}  // namespace

std::vector<std::string> ArgumentsMAJ(TSelectionType aSelection) {
  switch (aSelection) {
    case sFeuille:
      return {"Maj", "worksheet"};
    case sClasseur:
      return {"Maj", "workbook"};
    default:
      return {"Maj"};
  }
}

std::string ProgrammeHoteMAJ() {
  Registry registre(ClassGetRootKeyParDefaut());
  if (!registre.OpenKeyReadOnly(CleRegistreConnexion()) || !registre.ValueExists(NomValeurCheminExe())) return {};
  std::string dossier = registre.ReadString(NomValeurCheminExe());
  const std::string nom = NomExecutable();
  if (dossier.find_first_not_of(" \t") == std::string::npos || nom.empty()) return {};
  if (dossier.back() != '/') dossier += '/';
  const std::string programme = dossier + nom;
  return ::access(programme.c_str(), X_OK) == 0 ? programme : std::string();
}

void LancerProgrammeHote(const std::string& aProgramme, const std::vector<std::string>& aArguments) {
  std::vector<std::string> textes;
  textes.push_back(aProgramme);
  textes.insert(textes.end(), aArguments.begin(), aArguments.end());
  std::vector<char*> arguments;
  for (auto& texte : textes) arguments.push_back(texte.data());
  arguments.push_back(nullptr);
  pid_t pid = 0;
  const int erreur = ::posix_spawn(&pid, aProgramme.c_str(), nullptr, nullptr, arguments.data(), environ);
  if (erreur != 0) {
    throw ExceptionDetail("ModifierParLot: the refresh program " + aProgramme + " could not be started",
                          std::strerror(erreur));
  }
  // The host runs on by itself; its end is collected so that it leaves no zombie behind.
  std::thread([pid] {
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

void MAJApresModification(TzrTableur& aTableur, TzrComponent* aProjetOwner, TSelectionType aSelection) {
  if (const std::string hote = ProgrammeHoteMAJ(); !hote.empty()) {
    LancerProgrammeHote(hote, ArgumentsMAJ(aSelection));
    return;
  }
  const bool isFige = aTableur.IsFiged();
  if (aSelection == sFeuille) {
    ClassMAJReportWorksheet(aTableur, aProjetOwner, aTableur.NomFeuilleActive());
  } else {
    StringList adresses;
    if (aSelection == sClasseur) {
      aTableur.GetAdresseReportDUnClasseur(adresses, false);
    } else {
      aTableur.GetAdresseReportSelected(adresses);
    }
    ListeDelimitee liste = InitialiserListeAdresse();
    for (std::size_t i = 0; i < adresses.Count(); ++i) liste.Add(adresses.Names(i) + "|" + adresses.ValueFromIndex(i));
    ClassMAJReportList(aTableur, aProjetOwner, liste, false, {});
  }
  // The bulk refresh leaves the display frozen for a caller that goes on; this one is done.
  if (!isFige && aTableur.IsFiged()) aTableur.Defiger();
}

void ReportSpreadsheet::ModifierParLot(TzrProjet* aProjet, const StringList& aslDossierUtilisateur,
                                       const std::string& aDossierSource, const std::string& aModeleSource,
                                       const std::string& aDossierDest, const std::string& aModeleDest,
                                       bool aIsVerifierDestinationDansCommentaire,
                                       bool aIsVerifierCommentaireDansDestination, TSelectionType aSelection,
                                       bool aIsMAJ) {
  const TzrUtilisateur* utilisateur = aProjet ? aProjet->GetzrUtilisateur() : nullptr;
  const std::string nomProjet = aProjet ? aProjet->Nom() : std::string();

  // The sheets of the scope with their commented cells.
  struct Portee {
    std::unique_ptr<TzrFeuille> Feuille;
    std::vector<TCommentaireFeuille> Commentaires;
  };
  std::vector<Portee> portees;
  std::vector<TRectangleCellules> selection;
  if (aSelection == sClasseur) {
    for (int i = 0; i < CountFeuille(); ++i) {
      std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
      // A backup keeps the definitions of the run it can bring back.
      if (IsFeuilleSauvegarde(feuille.get())) continue;
      std::vector<TCommentaireFeuille> commentaires = CommentairesFeuille(feuille.get());
      if (commentaires.empty()) continue;
      portees.push_back({std::move(feuille), std::move(commentaires)});
    }
  } else {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleEC();
    if (aSelection == sSelection) {
      std::unique_ptr<TzrFeuille> feuilleSelection;
      selection = RectanglesSelection(feuilleSelection);
      if (!feuilleSelection) feuille.reset();
    }
    if (feuille) {
      std::vector<TCommentaireFeuille> commentaires = CommentairesFeuille(feuille.get());
      portees.push_back({std::move(feuille), std::move(commentaires)});
    }
  }

  for (Portee& portee : portees) {
    for (const TCommentaireFeuille& cellule : portee.Commentaires) {
      const bool isCompresse = IsCompresse(cellule.Texte);
      if (!isCompresse && !IsCommentaireReport(cellule.Texte)) continue;
      const std::string adresse = NomDeFeuille(portee.Feuille.get()) + "." + AdresseCellule(cellule.Ligne, cellule.Colonne);
      ListeDelimitee definition = InitialiserListeCommentaire();
      std::vector<Unite> unites;
      try {
        definition = LireListeDefinition(cellule.Texte);
        if (aSelection == sSelection) {
          const std::vector<TRectangleCellules> zones =
              ZonesTableau(definition, cellule.Ligne, cellule.Colonne, false, adresse);
          bool isTouche = false;
          for (const auto& zone : zones) {
            for (const auto& choisie : selection) isTouche = isTouche || zone.Chevauche(choisie);
          }
          if (!isTouche) continue;
        }
        unites = Unites(definition);
      } catch (const ExceptionDetail& e) {
        // A definition that does not read is left as it is, and said so.
        TzrReport::ClassMessageErreur(adresse + " : " + e.Message(), e.Detail(), false);
        continue;
      }

      // The two checks against the models the user may use.
      if (aIsVerifierDestinationDansCommentaire) {
        const std::string dossier = definition.Valeur("Dossier");
        if (!IsDansListe(aslDossierUtilisateur.Values(dossier), aModeleDest)) {
          Informer(Msg(strrs_ModeleExistePasDsDossier, aModeleDest, dossier));
          continue;
        }
      }
      if (aIsVerifierCommentaireDansDestination) {
        const std::string autorises = aslDossierUtilisateur.Values(aDossierDest);
        bool isRefuse = false;
        for (const Unite& unite : unites) {
          const std::string modele = NomModeleDepuisNomArbre(unite.Definition.Valeur("Modele"));
          if (!IsDansListe(autorises, modele)) {
            Informer(Msg(strrs_ModeleExistePasDsDossier, modele, aDossierDest));
            isRefuse = true;
            break;
          }
        }
        if (isRefuse) continue;
      }

      bool isChange = !nomProjet.empty() && Changer(definition, "Projet", nomProjet);
      bool isRefuse = false;
      for (Unite& unite : unites) {
        ListeDelimitee& u = unite.Definition;
        const std::string ancienDossier = u.Valeur("Dossier");
        const std::string modele = NomModeleDepuisNomArbre(u.Valeur("Modele"));
        const bool isSource = (aDossierSource.empty() || ancienDossier == aDossierSource) &&
                              (aModeleSource.empty() || modele == aModeleSource);
        const std::string dossier = !aDossierDest.empty() && isSource ? aDossierDest : ancienDossier;
        const std::string cible = !aModeleDest.empty() && isSource ? aModeleDest : modele;
        bool isUniteChangee = Changer(u, "Dossier", dossier);
        if (u.Has("Modele") || !cible.empty()) {
          // A model the user may not use there would break the report for every user: the report
          // keeps its definition and the user is told.
          const std::optional<std::string> arbre = NomArbreAutorise(utilisateur, dossier, cible);
          if (!arbre) {
            Informer(Msg(strrs_ModeleExistePasDsDossier, cible, dossier));
            isRefuse = true;
            break;
          }
          isUniteChangee = Changer(u, "Modele", *arbre) || isUniteChangee;
        }
        if (!isUniteChangee) continue;
        isChange = true;
        if (unite.Cle.empty()) {
          definition = u;
        } else {
          definition.SetValeur(unite.Cle, EncoderSousReport(u.Texte()));
        }
      }
      if (isRefuse || !isChange) continue;

      const std::string texte = definition.Texte();
      if (texte.size() >= kLongueurMaxCommentaire) {
        TzrReport::ClassMessageErreur(Msg(strrs_TailleCommentaireTropGrande), adresse, true);
        continue;
      }
      const std::string stocke = isCompresse ? CompresserCommentaireReport(texte) : texte;
      SurFeuille(portee.Feuille.get(), [&] {
        EcrireCommentaire(cellule.Ligne, cellule.Colonne, std::nullopt);
        EcrireCommentaire(cellule.Ligne, cellule.Colonne, stocke);
      });
    }
  }

  if (aIsMAJ) MAJApresModification(*this, aProjet, aSelection);
}

}  // namespace vantelo
