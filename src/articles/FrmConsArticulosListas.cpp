// Saved article lists: the selection kept under a name (header and lines, one transaction,
// judged by the error collection) and loaded back, each line validated again.
//
// A list is found by its name as the save stores it (trimmed, quotes and all), so "O'Brien"
// finds the list it saved. The save commits only its own transaction: one opened by someone else
// on the shared connection stays open.
#include "articles/DisposicionBorrador.h"
#include "articles/FrmConsArticulos.h"

#include "common/Dll_Texto.h"
#include "common/ManejaError.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>

#include <cmath>

namespace articles {

namespace {

// Goes before each statement of the save's batch and once more after the last one.
const QString kCr = QStringLiteral("\r");

// The name as a saved list stores it.
QString nombreGuardado(const QString& nombre) { return nombre.trimmed(); }

// One line per error ("native : description"), all of one, all but the last of several.
QString textoErrores(const db::Errors& e) {
  // With one error hasta is 1, with three it is 2, so the third is left out. An empty collection
  // gives -1, the loop never runs and the text stays empty.
  QString t;
  const int hasta = e.Count() == 1 ? 1 : e.Count() - 1;
  for (int i = 0; i < hasta; ++i)
    t += QString::number(e[i].nativeError) + QStringLiteral(" : ") + e[i].description + QStringLiteral("\r\n");
  return t;
}

}  // namespace

// Both the save and the load come through here, so they trim the name alike. On true they read
// IdCpteModelo from rs, which must then hold the header row.
bool FrmConsArticulos::BuscaListaGuardada(const QString& Nombre, db::Recordset* rs) {
  return data::gDB().ExisteEnTabla(QStringLiteral("v_cpteS_modelo_cab"), nombreGuardado(Nombre), QStringLiteral("Nombre"),
                                   rs);
}

// The statements are only gathered inside the guarded steps. The batch is sent after them, and the
// commit is a separate call made once the batch has left no errors. Saving under a name already in
// use replaces that list and keeps its number.
void FrmConsArticulos::ActualizarDatos() {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  lHayError = false;
  const QString nombre = txtFields[9]->text().trimmed();
  if (nombre.isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe asignarle un nombre para poder grabar"), ui::vbInformation,
               QStringLiteral("Aviso al operador"));
    return;
  }
  QString lote, fallida;
  long numeroFalla = 0;
  QString textoFalla;
  bool enviar = true;
  // The flag is raised before ManejaError is asked what to do. If the run still comes back true
  // after a failed step, the batch is sent but ends in the rollback below, so a list built from
  // incomplete statements is not committed.
  common::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"), 18, [&](const rt::RuntimeError& e, int b, const QString& r) {
    lHayError = true;
    return common::ManejaError(e, b, r);
  });
  enviar = paso.ejecuta([&] {
    int16_t numero = 0;
    bool reemplaza = false;
    QStringList sentencias;
    paso([&] {
      db::Recordset rs;
      reemplaza = BuscaListaGuardada(nombre, &rs);
      // A list being replaced keeps its number: one saved as 12 is deleted and inserted again as
      // 12.
      if (reemplaza) numero = int16_t(rt::CInt(rs.value(QStringLiteral("IdCpteModelo"))));
      base.CierraRecordset(rs);
    });
    paso([&] {
      // The deletes must enter the list before the inserts, because the batch runs in this order
      // and both use the same number. Placed later, they would remove the rows just written.
      if (!reemplaza) return;
      sentencias << QStringLiteral("DELETE V_CPTES_MODELO_CAB WHERE IdCpteModelo = ") + QString::number(numero)
                 << QStringLiteral("DELETE V_CPTES_MODELO_DET WHERE IdCpteModelo = ") + QString::number(numero);
    });
    paso([&] {
      if (reemplaza) return;
      // With 41 as the highest number in the table, a new list gets 42.
      const double maximo = rt::CDbl(base.BuscaMaximo(QStringLiteral("V_CPTES_MODELO_CAB"), QStringLiteral("IDCPTEMODELO")));
      numero = rt::CInt(rt::Value(maximo + 1));  // past 32767 it overflows, as the number's column does
    });
    paso([&] {
      const QString n = QString::number(numero);
      // The first pair of each statement passes true and the others false. ArmaSentencia then
      // takes the gathered pairs from ParesSQL(), so the pairs of one statement must be complete
      // before the next one starts.
      common::AgregaValorSQL(QStringLiteral("IdCpteModelo"), n, QStringLiteral("@"), true);
      common::AgregaValorSQL(QStringLiteral("nombre"), nombre, QStringLiteral("'"), false);
      common::AgregaValorSQL(QStringLiteral("DETALLE"), txtFields[10]->text().trimmed(), QStringLiteral("'"), false);
      common::AgregaValorSQL(QStringLiteral("TCDefault"), QStringLiteral("@@@@"), QStringLiteral("'"), false);
      for (const char* c : {"DepositoOrigen", "DepositoDestino", "IdMotivoStock"})
        common::AgregaValorSQL(QLatin1String(c), QString(), QStringLiteral("'"), false);
      common::AgregaValorSQL(QStringLiteral("AnclarAlMenu"), QStringLiteral("0"), QStringLiteral("'"), false);
      common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("V_CPTES_MODELO_CAB"), false);
    });
    for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
      // The grid usually ends in a blank row, as Insertar leaves one after each article; rows
      // without a code give no line.
      if (MSFlexGrid2.TextMatrix(r, 0).isEmpty()) continue;
      paso([&] {
        const QString n = QString::number(numero);
        common::AgregaValorSQL(QStringLiteral("IdCpteModelo"), n, QStringLiteral("@"), true);
        // The code is fitted to 25 characters and the unit to 4; AsignarDatos2 trims both when it
        // reads them back.
        common::AgregaValorSQL(QStringLiteral("IdArticulo"), u.AjustaCodigo(MSFlexGrid2.TextMatrix(r, 0).trimmed(), 25),
                               QStringLiteral("'"), false);
        common::AgregaValorSQL(QStringLiteral("Cantidad"), MSFlexGrid2.TextMatrix(r, 8).trimmed(), QStringLiteral("@"), false);
        common::AgregaValorSQL(QStringLiteral("IdUnidad"), u.AjustaCodigo(MSFlexGrid2.TextMatrix(r, 5).trimmed(), 4),
                               QStringLiteral("'"), false);
        common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("V_CPTES_MODELO_DET"), false);
      });
    }
    // The batch opens the transaction but does not close it. It stays open until the errors have
    // been looked at, and one of the two calls further down ends it.
    lote = QStringLiteral("BEGIN TRANSACTION \r\r\r\n");
    for (const QString& s : sentencias)
      if (!s.isEmpty()) lote += kCr + s;
    lote += kCr;
  });
  if (!enviar) return;
  db::Errors& errores = base.gCnn().errors();
  // The searches above use the same database object and may have left entries. What is found after
  // the batch must belong to the batch.
  errores.Clear();
  long afectadas = 0;
  base.EjecutaConsultaSQL(lote, afectadas);
  if (!errores.isEmpty()) {
    numeroFalla = errores.first().nativeError;
    fallida = lote;
    // The text is taken before Clear empties the collection.
    textoFalla = textoErrores(errores);
    lHayError = true;
    errores.Clear();
  }
  if (lHayError) {
    QString rollback = QStringLiteral("ROLLBACK TRANSACTION");
    // A failing rollback is passed over, so the error is still recorded and shown.
    rt::pasaPorAlto<rt::TodaFalla>([&] { base.EjecutaConsultaSQL(rollback, afectadas); });
    errores.Clear();
    QString proceso;
    // When only a step had failed, the statement and the text are empty and the number is 0, and
    // the box below is not shown.
    common::RegistraError(fallida, proceso, numeroFalla, textoFalla);
    if (!textoFalla.trimmed().isEmpty()) ui::MsgBox(textoFalla, ui::vbCritical, QStringLiteral("Aviso al Operador!"));
    return;
  }
  QString commit = QStringLiteral("COMMIT TRANSACTION");
  base.EjecutaConsultaSQL(commit, afectadas);
  // The collection was empty when the commit was sent, so anything in it now comes from the
  // commit.
  if (!errores.isEmpty()) {
    lHayError = true;
    textoFalla = textoErrores(errores);
    errores.Clear();
    if (!textoFalla.trimmed().isEmpty()) ui::MsgBox(textoFalla, ui::vbCritical, QStringLiteral("Aviso al Operador!"));
  }
}

void FrmConsArticulos::AsignarDatos2() {
  data::DB_Dll& base = data::gDB();
  db::Recordset cab, det;
  common::StepRunner paso(QStringLiteral("Asignar Datos"));
  paso.ejecuta([&] {
    bool hay = false;
    paso([&] { hay = BuscaListaGuardada(txtFields[9]->text(), &cab); });
    // This leaves only the guarded block; the two recordsets are still closed at the end. An
    // unknown name leaves the grid and mListaCargada as they were.
    if (!hay) return;
    paso([&] { common::gTexto().ClsAsignarDatos(ui::WidgetRegistry::of(this).array(QStringLiteral("txtFields")), cab); });
    int16_t numero = 0;
    paso([&] { numero = int16_t(rt::CInt(cab.value(QStringLiteral("IdCpteModelo")))); });
    // The grid is emptied only once the header has been found and its number read.
    paso([&] { InicializaGrids(); });
    mListaCargada = true;
    paso([&] {
      QString sql = QStringLiteral("select * from v_cptes_modelo_det where idcptemodelo = ") + QString::number(numero);
      base.AbrirRecordset(sql, det);
    });
    // A recordset that did not open has no rows to ask for, so the loop is not entered.
    if (det.State() == db::adStateClosed) return;
    ui::FlexGrid& g = MSFlexGrid2;
    bool primera = true;
    for (; !det.EOF(); det.MoveNext()) {
      paso([&] {
        // The first line uses the last row as InicializaGrids left it; each later line adds its
        // own, so three lines add two rows.
        if (!primera) g.AddItem(QString());
        primera = false;
        const int fila = g.Rows() - 1;
        // The editor belongs to whatever cell is current, so row and column are set before its
        // text is validated.
        g.setRow(fila);
        g.setCol(0);
        const QString codigo = rt::CStr(helper::utiles().ValorCampo(det.value(QStringLiteral("IdArticulo")))).trimmed();
        g.setTextMatrix(fila, 0, codigo);
        txtEdit2->setText(codigo);
        TxtActivo = txtEdit2;
        // The editor must be tied to the article code before CampoValida runs; without a layout
        // object the field name is set by hand.
        if (DisposicionBorrador* d = disposicionBorrador()) d->TextPropiedades(*txtEdit2, 0);
        else txtEdit2->setDataField(QStringLiteral("IdArticulo"));
        CampoValida(*txtEdit2);
        // Unit and quantity are written after the validation, so the saved values are the last to
        // reach their cells.
        g.setTextMatrix(fila, 5, rt::CStr(helper::utiles().ValorCampo(det.value(QStringLiteral("IdUnidad")))).trimmed());
        const rt::Value& c = det.value(QStringLiteral("Cantidad"));
        // A null quantity leaves the cell empty, and the sign is dropped: -3 is loaded as 3.
        g.setTextMatrix(fila, 8, c.isNull() ? QString() : rt::CStr(rt::Value(rt::toMoney(c).abs())).trimmed());
      });
    }
  });
  base.CierraRecordset(cab);
  base.CierraRecordset(det);
}

}  // namespace articles
