/*
 * Shows what one account still owes and the credits it still holds, and reprints a row picked from
 * either list. The constructor only builds the widgets; Form_Load then runs one query per list.
 * The unpaid loader leaves its sum in totalPendientes_, and the credit loader subtracts its own
 * sum from it for the balance label. Every row carries a fixed-width key in its first cell's data,
 * which the right-click path cuts back into its parts for the reprint.
 */
#include "customers/FrmDetalleSaldoAnterior.h"

#include "common/Formato.h"
#include "common/StepRunner.h"
#include "customers/Reimpresion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FrmMenus.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace customers {

namespace {

// Twips to pixels at the logical 96 DPI the forms are laid out in.
int px(int twips) { return twips / 15; }

// The custom menu policy makes the list emit customContextMenuRequested, which the constructor
// ties to Lvw_MouseDown; with another policy the reprint menu would not open.
QTreeWidget* lista(QWidget* padre, const QString& nombre) {
  auto* l = new QTreeWidget(padre);
  l->setObjectName(nombre);
  l->setRootIsDecorated(false);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setContextMenuPolicy(Qt::CustomContextMenu);
  return l;
}

struct Columna {
  const char* titulo;
  int ancho;
  Qt::Alignment alineacion;
};

// Empties the list as well as setting its headings. Widths are given in twips: 600 become 40
// pixels and 1000 become 66, as the integer division drops the rest.
void columnas(QTreeWidget& l, std::initializer_list<Columna> cols) {
  l.clear();
  QStringList titulos;
  for (const Columna& c : cols) titulos << QString::fromUtf8(c.titulo);
  l.setColumnCount(int(cols.size()));
  l.setHeaderLabels(titulos);
  int i = 0;
  for (const Columna& c : cols) {
    l.setColumnWidth(i, px(c.ancho));
    l.headerItem()->setTextAlignment(i, c.alineacion | Qt::AlignVCenter);
    ++i;
  }
}

QString texto(const db::Recordset& rs, const char* campo) { return db::fieldText(rs, campo); }

// An amount in the configured decimals, no grouping, right-justified in 10.
QString saldoCelda(rt::Money importe) {
  return helper::utiles().RellenaIzquierda(common::FmtMoneda(importe, -1, false), 10);
}

// Reads database amounts and also the text of a Saldo cell, so it has to understand what
// saldoCelda writes: merging rows depends on that round trip.
rt::Money dinero(const QString& t) { return helper::utiles().TextoACurrency(t); }

// Closes the wait window however the loading ends.
struct CierraEspera {
  ~CierraEspera() { helper::progreso().Cierra(); }
};

}  // namespace

// Keeps a reference to reimpresion, not a copy, so that object must outlive the dialog. No data is
// read here; the totals show 0.00 until Form_Load runs.
FrmDetalleSaldoAnterior::FrmDetalleSaldoAnterior(Reimpresion& reimpresion, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), reimpresion_(reimpresion) {
  setObjectName(QStringLiteral("FrmDetalleSaldoAnterior"));
  setWindowTitle(QStringLiteral("Detalle de Saldos"));
  auto* v = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Detalle de Saldo "), this);
  QFont grande = titulo->font();
  grande.setBold(true);
  grande.setPointSize(14);
  titulo->setFont(grande);
  v->addWidget(titulo);
  v->addWidget(new QLabel(
      QStringLiteral("< Haga Click con el boton Secundario del Mouse sobre un comprobante para mas Opciones>"), this));
  auto marco = [&](const QString& caption, QTreeWidget* l) {
    auto* g = new QGroupBox(caption, this);
    auto* gl = new QVBoxLayout(g);
    gl->addWidget(l);
    v->addWidget(g);
    connect(l, &QWidget::customContextMenuRequested, this, [this, l] { Lvw_MouseDown(*l, Qt::RightButton); });
  };
  LvwPendientes = lista(this, QStringLiteral("LvwPendientes"));
  LvwCreditos = lista(this, QStringLiteral("LvwCreditos"));
  marco(QStringLiteral("Detalle de Debitos Pendientes"), LvwPendientes);
  marco(QStringLiteral("Detalle de Creditos Pendientes"), LvwCreditos);
  auto total = [&](const QString& nombre, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(nombre);
    l->setFrameShape(QFrame::Box);
    v->addWidget(l);
    return l;
  };
  LblPendientes = total(QStringLiteral("LblPendientes"), QStringLiteral("Total Comprobantes Pendientes: 0.00     "));
  lblCreditosPendientes = total(QStringLiteral("lblCreditosPendientes"),
                                QStringLiteral("Total Anticipos/Créditos Pendientes: 0.00     "));
  LblSaldo = total(QStringLiteral("LblSaldo"), QStringLiteral("Saldo Actual: 0.00     "));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  v->addWidget(CmdAceptar, 0, Qt::AlignRight);
  connect(CmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  resize(px(8000), px(7000));
}

void FrmDetalleSaldoAnterior::Form_Load() {
  helper::utiles().CentraFormulario(*this);
  // Goes first because the second load works out the balance; in the other order it would use a
  // zero or earlier unpaid total.
  CargaLvwPendientes(pCuenta);
  CargaLvwCreditos(pCuenta);
}

// The widths 4, 4, 8 and 1 put the parts at offsets 0, 4, 8 and 16, where Reimprime cuts; a width
// changed here must change there too. Without padding, branch 1 with number 11 and branch 11 with
// number 1 would both read 111.
QString FrmDetalleSaldoAnterior::ClaveFila(const QString& TC, const QString& Sucursal, const QString& Numero,
                                           const QString& Letra) {
  const helper::ClsUtiles& u = helper::utiles();
  return u.RellenaDerecha(TC, 4) + u.RellenaIzquierda(Sucursal, 4) + u.RellenaIzquierda(Numero, 8) +
         u.RellenaDerecha(Letra, 1);
}

// Walks the account's records once, adding what each still owes to the row already made for its
// key or to a new row, and to totalPendientes_.
void FrmDetalleSaldoAnterior::CargaLvwPendientes(const QString& Cuenta) {
  common::StepRunner paso(QStringLiteral("CArgaLvwPendientes"));
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  CierraEspera cierra;
  // The key (lower case) of every row already listed: the first row of a voucher takes the rest.
  QHash<QString, QTreeWidgetItem*> porClave;
  // Rows are built apart and handed to the list at once: one insertion, not one per row.
  QList<QTreeWidgetItem*> nuevas;
  // Not started yet, so the first record updates the wait window at once and later ones only when
  // 40 ms have passed since the last update.
  QElapsedTimer reloj;
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      totalPendientes_ = rt::Money();
      helper::progreso().Muestra(QStringLiteral("Cargando Datos"));
    });
    paso([&] {
      columnas(*LvwPendientes, {{"Cpte", 600, Qt::AlignLeft},
                                {"Suc.", 700, Qt::AlignLeft},
                                {"Numero", 1000, Qt::AlignLeft},
                                {"Let", 250, Qt::AlignLeft},
                                {"Saldo", 1000, Qt::AlignRight},
                                {"Fecha", 1200, Qt::AlignLeft},
                                {"Vencimiento", 1200, Qt::AlignLeft}});
      QString sql = QStringLiteral(
                        "SELECT TC, SUCURSAL, NUMERO, LETRA, IMPORTE, PAGO, FECHA, VENCIMIENTO, MONEDA "
                        "FROM VE_CPTES_IMPAGOS with(nolock) WHERE cuenta = ") +
                    db::textLiteral(Cuenta);
      base.AbrirRecordset(sql, rs);
      LvwPendientes->clear();
    });
    while (rs.State() != db::adStateClosed && !rs.EOF()) {
      paso([&] {
        const QString tc = texto(rs, "TC"), suc = texto(rs, "SUCURSAL"), nro = texto(rs, "NUMERO"),
                      letra = texto(rs, "LETRA");
        const QString clave = ClaveFila(tc, suc, nro, letra);
        // The window repaints on each update: a few times a second is as much as the eye reads.
        if (!reloj.isValid() || reloj.elapsed() >= 40) {
          helper::progreso().Actualiza(QStringLiteral("Cargando Datos"), suc + nro + letra, tc);
          reloj.start();
        }
        // What is still owed: an IMPORTE of 1500 with a PAGO of 500 leaves 1000.
        const rt::Money saldo = dinero(texto(rs, "IMPORTE")) - dinero(texto(rs, "PAGO"));
        // Lower case keeps a difference in letter case from splitting a voucher. If the first
        // record left 1000 and this one leaves 400, the cell becomes 1400 and the total grows by
        // 400. Dates and currency mark stay those of the first record.
        if (QTreeWidgetItem* igual = porClave.value(clave.toLower())) {
          igual->setText(4, saldoCelda(saldo + dinero(igual->text(4))));
          totalPendientes_ += saldo;
          return;
        }
        auto* fila = new QTreeWidgetItem;
        nuevas << fila;
        fila->setData(0, kRolClave, clave);
        fila->setText(0, helper::utiles().RellenaDerecha(tc, 4));
        fila->setText(1, suc);
        fila->setText(2, nro);
        fila->setText(3, letra);
        fila->setText(4, saldoCelda(saldo));
        fila->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        fila->setText(5, texto(rs, "FECHA").trimmed());
        fila->setText(6, texto(rs, "VENCIMIENTO").trimmed());
        porClave.insert(clave.toLower(), fila);
        const QString moneda = texto(rs, "MONEDA").trimmed();
        // A code other than "1", an empty one included, paints the first cell red and puts the
        // currency's description from TA_MONEDAS on all seven cells.
        if (moneda != QLatin1String("1")) {
          fila->setForeground(0, QColor(255, 0, 0));
          const QString aviso = QStringLiteral("Comprobante expresado en la siguiente moneda: ") +
                                base.DatosTabla(QStringLiteral("TA_MONEDAS"), moneda, QStringLiteral("DESCRIPCION"),
                                                QStringLiteral("Codigo"));
          for (int c = 0; c < 7; ++c) fila->setToolTip(c, aviso);
        }
        totalPendientes_ += dinero(fila->text(4));
      });
      // Stands outside the step's lambda, so the early return of a merged record still moves on;
      // inside it, the loop would stay on that record.
      rs.MoveNext();
    }
    paso([&] {
      base.CierraRecordset(rs);
      helper::progreso().Cierra();
      LvwPendientes->addTopLevelItems(nuevas);
      // The list owns the rows from the line above; emptying this collection keeps the fallback at
      // the end from adding them a second time.
      nuevas.clear();
      LvwPendientes->sortItems(2, Qt::AscendingOrder);
    });
    paso([&] {
      LblPendientes->setText(QStringLiteral("Total Comprobantes Pendientes: ") +
                             common::FmtMoneda(totalPendientes_, -1, false));
    });
  });
  // Left early: the rows read so far are still listed.
  if (!nuevas.isEmpty()) LvwPendientes->addTopLevelItems(nuevas);
  (void)completa;
}

// Gives each record its own row, even when two share a voucher, and inserts it straight into the
// list. Its sum is local; only the labels keep the result.
void FrmDetalleSaldoAnterior::CargaLvwCreditos(const QString& Cuenta) {
  common::StepRunner paso(QStringLiteral("CargaLVWCreditos"));
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  rt::Money creditos;
  int numero = 0;
  paso.ejecuta([&] {
    paso([&] {
      columnas(*LvwCreditos, {{"Cpte", 600, Qt::AlignLeft},
                              {"Suc.", 700, Qt::AlignLeft},
                              {"Numero", 1000, Qt::AlignLeft},
                              {"Let", 250, Qt::AlignLeft},
                              {"Saldo", 1000, Qt::AlignLeft},
                              {"Fecha", 1200, Qt::AlignLeft}});
      QString sql = QStringLiteral(
                        "SELECT TC, SUCURSAL, NUMERO, LETRA, SALDO, FECHA "
                        "FROM VE_CPTES_CREDITOS_PENDIENTES with(nolock) WHERE cuenta = ") +
                    db::textLiteral(Cuenta);
      base.AbrirRecordset(sql, rs);
      LvwCreditos->clear();
    });
    while (rs.State() != db::adStateClosed && !rs.EOF()) {
      paso([&] {
        ++numero;
        const QString tc = texto(rs, "TC");
        auto* fila = new QTreeWidgetItem(LvwCreditos);
        // The third credit read gets its 17 characters, four blanks and "3", which keeps the keys
        // of equal vouchers apart. Reimprime reads only the first 17, so the suffix does not reach
        // the reprint.
        fila->setData(0, kRolClave,
                      ClaveFila(tc, texto(rs, "SUCURSAL"), texto(rs, "NUMERO"), texto(rs, "LETRA")) +
                          QStringLiteral("    ") + QString::number(numero));
        fila->setText(0, helper::utiles().RellenaDerecha(tc, 4));
        fila->setText(1, texto(rs, "SUCURSAL"));
        fila->setText(2, texto(rs, "NUMERO"));
        fila->setText(3, texto(rs, "LETRA"));
        fila->setText(4, saldoCelda(dinero(texto(rs, "SALDO"))));
        fila->setText(5, texto(rs, "FECHA").trimmed());
        creditos += dinero(texto(rs, "SALDO"));
      });
      rs.MoveNext();
    }
    paso([&] {
      base.CierraRecordset(rs);
      LvwCreditos->sortItems(2, Qt::AscendingOrder);
    });
    paso([&] {
      lblCreditosPendientes->setText(QStringLiteral("Total Anticipos/Créditos Pendientes: ") +
                                     common::FmtMoneda(creditos, -1, false));
      // Unpaid vouchers of 1400 less credits of 500 give 900; credits above the debt give a
      // negative balance.
      LblSaldo->setText(QStringLiteral("SaldoActual: ") + common::FmtMoneda(totalPendientes_ - creditos, -1, false));
    });
  });
}

void FrmDetalleSaldoAnterior::Lvw_MouseDown(QTreeWidget& lista, Qt::MouseButton boton) {
  if (boton != Qt::RightButton) return;
  const QList<QTreeWidgetItem*> elegidas = lista.selectedItems();
  if (elegidas.isEmpty()) return;
  const QString clave = elegidas.first()->data(0, kRolClave).toString();
  ui::FrmMenus& menus = ui::frmMenus();
  // A previous popup's answer must not print this row.
  menus.PRespuesta.clear();
  menus.PopupMenu(QStringLiteral("MNU_CRM"), QCursor::pos());
  // The answer is read as soon as PopupMenu returns, so the menu must have stored it by then. A
  // menu closed without a choice leaves it empty, matches nothing and ends here.
  if (menus.PRespuesta.compare(QLatin1String("Reimpresion"), Qt::CaseInsensitive) != 0) return;
  Reimprime(clave);
}

// Only the first part is trimmed, so that a padded "CB" still equals "CB". The others keep their
// padding, and joined again they form the 13 characters given to the print call.
void FrmDetalleSaldoAnterior::Reimprime(const QString& Clave) {
  const QString tc = Clave.mid(0, 4).trimmed(), suc = Clave.mid(4, 4), nro = Clave.mid(8, 8), letra = Clave.mid(16, 1);
  QStringList formulas{QString()};
  // CBCT and CB take the receipt generator, which also gets formulas; for other codes formulas
  // reaches the print call as its single empty entry.
  if (tc.compare(QLatin1String("CBCT"), Qt::CaseInsensitive) == 0 ||
      tc.compare(QLatin1String("CB"), Qt::CaseInsensitive) == 0) {
    reimpresion_.GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, QString(), formulas, 1, -1);
  } else {
    reimpresion_.GeneraAuxiliarComprobante(tc, suc, nro, letra, QStringLiteral("0"), 3);
  }
  reimpresion_.ImprimirComprobante(tc, suc + nro + letra, QStringLiteral("0"), formulas, 0);
}

}  // namespace customers
