#include "screens/PaginaVentas.h"

#include "app/EstadoAplicacion.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Mensajes.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/ModalCapasCaracteristicas.h"

#include <QStackedWidget>

#include <optional>

namespace {

QString TextoTasa(double Valor)
{
    return FormatFloat(MascaraNumero, Valor).remove(',');
}

std::optional<double> LeerTasa(const QString& Texto)
{
    try {
        return StrToFloat(Texto);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}

void TPaginaVentas::ConectarTipoCambio()
{
    TGanchosTipoCambio& ganchos = GanchosTipoCambio();
    ganchos.ReanudarProducto = [this] { ReanudarProductoTrasTipoCambio(); };
    ganchos.ReanudarPago = [this] { trectCatalogoDinamico->ReanudarTrasTipoCambio(); };
    ganchos.CancelarPago = [this] { trectCatalogoDinamico->CancelarTrasTipoCambio(); };
    connect(spdbtnEditarTipoCambioVenta, &QPushButton::clicked, this,
        [this] { spdbtnEditarTipoCambioVentaClick(); });
}

void TPaginaVentas::ReanudarProductoTrasTipoCambio()
{
    if (!recCapasCaracteristicas->isHidden())
        recCapasCaracteristicas->spdbtnAceptarSeleccionClick();
    else if (TabControl2->currentWidget() == tbitemManual)
        spdbtnAgregarProductoClick();
    else
        edtCodigoEscanerExit();
}

void TPaginaVentas::spdbtnEditarTipoCambioVentaClick()
{
    if (!imgEditarTipoCambioVenta->isHidden()) {
        edtTipoCambioVenta->setEnabled(true);
        edtTipoCambioVenta->setFocus();
        imgEditarTipoCambioVenta->hide();
        imgGuardarTipoCambioVenta->show();
        return;
    }
    const QString texto = edtTipoCambioVenta->text().trimmed();
    if (texto.isEmpty())
        return;
    const std::optional<double> valor = LeerTasa(texto);
    if (!valor) {
        ShowMessage("Favor de ingresar un valor válido!");
        edtTipoCambioVenta->setText(TextoTasa(Venta().ValorTipoCambioVenta));
        return;
    }
    // The row keeps the company's decimals: a rate that rounds to the same one is no change.
    const double nuevo = RedondearDecimalesEmpresa(*valor);
    if (nuevo != RedondearDecimalesEmpresa(Venta().ValorTipoCambioVenta)) {
        const TRespuesta r
            = LNTiposCambios::ModificarValorTipoCambio(Venta().IdValorTipoCambioVenta, nuevo);
        if (r.IdRespuesta != 0) {
            ShowMessage(r.MensajeRespuesta);
            edtTipoCambioVenta->setText(TextoTasa(Venta().ValorTipoCambioVenta));
        } else
            Venta().ValorTipoCambioVenta = nuevo;
    }
    TerminarEdicionTipoCambio();
    if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
    else
        edtElementoABuscar->setFocus();
}

void TPaginaVentas::TerminarEdicionTipoCambio()
{
    edtTipoCambioVenta->setEnabled(false);
    imgEditarTipoCambioVenta->show();
    imgGuardarTipoCambioVenta->hide();
}
