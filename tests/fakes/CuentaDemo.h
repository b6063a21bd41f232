#pragma once

#include "CuentaDemoEmpresa.h"
#include "FakeCentral.h"
#include "ListaDemo.h"
#include "platform/soap/Decimal.h"
#include "services/wsComercial.h"

#include <QString>

#include <memory>
#include <vector>

class CortesCentrales;
class FacturacionCentral;
class VentasCentrales;

// The small demo account that the demo central service serves and the log-in tests start from:
// one account key, two users of one seller with their passwords, the seller's sale register of
// the offline system, its company with the base currency, payment form and permissions.
namespace CuentaDemo {

inline const QString Licencia = QStringLiteral("demo");
inline const QString NombreCuenta = QStringLiteral("Tienda Demo Tovanel");
inline const QString Usuario = QStringLiteral("demo@tovanel.mx");
inline const QString Password = QStringLiteral("Demo1234");
// A second user of the same seller: on a station where the first one signed in, his first
// sign-in sets the station up for him.
inline const QString Usuario2 = QStringLiteral("cajero@tovanel.mx");
inline const QString Password2 = QStringLiteral("Cajero1234");
// A user of a second seller, with a register of his own ("Caja 2") and only the sale and system
// entries in his menu.
inline const QString Usuario3 = QStringLiteral("vendedor@tovanel.mx");
inline const QString Password3 = QStringLiteral("Vendedor1234");

// The central side's kept sales, cash cuts and invoices, for tests that look at what arrived.
struct TCentralDemo {
    std::shared_ptr<VentasCentrales> Ventas;
    std::shared_ptr<CortesCentrales> Cortes;
    std::shared_ptr<FacturacionCentral> Facturas;
};

// Price list 10 is in dollars: a peso price at the day's rate (TasaDolarDemo), in whole cents.
soap::Decimal PrecioDolares(double pesos);

// Scripts every operation the log-in and the new-user set-up call. Calls with other credentials
// are refused the way the central service refuses them. The register names UrlBascula as its
// scale (none when empty).
TCentralDemo Cargar(FakeCentral& central, const QString& UrlBascula = {});

// The access permissions (every screen for the first seller, sales and system for the second)
// and the operation permissions.
void CargarPermisos(FakeCentral& central);

// Customers, price categories, sellers, warehouses, product categories and the return catalogues.
void CargarMaestros(FakeCentral& central);

// The product catalogue: a few hundred products with barcodes and their tax lines, two units
// with a conversion (product P0001 sells by the box), and those of CuentaDemoCapas.h.
void CargarProductos(FakeCentral& central);
// The catalogue's products with taxes (the numbered ones and those of the layers).
std::vector<wsComercial::clProductoComercial> ProductosCatalogo();

// One promotion of each kind (1, 2, 4, 5 and 6), valid today, on P0010 to P0014 in that order,
// for every customer.
void CargarPromociones(FakeCentral& central);

// Customer creation, changes and status changes, and the states and municipalities of México.
void CargarClientes(FakeCentral& central);

// The sale statuses.
void CargarVentas(FakeCentral& central);

// The central returns, kept by register, series and folio.
void CargarDevoluciones(FakeCentral& central);

// The returns register "Devoluciones 1" (id 2) of the demo seller: cash pair D/1, credit pair
// DC/1, kept apart by payment type.
wsComercial::clCajaComercial CajaDevoluciones();

// The payment-form catalogue: cash, cheque, transfer, credit card and dollars.
void CargarFormasPago(FakeCentral& central);

// The forms a sale register accepts: cash ("01"), transfer and credit card; "Caja 1" also takes
// dollars in cash (the form "Dólar", its key "USD").
std::vector<wsComercial::clCajaFormaPago> FormasPagoCaja(int IdCaja, const QString& NombreCaja);

// The central sales: uploaded sales are kept, repeats answered as duplicates, the demo
// customers given credit days.
std::shared_ptr<VentasCentrales> CargarVentasEnvio(FakeCentral& central);

// Cash office: skim concepts of both types, two manager users, settings that ask for a manager
// on every skim and set a drawer limit, and the shift and skim uploads.
std::shared_ptr<CortesCentrales> CargarCaja(FakeCentral& central);

// The warehouse's scale-label configuration (the weighed product is in the catalogue).
void CargarBascula(FakeCentral& central);

// Invoicing: the document type, the CFD configuration, the SAT catalogues and the stamping of
// one invoice per sale (FacturacionCentral.h); a stamped sale of `Ventas` is listed invoiced.
std::shared_ptr<FacturacionCentral> CargarFacturacion(
    FakeCentral& central, std::shared_ptr<VentasCentrales> Ventas);

// The synchronisation summary's counts: what the demo serves of each counted catalogue.
void CargarResumen(FakeCentral& central);

// Layers of the series, lot and customs-paper products, variants, their stock in the demo
// warehouse, and two packages with their components and taxes (CuentaDemoCapas.h).
void CargarCapas(FakeCentral& central);

}
