/*
 * Keeps a folder's owner and visibility in a small XML document, on disk or through the project
 * server. Charger sets both the current and the pending owner from the document; Sauver writes the
 * pending one and makes it current once the write has gone through. For a server login, Sauver
 * holds a dialogue over the project's connection whose steps must keep their order: command,
 * project name, reply, folder name, transfer mode, then the length and the encoded document.
 */
#include "project/Dossier.h"

#include <filesystem>

#include <pugixml.hpp>

#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextCipher.h"
#include "core/TextHelpers.h"
#include "project/Login.h"
#include "project/Projet.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Gathers pugixml's output in memory. The library may deliver a document in several chunks, so
// write appends instead of assigning.
struct EcrivainChaine : pugi::xml_writer {
  std::string Texte;
  void write(const void* aDonnees, std::size_t aTaille) override {
    Texte.append(static_cast<const char*>(aDonnees), aTaille);
  }
};

// "True"/"False" in any case, or a whole number (non-zero is true); nothing else.
std::optional<bool> LireBooleen(std::string_view aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  // One leading sign is dropped before the digit test, so "-3" is true and "+0" is false, while a
  // lone "-" gives no value.
  std::string_view chiffres = aTexte;
  if (!chiffres.empty() && (chiffres.front() == '-' || chiffres.front() == '+')) chiffres.remove_prefix(1);
  if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Looking for a digit other than 0 avoids a conversion, so a long number cannot overflow.
  return chiffres.find_first_not_of('0') != std::string_view::npos;
}

// Gives the size as eight bytes, most significant first, filling from the last byte back. 300
// becomes six zero bytes, then 0x01 and 0x2c.
std::string TailleReseau8(std::uint64_t aTaille) {
  std::string octets(8, '\0');
  for (int i = 7; i >= 0; --i) {
    octets[static_cast<std::size_t>(i)] = static_cast<char>(aTaille & 0xff);
    aTaille >>= 8;
  }
  return octets;
}

}  // namespace

TzrDossier::TzrDossier(TzrComponent* aOwner, TzrList* aList, const std::string& aNom,
                       const std::string& aProprietaire)
    : TzrDossierBase(aOwner, aList, aNom) {
  SetProprietaire(aProprietaire);
  SetProprietaireModifie(aProprietaire);
}

std::string TzrDossier::ClassGetRepertoire(const std::string& aCheminRacine, const std::string& aNom) {
  return aCheminRacine + aNom + "/";
}

// For the root "/data/" and the name "Ventes", the result is "/data/Ventes/Ventes.inf".
std::string TzrDossier::ClassGetFichier(const std::string& aCheminRacine, const std::string& aNom) {
  return ClassGetRepertoire(aCheminRacine, aNom) + aNom + ".inf";
}

void TzrDossier::Charger(TChargementInfo aChargementInfo) {
  std::error_code ec;
  // The error_code form reports no exception for a path that cannot be examined; such a path
  // counts as missing.
  if (!aChargementInfo.IsStream && !fs::exists(aChargementInfo.Fichier, ec)) return;
  TzrComponent::SetNom(aChargementInfo.Nom);
  IProjetServices* projet = TrouverProjet(this);
  const bool isUtf8 = projet ? projet->GetIsUnicodePropriete() : true;
  const std::string nomDocument = aChargementInfo.IsStream ? aChargementInfo.Nom + ".inf" : aChargementInfo.Fichier;
  const auto echec = [&](const std::string& aDetail) {
    const std::string message = Msg(strrs_ProblemeLectureFichier, nomDocument);
    EcrireJournal(message + " : " + aDetail);
    return ExceptionDetail(message, aDetail);
  };
  pugi::xml_document document;
  if (!LireDocumentXML(aChargementInfo, isUtf8, document, echec)) return;
  const pugi::xml_node racine = document.document_element();
  // pugixml gives empty text for an absent child, so a missing and an empty owner take the same
  // default.
  std::string proprietaire = racine.child("Proprietaire").text().get();
  if (proprietaire.empty()) proprietaire = "Admin";
  SetProprietaire(proprietaire);
  SetProprietaireModifie(proprietaire);
  IsVisible = LireBooleen(racine.child("IsVisible").text().get()).value_or(false);
}

bool TzrDossier::Sauver(TzrLogin* aLogin, const std::string& aChemin) {
  pugi::xml_document document;
  pugi::xml_node racine = document.append_child("TzrDossier");
  racine.append_child("Proprietaire").text().set(ProprietaireModifie().c_str());
  racine.append_child("IsVisible").text().set(IsVisible ? "True" : "False");

  if (!aLogin || aLogin->IsReseau()) {
    std::error_code ec;
    fs::create_directories(GetRepertoire(aChemin), ec);
    if (!SauverXML(document, GetFichier(aChemin))) return false;
  } else {
    auto* projet = dynamic_cast<TzrProjet*>(TrouverProjet(this));
    if (!projet) throw InternalError("dossier sans projet pour le serveur");
    const bool isUtf8 = projet->GetIsUnicodePropriete();
    TzrClientTCP& client = projet->ClientServeur();
    const std::string nomServeur = NomServeur();
    client.EcrireLigne(ClassCrypter("SauverDossierReporting_CC", false));
    client.EcrireLigne(ClassCrypter(projet->GetNom(), true));
    const std::string reponse = client.Lecteur().LireLigne();
    if (reponse.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, nomServeur));
    std::string mot;
    try {
      // mot stays empty when decoding fails, so the test for an unknown project below does not
      // match.
      mot = ClassDecrypter(reponse, false);
    } catch (const std::exception&) {
      // Any other reply goes on, as an older server's would.
    }
    if (mot == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, projet->GetNom()));
    client.EcrireLigne(ClassCrypter(GetNom(), true));
    TEnvoiType mode = eNormal;
    try {
      const std::string ligne = client.Lecteur().LireLigne();
      if (auto lu = TrouverEnumParIdentifiant<TEnvoiType>(ClassDecrypter(ligne, true))) mode = *lu;
    } catch (const Exception&) {
      // A line that is no transfer mode means no coding.
    }
    EcrivainChaine ecrivain;
    document.save(ecrivain, "  ", pugi::format_default, isUtf8 ? pugi::encoding_utf8 : pugi::encoding_latin1);
    // The length sent is that of the encoded bytes, not of the XML text, so encoding has to come
    // first.
    const std::string flux = EncodeForTransfer(std::move(ecrivain.Texte), mode, isUtf8);
    client.EcrireOctets(TailleReseau8(flux.size()));
    client.EcrireOctets(flux);
  }
  // A failed local write has returned and a refusal has thrown before this point, which keeps the
  // old owner in those cases.
  SetProprietaire(ProprietaireModifie());
  return true;
}

}  // namespace vantelo
