/*
 * Fills a temporary database with clients, articles and sales in different states, then opens the
 * returns page over them and works it through its own fields and buttons. SetUp ends by opening
 * the page, so the rows seeded there are in place by then. A test looks up a sale, adds a quantity
 * of one of its lines, confirms the return and accepts the confirmation, in that order. The
 * outcome is read back from the messages collected or from the returns tables. Bag sales need
 * Mochila run first, because their lines point to product 10, which it inserts.
 */
#pragma once

#include "DevolucionesPrueba.h"
#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// Register "Caja 1" of a company that looks for taxes in the product's own lines, and its bag
// M1 (product 10) with a 16 % IVA line shown as `desglosar` says and applied as `aplicarEn`.
template <class Base>
void Mochila(Base& bd, const char* desglosar, const char* aplicarEn)
{
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                "'Producto / Paquete')");
    IniciarSesionPrueba(1, "Caja 1");
    bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion) "
                "VALUES (10, 1, 'M1', 'Mochila')");
    // The rate is stored as a fraction: one bag at 17.55 bears 17.55 x 0.16 = 2.808 of IVA.
    bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, "
                               "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES "
                               "(10, 'Trasladado', 'IVA', 'Tasa', 0.16, '%1', '%2', 1)")
                    .arg(QString::fromLatin1(desglosar), QString::fromLatin1(aplicarEn)));
}

// The returns page over the station of DatosDevoluciones: sale 1 (A-1, Ana, credit) is listed
// today on register 1; sale 2 is Ana's cash sale, 3 her cancelled one, 4 Beto's credit one, 5
// Ana's credit sale in USD. Product 7 is "P7 Taza".
class PaginaDevolucionesGuiTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
    // Returns by reference the return the page itself is building, so base code that asks for it
    // and the page's buttons work on one object.
    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }

    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd, 1);
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion) "
                    "VALUES (7, 1, 'P7', 'Taza')");
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, RazonSocial) VALUES (3, 1, "
                    "'Ana'), (4, 1, 'Beto')");
        // An UPDATE, not an INSERT: sale 1 has to exist already from Sembrar, and without it this
        // would change nothing and raise no error.
        bd.Ejecutar("UPDATE IdsPedidos SET IdCaja = 1, Fecha = '2026-05-15 09:00:00', "
                    "FechaTermino = '15/05/2026 09:05:00', ImporteTotal = 500 WHERE ID = 1");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Fecha) VALUES "
                    "(2, '2', 3, 'A-2', 'A', '2', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(3, '3', 3, 'A-3', 'A', '3', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(4, '2', 4, 'A-4', 'A', '4', 1, '', 1, '2026-05-14 09:00:00'), "
                    "(5, '2', 3, 'A-5', 'A', '5', 1, 'USD', 1, '2026-05-14 09:00:00')");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 2, 2), ('C', 'Monto Total Pedido Nuevo', "
                    "3, 1), ('C', 'Monto Total Pedido Nuevo', 4, 1), ('C', 'Monto Total Pedido "
                    "Nuevo', 5, 1)");
        // Without a WHERE it reaches the sales stored so far and no later one; VentaDeMochilas
        // therefore writes both columns in its own INSERT.
        bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = '0', ValorTipoCambio = 1");
        AbrirDevoluciones(ventana);
    }

    void Tomar(const QString& folio, const QString& serie = QStringLiteral("A"))
    {
        pagina->edtSerieVentaDevolucion->setText(serie);
        pagina->edtFolioVentaDevolucion->setText(folio);
        pagina->btnBuscarVentaDevolucion->click();
    }

    // Chooses the line at `fila` of the selected sale and adds `cantidad` of it.
    void Devolver(const QString& cantidad, int fila = 0)
    {
        pagina->spdbtnBuscarArticulosDevolucion->click();
        pagina->strgrdBuscarProductoVentaDev->setCurrentCell(fila, 0);
        pagina->btnAceptarProductosDevoluciones->click();
        pagina->edtCantidadProductoDevoluciones->setText(cantidad);
        pagina->spdbtnAgregarProductoDevolucion->click();
    }

    // Accepts the open confirmation, so it follows a click that asks for one. click() does nothing
    // on a disabled button, so a step the page refused shows up only in the messages or the stored
    // rows.
    void Aceptar()
    {
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    }

    // Ana's cash sale `Serie`-`Folio` (local id `Folio`) of bags M1 (Mochila) in one line
    // (id `Folio` x 10 + 1) stored as given: `Cantidad` pieces at `Precio`, `Porcentaje` % and
    // `Descuento` off, `SubTotal` before taxes, `Total` charged.
    void VentaDeMochilas(const QString& Serie, int Folio, int Cantidad, double Precio,
        double Porcentaje, double Descuento, double SubTotal, double Total) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, "
                                   "Serie, FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Fecha, "
                                   "ValorTipoCambio, Pendiente) VALUES (%2, '2', 3, '%1-%2', '%1', "
                                   "'%2', 1, '', 1, '2026-05-15 09:00:00', 1, '0')")
                        .arg(Serie)
                        .arg(Folio));
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, "
                                   "Cantidad, PrecioUnitario, PrecioUnitarioOriginal, "
                                   "PorcDescuento, ImporteDescuento, SubTotal, Total, ClaveUnidad, "
                                   "ClaveUnidadBase, CantidadBase, ValorTipoCambioPrecio) VALUES "
                                   "(%1, %2, 10, %3, %4, %4, %5, %6, %7, %8, 'PZA', 'PZA', %3, 1)")
                        .arg(Folio * 10 + 1)
                        .arg(Folio)
                        .arg(Cantidad)
                        .arg(Precio)
                        .arg(Porcentaje)
                        .arg(Descuento)
                        .arg(SubTotal)
                        .arg(Total));
        Cobrar(bd, Folio, 2);
    }

    // With no message yet the index is -1, for which value() gives an empty string instead of
    // failing.
    QString Ultimo() const { return mensajes.Textos().value(mensajes.Textos().size() - 1); }

    // The subquery joins the quantities of the whole detail table, so they are a return's own only
    // while one return is stored. IFNULL keeps a return without lines readable: group_concat over
    // no rows is NULL, and joining NULL would blank the whole text.
    QString Guardada() const
    {
        return bd
            .Filas("SELECT Serie || Folio || '|' || IdEstatusDevolucion || '|' || ImporteTotal || "
                   "'|' || IFNULL((SELECT group_concat(Cantidad) FROM IdsDevolucionesDetalle), '') "
                   "FROM "
                   "IdsDevoluciones")
            .join(u',');
    }

    // Borrowed from the window, a base class member and so built before this pointer is set.
    TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
    ContestadorMensajes mensajes;
};
