#pragma once
// The consultation windows' "new record" button starts the family program that keeps that
// table, through the start-up services' MenuExes.

namespace lookup {
class LanzadorProgramas;
}

// Installs the program's launcher for the consultation windows and returns it; calling it again
// installs the same one.
lookup::LanzadorProgramas& InstalaLanzadorProgramas();
