#include "accounting/EstadoAst.h"

#include "data/Session.h"

namespace accounting {

EstadoAst& estadoAst() { return data::estado<EstadoAst>(); }

}  // namespace accounting
