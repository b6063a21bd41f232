/*
 * Runs the settings page's scale test button against a fake HTTPS scale, one address per case.
 * Each case types its address, clicks, waits for the button to be enabled again and then compares
 * three results: the text in the weight box, the message box, and whether the fake received a
 * request.
 */
#include "shell/settings/PaginaConfiguracion.h"

#include "core/Configuracion.h"
#include "core/EstacionPrueba.h"
#include "fakes/FakeBascula.h"
#include "platform/ui/Mensajes.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QPushButton>
#include <QTest>

namespace {

enum class Servidor { Pesando, Apagado };

// The address typed beside "Probar" ({puerto}: the fake scale's port) and what the test shows.
struct CasoPrueba : CasoTabla {
    const char* url;
    Servidor servidor;
    const char* resultado; // edtPesoBasculaConfig
    const char* mensaje; // the message box; empty: none
    bool leida; // the scale got the reading
};

// The last three addresses are refused before any request is sent, although the fake is running;
// the missing port is the one among them that also raises a message box.
const CasoPrueba CasosPrueba[] = {
    { { "BasculaQueResponde" }, "https://127.0.0.1:{puerto}", Servidor::Pesando,
        "Peso en báscula: 1.25", "", true },
    { { "BasculaApagada" }, "https://127.0.0.1:{puerto}", Servidor::Apagado,
        "Error... No fue posible hacer la conexión con la báscula",
        "No fue posible hacer la conexión con la báscula.", false },
    { { "SinDireccion" }, "", Servidor::Pesando, "Campo URL no puede quedar vacío", "", false },
    { { "SinHttps" }, "http://127.0.0.1:{puerto}", Servidor::Pesando,
        "URL inválida, el protocolo debe ser \"https\"", "", false },
    { { "SinPuerto" }, "https://127.0.0.1", Servidor::Pesando,
        "Error... La URL de la báscula no es válida", "La URL de la báscula no es válida", false },
};

class PruebaBasculaGuiTest : public EstacionPrueba,
                             public ::testing::WithParamInterface<CasoPrueba> {
protected:
    TPaginaConfiguracion* Pagina() const { return ventana.tbitemConfPrincipal; }

    FakeBascula bascula { ProtocoloBascula::Https };
    ContestadorMensajes mensajes;
};

TEST_P(PruebaBasculaGuiTest, ProbarLeeLaDireccionTecleada)
{
    const CasoPrueba& c = GetParam();
    // Has to be stored before the click, since the connection goes to a fake that presents its own
    // certificate.
    EscribirValorConfiguracion(QStringLiteral("CertificadoBascula"), FakeBascula::Certificado());
    bascula.Pesar(1.25, "kg");
    if (c.servidor == Servidor::Apagado)
        bascula.Detener();
    EXPECT_EQ(Pagina()->edtPesoBasculaConfig->text(), "Click para probar");
    EXPECT_EQ(Pagina()->edtPesoBasculaConfig->placeholderText(), "Lectura de báscula");
    // Addresses without the placeholder pass through unchanged. The port is filled in for the
    // stopped scale too, so that case fails on connecting and not on a malformed address.
    Pagina()->edtUrlBascula->setText(
        QString::fromUtf8(c.url).replace("{puerto}", QString::number(bascula.Puerto())));

    QTest::mouseClick(Pagina()->spdbtnBascula, Qt::LeftButton);
    // The enabled button marks the end of the attempt; reading the results earlier could catch the
    // page halfway.
    ASSERT_TRUE(EsperarHasta([&] { return Pagina()->spdbtnBascula->isEnabled(); }));

    EXPECT_EQ(Pagina()->edtPesoBasculaConfig->text(), QString::fromUtf8(c.resultado));
    // An empty expected text means that no box may appear at all, not a box with empty text.
    EXPECT_EQ(mensajes.Textos(),
        *c.mensaje ? QStringList({ QString::fromUtf8(c.mensaje) }) : QStringList());
    EXPECT_EQ(!bascula.Peticiones().empty(), c.leida);
}

INSTANTIATE_TEST_SUITE_P(Casos, PruebaBasculaGuiTest, ::testing::ValuesIn(CasosPrueba), NombreCaso);

}
