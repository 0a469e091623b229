// The grid's floating editor and keys, and the F5 lookup of a cost centre.
#include "costcentres/FrmConfirmaCCosto.h"

#include "common/Dll_Texto.h"
#include "common/Grillas.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace costcentres {

namespace {

// The routines whose error 5 (a hidden control focused) passes without a word.
common::StepRunner::Rutina sinLlamadaInvalida() {
  return [](const rt::RuntimeError& e, int b, const QString& r) {
    return e.number() == rt::kErrInvalidProcedureCall ? rt::kRespuestaIgnorar : common::ManejaError(e, b, r);
  };
}

void pintaEditor(QLineEdit& e, bool foco) {
  QPalette p = e.palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(foco ? 0xFFFF00 : 0xFFFFFF));
  p.setColor(QPalette::Text, Qt::black);
  e.setPalette(p);
}

}  // namespace

void FrmConfirmaCCosto::conectaGrilla() {
  ui::FlexGridView& v = vista();
  v.KeyPress = [this](int& KeyAscii) {
    activaEditor();
    MsflexGridEdt(KeyAscii);
    KeyAscii = 0;
  };
  v.KeyDown = [this](int& KeyCode, int) {
    activaEditor();
    if (KeyCode == ui::vbKeyDelete || KeyCode == ui::vbKeyEnd || KeyCode == ui::vbKeyInsert) {
      MsflexKey(KeyCode);
      KeyCode = 0;
    }
  };
  v.DblClick = [this] {
    activaEditor();
    MsflexGridEdt(ui::vbKeySpace);
  };
  v.Click = [this] {
    activaEditor();
    TextPropiedades(*txtEdit2, FgCCosto.Col());
  };
  v.LeaveCell = [this] {
    if (txtEdit2->isVisible()) PonEditorEnCelda();
  };
  v.EnterCell = [this] {
    activaEditor();
    TextPropiedades(*txtEdit2, FgCCosto.Col());
    if (!txtEdit2->isVisible()) txtEdit2->clear();
  };
  v.GotFocus = [this] {
    activaEditor();
    if (txtEdit2->isVisible()) PonEditorEnCelda();
  };
  txtEdit2->GotFocus = [this] {
    activaEditor();
    txtEdit2->setCausesValidation(true);
    TextPropiedades(*txtEdit2, FgCCosto.Col());
    pintaEditor(*txtEdit2, true);
  };
  txtEdit2->LostFocus = [this] { pintaEditor(*txtEdit2, false); };
  // Leaving the editor for another control checks it; the focus moves on whatever the outcome.
  txtEdit2->Validate = [this](bool& Cancel) {
    CampoValida(*txtEdit2);
    Cancel = false;
  };
  txtEdit2->KeyDown = [this](int& KeyCode, int Shift) {
    if (!common::gTexto().ClsValidar(KeyCode)) return;
    const int tecla = KeyCode;
    KeyCode = 0;
    TextPropiedades(*txtEdit2, FgCCosto.Col());
    CampoValida(*txtEdit2);
    if (mError) return;
    EditKeyCode(tecla, Shift);
  };
  txtEdit2->KeyPress = [this](int& KeyAscii) {
    TextPropiedades(*txtEdit2, FgCCosto.Col());
    if (KeyAscii == ui::vbKeyReturn) {
      KeyAscii = 0;
      return;
    }
    if (FgCCosto.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
      const QString simbolo = common::gTexto().SimboloDec();
      KeyAscii = txtEdit2->text().trimmed().contains(simbolo) ? 0 : simbolo.at(0).unicode();
    }
  };
}

void FrmConfirmaCCosto::activaEditor() { mTextoActivo = txtEdit2; }

void FrmConfirmaCCosto::TextPropiedades(QLineEdit& Caja, int Col) {
  if (Caja.objectName().compare(QLatin1String("TxtEdit2"), Qt::CaseInsensitive) != 0) return;
  auto& e = static_cast<ui::FlexGridEditor&>(Caja);
  switch (Col) {
    case ColCCosto:
      e.setDataField(QStringLiteral("CCosto"));
      e.setMaxLength(4);
      e.setTag(QStringLiteral("CCOSTO"));
      break;
    case ColPorcentaje:
      e.setDataField(QStringLiteral("Porcentaje"));
      e.setMaxLength(0);
      e.setTag(QString());
      break;
    case ColImporte:
      e.setDataField(QStringLiteral("Importe"));
      e.setMaxLength(0);
      e.setTag(QString());
      break;
    default:
      break;  // the editor keeps its binding
  }
}

void FrmConfirmaCCosto::MsflexGridEdt(int KeyAscii) {
  const int col = FgCCosto.Col();
  if (FgCCosto.Rows() <= 1 || FgCCosto.Row() < 1) return;
  if (col == ColLinea || col == ColDescripcion) {
    FgCCosto.setCol(col + 1);
    return;
  }
  TextPropiedades(*txtEdit2, col);
  if (KeyAscii >= 0 && KeyAscii <= ui::vbKeySpace) {
    txtEdit2->setText(FgCCosto.Text());
    txtEdit2->setSelStart(1000);
  } else {
    txtEdit2->setText(QString(QChar(KeyAscii)));
    txtEdit2->setSelStart(1);
  }
  mFilaEditor = FgCCosto.Row();
  mColEditor = col;
  ui::FlexGridView& v = vista();
  ui::Move(txtEdit2, v.Left() + v.CellLeft(), v.Top() + v.CellTop(), v.CellWidth(), v.CellHeight());
  txtEdit2->show();
  txtEdit2->raise();
  if (v.Height() < v.CellTop() + v.CellHeight()) FgCCosto.setTopRow(FgCCosto.TopRow() + 1);
  txtEdit2->setFocus();
}

void FrmConfirmaCCosto::PonEditorEnCelda() {
  if (mFilaEditor > 0 && mFilaEditor < FgCCosto.Rows() && mColEditor >= 0)
    FgCCosto.setTextMatrix(mFilaEditor, mColEditor, txtEdit2->text());
  mFilaEditor = mColEditor = -1;
  txtEdit2->hide();
}

void FrmConfirmaCCosto::EditKeyCode(int KeyCode, int) {
  if (vista().objectName().compare(QLatin1String("fgccosto"), Qt::CaseInsensitive) != 0) return;
  common::StepRunner paso(QStringLiteral("EditKeyCode"), 18, sinLlamadaInvalida());
  paso.ejecuta([&] {
    paso([&] {
      if (txtEdit2->isVisible()) PonEditorEnCelda();
      vista().setFocus();
      QApplication::processEvents();
    });
    paso([&] {
      const int ultima = FgCCosto.Rows() - 1;
      const int fila = FgCCosto.Row(), col = FgCCosto.Col();
      if (KeyCode == ui::vbKeyReturn) {
        if (col == ColImporte) {
          if (fila >= ultima) {
            FgCCosto.AddItem(QString());
            FgCCosto.setTextMatrix(FgCCosto.Rows() - 1, ColLinea, QString::number(FgCCosto.Rows() - 1));
          }
          FgCCosto.setRow(fila + 1);
          FgCCosto.setCol(ColCCosto);
        } else if (col == ColCCosto) {
          FgCCosto.setCol(ColPorcentaje);
        } else if (col < FgCCosto.Cols() - 1) {
          FgCCosto.setCol(col + 1);
        }
      } else if (KeyCode == ui::vbKeyUp) {
        if (fila > 1) FgCCosto.setRow(fila - 1);
      } else if (KeyCode == ui::vbKeyDown) {
        if (fila < ultima) {
          FgCCosto.setRow(fila + 1);
          FgCCosto.setCol(ColLinea);
        }
      }
      ui::FlexGridView& v = vista();
      if (v.Height() < v.CellTop() + v.CellHeight()) FgCCosto.setTopRow(FgCCosto.TopRow() + 1);
    });
  });
}

void FrmConfirmaCCosto::MsflexKey(int KeyCode) {
  common::StepRunner paso(QStringLiteral("MSFlexGrid1_KeyDown"));
  paso.ejecuta([&] {
    paso([&] {
      if (KeyCode == ui::vbKeyDelete) {
        if (FgCCosto.Rows() <= 1) return;
        const int fila = FgCCosto.Row();
        if (fila > 1)
          FgCCosto.RemoveItem(fila);
        else
          common::LimpiaFilaGrilla(FgCCosto, 1, ColLinea);
      } else if (KeyCode == ui::vbKeyEnd) {
        focusNextChild();
      } else if (KeyCode == ui::vbKeyInsert) {
        FgCCosto.AddItem(QString());
        FgCCosto.setTextMatrix(FgCCosto.Rows() - 1, ColLinea, QString::number(FgCCosto.Rows() - 1));
      }
    });
  });
  activaEditor();
}

// F5: only for the code column's editor. Before the editor was ever the active box there is
// nothing to look up or fill, so nothing happens.
void FrmConfirmaCCosto::CmdConsultar_Click() {
  if (!mTextoActivo || ui::Tag(mTextoActivo).compare(QLatin1String("CCOSTO"), Qt::CaseInsensitive) != 0) return;
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  c.CampoDevuelto = QStringLiteral("Codigo");
  QString campo, where;
  c.ConsultaSearch(QStringLiteral("SELECT Codigo, DESCRIPCION FROM Ta_Ccosto ORDER BY Codigo"), nullptr, QString(), campo,
                   where, QString(), true);
  const QString codigo = rt::toText(c.ValorDevuelto).trimmed();
  if (codigo.isEmpty()) return;
  mTextoActivo->setText(codigo);
  if (mTextoActivo->objectName().compare(QLatin1String("txtedit2"), Qt::CaseInsensitive) != 0) return;
  if (!txtEdit2->isVisible()) {
    const int col = FgCCosto.Col();
    mFilaEditor = FgCCosto.Row();
    mColEditor = col;
    ui::FlexGridView& v = vista();
    ui::Move(txtEdit2, v.Left() + v.CellLeft(), v.Top() + v.CellTop(), v.CellWidth(), v.CellHeight());
    txtEdit2->show();
  }
  txtEdit2->setFocus();
  int tecla = ui::vbKeyReturn;
  txtEdit2->KeyDown(tecla, 0);
}

}  // namespace costcentres
