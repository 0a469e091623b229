// The sales entry over the voucher form on SQLite: the lines per voucher kind, run and read
// back; the refusals; an entry already recorded; a dollar invoice with a rounding line; and the
// road's invoice on the demo database.
#include "voucher/save/Asiento.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/GrabacionFixture.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace asientoventas_test {
using namespace voucher;
using rt::Money;

namespace {

Money m(double v) { return Money::fromDouble(v); }

// Builds the configuration the entry needs, as one script. TK gets an equivalence but no
// subledger, which is what makes its entry fail in the refusals test; the other refusals delete
// one of these rows. Rounding allows 0,05 and has its own account.
QString filas() {
  QString f = vouchertest::cfg(QStringLiteral("EQU_FC"), QStringLiteral("FC")) +
              vouchertest::cfg(QStringLiteral("EQU_NC"), QStringLiteral("NC")) +
              vouchertest::cfg(QStringLiteral("EQU_TK"), QStringLiteral("TK")) +
              vouchertest::cfg(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("5210100001")) +
              vouchertest::cfg(QStringLiteral("CuentaImpuestoInterno"), QStringLiteral("2130400001")) +
              vouchertest::cfg(QStringLiteral("ToleranciaRedondeo"), QStringLiteral("0,05")) +
              vouchertest::cfg(QStringLiteral("CompraCuentaRedondeo"), QStringLiteral("5210100002")) +
              vouchertest::tipo(QStringLiteral("FC"), QStringLiteral("A,B")) +
              vouchertest::tipo(QStringLiteral("NC"), QStringLiteral("A,B"), QStringLiteral("Nota de Credito"), QStringLiteral("H")) +
              QStringLiteral(
                  "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'Ventas')\n"
                  "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'V1')\n"
                  "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'V1')\n"
                  "INSERT INTO Ta_CuentasIVA (DFI_IVARI, DFI_IVAREC, DFI_RETPERC, DFI_RETIBTOS) "
                  "VALUES ('2130100001', '2130100002', '2130200001', '2130300001')\n");
  // One row of accounts for each VAT condition, all under motive '   1'. The codes are padded to
  // four characters and must match that way; a voucher with another motive or condition finds no
  // accounts.
  for (const char* c : {"   1", "   2", "   6", "   9"})
    f += QStringLiteral("INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARNI, Servicios, Repuestos, otros) "
                        "VALUES ('   1', '%1', '2130100003', '4110100001', '4110100001', '4110100001')\n")
             .arg(QLatin1String(c));
  // The tax accounts must also exist in the chart of accounts, since the entry refuses a VAT
  // account that is configured but missing there.
  for (const char* c : {"2130100001", "2130100002", "2130100003", "2130200001", "2130300001"})
    f += QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('%1', 'Cuenta')\n").arg(QLatin1String(c));
  return f;
}

// Adds the sales entry helpers to whichever form fixture is given, so the same steps run on the
// plain database and on the demo one. Members of Base are reached through this-> because the
// compiler does not look up unqualified names in a base that depends on a template parameter.
template <typename Base>
struct Venta : Base {
  // Pass false when the database already brings its own accounts and configuration, as the demo
  // one does.
  explicit Venta(bool conFilas = true) {
    if (conFilas) this->ejecuta(filas());
  }
  // A voucher of the type, condition and totals; one article line of `neto`.
  void prepara(const char* tc, int condicion, double neto, double iva, const char* descripcion = "Comprobante") {
    this->tipo(tc, descripcion);
    this->caja("FECHA").setText(QStringLiteral("05/03/2025"));
    this->caja("CUENTA").setText(QStringLiteral("C0001"));
    this->caja("SUCURSAL").setText(QStringLiteral("0001"));
    this->caja("NUMERO").setText(QStringLiteral("00000025"));
    this->caja("LETRA").setText(QStringLiteral("A"));
    ValoresGrabacion& v = this->form.estado.Grabacion;
    v.TC = helper::utiles().AjustaCodigo(QLatin1String(tc), 4);
    // Padded like the CONDIVA keys inserted by filas(), so that condition 1 finds the row '   1'.
    v.CondicionIVA = helper::utiles().AjustaCodigo(QString::number(condicion), 4);
    v.MotivoVta = QStringLiteral("   1");
    v.Periodo = 2025;
    v.AfectaLibroDeIVA = true;
    // Branch, number and letter joined: 0001, 00000025 and A.
    v.IdComprobante = QStringLiteral("000100000025A");
    v.Cuenta = QStringLiteral("C0001");
    // The entry writes into the last, empty element, so the list must start with one.
    this->form.estado.ListaDeSentencias = QStringList{QString()};
    totals::clsTotales& t = this->form.Totales();
    // The whole net counts as goods and as taxed. A test that splits it, or adds discounts,
    // perceptions or surcharge, has to change the matching figures itself.
    t.mRepuestosSinIVA = t.mNetoGravado = m(neto);
    t.mImporteIVA = m(iva);
    // A plain sum, not recalculated later: whoever adds another amount must set mTotal again
    // before arma(), or the customer line will not match the rest.
    t.mTotal = m(neto + iva);
  }
  totals::clsTotales& totales() { return this->form.Totales(); }
  // The figures set on the totals, accepted as the window's acceptance does, then the entry.
  bool arma() {
    // The figures have to be fixed first, because the entry works from the accepted amounts;
    // anything changed on the totals after this call comes too late.
    this->totales().FijaImportes();
    return this->form.grabacion().ArmaAsientoVentas();
  }
  void corre() {
    // Blank elements are normal here: the cost-of-goods entry can be empty and the list ends with
    // an empty slot.
    for (const QString& s : this->form.estado.ListaDeSentencias)
      if (!s.trimmed().isEmpty()) this->ejecuta(s);
  }
  // The entry's rows as "account side amount", in their order.
  QStringList asiento() {
    QStringList r;
    // Counts the rows and then reads them by SECUENCIA from 1 to n, so it relies on a sequence
    // without gaps and on no other entry sharing this voucher number.
    const long n = this->db.count(QStringLiteral("MV_ASIENTOS WHERE NUMERO = '00000025'"));
    for (long i = 1; i <= n; ++i) {
      const QString q = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE NUMERO = '00000025' AND SECUENCIA = %1").arg(i);
      r << rt::toText(this->db.firstValue(q, QStringLiteral("CUENTA"))) + QLatin1Char(' ') +
               rt::toText(this->db.firstValue(q, QStringLiteral("DEBE-HABER"))) + QLatin1Char(' ') +
               rt::toMoney(this->db.firstValue(q, QStringLiteral("Importe"))).toPlainString();
    }
    return r;
  }
  // Reads from the first line because that is the one carrying the customer and VAT book columns.
  rt::Value primera(const char* columna) {
    return this->db.firstValue(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE NUMERO = '00000025' AND SECUENCIA = 1"),
                               QLatin1String(columna));
  }
};
using VentaSqlite = Venta<grabaciontest::Form>;

}  // namespace

TEST(AsientoVentas, LineasPorClaseDeComprobante) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* descripcion;
    int condicion;
    double neto, iva, recargo;
    QStringList lineas;
  };
  // The first case sets the normal sides. The credit note swaps them, and so does the third case,
  // which differs from the first in its description alone. Conditions 2 and 6 send the VAT to
  // 2130100003 and the surcharge to 2130100002: 210 + 105 + 1000 = 1315. Condition 9 writes no VAT
  // line.
  const Caso casos[] = {
      {"factura", "FC", "Factura", 1, 1000, 210, 0,
       {"C0001 D 1210.0000", "2130100001 H 210.0000", "4110100001 H 1000.0000"}},
      {"nota de credito", "NC", "Nota de Credito", 1, 1000, 210, 0,
       {"C0001 H 1210.0000", "2130100001 D 210.0000", "4110100001 D 1000.0000"}},
      {"por cuenta y orden", "FC", "Factura por Cuenta y Orden", 1, 1000, 210, 0,
       {"C0001 H 1210.0000", "2130100001 D 210.0000", "4110100001 D 1000.0000"}},
      {"condicion 2", "FC", "Factura", 2, 1000, 210, 105,
       {"C0001 D 1315.0000", "2130100003 H 210.0000", "2130100002 H 105.0000", "4110100001 H 1000.0000"}},
      {"condicion 6", "FC", "Factura", 6, 1000, 210, 105,
       {"C0001 D 1315.0000", "2130100003 H 210.0000", "2130100002 H 105.0000", "4110100001 H 1000.0000"}},
      {"condicion 9 sin IVA", "FC", "Factura", 9, 1000, 210, 0, {"C0001 D 1210.0000", "4110100001 H 1000.0000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh database for each case; otherwise the entry of the previous one, with the same
    // voucher number, would be found as already recorded.
    VentaSqlite f;
    f.prepara(c.tc, c.condicion, c.neto, c.iva, c.descripcion);
    f.totales().mImporteIVARec = m(c.recargo);
    // prepara() left the total at net plus VAT, so the surcharge is added here: 1000 + 210 + 105 =
    // 1315.
    f.totales().mTotal = m(c.neto + c.iva + c.recargo);
    ASSERT_TRUE(f.arma());
    f.corre();
    EXPECT_EQ(f.asiento(), c.lineas);
    // The book's sign follows the voucher type and not the side of the customer line: the invoice
    // on another's account posts the customer to H, yet its LIVA_TOTAL stays positive.
    EXPECT_EQ(rt::toMoney(f.primera("LIVA_TOTAL")), std::string_view(c.tc) == "NC" ? -f.totales().mTotal : f.totales().mTotal);
    EXPECT_EQ(f.db.count(QStringLiteral("MV_ASIENTOS WHERE LIVA_TOTAL IS NOT NULL")), 1);
    const DatosAsiento& a = f.form.estado.mDatosAsiento;
    EXPECT_EQ(a.TC, QLatin1String(c.tc));
    EXPECT_EQ(a.TipoReg, QStringLiteral("V1"));
    EXPECT_EQ(a.NumeroAsiento, 1);
    // Debit 1210 against credit 1000, since the 210 of VAT has no line. ArmaAsientoVentas still
    // returns true, so a true result does not mean a balanced entry.
    if (c.condicion == 9)
      EXPECT_EQ(a.TotalDebe - a.TotalHaber, m(210));  // left for the save's balance check
    else
      EXPECT_EQ(a.TotalDebe, a.TotalHaber);
  }
}

TEST(AsientoVentas, ListadoConLasLineasEntregadas) {
  VentaSqlite f;
  f.prepara("FC", 1, 1000, 210);
  ASSERT_TRUE(f.arma());
  // The listing also shows the discount concepts at 0, although zero amounts produce no statement.
  // It therefore has more entries than the database has rows.
  EXPECT_EQ(f.form.estado.ListadoAsiento,
            QStringLiteral("\rCliente C0001  D 1210\rIVA 2130100001  H 210\r Cuenta de Ventas  (4110100001)  H 1000"
                           "\rDescuentos Otorgados  5210100001  D 0\rDescuentos Otorgados  (Servicios)  D 0"
                           "\rDescuentos Otorgados  (Insumos)  D 0\rDescuentos Otorgados  (Otros Conceptos)  D 0"));
  // The three lines, the cost-of-goods element (empty) and the list's last empty entry.
  EXPECT_EQ(f.form.estado.ListaDeSentencias.size(), 5);
}

TEST(AsientoVentas, ElementoNegativoDescuentosYPercepcionEnConcepto) {
  VentaSqlite f;
  f.prepara("FC", 1, 800, 168);
  f.form.MSFlexGrid2.setRows(3);
  f.form.MSFlexGrid2.setCols(77);
  // Both rows hold a positive amount in column 19; the minus sign is in column 8 of the second.
  // That line goes to the debit side as 200 on its own account instead of as a negative credit, so
  // 1000 - 200 gives the net of 800.
  for (int r : {1, 2}) {
    f.form.MSFlexGrid2.setTextMatrix(r, 0, r == 1 ? QStringLiteral("1001") : QStringLiteral("1002"));
    f.form.MSFlexGrid2.setTextMatrix(r, 8, r == 1 ? QStringLiteral("1") : QStringLiteral("-1"));
    f.form.MSFlexGrid2.setTextMatrix(r, 19, r == 1 ? QStringLiteral("1000") : QStringLiteral("200"));
    f.form.MSFlexGrid2.setTextMatrix(r, 41, r == 1 ? QStringLiteral("4110100001") : QStringLiteral("4110100009"));
  }
  // Gives the second discount its own account. The first has none configured and falls back to the
  // general discount account 5210100001.
  f.ejecuta(vouchertest::cfg(QStringLiteral("CuentaDesCuentosOtorgados-insumos"), QStringLiteral("5210100009")));
  totals::clsTotales& t = f.totales();
  t.mImporteDescuento1 = m(10);  // blank task account: the discount account
  t.mImporteDescuento2 = m(5);
  t.mPercepcionIBrutos = m(30);  // carried by the other concept on its account
  t.mPercepcionIVA = m(15);
  // 800 + 168 = 968, less 15 of discounts, plus 30 and 15 of perceptions, gives 998 for the
  // customer line.
  t.mTotal = m(968 - 15 + 30 + 15);
  f.form.MSFlexGrid3.setRows(2);
  f.form.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Percepcion IIBB"));
  f.form.MSFlexGrid3.setTextMatrix(1, 1, QStringLiteral("30"));
  // The same account as the gross income perception in filas(). The 30 is present both as a
  // perception and as a concept, but must reach the entry once.
  f.form.MSFlexGrid3.setTextMatrix(1, 3, QStringLiteral("2130300001"));
  t.mOtrosSinIVA = m(30);
  ASSERT_TRUE(f.arma());
  f.corre();
  // Both sides add up to 1213: 998 + 200 + 10 + 5 in debit and 168 + 1000 + 30 + 15 in credit. A
  // perception posted twice would break this.
  EXPECT_EQ(f.asiento(), QStringList({"C0001 D 998.0000", "2130100001 H 168.0000", "4110100001 H 1000.0000",
                                      "4110100009 D 200.0000", "2130300001 H 30.0000", "5210100001 D 10.0000",
                                      "5210100009 D 5.0000", "2130200001 H 15.0000"}));
}

TEST(AsientoVentas, Rechazos) {
  struct Caso {
    const char* nombre;
    const char* sql;      // run before the entry
    const char* tc;
    double interno, itc, descuento;
    const char* mensaje;
  };
  // Each case lacks one piece of configuration. Internal taxes and ITC depend on the same key,
  // CuentaImpuestoInterno, and differ in the amount that is set and in the message. The last case
  // deletes nothing: TK simply has no subledger.
  const Caso casos[] = {
      {"cuenta de IVA inexistente", "DELETE FROM MA_CUENTAS WHERE CODIGO = '2130100001'", "FC", 0, 0, 0,
       "No existe la cuenta 2130100001 Informada en la Configuracion de IVA"},
      {"impuestos internos", "DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaImpuestoInterno'", "FC", 5, 0, 0,
       "No se ha informado la cuenta para imputar los impuestos internos, corrija esto desde configuración y vuelva a "
       "intentarlo"},
      {"ITC", "DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaImpuestoInterno'", "FC", 0, 5, 0,
       "No se ha informado la cuenta para imputar los impuestos ITC, corrija esto desde configuración y vuelva a "
       "intentarlo"},
      {"descuentos", "DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaDesCuentosOtorgados'", "FC", 0, 0, 5,
       "No se ha informado la cuenta para imputar los Descuentos, corrija esto desde configuración y vuelva a "
       "intentarlo"},
      {"sin equivalencia", "DELETE FROM TA_CONFIGURACION WHERE Clave = 'EQU_FC'", "FC", 0, 0, 0,
       "No se ha informado la equivalencia del Tipo de comprobante al sistema contable"},
      {"sin subdiario", "", "TK", 0, 0, 0,
       "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde configuración y vuelva a "
       "intentarlo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VentaSqlite f;
    // Runs after the constructor has loaded filas(), so the deletion takes effect on rows that are
    // there.
    if (*c.sql) f.ejecuta(QString::fromUtf8(c.sql));
    f.prepara(c.tc, 1, 1000, 210);
    f.totales().mImpuestoInterno = m(c.interno);
    f.totales().mImpuestoITC = m(c.itc);
    f.totales().mImporteDescuento = m(c.descuento);
    f.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).style(ui::vbOKOnly | ui::vbCritical).title(QStringLiteral("Atención!!!"));
    EXPECT_FALSE(f.arma());
    EXPECT_TRUE(f.form.estado.mDatosConError);
    // A refusal leaves the list as it was, with its single empty slot, so no part of a rejected
    // entry can be run later.
    EXPECT_EQ(f.form.estado.ListaDeSentencias, QStringList{QString()});
  }
}

TEST(AsientoVentas, AsientoYaRegistrado) {
  // The recorded entry belongs to period 2024 and the voucher to 2025, so the match is made on the
  // voucher and not on the period. Month 3 and entry 125 appear in the message as 03 and 000125.
  const QString previo = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, MES_OPERATIVO, "
      "[NUMERO ASIENTO], TIPO_REG, PERIODO) VALUES (1, 'FC', '0001', '00000025', 'A', 'C0001', 'D', 5, 3, 125, 'V1', 2024)");
  const QString mensaje = QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000125");
  {
    VentaSqlite f;
    f.ejecuta(previo);
    f.prepara("FC", 1, 1000, 210);
    f.dialogs.expectMsgBox().prompt(mensaje).title(QStringLiteral("Atención!!!"));
    EXPECT_FALSE(f.arma());
  }
  {
    VentaSqlite f;
    f.ejecuta(previo);
    f.prepara("FC", 1, 1000, 210);
    // With a fiscal destination the duplicate is reported but does not stop the entry, which is
    // built in full: its debit total is the new 1210, without the 5 already recorded.
    f.form.estado.mDestinoFiscal = true;
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("POR FAVOR, PONGASE EN CONTACTO CON EL ADMINISTRADOR DEL SISTEMA\r\n\r\n") + mensaje)
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso al operador"));
    EXPECT_TRUE(f.arma());
    EXPECT_EQ(f.form.estado.mDatosAsiento.TotalDebe, m(1210));
  }
  {
    VentaSqlite f;
    f.ejecuta(previo);
    f.prepara("FC", 1, 1000, 210);
    // When an invoice is being modified its earlier entry is expected, so the entry is built and
    // no message is awaited.
    f.form.estado.ModificacionFacturas = true;
    EXPECT_TRUE(f.arma());
  }
}

TEST(AsientoVentas, FacturaEnDolaresConRedondeoBalanceaEnPesos) {
  VentaSqlite f;
  f.prepara("FC", 1, 826.44, 173.55);
  // 826.44 + 173.55 = 999.99, so the total of 1000 leaves 0.01 to round. That is within the
  // tolerance of 0.05 and becomes a line on 5210100002.
  f.totales().mTotal = m(1000);
  f.form.estado.Grabacion.Moneda = QStringLiteral("   2");
  f.form.estado.Grabacion.Cotizacion = m(1050.25);
  f.form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  f.form.CmbMoneda->setCurrentIndex(1);
  f.form.CmbMoneda->setHidden(false);
  ASSERT_TRUE(f.arma());
  const QStringList& lista = f.form.estado.ListaDeSentencias;
  int redondeo = -1, moneda = -1;
  // Finds the rounding line by its account and the currency conversion by its UPDATE, to compare
  // their places in the list.
  for (int i = 0; i < lista.size(); ++i) {
    if (lista[i].contains(QStringLiteral("'5210100002'"))) redondeo = i;
    if (lista[i].contains(QStringLiteral("update mv_asientos"))) moneda = i;
  }
  ASSERT_GE(redondeo, 0);
  // The UPDATE converts rows that already exist, so the rounding line has to be inserted before
  // it. Placed after, it would stay at 0.01 in dollars and the entry would not balance in pesos.
  EXPECT_LT(redondeo, moneda);
  f.corre();
  // 0.01 x 1050.25 = 10.5025, kept to four decimals.
  EXPECT_EQ(f.asiento().last(), QStringLiteral("5210100002 H 10.5025"));
  const auto suma = [&](const char* lado) {
    return Money::fromDouble(rt::toDouble(f.db.firstValue(
        QStringLiteral("SELECT SUM(Importe) AS S FROM MV_ASIENTOS WHERE [DEBE-HABER] = '%1'").arg(QLatin1String(lado)),
        QStringLiteral("S"))));
  };
  // 1000 x 1050.25 = 1050250. The credits reach it with 867968.61 of sales, 182270.8875 of VAT and
  // 10.5025 of rounding.
  EXPECT_EQ(suma("D"), m(1050250));
  EXPECT_EQ(suma("H"), m(1050250));
  EXPECT_EQ(f.db.count(QStringLiteral("MV_ASIENTOS WHERE Moneda = '   2' AND COTIZACION = 1050.25")), 4);
}

TEST(AsientoVentas, FacturaDeLaDemoEnElCamino) {
  // The accounts come from the demo data here, as filas() is not loaded.
  Venta<grabaciontest::FormDemo> f(false);
  f.prepara("FC", 1, 1500, 315, "Factura");
  f.form.MSFlexGrid2.setRows(3);
  // The rows carry just the article code, yet the entry has a single sales line for the whole net
  // of 1500; the amounts are those set on the totals.
  f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("1001"));
  f.form.MSFlexGrid2.setTextMatrix(2, 0, QStringLiteral("1002"));
  f.caja("NOMBRE").setText(QStringLiteral("Juan Perez"));
  ASSERT_TRUE(f.arma());
  f.corre();
  EXPECT_EQ(f.asiento(), QStringList({"C0001 D 1815.0000", "2130100001 H 315.0000", "4110100001 H 1500.0000"}));
  EXPECT_EQ(rt::toText(f.primera("CabNombre")), QStringLiteral("Juan Perez"));
  EXPECT_EQ(rt::toMoney(f.primera("LIVA_IMPNETOGRAV")), m(1500));
  EXPECT_EQ(rt::toText(f.primera("TIPO_REG")), QStringLiteral("V1"));
}

TEST(AsientoVentas, AnticipoBajoSuMotivoYMotivoSinCuentas) {
  {
    VentaSqlite f;
    // The configured motive is a bare 2 while the accounts are keyed '   2', so the code has to be
    // padded before the lookup. The row fills just the account the advance uses.
    f.ejecuta(vouchertest::cfg(QStringLiteral("MotivoVentasAnticipo"), QStringLiteral("2")) +
              QStringLiteral("INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, otros) VALUES ('   2', '   1', '2150100001')"));
    f.prepara("FC", 1, 1000, 210);
    f.totales().mImporteFCAnticipo = m(100);
    // The advance already invoiced is taken off: 1210 - 100 = 1110. Its line goes to debit, so
    // 1110 + 100 equals 210 + 1000.
    f.totales().mTotal = m(1110);
    ASSERT_TRUE(f.arma());
    f.corre();
    EXPECT_EQ(f.asiento(), QStringList({"C0001 D 1110.0000", "2150100001 D 100.0000", "2130100001 H 210.0000",
                                        "4110100001 H 1000.0000"}));
    // The advance line alone is recorded under motive 2; the other three keep the voucher's own.
    EXPECT_EQ(f.db.count(QStringLiteral("MV_ASIENTOS WHERE IdMotivo = '   2' AND CUENTA = '2150100001'")), 1);
    EXPECT_EQ(f.db.count(QStringLiteral("MV_ASIENTOS WHERE IdMotivo = '   1'")), 3);
    // The change of motive lasts for the advance line, and the save must find its original motive
    // afterwards.
    EXPECT_EQ(f.form.estado.Grabacion.MotivoVta, QStringLiteral("   1"));
  }
  {
    VentaSqlite f;
    f.prepara("FC", 1, 1000, 210);
    // filas() has no accounts for this motive, so the entry is refused and the data marked as
    // wrong, even though the customer's VAT condition is a known one.
    f.form.estado.Grabacion.MotivoVta = QStringLiteral("   5");
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente"))
        .style(ui::vbCritical)
        .title(QStringLiteral("Aviso al Operador!!!"));
    EXPECT_FALSE(f.arma());
    EXPECT_TRUE(f.form.estado.mDatosConError);
  }
}
}  // namespace asientoventas_test
