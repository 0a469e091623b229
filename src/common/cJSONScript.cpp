#include "common/cJSONScript.h"

#include "common/cStringBuilder.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

namespace common {

namespace {

[[noreturn]] void seRequiereObjeto() { throw rt::RuntimeError(424, QStringLiteral("Se requiere un objeto")); }

const JsonValor& comoObjeto(const JsonValor& v) {
  if (v.tipo() != JsonValor::Tipo::Dictionary && v.tipo() != JsonValor::Tipo::Collection) seRequiereObjeto();
  return v;
}

bool compara(const QString& tipo, const QString& a, const QString& b) {
  const QString t = tipo.toLower();
  if (t == QLatin1String("eq")) return a.compare(b, Qt::CaseInsensitive) == 0;
  const int c = a.compare(b, Qt::CaseSensitive);
  if (t == QLatin1String("gt")) return c > 0;
  if (t == QLatin1String("lt")) return c < 0;
  if (t == QLatin1String("gte")) return c >= 0;
  if (t == QLatin1String("lte")) return c <= 0;
  return false;
}

}  // namespace

QString cJSONScript::Eval(const QString& Script) {
  const JsonValor raiz = AnalizaJSON(Script);
  const QString errores = ObtieneErroresJSON();
  if (!errores.isEmpty() || raiz.esNada()) {
    ui::MsgBox(errores, ui::vbExclamation, QStringLiteral("Parser Error"));
    return QString();
  }
  cStringBuilder sb;
  for (int i = 1; i <= raiz.Count(); ++i) {
    const JsonValor e = raiz.Item(i);
    if (e.tipo() == JsonValor::Tipo::Nulo) sb.Append(QStringLiteral("null"));
    else if (e.tipo() == JsonValor::Tipo::Texto) sb.Append(e.aTexto());
    else sb.Append(ExecCommand(comoObjeto(e)));
  }
  return sb.toString();
}

QString cJSONScript::ExecCommand(const JsonValor& Valor) {
  if (stackDepth_ > kProfundidadScript) return QStringLiteral("ERROR: Nesting level exceeded.");
  struct Nivel {
    int& d;
    explicit Nivel(int& x) : d(x) { ++d; }
    ~Nivel() { --d; }
  } nivel(stackDepth_);
  switch (Valor.tipo()) {
    case JsonValor::Tipo::Nulo: return QStringLiteral("null");
    case JsonValor::Tipo::Texto: return Valor.aTexto();
    case JsonValor::Tipo::Booleano: return Valor.aBooleano() ? QStringLiteral("true") : QStringLiteral("false");
    case JsonValor::Tipo::Numero: return Valor.aTexto().replace(QLatin1Char(','), QLatin1Char('.'));
    case JsonValor::Tipo::Vacio: return QString();
    case JsonValor::Tipo::Collection: {
      cStringBuilder sb;
      for (int i = 1; i <= Valor.Count(); ++i) sb.Append(ExecCommand(Valor.Item(i)));
      return sb.toString();
    }
    case JsonValor::Tipo::Dictionary: break;
  }
  cStringBuilder sb;
  JsonValor objeto;  // the object argument of the last member that had one
  for (const QString& nombre : Valor.Keys()) {
    const JsonValor v = Valor.Item(nombre);
    JsonValor texto;
    if (v.tipo() == JsonValor::Tipo::Texto) texto = v;
    else objeto = comoObjeto(v);
    sb.Append(Comando(nombre.toLower(), texto, objeto));
  }
  return sb.toString();
}

QString cJSONScript::E(const JsonValor& Objeto, const char* Miembro) {
  if (Objeto.tipo() != JsonValor::Tipo::Dictionary) seRequiereObjeto();
  return ExecCommand(Objeto.Item(QLatin1String(Miembro)));
}

QString cJSONScript::Comando(const QString& Nombre, const JsonValor& Texto, const JsonValor& Objeto) {
  if (Nombre == QLatin1String("alert")) {
    const QString mensaje = E(Objeto, "message");
    const QString titulo = E(Objeto, "title");
    ui::MsgBox(mensaje, ui::vbInformation | ui::vbOKOnly, titulo);
    return QString();
  }
  if (Nombre == QLatin1String("input")) {
    const QString prompt = E(Objeto, "prompt");
    const QString titulo = E(Objeto, "title");
    const QString defecto = E(Objeto, "default");
    ui::InputBoxRequest r;
    r.prompt = prompt;
    r.title = titulo;
    r.defaultText = defecto;
    const ui::InputBoxResult a = ui::dialogs().inputBox(r);
    return a.accepted ? a.text : QString();
  }
  if (Nombre == QLatin1String("switch")) {
    QString resultado = E(Objeto, "default");
    const QString clave = E(Objeto, "case").toLower();
    const JsonValor items = Objeto.Item(QStringLiteral("items"));
    if (items.tipo() != JsonValor::Tipo::Collection && items.tipo() != JsonValor::Tipo::Dictionary) seRequiereObjeto();
    for (int i = 1; i <= items.Count(); ++i) {
      const JsonValor item = comoObjeto(items.Item(i));
      if (item.Item(QStringLiteral("case")).aTexto().toLower() == clave) {
        resultado = E(item, "return");
        break;
      }
    }
    return resultado;
  }
  if (Nombre == QLatin1String("set")) {
    if (Objeto.tipo() != JsonValor::Tipo::Dictionary) seRequiereObjeto();
    const QString nombre = Objeto.Item(QStringLiteral("name")).aTexto();
    const QString valor = E(Objeto, "value");
    JsonValor nuevo = JsonValor::diccionario();
    for (const QString& k : variables_.Keys())
      if (k != nombre) nuevo.Add(k, variables_.Item(k));
    nuevo.Add(nombre, JsonValor::texto(valor));
    variables_ = nuevo;
    return QString();
  }
  if (Nombre == QLatin1String("get")) {
    if (Objeto.tipo() != JsonValor::Tipo::Dictionary) seRequiereObjeto();
    const QString nombre = Objeto.Item(QStringLiteral("name")).aTexto();
    QString resultado = ExecCommand(variables_.Item(nombre));
    if (resultado.isEmpty()) resultado = E(Objeto, "default");
    return resultado;
  }
  if (Nombre == QLatin1String("if")) {
    const QString a = E(Objeto, "value1");
    const QString b = E(Objeto, "value2");
    const bool cumple = compara(Objeto.Item(QStringLiteral("type")).aTexto(), a, b);
    return E(Objeto, cumple ? "true" : "false");
  }
  if (Nombre == QLatin1String("return")) {
    if (Texto.tipo() != JsonValor::Tipo::Texto) rt::raiseTypeMismatch();
    return Texto.aTexto();
  }
  QString argumentos;
  if (Texto.tipo() == JsonValor::Tipo::Texto) {
    argumentos = Texto.aTexto();
  } else if (Objeto.tipo() == JsonValor::Tipo::Dictionary) {
    QStringList partes;
    for (const QString& k : Objeto.Keys()) partes << Objeto.Item(k).aTexto();
    argumentos = partes.join(QLatin1Char(','));
  }
  return QStringLiteral("<%") + Nombre.toUpper() + QLatin1Char('(') + argumentos + QStringLiteral(")%>");
}

}  // namespace common
