#pragma once
// The data model (TzrModele): a named query over one connection, with its source tables,
// calculated fields, joins, virtual links, sub-queries and filter trees, and the settings of its
// load into a warehouse table or a CSV file; and the list of a connection's models.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connectivity/ConnexionDocument.h"
#include "connectivity/ModeleServices.h"
#include "core/Component.h"
#include "core/Constants.h"
#include "core/StringList.h"
#include "core/UserInteraction.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/Champ.h"
#include "model/sql/Instantane.h"

namespace vantelo {

class HtmlTreeView;
class IProjetServices;
class TreeNode;
class TreeView;
class TzrChampBI;
class TzrChampBIList;
class TzrChampList;
class TzrConnexion;
class TzrConnexionList;
class TzrIndexNomsTableSQL;
class TzrFiltre;
class TzrJointureList;
class TzrLienVirtuelList;
class TzrModeleList;
class TzrOptionRegionale;
class TzrRequete;
class TzrRequeteList;
class TzrTable;
class TzrTableList;

// Date-times are days since 1899-12-30 with the time as the fraction.
using TDateTime = double;

// One minute as a fraction of a day.
inline constexpr double kUneMinute = 1.0 / (24 * 60);

// What a refresh of a table's columns deleted, by name: the columns gone from the database, the
// calculated fields and the filters that used them. Every entry is also written to the journal.
struct ColumnRefreshReport {
  std::vector<std::string> DeletedColumns;
  std::vector<std::string> DeletedFields;
  std::vector<std::string> DeletedFilters;
  bool Empty() const { return DeletedColumns.empty() && DeletedFields.empty() && DeletedFilters.empty(); }
};

// The loading record of a local model document: the path, and the file name without folder and
// extension as the model's name.
TChargementInfo LoadingInfoForFile(const std::string& aFichier);

// Whether models load their document as soon as it is given (the default) or on first use.
void SetLoadModelsImmediately(bool aValeur);
bool LoadModelsImmediately();

// What a model needs of its project beyond the connection's project services: the clean-up of
// distributed folders, allowed models and users when a model goes or stops being distributable.
// The project class implements it; a model without it skips those steps.
class IProjetModeles {
 public:
  virtual ~IProjetModeles() = default;
  // A Data project deleting a model: whether it is, and whether the users must be saved after.
  virtual void SetIsSuppressionModeleEC(bool aValeur) = 0;
  virtual bool GetIsSauverUtilisateurList() const = 0;
  virtual void SetIsSauverUtilisateurList(bool aValeur) = 0;
  virtual bool IsProjetData() const = 0;
  virtual bool IsEnChargement() const = 0;
  // Reloads the distributed folders and the users from their files.
  virtual void ChargerDossierDiffuseEtUtilisateur() = 0;
  // Saves the users document; false when it was not written (the user was told).
  virtual bool SauverUtilisateurList() = 0;
  // A model was renamed: the filters of every user that name it by its old tree name follow
  // (bound ones follow by themselves; unbound ones must not be lost), then the users are saved.
  virtual void RenommerModeleDansFiltresUtilisateurs(const std::string& aAncienNomArbre,
                                                     const std::string& aNouveauNomArbre) = 0;
  // Whether a distributed folder lists the model; removes it from every one (true when any held it).
  virtual bool IsModeleDiffuse(const TzrModele* aModele) const = 0;
  virtual bool RetirerModeleDesDossiersDiffuses(const TzrModele* aModele) = 0;
  // Saves the distributed folders (true on success) and the models part of the users.
  virtual bool SauverDossierDiffuse() = 0;
  virtual void SauverUtilisateurModeles() = 0;
  // Deletes every allowed-model entry of every user and group that refers to the model.
  virtual void SupprimerModeleAutorise(const TzrModele* aModele) = 0;
};

class TzrModele : public TzrOwnerFormule, public TzrModeleBase {
 public:
  // A model of the connection aOwner (whose owner is the project), in aList (the caller adds
  // it). A light model has only its calculated fields.
  TzrModele(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight = false);
  explicit TzrModele(TzrComponent* aOwner);
  ~TzrModele() override;

  // ---- What the connection sees ----
  TzrComponent& Composant() override { return *this; }
  const TzrComponent& Composant() const override { return *this; }
  bool IsModified() const override { return FIsModified; }
  bool IsChargement() const override { return FIsChargement; }
  bool IsNommageAuto() const override { return FIsNommageAuto; }
  bool IsLight() const override { return FIsLight; }
  bool GetIsProprietaireModified() const override { return ProprietaireModifie() != Proprietaire(); }
  bool IsPermisPour(const IUtilisateur* aUtilisateur) const override { return IsPermis(aUtilisateur); }
  std::string NomArbre(const std::string& aNouveauNom = {}) const override;
  std::string NomTableSQL(bool aIsPrefixeBibliotheque) override;
  void RegenererNomTableSQL(bool aIsTesterUnicite) override;
  // The same through an index of the taken names of the model's connection list, for a pass
  // that regenerates many names; the index records the new name.
  void RegenererNomTableSQL(bool aIsTesterUnicite, TzrIndexNomsTableSQL* aIndex);
  void Sauver() override;

  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;

  // ---- Formula owner ----
  TzrModele* GetModele() const override { return const_cast<TzrModele*>(this); }
  void GetChampBIList(TzrChampBIList& aListe) const override;

  // ---- Component ----
  // Renames the model, its file and (with automatic naming) its warehouse table.
  void SetNom(const std::string& aNom) override;
  void SetzrTraductionListCommaText(std::string_view aTexte) override;
  void SetProprietaire(const std::string& Value) override;
  void SetProprietaireModifie(const std::string& Value) override;
  void Liberer() override;
  // Deletes the model for good: its objects, its distributed and allowed-model entries, its file.
  void Supprimer() override;

  // ---- Modified flag ----
  // Only for a user permitted on the model: sets IsModified; with aIsETLAnnuled also clears the
  // two last-load dates so that the next load is complete.
  void SetIsModified(bool aIsETLAnnuled);
  // After a save: the model is no longer modified.
  void ClearIsModified() { FIsModified = false; }
  bool IsCharged() const { return FIsCharged; }

  // ---- Properties ----
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& aValeur);
  double TimeOut() const { return FTimeOut; }
  void SetTimeOut(double aValeur);
  bool IsGererTimeOut() const { return FIsGererTimeOut; }
  void SetIsGererTimeOut(bool aValeur);
  TFrequenceMAJType FrequenceMAJ() const { return FFrequenceMAJ; }
  void SetFrequenceMAJ(TFrequenceMAJType aValeur);
  TDateTime DateMAJ() const { return FDateMAJ; }
  // Stored only when the day changes.
  void SetDateMAJ(TDateTime aValeur);
  TDateTime DateDernierETL() const { return FDateDernierETL; }
  TDateTime DateDernierETLOK() const { return FDateDernierETLOK; }
  void SetDateDernierETL(TDateTime aValeur);
  void SetDateDernierETLOK(TDateTime aValeur);
  const std::string& TexteSQL() const { return FTexteSQL; }
  void SetTexteSQL(const std::string& aValeur);
  bool IsTexteSQLAuto() const { return FIsTexteSQLAuto; }
  void SetIsTexteSQLAuto(bool aValeur);
  bool IsDistinct() const { return FIsDistinct; }
  void SetIsDistinct(bool aValeur);
  void SetIsChargement(bool aValeur);
  TModeInsertionType ModeInsertion() const { return FModeInsertion; }
  void SetModeInsertion(TModeInsertionType aValeur);
  int Zoom() const { return FZoom; }
  void SetZoom(int aValeur);
  TModeleDestinationType DestinationType() const { return FDestinationType; }
  void SetDestinationType(TModeleDestinationType aValeur);
  const std::string& CheminDestination() const { return FCheminDestination; }
  void SetCheminDestination(const std::string& aValeur);
  bool IsInclureSourceETL() const { return FIsInclureSourceETL; }
  void SetIsInclureSourceETL(bool aValeur);
  bool IsCSVAvecLibelle() const { return FIsCSVAvecLibelle; }
  void SetIsCSVAvecLibelle(bool aValeur);
  bool IsCompterLigne() const { return FIsCompterLigne; }
  void SetIsCompterLigne(bool aValeur);
  bool IsFermerConnexion() const { return FIsFermerConnexion; }
  void SetIsFermerConnexion(bool aValeur);
  // The stored count when the warehouse supports multi-row inserts, else 1.
  int GetNombreMultiligne() const;
  int NombreMultiligneStocke() const { return FNombreMultiligne; }
  void SetNombreMultiligne(int aValeur);
  void SetIsNommageAuto(bool aValeur);
  bool IsConserverIndex() const { return FIsConserverIndex; }
  void SetIsConserverIndex(bool aValeur);
  bool IsDisponible() const override { return FIsDisponible; }
  void SetIsDisponible(bool aValeur);

  // ---- Warehouse tables (model/warehouse/ModeleDDL.cpp) ----
  std::unique_ptr<IModeleDDL> CreerModeleDDL() override;

  // Delete-before-insert and insert-or-update settings.
  TzrChampBI* zrChampDeleteInsert() const { return FzrChampDeleteInsert; }
  void SetzrChampDeleteInsert(TzrChampBI* aChamp);
  TFiltreOperateurType OperateurDeleteInsert() const { return FOperateurDeleteInsert; }
  void SetOperateurDeleteInsert(TFiltreOperateurType aValeur);
  const SortedTextList& ValeurDeleteInsert() const { return FValeurDeleteInsert; }
  // The live list, for the automation layer's view of it (changes mark nothing).
  SortedTextList& ValeurDeleteInsert() { return FValeurDeleteInsert; }
  std::string ValeurDeleteInsertCommaText() const { return FValeurDeleteInsert.CommaText(); }
  void SetValeurDeleteInsertCommaText(std::string_view aTexte);
  const std::string& ValeurDeleteInsert2() const { return FValeurDeleteInsert2; }
  void SetValeurDeleteInsert2(const std::string& aValeur);
  bool IsTexteAutomatiqueDeleteInsert() const { return FIsTexteAutomatiqueDeleteInsert; }
  void SetIsTexteAutomatiqueDeleteInsert(bool aValeur);
  const std::string& TexteDeleteInsert() const { return FTexteDeleteInsert; }
  void SetTexteDeleteInsert(const std::string& aValeur);
  TzrChampBI* ChampInsertUpdate() const { return FChampInsertUpdate; }
  void SetChampInsertUpdate(TzrChampBI* aChamp);

  // Diagram scroll and plain flags.
  int PositionScrollHorizontal = 0;
  int PositionScrollVertical = 0;
  bool IsUtiliseAutreProprietaire = false;
  bool IsForcerETL = false;

  // Called with the model before it is deleted.
  std::function<void(TzrModele* Sender)> OnBeforeSupprimer;

  // ---- Owned objects ----
  TzrChampBIList& zrChampBIList() const { return *FzrChampBIList; }
  // nullptr in a light model.
  TzrTableList* zrTableList() const { return FzrTableList.get(); }
  TzrJointureList* zrJointureList() const { return FzrJointureList.get(); }
  TzrLienVirtuelList* zrLienVirtuelList() const { return FzrLienVirtuelList.get(); }
  TzrRequeteList* zrRequeteList() const { return FzrRequeteList.get(); }

  // ---- Derived ----
  virtual TModeleNature GetNature() const { return mnSimple; }
  TModeleNature Nature() const { return GetNature(); }
  // Not loaded into a destination and more than one sub-query.
  bool GetIsMultiRequete() const;
  bool IsMultiRequete() const { return GetIsMultiRequete(); }

  // The owning connection, or nullptr.
  TzrConnexion* Connexion() const;
  // The project's services, or nullptr.
  IProjetServices* Projet() const;
  // The project's warehouse connection, or nullptr.
  TzrConnexion* ConnexionDW() const;

  // The connection's folder + name + ".mdl".
  virtual std::string CheminModele() const;
  virtual int Rang() const { return 0; }
  virtual bool IsFormuleSQLAutorised() const { return true; }
  virtual bool IsAgregationAutorised() const { return true; }
  virtual bool IsUtiliseIndexPourRetrouverChamp() const { return false; }
  // Consolidation models keep their fields when a table goes.
  virtual bool IsModeleConso() const { return false; }
  // The regional options of a file model, which its calculated fields convert with; none here.
  virtual const TzrOptionRegionale* GetOptionRegionale() const { return nullptr; }

  // ---- What the model classes of other kinds provide ----
  // File models fill a new table's columns from the file; true when they did.
  virtual bool RemplirChampListFichier(TzrTable& /*aTable*/, TzrChampList& /*aChampList*/) { return false; }
  // Warehouse models read "TzrTableDW" elements as their own table class; nullptr elsewhere.
  virtual TzrTable* CreerTableDW(TzrTableList* /*aList*/) const { return nullptr; }
  // Brings aTable's columns in line with the database: new columns join, changed ones take the
  // database's name, type and size, the order follows the database, and missing columns are
  // deleted with the fields and filters using them (after confirmation, or by the standing
  // answer of headless use) or kept. During a loading run (aIsETL) kept missing columns end in
  // one ExceptionDetail listing them, one per line. Returns what was deleted.
  virtual ColumnRefreshReport MajzrChampList(bool aIsETL, TzrTable* aTable, bool aIsSupprimerChampSiSDK);
  // A new list of aTable's columns as the database has them now, owned by the table but not in
  // its list (the caller frees what it does not keep). Throws when the structure cannot be read.
  virtual std::unique_ptr<TzrChampList> ListerChampTableBD(TzrTable& aTable);
  // Whether a column missing from the database may be deleted: a modal result among Yes, No,
  // No to all and Yes to all. Yes to all during a loading run or when the Data preferences ask
  // no confirmation; otherwise the user is asked.
  virtual TModalResult ConfirmerSuppressionChamp(bool aIsETL, const std::string& aNomTable,
                                                 const std::string& aNomChamp);

  // ---- Warehouse destination ----
  // Ignored while automatic naming is on or when unchanged.
  void SetNomTableSQL(const std::string& aNom);
  // The name delimited by the warehouse connection (prefixed by its library and "/" on AS/400).
  std::string GetNomTableSQLAvecDelim();
  std::string NomTableSQLAvecDelim() { return GetNomTableSQLAvecDelim(); }
  // The first 27 characters of the table name and "_I".
  std::string GetNomTableSQLPourIndex();
  // "A_" + the table name, SQL-safe, at most 30 characters: the model's alias as a table.
  std::string GetAliasSQL();

  // ---- Tree views ----
  // 5 loaded / 13 otherwise in the model, folder, result, user and connection trees; 50 / 54 in
  // "tvSource"; elsewhere 5 after an information message naming the tree.
  int ImageIndex(const std::string& aNomTV) const override;
  // 6 loaded / 14 otherwise in the model, folder, user and connection trees; 50 in "tvSource";
  // elsewhere 6 after a message naming the tree.
  int SelectedIndex(const std::string& aNomTV) const override;
  // The calculated fields under their groups, as HTML nodes (image tag and name). With
  // aEnleverChpTransformedPKAutreQueConcatAndAjoutPremierNiveau: only the fields that may serve
  // in the insert-or-update key, under one expanded "Champs" node.
  void RemplirtvChampDest(HtmlTreeView& atv, bool aIsAfficherInvisible, bool aIsAVider,
                          bool aEnleverChpTransformedPKAutreQueConcatAndAjoutPremierNiveau);
  // The calculated fields under atn (top level without it), groups as folders; with
  // aIsExclureTransformation, without the fields that need the transformation step.
  void RemplirtvChampDest(TreeView& atv, TreeNode* atn, bool aIsAfficherInvisible, bool aIsAVider,
                          bool aIsExclureTransformation);
  // Clears the tree and fills it with the source tables and their visible columns.
  void RemplirTreeViewChampSource(TreeView& atv);
  void RemplirTreeViewChampSource(HtmlTreeView& atv);
  // ---- SQL of the model ----
  // The automatic SELECT (GenererTexteSQL) when IsTexteSQLAuto is set, else the stored text as it is.
  virtual std::string SQL(bool aIsAvecIndentation, bool aIsExceptionSiVide, const TzrTableList* aTableDisponibleList,
                          const TzrChampBIList* aChampDansSelect);
  // The SELECT of the fields of aChampDansSelect over the tables of aTableDisponibleList (nullptr:
  // every table). No column: ExceptionDetail (strrs_AucunChpSelected) with aIsExceptionSiVide,
  // else an empty text. Writes the fields' PlaceDansRequete and may renumber the sort ranks.
  std::string GenererTexteSQL(bool aIsAvecIndentation, bool aIsExceptionSiVide,
                              const TzrTableList* aTableDisponibleList, const TzrChampBIList* aChampDansSelect);
  // The SELECT's columns for the fields of aListeBI, each once, in field order.
  void RemplirChampBesoinSQLList(TzrChampList& aListe, const TzrChampBIList& aListeBI) const;
  // "SELECT COUNT(*) " with the FROM and WHERE of the selected joins: the join test.
  std::string GetTexteTesterJointure();
  // Runs the join test through the connection's source driver and shows the count it returns; a
  // failure is shown with the statement as detail. The driver is closed afterwards.
  void TesterJointure();
  // While one lives, the model's automatic SELECT leaves out the ORDER BY items that an
  // insert-or-update model adds for its key: the loader orders the rows itself, under its own key
  // comparison, so the engine's sort would be paid for nothing. The user's own sort stays.
  class ScopedSansTriCleMiseAJour {
   public:
    explicit ScopedSansTriCleMiseAJour(TzrModele& aModele)
        : FModele(aModele), FAvant(aModele.FIsSansTriCleMiseAJour) {
      aModele.FIsSansTriCleMiseAJour = true;
    }
    ~ScopedSansTriCleMiseAJour() { FModele.FIsSansTriCleMiseAJour = FAvant; }
    ScopedSansTriCleMiseAJour(const ScopedSansTriCleMiseAJour&) = delete;
    ScopedSansTriCleMiseAJour& operator=(const ScopedSansTriCleMiseAJour&) = delete;

   private:
    TzrModele& FModele;
    bool FAvant;
  };
  // The ordered read-back of the destination table for insert-or-update loading. Throws
  // ExceptionDetail (strrs_AucunChpSelected) when the model has no visible non-group field.
  std::string SQLDWSelectInsertUpdate();

  // ---- Warehouse destination ----
  // The CREATE TABLE statement of the destination table in the warehouse's dialect. Throws
  // ExceptionDetail (strrs_AucunChpSelected) when the model has no visible non-group field.
  std::string GetRequeteCreerTable();
  // Adds the delete-before-insert condition to the WHERE tree, ANDed with the model's own.
  virtual void CreerFiltreDeleteInsert(bool aIsSuppression);
  // Removes it and puts the WHERE tree back as it was.
  virtual void LibererFiltreDeleteInsert();
  TzrFiltre* zrFiltreDeleteInsert() const { return FzrFiltreDeleteInsert; }
  virtual TzrInstantane SaisirInstantane(bool aIsInclureCoupleDestSource) const;
  virtual void RetablirInstantane(const TzrInstantane& aInstantane);
  bool IsClePrimaireInsertUpdateUtiliseChamp(const TzrChampBI* aChamp) const;
  bool IsClePrimaireInsertUpdateEstDansTable(const TzrTable* aTable) const;
  bool IsCritereDeleteInsertUtiliseChamp(const TzrChampBI* aChamp) const;

  // ---- Field references in model texts ----
  // "[(" alias ").(" column ")]": the column by its name with description, then by name; nullptr
  // when the table or the column is unknown.
  TzrChamp* GetChampByNomTableNomChamp(const std::string& aNomTableChamp) const;
  // The same, the column found by its label in aLangue (or the active language).
  TzrChamp* GetChampByNomTableLibelleChamp(const std::string& aNomTableChamp, bool aIsLangueActive,
                                           const TzrLangue* aLangue) const;
  // Appends every field the text references, in text order. Throws ExceptionDetail for an unknown
  // table, column or field.
  void RetrouverChampDansFormule(TzrChampList& aListe, const std::string& aFormule) const;
  // The text with every reference replaced by the field's SQL expression and the bracket escapes
  // turned into "[" and "]". Throws ExceptionDetail for an unknown reference and for a field
  // computed by the formula language, which the database cannot compute.
  std::string InterpreterChampDansFormule(const TzrComponent* aOwnerFormule, const std::string& aFormule,
                                          bool aIsFiltreDeleteInsertSuppression, int aFormuleRC_DecalageIndicEnAmont,
                                          const TCompterCachedEntre& aCompterCachedEntre, int aIndex);
  // "{date}", "{ETLDate}" and "{ETLDateOK}" (any case) as the formula names Date, ETLDate, ETLDateOK.
  static std::string ClassRemplacerAccolade(const std::string& aFormule);
  // Evaluates one formula of the formula language for the model; its value as text, or as an SQL
  // literal of the model's connection (the warehouse's with aIsDeleteInsertSuppression).
  static std::string ClassInterpreterFormule(TzrModele* aModele, const std::string& aFormule,
                                             bool aIsDeleteInsertSuppression, bool aIsFormaterAvecBaseDeDonnees);
  // Replaces every "@(" formula ")" group (blanks allowed before the parenthesis) by its value.
  // aTransformer, when set, rewrites each group's value before it goes into the text (escaping
  // for the place the text is used in); the text around the groups stays as written.
  static std::string ClassInterpreterArobase(TzrModele* aModele, const std::string& aFormule,
                                             bool aIsFiltreDeleteInsertSuppression, bool aIsFormaterAvecBaseDeDonnees,
                                             const std::function<std::string(const std::string&)>& aTransformer = {});
  // References to SQL, then embedded formulas evaluated into SQL literals.
  std::string InterpreterTexte(const TzrComponent* aOwnerFormule, const std::string& aFormule,
                               bool aIsFiltreDeleteInsertSuppression);
  // For a model with several sub-queries: fields reading a column of a table outside
  // aTableDisponibleList are re-pointed to the first column a virtual link ties it to on an
  // available table (source column, or references in a database formula).
  void ReaffecterChampDansLienVirtuel(const TzrTableList* aTableDisponibleList, TzrChampBIList& aChampList);
  // Gives each field back the source column of the model's field of the same full name.
  void ReaffecterChampSourceInitial(TzrChampBIList& aChampList);
  // Rewrites "[" old name "]" (any case) into the field's current name in every formula.
  void RenommerChampDansTransformation(TzrChampBI* aChamp, const std::string& aAncienNom);

  // ---- Sub-queries and diagram ----
  void RetirerRequete(TzrRequete* aRequete);
  void ZoomPlus();
  void ZoomMoins();

  // ---- Model document ----
  // Loads the model's own file, without version warning and without error callback.
  void Recharger();
  // Loads the kept loading record when the document is not loaded yet (loading forced on).
  void VerifierChargement();
  // Reads the model document from a file or a received stream (deciphered, then decompressed,
  // as its transfer mode says). A missing file leaves the model as it is, marked loaded. A
  // document that cannot be read throws ExceptionDetail naming it, the model unchanged. Settings
  // that cannot be read are reported (through aGererErreurChargement when given), take their
  // default and leave the model modified so that the next save writes a clean document.
  void Charger(TChargementInfo aChargementInfo, bool aIsAvecAvertissementVersion,
               const TGererErreurChargement& aGererErreurChargement = {});
  // Called first on loading with the document's root: subclasses read their own elements. A
  // subclass that defaults an unreadable element reports it and calls SignalerElementDefaute, so
  // that the loaded model stays modified.
  virtual void ChargerNoeud(pugi::xml_node aRacine, const TGererErreurChargement& aGererErreurChargement);
  void SignalerElementDefaute(const std::string& aMessage, const TGererErreurChargement& aGererErreurChargement);
  // Writes the model's settings and lists under the document's root.
  virtual void SauverNoeud(pugi::xml_node aRacine);
  // Writes the document to CheminModele; true on success. A failed write is reported, leaves the
  // document already there intact, the model modified and the owner unchanged.
  bool SauverDocument();
  // The document's root element name.
  virtual const char* NomClasse() const { return "TzrModele"; }
  // Whether a given document is loaded at once (see LoadModelsImmediately).
  bool IsOverrideCharger() const { return FIsOverrideCharger; }
  void SetIsOverrideCharger(bool aValeur) { FIsOverrideCharger = aValeur; }

  // ---- Owner rules ----
  // An administrator; else the owner must be "Tous" or the user; and every dependent warehouse
  // model must pass too.
  bool IsProprioOuAdminAvecUtilisant(const IUtilisateur* aUtilisateur) const;
  bool IsDisponibiliteModifiable(const IUtilisateur* aUtilisateur) const;

  // ---- Queries ----
  // The warehouse models that hold a table fed by this model, each once.
  void GetChildModeleList(std::vector<TzrModele*>& aModeleList) const;
  bool HasModeleEnfant() const;
  bool IsDiffusable() const { return !(FIsChargement && FDestinationType == iCSV); }

 protected:
  // Builds the owned lists and sets the defaults; a new model belongs to the project's user.
  void Initialiser(bool aIsLight);
  // Whether the warehouse table exists, and dropping it (asking first); both answer false until
  // the connection can reach its database.
  virtual bool IsTableEntrepotExistante(const std::string& aNomTable) const;
  virtual bool SupprimerTableEntrepot(const std::string& aNomTable, bool aIsDemanderConfirmation);
  // The line of a loading run's error for a column the source no longer has (file models name
  // their file).
  virtual std::string MessageChampInexistant(const std::string& aNomChamp, const TzrTable& aTable) const;

 private:
  // Frees the owned objects, in the order their references require.
  void LibererContenu();
  IProjetModeles* ProjetModeles() const;
  // The document's settings, lists and translations (steps of Charger after the parse).
  void ChargerDocument(pugi::xml_node aRacine, bool aIsAvecAvertissementVersion,
                       const TGererErreurChargement& aGererErreurChargement);

  std::string FDescription;
  double FTimeOut = kUneMinute;
  bool FIsGererTimeOut = true;
  TFrequenceMAJType FFrequenceMAJ = fAucune;
  TDateTime FDateMAJ = 0;
  TDateTime FDateDernierETL = 0;
  TDateTime FDateDernierETLOK = 0;
  std::string FTexteSQL;
  bool FIsTexteSQLAuto = true;
  bool FIsDistinct = false;
  bool FIsChargement = true;
  TModeInsertionType FModeInsertion = iSuppInsertion;
  int FZoom = 8;
  TModeleDestinationType FDestinationType = iDW;
  std::string FCheminDestination;
  bool FIsInclureSourceETL = false;
  bool FIsCSVAvecLibelle = false;
  bool FIsCompterLigne = false;
  bool FIsFermerConnexion = false;
  int FNombreMultiligne = 1;
  bool FIsNommageAuto = true;
  std::string FNomTableSQL;
  bool FIsConserverIndex = false;
  TzrChampBI* FzrChampDeleteInsert = nullptr;
  TFiltreOperateurType FOperateurDeleteInsert = opEgal;
  SortedTextList FValeurDeleteInsert;
  std::string FValeurDeleteInsert2;
  bool FIsTexteAutomatiqueDeleteInsert = true;
  std::string FTexteDeleteInsert;
  TzrChampBI* FChampInsertUpdate = nullptr;
  bool FIsSansTriCleMiseAJour = false;
  TzrFiltre* FzrFiltreDeleteInsert = nullptr;
  // The OR root set aside under a temporary AND root while the delete filter is in the tree.
  TzrFiltreGroupe* FRacineMiseDeCote = nullptr;
  bool FIsDisponible = false;
  bool FIsLight = false;
  bool FIsModified = false;
  // An element of the subclass's own part of the document was unreadable and took its default.
  bool FIsElementDefaute = false;
  bool FIsCharged = false;
  bool FIsOverrideCharger = LoadModelsImmediately();
  TChargementInfo FChargementInfo;

  std::unique_ptr<TzrChampBIList> FzrChampBIList;
  std::unique_ptr<TzrTableList> FzrTableList;
  std::unique_ptr<TzrJointureList> FzrJointureList;
  std::unique_ptr<TzrLienVirtuelList> FzrLienVirtuelList;
  std::unique_ptr<TzrRequeteList> FzrRequeteList;
};

// The models of a connection (or any selection of models).
class TzrModeleList : public TzrModeleBaseList {
 public:
  // Throws std::bad_cast when the item is not a model.
  TzrModele* GetItem(std::size_t index) const;
  // The first model named aNom without regard to case, other than aModeleExclu.
  TzrModele* GetByNom(std::string_view aNom, const TzrModele* aModeleExclu = nullptr) const;
  // Index of the first model other than aModeleExclu whose tree name equals aNomArbre exactly.
  int IndexOfNomArbre(const std::string& aNomArbre, const TzrModele* aModeleExclu = nullptr) const;
  // "ModèleSimple" (or the Excel, text and consolidation names by class) in the active language.
  std::string NomParDefaut(const std::type_info* aClass) const override;

  TModeleNature GetNature() const;
  bool IsMemeIsChargement() const;
  bool IsMemeDescription() const;
  bool IsMemeFrequenceMAJ() const;
  bool IsMemeDateMAJ() const;
  bool IsMemeTimeOut() const;
  bool IsMemeCheminDestination() const;
  bool IsDestinationTousCSV() const;
  bool IsDestinationTousDW() const;
  bool IsInclureSourceETLTousNon() const;
  bool IsInclureSourceETLTousOui() const;
  bool IsExiteModified() const;
};

// The model list of a connection.
TzrModeleList& ModeleListDe(TzrConnexion& aConnexion);

}  // namespace vantelo
