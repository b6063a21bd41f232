/*
 * Builds the data and the printing surroundings that a sale ticket needs, and gives tests short
 * helpers to store a sale and read back what was printed. SetUp fills the database, signs in and
 * sends output to a temporary folder. A test then stores the ticket configuration, the sale, its
 * lines, its charge and its payments, tied together by the sale id, and calls the code that
 * prints. The result is read from two places: the text lines in the shared MemoFormato() buffer
 * and the files in the spool folder.
 */
#pragma once

#include "core/settings/ContextoVenta.h"
#include "masterdata/EstacionMonedas.h"
#include "masterdata/VendedoresUsuario.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "sales/CapturaVenta.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>

// One seeded station for the sale and reprint tickets: company 1 "Tienda Uno" in pesos, looking
// for taxes by product or package with price list 1 in pesos, signed in on register 2 "Caja
// Centro" of warehouse 5 whose seller is 7, sellers 4 (Luis) and 7 (Ana, the cashier), two
// products (11 with a broken-down IVA of 16 %), package 30 and customer 70; the spool is the
// ticket printer.
class TicketVentaPrueba : public EstacionMonedas {
protected:
    void SetUp() override
    {
        // The base goes first because the statements below need the window and the database it
        // prepares, including a row for company 1: the UPDATE further down changes that row and
        // would do nothing without it.
        EstacionMonedas::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        // The printer was appended, so the last index selects it whatever the combo already held.
        impresoras->setCurrentIndex(impresoras->count() - 1);
        // The RFC is stored with blanks around the ampersand, while the full ticket expects
        // TUN&010101AAA, so the removal of those blanks is tested too.
        bd.Ejecutar("UPDATE IdsEmpresa SET RazonSocial = 'Tienda Uno SA de CV', RFC = "
                    "'TUN & 010101AAA', CorreoContacto = 'ventas@tiendauno.mx', RegimenFiscal = "
                    "'General de Ley', CP = '72000', Calle = 'Reforma 1', NoExt = '5', Colonia = "
                    "'Centro', Ciudad = 'Puebla', Municipio = 'Puebla', Estado = 'Puebla', "
                    "Telefono = '222 111 2233' WHERE IdEmpresa = 1");
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa, Calle, NoExt, NoInt, "
                    "Colonia, Ciudad, Municipio, Estado, Pais, CP, Telefono) VALUES (5, 'Centro', "
                    "1, 'Av. Juárez', '10', 'B', 'Centro', 'Puebla', 'Puebla', 'Pue', 'México', "
                    "'72000', '222 555 0101')");
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                    "VALUES (4, 'Luis', 1), (7, 'Ana', 1)");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdAlmacen, "
                    "TipoCaja, IdEmpresa) VALUES (7, 2, 'Caja Centro', 5, 1, 1)");
        // The name must match the register row stored just above.
        IniciarSesionPrueba(1, "Caja Centro");
        CDConfiguracion::CargarComboVendedores();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (11, 11, 'A-11', 'Café molido', 1), (12, 12, 'B-12', 'Azúcar', 1)");
        // Tax for product 11 alone: product 12 and package 30 get no row, so the tax amount on a
        // ticket tells which lines were counted.
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1)");
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (30, 'PQ-30', 'Desayuno', 1)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa) VALUES (1, 70, 'C-70', 'Cliente Setenta', 1)");
        // Placed after the direct inserts, which bypass the program, so that nothing cached before
        // them is used in their place.
        InvalidarCacheCaptura();
    }

    void TearDown() override
    {
        // Has to happen before the members are destroyed: the temporary folder goes away with the
        // fixture, while this setting and the memo are global and would reach the next test.
        EstablecerCarpetaSpool(QString());
        MemoFormato().Clear();
    }

    // The type-1 configuration with every flag set; `extra` overrides columns ("Col = 'v'").
    void Configuracion(const QString& extra = {}) const
    {
        // Flags are text, '-1' for on and '0' for off. LogoTipo, ObservacionesDetalle and
        // TipoCambio start off, so a test that wants the line remarks passes ObservacionesDetalle
        // = '-1' in extra. The double break in the footer text prints as an empty line between its
        // two sentences.
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, LogoTipo, RazonSocial, NombreEmpresa, RFC, RegimenFiscal, "
                    "Telefono, CorreoContacto, LugarExpedicion, FuenteLugarExpedicion, "
                    "CamposLugarExpedicion, TelefonoAlmacen, ObservacionesPedido, DatosCliente, "
                    "CamposDatosCliente, DiasCredito, UnidadProducto, PrecioUnitario, "
                    "ObservacionesDetalle, PorcDescuentoDetalle, NumeroArticulos, SubTotal, "
                    "DesglosarDescuentos, ImporteImpuestos, DesglosarImpuestos, ImporteTotal, "
                    "ImporteConLetra, ImporteFormaPago, TipoCambio, MensajePie, CortarPapel, "
                    "AbrirCajon) VALUES (1, 1, 10, '0', '-1', '-1', '-1', '-1', '-1', '-1', '-1', "
                    "'A', 'Almacen,Calle,NoExt,NoInt,Colonia,Ciudad,Estado', '-1', '-1', '-1', "
                    "'NumeroCliente,RazonSocial', '-1', '-1', '-1', '0', '-1', '-1', '-1', '-1', "
                    "'-1', '-1', '-1', '-1', '-1', '0', 'Gracias por su compra<br/><br/>Vuelva "
                    "pronto', '-1', '-1')");
        // The UPDATE has no WHERE, which is enough while a test stores a single configuration.
        if (!extra.isEmpty())
            bd.Ejecutar("UPDATE IdsConfiguracionTicket SET " + extra);
    }

    // A stored sale of customer 70 by seller 4 in warehouse 5, finished 05/03/2024 11:30:15.
    void Venta(int id, const QString& moneda = "MXN", double descuento = 0) const
    {
        // %1 fills ID, NumeroOrden and FolioVenta, so sale 1 gets order V1 and folio 1. The remark
        // is stored with a blank at both ends and the ticket shows it trimmed.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidos (ID, IdEstatus, NumeroOrden, Serie, "
                                   "FolioVenta, FechaTermino, IDCliente, IdVendedor, ClaveMoneda, "
                                   "ValorTipoCambio, IdAlmacen, IdEmpresa, DescuentoTotal, "
                                   "ObservacionesPedido, Enviado, Pendiente, CorteCajaRealizado) "
                                   "VALUES (%1, '2', 'V%1', 'V', '%1', "
                                   "'05/03/2024 11:30:15', 70, 4, '%2', 1, 5, 1, %3, ' Entregar "
                                   "en tienda ', 0, '0', 0)")
                        .arg(id)
                        .arg(moneda)
                        .arg(descuento));
    }

    // Product (or, with producto 0, package 30) line of sale `id`.
    void Linea(int id, int producto, double cantidad, double subTotal, double total,
        bool baja = false, const QString& observaciones = {}) const
    {
        // Values are chained in marker order, because arg() replaces the lowest marker left; %4
        // stands twice and fills both quantities. cantidad can't be 0, as it divides subTotal: 2
        // units for 100 store a unit price of 50. The gap between total and subTotal is the tax of
        // the line, 116 - 100 = 16. observaciones goes into the SQL as it is, so it must hold no
        // single quote and no marker.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, IdPaquete, "
                                   "Cantidad, SubTotal, Total, PorcDescuento, ClaveUnidad, "
                                   "ObservacionesDetalle, Baja, PrecioUnitarioOriginal, "
                                   "CantidadBase) VALUES (%1, %2, %3, %4, %5, %6, 5, 'PZA', '%7', "
                                   "%8, %9, %4)")
                        .arg(id)
                        .arg(producto)
                        .arg(producto == 0 ? 30 : 0)
                        .arg(cantidad)
                        .arg(subTotal)
                        .arg(total)
                        .arg(observaciones)
                        .arg(baja ? 1 : 0)
                        .arg(subTotal / cantidad));
    }

public:
    // The charge: 1 credit (with "SI" when paid at sale time) or 2 cash.
    void Cargo(int id, int tipo, const QString& contienePago = {}) const
    {
        // Public, like Pago, because the payment cases call both from lambdas outside the class.
        bd.Ejecutar(QStringLiteral("INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, "
                                   "Referencia, TipoPagoCreCon, ContienePagoVentaCredito) VALUES "
                                   "('C', %1, 'Monto Total Pedido Nuevo', %2, '%3')")
                        .arg(id)
                        .arg(tipo)
                        .arg(contienePago));
    }

    // Stores a payment in its own currency; tasa is what one unit is worth in the currency of the
    // sale, so 8.3 dollars at 20 cover 166 pesos.
    void Pago(int id, const QString& tipo, double importe, const QString& clave = "MXN",
        const QString& extranjera = {}, double tasa = 1) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, "
                                   "Referencia, TipoPago, ImporteMovimiento, IdAlmacen, "
                                   "ClaveMoneda, MonedaExtranjera, ValorTipoCambio) VALUES ('A', "
                                   "%1, 'PAGO', '%2', %3, 5, '%4', '%5', %6)")
                        .arg(id)
                        .arg(tipo)
                        .arg(importe)
                        .arg(clave, extranjera)
                        .arg(tasa));
    }

protected:
    // Sorted by name, and the names start with a zero-padded number, so a test can compare the
    // list in a fixed order.
    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    // The lines from the first one that starts with `desde`, `n` of them.
    static QStringList Tramo(const QStringList& lineas, const QString& desde, int n)
    {
        // The first match wins, and leading blanks count: "     Total" finds the total line and
        // passes over "Total Cambio". Near the end of the ticket fewer than n lines may come back.
        for (qsizetype i = 0; i < lineas.size(); ++i)
            if (lineas[i].startsWith(desde))
                return lineas.mid(i, n);
        // No match gives an empty list, so the comparison in the test fails with a readable
        // difference.
        return {};
    }

    TempDir spool;
};
