/*
 * Loads, saves, copies and lays out the pages of a web reporting: a grid of rows and columns with
 * reports at cell positions, merges of cells, row and column sizes, and translations. TzrPageList
 * walks the XML and hands each page element to TzrPage::Charger, which reads everything in the
 * document's own columns and only then calls AdapterBootstrap to bring the grid to at least
 * twelve. Sauver writes the adapted grid, so a page saved and loaded again is not scaled a second
 * time. Setters that differ from the stored value mark the owning reporting as modified; loading
 * and cloning go through the base class setters to avoid that.
 */
#include "web/Page.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/DataSet.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "distribution/DocumentXML.h"
#include "web/Reporting.h"

namespace vantelo {

namespace {

// Integers of the page element: a text that is not one stops the load, naming the element.
int EntierObligatoire(std::string_view aTexte, std::string_view aElement) {
  // A value of 0 is a valid integer here: the test is on the optional, not on the number.
  if (const std::optional<int> valeur = LireEntierDocument(aTexte)) return *valeur;
  throw ExceptionDetail(Msg(strrs_EntierIncorrect, aTexte), std::string(aElement));
}

// A missing child gives an empty string, since pugixml's null nodes can be read without a check.
// Callers therefore treat an absent element and an empty one alike.
std::string TexteEnfant(pugi::xml_node aNoeud, const char* aNom) { return aNoeud.child(aNom).text().get(); }

// The identifier of a stored enumeration when the text names one; nothing otherwise (the page then
// keeps its value).
template <StoredEnum T>
void LireIdentifiant(pugi::xml_node aNoeud, const char* aNom, T& aValeur) {
  const std::string texte = TexteEnfant(aNoeud, aNom);
  if (texte.empty()) return;
  if (const std::optional<T> valeur = TrouverEnumParIdentifiant<T>(texte)) aValeur = *valeur;
}

// Reads a mandatory count and refuses one above the configured limit, before any list is filled up
// to that count. A value equal to the limit passes.
int CompterBorne(std::string_view aTexte, std::string_view aElement) {
  const int valeur = EntierObligatoire(aTexte, aElement);
  const int borne = NombreMaxLigneColonnePage();
  if (valeur > borne)
    throw ExceptionDetail(Msg(strrs_EntierIncorrect, aTexte),
                          std::string(aElement) + " > " + std::to_string(borne));
  return valeur;
}

// Tells GarderElementsInconnus which children of the page element are understood. It has to stay
// in step with Charger and Sauver: Sauver writes the kept unknown elements back after its own, so
// a name written there but absent from this list could end up twice in the document.
bool IsElementPageConnu(std::string_view aNom) {
  static constexpr std::string_view kConnus[] = {
      "NombreLigne", "NombreColonne", "IsVisible", "IsCentPourcent", "CSS", "CouleurFond", "ImageFond",
      "ImageFondRepetition", "Horz", "Vert", "ReportList", "TzrFusionList", "TailleLigneList",
      "TailleColonneList", "Traduction"};
  return std::find(std::begin(kConnus), std::end(kConnus), aNom) != std::end(kConnus);
}

}  // namespace

// The limit on rows and on columns, read from the machine's hive on each call. A key that does not
// open, a value that is absent or not positive, or an exception while reading gives 10000, so a
// settings problem does not stop a page from loading.
int NombreMaxLigneColonnePage() {
  constexpr int kDefaut = 10000;
  try {
    Registry registre(HKEY_LOCAL_MACHINE);
    if (!registre.OpenKeyReadOnly(CleRegistreParametre())) return kDefaut;
    if (auto v = LireEntierReglage(registre, "ReportingNombreMaxLigneColonne"); v && *v > 0) return *v;
  } catch (const std::exception&) {
  }
  return kDefaut;
}

// ---------------------------------------------------------------------------------------------
// TzrTaille

TzrTaille::TzrTaille(TzrComponent* aOwner, TzrList* aList, int aTaille) : TzrComponent(aOwner, aList), Taille(aTaille) {}

// The copy knows aList but is not added to it: the caller does that, as TzrPage::Clone does.
TzrTaille* TzrTaille::Clone(TzrComponent* aNouvelOwner, TzrList* aList) const {
  auto* copie = new TzrTaille(aNouvelOwner, aList, Taille);
  copie->TzrComponent::SetNom(GetNom());
  return copie;
}

void TzrTaille::Charger(pugi::xml_node aXMLNode) {
  const std::string texte = aXMLNode.attribute("TailleLigneColonne").value();
  // An absent or empty attribute means size 0; a text that is present but not an integer stops the
  // load.
  Taille = texte.empty() ? 0 : EntierObligatoire(texte, "TailleLigneColonne");
}

void TzrTaille::Sauver(pugi::xml_node aXMLNode) const {
  aXMLNode.append_child("TzrTaille").append_attribute("TailleLigneColonne").set_value(Taille);
}

// ---------------------------------------------------------------------------------------------
// TzrTailleList

TzrTailleList::~TzrTailleList() { Vider(); }

// The cast is unchecked, so the list must hold nothing but TzrTaille items.
TzrTaille* TzrTailleList::GetItem(std::size_t aIndex) const { return static_cast<TzrTaille*>(TzrList::GetItem(aIndex)); }

TzrTaille* TzrTailleList::Ajouter(TzrComponent* aOwner, int aTaille) {
  auto* taille = new TzrTaille(aOwner, this, aTaille);
  Add(taille);
  return taille;
}

// Appends to what the list already holds; TzrPage::Charger empties it first.
void TzrTailleList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode) {
  for (pugi::xml_node enfant : aXMLNode.children("TzrTaille")) Ajouter(aOwner)->Charger(enfant);
}

void TzrTailleList::Sauver(pugi::xml_node aXMLNode, bool aIsLigne) const {
  pugi::xml_node liste = aXMLNode.append_child(aIsLigne ? "TailleLigneList" : "TailleColonneList");
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(liste);
}

// ---------------------------------------------------------------------------------------------
// TzrPage

TzrPage::TzrPage(TzrComponent* aOwner) : TzrComponent(aOwner) {
  // A new page starts with one row size and one column size, then goes through the same adaptation
  // as a loaded one. Code that fills a fresh page from another source must therefore empty both
  // size lists first.
  FzrTailleLigneList.Ajouter(this);
  FzrTailleColonneList.Ajouter(this);
  AdapterBootstrap();
}

TzrPage::TzrPage(TzrComponent* aOwner, TzrList* aList, const std::string& aNom) : TzrPage(aOwner) {
  SetList(aList);
  // The base setter is called because TzrPage::SetNom would mark the reporting as modified merely
  // for creating a page.
  TzrComponent::SetNom(aNom);
}

TzrPage::~TzrPage() {
  // The reports belong to the project: the page frees them itself.
  FzrReportList.Vider(false);
  FzrTailleLigneList.Vider();
  FzrTailleColonneList.Vider();
}

// Null when the owner is not a TzrReporting; the callers in this code test for it.
TzrReporting* TzrPage::Reporting() const { return dynamic_cast<TzrReporting*>(Owner()); }

void TzrPage::MarquerModifie() {
  if (TzrReporting* reporting = Reporting()) reporting->IsModified = true;
}

void TzrPage::SetNom(const std::string& aNom) {
  // Setting the same name again returns before the mark, so it does not make the reporting look
  // changed.
  if (aNom == GetNom()) return;
  TzrComponent::SetNom(aNom);
  MarquerModifie();
}

void TzrPage::SetzrTraductionListCommaText(std::string_view aTexte) {
  if (aTexte == GetzrTraductionListCommaText()) return;
  TzrComponent::SetzrTraductionListCommaText(aTexte);
  MarquerModifie();
}

std::string TzrPage::CouleurFondHTML() const { return CouleurEnHTML(FCouleurFond); }

std::string TzrPage::Libelle() const {
  const TzrReporting* reporting = Reporting();
  // Without a reporting there is no current language, and GetLibelle receives null.
  return GetLibelle(reporting ? reporting->zrLangue() : nullptr);
}

// Copies the page field by field into a new one owned by aNouvelOwner. The grid is taken as it
// stands, already adapted, so AdapterBootstrap is not run on the copied values. The copy refers to
// the same page list as the source but is not added to it here.
TzrComponent* TzrPage::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* copie = new TzrPage(aNouvelOwner);
  copie->SetList(List());
  copie->TzrComponent::SetNom(aNom);
  copie->TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  copie->FNombreLigne = FNombreLigne;
  copie->FNombreColonne = FNombreColonne;
  copie->FIsVisible = FIsVisible;
  copie->FIsCentPourcent = FIsCentPourcent;
  copie->FStyleCSS = FStyleCSS;
  copie->FCouleurFond = FCouleurFond;
  copie->FImageFond = FImageFond;
  copie->FImageFondRepetition = FImageFondRepetition;
  copie->FImageFondAlignHorz = FImageFondAlignHorz;
  copie->FImageFondAlignVert = FImageFondAlignVert;
  for (std::size_t i = 0; i < FzrFusionList.Count(); ++i) copie->FzrFusionList.Add(FzrFusionList.GetItem(i)->Clone());
  const TzrReporting* source = Reporting();
  TzrComponent* projet = source ? source->Owner() : nullptr;
  for (std::size_t i = 0; i < FzrReportList.Count(); ++i) {
    TzrReport* original = FzrReportList.GetItem(i);
    // Reports are copied through their text: Commentaire writes the definition and
    // ChargerViaCommentaire reads it back into a new report owned by the project, with no error
    // handler and no model replacement. Name and position are not taken from that text, hence the
    // separate assignments.
    auto* report = new TzrReport(projet);
    report->SetNom(original->GetNom());
    report->SetList(&copie->FzrReportList);
    report->PositionLigne = original->PositionLigne;
    report->PositionColonne = original->PositionColonne;
    copie->FzrReportList.Add(report);
    report->ChargerViaCommentaire(nullptr, original->Commentaire(1, 1, 1, 1, std::string(), false, false, false), true,
                                  false, nullptr, {}, {});
  }
  // The constructor has already put sizes in both lists; without emptying them the copied sizes
  // would come after those and be shifted.
  copie->FzrTailleLigneList.Vider();
  copie->FzrTailleColonneList.Vider();
  for (std::size_t i = 0; i < FzrTailleLigneList.Count(); ++i)
    copie->FzrTailleLigneList.Add(FzrTailleLigneList.GetItem(i)->Clone(copie, &copie->FzrTailleLigneList));
  for (std::size_t i = 0; i < FzrTailleColonneList.Count(); ++i)
    copie->FzrTailleColonneList.Add(FzrTailleColonneList.GetItem(i)->Clone(copie, &copie->FzrTailleColonneList));
  if (FElementsInconnus) {
    copie->FElementsInconnus = std::make_unique<pugi::xml_document>();
    // The reset makes a deep copy, so the two pages do not share XML nodes.
    copie->FElementsInconnus->reset(*FElementsInconnus);
  }
  return copie;
}

void TzrPage::Liberer() { delete this; }

// Reads a page element into this page. The order matters: the counts come first because the sizes
// are completed up to them, and the adaptation to twelve columns comes last because it moves
// reports, merges and widths together. aIndexPage is used only in the reports' identifiers.
void TzrPage::Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreurChargement,
                      const std::string& aIndexPage) {
  // 1. Name and settings.
  TzrComponent::SetNom(aXMLNode.attribute("Nom").value());
  FNombreLigne = CompterBorne(TexteEnfant(aXMLNode, "NombreLigne"), "NombreLigne");
  FNombreColonne = CompterBorne(TexteEnfant(aXMLNode, "NombreColonne"), "NombreColonne");
  // An unreadable or missing flag does not stop the load: the page is then visible and not at full
  // width.
  FIsVisible = LireBooleenDocument(TexteEnfant(aXMLNode, "IsVisible")).value_or(true);
  FIsCentPourcent = LireBooleenDocument(TexteEnfant(aXMLNode, "IsCentPourcent")).value_or(false);
  FStyleCSS = TexteEnfant(aXMLNode, "CSS");
  const std::optional<int> couleur = LireEntierDocument(TexteEnfant(aXMLNode, "CouleurFond"));
  // White when the document gives no readable colour.
  FCouleurFond = couleur ? static_cast<TColor>(*couleur) : TColor{0xFFFFFF};
  FImageFond = TexteEnfant(aXMLNode, "ImageFond");
  LireIdentifiant(aXMLNode, "ImageFondRepetition", FImageFondRepetition);
  LireIdentifiant(aXMLNode, "Horz", FImageFondAlignHorz);
  LireIdentifiant(aXMLNode, "Vert", FImageFondAlignVert);
  TzrReporting* reporting = Reporting();
  GarderElementsInconnus(aXMLNode, &IsElementPageConnu, FElementsInconnus, this,
                         (reporting ? reporting->GetNom() + " - " : std::string()) + GetNom(), aGererErreurChargement);

  // 2. Reports, owned by the web project, each reading its definition.
  FzrReportList.Vider(false);
  TzrComponent* projet = reporting ? reporting->Owner() : nullptr;
  TRemplacerModele remplacer;
  // Without a reporting the function stays empty, and the reports are loaded with no replacement
  // of models.
  if (reporting)
    remplacer = [reporting](TzrReport* aReport, const std::string& aNomModele, const std::string& aNomDossier) {
      reporting->RemplacerModeleDossierDiffuse(aReport, aNomModele, aNomDossier);
    };
  for (pugi::xml_node enfant : aXMLNode.child("ReportList").children()) {
    if (enfant.type() != pugi::node_element) continue;
    // Both positions are read before the report is created, so an incorrect integer throws with no
    // report left half built.
    const int ligne = EntierObligatoire(enfant.attribute("Ligne").value(), "Ligne");
    const int colonne = EntierObligatoire(enfant.attribute("Colonne").value(), "Colonne");
    auto* report = new TzrReport(projet);
    report->SetNom(enfant.attribute("Nom").value());
    report->SetList(&FzrReportList);
    FzrReportList.Add(report);
    report->PositionLigne = ligne;
    report->PositionColonne = colonne;
    // Built from the page's index and the cell as the document gives it: page 2, row 1, column 3
    // gives "condition_p2l1c3". The scaling done at the end moves PositionColonne but does not
    // rewrite this text.
    report->Identifiant =
        "condition_p" + aIndexPage + "l" + std::to_string(ligne) + "c" + std::to_string(colonne);
    report->ChargerViaCommentaire(nullptr, enfant.text().get(), true, false, nullptr, aGererErreurChargement,
                                  remplacer);
  }

  // 3. Merges.
  FzrFusionList.Vider();
  FzrFusionList.Charger(aXMLNode.child("TzrFusionList"));

  // 4. Sizes, completed up to the counts.
  const auto lireTailles = [this](TzrTailleList& aListe, pugi::xml_node aNoeud, int aNombre) {
    // Sizes missing from the document are added with the default; sizes beyond the count are kept
    // at this stage.
    aListe.Vider();
    aListe.Charger(this, aNoeud);
    while (static_cast<int>(aListe.Count()) < aNombre) aListe.Ajouter(this);
  };
  lireTailles(FzrTailleLigneList, aXMLNode.child("TailleLigneList"), FNombreLigne);
  lireTailles(FzrTailleColonneList, aXMLNode.child("TailleColonneList"), FNombreColonne);

  // 5. Translations; a legacy "None" entry is folded into "Aucune" and marks the reporting.
  StringList traductions;
  for (pugi::xml_node langue : aXMLNode.child("Traduction").children("Langue"))
    traductions.Add(std::string(langue.attribute("Id").value()) + "=" + langue.attribute("Valeur").value());
  zrTraductionList().Clear();
  // The base setter leaves the modified mark alone. The mark is decided just below from the list
  // as it was read, where a legacy name is still visible.
  TzrComponent::SetzrTraductionListCommaText(traductions.CommaText());
  if (traductions.IndexOfName(kIdNoneLegacy) >= 0) MarquerModifie();

  // 6. Twelve columns.
  AdapterBootstrap();
}

// Writes the page as a child of aXMLNode. It is not const because a report without a position is
// placed on the way, which changes that report.
void TzrPage::Sauver(pugi::xml_node aXMLNode) {
  pugi::xml_node page = aXMLNode.append_child("TzrPage");
  page.append_attribute("Nom").set_value(GetNom().c_str());
  page.append_child("NombreLigne").text().set(FNombreLigne);
  page.append_child("NombreColonne").text().set(FNombreColonne);
  page.append_child("IsVisible").text().set(EcrireBooleenDocument(FIsVisible));
  page.append_child("IsCentPourcent").text().set(EcrireBooleenDocument(FIsCentPourcent));
  page.append_child("CSS").text().set(FStyleCSS.c_str());
  page.append_child("CouleurFond").text().set(static_cast<int>(FCouleurFond));
  page.append_child("ImageFond").text().set(FImageFond.c_str());
  page.append_child("ImageFondRepetition").text().set(std::string(IdentifiantEnum(FImageFondRepetition)).c_str());
  page.append_child("Horz").text().set(std::string(IdentifiantEnum(FImageFondAlignHorz)).c_str());
  page.append_child("Vert").text().set(std::string(IdentifiantEnum(FImageFondAlignVert)).c_str());
  pugi::xml_node reports = page.append_child("ReportList");
  for (std::size_t i = 0; i < FzrReportList.Count(); ++i) {
    TzrReport* report = FzrReportList.GetItem(i);
    // Rows and columns count from 1, so 0 means that the report has no cell yet.
    if (report->PositionLigne == 0 || report->PositionColonne == 0) PlacerReport(report);
    pugi::xml_node element = reports.append_child("Report");
    element.append_attribute("Nom").set_value(report->GetNom().c_str());
    element.append_attribute("Ligne").set_value(report->PositionLigne);
    element.append_attribute("Colonne").set_value(report->PositionColonne);
    // The same call as in Clone; Charger reads this text back through ChargerViaCommentaire.
    element.text().set(report->Commentaire(1, 1, 1, 1, std::string(), false, false, false).c_str());
  }
  FzrFusionList.Sauver(page);
  FzrTailleLigneList.Sauver(page, true);
  FzrTailleColonneList.Sauver(page, false);
  pugi::xml_node traduction = page.append_child("Traduction");
  const StringList& traductions = zrTraductionList();
  for (std::size_t i = 0; i < traductions.Count(); ++i) {
    pugi::xml_node langue = traduction.append_child("Langue");
    langue.append_attribute("Id").set_value(traductions.Names(i).c_str());
    langue.append_attribute("Valeur").set_value(traductions.ValueFromIndex(i).c_str());
  }
  if (FElementsInconnus)
    for (pugi::xml_node element : FElementsInconnus->children()) page.append_copy(element);
}

// Puts a new report in the cell of an old one, under the same name. The list is read from the old
// report before its link is cleared. The old report is detached, not deleted, and stays the
// caller's concern.
void TzrPage::RemplacerReport(TzrReport* aAncienReport, TzrReport* aNouveauReport) {
  aNouveauReport->SetNom(aAncienReport->GetNom());
  aNouveauReport->PositionLigne = aAncienReport->PositionLigne;
  aNouveauReport->PositionColonne = aAncienReport->PositionColonne;
  aNouveauReport->SetList(aAncienReport->List());
  FzrReportList.Remove(aAncienReport);
  aAncienReport->SetList(nullptr);
  FzrReportList.Add(aNouveauReport);
}

// Looks for the first free cell, row by row from the left, gives it to the report and tells the
// user. The top-left cell of a merge can be taken; the other cells it covers cannot.
void TzrPage::PlacerReport(TzrReport* aReport) {
  // The occupied cells once; within a row, a merge's covered cells are stepped over at once, so
  // the scan stays within rows x (reports + merges) even on a grid one merge covers whole.
  std::set<std::pair<int, int>> occupees;
  for (std::size_t i = 0; i < FzrReportList.Count(); ++i) {
    const TzrReport* report = FzrReportList.GetItem(i);
    // The report being placed may itself be in this list. Its row or column of 0 matches no
    // scanned cell, so it does not block anything.
    occupees.emplace(report->PositionLigne, report->PositionColonne);
  }
  // The merges covering the row come from a sweep over the merges sorted by their first row.
  std::vector<const TzrFusion*> parPremiereLigne;
  for (std::size_t i = 0; i < FzrFusionList.Count(); ++i) parPremiereLigne.push_back(FzrFusionList.GetItem(i));
  std::sort(parPremiereLigne.begin(), parPremiereLigne.end(),
            [](const TzrFusion* a, const TzrFusion* b) { return a->PremiereLigne < b->PremiereLigne; });
  std::size_t suivante = 0;
  std::vector<const TzrFusion*> couvrantes;
  for (int ligne = 1; ligne <= FNombreLigne; ++ligne) {
    // Keeps only the merges still reaching this row; the loop below then adds those starting at or
    // before it. Each merge is taken from the sorted list once.
    std::erase_if(couvrantes, [ligne](const TzrFusion* f) { return f->DerniereLigne < ligne; });
    for (; suivante < parPremiereLigne.size() && parPremiereLigne[suivante]->PremiereLigne <= ligne; ++suivante)
      if (parPremiereLigne[suivante]->DerniereLigne >= ligne) couvrantes.push_back(parPremiereLigne[suivante]);
    for (int colonne = 1; colonne <= FNombreColonne; ++colonne) {
      // The furthest column a merge covers from here, this cell not being its top-left one.
      int fin = 0;
      for (const TzrFusion* fusion : couvrantes) {
        if (colonne < fusion->PremiereColonne || colonne > fusion->DerniereColonne) continue;
        if (ligne == fusion->PremiereLigne && colonne == fusion->PremiereColonne) continue;
        fin = std::max(fin, fusion->DerniereColonne);
      }
      if (fin > 0) {
        // The loop's own increment then moves past the merge. With a merge over rows 1 to 2 and
        // columns 2 to 4, row 1 offers column 2, then jumps from 3 to 5; row 2 jumps from 2 to 5.
        colonne = fin;
        continue;
      }
      if (occupees.contains({ligne, colonne})) continue;
      aReport->PositionLigne = ligne;
      aReport->PositionColonne = colonne;
      MontrerMessage(Msg(strrs_ReportRepositionne, std::to_string(ligne), std::to_string(colonne)), mtInformation,
                     Boutons({mbOK}));
      return;
    }
  }
  ++FNombreLigne;
  FzrTailleLigneList.Ajouter(this);
}

// Turns each of the first aNombre columns into aFacteur columns. Column c becomes the range from
// f*c - f + 1 to f*c: with a factor of 4, column 2 becomes 5 to 8, and a merge over columns 2 to 3
// becomes 5 to 12. FNombreColonne is left to the caller. MyTag is 0 for a merge still to widen and
// 1 for one done, so that none is widened twice.
void TzrPage::Redimensionner(int aFacteur, int aNombre) {
  // a. Every merge unvisited.
  for (std::size_t i = 0; i < FzrFusionList.Count(); ++i) FzrFusionList.GetItem(i)->MyTag = 0;
  // b. Each report widens its anchored merge (the first one not yet widened, in list order), or
  // gains one over its row. The merges by their top-left cell, so that this stays linear.
  using Ancre = std::pair<std::pair<int, int>, std::size_t>;
  // Holds the cells as they were before scaling. The search must use these, since the merges
  // themselves change during the loop.
  std::vector<Ancre> parAncre;
  parAncre.reserve(FzrFusionList.Count());
  for (std::size_t i = 0; i < FzrFusionList.Count(); ++i) {
    const TzrFusion* fusion = FzrFusionList.GetItem(i);
    parAncre.push_back({{fusion->PremiereLigne, fusion->PremiereColonne}, i});
  }
  std::sort(parAncre.begin(), parAncre.end());
  // Taken before new merges are appended: those are created with scaled columns already.
  const std::size_t nombreFusions = FzrFusionList.Count();
  for (std::size_t i = 0; i < FzrReportList.Count(); ++i) {
    TzrReport* report = FzrReportList.GetItem(i);
    const int colonne = report->PositionColonne;
    TzrFusion* ancree = nullptr;
    const std::pair<int, int> cellule{report->PositionLigne, colonne};
    // Index 0 makes the search land on the earliest merge in list order among those sharing the
    // cell. Two reports in one cell thus take one merge each, if there are two.
    for (auto it = std::lower_bound(parAncre.begin(), parAncre.end(), Ancre{cellule, 0});
         it != parAncre.end() && it->first == cellule; ++it) {
      TzrFusion* fusion = FzrFusionList.GetItem(it->second);
      if (fusion->MyTag == 0) {
        ancree = fusion;
        break;
      }
    }
    if (ancree) {
      ancree->MyTag = 1;
      ancree->PremiereColonne = aFacteur * ancree->PremiereColonne - aFacteur + 1;
      ancree->DerniereColonne = aFacteur * ancree->DerniereColonne;
    } else {
      // A report without a merge of its own would otherwise shrink to one of the new narrow
      // columns; this merge keeps it over the full width of its former column.
      auto* fusion = FzrFusionList.Add(std::make_unique<TzrFusion>(
          report->PositionLigne, aFacteur * colonne - aFacteur + 1, report->PositionLigne, aFacteur * colonne));
      fusion->MyTag = 1;
    }
    report->PositionColonne = aFacteur * colonne - aFacteur + 1;
  }
  // c. The other merges (those appended in b are done).
  for (std::size_t i = 0; i < nombreFusions; ++i) {
    TzrFusion* fusion = FzrFusionList.GetItem(i);
    if (fusion->MyTag != 0) continue;
    fusion->PremiereColonne = aFacteur * fusion->PremiereColonne - aFacteur + 1;
    fusion->DerniereColonne = aFacteur * fusion->DerniereColonne;
  }
  // d. Each of the first n widths followed by f - 1 empty ones.
  std::vector<int> tailles;
  // With a factor of 4 and widths 100, 0, 50, the result is 100 0 0 0, 0 0 0 0, 50 0 0 0. A
  // missing width counts as 0, and widths beyond aNombre are dropped. The values are gathered
  // first because the list is emptied before being refilled.
  for (int i = 0; i < aNombre; ++i) {
    tailles.push_back(static_cast<std::size_t>(i) < FzrTailleColonneList.Count() ? FzrTailleColonneList.GetItem(i)->Taille
                                                                                 : 0);
    for (int k = 1; k < aFacteur; ++k) tailles.push_back(0);
  }
  FzrTailleColonneList.Vider();
  for (int taille : tailles) FzrTailleColonneList.Ajouter(this, taille);
}

void TzrPage::AdapterBootstrap() {
  // 1. Scaling of the pages that divide 12.
  switch (FNombreColonne) {
    // In each of these calls the factor times the count gives 12.
    case 1: Redimensionner(12, 1); break;
    case 2: Redimensionner(6, 2); break;
    case 3: Redimensionner(4, 3); break;
    case 4: Redimensionner(3, 4); break;
    case 6: Redimensionner(2, 6); break;
    // Five does not divide 12, so the page is treated as six columns with an empty sixth. The
    // former columns start at 1, 3, 5, 7 and 9, and columns 11 and 12 stay free.
    case 5:
      FzrTailleColonneList.Ajouter(this);
      Redimensionner(2, 6);
      break;
    // Pages of 7 to 11 columns keep their positions and gain empty columns on the right in step 2;
    // pages of 12 or more keep their columns.
    default: break;
  }
  // 2. Twelve columns at least.
  if (FNombreColonne < 12) {
    while (FzrTailleColonneList.Count() < 12) FzrTailleColonneList.Ajouter(this);
    // Set only once the scaling is done, and what makes a second call harmless: 12 falls in the
    // default case.
    FNombreColonne = 12;
  }
  // 3. Earlier merges win over later ones whose rows partly overlap theirs. A merge of one row can
  // partly overlap no row range, so only the merges over several rows are compared; each is
  // compared with every earlier one, those dropped afterwards included (they go from the last).
  std::vector<std::size_t> plusieursLignes;
  std::vector<bool> aSupprimer(FzrFusionList.Count(), false);
  for (std::size_t i = 0; i < FzrFusionList.Count(); ++i) {
    const TzrFusion* fusion = FzrFusionList.GetItem(i);
    if (fusion->PremiereLigne >= fusion->DerniereLigne) continue;
    for (std::size_t j : plusieursLignes) {
      if (FzrFusionList.GetItem(j)->IsIncompatible(*fusion)) {
        aSupprimer[i] = true;
        break;
      }
    }
    plusieursLignes.push_back(i);
  }
  // Going from the last index down keeps the remaining indices valid while merges are removed.
  // Index 0 needs no test, as no earlier merge can rule it out.
  for (std::size_t i = FzrFusionList.Count(); i-- > 1;)
    if (aSupprimer[i]) FzrFusionList.Supprimer(i);
}

// ---------------------------------------------------------------------------------------------
// TzrPageList

TzrPage* TzrPageList::GetItem(std::size_t aIndex) const { return static_cast<TzrPage*>(TzrList::GetItem(aIndex)); }

// Appends the pages found under aXMLNode to the list, without emptying it first.
void TzrPageList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode,
                          const TGererErreurChargement& aGererErreurChargement) {
  int position = -1;
  for (pugi::xml_node enfant = aXMLNode.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() != pugi::node_element) continue;
    // Counts every element, not only pages, starting at 0: a page preceded by one other element
    // gets index 1, which then appears in its reports' identifiers.
    ++position;
    if (std::string_view(enfant.name()) != "TzrPage") continue;
    auto* page = new TzrPage(aOwner);
    page->SetList(this);
    // Added before loading, so the list already holds the page if Charger throws on an incorrect
    // integer.
    Add(page);
    page->Charger(enfant, aGererErreurChargement, std::to_string(position));
  }
}

void TzrPageList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node liste = aXMLNode.append_child("TzrPageList");
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(liste);
}

}  // namespace vantelo
