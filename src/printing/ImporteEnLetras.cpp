#include "printing/ImporteEnLetras.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"

#include <array>
#include <cmath>

namespace printing {

namespace {

constexpr std::array<const char*, 10> kUnidades = {"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
constexpr std::array<const char*, 10> kDecenas = {"",        "diez",    "veinte",  "treinta", "cuarenta",
                                                  "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array<const char*, 10> kPrefijos = {"",           "dieci",       "veinti",      "treinta y ", "cuarenta y ",
                                                   "cincuenta y ", "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
constexpr std::array<const char*, 10> kCentenas = {"",           "ciento",     "doscientos", "trescientos", "cuatrocientos",
                                                   "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
constexpr std::array<const char*, 5> kEspeciales = {"once", "doce", "trece", "catorce", "quince"};
// Groups of six digits above the units: one and many of each.
constexpr std::array<const char*, 6> kEscalaUno = {"millón", "billón", "trillón", "cuatrillón", "quintillón", "sextillón"};
constexpr std::array<const char*, 6> kEscalaVarios = {"millones", "billones", "trillones", "cuatrillones", "quintillones",
                                                      "sextillones"};

QString une(const QString& a, const QString& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return a + QLatin1Char(' ') + b;
}

// 0 to 999.
QString centenas(int g) {
  const int n = g % 100, ultimo = n % 10, medio = n / 10;
  QString decenas;
  if (ultimo == 0) decenas = QLatin1String(kDecenas[size_t(medio)]);
  else if (n >= 11 && n <= 15) decenas = QLatin1String(kEspeciales[size_t(n - 11)]);
  else decenas = QLatin1String(kPrefijos[size_t(medio)]) + QLatin1String(kUnidades[size_t(ultimo)]);
  const QString cientos = g == 100 ? QStringLiteral("cien") : QString::fromLatin1(kCentenas[size_t(g / 100)]);
  return une(cientos, decenas);
}

// 0 to 999 999: a thousand alone reads "mil".
QString bloque(int b) {
  const int miles = b / 1000, resto = b % 1000;
  QString t;
  if (miles == 1) t = QStringLiteral("mil");
  else if (miles > 1) t = centenas(miles) + QStringLiteral(" mil");
  return une(t, resto > 0 ? centenas(resto) : QString());
}

bool soloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

QString NumeroEnLetras(const QString& Numero) {
  QString s = Numero.trimmed();
  bool negativo = false;
  if (s.startsWith(u'-') || s.startsWith(u'+')) {
    negativo = s.startsWith(u'-');
    s = s.mid(1).trimmed();
  }
  QString digitos;
  if (soloDigitos(s)) {
    digitos = s;
  } else {
    // Any other way the workstation writes a number (thousands separators, an exponent).
    const rt::Value v(Numero);
    if (!rt::IsNumeric(v)) return QStringLiteral("cero");
    const double d = rt::CDbl(v);
    if (!std::isfinite(d)) return QStringLiteral("cero");
    negativo = d < 0;
    digitos = QString::number(std::floor(std::fabs(d)), 'f', 0);
  }
  while (digitos.size() > 1 && digitos.front() == u'0') digitos.remove(0, 1);
  if (digitos == u"0") return QStringLiteral("cero");
  // Six-digit groups from the right; beyond the last scale word the number is not read.
  const int grupos = int((digitos.size() + 5) / 6);
  if (grupos > int(kEscalaUno.size()) + 1) return QStringLiteral("cero");
  digitos = QString(grupos * 6 - digitos.size(), u'0') + digitos;
  QString texto;
  for (int i = 0; i < grupos; ++i) {
    const int valor = digitos.mid(i * 6, 6).toInt();
    const int escala = grupos - 1 - i;  // 0: the units
    if (valor == 0) continue;
    if (escala == 0) texto = une(texto, bloque(valor));
    else if (valor == 1) texto = une(texto, QStringLiteral("un ") + QString::fromUtf8(kEscalaUno[size_t(escala - 1)]));
    else texto = une(texto, bloque(valor) + QLatin1Char(' ') + QLatin1String(kEscalaVarios[size_t(escala - 1)]));
  }
  return negativo ? QStringLiteral("menos ") + texto : texto;
}

QString ImporteEnLetras(const QString& TextoImporte, int16_t Ancho, const std::optional<QString>& NombreMoneda,
                        const std::optional<QString>& NombreCentavos) {
  (void)NombreCentavos;
  QString texto = TextoImporte;
  texto.remove(u' ');
  const QChar separador = rt::regional().decimalSeparator;
  const qsizetype punto = texto.indexOf(separador);
  const QString entero = punto >= 0 ? texto.left(punto) : texto;
  const QString moneda = NombreMoneda ? QStringLiteral(" ") + NombreMoneda->trimmed() + QStringLiteral(" ") : QStringLiteral(" ");
  const QString palabras = NumeroEnLetras(entero);
  QString r;
  if (punto >= 0) {
    const QString dd = (texto.mid(punto + 1) + QStringLiteral("000")).left(2);
    const int centavos = soloDigitos(dd) ? dd.toInt() : 0;
    r = centavos >= 1 ? rt::RTrim(palabras + moneda + QStringLiteral("con ") + dd + QStringLiteral("/100"))
                      : rt::RTrim(palabras + moneda);
  } else {
    r = rt::RTrim(palabras + moneda) + QStringLiteral(" con 00/100");
  }
  if (Ancho > 0) r = rt::RellenaDerecha(r, Ancho);
  return r;
}

}  // namespace printing
