#pragma once
// Private to voucher/grids.
#include "data/Session.h"
#include "platform/runtime/Money.h"
