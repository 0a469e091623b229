// The two controls in process: the real drivers, their bytes handed straight to the device,
// each call journaled as the control received it.
#include "Frentes.h"

#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/runtime/RuntimeError.h"

namespace simfiscal {

using namespace controlador;

namespace {

// The unit's serial line in process: what the driver writes goes to the device at once, and
// what the device sends back waits to be read; a silent unit costs no time.
class LineaLocal : public DriverSerie::Linea {
 public:
  // The device is kept by reference and shared by the frame protocol and the error number in
  // escribe, so it must outlive the line.
  explicit LineaLocal(Nucleo& nucleo) : nucleo_(nucleo), protocolo_(nucleo) {}
  // The device's whole answer is produced inside this call and appended after any bytes not yet
  // read, so the answers to several writes wait in the order they were sent.
  void escribe(const QByteArray& bytes) override {
    bool excepcion = false;
    pendiente_ += protocolo_.recibe(bytes, &excepcion);
    if (excepcion) {
      // Emptied before the throw, so that a read after the raise finds no bytes of this answer or
      // of an earlier one.
      pendiente_.clear();
      throw rt::RuntimeError(nucleo_.numeroError(), QStringLiteral("Falla simulada del controlador fiscal"));
    }
  }
  // The wait argument is ignored: only escribe adds bytes, so an empty buffer would stay empty
  // however long the driver waited, and -1 comes back at once.
  int leeByte(int) override {
    if (pendiente_.isEmpty()) return -1;
    // Through unsigned char the byte 0xFF reads as 255; as a signed char it would become -1, the
    // value that means there is nothing to read.
    const int c = static_cast<unsigned char>(pendiente_.at(0));
    pendiente_.remove(0, 1);
    return c;
  }
  void descarta() override { pendiente_.clear(); }
  QString nombre() const override { return QStringLiteral("simulador"); }

 private:
  Nucleo& nucleo_;
  ProtocoloTramas protocolo_;
  QByteArray pendiente_;
};

// These make text for the journal only. QString::number gives a double six significant digits, so
// 1234.567 is journaled as 1234.57 while the driver still receives the full value.
QString n(double v) { return QString::number(v); }
QString n(int64_t v) { return QString::number(v); }
QString n(int32_t v) { return QString::number(v); }
QString b(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Each journaled method calls anota first and the driver second. The entry is therefore there even
// when the driver raises, and it precedes whatever the device journals while serving the call. The
// getters Modelo() and PreciosSinIVA(), along with CampoRespuesta and AvisoEspera, go to the
// driver without an entry.
class PrimeraLocal : public PrimeraGeneracion {
 public:
  // The driver receives the line as a unique_ptr and owns it from here on; the line in turn refers
  // to the same device that journals the calls.
  explicit PrimeraLocal(Nucleo& nucleo) : nucleo_(nucleo) { driver_.usaLinea(std::make_unique<LineaLocal>(nucleo)); }

  void Puerto(int32_t v) override { anota(kOpPuerto, "Puerto", {n(v)}); driver_.Puerto(v); }
  void Modelo(int32_t v) override { anota(kOpModelo, "Modelo", {n(v)}); driver_.Modelo(v); }
  int32_t Modelo() const override { return driver_.Modelo(); }
  void Velocidad(int32_t v) override { anota(kOpVelocidad, "Velocidad", {n(v)}); driver_.Velocidad(v); }
  void Opcion11(bool v) override { anota(kOpOpcion11, "Opcion11", {b(v)}); driver_.Opcion11(v); }
  void Opcion27(bool v) override { anota(kOpOpcion27, "Opcion27", {b(v)}); driver_.Opcion27(v); }
  void PreciosSinIVA(bool v) override { anota(kOpPreciosSinIVA, "PreciosSinIVA", {b(v)}); driver_.PreciosSinIVA(v); }
  bool PreciosSinIVA() const override { return driver_.PreciosSinIVA(); }
  void Encabezado(int32_t l, const QString& t) override { anota(kOpEncabezado, "Encabezado", {n(l), t}); driver_.Encabezado(l, t); }
  void DocumentoReferencia(int32_t i, const QString& t) override {
    anota(kOpDocumentoReferencia, "DocumentoReferencia", {n(i), t});
    driver_.DocumentoReferencia(i, t);
  }
  void Comenzar() override { anota(kOpComenzar, "Comenzar", {}); driver_.Comenzar(); }
  void LimpiaEstado() override { anota(kOpLimpiaEstado, "LimpiaEstado", {}); driver_.LimpiaEstado(); }
  void Finalizar() override { anota(kOpFinalizar, "Finalizar", {}); driver_.Finalizar(); }
  void EnviarComando(const QString& c) override { anota(kOpEnviarComando, "EnviarComando", {c}); driver_.EnviarComando(c); }
  // doc is a mutable reference. It is journaled before the driver runs, so the entry shows what
  // the caller passed, whatever the driver leaves in it.
  void DatosCliente(const QString& nombre, QString& doc, int32_t tipo, int32_t resp, const QString& dom) override {
    anota(kOpDatosCliente, "DatosCliente", {nombre, doc, n(tipo), n(resp), dom});
    driver_.DatosCliente(nombre, doc, tipo, resp, dom);
  }
  void AbrirComprobanteFiscal(int32_t t) override { anota(kOpAbrirComprobanteFiscal, "AbrirComprobanteFiscal", {n(t)}); driver_.AbrirComprobanteFiscal(t); }
  void AbrirDNFH(int32_t t, int16_t i) override { anota(kOpAbrirDNFH, "AbrirDNFH", {n(t), n(int64_t(i))}); driver_.AbrirDNFH(t, i); }
  void ImprimirTextoFiscal(const QString& t) override { anota(kOpImprimirTextoFiscal, "ImprimirTextoFiscal", {t}); driver_.ImprimirTextoFiscal(t); }
  void ImprimirItem(QString& t, double c, double p, double iva, double ii) override {
    anota(kOpImprimirItem, "ImprimirItem", {t, n(c), n(p), n(iva), n(ii)});
    driver_.ImprimirItem(t, c, p, iva, ii);
  }
  void DevolucionDescuento(QString& t, double m, bool d) override {
    anota(kOpDevolucionDescuento, "DevolucionDescuento", {t, n(m), b(d)});
    driver_.DevolucionDescuento(t, m, d);
  }
  void ImprimirItemRemito(QString& t, double c) override { anota(kOpImprimirItemRemito, "ImprimirItemRemito", {t, n(c)}); driver_.ImprimirItemRemito(t, c); }
  void ImprimirTextoNoFiscal(const QString& t) override { anota(kOpImprimirTextoNoFiscal, "ImprimirTextoNoFiscal", {t}); driver_.ImprimirTextoNoFiscal(t); }
  void DescuentoGeneral(const QString& t, double m, bool d) override {
    anota(kOpDescuentoGeneral, "DescuentoGeneral", {t, n(m), b(d)});
    driver_.DescuentoGeneral(t, m, d);
  }
  // The amount is a reference too, and its entry holds the value on the way in; a caller that
  // wants the value after the call must read m itself.
  void Percepcion(const QString& e, double& m) override { anota(kOpPercepcion, "Percepcion", {e, n(m)}); driver_.Percepcion(e, m); }
  void PercepcionIVA(const QString& e, double& m, int32_t a) override {
    anota(kOpPercepcionIVA, "PercepcionIVA", {e, n(m), n(a)});
    driver_.PercepcionIVA(e, m, a);
  }
  // The four double references are left out of the entry, which holds just the two arguments
  // passed by value.
  void Subtotal(bool imprime, double& items, double& total, double& iva, double& pagado, int32_t modo) override {
    anota(kOpSubtotal, "Subtotal", {b(imprime), n(modo)});
    driver_.Subtotal(imprime, items, total, iva, pagado, modo);
  }
  void ImprimirPago(const QString& t, double m) override { anota(kOpImprimirPago, "ImprimirPago", {t, n(m)}); driver_.ImprimirPago(t, m); }
  void CerrarComprobanteFiscal() override { anota(kOpCerrarComprobanteFiscal, "CerrarComprobanteFiscal", {}); driver_.CerrarComprobanteFiscal(); }
  void CerrarDNFH() override { anota(kOpCerrarDNFH, "CerrarDNFH", {}); driver_.CerrarDNFH(); }
  void CopiaDocumento() override { anota(kOpCopiaDocumento, "CopiaDocumento", {}); driver_.CopiaDocumento(); }
  void ComprobanteSinTipo() override { anota(kOpComprobanteSinTipo, "ComprobanteSinTipo", {}); driver_.ComprobanteSinTipo(); }
  void IVAComprobante(int32_t c, double& a, double& i, double& o, double& r, double& ne) override {
    anota(kOpIVAComprobante, "IVAComprobante", {n(c)});
    driver_.IVAComprobante(c, a, i, o, r, ne);
  }
  // Shares its dispatch identifier with IVAComprobante, so only the name tells the two entries
  // apart. x is journaled as it was before the driver could move it.
  bool IVAComprobanteLinea(int32_t& x, double& a, double& i, double& o, double& r, double& ne) override {
    anota(kOpIVAComprobante, "IVAComprobanteLinea", {n(x)});
    return driver_.IVAComprobanteLinea(x, a, i, o, r, ne);
  }
  // The indicators are const and still journal: nucleo_ is a reference, and the constness of this
  // object does not extend to the device it refers to.
  bool IndicadorFaltaPapel() const override { anota(kOpIndicadorFaltaPapel, "IndicadorFaltaPapel", {}); return driver_.IndicadorFaltaPapel(); }
  bool IndicadorErrorMecanico() const override { anota(kOpIndicadorErrorMecanico, "IndicadorErrorMecanico", {}); return driver_.IndicadorErrorMecanico(); }
  bool IndicadorError() const override { anota(kOpIndicadorError, "IndicadorError", {}); return driver_.IndicadorError(); }
  QString DescripcionEstado(int32_t& i) override { anota(kOpDescripcionEstado, "DescripcionEstado", {n(i)}); return driver_.DescripcionEstado(i); }
  QDate FechaControlador() override { anota(kOpFechaControlador, "FechaControlador", {}); return driver_.FechaControlador(); }
  void SolicitaEstado() override { anota(kOpSolicitaEstado, "SolicitaEstado", {}); driver_.SolicitaEstado(); }
  void AnulaComprobante() override { anota(kOpAnulaComprobante, "AnulaComprobante", {}); driver_.AnulaComprobante(); }
  void AnulaDocumento() override { anota(kOpAnulaDocumento, "AnulaDocumento", {}); driver_.AnulaDocumento(); }
  // This call and the next are journaled with identifier 0, so a search of the journal has to find
  // them by name.
  void SolicitaContadores() override { anota(0, "SolicitaContadores", {}); driver_.SolicitaContadores(); }
  void SolicitaDatosInicio() override { anota(0, "SolicitaDatosInicio", {}); driver_.SolicitaDatosInicio(); }
  // Reading a field adds no entry, which matters to a caller that counts entries, for instance
  // through esperaDiario.
  QString CampoRespuesta(int32_t i) const override { return driver_.CampoRespuesta(i); }
  void AvisoEspera(std::function<void(const QString&)> aviso) override { driver_.AvisoEspera(std::move(aviso)); }

 private:
  // Adds to the journal without counting as a device call: Nucleo numbers calls in ejecuta, so
  // these entries do not shift the call numbers that scripted faults refer to.
  void anota(int64_t id, const char* nombre, QStringList args) const {
    nucleo_.anota({QStringLiteral("HASAR1"), id, QString::fromLatin1(nombre), std::move(args)});
  }

  Nucleo& nucleo_;
  DriverSerie driver_;
};

// Journals and forwards in the same order as PrimeraLocal, but links to the driver through a
// closure instead of a line object. The closure holds this object's address, so the object must
// stay where it was built; segundaLocal keeps it on the heap.
class SegundaLocal : public SegundaGeneracion {
 public:
  explicit SegundaLocal(Nucleo& nucleo) : nucleo_(nucleo), protocolo_(nucleo) {
    // One command in, one answer out, all on the caller's thread. An empty optional is passed on
    // to the driver as it came, as the sign that the unit stayed silent.
    driver_.usaEnlace([this](const QByteArray& c) -> std::optional<QByteArray> {
      bool excepcion = false;
      std::optional<QByteArray> r = protocolo_.atiende(c, &excepcion);
      // The raise leaves through the driver's own call stack and reaches whoever called the
      // control, with the error number set in the current fault script.
      if (excepcion) throw rt::RuntimeError(nucleo_.numeroError(), QStringLiteral("Falla simulada del controlador fiscal"));
      return r;
    });
  }

  void Conecta(const QString& d, int32_t p) override {
    // Port 0 is left out of the entry: Conecta(d, 0) is journaled with one argument, Conecta(d,
    // 80) with two. The driver receives the port in both cases.
    anota(kOpConecta, "Conecta", p ? QStringList{d, n(p)} : QStringList{d});
    driver_.Conecta(d, p);
  }
  // All five strings are mutable references, so their entry has to be made before the driver can
  // write to them.
  void CargarDatosCliente(QString& nombre, QString& num, QString& resp, QString& tipo, QString& dom) override {
    anota(kOpCargarDatosCliente, "CargarDatosCliente", {nombre, num, resp, tipo, dom});
    driver_.CargarDatosCliente(nombre, num, resp, tipo, dom);
  }
  void AbrirDocumento(int32_t c) override { anota(kOpAbrirDocumento, "AbrirDocumento", {n(c)}); driver_.AbrirDocumento(c); }
  // The text attributes go to the driver but not to the journal, so two calls that differ only in
  // them leave equal entries.
  void ImprimirTextoFiscal(const AtributosTexto& a, const QString& t, int32_t m) override {
    anota(kOpImprimirTextoFiscal2, "ImprimirTextoFiscal", {t, n(m)});
    driver_.ImprimirTextoFiscal(a, t, m);
  }
  // The entry keeps the parameter order, so an argument's position in the journal is its position
  // in the call.
  void ImprimirItem(const QString& t, double c, double p, int32_t ci, double a, int32_t op, int32_t ti, double ii,
                    int32_t m, int32_t base, int32_t u, const QString& cod) override {
    anota(kOpImprimirItem2, "ImprimirItem", {t, n(c), n(p), n(ci), n(a), n(op), n(ti), n(ii), n(m), n(base), n(u), cod});
    driver_.ImprimirItem(t, c, p, ci, a, op, ti, ii, m, base, u, cod);
  }
  void ImprimirDescuentoItem(const QString& t, double m, int32_t modo, int32_t base) override {
    anota(kOpImprimirDescuentoItem, "ImprimirDescuentoItem", {t, n(m), n(modo), n(base)});
    driver_.ImprimirDescuentoItem(t, m, modo, base);
  }
  void ImprimirAjuste(const QString& t, double m, int32_t modo, int32_t base, const QString& cod, int32_t c, int32_t op) override {
    anota(kOpImprimirAjuste, "ImprimirAjuste", {t, n(m), n(modo), n(base), cod, n(c), n(op)});
    driver_.ImprimirAjuste(t, m, modo, base, cod, c, op);
  }
  // m is journaled as passed in, before the driver can change it through the reference.
  void ImprimirOtrosTributos(int32_t tipo, const QString& t, int32_t base, double& m) override {
    anota(kOpImprimirOtrosTributos, "ImprimirOtrosTributos", {n(tipo), t, n(base), n(m)});
    driver_.ImprimirOtrosTributos(tipo, t, base, m);
  }
  RegistroSubtotal ConsultarSubtotal(int32_t m) override { anota(kOpConsultarSubtotal, "ConsultarSubtotal", {n(m)}); return driver_.ConsultarSubtotal(m); }
  void ImprimirPago(const QString& t, double m, int32_t op, int32_t modo) override {
    anota(kOpImprimirPago2, "ImprimirPago", {t, n(m), n(op), n(modo)});
    driver_.ImprimirPago(t, m, op, modo);
  }
  void CerrarDocumento(int32_t c, const QString& e) override { anota(kOpCerrarDocumento, "CerrarDocumento", {n(c), e}); driver_.CerrarDocumento(c, e); }
  QDate FechaHora() override { anota(kOpFechaHora, "FechaHora", {}); return driver_.FechaHora(); }
  void CierraConexion() override { anota(kOpCierraConexion, "CierraConexion", {}); driver_.CierraConexion(); }
  // Cancelar, PideUltimoNumero and PideDatosInicio are journaled with identifier 0 and are told
  // apart by name.
  void Cancelar() override { anota(0, "Cancelar", {}); driver_.Cancelar(); }
  int32_t PideUltimoNumero(int32_t c) override { anota(0, "PideUltimoNumero", {n(c)}); return driver_.PideUltimoNumero(c); }
  int32_t PideDatosInicio() override { anota(0, "PideDatosInicio", {}); return driver_.PideDatosInicio(); }

 private:
  void anota(int64_t id, const char* nombre, QStringList args) {
    nucleo_.anota({QStringLiteral("hasarkv"), id, QString::fromLatin1(nombre), std::move(args)});
  }

  Nucleo& nucleo_;
  // Declared before driver_ and so destroyed after it: the closure held by the driver uses
  // protocolo_ and must not outlive it.
  ProtocoloJson protocolo_;
  DriverRed driver_;
};

}  // namespace

// The device must outlive the returned control, since the control, its protocol and its link all
// hold references to it.
std::unique_ptr<PrimeraGeneracion> primeraLocal(Nucleo& nucleo) { return std::make_unique<PrimeraLocal>(nucleo); }
std::unique_ptr<SegundaGeneracion> segundaLocal(Nucleo& nucleo) { return std::make_unique<SegundaLocal>(nucleo); }

}  // namespace simfiscal
