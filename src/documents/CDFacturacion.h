#pragma once

#include "documents/EstadoFacturacion.h"
#include "entities/ECliente.h"
#include "entities/EPedido.h"
#include "entities/ERespuesta.h"
#include "services/wsFacturacionTimbrado.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The invoicing page's logic: opening it for a sale on the web, filling it, the stamping request
// and leaving it. Called on the main thread; every service call runs on a worker under the busy
// overlay, and what it brings back is shown on the main thread.
namespace CDFacturacion {

// How an opening of the page ended: IdRespuesta 0 "Éxito" when the page shows, -1 with the
// message otherwise (no internet, a sale never uploaded, a failed load). Main thread.
using TFinFacturar = std::function<void(const TRespuesta& Respuesta)>;

// Opens the page for a sale. On a worker that the busy overlay offers to cancel, `IdPedidoWeb`
// runs first (it uploads the sale when it must) and answers the sale's web id in ValorRespuesta,
// or its refusal; then the page's data is loaded from the services and the station. Back on the
// main thread the page is filled and shown, with the focus on the payment form, and `Fin` is
// told: a refusal of `IdPedidoWeb` reaches it as it came. Nothing starts while an opening runs.
void AbrirPantallaFacturar(std::function<TRespuesta()> IdPedidoWeb, int IdEmpresa,
    const QString& Origen, TFinFacturar Fin);

// The same for the sale of that web id.
void NavegarPantallaFacturar(
    int IdPedido, int IdEmpresa, const QString& Origen,
    TFinFacturar Fin = [](const TRespuesta&) {});

// The lines of the sale that cannot be invoiced, each as the page lists it; throws when they
// cannot be read. Any thread.
QStringList ValidarProductosFacturables(const TPedido& Pedido);

// The SAT lists the combos are filled from, as a worker downloads them: each one that came back
// (its error status logged); one whose download raised is left out, and the page keeps the list
// of the previous opening. Any thread.
struct TListasSAT {
    std::optional<soap::RespuestaLista<wsFacturacionTimbrado::EMetodoPagoSAT>> MetodosPago;
    std::optional<soap::RespuestaLista<wsFacturacionTimbrado::EFormaPagoSAT>> FormasPago;
    std::optional<soap::RespuestaLista<wsFacturacionTimbrado::ERegimenFiscalSAT>> RegimenesFiscales;
    std::optional<soap::RespuestaLista<wsFacturacionTimbrado::EWUsoCFDI>> UsosCFDI;
};
// The four lists, or (`ConMetodosYFormas` false) the regimes and uses alone.
TListasSAT DescargarListasSAT(bool CFDI40, bool ConMetodosYFormas);
// Keeps the lists that came back as the invoicing's. Main thread.
void GuardarListasSAT(TFacturacionEnCurso& Facturacion, TListasSAT Listas);

// Fill the combos from the invoicing's lists. Main thread.
void CargarCombos(const TFacturacionEnCurso& Facturacion, const TCliente& Cliente);
void CargarComboRegimenFiscal(const TFacturacionEnCurso& Facturacion, const TCliente& Cliente);
void CargarComboUsoCFDI(const TFacturacionEnCurso& Facturacion, const QString& RFC,
    const QString& ClaveUso, const QString& ClaveRegimen);

// Back to the screen the page came from, the page restored and the request reset.
void RegresarPantallaOrigenFactura();

// The page was left another way (a menu key or entry brought another page): restored and the
// request reset as "Cancelar" leaves it, so that the next opening shows the whole form.
void DejarPantallaFacturar();

// Reloads regimes and uses for the RFC typed (when editing ends): the calls run on a worker
// under the busy overlay while the page keeps the keyboard; "Generar" waits for them.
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
