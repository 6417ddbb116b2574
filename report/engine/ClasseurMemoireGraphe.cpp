// The in-memory workbook's report charts: recorded by name, source block and type, found again by
// the name the report's definition keeps.

#include <algorithm>
#include <set>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo {

namespace {

ChartRecord* ChercherGraphe(std::vector<ChartRecord>& aGraphes, const std::string& aNom) {
  auto trouve = std::find_if(aGraphes.begin(), aGraphes.end(), [&](const ChartRecord& g) { return g.Name == aNom; });
  return trouve == aGraphes.end() ? nullptr : &*trouve;
}

}  // namespace

std::string MemorySpreadsheet::NouveauNomGraphe() {
  const MemoryWorkbook& classeur = WorkbookChecked();
  // Names recorded by definitions are compared regardless of case, chart names exactly.
  std::set<std::string> definitions;
  std::set<std::string> graphes;
  for (std::size_t i = 0; i < classeur.SheetCount(); ++i) {
    const MemorySheet& feuille = *classeur.SheetAt(i);
    for (auto [ligne, colonne] : feuille.CommentCells()) {
      try {
        const std::string nom = LireNomGrapheCommentaire(DecompresserCommentaireReport(*feuille.Cell(ligne, colonne)->Comment));
        if (!nom.empty()) definitions.insert(LowerAscii(nom));
      } catch (const ExceptionDetail&) {
        // A comment that is no readable definition records no name.
      }
    }
    for (const ChartRecord& graphe : feuille.Charts()) graphes.insert(graphe.Name);
  }
  for (int k = 1;; ++k) {
    const std::string nom = k == 1 ? std::string("zrGraphe") : "zrGraphe_" + std::to_string(k);
    if (!definitions.contains(LowerAscii(nom)) && !graphes.contains(nom)) return nom;
  }
}

void MemorySpreadsheet::Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) {
  if (!aReport) return;
  // The anchor: the given cell, else the anchor of the report under the active cell.
  TzrRange* ancre = aCelluleReport;
  std::unique_ptr<TzrRange> ancreActive;
  if (!ancre) {
    if (std::unique_ptr<TzrRange> active = GetCelluleActive()) ancreActive = GetCelluleCommentaire(active.get());
    ancre = ancreActive.get();
  }
  if (!ancre || !RangeOf(ancre).Sheet()) {
    TzrReport::ClassMessageErreur(Msg(strrs_AucunReportSelectionne), {}, false);
    return;
  }
  MemoryRange& cellule = RangeOf(ancre);
  const std::shared_ptr<MemorySheet> feuille = cellule.Sheet();
  const int ligne = cellule.GetIndexLigne();
  const int colonne = cellule.GetIndexColonne();
  const MemoryCell* celluleAncre = feuille->Cell(ligne, colonne);
  if (!celluleAncre || !celluleAncre->Comment) return;
  const std::string texte = DecompresserCommentaireReport(*celluleAncre->Comment);
  if (!IsCommentaireReport(texte)) return;
  ListeDelimitee definition = LireListeDefinition(texte);
  if (definition.Valeur("EtatType") != "etTableau") {
    TzrReport::ClassMessageErreur(Msg(strrs_GraphiqueUniquementSurTableau), {}, false);
    return;
  }
  const bool hasRupture = LireHasRupture(definition);
  if (!aCelluleReport && hasRupture) {
    // The report under the active cell: one chart per break table.
    SupprimerSheetSauvegarde(nullptr);
    TzrRangeList ancres;
    GetCelluleCommentaireRuptureList(ancres, texte, ancre);
    for (std::size_t i = 0; i < ancres.Count(); ++i) Graphe(aReport, aIsMAJ, ancres.GetItem(i), aIsBoutonGraphe);
    return;
  }

  // Found again by the recorded name, else made under a new one.
  std::string nom = aIsBoutonGraphe ? definition.Valeur("NomGraphe") : aReport->NomGraphe;
  if (aIsMAJ && nom.empty()) return;
  ChartRecord* graphe = nullptr;
  if (aIsBoutonGraphe || (!nom.empty() && !hasRupture)) graphe = ChercherGraphe(feuille->FCharts, nom);
  if (!graphe) {
    nom = NouveauNomGraphe();
    feuille->FCharts.push_back(ChartRecord{nom, {}, gHistogramme});
    graphe = &feuille->FCharts.back();
  }
  graphe->Source = ZonesTableau(definition, ligne, colonne, false, cellule.AdresseString(true)).front();
  graphe->Type = aReport->TypeGraphique();

  // The definition keeps the chart's name for the next run.
  if (definition.Valeur("NomGraphe") != nom) {
    definition.SetValeur("NomGraphe", nom);
    const std::string nouveau = definition.Texte();
    const bool isCompresse = !celluleAncre->Comment->empty() && celluleAncre->Comment->front() == 'c';
    if (nouveau.size() >= kLongueurMaxCommentaire) {
      std::string message = Msg(strrs_TailleCommentaireTropGrande);
      if (!aReport->IsReduireCommentaire) message += "\r\n" + Msg(strrs_TailleCommentaireConseil);
      TzrReport::ClassMessageErreur(message, {}, false);
    } else {
      feuille->SetComment(ligne, colonne, isCompresse ? CompresserCommentaireReport(nouveau) : nouveau);
    }
  }
}

void MemorySpreadsheet::SupprimerGraphe(const std::string& aNomGraphe) {
  std::vector<ChartRecord>& graphes = CurrentSheet()->FCharts;
  // The last chart of that name, as a program searches its charts from the last.
  for (auto it = graphes.rbegin(); it != graphes.rend(); ++it) {
    if (it->Name != aNomGraphe) continue;
    graphes.erase(std::next(it).base());
    return;
  }
}

}  // namespace vantelo
