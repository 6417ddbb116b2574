// The chart of a cross-tab report: found again by the name its definition keeps, or made beside
// the written table; pointed at the table's values with their labels; typed and formatted from the
// report.

#include <cmath>

#include "core/Exception.h"
#include "core/Journal.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "excel/GrapheXL.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Palette.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableauCroise.h"

namespace vantelo {

using css::uno::Reference;

namespace {

OfficeProcess& Office() { return OfficeProcess::Instance(); }

int Entier(const ListeDelimitee& aDefinition, const char* aCle, int aDefaut) {
  const std::string valeur = aDefinition.Valeur(aCle);
  if (valeur.empty()) return aDefaut;
  return TryStrToInt(valeur).value_or(aDefaut);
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

struct LibererReport {
  void operator()(TzrReport* aReport) const { aReport->Liberer(); }
};
using ReportStocke = std::unique_ptr<TzrReport, LibererReport>;

// Each text of A followed by a blank and each text of B, in order; B itself when A is empty.
std::vector<std::string> CroiserListes(const std::vector<std::string>& aA, const std::vector<std::string>& aB) {
  if (aA.empty()) return aB;
  std::vector<std::string> resultat;
  resultat.reserve(aA.size() * aB.size());
  for (const auto& a : aA) {
    for (const auto& b : aB) resultat.push_back(a + " " + b);
  }
  return resultat;
}

// The member values of the ticked visible fields of the list, crossed in order: the names the
// office gives to the series of a table with those fields as labels.
std::vector<std::string> ListerValeursChamps(TzrChampReportList& aListe, TzrReport& aReport) {
  std::vector<std::string> resultat;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    TzrChampReport* champ = aListe.GetItem(i);
    if (!champ->GetIsCheckedVisible()) continue;
    // The members are the model field's: a report field stands on it.
    TzrChamp* source = champ->zrChampSource() ? champ->zrChampSource() : champ;
    std::string erreur;
    if (!source->RafraichirValeurList(&aReport, "", true, erreur) && !erreur.empty()) {
      throw ExceptionDetail("The values of the field " + champ->GetNom() + " could not be read for the chart", erreur);
    }
    const StringList* valeurs = source->ValeurList();
    resultat = CroiserListes(resultat, valeurs ? valeurs->Lignes() : std::vector<std::string>{});
  }
  return resultat;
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

  // The stored report: the layout of the written table follows it.
  const std::string brut = Office().Appel("Graphe", [&] { return LireCommentaire(feuille, ligne, colonne); });
  std::string texte;
  try {
    texte = DecompresserCommentaireReport(brut);
  } catch (const ExceptionDetail&) {
    return;  // a definition that does not read gives no chart
  }
  if (!IsCommentaireReport(texte)) return;
  ReportStocke stocke(new TzrReport(aReport->Owner()));
  try {
    if (!stocke->ChargerViaCommentaire(this, texte, true, false, nullptr, {}, {})) return;
  } catch (const ExceptionDetail& e) {
    // The loader has warned where it could; the chart is left as it is.
    Journaliser(std::string("The report's chart was not drawn, its definition does not load: ") + e.what());
    return;
  }
  if (!aIsBoutonGraphe) stocke->NomGraphe = aReport->NomGraphe;
  const ListeDelimitee definition = LireListeDefinition(texte);
  const int largeur = Entier(definition, "Largeur", 0);
  const int hauteur = Entier(definition, "Hauteur", 0);
  const int largeurLigne = Entier(definition, "LargeurLigne", 0);
  const int hauteurColonne = Entier(definition, "HauteurColonne", 0);
  const std::string valeurRupture = definition.Valeur("ValeurRupture");
  const bool isPremierReport = LowerAscii(definition.Valeur("IsPremierReport")) == "true";

  if (stocke->EtatType() != etTableau) {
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
  // The active cell is given back at the end, whatever happens.
  std::optional<std::pair<Reference<css::sheet::XSpreadsheet>, std::string>> actif;
  if (HasCelluleActive()) {
    if (std::unique_ptr<TzrRange> active = GetCelluleActive()) {
      TzrRangeXL& a = RangeDe(active.get());
      if (!a.Zones().empty()) {
        actif.emplace(a.Feuille(), AdresseCellule(a.Zones().front().LigneHaut, a.Zones().front().ColonneGauche));
      }
    }
  }
  const auto terminer = [&] {
    Office().Appel("Graphe", [&] { Activer(feuille); });
    if (!actif) return;
    Office().Appel("Graphe", [&] { Activer(actif->first); });
    SelectionnerCellule(actif->second);
  };

  try {
    // Found again by the recorded name, else made under a new one.
    std::string nom = stocke->NomGraphe;
    if (aIsMAJ && nom.empty()) {
      terminer();
      return;
    }
    std::optional<TzrGrapheXL> graphe;
    if ((aIsBoutonGraphe || !hasRupture) && !nom.empty()) graphe = GetGrapheExcel(nom, feuille);
    const bool isCree = !graphe.has_value();
    if (isCree) {
      nom = NouveauNomGraphe();
      stocke->NomGraphe = nom;
      const TRectangleCellules table =
          ZonesTableau(definition, ligne, colonne, false, cellule.AdresseString(true)).front();
      graphe = Office().Appel("Graphe " + nom, [&] {
        const auto [gauche, haut] = PositionCellule(feuille, table.LigneHaut, table.ColonneGauche);
        // 20 points right of the table; a table reaching the last column gets its chart over it,
        // 20 points right of its left edge.
        double left = gauche + 20;
        if (table.ColonneDroite < kNombreColonnesFeuille) {
          left = PositionCellule(feuille, table.LigneHaut, table.ColonneDroite + 1).first + 20;
        }
        return AjouterGrapheXL(feuille, nom, left, haut, stocke->LargeurGraphe, stocke->HauteurGraphe);
      });
      const TRectangleCellules sous = Office().Appel("Graphe " + nom, [&] { return CellulesSousGraphe(*graphe); });
      aReport->HauteurGrapheRupture = sous.Hauteur();
      aReport->LargeurGrapheRupture = sous.Largeur();
    }

    // The definition is written again with the chart's name, reduced when too long.
    std::string nouveau =
        stocke->Commentaire(largeur, hauteur, largeurLigne, hauteurColonne, valeurRupture, false, isPremierReport, false);
    if (nouveau.size() >= kLongueurMaxCommentaire) {
      nouveau =
          stocke->Commentaire(largeur, hauteur, largeurLigne, hauteurColonne, valeurRupture, true, isPremierReport, false);
      std::string message = Msg(nouveau.size() >= kLongueurMaxCommentaire ? strrs_TailleCommentaireTropGrande
                                                                           : strrs_TailleCommentaireReduite);
      if (!aReport->IsReduireCommentaire) message += kCRLF + Msg(strrs_TailleCommentaireConseil);
      TzrReport::ClassMessageErreur(message, {}, false);
    }
    // A text the comment already holds is not written again (a refresh usually changes nothing).
    if (nouveau.size() < kLongueurMaxCommentaire && nouveau != brut) {
      Office().Appel("Graphe", [&] { PoserCommentaire(feuille, ligne, colonne, nouveau); });
    }

    // The series of the indicators left out of the chart, by the names the label cells give them.
    std::vector<std::string> retires;
    if (stocke->IsAfficheLibelleIndicateur) {
      std::vector<std::string> exclus;
      TzrChampReportList& indicateurs = stocke->zrChampIndicateurList();
      for (std::size_t i = 0; i < indicateurs.Count(); ++i) {
        if (!indicateurs.GetItem(i)->IsDansLeGraphe) exclus.push_back(indicateurs.GetItem(i)->GetNom());
      }
      if (!exclus.empty()) {
        retires = CroiserListes(ListerValeursChamps(stocke->AlignementIndicateurTableau == alLigne
                                                        ? stocke->zrChampLigneList()
                                                        : stocke->zrChampColonneList(),
                                                    *stocke),
                                exclus);
      }
    }

    // The block's working sizes: totals, time stamp and sparklines left out.
    const bool sansTotaux = stocke->IsGrapheSansSsTotaux;
    int w = largeur;
    int h = hauteur;
    int ll = largeurLigne;
    int hc = hauteurColonne;
    int gaucheSautee = 0;
    int hautSaute = 0;
    int sparkHaut = 0;
    int sparkGauche = 0;
    if (sansTotaux && stocke->PositionTotalLigne == ptPied) w -= stocke->GetTailleTotalLigne();
    if (stocke->SparklinePositionLigne == ptPied) w -= 1;
    if (sansTotaux && stocke->PositionTotalColonne == ptPied) h -= stocke->GetTailleTotalColonne();
    if (GetIsDecalageLibelleColonne(*stocke) && stocke->zrChampColonneList().GetHasChecked()) {
      h -= 1;
      hc -= 1;
    }
    h -= stocke->GetAjoutHauteurHorodateEtMention();
    if (stocke->SparklinePositionColonne == ptPied) h -= 1;
    if (stocke->SparklinePositionLigne == ptTete) {
      ll -= 1;
      sparkGauche = 1;
    }
    if (stocke->SparklinePositionColonne == ptTete) {
      hc -= 1;
      sparkHaut = 1;
    }
    if (sansTotaux && stocke->PositionTotalLigne != ptPied) gaucheSautee = stocke->GetTailleTotalLigne();
    if (sansTotaux && stocke->PositionTotalColonne != ptPied) hautSaute = stocke->GetTailleTotalColonne();
    const bool avecLignes = stocke->zrChampLigneList().GetHasChecked() ||
                            (stocke->IsAfficheLibelleIndicateur && stocke->AlignementIndicateurTableau == alLigne);
    const bool avecColonnes = stocke->zrChampColonneList().GetHasChecked() ||
                              (stocke->IsAfficheLibelleIndicateur && stocke->AlignementIndicateurTableau == alColonne);

    const TzrGrapheXL& g = *graphe;
    TFormatGrapheXL format;
    format.Type = aReport->TypeGraphique();
    format.SousType = aReport->SousTypeGraphique;
    format.Is3D = aReport->IsGraphique3D;
    format.IsLegende = aReport->IsLegende;
    format.Couleurs = CouleursOffice(aReport->CouleurList());
    format.Titre = stocke->TitreGraphe;
    TCouleursSeries avant;
    Office().Appel("Graphe " + nom, [&] {
      // The series' colours before the source changes, given back when series are removed.
      if (format.Couleurs.empty() && !retires.empty()) avant = LireCouleursSeries(g);
      // Empty label corners would make the office read the label block as values.
      for (auto [l, c] : {std::pair{ligne - (hc + sparkHaut), colonne}, std::pair{ligne, colonne - (ll + sparkGauche)}}) {
        if (l < 1 || c < 1) continue;
        if (IsRectangleVide({l, c, l, c})) EcrireBloc(l, c, {{TValeurTableau(std::string(" "))}});
      }
      const bool parColonnesAvant = isCree ? true : IsGrapheParColonnes(g);
      if (avecLignes == avecColonnes) {
        // Both dimensions (or neither): the whole block with its label rows and columns; a
        // refresh keeps the orientation its user chose.
        const bool parColonnes = (!isCree && aIsMAJ && !hasRupture) ? parColonnesAvant
                                                                    : stocke->AbscisseGraphe != agColonne;
        const TRectangleCellules bloc{ligne - (hc + sparkHaut), colonne - (ll + sparkGauche),
                                      ligne - (hc + sparkHaut) + h - 1, colonne - (ll + sparkGauche) + w - 1};
        DefinirSourceGraphe(g, bloc, hc, ll, parColonnes);
        // Head totals are no series and no points.
        if (sansTotaux) {
          const int lignesTete = hautSaute + sparkHaut;
          if (parColonnes) {
            RetirerTeteGraphe(g, gaucheSautee, lignesTete);
          } else {
            RetirerTeteGraphe(g, lignesTete, gaucheSautee);
          }
        }
        SupprimerSeriesNommees(g, retires);
      } else {
        // One dimension: one unnamed series per value column (rows only) or per value row
        // (columns only); a refresh keeps the orientation unless the chart is a pie.
        const bool camembert = TypeDiagrammeActuel(g).Service == "com.sun.star.chart.PieDiagram";
        if (avecLignes) {
          const TRectangleCellules bloc{ligne + hautSaute, colonne - ll, ligne + hautSaute + (h - hc - hautSaute) - 1,
                                        colonne - ll + w - 1};
          DefinirSourceGraphe(g, bloc, 0, ll, (isCree || camembert) ? true : parColonnesAvant);
        } else {
          const TRectangleCellules bloc{ligne - hc, colonne + gaucheSautee, ligne - hc + h - 1,
                                        colonne + gaucheSautee + (w - gaucheSautee) - 1};
          DefinirSourceGraphe(g, bloc, hc, 0, isCree ? false : parColonnesAvant);
        }
      }
    });

    Office().Appel("Graphe " + nom, [&] {
      FormaterGrapheXL(g, format, isCree, aIsMAJ, (format.Couleurs.empty() && !retires.empty()) ? &avant : nullptr);
    });
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
}

}  // namespace vantelo
