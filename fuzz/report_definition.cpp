// The report definition reader must take any text: a report, a load error or an exception, never a
// crash or a leak. A definition that reads writes a text that reads again to the same text. The
// delimited-list reader under it must give back what its writer wrote.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/ListeDelimitee.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace {

using namespace vantelo;

// A project with one folder "Commercial" and one model "Demonstration/Ventes" over ORDER_LINES.
struct Projet : vantelo::testing::ProjetFactice {
  Projet() : ProjetFactice("Fuzz") {
    TzrTable* table = Table("ORDER_LINES", "L");
    Colonne(table, "QUANTITY", ftzrNumerique, 10, "QUANTITY");
    Colonne(table, "CATEGORY", ftzrTexte, 10, "CATEGORY");
  }
};

// The text written by a report read from aTexte, or none when it does not read.
std::optional<std::string> Lire(Projet& aProjet, const std::string& aTexte) {
  auto* report = new TzrReport(&aProjet);
  std::optional<std::string> ecrit;
  try {
    if (report->ChargerViaCommentaire(nullptr, aTexte, false, false, nullptr, [](TzrComponent*, const std::string&) {},
                                      {})) {
      ecrit = report->Commentaire(1, 1, 1, 1, "", false, false, true);
    }
  } catch (const std::exception&) {}
  report->Liberer();
  return ecrit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Projet* projet = new Projet();
  const std::string texte(reinterpret_cast<const char*>(data), size);

  for (const TConventionListe convention : {kConventionCommentaire, kConventionAdresse}) {
    std::vector<std::string> items = SeparerDelimite(texte, convention.Delimiteur, convention.Quote);
    // Empty lines of a line-feed list carry nothing and are not read back.
    if (convention.Delimiteur == '\n') std::erase(items, std::string());
    const std::string ecrit = JoindreDelimite(items, convention.Delimiteur, convention.Quote);
    if (SeparerDelimite(ecrit, convention.Delimiteur, convention.Quote) != items) std::abort();
  }

  try {
    (void)DecompresserCommentaireReport(texte);
  } catch (const std::exception&) {}
  (void)IsMemeCommentaireReport(texte, texte);

  if (const std::optional<std::string> ecrit = Lire(*projet, texte)) {
    const std::optional<std::string> relu = Lire(*projet, *ecrit);
    if (!relu) std::abort();
    // A second pass reaches a fixed point.
    const std::optional<std::string> encore = Lire(*projet, *relu);
    if (!encore || *encore != *relu) std::abort();
  }
  return 0;
}
