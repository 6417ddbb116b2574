/*
 * Composes the records of the run and error logs and appends them to their files. A record is
 * built as a list of key, separator and value entries, rendered in the text or the CSV form, then
 * handed to EcrireEnregistrementLog with a target from CibleRunLog or CibleLogErreur. These
 * targets come back with an empty EnteteCSV, so for a CSV target the caller fills it from
 * EnteteCSVLog before writing. Records stay UTF-8 until the writer, which converts them for an
 * ANSI target. Nothing is remembered between calls: whether a file needs its start lines is judged
 * from the file itself.
 */
#include "project/JournalRun.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/FichierTexte.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/Systeme.h"
#include "core/TextEncoding.h"
#include "core/UserInteraction.h"
#include "model/file/ModeleFichier.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/Projet.h"

namespace vantelo {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kFinLigne = "\r\n";

// The casts come first, so a class derived from one of the three model classes gets its parent's
// label. The name test matches the two exact names only, and another class is logged under its own
// name.
std::string TexteTypeModele(const TzrModele& aModele) {
  if (dynamic_cast<const TzrModeleConso*>(&aModele)) return "Conso model";
  if (dynamic_cast<const TzrModeleExcel*>(&aModele)) return "Excel model";
  if (dynamic_cast<const TzrModeleTexte*>(&aModele)) return "Text model";
  const std::string classe = aModele.NomClasse();
  if (classe == "TzrModele" || classe == "TzrModeleDW") return "Simple model";
  return classe;
}

std::string TexteModeInsertion(TModeInsertionType aMode) {
  switch (aMode) {
    case iSuppInsertion: return "Delete table/Insert";
    case iCumul: return "Running total";
    case iSupprLigneInsert: return "Delete row/Insert";
    case iInsertUpdate: return "Updating";
  }
  // A mode outside the four cases gives an empty value; the entry itself stays in the record.
  return {};
}

// The model named in an error record: a consolidation model adds the source model of the table
// it was loading.
std::string NomModeleErreur(const TzrModele& aModele) {
  std::string nom = aModele.NomArbre();
  if (const auto* conso = dynamic_cast<const TzrModeleConso*>(&aModele)) {
    const TzrTableList* tables = conso->zrTableList();
    const int noTable = conso->NoTable();
    // The sign is tested before the cast, because -1 turned into std::size_t would be a huge
    // index. An index outside the list leaves the model's own name alone.
    if (tables && noTable >= 0 && static_cast<std::size_t>(noTable) < tables->Count()) {
      const auto* table = dynamic_cast<const TzrTableDW*>(tables->GetItem(static_cast<std::size_t>(noTable)));
      const TzrModele* source = table ? table->zrModeleSource() : nullptr;
      // The source is added only when it is loaded and its destination is iDW: a model "A" loading
      // from "B" is then named "A (B)".
      if (source && source->IsChargement() && source->DestinationType() == iDW)
        nom += " (" + source->NomArbre() + ")";
    }
  }
  return nom;
}

// Changes ASCII letters only. The bytes of a multi-byte UTF-8 character lie outside A to Z, so
// they pass through intact.
std::string Minuscules(std::string aTexte) {
  for (char& c : aTexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return aTexte;
}

std::string SansFinLigne(std::string_view aLigne) {
  while (!aLigne.empty() && (aLigne.back() == '\n' || aLigne.back() == '\r')) aLigne.remove_suffix(1);
  return std::string(aLigne);
}

// Whether the first line of an existing CSV log is the header; a file that cannot be read is
// left to the writing step, which reports it.
bool IsEnteteAttendue(const std::string& aFichier, const std::string& aEntete) {
  try {
    TLecteurTexte lecteur(aFichier);
    std::string ligne;
    // Both tests are needed: a file whose first line is blank is not taken for an empty one and
    // goes on to the comparison.
    if (!lecteur.LireLigne(ligne) && ligne.empty()) return true;  // empty file: the header comes with the record
    // The expected header carries its CR LF, which is cut off before comparing. With an empty
    // EnteteCSV, a file with text on its first line counts as a mismatch and is set aside.
    return Minuscules(ligne) == Minuscules(SansFinLigne(aEntete));
  } catch (const std::exception&) {
    return true;
  }
}

// The path with "_2", "_3"... before the extension.
std::string NomRang(const std::string& aFichier, int aRang) {
  // Rank 1 is the plain name, so the first attempt at setting a file aside adds no number.
  if (aRang <= 1) return aFichier;
  // A dot counts as the start of the extension only after the last slash: "/p/log.csv" at rank 2
  // gives "/p/log_2.csv", but "/p.d/log" gives "/p.d/log_2" and leaves the folder name alone.
  const std::size_t point = aFichier.rfind('.');
  const std::size_t barre = aFichier.rfind('/');
  if (point == std::string::npos || (barre != std::string::npos && point < barre))
    return aFichier + "_" + std::to_string(aRang);
  return aFichier.substr(0, point) + "_" + std::to_string(aRang) + aFichier.substr(point);
}

// Moves the file to the first free set-aside name; never replaces a file.
bool MettreDeCote(const std::string& aFichier, const std::string& aFichierSuffixe) {
  for (int rang = 1; rang <= 100; ++rang) {
    const std::string cible = NomRang(aFichierSuffixe, rang);
    // The kernel tests the name and moves the file in one step, so a file created by another
    // process in the meantime cannot be overwritten, as it could be with a separate existence
    // test.
    if (::renameat2(AT_FDCWD, aFichier.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace move: a hard link fails on a taken name as well.
    if (::link(aFichier.c_str(), cible.c_str()) == 0) return ::unlink(aFichier.c_str()) == 0;
    // A name taken at the time of the link leads to the next rank; another error ends the search.
    if (errno != EEXIST) return false;
  }
  // All 100 names are taken. The caller then leaves the normal file as it is and writes to the
  // fall-back file.
  return false;
}

std::string Encoder(const TCibleLog& aCible, const std::string& aTexte) {
  return aCible.IsUTF8 ? aTexte : Utf8ToAnsi(aTexte);
}

// What an empty file must begin with. The mark comes before the header because a byte-order mark
// counts only at the very start of a file.
std::string DebutSiVide(const TCibleLog& aCible) {
  std::string debut = aCible.IsUTF8 ? std::string(kBomUtf8) : std::string();
  if (aCible.IsCSV) debut += Encoder(aCible, aCible.EnteteCSV);
  return debut;
}

TCibleLog Cible(const TzrProjet& aProjet, bool aIsErreur, double aMaintenant) {
  TCibleLog cible;
  cible.IsCSV = aProjet.IsGenererJournalCSV;
  cible.IsUTF8 = aProjet.IsUnicode();
  const std::string suffixe = "_" + FormatDateTime(aIsErreur ? "yyyymmdd_hhnnss" : "yyyymmdd_hhss", aMaintenant, FormatFixe());
  cible.Fichier = aIsErreur ? aProjet.FichierLogErreur(cible.IsCSV, "") : aProjet.FichierLog(cible.IsCSV, "");
  cible.FichierSuffixe =
      aIsErreur ? aProjet.FichierLogErreur(cible.IsCSV, suffixe) : aProjet.FichierLog(cible.IsCSV, suffixe);
  return cible;
}

}  // namespace

TContexteLog TContexteLog::Courant() {
  return {TexteVersion(), NomOrdinateur(), NomUtilisateurWindows(), NomProduit(GetProduitType(), GetTypeTableur())};
}

TEnregistrementLog EnregistrementLog(const TzrProjet& aProjet, const TzrModele& aModele, std::int64_t aNbLigne,
                                     double aDate, double aTimeDeb, double aTimeFin, bool aIsBienPasse,
                                     double aTempDepartETL, const TCompteursInsertUpdate& aCompteurs,
                                     const TContexteLog& aContexte, const FormatSettings& aFormat) {
  const int multiligne = aModele.GetNombreMultiligne();
  // Both conditions must hold for the four row counters to appear. Otherwise they are empty texts
  // rather than "0", so that "not compared" can be told from "compared, nothing changed".
  const bool compte = aModele.ModeInsertion() == iInsertUpdate && aCompteurs.IsInsertUpdate;
  const auto compteur = [compte](std::int64_t n) { return compte ? std::to_string(n) : std::string(); };
  // The order here is also the CSV column order. Adding, renaming or moving an entry changes the
  // header, and existing CSV logs are then set aside at their next write.
  return {
      {"Version", kSepLog2, aContexte.Version},
      {"Model", kSepLog3, aModele.NomArbre()},
      {"Type", kSepLog3, TexteTypeModele(aModele)},
      {"Insert mode", kSepLog2, TexteModeInsertion(aModele.ModeInsertion())},
      {"Length of block", kSepLog1, multiligne == 1 ? std::string() : std::to_string(multiligne)},
      {"Number of rows", kSepLog2, std::to_string(aNbLigne)},
      {"Number of columns", kSepLog1, std::to_string(aModele.zrChampBIList().Count())},
      {"Number of rows added", kSepLog1, compteur(aCompteurs.NbLigneAjouted)},
      {"Number of rows deleted", kSepLog1, compteur(aCompteurs.NbLigneSupprimed)},
      {"Number of rows modified", kSepLog1, compteur(aCompteurs.NbLigneModified)},
      {"Number of rows not modified", kSepLog1, compteur(aCompteurs.NbLigneNonModified)},
      {"Date", kSepLog3, FormatDateTime("dd/mm/yyyy", aDate, aFormat)},
      {"Start time", kSepLog2, FormatDateTime("hh:nn:ss:zzz", aTimeDeb, aFormat)},
      {"End  time", kSepLog2, FormatDateTime("hh:nn:ss:zzz", aTimeFin, aFormat)},
      {"Duration", kSepLog2, FormatDateTime("hh:nn:ss:zzz", aTimeFin - aTimeDeb, aFormat)},
      {"Machine", kSepLog2, aContexte.Machine},
      {"Session", kSepLog2, aContexte.Session},
      {"Project name", kSepLog2, aProjet.NomAvecKernfold()},
      {"Product", kSepLog2, aContexte.Produit},
      {"Result", kSepLog3, aIsBienPasse ? Msg(strrs_OK) : Msg(strrs_Erreur)},
      {"ETL_StartDateTime", kSepLog1, FormatDateTime("dd/mm/yyyy hh:nn:ss:zzz", aTempDepartETL, aFormat)},
  };
}

TEnregistrementLog EnregistrementLogErreur(const TzrProjet& aProjet, int aNoLigne, const std::string& aErreur,
                                           const TzrModele* aModele, double aMaintenant, const TContexteLog& aContexte,
                                           const FormatSettings& aFormat) {
  // A null model or row number 0 marks its entry as omitted instead of leaving it out of the list.
  // The text form skips the line, while the CSV form keeps the column, so records with and without
  // a model share one header.
  return {
      {"Version", kSepLog1, aContexte.Version},
      {"Product", kSepLog2, aContexte.Produit},
      {"Project name", kSepLog2, aProjet.NomAvecKernfold()},
      {"Model", kSepLog2, aModele ? NomModeleErreur(*aModele) : std::string(), aModele == nullptr},
      {"Date", kSepLog2, DateToStr(aMaintenant, aFormat)},
      {"Time", kSepLog1, TimeToStr(aMaintenant, aFormat)},
      {"Row number", kSepLog0, aNoLigne != 0 ? std::to_string(aNoLigne) : std::string(), aNoLigne == 0},
      {"Error", kSepLog2, aErreur},
  };
}

std::string TexteEnregistrementLog(const TEnregistrementLog& aEnregistrement, std::string_view aFin) {
  std::string texte;
  for (const TEntreeLog& entree : aEnregistrement) {
    if (entree.IsOmise) continue;
    texte += entree.Cle;
    texte += entree.Separateur;
    texte += entree.Valeur;
    texte += kFinLigne;
  }
  texte += aFin;
  return texte;
}

std::string FinEnregistrementLog() { return "\r\n" + std::string(23, '-') + "\r\n\r\n"; }

std::string DebutRunLog() {
  const std::string ligne = std::string(55, '_') + "\r\n";
  return ligne + ligne + "\r\n";
}

std::string ChampCSVLog(std::string_view aTexte) {
  std::string champ;
  champ.reserve(aTexte.size() + 2);
  bool entourer = false;
  for (std::size_t i = 0; i < aTexte.size(); ++i) {
    const char c = aTexte[i];
    if (c == '"') {
      champ += "\"\"";
      entourer = true;
    } else if (c == '\r' || c == '\n') {
      // CR LF is one break: the LF is skipped here, so "a", CR, LF, "b" becomes "a - b" and not "a
      // -  - b".
      if (c == '\r' && i + 1 < aTexte.size() && aTexte[i + 1] == '\n') ++i;
      champ += " - ";
    } else {
      if (c == ';') entourer = true;
      champ += c;
    }
  }
  // A field holding a;"b" comes out as "a;""b""" with the outer quotes added last, after the inner
  // ones were doubled.
  return entourer ? "\"" + champ + "\"" : champ;
}

std::string EnteteCSVLog(const TEnregistrementLog& aEnregistrement) {
  std::string ligne;
  // Omitted entries keep their key here, since the header must be the same for every record of a
  // log.
  for (const TEntreeLog& entree : aEnregistrement) ligne += ChampCSVLog(entree.Cle) + ";";
  return ligne + std::string(kFinLigne);
}

std::string LigneCSVLog(const TEnregistrementLog& aEnregistrement) {
  std::string ligne;
  // An omitted entry still writes its ";", which keeps the later values under their own keys.
  for (const TEntreeLog& entree : aEnregistrement) ligne += ChampCSVLog(entree.IsOmise ? std::string() : entree.Valeur) + ";";
  return ligne + std::string(kFinLigne);
}

TResultatLog EcrireEnregistrementLog(const TCibleLog& aCible, const std::string& aContenu) {
  try {
    namespace fs = std::filesystem;
    // With an error code, exists reports a failure as false instead of throwing, so an unreachable
    // file simply goes on to the append attempt.
    std::error_code ec;
    bool ouvrable = true;
    // Only an existing CSV file is checked. If the move fails, the normal file is not written at
    // all, because rows under a foreign header would land in the wrong columns.
    if (aCible.IsCSV && fs::exists(aCible.Fichier, ec) && !IsEnteteAttendue(aCible.Fichier, aCible.EnteteCSV))
      ouvrable = MettreDeCote(aCible.Fichier, aCible.FichierSuffixe);
    const std::string contenu = Encoder(aCible, aContenu);
    if (ouvrable && AjouterEnUneEcriture(aCible.Fichier, contenu, DebutSiVide(aCible))) return TResultatLog::Ecrit;

    // The fall-back file: the line naming the file that could not be read comes first.
    const bool nouveau = !fs::exists(aCible.FichierSuffixe, ec);
    // The presence of the fall-back file was noted before this text is built, as the append
    // creates the file. In a new CSV fall-back the order is message line, header, record; later
    // records add the message line and the record only.
    std::string secours = Encoder(aCible, Msg(strrs_ImpLireFichier, aCible.Fichier) + std::string(kFinLigne));
    if (nouveau && aCible.IsCSV) secours += Encoder(aCible, aCible.EnteteCSV);
    secours += contenu;
    // Only the byte-order mark is passed as the start of an empty file here, because the header is
    // already in the text after the message line.
    if (AjouterEnUneEcriture(aCible.FichierSuffixe, secours, aCible.IsUTF8 ? kBomUtf8 : std::string_view()))
      return TResultatLog::EcritSecours;

    // Lost records are told in every product: a headless service journals the message.
    MessageRequest demande;
    demande.type = mtInformation;
    demande.message = Msg(strrs_ImpLireFichier, aCible.FichierSuffixe);
    demande.boutons = Boutons({mbOK});
    // The dialogue runs inside the try block, so a failure to show it is swallowed too and the
    // result is still NonEcrit.
    GetUserInteraction()->MontrerDialogue(demande);
  } catch (...) {
    // A log never stops the run.
  }
  return TResultatLog::NonEcrit;
}

TCibleLog CibleRunLog(const TzrProjet& aProjet, double aMaintenant) { return Cible(aProjet, false, aMaintenant); }

TCibleLog CibleLogErreur(const TzrProjet& aProjet, double aMaintenant) { return Cible(aProjet, true, aMaintenant); }

}  // namespace vantelo
