/*
 * Downloads the SAT lists for the invoice form, keeps them in the invoicing's state and fills the
 * four combos from that state. Downloading touches neither the page nor the state, so it can run
 * on a worker; storing and filling belong to the main thread, in that order, because the combos
 * read only what was stored. A change of RFC goes through the whole path again for regimes and
 * uses, with counters in the state that tell a current reload from an overtaken one.
 */
#include "documents/CDFacturacion.h"

#include "core/Logs.h"
#include "documents/EstadoFacturacion.h"
#include "documents/GanchosPaginaFacturacion.h"
#include "documents/ReglasFacturacion.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"

namespace CDFacturacion {

namespace {

    using namespace wsFacturacionTimbrado;

    TGanchosPaginaFacturacion& Pagina()
    {
        return GanchosPaginaFacturacion();
    }

    // A download that came back (its error status logged under `texto`); nothing when it
    // raised, which is logged.
    template <class Descarga>
    auto Descargar(const QString& texto, Descarga descarga)
        -> std::optional<decltype(descarga(GetwsFacturacionTimbradoSoap()))>
    {
        // A raised error gives nullopt, while a list with an error status is still returned and
        // will replace the stored one. That is why CargarComboUsoCFDI asks Correcta() before it
        // uses the list.
        try {
            auto lista = descarga(GetwsFacturacionTimbradoSoap());
            if (!lista.Correcta())
                EscribirLogExcepciones(texto + TextoRedParaLog(lista.Mensaje()));
            return lista;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(texto + MensajeDe(e));
            return std::nullopt;
        }
    }

    template <class T>
    void Guardar(soap::RespuestaLista<T>& lista, std::optional<soap::RespuestaLista<T>>& nueva)
    {
        // An empty optional leaves the stored list as it was, whether the download raised or was
        // not asked for.
        if (nueva)
            lista = std::move(*nueva);
    }

}

TListasSAT DescargarListasSAT(bool CFDI40, bool ConMetodosYFormas)
{
    TListasSAT l;
    // Without this branch both optionals stay empty, so a reload for an RFC leaves the stored
    // payment lists alone.
    if (ConMetodosYFormas) {
        l.MetodosPago = Descargar(QStringLiteral("Ocurrió un error al obtener los métodos pago "
                                                 "LNFacturacion.CargarCombos: "),
            [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerMetodosPagoSAT(); });
        l.FormasPago = Descargar(QStringLiteral("Ocurrió un error al obtener las formas pago "
                                                "LNFacturacion.CargarCombos: "),
            [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerFormasPagosSAT(); });
    }
    l.RegimenesFiscales
        = Descargar(QStringLiteral("Ocurrió un error al obtener los regimenes "
                                   "fiscales LNFacturacion.CargarComboRegimenFiscal: "),
            [CFDI40](const wsFacturacionTimbradoSoap& ws) {
                return ws.ObtenerRegimenesFiscalesSAT(CFDI40);
            });
    l.UsosCFDI = Descargar(QStringLiteral("Ocurrió un error al obtener los usos CFDi "
                                          "LNFacturacion.CargarComboUsoCFDI: "),
        [CFDI40](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerUsoCfdis(CFDI40); });
    return l;
}

void GuardarListasSAT(TFacturacionEnCurso& Facturacion, TListasSAT Listas)
{
    TEstadoFacturacion& e = Facturacion.EstadoFacturacion;
    Guardar(e.MetodosPago, Listas.MetodosPago);
    Guardar(e.FormasPago, Listas.FormasPago);
    Guardar(e.RegimenesFiscales, Listas.RegimenesFiscales);
    Guardar(e.UsosCFDI, Listas.UsosCFDI);
}

void CargarCombos(const TFacturacionEnCurso& Facturacion, const TCliente& Cliente)
{
    Pagina().OcultarMensaje();
    const TEstadoFacturacion& estado = Facturacion.EstadoFacturacion;
    const ReglasFacturacion::TCombo metodos
        = ReglasFacturacion::ComboMetodos(estado.MetodosPago, Cliente.ClaveMetodoPago);
    Pagina().LlenarCombo(EComboFactura::MetodoPago, metodos);
    // The combo's index is also the index in the list: with Seleccion 2 the key is read from
    // MetodosPago[2]. Index 0 or below counts as no method chosen, as it does in the checks before
    // the invoice is sent.
    const bool ppd = metodos.Seleccion > 0
        && estado.MetodosPago[std::size_t(metodos.Seleccion)].c_MetodoPago == u"PPD";
    Pagina().LlenarCombo(EComboFactura::FormaPago,
        ReglasFacturacion::ComboFormas(estado.FormasPago, Cliente.ClaveFormaPago, ppd));
    CargarComboRegimenFiscal(Facturacion, Cliente);
    CargarComboUsoCFDI(Facturacion, Cliente.RFC, Cliente.ClaveUsoCFDI, Cliente.ClaveRegimenFiscal);
}

void CargarComboRegimenFiscal(const TFacturacionEnCurso& Facturacion, const TCliente& Cliente)
{
    Pagina().OcultarMensaje();
    const TEstadoFacturacion& estado = Facturacion.EstadoFacturacion;
    // The customer's regime counts only with an id above 0; otherwise the key goes empty. The RFC
    // comes from the page, not from Cliente, so the form must hold it before this call.
    const QString clave = Cliente.IdCliente > 0 ? Cliente.ClaveRegimenFiscal : QString();
    Pagina().LlenarCombo(EComboFactura::RegimenFiscal,
        ReglasFacturacion::ComboRegimenes(
            estado.RegimenesFiscales, Pagina().Formulario().RFC, clave, estado.CFDI40));
}

void CargarComboUsoCFDI(const TFacturacionEnCurso& Facturacion, const QString& RFC,
    const QString& ClaveUso, const QString& ClaveRegimen)
{
    // Emptied before the early returns below, so that uses listed for another RFC or regime do not
    // stay on offer.
    Pagina().VaciarCombo(EComboFactura::UsoCFDI);
    Pagina().OcultarMensaje();
    const TEstadoFacturacion& estado = Facturacion.EstadoFacturacion;
    if (!estado.UsosCFDI.Correcta())
        return;
    const ReglasFacturacion::TCombo usos
        = ReglasFacturacion::ComboUsos(estado.UsosCFDI, RFC, ClaveUso, ClaveRegimen, estado.CFDI40);
    // The list itself arrived well, but no use in it fits this RFC and regime; the user is told
    // and the combo stays empty.
    if (usos.Entradas.isEmpty()) {
        ShowMessage(QStringLiteral("El régimen fiscal del cliente o el RFC, no es correcto. Cambie "
                                   "el RFC o actualice el régimen fiscal del cliente."));
        return;
    }
    Pagina().LlenarCombo(EComboFactura::UsoCFDI, usos);
}

void edtRFCReceptorChange()
{
    TFacturacionEnCurso* facturacion = Pagina().Facturacion;
    const QString rfc = Pagina().Formulario().RFC;
    if (!facturacion || facturacion->EstadoFacturacion.Cargando || rfc.isEmpty())
        return;
    Pagina().MostrarRFC(rfc.toUpper());
    // The lists come back to the page they were asked for: not to a page left or opened again
    // meanwhile, and only the last of several reloads fills the combos.
    TEstadoFacturacion& estado = facturacion->EstadoFacturacion;
    const int apertura = estado.Apertura;
    // With reloads 4 and 5 both running, UltimaRecargaRFC is 5: the end of 4 is dropped and that
    // of 5 fills the combos, whichever comes back first.
    const int recarga = ++estado.UltimaRecargaRFC;
    // Counts the reloads still running; spdbtnGenerarFacturaClick refuses to send while it is
    // above 0.
    ++estado.RecargasRFC;
    IniciarTrabajador([apertura, recarga, cfdi40 = estado.CFDI40] {
        TListasSAT listas = DescargarListasSAT(cfdi40, false);
        // The lambda holds the worker's `listas` by reference and moves from it, so this call must
        // not return before the lambda has run.
        EjecutarEnHiloPrincipal([&] {
            TFacturacionEnCurso* f = Pagina().Facturacion;
            if (!f)
                return;
            TEstadoFacturacion& e = f->EstadoFacturacion;
            // Lowered before the check below, so that an overtaken reload gives its count back
            // too; otherwise "Generar" would go on waiting for it.
            --e.RecargasRFC;
            if (e.Apertura != apertura || e.UltimaRecargaRFC != recarga)
                return;
            GuardarListasSAT(*f, std::move(listas));
            // Regimes go first: the form read next tells how many were listed, and that decides
            // whether the uses get an empty key or "0".
            CargarComboRegimenFiscal(*f, TCliente());
            const TFormularioFactura forma = Pagina().Formulario();
            const QString regimen = forma.RegimenesListados == 0 ? QString() : QStringLiteral("0");
            CargarComboUsoCFDI(*f, forma.RFC, QString(), regimen);
        });
    });
}

}
