#include "project/ProtocoleServeur.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/Constants.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextCipher.h"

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
  if (mot != "UserReconnu") throw ExceptionDetail("Message non reconnu : " + TexteMontrable(mot));
}

TChargementInfo DemanderFichierUtilisateurList(TzrClientTCP& aClient, const std::string& aProjet,
                                               const std::string& aUtilisateur, TDemandeUtilisateurList aDemande,
                                               bool aIsProjetUnicode, const std::string& aNomServeur) {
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

void EnvoyerStreamXML(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte,
                      bool aIsTailleString, bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                      int aTemporisationEnvoiFichier, const std::string& aUtilisateurUnique) {
  if (aTemporisationEnvoiFichier > 0) std::this_thread::sleep_for(std::chrono::seconds(aTemporisationEnvoiFichier));
  std::string flux;
  std::error_code ec;
  if (std::filesystem::is_regular_file(aFichier, ec)) {
    pugi::xml_document document;
    const pugi::xml_parse_result resultat =
        document.load_file(aFichier.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!resultat) throw ExceptionDetail(Msg(strrs_MessageInconnu, aFichier), resultat.description());
    pugi::xml_node racine = document.document_element();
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
    if (aIsTailleString) EcrireLigneServeur(aTransport, std::to_string(flux.size()));
    else aTransport.Ecrire(TailleReseau(flux.size(), aIsUnicode ? 8 : 4));
  } else {
    if (aIsTailleString) EcrireLigneServeur(aTransport, std::to_string(flux.size()));
    else aTransport.Ecrire(TailleReseau(flux.size(), 8));
  }
  aTransport.Ecrire(flux);
}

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
  const bool accepte = lu && aVerifier && aVerifier(champs[0], champs[1], champs[2]);
  std::fill(champs[2].begin(), champs[2].end(), '\0');
  if (accepte) FUtilisateurs[champs[0]] = champs[1];
  EcrireLigneServeur(aTransport, ClassCrypter(accepte ? "LoginAccepte" : "LoginRefuse", false));
  return accepte;
}

std::string TzrSessionServeur::Utilisateur(const std::string& aProjet) const {
  auto it = FUtilisateurs.find(aProjet);
  return it == FUtilisateurs.end() ? std::string() : it->second;
}

}  // namespace vantelo
