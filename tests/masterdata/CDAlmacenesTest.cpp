/*
 * Runs the warehouse download, the manager key check, the returns combo and the list of a user's
 * warehouses against the station's test database. The download tests load a canned answer into the
 * fake central service, run the download inside a transaction and compare the table's rows, the
 * log or the download error mark. The first element of each answer carries the status and the
 * warehouses follow it. The other tests fill the tables with SQL and call the logic directly.
 */
#include "masterdata/LNAlmacenes.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/manager/ModoGerente.h"
#include "services/wsAlmacenes.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

using wsAlmacenes::clAlmacen;

namespace {

// Colonia stays unset, which the expected rows show as an empty field. The key is passed on as
// given, without hashing.
clAlmacen Almacen(int id, const char* nombre, const char* clave = "")
{
    clAlmacen a;
    a.IdAlmacen = id;
    a.NombreAlmacen = nombre;
    a.IdEmpresa = 1;
    a.Ciudad = "Monterrey";
    a.Telefono1 = "8180000000";
    a.ClaveGerente = clave;
    return a;
}

const QString Endpoint = "wsAlmacenes.asmx";
const QString Operacion = "ObtenerAlmacenes";

class AlmacenesTest : public EstacionPrueba {
protected:
    // One text per row with the columns joined by bars, ordered by id so that the comparison
    // doesn't depend on insertion order; a NULL shows as empty.
    QStringList Almacenes() const
    {
        return bd.Filas("SELECT IdAlmacen, Nombre, Ciudad, Colonia, Telefono, ClaveGerente FROM "
                        "IdsAlmacenes ORDER BY 1");
    }
};

// The quote is dropped from the name ("D'Norte" is kept as "DNorte") but stays in Colonia, so that
// text must reach the table without breaking its INSERT. The leading default element is the status
// and leaves no row.
TEST_F(AlmacenesTest, LaCompletaInsertaYUnaComillaEnOtroTextoNoHaceFallarLaFila)
{
    clAlmacen conComilla = Almacen(2, "D'Norte");
    conComilla.Colonia = "Col. O'Higgins";
    central.Responder(
        Endpoint, Operacion, std::vector { clAlmacen(), Almacen(1, "Centro", "h"), conComilla });

    EnTransaccion([] { LNAlmacenes::InsertarDatosAlmacenes(true); });

    EXPECT_EQ(Almacenes(),
        QStringList({ "1|Centro|Monterrey||8180000000|h",
            "2|DNorte|Monterrey|Col. O'Higgins|8180000000|" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogOperaciones().contains("Almacenes: 4"));
}

// The trace line of each warehouse of a full download: the first 10 of 25, then their count.
TEST_F(AlmacenesTest, LaTrazaDeCadaAlmacenSeRegistraAcotada)
{
    // The status element comes first, so the answer has 26 elements for 25 warehouses.
    std::vector<clAlmacen> lista { clAlmacen() };
    for (int i = 1; i <= 25; ++i)
        lista.push_back(Almacen(i, "Sucursal"));
    central.Responder(Endpoint, Operacion, lista);

    EnTransaccion([] { LNAlmacenes::InsertarDatosAlmacenes(true); });

    EXPECT_EQ(Almacenes().size(), 25);
    const QStringList lineas
        = bd.LogOperaciones().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The $ leaves out the summary line, which also holds "-Almacenes: 4" but goes on after it;
    // without the anchor the count would be 11.
    EXPECT_EQ(lineas.filter(QRegularExpression("-Almacenes: 4$")).size(), 10)
        << bd.LogOperaciones().toStdString();
    EXPECT_EQ(
        lineas.filter("-Almacenes: 4 (25 almacenes; el registro muestra los primeros 10)").size(),
        1)
        << bd.LogOperaciones().toStdString();
}

// Warehouse 1 is overwritten, key included ('x' becomes 'h'), 2 is inserted, and 5, which the
// answer doesn't bring, stays as it was.
TEST_F(AlmacenesTest, LaIncrementalActualizaLaQueEstaEInsertaLaNueva)
{
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (1, 'Viejo', "
                "'x'), (5, 'Otro', '')");
    central.Responder(Endpoint, Operacion,
        std::vector { clAlmacen(), Almacen(1, "Centro", "h"), Almacen(2, "Norte") });

    EnTransaccion([] { LNAlmacenes::InsertarDatosAlmacenes(false); });

    EXPECT_EQ(Almacenes(),
        QStringList({ "1|Centro|Monterrey||8180000000|h", "2|Norte|Monterrey||8180000000|",
            "5|Otro||||" }));
}

// A status of 1 rejects the whole answer: the well-formed warehouse behind it isn't stored either,
// and the download is marked as failed.
TEST_F(AlmacenesTest, UnEstadoDeErrorNoGuardaYMarcaLaDescarga)
{
    clAlmacen estado;
    estado.IdRespuesta = 1;
    central.Responder(Endpoint, Operacion, std::vector { estado, Almacen(1, "Centro") });

    EnTransaccion([] { LNAlmacenes::InsertarDatosAlmacenes(true); });

    EXPECT_EQ(Almacenes(), QStringList());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

// One key check: the warehouse of the session's register, the key typed in clear and whether it
// must be accepted.
struct CasoClave : CasoTabla {
    int almacen; // current warehouse
    const char* tecleada;
    bool valida;
};

// Warehouse 1 keeps the hash of "Gerente1", warehouse 2 an empty key, 3 a NULL key; the session
// is on a register of the current warehouse.
const CasoClave casosClave[] = {
    { { "Correcta" }, 1, "Gerente1", true },
    { { "OtraMayuscula" }, 1, "gerente1", false },
    { { "Incorrecta" }, 1, "otra", false },
    { { "VaciaContraClaveGuardada" }, 1, "", false },
    { { "ClaveGuardadaVacia" }, 2, "", false },
    { { "ClaveGuardadaNula" }, 3, "", false },
    { { "AlmacenQueNoEsta" }, 9, "", false },
};

class ClaveGerenteTest : public AlmacenesTest, public ::testing::WithParamInterface<CasoClave> { };

// The typed key is in clear and the stored one is CifrarTexto's result, so "gerente1" fails
// against "Gerente1". An empty typed key must fail even where the stored key is empty or NULL, or
// where the warehouse has no row; otherwise a warehouse without a key would open to anyone.
TEST_P(ClaveGerenteTest, ComparaElCifradoConLaClaveDelAlmacenActual)
{
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, ClaveGerente) VALUES (1, '"
        + CifrarTexto("Gerente1") + "'), (2, ''), (3, NULL)");
    // The register's row ties the session to the case's warehouse; warehouse 9 is given here but
    // has no row in IdsAlmacenes.
    bd.Ejecutar(QStringLiteral("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, "
                               "TipoCaja, IdEmpresa) VALUES (1, 'Caja 1', %1, 1, 1)")
                    .arg(GetParam().almacen));
    IniciarSesionPrueba(1, "Caja 1");
    EXPECT_EQ(LNAlmacenes::ValidarClaveGerenteAlmacen(GetParam().tecleada), GetParam().valida);
}

INSTANTIATE_TEST_SUITE_P(Casos, ClaveGerenteTest, ::testing::ValuesIn(casosClave), NombreCaso);

// Loading replaces the items already there, so "viejo" goes and a second load doesn't pile up. A
// name that isn't in the table leaves nothing selected instead of the earlier choice or the first
// item.
TEST_F(AlmacenesTest, ElComboDeDevolucionesEligeElAlmacenDeLaCaja)
{
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre) VALUES (1, 'Centro'), (2, 'Norte')");
    QComboBox combo;
    combo.addItem("viejo");

    LNAlmacenes::CargarComboAlmacenesDevolucion(&combo, "Norte");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Centro");
    EXPECT_EQ(combo.currentText(), "Norte");

    LNAlmacenes::CargarComboAlmacenesDevolucion(&combo, "Sur");
    EXPECT_EQ(combo.currentIndex(), -1);
}

// Of the four register rows only the first two count: the user matches whatever the case ('JUAN'),
// while warehouse 3 is left out because one of its rows has TipoCaja 2 and the other belongs to
// another user.
TEST_F(AlmacenesTest, LosAlmacenesDelUsuarioTraenElNombreDeSuEmpresa)
{
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre) VALUES (1, 'Uno'), (2, 'Dos')");
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa) VALUES (1, 'Centro', "
                "1), (2, 'Norte', 2), (3, 'Sur', 1)");
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdAlmacen, TipoCaja, Usuario) VALUES "
                "(1, 1, 'juan'), (2, 1, 'JUAN'), (3, 2, 'juan'), (3, 1, 'pedro')");

    const AAlmacen almacenes = LNAlmacenes::ObtenerAlmacenesPorUsuarioLogueado();

    // Stops the test here on a wrong size, since the lines below index the list.
    ASSERT_EQ(almacenes.size(), 2u);
    EXPECT_EQ(almacenes[0].Nombre, "Centro");
    EXPECT_EQ(almacenes[0].NombreEmpresa, "Uno");
    EXPECT_EQ(almacenes[1].IdAlmacen, 2);
    EXPECT_EQ(almacenes[1].NombreEmpresa, "Dos");
}

}
