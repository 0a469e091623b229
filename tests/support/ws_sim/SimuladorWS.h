#pragma once
// The tax authority's login, electronic-invoice and export-invoice services on 127.0.0.1, for
// the tests and the demo. It speaks SOAP 1.1 over TLS with a server certificate signed by its own
// throw-away authority, which also signs the issuer's certificate it hands out:
// - loginCms verifies the signed request against that authority, reads the access request and
//   grants a ticket for its service; a second login while a ticket lives gets the service's
//   "already authenticated" fault.
// - FEDummy, FECompUltimoAutorizado, FECAESolicitar, FEXDummy, FEXGetLast_CMP, FEXGetLast_ID and
//   FEXAuthorize check the ticket and keep the last number per (voucher code, point of sale);
//   FECAESolicitar checks the number (last + 1), the sums of the amounts, the elements' order
//   and, as the service does since 2025, the buyer's VAT condition for the voucher's class
//   (10246 when missing, 10242 when not valid) and the same-currency flag of a foreign currency;
//   FEParamGetCondicionIvaReceptor answers the published conditions by voucher class;
//   FEXAuthorize checks the request id (last + 1), the number, and the items (numbers with a
//   point, each amount quantity x price - discount within a cent: FEXErr 1601), and answers a
//   script's observations in Motivos_Obs.
// - FECompConsultar answers a voucher it authorised (CodAutorizacion, FchVto, amounts, document)
//   or Err 602, FEXGetCMP an export voucher it authorised (Cae, Fch_venc_Cae) or an FEXErr; the grants are kept with the last numbers when a file is given, and a CAE is never
//   given twice, not even by a simulator started again (the counter starts from the clock and
//   from the file).
// - A scripted answer replaces the next answer of one operation (see Guion::Tipo: errors,
//   rejections, faults, silence, slowness, Err 600, coe.alreadyAuthenticated).
// - Every request is kept in a journal.
// - getPersona (the taxpayer register, scope 5) answers five fixture taxpayers: 20123456786 (a
//   person in Cordoba, VAT registered), 30712345671 (a company in the city of Buenos Aires),
//   27333333339 (a small taxpayer in Santa Fe), 20444444445 (VAT exempt, Entre Rios) and
//   30500010912 (refused: only its errorConstancia); any other id is a Fault.
// Addresses: ".../LoginCms" for the login, ".../wsfev1/service.asmx", ".../wsfexv1/service.asmx",
// "/sr-padron/webservices/personaServiceA5";
// "homo" in the path as the homologation hosts have it, when asked for.

#include "support/LocalHttpServer.h"
#include "support/ws_sim/Autoridad.h"
#include "support/ws_sim/DocumentoXml.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace testsupport::wssim {

class SimuladorWS {
 public:
  using Reloj = std::function<QDateTime()>;

  struct Guion {
    enum class Tipo {
      Errores,        // the service's error answer (FE: Errors/Err and "R"; FEX: FEXErr)
      Observaciones,  // approved with observations
      Rechazo,        // rejected ("R") as the service rejects a voucher: its reasons under Errors/Err, no CAE
                      // (FEX: Motivos_Obs)
      RechazoConObservaciones,  // rejected ("R") with the reasons under the voucher's Observaciones/Obs
      Fault,          // a SOAP Fault (HTTP 500)
      Http500,        // HTTP 500 without an envelope
      Silencio,       // reads the request and never answers
      TicketVencido,  // the token no longer taken (FE: Err 600; FEX: FEXErr 1000 "ValidacionDeToken"); the
                      // ticket is forgotten, a new login works
      TicketVivo,     // Err 600 (FEX: FEXErr 1000) about something else than the ticket ("mensajes", or a
                      // relation missing); the ticket still held, so a new login is refused
      YaAutenticado,  // loginCms: the coe.alreadyAuthenticated fault, whatever the service holds
      SinVencimiento,       // loginCms: a ticket granted as always, its answer without expirationTime
      VencimientoIlegible,  // loginCms: a ticket granted as always, its expirationTime not a date (the first
                            // message's text when given)
      Lento,          // answered as always (a grant is made) after `demoraMs`
      OtorgaYCalla,   // handled as always (a grant is made), and the answer never sent
    };
    Tipo tipo = Tipo::Errores;
    QList<std::pair<QString, QString>> mensajes;  // code, text
    int demoraMs = 0;
  };

  struct Pedido {
    QString operacion;  // "loginCms", "FECAESolicitar", ...
    QString ruta;
    QByteArray soapAction;
    QByteArray cuerpo;
  };

  // Makes the authority, the server's and an issuer's certificate in `carpeta` (a temporary
  // folder when empty) and starts listening on `puerto` (ephemeral when 0).
  explicit SimuladorWS(const QString& carpeta = QString(), const QString& cuitEmisor = QStringLiteral("20123456789"),
                       quint16 puerto = 0);
  ~SimuladorWS();

  QString url(const QString& ruta) const { return servidor_->url(ruta); }
  QString urlWsaa(bool homo = true) const;
  QString urlWsfe(bool homo = true) const;
  QString urlWsfex(bool homo = true) const;
  QString urlPadronA5(bool homo = true) const;
  quint16 puerto() const { return servidor_->port(); }

  // The authority's certificate (the CA file the clients trust), the issuer's files.
  const QString& certificadoCA() const { return ca_; }
  const QString& certificadoEmisor() const { return emisor_.certificado; }
  const QString& claveEmisor() const { return emisor_.clave; }
  const Autoridad& autoridad() const { return *autoridad_; }

  void fijaReloj(Reloj r);
  // Lifetime of the tickets granted.
  void fijaDuracionTicket(int segundos);
  // Every ticket granted so far expires now (a new login is granted; the old tokens are refused).
  void venceTickets();

  void fijaUltimo(int tipoCbte, int puntoVenta, int numero);
  int ultimo(int tipoCbte, int puntoVenta) const;
  void fijaUltimoExportacion(int tipoCbte, int puntoVenta, int numero);
  int ultimoExportacion(int tipoCbte, int puntoVenta) const;
  void fijaUltimoId(qint64 id);
  // The last numbers authorised kept in a file (read now, rewritten after each grant), so that a
  // simulator started again knows the numbers a stored database already used.
  void fijaArchivoUltimos(const QString& ruta);

  void guion(const QString& operacion, const Guion& g);
  // Drops every scripted answer not yet given.
  void quitaGuiones();

  QList<Pedido> diario() const;
  int cuenta(const QString& operacion) const;
  // Every CAE granted by either invoicing service: (voucher code, point of sale, number).
  struct Otorgado {
    int tipo = 0, puntoVenta = 0, numero = 0;
    QString cae, vencimiento, total, docTipo, docNro, fecha;
  };
  QList<Otorgado> otorgados() const;
  // Waits until `operacion` was asked `n` times.
  bool esperaPedidos(const QString& operacion, int n, int timeoutMs = 10000) const;
  void limpiaDiario();

 private:
  struct Ticket {
    QString cuit, servicio, token, sign;
    QDateTime vence;
  };
  LocalHttpServer::Script atiende(const LocalHttpServer::Received& r);
  LocalHttpServer::Script loginCms(const QByteArray& in0, const std::optional<Guion>& g);
  LocalHttpServer::Script fe(const ElementoXml& op, const std::optional<Guion>& g);
  LocalHttpServer::Script fex(const ElementoXml& op, const std::optional<Guion>& g);
  LocalHttpServer::Script padron(const ElementoXml& op);
  LocalHttpServer::Script caeSolicitar(const ElementoXml& op, const std::optional<Guion>& g);
  LocalHttpServer::Script fexAutorizar(const ElementoXml& op, const std::optional<Guion>& g);
  static QString revisaItemsExportacion(const ElementoXml& cmp);
  // The ticket the request's Auth names for `servicio`, or why not.
  QString validaAuth(const ElementoXml* auth, const QString& servicio) const;
  std::optional<Guion> tomaGuion(const QString& op);
  QDateTime ahora() const;

  std::unique_ptr<QTemporaryDir> temporal_;
  std::unique_ptr<Autoridad> autoridad_;
  QString ca_;
  ParDeArchivos emisor_;
  std::unique_ptr<LocalHttpServer> servidor_;

  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  Reloj reloj_;
  int duracion_ = 12 * 3600;
  QList<Ticket> tickets_;
  QMap<std::pair<int, int>, int> ultimos_;
  QMap<std::pair<int, int>, int> ultimosExp_;
  qint64 ultimoId_ = 0;
  QString archivoUltimos_;
  void guardaUltimos() const;
  qint64 cae_ = 76000000000000;
  QList<Otorgado> otorgados_;
  LocalHttpServer::Script compConsultar(const ElementoXml& op);
  LocalHttpServer::Script fexConsultar(const ElementoXml& op);
  QMap<QString, QList<Guion>> guiones_;
  QList<Pedido> diario_;
};

}  // namespace testsupport::wssim
