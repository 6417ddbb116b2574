/*
 * Carries out one launch: command-line parameters select a project, or else the projects marked
 * for loading runs, and each is loaded and run through a controller of its own. LancerIntakeWin
 * goes through Lancer, which calls Charger and then Executer, all filling one shared result whose
 * flags are raised and not lowered, so a later success does not hide an earlier failure. A stop
 * travels two ways: the atomic FIsArret is tested between steps, and FRunEnCours, guarded by
 * FMutex, reaches the controller at work.
 */
#include "intake/LancementIntake.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/Systeme.h"
#include "core/TextHelpers.h"
#include "intake/ChargeurDW.h"
#include "model/objects/Modele.h"
#include "project/Accueil.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"

namespace vantelo {
namespace {

// The size test must come first: std::equal gets no end for b and would read past a shorter one.
// The casts matter because tolower is undefined for negative char values.
bool EgalSansCasse(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The warehouse loader, behind a test of the launch's stop: a stop asked before the run began
// (while the project loaded) reaches the run at its first model, since a run clears its stop
// flag as it starts.
class ChargeurLancement : public IChargeurIntake {
 public:
  // Keeps a reference, not a copy, so a stop asked after construction is seen too; the launch must
  // outlive this loader.
  explicit ChargeurLancement(const std::atomic<bool>& aIsArret) : FIsArret(aIsArret) {}

  // The model is passed on even after a stop: Verifier only raises the run's own flag, which the
  // loaders read through IsArretDemande.
  bool ChargerModeleDW(TfIntakeWin& aRun, TzrModele& aModele) override {
    Verifier(aRun);
    return FChargeur.ChargerModeleDW(aRun, aModele);
  }
  bool ExporterModeleConsoCSV(TfIntakeWin& aRun, TzrModeleConso& aModele) override {
    Verifier(aRun);
    return FChargeur.ExporterModeleConsoCSV(aRun, aModele);
  }
  bool ExporterModeleExcelCSV(TfIntakeWin& aRun, TzrModeleExcel& aModele) override {
    Verifier(aRun);
    return FChargeur.ExporterModeleExcelCSV(aRun, aModele);
  }
  bool ExporterModeleTexteCSV(TfIntakeWin& aRun, TzrModeleTexte& aModele) override {
    Verifier(aRun);
    return FChargeur.ExporterModeleTexteCSV(aRun, aModele);
  }
  bool ExporterModeleCSV(TfIntakeWin& aRun, TzrModele& aModele) override {
    Verifier(aRun);
    return FChargeur.ExporterModeleCSV(aRun, aModele);
  }
  // No stop test here, since this call is itself part of a stop.
  void AnnulerTransaction(TfIntakeWin& aRun) override { FChargeur.AnnulerTransaction(aRun); }

 private:
  void Verifier(TfIntakeWin& aRun) const {
    if (FIsArret) aRun.DemanderArret();
  }
  const std::atomic<bool>& FIsArret;
  TChargeurDW FChargeur;
};

// Whether another run holds the lock of the project's run (the run takes it itself).
bool IsRunAilleurs(const TzrProjet& aProjet) {
  const std::string fichier = aProjet.GetCheminKernfold() + "ExecutionETL.lock";
  // Without O_CREAT the probe leaves no file behind. A file that cannot be opened counts as free;
  // the run still has to take the lock itself.
  const int fd = ::open(fichier.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  int resultat;
  while ((resultat = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  // Only EWOULDBLOCK means that someone holds the lock; other failures count as free. The close
  // that follows also drops a lock the probe obtained, which would otherwise block the run's own
  // attempt through another descriptor. The answer is a snapshot: a run starting just afterwards
  // is caught in Executer.
  const bool occupe = resultat != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return occupe;
}

}  // namespace

// An absent form leaves its optional unset, which differs from one given with an empty value.
// "/Project:P /Model:A|B" gives Projet "P", Modeles {"A", "B"} and PremierArgument "/Project:P".
TParametresLancement TParametresLancement::ClassLireLigneCommande() {
  TParametresLancement parametres;
  std::string valeur;
  if (ValeurParametre("/Project:", valeur)) parametres.Projet = valeur;
  if (ValeurParametre("/Model:", valeur)) {
    StringList noms;
    DecouperTexte('|', valeur, noms);
    std::vector<std::string> modeles;
    for (std::size_t i = 0; i < noms.Count(); ++i) modeles.push_back(noms[i]);
    parametres.Modeles = std::move(modeles);
  }
  const std::vector<std::string> arguments = ParametresProgramme();
  if (!arguments.empty()) parametres.PremierArgument = arguments.front();
  return parametres;
}

// With several projects the flags can combine: one project held elsewhere and a model error in
// another give 4, not 1. IsActif is not looked at, so a launch that did nothing gives 0.
int TResultatLancement::CodeSortie() const {
  if (IsOccupe) return 4;
  if (IsIntrouvable) return 3;
  if (IsErreurModele) return 1;
  return 0;
}

// The login and the report are borrowed and must outlive the launch. A null report is replaced by
// the do-nothing member, so calls through FRapport need no null test.
TLancementIntake::TLancementIntake(TzrLogin* aLogin, bool aIsModeSilencieux, TParametresLancement aParametres,
                                   IRapportLancement* aRapport)
    : FLogin(aLogin),
      FIsModeSilencieux(aIsModeSilencieux),
      FParametres(std::move(aParametres)),
      FRapport(aRapport ? aRapport : &FRapportVide) {}

// Defined here because the header only forward-declares TzrProjetList, and unique_ptr needs the
// complete type to delete it.
TLancementIntake::~TLancementIntake() = default;

// The flag is raised before the lock is taken, so a run not yet registered still meets it at the
// next test. The lock is held during the call so that Lancer cannot destroy the controller
// meanwhile.
void TLancementIntake::DemanderArret() {
  FIsArret = true;
  std::lock_guard verrou(FMutex);
  if (FRunEnCours) FRunEnCours->DemanderArret();
}

// The report goes out before the dialog, which may wait. aProjet is null when no project matched
// the name.
void TLancementIntake::SignalerIntrouvable(const std::string& aTexte, const TzrProjet* aProjet) {
  FRapport->Message(aTexte);
  // Headless, nobody closes the dialog: it answers as by its count-down, and the text is logged.
  if (MontrerInformationTemporisee(aTexte) == mrCancel && FProjetList) FProjetList->EcrireErreurDansLog(aTexte, aProjet);
}

TResultatLancement TLancementIntake::LancerIntakeWin() {
  TResultatLancement resultat;
  if (GetProduitType() != pIntakeWin) {
    resultat.IsActif = false;
    return resultat;
  }
  FProjetList = std::make_unique<TzrProjetList>();
  FProjetList->Charger(FLogin, true, HKEY_CURRENT_USER);
  if (FProjetList->Count() == 0) FProjetList->Charger(FLogin, false, HKEY_CURRENT_USER);

  if (FParametres.Projet) {
    // An unknown name and a project of another class both give null here, and both are told as
    // unknown.
    auto* projet = dynamic_cast<TzrProjetData*>(FProjetList->GetByNom(*FParametres.Projet));
    if (!projet) {
      SignalerIntrouvable(Msg(strrs_ProjetInconnu, *FParametres.Projet), nullptr);
      resultat.IsIntrouvable = true;
    } else {
      Lancer(*projet, "", FParametres.Modeles.has_value(), "", resultat);
    }
  } else {
    // With no marked project the loop does not run and the result stays clean of failures. With 3
    // marked and the argument "X", X is reported as ignored and the due models of all 3 are run;
    // with 1 marked, X becomes the one model to run.
    const int nombre = FProjetList->CountETL();
    const std::string& argument = FParametres.PremierArgument;
    if (nombre == 0) FRapport->Message(Msg(strrs_AucunProjetETL));
    if (nombre > 1 && !argument.empty() && !EgalSansCasse(argument, "/Silent"))
      FRapport->Message(Msg(strrs_ArgumentIgnorePlusieursProjets, nombre, argument));
    const std::string argumentSeul =
        nombre == 1 && !argument.empty() && !EgalSansCasse(argument, "/Silent") ? argument : std::string();
    for (int i = 0; i < nombre && !FIsArret; ++i) {
      auto* projet = dynamic_cast<TzrProjetData*>(FProjetList->GetETL(static_cast<std::size_t>(i)));
      if (!projet) continue;
      // For the second of three projects this is " (2/3)"; an entry skipped by the cast above
      // still uses up its number.
      const std::string compteur = " (" + std::to_string(i + 1) + "/" + std::to_string(nombre) + ")";
      Lancer(*projet, compteur, false, argumentSeul, resultat);
    }
  }
  resultat.IsArrete = FIsArret;
  FProjetList.reset();
  return resultat;
}

void TLancementIntake::Lancer(TzrProjetData& aProjet, const std::string& aCompteur, bool aIsModelesNommes,
                              const std::string& aArgumentSeul, TResultatLancement& aResultat) {
  // Each project has a controller of its own, freed with its run.
  TfIntakeWin run;
  ChargeurLancement chargeur(FIsArret);
  run.SetChargeur(&chargeur);
  run.SetObservateur(FRapport->Observateur());
  run.OnFinModele = [this, &aProjet](const TLigneJournal& aLigne) { FRapport->FinModele(aProjet, aLigne); };
  {
    // Registered before the load, in a short scope: keeping the mutex for the whole run would make
    // DemanderArret wait for its end.
    std::lock_guard verrou(FMutex);
    FRunEnCours = &run;
  }
  // Declared after the controller, hence destroyed before it: on each return or exception the
  // pointer is cleared while the controller still exists.
  struct FinRun {
    TLancementIntake& lancement;
    ~FinRun() {
      std::lock_guard verrou(lancement.FMutex);
      lancement.FRunEnCours = nullptr;
    }
  } finRun{*this};

  // Another process's run of the project is told before anything is loaded or opened: the
  // warehouse it holds may not even open beside it.
  if (IsRunAilleurs(aProjet)) {
    FRapport->Message(Msg(strrs_ChargementProjetEnCours, aProjet.NomAvecKernfold()));
    aResultat.IsOccupe = true;
    return;
  }
  if (!Charger(aProjet, aCompteur, run, aResultat)) return;
  std::vector<TzrModele*> modeles;
  if (aIsModelesNommes) {
    // All names are resolved before anything runs: with "A|X" and X unknown, A is not run either.
    // Modeles is set here, as aIsModelesNommes comes from its has_value.
    for (const std::string& nom : *FParametres.Modeles) {
      auto* modele = dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre(nom));
      if (!modele) {
        SignalerIntrouvable(Msg(strrs_ModeleIntrouvable, nom), &aProjet);
        aResultat.IsIntrouvable = true;
        return;
      }
      modeles.push_back(modele);
    }
  }
  if (FIsArret) return;
  Executer(aProjet, modeles, aArgumentSeul, run, aResultat);
}

bool TLancementIntake::Charger(TzrProjetData& aProjet, const std::string& aCompteur, TfIntakeWin& aRun,
                               TResultatLancement& aResultat) {
  if (!aProjet.PreparerChargement()) {
    const std::string texte = aProjet.Chargeable == rKernfoldInaccessible
                                  ? Msg(strrs_DossierNonAccessible, aProjet.GetNom())
                                  : Msg(strrs_DossierCorrompu, aProjet.GetNom());
    if (FParametres.Projet) {
      SignalerIntrouvable(texte, &aProjet);
    } else {
      // A marked project that cannot be loaded is told, not skipped silently; the others run.
      FRapport->Message(texte);
      FProjetList->EcrireErreurDansLog(texte, &aProjet);
    }
    aResultat.IsIntrouvable = true;
    return false;
  }
  aProjet.SetzrUtilisateur(aProjet.zrUtilisateurList()->GetByNom("Admin"));
  // The splash lives only until this method returns, so a report must not keep the reference
  // beyond the load.
  TfAccueil accueil;
  FRapport->Accueil(accueil);
  try {
    // Errors handed to the callback are logged by the controller and do not end the load; an
    // exception fails this project only, and the caller goes on to the next.
    aProjet.ChargerTout(
        &accueil, false, !FIsModeSilencieux, aCompteur, false,
        [&aRun](TzrComponent* Sender, const std::string& aMessage) { aRun.GererErreurChargement(Sender, aMessage); },
        false);
  } catch (const std::exception& e) {
    const std::string texte = Msg(strrs_DossierCorrompu, aProjet.GetNom()) + " " + e.what();
    FRapport->Message(texte);
    FProjetList->EcrireErreurDansLog(texte, &aProjet);
    aResultat.IsIntrouvable = true;
    return false;
  }
  return true;
}

void TLancementIntake::Executer(TzrProjetData& aProjet, const std::vector<TzrModele*>& aModeles,
                                const std::string& aArgumentSeul, TfIntakeWin& aRun, TResultatLancement& aResultat) {
  // The models this launch forces are given back their flag at the end, so that a long-lived
  // process does not keep them ticked in every later default selection.
  std::vector<TzrModele*> forces;
  // Only flags that were off are recorded, so with A off and B on, naming A, B, A records A once,
  // and B keeps its flag at the end.
  const auto forcer = [&forces](TzrModele* aModele) {
    if (!aModele->IsForcerETL) {
      aModele->IsForcerETL = true;
      forces.push_back(aModele);
    }
  };
  // Holds the list by reference, so it also sees models added later, and restores them on the
  // early return and after an exception.
  struct Restaurer {
    std::vector<TzrModele*>& modeles;
    ~Restaurer() {
      for (TzrModele* modele : modeles) modele->IsForcerETL = false;
    }
  } restaurer{forces};

  // Only a warning: the model is still added to the tree.
  const auto signalerSansChargement = [this](const TzrModele* aModele) {
    if (!aModele->IsChargement()) FRapport->Message(Msg(strrs_ModeleSansChargement, aModele->NomArbre()));
  };
  HtmlTreeView& tv = aRun.tvModele;
  try {
    if (aModeles.empty() && aArgumentSeul.empty()) {
      aRun.ChargerModeleIntake(&aProjet, tv, true);
    } else if (aModeles.empty()) {
      auto* modele = dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre(aArgumentSeul));
      if (modele) {
        // Named, so loaded whatever its frequency says, as a model named by "/Model:" is.
        forcer(modele);
        signalerSansChargement(modele);
        aRun.AjouterModele(&aProjet, tv, modele, true);
        aRun.CocherModele(tv, modele, nullptr, false);
      } else {
        FRapport->Message(Msg(strrs_ArgumentSansModele, aArgumentSeul, aProjet.GetNom()));
        aRun.ChargerModeleIntake(&aProjet, tv, true);
      }
    } else {
      // A separate pass, so that all flags are set before the first insertion and the order of the
      // names makes no difference to what the tree sees.
      for (TzrModele* modele : aModeles) forcer(modele);
      for (TzrModele* modele : aModeles) {
        signalerSansChargement(modele);
        aRun.AjouterModele(&aProjet, tv, modele, true);
        aRun.CocherModele(tv, modele, nullptr, false);
      }
    }
    // The tree must be filled by now: Initialiser ticks its default models and decides from its
    // contents whether to open the warehouse, which an empty tree also causes.
    aRun.Initialiser(&aProjet);
    aRun.FinaliserAjoutModele(tv);
    // Last test before ExecuterETL, which clears the controller's own stop flag as it starts.
    if (FIsArret) return;
    if (aRun.ExecuterETL()) aResultat.IsErreurModele = true;
  } catch (const ExceptionDetail& e) {
    const std::string& message = e.Message();
    // The cause is recognised by its text alone, so these messages must stay identical to those
    // the controller throws; a differing one would fall through to a model error, code 1 instead
    // of 4 or 3.
    if (message == Msg(strrs_ChargementProjetEnCours, aProjet.NomAvecKernfold()) ||
        message == Msg(strrs_ChargementDejaEnCours))
      aResultat.IsOccupe = true;
    else if (message == Msg(strrs_ProblemeConnexionDatawarehouse))
      aResultat.IsIntrouvable = true;
    else
      aResultat.IsErreurModele = true;
    FRapport->Message(e.Detail().empty() ? message : message + " : " + e.Detail());
  } catch (const std::exception& e) {
    aResultat.IsErreurModele = true;
    FRapport->Message(e.what());
  }
}

}  // namespace vantelo
