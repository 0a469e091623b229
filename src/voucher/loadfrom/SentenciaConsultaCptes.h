#pragma once
// The one statement the voucher picker reads per fill: from the kind of list (type code,
// pending and transport modes), the caller's filter, the operator's search and the settings that
// change it. Building it reads nothing: the settings come in ready (LeeAjustesConsultaCptes).

#include <QDate>
#include <QString>

namespace voucher {

// The kind of list a picker key names.
struct ClaseConsulta {
  QString Tipo;         // type code ("RM", "NP", ... or the key itself)
  bool Pendientes = false;
  bool Transporte = false;
  QString Columnas;     // key of the column set ("RM-T" for the transport list)
};
// Keys compared without regard to case; a key not known is itself the type code.
ClaseConsulta ClaseDeClave(const QString& clave);

// The settings read at every build; "SI"/"NO" compared trimmed and without regard to case.
struct AjustesConsultaCptes {
  QString UsaRemitoContado;
  QString EntregaParcialRemito;
  QString FacturaNPPreparadas;
  QString NPSinAprobar;
  int VigenciaDias = 0;  // validity of quotations in days; 0 or less: no date condition
  QDate FechaServidor;   // the server's date (only read when VigenciaDias > 0)
};
// Reads them for the kind now (the server's date only for pending quotations with a validity).
// A validity that does not fit 16 bits raises an overflow (6).
AjustesConsultaCptes LeeAjustesConsultaCptes(const ClaseConsulta& clase);

// The operator's search: the number box wins over the name box; a box showing its hint (in any
// letter case) or nothing counts as empty. "AND <column> LIKE '%text%' " or empty.
QString CondicionBusqueda(const QString& nombre, const QString& numero);
inline const QString kHintNombre = QStringLiteral("Buscar por nombre...");
inline const QString kHintNumero = QStringLiteral("Buscar por Numero...");

struct SentenciaCptes {
  QString Sql;
  QString Filtro;  // the caller's filter after the build ("where" removed for OC, FP, transport)
};
SentenciaCptes SentenciaConsultaCptes(const ClaseConsulta& clase, const QString& filtro, const QString& busqueda,
                                      const AjustesConsultaCptes& ajustes);

// Every "where", in any letter case, taken out of the text.
QString SinWhere(QString filtro);

}  // namespace voucher
