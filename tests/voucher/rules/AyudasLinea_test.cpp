// The task line filled from its task and its additional data asked; a model's quantity spread
// over its size and colour variants; the lumber-yard metre totals. Dialogs scripted.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "articles/FrmSexoTalleColor.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include "platform/report/Rtf.h"
#include "voucher/side/FrmDatosAdicTareas.h"

#include <gtest/gtest.h>

#include <vector>

namespace ayudaslinea_test {
namespace {

namespace col = common::ColArticulo;
namespace tarea = common::ColTarea;

QString codigo(const QString& c) { return vouchertest::lit(helper::utiles().AjustaCodigo(c, 25)); }

QString variante(const QString& c, const char* talle) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable, TalleDefault) VALUES (") +
         codigo(c) + QStringLiteral(", 'ARTICULO ") + c + QStringLiteral("', 'UN  ', 0, 0, ") +
         (talle ? vouchertest::lit(QString::fromUtf8(talle)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

// The article cell's validation, recorded: the row and the editor's text of each call.
class ValidacionRegistra : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList validados;
  bool CampoValida(QLineEdit& Control) override {
    validados << QString::number(form.MSFlexGrid2.Row()) + QLatin1Char(':') + Control.text();
    form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), col::Descripcion, QStringLiteral("validado"));
    return true;
  }
};

struct FormAyudas : vouchertest::SesionVentas {
  explicit FormAyudas(const QString& filas = QString(), int lineas = 1)
      : SesionVentas(vouchertest::cfg(QStringLiteral("CantidadDecimales"), QStringLiteral("2")) + filas) {
    vouchertest::disponeGrillas(f, lineas);
  }
  ui::FlexGrid& art() { return f.MSFlexGrid2; }
  ui::FlexGrid& tar() { return f.MSFlexGrid1; }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ValidacionRegistra& validacion = f.instala<ValidacionRegistra>();
};

// ---- Task lines ----

// The task columns the task rule reads, for a database whose schema lacks them.
void columnasTarea(testsupport::TestDatabase& db) {
  for (const char* c : {"descripcionadicional varchar(2000) NULL", "pidedatosadic bit NULL", "CuentaContable varchar(15) NULL",
                        "TasaIVA float NULL"})
    db->tryExecute(QStringLiteral("ALTER TABLE V_TA_TAREAS ADD ") + QLatin1String(c));
}

struct FormTareas : FormAyudas {
  FormTareas() {
    columnasTarea(db);
    ejecuta(QStringLiteral(
        "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, Costo, ValorHora, CuentaContable, TasaIVA, descripcionadicional) "
        "VALUES ('   5', '  SERVICE DE EQUIPO  ', 1, 3000, 5000, '4.1.01 ', 10.5, 'Incluye limpieza')\n"
        "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, ValorHora) VALUES ('   6', 'VISITA', 0, 1234.5)\n"
        "INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('T09', 'Tecnico Nueve')\n"));
    f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
    tar().setRow(1);
  }
  db::Recordset tareaRs(const char* id) {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS WHERE IDTAREA = ") +
                  vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(id), 4));
    data::gDB().AbrirRecordset(sql, rs);
    return rs;
  }
  QString c(int columna) { return tar().TextMatrix(1, columna); }
};

TEST(DatosTarea, LaLineaDesdeLaTarea) {
  struct Caso {
    const char* tarea;
    const char* adicionalAntes;
    std::vector<std::pair<int, const char*>> celdas;
  } casos[] = {
      {"5", "",
       {{tarea::Descripcion, "SERVICE DE EQUIPO"}, {tarea::Importe, "5000,00"}, {tarea::ImporteSinIVA, "5000"},
        {tarea::AuxCuentaContable, "4.1.01 "}, {tarea::AuxEsExento, "1"}, {tarea::AuxTasaIVA, "10,5"},
        {tarea::AuxObservAdic, "Incluye limpieza"}}},
      {"5", "ya anotado", {{tarea::AuxObservAdic, "ya anotado"}}},
      {"6", "",
       {{tarea::Importe, "1234,50"}, {tarea::ImporteSinIVA, "1234,5"}, {tarea::AuxEsExento, "0"}, {tarea::AuxTasaIVA, "0"},
        {tarea::AuxCuentaContable, ""}, {tarea::AuxObservAdic, ""}}},
  };
  for (const Caso& caso : casos) {
    FormTareas t;
    t.tar().setTextMatrix(1, tarea::AuxObservAdic, QString::fromUtf8(caso.adicionalAntes));
    t.tar().setTextMatrix(1, tarea::Cantidad, QStringLiteral("2"));
    db::Recordset rs = t.tareaRs(caso.tarea);
    ASSERT_FALSE(rs.EOF());
    t.f.reglas().DatosTarea(rs);
    for (const auto& [columna, texto] : caso.celdas) EXPECT_EQ(str(t.c(columna)), texto) << caso.tarea << " col " << columna;
    EXPECT_EQ(str(t.c(tarea::Cantidad)), "2");  // the quantity is the caller's
  }
}

TEST(DatosAdic, DevueltosAceptadoOCerrado) {
  for (const bool acepta : {true, false}) {
    FormTareas t;
    for (const auto& [columna, texto] : {std::pair{tarea::AuxObservAdic, "notas"}, {tarea::AuxFechaInicio, "01/03/2030"},
                                         {tarea::AuxFechaFin, "05/03/2030"}, {tarea::AuxIdTecnico, "T07"}})
      t.tar().setTextMatrix(1, columna, QLatin1String(texto));
    QString titulo;
    t.dialogs.expectModal().form(QStringLiteral("FrmDatosAdicTareas")).drive([&](QDialog& d) {
      auto& dlg = static_cast<voucher::FrmDatosAdicTareas&>(d);
      titulo = dlg.lblTarea->text();
      EXPECT_EQ(str(dlg.txtTecnico->text()), "T07");
      if (!acepta) return dlg.CmdCancelar_Click();
      dlg.txtRtf->setPlainText(QStringLiteral("cambiar filtro"));
      dlg.txtFechaInicio->setText(QStringLiteral("02/03/2030"));
      dlg.txtFechaFin->clear();  // left empty: the date stays
      dlg.txtTecnico->setText(QStringLiteral("T09"));
      dlg.CmdAceptar_Click();
    });
    db::Recordset rs = t.tareaRs("5");
    t.f.reglas().DatosAdic(QStringLiteral("5"), rs);
    EXPECT_EQ(str(titulo), "5 - SERVICE DE EQUIPO");
    if (acepta) {
      EXPECT_EQ(str(report::rtfATexto(t.c(tarea::AuxObservAdic).toUtf8()).trimmed()), "cambiar filtro");
      EXPECT_TRUE(t.c(tarea::AuxObservAdic).startsWith(QLatin1String("{\\rtf")));
      EXPECT_EQ(str(t.c(tarea::AuxFechaInicio)), "02/03/2030");
      EXPECT_EQ(str(t.c(tarea::AuxFechaFin)), "05/03/2030");
      EXPECT_EQ(str(t.c(tarea::AuxIdTecnico)), "T09");
    } else {
      // Closed: all four as they were, the technician too.
      EXPECT_EQ(str(t.c(tarea::AuxObservAdic)), "notas");
      EXPECT_EQ(str(t.c(tarea::AuxFechaInicio)), "01/03/2030");
      EXPECT_EQ(str(t.c(tarea::AuxFechaFin)), "05/03/2030");
      EXPECT_EQ(str(t.c(tarea::AuxIdTecnico)), "T07");
    }
  }
}

// ---- Size and colour variants ----

const QString kModelo = variante(QStringLiteral("M1"), nullptr) + variante(QStringLiteral("M1|ROJO-S"), "S") +
                        variante(QStringLiteral("M1|ROJO-M"), "M") + variante(QStringLiteral("M1|AZUL-L"), "L") +
                        variante(QStringLiteral("M1|SINTALLE"), "") + variante(QStringLiteral("M10|VERDE"), "U");

struct FormTalles : FormAyudas {
  explicit FormTalles(int lineas = 1) : FormAyudas(kModelo, lineas) {
    art().setRow(1);
    art().setCol(col::Cant);
    art().setTextMatrix(1, col::IdArticulo, QStringLiteral("M1"));
    f.txtEdit2->setText(QStringLiteral("7"));
    f.CampoCabecera(QStringLiteral("IDDEPOSITO"))->setText(QStringLiteral("  2 "));
  }
  // The dialog scripted: the quantities by variant code, or cancelled.
  void reparte(std::vector<std::pair<QString, const char*>> cantidades, bool acepta = true) {
    dialogs.expectModal().form(QStringLiteral("FrmSexoTalleColor")).drive([=, this](QDialog& d) {
      auto& dlg = static_cast<articles::FrmSexoTalleColor&>(d);
      original = dlg.pCantOriginal;
      deposito = dlg.DepositoBuscado;
      listados.clear();
      for (int r = 1; r < dlg.MSFlexGrid1.Rows(); ++r) {
        const QString codigo = dlg.MSFlexGrid1.TextMatrix(r, articles::FrmSexoTalleColor::kColArticulo);
        listados << codigo;
        for (const auto& [c, q] : cantidades)
          if (c == codigo) dlg.MSFlexGrid1.setTextMatrix(r, articles::FrmSexoTalleColor::kColCantidad, QString::fromUtf8(q));
      }
      if (!acepta) return dlg.CmdCancelar_Click();
      dlg.CmdAceptar_Click();
    });
  }
  double original = -1;
  QString deposito;
  QStringList listados;
};

TEST(VerificaTalle, SinVariantesNoHayDialogo) {
  // "M1" with blanks around; "A_1" would find "AB1|ROJO" if "_" stayed a wildcard, "A%" any "A...|".
  for (const char* modelo : {"M10|VERDE", "A_1", "A%", "M1|ROJO-S"}) {
    FormAyudas t(variante(QStringLiteral("AB1|ROJO"), "S") + variante(QStringLiteral("AX|ROJO"), "S") +
                 variante(QStringLiteral("M10|VERDE|X"), ""));
    t.art().setRow(1);
    EXPECT_FALSE(t.f.reglas().verificaTalle(QString::fromUtf8(modelo))) << modelo;
    EXPECT_TRUE(t.dialogs.asked().empty()) << modelo;
    EXPECT_EQ(t.art().Rows(), 2) << modelo;
  }
}

TEST(VerificaTalle, CanceladoOCeroNoEscribeLineas) {
  {
    FormTalles t;
    t.reparte({{QStringLiteral("M1|ROJO-S"), "7"}}, false);
    EXPECT_FALSE(t.f.reglas().verificaTalle(QStringLiteral(" M1 ")));
    EXPECT_EQ(str(t.art().TextMatrix(1, col::IdArticulo)), "M1");
    EXPECT_TRUE(t.validacion.validados.isEmpty());
    EXPECT_EQ(t.art().Rows(), 3);  // an empty row ensured after the line
    EXPECT_EQ(t.original, 7);
    EXPECT_EQ(str(t.deposito), "2");
  }
  {
    FormTalles t;
    t.reparte({});
    t.dialogs.expectMsgBox().prompt(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"));
    EXPECT_FALSE(t.f.reglas().verificaTalle(QStringLiteral("M1")));
    EXPECT_EQ(str(t.f.txtEdit2->text()), "0");
    EXPECT_EQ(str(t.art().TextMatrix(1, col::Cant)), "0");
    EXPECT_EQ(str(t.art().TextMatrix(1, col::IdArticulo)), "M1");
    EXPECT_TRUE(t.validacion.validados.isEmpty());
  }
}

TEST(VerificaTalle, UnaLineaValidadaPorVarianteConCantidad) {
  FormTalles t;
  t.art().setTextMatrix(2 - 1, col::Descripcion, QStringLiteral("modelo"));
  t.reparte({{QStringLiteral("M1|AZUL-L"), "2"}, {QStringLiteral("M1|ROJO-M"), "0"}, {QStringLiteral("M1|ROJO-S"), "5"}});
  EXPECT_TRUE(t.f.reglas().verificaTalle(QStringLiteral("M1")));
  // The model's own variants, in code order (sized or not), then the empty last row.
  EXPECT_EQ(t.listados, (QStringList{QStringLiteral("M1|AZUL-L"), QStringLiteral("M1|ROJO-M"), QStringLiteral("M1|ROJO-S"),
                                     QStringLiteral("M1|SINTALLE"), QString()}));
  EXPECT_EQ(t.validacion.validados, (QStringList{QStringLiteral("1:M1|AZUL-L"), QStringLiteral("2:M1|ROJO-S")}));
  struct Fila {
    int fila;
    const char* codigo;
    const char* cant;
  } filas[] = {{1, "M1|AZUL-L", "2"}, {2, "M1|ROJO-S", "5"}, {3, "", ""}};
  for (const Fila& f : filas) {
    EXPECT_EQ(str(t.art().TextMatrix(f.fila, col::IdArticulo)), f.codigo) << f.fila;
    EXPECT_EQ(str(t.art().TextMatrix(f.fila, col::Cant)), f.cant) << f.fila;
  }
  EXPECT_EQ(t.art().Rows(), 4);  // one empty row after the lines
  EXPECT_EQ(str(t.art().TextMatrix(3, col::Descripcion)), "");
}

TEST(VerificaTalle, LasLineasSiguientesSeSobrescriben) {
  FormTalles t(3);
  t.art().setTextMatrix(2, col::IdArticulo, QStringLiteral("OTRO"));
  t.art().setTextMatrix(3, col::IdArticulo, QStringLiteral("TERCERO"));
  t.reparte({{QStringLiteral("M1|AZUL-L"), "1"}, {QStringLiteral("M1|ROJO-S"), "1"}});
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("distinta a la cantidad original")).answer(ui::vbYes);
  EXPECT_TRUE(t.f.reglas().verificaTalle(QStringLiteral("M1")));
  EXPECT_EQ(str(t.art().TextMatrix(2, col::IdArticulo)), "M1|ROJO-S");
  EXPECT_EQ(str(t.art().TextMatrix(3, col::IdArticulo)), "TERCERO");
  EXPECT_EQ(t.art().Rows(), 4);  // the current row (2) is not the last: nothing added
}

// ---- Lumber-yard totals ----

TEST(MostrarTotalML, MetrosLinealesYCuadradosDeLaGrilla) {
  for (const bool maderera : {true, false}) {
    FormAyudas t(QString(), 2);
    data::Session& s = data::Session::current();
    s.ModoMaderera = maderera;
    s.UnidadesMaderera[7] = QStringLiteral("1");
    ui::FlexGrid& g = t.art();
    g.setRows(4);  // two lines and the empty last one
    for (const auto& [fila, largo, cant, ancho] :
         {std::tuple{1, "2,5", "4", "0,2"}, {2, "3", "1", "0,1"}}) {
      g.setTextMatrix(fila, col::AuxCoeficiente, QLatin1String(largo));
      g.setTextMatrix(fila, col::Cant, QLatin1String(cant));
      g.setTextMatrix(fila, col::Ancho, QLatin1String(ancho));
    }
    g.setRow(2);
    t.f.lblStockInfo[3]->setText(QStringLiteral("ML"));
    t.f.LblMsj->setText(QStringLiteral("antes"));
    t.f.reglas().MostrarTotalML();
    EXPECT_EQ(str(t.f.LblMsj->text()), maderera ? "ML= 13 M2=2,3" : "antes");
    EXPECT_EQ(str(g.TextMatrix(2, col::ControladoPor)), maderera ? "ML" : "");
  }
}

}  // namespace
}  // namespace ayudaslinea_test
