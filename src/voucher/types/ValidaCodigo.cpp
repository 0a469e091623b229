// A header code checked against the table its box's tag names (ValidaCodigoTabla), the code's
// description shown as the box's tip. The code reaches SQL only as a literal; the table and the
// column come from the form's own tags and data fields, and are refused unless they are plain
// names, so that nothing typed or stored can change the statement.
#include "voucher/types/Tipos.h"

#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace data;

namespace voucher {

namespace {

using common::es;

// A table or column name: letters, digits and "_", optionally after one owner ("dbo.").
bool esIdentificador(const QString& nombre) {
  static const QRegularExpression kNombre(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_@#][A-Za-z0-9_@#$]*$"));
  return kNombre.match(nombre).hasMatch();
}

}  // namespace

void Tipos::ValidaCodigoTabla(const QString& DtF, const QString& Campo, const QString& Tag, bool& lHayError,
                                    QString& Mensaje, QLineEdit* Texto, db::Recordset& LrcsTemp) {
  const auto sinTip = [&] {
    if (Texto) Texto->setToolTip(QString());
  };
  QString columna = DtF;
  if (es(Tag, "TA_ESTADOS") || es(Tag, "TA_CONDIVA") || es(Tag, "TA_TIPODOCUMENTO")) columna = QStringLiteral("CODIGO");
  if (es(DtF, "IdDepositoArt")) columna = QStringLiteral("IdDeposito");

  const bool motivoCompra = es(Tag, "V_TA_MOTIVOVTA") && estado.DebitosProveedores;
  if (!esIdentificador(Tag.trimmed()) || !esIdentificador(columna.trimmed())) {
    // No such table to look in: the code cannot be found.
    sinTip();
    lHayError = true;
    Mensaje = QStringLiteral("El campo Seleccionado para la Tabla ") + Tag + QStringLiteral(" no existe");
    return;
  }

  bool encontrado = false;
  if (es(Tag, "V_TA_CPRA_VTA")) {
    const QString codigo = helper::utiles().AjustaCodigo(Campo, 4);
    const QString condicion = columna + QStringLiteral(" = ") + gDB().SQLValue(rt::Value(codigo), QStringLiteral("'"));
    encontrado = gDB().ExisteEnTabla(Tag, QString(), QString(), &LrcsTemp, rt::Value(int32_t(8)), condicion, true);
    if (!encontrado) {
      sinTip();
      lHayError = true;
      Mensaje = QStringLiteral("El campo Seleccionado para la Tabla ") + Tag + QStringLiteral(" no existe");
      return;
    }
  } else if (motivoCompra) {
    encontrado = common::BuscaEnTabla(QStringLiteral("V_TA_MOTIVOCPRA"), Campo, QStringLiteral("IDMOTIVOCPRA"), &LrcsTemp);
    if (!encontrado) {
      sinTip();
      if (!Campo.trimmed().isEmpty()) {
        lHayError = true;
        Mensaje = QStringLiteral("El Código informado para el Campo: IdMotivoCpra  no existe");
      }
      return;
    }
  } else {
    // A code typed without blanks is first sought as it stands, through the table's key (the
    // server's comparison ignores case and trailing blanks, so such a row is also one the trimmed
    // comparison finds); only a code stored with blanks around it needs that comparison, which
    // reads every row.
    if (!Campo.isEmpty() && Campo == Campo.trimmed()) {
      const QString exacto = columna + QStringLiteral(" = ") + gDB().SQLValue(rt::Value(Campo), QStringLiteral("'"));
      encontrado = common::BuscaEnTabla(Tag, QString(), QString(), &LrcsTemp, common::kTipoTexto, exacto);
    }
    if (!encontrado) encontrado = common::BuscaEnTabla(Tag, Campo, columna, &LrcsTemp);
    if (!encontrado) {
      sinTip();
      if (!Campo.trimmed().isEmpty()) {
        lHayError = true;
        Mensaje = QStringLiteral("El Código informado para el Campo: ") + DtF + QStringLiteral(" no existe");
      }
      return;
    }
  }
  if (Texto) Texto->setToolTip(rt::toText(helper::utiles().ValorCampo(LrcsTemp.value(QStringLiteral("Descripcion")))));
}

}  // namespace voucher
