#pragma once
// The connection dialog "Control de Acceso": user, password, database, server and engine.
// Choosing "SQLite" makes the database box the file path and the server "SQLITE".

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace data {


class frmAcceso : public QDialog {
  Q_OBJECT

 public:
  // Entries of CboPlataformaDB.
  enum Plataforma { kSqlServer = 0, kOracle = 1, kSqlite = 2 };

  explicit frmAcceso(QWidget* parent = nullptr);

  // True after "Aceptar", false after "Cancelar" or closing the window.
  bool Aceptar = false;

  QLabel* LblUsuario;
  QLineEdit* TxtUserId;
  QLabel* LblContrasena;
  QLineEdit* TxtUserPassword;
  QLabel* LblBaseDatos;
  QLineEdit* TxtDbName;
  QToolButton* CmdBuscarDb;  // picks the SQLite file
  QLabel* LblServidor;
  QLineEdit* TxtServidor;
  QLabel* LblPlataforma;
  QComboBox* CboPlataformaDB;
  QPushButton* CmdAceptar;
  QPushButton* CmdCancelar;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void plataformaCambiada(int index);
  void buscaBaseDatos();

  QString servidorTecleado_;  // what the server box held before "SQLite" was chosen
  int plataformaAnterior_ = kSqlServer;
};

}  // namespace data
