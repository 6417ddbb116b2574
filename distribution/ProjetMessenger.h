#pragma once
// The messenger project: a Builder project with folders of distributions, its distributions and
// the options they share (the SMTP account, how the web portal is reached), and the list of the
// edition's projects that marks which take part in scheduled distribution.
//
// Layout under the system folder:
//   "Diffusion/"                         the distribution folder (CheminDiffusion)
//   "Diffusion/Diffusion.inf"            the options document (FichierOptionDiffusion)
//   "Diffusion/<name>.dff"               a distribution of the top level
//   "Diffusion/<folder>/<folder>.inf"    a folder's owner and visibility (TzrDossier)
//   "Diffusion/<folder>/<name>.dff"      a distribution of that folder

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/ComboBoxModel.h"
#include "core/Constants.h"
#include "distribution/Diffusion.h"
#include "project/Dossier.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"

namespace vantelo {

class TzrProjetDossier : public TzrProjetBuilder {
 public:
  TzrProjetDossier(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                   const std::string& aCheminKernfold);
  ~TzrProjetDossier() override;

  // Frees the folders (nothing deleted on disk), then the base.
  void Liberer() override;
  // Empties the folder list without deleting anything, then the base.
  void Vider() override;

  TzrDossierList& zrDossierList() const { return *FzrDossierList; }
  // False after a message when NomDossier is not a valid file name, when another folder than
  // aDossierExclu already has it (case ignored), or when it is blank.
  bool IsNomDossierValide(const std::string& NomDossier, const TzrDossierBase* aDossierExclu) const;

 private:
  std::unique_ptr<TzrDossierList> FzrDossierList;
};

class TzrProjetMessenger : public TzrProjetDossier {
 public:
  TzrProjetMessenger(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                     const std::string& aCheminKernfold);
  ~TzrProjetMessenger() override;

  void Liberer() override;
  // Empties the distribution list without deleting files, then the base.
  void Vider() override;
  // Deletions of this project's files do not go to the trash.
  bool IsSupprimerDansCorbeille() const override { return false; }
  // The first user of the project's user list (nullptr when it has none).
  TzrUtilisateur* GetUtilisateurChargement() const override;
  // The display masks when not yet loaded, the Builder load, the distributions, then the options.
  // A distribution or options document that does not parse throws ExceptionDetail naming it.
  void ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                   const std::string& aCompteurProjet, bool aIsServeurCrypte,
                   const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) override;

  // System folder + "Diffusion/", and its options document.
  std::string CheminDiffusion() const { return GetCheminKernfold() + "Diffusion/"; }
  std::string FichierOptionDiffusion() const { return CheminDiffusion() + "Diffusion.inf"; }

  // Writes the options document; false after the read-only-file message.
  bool SauverOption();
  // The document SauverOption writes.
  void EcrireOption(pugi::xml_document& aDocument) const;
  // Reads the options document when it exists (ExceptionDetail naming it when it does not parse).
  void ChargerOption();
  // Every folder and distribution of the distribution folder, created when missing.
  void ChargerDiffusionList(const TGererErreurChargement& aGererErreurChargement);
  // Moves a distribution's document between folders ("" for the top level), for a file-share
  // login only. Throws ExceptionDetail, moving nothing, when a name is not a valid file name or a
  // document of that name is already there; the old document goes only once the copy is made.
  void DeplacerDiffusion(TzrLogin* aLogin, const std::string& aNomDiffusion, const std::string& aAncienDossier,
                         const std::string& aNouveauDossier);
  // The distributions of folder aNomDossier (exact case) take the new owner.
  void RepercuterChangerProprietaire(const std::string& aNomDossier, const std::string& aNouveauProprietaire);

  TzrDiffusionList& zrDiffusionList() const { return *FzrDiffusionList; }
  // The project user of that name, letter case ignored (as the user list's GetByNom); nullptr
  // when none. While the distributions load, from a table made once for the whole scan.
  TzrUtilisateur* TrouverUtilisateur(std::string_view aNom) const;
  // The same for each of aNoms, into aTrouves (as many); looked up together, so that the memory
  // reads of the names overlap instead of waiting on each other.
  void TrouverUtilisateurs(std::span<const std::string_view> aNoms, std::span<TzrUtilisateur*> aTrouves) const;

  // System folder + "LogMessenger" + aDate + ".csv" or ".txt": the run log.
  std::string FichierLogMessenger(bool aIsCSV, const std::string& aDate) const;
  // Appends the message, under the project's name, to the run log of the current mode; nothing
  // when the log cannot be opened.
  void EcrireErreurDansLog(const std::string& aMessage);
  // The same for the error log ("LogErreurMessenger").
  std::string FichierLogErreurMessenger(bool aIsCSV, const std::string& aDate) const;
  // The run log (text or CSV by IsGenererJournalCSV): the start lines of a run (text only) and
  // one record per distribution run. Dates are date-time numbers.
  void EcrireLogDebut();
  void EcrireLog(TzrDiffusion* aDiffusion, double aDate, double aTimeDeb, double aTimeFin, bool IsBienPasse);
  // One record of the error log; the user is the distribution's last recipient (none: a blank).
  void EcrireLogErreur(TzrDiffusion* aDiffusion, const std::string& sErreur, const std::string& sDetail);
  // Reloads the users and the project, then fills the run window with the named distributions
  // (those due when no name is given) and, with aIsLancerDiffusion, runs them. A name that matches
  // no distribution is announced, and written to the run log when nobody answered.
  void Diffuser(bool aIsLancerDiffusion, const StringList* aNomsDiffusions,
                const TGererErreurChargement& aGererErreurChargement);

  // ---- Options ----
  bool IsDiffuser = false;
  std::string ServeurSMTP;
  std::string Utilisateur;
  std::string Expediteur;
  std::string MotDePasseSMTP;
  bool IsAuthentification = false;
  // Kept as read, whatever its range: a port outside 1..65535 is refused when it is used.
  int Port = 0;
  bool IsTLS = false;
  TAccesCenterType AccesCenter = aAucun;
  std::string ServeurFTPCenter;
  int PortFTPCenter = 21;
  TIdFTPTransferType TransfertTypeFTPCenter = ftASCII;
  std::string UserFTPCenter;
  std::string MotDePasseFTPCenter;
  std::string DossierFTPCenter;
  std::string DossierReseauCenter;
  double StartDateTime = 0;

 private:
  void ChargerDiffusion(const std::string& aFichier, const std::string& aNomDossier,
                        const TGererErreurChargement& aGererErreurChargement);
  // The users by name, letter case ignored, the first of a name winning: one flat table probed
  // in place (the scan looks up tens of thousands of recipient names).
  class TableUtilisateurs {
   public:
    explicit TableUtilisateurs(const TzrUtilisateurList* aUtilisateurs);
    TzrUtilisateur* Trouver(std::string_view aNom) const;
    // Each name of aNoms into aTrouves; the slots, then the records, of a batch are fetched
    // ahead of their comparison.
    void Trouver(std::span<const std::string_view> aNoms, std::span<TzrUtilisateur*> aTrouves) const;

   private:
    // A slot holds the high half of the name's hash and the offset + 1 (0: free) of the user's
    // record in FEnregistrements: the user, the name's length, the name. The slots stay small
    // enough for the processor's caches and a look-up reads one slot and one record.
    struct Case {
      std::uint32_t hachage = 0;
      std::uint32_t enregistrement = 0;
    };
    static std::uint64_t Hacher(std::string_view aNom);
    // The user of the record at aPlace's probe sequence answering to aNom, or nullptr.
    TzrUtilisateur* Resoudre(std::string_view aNom, std::uint64_t aHachage, std::size_t aPlace) const;
    std::vector<Case> FCases;
    std::size_t FMasque = 0;
    std::string FEnregistrements;
  };
  // While ChargerDiffusionList runs (the users do not change then).
  std::unique_ptr<TableUtilisateurs> FUtilisateursParNom;
  // Options elements this version does not know, written back by SauverOption.
  std::unique_ptr<pugi::xml_document> FOptionsInconnues;
  std::unique_ptr<TzrDiffusionList> FzrDiffusionList;
};

class TzrProjetMessengerList : public TzrProjetList {
 public:
  // The base load, then the projects listed in the settings value "Diffuser" (comma text of
  // system folders) take part in scheduled distribution.
  TzrProjetReadOnly* Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey) override;
  // The base save, then "Diffuser" with the system folders of the projects that take part.
  void Enregistrer() override;
  // Writes the message into the run log of every project that takes part (aProjet unused).
  void EcrireErreurDansLog(const std::string& aMessage, const TzrProjet* aProjet) override;

  TzrProjetMessenger* GetItem(std::size_t aIndex) const;
  int CountDiffuser() const;
  // The aIndex-th project that takes part, from 0; nullptr past the end.
  TzrProjetMessenger* GetDiffuser(std::size_t aIndex) const;
  // One item per project, ticked when it takes part.
  void RemplirCheckListBox_Diffuser(ComboBoxModel& aCheckListBox) const;
};

}  // namespace vantelo
