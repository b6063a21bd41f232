// Scanning barcodes into the general sale on a large catalogue: the sale page, offscreen, takes
// each barcode committed in edtCodigoEscaner until its row is in strgrdDatosVenta. The clock starts
// at the commit: the code is typed into the edit before it, as each reference's code is made before
// its clock starts. Two references read the same barcodes through SQLCipher's C API with bare
// prepared statements: one read of the indexed barcode column, and the reads the page makes for a
// product not yet seen, at its pace (the look-up by number or barcode and the product's tax lines
// for every code; the promotion candidates as the page keeps them for a sale). The database is new
// and encrypted: 250,000 products with one IVA line each, a hundred promotions and a customer with
// today's rate; stock is not checked. The grid is emptied every 50 lines outside the clock. The
// five measures run in turns, 50 codes each, so that a machine that slows down or speeds up during
// the run weighs on all alike; each walks on through its own codes from turn to turn. Prints the
// medians per barcode (also the page's repaint after each code, outside the clock) and two
// comparisons under like conditions: the page scanning without repainting between codes against the
// same reads, and the page against the same reads with the page repainted between codes (a repaint
// leaves the processor's caches cold for either). The last line is "ratio: R", the page's median
// (with its repaints) over the same reads'. With TOVANEL_BENCH_CRECIMIENTO=F it runs again on a new
// database of F times the products and prints the cost per code at both.

#include "Crecimiento.h"
#include "Mediana.h"
#include "SqliteDirecto.h"
#include "VentanaBench.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "sales/CapturaVenta.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/PaginaVentas.h"
#include "screens/RejillaVenta.h"
#include "shell/unidadTovanel.h"

#include <QDate>
#include <QLineEdit>
#include <QPair>
#include <QSet>
#include <QStackedWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Productos = 250000;
int productos = Productos; // the catalogue being measured
constexpr int Promociones = 100;
constexpr int LineasPorVenta = 50;
constexpr int Escaneos = 500; // codes in each run
constexpr int Tanda = LineasPorVenta; // codes of one turn
const char* const Clave = "36092";

using Reloj = std::chrono::steady_clock;

QString Archivo()
{
    return Carpeta().filePath(QStringLiteral("ventas-%1.s3db").arg(productos));
}

// Product k's barcode; the scans walk the catalogue with a stride so that consecutive scans
// touch distant pages, and each run walks its own stretch, so that none reads what an earlier run
// left in a cache.
QString CodigoBarras(int k)
{
    return QStringLiteral("75%1").arg(k, 11, 10, QLatin1Char('0'));
}

enum class TTramo { Pagina, PaginaSinRepintar, Sentencia, MismasLecturas, TrasRepintar };

int ProductoDeEscaneo(TTramo tramo, int n)
{
    return int(((qint64(tramo) * Escaneos + n) * 7919) % productos) + 1;
}

// The next code of each measure, kept from turn to turn.
int siguiente[5] = {};

int Siguiente(TTramo tramo)
{
    return siguiente[int(tramo)]++;
}

// Each direct measure's own connection, open for the whole run so that its cache lives as long as
// the page's.
sqlite3* directas[5] = {};

sqlite3* Directa(TTramo tramo)
{
    sqlite3*& db = directas[int(tramo)];
    if (!db)
        db = AbrirDirecto(Archivo(), Clave);
    return db;
}

void CerrarDirectas()
{
    for (sqlite3*& db : directas) {
        sqlite3_close(db);
        db = nullptr;
    }
}

void CrearBase()
{
    TConexion& bd = DatosBrivalaVR();
    bd.Abrir(AbridorSQLCipher({ Archivo(), "aes-128", Clave }));
    for (const TTablaLocal& tabla : TablasLocales())
        bd.EjecutarScript(tabla.Sentencia);
    for (const char* indice : IndicesLocales())
        bd.EjecutarScript(indice);
    bd.StartTransaction();
    bd.EjecutarScript(QString("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                              "Barcode, UnidadMedida, Precio1, Precio2, Descuento, IdCategoria, "
                              "IdEmpresa, CantidadFiscal, UsaUnidades, Existencia, "
                              "DesglosarImpuestos) WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL "
                              "SELECT k + 1 FROM n WHERE k < "
        + QString::number(productos)
        + ") SELECT k, k, 'P' || k, 'Producto ' || k, printf('75%011d', k), 'PZA', "
          "10 + k % 500, 9 + k % 500, 0, k % 40, 1, 1, 0, 0, '-1' FROM n"));
    bd.EjecutarScript("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                      "TasaOCuota, Desglosar, AplicarEn, Orden) SELECT CIDProducto, 'Trasladado', "
                      "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1 FROM "
                      "IdsArticulos");
    // Promotions on products the scans never reach, so each scan looks for candidates and
    // finds none applicable.
    bd.EjecutarScript(QString("INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, "
                              "IdTipoPromocion, TipoPromocion, MontoPorcentaje, Cantidad1, "
                              "FechaInicial, FechaFinal, IdEstatusPromocion, EstatusPromocion, "
                              "AplicaTodosProductos, AplicaPorProductos, AplicaTodosClientes, "
                              "TipoDescuento, IdEmpresa) WITH RECURSIVE n(k) AS (SELECT 1 UNION "
                              "ALL SELECT k + 1 FROM n WHERE k < %1) SELECT k, 'Promoción ' || k, "
                              "1, 'Descuento', 5, 1, '2000-01-01', '2099-12-31', 1, 'ACTIVA', "
                              "'0', '-1', '0', 'Porcentaje', 1 FROM n")
                          .arg(Promociones));
    bd.EjecutarScript(QString("INSERT INTO IdsPromocionesAplica (IdPromocionAplicaServidor, "
                              "IdPromocion, IdProducto, IdCategoria, IdTipoPromocion, "
                              "NombrePromocion, TipoPromocion, EstatusPromocion, TipoDescuento, "
                              "Cantidad1, Baja) SELECT IdPromocionServidor, IdPromocionServidor, "
                              "%1 + IdPromocionServidor, -1, 1, Nombre, 'Descuento', 'ACTIVA', "
                              "'Porcentaje', 1, 0 FROM IdsPromociones")
                          .arg(productos));
    bd.EjecutarScript("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales, ClaveRegimenFiscal) "
                      "VALUES (1, 2, '601')");
    bd.EjecutarScript("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                      "RFCCliente) VALUES (7, 7, 'C7', 'Ana Pérez', 'PEAA800101AAA')");
    bd.EjecutarScript(QString("INSERT INTO IdsTiposCambio (IdTipoCambio, Valor, FechaAplica, "
                              "IdEmpresa, ClaveMoneda) VALUES (1, 1, '%1', 1, 'MXN')")
                          .arg(QDate::currentDate().toString(Qt::ISODate)));
    bd.EjecutarScript("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                      "('ValidarExistencia', '0', 1)");
    bd.EjecutarScript("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                      "('3', 'CANCELADO')");
    bd.Commit();
}

TfrmTovanel* ventana = nullptr;

// The state a signed-in station selling in pesos to customer C7 holds.
void PrepararEstado()
{
    TVentaEnCurso& venta = ventana->tbitemMainPos->Venta();
    EstablecerDestinoInternet("127.0.0.1", 1);
    CambiarSesion().EstablecerMascaras("#,##0.00", "$ #,##0.00");
    CambiarSesion().EstablecerMonedaBase({ 1, "MXN", "PESOS" });
    venta.MonedaVenta = { 1, "MXN", "PESOS", true, true };
    CambiarSesion().ElegirEmpresa(1);
    TCaja caja;
    caja.IdCaja = 1;
    caja.IdAlmacen = 1;
    caja.IdUsuarioVendedor = 7;
    CambiarSesion().ElegirCaja(caja);
    venta.ValorTipoCambioVenta = 1;
    TEmpresaExtra extra;
    extra.BuscarImpuestosEn = "Producto / Paquete";
    CambiarSesion().EmpresaCargada(1, Sesion().TipoEmpresa(), extra);
    venta.IdClienteVenta = 7;
    venta.ClienteActual = TCliente();
    venta.ClienteActual.IdCliente = 7;
    venta.ClienteActual.RFC = "PEAA800101AAA";
    LimpiarDesgloseImpuestos(venta);
    InvalidarCacheCaptura();
}

TPaginaVentas* Pagina()
{
    return ventana->tbitemMainPos;
}

std::vector<double> milisPagina;
std::vector<double> milisPaginaSinRepintar;
std::vector<double> milisPintar;
std::vector<double> milisDirecto;
std::vector<double> milisMismasLecturas;
std::vector<double> milisTrasRepintar;

// Scans into the page from a new sale; with `repintar` the page repaints what changed after each
// code, outside the clock (its time goes to milisPintar), as it does for the cashier. The last
// sale stays on the page.
void Escanear(benchmark::State& state, std::vector<double>& milis, bool repintar)
{
    TPaginaVentas* pagina = Pagina();
    const QAbstractItemModel* rejilla = pagina->strgrdDatosVenta->model();
    pagina->LimpiarDatos();
    QCoreApplication::processEvents();
    const TTramo tramo = repintar ? TTramo::Pagina : TTramo::PaginaSinRepintar;
    for (auto _ : state) {
        if (rejilla->rowCount() >= LineasPorVenta) {
            state.PauseTiming();
            pagina->LimpiarDatos();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        const int producto = ProductoDeEscaneo(tramo, Siguiente(tramo));
        const QString esperado = QStringLiteral("P%1").arg(producto);
        const int filas = rejilla->rowCount();
        pagina->edtCodigoEscaner->setText(CodigoBarras(producto));
        const auto inicio = Reloj::now();
        pagina->edtCodigoEscanerExit();
        const bool mostrada = rejilla->rowCount() == filas + 1
            && rejilla->index(filas, 0).data().toString() == esperado;
        milis.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        if (!mostrada) {
            state.SkipWithError("la fila no llegó a la rejilla");
            break;
        }
        if (repintar) {
            state.PauseTiming();
            const auto pintado = Reloj::now();
            QCoreApplication::processEvents();
            milisPintar.push_back(
                std::chrono::duration<double, std::milli>(Reloj::now() - pintado).count());
            state.ResumeTiming();
        }
    }
}

void EscanearEnPagina(benchmark::State& state)
{
    Escanear(state, milisPagina, true);
}

void EscanearSinRepintar(benchmark::State& state)
{
    Escanear(state, milisPaginaSinRepintar, false);
}

// Steps through every row and touches every column, as a read that keeps the row does; the
// count of rows.
int LeerFilas(sqlite3_stmt* s)
{
    int filas = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++filas;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(sqlite3_column_bytes(s, c));
    }
    return filas;
}

void LeerConSentencia(benchmark::State& state)
{
    sqlite3_stmt* s = Preparar(Directa(TTramo::Sentencia),
        "SELECT * FROM IdsArticulos WHERE Barcode = ? AND IdEmpresa = 1");
    for (auto _ : state) {
        const QByteArray codigo
            = CodigoBarras(ProductoDeEscaneo(TTramo::Sentencia, Siguiente(TTramo::Sentencia)))
                  .toUtf8();
        const auto inicio = Reloj::now();
        sqlite3_bind_text(s, 1, codigo.constData(), int(codigo.size()), SQLITE_STATIC);
        const int filas = LeerFilas(s);
        sqlite3_reset(s);
        milisDirecto.push_back(
            std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        if (filas == 0) {
            state.SkipWithError("código no encontrado");
            break;
        }
    }
    sqlite3_finalize(s);
}

// The program's promotion statements with the company bound: the candidates whose
// IdsPromocionesAplica rows match `aplica`.
QByteArray SentenciaCandidatos(const char* aplica)
{
    return QByteArray("Select IdPromocionServidor as IdPromocion, Nombre as NombrePromocion, "
                      "EstatusPromocion, TipoPromocion, TipoDescuento, IdTipoPromocion, "
                      "Cantidad1 FROM IdsPromociones where (AplicaTodosClientes = -1 or "
                      "AplicaTodosProductos = -1) and IdEstatusPromocion = 1 and IdEmpresa = 1 "
                      "UNION Select IdPromocion, NombrePromocion, EstatusPromocion, "
                      "TipoPromocion, TipoDescuento, IdTipoPromocion, Cantidad1 From "
                      "IdsPromocionesAplica WHERE ")
        + aplica
        + " and Baja = 0 AND EstatusPromocion = 'ACTIVA' order by TipoDescuento DESC, "
          "IdTipoPromocion ASC, Cantidad1 ASC";
}

// The statements of a scan of a product not yet seen, read at the page's own pace: the product
// by number or barcode and its tax lines for every code; the promotion candidates as the page
// keeps them for a sale: the ids that IdsPromocionesAplica names and the general candidates on
// the sale's first code, the candidates of a product or category so named once per pair.
class TLecturasEscaneo {
public:
    explicit TLecturasEscaneo(sqlite3* db)
        : producto_(Preparar(
            db, "Select * From IdsArticulos WHERE (Codigo = ?1 or BarCode = ?1) and IdEmpresa = 1"))
        , impuestos_(Preparar(
              db, "Select * from idsProductosImpuestos where IdProducto = ? Order by Orden asc"))
        , aplicaciones_(Preparar(db,
              "Select IdProducto, IdCategoria From IdsPromocionesAplica WHERE Baja = 0 AND "
              "EstatusPromocion = 'ACTIVA'"))
        , generales_(Preparar(db, SentenciaCandidatos("0 = 1").constData()))
        , candidatos_(Preparar(
              db, SentenciaCandidatos("(IdProducto = ?1 or IdCategoria = ?2)").constData()))
    {
        for (int c = 0; c < sqlite3_column_count(producto_); ++c) {
            if (qstrcmp(sqlite3_column_name(producto_, c), "CIDProducto") == 0)
                columnaId_ = c;
            if (qstrcmp(sqlite3_column_name(producto_, c), "IdCategoria") == 0)
                columnaCategoria_ = c;
        }
    }
    ~TLecturasEscaneo()
    {
        for (sqlite3_stmt* s : { producto_, impuestos_, aplicaciones_, generales_, candidatos_ })
            sqlite3_finalize(s);
    }
    TLecturasEscaneo(const TLecturasEscaneo&) = delete;
    TLecturasEscaneo& operator=(const TLecturasEscaneo&) = delete;

    // The reads of the sale's first code.
    void NuevaVenta()
    {
        productosAplica_.clear();
        categoriasAplica_.clear();
        paresLeidos_.clear();
        while (sqlite3_step(aplicaciones_) == SQLITE_ROW) {
            productosAplica_.insert(sqlite3_column_int64(aplicaciones_, 0));
            categoriasAplica_.insert(sqlite3_column_int64(aplicaciones_, 1));
        }
        sqlite3_reset(aplicaciones_);
        LeerFilas(generales_);
        sqlite3_reset(generales_);
    }

    // The reads of one code; the rows of the product and of its tax lines.
    int Escanear(const QByteArray& codigo)
    {
        sqlite3_bind_text(producto_, 1, codigo.constData(), int(codigo.size()), SQLITE_STATIC);
        int id = 0;
        int categoria = 0;
        int filas = 0;
        while (sqlite3_step(producto_) == SQLITE_ROW) {
            ++filas;
            for (int c = 0; c < sqlite3_column_count(producto_); ++c)
                benchmark::DoNotOptimize(sqlite3_column_bytes(producto_, c));
            id = sqlite3_column_int(producto_, columnaId_);
            categoria = sqlite3_column_int(producto_, columnaCategoria_);
        }
        sqlite3_reset(producto_);
        sqlite3_bind_int(impuestos_, 1, id);
        filas += LeerFilas(impuestos_);
        sqlite3_reset(impuestos_);
        const bool nombrado
            = productosAplica_.contains(id) || categoriasAplica_.contains(categoria);
        if (nombrado && !paresLeidos_.contains({ id, categoria })) {
            paresLeidos_.insert({ id, categoria });
            sqlite3_bind_int(candidatos_, 1, id);
            sqlite3_bind_int(candidatos_, 2, categoria);
            LeerFilas(candidatos_);
            sqlite3_reset(candidatos_);
        }
        return filas;
    }

private:
    sqlite3_stmt* producto_;
    sqlite3_stmt* impuestos_;
    sqlite3_stmt* aplicaciones_;
    sqlite3_stmt* generales_;
    sqlite3_stmt* candidatos_;
    int columnaId_ = -1;
    int columnaCategoria_ = -1;
    QSet<qint64> productosAplica_;
    QSet<qint64> categoriasAplica_;
    QSet<QPair<int, int>> paresLeidos_;
};

// The same codes through TLecturasEscaneo, a new sale every LineasPorVenta codes as on the page.
// With `repintar` the whole sale page is repainted between codes outside the clock: the page's
// own codes follow its repaint of what changed, which leaves the processor's caches cold.
void Leer(benchmark::State& state, std::vector<double>& milis, bool repintar)
{
    const TTramo tramo = repintar ? TTramo::TrasRepintar : TTramo::MismasLecturas;
    TLecturasEscaneo lecturas(Directa(tramo));
    for (auto _ : state) {
        const int escaneo = Siguiente(tramo);
        const QByteArray codigo = CodigoBarras(ProductoDeEscaneo(tramo, escaneo)).toUtf8();
        const auto inicio = Reloj::now();
        if (escaneo % LineasPorVenta == 0)
            lecturas.NuevaVenta();
        const int filas = lecturas.Escanear(codigo);
        milis.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
        if (filas < 2) {
            state.SkipWithError("producto o impuestos no encontrados");
            break;
        }
        if (repintar) {
            state.PauseTiming();
            Pagina()->repaint();
            state.ResumeTiming();
        }
    }
}

void LeerMismasLecturas(benchmark::State& state)
{
    Leer(state, milisMismasLecturas, false);
}

void LeerMismasLecturasTrasRepintar(benchmark::State& state)
{
    Leer(state, milisTrasRepintar, true);
}

}

BENCHMARK(EscanearEnPagina)->Unit(benchmark::kMillisecond)->Iterations(Tanda);
BENCHMARK(EscanearSinRepintar)->Unit(benchmark::kMillisecond)->Iterations(Tanda);
BENCHMARK(LeerConSentencia)->Unit(benchmark::kMillisecond)->Iterations(Tanda);
BENCHMARK(LeerMismasLecturas)->Unit(benchmark::kMillisecond)->Iterations(Tanda);
BENCHMARK(LeerMismasLecturasTrasRepintar)->Unit(benchmark::kMillisecond)->Iterations(Tanda);

namespace {

struct TMedianas {
    double Pagina = 0;
    double Directo = 0;
    double TrasRepintar = 0;
    double Mismas = 0;
};

// The four medians on a new database of `total` products.
TMedianas Medir(int total)
{
    productos = total;
    for (auto* milis : { &milisPagina, &milisPaginaSinRepintar, &milisPintar, &milisDirecto,
             &milisMismasLecturas, &milisTrasRepintar })
        milis->clear();
    CrearBase();
    PrepararEstado();
    if (!ventana->isVisible()) {
        ventana->show();
        ventana->TabControl1->setCurrentWidget(ventana->tbitemMainPos);
        Pagina()->CajaClienteVenta->edtClienteSeleccionado->setText("C7");
        Pagina()->CajaClienteVenta->edtRazonSocialCliente->setText("Ana Pérez");
    }
    QCoreApplication::processEvents();
    std::fill(std::begin(siguiente), std::end(siguiente), 0);
    for (int tanda = 0; tanda < Escaneos / Tanda; ++tanda)
        CorrerBenchmarks();
    CerrarDirectas();
    const TMedianas m { Mediana(milisPagina), Mediana(milisDirecto), Mediana(milisTrasRepintar),
        Mediana(milisMismasLecturas) };
    std::printf("%d productos\n", total);
    std::printf("mediana página de venta: %.3f ms por código\n", m.Pagina);
    std::printf("mediana del repintado que sigue a cada código (fuera del reloj): %.3f ms\n",
        Mediana(milisPintar));
    std::printf("mediana sentencia preparada (una lectura): %.3f ms por código\n", m.Directo);
    std::printf("mediana mismas lecturas, página repintada entre códigos: %.3f ms por código\n",
        m.TrasRepintar);
    std::printf("mediana mismas lecturas: %.3f ms por código\n", m.Mismas);
    const double sinRepintar = Mediana(milisPaginaSinRepintar);
    std::printf("mediana página sin repintar entre códigos: %.3f ms por código\n", sinRepintar);
    std::printf("ratio sin repintar entre códigos, página y mismas lecturas: %.2f\n",
        m.Mismas > 0 ? sinRepintar / m.Mismas : 0.0);
    std::printf("ratio con la página repintada entre códigos, página y mismas lecturas: %.2f\n",
        m.TrasRepintar > 0 ? m.Pagina / m.TrasRepintar : 0.0);
    Pagina()->LimpiarDatos();
    return m;
}

}

int main(int argc, char** argv)
{
    return CorrerConVentana(argc, argv, [](TfrmTovanel& principal) {
        ventana = &principal;
        const TMedianas base = Medir(Productos);
        if (const int factor = FactorCrecimiento(); factor > 1) {
            const TMedianas grande = Medir(Productos * factor);
            ImprimirCrecimiento("productos", "ms", { Productos, 1, base.Pagina },
                { Productos * factor, 1, grande.Pagina });
            std::printf("ratio a %d productos: %.2f\n", Productos * factor,
                grande.Mismas > 0 ? grande.Pagina / grande.Mismas : 0.0);
        }
        std::printf("ratio: %.2f\n", base.Mismas > 0 ? base.Pagina / base.Mismas : 0.0);
        ventana = nullptr;
        return 0;
    });
}
