// The report definition text: its writer, its compressed form, the helpers that read values out
// of definition texts, and definition files.

#include "report/definition/ReportCommentaire.h"

#include <algorithm>

#include "core/Codec.h"
#include "core/Constants.h"
#include "core/EcritureAtomique.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FichierTexte.h"
#include "core/FormatSettings.h"
#include "core/TextEncoding.h"
#include "core/TextHelpers.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/VisuelTable.h"
#include "project/DossierDiffuse.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/NoeudFixer.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportComparaison.h"
#include "report/definition/ReportReglagesInterne.h"

namespace vantelo {

namespace {

constexpr std::string_view kVersionEnTeteParDefaut = "5.9.0.0";

// The default value of a free-zone condition in the US-English form the web page reads.
std::string ValeurInternationale(const std::string& aValeur, TChampType aType) {
  // A value that cannot be read with the machine's settings, or whose type has no conversion,
  // comes back unchanged, so the caller still has something to write.
  return ConvertirValeurZone(aValeur, aType, true).value_or(aValeur);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helpers over definition texts

std::string EnTeteCommentaire(std::string_view aVersion) {
  std::string entete(kMarqueurCommentaire);
  entete += aVersion.starts_with('5') ? aVersion : kVersionEnTeteParDefaut;
  return entete;
}

std::string EnTeteCommentaire() { return EnTeteCommentaire(TexteVersion()); }

bool IsCommentaireReport(std::string_view aTexte) {
  // The length test rules out an empty or short text before the prefix is compared; whatever
  // follows the marker, version included, is not looked at.
  return aTexte.size() >= kMarqueurCommentaire.size() &&
         SameTextAscii(aTexte.substr(0, kMarqueurCommentaire.size()), kMarqueurCommentaire);
}

bool IsListeCommentaireReport(const ListeDelimitee& aListe) {
  // The emptiness test must come first, since entry 0 is read straight after it. The marker is
  // expected there because the writer adds the header before anything else.
  return !aListe.Empty() && IsCommentaireReport(aListe[0]);
}

bool IsMemeCommentaireReport(std::string_view aTexte1, std::string_view aTexte2) {
  // Both texts go through the same normalisation with the same flags, so that what it evens out
  // does not count as a difference.
  return SameTextAscii(NormaliserCommentaire(aTexte1, true, true), NormaliserCommentaire(aTexte2, true, true));
}

std::string CompresserCommentaireReport(const std::string& aTexte) {
  // Layout: the letter "c", the marker, the version, CR LF, then the compressed text. The header
  // stays readable, so the text can be recognised without decompressing it, and the line break is
  // what separates it from the payload.
  return "c" + std::string(kMarqueurCommentaire) + TexteVersion() + "\r\n" + CompresserTexte(aTexte);
}

std::string DecompresserCommentaireReport(const std::string& aTexte) {
  // The marker is accepted at the start (plain form) or after one leading character (compressed
  // form). The emptiness test protects substr(1), which throws on an empty view.
  const bool isDefinition =
      IsCommentaireReport(aTexte) || (!aTexte.empty() && IsCommentaireReport(std::string_view(aTexte).substr(1)));
  // Anything that is not a definition, or is one in plain form, is returned untouched, so callers
  // such as LoadFromFile can pass either form without checking first.
  if (!isDefinition || !IsTexteCompresse(aTexte)) return aTexte;
  // The header ends at the first line break: CR LF as written, LF alone once a spreadsheet program
  // has normalised the comment's line breaks.
  const std::size_t fin = aTexte.find('\n');
  if (fin == std::string::npos) return DecompresserTexte(std::string());
  // Cutting just after the LF works for both header endings, because a CR in front of it stays on
  // the header side.
  return DecompresserTexte(aTexte.substr(fin + 1));
}

bool LireHasRupture(const ListeDelimitee& aListe) {
  // When the flag is present it decides alone: if it is unreadable the answer is false and the
  // count is not consulted. Without the flag, a count of 2 gives true, and 0 or an unreadable
  // count gives false.
  if (aListe.Has("HasRupture")) return ParseBoolean(aListe.Valeur("HasRupture")).value_or(false);
  if (aListe.Has("NombreRupture")) return TryStrToInt(aListe.Valeur("NombreRupture")).value_or(0) > 0;
  return false;
}

bool LireHasRuptureLigne(const ListeDelimitee& aListe) {
  // The writer leaves out the three direction flags when the report has no break, so readers need
  // a default. Here and for columns it is true; for sheets it is false.
  return ParseBoolean(aListe.Valeur("HasRuptureLigne")).value_or(true);
}

bool LireHasRuptureColonne(const ListeDelimitee& aListe) {
  return ParseBoolean(aListe.Valeur("HasRuptureColonne")).value_or(true);
}

bool LireHasRuptureFeuille(const ListeDelimitee& aListe) {
  return ParseBoolean(aListe.Valeur("HasRuptureFeuille")).value_or(false);
}

namespace {
std::string LireValeur(std::string_view aTexte, std::string_view aCle) {
  // The whole text is parsed again on each call, so code that needs several values is better
  // served by one list of its own. Nothing is decompressed here.
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.SetTexte(aTexte);
  return liste.Valeur(aCle);
}
}  // namespace

std::string LireNomGrapheCommentaire(std::string_view aTexte) { return LireValeur(aTexte, "NomGraphe"); }

std::string LireConfigurationZoomCommentaire(std::string_view aTexte) {
  return LireValeur(aTexte, "ConfigurationZoom");
}

double LireDateDernierETLCommentaire(std::string_view aTexte) {
  // Uses the same fixed format as the writer, so the result does not depend on the machine's
  // decimal separator. An unreadable date gives 0.
  return TryStrToFloat(LireValeur(aTexte, "DateDernierETL"), FormatFixe()).value_or(0.0);
}

void RetirerAdresseListe(std::string_view aAdresse, StringList& aListe) {
  // Searching for an empty string succeeds at position 0 of any value, so without this exit each
  // entry would lose its text up to the first comma.
  if (aAdresse.empty()) return;
  for (std::size_t i = 0; i < aListe.Count(); ++i) {
    std::string valeur = aListe.ValueFromIndex(i);
    const std::size_t position = valeur.find(aAdresse);
    if (position == std::string::npos) continue;
    // The search for the comma starts after the matched text, so the piece removed runs from the
    // match to the end of that item. Only the first match in each entry is handled.
    const std::size_t virgule = valeur.find(',', position + aAdresse.size());
    if (virgule == std::string::npos) {
      valeur.erase(position);
    } else {
      // The comma goes with the item so that no empty item is left behind: removing "bb" from
      // "aa,bb,cc" gives "aa,cc".
      valeur.erase(position, virgule + 1 - position);
    }
    // Only the part after "=" was edited, so the entry is put back together with its name.
    aListe[i] = aListe.Names(i) + "=" + valeur;
  }
}

std::string EncoderSousReport(std::string_view aTexte) {
  std::string texte;
  // The extra eighth is only a capacity hint, as each line break grows from one character to
  // three.
  texte.reserve(aTexte.size() + aTexte.size() / 8);
  for (char c : aTexte) {
    // A sub-report's definition is stored as one value in its parent's line-based list, so it must
    // not contain a raw line feed. DecoderSousReport reverses this.
    if (c == '\n') {
      texte += "#10";
    } else {
      texte += c;
    }
  }
  return texte;
}

std::string DecoderSousReport(std::string_view aTexte, std::string_view aFinLigne) {
  std::string texte;
  texte.reserve(aTexte.size());
  for (std::size_t i = 0; i < aTexte.size();) {
    // Near the end of the text, compare looks at the characters that remain, so a shorter tail
    // simply does not match and is copied one character at a time. The index moves by 3 after a
    // match and by 1 otherwise.
    if (aTexte.compare(i, 3, "#10") == 0) {
      texte += aFinLigne;
      i += 3;
    } else {
      texte += aTexte[i++];
    }
  }
  return texte;
}

StringList ClassChargerSousReport(const ListeDelimitee& aListe) {
  StringList resultat;
  // Keys are numbered from 0 without gaps, as Commentaire writes them. The loop stops at the first
  // missing number: with SousReport0 and SousReport1 present, two labels are returned.
  for (int index = 0;; ++index) {
    const std::string cle = "SousReport" + std::to_string(index);
    if (!aListe.Has(cle)) break;
    ListeDelimitee sousReport = InitialiserListeCommentaire();
    sousReport.SetTexte(DecoderSousReport(aListe.Valeur(cle), "\n"));
    // Each label has the form " Nom (Projet - Modele)", with a leading space, and the model's tree
    // name is first reduced by NomModeleDepuisNomArbre.
    resultat.Add(" " + sousReport.Valeur("Nom") + " (" + sousReport.Valeur("Projet") + " - " +
                 NomModeleDepuisNomArbre(sousReport.Valeur("Modele")) + ")");
  }
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// The writer

int TzrReport::CountAfficherFiltreRuptureAlerte(bool aIsAvecAlerte) {
  // The total adds up displayed break fields, displayed filters and, on request, displayed alerts.
  // Commentaire stores it under CountFiltreRupture.
  int nombre = 0;
  for (std::size_t i = 0; i < FzrChampRuptureList.Count(); ++i) {
    const TzrChampReport* champ = FzrChampRuptureList.GetItem(i);
    if (champ->IsChecked && champ->IsAfficherRupture) ++nombre;
  }
  // The counter is captured by reference, so the calls for this report and for its sub-reports add
  // to the same total.
  const auto compterFiltres = [&nombre](const TzrReport& aReport) {
    for (const TzrFiltreGroupe* racine : {aReport.zrFiltreWhere(), aReport.zrFiltreHaving()}) {
      if (!racine) continue;
      std::vector<TzrFiltreGeneral*> noeuds;
      racine->GetzrFiltreRecursifList(noeuds, true, false);
      for (const TzrFiltreGeneral* noeud : noeuds) {
        // The recursive list can hold nodes of other kinds; those fail the cast and are skipped,
        // as are inactive or hidden filters.
        const auto* filtre = dynamic_cast<const TzrFiltreReport*>(noeud);
        if (!filtre || !filtre->IsActif() || !filtre->IsAfficher) continue;
        const TFiltreOperateurType operateur = filtre->Operateur();
        // A "between" operator counts twice, the others once: one displayed equality filter and
        // one displayed range filter add 3.
        nombre += (operateur == opComprisEntre || operateur == opNonComprisEntre) ? 2 : 1;
      }
    }
  };
  compterFiltres(*this);
  // Sub-reports contribute their filters only; their break fields and alerts are not counted.
  if (FIsMultiReport) {
    for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) compterFiltres(*FzrSousReportList.GetItem(i));
  }
  if (aIsAvecAlerte) {
    // The type of report decides which field list carries the alerts. For other types the pointer
    // stays null and the loop below does not run.
    const TzrChampReportList* champs = nullptr;
    switch (FEtatType) {
      case etTableau: champs = &FzrChampIndicateurList; break;
      case etListing: champs = &FzrChampListingList; break;
      case etCellule: champs = &FzrChampCelluleList; break;
      default: break;
    }
    for (std::size_t i = 0; champs && i < champs->Count(); ++i) {
      const TzrChampReport* champ = champs->GetItem(i);
      if (!champ->IsChecked) continue;
      // Alerts are numbered from 1 to 3. A checked field whose alerts 1 and 3 are active and
      // displayed adds 2; an unchecked field adds nothing.
      for (int numero = 1; numero <= 3; ++numero) {
        if (const TzrAlerte& alerte = champ->Alerte(numero); alerte.IsActif && alerte.IsAfficher) ++nombre;
      }
    }
  }
  return nombre;
}

void TzrReport::EcrireListeChamps(ListeDelimitee& aListe, std::string_view aCle, TzrChampReportList& aChamps,
                                  bool aIsReduireTaille) {
  std::vector<std::string> lignes;
  lignes.reserve(aChamps.Count());
  for (std::size_t i = 0; i < aChamps.Count(); ++i) lignes.push_back(aChamps.GetItem(i)->Commentaire(aIsReduireTaille));
  // Lines kept aside under this key are appended after the live fields, so that writing the
  // definition again does not lose them.
  if (const auto conservees = FLignesConservees.find(aCle); conservees != FLignesConservees.end()) {
    lignes.insert(lignes.end(), conservees->second.begin(), conservees->second.end());
  }
  aListe.Add("");
  // The whole list becomes a single value of the outer list, which is why it is joined with the
  // nested delimiter and quote.
  aListe.Ecrire(aCle, JoindreDelimite(lignes, kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote));
}

void TzrReport::EcrireFormats(ListeDelimitee& aListe) {
  aListe.Add("");
  TReglagesReport::EcrireUn(*this, aListe, "FormatType");
  // The formats of the current theme are handed to each cell format as its point of comparison,
  // matched by position.
  const std::array<std::unique_ptr<TzrFormatCellule>, kNombreFormatReport> theme = FormatsDuTheme(FormatType);
  const auto ecrire = [&](int aRole) {
    // One number serves as the enum value that names the key and as the index into both the
    // report's formats and the theme's. The three must stay in the same order.
    const auto role = static_cast<TDispositionCelluleType>(aRole);
    const std::size_t index = static_cast<std::size_t>(aRole);
    aListe.Ecrire(IdentifiantEnum(role),
                  FzrFormatReportArray[index]->Commentaire(IsReduireCommentaire, theme[index].get()));
  };
  if (FEtatType == etTableau) {
    // The loops walk a range of enum values, so the members between the two bounds must stay
    // consecutive: inserting or moving one changes what is written.
    for (int role = rnpLigneValeur; role <= rnpIndicTotalCroise; ++role) ecrire(role);
  } else if (FEtatType == etListing) {
    for (int role = rnpLibelleListing; role <= rnpLigne2Listing; ++role) ecrire(role);
  }
  if (FEtatType != etZoneLibre && FEtatType != etTitre) {
    ecrire(rnpLibelleFiltreRupture);
    ecrire(rnpValeurFiltreRupture);
  }
}

std::string TzrReport::Commentaire(int aLargeur, int aHauteur, int aLargeurLigne, int aHauteurColonne,
                                   const std::string& aValeurRupture, bool aIsReduireTaille, bool aIsPremierReport,
                                   bool aIsForcerCommentaireNonCompressed) {
  // A report that has not been loaded yet but holds its definition text returns that text as it
  // stands; none of the arguments affect it.
  if (!FIsLoaded && FCommentaire) return FCommentaire->Texte();

  const TTableurType tableur = GetTypeTableur();
  const bool isWeb = tableur == tWeb;
  const IProjetServices* services = TrouverProjet(this);
  const IProjetReport* projet = ProjetReport(const_cast<IProjetServices*>(services));
  ListeDelimitee liste = InitialiserListeCommentaire();
  const auto ecrire = [&liste](std::string_view aCle, std::string_view aValeur) { liste.Ecrire(aCle, aValeur); };
  const auto booleen = [&liste](std::string_view aCle, bool aValeur) {
    liste.Ecrire(aCle, BooleenDefinition(aValeur));
  };
  // This function fixes the order of the entries, while TReglagesReport writes the settings
  // themselves, either a whole group or one key by name.
  const auto groupe = [&](TEcritureReglage aGroupe) { TReglagesReport::Ecrire(*this, liste, aGroupe); };
  const auto reglage = [&](std::string_view aCle) { TReglagesReport::EcrireUn(*this, liste, aCle); };
  const auto entier = [&liste](std::string_view aCle, long long aValeur) {
    liste.Ecrire(aCle, std::to_string(aValeur));
  };
  const auto finir = [&]() {
    // Both exits go through here, so entries that were not recognised are written back even when
    // the text stops early for want of a model.
    for (const std::string& ligne : FEntreesInconnues) liste.Add(ligne);
    std::string texte = liste.Texte();
    // A sub-report stays plain because its text is embedded in the parent's, which is compressed
    // as a whole.
    if (IsCompresserCommentaire && !aIsForcerCommentaireNonCompressed && !FIsSousReport && GetProduitType() != pPage) {
      texte = CompresserCommentaireReport(texte);
    }
    return texte;
  };
  // Must run before NombreRupture is written, since that entry is the size of the sorted list.
  RemplirChampRuptureTrieeList();

  // 1-2. Header, version, type.
  liste.Add(EnTeteCommentaire());
  // Holds TexteVersion() as it is, whereas the header line may carry the default version instead.
  ecrire("Version", TexteVersion());
  liste.Add("");
  ecrire("EtatType", IdentifiantEnum(FEtatType));
  // 3. OpenOffice styles.
  if (tableur == tOpenOffice) {
    liste.Add("");
    ecrire("OOoStyleName", OOoStyleNameList());
    if (FEtatType == etListing && IsFiltreAuto) ecrire("NomFiltreAutoOOo", NomFiltreAutoOOo);
  }
  // 4-5. Conditions.
  if (FEtatType == etZoneLibre || FEtatType == etComboBox || FEtatType == etListe) {
    ecrire("ValeurDefautCondition", ValeurDefautCondition);
    reglage("ValeurDefautAffiche");
    if (FEtatType != etZoneLibre) {
      booleen("IsAllAAfficher", IsAllAAfficher);
      reglage("IsEmptyAAfficher");
      reglage("IsModeAvance");
    }
  }
  if (FEtatType == etZoneLibre) {
    const TChampType typage = TypageCondition();
    ecrire("TypageCondition", IdentifiantEnum(typage));
    if (GetProduitType() == pPage &&
        (typage == ftzrNumerique || typage == ftzrDateTime || typage == ftzrDate || typage == ftzrTime)) {
      // The value typed by the user stays in ValeurDefautCondition; this entry adds the US form.
      // With a decimal comma on the machine, "1,5" is written here as "1.5".
      ecrire("ValeurDefautConditionInter", ValeurInternationale(ValeurDefautCondition, typage));
    }
  }
  // 6. Web page layout.
  if (isWeb) {
    groupe(TEcritureReglage::Web);
    if (FEtatType == etListe) reglage("HauteurListe");
  }
  // 7. Report zone.
  if (FEtatType == etTableau && HasZoneReport) ecrire("HasZoneReport", NomZoneReport);
  // 8. Sizes, titles, formatting, language.
  if (!FIsSousReport) {
    // Sizes and titles are written for a top-level report only, which is why the nested call for a
    // sub-report can pass zeros.
    entier("Largeur", aLargeur);
    entier("Hauteur", aHauteur);
    entier("LargeurLigne", aLargeurLigne);
    entier("HauteurColonne", aHauteurColonne);
    // The title attached to no language is also written on its own; TitreList below holds every
    // title, this one included.
    if (const TzrTitre* titre = FzrTitreList.GetByIdLangue(kIdAucune); titre && !titre->Titre.empty()) {
      ecrire("Titre", titre->Titre);
    }
    liste.Add("");
    std::vector<std::string> titres;
    for (std::size_t i = 0; i < FzrTitreList.Count(); ++i) titres.push_back(FzrTitreList.GetItem(i)->Commentaire());
    ecrire("TitreList", JoindreDelimite(titres, kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote));
    groupe(TEcritureReglage::Formatage);
    // The project can be null here, and the language entries are then left out.
    if (projet && projet->GetIsLangueActif()) {
      booleen("IsLangueUtilisateur", IsLangueUtilisateur);
      if (zrLangue) ecrire("LangueEC", zrLangue->Id());
    }
  }
  // 9. Breaks.
  const bool hasRupture = GetHasRupture();
  entier("NombreRupture", static_cast<long long>(FzrChampRuptureTrieeList.Count()));
  entier("CountFiltreRupture", CountAfficherFiltreRuptureAlerte(true));
  booleen("HasRupture", hasRupture);
  if (hasRupture) {
    // These three flags exist only when there is a break; otherwise the LireHasRupture... readers
    // apply their own defaults.
    booleen("HasRuptureLigne", FzrChampRuptureList.HasRupture(rLigne));
    booleen("HasRuptureColonne", FzrChampRuptureList.HasRupture(rColonne));
    booleen("HasRuptureFeuille", FzrChampRuptureList.HasRupture(rFeuille));
  }
  ecrire("ValeurRupture", aValeurRupture);
  if (hasRupture) booleen("IsPremierReport", aIsPremierReport);
  // 10. Drop-downs defined here.
  const TzrFiltreReportGroupe* where = GetzrFiltreWhere();
  const TzrFiltreReportGroupe* having = GetzrFiltreHaving();
  booleen("HasListe", (where && where->HasCombo_(true, false)) || (having && having->HasCombo_(true, false)));
  // 11. Chart name.
  if (!FIsSousReport) {
    reglage("NomGraphe");
    liste.Add("");
  }
  // 12. Nothing more without a model to run.
  if (!FIsMultiReport && !(zrDossierDiffuse && FzrModele)) return finir();

  // 13. Where the model comes from.
  if (!isWeb) {
    // The cast gives null when no project was found or when it is not a component, and the name is
    // then written empty.
    const auto* composantProjet = dynamic_cast<const TzrComponent*>(services);
    ecrire("Projet", composantProjet ? composantProjet->GetNom() : std::string());
  }
  // Past the early exit, a multi-report may still lack a folder or a model of its own, hence the
  // separate tests.
  if (zrDossierDiffuse) ecrire("Dossier", zrDossierDiffuse->GetNom());
  if (FzrModele) {
    ecrire("Modele", FzrModele->NomArbre());
    if (FzrModele->IsChargement()) ecrire("DateDernierETL", FloatToStr(FzrModele->DateDernierETL(), FormatFixe()));
  }
  liste.Add("");
  // 14. Options.
  groupe(TEcritureReglage::Options);
  // 15. Sub-reports and their links.
  booleen("IsMultiReport", FIsMultiReport);
  if (FIsMultiReport) {
    for (std::size_t i = 0; i < FzrSousReportList.Count(); ++i) {
      // Recursive call: the sub-report gets no sizes and no break value, and size reduction is
      // off, so its fixed member orders are written even when the parent omits its own.
      const std::string texte =
          FzrSousReportList.GetItem(i)->Commentaire(0, 0, 0, 0, std::string(), false, aIsPremierReport, false);
      // Encoding folds the nested text onto one line, and the number in the key must run from 0
      // without gaps for ClassChargerSousReport to find them all.
      ecrire("SousReport" + std::to_string(i), EncoderSousReport(texte));
    }
    ecrire("TzrLienVirtuelList", FzrLienVirtuelList ? FzrLienVirtuelList->Commentaire() : std::string());
    groupe(TEcritureReglage::Multi);
  }
  // 16. Sub-report identity.
  booleen("IsSousReport", FIsSousReport);
  if (FIsSousReport) {
    ecrire("Nom", GetNom());
    // Without a table object, the stored text is written back so that the reference survives a
    // save.
    ecrire("Table", zrVisuelTable ? zrVisuelTable->Commentaire() : FTexteTable);
  }
  liste.Add("");
  // 17. Chart of a cross-tab, or gauge.
  const bool isGraphe = IsExecuterAvecGraphe && FEtatType == etTableau;
  // The entry is false for any type other than a cross-tab, even if the report's own option is
  // set.
  booleen("IsExecuterAvecGraphe", isGraphe);
  if (isGraphe || FEtatType == etJauge) {
    reglage("IsGrapheSansSsTotaux");
    reglage("HauteurGraphe");
    reglage("LargeurGraphe");
    reglage("TitreGraphe");
    // A gauge shares this block but has no abscissa, chart subtype or 3D option, so those three
    // entries depend on isGraphe.
    if (isGraphe) reglage("AbscisseGraphe");
    reglage("TypeGraphique");
    if (isGraphe) {
      reglage("SousTypeGraphique");
      reglage("IsGraphique3D");
    }
    reglage("IsLegende");
  }
  // 18. Pie, chart and gauge reports.
  if (FEtatType == etCamembert || FEtatType == etGraphique || FEtatType == etJauge) groupe(TEcritureReglage::Graphe);
  // 19. Gaps between break tables.
  reglage("DistanceHauteurRupture");
  reglage("DistanceLargeurRupture");
  // 20. By type.
  if (FEtatType == etTableau) {
    groupe(TEcritureReglage::Tableau);
    if (isGraphe) ecrire("CouleurList", FCouleurList.Commentaire());
  } else if (FEtatType == etListing) {
    groupe(TEcritureReglage::Listing);
    booleen("IsAllAAfficher", IsAllAAfficher);
    groupe(TEcritureReglage::ListingFin);
  } else if (FEtatType == etCellule) {
    groupe(TEcritureReglage::Cellule);
  }
  // 21. Fields.
  switch (FEtatType) {
    case etTableau:
    case etCamembert:
    case etGraphique:
    case etJauge:
      // Writing has a side effect here: for pies and charts the column fields are made visible in
      // the report itself. It must happen before the column list is written below, or the text
      // would carry the old state.
      if (FEtatType == etCamembert || FEtatType == etGraphique) {
        for (std::size_t i = 0; i < FzrChampColonneList.Count(); ++i)
          FzrChampColonneList.GetItem(i)->SetIsVisible(true);
      }
      EcrireListeChamps(liste, "ChampIndicateurList", FzrChampIndicateurList, aIsReduireTaille);
      EcrireListeChamps(liste, "ChampLigneList", FzrChampLigneList, aIsReduireTaille);
      EcrireListeChamps(liste, "ChampColonneList", FzrChampColonneList, aIsReduireTaille);
      if (FEtatType == etJauge) {
        EcrireListeChamps(liste, "ChampCouleurSeuilList", FzrChampSeuilCouleurList, aIsReduireTaille);
      }
      break;
    case etListing: EcrireListeChamps(liste, "ChampListingList", FzrChampListingList, aIsReduireTaille); break;
    case etCellule: EcrireListeChamps(liste, "ChampCelluleList", FzrChampCelluleList, aIsReduireTaille); break;
    case etZoneChamp:
    case etComboBox:
    case etListe: EcrireListeChamps(liste, "ChampConditionList", FzrChampConditionList, aIsReduireTaille); break;
    default: break;
  }
  EcrireListeChamps(liste, "ChampRuptureList", FzrChampRuptureList, aIsReduireTaille);
  // 22. Fixed member orders.
  if (!aIsReduireTaille) {
    // Each order needs both its option and its object. Both orders are dropped when a reduced text
    // is requested.
    if (IsFixerLigne && zrFixerLigne) ecrire("FixerLigne", zrFixerLigne->Commentaire());
    if (IsFixerColonne && zrFixerColonne) ecrire("FixerColonne", zrFixerColonne->Commentaire());
  }
  // 23. Filter trees, with the conditions this user could not load.
  const auto texteArbre = [this](const TzrFiltreReportGroupe* aRacine, std::string_view aCle) {
    // The tree's text is split back into its entries so that kept ones can join at the same level
    // and be quoted alike. Two live conditions and one kept give three entries; a missing tree
    // still yields the kept ones.
    std::vector<std::string> lignes =
        aRacine
            ? SeparerDelimite(aRacine->RacineCommentaire(), kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote)
            : std::vector<std::string>();
    if (const auto conservees = FLignesConservees.find(aCle); conservees != FLignesConservees.end()) {
      lignes.insert(lignes.end(), conservees->second.begin(), conservees->second.end());
    }
    return JoindreDelimite(lignes, kConventionImbriquee.Delimiteur, kConventionImbriquee.Quote);
  };
  liste.Add("");
  ecrire("FiltreList", texteArbre(where, "FiltreList"));
  liste.Add("");
  ecrire("FiltreHaving", texteArbre(having, "FiltreHaving"));
  // 24. Cell formats.
  if (!FIsSousReport) EcrireFormats(liste);
  // 25-26.
  liste.Add("");
  reglage("ConfigurationZoom");
  if (FEtatType == etZoneChamp) booleen("IsConditionZoneChampVisible", IsConditionZoneChampVisible());
  // 27.
  return finir();
}

// ---------------------------------------------------------------------------------------------
// Definition files

void TzrReport::SaveToFile(const std::string& aFichier) {
  // For a loaded report, the last argument forces the plain form whatever the compression setting,
  // and size reduction is off so the fixed orders are saved too.
  const std::string definition = Commentaire(1, 1, 1, 1, std::string(), false, false, true);
  std::string texte;
  texte.reserve(definition.size() + definition.size() / 16);
  for (char c : definition) {
    // A CR is put before each LF to give the file CR LF line ends; LoadFromFile goes back to LF
    // alone.
    if (c == '\n') texte += '\r';
    texte += c;
  }
  IProjetServices* projet = TrouverProjet(this);
  // Without a project the answer is false, so the Windows-1252 form is tried first.
  const bool isUnicode = projet && projet->GetIsUnicodePropriete();
  // Windows-1252 cannot hold every character: such a text goes out as UTF-8 with its mark, which
  // the reader recognises, rather than with "?" in place of what it lacks.
  const std::string ansi = isUnicode ? std::string() : Utf8ToAnsi(texte);
  // The round trip is the test for loss: if converting back does not give exactly the same text,
  // some character did not fit.
  if (!isUnicode && AnsiToUtf8(ansi) == texte) {
    RemplacerFichierAtomique(aFichier, ansi);
  } else {
    RemplacerFichierAtomique(aFichier, "\xEF\xBB\xBF" + texte);
  }
}

void TzrReport::LoadFromFile(const std::string& aFichier) {
  std::string texte;
  {
    // The enclosing block destroys the reader as soon as the lines are collected, before the
    // report is loaded. Every line gets an LF, including a last line that had none in the file.
    const std::unique_ptr<TLecteurTexte> lecteur = OuvrirLecteurTexte(aFichier);
    std::string ligne;
    while (!IsFinLecteur(*lecteur)) {
      lecteur->LireLigne(ligne);
      texte += ligne;
      texte += '\n';
    }
  }
  if (IsTexteCompresse(texte)) {
    // The compressed form's header ends with CR LF; the reader split it like any other line.
    std::string corrige;
    corrige.reserve(texte.size() + 8);
    // Every LF is expanded, in the payload as well as in the header, because the reader removed
    // the line ends from both.
    for (std::size_t i = 0; i < texte.size(); ++i) {
      if (texte[i] == '\n') {
        corrige += "\r\n";
      } else {
        corrige += texte[i];
      }
    }
    texte = std::move(corrige);
  }
  // A plain definition passes through unchanged, so one path serves both kinds of file.
  texte = DecompresserCommentaireReport(texte);
  ChargerViaCommentaire(nullptr, texte, true, false, FzrReportFinal, {}, {});
}

std::optional<std::string> ConvertirValeurZone(const std::string& aValeur, TChampType aType,
                                               bool aIsVersInternationale) {
  // Converts by reading the value with one set of formats and writing it with the other. Only the
  // separators and patterns set here are fixed; the other members keep their defaults.
  FormatSettings us;
  us.DecimalSeparator = ".";
  us.ThousandSeparator = ",";
  us.DateSeparator = "/";
  us.TimeSeparator = ":";
  us.ShortDateFormat = "m/d/yyyy";
  us.LongTimeFormat = "h:nn:ss am/pm";
  us.ShortTimeFormat = "h:nn am/pm";
  const FormatSettings& machine = *FormatMachine();
  // The flag picks the direction: true reads with the machine's settings and writes the US form,
  // false does the reverse, so "1.5" becomes "1,5" on a machine with a decimal comma.
  const FormatSettings& de = aIsVersInternationale ? machine : us;
  const FormatSettings& vers = aIsVersInternationale ? us : machine;
  switch (aType) {
    case ftzrNumerique:
      if (const auto nombre = TryStrToFloat(aValeur, de)) return FloatToStr(*nombre, vers);
      break;
    case ftzrDateTime:
      if (const auto date = TryStrToDateTime(aValeur, de)) return DateTimeToStr(*date, vers);
      break;
    case ftzrDate:
      if (const auto date = TryStrToDate(aValeur, de)) return DateToStr(*date, vers);
      break;
    case ftzrTime:
      if (const auto heure = TryStrToTime(aValeur, de)) return TimeToStr(*heure, vers);
      break;
    default: break;
  }
  // Reached when the value cannot be read in the source format or the type is not one of the four
  // above. The caller chooses the fallback.
  return std::nullopt;
}

}  // namespace vantelo
