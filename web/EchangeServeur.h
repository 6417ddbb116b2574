#pragma once
// One exchange of the web project with the project server, for the reporting and storage code of
// this folder: the login's client, connected and proved for the project, held for the whole
// exchange (command, replies, documents), so that a worker thread's load never interleaves with
// another exchange on the same login.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "project/ClientTCP.h"
#include "project/Login.h"

namespace vantelo {

class EchangeServeur {
 public:
  EchangeServeur(TzrLogin& aLogin, const std::string& aNomProjet)
      : FNomProjet(aNomProjet), FNomServeur(::vantelo::NomServeur()) {
    aLogin.SetTypeLogin(aLogin.TypeLogin());  // a TCP login's client exists from then on
    if (!aLogin.tcpClient()) throw InternalError("login sans serveur de projet");
    FClient = aLogin.tcpClient();
    FVerrou = std::unique_lock(FClient->VerrouEchange());
    FClient->Connecter();
    FClient->ProuverLogin(aNomProjet, aLogin.NomUtilisateur(), aLogin.GetMotDePasseClair(), FNomServeur);
  }
  TzrClientTCP& Client() { return *FClient; }
  const std::string& NomServeur() const { return FNomServeur; }
  // Secured mode confirms the changes it makes; compatible mode answers nothing.
  bool IsConfirme() const { return !FClient->IsModeCompatible(); }

  // The command, the project's name, and the first reply screened: silence and "ProjetInconnu"
  // raise. The reply (command form) is returned.
  std::string Commande(const char* aCommande) {
    FClient->EcrireLigne(ClassCrypter(aCommande, false));
    FClient->EcrireLigne(ClassCrypter(FNomProjet, true));
    const std::string reponse = Mot(LireLigne());
    if (reponse == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, FNomProjet));
    return reponse;
  }
  // A reply word (command form); an older server answers a command it does not know with a clear
  // "MessageInconnu".
  static std::string Mot(const std::string& aLigne) {
    try {
      return ClassDecrypter(aLigne, false);
    } catch (const std::exception&) {
      return aLigne.find("MessageInconnu") != std::string::npos ? std::string("MessageInconnu") : std::string();
    }
  }
  // A line that must come.
  std::string LireLigne() {
    std::string ligne = FClient->Lecteur().LireLigne();
    if (ligne.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, FNomServeur));
    return ligne;
  }
  void EcrireTexte(const std::string& aTexte) { FClient->EcrireLigne(ClassCrypter(aTexte, true)); }
  // The transfer-mode line.
  TEnvoiType LireEnvoiType() {
    const std::string mot = Dechiffrer(LireLigne(), true);
    if (const std::optional<TEnvoiType> mode = TrouverEnumParIdentifiant<TEnvoiType>(mot)) return *mode;
    throw ExceptionDetail(Msg(strrs_MessageInconnu, Montrable(mot)));
  }
  // A document sent to the server: encoded for the transfer mode, its byte count as 8 bytes in
  // network order, then its bytes.
  void EnvoyerDocument(const std::string& aTexte, TEnvoiType aMode, bool aIsUnicode) {
    const std::string code = EncodeForTransfer(aTexte, aMode, aIsUnicode);
    std::string taille(8, '\0');
    std::uint64_t n = code.size();
    for (int i = 7; i >= 0; --i, n >>= 8) taille[static_cast<std::size_t>(i)] = static_cast<char>(n & 0xff);
    FClient->EcrireOctets(taille);
    FClient->EcrireOctets(code);
  }
  // The final confirmation of a change (secured mode only).
  void Confirmer(const std::string& aObjet) {
    if (!IsConfirme()) return;
    const std::string reponse = Dechiffrer(LireLigne(), false);
    if (reponse != "OK") throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aObjet), Montrable(reponse));
  }

  static std::string Dechiffrer(const std::string& aLigne, bool aIsUnicode) {
    try {
      return ClassDecrypter(aLigne, aIsUnicode);
    } catch (const std::exception&) {
      return std::string();
    }
  }
  // A received text shown in a message: bounded, without control characters.
  static std::string Montrable(std::string_view aTexte) {
    std::string resultat;
    for (char c : aTexte.substr(0, 80)) resultat += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return resultat;
  }

 private:
  std::string FNomProjet;
  std::string FNomServeur;
  TzrClientTCP* FClient = nullptr;
  std::unique_lock<std::recursive_mutex> FVerrou;
};

}  // namespace vantelo
