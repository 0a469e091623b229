#include "voucher/scale/EtiquetaBalanza.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsReportes.h"

namespace voucher {

void ImprimeEtiquetaBalanza(const QString& cliente, const QString& pedido, const QString& ean) {
  helper::ClsReportes& r = helper::reportes();
  r.Indicador = true;
  r.Indicador2 = true;
  r.Opcion = 1;
  // Labels go to the label printer, one copy per print.
  r.Destino = helper::ClsReportes::DestinoImpresora();
  r.AsignaFormulas(QStringList{QString()});
  r.Imprime(QLatin1String(kReporteEtiquetaBalanza), QStringList(), QString(), &data::gDB().gCnn(),
            helper::FormulaNombrada(QStringLiteral("cliente"), cliente),
            helper::FormulaNombrada(QStringLiteral("nroPedido"), pedido),
            helper::FormulaNombrada(QStringLiteral("Ean"), QLatin1Char('*') + ean + QLatin1Char('*')));
}

}  // namespace voucher
