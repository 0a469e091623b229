/*
 * Runs one HTTP request through libcurl, blocking the calling thread, and reports the outcome in
 * the reply. The address and headers are checked first; plain http is accepted for a loopback host
 * or the one host the request names. Then a trust store is taken from a process-wide cache guarded
 * by a mutex, or, when none can be had, libcurl loads its certificates itself and the request's
 * anchors are added in a callback. During the transfer further callbacks collect the body up to a
 * limit, keep the server's date and poll the cancel flag. Finally the libcurl result is turned
 * into an error text and a failure kind.
 */
#include "platform/ws/HttpClient.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>
#include <vector>

namespace ws {

namespace {

// Process-wide and without a lock, so it is to be set before requests run on other threads.
QString& extraCaFile() {
  static QString f;
  return f;
}

void initOnce() {
  // libcurl's global set-up must happen once, before the first handle; call_once makes concurrent
  // first requests wait for it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  QByteArray* body;
  qsizetype max;
  bool overflow = false;
};

// Keeps the Date header: the server's clock.
size_t header(char* data, size_t size, size_t n, void* user) {
  // libcurl passes one header line at a time, not zero-terminated, hence the explicit length. If
  // several Date lines arrive, for instance with an interim response, the last one stays.
  // Returning anything but the full size would abort the transfer.
  const QByteArray linea(data, static_cast<qsizetype>(size * n));
  if (linea.left(5).compare("date:", Qt::CaseInsensitive) == 0) *static_cast<QByteArray*>(user) = linea.mid(5).trimmed();
  return size * n;
}

size_t write(char* data, size_t size, size_t n, void* user) {
  auto* s = static_cast<Sink*>(user);
  const qsizetype len = static_cast<qsizetype>(size * n);
  // With max 10, 8 bytes held and a chunk of 5, room is 2: two bytes are kept, overflow is set and
  // the transfer stops. A body of exactly max bytes passes.
  const qsizetype room = s->max - s->body->size();
  if (len > room) {
    s->body->append(data, room);
    s->overflow = true;
    return 0;  // stops the transfer: the rest is not wanted
  }
  s->body->append(data, len);
  return size * n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result makes libcurl abort with CURLE_ABORTED_BY_CALLBACK. On an idle connection it
  // asks about once a second, so a cancel may take that long to act. A null flag means the request
  // cannot be cancelled.
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

// The PEM certificates of a file, each as one X509 (empty when the file holds none or cannot be read).
struct Anchors {
  // Owns one reference to each certificate. A store that is given them takes its own, so they can
  // be freed here afterwards.
  QList<X509*> certs;
  ~Anchors() {
    for (X509* c : certs) X509_free(c);
  }
};

bool readAnchors(const QString& file, Anchors& out) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray pem = f.readAll();
  // The BIO reads straight from `pem` without copying it, so `pem` has to outlive it.
  BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
  while (X509* c = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) out.certs << c;
  BIO_free(bio);
  // Reading ends with a "no start line" error left in OpenSSL's queue for this thread; left there,
  // it could be taken for a failure of a later TLS call.
  ERR_clear_error();
  return !out.certs.isEmpty();
}

// Adds the request's anchors to the store libcurl has just loaded.
CURLcode addAnchors(CURL*, void* sslCtx, void* user) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
  for (X509* c : static_cast<Anchors*>(user)->certs) X509_STORE_add_cert(store, c);
  ERR_clear_error();  // a certificate already in the store is no failure
  return CURLE_OK;
}

// A file as it is now: a store read from it stands while this does not change.
struct Sello {
  QString ruta;
  // Stays -1 when there is no path or no such file, which tells a missing file from an empty one.
  qint64 tamano = -1;
  qint64 modificado = 0;
  bool operator==(const Sello&) const = default;
};

Sello selloDe(const QString& ruta) {
  Sello s{ruta};
  if (ruta.isEmpty()) return s;
  const QFileInfo fi(ruta);
  if (!fi.exists()) return s;
  s.tamano = fi.size();
  s.modificado = fi.lastModified().toMSecsSinceEpoch();
  return s;
}

struct FreeStore {
  void operator()(X509_STORE* s) const { X509_STORE_free(s); }
};

// The trust stores already read: the bundle libcurl would load (OpenSSL 3 decodes every key of
// its hundred-odd certificates, tens of milliseconds of processor time) with a request's anchors,
// read once and kept while neither file changes, instead of once for each request.
class Almacenes {
 public:
  // The store of `bundle` (and the folder `carpeta`, looked up as needed) plus the certificates
  // of `anclas`, up-referenced for the caller; null when the bundle cannot be read (libcurl then
  // loads it itself and says why).
  X509_STORE* para(const QString& bundle, const QString& carpeta, const QString& anclas) {
    // Stamped before the files are read. If a file changes in between, the entry carries the old
    // stamp, fails to match next time and is read again; a stamp taken afterwards could tie old
    // contents to the new file.
    const Sello b = selloDe(bundle), a = selloDe(anclas);
    if (b.tamano < 0) return nullptr;
    // Held while reading too, so that simultaneous first requests read the bundle once and the
    // others find it ready.
    std::lock_guard<std::mutex> lock(mutex_);
    for (Entrada& e : entradas_) {
      if (e.bundle == b && e.anclas == a && e.carpeta == carpeta) return subeRef(e.store.get());
    }
    std::unique_ptr<X509_STORE, FreeStore> store(X509_STORE_new());
    if (!store || X509_STORE_load_file(store.get(), bundle.toLocal8Bit().constData()) != 1) {
      ERR_clear_error();
      return nullptr;
    }
    if (!carpeta.isEmpty()) X509_STORE_load_path(store.get(), carpeta.toLocal8Bit().constData());
    if (!anclas.isEmpty()) {
      Anchors leidas;
      // Nothing is cached here; perform then tries the anchors itself and reports the file it
      // could not read.
      if (!readAnchors(anclas, leidas)) return nullptr;
      for (X509* c : leidas.certs) X509_STORE_add_cert(store.get(), c);
    }
    ERR_clear_error();
    // What libcurl sets on the store it loads.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    // A file read again replaces what was read of it before.
    std::erase_if(entradas_, [&](const Entrada& e) {
      return e.bundle.ruta == b.ruta && e.anclas.ruta == a.ruta && e.carpeta == carpeta;
    });
    // Keeps at most eight stores and drops the one added longest ago, however recently it was
    // used. Requests still using it hold their own reference.
    if (entradas_.size() >= 8) entradas_.erase(entradas_.begin());
    entradas_.push_back(Entrada{b, a, carpeta, std::move(store)});
    return subeRef(entradas_.back().store.get());
  }

 private:
  static X509_STORE* subeRef(X509_STORE* s) {
    // The caller gets a reference of its own and must free it; the cache may drop the entry while
    // a transfer is still running.
    X509_STORE_up_ref(s);
    return s;
  }
  struct Entrada {
    Sello bundle, anclas;
    QString carpeta;
    std::unique_ptr<X509_STORE, FreeStore> store;
  };
  std::mutex mutex_;
  std::vector<Entrada> entradas_;
};

Almacenes& almacenes() {
  static Almacenes a;
  return a;
}

// The bundle and folder libcurl loads when a request names none.
struct Predeterminados {
  QString bundle, carpeta;
};

const Predeterminados& predeterminados() {
  static const Predeterminados p = [] {
    Predeterminados r;
    // A throwaway handle, asked just for libcurl's built-in paths. The strings belong to the
    // handle, so they are copied before it is cleaned up. If no handle can be made, both paths
    // stay empty for the rest of the process.
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) return r;
    char* valor = nullptr;
    if (curl_easy_getinfo(c.get(), CURLINFO_CAINFO, &valor) == CURLE_OK && valor) r.bundle = QString::fromLocal8Bit(valor);
    valor = nullptr;
    if (curl_easy_getinfo(c.get(), CURLINFO_CAPATH, &valor) == CURLE_OK && valor) r.carpeta = QString::fromLocal8Bit(valor);
    return r;
  }();
  return p;
}

// Gives the connection the store read once instead of the one libcurl left empty.
CURLcode usaAlmacen(CURL*, void* sslCtx, void* user) {
  // set1 takes a reference for the TLS context, so the context and perform each release their own.
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslCtx), static_cast<X509_STORE*>(user));
  return CURLE_OK;
}

struct FreeEasy {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct FreeList {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// Judges the text of the host; no name is resolved.
bool isLoopbackHost(const QString& host) {
  const QString h = host.toLower();
  if (h == QLatin1String("localhost") || h == QLatin1String("::1") || h == QLatin1String("[::1]")) return true;
  const QStringList parts = h.split(QLatin1Char('.'));
  if (parts.size() != 4 || parts[0] != QLatin1String("127")) return false;
  for (const QString& p : parts) {
    bool ok = false;
    const int v = p.toInt(&ok);
    if (!ok || v < 0 || v > 255 || p.isEmpty()) return false;
  }
  return true;
}

// An empty result means the address is accepted; otherwise it is the message for the operator.
QString refusalOf(const QString& url, const QString& plainHttpHost) {
  if (url.trimmed().isEmpty()) return QStringLiteral("No se indicó la dirección del servicio");
  if (url.contains(QLatin1Char('\r')) || url.contains(QLatin1Char('\n')) || url.contains(QLatin1Char(' ')))
    return QStringLiteral("La dirección del servicio no es válida");
  const QUrl u(url, QUrl::StrictMode);
  if (!u.isValid() || u.host().isEmpty()) return QStringLiteral("La dirección del servicio no es válida");
  const QString scheme = u.scheme().toLower();
  if (scheme == QLatin1String("https")) return QString();
  if (scheme == QLatin1String("http") && isLoopbackHost(u.host())) return QString();
  if (scheme == QLatin1String("http") && !plainHttpHost.isEmpty() &&
      u.host().compare(plainHttpHost.trimmed(), Qt::CaseInsensitive) == 0)
    return QString();
  // The user and password parts are left out, as this text may be shown or logged.
  return QStringLiteral("La dirección del servicio debe ser https: ") + u.toDisplayString(QUrl::RemoveUserInfo);
}

// The file takes the place of libcurl's default bundle rather than adding to it; an empty name
// brings the default back.
void setExtraCaFileForTests(const QString& pemFile) { extraCaFile() = pemFile; }

HttpReply perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
  HttpReply reply;
  reply.error = refusalOf(request.url, request.plainHttpHost);
  if (!reply.error.isEmpty()) return reply;
  for (const QByteArray& h : request.headers) {
    // A line break inside a header would end it early and send the rest as a further header or as
    // body.
    if (h.contains('\r') || h.contains('\n')) {
      reply.error = QStringLiteral("Un encabezado de la petición contiene un salto de línea");
      return reply;
    }
  }
  // Has to come before predeterminados(), which already creates a libcurl handle.
  initOnce();
  const QString bundle = extraCaFile().isEmpty() ? predeterminados().bundle : extraCaFile();
  std::unique_ptr<X509_STORE, FreeStore> almacen(almacenes().para(bundle, predeterminados().carpeta, request.caFile));
  Anchors anchors;
  // The anchors are read here when no cached store could be had; a cached store already contains
  // them.
  if (!almacen && !request.caFile.isEmpty() && !readAnchors(request.caFile, anchors)) {
    reply.error = QStringLiteral("No se pudo leer el certificado de la autoridad certificante: ") + request.caFile;
    return reply;
  }
  // Declared after the store and the anchors, so the handle is cleaned up before they are
  // released; its callbacks hold plain pointers to both.
  std::unique_ptr<CURL, FreeEasy> easy(curl_easy_init());
  if (!easy) {
    reply.error = QStringLiteral("No se pudo iniciar la transferencia");
    return reply;
  }
  CURL* c = easy.get();
  const QUrl u(request.url);
  const QByteArray url = request.url.toUtf8();
  char errbuf[CURL_ERROR_SIZE] = {};
  Sink sink{&reply.body, request.maxReplyBytes};

  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  // Restricts libcurl to these two schemes; whether http is allowed for this host was settled by
  // refusalOf.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
  // A redirect comes back as an ordinary reply with its 3xx status. Following it would reach an
  // address that refusalOf has not checked.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which would not work with several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  const QByteArray ca = extraCaFile().toLocal8Bit();
  if (almacen) {
    // With both paths cleared libcurl loads no certificates of its own, which is the slow step the
    // cache avoids; usaAlmacen then supplies the store. Peer and host name checks stay on.
    curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, usaAlmacen);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, almacen.get());
  } else if (!ca.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  }
  if (!almacen && !anchors.certs.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, addAnchors);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &anchors);
  }
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
  // Covers the whole request, connecting included.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.transferTimeoutMs));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply.date);
  // Progress calls are off by default; without this line the cancel flag would not be looked at.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
  // The loopback host is reached directly, whatever proxy the environment names.
  if (isLoopbackHost(u.host()) || (!request.plainHttpHost.isEmpty() &&
                                   u.host().compare(request.plainHttpHost.trimmed(), Qt::CaseInsensitive) == 0))
    curl_easy_setopt(c, CURLOPT_PROXY, "");

  if (request.method == "POST") {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
  } else if (request.method != "GET") {
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
  }
  // An empty POST is given its empty body too, or libcurl would try to read one through its read
  // callback. For a method such as PUT, CUSTOMREQUEST supplies the verb while this supplies the
  // body. The data is not copied, so request.body must stay unchanged until the transfer ends.
  if (request.method != "GET" || !request.body.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  std::unique_ptr<curl_slist, FreeList> list;
  // The list is released before the append because the returned head is usually the same pointer;
  // reset would otherwise free the list it is being given.
  auto add = [&](const QByteArray& line) { list.reset(curl_slist_append(list.release(), line.constData())); };
  for (const QByteArray& h : request.headers) add(h);
  // Headers libcurl would add of its own accord.
  add("Expect:");
  // A name with nothing after the colon tells libcurl to leave that header out.
  add("Accept:");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

  const CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  // Completed means that the exchange went through, whatever the status: a 404 or 500 also ends
  // here, and the caller has to look at status.
  if (rc == CURLE_OK) {
    reply.completed = true;
    reply.error.clear();
  } else if (sink.overflow) {
    // Tested before the result code, since libcurl reports the stopped write merely as a write
    // error. The body keeps the part that fitted.
    reply.error = QStringLiteral("La respuesta supera el tamaño admitido");
  } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
    reply.error = QStringLiteral("Transferencia cancelada");
  } else {
    // errbuf holds the more specific message but may stay empty, in which case the general text
    // for the code is used.
    reply.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    switch (rc) {
      case CURLE_OPERATION_TIMEDOUT: reply.falla = HttpFalla::TiempoAgotado; break;
      case CURLE_COULDNT_CONNECT: reply.falla = HttpFalla::SinConexion; break;
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY: reply.falla = HttpFalla::SinNombre; break;
      case CURLE_PEER_FAILED_VERIFICATION:
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_SSL_ISSUER_ERROR: reply.falla = HttpFalla::Certificado; break;
      default: reply.falla = HttpFalla::Otra;
    }
  }
  // Overflow and cancellation set no kind of their own above. This ensures that a transfer that
  // was started and did not complete does not report Ninguna.
  if (!reply.completed && reply.falla == HttpFalla::Ninguna) reply.falla = HttpFalla::Otra;
  return reply;
}

}  // namespace ws
