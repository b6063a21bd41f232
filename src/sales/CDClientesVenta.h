#pragma once

#include "entities/ECliente.h"
#include "masterdata/CDMonedas.h"

#include <QString>

#include <optional>

class TVentaEnCurso;

// What the customer box of the general sale page shows for the sale's customer.
struct TClienteVentaMostrado {
    QString NumeroCliente; // edtClienteSeleccionado
    QString RazonSocial; // edtRazonSocialCliente
    int ListaPrecios = 0; // the item of cbListaPrecios: list 1 to 10 less 1, otherwise the first
    QString ClaveLista; // lblTipoCambioPrecio: the currency key of the price list
    QString Descuento; // edtDescCliente: the discount of the price category
    TTipoCambioVentaMostrado TipoCambio; // the sale rate box in the customer's currency
};

// A number typed for the general sale's customer.
struct TClienteTomado {
    bool Encontrado = false; // the current company has a customer of that number
    // What the customer box shows now; none when he already was the sale's customer.
    std::optional<TClienteVentaMostrado> Mostrado;
};

// What the agile sale page shows of its customer.
struct TClienteAgilMostrado {
    QString RazonSocial; // lblClienteVentaAgil
    // layTipoCambioClienteAgil shows, with ClaveMoneda in lblMonedaTipoCambioClienteAgil.
    bool OtraMoneda = false;
    QString ClaveMoneda;
    // edtTIpoCambioClienteAgil in another currency with today's rate; empty: left as it is.
    QString TextoTipoCambio;
};

// The customer of the sale in progress, general and agile.
namespace CDClientes {

// The general sale's price list: its currency with today's rate (1 for the base currency, for
// none, or while today's rate is missing, which the scan then asks for) becomes
// DatosMonedaProducto of `Venta`. Returns the currency key the customer box shows.
QString EstablecerMonedaListaPrecios(TVentaEnCurso& Venta, int ListaPrecio);

// Makes that customer the general sale's: its currency becomes the sale's, its price list's
// currency the price currency. Returns what the customer box and the sale rate box show: its
// number, name, price list (1 to 10, otherwise the first) with that list's currency key and its
// price category's discount.
TClienteVentaMostrado MostrarClienteVenta(TVentaEnCurso& Venta, int CIDCliente,
    const QString& NumeroCliente, const QString& RazonSocial, int PrecioProducto, int IdMoneda);

// The customer of that number in the current company (any letter case unless `Exacto`) becomes
// the general sale's: an open sale with lines is left for the previous customer first
// (GanchosVentaCliente().DejarVenta). Nothing changes when he already is the sale's customer.
// Database errors reach the caller.
TClienteTomado TomarClienteVenta(TVentaEnCurso& Venta, const QString& Numero, bool Exacto);

// Makes that customer the agile sale's (its currency with today's rate, its price list's
// currency) and empties the agile sale; none, changing nothing, when its currency is unknown.
std::optional<TClienteAgilMostrado> EstablecerClienteVentaAgil(
    TVentaEnCurso& Venta, const TCliente& Cliente);

}
