/*
 * Works out the search window's control rectangles from the window's size and two switches. The
 * design table gives a starting set; the calculation copies the set it is given, rewrites the
 * parts that move and returns the copy. The steps feed one another: the result area comes first,
 * then the strip and detail panel below it, the button row, the trees and the frames placed from
 * those. Their order therefore matters, and so do the rectangles passed in, since some old heights
 * are read before they are replaced.
 */
#include "articles/DisposicionConsulta.h"

namespace articles {

Disposicion DisposicionDiseno() {
  Disposicion d;
  // Arguments are left, top, width, height and visibility. The names are the keys
  // CalculaDisposicion looks up, so a renamed control has to change in both places.
  const auto pon = [&](const char* n, double l, double t, double w, double h, bool v = true) {
    d.insert(QLatin1String(n), RectTwips{l, t, w, h, v});
  };
  pon("SSTab1", 0, 840, 2805, 3900);
  pon("TreeView1", 120, 120, 2595, 3285);
  pon("TreeView2", 120, 120, 2595, 3375);
  pon("FrmFiltros", 0, 4800, 2775, 2655);
  pon("SSTab2", 2880, 840, 7575, 2520);
  pon("ListView1", 120, 360, 7215, 2655);
  pon("MSFlexGrid2", 120, 660, 7335, 2460);
  pon("txtFields9", 1650, 30, 3000, 285);
  pon("frmImgCatalogo", 240, 240, 3015, 2055, false);
  pon("PctImagenCat", 240, 360, 2295, 1935);
  pon("cmdCatAgregar", 120, 360, 1335, 675);
  pon("cmdCatQuitar", 1560, 360, 1335, 675);
  pon("txtCatcantidad", 120, 1200, 1095, 555);
  pon("cmdCatAdd", 1320, 1200, 1455, 495);
  pon("LblSimilares", 2880, 3360, 4815, 255, false);
  pon("MSFlexGrid1", 2880, 3120, 7575, 1335, false);
  pon("FrmDetalle", 2880, 4560, 7575, 2895);
  pon("PctImagen", 0, 120, 2295, 1935);
  pon("TxtNotas", 2280, 120, 3495, 1935);
  pon("MSFlexGrid3", 6000, 480, 375, 1455);
  pon("CmdFichaStock", 6480, 120, 975, 855);
  pon("CmdMaestroart", 6480, 1080, 975, 855);
  pon("CmdCancelar", 9705, 0, 855, 855);
  pon("CmdExpExcel", 8865, 0, 855, 855);
  pon("CmdConsultar", 7905, 0, 975, 855);
  pon("CmdAceptaCierra", 6945, 0, 975, 855);
  pon("cmdDescargar", 6000, 0, 975, 855);
  pon("cmdAsignarImagenes", 6000, 840, 975, 195, false);
  pon("chkImagenes", 8640, 840, 1455, 255);
  pon("FrmBuscar", 5880, 120, 3135, 735);
  pon("FrmBC", 3720, 120, 2175, 735);
  return d;
}

Disposicion CalculaDisposicion(const Disposicion& actual, double W, double H, bool TieneSimilares, bool catalogo) {
  // `actual` must hold every name used below. The operator [] inserts a zero rectangle for a
  // missing one, and an insertion may invalidate the references already taken into d.
  Disposicion d = actual;
  auto& sstab1 = d[QStringLiteral("SSTab1")];
  auto& sstab2 = d[QStringLiteral("SSTab2")];
  auto& lista = d[QStringLiteral("ListView1")];
  auto& detalle = d[QStringLiteral("FrmDetalle")];
  auto& grilla1 = d[QStringLiteral("MSFlexGrid1")];
  auto& etiqueta = d[QStringLiteral("LblSimilares")];
  // From the design's rectangles this is 1335, and on later passes with the strip shown it is the
  // 1200 set below.
  const double altoGrilla = grilla1.height;  // before step 5 sets it
  // 1-4: the result area grows with the window.
  sstab2.width = W - sstab1.width - 220;
  // With H = 9000 and the design's detail height of 2895 this gives 4305, or 2970 when 1335 is
  // kept free for the strip.
  sstab2.height = H - 1800 - detalle.height - (TieneSimilares ? altoGrilla : 0);
  lista.width = W - sstab1.width - 370;
  lista.height = H - 2100 - detalle.height - 100 - (TieneSimilares ? altoGrilla : 0);
  // 5: the similar-articles strip under it.
  if (TieneSimilares) {
    etiqueta.top = sstab2.top + sstab2.height + 50;
    grilla1.top = sstab2.top + sstab2.height + etiqueta.height + 20;
    grilla1.height = 1200;
    grilla1.left = sstab2.left;
    etiqueta.left = grilla1.left;
    grilla1.width = lista.width - 100;
    etiqueta.width = grilla1.width;
    etiqueta.visible = grilla1.visible = true;
  } else {
    etiqueta.visible = grilla1.visible = false;
  }
  // 6-8: the selection grid and the detail panel.
  auto& grilla2 = d[QStringLiteral("MSFlexGrid2")];
  // The selection grid and detail panel take the list's width here, before catalogue mode narrows
  // the list, so they keep the full width in both modes.
  grilla2.width = lista.width;
  grilla2.height = lista.height - 2 * d[QStringLiteral("txtFields9")].height - 100;
  detalle.width = lista.width;
  detalle.top = sstab2.top + sstab2.height + 50 + (TieneSimilares ? etiqueta.height + grilla1.height - 100 : 0);
  // 9-10: the command buttons right-aligned at the top.
  double ocupado = 0;
  double izquierdaDescargar = 0;
  // Placed from right to left, each button starting where the previous one ends. With W = 12000
  // the lefts are 11045, 10190, 9215, 8240 and 7265. cmdDescargar has to stay last, because its
  // left edge is what izquierdaDescargar keeps for the controls placed beside it.
  for (const char* n : {"CmdCancelar", "CmdExpExcel", "CmdConsultar", "CmdAceptaCierra", "cmdDescargar"}) {
    auto& b = d[QLatin1String(n)];
    b.left = W - 100 - ocupado - b.width;
    ocupado += b.width;
    izquierdaDescargar = b.left;
  }
  auto& avanzado = d[QStringLiteral("cmdAsignarImagenes")];
  avanzado.left = izquierdaDescargar - avanzado.width;
  const auto& excel = d[QStringLiteral("CmdExpExcel")];
  auto& chk = d[QStringLiteral("chkImagenes")];
  chk.left = excel.left;
  chk.top = excel.top + excel.height + 20;
  // 11-12: the trees' tab follows the result area.
  sstab1.height = sstab2.height + 50 + (TieneSimilares ? etiqueta.height + grilla1.height : 0);
  auto& arbol1 = d[QStringLiteral("TreeView1")];
  arbol1.height = sstab1.height - 400;
  d[QStringLiteral("TreeView2")].height = arbol1.height;
  // 13-16: the detail panel's notes, deposits and buttons.
  auto& grilla3 = d[QStringLiteral("MSFlexGrid3")];
  auto& notas = d[QStringLiteral("TxtNotas")];
  auto& ficha = d[QStringLiteral("CmdFichaStock")];
  grilla3.width = 4500;
  // The notes get what the picture, the stock button, the fixed 4500 of the deposits grid and 800
  // of margins leave over. With the design's widths that is W - 11745, so a narrower window gives
  // a negative width, returned as it is.
  notas.width = detalle.width - d[QStringLiteral("PctImagen")].width - 800 - ficha.width - grilla3.width;
  grilla3.left = notas.left + notas.width + 10;
  grilla3.top = notas.top;
  grilla3.height = notas.height;
  ficha.left = grilla3.left + grilla3.width + 100;
  d[QStringLiteral("CmdMaestroart")].left = ficha.left;
  // 17: the filters under the trees.
  d[QStringLiteral("FrmFiltros")].top = sstab1.top + sstab1.height + 100;
  // 18: the catalogue frame to the left of the list.
  auto& marco = d[QStringLiteral("frmImgCatalogo")];
  if (catalogo) {
    marco.visible = true;
    marco.left = 100;
    // The frame takes 30 percent of the tab and the list the rest less 400: a tab of 8975 gives
    // 2692.5 and 5882.5.
    marco.width = sstab2.width * 30 / 100;
    marco.height = lista.height - 100;
    lista.width = sstab2.width - marco.width - 400;
    lista.left = marco.left + marco.width + 100;
    auto& imagen = d[QStringLiteral("PctImagenCat")];
    auto& agregar = d[QStringLiteral("cmdCatAgregar")];
    auto& quitar = d[QStringLiteral("cmdCatQuitar")];
    auto& cantidad = d[QStringLiteral("txtCatcantidad")];
    auto& add = d[QStringLiteral("cmdCatAdd")];
    imagen.width = marco.width - 500;
    // Reads the quantity box's height before it is reset further down, so the first pass uses the
    // incoming height and later ones the button height less 100.
    imagen.height = marco.height - agregar.height - cantidad.height - 500;
    agregar.left = imagen.left;
    agregar.top = marco.top + marco.height - 2 * agregar.height - 500;
    agregar.width = marco.width / 2 - 300;
    quitar.left = agregar.width + 300;
    quitar.top = agregar.top;
    quitar.width = marco.width / 2 - 300;
    quitar.height = agregar.height;
    cantidad.left = agregar.left;
    cantidad.top = agregar.top + agregar.height + 50;
    cantidad.width = agregar.width;
    cantidad.height = agregar.height - 100;
    add.left = quitar.left;
    add.top = cantidad.top;
    add.width = quitar.width;
    add.height = quitar.height - 100;
  } else {
    marco.visible = false;
    // Only the left needs restoring: the full width was already set at the start of this pass.
    lista.left = 100;
  }
  // 19: the quick search and barcode frames left of the buttons.
  auto& buscar = d[QStringLiteral("FrmBuscar")];
  // The two frames chain leftwards from cmdDescargar: with its left at 7265 and the design's
  // widths, FrmBuscar starts at 4130 and FrmBC at 1955.
  buscar.left = izquierdaDescargar - buscar.width;
  auto& bc = d[QStringLiteral("FrmBC")];
  bc.left = buscar.left - bc.width;
  return d;
}

}  // namespace articles
