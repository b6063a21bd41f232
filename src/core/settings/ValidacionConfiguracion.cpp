/*
 * Checks the settings page's data and builds one result holding the verdict, the strip text and
 * the marks to turn red. ValidarDatosConfiguracion runs its rules in a fixed order through
 * TReglas, which writes each failure into the shared result. No rule stops the others, so the user
 * sees everything that is missing at once, and the order of the calls is the order of the text.
 */
#include "core/settings/ValidacionConfiguracion.h"

namespace {

class TReglas {
public:
    explicit TReglas(TValidacionConfiguracion& r)
        : resultado(r)
    {
    }

    // Adds to the result only on failure, and nothing sets Valido back to true, so one broken rule
    // settles the verdict. The texts bring their own commas and blanks. With only the warehouse
    // and the sale series missing, Mensaje ends in "obligatorios: Almacen, Serie Venta".
    void Exigir(bool cumple, const char* texto, const char* marca = nullptr)
    {
        if (cumple)
            return;
        resultado.Valido = false;
        resultado.Mensaje += QString::fromUtf8(texto);
        if (marca)
            resultado.MarcasEnRojo.append(QString::fromUtf8(marca));
    }

private:
    TValidacionConfiguracion& resultado;
};

}

TValidacionConfiguracion ValidarDatosConfiguracion(
    const TDatosConfiguracion& d, const QDateTime& Ahora)
{
    TValidacionConfiguracion resultado;
    TReglas regla(resultado);
    const bool cajaVenta = EsCajaReal(d.CajaVenta);
    const bool cajaDevolucion = EsCajaReal(d.CajaDevolucion);
    regla.Exigir(!d.Almacen.isEmpty(), " Almacen", "lblObligatorioNumeroSucursal");
    regla.Exigir(cajaVenta, ", Caja Venta", "lblObligatorioCajaVenta");
    // Series and folio are demanded only once a real sale register is chosen. Without one, the
    // register's own rule is the single complaint. The return register is optional, so it has no
    // such rule, just these two.
    regla.Exigir(
        !cajaVenta || !d.SerieVenta.isEmpty(), ", Serie Venta", "lblObligatorioSerieConfig");
    regla.Exigir(
        !cajaVenta || !d.FolioVenta.isEmpty(), ", Folio Venta", "lblObligatorioFolioVentaConfig");
    regla.Exigir(!cajaDevolucion || !d.SerieDevolucion.isEmpty(), " Serie Dev.,",
        "lblObligatorioSerieDevolucion");
    regla.Exigir(!cajaDevolucion || !d.FolioDevolucion.isEmpty(), " No. Folio Dev.,",
        "lblObligatorioFolioDevolucion");
    regla.Exigir(!d.MetodosPago.isEmpty(), ", Método de pago", "lblObligatorioMetodoPago");
    const bool impresion = d.Ticket || d.Remision;
    // Either printing method is enough. This failure has no mark of its own, so the frame's flag
    // carries the red.
    resultado.MarcoImpresionEnRojo = !impresion;
    regla.Exigir(impresion, ", Indique un método de impresión");
    regla.Exigir(!d.Impresora.isEmpty(), ", Indique una impresora para el Ticket",
        "lblObligatorioImpresora");
    regla.Exigir(!d.Fuente.isEmpty(), ", Indique una tipo de fuente", "lblObligatorioFuente");
    regla.Exigir(!d.TamanoFuente.isEmpty() && d.TamanoFuente != "0",
        ", Indique una tamaño de fuente", "lblObligatorioTamaño");
    regla.Exigir(!d.URLServicioWeb.isEmpty(), " Indique una URL para los servicios web,");
    // The start date counts only for the custom period; a date equal to Ahora still passes.
    regla.Exigir(d.Periodo != QStringLiteral("Personalizado") || d.FechaInicial <= Ahora,
        " No puede asignar una fecha inicial mayor a la fecha actual.");
    regla.Exigir(d.IndicePeriodo != 0, " Es necesario indicar un periodo de sincronización");
    return resultado;
}
