// Saved article lists on SQLite: save, replace, load round trip, a refused batch, a foreign
// transaction left open, a quoted name; and purchase requests with their numbering.
#include "ArticulosFixture.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"

#include <gtest/gtest.h>

namespace listas_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Members are built in the order declared: Base prepares the database, f opens the window, and g
// then binds to that window's grid. The constructor body runs last, when f can already be used.
struct Listas : Base {
  explicit Listas(const QString& mas = QString()) : Base(mas) { f.TxtCantidad->setText(t("1")); }
  articles::FrmConsArticulos& f = abre();
  ui::FlexGrid& g = f.MSFlexGrid2;
  // Insertar reads the quantity and unit from the frame's boxes, so both are filled before the
  // call.
  void agrega(const char* codigo, const char* cantidad) {
    f.TxtCantidad->setText(t(cantidad));
    f.TxtUnidad->setText(t("UN"));
    f.Insertar(t(codigo), false);
  }
  // One "code|unit|quantity" string for each row below the caption, such as "702|UN|3". An empty
  // row would appear as "||", so comparing the whole list also proves there is none.
  QStringList filas() const {
    QStringList l;
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, 0) + QLatin1Char('|') + g.TextMatrix(r, 5) + QLatin1Char('|') + g.TextMatrix(r, 8);
    return l;
  }
  QString valor(const QString& sql, const char* campo) { return rt::CStr(db.firstValue(sql, t(campo))); }
};

}  // namespace

TEST(Listas, GuardarReemplazarYCargarDeNuevo) {
  Listas l;
  l.agrega("702", "2");
  l.agrega("701", "1,5");
  l.g.setTextMatrix(2, 5, t("KG"));
  // The outer blanks are dropped on saving: the header holds "Pedido semanal".
  l.f.txtFields[9]->setText(t(" Pedido semanal "));
  l.f.txtFields[10]->setText(t("Primera"));
  l.f.ActualizarDatos();
  EXPECT_FALSE(l.f.lHayError);
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_CAB")), 1);
  EXPECT_EQ(l.valor(t("SELECT IdCpteModelo, nombre FROM V_CPTES_MODELO_CAB"), "IdCpteModelo"), t("1"));
  EXPECT_EQ(l.valor(t("SELECT nombre FROM V_CPTES_MODELO_CAB"), "nombre"), t("Pedido semanal"));
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_DET")), 2);

  // Saved again under its name: replaced, number kept, remarks replaced.
  l.db.execute(t("INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, nombre) VALUES (7, 'Otra')"));
  l.f.txtFields[10]->setText(t("Segunda"));
  // The sign does not survive saving and loading: -3 comes back as 3 in the reloaded rows.
  l.g.setTextMatrix(1, 8, t("-3"));
  l.f.ActualizarDatos();
  // Two headers are the list itself and "Otra", put in by hand under number 7. Saving again
  // neither adds a third nor moves the list off number 1.
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_CAB")), 2);
  EXPECT_EQ(l.valor(t("SELECT IdCpteModelo FROM V_CPTES_MODELO_CAB WHERE nombre = 'Pedido semanal'"), "IdCpteModelo"), t("1"));
  EXPECT_EQ(l.valor(t("SELECT DETALLE FROM V_CPTES_MODELO_CAB WHERE IdCpteModelo = 1"), "DETALLE"), t("Segunda"));
  // Still two lines, not four: the old ones are removed before or with the new save.
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_DET WHERE IdCpteModelo = 1")), 2);

  // Emptied and loaded again by its name: line for line, the absolute quantity, no empty row.
  l.dialogs.expectMsgBox().answer(ui::vbYes);
  l.f.CmdVaciar_Click();
  // "Vaciar" also clears the name box, so the name is typed again; validating that box is what
  // loads the list.
  l.f.txtFields[9]->setText(t("Pedido semanal"));
  l.f.CampoValida(*l.f.txtFields[9]);
  EXPECT_EQ(l.filas(), (QStringList{t("702|UN|3"), t("701|KG|1,5")}));
  EXPECT_EQ(l.f.txtFields[10]->text(), t("Segunda"));
  EXPECT_EQ(l.g.TextMatrix(1, 1), t("HARINA O'NEIL"));
}

TEST(Listas, NombreVacioYNombreConComilla) {
  Listas l;
  l.agrega("701", "1");
  l.dialogs.expectMsgBox().prompt(t("Debe asignarle un nombre para poder grabar")).title(t("Aviso al operador"));
  l.f.ActualizarDatos();
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_CAB")), 0);
  l.f.txtFields[9]->setText(t("O'Brien"));
  l.f.ActualizarDatos();
  // The second save must find the first by its name. A bare apostrophe would end the SQL string
  // early, so one header after two saves shows the quote is handled in the lookup as well as the
  // insert.
  l.f.ActualizarDatos();
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_CAB")), 1);
  EXPECT_EQ(l.valor(t("SELECT nombre FROM V_CPTES_MODELO_CAB"), "nombre"), t("O'Brien"));
  l.f.InicializaGrids();
  // The name box still holds O'Brien, because InicializaGrids clears the grid and not the name.
  l.f.CampoValida(*l.f.txtFields[9]);
  EXPECT_EQ(l.filas(), QStringList{t("701|UN|1")});
}

TEST(Listas, UnLoteRechazadoDejaLaListaAnteriorYUnaFilaDeError) {
  Listas l;
  l.agrega("701", "1");
  l.f.txtFields[9]->setText(t("Semanal"));
  l.f.ActualizarDatos();
  // A line the table refuses: a unit longer than its column.
  l.g.setTextMatrix(1, 5, t("UNIDADES"));
  l.agrega("702", "2");
  l.dialogs.expectMsgBox().style(ui::vbCritical).title(t("Aviso al Operador!"));
  l.f.ActualizarDatos();
  EXPECT_TRUE(l.f.lHayError);
  // The one line is from the first save: the refused batch undid its own changes, including the
  // replacement of the old lines.
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_DET")), 1);
  EXPECT_EQ(l.db.count(t("AUX_ERR")), 1);
  EXPECT_TRUE(l.dialogs.asked().back().prompt.contains(t(" : ")));
}

TEST(Listas, UnaTransaccionAjenaQuedaAbierta) {
  Listas l;
  l.agrega("701", "1");
  l.f.txtFields[9]->setText(t("Ajena"));
  data::DB_Dll& base = data::gDB();
  long n = 0;
  QString begin = t("BEGIN TRANSACTION");
  base.EjecutaConsultaSQL(begin, n);
  l.f.ActualizarDatos();
  EXPECT_FALSE(l.f.lHayError);
  // A count of 1 means the save neither committed nor rolled back the caller's transaction, and
  // left none of its own open inside it.
  EXPECT_EQ(rt::CLng(rt::Value(base.TextoPrimeraFila(t("SELECT @@TRANCOUNT AS n"), t("n")))), 1);
  QString commit = t("COMMIT TRANSACTION");
  base.EjecutaConsultaSQL(commit, n);
  EXPECT_EQ(l.db.count(t("V_CPTES_MODELO_CAB")), 1);
}

TEST(Solicitud, NumeracionLineasYComentario) {
  // The request already stored begins with 0002 and has reached 7, yet the first one made here is
  // 000100000001X, so it does not advance this numbering.
  Listas l(QStringLiteral("INSERT INTO SOLICITUDCPRA (NROSOLICITUD) VALUES ('000200000007X')\n"));
  l.agrega("702", "0");
  l.agrega("701", "1,5");
  l.f.txtFields[10]->setText(t("Urgente d'hoy"));
  l.dialogs.expectMsgBox().promptContains(t("Se ha generado la Solicitud de Compra nro: 000100000001X"));
  l.f.CmdSolicitudCpra_Click();
  EXPECT_EQ(l.db.count(t("SOLICITUDCPRADET")), 1);
  EXPECT_EQ(l.valor(t("SELECT CANTIDAD FROM SOLICITUDCPRADET"), "CANTIDAD"), t("1,5"));
  // The line with quantity 0 is not saved, but 701 keeps the position it had in the grid. One
  // detail line therefore carries sequence 2.
  EXPECT_EQ(l.valor(t("SELECT SECUENCIA FROM SOLICITUDCPRADET"), "SECUENCIA"), t("2"));
  EXPECT_EQ(l.valor(t("SELECT COMENTARIO FROM SOLICITUDCPRA WHERE NROSOLICITUD = '000100000001X'"), "COMENTARIO"),
            t("Urgente d'hoy"));
  EXPECT_EQ(l.valor(t("SELECT Modo FROM SOLICITUDCPRA WHERE NROSOLICITUD = '000100000001X'"), "Modo"), t("Desde Ventas"));
  // Pressing the button again makes a new request from the same rows under the next number.
  l.dialogs.expectMsgBox().promptContains(t("000100000002X"));
  l.f.CmdSolicitudCpra_Click();

  // An empty selection: a header without lines and no message.
  l.f.InicializaGrids();
  l.f.CmdSolicitudCpra_Click();
  // The empty request still uses up number 3.
  EXPECT_EQ(l.db.count(t("SOLICITUDCPRA WHERE NROSOLICITUD = '000100000003X'")), 1);
}

TEST(Solicitud, UnaLineaRechazadaNoDejaCabeceraYSeisIntentos) {
  Listas l;
  l.agrega("701", "1");
  l.g.setTextMatrix(1, 5, t("UNIDADES"));  // too long for its column: every attempt fails
  l.dialogs.expectMsgBox();
  l.f.CmdSolicitudCpra_Click();
  // The header goes in before the line is refused, so an empty table shows that each failed
  // attempt is undone whole.
  EXPECT_EQ(l.db.count(t("SOLICITUDCPRA")), 0);
  EXPECT_EQ(l.db.count(t("SOLICITUDCPRADET")), 0);
  // This counts statements sent, not rows kept, so undone attempts are included. The blank after
  // the table name keeps out inserts into SOLICITUDCPRADET.
  EXPECT_EQ(l.enviadas(t("INSERT INTO SOLICITUDCPRA ")).size(), 6);
}
}  // namespace listas_test
