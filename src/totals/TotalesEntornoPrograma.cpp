// The program's environment of the totals: the settings table, the main data-access object,
// the common error routine and the session.
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "totals/TotalesEntorno.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace totals {
namespace {

constexpr int kAnchoCodigo = 4;


rt::Money importe(const db::Recordset& rs, const char* campo) {
  const rt::Value& v = rs.value(QLatin1String(campo));
  return v.isNull() ? rt::Money() : rt::toMoney(v);
}

// The family's article-master program is known by its name in both editions; any other name is
// this program.
Programa programaDe(const QString& nombre) {
  const QString n = nombre.trimmed().toUpper();
  if (n == QLatin1String("V_MA_ARTICULOS") || n == QLatin1String("QB_V_MA_ARTICULOS")) return Programa::MaestroArticulos;
  return Programa::Ventas;
}

class EntornoPrograma : public TotalesEntorno {
 public:
  explicit EntornoPrograma(BuscadorArticulo buscaArticulo) : buscaArticulo_(std::move(buscaArticulo)) {
    const data::Session& s = data::Session::current();
    // This is the sales program: the family's other programs set their own.
    sesion.programa = programaDe(data::gDB().programa());
    sesion.UnidadMedidaM3 = s.UnidadM3;
    sesion.UnidadMedidaBL = s.UnidadBL;
    sesion.UnidadMedidaKG = s.UnidadKG;
    sesion.ModoMaderera = s.ModoMaderera;
    sesion.MultiplesMonedas = s.MultiplesMonedas;
  }

  QString Cfg(const QString& clave) override { return data::Cfg(clave); }

  std::optional<QString> CuitUnidadNegocio(const QString& unidad) override {
    db::Recordset rs;
    if (!data::gDB().ExisteEnTabla(QStringLiteral("v_ta_unidadNegocio"), codigo(unidad), QStringLiteral("codigo"), &rs))
      return std::nullopt;
    const QString cuit = db::fieldText(rs, "Cuit");
    data::gDB().CierraRecordset(rs);
    return cuit;
  }

  std::optional<bool> TareaExenta(const QString& idTarea) override {
    db::Recordset rs;
    if (!data::gDB().ExisteEnTabla(QStringLiteral("V_TA_TAREAS"), codigo(idTarea), QStringLiteral("IDTAREA"), &rs))
      return std::nullopt;
    const rt::Value& v = rs.value(QStringLiteral("Exento"));
    const bool exenta = !v.isNull() && !rt::toText(v).isEmpty() && rt::toBool(v);
    data::gDB().CierraRecordset(rs);
    return exenta;
  }

  int ManejaError(const rt::RuntimeError& error, const QString& rutina) override {
    return common::ManejaError(error, 18, rutina);
  }

  // A task line is totalled in microseconds, and a scan totals the voucher twice in one key
  // press: letting the events through at each line only painted, halfway through the key press,
  // a window the rest of it changes at once. They are let through when 100 ms have passed since
  // they last were here, so that a long pass still keeps the window painted.
  void DejaRepintar() override {
    if (!QCoreApplication::instance()) return;
    static QElapsedTimer ultimoPase;
    if (ultimoPase.isValid() && ultimoPase.elapsed() < 100) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ultimoPase.start();
  }

  bool EsAgenteRetencionGanancias() override { return data::EsAgenteRetencionGanancias(); }
  bool EsAgentePercepcion() override { return data::EsAgentePercepcion(); }

  std::optional<FilaPercepcion> Percepcion(const QString& idPercepcion) override {
    data::DB_Dll& db = data::gDB();
    QString sql = QStringLiteral("SELECT * FROM V_Ta_Percepcion with(nolock) WHERE IdPercepcion = ") +
                  literal(helper::utiles().AjustaCodigo(idPercepcion, kAnchoCodigo));
    db::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() == 0 || rs.EOF()) {
      if (rs.State() != 0) db.CierraRecordset(rs);
      return std::nullopt;
    }
    FilaPercepcion f;
    const rt::Value& p = rs.value(QStringLiteral("Percepcion"));
    f.Percepcion = p.isNull() ? 0 : rt::toDouble(p);
    f.MinimoNoImponible = importe(rs, "MinimoNoImponible");
    f.CIVA_Excluir3 = db::fieldText(rs, "CIVA_Excluir3");
    db.CierraRecordset(rs);
    return f;
  }

  QString AlicuotaIIBB() override { return data::estado<EstadoTotales>().AlicuotaIIBB; }

  std::optional<LibroIvaCompras> LibroIva(const QString& cuenta, const QString& tc, const QString& sucursal,
                                          const QString& numero, const QString& letra) override {
    data::DB_Dll& db = data::gDB();
    QString sql = QStringLiteral("SELECT * FROM libroivacompras WHERE cuenta = ") + literal(cuenta) +
                  QStringLiteral(" AND tc = ") + literal(tc) + QStringLiteral(" AND sucursal = ") + literal(sucursal) +
                  QStringLiteral(" AND numero = ") + literal(numero) + QStringLiteral(" AND letra = ") + literal(letra);
    db::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() == 0 || rs.EOF()) {
      if (rs.State() != 0) db.CierraRecordset(rs);
      return std::nullopt;
    }
    LibroIvaCompras l;
    l.LIVA_TOTAL = importe(rs, "LIVA_TOTAL");
    l.liva_impnetograv = importe(rs, "liva_impnetograv");
    l.LIVA_ImpNetoNGrav = importe(rs, "LIVA_ImpNetoNGrav");
    l.Liva_AlicIva = db::fieldText(rs, "Liva_AlicIva");
    l.Liva_AlicIva2 = db::fieldText(rs, "Liva_AlicIva2");
    l.Liva_AlicIva3 = db::fieldText(rs, "Liva_AlicIva3");
    l.Liva_AlicIvaRec = db::fieldText(rs, "Liva_AlicIvaRec");
    l.Liva_ImpIva = importe(rs, "Liva_ImpIva");
    l.Liva_ImpIva2 = importe(rs, "Liva_ImpIva2");
    l.Liva_ImpIva3 = importe(rs, "Liva_ImpIva3");
    l.Liva_ImpIvaRec = importe(rs, "Liva_ImpIvaRec");
    l.Liva_Exento = importe(rs, "Liva_Exento");
    l.Liva_Ret_IBtos = importe(rs, "Liva_Ret_IBtos");
    l.Liva_Ret_Perc = importe(rs, "Liva_Ret_Perc");
    db.CierraRecordset(rs);
    return l;
  }

  std::optional<std::array<double, 5>> DescuentosCondicionCompra(const QString& proveedor,
                                                                 const QString& condicion) override {
    data::DB_Dll& db = data::gDB();
    QString sql = QStringLiteral("SELECT * FROM C_PROVEEDORES_CCOMPRA with(nolock) WHERE IDPROVEEDOR = ") +
                  literal(proveedor) + QStringLiteral(" AND IDCOND_CPRA_VTA = ") +
                  literal(helper::utiles().AjustaCodigo(condicion, kAnchoCodigo));
    db::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() == 0 || rs.EOF()) {
      if (rs.State() != 0) db.CierraRecordset(rs);
      return std::nullopt;
    }
    std::array<double, 5> d{};
    const char* campos[] = {"PorDto1", "PorDto2", "PorDto3", "PorDto4", "PorDto5"};
    for (int i = 0; i < 5; ++i) d[i] = importe(rs, campos[i]).toDouble();
    db.CierraRecordset(rs);
    return d;
  }

  QString Operador() override { return data::Session::current().UsuarioLogeado; }

  std::optional<bool> DescuentosOperador(const QString& nombre) override {
    db::Recordset rs;
    data::DB_Dll& base = data::gDB();
    if (!base.ExisteEnTabla(QStringLiteral("TA_Usuarios"), nombre, QStringLiteral("Nombre"), &rs)) {
      // A read that failed cannot tell the right: the fields are locked rather than left open.
      if (base.gCnn().errors().Count() > 0) return false;
      return std::nullopt;
    }
    const rt::Value& v = rs.value(QStringLiteral("V_Descuentos"));
    std::optional<bool> r;
    if (!v.isNull()) r = rt::toBool(v);
    data::gDB().CierraRecordset(rs);
    return r;
  }

  void BuscaArticulo(const QString& codigo, db::Recordset& rs) override {
    if (buscaArticulo_) buscaArticulo_(codigo, rs);
    else TotalesEntorno::BuscaArticulo(codigo, rs);
  }

 private:
  BuscadorArticulo buscaArticulo_;
  static QString codigo(const QString& c) { return helper::utiles().AjustaCodigo(rt::Trim(c), kAnchoCodigo); }
  static QString literal(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
};

}  // namespace

void TotalesEntorno::BuscaArticulo(const QString& codigo, db::Recordset& rs) {
  data::DB_Dll& db = data::gDB();
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                db.SQLValue(rt::Value(helper::utiles().AjustaCodigo(rt::Trim(codigo), 25)), QStringLiteral("'"));
  db.AbrirRecordset(sql, rs);
}

void LeeFilaCotizacion(const QDateTime& momento, db::Recordset& rs) {
  data::DB_Dll& db = data::gDB();
  QString sql = QStringLiteral("SELECT TOP 1 * FROM TA_COTIZACION with(nolock) WHERE FECHA_HORA <= ") +
                db.SQLValue(rt::Value(momento), QStringLiteral("'")) + QStringLiteral(" ORDER BY FECHA_HORA DESC, ID DESC");
  db.AbrirRecordset(sql, rs);
}

rt::Money TotalesEntorno::ObtieneCotizacion(const QString& moneda, const QString& fecha) {
  const rt::Money uno = rt::Money::fromUnits(1);
  const QString codigo = rt::Trim(moneda);
  if (codigo.isEmpty()) return uno;
  const QDateTime momento =
      rt::Trim(fecha).isEmpty() ? QDateTime(FechaServidor().date(), QTime(0, 0)) : rt::CDate(rt::Value(fecha));
  db::Recordset rs;
  LeeFilaCotizacion(momento, rs);
  if (rs.EOF()) {
    data::gDB().CierraRecordset(rs);
    return uno;
  }
  const bool delMomento = rt::CDate(rs.value(QStringLiteral("FECHA_HORA"))) == momento;
  const double n = rt::Val(codigo);
  const bool entero = n == static_cast<int>(n) && codigo == QString::number(static_cast<int>(n));
  rt::Money c;
  if (entero && n >= (delMomento ? 2 : 1) && n <= 5) {
    c = importe(rs, QStringLiteral("Moneda%1").arg(static_cast<int>(n)).toLatin1().constData());
  } else {
    c = delMomento ? uno : rt::Money();
  }
  data::gDB().CierraRecordset(rs);
  return c;
}

QDateTime TotalesEntorno::FechaServidor() { return common::FechaServidor(); }

std::unique_ptr<TotalesEntorno> CreaTotalesEntorno(BuscadorArticulo buscaArticulo) {
  return std::make_unique<EntornoPrograma>(std::move(buscaArticulo));
}

}  // namespace totals
