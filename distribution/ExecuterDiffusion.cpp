// The run of a set of distributions, its progress, and the run and error logs of the messenger.

#include "distribution/ExecuterDiffusion.h"

#include <cmath>

#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/Systeme.h"
#include "core/UserInteraction.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "project/JournalRun.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

constexpr std::string_view kSepEgal = " = ";
constexpr std::string_view kSepTab = "\t= ";

// A moment counts days, so the same format also shows a duration: a difference of 0.0625 gives
// 01:30:00:000. Whole days do not show, so a run of 25 hours reads as one hour.
std::string Heure(double aMoment) { return FormatDateTime("hh:nn:ss:zzz", aMoment, *FormatMachine()); }

// Builds the target of one log write: the usual file name and a second one carrying the current
// moment, both from the project's own name methods. aEnregistrement must be the record about to be
// written, because the CSV header is made from its fields; an empty one will do only when the log
// is text.
TCibleLog CibleMessenger(const TzrProjetMessenger& aProjet, bool aIsErreur, const TEnregistrementLog& aEnregistrement) {
  TCibleLog cible;
  cible.IsCSV = aProjet.IsGenererJournalCSV;
  cible.IsUTF8 = aProjet.IsUnicode();
  const std::string suffixe = FormatDateTime("_yyyymmdd_hhss", Now(), FormatFixe());
  cible.Fichier = aIsErreur ? aProjet.FichierLogErreurMessenger(cible.IsCSV, "")
                            : aProjet.FichierLogMessenger(cible.IsCSV, "");
  cible.FichierSuffixe = aIsErreur ? aProjet.FichierLogErreurMessenger(cible.IsCSV, suffixe)
                                   : aProjet.FichierLogMessenger(cible.IsCSV, suffixe);
  if (cible.IsCSV) cible.EnteteCSV = EnteteCSVLog(aEnregistrement);
  return cible;
}

// Fits records whose text and CSV forms hold the same fields. EcrireLogErreur has one field more
// in its text form and so builds its target itself. aFinTexte has no effect on a CSV line.
void Ecrire(const TzrProjetMessenger& aProjet, bool aIsErreur, const TEnregistrementLog& aEnregistrement,
            std::string_view aFinTexte) {
  const TCibleLog cible = CibleMessenger(aProjet, aIsErreur, aEnregistrement);
  EcrireEnregistrementLog(cible, cible.IsCSV ? LigneCSVLog(aEnregistrement)
                                             : TexteEnregistrementLog(aEnregistrement, aFinTexte));
}

// The tests run in a fixed order and the first output chosen wins, so a distribution producing
// both a workbook and a PDF is logged as the workbook alone. The result is empty when no output is
// chosen, which EcrireLog also flags in its "Format" field.
std::string FormatSortie(const TzrDiffusion& aDiffusion) {
  const bool isExcel = GetTypeTableur() == tExcel;
  if (aDiffusion.IsTableur()) return isExcel ? "Excel" : "OpenOffice.org";
  if (aDiffusion.IsTableurVide()) return isExcel ? "Excel without data" : "OpenOffice.org without data";
  if (aDiffusion.IsHTML()) return "HTML";
  if (aDiffusion.IsMHT()) return "MHT";
  if (aDiffusion.IsPDF()) return "PDF";
  if (aDiffusion.IsCSV()) return "CSV";
  return {};
}

const char* Booleen(bool aValeur) { return aValeur ? "True" : "False"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Logs

std::string TzrProjetMessenger::FichierLogErreurMessenger(bool aIsCSV, const std::string& aDate) const {
  // aDate goes between the base name and the extension, so an empty one gives the plain
  // LogErreurMessenger.txt or .csv.
  return GetCheminKernfold() + "LogErreurMessenger" + aDate + (aIsCSV ? ".csv" : ".txt");
}

void TzrProjetMessenger::EcrireLogDebut() {
  // The opening block is free text with no columns, so a CSV log gets none; this is also why an
  // empty record can be passed just below.
  if (IsGenererJournalCSV) return;
  TCibleLog cible = CibleMessenger(*this, false, {});
  EcrireEnregistrementLog(cible, DebutRunLog());
}

// Writes one record for one distribution, whether it succeeded or not. StartDateTime is the start
// of the whole run, so the records of one run share its value, while aTimeDeb and aTimeFin belong
// to this distribution.
void TzrProjetMessenger::EcrireLog(TzrDiffusion* aDiffusion, double aDate, double aTimeDeb, double aTimeFin,
                                   bool aIsBienPasse) {
  const TContexteLog contexte = TContexteLog::Courant();
  const FormatSettings& format = *FormatMachine();
  std::string destinataires;
  // The comma is put before each address but the first; a recipient without an address still takes
  // its place, so "a", "" and "b" give "a,,b".
  for (std::size_t i = 0; i < aDiffusion->zrDestinataireList().Count(); ++i)
    destinataires += (i ? "," : "") + aDiffusion->zrDestinataireList().GetItem(i)->Email;
  const std::string sortie = FormatSortie(*aDiffusion);
  const TEnregistrementLog enregistrement = {
      {"Version", kSepLog1, contexte.Version},
      {"Distribution", kSepLog1, aDiffusion->Nom()},
      {"Format", kSepLog2, sortie, sortie.empty()},
      {"LAN", kSepLog2, Booleen(aDiffusion->IsReseauLocal())},
      {"Email", kSepLog2, Booleen(aDiffusion->IsEmail())},
      {"Recipients", kSepTab, destinataires},
      {"FTP Server", kSepLog1, Booleen(aDiffusion->IsFTP())},
      {NomCenter(), kSepEgal, Booleen(aDiffusion->IsCenter())},
      {"Date", kSepLog2, FormatDateTime("dd/mm/yyyy", aDate, format)},
      {"Start time", kSepLog1, Heure(aTimeDeb)},
      {"End  time", kSepLog1, Heure(aTimeFin)},
      {"Duration", kSepLog1, Heure(aTimeFin - aTimeDeb)},
      {"Machine", kSepLog1, contexte.Machine},
      {"Session", kSepLog1, contexte.Session},
      {"Project name", kSepLog1, NomAvecKernfold()},
      {"Product", kSepLog1, contexte.Produit},
      {"Result", kSepLog2, aIsBienPasse ? Msg(strrs_OK) : Msg(strrs_Erreur)},
      {"Distribution_StartDateTime", kSepLog1, FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", StartDateTime, format)},
  };
  Ecrire(*this, false, enregistrement, FinEnregistrementLog());
}

void TzrProjetMessenger::EcrireLogErreur(TzrDiffusion* aDiffusion, const std::string& sErreur,
                                         const std::string& sDetail) {
  // The journal is written first, so the message is there even if writing the error log then
  // fails. The detail goes to the log only.
  Journaliser(sErreur);
  const TContexteLog contexte = TContexteLog::Courant();
  const FormatSettings& format = *FormatMachine();
  const double maintenant = Now();
  // aDiffusion may be null, and a distribution may have no user in progress; both fields then hold
  // a single blank.
  TzrUtilisateur* utilisateur = aDiffusion ? aDiffusion->zrUtilisateurEC : nullptr;
  TEnregistrementLog enregistrement = {
      {"Product", kSepLog2, contexte.Produit},
      {"Version", kSepLog2, contexte.Version},
      {"Distribution", kSepLog1, aDiffusion ? aDiffusion->Nom() : std::string(" ")},
      {"User", kSepLog1, utilisateur ? utilisateur->Nom() : std::string(" ")},
      {"Project name", kSepLog2, NomAvecKernfold()},
      {"Date", kSepLog2, DateToStr(maintenant, format)},
      {"Time", kSepLog1, TimeToStr(maintenant, format)},
      {"Error", kSepLog2, sErreur},
  };
  // The detail has no column of the CSV header: it is kept in the text form only.
  TEnregistrementLog texte = enregistrement;
  if (!sDetail.empty()) texte.push_back({"Detail", kSepLog1, sDetail});
  // The header comes from the record without the detail, the same one the CSV line is made from,
  // so columns and values agree.
  const TCibleLog cible = CibleMessenger(*this, true, enregistrement);
  EcrireEnregistrementLog(cible, cible.IsCSV ? LigneCSVLog(enregistrement) : TexteEnregistrementLog(texte, "\r\n"));
}

// ---------------------------------------------------------------------------------------------
// The run of a set

void TzrProjetMessenger::Diffuser(bool aIsLancerDiffusion, const StringList* aNomsDiffusions,
                                  const TGererErreurChargement& aGererErreurChargement) {
  // Reloads users and project from scratch, chooses the distributions, hands them to the single
  // run object and, if asked, runs them. Without aIsLancerDiffusion the lines are only prepared.
  // Users are loaded before the project because a distribution drops the recipients it cannot find
  // when its document is read.
  EcrireLogDetaille("Lancement des diffusions");
  Vider();
  EcrireLogDetaille("Début chargement des utilisateurs");
  ChargerUtilisateurList();
  EcrireLogDetaille("Fin chargement des utilisateurs");
  if (!GetzrUtilisateur()) SetzrUtilisateur(zrUtilisateurList()->GetByNom("Admin"));
  EcrireLogDetaille("Début chargement du projet");
  ChargerTout(nullptr, false, true, "", false, aGererErreurChargement, false);
  EcrireLogDetaille("Fin chargement du projet");
  std::vector<TzrDiffusion*> diffusions;
  // Distributions asked for by name are taken without checking their frequency or whether they can
  // deliver anything, and a name given twice runs twice. A null or empty list means those due now.
  if (aNomsDiffusions && aNomsDiffusions->Count() > 0) {
    for (const std::string& nom : aNomsDiffusions->Lignes()) {
      if (TzrDiffusion* diffusion = zrDiffusionList().GetByNomEtDossier(nom)) {
        diffusions.push_back(diffusion);
        continue;
      }
      const std::string texte = Msg(strrs_DiffusionIntrouvable, nom);
      // Without anyone to read the announcement, the run log is where the name is seen.
      const TModalResult reponse = MontrerInformationTemporisee(texte);
      // Cancelling does not stop the run: the name is logged and the loop goes on with the next
      // one.
      if (reponse == mrCancel || !GetUserInteraction()->IsInteractif()) EcrireErreurDansLog(texte);
    }
  } else {
    zrDiffusionList().RemplirDiffusionADiffuser(diffusions);
  }
  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(this, diffusions);
  if (aIsLancerDiffusion) {
    fenetre.LancerDiffusions();
    zrConnSourceList().FermerConnexionList();
  }
}

TfExecuterDiffusion& TfExecuterDiffusion::Instance() {
  static TfExecuterDiffusion instance;
  return instance;
}

void TfExecuterDiffusion::Afficher(const std::string& aTexte) {
  if (!GetUserInteraction()->IsInteractif() && !aTexte.empty()) Journaliser(aTexte);
}

// Replaces the lines of the previous set. Each line keeps a plain pointer, so the distributions
// must stay alive until the run is over.
void TfExecuterDiffusion::PreparerDiffusions(TzrProjetMessenger* aProjet, const std::vector<TzrDiffusion*>& aDiffusions) {
  FIsEnCours = false;
  FProjet = aProjet;
  FLignes.clear();
  for (TzrDiffusion* diffusion : aDiffusions) FLignes.push_back({diffusion, diffusion->Nom(), "", "", ""});
  FPositionDiffusion = FPositionGeneral = 0;
  FIsProgressionVisible = false;
}

void TfExecuterDiffusion::LancerDiffusions() {
  EcrireLogDetaille("Début lancement des diffusions");
  // The loop tests this flag before each distribution, so clearing it during a run lets the
  // current one finish and skips the rest.
  FIsEnCours = true;
  FIsProgressionVisible = true;
  // Its destructor does the closing work on every way out, including an exception thrown by a log
  // write outside the try block below. File connections are skipped here.
  struct Fin {
    TfExecuterDiffusion& f;
    ~Fin() {
      if (f.FProjet) {
        TzrConnexionList& connexions = f.FProjet->zrConnSourceList();
        for (std::size_t i = 0; i < connexions.Count(); ++i)
          if (!connexions.GetItem(i)->IsConnexionFichier()) connexions.GetItem(i)->FermerConnexion();
      }
      f.FIsProgressionVisible = false;
      f.FIsEnCours = false;
      f.FPositionDiffusion = f.FPositionGeneral = 0;
      f.FLibelleDiffusion.clear();
      f.FLibelleGeneral.clear();
    }
  } fin{*this};
  // Must be set before the first record, since EcrireLog writes it in each one.
  FProjet->StartDateTime = Now();
  FProjet->EcrireLogDebut();
  const std::size_t n = FLignes.size();
  for (std::size_t i = 0; i < n && FIsEnCours; ++i) {
    // A reference into FLignes: PreparerDiffusions must not be called while the loop runs, or it
    // would dangle.
    Ligne& ligne = FLignes[i];
    TzrDiffusion* diffusion = ligne.Diffusion;
    const double debut = Now();
    FIndex = i;
    diffusion->OnExecuter = [this](TzrComponent* s, const std::string& e) { QuandEtapeDiffusion(s, e); };
    // The share of the bar for one step: three steps give 33 each. The rounded shares need not add
    // up to 100, and QuandEtapeDiffusion caps the sum.
    FPasDiffusion = static_cast<int>(std::lround(100.0 / std::max(1, diffusion->CountEtape())));
    FLibelleDiffusion = Msg(strrs_Diffusion) + " : " + diffusion->Nom();
    Afficher(FLibelleDiffusion);
    FPositionDiffusion = 0;
    FPositionGeneral = static_cast<int>(std::lround(static_cast<double>(i) * 100 / static_cast<double>(n)));
    ligne.Etat = Msg(strrs_EnCours);
    diffusion->OnFTPWorkBegin = [this](TzrComponent*, bool e, std::int64_t t) { QuandDebutTravailFTP(e, t); };
    diffusion->OnFTPWork = [this](TzrComponent*, bool e, std::int64_t c) { QuandTravailFTP(e, c); };
    diffusion->OnFTPStatus = [this](TzrComponent*, const std::string& t) { QuandStatutFTP(t); };
    auto duree = [&] { return FormatDateTime("  hh:nn:ss zzz", Now() - debut, FormatFixe()); };
    bool isBienPasse = false;
    try {
      // Cleared so that an error raised before any recipient is reached is not logged under the
      // user of an earlier run.
      diffusion->zrUtilisateurEC = nullptr;
      if (diffusion->zrDestinataireList().Count() > 0) {
        std::string message;
        if (diffusion->Executer(message)) {
          // Only a line still "in progress" becomes finished; a state set while Executer ran is
          // kept.
          if (ligne.Etat == Msg(strrs_EnCours)) ligne.Etat = Msg(strrs_Termine);
          // After a success this column holds the alert text, if there is one.
          ligne.Erreur = message.empty() ? Msg(strrs_Aucune) : message;
          isBienPasse = true;
        } else {
          ligne.Etat = Msg(strrs_Erreur);
          ligne.Erreur = message;
          FProjet->EcrireLogErreur(diffusion, message, "");
        }
      } else {
        // Nothing is run and no error record is written, but isBienPasse stays false, so the run
        // log shows the error result.
        ligne.Etat = Msg(strrs_AucunDestinataireSelectionne);
      }
      ligne.Duree = duree();
    } catch (const ExceptionDetail& e) {
      // A failure ends this distribution only, and the loop goes on with the next. An exception
      // thrown by EcrireLogErreur itself is not caught here and ends the run.
      ligne.Etat = Msg(strrs_Erreur);
      ligne.Erreur = e.Message() + "\t" + e.Detail();
      FProjet->EcrireLogErreur(diffusion, e.Message(), e.Detail());
      ligne.Duree = duree();
    } catch (const std::exception& e) {
      ligne.Etat = Msg(strrs_Erreur);
      ligne.Erreur = e.what();
      FProjet->EcrireLogErreur(diffusion, e.what(), "");
      ligne.Duree = duree();
    }
    Afficher(ligne.Nom + " : " + ligne.Etat + (ligne.Erreur.empty() ? "" : " : " + ligne.Erreur));
    // The whole part of the moment is its day, hence the floor for the date.
    FProjet->EcrireLog(diffusion, std::floor(debut), debut, Now(), isBienPasse);
  }
  EcrireLogDetaille("Fin lancement des diffusions");
}

void TfExecuterDiffusion::QuandEtapeDiffusion(TzrComponent* Sender, const std::string& aEtat) {
  FLibelleGeneral = aEtat;
  Afficher(aEtat);
  // Only steps sent by a distribution move the bars; other senders change the label alone. With
  // two lines, the second (FIndex 1) at 50 gives (50 + 100) / 2 = 75 overall. The test for empty
  // lines avoids a division by zero.
  if (dynamic_cast<TzrDiffusion*>(Sender) && !FLignes.empty()) {
    FPositionDiffusion = std::min(100, FPositionDiffusion + FPasDiffusion);
    FPositionGeneral = static_cast<int>(std::lround((FPositionDiffusion + static_cast<double>(FIndex) * 100) /
                                                    static_cast<double>(FLignes.size())));
  }
}

void TfExecuterDiffusion::QuandDebutTravailFTP(bool aIsEcriture, std::int64_t aTotal) {
  FLibelleGeneral = Msg(aIsEcriture ? strrs_EcritureDonneesFTP : strrs_LectureDonneesFTP);
  // Kept for QuandTravailFTP, which receives only the bytes so far.
  FTotalFTP = aTotal;
}

void TfExecuterDiffusion::QuandTravailFTP(bool aIsEcriture, std::int64_t aCount) {
  FLibelleGeneral = Msg(aIsEcriture ? strrs_EcritureDonneesFTP : strrs_LectureDonneesFTP) + " : " +
                    std::to_string(aCount) + " octets / " + std::to_string(FTotalFTP) + " octets";
}

// Like the two transfer events above, this changes the label without calling Afficher, so transfer
// progress never fills the journal of an unattended run.
void TfExecuterDiffusion::QuandStatutFTP(const std::string& aTexte) { FLibelleGeneral = aTexte; }

}  // namespace vantelo
