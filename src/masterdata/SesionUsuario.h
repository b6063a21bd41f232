#pragma once

#include <QString>

// The session values of the signed-in user taken from what his station stores, without any
// screen: the sign-in, the settings page and the data code reach them through these.
namespace CDConfiguracion {

// That company becomes the current one (IdEmpresaActual) with its display masks.
void ElegirEmpresa(int IdEmpresa);

// The company of the user's configuration row becomes the current one with its display masks,
// type, extra company and base currency; its name goes to the window's legend.
void CargarEmpresaDelUsuario(const QString& Usuario);

// The sale register of the signed-in user's row in the current company becomes the session's
// (CajaVenta, hence IdCajaActual) with its warehouse; the empty register without one. His returns
// register becomes its CajaDevolucion the same way.
void CargarCajaDelUsuario();

}
