#pragma once
// The logs of a run (a loading run, a distribution run): the run log (one record per item handled)
// and the error log (one record per reported failure), each in a text form (key, separator, value
// lines) or a CSV form (one header line, one line per record), in the project's system folder.
// Records are composed here and written by the one log-record writer below, which never stops a run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatSettings.h"

namespace vantelo {

class TzrModele;
class TzrProjet;

// The text-form separators between a key and its value.
inline constexpr std::string_view kSepLog0 = " = ";
inline constexpr std::string_view kSepLog1 = " \t= ";
inline constexpr std::string_view kSepLog2 = " \t\t= ";
inline constexpr std::string_view kSepLog3 = " \t\t\t= ";

// What the records say of the program and the machine; Courant() is this process's.
struct TContexteLog {
  std::string Version;
  std::string Machine;
  std::string Session;
  std::string Produit;
  static TContexteLog Courant();
};

// The comparison counts of an insert-or-update load; shown only when rows were compared.
struct TCompteursInsertUpdate {
  bool IsInsertUpdate = false;
  std::int64_t NbLigneAjouted = 0;
  std::int64_t NbLigneSupprimed = 0;
  std::int64_t NbLigneModified = 0;
  std::int64_t NbLigneNonModified = 0;
};

// One entry of a record. An omitted entry has no line in the text form and an empty field in the
// CSV form.
struct TEntreeLog {
  std::string Cle;
  std::string_view Separateur;
  std::string Valeur;
  bool IsOmise = false;
};
using TEnregistrementLog = std::vector<TEntreeLog>;

// The run-log record of a model. Dates and times are date-time numbers; aFormat gives the date
// and time separators.
TEnregistrementLog EnregistrementLog(const TzrProjet& aProjet, const TzrModele& aModele, std::int64_t aNbLigne,
                                     double aDate, double aTimeDeb, double aTimeFin, bool aIsBienPasse,
                                     double aTempDepartETL, const TCompteursInsertUpdate& aCompteurs,
                                     const TContexteLog& aContexte, const FormatSettings& aFormat);
// The error-log record; aModele may be null; aMaintenant gives its date and time.
TEnregistrementLog EnregistrementLogErreur(const TzrProjet& aProjet, int aNoLigne, const std::string& aErreur,
                                           const TzrModele* aModele, double aMaintenant, const TContexteLog& aContexte,
                                           const FormatSettings& aFormat);

// The text form: one "key separator value" line per entry (CR LF ended), then aFin.
std::string TexteEnregistrementLog(const TEnregistrementLog& aEnregistrement, std::string_view aFin);
// The end of a run-log record in the text form: an empty line, 23 "-", an empty line.
std::string FinEnregistrementLog();
// The lines that mark the start of a run in the text run log: two lines of 55 "_", an empty line.
std::string DebutRunLog();
// The CSV header (the keys) and line (the values), each field followed by ";", CR LF ended.
std::string EnteteCSVLog(const TEnregistrementLog& aEnregistrement);
std::string LigneCSVLog(const TEnregistrementLog& aEnregistrement);
// One CSV field: quotes doubled, line breaks (CR LF, CR, LF) made " - ", and the whole enclosed
// in quotes when it holds ";" or a quote, so that a field never spills into the next column.
std::string ChampCSVLog(std::string_view aTexte);

// Where a record goes.
struct TCibleLog {
  std::string Fichier;         // the normal file
  std::string FichierSuffixe;  // the same with the date suffix: set-aside and fall-back name
  bool IsCSV = false;
  bool IsUTF8 = false;
  std::string EnteteCSV;  // CSV form: the header line, CR LF ended
};

enum class TResultatLog {
  Ecrit,          // in the normal file
  EcritSecours,   // in the suffixed file, after the line naming the file that could not be read
  NonEcrit,       // nowhere; the user was told
};

// Writes one record (aContenu, UTF-8, in the target's form) at the end of the target:
// 1. a CSV file whose first line is not the header (compared without regard to case) is moved
//    to the suffixed name ("_2", "_3"... added when that name is taken: a set-aside never
//    replaces a file) and a new file is started;
// 2. the record goes out in one write under the file's lock, preceded by the byte-order mark
//    (UTF-8) and the header (CSV) when the file is empty, so processes never interleave lines;
// 3. when the normal file cannot be written, the suffixed file takes the line
//    "Impossible de lire le fichier <normal file>" then the record; when that fails too, the user
//    is told through the user-interaction service (a headless service journals it).
// ANSI targets receive Windows-1252. Never throws.
TResultatLog EcrireEnregistrementLog(const TCibleLog& aCible, const std::string& aContenu);

// The run log and error log targets of a project (form and encoding from its settings); the
// suffixes follow the current date and time ("_yyyymmdd_hhss" and "_yyyymmdd_hhnnss").
TCibleLog CibleRunLog(const TzrProjet& aProjet, double aMaintenant);
TCibleLog CibleLogErreur(const TzrProjet& aProjet, double aMaintenant);

}  // namespace vantelo
