#include "project/ProtocoleServeur.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <filesystem>
#include <sstream>
#include <thread>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/EcritureAtomique.h"
#include "core/Constants.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/Journal.h"
#include "core/TextCipher.h"
#include "project/DocumentLock.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// A received text shown in a message: bounded, without control characters.
std::string TexteMontrable(std::string_view aTexte) {
  constexpr std::size_t kMax = 80;
  std::string resultat;
  for (char c : aTexte.substr(0, kMax)) resultat += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (aTexte.size() > kMax) resultat += "...";
  return resultat;
}

std::string Dechiffrer(const std::string& aLigne, bool aIsUnicode, bool& aOk) {
  try {
    aOk = true;
    return ClassDecrypter(aLigne, aIsUnicode);
  } catch (const std::exception&) {
    aOk = false;
    return {};
  }
}

// A line that must come; "no answer" otherwise.
std::string LireLigneAttendue(TzrClientTCP& aClient, const std::string& aNomServeur) {
  std::string ligne = aClient.Lecteur().LireLigne();
  if (ligne.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, aNomServeur));
  return ligne;
}

// A reply word (ANSI enciphered). A server older than us answers "MessageInconnu" in clear.
std::string LireMotReponse(TzrClientTCP& aClient, const std::string& aNomServeur) {
  const std::string brute = LireLigneAttendue(aClient, aNomServeur);
  bool ok = false;
  std::string mot = Dechiffrer(brute, false, ok);
  if (!ok) {
    if (brute.find("MessageInconnu") != std::string::npos)
      throw ExceptionDetail(Msg(strrs_DevezMAJServer, aNomServeur));
    throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(brute)));
  }
  return mot;
}

// The checks after the project name: known project, current server.
void VerifierProjetReconnu(const std::string& aMot, const std::string& aProjet, const std::string& aNomServeur) {
  if (aMot == "ProjetReconnu") return;
  if (aMot == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, aProjet));
  if (aMot == "MessageInconnu") throw ExceptionDetail(Msg(strrs_DevezMAJServer, aNomServeur));
  throw ExceptionDetail(TexteMontrable(aMot));
}

void EnvoyerCommande(TzrClientTCP& aClient, const char* aCommande, const std::string& aProjet) {
  aClient.EcrireLigne(ClassCrypter(aCommande, false));
  aClient.EcrireLigne(ClassCrypter(aProjet, true));
}

// The transfer mode line (Unicode enciphered). A server that refuses the user named in the
// command answers "UserInconnu" in its place.
TEnvoiType LireEnvoiType(TzrClientTCP& aClient, const std::string& aUtilisateur, const std::string& aNomServeur) {
  const std::string brute = LireLigneAttendue(aClient, aNomServeur);
  bool ok = false;
  const std::string nom = Dechiffrer(brute, true, ok);
  if (ok)
    if (auto mode = TrouverEnumParIdentifiant<TEnvoiType>(nom)) return *mode;
  const std::string mot = Dechiffrer(brute, false, ok);
  if (ok && mot == "UserInconnu") throw ExceptionDetail(Msg(strrs_UtilisateurInconnu) + " : " + aUtilisateur);
  if (ok && mot == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, ""));
  throw ExceptionDetail(Msg(strrs_MessageInconnu, ok ? TexteMontrable(mot) : std::string("?")));
}

// A size sent as a decimal line, plain or Unicode enciphered.
std::uint64_t LireTailleTexte(TzrClientTCP& aClient, const std::string& aProjet, const std::string& aNomServeur,
                              std::uint64_t aMaximum) {
  const std::string ligne = LireLigneAttendue(aClient, aNomServeur);
  auto nombre = [aMaximum](std::string_view aTexte) -> std::optional<std::uint64_t> {
    if (aTexte.empty() || aTexte.size() > 19) return std::nullopt;
    std::uint64_t valeur = 0;
    for (char c : aTexte) {
      if (c < '0' || c > '9') return std::nullopt;
      valeur = valeur * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Beyond the form's range it is no size of that form; within it, the document bound is
    // checked by the reader before anything is allocated.
    if (valeur > aMaximum) return std::nullopt;
    return valeur;
  };
  if (auto taille = nombre(ligne)) return *taille;
  bool ok = false;
  const std::string claire = Dechiffrer(ligne, true, ok);
  if (ok)
    if (auto taille = nombre(claire)) return *taille;
  throw ExceptionDetail(Msg(strrs_ServeurAccedePasProjet, aNomServeur, aProjet), TexteMontrable(ligne));
}

// Reads the announced document and decodes it, so that a document that does not decode is an
// error here rather than a partial document later.
TChargementInfo LireDocument(TzrClientTCP& aClient, TEnvoiType aMode, std::uint64_t aTaille, bool aIsUtf8,
                             const std::string& aNom) {
  TChargementInfo info;
  info.IsStream = true;
  info.Nom = aNom;
  info.EnvoiType = aMode;
  info.Stream = aClient.Lecteur().LireOctets(aTaille);
  info.Stream = DecoderDocumentRecu(info, aIsUtf8);
  info.EnvoiType = eNormal;
  return info;
}

bool LireBooleenServeur(const std::string& aTexte) {
  if (SameTextAscii(aTexte, "True") || aTexte == "-1" || aTexte == "1") return true;
  if (SameTextAscii(aTexte, "False") || aTexte == "0") return false;
  throw ExceptionDetail(Msg(strrs_BooleenIncorrect, TexteMontrable(aTexte)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Client side

bool DemanderIsProjetUnicode(TzrClientTCP& aClient, const std::string& aProjet, const std::string& aNomServeur) {
  EnvoyerCommande(aClient, "IsProjetUnicode", aProjet);
  VerifierProjetReconnu(LireMotReponse(aClient, aNomServeur), aProjet, aNomServeur);
  bool ok = false;
  const std::string valeur = Dechiffrer(LireLigneAttendue(aClient, aNomServeur), true, ok);
  if (!ok) throw ExceptionDetail(Msg(strrs_MessageInconnu, "IsProjetUnicode"));
  return LireBooleenServeur(valeur);
}

void DemanderInfoUser(TzrClientTCP& aClient, const std::string& aProjet, const std::string& aUtilisateur,
                      const std::string& aNomServeur) {
  EnvoyerCommande(aClient, "UserProjet_CC", aProjet);
  if (LireMotReponse(aClient, aNomServeur) == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, aProjet));
  aClient.EcrireLigne(ClassCrypter(aUtilisateur, true));
  const std::string mot = LireMotReponse(aClient, aNomServeur);
  if (mot == "UserInconnu") {
    const std::string ligne = aClient.Lecteur().LireLigne();
    throw ExceptionDetail(Msg(strrs_UtilisateurInconnu) + " : " + TexteMontrable(ligne));
  }
  if (mot != "UserReconnu") throw ExceptionDetail(Msg(strrs_MessageNonReconnu, TexteMontrable(mot)));
}

TChargementInfo DemanderFichierUtilisateurList(TzrClientTCP& aClient, const std::string& aProjet,
                                               const std::string& aUtilisateur, TDemandeUtilisateurList aDemande,
                                               bool aIsProjetUnicode, const std::string& aNomServeur,
                                               TEnvoiType* aModeRecu) {
  const char* commande = !aUtilisateur.empty()                          ? "ChargerFiltre_CC"
                         : aDemande == TDemandeUtilisateurList::Lecture ? "ChargerNomUtilisateurListProjet_CC"
                         : aDemande == TDemandeUtilisateurList::SauverGestionComplete
                             ? "ChargerNomUtilisateurListSauverGestionComplete"
                             : "ChargerNomUtilisateurListSauver_CC";
  EnvoyerCommande(aClient, commande, aProjet);
  // An older server answers in clear, or not at all; the time-out flag is not looked at here.
  const std::string brute = aClient.Lecteur().LireLigne();
  if (brute.empty() || brute.find("MessageInconnu") != std::string::npos)
    throw ExceptionDetail(Msg(strrs_DevezMAJServer, aNomServeur));
  bool ok = false;
  const std::string mot = Dechiffrer(brute, false, ok);
  if (!ok) throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(brute)));
  VerifierProjetReconnu(mot, aProjet, aNomServeur);
  const bool isGestionComplete = aDemande == TDemandeUtilisateurList::SauverGestionComplete;
  if (!aUtilisateur.empty() && !isGestionComplete) aClient.EcrireLigne(ClassCrypter(aUtilisateur, true));
  const TEnvoiType mode = LireEnvoiType(aClient, aUtilisateur, aNomServeur);
  if (aModeRecu) *aModeRecu = mode;
  if (isGestionComplete) {
    TChargementInfo info;
    info.IsStream = true;
    info.Nom = "Utilisateur";
    info.EnvoiType = mode;
    return info;
  }
  const std::uint64_t taille = LireTailleTexte(aClient, aProjet, aNomServeur, 9999999999999999999ULL);
  return LireDocument(aClient, mode, taille, aIsProjetUnicode, "Utilisateur");
}

TChargementInfo DemanderFichierIntakeIni(TzrClientTCP& aClient, const std::string& aProjet,
                                         const std::string& aNomServeur) {
  EnvoyerCommande(aClient, "ChargerIntakeIni_CC", aProjet);
  VerifierProjetReconnu(LireMotReponse(aClient, aNomServeur), aProjet, aNomServeur);
  const TEnvoiType mode = LireEnvoiType(aClient, "", aNomServeur);
  const std::uint64_t taille = LireTailleTexte(aClient, aProjet, aNomServeur, 0x7fffffff);
  return LireDocument(aClient, mode, taille, false, "Intake");
}

TChargementInfo DemanderDossierEtChampInterdit(TzrClientTCP& aClient, const std::string& aProjet,
                                               const std::string& aUtilisateur, bool aIsProjetUnicode,
                                               const std::string& aNomServeur) {
  // A reply word; an older server's clear "MessageInconnu", or a reply that does not decipher, is
  // shown as received.
  const auto reponse = [&]() {
    const std::string brute = LireLigneAttendue(aClient, aNomServeur);
    if (brute.find("MessageInconnu") != std::string::npos) return TexteMontrable(brute);
    bool ok = false;
    const std::string mot = Dechiffrer(brute, false, ok);
    return ok ? mot : TexteMontrable(brute);
  };
  EnvoyerCommande(aClient, "ChargerDossierEtChampInterditProjet_CC", aProjet);
  const std::string projet = reponse();
  if (projet == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, aProjet));
  if (projet != "ProjetReconnu") throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(projet)));
  aClient.EcrireLigne(ClassCrypter(aUtilisateur, true));
  const std::string utilisateur = reponse();
  if (utilisateur == "UserInconnu") throw ExceptionDetail(Msg(strrs_UtilisateurInconnu) + " : " + aUtilisateur);
  if (utilisateur != "UserReconnu") throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(utilisateur)));
  const TEnvoiType mode = LireEnvoiType(aClient, aUtilisateur, aNomServeur);
  const std::uint64_t taille = aClient.Lecteur().LireTailleReseau(8);
  return LireDocument(aClient, mode, taille, aIsProjetUnicode, "Utilisateur");
}

std::string DecoderDocumentRecu(const TChargementInfo& aInfo, bool aIsUtf8) {
  try {
    return DecodeFromTransfer(aInfo.Stream, aInfo.EnvoiType, aIsUtf8);
  } catch (const ExceptionDetail& e) {
    // The codec's failure never quotes the data.
    throw ExceptionDetail(Msg(strrs_MessageInconnu, std::string(IdentifiantEnum(aInfo.EnvoiType))), e.Message());
  }
}

// ---------------------------------------------------------------------------------------------
// Server side

void EcrireLigneServeur(ITransport& aTransport, std::string_view aLigne) {
  std::string ligne(aLigne);
  ligne += "\r\n";
  aTransport.Ecrire(ligne);
}

namespace {

struct EcrivainChaine : pugi::xml_writer {
  std::string Texte;
  void write(const void* aDonnees, std::size_t aTaille) override {
    Texte.append(static_cast<const char*>(aDonnees), aTaille);
  }
};

std::string TailleReseau(std::uint64_t aTaille, int aOctets) {
  std::string octets(static_cast<std::size_t>(aOctets), '\0');
  for (int i = aOctets - 1; i >= 0; --i) {
    octets[static_cast<std::size_t>(i)] = static_cast<char>(aTaille & 0xff);
    aTaille >>= 8;
  }
  return octets;
}

}  // namespace

namespace {

// The file's bytes when it is a UTF-8 XML document (a byte-order mark, or a declaration naming
// UTF-8 or no encoding, or none at all); false otherwise.
bool LireSiUtf8(const std::string& aFichier, std::string& aOctets) {
  std::ifstream entree(aFichier, std::ios::binary | std::ios::ate);
  if (!entree) return false;
  const std::streamoff taille = entree.tellg();
  if (taille < 0) return false;
  aOctets.resize(static_cast<std::size_t>(taille));
  entree.seekg(0);
  if (!entree.read(aOctets.data(), taille)) return false;
  if (aOctets.rfind("\xEF\xBB\xBF", 0) == 0) return true;
  if (aOctets.rfind("<?xml", 0) != 0) return aOctets.size() < 2 || (aOctets[0] != '\xFF' && aOctets[0] != '\xFE');
  const std::string declaration = LowerAscii(aOctets.substr(0, aOctets.find("?>")));
  const auto encodage = declaration.find("encoding");
  return encodage == std::string::npos || declaration.find("utf-8", encodage) != std::string::npos;
}

// What a users-document entry holds that no other plain user may read: the passwords, their
// history, and the lockout counters.
constexpr const char* kElementsSecrets[] = {"MotDePasse", "MotDePasseUnicode", "Historique"};
constexpr const char* kElementsCompteurs[] = {"T1", "T2", "T3"};

void RetirerEnfants(pugi::xml_node aElement, const char* aNom) {
  while (pugi::xml_node enfant = aElement.child(aNom)) aElement.remove_child(enfant);
}

// A right of an entry, read as the entry itself reads it (the scrambled form depends on its name).
bool DroitStocke(pugi::xml_node aElement, TDroitUtilisateur aDroit) {
  const char* crypte = aElement.child_value(DroitsUtilisateur()[static_cast<std::size_t>(aDroit)].element);
  if (!*crypte) return false;
  TzrUtilisateur lecteur(nullptr, nullptr, nullptr, aElement.attribute("Nom").value(), false, "", "");
  lecteur.SetDroitCrypte(aDroit, crypte);
  return lecteur.GetDroit(aDroit);
}

pugi::xml_node ElementDe(pugi::xml_node aRacine, const std::string& aNom) {
  for (pugi::xml_node element : aRacine.children())
    if (element.type() == pugi::node_element && aNom == element.attribute("Nom").value()) return element;
  return {};
}

// "Admin", or an entry holding the user-management right in the stored document.
bool IsGestionnaireUtilisateurs(pugi::xml_node aRacine, const std::string& aUtilisateur) {
  if (aUtilisateur == "Admin") return true;
  const pugi::xml_node element = ElementDe(aRacine, aUtilisateur);
  return element && DroitStocke(element, TDroitUtilisateur::GestionUtilisateur);
}

void RetirerSecretsDesAutres(pugi::xml_node aRacine, const std::string& aLecteur) {
  for (pugi::xml_node element : aRacine.children()) {
    if (element.type() != pugi::node_element || aLecteur == element.attribute("Nom").value()) continue;
    for (const char* nom : kElementsSecrets) RetirerEnfants(element, nom);
    for (const char* nom : kElementsCompteurs) RetirerEnfants(element, nom);
  }
}

}  // namespace

std::string NomUtilisateurRepete(const pugi::xml_node& aRacine) {
  std::set<std::string> vus;
  for (pugi::xml_node element : aRacine.children()) {
    if (element.type() != pugi::node_element) continue;
    const std::string nom = element.attribute("Nom").value();
    if (!vus.insert(LowerAscii(nom)).second) return nom;
  }
  return {};
}

void EnvoyerStreamXML(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte,
                      bool aIsTailleString, bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                      int aTemporisationEnvoiFichier, const std::string& aUtilisateurUnique,
                      const std::string* aLecteur) {
  if (aTemporisationEnvoiFichier > 0) std::this_thread::sleep_for(std::chrono::seconds(aTemporisationEnvoiFichier));
  aTransport.Ecrire(PreparerStreamXML(aEnvoiType, aFichier, aIsCrypte, aIsTailleString, aIsCompatible5704, aIsUnicode,
                                      aIsProjetUnicode, aUtilisateurUnique, aLecteur));
}

void EnvoyerUtilisateurListServeur(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier,
                                   bool aIsProjetUnicode, const std::string& aUtilisateurUnique,
                                   const std::string* aLecteur) {
  std::string octets = ClassCrypter(std::string(IdentifiantEnum(aEnvoiType)), true) + "\r\n";
  octets += PreparerStreamXML(aEnvoiType, aFichier, true, true, false, true, aIsProjetUnicode, aUtilisateurUnique,
                              aLecteur);
  aTransport.Ecrire(octets);
}

std::string PreparerStreamXML(TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte, bool aIsTailleString,
                              bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                              const std::string& aUtilisateurUnique, const std::string* aLecteur) {
  std::string flux;
  std::error_code ec;
  std::string brut;
  if (std::filesystem::is_regular_file(aFichier, ec) && !aIsCompatible5704 && aUtilisateurUnique.empty() && !aLecteur &&
      aIsProjetUnicode && LireSiUtf8(aFichier, brut)) {
    // Nothing to strip or filter and already in the client's encoding: sent as it is stored,
    // without parsing and writing it again.
    flux = std::move(brut);
  } else if (std::filesystem::is_regular_file(aFichier, ec)) {
    pugi::xml_document document;
    const pugi::xml_parse_result resultat =
        document.load_file(aFichier.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!resultat) throw ExceptionDetail(Msg(strrs_MessageInconnu, aFichier), resultat.description());
    pugi::xml_node racine = document.document_element();
    // Judged on the whole document, before any entry is left out.
    const bool isSecretsRetires = aLecteur && !IsGestionnaireUtilisateurs(racine, *aLecteur);
    if (aIsCompatible5704) {
      for (pugi::xml_node enfant : racine.children()) {
        for (const char* nom : {"Generation", "T3"})
          while (pugi::xml_node retirer = enfant.child(nom)) enfant.remove_child(retirer);
      }
    }
    if (!aUtilisateurUnique.empty()) {
      for (pugi::xml_node enfant = racine.first_child(); enfant;) {
        pugi::xml_node suivant = enfant.next_sibling();
        if (aUtilisateurUnique != enfant.attribute("Nom").value()) racine.remove_child(enfant);
        enfant = suivant;
      }
    }
    if (isSecretsRetires) RetirerSecretsDesAutres(racine, *aLecteur);
    EcrivainChaine ecrivain;
    document.save(ecrivain, "  ", pugi::format_default | pugi::format_no_declaration,
                  aIsProjetUnicode ? pugi::encoding_utf8 : pugi::encoding_latin1);
    flux = std::move(ecrivain.Texte);
  }
  if (aIsCrypte) {
    if (aEnvoiType == eCompressed || aEnvoiType == eCryptedCompressed)
      flux = CompresserFlux(std::move(flux), aIsProjetUnicode);
    if (aEnvoiType == eCrypted || aEnvoiType == eCryptedCompressed)
      flux = CrypterFlux(std::move(flux), aIsUnicode, aIsProjetUnicode);
  }
  // The size and the document leave in one write: the client reads them together.
  const std::string taille = aIsTailleString ? std::to_string(flux.size()) + "\r\n"
                                             : TailleReseau(flux.size(), aIsCrypte && !aIsUnicode ? 4 : 8);
  return taille + flux;
}

TzrSessionServeur::TzrSessionServeur(std::string aAdressePair, int aDelaiEchecMs)
    : FAdressePair(std::move(aAdressePair)),
      FDelaiEchecMs(aDelaiEchecMs >= 0 ? aDelaiEchecMs : LireParametresServeur().DelaiEchecLoginMs) {}

bool TzrSessionServeur::TraiterPreuveLogin(LecteurCanal& aLecteur, ITransport& aTransport,
                                           const TVerifierLogin& aVerifier) {
  std::string champs[3];
  bool lu = true;
  for (std::string& champ : champs) {
    const std::string ligne = aLecteur.LireLigne();
    bool ok = !ligne.empty();
    if (ok) champ = Dechiffrer(ligne, true, ok);
    lu = lu && ok;
  }
  std::string nomStocke;
  const TResultatLogin resultat =
      lu && aVerifier ? aVerifier(champs[0], champs[1], champs[2], nomStocke) : TResultatLogin::Refuse;
  std::fill(champs[2].begin(), champs[2].end(), '\0');
  const bool accepte = resultat == TResultatLogin::Accepte;
  if (accepte) {
    // The session works as the user the document names, whatever case the client typed.
    FUtilisateurs[champs[0]] = nomStocke.empty() ? champs[1] : nomStocke;
  } else {
    ++FEchecs;
    EcrireJournal("Login refusé : utilisateur " + TexteMontrable(champs[1]) + ", projet " + TexteMontrable(champs[0]) +
                  ", poste " + (FAdressePair.empty() ? std::string("?") : FAdressePair) +
                  (resultat == TResultatLogin::MotDePasseAbsent ? ", mot de passe non défini" : "") + ", échec " +
                  std::to_string(FEchecs),
                  {}, {}, true);
    // Guessing on one connection slows down, then ends.
    if (FEchecs > kEchecsAvantDelai && FDelaiEchecMs > 0) {
      const int puissance = std::min(FEchecs - kEchecsAvantDelai - 1, 4);
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(FDelaiEchecMs) << puissance));
    }
  }
  const char* reponse = accepte                                          ? "LoginAccepte"
                        : resultat == TResultatLogin::MotDePasseAbsent ? "LoginMotDePasseAbsent"
                                                                         : "LoginRefuse";
  EcrireLigneServeur(aTransport, ClassCrypter(reponse, false));
  if (!accepte && FEchecs >= kEchecsAvantFermeture)
    throw ExceptionDetail(Msg(strrs_UtilisateurInconnu), "PreuveLogin : " + std::to_string(FEchecs) + " échecs");
  return accepte;
}

std::string TzrSessionServeur::Utilisateur(const std::string& aProjet) const {
  auto it = FUtilisateurs.find(aProjet);
  return it == FUtilisateurs.end() ? std::string() : it->second;
}

// ---------------------------------------------------------------------------------------------
// Users-document writes

namespace {

std::string Taille8(std::uint64_t aTaille) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i) {
    octets[static_cast<std::size_t>(i)] = static_cast<char>(aTaille & 0xff);
    aTaille >>= 8;
  }
  return octets;
}

// What an entry may not change in its own element: its rights, group flag, parent, allowed
// models (judged on their own), row filters and attributes; the secrets and counters are judged
// on their own too.
bool IsDroitOuProtege(std::string_view aNom) {
  for (const char* nom : {"IsGroupe", "UtilisateurParent", "TzrModeleAutoriseList", "TzrFiltreList", "TzrFiltreHaving",
                          "AttributList"})
    if (aNom == nom) return true;
  for (const char* nom : kElementsSecrets)
    if (aNom == nom) return true;
  for (const char* nom : kElementsCompteurs)
    if (aNom == nom) return true;
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    if (aNom == info.element) return true;
  return false;
}

std::string TexteBrut(pugi::xml_node aNoeud) {
  EcrivainChaine ecrivain;
  aNoeud.print(ecrivain, "", pugi::format_raw);
  return std::move(ecrivain.Texte);
}

// The text of the children of aElement named aNom, in order.
std::string TexteEnfants(pugi::xml_node aElement, const char* aNom) {
  std::string texte;
  for (pugi::xml_node enfant : aElement.children(aNom)) texte += TexteBrut(enfant);
  return texte;
}

// The element's text without its protected children (whose changes are judged on their own), or
// with its allowed models only.
std::string TexteElement(pugi::xml_node aElement, bool aIsModelesSeuls) {
  pugi::xml_document copie;
  pugi::xml_node c = copie.append_copy(aElement);
  for (pugi::xml_node enfant = c.first_child(); enfant;) {
    pugi::xml_node suivant = enfant.next_sibling();
    const std::string_view nom = enfant.name();
    const bool garder = aIsModelesSeuls ? nom == "TzrModeleAutoriseList" : !IsDroitOuProtege(nom);
    if (!garder) c.remove_child(enfant);
    enfant = suivant;
  }
  if (aIsModelesSeuls)
    for (pugi::xml_attribute a = c.first_attribute(); a; a = c.first_attribute()) c.remove_attribute(a);
  return TexteBrut(copie);
}

// An entry's row filters and attributes as the entry itself writes them after reading them: the
// client writes them back in full where the stored document may hold a shorter form of the same.
std::string RestrictionsElement(pugi::xml_node aElement) {
  const auto brut = [&aElement] {
    std::string texte;
    for (const char* nom : {"TzrFiltreList", "TzrFiltreHaving", "AttributList"}) texte += '|' + TexteEnfants(aElement, nom);
    return texte;
  };
  try {
    pugi::xml_document copie;
    pugi::xml_node seul = copie.append_copy(aElement);
    for (const char* nom : {"UtilisateurParent", "TzrModeleAutoriseList", "LangueParDefaut"}) RetirerEnfants(seul, nom);
    TzrUtilisateur lecteur(nullptr, nullptr, nullptr, aElement.attribute("Nom").value(), false, "", "");
    lecteur.Charger(seul, false, true);
    pugi::xml_document ecrit;
    pugi::xml_node element = ecrit.append_child("TzrUtilisateur");
    lecteur.Sauver(element, false, false);
    std::string texte;
    for (const char* nom : {"TzrFiltreList", "TzrFiltreHaving", "AttributList"}) texte += '|' + TexteEnfants(element, nom);
    return texte;
  } catch (const std::exception&) {
    // What the reader refuses is compared as it stands.
    return brut();
  }
}

// What an entry's rights, group flag, parent, row filters and attributes say, the rights read
// as the entry itself reads them (the scrambled forms differ from one write to the next).
std::string ProtegesElement(pugi::xml_node aElement) {
  std::string texte;
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) texte += DroitStocke(aElement, info.droit) ? '1' : '0';
  texte += '|';
  texte += aElement.child_value("IsGroupe");
  texte += '|';
  texte += aElement.child_value("UtilisateurParent");
  texte += '|';
  texte += RestrictionsElement(aElement);
  return texte;
}

std::map<std::string, pugi::xml_node> Elements(pugi::xml_node aRacine) {
  std::map<std::string, pugi::xml_node> elements;
  for (pugi::xml_node element : aRacine.children())
    if (element.type() == pugi::node_element) elements.emplace(element.attribute("Nom").value(), element);
  return elements;
}

bool MemesAttributsRacine(pugi::xml_node aStockee, pugi::xml_node aRecue) {
  for (const char* nom : {"IsActiveDirectory", "Domaine", "IsWinNT"})
    if (std::string_view(aStockee.attribute(nom).value()) != aRecue.attribute(nom).value()) return false;
  return std::string_view(aStockee.name()) == aRecue.name();
}

// The lockout counters belong to the server, which changes them at every login: a writer's copy
// is always older than the stored one. Every entry keeps its stored counters.
void GarderCompteursStockes(pugi::xml_node aStockee, pugi::xml_node aRecue) {
  const auto anciens = Elements(aStockee);
  for (pugi::xml_node element : aRecue.children()) {
    if (element.type() != pugi::node_element) continue;
    for (const char* nom : kElementsCompteurs) RetirerEnfants(element, nom);
    const auto ancien = anciens.find(element.attribute("Nom").value());
    if (ancien == anciens.end()) continue;
    for (const char* nom : kElementsCompteurs)
      for (pugi::xml_node compteur : ancien->second.children(nom)) element.append_copy(compteur);
  }
}

// The received document checked for aUtilisateur (unchecked when null) and completed from the
// stored one: nullopt when the write is refused.
std::optional<pugi::xml_node> PreparerEcriture(pugi::xml_document& aStocke, pugi::xml_document& aRecu,
                                                const std::string* aUtilisateur) {
  const pugi::xml_node recue = aRecu.document_element();
  if (!recue || !NomUtilisateurRepete(recue).empty()) return std::nullopt;
  const pugi::xml_node stockee = aStocke.document_element();
  if (stockee) GarderCompteursStockes(stockee, recue);
  if (!aUtilisateur) return recue;
  if (!stockee || !NomUtilisateurRepete(stockee).empty()) return std::nullopt;
  const std::string& moi = *aUtilisateur;
  if (IsGestionnaireUtilisateurs(stockee, moi)) return recue;
  const auto anciens = Elements(stockee);
  const auto nouveaux = Elements(recue);
  const auto ancienMoi = anciens.find(moi);
  if (ancienMoi == anciens.end()) return std::nullopt;
  const bool isGestionModele = DroitStocke(ancienMoi->second, TDroitUtilisateur::GestionModele);

  if (!MemesAttributsRacine(stockee, recue)) return std::nullopt;
  if (anciens.size() != nouveaux.size()) return std::nullopt;
  for (const auto& [nom, ancien] : anciens) {
    const auto nouveau = nouveaux.find(nom);
    if (nouveau == nouveaux.end()) return std::nullopt;
    if (ProtegesElement(ancien) != ProtegesElement(nouveau->second)) return std::nullopt;
    if (TexteElement(ancien, true) != TexteElement(nouveau->second, true) && !isGestionModele) return std::nullopt;
    if (nom == moi) continue;
    if (TexteElement(ancien, false) != TexteElement(nouveau->second, false)) return std::nullopt;
    // Another's secrets, which such a user reads without them: left out, they are kept; sent,
    // they must be the stored ones.
    for (const char* secret : kElementsSecrets) {
      if (!nouveau->second.child(secret)) {
        pugi::xml_node element = nouveau->second;
        for (pugi::xml_node garde : ancien.children(secret)) element.append_copy(garde);
      } else if (TexteEnfants(ancien, secret) != TexteEnfants(nouveau->second, secret)) {
        return std::nullopt;
      }
    }
  }
  return recue;
}

}  // namespace

std::string EnvoyerUtilisateurList(TzrClientTCP& aClient, std::string_view aDocumentCode) {
  aClient.EcrireOctets(Taille8(aDocumentCode.size()));
  aClient.EcrireOctets(aDocumentCode);
  const std::string brute = aClient.Lecteur().LireLigne();
  if (brute.empty()) return {};
  bool ok = false;
  std::string mot = Dechiffrer(brute, false, ok);
  return ok ? mot : TexteMontrable(brute);
}

bool IsEcritureUtilisateurListPermise(const std::string& aDocumentStocke, const std::string& aDocumentRecu,
                                      const std::string& aUtilisateur) {
  pugi::xml_document recu;
  if (!recu.load_buffer(aDocumentRecu.data(), aDocumentRecu.size())) return false;
  pugi::xml_document stocke;
  if (!stocke.load_buffer(aDocumentStocke.data(), aDocumentStocke.size())) return false;
  return PreparerEcriture(stocke, recu, &aUtilisateur).has_value();
}

void RecevoirUtilisateurList(LecteurCanal& aLecteur, ITransport& aTransport, TEnvoiType aEnvoiType,
                             bool aIsProjetUnicode, const std::string& aFichier, const std::string* aUtilisateur) {
  const std::uint64_t taille = aLecteur.LireTailleReseau(8);
  const std::uint64_t borne = std::min(aLecteur.TailleMax(), LireParametresServeur().TailleMaxDocumentRecu);
  if (taille > borne) {
    // The announced bytes would follow: the connection cannot go on after the refusal.
    EcrireLigneServeur(aTransport, ClassCrypter("ErreurEcritureUserList", false));
    throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_DocumentTropGrand, taille, borne)));
  }
  const std::string recu = aLecteur.LireOctets(taille);
  bool ok = false;
  try {
    const std::string document = DecodeFromTransfer(recu, aEnvoiType, aIsProjetUnicode);
    // Read and written back in the project's own encoding, declaration kept.
    const pugi::xml_encoding encodage = aIsProjetUnicode ? pugi::encoding_auto : pugi::encoding_latin1;
    const auto charger = [encodage](pugi::xml_document& aDocument, const std::string& aTexte) {
      return static_cast<bool>(
          aDocument.load_buffer(aTexte.data(), aTexte.size(), pugi::parse_default | pugi::parse_declaration, encodage));
    };
    pugi::xml_document nouveau;
    if (charger(nouveau, document)) {
      // From the read of the stored document to the write: a login counted or a write made in
      // between would otherwise be undone.
      DocumentLock verrou(aFichier);
      pugi::xml_document stocke;
      std::error_code ec;
      if (std::filesystem::is_regular_file(aFichier, ec)) {
        std::ifstream entree(aFichier, std::ios::binary);
        const std::string texte{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
        if (!charger(stocke, texte) && aUtilisateur) throw ExceptionDetail(aFichier);
      }
      if (PreparerEcriture(stocke, nouveau, aUtilisateur)) {
        EcrivainChaine ecrivain;
        nouveau.save(ecrivain, "  ", pugi::format_default | pugi::format_no_declaration,
                     aIsProjetUnicode ? pugi::encoding_utf8 : pugi::encoding_latin1);
        // The document holds every user's password: private to the server's account.
        RemplacerFichierAtomique(aFichier, ecrivain.Texte, 0600);
        ok = true;
      }
    }
  } catch (const std::exception&) {
    ok = false;
  }
  EcrireLigneServeur(aTransport, ClassCrypter(ok ? "OK" : "ErreurEcritureUserList", false));
}

}  // namespace vantelo
