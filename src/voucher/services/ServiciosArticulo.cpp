// Least forms of the stock services the article and quantity rules call, until the stock library
// brings them, and the pending-application and article-master neighbours of those rules.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace data;

namespace voucher {

QString Servicios::ObtieneIdUnidad(const QString& IdArticulo) {
  const QString codigo = helper::utiles().AjustaCodigo(IdArticulo, 25);
  if (codigo.isEmpty()) return QString();
  return gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("IDUNIDAD"), QStringLiteral("IDARTICULO"),
                          rt::Value(int32_t(8)), QString(), false).trimmed();
}

void Servicios::FrmDespacho(QString& Despacho, QString& Origen, QString& Aduana) {
  QDialog dialogo(&form);
  dialogo.setObjectName(QStringLiteral("FrmDespacho"));
  dialogo.setWindowTitle(QStringLiteral("Información del Despacho"));
  auto* disposicion = new QFormLayout(&dialogo);
  QLineEdit* cajas[3];
  const char* nombres[] = {"Despacho", "Origen", "Aduana"};
  const QString* valores[] = {&Despacho, &Origen, &Aduana};
  for (int i = 0; i < 3; ++i) {
    cajas[i] = new QLineEdit(*valores[i], &dialogo);
    cajas[i]->setObjectName(QLatin1String(nombres[i]));
    disposicion->addRow(QLatin1String(nombres[i]), cajas[i]);
  }
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
  disposicion->addRow(botones);
  QPushButton* aceptar = botones->button(QDialogButtonBox::Ok);
  // All three are required.
  const auto completo = [cajas] {
    for (QLineEdit* c : cajas)
      if (c->text().trimmed().isEmpty()) return false;
    return true;
  };
  aceptar->setEnabled(completo());
  for (QLineEdit* c : cajas) QObject::connect(c, &QLineEdit::textChanged, aceptar, [aceptar, completo] { aceptar->setEnabled(completo()); });
  QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, [&dialogo, completo] {
    if (completo()) dialogo.accept();
  });
  QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
  if (ui::dialogs().showModal(dialogo) == QDialog::Accepted && completo()) {
    Despacho = cajas[0]->text().trimmed();
    Origen = cajas[1]->text().trimmed();
    Aduana = cajas[2]->text().trimmed();
  } else {
    Despacho.clear();
    Origen.clear();
    Aduana.clear();
  }
}

void Servicios::FrmArtAlta(const QString&, const QString&, bool& Aceptar, QString& CodArtNuevo) {
  Aceptar = false;
  CodArtNuevo.clear();
}

bool Servicios::ValidaArticulosRemito(const QString& IdArticulo, const QString& AP_SucNroLetra, QString& Mensaje) {
  DB_Dll& base = gDB();
  estado.mErrorValidacion = false;
  QString sql = QStringLiteral("SELECT TOP 1 ID FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = 'RM' AND IDCOMPROBANTE = ") +
                base.SQLValue(rt::Value(AP_SucNroLetra.trimmed()), QStringLiteral("'")) + QStringLiteral(" AND IDARTICULO = ") +
                base.SQLValue(rt::Value(helper::utiles().AjustaCodigo(IdArticulo, 25)), QStringLiteral("'"));
  if (base.HayFila(sql, DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly)) return true;
  estado.mErrorValidacion = true;
  Mensaje = QStringLiteral(
      "En la facturación de Remitos no puede incluir artículos que no se hayan informado en el Remito original");
  return false;
}

QString Servicios::SentenciaSQL1(const QString& IdArticulo) {
  DB_Dll& base = gDB();
  const helper::ClsUtiles& u = helper::utiles();
  return QStringLiteral(
             "SELECT V_MV_CPTEINSUMOS.id, V_MV_CPTE.IDCOMPROBANTE, V_MV_CPTEINSUMOS.Cantidad FROM V_MV_CPTE with(nolock) "
             "INNER JOIN V_MV_CPTEINSUMOS with(nolock) ON V_MV_CPTE.TC = V_MV_CPTEINSUMOS.TC AND V_MV_CPTE.IDCOMPROBANTE = "
             "V_MV_CPTEINSUMOS.IDCOMPROBANTE WHERE V_MV_CPTE.TC = 'NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL AND "
             "CONVERT(varchar(10), V_MV_CPTE.FECHA, 103) = CONVERT(varchar(10), getDate(), 103) AND V_MV_CPTE.ANULADA = 0 AND "
             "V_MV_CPTE.FINALIZADA = 0 AND V_MV_CPTE.UNEGOCIO = ") +
         base.SQLValue(rt::Value(u.AjustaCodigo(Session::current().UnegocioSesion, 4)), QStringLiteral("'")) +
         QStringLiteral(" AND V_MV_CPTEINSUMOS.IDARTICULO = ") +
         base.SQLValue(rt::Value(u.AjustaCodigo(IdArticulo, 25)), QStringLiteral("'"));
}

}  // namespace voucher
