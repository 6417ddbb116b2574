/*
 * Runs a report and returns its rows as a record list. The constructor gathers the selected fields
 * and the counts, then Generer takes the rows from one query, from several queries or from merged
 * sub-reports, sorts a listing and computes the formula fields. The steps share state on the field
 * objects: PlaceDansRequete says where a field's value stands in a record or query and is
 * rewritten along the way, so the order of the steps matters. A process-wide cancel flag is tested
 * after the long steps and cuts the work short with the rows obtained so far.
 */
#include "report/definition/GenerateurEnregistrement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Constants.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/sql/Requete.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FusionMultiReport.h"
#include "report/definition/IndicateurBDD.h"
#include "report/definition/NoeudFixer.h"
#include "report/definition/Report.h"
#include "report/definition/ReportSQL.h"

namespace vantelo {

namespace {

std::string Texte(std::string_view aTexte) { return std::string(aTexte); }

bool IsListeDeroulante(TReportType aType) { return aType == etComboBox || aType == etListe; }

// The report types laid out by the cross-tab engine.
bool IsTypeCroise(TReportType aType) {
  return aType == etTableau || aType == etCamembert || aType == etGraphique || aType == etJauge;
}

// A record whose every value is aValeur.
std::unique_ptr<TzrEnregistrement> Remplir(int aTaille, TzrEnregistrementList& aListe, TzrReport& aReport,
                                           const std::string& aValeur) {
  // Serves for the rows that no query returns: the "all" row, the "<Empty>" row and the blank row.
  auto enregistrement = TzrEnregistrement::Creer(aTaille, &aListe, &aReport, true);
  for (int i = 0; i < aTaille; ++i) enregistrement->AffecterValeur(i, aValeur);
  return enregistrement;
}

// A computed value as the records hold it, in the machine's regional settings.
std::string TexteCalcule(TzrChampBI& aChamp, const TzrNoLigne& aNoLigne) {
  // A null result is stored as an empty text, whatever the field's type; the typed getters below
  // are then not called.
  if (aChamp.GetIsNull(&aNoLigne)) return {};
  const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
  switch (aChamp.TypeChampRetour()) {
    // Booleans are held as "-1" for true and "0" for false.
    case ftzrBooleen: return aChamp.GetValeurBooleen(&aNoLigne) ? "-1" : "0";
    case ftzrNumerique: return FloatToStr(aChamp.GetValeurNumerique(&aNoLigne), *reglages);
    case ftzrDateTime: return DateTimeToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    case ftzrDate: return DateToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    case ftzrTime: return TimeToStr(aChamp.GetValeurDateTime(&aNoLigne), *reglages);
    default: return aChamp.GetValeurTexte(&aNoLigne);
  }
}

}  // namespace

// A generator serves a single run. GenererMultiReport comes back through here for every sub-report
// it reads, so each has its own field lists and counts.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(
    TzrReport& aReport, bool aIsSupprimerChampReagreger) {
  TzrGenerateurEnregistrementList generateur(aReport);
  return generateur.Generer(aIsSupprimerChampReagreger);
}

TzrGenerateurEnregistrementList::TzrGenerateurEnregistrementList(TzrReport& aReport) : FzrReport(aReport) {
  FzrReport.RemplirChampSelectList(FzrChpSelectList);
  // One selected field whose calculation type is not cInterne is enough to make the report need
  // its database.
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) {
    if (FzrChpSelectList.GetItem(i)->CalculType() != cInterne) {
      FIsChampCalculeOnly = false;
      break;
    }
  }
  // Filled before it is counted two lines below.
  FzrReport.RemplirChampRuptureTrieeList();
  FNbreChpHorsRupture = FzrReport.GetCountChampHorsRupture();
  FNbreChpRupture = static_cast<int>(FzrReport.zrChampRuptureTrieeList().Count());
  FNbreChpLigne = FzrReport.zrChampLigneList().CountChecked();
  // Row fields come first in a cross-tab record, then column fields: with 2 row fields and 3
  // column fields, rows take places 0 to 1 and columns 2 to 4. IsGarde relies on these two bounds.
  FNbreChpDimension = FzrReport.zrChampColonneList().CountChecked() + FNbreChpLigne;
  FzrReport.RemplirChampSelectList(FzrChpFixeSansAjoutList);
  // Keeps the fields with a fixed list of values that the row or column fixers do not already
  // handle. The loop runs backwards because a deletion shifts the entries after it.
  for (std::size_t i = FzrChpFixeSansAjoutList.Count(); i-- > 0;) {
    const TzrChampReport* champ = FzrChpFixeSansAjoutList.GetItem(i);
    if (champ->Tri() != tFixeSansAjout || (champ->Fonction == fLigne && FzrReport.IsFixerLigne) ||
        (champ->Fonction == fColonne && FzrReport.IsFixerColonne))
      FzrChpFixeSansAjoutList.Delete(i);
  }
}

std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::NouvelleListe() const {
  return std::make_unique<TzrEnregistrementList>(FzrChpSelectList);
}

// Returns true when the connection was already open, false when this call opened it; the caller
// uses this to close only what it opened itself.
bool TzrGenerateurEnregistrementList::OuvrirConnexion() {
  TzrConnexion* connexion = FzrReport.GetConnexion();
  try {
    TzrConnection* pilote = connexion ? connexion->zrConnectionSource() : nullptr;
    // Thrown inside the try on purpose or not, it passes through the handler below, which names
    // the connection, or the report when there is none.
    if (!pilote) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, FzrReport.GetNom()));
    if (pilote->IsConnected()) return true;
    pilote->Open();
    return false;
  } catch (const std::exception& e) {
    const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
    throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, connexion ? connexion->GetNom() : FzrReport.GetNom()),
                          detail && !detail->Detail().empty() ? detail->Message() + "\r\n" + detail->Detail()
                                                              : std::string(e.what()));
  }
}

std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::Generer(bool aIsSupprimerChampReagreger) {
  TzrReport::ClassDeclencherExecuter(&FzrReport, Msg(strrs_ExecutionRequete));
  // LireRequete widens its records by these places, so a value left by an earlier run must be
  // cleared before the SQL is built.
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) FzrChpSelectList.GetItem(i)->PlaceSommeMoyenne = -1;
  std::unique_ptr<TzrEnregistrementList> resultat;
  // A report to be left empty returns a list with its fields without opening the connection.
  if (FzrReport.IsVider()) {
    resultat = NouvelleListe();
  } else {
    if (FzrReport.IsMultiReport()) {
      resultat = GenererMultiReport(aIsSupprimerChampReagreger);
    } else {
      // A report made of computed fields alone counts as connected: nothing is opened, and the
      // guard below then closes nothing.
      const bool isConnecte = FIsChampCalculeOnly || OuvrirConnexion();
      // Closes the connection on every way out, an exception included, provided that this run
      // opened it, was not cancelled and the connection asks to be closed after use.
      struct Fermeture {
        TzrGenerateurEnregistrementList& g;
        bool isConnecte;
        ~Fermeture() {
          if (isConnecte || TzrReport::ClassGetIsAnnuled()) return;
          TzrConnexion* connexion = g.FzrReport.GetConnexion();
          if (connexion && connexion->IsDoitFermerConnexion() && connexion->zrConnectionSource())
            connexion->zrConnectionSource()->Close();
        }
      } fermeture{*this, isConnecte};
      TzrModele* modele = FzrReport.zrModele();
      // A missing model is accepted for computed fields alone, since no SQL is built for them.
      if (!FIsChampCalculeOnly && !modele) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, FzrReport.GetNom()));
      if (modele && modele->IsMultiRequete()) {
        resultat = GenererMultiRequete();
      } else {
        std::string texte;
        if (!FIsChampCalculeOnly) {
          // A cross-tab's engine weighs each cell's average by its count above the cells.
          std::optional<ScopedRequeteSommeMoyenne> sommeMoyenne;
          if (IsTypeCroise(FzrReport.EtatType()) && !FzrReport.IsSousReport()) sommeMoyenne.emplace();
          texte = modele->IsChargement()
                      ? FzrReport.SQLAvecChargement()
                      : FzrReport.SQLSansChargement(modele->zrTableList(), FzrChpSelectList, false, false, false, false);
        }
        // The sort fields and their places are noted before the read, so that AjouterLu can check
        // the order row by row and TrierListing can often do without a pass over the list.
        if (FzrReport.EtatType() == etListing && !FzrReport.IsSousReport()) FOrdreLu = TOrdreLu{ChampsTriListing(), FormatMachine()};
        // A list without a chosen value, or an empty attribute, gives no rows, and the query is
        // not run at all.
        resultat = FzrReport.IsUtiliseAttributVideOuListeMultipleSansValeur() ? NouvelleListe() : LireRequete(texte, false);
      }
    }
    // A cancelled run returns what was read, without sorting, formulas or the blank row added at
    // the end.
    if (TzrReport::ClassGetIsAnnuled()) return resultat;
    // Set before the sort, because ChampsTriListing takes the places of the sort fields from here.
    for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i)
      FzrChpSelectList.GetItem(i)->PlaceDansRequete = static_cast<int>(i);
    if (FzrReport.EtatType() == etListing && !FzrReport.IsSousReport()) TrierListing(*resultat);
    if (FzrChpSelectList.HasCalculByVantelo()) CalculerFormules(*resultat);
  }
  const TReportType type = FzrReport.EtatType();
  // These top-level types get one blank row when nothing was found. A sub-report's list stays
  // empty, otherwise the merge would treat that row as a record.
  if (resultat->Count() == 0 && (type == etListing || type == etCellule || type == etJauge) && !FzrReport.IsSousReport())
    resultat->Add(Remplir(static_cast<int>(FzrChpSelectList.Count()), *resultat, FzrReport, ""));
  return resultat;
}

// What a null reads as: "<Empty>" in a drop-down or list, an empty text in another top-level
// report, "0" or "<Empty>" in a sub-report. There a null that was read stays distinct from a
// column that the merge left unfilled, which is an empty text.
std::string TzrGenerateurEnregistrementList::ValeurNulle(const TzrChampReport& aChamp) const {
  if (IsListeDeroulante(FzrReport.EtatType())) return Texte(kValueEmpty);
  if (!FzrReport.IsSousReport()) return {};
  return aChamp.IsAfficherZero ? "0" : Texte(kValueEmpty);
}

// Tells whether a record passes the fixed values; a record must satisfy the row fixer, the column
// fixer and every remaining fixed field.
bool TzrGenerateurEnregistrementList::IsGarde(const TzrEnregistrement& aEnregistrement) const {
  if (FzrReport.EtatType() == etTableau) {
    if (FzrReport.IsFixerLigne && FzrReport.zrFixerLigne &&
        !FzrReport.zrFixerLigne->IsEnregistrementValide(aEnregistrement, 0, FNbreChpLigne))
      return false;
    if (FzrReport.IsFixerColonne && FzrReport.zrFixerColonne &&
        !FzrReport.zrFixerColonne->IsEnregistrementValide(aEnregistrement, FNbreChpLigne, FNbreChpDimension))
      return false;
  }
  for (std::size_t i = 0; i < FzrChpFixeSansAjoutList.Count(); ++i) {
    const TzrChampReport* champ = FzrChpFixeSansAjoutList.GetItem(i);
    const int place = champ->PlaceDansRequete;
    // A field without a place, or a record without that value, is tested as an empty text, so it
    // passes only if the fixed list holds an empty text.
    const std::string valeur = place >= 0 && aEnregistrement.HasItem(place) ? aEnregistrement.GetValeur(place).str() : "";
    if (champ->ValeurFixerTriee().IndexOf(valeur) < 0) return false;
  }
  return true;
}

// Reads one query into a new list. With aIsSelonPlace a field takes the column given by its
// PlaceDansRequete, as the multi-query read needs; otherwise column i belongs to field i.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::LireRequete(const std::string& aSQL,
                                                                                   bool aIsSelonPlace) {
  std::unique_ptr<TzrEnregistrementList> liste = NouvelleListe();
  const int taille = static_cast<int>(FzrChpSelectList.Count());
  if (taille == 0) return liste;
  const TReportType type = FzrReport.EtatType();
  // Goes in first, before the query is opened, so the "all" row heads the list; on the web a
  // listing does without it.
  if (FzrReport.IsAllAAfficher && (IsListeDeroulante(type) || (type == etListing && GetTypeTableur() != tWeb)))
    AjouterLu(*liste, Remplir(taille, *liste, FzrReport, Texte(kValueAll)));
  if (FIsChampCalculeOnly) {
    // Records added without the order check: the pass after the read decides.
    FOrdreLu.reset();
    if (IsListeDeroulante(type) && FzrReport.IsEmptyAAfficher)
      liste->Add(Remplir(taille, *liste, FzrReport, Texte(kValueEmpty)));
    // The single blank row that CalculerFormules fills with the computed values.
    liste->Add(Remplir(taille, *liste, FzrReport, ""));
    return liste;
  }

  TzrConnexion& connexion = *FzrReport.GetConnexion();
  // The query is freed on every way out, a cancelled open included.
  std::unique_ptr<TzrQuery> query = connexion.zrConnectionSource()->CreerQuery();
  query->SetSQL(aSQL);
  TDataSet& donnees = query->DataSet();
  try {
    // A false return means that the wait was cancelled. The flag set here is what makes the
    // calling methods stop, since the list itself looks like an ordinary result.
    if (!TzrQuery::ClassPatienceOpenQuery(donnees, false, false, 0)) {
      TzrReport::ClassSetIsAnnuled(true);
      return liste;
    }
  } catch (const std::exception& e) {
    MontrerInformation("Zoom, la requête ne veut pas s'ouvrir\r\n\r\n" + aSQL, false);
    const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
    std::string raison = detail ? detail->Message() : e.what();
    if (detail && !detail->Detail().empty()) raison += "\r\n" + detail->Detail();
    const TzrModele* modele = FzrReport.zrModele();
    // A loaded model whose last load date is 0 has never been filled, so the failure is reported
    // as a model not loaded and not as a faulty query.
    if (modele && modele->IsChargement() && modele->DateDernierETL() == 0)
      throw ExceptionDetail(Msg(strrs_ModPasCharge, modele->NomArbre()), raison);
    throw ExceptionDetail(Msg(strrs_ErrOuvertureRequeteBuilder), raison);
  }
  TzrReport::ClassDeclencherExecuter(&FzrReport, Msg(strrs_TraitementRequete));

  // Remembers whether the first column already gave "<Empty>", so that the row added after the
  // read does not double it.
  bool hasVide = false;
  // The regional settings stay those of the start of the read for all its rows.
  const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
  // The sums and counts of averaged indicators that the query carries after the fields.
  int tailleLue = taille;
  if (!aIsSelonPlace) {
    for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) {
      const int place = FzrChpSelectList.GetItem(i)->PlaceSommeMoyenne;
      // An averaged field uses two columns from its place on, hence the + 2: with 3 fields and a
      // place of 3, the record is 5 values wide.
      if (place >= 0) tailleLue = std::max(tailleLue, place + 2);
    }
    // When the query does not have exactly the expected columns, the places are withdrawn and the
    // records fall back to the width of the fields; otherwise the loop over the extra columns
    // could read past the last one.
    if (tailleLue > taille && donnees.FieldCount() != static_cast<std::size_t>(tailleLue)) {
      for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) FzrChpSelectList.GetItem(i)->PlaceSommeMoyenne = -1;
      tailleLue = taille;
    }
  }
  for (; !donnees.Eof(); donnees.Next()) {
    auto enregistrement = TzrEnregistrement::Creer(tailleLue, liste.get(), &FzrReport, true);
    if (aIsSelonPlace) {
      for (int i = 0; i < taille; ++i) {
        const TzrChampReport& champ = *FzrChpSelectList.GetItem(static_cast<std::size_t>(i));
        const int place = champ.PlaceDansRequete;
        // This query does not supply the field. Its value is left unassigned for the merge with
        // the other queries' rows.
        if (place < 0) continue;
        enregistrement->AffecterValeur(i, donnees.IsNull(static_cast<std::size_t>(place))
                                              ? ValeurNulle(champ)
                                              : TexteRegionalColonne(donnees, static_cast<std::size_t>(place), *reglages));
      }
    } else {
      for (int i = 0; i < taille && static_cast<std::size_t>(i) < donnees.FieldCount(); ++i) {
        std::string valeur = TexteRegionalColonne(donnees, static_cast<std::size_t>(i), *reglages);
        // An empty text is treated like a null on this path; the path by place tests the null
        // itself.
        if (valeur.empty()) valeur = ValeurNulle(*FzrChpSelectList.GetItem(static_cast<std::size_t>(i)));
        enregistrement->AffecterValeur(i, std::move(valeur));
      }
      for (int i = taille; i < tailleLue; ++i)
        enregistrement->AffecterValeur(i, TexteRegionalColonne(donnees, static_cast<std::size_t>(i), *reglages));
    }
    // Rows outside the fixed values are dropped before they can count for hasVide or for the order
    // check.
    if (!IsGarde(*enregistrement)) continue;
    if (enregistrement->GetValeur(0) == kValueEmpty) hasVide = true;
    AjouterLu(*liste, std::move(enregistrement));
  }
  if (IsListeDeroulante(type) && FzrReport.IsEmptyAAfficher && !hasVide) {
    // The row below goes in without passing through AjouterLu, so the order noted during the read
    // no longer holds.
    if (FOrdreLu) FOrdreLu->IsOrdonne = false;
    // Second when the "all" row heads the list, first otherwise.
    liste->Insert(FzrReport.IsAllAAfficher && liste->Count() > 0 ? 1 : 0,
                  Remplir(taille, *liste, FzrReport, Texte(kValueEmpty)));
  }
  donnees.Close();
  return liste;
}

// Runs the useful queries of the model one after the other and merges each new list into the
// first. All the lists share the report's selected fields, which is what lets them be merged
// column by column.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::GenererMultiRequete() {
  TzrModele& modele = *FzrReport.zrModele();
  // Sets the IsUtile marks that the loop tests; without it the choice of queries would rest on an
  // earlier run.
  FzrReport.MarquerRequeteUtile(&FzrChpSelectList);
  std::unique_ptr<TzrEnregistrementList> resultat;
  TzrRequeteList& requetes = *modele.zrRequeteList();
  for (std::size_t i = 0; i < requetes.Count(); ++i) {
    TzrRequete* requete = requetes.GetItem(i);
    if (!requete->IsUtile) continue;
    const std::string texte =
        FIsChampCalculeOnly
            ? std::string()
            : FzrReport.SQLSansChargement(&requete->zrTableList(), FzrChpSelectList, false, false, false, false);
    std::unique_ptr<TzrEnregistrementList> liste =
        FzrReport.IsUtiliseAttributVideOuListeMultipleSansValeur() ? NouvelleListe() : LireRequete(texte, true);
    if (!resultat) {
      resultat = std::move(liste);
    } else {
      std::vector<TzrChampReport*> champs;
      for (std::size_t k = 0; k < FzrChpSelectList.Count(); ++k) champs.push_back(FzrChpSelectList.GetItem(k));
      resultat->Fusionner_MultiRequete(*liste, champs);
    }
    // Tested after the merge, so the rows read before the cancellation are kept.
    if (TzrReport::ClassGetIsAnnuled()) break;
  }
  // No useful query gives an empty list and not a null pointer, which Generer would dereference.
  return resultat ? std::move(resultat) : NouvelleListe();
}

// Reads the sub-reports in the order given by their links and merges each into the rows
// accumulated so far. The merged rows are then filtered and, on request, reduced to the report's
// own fields and aggregated again.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::GenererMultiReport(
    bool aIsSupprimerChampReagreger) {
  const std::vector<TzrReport*> sousReports = FzrReport.zrSousReportList().Trier(FzrReport.zrLienVirtuelList());
  if (sousReports.empty()) return NouvelleListe();

  // The accumulated fields: every merged sub-report's selected fields, in merge order.
  TzrChampReportList cumul;
  const auto champsSelect = [](TzrReport& aSousReport, TzrChampReportList& aListe) {
    aSousReport.RemplirChampSelectList(aListe);
  };
  champsSelect(*sousReports.front(), cumul);
  std::unique_ptr<TzrEnregistrementList> courante =
      ClassGenererEnregistrementList(*sousReports.front(), aIsSupprimerChampReagreger);
  if (TzrReport::ClassGetIsAnnuled()) return courante;
  for (std::size_t s = 1; s < sousReports.size(); ++s) {
    TzrChampReportList champs;
    champsSelect(*sousReports[s], champs);
    // A sub-report without a selected field brings no column, so it is skipped before it is run.
    if (champs.Count() == 0) continue;
    std::unique_ptr<TzrEnregistrementList> nouvelle =
        ClassGenererEnregistrementList(*sousReports[s], aIsSupprimerChampReagreger);
    if (TzrReport::ClassGetIsAnnuled()) return courante;
    courante = TzrFusionMultiReport::ClassFusionner(*courante, *nouvelle, cumul, champs, FzrReport);
    // Added after the merge, because during it cumul must describe exactly the columns of the
    // accumulated rows.
    for (std::size_t k = 0; k < champs.Count(); ++k) cumul.Add(champs.GetItem(k));
  }
  // The merge leaves the report pointing at the lists it read: they end here.
  FzrReport.zrMultiReport_ChpList1 = nullptr;
  FzrReport.zrMultiReport_ChpList2 = nullptr;
  // Starts every merged field at -1; those that feed a selected field of this report are set to 1
  // further down.
  for (TzrChampReport* champ : courante->zrChampSelectList()) champ->Tag = -1;

  TzrFiltreGroupe* where = FzrReport.GetzrFiltreWhere();
  TzrFiltreGroupe* having = FzrReport.GetzrFiltreHaving();
  if ((where && where->GetIsActif()) || (having && having->GetIsActif())) {
    const std::vector<TzrChampReport*>& fusionnes = courante->zrChampSelectList();
    TzrChampList annulables;
    for (TzrChampReport* champ : fusionnes) annulables.Add(champ);
    for (int i = 0; i < courante->Count();) {
      TzrEnregistrement& r = *courante->GetItem(i);
      // The filters test field objects and not records, so the row is first loaded into the merged
      // fields, then carried on to the report's fields through their source.
      for (std::size_t k = 0; k < fusionnes.size(); ++k) fusionnes[k]->SetValeurTexte(r.GetValeur(static_cast<int>(k)));
      for (std::size_t k = 0; k < FzrChpSelectList.Count(); ++k) {
        TzrChampReport* champ = FzrChpSelectList.GetItem(k);
        if (TzrChamp* source = champ->zrChampSource()) champ->SetValeurTexte(source->ValeurTexteDirecte());
      }
      const bool isGarde = (!where || where->ResultatFiltre(nullptr)) && (!having || having->ResultatFiltre(nullptr));
      if (isGarde) {
        ++i;
      } else {
        // The next record moves into place i, so the index stays where it is.
        courante->Extraire(i);
        annulables.Annuler(nullptr);
      }
    }
  }
  // From here a field's place is that of its source in the merged record, or -1 when no sub-report
  // supplied it. The fixed values tested below need these places.
  for (std::size_t k = 0; k < FzrChpSelectList.Count(); ++k) {
    TzrChampReport* champ = FzrChpSelectList.GetItem(k);
    const TzrChamp* source = champ->zrChampSource();
    const auto& fusionnes = courante->zrChampSelectList();
    const auto it = source ? std::find(fusionnes.begin(), fusionnes.end(), source) : fusionnes.end();
    champ->PlaceDansRequete = it == fusionnes.end() ? -1 : static_cast<int>(it - fusionnes.begin());
    if (it != fusionnes.end()) (*it)->Tag = 1;
  }
  if (FzrChpFixeSansAjoutList.Count() > 0) {
    // Backwards, so that an extraction does not shift the records still to be tested.
    for (int i = courante->Count(); i-- > 0;)
      if (!IsGarde(*courante->GetItem(i))) courante->Extraire(i);
  }
  // Without the reduction the records keep every column of the merged sub-reports.
  if (!aIsSupprimerChampReagreger) return courante;
  courante = ReduireListe(std::move(courante));
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i)
    FzrChpSelectList.GetItem(i)->PlaceDansRequete = static_cast<int>(i);
  // A plain listing keeps all its rows. Aggregating it again would fold rows with the same values
  // into one, which is wanted only for distinct rows or aggregated fields.
  if (FzrReport.EtatType() == etListing && !FzrReport.IsDistinct &&
      !FzrChpSelectList.HasAgregation({aSomme, aMoyenne, aNombreDe, aNombreDeSansDoublon, aMaximum, aMinimum}))
    return courante;
  return Reagreger(std::move(courante));
}

// Cuts the records down to the report's fields, then moves them in order to a list built on those
// fields. They are moved and not copied, so pointers from a repeated value to its original record
// stay valid.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::ReduireListe(
    std::unique_ptr<TzrEnregistrementList> aListe) {
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) champs.push_back(FzrChpSelectList.GetItem(i));
  aListe->ReduireTaille(champs);
  std::unique_ptr<TzrEnregistrementList> nouvelle = NouvelleListe();
  while (aListe->Count() > 0) {
    std::unique_ptr<TzrEnregistrement> enregistrement = aListe->Extraire(0);
    // Each record is told of its new list before it is added, because aListe is freed when the
    // method returns.
    enregistrement->SetzrEnregistrementList(nouvelle.get());
    nouvelle->Add(std::move(enregistrement));
  }
  return nouvelle;
}

// Pairs the sort fields with their current places. The same snapshot is taken before the read and
// again at the sort, and a difference shows that the order noted meanwhile cannot be relied on.
std::vector<std::pair<const TzrChampReport*, int>> TzrGenerateurEnregistrementList::ChampsTriListing() const {
  std::vector<TzrChampBI*> champs;
  FzrReport.zrChampListingList().GetChampTriList(champs);
  TzrChampReportList tries;
  for (TzrChampBI* champ : champs) tries.Add(champ);
  std::vector<std::pair<const TzrChampReport*, int>> resultat;
  for (std::size_t i = 0; i < tries.Count(); ++i) {
    const TzrChampReport* champ = tries.GetItem(i);
    resultat.emplace_back(champ, champ->PlaceDansRequete);
  }
  return resultat;
}

// Adds a record read from the query and checks it against the last one. Comparing neighbours is
// enough for a sorted list, and once a record is found out of order the check stops.
void TzrGenerateurEnregistrementList::AjouterLu(TzrEnregistrementList& aListe,
                                               std::unique_ptr<TzrEnregistrement> aEnregistrement) {
  if (FOrdreLu && FOrdreLu->IsOrdonne && aListe.Count() > 0) {
    const TzrEnregistrement& precedent = *aListe.GetItem(aListe.Count() - 1);
    bool isHorsPlace = false;
    // The comparison of ComparerEnregistrementListing, at the places noted.
    for (const auto& [champ, place] : FOrdreLu->Tries) {
      if (champ->Tri() != tCroissant && champ->Tri() != tDecroissant) continue;
      if (!aEnregistrement->HasItem(place) || !precedent.HasItem(place)) {
        isHorsPlace = true;
        break;
      }
      const int c = ComparerRegleR(aEnregistrement->GetValeur(place), precedent.GetValeur(place),
                                   champ->TypeChampRetour(), champ->Tri() == tDecroissant, *FOrdreLu->Reglages);
      // With an ascending field, 4 read after 5 compares below it and ends the order; equal values
      // pass on to the next sort field.
      if (c < 0) FOrdreLu->IsOrdonne = false;
      if (c != 0) break;
    }
    // Not a place of these records: the pass over the whole list decides.
    if (isHorsPlace) FOrdreLu.reset();
  }
  aListe.Add(std::move(aEnregistrement));
}

void TzrGenerateurEnregistrementList::TrierListing(TzrEnregistrementList& aListe) {
  auto tries = std::make_unique<TzrChampReportList>();
  std::vector<TzrChampBI*> champs;
  FzrReport.zrChampListingList().GetChampTriList(champs);
  for (TzrChampBI* champ : champs) tries->Add(champ);
  // The comparison reads the sort fields through the report, which must not keep a pointer to a
  // local list. Declared after tries, this guard clears the pointer before the list is freed, even
  // if the sort throws.
  struct Remise {
    TzrReport& report;
    ~Remise() { report.zrChampTrieeListingList = nullptr; }
  } remise{FzrReport};
  FzrReport.zrChampTrieeListingList = tries.get();
  // No sort field: the rows stay in the order of the query.
  if (tries->Count() == 0) return;
  const auto comparer = [&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
    return ComparerEnregistrementListing(a, b, FzrReport);
  };
  // The order seen while reading holds when the fields are compared at the same places, with the
  // same regional settings, now.
  if (FOrdreLu && FOrdreLu->Tries == ChampsTriListing() && FOrdreLu->Reglages == FormatMachine()) {
    if (!FOrdreLu->IsOrdonne) aListe.Trier(comparer);
    return;
  }
  // The query's ORDER BY mostly gives the rows in this order already: one pass over neighbours
  // finds that and spares a sort of the whole list, which would leave it as it is.
  for (int i = 1; i < aListe.Count(); ++i) {
    if (comparer(*aListe.GetItem(i), *aListe.GetItem(i - 1)) < 0) {
      aListe.Trier(comparer);
      return;
    }
  }
}

// Folds records that agree on the grouping fields into one. Sorting brings them together, each run
// is copied to a list of its own for the aggregation functions, and the result holds new records
// only.
std::unique_ptr<TzrEnregistrementList> TzrGenerateurEnregistrementList::Reagreger(
    std::unique_ptr<TzrEnregistrementList> aListe) {
  std::unique_ptr<TzrEnregistrementList> nouvelle = NouvelleListe();
  std::vector<TzrChampReport*> champs;
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i) champs.push_back(FzrChpSelectList.GetItem(i));
  const auto comparer = [&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
    return ComparerEnregistrementReagregation(a, b, champs);
  };
  aListe->Trier(comparer);
  // Refused because partial distinct counts cannot be combined: two groups counting 2 values each
  // may hold 2, 3 or 4 different ones together.
  for (const TzrChampReport* champ : champs)
    if (champ->Agregation() == aNombreDeSansDoublon)
      throw ExceptionDetail(Msg(strrs_AgregationNombreDeSansDoublonInterditeMultiReport));

  const int taille = static_cast<int>(champs.size());
  // Each turn handles the records from debut up to but not including fin: grouping values A, A, B
  // give a first run of 0 to 2, then one of 2 to 3.
  for (int debut = 0; debut < aListe->Count();) {
    int fin = debut + 1;
    while (fin < aListe->Count() && comparer(*aListe->GetItem(fin - 1), *aListe->GetItem(fin)) == 0) ++fin;
    // The run as a list of its own, for the aggregations (its records stay aListe's).
    std::vector<TzrChampReport*> memes(champs);
    TzrEnregistrementList run(memes);
    std::vector<std::unique_ptr<TzrEnregistrement>> emprunts;
    for (int i = debut; i < fin; ++i) {
      // A lent clone keeps the marks and originals of the run's values.
      auto copie = aListe->GetItem(i)->Clone(&run);
      for (int k = 0; k < taille; ++k) {
        copie->SetIsDupliqued(k, aListe->GetItem(i)->GetIsDupliqued(k));
        copie->SetzrEnregistrementOriginal(k, aListe->GetItem(i)->GetzrEnregistrementOriginal(k));
      }
      run.Add(std::move(copie));
    }
    if (fin - debut == 1) {
      // A record alone in its run is cloned with its values as they stand; a count is the
      // exception, since it must be worked out from the value.
      TzrEnregistrement* clone = nouvelle->Add(aListe->GetItem(debut)->Clone(nouvelle.get()));
      for (int k = 0; k < taille; ++k)
        if (champs[k]->Agregation() == aNombreDe)
          ClassCalculerNombreDe(*clone, run, k, champs[k]->TypeChampRetour(), true);
    } else {
      TzrEnregistrement* r =
          nouvelle->Add(TzrEnregistrement::Creer(taille, nouvelle.get(), &FzrReport, true));
      for (int k = 0; k < taille; ++k) {
        const TChampType typeChamp = champs[k]->TypeChampRetour();
        switch (champs[k]->Agregation()) {
          // The records of a run agree on the fields without aggregation, so the first one speaks
          // for all.
          case aAucune: r->AffecterValeur(k, *aListe->GetItem(debut), k); break;
          case aSomme: ClassCalculerSomme(*r, run, k, typeChamp, true); break;
          case aMoyenne: ClassCalculerMoyenne(*r, run, k, typeChamp, true); break;
          case aNombreDe: ClassCalculerNombreDe(*r, run, k, typeChamp, true); break;
          case aMaximum: ClassCalculerMaximum(*r, run, k, typeChamp); break;
          case aMinimum: ClassCalculerMinimum(*r, run, k, typeChamp); break;
          default: throw InternalError("Agrégation Defaut interdite pour un champ");
        }
      }
    }
    debut = fin;
  }
  // Duplicates point at the clones of the records they repeat.
  for (int i = 0; i < nouvelle->Count(); ++i) {
    TzrEnregistrement& r = *nouvelle->GetItem(i);
    for (int k = 0; k < r.Taille(); ++k) {
      TzrEnregistrement* original = r.HasItem(k) ? r.GetzrEnregistrementOriginal(k) : nullptr;
      // aListe's records are freed when this method returns, so a pointer left on one of them
      // would dangle.
      if (original) r.SetzrEnregistrementOriginal(k, original->zrEnregistrementClone());
    }
  }
  return nouvelle;
}

// Computes the formula fields of each record and applies the filters, which may test those
// results. Rows that fail are removed from the list in place.
void TzrGenerateurEnregistrementList::CalculerFormules(TzrEnregistrementList& aListe) {
  FzrChpSelectList.AffecterNoLigne(0);
  for (std::size_t i = 0; i < FzrChpSelectList.Count(); ++i)
    FzrChpSelectList.GetItem(i)->PlaceDansRequete = static_cast<int>(i);
  // Counts the rows kept: it moves on when a row passes, so the row after a rejected one is
  // computed under the same number.
  TzrNoLigne noLigne;
  noLigne.Incrementer();
  // The formulas live as long as this pass and are destroyed even if a calculation or a filter
  // throws.
  struct Formules {
    TzrChampReportList& liste;
    ~Formules() { liste.DetruireFormule(); }
  } formules{FzrChpSelectList};
  FzrChpSelectList.CreerFormule();
  TzrFiltreGroupe* where = FzrReport.GetzrFiltreWhere();
  TzrFiltreGroupe* having = FzrReport.GetzrFiltreHaving();
  const int taille = static_cast<int>(FzrChpSelectList.Count());
  for (int i = 0; i < aListe.Count();) {
    TzrEnregistrement& r = *aListe.GetItem(i);
    // All the values read are loaded before the first formula is computed, since a formula may use
    // a field that stands after it in the list.
    for (int k = 0; k < taille; ++k) {
      TzrChampReport* champ = FzrChpSelectList.GetItem(static_cast<std::size_t>(k));
      if (!champ->IsFormulePossible()) champ->SetValeurTexte(r.GetValeur(k));
    }
    for (int k = 0; k < taille; ++k) {
      TzrChampReport* champ = FzrChpSelectList.GetItem(static_cast<std::size_t>(k));
      if (champ->IsFormulePossible()) r.AffecterValeur(k, TexteCalcule(*champ, noLigne));
    }
    const bool isGarde =
        (!where || where->ResultatFiltre(&noLigne)) && (!having || having->ResultatFiltre(&noLigne));
    if (isGarde) {
      noLigne.Incrementer();
      ++i;
    } else {
      aListe.Extraire(i);
      // Called with the rejected row's number before the next row takes that number over.
      FzrChpSelectList.Annuler(&noLigne);
    }
  }
}

}  // namespace vantelo
