/*
 * Prepares a station on which tests can build an agile sale. Set-up resets the inherited sale and
 * stores the order statuses, the numbering and two products; the helpers then build a product
 * entry, create an order header and read the stored folio. The helpers rely on the rows written by
 * set-up, so a derived fixture must call this SetUp before using them.
 */
#pragma once

#include "CapturaVentaPrueba.h"
#include "core/Sesion.h"
#include "core/registers/CDCajas.h"
#include "masterdata/CDEmpresas.h"
#include "products/CDProductos.h"
#include "sales/CDVentaAgil.h"
#include "sales/VentaEnCurso.h"

// The agile sale of the capture station: customer 7 on list 1 in pesos at rate 1, register 1
// of company 1 numbering with series "A" from folio 15, and product 20 at 33.34 with its own
// 10 % discount, product 21 at 10 without one.
class VentaAgilPrueba : public CapturaVentaPrueba {
protected:
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        venta.ClienteVenta = TCliente();
        venta.ClienteVenta.IdCliente = 7;
        venta.ClienteVenta.PrecioProducto = 1;
        venta.MonedaClienteVentaAgil = TDatosMoneda();
        venta.MonedaClienteVentaAgil.Moneda.Clave = "MXN";
        venta.MonedaClienteVentaAgil.ValorTipoCambio = 1;
        // Copied only after the customer's currency is filled in, so both start as MXN at rate 1.
        venta.MonedaListaPreciosVentaAgil = venta.MonedaClienteVentaAgil;
        venta.MonedasPagoVentaAgil.clear();
        CDVentaAgil::LimpiarVentaAgil(venta);
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieVenta = 'A', FolioVenta = '15'");
        Producto(20, "P20", "7520", 33.34, 10);
        Producto(21, "P21", "7521", 10, 0);
    }

    // The agile sale is emptied before the base fixture is taken down, so no lines or payment
    // currencies pass to the next test.
    void TearDown() override
    {
        CDVentaAgil::LimpiarVentaAgil(venta);
        venta.MonedasPagoVentaAgil.clear();
        CapturaVentaPrueba::TearDown();
    }

    // The product is read back from the database, so it has to be stored before the entry is
    // built.
    TEntradaDetalleAgil Entrada(int idProducto, double cantidad = 1) const
    {
        TEntradaDetalleAgil e;
        e.Producto = CDProductos::ObtenerProductoPorIdProducto(idProducto);
        e.Cantidad = cantidad;
        e.ClaveRegimenFiscal = "601";
        e.BuscarImpuestosEn = Sesion().EmpresaExtra().BuscarImpuestosEn;
        return e;
    }

    // The header the screen creates for the first product.
    TPedido NuevoEncabezado() const
    {
        // Register and company are read again on each call, so the folio and series follow what
        // the database holds at that moment.
        const TCaja caja = CDCajas::ObtenerCajaPorIdCaja(1, 1);
        const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(1);
        return CDVentaAgil::Agregar(3, 7, 1, "MXN", 1, "MXN", false,
            CDCajas::ObtenerFolioVentaCaja(caja, empresa),
            CDCajas::ObtenerSerieVentaCaja(caja, empresa), caja, empresa, 4, "  ref 1 ");
    }

    QString Folio() const
    {
        // Reads the stored value, not one kept in memory; with no row, value(0) yields an empty
        // string instead of failing.
        return bd.Filas("SELECT FolioVenta FROM idsInformacionVendedor").value(0);
    }
};
