#pragma once

#include "entities/ECliente.h"
#include "masterdata/CDMonedas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;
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

// A row of the customer modal's grid.
struct TClienteFiltrado {
    QString NumeroCliente;
    QString RazonSocial;
};

// The customers of the station's companies (IdsClientes): their download and look-ups.
namespace CDClientes {

// Downloads the customers of every stored company, all of them (`Completa`) or those changed
// since `FechaHoraModificacion`, into the caller's transaction. Only statuses 1 and 2 are kept;
// the incremental download removes the others. The first company whose answer is unusable ends
// the download with ErrorDescarga set.
void InsertarDatosClientes(bool Completa, const QDateTime& FechaHoraModificacion);

// Replaces the customers of one company in a transaction of its own; an unusable answer leaves
// them as they were. The payment and SAT columns of the rows it writes stay empty.
void ActualizarClientes(int IdEmpresa);

// Record look-ups: the empty customer when nothing is found or on error.
TCliente ObtenerClientePorIdCliente(int IdCliente);
TCliente ObtenerClientePorNumeroCliente(const QString& Numero, int IdEmpresa);
TCliente ObtenerClientePorRazonSocialRFC(
    const QString& RFC, const QString& RazonSocial, int IdEmpresa);
// An empty number matches every number; the name is matched as a fragment in the current
// company.
TCliente ObtenerClientePorNumeroPorRazonSocialLike(const QString& Numero, const QString& Razon);

// Scalar look-ups: empty text when nothing is found or on error.
QString ObtenerNumeroClientePorIdCliente(int IdCliente);
QString ObtenerRazonSocialClientePorIdCliente(int IdCliente, int IdEmpresa);

// The discount percentage of the customer's price category; 0 when there is none.
double ObtenerPorcDescuentoCategoriaPrecio(int IdCliente);

// The customer block of the ticket for the customer `IdCliente`: the values of the
// comma-separated `Claves` joined by ", ". `DescuentoCliente` is the text shown as the customer
// discount; the key "PorcDescuento" prints it when it reads as a number above 0.
QString ObtenerDatosClienteParaTicket(
    int IdCliente, const QString& Claves, const QString& DescuentoCliente);

// Fills `combo` (the sales-history customer filter) with "Seleccione..." and "number/name" of
// every customer of the current company that has sales, and selects item 0.
void CargarClientesConVentas(QComboBox* combo);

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

// The active customers of the current company for the customer modal: a non-empty `Nombre` is
// matched as a fragment of the name (ordered by name), else a non-empty `Numero` as a fragment
// of the number (ordered by number and name), else all of them by name. The wildcards of the
// typed text match themselves. Database errors reach the caller.
std::vector<TClienteFiltrado> ConsultarClientesPorFiltro(
    const QString& Nombre, const QString& Numero);

// The active customers of the current company ("SELECT NumeroCliente, RFCCliente, RazonSocial")
// for the customer list page; logged and shown on error.
struct TClienteLista {
    QString NumeroCliente;
    QString RFC;
    QString RazonSocial;
};
std::vector<TClienteLista> CargarListaClientesActivos();

}
