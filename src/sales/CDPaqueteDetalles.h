#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/ERespuesta.h"

#include <QString>

#include <optional>

class TVentaEnCurso;

// The components of a package with their stock, and the amounts of a component line.
namespace CDPaqueteDetalles {

// The components of a package that can be sold, and the errors of the others, one a line
// (empty when every component passed).
struct TComponentesPaquete {
    APaqueteDetalle Detalles;
    QString Errores;
};

// The components of the package that can be sold (Paquete.CantidadSurtido packages): layer and
// variant components with their layers or variants in stock, plain ones settled (Procesado)
// with the stock their check found; the errors collected.
TComponentesPaquete ObtenerPaqueteDetalle(const TPaquete& Paquete, int IdAlmacen);

// What refuses the whole package: its components' errors after "No se agregó el paquete por los
// siguientes errores:", or "Ocurrió un error al agregar el paquete" when no component can be sold
// and none said why; empty when it can be added.
QString RechazoPaquete(const TComponentesPaquete& Componentes);

// The index of the first component that still waits for its layers (preferred) or variants;
// -1 when every component is settled.
int SiguienteComponentePorElegir(const APaqueteDetalle& Detalles);

// The customer discount percentage of the package's component of that product, which a
// component line takes in place of the customer's price category; none when the package has no
// such component. Throws on a database error.
std::optional<double> DescuentoClienteComponente(int IdPaquete, int IdProducto);

// The amounts of a line of component Indice of the general sale Venta's PaqueteEnCaptura: its
// discount, its customer discount and the sale's global discount cascade; taxes from the
// component product's lines.
TImportesPaquete CalcularImportesPaqueteDetalle(TVentaEnCurso& Venta, int Indice, double SubTotal,
    double Cantidad, double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn);

}
