// The header's commercial terms: the warehouse and the seller's condition (CargarDeposito), the
// due date (ObtieneVencimiento), the days the customer file allows the seller
// (CondicionVendedorValido) and the counted or current-account choice at a point of sale
// (ConfirmaCondicionVenta).
#include "voucher/header/Cabecera.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Depositos.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QDate>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <vector>

using namespace data;

namespace voucher {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }


// The seller slots of the customer file, in the order they are compared.
const std::array<const char*, 5> kVendedores = {"idVendedor1", "idVendedor2", "idVendedor3", "idVendedor4", "idVendedor5"};

struct Tramo {
  int hasta = 0;
  int vence = 0;
};

// The due date of a band condition: the band's day of the month after the voucher's, written
// as the bands have always written it ("20/4/2024"). A day the month lacks is its last day, so
// that the label always holds a date the save can store; a Sunday moves to the Monday.
QString vencimientoPorTramos(const QDate& fecha, const std::vector<Tramo>& tramos) {
  for (const Tramo& t : tramos) {
    if (t.hasta < fecha.day()) continue;
    const QDate mes = fecha.addMonths(1);
    const int dias = QDate(mes.year(), mes.month(), 1).daysInMonth();
    const int dia = std::clamp(t.vence, 1, dias);
    const QDate vence(mes.year(), mes.month(), dia);
    if (vence.dayOfWeek() == Qt::Sunday) return rt::CStr(rt::Value(QDateTime(vence.addDays(1), QTime())));
    if (dia != t.vence) return rt::CStr(rt::Value(QDateTime(vence, QTime())));
    return QStringLiteral("%1/%2/%3").arg(t.vence, 2, 10, QLatin1Char('0')).arg(mes.month()).arg(mes.year());
  }
  return QString();
}

}  // namespace

void Cabecera::CargarDeposito() {
  DB_Dll& db = gDB();
  QLineEdit* deposito = form.CampoCabecera(QStringLiteral("IDDEPOSITO"));
  QLineEdit* vendedor = form.CampoCabecera(QStringLiteral("IdVendedor"));
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!deposito || !vendedor || !cuenta) return;

  if (!estado.mRevalidando) {
    // The seller's warehouse wins over whatever the box holds.
    if (!vendedor->text().trimmed().isEmpty()) {
      const QString w = db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), vendedor->text(), QStringLiteral("IdDeposito"),
                                      QStringLiteral("IdVendedor")).trimmed();
      if (!w.isEmpty() && !igual(w, deposito->text().trimmed())) deposito->setText(w);
    }
    // The rest only fill an empty box; blanks count as filled.
    if (deposito->text().isEmpty()) {
      const QString d =
          db.TextoPrimeraFila(QStringLiteral("SELECT IDDEPOSITO FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") +
                                  db::textLiteral(db.gUsuario),
                              QStringLiteral("IDDEPOSITO"), data::DB_Dll::SiNoAbre::Levanta)
              .trimmed();
      if (!d.isEmpty()) deposito->setText(d);
    }
    if (deposito->text().isEmpty()) {
      const QString t = db.DatosTabla(QStringLiteral("V_TA_CPTE"), form.tipos().FNTC(), QStringLiteral("IdDeposito"),
                                      QStringLiteral("Codigo")).trimmed();
      deposito->setText(!t.isEmpty() ? t : Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed());
    }
    if (deposito->text().isEmpty()) {
      const QString u = lookup::ObtieneDepositoDefault(Session::current().UsuarioLogeado).trimmed();
      if (!u.isEmpty()) deposito->setText(u);
    }

    // The condition the customer file gives this seller, from the first slot naming it.
    QLineEdit* condicion = form.CampoCabecera(QStringLiteral("IDCOND_CPRA_VTA"));
    if (condicion && !vendedor->text().isEmpty()) {
      db::Recordset rs;
      QString sql = QStringLiteral("SELECT * FROM ma_cuentasadic with(nolock) WHERE codigo = ") + db::textLiteral(cuenta->text());
      db.AbrirRecordset(sql, rs);
      if (!rs.EOF()) {
        const QString codigo = vendedor->text().trimmed();
        for (size_t n = 0; n < kVendedores.size(); ++n) {
          if (!igual(db::fieldText(rs, QLatin1String(kVendedores[n])).trimmed(), codigo)) continue;
          const QString c = db::fieldText(rs, QStringLiteral("IDCOND_CPRA_VTA_VDOR%1").arg(n + 1));
          if (!c.isEmpty()) condicion->setText(c);
          break;
        }
      }
      db.CierraRecordset(rs);
    }
  }

  // A transfer to another business unit takes the price list of the account's branch there.
  if (estado.RemitoTransferencia && !igual(estado.gUnegocioDestino, Session::current().UnegocioSesion)) {
    QLineEdit* lista = form.CampoCabecera(QStringLiteral("IDLISTA"));
    const QString s = db.DatosTabla(QStringLiteral("v_ta_unidadnegocio"), estado.gUnegocioDestino, QStringLiteral("sucursalcuenta"),
                                    QStringLiteral("codigo"));
    QString codigo = cuenta->text();
    db::Recordset rs;
    if (lista && lookup::ExisteCliPro(estado.TablaCuentas, codigo, rs, true, helper::utiles().TextoALong(s))) {
      // The account's own row (no branch) may have no transfer list of its own.
      const QString transferencia =
          rs.hasField(QStringLiteral("idlistarmtrf")) ? db::fieldText(rs, QStringLiteral("idlistarmtrf")).trimmed() : QString();
      lista->setText(!transferencia.isEmpty() ? transferencia : db::fieldText(rs, QStringLiteral("IdLista")));
    }
    db.CierraRecordset(rs);
  }
}

QString Cabecera::ObtieneVencimiento(int16_t Dias, const QString& CondVta) {
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("Fecha"));
  const QString d = caja ? caja->text() : QString();
  QString resultado = d;
  // Each step may fail: the voucher date stands then, and no message is shown.
  try {
    if (Dias != 999) return rt::CStr(rt::Value(rt::DateAdd(QStringLiteral("d"), Dias, rt::Value(d))));
    DB_Dll& db = gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT Hasta, Vence FROM v_ta_cpra_vtadias with(nolock) WHERE idcond_cpra_vta = ") +
                  db::textLiteral(helper::utiles().AjustaCodigo(CondVta.trimmed(), 4)) + QStringLiteral(" ORDER BY Hasta");
    rs.Open(db.SS_TSinonimos(sql), &db.gCnn(), db::adOpenForwardOnly, db::adLockReadOnly);
    std::vector<Tramo> tramos;
    for (; !rs.EOF(); rs.MoveNext())
      tramos.push_back({rt::toLong(rs.value(QStringLiteral("Hasta"))), rt::toLong(rs.value(QStringLiteral("Vence")))});
    db.CierraRecordset(rs);
    const QString vence = vencimientoPorTramos(rt::CDate(rt::Value(d)).date(), tramos);
    if (!vence.isEmpty()) resultado = vence;
  } catch (const rt::RuntimeError&) {
  } catch (const std::exception&) {
  }
  return resultado;
}

bool Cabecera::CondicionVendedorValido() {
  if (!CfgEsSi(Cfg(QStringLiteral("DiasSegunCV")))) return true;
  const auto caja = [this](const char* campo) {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    return c ? c->text().trimmed() : QString();
  };
  const QString vendedor = caja("IdVendedor");
  const QString condicion = caja("IDCOND_CPRA_VTA");
  if (vendedor.isEmpty() || condicion.isEmpty()) return true;

  const helper::ClsUtiles& u = helper::utiles();
  DB_Dll& db = gDB();
  const QString s = db::textLiteral(u.AjustaCodigo(vendedor, 4));
  QString sql = QStringLiteral("SELECT * FROM ma_cuentasadic with(nolock) WHERE codigo = ") + db::textLiteral(caja("CUENTA")) +
                QStringLiteral(" AND (idvendedor = ") + s;
  for (const char* v : kVendedores) sql += QStringLiteral(" OR ") + QLatin1String(v) + QStringLiteral(" = ") + s;
  sql += QLatin1Char(')');
  db::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.EOF()) {
    db.CierraRecordset(rs);
    return true;
  }
  const auto dias = [&](const QString& codigo) {
    return db.DatosTabla(QStringLiteral("v_ta_cpra_vta"), codigo, QStringLiteral("cantidaddias"), QStringLiteral("idcond_cpra_vta"));
  };
  // Null days on the voucher's condition are an error of the caller's to report.
  const QString k = dias(u.AjustaCodigo(condicion, 4).trimmed());
  if (k.isEmpty()) throw rt::RuntimeError(94, QStringLiteral("Uso no válido de Null"));
  const int K = rt::CInt(rt::Value(k));

  int C = 0;
  const std::array<std::pair<const char*, const char*>, 6> pares = {{{"idvendedor", "idcond_cpra_vta"},
                                                                      {"idvendedor1", "idcond_cpra_vta_vdor1"},
                                                                      {"idvendedor2", "idcond_cpra_vta_vdor2"},
                                                                      {"idvendedor3", "idcond_cpra_vta_vdor3"},
                                                                      {"idvendedor4", "idcond_cpra_vta_vdor4"},
                                                                      {"idvendedor5", "idcond_cpra_vta_vdor5"}}};
  for (const auto& [v, c] : pares) {
    if (!igual(db::fieldText(rs, QLatin1String(v)).trimmed(), vendedor)) continue;
    const QString cond = db::fieldText(rs, QLatin1String(c));
    if (!cond.trimmed().isEmpty()) C = rt::CInt(rt::Value(u.TextoACurrency(dias(cond))));
    break;
  }
  db.CierraRecordset(rs);

  if (C < K) {
    ui::MsgBox(QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden superar los ") + QString::number(C) +
                   QStringLiteral(" dias, segun ficha del cliente"),
               ui::vbInformation + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
    return false;
  }
  return true;
}

void Cabecera::ConfirmaCondicionVenta() {
  if (!estado.EsModoTrabajoTPV) return;
  const QString tc = form.tipos().FNTC().trimmed();
  if (!igual(tc, QStringLiteral("eFC")) && !igual(tc, QStringLiteral("FC")) && !igual(tc, QStringLiteral("FP")) &&
      !igual(tc, QStringLiteral("TKFC")))
    return;
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta || cuenta->text().isEmpty() || cuenta->text().trimmed() == Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed())
    return;

  const QString contado = QStringLiteral("C O N T A D O ");
  const QString corriente = QStringLiteral("C U E N T A   C O R R I E N T E ");
  const QString eleccion =
      lookup::gConsulta().MenuOpciones(QStringLiteral("CONDICION DE VENTA"), contado, corriente, QStringLiteral("Cancelar"));
  if (igual(eleccion, contado)) {
    estado.VentaContado = true;
  } else if (igual(eleccion, corriente)) {
    DB_Dll& db = gDB();
    db::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT TOP 1 IDCOND_CPRA_VTA FROM V_TA_Cpra_Vta with(nolock) WHERE cantidaddias > 0 ORDER BY cantidaddias");
    db.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    if (!rs.EOF())
      if (QLineEdit* condicion = form.CampoCabecera(QStringLiteral("IDCOND_CPRA_VTA")))
        condicion->setText(db::fieldText(rs, QStringLiteral("IDCOND_CPRA_VTA")));
    estado.VentaContado = false;
    db.CierraRecordset(rs);
  }
}

}  // namespace voucher
