#pragma once
// What the fiscal print's benchmarks share: a saved ticket B of `lineas` article lines at 1,21
// (1 net, 21 % VAT) on the schema, the session opened on it, this workstation's record in
// Printers.Fis (a first-generation model on COM1), the print of that ticket paid in cash, and
// the program around a benchmark (the offscreen application, the dialog service, the ticket).

#include "BaseDemo.h"
#include "Sesion.h"

#include "fiscal/ImpresionFiscal.h"
#include "fiscal/Registros.h"

#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <utility>

namespace benchmain {

inline void preparaTicketFiscal(const char* nombre, int lineas) {
  static const QDir dir(carpetaPropia(nombre));
  const QString archivo = dir.filePath(QStringLiteral("fiscal.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  aplicaEsquema(c);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, "
                                              "Cantidad, Importe, Importe_S_IVA, Exento, alicIva) SELECT 'TK  ', '000100000042B', 0, "
                                              "printf('A%04d', i), 'ARTICULO ' || i, 1, 1.21, 1, 0, 21 FROM n")
                                   .arg(lineas),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, "
                                              "DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, AlicIva, Importe) VALUES "
                                              "('TK  ', '000100000042B', 0, 1, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', "
                                              "21, %1)")
                                   .arg(lineas * 1.21, 0, 'f', 2),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  if (!ok) std::abort();
  c.Close();
  abreSesion(archivo);
  data::Session::current().DecimalesImportes = QStringLiteral("2");
}

inline void escribeRegistroFiscal() {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  const std::pair<const char*, QByteArray> campos[] = {
      {"Estacion", rt::toCp1252(fiscal::ClaveEstacion())}, {"Modelo", "HASAR SMH/P-615F"}, {"Puerto", "COM1"}};
  for (const auto& [nombre, valor] : campos)
    for (const auto& c : fiscal::camposImpresoraFiscal())
      if (QLatin1String(nombre) == QLatin1String(c.nombre)) r.replace(c.offset, c.ancho, valor.left(c.ancho).leftJustified(c.ancho, ' '));
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(r);
}

// The saved ticket of `lineas` lines printed: the call's results.
inline fiscal::EjecucionFiscal imprimeTicketFiscal(int lineas) {
  fiscal::EjecucionFiscal r;
  r.TC = QStringLiteral("TK");
  r.Sucursal = QStringLiteral("0001");
  r.Numero = QStringLiteral("00000042");
  r.Letra = QStringLiteral("B");
  r.IdComplemento = QStringLiteral("0");
  r.ImporteEfectivo = rt::Money::fromDouble(lineas * 1.21);
  fiscal::ImpresionCpteFiscal impresion(r);
  impresion.Imprime();
  return r;
}

// A fiscal benchmark's main: its dialogs answered by `dialogos`, its ticket of `lineas` lines.
inline int corridaFiscal(int argc, char** argv, ui::DialogService& dialogos, const char* nombre, int lineas) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::installDialogService(&dialogos);
  preparaTicketFiscal(nombre, lineas);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchmain
