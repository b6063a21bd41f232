// Other tills' orders of a sale's register, series and folio, as the program's reconciliation
// with the office's listing meets them, against the fake central service on loopback: a sale A9
// whose header answer was never read, and an office that lists 1,000, 4,000 and 16,000 cancelled
// orders of A9's key that are not A9's. Each size on a fresh station, timed once: the listing
// read, each order judged, the orders kept on A9 and the cashier's notice shown and logged. The
// time per 1,000 orders should stay flat as the listing grows (linear work), and the notice and
// the log should keep the same few lines.
#include "core/Configuracion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "fakes/FakeCentral.h"
#include "fakes/VentasCentrales.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/ZonaHoraria.h"
#include "platform/ui/Mensajes.h"
#include "sales/CDPedidos.h"
#include "services/Credenciales.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

// A fresh station file for each size, in the program's folder.
void AbrirBaseDatos(int ajenos)
{
    ObtenerParametrosConexion();
    DatosBrivalaVR().Abrir(
        AbridorSQLCipher({ RutaEnCarpetaPrograma(QStringLiteral("ajenos-%1.s3db").arg(ajenos)),
            "aes-128", "36092" }));
    for (const TTablaLocal& tabla : TablasLocales())
        DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
    DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    CambiarSesion().ElegirEmpresa(1);
    TCaja caja;
    caja.IdCaja = 1;
    CambiarSesion().ElegirCaja(caja);
}

// A9 of register 1, 16.82, paid, whose header call was made and its answer never read.
void VentaSinRespuesta()
{
    DatosBrivalaVR().EjecutarScript(
        "INSERT INTO IdsPedidos (ID, IdCaja, Serie, FolioVenta, NumeroOrden, IdEstatus, "
        "IDPedido, EncabezadoEnEnvio, Enviado, Pendiente, FechaTermino, Fecha) VALUES (1, 1, 'A', "
        "'9', 'A9', '2', 0, 1, 0, '1', '05/03/2024 12:00:00', '2024-03-05 12:00:00')");
    DatosBrivalaVR().EjecutarScript(
        "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, Referencia, "
        "TipoPagoCreCon, ValorTipoCambio, ClaveMoneda) VALUES ('C', 16.82, 1, 'Monto Total "
        "Pedido Nuevo', 2, 1, 'MXN')");
}

int AjenosGuardados()
{
    TConsulta c(DatosBrivalaVR(), "SELECT PedidosWebAjenos FROM IdsPedidos WHERE ID = 1");
    c.Open();
    return int(c.FieldByName("PedidosWebAjenos").AsString().split(u',', Qt::SkipEmptyParts).size());
}

qsizetype LineasLog(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : -1;
}

void Medir(int ajenos)
{
    AbrirBaseDatos(ajenos);
    VentaSinRespuesta();
    FakeCentral central;
    central.Apuntar();
    const std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    for (int i = 0; i < ajenos; ++i)
        ventas->PedidoAjeno(1, "A", 9, 16.82, true);
    ContestadorMensajes mensajes;
    const qsizetype logAntes = LineasLog(RutaEnCarpetaPrograma(ArchivoLogOperaciones));

    const auto inicio = std::chrono::steady_clock::now();
    CDPedidos::ActualizarVentasDesconectado();
    const double segundos
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    const QStringList textos = mensajes.Textos();
    std::printf("%6d foreign orders: %8.3f s, %6.3f s per 1,000; kept %d; notice %lld lines; "
                "operation log +%lld lines\n",
        ajenos, segundos, segundos * 1000 / ajenos, AjenosGuardados(),
        textos.isEmpty() ? 0LL : static_cast<long long>(textos.join(u'\n').count(u'\n') + 1),
        static_cast<long long>(LineasLog(RutaEnCarpetaPrograma(ArchivoLogOperaciones)) - logAntes));
    std::fflush(stdout);
    DatosBrivalaVR().Cerrar();
}

}

int main(int argc, char** argv)
{
    FijarZonaHorariaDelSistema();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    TfrmTovanel ventana;
    EstablecerCredencialesServicio({ "cuenta", "usuario", "clave" });
    for (const int ajenos : { 1000, 4000, 16000 })
        Medir(ajenos);
    return 0;
}
