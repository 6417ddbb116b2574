// What a distribution delivers: placeholders and file names, the e-mail of a recipient, the FTP
// upload of an output, and the FTP test and folder list of the editors.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"
#include "distribution/ClientFTP.h"
#include "distribution/Courriel.h"
#include "distribution/Diffusion.h"
#include "distribution/ProjetMessenger.h"
#include "distribution/TransportInterne.h"
#include "project/Utilisateur.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// aTexte with every aMotif (ASCII letters in any case) replaced, left to right, by aValeur; the
// inserted values are never searched again.
std::string RemplacerSansCasse(const std::string& aTexte, std::string_view aMotif, const std::string& aValeur) {
  // An empty pattern would be found at every position without moving forward, so the loop below
  // would never end.
  if (aMotif.empty()) return aTexte;
  // The search runs in a lowered copy while the copying uses the original, so both must keep the
  // same byte offsets.
  const std::string texteBas = LowerAscii(aTexte);
  const std::string motifBas = LowerAscii(aMotif);
  std::string resultat;
  std::size_t copie = 0;
  // For "a{DATE}b" with pattern "{date}" and value "X", the match is at 1: "a" and "X" are
  // appended, copie becomes 7, and the tail "b" is added after the loop. The search resumes past
  // the match in the source, not in the result.
  for (std::size_t trouve = texteBas.find(motifBas); trouve != std::string::npos;
       trouve = texteBas.find(motifBas, trouve + motifBas.size())) {
    resultat.append(aTexte, copie, trouve - copie);
    resultat += aValeur;
    copie = trouve + motifBas.size();
  }
  resultat.append(aTexte, copie, std::string::npos);
  return resultat;
}

// Pads to two digits: 7 gives "07", 12 gives "12". Callers pass months, days and week numbers,
// which are positive.
std::string DeuxChiffres(int aValeur) { return (aValeur < 10 ? "0" : "") + std::to_string(aValeur); }

// Whether the text holds an "@" followed (blanks aside) by "(": a formula to evaluate.
bool HasFormule(const std::string& aTexte) {
  // Every "@" is tried, because a plain address such as "a@b" may come before a real formula. "@
  // (x)" counts as one, "a@b" does not. Only spaces are skipped, not tabs.
  for (std::size_t a = aTexte.find('@'); a != std::string::npos; a = aTexte.find('@', a + 1)) {
    const std::size_t suite = aTexte.find_first_not_of(' ', a + 1);
    if (suite != std::string::npos && aTexte[suite] == '(') return true;
  }
  return false;
}

// Shapes one inserted value for the text that receives it. It is applied to the value before
// insertion, so the separators and markup of the surrounding template stay as they are.
std::string Former(std::string aValeur, TFormeValeur aForme) {
  switch (aForme) {
    case TFormeValeur::Texte:
      return aValeur;
    case TFormeValeur::HTML:
      return EchapperHTML(aValeur);
    case TFormeValeur::NomFichier:
      // Separators and control characters become "_", so "a/b" gives the single name "a_b" instead
      // of a further folder level. The cast matters where char is signed: bytes of accented UTF-8
      // letters would be negative and pass for control characters.
      for (char& c : aValeur)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
      // These two names hold no separator, yet as a path part they mean the current or parent
      // folder, so they are refused rather than altered.
      if (aValeur == "." || aValeur == "..")
        throw ExceptionDetail("\"" + aValeur + "\" cannot be put in a file or folder name");
      return aValeur;
  }
  return aValeur;
}

// Both numbers start at 1: iso goes up to 53, duMois up to 5.
struct Semaines {
  int iso;
  int duMois;
};

// Worked example: 1 January 2021 is a Friday, so depuisLundi is 4 and the Thursday is 31 December
// 2020. That is 365 days after 1 January 2020, giving ISO week 365 / 7 + 1 = 53, and week of month
// (31 - 1) / 7 + 1 = 5. The date must be a valid one.
Semaines CalculerSemaines(int aAnnee, int aMois, int aJour) {
  using namespace std::chrono;
  const sys_days jour = year{aAnnee} / month{static_cast<unsigned>(aMois)} / day{static_cast<unsigned>(aJour)};
  // c_encoding counts from Sunday = 0; the shift makes Monday 0 and Sunday 6, as ISO weeks start
  // on Monday.
  const int depuisLundi = static_cast<int>((weekday{jour}.c_encoding() + 6) % 7);
  // The Thursday of the day's week decides both the year of the ISO week and the month of the
  // week of month.
  const sys_days jeudi = jour + days{3 - depuisLundi};
  // From here on the year and month are those of the Thursday, which can differ from those of the
  // given day.
  const year_month_day jeudiDate{jeudi};
  const sys_days premierJanvier = jeudiDate.year() / January / 1;
  const int iso = static_cast<int>((jeudi - premierJanvier).count()) / 7 + 1;
  const int duMois = (static_cast<int>(static_cast<unsigned>(jeudiDate.day())) - 1) / 7 + 1;
  return {iso, duMois};
}

std::string MessageDiffusion(const TzrDiffusion& aDiffusion) { return Msg(strrs_Diffusion) + " " + aDiffusion.Nom(); }

// Turns whatever a delivery threw into an ExceptionDetail whose message names the distribution and
// whose detail holds the cause. Rethrowing lets the handlers sort the error by type, the specific
// ones before std::exception. Something that is not a std::exception matches no handler and leaves
// unchanged.
[[noreturn]] void LeverEchec(const TzrDiffusion& aDiffusion, std::exception_ptr aErreur) {
  try {
    std::rethrow_exception(aErreur);
  } catch (const transport::ErreurTransport& e) {
    std::string message = MessageDiffusion(aDiffusion);
    // A connection closed by the other side is told in the message itself; other transport errors
    // are seen only in the detail.
    if (e.IsConnexionFermee()) message += ", " + Msg(strrs_ProblemeConnexion);
    throw ExceptionDetail(message, e.Detail());
  } catch (const ExceptionDetail& e) {
    // The distribution's name takes the place of the first message, so that message moves to the
    // front of the detail and is not lost.
    const std::string detail = e.Detail().empty() ? std::string(e.what()) : std::string(e.what()) + " " + e.Detail();
    throw ExceptionDetail(MessageDiffusion(aDiffusion), detail);
  } catch (const std::exception& e) {
    throw ExceptionDetail(MessageDiffusion(aDiffusion), e.what());
  }
}

// The companions of a local HTML page: the first directory named like the page followed by
// anything, and the pictures the office writes beside the page ("<page>_html_<...>").
struct Annexes {
  std::string dossierLocal;   // empty when none
  std::string nomDossier;     // its name, the remote companion folder's too
  std::vector<std::string> fichiers;  // local files beside the page
  std::string prefixe;        // their common name start
};

// Looks for the folder beside aFichierLocalHTML but for the pictures beside aFichierLocal, as the
// two pages may lie in different directories. A directory that cannot be opened counts as empty,
// since the error code form of the iterator is used.
Annexes ChercherDossierAnnexeHTML(const std::string& aFichierLocal, const std::string& aFichierLocalHTML) {
  namespace fs = std::filesystem;
  Annexes annexes;
  std::error_code ec;
  const fs::path html(aFichierLocalHTML);
  const std::string debut = html.filename().string();
  std::vector<fs::path> entrees;
  // With an empty page name every directory would match the prefix test below, so nothing is
  // listed.
  if (!debut.empty())
    for (const auto& entree : fs::directory_iterator(html.parent_path().empty() ? "." : html.parent_path(), ec))
      entrees.push_back(entree.path());
  // A directory is read in no defined order; sorting makes the choice of the first matching folder
  // repeatable.
  std::sort(entrees.begin(), entrees.end());
  for (const fs::path& entree : entrees) {
    // rfind from position 0 is a prefix test: page "r.htm" matches a folder "r.htm_files" but not
    // "my_r.htm".
    if (entree.filename().string().rfind(debut, 0) == 0 && fs::is_directory(entree, ec)) {
      annexes.nomDossier = entree.filename().string();
      // The path is rebuilt beside aFichierLocal, where the folder may not exist; EnvoyerFTP
      // checks this before reading it.
      annexes.dossierLocal = ExtraireChemin(aFichierLocal) + annexes.nomDossier;
      break;
    }
  }
  const fs::path page(aFichierLocal);
  // The extension is dropped first: "r.htm" gives the prefix "r_html_". It is filled in even when
  // no picture is found.
  annexes.prefixe = page.stem().string() + "_html_";
  for (const auto& entree : fs::directory_iterator(page.parent_path().empty() ? "." : page.parent_path(), ec))
    if (entree.is_regular_file(ec) && entree.path().filename().string().rfind(annexes.prefixe, 0) == 0)
      annexes.fichiers.push_back(entree.path().string());
  std::sort(annexes.fichiers.begin(), annexes.fichiers.end());
  return annexes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Placeholders and names

std::string TzrDiffusion::RemplacerVariables(const std::string& aTexte, TzrUtilisateur* aDestinataire,
                                             bool aIsMinuscule, TFormeValeur aForme) {
  // Placeholders are replaced one kind after the other on the same text. Without a recipient
  // "{user}" stays as written, while the "{attr:...}" placeholders become empty; without a
  // project, formulas and attributes are left alone.
  std::string texte = aTexte;
  TzrProjetMessenger* projet = ProjetMessenger();
  // Formulas go first, so that a user name or attribute inserted further down is not evaluated as
  // one.
  if (projet && HasFormule(texte))
    texte = projet->InterpreterArobase(texte, [aForme](const std::string& v) { return Former(v, aForme); });
  if (aDestinataire) {
    const std::string nom = aIsMinuscule ? LowerAscii(aDestinataire->Nom()) : aDestinataire->Nom();
    texte = RemplacerSansCasse(texte, "{user}", Former(nom, aForme));
  }
  // When MomentVariables is set it replaces the clock, so names built at different moments of a
  // run carry the same date and time.
  const DateTimeParts m = DecodeDateTime(MomentVariables.value_or(Now()));
  const Semaines semaines = CalculerSemaines(m.year, m.month, m.day);
  char date[16];
  // 5 March 2024 at 09:07:03 gives "20240305" here and "090703" for the time, both of fixed width
  // so that names sort by date.
  std::snprintf(date, sizeof date, "%04d%02d%02d", m.year, m.month, m.day);
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d%02d%02d", m.hour, m.minute, m.second);
  texte = RemplacerSansCasse(texte, "{date}", date);
  texte = RemplacerSansCasse(texte, "{time}", heure);
  texte = RemplacerSansCasse(texte, "{year}", std::to_string(m.year));
  texte = RemplacerSansCasse(texte, "{month}", DeuxChiffres(m.month));
  // The braces are part of the pattern, so "{week}" cannot match inside "{weekofmonth}" and the
  // order of the two does not matter.
  texte = RemplacerSansCasse(texte, "{weekofmonth}", DeuxChiffres(semaines.duMois));
  texte = RemplacerSansCasse(texte, "{week}", DeuxChiffres(semaines.iso));
  texte = RemplacerSansCasse(texte, "{day}", DeuxChiffres(m.day));
  if (projet) {
    const StringList& attributs = projet->AttributList();
    // The attribute at index 0 is left out. With an empty list the loop does not run.
    for (std::size_t i = 1; i < attributs.Count(); ++i) {
      const std::string nom = attributs.Names(i);
      const std::string valeur = aDestinataire ? aDestinataire->AttributList.Values(nom) : std::string();
      texte = RemplacerSansCasse(texte, "{attr:" + nom + "}", Former(valeur, aForme));
    }
  }
  return texte;
}

// Builds a name in four steps: base name, extension, folder, then placeholders over the whole
// path. Folders may therefore hold placeholders too. When both flags are set, aIsCenter decides
// the base name.
std::string TzrDiffusion::NomFichierExport(bool aIsDestination, bool aIsCenter, bool aIsEmail,
                                           TFormatExportType aFormat) {
  TzrProjetMessenger* projet = ProjetMessenger();
  std::string nom = aIsCenter ? FichierCenter() : aIsDestination ? FichierDestination() : FichierFTP();
  switch (aFormat) {
    // A workbook keeps the extension of its source; the other formats have a fixed one.
    case eTableur: nom += ExtraireExtension(CheminSource()); break;
    case eHTML: nom += ".htm"; break;
    case ePDF: nom += ".pdf"; break;
    case eCSV: nom += ".csv"; break;
    case eMHT: nom += ".mht"; break;
    case eSansExtension: break;
  }
  if (aIsCenter && projet && projet->AccesCenter == aReseau) {
    // The "{user}" put in here is expanded by the last line, in lower case because aIsCenter is
    // passed on. Project "Ventes", distribution "Hebdo" without folder, user "Anna" and file
    // "r.pdf" give "ventes/anna/diffusions/Hebdo/r.pdf" after DossierReseauCenter, which must end
    // with a separator.
    nom = projet->DossierReseauCenter + LowerAscii(Former(projet->Nom(), TFormeValeur::NomFichier)) +
          "/{user}/diffusions/" + (NomDossier().empty() ? std::string() : NomDossier() + "/") + Nom() + "/" + nom;
  } else if (aIsDestination) {
    // What is mailed, or has no usable local folder, is first produced in the temporary folder.
    // DossierDestination is joined without a separator, so it has to bring its own.
    if (aIsEmail || !IsReseauLocal() || DossierDestination() == "\\" || DossierDestination() == "/")
      nom = TzrProjet::CheminTemp() + nom;
    else
      nom = DossierDestination() + nom;
  }
  // RemplacerVariables does not know "{file}", so it is expanded here; EnvoyerEmail does the same
  // for its texts.
  nom = RemplacerSansCasse(nom, "{file}", NomFichierSansExtension(CheminSource()));
  // The user being processed comes before the active recipient. Both may be null, and then
  // "{user}" stays in the name.
  TzrUtilisateur* destinataire = zrUtilisateurEC ? zrUtilisateurEC : DestinataireActif();
  return RemplacerVariables(nom, destinataire, aIsCenter, TFormeValeur::NomFichier);
}

// ---------------------------------------------------------------------------------------------
// E-mail

void TzrDiffusion::EnvoyerEmail(const std::vector<std::string>& aFichiers) {
  EcrireLogDetaille("Début envoi email");
  // A cancel asked for before this call is taken over. The sender gets the address of this flag
  // below, so that Annuler can still reach it during the sending.
  FAnnule = TzrReport::ClassGetIsAnnuled();
  try {
    // The checks stand inside the try so that their errors, too, come out through LeverEchec with
    // the distribution's name.
    TzrProjetMessenger* projet = ProjetMessenger();
    TzrUtilisateur* destinataire = zrUtilisateurEC ? zrUtilisateurEC : DestinataireActif();
    if (!projet) throw std::invalid_argument("the distribution belongs to no messenger project");
    if (!destinataire) throw std::invalid_argument("no recipient is set");
    if (!IsAdresseEnveloppe(destinataire->Email))
      throw ExceptionDetail(Msg(strrs_DestinataireEmailNonValide, destinataire->Nom(), destinataire->Email));
    const std::string source = NomFichierSansExtension(CheminSource());
    // Expands "{file}" and then the other placeholders in the same form. Under HTML only the
    // inserted values are escaped, not the text of the template itself.
    auto etendre = [&](const std::string& aTexte, TFormeValeur aForme) {
      return RemplacerVariables(RemplacerSansCasse(aTexte, "{file}", Former(source, aForme)), destinataire, false,
                                aForme);
    };
    MessageEmail message;
    message.expediteur = projet->Expediteur;
    message.destinataire = AdresseEnveloppe(destinataire->Email);
    message.sujet = etendre(SujetEmail(), TFormeValeur::Texte);
    // Each body line is expanded twice, as plain text and for the HTML part, because the two need
    // different escaping of the inserted values.
    StringList lignesHTML;
    for (std::size_t i = 0; i < CorpsEmail().Count(); ++i) {
      // The break is written before each line but the first, so the text does not end with one.
      if (i) message.texte += "\r\n";
      message.texte += etendre(CorpsEmail()[i], TFormeValeur::Texte);
      lignesHTML.Add(etendre(CorpsEmail()[i], TFormeValeur::HTML));
    }
    message.html = CorpsEmailHTML(lignesHTML).Text();
    message.logiciel = NomProduit(GetProduitType(), GetTypeTableur());
    // Each produced file attached once, whichever output flags are set.
    if (IsJoindreFichier() && (IsTableur() || IsTableurVide() || IsHTML() || IsPDF() || IsCSV() || IsMHT()))
      for (const std::string& fichier : aFichiers)
        if (!fichier.empty() &&
            std::find(message.piecesJointes.begin(), message.piecesJointes.end(), fichier) == message.piecesJointes.end())
          message.piecesJointes.push_back(fichier);
    // The temporary file disappears when it is closed, and the pointer closes it on every way out,
    // exceptions included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> tampon(std::tmpfile(), &std::fclose);
    if (!tampon) throw std::runtime_error("no temporary file for the message");
    EcrireMessageEmail(message, tampon.get());
    // The last member depends on the port alone: on 465, SMTP servers expect TLS from the first
    // byte, whatever the project's own TLS setting.
    CompteSMTP compte{projet->ServeurSMTP, projet->Utilisateur,       projet->MotDePasseSMTP,
                      projet->Port,        projet->IsAuthentification, projet->IsTLS, projet->Port == 465};
    EnvoyerMessageSMTP(compte, message.expediteur, message.destinataire, tampon.get(), &FAnnule);
  } catch (...) {
    LeverEchec(*this, std::current_exception());
  }
  EcrireLogDetaille("Fin envoi email");
}

// Tries the given settings without a distribution or a message. Failures are returned as false
// with the reason in msg instead of being thrown.
bool TzrDiffusionList::ClassTesterConnexion(std::string& msg, const std::string& aSMTP, const std::string& aUtilisateur,
                                            const std::string& aMdp, int aPort, bool aIsAuthentification,
                                            bool aIsTLS) {
  msg.clear();
  try {
    ConnecterSMTP(CompteSMTP{aSMTP, aUtilisateur, aMdp, aPort, aIsAuthentification, aIsTLS, aPort == 465});
    msg = Msg(strrs_ConnSucces);
    return true;
  } catch (const transport::ErreurTransport& e) {
    // Refusal is tested first, so an error that is both a refused login and a closed connection is
    // told as an authentication problem.
    if (e.IsLoginRefuse())
      msg = Msg(strrs_ProblemeAuthentification);
    else if (e.IsConnexionFermee())
      msg = Msg(strrs_ProblemeConnexion);
    else
      msg = e.Detail();
  } catch (const std::exception& e) {
    msg = e.what();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// FTP

void TzrDiffusion::EnvoyerFTP(const std::string& aFichierLocal, const std::string& aFichierDistant, bool aIsCenter,
                              const std::string& aFichierLocalHTML) {
  // Uploads one produced file and, for HTML, its pictures and companion folder. Old remote files
  // are deleted before new ones are sent, so a failure half way can leave the remote side
  // incomplete.
  EcrireLogDetaille("Début export FTP");
  FAnnule = TzrReport::ClassGetIsAnnuled();
  // The client is a member and not a local so that Annuler can reach it during a transfer. The FTP
  // test and the folder list use the same one.
  if (!FClientFTP) FClientFTP = std::make_unique<ClientFTP>();
  ClientFTP& client = *FClientFTP;
  // The handlers are looked up at each event, so one may be set or removed later. The lambdas hold
  // this, and stay in the client after the call.
  client.OnWorkBegin = [this](bool aIsEcriture, std::int64_t aTotal) {
    if (OnFTPWorkBegin) OnFTPWorkBegin(this, aIsEcriture, aTotal);
  };
  client.OnWork = [this](bool aIsEcriture, std::int64_t aCount) {
    if (OnFTPWork) OnFTPWork(this, aIsEcriture, aCount);
  };
  client.OnStatus = [this](const std::string& aTexte) {
    if (OnFTPStatus) OnFTPStatus(this, aTexte);
  };
  try {
    TzrProjetMessenger* projet = ProjetMessenger();
    TzrUtilisateur* destinataire = zrUtilisateurEC ? zrUtilisateurEC : DestinataireActif();
    if (aIsCenter && !projet) throw std::invalid_argument("the distribution belongs to no messenger project");
    // The Center account comes from the project, any other from the distribution itself, which
    // explains why a project is required only for the Center.
    CompteFTP compte = aIsCenter ? CompteFTP{projet->ServeurFTPCenter, projet->PortFTPCenter,
                                             projet->TransfertTypeFTPCenter, projet->UserFTPCenter,
                                             projet->MotDePasseFTPCenter}
                                 : CompteFTP{ServeurFTP(), PortFTP(), TransfertTypeFTP(), UserFTP(), MotDePasseFTP()};
    std::string dossier = DossierFTP();
    if (aIsCenter) {
      const std::string nomDestinataire = destinataire ? destinataire->Nom() : std::string();
      // The whole part after DossierFTPCenter is lowered, the distribution's name included:
      // "Ventes", "Anna" and "Hebdo" give "ventes/anna/diffusions/hebdo/". Each name is shaped
      // first so that it stays one folder level.
      dossier = projet->DossierFTPCenter +
                LowerAscii(Former(projet->Nom(), TFormeValeur::NomFichier) + "/" +
                           Former(nomDestinataire, TFormeValeur::NomFichier) + "/diffusions/" + Nom() + "/");
    }
    dossier = RemplacerVariables(dossier, destinataire, false, TFormeValeur::NomFichier);
    // File names are appended directly to the folder, so it must end with "/". An empty folder
    // becomes the root.
    if (dossier.empty() || dossier.back() != '/') dossier += '/';

    client.Connecter(compte);
    // A cancel that came before the connection is known only to FAnnule; here it is handed to the
    // client.
    if (FAnnule) client.Annuler();
    client.AllerDossier(dossier, true);

    const bool isFichier = IsTableur() || IsTableurVide() || IsHTML() || IsPDF() || IsCSV() || IsMHT();
    Annexes annexes;
    if (IsHTML()) annexes = ChercherDossierAnnexeHTML(aFichierLocal, aFichierLocalHTML);
    // Stays empty when no companion folder was found, and that is what the later steps test.
    const std::string dossierAnnexe = annexes.nomDossier.empty() ? std::string() : dossier + annexes.nomDossier + "/";
    // A remote file that cannot be deleted is only reported to the user and the upload goes on.
    // The companion folder below is stricter.
    auto supprimerAncien = [&](const std::string& aDossier, const std::string& aNom) {
      std::string erreur;
      if (!client.Supprimer(aDossier, aNom, erreur))
        GetUserInteraction()->MontrerInformation(aDossier + aNom + " : " + erreur);
    };

    // Old files first.
    if (isFichier) supprimerAncien(dossier, aFichierDistant);
    if (IsHTML()) {
      // Old pictures are removed only when new ones will replace them.
      if (!annexes.fichiers.empty()) {
        std::vector<std::string> anciens;
        try {
          anciens = client.Lister(dossier);
        } catch (const transport::ErreurTransport& e) {
          // A lost connection or a cancel ends the upload. Any other listing failure is taken as
          // nothing to delete.
          if (e.IsConnexionFermee() || e.IsAnnule()) throw;
        }
        // The prefix limits the deletion to pictures of this page; other files of the folder stay.
        for (const std::string& ancien : anciens)
          if (ancien.rfind(annexes.prefixe, 0) == 0) supprimerAncien(dossier, ancien);
      }
      if (!dossierAnnexe.empty()) {
        client.AllerDossier(dossierAnnexe, true);
        std::vector<std::string> anciens;
        try {
          anciens = client.Lister(dossierAnnexe);
        } catch (const transport::ErreurTransport& e) {
          if (e.IsConnexionFermee() || e.IsAnnule()) throw;
        }
        // The companion folder is emptied whole, and one file that cannot be deleted stops the
        // delivery before any output is sent.
        for (const std::string& ancien : anciens) {
          std::string erreur;
          if (!client.Supprimer(dossierAnnexe, ancien, erreur))
            throw std::runtime_error(dossierAnnexe + ancien + " cannot be deleted: " + erreur);
        }
      }
    }

    // Then the outputs.
    if (isFichier) client.Envoyer(aFichierLocal, dossier, aFichierDistant);
    if (IsHTML()) {
      for (const std::string& fichier : annexes.fichiers)
        client.Envoyer(fichier, dossier, std::filesystem::path(fichier).filename().string());
      // The local folder is looked up again because its path was only deduced. When it is missing,
      // the remote folder stays empty.
      if (!dossierAnnexe.empty() && RepertoireExiste(annexes.dossierLocal)) {
        std::vector<std::filesystem::path> fichiers;
        std::error_code ec;
        // Only the files directly in the folder are sent, in name order; its subfolders are not.
        for (const auto& entree : std::filesystem::directory_iterator(annexes.dossierLocal, ec))
          if (entree.is_regular_file(ec)) fichiers.push_back(entree.path());
        std::sort(fichiers.begin(), fichiers.end());
        for (const auto& fichier : fichiers) client.Envoyer(fichier.string(), dossierAnnexe, fichier.filename().string());
      }
    }
    client.Deconnecter();
  } catch (...) {
    // Deconnecter must not throw here, or its error would replace the one being handled.
    client.Deconnecter();
    LeverEchec(*this, std::current_exception());
  }
  EcrireLogDetaille("Fin export FTP");
}

// Works on the values passed in and not on the distribution's settings, so entries not yet stored
// can be tried. Success and failure both end in a dialog.
void TzrDiffusion::TesterFTP(const std::string& aServeurFTP, const std::string& aUserFTP,
                             const std::string& aMotDePasseFTP, int aPortFTP, TIdFTPTransferType aTransfertTypeFTP) {
  if (!FClientFTP) FClientFTP = std::make_unique<ClientFTP>();
  try {
    FClientFTP->Connecter(CompteFTP{aServeurFTP, aPortFTP, aTransfertTypeFTP, aUserFTP, aMotDePasseFTP});
    MontrerMessageDetail(Msg(strrs_ConnSucces), mtInformation, Boutons({mbOK}), FClientFTP->ReponseLogin());
  } catch (const transport::ErreurTransport& e) {
    MontrerMessage(e.Detail(), mtInformation, Boutons({mbOK}));
  } catch (const std::exception& e) {
    MontrerMessage(e.what(), mtInformation, Boutons({mbOK}));
  }
  // Reached after success and failure alike, since the handlers above do not rethrow.
  FClientFTP->Deconnecter();
}

// Fills aList with the folders under a root. Unlike TesterFTP it lets errors reach the caller, and
// aList is cleared only after the listing succeeded, so a failure leaves its old content.
void TzrDiffusion::GetDossierFTPList(const std::string& aDossierRacine, const std::string& aServeurFTP,
                                     const std::string& aUserFTP, const std::string& aMotDePasseFTP, int aPortFTP,
                                     TIdFTPTransferType aTransfertTypeFTP, StringList& aList) {
  if (!FClientFTP) FClientFTP = std::make_unique<ClientFTP>();
  ClientFTP& client = *FClientFTP;
  // Made before the connection, so that a refused login or a failed listing also disconnects. As
  // it runs in a destructor, an exception from Deconnecter would end the program.
  struct Deconnexion {
    ClientFTP& c;
    ~Deconnexion() { c.Deconnecter(); }
  } deconnexion{client};
  client.Connecter(CompteFTP{aServeurFTP, aPortFTP, aTransfertTypeFTP, aUserFTP, aMotDePasseFTP});
  std::string dossier = aDossierRacine;
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  client.AllerDossier(dossier, false);
  // At the root the prefix is dropped, so entries read "docs" and not "/docs".
  if (dossier == "/") dossier.clear();
  const std::vector<std::string> entrees = client.Lister(dossier);
  aList.Clear();
  for (const std::string& entree : entrees) {
    const std::size_t barre = entree.find_last_of('/');
    const std::string dernier = barre == std::string::npos ? entree : entree.substr(barre + 1);
    // The listing gives names only, so a last part without a dot is taken for a folder: "www" is
    // kept, "index.html" is dropped, and so is a folder named "img.old".
    if (entree == "." || dernier.find('.') == std::string::npos) aList.Add(dossier + entree);
  }
  // Only at the root, and only when the server does not name Windows as its system, "./" comes
  // first. The system is asked while the connection is still open.
  if (dossier.empty() && LowerAscii(client.Systeme()).find("windows") == std::string::npos) aList.Insert(0, "./");
}

// Sets the shared flag, which later sendings read at their start, then this distribution's own
// flag, then stops the client if one was ever created.
void TzrDiffusion::Annuler() {
  TzrReport::ClassSetIsAnnuled(true);
  FAnnule = true;
  if (FClientFTP) FClientFTP->Annuler();
}

}  // namespace vantelo
