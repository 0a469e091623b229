// The save of the entry: its MV_ASIENTOS rows, the state updates of the origin voucher's entry
// and its MV_APLICACION row, built into SQLTemp for the caller's batch (nothing runs here), and
// the accounts of lines 2 to 12 remembered as settings.
#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "accounting/ast.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Periodos.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace costcentres {

namespace {

const QString kTexto = QStringLiteral("'");

// A text value: its apostrophes removed, so that none reaches the statement.
void texto(const char* campo, const QString& valor, bool reinicia = false) {
  QString v = valor;
  v.remove(QLatin1Char('\''));
  common::AgregaValorSQL(QLatin1String(campo), v, kTexto, reinicia);
}

void numero(const char* campo, rt::Money valor) {
  common::AgregaValorSQL(QLatin1String(campo), db::numberLiteral(valor), QString(), false);
}

// A number or a word, as it stands.
void literal(const char* campo, const QString& sql) { common::AgregaValorSQL(QLatin1String(campo), sql, QString(), false); }

// A date in the form every server reads alike.
void fecha(const char* campo, const QDateTime& valor, bool reinicia = false) {
  common::AgregaValorSQL(QLatin1String(campo), QStringLiteral("Null"), QString(), reinicia);
  common::ParesSQL().last().Valor = db::dateLiteral(valor);
}

QDateTime fechaDe(const QString& texto) { return rt::CDate(rt::Value(texto.trimmed())); }

}  // namespace

int FrmAsientoNDPRoNCPE::estadoSeleccionado() const {
  const QString item = dpdEstadoNuevo->currentIndex() < 0 ? QString() : dpdEstadoNuevo->currentText();
  return helper::utiles().TextoALong(item.left(2).trimmed());
}

void FrmAsientoNDPRoNCPE::filaAsiento(QStringList& Sentencias, int Linea, const QString& Cuenta, const QString& Lado,
                                      rt::Money Importe, int& Secuencia, const QString& Fecha, const QString& TipoReg,
                                      const QString& Proveedor, rt::Money CabImporte, const QString& NumeroAsiento) {
  if (Cuenta.trimmed().isEmpty() || Importe == rt::Money()) return;
  ++Secuencia;
  helper::ClsUtiles& u = helper::utiles();
  data::Session& s = data::Session::current();
  const QDateTime dia(fechaDe(Fecha).date(), QTime(0, 0));
  QString unidad = UnegFac;
  unidad.remove(QLatin1Char('\''));
  fecha("Fecha", dia, true);
  fecha("FechaSubDiario", dia);
  texto("UNegocio", u.AjustaCodigo(unidad.trimmed(), 4));
  literal("MES_OPERATIVO", db::numberLiteral(dia.date().month()));
  if (Modificando)
    literal("[numero asiento]", db::numberLiteral(u.TextoACurrency(NumeroAsiento)));
  else
    texto("[numero asiento]", QStringLiteral("@AAAAAA@"));
  texto("Cuenta", Cuenta);
  literal("Secuencia", db::numberLiteral(Secuencia));
  numero("CabImporte", CabImporte);
  texto("[DEBE-HABER]", Lado);
  numero("Importe", Importe);
  texto("Periodo", Periodo);
  texto("TC", TC);
  texto("Sucursal", Campo(QStringLiteral("SUCURSAL"))->text().trimmed());
  texto("Numero", Campo(QStringLiteral("NUMERO"))->text().trimmed());
  texto("Letra", Campo(QStringLiteral("LETRA"))->text().trimmed());
  texto("Tipo_Reg", TipoReg);
  texto("Detalle", Campo(QStringLiteral("CONCEPTO"))->text().trimmed());
  texto("Moneda", u.AjustaCodigo(QStringLiteral("1"), 4));
  literal("Cotizacion", QStringLiteral("1"));
  texto("IdCajas", u.AjustaCodigo(s.IdCaja.trimmed(), 4));
  if (Linea == 12) texto("NroCAI", QStringLiteral("ESIVA"));
  texto("Tc_Origen", Tc_O);
  texto("Cpte_Origen", Cpte_O);
  texto("USUARIO_LOGEADO", s.UsuarioLogeado);
  fecha("Fechahora_Grabacion", QDateTime::currentDateTime());
  if (Secuencia == 1) {
    texto("CabCuenta", CuentaCabecera);
    texto("CabNombre", Proveedor);
  }
  if (Modificando) literal("Estado", db::numberLiteral(dpdEstadoNuevo->currentIndex()));
  numero("LIVA_ALICIVA", u.TextoACurrency(TasaIVA));
  const QString motivo = Campo(QStringLiteral("MOTIVO"))->text();
  if (!motivo.trimmed().isEmpty()) texto("IdMotivo", u.AjustaCodigo(motivo.trimmed(), 4));
  common::ArmaSentencia(common::ParesSQL(), Sentencias, QStringLiteral("MV_ASIENTOS"), false);
}

void FrmAsientoNDPRoNCPE::filaAplicacion(QStringList& Sentencias, rt::Money Importe) {
  if (LadoCabecera.trimmed().compare(QLatin1String("H"), Qt::CaseInsensitive) == 0) return;
  const QString suc = Cpte_O.mid(0, 4), nro = Cpte_O.mid(4, 8), letra = Cpte_O.mid(12, 1).toUpper();
  if (!Modificando)
    Sentencias << QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 1 WHERE TC = ") + db::textLiteral(Tc_O) +
                      QStringLiteral(" AND  Sucursal = ") + db::textLiteral(suc) + QStringLiteral(" AND Numero = ") +
                      db::textLiteral(nro) + QStringLiteral(" AND Letra = ") + db::textLiteral(letra) +
                      QStringLiteral(" AND CUENTA = ") + db::textLiteral(CuentaCabecera);
  Sentencias << QString();
  helper::ClsUtiles& u = helper::utiles();
  texto("Cuenta", CuentaCabecera, true);
  texto("TC", TC);
  texto("Sucursal", QString::number(u.TextoALong(Campo(QStringLiteral("SUCURSAL"))->text())).rightJustified(4, QLatin1Char('0')));
  texto("Numero", Campo(QStringLiteral("NUMERO"))->text());
  texto("Letra", Campo(QStringLiteral("LETRA"))->text().trimmed().toUpper());
  texto("Tco_Origen", Tc_O);
  texto("Sucursal_Origen", suc);
  texto("numero_Origen", nro);
  texto("Letra_Origen", letra);
  numero("Importe", Importe);
  common::ArmaSentencia(common::ParesSQL(), Sentencias, QStringLiteral("MV_APLICACION"), false);
}

void FrmAsientoNDPRoNCPE::ActualizarDatos() {
  HayError = false;
  helper::ClsUtiles& u = helper::utiles();
  QStringList sentencias{QString()};
  QString fechaTexto, tipoReg, proveedor, numeroAsiento;
  rt::Money cabImporte, aplicado;
  int secuencia = 0;
  bool sinDiario = false;
  common::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"));
  const bool completa = paso.ejecuta([&] {
    // 1.
    if (!Modificando) paso([&] { Campo(QStringLiteral("NUMERO"))->setText(QStringLiteral("@NNNNNN@")); });
    // 2. Header values.
    paso([&] {
      fechaTexto = Campo(QStringLiteral("FECHA"))->text();
      Periodo = QString::number(lookup::ObtienePeriodo(fechaTexto.trimmed()));
      Suc = Campo(QStringLiteral("SUCURSAL"))->text().trimmed();
      Nro = Campo(QStringLiteral("NUMERO"))->text().trimmed();
      Letra = Campo(QStringLiteral("LETRA"))->text().trimmed();
      Mes = QString::number(fechaDe(fechaTexto).date().month());
    });
    paso([&] {
      cabImporte = u.TextoACurrency(LblTotalDebe->text());
      proveedor = data::gDB().DatosTabla(QStringLiteral("VT_PROVEEDORES"), CuentaCabecera.trimmed(),
                                         QStringLiteral("RAZON_SOCIAL"), QStringLiteral("CODIGO"));
    });
    paso([&] { tipoReg = accounting::ObtieneTipoRegCont(TC); });
    if (tipoReg.isEmpty()) {
      // No transaction is open here: there is nothing to roll back.
      ui::MsgBox(QString::fromUtf8("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                                   "configuración y vuelva a intentarlo"),
                 ui::vbCritical, QStringLiteral("Atención!!!"));
      sinDiario = true;
      throw common::SalirRutina();
    }
    paso([&] {
      const int32_t n = AstNumero.trimmed().isEmpty()
                            ? accounting::ValidaTCRegistraciones(fechaDe(fechaTexto).date().month(), rt::Value(Periodo), tipoReg) + 2
                            : u.TextoALong(AstNumero);
      numeroAsiento = QString::number(n);
      Asiento = numeroAsiento;
    });
    // 3. Line 1, on its fixed side.
    paso([&] {
      const bool debe = LadoCabecera.trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
      aplicado = importe(debe ? QStringLiteral("1D") : QStringLiteral("1H"));
      filaAsiento(sentencias, 1, Campo(QStringLiteral("1"))->text(), debe ? QStringLiteral("D") : QStringLiteral("H"),
                  aplicado, secuencia, fechaTexto, tipoReg, proveedor, cabImporte, numeroAsiento);
    });
    // 4. Lines 2 to 12: a debit wins over a credit on the same line.
    for (int n = 2; n <= 12; ++n) {
      paso([&] {
        const QString linea = QString::number(n);
        const QString cuenta = Campo(linea)->text();
        data::GrabaCfg(QStringLiteral("NCPE_") + linea, rt::Value(cuenta.trimmed()), QString(), false, QStringLiteral("DATOS"));
        const rt::Money debe = importe(linea + QLatin1Char('D'));
        const bool esDebe = debe != rt::Money();
        filaAsiento(sentencias, n, cuenta, esDebe ? QStringLiteral("D") : QStringLiteral("H"),
                    esDebe ? debe : importe(linea + QLatin1Char('H')), secuencia, fechaTexto, tipoReg, proveedor, cabImporte,
                    numeroAsiento);
      });
    }
    const int estado = estadoSeleccionado();
    // 5.
    if (estado != 4) paso([&] { filaAplicacion(sentencias, aplicado); });
    // 6. The origin's state; the application is written once whatever the state.
    if (Modificando) {
      paso([&] {
        const QString cabecera = QStringLiteral(" WHERE tc=") + db::textLiteral(Tc_O) + QStringLiteral(" and sucursal=") +
                                 db::textLiteral(Cpte_O.left(4)) + QStringLiteral(" and numero=") +
                                 db::textLiteral(Cpte_O.mid(4, 8)) + QStringLiteral(" and letra=") +
                                 db::textLiteral(Cpte_O.right(1)) + QStringLiteral("  and CabCuenta = ") +
                                 db::textLiteral(CuentaCabecera);
        sentencias << QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO=") + (estado == 0 ? QLatin1Char('1') : QLatin1Char('0')) +
                          cabecera;
      });
      if (estado == 4) paso([&] { filaAplicacion(sentencias, aplicado); });
    }
    // 7.
    for (const QString& s : sentencias) SQLTemp += QLatin1Char('\r') + s;
  });
  if (!completa || sinDiario) HayError = true;
}

}  // namespace costcentres
