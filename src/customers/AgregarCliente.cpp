#include "customers/AgregarCliente.h"

#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

#include <algorithm>

namespace customers {

namespace {

QString t(const QString& texto) { return db::textLiteral(texto); }

bool enBlanco(const QString& texto) { return texto.trimmed().isEmpty(); }

// The customer with that document, trimmed, or empty.
QString clientePorDocumento(const QString& documento) {
  db::Recordset rs;
  if (!data::gDB().ExisteEnTabla(QStringLiteral("VT_CLIENTES"), documento, QStringLiteral("NUMERO_DOCUMENTO"), &rs)) {
    data::gDB().CierraRecordset(rs);
    return QString();
  }
  const QString codigo = db::fieldText(rs, "Codigo", db::Blanks::Trimmed, db::Absent::Empty);
  data::gDB().CierraRecordset(rs);
  return codigo.isEmpty() ? QStringLiteral(" ") : codigo;  // found, even with a null code
}

// One statement; false, with the database's first error shown, when it failed.
bool ejecuta(QString sentencia) {
  long filas = 0;
  data::DB_Dll& base = data::gDB();
  base.EjecutaConsultaSQL(sentencia, filas);
  if (base.gCnn().errors().isEmpty()) return true;
  ui::MsgBox(base.gCnn().errors().first().description, ui::vbOKOnly);
  return false;
}

void ejecutaCallado(const QString& sentencia) {
  QString s = sentencia;
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(s, filas);
}

}  // namespace

QString UltimoClienteProveedor(const QString& Titulo) {
  common::StepRunner paso(QStringLiteral("UltimoClienteProveedor"));
  QString resultado;
  int ancho = 0;
  int largo = 0;
  QString maximo;
  paso.ejecuta([&] {
    paso([&] {
      accounting::CargaDigitosPlanCuentas();
      accounting::SumaDigitosPlanCuentas();
    });
    paso([&] {
      const accounting::EstadoAst& a = accounting::estadoAst();
      largo = int(Titulo.trimmed().size());
      if (a.DigitosCapitulo == 0 || a.DigitosSubCapitulo == 0) ancho = 0;
      else if (a.DigitosRubro == 0) ancho = a.HastaSubCapitulo;
      else if (a.DigitosSubRubro == 0) ancho = a.HastaRubro;
      else if (a.DigitosCuenta == 0) ancho = a.HastaSubRubro;
      else if (a.DigitosSubCuenta == 0) ancho = a.HastaCuenta;
      else ancho = a.HastaSubCuenta;
      if (ancho - largo < 0)
        throw rt::RuntimeError(5, QStringLiteral("El ancho del codigo de cuenta es menor que el del titulo ") + Titulo.trimmed());
    });
    paso([&] {
      // The prefix compared whole, so that its own "%", "_" or "[" match only themselves.
      const QString sql = QStringLiteral("SELECT MAX(CODIGO) AS Maximo FROM VT_CLIENTES with(nolock) WHERE LEFT(CODIGO, ") +
                          QString::number(largo) + QStringLiteral(") = ") + t(Titulo.trimmed());
      maximo = data::gDB().TextoPrimeraFila(sql, QStringLiteral("Maximo"), data::DB_Dll::SiNoAbre::Levanta, nullptr,
                                            db::adOpenForwardOnly, db::adLockReadOnly);
    });
    paso([&] {
      const QString resto = maximo.trimmed().mid(largo);
      qsizetype digitos = 0;
      while (digitos < resto.size() && resto.at(digitos).isDigit()) ++digitos;
      const qint64 n = digitos == 0 ? 0 : resto.left(digitos).toLongLong();
      resultado = Titulo + QStringLiteral("%1").arg(n + 1, std::max(0, ancho - largo), 10, QLatin1Char('0'));
    });
  });
  return resultado;
}

QString SegundaFormaDocumento(const QString& documento) {
  if (documento.size() == 13) {
    QString d = documento;
    for (const char* s : {"-", "/", "."}) d.remove(QLatin1String(s));
    return d;
  }
  return documento.left(2) + QLatin1Char('-') + documento.mid(2, 8) + QLatin1Char('-') + documento.right(1);
}

void AgregarCliente(const DatosCliente& d, bool ConsFinal, QString& gCodigo) {
  const helper::ClsUtiles& u = helper::utiles();
  const QString nombre = ConsFinal ? QStringLiteral("Consumidor Final") : d.CONTACTO;
  const QString lista = data::Cfg(QStringLiteral("VELM_LISTAPR"));
  const QString clase = data::Cfg(QStringLiteral("ClaseDePrecioDefault"));
  const QString motivo = data::Cfg(QStringLiteral("MotivoVentasDefault"));
  const QString condicion = data::Cfg(QStringLiteral("CondicionVentaDefault"));

  // An empty document would match the first customer without one: no look-up then.
  const QString documento = d.NUMERO_DOCUMENTO.trimmed();
  if (!documento.isEmpty()) {
    for (const QString& forma : {documento, SegundaFormaDocumento(documento)}) {
      const QString hallado = clientePorDocumento(forma);
      if (!hallado.isEmpty()) {
        gCodigo = hallado.trimmed();
        return;
      }
    }
  }
  // The code is worked out only for an account that is written (a customer found needs none).
  const QString codigo = UltimoClienteProveedor(data::Session::current().TextoClientes);
  if (codigo.isEmpty()) return;
  if (data::gDB().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("CODIGO"))) return;

  const QString cuentas = QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DV, DESCRIPCION, TITULO, AJUSTE, INDICE, BLOQUEO, "
                                         "LIBRO_IVA_COMPRAS, LIBRO_IVA_VENTAS, BIENES, DADA_DE_BAJA, TIPOVISTA, CAJAYBANCO) "
                                         "VALUES (") +
                          t(codigo) + QStringLiteral(", 0, ") + t(nombre) + QStringLiteral(", 0, 0, 0, 0, 0, 1, 0, 0, 'CL', 0)");
  const QString uno = QStringLiteral("   1");
  const auto siBlanco = [](const QString& v, const QString& otro) { return enBlanco(v) ? otro : v; };
  QString provincia = u.AjustaCodigo(d.PROVINCIA, 4);
  if (enBlanco(provincia)) provincia = uno;
  const QStringList adic = {
      t(codigo),
      t(ConsFinal ? QString() : d.FANTASIA),
      t(u.AjustaCodigo(condicion, 4)),
      t(lista),
      t(clase),
      t(u.AjustaCodigo(motivo, 4)),
      t(ConsFinal ? QStringLiteral(".") : siBlanco(d.CALLE, QStringLiteral(".")).left(50)),
      t(ConsFinal ? QStringLiteral("1") : siBlanco(d.CPOSTAL, QStringLiteral("1"))),
      t(ConsFinal ? QStringLiteral(".") : siBlanco(d.LOCALIDAD, QStringLiteral("."))),
      t(provincia),
      t(uno),
      t(ConsFinal ? QStringLiteral("3") : siBlanco(d.DOCUMENTOTIPO, uno)),
      t(ConsFinal ? QStringLiteral("99999999995") : d.NUMERO_DOCUMENTO),
      t(ConsFinal ? QStringLiteral("3") : siBlanco(d.IVA, uno)),
      t(ConsFinal ? QString() : d.MAIL),
      t(ConsFinal ? QString() : d.FAX.trimmed()),
  };
  const QString adicional = QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, IDCOND_CPRA_VTA, IdLISTA, CLASE, "
                                           "IDMOTIVOVTA, CALLE, CPOSTAL, LOCALIDAD, PROVINCIA, PAIS, DOCUMENTO_TIPO, "
                                           "NUMERO_DOCUMENTO, IVA, MAIL, FAX) VALUES (") +
                            adic.join(QStringLiteral(", ")) + QLatin1Char(')');
  // The account's own row also carries the data every reader of VT_CLIENTES takes from it in this
  // schema, each cut to its column there (the additional row keeps them whole).
  struct Espejo {
    const char* columna;
    QString texto;
    int ancho;
  };
  const Espejo espejos[] = {
      {"NOMBRE", nombre, 100},
      {"RAZON_SOCIAL", nombre, 100},
      {"IDCOND_CPRA_VTA", u.AjustaCodigo(condicion, 4), 4},
      {"IDLISTA", lista, 4},
      {"CLASE", clase, 4},
      {"IDMOTIVOVTA", u.AjustaCodigo(motivo, 4), 4},
      {"CALLE", ConsFinal ? QStringLiteral(".") : siBlanco(d.CALLE, QStringLiteral(".")).left(50), 100},
      {"CPOSTAL", ConsFinal ? QStringLiteral("1") : siBlanco(d.CPOSTAL, QStringLiteral("1")), 10},
      {"LOCALIDAD", ConsFinal ? QStringLiteral(".") : siBlanco(d.LOCALIDAD, QStringLiteral(".")), 100},
      {"PROVINCIA", provincia, 4},
      {"DOCUMENTO_TIPO", ConsFinal ? QStringLiteral("3") : siBlanco(d.DOCUMENTOTIPO, uno), 15},
      {"NUMERO_DOCUMENTO", ConsFinal ? QStringLiteral("99999999995") : d.NUMERO_DOCUMENTO, 20},
      {"IVA", ConsFinal ? QStringLiteral("3") : siBlanco(d.IVA, uno), 4},
      {"MAIL", ConsFinal ? QString() : d.MAIL, 50},
      {"TELEFONO", ConsFinal ? QString() : d.FAX.trimmed(), 50},
  };
  QStringList asignaciones;
  for (const Espejo& e : espejos) asignaciones << QLatin1String(e.columna) + QStringLiteral(" = ") + t(e.texto.left(e.ancho));
  const QString espejo = QStringLiteral("UPDATE MA_CUENTAS SET ") + asignaciones.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE CODIGO = ") + t(codigo);

  // Both rows or neither: a code the voucher takes always names a whole account.
  if (!ejecuta(QStringLiteral("BEGIN TRANSACTION"))) return;
  bool bien = ejecuta(cuentas);
  if (bien && !data::gDB().ExisteEnTabla(QStringLiteral("MA_CUENTASADIC"), codigo, QStringLiteral("CODIGO")))
    bien = ejecuta(adicional);
  bien = bien && ejecuta(espejo);
  if (bien && ejecuta(QStringLiteral("COMMIT TRANSACTION"))) {
    gCodigo = codigo;
    return;
  }
  ejecutaCallado(QStringLiteral("ROLLBACK TRANSACTION"));
  gCodigo.clear();
}

}  // namespace customers
