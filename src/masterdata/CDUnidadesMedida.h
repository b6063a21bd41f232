#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "entities/EProducto.h"
#include "entities/ERespuesta.h"
#include "entities/EUnidadMedida.h"
#include "entities/EUnidadProducto.h"

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

// The units of measure of every company (IdsUnidadesMedida) and the unit choices of the sale
// screens.
namespace CDUnidadesMedida {

// The unit of the current company with that key, id or description; the empty unit when there
// is none or on error (logged).
TUnidadMedida ObtenerUnidadMedidaConClave(const QString& ClaveUnidad);
TUnidadMedida ObtenerUnidadMedidaPorIdUnidadMedida(int IdUnidadMedida);
TUnidadMedida ObtenerUnidadMedidaPorDescripcion(const QString& Descripcion);

// Downloads the units of one company; each replaces the stored unit of the same id.
TResultadoDescarga ActualizarUnidadesDeMedida(int IdEmpresa);

// The controls of a unit choice: the combo, the label of the sale unit's key and, on the general
// sale, the layouts that show it.
struct TControlesUnidad {
    QComboBox* Combo = nullptr;
    QLabel* ClaveUnidad = nullptr;
    QWidget* Contenedor = nullptr; // layUnidadMedidaProducto
    QWidget* Marco = nullptr; // Layout70
};

// General sale: fills the unit choice of a product that uses units (base unit first, then the
// units it converts to), selects the sale unit, and returns the units found (the caller
// sets their factor). The choice is disabled for a seller allowed to take products in their sale
// unit.
TUnidadProducto ValidarUsoDeUnidades(bool UsaUnidades, const QString& Unidad, int IdUnidadMedida,
    const QString& ClaveUnidadVenta, const TControlesUnidad& Controles);

// Agile sale: the same choice on the given controls for the seller user `IdUsuario`, without
// keeping the units. Always IdRespuesta 0.
TRespuesta ObtenerUnidadesVentaProductoVentaAgil(bool UsaUnidades, const QString& Unidad,
    int IdUnidadMedida, const QString& ClaveUnidadVenta, const TControlesUnidad& Controles,
    int IdUsuario);

// The sale and base units of a product and the factor from the base to the sale unit.
TUnidadProducto ObtenerUnidadProducto(const TProducto& Producto);

}
