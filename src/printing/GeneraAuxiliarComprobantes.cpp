/*
 * Fills Aux_MV_Cpte with the rows of one voucher, keyed by the workstation that asked for them.
 * GeneraAuxiliarComprobantes opens the voucher, ValoresComprobante loads its data into members,
 * and PasosComprobante then runs the row steps, which depend on those members. Statements go
 * through Ejecuta and Abre, and exceptions are stopped by Intenta; all three report to
 * RegistraFalla, so one failed step does not keep the next from running. The list of failures kept
 * there decides the final result: true needs a voucher found and an empty list.
 */
#include "printing/GeneraAuxiliarComprobantes.h"

#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "printing/ImporteEnLetras.h"

using data::Cfg;

namespace printing {

namespace {

using common::sinBlancos::es;

// The logo setting of a voucher type.
QString claveLogo(const QString& tc) {
  // Gives the name of a setting, not its value; the caller reads it. Types not listed in these two
  // tests share the last key, so "RM" gives PrintLogo_Otros.
  if (es(tc, "FC") || es(tc, "NC") || es(tc, "ND") || es(tc, "FCE")) return QStringLiteral("PrintLogo_FC_NC_ND");
  if (es(tc, "FP") || es(tc, "NCFP")) return QStringLiteral("PrintLogo_Proforma");
  return QStringLiteral("PrintLogo_Otros");
}

// The complement as the caller gives it ("0"), as a number literal.
QString complementoLiteral(const QString& complemento) {
  return db::numberLiteral(static_cast<int>(helper::utiles().TextoALong(complemento)));
}

}  // namespace

GeneradorImpresion::GeneradorImpresion() = default;
GeneradorImpresion::~GeneradorImpresion() = default;

// Statements and error lists must come from the same connection: Ejecuta and Abre run a statement
// through this object and then read the errors of its gCnn().
data::DB_Dll& GeneradorImpresion::base() const { return data::gDB(); }

QString GeneradorImpresion::UsuarioLiteral() { return db::textLiteral(data::Session::current().ClaveEstacion); }

// Picks the rows this workstation has written for the current voucher. It differs from
// FiltroComprobante, which has no user condition and serves to read the voucher's own views. Both
// follow the members, so they are right only after ValoresComprobante.
QString GeneradorImpresion::FiltroFilas() const {
  return QStringLiteral(" WHERE USUARIO = ") + UsuarioLiteral() + QStringLiteral(" AND TC = ") + db::textLiteral(TC) +
         QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(IdComprobante()) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
         complementoLiteral(Complemento);
}

void GeneradorImpresion::RegistraFalla(const QString& paso, long numero, const QString& descripcion,
                                       const QString& sentencia) {
  // An entry here is enough to make the whole run return false, and the first entry's step is the
  // one reported to the caller. Record only what should stop the print.
  fallas_.append({paso, numero, descripcion, sentencia});
  QString proceso = QStringLiteral("GeneraAuxiliarComprobantes - ") + paso;
  common::RegistraError(sentencia, proceso, numero, descripcion);
}

// Returns false after recording the failure, so a caller has only to stop and must not record it
// again.
bool GeneradorImpresion::Ejecuta(const QString& paso, QString sentencia) {
  // Keeps the statement as the caller built it, for the error record.
  const QString texto = sentencia;
  long afectadas = 0;
  base().EjecutaConsultaSQL(sentencia, afectadas);
  const db::Errors& errores = base().gCnn().errors();
  // Success means that the connection lists no errors. The number of rows affected is not looked
  // at, so an UPDATE or DELETE that matches nothing also returns true.
  if (errores.isEmpty()) return true;
  RegistraFalla(paso, errores.first().number, errores.first().description, texto);
  return false;
}

// With actualizable the recordset can take AddNew and Update; otherwise it is read-only and must
// be walked forward once. As in Ejecuta, a failure is already recorded when this returns false.
bool GeneradorImpresion::Abre(const QString& paso, QString sentencia, db::Recordset& rs, bool actualizable) {
  const QString texto = sentencia;
  if (actualizable) base().AbrirRecordset(sentencia, rs, nullptr, db::adOpenDynamic, db::adLockOptimistic, -1, true);
  else base().AbrirRecordset(sentencia, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  // An open recordset counts as success even when it has no rows, so callers still have to test
  // EOF.
  if (rs.State() != db::adStateClosed) return true;
  const db::Errors& errores = base().gCnn().errors();
  // A recordset can stay closed with no error listed; number 0 and a general text then make sure
  // the failure is still recorded.
  if (errores.isEmpty()) RegistraFalla(paso, 0, QStringLiteral("No se pudo leer la consulta"), texto);
  else RegistraFalla(paso, errores.first().number, errores.first().description, texto);
  return false;
}

// The boundary of a step: exceptions derived from these two types end here as a recorded failure,
// and the caller goes on as after a normal return. Code after an Intenta must therefore cope with
// the block having stopped halfway, which is why values are given their defaults before the call.
void GeneradorImpresion::Intenta(const QString& paso, const std::function<void()>& cuerpo) {
  try {
    cuerpo();
  } catch (const rt::RuntimeError& e) {
    RegistraFalla(paso, e.number(), e.description(), QString());
  } catch (const std::exception& e) {
    RegistraFalla(paso, 0, QString::fromLocal8Bit(e.what()), QString());
  }
}

// Writes a row that has only its keys and type '3', with no text.
void GeneradorImpresion::InsertaLineaSeparadora() {
  Ejecuta(QStringLiteral("InsertaLineaSeparadora"),
          QStringLiteral("INSERT INTO Aux_MV_Cpte(Usuario,TC,IdComprobante,IdComplemento,Tipo) VALUES (") + UsuarioLiteral() +
              QLatin1Char(',') + db::textLiteral(TC) + QLatin1Char(',') + db::textLiteral(IdComprobante()) + QLatin1Char(',') +
              db::textLiteral(Complemento) + QStringLiteral(",'3')"));
}

// Writes LineasSeparacion rows in all, the title among them. With 4, medio is 2: two separators,
// the title, one separator. With 3, medio is 1 and the title has one separator on each side.
void GeneradorImpresion::InsertaTituloSeccion(const QString& Titulo) {
  // The title sits at LineasSeparacion / 2 counted from 0; 0 and 1 give the title alone (the
  // test comes after the first row).
  const int medio = LineasSeparacion / 2;
  int k = 0;
  do {
    if (k == medio) {
      Ejecuta(QStringLiteral("InsertaTituloSeccion"),
              QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario, TC , IdComprobante , IdComplemento , Tipo , Seccion) VALUES (") +
                  UsuarioLiteral() + QLatin1Char(',') + db::textLiteral(TC) + QLatin1Char(',') +
                  db::textLiteral(IdComprobante()) + QLatin1Char(',') + db::textLiteral(Complemento) + QStringLiteral(",'M',") +
                  db::textLiteral(Titulo) + QLatin1Char(')'));
    } else {
      InsertaLineaSeparadora();
    }
    ++k;
  } while (k < LineasSeparacion);
}

// Step 7.1 to 7.5: the values of the current voucher.
void GeneradorImpresion::ValoresComprobante() {
  const helper::ClsUtiles& u = helper::utiles();
  const QString id = db::fieldText(Cpte, "IDCOMPROBANTE", db::Blanks::Trimmed);
  // The identifier is four characters of branch, eight of number and one of letter:
  // "000100000012A" gives "0001", "00000012" and "A". A shorter one raises no error; the missing
  // parts just come out short or empty.
  Sucursal = id.mid(0, 4);
  Numero = id.mid(4, 8);
  Letra = id.mid(12, 1);
  Complemento = db::fieldText(Cpte, "IDCOMPLEMENTO", db::Blanks::Kept, db::Absent::ColumnEmpty);
  // Built once per voucher and after Complemento, which it contains. The row steps append it to
  // their own SELECT, as InsertaFilasTareas does.
  FiltroComprobante = QStringLiteral(" WHERE TC = ") + db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                      db::textLiteral(IdComprobante()) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                      complementoLiteral(Complemento);

  // Cleared first, so that a type without a CAE, or a lookup that fails, does not inherit the
  // previous voucher's.
  CAE.clear();
  Intenta(QStringLiteral("CAE"), [&] {
    // Leaves only this block; the rest of the voucher's values are still loaded.
    if (!(es(TC, "FC") || es(TC, "NC") || es(TC, "ND"))) return;
    const QString condicion = QStringLiteral(" TC=") + db::textLiteral(TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
                              db::textLiteral(id);
    CAE = base().DatosTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), id, QStringLiteral("CAE"),
                            QStringLiteral("IDCOMPROBANTE"), rt::Value(int32_t(8)), condicion);
    // The lookup returns just a text, so the connection's error list is what tells a failed query
    // from a voucher without a CAE.
    const db::Errors& errores = base().gCnn().errors();
    if (!errores.isEmpty()) RegistraFalla(QStringLiteral("CAE"), errores.first().number, errores.first().description, QString());
  });
  TieneCAE = !CAE.trimmed().isEmpty();

  // Read where the column is; an installation without it has no credit invoices.
  const int32_t codigo = u.TextoALong(db::fieldText(Cpte, "CodCpteAfip", db::Blanks::Trimmed, db::Absent::ColumnEmpty));
  // Three separate ranges, with the codes between them left out: 203 and 206 qualify, 204 and 205
  // do not.
  EsFacturaCreditoMiPyme = (codigo >= 201 && codigo <= 203) || (codigo >= 206 && codigo <= 208) ||
                           (codigo >= 211 && codigo <= 213);

  Moneda = db::fieldText(Cpte, "Moneda", db::Blanks::Kept, db::Absent::ColumnEmpty);
  // A voucher that names no currency counts as currency 1, which the amount in words below writes
  // as "Pesos".
  if (Moneda.trimmed().isEmpty()) Moneda = QStringLiteral("1");

  TextoImporteEnLetras.clear();
  Intenta(QStringLiteral("ImporteEnLetras"), [&] {
    const rt::Value importe = Cpte.value(QStringLiteral("Importe"));
    // A null or empty amount is written out as zero instead of failing the step.
    const QString texto = importe.isNull() || importe.isEmpty() ? QStringLiteral("0") : rt::CStr(rt::CCur(importe));
    // Compares as a number, not as text: "2" looks up its name in ta_monedas, while "1" and the
    // default above take the fixed "Pesos".
    if (u.TextoACurrency(Moneda) > rt::Money::fromUnits(1)) {
      const QString nombre = base().DatosTabla(QStringLiteral("ta_monedas"), u.AjustaCodigo(Moneda, 4),
                                               QStringLiteral("Descripcion"), QStringLiteral("Codigo"));
      TextoImporteEnLetras = ImporteEnLetras(texto, 0, nombre, QStringLiteral("Centavos"));
    } else {
      TextoImporteEnLetras = ImporteEnLetras(texto, 0, QStringLiteral("Pesos"), QStringLiteral("Centavos"));
    }
  });
}

// Step 7.6: the row steps, in the order of the rows.
void GeneradorImpresion::PasosComprobante() {
  // The name given here is what fallas_ shows when the step throws, and it can reach the user
  // through PasoFallido and MensajeImpresionIncompleta. Keep it equal to the method's name.
  const auto paso = [&](const char* nombre, void (GeneradorImpresion::*cuerpo)()) {
    Intenta(QLatin1String(nombre), [&] { (this->*cuerpo)(); });
  };
  // The order of the calls is the order in which the rows enter the table. The Actualiza steps
  // come last because they change rows already written: a row inserted after
  // ActualizaImporteEnLetras would lack the amount in words.
  paso("InsertaFilaEncabezado", &GeneradorImpresion::InsertaFilaEncabezado);
  paso("InsertaImagenQR", &GeneradorImpresion::InsertaImagenQR);
  paso("InsertaFilasTareas", &GeneradorImpresion::InsertaFilasTareas);
  paso("InsertaFilasArticulos", &GeneradorImpresion::InsertaFilasArticulos);
  if (es(TC, "RM") && Cfg(QStringLiteral("RETAIL")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0)
    paso("InsertaFilasPedidoPendiente", &GeneradorImpresion::InsertaFilasPedidoPendiente);
  paso("InsertaFilasOtrosConceptos", &GeneradorImpresion::InsertaFilasOtrosConceptos);
  paso("InsertaFilaPieDePagina", &GeneradorImpresion::InsertaFilaPieDePagina);
  paso("ActualizaImporteEnLetras", &GeneradorImpresion::ActualizaImporteEnLetras);
  paso("ActualizaEncabezado", &GeneradorImpresion::ActualizaEncabezado);
  paso("ActualizaFormaDePago", &GeneradorImpresion::ActualizaFormaDePago);
}

void GeneradorImpresion::ActualizaImporteEnLetras() {
  // The leading blank gives the column at least one character even when the conversion failed and
  // left the text empty. FiltroFilas has no condition on the type, so all the voucher's rows get
  // the same text.
  Ejecuta(QStringLiteral("ActualizaImporteEnLetras"),
          QStringLiteral("UPDATE Aux_MV_Cpte SET IMPORTEENLETRAS=") +
              db::textLiteral(QStringLiteral(" ") + TextoImporteEnLetras) + FiltroFilas());
}

// Covers the single voucher given by type, branch, number, letter and complement; the unnamed
// arguments take no part. TC_ is changed for the caller too, to the form AjustaCodigo gives it. A
// false result means that no voucher was found or that something was recorded on the way.
bool GeneradorImpresion::GeneraAuxiliarComprobantes(QString& TC_, const QString& Sucursal_, const QString& Numero_,
                                                    const QString& Letra_, const QString& IdComplemento,
                                                    int16_t LineasSeparacion_, const QString&, const QString&,
                                                    const QString&, const QString&, const QString&, const QString&,
                                                    const QString&, bool ConservarFilas) {
  const helper::ClsUtiles& u = helper::utiles();
  // The result depends on this list, so failures of an earlier call on the same object must go
  // first.
  fallas_.clear();
  LineasSeparacion = LineasSeparacion_;
  bool hallado = false;

  // Steps 1 and 2: the per-call settings.
  Intenta(QStringLiteral("NoMostrarImportesEnOT"), [&] {
    NoMostrarImportesEnOT = Cfg(QStringLiteral("NoMostrarImportesEnOT")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  });
  // "NO" stands unless the type's logo setting is SI, and also if reading the settings throws.
  // With SI, the second setting chooses between "IZ" and "CE".
  PosicionLogo = QStringLiteral("NO");
  Intenta(QStringLiteral("PosicionLogo"), [&] {
    if (Cfg(claveLogo(TC_)).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0) return;
    PosicionLogo = Cfg(QStringLiteral("FORMULARIOS_LOGO_IZQUIERDA")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("IZ")
                       : QStringLiteral("CE");
  });

  // Step 3: the one voucher of that type, number and complement.
  TC_ = u.AjustaCodigo(TC_, 4);
  TC = TC_;
  // Joined without any padding, so the parts must come at full width: "0001", "00000012" and "A"
  // give "000100000012A", but "1", "12" and "A" give "112A", which does not match that voucher.
  const QString desde = Sucursal_.trimmed() + Numero_.trimmed() + Letra_.trimmed();
  const QString complemento = complementoLiteral(IdComplemento);
  // Both ends of each range hold the same value, so the condition amounts to equality on
  // identifier and complement.
  const QString seleccion = QStringLiteral(" WHERE TC = ") + db::textLiteral(TC) + QStringLiteral(" AND (IDCOMPROBANTE >= ") +
                            db::textLiteral(desde) + QStringLiteral(" AND IDCOMPLEMENTO >= ") + complemento +
                            QStringLiteral(") ") + QStringLiteral(" AND (IDCOMPROBANTE <= ") + db::textLiteral(desde) +
                            QStringLiteral(" AND IDCOMPLEMENTO <= ") + complemento + QStringLiteral(") ");

  // The rows are written in one transaction of their own (when the caller has none open): a
  // voucher of some hundred lines would otherwise wait on the disk once per row.
  db::Connection& cn = base().gCnn();
  // Tells whether the commit at the end is ours. It turns true only after BeginTrans has returned:
  // if that call throws, the error is passed over, the rows are written without this transaction,
  // and no commit is tried. A transaction the caller opened is left for the caller to end.
  bool propia = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (cn.State() == db::adStateOpen && cn.transactionCount() == 0) {
      cn.BeginTrans();
      propia = true;
    }
  });

  // Steps 4 and 5: the vouchers, then the workstation's earlier rows go.
  const bool leido = Abre(QStringLiteral("Comprobante"), QStringLiteral("SELECT * FROM V_MV_CPTE ") + seleccion, Cpte);
  // Removes the workstation's rows of every voucher, not just of this one, and does so even when
  // the read above failed, so that an earlier print's rows do not remain. A caller that gathers
  // several vouchers passes ConservarFilas from the second on.
  if (!ConservarFilas)
    Ejecuta(QStringLiteral("Borrado"), QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ") + UsuarioLiteral() + QLatin1Char(' '));

  // Steps 6 and 7: each voucher's values and rows.
  if (leido) {
    // The row steps catch their own exceptions, so what arrives here comes from loading the values
    // or moving the cursor, and it ends the loop.
    Intenta(QStringLiteral("Comprobante"), [&] {
      while (!Cpte.EOF()) {
        hallado = true;
        ValoresComprobante();
        PasosComprobante();
        Cpte.MoveNext();
      }
    });
    // An error on closing is passed over and not recorded: the rows are already written, and the
    // run need not fail for it.
    rt::pasaPorAlto<rt::RuntimeError>([&] { base().CierraRecordset(Cpte); });
  }

  // Commits also when steps have failed; the rows written stay, and the false result is what warns
  // the caller. A commit that throws is recorded as a failure, so the result must be worked out
  // after it.
  if (propia) Intenta(QStringLiteral("Confirmacion"), [&] { cn.CommitTrans(); });

  // Step 8.
  common::ParesSQL().clear();
  return hallado && fallas_.isEmpty();
}

// Runs one generation on an object of its own, so no state passes from one call to the next. False
// with an empty PasoFallido means that no voucher matched and nothing failed.
bool GeneraAuxiliarComprobantes(QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                const QString& IdComplemento, int16_t LineasSeparacion, const QString& SucursalHasta,
                                const QString& NumeroHasta, const QString& LetraHasta, const QString& IdComplementoHasta,
                                const QString& ListaIds, const QString& ListaIdComprobantes, const QString& IdTarea,
                                bool ConservarFilas, QString* PasoFallido) {
  GeneradorImpresion generador;
  const bool completa = generador.GeneraAuxiliarComprobantes(TC, Sucursal, Numero, Letra, IdComplemento, LineasSeparacion,
                                                             SucursalHasta, NumeroHasta, LetraHasta, IdComplementoHasta,
                                                             ListaIds, ListaIdComprobantes, IdTarea, ConservarFilas);
  // The pointer is optional. The first failure is given because later ones may only follow from
  // it.
  if (PasoFallido) *PasoFallido = generador.fallas().isEmpty() ? QString() : generador.fallas().first().paso;
  return completa;
}

QString MensajeImpresionIncompleta(const QString& TC, const QString& IdComprobante, const QString& Paso) {
  const QString id = IdComprobante.trimmed();
  // Splits the identifier as ValoresComprobante does: "FC" with "000100000012A" reads "FC
  // 0001-00000012A".
  QString cpte = TC.trimmed() + QLatin1Char(' ') + id.left(4) + QLatin1Char('-') + id.mid(4, 8) + id.mid(12);
  // Paso is empty when the voucher was not found, and the message then leaves the step out.
  if (!Paso.trimmed().isEmpty()) cpte += QStringLiteral(" (paso: ") + Paso.trimmed() + QLatin1Char(')');
  return QStringLiteral("No se pudieron preparar todos los datos de impresion del comprobante ") + cpte +
         QStringLiteral(": no se imprime. El detalle quedo registrado en el registro de errores.");
}

}  // namespace printing
