#pragma once
// Helpers of the totals window's tests: a fresh session on a test database (or the demo one),
// a voucher form that records what the window asks of it, and the window over them.

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/ComprobanteTotales.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace payments::test {

inline rt::Money M(const char* texto) { return rt::Money::fromDouble(QString::fromLatin1(texto).toDouble()); }
// An amount as the window writes it (regional text).
inline rt::Money M2(const QString& texto) { return helper::utiles().TextoACurrency(texto); }

inline QString lit(const QString& s) {
  return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
}

// A settings row.
inline QString cfg(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', ") +
         lit(clave) + QStringLiteral(", ") + lit(valor) + QStringLiteral(", 0)\n");
}

// A payment account.
inline QString cuenta(const QString& codigo, const QString& opcional, const QString& descripcion,
                      const QString& medio) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago) VALUES (") +
         lit(codigo) + QStringLiteral(", ") + lit(descripcion) + QStringLiteral(", ") + lit(opcional) +
         QStringLiteral(", ") + lit(medio) + QStringLiteral(")\n");
}

inline void abreComoPrincipal(testsupport::TestDatabase& db) {
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(db.connectionString());
  base.gConnString = db.connectionString();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = db.path();
  base.gOpenFlag = true;
}

// The voucher form as the window sees it.
class ComprobanteFalso : public ComprobanteTotales {
 public:
  ComprobanteFalso() : otros(2, 7) {}
  ui::FlexGrid& GrillaOtrosConceptos() override { return otros; }
  void AgregoRegargo(rt::Money importe) override { recargos.push_back(importe); }
  void PresionaBotonImp(int boton) override { botones.push_back(boton); }
  bool ModoAutomatico() const override { return automatico; }
  bool DebitosProveedoresAuto() const override { return debitosProveedores; }

  ui::FlexGrid otros;
  std::vector<rt::Money> recargos;
  std::vector<int> botones;
  bool automatico = false, debitosProveedores = false;
};

// A session on a test database with the window's usual settings; `filas` adds rows.
class PagosTest : public ::testing::Test {
 protected:
  explicit PagosTest(const QString& filas = QString())
      : db(cfg("CONDIVAEMPRESA", "1") + cfg("PIVA", "21") + cfg("PIVARec", "10.5") + filas) {
    abreComoPrincipal(db);
    data::Session::current().CondIvaEmpresa = 1;
  }
  ~PagosTest() override {
    ventana.reset();
    data::Session::reset();
  }
  void setCfg(const QString& clave, const QString& valor) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = ") + lit(clave));
    db.execute(cfg(clave, valor));
  }
  FrmMvVentasTotales& nueva() {
    ventana = std::make_unique<FrmMvVentasTotales>(comprobante);
    return *ventana;
  }
  QString campo(const char* dataField) { return ventana->textoCampo(QLatin1String(dataField)); }

  testsupport::TestDatabase db;
  ComprobanteFalso comprobante;
  std::unique_ptr<FrmMvVentasTotales> ventana;
};

}  // namespace payments::test
