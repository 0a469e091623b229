#pragma once
// Service calls off the interface thread (SegundoPlano.cpp): the login stage and every road call
// the services through here.

#include <functional>

namespace einvoice {

// Runs `trabajo` on a worker thread while this one waits in a local event loop that keeps
// repainting and turns the operator's keys and clicks away ("PROCESANDO ESPERE...!"); a failure
// it raises is raised here. Off the interface thread (or without an application) it runs in place.
void EnSegundoPlano(const std::function<void()>& trabajo);
// Whether a service call is being waited for.
bool ServicioEnCurso();

}  // namespace einvoice
