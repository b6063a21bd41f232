/*
 * Prepares a database, an open session and an empty sale for the capture tests, and gives them
 * short helpers to add products, taxes and settings and to read the grid. The capture object is
 * not built in SetUp but on the first call to Captura(), so a test can still change the sale and
 * replace hooks beforehand. Look-ups are cached outside the fixture, which is why the cache is
 * cleared at both ends of a test and after a setting is written.
 */
#pragma once

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "sales/CDPromociones.h"
#include "sales/CapturaVenta.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"
#include "support/SesionPrueba.h"

#include <optional>

// A station of company 1 (two decimals, regime 601) whose session opened on register 1 "Caja 1"
// of warehouse 3, selling to customer 7 in pesos at rate 1, with product 11 ("P11", barcode
// "7501", 100.00, own discount 10 %), product 12 ("7502") and product 13 whose barcode is "7502",
// and a package "PAQ1" for all customers. The capture runs with the real look-ups and services;
// only the internet check, today's rate and the price currency's rate are answered here.
class CapturaVentaPrueba : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales, ClaveRegimenFiscal) "
                    "VALUES (1, 2, '601')");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, BuscarImpuestosEn) "
                    "VALUES (1, 1, 'Producto / Paquete')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "IdAlmacen) VALUES ('1', 'Caja 1', 1, 1, 3)");
        // The company and register rows are inserted above so that the session finds them when it
        // opens.
        IniciarSesionPrueba(1, "Caja 1");
        venta.IdClienteVenta = 7;
        venta.IdVentaEnEspera = 0;
        venta.ClienteActual = TCliente();
        venta.ClienteActual.IdCliente = 7;
        venta.MonedaVenta = { 1, "MXN", "PESOS", true, true };
        venta.ValorTipoCambioVenta = 1;
        venta.DatosMonedaProducto.ValorTipoCambio = 1;
        venta.PorcDescuentoCliente = 0;
        venta.DescuentoGlobalActual = 0;
        venta.PromocionesContadasVenta.clear();
        venta.CantidadesPromocionVenta.clear();
        LimpiarDesgloseImpuestos(venta);
        InvalidarCacheCaptura();
        Producto(11, "P11", "7501", 100, 10);
        Producto(12, "7502", "B12", 50, 0);
        Producto(13, "P13", "7502", 60, 0);
        bd.Ejecutar("INSERT INTO IdsPaquetes (Codigo, IdCliente, IdEmpresa, AplicaTodosClientes) "
                    "VALUES ('PAQ1', 0, 1, '-1')");
        // Starts from the regular hooks of the sale and then replaces three, so that the tests
        // need neither a network nor a rate stored for today. A test that wants the online stock
        // check turns HayInternet on again.
        ganchos = GanchosCaptura(venta);
        ganchos.HayInternet = [] { return false; };
        ganchos.ValidarTipoCambioHoy = [] { return true; };
        ganchos.TipoCambioPrecio = [] { return TValorTipoCambio { 0, true, 1 }; };
    }

    void TearDown() override
    {
        // The capture was built on the sale and the hooks, so it goes first, before the sale is
        // emptied.
        captura.reset();
        venta.DetallesVentaActual.clear();
        LimpiarDesgloseImpuestos(venta);
        InvalidarCacheCaptura();
    }

    // `columnas` and `valores` extend the INSERT with further columns; both must begin with a
    // comma and list their items in the same order.
    void Producto(int id, const QString& codigo, const QString& barcode, double precio,
        double descuento, const QString& columnas = {}, const QString& valores = {}) const
    {
        // arg() fills the lowest marker still left, so the calls must follow the numbering. The id
        // goes into three places: both key columns and the description, "Producto 11" for product
        // 11.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, "
                                   "Descripcion, UnidadMedida, Precio1, Descuento, IdEmpresa%1) "
                                   "VALUES (%2, %2, '%3', '%4', 'Producto %2', 'PZA', %5, %6, 1%7)")
                        .arg(columnas)
                        .arg(id)
                        .arg(codigo, barcode)
                        .arg(precio)
                        .arg(descuento)
                        .arg(valores));
    }

    // `valores`: Tipo, Impuesto, TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden.
    void Impuesto(int producto, const QString& valores) const
    {
        // The seven values are pasted as SQL, so texts in `valores` must bring their own quotes.
        bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, "
                                   "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES "
                                   "(%1, %2)")
                        .arg(producto)
                        .arg(valores));
    }

    void Ajuste(const QString& clave, const QString& valor) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) "
                                   "VALUES ('%1', '%2', 1)")
                        .arg(clave, valor));
        // Without this a setting read earlier in the same test would keep its old value.
        InvalidarCacheCaptura();
    }

    // Builds the capture the first time it is asked for and returns that same one afterwards, so
    // lines add up over the calls of a test.
    TCapturaVenta& Captura()
    {
        if (!captura)
            captura.emplace(venta, ganchos);
        return *captura;
    }

    TEntradaVenta Entrada() const
    {
        TEntradaVenta e;
        e.HayCliente = true;
        return e;
    }

    // With `editado` false the price is passed along but not flagged as typed by the user.
    TEntradaManual Manual(const QString& codigo, const QString& cantidad,
        const QString& precio = {}, bool editado = false) const
    {
        TEntradaManual m;
        // Assigns just the base part, so the common entry data comes from Entrada() and the manual
        // fields are filled in below.
        static_cast<TEntradaVenta&>(m) = Entrada();
        m.Codigo = codigo;
        m.Cantidad = cantidad;
        m.Precio = precio;
        m.PrecioEditado = editado;
        return m;
    }

    // The texts of one grid column, row by row.
    QStringList Columna(int columna)
    {
        QStringList textos;
        for (int f = 0; f < Captura().Modelo().rowCount(); ++f)
            textos.append(Captura().Modelo().Texto(f, columna));
        return textos;
    }

    TVentaEnCurso venta; // the sale under test
    TGanchosCaptura ganchos;
    // Declared after the sale and the hooks, so it is destroyed before them even if TearDown did
    // not reset it.
    std::optional<TCapturaVenta> captura;
    ContestadorMensajes mensajes;
};
