#pragma once
// The field validation's section of the voucher form's state (FormState): what its routines keep
// between calls. Empty until its first routine needs a member.

namespace voucher {

struct EstadoValidacion {};

}  // namespace voucher
