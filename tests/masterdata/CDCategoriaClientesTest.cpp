/*
 * Checks the two ways customer categories reach the local table: the download, which merges what
 * arrives into what is there, and the replacement, which leaves only what arrives. Each test
 * starts from the same two rows, sets the fake central service's answer or failure, and compares
 * the whole table afterwards. The replacement is also tried with a failing service and inside a
 * transaction that is undone.
 */
#include "masterdata/CDCategoriaClientes.h"
#include "masterdata/LNCategoriaClientes.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsCategoriasClientes.h"
#include "sync/RespuestasLista.h"

namespace {

using wsCategoriasClientes::clCategoriaCliente;

clCategoriaCliente Categoria(int id, const char* nombre)
{
    clCategoriaCliente c;
    c.IdCategoriaCliente = id;
    c.CategoriaCliente = nombre;
    return c;
}

class CDCategoriaClientesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The starting rows for each test; a replacement that fails or is undone must give back
        // exactly these.
        bd.Ejecutar("INSERT INTO idsCategoriaClientes VALUES (1, 'Mayoreo'), (2, 'Menudeo')");
    }

    void Responder(const std::vector<clCategoriaCliente>& filas)
    {
        central.Responder(
            "wsCategoriasClientes.asmx", "ObtenerCategoriasCliente", RespuestaCon(filas));
    }

    QStringList Categorias() const
    {
        return bd.Filas("SELECT IdsCategoriaCliente, CategoriaCliente FROM idsCategoriaClientes "
                        "ORDER BY 1");
    }
};

// Both modes keep category 1, which doesn't arrive, and drop the quote from the name. The second
// pass runs on the table the first one left, so it also shows that repeating the download
// duplicates nothing.
TEST_F(CDCategoriaClientesTest, RenombraInsertaYConservaLasQueYaNoLlegan)
{
    Responder({ Categoria(2, "Menudeo de D'Angelo"), Categoria(3, "VIP") });

    for (const bool completa : { false, true }) {
        SCOPED_TRACE(completa ? "completa" : "incremental");
        LNCategoriaClientes::InsertarDatosCategoriaClientes(completa);
        EXPECT_EQ(Categorias(), QStringList({ "1|Mayoreo", "2|Menudeo de DAngelo", "3|VIP" }));
        EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    }
}

TEST_F(CDCategoriaClientesTest, ElReemplazoDejaSoloLasQueLlegan)
{
    Responder({ Categoria(3, "VIP") });

    LNCategoriaClientes::ActualizarCategoriasClientes();

    EXPECT_EQ(Categorias(), QStringList({ "3|VIP" }));
}

// The SOAP fault doesn't reach the caller: it ends in the exception log and the table keeps its
// rows.
TEST_F(CDCategoriaClientesTest, UnReemplazoFallidoConservaLasAnteriores)
{
    central.Fallar("wsCategoriasClientes.asmx", "ObtenerCategoriasCliente", Fallo::FalloSoap);

    LNCategoriaClientes::ActualizarCategoriasClientes();

    EXPECT_EQ(Categorias(), QStringList({ "1|Mayoreo", "2|Menudeo" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Categorias clientes: "));
}

// The replacement ends well within the outer transaction, and the exception thrown after it undoes
// both. Had it committed on its own, "VIP" would remain.
TEST_F(CDCategoriaClientesTest, DentroDeOtraTransaccionElReemplazoEsUnPuntoDeGuardado)
{
    Responder({ Categoria(3, "VIP") });

    EXPECT_THROW(EnTransaccion([] {
        LNCategoriaClientes::ActualizarCategoriasClientes();
        throw std::runtime_error("la sincronizacion se deshace");
    }),
        std::runtime_error);

    EXPECT_EQ(Categorias(), QStringList({ "1|Mayoreo", "2|Menudeo" }));
}

}
