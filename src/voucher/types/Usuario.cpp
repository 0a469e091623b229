// The logged-in operator's rights and defaults (DatosUsuario) and the change of operator.
//
// A right is granted by its column being true or null (the shared schema's convention). An
// operator without a row, or a right column that cannot be read, is refused that right: an
// unknown operator must not sell with every right.
#include "voucher/types/Tipos.h"

#include "common/BuscaEnTabla.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Frm_LoginV.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

using namespace data;

namespace voucher {

namespace {


// A right: its column true or null grants it; a column that cannot be read refuses it.
bool derecho(const db::Recordset& rs, const char* campo) {
  try {
    const rt::Value& v = rs.value(QLatin1String(campo));
    return v.isNull() || rt::toBool(v);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void Tipos::DatosUsuario() {
  Session& s = Session::current();
  const QString nombre = s.UsuarioLogeado;
  QAction* cambio = form.Boton(form.TbarImp, 4);
  db::Recordset rs;
  bool encontrado = false;
  rt::pasaPorAlto<std::exception>([&] { encontrado = common::BuscaEnTabla(QStringLiteral("TA_Usuarios"), nombre, QStringLiteral("Nombre"), &rs); });

  // The rights the header reads by gUsuario follow the operator, also one without a row.
  gDB().gUsuario = nombre;
  if (!encontrado) {
    rt::pasaPorAlto<std::exception>([&] {
      cambio->setEnabled(false);
      cambio->setToolTip(QStringLiteral("Usuario: ") + nombre + QStringLiteral("(Inexistente)"));
    });
    estado.PermiteModificarPrecio = false;
    estado.PermiteCantidadNegativa = false;
    estado.PermiteDescuentos = false;
    estado.PermiteRecargos = false;
  } else {
    rt::pasaPorAlto<std::exception>([&] { cambio->setToolTip(QStringLiteral("Usuario: ") + nombre); });
    rt::pasaPorAlto<std::exception>([&] { estado.VendedorUsuario = db::fieldText(rs, "IdVendedor"); });
    estado.PermiteModificarPrecio = derecho(rs, "V_ModificaPrecio");
    estado.PermiteCantidadNegativa = derecho(rs, "V_CantidadNegativa");
    estado.PermiteDescuentos = derecho(rs, "V_Descuentos");
    estado.PermiteRecargos = derecho(rs, "V_Recargos");
    rt::pasaPorAlto<std::exception>([&] { s.IdCaja = db::fieldText(rs, "IdCaja"); });
    rt::pasaPorAlto<std::exception>([&] {
      const rt::Value& v = rs.value(QStringLiteral("V_ModificaArtLuegoDeCargado"));
      estado.ModificaArtLuegoDeCargado = v.isNull() || rt::toBool(v);
    });
    rt::pasaPorAlto<std::exception>([&] {
      const QString deposito = db::fieldText(rs, "IdDeposito");
      if (!deposito.isEmpty())
        if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("IdDeposito"))) caja->setText(deposito.trimmed());
    });
    rt::pasaPorAlto<std::exception>([&] {
      const rt::Value& v = rs.value(QStringLiteral("V_Abrircajon"));
      if (!v.isNull()) form.MnuComprobante6->setEnabled(rt::toBool(v));
    });
    rt::pasaPorAlto<std::exception>([&] {
      if (s.IdCaja.trimmed().isEmpty()) s.IdCaja = QStringLiteral("   1");
    });
    rt::pasaPorAlto<std::exception>([&] {
      if (auto* servidor = form.sbStatusBar->findChild<QLabel*>(QStringLiteral("SERVER"))) servidor->clear();
      MuestraBarraEstado(*form.sbStatusBar, QString());
    });
  }
  rt::pasaPorAlto<std::exception>([&] {
    if (QLineEdit* recargo = form.CampoCabecera(QStringLiteral("PorcRecargo"))) recargo->setEnabled(estado.PermiteRecargos);
  });
  rt::pasaPorAlto<std::exception>([&] { gDB().CierraRecordset(rs); });
}

void Tipos::CambiaUsuario() {
  Frm_LoginV login(&form);
  ui::dialogs().showModal(login);
  if (login.DemasiadosIntentos) {
    form.TerminaPrograma(0);
    return;
  }
  DatosUsuario();
  estado.ModificaListaPrecios = form.cabecera().PermiteModificarLista(Session::current().UsuarioLogeado);
}

}  // namespace voucher
