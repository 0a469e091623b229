#pragma once
// Keys typed ahead, delivered in order where the form's sequence has put the cursor.
//
// Under X a key goes to the window that had the keyboard when it was typed: a key typed while a
// window was opening went to the window below it (which a modal box blocks, so the toolkit drops
// the key), one typed while a wait box showed went to the box. Once installed, every key event of
// the X connection passes one at a time: the next one waits until the program has handled the one
// before and gone back to its event loop, and until the window that has the keyboard is one the
// keys may reach (no modal box over it, not a wait box). Held keys are handed to the server again
// addressed to that window, so they come back in order, after everything the program did in between.
//
// A box that only asks for an answer takes only the keys that answer it (Enter, Escape, Space, the
// arrows and Tab between its buttons, Alt with its accelerators); the others are given back: they
// reach, in order, the window the keyboard returns to when the box closes. A box that closes by
// itself takes no key at all.
//
// Without X (the in-process tests' offscreen screen) nothing of this runs: keys are the caller's.

class QWidget;

namespace ui {

// Installs the keys' order on the running application; nothing without X.
void instalaTeclasEnOrden();

// `caja` (a modal box about to be shown) takes only the keys that answer it, or none with
// `ninguna`; what it does not take is given back when it closes. Nothing without the keys' order.
void soloRespuestas(QWidget& caja, bool ninguna = false);

// `ventana` (a modal window about to be shown that asks for decisions of its own, such as the
// registration of an unknown article) takes only the keys typed once it showed: those typed
// before it were meant for the form, and reach it when the window closes.
void soloTecleadoNuevo(QWidget& ventana);

}  // namespace ui
