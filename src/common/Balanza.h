#pragma once
// The workstation's scale settings file: an INI file in the program folder, all its keys in
// section "PROPIEDADES"; the scale settings dialog writes it, the voucher form and the weighing
// dialog read it.

namespace common {

inline constexpr const char* ArchivoConfigBalanza = "Balanza.ini";
inline constexpr const char* kSeccionBalanza = "PROPIEDADES";

}  // namespace common
