#include "fiscal/ModImprimeEnComandera.h"

#include "fiscal/EstadoFiscal.h"
#include "fiscal/Registros.h"

#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/serial/MSComm.h"
#include "platform/ui/DialogService.h"

#include <QList>

namespace fiscal {

namespace {

constexpr int kAnchoTicket = 34;
constexpr int kAnchoPieza = kAnchoTicket - 7;
constexpr int kPiezas = 3;
constexpr double kAnchoLineaValorizada = 33;

std::function<QDateTime()>& reloj() {
  static std::function<QDateTime()> r;
  return r;
}

using common::sinBlancos::es;

QString numero(double v, const char* patron) { return rt::Format(rt::Value(v), QString::fromLatin1(patron)); }
QString numero(const rt::Money& v, const char* patron) { return rt::Format(rt::Value(v), QString::fromLatin1(patron)); }

// A text field of a row, null as empty, read as an amount.
rt::Money importeDe(db::Recordset& rs, const char* campo) {
  const helper::ClsUtiles& u = helper::utiles();
  return u.TextoACurrency(rt::toText(u.ValorCampo(rs.value(QString::fromLatin1(campo)))));
}

struct Linea {
  QString descripcion, talle;
  double cantidad = 0;
  rt::Money unitario;
};

// One ticket being written: each write a step of the common error protocol.
class Ticket {
 public:
  Ticket(const QString& tc, const QString& id, bool cocina, bool barra)
      : tc_(tc), id_(id), cocina_(cocina), barra_(barra), paso_(QStringLiteral("ImprimeEnComandera")) {}

  void corre(const QString& impresora);

 private:
  void envia(const QByteArray& bytes) {
    paso_([&] { MSComm1().Output(bytes); });
  }
  void modo(int n, int j) { envia(ModoComanda(n, j)); }
  void linea(const QString& texto) { envia(rt::toCp1252(texto) + '\n'); }
  void lineas(int n) {
    for (int i = 0; i < n; ++i) linea(QString());
  }

  bool abrePuerto(const RegComandera& r);
  void leeComprobante();
  void escribe(const RegComandera& r);
  void detalle(const RegComandera& r, const Linea& l);

  QString tc_, id_;
  bool cocina_, barra_;
  common::StepRunner paso_;
  QString transporte_, vendedor_, nombre_;
  rt::Money total_;
  QList<Linea> lineas_;
};

void Ticket::corre(const QString& impresora) {
  QString nombre = impresora;
  nombre.remove(QStringLiteral("Comandera :"), Qt::CaseInsensitive);
  nombre = nombre.trimmed();
  bool hay = false;
  HayComanderaConfigurada(hay, nombre);
  if (!hay) {
    ui::MsgBox(QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al operador!!! - 7"));
    return;
  }
  const RegComandera r = estadoFiscal().RegistroComandera;
  paso_.ejecuta([&] {
    paso_([&] { MSComm1().PortOpen(false); });
    paso_([&] {
      QString puerto = r.Puerto;
      puerto.remove(QStringLiteral("COM"), Qt::CaseInsensitive);
      MSComm1().CommPort(rt::CInt(rt::Value(puerto.trimmed())));
    });
    if (!abrePuerto(r)) return;
    paso_([&] { leeComprobante(); });
    escribe(r);
  });
  try {
    MSComm1().PortOpen(false);
  } catch (const rt::RuntimeError&) {
  }
}

bool Ticket::abrePuerto(const RegComandera& r) {
  try {
    MSComm1().PortOpen(true);
    return true;
  } catch (const rt::RuntimeError&) {
    ui::MsgBox(QStringLiteral("Error de Comunicacion con el Puerto seleccionado (") + r.Puerto +
                   QStringLiteral(") verifiquelo y vuelva a intentarlo. EL COMPROBANTE NO SE HA IMPRESO"),
               ui::vbCritical, QStringLiteral("Aviso al operador!!"));
    return false;
  }
}

void Ticket::leeComprobante() {
  data::DB_Dll& base = data::gDB();
  const QString donde = QStringLiteral(" WHERE I.TC = ") + db::textLiteral(tc_) + QStringLiteral(" AND I.IDCOMPROBANTE = ") +
                        db::textLiteral(id_);
  QString sql = QStringLiteral("SELECT I.Transporte, I.IdVendedor, I.nombre, I.Importe FROM V_MV_CPTE I with(nolock)") + donde;
  db::Recordset cab;
  base.AbrirRecordset(sql, cab);
  if (cab.State() != 0 && !cab.EOF()) {
    transporte_ = db::fieldText(cab, "Transporte");
    vendedor_ = db::fieldText(cab, "IdVendedor");
    nombre_ = db::fieldText(cab, "nombre");
    total_ = importeDe(cab, "Importe");
  }
  base.CierraRecordset(cab);
  // The pending quantities are worked on the two columns; a null one leaves none pending.
  sql = QStringLiteral(
            "SELECT I.DESCRIPCION, I.CANTIDAD, I.CANTIDAD - I.Cantidadpreparada AS PENDIENTECOCINA, "
            "I.CANTIDAD - I.CANTIDADAFACTURAR AS PENDIENTEBARRA, I.IMPORTE, A.Pesable, A.talledefault "
            "FROM V_MV_CPTEINSUMOS I with(nolock) LEFT OUTER JOIN V_MA_ARTICULOS A with(nolock) ON A.IDARTICULO = I.IDARTICULO") +
        donde + QStringLiteral(" ORDER BY I.ID");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs);
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    Linea l;
    l.descripcion = db::fieldText(rs, "DESCRIPCION");
    l.talle = db::fieldText(rs, "talledefault");
    l.cantidad = importeDe(rs, cocina_ ? "PENDIENTECOCINA" : barra_ ? "PENDIENTEBARRA" : "CANTIDAD").toDouble();
    l.unitario = importeDe(rs, "IMPORTE");
    lineas_ << l;
  }
  base.CierraRecordset(rs);
}

void Ticket::escribe(const RegComandera& r) {
  const helper::ClsUtiles& u = helper::utiles();
  const bool valorizado = !cocina_ && !barra_;
  if (es(r.ImprimeTitulo, "S")) {
    modo(32, 1);
    const QString titulo = u.TextoFijo(r.Titulo).trimmed();
    linea(titulo.isEmpty() ? data::Cfg(QStringLiteral("NOMBRE")) : titulo);
  }
  if (es(r.ImprimeDomicilio, "S")) {
    modo(0, 1);
    const QString domicilio = u.TextoFijo(r.Domicilio).trimmed();
    linea(!domicilio.isEmpty() ? domicilio
                               : data::Cfg(QStringLiteral("CALLE")) + QLatin1Char(' ') + data::Cfg(QStringLiteral("NUMERO")) +
                                     QStringLiteral(" - ") + data::Cfg(QStringLiteral("LOCALIDAD")));
  }
  modo(0, 2);
  linea(QString());
  const QDateTime ahora = reloj() ? reloj()() : QDateTime::currentDateTime();
  linea(ahora.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') + ahora.toString(QStringLiteral("HH:mm")));
  QString mozo;
  paso_([&] {
    mozo = data::gDB().DatosTabla(QStringLiteral("V_TA_VENDEDORES"), vendedor_.trimmed(), QStringLiteral("NOMBRE"),
                                  QStringLiteral("IdVendedor"));
  });
  linea(QStringLiteral("MESA:") + transporte_.trimmed() + QStringLiteral("  Mozo:") + u.RellenaDerecha(mozo, 15).trimmed());
  if (es(r.ImprimeComprobante, "S")) {
    modo(0, 2);
    linea(tc_ + QLatin1Char(' ') + id_);
  }
  if (es(r.ImprimeCliente, "S")) {
    modo(0, 0);
    linea(nombre_.trimmed());
    lineas(2);
  }
  for (const Linea& l : lineas_) detalle(r, l);
  lineas(2);
  modo(32, 2);
  linea(valorizado ? QStringLiteral("TOTAL $") + u.RellenaIzquierda(numero(total_, "#######0.00"), 9) : QString());
  linea(QString());
  if (cocina_) linea(QStringLiteral("** COCINA **"));
  if (barra_) linea(QStringLiteral("** BARRA **"));
  lineas(2);
  if (valorizado && es(r.ImprimePie, "S")) {
    modo(0, 1);
    linea(u.TextoFijo(r.Pie).trimmed());
  }
  lineas(3);
  envia(QByteArray("\x1D\x56\x00", 3));
}

void Ticket::detalle(const RegComandera& r, const Linea& l) {
  // A weighed article's line holds its weight as its quantity: that is what is printed.
  if (cocina_ && (l.cantidad == 0 || !l.talle.contains(QLatin1Char('C'), Qt::CaseInsensitive))) return;
  if (barra_ && (l.cantidad == 0 || !l.talle.contains(QLatin1Char('B'), Qt::CaseInsensitive))) return;
  const rt::Money importe = (l.unitario * l.cantidad).rounded(2);
  const bool valorizado = !cocina_ && !barra_;
  const QString corchete = QStringLiteral("[") + numero(l.cantidad, "###0.00") + QStringLiteral(" X $ ") +
                           numero(l.unitario, "#####0.00") + QLatin1Char(']');
  const auto piezas = [&] {
    for (int i = 0; i < kPiezas; ++i) {
      const QString pieza = l.descripcion.mid(i * kAnchoPieza, kAnchoPieza);
      if (i > 0 && pieza.isEmpty()) break;
      linea((i == 0 ? numero(l.cantidad, "###0.00") + QStringLiteral("  ") : QString(6, QLatin1Char(' '))) + pieza);
    }
  };
  if (es(r.DetalleEnDosLineas, "S")) {
    modo(0, 0);
    if (!valorizado) return piezas();
    linea(corchete);
    linea(FormateaLineaComanda(l.descripcion, importe, kAnchoLineaValorizada));
    return;
  }
  if (!valorizado) return piezas();
  linea(FormateaLineaComanda(corchete + QLatin1Char(' ') + l.descripcion, importe, kAnchoLineaValorizada));
}

}  // namespace

QString FormateaLineaComanda(const QString& Texto, const rt::Money& Importe, double Ancho) {
  const helper::ClsUtiles& u = helper::utiles();
  const int ancho = rt::CInt(rt::Value(Ancho - 9));
  return u.RellenaDerecha(Texto.left(ancho), ancho) + QStringLiteral("$ ") + u.RellenaIzquierda(numero(Importe, "###0.00"), 7);
}

QByteArray ModoComanda(int n, int j) {
  QByteArray m;
  m.append(char(27)).append('!').append(char(n)).append(char(13)).append(char(27)).append('a').append(char(j));
  return m;
}

serie::MSComm& MSComm1() {
  EstadoFiscal& e = estadoFiscal();
  if (!e.MSComm1) e.MSComm1 = std::make_shared<serie::MSComm>();
  return *e.MSComm1;
}

void FijaRelojComandera(std::function<QDateTime()> r) { reloj() = std::move(r); }

void ImprimeEnComandera(const QString& TC, const QString& IDCOMPROBANTE, const QString& Impresora, bool Cocina,
                        bool Barra) {
  Ticket(TC, IDCOMPROBANTE, Cocina, Barra).corre(Impresora);
}

}  // namespace fiscal
