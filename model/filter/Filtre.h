#pragma once
// Filter trees: the boolean expression that restricts the rows of a model's query or of a report.
// Every owner of filters holds a WHERE tree and a HAVING tree, each rooted at a group named
// "Racine". A tree has three kinds of node: conditions (TzrFiltre), AND/OR groups that may be
// negated (TzrFiltreGroupe), and display-only nodes (TzrFiltreAffiche) placed between the
// children of a group so that a tree view can show the group's operator between them; those
// never reach SQL, storage or evaluation.
//
// Ownership: every node of a tree has the same component owner, the object that holds the tree,
// which frees whatever is left when it goes. A group owns its children through its child list:
// freeing or deleting a group frees or deletes them. A condition does not own its fields.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"
#include "core/Exception.h"
#include "core/Permission.h"
#include "core/StringList.h"

namespace vantelo {

class CommentText;

class TreeNode;
class TreeView;
struct FilterTabSheet;
class TzrChamp;
class TzrChampList;
class TzrConnexion;
class TzrFiltreGroupe;
class TzrFiltreList;
class TzrLangue;
class TzrModele;
class TzrNoLigne;
struct PreparedComparands;
class TzrTableList;

// The name of the root group of every tree.
inline constexpr std::string_view kNomRacineFiltre = "Racine";
// The user attribute that administrators do not bypass.
inline constexpr std::string_view kAttributLogin = "LOGIN";

// A broken tree structure: a node without the parent group it needs, a tree whose top is not a
// group, a move with no neighbour to move to.
class EArchitectureFiltreError : public ExceptionDetail {
 public:
  using ExceptionDetail::ExceptionDetail;
};

// ---------------------------------------------------------------------------------------------
// Operators

// The operators that are the negation of another: "NOT (" + positive form + ")" in SQL.
bool IsOperateurNegatif(TFiltreOperateurType aOperateur);
// The positive form of a negative operator; any other operator unchanged.
TFiltreOperateurType OperateurPositif(TFiltreOperateurType aOperateur);
// The two between operators, the only ones that use a second value, attribute or field.
bool IsOperateurComprisEntre(TFiltreOperateurType aOperateur);
// The display word of an operator in the active language (" = ", " <> ", "Compris entre", ...).
std::string TexteOperateur(TFiltreOperateurType aOperateur);

// "True"/"False" in any case, or a number (zero meaning false), as stored documents and comment
// texts write booleans; none for any other text.
std::optional<bool> ParseBoolean(std::string_view aTexte);

// ---------------------------------------------------------------------------------------------
// Sorted texts

// A list of texts kept in code-point order, case-sensitive, where adding a text already present
// does nothing: the values and attribute names of a condition. "The first value" of a condition
// is therefore the smallest.
class SortedTextList {
 public:
  std::size_t Count() const { return FLignes.size(); }
  bool Empty() const { return FLignes.empty(); }
  // Throws std::out_of_range outside 0..Count-1.
  const std::string& operator[](std::size_t index) const { return FLignes.at(index); }
  const std::vector<std::string>& Lignes() const { return FLignes; }

  // Inserts the text at its sorted place unless present; returns its index either way.
  std::size_t Add(std::string_view aTexte);
  // Index of the text, or -1.
  int IndexOf(std::string_view aTexte) const;
  // Throws std::out_of_range outside 0..Count-1.
  void Delete(std::size_t index);
  void Clear();

  // The comma text of the items, in order (see StringList).
  std::string CommaText() const;
  // Replaces the items with those of the comma text, sorted, duplicates dropped.
  void SetCommaText(std::string_view aTexte);
  StringList ToStringList() const;

  // Changes whenever the items change, unique across all lists: two lists with the same version
  // hold the same items, so whatever was derived from the items can be kept while it matches.
  std::uint64_t Version() const { return FVersion; }

  bool operator==(const SortedTextList& other) const { return FLignes == other.FLignes; }

 private:
  void Modifiee();

  std::vector<std::string> FLignes;
  std::uint64_t FVersion = 0;
};

// ---------------------------------------------------------------------------------------------
// What the trees need of their surroundings

// What a tree needs of the object that holds it (models, reports and users). The owner of filters
// implements it; nodes reach it through their component owner.
class IFiltreOwner {
 public:
  virtual ~IFiltreOwner() = default;
  // The root of the owner's WHERE tree (nullptr while it has none).
  virtual TzrFiltreGroupe* GetzrFiltreWhere() const = 0;
  // While the values of one condition are proposed: only the conditions before it in its AND
  // group restrict the list. Those three tell which group and which position.
  virtual bool GetIsTenirComptePrecedent() const = 0;
  virtual TzrFiltreGroupe* GetzrFiltreParentEC() const = 0;
  virtual int GetIndexDsParent() const = 0;
};

// What the substitution of user attributes needs of a user beyond ownership tests
// (IUtilisateur). The project's user class implements both.
class IUserAttributes {
 public:
  virtual ~IUserAttributes() = default;
  // A user of the web service; such a user is never treated as an administrator here.
  virtual bool GetIsComWeb() const = 0;
  // Name=Value lines: attribute name = attribute text, several values separated by ";".
  virtual const StringList& GetAttributList() const = 0;
  // The parent user or group, or nullptr.
  virtual const IUserAttributes* GetzrUtilisateurParent() const = 0;
};

// ---------------------------------------------------------------------------------------------
// Nodes

class TzrFiltreGeneral : public TzrComponent {
 public:
  explicit TzrFiltreGeneral(TzrComponent* aOwner);
  ~TzrFiltreGeneral() override;

  TzrFiltreGroupe* zrGroupeParent() const { return FzrGroupeParent; }
  // Stores the reference only: the caller also places the node in that group's list.
  void SetzrGroupeParent(TzrFiltreGroupe* aGroupe) { FzrGroupeParent = aGroupe; }

  // An inactive node is ignored by SQL and evaluation.
  virtual bool GetIsActif() const = 0;
  bool IsActif() const { return GetIsActif(); }

  bool IsNot() const { return FIsNot; }
  // On a change, stores it and marks the owning model modified with its load dates cleared.
  void SetIsNot(bool Value);

  // The previous / next item of the parent's child list (display-only nodes included); nullptr
  // without a parent or at the start / end of the list.
  TzrFiltreGeneral* Precedent() const;
  TzrFiltreGeneral* Suivant() const;

  // The group at the top of the tree. Throws EArchitectureFiltreError when the top is not a group.
  TzrFiltreGroupe* GetRacine() const;

  // When the owner is a model, marks it modified and, with aIsETLAnnuled, clears its last-load
  // dates so that the next loading run reloads it; nothing for other owners.
  void MarquerModeleModifie(bool aIsETLAnnuled) const;

  // The owner as the holder of the tree, or nullptr when it is not one.
  IFiltreOwner* GetFiltreOwner() const;

  // A copy owned by aOwner, of the receiver's own class, with its name and translations and
  // IsNot, without parent. Groups copy their whole subtree.
  virtual TzrFiltreGeneral* Clone(TzrComponent* aOwner) const;
  // Clone(aNouvelOwner) renamed aNom.
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;

  // Whether the node is written into the SQL text for a query over the given tables (nullptr:
  // every table); a node that is not is evaluated in memory instead.
  virtual bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const = 0;
  // Adds to aListe, once each, the source columns the node needs in the query.
  virtual void GetChampSourceUtiliseList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                         TzrChampList* aListe) const = 0;

  // Leaves the parent's list, marks the model modified (dates kept), frees the node.
  void Liberer() override;
  // Marks the model modified with its dates cleared, then frees the node.
  void Supprimer() override;

  // ---- Storage ----

  // The element name and first comment line of the class ("TzrFiltre", "TzrFiltreGroupe", ...).
  virtual const char* NomClasse() const = 0;
  // Adds the node's element under aXMLNode (a root group first adds its container) and returns
  // it; a group then writes its children. Display-only nodes write nothing.
  virtual pugi::xml_node Sauver(pugi::xml_node aXMLNode) const;
  // Reads the node's own properties from its element. Throws ExceptionDetail for an unknown
  // table, field or enumeration identifier.
  virtual void Charger(pugi::xml_node aXMLNode);
  // The node as one comma text of Name=Value lines, the class name first.
  std::string Commentaire() const;
  // Reads the properties of a comment text; conditions expect their field set by the caller.
  // Throws ExceptionDetail when "IsNot" is missing or a value cannot be read.
  virtual void ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire);

  // ---- SQL ----

  // The node as an SQL condition in the dialect of aConnexion (nullptr: the condition's own
  // connection); empty when nothing of it goes into SQL.
  virtual std::string SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                          int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                          bool aIsNomChampCrochet) = 0;

  // ---- In-memory evaluation ----

  // Whether the row at aNoLigne passes the node.
  virtual bool ResultatFiltre(const TzrNoLigne* aNoLigne) = 0;

  // ---- Display ----

  // The node's text in a tree view, plain or HTML, in aLangue.
  virtual std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                                       bool aIsInclureHTML) const = 0;
  // Adds the node (and a group's children) under aNoeudParent (nullptr: at the top of the view).
  virtual void InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool aIsLangueActive, const TzrLangue* aLangue) = 0;

  // ---- Nodes that could not be read ----

  // A node whose stored element could not be read (an element or identifier this program does
  // not know, a table or field the model no longer has) stays in its tree in place of what it
  // stood for: it keeps the element as read and writes it back unchanged, and it refuses SQL,
  // evaluation and the comment form, so that nothing runs without the restriction it held.
  bool IsIllisible() const { return !FElementIllisible.empty(); }
  // Why the element could not be read.
  const std::string& ErreurChargement() const { return FErreurChargement; }
  // Makes the node stand for aElement (its XML text) that failed with aErreur. With
  // aIsConteneur, aElement is a whole tree container that did not read as a tree; only a root
  // group stands for one.
  void MarquerIllisible(std::string aElement, std::string aErreur, bool aIsConteneur = false);
  // Whether this node or a node below it is unreadable; the first such node, or nullptr.
  virtual const TzrFiltreGeneral* PremierIllisible() const { return IsIllisible() ? this : nullptr; }
  // Throws ExceptionDetail (strrs_FiltreIllisibleRefuse) naming the owner and the load error.
  [[noreturn]] void RefuserIllisible() const;

  // Moves within the tree; each throws EArchitectureFiltreError when the node has no parent.
  // One place up / down among the siblings.
  void FlecheHaut();
  void FlecheBas();
  // Out of the parent group, just after it in the grandparent.
  void FlecheGauche();
  // Into a new group at the node's place.
  void FlecheDroite();
  // To the end of the previous sibling group / the start of the next sibling group.
  void FlecheHautDroite();
  void FlecheBasDroite();

 protected:
  // A new, default node of the receiver's own class owned by aOwner (the copies start from it).
  virtual TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const = 0;
  // The part of Clone shared by every class: name, translations and IsNot.
  void CopierBase(TzrFiltreGeneral& aCopie) const;
  // The Name=Value lines of the comment form after the class name.
  virtual void AjouterCommentaire(CommentText& aListe) const;
  // The node's own element with the parts every class writes.
  pugi::xml_node SauverElement(pugi::xml_node aXMLNode) const;
  // The parent group, or EArchitectureFiltreError.
  TzrFiltreGroupe& ParentRequis() const;
  // Appends the stored element of an unreadable node under aXMLNode (a container stood for
  // replaces the container) and returns it; its "GroupeParent" follows the current parent.
  pugi::xml_node SauverIllisible(pugi::xml_node aXMLNode) const;
  bool IsConteneurIllisible() const { return FIsConteneurIllisible; }
  void OublierIllisible();

 private:
  TzrFiltreGroupe* FzrGroupeParent = nullptr;
  bool FIsNot = false;
  std::string FElementIllisible;
  std::string FErreurChargement;
  bool FIsConteneurIllisible = false;
};

// A condition: a field, an aggregation, an operator and what the field is compared with, or a
// hand-written SQL text. Report filters and user filters derive from it.
class TzrFiltre : public TzrFiltreGeneral {
 public:
  explicit TzrFiltre(TzrComponent* aOwner);

  // ---- The condition ----

  TzrChamp* zrChamp() const { return FzrChamp; }
  void SetzrChamp(TzrChamp* Value);
  // Points the condition at another field without marking anything (for the time of one SQL
  // generation against another model).
  void ChangerChampSansModifierModele(TzrChamp* aChamp) { FzrChamp = aChamp; }

  bool GetIsActif() const override { return FIsActif; }
  void SetIsActif(bool Value);

  virtual TAgregationType GetAgregation() const { return FAgregation; }
  TAgregationType Agregation() const { return GetAgregation(); }
  void SetAgregation(TAgregationType Value);
  // A condition with an aggregation belongs to the HAVING clause.
  bool IsHaving() const { return FAgregation != aAucune; }

  TChoixType Choix() const { return FChoix; }
  // Unless the new choice is cChamp, both compared fields are set to none.
  void SetChoix(TChoixType Value);

  TFiltreOperateurType Operateur() const { return FOperateur; }
  void SetOperateur(TFiltreOperateurType Value);

  // The values, edited in place (no mark).
  SortedTextList& Valeur1() { return FValeur1; }
  const SortedTextList& Valeur1() const { return FValeur1; }
  // The upper bound of the between operators.
  const std::string& Valeur2() const { return FValeur2; }
  void SetValeur2(const std::string& Value);

  // The compared fields of choice cChamp.
  TzrChamp* zrChampDest1 = nullptr;
  TzrChamp* zrChampDest2 = nullptr;

  // When the values offered at this condition's prompt are listed, the conditions before it in
  // the same AND group restrict that list.
  bool IsTenirComptePrecedent = true;
  // False: the condition is the hand-written SQL text Texte.
  bool IsTexteAutomatique = true;
  // Hand-written SQL in the formula syntax (bracketed field references).
  std::string Texte;

  // The condition applies even where report products take only some conditions.
  virtual bool GetIsToujoursAppliqued() const { return FIsToujoursAppliqued; }
  bool IsToujoursAppliqued() const { return GetIsToujoursAppliqued(); }
  // Marks the model modified, dates kept.
  void SetIsToujoursAppliqued(bool Value);

  // Rows whose field is empty also pass.
  bool IsAvecEmpty = false;

  // The user attribute names of choice cAttribut, edited in place (no mark).
  SortedTextList& Attribut1() { return FAttribut1; }
  const SortedTextList& Attribut1() const { return FAttribut1; }
  const std::string& Attribut2() const { return FAttribut2; }
  // Marks the model modified, dates kept.
  void SetAttribut2(const std::string& Value);

  // Set by every SQL generation: choice cAttribut with no value. Never stored or copied.
  bool IsAttributUtiliseVide = false;
  // Set only on the conditions of a value search. Never stored or copied.
  bool IsFiltreRechercher = false;
  // A search text kept with the condition.
  std::string TexteRecherche;

  // ---- Surroundings (report filters override these) ----

  // Whether the aggregation applies to aChamp's expression: to every field here.
  virtual bool IsAgregerChamp(const TzrChamp* aChamp) const;
  // The connection whose dialect the condition's SQL uses: the owner's connection when the owner
  // is a model; nullptr otherwise.
  virtual TzrConnexion* GetConnexion() const;
  // The owner when it is a model, else the model of the field (directly or through its table),
  // else nullptr.
  virtual TzrModele* GetModele() const;
  // The user whose attributes count: the current user of the project above the owner (or above
  // the model's connection), or nullptr.
  virtual const IUtilisateur* GetUtilisateur() const;

  // ---- Operations ----

  // Replaces Valeur1 and Valeur2 with the current user's attribute texts for the names of
  // Attribut1 and Attribut2; administrators get "<all>" except for "LOGIN".
  void RemplacerAttributParValeur();
  // Valeur1 as delimited text with "{ETLDate}", "{date}" and "{ETLDateOK}" replaced (any case)
  // by the model's last-load date, today and the model's last successful load date.
  std::string GetValeur1AccoladeTraitee() const;

  bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const override;
  // True when every source column the condition uses belongs to a table of the list (or when
  // there is no list).
  bool IsTableDisponible(const TzrTableList* aTableUtiliseModeleSansChargementList) const;
  // Throws ExceptionDetail (strrs_ChampTransformeInterditModSsChargement) for a calculated field
  // that neither stands for a source column nor is computed by the database.
  void GetChampSourceUtiliseList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                 TzrChampList* aListe) const override;

  using TzrFiltreGeneral::Clone;
  // The base copy, then every stored property, "or empty" included; IsFiltreRechercher and
  // IsAttributUtiliseVide start False on the copy.
  TzrFiltreGeneral* Clone(TzrComponent* aOwner) const override;

  const char* NomClasse() const override { return "TzrFiltre"; }
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) const override;
  void Charger(pugi::xml_node aXMLNode) override;
  void ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) override;

  // Values reach the SQL text only through the connection's literal formatting. Throws
  // ExceptionDetail for a value that does not read for the field's type and for errors of a
  // hand-written text.
  std::string SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                  int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                  bool aIsNomChampCrochet) override;
  // True without evaluation when the query applies the condition; false for a hand-written text.
  bool ResultatFiltre(const TzrNoLigne* aNoLigne) override;
  std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                               bool aIsInclureHTML) const override;
  void InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool aIsLangueActive, const TzrLangue* aLangue) override;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override;
  // Copies this condition's properties onto aCopie (used by Clone of derived classes too).
  void CopierFiltre(TzrFiltre& aCopie) const;
  void AjouterCommentaire(CommentText& aListe) const override;
  // Evaluates the condition on the row whether or not the query could apply it: false for a
  // hand-written text, else the comparison, negated when IsNot.
  bool EvaluerCondition(const TzrNoLigne* aNoLigne);
  // Reads the condition's own elements, the field being looked up in aModele (the owner when it
  // is a model) by table alias or calculated-field SQL name.
  void ChargerCondition(pugi::xml_node aXMLNode, TzrModele* aModele);
  // Writes the condition's own elements after the base ones.
  void SauverCondition(pugi::xml_node aElement) const;

 private:
  // In the Data products: whether the database can compute the field and what it is compared
  // with, and the owner is not a file model (file models are filtered in memory).
  bool IsComparableEnSQL() const;
  // The condition's field and the fields it is compared with (choice cChamp).
  std::vector<TzrChamp*> ChampsCompares() const;
  // The field's SQL expression, aggregated as the condition asks.
  std::string ExpressionChamp(TzrChamp* aChamp, TzrConnexion& aConnexion, bool aIsFiltreDeleteInsertSuppression,
                              bool aIsNomChampCrochet) const;
  // A value as an SQL literal of the connection, placeholders first replaced.
  std::string Litteral(const std::string& aValeur, TzrConnexion& aConnexion) const;
  // The comparison of the row's field with the values or the compared fields.
  bool ComparerValeurs(const TzrNoLigne* aNoLigne) const;
  bool ComparerChamps(const TzrNoLigne* aNoLigne) const;

  bool FIsActif = true;
  TFiltreOperateurType FOperateur = opEgal;
  SortedTextList FValeur1;
  TzrChamp* FzrChamp = nullptr;
  TAgregationType FAgregation = aAucune;
  std::string FValeur2;
  TChoixType FChoix = cValeur;
  bool FIsToujoursAppliqued = true;
  SortedTextList FAttribut1;
  std::string FAttribut2;
  // The values read for the field's type, kept from row to row while the values, Valeur2, the
  // operator, the field's type and the regional settings stay the same.
  mutable std::shared_ptr<const PreparedComparands> FPrepared;
};

// The AND or the OR of its children, possibly negated. Roots are named "Racine", other groups
// "GroupeN" followed by a number.
class TzrFiltreGroupe : public TzrFiltreGeneral {
 public:
  explicit TzrFiltreGroupe(TzrComponent* aOwner);
  TzrFiltreGroupe(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreGroupeParent, const std::string& aNom);
  // Parent aFiltreParent; the name, IsNot and operator of aFiltreGroupe; no children.
  TzrFiltreGroupe(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent, const TzrFiltreGroupe& aFiltreGroupe);
  ~TzrFiltreGroupe() override;

  TOperateurLogique OperateurLogique() const { return FOperateurLogique; }
  void SetOperateurLogique(TOperateurLogique Value);

  TzrFiltreList* zrFiltreList() const { return FzrFiltreList.get(); }

  // Places aFiltre at the end of (or at aIndex in) the child list and makes this group its parent.
  void AjouterEnfant(TzrFiltreGeneral* aFiltre);
  void InsererEnfant(std::size_t aIndex, TzrFiltreGeneral* aFiltre);
  // Takes aFiltre out of the child list without freeing it; its parent becomes none.
  void RetirerEnfant(TzrFiltreGeneral* aFiltre);

  // True when some child is active (always for an unreadable group).
  bool GetIsActif() const override;
  // True when some child is good for SQL (always for an unreadable group).
  bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const override;
  const TzrFiltreGeneral* PremierIllisible() const override;
  // The direct children good for SQL, in order.
  void GetzrFiltreBonPourSQLList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                 std::vector<TzrFiltreGeneral*>& aListe) const;
  // Pre-order walk: conditions (only active ones with aIsJusteActif) and, with aIsAvecGroupe, the
  // groups themselves, this one first. Display-only nodes are skipped.
  void GetzrFiltreRecursifList(std::vector<TzrFiltreGeneral*>& aListe, bool aIsJusteActif, bool aIsAvecGroupe) const;
  void GetChampSourceUtiliseList(const TzrTableList* aTableUtiliseModeleSansChargementList,
                                 TzrChampList* aListe) const override;

  // Frees every child and sets the operator back to AND (the operator change marks nothing); an
  // unreadable group forgets the element it stood for.
  void Vider();

  // ---- Display-only nodes ----

  // Frees the display-only nodes of the whole subtree.
  void LibererFiltreAffiche();
  // Frees the empty groups below this one, deepest first; never this group itself nor an
  // unreadable group.
  void SupprimerGroupeVide();
  // Puts one display-only node between each pair of neighbouring children, in the whole subtree.
  void RemettreFiltreAffiche();
  // Rebuilds the display-only nodes, dropping the empty groups first when asked.
  void MAJ(bool aIsSupprimerGroupeVide);

  // Whether this group is the WHERE tree of its owner.
  bool IsGroupeWhere() const;
  // Deletes the conditions that use aChp (as their field or as a compared field); true when one
  // was deleted here or below. Changed groups are refreshed with MAJ(true).
  bool SupprimerFiltreUtilisant(const TzrChamp* aChp);
  // Whether some active condition below uses a field that is not a source column.
  bool IsFiltreChpDest() const;

  using TzrFiltreGeneral::Clone;
  // The base copy, the operator, the name and a copy of every child (display-only nodes too).
  TzrFiltreGeneral* Clone(TzrComponent* aOwner) const override;

  const char* NomClasse() const override { return "TzrFiltreGroupe"; }
  // A root writes a "TzrFiltreList" (WHERE tree) or "TzrFiltreHaving" container first; every
  // node of the subtree then goes into it, in pre-order.
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) const override;
  void Charger(pugi::xml_node aXMLNode) override;
  void ChargerViaCommentaire(TzrModele* aModeleOwner, std::string_view aCommentaire) override;
  // The comment form of every node of the tree in pre-order, one per line, joined by line feeds
  // with "*" as quote character.
  std::string RacineCommentaire() const;

  // "(" child AND|OR child ... ")" over the children good for SQL; empty when there is none.
  std::string SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                  int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                  bool aIsNomChampCrochet) override;
  // AND / OR of the active children, stopping at the first deciding one; true when none is active.
  bool ResultatFiltre(const TzrNoLigne* aNoLigne) override;
  std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                               bool aIsInclureHTML) const override;
  void InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool aIsLangueActive, const TzrLangue* aLangue) override;

  // ---- Display and transformations ----

  // Refills the view with the tree's children, keeping the selection; shows the number of active
  // conditions on aTabSheet when given.
  void MAJtvFiltre(TreeView& atv, FilterTabSheet* aTabSheet, bool aIsLangueActive, const TzrLangue* aLangue);
  // Pushes the negations of the groups down to the conditions (De Morgan).
  void IntervertirIsNot();
  // Whether this group or a group below is named aNom exactly.
  bool IsNomDejaPris(std::string_view aNom) const;
  // The first free "GroupeN" + number, from 0.
  std::string NouveauNomGroupe() const;
  // A new root "Racine" (AND) owned by aOwner holding this group and a copy of aGroupe; this
  // group is renamed to a free group name.
  TzrFiltreGroupe* Fusionner(TzrComponent* aOwner, const TzrFiltreGroupe& aGroupe);

  // Frees the children (last to first), then the group.
  void Liberer() override;
  // Deletes the children (last to first), then the group.
  void Supprimer() override;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override;

 private:
  void AjouterCommentaire(CommentText& aListe) const override;

  TOperateurLogique FOperateurLogique = opEt;
  std::unique_ptr<TzrFiltreList> FzrFiltreList;
};

// A separator between two neighbouring children of a group, for display only.
class TzrFiltreAffiche : public TzrFiltreGeneral {
 public:
  explicit TzrFiltreAffiche(TzrComponent* aOwner);
  // Parent aFiltreGroupeParent (the caller places the node in its list).
  TzrFiltreAffiche(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreGroupeParent);
  // Parent aFiltreParent and IsNot of aFiltreAffiche.
  TzrFiltreAffiche(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent, const TzrFiltreAffiche& aFiltreAffiche);

  bool GetIsActif() const override { return false; }
  bool IsBonPourSQL(const TzrTableList*) const override { return false; }
  void GetChampSourceUtiliseList(const TzrTableList*, TzrChampList*) const override {}

  const char* NomClasse() const override { return "TzrFiltreAffiche"; }
  // Never stored.
  pugi::xml_node Sauver(pugi::xml_node) const override { return {}; }
  std::string SQL(const TzrTableList*, bool, int, bool, TzrConnexion*, bool) override { return {}; }
  // Always throws ExceptionDetail: such nodes are never evaluated.
  bool ResultatFiltre(const TzrNoLigne* aNoLigne) override;
  // "Et" or "Ou" after the parent's operator; EArchitectureFiltreError without a parent.
  std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                               bool aIsInclureHTML) const override;
  void InsererDsHTV(TreeNode* aNoeudParent, TreeView& ahtv, bool aIsLangueActive, const TzrLangue* aLangue) override;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override;
};

// The ordered children of a group.
class TzrFiltreList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a filter node.
  TzrFiltreGeneral* GetItem(std::size_t index) const;
  TzrFiltreGeneral* operator[](std::size_t index) const { return GetItem(index); }

  // Add and Insert also record the list on the node, so that a node freed by other means leaves
  // the list by itself.
  void Add(TzrFiltreGeneral* aFiltre);
  void Insert(std::size_t index, TzrFiltreGeneral* aFiltre);

  // True when at least one item is good for SQL.
  bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const;
  // The first group named exactly aNomGroupe; nullptr for an empty name or no match.
  TzrFiltreGroupe* GetGroupeByNom(std::string_view aNomGroupe) const;
  // Whether every condition of the list compares fixed values on the field of the first one.
  bool IsFiltreMemeChamp() const;

  // Reads a whole tree from a container element ("TzrFiltreList", "TzrFiltreHaving" or a users'
  // document container): a new root "Racine" when it is empty. Reported through aGererErreur
  // (shown as messages without it): nodes whose parent group is unknown, left out; user filters
  // whose field cannot be bound, kept unbound so that queries on their model refuse to run;
  // elements that do not read (unknown element or identifier, unknown table or field), kept as
  // unreadable nodes (IsIllisible) at their place, so that the tree is written back whole and
  // refuses to run. Throws ExceptionDetail, freeing everything read, for a container that is not
  // a tree (first node not a group).
  static TzrFiltreGroupe* ClassCharger(TzrComponent* aOwner, pugi::xml_node aXMLNode,
                                       const TGererErreurChargement& aGererErreur = {});
  // Rebuilds a tree from the lines of RacineCommentaire: each condition's field is the calculated
  // field of aModeleOwner named by its "zrChamp" key. Parents unknown are reported as by
  // ClassCharger; malformed lines throw ExceptionDetail, freeing everything read.
  static TzrFiltreGroupe* ClassChargerCommentaire(TzrComponent* aOwner, TzrModele* aModeleOwner,
                                                  std::string_view aTexte,
                                                  const TGererErreurChargement& aGererErreur = {});
  // Writes "TzrFiltreList" with every node of the list under aXMLNode.
  void Sauver(pugi::xml_node aXMLNode) const;
};

}  // namespace vantelo
