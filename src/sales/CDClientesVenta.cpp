/*
 * Sets the customer of the sale in progress, for the general and the agile sale, and returns the
 * values their pages show instead of touching the pages. For the general sale, TomarClienteVenta
 * looks the number up, lets the open sale be left through a hook, and MostrarClienteVenta then
 * writes customer, currency and price list into the TVentaEnCurso. The agile sale starts from a
 * customer already loaded and fills its own currency fields. Both reach outside work through the
 * hooks of GanchosVentaCliente.
 */
#include "sales/CDClientesVenta.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"

// One shared set of hooks, built on the first call; it is returned by reference, so what is
// assigned through it is what the functions below call.
TGanchosVentaCliente& GanchosVentaCliente()
{
    static TGanchosVentaCliente ganchos;
    return ganchos;
}

namespace CDClientes {

namespace {

    struct TFilaClienteVenta {
        int CIDCliente = 0;
        int PrecioProducto = 0;
        QString NumeroCliente;
        QString RazonSocial;
        int IdMoneda = 0;
    };

    // The customer of the current company with that number: without regard to letter case on
    // SQLite unless `Exacto`. The number is a bound parameter.
    std::optional<TFilaClienteVenta> ConsultarClienteVenta(const QString& Numero, bool Exacto)
    {
        // On SQLite the collation ignores case for the ASCII letters only, so "a1" finds "A1" but
        // "ñ1" does not find "Ñ1". On the other engine the comparison follows the collation of the
        // column. The company condition is appended after either form.
        const QString sql = "SELECT CIDCliente, PrecioProducto, NumeroCliente, RazonSocial, "
                            "IdMoneda FROM IdsClientes WHERE NumeroCliente = :PNumero";
        TConsulta consulta(DatosBrivalaVR(),
            (Exacto ? sql : SQLSegunMotor(sql + " COLLATE NOCASE", sql))
                + " and IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PNumero").SetAsString(Numero);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        if (consulta.IsEmpty())
            return std::nullopt;
        return TFilaClienteVenta { consulta.FieldByName("CIDCliente").AsInteger(),
            consulta.FieldByName("PrecioProducto").AsInteger(),
            consulta.FieldByName("NumeroCliente").AsString(),
            consulta.FieldByName("RazonSocial").AsString(),
            consulta.FieldByName("IdMoneda").AsInteger() };
    }
}

std::optional<TClienteAgilMostrado> EstablecerClienteVentaAgil(
    TVentaEnCurso& Venta, const TCliente& Cliente)
{
    const TMoneda moneda = LNMonedas::ObtenerMonedaPorIdMoneda(Cliente.IdMoneda);
    // Checked before anything is written, so an unknown currency leaves the previous customer and
    // the agile sale as they were.
    if (moneda.IdMoneda < 1)
        return std::nullopt;
    Venta.ClienteVenta = Cliente;
    // Rate id and value start at 0, so the rate of the previous customer does not stay when none
    // is found for this one.
    Venta.MonedaClienteVentaAgil = { moneda, 0, 0 };
    GanchosVentaCliente().LimpiarVentaAgil();
    TClienteAgilMostrado mostrado;
    mostrado.RazonSocial = Cliente.RazonSocial;
    mostrado.OtraMoneda = moneda.IdMoneda != Sesion().MonedaBase().IdMoneda;
    mostrado.ClaveMoneda = moneda.Clave;
    const TValorTipoCambio tasa = LNTiposCambios::ObtenreValorTipoCambioCliente(moneda);
    if (tasa.IdTipoCambio > -1 && tasa.Encontrado) {
        Venta.MonedaClienteVentaAgil.IdValorTipoCambio = tasa.IdTipoCambio;
        Venta.MonedaClienteVentaAgil.ValorTipoCambio = tasa.Valor;
        // The separators of the mask are removed to leave a plain number: "1,234.50" becomes
        // "1234.50".
        if (mostrado.OtraMoneda)
            mostrado.TextoTipoCambio
                = FormatFloat(Sesion().MascaraNumero(), tasa.Valor).remove(',');
    }
    Venta.MonedaListaPreciosVentaAgil.Moneda
        = LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), Cliente.PrecioProducto);
    return mostrado;
}

QString EstablecerMonedaListaPrecios(TVentaEnCurso& Venta, int ListaPrecio)
{
    // Starts from an empty value so that nothing of the previous price list remains.
    Venta.DatosMonedaProducto = TDatosMoneda();
    Venta.DatosMonedaProducto.Moneda
        = LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), ListaPrecio);
    Venta.DatosMonedaProducto.ValorTipoCambio = LNTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(
        Venta.DatosMonedaProducto.Moneda, Sesion().IdEmpresaActual());
    return Venta.DatosMonedaProducto.Moneda.Clave;
}

TClienteVentaMostrado MostrarClienteVenta(TVentaEnCurso& Venta, int CIDCliente,
    const QString& NumeroCliente, const QString& RazonSocial, int PrecioProducto, int IdMoneda)
{
    // The sale takes the new customer and currency before the calls below, which work on the same
    // sale.
    Venta.IdClienteVenta = CIDCliente;
    Venta.MonedaVenta.IdMoneda = IdMoneda;
    TClienteVentaMostrado mostrado;
    mostrado.TipoCambio = MonedaVenta::ObtenerDatosMonedaCliente(Venta, IdMoneda);
    mostrado.ClaveLista = EstablecerMonedaListaPrecios(Venta, PrecioProducto);
    mostrado.Descuento = MonedaVenta::ObtenerPorcDescCliente(Venta, CIDCliente);
    Venta.ClienteActual.IdCliente = CIDCliente;
    Venta.ClienteActual.NumeroCliente = NumeroCliente;
    Venta.ClienteActual.RazonSocial = RazonSocial;
    mostrado.NumeroCliente = NumeroCliente;
    mostrado.RazonSocial = RazonSocial;
    // The combo counts from 0: list 3 selects item 2, while 0 or 12 selects item 0. The currency
    // look-up above receives the number unchanged.
    mostrado.ListaPrecios = PrecioProducto >= 1 && PrecioProducto <= 10 ? PrecioProducto - 1 : 0;
    return mostrado;
}

TClienteTomado TomarClienteVenta(TVentaEnCurso& Venta, const QString& Numero, bool Exacto)
{
    const std::optional<TFilaClienteVenta> fila = ConsultarClienteVenta(Numero, Exacto);
    if (!fila)
        return {};
    TClienteTomado tomado;
    tomado.Encontrado = true;
    // Found but with nothing to show: the caller can tell this from an unknown number, and the
    // open sale is not left.
    if (fila->CIDCliente == Venta.IdClienteVenta)
        return tomado;
    // Must run before MostrarClienteVenta, which overwrites the customer that the open sale still
    // belongs to.
    GanchosVentaCliente().DejarVenta();
    tomado.Mostrado = MostrarClienteVenta(Venta, fila->CIDCliente, fila->NumeroCliente,
        fila->RazonSocial, fila->PrecioProducto, fila->IdMoneda);
    return tomado;
}

}
