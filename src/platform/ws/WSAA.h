#pragma once
// The login component: builds the access request for one service, signs it with the issuer's
// certificate and key (a CMS SignedData that carries the request), sends it to the login
// service and keeps the access ticket it answers (token, sign, expiration).
// Faults never raise: each member clears `Excepcion` when it starts and leaves there why it
// failed. The ticket's token and sign never reach `Excepcion` nor `Traceback`.

#include "platform/ws/SoapHttp.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace ws {

class WSAA {
 public:
  using Reloj = std::function<QDateTime()>;
  // How long the login service's tickets live (seconds).
  static constexpr int kVidaTicket = 12 * 3600;

  // The clock of every WSAA made from now on (tests move it); empty for the system's.
  static void fijaReloj(Reloj reloj);

  WSAA();

  // The access request: `ttl` seconds of validity from the services' now; generated a few minutes in the past
  // so that a clock somewhat ahead of the service's is still accepted.
  QString CreateTRA(const QString& service, long ttl);
  // Base64 of the DER CMS SignedData of `tra`, signed with the certificate and key files (PEM);
  // empty when it cannot be signed, with the reason in Excepcion.
  QString SignTRA(const QString& tra, const QString& crt, const QString& key);
  // The service's address (its description's address is taken as well). `cacert` names the
  // certification authority's certificate trusted for the connection beside the system's store.
  void Conectar(const QString& cache, const QString& wsdl, const QString& proxy = QString(),
                const QString& wrapper = QString(), const QString& cacert = QString());
  // Sends the signed request; the ticket the service answers (on one line), empty on a fault.
  QString LoginCMS(const QString& cms);
  // Loads a ticket (a LoginCMS result) without contacting anyone. `recibido`: when it came from
  // the service, by the services' clock (empty when unknown).
  void AnalizarXml(const QString& xml, const QDateTime& recibido = QDateTime());
  // The text of an element of the loaded ticket ("token", "sign", "expirationTime", ...).
  QString ObtenerTagXml(const QString& tag) const;
  // When the loaded ticket expires: its expirationTime; when that cannot be read, the service's
  // usual lifetime (kVidaTicket) from its generationTime, else from when it was received; empty
  // when none of them is known.
  QDateTime Vence() const;
  // The loaded ticket's expirationTime is a date.
  bool VencimientoLegible() const;
  // True unless a ticket is loaded whose expiry (Vence) is still ahead of the services' clock
  // (the station's, corrected by what the services' answers told of theirs: ws::ahoraServicio).
  bool Expirado() const;
  QDateTime ahora() const;
  // The whole login in one call: the request for `service` (valid 12 hours), signed with the
  // certificate and key files, sent to `wsdl`; the ticket as LoginCMS gives it, empty on a fault
  // (Excepcion says why). `cacert` as Conectar's; the other arguments mean nothing here.
  QString Autenticar(const QString& service, const QString& crt, const QString& key, const QString& wsdl,
                     const QString& proxy = QString(), const QString& wrapper = QString(),
                     const QString& cacert = QString(), const QString& cache = QString(),
                     const QString& debug = QString());

  QString token;
  QString sign;
  QString expirationTime;
  // The last LoginCMS was refused because the service still holds a live ticket for this issuer
  // and service (its fault coe.alreadyAuthenticated).
  bool YaAutenticado = false;
  QString Excepcion;
  QString Traceback;
  QString XMLRequest;
  QString XMLResponse;
  // Time-outs of the login request (tests shorten them).
  int connectTimeoutMs = kConnectTimeoutMs;
  int transferTimeoutMs = kTransferTimeoutMs;

 private:
  void limpia();
  void falla(const QString& excepcion, const QString& traceback = QString());

  Reloj reloj_;
  QString url_;
  QString caFile_;
  XmlNodo ticket_;
  bool hayTicket_ = false;
  QDateTime recibido_;
};

// The file that keeps a live ticket between runs: created readable and writable by its owner
// only, written in one write followed by CR LF; false when it could not be written. Read back as
// its first line (empty when the file cannot be read).
bool GrabaTicketAcceso(const QString& ruta, const QString& ticket);
QString LeeTicketAcceso(const QString& ruta);
// When the ticket file was last written, by the services' clock (empty when there is no file):
// the moment its ticket was received, for a ticket whose own times cannot be read.
QDateTime RecibidoTicketAcceso(const QString& ruta);

// A ticket as it may be kept where other stations read it: sealed (AES-256-GCM, base64) with a
// key drawn from the issuer's private key file, which every station that logs in has and nobody
// else needs. Empty when the key file cannot be read; the opening is empty for a text that was
// not sealed with that key.
QString SellaTicketAcceso(const QString& ticket, const QString& rutaClave);
QString AbreTicketAcceso(const QString& sellado, const QString& rutaClave);

}  // namespace ws
