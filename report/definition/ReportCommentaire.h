#pragma once
// The report definition text: recognising, comparing, compressing and picking values out of the
// texts that anchor cells, web pages and definition files hold. The writer and the reader are
// TzrReport::Commentaire and TzrReport::ChargerViaCommentaire.

#include <string>
#include <string_view>

#include <array>
#include <memory>
#include <optional>

#include "core/Constants.h"
#include "core/ListeDelimitee.h"
#include "core/StringList.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

class TzrReport;

// The marker every definition starts with.
inline constexpr std::string_view kMarqueurCommentaire = "Vantelo";

// The header line for a program version: the marker and that version when it is a 5.x one, else
// the marker and "5.9.0.0" (older readers only accept 5.x headers).
std::string EnTeteCommentaire(std::string_view aVersion);
// The header line for the running program.
std::string EnTeteCommentaire();

// The text starts with the marker, without regard to case.
bool IsCommentaireReport(std::string_view aTexte);
// The list's first line is a header (false for an empty list).
bool IsListeCommentaireReport(const ListeDelimitee& aListe);
// The two texts define the same report: compared without regard to case once the header, the
// line breaks and the entries that change with every run or layout are taken out.
bool IsMemeCommentaireReport(std::string_view aTexte1, std::string_view aTexte2);

// "c" + marker + version + CR LF + the compressed text.
std::string CompresserCommentaireReport(const std::string& aTexte);
// A compressed definition decompressed; any other text unchanged. Throws ExceptionDetail when the
// compressed part does not decompress.
std::string DecompresserCommentaireReport(const std::string& aTexte);

// "HasRupture", else "NombreRupture" above 0; false when both are absent.
bool LireHasRupture(const ListeDelimitee& aListe);
// "HasRuptureLigne" / "HasRuptureColonne": true when absent or unreadable.
bool LireHasRuptureLigne(const ListeDelimitee& aListe);
bool LireHasRuptureColonne(const ListeDelimitee& aListe);
// "HasRuptureFeuille": false when absent or unreadable.
bool LireHasRuptureFeuille(const ListeDelimitee& aListe);
// Values of a (plain) definition text; empty when absent.
std::string LireNomGrapheCommentaire(std::string_view aTexte);
std::string LireConfigurationZoomCommentaire(std::string_view aTexte);
// The float value of "DateDernierETL" (stored with the fixed settings); 0 when absent or unreadable.
double LireDateDernierETLCommentaire(std::string_view aTexte);

// Removes the address and the comma after it from every value of a Name=Value list of sheets and
// comma-separated addresses; the value is cut at the address when no comma follows.
void RetirerAdresseListe(std::string_view aAdresse, StringList& aListe);

// One display line per sub-report of a multi-report definition: " Nom (Projet - model)".
StringList ClassChargerSousReport(const ListeDelimitee& aListe);

// The nested form of a definition inside another one: every LF written as "#10", and back.
std::string EncoderSousReport(std::string_view aTexte);
std::string DecoderSousReport(std::string_view aTexte, std::string_view aFinLigne);

// The 25 cell formats of a colour theme, the reference the writer reduces formats against and the
// reader starts from.
std::array<std::unique_ptr<TzrFormatCellule>, 25> FormatsDuTheme(TFormatType aFormatType);
// Gives a report read as a sub-report its default formats.
void AppliquerFormatParDefaut(TzrReport& aReport);

// A free zone's default value between the machine's form and the US-English form definitions keep
// it in (aIsVersInternationale: to the US-English form), read and written as aType; nothing when
// it does not read.
std::optional<std::string> ConvertirValeurZone(const std::string& aValeur, TChampType aType,
                                               bool aIsVersInternationale);

}  // namespace vantelo
