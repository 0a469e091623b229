// Each box of the registration window checked and completed as it is left: the barcode decides
// between an existing article and a new one, the VAT rate is held to the enabled rates, cost,
// margin and price follow each other, the unit, brand and category codes bring their
// descriptions, the supplier account and the supplier's code are checked. Also the boxes'
// colours, key masks and moves, and the [F5] lookup of the box that last had the focus.
//
// Enter, Up and Down validate; when the box is accepted the focus moves on after the key has
// been handled, from whichever control holds the focus then (a rule may have moved it). Leaving
// a box by mouse or Tab validates it too (the description excepted); a failed rule shows its
// message and, after a key, keeps the focus in the box.
#include "articles/FrmArtAlta.h"

#include "articles/ArticulosFilas.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/StepRunner.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/SubConsultaLike.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace articles {

namespace {

// CajaRequerida raises this number for a box the window does not have, and the handler in
// CampoValida answers it with "ignore", so a layout without some box can still be validated.
constexpr long kErrElementoInexistente = 340;

using common::sinBlancos::es;

QString ajusta(const QString& codigo, int ancho) { return helper::utiles().AjustaCodigo(codigo, ancho); }

void colorea(QLineEdit* c, const QColor& fondo) {
  QPalette p = c->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, Qt::black);
  c->setPalette(p);
}

}  // namespace

// Campo gives null for a missing box, whereas this throws. Use it inside a step, where the error
// is dealt with.
QLineEdit& FrmArtAlta::CajaRequerida(const QString& DataField) const {
  if (QLineEdit* c = Campo(DataField)) return *c;
  throw rt::RuntimeError(kErrElementoInexistente, QStringLiteral("El elemento de la matriz de controles no existe"));
}

// The boxes are wired in two ways: keys go through the KeyEvents object, while focus changes come
// to this window's own eventFilter.
void FrmArtAlta::ConectaCajas() {
  ui::KeyHandlers teclas;
  // KeyCode goes on by value, so the validation cannot alter the key that is being handled.
  teclas.KeyDown = [this](QWidget* control, int& KeyCode, int Shift) {
    if (auto* c = qobject_cast<QLineEdit*>(control)) txtFields_KeyDown(*c, KeyCode, Shift);
  };
  teclas.KeyPress = [](QWidget* control, int& KeyAscii) {
    if (auto* c = qobject_cast<QLineEdit*>(control))
      rt::pasaPorAlto<rt::TodaFalla>([&] { common::gTexto().ClsDatosOk(*c, KeyAscii); });
  };
  auto* filtro = new ui::KeyEvents(teclas, this);
  const ui::ControlArray cajas = ui::WidgetRegistry::of(this).array(QStringLiteral("txtFields"));
  for (int i : cajas.indexes()) {
    filtro->attach(cajas(i));
    cajas(i)->installEventFilter(this);
  }
}

bool FrmArtAlta::eventFilter(QObject* watched, QEvent* event) {
  auto* c = qobject_cast<QLineEdit*>(watched);
  if (c && ui::Index(c) >= 0 && ui::Name(c).compare(QLatin1String("txtFields"), Qt::CaseInsensitive) == 0) {
    if (event->type() == QEvent::FocusIn) txtFields_GotFocus(*c);
    else if (event->type() == QEvent::FocusOut) txtFields_LostFocus(*c, static_cast<QFocusEvent*>(event)->reason());
  }
  // The event is passed on, not swallowed: the box still does its own work on gaining or losing
  // the focus.
  return QDialog::eventFilter(watched, event);
}

void FrmArtAlta::txtFields_GotFocus(QLineEdit& Caja) {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    // Consultar reads this index to know which box to look up, even when the focus has since gone
    // to another control.
    estado().IndiceFoco = ui::Index(&Caja);
    colorea(&Caja, QColor(0x00, 0xFF, 0xFF));
    Caja.selectAll();
    // Armed at each entry. Validation by key or on leaving disarms it, so a box already checked by
    // a key is not checked again as the focus moves away.
    Caja.setProperty("CausesValidation", true);
    QLineEdit* barra = Campo(QStringLiteral("Codigo"));
    // With ChkControlPrecios checked the focus is sent back to the barcode from any other box. The
    // comparison keeps Codigo from asking for the focus it already has.
    if (ChkControlPrecios->isChecked() && barra && &Caja != barra) barra->setFocus();
  });
}

void FrmArtAlta::txtFields_LostFocus(QLineEdit& Caja, Qt::FocusReason Motivo) {
  // The colour is restored before the tests below, so it also happens when the box is not
  // validated.
  rt::pasaPorAlto<rt::TodaFalla>([&] { colorea(&Caja, Qt::white); });
  // Validate: leaving by mouse or Tab (the window losing the focus is no leaving).
  if (Motivo == Qt::ActiveWindowFocusReason || Motivo == Qt::PopupFocusReason) return;
  // A setFocus() made by code counts as leaving too, since its reason is neither of the two
  // excluded above. Index 1 is the description, which only keys validate.
  if (!Caja.property("CausesValidation").toBool() || ui::Index(&Caja) == 1) return;
  // Disarmed before the rules run, so that a focus change made by a rule does not validate this
  // box a second time.
  Caja.setProperty("CausesValidation", false);
  CampoValida(Caja);
}

void FrmArtAlta::txtFields_KeyDown(QLineEdit& Caja, int KeyCode, int) {
  // Keys that ClsValidar does not accept end here, without any check or move.
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  CampoValida(Caja);
  // The focus is about to move on; without this, txtFields_LostFocus would run the same rule
  // again.
  Caja.setProperty("CausesValidation", false);
  // A failed rule keeps the focus here, since the move below is what takes it away.
  if (estado().HayError) return;
  // With ChkOrdenDP checked the description leads straight to the price instead of the next box in
  // order.
  if (ui::Index(&Caja) == 1 && ChkOrdenDP->isChecked()) {
    if (QLineEdit* precio = Campo(QStringLiteral("Precio"))) precio->setFocus();
    return;
  }
  common::gTexto().ClsKeyDown(KeyCode);
}

void FrmArtAlta::EnfocaProveedor() {
  rt::pasaPorAlto<rt::TodaFalla>([&] { CajaRequerida(QStringLiteral("cuentaproveedor")).setFocus(); });
}

// Starts each check with HayError false, lets the rule for the box's DataField raise it and fill
// the message, then shows that message once at the end. A field without a rule is accepted. The
// key handler reads HayError afterwards to decide whether to move on.
void FrmArtAlta::CampoValida(QLineEdit& Texto) {
  EstadoArtAlta& e = estado();
  e.HayError = false;
  QString mensaje;
  const QString campo = ui::DataField(&Texto);
  // A missing box is ignored; other errors go to the common error routine, whose answer decides
  // how the steps go on.
  rt::StepRunner paso(QStringLiteral("CAMPO_VALIDA"), [](const rt::RuntimeError& error) {
    if (error.number() == kErrElementoInexistente) return rt::kRespuestaIgnorar;
    return data::gDB().TratamientoErrores(error, 18, QStringLiteral("CAMPO_VALIDA"));
  });
  const bool completo = paso.ejecuta([&] {
    if (es(campo, "Codigo")) ReglaCodigo(Texto, paso);
    else if (es(campo, "Utl_P1")) paso([&] {
        // The true makes a typed margin lead to the price; with false, CalculaPrecio would work
        // the margin out from the price. While saving nothing is recalculated.
        if (!e.Grabando) CalculaPrecio(campo, true);
      });
    else if (es(campo, "TasaIVA")) ReglaTasa(Texto, mensaje);
    else if (es(campo, "Costo") || es(campo, "Precio")) ReglaImporte(Texto, mensaje, paso);
    else if (es(campo, "IdUnidad") || es(campo, "idTipo") || es(campo, "idRubro")) ReglaTabla(Texto, paso);
    else if (es(campo, "CuentaProveedor")) ReglaProveedor(Texto, mensaje, paso);
    else if (es(campo, "CodigoArtProveedor")) ReglaCodigoProveedor(Texto, paso);
  });
  // If the steps were cut short the rule's message is not shown.
  if (completo && e.HayError && !mensaje.isEmpty()) ui::MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador..."));
}

// Sets EsNuevo and EsModificacion as an opposite pair: a blank or unknown barcode means a new
// article, a known one a change. An unknown code is then looked up in the master catalogue.
void FrmArtAlta::ReglaCodigo(QLineEdit& Texto, rt::StepRunner& paso) {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  const QString valor = Texto.text();
  // Each index is a step of its own, so a missing pair raises the ignored error 340 and the other
  // descriptions are still copied.
  const auto copiaDescripciones = [&] {
    for (int i = 0; i <= 2; ++i)
      paso([&] {
        if (!TxtDesc(i) || !lblDesc(i)) throw rt::RuntimeError(kErrElementoInexistente, QString());
        TxtDesc(i)->setText(lblDesc(i)->text());
      });
  };
  if (valor.trimmed().isEmpty()) {
    e.EsNuevo = true;
    e.EsModificacion = false;
  } else {
    bool existe = false;
    // RsArticulo is passed in, so the record found stays open in the member after the lookup.
    paso([&] { existe = BuscaPorCodigoBarra(valor, &RsArticulo); });
    if (existe) {
      paso([&] { AsignarDatos(); });
      paso([&] { VerRelacion(); });
      copiaDescripciones();
      // The flags are set after the article's data and descriptions have been loaded.
      e.EsNuevo = false;
      e.EsModificacion = true;
    } else {
      QString descripcion;
      // error and m are dropped on purpose of this rule: an article missing from the catalogue
      // does not fail the validation, and an empty description is enough to tell.
      paso([&] {
        bool error = false;
        QString m;
        descripcion = ObtenerDescMaestra(valor, error, m);
      });
      paso([&] {
        QLineEdit& desc = CajaRequerida(QStringLiteral("Descripcion"));
        // Three cases: a description found is written; none found with ChkLimpiar unchecked
        // empties the box; none found with it checked leaves the description, empties IdArticulo
        // and tells the operator to complete it.
        if (!descripcion.isEmpty()) {
          desc.setText(descripcion);
        } else if (!ChkLimpiar->isChecked()) {
          desc.clear();
        } else {
          CajaRequerida(QStringLiteral("IdArticulo")).clear();
          ui::MsgBox(QStringLiteral("El producto no existe, complete la descripcion para darlo de alta!"), ui::vbInformation,
                     QString::fromUtf8("Atenciòn"));
        }
      });
      // ObtenerDescMaestra may have filled the lblDesc labels, so the copy has to follow it.
      copiaDescripciones();
      e.EsNuevo = true;
      e.EsModificacion = false;
    }
  }
  paso([&] {
    // Runs last, so a picture loaded with the article prevents the download. With a blank barcode
    // DescargarImagen asks the operator for one.
    if (PicLogo->pixmap().isNull() && ChkBuscarImagen->isChecked()) DescargarImagen();
  });
}

// The barcode as the save writes it (fitted) or as a scale label stores it (unfitted): one
// indexed lookup, the column compared as the server compares texts (trailing blanks ignored).
bool FrmArtAlta::BuscaPorCodigoBarra(const QString& Codigo, db::Recordset* Rs) {
  data::DB_Dll& base = data::gDB();
  const QString t = Codigo.trimmed();
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE codigobarra IN (") +
                db::textLiteral(ajusta(t, kAnchoArticulo)) + QStringLiteral(", ") + db::textLiteral(t) + QStringLiteral(")");
  db::Recordset propio;
  // A caller's recordset is left open for reading; without one a local is used and closed here,
  // which is why hay is worked out before the close.
  db::Recordset& rs = Rs ? *Rs : propio;
  base.AbrirRecordset(sql, rs);
  const bool hay = rs.State() != 0 && !rs.EOF();
  if (!Rs) base.CierraRecordset(rs);
  return hay;
}

void FrmArtAlta::ReglaTasa(QLineEdit& Texto, QString& Mensaje) {
  EstadoArtAlta& e = estado();
  const QString valor = Texto.text().trimmed();
  const rt::Money tasa = helper::utiles().TextoACurrency(valor);
  // Blank or zero is accepted without looking at the enabled rates; CalculaPrecio then computes
  // with the default rate from the setting PIVA.
  if (valor.isEmpty() || tasa == rt::Money()) return;
  // The range is tested first, so 100.01 or -1 gets the range message, while 100 goes on to the
  // check against the enabled rates.
  if (tasa > rt::Money::fromUnits(100) || tasa < rt::Money()) {
    e.HayError = true;
    Mensaje = QStringLiteral("Alicuota de IVA debe ser Mayor o Igual a 0 y menor o igual a 100");
  } else if (!data::ObtieneAlicuotasIVA(static_cast<float>(tasa.toDouble()))) {
    e.HayError = true;
    Mensaje = QString::fromUtf8("Alicuota de IVA no habilitada en configuración");
  }
}

void FrmArtAlta::ReglaImporte(QLineEdit& Texto, QString& Mensaje, rt::StepRunner& paso) {
  EstadoArtAlta& e = estado();
  const QString campo = ui::DataField(&Texto);
  const bool esCosto = es(campo, "Costo");
  // The limit counts characters, the separator included: "1234567,89" has 10 and passes,
  // "12345678,90" has 11 and fails.
  if (Texto.text().size() > 10) {
    e.HayError = true;
    Mensaje = esCosto ? QStringLiteral("Verifique el campo COSTO, limite 10 caracteres")
                      : QStringLiteral("Verifique el campo precio, limite 10 caracteres");
  }
  // While saving, the length is still checked but no amount is recalculated.
  if (e.Grabando) return;
  paso([&] {
    const rt::Money valor = helper::utiles().TextoACurrency(Texto.text());
    rt::Money& ultimo = esCosto ? e.UltimoCosto : e.UltimoPrecio;
    // An amount equal to the last one recorded changes nothing, so merely passing through the box
    // does not rewrite the price or the margin.
    if (valor == ultimo) return;
    // With VAT included, cost 100, margin 50 and rate 21 give 150, then 181.50. Entering 181.50 as
    // the price goes back the same way: 150 without VAT, so a margin of 50.
    CalculaPrecio(campo, false);
    ultimo = valor;
  });
}

void FrmArtAlta::ReglaTabla(QLineEdit& Texto, rt::StepRunner& paso) {
  data::DB_Dll& base = data::gDB();
  const QString campo = ui::DataField(&Texto);
  // descripcion is the index of both the lblDesc label and the TxtDesc box that belong to the
  // code.
  struct Regla {
    const char* campo;
    const char* tabla;
    const char* clave;
    int descripcion;
  } const reglas[] = {{"IdUnidad", "v_ta_unidad", "idunidad", 2}, {"idTipo", "v_ta_tipoarticulo", "idTipo", 1},
                      {"idRubro", "v_ta_rubros", "idRubro", 0}};
  // CampoValida calls this rule for just the three fields in the table, so r is set before it is
  // used. A new field needs its row here as well as its branch there.
  const Regla* r = nullptr;
  for (const Regla& x : reglas)
    if (es(campo, x.campo)) r = &x;
  const QString valor = Texto.text();
  paso([&] {
    db::Recordset aux;
    if (base.ExisteEnTabla(QLatin1String(r->tabla), valor, QLatin1String(r->clave), &aux)) {
      const QString d = db::fieldText(aux, "Descripcion", db::Blanks::Kept, db::Absent::ColumnEmpty);
      lblDesc(r->descripcion)->setText(d);
      TxtDesc(r->descripcion)->setText(d);
    } else if (QLineEdit* desc = TxtDesc(r->descripcion)) {
      // A new code: the operator describes it; the save makes its row.
      desc->setFocus();
    }
    base.CierraRecordset(aux);
  });
  // Only the category, index 0, goes on: its row also decides the Pesable box.
  if (r->descripcion != 0 || valor.trimmed().isEmpty()) return;
  paso([&] {
    QString sql = QStringLiteral("SELECT * FROM v_ta_rubros with(nolock) WHERE idrubro = ") +
                  db::textLiteral(ajusta(valor.trimmed(), kAnchoTabla));
    db::Recordset rubro;
    base.AbrirRecordset(sql, rubro);
    if (rubro.State() != 0 && !rubro.EOF())
      if (QCheckBox* pesable = CampoChk(QStringLiteral("Pesable"))) {
        // A view without the column, or a null in it, leaves the box unchecked.
        const rt::Value v = rubro.hasField(QStringLiteral("pesable")) ? rubro.value(QStringLiteral("pesable")) : rt::Value();
        pesable->setChecked(!v.isNull() && rt::toBool(v));
      }
    base.CierraRecordset(rubro);
  });
}

void FrmArtAlta::ReglaProveedor(QLineEdit& Texto, QString& Mensaje, rt::StepRunner& paso) {
  EstadoArtAlta& e = estado();
  QString valor = Texto.text();
  if (valor.trimmed().isEmpty()) return;
  paso([&] {
    db::Recordset rs;
    bool porOpcional = false;
    // The lookup works on a copy, so the box keeps what was typed when the account does not exist.
    QString codigo = valor;
    if (!lookup::ExisteCuenta(codigo, rs, true, porOpcional)) {
      data::gDB().CierraRecordset(rs);
      e.HayError = true;
      Mensaje = QStringLiteral("El Codigo Ingresado es inexistente!!!");
      return;
    }
    // The box takes the code as the account's row holds it, which can differ from what was typed.
    codigo = db::fieldText(rs, "Codigo", db::Blanks::Trimmed);
    Texto.setText(codigo);
    // Read before the recordset is closed on the next line.
    const QString tipo = rt::CStr(helper::utiles().ValorCampo(rs.value(QStringLiteral("TipoVista")))).trimmed();
    data::gDB().CierraRecordset(rs);
    // Accounts of type "PR" and "CL" are both accepted; any other type fails, with the stored code
    // already in the box.
    if (!es(tipo, "PR") && !es(tipo, "CL")) {
      e.HayError = true;
      Mensaje = QStringLiteral("El Codigo Ingresado no Corresponde a un Proveedor ");
      return;
    }
    VerRelacion();
    Texto.setText(codigo);
    EnfocaProveedor();
  });
}

// Gives a notice only: HayError stays false, so the focus can move on and the code can be saved.
void FrmArtAlta::ReglaCodigoProveedor(QLineEdit& Texto, rt::StepRunner& paso) {
  const QString valor = Texto.text().trimmed();
  if (valor.isEmpty()) return;
  paso([&] {
    const QString sql = QStringLiteral("SELECT idarticulo FROM V_MA_ARTICULOS with(nolock) WHERE cuentaproveedor = ") +
                        db::textLiteral(CajaRequerida(QStringLiteral("CuentaProveedor")).text()) +
                        QStringLiteral(" AND codigoartproveedor = ") + db::textLiteral(ajusta(valor, kAnchoArticulo));
    // An article being changed would find its own row, so the notice is kept for new ones.
    if (data::gDB().HayFila(sql) && !estado().EsModificacion)
      ui::MsgBox(QStringLiteral("El Codigo Ingresado para ese proveedor ya existe!!!\r\nEs solo un aviso, puede continuar"),
                 ui::vbInformation, QStringLiteral("Atencion"));
  });
}

void FrmArtAlta::Consultar() {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  QLineEdit* caja = txtFields(e.IndiceFoco);
  if (!caja) return;
  // The box's Tag names the table to look up. It is also compared below for the cases that need
  // their own handling.
  const QString tabla = ui::Tag(caja);
  // A tag of one blank has no consult either.
  if (tabla.trimmed().isEmpty()) return;
  common::StepRunner paso(QStringLiteral("Consultar"));
  paso.ejecuta([&] {
    QString valor;
    if (es(tabla, "V_MA_ARTICULOS")) {
      QString elegido;
      paso([&] { lookup::SubConsultaLike(QStringLiteral("V_MA_Articulos"), QString(), elegido); });
      // The choice is read from gConsulta as an IdArticulo; the text in elegido is not used.
      paso([&] {
        lookup::gConsulta().CampoDevuelto = QStringLiteral("IdArticulo");
        valor = rt::CStr(lookup::gConsulta().ValorDevuelto);
      });
      bool existe = false;
      paso([&] {
        // The code is fitted to the article width for the lookup, and the row found stays open in
        // RsArticulo.
        existe = !valor.trimmed().isEmpty() &&
                 base.ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), ajusta(valor.trimmed(), kAnchoArticulo),
                                    QStringLiteral("IDARTICULO"), &RsArticulo);
      });
      if (existe) {
        QString barra;
        // The barcode is taken from the row first, since it is written to Codigo both before and
        // after AsignarDatos, the second time trimmed.
        paso([&] { barra = db::fieldText(RsArticulo, "codigobarra", db::Blanks::Kept, db::Absent::ColumnEmpty); });
        paso([&] { CajaRequerida(QStringLiteral("Codigo")).setText(barra); });
        paso([&] { AsignarDatos(); });
        paso([&] { VerRelacion(); });
        for (int i = 0; i <= 2; ++i) paso([&] { TxtDesc(i)->setText(lblDesc(i)->text()); });
        e.EsNuevo = false;
        e.EsModificacion = true;
        paso([&] { CajaRequerida(QStringLiteral("Codigo")).setText(barra.trimmed()); });
        // The article was loaded by its IdArticulo, so the method ends here and the barcode rule
        // is not run on top.
        return;
      }
    } else {
      paso([&] {
        QString t = tabla, mostrado, adicional, donde;
        lookup::DefineQConsulta(t, mostrado, valor, adicional, true, donde);
      });
    }
    if (valor.trimmed().isEmpty()) return;
    // For this table the chosen value is not written to the box.
    if (es(tabla, "COMPROBANTES")) return;
    caja->setText(es(tabla, "Fecha") ? valor : valor.trimmed());
    // The chosen value goes through the same path as a typed one followed by Enter: the rule for
    // the box runs and, if it passes, the focus moves on.
    txtFields_KeyDown(*caja, ui::vbKeyReturn, 0);
  });
}

}  // namespace articles
