/*
 * Reads a package's tax lines through the reader shared with other sources, choosing packages with
 * FuentePaquetes, and then applies the withholding filter. Both steps turn an exception into a log
 * entry and an empty list, so a caller cannot tell a failure from a package without taxes.
 */
#include "sales/CDPaquetesImpuestosLectura.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "sales/LecturaImpuestos.h"

namespace CDPaquetesImpuestos {

AProductoImpuesto ObtenerPaquetesImpuestos(
    int IdPaquete, int IdEmpresa, const QString& BuscarImpuestosEn)
{
    try {
        return LeerImpuestos(FuentePaquetes(), IdPaquete, IdEmpresa, BuscarImpuestosEn);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener los impuestos del Paquete:  "
                               "LNPaquetesImpuestos.ObtenerPaquetesImpuestos: "
            + MensajeDe(e));
        return {};
    }
}

AProductoImpuesto ObtenerPaquetesImpuestosGeneral(int IdPaquete, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn)
{
    try {
        // A failed read arrives here already as an empty list, so the catch below mainly serves
        // the filter and does not log the same failure twice.
        return FiltrarRetenciones(ObtenerPaquetesImpuestos(IdPaquete, IdEmpresa, BuscarImpuestosEn),
            ClaveRegimenFiscal, RFC);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener los impuestos del paquete IdProducto: " + QString::number(IdPaquete)
            + " LNPaquetesImpuestos.ObtenerPaquetesImpuestosGeneral: " + MensajeDe(e));
        return {};
    }
}

}
