#include "voucher/side/Laterales.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/frmClaveAutorizacion.h"
#include "voucher/types/Tipos.h"

#include <QTime>
#include <QTreeWidget>

namespace voucher {

namespace {

QString textoMotivo(const QString& motivo) {
  if (motivo.compare(QLatin1String("00"), Qt::CaseInsensitive) == 0) return QStringLiteral("STOCK BAJO EL MINIMO");
  if (motivo.compare(QLatin1String("01"), Qt::CaseInsensitive) == 0) return QStringLiteral("MARKUP INFERIOR AL BASE");
  return QStringLiteral("OTROS");
}

}  // namespace

bool Laterales::ClaveAutorizacion(const QString& TC, const QString& SucNroLetra, bool TodoTipo) {
  namespace col = common::ColArticulo;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  // 1. Only these types need consent (the forced price asks for every type).
  if (!TodoTipo &&
      !helper::utiles().EstaEnLista(TC.trimmed().toUpper(), {QStringLiteral("FC"), QStringLiteral("ND"),
                                                            QStringLiteral("RM"), QStringLiteral("FP")}))
    return true;
  // 2-3. Marked article lines, or a voucher-level motive.
  const auto marca = [&](int r) {
    return g.Cols() > col::CodError ? g.TextMatrix(r, col::CodError).trimmed() : QString();
  };
  bool marcada = false;
  for (int r = 1; r < g.Rows() && !marcada; ++r) marcada = !marca(r).isEmpty();
  const QString& motivo = estado.MotivoAutorizacion;
  if (!marcada && motivo.isEmpty()) return true;

  // 4-7. The list of the policies to consent to.
  frmClaveAutorizacion dialogo(&form);
  const QString fechaHora = common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                            QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
  const QString tipo = form.tipos().FNTC();
  const auto agrega = [&](const QString& codigo, const QString& texto, const QString& articulo,
                          const QString& descripcion) {
    dialogo.AgregaLinea(fechaHora, codigo, texto, tipo, SucNroLetra, articulo, descripcion);
  };
  if (motivo == QLatin1String("03")) {
    const int r = g.Row();
    agrega(QStringLiteral("03"), QStringLiteral("Facturación por encima del descuento máximo permitido"),
           g.TextMatrix(r, col::IdArticulo), g.TextMatrix(r, col::Descripcion));
  } else {
    if (motivo.contains(QLatin1String("02")))
      agrega(QStringLiteral("02"), QStringLiteral("CREDITO EXCEDIDO"), QString(), QString());
    for (int r = 1; r < g.Rows(); ++r) {
      const QString m = marca(r);
      if (!m.isEmpty())
        agrega(m, textoMotivo(m), g.TextMatrix(r, col::IdArticulo).trimmed(),
               g.TextMatrix(r, col::Descripcion).trimmed());
    }
  }
  // 8.
  dialogo.TC = TC;
  dialogo.IdComprobante = SucNroLetra;
  return MuestraClaveAutorizacion(dialogo);
}

bool Laterales::MuestraClaveAutorizacion(frmClaveAutorizacion& dialogo) {
  dialogo.Form_Load();  // the PIN drawn before the dialog is shown (and in unattended runs)
  ui::dialogs().showModal(dialogo);
  return dialogo.OK;
}

}  // namespace voucher
