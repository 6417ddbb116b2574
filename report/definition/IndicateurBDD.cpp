/*
 * Computes one indicator's value with a single-column SELECT restricted to a record's member
 * values. Those values become filters of a temporary report, and one of two builders then writes
 * the SQL: over the model's loaded table, or over its source tables with the joins worked out from
 * the fields in use. The statement runs on the report's connection, and its first row is turned
 * into regional text by the same column conversion that callers can use for their own rows. The
 * indicator's place in the query is changed while the SQL is built and put back before execution.
 */
#include "report/definition/IndicateurBDD.h"

#include <memory>
#include <string>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Constants.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportSQL.h"

namespace vantelo {

std::string TexteRegionalColonne(TDataSet& aDonnees, std::size_t aColonne) {
  return TexteRegionalColonne(aDonnees, aColonne, *FormatMachine());
}

// The null test comes first, so a null yields the empty text and its value is never read.
std::string TexteRegionalColonne(TDataSet& aDonnees, std::size_t aColonne, const FormatSettings& aReglages) {
  if (aDonnees.IsNull(aColonne)) return {};
  backends::Value valeur = aDonnees.Value(aColonne);
  if (valeur.IsDouble()) return FloatToStr(valeur.AsDouble(), aReglages);
  if (valeur.IsDateTime()) {
    const double serie = valeur.AsDouble();
    // Dates and times all arrive as one serial number, so the column's declared type picks the
    // text: a Date column shows no time and a Time column no date. Other column types get both.
    switch (aDonnees.FieldDef(aColonne).type) {
      case backends::ColumnType::Date: return DateToStr(serie, aReglages);
      case backends::ColumnType::Time: return TimeToStr(serie, aReglages);
      default: return DateTimeToStr(serie, aReglages);
    }
  }
  // Neither a double nor a date: the driver's own text of the value already read.
  return valeur.AsText();
}

namespace {

// Deleter for the temporary report's unique_ptr: the object is released through its own Liberer,
// not by a direct delete.
void Liberer(TzrReport* aReport) {
  if (aReport) aReport->Liberer();
}

// Everything is read from the model's single table, so the WHERE generator gets no table list and
// no joins, unlike in the variant below.
std::string SQLIndicateurAvecChargement(TzrReport& aReport, TzrReport& aTemporaire, TzrChampReport& aChamp,
                                        IProjetServices* aProjet, const ScopedUtilisateurReport& aUtilisateur) {
  TzrModele& modele = *aReport.zrModele();
  const TzrConnexion* entrepot = aProjet ? aProjet->zrConnDW() : nullptr;
  std::string texte = "SELECT " + aChamp.FormuleSQL(true, false, 1, {}, 0);
  if (entrepot && entrepot->IsAliasChamp) texte += " AS " + aChamp.GetAliasSQL();
  texte += " \r\nFROM " + modele.NomTableSQL(true);
  texte += " " + TzrGenerateurSQL::ClassGenererWHERE(nullptr, true, nullptr, nullptr, aReport.zrFiltreWhere(),
                                                     aUtilisateur.Where(), aTemporaire.zrFiltreWhere());
  // The model may have no connection here, in which case no closing clause is added.
  if (const TzrConnexion* connexion = modele.Connexion();
      connexion && !connexion->SyntaxeSQL().ParametreFinRequete.empty())
    texte += " " + connexion->SyntaxeSQL().ParametreFinRequete;
  return texte;
}

// Builds the FROM and WHERE from the source fields really used: they are gathered from the
// selected fields and the row filters, then the joins are derived from them. The model's
// connection is dereferenced untested, so it must exist.
std::string SQLIndicateurSansChargement(TzrReport& aReport, TzrReport& aTemporaire, TzrChampReport& aChamp,
                                        const TzrChampBIList& aChamps, const ScopedUtilisateurReport& aUtilisateur) {
  TzrModele& modele = *aReport.zrModele();
  TzrConnexion& connexion = *modele.Connexion();
  // In a multi-query model only the tables of the query that holds this indicator count.
  const TzrTableList& tables = modele.IsMultiRequete() ? *aReport.RetrouverRequete(aChamp) : *modele.zrTableList();
  TzrChampList sources;
  const auto ajouter = [&](TzrChamp* aSource) {
    const TzrTable* table = aSource ? aSource->GetTable() : nullptr;
    // Keeps a source field once, and only if its table belongs to the chosen query; calculated
    // sources without a table drop out here.
    if (table && tables.IndexOf(table) >= 0 && sources.IndexOf(aSource) < 0) sources.Add(aSource);
  };
  for (std::size_t i = 0; i < aChamps.Count(); ++i) {
    TzrChampList utilises;
    aChamps.GetItem(i)->RemplirChampSourceUtilise(utilises, true, true);
    for (std::size_t k = 0; k < utilises.Count(); ++k) ajouter(utilises.GetItem(k));
  }
  // A filter may use a table that no selected field touches; without its fields here, the join
  // computation would not know that the table is needed.
  for (TzrFiltreGroupe* groupe : {aReport.zrFiltreWhere(), modele.zrFiltreWhere(), aUtilisateur.Where()}) {
    if (!groupe) continue;
    TzrChampList utilises;
    groupe->GetChampSourceUtiliseList(&tables, &utilises);
    for (std::size_t k = 0; k < utilises.Count(); ++k) ajouter(utilises.GetItem(k));
  }
  TzrJointureList jointures;
  TzrTableList tablesUtilisees;
  // Must follow both collecting loops, since it reads the complete source list and fills the joins
  // and tables that the FROM and WHERE use.
  TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(&modele, tables, sources, jointures, &tablesUtilisees);

  std::string texte = "SELECT " + aChamp.FormuleSQL(true, false, 1, {}, 0);
  if (connexion.IsAliasChamp) texte += " AS " + aChamp.GetAliasSQL();
  texte += " \r\n" + TzrGenerateurSQL::ClassGenererFROM(true, &connexion, &sources, &jointures) + " \r\n";
  texte += TzrGenerateurSQL::ClassGenererWHERE(&tablesUtilisees, true, &jointures, modele.zrFiltreWhere(),
                                               aReport.zrFiltreWhere(), aUtilisateur.Where(),
                                               aTemporaire.zrFiltreWhere());
  if (!connexion.SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + connexion.SyntaxeSQL().ParametreFinRequete;
  return texte;
}

}  // namespace

std::string CalculerValeurIndicateurBDD(IProjetServices* aProjet, const TzrEnregistrement& aEnregistrement,
                                        TzrChampReport& aChamp) {
  auto* report = dynamic_cast<TzrReport*>(aChamp.Owner());
  if (!report || !report->zrModele()) throw ExceptionDetail(Msg(strrs_ErrCalculIndicateurBDD, aChamp.GetLibelle()));
  if (!aProjet) aProjet = TrouverProjet(report);

  // The report's fields: its dimensions and this indicator only.
  TzrChampBIList champs;
  report->RemplirChampSelectList(champs);
  // Runs backwards because each deletion shifts the later items down.
  for (std::size_t i = champs.Count(); i-- > 0;) {
    const auto* champ = dynamic_cast<const TzrChampReport*>(champs.GetItem(i));
    if (champ && champ->Fonction == fIndicateur && champ != &aChamp) champs.Delete(i);
  }

  const ScopedUtilisateurReport utilisateur(*report);
  // The member values reach the query only as filter values of a report of our own, which the
  // filters' SQL writes as literals (and "<Empty>" as a null test).
  const TzrReport::ScopedReportEC reportEC;
  auto* owner = dynamic_cast<TzrComponent*>(aProjet);
  std::unique_ptr<TzrReport, void (*)(TzrReport*)> temporaire(new TzrReport(owner ? owner : report->Owner()),
                                                               &Liberer);
  temporaire->zrDossierDiffuse = report->zrDossierDiffuse;
  temporaire->SetzrModele(report->zrModele());
  for (std::size_t i = 0; i < champs.Count(); ++i) {
    auto* champ = dynamic_cast<TzrChampReport*>(champs.GetItem(i));
    if (!champ || champ == &aChamp || champ->Fonction == fIndicateur) continue;
    const TTexteValeur valeur = aEnregistrement.GetValeur(champ->PlaceDansRequete);
    // For example, with a region of "<all>", a year of "2023" and an empty city, the region adds
    // no filter, the year is compared with "2023" and the city is tested for null.
    if (valeur == kValueAll) continue;
    auto* filtre = new TzrFiltreReport(temporaire.get());
    filtre->SetzrChamp(champ);
    filtre->Valeur1().Add(valeur.empty() ? std::string(kValueEmpty) : valeur.str());
    temporaire->GetzrFiltreWhere()->AjouterEnfant(filtre);
  }

  TzrConnexion* connexion = report->GetConnexion();
  TzrConnection* pilote = connexion ? connexion->zrConnectionSource() : nullptr;
  if (!pilote) throw ExceptionDetail(Msg(strrs_ProblemeConnexionBaseDonnees, connexion ? connexion->GetNom() : ""));
  std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
  // The state is noted before opening, so that a connection found already open is left open.
  const bool isConnecte = pilote->IsConnected();
  if (!isConnecte) pilote->Open();
  // Closes the connection on every exit from here on, exceptions included, but only if this call
  // opened it and the connection asks to be closed.
  struct Fermeture {
    TzrConnexion& connexion;
    bool isFermer;
    ~Fermeture() {
      if (isFermer) connexion.FermerConnexion();
    }
  } fermeture{*connexion, !isConnecte && connexion->IsDoitFermerConnexion()};

  std::string texte;
  {
    const int place = aChamp.PlaceDansRequete;
    // The indicator is the statement's only column, so it takes place 0 while the text is built.
    // Its real place locates values in the report's records, so it is restored on both the normal
    // and the exception path.
    aChamp.PlaceDansRequete = 0;
    try {
      texte = report->zrModele()->IsChargement()
                  ? SQLIndicateurAvecChargement(*report, *temporaire, aChamp, aProjet, utilisateur)
                  : SQLIndicateurSansChargement(*report, *temporaire, aChamp, champs, utilisateur);
    } catch (...) {
      aChamp.PlaceDansRequete = place;
      throw;
    }
    aChamp.PlaceDansRequete = place;
  }
  TDataSet& donnees = query->DataSet();
  try {
    query->SetSQL(texte);
    donnees.Open();
    // No row gives the empty text, as a null result does; only the first row's first column is
    // read.
    std::string valeur = donnees.Eof() ? std::string() : TexteRegionalColonne(donnees, 0);
    donnees.Close();
    return valeur;
  } catch (const std::exception& e) {
    // The database's own message and detail are kept and the full SQL is appended, so the error
    // shows what was run.
    const auto* detail = dynamic_cast<const ExceptionDetail*>(&e);
    std::string raison = detail ? detail->Message() : e.what();
    if (detail && !detail->Detail().empty()) raison += "\r\n" + detail->Detail();
    throw ExceptionDetail(Msg(strrs_ErrCalculIndicateurBDD, aChamp.GetLibelle()), raison + "\r\n\r\n" + texte);
  }
}

}  // namespace vantelo
