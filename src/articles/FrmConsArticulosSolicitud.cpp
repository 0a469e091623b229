// Purchase requests: the selection turned into a SOLICITUDCPRA header and its lines, numbered
// point of sale + eight digits + "X". Header and lines go in one transaction, so a refused line
// leaves no request behind; a refused header is tried again with the next number, six times.
#include "articles/FrmConsArticulos.h"

#include "accounting/ast.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace articles {

// Proposes the three parts of the next request number through its reference parameters. Nothing is
// reserved: the number is taken only when the header is inserted.
void FrmConsArticulos::AsignaNroComprobanteSC(QString& Sucursal, QString& Numero, QString& Letra) {
  data::Session& s = data::Session::current();
  QString letra, numero, hasta;
  bool modifica = false;
  Sucursal.clear();
  // The first of these types whose point of sale has exactly four characters decides; if none has,
  // "0001" is used.
  for (const char* tc : {"FC", "RM", "CC"}) {
    QString pv;
    accounting::Obtener_Nro_Comprobante_Contable(QLatin1String(tc), pv, numero, letra, modifica, QString(), s.UnegocioSesion,
                                                 hasta);
    // A type without books answers "1": the request needs four digits there.
    if (!pv.trimmed().isEmpty() && pv.trimmed().size() == 4) {
      Sucursal = pv.trimmed();
      break;
    }
  }
  if (Sucursal.isEmpty()) Sucursal = QStringLiteral("0001");
  // The greatest text is also the greatest number, because the digits are padded with zeros to a
  // fixed width within the same point of sale.
  const QString maximo = data::gDB().TextoPrimeraFila(
      QStringLiteral("select max(NroSolicitud) as NroSolicitud from solicitudcpra where substring(nrosolicitud,1,4) = ") +
          db::textLiteral(Sucursal),
      QStringLiteral("NroSolicitud"));
  // From "000100000041X", mid(4, 8) takes "00000041", so the next is 42, written "00000042". A
  // point of sale with no requests starts at "00000001".
  const long siguiente = maximo.trimmed().isEmpty() ? 1 : long(rt::Val(maximo.mid(4, 8))) + 1;
  Numero = QStringLiteral("%1").arg(siguiente, 8, 10, QLatin1Char('0'));
  Letra = QStringLiteral("X");
}

// Writes the request from the selection grid. The whole batch is rebuilt on each attempt, because
// the number appears in the header and in every line.
void FrmConsArticulos::CmdSolicitudCpra_Click() {
  data::Session& s = data::Session::current();
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  const QDateTime carga = common::FechaServidor();
  const QDateTime comprometido = common::FechaServidor();
  const QString comentario = campo(QStringLiteral("detalle")).trimmed();
  db::Errors& errores = base.gCnn().errors();
  long afectadas = 0;
  QString primerError;
  for (int intento = 0; intento < 6; ++intento) {
    QString pv, numero, letra;
    // The highest number is read again on each attempt: if another user has meanwhile saved 42,
    // this one now gets 43.
    AsignaNroComprobanteSC(pv, numero, letra);
    const QString nro = pv + numero + letra;
    // The batch opens the transaction and leaves it open; the commit or rollback below ends it.
    QString lote = QStringLiteral("BEGIN TRANSACTION\r\n") +
                   QStringLiteral("INSERT INTO SOLICITUDCPRA (NROSOLICITUD,FECHACARGA,FECHACOMPROMETIDO,USUARIO,COMENTARIO,"
                                  "PROVEEDORSUG,UNEGOCIO,Modo) VALUES (") +
                   db::textLiteral(nro) + QLatin1Char(',') + db::dateLiteral(carga) + QLatin1Char(',') +
                   db::dateLiteral(comprometido) + QLatin1Char(',') + db::textLiteral(s.UsuarioLogeado) + QLatin1Char(',') +
                   db::textLiteral(comentario) + QStringLiteral(",'',") + db::textLiteral(s.UnegocioSesion) +
                   QStringLiteral(",'Desde Ventas')");
    int lineas = 0;
    for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
      if (MSFlexGrid2.TextMatrix(r, 0).isEmpty()) continue;
      const QString codigo = u.AjustaCodigo(MSFlexGrid2.TextMatrix(r, 0), 25);
      const rt::Money cantidad = u.TextoACurrency(MSFlexGrid2.TextMatrix(r, 8));
      // Rows without a positive quantity are left out, as are codes made only of blanks, which
      // pass the test above.
      if (codigo.trimmed().isEmpty() || cantidad <= rt::Money()) continue;
      // The sequence is the grid row, so skipped rows leave gaps: rows 1 and 3 are stored as 1 and
      // 3.
      lote += QStringLiteral("\r\nINSERT INTO SOLICITUDCPRADET (NROSOLICITUD,IDARTICULO,DESCRIPCION,UNIMED,CANTIDAD,ESTADO,"
                             "USUARIO,SECUENCIA,CLIENTE,OT,PRECIO) VALUES (") +
              db::textLiteral(nro) + QLatin1Char(',') + db::textLiteral(codigo) + QLatin1Char(',') +
              db::textLiteral(MSFlexGrid2.TextMatrix(r, 1)) + QLatin1Char(',') +
              db::textLiteral(u.AjustaCodigo(MSFlexGrid2.TextMatrix(r, 5), 4)) + QLatin1Char(',') +
              db::numberLiteral(cantidad) + QStringLiteral(",1,") + db::textLiteral(s.UsuarioLogeado) + QLatin1Char(',') +
              QString::number(r) + QStringLiteral(",'','',0)");
      ++lineas;
    }
    // Old entries would make a good batch look refused.
    errores.Clear();
    base.EjecutaConsultaSQL(lote, afectadas);
    // The commit is sent only when the batch left no errors. An error from the commit itself is
    // caught by the next check, so both kinds share one rollback and retry.
    if (errores.isEmpty()) {
      QString commit = QStringLiteral("COMMIT TRANSACTION");
      base.EjecutaConsultaSQL(commit, afectadas);
    }
    if (!errores.isEmpty()) {
      // Only the first attempt's reason is kept, and that is what the operator sees if all six
      // fail.
      if (primerError.isEmpty()) primerError = errores.first().description;
      errores.Clear();
      // The open transaction must end before the next attempt sends its own BEGIN. The errors are
      // cleared again so that those of the rollback do not remain.
      QString rollback = QStringLiteral("ROLLBACK TRANSACTION");
      base.EjecutaConsultaSQL(rollback, afectadas);
      errores.Clear();
      continue;
    }
    if (lineas > 0)
      ui::MsgBox(QStringLiteral("Se ha generado la Solicitud de Compra nro: ") + nro +
                     QStringLiteral("\r\n-Puede realizar el seguimiento de su estado desde la opcion Solicitud de Compra!"),
                 ui::vbOKOnly, QCoreApplication::applicationName());
    return;
  }
  // Reached only after six refused attempts, since a successful one returns from inside the loop.
  ui::MsgBox(primerError, ui::vbOKOnly, QCoreApplication::applicationName());
}

}  // namespace articles
