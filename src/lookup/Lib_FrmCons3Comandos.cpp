// The list dialog's search boxes, keys, sorting and commands.
#include "lookup/Lib_FrmCons3.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_FrmCons3Reglas.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace lookup {

namespace {

LanzadorProgramas* gLanzador = nullptr;

const QString kColumnaCantidad = QStringLiteral("**Cantidad**");

// A step runner that skips a failing step without a word, as the handlers that ignore errors do.
rt::StepRunner silencioso(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

// The old key codes of a key event; 0 for keys no handler looks at.
int codigoTecla(const QKeyEvent* e) {
  const int k = e->key();
  const bool teclado = e->modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return teclado ? 96 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int estadoShift(const QKeyEvent* e) {
  int s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= 1;
  if (e->modifiers() & Qt::ControlModifier) s |= 2;
  if (e->modifiers() & Qt::AltModifier) s |= 4;
  return s;
}

[[noreturn]] void sinFila() {
  throw rt::RuntimeError(91, QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida"));
}

}  // namespace

LanzadorProgramas* setLanzadorProgramas(LanzadorProgramas* lanzador) {
  LanzadorProgramas* antes = gLanzador;
  gLanzador = lanzador;
  return antes;
}

// ---- Keys ----

bool Lib_FrmCons3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (int k = 0; k < cmbSearch_.size(); ++k) {
      QComboBox* caja = cmbSearch_[k];
      if (watched != caja && watched != caja->lineEdit()) continue;
      if (event->type() == QEvent::FocusIn) busquedaActual_ = k;
      colorFondo(caja, event->type() == QEvent::FocusIn);
    }
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* tecla = static_cast<QKeyEvent*>(event);
  const int codigo = codigoTecla(tecla);
  const int shift = estadoShift(tecla);
  bool consumida = false;
  Form_KeyDown(codigo, shift, consumida);
  if (consumida) return true;
  if (watched == ListView1) {
    // Space with check boxes is left to the list, which checks the row.
    if (codigo == 32 && CheckBoxes) return false;
    if (codigo == 0) return false;  // arrows and the like: the list moves
    if ((codigo >= 33 && codigo <= 40) || codigo == 9 || codigo == 27) return false;
    ListView1_KeyDown(codigo, shift);
    return true;
  }
  for (int k = 0; k < cmbSearch_.size(); ++k) {
    if (watched != cmbSearch_[k] && watched != cmbSearch_[k]->lineEdit()) continue;
    if (codigo == 116 || codigo == 40 || codigo == 38 || codigo == 34 || codigo == 33) {
      CmbSearch_KeyDown(k, codigo, shift);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Lib_FrmCons3::Form_KeyDown(int keyCode, int shift, bool& consumida) {
  if (keyCode != 123 || !articulos_) return;
  consumida = true;
  informaFaltante();
}

void Lib_FrmCons3::CmbSearch_KeyDown(int k, int keyCode, int shift) {
  rt::StepRunner paso = silencioso(QStringLiteral("CmbSearch_KeyDown"));
  paso.ejecuta([&] {
    if (keyCode == 116)
      paso([&] { filtroTexto(k); });
    else if (keyCode == 40 || keyCode == 38 || keyCode == 34 || keyCode == 33)
      paso([&] { ListView1->setFocus(); });
  });
}

void Lib_FrmCons3::ListView1_KeyDown(int keyCode, int shift) {
  common::StepRunner paso(QStringLiteral("ListView1_KeyDown"));
  paso.ejecuta([&] {
    if (keyCode == 32 && CheckBoxes) return;  // the list checks the row itself
    if (keyCode == 13) {
      paso([&] { CmdAceptar_Click(); });
      return;
    }
    if (keyCode == 45 && shift == 1) {
      if (UsaCantidades) paso([&] { pideCantidad(); });
      return;
    }
    if (keyCode == 45 && shift == 0) {
      if (UsaCantidades) paso([&] { cantidadMas(1); });
      return;
    }
    if (keyCode == 46 && shift == 0) {
      if (UsaCantidades) paso([&] { cantidadMas(-1); });
      return;
    }
    QString agregado;
    if (keyCode >= 47 && keyCode <= 93)
      agregado = rt::Chr(keyCode);
    else if (keyCode == 32)
      agregado = QStringLiteral(" ");
    else if (keyCode >= 96 && keyCode <= 105)
      agregado = QString::number(keyCode - 96);  // the keypad's digits, as the digit keys
    QComboBox* caja = CmbSearch(busquedaActual_);
    if (!caja) return;
    if (keyCode == 8) {
      paso([&] {
        caja->setEditText(caja->currentText().left(caja->currentText().size() - 1));
        caja->setFocus();
      });
      return;
    }
    if (agregado.isEmpty()) return;
    paso([&] { caja->setEditText(caja->currentText() + agregado); });
    paso([&] { caja->setFocus(); });
  });
}

// ---- Type-ahead and the text filter ----

int Lib_FrmCons3::Busqueda(int Clave, const QString& QueValor) {
  const int n = QueValor.size();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = ListView1->topLevelItem(i);
    const QString valor = rt::Trim(fila->text(Clave));
    if (valor.left(n).compare(QueValor, Qt::CaseInsensitive) != 0) continue;
    ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    ListView1->scrollToItem(fila);
    return i + 1;
  }
  return 0;
}

void Lib_FrmCons3::CmbSearch_Change(int k) {
  rt::StepRunner paso = silencioso(QStringLiteral("CmbSearch_Change"));
  paso.intenta([&] {
    if (k < ListView1->columnCount()) Busqueda(k, rt::Trim(CmbSearch(k)->currentText()));
  });
}

void Lib_FrmCons3::filtroTexto(int k) {
  QComboBox* caja = CmbSearch(k);
  QString mostrado;
  const QString nueva =
      ArmaFiltroTexto(Sql, cabeza_, camposBusqueda_.value(k), caja->currentText(), CfgUsaConsultaLIKE, &mostrado);
  caja->setEditText(mostrado);
  caja->setEditText(QString());
  Sql = nueva;
  cabeza_ = nueva;
  Form_Load();
}

// ---- Sorting ----

void Lib_FrmCons3::ListView1_ColumnClick(int columna) {
  rt::StepRunner paso = silencioso(QStringLiteral("ListView1_ColumnClick"));
  paso.ejecuta([&] {
    paso([&] {
      orden_ = primerClic_ ? Qt::AscendingOrder : (orden_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
      primerClic_ = false;
      columnaOrden_ = columna;
      ordenaLista(true);
    });
    paso([&] {
      const QString titulo = ListView1->headerItem()->text(columna);
      if (titulo.contains(QLatin1String("fecha"), Qt::CaseInsensitive) ||
          titulo.contains(QLatin1String("VENCIMIENTO"), Qt::CaseInsensitive))
        OrdenarPorFecha(titulo);
    });
  });
}

void Lib_FrmCons3::OrdenarPorFecha(const QString& Cual) {
  rt::StepRunner paso = silencioso(QStringLiteral("OrdenarPorFecha"));
  const QString apartada = Sql;
  paso.ejecuta([&] {
    paso([&] {
      if (Sql.contains(QLatin1String("order"), Qt::CaseInsensitive)) return;
      columnaOrden_ = 0;
      ordenaLista(false);
      OrdenarPorLwv = false;
      Sql += QStringLiteral(" order by ") + Cual;
      if (Cual.compare(QLatin1String("fechahorafinromaneo"), Qt::CaseInsensitive) == 0) Sql += QStringLiteral(" desc ");
    });
    paso([&] { Form_Load(); });
    paso([&] { Sql = apartada; });
  });
}

// ---- Quantities ----

void Lib_FrmCons3::cantidadMas(int delta) {
  common::StepRunner paso(QStringLiteral("ListView1_KeyDown"));
  paso.ejecuta([&] {
    QTreeWidgetItem* fila = nullptr;
    int columna = 0;
    double cantidad = 0;
    paso([&] {
      fila = FilaSeleccionada();
      if (!fila) sinFila();
      columna = IndiceColumna(kColumnaCantidad);
      cantidad = LeeCantidad(ValorColumna(fila, columna)) + delta;
    });
    paso([&] { fila->setText(columna - 1, rt::Format(rt::Value(cantidad), QStringLiteral("########0.0"))); });
    paso([&] {
      if (delta > 0) {
        if (CheckBoxes) fila->setCheckState(0, Qt::Checked);
      } else if (cantidad <= 0) {
        if (CheckBoxes) fila->setCheckState(0, Qt::Unchecked);
        fila->setText(columna - 1, QStringLiteral("0.00"));
      }
    });
  });
}

void Lib_FrmCons3::pideCantidad() {
  common::StepRunner paso(QStringLiteral("ListView1_KeyDown"));
  paso.ejecuta([&] {
    QTreeWidgetItem* fila = nullptr;
    int columna = 0;
    ui::InputBoxResult respuesta;
    paso([&] {
      fila = FilaSeleccionada();
      if (!fila) sinFila();
      columna = IndiceColumna(kColumnaCantidad);
      const QString actual = ValorColumna(fila, columna);
      respuesta = ui::dialogs().inputBox({QStringLiteral("Ingrese la Cantidad del Articulo..."),
                                          QStringLiteral("Carga de Datos"), actual, false});
    });
    paso([&] {
      // Cancelled, zero or not a number: the quantity stays as it was.
      const double cantidad = respuesta.accepted ? LeeCantidad(respuesta.text) : 0;
      if (cantidad != 0) fila->setText(columna - 1, rt::Format(rt::Value(cantidad), QStringLiteral("########0.00")));
    });
    paso([&] {
      if (CheckBoxes) fila->setCheckState(0, Qt::Checked);
    });
  });
}

// ---- Shortage report ----

void Lib_FrmCons3::informaFaltante() {
  rt::StepRunner paso = silencioso(QStringLiteral("Form_KeyDown"));
  paso.ejecuta([&] {
    QTreeWidgetItem* fila = FilaSeleccionada();
    if (!fila) return;  // nothing chosen: nothing to report
    QString codigo, descripcion;
    paso([&] {
      const int c = IndiceColumna(QStringLiteral("idarticulo"));
      if (c > 0) codigo = ValorColumna(fila, c);
      const int d = IndiceColumna(QStringLiteral("Descripcion"));
      if (d > 0) descripcion = ValorColumna(fila, d);
    });
    const int respuesta = ui::MsgBox(QStringLiteral("Desea informar el articulo ") + rt::Trim(codigo) + QStringLiteral(" ") +
                                         rt::Trim(descripcion) + QStringLiteral("\r\n") +
                                         QStringLiteral("como un faltante de stock?"),
                                     ui::vbQuestion | ui::vbYesNo, QStringLiteral("Atención!"));
    if (respuesta != ui::vbYes) return;
    paso([&] {
      data::DB_Dll& base = data::gDB();
      QString sql = QStringLiteral("INSERT INTO V_MV_FALTANTES (FechaHora, IdArticulo, Descripcion, Usuario) VALUES (") +
                    db::textLiteral(rt::CStr(rt::Value(common::Ahora()))) + QStringLiteral(", ") +
                    db::textLiteral(helper::utiles().AjustaCodigo(codigo, 25)) + QStringLiteral(", ") +
                    db::textLiteral(rt::Trim(descripcion)) + QStringLiteral(", ") + db::textLiteral(base.gUsuario) +
                    QStringLiteral(")");
      long afectadas = 0;
      base.EjecutaConsultaSQL(sql, afectadas);
    });
  });
}

// ---- Commands ----

void Lib_FrmCons3::oculta(int resultado) {
  // Hidden, not destroyed: the lookup service reads the results and then unloads the dialog.
  done(resultado);
}

void Lib_FrmCons3::CmdAceptar_Click() {
  common::StepRunner paso(QStringLiteral("CmdAceptar_Click"));
  paso.ejecuta([&] {
    if (CheckBoxes) {
      paso([&] {
        if (CampoDevuelto.isEmpty() && ListView1->columnCount() > 0) CampoDevuelto = ListView1->headerItem()->text(0);
      });
      paso([&] {
        QStringList valores = Valores.value_or(QStringList());
        const int c = IndiceColumna(CampoDevuelto);
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
          QTreeWidgetItem* fila = ListView1->topLevelItem(i);
          if (fila->checkState(0) != Qt::Checked) continue;
          valores.append(c > 0 ? ValorColumna(fila, c) : QString());
        }
        Valores = valores;
      });
      paso([&] { oculta(QDialog::Accepted); });
      return;
    }
    QTreeWidgetItem* fila = nullptr;
    paso([&] { fila = FilaSeleccionada(); });
    if (!fila) {
      paso([&] { oculta(QDialog::Accepted); });
      return;
    }
    QString ultimo;
    paso([&] {
      if (!CmpsDevueltos) return;
      QStringList valores = Valores.value_or(QStringList());
      for (const QString& titulo : *CmpsDevueltos) {
        const int c = IndiceColumna(titulo);
        if (c > 0) ultimo = ValorColumna(fila, c);
        valores.append(ultimo);
      }
      Valores = valores;
    });
    paso([&] {
      const int c = IndiceColumna(CampoDevuelto);
      ValorDevuelto = rt::Trim(CampoDevuelto).isEmpty() || c == 0 ? ultimo : ValorColumna(fila, c);
    });
    paso([&] { oculta(QDialog::Accepted); });
  });
}

void Lib_FrmCons3::cmdCancelar_Click() {
  rt::StepRunner paso = silencioso(QStringLiteral("cmdCancelar_Click"));
  paso.ejecuta([&] {
    paso([&] { ValorDevuelto = QString(); });
    paso([&] {
      CmpsDevueltos.reset();
      Valores.reset();
    });
    paso([&] { oculta(QDialog::Rejected); });
  });
}

void Lib_FrmCons3::reject() { cmdCancelar_Click(); }

void Lib_FrmCons3::CmdTodos_Click() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = ListView1->topLevelItem(i);
    fila->setCheckState(0, fila->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
}

void Lib_FrmCons3::CmdNueva_Click() {
  rt::StepRunner paso = silencioso(QStringLiteral("CmdNueva_Click"));
  paso.ejecuta([&] {
    paso([&] { Sql = primeraSentencia_; });
    paso([&] { Form_Load(); });
    paso([&] { CmbSearch(0)->setFocus(); });
  });
}

void Lib_FrmCons3::CmdNuevo_Click() {
  rt::StepRunner paso = silencioso(QStringLiteral("CmdNuevo_Click"));
  paso.intenta([&] {
    ProgramaAlta alta = ProgramaNuevoRegistro(nombreTabla_);
    if (gLanzador) {
      gLanzador->MenuExes(alta.programa, alta.parametro);
      return;
    }
    ui::MsgBox(QStringLiteral("Opcion no Implementada!\nComuniquese con su proveedor de sistemas"), ui::vbCritical,
               QStringLiteral("Atención"));
  });
}

void Lib_FrmCons3::colorFondo(QComboBox* caja, bool foco) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(foco ? 0xFFFF00 : 0xFFFFFF));
  caja->setPalette(p);
  caja->lineEdit()->setPalette(p);
}

}  // namespace lookup
