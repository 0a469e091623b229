#pragma once
// The fiscal-controller simulator's device: one unit that the three front ends (in process,
// the serial frames on a pseudo-terminal, HTTP on 127.0.0.1) drive. It keeps the document's
// life (idle -> customer -> open (kind, letter) -> items -> subtotal -> payments -> closed),
// the counters of each kind of document, the point of sale, the VAT of each rate from the
// items, a journal of every call and the unit's own journal of what it printed. Faults are
// scripted: a refused call, a printer fault, paper out until k status requests, a unit that
// stops answering, a call that raises, a lost answer; and, on the serial line, a command named
// by its operation and occurrence answered with a busy buffer N times, taken with NAK once, its
// answer damaged once, or the silence from it on. Thread-safe: the front ends serve from
// threads of their own.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace simfiscal {

// One call as the journal keeps it: the control or front end, the operation's dispatch
// identifier or command byte (0 when it has none), its name and its arguments as text.
struct Llamada {
  QString frente;
  int64_t id = 0;
  QString nombre;
  QStringList argumentos;
  QString texto() const;  // "frente id nombre(arg, arg)"
};

// A command by its operation (Nucleo::ejecuta's names) and its occurrence among the commands of
// that operation the unit ran since the faults were set (from 1): {"Item", 2} is the second item.
struct Disparo {
  QString operacion;
  int vez = 0;
  bool activo() const { return vez > 0; }
};

struct Fallas {
  int rechazaLlamada = 0;      // the n-th device call (from 1) is refused
  bool falloImpresora = false; // every answer reports a printer fault
  int faltaPapelHastaOk = 0;   // paper out until this many status requests
  int dejaDeResponderEn = 0;   // from the n-th device call on, nothing answers
  int lanzaEnLlamada = 0;      // the n-th device call raises (in process) or fails (on the wire)
  int pierdeRespuestaDe = 0;   // the answer to the n-th device call is lost once (on the wire)
  long numeroError = 9001;     // the error number the in-process controls raise for lanzaEnLlamada
  // On the serial line only.
  Disparo ocupado;             // answered with the print buffer full, not run, `vecesOcupado` times
  int vecesOcupado = 1;
  Disparo nak;                 // taken once with NAK, as a frame that came damaged
  Disparo respuestaDaniada;    // its answer goes out once with a wrong checksum
  Disparo silencioDesde;       // from it on nothing answers
};

enum class Fase { Inactivo, Cliente, Abierto, Items, Subtotal, Pagos, Cerrado };
QString nombreFase(Fase f);

struct Resultado {
  enum Tipo { Ok, Rechazo, Silencio, Excepcion, Ocupado, Nak };
  Tipo tipo = Ok;
  QStringList campos;    // the answer's fields
  QString texto;         // why it was refused
  bool faltaPapel = false;
  bool falloImpresora = false;
  bool documentoFiscalAbierto = false;
  bool documentoAbierto = false;
  bool pierdeRespuesta = false;  // executed, but its answer must not go out
  bool daniaRespuesta = false;   // executed, its answer goes out damaged once
};

struct LineaIVA {
  double alicuota = 0, neto = 0, iva = 0;
};

// A fiscal document the unit closed: its counter, its number and its total (the unit's journal).
struct Cerrado {
  QString clave;
  int numero = 0;
  double total = 0;
};

class Nucleo {
 public:
  Nucleo();

  // A device call: journaled, run through the scripted faults, executed.
  //   Estado, Contadores, DatosInicio, Fecha, UltimoNumero(clave)
  //   Cliente(nombre, documento, responsabilidad, tipo, domicilio), Encabezado(linea, texto),
  //   Referencia(indice, texto)
  //   Abrir(clase, clave, letra): clase F fiscal, D non-fiscal homologated, N non-fiscal
  //   Texto(texto), Item(texto, cantidad, precio, alicuota, internos (in the frames: the factor K), base "T"|"B"),
  //   Ajuste(texto, monto, alicuota), Descuento(texto, monto), Percepcion(etiqueta, monto),
  //   ItemRemito(texto, cantidad), Subtotal, Pago(texto, monto), Cerrar, Copia, Cancelar,
  //   IVA(indice from 1)
  // `linea`: the serial front end, where the line's faults apply.
  Resultado ejecuta(const Llamada& llamada, const QString& operacion, const QStringList& argumentos, bool linea = false);
  // A call that the control keeps to itself (a property): journaled only.
  void anota(const Llamada& llamada);

  // Set-up.
  void fallas(const Fallas& f);
  void enciende(bool encendido);
  void puntoDeVenta(int numero);
  void ultimoNumero(const QString& clave, int numero);
  void decimalesTotal(int decimales);  // rounding of the total
  void fecha(const QDate& d);

  // Reading.
  QList<Llamada> diario() const;
  QStringList diarioTexto() const;
  void limpiaDiario();
  // What the unit printed, a line each, as its own journal keeps it: "Abrir T", "Item AZUCAR x 2
  // a 60.50", "Pago EFECTIVO 121.00", "Cerrar 42", "Cancelado". Commands that did not run (busy,
  // repeated, refused) leave nothing.
  QStringList impreso() const;
  // Waits until the journal holds `n` calls (or `ms` pass); true when it does.
  bool esperaDiario(int n, int ms = 10000) const;
  Fase fase() const;
  int ultimo(const QString& clave) const;
  QList<LineaIVA> ivaUltimo() const;
  double totalUltimo() const;
  QList<Cerrado> cerrados() const;
  int puntoDeVenta() const;
  long numeroError() const;
  // Called from each journal entry, for a live log (the tool prints it).
  void alAnotar(std::function<void(const Llamada&)> f);

 private:
  Resultado corre(const QString& op, const QStringList& a);
  bool toca(const Disparo& d, const QString& op) const;
  void imprime(const QString& op, const QStringList& a, const Resultado& r, Fase antes);
  Resultado rechazo(const QString& texto);
  void completa(Resultado& r);
  double total() const;

  mutable std::mutex mutex_;
  mutable std::condition_variable cambio_;
  std::function<void(const Llamada&)> alAnotar_;
  QList<Llamada> diario_;
  Fallas fallas_;
  int llamadas_ = 0;
  bool encendido_ = true;
  bool perdida_ = false;  // the lost answer was lost already
  bool mudo_ = false;     // silent from the scripted command on
  bool nakDado_ = false, daniadaDada_ = false;
  QMap<QString, int> corridas_;  // commands run, by operation
  QStringList impreso_;
  int puntoDeVenta_ = 1;
  int decimales_ = 2;
  QDate fecha_;
  QMap<QString, int> ultimos_;

  Fase fase_ = Fase::Inactivo;
  QString clase_, clave_, letra_;
  int items_ = 0;
  QMap<double, LineaIVA> ivas_;  // the open document's VAT, by rate
  double percepciones_ = 0, pagado_ = 0, ultimaAlicuota_ = 0;
  double internos_ = 0;   // the open document's internal taxes (first generation's factor)
  bool primera_ = false;  // the call came in the first generation's frames
  QList<LineaIVA> ivaUltimo_;
  double totalUltimo_ = 0;
  QList<Cerrado> cerrados_;
};

}  // namespace simfiscal
