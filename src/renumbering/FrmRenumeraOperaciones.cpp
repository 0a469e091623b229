// The renumbering window's further public operations (the letter and number of a destination,
// the VAT accounts of a condition, the series' last number) and the hidden purchase-order
// option of a run.
#include "renumbering/FrmRenumera.h"

#include "accounting/ast.h"
#include "common/StepRunner.h"
#include "data/DatosEmpresa.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace renumbering {

namespace {

common::StepRunner protocolo(const QString& rutina) {
  return common::StepRunner(rutina, 18, [](const rt::RuntimeError& e, int botones, const QString& r) {
    return data::gDB().TratamientoErrores(e, botones, r);
  });
}

QString texto(const db::Recordset& rs, const char* columna) {
  return rt::toText(helper::utiles().ValorCampo(rs.value(QLatin1String(columna)))).trimmed();
}

// The first row of TA_CUENTASIVA, read into the two accounts by the condition's columns.
void cuentasIva(int16_t CondIVA, QString& CuentaIVA, QString& CuentaIVAREC,
                const std::function<std::pair<const char*, const char*>(int16_t)>& columnas) {
  const auto [iva, rec] = columnas(CondIVA);
  if (!iva && !rec) return;
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT TOP 1 * FROM TA_CUENTASIVA");
  b.AbrirRecordset(sql, rs);
  if (rs.State() != 0 && !rs.EOF()) {
    CuentaIVA = iva && *iva ? texto(rs, iva) : QString();
    CuentaIVAREC = rec && *rec ? texto(rs, rec) : QString();
  }
  b.CierraRecordset(rs);
}

}  // namespace

void FrmRenumera::AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                           const QString& Cuenta) {
  common::StepRunner paso = protocolo(QStringLiteral("AsignarNumeroComprobante"));
  paso.ejecuta([&] {
    QString razon, cuit, inicio, ingresos, condicion, punto, domicilio;
    paso([&] {
      data::ObtieneDatosEmpresa(data::Session::current().UnegocioSesion, razon, cuit, inicio, ingresos, condicion, punto,
                                domicilio);
    });
    QString condicionCliente;
    paso([&] {
      condicionCliente = data::gDB().DatosTabla(QStringLiteral("MA_CUENTASADIC"), Cuenta, QStringLiteral("IVA"), QStringLiteral("Codigo"));
    });
    paso([&] { Letra = accounting::ObtieneLetraComprobante(condicion, condicionCliente); });
    paso([&] {
      bool modifica = false;
      accounting::Obtener_Nro_Comprobante(TC, Sucursal, Numero, Letra, modifica, true, QString(), QString(), false);
    });
    paso([&] {
      Campo(QStringLiteral("SUC_D"))->setText(rt::Format(rt::Value(int64_t(rt::Val(Sucursal))), QStringLiteral("0000")));
      Campo(QStringLiteral("NRO_D"))->setText(rt::Format(rt::Value(int64_t(rt::Val(Numero))), QStringLiteral("00000000")));
      Campo(QStringLiteral("LETRA_D"))->setText(Letra.trimmed());
    });
  });
}

void FrmRenumera::ObtieneCuentaIVACF(int16_t CondIVA, QString& CuentaIVA, QString& CuentaIVAREC) {
  cuentasIva(CondIVA, CuentaIVA, CuentaIVAREC, [](int16_t c) -> std::pair<const char*, const char*> {
    switch (c) {
      case 1: return {"CFI_IVARI", nullptr};
      case 2: return {"CFI_IVARI", "CFI_IVARI1"};
      case 3: return {"CFI_IVARI2", nullptr};
      case 4: return {"", ""};
      case 5: return {"CFI_IVARI3", nullptr};
      default: return {nullptr, nullptr};
    }
  });
}

void FrmRenumera::ObtieneCuentaIVADF(int16_t CondIVA, QString& CuentaIVA, QString& CuentaIVAREC) {
  cuentasIva(CondIVA, CuentaIVA, CuentaIVAREC, [](int16_t c) -> std::pair<const char*, const char*> {
    switch (c) {
      case 1: return {"DFI_IVARI", nullptr};
      case 2: return {"DFI_IVARNI", "DFI_IVAREC"};
      case 3:
      case 4: return {"DFI_IVACF", nullptr};
      case 5: return {"DFI_IVARM", nullptr};
      default: return {nullptr, nullptr};
    }
  });
}

void FrmRenumera::GrabaUltimoCpte(const QString& TC, const QString& Sistema, const QString& Suc, const QString& Nro,
                                  const QString& Letra, bool GenerarSQL, QString& SQLCpte) {
  // The letter names a column: only a voucher letter may.
  const QString letra = Letra.trimmed().toUpper();
  if (letra.size() != 1 || !QStringLiteral("ABCERXM").contains(letra)) return;
  data::DB_Dll& b = data::gDB();
  const QString donde = QStringLiteral(" WHERE CODIGO = ") + db::textLiteral(helper::utiles().AjustaCodigo(TC, 4)) +
                        QStringLiteral(" AND SISTEMA = ") + db::textLiteral(Sistema.trimmed());
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE") + donde;
  b.AbrirRecordset(sql, rs);
  const bool hay = rs.State() != 0 && !rs.EOF();
  const rt::Value propia = hay ? rs.value(letra + QStringLiteral("_SUC_DEFAULT")) : rt::Value::null();
  b.CierraRecordset(rs);
  if (!hay) {
    ui::MsgBox(QString::fromUtf8("Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"),
               ui::vbCritical, QStringLiteral("ATENCION"));
    return;
  }
  if (rt::Val(rt::toText(propia)) != rt::Val(Suc)) return;
  const QString columna = letra + QStringLiteral("_ULTIMO_NRO");
  if (GenerarSQL) {
    SQLCpte = QStringLiteral("UPDATE V_TA_CPTE SET ") + columna + QStringLiteral(" = ") + db::numberLiteral(int64_t(rt::Val(Nro))) + donde;
    return;
  }
  QString escribe = QStringLiteral("UPDATE V_TA_CPTE SET ") + columna + QStringLiteral(" = ") + db::numberLiteral(int64_t(rt::Val(Nro))) +
                    QStringLiteral(", FechaHora_Modificacion = ") +
                    db::textLiteral(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy HH:mm"))) + donde;
  long filas = 0;
  b.EjecutaConsultaSQL(escribe, filas);
}

void FrmRenumera::OpcionOrdenCompra(double Numero) {
  data::DB_Dll& b = data::gDB();
  QLineEdit* nro = Campo(QStringLiteral("NRO"));
  QLineEdit* nroD = Campo(QStringLiteral("NRO_D"));
  nro->setText(rt::Format(rt::Value(int64_t(Numero)), QStringLiteral("00000000")));
  nroD->setText(QStringLiteral("000") + nro->text().mid(3));
  const QString suc = rt::Format(rt::Value(int64_t(rt::Val(Campo(QStringLiteral("SUC"))->text()))), QStringLiteral("0000"));
  const QString letra = Campo(QStringLiteral("LETRA"))->text();
  const QString tipo = Campo(QStringLiteral("TC"))->text();
  const QString viejo = suc + nro->text() + letra;
  const QString nuevo = suc + rt::Format(rt::Value(int64_t(rt::Val(nroD->text()))), QStringLiteral("00000000")) + letra;
  const bool hayStock = b.HayFila(QStringLiteral("SELECT TC, TC_ORIGEN, IDCOMPROBANTE_ORIGEN FROM V_MV_STOCK WHERE TC = 'IR' AND "
                                                 "TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN = ") +
                                  db::textLiteral(viejo) + QStringLiteral(" GROUP BY TC, TC_ORIGEN, IDCOMPROBANTE_ORIGEN"));
  if (!hayStock) return;
  lbl01[0]->setText(QStringLiteral("Busca C_mv_cpte: ") + viejo);
  const QString cpte = QStringLiteral("SELECT TOP 1 * FROM C_MV_CPTE WHERE TC = ") + db::textLiteral(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ");
  if (b.HayFila(cpte + db::textLiteral(viejo))) return;
  lbl01[1]->setText(QStringLiteral("Busca C_mv_cpte: ") + nuevo);
  if (!b.HayFila(cpte + db::textLiteral(nuevo))) return;
  lbl01[2]->setText(QStringLiteral("Renumera stock: ") + viejo + QStringLiteral(" por ") + nuevo);
  QString sql = QStringLiteral("UPDATE V_MV_STOCK SET IDCOMPROBANTE_ORIGEN = ") + db::textLiteral(nuevo) +
                QStringLiteral(" WHERE TC = 'IR' AND TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN = ") + db::textLiteral(viejo);
  long filas = 0;
  b.EjecutaConsultaSQL(sql, filas);
  if (b.gCnn().errors().Count() == 0)
    lbl01[3]->setText(QStringLiteral("Renumerado ") + viejo + QStringLiteral(" por ") + nuevo);
  else
    ui::MsgBox(b.gCnn().errors().first().description);
}

}  // namespace renumbering
