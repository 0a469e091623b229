#pragma once
// The entry rules' section of the voucher form's state (FormState). Empty until its first
// routine needs a member.

#pragma GCC visibility push(default)
namespace voucher {

struct EstadoReglas {};

}  // namespace voucher
#pragma GCC visibility pop
