// The stock cost entry: the value of the moved articles on their accounts against the motive's
// account, as MV_ASIENTOS statements for the caller to run or to add to its batch.

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ActualizaStock.h"
#include "stock/Stock.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace stock {

namespace col = common::ColArticulo;

namespace {

using helper::utiles;

const QString kCrLf = QStringLiteral("\r\n");

using common::sinBlancos::es;
// SQLValue receives the delimiter that selects the literal's form: the quote for texts and dates,
// "@" for amounts. The statements below are concatenated, so a value from the grid or the session
// goes through one of these three helpers first.
QString texto(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
QString numero(rt::Money v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("@")); }
QString fechaSQL(const QDateTime& f) { return data::gDB().SQLValue(rt::Value(f), QStringLiteral("'")); }

// One line still to be written. Importe is above zero here, because the step that fills the list
// turns negative amounts to the other side and drops zeros.
struct Linea {
  QString Cuenta;
  int Secuencia = 0;
  rt::Money Importe;
  QString Lado;  // "D" or "H"
};

struct Vacio {};  // a refusal: an empty result

// The entry being built: the run's arguments and what its steps find.
struct AsientoEnCurso {
  AsientoEnCurso(PosteoStock& p, ui::FlexGrid& g, QString& motivo, QString& tc, QString& suc, QString& nro,
                 QString& letra, QString& f, bool& esDebito, int16_t tipoMov, int32_t soloRegistro, int16_t secuencia)
      : posteo(p), Grid(g), eMotivoStock(motivo), TC(tc), Suc(suc), Nro(nro), Letra(letra), fecha(f),
        EsDebito(esDebito), TipoMov(tipoMov), SoloRegistro(soloRegistro), Secuencia(secuencia) {}

  PosteoStock& posteo;
  ui::FlexGrid& Grid;
  // From here to EsDebito the members are references to the caller's variables, so what a step
  // assigns to the motive, voucher or side is seen outside at once, and a later refusal does not
  // restore it.
  QString& eMotivoStock;
  QString& TC;
  QString& Suc;
  QString& Nro;
  QString& Letra;
  QString& fecha;
  bool& EsDebito;
  // 1 to 5 take their motive from the settings, 99 is the cost of goods sold, and any other value
  // lets the voucher type decide.
  int16_t TipoMov;
  // 0 builds the entry from the whole grid; a number above 0 is the single grid row to post.
  int32_t SoloRegistro;
  // A copy of the caller's first line number. The caller's own variable moves on only when the
  // last step has finished.
  int16_t Secuencia;

  data::DB_Dll& base = data::gDB();
  data::Session& sesion = data::Session::current();
  helper::ClsUtiles& u = utiles();

  QString resultado;
  // The grid column that is multiplied by the quantity. Cost is the default; receptions change it
  // to the price column in step 4.
  int columnaValor = col::Costo;
  QString tcOrigen, cpteOrigen;
  QString cuentaMotivo, detalle, periodo, tipoReg;
  // Set in step 9 from fecha; the month of the entry and its date literals come from it, so no
  // statement can be built earlier.
  QDateTime dia;
  std::vector<std::pair<QString, rt::Money>> importes;  // fitted code, amount; in order of first appearance
  std::vector<std::pair<QString, rt::Money>> cuentas;   // account, amount; in the query's order
  std::vector<Linea> lineas;

  // 2. The run hands its motive over as a text literal.
  void motivoSinComillas() { eMotivoStock = u.Reemplaza(eMotivoStock, QStringLiteral("'"), QString()); }

  // 3. Excluded voucher types.
  void tiposExcluidos() const {
    // Sales vouchers get a stock entry only through the cost of goods sold, hence the exception
    // for 99. The types of the next line are refused for 99 as well.
    if (TipoMov != 99 && es(TC, {"FC", "TK", "FKFC", "FP", "NC", "NCP", "ND"})) throw Vacio{};
    if (es(TC, {"FCC", "FPC", "NCC", "LNCC", "NCCP", "NDC", "LNDC"})) throw Vacio{};
  }

  // 4. Motive, side and value column.
  void motivoYLado() {
    // Types 1 to 5 return from inside the switch, so the voucher type is not looked at for them
    // and the motive the caller passed is replaced.
    switch (TipoMov) {
      case 1: eMotivoStock = data::Cfg(QStringLiteral("MotivoStockRemito")); EsDebito = true; return;
      case 2: eMotivoStock = data::Cfg(QStringLiteral("MotivoStockComodato")); EsDebito = true; return;
      // Types 3 and 4 share one motive with opposite sides: for the same amount, the debit of one
      // and the credit of the other cancel on the motive account.
      case 3: eMotivoStock = data::Cfg(QStringLiteral("MotivoStockTransferencias")); EsDebito = true; return;
      case 4: eMotivoStock = data::Cfg(QStringLiteral("MotivoStockTransferencias")); EsDebito = false; return;
      case 5:
        eMotivoStock = data::Cfg(QStringLiteral("MotivoStockRecepcionOC"));
        EsDebito = false;
        columnaValor = col::AuxPrecioSinIVA;
        return;
      default: break;
    }
    if (TipoMov == 99) {
      costoDeVenta();
      return;
    }
    // This type is treated exactly as movement 5: same motive setting, same side, same value
    // column. The branches after it set only the side and keep the caller's motive.
    if (es(TC, "RMC")) {
      columnaValor = col::AuxPrecioSinIVA;
      eMotivoStock = data::Cfg(QStringLiteral("MotivoStockRecepcionOC"));
      EsDebito = false;
    } else if (es(TC, {"IR", "AJP", "SI"})) {
      EsDebito = false;
    } else if (es(TC, {"VS", "AJN"})) {
      EsDebito = true;
    } else {
      // Goods that come in credit the motive, as "IR" does; any other movement debits it.
      EsDebito = ObtieneSignoComprobante(TC, false) != 1;
    }
  }

  // The cost of goods sold: a "CMV" voucher numbered for it, the sale its origin.
  void costoDeVenta() {
    // The side follows the sale: invoices and debit notes debit the motive's account, credit notes
    // reverse it. A type in neither list is refused before anything of the voucher is overwritten.
    if (es(TC, {"FC", "TK", "TKFC", "FP", "ND"}))
      EsDebito = true;
    else if (es(TC, {"NC", "NCFP"}))
      EsDebito = false;
    else
      throw Vacio{};
    // The origin must be saved before the next lines replace the type and empty the number;
    // insercion writes it to TC_ORIGEN and CPTE_ORIGEN.
    tcOrigen = TC;
    cpteOrigen = Suc + Nro + Letra;
    TC = QStringLiteral("CMV");
    Suc.clear();
    Nro.clear();
    Letra.clear();
    bool modifica = false;
    accounting::Obtener_Nro_Comprobante(TC, Suc, Nro, Letra, modifica, true, fecha, sesion.UnegocioSesion, false);
    // Pads with zeros on the left, so "12" becomes "00000012" in Nro. Longer texts are not cut.
    // The later steps search for and write the voucher with these padded values.
    Suc = Suc.trimmed().rightJustified(4, QLatin1Char('0'));
    Nro = Nro.trimmed().rightJustified(8, QLatin1Char('0'));
  }

  // 5. Motive account and detail.
  void cuentaDelMotivo() {
    const QString motivo = texto(u.AjustaCodigo(eMotivoStock, 4));
    QString sql;
    // The two queries return the account under different column names, which is why the read below
    // chooses the field by TipoMov again. The sales query is an inner join, so a motive without
    // its row in V_TA_Input_Ventas counts as not found.
    if (TipoMov == 99)
      sql = QStringLiteral("SELECT V_TA_MotivoVta.IdMotivoVta, V_TA_MotivoVta.Descripcion, "
                           "V_TA_Input_Ventas.COSTO_MERCADERIA FROM V_TA_Input_Ventas INNER JOIN V_TA_MotivoVta ON "
                           "V_TA_Input_Ventas.IdMotivoVta = V_TA_MotivoVta.IdMotivoVta WHERE V_TA_MotivoVta.IdMotivoVta = ") +
            motivo;
    else
      sql = QStringLiteral("SELECT CUENTACONTABLE, Descripcion FROM V_TA_MOTIVOSTOCK WHERE IDMOTIVOSTOCK = ") + motivo;
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    const bool hay = rs.State() != 0 && !rs.EOF();
    if (hay) {
      cuentaMotivo = rt::toText(u.ValorCampo(rs.value(TipoMov == 99 ? QStringLiteral("COSTO_MERCADERIA")
                                                                     : QStringLiteral("CUENTACONTABLE"))))
                         .trimmed();
      detalle = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Descripcion"))));
    }
    base.CierraRecordset(rs);
    // The refusal waits until the recordset is closed, since the exception would skip the close. A
    // motive that is not found ends the run without a message.
    if (!hay) throw Vacio{};
    // A motive without an account also gives no entry, but the operator is told only for the cost
    // of goods sold; the other movements end silently.
    if (cuentaMotivo.isEmpty()) {
      if (TipoMov == 99)
        ui::MsgBox(QStringLiteral("No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"),
                   ui::vbInformation, QStringLiteral("Aviso al Operador"));
      throw Vacio{};
    }
  }

  // 6. Period.
  void periodoActual() { periodo = QString::number(sesion.PeriodoActual).trimmed(); }

  // 7. Entry already recorded.
  void yaRegistrado() const {
    // Only a whole-grid entry is checked. When rows are posted one by one, the lines of the
    // earlier rows may already be recorded, and this test would then refuse the following ones.
    if (SoloRegistro != 0) return;
    QString referencia;
    if (accounting::ExisteAsiento(TC, Suc, Nro, Letra, referencia, QString(), true)) {
      ui::MsgBox(QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + referencia, ui::vbCritical,
                 QStringLiteral("Atención!!!"));
      throw Vacio{};
    }
  }

  // 8. Journal.
  void diario() {
    // TC is read after step 4, so a cost of goods sold looks up the journal of "CMV" and not that
    // of the sale.
    tipoReg = accounting::ObtieneTipoRegCont(TC);
    if (tipoReg.isEmpty()) {
      ui::MsgBox(QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                                "configuración y vuelva a intentarlo"),
                 ui::vbCritical, QStringLiteral("Atención!!!"));
      throw Vacio{};
    }
  }

  // 9. Entry number: the database's next one for the month, period and journal, raised above
  // what this object already took there (those entries may still wait in the same batch).
  void numeroAsiento() {
    // Converted before the early return below, because the statements of every row need the date,
    // including rows that take no new number.
    dia = rt::CDate(rt::Value(fecha));
    // Rows after the first reuse the number left in posteo.NroAsientoStock by an earlier call, so
    // that all the rows fall in one entry. Row 1 and the whole grid take a new one.
    if (SoloRegistro > 1) return;
    const int mes = dia.date().month();
    const QString clave = QString::number(mes) + QLatin1Char('|') + periodo + QLatin1Char('|') + tipoReg;
    int32_t n = accounting::ValidaTCRegistraciones(mes, rt::Value(periodo), tipoReg);
    const auto tomado = posteo.NumerosAsientoTomados.constFind(clave);
    // If the database answers 12 and 12 was already taken here for the same key, the entry gets
    // 13; if it answers 15, then 15 stands.
    if (tomado != posteo.NumerosAsientoTomados.constEnd() && n <= *tomado) n = *tomado + 1;
    posteo.NumerosAsientoTomados.insert(clave, n);
    posteo.NroAsientoStock = n;
  }

  // 10. Value per article.
  void valores() {
    // Adds up quantity times value by article. Two rows of the same code with 2 and 3 units at 10
    // leave one amount of 50, so each code appears once in the queries of the next step. Codes are
    // fitted to 25 characters first and compared without regard to case.
    const auto monto = [&](int fila, int columna) { return u.TextoACurrency(Grid.TextMatrix(fila, columna)); };
    const auto agrega = [&](int fila) {
      const QString codigo = u.AjustaCodigo(Grid.TextMatrix(fila, col::IdArticulo), 25);
      const rt::Money importe = monto(fila, col::Cant) * monto(fila, columnaValor);
      for (auto& [c, m] : importes)
        if (c.compare(codigo, Qt::CaseInsensitive) == 0) {
          m += importe;
          return;
        }
      importes.emplace_back(codigo, importe);
    };
    if (SoloRegistro > 0) {
      agrega(SoloRegistro);
    } else {
      for (int r = 1; r < Grid.Rows(); ++r) agrega(r);
    }
    // Reached with an empty list only when the whole grid was asked for and it has no rows below
    // row 0.
    if (importes.empty()) throw Vacio{};
  }

  // 11. Accounts of the articles.
  void cuentasDeArticulos() {
    // Works in two passes: the first query lists the distinct accounts, each starting at zero, and
    // the second tells which account each article has. The amounts are then added to the accounts
    // in memory.
    QStringList codigos;
    for (const auto& p : importes) codigos << p.first;
    const QString condicion = common::ArmaCondicion(QStringLiteral(" idarticulo "), QStringLiteral("="), codigos,
                                                    QStringLiteral(" OR "), QStringLiteral("'"), false, false);
    // The parentheses are required: the condition is a chain of OR, and without them the AND would
    // apply to its last code alone.
    QString sql = QStringLiteral("SELECT cuentacontableC FROM v_ma_articulos with(nolock) WHERE (") + condicion +
                  QStringLiteral(") AND cuentacontableC IS NOT NULL GROUP BY cuentacontableC");
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
      cuentas.emplace_back(rt::toText(u.ValorCampo(rs.value(QStringLiteral("cuentacontableC")))), rt::Money());
    base.CierraRecordset(rs);
    // Each code's account, read once for all of them.
    sql = QStringLiteral("SELECT idarticulo, cuentacontableC FROM v_ma_articulos with(nolock) WHERE ") + condicion;
    QHash<QString, QString> cuentaDe;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    // Keys are trimmed and in upper case, as in the lookup below, so padding or case differences
    // between grid and table do not lose an article.
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
      cuentaDe.insert(rt::toText(u.ValorCampo(rs.value(QStringLiteral("idarticulo")))).trimmed().toUpper(),
                      rt::toText(u.ValorCampo(rs.value(QStringLiteral("cuentacontableC")))));
    base.CierraRecordset(rs);
    for (const auto& [codigo, importe] : importes) {
      const QString cuenta = cuentaDe.value(codigo.trimmed().toUpper());
      // An article that is unknown or has no account is left out. Its amount reaches no account,
      // and so not the total either.
      if (cuenta.isEmpty()) continue;
      for (auto& [c, m] : cuentas)
        if (c.compare(cuenta, Qt::CaseInsensitive) == 0) {
          m += importe;
          break;
        }
    }
  }

  // 12-13. The counterpart and one line per account. A negative amount goes on the other
  // side with its absolute value, the counterpart's too, so every written entry balances.
  // 14. Their statements.
  void lineasYSentencias() {
    // The total is taken from the accounts and not from the articles, which keeps the counterpart
    // equal to the lines even when some article was left out. With EsDebito true and accounts of
    // 120 and -20, the motive gets D 100, the first account H 120 and the second D 20: 120 on each
    // side.
    rt::Money total;
    for (const auto& p : cuentas) total += p.second;
    const auto linea = [&](const QString& cuenta, int secuencia, rt::Money importe, bool debe) {
      if (importe < rt::Money()) {
        importe = -importe;
        debe = !debe;
      }
      if (importe > rt::Money()) lineas.push_back({cuenta, secuencia, importe, debe ? QStringLiteral("D") : QStringLiteral("H")});
    };
    linea(cuentaMotivo, Secuencia, total, EsDebito);
    // Numbers follow the position in the list, so an account with a zero amount writes no line but
    // still uses up its number.
    for (size_t i = 0; i < cuentas.size(); ++i)
      linea(cuentas[i].first, Secuencia + static_cast<int>(i) + 1, cuentas[i].second, !EsDebito);
    sentencias(total);
  }

  // The date literals and the fitted type are computed once, so all the lines of a run carry the
  // same recording time.
  void sentencias(rt::Money total) {
    const QString fechaLit = fechaSQL(dia);
    const QString ahora = fechaSQL(QDateTime::currentDateTime());
    const QString tcFijo = u.AjustaCodigo(TC, 4);
    for (const Linea& l : lineas) {
      // Only single-row runs may add to an existing line; a whole-grid entry is always inserted.
      if (SoloRegistro > 0 && sumaALineaExistente(l, tcFijo)) continue;
      resultado += kCrLf + insercion(l, total, fechaLit, ahora);
    }
  }

  // A single row's entry adds to the line of its account and side when there is one.
  bool sumaALineaExistente(const Linea& l, const QString& tcFijo) {
    // The same condition serves the search and the UPDATE, so the line that is changed is
    // identified just as the one that was found: voucher, account and side.
    const QString condicion = QStringLiteral(" WHERE TC = ") + texto(tcFijo) + QStringLiteral(" AND SUCURSAL = ") +
                              texto(Suc) + QStringLiteral(" AND NUMERO = ") + texto(Nro) +
                              QStringLiteral(" AND LETRA = ") + texto(Letra) + QStringLiteral(" AND CUENTA = ") +
                              texto(l.Cuenta) + QStringLiteral(" AND [DEBE-HABER] = ") + texto(l.Lado);
    QString sql = QStringLiteral("SELECT TOP 1 CUENTA FROM MV_ASIENTOS with(nolock)") + condicion;
    const bool existe =
        base.HayFila(sql, data::DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    if (existe)
      resultado += kCrLf + QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + ") + numero(l.Importe) + condicion;
    return existe;
  }

  // Besides its own account and amount, each line repeats the heading of the entry in the CAB
  // fields: the total, the motive's account and the motive.
  QString insercion(const Linea& l, rt::Money total, const QString& fechaLit, const QString& ahora) const {
    const QString unegocio = sesion.UnegocioSesion;
    const QString caja = u.AjustaCodigo(sesion.IdCaja.trimmed(), 4);
    const QString mes = QString::number(dia.date().month());
    common::ListaParesSQL pares;
    const auto par = [&](const char* campo, const QString& valor) { pares.append({QString::fromLatin1(campo), valor}); };
    par("Cuenta", texto(l.Cuenta));
    par("Secuencia", texto(QString::number(l.Secuencia)));
    par("Mes_Operativo", texto(mes));
    par("[Numero Asiento]", texto(QString::number(static_cast<qlonglong>(posteo.NroAsientoStock))));
    par("Fecha", fechaLit);
    par("FechaSubDiario", fechaLit);
    par("Detalle", texto(detalle));
    par("TC", texto(TC));
    par("SUCURSAL", texto(Suc));
    par("NUMERO", texto(Nro));
    par("LETRA", texto(Letra));
    par("PERIODO", texto(periodo));
    par("Tipo_Reg", texto(tipoReg));
    par("[DEBE-HABER]", texto(l.Lado));
    par("FechaHora_Grabacion", ahora);
    par("USUARIO_LOGEADO", texto(sesion.UsuarioLogeado));
    par("Importe", numero(l.Importe));
    par("Moneda", QStringLiteral("'   1'"));
    par("Cotizacion", QStringLiteral("1"));
    par("CABImporte", numero(total));
    par("CABCuenta", texto(cuentaMotivo.trimmed()));
    par("CABNombre", texto(eMotivoStock));
    // The session may hold the word "Null" for the business unit; it must go out as the SQL
    // keyword, since quoted it would be stored as text.
    par("Unegocio", unegocio.trimmed().compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL")
                                                                                                 : texto(unegocio));
    par("IdCajas", caja.trimmed().isEmpty() ? QStringLiteral("NULL") : texto(caja));
    if (TipoMov == 99) {
      par("TC_ORIGEN", texto(u.AjustaCodigo(tcOrigen.trimmed(), 4)));
      par("CPTE_ORIGEN", texto(cpteOrigen));
    }
    QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
    common::ArmaInsert(sentencia, pares, true);
    return sentencia;
  }
};

}  // namespace

// Returns the statements, each preceded by a line break, or an empty text when the switch is off,
// a step refuses or an error stops the run. Nothing is executed here. The steps run in a fixed
// order, as each uses what the earlier ones left in the AsientoEnCurso object.
QString PosteoStock::GeneraAsientoStock(ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc,
                                        QString& Nro, QString& Letra, QString& fecha, bool& EsDebito, int16_t TipoMov,
                                        int32_t SoloRegistro, int16_t& Secuencia) {
  // 1. Switch.
  if (!AsientosXStock) return QString();

  data::DB_Dll& base = data::gDB();
  const QString rutina = QStringLiteral("GenerarAsientoStock");
  rt::StepRunner paso(rutina, [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, rutina); });

  AsientoEnCurso a(*this, Grid, eMotivoStock, TC, Suc, Nro, Letra, fecha, EsDebito, TipoMov, SoloRegistro, Secuencia);
  bool hecho = false;
  const bool completa = paso.ejecuta([&] {
    // The refusal is caught inside the runner's block, so it ends the run as an ordinary empty
    // result and not as an error to be handled.
    try {
      paso([&] { a.motivoSinComillas(); });
      paso([&] { a.tiposExcluidos(); });
      paso([&] { a.motivoYLado(); });
      paso([&] { a.cuentaDelMotivo(); });
      paso([&] { a.periodoActual(); });
      paso([&] { a.yaRegistrado(); });
      paso([&] { a.diario(); });
      paso([&] { a.numeroAsiento(); });
      paso([&] { a.valores(); });
      paso([&] { a.cuentasDeArticulos(); });
      paso([&] { a.lineasYSentencias(); });
      // 15. The next free line number.
      Secuencia = static_cast<int16_t>(Secuencia + static_cast<int>(a.cuentas.size()) + 1);
      hecho = true;
    } catch (const Vacio&) {
      a.resultado.clear();
    }
  });
  if (!completa || !hecho) return QString();
  return a.resultado;
}

}  // namespace stock
