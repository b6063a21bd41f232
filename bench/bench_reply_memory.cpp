// The memory a hostile reply can take: the program's update check and its product download (as
// the first sign-in's synchronisation runs it) against a fake central service (in a child
// process) that answers each with hostile replies in turn: random text that does not pack (400 MiB,
// and up to the reply limit: products with random descriptions, or the update answer's texts),
// deep nesting, one huge text node, a tag that never closes, 512 MiB of tiny elements and a reply
// that switches encoding. Then the two stores that set aside what they replace: 495 MiB of tax
// lines that each name another product (in the form that sets every product's stored lines aside
// first), and a one-row replacement of 274,000 stored price categories, with short names and with
// names of 1,000 characters. Last, the sales listing that the sales synchronisation and the upload
// after each sale read whole, answered with 33 orders of 15 MiB of text each. After each,
// the peak resident memory (VmHWM, started over before each) of this process is printed with the
// time the case took and the line the program logged; the last line compares the largest peak with the bound that
// docs/secretos.md states.
#include "PicoMemoria.h"
#include "core/Configuracion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "core/utilities/LNUtilerias.h"
#include "masterdata/CDCategoriaPrecios.h"
#include "fakes/FakeCentral.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Ajustes.h"
#include "products/CDProductos.h"
#include "sales/LNPedidos.h"
#include "services/Credenciales.h"
#include "services/wsCategoriasPrecios.h"
#include "services/wsComercial.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double CotaMB = 300;
constexpr qint64 MiB = qint64(1) << 20;

struct Operacion {
    const char* endpoint;
    const char* nombre;
};
const Operacion Actualizacion { "wsSeguridad.asmx", "ConsultarActualizacionDesconectado" };
const Operacion Productos { "wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa" };
const Operacion ImpuestosDesde { "wsComercial.asmx",
    "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion" };
const Operacion Listado { "wsComercial.asmx", "ObtenerPedidosPorFechas" };
constexpr qint64 BytesImpuestos = 495 * MiB;
constexpr int CategoriasGuardadas = 274000;
constexpr int LargoNombreCategoria = 1000;
constexpr int OrdenesListadas = 33;
constexpr qint64 TextoOrden = 15 * MiB;

QByteArray Sobre(const Operacion& op, const QByteArray& resultado)
{
    const QByteArray nombre(op.nombre);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
        + nombre + "Response xmlns=\"http://tempuri.org/\"><" + nombre + "Result>" + resultado
        + "</" + nombre + "Result></" + nombre + "Response></soap:Body></soap:Envelope>";
}

// `bytes` of random text from 64 characters: it packs to no less than three quarters of its size.
QByteArray TextoAleatorio(qint64 bytes, quint64& semilla)
{
    static const char alfabeto[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .";
    QByteArray texto(bytes, Qt::Uninitialized);
    for (char& c : texto) {
        semilla ^= semilla << 13;
        semilla ^= semilla >> 7;
        semilla ^= semilla << 17;
        c = alfabeto[semilla >> 58];
    }
    return texto;
}

// About `bytes` of rows of 1 KiB of random text each: active products with random descriptions for
// the product download (after its status row), which it stores; texts of the update answer for the
// update check.
QByteArray Aleatorio(const Operacion& op, qint64 bytes)
{
    const bool productos = &op == &Productos;
    QByteArray contenido = productos
        ? "<clProductoComercial><CIDProducto>0</CIDProducto><Codigo>Exito</Codigo>"
          "</clProductoComercial>"
        : "";
    quint64 semilla = 0x9E3779B97F4A7C15ULL;
    contenido.reserve(bytes + 4096);
    for (int i = 1; contenido.size() < bytes - 2048; ++i) {
        const QByteArray texto = TextoAleatorio(1024, semilla);
        contenido += productos
            ? "<clProductoComercial><CIDProducto>" + QByteArray::number(i)
                + "</CIDProducto><Codigo>P-" + QByteArray::number(i) + "</Codigo><Descripcion>"
                + texto
                + "</Descripcion><EstatusProducto>ACTIVO</EstatusProducto><IdEmpresa>1</IdEmpresa>"
                  "</clProductoComercial>"
            : "<Mensaje>" + texto + "</Mensaje>";
    }
    return contenido;
}

// The result's content of each hostile reply, about `bytes` long.
struct Caso {
    const char* nombre;
    qint64 bytes;
    QByteArray (*contenido)(const Operacion& op, qint64 bytes);
};

const Caso casos[] = {
    { "400 MiB of random text", 400 * MiB, Aleatorio },
    { "random text up to the reply limit", soap::LimiteRespuestaPredeterminado - 4096, Aleatorio },
    { "deep nesting", 100 * MiB,
        [](const Operacion&, qint64 b) { return QByteArray("<a>").repeated(b / 3); } },
    { "one huge text node", soap::LimiteRespuestaPredeterminado - 4096,
        [](const Operacion&, qint64 b) {
            return "<UrlDescarga>" + QByteArray(b, 'x') + "</UrlDescarga>";
        } },
    { "a tag that never closes", 100 * MiB,
        [](const Operacion&, qint64 b) { return "<UrlDescarga a=\"1\" " + QByteArray(b, 'x'); } },
    { "512 MiB of tiny elements", soap::LimiteRespuestaPredeterminado - 4096,
        [](const Operacion&, qint64 b) { return QByteArray("<z/>").repeated(b / 4); } },
    { "a switch of encoding", 100 * MiB,
        [](const Operacion&, qint64 b) {
            return "<UrlDescarga>" + QByteArray("Caf\xE9 ").repeated(b / 5);
        } },
};
constexpr int Casos = int(sizeof casos / sizeof casos[0]);

// About `bytes` of tax lines after the status row, line i of product i: each is a withdrawn line
// (Baja), so nothing of it is stored, but every product's stored lines are set aside first.
QByteArray LineasImpuestos(qint64 bytes)
{
    QByteArray contenido = "<clProductoImpuestoComercial><IdRespuesta>0</IdRespuesta>"
                           "</clProductoImpuestoComercial>";
    contenido.reserve(bytes + 4096);
    for (int i = 1; contenido.size() < bytes - 1024; ++i) {
        const QByteArray id = QByteArray::number(i);
        contenido += "<clProductoImpuestoComercial><IdProductoImpuesto>" + id
            + "</IdProductoImpuesto><IdProducto>" + id
            + "</IdProducto><Tipo>Traslado</Tipo><Impuesto>IVA</Impuesto><TipoFactor>Tasa"
              "</TipoFactor><TasaOCuota>0.16</TasaOCuota><Baja>true</Baja>"
              "</clProductoImpuestoComercial>";
    }
    return contenido;
}

// The sales listing: its status row, then `OrdenesListadas` orders whose remarks hold
// `TextoOrden` bytes each (under the 16 MiB a text node may take).
QByteArray OrdenesConTextoLargo()
{
    QByteArray contenido = "<clPedidoComercial><IdPedido>0</IdPedido></clPedidoComercial>";
    const QByteArray texto(TextoOrden, 'o');
    for (int i = 1; i <= OrdenesListadas; ++i)
        contenido += "<clPedidoComercial><IdPedido>" + QByteArray::number(900000 + i)
            + "</IdPedido><observaciones>" + texto + "</observaciones><Serie>W</Serie><Folio>"
            + QByteArray::number(i) + "</Folio></clPedidoComercial>";
    return contenido;
}

// The child: answers both operations with each case's reply in turn (the tax list with its
// status row alone), writes its port to `salida` and waits to be killed.
[[noreturn]] void Servir(int salida)
{
    FakeCentral central;
    for (const Operacion* op : { &Actualizacion, &Productos }) {
        auto siguiente = std::make_shared<int>(0);
        central.Manejar(op->endpoint, op->nombre, [op, siguiente](const PeticionRecibida&) {
            RespuestaFake r;
            const int i = (*siguiente)++;
            if (i < Casos) {
                const Caso& caso = casos[i];
                r.cuerpo = Sobre(*op, caso.contenido(*op, caso.bytes));
            }
            return r;
        });
    }
    central.Responder("wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa",
        std::vector { wsComercial::clProductoImpuestoComercial() });
    central.Responder("wsComercial.asmx",
        "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa",
        std::vector { wsComercial::clProductoComercial() });
    central.Manejar(ImpuestosDesde.endpoint, ImpuestosDesde.nombre, [](const PeticionRecibida&) {
        RespuestaFake r;
        r.cuerpo = Sobre(ImpuestosDesde, LineasImpuestos(BytesImpuestos));
        return r;
    });
    central.Manejar(Listado.endpoint, Listado.nombre, [](const PeticionRecibida&) {
        RespuestaFake r;
        r.cuerpo = Sobre(Listado, OrdenesConTextoLargo());
        return r;
    });
    wsCategoriasPrecios::clCategoriaPrecio categoria;
    categoria.IdCategoriaPrecio = 1;
    categoria.CategoriaPrecio = QStringLiteral("Mayoreo");
    categoria.PorcDescuento = soap::Decimal(5.0);
    central.Responder("wsCategoriasPrecios.asmx", "ObtenerCategoriasPrecios",
        std::vector { wsCategoriasPrecios::clCategoriaPrecio(), categoria });
    const int puerto = central.Puerto();
    if (write(salida, &puerto, sizeof puerto) != sizeof puerto)
        _exit(1);
    close(salida);
    for (;;)
        pause();
}

double PicoMemoriaMB()
{
    return PicoMemoriaKiB() / 1024.0;
}

QByteArray UltimaLinea(const QString& archivo)
{
    QFile log(CarpetaPrograma() + "/" + archivo);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lineas = log.readAll().trimmed().split('\n');
    return lineas.isEmpty() ? QByteArray() : lineas.last().left(240);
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
        AbridorSQLCipher({ carpeta.filePath("hostil.s3db"), "aes-128", "36092" }));
    for (const TTablaLocal& tabla : TablasLocales())
        DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
    DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    CambiarSesion().ElegirEmpresa(1);
}

}

int main(int argc, char** argv)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return 1;
    const pid_t hijo = fork();
    if (hijo == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(tubo[0]);
        Servir(tubo[1]);
    }
    close(tubo[1]);
    int puerto = 0;
    const bool listo = read(tubo[0], &puerto, sizeof puerto) == sizeof puerto;
    close(tubo[0]);
    if (!listo)
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    for (const soap::Base base : { soap::Base::WSDL, soap::Base::WSDLIdentidades })
        soap::EstablecerDireccionBase(base, FakeCentral::DireccionBase(base, puerto));
    EstablecerCredencialesServicio({ "cuenta", "usuario", "clave" });
    AbrirBaseDatos(carpeta);
    std::printf("reply limit %.0f MB, reading budget %.0f MB\n",
        double(soap::LimiteRespuesta()) / MiB, double(soap::PresupuestoLectura()) / MiB);
    std::printf("at start: peak %.1f MB\n", PicoMemoriaMB());
    double pico = PicoMemoriaMB();
    const auto medir = [&](const Caso& caso, const char* donde, const auto& ejecutar) {
        const bool reiniciado = ReiniciarPicoMemoria();
        const auto inicio = std::chrono::steady_clock::now();
        ejecutar();
        const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
        const double ahora = PicoMemoriaMB();
        pico = std::max(pico, ahora);
        std::printf("%s, %s (%.1f MB): peak %.1f MB%s in %.1f s; logged: %s\n", donde,
            caso.nombre, double(caso.bytes) / MiB, ahora, reiniciado ? "" : " (not started over)",
            segundos.count(), UltimaLinea(ArchivoLogExcepciones).constData());
        std::fflush(stdout);
    };
    for (const Caso& caso : casos) {
        medir(caso, "update check",
            [] { LNUtilerias::ValidarActualizacionDesconectado("2.0"); });
        // A full download fills the table a full synchronisation has emptied.
        DatosBrivalaVR().EjecutarScript("DELETE FROM IdsArticulos");
        medir(caso, "product download",
            [] { CDProductos::InsertarDatosProductos(true, {}); });
        // A reply the download took is stored whole; a refused one leaves the table as it was.
        std::printf("  products stored: %d\n", Filas("IdsArticulos"));
    }
    // The per-product form of the tax lines is that of a company of license type 2.
    DatosBrivalaVR().EjecutarScript("UPDATE IdsEmpresa SET IdTipoLicencia = 2");
    medir({ "tax lines of one product each", BytesImpuestos, nullptr }, "tax download", [] {
        CDProductos::InsertarDatosProductos(false, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    });
    std::printf("  tax lines stored: %d\n", Filas("idsProductosImpuestos"));
    // The stored categories, each name `relleno` characters longer than its short form.
    const auto guardarCategorias = [](int relleno) {
        DatosBrivalaVR().EjecutarScript(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO idsCategoriaPrecios (IdCategoriaPrecios, "
                           "CategoriaPrecio, PorcentajeDescuento) SELECT i + 1, substr('Categoría "
                           "de precio guardada número ' || i || ' ' || printf('%.*c', %2, 'x'), 1, "
                           "%3), i % 50 FROM n")
                .arg(CategoriasGuardadas)
                .arg(relleno)
                .arg(relleno > 0 ? relleno : 60));
    };
    for (const int largo : { 0, LargoNombreCategoria }) {
        guardarCategorias(largo);
        const QByteArray nombre = largo > 0
            ? QByteArray("one row over the stored price categories of 1,000-character names")
            : QByteArray("one row over the stored price categories");
        medir({ nombre.constData(), 0, nullptr }, "replacement",
            [] { CDCategoriaPrecios::ActualizarCategoriasPrecios(); });
        std::printf("  price categories: %d stored before, %d after\n", CategoriasGuardadas,
            Filas("idsCategoriaPrecios"));
    }
    medir({ "33 orders of 15 MiB of text", OrdenesListadas * TextoOrden, nullptr },
        "sales listing", [] { LNPedidos::ActualizarVentasDesconectado(); });
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    std::printf("largest peak: %.1f MB, bound: %.0f MB, ratio: %.2f\n", pico, CotaMB, pico / CotaMB);
    return 0;
}
