// The in-memory workbook's rewrite of the drill-through configuration in its report definitions.

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo {

namespace {

// A definition stored in a comment must stay below the comment's size limit.
constexpr std::size_t kTailleMaxCommentaire = 32767;

void EcrireConfigurationZoomFeuille(MemorySheet& aFeuille, const std::string& aConfig, const std::string& aCommentaire,
                                    bool aIsReduireCommentaire) {
  for (auto [ligne, colonne] : aFeuille.CommentCells()) {
    const std::string texte = *aFeuille.Cell(ligne, colonne)->Comment;
    const bool isCompresse = !texte.empty() && texte.front() == 'c';
    if (!IsCommentaireReport(isCompresse ? std::string_view(texte).substr(1) : std::string_view(texte))) continue;
    // A definition that does not decompress cannot be the report's: it is left as it is.
    std::string definition;
    try {
      definition = DecompresserCommentaireReport(texte);
    } catch (const ExceptionDetail&) {
      continue;
    }
    if (!IsMemeCommentaireReport(definition, aCommentaire) || LireConfigurationZoomCommentaire(definition) == aConfig)
      continue;
    ListeDelimitee liste = InitialiserListeCommentaire();
    liste.SetTexte(definition);
    liste.SetValeur("ConfigurationZoom", aConfig);
    const std::string nouveau = liste.Texte();
    if (nouveau.size() >= kTailleMaxCommentaire) {
      std::string message = Msg(strrs_TailleCommentaireTropGrande);
      if (!aIsReduireCommentaire) message += "\r\n" + Msg(strrs_TailleCommentaireConseil);
      TzrReport::ClassMessageErreur(message, {}, true);
      continue;
    }
    aFeuille.SetComment(ligne, colonne, isCompresse ? CompresserCommentaireReport(nouveau) : nouveau);
  }
}

}  // namespace

void MemorySpreadsheet::EcrireConfigurationZoom(bool aIsJusteFeuilleActive, TzrFeuille* aFeuille,
                                                const std::string& aConfig, const std::string& aCommentaire,
                                                bool aIsReduireCommentaire) {
  const std::string reference = DecompresserCommentaireReport(aCommentaire);
  if (aIsJusteFeuilleActive) {
    EcrireConfigurationZoomFeuille(*SheetOf(aFeuille), aConfig, reference, aIsReduireCommentaire);
    return;
  }
  const MemoryWorkbook& classeur = WorkbookChecked();
  for (std::size_t i = 0; i < classeur.SheetCount(); ++i) {
    if (classeur.SheetAt(i)->Visibility() == SheetVisibility::VeryHidden) continue;
    EcrireConfigurationZoomFeuille(*classeur.SheetAt(i), aConfig, reference, aIsReduireCommentaire);
  }
}

}  // namespace vantelo
