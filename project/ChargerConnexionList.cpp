#include "project/ChargerConnexionList.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/Codec.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/Systeme.h"
#include "core/TextCipher.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Modele.h"
#include "model/warehouse/ModeleConso.h"
#include "model/warehouse/ModeleDW.h"
#include "project/ClientTCP.h"
#include "project/Dossier.h"
#include "project/DossierDiffuse.h"
#include "project/Login.h"
#include "project/ProtocoleServeur.h"
#include "project/TravauxOrdonnes.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatawarehouse = "Datawarehouse";

// Server side: the threads that code documents ahead, and how far ahead they may go.
constexpr unsigned kFilsCodage = 3;
constexpr std::size_t kAvanceCodage = 8;
// The announcements leave in writes of about this size: fewer system calls and wake-ups of the
// client, which reads them on a thread of its own.
constexpr std::size_t kGroupeEnvoi = 32 * 1024;

// The words of a connection message and the built-in set-up each one asks for.
constexpr const char* kMotsConnexion[] = {"Connection",     "Connection_CC",         "ConnectionDW",
                                          "ConnectionDemonstration", "ConnectionDemo", "ConnectionDemostracion",
                                          "ConnectionVide"};
constexpr const char* kClassesModele[] = {"TzrModele", "TzrModeleDW", "TzrModeleConso", "TzrModeleExcel",
                                          "TzrModeleTexte"};

bool EstDans(const std::string& aMot, const auto& aListe) {
  return std::find_if(std::begin(aListe), std::end(aListe), [&](const char* m) { return aMot == m; }) !=
         std::end(aListe);
}

// A received name becomes a folder or file name: it must be one valid name, without a dialog.
bool IsNomRecuValide(std::string_view aNom) {
  return !aNom.empty() && aNom != "." && aNom != ".." && aNom.find_first_of(kCaracteresInterdits) == std::string::npos &&
         aNom.find('\0') == std::string::npos;
}

void VerifierNomRecu(const std::string& aNom) {
  if (!IsNomRecuValide(aNom)) throw ExceptionDetail(Msg(strrs_NomFichierInvalide, aNom));
}

// The products that do not need a warehouse-loaded model's source tables.
bool IsProduitModeleLight() {
  switch (GetProduitType()) {
    case pBuilder:
    case pViewer:
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin:
    case pServer:
    case pPage: return true;
    default: return false;
  }
}

std::optional<bool> LireBooleenDocument(std::string_view aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  std::string_view chiffres = aTexte;
  if (!chiffres.empty() && (chiffres.front() == '-' || chiffres.front() == '+')) chiffres.remove_prefix(1);
  if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return chiffres.find_first_not_of('0') != std::string_view::npos;
}

// Whether a model file is among the allowed ones (tree names compared exactly).
bool IsModeleAutorise(const std::vector<std::string>& aNomsAutorises, const std::string& aConnexion,
                      const std::string& aNomDossierDW, const std::string& aNom) {
  const std::string nomArbre = aConnexion == kDatawarehouse ? "DW/" + aNomDossierDW + "/" + aNom : aConnexion + "/" + aNom;
  return std::find(aNomsAutorises.begin(), aNomsAutorises.end(), nomArbre) != aNomsAutorises.end();
}

// The folder's entries in name order (the listing order of file systems differs from one to the
// next), "." and ".." never among them.
std::vector<fs::directory_entry> Entrees(const fs::path& aDossier) {
  std::vector<fs::directory_entry> entrees;
  std::error_code ec;
  for (fs::directory_iterator it(aDossier, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
  std::sort(entrees.begin(), entrees.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  return entrees;
}

struct EcrivainChaine : pugi::xml_writer {
  std::string Texte;
  void write(const void* aDonnees, std::size_t aTaille) override {
    Texte.append(static_cast<const char*>(aDonnees), aTaille);
  }
};

std::string TailleReseau8(std::uint64_t aTaille) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i) {
    octets[static_cast<std::size_t>(i)] = static_cast<char>(aTaille & 0xff);
    aTaille >>= 8;
  }
  return octets;
}

// A received text shown in a message: bounded, without control characters.
std::string TexteMontrable(std::string_view aTexte) {
  constexpr std::size_t kMax = 80;
  std::string resultat;
  for (char c : aTexte.substr(0, kMax)) resultat += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (aTexte.size() > kMax) resultat += "...";
  return resultat;
}

void Informer(const std::string& aMessage) { MontrerMessage(aMessage, mtInformation, Boutons({mbOK})); }

std::optional<std::string> Dechiffrer(const std::string& aLigne, bool aIsUnicode) {
  try {
    return ClassDecrypter(aLigne, aIsUnicode);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Used-by-another-owner mark of aModele: the warehouse models built on it that another user owns,
// directly or through models the user owns. Every model visited gets its own mark.
bool MarquerAutreProprietaire(TzrModele* aModele, const std::string& aUtilisateur, std::set<TzrModele*>& aEnCours) {
  if (!aEnCours.insert(aModele).second) return false;  // a cycle adds nothing
  std::vector<TzrModele*> enfants;
  aModele->GetChildModeleList(enfants);
  bool marque = false;
  for (TzrModele* enfant : enfants) {
    if (enfant->Proprietaire() != aUtilisateur || MarquerAutreProprietaire(enfant, aUtilisateur, aEnCours)) {
      marque = true;
      break;
    }
  }
  aModele->IsUtiliseAutreProprietaire = marque;
  aEnCours.erase(aModele);
  return marque;
}

}  // namespace

namespace {

// One message of the server's list as it was read: what the loading thread acts on, in order.
// A read that failed is raised in its turn: a header's before anything is made of the message, a
// document's once the connection or model it belongs to exists, as when both ran on one thread.
struct MessageRecu {
  enum TSorte { Silence, Rupture, Fin, Connexion, Modele, Erreur };
  TSorte Sorte = Silence;
  std::string Mot;
  std::string Nom;  // or the text of "Erreur"
  std::string NomDossierDW;
  std::optional<std::string> Drapeau;
  std::optional<TChargementInfo> Document;
  std::exception_ptr ErreurEntete;
  std::exception_ptr ErreurDocument;
};

// Reads the list's messages on a thread of its own, decoding each document by its transfer mode,
// at most kAvanceLecture messages ahead of the loading thread. It stops after the message that ends
// the list (the end word, "Erreur", a silence or a broken read), so nothing of what follows on the
// connection is read; when the loading thread stops first it stops at the next message.
class LecteurMessages {
 public:
  using TLireNom = std::function<std::string()>;
  using TLireDocument = std::function<TChargementInfo(const std::string&)>;

  LecteurMessages(LecteurCanal& aLecteur, TLireNom aLireNom, TLireDocument aLireDocument, bool aIsUtf8)
      : FLecteur(aLecteur), FLireNom(std::move(aLireNom)), FLireDocument(std::move(aLireDocument)), FIsUtf8(aIsUtf8) {
    FFil = std::thread([this] { Lire(); });
  }
  ~LecteurMessages() {
    {
      std::lock_guard<std::mutex> verrou(FMutex);
      FArret = true;
    }
    FPlace.notify_all();
    FFil.join();
  }
  LecteurMessages(const LecteurMessages&) = delete;
  LecteurMessages& operator=(const LecteurMessages&) = delete;

  MessageRecu Suivant() {
    std::unique_lock<std::mutex> verrou(FMutex);
    FPret.wait(verrou, [this] { return !FFile.empty(); });
    MessageRecu message = std::move(FFile.front());
    FFile.pop_front();
    FPlace.notify_all();
    return message;
  }

 private:
  static constexpr std::size_t kAvanceLecture = 16;

  // Queues a message; false when the loading thread has stopped.
  bool Deposer(MessageRecu aMessage) {
    std::unique_lock<std::mutex> verrou(FMutex);
    FPlace.wait(verrou, [this] { return FArret || FFile.size() < kAvanceLecture; });
    if (FArret) return false;
    FFile.push_back(std::move(aMessage));
    FPret.notify_all();
    return true;
  }

  // The document of a message, decoded here unless it does not decode: then it goes on as
  // received, and the loader meets the error as it would have.
  void LireDocument(MessageRecu& aMessage) {
    try {
      TChargementInfo info = FLireDocument(aMessage.Nom);
      if (info.EnvoiType != eNormal) {
        try {
          info.Stream = DecodeFromTransfer(info.Stream, info.EnvoiType, FIsUtf8);
          info.EnvoiType = eNormal;
        } catch (const std::exception&) {
          // Left as received.
        }
      }
      aMessage.Document = std::move(info);
    } catch (...) {
      aMessage.ErreurDocument = std::current_exception();
    }
  }

  void Lire() {
    for (;;) {
      MessageRecu message;
      try {
        const std::string ligne = FLecteur.LireLigne();
        if (ligne.empty()) {
          Deposer(std::move(message));
          return;
        }
        std::optional<std::string> mot = Dechiffrer(ligne, false);
        if (!mot) continue;
        message.Mot = std::move(*mot);
      } catch (...) {
        message.Sorte = MessageRecu::Rupture;
        message.ErreurEntete = std::current_exception();
        Deposer(std::move(message));
        return;
      }
      bool isDernier = false;
      if (message.Mot == "FinChargerConnectionList") {
        message.Sorte = MessageRecu::Fin;
        isDernier = true;
      } else if (EstDans(message.Mot, kMotsConnexion)) {
        message.Sorte = MessageRecu::Connexion;
        try {
          message.Nom = FLireNom();
        } catch (...) {
          message.ErreurEntete = std::current_exception();
        }
        if (!message.ErreurEntete && message.Mot == "Connection_CC") LireDocument(message);
      } else if (EstDans(message.Mot, kClassesModele)) {
        message.Sorte = MessageRecu::Modele;
        try {
          message.Drapeau = Dechiffrer(FLecteur.LireLigne(), false);
          message.Nom = FLireNom();
          message.NomDossierDW = FLireNom();
        } catch (...) {
          message.ErreurEntete = std::current_exception();
        }
        if (!message.ErreurEntete) LireDocument(message);
      } else if (message.Mot == "Erreur") {
        message.Sorte = MessageRecu::Erreur;
        isDernier = true;
        try {
          message.Nom = FLireNom();
        } catch (...) {
          message.ErreurEntete = std::current_exception();
        }
      } else {
        continue;  // any other line is skipped
      }
      isDernier = isDernier || message.ErreurEntete || message.ErreurDocument;
      if (!Deposer(std::move(message)) || isDernier) return;
    }
  }

  LecteurCanal& FLecteur;
  const TLireNom FLireNom;
  const TLireDocument FLireDocument;
  const bool FIsUtf8;
  std::mutex FMutex;
  std::condition_variable FPret;
  std::condition_variable FPlace;
  std::deque<MessageRecu> FFile;
  bool FArret = false;
  std::thread FFil;
};

}  // namespace

struct TzrChargerConnexionList::EnvoiServeur {
  explicit EnvoiServeur(ITransport& aClient) : Groupe(aClient) {}
  TransportGroupe Groupe;
  std::unique_ptr<TzrTravauxOrdonnes> Documents;
};

TzrChargerConnexionList::TzrChargerConnexionList(TzrProjet* aProjet, std::string aCompteurProjet,
                                                 bool aIsChargerAvecUtilisateur, bool aIsAvecAvertissementVersion,
                                                 bool aIsServeurCrypte, bool aIsUnicode,
                                                 TGererErreurChargement aGererErreurChargement,
                                                 int aTemporisationEnvoiFichier)
    : FProjet(aProjet),
      FCompteurProjet(std::move(aCompteurProjet)),
      FIsChargerAvecUtilisateur(aIsChargerAvecUtilisateur),
      FIsAvecAvertissementVersion(aIsAvecAvertissementVersion),
      FIsServeurCrypte(aIsServeurCrypte),
      FIsTCPUnicode(aIsUnicode),
      FGererErreurChargement(std::move(aGererErreurChargement)),
      FTemporisationEnvoiFichier(aTemporisationEnvoiFichier),
      FCheminConnList(aProjet->CheminModele()) {}

std::string TzrChargerConnexionList::ClassNomRacine(const std::string& aFichier) {
  // Plain reads of the first block: a stream's set-up cost more than the read, once per model.
  std::string debut(4096, '\0');
  std::size_t lu = 0;
  if (const int fd = ::open(aFichier.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    while (lu < debut.size()) {
      const ssize_t n = ::read(fd, debut.data() + lu, debut.size() - lu);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      lu += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  debut.resize(lu);
  for (std::size_t i = debut.find('<'); i != std::string::npos; i = debut.find('<', i + 1)) {
    if (i + 1 >= debut.size() || debut[i + 1] == '?' || debut[i + 1] == '!') continue;
    std::size_t fin = i + 1;
    while (fin < debut.size() && debut[fin] != ' ' && debut[fin] != '>' && debut[fin] != '/' && debut[fin] != '\t' &&
           debut[fin] != '\r' && debut[fin] != '\n')
      ++fin;
    if (fin == debut.size()) return {};
    return debut.substr(i + 1, fin - i - 1);
  }
  return {};
}

namespace {

// The users module's user seen through what the loader needs of his allowed models.
class ModelesAutorisesUtilisateur : public IModelesAutorisesChargement {
 public:
  explicit ModelesAutorisesUtilisateur(TzrUtilisateur& aUtilisateur) : FListe(aUtilisateur.zrModeleAutoriseList()) {}
  std::vector<std::string> NomsArbreModelesAutorises() const override {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < FListe.Count(); ++i) noms.push_back(FListe.GetItem(i)->NomModele());
    return noms;
  }
  void LierModeleAutorise(TzrModele* aModele) override {
    const std::string nomArbre = aModele->NomArbre();
    for (std::size_t i = 0; i < FListe.Count(); ++i)
      if (FListe.GetItem(i)->NomModele() == nomArbre) FListe.GetItem(i)->SetzrModele(aModele);
  }
  void SauverModelesAutorises(pugi::xml_node aNoeud) const override {
    for (std::size_t i = 0; i < FListe.Count(); ++i) FListe.GetItem(i)->Sauver(aNoeud);
  }

 private:
  TzrModeleAutoriseList& FListe;
};

}  // namespace

IModelesAutorisesChargement* TzrChargerConnexionList::ModelesAutorises() const {
  TzrUtilisateur* utilisateur = FProjet->GetUtilisateurChargement();
  if (auto* propre = dynamic_cast<IModelesAutorisesChargement*>(utilisateur)) return propre;
  if (!utilisateur) return nullptr;
  if (!FAdaptateur || FAdaptateurPour != utilisateur) {
    FAdaptateur = std::make_unique<ModelesAutorisesUtilisateur>(*utilisateur);
    FAdaptateurPour = utilisateur;
  }
  return FAdaptateur.get();
}

void TzrChargerConnexionList::Progresser(const std::string& aConn, const std::string& aModele) {
  if (FOnLoadingModele) FOnLoadingModele(FIndexModele, FCount, FProjet, FCompteurProjet, aConn, aModele);
}

// ---------------------------------------------------------------------------------------------
// The load

void TzrChargerConnexionList::Charger(TzrLogin* aLogin, const TLoadingModele& aLoadingModele) {
  FOnLoadingModele = aLoadingModele;
  FProjet->SetzrConnDW(nullptr);
  FProjet->zrConnSourceList().Vider(false);

  FNomsAutorises.clear();
  if (FIsChargerAvecUtilisateur) {
    if (IModelesAutorisesChargement* autorises = ModelesAutorises()) FNomsAutorises = autorises->NomsArbreModelesAutorises();
    FCount = static_cast<int>(FNomsAutorises.size());
  } else {
    FCount = FProjet->CountModele();
  }
  if (FOnLoadingModele) FOnLoadingModele(0, FCount, FProjet, FCompteurProjet, {}, {});

  if (FProjet->IsServer()) {
    // The lines of each announcement wait for its document and leave with it; the documents are
    // coded ahead on threads of their own while this one loads the models before them.
    ITransport* const client = FProjet->ThreadServeur();
    const TEnvoiType mode = FProjet->EnvoiType();
    const bool isAccepteCryptedCompressed = FProjet->IsClientAccepteCryptedCompressed();
    std::optional<EnvoiServeur> envoi;
    if (client) {
      envoi.emplace(*client);
      FProjet->SetServer(&envoi->Groupe, mode, isAccepteCryptedCompressed);
      FEnvoi = &*envoi;
    }
    struct Retablir {
      TzrChargerConnexionList& chargeur;
      ITransport* client;
      TEnvoiType mode;
      bool isAccepte;
      ~Retablir() {
        if (!chargeur.FEnvoi) return;
        chargeur.FEnvoi->Documents.reset();
        try {
          chargeur.FEnvoi->Groupe.Vider();
        } catch (const std::exception&) {
          // The client is gone: the load's own outcome stands.
        }
        chargeur.FEnvoi = nullptr;
        chargeur.FProjet->SetServer(client, mode, isAccepte);
      }
    } retablir{*this, client, mode, isAccepteCryptedCompressed};
    try {
      ChargerDossiers();
    } catch (const ExceptionDetail& e) {
      EnvoyerErreur(e.Message(), e.Detail());
      throw;
    } catch (const std::exception& e) {
      EnvoyerErreur(e.what(), {});
      throw;
    }
    EnvoyerMot("FinChargerConnectionList");
    if (FEnvoi) FEnvoi->Groupe.Vider();
  } else if (!aLogin || aLogin->IsReseau()) {
    ChargerDossiers();
  } else {
    // Worked out before the load's own exchange starts: it may ask the server.
    const bool isProjetUnicode = FProjet->GetIsUnicodePropriete();
    ChargerServeur(FProjet->ClientServeur(), isProjetUnicode, NomServeur());
  }
  PostTraiter();
}

// ---------------------------------------------------------------------------------------------
// Folder load

void TzrChargerConnexionList::ChargerDossiers() {
  std::error_code ec;
  if (IsProduitData()) fs::create_directories(FCheminConnList + kDatawarehouse, ec);
  if (FEnvoi && !FEnvoi->Documents) {
    // Everything the coding needs is read here, on this thread.
    const TEnvoiType mode = FProjet->EnvoiType();
    const bool isCrypte = FIsServeurCrypte;
    const bool isUnicode = FIsTCPUnicode;
    const bool isProjetUnicode = FProjet->GetIsUnicodePropriete();
    FEnvoi->Documents = std::make_unique<TzrTravauxOrdonnes>(
        DocumentsAEnvoyer(),
        [=](const std::string& aFichier) {
          return PreparerStreamXML(mode, aFichier, isCrypte, false, false, isUnicode, isProjetUnicode, {});
        },
        kFilsCodage, kAvanceCodage);
  }
  for (const fs::directory_entry& entree : Entrees(FCheminConnList)) {
    const std::string nom = entree.path().filename().string();
    if (!entree.is_directory(ec) || nom == ".svn") continue;
    TzrConnexion* connexion = ConstruireConnexion(nom, entree.path().string() + "/");
    if (nom == kDatawarehouse) {
      for (const fs::directory_entry& sous : Entrees(entree.path())) {
        const std::string nomDossier = sous.path().filename().string();
        if (!sous.is_directory(ec) || nomDossier == ".svn") continue;
        auto* dossier = new TzrDossier(connexion, &connexion->zrDossierList(), nomDossier, "Admin");
        connexion->zrDossierList().Add(dossier);
        TChargementInfo info;
        info.Fichier = TzrDossier::ClassGetFichier(entree.path().string() + "/", nomDossier);
        info.Nom = nomDossier;
        dossier->Charger(std::move(info));
        for (const fs::directory_entry& fichier : Entrees(sous.path()))
          if (fichier.is_regular_file(ec) && fichier.path().extension() == ".mdl")
            ChargerFichierModele(*connexion, fichier.path().string(), nomDossier);
      }
    } else {
      for (const fs::directory_entry& fichier : Entrees(entree.path()))
        if (fichier.is_regular_file(ec) && fichier.path().extension() == ".mdl")
          ChargerFichierModele(*connexion, fichier.path().string(), {});
    }
  }
}

TzrConnexion* TzrChargerConnexionList::ConstruireConnexion(const std::string& aNom, const std::string& aRepertoire) {
  TzrConnexionList& connexions = FProjet->zrConnSourceList();
  auto* connexion = new TzrConnexion(FProjet, &connexions, aNom, "", "");
  connexions.Add(connexion);
  if (aNom == kDatawarehouse) FProjet->SetzrConnDW(connexion);
  const std::string fichier = aRepertoire + aNom + ".inf";
  std::error_code ec;
  const bool isDocument = fs::is_regular_file(fichier, ec);
  std::string mot;
  if (isDocument) {
    TChargementInfo info;
    info.Fichier = fichier;
    info.Nom = aNom;
    connexion->Charger(std::move(info), FIsServeurCrypte);
    mot = FProjet->IsClientAccepteCryptedCompressed() ? "Connection_CC" : "Connection";
  } else if (aNom == kDatawarehouse) {
    connexion->InitialiserDW();
    mot = "ConnectionDW";
  } else if (aNom == "Demonstration" || aNom == "Demo" || aNom == "Demostracion") {
    connexion->InitialiserDemonstration(aNom);
    mot = "Connection" + aNom;
  } else {
    mot = "ConnectionVide";
  }
  if (FProjet->IsServer()) {
    EnvoyerMot(mot);
    EnvoyerNom(aNom);
    if (isDocument) EnvoyerDocument(fichier);
  }
  return connexion;
}

TzrModele* TzrChargerConnexionList::CreerModele(const std::string& aClasse, TzrConnexion& aConnexion,
                                                const std::string& aNom, const std::string& aNomDossierDW,
                                                bool aIsLight) {
  TzrModeleList& modeles = ModeleListDe(aConnexion);
  TzrModele* modele = nullptr;
  if (aClasse == "TzrModele") {
    modele = new TzrModele(&aConnexion, &modeles, aNom, aIsLight);
  } else if (aClasse == "TzrModeleExcel") {
    modele = new TzrModeleExcel(&aConnexion, &modeles, aNom, aIsLight);
  } else if (aClasse == "TzrModeleTexte") {
    modele = new TzrModeleTexte(&aConnexion, &modeles, aNom, aIsLight);
  } else if (aClasse == "TzrModeleDW" || aClasse == "TzrModeleConso") {
    TzrModeleDW* dw = aClasse == "TzrModeleDW" ? new TzrModeleDW(&aConnexion, &modeles, aNom, aIsLight)
                                               : new TzrModeleConso(&aConnexion, &modeles, aNom, aIsLight);
    dw->SetNomDossierDW(aNomDossierDW);
    modele = dw;
  } else {
    return nullptr;
  }
  modeles.Add(modele);
  if (FIsChargerAvecUtilisateur)
    if (IModelesAutorisesChargement* autorises = ModelesAutorises()) autorises->LierModeleAutorise(modele);
  return modele;
}

void TzrChargerConnexionList::ChargerFichierModele(TzrConnexion& aConnexion, const std::string& aFichier,
                                                   const std::string& aNomDossierDW) {
  const fs::path chemin(aFichier);
  const std::string nom = chemin.stem().string();
  if (FIsChargerAvecUtilisateur && !IsModeleAutorise(FNomsAutorises, aConnexion.GetNom(), aNomDossierDW, nom)) return;
  const auto echecLecture = [&](const std::string& aDetail) {
    const std::string message = Msg(strrs_ProblemeLectureFichier, aFichier);
    EcrireJournal(message + " : " + aDetail);
    return ExceptionDetail(message, aDetail);
  };

  // The class is the root element's name. When models load at once, the document parsed for it
  // is the one the model reads (one parse per model); otherwise it is taken from the first bytes,
  // and the whole document is parsed here only when the product decides on a light model, or
  // when those bytes hold no element (the parser's message then says what is wrong). A document
  // that does not parse is left to the model's own read, which reports it as before.
  std::shared_ptr<pugi::xml_document> document;
  std::string classe;
  if (LoadModelsImmediately()) {
    document = std::make_shared<pugi::xml_document>();
    if (document->load_file(aFichier.c_str())) classe = document->document_element().name();
    else document.reset();
  }
  if (!document) classe = ClassNomRacine(aFichier);
  bool isLight = false;
  const bool isLightPossible = IsProduitModeleLight();
  if ((!document && classe.empty()) || isLightPossible) {
    pugi::xml_document lu;
    const pugi::xml_document* parse = document.get();
    if (!parse) {
      const pugi::xml_parse_result resultat = lu.load_file(aFichier.c_str());
      if (!resultat) throw echecLecture(resultat.description());
      parse = &lu;
    }
    classe = parse->document_element().name();
    if (isLightPossible && EstDans(classe, kClassesModele)) {
      const std::string texte = parse->document_element().child("IsChargement").text().get();
      const std::optional<bool> chargement = LireBooleenDocument(texte);
      if (!chargement) throw ExceptionDetail(Msg(strrs_BooleenIncorrect, TexteMontrable(texte)), aFichier);
      isLight = *chargement;
    }
  }
  TzrModele* modele = CreerModele(classe, aConnexion, nom, aNomDossierDW, isLight);
  if (!modele) {
    MontrerMessage(Msg(strrs_TypeModInconnu, TexteMontrable(classe)), mtWarning, Boutons({mbOK}));
    return;
  }
  try {
    TChargementInfo info = LoadingInfoForFile(aFichier);
    info.Document = std::move(document);
    modele->Charger(std::move(info), FIsAvecAvertissementVersion, FGererErreurChargement);
  } catch (...) {
    ModeleListDe(aConnexion).Remove(modele);
    modele->Liberer();
    throw;
  }
  if (FProjet->IsServer()) {
    EnvoyerMot(classe);
    EnvoyerMot(isLight ? "0" : "-1");
    EnvoyerNom(nom);
    EnvoyerNom(aNomDossierDW);
    EnvoyerDocument(aFichier);
  }
  ++FIndexModele;
  Progresser(aNomDossierDW.empty() ? aConnexion.GetNom() : aNomDossierDW, chemin.filename().string());
}

// ---------------------------------------------------------------------------------------------
// Server side

std::vector<std::string> TzrChargerConnexionList::DocumentsAEnvoyer() const {
  // The folder load's own walk, its documents only.
  std::vector<std::string> documents;
  std::error_code ec;
  const auto modeles = [&](const fs::path& aDossier, const std::string& aConnexion, const std::string& aNomDossierDW) {
    for (const fs::directory_entry& fichier : Entrees(aDossier))
      if (fichier.is_regular_file(ec) && fichier.path().extension() == ".mdl" &&
          (!FIsChargerAvecUtilisateur ||
           IsModeleAutorise(FNomsAutorises, aConnexion, aNomDossierDW, fichier.path().stem().string())))
        documents.push_back(fichier.path().string());
  };
  for (const fs::directory_entry& entree : Entrees(FCheminConnList)) {
    const std::string nom = entree.path().filename().string();
    if (!entree.is_directory(ec) || nom == ".svn") continue;
    const std::string document = entree.path().string() + "/" + nom + ".inf";
    if (fs::is_regular_file(document, ec)) documents.push_back(document);
    if (nom == kDatawarehouse) {
      for (const fs::directory_entry& sous : Entrees(entree.path())) {
        const std::string nomDossier = sous.path().filename().string();
        if (sous.is_directory(ec) && nomDossier != ".svn") modeles(sous.path(), nom, nomDossier);
      }
    } else {
      modeles(entree.path(), nom, {});
    }
  }
  return documents;
}

void TzrChargerConnexionList::EnvoyerDocument(const std::string& aFichier) {
  if (FEnvoi) {
    if (FEnvoi->Documents)
      if (std::optional<std::string> octets = FEnvoi->Documents->Prendre(aFichier)) {
        FProjet->EnvoyerStreamServerPrepare(*octets, FIsTCPUnicode, FTemporisationEnvoiFichier);
        if (FEnvoi->Groupe.Taille() >= kGroupeEnvoi) FEnvoi->Groupe.Vider();
        return;
      }
    FProjet->EnvoyerStreamServerXML(aFichier, FIsServeurCrypte, false, false, FIsTCPUnicode, FTemporisationEnvoiFichier,
                                    {});
    if (FEnvoi->Groupe.Taille() >= kGroupeEnvoi) FEnvoi->Groupe.Vider();
    return;
  }
  FProjet->EnvoyerStreamServerXML(aFichier, FIsServeurCrypte, false, false, FIsTCPUnicode, FTemporisationEnvoiFichier,
                                  {});
}

void TzrChargerConnexionList::EnvoyerMot(const std::string& aMot) {
  FProjet->EnvoyerMessageServer(FIsServeurCrypte ? ClassCrypter(aMot, false) : aMot);
}

void TzrChargerConnexionList::EnvoyerNom(const std::string& aNom) {
  FProjet->EnvoyerMessageServer(FIsServeurCrypte ? ClassCrypter(aNom, FIsTCPUnicode) : aNom);
}

void TzrChargerConnexionList::EnvoyerErreur(const std::string& aMessage, const std::string& aDetail) {
  try {
    EnvoyerMot("Erreur");
    // One line: the detail after a TAB, line breaks of either part flattened.
    std::string texte = aDetail.empty() ? aMessage : aMessage + "\t" + aDetail;
    std::replace(texte.begin(), texte.end(), '\r', ' ');
    std::replace(texte.begin(), texte.end(), '\n', ' ');
    EnvoyerNom(texte);
  } catch (const std::exception&) {
    // The client is gone: the load's own error stands.
  }
}

bool ServirChargerConnexionList(TzrProjet& aProjet, LecteurCanal& aLecteur, ITransport& aTransport,
                                bool aIsServeurCrypte, const std::function<bool(const std::string&)>& aIsUserAccepte) {
  const auto mot = [&](const char* aMot) { EcrireLigneServeur(aTransport, ClassCrypter(aMot, false)); };
  const auto lire = [&]() -> std::string {
    const std::string ligne = aLecteur.LireLigne();
    if (ligne.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, "client"));
    return ClassDecrypter(ligne, true);
  };
  const std::string nomUtilisateur = lire();
  TzrUtilisateur* utilisateur = nullptr;
  // Names only: the models are not loaded yet, and the allowed models must keep their names to
  // filter the load rather than be dropped as unbound. The user's own element is all the load
  // needs (his name, his administrator flag, his allowed models).
  if (aIsUserAccepte && aIsUserAccepte(nomUtilisateur) && aProjet.ChargerUtilisateurSeul(nomUtilisateur) &&
      aProjet.zrUtilisateurList())
    utilisateur = aProjet.zrUtilisateurList()->GetByNom(nomUtilisateur);
  if (!utilisateur) {
    mot("UserInconnu");
    return false;
  }
  aProjet.SetzrUtilisateur(utilisateur);
  mot("UserReconnu");
  for (int i = 0; i < 3; ++i) (void)lire();  // computer, Windows user, version: for the server's journal
  EcrireLigneServeur(aTransport, ClassCrypter(std::string(IdentifiantEnum(aProjet.EnvoiType())), true));
  // The client's own list of its allowed models is read off the line and ignored: what a user may
  // load is the server's users document's to say.
  const std::uint64_t taille = aLecteur.LireTailleReseau(8);
  const std::uint64_t borne = std::min(aLecteur.TailleMax(), LireParametresServeur().TailleMaxDocumentRecu);
  if (taille > borne) throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_DocumentTropGrand, taille, borne)));
  (void)aLecteur.LireOctets(taille);
  TzrChargerConnexionList chargeur(&aProjet, {}, !utilisateur->IsAdmin(), false, aIsServeurCrypte, true, {}, 0);
  chargeur.Charger(nullptr, {});
  return true;
}

// ---------------------------------------------------------------------------------------------
// Server load (client side)

void TzrChargerConnexionList::ChargerServeur(TzrClientTCP& aClient, bool aIsProjetUnicode,
                                             const std::string& aNomServeur) {
  LecteurCanal& lecteur = aClient.Lecteur();
  const std::string nomProjet = FProjet->GetNom();
  const TzrUtilisateur* utilisateur = FProjet->GetUtilisateurChargement();
  const std::string nomUtilisateur =
      utilisateur ? utilisateur->GetNom() : (FProjet->zrLogin() ? FProjet->zrLogin()->NomUtilisateur() : std::string());

  // A reply word; nullopt after the message that ends the load was shown.
  const auto lireReponse = [&]() -> std::optional<std::string> {
    const std::string ligne = lecteur.LireLigne();
    if (ligne.empty()) {
      Informer(Msg(strrs_ServeurRepondPas, aNomServeur));
      return std::nullopt;
    }
    std::optional<std::string> mot = Dechiffrer(ligne, false);
    if (!mot) Informer(Msg(strrs_MessageInconnu, TexteMontrable(ligne)));
    return mot;
  };
  // A line that must come, deciphered in the Unicode form; a time-out or the end ends the load.
  const auto lireNom = [&]() -> std::string {
    const std::string ligne = lecteur.LireLigne();
    if (ligne.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, aNomServeur));
    std::optional<std::string> nom = Dechiffrer(ligne, true);
    if (!nom) throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(ligne)));
    return *nom;
  };
  const auto lireDocument = [&](const std::string& aNom) {
    TChargementInfo info;
    info.IsStream = true;
    info.Nom = aNom;
    const std::string mode = lireNom();
    const std::optional<TEnvoiType> envoi = TrouverEnumParIdentifiant<TEnvoiType>(mode);
    if (!envoi) throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(mode)));
    info.EnvoiType = *envoi;
    info.Stream = lecteur.LireOctets(lecteur.LireTailleReseau(8));
    return info;
  };

  aClient.EcrireLigne(ClassCrypter("ChargerConnectionListProjet_CC", false));
  aClient.EcrireLigne(ClassCrypter(nomProjet, true));
  std::optional<std::string> reponse = lireReponse();
  if (!reponse) return;
  if (*reponse == "ProjetInconnu") return Informer(Msg(strrs_ProjetInconnu, nomProjet));
  if (*reponse != "ProjetReconnu") return Informer(Msg(strrs_MessageInconnu, TexteMontrable(*reponse)));

  aClient.EcrireLigne(ClassCrypter(nomUtilisateur, true));
  reponse = lireReponse();
  if (!reponse) return;
  if (*reponse == "UserInconnu") return Informer(Msg(strrs_UtilisateurInconnu) + " : " + nomUtilisateur);
  if (*reponse != "UserReconnu") return Informer(Msg(strrs_MessageInconnu, TexteMontrable(*reponse)));

  aClient.EcrireLigne(ClassCrypter(NomOrdinateur(), true));
  aClient.EcrireLigne(ClassCrypter(NomUtilisateurWindows(), true));
  aClient.EcrireLigne(ClassCrypter(TexteVersion(), true));

  const std::string ligneMode = lecteur.LireLigne();
  if (ligneMode.empty()) return Informer(Msg(strrs_ServeurRepondPas, aNomServeur));
  const std::optional<std::string> nomMode = Dechiffrer(ligneMode, true);
  const std::optional<TEnvoiType> mode = nomMode ? TrouverEnumParIdentifiant<TEnvoiType>(*nomMode) : std::nullopt;
  if (!mode) return Informer(Msg(strrs_MessageInconnu, TexteMontrable(nomMode.value_or(ligneMode))));

  pugi::xml_document autorises;
  pugi::xml_node racine = autorises.append_child("TzrModeleAutoriseList");
  if (IModelesAutorisesChargement* liste = ModelesAutorises()) liste->SauverModelesAutorises(racine);
  EcrivainChaine ecrivain;
  autorises.save(ecrivain, "  ", pugi::format_default, aIsProjetUnicode ? pugi::encoding_utf8 : pugi::encoding_latin1);
  const std::string flux = EncodeForTransfer(std::move(ecrivain.Texte), *mode, aIsProjetUnicode);
  aClient.EcrireOctets(TailleReseau8(flux.size()));
  aClient.EcrireOctets(flux);

  // The messages are read and their documents decoded on a thread of their own, a few ahead,
  // while this one builds the connections and models in their order.
  LecteurMessages messages(lecteur, lireNom, lireDocument, aIsProjetUnicode);
  TzrConnexionList& connexions = FProjet->zrConnSourceList();
  TzrConnexion* courante = nullptr;
  for (;;) {
    MessageRecu message = messages.Suivant();
    switch (message.Sorte) {
      case MessageRecu::Rupture: std::rethrow_exception(message.ErreurEntete);
      case MessageRecu::Silence:
        // The time-out, or a server gone: what came until then stays.
        Informer(Msg(strrs_ServeurRepondPas, aNomServeur));
        return;
      case MessageRecu::Fin: return;
      case MessageRecu::Connexion: {
        if (message.ErreurEntete) std::rethrow_exception(message.ErreurEntete);
        const std::string& nom = message.Nom;
        VerifierNomRecu(nom);
        auto* connexion = new TzrConnexion(FProjet, &connexions, nom, "", "");
        connexions.Add(connexion);
        if (nom == kDatawarehouse) FProjet->SetzrConnDW(connexion);
        courante = connexion;
        if (message.Mot == "Connection_CC") {
          if (message.ErreurDocument) std::rethrow_exception(message.ErreurDocument);
          connexion->Charger(std::move(*message.Document), FIsServeurCrypte);
        } else if (message.Mot == "ConnectionDW") {
          connexion->InitialiserDW();
        } else if (message.Mot != "Connection" && message.Mot != "ConnectionVide") {
          connexion->InitialiserDemonstration(message.Mot.substr(std::string_view("Connection").size()));
        }
        break;
      }
      case MessageRecu::Modele: {
        if (!courante)
          throw ExceptionDetail(Msg(strrs_MessageInconnu, message.Mot), "Modèle reçu avant toute connexion");
        if (message.ErreurEntete) std::rethrow_exception(message.ErreurEntete);
        const std::optional<std::string>& drapeau = message.Drapeau;
        const std::string& nom = message.Nom;
        const std::string& nomDossierDW = message.NomDossierDW;
        if (!drapeau || (*drapeau != "0" && *drapeau != "-1"))
          throw ExceptionDetail(Msg(strrs_MessageInconnu, TexteMontrable(drapeau.value_or(""))), nom);
        VerifierNomRecu(nom);
        if (!nomDossierDW.empty()) VerifierNomRecu(nomDossierDW);
        TzrModele* modele = CreerModele(message.Mot, *courante, nom, nomDossierDW, *drapeau == "0");
        if (message.ErreurDocument) std::rethrow_exception(message.ErreurDocument);
        modele->Charger(std::move(*message.Document), FIsAvecAvertissementVersion, FGererErreurChargement);
        ++FIndexModele;
        Progresser(nomDossierDW.empty() ? courante->GetNom() : nomDossierDW, nom);
        break;
      }
      case MessageRecu::Erreur: {
        if (message.ErreurEntete) std::rethrow_exception(message.ErreurEntete);
        std::string texte = message.Nom;
        if (const std::size_t tab = texte.find('\t'); tab != std::string::npos) texte.replace(tab, 1, "\r\n");
        Informer(texte);
        return;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Post-processing

void TzrChargerConnexionList::PostTraiter() {
  TzrConnexion* dw = FProjet->zrConnDW();
  if (!dw) return;
  LinkerTableDWModeleDW(*dw);
  TzrConnexionList& connexions = FProjet->zrConnSourceList();

  // A warehouse-loaded model whose table name another model of the project has gets a new one,
  // in source order: the names are counted once, then kept up to date as names change. The new
  // names are checked against an index of the taken ones, likewise kept up to date.
  std::unordered_map<std::string, int> nomsTables;
  for (std::size_t c = 0; c < connexions.Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m) ++nomsTables[modeles.GetItem(m)->NomTableSQL(false)];
  }
  std::optional<TzrIndexNomsTableSQL> indexNoms;  // built at the first clash
  for (std::size_t c = 0; c < connexions.Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      TzrModele* modele = modeles.GetItem(m);
      if (!modele->IsChargement() || modele->DestinationType() != iDW) continue;
      const std::string nom = modele->NomTableSQL(false);
      if (nomsTables[nom] < 2) continue;
      --nomsTables[nom];
      if (!indexNoms) indexNoms.emplace(connexions);
      modele->RegenererNomTableSQL(true, &*indexNoms);
      ++nomsTables[modele->NomTableSQL(false)];
    }
  }
  TzrProjet* projet = FProjet;
  for (std::size_t c = 0; c < connexions.Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m)
      // The warehouse connection is looked up when it happens: it may be gone by then.
      modeles.GetItem(m)->OnBeforeSupprimer = [projet](TzrModele* aSupprime) {
        if (TzrConnexion* conn = projet->zrConnDW()) SupprimerTableCorrespondante(*conn, aSupprime);
      };
  }
  if (IsProduitData()) {
    TzrModeleList& modeles = ModeleListDe(*dw);
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      auto* modele = dynamic_cast<TzrModeleDW*>(modeles.GetItem(m));
      if (!modele) continue;
      try {
        modele->LinkerChampBIPere(true, nullptr);
      } catch (const ExceptionDetail& e) {
        throw ExceptionDetail(modele->NomArbre() + "\r\n" + e.Message(), e.Detail());
      } catch (const std::exception& e) {
        throw ExceptionDetail(modele->NomArbre() + "\r\n" + e.what());
      }
    }
  }
  // The warehouse connection first, then by name, case-sensitive.
  for (std::size_t i = 0; i < connexions.Count(); ++i) {
    std::size_t meilleur = i;
    for (std::size_t j = i + 1; j < connexions.Count(); ++j) {
      const TzrConnexion* a = connexions.GetItem(j);
      const TzrConnexion* b = connexions.GetItem(meilleur);
      const bool avant = (a == dw) != (b == dw) ? a == dw : a->GetNom() < b->GetNom();
      if (avant) meilleur = j;
    }
    if (meilleur != i) connexions.Move(meilleur, i);
  }
  if (IsProduitData()) {
    const TzrUtilisateur* utilisateur = FProjet->GetzrUtilisateur();
    const bool isAdmin = utilisateur && utilisateur->IsAdmin();
    const std::string nom = utilisateur ? utilisateur->GetNom() : std::string();
    for (std::size_t c = 0; c < connexions.Count(); ++c) {
      TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
      for (std::size_t m = 0; m < modeles.Count(); ++m) {
        TzrModele* modele = modeles.GetItem(m);
        std::set<TzrModele*> enCours;
        if (isAdmin) modele->IsUtiliseAutreProprietaire = false;
        else MarquerAutreProprietaire(modele, nom, enCours);
      }
    }
  }
  FOnLoadingModele = {};
}

}  // namespace vantelo
