// A full synchronisation of 250,000 products (each row carries its prices in every list and its
// stock) with their tax lines (IVA on each, IEPS on every other one: 375,000 lines), 25,000 lots
// with their stock in two warehouses (50,000 rows), 60 units of measure and 20,000 customers
// served by the fake central service (the demo account for every other catalogue) into a new
// encrypted database, beside the bare limit measured in the same run: the same reply bytes read
// with libxml2's push parser (the program's) alone plus the same rows inserted with one prepared
// SQLCipher statement per table in one transaction, with the program's journal mode and page
// cache. The two alternate, one iteration each in turn, so that a machine that slows down or
// speeds up during the run weighs on both alike. The fake runs in a child process, so the peak
// memory printed (VmHWM, read after the first synchronisation, before the bare limit first runs)
// is the synchronising process's own. The last line printed is "ratio: R", R = median sync time
// / median bare time. With TOVANEL_BENCH_CRECIMIENTO=F it runs again with F times the products
// and customers (peak memory started over) and prints the cost per row at both sizes; for that
// run the program folder's configuration raises the reply limit to its largest, 1024 MiB, which
// the product answer at 3 times the size fits (at 4 times it is past it).
#include "Crecimiento.h"
#include "Mediana.h"
#include "PicoMemoria.h"
#include "core/Configuracion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/CuentaDemo.h"
#include "fakes/FakeCentral.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/ZonaHoraria.h"
#include "platform/soap/Ajustes.h"
#include "services/Credenciales.h"
#include "services/wsClientes.h"
#include "services/wsComercial.h"
#include "services/wsProductosCapas.h"
#include "services/wsUnidadesDeMedida.h"
#include "shell/unidadTovanel.h"
#include "sync/CDControl.h"
#include "sync/SincronizacionCompleta.h"

#include "FilasSax.h"
#include "ProductosBench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <span>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Productos = 250000;
constexpr int Clientes = 20000;
constexpr int ProductosPorLote = 10; // one product in ten is sold by lots
constexpr int Almacenes = 2; // the stock of each lot, in each warehouse
constexpr int Unidades = 60;
int productos = Productos; // the size being measured
int clientes = Clientes;
constexpr int Iteraciones = 3;
const QString OperacionProductos = QStringLiteral("ObtenerProductosPorVendedorPorEmpresa");
const QString OperacionClientes = QStringLiteral("ObtenerClientesPorEmpresa");
const QString OperacionImpuestos = QStringLiteral("ObtenerProductosImpuestosPorEmpresa");
const QString OperacionCapas = QStringLiteral("ObtenerCapasProductosPorEmpresa");
const QString OperacionExistenciasCapas = QStringLiteral("ObtenerExistenciasPorEmpresa");
const QString OperacionUnidades = QStringLiteral("ObtenerUnidadesDeMedidaPorEmpresa");
// The depth of a list's rows (Envelope, Body, Response, Result, row) and of a tuple's.
constexpr int NivelLista = 5;
constexpr int NivelTupla = 6;
using Reloj = std::chrono::steady_clock;

wsClientes::clCliente Cliente(int i)
{
    wsClientes::clCliente c;
    c.IdCliente = i;
    c.NumeroCliente = QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
    c.RazonSocial = QStringLiteral("Cliente de mostrador número %1 S.A. de C.V.").arg(i);
    c.RFC = QStringLiteral("XAXX010101000");
    c.IdEstatusCliente = 1;
    c.EstatusCliente = QStringLiteral("Activo");
    c.Calle = QStringLiteral("Avenida Constitución");
    c.NoExt = QString::number(100 + i % 900);
    c.Colonia = QStringLiteral("Centro");
    c.CP = QStringLiteral("64000");
    c.NombreCiudad = QStringLiteral("Monterrey");
    c.NombreEstado = QStringLiteral("Nuevo León");
    c.NombrePais = QStringLiteral("México");
    c.Telefono1 = QStringLiteral("8180000000");
    c.IdCategoriaPrecio = 1;
    c.CategoriaPrecio = QStringLiteral("Público en general");
    c.PrecioProducto_ = 1 + i % 10;
    c.IdEmpresa = 1;
    c.IdMoneda = 1;
    c.ClaveUsoCFDI = QStringLiteral("S01");
    c.ClaveRegimenFiscal = QStringLiteral("616");
    return c;
}

QByteArray SobreClientes()
{
    std::vector<wsClientes::clCliente> lista;
    lista.reserve(std::size_t(clientes) + 1);
    lista.emplace_back().MensajeRespuesta = QStringLiteral("Exito");
    for (int i = 1; i <= clientes; ++i)
        lista.push_back(Cliente(i));
    return soap::SobreRespuesta(OperacionClientes, lista);
}

// IVA on every product, IEPS on every other one.
int Impuestos()
{
    return productos + productos / 2;
}

QByteArray SobreImpuestos()
{
    std::vector<wsComercial::clProductoImpuestoComercial> lista;
    lista.reserve(std::size_t(Impuestos()) + 1);
    lista.emplace_back();
    for (int i = 1; i <= productos; ++i)
        for (const bool ieps : { false, true }) {
            if (ieps && i % 2 == 1)
                continue;
            wsComercial::clProductoImpuestoComercial& t = lista.emplace_back();
            t.IdProductoImpuesto = int(lista.size()) - 1;
            t.IdProducto = i;
            t.Tipo = QStringLiteral("Traslado");
            t.Impuesto = ieps ? QStringLiteral("IEPS") : QStringLiteral("IVA");
            t.TipoFactor = QStringLiteral("Tasa");
            t.TasaOCuota = soap::Decimal(ieps ? 0.08 : 0.16);
            t.Desglosar = QStringLiteral("Si");
            t.AplicarEn = QStringLiteral("Venta");
            t.Orden = ieps ? 2 : 1;
        }
    return soap::SobreRespuesta(OperacionImpuestos, lista);
}

int Lotes()
{
    return productos / ProductosPorLote;
}

int ExistenciasLotes()
{
    return Lotes() * Almacenes;
}

// Lot i belongs to product 10 i.
QByteArray SobreCapas()
{
    std::vector<wsProductosCapas::clProductoCapa> lista;
    lista.reserve(std::size_t(Lotes()) + 1);
    lista.emplace_back().MensajeRespuesta = QStringLiteral("Exito");
    for (int i = 1; i <= Lotes(); ++i) {
        wsProductosCapas::clProductoCapa& c = lista.emplace_back();
        c.IdProductoCapa = i;
        c.IdProducto = i * ProductosPorLote;
        c.CodigoProducto = QStringLiteral("75010%1").arg(c.IdProducto, 8, 10, QLatin1Char('0'));
        c.NumeroProducto = QStringLiteral("prd-%1").arg(c.IdProducto, 6, 10, QLatin1Char('0'));
        c.DescripcionProducto = QStringLiteral("Producto por lote número %1").arg(c.IdProducto);
        c.NumeroLote = QStringLiteral("LT-%1").arg(i, 6, 10, QLatin1Char('0'));
        c.FechaHoraCaducidad = QDateTime(QDate(2030, 1 + i % 12, 10), QTime(0, 0));
        c.ClaveSAT = QStringLiteral("47");
        c.IdEmpresa = 1;
    }
    return soap::SobreRespuesta(OperacionCapas, lista);
}

QByteArray SobreExistenciasCapas()
{
    wsProductosCapas::ValueTupleOfInt32StringListOfEExistenciasProductoCapa respuesta;
    respuesta.Item3.reserve(std::size_t(ExistenciasLotes()));
    for (int i = 1; i <= Lotes(); ++i)
        for (int almacen = 1; almacen <= Almacenes; ++almacen) {
            wsProductosCapas::EExistenciasProductoCapa& e = respuesta.Item3.emplace_back();
            e.IdAlmacen = almacen;
            e.IdProducto = i * ProductosPorLote;
            e.IdProductoCapa = i;
            e.Existencia = soap::Decimal(double(i % 50 + almacen));
        }
    return soap::SobreRespuesta(OperacionExistenciasCapas, respuesta);
}

QByteArray SobreUnidades()
{
    std::vector<wsUnidadesDeMedida::clUnidadMedida> lista;
    lista.emplace_back().MensajeRespuesta = QStringLiteral("Exito");
    for (int i = 1; i <= Unidades; ++i) {
        wsUnidadesDeMedida::clUnidadMedida& u = lista.emplace_back();
        u.IdUnidadMedida = i;
        u.IdEmpresa = 1;
        u.ClaveUnidad = QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0'));
        u.ClaveSAT = QStringLiteral("H87");
        u.Descripcion = QStringLiteral("Unidad %1").arg(i);
        u.FactorConversion = soap::Decimal(double(i));
    }
    return soap::SobreRespuesta(OperacionUnidades, lista);
}

struct TServidor {
    int Puerto = 0;
    qint64 MayorRespuesta = 0;
};

// The child: serves the demo account with the large product, tax and customer answers, writes its
// port and the largest answer's size to `salida`, and waits to be killed.
[[noreturn]] void Servir(int salida)
{
    FakeCentral central;
    CuentaDemo::Cargar(central);
    const QByteArray respuestaProductos = SobreProductos(OperacionProductos, productos);
    const QByteArray respuestaClientes = SobreClientes();
    central.ResponderXml("wsComercial.asmx", OperacionProductos, respuestaProductos);
    central.ResponderXml("wsComercial.asmx", OperacionImpuestos, SobreImpuestos());
    central.ResponderXml("wsClientes.asmx", OperacionClientes, respuestaClientes);
    central.ResponderXml("wsProductosCapas.asmx", OperacionCapas, SobreCapas());
    central.ResponderXml(
        "wsProductosCapas.asmx", OperacionExistenciasCapas, SobreExistenciasCapas());
    central.ResponderXml("wsUnidadesDeMedida.asmx", OperacionUnidades, SobreUnidades());
    const TServidor servidor { central.Puerto(),
        std::max(respuestaProductos.size(), respuestaClientes.size()) };
    if (write(salida, &servidor, sizeof servidor) != sizeof servidor)
        _exit(1);
    close(salida);
    for (;;)
        pause();
}

std::vector<double> tiemposSincronizacion;
std::vector<double> tiemposLimite;
long picoKiB = 0;

QByteArray LeerLogExcepciones()
{
    QFile log(CarpetaPrograma() + "/" + ArchivoLogExcepciones);
    return log.open(QIODevice::ReadOnly) ? log.readAll().right(4000) : QByteArray();
}

int Contar(const char* tabla)
{
    TConsulta consulta(DatosBrivalaVR(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla));
    consulta.Open();
    return consulta.Fields(0).AsInteger();
}

// A new encrypted database with the program's schema, the demo company and a stored stamp.
void BaseNueva(const QString& archivo)
{
    ObtenerParametrosConexion();
    DatosBrivalaVR().Abrir(AbridorSQLCipher({ archivo, "aes-128", "36092" }));
    for (const TTablaLocal& tabla : TablasLocales())
        DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
    for (const char* indice : IndicesLocales())
        DatosBrivalaVR().EjecutarScript(indice);
    DatosBrivalaVR().EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    CDControl::AgregarUltimaFechaHoraSincronizacion(
        CDControl::ClaveUltimaSincronizacion, 0, "01/03/2024 10:00:00");
    CambiarSesion().ElegirEmpresa(1);
}

// The program's full synchronisation, every download of the run, in its one transaction.
void SincronizacionCompleta(benchmark::State& state)
{
    EstablecerCredencialesServicio(
        { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        BaseNueva(dir.filePath("sincronizacion.s3db"));
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        ActualizaBaseCompleta(true);

        tiemposSincronizacion.push_back(
            std::chrono::duration<double>(Reloj::now() - inicio).count());
        state.PauseTiming();
        const int guardados = Contar("IdsArticulos");
        const int clientesGuardados = Contar("IdsClientes");
        const int impuestosGuardados = Contar("idsProductosImpuestos");
        const int lotesGuardados = Contar("IdsProductosCapas");
        const int existenciasGuardadas = Contar("IdsExistenciaCapas");
        const int unidadesGuardadas = Contar("IdsUnidadesMedida");
        DatosBrivalaVR().Cerrar();
        if (EstadoSincronizacion().ErrorDescarga() || guardados != productos
            || clientesGuardados != clientes || impuestosGuardados != Impuestos()
            || lotesGuardados != Lotes() || existenciasGuardadas != ExistenciasLotes()
            || unidadesGuardadas != Unidades) {
            std::fprintf(stderr,
                "productos: %d, impuestos: %d, clientes: %d, lotes: %d, existencias: %d, "
                "unidades: %d\n%s\n",
                guardados, impuestosGuardados, clientesGuardados, lotesGuardados,
                existenciasGuardadas, unidadesGuardadas, LeerLogExcepciones().constData());
            state.SkipWithError("la sincronización no guardó todo");
            break;
        }
        state.ResumeTiming();
    }
    if (tiemposLimite.empty())
        picoKiB = PicoMemoriaKiB();
}

void Verificar(sqlite3* db, int rc, int esperado = SQLITE_OK)
{
    if (rc != esperado) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The columns the customer download writes, bound from the element of the same row.
const std::pair<const char*, const char*> ColumnasClientes[] = { { "ID", "IdCliente" },
    { "CIDCliente", "IdCliente" }, { "NumeroCliente", "NumeroCliente" },
    { "AliasCliente", "AliasCliente" }, { "RazonSocial", "RazonSocial" }, { "RFCCliente", "RFC" },
    { "Estatus", "EstatusCliente" }, { "Calle", "Calle" }, { "NoExt", "NoExt" },
    { "NoInt", "NoInt" }, { "Colonia", "Colonia" }, { "Referencia", "ReferenciaDomicilio" },
    { "Pais", "NombrePais" }, { "Estado", "NombreEstado" }, { "Ciudad", "NombreCiudad" },
    { "Municipio", "Municipio" }, { "CP", "CP" }, { "Zona", "NombreZona" },
    { "Telefono1", "Telefono1" }, { "Telefono2", "Telefono2" }, { "Telefono3", "Telefono3" },
    { "NombreContacto", "NombreContacto" }, { "CorreoContacto", "CorreoContacto" },
    { "CategoriaCliente", "CategoriaCliente" }, { "CategoriaPrecio", "CategoriaPrecio" },
    { "PrecioProducto", "PrecioProducto" }, { "FrecVisita", "FrecuenciaVisita" },
    { "IdCiudad", "IdCiudad" }, { "IdZona", "IdZona" }, { "IdEstatusCliente", "IdEstatusCliente" },
    { "IdCatCliente", "IdCategoriaCliente" }, { "IdCatPrecio", "IdCategoriaPrecio" },
    { "IdEmpresa", "IdEmpresa" }, { "DesglosarImpuestos", "DesglosarImpuestos" },
    { "IdMoneda", "IdMoneda" }, { "ReferenciaPago", "ReferenciaPago" },
    { "MetodoPago", "MetodoPago" }, { "ClaveRegimenFiscal", "ClaveRegimenFiscal" },
    { "ClaveUsoCFDI", "ClaveUsoCFDI" }, { "ClaveFormaPago", "ClaveFormaPago" },
    { "ClaveMetodoPago", "ClaveMetodoPago" } };

// The columns the tax download writes, from the element of the same row.
const std::pair<const char*, const char*> ColumnasImpuestos[]
    = { { "IDProductoImpuesto", "IdProductoImpuesto" }, { "IDProducto", "IdProducto" },
          { "Tipo", "Tipo" }, { "Impuesto", "Impuesto" }, { "TipoFactor", "TipoFactor" },
          { "TasaOCuota", "TasaOCuota" }, { "Desglosar", "Desglosar" },
          { "AplicarEn", "AplicarEn" }, { "Orden", "Orden" } };

// The columns the lot, lot stock and unit downloads write.
const std::pair<const char*, const char*> ColumnasCapas[]
    = { { "IdProductoCapaServidor", "IdProductoCapa" }, { "IdProducto", "IdProducto" },
          { "NumeroSerie", "NumeroSerie" }, { "NumeroLote", "NumeroLote" },
          { "NumeroPedimento", "NumeroPedimento" }, { "FechaHoraPedimento", "FechaHoraPedimento" },
          { "FechaHoraFabricacion", "FechaHoraFabricacion" },
          { "FechaHotaCaducidad", "FechaHoraCaducidad" }, { "NumeroAduana", "NumeroAduana" },
          { "Aduana", "Aduana" }, { "ClaveSAT", "ClaveSAT" },
          { "NumeroProducto", "NumeroProducto" }, { "CodigoProducto", "CodigoProducto" },
          { "DescripcionProducto", "DescripcionProducto" }, { "Baja", "Baja" } };
const std::pair<const char*, const char*> ColumnasExistenciasCapas[]
    = { { "IdExistenciaServidor", "IdProducto" }, { "IdProductoCapa", "IdProductoCapa" },
          { "Existencia", "Existencia" }, { "IdEmpresa", "IdAlmacen" },
          { "IdAlmacen", "IdAlmacen" } };
const std::pair<const char*, const char*> ColumnasUnidades[]
    = { { "IdUnidadMedida", "IdUnidadMedida" }, { "IdEmpresa", "IdEmpresa" },
          { "ClaveUnidad", "ClaveUnidad" }, { "ClaveSAT", "ClaveSAT" },
          { "Descripcion", "Descripcion" }, { "UsaBascula", "UsaBascula" },
          { "FactorConversion", "FactorConversion" }, { "NumeroDecimales", "NumeroDecimales" } };

QByteArray Insercion(
    const char* tabla, std::span<const std::pair<const char*, const char*>> columnas)
{
    QByteArray nombres;
    QByteArray parametros;
    for (const auto& [columna, elemento] : columnas) {
        nombres += QByteArray(nombres.isEmpty() ? "" : ", ") + columna;
        parametros += parametros.isEmpty() ? "?" : ", ?";
    }
    return "INSERT INTO " + QByteArray(tabla) + " (" + nombres + ") VALUES (" + parametros + ")";
}

sqlite3_stmt* Preparar(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* s = nullptr;
    Verificar(db, sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr));
    return s;
}

// Every data row of `respuesta` read with libxml2's push parser and inserted with `insercion`,
// each column bound from its element's text; the rows inserted. A list's rows follow its status
// element; a tuple's are the children of its third item.
int InsertarFilas(sqlite3* db, sqlite3_stmt* insercion, const QByteArray& respuesta,
    std::span<const std::pair<const char*, const char*>> columnas, bool tupla = false)
{
    int filas = 0;
    int indice = 0;
    TFilasSax lector(tupla ? NivelTupla : NivelLista, [&](const TFilaSax& c) {
        if (!tupla && indice++ == 0)
            return;
        int posicion = 1;
        for (const auto& [columna, elemento] : columnas)
            EnlazarTexto(insercion, posicion++, c.child_value(elemento));
        Verificar(db, sqlite3_step(insercion), SQLITE_DONE);
        sqlite3_reset(insercion);
        ++filas;
    });
    return lector.Leer(respuesta) ? filas : -1;
}

// The bare limit: the answers read with libxml2's push parser, one prepared statement per table,
// one transaction on a new encrypted file with the program's schema.
void LimiteDirecto(benchmark::State& state)
{
    const QByteArray respuestaProductos = SobreProductos(OperacionProductos, productos);
    const QByteArray respuestaClientes = SobreClientes();
    const QByteArray respuestaImpuestos = SobreImpuestos();
    const QByteArray respuestaCapas = SobreCapas();
    const QByteArray respuestaExistencias = SobreExistenciasCapas();
    const QByteArray respuestaUnidades = SobreUnidades();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        Verificar(db, sqlite3_open(dir.filePath("directo.s3db").toUtf8().constData(), &db));
        Verificar(db, sqlite3_key(db, "36092", 5));
        Verificar(db, sqlite3_exec(db, "PRAGMA cipher = 'aes-128-cbc'", nullptr, nullptr, nullptr));
        Verificar(db, sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
        // The page cache the program's connection keeps (16 MiB).
        Verificar(db, sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr));
        for (const TTablaLocal& tabla : TablasLocales())
            Verificar(db, sqlite3_exec(db, tabla.Sentencia, nullptr, nullptr, nullptr));
        for (const char* indice : IndicesLocales())
            Verificar(db, sqlite3_exec(db, indice, nullptr, nullptr, nullptr));
        sqlite3_stmt* producto = Preparar(db, InsercionProductos());
        sqlite3_stmt* cliente = Preparar(db, Insercion("IdsClientes", ColumnasClientes));
        sqlite3_stmt* impuesto
            = Preparar(db, Insercion("idsProductosImpuestos", ColumnasImpuestos));
        sqlite3_stmt* capa = Preparar(db, Insercion("IdsProductosCapas", ColumnasCapas));
        sqlite3_stmt* existencia
            = Preparar(db, Insercion("IdsExistenciaCapas", ColumnasExistenciasCapas));
        sqlite3_stmt* unidad = Preparar(db, Insercion("IdsUnidadesMedida", ColumnasUnidades));
        state.ResumeTiming();
        const auto inicio = Reloj::now();

        Verificar(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
        int filas = 0;
        {
            int indice = 0;
            TFilasSax lector(NivelLista, [&](const TFilaSax& p) {
                if (indice++ == 0)
                    return;
                EnlazarProducto(producto, p, indice - 1);
                Verificar(db, sqlite3_step(producto), SQLITE_DONE);
                sqlite3_reset(producto);
                ++filas;
            });
            if (!lector.Leer(respuestaProductos))
                filas = -1;
        }
        filas += InsertarFilas(db, impuesto, respuestaImpuestos, ColumnasImpuestos);
        filas += InsertarFilas(db, cliente, respuestaClientes, ColumnasClientes);
        filas += InsertarFilas(db, capa, respuestaCapas, ColumnasCapas);
        filas
            += InsertarFilas(db, existencia, respuestaExistencias, ColumnasExistenciasCapas, true);
        filas += InsertarFilas(db, unidad, respuestaUnidades, ColumnasUnidades);
        Verificar(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));

        tiemposLimite.push_back(std::chrono::duration<double>(Reloj::now() - inicio).count());
        state.PauseTiming();
        sqlite3_finalize(producto);
        sqlite3_finalize(cliente);
        sqlite3_finalize(impuesto);
        for (sqlite3_stmt* s : { capa, existencia, unidad })
            sqlite3_finalize(s);
        sqlite3_close(db);
        if (filas != productos + Impuestos() + clientes + Lotes() + ExistenciasLotes() + Unidades) {
            state.SkipWithError("el análisis no trajo todas las filas");
            break;
        }
        state.ResumeTiming();
    }
}

// One iteration at a time, in turns (Medir): the synchronisation first, so that the peak memory
// is read before the bare limit builds its copies of the answers.
BENCHMARK(SincronizacionCompleta)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LimiteDirecto)->Unit(benchmark::kMillisecond)->Iterations(1);

}

namespace {

// Forks the fake central service for `total` products and the matching customers (before any
// thread starts); its port and largest answer, or no port when it failed.
TServidor IniciarServidor(int total, pid_t& hijo)
{
    productos = total;
    clientes = int(qint64(Clientes) * total / Productos);
    int tubo[2];
    if (pipe(tubo) != 0)
        return {};
    hijo = fork();
    if (hijo == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(tubo[0]);
        Servir(tubo[1]);
    }
    close(tubo[1]);
    TServidor servidor;
    const bool listo = read(tubo[0], &servidor, sizeof servidor) == sizeof servidor;
    close(tubo[0]);
    return listo ? servidor : TServidor {};
}

struct TMedida {
    double Sincronizacion = 0;
    double Limite = 0;
    long PicoKiB = 0;
};

// Both benchmarks against the service of `servidor`, for `total` products.
TMedida Medir(int total, const TServidor& servidor)
{
    productos = total;
    clientes = int(qint64(Clientes) * total / Productos);
    tiemposSincronizacion.clear();
    tiemposLimite.clear();
    for (const soap::Base base :
        { soap::Base::WSDL, soap::Base::WSDLIdentidades, soap::Base::WSDLEnvioCorreos })
        soap::EstablecerDireccionBase(base, FakeCentral::DireccionBase(base, servidor.Puerto));
    std::printf(
        "answers: %d products, %d tax lines, %d customers, %d lots, %d lot stock rows, %d units; "
        "largest %.1f MB; peak memory before: %.1f MB\n",
        productos, Impuestos(), clientes, Lotes(), ExistenciasLotes(), Unidades,
        servidor.MayorRespuesta / 1e6, PicoMemoriaKiB() / 1024.0);
    for (int i = 0; i < Iteraciones; ++i) {
        CorrerBenchmarks("^SincronizacionCompleta/");
        CorrerBenchmarks("^LimiteDirecto/");
    }
    const TMedida m { Mediana(tiemposSincronizacion), Mediana(tiemposLimite), picoKiB };
    std::printf("full sync (median of %d): %.3f s, bare limit (median): %.3f s\n", Iteraciones,
        m.Sincronizacion, m.Limite);
    std::printf("peak memory (VmHWM): %.1f MB, %.2f x the largest answer\n", m.PicoKiB / 1024.0,
        servidor.MayorRespuesta > 0 ? m.PicoKiB * 1024.0 / servidor.MayorRespuesta : 0.0);
    std::fflush(stdout);
    return m;
}

}

int main(int argc, char** argv)
{
    // The time zone as the program sets it at its start.
    FijarZonaHorariaDelSistema();
    const int factor = FactorCrecimiento();
    pid_t hijo = 0;
    pid_t hijoGrande = 0;
    const TServidor servidor = IniciarServidor(Productos, hijo);
    const TServidor servidorGrande
        = factor > 1 ? IniciarServidor(Productos * factor, hijoGrande) : TServidor {};
    if (servidor.Puerto == 0 || (factor > 1 && servidorGrande.Puerto == 0))
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    // A shop with the larger catalogue raises the reply limit in its configuration file, as the
    // larger run does here (the largest limit the program takes).
    if (factor > 1) {
        QFile configuracion(carpeta.filePath(ArchivoConfiguracion));
        if (!configuracion.open(QIODevice::WriteOnly)
            || configuracion.write("[Configuracion]\r\nLimiteRespuestaMB=1024\r\n") < 0)
            return 1;
    }
    // The addresses are set after the window, which reads the configuration file's.
    TfrmTovanel ventana;
    benchmark::Initialize(&argc, argv);
    const TMedida base = Medir(Productos, servidor);
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    if (factor > 1) {
        // The larger run's peak is its own, not the base run's bare limit's.
        if (!ReiniciarPicoMemoria())
            std::printf("peak memory not started over: the larger run's includes the base's\n");
        const TMedida grande = Medir(Productos * factor, servidorGrande);
        kill(hijoGrande, SIGKILL);
        waitpid(hijoGrande, nullptr, 0);
        const double filas = Productos + Productos + Productos / 2 + Clientes
            + Productos / ProductosPorLote * (1 + Almacenes);
        ImprimirCrecimiento("products", "s", { Productos, filas, base.Sincronizacion },
            { Productos * factor, filas * factor, grande.Sincronizacion });
        std::printf("peak memory growth: %.2f x\n",
            base.PicoKiB > 0 ? double(grande.PicoKiB) / base.PicoKiB : 0.0);
        std::printf("ratio at %d products: %.2f\n", Productos * factor,
            grande.Limite > 0 ? grande.Sincronizacion / grande.Limite : 0.0);
    }
    benchmark::Shutdown();
    std::printf("ratio: %.2f\n", base.Limite > 0 ? base.Sincronizacion / base.Limite : 0.0);
    return 0;
}
