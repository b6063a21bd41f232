#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "entities/EPromocion.h"

#include <QDateTime>
#include <QString>

class TVentaEnCurso;

// What the promotion engine reads from, and writes to, the sale screen that adds the line.
class IPantallaPromociones {
public:
    virtual ~IPantallaPromociones() = default;
    // Total quantity of the product on the sale's grid.
    virtual double CantidadProductoEnVenta(int IdProducto) const = 0;
    // The price list chosen on the screen ("2" for Precio2).
    virtual QString ListaPreciosActual() const = 0;
    // The rate of the sale's currency, which price-list prices are converted to.
    virtual double TipoCambioVenta() const = 0;
    // The agile sale page is the active one.
    virtual bool VentaAgilActiva() const = 0;
    // The notes of the line being added.
    virtual QString Observaciones() const = 0;
    virtual void EstablecerObservaciones(const QString& Texto) = 0;
};

// The promotions of the current company (IdsPromociones with IdsPromocionesAplica) turned into a
// discount percentage and the applied ids of one sale line.
namespace CDPromociones {

// Fills Resultado.PorcDescuento and PromocionesAplicadas for Cantidad units (already divided by
// the unit's Factor) of IdProducto at PrecioUnitario on the sale Venta (its customer); sets its
// PrecioPromocionActual for a price-list promotion and keeps its counted promotions and carried
// quantities. A failure ends the evaluation with what was computed so far and is logged.
void CalcularPromocionProducto(TVentaEnCurso& Venta, int IdProducto, int IdCategoria,
    PProductoPromocion& Resultado, double PrecioUnitario, double Cantidad, double Factor,
    double TipoCambioPrecio, IPantallaPromociones& Pantalla);

// The same for the re-pricing of every line: the grid already holds Cantidad, counted ids are
// always appended and price lists convert with the sale rate.
void RecalcularPromocionProducto(TVentaEnCurso& Venta, int IdProducto, int IdCategoria,
    PProductoPromocion& Resultado, double PrecioUnitario, double Cantidad, double Factor,
    double TipoCambioPrecio, IPantallaPromociones& Pantalla);

// The promotion's period and daily windows admit the clock's moment. Dates are stored in UTC
// and compared as local dates. Throws on a date or time that does not parse.
bool ValidarVigenciaPromocion(int IdPromocion);

// The sale's customer (IdCliente) or its category is named by the promotion, or it applies to
// all customers ("-1").
bool ValidarPromocionCliente(int IdPromocion, int IdCliente, const QString& AplicaTodosClientes);

// The product or its category is named by the promotion, or it applies to all products ("-1").
bool ValidarPromocionProducto(int IdPromocion, int IdProducto, const QString& AplicaTodosProductos);

// Downloads the promotions of one company; each replaces its stored copy by the central id, in
// one transaction. Dates are stored in UTC as FormatoFechaPromocion. An answer without rows
// sets ErrorDescarga and stores nothing; a row that fails is logged and skipped.
TResultadoDescarga ActualizarPromociones(int IdEmpresa);

// How promotion dates are stored (UTC).
inline const QString FormatoFechaPromocion = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A stored promotion date (UTC) as a local date-time.
QDateTime FechaPromocionLocal(const QString& Texto);

}
