#include "common/BuscaCodigo.h"

#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Command.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCoreApplication>
#include <QWidget>


namespace common {

namespace {

using common::es;

bool sinBusqueda(const QString& tag) {
  static const char* const kRecortados[] = {"TA_CODIGOSPOSTALES", "ZONA"};
  static const char* const kTalCual[] = {"V_MA_PRECIOSCAB", "CLASEPR", "VT_MAPINFO_CALLES", "MAPINFO_LOCALIDADES",
                                         "MAPINFO_LOCALIDADESCP", "AP_COMPROBANTES", "NROPRCOSTO", "REC", "OT_E",
                                         "MA_CUENTASSUC"};
  const QString recortado = rt::Trim(tag);
  for (const char* t : kRecortados)
    if (es(recortado, t)) return true;
  for (const char* t : kTalCual)
    if (es(tag, t)) return true;
  return false;
}

bool abreBusqueda(int key) {
  return key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) || (key >= 96 && key <= 122) ||
         key == 46 || key == 8;
}

// Mode "0": the box's offset summed over its containers, the outermost walked (the form)
// left out.
QPoint posicionEnFormulario(const QWidget& texto) {
  int left = ui::Left(&texto);
  int top = ui::Top(&texto);
  std::vector<const QWidget*> contenedores;
  for (const QWidget* c = ui::Container(&texto); c && contenedores.size() < 5; c = ui::Container(c)) {
    contenedores.push_back(c);
  }
  for (std::size_t i = 0; i + 1 < contenedores.size(); ++i) {
    left += ui::Left(contenedores[i]);
    top += ui::Top(contenedores[i]);
  }
  return QPoint(left, top - 20);
}

}  // namespace

void BuscaCodigoTabla(ui::BusquedaCodigoControl& busqueda, QWidget& texto, int KeyCode, const QString& modo) {
  // Every failing step is passed over, as the routine's error trap did.
  rt::StepRunner paso(QStringLiteral("BuscaCodigoTabla"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  const auto ignora = [&paso](auto&& f) { paso.intenta(f); };
  const QString tagOriginal = ui::Tag(&texto);
  if (sinBusqueda(tagOriginal)) return;
  QString tag = tagOriginal;
  if (es(tag, "Vt_TA_Cpte")) {
    tag = QStringLiteral("V_TA_Cpte");
    ui::setTag(&texto, tag);
  }

  bool abre = abreBusqueda(KeyCode);
  if (abre) ignora([&] { abre = busqueda.BusquedaDisponible(tag) && !busqueda.Visible(); });
  if (abre) {
    ignora([&] {
      QPoint donde(0, 0);
      if (modo == QLatin1String("0")) donde = posicionEnFormulario(texto);
      else if (modo == QLatin1String("1")) donde = QPoint(ui::Left(&texto), ui::Top(&texto) - 20);
      busqueda.Move(donde.x(), donde.y());
    });
    ignora([&] {
      const int ancho = ui::Width(&texto);
      busqueda.setWidth(ancho > 3900 ? ancho : (es(tag, "FECHA") ? 2295 : 3900));
    });
    ignora([&] { busqueda.setHeight(10 * ui::Height(&texto)); });
    // The offsets above assume the field's containers are the form's frames; the box knows where
    // the field really shows.
    ignora([&] { busqueda.ColocaJuntoA(texto); });
    ignora([&] { busqueda.setVisible(true); });
    ignora([&] { busqueda.SetFocus(); });
    ignora([&] {
      if (!busqueda.Tabla().isEmpty()) return;
      busqueda.setTabla(tag.contains(QLatin1String("FIS_"), Qt::CaseInsensitive) ? tag.mid(4) : tag);
    });
    ignora([&] { busqueda.setBuscar(ui::Text(&texto)); });
    ignora([&] { busqueda.Busqueda(); });
    ignora([&] { ui::setText(&texto, busqueda.CodigoAnt()); });
    bool vacia = false;
    ignora([&] { vacia = busqueda.SinCandidatos(); });
    if (vacia) {
      // Nothing to pick: the field keeps the focus and the keys that follow.
      ignora([&] { busqueda.setVisible(false); });
      ignora([&] { texto.setFocus(Qt::OtherFocusReason); });
    } else {
      ignora([&] { busqueda.setVisible(true); });
    }
  }
  ui::setTag(&texto, tagOriginal);
}

QString sp_Cfg(const QString& Campo, QString& ValorAux) {
  // Retry would run the procedure again for nothing: only Ignore goes on.
  StepRunner paso(QStringLiteral("sp_Cfg"), 18, [](const rt::RuntimeError& e, int botones, const QString& rutina) {
    const int r = ManejaError(e, botones, rutina);
    return r == StepRunner::kIgnorar ? r : 0;
  });
  db::Command cmd;
  std::unique_ptr<db::Recordset> rs;
  QString valor;
  QString aux;
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      cmd.ActiveConnection = &data::gDB().gCnn();
      cmd.CommandText = QStringLiteral("sp1_getCfg");
      cmd.CommandType = db::adCmdStoredProc;
      cmd.addParameter(QStringLiteral("@Campo"), db::adChar, db::adParamInput, 50, rt::Value(Campo));
    });
    paso([&] {
      // A click waiting in the queue is handled before the read, as the old routine let it.
      QCoreApplication::processEvents();
      rs = cmd.Execute();
      cmd = db::Command{};
    });
    paso([&] {
      if (!rs || rs->State() != db::adStateOpen || rs->EOF()) {
        valor = QStringLiteral(" ");
        aux.clear();
      } else {
        valor = rt::toText(helper::utiles().ValorCampo(rs->value(QStringLiteral("Valor"))));
        aux = rt::toText(helper::utiles().ValorCampo(rs->value(QStringLiteral("ValorAux"))));
      }
    });
    paso([&] {
      static const char* const kMensajes[] = {"Mensaje_Respuesta", "Mensaje_Recibido", "Mensaje_Bienvenida",
                                              "Mensaje_FueraHorario", "Mensaje_ContactosIgnorados",
                                              "TEXTOCONEXION_DEFAULT"};
      for (const char* k : kMensajes)
        if (es(Campo, k) && valor.isEmpty() && !aux.isEmpty()) valor = aux;
    });
  });
  if (!completa) {
    ValorAux.clear();
    return QString();
  }
  ValorAux = aux;
  return valor;
}

QString sp_Cfg(const QString& Campo) {
  QString aux;
  return sp_Cfg(Campo, aux);
}

}  // namespace common
