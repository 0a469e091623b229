#include "platform/ui/WidgetRegistry.h"

#include "platform/runtime/Units.h"
#include "support/Texto.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace widgetregistry_test {
namespace {

QStringList names(const QList<QWidget*>& widgets) {
  QStringList out;
  for (QWidget* w : widgets) {
    const int i = ui::Index(w);
    out << (i >= 0 ? QStringLiteral("%1(%2)").arg(w->objectName()).arg(i) : w->objectName());
  }
  return out;
}

// The control Tab goes to from `w`: the next one in the focus chain that takes Tab focus.
QWidget* nextTabStop(QWidget* w) {
  for (QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
    if (n->focusPolicy() & Qt::TabFocus) return n;
  return w;
}

TEST(WidgetRegistry, KeepsFormOrderNamesIndexesAndTypes) {
  QWidget form;
  auto& r = ui::WidgetRegistry::of(&form);
  EXPECT_EQ(&r, &ui::WidgetRegistry::of(&form));  // one per form

  r.add(new QLineEdit(&form), "txtfields", 0);
  r.add(new QLabel(&form), "lblDesc");
  r.add(new QLineEdit(&form), "txtfields", 5);  // gap 1..4
  r.add(new QCheckBox(&form), "chkActivo");
  r.add(new QLineEdit(&form), "txtfields", 2);
  r.add(new QPushButton(&form), "CmdAceptar", -1, "CommandButton");

  EXPECT_EQ(str(names(r.controls()).join(' ')),
            "txtfields(0) lblDesc txtfields(5) chkActivo txtfields(2) CmdAceptar");
  EXPECT_EQ(str(ui::TypeName(r.control("LBLDESC"))), "Label");
  EXPECT_TRUE(ui::isType(r.control("txtfields", 5), ui::kTextBox));
  EXPECT_TRUE(ui::isType(r.control("chkactivo"), "checkbox"));
  EXPECT_EQ(r.control("txtfields"), nullptr);  // an array has no element without index
  EXPECT_EQ(r.control("txtfields", 1), nullptr);

  const ui::ControlArray txt = r.array("TXTFIELDS");
  EXPECT_EQ(txt.LBound(), 0);
  EXPECT_EQ(txt.UBound(), 5);
  EXPECT_EQ(txt.Count(), 3);
  EXPECT_EQ(txt.indexes(), (std::vector<int>{0, 2, 5}));
  EXPECT_FALSE(txt.exists(3));
  EXPECT_NE(txt.as<QLineEdit>(2), nullptr);
  EXPECT_TRUE(r.isArray("TxtFields"));
  EXPECT_FALSE(r.isArray("lblDesc"));
  EXPECT_TRUE(r.array("nada").isEmpty());
  EXPECT_EQ(r.array("nada").UBound(), -1);

  EXPECT_THROW(r.add(new QLineEdit(&form), "TXTFIELDS", 2), std::logic_error);
  EXPECT_THROW(r.addControl(r.control("lblDesc"), "otro"), std::logic_error);
}

TEST(WidgetRegistry, ControlPropertiesLiveOnTheWidget) {
  QWidget form;
  auto& r = ui::WidgetRegistry::of(&form);
  auto* frame = r.add(new QGroupBox(&form), "Frame1");
  auto* box = r.add(new QLineEdit(frame), "txtfields", 3);
  ui::setDataField(box, "FECHA");
  ui::setTag(box, "fecha");
  EXPECT_EQ(str(ui::DataField(box)), "FECHA");
  EXPECT_EQ(str(ui::Tag(box)), "fecha");
  EXPECT_EQ(ui::Index(box), 3);
  EXPECT_EQ(ui::Index(frame), -1);
  EXPECT_EQ(str(ui::Name(box)), "txtfields");
  EXPECT_EQ(ui::WidgetRegistry::find(box), &r);  // from inside a frame
  EXPECT_EQ(ui::Container(box), frame);
  EXPECT_EQ(ui::Container(&form), nullptr);

  // MaxLength 0 is no limit, not an empty box; a box never limited reads 0.
  EXPECT_EQ(ui::MaxLength(*box), 0);
  ui::setMaxLength(*box, 50000);
  EXPECT_EQ(ui::MaxLength(*box), 50000);
  ui::setMaxLength(*box, 0);
  box->setText(QString(40000, 'x'));
  EXPECT_EQ(box->text().size(), 40000);
  EXPECT_EQ(ui::MaxLength(*box), 0);
  ui::setMaxLength(*box, 10);
  EXPECT_EQ(ui::MaxLength(*box), 10);

  // A new limit keeps the selection and the caret where they were; a shorter text clips them.
  struct Caso {
    const char* nombre;
    int limiteAntes, inicio, largo, cursor, limite;  // largo 0: only the caret
    int inicioDespues, largoDespues, cursorDespues;
  };
  const Caso casos[] = {
      {"all selected", 0, 0, 2, -1, 4, 0, 2, 2},
      {"selected backwards", 0, 2, -2, -1, 4, 0, 2, 0},
      {"caret inside", 0, -1, 0, 1, 4, -1, 0, 1},
      {"clipped selection", 0, 1, 5, -1, 3, 1, 2, 3},
      {"same limit", 4, 0, 2, -1, 4, 0, 2, 2},
  };
  for (const Caso& c : casos) {
    ui::setMaxLength(*box, c.limiteAntes);
    box->setText(c.limite == 3 ? QStringLiteral("012345") : QStringLiteral("01"));
    if (c.largo != 0) box->setSelection(c.inicio, c.largo);
    else box->setCursorPosition(c.cursor);
    ui::setMaxLength(*box, c.limite);
    EXPECT_EQ(box->selectionStart(), c.inicioDespues) << c.nombre;
    EXPECT_EQ(box->selectedText().size(), c.largoDespues) << c.nombre;
    EXPECT_EQ(box->cursorPosition(), c.cursorDespues) << c.nombre;
  }

  rt::setLogicalDpi(96);
  ui::Move(box, 300, 150, 1500, 285);
  EXPECT_EQ(ui::Left(box), 300);
  EXPECT_EQ(ui::Top(box), 150);
  EXPECT_EQ(ui::Width(box), 1500);
  EXPECT_EQ(ui::Height(box), 285);
  rt::setLogicalDpi(0);
}

// A reader that keeps what it made of a control's bindings hears of every change and of the
// control's end, and a control made after another's end never reads the bindings it left.
TEST(WidgetRegistry, BindingsWatchedChangeAndEndWithTheControl) {
  QWidget form;
  auto* box = new QLineEdit(&form);
  quint64 cambios = 0;
  ui::watchBindings(box, &cambios);
  struct Paso {
    const char* nombre;
    const char* campo;  // nullptr: the Tag is set instead
    const char* valor;
    quint64 cambiosDespues;
  };
  const Paso pasos[] = {
      {"a field", "IdArticulo", "IdArticulo", 1}, {"the same field", "IdArticulo", "IdArticulo", 1},
      {"a tag", nullptr, "v_ma_articulos", 2},    {"the same tag", nullptr, "v_ma_articulos", 2},
      {"another field", "Cantidad", "Cantidad", 3}, {"no tag", nullptr, "", 4},
  };
  for (const Paso& p : pasos) {
    if (p.campo) ui::setDataField(box, QLatin1String(p.campo));
    else ui::setTag(box, QLatin1String(p.valor));
    EXPECT_EQ(str(p.campo ? ui::DataField(box) : ui::Tag(box)), p.valor) << p.nombre;
    EXPECT_EQ(cambios, p.cambiosDespues) << p.nombre;
  }
  // Nothing set reads empty, and setting nothing on a control with nothing changes nothing.
  auto* otra = new QLineEdit(&form);
  ui::watchBindings(otra, &cambios);
  ui::setTag(otra, QString());
  EXPECT_TRUE(ui::DataField(otra).isEmpty());
  EXPECT_EQ(cambios, 4u);
  ui::unwatchBindings(otra, &cambios);
  ui::setTag(otra, QStringLiteral("x"));
  EXPECT_EQ(cambios, 4u);

  delete box;
  EXPECT_EQ(cambios, 5u);
  for (int i = 0; i < 50; ++i) {
    auto* nueva = new QLineEdit(&form);
    EXPECT_TRUE(ui::DataField(nueva).isEmpty() && ui::Tag(nueva).isEmpty()) << i;
  }
}

TEST(WidgetRegistry, TabIndexIsAnOrderedListDrivingTheFocusChain) {
  QWidget form;
  auto& r = ui::WidgetRegistry::of(&form);
  auto* a = r.add(new QLineEdit(&form), "a");
  auto* b = r.add(new QLineEdit(&form), "b");
  auto* c = r.add(new QLineEdit(&form), "c");
  auto* d = r.add(new QLineEdit(&form), "d");
  EXPECT_EQ(r.TabIndex(c), 2);

  r.setTabIndex(d, 0);  // d first, the others shift up one
  EXPECT_EQ(str(names(r.tabOrder()).join(' ')), "d a b c");
  EXPECT_EQ(r.TabIndex(a), 1);
  r.setTabIndex(a, 99);  // clamped to the end
  EXPECT_EQ(str(names(r.tabOrder()).join(' ')), "d b c a");
  EXPECT_EQ(str(names(r.controls()).join(' ')), "a b c d");  // form order unchanged

  // Tab walks the list, round from the last to the first.
  EXPECT_EQ(nextTabStop(d), b);
  EXPECT_EQ(nextTabStop(b), c);
  EXPECT_EQ(nextTabStop(c), a);
  EXPECT_EQ(nextTabStop(a), d);

  delete b;  // an unloaded control leaves the registry
  EXPECT_EQ(str(names(r.tabOrder()).join(' ')), "d c a");
  EXPECT_EQ(r.TabIndex(c), 1);
  EXPECT_EQ(r.control("b"), nullptr);
  r.remove(c);
  EXPECT_EQ(r.TabIndex(c), -1);
  EXPECT_EQ(r.controls().size(), 2);
}

}  // namespace
}  // namespace widgetregistry_test
