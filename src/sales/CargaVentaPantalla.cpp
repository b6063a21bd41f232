#include "sales/CargaVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/settings/ContextoVenta.h"
#include "app/unidadTovanel.h"
#include "masterdata/CDClientes.h"
#include "masterdata/GanchosVentaCliente.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"
#include "sales/ImporteConLetraVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

TPaginaVentas* Pagina()
{
    return frmTovanel->tbitemMainPos;
}

void Fallo(const std::exception& e, const QString& texto)
{
    const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
    ShowMessage(mensaje);
    EscribirLogExcepciones(mensaje);
}

// The sale's currency and rate, after the customer's currency took the sale (last write).
void MostrarMoneda(const TPedido& p)
{
    VentaActiva().ValorTipoCambioVenta = p.ValorTipoCambio;
    VentaActiva().MonedaVenta.IdMoneda = LNMonedas::ObtenerIdMonedaPorClave(p.ClaveMoneda);
    TPaginaVentas* pagina = Pagina();
    if (!pagina->layTipoCambioVenta->isHidden())
        pagina->edtTipoCambioVenta->setText(TextoDecimalesEmpresa(p.ValorTipoCambio));
    pagina->edtTipoCambioVenta->setEnabled(false);
}

void MostrarClienteVista(const TClienteCargado& c)
{
    TCajaClienteVenta* caja = Pagina()->CajaClienteVenta;
    VentaActiva().IdClienteVenta = c.IdCliente;
    caja->edtClienteSeleccionado->setText(c.NumeroCliente);
    caja->edtRazonSocialCliente->setText(c.RazonSocial);
    const bool listaValida = c.PrecioProducto >= 1 && c.PrecioProducto <= 10;
    caja->cbListaPrecios->setCurrentIndex(listaValida ? c.PrecioProducto - 1 : 0);
    caja->lblTipoCambioPrecio->setText(CDClientes::EstablecerMonedaListaPrecios(c.PrecioProducto));
    caja->edtDescCliente->setText(LNCategoriaPrecios::ObtenerPorcDescCliente(c.CategoriaPrecio));
    VentaActiva().MonedaVenta.IdMoneda = c.IdMoneda;
    LNMonedas::ObtenerDatosMonedaCliente(c.IdMoneda);
}

void MostrarEncabezado(const TVentaCargada& v)
{
    TPaginaVentas* pagina = Pagina();
    pagina->lblSerieVentaValor->setText(v.Encabezado.Serie);
    pagina->lblFolioVenta->setText(v.Encabezado.Folio);
    pagina->memObservacionesVentaEncabezado->setPlainText(v.Encabezado.ObservacionesPedido);
    pagina->edtDescGlobal->setText(v.DescuentoGlobal);
    if (!v.NombreVendedor.isEmpty())
        pagina->MostrarVendedor(v.NombreVendedor);
}

// Lines, tax panel and totals of the loaded sale.
void MostrarLineas(const TVentaCargada& v)
{
    TPaginaVentas* pagina = Pagina();
    pagina->Captura().MostrarLineasGuardadas(v.Lineas);
    const TTotalesVenta totales = pagina->Captura().Totales();
    const double cuenta = double(v.Lineas.size());
    pagina->lblCantidadProductos->setText(
        v.Abierta ? FormatFloat(MascaraNumero, cuenta) : QString::number(v.Lineas.size()));
    pagina->lblDatoSubTotal->setText(FormatFloat(MascaraNumero, v.SubTotal));
    pagina->lblDatoIva->setText(totales.TextoIVA);
    pagina->lblDatoIeps->setText(totales.TextoIEPS);
    pagina->layDescuento->setVisible(v.Descuento > 0);
    if (v.Descuento > 0)
        pagina->lblTotalDescuento->setText(FormatFloat(MascaraNumero, v.Descuento));
    pagina->lblDatoTotal->setText(FormatFloat(MascaraNumero, v.Total));
    if (v.Total > 0)
        pagina->lblDatoimporteConLetra->setText(
            NumeroALetraVenta(v.Abierta ? RedondearDecimalesEmpresa(v.Total) : v.Total));
    pagina->lblCantidadProductosUnidades->setText(totales.CantidadUnidades);
    pagina->lblCantidadProductosUnidades->setToolTip(totales.SugerenciaCantidadUnidades);
}

// A finished sale shown read-only.
void MostrarVentaConsultada(int IdVenta)
{
    IdVentaMostrada = IdVenta;
    const TVentaCargada v = LeerVentaCargada(IdVenta, false);
    if (v.Encabezado.IdPedido != 0) {
        const TPedido& p = v.Encabezado;
        MostrarEncabezado(v);
        VentaActiva().MonedaVenta.Clave = p.ClaveMoneda;
        VentaActiva().MonedaVenta.DescripcionPlural
            = LNMonedas::ObtenerDescripcionPluralPorClave(p.ClaveMoneda);
        if (v.Cliente)
            MostrarClienteVista(*v.Cliente);
        MostrarMoneda(p);
        MostrarLineas(v);
    }
    TPaginaVentas* pagina = Pagina();
    TCajaClienteVenta* caja = pagina->CajaClienteVenta;
    for (QWidget* control :
        std::initializer_list<QWidget*> { pagina->edtCodigoEscaner, caja->edtClienteSeleccionado,
            caja->spdbtnBuscaClientesModal, pagina->edtElementoABuscar, pagina->edtCantidadProducto,
            pagina->spdbtnAgregarProducto, pagina->spdbtnBuscarProducto, pagina->edtDescGlobal })
        control->setEnabled(false);
    VentaActiva().VentaCargada = true;
    pagina->TeclasRapidasVentas(true);
    pagina->EliminarRegGridVentas.Habilitar(false);
    pagina->btnFocusEliminarProducto->hide();
    pagina->EliminarRegVentaCodigo.Habilitar(false);
    pagina->layFocusCodigo->hide();
    pagina->ConfirmarVenta.Habilitar(false);
    pagina->btnFocusEfectuarVenta->hide();
}

// The buttons of a sale that may be completed.
void HabilitarVentaAbierta()
{
    TPaginaVentas* pagina = Pagina();
    pagina->ConfirmarVenta.Habilitar(true);
    pagina->btnFocusEfectuarVenta->show();
    pagina->EliminarRegGridVentas.Habilitar(true);
    pagina->btnFocusEliminarProducto->show();
    pagina->EliminarRegVentaCodigo.Habilitar(true);
    pagina->layFocusCodigo->show();
}

void RecuperarNuevaVenta()
{
    TPaginaVentas* pagina = Pagina();
    pagina->DejarVenta(false);
    pagina->IniciarNuevaVenta();
    if (pagina->ValidarCajaAlIniciarVenta)
        pagina->ValidarCajaAlIniciarVenta();
}

}

void TCapturaVenta::MostrarLineasGuardadas(ALineaVenta Lineas)
{
    LimpiarDesgloseImpuestos(venta_);
    CalcularImpuestosVentaCargada(venta_, Lineas);
    Publicar(std::move(Lineas));
}

void CargarVentaPorId(int IdVenta)
{
    try {
        VentaActiva().IdVentaEnEspera = IdVenta;
        const TVentaCargada v = LeerVentaCargada(IdVenta, true);
        if (v.Encabezado.IdPedido != 0) {
            const TPedido& p = v.Encabezado;
            IdVendedorActual = p.IdVendedor;
            MostrarEncabezado(v);
            VentaActiva().DescuentoGlobalActual = StrToFloat(v.DescuentoGlobal);
            if (v.Cliente) {
                const TClienteCargado& c = *v.Cliente;
                CDClientes::MostrarClienteVenta(c.IdCliente, c.NumeroCliente, c.RazonSocial,
                    c.PrecioProducto, c.CategoriaPrecio, c.IdMoneda);
            }
            MostrarMoneda(p);
            MostrarLineas(v);
            VentaActiva().DescuentoTotalVenta = v.Descuento;
            VentaActiva().SubTotalVenta = v.SubTotal;
            VentaActiva().TotalVenta = v.Total;
            VentaActiva().ImporteCobrarVenta = v.Total;
        }
        HabilitarVentaAbierta();
    } catch (const std::exception& e) {
        Fallo(e, " Error al cargar la venta : ");
        RecuperarNuevaVenta();
    }
}

void CargarVentaSeleccionada(int IdVenta, const QString& Estatus)
{
    if (IdVenta <= 0) {
        ShowMessage("Favor de seleccionar una venta");
        return;
    }
    TPaginaVentas* pagina = Pagina();
    try {
        EscribirLogOperaciones("Se seleccionó y cargo una venta en pantalla ventas");
        pagina->DejarVenta(true);
        pagina->lblEstatusVenta->setText(Estatus);
        if (Estatus == "ABIERTO")
            CargarVentaPorId(IdVenta);
        else
            MostrarVentaConsultada(IdVenta);
    } catch (const std::exception& e) {
        Fallo(e, " Error al obtener la venta seleccionada : ");
    }
    frmTovanel->TabControl1->setEnabled(true);
    pagina->EnfocarCaptura();
}
