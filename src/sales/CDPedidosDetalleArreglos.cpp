/*
 * Works out the new line array of a sale screen after a line is added, changed or removed. Each
 * function copies the array it is given, changes the copy and returns it, so the caller must keep
 * the result to see the change. Both add-or-update functions first fill a whole TPedidoDetalle,
 * then share one helper that appends it or copies its amounts over an existing line.
 */
#include "sales/CDPedidosDetalle.h"

#include "platform/rtl/Texto.h"

#include <stdexcept>

namespace {

// The eight fields an update of a line through its index overwrites.
void SobrescribirImportes(TPedidoDetalle& destino, const TPedidoDetalle& origen)
{
    destino.Cantidad = origen.Cantidad;
    destino.PrecioUnitario = origen.PrecioUnitario;
    destino.SubTotal = origen.SubTotal;
    destino.Total = origen.Total;
    destino.ImporteDescuento = origen.ImporteDescuento;
    destino.PorcentajeDescuento = origen.PorcentajeDescuento;
    destino.Observaciones = origen.Observaciones;
    destino.CantidadBase = origen.CantidadBase;
}

// The layer or variant of a grid row's tag text.
void AsignarCapaOCaracteristica(TPedidoDetalle& d, QString etiqueta)
{
    if (etiqueta.isEmpty() || etiqueta == QLatin1String("0"))
        return;
    // "IdCapa: 12" loses its prefix and stores layer 12; "IdCar: 5" takes the other branch and
    // stores variant 5. The removal edits the by-value parameter, not the caller's text.
    if (etiqueta.contains(QLatin1String("IdCapa")))
        d.IdProdCapa = StrToInt(etiqueta.remove(QStringLiteral("IdCapa: ")));
    else
        d.IdProdCaracteristica = StrToInt(etiqueta.remove(QStringLiteral("IdCar: ")));
}

APedidoDetalle AgregarOActualizar(
    int indice, const APedidoDetalle& detalles, const TPedidoDetalle& detalle)
{
    APedidoDetalle resultado = detalles;
    // Only -1 appends. Any other index goes through the checked at(), which throws outside the
    // array and leaves the caller's lines intact.
    if (indice == -1)
        resultado.push_back(detalle);
    else
        SobrescribirImportes(resultado.at(indice), detalle);
    return resultado;
}

}

namespace CDPedidosDetalle {

APedidoDetalle AgregarOActualizarDetalleArreglo(int Indice, const APedidoDetalle& Detalles,
    int IdProducto, double Cantidad, double PrecioUnitario, double SubTotal, double Total,
    double ImporteDescuento, double PorcDescuento, const QString& Observaciones, int IdPaquete,
    const QString& CapaOCaracteristica, double PrecioUnitarioOriginal, const QString& ClaveUnidad,
    double CantidadBase, const QString& ClaveUnidadBase, double ValorTipoCambioPrecio,
    double FactorConversion)
{
    TPedidoDetalle d;
    d.IdProducto = IdProducto;
    d.Cantidad = Cantidad;
    d.PrecioUnitario = PrecioUnitario;
    d.SubTotal = SubTotal;
    d.Total = Total;
    d.ImporteDescuento = ImporteDescuento;
    d.PorcentajeDescuento = PorcDescuento;
    d.Observaciones = Observaciones;
    d.IdPaquete = IdPaquete;
    d.PrecioUnitarioOriginal = PrecioUnitarioOriginal;
    d.ClaveUnidad = ClaveUnidad;
    d.CantidadBase = CantidadBase;
    d.ClaveUnidadBase = ClaveUnidadBase;
    d.ValorTipoCambioPrecio = ValorTipoCambioPrecio;
    d.FactorConversion = FactorConversion;
    // Read only for a new line: an overwrite copies neither layer nor variant, so a malformed tag
    // cannot make it fail.
    if (Indice == -1)
        AsignarCapaOCaracteristica(d, CapaOCaracteristica);
    return AgregarOActualizar(Indice, Detalles, d);
}

APedidoDetalle AgregarOActualizarRegistroDetalleArreglo(
    int Indice, const APedidoDetalle& Detalles, const TPedidoDetalle& Detalle)
{
    TPedidoDetalle copia = Detalle;
    // IdDetalleLocal is not reset, so the copy of a stored line still counts as stored and
    // AgregarPedidoDetalle skips it.
    copia.FechaHoraEnvioWeb = {};
    copia.EnviadoWeb = false;
    copia.Baja = false;
    return AgregarOActualizar(Indice, Detalles, copia);
}

APedidoDetalle EliminarDetalleArreglo(const APedidoDetalle& Detalles, int Indice)
{
    // Checked here because erase does not check its position. With three lines, 0 to 2 pass while
    // -1 and 3 throw; an empty array throws for every index.
    if (Indice < 0 || Indice >= int(Detalles.size()))
        throw std::out_of_range("EliminarDetalleArreglo: índice fuera de rango");
    APedidoDetalle resultado = Detalles;
    resultado.erase(resultado.begin() + Indice);
    return resultado;
}

}
