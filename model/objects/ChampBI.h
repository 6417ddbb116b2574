#pragma once
// The calculated (BI) field a model offers to reports: bound to one source column or defined by
// a formula, qualified as a dimension or an indicator, with aggregation, sort, fixed member order,
// display mask, translations, warehouse index and key flags and an SQL name. Groups (folders)
// order a model's fields into a tree. Also serves as the column of a table whose source is
// another model; such fields derive from the source model's fields (father and children).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringList.h"
#include "model/formula/Formule.h"
#include "model/objects/Champ.h"
#include "model/objects/Masque.h"

namespace vantelo {

class HtmlTreeView;
class TreeView;
class TzrChampBI;
class TzrChampBIList;

// Fired before a model field is deleted.
using TBeforeSupprimerDest = std::function<void(TzrChampBI* Sender)>;

class TzrChampBI : public TzrChamp {
 public:
  // 1. Defaults only.
  explicit TzrChampBI(TzrComponent* aOwner);
  // 2. A field on a source column (or on a field of a model used as a table).
  TzrChampBI(TzrComponent* aOwner, TzrList* aList, TzrChamp* aChampSource, TzrChampBI* aGroupeParent);
  // 3. A formula field; the text is stored as is, without binding.
  TzrChampBI(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TChampType aTypeChamp,
             const std::string& aTexteFormule, int aTaille, TCalculType aCalculType);
  // 4. A group.
  TzrChampBI(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, TzrChampBI* aGroupeParent);
  // 5. A field derived from another BI field (the copy of a model field in a table using the model).
  TzrChampBI(TzrComponent* aOwner, TzrList* aList, TzrChampBI* aChampBI);
  // Clears the children's father links, leaves the father's child list and the source's
  // destination list, and detaches the fields grouped under a group.
  ~TzrChampBI() override;

  std::string NomClasse() const override { return "TzrChampBI"; }

  // ---- Names ----
  void SetNom(const std::string& aNom) override;
  std::string GetNomSQL() const override { return FNomSQL; }
  void SetNomSQL(const std::string& aNomSQL);
  bool IsNomSQLPersonnalise() const { return FIsNomSQLPersonnalise; }
  void SetIsNomSQLPersonnalise(bool aValeur);
  void SetzrTraductionListCommaText(std::string_view aTexte) override;

  // ---- Source, group, family ----
  TzrChamp* zrChampSource() const { return FzrChampSource; }
  void SetzrChampSource(TzrChamp* aChamp);
  TzrChampBI* GroupeParent() const { return FGroupeParent; }
  void SetGroupeParent(TzrChampBI* aGroupe);
  TzrChampBI* zrChampBIPere = nullptr;
  TzrChampBIList* zrChampBIFilsList() const { return FzrChampBIFilsList.Obtenir(); }
  bool GetIsGroupe() const override { return FIsGroupe; }
  void SetIsGroupe(bool aValeur) { FIsGroupe = aValeur; }
  // For a group: a field of the same list has it as parent.
  bool GroupeHasElement() const;
  bool IsChampSource() const override;
  // The owner when it is a model, the table's owner when the owner is a table, else nullptr.
  virtual TzrModele* GetModele() const;

  // ---- Qualification, aggregation, sort, order ----
  TQualificationType Qualification() const { return FQualification; }
  void SetQualification(TQualificationType aValeur);
  TAgregationType Agregation() const { return FAgregation; }
  virtual void SetAgregation(TAgregationType aValeur);
  TAgregationFormuleType AgregationFormule() const { return FAgregationFormule; }
  void SetAgregationFormule(TAgregationFormuleType aValeur);
  TChampType GetTypeChampRetour() const override { return ClassGetTypeChampRetour(TypeChamp(), FAgregation); }
  TChampType TypeChampRetour() const { return GetTypeChampRetour(); }
  TTriType Tri() const { return FTri; }
  void SetTri(TTriType aValeur);
  int NoOrdreTri() const { return FNoOrdreTri; }
  void SetNoOrdreTri(int aValeur);
  TTriType Fixer() const { return FFixer; }
  void SetFixer(TTriType aValeur);
  const StringList& ValeurFixer() const { return FValeurFixer; }
  std::string ValeurFixerCommaText() const { return FValeurFixer.CommaText(); }
  void SetValeurFixerCommaText(std::string_view aTexte);
  bool IsAfficherElementSansValeur() const { return FIsAfficherElementSansValeur; }
  void SetIsAfficherElementSansValeur(bool aValeur);
  bool IsCalculTotalBD = false;

  // ---- Visibility, warehouse column ----
  bool GetIsVisible() const override { return FIsVisible; }
  void SetIsVisible(bool aValeur);
  virtual bool GetIsChecked() const { return true; }
  bool IsChecked() const { return GetIsChecked(); }
  // The father's flag for a table column that has a father, else the own flag.
  bool GetIsIndex() const;
  bool IsIndex() const { return GetIsIndex(); }
  void SetIsIndex(bool aValeur);
  const std::string& NomIndex() const { return FNomIndex; }
  void SetNomIndex(const std::string& aValeur);
  bool GetIsClePrimaire() const { return FIsClePrimaire; }
  bool IsClePrimaire() const { return GetIsClePrimaire(); }
  void SetIsClePrimaire(bool aValeur);
  const std::string& TypePersonnalised() const { return FTypePersonnalised; }
  void SetTypePersonnalised(const std::string& aValeur);
  bool IsTypePersonnalised() const { return FIsTypePersonnalised; }
  void SetIsTypePersonnalised(bool aValeur);
  bool IsQuePourTable = false;
  // Forgets aSource as source column without touching its (dying) destination list.
  virtual void DetacherSource(const TzrChamp* aSource);
  // Called when aSource, which this field reads, is being deleted: true when the field lives on
  // without it (it has left aSource's destinations), false when it must be deleted with it.
  virtual bool SurvitASuppressionSource(TzrChamp* /*aSource*/) { return false; }
  bool IsNew() const { return FIsNew; }

  // ---- Description and mask ----
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& aValeur);
  TzrMasque* zrMasque() const { return FzrMasque.get(); }
  // Takes ownership of a new mask (never the field's own); children and destinations get copies.
  virtual void SetzrMasque(std::unique_ptr<TzrMasque> aMasque);
  // A copy of the process-wide mask for the aggregation, else for the type (added to the
  // process-wide list when missing).
  std::unique_ptr<TzrMasque> MasqueNatifParDefaut() const;
  static std::unique_ptr<TzrMasque> ClassMasqueNatifParDefaut(TChampType aTypeChamp, TAgregationType aAgregation);

  // ---- Formula ----
  // The column reference when bound to a source column, else the stored text.
  virtual std::string GetTexteFormule() const;
  std::string TexteFormule() const { return GetTexteFormule(); }
  virtual void SetTexteFormule(const std::string& aTexte);
  virtual std::string GetTexteFormuleInterprete() const { return GetTexteFormule(); }
  TCalculType CalculType() const { return FCalculType; }
  void SetCalculType(TCalculType aValeur);
  virtual bool IsFormulePossible() const { return !FIsGroupe && FCalculType == cInterne; }
  bool GetIsTrimed() const;
  bool IsTrimed() const { return GetIsTrimed(); }
  void SetIsTrimed(bool aValeur);
  bool IsFormulePourCleInsertUpdate() const;
  // Appends the source columns the field reads (once each): its source column, or the columns its
  // formula names. A group adds nothing, nor an aggregated field with aIsExclureAgreged. Throws
  // ExceptionDetail (strrs_ChpIntrouvableDansModele) for a database formula naming an unknown field.
  virtual void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable) const;
  // Appends every field the formula names (once each), descending into calculated fields; a
  // database formula is scanned only with IsDescendDansChampBDD.
  virtual void RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) const;
  // Builds the formula tree of a run (row stamp reset first). Throws ExceptionDetail
  // (strrs_FormuleIncorrecte, the parse message as detail) when the formula does not parse.
  void CreerFormule();
  // Frees the run's tree.
  void DetruireFormule() { FFormule.reset(); }
  // The tree built for the run, or nullptr.
  TzrFormule* Formule() const { return FFormule.get(); }
  // The row whose value the current text holds (-1: not computed).
  int NoLigneCache() const { return FNoLigne; }
  void SetNoLigneCache(int aNoLigne) { FNoLigne = aNoLigne; }

  // ---- Paths and presentation ----
  // The slash path of the groups above the field (empty at the root); with false, a group also
  // ends the path with its own name.
  std::string Arborescence(bool aIsPremiereRecursion) const;
  // The groups' path, "/" and the name; the name alone at the root.
  std::string NomComplet() const;
  // Whether the field's values need the transformation step: trees that leave that step out skip
  // it. A formula field does; the consolidation field adds its own rule.
  virtual bool RequiresTransformation() const;
  // Display words in the active language; aDefaut has none.
  static std::string ClassConvertirAgregationToTexte(TAgregationType aAgregation);
  // The aggregation whose word in the active language is aAgregation exactly, else aAucune.
  static TAgregationType ClassConvertirTexteToAgregation(std::string_view aAgregation);
  static std::string ClassConvertirQualificationToTexte(TQualificationType aQualif);

  // ---- Rights ----
  // The project's user may change the model, or the field is new.
  bool IsAutoriserModification(const IProjetServices* aProjet) const;

  TBeforeSupprimerDest OnBeforeSupprimerDest;

  // ---- Formulas and SQL ----
  // The model or report owning a calculated field; none for a table column.
  TzrOwnerFormule* GetOwnerFormule() const override;
  // The field's SQL expression, wrapped in its aggregate with aIsAvecAgregation (unless
  // AgregationFormule is afAucune).
  std::string FormuleSQL(bool aIsAvecAgregation, bool aIsFiltreDeleteInsertSuppression,
                         int aFormuleRC_DecalageIndicEnAmont, const TCompterCachedEntre& aCompterCachedEntre,
                         int aIndex) override;

  // Distinct values: a column's through its source column; a formula field's by reading its source
  // columns and evaluating it row by row, reporting progress through OnRafraichirValeurList.
  bool RafraichirValeurList(TzrOwnerFiltre* aReport, const std::string& filtreSupp, bool aIsFiltrer1000,
                            std::string& messageErreur) override;

  // ---- Row values ----
  // Each getter recomputes the field at most once per row of aNoLigne (its source column's text,
  // or its tree's result), then converts the text.
  bool GetValeurBooleen(const TzrNoLigne* aNoLigne) override;
  double GetValeurDateTime(const TzrNoLigne* aNoLigne) override;
  double GetValeurNumerique(const TzrNoLigne* aNoLigne) override;
  std::string GetValeurTexte(const TzrNoLigne* aNoLigne) override;
  bool GetIsNull(const TzrNoLigne* aNoLigne) override;
  bool GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) override;
  double GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) override;
  double GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) override;
  std::string GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) override;
  bool GetIsPrecedentNull(const TzrNoLigne* aNoLigne) override;
  bool GetIsUtilisePreviousRecord() const override;
  void AnnulerValeur(const TzrNoLigne* aNoLigne) override;

  // ---- Inherited operations ----
  void SetTypeChamp(TChampType aTypeChamp) override;
  void SetTaille(int aTaille) override;
  bool IsFormuleSQLCalculed() const override;
  // Type image (1-6), +6 indicator, +12 index, +24 aggregated, +49 primary key; -1 hidden; 0 group.
  int ImageIndex() const override;
  // A group: name and SQL name; other fields: the column hint, then qualification, description,
  // sort, aggregation, index, primary key, visibility, SQL name and display mask.
  std::string GetHintProp() const override;
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) override;
  void Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {}) override;
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  void Liberer() override;
  using TzrChamp::Supprimer;
  void Supprimer(bool aIsOuvrirFichierUtilisateur) override;

  // ---- Class functions ----
  // An SQL name for aNom not used in aList: "C" + legal form ("_" suffix, then 0-9, A-Z), or the
  // personalised legal form. Throws ExceptionDetail (strrs_ChpExistChanger) when every candidate
  // is taken.
  static std::string ClassSyntaxerNomSQL(const std::string& aNom, const TzrList* aList, bool aIsPersonnalise,
                                         const TzrConnexion* aConnDW);
  static bool ClassIsNomSQLValide(std::string_view aNomSQL);
  static std::string ClassNouveauNomIndex(const std::string& aNomDefaut, const StringList& aIndexList, bool aIsAS400);
  static TChampType ClassGetTypeChampRetour(TChampType aTypeChamp, TAgregationType aAgregation);

 protected:
  // Clone's copy of the BI settings into a new field of a derived class, named aNom.
  void CopierPartieBI(TzrChampBI* clone, const std::string& aNom) const;
  // The warehouse connection above the field, or nullptr.
  TzrConnexion* ConnexionDW() const;
  void StockerNomSQL(const std::string& aNomSQL) { FNomSQL = aNomSQL; }
  void StockerTexteFormule(std::string aTexte) { FTexteFormule = std::move(aTexte); }
  // A consolidated field keeps its feeding columns' destination entries when its current source
  // changes, and drops its feeding columns when its formula stops being one column.
  virtual bool IsConsolide() const { return false; }
  virtual void ViderChampSourceList() {}

 private:
  // Leaves the source column's destination list without marking the model.
  void SetzrChampSourceSansMarque();
  // Data edition: removes the field from the users' filters and allowed models.
  void SupprimerChezUtilisateurs(bool aIsOuvrirFichierUtilisateur);
  void MarquerModifie(bool aIsAvecRAZChargement) const;
  // The other fields of the field's list (for group and formula rewriting).
  TzrChampBIList* ListeBI() const;

  TzrChamp* FzrChampSource = nullptr;
  TzrChampBI* FGroupeParent = nullptr;
  TListeALaDemande<TzrChampBIList> FzrChampBIFilsList;
  bool FIsNomSQLPersonnalise = false;
  std::unique_ptr<TzrMasque> FzrMasque;
  std::string FNomSQL;
  bool FIsGroupe = false;
  bool FIsIndex = false;
  bool FIsClePrimaire = false;
  std::string FDescription;
  std::string FTexteFormule;
  TQualificationType FQualification = qDimension;
  TTriType FTri = tAucun;
  TAgregationType FAgregation = aAucune;
  bool FIsVisible = true;
  int FNoOrdreTri = 0;
  StringList FValeurFixer;
  bool FIsAfficherElementSansValeur = false;
  TTriType FFixer = tAucun;
  TAgregationFormuleType FAgregationFormule = afChamp;
  TCalculType FCalculType = cAucun;
  bool FIsNew = true;
  std::string FNomIndex;
  std::string FTypePersonnalised;
  bool FIsTypePersonnalised = false;
  FormulePtr FFormule;
  int FNoLigne = -1;

  // The tree's result for the row as the getter of aType formats it.
  std::string ResultatFormate(TChampType aType, const TzrNoLigne* aNoLigne);
  // Brings the current text up to the row of aNoLigne; aType is the getter's type.
  void Rafraichir(const TzrNoLigne* aNoLigne, TChampType aType);
  // The text of the previous row as the previous-row getters read it.
  const std::string& TextePrecedent(const TzrNoLigne* aNoLigne) const;
  // A temporary tree of the formula text (nullptr for an empty text); throws on a parse error.
  FormulePtr ConstruireFormuleTemporaire() const;
};

class TzrChampBIList : public TzrChampList {
 public:
  std::string NomClasse() const override { return "TzrChampBIList"; }
  TzrChampBI* GetItem(std::size_t aIndex) const;
  TzrChampBI* GetByNom(std::string_view aNom, bool aIsExclureGroupe, bool aIsCaseSensitive) const;
  TzrChampBI* GetByNomSQL(std::string_view aNomSQL, bool aIsExclureGroupe, bool aIsUniquementGroupe) const;
  bool IsNomSQLDejaPris(std::string_view aNomSQL, const TzrChampBI* aChampExclus) const;
  int CountChpNonGroupe(bool aIsUniquementVisible) const;
  int CountAgregation() const;
  int CountChampTri() const;
  bool HasChampCalculBD() const;
  void InitPlaceDansRequete(int aNbre);
  // The checked, sorted non-group fields by NoOrdreTri, renumbered 1, 2, 3, ...
  void GetChampTriList(std::vector<TzrChampBI*>& aListe) const;
  // The visible non-group text fields of size 0 or less; empty when none.
  std::vector<TzrChampBI*> ChampTexteTailleNulleList() const;
  // Rewrites (or, in a consolidation model, deletes) the fields whose formula names the deleted field.
  void RepercuterFormule(TzrChampBI* aChpSupprimed);
  // The first field whose NomComplet equals aNomComplet exactly, or nullptr.
  TzrChampBI* GetByNomComplet(std::string_view aNomComplet) const;

  // Fills a plain tree with the fields under their groups (hidden fields only with
  // aIsAfficheNonVisible): label in aLangue, the field as data, ImageIndex as both images, the
  // node kept in each field's MyTag. The fields are never changed.
  void RemplirTreeView(TreeView& atv, bool aIsAfficheNonVisible, const TzrLangue* aLangue) const;
  // The same for an HTML tree, visible fields and groups only, the image as a tag in the text.
  void RemplirTreeView(HtmlTreeView& atv, const TzrLangue* aLangue) const;

  // ---- Row runs ----
  // Starts a run: every row stamp reset, the tree of every formula-language field built, the
  // formula conversion settings published for the first field's model (its regional options for
  // a file model, the locale's defaults otherwise). A parse error propagates.
  void CreerFormule();
  // Ends a run: every field's tree freed.
  void DetruireFormule();
  // Gives every field that row stamp (-1 makes every field recompute at its next read).
  void AffecterNoLigne(int aNoLigne);
};

}  // namespace vantelo
