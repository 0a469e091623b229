// The lot, series and position prompts with recording entry forms.
#include "stock/PideLotes.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "stock/StockFixture.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>

namespace pidelotes_test {
namespace {

namespace col = common::ColArticulo;
using namespace stock;

// What a prompt did with its form, in order, and what the form held at each step.
struct Registro {
  int creados = 0;
  QStringList pasos;
  FrmCargaLotesySeries* ultima = nullptr;
};

class CargaFalsa : public FrmCargaLotesySeries {
 public:
  explicit CargaFalsa(Registro& r) : r_(r) { r_.ultima = this; }
  ~CargaFalsa() override { r_.pasos << QStringLiteral("descargado"); r_.ultima = nullptr; }
  void CargaDatos() override {
    r_.pasos << QStringLiteral("CargaDatos:") + (lblArticulo.isEmpty() ? QStringLiteral("sin etiqueta") : lblArticulo);
    preparadoLotes = QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|L2") + QChar(0xFF) + QStringLiteral("|");
  }
  void CmdAceptar_Click() override {
    r_.pasos << QStringLiteral("Aceptar");
    Lotes = preparadoLotes;
    Series = QStringLiteral("|2|1|");
    Cantidad = 3;
  }
  void MuestraModal() override {
    r_.pasos << QStringLiteral("Modal:") + lblArticulo;
    if (acepta) CmdAceptar_Click();
  }
  bool acepta = true;
  QString preparadoLotes;

 private:
  Registro& r_;
};

class PosicionFalsa : public FrmLoteyPosicion {
 public:
  explicit PosicionFalsa(Registro& r) : r_(r) {}
  void CargaDatos() override { r_.pasos << QStringLiteral("CargaDatos"); consulta = EsConsultaDePosicionLote; }
  void MuestraModal() override {
    r_.pasos << QStringLiteral("Modal:") + lblArticulo;
    Posiciones = QStringLiteral(" |P1*2| ");
    Lotes = QStringLiteral(" |L1| ");
  }
  bool consulta = false;

 private:
  Registro& r_;
};

class Prompts : public ::testing::Test {
 protected:
  stocktest::SesionStock sesion{QStringLiteral(
      "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'DepositoDefault', '2', 0)\n")};
  Registro reg;
  bool cancela = false;
  bool consulta = false;
  DialogosLotes dialogos{
      [this] {
        auto f = std::make_unique<CargaFalsa>(reg);
        f->acepta = !cancela;
        ++reg.creados;
        return f;
      },
      [this] {
        ++reg.creados;
        auto f = std::make_unique<PosicionFalsa>(reg);
        return f;
      }};
  ui::FlexGrid g{4, col::kColumnas};

  void linea(int r, const char* art, const char* lotes, const char* cantidades) {
    g.setTextMatrix(r, col::IdArticulo, QString::fromUtf8(art));
    g.setTextMatrix(r, col::AuxNroLote, QString::fromUtf8(lotes));
    g.setTextMatrix(r, col::AuxNroSerie, QString::fromUtf8(cantidades));
  }
};

TEST_F(Prompts, LasCantidades0NoAbrenFormulario) {
  QString serie = QStringLiteral("s"), lote = QStringLiteral("l");
  PideSerieLote(dialogos, QStringLiteral("1001"), 0, QStringLiteral("|A|"), QStringLiteral("|B|"), serie, lote, true,
                false, false);
  EXPECT_TRUE(serie.isEmpty() && lote.isEmpty());
  QString pos = QStringLiteral("p");
  lote = QStringLiteral("l");
  PidePosicionLote(dialogos, QStringLiteral("1001"), QStringLiteral("UN"), 0, QStringLiteral("1"), QString(), QString(),
                   pos, lote, true, true);
  EXPECT_TRUE(pos.isEmpty() && lote.isEmpty());
  double cantidad = 0;
  QString deposito, lotes = QStringLiteral("|X|"), cantidades = QStringLiteral("|9|");
  PideSerieLote_Salidas(dialogos, g, QStringLiteral("1001"), QStringLiteral("Tornillo"), cantidad, QString(), QString(),
                        lotes, cantidades, true, false, false, deposito, true);
  EXPECT_EQ(str(lotes), "|X|");
  EXPECT_EQ(str(cantidades), "|9|");
  EXPECT_EQ(str(deposito), "2");  // the default warehouse was taken before the quantity was looked at
  EXPECT_EQ(reg.creados, 0);
}

TEST_F(Prompts, EntradaDevuelveLoQueElFormularioArmoRecortado) {
  QString serie, lote;
  PideSerieLote(dialogos, QStringLiteral("1001"), 3, QStringLiteral("|S0|"), QStringLiteral("|L0|"), serie, lote, true,
                true, false);
  EXPECT_EQ(reg.creados, 1);
  EXPECT_EQ(reg.pasos, (QStringList{QStringLiteral("CargaDatos:sin etiqueta"), QStringLiteral("Modal:1001"),
                                    QStringLiteral("Aceptar"), QStringLiteral("descargado")}));
  EXPECT_EQ(str(serie), "|2|1|");
  EXPECT_EQ(lote, QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|L2") + QChar(0xFF) + QStringLiteral("|"));
}

TEST_F(Prompts, SalidasSinMostrarCorreElAceptarSobreLoPreparado) {
  linea(1, "1001", "|L1|", "|3|");
  linea(2, "1002", "|L9|", "|9|");
  linea(3, "1001", "|L2|", "|2|");
  double cantidad = 5;
  QString deposito, lotes, cantidades;
  DialogosLotes d = dialogos;
  d.CargaLotesySeries = [&] {
    auto f = std::make_unique<CargaFalsa>(reg);
    ++reg.creados;
    return f;
  };
  PideSerieLote_Salidas(d, g, QStringLiteral("1001"), QStringLiteral("Tornillo"), cantidad, QStringLiteral("|L1|"),
                        QStringLiteral("|1|"), lotes, cantidades, true, false, false, deposito, false);
  EXPECT_EQ(reg.pasos, (QStringList{QStringLiteral("CargaDatos:sin etiqueta"), QStringLiteral("Aceptar"),
                                    QStringLiteral("descargado")}));
  EXPECT_EQ(lotes, QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|L2") + QChar(0xFF) + QStringLiteral("|"));
  EXPECT_EQ(str(cantidades), "|2|1|");
  EXPECT_EQ(cantidad, 3);
  EXPECT_EQ(str(deposito), "2");
}

TEST_F(Prompts, SalidasLeDaAlFormularioLoQueLaGrillaYaTiene) {
  linea(1, "1001", "|L1|", "|3|");
  linea(2, "1002", "|L9|", "|9|");
  linea(3, "1001", "|L2|", "|2|");
  double cantidad = 5;
  QString deposito = QStringLiteral(" 7 "), lotes, cantidades;
  struct Visto {
    QString deposito, lotes, series, existentes, seriesExistentes, etiqueta;
    bool consulta = false, mostrar = false;
  } visto;
  class Espia : public CargaFalsa {
   public:
    Espia(Registro& r, Visto& v) : CargaFalsa(r), v_(v) {}
    void CargaDatos() override {
      v_.deposito = Deposito;
      v_.lotes = Lotes;
      v_.series = Series;
      v_.existentes = LotesExistentes;
      v_.seriesExistentes = SeriesExistentes;
      v_.consulta = EsConsultaDeSerieLote;
    }
    void MuestraModal() override {
      v_.etiqueta = lblArticulo;
      v_.mostrar = MostrarForm;
      // Cancelled: nothing is built.
    }
    Visto& v_;
  };
  DialogosLotes d;
  d.CargaLotesySeries = [&] { return std::make_unique<Espia>(reg, visto); };
  PideSerieLote_Salidas(d, g, QStringLiteral("1001"), QStringLiteral("Tornillo"), cantidad, QStringLiteral("|L1|"),
                        QStringLiteral("|1|"), lotes, cantidades, true, false, false, deposito, true);
  EXPECT_EQ(str(visto.deposito), "   7");
  EXPECT_EQ(str(visto.lotes), "|L1|");
  EXPECT_EQ(str(visto.series), "|1|");
  EXPECT_EQ(str(visto.existentes), "|L1|L2|");
  EXPECT_EQ(str(visto.seriesExistentes), "|3|2|");
  EXPECT_TRUE(visto.consulta);
  EXPECT_TRUE(visto.mostrar);
  EXPECT_EQ(str(visto.etiqueta), "1001 - Tornillo");
  // A cancelled form gives back the lists it was handed.
  EXPECT_EQ(str(lotes), "|L1|");
  EXPECT_EQ(str(cantidades), "|1|");
  EXPECT_EQ(cantidad, 5);
}

TEST_F(Prompts, LotesDeLaGrillaDeUnArticulo) {
  struct Caso {
    const char* nombre;
    const char* art1;
    const char* lotes1;
    const char* cant1;
    const char* art3;
    const char* lotes;
    const char* cantidades;
  } casos[] = {
      {"dos lineas", "1001", "|L1|", "|3|", "1001", "|L1|L2|", "|3|2|"},
      {"sin importar mayusculas", "ab1", "|L1|", "|3|", "AB1", "|L1|L2|", "|3|2|"},
      {"otro articulo", "1001", "|L1|", "|3|", "1003", "|L1|", "|3|"},
      {"la primera vacia", "1001", "", "", "1001", "|L2|", "|2|"},  // the next one is taken whole
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    g = ui::FlexGrid(4, col::kColumnas);
    linea(1, k.art1, k.lotes1, k.cant1);
    linea(2, "1002", "|L9|", "|9|");
    linea(3, k.art3, "|L2|", "|2|");
    QString lotes = QStringLiteral("viejo"), cantidades = QStringLiteral("viejo");
    CuentaLotesEnGrilla(g, QString::fromUtf8(k.art1).toUpper(), lotes, cantidades);
    EXPECT_EQ(str(lotes), k.lotes);
    EXPECT_EQ(str(cantidades), k.cantidades);
  }
}

TEST_F(Prompts, LaPosicionConsultaCuandoHayUnaRespuestaAnterior) {
  struct Caso {
    const char* posicionAnt;
    const char* loteAnt;
    bool consulta;
  } casos[] = {{"", "", false}, {"|P1*1|", "", true}, {"", "|L1|", true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.posicionAnt) + "/" + k.loteAnt);
    bool visto = true;
    DialogosLotes d;
    d.LoteyPosicion = [&] {
      class Espia : public PosicionFalsa {
       public:
        Espia(Registro& r, bool& v) : PosicionFalsa(r), v_(v) {}
        void CargaDatos() override { v_ = EsConsultaDePosicionLote; }
        bool& v_;
      };
      return std::make_unique<Espia>(reg, visto);
    };
    QString pos, lote;
    PidePosicionLote(d, QStringLiteral("1001"), QStringLiteral("UN"), 2, QStringLiteral("1"),
                     QString::fromUtf8(k.posicionAnt), QString::fromUtf8(k.loteAnt), pos, lote, true, true);
    EXPECT_EQ(visto, k.consulta);
    EXPECT_EQ(str(pos), "|P1*2|");
    EXPECT_EQ(str(lote), "|L1|");
  }
}

TEST_F(Prompts, SinFabricaNoSeAbreNada) {
  QString serie = QStringLiteral("s"), lote = QStringLiteral("l");
  PideSerieLote(DialogosLotes{}, QStringLiteral("1001"), 3, QString(), QString(), serie, lote, true, false, false);
  EXPECT_EQ(str(serie), "s");
  EXPECT_EQ(str(lote), "l");
}

}  // namespace
}  // namespace pidelotes_test
