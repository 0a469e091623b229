// A stored entry laid out for change, line 1 set up by the header line's side, and the code
// search's two events.
#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace costcentres {

namespace {

void fondo(QWidget* w, int64_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(bgr));
  w->setPalette(p);
}

}  // namespace

void FrmAsientoNDPRoNCPE::CargarParaModificar(const QString& TComp, const QString& IdCpte) {
  Form_Load();
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  db::Recordset rs;
  common::StepRunner paso(QString(), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    return data::gDB().TratamientoErrores(e, b, r);
  });
  const bool completa = paso.ejecuta([&] {
    // 1. Type and change mode.
    paso([&] {
      TC = QStringLiteral("NCPE");
      CmbTC->clear();
      CmbTC->addItem(QStringLiteral("NC Pendiente"));
      Modificando = true;
      CmbTC->setCurrentIndex(0);
      CmbTC->setEnabled(false);
      Campo(QStringLiteral("1H"))->setEnabled(true);
    });
    // 2. The stored rows.
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE TC = ") + db::textLiteral(TComp) +
                    QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(IdCpte.mid(0, 4)) + QStringLiteral(" AND NUMERO = ") +
                    db::textLiteral(IdCpte.mid(4, 8)) + QStringLiteral(" AND LETRA = ") + db::textLiteral(IdCpte.mid(12, 1)) +
                    QStringLiteral(" ORDER BY SECUENCIA");
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    });
    // 3. No row: change mode on an empty window.
    if (rs.State() == db::adStateClosed || rs.EOF()) return;
    const auto texto = [&](const char* c) { return rt::toText(u.ValorCampo(rs.value(QLatin1String(c)))); };
    // 4-5. The header from the first row.
    paso([&] {
      FechaFac = texto("fecha");
      UnegFac = texto("UNegocio");
      const rt::Value numero = rs.value(QStringLiteral("numero asiento"));
      if (numero.isNull()) rt::raiseInvalidUseOfNull();
      AstNumero = rt::toText(numero);
    });
    paso([&] {
      LadoCabecera = texto("DEBE-HABER");
      const rt::Value cab = rs.value(QStringLiteral("CabCuenta"));
      if (cab.isNull()) rt::raiseInvalidUseOfNull();
      CuentaCabecera = rt::toText(cab);
      Campo(QStringLiteral("SUCURSAL"))->setText(IdCpte.mid(0, 4));
      Campo(QStringLiteral("NUMERO"))->setText(IdCpte.mid(4, 8));
      Campo(QStringLiteral("LETRA"))->setText(IdCpte.mid(12, 1));
      Campo(QStringLiteral("FECHA"))->setText(texto("fecha").left(10));
      Campo(QStringLiteral("CONCEPTO"))->setText(texto("Detalle"));
      Campo(QStringLiteral("MOTIVO"))->setText(texto("idMotivo").trimmed());
      for (const char* c : {"SUCURSAL", "NUMERO", "LETRA", "FECHA"}) Campo(QLatin1String(c))->setEnabled(false);
      Campo(QStringLiteral("CONCEPTO"))->setEnabled(true);
    });
    paso([&] {
      const int estado = rt::CInt(rt::Value(u.TextoACurrency(texto("Estado"))));
      if (estado < 0 || estado >= dpdEstadoNuevo->count())
        rt::raiseInvalidProcedureCall();
      dpdEstadoNuevo->setCurrentIndex(estado);
    });
    // 6. The lines, the VAT row on line 12.
    int contador = 0;
    while (!rs.EOF()) {
      paso([&] {
        ++contador;
        const int linea = texto("NroCai").trimmed().compare(QLatin1String("ESIVA"), Qt::CaseInsensitive) == 0 ? 12 : contador;
        const QString n = QString::number(linea);
        QLineEdit* cuenta = Campo(n);
        cuenta->setText(texto("Cuenta"));
        int tecla = ui::vbKeyReturn;
        txtFields_KeyDown(*cuenta, tecla, 0);
        // A row without a side has no amount box to go to.
        const QString lado = texto("DEBE-HABER").trimmed().toUpper();
        if (lado == QLatin1String("D") || lado == QLatin1String("H")) Campo(n + lado)->setText(texto("Importe"));
      });
      rs.MoveNext();
    }
  });
  // 7.
  base.CierraRecordset(rs);
  if (completa) HabilitaLineaCabecera();
}

void FrmAsientoNDPRoNCPE::HabilitaLineaCabecera() {
  QLineEdit* cuenta = Campo(QStringLiteral("1"));
  QLineEdit* debe = Campo(QStringLiteral("1D"));
  QLineEdit* haber = Campo(QStringLiteral("1H"));
  const QString lado = LadoCabecera.trimmed().toUpper();
  if (lado == QLatin1String("H")) {
    cuenta->setEnabled(true);
    debe->setEnabled(true);
    fondo(debe, 0xE0E0E0);
    haber->setEnabled(true);
    fondo(haber, 0xFFFFFF);
  } else if (lado == QLatin1String("D")) {
    debe->setEnabled(true);
    fondo(debe, 0xFFFFFF);
    haber->setEnabled(false);
    fondo(haber, 0xE0E0E0);
  } else {
    debe->setEnabled(true);
    fondo(debe, 0xE0E0E0);
    haber->setEnabled(false);
    fondo(haber, 0xE0E0E0);
  }
}

void FrmAsientoNDPRoNCPE::BusquedaCodigo1_LostFocus() {
  try {
    BusquedaCodigo1->setVisible(false);
  } catch (const rt::RuntimeError&) {
  }
}

void FrmAsientoNDPRoNCPE::BusquedaCodigo1_Elegido() {
  try {
    if (QLineEdit* c = txtFields(IndiceActual)) {
      c->setText(BusquedaCodigo1->CodigoElegido().trimmed());
      c->setFocus();
      int tecla = ui::vbKeyReturn;
      txtFields_KeyDown(*c, tecla, 0);
    }
  } catch (const rt::RuntimeError&) {
  }
  BusquedaCodigo1->setVisible(false);
}

}  // namespace costcentres
