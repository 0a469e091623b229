#pragma once
// How a test program behaves when CTest runs its tests in lotes (several tests in one process).

namespace testsupport {

// Before each test the program and temporary folders are emptied, as a process of its own would
// find them; the test's output (standard output and error, GoogleTest's failure messages
// included) is held aside and printed only when the test fails, so a failing lote shows the
// name of each test it ran and the whole output of the failing ones. At the end a failing lote
// says how to run its failures again by themselves.
void installLoteListener();

}  // namespace testsupport
