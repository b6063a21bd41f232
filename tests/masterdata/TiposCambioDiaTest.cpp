#include "DescargaTiposCambio.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "sales/MonedaVenta.h"
#include "support/Casos.h"

#include <QLineEdit>

using wsTiposCambio::EWTipoCambio;

namespace {

QDateTime Momento(const char* texto)
{
    return QDateTime::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy HH:mm"));
}

QDate Dia(const char* texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

// The line of a rate taken on its bounds alone, in the operations log.
const QString SinReferencia
    = QStringLiteral("tomado sin uno de un día anterior, revisado solo contra sus topes");

// Today's dollar rate (id 4, the station's clock at 05/03/2024 12:00) against 17.50, which the
// station took from the office on an earlier day of its own clock (id 3): it may move a quarter
// up or a fifth down for each day since (x1.25 a day), never more than x10. Beyond, it is
// refused, logged with both rates and the range admitted, and the dollar keeps the rate it had.
struct CasoFactor : CasoTabla {
    const char* diaReferencia; // the station's day 17.50 was taken, at 10:00
    const char* valor;
    bool guardada;
    const char* admitido = nullptr; // "from to", as the refusal logs it
    const char* fechaOficina = nullptr; // the date the office put on 17.50 (default: its day)
};

const CasoFactor casosFactor[] = {
    // One day: 17.50 / 1.25 = 14, 17.50 x 1.25 = 21.875.
    { { "CuatroMilesimasDondeValia17" }, "04/03/2024", "0.004", false, "14 a 21.875" },
    { { "LaDeCadaDia" }, "04/03/2024", "17.62", true },
    { { "UnQuintoMenos" }, "04/03/2024", "14", true },
    { { "BajoUnQuintoMenos" }, "04/03/2024", "13.99", false, "14 a 21.875" },
    { { "UnCuartoMas" }, "04/03/2024", "21.875", true },
    { { "SobreUnCuartoMas" }, "04/03/2024", "21.88", false, "14 a 21.875" },
    { { "UnDecimoEnUnDia" }, "04/03/2024", "1.75", false, "14 a 21.875" },
    { { "DiezVecesEnUnDia" }, "04/03/2024", "175", false, "14 a 21.875" },
    // A rate taken earlier today is no reference: the dollar's first day has only its bounds.
    { { "LaDeEstaMananaNoEsReferencia" }, "05/03/2024", "21.88", true },
    // Three days (02/03 to 05/03): 1.25^3 = 1.953125; 17.50 x 1.953125 = 34.1796875 and
    // 17.50 / 1.953125 = 8.96.
    { { "TresDiasHastaSuTope" }, "02/03/2024", "34.17", true },
    { { "TresDiasSobreSuTope" }, "02/03/2024", "34.18", false, "8.96 a 34.1796875" },
    // 30 days (04/02 to 05/03 of a leap year): 1.25^11 = 11.6 passes x10, so x10: 1.75 to 175.
    { { "UnMesHastaDiezVeces" }, "04/02/2024", "175", true },
    { { "UnMesUnDecimo" }, "04/02/2024", "1.75", true },
    { { "UnMesSobreDiezVeces" }, "04/02/2024", "175.01", false, "1.75 a 175" },
    { { "UnMesCuatroMilesimas" }, "04/02/2024", "0.004", false, "1.75 a 175" },
    // Taken yesterday but dated a month back by the office: one day of the station's clock.
    { { "LaFechaDeLaOficinaNoCuenta" }, "04/03/2024", "175", false, "14 a 21.875", "04/02/2024" },
};

class FactorTipoCambioTest : public DescargaTiposCambioTest,
                             public ::testing::WithParamInterface<CasoFactor> { };

TEST_P(FactorTipoCambioTest, UnaTasaLejosDeLaDeUnDiaAnteriorSeRechaza)
{
    const CasoFactor& c = GetParam();
    const QDate fechaOficina = Dia(c.fechaOficina ? c.fechaOficina : c.diaReferencia);
    Descargar(QDateTime(Dia(c.diaReferencia), QTime(10, 0)),
        { Fila(3, "17.50", "USD", 1, fechaOficina) });
    Descargar(Momento("05/03/2024 12:00"), { Fila(4, c.valor), Fila(12, "19.5", "EUR") });

    const double valor = soap::Decimal::DesdeTexto(QString::fromLatin1(c.valor)).ComoDouble();
    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio FROM IdsTiposCambio ORDER BY 1"),
        c.guardada ? QStringList({ "3", "4", "12" }) : QStringList({ "3", "12" }));
    // A refused rate leaves 17.50, which is not of today: a sale finds no dollar rate.
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), c.guardada ? valor : 1.0);
    const QString log = bd.LogExcepciones();
    if (c.guardada) {
        EXPECT_FALSE(log.contains("fuera de rango")) << log.toStdString();
        return;
    }
    const QString rechazo = QStringLiteral("Error al insertar IdsTiposCambio: ");
    const QString razon = QStringLiteral("Valor %1 fuera de rango en IdsTiposCambio IdTipoCambio "
                                         "4: el tipo de cambio de USD tomado antes de hoy es "
                                         "17.5 (del %2); se admite de %3")
                              .arg(QLatin1String(c.valor), QLatin1String(c.diaReferencia),
                                  QLatin1String(c.admitido));
    EXPECT_EQ(log.count(razon), 1) << razon.toStdString() << "\n" << log.toStdString();
    EXPECT_EQ(log.count(rechazo), 1) << log.toStdString();
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

INSTANTIATE_TEST_SUITE_P(Casos, FactorTipoCambioTest, ::testing::ValuesIn(casosFactor), NombreCaso);

// Only what the station took from the office for the same company and currency is compared
// with: the first dollar rate has only its bounds, whatever the euro or another company's dollar
// were taken at the day before, or a dollar rate the cashier typed; it is logged as such.
TEST_F(DescargaTiposCambioTest, LaPrimeraTasaDeUnaMonedaSoloTieneSusTopes)
{
    Descargar(Momento("04/03/2024 10:00"),
        { Fila(3, "19.5", "EUR", 1, Dia("04/03/2024")),
            Fila(5, "1", "USD", 2, Dia("04/03/2024")) });
    FijarReloj(Momento("05/03/2024 09:00"));
    LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 1750); // a typing error, id 6
    Descargar(Momento("05/03/2024 12:00"), { Fila(7, "17.62") });

    EXPECT_EQ(bd.Filas("SELECT Valor FROM IdsTiposCambio WHERE IdTipoCambio = 7"),
        QStringList { "17.62" });
    EXPECT_FALSE(bd.LogExcepciones().contains("fuera de rango"))
        << bd.LogExcepciones().toStdString();
    EXPECT_TRUE(bd.LogOperaciones().contains(
        "Tipo de cambio de USD de la empresa 1 " + SinReferencia + ": 17.62 (IdTipoCambio 7)"))
        << bd.LogOperaciones().toStdString();
}

// A first rate of 1,750.00 taken yesterday and never corrected that day refuses today's 17.62;
// the cashier, asked for the day's dollar, types 17.50, and the office's rate is taken against
// it at the next download. From then on each day is compared with the day before.
TEST_F(DescargaTiposCambioTest, UnaTasaEquivocadaDeAyerCedeAnteLaCapturaDelCajero)
{
    Descargar(Momento("04/03/2024 10:00"), { Fila(3, "1750.00", "USD", 1, Dia("04/03/2024")) });
    Descargar(Momento("05/03/2024 10:00"), { Fila(4, "17.62") });
    // 1,750 / 1.25 = 1,400 and 1,750 x 1.25 = 2,187.5.
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Valor 17.62 fuera de rango en IdsTiposCambio IdTipoCambio 4: el tipo de cambio de USD "
        "tomado antes de hoy es 1750 (del 04/03/2024); se admite de 1400 a 2187.5"))
        << bd.LogExcepciones().toStdString();

    ventana.tbitemMainPos->TomarMonedaCliente(2);
    ASSERT_TRUE(PanelAbierto());
    ventana.RecValorTipoCambio->edtTipoCambio->setText("17.50");
    ventana.RecValorTipoCambio->spdbtnAceptarTipoCambioClick();
    EXPECT_EQ(General().ValorTipoCambioVenta, 17.5);

    // 17.62 is within 17.50 / 1.25 = 14 and 17.50 x 1.25 = 21.875 of the cashier's rate. The
    // captured rate keeps its place as the newest of the day (id 5, past the office's id 4).
    Descargar(Momento("05/03/2024 11:00"), { Fila(4, "17.62") });
    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio, Valor, IdTipoCambioWeb FROM IdsTiposCambio ORDER "
                       "BY 1"),
        QStringList({ "3|1750|3", "4|17.62|4", "5|17.5|0" }));
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 17.5);

    // The next day against 17.62: 14.096 to 22.025.
    Descargar(Momento("06/03/2024 10:00"), { Fila(6, "17.70", "USD", 1, Dia("06/03/2024")) });
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 17.7);
    EXPECT_EQ(bd.LogExcepciones().count("fuera de rango"), 1) << bd.LogExcepciones().toStdString();
}

// The downloads of some days: the office's replies one after another, each with the station's
// clock at its moment and its rows dated that day (or as the office dates them), then the rates
// stored, the rate a sale reads, the refusals logged and the rates taken on their bounds alone.
// Every rate is compared with the last one the station took before its today, never with the
// rows of its own day.
struct TRespuestaTasas {
    const char* momento; // "dd/MM/yyyy HH:mm" of the station's clock
    std::vector<std::pair<int, const char*>> filas; // (id, value)
    const char* fechaOficina = nullptr; // "dd/MM/yyyy" on the rows instead of the day's
};

struct TFilaGuardada {
    int id;
    double valor;
    const char* fecha;
};

struct CasoDia : CasoTabla {
    std::vector<TRespuestaTasas> respuestas;
    QStringList despues; // id|value of every stored rate
    double vigente; // ObtenerValorTipoCambioPorClave(clave) at the last moment; 1: none today
    QStringList rechazos; // each logged once, in this order
    int sinReferencia = 0; // rates taken on their bounds alone
    const char* clave = "USD";
    std::vector<TFilaGuardada> antes = {}; // stored by a version that kept no days
};

// Taken yesterday at 17.50: 17.50 / 1.25 = 14 to 17.50 x 1.25 = 21.875.
const QString Ayer17
    = QStringLiteral(": el tipo de cambio de USD tomado antes de hoy es 17.5 (del 04/03/2024); se "
                     "admite de 14 a 21.875");

QString Rechazo(int id, const char* valor, const QString& razon = Ayer17)
{
    return QStringLiteral("Valor %1 fuera de rango en IdsTiposCambio IdTipoCambio %2")
               .arg(QLatin1String(valor))
               .arg(id)
        + razon;
}

const CasoDia casosDia[] = {
    // Six rows of one reply, each 18 % under the one before: only 14.35 is within 14 to 21.875.
    { { "MenosDieciochoPorCientoSeisVecesEnUnaRespuesta" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } },
            { "05/03/2024 10:00",
                { { 4, "14.35" }, { 5, "11.77" }, { 6, "9.65" }, { 7, "7.91" }, { 8, "6.49" },
                    { 9, "5.32" } } } },
        { "3|17.5", "4|14.35" }, 14.35,
        { Rechazo(5, "11.77"), Rechazo(6, "9.65"), Rechazo(7, "7.91"), Rechazo(8, "6.49"),
            Rechazo(9, "5.32") },
        1 },
    // The same walk in six replies of one day.
    { { "MenosDieciochoPorCientoEnSeisRespuestasDelDia" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } }, { "05/03/2024 09:00", { { 4, "14.35" } } },
            { "05/03/2024 10:00", { { 5, "11.77" } } }, { "05/03/2024 11:00", { { 6, "9.65" } } },
            { "05/03/2024 12:00", { { 7, "7.91" } } }, { "05/03/2024 13:00", { { 8, "6.49" } } },
            { "05/03/2024 14:00", { { 9, "5.32" } } } },
        { "3|17.5", "4|14.35" }, 14.35,
        { Rechazo(5, "11.77"), Rechazo(6, "9.65"), Rechazo(7, "7.91"), Rechazo(8, "6.49"),
            Rechazo(9, "5.32") },
        1 },
    // 17.50 to 21.00 is +20 %, within 21.875.
    { { "VeintePorCientoEnUnDia" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } }, { "05/03/2024 10:00", { { 4, "21.00" } } } },
        { "3|17.5", "4|21" }, 21, {}, 1 },
    // The office revises the day's rate on its id and under new ids, up and down.
    { { "RevisionesDelDia" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } }, { "05/03/2024 09:00", { { 4, "17.62" } } },
            { "05/03/2024 12:00", { { 4, "17.71" } } },
            { "05/03/2024 15:00", { { 5, "17.58" }, { 4, "17.66" } } } },
        { "3|17.5", "4|17.66", "5|17.58" }, 17.58, {}, 1 },
    // Two days without a download: 1.25^2 = 1.5625, 17.50 / 1.5625 = 11.2 to 17.50 x 1.5625 =
    // 27.34375.
    { { "DosDiasSinDescargar" },
        { { "03/03/2024 10:00", { { 3, "17.50" } } },
            { "05/03/2024 10:00", { { 4, "27.34" }, { 5, "27.35" } } } },
        { "3|17.5", "4|27.34" }, 27.34,
        { Rechazo(5, "27.35",
            ": el tipo de cambio de USD tomado antes de hoy es 17.5 (del 03/03/2024); se admite "
            "de 11.2 a 27.34375") },
        1 },
    // A station off for 17 days of March 2020: 1.25^17 passes x10, so 19.40 / 10 = 1.94 to
    // 19.40 x 10 = 194; 25.12 (+29 %, past a single day's 24.25) is taken.
    { { "DosSemanasSinDescargar" },
        { { "06/03/2020 10:00", { { 3, "19.40" } } },
            { "23/03/2020 10:00", { { 4, "25.12" }, { 5, "194.01" } } } },
        { "3|19.4", "4|25.12" }, 25.12,
        { Rechazo(5, "194.01",
            ": el tipo de cambio de USD tomado antes de hoy es 19.4 (del 06/03/2020); se admite "
            "de 1.94 a 194") },
        1 },
    // About the peso's close in the week of December 1994: +15 % on the 20th, +18 % on the 22nd.
    { { "DiciembreDe1994" },
        { { "19/12/1994 18:00", { { 3, "3.47" } } }, { "20/12/1994 18:00", { { 4, "3.99" } } },
            { "21/12/1994 18:00", { { 5, "4.14" } } }, { "22/12/1994 18:00", { { 6, "4.89" } } },
            { "23/12/1994 18:00", { { 7, "5.10" } } } },
        { "3|3.47", "4|3.99", "5|4.14", "6|4.89", "7|5.1" }, 5.1, {}, 1 },
    // About the peso's close on some days of March 2020, the largest move +6.9 % (16 to 18).
    { { "MarzoDe2020" },
        { { "06/03/2020 18:00", { { 3, "20.12" } } }, { "09/03/2020 18:00", { { 4, "21.18" } } },
            { "12/03/2020 18:00", { { 5, "22.33" } } }, { "16/03/2020 18:00", { { 6, "22.44" } } },
            { "18/03/2020 18:00", { { 7, "23.99" } } }, { "19/03/2020 18:00", { { 8, "24.61" } } },
            { "23/03/2020 18:00", { { 9, "25.12" } } },
            { "24/03/2020 18:00", { { 10, "24.66" } } } },
        { "3|20.12", "4|21.18", "5|22.33", "6|22.44", "7|23.99", "8|24.61", "9|25.12", "10|24.66" },
        24.66, {}, 1 },
    // Taken yesterday but dated a month back by the office: the band is one day's all the same.
    { { "LasFechasDeLaOficinaNoEnsanchanLaBanda" },
        { { "04/03/2024 10:00", { { 3, "17.50" } }, "04/02/2024" },
            { "05/03/2024 10:00", { { 4, "30" }, { 5, "17.62" } } } },
        { "3|17.5", "5|17.62" }, 17.62, { Rechazo(4, "30") }, 1 },
    // A wrong first rate corrected the same day on its id; the next day compares with 17.50.
    { { "UnaPrimeraTasaEquivocadaSeCorrigeElMismoDia" },
        { { "05/03/2024 09:00", { { 3, "1750.00" } } }, { "05/03/2024 11:00", { { 3, "17.50" } } },
            { "06/03/2024 10:00", { { 4, "17.62" } } } },
        { "3|17.5", "4|17.62" }, 17.62, {}, 2 },
    // The euro's first rate is out of bounds (a rate is below 100,000); its correction is taken.
    { { "ElPrimerEuroDeCasiUnMillonSeRechaza" },
        { { "05/03/2024 09:00", { { 12, "999999" } } },
            { "05/03/2024 11:00", { { 12, "19.25" } } } },
        { "12|19.25" }, 19.25, { Rechazo(12, "999999", {}) }, 1, "EUR" },
    // The stored row's own id with 0.004, then with 17,500: both compared with yesterday's.
    { { "SuPropioIdConCuatroMilesimasYLuegoConMilVeces" },
        { { "04/03/2024 10:00", { { 4, "17.50" } } }, { "05/03/2024 09:00", { { 4, "0.004" } } },
            { "05/03/2024 11:00", { { 4, "17500" } } } },
        { "4|17.5" }, 1, { Rechazo(4, "0.004"), Rechazo(4, "17500") }, 1 },
    // Four replies each within x10 of the one before: each is refused against 17.50.
    { { "CuatroRespuestasEnPasosDeDiezVeces" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } }, { "05/03/2024 09:00", { { 4, "1.75" } } },
            { "05/03/2024 10:00", { { 5, "0.175" } } }, { "05/03/2024 11:00", { { 6, "0.0175" } } },
            { "05/03/2024 12:00", { { 7, "0.004" } } } },
        { "3|17.5" }, 1,
        { Rechazo(4, "1.75"), Rechazo(5, "0.175"), Rechazo(6, "0.0175"), Rechazo(7, "0.004") }, 1 },
    // 20 is taken, then 24 is still compared with 17.50, not with 20.
    { { "UnaRespuestaNoSeComparaConSusPropiasFilas" },
        { { "04/03/2024 10:00", { { 3, "17.50" } } },
            { "05/03/2024 10:00", { { 4, "20" }, { 5, "30" }, { 6, "24" }, { 7, "0.004" } } } },
        { "3|17.5", "4|20" }, 20, { Rechazo(5, "30"), Rechazo(6, "24"), Rechazo(7, "0.004") }, 1 },
    // The first day of a currency has only the bounds, and every rate taken so is logged.
    { { "ElPrimerDiaSoloTieneSusTopes" },
        { { "05/03/2024 10:00",
            { { 3, "17.5" }, { 4, "1.75" }, { 5, "0.175" }, { 6, "0.004" } } } },
        { "3|17.5", "4|1.75", "5|0.175", "6|0.004" }, 0.004, {}, 4 },
    // The base currency of company 1 (MXN) has the rate 1: 0.004 is refused, and the base
    // currency is not logged as a first rate.
    { { "LaMonedaBaseSoloVale1" },
        { { "05/03/2024 09:00", { { 9, "0.004" } } }, { "05/03/2024 10:00", { { 10, "1" } } } },
        { "10|1" }, 1,
        { Rechazo(9, "0.004", ": MXN es la moneda base de la empresa 1, su tipo de cambio es 1") },
        0, "MXN" },
    // A file from before the station kept its days: its stored rates are no reference, so the
    // first download has only the bounds, logged.
    { { "UnaTasaGuardadaSinDiaNoEsReferencia" }, { { "05/03/2024 10:00", { { 4, "30" } } } },
        { "3|17.5", "4|30" }, 30, {}, 1, "USD", { { 3, 17.5, "04/03/2024 08:00:00" } } },
};

class DiaTipoCambioTest : public DescargaTiposCambioTest,
                          public ::testing::WithParamInterface<CasoDia> { };

TEST_P(DiaTipoCambioTest, CadaTasaSeComparaConLaDeUnDiaAnterior)
{
    const CasoDia& c = GetParam();
    for (const TFilaGuardada& f : c.antes)
        Tasa(f.id, f.valor, f.fecha, c.clave);

    for (const TRespuestaTasas& r : c.respuestas) {
        const QDateTime momento = Momento(r.momento);
        const QDate fecha = r.fechaOficina ? Dia(r.fechaOficina) : momento.date();
        std::vector<EWTipoCambio> filas;
        for (const auto& [id, valor] : r.filas)
            filas.push_back(Fila(id, valor, c.clave, 1, fecha));
        Descargar(momento, filas);
    }

    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio, Valor FROM IdsTiposCambio ORDER BY 1"), c.despues);
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave(c.clave), c.vigente);
    if (QLatin1String(c.clave) == QLatin1String("USD") && c.vigente != 1) {
        // Both sale screens sell at it: a customer in dollars, a price list in dollars.
        ventana.tbitemMainPos->TomarMonedaCliente(2);
        EXPECT_EQ(General().ValorTipoCambioVenta, c.vigente);
        EXPECT_TRUE(MonedaVenta::ConsultarTipoCambioHoyVentaAgil(Agil(), Moneda(2), "Producto"));
        EXPECT_EQ(Agil().MonedaListaPreciosVentaAgil.ValorTipoCambio, c.vigente);
    }
    const QString log = bd.LogExcepciones();
    EXPECT_EQ(log.count("fuera de rango"), c.rechazos.size()) << log.toStdString();
    qsizetype desde = 0;
    for (const QString& rechazo : c.rechazos) {
        const qsizetype en = log.indexOf("Error al insertar IdsTiposCambio: ", desde);
        EXPECT_GE(en, 0) << log.toStdString();
        const qsizetype razon = log.indexOf(rechazo, std::max(en, desde));
        EXPECT_GE(razon, 0) << rechazo.toStdString() << "\n" << log.toStdString();
        desde = std::max(razon, desde);
    }
    EXPECT_EQ(bd.LogOperaciones().count(SinReferencia), c.sinReferencia)
        << bd.LogOperaciones().toStdString();
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), !c.rechazos.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, DiaTipoCambioTest, ::testing::ValuesIn(casosDia), NombreCaso);

}
