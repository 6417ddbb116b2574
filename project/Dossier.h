#pragma once
// A model folder (TzrDossier): a directory of the project tree that groups owned objects, with an
// owner and a visibility kept in a small description document inside the directory
// ("<root>/<name>/<name>.inf", root "TzrDossier", children "Proprietaire" and "IsVisible"). The
// document is read from the file or from a stream received from the project server, and written
// to the file or sent to the project server.

#include <string>

#include "connectivity/ConnexionDocument.h"
#include "connectivity/ProjetServices.h"

namespace vantelo {

class TzrLogin;

class TzrDossier : public TzrDossierBase {
 public:
  // A folder of aOwner named aNom, owned by the user aProprietaire (also the pending owner), not
  // visible; in aList, which the caller adds it to.
  TzrDossier(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, const std::string& aProprietaire);

  // The folder's directory under a root ending with a separator, with its final separator; and
  // its description document.
  static std::string ClassGetRepertoire(const std::string& aCheminRacine, const std::string& aNom);
  static std::string ClassGetFichier(const std::string& aCheminRacine, const std::string& aNom);
  std::string GetRepertoire(const std::string& aCheminRacine) const { return ClassGetRepertoire(aCheminRacine, GetNom()); }
  std::string GetFichier(const std::string& aCheminRacine) const { return ClassGetFichier(aCheminRacine, GetNom()); }

  // Reads the description: nothing happens for a file that does not exist; otherwise the folder
  // takes the record's name, the owner ("Admin" when none is written) and the visibility (False
  // when missing or unreadable). Throws ExceptionDetail naming the document when it cannot be
  // parsed (the parser's message as detail), or when a received stream does not decode.
  void Charger(TChargementInfo aChargementInfo);

  // Writes the description with the pending owner under the root aChemin: to the file without a
  // login or for a file-share login (the directory created when missing), else sent to the
  // project server ("SauverDossierReporting_CC"). The pending owner becomes the owner only once
  // the document is written: false, the owner unchanged, when the local write failed (the user
  // was told); the server's refusals throw ExceptionDetail, the owner unchanged.
  bool Sauver(TzrLogin* aLogin, const std::string& aChemin);
};

}  // namespace vantelo
