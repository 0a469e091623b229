// The customer rules the account box and the save run: orders to another business unit, the
// applied voucher's account, a change of customer with lines, and the overdue vouchers.
#include "voucher/rules/Reglas.h"

#include "common/Formato.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Command.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <optional>

using data::Cfg;
using data::gDB;

namespace voucher {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }


// The embedded engine's answer to the overdue-vouchers procedure: the account's unpaid vouchers
// (of the seller, when one is given) due before today, oldest first.
bool comprobantesVencidos(db::Engine& engine, const QList<rt::Value>& p, db::ExecResult& result, db::Errors& errors) {
  const auto param = [&p](int i) { return i < p.size() ? rt::Trim(rt::toText(p[i])) : QString(); };
  QString sql = QStringLiteral(
                    "SELECT TC, SUBSTRING(IDCOMPROBANTE, 1, 4) AS Sucursal, SUBSTRING(IDCOMPROBANTE, 5, 8) AS Numero, "
                    "SUBSTRING(IDCOMPROBANTE, 13, 1) AS Letra, Importe, SALDO AS Saldo FROM VE_CPTES_IMPAGOS "
                    "WHERE Cuenta = ") +
                db::textLiteral(param(1)) + QStringLiteral(" AND Vencimiento < GETDATE()");
  const QString vendedor = param(2);
  if (!vendedor.isEmpty()) sql += QStringLiteral(" AND LTRIM(RTRIM(IdVendedor)) = ") + db::textLiteral(vendedor);
  sql += QStringLiteral(" ORDER BY Vencimiento, Id");
  return engine.execute(sql, result, errors);
}

void registraProcedimiento() {
  static const bool hecho = [] {
    db::sqlite::ProcedureRegistry::instance().add(QStringLiteral("KV_ComprobantesVencidos"), comprobantesVencidos);
    return true;
  }();
  (void)hecho;
}

}  // namespace

QString Reglas::ConsultaUnidadNegocio() {
  QString campo, where;
  lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
  consulta.CampoDevuelto.clear();
  consulta.ConsultaSearch(QStringLiteral("v_ta_unidadnegocio"), nullptr, QStringLiteral("CODIGO"), campo, where);
  return consulta.CampoDevuelto;
}

void Reglas::ValidaPedidoCD() {
  if (!estado.SoloNotasPedidoCD) return;
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("Cuenta"));
  QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SucursalCuenta"));
  if (cuenta) cuenta->setText(estado.CuentaCtroDist);
  if (sucursal)
    sucursal->setText(gDB().DatosTabla(QStringLiteral("v_ta_unidadnegocio"), estado.UnegocioUsuario.trimmed(),
                                       QStringLiteral("sucursalcuenta"), QStringLiteral("Codigo")));
  const auto titulo = [this] {
    const QString tc = form.tipos().FNTC().trimmed();
    const QString destino = estado.gUnegocioDestino;
    const auto descripcion = [&] {
      return gDB().DatosTabla(QStringLiteral("v_ta_unidadnegocio"), destino.trimmed(), QStringLiteral("Descripcion"),
                              QStringLiteral("Codigo"));
    };
    if (igual(tc, QStringLiteral("NP")))
      form.setWindowTitle(QStringLiteral("Nota de Pedido a: ") + destino + QLatin1Char(' ') + descripcion());
    else if (igual(tc, QStringLiteral("RM")))
      form.setWindowTitle(QStringLiteral("Transferencia a: ") + destino + QLatin1Char(' ') + descripcion());
  };
  titulo();
  if (estado.gUnegocioDestino.isEmpty() && !estado.mRevalidando) {
    estado.gUnegocioDestino = ConsultaUnidadNegocio();
    titulo();
    return;
  }
  if (!estado.mRevalidando) return;
  if (cuenta && rt::Trim(cuenta->text()) == estado.CuentaCtroDist && estado.gUnegocioDestino.isEmpty()) {
    estado.mErrorValidacion = true;
    ui::MsgBox(QStringLiteral("Debe seleccionar a que unidad le realiza el pedido!!!"), ui::vbInformation + ui::vbOKOnly,
               QStringLiteral("Atención!"));
  }
}

bool Reglas::AplicacionValida() {
  const QString tipo = form.lblTC ? form.lblTC->text().trimmed() : QString();
  if (!(igual(tipo, QStringLiteral("PR")) || igual(tipo, QStringLiteral("NP")) || igual(tipo, QStringLiteral("RM")) ||
        igual(tipo, QStringLiteral("OT"))))
    return true;
  const auto texto = [this](const char* campo) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(campo));
    return b ? b->text() : QString();
  };
  const QString clave = texto("AP_SUCURSAL") + texto("AP_NUMERO") + texto("AP_LETRA");
  if (clave.trimmed().isEmpty()) return true;

  QString aplicada;
  try {
    aplicada = gDB()
                   .DatosTabla(QStringLiteral("V_Mv_Cpte"), clave, QStringLiteral("cuenta"), QStringLiteral("idcomprobante"),
                               rt::Value(int32_t(8)),
                               QStringLiteral("tc = ") + db::textLiteral(tipo) + QStringLiteral(" AND idcomprobante = ") +
                                   db::textLiteral(clave),
                               true, true)
                   .trimmed();
  } catch (const std::exception&) {
    aplicada.clear();  // a failed read counts as a voucher without account
  }
  QLineEdit* cuenta = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(0);
  const QString actual = cuenta ? cuenta->text().trimmed() : QString();
  if (igual(aplicada, Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed()) || igual(aplicada, actual)) return true;

  ui::MsgBox(QStringLiteral("EL COMPROBANTE APLICADO ") + tipo + QLatin1Char(' ') + clave +
                 QStringLiteral(" NO PERTENECE A LA CUENTA ") + actual + kCrLf + QStringLiteral("NO SE PUEDE CAMBIAR LA CUENTA") +
                 kCrLf + QStringLiteral("-Para cambiar la cuenta cancele la carga y vuelva a comenzar."),
             ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
  if (cuenta) cuenta->setText(aplicada);
  estado.mCuentaValidada = aplicada;
  estado.mErrorValidacion = true;
  return false;
}

void Reglas::CampoValida5(QString& ClienteAnt, const QString&, QString& Mensaje) {
  QLineEdit* cuenta = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(0);
  if (ClienteAnt.isEmpty() || !cuenta || cuenta->text().trimmed() == ClienteAnt) return;
  bool esLista = false;
  ValidoSiRecalculaArticulos(esLista);
  if (estado.mErrorValidacion) Mensaje = QStringLiteral("No puede cambiar el codigo de cliente, intentelo nuevamente");
}

bool Reglas::FiltroCptesVencidos() {
  QString lista;
  if (!estado.NoFacturaVencidos) return false;
  db::Recordset* abierto = nullptr;
  std::unique_ptr<db::Recordset> rs;
  try {
    const auto texto = [this](const char* campo) {
      QLineEdit* b = form.CampoCabecera(QLatin1String(campo));
      return b ? b->text() : QString();
    };
    const helper::ClsUtiles& u = helper::utiles();
    const QString cuenta = texto("cuenta");
    const QList<QString> argumentos = {form.tipos().FNTC(), cuenta, u.AjustaCodigo(texto("IDVENDEDOR"), 4),
                                       u.AjustaCodigo(texto("IDCOND_CPRA_VTA"), 4)};
    const QString consumidor = Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
    data::DB_Dll& remoto = data::gDBRemoto();
    const bool puntoDeVenta = remoto.gOpenFlag && data::ObtieneServidorTPV();
    if (puntoDeVenta && cuenta.trimmed() == consumidor) return false;

    registraProcedimiento();
    db::Command cmd;
    cmd.ActiveConnection = puntoDeVenta ? &remoto.gCnn() : &gDB().gCnn();
    cmd.CommandText = QStringLiteral("KV_ComprobantesVencidos");
    cmd.CommandType = db::adCmdStoredProc;
    const char* nombres[] = {"@TC", "@Cuenta", "@IdVendedor", "@IdCondVta"};
    for (int i = 0; i < 4; ++i)
      cmd.addParameter(QLatin1String(nombres[i]), db::adVarChar, db::adParamInput, 50, rt::Value(argumentos[i]));
    rs = cmd.Execute();
    abierto = rs.get();

    // The point-of-sale road lists fewer: its server answers over a slower link.
    const int tope = puntoDeVenta ? 10 : 20;
    int lineas = 0;
    while (rs && !rs->EOF()) {
      const QString cabeza = db::fieldText(*rs, "TC") + QLatin1Char(' ') + db::fieldText(*rs, "Sucursal") + QLatin1Char('-') +
                             db::fieldText(*rs, "Numero") + db::fieldText(*rs, "Letra") + QStringLiteral(" $ ");
      if (puntoDeVenta) {
        lista += cabeza + u.RellenaIzquierda(db::fieldText(*rs, "Importe"), 14) + kCrLf;
      } else {
        if (rt::toDouble(rs->value(QStringLiteral("Saldo"))) <= 1) {
          rs->MoveNext();
          continue;
        }
        lista += cabeza + common::FmtMoneda(db::fieldText(*rs, "Importe"), 2, true) + QStringLiteral(" Saldo Cpte: ") +
                 common::FmtMoneda(db::fieldText(*rs, "Saldo"), 2, true) + kCrLf;
      }
      if (++lineas >= tope) {
        lista += kCrLf + QStringLiteral("Se muestran los %1 primeros...").arg(tope);
        break;
      }
      rs->MoveNext();
    }
    if (abierto) abierto->Close();
    abierto = nullptr;
  } catch (...) {
    // A failing procedure, connection or row ends the list quietly.
    if (abierto) {
      try {
        abierto->Close();
      } catch (...) {
      }
    }
    return false;
  }
  if (lista.isEmpty()) return false;
  ui::MsgBox(QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:") + kCrLf + lista,
             ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atención"));
  return true;
}

}  // namespace voucher
