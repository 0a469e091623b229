#pragma once
// Five years of a busy shop on the demo database, to measure whether a counter operation costs
// more as the history grows: `historia()` is the file, made once per build folder (beside the
// shared templates, named after the schema, the demo, the generator and the size) and kept.
// Deterministic: the same build makes the same rows.
//
// Made on the demo's file through the schema's own triggers (every stock, customer and voucher
// balance is the one the program keeps, nothing written to a balance directly), in one
// transaction of prepared statements, without a journal. Of every hundred vouchers: 55 fiscal tickets B and 25
// electronic invoices B to the final consumer (C0090), 8 electronic invoices A and 2 credit notes
// A to the customers, 4 orders, 3 delivery notes of those orders and 3 collections of the
// invoices; about one in a hundred annulled. Customers: a few thousand, C0001 among the busiest
// (its invoices all paid and its orders all delivered).
// Each voucher holds one to three lines of the 200,000 articles (one in ten the demo's 1001 or
// 1002), a stock movement per line of the sales, returns and deliveries, and the entry lines of
// its customer, sales and VAT. A sale in cash (every ticket and final consumer's invoice, half the
// invoices A, all of C0001's) is paid by its receipt, as the save writes them together: the
// receipt, its cash entry and its application to the sale.
//
// The history ends the day before the demo's month begins (December 2026), so that a day of the
// demo's holds the same vouchers on both files. Full size: 1,000,000 vouchers, 200,000
// articles, 3,000 customers; the smoke run a hundredth.

#include "BaseDemo.h"
#include "Escala.h"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/SqliteEngine.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace benchmain {

struct TamanoHistoria {
  int comprobantes, articulos, clientes;
};

// VENTAS_HISTORIA_COMPROBANTES: another number of vouchers for a run by hand (a disk without room
// for the full file's four gigabytes).
inline TamanoHistoria tamanoHistoria() {
  const int pedidos = qEnvironmentVariableIntValue("VENTAS_HISTORIA_COMPROBANTES");
  return {pedidos > 0 ? pedidos : tamano(1000000), tamano(200000), humo() ? 100 : 3000};
}

namespace historia_detalle {

// A deterministic generator (splitmix64): the same seed, the same shop.
class Azar {
 public:
  explicit Azar(uint64_t semilla) : s_(semilla) {}
  uint64_t siguiente() {
    uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int hasta(int n) { return int(siguiente() % uint64_t(n)); }

 private:
  uint64_t s_;
};

class Sentencia {
 public:
  Sentencia(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) falla(sql);
  }
  ~Sentencia() { sqlite3_finalize(st_); }
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;
  Sentencia& texto(int i, const std::string& v) {
    sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Sentencia& numero(int i, double v) {
    sqlite3_bind_double(st_, i, v);
    return *this;
  }
  Sentencia& entero(int i, long long v) {
    sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  Sentencia& nulo(int i) {
    sqlite3_bind_null(st_, i);
    return *this;
  }
  void corre() {
    if (sqlite3_step(st_) != SQLITE_DONE) falla(sqlite3_sql(st_));
    sqlite3_reset(st_);
  }

 private:
  [[noreturn]] void falla(const char* sql) {
    std::fprintf(stderr, "historia: %s\n%s\n", sqlite3_errmsg(db_), sql);
    std::abort();
  }
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

inline void exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "historia: %s\n%s\n", error ? error : "", sql);
    std::abort();
  }
}

inline std::string ceros(long long n, int ancho) {
  std::string s = std::to_string(n);
  return s.size() >= size_t(ancho) ? s : std::string(size_t(ancho) - s.size(), '0') + s;
}
inline std::string derecha(const std::string& s, int ancho) {
  return s.size() >= size_t(ancho) ? s : std::string(size_t(ancho) - s.size(), ' ') + s;
}
inline std::string articulo(long long n) { return derecha(std::to_string(n), 25); }
inline std::string cliente(int n) { return "H" + ceros(n, 5); }

// What every voucher kind writes.
struct Clase {
  const char* tc;  // as the save stores it, four characters
  const char* corto;
  const char* sucursal;
  char letra;
  int signoStock;  // 0: no stock movement
  bool consumidorFinal, asiento, electronico;
};

// The kinds, each numbered on its own (on points of sale of their own, so that the demo's series
// and the vouchers the benchmarks save go on as on the fresh demo); `claseDe(r)` for r in 0-99 draws one.
inline const Clase kClases[7] = {
    {"TK  ", "TK", "0006", 'B', -1, true, true, false},   {"FC  ", "FC", "0007", 'B', -1, true, true, true},
    {"FC  ", "FC", "0007", 'A', -1, false, true, true},   {"NC  ", "NC", "0007", 'A', 1, false, true, true},
    {"NP  ", "NP", "0008", 'X', 0, false, false, false},  {"RM  ", "RM", "0008", 'R', -1, false, false, false},
    {"CBCT", "CBCT", "0008", 'X', 0, false, true, false},
};
inline int claseDe(int r) { return r < 55 ? 0 : r < 80 ? 1 : r < 88 ? 2 : r < 90 ? 3 : r < 94 ? 4 : r < 97 ? 5 : 6; }

inline void genera(const QString& archivo, const TamanoHistoria& t) {
  QElapsedTimer reloj;
  reloj.start();
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';'));
  // Minutes of work in one transaction: no statement time-out.
  c.setCommandTimeout(0);
  sqlite3* db = static_cast<db::sqlite::SqliteEngine*>(c.engine())->handle();
  exec(db, "PRAGMA cache_size = -1048576");
  exec(db, "PRAGMA synchronous = OFF");
  // Each row's statement journal (its triggers touch a dozen pages already changed in the
  // transaction) kept in memory, not spilled to a file at every statement.
  exec(db, "PRAGMA temp_store = MEMORY");
  // No journal while it is made (a file that fails is thrown away): a shop's years take no disk
  // twice. The program's own mode back at the end.
  exec(db, "PRAGMA journal_mode = OFF");
  exec(db, "BEGIN IMMEDIATE");
  Azar azar(20260101);

  {
    Sentencia a(db, "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, SUSPENDIDO, pesable, PRECIO1, COSTO, "
                    "Moneda, Exento, Impuestos, iTc, TasaIVA, codigobarra) VALUES (?, ?, 'UN  ', 'UN  ', 0, 0, ?, 60, '1', 0, 0, 0, "
                    "21, ?)");
    Sentencia p(db, "INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, "
                    "Impuestos) VALUES (?, '   1', 'V', ?, 60, '1', 0, 0, 0)");
    // Each article's opening stock, a movement of its own (its balance kept by the triggers).
    Sentencia s(db, "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, IDUNIDADBASE, "
                    "CANTIDAD, CANTIDADUD, FECHA, ANULADO) VALUES ('AJP ', '000800000001X', 0, '   1', ?, 'UN  ', 'UN  ', ?, ?, "
                    "'2021-11-30 00:00:00', 0)");
    for (int i = 0; i < t.articulos; ++i) {
      const std::string id = articulo(100000 + i);
      const double precio = 100 + i % 50;
      a.texto(1, id).texto(2, "ARTICULO HISTORIA " + std::to_string(i)).numero(3, precio)
          .texto(4, derecha(std::to_string(7791000000000LL + i), 25)).corre();
      p.texto(1, id).numero(2, precio).corre();
      s.texto(1, id).numero(2, 5000).numero(3, 5000).corre();
    }
    // The demo's 1001 and 1002, on one line in ten.
    for (const char* id : {"                     1001", "                     1002"})
      s.texto(1, id).numero(2, 1000000).numero(3, 1000000).corre();
    Sentencia m(db, "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Iva, "
                    "documento_tipo, NUMERO_DOCUMENTO, Dada_De_Baja) VALUES (?, ?, ?, ?, 'CL', 'Calle', '1', 'Localidad', '1', '80', ?, 0)");
    for (int i = 1; i <= t.clientes; ++i) {
      const std::string nombre = "Cliente Historia " + std::to_string(i);
      m.texto(1, cliente(i)).texto(2, nombre).texto(3, nombre).texto(4, nombre).texto(5, "30" + ceros(i, 8) + "1").corre();
    }
  }

  Sentencia cpte(db, "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, "
                     "FechaHora_Grabacion, anulada, Importe, Importe_S_IVA, NetoGravado, AlicIva, ImporteIVA, Moneda, Cotizacion, "
                     "CONDICIONIVA, UNEGOCIO, USUARIO, APROBADO, FINALIZADA, BLOQUEADA, Complementario, Impreso, IDDEPOSITO, "
                     "TcOrigen, ComprobanteOrigen, IdReparto) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 21, ?, '1', 1, ?, "
                     "'   1', 'DEMO', 1, ?, 0, 0, 1, '   1', ?, ?, 0)");
  Sentencia linea(db, "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, IDUNIDAD, "
                      "IdUnidadBase, CantidadUD, IMPORTE, IMPORTE_S_IVA, AlicIVA, Exento, Total, TotalFinal, IdLista, Costo, "
                      "Secuencia) VALUES (?, ?, 0, ?, ?, ?, 'UN  ', 'UN  ', ?, ?, ?, 21, 0, ?, ?, '   1', 60, ?)");
  Sentencia stock(db, "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, IDUNIDADBASE, "
                      "CANTIDAD, CANTIDADUD, FECHA, ANULADO) VALUES (?, ?, 0, '   1', ?, 'UN  ', 'UN  ', ?, ?, ?, ?)");
  Sentencia asiento(db, "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, DETALLE, "
                        "FECHA, IdCajas, LIVA_TOTAL, TC_ORIGEN, CPTE_ORIGEN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '   1', ?, ?, ?)");
  Sentencia aplica(db, "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                       "NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  Sentencia cae(db, "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE, VtoCAE) VALUES (?, ?, ?, ?)");

  // The last voucher of each customer and kind still open to a credit note, a delivery or a
  // collection (its key and amount).
  struct Abierto {
    std::string id;
    double importe = 0;
  };
  std::vector<Abierto> facturas(size_t(t.clientes + 2)), pedidos(size_t(t.clientes + 2));
  long long numeros[7] = {};
  // The five years before the demo's month: a day of the demo's is the same day on both files.
  const QDateTime inicio(QDate(2021, 12, 1), QTime(8, 0));
  const long long segundos = 5LL * 365 * 86400;
  for (int i = 0; i < t.comprobantes; ++i) {
    if (i > 0 && i % (t.comprobantes / 10) == 0)
      std::fprintf(stderr, "historia: %d de %d comprobantes, %.0f s\n", i, t.comprobantes, double(reloj.elapsed()) / 1000);
    const int clave = claseDe(azar.hasta(100));
    const Clase& k = kClases[clave];
    const long long numero = ++numeros[clave];
    // One in five of the customers' invoices, orders and deliveries is C0001's: its invoices all
    // in cash and its orders all delivered, so that what it owes and what it has pending are the
    // demo's on both files however long its history.
    const bool deC0001 = (clave == 2 || clave == 4 || clave == 5) && azar.hasta(5) == 0;
    const int quien = k.consumidorFinal ? 0 : deC0001 ? t.clientes + 1 : 1 + azar.hasta(t.clientes);
    const std::string cuenta = k.consumidorFinal ? "C0090" : quien == t.clientes + 1 ? "C0001" : cliente(quien);
    const std::string nombre = k.consumidorFinal ? "Consumidor Final" : quien == t.clientes + 1 ? "Juan Perez" : "Cliente Historia";
    const std::string num = ceros(numero, 8);
    const std::string id = std::string(k.sucursal) + num + k.letra;
    const QDateTime cuando = inicio.addSecs(segundos * i / t.comprobantes);
    const std::string fecha = cuando.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    const std::string hora = cuando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const bool anulada = azar.hasta(100) == 0;
    std::string tcOrigen, cpteOrigen;
    Abierto* origen = nullptr;
    if (clave == 3 || clave == 6) origen = &facturas[size_t(quien)];
    if (clave == 5) origen = &pedidos[size_t(quien)];
    if (origen && origen->id.empty()) origen = nullptr;

    // Lines (none in a collection).
    double neto = 0;
    const int lineas = clave == 6 ? 0 : 1 + azar.hasta(3);
    for (int l = 1; l <= lineas; ++l) {
      const long long art = azar.hasta(10) == 0 ? 1001 + azar.hasta(2) : 100000 + azar.hasta(t.articulos);
      const double cantidad = 1 + azar.hasta(4), precio = art < 100000 ? 100 : 100 + (art - 100000) % 50;
      const double importe = cantidad * precio;
      neto += importe;
      const std::string ida = articulo(art);
      linea.texto(1, k.tc).texto(2, id).texto(3, ida).texto(4, "ARTICULO").numero(5, cantidad).numero(6, cantidad)
          .numero(7, precio).numero(8, precio).numero(9, importe).numero(10, importe * 1.21).entero(11, l).corre();
      if (k.signoStock != 0)
        stock.texto(1, k.tc).texto(2, id).texto(3, ida).numero(4, k.signoStock * cantidad).numero(5, k.signoStock * cantidad)
            .texto(6, fecha).entero(7, anulada ? 1 : 0).corre();
    }
    double total = neto * 1.21;
    if (clave == 6) total = origen ? origen->importe : 1000 + azar.hasta(100000) / 100.0;
    const double iva = total - total / 1.21;
    if (clave == 5 && origen) {
      tcOrigen = "NP";
      cpteOrigen = origen->id;
    }
    // Orders are delivered but those of the last month, still pending; C0001's all delivered, so
    // that its pending orders are the demo's on both files.
    const bool finalizada = clave == 4 && (i < t.comprobantes - t.comprobantes / 60 || cuenta == "C0001");
    cpte.texto(1, k.tc).texto(2, id).texto(3, cuenta).texto(4, nombre).texto(5, k.sucursal).texto(6, num)
        .texto(7, std::string(1, k.letra)).texto(8, fecha).texto(9, hora).entero(10, anulada ? 1 : 0).numero(11, total)
        .numero(12, total - iva).numero(13, total - iva).numero(14, iva).texto(15, k.consumidorFinal ? "5" : "1")
        .entero(16, finalizada ? 1 : 0);
    if (tcOrigen.empty())
      cpte.nulo(17).nulo(18);
    else
      cpte.texto(17, tcOrigen).texto(18, cpteOrigen);
    cpte.corre();
    if (k.electronico)
      cae.texto(1, k.tc).texto(2, id).texto(3, "7" + ceros(i, 13)).texto(4, cuando.addDays(10).toString(QStringLiteral("yyyyMMdd")).toStdString())
          .corre();

    // The entry: the customer's line, the sales and the VAT (a credit note the other way), or a
    // collection's cash and customer.
    if (k.asiento) {
      int secuencia = 0;
      const auto linea = [&](const char* cuentaLinea, const std::string& otra, const char* dh, double importe, const char* detalle) {
        asiento.entero(1, ++secuencia).texto(2, k.corto).texto(3, k.sucursal).texto(4, num).texto(5, std::string(1, k.letra))
            .texto(6, otra.empty() ? std::string(cuentaLinea) : otra).texto(7, dh).numero(8, importe).texto(9, detalle)
            .texto(10, fecha).numero(11, total).texto(12, k.corto).texto(13, id).corre();
      };
      const bool credito = clave == 3;
      if (clave == 6) {
        linea("1.1.1.01", {}, "D", total, "Cobranza");
        linea(nullptr, cuenta, "H", total, "Cobranza");
      } else {
        linea(nullptr, cuenta, credito ? "H" : "D", total, "Venta");
        linea("4.1.1.01", {}, credito ? "D" : "H", total - iva, "Venta");
        linea("2.1.3.01", {}, credito ? "D" : "H", iva, "IVA");
      }
      if (anulada) {
        // The annulment's reversing entry.
        linea(nullptr, cuenta, credito || clave == 6 ? "D" : "H", total, "Anulacion");
        linea("4.1.1.01", {}, credito || clave == 6 ? "H" : "D", total, "Anulacion");
      }
    }
    // Applications: a collection or a credit note takes what the invoice owed; a delivery note
    // delivers its order.
    if (origen && !anulada) {
      const double importe = clave == 5 ? 0 : std::min(total, origen->importe);
      const std::string& o = origen->id;
      aplica.texto(1, cuenta).texto(2, k.corto).texto(3, k.sucursal).texto(4, num).texto(5, std::string(1, k.letra)).texto(6, id)
          .texto(7, clave == 5 ? "NP" : "FC").texto(8, o.substr(0, 4)).texto(9, o.substr(4, 8)).texto(10, o.substr(12, 1))
          .texto(11, o);
      if (clave == 5)
        aplica.nulo(12);
      else
        aplica.numero(12, importe);
      aplica.corre();
      origen->id.clear();
    }
    // A sale in cash (every ticket and final consumer's invoice, half the invoices A) is paid by
    // its receipt, saved with it: the receipt, its entry and its application to the sale.
    const bool contado = !anulada && (k.consumidorFinal || (clave == 2 && (deC0001 || azar.hasta(2) == 0)));
    if (contado) {
      const Clase& r = kClases[6];
      const std::string nr = ceros(++numeros[6], 8);
      const std::string idr = std::string(r.sucursal) + nr + r.letra;
      cpte.texto(1, r.tc).texto(2, idr).texto(3, cuenta).texto(4, nombre).texto(5, r.sucursal).texto(6, nr)
          .texto(7, std::string(1, r.letra)).texto(8, fecha).texto(9, hora).entero(10, 0).numero(11, total).numero(12, total)
          .numero(13, 0).numero(14, 0).texto(15, k.consumidorFinal ? "5" : "1").entero(16, 0).nulo(17).nulo(18).corre();
      int secuencia = 0;
      for (const auto& [cuentaLinea, dh] : {std::pair{std::string("1.1.1.01"), "D"}, {cuenta, "H"}})
        asiento.entero(1, ++secuencia).texto(2, r.corto).texto(3, r.sucursal).texto(4, nr).texto(5, std::string(1, r.letra))
            .texto(6, cuentaLinea).texto(7, dh).numero(8, total).texto(9, "Contado").texto(10, fecha).numero(11, total)
            .texto(12, r.corto).texto(13, idr).corre();
      aplica.texto(1, cuenta).texto(2, r.corto).texto(3, r.sucursal).texto(4, nr).texto(5, std::string(1, r.letra)).texto(6, idr)
          .texto(7, k.corto).texto(8, k.sucursal).texto(9, num).texto(10, std::string(1, k.letra)).texto(11, id).numero(12, total)
          .corre();
    }
    if (!anulada && !contado && clave == 2) facturas[size_t(quien)] = {id, total};
    if (!anulada && clave == 4) pedidos[size_t(quien)] = {id, total};
  }
  exec(db, "COMMIT");
  exec(db, "PRAGMA journal_mode = WAL");
  c.Close();
  std::fprintf(stderr, "historia: %d comprobantes, %d articulos, %d clientes en %.1f s, %.0f MB\n", t.comprobantes, t.articulos,
               t.clientes, double(reloj.elapsed()) / 1000, double(QFileInfo(archivo).size()) / 1e6);
}

// Raised when what the generator writes changes: a kept file of an earlier generator is made again.
constexpr int kVersion = 6;

inline QString hazHistoria() {
  const TamanoHistoria t = tamanoHistoria();
  const QString demo = detalle::plantilla(true);
  const QFileInfo plantilla(demo);
  // Named after the schema and the demo only: the minutes it takes are not spent again for each
  // build of the database layer.
  const QString destino = plantilla.absolutePath() + QStringLiteral("/historia-") +
                          QFileInfo(detalle::nombrePlantilla(true, false)).completeBaseName().mid(5) +
                          QStringLiteral("-v%1-%2.db").arg(kVersion).arg(t.comprobantes);
  if (QFile::exists(destino)) return destino;
  QLockFile candado(destino + QStringLiteral(".lock"));
  candado.setStaleLockTime(0);
  if (!candado.lock()) std::abort();
  if (QFile::exists(destino)) return destino;
  const QString parcial = destino + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
  detalle::copiaBase(demo, parcial);
  QFile::setPermissions(parcial, QFile::ReadOwner | QFile::WriteOwner);
  genera(parcial, t);
  QFile::remove(parcial + QStringLiteral("-wal"));
  QFile::remove(parcial + QStringLiteral("-shm"));
  if (!QFile::rename(parcial, destino)) std::abort();
  // The histories of this size of earlier schemas.
  const QString sufijo = QStringLiteral("-%1.db").arg(t.comprobantes);
  for (const QString& vieja :
       QDir(plantilla.absolutePath()).entryList({QStringLiteral("historia-*") + sufijo + u'*'}, QDir::Files))
    if (!(plantilla.absolutePath() + u'/' + vieja).startsWith(destino)) QFile::remove(plantilla.absolutePath() + u'/' + vieja);
  return destino;
}

}  // namespace historia_detalle

// The kept five-year file (made when missing). A benchmark works on it in place (a copy of some
// gigabytes each run would cost more than the run) and puts back what it writes.
inline const QString& historia() {
  static const QString archivo = historia_detalle::hazHistoria();
  return archivo;
}

}  // namespace benchmain
