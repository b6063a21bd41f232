/*
 * Keeps in memory the settings, products, taxes, packages, scale configurations, rates and
 * promotion candidates that a sale looks up repeatedly, so that most repeats need no query. All of
 * it sits in one process-wide cache that belongs to one company. Look-ups go through
 * AjustesCaptura() before using the cache, and that call empties it when the session's company has
 * changed. Rates and promotion candidates also expire with the day. The cache has no lock; the
 * promotion look-up bypasses it outside the application's main thread. VaciarAjustesCaptura()
 * forces fresh reads.
 */
#include "sales/AjustesCaptura.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/CDConfiguracionEmpresa.h"
#include "core/settings/CDConfiguraciones.h"
#include "core/settings/ValorConfiguracion.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/CDTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Reloj.h"
#include "products/CDConfiguracionesBascula.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"
#include "sales/CandidatosPromocion.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QThread>

namespace {

struct TCache {
    std::optional<TAjustesCaptura> Ajustes;
    // By IdProducto; key 0 holds the empty product returned on a miss.
    QHash<int, TProducto> Productos;
    QHash<QPair<int, QString>, AProductoImpuesto> Impuestos;
    // The day's promotion candidates: the general ones, the products and categories that
    // IdsPromocionesAplica names, and the candidates of such pairs.
    QDate DiaCandidatos;
    std::optional<ACandidatoPromocion> CandidatosGenerales;
    QSet<qint64> ProductosAplica;
    QSet<qint64> CategoriasAplica;
    QHash<QPair<int, int>, ACandidatoPromocion> Candidatos;
    // Holds empty lists too, so an unknown code is queried once until the cache is emptied.
    QHash<QString, AProducto> PorNumeroOCodigo;
    QHash<QString, TProducto> PorNumero;
    std::optional<bool> Horarios; // some category has sale hours
    std::optional<int> ClientePaquetes; // the customer Paquetes was read for
    QSet<QString> Paquetes; // codes and descriptions, folded
    QHash<int, AConfiguracionBascula> Basculas;
    // Rates by key, good for one day and one count of rate writes.
    QDate DiaTiposCambio;
    int VersionTiposCambio = -1;
    QHash<QString, TValorTipoCambio> TiposCambio;
};

TCache& Cache()
{
    // Built on first use and shared by all callers for the life of the process.
    static TCache cache;
    return cache;
}

TAjustesCaptura LeerAjustes()
{
    TAjustesCaptura a;
    // Stored with the settings because AjustesCaptura() compares it with the session to notice a
    // change of company.
    a.IdEmpresa = Sesion().IdEmpresaActual();
    a.CambioPrecioProductoUnitario
        = CDConfiguracion::ObtenerCambioPrecioProductoUnitario(Sesion().IdEmpresaActual());
    a.ValidarExistencia = ValidarExistenciaConfigurada(Sesion().IdEmpresaActual(), false);
    a.TodosConIVA = CDConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(
        Sesion().IdEmpresaActual());
    a.ValidacionCosto = CDConfiguracion::ObtenerValidacionCostoProductoParaVenta();
    a.CostoPorMargen = CDConfiguraciones::ObtenerValidacionCostoProductoPorMargenUtilidad();
    a.MasPorcentajeCosto = CDConfiguraciones::ObtenerMasPorcentajeCostoProductoParaVenta();
    a.AutorizarEliminacion
        = CDConfiguraciones::ObtenerSolicitarAutorizacionEliminarProductoDeVenta();
    a.ClaveRegimenFiscal
        = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal;
    a.BuscarImpuestosEn = Sesion().EmpresaExtra().BuscarImpuestosEn;
    return a;
}

}

const TAjustesCaptura& AjustesCaptura()
{
    TCache& c = Cache();
    // Emptying comes first because the other entries belong to the previous company too. If
    // LeerAjustes() throws, Ajustes stays empty and the next call tries again.
    if (!c.Ajustes || c.Ajustes->IdEmpresa != Sesion().IdEmpresaActual()) {
        VaciarAjustesCaptura();
        c.Ajustes = LeerAjustes();
    }
    return *c.Ajustes;
}

// The reference points into a hash that later insertions may rearrange, so a caller that needs the
// product across other look-ups should copy it.
const TProducto& ProductoCaptura(int IdProducto)
{
    AjustesCaptura();
    TCache& c = Cache();
    auto it = c.Productos.find(IdProducto);
    if (it == c.Productos.end()) {
        TProducto p = CDProductos::ObtenerProductoPorIdProducto(IdProducto);
        // A missing nonzero id gets no entry of its own, so it is queried again next time.
        // Productos[0] creates an empty product if needed, which gives the reference something to
        // point to.
        if (p.IdProducto < 1)
            return c.Productos[0];
        it = c.Productos.insert(IdProducto, p);
    }
    return *it;
}

const AProductoImpuesto& ImpuestosCaptura(int IdProducto, const QString& RFC)
{
    const TAjustesCaptura& a = AjustesCaptura();
    TCache& c = Cache();
    // The RFC is part of the key because the tax query takes it, so one product can have several
    // entries.
    const QPair<int, QString> clave(IdProducto, RFC);
    auto it = c.Impuestos.find(clave);
    if (it == c.Impuestos.end())
        it = c.Impuestos.insert(clave,
            CDProductosImpuestos::ObtenerProductosImpuestosGeneral(IdProducto,
                Sesion().IdEmpresaActual(), a.ClaveRegimenFiscal, RFC, a.BuscarImpuestosEn));
    return *it;
}

const AProducto& ProductosNumeroOCodigoCaptura(const QString& Codigo)
{
    AjustesCaptura();
    TCache& c = Cache();
    auto it = c.PorNumeroOCodigo.constFind(Codigo);
    if (it != c.PorNumeroOCodigo.cend())
        return *it;
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsArticulos WHERE (Codigo = :PProducto or BarCode = :PProducto) and "
        "IdEmpresa = :PEmpresa");
    consulta.ParamByName("PProducto").SetAsString(Codigo);
    consulta.ParamByName("PEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    AProducto productos;
    for (; !consulta.Eof(); consulta.Next()) {
        const TProducto p = CDProductos::LeerProducto(consulta);
        // Rows without a positive IdProducto are dropped; the others also feed Productos, which
        // spares ProductoCaptura() a query by id.
        if (p.IdProducto < 1)
            continue;
        productos.push_back(p);
        c.Productos.insert(p.IdProducto, p);
    }
    return *c.PorNumeroOCodigo.insert(Codigo, productos);
}

// Picks the row whose CodigoProducto equals the text exactly, since the shared list also holds
// products matched by their number. With no such row the result is the empty product.
TProducto ProductoPorCodigoCaptura(const QString& Codigo)
{
    try {
        const TProducto* encontrado = nullptr;
        for (const TProducto& p : ProductosNumeroOCodigoCaptura(Codigo)) {
            if (p.CodigoProducto != Codigo)
                continue;
            // Several rows with that barcode: the engine's order decides.
            if (encontrado)
                return CDProductos::ObtenerProductoPorCodigo(Codigo);
            encontrado = &p;
        }
        return encontrado ? *encontrado : ProductoVacio();
    } catch (const std::exception&) {
        // When the cached route fails, the direct query decides the result.
        return CDProductos::ObtenerProductoPorCodigo(Codigo);
    }
}

TProducto ProductoPorNumeroCaptura(const QString& Numero)
{
    AjustesCaptura();
    TCache& c = Cache();
    if (auto it = c.PorNumero.constFind(Numero); it != c.PorNumero.cend())
        return *it;
    const TProducto p = CDProductos::ObtenerProductoPorNumero(Numero);
    // A miss is not kept: it may be a failed read.
    if (p.IdProducto > 0)
        c.PorNumero.insert(Numero, p);
    return p;
}

namespace {

// Texts as both engines may compare them equal: any letter case, trailing blanks ignored.
QString Plegado(const QString& Texto)
{
    // Applied both to the stored texts and to the one searched, so "Caja " and "CAJA" both become
    // "caja".
    QString t = Texto.toCaseFolded();
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// Codes and descriptions share one set, so a match tells that the text may name a package but not
// which one.
QSet<QString> LeerPaquetes(int IdCliente)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select Codigo, Descripcion from IdsPaquetes Where IdEmpresa = :PIdEmpresa and "
        "(IdCliente = :PIdCliente or AplicaTodosClientes = :PAplicaTodosClientes)");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
    consulta.ParamByName("PAplicaTodosClientes").SetAsString("-1");
    consulta.Open();
    QSet<QString> textos;
    for (; !consulta.Eof(); consulta.Next()) {
        textos.insert(Plegado(consulta.FieldByName("Codigo").AsString()));
        textos.insert(Plegado(consulta.FieldByName("Descripcion").AsString()));
    }
    return textos;
}

}

// True is only a maybe: it is also the answer when the list cannot be read.
bool PuedeSerPaqueteCaptura(int IdCliente, const QString& Codigo)
{
    AjustesCaptura();
    TCache& c = Cache();
    try {
        // An empty ClientePaquetes differs from any id, so the first call reads. One customer's
        // list is kept at a time, and the id is set after the read so that it names the list
        // actually held.
        if (c.ClientePaquetes != IdCliente) {
            c.Paquetes = LeerPaquetes(IdCliente);
            c.ClientePaquetes = IdCliente;
        }
    } catch (const std::exception&) {
        c.ClientePaquetes.reset();
        return true; // the package look-up itself reports the failure
    }
    return c.Paquetes.contains(Plegado(Codigo));
}

bool HayHorariosCaptura()
{
    AjustesCaptura();
    TCache& c = Cache();
    if (!c.Horarios) {
        TConsulta consulta(DatosBrivalaVR(),
            "Select IdCategoria From IdsCategoriasHorarios Where Baja = 0 Limit 1");
        consulta.Open();
        // Kept even when false, because the optional tells "not read yet" from "none".
        c.Horarios = !consulta.Eof();
    }
    return *c.Horarios;
}

namespace {

QHash<QString, TValorTipoCambio>& TiposCambioVigentes()
{
    AjustesCaptura();
    TCache& c = Cache();
    const QDate hoy = Hoy();
    const int version = CDTiposCambios::VersionTiposCambio();
    // A new day or a changed write count discards all the rates, since either can make a stored
    // one stale.
    if (c.DiaTiposCambio != hoy || c.VersionTiposCambio != version) {
        c.TiposCambio.clear();
        c.DiaTiposCambio = hoy;
        c.VersionTiposCambio = version;
    }
    return c.TiposCambio;
}

}

// An empty result means that the rate is not in the cache, not that there is none.
std::optional<TValorTipoCambio> TipoCambioHoyCaptura(const QString& Clave)
{
    const QHash<QString, TValorTipoCambio>& vigentes = TiposCambioVigentes();
    const auto it = vigentes.constFind(Clave);
    return it == vigentes.cend() ? std::nullopt : std::optional(*it);
}

void GuardarTipoCambioHoyCaptura(const QString& Clave, const TValorTipoCambio& TipoCambio)
{
    // A rate not found is left out, so it does not hide one that is stored later.
    if (TipoCambio.Encontrado)
        TiposCambioVigentes().insert(Clave, TipoCambio);
}

const AConfiguracionBascula& ConfiguracionesBasculaCaptura(int IdAlmacen)
{
    AjustesCaptura();
    TCache& c = Cache();
    auto it = c.Basculas.constFind(IdAlmacen);
    // A warehouse without configurations is kept as an empty list and not read again until the
    // cache is emptied.
    if (it == c.Basculas.cend())
        it = c.Basculas.insert(
            IdAlmacen, CDConfiguracionesBascula::IdsConfiguracionesBasculas(IdAlmacen));
    return *it;
}

namespace {

ACandidatoPromocion LeerCandidatos(TConsulta consulta)
{
    ACandidatoPromocion candidatos;
    for (; !consulta.Eof(); consulta.Next())
        candidatos.push_back({ consulta.FieldByName("IdPromocion").AsInteger(),
            consulta.FieldByName("Cantidad1").AsFloat() });
    return candidatos;
}

// Adds a stored id to `ids` as the engine compares it with an integer: a text never equals one.
void AgregarId(QSet<qint64>& ids, const TValor& valor)
{
    // An integer 7 and a real 7.0 both add 7; a real 7.5 or a text "7" adds nothing.
    if (valor.Tipo() == TValor::TTipo::Entero)
        ids.insert(valor.Entero());
    else if (valor.Tipo() == TValor::TTipo::Real && valor.Real() == double(qint64(valor.Real())))
        ids.insert(qint64(valor.Real()));
}

// The general candidates and the ids that IdsPromocionesAplica names, read once a day.
void PrepararCandidatos(TCache& c)
{
    const QDate hoy = Hoy();
    if (c.CandidatosGenerales && c.DiaCandidatos == hoy)
        return;
    c.Candidatos.clear();
    c.ProductosAplica.clear();
    c.CategoriasAplica.clear();
    for (TConsulta aplica = AplicacionesPromocionActivas(); !aplica.Eof(); aplica.Next()) {
        AgregarId(c.ProductosAplica, aplica.FieldByName("IdProducto"));
        AgregarId(c.CategoriasAplica, aplica.FieldByName("IdCategoria"));
    }
    // The general list and then the day are set last. If a query throws before that, the next call
    // fails the test at the top and starts over with cleared sets.
    c.CandidatosGenerales = LeerCandidatos(CandidatosPromocionGenerales());
    c.DiaCandidatos = hoy;
}

}

ACandidatoPromocion CandidatosPromocionGuardados(int IdProducto, int IdCategoria)
{
    const QCoreApplication* aplicacion = QCoreApplication::instance();
    // The cache is not guarded against concurrent use, so another thread, or a process without an
    // application object, queries directly and stores nothing.
    if (!aplicacion || QThread::currentThread() != aplicacion->thread())
        return LeerCandidatos(CandidatosPromocion(IdProducto, IdCategoria));
    AjustesCaptura();
    TCache& c = Cache();
    PrepararCandidatos(c);
    // When no active promotion names the product or its category, the general list serves and the
    // specific query is spared.
    if (!c.ProductosAplica.contains(IdProducto) && !c.CategoriasAplica.contains(IdCategoria))
        return *c.CandidatosGenerales;
    const QPair<int, int> clave(IdProducto, IdCategoria);
    auto it = c.Candidatos.find(clave);
    if (it == c.Candidatos.end())
        it = c.Candidatos.insert(
            clave, LeerCandidatos(CandidatosPromocion(IdProducto, IdCategoria)));
    return *it;
}

int ListaPreciosValida(int Lista)
{
    // The accepted range is 1 to 10; 0 or 11 falls back to 1.
    return Lista >= 1 && Lista <= 10 ? Lista : 1;
}

int DecimalesEmpresa()
{
    // Counts the zeros after the first point: "###0.00" gives 2, and a mask without a point gives
    // 0. A # after the point is not counted.
    const qsizetype punto = Sesion().MascaraNumero().indexOf(u'.');
    return punto < 0 ? 0 : int(Sesion().MascaraNumero().mid(punto + 1).count(u'0'));
}

// References handed out earlier by the look-ups must not be used after this call.
void VaciarAjustesCaptura()
{
    TCache& c = Cache();
    c.Ajustes.reset();
    c.Productos.clear();
    c.Impuestos.clear();
    // ProductosAplica and CategoriasAplica can stay filled, because without CandidatosGenerales
    // PrepararCandidatos() clears and rebuilds them before they are used.
    c.CandidatosGenerales.reset();
    c.Candidatos.clear();
    c.PorNumeroOCodigo.clear();
    c.PorNumero.clear();
    c.Horarios.reset();
    c.ClientePaquetes.reset();
    c.Paquetes.clear();
    c.Basculas.clear();
    // The day and write count can stay as they are, since an empty table is valid for them.
    c.TiposCambio.clear();
}
