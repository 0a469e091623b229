#pragma once

namespace lookup {
// Wires the start-up (data/Startup.h) to the services above the data layer that it calls: the
// lookup service and its mask file, the action-log row of a failed login and the statement-list
// runner of the access log. The program calls it once before the start-up; calling it again
// changes nothing.

void InstalaServiciosInicio();

}  // namespace lookup
