/*
 * Builds a complete shop in the station's database, so that a test can sell, return, skim and cut
 * through the real window without loading anything itself. SetUp runs the base fixture, then
 * inserts registers, payment forms, customers, permissions, products, layers, packages and the
 * scale format, and finally selects the spool printer and shows the sales tab. The Agregar
 * overloads turn the plain records of the day's catalogue into rows, and Promocion adds the
 * promotion of a product that has one. Rows refer to each other by fixed ids, so changing an id
 * here means changing it wherever it is repeated. TearDown waits for the workers and then resets
 * the spool folder and the connection target.
 */
#pragma once

#include "CatalogoDia.h"
#include "cashoffice/PuertaSkims.h"
#include "core/Sesion.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/EstacionMonedas.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DestinoImpresion.h"
#include "sales/CapturaVenta.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaVentas.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/SesionPrueba.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// A shop of company 1 (pesos, dollars at 17.50 today) on the morning of 05/03/2024, offline:
// register 1 "Caja 1" of warehouse 3 (cash series "A" at folio 15, credit "CR" at 7, open for
// agile sales too) sold by user 7, and the returns register 5 "Dev 1" (series "D" at 10). The
// register takes cash ("01"), card ("04"), transfer ("03") and dollars ("USD"). The products of
// CatalogoDia (pieces "PZA", boxes "CJA", kilograms "KG") with the lots and series of CapasDia in
// warehouse 3, whose scale prints "EAN-13" labels of prefix 20 (code, then grams, then a digit),
// and the packages PaqueteKitDia and PaqueteJarabeDia, sold to the counter customer C7 or to C11
// with the 10 % of its category "Mayoreo", both with their fiscal data (C7 the generic RFC of
// regime 616, C11 a company of regime 601) and every product with its SAT keys, so that a sale
// can be invoiced; the skim concepts "Fondo inicial", "Cambio" and
// "Gastos"; the seller may discount a line and the whole sale. The tickets print to a spool folder.
class TiendaDia : public EstacionMonedas {
protected:
    // The base fixture goes first because every insert below uses the database it prepares.
    // Monetary amounts in the records are in cents and are written to the tables as pesos with two
    // decimals.
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        // Port 1 of the local machine takes the place of the host used to tell whether there is a
        // connection, which keeps the shop offline; TearDown sets the usual host again.
        EstablecerDestinoInternet("127.0.0.1", 1);
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        // The folios are the next numbers to hand out, so the first cash sale is A-15 and the
        // first credit sale CR-7. TipoCaja separates the selling register (1) from the returns
        // register (2), and both belong to warehouse 3, where CapasDia gets its stock.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdEmpresa, "
                    "TipoCaja, SerieVenta, FolioVenta, SerieVentaCredito, FolioVentaCredito, "
                    "IdAlmacen, IdUsuarioVendedor, Almacen) VALUES (20, '1', 'Caja 1', 1, 1, "
                    "'A', '15', 'CR', '7', 3, '7', 'Centro'), (22, '5', 'Dev 1', 1, 2, 'D', "
                    "'10', 'DC', '20', 3, '7', 'Centro')");
        // These two updates find the registers by IdCaja, so they must follow the insert; on an
        // empty table they would change nothing and raise no error.
        bd.Ejecutar("UPDATE idsInformacionVendedor SET UsaSerieFolio = '1' WHERE IdCaja = '5'");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET ParaVentaAgil = '1' WHERE IdCaja = '1'");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        // The two names are the Caja texts of the rows inserted above and must stay equal to them.
        IniciarSesionPrueba(1, "Caja 1", "Dev 1");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0), (2, 'Tarjeta', 0, 0), (3, "
                    "'Transferencia', 0, 0), (9, 'Dólar', 0, 0)");
        // IdFormaPago points to the ids of the previous insert, dollars being form 9. Dollars
        // carry 'USD' in ClaveSAT, where the other forms have a two-digit key, so that column
        // alone tells them from peso cash.
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', "
                    "'01'), (2, 1, 2, 'Caja 1', 'Tarjeta', '04'), (3, 1, 3, 'Caja 1', "
                    "'Transferencia', '03'), (4, 1, 9, 'Caja 1', 'Dólar', 'USD')");
        // The rate is dated at midnight, so it already applies to a sale made that morning: 10
        // dollars are worth 175.00 pesos.
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        // ID must equal the digits of NumeroCliente: Promocion gets the customer's id by dropping
        // the "C" from its number.
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente, Estatus, "
                    "RFCCliente, CP, Calle, NoExt, CorreoContacto, Ciudad, Estado, Pais, "
                    "IdCiudad, ClaveRegimenFiscal, ClaveUsoCFDI, ClaveFormaPago, "
                    "ClaveMetodoPago) VALUES (7, 7, 1, 'C7', 'Mostrador', 1, 1, 1, 'Activo', "
                    "'XAXX010101000', '64000', 'Juárez', '12', 'caja@tienda.mx', 'Monterrey', "
                    "'Nuevo León', 'México', 19, '616', 'S01', '01', 'PUE')");
        // The percentage comes from MayoreoDia, the same record the tests sell to, so the stored
        // discount and the expected one cannot drift apart. Id 4 and the name 'Mayoreo' are
        // repeated in C11's row below.
        bd.Ejecutar(QStringLiteral("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', %1)")
                        .arg(MayoreoDia.DescuentoPorciento));
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, CategoriaPrecio, IdCatPrecio, "
                    "IdEstatusCliente, Estatus, RFCCliente, CP, Calle, NoExt, CorreoContacto, "
                    "Ciudad, Estado, Pais, IdCiudad, ClaveRegimenFiscal, ClaveUsoCFDI, "
                    "ClaveFormaPago, ClaveMetodoPago) VALUES (11, 11, 1, 'C11', 'Ferretería Sol', "
                    "1, 1, 'Mayoreo', 4, 1, 'Activo', 'FSO010101AB1', '64000', 'Hidalgo', '5', "
                    "'compras@sol.mx', 'Monterrey', 'Nuevo León', 'México', 19, '601', 'G03', "
                    "'03', 'PUE')");
        bd.Ejecutar("INSERT INTO IdsConceptosSkims (IdConceptoSkim, ConceptoSkim, Baja, "
                    "IdTipoSkim) VALUES (1, 'Fondo inicial', '0', 2), (2, 'Gastos', '0', 1), (3, "
                    "'Cambio', '0', 2)");
        // Both permissions are given to user 7, the seller of both registers; without these rows
        // the user would have no stored right to discount a line or a sale.
        bd.Ejecutar("INSERT INTO IdsPermisosOperacion (IdUsuario, Nombre, Descripcion, "
                    "TienePermiso) VALUES (7, 'Aplicar Descuento Producto', '', 1), (7, "
                    "'Aplicar Descuento Global', 'Aplicar Descuento Global', 1)");
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                    "VALUES (7, 'juan', 1)");
        // Starts the session again as the seller just inserted, keeping the account and key the
        // test session already had.
        CambiarSesion().Iniciar("juan", Sesion().CuentaSesion(), Sesion().ClaveSesion());
        // Ids 1 and 2 are the ones the conversion row in Agregar joins, piece to box.
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        for (const ProductoDia& p : CatalogoDia())
            Agregar(p);
        for (const ProductoDia& p : PromocionesPorVolumenDia())
            Agregar(p);
        // Layers and packages name products by id, so they are added once the products are there.
        for (const CapaDia& c : CapasDia())
            Agregar(c);
        Agregar(PaqueteKitDia());
        Agregar(PaqueteJarabeDia());
        // The capture read the packages when the window was built.
        InvalidarCacheCaptura();
        // The mask has 13 positions, as many as an EAN-13 code: six for the code, six for the
        // weight and one check digit. With three weight decimals, the weight digits 001250 read as
        // 1.250 KG. The label carries a weight and no price.
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, "
                    "DigitoVerificador, Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, "
                    "IdUnidadMedida, ClaveUnidad, FactorConversionUnidad, IdEmpresa) VALUES (1, 3, "
                    "'20', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 0, 'KG', 1, 1)");
        EstablecerCarpetaSpool(spool.path());
        // The spool printer is appended to whatever printers the list already has, so its index is
        // the last one, count() - 1, and not a fixed number.
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    }

    // Workers are waited for first, up to ten seconds, because one still running could print or
    // check the connection while these settings change. Both are set through free functions and
    // outlive the fixture, so the next test would inherit them.
    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstablecerCarpetaSpool(QString());
        EstablecerDestinoInternet("www.google.com", 80);
    }

protected:
    // A product of the shop, as the catalogue download stores it.
    void Agregar(const ProductoDia& p) const
    {
        // Each arg() fills the lowest marker left, so the calls follow the numbers and not the
        // text: '%9', the unit, stands in the middle but is given last. A price of 10000 cents is
        // written as 100.00. The Existencia column receives the kind of stock control, 0 or 4, not
        // a quantity. A product with boxes keeps PZA as its unit and gets CJA as its selling unit.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, "
                                   "Descripcion, UnidadMedida, Precio1, Descuento, IdEmpresa, "
                                   "UsaUnidades, ClaveUnidadVenta, Existencia, ClaveProdServSAT, "
                                   "ClaveUnidadSAT) VALUES (%1, %1, '%2', '%3', '%4', '%9', %5, "
                                   "0, 1, %6, '%7', %8, '01010101', 'H87')")
                        .arg(p.Id)
                        .arg(QString::fromUtf8(p.Codigo), QString::fromUtf8(p.Barcode),
                            QString::fromUtf8(p.Descripcion))
                        .arg(double(p.Precio) / 100, 0, 'f', 2)
                        .arg(p.PiezasPorCaja > 0 ? 1 : 0)
                        .arg(p.PiezasPorCaja > 0 ? QStringLiteral("CJA") : QString())
                        // Kept by layers: stock control 4.
                        .arg(p.Control == ControlDia::Producto ? 0 : 4)
                        .arg(p.PorPeso ? QStringLiteral("KG") : QStringLiteral("PZA")));
        // The factor is the part of a box that one piece makes: with 12 pieces a box, 1.0 / 12.
        // The row has the constant id 1 and names no product, so a second product with boxes would
        // insert the same id again.
        if (p.PiezasPorCaja > 0)
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsConversionesUnidadesMedida "
                                       "(IdConversionUnidadMedida, IdEmpresa, IdUnidadMedida1, "
                                       "IdUnidadMedida2, FactorConversion) VALUES (1, 1, 1, 2, "
                                       "1.0 / %1)")
                            .arg(p.PiezasPorCaja));
        // Group and threshold promotions (kinds 4 and 5) need no test of their own, since both
        // take a percentage and pass by the first condition. One defined without a percentage
        // would get no promotion row.
        if (p.PromocionPorciento > 0 || p.PromocionLleva > 0 || p.PromocionMonto > 0
            || p.PromocionPiezas > 0)
            Promocion(p);
        // The rate is stored as a fraction, 16 as 0.16; dividing by 100.0 keeps it from being cut
        // to 0 should the percentage be an integer. A product without IVA gets no tax row at all,
        // rather than one at zero.
        if (p.IvaPorciento > 0)
            bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, "
                                       "Impuesto, TipoFactor, TasaOCuota, Desglosar, AplicarEn, "
                                       "Orden) VALUES (%1, 'Trasladado', 'IVA', 'Tasa', %2, "
                                       "'Desglosar', 'No Afecta SubTotal', 1)")
                            .arg(p.Id)
                            .arg(p.IvaPorciento / 100.0));
    }

private:
    // A lot or series takes two rows: its identity, tied to the product, and its stock in
    // warehouse 3 of company 1. The marker %2 appears twice, so a layer of product 11 also gets
    // the product number 'P11'.
    void Agregar(const CapaDia& c) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, "
                                   "IdProducto, NumeroSerie, NumeroLote, NumeroPedimento, "
                                   "NumeroProducto) VALUES (%1, %2, '%3', '%4', '', 'P%2')")
                        .arg(c.Id)
                        .arg(c.IdProducto)
                        .arg(c.Serie, c.Lote));
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, "
                                   "IdEmpresa, IdAlmacen) VALUES (%1, %2, 1, 3)")
                        .arg(c.Id)
                        .arg(c.Existencia));
    }

    // The package's own price and discount are stored as 0; the prices are in its component rows.
    void Agregar(const PaqueteDia& p) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, "
                                   "Descripcion, IdEmpresa, AplicaTodosClientes, PrecioUnitario, "
                                   "PorcentajeDescuento, DefinirCamposExtra) VALUES (%1, '%2', "
                                   "'Paquete %2', 1, '-1', 0, 0, 'False')")
                        .arg(p.Id)
                        .arg(QString::fromUtf8(p.Codigo)));
        // Component ids are built from the package's: the second component of package 3 is 3 * 100
        // + 1 = 301. They stay unique while a package has at most 100 components.
        for (std::size_t i = 0; i < p.Componentes.size(); ++i)
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, "
                                       "IdPaqueteServidor, IdProducto, Cantidad, PrecioUnitario) "
                                       "VALUES (%1, %2, %3, %4, %5)")
                            .arg(p.Id * 100 + int(i))
                            .arg(p.Id)
                            .arg(p.Componentes[i].Producto->Id)
                            .arg(p.Componentes[i].Cantidad)
                            .arg(double(p.Componentes[i].Precio) / 100, 0, 'f', 2));
    }

    // The product's promotion (id the product's), accumulative, open all of 2024, for C7 and C11:
    // kind 1 with its percentage or its amount off each unit, kind 2 "buy Lleva, pay Paga",
    // kind 4, one unit of each group of `PromocionGrupo` with its percentage off, kind 5, its
    // percentage from `PromocionDesde` units on (no price list), or kind 6, `PromocionPiezas`
    // units for `PromocionPrecioPiezas`.
    void Promocion(const ProductoDia& p) const
    {
        // The more specific fields are tested first, because a percentage alone does not tell the
        // kind: a product with both PromocionDesde and a percentage is kind 5, and only one with
        // none of the four fields falls to kind 1.
        const int tipo = p.PromocionLleva > 0 ? 2
            : p.PromocionGrupo > 0            ? 4
            : p.PromocionDesde > 0            ? 5
            : p.PromocionPiezas > 0           ? 6
                                              : 1;
        // A sum used as a choice: a product is expected to fill just one of the three, the others
        // being 0. "Buy 3, pay 2" gives 3 + 0 + 0 = 3 here and 2 in Cantidad2. A group promotion
        // puts its group size in Cantidad2 instead.
        const int cantidad1 = p.PromocionLleva + p.PromocionDesde + p.PromocionPiezas;
        // Chosen the same way, in cents: the amount off each unit for kind 1 or the price of the
        // whole set for kind 6, so 2500 is stored as 25.00.
        const qint64 monto = p.PromocionMonto + p.PromocionPrecioPiezas;
        // The promotion is marked as applying neither to all products nor to all customers, so it
        // reaches a sale through the rows inserted below. Its dates are at 06:00 UTC, midnight at
        // UTC-6, and its three daily schedules are off.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
            "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (%1, 'Promo %1', %2, %6, %3, %4, %5, 1, '0', '0', 'A', "
            "'ABIERTO', '2024-01-01T06:00:00Z', '2024-12-31T06:00:00Z', 'False', '00:00:00', "
            "'00:00:00', 'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)")
                        .arg(p.Id)
                        .arg(tipo)
                        .arg(p.PromocionPorciento)
                        .arg(cantidad1)
                        .arg(p.PromocionGrupo > 0 ? p.PromocionGrupo : p.PromocionPaga)
                        .arg(double(monto) / 100, 0, 'f', 2));
        // One row for each customer. The id is the customer number without its first letter, "C11"
        // giving 11; kind and first quantity repeat the promotion's own and must agree with it.
        for (const ClienteDia* cliente : { &MostradorDia, &MayoreoDia })
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsPromocionesAplica (IdPromocion, "
                                       "IdProducto, IdCategoria, IdCliente, IdCategoriaCliente, "
                                       "NombrePromocion, EstatusPromocion, TipoPromocion, "
                                       "TipoDescuento, IdTipoPromocion, Cantidad1, Baja) VALUES "
                                       "(%1, %1, -1, %2, -1, 'Promo %1', 'ACTIVA', 'Promo', 'A', "
                                       "%3, %4, 0)")
                            .arg(p.Id)
                            .arg(QString::fromUtf8(cliente->Numero).mid(1))
                            .arg(tipo)
                            .arg(cantidad1));
    }

protected:
    // Holds the printed tickets; as a member it outlives the wait for workers in TearDown.
    TempDir spool;
};
