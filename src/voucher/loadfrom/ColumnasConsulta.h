#pragma once
// What the two picker lists share: the column sets per kind, the row images by tag, the sort on
// a header click, the keys that accept and the search boxes that select their hint.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QTreeWidget;
class QWidget;

namespace voucher {

struct ColumnaConsulta {
  QString Titulo;
  int Letras;  // width as a run of capital X's
};

// The voucher picker's set for a column key (compared without regard to case), and the bonus
// window's only set.
std::vector<ColumnaConsulta> ColumnasDeClave(const QString& clave);
std::vector<ColumnaConsulta> ColumnasBonos();

// Clears the headers and adds the set; a failing column goes to the error protocol under
// "Encolumnar" (Retry adds it again, Ignore goes on, anything else stops).
void Encolumnar(QTreeWidget& lista, const std::vector<ColumnaConsulta>& columnas);

// The image tags, index 1 first; the bonus window's list adds "BONO".
QStringList TagsImagenes(bool bonos);
// The index (from 1) of the tag equal to the name, both trimmed, in any letter case; a name no
// tag has gets "Generico"'s.
int16_t ObtieneIndiceImagen(const QStringList& tags, const QString& nombre);
// The picture of an index (from 1) of the list.
void PonImagen(QTreeWidget& lista, int fila, const QStringList& tags, int16_t indice);

// The list's behaviour: report view, no label editing, a header click sorts by that column's text
// flipping the order (the voucher picker leaves its first column alone), Enter and double click
// run `acepta`.
enum class ClickPrimeraColumna { Ignora, Ordena };
void PreparaLista(QTreeWidget& lista, ClickPrimeraColumna primera, std::function<void()> acepta);

// A search box: focus selects its text (the hint included), Enter passes the focus to `siguiente`.
void PreparaCajaBusqueda(QLineEdit& caja, QWidget& siguiente);

}  // namespace voucher
