// The label block above a break table.
#include "report/engine/EnteteRupture.h"

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/objects/Modele.h"
#include "model/objects/TexteChamp.h"
#include "project/Projet.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"

namespace vantelo {

namespace {

// Builds the block in two stages: it first collects filters, break values and alerts into one
// ordered list of lines, then lays that list out for the target program. The web page gets a table
// of cells with roles and alert flags, a desktop spreadsheet gets an array of texts, and the other
// output stays empty. The layout setting decides whether labels stand above their values, to their
// left or in the same cell. The small helpers supply the texts, turning to the project for alert
// wording when there is one.
struct TLigneEntete {
  std::string Libelle;
  std::string Valeur;
  // A field-to-field filter: the one-cell form joins label and value with a blank.
  bool IsChamp = false;
  // An alert line: its field and number (1 to 3).
  TzrChampReport* Champ = nullptr;
  int NumeroAlerte = 0;
};

// The two operators with a second bound, which gets a line of its own in the block.
bool IsEntre(TFiltreOperateurType aOperateur) {
  return aOperateur == opComprisEntre || aOperateur == opNonComprisEntre;
}

// The separator goes between values only: "a", "b" and "c" give "a;b;c", one value stands alone
// and an empty list gives an empty text.
std::string Joindre(const SortedTextList& aValeurs, const std::string& aSeparateur) {
  std::string texte;
  for (std::size_t i = 0; i < aValeurs.Count(); ++i) {
    if (i > 0) texte += aSeparateur;
    texte += aValeurs[i];
  }
  return texte;
}

// The first values joined by ";" with the date placeholders replaced, as the value shown above
// the label reads them.
std::string ValeurAccoladeTraitee(const TzrFiltreReport& aFiltre) {
  std::string texte = Joindre(aFiltre.Valeur1(), ";");
  const TzrModele* modele = aFiltre.GetModele();
  const std::shared_ptr<const FormatSettings> format = FormatMachine();
  // The tests look at the text as it was before any replacement, and ignore case like the
  // replacements do.
  const std::string minuscules = LowerAscii(texte);
  const auto contient = [&](std::string_view aMotif) {
    return minuscules.find(LowerAscii(aMotif)) != std::string::npos;
  };
  // Without a model the two load-date placeholders stay in the text as written; the current-date
  // one needs no model.
  if (modele && contient(kPlaceholderETLDate)) {
    texte = RemplacerSansCasse(texte, kPlaceholderETLDate, DateTimeToStr(modele->DateDernierETL(), *format));
  }
  if (contient(kPlaceholderDate)) texte = RemplacerSansCasse(texte, kPlaceholderDate, DateToStr(Now(), *format));
  if (modele && contient(kPlaceholderETLDateOK)) {
    texte = RemplacerSansCasse(texte, kPlaceholderETLDateOK, DateTimeToStr(modele->DateDernierETLOK(), *format));
  }
  return texte;
}

std::string LibelleChamp(const TzrChamp* aChamp, const TzrLangue* aLangue) {
  return aChamp ? aChamp->GetLibelle(aLangue) : std::string();
}

// Null when the report has no project above it; the two alert helpers then use the interface
// texts.
const TzrProjet* Projet(TzrReport& aReport) { return dynamic_cast<const TzrProjet*>(TrouverProjet(&aReport)); }

// Removes control characters as well as blanks at both ends. The cast matters: as a signed char,
// an accented byte would be negative and would be cut off too. A text of blanks only gives an
// empty text.
std::string Rogner(const std::string& aTexte) {
  std::size_t debut = 0;
  std::size_t fin = aTexte.size();
  while (debut < fin && static_cast<unsigned char>(aTexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(aTexte[fin - 1]) <= ' ') --fin;
  return aTexte.substr(debut, fin - debut);
}

// The alert title of a field; without a project, the interface language's default title.
std::string TitreAlerte(TzrReport& aReport, const TzrChampReport& aChamp) {
  if (const TzrProjet* projet = Projet(aReport))
    return projet->NomAlerteI18N(aChamp.GetLibelle(), aReport.GetzrLangue());
  // Trimming drops the joining blank when the field has no label.
  return Rogner(Msg(strrs_Alerte) + " " + aChamp.GetLibelle());
}

// The condition text of an alert; without a project, the interface language's default texts.
std::string ConditionAlerte(TzrReport& aReport, const TzrAlerte& aAlerte) {
  if (const TzrProjet* projet = Projet(aReport)) {
    return projet->NomOperateurAlerteI18N(aReport.GetzrLangue(), aAlerte.Operateur, aAlerte.ValeurNum1,
                                          aAlerte.ValeurNum2);
  }
  TMessageKey cle = strrs_EgalA;
  switch (aAlerte.Operateur) {
    case opaEgalA: cle = strrs_EgalA; break;
    case opaDifferentDe: cle = strrs_DifferentDe; break;
    case opaSuperieurA: cle = strrs_SuperieurA; break;
    case opaSuperieurOuEgalA: cle = strrs_SuperieurOuEgalA; break;
    case opaInferieurA: cle = strrs_InferieurA; break;
    case opaInferieurOuEgalA: cle = strrs_InferieurOuEgalA; break;
    case opaComprisEntre: cle = strrs_ComprisEntre; break;
    case opaNonComprisEntre: cle = strrs_NonComprisEntre; break;
  }
  // The operator's text followed by its bound. For a between operator with 10 and 20, the joining
  // word and the second bound follow, so both numbers appear; for the others the second bound is
  // not shown.
  std::string texte = Msg(cle) + " " + aAlerte.ValeurNum1;
  if (aAlerte.Operateur == opaComprisEntre || aAlerte.Operateur == opaNonComprisEntre) {
    texte += " " + Msg(strrs_Et) + " " + aAlerte.ValeurNum2;
  }
  return Rogner(texte);
}

// Adds to the list without clearing it, so successive calls keep their order. A null root adds
// nothing, and nodes that are not report filters, are inactive or are not meant to be displayed
// are left out.
void AjouterFiltres(std::vector<TzrFiltreReport*>& aFiltres, const TzrFiltreGroupe* aRacine) {
  if (!aRacine) return;
  std::vector<TzrFiltreGeneral*> noeuds;
  aRacine->GetzrFiltreRecursifList(noeuds, true, false);
  for (TzrFiltreGeneral* noeud : noeuds) {
    auto* filtre = dynamic_cast<TzrFiltreReport*>(noeud);
    if (filtre && filtre->IsActif() && filtre->IsAfficher) aFiltres.push_back(filtre);
  }
}

}  // namespace

// Both outputs are emptied first, so a caller that finds both empty knows there is no block to
// write. aTableau supplies the current break values.
void CreerVariantFiltreRuptureAlerte(TzrReport& aReport, TTableauValeurEntete& aTabValeur,
                                     std::unique_ptr<TzrTableauSimple>& aTabCellule, const TzrTableauSimple& aTableau) {
  aTabValeur.clear();
  aTabCellule.reset();

  // 1. What is shown.
  std::vector<TzrChampReport*> ruptures;
  // The lines follow the order of this list; the sorted list is used later only to find each
  // value.
  TzrChampReportList& listeRupture = aReport.zrChampRuptureList();
  for (std::size_t i = 0; i < listeRupture.Count(); ++i) {
    TzrChampReport* champ = listeRupture.GetItem(i);
    if (champ->IsChecked && champ->IsAfficherRupture) ruptures.push_back(champ);
  }
  std::vector<TzrFiltreReport*> filtres;
  // All Where filters come before all Having filters: the report's own, then those of its
  // sub-reports, for each kind in turn.
  AjouterFiltres(filtres, aReport.zrFiltreWhere());
  if (aReport.IsMultiReport()) {
    for (std::size_t i = 0; i < aReport.zrSousReportList().Count(); ++i) {
      AjouterFiltres(filtres, aReport.zrSousReportList().GetItem(i)->zrFiltreWhere());
    }
  }
  AjouterFiltres(filtres, aReport.zrFiltreHaving());
  if (aReport.IsMultiReport()) {
    for (std::size_t i = 0; i < aReport.zrSousReportList().Count(); ++i) {
      AjouterFiltres(filtres, aReport.zrSousReportList().GetItem(i)->zrFiltreHaving());
    }
  }
  TzrChampReportList* listeAlerte = nullptr;
  // Only these three report types can add alert lines; for the others the list stays null.
  switch (aReport.EtatType()) {
    case etTableau: listeAlerte = &aReport.zrChampIndicateurList(); break;
    case etListing: listeAlerte = &aReport.zrChampListingList(); break;
    case etCellule: listeAlerte = &aReport.zrChampCelluleList(); break;
    default: break;
  }
  std::vector<TLigneEntete> alertes;
  for (std::size_t i = 0; listeAlerte && i < listeAlerte->Count(); ++i) {
    TzrChampReport* champ = listeAlerte->GetItem(i);
    if (!champ->IsChecked) continue;
    // A checked field can give up to three lines, one per alert that is both active and displayed.
    for (int numero = 1; numero <= 3; ++numero) {
      const TzrAlerte& alerte = champ->Alerte(numero);
      // Only the field and the number are stored; the texts are made during layout, since the
      // one-cell form and the desktop form need different ones.
      if (alerte.IsActif && alerte.IsAfficher) alertes.push_back(TLigneEntete{{}, {}, false, champ, numero});
    }
  }
  // 2. Nothing to show: nothing is written above the table.
  if (ruptures.empty() && filtres.empty() && alertes.empty()) return;

  // 3. to 5. The lines: filters (and their second bound), break values, alerts.
  const TzrLangue* langue = aReport.GetzrLangue();
  const TDispositionFiltreRupture disposition = aReport.DispositionFiltreRupture;
  std::vector<TLigneEntete> lignes;
  for (TzrFiltreReport* filtre : filtres) {
    // A filter comparing two fields shows the other field's label, even when the report is
    // emptied; the emptied text replaces typed values only.
    const bool isChamp = filtre->Choix() == cChamp;
    std::string valeur;
    if (isChamp) {
      valeur = LibelleChamp(filtre->zrChampDest1, langue);
    } else if (aReport.IsVider()) {
      valeur = std::string(kValueEmpty);
    } else if (disposition == dfrLibelleSurValeur) {
      // Date placeholders are replaced in this layout only; the other layouts show the values as
      // they were entered.
      valeur = ValeurAccoladeTraitee(*filtre);
    } else {
      valeur = Joindre(filtre->Valeur1(), ";");
    }
    lignes.push_back(TLigneEntete{filtre->GetLibelle(), std::move(valeur), isChamp, nullptr, 0});
    // A filter between 10 and 20 takes two lines: its label with 10, then the joining word with
    // 20. The second bound is shown without placeholder replacement.
    if (IsEntre(filtre->Operateur())) {
      std::string valeur2 = isChamp             ? LibelleChamp(filtre->zrChampDest2, langue)
                            : aReport.IsVider() ? std::string(kValueEmpty)
                                                : filtre->Valeur2();
      lignes.push_back(TLigneEntete{Msg(strrs_Et), std::move(valeur2), isChamp, nullptr, 0});
    }
  }
  TzrChampReportList& triees = aReport.zrChampRuptureTrieeList();
  for (TzrChampReport* champ : ruptures) {
    // The table keeps its break values in the order of the sorted list, so the field's place there
    // is the index. A field missing from that list, or beyond the table's breaks, gets an empty
    // value.
    const int place = triees.IndexOf(champ);
    std::string valeur = place >= 0 && place < aTableau.GetCountRupture() ? aTableau.GetValeurRupture(place) : "";
    lignes.push_back(TLigneEntete{champ->GetLibelle(), std::move(valeur), false, nullptr, 0});
  }
  for (TLigneEntete& alerte : alertes) lignes.push_back(std::move(alerte));

  const int n = static_cast<int>(lignes.size());
  const TTableurType type = GetTypeTableur();
  if (type == tWeb) {
    // 6. and 7. for the web page: a table of roles, the alert conditions flagged.
    const bool isSur = disposition == dfrLibelleSurValeur;
    // Three lines give 2 rows by 3 columns with labels on top, otherwise 3 rows by 2 columns. The
    // one-cell form keeps the second size and fills column 0 only.
    aTabCellule = std::make_unique<TzrTableauSimple>(&aReport, isSur ? 2 : n, isSur ? n : 2,
                                                     static_cast<int>(triees.Count()), ptAucune, ptAucune, 0, 0, false);
    TzrTableauSimple& table = *aTabCellule;
    for (int i = 0; i < n; ++i) {
      const TLigneEntete& ligne = lignes[static_cast<std::size_t>(i)];
      // Line i runs along the columns when labels are on top and down the rows otherwise; label
      // and value take positions 0 and 1 of the other direction.
      const int lLibelle = isSur ? 0 : i;
      const int cLibelle = isSur ? i : 0;
      const int lValeur = isSur ? 1 : i;
      const int cValeur = isSur ? i : 1;
      if (ligne.Champ) {
        const TzrAlerte& alerte = ligne.Champ->Alerte(ligne.NumeroAlerte);
        const std::string titre = TitreAlerte(aReport, *ligne.Champ);
        const std::string condition = ConditionAlerte(aReport, alerte);
        // These follow the cell that receives the condition, because the flag set below must land
        // on that cell and not on the title.
        int l = lValeur;
        int c = cValeur;
        if (disposition == dfrLibelleGaucheValeur1Cellule) {
          l = i;
          c = 0;
          table.Alimenter(l, c, titre + " : " + condition, rnpIndicValeur, nullptr, ligne.Champ, alColonne, false);
        } else {
          table.Alimenter(lLibelle, cLibelle, titre, rnpLibelleFiltreRupture, nullptr, nullptr, alColonne, false);
          table.Alimenter(l, c, condition, rnpIndicValeur, nullptr, ligne.Champ, alColonne, false);
        }
        // Turns on only the flag of this line's alert number; the cell's other two are not
        // touched.
        if (TzrCellule* cellule = table.GetCellule(l, c)) {
          (ligne.NumeroAlerte == 1   ? cellule->IsAlerte1Enabled
           : ligne.NumeroAlerte == 2 ? cellule->IsAlerte2Enabled
                                     : cellule->IsAlerte3Enabled) = true;
        }
      } else if (disposition == dfrLibelleGaucheValeur1Cellule) {
        // With the label "Ville" and the value "Lyon" the cell reads "Ville : Lyon"; a
        // field-to-field filter has a plain blank instead of the colon.
        table.Alimenter(i, 0, ligne.Libelle + (ligne.IsChamp ? " " : " : ") + ligne.Valeur, rnpValeurFiltreRupture,
                        nullptr, nullptr, alColonne, false);
      } else {
        table.Alimenter(lLibelle, cLibelle, ligne.Libelle, rnpLibelleFiltreRupture, nullptr, nullptr, alColonne, false);
        table.Alimenter(lValeur, cValeur, ligne.Valeur, rnpValeurFiltreRupture, nullptr, nullptr, alColonne, false);
      }
    }
    return;
  }

  // 6. and 7. for a desktop spreadsheet: labels and values in the array; an alert line carries its
  // title only (its look comes with the formatting), or nothing in the one-cell form.
  const bool isOOo = type == tOpenOffice;
  auto dimensionner = [&](int aLignes, int aColonnes) {
    // Each cell starts as an empty text, which is what an alert line leaves behind in the one-cell
    // form.
    aTabValeur.assign(static_cast<std::size_t>(aLignes), std::vector<std::string>(static_cast<std::size_t>(aColonnes)));
  };
  auto mettre = [&](int aLigne, int aColonne, const std::string& aTexte) {
    aTabValeur[static_cast<std::size_t>(aLigne)][static_cast<std::size_t>(aColonne)] = aTexte;
  };
  // Place (line, part) where part 0 is the label and part 1 the value.
  const bool isLibelleEnLigne0 = (disposition == dfrLibelleSurValeur) != isOOo;
  if (disposition == dfrLibelleGaucheValeur1Cellule) {
    // For three lines: 1 by 3 for OpenOffice, 3 by 1 for the others.
    isOOo ? dimensionner(1, n) : dimensionner(n, 1);
  } else {
    isLibelleEnLigne0 ? dimensionner(2, n) : dimensionner(n, 2);
  }
  for (int i = 0; i < n; ++i) {
    const TLigneEntete& ligne = lignes[static_cast<std::size_t>(i)];
    if (disposition == dfrLibelleGaucheValeur1Cellule) {
      // The alert still uses up its index, so the lines after it do not move up.
      if (ligne.Champ) continue;
      const std::string texte = ligne.Libelle + (ligne.IsChamp ? " " : " : ") + ligne.Valeur;
      isOOo ? mettre(0, i, texte) : mettre(i, 0, texte);
      continue;
    }
    const std::string libelle = ligne.Champ ? TitreAlerte(aReport, *ligne.Champ) : ligne.Libelle;
    const std::string valeur = ligne.Champ ? std::string() : ligne.Valeur;
    if (isLibelleEnLigne0) {
      mettre(0, i, libelle);
      mettre(1, i, valeur);
    } else {
      mettre(i, 0, libelle);
      mettre(i, 1, valeur);
    }
  }
}

}  // namespace vantelo
