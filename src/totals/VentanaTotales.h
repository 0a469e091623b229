#pragma once
// The totals and payment window (FrmMvVentasTotales) as the totals object sees it. The window
// implements this; the totals object creates it on first use through a factory and keeps it in
// FrmMvVTotales. Only the properties the totals object touches so far are here.

#include <QString>

#include <functional>
#include <memory>

namespace totals {

class VentanaTotales {
 public:
  virtual ~VentanaTotales() = default;

  // Type and identity of the voucher this voucher applies to.
  virtual void setApTC(const QString& tc) = 0;
  virtual void setApCpte(const QString& cpte) = 0;
  // The customer's VAT condition, as last handed over; the VAT surcharge reads it back.
  virtual QString pCondicionIVA() const = 0;
  virtual void setPCondicionIVA(const QString& condicion) = 0;
};

using CreaVentanaTotales = std::function<std::unique_ptr<VentanaTotales>()>;

// A window that only keeps what it is handed: for batch runs and saves without a screen.
class VentanaTotalesSinPantalla : public VentanaTotales {
 public:
  void setApTC(const QString& tc) override { apTC = tc; }
  void setApCpte(const QString& cpte) override { apCpte = cpte; }
  QString pCondicionIVA() const override { return condicionIVA; }
  void setPCondicionIVA(const QString& condicion) override { condicionIVA = condicion; }

  QString apTC, apCpte, condicionIVA;
};

}  // namespace totals
