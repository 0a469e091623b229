// Article lines by load filters and by the automatic replenishment of the voucher's deposit,
// with the replenishment information grid.
#include "voucher/bulk/InsercionMasiva.h"

#include "data/Session.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/FrmFiltroReposicion.h"
#include "voucher/bulk/FrmFiltrosCarga.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace voucher {

namespace {

namespace col = common::ColArticulo;

// The menu shows these texts and its answer is compared with the first one, so both uses must
// share the constant. Any answer other than the filters' text takes the automatic path.
const QString kOpcionFiltros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString kOpcionAutomatica = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");

// A fixed-point amount as the grid shows it: no thousands separator, decimals only as needed.
QString textoMonto(rt::Money m) { return rt::CStr(rt::Value(m)); }

}  // namespace

// How one run computes: the article statement, the form of the per-article step, the deposit.
struct InsercionMasiva::Reposicion {
  // Fecha stays text as the form gives it: it goes as a literal into the sales query and is parsed
  // as dd/MM/yyyy for the seasonal minimum. An empty Lista means no price list restricts the
  // articles.
  QString Fecha, Deposito, Lista, Clase;
  bool DepositoMM = false;   // the deposit keeps its own minimums
  // Calcula and PuntoPedido are never both true, since the kind of deposit decides which one a
  // path raises. With both false, the articles are only listed, with quantity 0.
  bool Calcula = false;      // the computing form (replenishment flag)
  bool PuntoPedido = false;  // the order-point form of a deposit without own minimums
  bool Automatica = false;
  QString Sentencia;
  QString Detalle;  // what the wait window shows of an article: "code" or "code-description"
  // Counts the articles handed to InsertaArticulo, whether or not the grid accepted them; the
  // closing message depends on it.
  int32_t Contador = 0;
};

// Sold 5, minimum 10, stock 3 and pending 2 give 10; with stock -4 the result is 13, not 17. The
// result can be zero or negative when enough is pending, and the caller drops those articles.
rt::Money InsercionMasiva::CantidadAReponer(rt::Money Vendido, rt::Money Minimo, rt::Money Stock, rt::Money Pendiente) {
  if (Stock < rt::Money()) return Vendido + Minimo - Pendiente;
  return Vendido + Minimo - Stock - Pendiente;
}

// Both ends get the same year, so "01/06" to "31/08" in 2023 holds on 15/07/2023, while "15/12" to
// "15/01" yields an end before its start and is false. "29/02" is valid only in a leap year.
bool InsercionMasiva::MinimoEstacionalVigente(const QString& Desde, const QString& Hasta, const QDate& Fecha, int Anio) {
  if (Desde.trimmed().isEmpty() || Hasta.trimmed().isEmpty() || !Fecha.isValid()) return false;
  const QString anio = QLatin1Char('/') + QString::number(Anio);
  const QDate d = QDate::fromString(Desde.trimmed() + anio, QStringLiteral("dd/MM/yyyy"));
  const QDate h = QDate::fromString(Hasta.trimmed() + anio, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() && h.isValid() && d <= Fecha && Fecha <= h;
}

// Going down to one row discards the figures of an earlier run and keeps the captions. The column
// order must stay that of `valores` in articuloReposicion, which appends the rows below.
void InsercionMasiva::ArmaGrillaReposicion() {
  ui::FlexGrid& g = form.MSFlexGrid5;
  g.setFixedCols(0);
  g.setCols(7);
  g.setRows(1);
  const char* titulos[] = {"Artículo", "Descripción", "Vendido", "Mínimo", "Stock", "Pendiente", "A Reponer"};
  const int anchos[] = {1250, 2000, 1000, 1000, 1000, 1000, 1000};
  for (int c = 0; c < 7; ++c) {
    g.setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    g.setColWidth(c, anchos[c]);
  }
}

// The choice fixes how the article statement is built; then cicloArticulos runs it the same way
// for both paths and cierreReposicion reports the count. The run's data travel in `r`, which lives
// outside the guarded block so that the count can still be read after it.
void InsercionMasiva::CargaArticulosPorFiltros() {
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  common::StepRunner paso(QStringLiteral("CargaArticulosPorFiltros"), 18,
                          [&base](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            return base.TratamientoErrores(e, botones, rutina);
                          });
  Reposicion r;
  // A cancelled filter or family window turns this off, and the run then ends without the closing
  // message.
  bool cierra = true;
  paso.ejecuta([&] {
    // The setting changes only which option comes first in the menu, not what either one does.
    const QStringList opciones = estado.NPReposicionFiltro ? QStringList{kOpcionFiltros, kOpcionAutomatica}
                                                           : QStringList{kOpcionAutomatica, kOpcionFiltros};
    QString eleccion;
    paso([&] { eleccion = lookup::gConsulta().MenuOpciones(QStringLiteral("SELECCIONE UNA OPCION"), opciones); });
    // Held as a lambda because the two paths read the form at different moments: the filters at
    // once, the automatic path only after the operator confirms. Both need it before their
    // statement is built, as deposit, list and class go into the SQL.
    const auto datos = [&] {
      form.SSTab1->setCurrentIndex(1);
      r.Fecha = form.TextoCaja("fecha");
      r.Deposito = u.AjustaCodigo(form.TextoCaja("IdDeposito").trimmed(), 4);
      const QString lista = form.TextoCaja("IDLISTA").trimmed();
      // A blank list is kept empty instead of being adjusted to a code, because the statement
      // builders test isEmpty() to leave the price list out.
      r.Lista = lista.isEmpty() ? QString() : u.AjustaCodigo(lista, 4);
      r.Clase = estado.SistemaCuenta;
      // Decides between the two families of statements: own minimums per deposit, or the article's
      // general order point.
      r.DepositoMM = base.ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO_MM"), r.Deposito, QStringLiteral("IDDEPOSITO"));
    };
    if (eleccion.compare(kOpcionFiltros, Qt::CaseInsensitive) == 0) {
      paso(datos);
      if (!caminoFiltros(r)) {
        cierra = false;
        return;
      }
    } else {
      if (ui::MsgBox(QStringLiteral("Este proceso cargará la reposición diaria de artículos.\r\n¿Confirma?"),
                     ui::vbYesNo + ui::vbQuestion, QStringLiteral("ATENCIÓN")) != ui::vbYes)
        return;
      paso(datos);
      caminoAutomatico(r);
    }
    // Lowered just before the loop: a stop still raised from earlier would end the run at its
    // first article.
    estado.DetieneCarga = false;
    cicloArticulos(r, paso);
  });
  if (cierra) cierreReposicion(r.Contador);
}

namespace {

// The articles of a deposit without own minimums below their order point (stock rows of no
// deposit count for every one).
QString sentenciaPuntoPedido(const InsercionMasiva::Reposicion& r, bool conFamilia) {
  // The list is applied with IN and not with a join, so an article with several price rows in the
  // list still yields its stock row once.
  const QString stock = r.Lista.isEmpty()
                            ? QStringLiteral("STK_MA_ARTICULOS")
                            : QStringLiteral("(SELECT S.* FROM STK_MA_ARTICULOS S WHERE S.IDARTICULO IN (SELECT P.IDARTICULO "
                                             "FROM V_MA_PRECIOS P WHERE P.TIPOLISTA = ") +
                                  db::textLiteral(r.Clase) + QStringLiteral(" AND P.IDLISTA = ") + db::textLiteral(r.Lista) +
                                  QStringLiteral("))");
  // The family column is added only for the picker. The text ends inside the WHERE, so callers can
  // append further conditions and the order. An article with order point 10 and stock 4 is taken,
  // one with stock 10 is not; a null stock counts as 0, and an article whose order point and
  // maximum are both empty is left out.
  return QStringLiteral("SELECT V_MA_ARTICULOS.IDARTICULO, ") +
         (conFamilia ? QStringLiteral("V_MA_ARTICULOS.idfamilia, ") : QString()) +
         QStringLiteral("V_MA_ARTICULOS.DESCRIPCION, V_MA_ARTICULOS.IDUNIDAD, V_MA_ARTICULOS.CUENTAPROVEEDOR, "
                        "V_MA_ARTICULOS.PUNTOPEDIDO, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PUNTOMAXIMO, STK.STOCK AS Stock "
                        "FROM V_MA_ARTICULOS INNER JOIN ") +
         stock + QStringLiteral(" STK ON V_MA_ARTICULOS.IDARTICULO = STK.IDARTICULO WHERE (STK.Deposito = ") +
         db::textLiteral(r.Deposito) +
         QStringLiteral(" OR LTRIM(RTRIM(ISNULL(STK.Deposito, ''))) = '') AND ISNULL(V_MA_ARTICULOS.PUNTOPEDIDO, 0) + "
                        "ISNULL(V_MA_ARTICULOS.PUNTOMAXIMO, 0) > 0 AND ISNULL(STK.STOCK, 0) < "
                        "ISNULL(V_MA_ARTICULOS.PUNTOPEDIDO, 0)");
}

// The articles of a deposit with own minimums below their minimum.
QString sentenciaMinimos(const InsercionMasiva::Reposicion& r) {
  // Like the order-point statement, both forms end in an open WHERE for the family, the filters
  // and the ORDER BY. With a list, the source changes to the one that carries IDLISTA and
  // TIPOLISTA.
  if (r.Lista.isEmpty())
    return QStringLiteral("SELECT * FROM STK_MA_ARTICULOS_DEPOSITOS_MM WHERE IDDEPOSITO = ") + db::textLiteral(r.Deposito) +
           QStringLiteral(" AND (STOCK < MINIMO) ");
  return QStringLiteral("SELECT * FROM STK_MA_PRECIOS_DEPOSITOS_MM WHERE IDDEPOSITO = ") + db::textLiteral(r.Deposito) +
         QStringLiteral(" AND (STOCK < MINIMO) AND IDLISTA = ") + db::textLiteral(r.Lista) +
         QStringLiteral(" AND TIPOLISTA = ") + db::textLiteral(r.Clase) + QLatin1Char(' ');
}

// The order-point statement joins two sources that both have IDARTICULO, so its order needs the
// table name; the sources by deposit are read alone and take the bare names.
const QString kOrdenMM = QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO");
const QString kOrdenArticulos = QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");

}  // namespace

// Asks nothing more of the operator: the deposit alone picks the form, and no family or filter
// narrows the statement.
void InsercionMasiva::caminoAutomatico(Reposicion& r) {
  r.Automatica = true;
  if (r.DepositoMM) {
    r.Calcula = true;
    r.Sentencia = sentenciaMinimos(r) + kOrdenMM;
  } else {
    r.PuntoPedido = true;
    r.Sentencia = sentenciaPuntoPedido(r, false) + kOrdenArticulos;
  }
}

// Returns false when either window is cancelled, before any statement is set, and the caller then
// stops. Needs Deposito, Lista, Clase and DepositoMM already loaded in `r`.
bool InsercionMasiva::caminoFiltros(Reposicion& r) {
  auto filtros = std::make_unique<FrmFiltrosCarga>(&form);
  filtros->SinComodato = !estado.ModoComodato;
  // Set before the window opens and read again after it closes: if it comes back false, the family
  // picker is skipped and neither computing flag is raised.
  filtros->FiltrosFamilias = true;
  filtros->Form_Load();
  ui::dialogs().showModal(*filtros);
  if (filtros->Cancelar) return false;
  QString familia;
  if (filtros->FiltrosFamilias) {
    FrmFiltroReposicion picker(&form);
    // The picker works from the same selection the run will use, so the families come from
    // articles below their minimum or order point.
    picker.Sql = r.DepositoMM ? sentenciaMinimos(r) : sentenciaPuntoPedido(r, true);
    picker.sIndex = estado.IndiceFamiliaReposicion;
    picker.CargarFamilias();
    ui::dialogs().showModal(picker);
    // Saved before OK is tested, so the picker's position is remembered for the next run even when
    // the operator cancels it.
    estado.IndiceFamiliaReposicion = picker.sIndex;
    if (!picker.OK) return false;
    if (r.DepositoMM) {
      // The trailing % makes this a prefix match: family 01 also brings 0102. The order-point
      // branch below compares with = and takes the chosen family alone. Replenishing all families
      // leaves the condition empty in both.
      if (!picker.ReponerTodas)
        familia = QStringLiteral(" and IDFAMILIA like ") + db::textLiteral(picker.FamiliaSeleccionada + QLatin1Char('%'));
      r.Calcula = true;
    } else {
      // The order point of the chosen family, with its quantities.
      if (!picker.ReponerTodas)
        familia = QStringLiteral(" and IDFAMILIA=") + db::textLiteral(picker.FamiliaSeleccionada);
      r.PuntoPedido = true;
    }
  }
  if (r.DepositoMM && r.Calcula) {
    r.Sentencia = sentenciaMinimos(r) + familia;
  } else if (r.PuntoPedido) {
    // The family condition was written with the bare column name; here it gets the article table's
    // name, as the statement joins a second source.
    r.Sentencia = sentenciaPuntoPedido(r, false) + familia.replace(QStringLiteral("IDFAMILIA"), QStringLiteral("V_MA_ARTICULOS.IdFamilia"));
  } else if (r.DepositoMM && !r.Lista.isEmpty()) {
    // From here on no family proposal was made, so the statement only lists articles: the list's
    // articles for a deposit with own minimums and a list, otherwise those not suspended.
    r.Sentencia = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ") + db::textLiteral(r.Lista) +
                  QStringLiteral(" AND TIPOLISTA = ") + db::textLiteral(r.Clase) + QLatin1Char(' ');
  } else {
    r.Sentencia = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE SUSPENDIDO = 0 ");
  }
  // The filters' conditions joined as a list: nothing inside a typed code is rewritten. The
  // order point of a proposed family, like the picker, takes no filter (its join would make
  // their columns ambiguous).
  if (!r.PuntoPedido)
    for (const QString& c : filtros->Condiciones) r.Sentencia += QStringLiteral(" and (") + c + QLatin1Char(')');
  // Must come after every condition, since nothing can follow the ORDER BY as part of the WHERE.
  // The order is chosen by the deposit, not by the branch taken above.
  r.Sentencia += r.DepositoMM ? kOrdenMM : kOrdenArticulos;
  // Conditions may name the column IDRUBRO, which this source calls RUBRO; the other statements
  // are left as they are.
  if (r.Sentencia.contains(QLatin1String("VT_MA_PRECIOS_ARTICULOS"), Qt::CaseInsensitive))
    r.Sentencia.replace(QStringLiteral("IDRUBRO"), QStringLiteral("RUBRO"), Qt::CaseInsensitive);
  return true;
}

// Reads the statement's rows once, forward, and gives each to articuloReposicion. The stop flag is
// looked at between articles, so one already begun is finished before the run ends.
void InsercionMasiva::cicloArticulos(Reposicion& r, common::StepRunner& paso) {
  data::DB_Dll& base = data::gDB();
  helper::ClsProgreso& progreso = helper::progreso();
  db::Recordset rs;
  paso([&] { base.AbrirRecordset(r.Sentencia, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly); });
  // Covers both a recordset that did not open and a statement without rows; the wait window has
  // not been shown yet, and the count stays 0.
  if (rs.State() == db::adStateClosed || rs.EOF()) return;
  progreso.Muestra(QStringLiteral("Analizando Datos"), true);
  while (!rs.EOF()) {
    // Lets pending window events run first, so a stop pressed in the wait window is seen by the
    // test that follows.
    QCoreApplication::processEvents();
    if (estado.DetieneCarga) break;
    const QString codigo = db::fieldText(rs, "IdArticulo", db::Blanks::Trimmed, db::Absent::Empty);
    const QString detalle =
        r.Automatica ? codigo + QLatin1Char('-') + db::fieldText(rs, "Descripcion", db::Blanks::Trimmed, db::Absent::Empty)
                     : codigo;
    progreso.Actualiza(estado.DetieneCarga, QStringLiteral("Espere un Momento Por Favor"), detalle);
    // A failure the operator does not repeat or pass over leaves this article only.
    paso.intenta([&] { articuloReposicion(r, rs, paso); });
    // Outside the guarded step on purpose: an article that fails is still passed, and the loop
    // cannot stay on the same row.
    rs.MoveNext();
    QCoreApplication::processEvents();
  }
  // A stop leaves the loop by break, so the wait window and the recordset are closed in that case
  // too.
  progreso.Cierra();
  base.CierraRecordset(rs);
}

// Works in one of three forms: a plain listing with quantity 0, a computed need from sales,
// minimum, stock and pending orders, or a refill up to the maximum. The two computing forms skip
// an article that needs nothing; otherwise they record it in the information grid and then insert
// its line.
void InsercionMasiva::articuloReposicion(Reposicion& r, db::Recordset& rs, common::StepRunner& paso) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  // The code as stored reaches the statements; the grid gets it trimmed.
  const QString guardado = db::fieldText(rs, "IdArticulo", db::Blanks::Kept, db::Absent::Empty);
  const QString codigo = guardado.trimmed();
  Insercion i;
  // The line goes into the last row as it stands, and an accepted one appends an empty row for the
  // next article. A refused article leaves no new row, so the next one is written over it.
  i.fila = Insercion::Fila::Ultima;
  i.codigoEnCelda = true;
  i.validaDirecto = true;
  i.filaTrasAceptar = true;
  // No need was computed, so the quantity cell gets 0 and the information grid gets no row.
  if (!r.Calcula && !r.PuntoPedido) {
    i.celdaCantidad = QStringLiteral("0");
    InsertaArticulo(codigo, i);
    ++r.Contador;
    return;
  }
  // The order-point form fills neither the sold nor the pending amount; both stay at zero and show
  // so in the information grid.
  rt::Money vendido, minimo, stock, pendiente, reponer;
  const QString articulo = db::textLiteral(guardado), deposito = db::textLiteral(r.Deposito);
  if (r.Calcula) {
    paso([&] {
      const QString cantidad = base.TextoPrimeraFila(QStringLiteral("SELECT * FROM STK_MOVDIARIO1 WHERE FECHA = ") +
                                                         db::textLiteral(r.Fecha) + QStringLiteral(" AND IDDEPOSITO = ") +
                                                         deposito + QStringLiteral(" AND IDARTICULO = ") + articulo,
                                                     QStringLiteral("Cantidad"));
      // The sign is turned because the need formula adds sales as a positive amount: a day's
      // movement of -12 counts as 12 sold.
      vendido = -u.TextoACurrency(cantidad);
    });
    // The article's row of the deposit, by its key: read once for the minimum and its window.
    const QString clave = QStringLiteral(" WHERE IDARTICULO = ") + articulo + QStringLiteral(" AND IDDEPOSITO = ") + deposito;
    paso([&] {
      db::Recordset mm;
      QString sql = QStringLiteral("SELECT MINIMO, DDMM_DESDE, DDMM_HASTA, MINIMO_DDMM FROM V_TA_DEPOSITO_MM") + clave;
      base.AbrirRecordset(sql, mm, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
      const auto campo = [&mm](const char* c) { return db::fieldText(mm, c, db::Blanks::Kept, db::Absent::Empty); };
      rt::Money m = u.TextoACurrency(campo("MINIMO"));
      // A date that cannot be parsed is invalid, and MinimoEstacionalVigente then answers false,
      // which leaves the ordinary minimum in force.
      const QDate fecha = QDate::fromString(r.Fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
      if (MinimoEstacionalVigente(campo("DDMM_DESDE"), campo("DDMM_HASTA"), fecha, QDate::currentDate().year()))
        m = u.TextoACurrency(campo("MINIMO_DDMM"));
      base.CierraRecordset(mm);
      // Assigned only once everything has been read and closed, so a step that fails midway does
      // not leave a half-decided minimum.
      minimo = m;
    });
    paso([&] {
      stock = u.TextoACurrency(
          base.TextoPrimeraFila(QStringLiteral("SELECT STOCK FROM STK_MA_ARTICULOS_DEPOSITOS_MM") + clave, QStringLiteral("STOCK")));
    });
    paso([&] {
      // Grouping by article and deposit gives a single row with the total, so reading the first
      // row is enough.
      pendiente = u.TextoACurrency(base.TextoPrimeraFila(
          QStringLiteral("SELECT IDARTICULO,IDDEPOSITO, SUM(PENDIENTE) AS PENDIENTES  FROM VT_V_MV_Insumos_NPPend_ConDep "
                         "WHERE IDARTICULO = ") +
              articulo + QStringLiteral(" AND IDDEPOSITO = ") + deposito +
              QStringLiteral(" GROUP BY IDARTICULO, IDDEPOSITO"),
          QStringLiteral("PENDIENTES")));
    });
    reponer = CantidadAReponer(vendido, minimo, stock, pendiente);
  } else {
    // The order point: up to the article's maximum.
    minimo = u.TextoACurrency(db::fieldText(rs, "PUNTOPEDIDO", db::Blanks::Trimmed, db::Absent::Empty));
    stock = u.TextoACurrency(db::fieldText(rs, "Stock", db::Blanks::Trimmed, db::Absent::Empty));
    // Refills to the maximum, not to the order point that triggered it: order point 10, maximum 30
    // and stock 4 give 26. A negative stock is made up as well, so -4 gives 34. A maximum at or
    // below the stock gives zero or less and is dropped below.
    reponer = u.TextoACurrency(db::fieldText(rs, "PUNTOMAXIMO", db::Blanks::Trimmed, db::Absent::Empty)) - stock;
  }
  // Exactly zero is dropped too; such articles reach neither grid and are not counted.
  if (reponer <= rt::Money()) return;
  paso([&] {
    ui::FlexGrid& g = form.MSFlexGrid5;
    // The old row count is the index of the row being added, and row 0 holds the captions.
    const int fila = g.Rows();
    g.setRows(fila + 1);
    // By the key as stored: a trimmed comparison would read the whole master for each article.
    const QString descripcion = base.TextoPrimeraFila(
        QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + articulo, QStringLiteral("DESCRIPCION"));
    // In the order of the captions set by ArmaGrillaReposicion: code, description, sold, minimum,
    // stock, pending and quantity to replenish.
    const QString valores[] = {codigo, descripcion, textoMonto(vendido), textoMonto(minimo), textoMonto(stock),
                               textoMonto(pendiente), textoMonto(reponer)};
    for (int c = 0; c < 7; ++c) g.setTextMatrix(fila, c, valores[c]);
  });
  // A step of its own, after the information row: the figures stay on view even if the voucher
  // grid refuses the article.
  paso([&] {
    i.celdaCantidad = textoMonto(reponer);
    InsertaArticulo(codigo, i);
  });
  ++r.Contador;
}

// Closes the wait window again because a run can end without reaching the loop's own closing. With
// a count of 0 it only informs, leaving the voucher grid and the information button as they were.
void InsercionMasiva::cierreReposicion(int32_t Contador) {
  helper::progreso().Cierra();
  if (Contador == 0) {
    ui::MsgBox(QStringLiteral("No se han encontrado artículos que necesiten reposición."), ui::vbInformation,
               QStringLiteral("Aviso al Usuario"));
    return;
  }
  ui::FlexGrid& g = form.MSFlexGrid2;
  // Removes the empty row that the last accepted line appended. The test on the row count keeps at
  // least two rows in the grid, and a last row holding a code is never removed.
  if (g.Rows() > 2 && g.TextMatrix(g.Rows() - 1, col::IdArticulo).trimmed().isEmpty()) g.setRows(g.Rows() - 1);
  ui::MsgBox(QStringLiteral("Se encontraron ") + QString::number(Contador) +
                 (Contador == 1 ? QStringLiteral(" artículo que necesita reposición.")
                                : QStringLiteral(" artículos que necesitan reposición.")),
             ui::vbInformation, QStringLiteral("Aviso al Usuario"));
  // Offered only after at least one article was handed to the grid, whichever path the run took.
  form.cmdAbrirInfoRep->show();
}

}  // namespace voucher
