/*
 * Both methods have empty bodies: calling either changes nothing here.
 */
#include "voucher/bulk/InsercionMasiva.h"
namespace voucher {
void InsercionMasiva::MnuInsertarBorrador_Click() {}
void InsercionMasiva::ObtieneBorrador() {}
}
