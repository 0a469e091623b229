#pragma once
// "Fecha Operativa": the operating date a point-of-sale workstation sells on. Loading proposes
// the newest ticket, proforma or invoice date (the next day when that day is closed) and makes
// sure the proposed day has its operating-day row of V_MV_COMANDACAB. Accepting refuses a date
// not after the sales closing or a closed day, warns about an earlier open day and an old
// closing, and keeps the date as typed (FechaAceptada).
//
// The window lives hidden between calls: a second showing presents it as it was left. Closing
// it before any date was accepted in the run ends the program (TerminaPrograma); after one,
// closing only closes it.
//
// Dates reach every statement as the one date literal, so the day rows inserted here are found
// by the same comparison on both engines.

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cash {

class FrmFhOperativa : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFhOperativa(QWidget* parent = nullptr);
  ~FrmFhOperativa() override;

  QLineEdit* txtFields(int Index) const;
  QPushButton* CmdSearch = nullptr;
  QLabel* LblTit8 = nullptr;

  // What ends the program when the window closes before an acceptance (the voucher form's end,
  // in the program).
  std::function<void()> TerminaPrograma;
  // The date last accepted, as the box held it.
  QString FechaAceptada;

  void Form_Load();
  QDate UltimaFecha();
  void ValidaFhOperativa();
  void CampoValida(QLineEdit& Texto);
  void CmdSearch_Click();

  bool mError = false;

  // Closed from its control box (or Esc).
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TXTFIELDS_KeyDown(QLineEdit& Caja, int& KeyCode, int Shift);
  bool cargado_ = false;
};

}  // namespace cash
