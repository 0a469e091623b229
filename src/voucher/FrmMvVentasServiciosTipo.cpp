// Services of other subsystems that the voucher-type adaptation and the header reach, each in the
// least form their contract allows until their subsystem brings the real one (virtual, so that
// tests record the calls).
#include "voucher/FrmMvVentas.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

bool es(const QString& tc, const char* codigo) { return tc.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0; }

// The first row of a query, silently: false when there is none or the query fails.
bool primeraFila(const QString& sql, db::Recordset& rs) {
  QString texto = sql;
  long filas = 0;
  gDB().EjecutaConsultaSQL(texto, filas, &rs);
  return gDB().gCnn().errors().isEmpty() && rs.State() != 0 && !rs.EOF();
}

QString texto(const db::Recordset& rs, const char* campo) {
  const rt::Value& v = rs.value(QLatin1String(campo));
  return v.isNull() ? QString() : rt::toText(v);
}

}  // namespace

bool FrmMvVentas::EsEgresoStock(const QString& TC) {
  if (es(TC, "NC") || es(TC, "NCFP") || es(TC, "NP")) return false;
  if (!es(TC, "FC") && !es(TC, "TK") && !es(TC, "TKFC")) return true;
  // The voucher applied in the header; a trailing "S" marks lines taken from pending ones.
  QString aplicado = lblTC->text().trimmed();
  if (aplicado.size() > 2 && aplicado.endsWith(QLatin1Char('S'), Qt::CaseInsensitive)) aplicado.chop(1);
  if (es(aplicado, "OT")) return !estado.OTNoDescargaStock;
  if (es(aplicado, "NP")) return true;
  if (es(aplicado, "RM")) return !CfgEsSi(Cfg(QStringLiteral("DescargaStockRemitos")));
  return true;
}

void FrmMvVentas::MnuComprobante1_Click(int Index) {
  estado.RemitoTransferencia = false;
  estado.SoloNotasPedidoCD = false;
  const bool electronica = CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")));
  QString codigo;
  switch (Index) {
    case 0: codigo = electronica ? QStringLiteral("EFC") : QStringLiteral("FC"); break;
    case 1:
      if (!Session::current().PermiteProforma) {
        ui::MsgBox(QStringLiteral("Opcion no Disponible!!"));
        return;
      }
      codigo = QStringLiteral("FP");
      break;
    case 2: codigo = electronica ? QStringLiteral("eNC") : QStringLiteral("NC"); break;
    default: return;
  }
  SeleccionaTC(ObtieneIndexTC(codigo.toUpper()));
  DetalleAplicacion();
  if (Index == 0 || Index == 1)
    GrabaCfg(helper::sistema().NombreEquipo().toUpper() + QStringLiteral("_VELM_CPTE_PC"), rt::Value(codigo), QString(),
             false, QStringLiteral("DATOS"));
}

bool FrmMvVentas::PermiteModificarCondicion(const QString& Usuario) {
  db::Recordset rs;
  if (!primeraFila(QStringLiteral("SELECT CondicionVenta FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") +
                       db::textLiteral(Usuario.trimmed()),
                   rs))
    return true;
  try {
    const rt::Value& v = rs.value(QStringLiteral("CondicionVenta"));
    return v.isNull() || rt::toBool(v);
  } catch (const rt::RuntimeError&) {
    return true;
  }
}

void FrmMvVentas::AsignarNumeroComprobante(bool) {
  // Counted delivery notes and proformas take point of sale "9999" and letter "X"; the number
  // series of the other types come with the voucher save statements.
  FNTC();
  if (!estado.EsRemitoOProformaContado) return;
  if (QLineEdit* sucursal = CampoCabecera(QStringLiteral("SUCURSAL"))) sucursal->setText(QStringLiteral("9999"));
  if (QLineEdit* letra = CampoCabecera(QStringLiteral("LETRA"))) letra->setText(QStringLiteral("X"));
}

void FrmMvVentas::ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora,
                                              int16_t& Copias, int32_t& Lineas, QString& DestinoDefault,
                                              QString& Usuario) {
  Impresora.clear();
  Copias = 0;
  Lineas = 0;
  DestinoDefault.clear();
  if (Usuario.isEmpty()) Usuario = Session::current().ClaveEstacion;
  const QString base = QStringLiteral("SELECT TOP 1 * FROM TA_CONFIG_IMP_CPTE with(nolock) WHERE TC = ") +
                       db::textLiteral(TC.trimmed()) + QStringLiteral(" AND LETRA = ") + db::textLiteral(Letra.trimmed());
  db::Recordset rs;
  if (!primeraFila(base + QStringLiteral(" AND USUARIO = ") + db::textLiteral(Usuario) + QStringLiteral(" ORDER BY ID"), rs) &&
      !primeraFila(base + QStringLiteral(" AND USUARIO IS NULL ORDER BY ID"), rs))
    return;
  try {
    Impresora = texto(rs, "impresora");
    const rt::Value& copias = rs.value(QStringLiteral("CantCopias"));
    const rt::Value& lineas = rs.value(QStringLiteral("CantLineas"));
    Copias = copias.isNull() ? 0 : static_cast<int16_t>(rt::CLng(copias));
    Lineas = lineas.isNull() ? 0 : rt::CLng(lineas);
    DestinoDefault = texto(rs, "DestinoDefault");
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace voucher
