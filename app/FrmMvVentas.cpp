/*
 * Ties the application's start-up and closing to one window: Form_Load must run before it is
 * shown, and closing it ends the session.
 */
#include "FrmMvVentas.h"

#include "data/AccessLog.h"
#include "data/FormSetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

using namespace data;

FrmMvVentas::FrmMvVentas(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FrmMvVentas"));
  setWindowTitle(QStringLiteral("Carga de Comprobantes de Ventas"));
  auto* centro = new QLabel(this);
  centro->setObjectName(QStringLiteral("LblCentro"));
  centro->setAlignment(Qt::AlignCenter);
  setCentralWidget(centro);
  resize(900, 600);
}

ResultadoInicio FrmMvVentas::Form_Load() {
  const ResultadoInicio r = IniciaAplicacion(3);
  // iniciado_ stays false here, so closing the window ends no session.
  if (!r.iniciado()) return r;
  iniciado_ = true;
  ConfiguraFormulario(*this);
  AplicaSkin(*this);
  CreaPanelesBarraEstado(*statusBar());
  MuestraBarraEstado(*statusBar(), QString());
  return r;
}

void FrmMvVentas::closeEvent(QCloseEvent* event) {
  // A second close event must not end the session again.
  if (iniciado_ && !cerrado_) {
    cerrado_ = true;
    CierraSesion();
  }
  event->accept();
}
