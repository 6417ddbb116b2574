#pragma once
// The connection-list loader: fills a project with its connections and their models, read from
// the project's folder tree ("Modele/<connection>/<connection>.inf" and its ".mdl" files; the
// warehouse connection's models one folder deeper, "Modele/Datawarehouse/<folder>/"), or received
// from the project server; inside the server it reads the tree and sends every connection and
// model to the client it serves. After loading it links the warehouse tables to their source
// models, resolves clashing warehouse table names, sorts the connections and marks the models
// that other users' models are built on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "project/Projet.h"

namespace vantelo {

class ITransport;
class LecteurCanal;
class TzrClientTCP;
class TzrConnexion;
class TzrModele;
class TzrUtilisateur;

// The allowed models of the loading user, as the one-user load needs them: the users module's
// user is seen through it (its allowed-model list), and a user class may implement it itself.
class IModelesAutorisesChargement {
 public:
  virtual ~IModelesAutorisesChargement() = default;
  // The tree names of the allowed models ("connection/model", "DW/folder/model"), in order.
  virtual std::vector<std::string> NomsArbreModelesAutorises() const = 0;
  // Binds every allowed-model entry whose tree name is aModele's to the model just created.
  virtual void LierModeleAutorise(TzrModele* aModele) = 0;
  // Writes the allowed-model list under aNoeud (the element "TzrModeleAutoriseList" the client
  // sends to the project server).
  virtual void SauverModelesAutorises(pugi::xml_node aNoeud) const = 0;
};

class TzrChargerConnexionList {
 public:
  // aIsUnicode: names sent to a served client are enciphered in the Unicode form, with 64-bit
  // document sizes. The project's full load passes true and a pause of 0.
  TzrChargerConnexionList(TzrProjet* aProjet, std::string aCompteurProjet, bool aIsChargerAvecUtilisateur,
                          bool aIsAvecAvertissementVersion, bool aIsServeurCrypte, bool aIsUnicode,
                          TGererErreurChargement aGererErreurChargement, int aTemporisationEnvoiFichier);

  // Empties the project's connections, then loads them: inside the server from the folder tree
  // with every connection and model sent to the client, then "FinChargerConnectionList"; for a
  // file-share login (or none) from the folder tree; otherwise from the project server. Then the
  // warehouse post-processing. aLoadingModele fires once with index 0 and the count, then after
  // each model. Throws ExceptionDetail for a model document that cannot be read (the load ends
  // there), and for a server that breaks the protocol (a model before any connection, a name
  // that is no valid file name). The server's own refusals are shown and end the load quietly.
  void Charger(TzrLogin* aLogin, const TLoadingModele& aLoadingModele);

  // The server load over an open client whose login for the project is already proved; the
  // project's Unicode setting is known first (aIsProjetUnicode), so no other exchange runs inside
  // this one.
  void ChargerServeur(TzrClientTCP& aClient, bool aIsProjetUnicode, const std::string& aNomServeur);

  int IndexModele() const { return FIndexModele; }

  // The root element name of a document ("TzrModele", "TzrModeleExcel", ...) from its first
  // bytes; empty when none is found there.
  static std::string ClassNomRacine(const std::string& aFichier);

 private:
  void ChargerDossiers();
  TzrConnexion* ConstruireConnexion(const std::string& aNom, const std::string& aRepertoire);
  void ChargerFichierModele(TzrConnexion& aConnexion, const std::string& aFichier, const std::string& aNomDossierDW);
  TzrModele* CreerModele(const std::string& aClasse, TzrConnexion& aConnexion, const std::string& aNom,
                         const std::string& aNomDossierDW, bool aIsLight);
  void PostTraiter();
  void Progresser(const std::string& aConn, const std::string& aModele);
  // A line to the served client: a fixed word in the ANSI form, a name in the Unicode form when
  // IsTCPUnicode, clear when lines are not enciphered.
  void EnvoyerMot(const std::string& aMot);
  void EnvoyerNom(const std::string& aNom);
  void EnvoyerErreur(const std::string& aMessage, const std::string& aDetail);
  IModelesAutorisesChargement* ModelesAutorises() const;
  // Server side: a document to the client (coded ahead of its turn when it could be), the list of
  // the documents a folder load will send, in their order.
  void EnvoyerDocument(const std::string& aFichier);
  std::vector<std::string> DocumentsAEnvoyer() const;
  struct EnvoiServeur;
  EnvoiServeur* FEnvoi = nullptr;

  TzrProjet* FProjet;
  std::string FCompteurProjet;
  bool FIsChargerAvecUtilisateur;
  bool FIsAvecAvertissementVersion;
  bool FIsServeurCrypte;
  bool FIsTCPUnicode;
  TGererErreurChargement FGererErreurChargement;
  int FTemporisationEnvoiFichier;
  std::string FCheminConnList;
  TLoadingModele FOnLoadingModele;
  int FIndexModele = 0;
  int FCount = 0;
  std::vector<std::string> FNomsAutorises;
  mutable std::unique_ptr<IModelesAutorisesChargement> FAdaptateur;
  mutable const TzrUtilisateur* FAdaptateurPour = nullptr;
};

// The server side of "ChargerConnectionListProjet_CC" once the command and the project were read
// and "ProjetReconnu" answered: reads the user (refused with "UserInconnu" unless aIsUserAccepte
// says yes and the project's own users document holds him), the client's computer, Windows user
// and version lines, sends the transfer mode, reads the client's allowed-model list (bounded, then
// ignored), and runs the loader on aProjet (set up with SetServer). A user who is no administrator
// gets only the models his entry in the server's own users document allows. Returns false when
// the user was refused.
bool ServirChargerConnexionList(TzrProjet& aProjet, LecteurCanal& aLecteur, ITransport& aTransport,
                                bool aIsServeurCrypte, const std::function<bool(const std::string&)>& aIsUserAccepte);

}  // namespace vantelo
