#pragma once
// What the quick article registration window keeps for the whole run: the members the voucher
// form writes before showing it and reads afterwards, and the window's own state. Unloading the
// window discards its controls, never these (data::estado<EstadoArtAlta>()).

#include "platform/runtime/Money.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace articles {

class FrmArtAlta;

struct EstadoArtAlta {
  EstadoArtAlta() = default;
  ~EstadoArtAlta();
  EstadoArtAlta(const EstadoArtAlta&) = delete;
  EstadoArtAlta& operator=(const EstadoArtAlta&) = delete;

  // ---- Public members ----
  bool DesdeConsulta = false;  // opened in menu mode
  QString pIdLista;            // the window's sale price list (set by the window itself)
  bool pAceptar = false;
  QString CodArtNuevo;         // the article last saved or loaded

  // ---- Window state ----
  bool ModoRetail = false;
  bool PrecioConIva = false;
  rt::Money TasaIvaDefecto;    // survives every clearing
  QString CarpetaImagenes;
  int DigitosEan = 5;
  QString ClasePrecioVta = QStringLiteral("1");
  bool Grabando = false;
  bool HayError = false;
  rt::Money UltimoPrecio;
  rt::Money UltimoCosto;
  bool EsNuevo = false;
  bool EsModificacion = false;
  int IndiceFoco = 0;

  // The loaded window (none while unloaded) and how a new one is made (tests put a window of
  // their own in its place).
  QPointer<FrmArtAlta> ventana;
  std::function<FrmArtAlta*()> fabrica;
};

EstadoArtAlta& estadoArtAlta();

}  // namespace articles
