#pragma once
// The line pricing's section of the voucher form's state (FormState). Empty until its first
// routine needs a member.

namespace voucher {

struct EstadoPrecios {};

}  // namespace voucher
