#include "common/cFormulas.h"

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"

#include <QScopeGuard>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace common {

namespace {

constexpr int kMaxDepth = 400;           // nested evaluations before "out of stack space"
constexpr int kMaxFormulaLength = 3072;  // a function formula stops growing here
constexpr long kErrOutOfStackSpace = 28;

const char* const kBuiltInForms =
    "Int( Fix( Abs( Sgn( Sqr( Cos( Sin( Tan( Atn( Exp( Log( Ln( Log10( Round( Hex( Dec2Hex( "
    "Oct( Dec2Oct( Bin2Dec( Hex2Dec( Oct2Dec(";
const char* const kFunctionError = "Error: hay que usarla con @ o alguna variable no está definida";

QChar wsDecimal() { return rt::regional().decimalSeparator; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHighOp(QChar c) {
  return c == u'%' || c == u'^' || c == u'*' || c == u'/' || c == u'\\';
}
bool isOp(QChar c) { return isHighOp(c) || c == u'+' || c == u'-'; }
bool isMulOp(QChar c) { return c == u'*' || c == u'/' || c == u'\\' || c == u'%'; }
bool isAddOp(QChar c) { return c == u'+' || c == u'-'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool hasHighOp(const QString& t) {
  for (QChar c : t) {
    if (isHighOp(c)) return true;
  }
  return false;
}
bool hasOp(const QString& t) {
  for (QChar c : t) {
    if (isOp(c)) return true;
  }
  return false;
}

// The sign of a written exponent ("1E+20", "2,5e-05"), which is no operator.
bool isExponentSign(const QString& t, qsizetype i) {
  return isAddOp(t[i]) && i >= 2 && (t[i - 1] == u'E' || t[i - 1] == u'e') && isDigit(t[i - 2]) &&
         i + 1 < t.size() && isDigit(t[i + 1]);
}

[[noreturn]] void raiseInvalidCall() {
  throw rt::RuntimeError(rt::kErrInvalidProcedureCall,
                         QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

// The general text form of a double: `precision` significant digits, trailing zeros dropped,
// an exponent ("E", sign, two digits at least) below 1E-04 and from 10^precision up.
QString generalText(double v, QChar sep, int precision = 15) {
  if (v == 0 || !std::isfinite(v)) return QStringLiteral("0");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
  std::string s(buf, res.ptr);
  bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  size_t e = s.find('e');
  int exponent = std::stoi(s.substr(e + 1));
  std::string digits;
  for (char c : s.substr(0, e)) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  QString out;
  if (negative) out += u'-';
  if (exponent < -4 || exponent >= precision) {
    out += QLatin1Char(digits[0]);
    if (digits.size() > 1) out += sep + QString::fromLatin1(digits.substr(1));
    out += u'E';
    out += exponent < 0 ? u'-' : u'+';
    out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
  } else if (exponent >= 0) {
    std::string whole = digits.substr(0, std::min<size_t>(digits.size(), exponent + 1));
    whole.append(exponent + 1 - whole.size(), '0');
    out += QString::fromLatin1(whole);
    if (digits.size() > size_t(exponent) + 1) {
      out += sep + QString::fromLatin1(digits.substr(exponent + 1));
    }
  } else {
    out += u'0';
    out += sep;
    out += QString(-exponent - 1, u'0') + QString::fromLatin1(digits);
  }
  return out;
}

// A number written with `sep` (no thousands separators), with an optional exponent.
std::optional<double> parseDouble(const QString& text, QChar sep) {
  const QString t = text.trimmed();  // const: reading it must not copy the caller's text
  std::string a;
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && isAddOp(t[i])) negative = t[i++] == u'-';
  int digits = 0;
  bool fraction = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      a += char(t[i].unicode());
      ++digits;
    } else if (t[i] == sep && !fraction) {
      a += '.';
      fraction = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
    a += 'e';
    ++i;
    if (i < t.size() && isAddOp(t[i])) a += char(t[i++].unicode());
    qsizetype start = i;
    for (; i < t.size() && isDigit(t[i]); ++i) a += char(t[i].unicode());
    if (i == start) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(a.data(), a.data() + a.size(), v);
  if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

// The separators of a number text normalised to the workstation's decimal separator.
QString normalisedNumber(const QString& strNum, QString& sDecimal, QString& sDecimalNo) {
  bool point = rt::regional().decimalSeparator == u'.';
  sDecimal = point ? QStringLiteral(".") : QStringLiteral(",");
  sDecimalNo = point ? QStringLiteral(",") : QStringLiteral(".");
  const QChar dec = sDecimal[0], other = sDecimalNo[0];

  QString t = strNum.trimmed();
  if (t.startsWith(other)) t[0] = dec;
  qsizetype count = t.count(other);
  bool hasDecimal = t.contains(dec);
  if (count == 1) {
    t.replace(other, hasDecimal ? QChar(u' ') : dec);
  } else if (count > 1) {
    // Thousands separators; the last one is the decimal separator unless the text has one.
    qsizetype last = t.lastIndexOf(other);
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (t[i] == other) t[i] = (i == last && !hasDecimal) ? dec : QChar(u' ');
    }
  }
  t.remove(u' ');
  return t;
}

// A number text read as an operand is read: either separator convention, then double.
std::optional<double> readNumber(const QString& text) {
  QString sDecimal, sDecimalNo;
  QString normal = normalisedNumber(text, sDecimal, sDecimalNo);
  return parseDouble(normal, sDecimal[0]);
}

// --- parentheses and quotes ---

// Just past the quoted part that opens at i; the end of the text when it is not closed.
qsizetype pastQuoted(const QString& t, qsizetype i) {
  qsizetype j = t.indexOf(u'"', i + 1);
  return j < 0 ? t.size() : j + 1;
}

// The ")" matching the "(" at `open`, quoted parts skipped; -1 when it is not closed.
qsizetype matchingParen(const QString& t, qsizetype open) {
  int depth = 0;
  for (qsizetype i = open; i < t.size();) {
    QChar c = t[i];
    if (c == u'"') {
      i = pastQuoted(t, i);
      continue;
    }
    if (c == u'(') ++depth;
    if (c == u')' && --depth == 0) return i;
    ++i;
  }
  return -1;
}

qsizetype firstOpenParen(const QString& t) {
  for (qsizetype i = 0; i < t.size();) {
    if (t[i] == u'"') {
      i = pastQuoted(t, i);
      continue;
    }
    if (t[i] == u'(') return i;
    ++i;
  }
  return -1;
}

// A ")" with no "(" open before it stands for nothing; it is dropped so that it can neither
// pair with a parenthesis the grouping adds nor stop the parenthesis pass.
QString withoutStrayClosers(const QString& t) {
  QString out;
  out.reserve(t.size());
  int depth = 0;
  for (qsizetype i = 0; i < t.size();) {
    QChar c = t[i];
    if (c == u'"') {
      qsizetype j = pastQuoted(t, i);
      out += t.mid(i, j - i);
      i = j;
      continue;
    }
    if (c == u'(') ++depth;
    if (c == u')') {
      if (depth == 0) {
        ++i;
        continue;
      }
      --depth;
    }
    out += c;
    ++i;
  }
  return out;
}

// --- grouping by rank ---

// Puts parentheses around the operands of the ranking operators of the outer level, so that the
// parenthesis pass evaluates them before the left-to-right evaluation of what remains.
// Parenthesised groups and quoted parts are operands; their insides are grouped when the group
// itself is evaluated. A "+" or "-" where an operand is expected is that operand's sign.
class Grouping {
 public:
  explicit Grouping(const QString& t) {
    atoms_.append(QString());
    for (qsizetype i = 0; i < t.size();) {
      QChar c = t[i];
      if (c == u'"') {
        qsizetype j = pastQuoted(t, i);
        atoms_.last() += t.mid(i, j - i);
        i = j;
      } else if (c == u'(') {
        qsizetype close = matchingParen(t, i);
        qsizetype j = close < 0 ? t.size() : close + 1;
        atoms_.last() += t.mid(i, j - i);
        i = j;
      } else if (isOp(c) && !isExponentSign(t, i)) {
        ops_.append(c);
        atoms_.append(QString());
        ++i;
      } else {
        atoms_.last() += c;
        ++i;
      }
    }
  }

  QString text() {
    pos_ = 0;
    int root = expression();
    return whole(root);
  }

 private:
  struct Node {
    enum Kind { Leaf, Sign, Binary } kind;
    QChar op;
    QString text;  // a leaf's operand text
    int left = -1, right = -1;
  };

  int add(Node n) {
    nodes_.append(n);
    return int(nodes_.size() - 1);
  }
  bool opIs(bool (*pred)(QChar)) const { return pos_ < ops_.size() && pred(ops_[pos_]); }

  int expression() {
    int n = term();
    while (opIs(isAddOp)) {
      QChar op = ops_[pos_++];
      int r = term();
      n = add({Node::Binary, op, {}, n, r});
    }
    return n;
  }
  int term() {
    int n = unary();
    while (opIs(isMulOp)) {
      QChar op = ops_[pos_++];
      int r = unary();
      n = add({Node::Binary, op, {}, n, r});
    }
    return n;
  }
  int unary() {
    if (atoms_[pos_].trimmed().isEmpty() && opIs(isAddOp)) {
      QChar sign = ops_[pos_++];
      int child = unary();
      return add({Node::Sign, sign, {}, child, -1});
    }
    return power();
  }
  int power() {
    int base = add({Node::Leaf, QChar(), atoms_[pos_], -1, -1});
    if (pos_ < ops_.size() && ops_[pos_] == u'^') {
      ++pos_;
      int exponent = unary();  // from the right: 2^3^2 is 2^(3^2)
      return add({Node::Binary, u'^', {}, base, exponent});
    }
    return base;
  }

  bool isChainOf(int n, bool (*pred)(QChar)) const {
    return nodes_[n].kind == Node::Binary && pred(nodes_[n].op);
  }

  // The node as one operand of a left-to-right evaluation.
  QString operand(int n) const {
    const Node& node = nodes_[n];
    switch (node.kind) {
      case Node::Leaf:
        return node.text;
      case Node::Sign:
        return QString(node.op) + operand(node.left);
      case Node::Binary:
        break;
    }
    return u'(' + whole(n) + u')';
  }

  // The node as a text evaluated from left to right; only its parts get parentheses.
  QString whole(int n) const {
    const Node& node = nodes_[n];
    if (node.kind != Node::Binary) return operand(n);
    if (node.op == u'^') return operand(node.left) + u'^' + operand(node.right);
    // A chain of one rank is written flat: its left spine first, then each right operand.
    bool (*sameRank)(QChar) = isAddOp(node.op) ? isAddOp : isMulOp;
    QVector<int> spine{n};
    while (isChainOf(spine.last(), sameRank)) spine.append(nodes_[spine.last()].left);
    QString out = operand(spine.takeLast());
    while (!spine.isEmpty()) {
      const Node& link = nodes_[spine.takeLast()];
      out += link.op + operand(link.right);
    }
    return out;
  }

  QStringList atoms_;  // operand texts; atoms_[k] precedes ops_[k]
  QVector<QChar> ops_;
  QVector<Node> nodes_;
  qsizetype pos_ = 0;
};

// A function result handed back whole: no parentheses and no operator apart from signs.
bool isSingleValue(const QString& s) {
  if (s.contains(u'(') || s.contains(u')') || hasHighOp(s)) return false;
  bool seenOperand = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (isAddOp(c)) {
      if (seenOperand && !isExponentSign(s, i)) return false;
    } else if (!isBlank(c)) {
      seenOperand = true;
    }
  }
  return true;
}

// The comma-separated parts of an argument list; commas inside parentheses do not separate.
QStringList topLevelParts(const QString& list) {
  QStringList parts;
  int depth = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < list.size(); ++i) {
    QChar c = list[i];
    if (c == u'(') ++depth;
    if (c == u')' && depth > 0) --depth;
    if (c == u',' && depth == 0) {
      parts << list.mid(start, i - start);
      start = i + 1;
    }
  }
  parts << list.mid(start);
  return parts;
}

// Occurrences of `name` standing as a whole word, without regard to case, each replaced once.
void replaceName(QString& formula, const QString& name, const QString& with) {
  if (name.isEmpty()) return;
  qsizetype from = 0;
  while (formula.size() < kMaxFormulaLength) {
    qsizetype at = formula.indexOf(name, from, Qt::CaseInsensitive);
    if (at < 0) return;
    qsizetype end = at + name.size();
    bool whole = (at == 0 || !isWordChar(formula[at - 1])) &&
                 (end >= formula.size() || !isWordChar(formula[end]));
    if (!whole) {
      from = at + 1;
      continue;
    }
    formula.replace(at, name.size(), with);
    from = at + with.size();
  }
}

int32_t toInt32Rounded(double v) {
  double r = std::nearbyint(v);  // halves to the even neighbour
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) rt::raiseOverflow();
  return static_cast<int32_t>(r);
}

// Digits of a whole number in base 16 or 8; negative values as their 32-bit complement.
QString radixText(double v, int base) {
  int32_t n = toInt32Rounded(v);
  return QString::number(static_cast<uint32_t>(n), base).toUpper();
}

// A hexadecimal or octal text; up to 32 bits it reads as a signed 32-bit value, as written
// by radixText.
QString radixValue(const QString& text, int base) {
  QString t = text.trimmed();
  if (t.isEmpty()) rt::raiseTypeMismatch();
  uint64_t v = 0;
  for (QChar c : t) {
    int d = c.isDigit() ? c.unicode() - u'0'
            : (c.toUpper() >= u'A' && c.toUpper() <= u'F') ? c.toUpper().unicode() - u'A' + 10
                                                            : 99;
    if (d >= base) rt::raiseTypeMismatch();
    if (v > (UINT64_MAX - d) / base) rt::raiseOverflow();
    v = v * base + d;
  }
  int64_t value = static_cast<int64_t>(v);
  if (v > uint64_t(INT64_MAX)) rt::raiseOverflow();
  int maxDigits32 = base == 16 ? 8 : 11;
  if (t.size() <= maxDigits32 && v >= 0x80000000ull && v <= 0xFFFFFFFFull) value -= 0x100000000ll;
  return QString::number(value);
}

}  // namespace

// Bounds the nesting of evaluations: a self-referring variable or function raises
// "out of stack space" instead of exhausting the stack.
class cFormulas::DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) {
    if (++depth_ > kMaxDepth) {
      --depth_;
      throw rt::RuntimeError(kErrOutOfStackSpace, QStringLiteral("Espacio de pila insuficiente"));
    }
  }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

cFormulas::cFormulas() : random_(std::random_device{}()) {
  notacionCientifica_ = true;
  Operators = QStringLiteral(":= < > = >= <= ( ) ^ * / \\ - + $ ! # @ { } [ ] ");
  Separators = QStringLiteral("; ' // ");
  delimiters_ = SymbolSet((Operators + Separators + QStringLiteral(" \" ")).split(u' ', Qt::SkipEmptyParts));
  auto builtIn = [this](const char* name, const char* params, const QString& formula) {
    Functions.append({QString::fromLatin1(name), QString::fromLatin1(params), formula});
  };
  builtIn("Sum", "Num1,Num2,...", QStringLiteral("Num1+Num2+..."));
  builtIn("Subs", "Num1,Num2,...", QStringLiteral("Num1-Num2-..."));
  builtIn("Mult", "Num1,Num2,...", QStringLiteral("Num1*Num2*..."));
  builtIn("Max", "Num1,Num2", QStringLiteral("@Max(Num1,Num2)"));
  builtIn("Min", "Num1,Num2", QStringLiteral("@Min(Num1,Num2)"));
  builtIn("Rnd", "", QStringLiteral("@Rnd"));
  builtIn("Bin", "Num,Precision", QStringLiteral("@Bin(Num,Precision)"));
  builtIn("Dec2Bin", "Num", QStringLiteral("Bin(Num)"));
  builtIn("Dec2Bin2", "Num,Precision", QStringLiteral("Bin(Num,Precision)"));
  builtIn("LogX", "Num,Base", QStringLiteral("Log(Num)/Log(Base)"));
  NewVariable(QStringLiteral("Pi"), QStringLiteral("3.1415926535897932384626433832795"));
  builtIn("Grados2Radianes", "Num", QStringLiteral("Num*(Pi/180)"));
  builtIn("Radianes2Grados", "Num", QStringLiteral("Num*(180/Pi)"));
  for (const char* name : {"Int", "Fix", "Abs", "Sgn", "Sqr", "Cos", "Sin", "Tan", "Atn", "Exp",
                           "Log", "Ln", "Log10", "Round", "Hex", "Dec2Hex", "Oct", "Dec2Oct",
                           "Bin2Dec", "Hex2Dec", "Oct2Dec"}) {
    builtIn(name, "Num", u'@' + QString::fromLatin1(name) + QStringLiteral("(Num)"));
  }
  builtIn("Sec", "Num", QStringLiteral("1/Cos(Num)"));
  builtIn("CoSec", "Num", QStringLiteral("1/Sin(Num)"));
  builtIn("CoTan", "Num", QStringLiteral("1/Tan(Num)"));
  builtInCount_ = int(Functions.size());
}

cFormulas::~cFormulas() {
  Variables.clear();
  Functions.clear();
}

// ---------------------------------------------------------------------------------------------
// Arithmetic evaluator

QString cFormulas::Calcular(const QString& sFormula) {
  DepthGuard guard(depth_);
  QString T = sFormula.trimmed();
  if (hasHighOp(T)) functionDone_ = false;
  if (functionDone_) {
    // A built-in function's result: handed back as it stands, without its parentheses.
    QString S = T;
    if (S.startsWith(u'@')) S = S.mid(1).trimmed();
    while (S.startsWith(u'(')) {
      S.remove(0, 1);
      if (S.endsWith(u')')) S.chop(1);
      S = S.trimmed();
    }
    if (isSingleValue(S)) return S;
    functionDone_ = false;  // the result stands in a larger text: evaluate that text
  }
  return evaluate(T);
}

QString cFormulas::evaluate(QString T) {
  T = withoutStrayClosers(T);
  if (hasHighOp(T)) T = Grouping(T).text();

  // Every group, outermost first, is replaced by its value; an unclosed one runs to the end.
  for (qsizetype open; (open = firstOpenParen(T)) >= 0;) {
    qsizetype close = matchingParen(T, open);
    qsizetype innerEnd = close < 0 ? T.size() : close;
    QString value = Calcular(T.mid(open + 1, innerEnd - open - 1));
    T = T.left(open) + value + T.mid(close < 0 ? T.size() : close + 1);
  }

  if (!hasOp(T)) {
    if (T.startsWith(u'"')) return T;
    QString kept;
    for (QChar c : T) {
      QChar u = c.toUpper();
      if (isDigit(c) || c == u',' || c == u'.' || (u >= u'A' && u <= u'F')) kept += c;
    }
    return kept;
  }

  const QChar sep = wsDecimal();
  auto decimal = [sep](const QString& s) {
    if (s.isEmpty()) return rt::Decimal();
    std::optional<rt::Decimal> d = rt::Decimal::parse(s, sep);
    if (!d) rt::raiseTypeMismatch();
    return *d;
  };

  QString L, R;
  while (!T.isEmpty()) {
    if (L.isEmpty()) ScanNumber(T, L);
    QChar op;
    if (!T.isEmpty()) {
      op = T[0];
      T.remove(0, 1);
    }
    if (op == u'"') {
      // A quoted text: kept as written, joined with the value of what follows it.
      qsizetype close = T.indexOf(u'"');
      if (close < 0) return u'"' + T;
      return u'"' + T.left(close + 1) + Calcular(T.mid(close + 1));
    }
    ScanNumber(T, R);
    rt::Decimal lv = decimal(L), rv = decimal(R);
    switch (op.unicode()) {
      case u'+':
        L = (lv + rv).toString(sep);
        break;
      case u'-':
        L = (lv - rv).toString(sep);
        break;
      case u'*':
        L = (lv * rv).toString(sep);
        break;
      case u'/':
        L = rv.isZero() ? QStringLiteral("0") : (lv / rv).toString(sep);
        break;
      case u'\\': {
        rt::Decimal divisor = rv.rounded(0);
        L = divisor.isZero() ? QStringLiteral("0")
                             : rt::Decimal::wholeQuotient(lv.rounded(0), divisor).toString(sep);
        break;
      }
      case u'^': {
        double base = lv.toDouble();
        double p = std::pow(base, rv.toDouble());
        if (std::isnan(p) || (std::isinf(p) && base == 0)) raiseInvalidCall();
        if (std::isinf(p)) rt::raiseOverflow();
        L = generalText(p, sep);
        break;
      }
      case u'%':
        L = (lv * rv / rt::Decimal::fromInt64(100)).toString(sep);
        break;
      default:
        // Anything else between two numbers adds them; ")" left over adds nothing.
        L = (L.isEmpty() && R.isEmpty()) ? QStringLiteral("0") : (lv + rv).toString(sep);
        break;
    }
    if (op.isNull()) break;
  }
  return L;
}

void cFormulas::ScanNumber(QString& text, QString& value) const {
  qsizetype i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  text.remove(0, i);
  if (text.startsWith(u'"')) return;

  // The operand's sign; a run of signs ("--2" where a negative value was put in) multiplies out.
  bool negative = false;
  i = 0;
  while (i < text.size() && (isAddOp(text[i]) || (i > 0 && isBlank(text[i])))) {
    if (text[i] == u'-') negative = !negative;
    ++i;
  }
  qsizetype start = i;
  while (i < text.size() && (isDigit(text[i]) || text[i] == u',' || text[i] == u'.' ||
                             isBlank(text[i]))) {
    ++i;
  }
  QString numberPart = text.mid(start, i - start);
  text.remove(0, i);
  while (!text.isEmpty() && isBlank(text[0])) text.remove(0, 1);

  if (numberPart.trimmed().isEmpty()) {
    value.clear();
    return;
  }
  std::optional<double> read = readNumber(numberPart);
  double v = read ? (negative ? -*read : *read) : 0;

  // A written exponent: "E", an optional sign and its digits.
  if (!text.isEmpty() && (text[0] == u'E' || text[0] == u'e')) {
    qsizetype j = 1;
    bool divide = false;
    if (j < text.size() && isAddOp(text[j])) divide = text[j++] == u'-';
    qsizetype digitsStart = j;
    int exponent = 0;
    for (; j < text.size() && isDigit(text[j]); ++j) {
      if (exponent < 10000) exponent = exponent * 10 + (text[j].unicode() - u'0');
    }
    if (j > digitsStart) {
      double p = std::pow(10.0, exponent);
      double scaled = divide ? v / p : v * p;
      if (std::isfinite(scaled)) v = scaled;
      text.remove(0, j);
      while (!text.isEmpty() && isBlank(text[0])) text.remove(0, 1);
    }
  }
  if (read) value = generalText(v, wsDecimal());  // an unreadable operand keeps the last one
}

QString cFormulas::ConvDecimal(const QString& strNum, QString& sDecimal, QString& sDecimalNo) const {
  return normalisedNumber(strNum, sDecimal, sDecimalNo);
}

int cFormulas::MultInStr(const QString& String1, const QString& String2, QString& sSimb,
                         int Start) const {
  return earliestSymbol(String1, String2.split(u' ', Qt::SkipEmptyParts), sSimb, Start);
}

cFormulas::SymbolSet::SymbolSet(const QStringList& list) : symbols(list) {
  firsts.reserve(symbols.size());
  for (const QString& symbol : symbols) {
    const int first = symbol.isEmpty() || symbol[0].isSurrogate() ? -1 : int(symbol[0].toCaseFolded().unicode());
    firsts.append(first);
    if (first < 0) {
      asciiStarts.set();
      otherStarts = true;
    } else if (first < 128) {
      asciiStarts.set(size_t(first));
    } else {
      otherStarts = true;
    }
  }
}

int cFormulas::earliestSymbol(const QString& String1, const QStringList& symbols, QString& sSimb,
                              int Start) {
  return earliestSymbol(String1, SymbolSet(symbols), sSimb, Start);
}

int cFormulas::earliestSymbol(const QString& String1, const SymbolSet& set, QString& sSimb, int Start) {
  sSimb.clear();
  if (Start < 1) Start = 1;
  if (Start > String1.size()) return 0;
  // Position by position, so that the search ends at the earliest symbol; only a position whose
  // character, case-folded, starts a symbol is compared further.
  const int* first = set.firsts.constData();
  const qsizetype count = set.symbols.size();
  for (qsizetype at = Start - 1; at < String1.size(); ++at) {
    const char16_t u = String1[at].unicode();
    int here = u;
    if (u < 128) {
      if (u >= u'A' && u <= u'Z') here = u + 32;
    } else {
      here = QChar(u).toCaseFolded().unicode();  // "ſ" folds to "s", the Kelvin sign to "k"
    }
    if (here < 128 ? !set.asciiStarts.test(size_t(here)) : !set.otherStarts) continue;
    QStringView rest = QStringView(String1).mid(at);
    for (qsizetype k = 0; k < count; ++k) {
      if (first[k] >= 0 && first[k] != here) continue;
      const QString& symbol = set.symbols[k];
      if (rest.startsWith(symbol, Qt::CaseInsensitive)) {
        sSimb = symbol;
        return int(at + 1);
      }
    }
  }
  return 0;
}

int cFormulas::RInStr(int Start, const QString& String1, const QString& String2) const {
  if (String2.isEmpty() || Start < 1) return 0;
  qsizetype from = std::min<qsizetype>(Start, String1.size()) - 1;
  qsizetype at = String1.lastIndexOf(String2, from, Qt::CaseInsensitive);
  return at < 0 ? 0 : int(at + 1);
}

int cFormulas::RInStr(const QString& String1, const QString& String2) const {
  return RInStr(int(String1.size()), String1, String2);
}

bool cFormulas::MultipleStr2InStr1(const QString& Str1, const QString& Str2) const {
  QString seen;
  for (QChar c : Str2) {
    if (seen.contains(c, Qt::CaseInsensitive)) continue;
    if (Str1.contains(c, Qt::CaseInsensitive)) {
      if (!seen.isEmpty()) return true;
      seen += c;
    }
  }
  return false;
}

QString cFormulas::MTrim(const QString& sVar, const QString& NoEval) const {
  QString out;
  out.reserve(sVar.size());
  for (qsizetype i = 0; i < sVar.size();) {
    QChar c = sVar[i];
    if (!NoEval.isEmpty() && NoEval.contains(c, Qt::CaseInsensitive)) {
      qsizetype close = sVar.indexOf(c, i + 1, Qt::CaseInsensitive);
      if (close < 0) {
        out += sVar.mid(i) + c;
        break;
      }
      out += sVar.mid(i, close - i + 1);
      i = close + 1;
      continue;
    }
    if (c != u' ' && c != u'\t' && c != QChar(0)) out += c;
    ++i;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Formula language

QString cFormulas::Formula(const QString& sExpresion) {
  const bool savedNotation = notacionCientifica_;
  functionDone_ = false;
  builtInError_.clear();
  auto restore = qScopeGuard([&] {
    notacionCientifica_ = savedNotation;
    functionDone_ = false;  // a function result protects nothing beyond its own formula
    builtInError_.clear();
  });

  QString T = AsignarVariables(sExpresion, QStringLiteral("\""));
  for (const char* digitForm : {"Bin(", "Bin2Dec", "Dec2Bin", "Hex(", "Oct("}) {
    if (T.contains(QLatin1String(digitForm), Qt::CaseInsensitive)) notacionCientifica_ = false;
  }
  T = ParseFormula(T);
  QString result = Calcular(T);
  if (!builtInError_.isEmpty()) return builtInError_;
  if (notacionCientifica_) {
    if (std::optional<double> d = parseDouble(result, wsDecimal())) result = generalText(*d, wsDecimal());
  }
  return result;
}

QString cFormulas::AsignarVariables(const QString& sVar, const QString& NoEval) {
  QString T = MTrim(sVar, NoEval);
  QString quoted, setAside;
  if (!NoEval.isEmpty()) {
    QString rest;
    for (qsizetype i = 0; i < T.size();) {
      QChar c = T[i];
      if (NoEval.contains(c, Qt::CaseInsensitive)) {
        qsizetype close = T.indexOf(c, i + 1, Qt::CaseInsensitive);
        qsizetype end = close < 0 ? T.size() : close + 1;
        quoted += T.mid(i, end - i);
        i = end;
      } else {
        rest += c;
        ++i;
      }
    }
    T = rest;
  }

  while (T.contains(u'=')) {
    qsizetype eq = T.indexOf(u'=');
    QString name = T.left(eq);
    qsizetype colon = name.lastIndexOf(u':');
    if (colon >= 0) {
      setAside += name.left(colon);
      name = name.mid(colon + 1);
    }
    QString rest = T.mid(eq + 1);
    qsizetype end = rest.indexOf(u':');
    QString value = end < 0 ? rest : rest.left(end);
    T = end < 0 ? QString() : rest.mid(end + 1);

    if (int existing = IsVariable(name)) {
      QString remaining = value, symbol;
      QString first = NextToken(remaining, symbol);
      if (first.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
        // "n=n+1": worked on the current value
        QString old = Variables[existing - 1].Value;
        value = Calcular(ParseFormula(old + symbol + remaining));
      }
    }
    NewVariable(name, value);
    if (T.isEmpty()) break;
  }
  return quoted + setAside + T;
}

QString cFormulas::NextToken(QString& text, QString& symbol) const {
  bool quotes = true;
  return NextToken(text, symbol, quotes);
}

// The text is taken from its front in place (Qt moves the start of an unshared string instead
// of copying what remains), so reading a text token by token costs its length once and not once
// per token: a self-calling function reads a growing text at every one of its levels.
QString cFormulas::NextToken(QString& text, QString& symbol, bool& quotes) const {
  const TokenSpan span = scanToken(text, symbol, quotes);
  QString token = text.mid(span.start, span.length);
  text.remove(span.start, span.taken);
  return token;
}

// Where the next token lies and what reading it takes off the text; the text itself changes
// only when an unclosed quote gets its closing one. `quotes` false says the text holds no
// double quote (nothing it is cut to gains one); it is cleared once a search finds none.
cFormulas::TokenSpan cFormulas::scanToken(QString& text, QString& symbol, bool& quotes) const {
  if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); })) {
    return {0, 0, text.size()};
  }
  QString found;
  int at = earliestSymbol(text, delimiters_, found, 1);
  if (at == 0) {
    symbol.clear();
    return {0, text.size(), text.size()};
  }
  qsizetype open = quotes ? text.indexOf(u'"') : -1;
  if (open < 0) quotes = false;
  if (open >= 0) {
    qsizetype close = text.indexOf(u'"', open + 1);
    if (close < 0) {
      text += u'"';
      close = text.size() - 1;
    }
    symbol.clear();
    return {open, close - open + 1, close - open + 1};
  }
  const qsizetype tokenLength = at - 1;
  symbol = found;
  qsizetype taken = tokenLength + found.size();
  const QChar last = tokenLength > 1 ? text.at(tokenLength - 1) : QChar();
  if (last == u'E' || last == u'e') {
    bool digits = true;
    for (qsizetype i = 0; i + 1 < tokenLength; ++i) digits = digits && isDigit(text.at(i));
    if (digits) {
      // A number with an exponent ("1E+05") is one token: it runs on over the symbol (which
      // stands in the text as listed: no delimiter has a case) and the next two characters.
      taken = std::min(text.size(), taken + 2);
      symbol.clear();
      return {0, taken, taken};
    }
  }
  return {0, tokenLength, taken};
}

QString cFormulas::ParseFormula(const QString& sF) {
  DepthGuard guard(depth_);
  QString P = sF, result;
  bool substituted = false;
  bool quotes = true;
  do {
    QString symbol;
    const TokenSpan span = scanToken(P, symbol, quotes);
    const QStringView view = QStringView(P).mid(span.start, span.length);
    if (view.isEmpty() || !isFuncOrVar(view)) {
      // Most tokens name nothing: copied on to the result straight from the text.
      result += view;
      result += symbol;
      P.remove(span.start, span.taken);
      continue;
    }
    QString token = view.toString();
    P.remove(span.start, span.taken);
    QString formula = token;
    if (int v = IsVariable(token)) {
      // A variable holds a formula, evaluated where it is used; an empty one stands for nothing.
      QString value = Variables[v - 1].Value;
      token = value.isEmpty() ? QString() : Calcular(ParseFormula(value));
      formula = token;
    }
    if (int f = token.isEmpty() ? 0 : IsFunction(token)) {
      const Function fn = Functions[f - 1];
      formula = fn.FormulaText;
      if (!fn.Params.isEmpty()) {
        if (symbol == QStringLiteral("(")) {
          P.prepend(u'(');
          symbol.clear();
        }
        formula = ConvertirParametros(formula, fn.Params, P);
      }
      QString V = FunctionVal(formula);
      if (!V.isEmpty()) formula = ParseFormula(V);
    }
    if (symbol == QStringLiteral("\"")) {
      result += Calcular(formula) + symbol + P;
      return result;
    }
    // The call (or the variable) is one operand: its value stands in its place, in
    // parentheses, and the rest of the text is read on, so that "Sum(1,2)*2" multiplies the
    // sum and "2^Sum(1,2)*2" raises before it multiplies.
    if (!formula.isEmpty()) result += u'(' + Calcular(ParseFormula(formula)) + u')';
    result += symbol;
    substituted = true;
  } while (!P.isEmpty());
  // With a value put in, the text is worked out here, as a whole, so that the operators around
  // the value keep their ranks.
  return substituted ? Calcular(result) : result;
}

QString cFormulas::TakeGroup(QString& text) {
  // Trimmed in place: the caller's text is read on from here.
  qsizetype lead = 0;
  while (lead < text.size() && text[lead].isSpace()) ++lead;
  text.remove(0, lead);
  qsizetype trail = 0;
  while (trail < text.size() && text[text.size() - 1 - trail].isSpace()) ++trail;
  text.chop(trail);
  if (!text.startsWith(u'(')) return QString();
  text.remove(0, 1);
  int depth = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth == 0) {
      QString inside = text.left(i);
      text.remove(0, i + 1);
      return inside;
    }
  }
  return QString();
}

QString cFormulas::ConvertirParametros(const QString& sFunFormula, const QString& sVar, QString& sF) {
  QString A = TakeGroup(sF);
  if (A.isEmpty()) return QString();
  // The arguments are told apart before they are evaluated: a value holding a decimal comma
  // stays one argument.
  const QStringList arguments = topLevelParts(A);
  QString formula = sFunFormula;

  if (!sVar.contains(u',')) {
    // One parameter: of several arguments the first counts; a number written with a decimal
    // comma is one argument.
    QString argument = A;
    if (arguments.size() > 1 && !parseDouble(A, wsDecimal())) argument = arguments.first().trimmed();
    replaceName(formula, sVar.trimmed(), u'(' + ParseFormula(argument) + u')');
    return formula;
  }

  QStringList values;
  for (const QString& argument : arguments) values << ParseFormula(argument).trimmed();
  QStringList names = sVar.split(u',');
  if (formula.contains(QStringLiteral("..."))) {
    // Any number of arguments: the formula's joining operator repeats for each further one.
    QString joiner = formula.right(4).left(1);
    formula.chop(4);
    names.removeLast();  // the "..." entry
    for (int counter = 0; names.size() < values.size(); ++counter) {
      QString extra = QStringLiteral("NumX") + QString::number(counter).rightJustified(2, u'0');
      names << extra;
      formula += joiner + extra;
    }
  }
  for (qsizetype k = 0; k < names.size(); ++k) {
    QString value = k < values.size() ? values[k] : QString();
    replaceName(formula, names[k].trimmed(), u'(' + value + u')');
  }
  return formula;
}

QString cFormulas::FunctionVal(const QString& sName) {
  functionDone_ = false;
  QString T = sName.trimmed();
  if (!T.contains(u'@')) return T;
  QString U = T;
  U.remove(U.indexOf(u'@'), 1);

  qsizetype rnd = U.indexOf(QStringLiteral("Rnd"), 0, Qt::CaseInsensitive);
  if (rnd >= 0) T = QString(U).replace(rnd, 3, u'(' + randomText() + u')');

  QString form;
  if (int at = MultInStr(U, QLatin1String(kBuiltInForms), form, 1)) {
    QString R = U.mid(U.indexOf(u'(', at - 1));
    QString argument = TakeGroup(R);
    QString V = Calcular(argument);
    functionDone_ = true;
    form.chop(1);
    return u'(' + applyBuiltIn(form, V) + u')' + R;
  }

  if (int at = MultInStr(U, QStringLiteral("Max( Min( Bin("), form, 1)) {
    QString R = U.mid(at - 1 + 3);
    QString group = TakeGroup(R);
    QStringList parts = topLevelParts(group);
    if (parts.size() < 2) return group;
    try {
      QString first = Calcular(ParseFormula(parts[0]));
      QString second = Calcular(ParseFormula(group.mid(parts[0].size() + 1)));
      auto number = [](const QString& s) {
        std::optional<double> v = readNumber(s);
        if (!v) rt::raiseTypeMismatch();
        return *v;
      };
      if (form.compare(QStringLiteral("Bin("), Qt::CaseInsensitive) == 0) {
        int32_t n = toInt32Rounded(number(first));
        int32_t digits = second.trimmed().isEmpty() ? 16 : toInt32Rounded(number(second));
        functionDone_ = true;
        QString bits = Dec2Bin(n, digits);
        if (bits.startsWith(QStringLiteral("Error: "))) builtInError_ = bits;
        return bits;
      }
      double a = number(first), b = number(second);
      bool isMax = form.compare(QStringLiteral("Max("), Qt::CaseInsensitive) == 0;
      if (isMax) return b < a ? first : second;
      return b > a ? first : second;
    } catch (const rt::RuntimeError&) {
      builtInError_ = QString::fromUtf8(kFunctionError);
      return builtInError_;
    }
  }
  return T;
}

QString cFormulas::applyBuiltIn(const QString& name, const QString& value) {
  auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  if (is("Bin2Dec")) return QString::number(Bin2Dec(value));
  if (is("Hex2Dec")) return radixValue(value, 16);
  if (is("Oct2Dec")) return radixValue(value, 8);

  // Read as an operand is read, in either separator convention.
  std::optional<double> read = readNumber(value);
  if (!read) rt::raiseTypeMismatch();
  const double x = *read;

  if (is("Hex") || is("Dec2Hex")) return radixText(x, 16);
  if (is("Oct") || is("Dec2Oct")) return radixText(x, 8);
  double r;
  if (is("Int")) r = std::floor(x);
  else if (is("Fix")) r = std::trunc(x);
  else if (is("Abs")) r = std::fabs(x);
  else if (is("Sgn")) r = x > 0 ? 1 : (x < 0 ? -1 : 0);
  else if (is("Sqr")) {
    if (x < 0) raiseInvalidCall();
    r = std::sqrt(x);
  } else if (is("Cos")) r = std::cos(x);
  else if (is("Sin")) r = std::sin(x);
  else if (is("Tan")) r = std::tan(x);
  else if (is("Atn")) r = std::atan(x);
  else if (is("Exp")) r = std::exp(x);
  else if (is("Log") || is("Ln") || is("Log10")) {
    if (x <= 0) raiseInvalidCall();
    r = is("Log10") ? std::log(x) / std::log(10.0) : std::log(x);
  } else if (is("Round")) r = std::nearbyint(x);
  else r = x;
  if (!std::isfinite(r)) rt::raiseOverflow();
  return generalText(r, wsDecimal());
}

QString cFormulas::randomText() {
  // Single precision: 24 random bits below 1, written with 7 significant digits.
  float r = float(random_() >> 8) / 16777216.0f;
  return generalText(r, wsDecimal(), 7);
}

void cFormulas::NewFunction(const QString& sName, const QString& sParams, const QString& sFormula) {
  QString name = sName.trimmed();
  if (name.isEmpty()) return;
  int existing = IsFunction(name);
  if (existing > 0 && existing <= builtInCount_) return;
  if (existing > 0) {
    Functions[existing - 1].Params = sParams.trimmed();
    Functions[existing - 1].FormulaText = sFormula.trimmed();
    return;
  }
  Functions.append({name, sParams.trimmed(), sFormula.trimmed()});
}

void cFormulas::NewVariable(const QString& sName, const QString& sValue) {
  QString name = sName.trimmed();
  if (name.isEmpty()) return;
  if (int existing = IsVariable(name)) {
    Variables[existing - 1].Value = sValue.trimmed();
    return;
  }
  Variables.append({name, sValue.trimmed()});
}

// Entry number (from 1) of the name in a table; 0 none. Texts equal without regard to case
// have the same length, and two ASCII first characters that differ as lower case differ: these
// sort out most entries before the full comparison.
template <class Entries>
static int entryNamed(const Entries& entries, QStringView sName) {
  const QStringView name = sName.trimmed();
  if (name.isEmpty()) return 0;
  auto asciiLower = [](QChar c) -> int {
    const char16_t u = c.unicode();
    if (u >= 128) return -1;
    return u >= u'A' && u <= u'Z' ? u + 32 : u;
  };
  const int first = asciiLower(name[0]);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString& entry = entries[i].Name;
    if (entry.size() != name.size()) continue;
    const int entryFirst = asciiLower(entry[0]);
    if (first >= 0 && entryFirst >= 0 && first != entryFirst) continue;
    if (QStringView(entry).compare(name, Qt::CaseInsensitive) == 0) return int(i + 1);
  }
  return 0;
}

int cFormulas::IsVariable(const QString& sName) const { return entryNamed(Variables, sName); }

int cFormulas::IsFunction(const QString& sName) const { return entryNamed(Functions, sName); }

QString cFormulas::VariableVal(const QString& sName) const {
  int i = IsVariable(sName);
  return i ? Variables[i - 1].Value : QString();
}

QString cFormulas::FunctionParams(const QString& sName) const {
  int i = IsFunction(sName);
  return i ? Functions[i - 1].Params : QString();
}

QString cFormulas::FunctionFormula(const QString& sName) const {
  int i = IsFunction(sName);
  return i ? Functions[i - 1].FormulaText : QString();
}

bool cFormulas::IsFuncOrVar(const QString& sName) const { return isFuncOrVar(sName); }

bool cFormulas::isFuncOrVar(QStringView sName) const {
  // Names first: most tokens name nothing, and reading one as a number costs more.
  if (entryNamed(Functions, sName) == 0 && entryNamed(Variables, sName) == 0) return false;
  return !parseDouble(sName.toString(), wsDecimal());
}

bool cFormulas::IsFunVB(const QString& sName) const {
  QString t = sName;
  qsizetype at = t.indexOf(u'@');
  if (at >= 0) t.remove(at, 1);
  QString found;
  return MultInStr(t, QLatin1String(kBuiltInForms), found, 1) > 0;
}

QStringList cFormulas::functionLines() const {
  QStringList lines;
  for (const Function& f : Functions) {
    lines << f.Name + QStringLiteral(" = ") + f.FormulaText + QStringLiteral(" | ") + f.Params;
  }
  return lines;
}

QStringList cFormulas::variableLines() const {
  QStringList lines;
  for (const Variable& v : Variables) lines << v.Name + QStringLiteral(" = ") + v.Value;
  return lines;
}

QString cFormulas::Dec2Bin(int32_t Num, int32_t nCifras) {
  QString bits;
  for (int32_t k = nCifras - 1; k >= 0; --k) {
    if (k >= 31) {
      QString description;
      try {
        rt::raiseOverflow();
      } catch (const rt::RuntimeError& e) {
        description = e.description();
      }
      return QStringLiteral("Error: ") + description + QStringLiteral(", al convertir 2^") +
             QString::number(k);
    }
    bits += (static_cast<uint32_t>(Num) & (1u << k)) ? u'1' : u'0';
  }
  return bits;
}

int32_t cFormulas::Bin2Dec(const QString& sDec) {
  int64_t sum = 0;
  int position = 0;
  for (qsizetype i = sDec.size(); i-- > 0;) {
    QChar c = sDec[i];
    if (c == u' ') continue;
    if (c == u'1') {
      if (position >= 31) rt::raiseOverflow();
      sum += int64_t{1} << position;
    }
    ++position;
  }
  if (sum > INT32_MAX) rt::raiseOverflow();
  return static_cast<int32_t>(sum);
}

}  // namespace common
