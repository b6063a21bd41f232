#pragma once

#include "entities/ECliente.h"
#include "masterdata/CDMonedas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class QComboBox;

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
