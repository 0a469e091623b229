#pragma once
// The line pricing's section of the voucher form's state (FormState). Empty until its first
// routine needs a member.

#pragma GCC visibility push(default)
namespace voucher {

struct EstadoPrecios {};

}  // namespace voucher
#pragma GCC visibility pop
