#pragma once
// The save of the demo's cash invoice as the operator makes it (bench/FacturaDemo.h), timed from
// its first step to its commit, and the file put back after it: what the save benchmarks share.

#include "FacturaDemo.h"
#include "Sesion.h"

#include "payments/FrmMvVentasTotales.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/Grabacion.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace benchdemo {

inline void tecla(QWidget* w, int key, const QString& texto = QString()) {
  QKeyEvent baja(QEvent::KeyPress, key, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w, &baja);
  QKeyEvent sube(QEvent::KeyRelease, key, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w, &sube);
}

// The real totals window, driven as the operator does: on the payments tab the cash code and
// the whole total in the quick-entry boxes, each confirmed with Enter, then F2 until it closes.
inline void aceptaContado(payments::FrmMvVentasTotales& w) {
  w.SSTab1->setCurrentIndex(1);
  const QString total = w.TxtTot_Debitos->text();
  w.TxtAux1->setFocus();
  w.TxtAux1->setText(QStringLiteral("01"));
  tecla(w.TxtAux1, Qt::Key_Return, QStringLiteral("\r"));
  w.TxtAux2->setText(total);
  tecla(w.TxtAux2, Qt::Key_Return, QStringLiteral("\r"));
  for (int i = 0; i < 3 && w.isVisible(); ++i) tecla(&w, Qt::Key_F2);
}

class DialogosDeGrabacion : public benchmain::DialogosPorDefecto {
 public:
  // The totals window, as exec() would run it; any other window is cancelled.
  int showModal(QDialog& d) override {
    auto* w = qobject_cast<payments::FrmMvVentasTotales*>(&d);
    if (!w) return 0;
    ++totales;
    d.setResult(0);
    d.show();
    aceptaContado(*w);
    if (d.isVisible()) d.hide();
    return d.result();
  }
  int totales = 0;
};

inline sqlite3* crudo() { return static_cast<db::sqlite::SqliteEngine*>(data::gDB().gCnn().engine())->handle(); }

inline void exec(sqlite3* db, const QString& sql) { sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

inline long long numero(sqlite3* db, const QString& sql) {
  sqlite3_stmt* st = nullptr;
  long long n = 0;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

// Puts the file back as it was before a save: the rows added since are deleted and the number
// series restored (the balances' updates are left: they only add up).
class Vuelta {
 public:
  explicit Vuelta(sqlite3* db) : db_(db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tablas_[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] = 0;
    sqlite3_finalize(st);
    for (auto& [t, maximo] : tablas_) maximo = numero(db, QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM [%1]").arg(t));
    exec(db, QStringLiteral("CREATE TEMP TABLE vuelta_series AS SELECT * FROM V_TA_CPTE"));
  }
  // The tables a save added rows to (known after the first).
  void aprende() {
    crecidas_.clear();
    for (const auto& [t, maximo] : tablas_)
      if (numero(db_, QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM [%1]").arg(t)) > maximo) crecidas_.push_back(t);
  }
  const std::vector<QString>& crecidas() const { return crecidas_; }
  long long maximo(const QString& t) const { return tablas_.at(t); }
  void deshace() {
    for (const QString& t : crecidas_) exec(db_, QStringLiteral("DELETE FROM [%1] WHERE rowid > %2").arg(t).arg(tablas_.at(t)));
    exec(db_, QStringLiteral("DELETE FROM V_TA_CPTE; INSERT INTO V_TA_CPTE SELECT * FROM temp.vuelta_series"));
  }

 private:
  sqlite3* db_;
  std::map<QString, long long> tablas_;
  std::vector<QString> crecidas_;
};

// The save with the steps after the commit left out; its first run, from the action handler,
// hands the form (validated, totalled and paid, as the handler leaves it) to `medida`.
class GrabacionMedida : public voucher::Grabacion {
 public:
  using Grabacion::Grabacion;
  std::function<void()> medida;
  void PasosPosteriores() override {}
  void ActualizarDatos() override {
    if (!medida) return Grabacion::ActualizarDatos();
    auto m = std::move(medida);
    m();
  }
};

// The demo database with the A series past its stored invoices, the form loaded on it and the
// 200-line invoice typed.
struct Demo {
  explicit Demo(int lineas) { cargado = abreFacturaContado(carpeta, dialogos, form, lineas); }
  ~Demo() { cierra(form); }
  // Runs `medida` where the action handler calls the save.
  void graba(std::function<void()> medida) {
    form->instala<GrabacionMedida>().medida = std::move(medida);
    form->acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  }

  QTemporaryDir carpeta;
  DialogosDeGrabacion dialogos;
  std::unique_ptr<voucher::FrmMvVentas> form;
  bool cargado = false;
};


}  // namespace benchdemo
