#include "voucher/startup/TextosPosicionales.h"

#include "platform/runtime/RuntimeError.h"

namespace voucher {

namespace {

// Characters desde..desde+largo-1 (from 1), what the text holds of them.
QString tramo(const QString& s, int desde, int largo = -1) {
  if (desde - 1 >= s.size()) return QString();
  return s.mid(desde - 1, largo);
}

}  // namespace

QString ListaLoteND(const QString& modo, Qt::CaseSensitivity cs) {
  QString lista = modo;
  lista.remove(QStringLiteral("DebitosProveedores"), cs);
  return lista;
}

ItemLoteND PrimerItemLoteND(const QString& lista) {
  ItemLoteND i;
  i.TC = tramo(lista, 1, 4).trimmed();
  i.Sucursal = tramo(lista, 5, 4).trimmed();
  i.Numero = tramo(lista, 9, 8).trimmed();
  i.Letra = tramo(lista, 17, 1).trimmed();
  i.Cuenta = tramo(lista, 18, 15).trimmed();
  return i;
}

QString RestoLoteND(const QString& lista) { return tramo(lista, kLargoItemLoteND + 1).trimmed(); }

CpteAplicado DivideCpteAplicado(const QString& valor) {
  CpteAplicado c;
  c.Sucursal = tramo(valor, 1, 4);
  c.Numero = tramo(valor, 5, 8);
  c.Letra = tramo(valor, 13, 1);
  c.TC = tramo(valor, 14);
  return c;
}

QString ValorHastaBarra(const QString& linea, const QString& nombre, const QString& item, bool* presente) {
  const bool hay = linea.contains(nombre, Qt::CaseInsensitive);
  if (presente) *presente = hay;
  if (!hay) return QString();
  const int inicio = linea.indexOf(item, 0, Qt::CaseInsensitive);
  if (inicio < 0)
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall,
                           QStringLiteral("El parámetro %1 de la línea de comandos debe escribirse %2valor|").arg(nombre, item));
  const int desde = inicio + item.size();
  const int fin = linea.indexOf(QLatin1Char('|'), desde);
  if (fin < 0)
    throw rt::RuntimeError(rt::kErrInvalidProcedureCall,
                           QStringLiteral("El parámetro %1 de la línea de comandos no termina en \"|\"").arg(nombre));
  return linea.mid(desde, fin - desde);
}

QString TextoTrasBarra(const QString& modo) {
  const qsizetype barra = modo.indexOf(QLatin1Char('|'));
  return barra < 0 ? QString() : modo.mid(barra + 1);
}

ClaveModo DivideClaveRecepcion(const QString& clave) {
  ClaveModo c;
  c.Sucursal = tramo(clave, 1, 4);
  c.Numero = tramo(clave, 6, 8);
  c.Letra = tramo(clave, 15, 1);
  return c;
}

ClaveModo DivideClavePedido(const QString& clave) {
  ClaveModo c;
  c.Sucursal = tramo(clave, 1, 4);
  c.Numero = tramo(clave, 5, 8);
  c.Letra = tramo(clave, 13, 1);
  return c;
}

ClaveModo DivideClaveRemitoPedido(const QString& modo) {
  const qsizetype barra = modo.indexOf(QLatin1Char('|'));
  if (barra < 0) return ClaveModo{};
  ClaveModo c = DivideClavePedido(modo.mid(barra + 3));
  c.Resto = tramo(modo.mid(barra + 3), 14);
  return c;
}

}  // namespace voucher
