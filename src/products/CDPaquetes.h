#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/ERespuesta.h"
#include "entities/EUnidadProducto.h"

#include <QString>

class TRegistroAcotado;

// Packages (kits) of a company and their components.
namespace CDPaquetes {

// Each package sent replaces its stored row (by server id) and then its components; packages
// no longer sent stay.
void ActualizarPaquetes(int IdEmpresa);

// The components of one package, replaced by the service's list; a failed call or answer keeps
// the stored ones. `Registro`: the counter of the package download that asks, which logs what
// failed in the components of all its packages.
void ActualizarDetallesPaquete(int IdPaquete, TRegistroAcotado* Registro = nullptr);

// The package of the current company whose code, else whose description, is Texto (any letter
// case on SQLite), for the customer IdCliente or for all customers; the empty value when none or
// on error (logged).
TPaquete ObtenerPaquete(const QString& Texto, int IdCliente);

// The package with that server id, any company; the empty value when none or on error (logged).
TPaquete ObtenerPaquetePorIdPaquete(int IdPaquete);

// The price of list 1 to 10; 0 for any other list.
double ObtenerPrecioPaquetePorListaPrecios(int ListaPrecios, const TPaquete& Paquete);

// The selling and base units and their factor; factor 1 and no units when units are not used.
TUnidadProducto ObtenerUnidadProductoPaquete(const TPaquete& Paquete);
TUnidadProducto ObtenerUnidadProductoPaqueteDetalle(const TPaqueteDetalle& Detalle);

// Stock check of a component (sale units of its ClaveUnidad): a service always passes
// ("EsServicio", 999 x F); a layer compares its stock; a variant compares with checking on
// ("No se valida existencia" and its stock with it off); a plain product passes offline ("Sin
// Internet") and asks the web stock with checking on. ValorRespuesta is the stock in sale
// units in its shortest form, "0" on a refusal. Errors are logged and refuse.
TRespuesta ValidarExistenciaProductoPaquete(const TPaqueteDetalle& Detalle, int IdProductoCapa,
    int IdProductoCaracteristica, double Cantidad);
}
