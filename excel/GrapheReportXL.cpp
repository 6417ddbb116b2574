// The chart of a cross-tab report: found again by the name its definition keeps, or made beside
// the written table; pointed at the table's values with their labels; typed and formatted from the
// report.

#include <cmath>

#include "core/Exception.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Reference;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

int Entier(const ListeDelimitee& aDefinition, const char* aCle, int aDefaut) {
  const std::string valeur = aDefinition.Valeur(aCle);
  if (valeur.empty()) return aDefaut;
  return TryStrToInt(valeur).value_or(aDefaut);
}

// Series run along the rows when the categories are the columns.
TAbscisseGrapheType Abscisse(const ListeDelimitee& aDefinition, const TzrReport& aReport) {
  const std::string valeur = aDefinition.Valeur("AbscisseGraphe");
  if (valeur.empty()) return aReport.AbscisseGraphe;
  return valeur == "agLigne" ? agLigne : agColonne;
}

// Office colours (0xRRGGBB) of a report palette.
std::vector<std::int32_t> CouleursOffice(TzrCouleurList& aListe) {
  std::vector<std::int32_t> couleurs;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    const TColor rgb = CouleurRGB(aListe.GetItem(i)->Couleur);
    couleurs.push_back(static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)));
  }
  return couleurs;
}

}  // namespace

void TzrTableurXL::Graphe(TzrReport* aReport, bool aIsMAJ, TzrRange* aCelluleReport, bool aIsBoutonGraphe) {
  if (!aReport) return;
  Figer();

  // The anchor: the given cell, else the anchor of the report under the active cell.
  std::unique_ptr<TzrRange> ancreActive;
  TzrRange* ancre = aCelluleReport;
  if (!ancre) {
    if (!HasCelluleActive()) {
      TzrReport::ClassMessageErreur(Msg(strrs_ExecutionImpossiblePasCelluleActiveXL), {}, false);
      return;
    }
    std::unique_ptr<TzrRange> active = GetCelluleActive();
    ancreActive = GetCelluleCommentaire(active.get());
    ancre = ancreActive.get();
  }
  if (!ancre) {
    TzrReport::ClassMessageErreur(Msg(strrs_AucunReportSelectionne), {}, false);
    return;
  }
  TzrRangeXL& cellule = RangeDe(ancre);
  const Reference<css::sheet::XSpreadsheet> feuille = cellule.Feuille();
  const int ligne = cellule.Zones().front().LigneHaut;
  const int colonne = cellule.Zones().front().ColonneGauche;
  Office().Appel("Graphe", [&] { Activer(feuille); });
  FWorksheet = feuille;

  const std::string brut = Office().Appel("Graphe", [&] { return LireCommentaire(feuille, ligne, colonne); });
  const bool isCompresse = !brut.empty() && brut.front() == 'c';
  std::string texte;
  try {
    texte = DecompresserCommentaireReport(brut);
  } catch (const ExceptionDetail&) {
    return;  // a definition that does not read gives no chart
  }
  if (!IsCommentaireReport(texte)) return;
  ListeDelimitee definition = LireListeDefinition(texte);
  if (definition.Valeur("EtatType") != "etTableau") {
    TzrReport::ClassMessageErreur(Msg(strrs_GraphiqueUniquementSurTableau), {}, false);
    return;
  }

  const bool hasRupture = LireHasRupture(definition);
  if (!aCelluleReport && hasRupture) {
    // The report under the active cell: one chart beside each break table, none at the anchor.
    SupprimerSheetSauvegarde(nullptr);
    TzrRangeList ancres;
    GetCelluleCommentaireRuptureList(ancres, texte, ancre);
    for (std::size_t i = 0; i < ancres.Count(); ++i) Graphe(aReport, aIsMAJ, ancres.GetItem(i), aIsBoutonGraphe);
    return;
  }

  // The sheet as it was, for the run's undo.
  if (!aCelluleReport) {
    SupprimerSheetSauvegarde(nullptr);
    SauvegarderFeuilleXL(feuille, aReport->IsVider());
    Office().Appel("Graphe", [&] { Activer(feuille); });
  }

  // Found again by the recorded name, else made under a new one.
  std::string nom = aIsBoutonGraphe ? definition.Valeur("NomGraphe") : aReport->NomGraphe;
  if (aIsMAJ && nom.empty()) return;
  std::optional<TzrGrapheXL> graphe;
  if (aIsBoutonGraphe || (!nom.empty() && !hasRupture)) {
    if (!nom.empty()) graphe = GetGrapheExcel(nom, feuille);
  }
  const bool isCree = !graphe.has_value();
  const TRectangleCellules table =
      ZonesTableau(definition, ligne, colonne, false, cellule.AdresseString(true)).front();
  if (isCree) {
    nom = NouveauNomGraphe();
    const double largeur = Entier(definition, "LargeurGraphe", aReport->LargeurGraphe);
    const double hauteur = Entier(definition, "HauteurGraphe", aReport->HauteurGraphe);
    graphe = Office().Appel("Graphe " + nom, [&] {
      const auto [gauche, haut] = PositionCellule(feuille, table.LigneHaut, table.ColonneGauche);
      // 20 points right of the table; a table reaching the last column gets its chart over it,
      // 20 points right of its left edge.
      double left = gauche + 20;
      if (table.ColonneDroite < kNombreColonnesFeuille) {
        left = PositionCellule(feuille, table.LigneHaut, table.ColonneDroite + 1).first + 20;
      }
      return AjouterGrapheXL(feuille, nom, left, haut, largeur, hauteur);
    });
    const TRectangleCellules sous = Office().Appel("Graphe " + nom, [&] { return CellulesSousGraphe(*graphe); });
    aReport->HauteurGrapheRupture = sous.Hauteur();
    aReport->LargeurGrapheRupture = sous.Largeur();
  }

  // The definition keeps the chart's name for the next run.
  if (definition.Valeur("NomGraphe") != nom) {
    definition.SetValeur("NomGraphe", nom);
    const std::string nouveau = definition.Texte();
    if (nouveau.size() >= kLongueurMaxCommentaire) {
      std::string message = Msg(strrs_TailleCommentaireTropGrande);
      if (!aReport->IsReduireCommentaire) message += kCRLF + Msg(strrs_TailleCommentaireConseil);
      TzrReport::ClassMessageErreur(message, {}, false);
    } else {
      Office().Appel("Graphe", [&] {
        PoserCommentaire(feuille, ligne, colonne, isCompresse ? CompresserCommentaireReport(nouveau) : nouveau);
      });
    }
  }

  // The source block: the table's values with their label rows and columns.
  const int largeurLigne = Entier(definition, "LargeurLigne", 0);
  const int hauteurColonne = Entier(definition, "HauteurColonne", 0);
  const TzrGrapheXL& g = *graphe;
  Office().Appel("Graphe " + nom, [&] {
    // Empty label corners would make the office read the label block as values.
    for (auto [l, c] : {std::pair{ligne - hauteurColonne, colonne}, std::pair{ligne, colonne - largeurLigne}}) {
      if (l < 1 || c < 1) continue;
      if (IsRectangleVide({l, c, l, c})) EcrireBloc(l, c, {{TValeurTableau(std::string(" "))}});
    }
    const bool parColonnesAvant = isCree ? true : IsGrapheParColonnes(g);
    const bool parColonnes = (!isCree && aIsMAJ && !hasRupture) ? parColonnesAvant
                             : (Abscisse(definition, *aReport) != agColonne);
    DefinirSourceGraphe(g, table, hauteurColonne, largeurLigne, parColonnes);
  });

  TFormatGrapheXL format;
  format.Type = aReport->TypeGraphique();
  format.SousType = aReport->SousTypeGraphique;
  format.Is3D = aReport->IsGraphique3D;
  format.IsLegende = aReport->IsLegende;
  format.Couleurs = CouleursOffice(aReport->CouleurList());
  format.Titre = definition.Has("TitreGraphe") ? definition.Valeur("TitreGraphe") : aReport->TitreGraphe;
  Office().Appel("Graphe " + nom, [&] { FormaterGrapheXL(g, format, isCree, aIsMAJ, nullptr); });
  Office().Appel("Graphe", [&] { Activer(feuille); });
}

}  // namespace vantelo
