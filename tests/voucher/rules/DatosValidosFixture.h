#pragma once
// A voucher on the form over a fresh database, ready for the whole-voucher validation of a
// save: a field validation that records what it is asked (and refuses the fields a test names),
// an invoice of customer C0001 that passes, and the call made as the save makes it.

#include "common/LineRecord.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <map>

namespace datosvalidostest {

namespace col = common::ColArticulo;

// Records each field validated: "DataField=text", with " [fila,col]" for the article editor and
// " (fuera)" when mRevalidando was off. Refuses the fields named in `rechaza`.
class ValidacionRegistra : public voucher::Validacion {
 public:
  ValidacionRegistra(voucher::FrmMvVentas& f, QStringList& r) : Validacion(f), registro(r) {}
  QStringList& registro;
  QStringList rechaza;
  QString falla;  // a field whose validation raises
  bool CampoValida(QLineEdit& Control) override;
};

inline bool ValidacionRegistra::CampoValida(QLineEdit& Control) {
  const QString campo = ui::DataField(&Control);
  QString linea = campo + QLatin1Char('=') + Control.text();
  if (&Control == form.txtEdit2) linea += QStringLiteral(" [%1,%2]").arg(form.MSFlexGrid2.Row()).arg(form.MSFlexGrid2.Col());
  if (!estado.mRevalidando) linea += QStringLiteral(" (fuera)");
  registro << linea;
  if (!falla.isEmpty() && campo.compare(falla, Qt::CaseInsensitive) == 0)
    throw rt::RuntimeError(91, QStringLiteral("Variable de objeto no establecida"));
  estado.mErrorValidacion = rechaza.contains(campo, Qt::CaseInsensitive);
  return !estado.mErrorValidacion;
}

// The lots of a line as the test gives them, per row.
class ReglasLotes : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  std::map<QString, QString> lotes;  // column 23 -> the lots LotesReales gives
  QString LotesReales(const QString& LoteSerieNVO, const QString& CantidadesNvo) override {
    auto it = lotes.find(LoteSerieNVO);
    return it == lotes.end() ? Reglas::LotesReales(LoteSerieNVO, CantidadesNvo) : it->second;
  }
};

struct Cpte : vouchertest::SesionVentas {
  explicit Cpte(const QString& filas = QString()) : SesionVentas(filas) {
    vouchertest::disponeGrillas(form, 1);  // the entry row of each grid
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    tipo("Factura", "FC");
    caja("CUENTA").setText(QStringLiteral("C0001"));
    form.estado.mCuentaValidada = QStringLiteral("C0001");
    caja("CONDICIONIVA").setText(QStringLiteral("1"));
    caja("SUCURSAL").setText(QStringLiteral("1"));
    caja("NUMERO").setText(QStringLiteral("123"));
    caja("LETRA").setText(QStringLiteral("A"));
    linea(1, "A1", "2");
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  void tipo(const char* descripcion, const char* codigo) {
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
  // An article line: code, quantity, the same quantity still to apply, unit "UN".
  void linea(int fila, const char* codigo, const char* cantidad) {
    ui::FlexGrid& g = form.MSFlexGrid2;
    if (g.Rows() <= fila + 1) g.setRows(fila + 2);
    g.setTextMatrix(fila, col::IdArticulo, QLatin1String(codigo));
    g.setTextMatrix(fila, col::Descripcion, QStringLiteral("Articulo ") + QLatin1String(codigo));
    g.setTextMatrix(fila, col::UD, QStringLiteral("UN"));
    g.setTextMatrix(fila, col::Cant, QLatin1String(cantidad));
    g.setTextMatrix(fila, col::AuxRestoPorAplicar, QLatin1String(cantidad));
  }
  // The validation as the save runs it.
  bool valida() {
    registro.clear();
    form.estado.mRevalidando = true;
    return form.reglas().DatosValidos();
  }
  // The fields validated, without the header boxes.
  QStringList celdas() const {
    QStringList r;
    for (const QString& l : registro)
      if (l.contains(QLatin1Char('['))) r << l;
    return r;
  }
  void aviso(const QString& mensaje, int estilo, const QString& titulo) {
    dialogs.expectMsgBox().prompt(mensaje).style(estilo).title(titulo);
  }

  QStringList registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ValidacionRegistra& validacion = form.instala<ValidacionRegistra>(registro);
  ReglasLotes& reglas = form.instala<ReglasLotes>();
};

}  // namespace datosvalidostest
