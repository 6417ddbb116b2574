/*
 * Loads, saves and looks up what a messenger project adds to a plain one: distributions kept as
 * .dff files, at most one folder deep, and an XML file of mail and Center options. ChargerTout
 * runs the base load first, then the distributions, then the options, since the later steps look
 * up users. While distributions load, a temporary table answers user look-ups by name; at other
 * times the user list does. Elements the options file holds but this code does not know are kept
 * and written back. The project list records in the registry which projects are marked IsDiffuser,
 * and that mark selects those it counts and logs to.
 */
#include "distribution/ProjetMessenger.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FichierTexte.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/StringList.h"
#include "distribution/DocumentXML.h"
#include "model/objects/Masque.h"
#include "project/Login.h"
#include "project/Utilisateur.h"
#include "report/engine/Tableur.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Tells the elements ChargerOption reads from those to keep as unknown. A new option must be added
// here too, or EcrireOption would write it once itself and once more from the kept elements.
bool IsElementOptionConnu(std::string_view aNom) {
  static const std::unordered_set<std::string_view> connus = {
      "ServeurSMTP",      "Utilisateur",         "Expediteur",           "MotDePasse",
      "MotDePasseUnicode", "IsAuthentification", "PortSMTP",             "IsTLS",
      "AccesCenter",      "ServeurFTPCenter",    "PortFTPCenter",        "TransfertTypeFTPCenter",
      "UserFTPCenter",    "MotDePasseFTPCenter", "MotDePasseFTPCenterUnicode", "DossierFTPCenter",
      "DossierReseauCenter",
      // Older versions.
      "LoginExpediteur"};
  return connus.contains(aNom);
}

// The cipher form first, else the scrambled one; a password that does not read is left empty.
std::string LireMotDePasse(const std::string& aChiffre, const std::string& aBrouille) {
  // When a cipher form is present but fails, the scrambled one is not tried. The exception stops
  // here so that one unreadable password does not prevent the other options from loading.
  try {
    if (!aChiffre.empty()) return TzrUtilisateur::ClassDecrypter(aChiffre, true);
    return DecrypterMotDePasse(aBrouille);
  } catch (const std::exception&) {
    return {};
  }
}

// Tests for ".dff" at the end. "x.DFF" passes only with aIsCasseIgnoree.
bool IsExtensionDiffusion(const std::string& aNom, bool aIsCasseIgnoree) {
  // Shorter names would make size() - 4 wrap around and substr throw.
  if (aNom.size() < 4) return false;
  const std::string_view extension = std::string_view(aNom).substr(aNom.size() - 4);
  return aIsCasseIgnoree ? SameTextAscii(extension, ".dff") : extension == ".dff";
}

void VerifierNomFichier(const std::string& aNom) {
  if (!IsNomFichierValide(aNom)) throw ExceptionDetail(Msg(strrs_NomFichierInvalide, aNom));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrProjetDossier

TzrProjetDossier::TzrProjetDossier(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                                   const std::string& aNom, const std::string& aCheminKernfold)
    : TzrProjetBuilder(aOwner, aLogin, aProjetList, aNom, aCheminKernfold),
      FzrDossierList(std::make_unique<TzrDossierList>()) {}

TzrProjetDossier::~TzrProjetDossier() { FzrDossierList->Vider(false); }

void TzrProjetDossier::Liberer() { TzrProjetBuilder::Liberer(); }

// Own content goes first, then what the base class holds. TzrProjetMessenger::Vider puts its
// distributions before both.
void TzrProjetDossier::Vider() {
  FzrDossierList->Vider(false);
  TzrProjetBuilder::Vider();
}

// Tells whether a folder may take this name, and itself shows the message for a name in use or a
// blank one. A name refused as a file name returns false without a message from here.
bool TzrProjetDossier::IsNomDossierValide(const std::string& NomDossier, const TzrDossierBase* aDossierExclu) const {
  const bool isBlanc = NomDossier.find_first_not_of(" \t\r\n") == std::string::npos;
  // An empty name is told as empty, not as an invalid file name.
  if (!NomDossier.empty() && !IsNomFichierValide(NomDossier)) return false;
  // Tested before blankness, so a blank name that is already taken is told as a duplicate.
  if (FzrDossierList->GetByNom(NomDossier, aDossierExclu)) {
    MontrerMessage(Msg(strrs_DossierExistChanger), mtInformation, Boutons({mbOK}));
    return false;
  }
  if (isBlanc) {
    MontrerMessage(Msg(strrs_NomPasVide), mtInformation, Boutons({mbOK}));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TzrProjetMessenger

TzrProjetMessenger::TzrProjetMessenger(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                                       const std::string& aNom, const std::string& aCheminKernfold)
    : TzrProjetDossier(aOwner, aLogin, aProjetList, aNom, aCheminKernfold),
      FzrDiffusionList(std::make_unique<TzrDiffusionList>()) {}

// The distributions go before the users they refer to.
TzrProjetMessenger::~TzrProjetMessenger() { FzrDiffusionList->Vider(false); }

void TzrProjetMessenger::Liberer() { TzrProjetDossier::Liberer(); }

// Distributions are emptied before the folders and the base content, the same order as at
// destruction, because they refer to users.
void TzrProjetMessenger::Vider() {
  FzrDiffusionList->Vider(false);
  TzrProjetDossier::Vider();
}

// The first user of the list, or null when there is no list or it is empty.
TzrUtilisateur* TzrProjetMessenger::GetUtilisateurChargement() const {
  TzrUtilisateurList* utilisateurs = zrUtilisateurList();
  return utilisateurs && utilisateurs->Count() > 0 ? utilisateurs->GetItem(0) : nullptr;
}

// The order of the steps counts. Distributions resolve recipient names against the user list, and
// the options may take the sender's address from a user, so both come after the base load.
void TzrProjetMessenger::ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                                     const std::string& aCompteurProjet, bool aIsServeurCrypte,
                                     const TGererErreurChargement& aGererErreurChargement,
                                     bool aIsChargerCorrespondance) {
  Journaliser("Début du chargement du projet : " + NomAvecKernfold());
  // The masks belong to the class and not to one project, so a second project finds them loaded
  // and skips this step.
  if (!IsMasqueAffichageCharge()) {
    // The spreadsheet is started only when the translation of masks needs it.
    if (TzrMasque::ClassIsTraductionUtiliseTableur()) {
      std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
      const std::string masques = RepertoireExe() + "Masques.xlsx";
      std::error_code ec;
      // An error while testing counts as a missing file, and the connection is then made without
      // one.
      if (fs::exists(masques, ec)) {
        EcrireLogDetaille("Chargement des masques, utilisation de Masques.xlsx");
        tableur->SeConnecter(false, true, masques, 0);
      } else {
        EcrireLogDetaille("Chargement des masques, pas de fichier Masques.xlsx présent");
        tableur->SeConnecter(false, true, "", 0);
      }
      // The file is closed after a failure as well as after success, and the error then goes on to
      // the caller.
      try {
        TzrMasque::ClassChargerMasqueAffichage(tableur.get());
      } catch (...) {
        tableur->FermerFichier(false, true);
        throw;
      }
      tableur->FermerFichier(false, true);
    } else {
      TzrMasque::ClassChargerMasqueAffichage(nullptr);
    }
  }
  TzrProjetBuilder::ChargerTout(aAccueil, aIsChargerAvecUtilisateur, aIsAfficherAccueil, aCompteurProjet,
                                aIsServeurCrypte, aGererErreurChargement, aIsChargerCorrespondance);
  ChargerDiffusionList(aGererErreurChargement);
  FzrDiffusionList->ChargerOption(*this);
  ChargerOption();
  Journaliser("Fin du chargement du projet : " + NomAvecKernfold());
}

// Creates one distribution named after its file without extension; aNomDossier is empty for files
// at the root.
void TzrProjetMessenger::ChargerDiffusion(const std::string& aFichier, const std::string& aNomDossier,
                                          const TGererErreurChargement& aGererErreurChargement) {
  const std::string nom = NomFichierSansExtension(aFichier);
  // Until release() the pointer owns the distribution and frees it through Liberer, so one whose
  // loading throws is given back and is not added to the list here.
  std::unique_ptr<TzrDiffusion, void (*)(TzrDiffusion*)> diffusion(
      new TzrDiffusion(this, FzrDiffusionList.get(), nom), [](TzrDiffusion* d) { d->Liberer(); });
  diffusion->Charger(aFichier, aGererErreurChargement, nom, aNomDossier);
  FzrDiffusionList->Add(diffusion.release());
}

// Must ignore case exactly as the comparison in Resoudre does: "Anna" and "ANNA" have to give one
// hash, or the second spelling would probe other slots and miss.
std::uint64_t TzrProjetMessenger::TableUtilisateurs::Hacher(std::string_view aNom) {
  // FNV-1a over the bytes with ASCII letters in lower case.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : aNom) {
    // Bytes outside A to Z are hashed as they are, so accented capitals and small letters stay
    // different.
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
    h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

// Builds an open-addressing table over the names. It keeps copies of the names and raw pointers to
// the users, so later renames are not seen and the users must outlive it.
TzrProjetMessenger::TableUtilisateurs::TableUtilisateurs(const TzrUtilisateurList* aUtilisateurs) {
  const std::size_t nombre = aUtilisateurs ? aUtilisateurs->Count() : 0;
  std::size_t taille = 16;
  while (taille < nombre * 2) taille *= 2;
  // The size is a power of two and at least twice the number of users: 20 users give 64 slots, 8
  // or fewer give 16. The power of two lets a mask replace a division, and the free half
  // guarantees that every probe meets a free slot and ends.
  FCases.resize(taille);
  FMasque = taille - 1;
  for (std::size_t i = 0; i < nombre; ++i) {
    TzrUtilisateur* utilisateur = aUtilisateurs->GetItem(i);
    const std::string nom = utilisateur->GetNom();
    // A repeated name is skipped, so the first user keeps it. The look-up already works on the
    // part built so far.
    if (Trouver(nom)) continue;
    const std::uint64_t h = Hacher(nom);
    // The low bits of the hash choose the starting slot; a taken slot passes the name on to the
    // next, wrapping at the end.
    std::size_t place = h & FMasque;
    while (FCases[place].enregistrement) place = (place + 1) & FMasque;
    // The slot keeps the high half of the hash, to reject most other names without reading their
    // record. The offset is stored plus one because 0 marks a free slot: the first record, at
    // offset 0, is stored as 1.
    FCases[place] = {static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(FEnregistrements.size() + 1)};
    const auto longueur = static_cast<std::uint32_t>(nom.size());
    // A record is the user pointer, the length of the name, then its bytes. Slots hold offsets and
    // not addresses because appending can move the buffer.
    FEnregistrements.append(reinterpret_cast<const char*>(&utilisateur), sizeof utilisateur);
    FEnregistrements.append(reinterpret_cast<const char*>(&longueur), sizeof longueur);
    FEnregistrements += nom;
  }
}

// Walks the slots from aPlace to the first free one, which proves the name absent and gives null.
// aPlace may lie past the starting slot, provided the skipped slots were taken by other hashes.
TzrUtilisateur* TzrProjetMessenger::TableUtilisateurs::Resoudre(std::string_view aNom, std::uint64_t aHachage,
                                                                std::size_t aPlace) const {
  const auto haut = static_cast<std::uint32_t>(aHachage >> 32);
  for (std::size_t place = aPlace; FCases[place].enregistrement; place = (place + 1) & FMasque) {
    if (FCases[place].hachage != haut) continue;
    const char* enregistrement = FEnregistrements.data() + (FCases[place].enregistrement - 1);
    TzrUtilisateur* utilisateur = nullptr;
    std::uint32_t longueur = 0;
    // Records follow each other without padding, so the pointer and the length may be unaligned
    // and are copied out rather than read in place.
    std::memcpy(&utilisateur, enregistrement, sizeof utilisateur);
    std::memcpy(&longueur, enregistrement + sizeof utilisateur, sizeof longueur);
    const char* nom = enregistrement + sizeof utilisateur + sizeof longueur;
    // Equal high halves do not prove equal names, so the text decides.
    if (SameTextAscii(std::string_view(nom, longueur), aNom)) return utilisateur;
  }
  return nullptr;
}

TzrUtilisateur* TzrProjetMessenger::TableUtilisateurs::Trouver(std::string_view aNom) const {
  const std::uint64_t h = Hacher(aNom);
  return Resoudre(aNom, h, h & FMasque);
}

// Same results as the single look-up, written to aTrouves at the index of each name, null when not
// found. aTrouves must be at least as long as aNoms. Each group goes through three passes, so that
// memory for many names is fetched at the same time instead of one wait after another.
void TzrProjetMessenger::TableUtilisateurs::Trouver(std::span<const std::string_view> aNoms,
                                                    std::span<TzrUtilisateur*> aTrouves) const {
  constexpr std::size_t kLot = 32;
  std::uint64_t hachages[kLot];
  std::size_t places[kLot];
  // 70 names make groups of 32, 32 and 6.
  for (std::size_t debut = 0; debut < aNoms.size(); debut += kLot) {
    const std::size_t nombre = std::min(kLot, aNoms.size() - debut);
    for (std::size_t i = 0; i < nombre; ++i) {
      hachages[i] = Hacher(aNoms[debut + i]);
      // Only asks the processor to fetch the slot early; the result does not depend on it.
      __builtin_prefetch(&FCases[hachages[i] & FMasque]);
    }
    // The first slot of each probe sequence that is free or has the name's hash: its record is
    // the one to compare.
    for (std::size_t i = 0; i < nombre; ++i) {
      const auto haut = static_cast<std::uint32_t>(hachages[i] >> 32);
      std::size_t place = hachages[i] & FMasque;
      while (FCases[place].enregistrement && FCases[place].hachage != haut) place = (place + 1) & FMasque;
      // A free slot means the name is absent, so there is no record to fetch.
      if (FCases[place].enregistrement) __builtin_prefetch(FEnregistrements.data() + (FCases[place].enregistrement - 1));
      places[i] = place;
    }
    // By now slots and records should be in the cache. Resoudre resumes at the saved slot and goes
    // further if that record holds another name.
    for (std::size_t i = 0; i < nombre; ++i)
      aTrouves[debut + i] = Resoudre(aNoms[debut + i], hachages[i], places[i]);
  }
}

// Null when no user has the name or there is no user list. Answers from the table only while
// ChargerDiffusionList runs.
TzrUtilisateur* TzrProjetMessenger::TrouverUtilisateur(std::string_view aNom) const {
  if (FUtilisateursParNom) {
    return FUtilisateursParNom->Trouver(aNom);
  }
  TzrUtilisateurList* utilisateurs = zrUtilisateurList();
  return utilisateurs ? utilisateurs->GetByNom(aNom) : nullptr;
}

// Batch form for distributions with many recipients; aTrouves needs room for every name. Without
// the table the names are looked up one by one.
void TzrProjetMessenger::TrouverUtilisateurs(std::span<const std::string_view> aNoms,
                                             std::span<TzrUtilisateur*> aTrouves) const {
  if (FUtilisateursParNom) {
    FUtilisateursParNom->Trouver(aNoms, aTrouves);
    return;
  }
  for (std::size_t i = 0; i < aNoms.size(); ++i) aTrouves[i] = TrouverUtilisateur(aNoms[i]);
}

void TzrProjetMessenger::ChargerDiffusionList(const TGererErreurChargement& aGererErreurChargement) {
  // Each of the thousands of recipient names is looked up in one probe of a table made here,
  // the first user of a name winning as in the user list's own look-up.
  FUtilisateursParNom = std::make_unique<TableUtilisateurs>(zrUtilisateurList());
  // Drops the table on every way out, exceptions included. Kept longer, it would miss changes to
  // the users and could point at deleted ones.
  struct FinDeScan {
    std::unique_ptr<TableUtilisateurs>& table;
    ~FinDeScan() { table.reset(); }
  } finDeScan{FUtilisateursParNom};
  // A reload starts from empty lists, otherwise each distribution and folder would appear twice.
  FzrDiffusionList->Vider(false);
  zrDossierList().Vider(false);
  const std::string racine = CheminDiffusion();
  std::error_code ec;
  // A failure is not tested here: if the folder is then missing, the iterator below throws.
  fs::create_directories(racine, ec);
  // Entries come in the order the file system gives them, so the lists are not sorted by name.
  for (const fs::directory_entry& entree : fs::directory_iterator(racine)) {
    const std::string nom = entree.path().filename().string();
    if (entree.is_directory(ec)) {
      auto* dossier = new TzrDossier(this, &zrDossierList(), nom, "Admin");
      // The folder is added before its information is read, and even when it holds no
      // distribution.
      zrDossierList().Add(dossier);
      dossier->Charger(TzrLogin::RemplirChargementInfoFichier(TzrDossier::ClassGetFichier(racine, nom)));
      // Deeper folders are not entered. Inside a folder ".DFF" is accepted too, while at the root
      // the extension must be in lower case.
      for (const fs::directory_entry& fichier : fs::directory_iterator(entree.path())) {
        const std::string nomFichier = fichier.path().filename().string();
        if (fichier.is_regular_file(ec) && IsExtensionDiffusion(nomFichier, true))
          ChargerDiffusion(fichier.path().string(), nom, aGererErreurChargement);
      }
    } else if (entree.is_regular_file(ec) && IsExtensionDiffusion(nom, false)) {
      ChargerDiffusion(entree.path().string(), "", aGererErreurChargement);
    }
  }
}

// Reads the options file into the project's fields. Without a file they all keep their present
// values; with one, a missing element gives its default and not the old value.
void TzrProjetMessenger::ChargerOption() {
  const std::string fichier = FichierOptionDiffusion();
  std::error_code ec;
  if (!fs::exists(fichier, ec)) return;
  pugi::xml_document document;
  ChargerDocument(document, fichier);
  const pugi::xml_node racine = document.document_element();
  // A missing element reads as an empty text, so no caller has to test for it.
  const auto lire = [&racine](const char* aNom) -> std::string { return racine.child(aNom).text().get(); };
  const auto booleen = [&lire](const char* aNom) { return LireBooleenDocument(lire(aNom)).value_or(false); };

  // An element that holds elements instead of a text does not read as a host.
  const pugi::xml_node serveur = racine.child("ServeurSMTP");
  // The placeholder "smtp..." is put in place of such an element, so the field is not left blank.
  ServeurSMTP = serveur.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })
                    ? std::string("smtp...")
                    : std::string(serveur.text().get());
  Expediteur = lire("Expediteur");
  // A login that names no user also keeps the stored sender. The address found is saved as
  // Expediteur next time and the login itself is not written again.
  if (const std::string login = lire("LoginExpediteur"); !login.empty()) {
    // The sender's address comes from the user; one without an address keeps the stored sender.
    TzrUtilisateurList* utilisateurs = zrUtilisateurList();
    const TzrUtilisateur* utilisateur = utilisateurs ? utilisateurs->GetByNom(login) : nullptr;
    if (utilisateur && !utilisateur->Email.empty()) Expediteur = utilisateur->Email;
  }
  Utilisateur = lire("Utilisateur");
  MotDePasseSMTP = LireMotDePasse(lire("MotDePasseUnicode"), lire("MotDePasse"));
  IsAuthentification = booleen("IsAuthentification");
  // A missing or unreadable port falls back to 25, the standard SMTP port; the FTP one below falls
  // back to 21.
  Port = LireEntierDocument(lire("PortSMTP")).value_or(25);
  IsTLS = booleen("IsTLS");
  // An access that does not read becomes aAucun, and the next save then leaves out every Center
  // element.
  AccesCenter = TrouverEnumParIdentifiant<TAccesCenterType>(lire("AccesCenter")).value_or(aAucun);
  ServeurFTPCenter = lire("ServeurFTPCenter");
  PortFTPCenter = LireEntierDocument(lire("PortFTPCenter")).value_or(21);
  TransfertTypeFTPCenter =
      TrouverEnumParIdentifiant<TIdFTPTransferType>(lire("TransfertTypeFTPCenter")).value_or(ftASCII);
  UserFTPCenter = lire("UserFTPCenter");
  MotDePasseFTPCenter = LireMotDePasse(lire("MotDePasseFTPCenterUnicode"), lire("MotDePasseFTPCenter"));
  DossierFTPCenter = lire("DossierFTPCenter");
  DossierReseauCenter = lire("DossierReseauCenter");
  // Collects the elements absent from the known names, for EcrireOption to write back.
  GarderElementsInconnus(racine, &IsElementOptionConnu, FOptionsInconnues, this, fichier, {});
}

// The last argument tells whether the document holds a password, of the mail account or of the
// Center.
bool TzrProjetMessenger::SauverOption() {
  pugi::xml_document document;
  EcrireOption(document);
  return SauverDocument(document, FichierOptionDiffusion(), !MotDePasseSMTP.empty() || !MotDePasseFTPCenter.empty());
}

// Writes the elements ChargerOption reads, except LoginExpediteur, into a document emptied first,
// so the caller may reuse one.
void TzrProjetMessenger::EcrireOption(pugi::xml_document& aDocument) const {
  aDocument.reset();
  pugi::xml_node racine = aDocument.append_child("TzrProjetMessenger");
  racine.append_attribute("Version") = TexteVersion();
  const auto texte = [&racine](const char* aNom, const std::string& aValeur) {
    racine.append_child(aNom).text() = aValeur.c_str();
  };
  texte("ServeurSMTP", ServeurSMTP);
  texte("Utilisateur", Utilisateur);
  texte("Expediteur", Expediteur);
  // Both forms of the password are written; LireMotDePasse prefers the second when it is there.
  texte("MotDePasse", CrypterMotDePasse(MotDePasseSMTP));
  texte("MotDePasseUnicode", TzrUtilisateur::ClassCrypter(MotDePasseSMTP, true));
  texte("IsAuthentification", EcrireBooleenDocument(IsAuthentification));
  texte("PortSMTP", std::to_string(Port));
  texte("IsTLS", EcrireBooleenDocument(IsTLS));
  // Only the settings of the chosen access are written. Changing from FTP to another access
  // therefore drops the FTP settings from the file at the next save, as they are known names and
  // not kept as unknown ones.
  if (AccesCenter != aAucun) {
    texte("AccesCenter", std::string(IdentifiantEnum(AccesCenter)));
    if (AccesCenter == aFTP) {
      texte("ServeurFTPCenter", ServeurFTPCenter);
      texte("PortFTPCenter", std::to_string(PortFTPCenter));
      texte("TransfertTypeFTPCenter", std::string(IdentifiantEnum(TransfertTypeFTPCenter)));
      texte("UserFTPCenter", UserFTPCenter);
      texte("MotDePasseFTPCenter", CrypterMotDePasse(MotDePasseFTPCenter));
      texte("MotDePasseFTPCenterUnicode", TzrUtilisateur::ClassCrypter(MotDePasseFTPCenter, true));
      texte("DossierFTPCenter", DossierFTPCenter);
    } else {
      texte("DossierReseauCenter", DossierReseauCenter);
    }
  }
  // Kept elements are copied with their children, after the known ones.
  if (FOptionsInconnues)
    for (pugi::xml_node element : FOptionsInconnues->children()) racine.append_copy(element);
}

// Moves the file of a distribution between folders, an empty folder name meaning the root. Only
// files are touched: the distribution object is not updated here. Without a network login nothing
// is done.
void TzrProjetMessenger::DeplacerDiffusion(TzrLogin* aLogin, const std::string& aNomDiffusion,
                                           const std::string& aAncienDossier, const std::string& aNouveauDossier) {
  if (!aLogin || !aLogin->IsReseau()) return;
  // The names become parts of a path, so they are checked before it is built.
  VerifierNomFichier(aNomDiffusion);
  if (!aAncienDossier.empty()) VerifierNomFichier(aAncienDossier);
  if (!aNouveauDossier.empty()) VerifierNomFichier(aNouveauDossier);
  // "Hebdo" in folder "Ventes" gives "Ventes/Hebdo.dff" under CheminDiffusion(), and "Hebdo.dff"
  // when the folder is empty.
  const auto chemin = [this, &aNomDiffusion](const std::string& aDossier) {
    return CheminDiffusion() + (aDossier.empty() ? std::string() : aDossier + "/") + aNomDiffusion + ".dff";
  };
  const std::string ancien = chemin(aAncienDossier);
  const std::string nouveau = chemin(aNouveauDossier);
  // Without this test the copy would fail, its target being the source itself.
  if (ancien == nouveau) return;
  std::error_code ec;
  // copy_file without overwrite options refuses an existing target.
  fs::copy_file(ancien, nouveau, fs::copy_options::none, ec);
  if (ec) throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, nouveau), ec.message());
  // Under SVN the removal of the old file is left to SVNDelete, and the copy just made is then
  // added.
  if (GetIsSVN()) {
    SVNDelete(ancien);
    SVNAdd(nouveau);
  } else if (!fs::remove(ancien, ec) || ec) {
    // remove returns false without an error code when the file is already gone, hence the "no such
    // file" text supplied for that case.
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, ancien), ec ? ec.message() : std::strerror(ENOENT));
  }
}

// Gives every distribution of one folder the new owner. The folder name must match in case, and an
// empty one selects the distributions at the root.
void TzrProjetMessenger::RepercuterChangerProprietaire(const std::string& aNomDossier,
                                                       const std::string& aNouveauProprietaire) {
  for (std::size_t i = 0; i < FzrDiffusionList->Count(); ++i) {
    TzrDiffusion* diffusion = FzrDiffusionList->GetItem(i);
    if (diffusion->NomDossier() == aNomDossier) diffusion->SetProprietaire(aNouveauProprietaire);
  }
}

// For the date text "20240305" and CSV the name is "LogMessenger20240305.csv". The date is
// inserted as given.
std::string TzrProjetMessenger::FichierLogMessenger(bool aIsCSV, const std::string& aDate) const {
  return GetCheminKernfold() + "LogMessenger" + aDate + (aIsCSV ? ".csv" : ".txt");
}

// Writes one framed entry naming the project. It is used to report other errors, so it does not
// let its own standard exceptions out.
void TzrProjetMessenger::EcrireErreurDansLog(const std::string& aMessage) {
  try {
    auto ecrivain = OuvrirEcrivainTexte(FichierLogMessenger(IsGenererJournalCSV, ""), true, IsUnicode());
    if (!ecrivain) return;
    const std::string trait(55, '_');
    ecrivain->EcrireLigne("");
    ecrivain->EcrireLigne(Msg(strrs_NomProjet) + " \t\t= " + NomAvecKernfold());
    ecrivain->EcrireLigne(aMessage);
    ecrivain->EcrireLigne("");
    ecrivain->EcrireLigne(trait);
    ecrivain->EcrireLigne(trait);
    ecrivain->EcrireLigne("");
  } catch (const std::exception&) {
    // A log that cannot be written is left alone: the run goes on.
  }
}

// ---------------------------------------------------------------------------------------------
// TzrProjetMessengerList

TzrProjetReadOnly* TzrProjetMessengerList::Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey) {
  TzrProjetReadOnly* courant = TzrProjetList::Charger(aLogin, aIsRootKeyParDefaut, aRootKey);
  auto registre = TzrProjet::ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, false, aRootKey);
  // A missing key, or a value that is not text, leaves the projects as loaded.
  if (!registre || registre->GetDataType(NomValeurDiffuser()) != RegistryDataType::Text) return courant;
  StringList dossiers;
  dossiers.SetCommaText(registre->ReadString(NomValeurDiffuser()));
  // Folders that match no messenger project are passed over. The mark is only ever set here, not
  // removed.
  for (std::size_t i = 0; i < dossiers.Count(); ++i)
    if (auto* projet = dynamic_cast<TzrProjetMessenger*>(GetByKernfold(dossiers[i]))) projet->IsDiffuser = true;
  return courant;
}

// The value is rewritten whole from the marks in memory, so a project that lost its mark or left
// the list also leaves the registry.
void TzrProjetMessengerList::Enregistrer() {
  TzrProjetList::Enregistrer();
  StringList dossiers;
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* projet = dynamic_cast<TzrProjetMessenger*>(TzrProjetList::GetItem(i));
    if (projet && projet->IsDiffuser) dossiers.Add(projet->GetCheminKernfold());
  }
  // Written for the current user, whatever root the list was loaded from.
  auto registre = TzrProjet::ClassOuvrirRegistreConnexion(true, true, HKEY_CURRENT_USER);
  if (registre) registre->WriteString(NomValeurDiffuser(), dossiers.CommaText());
}

// The project argument is unnamed because it is not used: the message goes to the log of every
// marked project.
void TzrProjetMessengerList::EcrireErreurDansLog(const std::string& aMessage, const TzrProjet*) {
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* projet = dynamic_cast<TzrProjetMessenger*>(TzrProjetList::GetItem(i));
    if (projet && projet->IsDiffuser) projet->EcrireErreurDansLog(aMessage);
  }
}

TzrProjetMessenger* TzrProjetMessengerList::GetItem(std::size_t aIndex) const {
  // The reference form of the cast throws std::bad_cast for a project of another type, where the
  // methods below use the pointer form and skip it.
  return &dynamic_cast<TzrProjetMessenger&>(*TzrProjetList::GetItem(aIndex));
}

// Gives the bound for the index of GetDiffuser, as both apply the same test.
int TzrProjetMessengerList::CountDiffuser() const {
  int count = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* projet = dynamic_cast<TzrProjetMessenger*>(TzrProjetList::GetItem(i));
    if (projet && projet->IsDiffuser) ++count;
  }
  return count;
}

// aIndex counts marked projects only: with marks no, yes, yes, index 1 gives the third project.
// Null is returned past the last. Each call walks the list from its start.
TzrProjetMessenger* TzrProjetMessengerList::GetDiffuser(std::size_t aIndex) const {
  std::size_t rang = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    auto* projet = dynamic_cast<TzrProjetMessenger*>(TzrProjetList::GetItem(i));
    if (!projet || !projet->IsDiffuser) continue;
    if (rang++ == aIndex) return projet;
  }
  return nullptr;
}

// Lists every project, with the project itself attached to its line, but ticks only messenger
// projects that are marked.
void TzrProjetMessengerList::RemplirCheckListBox_Diffuser(ComboBoxModel& aCheckListBox) const {
  aCheckListBox.BeginUpdate();
  aCheckListBox.Clear();
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrProjet* projet = TzrProjetList::GetItem(i);
    // The line number comes from AddItem, so the tick goes to the right line even if the box
    // orders its lines itself.
    const std::size_t index = aCheckListBox.AddItem(projet->NomAvecKernfold(), projet);
    auto* messenger = dynamic_cast<TzrProjetMessenger*>(projet);
    if (messenger && messenger->IsDiffuser) aCheckListBox.SetChecked(index, true);
  }
  aCheckListBox.EndUpdate();
  aCheckListBox.Reduire();
}

}  // namespace vantelo
