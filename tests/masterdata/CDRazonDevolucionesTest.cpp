/*
 * Checks the import of return reasons, the combo boxes filled from them, and the translation
 * between id and description. The import tests queue a reply led by a default state element, run
 * inside a transaction and compare the table. A reason flagged Baja is withdrawn: it is not
 * stored, and an incremental import deletes it if present.
 */
#include "masterdata/LNRazonDevoluciones.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsRazonesDevoluciones.h"

#include <QComboBox>

#include <gtest/gtest.h>

using wsRazonesDevoluciones::clRazonDevolucion;

namespace {

clRazonDevolucion Razon(int id, const char* descripcion, bool baja = false)
{
    clRazonDevolucion r;
    r.IdRazonDevolucion = id;
    r.Descripcion = descripcion;
    r.Baja = baja;
    return r;
}

// Collects the item texts in display order, so a comparison also covers the position of the prompt
// and catches leftovers.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

class RazonDevolucionesTest : public EstacionPrueba {
protected:
    void Responder(const std::vector<clRazonDevolucion>& lista)
    {
        central.Responder("wsRazonesDevoluciones.asmx", "ObtenerRazonesDevoluciones", lista);
    }

    QStringList Razones() const
    {
        return bd.Filas(
            "SELECT IdRazonDevolucion, Descripcion FROM IdsRazonDevoluciones ORDER BY 1");
    }
};

TEST_F(RazonDevolucionesTest, LaCompletaNoGuardaLasDeBajaNiLasComillas)
{
    Responder({ clRazonDevolucion(), Razon(1, "Dañado"), Razon(2, "Retirada", true),
        Razon(3, "No le gust'o") });

    EnTransaccion([] { LNRazonDevoluciones::InsertarDatosRazonDevoluciones(true); });

    EXPECT_EQ(Razones(), QStringList({ "1|Dañado", "3|No le gusto" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// The four kinds of row in one reply: id 1 is renamed, id 2 is deleted, id 3 is added, and id 5 is
// withdrawn without ever having been stored, which is not an error. Id 4 is absent from the reply
// and stays.
TEST_F(RazonDevolucionesTest, LaIncrementalBorraLaDeBajaRenombraYAgrega)
{
    bd.Ejecutar("INSERT INTO IdsRazonDevoluciones VALUES (1, 'Dañado'), (2, 'Vieja'), "
                "(4, 'Se queda')");
    Responder({ clRazonDevolucion(), Razon(1, "Dañada"), Razon(2, "Vieja", true), Razon(3, "Nueva"),
        Razon(5, "Nunca guardada", true) });

    EnTransaccion([] { LNRazonDevoluciones::InsertarDatosRazonDevoluciones(false); });

    EXPECT_EQ(Razones(), QStringList({ "1|Dañada", "3|Nueva", "4|Se queda" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(RazonDevolucionesTest, LosCombosEmpiezanConSeleccione)
{
    bd.Ejecutar("INSERT INTO IdsRazonDevoluciones VALUES (1, 'Dañado'), (3, 'Talla')");
    QComboBox encabezado;
    QComboBox detalle;
    // The old item proves that the combo is cleared before it is filled; otherwise it would appear
    // ahead of the prompt.
    detalle.addItem("viejo");

    LNRazonDevoluciones::CargarComboRazonesDevolucion(&encabezado, &detalle);

    const QStringList esperados { "Seleccione...", "Dañado", "Talla" };
    EXPECT_EQ(Items(encabezado), esperados);
    EXPECT_EQ(Items(detalle), esperados);
}

// With no reasons stored, even the prompt is left out, and the old item is still removed.
TEST_F(RazonDevolucionesTest, SinRazonesLosCombosQuedanVacios)
{
    QComboBox encabezado;
    QComboBox detalle;
    encabezado.addItem("viejo");

    LNRazonDevoluciones::CargarComboRazonesDevolucion(&encabezado, &detalle);

    EXPECT_EQ(encabezado.count(), 0);
    EXPECT_EQ(detalle.count(), 0);
}

TEST_F(RazonDevolucionesTest, DescripcionEIdSeTraducen)
{
    // Ids 1 and 3 share a description, and the lookup by text answers 1. A text with an apostrophe
    // does not match the stored one without it and gives 0.
    bd.Ejecutar("INSERT INTO IdsRazonDevoluciones VALUES (1, 'Dañado'), (2, 'No le gusto'), "
                "(3, 'Dañado')");
    EXPECT_EQ(LNRazonDevoluciones::ObtenerDescripicionPorId(2), "No le gusto");
    EXPECT_EQ(LNRazonDevoluciones::ObtenerDescripicionPorId(9), "");
    EXPECT_EQ(LNRazonDevoluciones::ObtenerIdPorDescripcion("Dañado"), 1);
    EXPECT_EQ(LNRazonDevoluciones::ObtenerIdPorDescripcion("No le gust'o"), 0);
}

}
