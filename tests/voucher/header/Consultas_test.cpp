// The consult command: the lookup the current box's Tag chooses (statement, returned column,
// condition), the value written back and confirmed by the box's own Enter, the lookups that
// write their boxes themselves, and the statements run on the embedded engine.
#include "voucher/loading/Carga.h"
#include "voucher/header/CabeceraFixture.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/services/Servicios.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolBar>

namespace consultas_test {
using vouchertest::lit;

namespace {

namespace CA = common::ColArticulo;

// One call of the lookup service, as the lookup made it.
struct Llamada {
  // The meaning of the fields depends on tipo. For "lista", sql is a statement or table and campo
  // the column returned; for "like" and "multiple", sql is the search view, campo the text
  // searched and where the filter; for "fecha", sql holds the date the calendar starts from.
  QString tipo, sql, campo, where, segundo;
  bool porCodigo = false;
};

// The lookup service scripted: each call is recorded and answered with the next value given.
class CabeceraGuionada : public voucher::Cabecera {
 public:
  // The list belongs to the fixture and is shared with the other scripted parts, so entries from
  // the header, the grids, the validation and the voucher search stand in the order they happened.
  CabeceraGuionada(voucher::FrmMvVentas& f, QStringList& registro) : Cabecera(f), registro_(registro) {}
  std::vector<Llamada> llamadas;
  QStringList respuestas, segundos;
  std::optional<QStringList> marcados;
  bool articuloEncontrado = true;

  // Takes one answer from each queue per call. An empty queue yields an empty string, which plays
  // the part of a list closed without a choice, so a test that scripts no answer is testing the
  // cancelled path. ValorSegundo is optional and is written only when the caller passed a pointer.
  QString ConsultaLista(const QString& Sql, const QString& Campo, const QString& Where, const QString& Segundo,
                        QString* ValorSegundo) override {
    llamadas.push_back({QStringLiteral("lista"), Sql, Campo, Where, Segundo});
    if (ValorSegundo) *ValorSegundo = segundos.isEmpty() ? QString() : segundos.takeFirst();
    return siguiente();
  }
  QString ConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro) override {
    llamadas.push_back({QStringLiteral("like"), Tabla, Buscado, Filtro, QString(), PorCodigo});
    return siguiente();
  }
  // The answer is marcados, which is not used up by a call. While it is unset the optional comes
  // back empty, distinct from a list of no codes.
  std::optional<QStringList> ConsultaLikeMultiple(const QString& Tabla, const QString& Buscado,
                                                  const QString& Filtro) override {
    llamadas.push_back({QStringLiteral("multiple"), Tabla, Buscado, Filtro});
    return marcados;
  }
  QString ConsultaDefineQ(const QString& Tabla) override {
    llamadas.push_back({QStringLiteral("generica"), Tabla});
    return siguiente();
  }
  QString ConsultaPideFecha(const QString& Fecha) override {
    llamadas.push_back({QStringLiteral("fecha"), Fecha});
    return siguiente();
  }
  // Logged in registro and not in llamadas, so llamadas.back() still refers to the list that was
  // opened before it. When the article is to be missing it returns before touching Rs; otherwise
  // it opens a one-row recordset carrying the two columns that the brand frame shows.
  bool ConsultaBuscaArticulo(const QString& Codigo, db::Recordset& Rs) override {
    registro_ << QStringLiteral("BuscaArticulo ") + Codigo;
    if (!articuloEncontrado) return false;
    QString sql = QStringLiteral("SELECT 'DN-1003' AS codigoArtProveedor, 'ACEITE' AS Descripcion");
    data::gDB().AbrirRecordset(sql, Rs);
    return true;
  }
  void ConfirmaTxtAux1() override { registro_ << QStringLiteral("TxtAux1 Enter"); }
  // Records the key instead of running the box's real validation. The column name is worked back
  // from Index, so a test can see that the right box was confirmed and that the key was 13, Enter.
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int) override {
    registro_ << QStringLiteral("TXTFIELDS %1 %2 %3").arg(Index).arg(KeyCode).arg(ui::DataField(form.CampoCabecera(campoDe(Index))));
  }

 private:
  QString siguiente() { return respuestas.isEmpty() ? QString() : respuestas.takeFirst(); }
  // Turns an index back into a column name by trying a fixed set of names. A header box missing
  // from it yields an empty name, so a test that expects the Enter of another box needs that
  // column added here.
  QString campoDe(int Index) {
    for (const char* c : {"CUENTA", "Fecha", "CLASEPR", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA", "IdVendedor", "IDLISTA",
                          "IDDEPOSITO", "CodigoImputacion", "IDCOND_CPRA_VTA", "SucursalCuenta", "IdMotivoVta", "IDPROVINCIA"})
      if (form.IndiceCampo(QLatin1String(c)) == Index) return QLatin1String(c);
    return QString();
  }
  QStringList& registro_;
};

// The cell editors' Enter and the brand boxes' keys, recorded.
class GrillasGuionadas : public voucher::Grillas {
 public:
  GrillasGuionadas(voucher::FrmMvVentas& f, QStringList& registro) : Grillas(f), registro_(registro) {}
  // Optional hook run by txtEdit2's Enter after the entry is recorded. The real handler would move
  // through the grid; a test that depends on that movement imitates it here.
  std::function<void()> alConfirmar;
  void TxtEdit2_KeyDown(int& KeyCode, int) override {
    // The column is read before the hook runs, so the entry names the cell that was confirmed and
    // not the one the cursor moved to.
    registro_ << QStringLiteral("txtEdit2 %1 [%2] col %3").arg(KeyCode).arg(form.txtEdit2->text()).arg(form.MSFlexGrid2.Col());
    if (alConfirmar) alConfirmar();
  }
  void txtEdit_KeyDown(int& KeyCode, int) override { registro_ << QStringLiteral("TxtEdit %1 [%2]").arg(KeyCode).arg(form.TxtEdit->text()); }
  void txtEdit3_KeyDown(int& KeyCode, int) override {
    registro_ << QStringLiteral("txtEdit3 %1 [%2]").arg(KeyCode).arg(form.txtEdit3->text());
  }
  // Forwards to the base, so unlike the key handlers above it is neither replaced nor recorded.
  void TextPropiedades(QLineEdit& Caja, int Columna) override { Grillas::TextPropiedades(Caja, Columna); }

 private:
  QStringList& registro_;
};

// Every box accepted, recorded.
class ValidacionGuionada : public voucher::Validacion {
 public:
  ValidacionGuionada(voucher::FrmMvVentas& f, QStringList& registro) : Validacion(f), registro_(registro) {}
  // Answers true for any box, so the code that follows a successful validation is what runs. The
  // text is logged as it stood at the moment of the call.
  bool CampoValida(QLineEdit& Control) override {
    registro_ << QStringLiteral("CampoValida ") + ui::Name(&Control) + QStringLiteral(" [") + Control.text() + QStringLiteral("]");
    return true;
  }

 private:
  QStringList& registro_;
};

// The voucher search, recorded with a scripted choice.
class ServiciosComprobante : public voucher::Carga {
 public:
  ServiciosComprobante(voucher::FrmMvVentas& f, QStringList& registro) : Carga(f), registro_(registro) {}
  QString elegido;
  // Id is overwritten even when elegido is empty, which is how a closed search is played. The last
  // two output arguments are left as the caller had them.
  void ConsultaComprobante(const QString& TC, QString& Id, const QString& Filtro, QString&, QString&) override {
    registro_ << QStringLiteral("ConsultaComprobante %1 %2").arg(TC, Filtro);
    Id = elegido;
  }

 private:
  QStringList& registro_;
};

// Joins a real form with scripted parts. A test makes a box current with enCaja or enEditor,
// queues the answers, calls CmdConsultar and then reads two records: cab.llamadas for the lookup
// that was opened and registro for what was confirmed afterwards. Both grow until cleared, so
// tests with several steps empty them in between or look at the last entry.
class Consultas : public ::testing::Test, public cabeceratest::Cabecera {
 protected:
  explicit Consultas(const QString& filas = QString())
      : cabeceratest::Cabecera(filas),
        cab(form.instala<CabeceraGuionada>(registro)),
        grillas(form.instala<GrillasGuionadas>(registro)),
        servicios(form.instala<ServiciosComprobante>(registro)) {
    // No reference is kept: this part has nothing to script, and its calls are read from registro.
    form.instala<ValidacionGuionada>(registro);
    form.estado.TablaCuentas = QStringLiteral("VT_Clientes");
    form.estado.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
    // Rows 1 to 3 are free for lines, the columns reach past CantidadBase, and the cursor starts
    // on row 1, column 0. That is why confirmed cells are logged as "col 0" unless a test moves
    // the cursor.
    form.MSFlexGrid2.setRows(4);
    form.MSFlexGrid2.setCols(CA::CantidadBase + 30);
    form.MSFlexGrid2.setRow(1);
    form.MSFlexGrid2.setCol(0);
  }
  // The header box of that DataField made current with its design Tag (or the one given).
  QLineEdit& enCaja(const char* campo, const QString& texto = QString(), const char* tag = nullptr) {
    // Makes the box current by writing mCampoActivo directly, without moving the focus. A nullptr
    // tag keeps the one the form was designed with, while "" removes it. The text is replaced in
    // either case, so leaving out texto empties the box.
    QLineEdit& c = caja(campo);
    if (tag) ui::setTag(&c, QLatin1String(tag));
    c.setText(texto);
    form.estado.mCampoActivo = &c;
    return c;
  }
  QLineEdit& enEditor(ui::FlexGridEditor* e, const char* tag, const QString& texto = QString()) {
    e->setTag(QLatin1String(tag));
    e->setText(texto);
    form.estado.mCampoActivo = e;
    return *e;
  }
  int indice(const char* campo) const { return form.IndiceCampo(QLatin1String(campo)); }

  // Must stay declared before the three references below. Members are initialised in declaration
  // order, and the objects installed for them receive a reference to this list.
  QStringList registro;
  CabeceraGuionada& cab;
  GrillasGuionadas& grillas;
  ServiciosComprobante& servicios;
};

// Two ways of having nothing to consult: no current box at all, and a box whose Tag is empty.
// Neither may open a lookup, log an Enter or alter the text.
TEST_F(Consultas, NoCurrentBoxOrNoTagOpensNothing) {
  form.estado.mCampoActivo = nullptr;
  cab.CmdConsultar();
  enCaja("CUENTA", QStringLiteral("C1"), "");
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.empty());
  EXPECT_TRUE(registro.isEmpty());
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("C1"));
}

// Tag -> the call the lookup makes, and the value back in the box, confirmed.
TEST_F(Consultas, SelectorByTagWithItsStatementColumnAndCondition) {
  struct Caso {
    const char* campo;
    const char* tag;
    const char* tipo;
    const char* sql;  // the statement, table or search view
    const char* campoDevuelto;
    const char* where;
  };
  // Tags appear in upper, lower and mixed case because the choice must not depend on it; the
  // warehouse is listed twice for that reason. Statements are compared character by character,
  // including trailing and doubled blanks, so any change of wording in the lookup has to be
  // repeated here.
  const Caso casos[] = {
      {"CLASEPR", "clasepr", "lista",
       "select right(Clave,1) as Codigo,Valor from ta_configuracion where clave like '%NOM_PCLASE%'", "Codigo", ""},
      {"IDCOND_CPRA_VTA", "V_TA_CPRA_VTA", "lista",
       "SELECT DESCRIPCION, IDCOND_CPRA_VTA , CANTIDADDIAS, HABILITADOPARA FROM V_TA_CPRA_VTA WHERE "
       "CHARINDEX('V',HABILITADOPARA,1)>0 ORDER BY DESCRIPCION ",
       "IDCOND_CPRA_VTA", ""},
      {"SucursalCuenta", "ma_cuentassuc", "lista",
       "SELECT SUCURSAL, RAZON_SOCIAL, CONTACTO, LOCALIDAD FROM MA_CUENTASSUC WHERE CODIGO = 'O''Neil ' AND "
       "DADA_DE_BAJA = 0",
       "sucursal", ""},
      {"IdVendedor", "V_TA_VENDEDORES", "lista", "SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES", "IDVENDEDOR", ""},
      {"IDLISTA", "V_MA_PRECIOSCAB", "lista", "SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = 'V'", "IDLISTA", ""},
      {"IDDEPOSITO", "v_ta_deposito", "lista", "SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO", "IDDEPOSITO", ""},
      {"IDDEPOSITO", "V_TA_DEPOSITO", "lista", "SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO", "IDDEPOSITO", ""},
      {"CUENTA", "VT_CLIENTES", "lista", "VT_Clientes", "CODIGO", ""},
      {"IDPROVINCIA", "TA_ESTADOS", "generica", "TA_ESTADOS", "", ""},
      {"IdMotivoVta", "V_TA_MotivoVta", "generica", "V_TA_MotivoVta", "", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tag);
    cab.llamadas.clear();
    registro.clear();
    // Has to come before enCaja: in the customer row both refer to the same box, and the "x" must
    // be the text that remains. The branch statement shows the quote doubled and the trailing
    // blank kept, 'O''Neil '.
    caja("CUENTA").setText(QStringLiteral("O'Neil "));
    QLineEdit& c = enCaja(k.campo, QStringLiteral("x"), k.tag);
    // The chosen value has blanks on both sides; the box must end up with "7", and its own Enter
    // must be logged exactly once.
    cab.respuestas = {QStringLiteral("  7 ")};
    cab.CmdConsultar();
    ASSERT_EQ(cab.llamadas.size(), 1u);
    EXPECT_EQ(cab.llamadas[0].tipo, QLatin1String(k.tipo));
    EXPECT_EQ(cab.llamadas[0].sql, QLatin1String(k.sql));
    EXPECT_EQ(cab.llamadas[0].campo, QLatin1String(k.campoDevuelto));
    EXPECT_EQ(cab.llamadas[0].where, QLatin1String(k.where));
    EXPECT_EQ(c.text(), QStringLiteral("7"));
    EXPECT_EQ(registro, QStringList{QStringLiteral("TXTFIELDS %1 13 %2").arg(form.IndiceCampo(QLatin1String(k.campo))).arg(ui::DataField(&c))});
  }
}

// The table opened for motives is the one in TablaMotivos, not the one named by the Tag: the Tag
// says V_TA_MotivoVta and V_TA_MotivoCpra is opened. The date differs from the other header
// lookups in that its value is written back without trimming.
TEST_F(Consultas, MotiveOnThePurchaseSideAndDateUntrimmed) {
  form.estado.TablaMotivos = QStringLiteral("V_TA_MotivoCpra");
  enCaja("IdMotivoVta", QString(), "V_TA_MotivoVta");
  cab.CmdConsultar();
  ASSERT_EQ(cab.llamadas.size(), 1u);
  EXPECT_EQ(cab.llamadas[0].sql, QStringLiteral("V_TA_MotivoCpra"));
  // nothing chosen: box unchanged, nothing confirmed
  EXPECT_TRUE(registro.isEmpty());

  QLineEdit& f = enCaja("Fecha", QStringLiteral("01/02/2024"), "fecha");
  // The expected date has eleven characters because of its trailing blank. With a shorter limit
  // the box would cut it, and the test could no longer tell trimmed from untrimmed.
  f.setMaxLength(32767);
  cab.respuestas = {QStringLiteral("03/02/2024 ")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().tipo, QStringLiteral("fecha"));
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("01/02/2024"));
  EXPECT_EQ(f.text(), QStringLiteral("03/02/2024 "));
  EXPECT_EQ(registro.size(), 1);
}

// An answer made of blanks is a choice, not a cancellation, and becomes empty text. A header box
// then takes the empty text without an Enter, whereas the cell editor is still sent one, so the
// grid gets to handle the emptied cell.
TEST_F(Consultas, BlanksEmptyAHeaderBoxUnvalidatedButConfirmACell) {
  QLineEdit& c = enCaja("IdVendedor", QStringLiteral("5"), "V_TA_VENDEDORES");
  cab.respuestas = {QStringLiteral("   ")};
  cab.CmdConsultar();
  EXPECT_EQ(c.text(), QString());
  EXPECT_TRUE(registro.isEmpty());

  enEditor(form.txtEdit2, "V_MA_PRECIOS", QStringLiteral("1"));
  cab.respuestas = {QStringLiteral("   ")};
  cab.CmdConsultar();
  EXPECT_EQ(registro, QStringList{QStringLiteral("txtEdit2 13 [] col 0")});
}

// Values put into conditions have their quotes doubled: O'1 becomes 'O''1' and C' becomes 'C'''.
// The seller's restriction is the same for the plain list and for the search by text, and a seller
// made of blanks adds no condition.
TEST_F(Consultas, SellerAndListKindEnterAsLiterals) {
  form.estado.VendedorUsuario = QStringLiteral("O'1");
  form.estado.SistemaCuenta = QStringLiteral("C'");
  enCaja("CUENTA", QStringLiteral("ab"), "VT_CLIENTES");
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().where, QStringLiteral(" IDVENDEDOR = 'O''1'"));
  // With this option on, the customer lookup changes from the list to the search and starts from
  // "ab", the text still in the box because the earlier list returned nothing.
  data::Session::current().BusquedaLike = true;
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().tipo, QStringLiteral("like"));
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("VT_Clientes"));
  EXPECT_EQ(cab.llamadas.back().campo, QStringLiteral("ab"));  // starts from the typed text
  EXPECT_EQ(cab.llamadas.back().where, QStringLiteral(" IDVENDEDOR = 'O''1'"));
  // The option belongs to the current session, not to the form, so it is switched off again before
  // the remaining steps expect the plain list.
  data::Session::current().BusquedaLike = false;
  form.estado.VendedorUsuario = QStringLiteral("  ");
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().where, QString());
  enCaja("IDLISTA", QString(), "V_MA_PRECIOSCAB");
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = 'C'''"));
}

// These lookups go through the voucher search, filtered by the account in the header. They differ
// in how they end: the applied invoice is confirmed with the Enter of its box, the work order is
// not confirmed, and the delivery run is passed to CampoValida.
TEST_F(Consultas, AppliedInvoiceWorkOrderAndDeliveryRunWriteTheirBoxes) {
  caja("CUENTA").setText(QStringLiteral("C1"));
  enCaja("AP_NUMERO", QStringLiteral("9"), "AP_COMPROBANTES");
  // The identifier is cut by position: four characters for the branch, eight for the number and
  // one for the letter, giving 0001, 00001234 and A.
  servicios.elegido = QStringLiteral("000100001234A");
  cab.CmdConsultar();
  EXPECT_EQ(texto("AP_SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(texto("AP_NUMERO"), QStringLiteral("00001234"));
  EXPECT_EQ(texto("AP_LETRA"), QStringLiteral("A"));
  EXPECT_EQ(registro, (QStringList{QStringLiteral("ConsultaComprobante FC CUENTA = 'C1'"),
                                   QStringLiteral("TXTFIELDS %1 13 AP_NUMERO").arg(indice("AP_NUMERO"))}));
  // cancelled: the three boxes emptied, the current one still confirmed
  registro.clear();
  // An empty choice is not ignored here. The three boxes are emptied together, so no half of the
  // former invoice remains, and registro gets the search and the Enter again.
  servicios.elegido.clear();
  cab.CmdConsultar();
  EXPECT_EQ(texto("AP_SUCURSAL") + texto("AP_NUMERO") + texto("AP_LETRA"), QString());
  EXPECT_EQ(registro.size(), 2);

  registro.clear();
  caja("ADICIONALDMD").setText(QStringLiteral("old"));
  enCaja("ADICIONALDMD", QStringLiteral("old"), "V_MV_OTS");
  cab.CmdConsultar();
  EXPECT_EQ(texto("ADICIONALDMD"), QString());
  EXPECT_EQ(registro, QStringList{QStringLiteral("ConsultaComprobante OT CUENTA = 'C1'")});
  // The whole identifier goes into this one box, without the division made for the applied
  // invoice.
  servicios.elegido = QStringLiteral("000200000007X");
  cab.CmdConsultar();
  EXPECT_EQ(texto("ADICIONALDMD"), QStringLiteral("000200000007X"));

  form.txtReparto->setText(QStringLiteral("12"));
  ui::setTag(form.txtReparto, QStringLiteral("V_MV_REPARTO"));
  // Made current by hand because txtReparto is a control of its own, not one of the header boxes
  // enCaja finds by column. The list is closed without a choice, and that empties the "12" and
  // still validates.
  form.estado.mCampoActivo = form.txtReparto;
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("MV_VIAJES"));
  EXPECT_EQ(cab.llamadas.back().campo, QStringLiteral("IdComprobante"));
  EXPECT_EQ(form.txtReparto->text(), QString());
  EXPECT_EQ(registro.back(), QStringLiteral("CampoValida txtReparto []"));
}

// The same customer box and Tag open a different lookup according to the work mode. The modes are
// tried one after the other on one form, so each has to be set up or switched off before the next.
TEST_F(Consultas, CustomerVariantsByWorkMode) {
  // distribution centre: the unit chosen, the centre's account unvalidated, the caption
  ejecuta(QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('0002', 'Sucursal Norte')"));
  form.estado.SoloNotasPedidoCD = true;
  form.estado.CuentaCtroDist = QStringLiteral("CD01");
  tipo("NP");
  enCaja("CUENTA", QString(), "VT_CLIENTES");
  // The answer is a business unit and not a customer. It goes to gUnegocioDestino and into the
  // caption, while the box receives the distribution centre's account CD01, with no Enter logged.
  cab.respuestas = {QStringLiteral("0002")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("v_ta_unidadnegocio"));
  EXPECT_EQ(cab.llamadas.back().campo, QStringLiteral("CODIGO"));
  EXPECT_EQ(form.estado.gUnegocioDestino, QStringLiteral("0002"));
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("CD01"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Nota de Pedido a: 0002 Sucursal Norte"));
  EXPECT_TRUE(registro.isEmpty());
  // cancelled: the unit cleared, the account still put in
  caja("CUENTA").clear();
  // No answer is queued, so the lookup counts as closed. The unit is cleared instead of keeping
  // 0002, and CD01 is put in all the same.
  cab.CmdConsultar();
  EXPECT_EQ(form.estado.gUnegocioDestino, QString());
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("CD01"));
  form.estado.SoloNotasPedidoCD = false;

  // spare parts: the technician's supplier account, validated; without one, the message
  setCfg(QStringLiteral("TECNICO_PROVEEDOR_1"), QStringLiteral(" P0001 "));
  // The technician chosen is not written in the box. His code completes the name of a setting: "1"
  // reads TECNICO_PROVEEDOR_1, and its ' P0001 ' is trimmed before it is written and confirmed.
  form.estado.EnvioRepuesto = true;
  enCaja("CUENTA", QString(), "VT_CLIENTES");
  cab.respuestas = {QStringLiteral("1")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().tipo, QStringLiteral("like"));
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("v_ta_tecnicos"));
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("P0001"));
  EXPECT_EQ(registro, QStringList{QStringLiteral("TXTFIELDS %1 13 CUENTA").arg(indice("CUENTA"))});
  registro.clear();
  // Registered first because the message appears while CmdConsultar runs. Technician 2 has no
  // setting, so the box stays empty and no Enter follows.
  dialogs.expectMsgBox().prompt(QStringLiteral("Debe asociar un proveedor al tecnico 2")).title(QStringLiteral("Atencion"));
  cab.respuestas = {QStringLiteral("2")};
  cab.CmdConsultar();
  EXPECT_EQ(texto("CUENTA"), QString());
  EXPECT_TRUE(registro.isEmpty());
  // no technician chosen: nothing changes
  caja("CUENTA").setText(QStringLiteral("X"));
  // The answers have run out, so no technician is chosen. This must differ from a technician
  // without supplier: no message is expected and the "X" stays.
  cab.CmdConsultar();
  EXPECT_EQ(texto("CUENTA"), QStringLiteral("X"));
}

// The lookup returns two columns: the code goes to the box, trimmed, and the description to the
// label. No account to exclude is configured, so the statement must contain no exclusion at all;
// ConsultasSql covers the case with exclusions.
TEST_F(Consultas, ImputationFillsBoxAndLabelExclusionLeftOutWhenEmpty) {
  enCaja("CodigoImputacion", QString(), "IMPUTACION");
  cab.respuestas = {QStringLiteral("5101 ")};
  cab.segundos = {QStringLiteral("Fletes")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql,
            QStringLiteral("SELECT CODIGO,DESCRIPCION FROM MA_CUENTAS WHERE  (TIPOVISTA IS NULL OR TIPOVISTA = '') AND  "
                           "(MEDIODEPAGO IS NULL OR MEDIODEPAGO = '' OR MEDIODEPAGO = 'RI' OR MEDIODEPAGO = 'RG' OR  "
                           "MEDIODEPAGO = 'RB') AND TITULO = 0 ORDER BY DESCRIPCION"));
  EXPECT_EQ(cab.llamadas.back().segundo, QStringLiteral("DESCRIPCION"));
  EXPECT_EQ(texto("CodigoImputacion"), QStringLiteral("5101"));
  EXPECT_EQ(form.LblImputacion->text(), QStringLiteral("Fletes"));
  EXPECT_EQ(registro.size(), 1);
}

// With DetalleBloqueado on, lookups that would change the lines stay closed, whether they start
// from a cell editor or from a header box.
TEST_F(Consultas, LockedLinesOpenNoArticleTaskOrWarehouseLookup) {
  form.estado.DetalleBloqueado = true;
  enEditor(form.txtEdit2, "V_MA_ARTICULOS", QStringLiteral("a"));
  cab.CmdConsultar();
  enEditor(form.TxtEdit, "v_ta_tareas");
  cab.CmdConsultar();
  enCaja("IDDEPOSITO", QString(), "V_TA_DEPOSITO");
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.empty());
  // the price list re-reads ModificaFaturaDeOT: "NO" keeps the lock, anything else lifts it
  setCfg(QStringLiteral("ModificaFaturaDeOT"), QStringLiteral("no"));
  enCaja("IDLISTA", QString(), "V_MA_PRECIOSCAB");
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.empty());
  // Emptying the setting is enough to open the price list. The lock is also cleared in the form's
  // state, so it stays lifted after the lookup; with "no", in lower case, the previous call was
  // still refused.
  setCfg(QStringLiteral("ModificaFaturaDeOT"), QString());
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.size(), 1u);
  EXPECT_FALSE(form.estado.DetalleBloqueado);
}

// The condition is put together from separate pieces. Warehouse "2" and list "1" are padded to '
// 2' and '   1'; a supplier return changes the list kind from V to C. With everything on, the
// warehouse and ENCOMODATO are bracketed together first and the list is added after them. With
// nothing on, the condition is empty, without stray brackets.
TEST_F(Consultas, ArticleStandardSearchByQueryTypeAndConditions) {
  struct Caso {
    const char* tipo;
    bool stock, chk, devolucion, comodato;
    const char* lista;
    const char* vista;
    const char* where;
  };
  const Caso casos[] = {
      {"NM", true, false, false, false, "", "Stk_MA_Articulos", ""},
      {"NA", true, false, false, false, "", "Stk_MA_Articulos", ""},
      {"NAA", false, true, false, false, "", "V_MA_Articulos", ""},  // stock off unticks the box
      {"", true, false, true, false, "1", "Stk_MA_Articulos", "(v_ma_precios.Idlista = '   1' AND v_ma_precios.TipoLista = 'C')"},
      {"NM", true, false, false, false, "1", "Stk_MA_Articulos", "(v_ma_precios.Idlista = '   1' AND v_ma_precios.TipoLista = 'V')"},
      {"NM", true, true, false, false, "", "Stk_MA_Articulos", "(Deposito = '   2' OR DEPOSITO = '' OR DEPOSITO IS NULL)"},
      {"NM", true, true, false, true, "1", "Stk_MA_Articulos",
       "((Deposito = '   2' OR DEPOSITO = '' OR DEPOSITO IS NULL) AND ENCOMODATO = 1) AND (v_ma_precios.Idlista = '   1' "
       "AND v_ma_precios.TipoLista = 'V')"},
      {"NM", true, false, false, true, "", "Stk_MA_Articulos", "ENCOMODATO = 1"},
  };
  caja("IDDEPOSITO").setText(QStringLiteral("2"));
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.tipo) + " " + k.where);
    cab.llamadas.clear();
    registro.clear();
    ui::setTag(form.TBarTipoConsulta, QLatin1String(k.tipo));
    // Chooses the view: Stk_MA_Articulos with stock, V_MA_Articulos without. In the NAA row the
    // warehouse box is ticked but stock is off, so the lookup unticks it and adds no warehouse
    // condition.
    form.estado.MostrarStockenConsultas = k.stock;
    form.ChkStockDeposito->setChecked(k.chk);
    form.estado.DevolucionProveedores = k.devolucion;
    form.estado.ModoComodato = k.comodato;
    caja("IdLista").setText(QLatin1String(k.lista));
    // Set again in every round so that finding it false afterwards proves this call cleared it.
    form.estado.AceptandoBultos = true;
    enEditor(form.txtEdit2, "v_ma_articulos", QStringLiteral("lec"));
    cab.respuestas = {QStringLiteral(" 7001 ")};
    cab.CmdConsultar();
    ASSERT_EQ(cab.llamadas.size(), 1u);
    EXPECT_EQ(cab.llamadas[0].tipo, QStringLiteral("like"));
    EXPECT_EQ(cab.llamadas[0].sql, QLatin1String(k.vista));
    EXPECT_EQ(cab.llamadas[0].campo, QStringLiteral("lec"));
    EXPECT_EQ(cab.llamadas[0].where, QLatin1String(k.where));
    if (!k.stock) EXPECT_FALSE(form.ChkStockDeposito->isChecked());
    // An empty query type counts as NM, and the lookup writes that into the bar's Tag; a type
    // already there is kept.
    EXPECT_EQ(ui::Tag(form.TBarTipoConsulta), QLatin1String(*k.tipo ? k.tipo : "NM"));
    EXPECT_FALSE(form.estado.AceptandoBultos);
    EXPECT_EQ(registro, QStringList{QStringLiteral("txtEdit2 13 [7001] col 0")});
  }
  // the quick-entry box goes through its own Enter
  registro.clear();
  // The quick-entry box shares the article Tag with the cell editor, but its choice is confirmed
  // by its own handler and must not reach txtEdit2.
  ui::setTag(form.TxtAux1, QStringLiteral("V_MA_ARTICULOS"));
  form.estado.mCampoActivo = form.TxtAux1;
  cab.respuestas = {QStringLiteral("7001")};
  cab.CmdConsultar();
  EXPECT_EQ(form.TxtAux1->text(), QStringLiteral("7001"));
  EXPECT_EQ(registro, QStringList{QStringLiteral("TxtAux1 Enter")});
}

// Marked codes are entered as if typed: for each one the code is written and confirmed in the cell
// editor, then the quantity. A refused code must not stop the ones after it.
TEST_F(Consultas, MultipleSelectionConfirmsEachCodeAndQuantityInOrder) {
  ui::setTag(form.TBarTipoConsulta, QStringLiteral("MP"));
  form.estado.MostrarStockenConsultas = true;
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setTextMatrix(1, CA::Cant, QStringLiteral("1"));
  // the editor's Enter on the code: a refused "X" stays, a good one moves to a new row
  grillas.alConfirmar = [&] {
    // Stands in for the grid's reaction to Enter. An accepted code moves down a row and X does
    // not, so the lookup is made to cope with both outcomes. The code branch needs
    // InsertandoSeleccion, which shows that the flag is on while codes are being entered.
    if (g.Col() == CA::IdArticulo && form.estado.InsertandoSeleccion) {
      if (g.TextMatrix(g.Row(), CA::IdArticulo) != QLatin1String("X") && g.Row() + 1 < g.Rows()) g.setRow(g.Row() + 1);
    } else if (g.Col() == CA::Cant && g.Row() + 1 < g.Rows()) {
      g.setRow(g.Row() + 1);
    }
  };
  // Enlarged from 4 rows so that the cursor can still move down after the third code; otherwise
  // row 3 would be the last and the hook would stay on it.
  g.setRows(8);
  cab.marcados = QStringList{QStringLiteral("A1 "), QStringLiteral("X"), QStringLiteral("B2")};
  enEditor(form.txtEdit2, "V_MA_ARTICULOS", QStringLiteral("lec"));
  cab.CmdConsultar();
  ASSERT_EQ(cab.llamadas.size(), 1u);
  EXPECT_EQ(cab.llamadas[0].tipo, QStringLiteral("multiple"));
  EXPECT_EQ(cab.llamadas[0].campo, QStringLiteral("lec"));
  EXPECT_EQ(g.TextMatrix(1, CA::IdArticulo), QStringLiteral("A1"));
  // The quantity 1 that row 1 already had is carried over to CantidadBase, so the quantity was
  // confirmed for that row as well.
  EXPECT_EQ(g.TextMatrix(1, CA::CantidadBase), QStringLiteral("1"));
  EXPECT_EQ(g.TextMatrix(2, CA::IdArticulo), QStringLiteral("X"));  // refused, the loop goes on
  EXPECT_EQ(g.TextMatrix(3, CA::IdArticulo), QStringLiteral("B2"));
  QStringList codigos;
  for (const QString& r : registro) codigos << r.section(QLatin1Char(' '), 2);
  // One Enter on the code and one on the quantity for each of the three codes, the refused X
  // included.
  EXPECT_EQ(registro.filter(QStringLiteral("col 0")).size(), 3);
  EXPECT_EQ(registro.filter(QStringLiteral("col 8")).size(), 3);
  EXPECT_TRUE(registro.first().startsWith(QStringLiteral("txtEdit2 13 [A1] col 0")));
  // The flag is cleared and the editor left empty, so the next ordinary Enter is not treated as
  // part of a selection.
  EXPECT_FALSE(form.estado.InsertandoSeleccion);
  EXPECT_EQ(form.txtEdit2->text(), QString());
}

// With CT the search is a full statement, of which only the ending is checked. Blank text leaves
// out the LIKE, so the list is not narrowed; typed text is placed between percent signs with its
// quote doubled. Suspended articles are left out in both.
TEST_F(Consultas, BrandSearchUnitsAndOtherConceptAccount) {
  ui::setTag(form.TBarTipoConsulta, QStringLiteral("CT"));
  enEditor(form.txtEdit2, "V_MA_ARTICULOS", QStringLiteral(" "));
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.back().sql.endsWith(QStringLiteral(" WHERE V_MA_ARTICULOS.SUSPENDIDO = 0")));
  enEditor(form.txtEdit2, "V_MA_ARTICULOS", QStringLiteral("le'che"));
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.back().sql.endsWith(
      QStringLiteral(" WHERE V_MA_ARTICULOS.DESCRIPCION LIKE '%le''che%' AND V_MA_ARTICULOS.SUSPENDIDO = 0")));
  EXPECT_EQ(cab.llamadas.back().campo, QStringLiteral("IdArticulo"));

  // The units offered depend on the article of the current row. Without one the whole unit table
  // is listed; with ' 5001' the statement goes through the equivalences, with the code
  // right-aligned in blanks as the table stores it.
  form.MSFlexGrid2.setTextMatrix(1, CA::IdArticulo, QString());
  enEditor(form.txtEdit2, "V_TA_Unidad");
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("v_ta_unidad"));
  EXPECT_EQ(cab.llamadas.back().campo, QStringLiteral("idunidad"));
  form.MSFlexGrid2.setTextMatrix(1, CA::IdArticulo, QStringLiteral(" 5001"));
  cab.CmdConsultar();
  EXPECT_TRUE(cab.llamadas.back().sql.contains(QStringLiteral("S_TA_EQUIV.IDARTICULO = '                     5001'")));

  registro.clear();
  enEditor(form.txtEdit3, "MA_CUENTAS/SOLOIMPUTABLES");
  cab.CmdConsultar();  // closed: the cell unchanged
  EXPECT_TRUE(registro.isEmpty());
  cab.respuestas = {QStringLiteral("5101 ")};
  cab.segundos = {QStringLiteral(" Fletes")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("MA_CUENTAS"));
  EXPECT_EQ(cab.llamadas.back().segundo, QStringLiteral("DESCRIPCION"));
  // Code and description travel to the cell editor in one text, each preceded by two characters of
  // code 255 and both trimmed. The cell's Enter has to tell them apart by that mark, so it must
  // stay the same on both sides.
  const QString marca(2, QChar(255));
  EXPECT_EQ(registro, QStringList{QStringLiteral("txtEdit3 13 [") + marca + QStringLiteral("5101") + marca + QStringLiteral("Fletes]")});

  registro.clear();
  enEditor(form.TxtEdit, "V_TA_TAREAS");
  cab.respuestas = {QStringLiteral("T1")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().where, QStringLiteral(" CHARINDEX('V',HABILITARPARA)>0"));
  EXPECT_EQ(registro, QStringList{QStringLiteral("TxtEdit 13 [T1]")});
}

// The steps build on each other: the brand left in the first box restricts the article search of
// the second, so ACME has to be chosen before "DescMarca = 'ACME'" can be expected.
TEST_F(Consultas, BrandFrameMovesOnToSupplierCodeAndQuantity) {
  voucher::FrmMarca& m = *form.FrmMarca;
  form.estado.mCampoActivo = m.TxtMarca_Nombre;
  cab.respuestas = {QStringLiteral("ACME")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("SELECT DESCRIPCION, IDTIPO FROM V_TA_TIPOARTICULO ORDER BY DESCRIPCION"));
  EXPECT_EQ(m.TxtMarca_Nombre->text(), QStringLiteral("ACME"));

  form.estado.mCampoActivo = m.TxtMarca_CodArtProv;
  m.TxtMarca_CodArtProv->setText(QStringLiteral("dn"));
  // The search returns the article's own code, 1003, but the box is for the supplier's. The
  // article is read again to obtain DN-1003 and its description.
  cab.respuestas = {QStringLiteral("1003")};
  cab.CmdConsultar();
  EXPECT_EQ(cab.llamadas.back().sql, QStringLiteral("Stk_MA_Articulos"));
  EXPECT_EQ(cab.llamadas.back().where, QStringLiteral("DescMarca = 'ACME'"));
  EXPECT_EQ(registro, QStringList{QStringLiteral("BuscaArticulo 1003")});
  EXPECT_EQ(m.TxtMarca_CodArtProv->text(), QStringLiteral("DN-1003"));
  EXPECT_EQ(m.lblDescArticulo->text(), QStringLiteral("ACEITE"));
  // not found: the boxes stay as they were
  cab.articuloEncontrado = false;
  m.TxtMarca_CodArtProv->setText(QStringLiteral("zz"));
  // 9999 was chosen but cannot be read, so the typed "zz" and the former description stay. This is
  // unlike the brand box below, which is emptied when its list is closed.
  cab.respuestas = {QStringLiteral("9999")};
  cab.CmdConsultar();
  EXPECT_EQ(m.TxtMarca_CodArtProv->text(), QStringLiteral("zz"));
  EXPECT_EQ(m.lblDescArticulo->text(), QStringLiteral("ACEITE"));
  // a brand list closed empties the brand box
  form.estado.mCampoActivo = m.TxtMarca_Nombre;
  cab.CmdConsultar();
  EXPECT_EQ(m.TxtMarca_Nombre->text(), QString());
}

// The statements as built, run on the embedded engine.
class ConsultasSql : public Consultas {
 protected:
  // Rows are picked so that a filter has something to keep and something to drop: condition 2 is
  // enabled for C alone, list 9 is of kind C, and KG has no equivalence with article 5001.
  ConsultasSql()
      : Consultas(QStringLiteral(
            "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, HABILITADOPARA) VALUES ('   1', 'CONTADO', 'VC')\n"
            "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, HABILITADOPARA) VALUES ('   2', 'SOLO COMPRA', 'C')\n"
            "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, NOMBRE, TIPOLISTA) VALUES ('   1', 'L1', 'Venta', 'V')\n"
            "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, NOMBRE, TIPOLISTA) VALUES ('   9', 'L9', 'Compra', 'C')\n"
            "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN  ', 'Unidad')\n"
            "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('CJ  ', 'Caja')\n"
            "INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG  ', 'Kilo')\n"
            "INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES "
            "('                     5001', 'CJ  ', 'UN  ', 12)\n")) {
    // The lookup takes the last character of the key as the code, so the keys end in a single
    // digit, 1 to 8.
    for (int i = 1; i <= 8; ++i) setCfg(QStringLiteral("NOM_PCLASE%1").arg(i), QStringLiteral("Clase %1").arg(i));
    // Of these accounts, 5000 must drop out for being a title and C1 for its 'CL', while an empty,
    // a NULL and an RI payment medium must all pass.
    ejecuta(cabeceratest::cuenta(QStringLiteral("1101"), QString(), QStringLiteral("MEDIODEPAGO, TITULO"), QStringLiteral("'', 0")) +
            cabeceratest::cuenta(QStringLiteral("2101"), QString(), QStringLiteral("MEDIODEPAGO, TITULO"), QStringLiteral("'RI', 0")) +
            cabeceratest::cuenta(QStringLiteral("5101"), QString(), QStringLiteral("MEDIODEPAGO, TITULO"), QStringLiteral("NULL, 0")) +
            cabeceratest::cuenta(QStringLiteral("5000"), QString(), QStringLiteral("MEDIODEPAGO, TITULO"), QStringLiteral("NULL, 1")) +
            cabeceratest::cuenta(QStringLiteral("C1"), QStringLiteral("CL"), QStringLiteral("MEDIODEPAGO, TITULO"), QStringLiteral("NULL, 0")));
  }
  // The first column of each row of the statement the lookup built.
  QStringList corre(const char* campo, const char* tag, const QString& where = QString()) {
    // No answer is queued, so CmdConsultar builds its statement, gets nothing back and leaves the
    // box alone. The recorded statement is then run against the test database, which catches SQL
    // that reads well but does not execute.
    cab.llamadas.clear();
    if (QLatin1String(campo) == QLatin1String("txtEdit2")) enEditor(form.txtEdit2, tag);
    else enCaja(campo, QString(), tag);
    cab.CmdConsultar();
    EXPECT_EQ(cab.llamadas.size(), 1u);
    // EXPECT_EQ reports a missing call but does not stop, so this keeps the index below from
    // reading an empty vector.
    if (cab.llamadas.empty()) return {};
    QString sql = cab.llamadas[0].sql;
    const QString w = where.isEmpty() ? cab.llamadas[0].where : where;
    // Some lookups pass just a table name; it is turned into a statement so that both kinds can be
    // run the same way.
    if (!sql.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive)) sql = QStringLiteral("SELECT * FROM ") + sql;
    // Joins the condition with AND when the statement already has a WHERE. It is added at the very
    // end, so it suits statements without ORDER BY; the ordered ones run here come with no
    // condition.
    if (!w.isEmpty()) sql += (sql.contains(QStringLiteral(" WHERE "), Qt::CaseInsensitive) ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) + w + QStringLiteral(")");
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    QStringList filas;
    // Writes each row as second column, equals sign, first column, both trimmed. DESCRIPCION comes
    // first in the conditions statement, hence "1=CONTADO", while the price lists start with the
    // code, hence "Venta=1". The State check avoids reading a recordset that did not open.
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) filas << rt::toText(rs.value(1)).trimmed() + QLatin1Char('=') + rt::toText(rs.value(0)).trimmed();
    // An empty result is reported as a failure together with the SQL, since each statement run
    // here is expected to find rows.
    if (filas.isEmpty()) ADD_FAILURE() << sql.toStdString();
    return filas;
  }
};

TEST_F(ConsultasSql, StatementsRunOnTheEmbeddedEngine) {
  QStringList clases;
  for (int i = 1; i <= 8; ++i) clases << QStringLiteral("Clase %1=%1").arg(i);
  QStringList rs = corre("CLASEPR", "CLASEPR");
  // This statement has no ORDER BY, so the rows are sorted before comparing; the unit lists below
  // are treated alike.
  rs.sort();
  EXPECT_EQ(rs, clases);
  EXPECT_EQ(corre("IDCOND_CPRA_VTA", "V_TA_CPRA_VTA"), QStringList{QStringLiteral("1=CONTADO")});
  EXPECT_EQ(corre("IDLISTA", "V_MA_PRECIOSCAB"), QStringList{QStringLiteral("Venta=1")});
  form.estado.SistemaCuenta = QStringLiteral("C");
  EXPECT_EQ(corre("IDLISTA", "V_MA_PRECIOSCAB"), QStringList{QStringLiteral("Compra=9")});
  QStringList todas = corre("txtEdit2", "V_TA_Unidad");
  todas.sort();
  EXPECT_EQ(todas, (QStringList{QStringLiteral("Caja=CJ"), QStringLiteral("Kilo=KG"), QStringLiteral("Unidad=UN")}));
  // With an article on the row the units come from its equivalences: CJ and its equivalent UN,
  // without KG. The order of the columns changes too, from "Caja=CJ" to "CJ=Caja", because this
  // statement puts the description first.
  form.MSFlexGrid2.setTextMatrix(1, CA::IdArticulo, QStringLiteral("5001"));
  QStringList unidades = corre("txtEdit2", "V_TA_Unidad");
  unidades.sort();
  EXPECT_EQ(unidades, (QStringList{QStringLiteral("CJ=Caja"), QStringLiteral("UN=Unidad")}));
}

// Runs the same lookup before and after two accounts are configured for exclusion. First 1101,
// 2101 and 5101 pass; then 1101 and 2101 are dropped, each through its own setting, and 5101
// remains.
TEST_F(ConsultasSql, ImputationWithAndWithoutExclusion) {
  QStringList todas = corre("CodigoImputacion", "IMPUTACION");
  todas.sort();
  // Nothing stands before the equals sign because the description, the second column, comes back
  // blank for these accounts.
  EXPECT_EQ(todas, (QStringList{QStringLiteral("=1101"), QStringLiteral("=2101"),
                                QStringLiteral("=5101")}));
  setCfg(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("1101"));
  setCfg(QStringLiteral("CuentaPercepcionIVA"), QStringLiteral("2101"));
  EXPECT_EQ(corre("CodigoImputacion", "IMPUTACION"), QStringList{QStringLiteral("=5101")});
}

}  // namespace
}  // namespace consultas_test
