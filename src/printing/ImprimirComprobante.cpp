// The first half of ImprimirComprobante: accounting kinds, company formulas, print settings, the
// kind table (report, copy files, selection, sort field) and the payment footer. The second half
// is in CopiasImpresion.cpp.
#include "printing/ImprimirComprobante.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/EstadoFE.h"
#include "fiscal/ModImprimeEnComandera.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "printing/ImpresoraComprobante.h"
#include "printing/MediosDePago.h"

#include <optional>

namespace printing {

namespace {


using common::sinBlancos::es;

// For text that goes between apostrophes: O'B becomes O''B. The complement is pasted without it
// because it stands in the formula as a bare number.
QString v(const QString& valor) { return helper::ValorFormula(valor); }

// Compared with the USUARIO column of the auxiliary rows, so a print reads the rows of this
// workstation and not those another one has written.
QString clave() { return v(data::Session::current().ClaveEstacion); }

QString cfg(const char* clave) { return data::Cfg(QLatin1String(clave)); }

// Report codes, not voucher types: filaDe compares them with the caller's report to tell a
// payment's retention certificate from its ordinary print.
const std::initializer_list<const char*> kRetenciones = {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS"};

// ---- The kind table ----

enum class SegunReporte { Cualquiera, Retencion, OtroReporte };

// One row of the kind table. The actions are plain function pointers, so their lambdas capture
// nothing and work through the print object they are given. TablaDeTipos runs them as selection,
// sort field, file.
struct FilaTipo {
  std::initializer_list<const char*> tipos;
  SegunReporte reporte;
  void (*seleccion)(ImpresionComprobante&);
  // An empty string is a value too: it blanks the first sort field, while nullopt keeps what the
  // caller sent.
  std::optional<const char*> orden;  // nullopt: unchanged
  void (*archivo)(ImpresionComprobante&);
};

using I = ImpresionComprobante;

// Returns the main report file and passes p.Archivos along for the copy files, so a row that wants
// different copy names must change them after this call.
QString nombre(I& p, const QString& reporte, const QString& marca = QString(), const QString& id = QString()) {
  return NombreReporte(reporte, marca, p.Archivos, id);
}

// Narrows the caller's selection instead of replacing it. The USUARIO condition ties the print to
// the auxiliary rows of this workstation, and the complement separates vouchers that share type
// and number.
void seleccionVenta(I& p) {
  p.Une(QStringLiteral(" {V_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\''));
  p.Une(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = ") +
        p.IdComplemento + QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = '") + clave() + QLatin1Char('\''));
}

void reporteVenta(I& p) {
  // Must be read before the next line, which overwrites the caller's code in p.Reporte with a file
  // name.
  const bool dos = es(p.Reporte, "OT2");
  p.Reporte = nombre(p, p.TipoLetra(), QString(), p.Id());
  if (!dos) return;
  // Swaps the last four characters for the variant's ending: "OT-X.rpt" becomes "OT-X2.rpt". It
  // relies on names that end in a four-character extension.
  auto variante = [](QString& a) { a = a.left(a.size() - 4) + QStringLiteral("2.rpt"); };
  variante(p.Reporte);
  for (QString& a : p.Archivos) variante(a);
}

// The type is the fixed 'PE', not p.TC: PEC, PECO, PEBA and PEBR are different prints of the same
// stored PE voucher, and their own codes would find no PE row.
void seleccionPedido(I& p) {
  p.Une(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {V_MV_CPTE.TC} = 'PE'"));
}

// Assigns first, so the caller's selection is dropped, then adds the number. Unlike the ordinary
// payment prints it has no USUARIO condition.
void seleccionPagoRetencion(I& p) {
  p.FormulaSeleccion = QStringLiteral("{V_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\'');
  p.Une(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QLatin1Char('\''));
}

void nada(I&) {}

// filaDe takes the first row that fits. OPG, PG and PGFP stand in two rows each, told apart by the
// report code; a type added to a second row with Cualquiera would never reach the later one.
const FilaTipo kTabla[] = {
    {{"OT", "PR", "RM", "FC", "FCE", "NC", "NCFP", "ND", "FP", "NP", "GF", "TK", "TKFC", "REC", "EEFC", "EENC", "EEND"},
     SegunReporte::Cualquiera, seleccionVenta, std::nullopt, reporteVenta},
    {{"OP"}, SegunReporte::Cualquiera,
     [](I& p) {
       // Selects by type and number alone, with neither complement nor workstation.
       p.Une(QStringLiteral(" {V_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\''));
       p.Une(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' "));
     },
     "+{V_Mv_CpteInsumos.Id}", [](I& p) { p.Reporte = nombre(p, p.TipoLetra()); }},
    {{"PE"}, SegunReporte::Cualquiera, nada, "", [](I& p) { p.Reporte = nombre(p, QStringLiteral("ParteConsumoPE")); }},
    {{"IR"}, SegunReporte::Cualquiera,
     [](I& p) {
       // Filters on the stock view, not on V_MV_CPTE as the sales kinds do.
       p.Une(QStringLiteral(" {V_MV_STOCK.TC} = 'IR'"));
       p.Une(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' "));
     },
     "", [](I& p) { p.Reporte = nombre(p, QStringLiteral("IR-OC")); }},
    {{"PEC"}, SegunReporte::Cualquiera, seleccionPedido, std::nullopt,
     [](I& p) {
       helper::ClsReportes& r = helper::reportes();
       // The default destination read by Configuracion decides here. For the printer both the
       // run's Destino and the report object change; otherwise the report object alone is set to
       // the screen and p.Destino keeps its value for FijaDestino.
       if (es(p.DestinoDefault, "Impresora")) {
         p.Destino = helper::ClsReportes::DestinoImpresora();
         r.Destino = helper::ClsReportes::DestinoImpresora();
       } else {
         r.Destino = helper::ClsReportes::DestinoPantalla();
       }
       p.Reporte = nombre(p, QStringLiteral("COMANDA"));
     }},
    {{"PECO"}, SegunReporte::Cualquiera, seleccionPedido, std::nullopt,
     [](I& p) { p.Reporte = nombre(p, QStringLiteral("COMANDA_COCINA")); }},
    {{"PEBA"}, SegunReporte::Cualquiera, seleccionPedido, std::nullopt,
     [](I& p) { p.Reporte = nombre(p, QStringLiteral("COMANDA_BAR")); }},
    {{"PEBR"}, SegunReporte::Cualquiera, seleccionPedido, std::nullopt,
     [](I& p) { p.Reporte = nombre(p, QStringLiteral("COMANDA_BAR2")); }},
    {{"T3"}, SegunReporte::Cualquiera,
     [](I& p) {
       // Replaces the caller's selection and looks for type OT, since T3 is a print of a stored OT
       // voucher and not a stored type in this condition.
       p.FormulaSeleccion = QStringLiteral("({v_mv_cpte.tc} = 'OT') and ({V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) +
                            QStringLiteral("' )");
     },
     std::nullopt, [](I& p) { p.Reporte = nombre(p, QStringLiteral("RP_MV_3ros"), data::Session::current().ClaveEstacion); }},
    {{"LQ"}, SegunReporte::Cualquiera,
     [](I& p) {
       // As with T3, the number is looked up as an OT voucher and the caller's selection is
       // dropped.
       p.FormulaSeleccion =
           QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {V_MV_CPTE.TC} = 'OT'");
     },
     std::nullopt, [](I& p) { p.Reporte = nombre(p, QStringLiteral("RP_Liq_Com"), data::Session::current().ClaveEstacion); }},
    {{"STK5", "STK7"}, SegunReporte::Cualquiera, nada, std::nullopt,
     [](I& p) {
       // Tests the caller's code and not p.Reporte, which SeleccionStock may already have changed.
       // For "STK5CLIENTE" the report stays as the earlier steps left it.
       if (!es(p.ReporteLlamador, "STK5CLIENTE")) p.Reporte = nombre(p, p.TipoLetra());
     }},
    {{"OPG"}, SegunReporte::Retencion, seleccionPagoRetencion, std::nullopt, nada},
    {{"OPG"}, SegunReporte::OtroReporte,
     [](I& p) {
       // The caller's selection is replaced; unlike the certificate row above, this one also
       // demands the auxiliary rows of this workstation.
       p.FormulaSeleccion = QStringLiteral("{V_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\'');
       p.Une(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' and {AUX_MV_CPTE.USUARIO} = '") +
             clave() + QLatin1Char('\''));
     },
     std::nullopt, [](I& p) { p.Reporte = nombre(p, p.TipoLetra()); }},
    {{"PG", "PGFP"}, SegunReporte::Retencion, seleccionPagoRetencion, std::nullopt,
     [](I& p) { p.Reporte = nombre(p, p.Reporte); }},
    {{"PG", "PGFP"}, SegunReporte::OtroReporte,
     [](I& p) {
       // Reads type, user, number and complement from the auxiliary table alone, where the
       // certificate row reads V_MV_CPTE.
       p.FormulaSeleccion = QStringLiteral("{AUX_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\'');
       p.Une(QStringLiteral("{AUX_MV_CPTE.USUARIO} = '") + clave() + QLatin1Char('\''));
       p.Une(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") +
             p.IdComplemento);
     },
     std::nullopt, [](I& p) { p.Reporte = nombre(p, QStringLiteral("LiqOPG")); }},
    {{"CB", "CBCT", "CBFP"}, SegunReporte::Cualquiera,
     [](I& p) {
       p.Une(QStringLiteral(" {AUX_MV_CPTE.TC} = '") + v(I::Ajustado(p.TC)) + QLatin1Char('\''));
       p.Une(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") +
             p.IdComplemento);
       p.Une(QStringLiteral(" {AUX_MV_CPTE.USUARIO} = '") + clave() + QLatin1Char('\''));
       // Drops the whole sort list the caller sent, second and later fields included; the row's
       // empty sort field by itself would blank just the first.
       p.OrdenReporte = QStringList{QString()};
     },
     "", [](I& p) { p.Reporte = nombre(p, p.TipoLetra()); }},
    {{"AutOt"}, SegunReporte::Cualquiera,
     [](I& p) {
       // The voucher is stored as OT, so that type is compared and not the print code "AutOt".
       p.Une(QStringLiteral(" {V_MV_CPTE.TC} = '") + v(I::Ajustado(QStringLiteral("OT"))) + QLatin1Char('\''));
       p.Une(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = ") +
             p.IdComplemento + QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = '") + clave() + QLatin1Char('\''));
     },
     "+{Aux_Mv_Cpte.ID}",
     [](I& p) {
       p.Reporte = nombre(p, QStringLiteral("AutOT"));
       // Every copy uses the main report, whatever copy files the name lookup gave.
       p.Archivos.fill(p.Reporte);
     }},
    {{"RMC", "OC", "FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "FPC", "LQCO"}, SegunReporte::Cualquiera,
     [](I& p) {
       // These kinds are read from C_MV_CPTE with the type trimmed, not fitted to 4 characters as
       // in the sales selections.
       p.Une(QStringLiteral("{C_MV_CPTE.IDCOMPROBANTE} = '") + v(p.Id()) + QStringLiteral("' AND {C_MV_CPTE.TC} = '") +
             v(p.TC.trimmed()) + QLatin1Char('\''));
     },
     std::nullopt, [](I& p) { p.Reporte = nombre(p, p.TipoLetra()); }},
};

// Finds the row for a type and the caller's report: "PG" with "RETIBR" gives the certificate row,
// "PG" with another code the LiqOPG row. A type that is not in the table gives nullptr, which the
// caller must check.
const FilaTipo* filaDe(const QString& tc, const QString& reporte) {
  const bool retencion = es(reporte, kRetenciones);
  for (const FilaTipo& f : kTabla) {
    if (!es(tc, f.tipos)) continue;
    if (f.reporte == SegunReporte::Retencion && !retencion) continue;
    if (f.reporte == SegunReporte::OtroReporte && retencion) continue;
    return &f;
  }
  return nullptr;
}

// A payment footer amount: empty when zero, else its plain text (no grouping, no trailing zeros).
// An amount of the payment footer as the voucher's other amounts: two decimals and the grouping.
QString importePie(const rt::Money& m) { return m.isZero() ? QString() : common::FmtMoneda(m, 2, true); }

}  // namespace

ImpresionComprobante::ImpresionComprobante() = default;
ImpresionComprobante::~ImpresionComprobante() = default;

QString ImpresionComprobante::Ajustado(const QString& tipo) { return helper::utiles().AjustaCodigo(tipo, 4); }

// With a blank formula, condition A gives "A"; with "X" it gives "X AND A". No parentheses are
// added, so a condition containing OR has to bring its own.
void ImpresionComprobante::Une(const QString& condicion) {
  if (!FormulaSeleccion.trimmed().isEmpty()) FormulaSeleccion += QStringLiteral(" AND ");
  FormulaSeleccion += condicion;
}

// Changes the first sort field and keeps the others. The blank entry is added first because an
// empty list has no position 0 to assign.
void ImpresionComprobante::PonOrden(const QString& campo) {
  if (OrdenReporte.isEmpty()) OrdenReporte << QString();
  OrdenReporte[0] = campo;
}

// Fills the trailing blank entry and appends a new one: [""] becomes [f, ""]. Code that writes
// Formulas directly has to keep that blank last, or the next call overwrites a real formula.
void ImpresionComprobante::AgregaFormula(const QString& formula) {
  // The count stays within a signed 16-bit number. As one entry is the blank, 32766 formulas fit
  // and the next raises error 6.
  if (Formulas.size() >= 32767)
    throw rt::RuntimeError(6, QStringLiteral("Desbordamiento"), QStringLiteral("ImprimirComprobante"));
  if (Formulas.isEmpty()) Formulas << QString();
  Formulas.last() = formula;
  Formulas << QString();
}

void ImpresionComprobante::ImprimeEnComandera(const QString& tc, const QString& id, const QString& impresora, bool cocina,
                                              bool barra) {
  fiscal::ImprimeEnComandera(tc, id, impresora, cocina, barra);
}

void ImpresionComprobante::ImprimeAsientosComprobante(const QString& tc, const QString& id, const QString& fecha,
                                                      bool centroCosto) {
  printing::ImprimeAsientosComprobante(tc, id, fecha, centroCosto);
}

bool ImpresionComprobante::EsProcesoDiferido() const { return einvoice::edicion() == einvoice::Edicion::ProcesoDiferido; }

// Copies the arguments into the members that both halves share, runs the steps, and copies the
// in-out ones back at the end. The returns inside the lambda leave just the lambda, so the caller
// gets its values back on those paths too. The unnamed bool has no influence on the print.
void ImpresionComprobante::ImprimirComprobante(const QString& tc, const QString& id, const QString& complemento,
                                               const QString& reporte, QStringList& orden, QString& seleccion,
                                               const QStringList& adicionales, int16_t& destino, bool,
                                               const QString& fechaAsiento, const QString& opcion, bool& contable,
                                               bool unaCopia) {
  TC = tc;
  IdComprobante = id;
  // The complement is pasted as a bare number, so a blank one would leave a condition ending in
  // "IDCOMPLEMENTO = "; it becomes 0.
  IdComplemento = complemento.trimmed().isEmpty() ? QStringLiteral("0") : complemento.trimmed();
  ReporteLlamador = reporte;
  Reporte = reporte;
  OrdenReporte = orden;
  FormulaSeleccion = seleccion;
  Destino = destino;
  EsContable = contable;
  // Restarts the list with its blank entry, so formulas of an earlier run on the same object are
  // not printed again.
  Formulas = QStringList{QString()};
  EsElectronico = false;
  EsComprobanteStock = false;
  faltantes_.clear();

  common::StepRunner paso(QStringLiteral("ImprimirComprobante"));
  // Points to a local object, valid during this call; it is set back to null once the steps are
  // over.
  paso_ = &paso;
  paso.ejecuta([&] {
    // Has to come first: it settles EsContable and EsComprobanteStock, which choose the path and
    // switch off whole groups of formulas below.
    paso([&] { SistemaDelTipo(); });
    // Accounting kinds end here, before the check of the option, because "Asientos con Centro de
    // Costo" is a valid option for them and would be refused below.
    if (EsContable) {
      paso([&] {
        ImprimeAsientosComprobante(TC, IdComprobante, fechaAsiento,
                                   es(opcion, "Asientos con Centro de Costo"));
      });
      return;
    }
    if (!opcion.trimmed().isEmpty() && !es(opcion, "Todos")) {
      ui::MsgBox(QStringLiteral("La opción de impresión \"%1\" no corresponde a un comprobante: se admite \"Todos\" o ninguna. "
                                "El comprobante no se imprimió.")
                     .arg(opcion.trimmed()),
                 ui::vbExclamation, QStringLiteral("Aviso al Operador"));
      return;
    }
    // Fills the company members that the next step turns into formulas, so the two cannot change
    // places.
    paso([&] { DatosEmpresa(); });
    paso([&] { FormulasEmpresa(); });
    paso([&] { FormulasTransparencia(); });
    paso([&] {
      // Stock vouchers get neither the company formulas nor the caller's additional ones.
      if (EsComprobanteStock) return;
      for (const QString& f : adicionales) AgregaFormula(f);
    });
    paso([&] { Configuracion(); });
    paso([&] { FormulasFiscales(); });
    paso([&] { FormulasMoneda(); });
    // After Configuracion, which sets CantCopias: the caller's wish for a single copy overrides
    // both the stored setting and the electronic count.
    paso([&] {
      if (unaCopia) CantCopias = 1;
    });
    // Before the table, so a stock type with a row of its own, such as STK7, ends with the table's
    // report, while one without a row keeps STK5.
    paso([&] { SeleccionStock(); });
    paso([&] { TablaDeTipos(); });
    paso([&] { PieDePagina(); });
    // Placed after PieDePagina, the last step before it that adds a formula; one added later would
    // miss this hand-over.
    paso([&] { helper::reportes().AsignaFormulas(Formulas, false); });
    // After the kind table, because the PEC row can change Destino.
    paso([&] { FijaDestino(); });
    if (ImprimeSinReporte()) {
      paso([&] { helper::reportes().FinImpresion(30); });
      return;
    }
    // Not wrapped as one step: a repeat after an error would then start over from the first copy.
    Copias();
    paso([&] { helper::reportes().FinImpresion(30); });
  });
  paso_ = nullptr;
  orden = OrdenReporte;
  seleccion = FormulaSeleccion;
  destino = Destino;
  contable = EsContable;
}

// EsContable is raised here but never lowered, so a caller that passes true keeps it. NCPE and RN
// count as accounting whatever the table says. EsComprobanteStock is set afresh on each run.
void ImpresionComprobante::SistemaDelTipo() {
  data::DB_Dll& base = data::gDB();
  const QString codigo = QStringLiteral("CODIGO=") + db::textLiteral(TC);
  if (base.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QString(), QString(), nullptr, rt::Value(int32_t(8)),
                         codigo + QStringLiteral(" AND SISTEMA='CONTABLE'")) ||
      es(TC, {"NCPE", "RN"}))
    EsContable = true;
  EsComprobanteStock = base.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), QString(), QString(), nullptr,
                                          rt::Value(int32_t(8)), codigo + QStringLiteral(" AND SISTEMA='STOCK'"));
}

void ImpresionComprobante::DatosEmpresa() {
  // Stays empty for a type outside the list or when the query gives no unit; the company data is
  // then asked for with an empty unit.
  QString unidad;
  if (es(TC, {"OT", "PR", "RM", "FC", "FCE", "NC", "NCFP", "ND", "FP", "NP", "GF", "TK", "TKFC", "CB", "CBFP", "CBCT",
                 "OPG", "PG", "REC"}))
    unidad = data::gDB().TextoPrimeraFila(QStringLiteral("Select UNegocio from v_mv_cpte WHERE TC = ") + db::textLiteral(TC) +
                                              QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(IdComprobante),
                                          QStringLiteral("UNegocio"));
  // Cleared first, so a value the lookup does not set cannot be left over from an earlier voucher.
  RazonSocial.clear();
  Cuit.clear();
  InicioActividades.clear();
  IngresosBrutos.clear();
  CondicionIva.clear();
  PuntoVenta.clear();
  Domicilio.clear();
  data::ObtieneDatosEmpresa(unidad, RazonSocial, Cuit, InicioActividades, IngresosBrutos, CondicionIva, PuntoVenta,
                            Domicilio);
}

// Works in three stages: address formulas for the report, the same texts kept in the Txt members,
// then VAT condition and CUIT. Stock vouchers leave before the first one, so their Txt members are
// not filled here.
void ImpresionComprobante::FormulasEmpresa() {
  if (EsComprobanteStock) return;
  const QString localidad = cfg("LOCALIDAD");
  const QString postal = cfg("CPOSTAL");
  const QString telefono = QStringLiteral("Telefono:") + cfg("TELEFONO").trimmed();
  const QLatin1String conBlancos(" = "), pegado("= ");
  // IR skips these formulas but still gets the Txt members below.
  if (!es(TC, "IR")) {
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("NombreEmpresa"), RazonSocial, conBlancos));
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("Direccion"), Domicilio, conBlancos));
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("Localidad"), localidad, pegado));
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("CodigoPostal"), postal, pegado));
    AgregaFormula(helper::FormulaNombrada(QStringLiteral("Telefono"), telefono, pegado));
  }
  TxtDireccion = helper::FormulaNombrada(QStringLiteral("Direccion"), Domicilio, conBlancos);
  TxtLocalidad = QLatin1Char(' ') + helper::FormulaNombrada(QStringLiteral("Localidad"), localidad, pegado);
  TxtCodigoPostal = helper::FormulaNombrada(QStringLiteral("CodigoPostal"), postal, pegado);
  TxtTelefono = helper::FormulaNombrada(QStringLiteral("Telefono"), telefono, pegado);
  // The first list is compared with the caller's report code, the second with the voucher type;
  // "RMC" here is a report code.
  if (es(ReporteLlamador, {"STK5", "STK7", "RMC", "STK5CLIENTE"}) || es(TC, {"T3", "IR"})) return;
  const QString condicion = data::gDB().DatosTabla(QStringLiteral("TA_CONDIVA"), CondicionIva.trimmed(),
                                                   QStringLiteral("DESCRIPCION"), QStringLiteral("Codigo"));
  // Written by hand because the label belongs inside the quotes: a CUIT of 30123 gives CUIT=
  // 'CUIT:30123'. The label stays when the value is empty.
  AgregaFormula(QStringLiteral("Condicion IVA= 'IVA:") + v(condicion) + QLatin1Char('\''));
  AgregaFormula(QStringLiteral("CUIT= 'CUIT:") + v(Cuit) + QLatin1Char('\''));
}

void ImpresionComprobante::FormulasTransparencia() {
  // The letter is the 13th character of the number: "000200000001B" gives B. A shorter number has
  // no letter and leaves here.
  if (EsComprobanteStock || Letra().compare(QLatin1String("B"), Qt::CaseInsensitive) != 0 ||
      !es(TC, {"FC", "FCE", "NC", "ND", "TK", "TKFC", "EEFC", "EENC", "EEND"}))
    return;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT ImporteIVA, ImporteIVA2, ImporteIVA3, ImporteIVARec, importeImpuestosInternos, ITC FROM V_MV_CPTE "
                               "WHERE TC = ") +
                db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(IdComprobante) +
                QStringLiteral(" AND IDCOMPLEMENTO = ") + db::numberLiteral(int(rt::Val(IdComplemento)));
  data::gDB().AbrirRecordset(sql, rs);
  // Without a stored row neither formula is added, rather than two zero amounts.
  if (rs.State() == 0 || rs.EOF()) return;
  // Null or empty counts as zero, so one unused rate does not spoil the sum: 2000 + 100 + Null + 0
  // gives 2100.
  auto importe = [&rs](const char* campo) {
    const rt::Value x = rs.Fields(QLatin1String(campo)).Value();
    return x.isNull() || x.isEmpty() ? rt::Money() : rt::toMoney(x);
  };
  rt::Money iva = importe("ImporteIVA") + importe("ImporteIVA2") + importe("ImporteIVA3") + importe("ImporteIVARec");
  rt::Money otros = importe("importeImpuestosInternos") + importe("ITC");
  data::gDB().CierraRecordset(rs);
  // A credit note shows its amounts as it shows its total: positive.
  if (iva < rt::Money()) iva = -iva;
  if (otros < rt::Money()) otros = -otros;
  // Both are added even when zero, unlike the footer amounts, which go blank.
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("IvaContenido"), common::FmtMoneda(iva, 2, true), QLatin1String(" = ")));
  AgregaFormula(helper::FormulaNombrada(QStringLiteral("OtrosImpuestosNacionales"), common::FmtMoneda(otros, 2, true),
                                        QLatin1String(" = ")));
}

void ImpresionComprobante::Configuracion() {
  // PEC has no settings of its own and uses those stored for PE. An empty user asks for this
  // workstation's row.
  ObtieneImpresoraComprobante(es(TC, "PEC") ? QStringLiteral("PE") : TC, Letra(), Impresora, CantCopias, CantLineas,
                              DestinoDefault, QString());
  if (!data::gDB().ExisteEnTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), QString(), QString(), nullptr,
                                 rt::Value(int32_t(8)),
                                 QStringLiteral(" TC=") + db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
                                     db::textLiteral(IdComprobante)))
    return;
  // For an electronic voucher the company setting replaces the copies just read, and 0 becomes 1,
  // so a missing settings row does not stop the print. Printer, lines and default destination stay
  // as read.
  CantCopias = rt::CInt(rt::Value(helper::utiles().TextoACurrency(cfg("copias_efactura"))));
  if (CantCopias == 0) CantCopias = 1;
  EsElectronico = true;
}

// Gives stock vouchers a selection on V_MV_STOCK, no first sort field and the STK5 report. The
// number is compared without a complement.
void ImpresionComprobante::SeleccionStock() {
  if (!EsComprobanteStock) return;
  Une(QStringLiteral(" {V_MV_STOCK.TC} = '") + v(TC) + QLatin1Char('\''));
  Une(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = '") + v(Id()) + QStringLiteral("' "));
  PonOrden(QString());
  Reporte = NombreReporte(QStringLiteral("STK5"), QString(), Archivos, QString());
}

// Uses the caller's code to find the row, since Reporte may have been replaced by now. A type
// without a row keeps the selection, sort field and report it arrived with.
void ImpresionComprobante::TablaDeTipos() {
  const FilaTipo* f = filaDe(TC, ReporteLlamador);
  if (!f) return;
  // The selection runs before the sort field because the CB row resets the sort list inside its
  // selection.
  f->seleccion(*this);
  if (f->orden) PonOrden(QLatin1String(*f->orden));
  f->archivo(*this);
}

void ImpresionComprobante::PieDePagina() {
  if (!es(TC, {"FC", "FP"})) return;
  const MediosDePago m = ObtieneMediosDePago(TC, IdComprobante);
  // Looks at the texts, not the amounts: "Su pago: " appears as soon as one payment kind has a
  // text, and an amount without any text prints without it.
  const bool sinTextos = m.TextoEfectivo.trimmed().isEmpty() && m.TextoTarjeta.trimmed().isEmpty() &&
                         m.TextoOtros.trimmed().isEmpty() && m.TextoCheque.trimmed().isEmpty();
  const QString prefijo = sinTextos ? QString() : QStringLiteral("Su pago: ");
  const QString sp = QStringLiteral(" ");
  // With the text "Efectivo", 1500 in cash and nothing else, the footer reads "Su pago: Efectivo
  // 1.500,00" and trailing blanks. It is added even when no payment was found.
  AgregaFormula(helper::FormulaNombrada(
      QStringLiteral("PieDePagina"),
      prefijo + m.TextoEfectivo + sp + importePie(m.Efectivo) + sp + m.TextoTarjeta + sp + importePie(m.Tarjeta) + sp +
          m.TextoOtros + sp + importePie(m.Otros) + m.TextoCheque + sp + importePie(m.Cheque),
      QLatin1String(" = ")));
}

// " Ticket | Cocina|2" gives "Ticket" and "Cocina|2": later bars stay in the second part. The
// outputs are cleared before the text is read, so neither may be the same string as the input.
void PartesImpresora(const QString& texto, QString& Nombre, QString& Complemento) {
  Nombre.clear();
  Complemento.clear();
  if (texto.trimmed().isEmpty()) return;
  const int barra = texto.indexOf(QLatin1Char('|'));
  Nombre = (barra < 0 ? texto : texto.left(barra)).trimmed();
  if (barra >= 0) Complemento = texto.mid(barra + 1).trimmed();
}

void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& Reporte, QStringList& OrdenReporte, QString& FormulaSeleccion,
                         const QStringList& FormulasAdicionales, int16_t& Destino, bool SinFiltroComprobante,
                         const QString& FechaAsiento, const QString& OpcionReporte, bool& EsContable, bool UnaCopia) {
  // A new object for each call, so settings, formulas and copy files of one voucher do not reach
  // the next.
  ImpresionComprobante impresion;
  impresion.ImprimirComprobante(TC, IdComprobante, IdComplemento, Reporte, OrdenReporte, FormulaSeleccion,
                                FormulasAdicionales, Destino, SinFiltroComprobante, FechaAsiento, OpcionReporte, EsContable,
                                UnaCopia);
}

}  // namespace printing
