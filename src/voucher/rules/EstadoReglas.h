#pragma once
// The entry rules' section of the voucher form's state (FormState). Empty until its first
// routine needs a member.

namespace voucher {

struct EstadoReglas {};

}  // namespace voucher
