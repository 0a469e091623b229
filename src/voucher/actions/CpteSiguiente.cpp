// The follow-on voucher of a save: after an "FC-R" invoice its delivery note, after an "RM-F"
// delivery note (the timber trade's setting) its invoice, built on the form and saved at once
// through the same update step.
#include "voucher/actions/Acciones.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loading/Carga.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

using namespace data;

namespace voucher {

namespace {

void ponCabeceraSiguiente(FrmMvVentas& f, const char* columna, const QString& texto) {
  if (QLineEdit* caja = f.CampoCabecera(QLatin1String(columna))) caja->setText(texto);
}

bool tildadaSiguiente(const QCheckBox* c) { return c && c->checkState() == Qt::Checked; }

// The list entry of the caption, 30 blanks and the code (as the list holds it, padded to four
// or not); -1 when the list has none.
int entradaSiguiente(const QComboBox& lista, const QString& caption, const QString& codigo) {
  const QString prefijo = caption + QString(30, QLatin1Char(' '));
  for (int i = 0; i < lista.count(); ++i) {
    const QString e = lista.itemText(i);
    if (e.startsWith(prefijo) && e.mid(prefijo.size()).trimmed().compare(codigo, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace

Acciones::FinSiguiente Acciones::CpteSiguiente() {
  rt::StepRunner& paso = *paso_;
  bool asociado = false;
  paso([&] {
    form.tipos().FNTC();  // the variant flags of the saved voucher's entry
    asociado = estado.EsFacturaYRemito;
  });
  if (!asociado) return FinSiguiente::Sigue;

  const bool maderera = Session::current().ModoMaderera;
  const QString guardado =
      (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA"))
          .trimmed();
  // Without its entry in the list the follow-on voucher cannot be set up: it is not offered.
  const int indice = maderera ? entradaSiguiente(*form.CmbTC, QStringLiteral("Factura"), QStringLiteral("FC"))
                              : entradaSiguiente(*form.CmbTC, QStringLiteral("Remito"), QStringLiteral("RM"));
  if (indice < 0) return FinSiguiente::Sigue;

  bool genera = false;
  paso([&] {
    const QString pregunta = maderera ? QStringLiteral("Se genera la Factura del Remito ")
                                      : QStringLiteral("Se genera el Remito de la Factura ");
    genera = ui::MsgBox(pregunta + guardado + QStringLiteral("\r\n-Confirma..."), ui::vbYesNo | ui::vbQuestion,
                        QStringLiteral("Atención!")) == ui::vbYes;
  });
  if (!genera) return FinSiguiente::Sigue;

  QAction* imprimir = form.Boton(form.TbarImp, 1);
  bool imprimeGuardado = false;
  paso([&] { imprimeGuardado = imprimir && imprimir->isChecked(); });
  paso([&] { form.tipos().SeleccionaTC(indice); });
  paso([&] { estado.mRevalidando = false; });
  paso([&] {
    if (QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"))) form.validacion().CampoValida(*cuenta);
  });
  paso([&] {
    ponCabeceraSiguiente(form, "AP_SUCURSAL", guardado.mid(0, 4));
    ponCabeceraSiguiente(form, "AP_NUMERO", guardado.mid(4, 8));
    ponCabeceraSiguiente(form, "AP_LETRA", guardado.mid(12, 1));
    ponCabeceraSiguiente(form, "CONCEPTO", QStringLiteral("Fac.") + guardado);
  });
  if (maderera) {
    paso([&] { form.lblTC->setText(QStringLiteral("RM")); });
    paso([&] {
      const MedidorVentana medidor(&form);
      form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                     form.txtEdit3, medidor, form.tipos().FNTC());
    });
    paso([&] { form.reinicio().LeeAnchoColumnas(); });
    paso([&] {
      db::Recordset sinCabecera;
      form.carga().AsignarDatosComprobante(QStringLiteral("RM"), guardado, QStringLiteral("0"), false, sinCabecera, false,
                                               QString(), estado.mIdReparto, false, QString(), form.tipos().FNTC(), QString(),
                                               false, QString());
    });
    paso([&] {
      namespace ca = common::ColArticulo;
      ui::FlexGrid& g = form.MSFlexGrid2;
      for (int r = 1; r < g.Rows(); ++r) {
        g.setRow(r);
        g.setCol(ca::Cant);
        form.txtEdit2->setText(g.TextMatrix(r, ca::Cant));
        form.validacion().CampoValida(*form.txtEdit2);
      }
    });
    paso([&] {
      const QString condicion = form.TextoCaja("CONDICIONIVA").trimmed();
      const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicion);
      form.Totales().Totalizar(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, condicion, letra,
                               tildadaSiguiente(form.ChkServiciosExentos), tildadaSiguiente(form.ChkInsumosExentos),
                               tildadaSiguiente(form.ChkOtrosExentos), true, QStringLiteral("NOENVIADO"), QString(), true,
                               form.TextoCaja("RETIBR_IDRetencion"),
                               form.TextoCaja("RETIVA_IDRetencion"), nullptr, QString(), QString(), false);
    });
    // The delivery note's carrier becomes the invoice's delivery place.
    paso([&] {
      helper::ClsUtiles& u = helper::utiles();
      DB_Dll& base = gDB();
      const QString filtro = QStringLiteral("IDCOMPROBANTE = ") + base.SQLValue(rt::Value(guardado), QStringLiteral("'")) +
                             QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
                             // Trailing blanks do not count on the server; the code as the header row stores it.
                             base.SQLValue(rt::Value(QStringLiteral("RM")), QStringLiteral("'"));
      db::Recordset rs;
      if (!common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), guardado, QStringLiteral("IDCOMPROBANTE"), &rs,
                                common::kTipoTexto, filtro))
        return;
      const QString nombre = rt::toText(u.ValorCampo(rs.value(QStringLiteral("transporte_nombre"))));
      if (!nombre.isEmpty())
        estado.LugarEntrega = nombre + rt::toText(u.ValorCampo(rs.value(QStringLiteral("transporte_domicilio"))));
      gDB().CierraRecordset(rs);
    });
  } else {
    // The delivery note keeps the invoice's lines and the delivery place already on the form.
    paso([&] { form.lblTC->setText(QStringLiteral("FC")); });
  }
  paso([&] {
    estado.mAccion.esContado = false;
    totals::clsTotales& t = form.Totales();
    t.mTotalCobrado = rt::Money();
    t.mTienePagos = false;
  });
  paso([&] {
    if (imprimir) imprimir->setChecked(imprimeGuardado);
  });
  estado.mCpteGenerado = true;
  PasoActualizacion();
  if (estado.mRenumerar) {
    paso([&] { form.grabacion().AsignarNumeroComprobante(true); });
    return FinSiguiente::Renumera;
  }
  estado.mCpteGenerado = false;
  return FinSiguiente::Sigue;
}

}  // namespace voucher
