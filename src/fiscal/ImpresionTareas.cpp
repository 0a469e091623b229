// The task lines of a fiscal voucher (V_MV_CPTETAREAS): one item per task, its time in hours as
// the quantity and the hourly value as its price.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "common/Codigos.h"
#include "platform/runtime/Conversions.h"

#include <cmath>

namespace fiscal {

namespace {

using common::sinBlancos::es;

// A task is taxed only when Exento holds 0; any other value, Null included, is exempt.
bool gravado(const rt::Value& exento) {
  if (exento.isNull()) return false;
  const QString t = rt::toText(exento).trimmed();
  return !t.isEmpty() && rt::toDouble(exento) == 0;
}

}  // namespace

void ImpresionCpteFiscal::ArmaTarea(const db::Recordset& rs) {
  DatosItemFiscal& item = r_.ItemFiscal;
  const RegImpresoraFiscal& registro = estadoFiscal().RegistroImpresoraFiscal;
  const int ancho = AnchoDescripcionFiscal();
  for (QString& adicional : item.DescripcionAdicional) adicional.clear();
  const QString codigo = CampoDe(rs, "IDTAREA").trimmed();
  QString texto = es(registro.CodigoEnDescripcion, "S") ? codigo + QLatin1Char(' ') + CampoDe(rs, "Descripcion").trimmed()
                                                    : CampoDe(rs, "Descripcion").trimmed();
  if (texto.size() > ancho) {
    if (es(registro.DescripcionLarga, "S")) {
      // The pieces go to the further texts; the item's own text is the code.
      int piezas = int(std::nearbyint(double(texto.size()) / ancho));
      piezas = std::min(piezas, 3);
      for (int i = 0; i < piezas; ++i) item.DescripcionAdicional[i] = texto.mid(i * ancho, ancho);
      texto = codigo;
    } else {
      texto = texto.left(ancho);
    }
  }
  item.DescripcionItem = texto;
  if (r_.segunda) item.CodigoItem = codigo;
  // The task's time (minutes) in hours: one unit of the hourly value would bill a task of
  // another length at one hour. A task without time is one unit.
  const double minutos = NumeroDe(rs, "Horas");
  item.CantidadItem = TextoFiscal(minutos > 0 ? TextoNumero(minutos / 60) : QStringLiteral("1"), 5, 3);
  const bool sinIva = r_.segunda ? r_.BaseImporteFiscal == 66 : prnFiscal().HASAR1().PreciosSinIVA();
  item.PrecioItem = TextoFiscal(sinIva ? CampoDe(rs, "ValorHora_s_iva") : CampoDe(rs, "ValorHora").trimmed(), 7, 2);
  const bool taxed = gravado(rs.value(QStringLiteral("Exento")));
  // An exempt line's rate: 00.00 (as "0000" reads in two and two digits).
  QString alicuota = QStringLiteral("0");
  if (taxed) {
    const rt::Value& propia = rs.value(QStringLiteral("alicIva"));
    alicuota = !propia.isNull() && NumeroDe(rs, "alicIva") > 0 ? CampoDe(rs, "alicIva").trimmed() : r_.AlicuotaIva;
  }
  item.AlicuotaItem = TextoFiscal(alicuota, 2, 2);
  if (r_.segunda) {
    item.CondicionIvaItem = taxed ? 7 : 2;
    item.OperacionItem = 77;
  }
  item.SignoItem = QStringLiteral("M");
  item.ImpInternosItem = TextoFiscal(QStringLiteral("0"), 9, 8);
}

void ImpresionCpteFiscal::Tareas() {
  db::Recordset rs;
  Abre(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS ") + r_.FiltroCpte + QStringLiteral(" ORDER BY ID "), rs);
  for (; !rs.EOF(); rs.MoveNext()) {
    Paso([&] { ArmaTarea(rs); });
    ImprimeItemFiscal();
  }
}

}  // namespace fiscal
