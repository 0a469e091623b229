// Number series: the choice of a series, and the checks of a typed point of sale and number.
#include "common/BuscaEnTabla.h"
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

namespace accounting {

using namespace ast_detalle;

namespace {

using common::es;

// Yes/no columns: NULL or empty is no.
bool siNo(const rt::Value& v) { return common::TextoABooleano(Texto(v), true); }

}  // namespace

// ---- Choice of a series ----

void Obtener_Nro_Comprobante_Contable(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                      bool& ModificaNumeracion, const QString& Fecha, const QString& UNegocio,
                                      QString& NroHasta) {
  // Scans the type's series in order and takes the first usable one: its last number is below its
  // upper limit, it has not expired at Fecha and, for some types, it belongs to the caller's point
  // of sale. The choice is also stored in estadoAst().TalonarioActual, which the validation and
  // the recording of a number read later. A leading "*" in Sucursal or Letra marks a forced value.
  const QString tipo = TC.trimmed();
  const QString codigo = Codigo(tipo);
  QString filtro;
  QString sucursalFija;  // the caller's point of sale, without its "*"
  QString sucursalRespaldo, numeroRespaldo;
  bool agotado = false;
  bool elegido = false;
  db::Recordset rs;
  common::StepRunner paso = Protocolo(QStringLiteral("Obtener_Nro_Comprobante_Contable"));
  paso.ejecuta([&] {
    // 1. The operator's work-order point of sale and letter.
    paso([&] {
      // This applies only when the caller gave no point of sale. An operator's "0003" becomes
      // "*0003", which step 3 then treats as forced, so this step must come before it. Blank and
      // "0000" mean that the operator has none.
      if (!es(tipo, {"OT", "FC", "NC", "ND"}) || !Sucursal.trimmed().isEmpty()) return;
      db::Recordset usuario;
      if (common::BuscaEnTabla(QStringLiteral("TA_USUARIOS"), data::Session::current().UsuarioLogeado,
                               QStringLiteral("Nombre"), &usuario)) {
        const QString sucot = Texto(usuario.value(QStringLiteral("sucot"))).trimmed();
        const QString letot = Texto(usuario.value(QStringLiteral("letot")));
        if (!sucot.isEmpty() && sucot != QLatin1String("0000")) {
          Sucursal = QStringLiteral("*") + sucot;
          if (!letot.trimmed().isEmpty()) Letra = letot;
        }
      }
      data::gDB().CierraRecordset(usuario);
    });
    // 2. Letter, possibly forced.
    paso([&] {
      // A blank letter becomes "X" before the asterisk is looked for. "*B" turns into "B" plus a
      // filter on LETRAS, while a plain "B" adds no filter and may be replaced during the scan.
      if (Letra.trimmed().isEmpty()) Letra = QStringLiteral("X");
      const QString l = Letra.trimmed();
      if (l.size() > 1 && l.startsWith(QLatin1Char('*'))) {
        Letra = l.mid(1);
        filtro = QStringLiteral(" AND CHARINDEX(") + Lit(Letra.trimmed()) + QStringLiteral(", LETRAS) > 0");
      }
    });
    // 3. Forced point of sale: it stays a filter only when some series has it.
    paso([&] {
      const QString s = Sucursal.trimmed();
      if (s.size() > 1 && s.startsWith(QLatin1Char('*'))) {
        sucursalFija = s.mid(1);
        Sucursal = sucursalFija;
        const QString f = QStringLiteral(" AND A_SUC_DEFAULT = ") + Num(NumeroDeTexto(sucursalFija));
        const bool hay = PrimerValor(QStringLiteral("SELECT TOP 1 TALONARIO FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                                         Lit(codigo) + f,
                                     QStringLiteral("TALONARIO"))
                             .has_value();
        // When no series has the forced point of sale, the filter is emptied and the scan sees the
        // type's other series. For the types in restringe they are still turned down there,
        // because Sucursal keeps the forced value.
        filtro = hay ? f : QString();
      }
    });
    // 4. The type's series: the unit's own first, then the shared ones.
    paso([&] {
      const QString base = QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(codigo);
      if (UNegocio.trimmed().isEmpty()) {
        Abre(base + filtro + QStringLiteral(" ORDER BY TALONARIO"), rs);
        return;
      }
      const QString unidad = helper::utiles().AjustaCodigo(UNegocio, 4);
      // Descending order puts the unit's own rows first, because SQL Server sorts empty text and
      // NULL below any code.
      Abre(base + QStringLiteral(" AND (UNEGOCIO = ") + Lit(unidad) +
               QStringLiteral(" OR UNEGOCIO IS NULL OR UNEGOCIO = '')") + filtro +
               QStringLiteral(" ORDER BY UNEGOCIO DESC, TALONARIO"),
           rs);
      // The last resort drops the unit and the filter together, so any series of the type can be
      // considered.
      if (rs.EOF()) Abre(base + QStringLiteral(" ORDER BY TALONARIO"), rs);
    });
    // 5. No series at all.
    if (rs.State() == db::adStateOpen && rs.EOF()) {
      // Without a series the caller gets the unpadded values "1", "1" and "X", and NroHasta,
      // ModificaNumeracion and TalonarioActual stay as they were. The open state is tested first
      // so that a query that failed to open is not mistaken for an empty one. The throw skips the
      // scan and the final step, which is why the recordset is closed before it.
      Sucursal = QStringLiteral("1");
      Numero = QStringLiteral("1");
      Letra = QStringLiteral("X");
      data::gDB().CierraRecordset(rs);
      throw common::SalirRutina{};
    }
    // 6. The scan.
    const QString preferida = Sucursal.trimmed();
    // Only these types insist on the caller's point of sale. Any other type takes the first usable
    // series and its point of sale, even if that differs from Sucursal.
    const bool restringe = es(tipo, {"FP", "FC", "NC", "ND", "OT", "PR"});
    while (!elegido && rs.State() == db::adStateOpen && !rs.EOF()) {
      bool siguiente = false;
      paso([&] {
        const rt::Value letras = rs.value(QStringLiteral("LETRAS"));
        // The letter has to be settled before the next step, which builds its column names from
        // it. If LETRAS is "AB" and the letter is "C", it becomes "A", and that letter is carried
        // on to the following rows. A NULL LETRAS and type OT leave the letter alone.
        if (!letras.isNull() && tipo.compare(QLatin1String("OT"), Qt::CaseInsensitive) != 0) {
          const QString l = rt::toText(letras);
          if (!l.contains(Letra.trimmed(), Qt::CaseInsensitive) || Letra.trimmed().isEmpty()) {
            Letra = l.left(1);
            if (Letra.trimmed().isEmpty()) Letra = QStringLiteral("X");
          }
        }
      });
      paso([&] {
        const QString L = Letra.trimmed();
        const auto ultimo = ast_detalle::Numero(rs.value(ColumnaLetra(L, "_ULTIMO_NRO")));
        const auto hasta = ast_detalle::Numero(rs.value(ColumnaLetra(L, "_NRO_HASTA")));
        // The comparison is strict: a last number of 500 with a limit of 500 is used up, and so is
        // a series lacking either value.
        if (!ultimo || !hasta || !(*ultimo < *hasta)) {
          agotado = true;
          siguiente = true;
          return;
        }
        if (!Fecha.trimmed().isEmpty()) {
          const rt::Value vence = rs.value(ColumnaVence(L));
          // A series that expires on Fecha itself still serves, and one without an expiry date
          // never lapses. Skipping an expired series does not set agotado, so expiry alone does
          // not bring up the message at the end.
          if (!Texto(vence).trimmed().isEmpty() && rt::CDate(vence) < rt::CDate(rt::Value(Fecha.trimmed()))) {
            siguiente = true;
            return;
          }
        }
        const QString suc = Ceros(ast_detalle::Numero(rs.value(ColumnaLetra(L, "_SUC_DEFAULT"))), 4);
        // The stored last number itself is proposed, not the one after it: 41 gives 41, and only 0
        // becomes 1. Obtener_Nro_Comprobante moves past it when it finds the number taken.
        const QString nro = (ultimo->raw() == 0) ? QStringLiteral("00000001") : Ceros(*ultimo, 8);
        // These are kept before the point-of-sale test, so even a series turned down by that test
        // can serve as the fallback in step 7.
        sucursalRespaldo = suc;
        numeroRespaldo = nro;
        if (restringe && !preferida.isEmpty()) {
          const auto propia = ast_detalle::Numero(rs.value(ColumnaLetra(L, "_SUC_DEFAULT")));
          if (!propia || NumeroDeTexto(preferida) != *propia) {
            siguiente = true;
            return;
          }
        }
        const QString tope = Ceros(hasta, 8);
        const bool modifica = siNo(rs.value(QStringLiteral("Modificanumeracion")));
        const auto talonario = rt::toLong(rs.value(QStringLiteral("TALONARIO")));
        // Every column has been read into a local before the first output changes. A read that
        // fails therefore cannot leave the outputs with values from two different series.
        Sucursal = suc;
        Numero = nro;
        NroHasta = tope;
        ModificaNumeracion = modifica;
        estadoAst().TalonarioActual = static_cast<int16_t>(talonario);
        agotado = false;
        elegido = true;
      });
      (void)siguiente;
      // Advancing is a step of its own, so the early returns above still move on to the next row
      // instead of testing the same one forever.
      if (!elegido) paso([&] { rs.MoveNext(); });
    }
    // 7. Finish.
    paso([&] {
      Letra = Letra.trimmed();
      // The fallback is used only if the caller's Numero came in empty and nothing was chosen; a
      // number passed in is kept. If no series got as far as the fallback, the values stay empty.
      if (Numero.isEmpty()) {
        Sucursal = sucursalRespaldo;
        Numero = numeroRespaldo;
      }
      // One used-up series is enough for this message, provided that none was chosen.
      if (agotado && !elegido) {
        const QString t = tipo;
        ui::MsgBox(QStringLiteral("Todos los talonarios del comprobante ") + t +
                       QStringLiteral(" se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante ") +
                       t,
                   ui::vbOKOnly, QString());
      }
    });
    paso([&] { data::gDB().CierraRecordset(rs); });
  });
}

// ---- Point-of-sale check ----

bool ValidaPuntoDeVenta(const QString& TC, const QString& Sucursal, const QString& Letra, QString& NumeroPropuesto,
                        bool ControlaAsientos, const QString& UNegocio) {
  // Accepts an external type at once, and otherwise a point of sale that some series of the type
  // has in A_SUC_DEFAULT, or a type without any series. The business unit can still refuse it
  // afterwards. Along the way NumeroPropuesto is filled from the series row.
  const QString codigo = Codigo(TC);
  const rt::Money punto = NumeroDeTexto(Sucursal);
  // Starting from true for "9900" lets that point of sale pass the early exit below, taken when
  // the type has series but none there.
  bool resultado = Sucursal.trimmed() == QLatin1String("9900");
  bool externo = false;
  bool hayTipo = false;
  db::Recordset rs;
  common::StepRunner paso = Silencioso(QStringLiteral("ValidaPuntoDeVenta"));
  paso.ejecuta([&] {
    paso([&] {
      const QString v = data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("Externo"), QStringLiteral("CODIGO"));
      externo = !v.isEmpty() && common::TextoABooleano(v, true);
    });
    if (externo) {
      resultado = true;
      throw common::SalirRutina{};
    }
    paso([&] {
      hayTipo = data::gDB().ExisteEnTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("CODIGO"));
      if (hayTipo)
        Abre(QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(codigo) +
                 QStringLiteral(" AND A_SUC_DEFAULT = ") + Num(punto),
             rs);
    });
    // The recordset is opened only for a known type, so its state must be checked before EOF is
    // asked.
    const bool hayFila = hayTipo && rs.State() == db::adStateOpen && !rs.EOF();
    if (hayTipo && !hayFila) throw common::SalirRutina{};  // rows, none at this point of sale
    resultado = true;
    if (hayFila) {
      paso([&] {
        if (!Letra.trimmed().isEmpty())
          NumeroPropuesto = Ceros(ast_detalle::Numero(rs.value(ColumnaLetra(Letra, "_ULTIMO_NRO"))), 8);
      });
      paso([&] {
        QString referencia;
        // The proposal starts as the last number itself and changes only if an accounting entry
        // already carries it: with 41 taken and 57 the highest, it becomes 58. The step above must
        // run first, because its number is the one looked up.
        if (!ControlaAsientos || !ExisteAsiento(TC, Sucursal, NumeroPropuesto, Letra, referencia, QString(), true)) return;
        const auto mayor = PrimerValor(QStringLiteral("SELECT MAX(NUMERO) AS MAYOR FROM MV_ASIENTOS with(nolock) WHERE TC = ") +
                                           Lit(codigo) + QStringLiteral(" AND SUCURSAL = ") + Lit(Sucursal) +
                                           QStringLiteral(" AND LETRA = ") + Lit(Letra),
                                       QStringLiteral("MAYOR"));
        const auto n = mayor ? ast_detalle::Numero(*mayor) : std::nullopt;
        NumeroPropuesto = n ? Ceros(*n + rt::Money::fromUnits(1), 8) : QStringLiteral("00000001");
      });
    }
    paso([&] {
      if (UNegocio.trimmed().isEmpty()) return;
      // A series without a unit serves every unit. A point of sale whose series all belong to
      // other units is refused, even though it was accepted above.
      const auto propia = PrimerValor(QStringLiteral("SELECT TOP 1 TALONARIO FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                                          Lit(codigo) + QStringLiteral(" AND A_SUC_DEFAULT = ") + Num(punto) +
                                          QStringLiteral(" AND (UNEGOCIO = ") + Lit(helper::utiles().AjustaCodigo(UNegocio, 4)) +
                                          QStringLiteral(" OR UNEGOCIO IS NULL)"),
                                      QStringLiteral("TALONARIO"));
      if (!propia) {
        ui::MsgBox(QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"), ui::vbInformation,
                   QStringLiteral("Aviso al operador"));
        resultado = false;
      }
    });
  });
  // Closing happens outside the runner's body so that the exits by SalirRutina reach it as well.
  data::gDB().CierraRecordset(rs);
  // A step that could not run leaves the check undecided: refuse rather than accept.
  return resultado && !paso.huboFallas();
}

// ---- Number-range check ----

bool ValidaNumeracionComprobante(const QString& TC, const QString& Sucursal, const QString& Numero, QString& Letra,
                                 QString& Mensaje, const QString& Fecha) {
  // Works in two passes: the first looks for the series whose range holds the number and makes it
  // current, the second reloads the current series and judges the number against its expiry date
  // and bounds. If the first pass finds nothing, the number is judged against the series that was
  // current before the call. A blank Letra comes back as "X".
  const QString codigo = Codigo(TC);
  const rt::Money numero = NumeroDeTexto(Numero);
  // Zero or less starts out refused, and the range tests below never turn that into true. Only an
  // external type, an external row or a series without a range can still accept it.
  bool resultado = numero > rt::Money();
  const QString l = Letra.trimmed();
  if (!l.isEmpty() && !EsLetraValida(l)) {
    Mensaje = QStringLiteral(" La letra Informada no es Valida, la misma debe ser ") + QLatin1String(kLetrasComprobante);
    return false;
  }
  if (l.isEmpty()) Letra = QStringLiteral("X");
  const QString L = Letra.trimmed();

  const QString externoTipo =
      data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), TC, QStringLiteral("Externo"), QStringLiteral("CODIGO"));
  if (!externoTipo.isEmpty() && common::TextoABooleano(externoTipo, true)) {
    Mensaje.clear();
    return true;
  }

  bool paradaExterna = false;
  {
    db::Recordset rs;
    Abre(QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(codigo) + QStringLiteral(" AND ") +
             ColumnaLetra(L, "_SUC_DEFAULT") + QStringLiteral(" = ") + Num(NumeroDeTexto(Sucursal)),
         rs);
    // The loop does not stop at a match, so with overlapping ranges the last matching row wins.
    // With ranges 1 to 500 and 501 to 1000, number 620 makes the second series current.
    for (; !rs.EOF(); rs.MoveNext()) {
      const bool externo = siNo(rs.value(QStringLiteral("Externo")));
      const auto desde = ast_detalle::Numero(rs.value(ColumnaLetra(L, "_NRO_DESDE")));
      const auto hasta = ast_detalle::Numero(rs.value(ColumnaLetra(L, "_NRO_HASTA")));
      // A series counts as free of a range only if its numbering may be modified and both bounds
      // are stored as zero; a NULL bound does not count as zero.
      const bool libre = siNo(rs.value(QStringLiteral("Modificanumeracion"))) && hasta && desde &&
                         hasta->raw() == 0 && desde->raw() == 0;
      if (externo || libre) {
        paradaExterna = externo;
        break;
      }
      if (desde && hasta && *desde <= numero && numero <= *hasta)
        estadoAst().TalonarioActual = static_cast<int16_t>(rt::toLong(rs.value(QStringLiteral("TALONARIO"))));
    }
    data::gDB().CierraRecordset(rs);
  }

  const int16_t talonario = estadoAst().TalonarioActual;
  db::Recordset serie;
  Abre(QStringLiteral("SELECT * FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") + Lit(codigo) +
           QStringLiteral(" AND TALONARIO = ") + Num(int64_t(talonario)),
       serie);
  // This refusal comes before paradaExterna is looked at, so even an external row needs a current
  // series that exists.
  if (serie.EOF()) {
    data::gDB().CierraRecordset(serie);
    Mensaje = QStringLiteral("Debe configurar la numeracióN de Comprobantes");
    return false;
  }
  const rt::Value desdeV = serie.value(ColumnaLetra(L, "_NRO_DESDE"));
  const rt::Value hastaV = serie.value(ColumnaLetra(L, "_NRO_HASTA"));
  const auto desde = ast_detalle::Numero(desdeV);
  const auto hasta = ast_detalle::Numero(hastaV);
  const bool libre = siNo(serie.value(QStringLiteral("Modificanumeracion"))) && hasta && desde && hasta->raw() == 0 &&
                     desde->raw() == 0;
  if (paradaExterna || libre) {
    resultado = true;
  } else {
    const QString control = QString::number(talonario);
    const rt::Value vence = serie.value(ColumnaVence(L));
    // An empty Fecha skips the expiry test, as happens when ActualizaNumeroComprobante calls. The
    // expiry day itself is still valid.
    if (!Fecha.trimmed().isEmpty() && !Texto(vence).trimmed().isEmpty() &&
        rt::CDate(vence) < rt::CDate(rt::Value(Fecha.trimmed()))) {
      Mensaje = QStringLiteral("El rango de numeracion del comprobante ") + TC + QStringLiteral(" Control nro: ") + control +
                QStringLiteral(" se encuenta vencida...! Debe dar de alta un nuevo talonario para el comprobante ") + TC;
      resultado = false;
    }
    // A NULL bound refuses every number: the comparison cannot hold.
    if (resultado && !(desde && numero >= *desde)) {
      Mensaje += QStringLiteral("\r") + QStringLiteral("El Número de comprobante (") + Digitos(numero) +
                 QStringLiteral(") no respeta el parametro NRO DESDE del comprobante (") + Texto(desdeV) +
                 QStringLiteral(") , Nro de Control: ") + control;
      resultado = false;
    }
    // Each test runs only while the earlier ones hold, so Mensaje gains a single reason. In a
    // range of 501 to 1000, number 1000 passes and 1001 is refused here.
    if (resultado && !(hasta && numero <= *hasta)) {
      Mensaje += QStringLiteral("\r") + QStringLiteral("El Número de comprobante (") + Digitos(numero) +
                 QStringLiteral(") no respeta el parametro NRO HASTA del comprobante (") + Texto(hastaV) +
                 QStringLiteral(") , Nro de Control: ") + control;
      resultado = false;
    }
    // The advice is added even when the number is accepted, which is why Mensaje is cleared at the
    // end for a true result. A number of zero gets only this advice, since it was refused before
    // any test could add a reason.
    Mensaje += QStringLiteral("\r\r") + QStringLiteral("Verifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");
  }
  data::gDB().CierraRecordset(serie);
  if (resultado) Mensaje.clear();
  return resultado;
}

}  // namespace accounting
