#include "stock/SeriesLotes.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

namespace stock {

namespace {

const QChar kPipe = QLatin1Char('|');

bool esBlanco(const QString& t) { return rt::Trim(t).isEmpty(); }

// Blanks around dropped, then at most one leading "|".
QString sinPipeInicial(const QString& lista) {
  QString t = rt::Trim(lista);
  if (t.startsWith(kPipe)) t.remove(0, 1);
  return t;
}

// Blanks around dropped, as rt::Trim does, without a copy.
QStringView recortaVista(QStringView e) {
  while (!e.isEmpty() && e.front() == u' ') e = e.mid(1);
  while (!e.isEmpty() && e.back() == u' ') e.chop(1);
  return e;
}
QString recortado(QStringView e) { return recortaVista(e).toString(); }

// The "|"-terminated elements of t, as they stand (views into t); the walk stops when what is
// left is blank.
template <typename F>
void recorreElementos(const QString& t, F&& cadaElemento) {
  qsizetype ultimo = t.size() - 1;  // the last character that is not a blank
  while (ultimo >= 0 && t[ultimo] == u' ') --ultimo;
  qsizetype desde = 0;
  while (desde <= ultimo) {
    const qsizetype p = t.indexOf(kPipe, desde);
    if (p < 0) return;
    if (!cadaElemento(QStringView(t).mid(desde, p - desde))) return;
    desde = p + 1;
  }
}

bool mismoTexto(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Runs `cuerpo` under the error protocol of the data layer, under the routine's name, after
// checking that the lists fit the 16-bit positions. False when the routine must leave. The
// protocol's runner is only made when something failed: the lists are read for every line.
template <typename F>
bool protegido(const QString& rutina, std::initializer_list<const QString*> listas, F&& cuerpo) {
  bool cabe = true;
  for (const QString* l : listas) cabe = cabe && l->size() <= kLargoMaximoLista;
  if (cabe) {
    try {
      cuerpo();
      return true;
    } catch (const rt::RuntimeError&) {
      // Run again under the protocol, which reports it.
    }
  }
  rt::StepRunner paso(rutina, [&rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  return paso.ejecuta([&] {
    paso([&] {
      for (const QString* l : listas) {
        if (l->size() > kLargoMaximoLista) rt::raiseOverflow(rutina);
      }
    });
    paso(cuerpo);
  });
}

QStringList divide(const QString& Serie_Lote) {
  QStringList arreglo{QString()};
  QString t = sinPipeInicial(Serie_Lote);
  if (t.contains(kPipe)) {
    if (t.size() > 1 && !t.endsWith(kPipe)) t.append(kPipe);
    recorreElementos(t, [&](QStringView e) {
      arreglo.back() = recortado(e);
      arreglo.append(QString());
      return true;
    });
  } else if (!t.isEmpty()) {
    arreglo.back() = rt::Trim(t);
    arreglo.append(QString());
  }
  return arreglo;
}

bool mayorQueCero(const QString& cantidad) { return helper::utiles().TextoACurrency(cantidad).raw() > 0; }

}  // namespace

double CantidadDeLista(const QString& Elemento) { return rt::Val(Elemento); }

QString StrSerieLote(const QString& Serie_Lote) {
  QString resultado;
  protegido(QStringLiteral("StrSerieLote"), {&Serie_Lote}, [&] {
    QString r;
    const QString t = sinPipeInicial(Serie_Lote);
    if (t.contains(kPipe)) {
      QStringList vistos;
      recorreElementos(t, [&](QStringView e) {
        const QString el = recortado(e);
        if (el.isEmpty() || vistos.contains(el, Qt::CaseInsensitive)) return true;
        vistos.append(el);
        r += QLatin1Char(' ') + el;
        return true;
      });
    }
    resultado = r;
  });
  return resultado;
}

void DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo) {
  arreglo = QStringList{QString()};
  protegido(QStringLiteral("DescomponeSerieLote"), {&Serie_Lote}, [&] { arreglo = divide(Serie_Lote); });
}

QStringList DescomponeSerieLote(const QString& Serie_Lote) {
  QStringList arreglo;
  DescomponeSerieLote(Serie_Lote, arreglo);
  return arreglo;
}

void DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                    QStringList& ArrPosiciones, QStringList& ArrCantidades, QStringList& ArrLote) {
  ArrPosiciones = QStringList{QString()};
  ArrCantidades = QStringList{QString()};
  ArrLote = QStringList{QString()};
  protegido(QStringLiteral("DescomponePosicionCantidadLote"), {&Posicion_Lote, &PIPELotes}, [&] {
    QStringList posiciones{QString()};
    QStringList cantidades{QString()};
    const QString t = sinPipeInicial(Posicion_Lote);
    if (t.contains(kPipe)) {
      recorreElementos(t, [&](QStringView e) {
        posiciones.back() = recortado(e);
        posiciones.append(QString());
        return true;
      });
      for (qsizetype i = 0; i + 1 < posiciones.size(); ++i) {
        const qsizetype estrella = posiciones[i].indexOf(QLatin1Char('*'));
        if (estrella >= 0) {
          cantidades.back() = posiciones[i].mid(estrella + 1);
          posiciones[i].truncate(estrella);
        }
        cantidades.append(QString());
      }
    }
    ArrPosiciones = posiciones;
    ArrCantidades = cantidades;
  });
  protegido(QStringLiteral("DescomponePosicionCantidadLote"), {&PIPELotes}, [&] { ArrLote = divide(PIPELotes); });
}

int32_t Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar) {
  if (PipeSeries.isEmpty() && PIPELotes.isEmpty()) return 0;  // a line without lots: most of a voucher's
  int32_t cuenta = 0;
  protegido(QStringLiteral("Cuenta_Series_Lotes"), {&PipeSeries, &PIPELotes}, [&] {
    QStringList S = divide(PipeSeries);
    QStringList L = divide(PIPELotes);
    // Series decide alone when there are any; otherwise the lots.
    if (!PipeSeries.isEmpty()) {
      L = QStringList(S.size(), QString());
    } else if (!PIPELotes.isEmpty()) {
      S = QStringList(L.size(), QString());
    }
    if (SinConsolidar) {
      cuenta = static_cast<int32_t>(S.size() - 1);
      return;
    }
    QStringList contados;
    for (qsizetype i = 0; i < S.size(); ++i) {
      const QString par = rt::Trim(S[i]) + kPipe + rt::Trim(L[i]);
      if (esBlanco(QString(par).remove(kPipe)) || contados.contains(par, Qt::CaseInsensitive)) continue;
      contados.append(par);
    }
    cuenta = static_cast<int32_t>(contados.size());
  });
  return cuenta;
}

QString Cuenta_Series_Lotes(QString& Lotes, const QString& Cantidades) {
  QString resultado;
  protegido(QStringLiteral("Cuenta_Series_Lotes"), {&Lotes, &Cantidades}, [&] {
    Lotes.remove(kMarcaLote);
    QStringList Q = divide(Cantidades);
    const QStringList L = divide(Lotes);
    if (Cantidades.isEmpty() && !Lotes.isEmpty()) Q = QStringList(L.size(), QString());
    QString r;
    for (qsizetype i = 0; i < L.size(); ++i) {
      if (i >= Q.size() || !mayorQueCero(Q[i])) continue;
      r += L[i] + QLatin1Char(' ');
    }
    resultado = r;
  });
  return resultado;
}

QString ExtraeSerieLoteConValor(QString& Serie, QString& Lote) {
  Lote.remove(kMarcaLote);
  Serie.remove(kMarcaLote);
  const QStringList L = divide(Lote);
  const QStringList V = divide(Serie);
  for (qsizetype i = 0; i < V.size(); ++i) {
    if (mayorQueCero(V[i])) return i < L.size() ? L[i] : QString();
  }
  return {};
}

void LotesConCantidad(const QString& Serie, const QString& Lote, QString& Lotes, QString& Cantidades) {
  Lotes.clear();
  Cantidades.clear();
  const QStringList L = divide(QString(Lote).remove(kMarcaLote));
  const QStringList V = divide(QString(Serie).remove(kMarcaLote));
  for (qsizetype i = 0; i < V.size() && i < L.size(); ++i) {
    if (!mayorQueCero(V[i]) || rt::Trim(L[i]).isEmpty()) continue;
    Lotes += kPipe + rt::Trim(L[i]);
    Cantidades += kPipe + rt::Trim(V[i]);
  }
  if (Lotes.isEmpty()) return;
  Lotes += kPipe;
  Cantidades += kPipe;
}

QString ExtraeSerieLote(const QString& Serie_Lote, int16_t QuePosicion) {
  QString t = sinPipeInicial(Serie_Lote);
  if (t.isEmpty() || QuePosicion < 1) return {};
  if (!t.contains(kPipe)) t.append(kPipe);
  QString hallado;
  int32_t contador = 1;
  recorreElementos(t, [&](QStringView e) {
    if (contador == QuePosicion) {
      hallado = e.toString();
      return false;
    }
    ++contador;
    return true;
  });
  return hallado;
}

QStringList ElementosSerieLote(const QString& Serie_Lote) {
  QString t = sinPipeInicial(Serie_Lote);
  QStringList elementos;
  if (t.isEmpty()) return elementos;
  if (!t.contains(kPipe)) t.append(kPipe);
  recorreElementos(t, [&](QStringView e) {
    elementos.append(e.toString());
    return true;
  });
  return elementos;
}

int32_t Cantidad_Series_Lotes(const QString& Pipes) {
  if (Pipes.isEmpty()) return 0;
  int32_t cuenta = 0;
  protegido(QStringLiteral("Cantidad_Series_Lotes"), {&Pipes},
            [&] { cuenta = static_cast<int32_t>(divide(Pipes).size() - 1); });
  return cuenta;
}

QString InsertaCHR255(const QString& iPipe) {
  QString resto = iPipe.mid(1);
  resto.replace(kPipe, QString(kMarcaLote) + kPipe);
  return kPipe + resto;
}

int32_t Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote) {
  int32_t posicion = 0;
  protegido(QStringLiteral("Busca_Lotes_Series"), {&PipeSeriesLotes, &QueSerieLote}, [&] {
    const QString t = sinPipeInicial(PipeSeriesLotes);
    if (!t.contains(kPipe)) {
      posicion = 0;
      return;
    }
    const QString buscado = rt::Trim(QueSerieLote);
    int32_t contador = 1;
    recorreElementos(t, [&](QStringView e) {
      if (mismoTexto(recortado(e), buscado)) return false;
      ++contador;
      return true;
    });
    posicion = contador;
  });
  return posicion;
}

}  // namespace stock
