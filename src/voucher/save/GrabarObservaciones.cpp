// The other-concept lines stored as observation rows of the voucher (V_MV_CPTE_OBSERV), the bonus
// coupons they consume marked with the voucher (V_MV_BONOS), and the row of an advance invoice
// deducted.
#include "voucher/save/SentenciasComplementarias.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

namespace CO = common::ColOtroConcepto;

// The first two are marks that tell AgregaValorSQL and SQLValue whether to write a value as text
// or as a number. kNulo is no mark but a value in its own right, the word NULL.
const QString kTexto = QStringLiteral("'");
const QString kNumero = QStringLiteral("@");
const QString kNulo = QStringLiteral("NULL");

// Lines carried from mutual-society items, delivery notes, work orders and quotations: their
// columns 4 and 5 are no bonus.
bool esMarcaOrigen(const QString& s) { return common::es(s, {"MUTUAL", "RMS", "OTS", "PRS"}); }

// Builds the text of one INSERT; nothing runs here. The column pairs gather outside this function,
// in what ParesSQL() returns, so two rows can't be built interleaved. A null IdBono leaves that
// column out of the statement, while a pointer to "NULL" names the column and gives it that value.
QString insertaObservacion(const QString& TC, const QString& SucNroLetra, const QString& Observacion,
                           const QString& Importe, const QString& ImporteSinIVA, const QString& IdTipoBono,
                           const QString* IdBono, int Secuencia) {
  // Only this call passes true, so a column added ahead of it would have to take over the flag.
  common::AgregaValorSQL(QStringLiteral("TC"), utiles().AjustaCodigo(TC.trimmed(), 4), kTexto, true);
  common::AgregaValorSQL(QStringLiteral("IdComprobante"), SucNroLetra, kTexto, false);
  common::AgregaValorSQL(QStringLiteral("IdComplemento"), QStringLiteral("0"), kTexto, false);
  common::AgregaValorSQL(QStringLiteral("Tipo_Obs"), QStringLiteral("OC"), kTexto, false);
  common::AgregaValorSQL(QStringLiteral("Observacion"), Observacion, kTexto, false);
  common::AgregaValorSQL(QStringLiteral("Importe"), Importe, kNumero, false);
  common::AgregaValorSQL(QStringLiteral("Importe_S_IVA"), ImporteSinIVA, kNumero, false);
  common::AgregaValorSQL(QStringLiteral("IdTipoBono"), IdTipoBono, kTexto, false);
  if (IdBono) common::AgregaValorSQL(QStringLiteral("IdBono"), *IdBono, kNumero, false);
  common::AgregaValorSQL(QStringLiteral("secuencia"), QString::number(Secuencia), kNumero, false);
  QStringList sentencia;
  common::ArmaSentencia(common::ParesSQL(), sentencia, QStringLiteral("V_MV_CPTE_OBSERV"), false);
  // first() needs a list that isn't empty: ArmaSentencia must have left its statement there.
  return sentencia.first();
}

}  // namespace

// Appends statements in grid order, starting at row 1, with a row's insert ahead of its bonus
// update. The observation rows are keyed by TC but the bonuses by FNTC, so the two types can't be
// swapped.
void ObservacionesGrilla(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const QString& TC,
                         const QString& FNTC, const QString& SucNroLetra, bool FacturacionAutomatica,
                         const rt::Money& ImporteFCAnticipo) {
  helper::ClsUtiles& u = utiles();
  const int filas = Grilla.Rows();
  for (int r = 1; r < filas; ++r) {
    const QString tipo = Grilla.TextMatrix(r, CO::IdTipoBono).trimmed();
    const QString bono = Grilla.TextMatrix(r, CO::IdBono).trimmed();
    const bool origen = esMarcaOrigen(tipo);
    if (!Grilla.TextMatrix(r, CO::Detalle).isEmpty()) {
      // Apostrophes are dropped because they delimit SQL text: "cable 5' rojo" is stored as "cable
      // 5 rojo".
      const QString observacion = Grilla.TextMatrix(r, CO::Detalle).trimmed().remove(QLatin1Char('\''));
      const QString importe = rt::CStr(rt::Value(u.TextoACurrency(Grilla.TextMatrix(r, CO::Importe))));
      const QString sinIva = rt::CStr(rt::Value(u.TextoACurrency(Grilla.TextMatrix(r, CO::ImporteSIva))));
      const QString idTipo = tipo.isEmpty() || origen ? kNulo : u.AjustaCodigo(tipo, 4);
      // Automatic invoicing leaves the bonus number out of the row altogether.
      const QString idBono = bono.isEmpty() || origen ? kNulo : bono;
      // Bonus 123 is written as IdBono 123 in manual invoicing, and its column is left out in
      // automatic. With no bonus, or on a line of carried origin, the column is there as NULL in
      // both modes.
      const bool conBono = bono.isEmpty() || origen || !FacturacionAutomatica;
      // The grid row serves as the sequence, so it can have gaps: with details in rows 1 and 3
      // only, the stored sequences are 1 and 3.
      voucher::AgregaSentencia(ListaDeSentencias, insertaObservacion(TC, SucNroLetra, observacion, importe, sinIva, idTipo,
                                                            conBono ? &idBono : nullptr, r));
    }
    // Outside the test on the detail: a row without text stores no observation but still marks its
    // bonus. An empty number and "0" both count as no bonus.
    if (!bono.isEmpty() && bono != QLatin1String("0") && !FacturacionAutomatica) {
      voucher::AgregaSentencia(ListaDeSentencias,
                      QStringLiteral("UPDATE v_mv_bonos SET TC = ") + gDB().SQLValue(rt::Value(FNTC), kTexto) +
                          QStringLiteral(", IDCOMPROBANTE = ") + gDB().SQLValue(rt::Value(SucNroLetra), kTexto) +
                          QStringLiteral(" WHERE IDTIPOBONO = ") +
                          gDB().SQLValue(rt::Value(u.AjustaCodigo(tipo, 4)), kTexto) + QStringLiteral(" AND IDBONO = ") +
                          gDB().SQLValue(rt::Value(bono), kNumero));
    }
  }
  // The deducted advance shows its amount only inside the text; both amount columns are 0. Its
  // sequence is the grid's row count, one past the last line: with 4 rows the lines use 1 to 3 and
  // this one takes 4.
  if (ImporteFCAnticipo > rt::Money()) {
    const QString observacion = QStringLiteral("** Factura de Anticipo: ") + QStringLiteral(" Importe: ") +
                                common::FmtMoneda(ImporteFCAnticipo, -1, false);
    const QString nulo = kNulo;
    voucher::AgregaSentencia(ListaDeSentencias, insertaObservacion(TC, SucNroLetra, observacion, QStringLiteral("0"),
                                                          QStringLiteral("0"), kNulo, &nulo, filas));
  }
}

void Grabacion::GrabaObservaciones(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra) {
  // Either of the two automatic flags is enough to leave the bonuses unmarked.
  ObservacionesGrilla(ListaDeSentencias, form.MSFlexGrid3, TC, form.tipos().FNTC(), SucNroLetra,
                      estado.AutoFacturaAdicionales || estado.AutoFacturaAgregaOT, form.Totales().mImporteFCAnticipo);
}

}  // namespace voucher
