#pragma once
// Kept for the files that include the printing aids by their old name.
#include "fiscal/AyudasFiscales.h"
