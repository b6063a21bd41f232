/*
 * Turns the promotions that apply to one sale line into a discount percentage and a text of
 * promotion ids. Calcular builds a TEvaluacion, Evaluar walks the candidates in the order given,
 * and AplicarCandidato checks each one and passes it to the function for its type, which changes
 * the shared state. Later candidates read the marks and the discount left by earlier ones, so
 * their order affects the result. Counted promotions and carried quantities live in the sale and
 * outlast the call. The functions at the end supply the candidate queries and the admission check.
 */
#include "sales/CDPromociones.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Redondeo.h"
#include "products/LNProductos.h"
#include "sales/CandidatosPromocion.h"
#include "sales/LNProductosImpuestos.h"
#include "sales/VentaEnCurso.h"

#include <cmath>
#include <stdexcept>

namespace CDPromociones {

namespace {

    // Working state of one evaluation, passed by reference from candidate to candidate. Calcular
    // sets the fields up to TipoCambioPrecio; the rest start empty and build up during the loop.
    struct TEvaluacion {
        TVentaEnCurso& Venta;
        bool Recalculo = false;
        IPantallaPromociones& Pantalla;
        int IdProducto;
        double PrecioUnitario;
        double Cantidad;
        double Factor;
        double TipoCambioPrecio;
        TProducto Producto {};
        // The discount so far, in percent. It may pass 100 while candidates add up; Calcular caps
        // it at the end.
        double D = 0;
        QString T {};
        // Set by a promotion that excludes the ones after it; Evaluar looks at it before each
        // candidate.
        bool Parar = false;
        // Set once a type 2 or 4 candidate has been handled, even when no group was completed.
        // From then on types 2, 4 and 6 are skipped unless their TipoDescuento is S.
        bool MarcaCantidad = false;
        bool MarcaMonto = false;
        bool MarcaPromocion = false;
        bool MarcaGrupo = false;
        // Tipo2 and Tipo4 tell that the type was already handled in this evaluation, so the
        // quantity carried from earlier lines is not added again.
        bool Tipo2 = false;
        bool Tipo4 = false;
        // Id of a type 6 promotion whose quantity was met exactly; Calcular adds it to T after the
        // loop.
        int IdExacto = 0;
    };

    // Floating-point division by zero would give infinity or NaN and spread into the discount. The
    // exception ends the evaluation instead, and Calcular logs it.
    double Dividir(double a, double b)
    {
        if (b == 0)
            throw std::domain_error("División entre cero");
        return a / b;
    }

    bool Contiene(const QString& T, int id)
    {
        return T.contains(QString::number(id));
    }

    void Anotar(QString& T, int id)
    {
        T += (T.isEmpty() ? "" : ", ") + QString::number(id);
    }

    // Counts the promotion; `siNoEsta`: appended to T only when T does not hold it yet.
    void Contar(TEvaluacion& e, int id, bool siNoEsta)
    {
        // The sale's list holds an id once, however many of its lines use the promotion.
        if (!e.Venta.PromocionesContadasVenta.contains(id))
            e.Venta.PromocionesContadasVenta.append(id);
        if (!siNoEsta || !Contiene(e.T, id))
            Anotar(e.T, id);
    }

    // The line's share of an amount or a percentage off per unit.
    double PorcentajeUnitario(const TConsulta& p, const TEvaluacion& e)
    {
        // An amount takes precedence over a percentage. With an amount of 5, a price of 50 and 2
        // units this gives 5 * 100 / 100 = 5; without an amount, 10 percent over 2 units also
        // gives 5.
        const double monto = p.FieldByName("MontoPrecio").AsFloat();
        if (monto == 0)
            return Dividir(p.FieldByName("MontoPorcentaje").AsFloat(), e.Cantidad);
        return Dividir(monto * 100, e.PrecioUnitario * e.Cantidad);
    }

    // Multiplying by the quantity undoes the division in PorcentajeUnitario, so 5 off a price of
    // 50 gives 10 percent whatever the quantity. TipoDescuento A adds to the discount; any other
    // value replaces it, drops the ids noted before and stops the loop.
    void Tipo1(TEvaluacion& e, const TConsulta& p, int id, const QString& TD)
    {
        const double s = PorcentajeUnitario(p, e);
        if (TD == u"A") {
            e.D += s * e.Cantidad;
        } else {
            e.D = s * e.Cantidad;
            e.T.clear();
            e.Parar = true;
        }
        e.MarcaPromocion = true;
        e.MarcaMonto = p.FieldByName("MontoPrecio").AsFloat() > 0;
        Contar(e, id, false);
        if (!e.MarcaCantidad && e.D > 100)
            e.D = 100;
    }

    // Discounts by complete groups of units. Units that do not fill a group are carried in the
    // sale under the product's id, so that a later line of the same product can complete it.
    void Tipos2y4(TEvaluacion& e, const TConsulta& p, int id, const QString& TD, int tipo)
    {
        if (e.MarcaCantidad && TD != u"S")
            return;
        if (TD == u"S") {
            e.T.clear();
            e.Parar = true;
        }
        const QString K = QString::number(e.IdProducto);
        const bool atendido = tipo == 2 ? e.Tipo2 : e.Tipo4;
        double Qc = e.Cantidad;
        if (!e.Venta.CantidadesPromocionVenta.contains(K))
            e.Venta.CantidadesPromocionVenta.insert(K, 0);
        else if (!atendido)
            Qc = e.Venta.CantidadesPromocionVenta.value(K) + e.Cantidad;
        // The group size is Cantidad1 for type 2 and Cantidad2 for type 4. A size of zero makes
        // Dividir throw.
        const double G = p.FieldByName(tipo == 2 ? "Cantidad1" : "Cantidad2").AsFloat();
        const double n = std::trunc(Dividir(Qc, G));
        if (n < 1) {
            e.Venta.CantidadesPromocionVenta[K] += e.Cantidad;
            e.MarcaGrupo = false;
        } else {
            // For type 2 with Cantidad1 = 3 and Cantidad2 = 2, a line of 7 units has n = 2 and s =
            // 100 / 7, so the discount is 28.57 percent, the price of 2 units. For type 4, an
            // amount of 10 per 2 units on 4 units at 50 gives n = 2, s = 5 and 10 percent.
            double s;
            // Exact, so that the free units' price is charged off to the cent; the line shows
            // and stores it at two decimals.
            if (tipo == 2)
                s = Dividir(
                    (p.FieldByName("Cantidad1").AsFloat() - p.FieldByName("Cantidad2").AsFloat())
                        * 100,
                    e.Cantidad);
            else
                s = PorcentajeUnitario(p, e);
            if (TD != u"A")
                e.D = 0;
            e.D += n * s;
            // Keeps only the units left over: 7 units in groups of 3 carry 1, and a next line of 2
            // then reaches 3 and completes a group.
            e.Venta.CantidadesPromocionVenta[K] = Qc - G * n;
            e.MarcaGrupo = true;
            Contar(e, id, !e.Recalculo);
        }
        e.MarcaCantidad = true;
        (tipo == 2 ? e.Tipo2 : e.Tipo4) = true;
    }

    // The product's row of IdsArticulos in the current company.
    TConsulta Articulo(int IdProducto)
    {
        TConsulta articulo(DatosBrivalaVR(),
            "Select * From IdsArticulos Where CIDProducto = :PIdProducto and IdEmpresa = "
            ":PIdEmpresa");
        articulo.ParamByName("PIdProducto").SetAsInteger(IdProducto);
        articulo.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        articulo.Open();
        return articulo;
    }

    // Precio1 is returned as stored, and so it is for a list outside 2 to 10. The other lists are
    // converted through their own currency: 10 at a rate of 20 in a sale with rate 1 becomes 200.
    double PrecioLista(const TConsulta& articulo, int lista, double tipoCambioVenta)
    {
        if (lista <= 1 || lista > 10)
            return articulo.FieldByName("Precio1").AsFloat();
        const double tasa = LNTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(
            LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), lista),
            Sesion().IdEmpresaActual());
        return Dividir(articulo.FieldByName(QStringLiteral("Precio%1").arg(lista)).AsFloat() * tasa,
            tipoCambioVenta);
    }

    void Tipo5(TEvaluacion& e, const TConsulta& p, int id, const QString& TD)
    {
        if (TD == u"S") {
            e.T.clear();
            e.Parar = true;
        }
        // On a recalculation the grid already includes this line, so adding Cantidad again would
        // count it twice.
        const double Qt
            = e.Pantalla.CantidadProductoEnVenta(e.IdProducto) + (e.Recalculo ? 0 : e.Cantidad);
        if (Qt >= p.FieldByName("Cantidad1").AsFloat()) {
            const double lista = p.FieldByName("Cantidad2").AsFloat();
            // Here Cantidad2 is the number of a price list; zero leaves the price alone.
            if (lista != 0) {
                const TConsulta articulo = Articulo(e.IdProducto);
                if (!articulo.IsEmpty())
                    e.Venta.PrecioPromocionActual = PrecioLista(
                        articulo, int(std::round(lista)), e.Pantalla.TipoCambioVenta());
            }
            // The percentage replaces the discount gathered so far instead of adding to it.
            if (const double porcentaje = p.FieldByName("MontoPorcentaje").AsFloat();
                porcentaje != 0)
                e.D = std::min(porcentaje, 100.0);
            e.MarcaPromocion = true;
            Contar(e, id, !e.Recalculo);
        } else if (e.Venta.PromocionesContadasVenta.contains(id)) {
            // The promotion was counted earlier but the quantity has dropped below its threshold:
            // the price goes back to the list chosen on the screen and the id is no longer
            // counted.
            const TConsulta articulo = Articulo(e.IdProducto);
            if (!articulo.IsEmpty())
                e.Venta.PrecioPromocionActual
                    = articulo.FieldByName("Precio" + e.Pantalla.ListaPreciosActual().trimmed())
                          .AsFloat();
            e.Venta.PromocionesContadasVenta.removeAll(id);
        }
    }

    // Finds the percentage that brings C units from their price with taxes down to the promotion's
    // total M. The tax amount h is taken out of both sides, and the discount B is first applied to
    // M. With W = 50, C = 3, M = 120 and neither B nor h, it is (150 - 120) / 150, or 20 percent.
    double CalcularPorcentajePrecioPromocion(
        int id, double C, double M, double B, double E, double q, double Rv, double Rp)
    {
        const AProductoImpuesto L
            = LNProductosImpuestos::ObtenerProductosImpuestosPorIdProducto(id);
        const double h = LNProductos::CalcularImporteImpuesto(L, q);
        const double W = LNProductos::CalcularPrecioConImpuestos(L, 0, E, 0, q, Rv, Rp) - h;
        const double b = std::min(B, 100.0);
        const double M1 = M - M * b / 100 - h * C;
        // Without a positive amount there is nothing to take a percentage of.
        if (W * C <= 0)
            return 0;
        return Dividir(W * C - M1, Rv) * 100 / Dividir(W * C, Rv);
    }

    // Sets a fixed total for a quantity. It yields to earlier quantity or amount promotions unless
    // TipoDescuento is S, which discards what they left.
    void Tipo6(TEvaluacion& e, const TConsulta& p, const TCandidatoPromocion& candidato, int id,
        const QString& TD)
    {
        if ((e.MarcaCantidad || e.MarcaMonto) && TD != u"S")
            return;
        if (TD == u"S") {
            e.Parar = true;
            e.MarcaPromocion = false;
            e.D = 0;
            e.T.clear();
        }
        const double umbral = candidato.Cantidad1;
        if (e.Cantidad < umbral)
            return;
        double B = TD == u"S" ? 0 : e.D + e.Producto.DescuentoProducto;
        // On an exact match the earlier discounts are left out of the calculation; above the
        // threshold they also lower the promotion's total. Either way the result replaces D.
        if (e.Cantidad == umbral) {
            B = 0;
            e.IdExacto = id;
        }
        e.D = CalcularPorcentajePrecioPromocion(e.IdProducto, p.FieldByName("Cantidad1").AsFloat(),
            p.FieldByName("MontoPrecio").AsFloat(), B, e.PrecioUnitario * e.Factor,
            e.Producto.CantidadFiscal, e.Pantalla.TipoCambioVenta(), e.TipoCambioPrecio);
        e.MarcaPromocion = true;
    }

    // The customer the sale is made to: the agile sale keeps its own.
    int ClienteDeLaVenta(const TEvaluacion& e)
    {
        return e.Pantalla.VentaAgilActiva() ? e.Venta.ClienteVenta.IdCliente
                                            : e.Venta.IdClienteVenta;
    }

    void AplicarCandidato(TEvaluacion& e, const TCandidatoPromocion& candidato)
    {
        const int id = candidato.IdPromocion;
        TConsulta p(DatosBrivalaVR(),
            "Select * from IdsPromociones Where IdPromocionServidor = :PIdPromocion");
        // Binds the id and opens p, so the fields below can be read only once this has returned
        // true.
        if (!PromocionAdmitida(id, ClienteDeLaVenta(e), e.IdProducto, p))
            return;
        const QString TD = p.FieldByName("TipoDescuento").AsString();
        switch (p.FieldByName("IdTipoPromocion").AsInteger()) {
        case 1:
            return Tipo1(e, p, id, TD);
        case 2:
            return Tipos2y4(e, p, id, TD, 2);
        case 4:
            return Tipos2y4(e, p, id, TD, 4);
        case 5:
            return Tipo5(e, p, id, TD);
        case 6:
            return Tipo6(e, p, candidato, id, TD);
        default:
            return;
        }
    }

    void Evaluar(TEvaluacion& e, int IdCategoria)
    {
        const ACandidatoPromocion candidatos
            = CandidatosPromocionGuardados(e.IdProducto, IdCategoria);
        // The product is loaded once, and only if there is a candidate that may need it.
        if (!candidatos.empty())
            e.Producto = LNProductos::ObtenerProductoPorIdProducto(e.IdProducto);
        for (const TCandidatoPromocion& candidato : candidatos) {
            if (e.Parar)
                break;
            AplicarCandidato(e, candidato);
        }
        const QString notas = e.Pantalla.Observaciones();
        // The word is added once, however many promotions apply or times the line is evaluated.
        if (!notas.contains(u"Promoción") && (e.MarcaGrupo || e.MarcaPromocion))
            e.Pantalla.EstablecerObservaciones(notas + " Promoción");
    }

    void Calcular(TVentaEnCurso& Venta, bool recalculo, int IdProducto, int IdCategoria,
        PProductoPromocion& Resultado, double PrecioUnitario, double Cantidad, double Factor,
        double TipoCambioPrecio, IPantallaPromociones& Pantalla)
    {
        // Reset for each line, so a list price set by a type 5 promotion does not leak into the
        // next one.
        Venta.PrecioPromocionActual = 0;
        TEvaluacion e { .Venta = Venta,
            .Recalculo = recalculo,
            .Pantalla = Pantalla,
            .IdProducto = IdProducto,
            .PrecioUnitario = PrecioUnitario,
            .Cantidad = Cantidad,
            .Factor = Factor,
            .TipoCambioPrecio = TipoCambioPrecio };
        try {
            Evaluar(e, IdCategoria);
        } catch (const std::exception& ex) {
            EscribirLogExcepciones("Error al calcular la promoción del producto IdProducto: "
                + QString::number(IdProducto) + " LNPromociones."
                + (recalculo ? "RecalcularPromocionProducto: " : "CalcularPromocionProducto: ")
                + MensajeDe(ex));
        }
        // Done outside the try block, so an exact type 6 match is still noted if a later candidate
        // fails.
        if (e.IdExacto > 0 && !Contiene(e.T, e.IdExacto)) {
            Anotar(e.T, e.IdExacto);
            if (!Venta.PromocionesContadasVenta.contains(e.IdExacto))
                Venta.PromocionesContadasVenta.append(e.IdExacto);
        }
        Resultado.PorcDescuento = std::min(e.D, 100.0);
        Resultado.PromocionesAplicadas = e.T;
    }

}

void CalcularPromocionProducto(TVentaEnCurso& Venta, int IdProducto, int IdCategoria,
    PProductoPromocion& Resultado, double PrecioUnitario, double Cantidad, double Factor,
    double TipoCambioPrecio, IPantallaPromociones& Pantalla)
{
    Calcular(Venta, false, IdProducto, IdCategoria, Resultado, PrecioUnitario, Cantidad, Factor,
        TipoCambioPrecio, Pantalla);
}

void RecalcularPromocionProducto(TVentaEnCurso& Venta, int IdProducto, int IdCategoria,
    PProductoPromocion& Resultado, double PrecioUnitario, double Cantidad, double Factor,
    double TipoCambioPrecio, IPantallaPromociones& Pantalla)
{
    Calcular(Venta, true, IdProducto, IdCategoria, Resultado, PrecioUnitario, Cantidad, Factor,
        TipoCambioPrecio, Pantalla);
}

}

namespace {

// The candidates' union; `aplica` selects the rows of IdsPromocionesAplica that join it.
QString SentenciaCandidatos(const char* aplica)
{
    // UNION drops identical rows, so a promotion found through both halves with the same values
    // comes once. The descending TipoDescuento puts S before A, which lets an excluding promotion
    // stop the loop before others add up.
    return QStringLiteral(
        "Select IdPromocionServidor as IdPromocion, Nombre as NombrePromocion, "
        "EstatusPromocion, TipoPromocion, TipoDescuento, IdTipoPromocion, Cantidad1 FROM "
        "IdsPromociones where (AplicaTodosClientes = -1 or AplicaTodosProductos = -1) and "
        "IdEstatusPromocion = 1 and IdEmpresa = :PIdEmpresa UNION Select IdPromocion, "
        "NombrePromocion, EstatusPromocion, TipoPromocion, TipoDescuento, IdTipoPromocion, "
        "Cantidad1 From IdsPromocionesAplica WHERE %1 and Baja = 0 AND EstatusPromocion = "
        "'ACTIVA' order by TipoDescuento DESC, IdTipoPromocion ASC, Cantidad1 ASC")
        .arg(QLatin1String(aplica));
}

}

TConsulta CandidatosPromocion(int IdProducto, int IdCategoria)
{
    TConsulta candidatos(DatosBrivalaVR(),
        SentenciaCandidatos("(IdProducto = :PIdProducto or IdCategoria = "
                            ":PIdCategoria)"));
    candidatos.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    candidatos.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    candidatos.ParamByName("PIdCategoria").SetAsInteger(IdCategoria);
    candidatos.Open();
    return candidatos;
}

TConsulta CandidatosPromocionGenerales()
{
    // The false condition empties the second half of the union and has no product or category
    // parameters, so only the company is bound.
    TConsulta candidatos(DatosBrivalaVR(), SentenciaCandidatos("0 = 1"));
    candidatos.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    candidatos.Open();
    return candidatos;
}

TConsulta AplicacionesPromocionActivas()
{
    TConsulta aplica(DatosBrivalaVR(),
        "Select IdProducto, IdCategoria From IdsPromocionesAplica WHERE Baja = 0 AND "
        "EstatusPromocion = 'ACTIVA'");
    aplica.Open();
    return aplica;
}

// Promocion must come unopened and with a PIdPromocion parameter. It stays unopened if the period
// check fails, so the caller may read it only after true.
bool PromocionAdmitida(int IdPromocion, int IdCliente, int IdProducto, TConsulta& Promocion)
{
    using namespace CDPromociones;
    if (!ValidarVigenciaPromocion(IdPromocion))
        return false;
    Promocion.ParamByName("PIdPromocion").SetAsInteger(IdPromocion);
    Promocion.Open();
    // The empty check comes first because the checks after it read fields of the row.
    return !Promocion.IsEmpty() && Promocion.FieldByName("IdEstatusPromocion").AsInteger() == 1
        && ValidarPromocionCliente(
            IdPromocion, IdCliente, Promocion.FieldByName("AplicaTodosClientes").AsString())
        && ValidarPromocionProducto(
            IdPromocion, IdProducto, Promocion.FieldByName("AplicaTodosProductos").AsString());
}
