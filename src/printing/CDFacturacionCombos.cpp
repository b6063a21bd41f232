/*
 * Fills the invoicing page's four combos from catalogues downloaded from the stamping service.
 * Each list takes the same path: Descargar stores it in EstadoFacturacion, ReglasFacturacion turns
 * it into entries with a selection, and the page receives them. Loading a customer fills all four;
 * editing the RFC refills only regimes and uses, whose entries are built from it.
 */
#include "printing/CDFacturacion.h"

#include "app/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/EstadoFacturacion.h"
#include "printing/GanchosPaginaFacturacion.h"
#include "printing/ReglasFacturacion.h"

namespace CDFacturacion {

namespace {

    using namespace wsFacturacionTimbrado;

    TGanchosPaginaFacturacion& Pagina()
    {
        return GanchosPaginaFacturacion();
    }

    // Replaces `lista` by a download that came back (logging an error status under `texto`);
    // a download that raises is logged and leaves the previous list.
    template <class T, class Descarga>
    void Descargar(soap::RespuestaLista<T>& lista, const QString& texto, Descarga descarga)
    {
        try {
            lista = descarga(GetwsFacturacionTimbradoSoap());
            if (!lista.Correcta())
                EscribirLogExcepciones(texto + lista.Mensaje());
        } catch (const std::exception& e) {
            EscribirLogExcepciones(texto + MensajeDe(e));
        }
    }

}

// A list that fails to download does not stop the ones after it, because Descargar logs the
// exception and returns. The method goes before the form of payment, whose entries need to know
// whether the method is PPD.
void CargarCombos(const TCliente& Cliente)
{
    Pagina().OcultarMensaje();
    TEstadoFacturacion& estado = EstadoFacturacion;
    Descargar(estado.MetodosPago,
        QStringLiteral("Ocurrió un error al obtener los métodos pago LNFacturacion.CargarCombos: "),
        [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerMetodosPagoSAT(); });
    const ReglasFacturacion::TCombo metodos
        = ReglasFacturacion::ComboMetodos(estado.MetodosPago, Cliente.ClaveMetodoPago);
    Pagina().LlenarCombo(EComboFactura::MetodoPago, metodos);
    // Index 0 and below count as no choice; above that, combo and list indices match, so a
    // selection of 2 checks the key in MetodosPago[2].
    const bool ppd = metodos.Seleccion > 0
        && estado.MetodosPago[std::size_t(metodos.Seleccion)].c_MetodoPago == u"PPD";
    Descargar(estado.FormasPago,
        QStringLiteral("Ocurrió un error al obtener las formas pago LNFacturacion.CargarCombos: "),
        [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerFormasPagosSAT(); });
    Pagina().LlenarCombo(EComboFactura::FormaPago,
        ReglasFacturacion::ComboFormas(estado.FormasPago, Cliente.ClaveFormaPago, ppd));
    Pagina().EnfocarFormaPago();
    // The regimes are built for the RFC shown on the page and the uses for the customer's own, so
    // the page must already show the customer's RFC here.
    CargarComboRegimenFiscal(Cliente);
    CargarComboUsoCFDI(Cliente.RFC, Cliente.ClaveUsoCFDI, Cliente.ClaveRegimenFiscal);
}

void CargarComboRegimenFiscal(const TCliente& Cliente)
{
    Pagina().OcultarMensaje();
    Descargar(EstadoFacturacion.RegimenesFiscales,
        QStringLiteral("Ocurrió un error al obtener los regimenes fiscales "
                       "LNFacturacion.CargarComboRegimenFiscal: "),
        [](const wsFacturacionTimbradoSoap& ws) {
            return ws.ObtenerRegimenesFiscalesSAT(EstadoFacturacion.CFDI40);
        });
    const QString clave = Cliente.IdCliente > 0 ? Cliente.ClaveRegimenFiscal : QString();
    Pagina().LlenarCombo(EComboFactura::RegimenFiscal,
        ReglasFacturacion::ComboRegimenes(EstadoFacturacion.RegimenesFiscales,
            Pagina().Formulario().RFC, clave, EstadoFacturacion.CFDI40));
}

void CargarComboUsoCFDI(const QString& RFC, const QString& ClaveUso, const QString& ClaveRegimen)
{
    // Emptied before the download, so both early returns leave no uses listed for an earlier RFC.
    Pagina().VaciarCombo(EComboFactura::UsoCFDI);
    Pagina().OcultarMensaje();
    Descargar(EstadoFacturacion.UsosCFDI,
        QStringLiteral("Ocurrió un error al obtener los usos CFDi "
                       "LNFacturacion.CargarComboUsoCFDI: "),
        [](const wsFacturacionTimbradoSoap& ws) {
            return ws.ObtenerUsoCfdis(EstadoFacturacion.CFDI40);
        });
    // Only an error status stops here: after an exception the previous list is still in place and,
    // if correct, fills the combo again.
    if (!EstadoFacturacion.UsosCFDI.Correcta())
        return;
    const ReglasFacturacion::TCombo usos = ReglasFacturacion::ComboUsos(
        EstadoFacturacion.UsosCFDI, RFC, ClaveUso, ClaveRegimen, EstadoFacturacion.CFDI40);
    if (usos.Entradas.isEmpty()) {
        ShowMessage(QStringLiteral("El régimen fiscal del cliente o el RFC, no es correcto. Cambie "
                                   "el RFC o actualice el régimen fiscal del cliente."));
        return;
    }
    Pagina().LlenarCombo(EComboFactura::UsoCFDI, usos);
}

void edtRFCReceptorChange()
{
    const QString rfc = Pagina().Formulario().RFC;
    if (EstadoFacturacion.Cargando || rfc.isEmpty())
        return;
    // Shown in capitals first, because CargarComboRegimenFiscal reads the RFC back from the page.
    Pagina().MostrarRFC(rfc.toUpper());
    CargarComboRegimenFiscal(TCliente());
    // Read again because the refill can change RegimenesListados: 0 regimes give an empty key, 3
    // give "0".
    const TFormularioFactura forma = Pagina().Formulario();
    const QString regimen = forma.RegimenesListados == 0 ? QString() : QStringLiteral("0");
    CargarComboUsoCFDI(forma.RFC, QString(), regimen);
}

}
