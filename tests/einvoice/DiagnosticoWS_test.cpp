// Reading a tag by plain text search, and the exception dump: what it appends, in which order,
// without the ticket, and that a dump which cannot be written changes nothing.
#include "einvoice/DiagnosticoWS.h"

#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace diagnosticows_test {
using einvoice::GrabaExcepcionFE;
using einvoice::ValorTagXML;

namespace {

// A component's state as the roads leave it, with its ticket.
struct Componente : ws::ServicioSoap {
  Componente() : ws::ServicioSoap(QStringLiteral("urn:x")) {
    token = QStringLiteral("TOKEN123");
    sign = QStringLiteral("FIRMA456");
  }
};

QString volcado() { return QDir(rt::programFolder()).filePath(QStringLiteral("excepcion.txt")); }

void limpia() {
  const QString v = volcado();
  if (QFileInfo(v).isDir()) QDir(v).removeRecursively();
  QFile::remove(v);
}

}  // namespace

TEST(DiagnosticoWS, ValorTagXML) {
  struct Caso {
    const char* texto;
    const char* valor;
  } casos[] = {
      {"<r><Msg>uno</Msg><Msg>dos</Msg></r>", "uno"},
      {"<r><MSG>Otras mayusculas</msg></r>", "Otras mayusculas"},
      {"<r><Msg>sin fin", ""},
      {"</Msg><r><Msg>fin antes", ""},
      {"<r><Msg></Msg></r>", ""},
      {"<r><Msg code=\"1\">con atributos</Msg></r>", ""},
      {"<r><Msg> con\r\nblancos &amp; </Msg></r>", " con\r\nblancos &amp; "},
      {"<Msg><Msg>anidado</Msg></Msg>", "<Msg>anidado"},
      {"", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValorTagXML(QString::fromUtf8(c.texto), QStringLiteral("<Msg>"), QStringLiteral("</Msg>")).toStdString(), c.valor)
        << c.texto;
}

TEST(DiagnosticoWS, DosExcepcionesDejanOchoEntradasLaMasViejaPrimeroYSinElTicket) {
  limpia();
  Componente c;
  GrabaExcepcionFE(c);  // no exception: not even created
  EXPECT_FALSE(QFile::exists(volcado()));

  c.Excepcion = QStringLiteral("Falla uno");
  c.Traceback = QStringLiteral("Detalle uno");
  c.XMLRequest = QStringLiteral("<Auth><Token>TOKEN123</Token><Sign>FIRMA456</Sign></Auth>");
  c.XMLResponse = QStringLiteral("<r>uno</r>");
  GrabaExcepcionFE(c);
  c.Excepcion = QStringLiteral("Falla dos");
  c.Traceback = QStringLiteral("Linea a\r\nLinea b");
  c.XMLResponse = QStringLiteral("<r>dos</r>");
  GrabaExcepcionFE(c);

  QFile f(volcado());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(),
            "Falla uno\r\nDetalle uno\r\n<Auth><Token></Token><Sign></Sign></Auth>\r\n<r>uno</r>\r\n"
            "Falla dos\r\nLinea a\r\nLinea b\r\n<Auth><Token></Token><Sign></Sign></Auth>\r\n<r>dos</r>\r\n");
  // The component itself is left as it was.
  EXPECT_TRUE(c.XMLRequest.contains(QStringLiteral("TOKEN123")));
  limpia();
}

TEST(DiagnosticoWS, UnVolcadoQueNoSePuedeEscribirNoCambiaNada) {
  limpia();
  ASSERT_TRUE(QDir().mkpath(volcado()));  // a folder in its place
  Componente c;
  c.Excepcion = QStringLiteral("Falla");
  EXPECT_NO_THROW(GrabaExcepcionFE(c));
  EXPECT_EQ(c.Excepcion, QStringLiteral("Falla"));
  limpia();
}
}  // namespace diagnosticows_test
