#pragma once
// The formula language of calculated fields: the node tree a formula text parses into, its typed
// row-by-row evaluation with the null rules, and the parser.
//
// A tree is built once by TzrFormule::ClassConstruireFormule and then evaluated for every row:
// read TypeRetour once, then per row IsNull and, when false, the result operation of that type.
// Evaluation allocates nothing except the strings of text results.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "model/formula/FormuleContexte.h"
#include "model/objects/Champ.h"

namespace vantelo {

// The node kinds. A node's name (Nom) is its identifier without the leading "zr".
VT_STORED_ENUM(TzrTypeFormule, zrBooleen, zrBracket1, zrBracket2, zrDate, zrDateTime, zrAbs, zrAddition, zrAnd,
               zrBoolToStr, zrCapitalize, zrCaseWhen, zrCeil, zrChar, zrConcat, zrCopy, zrCorres, zrCurrToDateTime,
               zrCurrToDate, zrCurrToTime, zrCurrToStr, zrDateOf, zrDateSAPToDate, zrDateTimeToCurr, zrDateTimeToFloat,
               zrDateTimeToStr, zrDateToDateSAP, zrDateToStr, zrDayOf, zrDayOfTheWeek, zrDayOfTheYear, zrDaysInAMonth,
               zrDaysInAYear, zrDaysInMonth, zrDaysInYear, zrDaySpan, zrDelete, zrETL_TAG, zrEncodeDate, zrExp,
               zrExtract, zrFloatToDateTime, zrFloatToDate, zrFloatToTime, zrFloatToStr, zrFloor, zrFormuleChamp,
               zrHourOf, zrHourSpan, zrIf, zrIfNullZero, zrInc, zrIncDay, zrIncHour, zrIncMinute, zrIncMonth,
               zrIncSecond, zrIncWeek, zrIncYear, zrInsert, zrIsNull, zrLeftStr, zrLength, zrLowerCase, zrMax, zrMin,
               zrMinuteOf, zrMinuteOfTheDay, zrMinuteSpan, zrMod, zrMonthOf, zrMonthSpan, zrMultiplication, zrNot,
               zrNumerique, zrOr, zrPos, zrPosEx, zrPower, zrPreviousRecord, zrQuote, zrRandom, zrReEncodeDate,
               zrRepeatLeft, zrRepeatRight, zrRightStr, zrRound, zrRoundTo, zrSecondOf, zrSecondOfTheHour, zrSecondSpan,
               zrSign, zrSqr, zrSqrt, zrStringReplace, zrStrToBool, zrStrToCurr, zrStrToDate, zrStrToDateTime,
               zrStrToFloat, zrStrToTime, zrTest, zrTexte, zrTime, zrTimeOf, zrTimeToStr, zrTrim, zrTrimLeft,
               zrTrimRight, zrTrunc, zrTruncTo, zrUpperCase, zrWeekOf, zrWeekOfTheMonth, zrWeekSpan, zrYearOf,
               zrYearSpan);

// How deeply operands and arguments may nest before the parser refuses the formula.
inline constexpr int kProfondeurFormuleMax = 100;
// The longest text RepeatLeft and RepeatRight may build, in characters.
inline constexpr std::size_t kLongueurRepetitionMax = 1000000;

class TzrFormule;
using FormulePtr = std::unique_ptr<TzrFormule>;

// The base of every node.
class TzrFormule {
 public:
  virtual ~TzrFormule() = default;
  TzrFormule(const TzrFormule&) = delete;
  TzrFormule& operator=(const TzrFormule&) = delete;

  // Parses aTexte into a new tree whose nodes belong to aOwner (the calculated field; may be none
  // for a formula without field). Throws ExceptionDetail with the parse message; nothing built
  // is left behind.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  // Whether the trimmed text is one of the function names (without regard to case).
  static bool ClassIsFonction(std::string_view aTexte);

  TzrTypeFormule TypeFormule() const { return FType; }
  std::string_view Nom() const;
  TChampType TypeRetour() const { return GetTypeRetour(); }
  TzrChamp* Owner() const { return FOwner; }

  virtual TChampType GetTypeRetour() const = 0;
  // Each of these raises the internal error in the base.
  virtual bool IsNull(const TzrNoLigne& aNoLigne);
  virtual bool ResultatBooleen(const TzrNoLigne& aNoLigne);
  virtual double ResultatDateTime(const TzrNoLigne& aNoLigne);
  virtual double ResultatNumerique(const TzrNoLigne& aNoLigne);
  virtual std::string ResultatTexte(const TzrNoLigne& aNoLigne);
  virtual bool IsUtilisePreviousRecord();
  virtual void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable);
  virtual void RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD);

 protected:
  TzrFormule(TzrChamp* aOwner, TzrTypeFormule aType) : FOwner(aOwner), FType(aType) {}

 private:
  TzrChamp* FOwner;
  TzrTypeFormule FType;
};

// ---------------------------------------------------------------------------------------------
// Constants

class TzrBooleen final : public TzrFormule {
 public:
  TzrBooleen(TzrChamp* aOwner, bool aElement) : TzrFormule(aOwner, zrBooleen), FElement(aElement) {}
  // Reads the text with the text-to-boolean conversion; strrs_ValeurPasBool when it is none.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
  bool Element() const { return FElement; }
  TChampType GetTypeRetour() const override { return ftzrBooleen; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  bool ResultatBooleen(const TzrNoLigne&) override { return FElement; }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}

 private:
  bool FElement;
};

class TzrNumerique final : public TzrFormule {
 public:
  TzrNumerique(TzrChamp* aOwner, double aElement) : TzrFormule(aOwner, zrNumerique), FElement(aElement) {}
  // "." and "," both read as the decimal separator; strrs_ValeurPasNum when it is no number.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
  double Element() const { return FElement; }
  TChampType GetTypeRetour() const override { return ftzrNumerique; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  double ResultatNumerique(const TzrNoLigne&) override { return FElement; }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}

 private:
  double FElement;
};

class TzrTexte final : public TzrFormule {
 public:
  TzrTexte(TzrChamp* aOwner, std::string aElement) : TzrFormule(aOwner, zrTexte), FElement(std::move(aElement)) {}
  // A double-quoted literal, inner quotes doubled.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
  const std::string& Element() const { return FElement; }
  TChampType GetTypeRetour() const override { return ftzrTexte; }
  bool IsNull(const TzrNoLigne&) override { return FElement.empty(); }
  std::string ResultatTexte(const TzrNoLigne&) override { return FElement; }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}

 private:
  std::string FElement;
};

// Date (date type) and date-and-time constants.
class TzrDateConstante : public TzrFormule {
 public:
  double Element() const { return FElement; }
  TChampType GetTypeRetour() const override { return FTypeRetour; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  double ResultatDateTime(const TzrNoLigne&) override { return FElement; }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}

 protected:
  TzrDateConstante(TzrChamp* aOwner, TzrTypeFormule aType, TChampType aTypeRetour, double aElement)
      : TzrFormule(aOwner, aType), FElement(aElement), FTypeRetour(aTypeRetour) {}

 private:
  double FElement;
  TChampType FTypeRetour;
};

class TzrDate final : public TzrDateConstante {
 public:
  TzrDate(TzrChamp* aOwner, double aElement) : TzrDateConstante(aOwner, zrDate, ftzrDate, aElement) {}
  // Read with the process-wide settings; strrs_ValeurPasDate when it is no date.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
};

class TzrDateTime final : public TzrDateConstante {
 public:
  TzrDateTime(TzrChamp* aOwner, double aElement) : TzrDateConstante(aOwner, zrDateTime, ftzrDateTime, aElement) {}
  // Read with the process-wide settings; strrs_ValeurPasDateTime when it is no date and time.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
};

// Null: numeric 0, always null.
class TzrNull final : public TzrFormule {
 public:
  explicit TzrNull(TzrChamp* aOwner) : TzrFormule(aOwner, zrNumerique) {}
  TChampType GetTypeRetour() const override { return ftzrNumerique; }
  bool IsNull(const TzrNoLigne&) override { return true; }
  double ResultatNumerique(const TzrNoLigne&) override { return 0.0; }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}
};

class TzrRandom final : public TzrFormule {
 public:
  explicit TzrRandom(TzrChamp* aOwner) : TzrFormule(aOwner, zrRandom) {}
  TChampType GetTypeRetour() const override { return ftzrNumerique; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  double ResultatNumerique(const TzrNoLigne&) override;
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}
};

// The current row number.
class TzrFormuleInc final : public TzrFormule {
 public:
  explicit TzrFormuleInc(TzrChamp* aOwner) : TzrFormule(aOwner, zrInc) {}
  TChampType GetTypeRetour() const override { return ftzrNumerique; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override { return aNoLigne.NoLigne(); }
  bool IsUtilisePreviousRecord() override { return false; }
  void RemplirChampSourceUtilise(TzrChampList&, bool) override {}
  void RemplirToutChampUtilise(TzrChampList&, bool) override {}
};

// ---------------------------------------------------------------------------------------------
// Field reference

class TzrFormuleChamp final : public TzrFormule {
 public:
  TzrFormuleChamp(TzrChamp* aOwner, TzrChamp& aChamp) : TzrFormule(aOwner, zrFormuleChamp), FzrChamp(&aChamp) {}
  // [Name] for a calculated field of the formula owner, [(alias).(column)] for a source column.
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte);
  // The 1-based position of the "." of the first ").(", -1 when absent.
  static int ClassPositionPointEntreParenthese(std::string_view aTexte);

  TzrChamp& zrChamp() const { return *FzrChamp; }
  TChampType GetTypeRetour() const override { return FzrChamp->GetTypeChampRetour(); }
  bool IsNull(const TzrNoLigne& aNoLigne) override { return FzrChamp->GetIsNull(&aNoLigne); }
  bool ResultatBooleen(const TzrNoLigne& aNoLigne) override { return FzrChamp->GetValeurBooleen(&aNoLigne); }
  double ResultatDateTime(const TzrNoLigne& aNoLigne) override { return FzrChamp->GetValeurDateTime(&aNoLigne); }
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override { return FzrChamp->GetValeurNumerique(&aNoLigne); }
  std::string ResultatTexte(const TzrNoLigne& aNoLigne) override { return FzrChamp->GetValeurTexte(&aNoLigne); }

  bool IsPrecedentNull(const TzrNoLigne& aNoLigne) { return FzrChamp->GetIsPrecedentNull(&aNoLigne); }
  bool ResultatPrecedentBooleen(const TzrNoLigne& aNoLigne) { return FzrChamp->GetValeurPrecedenteBooleen(&aNoLigne); }
  double ResultatPrecedentDateTime(const TzrNoLigne& aNoLigne) {
    return FzrChamp->GetValeurPrecedenteDateTime(&aNoLigne);
  }
  double ResultatPrecedentNumerique(const TzrNoLigne& aNoLigne) {
    return FzrChamp->GetValeurPrecedenteNumerique(&aNoLigne);
  }
  std::string ResultatPrecedentTexte(const TzrNoLigne& aNoLigne) {
    return FzrChamp->GetValeurPrecedenteTexte(&aNoLigne);
  }

  bool IsUtilisePreviousRecord() override { return FzrChamp->GetIsUtilisePreviousRecord(); }
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) override;
  void RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) override;

 private:
  TzrChamp* FzrChamp;
};

// ---------------------------------------------------------------------------------------------
// Nodes with children

// Our own base of every node that owns child nodes: they answer the previous-row and used-field
// questions by asking every child.
class FormuleComposee : public TzrFormule {
 public:
  std::size_t Compteur() const { return FElements.size(); }
  TzrFormule& ElementList(std::size_t aIndex) const { return *FElements.at(aIndex); }

  bool IsUtilisePreviousRecord() override;
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) override;
  void RemplirToutChampUtilise(TzrChampList& aChampList, bool IsDescendDansChampBDD) override;

 protected:
  using TzrFormule::TzrFormule;
  std::vector<FormulePtr> FElements;
  friend class FormuleParser;
};

// A comparison: never null.
class TzrFormuleTest final : public FormuleComposee {
 public:
  TzrFormuleTest(TzrChamp* aOwner, TOperateurType aOperateur)
      : FormuleComposee(aOwner, zrTest), FOperateur(aOperateur) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  TOperateurType Operateur() const { return FOperateur; }
  TzrFormule& Element1() const { return ElementList(0); }
  TzrFormule& Element2() const { return ElementList(1); }
  TChampType GetTypeRetour() const override { return ftzrBooleen; }
  bool IsNull(const TzrNoLigne&) override { return false; }
  bool ResultatBooleen(const TzrNoLigne& aNoLigne) override;

 private:
  TOperateurType FOperateur;
};

// The "&" operator.
class TzrFormuleConcatene final : public FormuleComposee {
 public:
  explicit TzrFormuleConcatene(TzrChamp* aOwner) : FormuleComposee(aOwner, zrConcat) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  TChampType GetTypeRetour() const override { return ftzrTexte; }
  bool IsNull(const TzrNoLigne& aNoLigne) override;
  std::string ResultatTexte(const TzrNoLigne& aNoLigne) override;
};

// "+" and "-" over numbers and dates.
class TzrFormuleAddition final : public FormuleComposee {
 public:
  explicit TzrFormuleAddition(TzrChamp* aOwner) : FormuleComposee(aOwner, zrAddition) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  int GetSigne(std::size_t aIndex) const { return FTableauSigne.at(aIndex); }
  TChampType GetTypeRetour() const override { return FTypeRetour; }
  bool IsNull(const TzrNoLigne& aNoLigne) override;
  double ResultatDateTime(const TzrNoLigne& aNoLigne) override { return Somme(aNoLigne); }
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override { return Somme(aNoLigne); }

 private:
  friend class FormuleParser;
  double Somme(const TzrNoLigne& aNoLigne);
  std::vector<int> FTableauSigne;
  std::vector<bool> FIsDate;  // the piece is read as a date-time number
  TChampType FTypeRetour = ftzrNumerique;
};

// "*" and "/".
class TzrFormuleMultiplication final : public FormuleComposee {
 public:
  explicit TzrFormuleMultiplication(TzrChamp* aOwner) : FormuleComposee(aOwner, zrMultiplication) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  int GetSigne(std::size_t aIndex) const { return FTableauSens.at(aIndex); }
  TChampType GetTypeRetour() const override { return ftzrNumerique; }
  bool IsNull(const TzrNoLigne& aNoLigne) override;
  // Throws strrs_DivisionZero for a zero divisor.
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override;

 private:
  friend class FormuleParser;
  std::vector<int> FTableauSens;
  std::vector<bool> FIsDate;
};

class TzrFormuleCaseWhen final : public FormuleComposee {
 public:
  explicit TzrFormuleCaseWhen(TzrChamp* aOwner) : FormuleComposee(aOwner, zrCaseWhen) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  TChampType GetTypeRetour() const override { return FElements[1]->TypeRetour(); }
  bool IsNull(const TzrNoLigne& aNoLigne) override;
  bool ResultatBooleen(const TzrNoLigne& aNoLigne) override { return Choisir(aNoLigne).ResultatBooleen(aNoLigne); }
  double ResultatDateTime(const TzrNoLigne& aNoLigne) override { return Choisir(aNoLigne).ResultatDateTime(aNoLigne); }
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override {
    return Choisir(aNoLigne).ResultatNumerique(aNoLigne);
  }
  std::string ResultatTexte(const TzrNoLigne& aNoLigne) override { return Choisir(aNoLigne).ResultatTexte(aNoLigne); }

 private:
  TzrFormule& Choisir(const TzrNoLigne& aNoLigne);
};

// Translation through a correspondence table of the project, copied when the node is built.
class TzrFormuleCorres final : public FormuleComposee {
 public:
  explicit TzrFormuleCorres(TzrChamp* aOwner) : FormuleComposee(aOwner, zrCorres) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, std::string_view aTexte, bool aIsAutoriserPreviousRecord);
  TChampType GetTypeRetour() const override { return ftzrTexte; }
  bool IsNull(const TzrNoLigne& aNoLigne) override { return ResultatTexte(aNoLigne).empty(); }
  std::string ResultatTexte(const TzrNoLigne& aNoLigne) override;
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) override;

 private:
  friend class FormuleParser;
  std::vector<std::string> FNameList;   // sorted without regard to case
  std::vector<std::string> FValueList;  // in the order of FNameList
  std::string FValeurParDefaut;
};

// The function families: one node per call, the function chosen by TypeFormule.
class FormuleFonction : public FormuleComposee {
 public:
  TChampType GetTypeRetour() const override { return FTypeRetour; }
  // The type the function expects for argument aIndex (its declared type).
  TChampType ElementListType(std::size_t aIndex) const;
  bool IsNull(const TzrNoLigne& aNoLigne) override;
  bool ResultatBooleen(const TzrNoLigne& aNoLigne) override;
  double ResultatDateTime(const TzrNoLigne& aNoLigne) override;
  double ResultatNumerique(const TzrNoLigne& aNoLigne) override;
  std::string ResultatTexte(const TzrNoLigne& aNoLigne) override;
  bool IsUtilisePreviousRecord() override;
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsPourTable) override;

 protected:
  FormuleFonction(TzrChamp* aOwner, TzrTypeFormule aType) : FormuleComposee(aOwner, aType) {}

 private:
  friend class FormuleParser;
  bool AnyNull(const TzrNoLigne& aNoLigne);
  std::string TexteOuVide(std::size_t aIndex, const TzrNoLigne& aNoLigne);
  double DateTimeDe(std::size_t aIndex, const TzrNoLigne& aNoLigne);
  TChampType FTypeRetour = ftzrNumerique;
};

class TzrFormule1Elem final : public FormuleFonction {
 public:
  TzrFormule1Elem(TzrChamp* aOwner, TzrTypeFormule aType) : FormuleFonction(aOwner, aType) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType, bool aIsAutoriserPreviousRecord,
                                           std::string_view aTexte);
  TzrFormule& Element1() const { return ElementList(0); }
  TChampType Element1Type() const { return ElementListType(0); }
};

class TzrFormule2Elem final : public FormuleFonction {
 public:
  TzrFormule2Elem(TzrChamp* aOwner, TzrTypeFormule aType) : FormuleFonction(aOwner, aType) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType, bool aIsAutoriserPreviousRecord,
                                           std::string_view aTexte);
  TzrFormule& Element1() const { return ElementList(0); }
  TzrFormule& Element2() const { return ElementList(1); }
};

class TzrFormule3Elem final : public FormuleFonction {
 public:
  TzrFormule3Elem(TzrChamp* aOwner, TzrTypeFormule aType) : FormuleFonction(aOwner, aType) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType, bool aIsAutoriserPreviousRecord,
                                           std::string_view aTexte);
  TzrFormule& Element1() const { return ElementList(0); }
  TzrFormule& Element2() const { return ElementList(1); }
  TzrFormule& Element3() const { return ElementList(2); }
};

class TzrFormuleXElem final : public FormuleFonction {
 public:
  TzrFormuleXElem(TzrChamp* aOwner, TzrTypeFormule aType) : FormuleFonction(aOwner, aType) {}
  static FormulePtr ClassConstruireFormule(TzrChamp* aOwner, TzrTypeFormule aType, bool aIsAutoriserPreviousRecord,
                                           std::string_view aTexte);
};

// Orders texts by their bytes, ASCII letters without regard to case.
int CompareSansCasse(std::string_view a, std::string_view b);

// The name of a value type as messages write it ("Texte", "Booléen", ...).
std::string NomTypeChamp(TChampType aType);

}  // namespace vantelo
