/*
 * Checks two pieces of state about synchronisation: the pending-sales flag kept in the
 * configuration file and the time stamp of the last synchronisation kept in the IdsControl table.
 * The flag tests fill the sales table, run the update and read the file back. The stamp tests
 * write a stamp, load it and read five labels spread over the main window's pages. Both groups
 * also close the database to see which errors are logged and which reach the caller.
 */
#include "sync/CDControl.h"
#include "sync/LNControl.h"

#include "core/BaseDatosTemporal.h"
#include "core/Configuracion.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Errores.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaVentas.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "shell/utilities/PaginaUtilerias.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Opens the file again at each call, so the value compared is what was really written to disk.
QString VentasPendientes()
{
    return TIniFile(RutaArchivoConfiguracion()).LeerTexto(SeccionConfiguracion, "VentasPendientes");
}

// One set of sales with the flag it must give. A null `ventas` means that no sale is inserted,
// since an INSERT without values would not be valid SQL.
struct CasoVentasPendientes : CasoTabla {
    const char* ventas; // rows of IdsPedidos: (IdEstatus, Pendiente, Enviado, IdEmpresa)
    const char* esperado;
};

// With the session in company 5, the sales that give "1" are of that company, have a status other
// than 1, and are either marked pending or not sent. In the last case only ('3', '1', 1, 5) meets
// this: the first sale is sent and not pending, and the second has status 1.
const CasoVentasPendientes casosVentasPendientes[] = {
    { { "SinVentas" }, nullptr, "0" },
    { { "VentaMarcadaPendiente" }, "('2', '1', 1, 5)", "1" },
    { { "VentaNoEnviada" }, "('2', '0', 0, 5)", "1" },
    { { "VentaEnviadaYNoPendiente" }, "('2', '0', 1, 5)", "0" },
    { { "VentaConEstatusUno" }, "('1', '1', 0, 5)", "0" },
    { { "PendienteDeOtraEmpresa" }, "('2', '1', 0, 6)", "0" },
    { { "UnaPendienteEntreVarias" }, "('2', '0', 1, 5), ('1', '1', 0, 5), ('3', '1', 1, 5)", "1" },
};

class VentasPendientesTest : public ::testing::TestWithParam<CasoVentasPendientes> {
protected:
    BaseDatosTemporal bd;
};

TEST_P(VentasPendientesTest, EscribeLaClaveDelArchivoDeConfiguracion)
{
    IniciarSesionPrueba(5);
    if (GetParam().ventas)
        bd.Ejecutar(QString("INSERT INTO IdsPedidos (IdEstatus, Pendiente, Enviado, IdEmpresa) "
                            "VALUES %1")
                        .arg(GetParam().ventas));
    LNControl::ActualizarDatoVentasPendientesSincronizar();
    EXPECT_EQ(VentasPendientes(), GetParam().esperado);
    // The same answer must come from the direct query as from the key just written, so the first
    // character of the expected text is compared with '1'.
    EXPECT_EQ(CDControl::ValidarVentasPendientesDeSincronizar(), *GetParam().esperado == '1');
    EXPECT_EQ(bd.LogExcepciones(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VentasPendientesTest, ::testing::ValuesIn(casosVentasPendientes), NombreCaso);

TEST(VentasPendientesErrorTest, SinPoderContarLaClaveNoCambiaYSeRegistra)
{
    BaseDatosTemporal bd;
    // The key starts as "1" so that a failed count that wrote "0" over it would be noticed.
    EscribirValorConfiguracion("VentasPendientes", "1");
    DatosBrivalaVR().Cerrar();

    LNControl::ActualizarDatoVentasPendientesSincronizar();
    // On a failed query the function returns false, just as it does without pending sales. Only
    // the log tells the two apart, while the file keeps its earlier "1".
    EXPECT_FALSE(CDControl::ValidarVentasPendientesDeSincronizar());
    EXPECT_EQ(VentasPendientes(), "1");
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al actualizar el dato de ventas pendientes de sincronizar. "
        "LNControl.ActualizarDatoVentasPendientesSincronizar: "));
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al consultar ventas pendientes de "
        "sincronizar. LNControl.ValidarVentasPendientesDeSincronizar: "));
}

// Holds the main window beside the temporary database. Members are destroyed in reverse order, so
// the window goes first and the database is still there while it closes.
class UltimaSincronizacionTest : public ::testing::Test {
protected:
    void SetUp() override { bd.Abrir(); }

    QStringList Etiquetas() const
    {
        QStringList textos;
        for (const QLabel* etiqueta : { ventana.tbitemMainPos->lblFechaUltimaSincVentas,
                 ventana.tbitemBusquedaArticulos->lblFechaUltimaSincHistorialVentas,
                 ventana.tbItemCorteCaja->lblFechaUltimaSincCorteCaja,
                 ventana.tbitemConfPrincipal->lblFechaUltimaSincConfiguracion,
                 ventana.tbItemUtilerias->lblFechaUltimaSincUtilerias })
            textos.append(etiqueta->text());
        return textos;
    }

    BaseDatosTemporal bd;
    TfrmTovanel ventana;
};

TEST_F(UltimaSincronizacionTest, SinSelloLasEtiquetasNoCambian)
{
    LNControl::ObtenerFechaUltimaSinc();
    EXPECT_EQ(CDControl::ObtenerTextoFechaUltimaSinc(), "");
    EXPECT_EQ(LNControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion), "");
    // Without a stamp the text is empty and the load leaves the five labels blank, not showing a
    // caption without a date.
    EXPECT_EQ(Etiquetas(), QStringList(5, ""));
}

TEST_F(UltimaSincronizacionTest, ElSelloSeMuestraEnDoceHorasEnLasCincoEtiquetas)
{
    // The 0 goes to the Valor column and the text to ValorFechaSincronizacion, as the row read
    // below shows.
    LNControl::AgregarUltimaFechaHoraSincronizacion(
        CDControl::ClaveUltimaSincronizacion, 0, "05/03/2024 17:08:09");
    EXPECT_EQ(bd.Filas("SELECT Descripcion, Valor, ValorFechaSincronizacion FROM IdsControl"),
        QStringList({ "UltimaFechaHoraSincronizacion|0|05/03/2024 17:08:09" }));
    EXPECT_EQ(LNControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion),
        "05/03/2024 17:08:09");

    LNControl::ObtenerFechaUltimaSinc();
    // 17:08:09 becomes 05:08:09 with the afternoon mark. The mark is taken from the system locale,
    // as its text differs between languages.
    const QString esperado
        = "Última sincronización: 05/03/2024 05:08:09 " + QLocale::system().pmText();
    EXPECT_EQ(Etiquetas(), QStringList(5, esperado));
}

TEST_F(UltimaSincronizacionTest, UnSelloIlegibleLlegaAlLlamador)
{
    LNControl::AgregarUltimaFechaHoraSincronizacion(
        CDControl::ClaveUltimaSincronizacion, 0, "ayer");
    // A stamp that cannot be read as a date is not swallowed: the caller has to handle
    // EConvertError. The labels remain blank because the conversion fails before any of them is
    // set.
    EXPECT_THROW(LNControl::ObtenerFechaUltimaSinc(), EConvertError);
    EXPECT_EQ(Etiquetas(), QStringList(5, ""));
}

TEST_F(UltimaSincronizacionTest, ErroresAlAgregarSeRegistranYNoSalen)
{
    DatosBrivalaVR().Cerrar();
    LNControl::AgregarUltimaFechaHoraSincronizacion(
        CDControl::ClaveUltimaSincronizacion, 0, "05/03/2024 17:08:09");
    // Neither the write nor the read throws with the database closed; the read gives the same
    // empty text as a missing stamp.
    EXPECT_EQ(LNControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion), "");
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al agregar ultima fecha hora sincronizacion "
                                             "CDControl.AgregarUltimaFechaHoraSincronizacion "));
}

}
