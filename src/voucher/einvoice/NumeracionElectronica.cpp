// The electronic numbering seen from the voucher form: the check of the electronic points of
// sale, an electronic number already authorised, and the correction after the road refused a
// voucher's number.
#include "voucher/einvoice/FacturaElectronica.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/EstadoFE.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

namespace voucher {

void FacturaElectronica::VerificaNumeracionFE(const QString& TC) {
  einvoice::estadoFE().gEsExportacion = modulo().gEsExportacion;
  einvoice::VerificaNumeracionFE(TC);
}

bool FacturaElectronica::FEExisteCpte(const QString& TC, const QString& IdComprobante) {
  QString sql = QStringLiteral("Select * from V_MV_CPTE_ELECTRONICOS where tc = ") + db::textLiteral(TC) +
                QStringLiteral(" and idcomprobante = ") + db::textLiteral(IdComprobante);
  return data::gDB().HayFila(sql, data::DB_Dll::SiNoAbre::Levanta, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
}

void FacturaElectronica::SaltaNumeroAutorizado(const QString& TC, const QString& IdComprobante) {
  const QString id = IdComprobante.trimmed();
  if (id.size() < 12) return;
  QString tc = TC, letra = id.mid(12), script;
  const QString siguiente = QStringLiteral("%1").arg(id.mid(4, 8).toLongLong() + 1, 8, 10, QLatin1Char('0'));
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("VENTAS"), id.left(4), siguiente, letra, false, script, false, false);
}

void FacturaElectronica::CorrigeDuplicado() {
  // Every step goes on whatever it meets; what failed is in the error log.
  rt::StepRunner paso(QStringLiteral("CorrigeDuplicado"), [](rt::RuntimeError& e) {
    QString proceso = QStringLiteral("CorrigeDuplicado");
    common::RegistraError(QString(), proceso, e.number(), e.description());
    return rt::kRespuestaIgnorar;
  });
  paso.ejecuta([&] {
    QString tc, sucursal, numero, letra;
    paso([&] { tc = form.tipos().FNTC(); });
    paso([&] { VerificaNumeracionFE(tc); });
    paso([&] {
      sucursal = form.TextoCaja("SUCURSAL");
      letra = form.TextoCaja("LETRA");
      bool modifica = false;
      accounting::Obtener_Nro_Comprobante(tc, sucursal, numero, letra, modifica, false, form.TextoCaja("FECHA"),
                                          data::Session::current().UnegocioSesion, modulo().gEsElectronica);
    });
    paso([&] {
      if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("NUMERO"))) caja->setText(numero);
    });
    paso([&] {
      sucursal = form.TextoCaja("SUCURSAL");
      letra = form.TextoCaja("LETRA");
    });
    // Only an electronic invoice may find its new number held by a stored voucher.
    if (tc.trimmed().compare(QLatin1String("FC"), Qt::CaseInsensitive) != 0 || !modulo().gEsElectronica) return;
    bool guardado = false;
    paso([&] {
      const QString id = (sucursal + numero + letra).trimmed();
      const QString filtro = QStringLiteral(" WHERE IDCOMPROBANTE = ") + db::textLiteral(id) +
                             QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
                             db::textLiteral(helper::utiles().AjustaCodigo(tc.trimmed()));
      db::Recordset rs;
      guardado = common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), QString(), QString(), &rs, common::kTipoTexto, filtro);
    });
    if (!guardado) return;
    paso([&] { form.reglas().RenumeraPorElectronica(tc, sucursal, numero, letra); });
  });
}

}  // namespace voucher
