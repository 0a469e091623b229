#include "voucher/bulk/InsercionMasiva.h"
namespace voucher {
void InsercionMasiva::TBPedidos_ButtonClick(const QString&) {}
void InsercionMasiva::TomaPedidos(const QString&) {}
void InsercionMasiva::CargaArticulosPorFiltros() {}
void InsercionMasiva::ArmaGrillaReposicion() {}
void InsercionMasiva::MnuInsertarBorrador_Click() {}
void InsercionMasiva::ObtieneBorrador() {}
}
