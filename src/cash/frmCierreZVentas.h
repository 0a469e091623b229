#pragma once
// "CIERRE Z": the X closing of the session's cash box (a change of shift: the day's totals so
// far, everything left open) and the Z closing (the day closed and printed), after which the
// window starts the family's follow-up programs as the settings ask (the day's proforma
// conversion, waited for; the exchange of sales and of articles and prices with the central
// server, not waited for), tells the operator and ends the program.
//
// No secret rides on a follow-up program's command line, which every user of the machine can
// read: "@Password=" stays empty and the password of the line's connection travels in the
// child's environment (kVariableClave). A program that cannot start is reported for 20 seconds
// and the closing goes on.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cash {

// Where a follow-up program finds the password of its command line's connection.
inline constexpr const char* kVariableClave = "VENTAS_CLAVE_CONEXION";
// The settings naming the follow-up programs' files (in the program folder), and their names
// when the settings are blank.
inline constexpr const char* kCfgProgramaDiferidos = "PROGRAMA_PROCESOS_DIFERIDOS";
inline constexpr const char* kCfgProgramaIntercambio = "PROGRAMA_INTERCAMBIO_TPV";
inline constexpr const char* kProgramaDiferidos = "procesos-diferidos";
inline constexpr const char* kProgramaIntercambio = "intercambio-tpv";

class frmCierreZVentas : public QDialog {
  Q_OBJECT

 public:
  explicit frmCierreZVentas(QWidget* parent = nullptr);
  ~frmCierreZVentas() override;

  // ---- Set by the opener ----
  QString FhOperativa;
  QString IdCaja;

  // ---- Controls ----
  QLineEdit* txtfields(int Index) const;
  QComboBox* cmbCajas = nullptr;
  QCheckBox* chkPorPantalla = nullptr;
  QPushButton* cmdCierreX = nullptr;
  QPushButton* CmdImprimir = nullptr;
  QPushButton* cmdSalir = nullptr;
  std::array<QLabel*, 3> lblPaso{};  // the three steps of a Z
  QLabel* lblAviso = nullptr;         // what the station does after the Z

  // The closing generator (GeneraCierreCaja in the program) and the program's end (the voucher
  // form's unload and the application's exit in the program); tests put their own.
  std::function<void(bool EsZ, QString& IdCaja, QString& Fecha, bool PorPantalla)> Cierre;
  std::function<void()> TerminaPrograma;

  void Form_Load();
  void cmdCierreX_Click();
  void CmdImprimir_Click();
  void cmdSalir_Click();

  // The cash box code the list shows: the last five characters of its text, trimmed.
  QString CajaElegida() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void marcaPaso(int paso, bool negrita);
  // Starts a follow-up program with its items; false after the "ERROR" message when it could
  // not start.
  bool iniciaPrograma(const QString& programa, const QString& items, const QString& clave, bool espera,
                      const QString& avisoFalla);
  QString rutaPrograma(const char* clave, const char* porDefecto) const;

  bool cargado_ = false;
  bool cerrando_ = false;
};

}  // namespace cash
