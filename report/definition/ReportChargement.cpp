// The report definition reader: a report rebuilt from its definition text.

#include <algorithm>
#include <set>

#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/objects/CommentText.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/VisuelTable.h"
#include "project/DossierDiffuse.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/NoeudFixer.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/ReportReglagesInterne.h"

namespace vantelo {

namespace {

// Sub-reports hold their own definitions, so a text may nest them without end: deeper than this
// it is refused.
constexpr int kProfondeurSousReportMax = 16;

// Empty text gives an empty string and not a lone "- ", so fragments can be joined without
// checking each one. "X" becomes "- X\r\n".
std::string FinLigne(const std::string& aTexte) { return aTexte.empty() ? aTexte : "- " + aTexte + "\r\n"; }

// A default value of a free zone written in the US-English form, back in the machine's form.
std::optional<std::string> ValeurDepuisInternationale(const std::string& aValeur, TChampType aType) {
  // The result may hold no value; the reader then keeps the ValeurDefautCondition it has already
  // taken from the plain key.
  return ConvertirValeurZone(aValeur, aType, false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Theme formats

std::array<std::unique_ptr<TzrFormatCellule>, 25> FormatsDuTheme(TFormatType aFormatType) {
  // The array starts with 25 null pointers, so each slot gets its object before InitialiserFormat
  // receives the array. The caller becomes the owner of all of them.
  TzrReport::TFormatReportArray formats;
  for (auto& format : formats) format = std::make_unique<TzrFormatCellule>();
  TzrReport::InitialiserFormat(formats, aFormatType);
  return formats;
}

// The reader runs this on each sub-report once that sub-report's own load has returned, whether it
// returned true or false.
void AppliquerFormatParDefaut(TzrReport& aReport) { aReport.InitialiserFormatParDefaut(); }

// ---------------------------------------------------------------------------------------------
// Entry points

bool TzrReport::ChargerViaCommentaire(TzrTableur* aTableur, const std::string& aCommentaire, bool aIsAvecAvertissement,
                                      bool aIsZapperModele, TzrReport* aReportFinal,
                                      const TGererErreurChargement& aGererErreurChargement,
                                      const TRemplacerModele& aRemplacerModele) {
  // The flag is raised before reading starts. In the page product an exception lowers it again in
  // the handler below; a plain false from Charger leaves it raised.
  SetIsLoaded(true);
  // The list is held by a unique_ptr because a failed load in the page product hands it over to
  // FCommentaire instead of dropping it.
  auto liste = std::make_unique<ListeDelimitee>(InitialiserListeCommentaire());
  liste->SetTexte(aCommentaire);
  try {
    return Charger(aTableur, *liste, aIsAvecAvertissement, aIsZapperModele, aReportFinal, aGererErreurChargement,
                   aRemplacerModele);
  } catch (const std::exception& erreur) {
    // Products other than the page let the exception reach their caller. For the page, a message
    // already in ErreurChargement wins, since the folder and model checks store a fuller text
    // there than the exception alone may give.
    if (GetProduitType() != pPage) throw;
    // The page keeps the definition as it was, so that saving the page loses nothing.
    if (ErreurChargement.empty()) ErreurChargement = erreur.what();
    FIsLoaded = false;
    FCommentaire = std::move(liste);
    return false;
  }
}

bool TzrReport::Charger(TzrTableur* aTableur, const ListeDelimitee& aslCommentaire, bool /*aIsAvecAvertissement*/,
                        bool aIsZapperModele, TzrReport* aReportFinal,
                        const TGererErreurChargement& aGererErreurChargement,
                        const TRemplacerModele& aRemplacerModele) {
  // Each sub-report gets its parent's depth plus one before it is loaded, so depth 16 is still
  // read and 17 throws. The check comes before ChargerInterne, so a refused report has not been
  // emptied yet.
  if (FProfondeurChargement > kProfondeurSousReportMax) {
    throw ExceptionDetail(Msg(strrs_SousReportTropImbrique, std::to_string(kProfondeurSousReportMax)));
  }
  return ChargerInterne(aTableur, aslCommentaire, aIsZapperModele, aReportFinal, aGererErreurChargement,
                        aRemplacerModele);
}

// ---------------------------------------------------------------------------------------------
// The reader

bool TzrReport::ChargerInterne(TzrTableur* aTableur, const ListeDelimitee& aslCommentaire, bool aIsZapperModele,
                               TzrReport* aReportFinal, const TGererErreurChargement& aGererErreurChargement,
                               const TRemplacerModele& aRemplacerModele) {
  const LecteurDefinition lecteur(aslCommentaire);
  const bool isWeb = GetTypeTableur() == tWeb;
  // The project can be null here. The folder check below then throws, and the language step tests
  // the pointer again before using it.
  IProjetReport* projet = ProjetReport(TrouverProjet(this));

  // 1. A clean report.
  ErreurChargement.clear();
  // These members are appended to while reading, by LireChamps and LireFiltres among others.
  // Without this reset, a second load of the same report would repeat the messages and kept lines
  // of the first.
  IncompatibiliteWebPermanente.clear();
  IsIncompatibiliteDetectee = false;
  FLignesConservees.clear();
  FEntreesInconnues.clear();
  FTexteTable.clear();
  Vider(true, true);
  // 2. A definition at all?
  if (!IsListeCommentaireReport(aslCommentaire)) return false;
  // The scan begins at 1, so entry 0 is never taken for an option. An unknown entry is stored
  // whole, key and value together, and reading goes on.
  for (std::size_t i = 1; i < aslCommentaire.Count(); ++i) {
    if (aslCommentaire[i].empty()) continue;
    const std::string cle = aslCommentaire.Nom(i);
    if (TReglagesReport::IsCleConnue(cle)) continue;
    FEntreesInconnues.push_back(aslCommentaire[i]);
    Journaliser("Entrée de définition inconnue conservée : " + cle);
  }

  // 3. Type and titles.
  SetEtatType(lecteur.Enum("EtatType", etTableau));
  FzrTitreList.Vider(false);
  for (const std::string& ligne : lecteur.Lignes("TitreList")) {
    TzrTitre* titre = FzrTitreList.AddTitre(this, std::string(), std::string());
    titre->ChargerViaCommentaire(ligne);
  }
  // A title stored under the legacy id moves to kIdAucune. When both exist the legacy text
  // replaces the newer one, and in either case the legacy title is then freed.
  if (TzrTitre* ancien = FzrTitreList.GetByIdLangue(kIdNoneLegacy)) {
    if (TzrTitre* aucune = FzrTitreList.GetByIdLangue(kIdAucune)) {
      aucune->Titre = ancien->Titre;
    } else {
      FzrTitreList.AddTitre(this, std::string(kIdAucune), ancien->Titre);
    }
    ancien->Liberer();
  }
  if (!FzrTitreList.GetByIdLangue(kIdAucune))
    FzrTitreList.AddTitre(this, std::string(kIdAucune), lecteur.Texte("Titre"));

  // 4. Role lists and sub-reports.
  FzrChampRuptureTrieeList.Clear();
  // ListesRole returns null past its last list, which ends the loop. The lists are emptied here
  // because the fields of this definition are read into them later.
  for (std::size_t i = 0; TzrChampReportList* liste = ListesRole(i); ++i) liste->Vider(false);
  FzrSousReportList.Vider(false);

  // 5-8. Folder and model.
  const std::string nomModele = lecteur.Texte("Modele");
  const std::string nomDossier = lecteur.Texte("Dossier");
  const TzrDossierDiffuseList* dossiers = projet ? projet->zrDossierDiffuseList() : nullptr;
  // Having no folder at all is fatal for every report type, even one that needs no model: neither
  // aIsZapperModele nor the two handlers is consulted before this throw.
  if (!dossiers || dossiers->Count() == 0) {
    throw ExceptionDetail(Msg(strrs_DroitUtilisateurInsuffisantPourDossierEtModele, nomModele, nomDossier));
  }
  const std::string phraseDossier = Msg(strrs_VerifierModeleExisteDansDossier, nomModele, nomDossier);
  zrDossierDiffuse = nullptr;
  // Without a "Dossier" key the folder stays null and no error is raised. The model rule below
  // relies on that to recognise a multi-report that has no folder of its own.
  if (lecteur.Has("Dossier")) {
    zrDossierDiffuse = dossiers->GetByNom(nomDossier);
    // An unknown folder has four outcomes, tried in this order: the error handler is told and the
    // load returns false; the web returns false with ErreurChargement set; without a replacement
    // handler an exception is thrown; otherwise that handler runs and reading continues. With
    // aIsZapperModele the missing folder is simply accepted.
    if (!zrDossierDiffuse && !aIsZapperModele) {
      const std::string message = Msg(strrs_DossierNonAutorise, nomDossier);
      ErreurChargement = message + "\r\n" + phraseDossier;
      if (aGererErreurChargement) {
        aGererErreurChargement(this, ErreurChargement);
        return false;
      }
      if (isWeb) return false;
      if (!aRemplacerModele) throw ExceptionDetail(message, phraseDossier);
      // The handler works on the report itself. zrDossierDiffuse is read again below, so a folder
      // set by the handler is the one searched for the model.
      aRemplacerModele(this, nomModele, nomDossier);
    }
  }
  const bool isMultiReport = lecteur.Booleen("IsMultiReport", false);
  // Three cases go without a model: a multi-report with no folder, a title, and a free zone that
  // names no model or runs on the web. For example, a free zone with a "Modele" key still looks
  // its model up outside the web, but not on it.
  const bool isSansModele = (!zrDossierDiffuse && isMultiReport) || FEtatType == etTitre ||
                            (FEtatType == etZoneLibre && (!lecteur.Has("Modele") || isWeb));
  if (isSansModele) {
    SetzrModele(nullptr);
  } else {
    TzrModele* modele = nullptr;
    if (zrDossierDiffuse) {
      const TzrModeleList& modeles = zrDossierDiffuse->zrModeleList();
      for (std::size_t i = 0; i < modeles.Count() && !modele; ++i) {
        // The comparison with NomArbre is exact, case included, and the first match ends the
        // search.
        if (TzrModele* candidat = modeles.GetItem(i); candidat && candidat->NomArbre() == nomModele) modele = candidat;
      }
    }
    // A model supplied by the replacement handler stays when the folder has none.
    if (modele || !aRemplacerModele) SetzrModele(modele);
    // The outcomes and their order are those of the missing folder. The replacement handler can
    // therefore run twice in one load: once for the folder, and again here if FzrModele is still
    // null.
    if (!FzrModele && !aIsZapperModele) {
      const std::string message = Msg(strrs_ModeleNonAutorise, nomModele);
      ErreurChargement = message + "\r\n" + phraseDossier;
      if (aGererErreurChargement) {
        aGererErreurChargement(this, ErreurChargement);
        return false;
      }
      if (isWeb) return false;
      if (!aRemplacerModele) throw ExceptionDetail(message, phraseDossier);
      aRemplacerModele(this, nomModele, nomDossier);
    }
  }

  // 9. Options.
  TReglagesReport::Lire(*this, lecteur, lrOptions);
  zrLangue = nullptr;
  if (projet && projet->GetIsLangueActif()) {
    // The user's own language is the default when the project has languages active. A fixed
    // language is looked up only when this option is off, and an inactive project gets neither.
    IsLangueUtilisateur = lecteur.Booleen("IsLangueUtilisateur", true);
    if (!IsLangueUtilisateur) {
      const TzrLangueList* langues = projet->zrLangueList();
      zrLangue = langues ? langues->GetById(lecteur.Texte("LangueEC")) : nullptr;
    }
  } else {
    IsLangueUtilisateur = false;
  }
  // The presence of the key is the flag and its value is the name, so an empty value still turns
  // the zone on.
  HasZoneReport = lecteur.Has("HasZoneReport");
  NomZoneReport = HasZoneReport ? NomSQLValide(lecteur.Texte("HasZoneReport"), 0) : std::string();

  // 10. Sub-reports and their links.
  SetIsMultiReport(isMultiReport);
  if (isMultiReport) {
    IsMaitre = false;
    // Sub-reports are numbered from 0 without gaps, and the first missing number ends the loop:
    // with SousReport0, SousReport1 and SousReport3, only the first two are read.
    for (int index = 0;; ++index) {
      const std::string cle = "SousReport" + std::to_string(index);
      if (!lecteur.Has(cle)) break;
      auto* sousReport = new TzrReport(Owner());
      sousReport->SetList(&FzrSousReportList);
      FzrSousReportList.Add(sousReport);
      // This must be set before the load below, because Charger checks the depth on entry.
      sousReport->FProfondeurChargement = FProfondeurChargement + 1;
      const std::string valeur = lecteur.Texte(cle);
      // The value is first decoded with "\r\n" to find out whether it is compressed. If so it is
      // unpacked; if not, the original value is decoded afresh with "\n" as the line separator.
      std::string texte = DecoderSousReport(valeur, "\r\n");
      texte = IsTexteCompresse(texte) ? DecompresserCommentaireReport(texte) : DecoderSousReport(valeur, "\n");
      // The return value is not used, so a sub-report that could not be read stays in the list and
      // the loop goes on to the next. An exception that gets out of it stops the whole load.
      sousReport->ChargerViaCommentaire(aTableur, texte, false, aIsZapperModele, this, aGererErreurChargement,
                                        aRemplacerModele);
      AppliquerFormatParDefaut(*sousReport);
    }
    const TzrJointure::TRetrouverChamp retrouver = [this](const std::string& aNomOwner, const std::string& aNomChamp,
                                                          TzrVisuelTable*& aVisuel) -> TzrChamp* {
      return RetrouverChamp(aNomOwner, aNomChamp, aVisuel);
    };
    try {
      // Links are read after the loop, when every sub-report that RetrouverChamp may have to look
      // into has been loaded.
      FzrLienVirtuelList->ChargerViaCommentaire(this, retrouver, lecteur.Texte("TzrLienVirtuelList"));
    } catch (const std::exception& erreur) {
      // On the web a bad link list is recorded in ErreurChargement and the report still loads;
      // elsewhere the exception goes on to the caller.
      if (!isWeb) throw;
      ErreurChargement = erreur.what();
    }
    TReglagesReport::Lire(*this, lecteur, lrMulti);
  }

  // 11. Sub-report identity.
  if (lecteur.Booleen("IsSousReport", false)) {
    TzrComponent::SetNom(lecteur.Texte("Nom"));
    // A parent report is passed only when this load was started from the sub-report loop above.
    // Without one, the same definition is opened as a report standing alone.
    if (aReportFinal) {
      DefinirSousReport(true, false, aReportFinal);
      if (zrVisuelTable) {
        zrVisuelTable->ChargerViaCommentaire(lecteur.Texte("Table"));
      } else {
        // There is no visual table yet to receive this text, so it is held in FTexteTable.
        FTexteTable = lecteur.Texte("Table");
      }
    } else {
      DefinirSousReport(false, false, nullptr);
    }
  }

  // 12. Chart and page options.
  TReglagesReport::Lire(*this, lecteur, lrPage);

  // 13. By type.
  bool hasDrillLigne = false;
  bool hasDrillColonne = false;
  switch (FEtatType) {
    case etTableau:
      TReglagesReport::Lire(*this, lecteur, lrTableau);
      // The count is compared as text: "2" gives true, "0" or a missing key gives false. The flags
      // stay false for every type but etTableau.
      hasDrillLigne = lecteur.Has("CountDrillUpLigne") && lecteur.Texte("CountDrillUpLigne") != "0";
      hasDrillColonne = lecteur.Has("CountDrillUpCol") && lecteur.Texte("CountDrillUpCol") != "0";
      break;
    case etListing:
      TReglagesReport::Lire(*this, lecteur, lrListing);
      IsAllAAfficher = lecteur.Booleen("IsAllAAfficher", false);
      break;
    case etCellule: TReglagesReport::Lire(*this, lecteur, lrCellule); break;
    case etZoneChamp: TReglagesReport::Lire(*this, lecteur, lrZoneChamp); break;
    case etCamembert:
    case etGraphique:
    case etJauge: TReglagesReport::Lire(*this, lecteur, lrGraphe); break;
    default: break;
  }

  // 14. Gaps between break tables.
  TReglagesReport::LireUn(*this, lecteur, "DistanceLargeurRupture");
  TReglagesReport::LireUn(*this, lecteur, "DistanceHauteurRupture");

  // 15. Fields.
  switch (FEtatType) {
    case etListing:
      LireChamps(aTableur, aslCommentaire, "ChampListingList", false, false, aGererErreurChargement);
      // Symbols are resolved in a second pass, because a field may name one that comes later in
      // the list.
      for (std::size_t i = 0; i < FzrChampListingList.Count(); ++i) {
        TzrChampReport* champ = FzrChampListingList.GetItem(i);
        ResoudreSymbole(*champ, FzrChampListingList);
        // Each zone name is added once, however many fields share it. This has to follow
        // LireChamps, which hands out the names in NomZoneListingList by position to fields that
        // have none.
        if (champ->HasZoneListing && !champ->NomZoneListing.empty() &&
            NomZoneListingList.IndexOf(champ->NomZoneListing) < 0) {
          NomZoneListingList.Add(champ->NomZoneListing);
        }
      }
      break;
    case etCellule:
      LireChamps(aTableur, aslCommentaire, "ChampCelluleList", false, false, aGererErreurChargement);
      for (std::size_t i = 0; i < FzrChampCelluleList.Count(); ++i) {
        ResoudreSymbole(*FzrChampCelluleList.GetItem(i), FzrChampCelluleList);
      }
      break;
    case etZoneLibre:
    case etZoneChamp:
    case etComboBox:
    case etListe:
      if (FEtatType != etZoneLibre) {
        LireChamps(aTableur, aslCommentaire, "ChampConditionList", false, false, aGererErreurChargement);
      }
      // A missing key means kValueAll, while a key with an empty value stays empty. In the page
      // product the international form, when it converts, replaces the value just read.
      if (FEtatType != etZoneChamp) {
        ValeurDefautCondition =
            lecteur.Has("ValeurDefautCondition") ? lecteur.Texte("ValeurDefautCondition") : std::string(kValueAll);
        if (GetProduitType() == pPage && lecteur.Has("ValeurDefautConditionInter")) {
          if (const auto valeur =
                  ValeurDepuisInternationale(lecteur.Texte("ValeurDefautConditionInter"), TypageConditionStocke)) {
            ValeurDefautCondition = *valeur;
          }
        }
        TReglagesReport::LireUn(*this, lecteur, "ValeurDefautAffiche");
      }
      if (FEtatType == etComboBox || FEtatType == etListe) {
        // A missing key means true here, whereas a listing reads the same option with false as its
        // default.
        IsAllAAfficher = lecteur.Booleen("IsAllAAfficher", true);
        TReglagesReport::LireUn(*this, lecteur, "IsEmptyAAfficher");
      }
      break;
    default: {
      // Indicators, rows and columns are all read before any reference is resolved, since an
      // indicator's operations may point into any of the three lists.
      LireChamps(aTableur, aslCommentaire, "ChampIndicateurList", hasDrillLigne, hasDrillColonne,
                 aGererErreurChargement);
      LireChamps(aTableur, aslCommentaire, "ChampLigneList", hasDrillLigne, hasDrillColonne, aGererErreurChargement);
      LireChamps(aTableur, aslCommentaire, "ChampColonneList", hasDrillLigne, hasDrillColonne, aGererErreurChargement);
      if (FEtatType == etJauge) {
        LireChamps(aTableur, aslCommentaire, "ChampCouleurSeuilList", false, false, aGererErreurChargement);
      }
      const auto chercher = [](const std::string& aNom, TzrChampReportList& aListe) -> TzrChampReport* {
        return aNom.empty() ? nullptr : aListe.GetByNom(aNom);
      };
      for (std::size_t i = 0; i < FzrChampIndicateurList.Count(); ++i) {
        TzrChampReport* champ = FzrChampIndicateurList.GetItem(i);
        // Percentage, running total and variation each hold three names to turn into pointers. An
        // empty name gives null without a search, which also clears any earlier reference.
        for (TOperationIndicateur* operation : {&champ->Pourcentage, &champ->Cumul, &champ->DifferenceVariation}) {
          operation->ReferenceLigne = chercher(operation->NomChampLigne, FzrChampLigneList);
          operation->ReferenceColonne = chercher(operation->NomChampColonne, FzrChampColonneList);
          operation->ReferenceIndicateur = chercher(operation->NomChampIndicateur, FzrChampIndicateurList);
        }
        ResoudreSymbole(*champ, FzrChampIndicateurList);
      }
      break;
    }
  }

  // 16. Types the designer products do not run.
  if (GetProduitType() == pBuilder && (FEtatType == etGraphique || FEtatType == etCamembert)) {
    SetEtatType(etTableau);
  }
  // False here is not an error. The options and fields read so far remain in the report, but
  // breaks, fixed orders, filters and cell formats are not read.
  if (!isWeb && (GetIsCondition() || FEtatType == etCamembert || FEtatType == etGraphique || FEtatType == etTitre)) {
    return false;
  }

  // 17. Breaks and fixed member orders.
  LireChamps(aTableur, aslCommentaire, "ChampRuptureList", false, false, aGererErreurChargement);
  // The presence of the key turns the fixed order on. A root already in place is reused; otherwise
  // a new one is created, owned by aLu, with aRacine only pointing at it. Without the key, an
  // existing root is left as it was.
  const auto lireFixer = [&](std::string_view aCle, bool& aIsFixer, TzrNoeudFixerV4*& aRacine,
                             std::unique_ptr<TzrNoeudFixerV4>& aLu, const std::string& aTexteRacine) {
    aIsFixer = lecteur.Has(aCle);
    if (!aIsFixer) return;
    if (!aRacine) {
      aLu = std::make_unique<TzrNoeudFixerV4>(aTexteRacine, 0);
      aRacine = aLu.get();
    }
    aRacine->ChargerViaCommentaire(lecteur.Texte(aCle));
  };
  lireFixer("FixerLigne", IsFixerLigne, zrFixerLigne, FFixerLigneLu, "Ligne");
  lireFixer("FixerColonne", IsFixerColonne, zrFixerColonne, FFixerColonneLu, "Colonne");

  // 18. Filter trees.
  LireFiltres(aslCommentaire, "FiltreList", true, aGererErreurChargement);
  LireFiltres(aslCommentaire, "FiltreHaving", false, aGererErreurChargement);

  // 19. Cell formats: the theme's, then those stored.
  TReglagesReport::LireUn(*this, lecteur, "FormatType");
  {
    // The theme depends on FormatType, hence its reading just before. All formats are replaced, so
    // nothing from an earlier load shows through where the definition stores no format.
    std::array<std::unique_ptr<TzrFormatCellule>, 25> theme = FormatsDuTheme(FormatType);
    for (std::size_t i = 0; i < kNombreFormatReport; ++i) FzrFormatReportArray[i] = std::move(theme[i]);
  }
  // Both end roles are included, and the key of each is its enum identifier. A stored format is
  // laid over the theme's; a role with none keeps the theme's and gets the "General" mask only if
  // it has no mask.
  for (int role = rnpLigneValeur; role <= rnpValeurFiltreRupture; ++role) {
    TzrFormatCellule& format = *FzrFormatReportArray[static_cast<std::size_t>(role)];
    const std::string cle(IdentifiantEnum(static_cast<TDispositionCelluleType>(role)));
    if (lecteur.Has(cle)) {
      format.ChargerViaCommentaire(aTableur, lecteur.Texte(cle));
    } else if (!format.zrMasque()) {
      format.SetzrMasque(MasqueDepuisNatif(aTableur, "General"));
    }
  }

  // 20. Drill-through, break order, incompatibilities.
  TReglagesReport::LireUn(*this, lecteur, "ConfigurationZoom");
  // The sorted break list was cleared in step 4 and is built from the fields, so it has to wait
  // until they have all been read.
  RemplirChampRuptureTrieeList();
  GererIncompatibilite(&aslCommentaire.Lignes(), aGererErreurChargement);
  return true;
}

void TzrReport::LireChamps(TzrTableur* aTableur, const ListeDelimitee& aListe, std::string_view aCle,
                           bool aHasDrillLigne, bool aHasDrillColonne,
                           const TGererErreurChargement& aGererErreurChargement) {
  const LecteurDefinition lecteur(aListe);
  const bool isWeb = GetTypeTableur() == tWeb;
  const bool hasZoneListing = lecteur.Booleen("IsZoneACreer", false);
  // The position restarts at 0 on each call, so each field list takes zone names from the
  // beginning.
  std::size_t prochaineZone = 0;
  for (const std::string& ligne : lecteur.Lignes(aCle)) {
    auto* champ = new TzrChampReport(this);
    try {
      champ->ChargerViaCommentaire(aTableur, ligne, aHasDrillLigne, aHasDrillColonne, hasZoneListing);
    } catch (const std::exception& erreur) {
      // The field stays out of the run, and its line stays in the definition: a user without the
      // rights to a field must not erase it for everyone by refreshing.
      champ->Liberer();
      // Kept lines are filed under the key of their list, so they can be told apart from those of
      // other lists and of the filters.
      FLignesConservees[std::string(aCle)].push_back(ligne);
      const std::string message = erreur.what();
      if (!ErreurChargement.empty()) ErreurChargement += "\r\n";
      ErreurChargement += message;
      // Either way the message is reported once and the loop continues: one unreadable field does
      // not stop the others.
      if (aGererErreurChargement) {
        aGererErreurChargement(this, message);
      } else {
        ClassMessageErreur(message, "", false);
      }
      continue;
    }
    std::string coupe;
    if (isWeb) {
      // The four web restrictions are tested independently, so one field can collect up to four
      // lines in coupe. Each one switches the feature to a form the web accepts and also unchecks
      // the field.
      if (champ->TypeRupture == rFeuille && champ->Fonction == fRupture) {
        champ->TypeRupture = rColonne;
        champ->IsChecked = false;
        coupe += FinLigne(Msg(strrs_FonctionnaliteRuptureFeuille));
      }
      if (champ->IsFixerSurZone) {
        champ->IsFixerSurZone = false;
        champ->IsChecked = false;
        coupe += FinLigne(Msg(strrs_FonctionnaliteFixerZone));
      }
      if (champ->IsAlerte2007) {
        champ->IsAlerte2007 = false;
        champ->IsChecked = false;
        coupe += FinLigne(Msg(strrs_FonctionnaliteAlerteAvancee));
      }
      if (champ->CalculType() == cTableur) {
        champ->SetCalculType(cInterne);
        champ->IsChecked = false;
        coupe +=
            FinLigne(Msg(champ->IsSymbole ? strrs_FonctionnaliteSymboleTableur : strrs_FonctionnaliteChampTableur));
      }
    } else if (champ->CalculType() == cInterne) {
      // Outside the web the calculation type is turned the other way, from cInterne to cTableur,
      // with no message and without unchecking the field.
      champ->SetCalculType(cTableur);
    }
    if (!coupe.empty()) {
      IncompatibiliteWebPermanente += coupe;
      IsIncompatibiliteDetectee = true;
    }
    // Clearing the flag first means that a field of a sub-report skips the naming below and uses
    // up no zone name.
    if (FIsSousReport) champ->HasZoneListing = false;
    if (champ->HasZoneListing && champ->NomZoneListing.empty()) {
      // Unnamed fields take the listed names in order, then fall back on their own label. With
      // names A and B and three unnamed fields, the third is named from its label. Fields that
      // already have a name do not advance the position.
      if (prochaineZone < NomZoneListingList.Count()) {
        champ->NomZoneListing = NomZoneListingList[prochaineZone++];
      } else {
        champ->NomZoneListing = NomSQLValide(champ->GetLibelle(), 30);
      }
    }
  }
}

void TzrReport::ResoudreSymbole(TzrChampReport& aChamp, TzrChampReportList& aListe) {
  if (!aChamp.IsSymbole || aChamp.NomChampSymbole.empty()) return;
  const std::string& nom = aChamp.NomChampSymbole;
  TzrChampBI* cible = nullptr;
  // The search goes from the most precise to the widest: exact name in the same list, SQL name
  // ignoring ASCII case, the report's own fields, then the listing fields of each sub-report. The
  // first match wins, and the first two passes skip the field itself so that it cannot become its
  // own symbol.
  for (std::size_t i = 0; i < aListe.Count() && !cible; ++i) {
    TzrChampReport* autre = aListe.GetItem(i);
    if (autre != &aChamp && autre->GetNom() == nom) cible = autre;
  }
  if (!cible) {
    for (std::size_t i = 0; i < aListe.Count() && !cible; ++i) {
      TzrChampReport* autre = aListe.GetItem(i);
      if (autre != &aChamp && SameTextAscii(autre->GetNomSQL(), nom)) cible = autre;
    }
  }
  if (!cible) cible = FzrChampBIList.GetByNomSQL(nom, true, false);
  if (!cible && FIsMultiReport) {
    for (std::size_t i = 0; i < FzrSousReportList.Count() && !cible; ++i) {
      cible = FzrSousReportList.GetItem(i)->zrChampListingList().GetByNom(nom);
    }
  }
  // When nothing matches, zrChampSymbole is left as it was and no error is raised.
  if (cible) aChamp.zrChampSymbole = cible;
}

void TzrReport::LireFiltres(const ListeDelimitee& aListe, std::string_view aCle, bool aIsWhere,
                            const TGererErreurChargement& aGererErreurChargement) {
  const LecteurDefinition lecteur(aListe);
  const bool isWeb = GetTypeTableur() == tWeb;
  // The current tree is only remembered here. It is replaced at the very end, so an exception
  // while reading leaves it attached to the report.
  TzrFiltreGroupe* ancien = aIsWhere ? zrFiltreWhere() : zrFiltreHaving();
  TzrFiltreReportGroupe* racine = nullptr;
  // These pointers own nothing; they serve to find parents by name. A group enters when its line
  // is read, so a parent's line must come before those of its children.
  std::vector<TzrFiltreGroupe*> groupes;
  std::vector<std::string> lignesConservees;
  // A tree that fails half-way is freed whole; the report keeps a fresh root.
  struct Garde {
    // This is a reference to the local pointer, not a copy. Setting racine to null further down is
    // therefore enough to stop the destructor from freeing the tree.
    TzrFiltreReportGroupe*& Racine;
    ~Garde() {
      if (Racine) Racine->Liberer();
    }
  } garde{racine};
  for (const std::string& ligne : lecteur.Lignes(aCle)) {
    CommentText texte(ligne);
    const std::string nomClasse = texte.Liste().Empty() ? std::string() : texte.Liste()[0];
    std::unique_ptr<TzrFiltreGeneral> noeud;
    if (SameTextAscii(nomClasse, "TzrFiltre")) {
      auto filtre = std::make_unique<TzrFiltre>(this);
      // A plain condition takes its model field and aggregation before the rest.
      if (const std::string nom = texte.Texte("zrChamp"); !nom.empty() && FzrModele) {
        // An unknown field name is not an error here: the condition keeps no field from this step,
        // and the test after loading decides what becomes of it.
        if (TzrChamp* champ = FzrModele->zrChampBIList().GetByNomSQL(nom, true, false)) {
          filtre->ChangerChampSansModifierModele(champ);
        }
      }
      filtre->SetAgregation(texte.EnumStrict("Agregation", aAucune));
      noeud = std::move(filtre);
    } else if (SameTextAscii(nomClasse, "TzrFiltreGroupe") || SameTextAscii(nomClasse, "TzrFiltreReportGroupe")) {
      // Both class names give the same report group type, which the root cast below requires.
      noeud = std::make_unique<TzrFiltreReportGroupe>(this);
    } else if (SameTextAscii(nomClasse, "TzrFiltreReport")) {
      noeud = std::make_unique<TzrFiltreReport>(this);
    } else {
      throw ExceptionDetail(Msg(strrs_TypeFiltreNonReconnu, nomClasse));
    }
    noeud->ChargerViaCommentaire(FzrModele, ligne);
    // A condition on a field this user cannot reach goes out of the run; its line is kept.
    if (auto* condition = dynamic_cast<TzrFiltre*>(noeud.get()); condition && !condition->zrChamp() && FzrModele) {
      lignesConservees.push_back(ligne);
      continue;
    }
    if (auto* filtre = dynamic_cast<TzrFiltreReport*>(noeud.get());
        filtre && isWeb && filtre->IsActif() && filtre->IsNouvelle &&
        (filtre->Choix() == cListe || filtre->Choix() == cInvite)) {
      const TMessageKey cle = filtre->Choix() == cListe ? strrs_FonctionnaliteFiltreNouvelleListe
                                                        : strrs_FonctionnaliteFiltreNouvelleInvite;
      IncompatibiliteWebPermanente += FinLigne(Msg(cle));
      IsIncompatibiliteDetectee = true;
      // During a workbook import the filter stays active, though the incompatibility is still
      // recorded.
      if (!IsImportClasseur) filtre->SetIsActif(false);
    }
    if (!racine) {
      // The first node kept must be a group, as it becomes the root. Ownership is released only
      // after the cast succeeds, so noeud still frees the node if this throws.
      racine = dynamic_cast<TzrFiltreReportGroupe*>(noeud.get());
      if (!racine) throw EArchitectureFiltreError(Msg(strrs_ErrFiltreGroupeParentNonDefini));
      noeud.release();
      groupes.push_back(racine);
      continue;
    }
    const std::string nomParent = texte.Texte("GroupeParent");
    TzrFiltreGroupe* parent = nullptr;
    for (TzrFiltreGroupe* groupe : groupes) {
      if (groupe->GetNom() == nomParent) {
        parent = groupe;
        break;
      }
    }
    // A child whose parent is unnamed, unknown or listed later cannot be attached. Its line is
    // kept, the node is freed with noeud, and reading continues.
    if (!parent) {
      const std::string message =
          nomParent.empty() ? Msg(strrs_ErrFiltreGroupeParentNonDefini) : Msg(strrs_FiltreIntrouvable, nomParent);
      lignesConservees.push_back(ligne);
      if (aGererErreurChargement) {
        aGererErreurChargement(this, message);
      } else {
        Journaliser(message);
      }
      continue;
    }
    // From here the parent group holds the node, and freeing the root frees it too. A nested group
    // is also noted in groupes so that later lines can name it.
    TzrFiltreGeneral* enfant = noeud.release();
    parent->AjouterEnfant(enfant);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) groupes.push_back(groupe);
  }
  // With no usable line the report still gets an empty root group, so its filter is never left
  // without a tree.
  TzrFiltreReportGroupe* nouvelle =
      racine ? racine : new TzrFiltreReportGroupe(this, nullptr, std::string(kNomRacineFiltre));
  // Nothing is left for the guard to free from here on: the tree is on its way to the report.
  racine = nullptr;
  nouvelle->MAJ(true);
  if (aIsWhere) {
    SetzrFiltreWhere(nouvelle);
  } else {
    SetzrFiltreHaving(nouvelle);
  }
  // The old tree is freed only after the setter has put the new one in place, so the report does
  // not point at a freed tree in between.
  if (ancien) ancien->Liberer();
  // An entry is made only when something was dropped. The map was emptied at the start of the
  // load, so a missing key means that every line was used.
  if (!lignesConservees.empty()) FLignesConservees[std::string(aCle)] = std::move(lignesConservees);
}

}  // namespace vantelo
