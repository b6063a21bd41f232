/*
 * Connects the capture of sale lines to the services it needs: online stock, exchange rates,
 * category schedules, scale labels and held sales. GanchosCaptura returns a set of functions, some
 * of them plain and some bound to the current sale. The helpers above it avoid repeated work by
 * asking the capture settings first and storing there the rates they had to look up. Both rate
 * helpers share those stored rates by currency key, so a rate found for the price list also serves
 * the sale currency.
 */
#include "core/Sesion.h"
#include "sales/CapturaVenta.h"

#include "core/Logs.h"
#include "masterdata/CDTiposCambios.h"
#include "platform/net/Internet.h"
#include "products/CDConfiguracionesBascula.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDExistencias.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPedidos.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "services/Credenciales.h"
#include "services/wsProductos.h"

namespace {

// Asks the central service with the stored credentials and copies its answer, field by field, into
// the local answer type, so an error code from the service reaches the caller unchanged.
TRespuesta ExistenciaEnLinea(int IdProducto, int IdAlmacen)
{
    const CredencialesServicio c = CredencialesServicioRecortadas();
    const respuesta r = wsProductos::GetwsProductosSoap().ObtenerExistencia(
        c.EditLicencia, c.EditUsuario, c.EditPass, IdProducto, IdAlmacen);
    return { r.idRespuesta, r.mensajeRespuesta, r.valorRespuesta };
}

// The rate of the sale's price-list currency; a foreign currency's rate of today is read once.
TValorTipoCambio TipoCambioPrecio(TVentaEnCurso& Venta)
{
    const TMoneda& moneda = Venta.DatosMonedaProducto.Moneda;
    // Only a real currency other than the base one is kept; an IdMoneda of 0 or the base currency
    // goes through the full lookup each time.
    const bool guardable = moneda.IdMoneda > 0 && moneda.IdMoneda != Sesion().MonedaBase().IdMoneda;
    if (guardable)
        if (const auto guardado = TipoCambioHoyCaptura(moneda.Clave))
            return *guardado;
    const TValorTipoCambio tasa = MonedaVenta::ObtenerValorTipoCambioProducto(Venta, moneda);
    if (guardable)
        GuardarTipoCambioHoyCaptura(moneda.Clave, tasa);
    return tasa;
}

// Today's rate of the sale currency becomes the sale rate; read once while it holds.
bool ValidarTipoCambioVentaHoy(TVentaEnCurso& Venta)
{
    const QString clave = Venta.MonedaVenta.Clave;
    // A stored rate skips the validation below, but it still has to be copied into the sale, which
    // may not have it yet.
    if (const auto guardado = TipoCambioHoyCaptura(clave)) {
        Venta.ValorTipoCambioVenta = guardado->Valor;
        return true;
    }
    // A failed validation leaves the sale's rate as it was and stores nothing, so the next call
    // tries again.
    if (!MonedaVenta::ValidarTipoCambioHoy(Venta, clave, "Cliente"))
        return false;
    Venta.ValorTipoCambioVenta = CDTiposCambios::ObtenerValorTipoCambioPorClave(clave);
    GuardarTipoCambioHoyCaptura(clave, { 0, true, Venta.ValorTipoCambioVenta });
    return true;
}

// The product a typed or scanned text names: its code after any quantity ("2*7501"), by barcode
// and else by number, as the line will find it.
TProducto ProductoDeTexto(const QString& Texto)
{
    // Empty parts are skipped: "2*7501" gives "2" and "7501", and the last one is the code. A text
    // made only of asterisks has no parts and is used as it is.
    const QStringList partes = Texto.split(u'*', Qt::SkipEmptyParts);
    const QString codigo = partes.isEmpty() ? Texto : partes.last().trimmed();
    const TProducto p = ProductoPorCodigoCaptura(codigo);
    // The barcode wins when a text matches one product by barcode and another by number.
    return p.IdProducto > 0 ? p : ProductoPorNumeroCaptura(codigo);
}

}

// Several functions hold Venta by reference, so the sale must outlive the returned set. In
// exchange, they see its currency and customer as they are at the moment of each call.
TGanchosCaptura GanchosCaptura(TVentaEnCurso& Venta)
{
    TGanchosCaptura g;
    g.HayInternet = [] { return CheckInternet(); };
    g.ObtenerExistencia = ExistenciaEnLinea;
    g.TipoCambioPrecio = [&Venta] { return TipoCambioPrecio(Venta); };
    g.ValidarTipoCambioHoy = [&Venta] { return ValidarTipoCambioVentaHoy(Venta); };
    g.ValidarHorario = [](const QString& Codigo, int IdProducto) {
        // With no schedules, a default result is returned without looking for the product, which
        // spares that search on every scan.
        if (!HayHorariosCaptura())
            return THorarioCategoria();
        // The text is searched only when the caller has no product id yet.
        return CDCategoriasHorarios::ValidarHorarioCategoria(
            Codigo, IdProducto > 0 ? IdProducto : ProductoDeTexto(Codigo).IdProducto);
    };
    g.DecodificarBascula = [&Venta](const QString& Codigo) {
        const AConfiguracionBascula& configuraciones
            = ConfiguracionesBasculaCaptura(Sesion().IdAlmacenActual());
        // Without a scale configuration no code is a label: its look-ups are not prepared.
        if (configuraciones.empty())
            return CodigoAlternoVacio();
        return CDConfiguracionesBascula::DecodificarCodigoBascula(Codigo, configuraciones,
            Sesion().IdEmpresaActual(), AjustesCaptura().ClaveRegimenFiscal,
            Venta.ClienteActual.RFC, AjustesCaptura().BuscarImpuestosEn);
    };
    g.ValidarExistenciaDetalle = CDExistencias::ValidarExistenciaDetalleVenta;
    g.AumentarExistenciaCapa = CDExistenciaCapas::AumentarExistenciaCapa;
    g.AumentarExistenciaCaracteristica
        = CDExistenciaCaracteristicas::AumentarExistenciaCaracteristica;
    // The inner Venta is the sale to store and hides the outer one; the sale in progress arrives
    // as EnCurso, so nothing is captured here.
    g.ActualizarVentaEnEspera
        = [](int Modo, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso) {
              const TRespuesta r = CDPedidos::ActualizarVentaEnEspera(Modo, Venta, EnCurso);
              // A failure to update the held sale is only logged, so the capture that triggered it
              // continues.
              if (r.IdRespuesta != 0)
                  EscribirLogExcepciones("ActualizarVentaEnEspera: " + r.MensajeRespuesta);
          };
    return g;
}

void InvalidarCacheCaptura()
{
    VaciarAjustesCaptura();
}
