// The JSON command script: outputs, variables, choices, markers, the nesting limit and the
// parser's refusal, with the boxes scripted.
#include "common/cJSONScript.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace cjsonscript_test {
namespace {

using common::cJSONScript;

TEST(cJSONScript, LoQueProduce) {
  struct Caso {
    const char* script;
    const char* salida;
  } casos[] = {
      {"[]", ""},
      {"['a', null, 'b']", "anullb"},
      {"[{'if': {'value1': '10', 'value2': '9', 'type': 'gt', 'true': 'si', 'false': 'no'}}]", "no"},
      {"[{'if': {'value1': 'ABC', 'value2': 'abc', 'type': 'eq', 'true': 'si', 'false': 'no'}}]", "si"},
      {"[{'if': {'value1': 'b', 'value2': 'b', 'type': 'GTE', 'true': 'si', 'false': 'no'}}]", "si"},
      {"[{'if': {'value1': 'b', 'value2': 'a', 'type': 'raro', 'true': 'si', 'false': 'no'}}]", "no"},
      {"[{'set': {'name': 'v', 'value': ''}}, {'get': {'name': 'v', 'default': 'default'}}]", "default"},
      {"[{'set': {'name': 'Total', 'value': '5'}}, {'get': {'name': 'total', 'default': 'x'}}, "
       "{'get': {'name': 'Total'}}]",
       "x5"},
      {"[{'fecha': 'dd/mm'}, {'fecha': [1]}, {'Cliente': {'a': '1', 'b': '2'}}]", "<%FECHA(dd/mm)%><%FECHA()%><%CLIENTE(1,2)%>"},
      {"[{'return': 'tal cual'}, {'if': {'value1': 1.5, 'value2': '1.5', 'type': 'eq', 'true': 1.5}}]", "tal cual1.5"},
      {"[{'switch': {'default': 'd', 'case': 'B', 'items': [{'case': 'a', 'return': '1'}, {'case': 'b', 'return': '2'}]}}]", "2"},
      {"[{'switch': {'default': 'd', 'case': 'z', 'items': [{'case': 'a', 'return': '1'}]}}]", "d"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.script);
    testsupport::ScriptedDialogs dialogs;
    cJSONScript s;
    EXPECT_EQ(s.Eval(QLatin1String(c.script)), QString::fromUtf8(c.salida));
    EXPECT_EQ(s.StackDepth(), 0);
  }
}

TEST(cJSONScript, LasCajasDelOperador) {
  testsupport::ScriptedDialogs dialogs;
  // The switch asks its default first, even when a case matches.
  dialogs.expectInputBox().prompt(QStringLiteral("Nombre")).title(QStringLiteral("T")).answer("Ana");
  dialogs.expectMsgBox().prompt(QStringLiteral("Hola")).title(QStringLiteral("Saludo")).style(ui::vbInformation);
  cJSONScript s;
  EXPECT_EQ(s.Eval(QStringLiteral("[{'switch': {'default': {'input': {'prompt': 'Nombre', 'title': 'T'}}, 'case': 'x', "
                                  "'items': [{'case': 'x', 'return': 'X'}]}}, {'alert': {'message': 'Hola', 'title': 'Saludo'}}]")),
            QStringLiteral("X"));
}

TEST(cJSONScript, ElLimiteDeAnidamientoYLosErrores) {
  testsupport::ScriptedDialogs dialogs;
  cJSONScript s;
  // 42 levels of nested arrays: the 42nd gives the limit's text.
  QString script = QStringLiteral("[");
  for (int i = 0; i < 42; ++i) script += QLatin1Char('[');
  script += QStringLiteral("'x'");
  for (int i = 0; i < 42; ++i) script += QLatin1Char(']');
  script += QLatin1Char(']');
  EXPECT_EQ(s.Eval(script), QStringLiteral("ERROR: Nesting level exceeded."));
  EXPECT_EQ(s.StackDepth(), 0);

  dialogs.expectMsgBox().prompt(QStringLiteral("Invalid JSON")).title(QStringLiteral("Parser Error")).style(ui::vbExclamation);
  EXPECT_EQ(s.Eval(QStringLiteral("no es json")), QString());

  // A number where a command object belongs stops the run; the level is restored.
  EXPECT_THROW(s.Eval(QStringLiteral("[{'alert': 5}]")), rt::RuntimeError);
  EXPECT_EQ(s.StackDepth(), 0);
}

}  // namespace
}  // namespace cjsonscript_test
