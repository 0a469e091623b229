// The voucher's task lines (V_MV_CPTETAREAS), time in minutes, and the mark on the origin
// voucher's task that this voucher bills it.
#include "voucher/save/SentenciasComplementarias.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"

#include <cmath>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

namespace CT = common::ColTarea;

const QString kTexto = QStringLiteral("'");
const QString kNumero = QStringLiteral("@");

QString texto(const QString& s) { return gDB().SQLValue(rt::Value(s), kTexto); }

bool esNumero(const QString& s) { return rt::IsNumeric(rt::Value(s.trimmed())); }

}  // namespace

double MinutosTarea(const QString& Cantidad) {
  const QString t = Cantidad.trimmed();
  // A time that cannot be read is refused before anything is stored, not taken as 0.
  if (!t.isEmpty() && !rt::IsDate(rt::Value(Cantidad))) {
    const qsizetype p = t.indexOf(QLatin1Char(':'));
    const bool legible = p < 0 ? esNumero(t) : esNumero(t.left(p)) && esNumero(t.mid(p + 1));
    if (!legible) rt::raiseTypeMismatch(QStringLiteral("Actualiza_Tareas"));
  }
  return common::ConvierteHora(Cantidad, QStringLiteral("HHHH"), QStringLiteral("MM"), false);
}

void TareasGrilla(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const QString& TC,
                  const QString& SucNroLetra, const QString& AP_TC, const QString& AP_Nro, double AlicuotaDefecto) {
  helper::ClsUtiles& u = utiles();
  const QString tc = u.AjustaCodigo(TC.trimmed(), 4);
  const int filas = Grilla.Rows();
  for (int r = 1; r < filas; ++r) {
    const QString& codigo = Grilla.TextMatrix(r, CT::Codigo);
    if (codigo.isEmpty()) continue;
    const QString tarea = u.AjustaCodigo(codigo.trimmed(), 4);
    // Texts lose their apostrophes, as every text of the task lines.
    const auto sinComillas = [](QString s) { return s.trimmed().remove(QLatin1Char('\'')); };
    const rt::Money tasa = u.TextoACurrency(Grilla.TextMatrix(r, CT::AuxTasaIVA));
    const QString exento = rt::CStr(rt::Value(std::abs(u.TextoADouble(Grilla.TextMatrix(r, CT::AuxEsExento)))));
    common::AgregaValorSQL(QStringLiteral("TC"), tc, kTexto, true);
    common::AgregaValorSQL(QStringLiteral("IdComprobante"), SucNroLetra, kTexto, false);
    common::AgregaValorSQL(QStringLiteral("IdComplemento"), QStringLiteral("0"), kTexto, false);
    common::AgregaValorSQL(QStringLiteral("IdTarea"), tarea, kTexto, false);
    common::AgregaValorSQL(QStringLiteral("Descripcion"), sinComillas(Grilla.TextMatrix(r, CT::Descripcion)), kTexto, false);
    common::AgregaValorSQL(QStringLiteral("DescripcionAdicional"), sinComillas(Grilla.TextMatrix(r, CT::AuxObservAdic)),
                           kTexto, false);
    common::AgregaValorSQL(QStringLiteral("Horas"), rt::CStr(rt::Value(MinutosTarea(Grilla.TextMatrix(r, CT::Cantidad)))),
                           kNumero, false);
    common::AgregaValorSQL(QStringLiteral("ValorHora"), Grilla.TextMatrix(r, CT::Importe), kNumero, false);
    common::AgregaValorSQL(QStringLiteral("ValorHora_S_IVA"), Grilla.TextMatrix(r, CT::ImporteSinIVA), kNumero, false);
    common::AgregaValorSQL(QStringLiteral("Total"), Grilla.TextMatrix(r, CT::Total), kNumero, false);
    common::AgregaValorSQL(QStringLiteral("Exento"), exento, kTexto, false);
    common::AgregaValorSQL(QStringLiteral("AlicIVA"),
                           tasa.isZero() ? rt::CStr(rt::Value(AlicuotaDefecto)) : rt::CStr(rt::Value(tasa)), kNumero,
                           false);
    common::AgregaValorSQL(QStringLiteral("Secuencia"), QString::number(r), kNumero, false);
    QStringList sentencia;
    common::ArmaSentencia(common::ParesSQL(), sentencia, QStringLiteral("V_MV_CPTETAREAS"), false);
    voucher::AgregaSentencia(ListaDeSentencias, sentencia.first());
    if (AP_TC.isEmpty()) continue;
    common::AgregaValorSQL(QStringLiteral("NROFACTURA"), SucNroLetra, kTexto, true);
    sentencia.clear();
    common::ArmaSentencia(common::ParesSQL(), sentencia, QStringLiteral("V_MV_CPTETAREAS"), true,
                          QStringLiteral("WHERE TC = ") + texto(AP_TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                              texto(AP_Nro) + QStringLiteral(" AND IDTAREA = ") + texto(tarea));
    voucher::AgregaSentencia(ListaDeSentencias, sentencia.first());
  }
}

void Grabacion::Actualiza_Tareas(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra, QString& AP_TC,
                                 QString& AP_Nro) {
  TareasGrilla(ListaDeSentencias, form.MSFlexGrid1, TC, SucNroLetra, AP_TC, AP_Nro, estado.PIVA);
}

}  // namespace voucher
