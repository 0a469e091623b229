#pragma once
// Stands where the voucher form will be: the program's first window, whose load runs the
// start-up and whose closing writes the leaving time of the run.

#include "data/Startup.h"

#include <QMainWindow>

class FrmMvVentas : public QMainWindow {
  Q_OBJECT

 public:
  explicit FrmMvVentas(QWidget* parent = nullptr);

  // The start-up, then the common set-up, the skin and the status bar. When the result is not
  // a start the window must not be shown: the program ends with its code.
  data::ResultadoInicio Form_Load();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool iniciado_ = false;
  bool cerrado_ = false;
};
