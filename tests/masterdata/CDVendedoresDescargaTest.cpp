/*
 * Checks that downloading sellers replaces the whole local table, whatever company the old rows
 * belong to. The test stores two sellers, scripts an answer with two others, runs the update and
 * compares the table.
 */
#include "masterdata/CDVendedores.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsVendedores.h"
#include "sync/RespuestasLista.h"

namespace {

using wsVendedores::clVendedor;

clVendedor Vendedor(int id, const char* nombre, int empresa, int almacen)
{
    clVendedor v;
    v.IdVendedor = id;
    v.NombreUsuario = nombre;
    v.IdEmpresa = empresa;
    v.IdAlmacen = almacen;
    return v;
}

class CDVendedoresDescargaTest : public EstacionPrueba { };

TEST_F(CDVendedoresDescargaTest, LaListaReemplazaALosVendedoresDeTodasLasEmpresas)
{
    // Neither id 1 nor id 2 is in the answer, so both rows have to disappear.
    bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) VALUES "
                "(1, 'uno', 1), (2, 'dos', 2)");
    // The apostrophe in O'Hara has to reach the table unchanged.
    central.Responder("wsVendedores.asmx", "ObtenerVendedores",
        RespuestaCon(std::vector { Vendedor(5, "O'Hara", 3, 9), Vendedor(6, "eva", 1, 4) }));

    CDVendedores::ActualizarVendedores();

    EXPECT_EQ(bd.Filas("SELECT IdVendedorServidor, NombreUsuario, IdEmpresa, IdAlmacen FROM "
                       "IdsVendedores ORDER BY 1"),
        QStringList({ "5|O'Hara|3|9", "6|eva|1|4" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

}
