#pragma once
// A saved voucher's money as the outside world sees it, read back from each place it goes, for
// the tests that check it against a reckoning of their own:
// - the print: the voucher printed through the program's own road (its print rows, then the
//   report of its kind and letter, one copy to a PDF file) and the PDF read back with pdftotext;
// - the QR: the text the print encodes in it (the published address and its base64 JSON),
//   decoded as a reader of the code does; optionally also read off the page's picture (zbarimg);
// - the CAE request: the amounts of FECAESolicitar as the tax authority's simulator received it.
//
// Every figure is a plain double as printed or sent (a credit note's amounts are positive, as
// its print shows them); a part that could not be read says why in `error` (empty when read).
//
//   vouchertest::salidas::Salidas s = vouchertest::salidas::lee("FC", "000100000005A", &sim);
//   EXPECT_EQ(s.impreso.error, "");  EXPECT_DOUBLE_EQ(s.impreso.total, 13875);
//   EXPECT_DOUBLE_EQ(s.impreso.iva[0].iva, 630);  // "IVA 21 %"
//
// The print needs the shipped layouts in the report folder: preparaReportes() copies them there
// once (what the program's install does).

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <vector>

namespace testsupport::wssim {
class SimuladorWS;
}

namespace vouchertest::salidas {

// One VAT rate as an output shows it: the rate, its net and its VAT.
struct IvaLeido {
  double tasa = 0, neto = 0, iva = 0;
};

// The print's amounts, from the PDF's text. Zero where the print has no such line.
struct Impreso {
  QString error;
  QString pdf;    // the file written
  QString texto;  // its text, as pdftotext -layout gives it
  double netoGravado = 0;    // "Importe neto gravado: <sign>"
  double netoNoGravado = 0;  // "Importe no gravado: <sign>"
  std::vector<IvaLeido> iva;  // each "IVA 21 %  <net>  <VAT>" line, in the order printed
  double percepcionIIBB = 0;        // "Percepción Ingresos Brutos: <sign>"
  double percepcionIVA = 0;         // "Percepción IVA: <sign>"
  double impuestosInternos = 0;     // "Impuestos internos: <sign>"
  double impuestoCombustibles = 0;  // "Impuesto a los combustibles: <sign>"
  double total = 0;                 // "TOTAL $" (or the voucher's currency sign)
  QString signo;                    // the sign printed beside the total: "$", "U$S"
  QMap<QString, QString> signos;    // the sign printed after each amount label found ("Importe neto gravado:")
  QString moneda;                   // a voucher in another currency: "Moneda: <name> (<sign>)"
  double cotizacion = 0;            // its "- Cotización: <rate>"
  // The article lines as printed: quantity, the discount (0 when none), price and amount.
  struct Linea {
    double cantidad = 0, descuento = 0, precio = 0, importe = 0;
  };
  std::vector<Linea> lineas;
  bool transparencia = false;       // the consumer block (letter B) is printed
  double ivaContenido = 0;          // its "IVA Contenido: <sign>"
  double otrosImpuestosNacionales = 0;  // its "Otros Impuestos Nacionales Indirectos: <sign>"
  QString suPago;    // the payment footer from "Su pago:" on (empty when none)
  QString enLetras;  // the amount in words, after "Son:"
};

// The QR's thirteen values (the published format, version 1).
struct Qr {
  QString error;
  QString texto;         // what the code holds: address + base64 JSON
  QJsonObject valores;   // the JSON, whole
  QString fecha, moneda, codAut, tipoCodAut;
  long long cuit = 0;
  int ver = 0, ptoVta = 0, tipoCmp = 0, tipoDocRec = 0;
  long long nroCmp = 0;
  double importe = 0, ctz = 0;
  // The receiver's number as the JSON carries it: a number (as published) or else a text.
  bool nroDocRecEsNumero = false;
  QString nroDocRec;
};

// The amounts of the last FECAESolicitar the simulator received for the voucher.
struct PedidoCae {
  QString error;
  int cbteTipo = 0, ptoVta = 0, concepto = 0, docTipo = 0;
  long long cbteDesde = 0;
  QString docNro, monId, cbteFch;
  double impTotal = 0, impTotConc = 0, impNeto = 0, impOpEx = 0, impIVA = 0, impTrib = 0, monCotiz = 0;
  std::vector<IvaLeido> iva;  // Iva/AlicIva: the rate its Id names, BaseImp, Importe
  struct Tributo {
    int id = 0;
    QString desc;
    double baseImp = 0, alic = 0, importe = 0;
  };
  std::vector<Tributo> tributos;
};

struct Salidas {
  Impreso impreso;
  Qr qr;         // error "sin CAE" when the voucher has none (no QR is printed)
  PedidoCae cae; // error "sin simulador" when none was given
};

// The shipped layouts copied to the program folder and named as the report folder.
void preparaReportes();

// The voucher (its stored TC, "FC", and its 13-character key) printed and read: the print, the
// QR its print built, and, with a simulator, what the simulator received for it.
Salidas lee(const QString& tc, const QString& idComprobante, const testsupport::wssim::SimuladorWS* sim = nullptr);
// The print alone; `qr`, when given, receives the print's QR.
Impreso leeImpreso(const QString& tc, const QString& idComprobante, Qr* qr = nullptr);
// The print's amounts from a PDF already written (a copy the save printed).
Impreso leePdf(const QString& pdf);
// The QR drawn on the PDF's first page, read off its picture.
Qr leeQrDeLaPagina(const QString& pdf);
// The first page as a PNG picture (pdftoppm), for a look at it; its path, empty on failure.
QString pagina(const QString& pdf, const QString& png, int resolucion = 100);
// The simulator's last request for the voucher: its type code from the stored TC and letter.
PedidoCae leePedidoCae(const testsupport::wssim::SimuladorWS& sim, const QString& tc, const QString& idComprobante);

// An amount as printed ("13.875,00", "-1.575,50") as a number.
double importe(const QString& texto);

}  // namespace vouchertest::salidas
