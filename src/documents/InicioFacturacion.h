#pragma once

#include "entities/EPedido.h"

#include <QString>

#include <functional>

// The three ways into the invoicing page. Each takes the values its screen copies from its
// controls and checks them; then, on a worker under the busy overlay, the sale is made sure to
// be on the web and the page loads (CDFacturacion::AbrirPantallaFacturar). Refusals go to the
// message box; what follows the opening runs once the page shows.

// The picked row of the sales-history grid, its cells as shown: column 0 web id, 5 status
// text, 6 local id, 9 "En Web" and 10 "Pendiente" ("True" or "False").
struct TFilaHistorialFacturar {
    bool Seleccionada = false;
    QString IdPedidoWeb;
    QString Estatus;
    QString IdPedidoLocal;
    QString EnWeb;
    QString Pendiente;
};

// "&Facturar" of the sales-history page.
void FacturarHistorialVentas(const TFilaHistorialFacturar& Fila);

// The picked row of the general sale's sales modal: its local id (column 7), whether the
// credit-payment panel shows (the sale still owes), and how the modal closes once the page
// opens.
struct TVentaGeneralFacturar {
    bool Seleccionada = false;
    bool DebeSaldo = false;
    QString IdPedidoLocal;
    std::function<void()> CerrarModal = [] {};
};

// "&Facturar Venta" of the general sale's sales modal: once the page opens, the sale on the
// screen is kept as an open sale and the screen cleared.
void FacturarVentaGeneral(const TVentaGeneralFacturar& Venta);

// "FacturarVenta" of the agile-sale screen with the header of the agile sale just finished;
// nothing unless it is paid. The agile sale is reset once the page opens.
void FacturarVentaAgil(const TPedido& Encabezado);
