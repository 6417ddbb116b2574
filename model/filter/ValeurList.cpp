// Distinct-value lists of fields for filter pickers and prompts: a SELECT DISTINCT on a source
// column, or the source columns of a formula field read and the formula evaluated row by row.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/file/ModeleFichier.h"
#include "model/filter/Filtre.h"
#include "model/formula/Formule.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/sql/GenerateurSQL.h"
#include "model/sql/Requete.h"

namespace vantelo {

namespace {

bool IsProduitEvaluantLignes() {
  const TProduitType produit = GetProduitType();
  return produit == pBuilder || produit == pViewer || produit == pPage;
}

// Everything a fill holds while its query runs, released in reverse order whatever happens.
struct Remplissage {
  TzrModele* Modele = nullptr;
  TzrConnexion* Connexion = nullptr;
  TzrFiltreGroupe* GroupeRecherche = nullptr;
  std::unique_ptr<TzrQuery> Query;
  // The model's state before the search group came and went: a fill changes nothing in it.
  std::optional<TzrInstantane> Instantane;

  ~Remplissage() {
    if (Query) {
      try {
        Query->DataSet().Close();
      } catch (const std::exception&) {
        // A dataset that failed to open has nothing to close.
      }
      Query.reset();
    }
    if (Connexion && Connexion->IsDoitFermerConnexion() && Connexion->zrConnectionSource()) {
      try {
        if (Connexion->zrConnectionSource()->IsConnected()) Connexion->zrConnectionSource()->Close();
      } catch (const std::exception&) {
        // Nothing more to report on a session being dropped.
      }
    }
    if (GroupeRecherche) GroupeRecherche->Liberer();
    if (Modele && Instantane) Modele->RetablirInstantane(*Instantane);
  }
};

// The search group on aChamp for filtreSupp (none when it is empty); the fill puts the model's
// state back once the group is gone.
void CreerGroupeRecherche(Remplissage& aRemplissage, TzrChamp& aChamp, const std::string& filtreSupp) {
  if (filtreSupp.empty()) return;
  aRemplissage.Instantane = aRemplissage.Modele->SaisirInstantane(false);
  aRemplissage.GroupeRecherche = aChamp.CreerFiltreRecherche(aRemplissage.Modele, filtreSupp);
}

// The tables a fill may read: the model's, or one sub-query's for a model with several.
const TzrTableList* TablesDisponibles(const TzrModele& aModele, const TzrTable* aTable) {
  const TzrRequeteList* requetes = aModele.zrRequeteList();
  if (aModele.IsMultiRequete() && requetes) {
    for (std::size_t i = 0; i < requetes->Count(); ++i) {
      const TzrRequete* requete = requetes->GetItem(i);
      if (IsProduitEvaluantLignes() ? requete->IsUtile : requete->zrTableList().Contient(aTable))
        return &requete->zrTableList();
    }
  }
  return aModele.zrTableList();
}

// The join fields of a fill: aColonnes, then the source columns of the WHERE groups that apply,
// each once and only on an available table.
void AjouterColonnesGroupe(TzrFiltreGroupe* aGroupe, const TzrTableList& aTables, TzrChampList& aChamps) {
  if (!aGroupe) return;
  TzrChampList colonnes;
  aGroupe->GetChampSourceUtiliseList(&aTables, &colonnes);
  for (std::size_t i = 0; i < colonnes.Count(); ++i) {
    TzrChamp* colonne = colonnes.GetItem(i);
    if (aTables.Contient(colonne->GetTable()) && !aChamps.Contient(colonne)) aChamps.Add(colonne);
  }
}

// The WHERE groups of a fill: model, report and search.
struct Groupes {
  TzrFiltreGroupe* Modele = nullptr;
  TzrFiltreGroupe* Report = nullptr;
};

// The current user of the model's project for the time of a fill: its WHERE group restricts the
// values offered, as it restricts the rows of its queries, and its filters count for this model
// while the fill runs; its previous current model comes back at the end, also on failure.
class UtilisateurFill {
 public:
  explicit UtilisateurFill(const TzrModele* aModele) {
    IProjetServices* projet = aModele ? aModele->Projet() : nullptr;
    const IUtilisateur* utilisateur = projet ? projet->zrUtilisateur() : nullptr;
    // The project hands its user out read-only; the fill sets its current model as a query does.
    FOwner = const_cast<TzrOwnerFiltre*>(dynamic_cast<const TzrOwnerFiltre*>(utilisateur));
    FFiltres = const_cast<IUtilisateurFiltres*>(dynamic_cast<const IUtilisateurFiltres*>(utilisateur));
    if (FFiltres) {
      FPrecedent = FFiltres->GetzrModeleEC();
      FFiltres->SetzrModeleEC(const_cast<TzrModele*>(aModele));
    }
  }
  ~UtilisateurFill() {
    if (FFiltres) FFiltres->SetzrModeleEC(FPrecedent);
  }
  UtilisateurFill(const UtilisateurFill&) = delete;
  UtilisateurFill& operator=(const UtilisateurFill&) = delete;
  TzrFiltreGroupe* Where() const { return FOwner ? FOwner->zrFiltreWhere() : nullptr; }

 private:
  TzrOwnerFiltre* FOwner = nullptr;
  IUtilisateurFiltres* FFiltres = nullptr;
  TzrModele* FPrecedent = nullptr;
};

// Shows the text about to run on the please-wait notice and passes it to the information routine.
void AfficherTexteRequete(const std::string& aTexte) {
  TfPatience::ClassAfficherTexte(aTexte);
  MontrerInformation(aTexte, false);
}

// The rows to read: 1000 with aIsFiltrer1000, else all of them (counted by a pass, after which the
// forward-only dataset is opened again).
std::size_t NombreLignes(TDataSet& aDonnees, bool aIsFiltrer1000) {
  if (aIsFiltrer1000) return 1000;
  std::size_t nombre = 0;
  for (; !aDonnees.Eof(); aDonnees.Next()) ++nombre;
  aDonnees.Close();
  aDonnees.Open();
  return nombre;
}

// Progress of row aIndex of aNombre: every row up to 100 rows, else every (aNombre / 100)-th row.
void SignalerProgression(TzrChamp& aChamp, std::size_t aIndex, std::size_t aNombre) {
  if (!aChamp.OnRafraichirValeurList || aNombre == 0) return;
  if (aNombre <= 100 || aIndex % (aNombre / 100) == 0)
    aChamp.OnRafraichirValeurList(&aChamp, static_cast<int>(aIndex * 100 / aNombre));
}

// The text of a column of the current row; 4D writes its empty dates as "01/01/0100".
std::string TexteColonne(TDataSet& aDonnees, std::size_t aColonne, const TzrConnexion& aConnexion) {
  if (aDonnees.IsNull(aColonne)) return {};
  std::string texte = aDonnees.AsString(aColonne);
  if (aConnexion.Is4D() && texte == "01/01/0100") texte.clear();
  return texte;
}

// Replaces aListe's content by aValeurs, sorted without duplicates when aIsTrie.
void Remplir(StringList& aListe, const std::vector<std::string>& aValeurs, bool aIsTrie) {
  aListe.Clear();
  if (aIsTrie) {
    for (const std::string& valeur : std::set<std::string>(aValeurs.begin(), aValeurs.end())) aListe.Add(valeur);
  } else {
    for (const std::string& valeur : aValeurs) aListe.Add(valeur);
  }
}

bool IsTrie(TChampType aType) { return aType == ftzrTexte || aType == ftzrBooleen; }

}  // namespace

TzrFiltreGroupe* TzrChamp::CreerFiltreRecherche(TzrModele* aModele, const std::string& aTexte) {
  auto* groupe = new TzrFiltreGroupe(aModele, nullptr, "Recherche");
  auto* filtre = new TzrFiltre(aModele);
  filtre->IsFiltreRechercher = true;
  filtre->SetzrChamp(this);
  filtre->SetOperateur(opContient);
  filtre->Valeur1().Add(aTexte);
  groupe->AjouterEnfant(filtre);
  return groupe;
}

bool TzrChamp::RafraichirValeurList(TzrOwnerFiltre* aReport, const std::string& filtreSupp, bool aIsFiltrer1000,
                                    std::string& messageErreur) {
  messageErreur.clear();
  IsAvertissement1000Valeur = true;
  RequetePourValeurList.clear();
  StringList& valeurs = CreerValeurList();

  TzrTable* table = GetTable();
  TzrModele* modele = table ? dynamic_cast<TzrModele*>(table->Owner()) : nullptr;
  if (auto* modeleFichier = dynamic_cast<TzrModeleFichier*>(modele)) {
    modeleFichier->RafraichirValeurList(*this);
    return true;
  }
  // Only a table column of a database model has a query of its own.
  if (!modele || !modele->Connexion() || !modele->Connexion()->zrConnectionSource()) return true;

  const UtilisateurFill utilisateur(modele);
  Remplissage remplissage;
  remplissage.Modele = modele;
  remplissage.Connexion = modele->Connexion();
  TzrConnexion& conn = *remplissage.Connexion;
  std::vector<std::string> lues;
  try {
    CreerGroupeRecherche(remplissage, *this, filtreSupp);
    const TzrTableList* tables = TablesDisponibles(*modele, table);
    TzrTableList vide;
    if (!tables) tables = &vide;

    Groupes groupes;
    if (aReport || modele->IsTenirComptePrecedent) groupes.Modele = modele->zrFiltreWhere();
    if (aReport && aReport->IsTenirComptePrecedent) groupes.Report = aReport->zrFiltreWhere();
    TzrChampList champsJointure;
    champsJointure.Add(this);
    if (modele->IsTenirComptePrecedent || IsProduitEvaluantLignes())
      AjouterColonnesGroupe(modele->zrFiltreWhere(), *tables, champsJointure);
    AjouterColonnesGroupe(groupes.Report, *tables, champsJointure);
    AjouterColonnesGroupe(utilisateur.Where(), *tables, champsJointure);
    TzrJointureList jointures;
    TzrTableList tablesUtilisees;
    TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(modele, *tables, champsJointure, jointures, &tablesUtilisees);

    const ScopedAliasSQLCache cacheAlias;
    PlaceDansRequete = 0;
    const std::string formule = FormuleSQL(false, false, 1, {}, 0);
    std::string texte = "SELECT DISTINCT \r\n\t" + formule;
    if (conn.IsAliasChamp) texte += " AS " + conn.GetNomElement(GetAliasSQL());
    texte += "\r\n\r\n";
    texte += TzrGenerateurSQL::ClassGenererFROM(true, &conn, &champsJointure, &jointures);
    texte += TzrGenerateurSQL::ClassGenererWHERE(&tablesUtilisees, true, &jointures, groupes.Modele, groupes.Report,
                                                 utilisateur.Where(), remplissage.GroupeRecherche);
    texte += conn.IsOrderByUtiliseIndex() ? "ORDER BY 1\r\n\r\n" : "ORDER BY \r\n\t" + formule + "\r\n\r\n";
    if (!conn.SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + conn.SyntaxeSQL().ParametreFinRequete;
    RequetePourValeurList = texte;

    AfficherTexteRequete(texte);
    remplissage.Query = conn.zrConnectionSource()->CreerQuery();
    remplissage.Query->SetSQL(texte);
    TDataSet& donnees = remplissage.Query->DataSet();
    if (!TzrQuery::ClassPatienceOpenQuery(donnees, false, modele->IsGererTimeOut(), modele->TimeOut())) return true;
    const std::size_t nombre = NombreLignes(donnees, aIsFiltrer1000);
    const bool isBooleen = TypeChamp() == ftzrBooleen && conn.IsBooleenBooleen();
    for (std::size_t i = 0; i < nombre && !donnees.Eof(); ++i, donnees.Next()) {
      SignalerProgression(*this, i, nombre);
      std::string valeur = TexteColonne(donnees, 0, conn);
      if (valeur.empty()) {
        valeur = std::string(kValueEmpty);
      } else if (isBooleen) {
        valeur = ClassTexteVersBooleen(valeur) ? "1" : "0";
      }
      lues.push_back(std::move(valeur));
    }
  } catch (const std::exception& e) {
    messageErreur = e.what();
    if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&e); detail && !detail->Detail().empty())
      messageErreur += "\r\n" + detail->Detail();
    Remplir(valeurs, lues, IsTrie(TypeChamp()));
    return false;
  }
  Remplir(valeurs, lues, IsTrie(TypeChamp()));
  return true;
}

bool TzrChampBI::RafraichirValeurList(TzrOwnerFiltre* aReport, const std::string& filtreSupp, bool aIsFiltrer1000,
                                      std::string& messageErreur) {
  messageErreur.clear();
  RequetePourValeurList.clear();
  IsAvertissement1000Valeur = true;
  StringList& valeurs = CreerValeurList();

  auto* modele = dynamic_cast<TzrModele*>(Owner());
  // A table column, or a loaded model's field that report products read from the warehouse.
  if (!modele || (IsProduitReport() && modele->IsChargement()))
    return TzrChamp::RafraichirValeurList(aReport, filtreSupp, aIsFiltrer1000, messageErreur);

  TzrChampList sources;
  const TzrTableList* tables = modele->zrTableList();
  if (IsProduitEvaluantLignes() && modele->IsMultiRequete()) {
    if (CalculType() == cBDD) {
      RemplirChampSourceUtilise(sources, false, true);
      std::set<const TzrTable*> tablesSources;
      for (std::size_t i = 0; i < sources.Count(); ++i) tablesSources.insert(sources.GetItem(i)->GetTable());
      if (tablesSources.size() >= 2) {
        MontrerMessage(Msg(strrs_ValeurChampSQLMultiRequeteImpossible), mtInformation, Boutons({mbOK}));
        return true;
      }
      sources.Clear();
    }
    // The sub-query the report uses decides which tables the field reads.
    if (aReport) {
      TzrChampBIList seul;
      seul.Add(this);
      aReport->MarquerRequeteUtile(&seul);
      if (const TzrRequeteList* requetes = modele->zrRequeteList()) {
        for (std::size_t i = 0; i < requetes->Count(); ++i) {
          if (requetes->GetItem(i)->IsUtile) {
            tables = &requetes->GetItem(i)->zrTableList();
            break;
          }
        }
      }
      modele->ReaffecterChampDansLienVirtuel(tables, seul);
    }
  }

  if (TzrChamp* source = zrChampSource()) {
    source->OnRafraichirValeurList = OnRafraichirValeurList;
    const bool resultat = source->RafraichirValeurList(aReport, filtreSupp, aIsFiltrer1000, messageErreur);
    RequetePourValeurList = source->RequetePourValeurList;
    valeurs.Clear();
    if (const StringList* liste = source->ValeurList())
      for (const std::string& valeur : liste->Lignes()) valeurs.Add(valeur);
    return resultat;
  }
  if (auto* modeleFichier = dynamic_cast<TzrModeleFichier*>(modele)) {
    modeleFichier->RafraichirValeurList(*this);
    return true;
  }

  // A formula over the database: its source columns are read and the formula evaluated per row.
  TzrConnexion* conn = modele->Connexion();
  TzrChampBIList& champs = modele->zrChampBIList();
  std::vector<std::string> lues;
  bool resultat = true;
  {
    const UtilisateurFill utilisateur(modele);
    Remplissage remplissage;
    remplissage.Modele = modele;
    struct FinFormules {
      TzrChampBIList& Champs;
      ~FinFormules() { Champs.DetruireFormule(); }
    } finFormules{champs};
    try {
      champs.CreerFormule();
    } catch (const std::exception& e) {
      messageErreur = e.what();
      if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&e); detail && !detail->Detail().empty())
        messageErreur += "\r\n" + detail->Detail();
      return false;
    }
    try {
      RemplirChampSourceUtilise(sources, true, true);
      if (sources.Count() == 0) {
        messageErreur = Msg(strrs_ChpIndependantBD);
        return false;
      }
      if (!conn || !conn->zrConnectionSource())
        throw InternalError("le modèle " + modele->GetNom() + " n'a pas de pilote");
      remplissage.Connexion = conn;
      CreerGroupeRecherche(remplissage, *this, filtreSupp);
      TzrTableList vide;
      if (!tables) tables = &vide;

      TzrChampList champsJointure;
      for (std::size_t i = 0; i < sources.Count(); ++i)
        if (tables->Contient(sources.GetItem(i)->GetTable()) && !champsJointure.Contient(sources.GetItem(i)))
          champsJointure.Add(sources.GetItem(i));
      Groupes groupes;
      if (aReport && aReport->IsTenirComptePrecedent) {
        groupes.Modele = modele->zrFiltreWhere();
        groupes.Report = aReport->zrFiltreWhere();
      } else if (!aReport && modele->IsTenirComptePrecedent) {
        groupes.Modele = modele->zrFiltreWhere();
      }
      const TProduitType produit = GetProduitType();
      if (modele->IsTenirComptePrecedent || produit == pBuilder || produit == pViewer)
        AjouterColonnesGroupe(modele->zrFiltreWhere(), *tables, champsJointure);
      if (aReport && aReport->IsTenirComptePrecedent)
        AjouterColonnesGroupe(aReport->zrFiltreWhere(), *tables, champsJointure);
      AjouterColonnesGroupe(utilisateur.Where(), *tables, champsJointure);
      TzrJointureList jointures;
      TzrTableList tablesUtilisees;
      TzrOwnerFiltre::ClassRemplirListeJointureIntelligente(modele, *tables, champsJointure, jointures,
                                                            &tablesUtilisees);

      const ScopedAliasSQLCache cacheAlias;
      std::vector<std::string> items;
      if (CalculType() == cBDD) {
        std::string item = "\t" + FormuleSQL(false, false, 1, {}, 0);
        if (conn->IsAliasChamp) item += " AS " + conn->GetNomElement(GetAliasSQL());
        items.push_back(std::move(item));
      } else {
        for (std::size_t i = 0; i < sources.Count(); ++i) {
          TzrChamp* colonne = sources.GetItem(i);
          colonne->PlaceDansRequete = static_cast<int>(i);
          std::string item = "\t" + colonne->FormuleSQL(false, false, 1, {}, 0);
          if (conn->IsAliasChamp) item += " AS " + conn->GetNomElement(colonne->GetAliasSQL());
          items.push_back(std::move(item));
        }
      }
      std::string texte = "SELECT DISTINCT \r\n";
      for (std::size_t i = 0; i < items.size(); ++i) texte += items[i] + (i + 1 < items.size() ? ", " : "") + "\r\n";
      texte += "\r\n";
      texte += TzrGenerateurSQL::ClassGenererFROM(true, conn, &champsJointure, &jointures);
      texte += TzrGenerateurSQL::ClassGenererWHERE(&tablesUtilisees, true, &jointures, groupes.Modele, groupes.Report,
                                                   utilisateur.Where(), remplissage.GroupeRecherche);
      if (!conn->SyntaxeSQL().ParametreFinRequete.empty()) texte += " " + conn->SyntaxeSQL().ParametreFinRequete;
      RequetePourValeurList = texte;

      AfficherTexteRequete(texte);
      remplissage.Query = conn->zrConnectionSource()->CreerQuery();
      remplissage.Query->SetSQL(texte);
      TDataSet& donnees = remplissage.Query->DataSet();
      if (!TzrQuery::ClassPatienceOpenQuery(donnees, false, modele->IsGererTimeOut(), modele->TimeOut())) return true;
      const std::size_t nombre = NombreLignes(donnees, aIsFiltrer1000);
      champs.AffecterNoLigne(-1);

      TzrNoLigne noLigne;
      const FormatSettings& format = *FormatMachine();
      const bool isInterne = CalculType() == cInterne;
      for (std::size_t i = 0; i < nombre && !donnees.Eof(); ++i, donnees.Next()) {
        SignalerProgression(*this, i, nombre);
        if (isInterne) {
          for (std::size_t j = 0; j < sources.Count() && j < donnees.FieldCount(); ++j)
            sources.GetItem(j)->SetValeurTexte(TexteColonne(donnees, j, *conn));
        } else {
          StockerValeurTexte(TexteColonne(donnees, 0, *conn));
        }
        noLigne.Incrementer();
        // A formula that is only the previous record's value has no value of its own on a row
        // read out of order.
        if (Formule() && Formule()->TypeFormule() == zrPreviousRecord) continue;
        try {
          if (GetIsNull(&noLigne)) {
            lues.emplace_back();
          } else if (!isInterne) {
            lues.push_back(ValeurTexteDirecte());
          } else {
            switch (TypeChamp()) {
              case ftzrTexte: lues.push_back(GetValeurTexte(&noLigne)); break;
              case ftzrBooleen: lues.push_back(GetValeurBooleen(&noLigne) ? "-1" : "0"); break;
              case ftzrNumerique: lues.push_back(FloatToStr(GetValeurNumerique(&noLigne), format)); break;
              case ftzrDateTime: lues.push_back(DateTimeToStr(GetValeurDateTime(&noLigne), format)); break;
              case ftzrDate: lues.push_back(DateToStr(GetValeurDateTime(&noLigne), format)); break;
              case ftzrTime: lues.push_back(TimeToStr(GetValeurDateTime(&noLigne), format)); break;
            }
          }
        } catch (const std::exception&) {
          lues.push_back(std::string(kValueEmpty));
        }
      }
    } catch (const std::exception& e) {
      messageErreur = e.what();
      if (const auto* detail = dynamic_cast<const ExceptionDetail*>(&e); detail && !detail->Detail().empty())
        messageErreur += "\r\n" + detail->Detail();
      resultat = false;
    }
  }
  Remplir(valeurs, lues, IsTrie(TypeChamp()));
  return resultat;
}

}  // namespace vantelo
