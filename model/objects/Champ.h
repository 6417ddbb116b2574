#pragma once
// A column of a source table of a model, and the base of every field class: its name, value type,
// size and database description, the three-step history of its row value, its SQL alias and
// expression, its element of the model document, and the calculated fields that read it (its
// destinations). Also the typed field list and the row counter of row-by-row runs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"
#include "core/DataSet.h"
#include "core/StringList.h"
#include "model/formula/FormuleContexte.h"

namespace vantelo {

class TreeNode;
class TzrChampList;
class TzrChampBI;
class TzrOwnerFormule;
class TzrOwnerFiltre;
class TzrFiltreGroupe;
class TzrModele;
class TzrTable;
class TzrConnexion;
class IProjetServices;
class ElementReader;

// Progress of a distinct-value fill, in percent.
using TRafraichirValeurList = std::function<void(TzrComponent* Sender, int aPosition)>;
// Passed through FormuleSQL to the model's formula interpretation.
using TCompterCachedEntre = std::function<int(int aIndex1, int aIndex2)>;

class TzrChamp : public TzrComponent {
 public:
  explicit TzrChamp(TzrComponent* aOwner);
  TzrChamp(TzrComponent* aOwner, TzrList* aList, std::string aNom, TChampType aTypeChamp, int aTaille);
  // Detaches the destinations (they keep no pointer to a freed column) and leaves the lists.
  ~TzrChamp() override;

  // ---- Type and size ----
  // The stored size for text fields, 0 for every other type.
  virtual int GetTaille() const;
  int Taille() const { return GetTaille(); }
  virtual void SetTaille(int aTaille);
  TChampType TypeChamp() const { return FTypeChamp; }
  // The type of the field's values as formulas read them (a calculated field's counting
  // aggregation makes it numeric).
  virtual TChampType GetTypeChampRetour() const { return FTypeChamp; }
  virtual void SetTypeChamp(TChampType aTypeChamp);
  // The dataset field type of the column.
  TFieldType GetDataType() const;
  TFieldType DataType() const { return GetDataType(); }

  // ---- Names ----
  void SetNom(const std::string& aNom) override;
  // The name for a plain column.
  virtual std::string GetNomSQL() const;
  std::string NomSQL() const { return GetNomSQL(); }
  // The SQL-safe name cut to 25 characters, "_" and the place in the query.
  std::string GetAliasSQL() const;
  std::string AliasSQL() const { return GetAliasSQL(); }
  // The description, or the name when it is empty.
  std::string DescriptionBDD() const;
  void SetDescriptionBDD(const std::string& aDescriptionBDD);
  // "[" + name + "]".
  std::string NomAvecCrochet() const;
  // name + " : " + description (aDescriptionBDD, else the stored one), or the name alone.
  std::string NomAvecDescriptionBDD(const std::string& aDescriptionBDD = {}) const;
  // "[(" + table alias + ").(" + NomAvecDescriptionBDD + ")]" for a table column, else empty.
  std::string GetNomChampComplet() const;

  // ---- Kind and owners ----
  virtual bool GetIsGroupe() const { return false; }
  bool IsGroupe() const { return GetIsGroupe(); }
  virtual bool GetIsVisible() const { return true; }
  bool IsVisible() const { return GetIsVisible(); }
  virtual bool IsChampSource() const { return true; }
  virtual bool IsFormuleSQLCalculed() const { return false; }
  virtual int ImageIndex() const { return static_cast<int>(FTypeChamp) + 1; }
  virtual bool GetIsUtilisePreviousRecord() const { return false; }
  bool IsUtilisePreviousRecord() const { return GetIsUtilisePreviousRecord(); }
  // The owner of the formulas that may name this field's siblings: the model or report owning a
  // calculated field; none for a source column.
  virtual TzrOwnerFormule* GetOwnerFormule() const { return nullptr; }
  // The project above the field (through its table, model and connection).
  virtual IProjetServices* GetProjet() const;
  // The table owning this column, or nullptr.
  TzrTable* GetTable() const;
  // The model to mark modified: the owner when it is a model, else the owner's owner when it is.
  TzrModele* GetModeleAMarquer() const;

  // ---- SQL ----
  // The column's SQL expression (table column: alias or table name, then the delimited name;
  // warehouse column: warehouse table, then the delimited SQL name; other owners: the SQL name).
  virtual std::string FormuleSQL(bool aIsAvecAgregation, bool aIsFiltreDeleteInsertSuppression,
                                 int aFormuleRC_DecalageIndicEnAmont, const TCompterCachedEntre& aCompterCachedEntre,
                                 int aIndex);
  int PlaceDansRequete = 0;

  // ---- Destinations and presentation ----
  // The calculated fields reading this field; nullptr once dropped by a deletion.
  TzrChampList* zrChampDestList() const { return FzrChampDestList.get(); }
  // The field's tree node; not owned.
  void* MyTag = nullptr;
  // The hint: "Nom : " name, CR, "Type du champ : " type word (with "(" size ")" for text), and
  // CR "Description AS400 : " description when the column has one; labels in the active language.
  virtual std::string GetHintProp() const;
  std::string HintProp() const { return GetHintProp(); }
  // The type's word in the active language.
  static std::string ClassConvertirChampTypeToTexte(TChampType aTypeChamp);

  // ---- Distinct values ----
  // Fills ValeurList with the column's distinct values (SELECT DISTINCT through the connection's
  // driver), restricted by the report's, the model's and the user's WHERE groups as they apply
  // and, when filtreSupp is not empty, by a "contains" condition on it. At most 1000 rows are read
  // with aIsFiltrer1000. A failing query gives false with its message; nothing is raised.
  virtual bool RafraichirValeurList(TzrOwnerFiltre* aReport, const std::string& filtreSupp, bool aIsFiltrer1000,
                                    std::string& messageErreur);
  // A new search group owned by aModele with one "contains" condition on this field; the caller
  // frees it.
  TzrFiltreGroupe* CreerFiltreRecherche(TzrModele* aModele, const std::string& aTexte);
  StringList* ValeurList() const { return FValeurList.get(); }
  // The value list, created when missing, emptied.
  StringList& CreerValeurList();
  std::string RequetePourValeurList;
  TRafraichirValeurList OnRafraichirValeurList;
  bool IsAvertissement1000Valeur = true;

  // ---- Document ----
  // Appends the field's element (named after its class) and returns it.
  virtual pugi::xml_node Sauver(pugi::xml_node aXMLNode);
  // Reads the field from its element (left unchanged). Faults that let the load
  // go on are reported through aGererErreur when given, else shown as messages.
  virtual void Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {});
  // The element name of the class ("TzrChamp", "TzrChampBI", ...).
  virtual std::string NomClasse() const { return "TzrChamp"; }

  // ---- Row values ----
  const std::string& ValeurTexteDirecte() const { return FValueTexte; }
  const std::string& ValeurPrecedenteTexteDirecte() const { return FValuePrecedenteTexte; }
  // Shift the history (roll-back := previous := current) and store the new current value.
  // Never throw: a value that does not convert leaves the current text empty.
  void SetValeurTexte(const std::string& aValeur);
  void SetValeurBooleen(bool aValeur);
  void SetValeurDateTime(double aValeur);
  void SetValeurNumerique(double aValeur);
  // current := previous; previous := roll-back value.
  virtual void AnnulerValeur(const TzrNoLigne* aNoLigne);

  virtual bool GetValeurBooleen(const TzrNoLigne* aNoLigne);
  virtual double GetValeurDateTime(const TzrNoLigne* aNoLigne);
  virtual double GetValeurNumerique(const TzrNoLigne* aNoLigne);
  virtual std::string GetValeurTexte(const TzrNoLigne* aNoLigne);
  // The current text is empty or "<Empty>".
  virtual bool GetIsNull(const TzrNoLigne* aNoLigne);
  // On the first row (or before) the previous value is emptied first.
  virtual bool GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne);
  virtual double GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne);
  virtual double GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne);
  virtual std::string GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne);
  virtual bool GetIsPrecedentNull(const TzrNoLigne* aNoLigne);

  // Conversions shared by the row getters of every field class. They throw ExceptionDetail for a
  // text that stays unconvertible. Booleans accept "Vrai"/"Faux" in any case besides the usual
  // texts, without widening what any other conversion of the process accepts.
  static bool ClassTexteVersBooleen(const std::string& aTexte);
  static double ClassTexteVersNumerique(const std::string& aTexte);
  static double ClassTexteVersDateTime(const std::string& aTexte, TChampType aTypeChamp);
  // aFormule wrapped in the SQL aggregate ("SUM(" ... ")", "COUNT(DISTINCT " ... ")", ...);
  // unchanged for aAucune; aDefaut adds "( " ... " )" only when aIsAjouterParenthese.
  static std::string ClassAjouterAgregation(const std::string& aFormule, TAgregationType aAgregation,
                                            bool aIsAjouterParenthese);

  // ---- Life ----
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  void Liberer() override;
  void Supprimer() override { Supprimer(true); }
  // Removes the filters on the field, deletes its destinations and the joins and virtual links on
  // it, then frees it.
  virtual void Supprimer(bool aIsOuvrirFichierUtilisateur);

 protected:
  // Marks the owning model modified (with or without clearing its load dates).
  void MarquerModeleModifie(bool aIsAvecRAZChargement) const;
  // Stores the name without any of SetNom's side effects.
  void StockerNom(const std::string& aNom) { TzrComponent::SetNom(aNom); }
  void StockerTypeChamp(TChampType aTypeChamp) { FTypeChamp = aTypeChamp; }
  void StockerTaille(int aTaille) { FTaille = aTaille; }
  // The row texts, written without moving the history.
  void StockerValeurTexte(std::string aValeur) { FValueTexte = std::move(aValeur); }
  void StockerValeurPrecedenteTexte(std::string aValeur) { FValuePrecedenteTexte = std::move(aValeur); }
  // Copies the column part into a new clone: translations, size, destinations, description, type.
  void CopierPartieColonne(TzrChamp& aClone) const;
  // Drops the destination list (a deletion drops it once it is empty).
  void LibererDestList();
  // Charger's reading of the column part, through the reader of the element that a derived class
  // goes on reading with.
  void ChargerColonne(pugi::xml_node aXMLNode, ElementReader& aLecteur, const TGererErreurChargement& aGererErreur);
  // Reports a load fault through aGererErreur, or shows it.
  void SignalerErreurChargement(const TGererErreurChargement& aGererErreur, const std::string& aMessage);
  // Replaces a column reference "[(" alias ").(" old ")]" in the formula of the model's fields.
  void RemplacerReferenceDansFormules(const std::string& aAncien, const std::string& aNouveau,
                                      bool aIsConsoSansSource) const;

 private:
  void DecalerHistorique(std::string aValeur);

  std::unique_ptr<TzrChampList> FzrChampDestList;
  std::string FDescriptionBDD;
  int FTaille = 0;
  TChampType FTypeChamp = ftzrTexte;
  std::string FValueTexte;
  std::string FValuePrecedenteTexte;
  std::string FValuePrecedenteRollback;
  std::unique_ptr<StringList> FValeurList;
};

// A list of fields (not owning them: owners free their fields).
class TzrChampList : public TzrList {
 public:
  TzrChamp* GetItem(std::size_t aIndex) const;
  TzrChamp* GetByNom(std::string_view aNom, bool aIsExclureGroupe, bool aIsCaseSensitive) const;
  TzrChamp* GetByNomSQL(std::string_view aNomSQL, bool aIsExclureGroupe, bool aIsUniquementGroupe) const;
  TzrChamp* GetByNomDescriptionBDD(std::string_view aNomDescriptionBDD) const;
  TzrChamp* GetByLibelle(std::string_view aLibelle, bool aIsLangueActive, const TzrLangue* aLangue) const;
  // Rolls every non-group field back one step.
  void Annuler(const TzrNoLigne* aNoLigne);
  // Appends an element named after the list's class holding each field's element, then the
  // elements of the fields that could not be loaded, as they were read.
  virtual pugi::xml_node Sauver(pugi::xml_node aXMLNode) const;
  // Creates, appends and loads one field per element of aXMLNode. An element of a class this
  // program does not know, or one whose reading throws, is reported through aGererErreur (a
  // message without it), left out of the list and kept as read, so that saving the document
  // does not lose it.
  void Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {});
  virtual std::string NomClasse() const { return "TzrChampList"; }
  bool Contient(const TzrChamp* aChamp) const { return IndexOf(aChamp) >= 0; }

  // The elements of the fields that could not be loaded, as read.
  const std::vector<std::string>& ElementsNonCharges() const { return FElementsNonCharges; }

 private:
  std::vector<std::string> FElementsNonCharges;
};

// Creates a field of a class named by a model-document element ("TzrChamp", "TzrChampBI", ...);
// nullptr for a class this factory does not know. "TzrChamp", "TzrChampBI", "TzrChampConso" and
// "TzrChampDico" are built in; other field classes register theirs.
using TCreateurChamp = std::function<TzrChamp*(TzrComponent* aOwner, TzrList* aList)>;
void EnregistrerClasseChamp(const std::string& aNomClasse, TCreateurChamp aCreateur);
TzrChamp* CreerChampParClasse(const std::string& aNomClasse, TzrComponent* aOwner, TzrList* aList);

}  // namespace vantelo
