#include "platform/helper/ClsVistaConsulta.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace helper {

void ClsVistaConsulta::MuestraConsulta(const QString& sql, const QString& cadenaConexion, const QString& titulo) const {
  db::Connection conexion;
  db::Recordset rs;
  QStringList columnas;
  QList<QStringList> filas;
  try {
    conexion.Open(cadenaConexion);
    rs.Open(sql, &conexion);
    for (int c = 0; c < rs.fieldCount(); ++c) columnas << rs.Fields(c).Name();
    for (; !rs.EOF(); rs.MoveNext()) {
      QStringList fila;
      for (int c = 0; c < rs.fieldCount(); ++c) fila << rt::toText(rs.value(c));
      filas << fila;
    }
    rs.Close();
    conexion.Close();
  } catch (const rt::RuntimeError& e) {
    const QString detalle = conexion.errors().isEmpty() ? e.description() : conexion.errors().summary();
    ui::MsgBox(QStringLiteral("No se pudo ejecutar la consulta.\r\n") + detalle, ui::vbCritical, titulo);
    return;
  }

  QDialog ventana;
  ventana.setObjectName(QStringLiteral("FrmVistaConsulta"));
  ventana.setWindowTitle(titulo);
  auto* grilla = new QTableWidget(static_cast<int>(filas.size()), static_cast<int>(columnas.size()), &ventana);
  grilla->setObjectName(QStringLiteral("Grilla"));
  grilla->setHorizontalHeaderLabels(columnas);
  grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int f = 0; f < filas.size(); ++f)
    for (int c = 0; c < columnas.size(); ++c) grilla->setItem(f, c, new QTableWidgetItem(filas[f][c]));
  grilla->resizeColumnsToContents();
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &ventana);
  QObject::connect(botones, &QDialogButtonBox::rejected, &ventana, &QDialog::reject);
  auto* capa = new QVBoxLayout(&ventana);
  capa->addWidget(grilla);
  capa->addWidget(botones);
  ventana.resize(720, 420);
  ui::dialogs().showModal(ventana);
}

ClsVistaConsulta& vistaConsulta() {
  static ClsVistaConsulta instancia;
  return instancia;
}

}  // namespace helper
