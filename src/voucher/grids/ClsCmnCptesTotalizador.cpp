// The totals grid of the fourth detail tab: a summary row per visible detail tab (its caption,
// its counted lines and its total) and the article groups under the article summary.
#include "voucher/grids/ClsCmnCptes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"

#include <cmath>

namespace voucher {

namespace {

namespace CR = common::ColResumen;

// Row colours (0x00BBGGRR).
constexpr ui::FlexGrid::OleColor kColorResumen = 0xC0FFFF;  // light yellow
constexpr ui::FlexGrid::OleColor kColorGrupo = 0xC0E0FF;    // light orange
constexpr ui::FlexGrid::OleColor kColorFinal = 0xFF0000;    // blue

QString sinNulos(const QString& texto) {
  return helper::utiles().QuitaCaracteres(texto, QString(QChar(255)), QString(QChar(0)));
}

bool cuenta(const ui::FlexGrid& g, int fila) { return !rt::Trim(g.TextMatrix(fila, 0)).isEmpty(); }

QString textoNumero(double valor) { return rt::CStr(rt::Value(valor)); }

struct Agrupamiento {
  int columna;
  QString tabla;  // empty: no description
  QString clave;
};

Agrupamiento agrupamiento(bool porRubro, bool porTipo) {
  if (porRubro) return {common::ColArticulo::AuxRubroArticulo, QStringLiteral("V_ta_Rubros"), QStringLiteral("IdRubro")};
  // The article types are keyed by IdTipo (the one table of brands, see db/schema).
  if (porTipo) return {common::ColArticulo::AuxTipoArticulo, QStringLiteral("V_ta_TipoArticulo"), QStringLiteral("IdTipo")};
  return {common::ColArticulo::IdArticulo, QString(), QString()};
}

}  // namespace

int32_t ClsCmnCptes::BuscaEnLista(const QString& Clave) const {
  const QString buscada = rt::Trim(Clave);
  for (size_t i = 0; i < ListaTotalizador.size(); ++i) {
    if (rt::Trim(sinNulos(ListaTotalizador[i].Clave)).compare(buscada, Qt::CaseInsensitive) == 0)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void ClsCmnCptes::TotalizadorControl(ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                                     ui::FlexGrid& MSFlexGrid4, const ControlPestanias& SSTab1, bool AbiertoPorRubro,
                                     bool AbiertoPorTipo) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  rt::StepRunner paso(QStringLiteral("TotalizadorControl"), [&](rt::RuntimeError& e) {
    return base.TratamientoErrores(e, 18, QStringLiteral("TotalizadorControl"));
  });
  ui::FlexGrid& g = MSFlexGrid4;
  // Writes into the last row, colours it and opens the next one: an empty row always ends it.
  auto cierraFila = [&](ui::FlexGrid::OleColor color) {
    const int fila = g.Rows() - 1;
    PintarFila(fila, g, color);
    g.setRows(fila + 2);
  };

  paso.ejecuta([&] {
    paso([&] { g.setRows(2); });

    if (SSTab1.TabVisible(0)) {
      int32_t lineas = 0;
      int32_t minutos = 0;
      for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
        paso([&] {
          if (!cuenta(MSFlexGrid1, r)) return;
          const double m = common::ConvierteHora(MSFlexGrid1.TextMatrix(r, common::ColTarea::Cantidad),
                                                 QStringLiteral("HHHH"), QStringLiteral("MM"), true);
          int32_t suma = 0;
          if (__builtin_add_overflow(minutos, rt::CLng(rt::Value(m)), &suma))
            rt::raiseOverflow();
          minutos = suma;
          ++lineas;
        });
      }
      paso([&] {
        const int fila = g.Rows() - 1;
        g.setTextMatrix(fila, CR::Descripcion, SSTab1.TabCaption(0));
        g.setTextMatrix(fila, CR::CantidadItems, QString::number(lineas));
        g.setTextMatrix(fila, CR::Cantidad, QString::number(minutos / 60) + QLatin1Char(':') + QString::number(minutos % 60));
        cierraFila(kColorResumen);
      });
    }

    if (SSTab1.TabVisible(1)) {
      const Agrupamiento a = agrupamiento(AbiertoPorRubro, AbiertoPorTipo);
      int32_t lineas = 0;
      double total = 0;
      paso([&] { ListaTotalizador.assign(1, GrupoTotalizador{}); });
      for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
        paso([&] {
          if (!cuenta(MSFlexGrid2, r)) return;
          const QString clave = rt::Trim(MSFlexGrid2.TextMatrix(r, a.columna));
          const double cantidad = u.TextoADouble(MSFlexGrid2.TextMatrix(r, common::ColArticulo::Cant));
          const int32_t i = BuscaEnLista(clave);
          if (i < 0) {
            ListaTotalizador.push_back({clave, textoNumero(cantidad)});
          } else {
            GrupoTotalizador& grupo = ListaTotalizador[static_cast<size_t>(i)];
            grupo.Total = textoNumero(u.TextoADouble(grupo.Total) + cantidad);
          }
          ++lineas;
          total += cantidad;
        });
      }
      paso([&] {
        const int fila = g.Rows() - 1;
        g.setTextMatrix(fila, CR::Descripcion, SSTab1.TabCaption(1));
        g.setTextMatrix(fila, CR::CantidadItems, QString::number(lineas));
        g.setTextMatrix(fila, CR::Cantidad, textoNumero(total));
        cierraFila(kColorResumen);
      });
      if (lineas > 0) {
        for (size_t i = 0; i < ListaTotalizador.size(); ++i) {
          paso([&] {
            const GrupoTotalizador& grupo = ListaTotalizador[i];
            QString descripcion;
            if (!a.tabla.isEmpty())
              descripcion = base.DatosTabla(a.tabla, rt::Trim(sinNulos(grupo.Clave)), QStringLiteral("Descripcion"),
                                            a.clave, rt::Value(int32_t(8)), QString(), true, false);
            const int fila = g.Rows() - 1;
            g.setTextMatrix(fila, CR::Descripcion, grupo.Clave + QLatin1Char('-') + descripcion);
            g.setTextMatrix(fila, CR::Cantidad, grupo.Total);
            cierraFila(kColorGrupo);
          });
        }
      }
    }

    if (SSTab1.TabVisible(2)) {
      int32_t lineas = 0;
      for (int r = 1; r < MSFlexGrid3.Rows(); ++r)
        if (cuenta(MSFlexGrid3, r)) ++lineas;
      paso([&] {
        const int fila = g.Rows() - 1;
        g.setTextMatrix(fila, CR::Descripcion, SSTab1.TabCaption(2));
        g.setTextMatrix(fila, CR::CantidadItems, QString::number(lineas));
        cierraFila(kColorResumen);
      });
    }

    paso([&] { PintarFila(g.Rows() - 1, g, kColorFinal); });
  });
}

}  // namespace voucher
