#pragma once
// The voucher form over a small article master for the rules of an article line's code and
// quantity: an invoice of letter A in list "   1", the article editor bound to its column, and
// the stock services answering from the fixture.

#include "articles/FrmArtAlta.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/PideLotes.h"
#include "voucher/services/Servicios.h"
#include "voucher/validation/ValidacionFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <memory>

namespace lineatest {

namespace col = common::ColArticulo;
using validaciontest::Registro;

inline QString art(const char* codigo) { return helper::utiles().AjustaCodigo(QLatin1String(codigo), 25); }

// An article row of unit "UN", rate 21, not suspended, price 100 and cost 60 in pesos, with `cambios` ("COLUMNA=valor" as SQL,
// replacing a default or adding a column), and its price 100 in the sales list "   1".
inline QString articulo(const char* codigo, const char* descripcion, const QStringList& cambios = {}) {
  QStringList columnas = QStringLiteral("IDUNIDAD UD_STOCK TasaIVA SUSPENDIDO pesable PRECIO1 COSTO Moneda Exento Impuestos iTc")
                             .split(QLatin1Char(' '));
  QStringList valores = QStringLiteral("'UN  '|'UN  '|21|0|0|100|60|'1'|0|0|0").split(QLatin1Char('|'));
  for (const QString& c : cambios) {
    const QString nombre = c.section(QLatin1Char('='), 0, 0), valor = c.section(QLatin1Char('='), 1);
    const int i = columnas.indexOf(nombre);
    if (i >= 0) valores[i] = valor;
    else {
      columnas << nombre;
      valores << valor;
    }
  }
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, ") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES ('") + art(codigo) + QStringLiteral("', '") + QLatin1String(descripcion) + QStringLiteral("', ") +
         valores.join(QStringLiteral(", ")) + QStringLiteral(")\n") +
         QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '") + art(codigo) +
         QStringLiteral("', 'UN  ', 'V', 100)\n") +
         QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, "
                        "Exento, Impuestos) VALUES ('") +
         art(codigo) + QStringLiteral("', '   1', 'V', 100, 60, '1', 0, 0, 0)\n");
}

inline const QString& maestro() {
  static const QString filas =
      articulo("A1", "ARTICULO UNO", {QStringLiteral("codigobarra='            7790000000011'")}) +
      // Its barcode stored as typed, not fitted: only the plain comparison finds it.
      articulo("B2", "ARTICULO DOS", {QStringLiteral("codigobarra='BARRA77'")}) +
      articulo("01234", "QUESO", {QStringLiteral("pesable=1")}) +
      articulo("S1", "SUSPENDIDO", {QStringLiteral("SUSPENDIDO=1")}) +
      articulo("L1", "CON LOTE", {QStringLiteral("UsaLote=1"), QStringLiteral("UsaSerie=0")}) +
      articulo("T0", "TASA CERO", {QStringLiteral("TasaIVA=0"), QStringLiteral("UD_CPRA='CJ  '")}) +
      articulo("E1", "EQUIVALENTE", {QStringLiteral("UD_STOCK='PQ  '")}) +
      articulo("K1", "COMODATO", {QStringLiteral("EnComodato=1")}) +
      articulo("P1", "DEL PROVEEDOR LOCAL", {QStringLiteral("CuentaProveedor='PROV1'")}) +
      articulo("X1", "SIN UNIDAD", {QStringLiteral("IDUNIDAD=NULL"), QStringLiteral("CODIGOBARRA1='            7790000000099'"),
                                           QStringLiteral("UMCB1='CJ  '")}) +
      QStringLiteral("INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('") + art("E1") +
      QStringLiteral("', 'PQ  ', 'UN  ', 12)\n") +
      QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorLocal) VALUES ('PROV1', 1)\n") +
      QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES "
                     "('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)\n") +
      vouchertest::cfg(QStringLiteral("PIVA"), QStringLiteral("21"));
  return filas;
}

// The stock services and the article master's registration, answered by the test.
class ServiciosLinea : public voucher::Servicios {
 public:
  ServiciosLinea(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), registro(r) {}
  Registro& registro;
  // The exit window: may change the quantity and give lots and quantities.
  std::function<void(double&, QString&, QString&)> salidas;
  QString seriesNuevas;

  void FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana) override {
    registro << QStringLiteral("FrmDespacho ") + Despacho;
    Despacho = QStringLiteral("D-1");
    Origen = QStringLiteral("CHINA");
    Aduana = QStringLiteral("BSAS");
  }
};

// The lot-and-series window, answered as the services above say: the entry window gives
// `seriesNuevas`, the exit window calls `salidas`; each says what it was asked.
class VentanaLotes : public stock::FrmCargaLotesySeries {
 public:
  explicit VentanaLotes(ServiciosLinea& s) : s_(s) {}
  void CargaDatos() override {}
  void CmdAceptar_Click() override { responde(); }
  void MuestraModal() override { responde(); }

 private:
  void responde() {
    if (!EsConsultaDeSerieLote) {
      s_.registro << QStringLiteral("PideSerieLote %1 %2").arg(Articulo).arg(Cantidad);
      Series = s_.seriesNuevas;
      return;
    }
    s_.registro << QStringLiteral("PideSerieLote_Salidas %1 %2 [%3] %4%5%6")
                       .arg(Articulo)
                       .arg(Cantidad)
                       .arg(Lotes)
                       .arg(EsLote)
                       .arg(EsSerie)
                       .arg(MostrarForm);
    if (s_.salidas) s_.salidas(Cantidad, Lotes, Series);
  }
  ServiciosLinea& s_;
};

struct Linea : validaciontest::Form {
  explicit Linea(const QString& filas = QString()) : Form(maestro() + filas) {
    tipo("Factura", "FC");
    caja("CONDICIONIVA").setText(QStringLiteral("1"));
    caja("CLASEPR").setText(QStringLiteral("1"));
    caja("IDLISTA").setText(QStringLiteral("1"));
    caja("fecha").setText(QStringLiteral("15/03/2024"));
    form.lblTC->setText(QStringLiteral("..."));
    form.estado.MonedaCpte = QStringLiteral("1");
    form.estado.SistemaCuenta = QStringLiteral("V");
    form.ChkUltimosDiez->setCheckState(Qt::Unchecked);
    data::Session::current().ClasesPrecioUsuario = QStringLiteral("12345678");
    form.estado.PIVA = 21;
    form.estado.PermiteCantidadNegativa = true;
    form.mCmnCptes.DialogosLotes.CargaLotesySeries = [this] { return std::make_unique<VentanaLotes>(servicios); };
  }
  // Types the text into the article editor on column `columna` of row `fila` and leaves it.
  bool celda(int columna, const QString& texto, int fila = 1) {
    g.setRow(fila);
    g.setCol(columna);
    form.mCmnCptes.TextPropiedades(*form.txtEdit2, columna);
    form.txtEdit2->setText(texto);
    return form.validacion().CampoValida(*form.txtEdit2);
  }
  bool articulo(const QString& codigo, int fila = 1) { return celda(col::IdArticulo, codigo, fila); }
  bool cantidad(const QString& valor, int fila = 1) { return celda(col::Cant, valor, fila); }
  QString en(int columna, int fila = 1) const { return g.TextMatrix(fila, columna); }
  // The article's stock in a deposit and unit, as the stock balances hold it (replaced).
  void stockEn(const QString& deposito, const QString& articulo, const QString& unidad, double cantidad) {
    helper::ClsUtiles& u = helper::utiles();
    const QString clave = QStringLiteral(" WHERE IDARTICULO = ") + vouchertest::lit(u.AjustaCodigo(articulo, 25)) +
                          QStringLiteral(" AND EQUIVALENCIA = ") + vouchertest::lit(u.AjustaCodigo(unidad, 4)) +
                          QStringLiteral(" AND IDDEPOSITO = ") + vouchertest::lit(u.AjustaCodigo(deposito, 4));
    ejecuta(QStringLiteral("DELETE FROM STK_SALDOS_UNIDADES") + clave);
    ejecuta(QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES (") +
            vouchertest::lit(u.AjustaCodigo(articulo, 25)) + QStringLiteral(", ") + vouchertest::lit(u.AjustaCodigo(unidad, 4)) +
            QStringLiteral(", ") + vouchertest::lit(u.AjustaCodigo(deposito, 4)) + QStringLiteral(", ") +
            QString::number(cantidad) + QStringLiteral(")"));
  }
  // The registration window, when it opens, is recorded and ends as the operator would: a save
  // that handed back `codigo`, or Esc.
  void esperaAlta(bool acepta, const QString& codigo = QString()) {
    dialogs.expectModal().form(QStringLiteral("FrmArtAlta")).drive([this, acepta, codigo](QDialog& d) {
      auto& f = static_cast<articles::FrmArtAlta&>(d);
      articles::EstadoArtAlta& e = f.estado();
      registro << QStringLiteral("FrmArtAlta ") + f.Campo(QStringLiteral("Codigo"))->text() + QLatin1Char(' ') +
                                e.pIdLista.trimmed();
      if (!acepta) {
        f.cmdCancelar_Click();
        return;
      }
      e.pAceptar = true;
      e.CodArtNuevo = codigo;
      f.hide();
    });
  }
  void refusal(const QString& mensaje) {
    dialogs.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
  }

  ServiciosLinea& servicios = form.instala<ServiciosLinea>(registro);
  ui::FlexGrid& g = form.MSFlexGrid2;
};

}  // namespace lineatest
