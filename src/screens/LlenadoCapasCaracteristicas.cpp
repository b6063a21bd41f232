/*
 * Answers whether a product is sold by layers or by variants and, if so, opens the choice modal on
 * those in stock. The four product functions differ in how they get the product and its unit
 * factor, and they all end in one template that reads the rows, fills the modal and opens it. The
 * package function leaves the choice of component to the modal itself.
 */
#include "screens/LlenadoCapasCaracteristicas.h"

#include "core/Logs.h"
#include "entities/EPaqueteDetalle.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "screens/ModalCapasCaracteristicas.h"

namespace {

// A record with IdProducto 0 counts as not found, and the same text is then tried as a product
// number. A text that matches one product each way gives the match by code.
TProducto ProductoDeCodigo(const QString& Codigo)
{
    const TProducto producto = CDProductos::ObtenerProductoPorCodigo(Codigo);
    return producto.IdProducto != 0 ? producto : CDProductos::ObtenerProductoPorNumero(Codigo);
}

double FactorProducto(const TProducto& Producto)
{
    // A product without units is shown one to one; the conversion is looked up only for a product
    // that uses them.
    return Producto.UsaUnidades ? CDConversionesUnidadesMedida::ObtenerFactorConversion(
               Producto.ClaveUnidadVenta, Producto.Unidad)
                                : 1;
}

// Runs a fill; the listed rows decide whether the modal opens or the stock message shows.
template <class Lista, class Leer, class Llenar>
bool Mostrar(const char* origen, Leer leer, Llenar llenar, TModalCapasCaracteristicas& Modal,
    const QString& Unidad)
{
    try {
        // Tells a product without rows from one whose rows are all out of stock, since the list is
        // empty in both cases.
        bool conFilas = false;
        const Lista filas = leer(&conFilas);
        if (!conFilas)
            return false;
        if (filas.empty()) {
            ShowMessage("El producto no se puede surtir por falta de Existencia.");
            return true;
        }
        // The fill comes before Abrir, which sizes the modal from the columns the fill leaves
        // visible.
        llenar(filas);
        Modal.Abrir(PaqueteDetalleVacio(), Unidad);
        return true;
    } catch (const std::exception& e) {
        // A failure in the read, the fill or the opening ends as false, the same answer as a
        // product without rows; only the log tells them apart.
        EscribirLogExcepciones(
            QString("Error al mostrar el producto ") + origen + ": " + MensajeDe(e));
        return false;
    }
}

bool Capas(TModalCapasCaracteristicas& Modal, const TProducto& Producto, double Factor,
    const QString& Unidad, const char* origen)
{
    return Mostrar<ACapa>(
        origen,
        [&](bool* conFilas) { return CDProductosCapas::CapasConExistencia(Producto, conFilas); },
        [&](const ACapa& capas) { Modal.LlenarCapas(capas, Factor); }, Modal, Unidad);
}

bool Caracteristicas(TModalCapasCaracteristicas& Modal, const TProducto& Producto, bool PorCodigo,
    double Factor, const QString& Unidad, const char* origen)
{
    return Mostrar<ACaracteristica>(
        origen,
        [&](bool* conFilas) {
            return CDProductosCaracteristicas::CaracteristicasConExistencia(
                Producto, PorCodigo, conFilas);
        },
        [&](const ACaracteristica& lista) { Modal.LlenarCaracteristicas(lista, Factor); }, Modal,
        Unidad);
}

}

bool MostrarCapasProductoPorCodigo(
    TModalCapasCaracteristicas& Modal, const QString& Codigo, const TUnidadCaptura& Unidad)
{
    return Capas(Modal, ProductoDeCodigo(Codigo), Unidad.Factor, Unidad.Descripcion,
        "LNProductosCapas.MostrarCapasProductoPorCodigo");
}

bool MostrarCaracteristicasProductoPorCodigo(
    TModalCapasCaracteristicas& Modal, const QString& Codigo, const TUnidadCaptura& Unidad)
{
    return Caracteristicas(Modal, ProductoDeCodigo(Codigo), true, Unidad.Factor, Unidad.Descripcion,
        "LNProductosCaracteristicas.MostrarCaracteristicasProductoPorCodigo");
}

bool MostrarCapasProducto(
    TModalCapasCaracteristicas& Modal, const TProducto& Producto, const QString& Unidad)
{
    return Capas(
        Modal, Producto, FactorProducto(Producto), Unidad, "LNProductosCapas.MostrarCapasProducto");
}

bool MostrarCaracteristicasProducto(
    TModalCapasCaracteristicas& Modal, const TProducto& Producto, const QString& Unidad)
{
    return Caracteristicas(Modal, Producto, false, FactorProducto(Producto), Unidad,
        "LNProductosCaracteristicas.MostrarCaracteristicasProducto");
}

bool MostrarModalCapasCaracteristicasPaquete(
    TModalCapasCaracteristicas& Modal, TPaqueteEnCaptura& Paquete)
{
    return Modal.MostrarSiguienteComponente(Paquete);
}
