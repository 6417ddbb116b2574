// The project's side of the project-server protocol: its commands as a client, and the sending of
// its files when it serves a client.

#include <chrono>
#include <thread>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "project/Login.h"
#include "project/Projet.h"
#include "project/ProtocoleServeur.h"

namespace vantelo {

// Joins the project to the server protocol on both sides. As a client, each request calls
// ClientServeur, which connects and proves the login before the command is sent, and throws when
// there is no login or no server client. The users list and the settings are read from local files
// instead when there is no login or it is a network one. As a server, SetServer must come first:
// it stores the transport and transfer mode that the sending methods use.
TzrClientTCP& TzrProjet::ClientServeur() {
  if (!FzrLogin) throw InternalError("projet sans login pour le serveur");
  FzrLogin->SetTypeLogin(FzrLogin->TypeLogin());  // a TCP login's client exists from then on
  if (!FzrLogin->tcpClient()) throw InternalError("login sans serveur de projet");
  TzrClientTCP& client = *FzrLogin->tcpClient();
  client.Connecter();
  client.ProuverLogin(GetNom(), FzrLogin->NomUtilisateur(), FzrLogin->GetMotDePasseClair(), NomServeur());
  return client;
}

void TzrProjet::EnvoyerInfoUser(const std::string& aNomUtilisateur) {
  // Returning normally means the server knows the user; an unknown project or user throws.
  DemanderInfoUser(ClientServeur(), GetNom(), aNomUtilisateur, NomServeur());
}

TChargementInfo TzrProjet::GetFichierUtilisateurList(const std::string& aUtilisateur,
                                                     TDemandeUtilisateurList aDemande) {
  if (!FzrLogin || FzrLogin->IsReseau()) return TzrLogin::RemplirChargementInfoFichier(CheminUtilisateur());
  // Read into a local first: the order in which arguments are evaluated is unspecified, and this
  // value must not be fetched between the login proof and the command.
  const bool isUnicode = GetIsUnicodePropriete();
  // The field keeps the mode the server announced. A decoded document comes back marked eNormal,
  // so the result no longer tells it.
  return DemanderFichierUtilisateurList(ClientServeur(), GetNom(), aUtilisateur, aDemande, isUnicode, NomServeur(),
                                        &FEnvoiTypeUtilisateurList);
}

TChargementInfo TzrProjet::GetDossierEtChampInterdit(const std::string& aUtilisateur) {
  // There is no local file branch here: without a login, ClientServeur throws.
  const bool isUnicode = GetIsUnicodePropriete();
  return DemanderDossierEtChampInterdit(ClientServeur(), GetNom(), aUtilisateur, isUnicode, NomServeur());
}

TChargementInfo TzrProjet::GetFichierIntakeIni() {
  if (!FzrLogin || FzrLogin->IsReseau()) return TzrLogin::RemplirChargementInfoFichier(FichierIniIntake());
  return DemanderFichierIntakeIni(ClientServeur(), GetNom(), NomServeur());
}

void TzrProjet::SetServer(ITransport* aThreadServeur, TEnvoiType aEnvoiType, bool aIsAccepteCryptedCompressed) {
  FIsServer = true;
  // Borrowed, not owned: the transport must outlive the sends made through this project.
  FThreadServeur = aThreadServeur;
  FEnvoiType = aEnvoiType;
  FIsClientAccepteCryptedCompressed = aIsAccepteCryptedCompressed;
}

void TzrProjet::EnvoyerMessageServer(const std::string& aMessage) {
  // Does nothing when no client is served, whereas the stream methods below throw.
  if (FThreadServeur) EcrireLigneServeur(*FThreadServeur, aMessage);
}

void TzrProjet::EnvoyerStreamServerXML(const std::string& aFichier, bool aIsCrypte, bool aIsTailleString,
                                       bool aIsCompatible5704, bool aIsUnicode, int aTemporisationEnvoiFichier,
                                       const std::string& aUtilisateurUnique) {
  if (!FThreadServeur) throw InternalError("projet sans client servi");
  // The mode line comes before the size and the document, as the client reads them in that order.
  // It is sent only to a client that accepts this form.
  if (FIsClientAccepteCryptedCompressed)
    EcrireLigneServeur(*FThreadServeur, ClassCrypter(std::string(IdentifiantEnum(FEnvoiType)), aIsUnicode));
  ClassEnvoyerStreamServerXML(FThreadServeur, FEnvoiType, aFichier, aIsCrypte, aIsTailleString, aIsCompatible5704,
                              aIsUnicode, GetIsUnicodePropriete(), aTemporisationEnvoiFichier, aUtilisateurUnique);
}

void TzrProjet::EnvoyerStreamServerPrepare(std::string_view aOctets, bool aIsUnicode, int aTemporisationEnvoiFichier) {
  if (!FThreadServeur) throw InternalError("projet sans client servi");
  if (FIsClientAccepteCryptedCompressed)
    EcrireLigneServeur(*FThreadServeur, ClassCrypter(std::string(IdentifiantEnum(FEnvoiType)), aIsUnicode));
  // The delay is in seconds and falls between the mode line and the document; zero or less means
  // none.
  if (aTemporisationEnvoiFichier > 0) std::this_thread::sleep_for(std::chrono::seconds(aTemporisationEnvoiFichier));
  // Written as received: the bytes must already start with their size, as PreparerStreamXML
  // returns them.
  FThreadServeur->Ecrire(aOctets);
}

void TzrProjet::ClassEnvoyerStreamServerXML(ITransport* aThread, TEnvoiType aEnvoiType, const std::string& aFichier,
                                            bool aIsCrypte, bool aIsTailleString, bool aIsCompatible5704,
                                            bool aIsUnicode, bool aIsProjetUnicode, int aTemporisationEnvoiFichier,
                                            const std::string& aUtilisateurUnique) {
  if (!aThread) throw InternalError("envoi sans client servi");
  EnvoyerStreamXML(*aThread, aEnvoiType, aFichier, aIsCrypte, aIsTailleString, aIsCompatible5704, aIsUnicode,
                   aIsProjetUnicode, aTemporisationEnvoiFichier, aUtilisateurUnique);
}

}  // namespace vantelo
