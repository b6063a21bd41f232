#include "PaginaDevolucionesPrueba.h"
#include "support/Casos.h"

namespace {

// Ana's cash sale E-9 of a line of bags (16 % IVA broken down) given back over several returns,
// each confirmed on its own. Together they give back what the line charged, to the cent.
struct CasoPorPartes : CasoTabla {
    int cantidad;
    double precio, porcentaje, descuento, subTotal, total; // the sale line as stored
    std::vector<const char*> devueltas; // the quantity of each return, in order
    // Each return line as stored: ImporteDesc|SubTotal|ImporteImpuestos|Importe.
    std::vector<const char*> guardadas;
};

const CasoPorPartes CasosPorPartes[] = {
    // 3 x 17.55 = 52.65, IVA 8.424 = 8.42, 61.07 paid. One at a time: 17.55 + 2.808 = 20.36;
    // the first two may take 61.07 x 2 / 3 = 40.7133 = 40.71 together, so the second 20.35; the
    // last one the rest, 61.07 - 40.71 = 20.36. It gave back 3 x 20.36 = 61.08.
    { { "TresVecesUnaConIva" }, 3, 17.55, 0, 0, 52.65, 61.07, { "1", "1", "1" },
        { "0|17.55|2.81|20.36", "0|17.55|2.8|20.35", "0|17.55|2.81|20.36" } },
    // "Buy 3, pay 2" of biscuits at 12.90: 38.70 less 12.90 = 25.80, IVA 4.128 = 4.13, 29.93
    // paid. One at a time: 12.90 less a third (4.30) = 8.60 + 1.376 = 9.98; the first two
    // 29.93 x 2 / 3 = 19.9533 = 19.95 together, so the second 9.97; the last the rest, 29.93 -
    // 19.95 = 9.98, its 25.80 - 17.20 = 8.60 and 12.90 - 8.60 = 4.30 off. It gave back 29.94.
    { { "LlevaTresPagaDosUnaALaVez" }, 3, 12.90, 33.33, 12.90, 25.80, 29.93, { "1", "1", "1" },
        { "4.3|8.6|1.38|9.98", "4.3|8.6|1.37|9.97", "4.3|8.6|1.38|9.98" } },
    // 5 x 17.55 = 87.75 with 7 % off: 6.1425 = 6.14, 81.61, IVA 13.0576 = 13.06, 94.67 paid.
    // Three: 52.65 less 3.6855 = 3.69 is 48.96, IVA 48.9645 x 0.16 = 7.83432 = 7.83, 56.79
    // (below 94.67 x 3 / 5 = 56.80). The last two the rest: 94.67 - 56.79 = 37.88, 81.61 -
    // 48.96 = 32.65 and 6.14 - 3.69 = 2.45 off, IVA 5.23. Priced alone they came to 37.86: 94.65
    // back in all.
    { { "TresYLuegoDosConSietePorCiento" }, 5, 17.55, 7, 6.14, 81.61, 94.67, { "3", "2" },
        { "3.69|48.96|7.83|56.79", "2.45|32.65|5.23|37.88" } },
};

class DevolucionPorPartesGuiTest : public PaginaDevolucionesGuiTest,
                                   public ::testing::WithParamInterface<CasoPorPartes> {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        Mochila(bd, "Desglosar", "No Afecta SubTotal");
        const CasoPorPartes& c = GetParam();
        VentaDeMochilas("E", 9, c.cantidad, c.precio, c.porcentaje, c.descuento, c.subTotal,
            c.total);
    }

    // One return of `cantidad` of the line, confirmed, then "Nueva Devolución".
    void DevolverYConfirmar(const QString& cantidad)
    {
        Tomar(QStringLiteral("9"), QStringLiteral("E"));
        Devolver(cantidad);
        pagina->btnConfirmarDevolucion->click();
        Aceptar();
        pagina->spdbtnNuevaDevolucion->click();
    }
};

TEST_P(DevolucionPorPartesGuiTest, LasDevolucionesDeUnaLineaDanLoCobradoAlCentavo)
{
    const CasoPorPartes& c = GetParam();
    for (const char* cantidad : c.devueltas)
        DevolverYConfirmar(QString::fromLatin1(cantidad));
    ASSERT_EQ(mensajes.Textos(), QStringList());

    QStringList guardadas;
    for (const char* g : c.guardadas)
        guardadas.append(QString::fromLatin1(g));
    EXPECT_EQ(bd.Filas("SELECT ImporteDesc, SubTotal, ImporteImpuestos, Importe FROM "
                       "IdsDevolucionesDetalle ORDER BY IdDevolucionDetalleLocal")
                  .join(u' ')
                  .toStdString(),
        guardadas.join(u' ').toStdString());
    // Each header holds its one line; together they are what the line charged.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*), ROUND(SUM(ImporteTotal), 2), ROUND(SUM(SubTotal), 2), "
                       "ROUND(SUM(ImporteImpuestos), 2) FROM IdsDevoluciones WHERE "
                       "IdEstatusDevolucion = 2")
                  .join(u' ')
                  .toStdString(),
        QStringLiteral("%1|%2|%3|%4")
            .arg(c.devueltas.size())
            .arg(c.total)
            .arg(c.subTotal)
            .arg(QString::number(c.total - c.subTotal, 'f', 2).toDouble())
            .toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionPorPartesGuiTest, ::testing::ValuesIn(CasosPorPartes), NombreCaso);

}
