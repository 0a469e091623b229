#pragma once
// The fiscal print's test fixture: a database of vouchers of each kind, the simulator's
// in-process controls, the workstation's record per model, and a print whose article pass
// prints given lines (or the real passes and closings).
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/AyudasFiscales.h"
#include "fiscal/Conexion.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace impresiontest {

using testsupport::ScriptedDialogs;


inline const QString kEncienda = QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... ");

// Customers: a registered one with CUIT, a final consumer without document.
inline const char* const kDatos = R"(
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, IdVendedor, IDDEPOSITO, IDCOND_CPRA_VTA, Observaciones, AlicIva, USUARIO)
VALUES ('TK  ', '000100000042B', 0, 1, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 'V1', 'D1', 'CO', 'obs', 21, 'cajero');
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TK  ', '000100000043B', 0, 2, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TK  ', '000100000044B', 0, 3, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TKFC', '000100000010A', 0, 4, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('NC  ', '000100000005A', 0, 5, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('RM  ', '000100000007R', 0, 6, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('PR  ', '000100000001X', 0, 7, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('FC  ', '000100000011B', 0, 8, 'C3', 'Juan Perez', 'Mitre 5', '3', '96', '12.345.678', 21);
INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, Nombre) VALUES ('V1', 'x', 'Vendedor de mostrador');
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('D1', 'Central');
INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('CO', 'Contado');
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C1', 'Norte');
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI');
)";

struct Linea {
  const char* descripcion;
  const char* cantidad;
  const char* precio;
  const char* signo = "M";
  const char* internos = "000000000.00000000";
  const char* base = "";
};

// The print with the article pass printing the given lines.
class ConLineas : public fiscal::ImpresionCpteFiscal {
 public:
  ConLineas(fiscal::EjecucionFiscal& r, std::vector<Linea> lineas) : ImpresionCpteFiscal(r), lineas_(std::move(lineas)) {}
  std::function<void()> antesDeLinea;
  bool cierra = false;  // the closing leaves the unit with nothing open

 protected:
  // The closings of their own tests stay out of these.
  void CierreConDescuento() override {
    if (cierra) fiscal::prnFiscal().HASAR1().LimpiaEstado();
  }
  void CierreNotaCredito() override {}
  void Articulos() override {
    for (const Linea& l : lineas_) {
      if (antesDeLinea) antesDeLinea();
      fiscal::DatosItemFiscal& i = r_.ItemFiscal;
      i.DescripcionItem = QString::fromUtf8(l.descripcion);
      i.CantidadItem = QLatin1String(l.cantidad);
      i.PrecioItem = QLatin1String(l.precio);
      i.AlicuotaItem = r_.AlicuotaIva;
      i.SignoItem = QLatin1String(l.signo);
      i.ImpInternosItem = QLatin1String(l.internos);
      i.PrecioBaseItem = QLatin1String(l.base);
      ImprimeItemFiscal();
    }
  }

 private:
  std::vector<Linea> lineas_;
};

class Impresion : public ::testing::Test {
 protected:
  Impresion() : base(QString::fromUtf8(kDatos)) {
    data::DB_Dll& d = data::gDB();
    d.gServidor = QStringLiteral("SQLITE");
    d.gDbName = base.path();
    d.OpenServerADODB(false, 3, QString(), true, false);
  }

  void configura(const char* clave, const char* valor) {
    base.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QLatin1String(clave)));
    base.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')")
                     .arg(QLatin1String(clave), QLatin1String(valor)));
  }

  // The workstation's record (in the file too: the print reads it again), the controller set up.
  void modelo(const char* m, const char* ancho = "", const char* puerto = "COM1", apoyo::Valores otros = {}) {
    apoyo::Valores v{{"Estacion", apoyo::clave()}, {"Modelo", m}, {"Puerto", puerto}, {"AnchoDatosCliente", ancho}};
    v.insert(v.end(), otros.begin(), otros.end());
    const QByteArray reg = apoyo::impresora(v);
    apoyo::escribe(QStringLiteral("Printers.Fis"), reg);
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(reg);
    fiscal::AsignarCom();
    // Nothing of the last case stays open on the unit.
    try {
      fiscal::prnFiscal().hasarkv().Cancelar();
    } catch (const rt::RuntimeError&) {
    }
    s.nucleo.limpiaDiario();
  }

  fiscal::EjecucionFiscal ejecucion(const char* tc, const char* id) {
    fiscal::EjecucionFiscal r;
    r.TC = QLatin1String(tc);
    const QString clave = QLatin1String(id);
    r.Sucursal = clave.mid(0, 4);
    r.Numero = clave.mid(4, 8);
    r.Letra = clave.mid(12, 1);
    r.IdComplemento = QStringLiteral("0");
    return r;
  }

  fiscal::EjecucionFiscal imprime(const char* tc, const char* id, std::vector<Linea> lineas = {},
                                  std::function<void(fiscal::EjecucionFiscal&)> ajusta = {}) {
    fiscal::EjecucionFiscal r = ejecucion(tc, id);
    if (ajusta) ajusta(r);
    ConLineas impresion(r, std::move(lineas));
    impresion.Imprime();
    return r;
  }

  // The whole print: every pass and closing as built.
  fiscal::EjecucionFiscal imprimeTodo(const char* tc, const char* id, std::function<void(fiscal::EjecucionFiscal&)> ajusta = {}) {
    fiscal::EjecucionFiscal r = ejecucion(tc, id);
    if (ajusta) ajusta(r);
    fiscal::ImpresionCpteFiscal impresion(r);
    impresion.Imprime();
    return r;
  }

  // A control's calls without the modes, the header lines and the status reads, one a line.
  std::string documento(const char* control = "HASAR1") const {
    QStringList r;
    for (const QString& l : s.de(control)) {
      const QString op = l.section(QLatin1Char(' '), 0, 0);
      if (!QStringList{"1", "26", "11", "27", "57", "21", "22", "23", "46"}.contains(op)) r << l;
    }
    return r.join(QLatin1Char('\n')).toStdString();
  }
  std::string de(const char* control, std::initializer_list<const char*> ops) const {
    QStringList r;
    for (const QString& l : s.de(control))
      for (const char* op : ops)
        if (l.section(QLatin1Char(' '), 0, 0) == QLatin1String(op)) r << l;
    return r.join(QLatin1Char('\n')).toStdString();
  }
  // The next device call is refused (setting faults counts the calls anew).
  void rechazaProxima() { s.nucleo.fallas(simfiscal::Fallas{.rechazaLlamada = 1}); }

 public:
  apoyo::ConSimulador s;
  testsupport::TestDatabase base;
};

inline std::string lineas(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* x : l) r << QString::fromUtf8(x);
  return r.join(QLatin1Char('\n')).toStdString();
}

// The recovery's prompts: switch off, five requests, then the new attempt.
inline void esperaRecuperacion(ScriptedDialogs& d, int pedidos = 5) {
  d.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
  if (pedidos > 0) d.expectMsgBox().promptContains(QStringLiteral("DEBE APAGAR EL CONTROLADOR FISCAL")).times(pedidos);
  d.expectMsgBox().prompt(kEncienda).title(QStringLiteral("Aviso al operador")).style(ui::vbInformation);
}

inline QString sep() { return QString(QChar(28)); }

}  // namespace impresiontest
