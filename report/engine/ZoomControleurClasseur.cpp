// Workbook-wide walks over the report definitions kept in cell comments: the rewrite of the
// drill-through configuration, the removal of every comment, the list of commented cells of a sheet
// and the folders and models the workbook's reports use. Written once over the cell-level
// operations, so every spreadsheet program behaves the same.

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/filter/Filtre.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableurReport.h"

namespace vantelo {

namespace {

// A compressed definition is the marker 'c' followed by text that is itself recognised as a report
// comment, so the first character is dropped before the test. The emptiness check comes first
// because front() on an empty view is undefined.
bool IsCompresse(std::string_view aTexte) {
  return !aTexte.empty() && aTexte.front() == 'c' && IsCommentaireReport(aTexte.substr(1));
}

// Adds a name to a comma text of names when absent (names compared regardless of case).
void AjouterSansDoublon(StringList& aListe, const std::string& aNom) {
  for (const auto& nom : aListe.Lignes()) {
    if (SameTextAscii(nom, aNom)) return;
  }
  aListe.Add(aNom);
}

// Records a folder and a model name in the two lists.
void NoterDossierModele(StringList& aslDossier, StringList& aslModele, const std::string& aDossier,
                        const std::string& aModele) {
  const std::string modele = NomModeleDepuisNomArbre(aModele);
  StringList modeles;
  // The folder's value is itself a comma text of models, which is read, completed and written
  // back. With "Ventes=A,B", noting "b" changes nothing, while noting "C" gives "Ventes=A,B,C".
  modeles.SetCommaText(aslDossier.Values(aDossier));
  AjouterSansDoublon(modeles, modele);
  aslDossier.SetValue(aDossier, modeles.CommaText());
  AjouterSansDoublon(aslModele, modele);
}

}  // namespace

// The current sheet is remembered before the switch and selected again whether aAction returns or
// throws; an exception then goes on to the caller.
void ReportSpreadsheet::SurFeuille(TzrFeuille* aFeuille, const std::function<void()>& aAction) {
  std::unique_ptr<TzrFeuille> courante = GetFeuilleEC();
  SelectionnerFeuille(aFeuille);
  try {
    aAction();
  } catch (...) {
    SelectionnerFeuille(courante.get());
    throw;
  }
  SelectionnerFeuille(courante.get());
}

// aCommentaire must already be decompressed, because it is compared with each definition in its
// decompressed form; EcrireConfigurationZoom does this once for all sheets.
void ReportSpreadsheet::EcrireConfigurationZoomFeuille(TzrFeuille* aFeuille, const std::string& aConfig,
                                                       const std::string& aCommentaire, bool aIsReduireCommentaire) {
  for (const TCommentaireFeuille& cellule : CommentairesFeuille(aFeuille)) {
    const std::string& texte = cellule.Texte;
    const bool isCompresse = IsCompresse(texte);
    if (!isCompresse && !IsCommentaireReport(texte)) continue;
    // A definition that does not decompress cannot be the report's: it is left as it is.
    std::string definition;
    try {
      definition = DecompresserCommentaireReport(texte);
    } catch (const ExceptionDetail&) {
      continue;
    }
    if (!IsMemeCommentaireReport(definition, aCommentaire) || LireConfigurationZoomCommentaire(definition) == aConfig)
      continue;
    // The whole definition is parsed and written out again, so its other entries are carried over
    // and only ConfigurationZoom changes.
    ListeDelimitee liste = InitialiserListeCommentaire();
    liste.SetTexte(definition);
    liste.SetValeur("ConfigurationZoom", aConfig);
    const std::string nouveau = liste.Texte();
    // A text of exactly the maximum length is refused too. The cell then keeps its former
    // configuration and the loop goes on, so one message can appear per refused cell.
    if (nouveau.size() >= kLongueurMaxCommentaire) {
      std::string message = Msg(strrs_TailleCommentaireTropGrande);
      if (!aIsReduireCommentaire) message += "\r\n" + Msg(strrs_TailleCommentaireConseil);
      TzrReport::ClassMessageErreur(message, {}, true);
      continue;
    }
    // The cell keeps the form it was found in, compressed or plain.
    const std::string stocke = isCompresse ? CompresserCommentaireReport(nouveau) : nouveau;
    SurFeuille(aFeuille, [&] { EcrireCommentaire(cellule.Ligne, cellule.Colonne, stocke); });
  }
}

void ReportSpreadsheet::EcrireConfigurationZoom(bool aIsJusteFeuilleActive, TzrFeuille* aFeuille,
                                                const std::string& aConfig, const std::string& aCommentaire,
                                                bool aIsReduireCommentaire) {
  const std::string reference = DecompresserCommentaireReport(aCommentaire);
  // With aIsJusteFeuilleActive only aFeuille is treated, without the backup test; otherwise
  // aFeuille is ignored and the whole workbook is walked.
  if (aIsJusteFeuilleActive) {
    EcrireConfigurationZoomFeuille(aFeuille, aConfig, reference, aIsReduireCommentaire);
    return;
  }
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    // A backup keeps the definitions of the run it can bring back.
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    EcrireConfigurationZoomFeuille(feuille.get(), aConfig, reference, aIsReduireCommentaire);
  }
}

void ReportSpreadsheet::RetirerCommentaire() {
  const int nombre = CountFeuille();
  for (int i = 0; i < nombre; ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    // The positions are collected before anything is removed, so the removals cannot disturb the
    // walk. Cells count here whether or not their text is a report definition, and backup sheets
    // are not skipped.
    const std::vector<TCelluleFeuille> cellules = CellulesCommentaire(feuille.get());
    if (cellules.empty()) continue;
    SurFeuille(feuille.get(), [&] {
      for (auto it = cellules.rbegin(); it != cellules.rend(); ++it)
        EcrireCommentaire(it->Ligne, it->Colonne, std::nullopt);
    });
  }
}

void ReportSpreadsheet::ChargerCelluleCommentaireNomList(StringList& aList, const std::string& aNomFeuille) {
  // Cleared before the lookup, so the list is empty when an unknown sheet name raises the
  // exception.
  aList.Clear();
  std::unique_ptr<TzrFeuille> feuille = GetFeuille(aNomFeuille);
  if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleInexistante, aNomFeuille));
  for (const TCelluleFeuille& cellule : CellulesCommentaire(feuille.get())) {
    aList.Add(AdresseCellule(cellule.Ligne, cellule.Colonne));
  }
}

// aslDossier ends up with one entry per folder, whose value is the comma text of its models;
// aslModele holds each model once across all folders.
void ReportSpreadsheet::RemplirDossierModeleList(StringList& aslDossier, StringList& aslModele) {
  aslDossier.Clear();
  aslModele.Clear();
  for (int i = 0; i < CountFeuille(); ++i) {
    std::unique_ptr<TzrFeuille> feuille = GetFeuilleParIndex(i);
    if (IsFeuilleSauvegarde(feuille.get())) continue;
    for (const TCommentaireFeuille& cellule : CommentairesFeuille(feuille.get())) {
      const std::string& texte = cellule.Texte;
      if (!IsCommentaireReport(texte) && !IsCompresse(texte)) continue;
      const ListeDelimitee definition = LireListeDefinition(texte);
      // A missing or unreadable IsMultiReport counts as false, and the definition's own Dossier
      // and Modele are noted. A multi-report is noted through its sub-reports alone.
      if (!ParseBoolean(definition.Valeur("IsMultiReport")).value_or(false)) {
        NoterDossierModele(aslDossier, aslModele, definition.Valeur("Dossier"), definition.Valeur("Modele"));
        continue;
      }
      // Sub-reports are numbered from 0 and the first missing number ends the walk: with
      // SousReport0, SousReport1 and SousReport3, the last one is not read.
      for (int n = 0;; ++n) {
        const std::string cle = "SousReport" + std::to_string(n);
        if (!definition.Has(cle)) break;
        ListeDelimitee sousReport = InitialiserListeCommentaire();
        sousReport.SetTexte(DecoderSousReport(definition.Valeur(cle), "\n"));
        NoterDossierModele(aslDossier, aslModele, sousReport.Valeur("Dossier"), sousReport.Valeur("Modele"));
      }
    }
  }
}

}  // namespace vantelo
