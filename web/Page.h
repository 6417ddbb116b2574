#pragma once
// The pages of a web reporting: a grid of rows and columns holding reports, each at a row and a
// column and possibly spread over a merged rectangle, with the heights of its rows and the widths
// of its columns. The portal lays pages out on 12 columns, so every page is brought to 12 columns
// when it is made and each time it is read (AdapterBootstrap).
//
// The page element of the ".rep" document:
//   <TzrPage Nom="...">
//     NombreLigne, NombreColonne, IsVisible ("-1"/"0"), IsCentPourcent, CSS, CouleurFond, ImageFond,
//     ImageFondRepetition, Horz, Vert,
//     <ReportList><Report Nom="" Ligne="" Colonne="">definition text</Report>...</ReportList>,
//     <TzrFusionList>..., <TailleLigneList><TzrTaille TailleLigneColonne=""/>...,
//     <TailleColonneList>..., <Traduction><Langue Id="" Valeur=""/>...</Traduction>
//   </TzrPage>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"

namespace vantelo {

class TzrReporting;

// One row height or column width.
class TzrTaille : public TzrComponent {
 public:
  TzrTaille(TzrComponent* aOwner, TzrList* aList, int aTaille = 0);
  int Taille = 0;
  using TzrComponent::Clone;
  // Same name and size, attached to aList (not added to it).
  TzrTaille* Clone(TzrComponent* aNouvelOwner, TzrList* aList) const;
  // Taille := the integer of "TailleLigneColonne"; 0 when the attribute is missing or empty.
  // Throws ExceptionDetail when it holds something else than an integer.
  void Charger(pugi::xml_node aXMLNode);
  // Adds a child "TzrTaille" with that attribute.
  void Sauver(pugi::xml_node aXMLNode) const;
};

// Sizes in order; position i holds row or column i + 1. Owns its sizes.
class TzrTailleList : public TzrList {
 public:
  ~TzrTailleList() override;
  TzrTaille* GetItem(std::size_t aIndex) const;
  // Appends a size of aTaille owned by aOwner.
  TzrTaille* Ajouter(TzrComponent* aOwner, int aTaille = 0);
  // One new size per child named exactly "TzrTaille", in order; other children are skipped.
  void Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode);
  // "TailleLigneList" (rows) or "TailleColonneList" and every size under it.
  void Sauver(pugi::xml_node aXMLNode, bool aIsLigne) const;
  // Frees every size.
  void Vider() { TzrList::Vider(false); }
};

// The largest row or column count a stored page may give (machine setting
// "ReportingNombreMaxLigneColonne" under the parameter key; 10000 by default): a document asking
// for more is refused instead of making millions of size objects.
int NombreMaxLigneColonnePage();

class TzrPage : public TzrComponent {
 public:
  // The defaults: 1 row, one row size and one column size, then AdapterBootstrap (12 columns).
  explicit TzrPage(TzrComponent* aOwner);
  TzrPage(TzrComponent* aOwner, TzrList* aList, const std::string& aNom);
  ~TzrPage() override;

  // The reporting that owns the page, or nullptr.
  TzrReporting* Reporting() const;

  // The name and the translations mark the reporting modified when they change.
  void SetNom(const std::string& aNom) override;
  void SetzrTraductionListCommaText(std::string_view aTexte) override;

  TzrReportList& zrReportList() { return FzrReportList; }
  const TzrReportList& zrReportList() const { return FzrReportList; }
  TzrFusionList& zrFusionList() { return FzrFusionList; }
  const TzrFusionList& zrFusionList() const { return FzrFusionList; }
  TzrTailleList& zrTailleLigneList() { return FzrTailleLigneList; }
  const TzrTailleList& zrTailleLigneList() const { return FzrTailleLigneList; }
  TzrTailleList& zrTailleColonneList() { return FzrTailleColonneList; }
  const TzrTailleList& zrTailleColonneList() const { return FzrTailleColonneList; }

  int NombreLigne() const { return FNombreLigne; }
  void SetNombreLigne(int Value) { Changer(FNombreLigne, Value); }
  int NombreColonne() const { return FNombreColonne; }
  void SetNombreColonne(int Value) { Changer(FNombreColonne, Value); }
  bool IsVisible() const { return FIsVisible; }
  void SetIsVisible(bool Value) { Changer(FIsVisible, Value); }
  bool IsCentPourcent() const { return FIsCentPourcent; }
  void SetIsCentPourcent(bool Value) { Changer(FIsCentPourcent, Value); }
  const std::string& StyleCSS() const { return FStyleCSS; }
  void SetStyleCSS(const std::string& Value) { Changer(FStyleCSS, Value); }
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor Value) { Changer(FCouleurFond, Value); }
  // "#rrggbb".
  std::string CouleurFondHTML() const;
  const std::string& ImageFond() const { return FImageFond; }
  void SetImageFond(const std::string& Value) { Changer(FImageFond, Value); }
  TRepetitionType ImageFondRepetition() const { return FImageFondRepetition; }
  void SetImageFondRepetition(TRepetitionType Value) { Changer(FImageFondRepetition, Value); }
  TAlignementHorzType ImageFondAlignHorz() const { return FImageFondAlignHorz; }
  void SetImageFondAlignHorz(TAlignementHorzType Value) { Changer(FImageFondAlignHorz, Value); }
  TAlignementVertType ImageFondAlignVert() const { return FImageFondAlignVert; }
  void SetImageFondAlignVert(TAlignementVertType Value) { Changer(FImageFondAlignVert, Value); }
  // The label in the reporting's effective language.
  std::string Libelle() const;

  // A page of the same class named aNom for aNouvelOwner (a reporting): counts, flags, style,
  // colour and background, a copy of every merge, of every report (its definition written and
  // read back, owned by the source reporting's project) and of the sizes.
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  // Frees the reports, the merges and the sizes, then the page.
  void Liberer() override;

  // Reads the page element. A count, position or size that is no integer, or a count beyond
  // NombreMaxLigneColonnePage, throws ExceptionDetail and the load stops there. Elements this
  // reader does not know are reported through the handler (else the journal) and written back.
  void Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreurChargement,
               const std::string& aIndexPage);
  // Adds the page element under aXMLNode; a report without a cell is placed first.
  void Sauver(pugi::xml_node aXMLNode);

  // aNouveauReport takes aAncienReport's name, row, column and list; the old one leaves the page
  // (not freed), the new one is appended.
  void RemplacerReport(TzrReport* aAncienReport, TzrReport* aNouveauReport);
  // Brings the page to 12 columns (scaling 1 to 6 columns, widening 7 to 11), then drops the
  // merges whose rows partly overlap an earlier merge's.
  void AdapterBootstrap();
  // Gives a report with row or column 0 the first free cell (message shown); a full grid gains
  // a row and the report keeps its position for this write.
  void PlacerReport(TzrReport* aReport);

 private:
  template <typename T>
  void Changer(T& aChamp, const T& aValeur) {
    if (aChamp == aValeur) return;
    aChamp = aValeur;
    MarquerModifie();
  }
  void MarquerModifie();
  void Redimensionner(int aFacteur, int aNombre);

  TzrReportList FzrReportList;
  int FNombreLigne = 1;
  int FNombreColonne = 1;
  bool FIsVisible = true;
  bool FIsCentPourcent = false;
  std::string FStyleCSS;
  TColor FCouleurFond = 0xFFFFFF;
  std::string FImageFond;
  TRepetitionType FImageFondRepetition = rNoRepeat;
  TAlignementHorzType FImageFondAlignHorz = ahGauche;
  TAlignementVertType FImageFondAlignVert = avHaut;
  TzrFusionList FzrFusionList;
  TzrTailleList FzrTailleLigneList;
  TzrTailleList FzrTailleColonneList;
  // The page's elements this reader does not know, kept for write-back.
  std::unique_ptr<pugi::xml_document> FElementsInconnus;
};

class TzrPageList : public TzrList {
 public:
  TzrPage* GetItem(std::size_t aIndex) const;
  // One new page (owner aOwner) per child named exactly "TzrPage", read with its position among
  // all children of aXMLNode as page index.
  void Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreurChargement);
  // "TzrPageList" and the pages under it, in order.
  void Sauver(pugi::xml_node aXMLNode) const;
};

}  // namespace vantelo
