// What a call's deadlines cut, on the program's downloads against the fake central service on
// loopback, each case timed once:
// - the company's 1,600 packages whose component calls each wait 0.4 s for the office, under the
//   program's 600 s deadline: the time until the package download ends, the component calls that
//   reached the office, the packages stored and whether the download failed;
// - the company's 250,000 products sent at a steady pace that makes the reply last about five
//   times a 2 s deadline: the rows stored and the time;
// - the same products trickled just above the pace floor of 1 KiB/s under the program's
//   time-outs: when the reply is cut, against the two-hour ceiling;
// - the same products as the office sends them packed with gzip when asked: the bytes on the
//   wire plain and packed, what each takes on a 3.6 Mbit/s line beside the 600 s deadline of a
//   call, and the download of the packed reply on loopback beside the plain one.
// "--breve" scales the times by 1/40 and the products by 1/10 (a run of about a minute).
#include "core/Configuracion.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/FakeCentral.h"
#include "fakes/Gzip.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/ZonaHoraria.h"
#include "platform/soap/Ajustes.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"
#include "shell/unidadTovanel.h"

#include "ProductosBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

namespace {

constexpr int Paquetes = 1600;
// The real figures, or with "--breve" their fortieth (products: their tenth).
int Escala = 1;
int EsperaComponentesMs()
{
    return 400 / Escala;
}
int PlazoLlamadaMs()
{
    return 600000 / Escala;
}
int GraciaRitmoMs()
{
    return 60000 / Escala;
}
constexpr int PlazoMs = 2000;
int Productos = 250000;
const QString OperacionProductos = QStringLiteral("ObtenerProductosPorVendedorPorEmpresa");
constexpr double MB = 1e6;
// A common shop line, in bytes per second.
constexpr double Linea = 3.6e6 / 8;

double Segundos(const std::function<void()>& medir)
{
    const auto inicio = std::chrono::steady_clock::now();
    medir();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

int Filas(const char* tabla)
{
    TConsulta c(DatosBrivalaVR(), QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabla));
    c.Open();
    return c.FieldByName("N").AsInteger();
}

void AbrirBaseDatos(const QTemporaryDir& carpeta)
{
    ObtenerParametrosConexion();
    DatosBrivalaVR().Abrir(
        AbridorSQLCipher({ carpeta.filePath("plazos.s3db"), "aes-128", "36092" }));
    for (const TTablaLocal& tabla : TablasLocales())
        DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
    DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    CambiarSesion().ElegirEmpresa(1);
}

void MedirPaquetes(FakeCentral& central)
{
    std::vector<wsPaquetes::clPaquetes> paquetes(1);
    for (int i = 1; i <= Paquetes; ++i) {
        wsPaquetes::clPaquetes& p = paquetes.emplace_back();
        p.IdPaquete = i;
        p.Codigo = QStringLiteral("KIT-%1").arg(i);
        p.IdEmpresa = 1;
    }
    central.Responder("wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa", paquetes);
    central.Manejar(
        "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", [](const PeticionRecibida& p) {
            wsDetallePaquete::clDetallePaquete componente;
            componente.IdDetallePaquete = componente.IdPaquete = p.Entero("idPaquete");
            componente.IdProducto = 1;
            return RespuestaFake::Con(
                p.operacion, std::vector { wsDetallePaquete::clDetallePaquete(), componente });
        });
    central.DemorarRespuestas(
        "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", EsperaComponentesMs(), Paquetes);
    soap::TiemposEspera tiempos;
    tiempos.totalMs = PlazoLlamadaMs();
    soap::EstablecerTiemposEspera(tiempos);
    EstadoSincronizacion().EmpezarDescarga();
    const double segundos = Segundos([] {
        DatosBrivalaVR().StartTransaction();
        CDPaquetes::ActualizarPaquetes(1);
        DatosBrivalaVR().Commit();
    });
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    const auto componentes = std::count_if(peticiones.begin(), peticiones.end(),
        [](const PeticionRecibida& p) { return p.operacion == "ObtenerDetallesPaquete"; });
    std::printf("%d packages, components waiting %.3f s each, deadline %.0f s: ended in %.1f s, "
                "%d component calls reached the office, %d packages and %d components stored, "
                "download %s\n",
        Paquetes, EsperaComponentesMs() / 1000.0, PlazoLlamadaMs() / 1000.0, segundos,
        int(componentes), Filas("IdsPaquetes"), Filas("IdsDetallePaquete"),
        EstadoSincronizacion().ErrorDescarga() ? "failed" : "stored");
}

// The product download of a full synchronisation, `preparar` shaping the office's reply.
void MedirProductos(FakeCentral& central, const char* caso,
    const std::function<void(RespuestaFake&)>& preparar, const soap::TiemposEspera& tiempos)
{
    central.Estropear([preparar](const PeticionRecibida& p, RespuestaFake& r) {
        if (p.operacion == OperacionProductos)
            preparar(r);
    });
    soap::EstablecerTiemposEspera(tiempos);
    DatosBrivalaVR().EjecutarScript("DELETE FROM IdsArticulos");
    EstadoSincronizacion().EmpezarDescarga();
    const double segundos = Segundos([] {
        DatosBrivalaVR().StartTransaction();
        CDProductos::InsertarDatosProductos(true, {});
        DatosBrivalaVR().Commit();
    });
    std::printf("%s: %d of %d products stored in %.1f s%s\n", caso, Filas("IdsArticulos"),
        Productos, segundos, EstadoSincronizacion().ErrorDescarga() ? ", download failed" : "");
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--breve") {
            Escala = 40;
            Productos /= 10;
        }
    FijarZonaHorariaDelSistema();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    TfrmTovanel ventana;
    FakeCentral central;
    central.Apuntar();
    EstablecerCredencialesServicio({ "cuenta", "usuario", "clave" });
    AbrirBaseDatos(carpeta);

    MedirPaquetes(central);
    std::fflush(stdout);

    const QByteArray sobre = SobreProductos(OperacionProductos, Productos);
    central.ResponderXml("wsComercial.asmx", OperacionProductos, sobre);
    central.Responder("wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa",
        std::vector { wsComercial::clProductoImpuestoComercial() });
    qint64 empacado = 0;
    const double empacando = Segundos([&] { empacado = Gzip(sobre).size(); });
    std::printf("%d products: %.1f MB plain, %.1f MB packed with gzip; on a 3.6 Mbit/s line "
                "%.0f s plain, %.0f s packed (a call's deadline: 600 s); the fake packs them "
                "for each call in %.1f s\n",
        Productos, sobre.size() / MB, empacado / MB, sobre.size() / Linea, empacado / Linea,
        empacando);

    // Five times the deadline: the reply's bytes over 10 s.
    const int ritmo = int(sobre.size() / (5 * PlazoMs / 1000.0));
    MedirProductos(central,
        qPrintable(QStringLiteral("steady at %1 MB/s, deadline %2 s")
                       .arg(ritmo / MB)
                       .arg(PlazoMs / 1000.0)),
        [ritmo](RespuestaFake& r) { r.bytesPorSegundo = ritmo; },
        { 180000, 180000, 180000, PlazoMs });
    // 1,200 bytes a second: above the floor of 1,024, far below the average due after the grace.
    soap::TiemposEspera programa;
    programa.graciaRitmoMs = GraciaRitmoMs();
    MedirProductos(
        central,
        qPrintable(QStringLiteral("trickled at 1,200 bytes/s, average of %1 bytes/s due after "
                                  "%2 s, ceiling %3 s")
                       .arg(programa.ritmoMedioBytesPorSegundo)
                       .arg(programa.graciaRitmoMs / 1000.0)
                       .arg(programa.techoMs / 1000)),
        [](RespuestaFake& r) { r.bytesPorSegundo = 1200; }, programa);
    MedirProductos(central, "plain, unpaced", [](RespuestaFake&) {}, {});
    MedirProductos(central, "packed, unpaced", [](RespuestaFake& r) { r.comprimida = true; }, {});
    return 0;
}
