#include "screens/PaginaVentas.h"

#include "app/Logs.h"
#include "app/manager/DialogosGerente.h"
#include "app/manager/PanelClaveGerente.h"
#include "app/unidadTovanel.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "screens/BasculaVentas.h"
#include "screens/RejillaVenta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

TEntradaVenta TPaginaVentas::Entrada() const
{
    TEntradaVenta entrada;
    entrada.HayCliente = !CajaClienteVenta->edtClienteSeleccionado->text().isEmpty();
    entrada.ListaPrecios = CajaClienteVenta->cbListaPrecios->currentIndex() + 1;
    entrada.Observaciones = memObservacionesDetalleVenta->toPlainText();
    entrada.UsarBascula = Bascula->UsarBascula();
    entrada.LecturaBascula = Bascula->edtBascula->text().trimmed();
    return entrada;
}

void TPaginaVentas::Mostrar(const TResultadoCaptura& Resultado)
{
    if (Resultado.VaciarCodigo)
        edtCodigoEscaner->clear();
    switch (Resultado.Destino) {
    case TDestinoMensaje::ErrorCodigo:
        lblErrorCodigoCaptura->setText(Resultado.Mensaje);
        break;
    case TDestinoMensaje::InfoProducto:
        lblInfoProductoEncontrado->setText(Resultado.Mensaje);
        break;
    case TDestinoMensaje::Caja:
        ShowMessage(Resultado.Mensaje);
        break;
    case TDestinoMensaje::Ninguno:
        break;
    }
    switch (Resultado.Accion) {
    case TAccionCaptura::Agregada:
        DespuesDeAgregar();
        break;
    case TAccionCaptura::Preparada:
        edtElementoABuscar->setText(Resultado.Codigo);
        edtCantidadProducto->setText(Resultado.Cantidad);
        PrepararUnidadesProducto(Resultado.Codigo);
        edtPrecioManual->setText(Resultado.Precio);
        edtCantidadProducto->setFocus();
        break;
    case TAccionCaptura::BuscarProducto:
        AbrirBusqueda();
        break;
    case TAccionCaptura::ClaveGerente:
        AbrirClaveEliminarDetalle();
        break;
    default:
        break;
    }
}

// The buttons a sale with lines offers, and the code edit ready for the next code.
void TPaginaVentas::DespuesDeAgregar()
{
    if (captura_->Modelo().rowCount() == 0)
        return;
    lblEstatusVenta->setText("ABIERTO");
    ConfirmarVenta.Habilitar(true);
    btnFocusEfectuarVenta->setEnabled(true);
    EliminarHabilitado(true);
    layFocusCodigo->show();
    edtCodigoEscaner->clear();
    if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
}

void TPaginaVentas::edtCodigoEscanerExit()
{
    const QString codigo = edtCodigoEscaner->text();
    if (codigo.isEmpty())
        return;
    lblErrorCodigoCaptura->clear();
    const TResultadoCaptura resultado = captura_->EntradaCodigo(codigo, Entrada());
    if (resultado.Accion == TAccionCaptura::ElegirProducto) {
        MostrarProductosMismoCodigoVenta(codigo, resultado.Candidatos);
        return;
    }
    Mostrar(resultado);
    if (resultado.Destino == TDestinoMensaje::ErrorCodigo)
        edtCodigoEscaner->setFocus();
}

void TPaginaVentas::edtElementoABuscarExit()
{
    const QString codigo = edtElementoABuscar->text().trimmed();
    if (codigo.isEmpty() || trectBusquedaArticulo->isVisible())
        return;
    const TResultadoCaptura resultado = captura_->InsertaProducto(codigo, Entrada());
    if (resultado.Accion == TAccionCaptura::ElegirProducto) {
        edtElementoABuscar->clear();
        MostrarProductosMismoCodigoVenta(codigo, resultado.Candidatos);
        return;
    }
    Mostrar(resultado);
}

void TPaginaVentas::spdbtnAgregarProductoClick()
{
    TEntradaManual entrada;
    static_cast<TEntradaVenta&>(entrada) = Entrada();
    entrada.Codigo = edtElementoABuscar->text().trimmed();
    entrada.Cantidad = edtCantidadProducto->text();
    entrada.Precio = edtPrecioManual->text();
    entrada.PrecioEditado = edtPrecioManual->isModified();
    if (!layUnidadMedidaProducto->isHidden())
        entrada.ClaveUnidad = lblClaveUnidadProducto->text();
    const TResultadoCaptura resultado = captura_->AgregarProductoVenta(entrada);
    Mostrar(resultado);
    if (resultado.Accion != TAccionCaptura::Agregada)
        return;
    for (QLineEdit* edit : { edtElementoABuscar, edtCantidadProducto, edtPrecioManual })
        edit->clear();
    memObservacionesDetalleVenta->clear();
    lblInfoProductoEncontrado->clear();
    edtElementoABuscar->setFocus();
}

void TPaginaVentas::trectCodigosClick()
{
    trectCodigos->setChecked(true);
    TabControl2->setCurrentWidget(tbitemCodigoEscaner);
    lblErrorCodigoCaptura->clear();
    lblInfoProductoEncontrado->clear();
    edtCodigoEscaner->clear();
    EnfocarCaptura();
}

void TPaginaVentas::trectmanualClick()
{
    trectmanual->setChecked(true);
    TabControl2->setCurrentWidget(tbitemManual);
    lblErrorCodigoCaptura->clear();
    lblInfoProductoEncontrado->clear();
    for (QLineEdit* edit : { edtElementoABuscar, edtCantidadProducto, edtPrecioManual })
        edit->clear();
    memObservacionesDetalleVenta->clear();
    EnfocarCaptura();
}

void TPaginaVentas::EnfocarCaptura()
{
    if (CajaClienteVenta->edtClienteSeleccionado->text().isEmpty())
        CajaClienteVenta->edtClienteSeleccionado->setFocus();
    else if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
    else
        edtElementoABuscar->setFocus();
}

// The manager-key dialog with its line-deletion accept in place of the plain one.
void TPaginaVentas::AbrirClaveEliminarDetalle()
{
    TDialogosGerente* dialogos = frmTovanel->DialogosGerente;
    dialogos->EliminarDetalles = [this] { EliminarDetallesAutorizados(); };
    dialogos->trectModoGerente->RectanguloAceptar->hide();
    dialogos->trectModoGerente->RectanguloAceptarEliminar->show();
    dialogos->spdbtnModoGerenteClick();
}
