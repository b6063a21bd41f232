/*
 * Checks the loop that runs a list of downloads for every stored company: the order of the calls,
 * what an exception stops, and what is shown and logged. The fixture's downloads append to
 * `llamadas`, so a test compares one flat list of "name:company" texts with the sequence it
 * expects, while the message recorder and the exception log tell whether an error came out. The
 * last two tests inspect the program's real list without running its downloads.
 */
#include "sync/ActualizacionGenerales.h"
#include "core/database/CDGenerales.h"
#include "core/database/LNGenerales.h"

#include "core/BaseDatosTemporal.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/ui/Mensajes.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

class ActualizarGeneralesTest : public ::testing::Test {
protected:
    // A download that records "name:company" and, for `falla`, throws after recording.
    CDGenerales::TDescargaPorEmpresa Descarga(const char* nombre, int falla = 0)
    {
        // The lambda keeps `this`, so the download may not outlive the fixture. With `falla` left
        // at 0 it does not throw for the companies used here, 7 and 3.
        return { nombre, [this, nombre, falla](int empresa) {
                    llamadas.append(QStringLiteral("%1:%2").arg(nombre).arg(empresa));
                    if (empresa == falla)
                        throw EDatabaseError("sin tabla IdsMarcador");
                } };
    }

    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
    QStringList llamadas;
};

TEST_F(ActualizarGeneralesTest, TodasLasDescargasDeUnaEmpresaAntesDeLaSiguiente)
{
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre) VALUES (7, 'Siete'), (3, 'Tres')");
    // The entry with an empty function must be passed over without a message. Company 7 was
    // inserted first and goes first, although 3 is the lower number.
    CDGenerales::ActualizarGeneralesCon(
        { Descarga("Capas"), { "SinConstruir", {} }, Descarga("Paquetes"), Descarga("Basculas") });
    EXPECT_EQ(llamadas,
        QStringList(
            { "Capas:7", "Paquetes:7", "Basculas:7", "Capas:3", "Paquetes:3", "Basculas:3" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(bd.LogExcepciones(), QString());
}

TEST_F(ActualizarGeneralesTest, UnErrorQueEscapaTerminaLaSecuencia)
{
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre) VALUES (7, 'Siete'), (3, 'Tres')");
    CDGenerales::ActualizarGeneralesCon(
        { Descarga("Capas"), Descarga("Paquetes", 7), Descarga("Basculas") });
    // The throw in Paquetes for company 7 ends both loops: Basculas:7 does not run, and neither
    // does anything for company 3.
    EXPECT_EQ(llamadas, QStringList({ "Capas:7", "Paquetes:7" }));
    EXPECT_EQ(mensajes.Textos(), QStringList { "sin tabla IdsMarcador" });
    EXPECT_TRUE(bd.LogExcepciones().contains("-Error: sin tabla IdsMarcador\r\n"))
        << bd.LogExcepciones().toStdString();
}

TEST_F(ActualizarGeneralesTest, SinEmpresasNoDescargaNiRegistra)
{
    // This download would throw for company 1, but without company rows it is not called. The real
    // list can then run too, as it has no company to ask for.
    CDGenerales::ActualizarGeneralesCon({ Descarga("Capas", 1) });
    CDGenerales::ActualizarGenerales();
    EXPECT_EQ(llamadas, QStringList());
    EXPECT_EQ(bd.LogExcepciones(), QString());
}

TEST_F(ActualizarGeneralesTest, ErrorDeLaConsultaDeEmpresasSeMuestraYRegistra)
{
    bd.Ejecutar("DROP TABLE IdsEmpresa");
    CDGenerales::ActualizarGeneralesCon({ Descarga("Capas") });
    EXPECT_EQ(llamadas, QStringList());
    // The text comes from the database engine, so the test compares the log with the message
    // shown. The assertion on the size must stop the test before element 0 is read.
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(bd.LogExcepciones().contains("-Error: " + mensajes.Textos()[0]))
        << bd.LogExcepciones().toStdString();
}

TEST_F(ActualizarGeneralesTest, LaListaTieneLasTreceDescargasEnSuOrden)
{
    QStringList nombres;
    for (const CDGenerales::TDescargaPorEmpresa& d : CDGenerales::DescargasPorEmpresa())
        nombres.append(d.Nombre);
    EXPECT_EQ(nombres,
        QStringList(
            { "LNProductos.ActualizarProductosCapas", "LNExistenciaCapas.ActualizarExistenciaCapas",
                "LNProductosCaracteristicas.ActualizarProductosCaracteristicas",
                "LNExistenciaCaracteristicas.ActualizarExistenciaCaracteristicas",
                "LNPaquetes.ActualizarPaquetes", "LNPromociones.ActualizarPromociones",
                "LNPromocionesAplica.ActualizarPromocionesAplica",
                "LNUnidadesMedida.ActualizarUnidadesDeMedida",
                "LNConversionesUnidadesMedida.ActualizarConversionesUnidadesMedida",
                "LNEmpresas.ActualizarEmpresasExtras",
                "LNPaquetesImpuestos.ActualizarPaquetesImpuestos",
                "LNEmpresas.ActualizarEmpesasImpuestos",
                "LNConfiguracionesBascula.ActualizarConfiguracionesBasculas" }));
}

TEST_F(ActualizarGeneralesTest, LasVariantesPaquetesYPromocionesOcupanSusPosiciones)
{
    const auto& descargas = CDGenerales::DescargasPorEmpresa();
    // Positions count from 0: 4 is LNPaquetes.ActualizarPaquetes and 10 is
    // LNPaquetesImpuestos.ActualizarPaquetesImpuestos. An entry without a function is skipped
    // silently, so only this check would show one left empty.
    for (const std::size_t posicion : { 2, 3, 4, 5, 10 }) {
        SCOPED_TRACE(descargas.at(posicion).Nombre);
        EXPECT_TRUE(bool(descargas.at(posicion).Descargar));
    }
}

}
