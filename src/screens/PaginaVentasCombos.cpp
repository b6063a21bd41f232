/*
 * Reacts to the price list, unit and seller combos of the sales page and keeps the proposed manual
 * price in step with them. A change of list or unit looks the product up again and goes through
 * ProponerPrecio, which divides the list price by the unit factor. The chosen unit and its factor
 * live in Venta().UnidadProdSeleccionado, shared by the handlers here, so the unit has to be
 * stored there before the price is worked out. The handlers log errors without showing them.
 */
#include "core/Sesion.h"
#include "sales/CDClientesVenta.h"
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "masterdata/CDClientes.h"
#include "masterdata/LNConversionesUnidadesMedida.h"
#include "masterdata/LNUnidadesMedida.h"
#include "masterdata/LNVendedores.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "products/CDProductos.h"
#include "sales/VentaEnCurso.h"

#include <QComboBox>
#include <QSignalBlocker>

void TPaginaVentas::ConectarCombos()
{
    // activated fires only when the user picks an entry, so setting these two combos from code
    // does not run their handlers. The seller combo uses currentIndexChanged, which fires for code
    // too; that is why LlenarVendedores blocks its signals.
    connect(CajaClienteVenta->cbListaPrecios, &QComboBox::activated, this,
        [this] { cbListaPreciosChange(); });
    connect(cbUnidadProducto, &QComboBox::activated, this, [this] { cbUnidadProductoChange(); });
    connect(cbVendedor, &QComboBox::currentIndexChanged, this, [this] { cbVendedorChange(); });
}

int TPaginaVentas::ListaPreciosActual() const
{
    // Price lists count from 1 and combo rows from 0: the first row is list 1. With nothing
    // selected the index is -1 and the result is 0.
    return CajaClienteVenta->cbListaPrecios->currentIndex() + 1;
}

// The price of the product for the selected list, by the unit factor, as the price edit shows
// it; the typed-price mark is cleared since the price is the list's again.
void TPaginaVentas::ProponerPrecio(const TProducto& Producto, double Factor)
{
    // A factor of zero or less counts as 1, which avoids dividing by zero. A list price of 120
    // with a factor of 12 is proposed as 10.
    const double divisor = Factor > 0 ? Factor : 1;
    edtPrecioManual->setText(TextoDinero(Sesion().MascaraMoneda(),
        CDProductos::ObtenerPrecioProductoPorListaDePrecio(Producto, ListaPreciosActual())
            / divisor));
    edtPrecioManual->setModified(false);
}

void TPaginaVentas::cbListaPreciosChange()
{
    try {
        CajaClienteVenta->lblTipoCambioPrecio->setText(
            CDClientes::EstablecerMonedaListaPrecios(Venta(), ListaPreciosActual()));
        const QString numero = edtElementoABuscar->text().trimmed();
        // The currency label above is updated on either tab, but a price is proposed only where
        // the manual tab holds a product number.
        if (TabControl2->currentWidget() != tbitemManual || numero.isEmpty())
            return;
        const TProducto producto = CDProductos::ObtenerProductoPorNumero(numero);
        if (producto.IdProducto < 1)
            return;
        // The factor counts only while the selection is marked as using units; otherwise the list
        // price is proposed undivided.
        const TUnidadProducto& unidad = Venta().UnidadProdSeleccionado;
        ProponerPrecio(producto, unidad.UsaUnidades ? unidad.FactorConversion : 1);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " cbListaPreciosChange: " + MensajeDe(e));
    }
}

void TPaginaVentas::cbUnidadProductoChange()
{
    try {
        const TUnidadMedida unidad
            = LNUnidadesMedida::ObtenerUnidadMedidaPorDescripcion(cbUnidadProducto->currentText());
        lblClaveUnidadProducto->setText(unidad.ClaveUnidad);
        // Must precede ActualizarPrecioManualUnidad, which reads the unit key from here to find
        // the conversion factor.
        Venta().UnidadProdSeleccionado.UnidadVenta = unidad;
        ActualizarPrecioManualUnidad();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " cbUnidadProductoChange: " + MensajeDe(e));
    }
}

void TPaginaVentas::ActualizarPrecioManualUnidad()
{
    // The product comes from the edit of the tab in use. A scanned text is tried first as a
    // product number and then as a code; if neither finds a product, the factor and the price stay
    // as they were.
    TProducto producto;
    if (TabControl2->currentWidget() == tbitemManual) {
        producto = CDProductos::ObtenerProductoPorNumero(edtElementoABuscar->text().trimmed());
    } else {
        const QString codigo = edtCodigoEscaner->text().trimmed();
        producto = CDProductos::ObtenerProductoPorNumero(codigo);
        if (producto.IdProducto < 1)
            producto = CDProductos::ObtenerProductoPorCodigo(codigo);
    }
    if (producto.IdProducto < 1)
        return;
    TUnidadProducto& unidad = Venta().UnidadProdSeleccionado;
    const double factor = LNConversionesUnidadesMedida::ObtenerFactorConversion(
        unidad.UnidadVenta.ClaveUnidad, producto.Unidad);
    unidad.FactorConversion = factor > 0 ? factor : 1;
    ProponerPrecio(producto, unidad.FactorConversion);
}

// The unit choice of the product the manual tab just found: filled and shown for a product sold
// in units, hidden otherwise.
void TPaginaVentas::PrepararUnidadesProducto(const QString& Numero)
{
    layUnidadMedidaProducto->hide();
    lblClaveUnidadProducto->clear();
    TUnidadProducto& unidad = Venta().UnidadProdSeleccionado;
    // The previous product's unit is dropped before the lookup, so an unknown product, or one not
    // sold in units, ends with a factor of 1 and the choice hidden.
    unidad = TUnidadProducto();
    unidad.FactorConversion = 1;
    const TProducto p = CDProductos::ObtenerProductoPorNumero(Numero);
    if (p.IdProducto < 1 || !p.UsaUnidades)
        return;
    {
        // Filling the combo moves its index; the block keeps those changes from being announced
        // and ends with this scope.
        const QSignalBlocker bloqueo(cbUnidadProducto);
        unidad = LNUnidadesMedida::ValidarUsoDeUnidades(p.UsaUnidades, p.Unidad, p.IdUnidadMedida,
            p.ClaveUnidadVenta,
            { cbUnidadProducto, lblClaveUnidadProducto, layUnidadMedidaProducto, Layout70 });
    }
    // Comes after the assignment above, which replaces the whole selection, factor included, and
    // fills the key label read here.
    const double factor = LNConversionesUnidadesMedida::ObtenerFactorConversion(
        lblClaveUnidadProducto->text(), p.Unidad);
    unidad.FactorConversion = factor > 0 ? factor : 1;
}

void TPaginaVentas::MostrarVendedor(const QString& Nombre)
{
    lblNombreVendedor->setText(Nombre);
    lblNombreVendedorToolBar->setText(Nombre);
}

void TPaginaVentas::LlenarVendedores(const QStringList& Nombres, int Seleccionado)
{
    // Clearing and refilling would otherwise run cbVendedorChange for index changes the user did
    // not make. The block covers setCurrentIndex too, so the initial seller does not trigger a
    // lookup.
    const QSignalBlocker bloqueo(cbVendedor);
    cbVendedor->clear();
    cbVendedor->addItems(Nombres);
    cbVendedor->setCurrentIndex(Seleccionado);
}

void TPaginaVentas::cbVendedorChange()
{
    // The index is -1 when the combo has no selection, and then there is no name to look up.
    if (cbVendedor->currentIndex() < 0)
        return;
    try {
        LNVendedores::ObtenerIdVendedorServidor(
            Sesion().IdEmpresaActual(), cbVendedor->currentText());
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " cbVendedorChange: " + MensajeDe(e));
    }
}
