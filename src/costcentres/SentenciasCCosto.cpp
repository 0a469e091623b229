#include "costcentres/SentenciasCCosto.h"

#include "data/BuscaSinCaso.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>

#include <algorithm>

namespace costcentres {

namespace {

// The values from the character after "(": cut at commas outside quotes and outside nested
// parentheses, up to the ")" that closes the list (or the end of the text).
QStringList cortaValores(QStringView v) {
  QStringList r;
  bool comillas = false;
  int nivel = 0;
  qsizetype desde = 0, i = 0;
  for (; i < v.size(); ++i) {
    const QChar c = v[i];
    if (comillas) {
      if (c == QLatin1Char('\'')) comillas = false;  // a doubled quote reopens at once
      continue;
    }
    if (c == QLatin1Char('\'')) {
      comillas = true;
    } else if (c == QLatin1Char('(')) {
      ++nivel;
    } else if (c == QLatin1Char(')')) {
      if (nivel == 0) break;
      --nivel;
    } else if (c == QLatin1Char(',') && nivel == 0) {
      r << v.mid(desde, i - desde).trimmed().toString();
      desde = i + 1;
    }
  }
  r << v.mid(desde, i - desde).trimmed().toString();
  return r;
}

QString desentrecomilla(const QString& pieza) {
  const QString t = pieza.trimmed();
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
    return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")).trimmed();
  return QString(t).remove(QLatin1Char('\'')).trimmed();
}

bool esMarca(const QString& v) {
  return v == QLatin1String(kMarcaAsiento) || v == QLatin1String(kMarcaSecuencia);
}

// A value that goes into the statement without quotes.
QString desnudo(const QString& valor) {
  static const QRegularExpression entero(QStringLiteral("^[+-]?\\d{1,18}$"));
  const QString t = valor.trimmed();
  if (esMarca(t) || entero.match(t).hasMatch()) return t;
  rt::raiseTypeMismatch(QStringLiteral("ClsCCosto"));
}

}  // namespace

int InsertLeido::Posicion(const QString& columna) const {
  for (int i = 0; i < Columnas.size(); ++i)
    if (Columnas[i].compare(columna, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString InsertLeido::Pieza(const QString& columna) const {
  const int i = Posicion(columna);
  return i >= 0 && i < Valores.size() ? Valores[i] : QString();
}

QString InsertLeido::Texto(const QString& columna) const { return desentrecomilla(Pieza(columna)); }

bool LeeInsert(const QString& Sentencia, const QString& Marca, InsertLeido& Leido) {
  // A save asks every statement of its list for its entries: the table an entry line names
  // stands before its column list, so only the text before the first "(" is looked at (a
  // description or a condition that holds the mark is no entry line), and there only the places
  // of the mark's "_".
  const qsizetype lista = Sentencia.indexOf(QLatin1Char('('));
  const QStringView cabeza = lista >= 0 ? QStringView(Sentencia).left(lista) : QStringView(Sentencia);
  const qsizetype m = data::indiceSinCaso(cabeza, QStringView(Marca), std::max<qsizetype>(0, Marca.indexOf(u'_')));
  if (m < 0) return false;
  QStringView resto = QStringView(Sentencia).mid(m + Marca.size());
  const qsizetype abre = resto.indexOf(QLatin1Char('('));
  if (abre >= 0) resto = resto.mid(abre + 1);
  const qsizetype cierra = resto.indexOf(QLatin1Char(')'));
  const QStringView columnas = cierra >= 0 ? resto.left(cierra) : resto;
  if (!columnas.contains(QLatin1String("CUENTA"), Qt::CaseInsensitive)) return false;
  const qsizetype v = Sentencia.indexOf(QLatin1String("VALUES"), 0, Qt::CaseInsensitive);
  if (v < 0) return false;
  const QStringView tras = QStringView(Sentencia).mid(v + 6);
  const qsizetype q = tras.indexOf(QLatin1String("('"));
  if (q < 0) return false;
  Leido.Columnas.clear();
  for (const QStringView c : columnas.split(QLatin1Char(','))) Leido.Columnas << c.trimmed().toString();
  Leido.Valores = cortaValores(tras.mid(q + 1));
  return true;
}

QDate LeeFechaSentencia(const QString& Texto) {
  static const QRegularExpression dma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})(?:[T ]\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)?$"));
  const QString t = QString(Texto).remove(QLatin1Char('\'')).trimmed();
  if (const auto d = dma.match(t); d.hasMatch())
    return QDate(d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt());
  if (const auto i = iso.match(t); i.hasMatch())
    return QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
  return QDate();
}

QString InsertCCosto(const FilaCCosto& f) {
  const QDate fecha = LeeFechaSentencia(f.Fecha);
  if (!fecha.isValid()) rt::raiseTypeMismatch(QStringLiteral("ClsCCosto"));
  data::DB_Dll& base = data::gDB();
  const QChar c(QLatin1Char(','));
  QString s = QStringLiteral(
      "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
      "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES (");
  s += db::textLiteral(f.Periodo) + c + desnudo(f.NumeroAsiento) + c + db::textLiteral(f.DebeHaber) + c +
       db::textLiteral(f.TipoReg) + c + db::textLiteral(f.Moneda) + c + db::dateLiteral(fecha) + c +
       QString::number(fecha.month()) + c + db::textLiteral(f.Cuenta) + c + desnudo(f.Secuencia) + c +
       db::textLiteral(f.CCosto.trimmed()) + c + base.SQLValue(f.Porcentaje, QStringLiteral("@")) + c +
       base.SQLValue(f.Importe, QStringLiteral("@")) + QLatin1Char(')');
  return s;
}

}  // namespace costcentres
