#include "core/EstacionPrueba.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "sales/CortePendientePrueba.h"
#include "sales/SubidaInterrumpidaPrueba.h"

namespace {

// The calls that carry a cut up, in the order an upload makes them: the header, the shift, its
// two skims, then per sale its payment-form total and its detail.
const QStringList LlamadasCorte { "AgregarCorteCajaRetornaId2", "AgregarTurno",
    "AgregarSkimConMultimoneda", "AgregarFormaPagoCorteCaja", "AgregarDetalleCorteCaja" };

// The saved cut of SembrarCortePendiente, a central service that keeps cuts, shifts and skims,
// and the upload program on the station's folder, killed where a case says.
class CorteInterrumpidoTest : public EstacionPrueba,
                              public ::testing::WithParamInterface<CasoMuerte> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        SembrarCortePendiente(bd);
    }

    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    ProgramaSubida programa { central, bd.Carpeta(), LlamadasCorte };
};

// A total carries nothing that tells it apart centrally; one whose reply is lost is told from one
// that never arrived by what the central cut holds of its form.
const CasoMuerte casosCorte[] = {
    { { "EncabezadoSinRespuesta" }, 1, true },
    { { "TrasGuardarElEncabezado" }, 2, false },
    { { "TurnoSinRespuesta" }, 2, true },
    { { "TrasGuardarElTurno" }, 3, false },
    { { "PrimerSkimSinRespuesta" }, 3, true },
    { { "TrasGuardarElPrimerSkim" }, 4, false },
    { { "SegundoSkimSinRespuesta" }, 4, true },
    { { "TrasGuardarElSegundoSkim" }, 5, false },
    { { "PrimerTotalSinRespuesta" }, 5, true },
    { { "TrasMarcarElPrimerTotal" }, 6, false },
    { { "PrimerDetalleSinRespuesta" }, 6, true },
    { { "TrasMarcarLaPrimeraVenta" }, 7, false },
    { { "SegundoTotalSinRespuesta" }, 7, true },
    { { "TrasMarcarElSegundoTotal" }, 8, false },
    { { "SegundoDetalleSinRespuesta" }, 8, true },
    { { "TrasLaMarcaFinal" }, 0, false },
};

TEST_P(CorteInterrumpidoTest, AlReanudarElCorteQuedaEnteroYUnaSolaVez)
{
    programa.Morir(GetParam(), { "sincronizar" });
    ASSERT_FALSE(HasFatalFailure());
    programa.Reanudar({ "sincronizar" });

    const std::vector<CorteCentral> centrales = cortes->Cortes();
    ASSERT_EQ(centrales.size(), 1u);
    const CorteCentral& c = centrales[0];
    EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(c.idCaja).arg(c.idAlmacen).arg(c.idUsuario), "7|3|70");
    // As printed: A-1 100 + A-2 50 = 150 in 2 sales; A-3 cancelled: 130 less 25 of change = 105.
    EXPECT_EQ(c.cantidadVentas, 2);
    EXPECT_DOUBLE_EQ(c.importeVentas, 150);
    EXPECT_EQ(c.cantidadCanceladas, 1);
    EXPECT_DOUBLE_EQ(c.importeCancelado, 105);
    QStringList partes;
    for (const FormaCorteCentral& f : c.formas)
        partes.append(QStringLiteral("forma %1 %2").arg(f.idFormaPago).arg(f.importe));
    for (const DetalleCorteCentral& d : c.detalles)
        partes.append(QStringLiteral("venta %1 %2").arg(d.idPedido).arg(d.idEstatus));
    EXPECT_EQ(partes, QStringList({ "forma 1 100", "forma 2 50", "venta 9001 2", "venta 9002 2" }));
    EXPECT_EQ(bd.Filas("SELECT NumeroOrdenPedido, Enviado FROM IdsCortePagosCompras ORDER BY "
                       "IdsCortePagos"),
        QStringList({ "A-1|1", "A-2|1", "A-3|0" }));

    const std::vector<TurnosCentrales::Turno> turnosCentrales = turnos->Turnos();
    ASSERT_EQ(turnosCentrales.size(), 1u);
    EXPECT_EQ(turnosCentrales[0].idCorteCaja, c.id);
    EXPECT_EQ(bd.Filas("SELECT IdTurnoServidor, IdCorteCajaServidor FROM IdsTurnos"),
        QStringList { QStringLiteral("%1|%2").arg(turnosCentrales[0].id).arg(c.id) });
    QStringList skims;
    for (const TurnosCentrales::Skim& s : turnos->Skims())
        skims.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(s.id)
                         .arg(s.idTurno)
                         .arg(s.idTipoSkim)
                         .arg(s.idConceptoSkim)
                         .arg(s.idCaja)
                         .arg(s.importe));
    std::sort(skims.begin(), skims.end(), [](const QString& a, const QString& b) {
        return a.section(u'|', 2, 2) < b.section(u'|', 2, 2);
    });
    EXPECT_EQ(bd.Filas("SELECT IdSkimServidor || '|' || IdTurnoServidor || '|' || IdTipoSkim || "
                       "'|' || IdConceptoSkim || '|' || IdCaja || '|' || CAST(Importe AS "
                       "INTEGER) FROM IdsSkims ORDER BY IdTipoSkim"),
        skims);
    EXPECT_EQ(skims.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, CorteInterrumpidoTest, ::testing::ValuesIn(casosCorte), NombreCaso);

}
