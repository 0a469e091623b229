#pragma once
// A session on a temporary database for the stock posting: the operator's business unit set,
// an article grid of one header row and the lines a test gives, a posting object whose
// discharge and cost entry record their calls, and readers of the INSERTs it collects.

#include "common/LineRecord.h"
#include "common/ScriptsTestSupport.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ActualizaStock.h"

#include <QMap>
#include <QStringList>
#include <utility>
#include <vector>

namespace stocktest {

namespace col = common::ColArticulo;

class SesionStock : public scriptstest::SesionScripts {
 public:
  // `tiposBase` false: the caller brings its own voucher types (the demo).
  explicit SesionStock(const QString& filas = QString(), bool tiposBase = true) : scriptstest::SesionScripts(filas) {
    Session::current().UnegocioSesion = QStringLiteral("   1");
    if (!tiposBase) return;
    // Every type the stock tests move has its row (a missing type is told to the operator); the
    // test's own rows come first and stay.
    QString tipos;
    for (const char* t : {"FC", "ND", "NC", "RM", "TK", "TKFC", "FP", "IR", "AJP", "AJN", "VS", "TR", "RMC", "NCC", "FCC", "NDC",
                          "LNCC", "LNDC", "FPC", "PE", "OT", "NP", "PR", "RE", "DV", "CI", "DP", "FCE", "AJ", "OP"})
      tipos += QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, ES) SELECT '%1', 1, '' WHERE NOT EXISTS "
                              "(SELECT 1 FROM V_TA_CPTE WHERE CODIGO = '%1')\n")
                   .arg(QLatin1String(t));
    db.execute(tipos);
  }
};

inline QString config(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', '") + clave +
         QStringLiteral("', '") + valor + QStringLiteral("')\n");
}

using Celdas = std::vector<std::pair<int, QString>>;

// An article line: code, quantity and unit, then the cells given.
inline Celdas linea(const QString& articulo, const QString& cantidad, Celdas resto = {}) {
  Celdas c{{col::IdArticulo, articulo}, {col::Descripcion, QStringLiteral("ARTICULO ") + articulo},
           {col::UD, QStringLiteral("UN")}, {col::Cant, cantidad}};
  for (auto& p : resto) c.push_back(std::move(p));
  return c;
}

inline ui::FlexGrid grilla(const std::vector<Celdas>& lineas) {
  ui::FlexGrid g(static_cast<int>(lineas.size()) + 1, col::kColumnas);
  for (int r = 0; r < static_cast<int>(lineas.size()); ++r)
    for (const auto& [c, t] : lineas[r]) g.setTextMatrix(r + 1, c, t);
  return g;
}

// The discharge and the cost entry, recorded.
class PosteoPrueba : public stock::PosteoStock {
 public:
  struct Descarga {
    int16_t signo, pasada;
    float secuencia;
  };
  std::vector<Descarga> descargas;
  std::vector<std::pair<int16_t, int32_t>> asientos;  // entry type, grid row
  QString loteAutomatico;                              // empty: the real query

  void DescargaInsumos(stock::CorridaStock& c) override { descargas.push_back({c.Signo, c.Pasada, c.Secuencia}); }
  QString GeneraAsientoStock(ui::FlexGrid&, QString&, QString&, QString&, QString&, QString&, QString&, bool&,
                             int16_t TipoMov, int32_t SoloRegistro, int16_t&) override {
    asientos.emplace_back(TipoMov, SoloRegistro);
    return QStringLiteral("\r\n--ASIENTO %1").arg(TipoMov);
  }
  QString ObtieneLoteAutomatico() override {
    return loteAutomatico.isEmpty() ? stock::PosteoStock::ObtieneLoteAutomatico() : loteAutomatico;
  }
};

// The arguments of a run, as the save passes them unless a test changes them.
struct Corrida {
  QString TC = QStringLiteral("FC");
  QString SucNroLetra = QStringLiteral("000100000077B");
  QString IdComplemento = QStringLiteral("0");
  QString fecha = QStringLiteral("15/03/2024");
  QString IdDeposito = QStringLiteral("1");
  QString IdDepositoDestino;
  QString IdMotivoStock;
  QString TcOrigen;
  QString ComprobanteOrigen;
  bool EsTransferencia = false;
  QString Cuenta = QStringLiteral("C0001");
  bool GeneraSentenciaSQL = true;
  QString SQLTemp;
  int16_t HayError = 99;
  QString IdTecnico = QStringLiteral("Null");
  QString LoteFijo, Aduana, LoteOrigen;
  int16_t SignoRemota = 0;
  bool MuestraCartel = false;
  QString IdVendedor = QStringLiteral("V1  ");
  float SecuenciaFija = 0;
  QString ArtMoneda = QStringLiteral("1");
  rt::Money ArtCotizacion = rt::Money::fromUnits(1);

  void corre(stock::PosteoStock& p, ui::FlexGrid& g) {
    p.ActualizaStock(g, TC, SucNroLetra, IdComplemento, fecha, IdDeposito, IdDepositoDestino, IdMotivoStock, TcOrigen,
                     ComprobanteOrigen, EsTransferencia, Cuenta, GeneraSentenciaSQL, SQLTemp, HayError, IdTecnico,
                     LoteFijo, Aduana, LoteOrigen, SignoRemota, MuestraCartel, IdVendedor, SecuenciaFija, ArtMoneda,
                     ArtCotizacion);
  }
};

// The statements of SQLTemp (each after a CR).
inline QStringList sentencias(const QString& sql) {
  QStringList out;
  for (const QString& s : sql.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
    if (!s.trimmed().isEmpty()) out << s;
  return out;
}

// The columns and literals of one "INSERT INTO T(a,b) VALUES (x,y)".
inline QMap<QString, QString> columnas(const QString& insert) {
  const int a = insert.indexOf(QLatin1Char('('));
  const int v = insert.indexOf(QLatin1String(") VALUES ("));
  const QStringList nombres = insert.mid(a + 1, v - a - 1).split(QLatin1Char(','));
  QStringList valores;
  QString actual;
  bool enTexto = false;
  const QString resto = insert.mid(v + 10, insert.size() - v - 11);
  for (QChar ch : resto) {
    if (ch == QLatin1Char('\'')) enTexto = !enTexto;
    if (ch == QLatin1Char(',') && !enTexto) {
      valores << actual;
      actual.clear();
    } else {
      actual += ch;
    }
  }
  valores << actual;
  QMap<QString, QString> m;
  for (int i = 0; i < nombres.size() && i < valores.size(); ++i) m.insert(nombres[i].toUpper(), valores[i]);
  return m;
}

// The stock rows of a run, in order.
inline QList<QMap<QString, QString>> filasStock(const QString& sqlTemp) {
  QList<QMap<QString, QString>> out;
  for (const QString& s : sentencias(sqlTemp))
    if (s.startsWith(QLatin1String("INSERT INTO V_MV_STOCK"))) out << columnas(s);
  return out;
}

}  // namespace stocktest
