// The article entered on a line checked against the price list chosen in the header.
#include "voucher/pricing/Precios.h"

#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

namespace voucher {

bool Precios::ValidaArticuloEnLista(QString& CodArticulo, QString& Mensaje) {
  const helper::ClsUtiles& u = helper::utiles();
  // Invoices and notes are held to the list whatever the operator's right.
  const bool siempre = u.EstaEnLista(form.tipos().FNTC(), {QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND")});
  if ((estado.ModificaListaPrecios || estado.DevolucionProveedores) && !siempre) return true;
  const QLineEdit* caja = form.CampoCabecera(QStringLiteral("IDLISTA"));
  const QString lista = caja ? caja->text() : QString();
  if (rt::Trim(lista).isEmpty()) return true;

  data::DB_Dll& base = data::gDB();
  const QString comilla = QStringLiteral("'");
  const QString condicion = QStringLiteral("IDARTICULO = ") + base.SQLValue(rt::Value(u.AjustaCodigo(CodArticulo, 25)), comilla) +
                            QStringLiteral(" AND IDLISTA = ") + base.SQLValue(rt::Value(u.AjustaCodigo(lista, 4)), comilla) +
                            QStringLiteral(" AND TIPOLISTA = 'V'");
  // A file's import holds its articles' rows of the list: the same question, answered from memory.
  db::Recordset leidas;
  if (data::LecturasDeAntemano::abre(QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS with(nolock) WHERE ") + condicion, leidas)) {
    if (!leidas.EOF()) return true;
  } else if (base.ExisteEnTabla(QStringLiteral("V_MA_PRECIOS"), QString(), QString(), nullptr, rt::Value(int32_t(8)), condicion,
                                true)) {
    return true;
  }

  if (form.txtEdit2) form.txtEdit2->setText(QString());
  Mensaje = QStringLiteral("El Artículo (") + rt::Trim(CodArticulo) + QStringLiteral(") informado no existe en la lista de precios (") +
            rt::Trim(lista) + QStringLiteral(") especificada");
  estado.mErrorValidacion = true;
  return false;
}

}  // namespace voucher
