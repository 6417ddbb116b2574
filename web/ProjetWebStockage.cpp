// Where a web project's reportings, reporting folders and portal settings are kept, and how they
// are listed, loaded, moved, renamed and deleted.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "core/Codec.h"
#include "core/EcritureAtomique.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/TextCipher.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"
#include "distribution/DocumentXML.h"
#include "project/Accueil.h"
#include "project/Dossier.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "web/EchangeServeur.h"
#include "web/ProjetWeb.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// A missing login counts as file storage. The server branches may therefore use aLogin without
// testing it, since they run just when this is false.
bool IsFichiers(const TzrLogin* aLogin) { return !aLogin || aLogin->IsReseau(); }

// Turns a refused name into an exception, so a server operation stops before its exchange is
// opened and nothing has been sent.
void VerifierNom(const std::string& aNom) {
  if (!IsNomFichierValide(aNom)) throw ExceptionDetail(Msg(strrs_NomFichierInvalide, aNom));
}

// With aIsCasse the extension must be exactly ".rep"; without it "Ventes.REP" passes too. The
// listing uses the strict form at the top level and the loose one inside folders.
bool IsExtensionRep(const fs::path& aFichier, bool aIsCasse) {
  const std::string extension = aFichier.extension().string();
  return aIsCasse ? extension == ".rep" : SameTextAscii(extension, ".rep");
}

// The reporting's document as it is on disk: in a folder, its extension may be in any letter case.
std::string FichierExistant(TzrProjet* aProjet, const std::string& aNomDossier, const std::string& aNom) {
  // The path built from the names is tried first, so an exact match wins over a variant such as
  // "Ventes.REP". At the top level it is returned without a look at the disk.
  const std::string fichier = TzrReporting::ClassGetFichierReporting(aProjet, aNomDossier, aNom);
  std::error_code ec;
  if (aNomDossier.empty() || fs::exists(fichier, ec)) return fichier;
  for (const fs::directory_entry& entree : fs::directory_iterator(fs::path(fichier).parent_path(), ec)) {
    const fs::path chemin = entree.path();
    // The stem is compared with its case; the extension alone is matched loosely. An unreadable
    // folder gives an empty loop.
    if (chemin.stem() == aNom && IsExtensionRep(chemin, false) && entree.is_regular_file(ec)) return chemin.string();
  }
  // Nothing matched: the expected path is returned all the same, and the caller finds out that it
  // does not exist.
  return fichier;
}

// A name found on disk that cannot name a reporting or a folder (on this system a file may hold
// characters the project's names may not): left out of the listing, and journaled.
bool IsNomDisqueValide(const std::string& aNom) {
  // The characters refused include the backslash, which separates folder and name in a listed
  // reporting: a file name holding one would be read back as another folder.
  const bool isValide = !aNom.empty() && aNom != "." && aNom != ".." &&
                        aNom.find_first_of("\\/:*?\"<>|") == std::string::npos;
  if (!isValide) Journaliser(Msg(strrs_NomFichierInvalide, aNom));
  return isValide;
}

// The error code is a parameter and not read from errno here, so callers can pass a code they
// saved before a cleanup call, or one they chose themselves.
[[noreturn]] void EchecFichier(const std::string& aFichier, int aErreur) {
  throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aFichier), std::strerror(aErreur));
}

// Renames without replacing: false with errno EEXIST when aCible exists.
bool RenommerSansRemplacer(const std::string& aSource, const std::string& aCible) {
  if (renameat2(AT_FDCWD, aSource.c_str(), AT_FDCWD, aCible.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean that the file system or the kernel lacks the flag, and the fallback is
  // tried. Another code, such as EEXIST or ENOENT, is the real outcome and stays in errno for the
  // caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace flag: a hard link fails on an existing target too.
  if (link(aSource.c_str(), aCible.c_str()) != 0) return false;
  // Between link and unlink the document exists under both names. If the old name cannot be
  // removed, the new one is taken away again so that the rename has no effect, and errno is put
  // back because the second unlink may change it.
  if (unlink(aSource.c_str()) != 0) {
    const int erreur = errno;
    unlink(aCible.c_str());
    errno = erreur;
    return false;
  }
  return true;
}


// ---- The project server ----

using Echange = EchangeServeur;

std::optional<std::uint64_t> LireEntierPositif(std::string_view aTexte) {
  // Digits alone are taken: no sign, no space, no empty text. Nineteen digits at most keep the sum
  // below from overflowing, as 9999999999999999999 is still under the 64-bit limit of about
  // 1.8e19, while twenty digits could pass it.
  if (aTexte.empty() || aTexte.size() > 19 || aTexte.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::uint64_t valeur = 0;
  // Each digit shifts the value one decimal place: "120" gives 1, then 12, then 120.
  for (char c : aTexte) valeur = valeur * 10 + static_cast<std::uint64_t>(c - '0');
  return valeur;
}

// The server names a reporting the way the listing does: "Ventes" with "Mensuel" gives
// "Ventes\Mensuel", and an empty folder leaves the bare name for the top level.
std::string CheminServeur(const std::string& aNomDossier, const std::string& aNom) {
  return aNomDossier.empty() ? aNom : aNomDossier + "\\" + aNom;
}

// The user check of the two load exchanges: true on "UserReconnu"; otherwise the box the user
// sees, and its text as the reason the record holds no stream.
bool VerifierUtilisateur(Echange& aEchange, const std::string& aNomUtilisateur, TChargementInfo& aInfo) {
  // The name is sent even when it is empty, which is what both callers pass when the project has
  // no current user; the server's answer then decides.
  aEchange.EcrireTexte(aNomUtilisateur);
  const std::string ligne = aEchange.Client().Lecteur().LireLigne();
  std::string message;
  if (ligne.empty()) {
    message = Msg(strrs_ServeurRepondPas, aEchange.NomServeur());
  } else {
    const std::string reponse = Echange::Dechiffrer(ligne, false);
    // This is the one answer that lets the exchange go on. In the other cases the caller returns
    // the record at once, with Erreur filled and no stream, and sends nothing more.
    if (reponse == "UserReconnu") return true;
    message = reponse == "UserInconnu" ? Msg(strrs_UtilisateurInconnu) + " : " + aNomUtilisateur
                                       : Msg(strrs_MessageInconnu, Echange::Montrable(reponse));
  }
  // The failure is shown here and not thrown, so a caller that needs to tell it from an empty
  // document must look at Erreur.
  MontrerMessage(message, mtInformation, Boutons({mbOK}));
  aInfo.Erreur = message;
  return false;
}

// A name received from the server, before it becomes a reporting or a folder: one valid file name
// (for a reporting, the folder and the name each).
bool IsNomRecuValide(const std::string& aNom, bool aIsReporting) {
  // The text is cut at the first backslash: "Ventes\Mensuel" is checked as "Ventes" and "Mensuel".
  // A folder name is not cut, so a backslash in it goes to the name check with the rest.
  const std::size_t barre = aIsReporting ? aNom.find('\\') : std::string::npos;
  if (barre == std::string::npos) return IsNomFichierValide(aNom);
  return IsNomFichierValide(aNom.substr(0, barre)) && IsNomFichierValide(aNom.substr(barre + 1));
}

void ListeServeur(StringList& aListe, TzrLogin& aLogin, const std::string& aNomProjet, const char* aCommande,
                  bool aIsReporting) {
  // One exchange brings the whole list as a single line of comma text, which is split into recus
  // first so that each name can be checked before it reaches aListe.
  Echange echange(aLogin, aNomProjet);
  echange.Commande(aCommande);
  StringList recus;
  recus.SetCommaText(Echange::Dechiffrer(echange.LireLigne(), true));
  for (std::size_t i = 0; i < recus.Count(); ++i)
    if (IsNomRecuValide(recus[i], aIsReporting)) aListe.Add(recus[i]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Listing

void TzrProjetWeb::ClassGetNomReportingList(StringList& aListe, TzrLogin* aLogin, const std::string& aChemin,
                                            const std::string& aNomProjet) {
  // The caller's list is emptied before either branch, so names from an earlier call do not mix
  // with the new ones, even when the server exchange throws.
  aListe.Clear();
  if (!IsFichiers(aLogin)) return ListeServeur(aListe, *aLogin, aNomProjet, "ChargerNomReportingList_CC", true);
  const fs::path dossier = ClassCheminReporting(aChemin);
  std::error_code ec;
  // Errors are left in ec: if the folder can be neither made nor opened, the loop below does not
  // run and the list stays empty.
  fs::create_directories(dossier, ec);
  for (const fs::directory_entry& entree : fs::directory_iterator(dossier, ec)) {
    const fs::path chemin = entree.path();
    // Each entry gets its own error code, so one that cannot be examined is passed over and the
    // listing goes on with the next.
    std::error_code ecEntree;
    // One level of folders is read: a directory inside a reporting folder is not a regular file
    // and is left out.
    if (entree.is_directory(ecEntree)) {
      // Explicitly without regard to case: the file system's own matching here is case-sensitive.
      for (const fs::directory_entry& fichier : fs::directory_iterator(chemin, ecEntree)) {
        std::error_code ecFichier;
        // The extension is tested before the names because the name check writes to the journal:
        // files of other kinds are dropped without an entry. A folder with a refused name is
        // journaled once for each ".rep" file in it.
        if (fichier.is_regular_file(ecFichier) && IsExtensionRep(fichier.path(), false) &&
            IsNomDisqueValide(chemin.filename().string()) && IsNomDisqueValide(fichier.path().stem().string()))
          aListe.Add(chemin.filename().string() + "\\" + fichier.path().stem().string());
      }
    } else if (entree.is_regular_file(ecEntree) && IsExtensionRep(chemin, true) &&
               IsNomDisqueValide(chemin.stem().string())) {
      aListe.Add(chemin.stem().string());
    }
  }
}

void TzrProjetWeb::ClassGetNomDossierList(StringList& aListe, TzrLogin* aLogin, const std::string& aChemin,
                                          const std::string& aNomProjet) {
  aListe.Clear();
  if (!IsFichiers(aLogin)) return ListeServeur(aListe, *aLogin, aNomProjet, "ChargerNomDossierReportingList_CC", false);
  std::error_code ec;
  // Unlike the reporting listing, this one does not create the reporting folder; when it is
  // missing the result is an empty list. Folders without any reporting are listed too.
  for (const fs::directory_entry& entree : fs::directory_iterator(ClassCheminReporting(aChemin), ec)) {
    std::error_code ecEntree;
    if (entree.is_directory(ecEntree) && IsNomDisqueValide(entree.path().filename().string()))
      aListe.Add(entree.path().filename().string());
  }
}

// ---------------------------------------------------------------------------------------------
// Load information

TChargementInfo TzrProjetWeb::ClassCreerChargementInfoReporting(TzrLogin* aLogin, TzrProjet* aProjet,
                                                                const std::string& aNomDossier,
                                                                const std::string& aNomReporting) {
  TChargementInfo info;
  info.Nom = aNomReporting;
  // With files the record just names the document: nothing is opened here, and a missing file
  // shows up when the record is read.
  if (IsFichiers(aLogin)) {
    info.Fichier = FichierExistant(aProjet, aNomDossier, aNomReporting);
    return info;
  }
  // From here on the document comes through the server, and aProjet is required because its name
  // opens the exchange.
  info.IsStream = true;
  // The path the server reads, checked as a file path would be.
  if (!aNomDossier.empty()) VerifierNom(aNomDossier);
  VerifierNom(aNomReporting);
  // 1.
  Echange echange(*aLogin, aProjet->GetNom());
  echange.Commande("ChargerReporting_CC");
  // 2. The user check.
  const TzrUtilisateur* utilisateur = aProjet->GetzrUtilisateur();
  if (!VerifierUtilisateur(echange, utilisateur ? utilisateur->GetNom() : std::string(), info)) return info;
  // 3. Empty on the server?
  echange.EcrireTexte(CheminServeur(aNomDossier, aNomReporting));
  // An answer that cannot be read as a boolean counts as "not empty", and the transfer goes on to
  // the mode and the size.
  if (LireBooleenDocument(Echange::Dechiffrer(echange.LireLigne(), false)).value_or(false)) {
    info.IsStreamVide = true;
    return info;
  }
  // 4-5.
  info.EnvoiType = echange.LireEnvoiType();
  // The line is kept as text because it is shown as the detail of the exception when it holds no
  // size.
  const std::string ligne = echange.LireLigne();
  const std::optional<std::uint64_t> taille = LireEntierPositif(ligne);
  if (!taille)
    throw ExceptionDetail(Msg(strrs_ServeurAccedePasProjet, echange.NomServeur(), aProjet->GetNom()),
                          Echange::Montrable(ligne));
  // Exactly the announced number of bytes is read: the stream has no end mark, so the size must
  // have been read first.
  info.Stream = echange.Client().Lecteur().LireOctets(*taille);
  return info;
}

TChargementInfo TzrProjetWeb::ClassCreerChargementInfoDossier(TzrLogin* aLogin, TzrProjet* aProjet,
                                                              const std::string& aNomDossier) {
  // The name is checked here for both kinds of storage, before the path or the exchange is made
  // from it.
  VerifierNom(aNomDossier);
  TChargementInfo info;
  info.Nom = aNomDossier;
  if (IsFichiers(aLogin)) {
    info.Fichier = TzrDossier::ClassGetFichier(aProjet ? aProjet->CheminReporting() : std::string(), aNomDossier);
    return info;
  }
  info.IsStream = true;
  Echange echange(*aLogin, aProjet->GetNom());
  echange.Commande("ChargerDossierReporting_CC");
  const TzrUtilisateur* utilisateur = aProjet->GetzrUtilisateur();
  if (!VerifierUtilisateur(echange, utilisateur ? utilisateur->GetNom() : std::string(), info)) return info;
  echange.EcrireTexte(aNomDossier);
  info.EnvoiType = echange.LireEnvoiType();
  // A count that is no integer counts as 0.
  const std::uint64_t taille = LireEntierPositif(echange.LireLigne()).value_or(0);
  info.Stream = echange.Client().Lecteur().LireOctets(taille);
  if (info.Stream.empty()) info.IsStreamVide = true;
  return info;
}

TChargementInfo TzrProjetWeb::CreerChargementInfoReportingInf() {
  TChargementInfo info;
  if (IsFichiers(zrLogin())) {
    info.Fichier = FichierReportingInf();
    return info;
  }
  info.IsStream = true;
  // The mode and the size are declared outside the block because they are needed after the
  // exchange has ended.
  TEnvoiType mode = eNormal;
  std::optional<std::uint64_t> taille;
  {
    Echange echange(*zrLogin(), GetNom());
    // The command is written straight to the connection and the project name follows it, so that
    // the server's verdict on the project can be read and told apart below.
    zrLogin()->tcpClient()->EcrireLigne(ClassCrypter("ChargerReportingInf_CC", false));
    echange.EcrireTexte(GetNom());
    const std::string reponse = Echange::Mot(echange.LireLigne());
    // Three answers are known: an unknown project, a command the server does not understand
    // (reported as a server to update) and a recognised project. Other text is thrown as it came,
    // made displayable.
    if (reponse == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, GetNom()));
    if (reponse == "MessageInconnu") throw ExceptionDetail(Msg(strrs_DevezMAJServer, echange.NomServeur()));
    if (reponse != "ProjetReconnu") throw ExceptionDetail(Echange::Montrable(reponse));
    // The server gives the mode first, then the size, then the bytes; reading them in another
    // order would take one for the other.
    mode = echange.LireEnvoiType();
    taille = LireEntierPositif(echange.LireLigne());
    if (taille) info.Stream = echange.Client().Lecteur().LireOctets(*taille);
  }
  info.EnvoiType = mode;
  if (!taille) {
    // The server holds no settings yet: ours are sent first.
    SauverReportingInf();
    taille = 0;
  }
  // The size of an empty settings document in each transfer mode.
  constexpr std::uint64_t kTailleVide[] = {0, 24, 12, 56};
  // Emptiness is judged by the size for the mode in use, without decoding the stream. A size of 0
  // matches just the first entry of the table, which is why ChargerParamCenter also tests the
  // stream itself.
  info.IsStreamVide = *taille == kTailleVide[mode];
  return info;
}

// ---------------------------------------------------------------------------------------------
// Moving, renaming, deleting

void TzrProjetWeb::ClassDeplacerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomReporting,
                                          const std::string& aAncienDossier, const std::string& aNouveauDossier) {
  if (!IsFichiers(aLogin)) {
    // The three names are checked before the exchange opens; an empty folder is allowed through
    // because it stands for the top level.
    VerifierNom(aNomReporting);
    if (!aAncienDossier.empty()) VerifierNom(aAncienDossier);
    if (!aNouveauDossier.empty()) VerifierNom(aNouveauDossier);
    Echange echange(*aLogin, aProjet->GetNom());
    echange.Commande("DeplacerReporting_CC");
    echange.EcrireTexte(aNomReporting);
    echange.EcrireTexte(aAncienDossier);
    echange.EcrireTexte(aNouveauDossier);
    // The confirmation is given the path the reporting has after the move, not the one it had
    // before.
    echange.Confirmer(CheminServeur(aNouveauDossier, aNomReporting));
    return;
  }
  const std::string ancien = FichierExistant(aProjet, aAncienDossier, aNomReporting);
  const std::string nouveau = TzrReporting::ClassGetFichierReporting(aProjet, aNouveauDossier, aNomReporting);
  // Moving a reporting to where it already is does nothing; without this test the next one would
  // report its own document as an obstacle.
  if (ancien == nouveau) return;
  std::error_code ec;
  // This early test avoids reading and copying for nothing. It does not settle the matter, since a
  // document may appear afterwards; the rename without replacing is what protects the target.
  if (fs::exists(nouveau, ec)) EchecFichier(nouveau, EEXIST);
  std::string contenu;
  {
    std::ifstream entree(ancien, std::ios::binary);
    // Opening a directory for reading can succeed on Linux, so the open stream is not enough and
    // the path must also be a regular file.
    if (!entree || !fs::is_regular_file(ancien, ec))
      throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, ancien), std::strerror(ENOENT));
    // The document is held whole in memory before anything is written, so a read error stops the
    // move with both folders unchanged.
    contenu.assign(std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>());
    if (entree.bad()) throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, ancien), std::strerror(EIO));
  }
  // The copy is written whole beside the target under a name no listing takes, then renamed onto
  // the target without replacing: a reporting already there stays, and a failed copy leaves
  // nothing that could pass for the reporting.
  if (!aNouveauDossier.empty()) fs::create_directories(fs::path(nouveau).parent_path(), ec);
  // For a target "Ventes.rep" the copy is called ".Ventes.rep.copie": its extension is ".copie",
  // which the listing refuses. Being in the target's own folder, it can be renamed without
  // crossing file systems.
  const std::string temporaire =
      (fs::path(nouveau).parent_path() / ("." + fs::path(nouveau).filename().string() + ".copie")).string();
  try {
    RemplacerFichierAtomique(temporaire, contenu);
  } catch (const ExceptionDetail& erreur) {
    // The message is rebuilt with the target's path, as the temporary name would mean nothing to
    // the user; the detail is passed on.
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, nouveau), erreur.Detail());
  }
  if (!RenommerSansRemplacer(temporaire, nouveau)) {
    // Removing the temporary copy may change errno, so the cause of the failed rename is saved
    // first.
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    EchecFichier(nouveau, erreur);
  }
  // The new document is in place by now, so a failure from here on cannot lose the reporting.
  // Under SVN both paths are handed to the project's SVN calls instead of a plain deletion.
  if (aProjet && aProjet->GetIsSVN()) {
    aProjet->SVNDelete(ancien);
    aProjet->SVNAdd(nouveau);
  } else if (!fs::remove(ancien, ec) || ec) {
    // The removal also gives false, without an error code, when the old file has gone in the
    // meantime; ENOENT then serves as the reason.
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, ancien), ec ? ec.message() : std::strerror(ENOENT));
  }
}

void TzrProjetWeb::ClassRenommerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomDossier,
                                          const std::string& aAncienNom, const std::string& aNouveauNom) {
  if (!IsFichiers(aLogin)) {
    if (!aNomDossier.empty()) VerifierNom(aNomDossier);
    VerifierNom(aAncienNom);
    VerifierNom(aNouveauNom);
    Echange echange(*aLogin, aProjet->GetNom());
    echange.Commande("RenommerReporting_CC");
    // Old and new name both carry the folder, as the server takes whole paths here, unlike the
    // move, where name and folders are sent apart.
    echange.EcrireTexte(CheminServeur(aNomDossier, aAncienNom));
    echange.EcrireTexte(CheminServeur(aNomDossier, aNouveauNom));
    echange.Confirmer(CheminServeur(aNomDossier, aNouveauNom));
    return;
  }
  const std::string ancien = FichierExistant(aProjet, aNomDossier, aAncienNom);
  const std::string nouveau = TzrReporting::ClassGetFichierReporting(aProjet, aNomDossier, aNouveauNom);
  if (ancien == nouveau) return;
  // The file system decides in one step whether the new name is free, so there is no separate test
  // first. The error names the new path even when the old document is the one missing; the code
  // then reads ENOENT.
  if (!RenommerSansRemplacer(ancien, nouveau)) EchecFichier(nouveau, errno);
  if (aProjet && aProjet->GetIsSVN()) {
    aProjet->SVNDelete(ancien);
    aProjet->SVNAdd(nouveau);
  }
}

void TzrProjetWeb::ClassSupprimerReporting(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aNomDossier,
                                           const std::string& aNomReporting) {
  if (!IsFichiers(aLogin)) {
    if (!aNomDossier.empty()) VerifierNom(aNomDossier);
    VerifierNom(aNomReporting);
    Echange echange(*aLogin, aProjet->GetNom());
    echange.Commande("SupprimerReporting_CC");
    echange.EcrireTexte(CheminServeur(aNomDossier, aNomReporting));
    echange.Confirmer(CheminServeur(aNomDossier, aNomReporting));
    return;
  }
  const std::string fichier = FichierExistant(aProjet, aNomDossier, aNomReporting);
  std::error_code ec;
  // A reporting whose document is already gone counts as deleted, and no error is raised.
  if (!fs::exists(fichier, ec)) return;
  // What counts is whether the file is still there: a deletion that reports failure but leaves no
  // file is accepted. The call returns no cause, so EACCES is given as the reason.
  if (!SupprimerFichier(fichier, true) && fs::exists(fichier, ec)) EchecFichier(fichier, EACCES);
}

bool TzrProjetWeb::ClassRenommerDossier(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aChemin,
                                        const std::string& aAncienNom, const std::string& aNouveauNom) {
  if (!IsFichiers(aLogin)) {
    VerifierNom(aAncienNom);
    VerifierNom(aNouveauNom);
    Echange echange(*aLogin, aProjet->GetNom());
    echange.Commande("RenommerDossierReporting_CC");
    echange.EcrireTexte(aAncienNom);
    echange.EcrireTexte(aNouveauNom);
    echange.Confirmer(aNouveauNom);
    // The server branch has no false result: a refusal has to come as an exception. A caller can
    // get false just from the file branch below.
    return true;
  }
  return TzrProjet::ClassRenommerDossier(aLogin, aProjet, aChemin, aAncienNom, aNouveauNom);
}

bool TzrProjetWeb::ClassSupprimerDossier(TzrLogin* aLogin, TzrProjet* aProjet, const std::string& aChemin,
                                         const std::string& aNomDossier) {
  // As for renaming, the server handles the folder itself under a reporting command, and the file
  // branch leaves the work to the base project.
  if (!IsFichiers(aLogin)) {
    VerifierNom(aNomDossier);
    Echange echange(*aLogin, aProjet->GetNom());
    echange.Commande("SupprimerDossierReporting_CC");
    echange.EcrireTexte(aNomDossier);
    echange.Confirmer(aNomDossier);
    return true;
  }
  return TzrProjet::ClassSupprimerDossier(aLogin, aProjet, aChemin, aNomDossier);
}

// ---------------------------------------------------------------------------------------------
// Loading everything

void TzrProjetWeb::ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                               const std::string& aCompteurProjet, bool aIsServeurCrypte,
                               const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) {
  // 1-2.
  const TzrUtilisateur* courant = GetzrUtilisateur();
  // The name is copied before the load because the user list is read again further down, and the
  // pointer may not outlive that.
  const std::string nomUtilisateur = courant ? courant->GetNom() : std::string();
  const bool isAccueil = aIsAfficherAccueil && aAccueil;
  if (isAccueil) aAccueil->Montrer();
  // 3.
  TzrProjetDossier::ChargerTout(aAccueil, aIsChargerAvecUtilisateur, aIsAfficherAccueil, aCompteurProjet,
                                aIsServeurCrypte, aGererErreurChargement, aIsChargerCorrespondance);
  // 4-6.
  ChargerUtilisateurList(false, false);
  TzrUtilisateurList* utilisateurs = zrUtilisateurList();
  if (utilisateurs) utilisateurs->NettoyerModeleAutoriseList();
  // The user is looked up in the fresh list. Without a list, or with no user at the start, the
  // project is left with none, and the reportings below are loaded with that result.
  SetzrUtilisateur(utilisateurs && !nomUtilisateur.empty() ? utilisateurs->GetByNom(nomUtilisateur) : nullptr);
  if (utilisateurs)
    for (std::size_t i = utilisateurs->Count(); i-- > 0;) utilisateurs->GetItem(i)->RajouterFiltreUtilisateurParent();
  // 7-8.
  struct AccueilDuChargement {
    TfAccueil*& Champ;
    // The destructor clears the member on each way out, including a reporting that throws, so a
    // later ChargerReportingList called by itself does not write to the window of a finished load.
    ~AccueilDuChargement() { Champ = nullptr; }
  } accueilDuChargement{FAccueilChargement};
  FAccueilChargement = aAccueil;
  ChargerReportingList(aGererErreurChargement);
  if (isAccueil) aAccueil->Cacher();
}

void TzrProjetWeb::ChargerReportingList(const TGererErreurChargement& aGererErreurChargement) {
  // 1.
  FzrReportingList->Vider(false);
  zrDossierList().Vider(false);
  // 2.
  StringList nomsReporting;
  StringList nomsDossier;
  // The order matters for file storage: listing the reportings creates the reporting folder when
  // it is missing, and the folder listing then finds it.
  ClassGetNomReportingList(nomsReporting, zrLogin(), GetCheminKernfold(), GetNom());
  ClassGetNomDossierList(nomsDossier, zrLogin(), GetCheminKernfold(), GetNom());
  const std::shared_ptr<UserInteraction> interaction = GetUserInteraction();
  // 3.
  if (FAccueilChargement) FAccueilChargement->ChangerLabel(Msg(strrs_ChargementReporting));
  // 4. Folders: one that fails is shown and skipped.
  for (std::size_t i = 0; i < nomsDossier.Count(); ++i) {
    auto* dossier = new TzrDossier(this, &zrDossierList(), nomsDossier[i], "Admin");
    // The folder joins the list before its description is read, so one that fails to load is still
    // listed under its name, without what the description would have given.
    zrDossierList().Add(dossier);
    try {
      TChargementInfo info = ClassCreerChargementInfoDossier(zrLogin(), this, nomsDossier[i]);
      // A folder the server holds no description for, or whose user check failed (the user was
      // told), has nothing to read.
      if (!info.IsStream || (!info.IsStreamVide && info.Erreur.empty())) dossier->Charger(std::move(info));
    } catch (const std::exception& erreur) {
      MontrerInformation(erreur.what(), false);
    }
    interaction->TraiterEvenements();
  }
  // 5. Reportings: one that fails stops the load.
  for (std::size_t i = 0; i < nomsReporting.Count(); ++i) {
    auto* reporting = new TzrReporting(this, FzrReportingList.get(), nomsReporting[i]);
    // Added before loading, so the list already holds the reporting if Charger throws; those after
    // it in the names are then not created.
    FzrReportingList->Add(reporting);
    // Folder and name are taken from the new object and not from the listed text, which may be
    // "Ventes\Mensuel" in one piece.
    reporting->Charger(ClassCreerChargementInfoReporting(zrLogin(), this, reporting->NomDossier, reporting->GetNom()),
                       aGererErreurChargement, GetzrUtilisateur());
    interaction->TraiterEvenements();
  }
}

// ---------------------------------------------------------------------------------------------
// Portal settings

void TzrProjetWeb::ChargerParamCenter() {
  TChargementInfo info = CreerChargementInfoReportingInf();
  if (info.IsStream && info.IsStreamVide) return;
  // For a stream this path is not read; it just gives the error message a file name to show.
  const std::string source = info.IsStream ? FichierReportingInf() : info.Fichier;
  pugi::xml_document document;
  const auto echec = [&source](const std::string& aRaison) {
    return ExceptionDetail(Msg(strrs_ProblemeLectureFichier, source), aRaison);
  };
  // Catches a stream of 0 bytes that was not marked empty because its transfer mode expects
  // another size for an empty document.
  if (info.IsStream && info.Stream.empty()) return;
  if (!LireDocumentXML(info, GetIsUnicodePropriete(), document, echec)) return;
  const pugi::xml_node racine = document.document_element();
  const std::string adresse = racine.child("UrlCenter").text().get();
  const std::string chemin = racine.child("CheminCenter").text().get();
  // An element that is missing or empty keeps the value in memory, each setting on its own: a
  // document with just "UrlCenter" filled changes the address and leaves the path.
  if (!adresse.empty()) AdresseCenter = adresse;
  if (!chemin.empty()) CheminCenter = chemin;
}

bool TzrProjetWeb::SauverReportingInf() {
  pugi::xml_document document;
  pugi::xml_node racine = document.append_child("TzrProjetWeb");
  racine.append_child("UrlCenter").text().set(AdresseCenter.c_str());
  racine.append_child("CheminCenter").text().set(CheminCenter.c_str());
  // The document is built before this choice, so the file and the server receive the same
  // elements, both written even when a setting is empty.
  if (IsFichiers(zrLogin())) return SauverDocument(document, FichierReportingInf(), false);
  const bool isUnicode = GetIsUnicodePropriete();
  Echange echange(*zrLogin(), GetNom());
  echange.Commande("SauverUrlCenter_CC");
  // The server announces the transfer mode after the command, and the document has to be sent in
  // that mode.
  const TEnvoiType mode = echange.LireEnvoiType();
  std::ostringstream texte;
  document.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
  echange.EnvoyerDocument(texte.str(), mode, isUnicode);
  echange.Confirmer(ClassGetNomFichierReportingInf());
  return true;
}

}  // namespace vantelo
