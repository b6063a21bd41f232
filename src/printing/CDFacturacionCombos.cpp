#include "printing/CDFacturacion.h"

#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/EstadoFacturacion.h"
#include "printing/PaginaFacturacion.h"
#include "printing/ReglasFacturacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace CDFacturacion {

namespace {

    using namespace wsFacturacionTimbrado;

    TPaginaFacturacion* Pagina()
    {
        return frmTovanel->tbiFacturacion;
    }

    void OcultarMensaje()
    {
        Pagina()->lblMensajeFacturacion->clear();
        Pagina()->lblMensajeFacturacion->hide();
    }

    void Llenar(QComboBox* combo, const ReglasFacturacion::TCombo& datos)
    {
        combo->clear();
        combo->addItems(datos.Entradas);
        combo->setCurrentIndex(datos.Seleccion);
        combo->setEnabled(datos.Habilitado);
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

void CargarCombos(const TCliente& Cliente)
{
    OcultarMensaje();
    TEstadoFacturacion& estado = EstadoFacturacion;
    Descargar(estado.MetodosPago,
        QStringLiteral("Ocurrió un error al obtener los métodos pago LNFacturacion.CargarCombos: "),
        [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerMetodosPagoSAT(); });
    const ReglasFacturacion::TCombo metodos
        = ReglasFacturacion::ComboMetodos(estado.MetodosPago, Cliente.ClaveMetodoPago);
    Llenar(Pagina()->cbMetodoPagoFactura, metodos);
    const bool ppd = metodos.Seleccion > 0
        && estado.MetodosPago[std::size_t(metodos.Seleccion)].c_MetodoPago == u"PPD";
    Descargar(estado.FormasPago,
        QStringLiteral("Ocurrió un error al obtener las formas pago LNFacturacion.CargarCombos: "),
        [](const wsFacturacionTimbradoSoap& ws) { return ws.ObtenerFormasPagosSAT(); });
    Llenar(Pagina()->cbFormaPagoFactura,
        ReglasFacturacion::ComboFormas(estado.FormasPago, Cliente.ClaveFormaPago, ppd));
    Pagina()->cbFormaPagoFactura->setFocus();
    CargarComboRegimenFiscal(Cliente);
    CargarComboUsoCFDI(Cliente.RFC, Cliente.ClaveUsoCFDI, Cliente.ClaveRegimenFiscal);
}

void CargarComboRegimenFiscal(const TCliente& Cliente)
{
    OcultarMensaje();
    Descargar(EstadoFacturacion.RegimenesFiscales,
        QStringLiteral("Ocurrió un error al obtener los regimenes fiscales "
                       "LNFacturacion.CargarComboRegimenFiscal: "),
        [](const wsFacturacionTimbradoSoap& ws) {
            return ws.ObtenerRegimenesFiscalesSAT(EstadoFacturacion.CFDI40);
        });
    const QString clave = Cliente.IdCliente > 0 ? Cliente.ClaveRegimenFiscal : QString();
    Llenar(Pagina()->cbRegimenFiscalFactura,
        ReglasFacturacion::ComboRegimenes(EstadoFacturacion.RegimenesFiscales,
            Pagina()->edtRFCReceptor->text(), clave, EstadoFacturacion.CFDI40));
}

void CargarComboUsoCFDI(const QString& RFC, const QString& ClaveUso, const QString& ClaveRegimen)
{
    QComboBox* combo = Pagina()->cbUsoCFDIFactura;
    combo->clear();
    OcultarMensaje();
    Descargar(EstadoFacturacion.UsosCFDI,
        QStringLiteral("Ocurrió un error al obtener los usos CFDi "
                       "LNFacturacion.CargarComboUsoCFDI: "),
        [](const wsFacturacionTimbradoSoap& ws) {
            return ws.ObtenerUsoCfdis(EstadoFacturacion.CFDI40);
        });
    if (!EstadoFacturacion.UsosCFDI.Correcta())
        return;
    const ReglasFacturacion::TCombo usos = ReglasFacturacion::ComboUsos(
        EstadoFacturacion.UsosCFDI, RFC, ClaveUso, ClaveRegimen, EstadoFacturacion.CFDI40);
    if (usos.Entradas.isEmpty()) {
        ShowMessage(QStringLiteral("El régimen fiscal del cliente o el RFC, no es correcto. Cambie "
                                   "el RFC o actualice el régimen fiscal del cliente."));
        return;
    }
    Llenar(combo, usos);
}

void edtRFCReceptorChange()
{
    QLineEdit* caja = Pagina()->edtRFCReceptor;
    if (EstadoFacturacion.Cargando || caja->text().isEmpty())
        return;
    caja->setText(caja->text().toUpper());
    CargarComboRegimenFiscal(TCliente());
    const QString regimen
        = Pagina()->cbRegimenFiscalFactura->count() == 0 ? QString() : QStringLiteral("0");
    CargarComboUsoCFDI(caja->text(), QString(), regimen);
}

}
