// The scripted responder the other suites rely on: it must answer in order, record what was
// asked, and fail a test that asks what it did not expect.
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace scripteddialogs_test {
using testsupport::AskedDialog;
using testsupport::DialogKind;
using testsupport::ScriptedDialogs;

namespace {

// A small login-like form: two line edits and Aceptar / Cancelar; Aceptar asks a box of its own.
class LoginForm : public QDialog {
 public:
  LoginForm() {
    // The object name is what form("frmAcceso") matches, and it is also recorded as the prompt of
    // a modal in asked(), so renaming the form breaks both checks.
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowTitle(QStringLiteral("Control de Acceso"));
    auto* layout = new QVBoxLayout(this);
    TxtUserId = new QLineEdit(this);
    TxtUserPassword = new QLineEdit(this);
    TxtUserPassword->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(this);
    aceptar = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(TxtUserId);
    layout->addWidget(TxtUserPassword);
    layout->addWidget(buttons);
    // The box is asked from inside the click on Aceptar, while showModal() of this form is still
    // running. The answer is stored before accept(), so it can be read once the form has closed.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      confirmed = ui::MsgBox(QStringLiteral("¿Confirma?"), ui::vbYesNo) == ui::vbYes;
      accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
  // Public so that a script can type into the edits and click the button. The form's child tree
  // owns all three, so nobody deletes them here.
  QLineEdit* TxtUserId;
  QLineEdit* TxtUserPassword;
  QPushButton* aceptar;
  bool confirmed = false;
};

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEverything) {
  ScriptedDialogs dialogs;
  // Expectations are taken in the order they are queued, so the five below must stay in step with
  // the five asks further down. Each one checks just the properties it names; this one leaves the
  // rest of the prompt unchecked.
  dialogs.expectMsgBox().promptContains("Desea Intentarlo").style(20)
      .title(" Error de Conexion a Base de Datos").answer(ui::vbYes);
  dialogs.expectInputBox().prompt("ingrese el password:").password(true).answer("clave");
  dialogs.expectOpenFile().filter("Base de Datos de Microsoft Access |*.MDB").answer("/x/y.mdb");
  dialogs.expectMsgBox().style(18).answer(ui::vbIgnore);
  // The answer then depends on the style asked: the last box below marks its second button as
  // default, and vbYesNo with that flag gives vbNo.
  dialogs.expectMsgBox();  // no answer: the default button

  EXPECT_EQ(ui::MsgBox(QStringLiteral("Error\r - Desea Intentarlo Nuevamente??? "), 20,
                       QStringLiteral(" Error de Conexion a Base de Datos")),
            ui::vbYes);
  // The request goes straight to the installed service instead of through a helper, so the test
  // can set the password flag and see whether typed.accepted came back as well as the text.
  ui::InputBoxRequest in;
  in.prompt = QStringLiteral("ingrese el password:");
  in.title = QStringLiteral("Password Access");
  in.password = true;
  const ui::InputBoxResult typed = ui::dialogs().inputBox(in);
  EXPECT_TRUE(typed.accepted);
  EXPECT_EQ(str(typed.text), "clave");
  ui::FileDialogRequest file;
  file.title = QStringLiteral("Buscar Base de Datos");
  file.filter = QStringLiteral("Base de Datos de Microsoft Access |*.MDB");
  EXPECT_EQ(str(ui::dialogs().openFile(file)), "/x/y.mdb");
  EXPECT_EQ(ui::MsgBox(QStringLiteral("Fallo"), 18, QStringLiteral("T")), ui::vbIgnore);
  EXPECT_EQ(ui::MsgBox(QStringLiteral("Aviso"), ui::vbYesNo | ui::vbDefaultButton2), ui::vbNo);

  EXPECT_EQ(dialogs.remaining(), 0);
  const std::vector<AskedDialog>& asked = dialogs.asked();
  // This has to be an ASSERT: the lines below index up to asked[4], which would read past the end
  // if fewer dialogs had been recorded.
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked[0].kind, DialogKind::msgBox);
  EXPECT_EQ(asked[0].style, 20);
  EXPECT_EQ(str(asked[0].title), " Error de Conexion a Base de Datos");
  EXPECT_EQ(asked[1].kind, DialogKind::inputBox);
  EXPECT_TRUE(asked[1].password);
  EXPECT_EQ(str(asked[1].title), "Password Access");
  EXPECT_EQ(asked[2].kind, DialogKind::openFile);
  EXPECT_EQ(str(asked[2].title), "Buscar Base de Datos");
  EXPECT_EQ(str(asked[4].prompt), "Aviso");
  EXPECT_EQ(str(asked[4].title), "ventas");  // the application's title, as the box shows it
  for (const AskedDialog& a : asked) EXPECT_TRUE(a.expected);
  // The filter by kind picks entries 0, 3 and 4 of the five; entries 1 and 2 are the input box and
  // the file dialog.
  EXPECT_EQ(dialogs.asked(DialogKind::msgBox).size(), 3u);
}

TEST(ScriptedDialogs, ModalScriptDrivesTheFormAndItsOwnBoxesFollow) {
  ScriptedDialogs dialogs;
  dialogs.expectModal().form("frmAcceso").title("Control de Acceso").answer([](QDialog& form) {
    // The cast is unchecked. It holds because the only form shown in this test is a LoginForm; the
    // expectation itself matches by name and title, not by C++ type.
    auto& login = static_cast<LoginForm&>(form);
    EXPECT_TRUE(login.isVisible());
    QTest::keyClicks(login.TxtUserId, QStringLiteral("sa"));
    QTest::keyClicks(login.TxtUserPassword, QStringLiteral("secreta"));
    // mouseClick() delivers its events before it returns, so the accepted handler, its
    // "¿Confirma?" box and accept() have all run by the next line, and form.result() is already
    // Accepted.
    QTest::mouseClick(login.aceptar, Qt::LeftButton);
    return form.result();
  });
  // Queued after the modal because the form takes its expectation first and its box, asked while
  // the script runs, takes the next one. In the other order the form would meet a message box
  // expectation and fail.
  dialogs.expectMsgBox().prompt("¿Confirma?").style(ui::vbYesNo).answer(ui::vbYes);

  LoginForm form;
  EXPECT_EQ(ui::dialogs().showModal(form), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(str(form.TxtUserId->text()), "sa");
  EXPECT_EQ(str(form.TxtUserPassword->text()), "secreta");
  EXPECT_TRUE(form.confirmed);
  ASSERT_EQ(dialogs.asked().size(), 2u);
  EXPECT_EQ(dialogs.asked()[0].kind, DialogKind::modal);  // the form first, then its box
  EXPECT_EQ(str(dialogs.asked()[0].prompt), "frmAcceso");
  EXPECT_EQ(dialogs.asked()[1].kind, DialogKind::msgBox);
}

// Three ways to end a modal: a script that calls done(), a script that leaves the form alone, and
// a fixed result with no script. The same form is shown each time, so a result left by one showing
// could leak into the next.
TEST(ScriptedDialogs, DriveReturnsTheResultTheFormSet) {
  ScriptedDialogs dialogs;
  dialogs.expectModal().drive([](QDialog& form) { form.done(7); });
  dialogs.expectModal().drive([](QDialog&) {});  // left alone: rejected, as exec() starts
  dialogs.expectModal().answer(QDialog::Accepted);
  QDialog form;
  form.setResult(QDialog::Accepted);
  EXPECT_EQ(ui::dialogs().showModal(form), 7);
  // The form still holds 7 from the showing before, yet the untouched script gives Rejected: the
  // old result must be cleared before the script runs.
  EXPECT_EQ(ui::dialogs().showModal(form), QDialog::Rejected);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ui::dialogs().showModal(form), QDialog::Accepted);
}

// Pairs each kind with what it returns when cancelled or left without an answer. The asks must
// follow the order of the queue.
TEST(ScriptedDialogs, CancelAndDefaultsPerKind) {
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().cancel();
  dialogs.expectMsgBox().cancel();
  dialogs.expectInputBox().cancel();
  dialogs.expectInputBox();
  dialogs.expectOpenFile();
  // One expectation serves three asks and counts as used up only after the third, which is why
  // remaining() reaches 0 after the loop.
  dialogs.expectMsgBox().times(3).answer(ui::vbRetry);

  EXPECT_EQ(ui::MsgBox(QStringLiteral("a"), ui::vbYesNoCancel), ui::vbCancel);
  // A box with a single OK button can still be dismissed, and dismissing it answers vbOK, whereas
  // the box above, which has a Cancel button, answers vbCancel.
  EXPECT_EQ(ui::MsgBox(QStringLiteral("b"), ui::vbOKOnly), ui::vbOK);
  // Cancelling gives an empty text even though "x" was proposed; the next input box, with no
  // answer scripted, accepts its proposed text instead.
  EXPECT_EQ(str(ui::InputBox(QStringLiteral("c"), QString(), QStringLiteral("x"))), "");
  EXPECT_EQ(str(ui::InputBox(QStringLiteral("d"), QString(), QStringLiteral("propuesto"))),
            "propuesto");
  EXPECT_TRUE(ui::dialogs().openFile(ui::FileDialogRequest()).isEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ui::MsgBox(QStringLiteral("e"), 18), ui::vbRetry);
  EXPECT_EQ(dialogs.remaining(), 0);
}

// Each case queues an expectation that the box asked does not meet, then checks two things: the
// failure message, and the answer the caller still receives so that its code can go on.
TEST(ScriptedDialogs, FailsOnWhatItDidNotExpectAndAnswersSafely) {
  struct Case {
    const char* what;
    std::function<void(ScriptedDialogs&)> expect;
    std::function<int()> ask;
    // The answer expected from the failed ask. It follows from the style asked, not from the
    // scripted answer: "other prompt" scripts 6, but style 4 gives vbNo.
    int safe;
    const char* failure;  // part of the failure message
  };
  const auto ask = [](const char* prompt, int style, const char* title) {
    // Captures by copy because the returned function runs later, after the parameters of this call
    // are gone. The copied pointers stay valid since every caller passes string literals.
    return [=] { return ui::MsgBox(QString::fromUtf8(prompt), style, QString::fromUtf8(title)); };
  };
  // In "no such button" the scripted vbCancel is the 2 of the message, and a style 4 box does not
  // offer it. In "cannot be dismissed" a style 2 box has no cancel answer, so it falls back to
  // vbAbort.
  const Case cases[] = {
      {"nothing expected", [](ScriptedDialogs&) {}, ask("Borrar?", 20, "T"), ui::vbNo,
       "unexpected message box style 20 title \"T\" prompt \"Borrar?\""},
      {"other prompt", [](ScriptedDialogs& d) { d.expectMsgBox().prompt("Grabar?").answer(6); },
       ask("Borrar?", 4, "T"), ui::vbNo, "prompt should be \"Grabar?\""},
      {"prompt part missing",
       [](ScriptedDialogs& d) { d.expectMsgBox().promptContains("Grabar").answer(6); },
       ask("Borrar?", 3, "T"), ui::vbCancel, "prompt should contain \"Grabar\""},
      {"other style", [](ScriptedDialogs& d) { d.expectMsgBox().style(20).answer(6); },
       ask("Borrar?", 16, "T"), ui::vbOK, "style should be 20"},
      {"other title", [](ScriptedDialogs& d) { d.expectMsgBox().title("Aviso").answer(1); },
       ask("Borrar?", 18, ""), ui::vbAbort, "title should be \"Aviso\""},
      {"no such button", [](ScriptedDialogs& d) { d.expectMsgBox().answer(ui::vbCancel); },
       ask("Borrar?", 4, "T"), ui::vbNo, "has no button answering 2"},
      {"cannot be dismissed", [](ScriptedDialogs& d) { d.expectMsgBox().cancel(); },
       ask("Borrar?", 2, "T"), ui::vbAbort, "cannot be dismissed"},
      {"other kind", [](ScriptedDialogs& d) { d.expectInputBox().answer("x"); },
       ask("Borrar?", 5, "T"), ui::vbCancel, "expected input box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No case has -1 as its safe answer, so an ask that never ran shows up in the comparison after
    // the block.
    int got = -1;
    // The macro demands exactly one non-fatal failure. The responder is built and destroyed inside
    // the block, and allowUnasked() keeps an expectation left in the queue from adding a second
    // failure at destruction.
    EXPECT_NONFATAL_FAILURE(
        {
          ScriptedDialogs dialogs;
          dialogs.allowUnasked();
          c.expect(dialogs);
          got = c.ask();
          ASSERT_EQ(dialogs.asked().size(), 1u);
          EXPECT_FALSE(dialogs.asked()[0].expected);
        },
        c.failure);
    EXPECT_EQ(got, c.safe);
  }
}

TEST(ScriptedDialogs, UnexpectedInputFileAndFormAreCancelled) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        EXPECT_TRUE(ui::InputBox(QStringLiteral("Clave"), QStringLiteral("T")).isEmpty());
      },
      "unexpected input box title \"T\" prompt \"Clave\"");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        ui::FileDialogRequest r;
        r.filter = QStringLiteral("Textos|*.txt");
        EXPECT_TRUE(ui::dialogs().openFile(r).isEmpty());
      },
      "filter \"Textos|*.txt\"");
  // The expectation scripts Accepted, but the form has another name, so the scripted result is not
  // used: the form comes back Rejected and is not left visible.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.expectModal().form("frmOtro").answer(QDialog::Accepted);
        dialogs.allowUnasked();
        LoginForm form;
        EXPECT_EQ(ui::dialogs().showModal(form), QDialog::Rejected);
        EXPECT_FALSE(form.isVisible());
      },
      "form should be \"frmOtro\"");
}

TEST(ScriptedDialogs, KindMismatchKeepsTheExpectationForTheNextDialog) {
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().answer(ui::vbYes);
  // A dialog of the wrong kind fails without using up the expectation. The message box on the next
  // line then takes it and gets vbYes, which also leaves nothing unasked at destruction.
  EXPECT_NONFATAL_FAILURE(ui::InputBox(QStringLiteral("x")), "but got input box");
  EXPECT_EQ(ui::MsgBox(QStringLiteral("y"), ui::vbYesNo), ui::vbYes);
}

TEST(ScriptedDialogs, ExpectationsLeftUnaskedFailAtDestruction) {
  // The destructor runs at the end of the block, inside the macro. Both leftovers must come in a
  // single failure, one line each in queue order, because the macro accepts just one.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.expectMsgBox().prompt("Grabar?");
        dialogs.expectModal().form("frmAcceso");
      },
      "never asked:\n  message box prompt \"Grabar?\"\n  modal form \"frmAcceso\"");
  {
    ScriptedDialogs dialogs;  // opted out: no failure
    dialogs.expectMsgBox().prompt("Grabar?");
    dialogs.allowUnasked();
  }
}

TEST(ScriptedDialogs, SafeAnswerPerStyle) {
  struct Case {
    int style;
    int safe;
  };
  // Where the style offers Cancel, that is the answer; otherwise it is No, Abort or the lone OK.
  // Adding 256 to vbYesNoCancel does not change it.
  const Case cases[] = {
      {ui::vbOKOnly, ui::vbOK},       {ui::vbOKCancel, ui::vbCancel},
      {18, ui::vbAbort},              {ui::vbYesNoCancel | 256, ui::vbCancel},
      {20, ui::vbNo},                 {ui::vbRetryCancel, ui::vbCancel},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptedDialogs::safeAnswer(c.style), c.safe) << c.style;
}

TEST(ScriptedDialogs, InstallsItselfAndRestoresThePreviousService) {
  // Kept to compare addresses at the end: after both responders are gone, the very same service
  // must be back.
  ui::DialogService* qt = &ui::dialogs();
  {
    ScriptedDialogs outer;
    EXPECT_EQ(&ui::dialogs(), &outer);
    {
      // Each responder puts back the service it found, so nested ones must end in reverse order,
      // as these scopes make them do. While inner is alive, outer records nothing.
      ScriptedDialogs inner;
      EXPECT_EQ(&ui::dialogs(), &inner);
      inner.expectMsgBox().answer(ui::vbOK);
      ui::MsgBox(QStringLiteral("x"));
      EXPECT_TRUE(outer.asked().empty());
    }
    EXPECT_EQ(&ui::dialogs(), &outer);
  }
  EXPECT_EQ(&ui::dialogs(), qt);
}

}  // namespace

namespace {

// A popup with an item, a hidden item, a disabled one and a submenu.
struct Popup {
  Popup() : menu(QStringLiteral("Emergente")) {
    menu.setObjectName(QStringLiteral("mnuPrueba"));
    // The "&" only marks the mnemonic: item("ver asiento") finds this action, so captions are
    // compared without it and without regard to case.
    menu.addAction(QStringLiteral("&Ver Asiento"))->setObjectName(QStringLiteral("mnuVer"));
    QAction* oculto = menu.addAction(QStringLiteral("Oculto"));
    oculto->setObjectName(QStringLiteral("mnuOculto"));
    oculto->setVisible(false);
    QAction* apagado = menu.addAction(QStringLiteral("Apagado"));
    apagado->setObjectName(QStringLiteral("mnuApagado"));
    apagado->setEnabled(false);
    QMenu* sub = menu.addMenu(QStringLiteral("Vistas"));
    sub->addAction(QStringLiteral("Lista"))->setObjectName(QStringLiteral("mnuLista"));
    // QMenu also emits triggered() for actions of its submenus, so this one connection records
    // mnuLista too. It captures this, so the object must stay where it was built.
    QObject::connect(&menu, &QMenu::triggered, [this](QAction* a) { elegidos << a->objectName(); });
  }
  QMenu menu;
  QStringList elegidos;
};

TEST(ScriptedDialogs, PopupMenusChooseAnItemByNameOrCaption) {
  Popup p;
  ScriptedDialogs dialogs;
  dialogs.expectPopupMenu().menu(QStringLiteral("MNUPRUEBA")).item(QStringLiteral("mnuver"));
  dialogs.expectPopupMenu().item(QStringLiteral("mnuLista"));  // inside a submenu
  dialogs.expectPopupMenu().item(QStringLiteral("ver asiento"));  // by its caption
  dialogs.expectPopupMenu().cancel();
  EXPECT_EQ(str(ui::PopupMenu(p.menu)->objectName()), "mnuVer");
  EXPECT_EQ(str(ui::PopupMenu(p.menu)->objectName()), "mnuLista");
  EXPECT_EQ(str(ui::PopupMenu(p.menu)->objectName()), "mnuVer");
  // A cancelled popup returns no action and triggers nothing: elegidos still holds three names
  // below, while asked() counts four popups.
  EXPECT_EQ(ui::PopupMenu(p.menu), nullptr);
  EXPECT_EQ(str(p.elegidos.join(' ')), "mnuVer mnuLista mnuVer");
  ASSERT_EQ(dialogs.asked(DialogKind::popupMenu).size(), 4u);
  EXPECT_EQ(str(dialogs.asked()[0].prompt), "mnuPrueba");
  EXPECT_EQ(str(dialogs.asked()[0].title), "Emergente");
}

TEST(ScriptedDialogs, PopupItemsAnOperatorCannotReachFailTheTest) {
  for (const char* item : {"mnuOculto", "mnuApagado", "mnuNoEsta"}) {
    SCOPED_TRACE(item);
    Popup p;
    // There is no allowUnasked() here, so the expectation must count as used even though its item
    // was not found; a leftover would add a second failure and the macro would reject it.
    EXPECT_NONFATAL_FAILURE(
        {
          ScriptedDialogs dialogs;
          dialogs.expectPopupMenu().item(QString::fromLatin1(item));
          EXPECT_EQ(ui::PopupMenu(p.menu), nullptr);
        },
        "has no item");
    EXPECT_TRUE(p.elegidos.isEmpty());
  }
}

}  // namespace
}  // namespace scripteddialogs_test
