#pragma once

#include "DevolucionesPrueba.h"
#include "app/EstacionPrueba.h"
#include "cashoffice/PaginaDevoluciones.h"
#include "cashoffice/PanelConfirmacionDevolucion.h"
#include "platform/ui/Mensajes.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// The returns page over the station of DatosDevoluciones: sale 1 (A-1, Ana, credit) is listed
// today on register 1; sale 2 is Ana's cash sale, 3 her cancelled one, 4 Beto's credit one, 5
// Ana's credit sale in USD. Product 7 is "P7 Taza".
class PaginaDevolucionesGuiTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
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

    void Aceptar()
    {
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    }

    QString Ultimo() const { return mensajes.Textos().value(mensajes.Textos().size() - 1); }

    QString Guardada() const
    {
        return bd
            .Filas("SELECT Serie || Folio || '|' || IdEstatusDevolucion || '|' || ImporteTotal || "
                   "'|' || IFNULL((SELECT group_concat(Cantidad) FROM IdsDevolucionesDetalle), '') "
                   "FROM "
                   "IdsDevoluciones")
            .join(u',');
    }

    TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
    ContestadorMensajes mensajes;
};
