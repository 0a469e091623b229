#pragma once
// Bulk insertion of article lines into the voucher form: from a text file (importar), from a QR
// text (MnuQR_Click), from order-form templates (TomaPedidos), from load filters and the
// automatic replenishment (CargaArticulosPorFiltros) and from the article search window's
// selection (ObtieneBorrador). Every article goes through InsertaArticulo, the one sequence that
// types it into the article grid as an operator would (code cell and Enter, quantity cell and
// Enter only when the code passed), so lookup, prices, taxes, totals and refusals are those of
// a typed line. While a line is entered in bulk (mCargaAutomatica) a refusal marks the grid
// (bold cell, its message in the description) instead of showing a box; a run stops between
// articles when DetieneCarga is raised (the wait window's stop, the family rule).

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace common {
class StepRunner;
}
namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

class InsercionMasiva : public Subsistema {
 public:
  using Subsistema::Subsistema;
  ~InsercionMasiva() override;

  // ---- The insertion sequence ----
  // Where each routine departs from the common sequence.
  struct Insercion {
    enum class Fila {
      Ultima,             // the last row as it stands
      NuevaSiLlena,       // a new row when the last one holds a code and no refusal is pending
      NuevaSiTieneCodigo  // a new row whenever the last one holds a code
    };
    Fila fila = Fila::NuevaSiLlena;
    bool masiva = true;            // mCargaAutomatica raised around the line
    // Cells written into the row before the code is typed.
    bool codigoEnCelda = false;          // column 0
    std::optional<QString> descripcion;  // column 1
    QString unidad;                      // column 5, when not empty
    std::optional<QString> celdaCantidad;  // column 8
    // The quantity typed after an accepted code (nothing: no quantity step); computed from the
    // line's row once the code has filled it, so that it may read the line's units.
    std::function<QString(int Fila)> cantidad;
    bool enterEnCantidad = true;   // false: the editor is left open on the quantity
    bool cantidadMasiva = false;   // the quantity step under mCargaAutomatica whatever `masiva` says
    bool filaTrasAceptar = false;  // an empty row appended after an accepted code
    // The editor given the DataField "IDARTICULO" and validated directly, without the grid's
    // keys (the filters and replenishment).
    bool validaDirecto = false;
  };
  // Types `Codigo` into the article grid by the departures given; true when the code passed.
  bool InsertaArticulo(const QString& Codigo, const Insercion& i);

  // ---- Text file ("Insertar desde un archivo de texto", Ctrl+I, "PLANILLA") ----
  virtual void importar();
  void totalizaImportado(const rt::Money& totalAntes);
  // The layout the setting ImportaMov names: its text, code ("CDC", "CC", "C", "CCD") and field
  // separator. An empty or unknown setting gives the first layout.
  static void CargaFormatosImportacion(const QString& Valor, QString& Formato, QString& Tipo, QString& Separador);
  void CargaFormatosImportacion(QString& Formato, QString& Tipo, QString& Separador);
  // Whether a file's name part (without folder and extension) takes the fixed "OC_" layout.
  static bool EsArchivoOC(const QString& Nombre);
  // A quantity of the file as text: digits with the workstation's separators read by the file
  // rule (docs/voucher/bulk.md): its thousands separator stands for thousands only between
  // groups of three digits (1.500), any other single one is the decimal separator (3.5 is
  // 3,5); digits and separators that read as no one number (1.23.4, 1,5.2) are refused. Any
  // other text reads as the workstation reads it, or is no number.
  struct CantidadArchivo {
    bool numero = false;     // a number (an empty text reads 0)
    bool rechazada = false;  // digits and separators that make no one number
    double valor = 0;
  };
  static CantidadArchivo LeeCantidadArchivo(const QString& Texto);

  // ---- QR text ("Lector QR", Ctrl+Q, PicQR) ----
  virtual void MnuQR_Click();
  // The text's lines put into the voucher: the concept and one code per further line.
  void InsertaTextoQR(const QString& Texto);

  // ---- The insertion toolbar and its templates ----
  virtual void TBPedidos_ButtonClick(const QString& Clave);
  virtual void TomaPedidos(const QString& Where);

  // ---- Load filters and the automatic replenishment (F6) ----
  virtual void CargaArticulosPorFiltros();
  void ArmaGrillaReposicion();
  // What a deposit with its own minimums needs of an article: sold + minimum - stock - pending,
  // a negative stock counting as none; exact to four decimals.
  static rt::Money CantidadAReponer(rt::Money Vendido, rt::Money Minimo, rt::Money Stock, rt::Money Pendiente);
  // Whether the seasonal minimum of the window "DD/MM" to "DD/MM" (in the year `Anio`) holds on
  // `Fecha`, both days included; a blank or invalid end, or a window ending before it begins,
  // never holds.
  static bool MinimoEstacionalVigente(const QString& Desde, const QString& Hasta, const QDate& Fecha, int Anio);

  // One run of the filters or the replenishment (Reposicion.cpp).
  struct Reposicion;

  // ---- The article search window's selection (Ctrl+B) ----
  // Opens the search window (modeless) with the voucher's list, class, condition and deposit
  // ("1" when empty), an empty selection and the form as the receiver of "F2-Aceptar y Cerrar";
  // a second Ctrl+B sets the open window again and brings it forward.
  virtual void MnuInsertarBorrador_Click();
  // Every coded row of the selection (row 0 the captions, column 0 the code, column 8 the
  // quantity) typed as a line, the quantity left in the open editor.
  virtual void ObtieneBorrador(ui::FlexGrid& Borrador);

 private:
  void leeLineaArchivo(common::StepRunner& paso, const QString& Linea, const QString& Tipo, const QString& Separador, bool OC,
                       QString& Codigo, QString& Descripcion, QString& Unidad, QString& Cantidad, bool& Saltea);
  // What a file's import reads beforehand: its codes as typed and as stored.
  struct AntemanoArchivo {
    QStringList codigos, claves;
    bool otrosLeidos = false;  // the articles found by another code, added once
  };
  void leeOtrosCodigos(AntemanoArchivo& a);
  // `Leida`: the quantity as LeeCantidadArchivo read `Cantidad`.
  void insertaLineaArchivo(QString Codigo, QString Descripcion, const QString& Unidad, const QString& Cantidad,
                           const CantidadArchivo& Leida, AntemanoArchivo* archivo = nullptr);
  bool caminoFiltros(Reposicion& r);
  void caminoAutomatico(Reposicion& r);
  void cicloArticulos(Reposicion& r, common::StepRunner& paso);
  void articuloReposicion(Reposicion& r, db::Recordset& rs, common::StepRunner& paso);
  void cierreReposicion(int32_t Contador);
};

}  // namespace voucher
