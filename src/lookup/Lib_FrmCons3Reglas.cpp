#include "lookup/Lib_FrmCons3Reglas.h"

#include "platform/db/Literals.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"

#include <QFile>
#include <QRegularExpression>

namespace lookup {

namespace {

constexpr int kTipoMoneda = 6;
constexpr int kTipoNumerico = 131;
constexpr int kAnchoMaximo = 60;

bool contiene(const QString& texto, const QString& parte) { return texto.contains(parte, Qt::CaseInsensitive); }

}  // namespace

int AnchoColumnaCaracteres(int definedSize, int fieldType, bool tablasArticulos, const QString& valoresDefault) {
  int n = definedSize;
  if (fieldType == kTipoMoneda || fieldType == kTipoNumerico) n = 12;
  if (n >= kAnchoMaximo) n = kAnchoMaximo;
  if (!tablasArticulos && valoresDefault == QLatin1String("@10")) n += 10;
  return n;
}

bool SentenciaDeArticulos(const QString& sql) {
  return contiene(sql, QStringLiteral("V_MA_ARTICULOS")) || contiene(sql, QStringLiteral("STK_MA_ARTICULOS"));
}

QString TituloColumna(const QString& campo, bool tablasArticulos,
                      const std::function<QString(const QString&)>& nombreClase) {
  if (tablasArticulos) {
    static const QRegularExpression precio(QStringLiteral("^PRECIO([1-8])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = precio.match(campo);
    if (m.hasMatch()) return nombreClase(QStringLiteral("NOM_PCLASE") + m.captured(1));
  }
  return campo;
}

bool ValorPreMarcado(const QString& valorDevuelto, const QString& valoresDefault) {
  // InStr of an empty text finds it at once in any non-empty text.
  if (valoresDefault.isEmpty()) return false;
  return valoresDefault.contains(rt::Trim(valorDevuelto), Qt::CaseInsensitive);
}

rt::Value ColorStock(rt::Money puntoPedido, rt::Money stock, const rt::Value& nivel1, const rt::Value& nivel2,
                     const rt::Value& nivel3, const rt::Value& nivel4) {
  const rt::Money cero;
  if (puntoPedido == cero && stock > cero) return nivel1;
  if (puntoPedido > cero && stock > puntoPedido) return nivel2;
  if (puntoPedido > cero && stock < puntoPedido) return nivel3;
  return nivel4;
}

QString NombreTablaSql(const QString& sql) {
  const int p = sql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
  if (p < 0) return QString();
  const int desde = p + 4;
  const int blanco = sql.indexOf(QLatin1Char(' '), p + 5);
  const QString nombre = blanco < 0 ? sql.mid(desde) : sql.mid(desde, blanco - desde);
  return rt::Trim(nombre);
}

QString ArmaFiltroTexto(const QString& sql, const QString& cabeza, const QString& campo, const QString& texto,
                        bool usaLike, QString* textoMostrado) {
  QString cabezaNueva = cabeza;
  QString cola;
  const int orden = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
  if (orden >= 0) {
    cola = sql.mid(orden);
    cabezaNueva = sql.left(orden);
  }
  const int grupo = sql.indexOf(QLatin1String("group by"), 0, Qt::CaseInsensitive);
  if (grupo >= 0) {
    const QString colaGrupo = sql.mid(grupo);
    if (!rt::Trim(colaGrupo).isEmpty()) cola = colaGrupo;
    cabezaNueva = sql.left(grupo);
  }

  QString columna = campo;
  if (contiene(cabezaNueva, QStringLiteral("v_ma_articulos.")))
    columna = QStringLiteral("v_ma_articulos.") + campo;
  else if (contiene(cabezaNueva, QStringLiteral("stk_ma_articulos.")))
    columna = QStringLiteral("stk_ma_articulos.") + campo;

  QString patron;
  QString mostrado = texto;
  if (usaLike) {
    patron = QStringLiteral("%") + QString(texto).replace(QLatin1Char(' '), QLatin1Char('%')) + QStringLiteral("%");
  } else {
    mostrado = QString(texto).replace(QLatin1Char('*'), QLatin1Char('%'));
    patron = mostrado + QStringLiteral("%");
  }
  if (textoMostrado) *textoMostrado = mostrado;

  const QString enlace = contiene(sql, QStringLiteral("where")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
  return cabezaNueva + enlace + columna + QStringLiteral(" LIKE ") + db::textLiteral(patron) + QStringLiteral(" ") +
         cola;
}

ProgramaAlta ProgramaNuevoRegistro(const QString& tabla) {
  // The family's maintenance programs, each in the program folder beside this one.
  static const QString tablas = QStringLiteral("SHELL:ventas-tablas");
  static const QString cuentas = QStringLiteral("SHELL:ventas-cuentas");
  const QString t = rt::Trim(tabla);
  auto es = [&t](const char* nombre) { return t.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0; };
  if (es("V_TA_RUBROS") || es("V_TA_UNIDAD")) return {tablas, t};
  if (es("VT_CLIENTES")) return {cuentas, QStringLiteral("1")};
  if (es("VT_PROVEEDORES")) return {cuentas, QStringLiteral("0")};
  if (es("V_TA_Tecnicos")) return {QStringLiteral("SHELL:ventas-tecnicos"), QString()};
  if (es("V_TA_VENDEDORES")) return {QStringLiteral("SHELL:ventas-vendedores"), QString()};
  if (es("V_MA_ARTICULOS") || es("VT_MA_ARTICULOS")) return {QStringLiteral("SHELL:ventas-articulos"), QString()};
  return {tablas, t};
}

double LeeCantidad(const QString& texto) {
  // The cell holds what the statement brought (a point is the decimal mark: "2.50" is 2.5), or
  // what the dialog wrote with Format in the regional format ("2,50" under es-AR). A text that
  // holds the regional decimal separator, where it is not the point, is the dialog's: read as
  // the longest leading run that reads as a regional number; any other as Val reads it.
  const QString t = rt::Trim(texto);
  const rt::Regional& r = rt::regional();
  if (r.decimalSeparator == QLatin1Char('.') || !t.contains(r.decimalSeparator)) return rt::Val(t);
  int fin = 0;
  while (fin < t.size()) {
    const QChar c = t.at(fin);
    const bool signo = fin == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
    if (!(c.isDigit() || signo || c == r.decimalSeparator || c == r.thousandsSeparator)) break;
    ++fin;
  }
  for (int n = fin; n > 0; --n) {
    const rt::Value v(t.left(n));
    if (rt::IsNumeric(v)) return rt::CDbl(v);
  }
  return 0;
}

namespace {

// One field of a line as the old sequential reader takes it: a quoted text up to its closing
// quote, or bare text up to the comma. Returns false when the line has no such field.
bool campoDeLinea(const QString& linea, int& pos, QString& campo) {
  while (pos < linea.size() && linea.at(pos) == QLatin1Char(' ')) ++pos;
  if (pos >= linea.size()) return false;
  if (linea.at(pos) == QLatin1Char('"')) {
    const int cierre = linea.indexOf(QLatin1Char('"'), pos + 1);
    if (cierre < 0) return false;
    campo = linea.mid(pos + 1, cierre - pos - 1);
    pos = cierre + 1;
    while (pos < linea.size() && linea.at(pos) == QLatin1Char(' ')) ++pos;
    if (pos < linea.size() && linea.at(pos) == QLatin1Char(',')) ++pos;
    return true;
  }
  const int coma = linea.indexOf(QLatin1Char(','), pos);
  campo = rt::Trim(coma < 0 ? linea.mid(pos) : linea.mid(pos, coma - pos));
  pos = coma < 0 ? linea.size() : coma + 1;
  return true;
}

}  // namespace

bool LeeAnchosConsulta(const QString& archivo, QString& tabla, QVector<double>& anchos) {
  QFile f(archivo);
  if (!f.exists()) return false;
  if (tabla.compare(QLatin1String("Stk_ma_articulos"), Qt::CaseInsensitive) == 0)
    tabla = QStringLiteral("VT_MA_ARTICULOS");
  if (!f.open(QIODevice::ReadOnly)) return true;
  const QList<QByteArray> lineas = f.readAll().split('\n');
  for (QByteArray bytes : lineas) {
    if (bytes.endsWith('\r')) bytes.chop(1);
    if (bytes.trimmed().isEmpty()) continue;
    const QString linea = rt::fromCp1252(bytes);
    int pos = 0;
    QString nombre, medidas;
    if (!campoDeLinea(linea, pos, nombre) || !campoDeLinea(linea, pos, medidas)) return true;
    if (nombre.compare(tabla, Qt::CaseInsensitive) != 0) continue;
    for (double& ancho : anchos) {
      const int barra = medidas.indexOf(QLatin1Char('|'));
      if (barra < 0) return true;  // fewer widths than columns: the reading ends here
      // The widths carry a point as decimal mark whatever the workstation's format.
      ancho = rt::Val(medidas.left(barra));
      medidas = medidas.mid(barra + 1);
    }
  }
  return true;
}

}  // namespace lookup
