/*
 * Loads the user's projects from the registry, orders them, marks those for loading runs and
 * writes the list back to the registry and to an optional XML document. The read-only list
 * supplies the parsing, lookup and sorting; the full list reuses them with its own way of creating
 * projects, then finds the current project and applies the marks. Folders are the keys that link
 * the stored values to the projects, and they are compared exactly, so they must be in the form a
 * project stores. Loading goes in steps that depend on each other: entries, current project,
 * sorting, then marks, which may move projects again.
 */
#include "project/ProjetList.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include <pugixml.hpp>

#include "core/Dialogues.h"
#include "core/EcritureAtomique.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/SettingsIni.h"
#include "core/UserInteraction.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Frees a project that no list holds yet.
struct LibererProjet {
  void operator()(TzrComponent* aProjet) const { aProjet->Liberer(); }
};

// A text value, or nothing when it is absent or of another kind.
std::optional<std::string> LireTexte(const Registry& aRegistre, std::string_view aNom) {
  // The kind is asked first, so a value of another kind is never read as text and the caller sees
  // it as absent.
  if (aRegistre.GetDataType(aNom) != RegistryDataType::Text) return std::nullopt;
  return aRegistre.ReadString(aNom);
}

// The folder as a project stores it.
std::string CheminNormalise(const std::string& aChemin) {
  std::string chemin = RemplacerAppData(aChemin);
  AjouterSeparateurFinal(chemin);
  return chemin;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrProjetReadOnlyList

TzrProjetReadOnly* TzrProjetReadOnlyList::GetItem(std::size_t aIndex) const {
  // The cast to a reference throws std::bad_cast for an item of another class instead of handing
  // back a null pointer.
  return &dynamic_cast<TzrProjetReadOnly&>(*TzrList::GetItem(aIndex));
}

TzrProjetReadOnly* TzrProjetReadOnlyList::GetByNom(std::string_view aNom, const TzrProjetReadOnly* aProjetExclu) const {
  return dynamic_cast<TzrProjetReadOnly*>(TzrList::GetByNom(aNom, aProjetExclu, true));
}

TzrProjetReadOnly* TzrProjetReadOnlyList::GetByKernfold(std::string_view aCheminKernfold) const {
  for (TzrComponent* item : Items()) {
    auto* projet = dynamic_cast<TzrProjetReadOnly*>(item);
    // The pointer cast gives null for an item of another class, which is then skipped, unlike in
    // GetItem.
    if (projet && projet->GetCheminKernfold() == aCheminKernfold) return projet;
  }
  return nullptr;
}

std::string TzrProjetReadOnlyList::NomProjetList() const {
  StringList noms;
  for (TzrComponent* item : Items()) noms.Add(item->GetNom());
  return noms.CommaText();
}

// Brings the result of compare down to -1, 0 or 1. The folder decides only between equal names:
// two projects "A" in "/x/" and "/y/" give -1. Zero means that both name and folder are equal.
int TzrProjetReadOnlyList::ComparerProjet(const TzrProjetReadOnly* aProjet1, const TzrProjetReadOnly* aProjet2) {
  if (const int parNom = aProjet1->GetNom().compare(aProjet2->GetNom()); parNom != 0) return parNom < 0 ? -1 : 1;
  const int parDossier = aProjet1->GetCheminKernfold().compare(aProjet2->GetCheminKernfold());
  return parDossier < 0 ? -1 : (parDossier > 0 ? 1 : 0);
}

void TzrProjetReadOnlyList::Trier() {
  // Sorting works on a copy of the pointers, which then serves as the plan for moving the real
  // items. The static casts below require each item to be a TzrProjetReadOnly.
  std::vector<TzrComponent*> items = Items();
  std::stable_sort(items.begin(), items.end(), [](TzrComponent* a, TzrComponent* b) {
    return ComparerProjet(static_cast<TzrProjetReadOnly*>(a), static_cast<TzrProjetReadOnly*>(b)) < 0;
  });
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Looked up again at each turn, because every move shifts other items. Once turn i is over,
    // positions 0 to i are final. For C, A, B: A moves from 1 to 0, giving A, C, B; then B moves
    // from 2 to 1, giving A, B, C, and C is already in place.
    const int actuel = IndexOf(items[i]);
    if (actuel != static_cast<int>(i)) Move(static_cast<std::size_t>(actuel), i);
  }
}

void TzrProjetReadOnlyList::LireParamConf(const Registry& aRegistre) {
  // Without a stored value the path already held stays unchanged.
  if (auto paramConf = LireTexte(aRegistre, "ParamConf")) FCheminParamConf = *paramConf;
}

bool TzrProjetReadOnlyList::LireEntrees(const Registry& aRegistre,
                                        const std::function<TzrProjetReadOnly*(const std::string&)>& aCreer) {
  const auto texte = LireTexte(aRegistre, NomValeurCheminSystemeList());
  if (!texte) return false;
  StringList entrees;
  entrees.SetCommaText(*texte);
  const TProduitType produit = GetProduitType();
  bool nomsInventes = false;
  for (std::size_t i = 0; i < entrees.Count(); ++i) {
    const std::string& entree = entrees[i];
    // The equals sign tells a name=folder entry from a bare folder. An entry with nothing before
    // the sign has an empty name and is treated as unnamed below.
    const bool avecEgal = entree.find('=') != std::string::npos;
    const std::string nom = avecEgal ? entrees.Names(i) : std::string();
    const std::string dossier = avecEgal ? entrees.ValueFromIndex(i) : entree;
    // Owned from its making until the list takes it: naming may fail.
    std::unique_ptr<TzrProjetReadOnly, LibererProjet> projet(aCreer(dossier));
    if (!nom.empty()) {
      projet->SetNom(nom);
    } else if (produit == pServer || produit == pConsole) {
      projet->RetrouverNom();
      // Falls back to a numbered name when the project finds none of its own. The number is the
      // place in the stored list and counts dropped entries too, so the third entry gets 3.
      if (projet->GetNom().empty()) projet->SetNom(Msg(strrs_Projet) + std::to_string(i + 1));
      nomsInventes = true;
    }
    // An empty folder shows up as a lone separator once the project has stored it. Leaving the
    // turn here lets the smart pointer free the project.
    if (projet->GetCheminKernfold() == std::string(1, PathDelim)) continue;
    // Given up only after Add has returned: if Add throws, the pointer still owns the project and
    // frees it.
    Add(projet.get());
    projet.release();
  }
  return nomsInventes;
}

TzrProjetReadOnly* TzrProjetReadOnlyList::Charger(TzrLogin*, bool aIsRootKeyParDefaut, RootKey aRootKey) {
  if (auto registre = ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, false, aRootKey)) {
    LireParamConf(*registre);
    // The result is ignored on purpose of this class: it has no saving method, so a name found
    // while reading lives only as long as the list.
    LireEntrees(*registre, [](const std::string& aDossier) { return new TzrProjetReadOnly(nullptr, "", aDossier); });
  }
  ChargerTemporisation(aIsRootKeyParDefaut, aRootKey);
  Trier();
  return nullptr;
}

// Opens the key itself, so the delay can be refreshed without reading the projects again.
void TzrProjetReadOnlyList::ChargerTemporisation(bool aIsRootKeyParDefaut, RootKey aRootKey) {
  auto registre = ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, false, aRootKey);
  if (!registre) return;
  TemporisationEnvoiFichier = registre->GetDataType("TemporisationEnvoiFichier") == RegistryDataType::Integer
                                  ? registre->ReadInteger("TemporisationEnvoiFichier")
                                  : 0;
}

// ---------------------------------------------------------------------------------------------
// TzrProjetList

TzrProjet* TzrProjetList::GetItem(std::size_t aIndex) const {
  return &dynamic_cast<TzrProjet&>(*TzrList::GetItem(aIndex));
}

TzrProjet* TzrProjetList::GetByNom(std::string_view aNom, const TzrProjet* aProjetExclu) const {
  return dynamic_cast<TzrProjet*>(TzrProjetReadOnlyList::GetByNom(aNom, aProjetExclu));
}

TzrProjet* TzrProjetList::GetByKernfold(std::string_view aCheminKernfold) const {
  return dynamic_cast<TzrProjet*>(TzrProjetReadOnlyList::GetByKernfold(aCheminKernfold));
}

// The entries are added to whatever the list holds, so the call expects an empty list. The pointer
// returned belongs to the list and must not be freed by the caller.
TzrProjetReadOnly* TzrProjetList::Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey) {
  bool nomsInventes = false;
  if (auto registre = ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, false, aRootKey)) {
    LireParamConf(*registre);
    nomsInventes = LireEntrees(*registre, [this, aLogin](const std::string& aDossier) {
      return CreerProjet(nullptr, aLogin, this, "", aDossier);
    });
  }

  TzrProjet* courant = nullptr;
  auto parametre = ClassOuvrirRegistreParametre(aIsRootKeyParDefaut, false, aRootKey);
  const auto cheminCourant = parametre ? LireTexte(*parametre, NomValeurCheminSysteme()) : std::nullopt;
  if (cheminCourant) {
    // Compared in the form projects store their folder, so that a value written without the
    // final separator does not add the project twice.
    const std::string chemin = CheminNormalise(*cheminCourant);
    courant = GetByKernfold(chemin);
    if (!courant) {
      // The current project may be missing from the stored list; it is then created and added, so
      // that the result is always a member of the list.
      std::unique_ptr<TzrProjet, LibererProjet> nouveau(CreerProjet(nullptr, aLogin, this, "", chemin));
      Add(nouveau.get());
      courant = nouveau.release();
    }
  } else if (Count() > 0) {
    // Taken before the sort below: this is the first project in stored order, not the first by
    // name. The pointer stays valid when the items are moved.
    courant = GetItem(0);
  }

  const TProduitType produit = GetProduitType();
  // These two products keep the stored order; for the others the list is sorted before the marks
  // are applied.
  if (produit != pIntake && produit != pMessengerRun) Trier();
  if (nomsInventes) Enregistrer();

  bool etlExiste = false;
  if (auto registre = ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, false, aRootKey)) {
    if (auto etl = LireTexte(*registre, NomValeurETL())) {
      // Set as soon as the value exists as text, even when it names no known project; the default
      // mark further down depends on it.
      etlExiste = true;
      StringList dossiers;
      dossiers.SetCommaText(*etl);
      for (std::size_t position = 0; position < dossiers.Count(); ++position) {
        TzrProjet* projet = GetByKernfold(dossiers[position]);
        if (!projet) continue;
        projet->IsETL = true;
        // For these products the marked projects are brought to the place they have in the stored
        // run order. With A, B, C and the folders of C then A, C moves to 0, giving C, A, B, and A
        // is already at 1. The bound on position matters because the stored value may name more
        // folders than there are projects.
        if ((produit == pIntake || produit == pIntakeWin) && position < Count())
          Move(static_cast<std::size_t>(IndexOf(projet)), position);
      }
    }
  }
  // The default mark applies only when no run list was ever stored. A stored but empty one counts
  // as a choice, and then no project is marked.
  if (!HasETL() && courant && !etlExiste) courant->IsETL = true;
  return courant;
}

void TzrProjetList::Enregistrer() {
  StringList entrees;
  StringList etl;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrProjet* projet = GetItem(i);
    if (!projet->GetNom().empty()) {
      entrees.SetValue(projet->GetNom(), projet->GetCheminKernfold());
    } else {
      // Without a name the bare folder is written, the form that LireEntrees recognises by its
      // lack of an equals sign.
      entrees.Add(projet->GetCheminKernfold());
    }
    if (projet->IsETL) etl.Add(projet->GetCheminKernfold());
  }
  auto registre = ClassOuvrirRegistreConnexion(true, true, HKEY_CURRENT_USER);
  // If the key does not open, nothing is saved, not even the document.
  if (!registre) return;
  registre->WriteString(NomValeurCheminSystemeList(), entrees.CommaText());
  registre->WriteString(NomValeurETL(), etl.CommaText());

  std::error_code ec;
  // With ec, exists does not throw: a path that cannot be checked counts as missing and leads to
  // the question too.
  if (!GetCheminParamConf().empty() && !fs::exists(GetCheminParamConf(), ec)) {
    std::string chemin;
    if (MontrerMessage(Msg(strrs_VVRedefinirParamConf), mtConfirmation, Boutons({mbYes, mbNo})) == mrYes) {
      FileDialogRequest demande;
      demande.dossierInitial = "/";
      demande.filtres = {{"Configuration Files (*.conf)", "*.conf"}};
      if (auto choisi = GetUserInteraction()->OuvrirFichier(demande)) chemin = *choisi;
    }
    // Refusing, or closing the dialog without a choice, leaves an empty path here. The stored path
    // is then cleared and the document step is skipped, now and at later saves.
    SetCheminParamConf(chemin);
  }
  registre->WriteString("ParamConf", GetCheminParamConf());
  // Released before the document is touched, so an XML error raised below comes after the registry
  // part is done.
  registre.reset();

  if (GetCheminParamConf().empty()) return;
  pugi::xml_document document;
  const pugi::xml_parse_result lu = document.load_file(GetCheminParamConf().c_str());
  if (!lu) throw ExceptionDetail("Impossible de lire le fichier " + GetCheminParamConf(), lu.description());
  // Only the children of this node are replaced; the rest of the loaded document is kept and
  // written back. The node must already exist, as it is not created here.
  pugi::xml_node liste = document.document_element().child("ProjectList");
  if (!liste) throw ExceptionDetail("Impossible de lire le fichier " + GetCheminParamConf(), "ProjectList");
  while (pugi::xml_node enfant = liste.first_child()) liste.remove_child(enfant);
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrProjet* projet = GetItem(i);
    pugi::xml_node element = liste.append_child("Project");
    element.append_attribute("Name") = projet->GetNom().c_str();
    element.append_child("Kernfold").text() = projet->GetCheminKernfold().c_str();
  }
  EcrireDocumentXML(document, GetCheminParamConf());
}

void TzrProjetList::RetrouverNomList() {
  // Names first, since they are the first sort key; saving comes last so that the new names and
  // order are both stored.
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->RetrouverNom();
  Trier();
  Enregistrer();
}

void TzrProjetList::RemplirComboBox(ComboBoxModel& aComboBox, const TzrProjet* aProjetSelected) const {
  aComboBox.BeginUpdate();
  aComboBox.Clear();
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrProjet* projet = GetItem(i);
    if (projet->Chargeable == rChargeable) aComboBox.AddItem(projet->NomAvecKernfold(), projet);
  }
  // Chosen after the filling, because the index exists only once the items are there. A null
  // selection gives -1, no item chosen.
  aComboBox.SetItemIndex(aProjetSelected ? aComboBox.IndexOfData(aProjetSelected) : -1);
  aComboBox.EndUpdate();
}

void TzrProjetList::RemplirCheckListBox_ETL(ComboBoxModel& aCheckListBox) const {
  aCheckListBox.BeginUpdate();
  aCheckListBox.Clear();
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrProjet* projet = GetItem(i);
    std::string texte = projet->NomAvecKernfold();
    if (projet->Chargeable == rKernfoldInaccessible) texte += " ( Inaccessible - Non chargé )";
    if (projet->Chargeable == rKernfoldCorrompu) texte += " ( Corrompu - Non chargé )";
    const std::size_t index = aCheckListBox.AddItem(texte, projet);
    // A marked project that cannot be loaded is shown unticked although its IsETL stays true, so a
    // missing tick does not prove a missing mark.
    if (projet->Chargeable == rChargeable && projet->IsETL) aCheckListBox.SetChecked(index, true);
  }
  aCheckListBox.EndUpdate();
}

int TzrProjetList::CountETL() const {
  int count = 0;
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->IsETL) ++count;
  return count;
}

// The rank counts marked projects only. With marks no, yes, yes, GetETL(1) passes item 1 at rank 0
// and returns item 2; GetETL(2) gives nullptr. Valid ranks run from 0 to CountETL() - 1 and follow
// the current order of the list, so a sort or a move can change them.
TzrProjet* TzrProjetList::GetETL(std::size_t aIndex) const {
  std::size_t rang = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrProjet* projet = GetItem(i);
    if (!projet->IsETL) continue;
    if (rang++ == aIndex) return projet;
  }
  return nullptr;
}

bool TzrProjetList::HasETL() const { return CountETL() > 0; }

}  // namespace vantelo
