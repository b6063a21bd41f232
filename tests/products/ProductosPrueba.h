/*
 * Builds canned rows of the commercial service and hands them to the fake central, so that a test
 * can run a product download without the real one. In the download test, each answer is a list
 * whose first row comes from EstadoProductos or EstadoImpuestos, with data rows from Producto or
 * Impuesto after it where there are any. ResponderProductos and ResponderImpuestos are called
 * before the download under test, and Articulos and Impuestos then read back what reached the
 * tables.
 */
#pragma once

#include "core/EstacionPrueba.h"
#include "services/wsComercial.h"
#include "support/SesionPrueba.h"

#include <vector>

// Builders of the commercial service's product and tax rows, and a station whose fake central
// answers the product operations.
inline wsComercial::clProductoComercial Producto(int id, const char* codigo,
    const char* barcode = "", const char* estatus = "ACTIVO", int empresa = 1)
{
    // Only Precio1 and Precio10 are given a price here; a test that needs another list sets it on
    // the returned row.
    wsComercial::clProductoComercial p;
    p.CIDProducto = id;
    p.Codigo = codigo;
    p.Descripcion = QStringLiteral("Producto %1").arg(id);
    p.CodigoProducto = barcode;
    p.UnidadMedida = "PZA";
    p.EstatusProducto = estatus;
    p.IdEmpresa = empresa;
    p.Precio1 = soap::Decimal::DesdeTexto(std::string_view("12.50"));
    p.Precio10 = soap::Decimal::DesdeTexto(std::string_view("99.90"));
    return p;
}

// A status row has the type of a product row: the state travels in CIDProducto and its text in
// Codigo.
inline wsComercial::clProductoComercial EstadoProductos(int estado = 0, const char* texto = "")
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = estado;
    p.Codigo = texto;
    return p;
}

// The defaults describe a 0.16 transferred tax applied on sale; `baja` true marks the row as
// withdrawn.
inline wsComercial::clProductoImpuestoComercial Impuesto(
    int id, int producto, const char* impuesto, const char* tasa = "0.16", bool baja = false)
{
    wsComercial::clProductoImpuestoComercial i;
    i.IdProductoImpuesto = id;
    i.IdProducto = producto;
    i.Tipo = "Traslado";
    i.Impuesto = impuesto;
    i.TipoFactor = "Tasa";
    i.TasaOCuota = soap::Decimal::DesdeTexto(std::string_view(tasa));
    i.Desglosar = "Si";
    i.AplicarEn = "Venta";
    i.Orden = 1;
    i.Baja = baja;
    return i;
}

// Tax rows have their own status fields, so a non-zero state also fills the message, and 0 leaves
// it empty.
inline wsComercial::clProductoImpuestoComercial EstadoImpuestos(int estado = 0)
{
    wsComercial::clProductoImpuestoComercial i;
    i.IdRespuesta = estado;
    i.MensajeRespuesta = estado ? "Impuestos no disponibles" : "";
    return i;
}

class ProductosPrueba : public EstacionPrueba {
protected:
    void SetUp() override
    {
        // The base station goes first, then company 1, which is also the default company of the
        // rows that Producto builds.
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia) VALUES (1, 1)");
        IniciarSesionPrueba(1);
    }

    void ResponderProductos(
        const std::vector<wsComercial::clProductoComercial>& lista, bool completa = true)
    {
        // `completa` must match the download being tested: the full one and the one by
        // modification date call different operations.
        central.Responder("wsComercial.asmx",
            completa ? "ObtenerProductosPorVendedorPorEmpresa"
                     : "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa",
            lista);
    }

    void ResponderImpuestos(
        const std::vector<wsComercial::clProductoImpuestoComercial>& lista, bool completa = true)
    {
        central.Responder("wsComercial.asmx",
            completa ? "ObtenerProductosImpuestosPorEmpresa"
                     : "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion",
            lista);
    }

    QStringList Articulos() const
    {
        // Columns come back joined by bars, so product 12 without a barcode reads "12|P-2||1".
        return bd.Filas("SELECT ID, Codigo, Barcode, IdEmpresa FROM IdsArticulos ORDER BY ID");
    }

    QStringList Impuestos() const
    {
        return bd.Filas("SELECT IDProductoImpuesto, IDProducto, Impuesto FROM "
                        "idsProductosImpuestos ORDER BY 1");
    }
};
