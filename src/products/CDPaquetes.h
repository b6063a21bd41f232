#pragma once

#include "entities/EEmpresa.h"
#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/ERespuesta.h"
#include "entities/EUnidadProducto.h"
#include "products/AgregadoPaquete.h"

#include <QString>

class TVentaEnCurso;

// Packages (kits) of a company and their components.
namespace CDPaquetes {

// Each package sent replaces its stored row (by server id) and then its components; packages
// no longer sent stay.
void ActualizarPaquetes(int IdEmpresa);

// The components of one package, replaced by the service's list; a failed call or answer keeps
// the stored ones.
void ActualizarDetallesPaquete(int IdPaquete);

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

// The amounts of a package line of PaqueteActual on the general sale Venta: the package's, its
// customer category's and its global discount cascade over SubTotal (each applied when above 0 at
// two places); taxes on what is left. When the taxes fold into the unit price, SubTotal becomes
// that price x Cantidad.
TImportesPaquete CalcularImportesPaquete(TVentaEnCurso& Venta, int IdPaquete,
    const TEmpresa& Empresa, const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad,
    double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio);
}

namespace CDPaquetes {

// Looks the code up as a package of Cantidad packages into PaqueteActual and its components.
// Component errors are shown ("No se agregó el paquete por los siguientes errores:") and refuse
// the whole package; a component that needs a choice leaves the package waiting for the modal;
// otherwise the lines are added with AgregarPaqueteAVentaGeneral.
TResultadoPaqueteCodigo AgregarPaquetePorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdCliente, int Cantidad, const TContextoPaqueteGeneral& Contexto);

// Builds every line of PaqueteActual on the general sale Venta (the package line, or one per
// component, chosen layer or chosen variant), then applies them together: the layer and variant
// stock falls by each line's base quantity in one transaction, and only after it commits are the
// lines appended to DetallesVentaActual and the sale sums raised. Any failure leaves the sale
// and the stock as they were (logged and shown). Without today's rate of the price-list
// currency nothing happens. The package is forgotten afterwards. Returns the new lines.
std::vector<TLineaPaquete> AgregarPaqueteAVentaGeneral(
    TVentaEnCurso& Venta, const TContextoPaqueteGeneral& Contexto);

// The agile sale Venta's road, priced by the rule of the general sale: the package line is
// stored at once and appended to its DetallesVentaAgil; each component line is built at its
// price, discount and units in the package and goes through `AgregarComponente`, and a layer or
// variant line lowers its stock by its base quantity in the same transaction as its insert. (0, "Éxito"), or (-1, "Error al agregar
// el paquete:\r\n" + the refused lines' messages).
TRespuesta AgregarPaqueteAVenta(TVentaEnCurso& Venta, int IdPaquete,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn,
    const QString& ObservacionesEncabezado, const QString& ObservacionesDetalle,
    const TAgregarComponenteAgil& AgregarComponente);
}
