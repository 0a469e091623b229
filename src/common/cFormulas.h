#pragma once
// cFormulas: the evaluator of arithmetic typed into numeric cells ("2*3+4/2", "1.234,5*2"), and
// the small formula language built on it (assignments, variables, user and built-in functions).
//
// `Calcular` works on text: the operands of the ranking operators are put between parentheses,
// every parenthesised group is evaluated by `Calcular` itself and replaced by its value, and
// what remains is evaluated from left to right. Operands are read in double precision in either
// separator convention; the arithmetic is the 28-decimal `rt::Decimal`, whose overflow raises.
// Ranking: "^" first (from the right), then "*", "/", "\" and "%" (percent of) together, then
// "+" and "-", each rank from the left. Division by zero gives 0.
// Names, symbols and characters are compared without regard to case.

#include <QString>
#include <QStringList>
#include <QVector>
#include <bitset>
#include <cstdint>
#include <random>

namespace common {

class cFormulas {
 public:
  cFormulas();
  ~cFormulas();
  cFormulas(const cFormulas&) = delete;
  cFormulas& operator=(const cFormulas&) = delete;

  // --- arithmetic evaluator ---

  // The value of an arithmetic text in the workstation's format. A text without operators comes
  // back as its digits, separators and the letters A to F (a text in double quotes unchanged).
  QString Calcular(const QString& sFormula);
  // The number text with its separators normalised to the workstation's decimal separator;
  // `sDecimal` and `sDecimalNo` receive that separator and the other one.
  QString ConvDecimal(const QString& strNum, QString& sDecimal, QString& sDecimalNo) const;
  // Smallest position (from 1) at or after `Start` of any symbol of the blank-separated list
  // `String2` in `String1`; `sSimb` receives it (the earlier in the list on a tie). 0: none.
  int MultInStr(const QString& String1, const QString& String2, QString& sSimb, int Start = 1) const;
  // Last position at or before `Start` (the end when left out) where `String2` begins; 0: none.
  int RInStr(int Start, const QString& String1, const QString& String2) const;
  int RInStr(const QString& String1, const QString& String2) const;
  // Whether at least two different characters of `Str2` occur in `Str1`.
  bool MultipleStr2InStr1(const QString& Str1, const QString& Str2) const;
  // `sVar` without blanks, tabs and NULs, except inside parts enclosed in `NoEval` characters.
  QString MTrim(const QString& sVar, const QString& NoEval) const;

  // Set by a built-in function: `Calcular` then hands that one result back without evaluating it.
  bool FunctionDone() const { return functionDone_; }

  // --- formula language ---

  // The value of a formula with assignments ("a=5:b=a*2:a+b"), variables and functions. When a
  // built-in function reports an error, the result is that error text.
  QString Formula(const QString& sExpresion);
  QString AsignarVariables(const QString& sVar, const QString& NoEval);
  QString ParseFormula(const QString& sF);
  QString FunctionVal(const QString& sName);
  QString ConvertirParametros(const QString& sFunFormula, const QString& sVar, QString& sF);

  // A built-in function (the first 36 entries) cannot be redefined.
  void NewFunction(const QString& sName, const QString& sParams, const QString& sFormula);
  void NewVariable(const QString& sName, const QString& sValue);
  int IsVariable(const QString& sName) const;  // entry number from 1; 0 none
  int IsFunction(const QString& sName) const;
  QString VariableVal(const QString& sName) const;
  QString FunctionParams(const QString& sName) const;
  QString FunctionFormula(const QString& sName) const;
  bool IsFuncOrVar(const QString& sName) const;
  bool IsFunVB(const QString& sName) const;
  int BuiltInCount() const { return builtInCount_; }

  // One line per entry: "name = formula | parameters" and "name = value".
  void ShowFunctions(QStringList& aList) const { aList += functionLines(); }
  void ShowVariables(QStringList& aList) const { aList += variableLines(); }
  // A list control (anything with addItem(QString): list box, combo box).
  template <class ListControl>
  void ShowFunctions(ListControl& aList) const {
    for (const QString& line : functionLines()) aList.addItem(line);
  }
  template <class ListControl>
  void ShowVariables(ListControl& aList) const {
    for (const QString& line : variableLines()) aList.addItem(line);
  }

  // `nCifras` binary digits of `Num`, most significant first; "" when nCifras <= 0; a bit weight
  // beyond the signed 32-bit range gives "Error: <overflow description>, al convertir 2^<k>".
  static QString Dec2Bin(int32_t Num, int32_t nCifras);
  // A binary text read from its end: "1" adds its weight, a blank is skipped, anything else is 0.
  // A value beyond the signed 32-bit range raises overflow.
  static int32_t Bin2Dec(const QString& sDec);

  bool NotacionCientifica() const { return notacionCientifica_; }
  void setNotacionCientifica(bool on) { notacionCientifica_ = on; }

 private:
  struct Variable {
    QString Name;
    QString Value;
  };
  struct Function {
    QString Name;
    QString Params;
    QString FormulaText;
  };
  class DepthGuard;

  QString evaluate(QString T);
  void ScanNumber(QString& text, QString& value) const;
  // A symbol list ready for the earliest-symbol search: each symbol's first character
  // case-folded (-1: compared at every position), and which characters may start a symbol.
  struct SymbolSet {
    explicit SymbolSet(const QStringList& list = {});
    QStringList symbols;
    QVector<int> firsts;
    std::bitset<128> asciiStarts;
    bool otherStarts = false;  // a symbol may start at a character beyond ASCII
  };
  static int earliestSymbol(const QString& String1, const QStringList& symbols, QString& sSimb,
                            int Start);
  static int earliestSymbol(const QString& String1, const SymbolSet& set, QString& sSimb, int Start);
  QString NextToken(QString& text, QString& symbol) const;
  QString NextToken(QString& text, QString& symbol, bool& quotes) const;
  // The next token: `length` characters from `start`; reading it takes `taken` from there.
  struct TokenSpan {
    qsizetype start = 0, length = 0, taken = 0;
  };
  TokenSpan scanToken(QString& text, QString& symbol, bool& quotes) const;
  bool isFuncOrVar(QStringView sName) const;
  static QString TakeGroup(QString& text);
  QString applyBuiltIn(const QString& name, const QString& value);
  QString randomText();
  QStringList functionLines() const;
  QStringList variableLines() const;

  bool functionDone_ = false;
  bool notacionCientifica_ = true;
  QString Operators;
  QString Separators;
  SymbolSet delimiters_;  // the token delimiters: both lists and a double quote
  QVector<Variable> Variables;
  QVector<Function> Functions;
  int builtInCount_ = 0;
  QString builtInError_;  // error text of a built-in during the current Formula
  int depth_ = 0;         // nesting of Calcular and ParseFormula, bounded
  std::mt19937 random_;
};

}  // namespace common
