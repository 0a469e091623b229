/*
 * Simulates the fiscal unit behind the front ends: a command enters through ejecuta, which
 * journals it, applies the scripted faults, runs it in corre and fills in the status flags. A
 * document moves through the phases in fase_, from Abierto through Items, Subtotal and Pagos to
 * Cerrado, and takes its number only when it closes. One mutex guards all the state. corre,
 * imprime, completa, toca and total rely on ejecuta holding it, so they must not call the public
 * methods, which lock it again.
 */
#include "Nucleo.h"

#include <chrono>
#include <cmath>

namespace simfiscal {

// For example "serie 0 Puerto(/dev/pts/3, 9600)"; a call without arguments gets no parentheses.
QString Llamada::texto() const {
  QString t = frente + QLatin1Char(' ') + QString::number(id) + QLatin1Char(' ') + nombre;
  if (!argumentos.isEmpty()) t += QLatin1Char('(') + argumentos.join(QStringLiteral(", ")) + QLatin1Char(')');
  return t;
}

QString nombreFase(Fase f) {
  switch (f) {
    case Fase::Inactivo: return QStringLiteral("inactivo");
    case Fase::Cliente: return QStringLiteral("cliente");
    case Fase::Abierto: return QStringLiteral("abierto");
    case Fase::Items: return QStringLiteral("items");
    case Fase::Subtotal: return QStringLiteral("subtotal");
    case Fase::Pagos: return QStringLiteral("pagos");
    case Fase::Cerrado: return QStringLiteral("cerrado");
  }
  return QString();
}

Nucleo::Nucleo() : fecha_(QDate::currentDate()) {}

void Nucleo::anota(const Llamada& llamada) {
  // The callback is copied under the lock and called after it is released, so it may call diario()
  // or other methods here; with the lock held, that would deadlock.
  std::function<void(const Llamada&)> f;
  {
    std::lock_guard<std::mutex> l(mutex_);
    diario_ << llamada;
    f = alAnotar_;
  }
  cambio_.notify_all();
  if (f) f(llamada);
}

// corridas_ counts only the runs that ended Ok, so with vez = 2 the fault hits the attempt that
// follows one success. A failed attempt leaves the count alone, and a retry matches again.
bool Nucleo::toca(const Disparo& d, const QString& op) const {
  return d.activo() && d.operacion == op && corridas_.value(op) + 1 == d.vez;
}

// The faults are tried in a fixed order, and silence, NAK, busy and the raise all return before
// corre, leaving the document untouched. The call is journaled and numbered even so. With linea
// false, the faults tied to an operation are skipped and those tied to a call number still apply.
Resultado Nucleo::ejecuta(const Llamada& llamada, const QString& operacion, const QStringList& argumentos, bool linea) {
  anota(llamada);
  std::lock_guard<std::mutex> l(mutex_);
  const int n = ++llamadas_;
  Resultado r;
  // Once mute, the unit stays so for every operation until fallas() loads a new script.
  if (linea && toca(fallas_.silencioDesde, operacion)) mudo_ = true;
  if (!encendido_ || mudo_ || (fallas_.dejaDeResponderEn > 0 && n >= fallas_.dejaDeResponderEn)) {
    r.tipo = Resultado::Silencio;
    return r;
  }
  // A NAK does not raise corridas_, so the retry would match again; nakDado_ lets it through.
  if (linea && !nakDado_ && toca(fallas_.nak, operacion)) {
    nakDado_ = true;
    r.tipo = Resultado::Nak;
    return r;
  }
  // Each busy answer uses up one count: with vecesOcupado = 2, two attempts get Ocupado and the
  // third runs.
  if (linea && fallas_.vecesOcupado > 0 && toca(fallas_.ocupado, operacion)) {
    --fallas_.vecesOcupado;
    r.tipo = Resultado::Ocupado;
    completa(r);
    return r;
  }
  if (fallas_.lanzaEnLlamada == n) {
    r.tipo = Resultado::Excepcion;
    r.texto = QStringLiteral("Falla simulada en la llamada ") + QString::number(n);
    return r;
  }
  // Lowered before completa reads it: with a count of 2, the first Estado still reports missing
  // paper and the second reports it restored.
  if (operacion == QLatin1String("Estado") && fallas_.faltaPapelHastaOk > 0) --fallas_.faltaPapelHastaOk;
  // corre changes the phase, and imprime needs the earlier one to know whether Cancelar ended an
  // open document.
  const Fase antes = fase_;
  if (fallas_.rechazaLlamada == n) {
    r = rechazo(QStringLiteral("Comando rechazado"));
  } else {
    primera_ = llamada.frente == QLatin1String("serie");
    r = corre(operacion, argumentos);
  }
  // The command has already run and its effects stay; only the answer is lost. A host that repeats
  // it therefore runs it twice, and a repeated Cerrar, for one, is rejected because the document
  // is closed.
  if (fallas_.pierdeRespuestaDe == n && !perdida_) {
    perdida_ = true;
    r.pierdeRespuesta = true;
  }
  // Must come before corridas_ is raised below, because toca compares against the successes before
  // this call.
  if (linea && !daniadaDada_ && toca(fallas_.respuestaDaniada, operacion)) {
    daniadaDada_ = true;
    r.daniaRespuesta = true;
  }
  if (r.tipo == Resultado::Ok) {
    ++corridas_[operacion];
    imprime(operacion, argumentos, r, antes);
  }
  completa(r);
  return r;
}

// Keeps a readable copy of what would be on paper, for commands that ended Ok. Operations not
// listed here leave no line, and a Cancelar leaves one only if a document was open.
void Nucleo::imprime(const QString& op, const QStringList& a, const Resultado& r, Fase antes) {
  const auto arg = [&](int i) { return i < a.size() ? a.at(i).trimmed() : QString(); };
  const auto importe = [&](int i) { return QString::number(arg(i).toDouble(), 'f', 2); };
  if (op == QLatin1String("Abrir")) impreso_ << QStringLiteral("Abrir ") + arg(2);
  else if (op == QLatin1String("Item")) impreso_ << QStringLiteral("Item ") + arg(0) + QStringLiteral(" x ") + arg(1) + QStringLiteral(" a ") + importe(2);
  else if (op == QLatin1String("ItemRemito")) impreso_ << QStringLiteral("ItemRemito ") + arg(0) + QStringLiteral(" x ") + arg(1);
  else if (op == QLatin1String("Texto")) impreso_ << QStringLiteral("Texto ") + arg(0);
  else if (op == QLatin1String("Ajuste") || op == QLatin1String("Descuento") || op == QLatin1String("Percepcion") ||
           op == QLatin1String("Pago"))
    impreso_ << op + QLatin1Char(' ') + arg(0) + QLatin1Char(' ') + importe(1);
  else if (op == QLatin1String("Cerrar")) impreso_ << QStringLiteral("Cerrar ") + r.campos.value(0);
  else if (op == QLatin1String("Cancelar") && antes != Fase::Inactivo && antes != Fase::Cliente && antes != Fase::Cerrado)
    impreso_ << QStringLiteral("Cancelado");
}

Resultado Nucleo::rechazo(const QString& texto) {
  Resultado r;
  r.tipo = Resultado::Rechazo;
  r.texto = texto;
  return r;
}

void Nucleo::completa(Resultado& r) {
  r.faltaPapel = fallas_.faltaPapelHastaOk > 0;
  r.falloImpresora = fallas_.falloImpresora;
  // Cliente does not count as open: customer data has been taken, but no document exists yet.
  r.documentoAbierto = fase_ != Fase::Inactivo && fase_ != Fase::Cliente && fase_ != Fase::Cerrado;
  r.documentoFiscalAbierto = r.documentoAbierto && clase_ == QLatin1String("F");
}

double Nucleo::total() const {
  double t = percepciones_ + internos_;
  for (const LineaIVA& l : ivas_) t += l.neto + l.iva;
  // An amount of an exact half cent, summed from the rates' nets and VAT, lands a hair below or
  // above it: within a millionth of a cent it is that half, and goes up.
  const double f = std::pow(10.0, decimales_);
  // 1.005 with two decimals becomes 100.49999999999999 after scaling, which would round to 1.00;
  // the nudge makes it 1.01. Negative totals are nudged the other way, so -1.005 gives -1.01.
  return std::round(t * f + (t < 0 ? -1e-6 : 1e-6)) / f;
}

// Runs one operation on the document. Each rejection returns before any state changes, so a
// rejected command can be followed by a correct one. A missing argument reads as empty text, or as
// 0 where a number is expected.
Resultado Nucleo::corre(const QString& op, const QStringList& a) {
  const auto arg = [&](int i) { return i < a.size() ? a.at(i) : QString(); };
  const auto num = [&](int i) { return arg(i).trimmed().toDouble(); };
  const bool abierto = fase_ == Fase::Abierto || fase_ == Fase::Items || fase_ == Fase::Subtotal || fase_ == Fase::Pagos;
  Resultado r;
  if (op == QLatin1String("Estado")) {
    r.campos = {QString::number(ultimos_.value(QStringLiteral("BC"))), QStringLiteral("0"),
                QString::number(ultimos_.value(QStringLiteral("A"))), QStringLiteral("0"),
                QString::number(ultimos_.value(QStringLiteral("NCBC"))), QString::number(ultimos_.value(QStringLiteral("NCA"))),
                QString::number(ultimos_.value(QStringLiteral("RM")))};
  } else if (op == QLatin1String("Contadores")) {
    // The fields are numbered from 3 to 20 and the list starts at 0, hence the "- 3" below: field
    // 13 sits at index 10.
    for (int i = 3; i <= 20; ++i) r.campos << QStringLiteral("0");
    r.campos[13 - 3] = QString::number(ultimos_.value(QStringLiteral("NCBC")));
    r.campos[14 - 3] = QString::number(ultimos_.value(QStringLiteral("NCA")));
    r.campos[20 - 3] = QString::number(ultimos_.value(QStringLiteral("RM")));
  } else if (op == QLatin1String("DatosInicio")) {
    r.campos = {QStringLiteral("30000000007"), QStringLiteral("SIMULADOR"), QStringLiteral("0"), QStringLiteral("0"),
                QString::number(puntoDeVenta_)};
  } else if (op == QLatin1String("Version")) {
    r.campos = {QStringLiteral("SIMULADOR - Version 1.00 - 01/01/24")};
  } else if (op == QLatin1String("Fecha")) {
    r.campos = {fecha_.toString(QStringLiteral("yyMMdd")), QStringLiteral("120000")};
  } else if (op == QLatin1String("UltimoNumero")) {
    r.campos = {QString::number(ultimos_.value(arg(0)))};
  } else if (op == QLatin1String("Cancelar")) {
    // Accepted in any phase, even with nothing open. No number is used up, since only Cerrar
    // raises the counters.
    fase_ = Fase::Inactivo;
    ivas_.clear();
    internos_ = 0;
  } else if (op == QLatin1String("Cliente")) {
    if (abierto) return rechazo(QStringLiteral("Documento abierto"));
    fase_ = Fase::Cliente;
  } else if (op == QLatin1String("Encabezado") || op == QLatin1String("Referencia")) {
  } else if (op == QLatin1String("Abrir")) {
    if (abierto) return rechazo(QStringLiteral("Ya hay un documento abierto"));
    fase_ = Fase::Abierto;
    clase_ = arg(0);
    clave_ = arg(1);
    letra_ = arg(2);
    items_ = 0;
    ivas_.clear();
    percepciones_ = pagado_ = internos_ = 0;
  } else if (op == QLatin1String("Texto")) {
    if (!abierto) return rechazo(QStringLiteral("No hay documento abierto"));
  } else if (op == QLatin1String("Item") || op == QLatin1String("Ajuste")) {
    // Once a subtotal or a payment has been taken, no more items or adjustments are accepted for
    // this document.
    if (fase_ != Fase::Abierto && fase_ != Fase::Items) return rechazo(QStringLiteral("No se aceptan items"));
    const bool item = op == QLatin1String("Item");
    // An adjustment's amount enters with its sign turned: 10 lowers the document by 10, and -10
    // raises it.
    const double importe = item ? num(1) * num(2) : -num(1);
    const QString tasa = item ? arg(3) : arg(2);
    // A rate containing an asterisk repeats the rate of the previous item or adjustment.
    const double alicuota = tasa.contains(QLatin1Char('*')) ? ultimaAlicuota_ : tasa.trimmed().toDouble();
    const bool base = item && arg(5) == QLatin1String("B");
    // The first generation's internal-tax factor K = net / (net + internal taxes): the price
    // holds the VAT of the net and the internal taxes, which bear none.
    const double k = item && primera_ ? num(4) : 0;
    LineaIVA& l = ivas_[alicuota];
    l.alicuota = alicuota;
    // Unless the item is marked "B", the amount includes VAT: 121 at 21% gives a net of 100 and
    // VAT of 21. Marked "B", 121 is itself the net.
    double neto = base ? importe : importe / (1.0 + alicuota / 100.0);
    // With K = 0.8, a rate of 21% and an amount of 146, the net is 146 / (1.25 + 0.21) = 100, the
    // VAT 21 and the internal taxes 25. A factor of 0 or 1 means there are none.
    if (k > 0 && k < 1 && !base) {
      neto = importe / (1.0 / k + alicuota / 100.0);
      internos_ += importe - neto - neto * alicuota / 100.0;
    }
    l.neto += neto;
    l.iva += neto * alicuota / 100.0;
    ultimaAlicuota_ = alicuota;
    if (item) ++items_;
    fase_ = Fase::Items;
  } else if (op == QLatin1String("ItemRemito")) {
    if (fase_ != Fase::Abierto && fase_ != Fase::Items) return rechazo(QStringLiteral("No se aceptan items"));
    // Carries no amounts, but the count lets Cerrar accept the document.
    ++items_;
    fase_ = Fase::Items;
  } else if (op == QLatin1String("Descuento")) {
    if (fase_ != Fase::Items && fase_ != Fase::Subtotal) return rechazo(QStringLiteral("Descuento fuera de lugar"));
    double bruto = 0;
    for (const LineaIVA& l : ivas_) bruto += l.neto + l.iva;
    // Guards the division below; with a gross of zero the discount is accepted and changes
    // nothing.
    if (bruto != 0)
      for (LineaIVA& l : ivas_) {
        // Each rate bears its share of the gross. With 121 at 21% and 79 at 0%, a discount of 20
        // takes 12.10 from the first, leaving a net of 90 and VAT of 18.90, and 7.90 from the
        // second; the total falls from 200 to 180.
        const double parte = (l.neto + l.iva) / bruto * num(1);
        l.neto -= parte / (1.0 + l.alicuota / 100.0);
        l.iva = l.neto * l.alicuota / 100.0;
      }
  } else if (op == QLatin1String("Percepcion")) {
    if (fase_ != Fase::Items && fase_ != Fase::Subtotal) return rechazo(QStringLiteral("Percepción fuera de lugar"));
    percepciones_ += num(1);
  } else if (op == QLatin1String("Subtotal")) {
    if (fase_ != Fase::Items && fase_ != Fase::Subtotal && fase_ != Fase::Pagos)
      return rechazo(QStringLiteral("Subtotal sin items"));
    // Only Items moves on. During payments the phase stays as it is, so a subtotal can be asked
    // for between two of them.
    if (fase_ == Fase::Items) fase_ = Fase::Subtotal;
    double iva = 0;
    for (const LineaIVA& l : ivas_) iva += l.iva;
    r.campos = {QString::number(items_), QString::number(total(), 'f', 2), QString::number(iva, 'f', 2),
                QString::number(pagado_, 'f', 2)};
  } else if (op == QLatin1String("Pago")) {
    if (fase_ != Fase::Items && fase_ != Fase::Subtotal && fase_ != Fase::Pagos)
      return rechazo(QStringLiteral("Pago fuera de lugar"));
    fase_ = Fase::Pagos;
    pagado_ += num(1);
    // The answer is what remains to be paid: 100 against a total of 180 gives 80.00, and paying
    // more than the total gives 0.00.
    r.campos = {QString::number(std::max(0.0, total() - pagado_), 'f', 2)};
  } else if (op == QLatin1String("Cerrar")) {
    // No payment is required, and class "N" may close without items.
    if (!abierto || (clase_ != QLatin1String("N") && items_ == 0)) return rechazo(QStringLiteral("Nada que cerrar"));
    int numero = 0;
    // A document without a key closes with number 0 and is not added to cerrados_. With a key
    // whose last number is 41, it gets 42.
    if (!clave_.isEmpty()) numero = ++ultimos_[clave_];
    // Copied because the next Abrir or Cancelar clears ivas_, while the IVA query must still
    // answer for the closed document.
    ivaUltimo_ = ivas_.values();
    totalUltimo_ = total();
    if (!clave_.isEmpty()) cerrados_ << Cerrado{clave_, numero, totalUltimo_};
    fase_ = Fase::Cerrado;
    r.campos = {QString::number(numero)};
  } else if (op == QLatin1String("Copia")) {
    if (fase_ != Fase::Cerrado) return rechazo(QStringLiteral("No hay documento para copiar"));
  } else if (op == QLatin1String("IVA")) {
    // Lines are counted from 1. Past the last one the answer is still Ok but holds a single empty
    // field, which is how a caller going line by line can tell the end.
    const int i = arg(0).toInt();
    if (i >= 1 && i <= ivaUltimo_.size()) {
      const LineaIVA& l = ivaUltimo_.at(i - 1);
      r.campos = {QString::number(l.alicuota, 'f', 2), QString::number(l.iva, 'f', 2), QStringLiteral("0"),
                  QStringLiteral("0"), QString::number(l.neto, 'f', 2)};
    } else {
      r.campos = {QString()};
    }
  } else {
    return rechazo(QStringLiteral("Comando desconocido: ") + op);
  }
  return r;
}

// Loading a script restarts the call numbering and the per-operation counts, so its numbers count
// from here. The open document, the counters and the journal stay as they are.
void Nucleo::fallas(const Fallas& f) {
  std::lock_guard<std::mutex> l(mutex_);
  fallas_ = f;
  llamadas_ = 0;
  perdida_ = mudo_ = nakDado_ = daniadaDada_ = false;
  corridas_.clear();
}
void Nucleo::enciende(bool encendido) {
  std::lock_guard<std::mutex> l(mutex_);
  encendido_ = encendido;
}
void Nucleo::puntoDeVenta(int numero) {
  std::lock_guard<std::mutex> l(mutex_);
  puntoDeVenta_ = numero;
}
// This is the last number used, so the next document closed under the key gets numero + 1.
void Nucleo::ultimoNumero(const QString& clave, int numero) {
  std::lock_guard<std::mutex> l(mutex_);
  ultimos_[clave] = numero;
}
void Nucleo::decimalesTotal(int decimales) {
  std::lock_guard<std::mutex> l(mutex_);
  decimales_ = decimales;
}
void Nucleo::fecha(const QDate& d) {
  std::lock_guard<std::mutex> l(mutex_);
  fecha_ = d;
}
void Nucleo::alAnotar(std::function<void(const Llamada&)> f) {
  std::lock_guard<std::mutex> l(mutex_);
  alAnotar_ = std::move(f);
}

QList<Llamada> Nucleo::diario() const {
  std::lock_guard<std::mutex> l(mutex_);
  return diario_;
}
QStringList Nucleo::diarioTexto() const {
  QStringList t;
  // diario() takes the lock and returns a copy, so this method must not hold the lock itself.
  for (const Llamada& c : diario()) t << c.texto();
  return t;
}
// Clears the printed lines along with the journal, but not the call numbering that faults refer
// to.
void Nucleo::limpiaDiario() {
  std::lock_guard<std::mutex> l(mutex_);
  diario_.clear();
  impreso_.clear();
}
QStringList Nucleo::impreso() const {
  std::lock_guard<std::mutex> l(mutex_);
  return impreso_;
}
// n is the total size of the journal since the last limpiaDiario, not the number of new entries;
// if it is already reached, the wait ends at once.
bool Nucleo::esperaDiario(int n, int ms) const {
  std::unique_lock<std::mutex> l(mutex_);
  return cambio_.wait_for(l, std::chrono::milliseconds(ms), [&] { return diario_.size() >= n; });
}
Fase Nucleo::fase() const {
  std::lock_guard<std::mutex> l(mutex_);
  return fase_;
}
int Nucleo::ultimo(const QString& clave) const {
  std::lock_guard<std::mutex> l(mutex_);
  return ultimos_.value(clave);
}
QList<LineaIVA> Nucleo::ivaUltimo() const {
  std::lock_guard<std::mutex> l(mutex_);
  return ivaUltimo_;
}
double Nucleo::totalUltimo() const {
  std::lock_guard<std::mutex> l(mutex_);
  return totalUltimo_;
}
QList<Cerrado> Nucleo::cerrados() const {
  std::lock_guard<std::mutex> l(mutex_);
  return cerrados_;
}
long Nucleo::numeroError() const {
  std::lock_guard<std::mutex> l(mutex_);
  return fallas_.numeroError;
}
int Nucleo::puntoDeVenta() const {
  std::lock_guard<std::mutex> l(mutex_);
  return puntoDeVenta_;
}

}  // namespace simfiscal
