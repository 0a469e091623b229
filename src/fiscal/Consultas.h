#pragma once
// Kept for the files that include the queries by their old name.
#include "fiscal/ConsultasFiscales.h"
