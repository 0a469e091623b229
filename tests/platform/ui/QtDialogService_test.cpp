// The real Qt dialogs, driven under the offscreen platform.
#include "platform/ui/QtDialogService.h"

#include "ModalDriver.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace qtdialogservice_test {
using testsupport::whileModal;

namespace {

std::string str(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

QList<QAbstractButton*> buttonsLeftToRight(QMessageBox* box) {
  QList<QAbstractButton*> buttons = box->buttons();
  std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
    return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
  });
  return buttons;
}

QStringList texts(const QList<QAbstractButton*>& buttons) {
  QStringList out;
  for (QAbstractButton* b : buttons) out << b->text();
  return out;
}

QAbstractButton* buttonNamed(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text() == text && b->isVisible()) return b;
  return nullptr;
}

void clickButton(QWidget* dialog, const QString& text) {
  QAbstractButton* b = buttonNamed(dialog, text);
  ASSERT_NE(b, nullptr) << "no button " << str(text);
  QTest::mouseClick(b, Qt::LeftButton);
}

class QtDialogs : public ::testing::Test {
 protected:
  void TearDown() override { ui::setApplicationTitle(QStringLiteral("ventas")); }
  ui::QtDialogService qt;
};

struct ButtonSet {
  int style;
  QStringList texts;         // left to right
  std::vector<int> answers;  // in the same order
  int escape;                // what Escape and closing answer; 0: the box stays
};

const ButtonSet kButtonSets[] = {
    {ui::vbOKOnly, {"Aceptar"}, {ui::vbOK}, ui::vbOK},
    {ui::vbOKCancel, {"Aceptar", "Cancelar"}, {ui::vbOK, ui::vbCancel}, ui::vbCancel},
    {ui::vbAbortRetryIgnore, {"Anular", "Reintentar", "Omitir"},
     {ui::vbAbort, ui::vbRetry, ui::vbIgnore}, 0},
    {ui::vbYesNoCancel, {"Sí", "No", "Cancelar"}, {ui::vbYes, ui::vbNo, ui::vbCancel},
     ui::vbCancel},
    {ui::vbYesNo, {"Sí", "No"}, {ui::vbYes, ui::vbNo}, 0},
    {ui::vbRetryCancel, {"Reintentar", "Cancelar"}, {ui::vbRetry, ui::vbCancel}, ui::vbCancel},
};

TEST_F(QtDialogs, MsgBoxButtonsInOldOrderAnswerTheirCodes) {
  for (const ButtonSet& c : kButtonSets) {
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      QStringList shown;
      const int got = whileModal<QMessageBox>(
          [&](QMessageBox* box) {
            shown = texts(buttonsLeftToRight(box));
            clickButton(box, c.texts[i]);
          },
          [&] { return qt.msgBox(QStringLiteral("¿Continuar?"), c.style, QStringLiteral("T")); });
      EXPECT_EQ(str(shown), str(c.texts)) << "style " << c.style;
      EXPECT_EQ(got, c.answers[i]) << "style " << c.style << " button " << str(c.texts[i]);
    }
  }
}

TEST_F(QtDialogs, MsgBoxEscapeAndCloseAsTheOldRuntime) {
  enum class How { escape, closeWindow };
  for (How how : {How::escape, How::closeWindow}) {
    for (const ButtonSet& c : kButtonSets) {
      bool stayed = false;
      const int got = whileModal<QMessageBox>(
          [&](QMessageBox* box) {
            if (how == How::escape)
              QTest::keyClick(box, Qt::Key_Escape);
            else
              box->close();
            stayed = box->isVisible();
            if (stayed) clickButton(box, c.texts.front());
          },
          [&] { return qt.msgBox(QStringLiteral("x"), c.style, QStringLiteral("T")); });
      const char* what = how == How::escape ? "Escape" : "close";
      if (c.escape == 0) {
        EXPECT_TRUE(stayed) << what << " dismissed style " << c.style;
        EXPECT_EQ(got, c.answers.front()) << "style " << c.style;
      } else {
        EXPECT_FALSE(stayed) << what << " ignored by style " << c.style;
        EXPECT_EQ(got, c.escape) << what << " on style " << c.style;
      }
    }
  }
}

TEST_F(QtDialogs, MsgBoxDefaultButtonAndIcon) {
  struct Case {
    int style;
    const char* defaultText;
    QMessageBox::Icon icon;
    int enterAnswer;
  };
  const Case cases[] = {
      {0, "Aceptar", QMessageBox::NoIcon, ui::vbOK},
      {ui::vbDefaultButton2, "Aceptar", QMessageBox::NoIcon, ui::vbOK},  // no second button
      {ui::vbOKCancel | ui::vbDefaultButton2, "Cancelar", QMessageBox::NoIcon, ui::vbCancel},
      {ui::vbOKCancel | ui::vbDefaultButton3, "Aceptar", QMessageBox::NoIcon, ui::vbOK},
      {18, "Anular", QMessageBox::Critical, ui::vbAbort},
      {ui::vbAbortRetryIgnore | ui::vbDefaultButton2, "Reintentar", QMessageBox::NoIcon,
       ui::vbRetry},
      {ui::vbAbortRetryIgnore | ui::vbDefaultButton3, "Omitir", QMessageBox::NoIcon, ui::vbIgnore},
      {ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "No", QMessageBox::Question,
       ui::vbNo},
      {ui::vbYesNoCancel | ui::vbDefaultButton3, "Cancelar", QMessageBox::NoIcon, ui::vbCancel},
      {20, "Sí", QMessageBox::Critical, ui::vbYes},
      {36, "Sí", QMessageBox::Question, ui::vbYes},
      {ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "No", QMessageBox::Question, ui::vbNo},
      {ui::vbYesNo | 768, "Sí", QMessageBox::NoIcon, ui::vbYes},  // a fourth default: the first
      {ui::vbRetryCancel | ui::vbExclamation | ui::vbDefaultButton2, "Cancelar",
       QMessageBox::Warning, ui::vbCancel},
      {16, "Aceptar", QMessageBox::Critical, ui::vbOK},
      {64, "Aceptar", QMessageBox::Information, ui::vbOK},
      {80, "Aceptar", QMessageBox::NoIcon, ui::vbOK},  // not an icon of the old runtime
  };
  for (const Case& c : cases) {
    QString defaultText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const int got = whileModal<QMessageBox>(
        [&](QMessageBox* box) {
          defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
          icon = box->icon();
          QTest::keyClick(box, Qt::Key_Return);
        },
        [&] { return qt.msgBox(QStringLiteral("x"), c.style, QStringLiteral("T")); });
    EXPECT_EQ(str(defaultText), c.defaultText) << "style " << c.style;
    EXPECT_EQ(icon, c.icon) << "style " << c.style;
    EXPECT_EQ(got, c.enterAnswer) << "Enter on style " << c.style;
  }
}

TEST_F(QtDialogs, MsgBoxShowsPromptAsPlainTextAndTitles) {
  struct Case {
    const char* appTitle;
    const char* title;
    const char* shownTitle;
  };
  const Case cases[] = {
      {"ventas", "", "ventas"},
      {"Carga de Comprobantes", "", "Carga de Comprobantes"},
      {"ventas", " Error de Conexion a Base de Datos", " Error de Conexion a Base de Datos"},
  };
  const QString prompt = QStringLiteral(" Estado de Sql: 08001\rNumero de Error: 17\r\n<b>x</b>");
  for (const Case& c : cases) {
    ui::setApplicationTitle(QString::fromUtf8(c.appTitle));
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    whileModal<QMessageBox>(
        [&](QMessageBox* box) {
          title = box->windowTitle();
          text = box->text();
          format = box->textFormat();
          QTest::keyClick(box, Qt::Key_Return);
        },
        [&] { return qt.msgBox(prompt, ui::vbOKOnly, QString::fromUtf8(c.title)); });
    EXPECT_EQ(str(title), c.shownTitle);
    EXPECT_EQ(str(text), " Estado de Sql: 08001\nNumero de Error: 17\n<b>x</b>");
    EXPECT_EQ(format, Qt::PlainText);
  }
}

// A short prompt under a longer title: the box is wide enough for the whole title and the title
// bar's buttons, so the window manager does not elide it.
TEST_F(QtDialogs, MsgBoxIsAsWideAsItsTitle) {
  const QString titulo = QStringLiteral("Aviso al operador!!");
  int ancho = 0, texto = 0;
  whileModal<QMessageBox>(
      [&](QMessageBox* box) {
        ancho = box->width();
        texto = QFontMetrics(box->font()).horizontalAdvance(titulo);
        QTest::keyClick(box, Qt::Key_Return);
      },
      [&] { return qt.msgBox(QStringLiteral("Ok"), ui::vbOKOnly, titulo); });
  EXPECT_GE(ancho, texto + 100) << ancho << " for a title of " << texto;
}

TEST_F(QtDialogs, InputBoxMaskedEntryAndAnswers) {
  enum class Press { aceptar, cancelar, escape };
  struct Case {
    bool password;
    const char* defaultText;
    const char* typed;  // replaces the proposed text when not empty
    Press press;
    bool accepted;
    const char* text;
  };
  const Case cases[] = {
      {false, "abc", "", Press::aceptar, true, "abc"},
      {false, "abc", "nuevo", Press::aceptar, true, "nuevo"},
      {true, "", "secreto", Press::aceptar, true, "secreto"},
      {false, "abc", "nuevo", Press::cancelar, false, ""},
      {true, "", "secreto", Press::escape, false, ""},
  };
  for (const Case& c : cases) {
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString label, title;
    bool hasButtons = false;
    const ui::InputBoxResult got = whileModal<QInputDialog>(
        [&](QInputDialog* dialog) {
          auto* edit = dialog->findChild<QLineEdit*>();
          ASSERT_NE(edit, nullptr);
          echo = edit->echoMode();
          label = dialog->labelText();
          title = dialog->windowTitle();
          hasButtons = buttonNamed(dialog, QStringLiteral("Aceptar")) &&
                       buttonNamed(dialog, QStringLiteral("Cancelar"));
          if (*c.typed) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
          }
          switch (c.press) {
            case Press::aceptar: clickButton(dialog, QStringLiteral("Aceptar")); break;
            case Press::cancelar: clickButton(dialog, QStringLiteral("Cancelar")); break;
            case Press::escape: QTest::keyClick(edit, Qt::Key_Escape); break;
          }
        },
        [&] {
          ui::InputBoxRequest r;
          r.prompt = QStringLiteral("ingrese el password:");
          r.title = QStringLiteral("Password Access");
          r.defaultText = QString::fromUtf8(c.defaultText);
          r.password = c.password;
          return qt.inputBox(r);
        });
    EXPECT_EQ(echo, c.password ? QLineEdit::Password : QLineEdit::Normal);
    EXPECT_EQ(str(label), "ingrese el password:");
    EXPECT_EQ(str(title), "Password Access");
    EXPECT_TRUE(hasButtons);
    EXPECT_EQ(got.accepted, c.accepted) << c.typed;
    EXPECT_EQ(str(got.text), c.text) << c.typed;
  }
}

TEST_F(QtDialogs, InputBoxShortcutGivesEmptyTextOnCancel) {
  // Through the service in use, which is the Qt one unless a test installs another.
  const QString accepted = whileModal<QInputDialog>(
      [&](QInputDialog* dialog) {
        EXPECT_EQ(str(dialog->windowTitle()), "ventas");
        clickButton(dialog, QStringLiteral("Aceptar"));
      },
      [&] { return ui::InputBox(QStringLiteral("Cantidad"), QString(), QStringLiteral("12")); });
  EXPECT_EQ(str(accepted), "12");
  const QString cancelled = whileModal<QInputDialog>(
      [&](QInputDialog* dialog) { clickButton(dialog, QStringLiteral("Cancelar")); },
      [&] { return ui::InputBox(QStringLiteral("Cantidad"), QString(), QStringLiteral("12")); });
  EXPECT_TRUE(cancelled.isEmpty());
}

TEST(QtFileFilters, OldFilterTextBecomesQtNameFilters) {
  struct Case {
    const char* in;
    QStringList out;
  };
  const Case cases[] = {
      {"Base de Datos de Microsoft Access |*.MDB", {"Base de Datos de Microsoft Access (*.MDB)"}},
      {"Textos|*.txt|Todos|*.*", {"Textos (*.txt)", "Todos (*)"}},
      {"Planillas|*.xls;*.xlsx", {"Planillas (*.xls *.xlsx)"}},
      {"Planillas|*.xls; *.csv", {"Planillas (*.xls *.csv)"}},
      {"|*.txt", {"*.txt (*.txt)"}},
      {"Textos|*.txt|", {"Textos (*.txt)"}},
      {"Solo descripcion", {"Solo descripcion (*)"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(str(ui::qtNameFilters(QString::fromUtf8(c.in))), str(c.out)) << c.in;
}

class QtFileDialog : public QtDialogs {
 protected:
  void SetUp() override {
    folder = testsupport::freshFolder(QStringLiteral("open-file"));
    for (const char* name : {"a.mdb", "B.MDB", "d.Mdb", "c.txt"}) {
      QFile f(folder + QLatin1Char('/') + QString::fromUtf8(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  ui::FileDialogRequest request() const {
    ui::FileDialogRequest r;
    r.title = QStringLiteral("Buscar Base de Datos");
    r.filter = QStringLiteral("Base de Datos de Microsoft Access |*.MDB");
    r.initialDir = folder;
    return r;
  }
  QString folder;
};

TEST_F(QtFileDialog, ChosenFileOrEmptyOnCancel) {
  QString title;
  QStringList filters;
  const QString chosen = whileModal<QFileDialog>(
      [&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->selectFile(folder + QStringLiteral("/B.MDB"));
        clickButton(dialog, QStringLiteral("Abrir"));
      },
      [&] { return qt.openFile(request()); });
  EXPECT_EQ(str(title), "Buscar Base de Datos");
  EXPECT_EQ(str(filters), "Base de Datos de Microsoft Access (*.MDB)");
  EXPECT_EQ(str(QDir::cleanPath(chosen)), str(QDir::cleanPath(folder + QStringLiteral("/B.MDB"))));

  const QString cancelled = whileModal<QFileDialog>(
      [&](QFileDialog* dialog) { clickButton(dialog, QStringLiteral("Cancelar")); },
      [&] { return qt.openFile(request()); });
  EXPECT_TRUE(cancelled.isEmpty());
}

TEST_F(QtFileDialog, PatternsMatchWithoutRegardToCase) {
  QStringList listed;
  whileModal<QFileDialog>(
      [&](QFileDialog* dialog) {
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows() >= 3; }, 5000));
        // A wrongly listed file would come with the same listing: give it a chance to show.
        (void)QTest::qWaitFor([&] { return rows() > 3; }, 200);
        for (int r = 0; r < rows(); ++r)
          listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        clickButton(dialog, QStringLiteral("Cancelar"));
      },
      [&] { return qt.openFile(request()); });
  listed.sort();
  EXPECT_EQ(str(listed), "B.MDB | a.mdb | d.Mdb");
}

TEST_F(QtDialogs, ShowModalRunsTheFormsOwnLoop) {
  struct Case {
    bool accept;
    int result;
  };
  for (const Case c : {Case{true, QDialog::Accepted}, Case{false, QDialog::Rejected}}) {
    QDialog form;
    form.setWindowTitle(QStringLiteral("Control de Acceso"));
    auto* layout = new QVBoxLayout(&form);
    auto* ok = new QPushButton(QStringLiteral("Aceptar"), &form);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    const int got = whileModal<QDialog>(
        [&](QDialog* shown) {
          EXPECT_EQ(shown, &form);
          if (c.accept)
            clickButton(shown, QStringLiteral("Aceptar"));
          else
            QTest::keyClick(shown, Qt::Key_Escape);
        },
        [&] { return qt.showModal(form); });
    EXPECT_EQ(got, c.result);
  }
}

}  // namespace
}  // namespace qtdialogservice_test
