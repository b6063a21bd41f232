#include "DevolucionesPrueba.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "fakes/DevolucionesCentral.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// A confirmed return D-7 stored before returns kept their time and taxes: created on
// 14/05/2026 with the day alone, confirmed the same way, its taxes empty; one line of 2 of the
// 5 pieces of line 11 (sale 1), 180.00 + 28.80 = 208.80. Beside it the station stores a new
// return at 10:30 of the 15th, as it does now.
class DevolucionGuardadaSinHoraGuiTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }

    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd);
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        bd.Ejecutar("INSERT INTO IdsDevoluciones (IdAlmacen, IdCliente, IdVendedor, "
                    "IdEstatusDevolucion, SubTotal, ImporteTotal, CantidadProductos, IdEmpresa, "
                    "FechaHoraAlta, FechaHoraTermino, EnviadoWeb, ClaveMonedaExtranjera, "
                    "ValorTipocambio, Serie, Folio, IdCaja, CorteCaja) VALUES (2, 3, 44, 2, 180, "
                    "208.8, 1, 1, '2026-05-14 00:00:00', '14/05/2026 00:00:00', 0, 'MXN', 1, 'D', "
                    "7, 5, 0)");
        bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdAlmacen, IdProducto, "
                    "Cantidad, PrecioUnitario, PorcDescuento, ImporteDesc, SubTotal, Importe, "
                    "IdDetallePedido, FechaHoraAlta, EnviadoWeb, PrecioUnitarioOriginal, "
                    "ClaveUnidad, CantidadBase, ClaveUnidadBase) VALUES (1, 2, 7, 2, 100, 10, 20, "
                    "180, 208.8, 11, '14/05/2026 00:00:00', 0, 100, 'PZA', 2, 'PZA')");
        AbrirDevoluciones(ventana);
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
        ASSERT_EQ(LNDevoluciones::ConfirmarDevolucionActual(Devolucion()).IdRespuesta, 0);
    }

    TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
};

TEST_F(DevolucionGuardadaSinHoraGuiTest, SeListaYSeCargaJuntoALaNueva)
{
    ASSERT_EQ(bd.Filas("SELECT FechaHoraAlta, FechaHoraTermino FROM IdsDevoluciones ORDER BY "
                       "IdDevolucionLocal"),
        QStringList({ "2026-05-14 00:00:00|14/05/2026 00:00:00",
            "2026-05-15 10:30:00|15/05/2026 10:30:00" }));

    pagina->spdbtnNuevaDevolucion->click();
    pagina->spdbtnMuestraDevolucionesCargar->click();
    pagina->deFIConcultaDevoluciones->setDate(QDate(2026, 5, 14));
    pagina->spdbtnConsultaDevoluciones->click();
    QTableWidget* grid = pagina->strgrdDevolucionesObtenidas;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "14/05/2026");
    EXPECT_EQ(grid->item(1, 0)->text(), "15/05/2026");

    grid->setCurrentCell(0, 0);
    pagina->spdbtnFondoAceptarDevolucion->click();
    EXPECT_EQ(pagina->edtFolioDevolucion->text(), "7");
    EXPECT_EQ(pagina->lblFechaDevolucion->text(), "14/05/2026");
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "TERMINADA");
    ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    EXPECT_EQ(pagina->strgrddevoluciones->item(0, 7)->text(), "$208.80");
}

// Both go up. The look-up of each central copy starts at the midnight of its creation day,
// whether the row kept its time or not; the header sends its amounts as before.
TEST_F(DevolucionGuardadaSinHoraGuiTest, AmbasSeEnvian)
{
    DevolucionesCentral devoluciones { central };

    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(bd.Filas("SELECT Folio, EnviadoWeb, IdDevolucionWeb FROM IdsDevoluciones ORDER BY "
                       "IdDevolucionLocal"),
        QStringList({ "7|1|900", "10|1|902" }));
    QStringList desdes, importes;
    for (const PeticionRecibida& p : central.Peticiones()) {
        if (p.operacion == u"ObtenerDevolucionesPorFechasPorIdAlmacen")
            desdes.append(QDateTime::fromString(p.Parametro("FechaInicial")->texto, Qt::ISODate)
                              .toLocalTime()
                              .toString("dd/MM/yyyy HH:mm"));
        if (p.operacion == u"AgregarDevolucionRetornaIdIntegrada")
            importes.append(p.Parametro("ImporteTotal")->texto + "/"
                + p.Parametro("ImporteImpuestos")->texto);
    }
    EXPECT_EQ(desdes, QStringList({ "14/05/2026 00:00", "15/05/2026 00:00" }));
    // One piece at 90.00 + 16 % IVA: 104.40.
    EXPECT_EQ(importes, QStringList({ "208.8/0", "104.4/0" }));
}

}
