#pragma once
// The voucher form for the rules of the article line's other cells, the task cells and the
// other-concept cells: the article fixture with its price lists, units and deposit, and
// neighbours that record what the cells ask of them.

#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/Texto.h"
#include "voucher/rules/Reglas.h"
#include "voucher/services/Servicios.h"
#include "voucher/validation/LineaFixture.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace celdastest {

using validaciontest::Registro;
namespace col = common::ColArticulo;
namespace ct = common::ColTarea;
namespace co = common::ColOtroConcepto;

// The line computations recorded, not run (their own tests cover them).
class PreciosCeldas : public validaciontest::PreciosRegistra {
 public:
  using PreciosRegistra::PreciosRegistra;
  void CalculaLineaArticulo(bool& Largo, QLineEdit*, const QString&) override {
    registro << QStringLiteral("CalculaLineaArticulo %1").arg(Largo);
  }
  void CalculaMedidasLinea(bool& Largo) override { registro << QStringLiteral("CalculaMedidasLinea %1").arg(Largo); }
};

class ReglasCeldas : public validaciontest::ReglasRegistra {
 public:
  using ReglasRegistra::ReglasRegistra;
  void DatosAdic(const QString& IdTarea, db::Recordset&) override { registro << QStringLiteral("DatosAdic ") + IdTarea; }
  void MostrarTotalML() override { registro << QStringLiteral("MostrarTotalML"); }
  void ValidoSiRecalculaArticulos(bool& EsLista) override {
    registro << QStringLiteral("ValidoSiRecalculaArticulos %1").arg(EsLista);
  }
};

class ServiciosCeldas : public lineatest::ServiciosLinea {
 public:
  using ServiciosLinea::ServiciosLinea;
};

// The line refresh recorded; with `refresca` it runs as well.
class ValidacionCeldas : public voucher::Validacion {
 public:
  ValidacionCeldas(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), registro(r) {}
  Registro& registro;
  bool refresca = false;
  void RefrescaLineaArticulo(voucher::ContextoValidacion& c) override {
    registro << QStringLiteral("RefrescaLineaArticulo");
    if (refresca) Validacion::RefrescaLineaArticulo(c);
  }
};

// Lists "   1" (sales, no validity), "   2" (sales), "   9" (purchases only), "   4" (sales,
// ended in 2020); units UN and CJ; deposits 1 and 2.
inline QString filasCeldas() {
  return QStringLiteral(
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, TipoLista) VALUES ('   1', 'GENERAL', 'V')\n"
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, TipoLista) VALUES ('   2', 'OTRA', 'V')\n"
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, TipoLista) VALUES ('   9', 'COMPRAS', 'C')\n"
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, TipoLista) VALUES ('0003', 'CON CEROS', 'V')\n"
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, TipoLista, VIGENCIADESDE, VIGENCIAHASTA) VALUES ('   4', 'VIEJA', 'V', "
      "'2019-01-01T00:00:00', '2020-01-01T00:00:00')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN', 'UNIDAD')\n"
      "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('CJ', 'CAJA')\n"
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'CENTRAL')\n"
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'NORTE')\n");
}

struct Celdas : lineatest::Linea {
  explicit Celdas(const QString& filas = QString()) : Linea(filasCeldas() + filas) {}
  QLineEdit& lista() { return caja("IDLISTA"); }
  bool validaLista(const QString& texto) { return valida("IDLISTA", texto); }

  ServiciosCeldas& serviciosCeldas = form.instala<ServiciosCeldas>(registro);
  PreciosCeldas& preciosCeldas = form.instala<PreciosCeldas>(registro);
  ReglasCeldas& reglasCeldas = form.instala<ReglasCeldas>(registro);
  ValidacionCeldas& validacion = form.instala<ValidacionCeldas>(registro);
};

// Tasks: "   1" of 90 minutes at 121 an hour with an additional description, "   2" without an
// estimate, "   3" exempt and asking for additional data.
inline QString filasTareas() {
  return QStringLiteral(
             "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, "
             "CuentaContable, TasaIVA) VALUES ('   1', 'MANO DE OBRA', 0, 121, 90, 'ADICIONAL', 0, '4110', 0)\n"
             "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, "
             "CuentaContable, TasaIVA) VALUES ('   2', 'SIN ESTIMAR', 0, 50, NULL, NULL, 0, NULL, NULL)\n"
             "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, "
             "CuentaContable, TasaIVA) VALUES ('   3', 'CURSO', 1, 200, 60, NULL, 1, NULL, 0)\n"
             "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, MedioDePago) VALUES ('4110', 'FLETES', NULL)\n"
             "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, MedioDePago) VALUES ('2140', 'RETENCIONES', 'rg')\n") +
         vouchertest::cfg(QStringLiteral("PIVA"), QStringLiteral("21"));
}

struct Tareas : validaciontest::Form {
  explicit Tareas(const QString& filas = QString()) : Form(filasTareas() + filas) {
    tipo("Factura", "FC");
    caja("CONDICIONIVA").setText(QStringLiteral("1"));
    caja("CLASEPR").setText(QStringLiteral("1"));
    form.lblTC->setText(QStringLiteral("..."));
    form.estado.PIVA = 21;
  }
  // Types the text into the task editor on column `columna` of row `fila` and leaves it.
  bool tarea(int columna, const QString& texto, int fila = 1) {
    ui::FlexGrid& g = form.MSFlexGrid1;
    if (g.Rows() <= fila + 1) g.setRows(fila + 2);
    g.setRow(fila);
    g.setCol(columna);
    form.mCmnCptes.TextPropiedades(*form.TxtEdit, columna);
    form.TxtEdit->setText(texto);
    // Accepted, the editor hands its text to the cell.
    if (!form.validacion().CampoValida(*form.TxtEdit)) return false;
    g.setText(form.TxtEdit->text());
    return true;
  }
  // The same for the other-concept editor.
  bool concepto(int columna, const QString& texto, int fila = 1) {
    ui::FlexGrid& g = form.MSFlexGrid3;
    if (g.Rows() <= fila + 1) g.setRows(fila + 2);
    g.setRow(fila);
    g.setCol(columna);
    form.mCmnCptes.TextPropiedades(*form.txtEdit3, columna);
    form.txtEdit3->setText(texto);
    return form.validacion().CampoValida(*form.txtEdit3);
  }
  QString t(int columna, int fila = 1) const { return form.MSFlexGrid1.TextMatrix(fila, columna); }
  QString o(int columna, int fila = 1) const { return form.MSFlexGrid3.TextMatrix(fila, columna); }
  // The customer's VAT condition for the line letter: "1" gives A, "3" gives B.
  void letra(const char* l) { caja("CONDICIONIVA").setText(QLatin1String(*l == 'B' ? "3" : "1")); }

  ReglasCeldas& reglasCeldas = form.instala<ReglasCeldas>(registro);
};

}  // namespace celdastest
