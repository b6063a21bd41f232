#pragma once

#include "entities/ECliente.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QComboBox;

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

// The customer block of the ticket for the sale's customer: the values of the comma-separated
// `Claves` joined by ", ". `DescuentoCliente` is the text the sale screen shows as the customer
// discount; the key "PorcDescuento" prints it when it reads as a number above 0.
QString ObtenerDatosClienteParaTicket(const QString& Claves, const QString& DescuentoCliente);
// The same for the customer `IdCliente` (a stored sale's), leaving the sale's customer alone.
QString ObtenerDatosClienteParaTicket(
    int IdCliente, const QString& Claves, const QString& DescuentoCliente);

// Fills `combo` (the sales-history customer filter) with "Seleccione..." and "number/name" of
// every customer of the current company that has sales, and selects item 0.
void CargarClientesConVentas(QComboBox* combo);

// The general sale's price list: its currency with today's rate (1 for the base currency, for
// none, or while today's rate is missing, which the scan then asks for) becomes
// DatosMonedaProducto. Returns the currency key the customer box shows.
QString EstablecerMonedaListaPrecios(int ListaPrecio);

// Makes that customer the general sale's: its currency becomes the sale's, its price list's
// currency the price currency, and the sale page's customer box shows its number, name, price
// list (1 to 10, otherwise the first) with that list's currency key and its price category's
// discount. Screen changes run on the main thread.
void MostrarClienteVenta(int CIDCliente, const QString& NumeroCliente, const QString& RazonSocial,
    int PrecioProducto, const QString& CategoriaPrecio, int IdMoneda);

// Makes that customer the agile sale's (its currency with today's rate, its price list's
// currency) and empties the agile sale; false, changing nothing, when its currency is unknown.
bool EstablecerClienteVentaAgil(const TCliente& Cliente);

// Customer selection on the sale screens (main thread, the customer box of the sale page and the
// customer modal): leaving the customer box, its search button, "C&onsultar" and "&Aceptar".
void BuscarClientePorNumero();
void BuscarClienteModalVenta();
void ConsultarClientesPorFiltro();
void SeleccionarClienteDeLista();
// Closes the customer modal and gives the focus back to the sale screen.
void CerrarModalClientes();
// "&Cancelar" of the customer modal: on the general screen an emptied customer box gets the
// sale customer's number back before the modal closes.
void CancelarModalClientes();

// The active customers of the current company ("SELECT NumeroCliente, RFCCliente, RazonSocial")
// for the customer list page; logged and shown on error.
struct TClienteLista {
    QString NumeroCliente;
    QString RFC;
    QString RazonSocial;
};
std::vector<TClienteLista> CargarListaClientesActivos();

}
