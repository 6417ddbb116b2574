#pragma once
// An in-memory driver that also finds the reports of its workbook: every cell whose comment is a
// report definition is an anchor, found through the selection, a sheet or the whole workbook in
// reading order; installed as the process's spreadsheet class for the tests of bulk operations.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Editeur.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"

namespace vantelo::testing {

class ClasseurAncres : public MemorySpreadsheet {
 public:
  using MemorySpreadsheet::MemorySpreadsheet;

  void GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) override {
    auto* poignee = dynamic_cast<MemorySheetHandle*>(aFeuille);
    if (poignee) Ancres(aList, poignee->Sheet());
  }
  void GetRangeCommentaireReportClasseur(TzrRangeList& aList) override {
    const auto& classeur = ConnectedWorkbook();
    for (std::size_t i = 0; i < classeur->SheetCount(); ++i) {
      if (classeur->SheetAt(i)->Visibility() == SheetVisibility::VeryHidden) continue;
      Ancres(aList, classeur->SheetAt(i));
    }
  }
  void GetRangeCommentaireReportSelected(TzrRangeList& aList) override {
    std::vector<std::string> vues;
    std::unique_ptr<TzrRange> selection = GetSelection();
    std::unique_ptr<TzrRangeList> cellules = selection->DecouperRange();
    for (std::size_t i = 0; i < cellules->Count(); ++i) {
      std::unique_ptr<TzrRange> ancre = GetCelluleCommentaire(cellules->GetItem(i));
      if (!ancre) continue;
      std::string adresse = ancre->AdresseString(true);
      bool dejaVue = false;
      for (const auto& vue : vues) dejaVue = dejaVue || vue == adresse;
      if (dejaVue) continue;
      vues.push_back(std::move(adresse));
      aList.Add(std::move(ancre));
    }
  }
  bool IsReportSelected() override {
    TzrRangeList liste;
    GetRangeCommentaireReportSelected(liste);
    return liste.Count() > 0;
  }

 private:
  void Ancres(TzrRangeList& aList, const std::shared_ptr<MemorySheet>& aFeuille) {
    for (auto [ligne, colonne] : aFeuille->CommentCells()) {
      // A compressed definition starts with "c" before the marker.
      std::string_view texte = *aFeuille->Cell(ligne, colonne)->Comment;
      if (!texte.empty() && texte.front() == 'c') texte.remove_prefix(1);
      if (!IsCommentaireReport(texte)) continue;
      aList.Add(std::make_unique<MemoryRange>(ConnectedWorkbook(), aFeuille,
                                              std::vector{TRectangleCellules{ligne, colonne, ligne, colonne}}));
    }
  }
};

class ClasseurAncresClass : public MemorySpreadsheetClass {
 public:
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override {
    return std::make_unique<ClasseurAncres>(aReport);
  }
};

inline void InstallerClasseurAncres(TTableurType aType = tExcel) {
  DefinirClassesTableur(aType, std::make_shared<ClasseurAncresClass>(), std::make_shared<MemoryRangeClass>(), nullptr);
}

}  // namespace vantelo::testing
