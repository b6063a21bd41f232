/*
 * Checks how the catalogue of payment forms is filled from a list of names and emptied again. The
 * first test looks at the rows left in a temporary database. The second records the statements
 * sent when the engine is SQL Server.
 */
#include "core/registers/CDCatalogoFormaPago.h"
#include "core/registers/LNCatalogoFormaPago.h"

#include "core/BaseDatosTemporal.h"
#include "core/ControladorGrabador.h"
#include "platform/ui/Mensajes.h"

#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogoFormaPagoTest, GuardaLasFormasConocidasDeLaListaYSeVaciaEntero)
{
    BaseDatosTemporal bd;
    bd.Ejecutar(
        "INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES "
        "(1, 'Efectivo', 0), (2, 'Tarjeta', 1), (3, 'Vale O''Hara', NULL), (4, 'Cheque', 1)");

    // "Transferencia" has no row in IdsFormasPago and is skipped, and "Cheque" is not in the list
    // and stays out. The ids come from IdsFormasPago, not from the order of the list, and a null
    // UsaReferencia stays null.
    LNCatalogoFormaPago::InsertarCatalogoFormaPago(
        { "Tarjeta", "Transferencia", "Vale O'Hara", "Efectivo" });
    EXPECT_EQ(bd.Filas("SELECT IdCatalogoFormaPago, Nombre, UsaReferencia FROM "
                       "IdsCatalogoFormaPago ORDER BY IdCatalogoFormaPago"),
        QStringList({ "1|Efectivo|0", "2|Tarjeta|1", "3|Vale O'Hara|" }));

    LNCatalogoFormaPago::EliminarCatalogoFormaPago();
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsCatalogoFormaPago"), QStringList());
}

TEST(CatalogoFormaPagoTest, EnSQLServerLasInsercionesVanEntreIdentityInsert)
{
    TGrabacion grabacion;
    ContestadorMensajes mensajes;
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    LNCatalogoFormaPago::InsertarCatalogoFormaPago({ "Tarjeta" });
    DatosBrivalaVR().Cerrar();
    // No INSERT is recorded between the two switches, yet OFF must still follow. SQL Server allows
    // IDENTITY_INSERT on one table per session at a time, so leaving it on would block the next
    // table that needs it.
    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Ejecutar SET IDENTITY_INSERT IdsCatalogoFormaPago ON []",
            "Ejecutar Select ID, UsaReferencia FROM IdsFormasPago WHERE Descripcion = ? [Tarjeta]",
            "Ejecutar SET IDENTITY_INSERT IdsCatalogoFormaPago OFF []" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
