// A sibling program for tests: appends to the file VENTAS_STUB_REGISTRO names one block per run
// (its arguments, the names of its VENTAS_ environment values with a mark when one is not
// empty) and exits 0. It never writes an environment value itself.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
  const char* registro = std::getenv("VENTAS_STUB_REGISTRO");
  if (!registro || !*registro) return 0;
  std::FILE* f = std::fopen(registro, "a");
  if (!f) return 1;
  std::fprintf(f, "run\n");
  for (int i = 1; i < argc; ++i) std::fprintf(f, "arg=%s\n", argv[i]);
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "VENTAS_", 7) != 0) continue;
    const char* igual = std::strchr(*e, '=');
    if (!igual) continue;
    std::fprintf(f, "env=%.*s%s\n", static_cast<int>(igual - *e), *e, igual[1] ? " (con valor)" : "");
  }
  std::fprintf(f, "end\n");
  std::fclose(f);
  return 0;
}
