#pragma once

#include "entities/ERespuesta.h"
#include "products/AgregadoPaquete.h"

#include <QString>

class TVentaEnCurso;

// The agile sale's package road.
namespace CDPaquetes {

// Adds the agile sale Venta's PaqueteEnCaptura, priced by the rule of the general sale: the
// package line is stored at once and appended to its DetallesVentaAgil; each component line is
// built at its price, discount and units in the package and goes through `AgregarComponente`,
// and a layer or variant line lowers its stock by its base quantity in the same transaction as
// its insert. The package is forgotten afterwards. (0, "Éxito"), or (-1, "Error al agregar el
// paquete:\r\n" + the refused lines' messages).
TRespuesta AgregarPaqueteAVenta(TVentaEnCurso& Venta, int IdPaquete,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn,
    const QString& ObservacionesEncabezado, const QString& ObservacionesDetalle,
    const TAgregarComponenteAgil& AgregarComponente);

}
