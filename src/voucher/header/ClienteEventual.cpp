// The customer taken by CUIT through the occasional-customer dialog (MnuClienteAfip_Click), and
// the next free customer code below a heading (UltimoClienteProveedor).
#include "voucher/header/Cabecera.h"

#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/FrmCliEventual.h"
#include "voucher/services/Servicios.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>

#include <array>

namespace voucher {

namespace {

struct Par {
  const char* cabecera;
  const char* dialogo;
  const char* vacio;
};
const std::array<Par, 7> kPares = {{{"Nombre", "CONTACTO", "."},
                                    {"DOMICILIO", "CALLE", "."},
                                    {"LOCALIDAD", "LOCALIDAD", "."},
                                    {"CONDICIONIVA", "IVA", "1"},
                                    {"DOCUMENTONUMERO", "NUMERO_DOCUMENTO", "99999999995"},
                                    {"DOCUMENTOTIPO", "DOCUMENTOTIPO", "3"},
                                    {"CODIGOPOSTAL", "CPOSTAL", "1"}}};

[[noreturn]] void sinCampo(const char* campo) {
  throw rt::RuntimeError(340, QStringLiteral("No existe el campo ") + QLatin1String(campo));
}

}  // namespace

void Cabecera::MnuClienteAfip_Click() {
  // Every step goes on past a failure of its own.
  rt::StepRunner paso(QStringLiteral("MnuClienteAfip_Click"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  std::unique_ptr<FrmCliEventual> dlg;
  const auto cabecera = [this](const char* campo) {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    if (!c) sinCampo(campo);
    return c;
  };
  const auto dialogo = [&dlg](const char* campo) {
    QLineEdit* c = dlg ? dlg->Campo(QLatin1String(campo)) : nullptr;
    if (!c) sinCampo(campo);
    return c;
  };
  const auto valida = [&](const char* campo) { form.validacion().CampoValida(*cabecera(campo)); };
  const auto cfg = [](const char* clave) { return data::gDB().Cfg(QLatin1String(clave)); };

  paso.ejecuta([&] {
    paso([&] {
      dlg = form.servicios().NuevoFrmCliEventual();
      dlg->esCliente = true;
    });
    for (const Par& p : kPares)
      paso([&] {
        const bool iva = QLatin1String(p.dialogo) == QLatin1String("IVA");
        dialogo(p.dialogo)->setText(iva ? QStringLiteral("1") : cabecera(p.cabecera)->text());
      });
    paso([&] {
      // Only a document type up to 5 (no tax number) spares the registry; no number at all asks it.
      bool numero = false;
      const double tipo = cabecera("DOCUMENTOTIPO")->text().trimmed().toDouble(&numero);
      if (!numero || tipo > 5) {
        if (!dlg) sinCampo("NUMERO_DOCUMENTO");
        dlg->CmdValidaCuit_Click();
      }
    });
    paso([&] {
      if (!dlg) sinCampo("FrmCliEventual");
      ui::dialogs().showModal(*dlg);
    });
    if (!dlg || !dlg->Aceptar) {
      paso([&] {
        QLineEdit* c = cabecera("CUENTA");
        c->clear();
        c->setFocus();
      });
      return;
    }
    paso([&] {
      const QString cuenta = cfg("CuentaConsunmidorFinal");
      if (cuenta.trimmed().isEmpty()) return;
      cabecera("CUENTA")->setText(cuenta);
      valida("CUENTA");
    });
    for (const Par& p : kPares)
      paso([&] {
        const QString t = dialogo(p.dialogo)->text();
        cabecera(p.cabecera)->setText(t.isEmpty() ? QLatin1String(p.vacio) : t);
      });
    if (!dlg->gCodigo.isEmpty()) {
      paso([&] {
        cabecera("CUENTA")->setText(dlg->gCodigo);
        valida("CUENTA");
      });
    } else {
      paso([&] { cabecera("SucursalCuenta")->setFocus(); });
      paso([&] { cabecera("IDLISTA")->setText(cfg("VELM_LISTAPR")); });
      paso([&] { cabecera("CLASEPR")->setText(cfg("ClaseDePrecioDefault")); });
      paso([&] { cabecera("IdMotivoVta")->setText(cfg("MotivoVentasDefault")); });
      paso([&] { cabecera("IDCOND_CPRA_VTA")->setText(cfg("CondicionVentaDefault")); });
    }
    paso([&] { form.grabacion().AsignarNumeroComprobante(false); });
    paso([&] { valida("CONDICIONIVA"); });
  });
}

QString Cabecera::UltimoClienteProveedor(const QString& Titulo) {
  common::StepRunner paso(QStringLiteral("UltimoClienteProveedor"));
  QString resultado;
  int ancho = 0;
  int largo = 0;
  QString maximo;
  paso.ejecuta([&] {
    paso([&] {
      accounting::CargaDigitosPlanCuentas();
      accounting::SumaDigitosPlanCuentas();
    });
    paso([&] {
      const accounting::EstadoAst& a = accounting::estadoAst();
      largo = int(Titulo.trimmed().size());
      if (a.DigitosCapitulo == 0 || a.DigitosSubCapitulo == 0) ancho = 0;
      else if (a.DigitosRubro == 0) ancho = a.HastaSubCapitulo;
      else if (a.DigitosSubRubro == 0) ancho = a.HastaRubro;
      else if (a.DigitosCuenta == 0) ancho = a.HastaSubRubro;
      else if (a.DigitosSubCuenta == 0) ancho = a.HastaCuenta;
      else ancho = a.HastaSubCuenta;
      if (ancho - largo < 0)
        throw rt::RuntimeError(5, QStringLiteral("El ancho del codigo de cuenta es menor que el del titulo ") + Titulo.trimmed());
    });
    paso([&] {
      data::DB_Dll& db = data::gDB();
      // The prefix compared whole, so that its own "%", "_" or "[" match only themselves.
      QString sql = QStringLiteral("SELECT MAX(CODIGO) AS Maximo FROM VT_CLIENTES with(nolock) WHERE LEFT(CODIGO, ") +
                    QString::number(largo) + QStringLiteral(") = ") + db::textLiteral(Titulo.trimmed());
      maximo = db.TextoPrimeraFila(sql, QStringLiteral("Maximo"), data::DB_Dll::SiNoAbre::Levanta, nullptr,
                                   db::adOpenForwardOnly, db::adLockReadOnly);
    });
    paso([&] {
      const QString resto = maximo.trimmed().mid(largo);
      qsizetype digitos = 0;
      while (digitos < resto.size() && resto.at(digitos).isDigit()) ++digitos;
      const qint64 n = digitos == 0 ? 0 : resto.left(digitos).toLongLong();
      resultado = Titulo + QStringLiteral("%1").arg(n + 1, std::max(0, ancho - largo), 10, QLatin1Char('0'));
    });
  });
  return resultado;
}

}  // namespace voucher
