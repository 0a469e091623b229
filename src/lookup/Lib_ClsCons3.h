#pragma once
// Lib_ClsCons3, the lookup service: the one object (gConsulta()) through which any window lets the
// operator pick rows of a table or a statement. A caller sets CampoDevuelto (and Checks,
// UsaCantidades), adds wanted column headers to CmpsDevueltos, calls ConsultaSearch with a table
// name or a SELECT and reads ValorDevuelto, Valores and Cantidades. The service builds the
// statement from the query-mask file (RegistroMascaraConsulta.h), from the table's own columns
// or from the caller's text, shows the list dialog (Lib_FrmCons3) or the tree dialog
// (Lib_FrmCons3Tree) through the dialog service, copies the pick and discards the dialog, so every
// lookup starts with fresh dialogs. The pick lists offer texts or a file's lines in the list
// dialog.
//
// "Nothing" is kept apart from "empty": CmpsDevueltos, Valores and Cantidades are optionals. The
// lookup runs with every failure passed over step by step; its one message is the one of a mask
// that names no search column. Settings are read at construction: "MostrarStockenConsultas",
// "Stk_Nivel1" to 4 (an empty text reads 0, the blank of an absent key is kept) and
// "UsaConsultaLike".

#include "platform/runtime/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lookup {

class Lib_ClsCons3 {
 public:
  Lib_ClsCons3();
  ~Lib_ClsCons3();
  Lib_ClsCons3(const Lib_ClsCons3&) = delete;
  Lib_ClsCons3& operator=(const Lib_ClsCons3&) = delete;

  // ---- Public members, in the order of the interface ----
  rt::Value StkNivel1, StkNivel2, StkNivel3, StkNivel4;
  QString MuestraStock;
  std::optional<QStringList> CmpsDevueltos = QStringList();
  std::optional<QStringList> Valores = QStringList();
  std::optional<QStringList> Cantidades;  // nothing until the first list lookup
  bool Checks = false;
  rt::Value ValorDevuelto;
  QString gConnString;
  QString gRutaMascaraConsultas;
  bool gUsarMascarasConsultas = false;
  bool UsaCantidades = false;
  QString CampoDevuelto;

  // ---- The lookup ----
  // `Sql`: a table or view name, or a statement (anything holding "SELECT"). `CmpsDevueltos`: the
  // caller's collection of further headers, emptied and set to nothing on return (nullptr: none
  // passed). `CampoBusqueda` and `Where` come back as the lookup rewrote them.
  void ConsultaSearch(const QString& Sql, std::optional<QStringList>* CmpsDevueltos, const QString& Clave,
                      QString& CampoBusqueda, QString& Where, const QString& SentenciaOpcional = QString(),
                      bool TreeView = false, const QString& ValoresDefault = QString());
  void GrabaConsultaDefault() {}

  // ---- Pick lists (the list dialog filled with texts, no query) ----
  // One option out of a list; the chosen text with its blanks, or "" when cancelled.
  QString MenuOpciones(const QString& Titulo, const QStringList& Opc);
  template <typename... Mas>
  QString MenuOpciones(const QString& Titulo, const QString& primera, const Mas&... resto) {
    return MenuOpciones(Titulo, QStringList{primera, QString(resto)...});
  }
  // Several options with check boxes: an option's first character "1" shows it checked, the rest
  // is its text. Returns ""; the checked texts are left in Valores (nothing after a cancel).
  QString CheckOpciones(const QString& Titulo, std::optional<QStringList>* CmpsDevueltos, const QStringList& Opc);
  template <typename... Mas>
  QString CheckOpciones(const QString& Titulo, std::optional<QStringList>* CmpsDevueltos, const QString& primera,
                        const Mas&... resto) {
    return CheckOpciones(Titulo, CmpsDevueltos, QStringList{primera, QString(resto)...});
  }
  // One line out of a Windows-1252 text file (each whole line an option; `Separador` is not
  // read). A file that cannot be opened gives its message and "".
  QString ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString& Separador = QString());
  // The dialog width in twips for a list `caracteres` wide: 120 twips a character, at most the
  // screen's width.
  static double AnchoLista(int caracteres);

  // ---- Mask columns ----
  // `Tabla`'s mask in gRutaMascaraConsultas as SQL columns and search column ("*" and "" when it
  // has none); stock columns for "STK_MA_ARTICULOS" as the session shows stock in lookups.
  void ColumnasMascara(const QString& Tabla, QString& Columnas, QString& ColumnaBusqueda) const;

  // The statement ConsultaSearch hands its dialog (steps 1 to 6), with CampoBusqueda and Where
  // rewritten as the lookup does. Returns false when the lookup ends without a dialog (a mask
  // that names no search column, after its message).
  bool ArmaSentencia(const QString& Sql, QString& CampoBusqueda, QString& Where, const QString& SentenciaOpcional,
                     QString& Sentencia);
  // "V_MA_ARTICULOS" as a whole name (any case, qualified columns too) becomes "VT_MA_ARTICULOS".
  static QString VistaArticulos(const QString& sql);
  // The row limit: "TopConsArt" rounded, 1000 when it reads 0.
  static int LimiteFilas();

  // ---- The query-mask file ----
  static constexpr int kLargoRegistro = 1202;
  struct MascaraConsulta {
    QString titulo;
    QString tabla;
    QString campos;
  };
  // The eleven default masks, in the order they are written.
  static const QList<MascaraConsulta>& MascarasPorDefecto();
  // One record of the file.
  static QByteArray RegistroMascara(const MascaraConsulta& mascara);
  // Appends the default masks to the file named by gRutaMascaraConsultas, creating it. A file
  // that did not exist appears whole or not at all. Raises rt::RuntimeError (75, path or file
  // access) when it cannot be written.
  void DefineMascarasConsulta();

 private:
  struct Opcion {
    QString texto;
    bool marcada = false;
  };
  enum class Lista { menu, checks, archivo };
  // Steps 2 to 6 shared by the three pick lists.
  QString eligeDeLista(Lista tipo, const QString& Titulo, const QList<Opcion>& opciones, int ancho);

  bool usaConsultaLike_ = false;
};

// The one shared instance of the session, created on first use.
Lib_ClsCons3& gConsulta();
// Drops it, so that the next gConsulta() makes a fresh one (tests; a new start-up).
void ReiniciaConsulta();

}  // namespace lookup
