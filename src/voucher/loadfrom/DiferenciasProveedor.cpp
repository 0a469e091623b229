// A pending supplier difference ("NCPE") into the voucher: its entry's header line gives the
// account, the origin's VAT rate and the free text; the other lines become other-concept lines
// that the operator cannot edit, the free text follows in lines of 45 characters.
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using namespace common::ColOtroConcepto;

constexpr int kAnchoTexto = 45;

}  // namespace

// 100 characters give pieces of 45, 45 and 10, and 90 give two with no empty tail. The loop body
// runs before the test, so an empty text gives one empty piece, and the caller then writes one
// blank line.
QStringList TrozosDeTexto(const QString& Texto) {
  QStringList trozos;
  QString resto = Texto;
  do {
    trozos << resto.left(kAnchoTexto);
    resto = resto.size() > kAnchoTexto ? resto.mid(kAnchoTexto) : QString();
  } while (!resto.isEmpty());
  return trozos;
}

// The steps depend on their order: the entry's first record is used for the rate, the text and the
// account, then the grids are arranged, and only then are lines written to MSFlexGrid3. Pending
// types other than NCPE leave at once with nothing changed.
void CargaPendientes::DiferenciasProveedor(CargaEnCurso& c) {
  if (c.TipoPendiente.trimmed().compare(QLatin1String("NCPE"), Qt::CaseInsensitive) != 0) return;
  rt::StepRunner& paso = *c.paso;
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  QString diferenciaIva;
  // The account read here is the one the line loop leaves out. When the setting is blank, no line
  // is left out.
  paso([&] { diferenciaIva = data::Cfg(QStringLiteral("CUENTADIFMERCADERIAIVA")); });
  paso([&] { poneAplicado(c.IdCptePendiente); });
  paso([&] { form.lblTC->setText(c.TipoPendiente); });
  QString texto;
  db::Recordset rs;
  paso([&] {
    // The 13-character key is cut into branch, number and letter: "000100001234A" gives 0001,
    // 00001234 and A. The order by SECUENCIA matters, since the first record is taken as the
    // header line.
    QString sql = QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ") + db::textLiteral(c.TipoPendiente) +
                  QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(c.IdCptePendiente.mid(0, 4)) +
                  QStringLiteral(" AND NUMERO = ") + db::textLiteral(c.IdCptePendiente.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
                  db::textLiteral(c.IdCptePendiente.mid(12, 1)) + QStringLiteral(" ORDER BY SECUENCIA");
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  });
  // State 0 is a closed recordset, as remains when the open failed and the step was passed over.
  // Neither that nor an empty entry writes any lines, but the close and DetalleOn below still run.
  if (rs.State() != 0 && !rs.EOF()) {
    ui::FlexGrid& g = form.MSFlexGrid3;
    paso([&] {
      const QString origen = db::fieldText(rs, "Cpte_Origen");
      // Without a full 13-character origin key there is no voucher to look in, so the form's own
      // PIVA stands in for the origin's rate.
      if (origen.trimmed().size() != 13) {
        estado.AlicIvaOrigen = estado.PIVA;
        return;
      }
      const QString tcOrigen = db::fieldText(rs, "Tc_Origen");
      // The rate comes from the origin voucher's entry, from the line with the same account as
      // this header line.
      const QString tasa = base.DatosTabla(
          QStringLiteral("mv_asientos"), db::fieldText(rs, "Cuenta"), QStringLiteral("liva_aliciva"), QStringLiteral("CUENTA"),
          rt::Value(int32_t(8)),
          QStringLiteral("  TC = ") + db::textLiteral(tcOrigen) + QStringLiteral(" AND SUCURSAL = ") + db::textLiteral(origen.mid(0, 4)) +
              QStringLiteral(" AND NUMERO = ") + db::textLiteral(origen.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
              db::textLiteral(origen.mid(12, 1)),
          false);
      estado.AlicIvaOrigen = rt::toDouble(rt::Value(u.TextoACurrency(tasa)));
    });
    // Kept now because the recordset is forward-only and the loop below leaves this record; the
    // text is written after the account lines.
    paso([&] { texto = db::fieldText(rs, "Detalle"); });
    paso([&] {
      QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
      if (!cuenta) return;
      cuenta->setText(db::fieldText(rs, "Cuenta"));
      form.validacion().CampoValida(*cuenta);  // a refused account shows its message; the copy goes on
    });
    paso([&] { disponeGrillas(); });
    paso([&] { form.reinicio().LeeAnchoColumnas(); });
    // The first MoveNext steps past the header line, which must not become a detail line.
    for (rs.MoveNext(); !rs.EOF(); rs.MoveNext()) {
      const QString cuenta = db::fieldText(rs, "Cuenta");
      if (!diferenciaIva.trimmed().isEmpty() && diferenciaIva.trimmed().compare(cuenta, Qt::CaseInsensitive) == 0) continue;
      paso([&] {
        // The last row of the grid is the free one: each line fills it and then appends the next,
        // so a free row remains at the end.
        const int fila = g.Rows() - 1;
        g.setRow(fila);
        g.setTextMatrix(fila, Cuenta, cuenta);
        g.setTextMatrix(fila, Detalle,
                        cuenta + QLatin1Char(' ') +
                            base.DatosTabla(QStringLiteral("MA_CUENTAS"), cuenta.trimmed(), QStringLiteral("DESCRIPCION"),
                                            QStringLiteral("Codigo")));
        const QString importe = db::fieldText(rs, "Importe");
        g.setTextMatrix(fila, ImporteSIva, importe);
        g.setTextMatrix(fila, IdBono, QStringLiteral("0"));
        // The current cell, the box's text and its data field are all set before CampoValida,
        // which is handed only the box. The amount thus goes through the form's validation instead
        // of only being written into the cell.
        g.setCol(ImporteSIva);
        form.txtEdit3->setText(importe);
        form.txtEdit3->setDataField(QStringLiteral("OCImporteSinIva"));
        form.txtEdit3->setTag(QString());
        form.validacion().CampoValida(*form.txtEdit3);
        g.setRows(g.Rows() + 1);
      });
    }
    paso([&] {
      // Text lines carry no account, amount or bonus id, whereas the account lines above hold "0"
      // in IdBono. They start in the free row the account lines left.
      for (const QString& trozo : TrozosDeTexto(texto)) {
        const int fila = g.Rows() - 1;
        g.setRow(fila);
        g.setTextMatrix(fila, Detalle, trozo);
        g.setTextMatrix(fila, Cuenta, QString());
        g.setTextMatrix(fila, ImporteSIva, QString());
        g.setTextMatrix(fila, IdBono, QString());
        g.setCol(ImporteSIva);
        g.setRows(g.Rows() + 1);
      }
    });
  }
  // Outside the steps and the test, so it is reached for an empty entry too.
  base.CierraRecordset(rs);
  paso([&] { form.tipos().DetalleOn(true); });
}

}  // namespace voucher
