#pragma once

#include "entities/ECliente.h"
#include "entities/EPedido.h"
#include "entities/ERespuesta.h"

#include <QString>

#include <functional>

// The invoicing page's logic: opening it for a sale on the web, filling it, the stamping request
// and leaving it. Called on the main thread; the stamping request's calls run on a worker.
namespace CDFacturacion {

// Opens the page for the sale of that web id: IdRespuesta 0 "Éxito" when it shows, -1 with the
// message otherwise (no internet, a sale never uploaded, a failed load).
TRespuesta NavegarPantallaFacturar(int IdPedido, int IdEmpresa, const QString& Origen);

// Fills the page for the current request: the alert form without a CFD configuration, the
// message form without the sale or its customer, else the usable form. -1 after a failure.
TRespuesta CargarInformacionFacturacion();

// Lists the sale's lines that cannot be invoiced and then disables "Generar".
void ValidarProductosFacturables(const TPedido& Pedido);

void CargarCombos(const TCliente& Cliente);
void CargarComboRegimenFiscal(const TCliente& Cliente);
void CargarComboUsoCFDI(const QString& RFC, const QString& ClaveUso, const QString& ClaveRegimen);

// Back to the screen the page came from, the page restored and the request reset.
void RegresarPantallaOrigenFactura();

// Reloads regimes and uses for the RFC typed (when editing ends).
void edtRFCReceptorChange();

// Checks the page and asks for the invoice once: "Generar" goes off before the request, and
// a sale the web already shows invoiced is marked and left without another request. The
// service calls run on a cancellable worker; the page shows their end when it is back.
void spdbtnGenerarFacturaClick();

// The screens the invoicing brings to the front.
enum class EPantallaFacturacion { Facturacion, HistorialVentas, VentaAgil, VentaGeneral };

// What opening and leaving the page needs from other screens: the sales history installs the
// first, the main window the second; each is reset when its screen goes. Until then, and
// afterwards, they do nothing. Main thread.
struct TGanchosFacturacion {
    // The sales-history list reloaded as its "&Consultar" button does.
    std::function<void()> ConsultarHistorialVentas = [] {};
    std::function<void(EPantallaFacturacion Pantalla)> MostrarPantalla
        = [](EPantallaFacturacion) {};
};

TGanchosFacturacion& GanchosFacturacion();

}
