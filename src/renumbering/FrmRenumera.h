#pragma once
// "Renumeración de Comprobantes": one stored voucher, or a run of consecutive numbers, moved
// from an origin identity to a destination identity (optionally within a range of dates),
// each number through the renumbering copy. It is the start window of the standalone
// renumbering program (kProgramaRenumera), whose start-up its load runs; the sales program
// never loads it and calls the copy directly.
//
// A run disables "&Renumerar" and "Salir" until its last number and yields to the event loop
// once per number, so a click during a run does nothing.

#include "renumbering/Renumeracion.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace renumbering {

// The standalone renumbering program's identity (DB_Dll::programa()).
inline constexpr const char* kProgramaRenumera = "V_MV_RENUMERA";

class FrmRenumera : public QDialog {
  Q_OBJECT

 public:
  explicit FrmRenumera(QWidget* parent = nullptr);
  ~FrmRenumera() override;

  QLineEdit* TXTFIELDS(int Index) const;
  QLineEdit* Campo(const QString& DataField) const;
  QPushButton* Command1 = nullptr;  // "&Renumerar"
  QPushButton* Command2 = nullptr;  // "Salir"
  QLabel* LblMensaje = nullptr;
  std::array<QLabel*, 4> lbl01{};
  QLabel* Label2 = nullptr;
  QCheckBox* ChkElectronica = nullptr;
  QCheckBox* ChkFinalizada = nullptr;

  // The copy this window runs, fed with the window's boxes.
  Renumeracion Copia;
  // What "Salir" ends (the application, in the program); tests put their own.
  std::function<void()> TerminaPrograma;

  // The start-up of the program (false when it must end) and the window's set-up.
  bool Form_Load();
  void Command1_Click();
  void Command2_Click();
  void ChkElectronica_Click();

  // The copy and its variant with the window's boxes.
  void GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                bool SoloDevolverSentencia, QString& SentenciaSQL);
  void ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                        const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra);

  // ---- Further public operations, which nothing in the system calls (FrmRenumeraOperaciones.cpp) ----
  // The letter for the company's and the account's VAT conditions and the type's next number
  // at the point of sale, written into the destination boxes.
  void AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra, const QString& Cuenta);
  // The VAT accounts of a condition from the first row of TA_CUENTASIVA (purchase / sales side);
  // a condition without accounts, or an empty table, leaves them as they were.
  void ObtieneCuentaIVACF(int16_t CondIVA, QString& CuentaIVA, QString& CuentaIVAREC);
  void ObtieneCuentaIVADF(int16_t CondIVA, QString& CuentaIVA, QString& CuentaIVAREC);
  // The series' last number of a type and system for a letter, when the series' point of sale
  // is Suc: written, or handed back as SQL with GenerarSQL.
  void GrabaUltimoCpte(const QString& TC, const QString& Sistema, const QString& Suc, const QString& Nro, const QString& Letra,
                       bool GenerarSQL, QString& SQLCpte);
  // The hidden purchase-order option of a run ("OC" with ChkFinalizada): the receipts' stock
  // rows of the old order repointed to the new one when only the new one is stored.
  void OpcionOrdenCompra(double Numero);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void leeCajas();
  // The copy of the number the boxes show now.
  void copiaDe();
  bool corriendo_ = false;
};

}  // namespace renumbering
