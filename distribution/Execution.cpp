// The run of a distribution: the workbook reopened and refreshed for each recipient under his own
// rights, the outputs exported and delivered, recipients that see the same data served from one
// refresh.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "distribution/Courriel.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "model/filter/Filtre.h"
#include "model/objects/Masque.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "report/definition/Report.h"
#include "report/engine/MAJReport.h"
#include "report/engine/Tableur.h"

namespace vantelo {

namespace {

// The temporary folder is emptied by every run: it must be the running user's own folder (never
// reached through a link, closed to others), and one run at a time may use it.
class VerrouDossierTemp {
 public:
  // Each check must pass before the lock is taken, and a failure throws, so a run that cannot own
  // the folder stops before anything in it is deleted.
  VerrouDossierTemp() {
    // Trailing slashes go first: with "/tmp/x/" the lstat below would follow a link named x, and
    // the lock name would become "/tmp/x/.lock", inside the folder that gets emptied. The size
    // test keeps a lone "/" from becoming an empty string.
    std::string dossier = TzrProjet::CheminTemp();
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    // An existing folder is no error here; its type, owner and mode are checked next.
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
      throw ExceptionDetail(Msg(strrs_DossierTempPartage, dossier), std::strerror(errno));
    // lstat describes the entry itself, so a symbolic link fails the directory test even when it
    // points to a folder of the same user.
    struct stat etat {};
    if (::lstat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid())
      throw ExceptionDetail(Msg(strrs_DossierTempPartage, dossier));
    // Ownership is established by now, so a folder left with wider rights, such as 0755, is
    // tightened rather than refused.
    if ((etat.st_mode & 0777) != 0700 && ::chmod(dossier.c_str(), 0700) != 0)
      throw ExceptionDetail(Msg(strrs_DossierTempPartage, dossier), std::strerror(errno));
    // The lock lies beside the folder: emptying the folder must not remove it.
    const std::string verrou = dossier + ".lock";
    // O_CLOEXEC keeps a program started during the run from inheriting the descriptor, which would
    // hold the lock after this object is gone. O_NOFOLLOW makes the open fail if the lock name is
    // a link.
    FDescripteur = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (FDescripteur < 0) throw ExceptionDetail(Msg(strrs_DossierTempPartage, verrou), std::strerror(errno));
    // A second run blocks here until the holder closes its descriptor; a wait interrupted by a
    // signal is started again.
    while (::flock(FDescripteur, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // Closing the descriptor releases the flock. The lock file itself stays on disk for the next run
  // to reuse.
  ~VerrouDossierTemp() { ::close(FDescripteur); }
  // A copy would close the same descriptor twice and release the lock while the other object still
  // counts on it.
  VerrouDossierTemp(const VerrouDossierTemp&) = delete;
  VerrouDossierTemp& operator=(const VerrouDossierTemp&) = delete;

 private:
  int FDescripteur = -1;
};

// Every active condition of a filter tree, as text, with whether one filters on an attribute.
void Conditions(const TzrFiltreGroupe* aGroupe, std::multiset<std::string>& aTextes, bool& aIsAttribut) {
  // A user or report without a filter group simply adds no conditions.
  if (!aGroupe) return;
  std::vector<TzrFiltreGeneral*> liste;
  aGroupe->GetzrFiltreRecursifList(liste, true, false);
  for (TzrFiltreGeneral* filtre : liste) {
    // The flag is only ever raised, never cleared, so callers can pass the same variable through
    // several trees and read one combined answer. An entry that is not a TzrFiltre still adds its
    // text below.
    if (auto* condition = dynamic_cast<TzrFiltre*>(filtre); condition && condition->Choix() == cAttribut)
      aIsAttribut = true;
    aTextes.insert(filtre->Commentaire());
  }
}

// Counts the user's own WHERE conditions, not those of his ancestors. The multiset keeps
// duplicates, so the same condition entered twice counts as two.
std::size_t CountConditionsWhere(const TzrUtilisateur& aUtilisateur, bool& aIsAttribut) {
  std::multiset<std::string> textes;
  Conditions(aUtilisateur.GetzrFiltreWhere(), textes, aIsAttribut);
  return textes.size();
}

// The filters a user's queries get: his own and those of his ancestors, each condition once.
std::set<std::string> FiltresEffectifs(const TzrUtilisateur& aUtilisateur) {
  // A set, unlike the multiset used for counting, makes a condition repeated at several levels of
  // the tree count once, so repeating a parent's filter does not make two users differ.
  std::set<std::string> resultat;
  bool isAttribut = false;
  for (const TzrUtilisateur* u = &aUtilisateur; u; u = u->zrUtilisateurParent()) {
    std::multiset<std::string> textes;
    Conditions(u->GetzrFiltreWhere(), textes, isAttribut);
    // The prefix keeps the two kinds apart: a text T gives "WT" as a WHERE condition and "HT" as a
    // HAVING one, so users who filter on T at different stages do not compare equal.
    for (const std::string& t : textes) resultat.insert("W" + t);
    textes.clear();
    Conditions(u->zrFiltreHaving(), textes, isAttribut);
    for (const std::string& t : textes) resultat.insert("H" + t);
  }
  return resultat;
}

// Turns the list of authorized models into unindented XML text, so that two users' lists can be
// compared as plain strings.
std::string ModelesAutorises(const TzrUtilisateur& aUtilisateur) {
  pugi::xml_document document;
  aUtilisateur.zrModeleAutoriseList().Sauver(document.append_child("M"));
  std::ostringstream texte;
  document.save(texte, "", pugi::format_raw);
  return texte.str();
}

// Whether two recipients would get the same rows, fields, models and labels from one refresh.
bool IsMemesDonnees(const TzrUtilisateur& aA, const TzrUtilisateur& aB) {
  if (FiltresEffectifs(aA) != FiltresEffectifs(aB)) return false;
  if (ModelesAutorises(aA) != ModelesAutorises(aB)) return false;
  // Rights are compared by number from 0 up to and including ConstructionViewer. A right numbered
  // above it would not take part in the comparison unless this bound moves too.
  for (int d = 0; d < static_cast<int>(TDroitUtilisateur::ConstructionViewer) + 1; ++d)
    if (aA.GetDroit(static_cast<TDroitUtilisateur>(d)) != aB.GetDroit(static_cast<TDroitUtilisateur>(d))) return false;
  return aA.zrLangueParDefaut() == aB.zrLangueParDefaut();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Equivalence

bool TzrDiffusion::IsDestinataireEquivalent(TzrUtilisateur* aA, TzrUtilisateur* aB) const {
  // An attribute condition in the workbook or on a user can give each recipient different rows, so
  // one refresh cannot serve two of them. FIsAttribut must therefore be set before the first call,
  // which Executer does ahead of its recipient loop.
  if (FIsAttribut || !aA || !aB) return false;
  // The tree test: along the group tree, with the same number of conditions and none on attributes.
  std::function<bool(TzrUtilisateur*, TzrUtilisateur*)> arbre = [&](TzrUtilisateur* a, TzrUtilisateur* b) -> bool {
    // The base case is a direct parent and child, in either order. With 2 conditions on each side
    // and none on an attribute they match; with 2 and 3 they do not.
    if (a->zrUtilisateurParent() == b || b->zrUtilisateurParent() == a) {
      bool attributA = false, attributB = false;
      const std::size_t countA = CountConditionsWhere(*a, attributA);
      const std::size_t countB = CountConditionsWhere(*b, attributB);
      return countA == countB && !attributA && !attributB;
    }
    // Siblings are compared through their common parent, and both must match it. Two users at the
    // top of the tree have no parent, so they fall through to false and each gets his own refresh.
    if (a->zrUtilisateurParent() && a->zrUtilisateurParent() == b->zrUtilisateurParent())
      return arbre(a, a->zrUtilisateurParent()) && arbre(b, b->zrUtilisateurParent());
    // A distant ancestor is reached one level at a time. For a under g1 under b, this tests (a,
    // g1) and then (g1, b); each step climbs, so the recursion ends at a direct parent.
    if (a->IsDescendantDe(b)) return arbre(a, a->zrUtilisateurParent()) && arbre(a->zrUtilisateurParent(), b);
    if (b->IsDescendantDe(a)) return arbre(b, b->zrUtilisateurParent()) && arbre(b->zrUtilisateurParent(), a);
    return false;
  };
  // Counting conditions alone would let one user receive another's rows: the two must also see
  // the same filters (WHERE and HAVING), models and fields, rights and language.
  return arbre(aA, aB) && IsMemesDonnees(*aA, *aB);
}

// ---------------------------------------------------------------------------------------------
// Steps

void TzrDiffusion::Etape(const std::string& aEtat) {
  if (OnExecuter) OnExecuter(this, aEtat);
}

// Needs FTableur to exist already; Executer creates it just before, and the mail step uses this to
// go back to the source workbook.
void TzrDiffusion::OuvrirClasseur() { FTableur->SeConnecter(true, true, CheminCompletSource(), Temporisation()); }

// Does nothing without a spreadsheet, so the clean-up can call it even when creating the
// spreadsheet was what failed.
void TzrDiffusion::FermerClasseur() {
  if (FTableur) FTableur->FermerFichier(false, true);
}

// Opens the source in a spreadsheet of its own, separate from FTableur, and rebuilds each report
// from its comment to look at its WHERE and HAVING filters. It leaves the project on another user;
// the caller has to put the previous one back.
bool TzrDiffusion::IsAttributDansClasseur() {
  EcrireLogDetaille("Début vérification de l'existence d'attributs");
  bool isAttribut = false;
  TzrProjetMessenger* projet = ProjetMessenger();
  std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
  auto fin = [&] {
    // A failure to close is written to the journal and not thrown, so it cannot replace the error
    // being passed on from the search.
    try {
      tableur->FermerFichier(false, true);
    } catch (const std::exception& e) {
      Journaliser(e.what());
    }
    tableur.reset();
    EcrireLogDetaille("Fin vérification de l'existence d'attributs");
  };
  try {
    if (projet && projet->zrUtilisateurList()->Count() > 0)
      ActiverDestinataire(projet->zrUtilisateurList()->GetItem(0));
    tableur->SeConnecter(true, true, CheminCompletSource(), Temporisation());
    TzrRangeList ranges;
    tableur->GetRangeCommentaireReportClasseur(ranges);
    // One attribute condition settles the answer for the whole workbook, so the remaining reports
    // are not loaded.
    for (std::size_t i = 0; i < ranges.Count() && !isAttribut; ++i) {
      std::unique_ptr<TzrReport> report(new TzrReport(projet));
      report->ChargerViaCommentaire(tableur.get(), ranges.GetItem(i)->GetCommentaire(), false, false, nullptr, {}, {});
      for (const TzrFiltreGroupe* groupe :
           {static_cast<const TzrFiltreGroupe*>(report->GetzrFiltreWhere()),
            static_cast<const TzrFiltreGroupe*>(report->GetzrFiltreHaving())}) {
        // The texts are discarded; the call serves only to raise isAttribut.
        std::multiset<std::string> textes;
        Conditions(groupe, textes, isAttribut);
      }
    }
  } catch (...) {
    fin();
    throw;
  }
  fin();
  return isAttribut;
}

bool TzrDiffusion::IsAlerteActived(TzrTableur& aTableur, std::string& aMessage) {
  aMessage.clear();
  return aTableur.IsAlerteActived(ProjetMessenger(), CheminCompletSource(), FeuilleAlerte(), CelluleAlerte(),
                                  aMessage, false, false);
}

void TzrDiffusion::SupprimerDonneesTemporaires() {
  // Distributions to the local network or to the Center leave the temporary folder as it is. For
  // the others the whole folder is emptied, which is why a run holds VerrouDossierTemp.
  if (IsReseauLocal() || IsCenter()) return;
  EcrireLogDetaille("Début de la suppression des données temporaires");
  ViderRepertoire(TzrProjet::CheminTemp(), false, false);
  EcrireLogDetaille("Fin de la suppression des données temporaires");
}

// FNoms holds the names of one format at a time. Every name set here is cleared first, so a format
// that has no web page name, for example, cannot inherit one from the format before it.
void TzrDiffusion::CalculerNomsFichiers(TFormatExportType aFormat) {
  TzrProjetMessenger* projet = ProjetMessenger();
  FNoms.Destination.clear();
  FNoms.NomFTP.clear();
  FNoms.NomFTPHTML.clear();
  FNoms.Center.clear();
  FNoms.NomFTPCenter.clear();
  FNoms.NomFTPHTMLCenter.clear();
  const bool isDestination = IsReseauLocal() || IsFTP() || IsEmail();
  if (isDestination) FNoms.Destination = NomFichierExport(true, false, false, aFormat);
  if (IsFTP()) {
    FNoms.NomFTP = NomFichierExport(false, false, false, aFormat);
    if (aFormat == eHTML) FNoms.NomFTPHTML = NomFichierExport(true, false, false, aFormat);
  }
  if (!IsCenter()) return;
  // With network access the Center file is written straight to its own path, so no FTP name is
  // filled.
  if (projet && projet->AccesCenter == aReseau) {
    FNoms.Center = NomFichierExport(true, true, false, aFormat);
    if (aFormat == eMHT) std::filesystem::create_directories(std::filesystem::path(FNoms.Center).parent_path());
  } else {
    // When a destination file is produced anyway, the Center upload reuses it. Center then equals
    // Destination, and copieCenter sees this and skips a second export.
    FNoms.Center = isDestination ? FNoms.Destination : NomFichierExport(true, true, false, aFormat);
    FNoms.NomFTPCenter = NomFichierExport(false, true, false, aFormat);
    if (aFormat == eHTML) FNoms.NomFTPHTMLCenter = NomFichierExport(true, true, false, aFormat);
  }
}

void TzrDiffusion::ExporterFichier(const std::string& aChemin, TFormatExportType aFormat) {
  EcrireLogDetaille("Début export au format " + std::string(IdentifiantEnum(aFormat)) + " : " + aChemin);
  const std::filesystem::path chemin(aChemin);
  // A bare file name has no parent path, hence no folder to create.
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path());
  // An earlier run's file must never travel in place of this one's when the export fails.
  std::error_code ignore;
  std::filesystem::remove(chemin, ignore);
  FTableur->SauverClasseur(aChemin, aFormat);
  EcrireLogDetaille("Fin export " + aChemin);
}

// Exports and delivers for the active recipient. Only the first of a group of equivalent
// recipients triggers the refresh; the others rely on the workbook still being open with its
// refreshed data.
void TzrDiffusion::MettreAJourEtDiffuser(bool aIsPremier) {
  TzrProjetMessenger* projet = ProjetMessenger();
  auto annule = [] { return TzrReport::ClassGetIsAnnuled(); };
  // An e-mail with no attached file, and no other channel, has no use for refreshed data, so the
  // refresh is skipped.
  if (aIsPremier && (IsReseauLocal() || IsFTP() || IsCenter() || (IsEmail() && IsJoindreFichier()))) {
    EcrireLogDetaille("Début de la mise à jour du classeur");
    StringList adresses;
    FTableur->GetAdresseReportDUnClasseur(adresses, false);
    // The workbook gives "sheet=addresses"; the refresh takes "sheet|addresses".
    ListeDelimitee liste = InitialiserListeAdresse();
    // For example "Sheet1=A1" becomes "Sheet1|A1".
    for (std::size_t i = 0; i < adresses.Count(); ++i) liste.Add(adresses.Names(i) + "|" + adresses.ValueFromIndex(i));
    // A report that fails to refresh raises here (the messenger product never asks to go on), so
    // the designer's data never travels to the recipient.
    ClassMAJReportList(*FTableur, projet, liste, IsTableurVide(), {});
    FTableur->SupprimerSheetSauvegarde(projet);
    EcrireLogDetaille("Fin de la mise à jour du classeur");
  }
  Etape(Msg(strrs_CopieDiffusion));
  FTableur->Defiger();

  const bool isDestination = IsReseauLocal() || IsFTP() || IsEmail();
  // Only the first export failure is kept. It is thrown at the very end, so the remaining formats
  // and channels still get their turn.
  std::optional<ExceptionDetail> echecExport;
  std::set<TFormatExportType> formatsEchoues;
  // Used for the destination files of the MHT, HTML and workbook formats. Other exports raise
  // directly and end the delivery at once.
  auto exporterCapture = [&](const std::string& aChemin, TFormatExportType aFormat) {
    try {
      ExporterFichier(aChemin, aFormat);
    } catch (const ExceptionDetail& e) {
      formatsEchoues.insert(aFormat);
      if (!echecExport) echecExport = e;
    } catch (const std::exception& e) {
      formatsEchoues.insert(aFormat);
      if (!echecExport) echecExport = ExceptionDetail(e.what());
    }
  };
  // Each format's own e-mail copy, attached once.
  std::vector<std::string> fichiersEmail;
  auto joindre = [&](const std::string& aFichier) {
    if (std::find(fichiersEmail.begin(), fichiersEmail.end(), aFichier) == fichiersEmail.end())
      fichiersEmail.push_back(aFichier);
  };
  // The mailed copy the workbook is reopened on after the send: a workbook copy, never a PDF or
  // web page the spreadsheet cannot serve the next recipients from.
  std::string copieReouverture;
  auto copieEmail = [&](TFormatExportType aFormat) {
    if (!IsEmail()) return;
    FNoms.Email = NomFichierExport(true, false, true, aFormat);
    ExporterFichier(FNoms.Email, aFormat);
    joindre(FNoms.Email);
    // A true workbook wins over CSV and MHT. With MHT, workbook and CSV all chosen, the MHT copy
    // is taken first, the workbook replaces it, and CSV leaves it alone.
    if (aFormat == eTableur || (copieReouverture.empty() && (aFormat == eCSV || aFormat == eMHT)))
      copieReouverture = FNoms.Email;
  };
  auto copieCenter = [&](TFormatExportType aFormat) {
    if (IsCenter() && FNoms.Center != FNoms.Destination) {
      if (aFormat == ePDF) {
        if (!FTableur->IsExcel2007OuSuperieur()) throw ExceptionDetail(Msg(strrs_ExportPDFPossibleExcel2007));
        FTableur->ExcelExportPDFNatif(FNoms.Center);
      } else {
        ExporterFichier(FNoms.Center, aFormat);
      }
    }
  };
  // The order matters: the names in FNoms after the loop are those of the last format in this
  // list, and the transfers below use them.
  std::vector<TFormatExportType> formats;
  if (IsMHT()) formats.push_back(eMHT);
  if (IsTableur() || IsTableurVide()) formats.push_back(eTableur);
  if (IsHTML()) formats.push_back(eHTML);
  if (IsPDF()) formats.push_back(ePDF);
  if (IsCSV()) formats.push_back(eCSV);
  for (TFormatExportType format : formats) {
    // Cancelling takes effect between two formats; the channels below test it again before
    // sending.
    if (annule()) break;
    CalculerNomsFichiers(format);
    switch (format) {
      case eMHT:
      case eHTML:
        FTableur->RetirerCommentaire();
        if (IsReseauLocal() || IsFTP()) exporterCapture(FNoms.Destination, format);
        copieEmail(format);
        copieCenter(format);
        break;
      case eTableur:
        if (IsReseauLocal() || IsFTP()) exporterCapture(FNoms.Destination, format);
        copieEmail(format);
        copieCenter(format);
        break;
      case ePDF: {
        if (GetTypeTableur() == tOpenOffice) FTableur->RetirerCommentaire();
        // The clean-up must spare the copies the e-mail still needs.
        if (fichiersEmail.empty()) SupprimerDonneesTemporaires();
        if (isDestination) {
          if (!FTableur->IsExcel2007OuSuperieur()) throw ExceptionDetail(Msg(strrs_ExportPDFPossibleExcel2007));
          EcrireLogDetaille("Début export PDF");
          const std::filesystem::path chemin(FNoms.Destination);
          if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path());
          std::error_code ignore;
          std::filesystem::remove(chemin, ignore);
          FTableur->ExcelExportPDFNatif(FNoms.Destination);
          EcrireLogDetaille("Fin export PDF");
        }
        if (IsEmail()) {
          FNoms.Email = NomFichierExport(true, false, true, ePDF);
          // If the mail name is the destination name, the file was just written above and is
          // attached as it is.
          if (FNoms.Email != FNoms.Destination) FTableur->ExcelExportPDFNatif(FNoms.Email);
          joindre(FNoms.Email);
        }
        copieCenter(format);
        break;
      }
      case eCSV:
        // A CSV file holds a single sheet, so the sheet to export has to be made active first.
        FTableur->ActiverPremiereFeuilleVisible();
        copieEmail(format);
        if (isDestination) ExporterFichier(FNoms.Destination, format);
        copieCenter(format);
        break;
      case eSansExtension:
        break;
    }
  }

  // The channels of a file that failed to export are skipped.
  const bool isDestinationValide = formats.empty() || !formatsEchoues.count(formats.back());
  if (IsFTP() && !annule() && isDestinationValide && !formats.empty()) {
    Etape(Msg(strrs_TransfertFTP));
    EnvoyerFTP(FNoms.Destination, FNoms.NomFTP, false, FNoms.NomFTPHTML);
  }
  // Only FTP access needs a transfer here; with network access copieCenter has already written the
  // file in place.
  if (IsCenter() && projet && projet->AccesCenter == aFTP && !annule() && isDestinationValide && !formats.empty()) {
    Etape(Msg(strrs_TransfertFTP));
    EnvoyerFTP(FNoms.Center, FNoms.NomFTPCenter, true, FNoms.NomFTPHTMLCenter);
  }
  if (IsEmail() && !annule()) {
    Etape(Msg(strrs_EnvoiEmail));
    TzrUtilisateur* destinataire = zrUtilisateurEC;
    if (destinataire && IsAdresseEnveloppe(destinataire->Email)) {
      const bool isFichierOuvert = IsTableur() || IsTableurVide() || IsCSV() || IsMHT();
      // The workbook is closed during the send, then reopened on the mailed copy. That copy holds
      // the refreshed data, which equivalent recipients are served from without another refresh.
      if (isFichierOuvert) FermerClasseur();
      EnvoyerEmail(fichiersEmail);
      if (isFichierOuvert && !copieReouverture.empty())
        FTableur->SeConnecter(true, true, copieReouverture, Temporisation());
      else if (isFichierOuvert)
        OuvrirClasseur();
    } else {
      const std::string texte =
          Msg(strrs_DestinataireEmailNonValide, destinataire ? destinataire->Nom() : std::string(),
              destinataire ? destinataire->Email : std::string());
      // An invalid address does not throw: it is logged, added to the run's message and remembered
      // in FIsEchecLivraison, so the other recipients are still served while Executer returns
      // false.
      if (projet) projet->EcrireLogErreur(this, texte, "");
      if (FMessage) {
        if (!FMessage->empty()) *FMessage += "\r\n";
        *FMessage += texte;
      }
      FIsEchecLivraison = true;
    }
  }
  // The detail is put into the message as well as kept apart: message "M" with detail "D" is
  // thrown as "M D", detail "D".
  if (echecExport) throw ExceptionDetail(echecExport->Message() + " " + echecExport->Detail(), echecExport->Detail());
}

// Serves one recipient, then calls itself for the equivalent ones that remain. If A, B and C are
// equivalent, A refreshes and delivers, B and C deliver from the same data, and Executer later
// finds all three treated.
void TzrDiffusion::TraiterDestinataire(TzrUtilisateur* aDestinataire, bool aIsPremier) {
  ActiverDestinataire(aDestinataire);
  // Marked before delivery so that the recursive calls cannot come back to this recipient and
  // loop.
  aDestinataire->IsTraited = true;
  zrUtilisateurEC = aDestinataire;
  if (TzrReport::ClassGetIsAnnuled()) return;
  // The alert is tested once, for the recipient whose refresh would follow; the equivalent ones
  // share its outcome.
  if (aIsPremier && HasAlerte() && !FeuilleAlerte().empty() && !CelluleAlerte().empty()) {
    std::string texte;
    const bool isActive = IsAlerteActived(*FTableur, texte);
    if (!isActive) {
      // The run's message keeps what is already there (invalid addresses of earlier recipients).
      if (FMessage && !texte.empty()) {
        if (!FMessage->empty()) *FMessage += "\r\n";
        *FMessage += texte;
      }
      // With the alert inactive nothing is sent, and equivalent recipients are marked as treated
      // too, since testing the alert for them would repeat the same answer.
      for (std::size_t i = 0; i < zrDestinataireList().Count(); ++i) {
        auto* autre = zrDestinataireList().GetItem(i);
        if (autre != aDestinataire && !autre->IsTraited && IsDestinataireEquivalent(aDestinataire, autre))
          autre->IsTraited = true;
      }
      return;
    }
  }
  MettreAJourEtDiffuser(aIsPremier);
  for (std::size_t i = 0; i < zrDestinataireList().Count(); ++i) {
    auto* autre = zrDestinataireList().GetItem(i);
    if (autre != aDestinataire && !autre->IsTraited && IsDestinataireEquivalent(aDestinataire, autre))
      TraiterDestinataire(autre, false);
  }
}

// ---------------------------------------------------------------------------------------------
// The run

bool TzrDiffusion::Executer(std::string& aMessage) {
  EcrireLogDetaille("Début diffusion : " + Nom());
  bool resultat = true;
  // The per-run state is reset first, since the same object may be run again and must not keep an
  // earlier failure, cancellation or set of names.
  FIsEchecLivraison = false;
  aMessage.clear();
  TzrReport::ClassSetIsAfficherTableur(false);
  TzrReport::ClassSetIsSauvegarde(false);
  TzrReport::ClassSetIsAnnuled(false);
  FNoms = {};
  FIsAttribut = false;

  TzrProjetMessenger* projet = ProjetMessenger();
  if (!projet) throw ExceptionDetail("Diffusion " + Nom(), "the distribution belongs to no messenger project");
  const std::string source = CheminCompletSource();
  if (source.empty() || source.front() != '/')
    throw ExceptionDetail(Msg(strrs_FichierIntrouvable, CheminSource()), "the source workbook needs an absolute path");
  if (!std::filesystem::is_regular_file(source)) throw ExceptionDetail(Msg(strrs_FichierIntrouvable, source));
  // A destination starting with two backslashes is a Windows share path, which is not a path on
  // this system; it is refused before any work is done.
  if (IsReseauLocal() && DossierDestination().rfind("\\\\", 0) == 0)
    throw ExceptionDetail(Msg(strrs_DossierReseauNonMonte, DossierDestination()));

  // Declared before restauration, so it is destroyed after it: the spreadsheet is released before
  // another run can take the temporary folder.
  VerrouDossierTemp verrou;
  // The project's current user is given back whatever happens: later calls must not run with the
  // last recipient's rights.
  struct Restauration {
    TzrDiffusion& diffusion;
    TzrProjet* projet;
    TzrUtilisateur* utilisateur;
    ~Restauration() {
      projet->SetzrUtilisateur(utilisateur);
      diffusion.FMessage = nullptr;
      diffusion.FTableur.reset();
    }
  } restauration{*this, projet, projet->GetzrUtilisateur()};
  // Points to the caller's string, so it is valid only during this call; the Restauration
  // destructor sets it back to null.
  FMessage = &aMessage;

  FIsAttribut = IsAttributDansClasseur();
  std::vector<TzrUtilisateur*> destinataires;
  for (std::size_t i = 0; i < zrDestinataireList().Count(); ++i) {
    auto* d = zrDestinataireList().GetItem(i);
    // Groups start as treated, so they are neither delivered to nor named among those left without
    // delivery.
    d->IsTraited = d->IsGroupe;
    destinataires.push_back(d);
  }
  // The display masks are read from the first workbook that opens and are not loaded again for
  // later recipients.
  bool isMasquesCharges = false;
  for (TzrUtilisateur* destinataire : destinataires) {
    // Already served, or ruled out by the alert, along with an earlier equivalent recipient.
    if (destinataire->IsTraited) continue;
    // Runs after each recipient, on success or failure. The workbook is closed before the
    // temporary folder is emptied, and a failure to close is only journalled so that the rest
    // still happens.
    auto nettoyer = [&] {
      try {
        FermerClasseur();
      } catch (const std::exception& e) {
        Journaliser(e.what());
      }
      FTableur.reset();
      SupprimerDonneesTemporaires();
    };
    try {
      // Each group of equivalent recipients starts from the source workbook in a new spreadsheet,
      // so data refreshed under one user's rights does not carry over to the next.
      FTableur = CreerTableur(nullptr);
      OuvrirClasseur();
      if (!isMasquesCharges) {
        EcrireLogDetaille("Début chargement des masques d'affichage");
        TzrMasque::ClassChargerMasqueAffichage(FTableur.get());
        EcrireLogDetaille("Fin chargement des masques d'affichage");
        isMasquesCharges = true;
      }
      TraiterDestinataire(destinataire, true);
    } catch (const std::exception& e) {
      nettoyer();
      // The failure ends the distribution: its detail names those left without delivery.
      std::string restants;
      // IsTraited is set before delivery, so the flag alone would miss the recipient whose
      // delivery raised; zrUtilisateurEC adds him to the list.
      for (TzrUtilisateur* d : destinataires)
        if (!d->IsTraited || d == zrUtilisateurEC) restants += (restants.empty() ? "" : ", ") + d->Nom();
      const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
      std::string texteDetail = detail ? detail->Detail() : std::string();
      if (!restants.empty())
        texteDetail += (texteDetail.empty() ? "" : "\r\n") + Msg(strrs_DestinatairesSansLivraison, restants);
      // An ExceptionDetail keeps its own message and gets the list of recipients appended to its
      // detail; for another exception the list is the whole detail.
      throw ExceptionDetail(detail ? detail->Message() : std::string(e.what()), texteDetail);
    }
    nettoyer();
    if (FIsEchecLivraison) resultat = false;
    if (TzrReport::ClassGetIsAnnuled()) break;
  }
  EcrireLogDetaille("Fin diffusion : " + Nom());
  return resultat;
}

}  // namespace vantelo
