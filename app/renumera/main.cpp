// ventas-renumera: the family's renumbering program, whose start window is the renumbering
// window; it starts with the same connection command line as the sales program.
#include "common/ServiciosComunes.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "data/StartupArgumentos.h"
#include "lookup/ServiciosInicio.h"
#include "renumbering/FrmRenumera.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <vector>

int main(int argc, char** argv) {
  // Qt and the start-up read the arguments from a copy; the process's own lose their secrets.
  std::vector<QByteArray> copias;
  for (int i = 0; i < argc; ++i) copias.emplace_back(argv[i]);
  std::vector<char*> punteros;
  for (QByteArray& c : copias) punteros.push_back(c.data());
  punteros.push_back(nullptr);
  data::BorraSecretosArgumentos(argc, argv);
  int n = argc;
  QApplication app(n, punteros.data());
  QCoreApplication::setApplicationName(QStringLiteral("ventas-renumera"));
  common::InstalaServiciosComunes();
  lookup::InstalaServiciosInicio();
  data::gDB().setPrograma(QLatin1String(renumbering::kProgramaRenumera));
  data::setLineaComandosProceso(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
  data::BorraSecretosArgumentos(argc, punteros.data());
  int codigo = 0;
  {
    renumbering::FrmRenumera ventana;
    if (!ventana.Form_Load()) {
      data::Session::reset();
      return 1;
    }
    ventana.show();
    codigo = app.exec();
  }
  data::Session::reset();
  return codigo;
}
