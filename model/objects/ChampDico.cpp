/*
 * Keeps the field dictionary of a connection as an XML list and stamps its entries onto calculated
 * fields. The list is registered as a factory at load time, then read and written by
 * TzrChampDicoList, with each entry adding two names to the inherited field content. PasserDsDico
 * looks for the first entry matching a field's connection, table and column, copies its settings,
 * and wraps the formula when the source type and new type differ in a way Conversion knows.
 */
#include "model/objects/ChampDico.h"

#include <filesystem>
#include <system_error>

#include "connectivity/Connexion.h"
#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {

namespace {

// Connections own this list whenever the model subsystem is linked in (a load-time function, as
// for the model list).
[[gnu::constructor]] void InstallerFabriqueAuChargement() {
  InstallerFabriqueChampDicoList(
      []() -> std::unique_ptr<TzrChampDicoListBase> { return std::make_unique<TzrChampDicoList>(); });
}

constexpr int kTailleEntree = 50;

// The conversion that a column of type aSource needs to become a field of type aNouveau.
const char* Conversion(TChampType aSource, TChampType aNouveau, bool aIsExcel) {
  // A null result means the formula stays unwrapped: same type on both sides, or a pair with no
  // conversion, such as boolean to number.
  switch (aSource) {
    case ftzrTexte:
      switch (aNouveau) {
        case ftzrBooleen: return "StrToBool";
        case ftzrNumerique: return "StrToCurr";
        // Workbook cells already hold dates and times.
        case ftzrDateTime: return aIsExcel ? nullptr : "StrToDateTime";
        case ftzrDate: return aIsExcel ? nullptr : "StrToDate";
        case ftzrTime: return aIsExcel ? nullptr : "StrToTime";
        default: return nullptr;
      }
    case ftzrBooleen: return aNouveau == ftzrTexte ? "BoolToStr" : nullptr;
    case ftzrNumerique: return aNouveau == ftzrTexte ? "CurrToStr" : nullptr;
    case ftzrDateTime:
      switch (aNouveau) {
        case ftzrTexte: return "DateTimeToStr";
        case ftzrDate: return "DateOf";
        case ftzrTime: return "TimeOf";
        default: return nullptr;
      }
    case ftzrDate: return aNouveau == ftzrTexte ? "DateToStr" : nullptr;
    case ftzrTime: return aNouveau == ftzrTexte ? "TimeToStr" : nullptr;
  }
  return nullptr;
}

}  // namespace

// The cast is on a reference, so a list of another class raises std::bad_cast instead of giving a
// null result.
TzrChampDicoList& ChampDicoListDe(TzrConnexion& aConnexion) {
  return dynamic_cast<TzrChampDicoList&>(aConnexion.ChampDicoList());
}

// ---------------------------------------------------------------------------------------------
// TzrChampDico

TzrChampDico::TzrChampDico(TzrComponent* aOwner) : TzrChampBI(aOwner) {
  StockerTaille(kTailleEntree);
  // MasqueNatifParDefaut hands over a copy, so the entry owns its mask and does not share the
  // process-wide one.
  SetzrMasque(MasqueNatifParDefaut());
}

void TzrChampDico::Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur) {
  TzrChampBI::Charger(aXMLNode, aGererErreur);
  NomTable = aXMLNode.child("NomTable").text().as_string();
  NomSource = aXMLNode.child("NomSource").text().as_string();
}

pugi::xml_node TzrChampDico::Sauver(pugi::xml_node aXMLNode) {
  // The base call returns the element it wrote; both names must go under that same element because
  // Charger looks for them there.
  pugi::xml_node element = TzrChampBI::Sauver(aXMLNode);
  element.append_child("NomTable").text().set(NomTable.c_str());
  element.append_child("NomSource").text().set(NomSource.c_str());
  return element;
}

// ---------------------------------------------------------------------------------------------
// TzrChampDicoList

TzrChampDico* TzrChampDicoList::GetItem(std::size_t aIndex) const {
  return &dynamic_cast<TzrChampDico&>(*TzrList::GetItem(aIndex));
}

void TzrChampDicoList::Charger(TzrComponent* aOwner, const std::string& aFichier) {
  std::error_code ec;
  // With the error_code overload a failed check does not throw: it gives false and is treated like
  // a missing file.
  if (!std::filesystem::exists(aFichier, ec)) return;
  pugi::xml_document document;
  const pugi::xml_parse_result resultat = document.load_file(aFichier.c_str());
  if (!resultat) throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, aFichier), resultat.description());
  Vider(false);
  TzrChampBIList::Charger(aOwner, document.document_element());
}

void TzrChampDicoList::Sauver(const std::string& aFichier) const {
  pugi::xml_document document;
  pugi::xml_node racine = document.append_child(NomClasse().c_str());
  // Entries are written in list order, which matters because the first match wins in PasserDsDico.
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(racine);
  EcrireDocumentXML(document, aFichier);
}

bool TzrChampDicoList::PasserDsDico(const TzrModele* aModele, TzrChampBI& aChamp) const {
  TzrChamp* source = aChamp.zrChampSource();
  const TzrModele* modele = aChamp.GetModele();
  const TzrTable* table = source ? source->GetTable() : nullptr;
  // A field without a source column, model or table cannot be matched and is left unchanged.
  if (!source || !modele || !table) return false;
  const TzrComponent* connexion = modele->Owner();
  const std::string nomTable = table->GetNom();
  const std::string nomSource = source->GetNom();
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrChampDico* entree = GetItem(i);
    // Owners are compared by pointer, so entries must have been loaded with the model's own
    // connection as owner.
    if (entree->Owner() != connexion) continue;
    // "<all>" has no lower priority: placed before an entry naming the exact table, it wins for
    // the same column.
    if (entree->NomTable != nomTable && entree->NomTable != "<all>") continue;
    if (entree->NomSource != nomSource) continue;

    // Taken before the setters run, so the text wrapped below is the one the field had on entry.
    const std::string formule = aChamp.GetTexteFormule();
    aChamp.SetNom(entree->GetNom());
    aChamp.SetTypeChamp(entree->TypeChamp());
    aChamp.SetTaille(entree->Taille());
    aChamp.SetDescription(entree->Description());
    aChamp.SetQualification(entree->Qualification());
    aChamp.SetTri(entree->Tri());
    aChamp.SetAgregation(entree->Agregation());
    aChamp.SetIsIndex(entree->GetIsIndex());
    aChamp.SetIsVisible(entree->GetIsVisible());
    const bool isExcel = dynamic_cast<const TzrModeleExcel*>(aModele) != nullptr;
    // For example, a text column with formula X and a numeric entry gives "StrToCurr ( X )". In an
    // Excel model a text column turned into a date keeps X.
    if (const char* fonction = Conversion(source->TypeChamp(), aChamp.TypeChamp(), isExcel))
      aChamp.SetTexteFormule(std::string(fonction) + " ( " + formule + " )");
    return true;
  }
  return false;
}

}  // namespace vantelo
