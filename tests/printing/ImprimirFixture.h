#pragma once
// The print of a stored voucher on a recording renderer: each Imprime as the renderer gets it,
// the kitchen tickets and accounting entries the print asked for, and the copy forms as empty
// files in the program folder.

#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/report/Formulas.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "printing/ImpresionFixture.h"
#include "printing/ImprimirComprobante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace imprimirtest {

using impresiontest::cfg;
using impresiontest::cpte;

// One print as the renderer got it.
struct Copia {
  QString reporte, orden, seleccion, impresora, complemento, documento, copia;
  QStringList formulas;                    // AsignaFormulas' list
  std::array<QString, 5> nombradas;        // formulas 1 to 5
  std::array<QString, 3> textos;
  int16_t destino = 0;
  // A named formula's value as the renderer reads it (formulas 1-5 win over the list).
  QString formula(const QString& nombre) const {
    QStringList todas = formulas;
    for (const QString& f : nombradas) todas << f;
    return report::leeFormulas(todas).value(nombre.toLower());
  }
};

class Grabador : public helper::RenderizadorReportes {
 public:
  Grabador() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Grabador() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override {
    if (++pedidos == fallaEn) throw rt::RuntimeError(482, QStringLiteral("La impresora no responde"), QStringLiteral("Prueba"));
    Copia c;
    c.reporte = QFileInfo(p.reporte).fileName();
    c.orden = p.orden.value(0);
    c.seleccion = p.seleccion;
    c.impresora = p.impresora;
    c.complemento = p.impresoraComplemento;
    c.formulas = p.formulas;
    c.nombradas = p.formulasNombradas;
    c.textos = p.textos;
    c.destino = p.destino;
    c.documento = p.documento;
    c.copia = p.copia;
    copias << c;
  }
  void finImpresion(int valor) override { fines << valor; }
  QList<Copia> copias;
  QList<int> fines;
  int pedidos = 0;
  int fallaEn = 0;  // the print that fails (1 the first), 0 none

 private:
  helper::RenderizadorReportes* anterior_ = nullptr;
};

// The print with its outside calls recorded.
class ImpresionPrueba : public printing::ImpresionComprobante {
 public:
  void ImprimeEnComandera(const QString& TC, const QString& Id, const QString& Impresora, bool Cocina,
                          bool Barra) override {
    tickets << QStringLiteral("%1|%2|%3|%4|%5").arg(TC, Id, Impresora).arg(Cocina).arg(Barra);
  }
  void ImprimeAsientosComprobante(const QString& TC, const QString& Id, const QString& Fecha, bool CentroCosto) override {
    asientos << QStringLiteral("%1|%2|%3|%4").arg(TC, Id, Fecha).arg(CentroCosto);
  }
  bool EsProcesoDiferido() const override { return diferido; }
  QStringList tickets, asientos;
  bool diferido = false;
};

inline QString carpeta() { return helper::utiles().AgregaBarra(rt::programFolder()); }

// A print setting of this workstation's kind and letter for every workstation.
inline QString ajuste(const QString& tc, const QString& letra, const QString& destino, int copias = 1,
                      const QString& impresora = QString()) {
  static int id = 900;
  return QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, "
                        "DestinoDefault) VALUES (%1, '%2', '%3', NULL, '%4', %5, 0, '%6')\n")
      .arg(++id)
      .arg(tc, letra, impresora)
      .arg(copias)
      .arg(destino);
}

inline QString tipo(const QString& codigo, const QString& sistema) {
  return QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, Sistema) VALUES ('%1', '%1', '%2')\n").arg(codigo, sistema);
}

inline QString reporte(const QString& nombre, const QStringList& archivos) {
  QStringList a;
  for (int i = 0; i < 4; ++i) a << (i < archivos.size() ? QLatin1Char('\'') + carpeta() + archivos[i] + QLatin1Char('\'') : QStringLiteral("NULL"));
  return QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('%1', %2, %3, %4, %5)\n")
      .arg(nombre, a[0], a[1], a[2], a[3]);
}

struct Prueba : impresiontest::Sesion {
  // `demo`: over the demo database, the rows added to it.
  explicit Prueba(const QString& filas = QString(), bool demo = false) : Sesion(filas, QString(), demo) {
    data::Session::current().ClaveEstacion = QStringLiteral("PC1|ANA");
    helper::ClsReportes& r = helper::reportes();
    r.Destino = 0;
    r.Impresora.clear();
    r.ImpresoraDispositivo.clear();
    r.ImpresoraComplemento.clear();
  }
  ~Prueba() {
    for (const QString& a : hechos) QFile::remove(a);
  }
  // Empty forms in the program folder.
  void formularios(std::initializer_list<const char*> nombres) {
    QDir().mkpath(carpeta());
    for (const char* n : nombres) {
      QFile f(carpeta() + QLatin1String(n));
      f.open(QIODevice::WriteOnly);
      hechos << f.fileName();
    }
  }
  // The voucher's rows built and printed through the shipped layouts (copied into the program
  // folder) and the real renderer; the PDF the last copy wrote, empty when the rows failed or
  // nothing was written.
  QString imprimeEnPdf(const QString& tc, const QString& id) {
    const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
    for (const QString& n : propios.entryList(QDir::Files)) {
      QFile::copy(propios.filePath(n), carpeta() + n);
      hechos << carpeta() + n;
    }
    report::RenderizadorQt real;
    helper::instalaRenderizadorReportes(&real);
    helper::reportes().CarpetaReportes = carpeta();
    helper::reportes().ArchivoExportado.clear();
    const bool filas = genera(tc, id);
    if (filas) imprime(tc, id);
    helper::instalaRenderizadorReportes(&grabador);
    return filas ? helper::reportes().ArchivoExportado : QString();
  }
  // The print with the ordinary callers' arguments; returns what it left in Destino.
  int16_t imprime(const QString& tc, const QString& id, const QString& reporteLlamador = QString(), int16_t destino = -1,
                  const QStringList& adicionales = QStringList{QString()}, bool unaCopia = false,
                  const QString& opcion = QString()) {
    orden = QStringList{QString()};
    seleccion.clear();
    contable = false;
    impresion.ImprimirComprobante(tc, id, QStringLiteral("0"), reporteLlamador, orden, seleccion, adicionales, destino,
                                  false, QString(), opcion, contable, unaCopia);
    return destino;
  }
  QStringList reportes() const {
    QStringList r;
    for (const Copia& c : grabador.copias) r << c.reporte;
    return r;
  }

  Grabador grabador;
  ImpresionPrueba impresion;
  QStringList orden;
  QString seleccion;
  bool contable = false;
  QStringList hechos;
};

}  // namespace imprimirtest
