// The comment text of a report field: what Commentaire writes, key by key and role by role, and
// how ChargerViaCommentaire reads it back, older keys included.

#include <cmath>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/CommentText.h"
#include "model/objects/Modele.h"
#include "report/definition/ChampReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

bool IsTriIndicateur(TTriType aTri) { return aTri == tCroissant || aTri == tDecroissant; }
// This test gates the fixed-value keys on both sides: EcrireFixer returns early without it, and
// ChargerViaCommentaire calls LireFixer under it alone. A sort added to or taken from this test
// changes what is written and what is read together.
bool IsTriFixe(TTriType aTri) { return aTri == tFixeSansAjout || aTri == tFixeAjoutDebut || aTri == tFixeAjoutFin; }
bool IsProduitPage() { return GetProduitType() == pPage; }
bool IsDifVar(TOperationIndicateurType aMode) { return aMode == aDifference || aMode == aVariation; }

// The glyph of a symbol state (0, 1, 2) for the current spreadsheet kind.
std::string GlypheSymbole(TSymbole aSymbole, int aEtat) {
  // LireSymbole uses the result as the value an alert compares with, so the spelling has to suit
  // the spreadsheet in use at load time. For sSmiley and state 0 the result is the letter J, and
  // in OpenOffice the same letter between double quotes. For sSmiley and sFleche, a state other
  // than 0 or 1 takes the third glyph.
  const TTableurType tableur = GetTypeTableur();
  const std::string quote = tableur == tOpenOffice ? "\"" : "";
  switch (aSymbole) {
    case sSmiley: return quote + (aEtat == 0 ? "J" : aEtat == 1 ? "L" : "K") + quote;
    case sFleche: return quote + (aEtat == 0 ? "\xc3\xa6" : aEtat == 1 ? "\xc3\xa8" : "\xc3\xa2") + quote;
    case sFeu:
      if (aEtat == 0) return quote + "\xc3\x85" + quote;
      if (aEtat == 2) return quote + "\xc3\x83" + quote;
      // For sFeu a state other than 0 or 2 ends here, and this is the one glyph that differs
      // between Excel and the remaining spreadsheet kinds by more than its quotes.
      return tableur == tExcel ? std::string("\xcb\x9c") : quote + "\xc3\x82" + quote;
  }
  return {};
}

// The font goes with the glyphs of GlypheSymbole: the same character shows another picture in
// another font, so a symbol added there needs its font here. ChargerViaCommentaire sets it after
// the cell format has been loaded, so that a font named in the stored format does not replace it.
const char* PoliceSymbole(TSymbole aSymbole) {
  switch (aSymbole) {
    case sSmiley: return "Wingdings";
    case sFleche: return "Wingdings 3";
    case sFeu: return "Wingdings 2";
  }
  return "Wingdings";
}

// The identifiers of the subtotal kinds asked, in enumeration order, as one comma text.
std::string TexteSousTotal(const TSousTotalArray& aSousTotal) {
  StringList liste;
  // Slot i stands for the enumerator aSomme + i, so the kinds must stay consecutive from aSomme
  // on. With slots 0 and 2 set, the text holds the identifiers of aSomme and of the value two
  // places after it. LireSousTotal relies on the same mapping.
  for (std::size_t i = 0; i < aSousTotal.size(); ++i) {
    if (aSousTotal[i]) liste.Add(std::string(IdentifiantEnum(static_cast<TAgregationType>(aSomme + i))));
  }
  return liste.CommaText();
}

void LireSousTotal(const CommentText& aListe, TzrChampReport& aChamp) {
  StringList liste;
  liste.SetCommaText(aListe.Texte("SousTotal"));
  // The loop runs over the kinds and not over the stored identifiers, so a kind missing from the
  // text is switched off explicitly instead of keeping an earlier value. Unknown identifiers match
  // nothing, a repeated one has no further effect, and ASCII case is ignored.
  for (std::size_t i = 0; i < kNombreSousTotal; ++i) {
    const auto agregation = static_cast<TAgregationType>(aSomme + i);
    bool present = false;
    for (const std::string& identifiant : liste.Lignes())
      present = present || SameTextAscii(identifiant, IdentifiantEnum(agregation));
    aChamp.SetSousTotal(agregation, present);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

void TzrChampReport::EcrireFixer(CommentText& aListe, bool aIsReduireTaille) const {
  if (!IsTriFixe(Tri())) return;
  aListe.EcrireBooleen("IsFixerSurZone", IsFixerSurZone);
  // The zone name and the list of values exclude each other. A text asked for with
  // aIsReduireTaille drops the list but still holds the zone name, so it is not enough to rebuild
  // a field sorted on an explicit list.
  if (IsFixerSurZone) {
    aListe.Ecrire("FixerSurZoneNom", FixerSurZoneNom);
  } else if (!aIsReduireTaille) {
    aListe.Ecrire("Fixer", ValeurFixerCommaText());
  }
  aListe.EcrireBooleen("IsAffEleSsValeur", IsAfficherElementSansValeur());
}

void TzrChampReport::EcrireAlertes(CommentText& aListe, bool aIsReduireTaille) const {
  for (int numero = 1; numero <= 3; ++numero) {
    const TzrAlerte& alerte = Alerte(numero);
    // An inactive alert leaves no key at all. LireAlertes depends on this, because it takes the
    // presence of the operator key as the sign that the alert is active. With alert 2 alone
    // active, the text holds A2Operateur, A2Valeur1 and so on, and nothing that starts with A1 or
    // A3.
    if (!alerte.IsActif) continue;
    const std::string prefixe = "A" + std::to_string(numero);
    aListe.EcrireEnum(prefixe + "Operateur", alerte.Operateur);
    aListe.Ecrire(prefixe + "Valeur1", alerte.Valeur1);
    aListe.Ecrire(prefixe + "Valeur2", alerte.Valeur2);
    // The format is itself a comment text, stored whole as the value of a single key and handed
    // back to the format's own ChargerViaCommentaire on reading.
    aListe.Ecrire(prefixe + "Format", alerte.Format().Commentaire(aIsReduireTaille, nullptr));
    aListe.Ecrire(prefixe + "OOoStyleName", alerte.OOoStyleName);
    if (alerte.IsAfficher) aListe.Ecrire("IsAfficherAlerte" + std::to_string(numero), "-1");
  }
}

void TzrChampReport::EcrireAlerte2007(CommentText& aListe) const {
  if (!IsAlerte2007) return;
  aListe.EcrireBooleen("IsAlerte2007", true);
  aListe.EcrireEnum("Alerte2007", Alerte2007);
  // The two "less than" tests depend on the order of the enumeration: the first detail belongs to
  // the kinds placed before aValeurMoySup, the format number to those placed before
  // aBarreBleuFonce. LireAlerte2007 repeats the same tests, so a kind inserted in the enumeration,
  // or a test changed here, must be checked against the reader.
  if (Alerte2007 < aValeurMoySup) aListe.Ecrire("Alerte2007D1", Alerte2007_Detail1);
  if (Alerte2007 == aSurbrillanceEntre) aListe.Ecrire("Alerte2007D2", Alerte2007_Detail2);
  if (Alerte2007 < aBarreBleuFonce) aListe.EcrireEntier("Alerte2007F", Alerte2007_Format);
  aListe.EcrireBooleen("InclureTotal2007", IsAlerte2007InclureTotal);
}

void TzrChampReport::EcrireSymbole(CommentText& aListe, bool aIsReduireTaille) const {
  aListe.EcrireEnum("Symbole", Symbole);
  // A linked field is named by its report name when it is itself a report field, and by its SQL
  // name otherwise. Without a link, the name kept by LireSymbole is written back, so a text loaded
  // and saved before the field is linked does not lose it.
  if (zrChampSymbole) {
    aListe.Ecrire("ChampSymbole", dynamic_cast<const TzrChampReport*>(zrChampSymbole) ? zrChampSymbole->GetNom()
                                                                                      : zrChampSymbole->GetNomSQL());
  } else {
    aListe.Ecrire("ChampSymbole", NomChampSymbole);
  }
  aListe.Ecrire("FormatCellule", zrFormatCellule().Commentaire(aIsReduireTaille, nullptr));
  // A threshold joins two objects under one prefix: operator and values come from the symbol's
  // threshold, format and style from the alert of the same number. The keys are those of
  // EcrireAlertes, but A1Operateur here describes Symbole1 and not Alerte1, which is why the
  // reader must know IsSymbole before it touches them.
  const auto seuil = [&](const std::string& aPrefixe, const TzrAlerte& aSeuil, const TzrAlerte& aEtat) {
    aListe.EcrireEnum(aPrefixe + "Operateur", aSeuil.Operateur);
    aListe.Ecrire(aPrefixe + "Valeur1", aSeuil.Valeur1);
    aListe.Ecrire(aPrefixe + "Valeur2", aSeuil.Valeur2);
    aListe.Ecrire(aPrefixe + "Format", aEtat.Format().Commentaire(aIsReduireTaille, nullptr));
    aListe.Ecrire(aPrefixe + "OOoStyleName", aEtat.OOoStyleName);
  };
  seuil("A1", Symbole1(), Alerte1());
  seuil("A2", Symbole2(), Alerte2());
  // Two thresholds separate three states, so the third one has a format and a style but no
  // operator or values.
  aListe.Ecrire("A3Format", Alerte3().Format().Commentaire(aIsReduireTaille, nullptr));
  aListe.Ecrire("A3OOoStyleName", Alerte3().OOoStyleName);
  aListe.EcrireBooleen("InclureTotal", IsAlerteInclureTotal);
}

std::string TzrChampReport::Commentaire(bool aIsReduireTaille) const {
  const TzrReport* report = Report();
  CommentText liste;
  liste.Ecrire("Nom", NomStocke());
  liste.Ecrire("Libelle", NomStocke());
  liste.Ecrire("NomSQL", GetNomSQL());
  // Several keys are written only when they differ from what the reader assumes in their absence:
  // a missing IsChecked, IsVisible or IsDansLeGraphe is read as true. Changing a default on one
  // side alone would change the meaning of texts already stored.
  if (!IsChecked) liste.EcrireBooleen("IsChecked", false);
  liste.EcrireEnum("Fonction", Fonction);

  // 2. Formula and type.
  if (!IsSymbole) {
    // The presence of TexteFormule steers the reader: it then looks for no source field, and takes
    // cBDD as the calculation type if no other key gives one. The key must therefore stay out of
    // the text of a field that has a source.
    if (!zrChampSource()) liste.Ecrire("TexteFormule", GetTexteFormule());
    if (IsCalcule(false)) liste.EcrireEnum("AgregationFormule", AgregationFormule());
  }
  if (!zrChampSource()) liste.EcrireEnum("TypeChamp", TypeChamp());

  // 3. The sub-report holding the source.
  if (zrChampSource() && report && report->IsMultiReport()) {
    if (const auto* sousReport = dynamic_cast<const TzrReport*>(zrChampSource()->Owner())) {
      liste.Ecrire("Report", sousReport->GetNom());
      liste.Ecrire("zrChampSource", zrChampSource()->GetNomSQL());
      // The cast is needed because the list accessor is not const; the list is only searched here,
      // not changed.
      auto& listing = const_cast<TzrReport*>(sousReport)->zrChampListingList();
      const int position = listing.IndexOf(zrChampSource());
      bool homonyme = false;
      for (std::size_t i = 0; i < listing.Count(); ++i) {
        TzrChampReport* autre = listing.GetItem(i);
        // The SQL name is enough to find the source unless another column of the sub-report bears
        // the same one. Only then is the position added: with columns X, Y, X and the source in
        // last place, Index is 2. The position is tied to the column order, so it is left out when
        // the name alone will do.
        homonyme = homonyme || (autre != zrChampSource() && autre->GetNomSQL() == zrChampSource()->GetNomSQL());
      }
      if (homonyme && position >= 0) liste.EcrireEntier("Index", position);
    }
  }

  // 4. Calculation.
  if (IsCalculTotalBD) liste.EcrireBooleen("IsCalculTotalBD", true);
  // Two calculation types have a key, each in its own form. For the others nothing is written, and
  // the reader deduces cBDD from the presence of TexteFormule and cAucun from its absence.
  if (CalculType() == cInterne) liste.Ecrire("Calcul", "cInterne");
  if (CalculType() == cTableur) liste.Ecrire("IsCalculTableur", "-1");
  // The default is computed again when the text is read, so a field that follows it leaves no key
  // and takes whatever default holds at that moment.
  if (IsAfficherZero != IsAfficherZeroParDefaut()) liste.EcrireBooleen("IsAfficherZero", IsAfficherZero);
  if (!GetIsVisible()) liste.EcrireBooleen("IsVisible", false);

  const auto ecrireTaille = [&]() {
    if (!IsProduitPage()) return;
    liste.EcrireEntier("HauteurChamp", Hauteur);
    liste.EcrireEntier("LargeurChamp", Largeur);
  };
  const auto ecrireMasque = [&]() {
    if (const TzrMasque* masque = zrFormatCellule().zrMasque()) liste.Ecrire("Masque", masque->MasqueNatif());
  };
  const auto ecrireCoeff = [&]() {
    // The comparison is on the text, not on the number: a coefficient held as "1.0" would be
    // written although it equals 1.
    if (FCoefficient != "1") liste.Ecrire("Coeff", FCoefficient);
  };
  const auto ecrireAlertesCompletes = [&]() {
    EcrireAlertes(liste, aIsReduireTaille);
    // The choice about totals is written for alert 1 alone; with alert 1 inactive there is no
    // InclureTotal key, whatever the state of alerts 2 and 3.
    if (Alerte1().IsActif) liste.EcrireBooleen("InclureTotal", IsAlerteInclureTotal);
    EcrireAlerte2007(liste);
  };

  // 5. Role block.
  switch (Fonction) {
    case fLigne:
    case fColonne: {
      liste.EcrireEnum("Tri", Tri());
      // The sort indicator is stored by name and looked up among the report's indicators on
      // reading. Those indicators must therefore be loaded before the rows, columns and breaks
      // that refer to them.
      if (IsTriIndicateur(Tri()) && IndicateurTri) liste.Ecrire("IndicTri", IndicateurTri->GetNom());
      EcrireFixer(liste, aIsReduireTaille);
      liste.EcrireBooleen("HasDrillUpDown", IsDrillUpDown);
      if (IsPodium) {
        liste.Ecrire("IsPodium", "-1");
        liste.EcrireEnum("RType", Podium.PodiumType);
        liste.EcrireEnum("RSens", Podium.Sens);
        if (Podium.Indicateur) liste.Ecrire("RIndic", Podium.Indicateur->GetNom());
        liste.Ecrire("RValue", Podium.Valeur);
        liste.EcrireBooleen("RIsAllValues", Podium.IsAllValues);
        liste.EcrireBooleen("IsAutre", Podium.IsAutre);
        liste.Ecrire("LibAutre", Podium.LibelleAutre);
      }
      liste.EcrireEnum("PositionSousTotal", PositionSousTotal);
      liste.Ecrire("SousTotal", TexteSousTotal(FSousTotalArray));
      liste.EcrireBooleen("IsInsererLigne", IsInsererLigne);
      liste.EcrireBooleen("IsInsererSautPage", IsInsererSautPage);
      ecrireTaille();
      break;
    }
    case fIndicateur: {
      liste.EcrireEnum("Agregation", TzrChampBI::Agregation());
      if (IsSymbole) liste.EcrireBooleen("IsSymbole", true);
      if (IsSymbole) {
        EcrireSymbole(liste, aIsReduireTaille);
      } else {
        ecrireMasque();
        ecrireCoeff();
        liste.EcrireEnum("Affichage", Pourcentage.Mode);
        const auto reference = [&](std::string_view aCleFlag, std::string_view aCleNom, bool aFlag,
                                   const TzrChampReport* aReference) {
          // The flag is written even when false, so the reader does not turn to the older key. The
          // name follows only if the flag is set and a field is really linked.
          liste.EcrireBooleen(aCleFlag, aFlag);
          if (aFlag && aReference) liste.Ecrire(aCleNom, aReference->GetNom());
        };
        reference("IsRefL", "RefChampL", Pourcentage.IsReferenceLigne, Pourcentage.ReferenceLigne);
        reference("IsRefC", "RefChampC", Pourcentage.IsReferenceColonne, Pourcentage.ReferenceColonne);
        reference("IsRefI", "RefChampI", Pourcentage.IsReferenceIndicateur, Pourcentage.ReferenceIndicateur);
        // 6. Operation keys.
        const auto operation = [&](const TOperationIndicateur& aOperation, std::string_view aFlagL,
                                   std::string_view aNomL, std::string_view aFlagC, std::string_view aNomC) {
          if (aOperation.IsReferenceLigne) {
            liste.Ecrire(aFlagL, "-1");
            if (aOperation.ReferenceLigne) liste.Ecrire(aNomL, aOperation.ReferenceLigne->GetNom());
          }
          if (aOperation.IsReferenceColonne) {
            liste.Ecrire(aFlagC, "-1");
            if (aOperation.ReferenceColonne) liste.Ecrire(aNomC, aOperation.ReferenceColonne->GetNom());
          }
        };
        // One operation alone uses the shared OpIndic family of keys. When a running total and a
        // difference or variation are both set, one family could not hold two sets of references,
        // so each gets its own: Cumul with CumulIsLigne and the like, DifVar with DifVarIsLigne
        // and the like. With neither set, no operation key is written and the reader's reset
        // stands.
        const bool cumul = Cumul.Mode == aCumul;
        const bool difVar = IsDifVar(DifferenceVariation.Mode);
        if (cumul && !difVar) {
          liste.Ecrire("OpIndic", "aCumul");
          operation(Cumul, "OpIsRefL", "OpChampL", "OpIsRefC", "OpChampC");
        } else if (!cumul && difVar) {
          liste.EcrireEnum("OpIndic", DifferenceVariation.Mode);
          operation(DifferenceVariation, "OpIsRefL", "OpChampL", "OpIsRefC", "OpChampC");
          if (FIsCacherElement1) liste.EcrireBooleen("IsCacherElement1", true);
        } else if (cumul && difVar) {
          liste.Ecrire("Cumul", "aCumul");
          operation(Cumul, "CumulIsLigne", "CumulChpLigne", "CumulIsCol", "CumulChpCol");
          liste.EcrireEnum("DifVar", DifferenceVariation.Mode);
          operation(DifferenceVariation, "DifVarIsLigne", "DifVarChpLigne", "DifVarIsCol", "DifVarChpCol");
          if (FIsCacherElement1) liste.EcrireBooleen("IsCacherElement1", true);
        }
        ecrireAlertesCompletes();
      }
      // This block lies outside the symbol test, so size and curve settings are also written for
      // an indicator shown as a symbol.
      if (IsProduitPage()) {
        ecrireTaille();
        liste.EcrireBooleen("IsCourbe", IsCourbe);
        liste.EcrireBooleen("IsAxeSecondaire", IsAxeSecondaire);
        liste.EcrireEntier("CouleurCourbe", CouleurCourbe);
      }
      break;
    }
    case fListing: {
      liste.EcrireEnum("Tri", Tri());
      liste.EcrireEnum("Agregation", TzrChampBI::Agregation());
      ecrireMasque();
      if (IsSymbole) liste.EcrireBooleen("IsSymbole", true);
      ecrireCoeff();
      liste.EcrireBooleen("HasZoneListing", HasZoneListing);
      if (HasZoneListing) liste.Ecrire("NomZoneListing", NomZoneListing);
      if (!GetIsVisible()) liste.EcrireBooleen("IsVisible", false);
      if (IsSymbole) {
        EcrireSymbole(liste, aIsReduireTaille);
      } else {
        liste.Ecrire("SousTotal", TexteSousTotal(FSousTotalArray));
        ecrireAlertesCompletes();
      }
      // Zero is left out because the reader takes 0 for a missing key.
      if (NoOrdreTri() != 0) liste.EcrireEntier("NoOrdreTri", NoOrdreTri());
      if (IsAjouterSlicer) {
        liste.Ecrire("IsAjouterSlicer", "-1");
        liste.Ecrire("NomSlicer", NomSlicer);
      }
      ecrireTaille();
      break;
    }
    case fCellule: {
      liste.EcrireEnum("Agregation", TzrChampBI::Agregation());
      ecrireMasque();
      ecrireCoeff();
      if (IsSymbole) {
        liste.EcrireBooleen("IsSymbole", true);
        EcrireSymbole(liste, aIsReduireTaille);
      } else {
        ecrireAlertesCompletes();
      }
      break;
    }
    case fRupture: {
      liste.EcrireEnum("Tri", Tri());
      if (IsTriIndicateur(Tri()) && IndicateurTri) liste.Ecrire("IndicTri", IndicateurTri->GetNom());
      EcrireFixer(liste, aIsReduireTaille);
      liste.EcrireEnum("Type", TypeRupture);
      liste.EcrireBooleen("IsAfficherRupture", IsAfficherRupture);
      break;
    }
    case fCondition:
      // The aggregation of a condition is written only for the etZoneChamp state. The reader does
      // not test that state; it goes by the presence of the key.
      if (report && report->EtatType() == etZoneChamp) liste.EcrireEnum("Agregation", TzrChampBI::Agregation());
      break;
    case fConditionMemorise:
    case fConditionTri: break;
    case fSeuilCouleur:
      liste.EcrireEnum("Agregation", TzrChampBI::Agregation());
      liste.EcrireEntier("Couleur", CouleurSeuil);
      break;
  }

  // 9. Tail.
  liste.EcrireBooleen("IsLibelleDynamique", IsLibelleDynamique);
  if (FzrAssistantTransfo) liste.Ecrire("AssistantTransfo", FzrAssistantTransfo->Commentaire());
  // The active cell format is stored for a field of a main report whose formatting mode is
  // fAffecter. In a sub-report, or under another mode, this step writes nothing even if the format
  // is active.
  if (zrFormatCellule().IsActif && report && !report->IsSousReport() && report->Formatage == fAffecter) {
    liste.Ecrire("FormatCellule", zrFormatCellule().Commentaire(aIsReduireTaille, nullptr));
    if (IsFormatInclureTotal) liste.EcrireBooleen("IsFormatTotal", true);
  }
  // A dynamic label takes its name and translations from the source field when it is loaded, so a
  // stored copy of the translations would serve no purpose.
  if (!IsLibelleDynamique && !zrTraductionList().Empty()) liste.Ecrire("Traduction", GetzrTraductionListCommaText());
  if (!IsDansLeGraphe) liste.EcrireBooleen("IsDansLeGraphe", false);
  return liste.CommaText();
}

// ---------------------------------------------------------------------------------------------
// Reading

void TzrChampReport::LireFixer(const CommentText& aListe) {
  // Exactly one of the two forms is read. On the list branch the zone name is emptied so that an
  // earlier one does not remain; on the zone branch the list of values is left as it was.
  IsFixerSurZone = aListe.Booleen("IsFixerSurZone", false);
  if (IsFixerSurZone) {
    FixerSurZoneNom = aListe.Texte("FixerSurZoneNom");
  } else {
    FixerSurZoneNom.clear();
    SetValeurFixerCommaText(aListe.Texte("Fixer"));
  }
  // The older key is consulted only when the current one is absent, so a current key set to false
  // wins over an older one set to true.
  const bool afficher = aListe.Has("IsAffEleSsValeur") ? aListe.Booleen("IsAffEleSsValeur", false)
                                                       : aListe.Booleen("IsAfficheElementSansValeur", false);
  SetIsAfficherElementSansValeur(afficher);
}

void TzrChampReport::LireCoefficient(const CommentText& aListe) {
  // Stored texts may hold either separator: read it as a number of the process's settings.
  std::string texte = aListe.Texte("Coeff");
  // The settings are taken once, so the separator put into the text is the one the conversion
  // expects. With a comma as separator, "1.5" becomes "1,5", is read as 1.5 and is stored as
  // "1,5". An empty or unreadable text gives 1.
  const auto format = FormatMachine();
  std::string lu;
  for (char c : texte) {
    if (c == '.') {
      lu += format->DecimalSeparator;
    } else {
      lu += c;
    }
  }
  const double valeur = texte.empty() ? 1.0 : TryStrToFloat(lu, *format).value_or(1.0);
  FCoefficient = FloatToStr(valeur, *format);
}

void TzrChampReport::LireAlerte2007(const CommentText& aListe) {
  IsAlerte2007 = aListe.Booleen("IsAlerte2007", false);
  // The kind is read before its details, since the tests below choose the keys by it. An absent
  // kind leaves the current one in place.
  Alerte2007 = aListe.Enum("Alerte2007", Alerte2007);
  if (Alerte2007 < aValeurMoySup) Alerte2007_Detail1 = aListe.Texte("Alerte2007D1");
  if (Alerte2007 == aSurbrillanceEntre) Alerte2007_Detail2 = aListe.Texte("Alerte2007D2");
  if (Alerte2007 < aBarreBleuFonce) {
    if (const auto format = aListe.EntierStrict("Alerte2007F")) Alerte2007_Format = static_cast<int>(*format);
  }
  IsAlerte2007InclureTotal = aListe.Booleen("InclureTotal2007", true);
}

void TzrChampReport::LireAlertes(const CommentText& aListe, TzrTableur* aTableur) {
  for (int numero = 1; numero <= 3; ++numero) {
    const std::string prefixe = "A" + std::to_string(numero);
    // Without an operator key the alert is skipped and keeps its current state; nothing here
    // switches it off.
    if (!aListe.Has(prefixe + "Operateur")) continue;
    TzrAlerte& alerte = Alerte(numero);
    alerte.IsActif = true;
    alerte.Operateur = aListe.Enum(prefixe + "Operateur", alerte.Operateur);
    alerte.Valeur1 = aListe.Texte(prefixe + "Valeur1");
    alerte.Valeur2 = aListe.Texte(prefixe + "Valeur2");
    alerte.ValeurNum1 = alerte.Valeur1;
    alerte.ValeurNum2 = alerte.Valeur2;
    alerte.Format().ChargerViaCommentaire(aTableur, aListe.Texte(prefixe + "Format"));
    alerte.OOoStyleName = aListe.Texte(prefixe + "OOoStyleName");
    alerte.IsAfficher = aListe.Booleen("IsAfficherAlerte" + std::to_string(numero), false);
  }
}

void TzrChampReport::LireSymbole(const CommentText& aListe, TzrTableur* aTableur) {
  Symbole = aListe.Enum("Symbole", Symbole);
  NomChampSymbole = aListe.Texte("ChampSymbole");
  // In a symbol field, these keys fill the thresholds Symbole1 and Symbole2. Reading them with
  // LireAlertes instead would turn the thresholds into ordinary alerts.
  const auto seuil = [&](const std::string& aPrefixe, TzrAlerte& aSeuil) {
    aSeuil.Operateur = aListe.Enum(aPrefixe + "Operateur", aSeuil.Operateur);
    aSeuil.Valeur1 = aListe.Texte(aPrefixe + "Valeur1");
    aSeuil.Valeur2 = aListe.Texte(aPrefixe + "Valeur2");
    aSeuil.ValeurNum1 = aSeuil.Valeur1;
    aSeuil.ValeurNum2 = aSeuil.Valeur2;
  };
  seuil("A1", Symbole1());
  seuil("A2", Symbole2());
  // The three alerts are rebuilt instead of read: each is active and compares for equality with
  // the glyph of its state, so that a cell showing this glyph takes the matching format. Alert
  // numbers start at 1 and states at 0, hence alert 3 receives glyph 2. Only the formats come from
  // the text, and Symbole must already be set because the glyphs depend on it.
  for (int numero = 1; numero <= 3; ++numero) {
    TzrAlerte& etat = Alerte(numero);
    etat.IsActif = true;
    etat.Operateur = opaEgalA;
    etat.Valeur1 = GlypheSymbole(Symbole, numero - 1);
    etat.ValeurNum1 = etat.Valeur1;
    etat.Format().ChargerViaCommentaire(aTableur, aListe.Texte("A" + std::to_string(numero) + "Format"));
  }
  IsAlerteInclureTotal = aListe.Booleen("InclureTotal", true);
}

void TzrChampReport::ChargerViaCommentaire(TzrTableur* aTableur, std::string_view aCommentaire, bool aHasDrillLigne,
                                           bool aHasDrillColonne, bool aHasZoneListing) {
  // Loading follows a strict order: names, source or formula, role and list, calculation, mask,
  // role keys, then label, wizard and format. Later steps use what earlier ones have set. The two
  // exceptions thrown here come before the field joins a role list, but by then its names and some
  // other members have already changed.
  TzrReport* report = Report();
  const CommentText liste(aCommentaire);
  const std::string nomStocke = liste.Has("Libelle") ? liste.Texte("Libelle") : liste.Texte("Nom");
  StockerNom(nomStocke);
  StockerNomSQL(liste.Texte("NomSQL"));
  IsChecked = liste.Booleen("IsChecked", true);
  // Only indicators, listing columns and cells show symbols (the writer keeps the key to them).
  const std::optional<TFonctionType> role = TrouverEnumParIdentifiant<TFonctionType>(liste.Texte("Fonction"));
  IsSymbole =
      liste.Booleen("IsSymbole", false) && role && (*role == fIndicateur || *role == fListing || *role == fCellule);

  // 4-7. Formula, symbol or source.
  const bool hasFormule = liste.Has("TexteFormule");
  // A formula or a symbol needs no source field, so no search is made and the type comes from the
  // text, numeric by default. For a symbol the aggregation formula is set to afChamp.
  if (hasFormule || IsSymbole) {
    StockerTypeChamp(liste.Enum("TypeChamp", ftzrNumerique));
    SetQualification(qIndicateur);
    if (IsSymbole) {
      SetAgregationFormule(afChamp);
    } else {
      StockerTexteFormule(liste.Texte("TexteFormule"));
    }
  } else {
    TzrChampBI* source = nullptr;
    if (report && report->IsMultiReport()) {
      if (TzrReport* sousReport = report->zrSousReportList().GetByNom(liste.Texte("Report"))) {
        TzrChampReportList& listing = sousReport->zrChampListingList();
        source = listing.GetByNomSQL(liste.Texte("zrChampSource"), true, false);
        // When present, the index replaces the result of the search by name. An index outside the
        // list, such as 5 for three columns, gives no source at all rather than falling back on
        // the first column of that name.
        if (const auto index = liste.EntierStrict("Index")) {
          source = *index >= 0 && static_cast<std::size_t>(*index) < listing.Count()
                       ? listing.GetItem(static_cast<std::size_t>(*index))
                       : nullptr;
        }
      }
    } else if (report) {
      // Outside a multi-report the search uses the SQL name stored at the start of this method, so
      // that name must be set before this point.
      source = report->zrChampBIList().GetByNomSQL(GetNomSQL(), true, false);
    }
    if (source) {
      SetzrChampSource(source);
      SetQualification(source->Qualification());
      auto* sourceReport = dynamic_cast<TzrChampReport*>(source);
      // The type comes from the source and not from the text, which holds no TypeChamp key when a
      // source exists. If the source is itself a report field, the type it returns is taken
      // instead of its own.
      StockerTypeChamp(sourceReport ? sourceReport->GetTypeChampRetour() : source->TypeChamp());
      TzrComponent::SetzrTraductionListCommaText(source->GetzrTraductionListCommaText());
      const TzrModele* modeleSource = source->GetModele();
      // The formula of a source calculated by the database is copied only once its model has
      // finished loading.
      if (source->CalculType() == cBDD && modeleSource && !modeleSource->IsChargement()) {
        StockerTexteFormule(source->TzrChampBI::GetTexteFormule());
        SetAgregationFormule(source->AgregationFormule());
      }
    } else {
      // Not finding the source is an error only if the report has a model to search. Without a
      // report or a model, the field is kept as a dimension with the type given by the text, text
      // by default.
      SetQualification(qDimension);
      StockerTypeChamp(liste.Enum("TypeChamp", ftzrTexte));
      if (report && report->zrModele()) {
        std::string message = Msg(strrs_ChampExistePlusDansModele, nomStocke, report->zrModele()->GetNom());
        if (IsProduitPage()) {
          if (const IProjetReport* projet = ProjetReport(GetProjet())) {
            message = Msg(strrs_ReportingPage, projet->GetNomReporting(), projet->GetNomPage()) + message;
          }
        }
        throw ExceptionDetail(message);
      }
    }
  }
  // 8. Aggregation formula.
  if (liste.Has("AgregationFormule")) SetAgregationFormule(liste.Enum("AgregationFormule", AgregationFormule()));

  // 9. Role and list: an unknown role joins no list.
  const std::optional<TFonctionType> fonction = TrouverEnumParIdentifiant<TFonctionType>(liste.Texte("Fonction"));
  if (!fonction) {
    throw ExceptionDetail("Dans la méthode GetChampReportList, la fonction " + liste.Texte("Fonction") +
                          " n'est pas prise en compte");
  }
  Fonction = *fonction;
  // Without a report, the field is loaded all the same but belongs to no list.
  if (report) {
    TzrChampReportList& role = report->GetChampReportList(Fonction);
    SetList(&role);
    role.Add(this);
  }

  // 10. Calculation.
  IsCalculTotalBD = liste.Booleen("IsCalculTotalBD", false);
  // The spreadsheet flag comes first and hides any Calcul key. Without either key the type is
  // deduced: cBDD with a formula text, cAucun without.
  if (liste.Booleen("IsCalculTableur", false)) {
    SetCalculType(cTableur);
  } else if (liste.Has("Calcul")) {
    SetCalculType(liste.Enum("Calcul", CalculType()));
  } else if (hasFormule) {
    SetCalculType(cBDD);
  } else {
    SetCalculType(cAucun);
  }

  // 11. Mask.
  if (const std::string natif = liste.Texte("Masque"); !natif.empty()) {
    {
      // The shared pointer keeps the mask list alive during the search and the copy. The field
      // receives a clone, so a later change to its mask does not reach the list.
      const std::shared_ptr<const TzrMasqueList> masques = MasqueListGlobale();
      if (const TzrMasque* masque = masques->GetByMasqueNatif(natif)) SetzrMasque(masque->Clone());
    }
    // A native mask missing from the list is built through the spreadsheet when there is one;
    // without a spreadsheet the default mask replaces it. If the build yields nothing, the field
    // stays without a mask.
    if (!zrFormatCellule().zrMasque()) {
      if (aTableur) {
        std::unique_ptr<TzrMasque> masque = MasqueDepuisNatif(aTableur, natif);
        if (masque) zrFormatCellule().SetzrMasque(std::move(masque));
      } else if (std::unique_ptr<TzrMasque> defaut = MasqueNatifParDefaut()) {
        SetzrMasque(std::move(defaut));
      }
    }
  } else if (std::unique_ptr<TzrMasque> defaut = MasqueNatifParDefaut()) {
    SetzrMasque(std::move(defaut));
  }

  // 12-20. Role blocks.
  SetIsVisible(liste.Booleen("IsVisible", true));
  const auto indicateurNomme = [&](std::string_view aCle) -> TzrChampReport* {
    return report ? report->zrChampIndicateurList().GetByNom(liste.Texte(aCle)) : nullptr;
  };
  const auto lireTaille = [&]() {
    if (!IsProduitPage()) return;
    Hauteur = liste.Entier("HauteurChamp", 0);
    Largeur = liste.Entier("LargeurChamp", 0);
  };
  const auto lireNonSymboleIndicateur = [&]() {
    LireCoefficient(liste);
    // The whole structure is reset first, so that no reference from an earlier load survives a
    // text that lacks the keys.
    Pourcentage = TOperationIndicateur{};
    Pourcentage.Mode = liste.Enum("Affichage", aValeur);
    const auto reference = [&](std::string_view aFlag, std::string_view aAncienFlag, std::string_view aNom,
                               std::string_view aAncienNom, bool& aIsReference, std::string& aNomChamp) {
      // The two halves have opposite priorities: for the flag the current key wins over the older
      // one, while for the name the older key wins if it is present. Here the referenced fields
      // are kept by name only; no pointer is set.
      aIsReference = liste.Has(aFlag) ? liste.Booleen(aFlag, false) : liste.Booleen(aAncienFlag, false);
      aNomChamp = liste.Has(aAncienNom) ? liste.Texte(aAncienNom) : liste.Texte(aNom);
    };
    reference("IsRefL", "IsReferenceLigne", "RefChampL", "RefChampLigne", Pourcentage.IsReferenceLigne,
              Pourcentage.NomChampLigne);
    reference("IsRefC", "IsReferenceColonne", "RefChampC", "RefChampColonne", Pourcentage.IsReferenceColonne,
              Pourcentage.NomChampColonne);
    reference("IsRefI", "IsReferenceIndicateur", "RefChampI", "RefChampIndicateur", Pourcentage.IsReferenceIndicateur,
              Pourcentage.NomChampIndicateur);
  };

  switch (Fonction) {
    case fLigne:
    case fColonne: {
      SetTri(liste.Enum("Tri", Tri()));
      IndicateurTri = IsTriIndicateur(Tri()) && liste.Has("IndicTri") ? indicateurNomme("IndicTri") : nullptr;
      if (liste.Has("HasDrillUpDown")) {
        IsDrillUpDown = liste.Booleen("HasDrillUpDown", false);
      } else {
        // Texts without the drill key take the setting the caller passes for the axis concerned.
        IsDrillUpDown = Fonction == fLigne ? aHasDrillLigne : aHasDrillColonne;
      }
      if (IsTriFixe(Tri())) LireFixer(liste);
      IsPodium = liste.Booleen("IsPodium", false);
      if (IsPodium) {
        Podium.PodiumType = liste.Enum("RType", Podium.PodiumType);
        Podium.Sens = liste.Enum("RSens", Podium.Sens);
        Podium.Indicateur = indicateurNomme("RIndic");
        Podium.Valeur = liste.Texte("RValue");
        Podium.IsAllValues = liste.BooleenStrict("RIsAllValues").value_or(false);
        Podium.IsAutre = liste.Booleen("IsAutre", false);
        Podium.LibelleAutre = liste.Texte("LibAutre");
      }
      PositionSousTotal = liste.Enum("PositionSousTotal", ptPied);
      LireSousTotal(liste, *this);
      IsInsererLigne = liste.Booleen("IsInsererLigne", false);
      IsInsererSautPage = liste.Booleen("IsInsererSautPage", false);
      lireTaille();
      break;
    }
    case fIndicateur: {
      SetAgregation(liste.Enum("Agregation", TzrChampBI::Agregation()));
      if (IsSymbole) {
        LireSymbole(liste, aTableur);
      } else {
        lireNonSymboleIndicateur();
      }
      // 14. Operation keys.
      Cumul = TOperationIndicateur{};
      DifferenceVariation = TOperationIndicateur{};
      const std::string opIndic = liste.Texte("OpIndic");
      const std::string ancienOp = liste.Texte("OperationIndicateur");
      const auto lireOperation = [&](TOperationIndicateur& aOperation) {
        aOperation.IsReferenceLigne = liste.Has("OpIsRefL") ? liste.Booleen("OpIsRefL", false)
                                                            : liste.Booleen("OperationIsReferenceLigne", false);
        aOperation.NomChampLigne =
            liste.Has("OperationRefChampLigne") ? liste.Texte("OperationRefChampLigne") : liste.Texte("OpChampL");
        aOperation.IsReferenceColonne = liste.Has("OpIsRefC") ? liste.Booleen("OpIsRefC", false)
                                                              : liste.Booleen("OperationIsReferenceColonne", false);
        aOperation.NomChampColonne =
            liste.Has("OperationRefChampColonne") ? liste.Texte("OperationRefChampColonne") : liste.Texte("OpChampC");
      };
      // Current and older keys are weighed together. A running total in either one wins; otherwise
      // a variation in either one wins over a difference, so OpIndic at aDifference beside an
      // older key at aVariation gives aVariation.
      if (opIndic == "aCumul" || ancienOp == "aCumul") {
        Cumul.Mode = aCumul;
        lireOperation(Cumul);
      } else if (opIndic == "aDifference" || ancienOp == "aDifference" || opIndic == "aVariation" ||
                 ancienOp == "aVariation") {
        DifferenceVariation.Mode = (opIndic == "aVariation" || ancienOp == "aVariation") ? aVariation : aDifference;
        lireOperation(DifferenceVariation);
      }
      const auto lireSecondaire = [&](TOperationIndicateur& aOperation, std::string_view aFlagL, std::string_view aNomL,
                                      std::string_view aFlagC, std::string_view aNomC) {
        if (liste.Has(aFlagL)) aOperation.IsReferenceLigne = liste.Booleen(aFlagL, false);
        if (liste.Has(aFlagC)) aOperation.IsReferenceColonne = liste.Booleen(aFlagC, false);
        if (aOperation.IsReferenceLigne) aOperation.NomChampLigne = liste.Texte(aNomL);
        if (aOperation.IsReferenceColonne) aOperation.NomChampColonne = liste.Texte(aNomC);
      };
      // These keys exist when both operations were stored. They are read after the shared family
      // and may add to it: for Cumul the presence of the key is enough and its value is not looked
      // at.
      if (liste.Has("Cumul")) {
        Cumul.Mode = aCumul;
        lireSecondaire(Cumul, "CumulIsLigne", "CumulChpLigne", "CumulIsCol", "CumulChpCol");
      }
      if (liste.Has("DifVar")) {
        const TOperationIndicateurType mode = liste.Enum("DifVar", aDifference);
        // A stored mode that is neither a difference nor a variation, such as aCumul, is brought
        // back to aDifference, so this structure never holds a running total.
        DifferenceVariation.Mode = IsDifVar(mode) ? mode : aDifference;
        lireSecondaire(DifferenceVariation, "DifVarIsLigne", "DifVarChpLigne", "DifVarIsCol", "DifVarChpCol");
      }
      FIsCacherElement1 = liste.Booleen("IsCacherElement1", false);
      if (!IsSymbole) {
        LireAlertes(liste, aTableur);
        IsAlerteInclureTotal = liste.Booleen("InclureTotal", true);
        LireAlerte2007(liste);
      }
      if (IsProduitPage()) {
        lireTaille();
        IsCourbe = liste.Booleen("IsCourbe", false);
        IsAxeSecondaire = liste.Booleen("IsAxeSecondaire", false);
        if (const auto couleur = liste.EntierStrict("CouleurCourbe"))
          CouleurCourbe = static_cast<TCouleurReport>(*couleur);
      }
      break;
    }
    case fListing: {
      SetTri(liste.Enum("Tri", Tri()));
      SetAgregation(liste.Enum("Agregation", TzrChampBI::Agregation()));
      LireCoefficient(liste);
      NomZoneListing.clear();
      // The caller's flag has the last word: without listing zones in the report, the stored keys
      // are ignored. With zones, a text that lacks the HasZoneListing key counts as being in a
      // zone, and the zone name stays empty.
      if (!aHasZoneListing) {
        HasZoneListing = false;
      } else {
        HasZoneListing = liste.Has("HasZoneListing") ? liste.Booleen("HasZoneListing", false) : true;
        if (HasZoneListing && liste.Has("HasZoneListing")) NomZoneListing = liste.Texte("NomZoneListing");
      }
      SetIsVisible(liste.Booleen("IsVisible", true));
      if (IsSymbole) {
        LireSymbole(liste, aTableur);
      } else {
        LireSousTotal(liste, *this);
        LireAlertes(liste, aTableur);
        // Unlike in the indicator block, the choice about totals keeps its current value when
        // alert 1 is not active.
        if (Alerte1().IsActif) IsAlerteInclureTotal = liste.Booleen("InclureTotal", true);
        LireAlerte2007(liste);
        SetNoOrdreTri(liste.Entier("NoOrdreTri", 0));
      }
      IsAjouterSlicer = liste.Booleen("IsAjouterSlicer", false);
      // The default name is built from the stored label, giving zrSlicerVentes for a field
      // labelled Ventes, and the stored name replaces it only when the slicer is asked for.
      NomSlicer = "zrSlicer" + nomStocke;
      if (IsAjouterSlicer) NomSlicer = liste.Texte("NomSlicer");
      lireTaille();
      break;
    }
    case fCellule: {
      SetAgregation(liste.Enum("Agregation", TzrChampBI::Agregation()));
      if (IsSymbole) {
        LireSymbole(liste, aTableur);
      } else {
        LireCoefficient(liste);
        LireAlertes(liste, aTableur);
        if (Alerte1().IsActif) IsAlerteInclureTotal = liste.Booleen("InclureTotal", true);
        LireAlerte2007(liste);
      }
      break;
    }
    case fRupture: {
      SetTri(liste.Enum("Tri", Tri()));
      IndicateurTri = IsTriIndicateur(Tri()) && liste.Has("IndicTri") ? indicateurNomme("IndicTri") : nullptr;
      TypeRupture = liste.Enum("Type", rLigne);
      if (IsTriFixe(Tri())) LireFixer(liste);
      IsAfficherRupture = liste.Booleen("IsAfficherRupture", true);
      break;
    }
    case fCondition:
      if (liste.Has("Agregation")) SetAgregation(liste.Enum("Agregation", TzrChampBI::Agregation()));
      break;
    case fConditionMemorise:
    case fConditionTri: break;
    case fSeuilCouleur:
      SetAgregation(liste.Enum("Agregation", TzrChampBI::Agregation()));
      if (const auto couleur = liste.EntierStrict("Couleur")) CouleurSeuil = static_cast<TCouleurReport>(*couleur);
      break;
  }

  // 21-22. Label.
  if (liste.Has("IsLibelleDynamique")) {
    IsLibelleDynamique = liste.Booleen("IsLibelleDynamique", true);
  } else {
    // For texts without the key, the label counts as dynamic if it equals the name of the source:
    // "Ville" on a source named "Ville" follows the source, "Ville client" stays as typed.
    IsLibelleDynamique = zrChampSource() && zrChampSource()->GetNom() == nomStocke;
  }
  if (zrChampSource() && IsLibelleDynamique) {
    SetNomEtTraduction(zrChampSource()->GetNomEtTraduction());
  } else {
    StockerNom(liste.Texte("Libelle"));
    if (liste.Has("Traduction")) TzrComponent::SetzrTraductionListCommaText(liste.Texte("Traduction"));
  }
  // 23. Zero values.
  IsAfficherZero = liste.Booleen("IsAfficherZero", IsAfficherZeroParDefaut());

  // 24. Wizard.
  if (const std::string texte = liste.Texte("AssistantTransfo"); !texte.empty()) {
    if (!FzrAssistantTransfo) FzrAssistantTransfo = std::make_unique<TzrAssistantTransfo>();
    FzrAssistantTransfo->ChargerViaCommentaire(texte);
    // The formula generated by the wizard replaces the one read from the text or copied from the
    // source. It depends on the calculation type, so this step must stay after the one that sets
    // it.
    StockerTexteFormule(FzrAssistantTransfo->GenererFormule(CalculType(), GetTypeTableur()));
  } else {
    FzrAssistantTransfo.reset();
  }
  // 25. Cell format.
  IsFormatInclureTotal = false;
  // With no stored format, the active flag of the cell format is left as it is; only the choice
  // about totals has been put back to false beforehand.
  if (const std::string texte = liste.Texte("FormatCellule"); !texte.empty()) {
    zrFormatCellule().IsActif = true;
    zrFormatCellule().ChargerViaCommentaire(aTableur, texte);
    if (liste.Has("IsFormatTotal")) IsFormatInclureTotal = liste.Booleen("IsFormatTotal", false);
  }
  // 26. Symbol font.
  if (IsSymbole) zrFormatCellule().Police.Nom = PoliceSymbole(Symbole);
  // 27.
  IsDansLeGraphe = liste.Booleen("IsDansLeGraphe", true);
}

}  // namespace vantelo
