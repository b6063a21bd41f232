#include "sales/AjustesCaptura.h"

#include "app/EstadoAplicacion.h"
#include "app/settings/CDConfiguracionEmpresa.h"
#include "app/settings/CDConfiguraciones.h"
#include "app/settings/ValorConfiguracion.h"
#include "masterdata/CDEmpresas.h"
#include "products/CDProductos.h"
#include "sales/CDProductosImpuestos.h"
#include "sales/CandidatosPromocion.h"
#include "sales/EstadoVenta.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QThread>

namespace {

struct TCache {
    std::optional<TAjustesCaptura> Ajustes;
    QHash<int, TProducto> Productos;
    QHash<QPair<int, QString>, AProductoImpuesto> Impuestos;
    QHash<QPair<int, int>, ACandidatoPromocion> Candidatos;
};

TCache& Cache()
{
    static TCache cache;
    return cache;
}

TAjustesCaptura LeerAjustes()
{
    TAjustesCaptura a;
    a.IdEmpresa = IdEmpresaActual;
    a.CambioPrecioProductoUnitario
        = CDConfiguracion::ObtenerCambioPrecioProductoUnitario(IdEmpresaActual);
    a.ValidarExistencia = ValidarExistenciaConfigurada(IdEmpresaActual, false);
    a.TodosConIVA = CDConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(IdEmpresaActual);
    a.ValidacionCosto = CDConfiguracion::ObtenerValidacionCostoProductoParaVenta();
    a.CostoPorMargen = CDConfiguraciones::ObtenerValidacionCostoProductoPorMargenUtilidad();
    a.MasPorcentajeCosto = CDConfiguraciones::ObtenerMasPorcentajeCostoProductoParaVenta();
    a.AutorizarEliminacion
        = CDConfiguraciones::ObtenerSolicitarAutorizacionEliminarProductoDeVenta();
    a.ClaveRegimenFiscal
        = CDEmpresas::ObtenerEmpresaPorIdEmpresa(IdEmpresaActual).ClaveRegimenFiscal;
    a.BuscarImpuestosEn = EmpresaExtraActual.BuscarImpuestosEn;
    return a;
}

}

const TAjustesCaptura& AjustesCaptura()
{
    TCache& c = Cache();
    if (!c.Ajustes || c.Ajustes->IdEmpresa != IdEmpresaActual) {
        VaciarAjustesCaptura();
        c.Ajustes = LeerAjustes();
    }
    return *c.Ajustes;
}

const TProducto& ProductoCaptura(int IdProducto)
{
    AjustesCaptura();
    TCache& c = Cache();
    auto it = c.Productos.find(IdProducto);
    if (it == c.Productos.end()) {
        TProducto p = CDProductos::ObtenerProductoPorIdProducto(IdProducto);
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
    const QPair<int, QString> clave(IdProducto, RFC);
    auto it = c.Impuestos.find(clave);
    if (it == c.Impuestos.end())
        it = c.Impuestos.insert(clave,
            CDProductosImpuestos::ObtenerProductosImpuestosGeneral(
                IdProducto, IdEmpresaActual, a.ClaveRegimenFiscal, RFC, a.BuscarImpuestosEn));
    return *it;
}

namespace {

ACandidatoPromocion LeerCandidatos(int IdProducto, int IdCategoria)
{
    TConsulta consulta = CandidatosPromocion(IdProducto, IdCategoria);
    ACandidatoPromocion candidatos;
    for (; !consulta.Eof(); consulta.Next())
        candidatos.push_back({ consulta.FieldByName("IdPromocion").AsInteger(),
            consulta.FieldByName("Cantidad1").AsFloat() });
    return candidatos;
}

}

ACandidatoPromocion CandidatosPromocionGuardados(int IdProducto, int IdCategoria)
{
    const QCoreApplication* aplicacion = QCoreApplication::instance();
    if (!aplicacion || QThread::currentThread() != aplicacion->thread())
        return LeerCandidatos(IdProducto, IdCategoria);
    AjustesCaptura();
    TCache& c = Cache();
    const QPair<int, int> clave(IdProducto, IdCategoria);
    auto it = c.Candidatos.find(clave);
    if (it == c.Candidatos.end())
        it = c.Candidatos.insert(clave, LeerCandidatos(IdProducto, IdCategoria));
    return *it;
}

int ListaPreciosValida(int Lista)
{
    return Lista >= 1 && Lista <= 10 ? Lista : 1;
}

int DecimalesEmpresa()
{
    const qsizetype punto = MascaraNumero.indexOf(u'.');
    return punto < 0 ? 0 : int(MascaraNumero.mid(punto + 1).count(u'0'));
}

void VaciarAjustesCaptura()
{
    TCache& c = Cache();
    c.Ajustes.reset();
    c.Productos.clear();
    c.Impuestos.clear();
    c.Candidatos.clear();
}
