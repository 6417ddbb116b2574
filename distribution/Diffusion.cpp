/*
 * Holds one delivery of a source document (output formats, channels, recipients, frequency),
 * stores it as an XML document and selects the deliveries that are due. Ecrire builds the document
 * that Sauver puts on disk, and Charger reads it back in a single pass through a table of known
 * element names. Elements outside that table are kept aside and written again by the next save.
 * The place on disk is derived from the project's folder, the sub-folder, the name and the
 * extension, so a change of name also moves the file. IsModified tells whether the object differs
 * from its file.
 */
#include "distribution/Diffusion.h"

#include "distribution/ClientFTP.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <unistd.h>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "report/engine/Tableur.h"
#include "core/Messages.h"
#include "core/PasswordScrambler.h"
#include "core/Systeme.h"
#include "distribution/DocumentXML.h"
#include "distribution/ProjetMessenger.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// The elements the reader knows: those it writes and those of older versions; each has a slot
// the reader fills in one pass over the document.
constexpr std::string_view kElementsConnus[] = {
    "CreateurDiffusion", "CheminSource",   "IsTableur",        "IsHTML",          "IsPDF",
    "IsCSV",             "IsTableurVide",  "IsMHT",            "FrequenceMAJ",    "DateMAJ",
    "HasAlerte",         "FeuilleAlerte",  "CelluleAlerte",    "IsReseauLocal",   "DossierDestination",
    "FichierDestination", "IsMail",        "DestinataireList", "SujetMail",       "IsJoindreFichier",
    "CorpsMail",         "IsFTP",          "IsCenter",         "FichierCenter",   "Temporisation",
    "ServeurFTP",        "PortFTP",        "TransfertTypeFTP", "UserFTP",         "MotDePasseFTP",
    "MotDePasseFTPUnicode", "DossierFTP",  "FichierFTP",
    // Older versions.
    "IsAExporter", "IsExportHTML", "IsExportTableur", "IsExportPDF", "IsAMailer", "IsExportFTP", "ExportLoginMAJ"};
constexpr std::size_t kNombreElementsConnus = std::size(kElementsConnus);

// The slot of a known element, computed while compiling.
consteval std::size_t Place(std::string_view aNom) {
  for (std::size_t i = 0; i < kNombreElementsConnus; ++i)
    if (kElementsConnus[i] == aNom) return i;
  // Reached only for a name missing from the table; as the function runs while compiling, a
  // misspelt name stops the build instead of giving a wrong slot.
  throw "unknown element";
}

// The slot of an element met in a document; none for the elements this version does not know.
// Documents are written in the order of the slots, so the slot after the previous element is
// tried first (aSuivant), before the table.
std::optional<std::size_t> PlaceElement(const char* aNom, std::size_t& aSuivant) {
  // After IsFTP (slot 21) aSuivant is 22. If the document goes straight on to Temporisation, the
  // test against IsCenter fails, the table gives slot 24 and aSuivant becomes 25, so ServeurFTP is
  // matched without the table again.
  if (aSuivant < kNombreElementsConnus) {
    const std::string_view attendu = kElementsConnus[aSuivant];
    // Equality over the expected length proves that aNom has at least that many characters, so
    // reading the next one stays in bounds. The check for the final zero keeps
    // MotDePasseFTPUnicode from passing for MotDePasseFTP.
    if (std::strncmp(aNom, attendu.data(), attendu.size()) == 0 && aNom[attendu.size()] == '\0') return aSuivant++;
  }
  // Built once, at the first element that misses the quick test. The keys are views of string
  // literals, which live as long as the program.
  static const std::unordered_map<std::string_view, std::size_t> places = [] {
    std::unordered_map<std::string_view, std::size_t> m;
    for (std::size_t i = 0; i < kNombreElementsConnus; ++i) m.emplace(kElementsConnus[i], i);
    return m;
  }();
  const auto it = places.find(aNom);
  // An unknown element leaves aSuivant as it was, so the known element after it can still match at
  // once.
  if (it == places.end()) return std::nullopt;
  aSuivant = it->second + 1;
  return it->second;
}

// Stored dates are written with "." whatever the machine's settings.
const FormatSettings& FormatDateStockee() {
  static const FormatSettings settings{};
  return settings;
}

// As the machine reads it; else with either separator taken for the machine's; else 0.
double LireDateMAJ(std::string_view aTexte) {
  const auto machine = FormatMachine();
  std::optional<double> valeur = TryStrToFloat(aTexte, *machine);
  if (!valeur) {
    std::string remplace;
    for (char c : aTexte) {
      if (c == '.' || c == ',')
        remplace += machine->DecimalSeparator;
      else
        remplace += c;
    }
    // With a comma as the machine's separator, "45000.5" is tried here as "45000,5".
    valeur = TryStrToFloat(remplace, *machine);
  }
  // Infinite and NaN values are turned into 0 as well: a NaN in FDateMAJ would differ from every
  // date that SetDateMAJ compares it with.
  if (!valeur || !std::isfinite(*valeur)) return 0;
  return *valeur;
}

// Renames without replacing: false with errno EEXIST when aCible exists.
bool RenommerSansRemplacer(const std::string& aSource, const std::string& aCible) {
  // The kernel checks the target and renames in one step, so a file created by another process in
  // between cannot be overwritten.
  if (renameat2(AT_FDCWD, aSource.c_str(), AT_FDCWD, aCible.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean that the flag or the call is not supported here; any other error,
  // EEXIST included, is the real answer and goes to the caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace flag: a hard link fails on an existing target too.
  if (link(aSource.c_str(), aCible.c_str()) != 0) return false;
  // Between link and unlink the file bears both names. If the old one cannot be removed, the new
  // one is taken away again, and errno is put back because the second unlink may change it while
  // SetNom still reads it.
  if (unlink(aSource.c_str()) != 0) {
    const int erreur = errno;
    unlink(aCible.c_str());
    errno = erreur;
    return false;
  }
  return true;
}

// The name becomes part of a path in GetFichierDiffusion. Callers check it before they touch a
// field or a file, so a refusal leaves the object as it was.
void VerifierNomFichier(const std::string& aNom) {
  if (!IsNomFichierValide(aNom)) throw ExceptionDetail(Msg(strrs_NomFichierInvalide, aNom));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrDiffusion

TzrDiffusion::TzrDiffusion(TzrComponent* aOwner) : TzrDestinataireOwner(aOwner) {}

TzrDiffusion::TzrDiffusion(TzrComponent* aOwner, TzrList* aList, const std::string& aNom)
    : TzrDestinataireOwner(aOwner, aList, aNom) {}

TzrDiffusion::~TzrDiffusion() = default;

// Null when the owner is another kind of component; GetFichierDiffusion then gives a path without
// the project's folder, and SetNom leaves the disk alone.
TzrProjetMessenger* TzrDiffusion::ProjetMessenger() const { return dynamic_cast<TzrProjetMessenger*>(Owner()); }

// Folder "Ventes", name "Mensuel" and extension ".dff" give CheminDiffusion() followed by
// "Ventes/Mensuel.dff". No separator is put after CheminDiffusion(), which has to end with its
// own. An empty aNouveauNom stands for the current name.
std::string TzrDiffusion::GetFichierDiffusion(const std::string& aNouveauNom) const {
  std::string chemin;
  if (const TzrProjetMessenger* projet = ProjetMessenger()) chemin = projet->CheminDiffusion();
  if (!FNomDossier.empty()) chemin += FNomDossier + "/";
  return chemin + (aNouveauNom.empty() ? GetNom() : aNouveauNom) + FExtension;
}

// A source with a separator of either kind is used as it stands; a bare file name is looked for in
// the folder of the distribution's own file.
std::string TzrDiffusion::GetCheminCompletSource() const {
  if (FCheminSource.find_first_of("/\\") != std::string::npos) return FCheminSource;
  return ExtraireChemin(GetFichierDiffusion()) + FCheminSource;
}

// The file is moved before the name changes, so when the move fails the exception leaves the
// object with the name its file still has.
void TzrDiffusion::SetNom(const std::string& Value) {
  if (Value == GetNom()) return;
  VerifierNomFichier(Value);
  const std::string ancien = GetFichierDiffusion();
  const std::string nouveau = GetFichierDiffusion(Value);
  std::error_code ec;
  if (ProjetMessenger() && !GetNom().empty() && fs::exists(ancien, ec)) {
    if (!RenommerSansRemplacer(ancien, nouveau)) {
      // Copied at once, since building the message may change errno.
      const int erreur = errno;
      throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, nouveau), std::strerror(erreur));
    }
    TzrProjetMessenger* projet = ProjetMessenger();
    if (projet->GetIsSVN()) {
      projet->SVNDelete(ancien);
      projet->SVNAdd(nouveau);
    }
  } else if (ProjetMessenger() && fs::exists(nouveau, ec)) {
    // A distribution not on disk yet must not take the name of a document it would overwrite.
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, nouveau), std::strerror(EEXIST));
  }
  TzrComponent::SetNom(Value);
}

// Unlike SetNom, this moves no file. It also leaves IsModified alone: the folder is not written in
// the document, and Charger receives it as a parameter.
void TzrDiffusion::SetNomDossier(const std::string& Value) {
  if (!Value.empty()) VerifierNomFichier(Value);
  FNomDossier = Value;
}

void TzrDiffusion::SetProprietaire(const std::string& Value) {
  if (Value == Proprietaire()) return;
  TzrDestinataireOwner::SetProprietaire(Value);
  IsModified = true;
}

// Only whole days count: going from 45000.25 to 45000.75 changes nothing, not even the stored
// time, while 45001.0 is taken and marks the distribution as modified.
void TzrDiffusion::SetDateMAJ(double Value) {
  if (std::trunc(Value) == std::trunc(FDateMAJ)) return;
  FDateMAJ = Value;
  IsModified = true;
}

void TzrDiffusion::SetDossierDestination(const std::string& Value) {
  std::string valeur = Value;
  AjouterSeparateurFinal(valeur);
  Changer(FDossierDestination, valeur);
}

// An empty folder becomes "/", and "export" becomes "export/". Charger applies the same rule when
// FTP is on, so a file name can be appended directly.
void TzrDiffusion::SetDossierFTP(const std::string& Value) {
  std::string valeur = Value;
  if (valeur.empty() || valeur.back() != '/') valeur += '/';
  Changer(FDossierFTP, valeur);
}

// The comparison is made on the comma text, the form the document stores, so setting the same body
// again does not mark the distribution as modified.
void TzrDiffusion::SetCorpsEmailCommaText(const std::string& aTexte) {
  if (aTexte == FCorpsEmail.CommaText()) return;
  FCorpsEmail.SetCommaText(aTexte);
  IsModified = true;
}

// Needs a source, at least one format, at least one channel and at least one recipient, whatever
// the channel. A source that is just a separator counts as none.
bool TzrDiffusion::IsExecutable() const {
  if (FCheminSource.empty() || FCheminSource == "\\" || FCheminSource == "/") return false;
  if (!(FIsTableur || FIsTableurVide || FIsHTML || FIsPDF || FIsCSV || FIsMHT)) return false;
  if (!(FIsReseauLocal || FIsEmail || FIsFTP || FIsCenter)) return false;
  return zrDestinataireList().Count() > 0;
}

// One step is counted whatever the channels: FTP and e-mail without the local network give 3.
int TzrDiffusion::CountEtape() const { return 1 + (FIsFTP ? 1 : 0) + (FIsEmail ? 1 : 0) + (FIsReseauLocal ? 1 : 0); }

// The project's current user follows the active recipient; without a project only the field
// changes.
void TzrDiffusion::ActiverDestinataire(TzrUtilisateur* aDestinataire) {
  FDestinataireActif = aDestinataire;
  if (TzrProjet* projet = Projet()) projet->SetzrUtilisateur(aDestinataire);
}

// The path is built from the name and the owner, so the file is removed before the base class
// deals with the component.
void TzrDiffusion::Supprimer() {
  SupprimerFichier(GetFichierDiffusion(), true);
  TzrDestinataireOwner::Supprimer();
}

// The copy gets its own name and owner but refers to the same recipients, which belong to the
// project. Nothing is written to disk here. A new stored field has to be added here as well as in
// Ecrire and Charger, or copies lose it.
TzrComponent* TzrDiffusion::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrDiffusion(aNouvelOwner, List(), aNom);
  copie->zrTraductionList() = zrTraductionList();
  copie->FNomDossier = FNomDossier;
  copie->FExtension = FExtension;
  copie->SetCheminSource(FCheminSource);
  copie->SetFrequenceMAJ(FFrequenceMAJ);
  copie->SetDateMAJ(FDateMAJ);
  copie->SetHasAlerte(FHasAlerte);
  copie->SetFeuilleAlerte(FFeuilleAlerte);
  copie->SetCelluleAlerte(FCelluleAlerte);
  copie->SetIsTableur(FIsTableur);
  copie->SetIsHTML(FIsHTML);
  copie->SetIsPDF(FIsPDF);
  copie->SetIsCSV(FIsCSV);
  copie->SetIsTableurVide(FIsTableurVide);
  copie->SetIsMHT(FIsMHT);
  copie->SetIsReseauLocal(FIsReseauLocal);
  copie->SetDossierDestination(FDossierDestination);
  copie->SetFichierDestination(FFichierDestination);
  copie->SetIsEmail(FIsEmail);
  for (TzrComponent* destinataire : zrDestinataireList().Items()) copie->zrDestinataireList().Add(destinataire);
  copie->FSujetEmail = FSujetEmail;
  copie->FIsJoindreFichier = FIsJoindreFichier;
  copie->FCorpsEmail = FCorpsEmail;
  copie->IsModified = IsModified;
  copie->SetIsFTP(FIsFTP);
  copie->SetServeurFTP(FServeurFTP);
  copie->SetPortFTP(FPortFTP);
  copie->SetTransfertTypeFTP(FTransfertTypeFTP);
  copie->SetUserFTP(FUserFTP);
  copie->SetMotDePasseFTP(FMotDePasseFTP);
  copie->SetDossierFTP(FDossierFTP);
  copie->SetFichierFTP(FFichierFTP);
  copie->SetIsCenter(FIsCenter);
  copie->SetFichierCenter(FFichierCenter);
  copie->SetTemporisation(FTemporisation);
  copie->SetProprietaire(Proprietaire());
  if (FElementsInconnus) {
    copie->FElementsInconnus = std::make_unique<pugi::xml_document>();
    // A pugi document cannot be copied by assignment; reset with a source makes a deep copy, so
    // the two distributions share no nodes.
    copie->FElementsInconnus->reset(*FElementsInconnus);
  }
  return copie;
}

// The elements come in the order of kElementsConnus, which lets PlaceElement find most of them
// without its table. An element added here must be added there too: otherwise Charger would keep
// it as unknown and the next save would write it twice.
void TzrDiffusion::Ecrire(pugi::xml_document& aDocument) const {
  aDocument.reset();
  pugi::xml_node racine = aDocument.append_child("TzrDiffusion");
  racine.append_attribute("Version") = TexteVersion();
  const auto texte = [&racine](const char* aNom, const std::string& aValeur) {
    racine.append_child(aNom).text() = aValeur.c_str();
  };
  const auto booleen = [&racine](const char* aNom, bool aValeur) {
    racine.append_child(aNom).text() = EcrireBooleenDocument(aValeur);
  };
  texte("CreateurDiffusion", Proprietaire());
  texte("CheminSource", FCheminSource);
  booleen("IsTableur", FIsTableur);
  booleen("IsHTML", FIsHTML);
  booleen("IsPDF", FIsPDF);
  booleen("IsCSV", FIsCSV);
  booleen("IsTableurVide", FIsTableurVide);
  booleen("IsMHT", FIsMHT);
  texte("FrequenceMAJ", std::string(IdentifiantEnum(FFrequenceMAJ)));
  texte("DateMAJ", FloatToStr(FDateMAJ, FormatDateStockee()));
  booleen("HasAlerte", FHasAlerte);
  texte("FeuilleAlerte", FFeuilleAlerte);
  texte("CelluleAlerte", FCelluleAlerte);
  booleen("IsReseauLocal", FIsReseauLocal);
  texte("DossierDestination", FDossierDestination);
  texte("FichierDestination", FFichierDestination);
  booleen("IsMail", FIsEmail);
  pugi::xml_node liste = racine.append_child("DestinataireList");
  for (TzrComponent* destinataire : zrDestinataireList().Items())
    liste.append_child("Destinataire").text() = destinataire->GetNom().c_str();
  texte("SujetMail", FSujetEmail);
  texte("IsJoindreFichier", FIsJoindreFichier ? "True" : "False");
  texte("CorpsMail", FCorpsEmail.CommaText());
  booleen("IsFTP", FIsFTP);
  // Written only when the option is on; Charger takes a missing IsCenter as false.
  if (FIsCenter) {
    booleen("IsCenter", true);
    texte("FichierCenter", FFichierCenter);
  }
  texte("Temporisation", std::to_string(FTemporisation));
  // With FTP off its settings stay out of the document, so the next load brings back the defaults:
  // port 21, ftASCII and "{file}".
  if (FIsFTP) {
    texte("ServeurFTP", FServeurFTP);
    texte("PortFTP", std::to_string(FPortFTP));
    texte("TransfertTypeFTP", std::string(IdentifiantEnum(FTransfertTypeFTP)));
    texte("UserFTP", FUserFTP);
    // The same password in two forms. Charger takes MotDePasseFTPUnicode when it is not empty and
    // turns to this one otherwise, so both have to be written together.
    texte("MotDePasseFTP", CrypterMotDePasse(FMotDePasseFTP));
    texte("MotDePasseFTPUnicode", TzrUtilisateur::ClassCrypter(FMotDePasseFTP, true));
    texte("DossierFTP", FDossierFTP);
    texte("FichierFTP", FFichierFTP);
  }
  // Unknown elements follow the known ones, in the order in which they were read.
  if (FElementsInconnus)
    for (pugi::xml_node element : FElementsInconnus->children()) racine.append_copy(element);
}

bool TzrDiffusion::Sauver() {
  pugi::xml_document document;
  Ecrire(document);
  // The last argument is true just when the document carries an FTP password. After a failure
  // IsModified keeps its value, so HasModified still reports unsaved changes.
  if (!SauverDocument(document, GetFichierDiffusion(), FIsFTP && !FMotDePasseFTP.empty())) return false;
  IsModified = false;
  return true;
}

void TzrDiffusion::Charger(const std::string& aFichier, const TGererErreurChargement& aGererErreurChargement,
                           const std::string& aNom, const std::string& aNomDossier) {
  EcrireLogDetaille("Début du chargement de la diffusion : " + aFichier);
  pugi::xml_document document;
  ChargerDocument(document, aFichier);
  // The base setter is called directly: the SetNom of this class would check the disk and could
  // rename a file or refuse the name of the very file being loaded.
  TzrComponent::SetNom(aNom);
  FNomDossier = aNomDossier;
  const std::string extension = ExtraireExtension(aFichier);
  // The extension keeps its letter case, so a file ending in ".DFF" is found and saved under the
  // same path where case matters. A document loaded under another extension will be saved as
  // ".dff".
  FExtension = SameTextAscii(extension, ".dff") ? extension : std::string(".dff");
  const pugi::xml_node racine = document.document_element();
  // One pass over the children: known elements to their slot (the first of a name counts), the
  // others kept for the next save and reported.
  std::array<pugi::xml_node, kNombreElementsConnus> enfants{};
  FElementsInconnus.reset();
  std::size_t suivant = 0;
  for (pugi::xml_node enfant = racine.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() != pugi::node_element) continue;
    if (const auto place = PlaceElement(enfant.name(), suivant)) {
      if (!enfants[*place]) enfants[*place] = enfant;
      continue;
    }
    if (!FElementsInconnus) FElementsInconnus = std::make_unique<pugi::xml_document>();
    FElementsInconnus->append_copy(enfant);
    const std::string texte = aFichier + " : <" + enfant.name() + ">";
    if (aGererErreurChargement)
      aGererErreurChargement(this, texte);
    else
      Journaliser(texte);
  }
  const auto noeud = [&enfants](std::size_t aPlace) { return enfants[aPlace]; };
  // The views point into the local document, so whatever outlives this method must be copied into
  // a field. A missing element reads as empty text, not as null.
  const auto lire = [&noeud](std::size_t aPlace) { return std::string_view(noeud(aPlace).text().get()); };
  // The element, else the older one, when not empty.
  const auto lireOuAncien = [&lire](std::size_t aNom, std::size_t aAncien) {
    // A document with IsAMailer and no IsMail gives the older value; when both hold text, the
    // newer one wins.
    const std::string_view texte = lire(aNom);
    return texte.empty() ? lire(aAncien) : texte;
  };
  // The default serves both for missing elements and for text that is not a boolean.
  const auto booleen = [](std::string_view aTexte, bool aDefaut) {
    return LireBooleenDocument(aTexte).value_or(aDefaut);
  };

  TzrPermission::SetProprietaire(std::string(lire(Place("CreateurDiffusion"))));
  FCheminSource = lire(Place("CheminSource"));
  FFrequenceMAJ = TrouverEnumParIdentifiant<TFrequenceMAJType>(lire(Place("FrequenceMAJ"))).value_or(fAucune);
  FDateMAJ = LireDateMAJ(lire(Place("DateMAJ")));
  FHasAlerte = booleen(lire(Place("HasAlerte")), false);
  FFeuilleAlerte = lire(Place("FeuilleAlerte"));
  FCelluleAlerte = lire(Place("CelluleAlerte"));
  FIsReseauLocal = booleen(lireOuAncien(Place("IsReseauLocal"), Place("IsAExporter")), false);
  FDossierDestination = lire(Place("DossierDestination"));
  AjouterSeparateurFinal(FDossierDestination);
  FFichierDestination = lire(Place("FichierDestination"));
  if (FFichierDestination.empty()) FFichierDestination = "{file}";
  FIsHTML = booleen(lireOuAncien(Place("IsHTML"), Place("IsExportHTML")), false);
  // The one format that defaults to true: a document that names no format at all still passes the
  // format test of IsExecutable.
  FIsTableur = booleen(lireOuAncien(Place("IsTableur"), Place("IsExportTableur")), true);
  FIsPDF = booleen(lireOuAncien(Place("IsPDF"), Place("IsExportPDF")), false);
  FIsCSV = booleen(lire(Place("IsCSV")), false);
  FIsMHT = booleen(lire(Place("IsMHT")), false);
  FIsTableurVide = booleen(lire(Place("IsTableurVide")), false);
  FIsEmail = booleen(lireOuAncien(Place("IsMail"), Place("IsAMailer")), false);

  // Recipients: looked up by name (an index, not a scan per name); a user named twice, in
  // whatever letter case, is a recipient once.
  zrDestinataireList().Clear();
  TzrProjet* projet = Projet();
  TzrUtilisateurList* utilisateurs = projet ? projet->zrUtilisateurList() : nullptr;
  const TzrProjetMessenger* messenger = ProjetMessenger();
  // With neither a messenger project nor a user list no name is found, and all the recipients are
  // reported as missing.
  const auto trouver = [messenger, utilisateurs](std::string_view aNom) -> TzrUtilisateur* {
    if (messenger) return messenger->TrouverUtilisateur(aNom);
    return utilisateurs ? utilisateurs->GetByNom(aNom) : nullptr;
  };
  // Most lists hold a few dozen recipients: a plain scan beats a hash set that allocates for
  // each; a long list moves to the set so that the check stays cheap.
  std::vector<const TzrUtilisateur*> vus;
  std::unordered_set<const TzrUtilisateur*> vusNombreux;
  vus.reserve(32);
  // Users are compared by address, so two spellings that lead to the same user count once. A set
  // that is not empty also serves as the switch: from then on it alone is asked.
  const auto premiereFois = [&vus, &vusNombreux](const TzrUtilisateur* aUtilisateur) {
    if (!vusNombreux.empty()) return vusNombreux.insert(aUtilisateur).second;
    if (std::find(vus.begin(), vus.end(), aUtilisateur) != vus.end()) return false;
    vus.push_back(aUtilisateur);
    // The 65th distinct user moves all those seen so far into the set; vus does not grow after
    // that.
    if (vus.size() > 64) vusNombreux.insert(vus.begin(), vus.end());
    return true;
  };
  StringList manquants;
  // The names go to the look-up in batches, so that the memory reads of a batch overlap.
  constexpr std::size_t kLot = 32;
  std::array<std::string_view, kLot> noms;
  std::array<TzrUtilisateur*, kLot> trouves{};
  const auto traiterLot = [&](std::size_t aNombre) {
    if (messenger) {
      messenger->TrouverUtilisateurs({noms.data(), aNombre}, {trouves.data(), aNombre});
    } else {
      for (std::size_t i = 0; i < aNombre; ++i) trouves[i] = trouver(noms[i]);
    }
    for (std::size_t i = 0; i < aNombre; ++i) {
      if (!trouves[i]) {
        manquants.Add(std::string(noms[i]));
      } else if (premiereFois(trouves[i])) {
        zrDestinataireList().Add(trouves[i]);
      }
    }
  };
  std::size_t nombre = 0;
  for (pugi::xml_node enfant : noeud(Place("DestinataireList")).children()) {
    if (enfant.type() != pugi::node_element) continue;
    noms[nombre++] = enfant.text().get();
    // The batch has to be emptied as soon as it is full, or the next name would be written past
    // the end of noms. With 70 names, batches of 32 and 32 go from here and the last 6 after the
    // loop, which keeps the recipients in document order.
    if (nombre == kLot) {
      traiterLot(nombre);
      nombre = 0;
    }
  }
  if (nombre > 0) traiterLot(nombre);
  const bool isDestinataireManquant = manquants.Count() > 0;
  if (isDestinataireManquant) {
    const std::string message = Msg(strrs_UtilisateurIntrouvable, GetNom(), manquants.CommaText());
    if (aGererErreurChargement)
      aGererErreurChargement(this, message);
    else
      MontrerMessage(message, mtInformation, Boutons({mbOK}));
  }
  // The single login of older documents joins the list after the named recipients, unless that
  // user is there already; a login that no user answers to adds nothing.
  if (const std::string_view login = lire(Place("ExportLoginMAJ")); !login.empty()) {
    TzrUtilisateur* utilisateur = trouver(login);
    if (utilisateur && premiereFois(utilisateur)) zrDestinataireList().Add(utilisateur);
  }

  FSujetEmail = lire(Place("SujetMail"));
  FIsJoindreFichier = booleen(lire(Place("IsJoindreFichier")), true);
  FCorpsEmail.SetCommaText(lire(Place("CorpsMail")));
  FIsFTP = booleen(lireOuAncien(Place("IsFTP"), Place("IsExportFTP")), false);
  FIsCenter = booleen(lire(Place("IsCenter")), false);

  // Reset first, so that loading again into the same object keeps no FTP setting from the previous
  // document.
  FServeurFTP.clear();
  FPortFTP = 21;
  FTransfertTypeFTP = ftASCII;
  FUserFTP.clear();
  FMotDePasseFTP.clear();
  FDossierFTP.clear();
  FFichierFTP = "{file}";
  if (FIsFTP) {
    FServeurFTP = lire(Place("ServeurFTP"));
    FPortFTP = LireEntierDocument(lire(Place("PortFTP"))).value_or(21);
    FTransfertTypeFTP = TrouverEnumParIdentifiant<TIdFTPTransferType>(lire(Place("TransfertTypeFTP"))).value_or(ftASCII);
    FUserFTP = lire(Place("UserFTP"));
    // The cipher form first; a password that does not decipher is left empty.
    try {
      if (const std::string_view chiffre = lire(Place("MotDePasseFTPUnicode")); !chiffre.empty())
        FMotDePasseFTP = TzrUtilisateur::ClassDecrypter(std::string(chiffre), true);
      else
        FMotDePasseFTP = DecrypterMotDePasse(std::string(lire(Place("MotDePasseFTP"))));
    } catch (const std::exception&) {
      FMotDePasseFTP.clear();
    }
    FDossierFTP = lire(Place("DossierFTP"));
    if (FDossierFTP.empty() || FDossierFTP.back() != '/') FDossierFTP += '/';
    FFichierFTP = lire(Place("FichierFTP"));
    if (FFichierFTP.empty()) FFichierFTP = "{file}";
  }
  FFichierCenter = "{file}";
  if (FIsCenter) {
    FFichierCenter = lire(Place("FichierCenter"));
    if (FFichierCenter.empty()) FFichierCenter = "{file}";
  }
  FTemporisation = LireEntierDocument(lire(Place("Temporisation"))).value_or(0);

  // With recipients missing, the list in memory is shorter than the one on disk; the next save
  // will write it without the names that were not found.
  IsModified = isDestinataireManquant;
  EcrireLogDetaille("Fin du chargement de la diffusion : " + aFichier);
}

// ---------------------------------------------------------------------------------------------
// TzrDiffusionList

TzrDiffusion* TzrDiffusionList::GetItem(std::size_t aIndex) const {
  // The cast to a reference throws std::bad_cast on an item of another type, where a cast to a
  // pointer would return null.
  return &dynamic_cast<TzrDiffusion&>(*TzrList::GetItem(aIndex));
}

TzrDiffusion* TzrDiffusionList::GetByNom(std::string_view aNom, const TzrDiffusion* aDiffusionExclue) const {
  return dynamic_cast<TzrDiffusion*>(TzrList::GetByNom(aNom, aDiffusionExclue, false));
}

// Compares "folder/name", or the bare name for a distribution without a folder, ignoring the case
// of ASCII letters. The first match in list order wins.
TzrDiffusion* TzrDiffusionList::GetByNomEtDossier(std::string_view aNomEtDossier) const {
  for (TzrComponent* item : Items()) {
    auto* diffusion = static_cast<TzrDiffusion*>(item);
    const std::string nom =
        diffusion->NomDossier().empty() ? diffusion->GetNom() : diffusion->NomDossier() + "/" + diffusion->GetNom();
    if (SameTextAscii(nom, aNomEtDossier)) return diffusion;
  }
  // A name given without its folder is still found: "Mensuel" reaches "Ventes/Mensuel" when no
  // distribution outside a folder bears that name.
  return GetByNom(aNomEtDossier);
}

bool TzrDiffusionList::HasModified() const {
  for (TzrComponent* item : Items())
    if (static_cast<TzrDiffusion*>(item)->IsModified) return true;
  return false;
}

bool TzrDiffusionList::HasExportPDF() const {
  for (TzrComponent* item : Items())
    if (static_cast<TzrDiffusion*>(item)->IsPDF()) return true;
  return false;
}

void TzrDiffusionList::RemplirDiffusionADiffuser(std::vector<TzrDiffusion*>& aDiffusionList) const {
  // The time is read once, so the whole list is judged at the same moment.
  RemplirDiffusionADiffuser(aDiffusionList, Now());
}

// Appends to aDiffusionList without emptying it, in list order. The pointers are borrowed and hold
// only as long as the distributions themselves.
void TzrDiffusionList::RemplirDiffusionADiffuser(std::vector<TzrDiffusion*>& aDiffusionList, double aMaintenant) const {
  for (TzrComponent* item : Items()) {
    auto* diffusion = static_cast<TzrDiffusion*>(item);
    if (IsDateDansFrequence(diffusion->FrequenceMAJ(), aMaintenant, diffusion->DateMAJ()) && diffusion->IsExecutable())
      aDiffusionList.push_back(diffusion);
  }
}

void TzrDiffusionList::ChargerOption(const TzrProjetMessenger& aProjet) const {
  const std::string fichier = aProjet.FichierOptionDiffusion();
  std::error_code ec;
  if (!fs::exists(fichier, ec)) return;
  pugi::xml_document document;
  ChargerDocument(document, fichier);
}

std::string TzrDiffusionList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Diffusion); }

}  // namespace vantelo
