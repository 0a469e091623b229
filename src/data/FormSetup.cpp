#include "data/FormSetup.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStatusBar>
#include <QVersionNumber>
#include <QWidget>

using namespace helper;

namespace data {

namespace {

QString usuarioSistema() { return sistema().UsuarioWindows(); }

const char* const kPaneles[] = {"MENSAJE", "SERVER", "USUARIO", "BASEDEDATOS", "CAJA", "VERSION"};

QLabel* panel(QStatusBar& barra, const char* clave) {
  return barra.findChild<QLabel*>(QString::fromLatin1(clave), Qt::FindChildrenRecursively);
}

// The built-in look of each skin.
QString hojaIncorporada(int numero) {
  switch (numero) {
    case 1:  // Vista
      return QStringLiteral(
          "QWidget { background-color: #eef3fa; color: #1e1e1e; }"
          "QPushButton { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f8fbff, stop:1 #cfe0f5);"
          " border: 1px solid #7a96bf; border-radius: 3px; padding: 3px 10px; }"
          "QLineEdit, QComboBox, QTableView { background-color: #ffffff; border: 1px solid #a3b8d6; }"
          "QStatusBar { background-color: #d9e5f4; }");
    case 2:  // WinXP Luna
      return QStringLiteral(
          "QWidget { background-color: #ece9d8; color: #000000; }"
          "QPushButton { background-color: #f4f3ee; border: 1px solid #003c74; border-radius: 3px; padding: 3px 10px; }"
          "QLineEdit, QComboBox, QTableView { background-color: #ffffff; border: 1px solid #7f9db9; }"
          "QStatusBar { background-color: #dcd8c6; }");
    case 3:  // WinXP Royale
      return QStringLiteral(
          "QWidget { background-color: #ebe9ed; color: #000000; }"
          "QPushButton { background-color: #f7f7f9; border: 1px solid #335ea8; border-radius: 3px; padding: 3px 10px; }"
          "QLineEdit, QComboBox, QTableView { background-color: #ffffff; border: 1px solid #8da2c9; }"
          "QStatusBar { background-color: #d6d3dc; }");
    case 4:  // iTunes
      return QStringLiteral(
          "QWidget { background-color: #d6d6d6; color: #202020; }"
          "QPushButton { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #c3c3c3);"
          " border: 1px solid #8c8c8c; border-radius: 4px; padding: 3px 10px; }"
          "QLineEdit, QComboBox, QTableView { background-color: #ffffff; border: 1px solid #9a9a9a; }"
          "QStatusBar { background-color: #bdbdbd; }");
    default:  // Office 2007
      return QStringLiteral(
          "QWidget { background-color: #dfe9f5; color: #15428b; }"
          "QPushButton { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c4ddff);"
          " border: 1px solid #8db2e3; border-radius: 2px; padding: 3px 10px; }"
          "QLineEdit, QComboBox, QTableView { background-color: #ffffff; border: 1px solid #abc1de; color: #000000; }"
          "QStatusBar { background-color: #c9dbf2; }");
  }
}

}  // namespace

void ConfiguraFormulario(QWidget& Formulario) {
  rt::pasaPorAlto<std::exception>([&] {
    const QString recurso = QStringLiteral(":/ICONKELVARO");
    if (QFile::exists(recurso)) Formulario.setWindowIcon(QIcon(recurso));
    if (Formulario.windowIcon().isNull() && QFile::exists(QStringLiteral("kelvaro.ico")))
      Formulario.setWindowIcon(QIcon(QStringLiteral("kelvaro.ico")));
  });
  rt::pasaPorAlto<std::exception>([&] { sistema().PreparaVentana(Formulario); });
  rt::pasaPorAlto<std::exception>([&] {
    if (QObject* barra = Formulario.findChild<QObject*>(QStringLiteral("UtilKit1")))
      barra->setProperty("StyleBar", Session::current().EstiloBarras);
  });
  rt::pasaPorAlto<std::exception>([] { QCoreApplication::processEvents(); });
}

Skin SkinDeNumero(int numero) {
  Skin s;
  s.numero = numero;
  switch (numero) {
    case 1: s.archivo = QStringLiteral("Styles\\Vista.cjstyles"); break;
    case 2: s.archivo = QStringLiteral("Styles\\WinXP.Luna.cjstyles"); break;
    case 3: s.archivo = QStringLiteral("Styles\\WinXP.Royale.cjstyles"); break;
    case 4:
      s.archivo = QStringLiteral("Styles\\iTunes");
      s.ini = QStringLiteral("Normalitunes.ini");
      break;
    default: s.archivo = QStringLiteral("Styles\\Office2007.cjstyles"); break;
  }
  return s;
}

QString SeccionSkin() {
  return rt::UCase(usuarioSistema()) + QStringLiteral("_") + rt::UCase(gDB().gDbName) + QStringLiteral("Styles");
}

int NumeroSkin() {
  const QString v =
      archivoIni().LeeIni(QStringLiteral("kq000pr.ini"), SeccionSkin(), QStringLiteral("Styles"), QStringLiteral("4"));
  try {
    return rt::CInt(rt::Value(rt::Val(v)));
  } catch (const rt::RuntimeError&) {
    return 0;  // out of range: no skin of the table
  }
}

QString HojaEstiloSkin(const Skin& skin) {
  QString relativo = skin.archivo;
  relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo paquete(QDir(rt::programFolder()).filePath(relativo));
  const QString carpeta = paquete.absolutePath();
  QString base = paquete.fileName();
  if (base.endsWith(QLatin1String(".cjstyles"), Qt::CaseInsensitive)) base.chop(9);
  QFile propia(rt::findFileNoCase(carpeta, base + QStringLiteral(".qss")));
  if (propia.open(QIODevice::ReadOnly)) return QString::fromUtf8(propia.readAll());
  return hojaIncorporada(skin.numero);
}

void AplicaSkin(QWidget& Formulario) {
  int numero = 4;
  rt::pasaPorAlto<std::exception>([&] { numero = NumeroSkin(); });
  rt::pasaPorAlto<std::exception>([&] {
    const Skin skin = SkinDeNumero(numero);
    Formulario.setStyleSheet(HojaEstiloSkin(skin));
    Formulario.setProperty("skin", skin.numero);
  });
}

void CreaPanelesBarraEstado(QStatusBar& Barra) {
  for (const char* clave : kPaneles) {
    if (panel(Barra, clave)) continue;
    auto* l = new QLabel(&Barra);
    l->setObjectName(QString::fromLatin1(clave));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    if (qstrcmp(clave, "MENSAJE") == 0)
      Barra.addWidget(l, 1);
    else
      Barra.addPermanentWidget(l);
  }
}

QString VersionPrograma() {
  const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  return QStringLiteral("V.%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

void MuestraBarraEstado(QStatusBar& Barra, const QString& Mensaje) {
  Session& s = Session::current();
  DB_Dll& base = gDB();
  rt::pasaPorAlto<std::exception>([&] {
    if (QLabel* p = panel(Barra, "MENSAJE")) p->setText(Mensaje);
  });
  if (QLabel* servidor = panel(Barra, "SERVER"); servidor && !servidor->text().isEmpty()) return;
  rt::pasaPorAlto<std::exception>([&] {
    if (QLabel* p = panel(Barra, "SERVER")) p->setText(QStringLiteral("Srv: ") + base.gServidor);
    if (QLabel* p = panel(Barra, "USUARIO"))
      p->setText(QStringLiteral("Uid: ") + (s.UsuarioLogeado.isEmpty() ? base.gUsuario : s.UsuarioLogeado));
    if (QLabel* p = panel(Barra, "BASEDEDATOS")) {
      p->setText(QStringLiteral("Db: ") + base.gDbName);
      p->setToolTip(p->text());
    }
  });
  if (s.IdCaja.isEmpty()) s.IdCaja = QStringLiteral("1");
  QString descripcion;
  rt::pasaPorAlto<std::exception>([&] {
    descripcion = rt::Trim(base.DatosTabla(QStringLiteral("@Admin_V_TA_Cajas"), s.IdCaja, QStringLiteral("Descripcion"),
                                           QStringLiteral("IdCajas"), rt::Value(int32_t(8)), QString(), true, true));
  });
  bool existe = !descripcion.isEmpty();
  if (!existe && base.gOpenFlag) {  // without a connection nothing can be told of the box
    if (base.gEsAdmin) {
      rt::pasaPorAlto<std::exception>([&] {
        QString sql = QStringLiteral("INSERT INTO @Admin_V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES (") +
                      db::textLiteral(utiles().AjustaCodigo(rt::Trim(s.IdCaja))) + QStringLiteral(", ") +
                      db::textLiteral(QStringLiteral("CAJA ") + s.IdCaja) + QStringLiteral(")");
        long filas = 0;
        base.EjecutaConsultaSQL(sql, filas);
        existe = base.gCnn().errors().isEmpty();
      });
    } else {
      // A cash box named on the command line is not created for an operator without the right.
      ui::MsgBox(QStringLiteral("La caja ") + rt::Trim(s.IdCaja) +
                     QStringLiteral(" no existe. Comuniquese con el Administrador del sistema"),
                 ui::vbExclamation, QStringLiteral("Aviso al Operador"));
    }
  }
  rt::pasaPorAlto<std::exception>([&] {
    QLabel* p = panel(Barra, "CAJA");
    if (!p) return;
    if (!existe) {
      p->setText(s.IdCaja + (base.gOpenFlag ? QStringLiteral(" CAJA INEXISTENTE") : QStringLiteral(" ")));
      return;
    }
    p->setText(s.IdCaja + QStringLiteral(" ") +
               rt::Trim(base.DatosTabla(QStringLiteral("V_TA_Cajas"), s.IdCaja, QStringLiteral("Descripcion"),
                                        QStringLiteral("IdCajas"), rt::Value(int32_t(8)), QString(), true, true)));
  });
  rt::pasaPorAlto<std::exception>([&] {
    if (QLabel* p = panel(Barra, "VERSION")) p->setText(VersionPrograma());
  });
  rt::pasaPorAlto<std::exception>([&] {
    for (const char* clave : {"SERVER", "USUARIO", "BASEDEDATOS", "CAJA"})
      if (QLabel* p = panel(Barra, clave)) p->setToolTip(p->text());
  });
}

}  // namespace data
