/*
 * Adds captured products to the current sale and prices its lines again. A new product passes the
 * stock and cost checks, then either raises the quantity of a matching line, which reprices the
 * whole sale, or is priced alone and appended. Pricing writes tax rows and promotion counts into
 * the shared venta_, so snapshots taken beforehand put them back when it throws. The model changes
 * only after pricing succeeds; the tax panel is then refreshed, and a sale on hold is saved last.
 */
#include "core/Sesion.h"
#include "sales/CapturaVenta.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Numeros.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPromociones.h"
#include "sales/CargaVenta.h"
#include "sales/DescuentosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/PrecioCostoVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

double R(double Valor)
{
    return RedondearDecimalesEmpresa(Valor);
}

// The sale as the promotion engine sees it.
class TPantallaCaptura final : public IPantallaPromociones {
public:
    TPantallaCaptura(
        const TVentaEnCurso& Venta, const ALineaVenta& Lineas, int Lista, QString Notas)
        : venta_(Venta)
        , lineas_(Lineas)
        , lista_(ListaPreciosValida(Lista))
        , notas_(std::move(Notas))
    {
    }
    double CantidadProductoEnVenta(int IdProducto) const override
    {
        double cantidad = 0;
        for (const TLineaVenta& l : lineas_)
            if (l.Detalle.IdProducto == IdProducto)
                cantidad += l.Detalle.Cantidad;
        return cantidad;
    }
    QString ListaPreciosActual() const override { return QString::number(lista_); }
    double TipoCambioVenta() const override { return venta_.ValorTipoCambioVenta; }
    bool VentaAgilActiva() const override { return false; }
    QString Observaciones() const override { return notas_; }
    void EstablecerObservaciones(const QString& Texto) override { notas_ = Texto; }

private:
    const TVentaEnCurso& venta_;
    const ALineaVenta& lineas_;
    int lista_;
    QString notas_;
};

// The promotion bookkeeping of the sale, to evaluate a promotion without counting it.
struct TEstadoPromociones {
    explicit TEstadoPromociones(TVentaEnCurso& Venta)
        : venta(Venta)
    {
    }
    // Must stay the first member: the initializers below read it, and members are initialized in
    // declaration order.
    TVentaEnCurso& venta;
    QList<int> Contadas = venta.PromocionesContadasVenta;
    QMap<QString, double> Cantidades = venta.CantidadesPromocionVenta;
    double Precio = venta.PrecioPromocionActual;
    void Restaurar() const
    {
        venta.PromocionesContadasVenta = Contadas;
        venta.CantidadesPromocionVenta = Cantidades;
        venta.PrecioPromocionActual = Precio;
    }
};

// The tax panel's rows and the sale's tax totals, to put back after a failed pricing.
struct TPanelImpuestos {
    explicit TPanelImpuestos(TVentaEnCurso& Venta)
        : venta(Venta)
    {
    }
    TVentaEnCurso& venta;
    QList<TFilaDesglose> Filas = venta.FilasDesgloseImpuestos;
    QMap<QString, double> Totales = venta.TotalesImpuestosVenta;
    void Restaurar() const
    {
        venta.FilasDesgloseImpuestos = Filas;
        venta.TotalesImpuestosVenta = Totales;
    }
};

// Joins two notes without a stray separator when either is empty: "A" and "B" with ", " give "A,
// B", while an empty note and "B" give "B".
QString AgregarNota(const QString& Notas, const QString& Texto, const QString& Separador)
{
    if (Texto.isEmpty())
        return Notas;
    return Notas.isEmpty() ? Texto : Notas + Separador + Texto;
}

// A zero or negative factor counts as 1, so dividing by the result never divides by zero.
double Factor(const TPedidoDetalle& d)
{
    return d.FactorConversion > 0 ? d.FactorConversion : 1;
}

// Prices a line from its quantity, its price before discounts (PrecioUnitarioOriginal) and its
// discount percentage, and lays its taxes (a package's own for a package line) into the tax
// panel.
void Preciar(TVentaEnCurso& venta_, TLineaVenta& l)
{
    TPedidoDetalle& d = l.Detalle;
    // PrecioUnitarioOriginal is read and not written here, so pricing a line again starts from the
    // same price and does not stack discounts.
    const double precio = d.PrecioUnitarioOriginal;
    const TDescuentosLinea neto
        = AplicarDescuentosLinea(R(precio * d.Cantidad), d.PorcentajeDescuento,
            PorcentajeClienteLinea(l, venta_.PorcDescuentoCliente), venta_.DescuentoGlobalActual);
    d.CantidadBase = d.Cantidad / Factor(d);
    // Adds this line's taxes to the panel's rows; a full repricing must therefore clear the panel
    // first, or they would count twice.
    l.Impuestos = CalcularDesgloseImpuestosLinea(venta_, d, neto.Importe);
    d.PrecioUnitario = precio;
    d.SubTotal = neto.Importe;
    // Only the unit price and subtotal switch to PrecioConImpuestosActual: at 116 against 100, 2
    // units show 116 and 232. The total below still comes from the discounted amount plus taxes.
    if (venta_.PrecioConImpuestosActual > 0 && venta_.PrecioConImpuestosActual != precio) {
        d.PrecioUnitario = venta_.PrecioConImpuestosActual;
        d.SubTotal = R(venta_.PrecioConImpuestosActual * d.Cantidad);
    }
    d.ImporteDescuento = neto.Descuento;
    // The line's amount as shown: the sale total sums these, so its taxes' fractions of a cent
    // never add up to a cent that no line, subtotal or tax label shows.
    d.Total = R(neto.Importe + l.Impuestos);
}

// Evaluates the line's promotions again (the notes lose the word of the last evaluation).
void Repromocionar(TVentaEnCurso& venta_, TLineaVenta& l, const ALineaVenta& Lineas, int Lista)
{
    TPedidoDetalle& d = l.Detalle;
    const TProducto& producto = ProductoCaptura(d.IdProducto);
    d.Observaciones.remove(QStringLiteral("Promoción"));
    // Starts with empty notes, so what it holds afterwards is just the engine's own text, to be
    // joined to the line's notes.
    TPantallaCaptura pantalla(venta_, Lineas, Lista, QString());
    PProductoPromocion promocion;
    // Cleared so that a price left by the previous line is not taken for this one's.
    venta_.PrecioPromocionActual = 0;
    CDPromociones::RecalcularPromocionProducto(venta_, d.IdProducto, producto.IdCategoria,
        promocion, l.PrecioBase, d.Cantidad / Factor(d), Factor(d), d.ValorTipoCambioPrecio,
        pantalla);
    // The promotion price is divided by the factor: 120 at a factor of 12 becomes 10 each. Without
    // one the line returns to PrecioBase, which this method leaves untouched.
    d.PrecioUnitarioOriginal = venta_.PrecioPromocionActual > 0
        ? R(venta_.PrecioPromocionActual / Factor(d))
        : l.PrecioBase;
    d.Observaciones = AgregarNota(d.Observaciones, pantalla.Observaciones().trimmed(), ", ");
    l.DescuentoProducto = producto.DescuentoProducto;
    // A promotion's discount wins over a typed one, and a typed one over the product's. A typed 0
    // still counts: with a product discount of 5 the line gets 0.
    d.PorcentajeDescuento = promocion.PorcDescuento > 0
        ? promocion.PorcDescuento
        : l.DescuentoTecleado.value_or(producto.DescuentoProducto);
    l.PromocionesAplicadas = promocion.PromocionesAplicadas;
}

bool EsServicio(int IdCategoria)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select IdTipoCategoriaProducto from IdsCategoriasProductos "
        "Where IdCategoriaServidor = :PIdCategoria");
    consulta.ParamByName("PIdCategoria").SetAsInteger(IdCategoria);
    consulta.Open();
    return !consulta.Eof() && consulta.FieldByName("IdTipoCategoriaProducto").AsInteger() != 1;
}

double PrecioLista(const TProducto& p, int Lista)
{
    const double precios[] = { p.PrecioUnitario, p.Precio2, p.Precio3, p.Precio4, p.Precio5,
        p.Precio6, p.Precio7, p.Precio8, p.Precio9, p.Precio10 };
    // ListaPreciosValida must return 1 to 10 here, or the index leaves the array; list 3 reads
    // index 2, Precio3.
    return precios[ListaPreciosValida(Lista) - 1];
}

// False when the price left after the product's, the customer's and the global discount is
// below the cost raised by the margin (per sale unit).
bool ValidarPrecioCostoProducto(
    const TVentaEnCurso& venta_, const TProducto& p, double F, int Lista, double PrecioEtiqueta)
{
    return PrecioSobreCosto(p, PrecioEtiqueta > 0 ? PrecioEtiqueta : PrecioLista(p, Lista),
        venta_.PorcDescuentoCliente, venta_.DescuentoGlobalActual, F);
}

}

// Returns an empty text when the sale may go on and a message when it may not. CantidadBase is the
// quantity already divided by the factor.
QString TCapturaVenta::ValidarExistenciaProductoVenta(int IdProducto, double CantidadBase)
{
    if (!AjustesCaptura().ValidarExistencia)
        return {};
    if (EsServicio(ProductoCaptura(IdProducto).IdCategoria))
        return {};
    // Offline, or with either hook unset, the check is passed over rather than blocking the sale.
    if (!ganchos_.HayInternet || !ganchos_.HayInternet() || !ganchos_.ObtenerExistencia)
        return {};
    const TRespuesta r = ganchos_.ObtenerExistencia(IdProducto, Sesion().IdAlmacenActual());
    if (r.IdRespuesta != 0)
        return "Error al obtener la existencia del producto: " + r.MensajeRespuesta;
    if (StrToFloat(r.ValorRespuesta) < CantidadBase)
        return QStringLiteral("El producto no cuenta con existencia suficiente");
    return {};
}

// Tells whether the new product can join an existing line, by comparing its identity and then the
// promotion it would get alone with the one the line already has.
bool TCapturaVenta::Agrupar(const TNuevaLinea& Nueva, const TLineaVenta& Linea, int Lista)
{
    const TPedidoDetalle& d = Linea.Detalle;
    // Prices can be compared exactly because a captured line's PrecioBase went through the same
    // rounding; package lines never take part.
    if (d.IdProducto != Nueva.Producto.IdProducto || d.IdPaquete > 0
        || Linea.PrecioBase != R(Nueva.Precio) || d.ClaveUnidad != Nueva.ClaveUnidad
        || d.IdProdCapa != Nueva.IdCapa || d.IdProdCaracteristica != Nueva.IdCaracteristica)
        return false;
    const TEstadoPromociones estado(venta_);
    TPantallaCaptura pantalla(venta_, modelo_.Lineas(), Lista, Nueva.Observaciones);
    PProductoPromocion promocion;
    CDPromociones::CalcularPromocionProducto(venta_, Nueva.Producto.IdProducto,
        Nueva.Producto.IdCategoria, promocion, R(Nueva.Precio), Nueva.Cantidad / Nueva.Factor,
        Nueva.Factor, Nueva.TipoCambio, pantalla);
    // The evaluation was a trial, so its counts and price must not remain in the sale.
    estado.Restaurar();
    const double porcentaje
        = promocion.PorcDescuento > 0 ? promocion.PorcDescuento : Nueva.Producto.DescuentoProducto;
    // A line typed to 10 percent does not absorb a product that would get 0; a new line is made
    // instead.
    return PorcentajeMostrado(porcentaje) == PorcentajeMostrado(d.PorcentajeDescuento)
        && promocion.PromocionesAplicadas == Linea.PromocionesAplicadas;
}

// Returns a message and leaves the lines unchanged when a check fails; otherwise the first
// matching line absorbs the product or a new line is appended. A pricing failure is thrown to the
// caller.
TResultadoCaptura TCapturaVenta::AgregarLinea(
    const TNuevaLinea& Nueva, TDestinoMensaje Destino, int Lista)
{
    const TProducto& p = Nueva.Producto;
    const bool elegida = Nueva.IdCapa > 0 || Nueva.IdCaracteristica > 0;
    const QString existencia = elegida
        ? QString()
        : ValidarExistenciaProductoVenta(p.IdProducto, Nueva.Cantidad / Nueva.Factor);
    if (!existencia.isEmpty()) {
        TResultadoCaptura r(TAccionCaptura::Mensaje, existencia, Destino);
        r.VaciarCodigo = Destino == TDestinoMensaje::ErrorCodigo;
        return r;
    }
    if (!ValidarPrecioCostoProducto(venta_, p, Nueva.Factor, Lista, Nueva.PrecioEtiqueta))
        return { TAccionCaptura::Mensaje,
            QStringLiteral("El precio unitario del producto es menor a su costo!"),
            TDestinoMensaje::Caja };

    // The sale's lines are copied only to change one of them.
    const ALineaVenta& actuales = modelo_.Lineas();
    for (std::size_t k = 0; k < actuales.size(); ++k)
        if (Agrupar(Nueva, actuales[k], Lista)) {
            ALineaVenta lineas = actuales;
            TLineaVenta& l = lineas[k];
            // A line of 2 plus 3 becomes 5; promotions are then evaluated again for the whole
            // sale, as the larger quantity may change them.
            l.Detalle.Cantidad += Nueva.Cantidad;
            l.Detalle.Observaciones
                = AgregarNota(l.Detalle.Observaciones, Nueva.Observaciones.trimmed(), ", ");
            Recalcular(std::move(lineas), true, Lista);
            GuardarEnEspera(1);
            return { TAccionCaptura::Agregada };
        }

    TLineaVenta l;
    TPedidoDetalle& d = l.Detalle;
    l.NumeroProducto = p.NumeroProducto;
    l.Descripcion = p.Descripcion;
    l.IdLocal = p.IdLocal;
    l.IdCategoria = p.IdCategoria;
    l.UsaUnidades = p.UsaUnidades;
    l.DescuentoProducto = p.DescuentoProducto;
    l.PrecioBase = R(Nueva.Precio);
    l.ObservacionesCapturadas = Nueva.Observaciones;
    d.IdProducto = p.IdProducto;
    d.Cantidad = Nueva.Cantidad;
    d.FactorConversion = Nueva.Factor;
    d.ClaveUnidad = Nueva.ClaveUnidad;
    d.ClaveUnidadBase = p.Unidad;
    d.ValorTipoCambioPrecio = Nueva.TipoCambio;
    d.IdProdCapa = Nueva.IdCapa;
    d.IdProdCaracteristica = Nueva.IdCaracteristica;
    d.PrecioUnitarioOriginal = l.PrecioBase;
    d.PorcentajeDescuento = p.DescuentoProducto;
    // A line that cannot be priced leaves the promotions and the tax panel as they were.
    const TEstadoPromociones estado(venta_);
    const TPanelImpuestos panel(venta_);
    TPantallaCaptura pantalla(venta_, actuales, Lista, Nueva.Observaciones);
    // Zeroed after the snapshot, so a failure brings back the earlier price and a success cannot
    // pick it up by mistake.
    venta_.PrecioPromocionActual = 0;
    try {
        PrecioLineaNueva(l, Nueva, pantalla);
    } catch (...) {
        estado.Restaurar();
        panel.Restaurar();
        impuestos_.Refrescar();
        throw;
    }
    modelo_.Agregar(l);
    impuestos_.Refrescar();
    GuardarEnEspera(1);
    return { TAccionCaptura::Agregada };
}

void TCapturaVenta::PrecioLineaNueva(
    TLineaVenta& l, const TNuevaLinea& Nueva, IPantallaPromociones& pantalla)
{
    const TProducto& p = Nueva.Producto;
    TPedidoDetalle& d = l.Detalle;
    // A label price skips promotions: the line keeps PrecioBase and the product's own discount.
    if (!Nueva.PrecioDeEtiqueta) {
        PProductoPromocion promocion;
        CDPromociones::CalcularPromocionProducto(venta_, p.IdProducto, p.IdCategoria, promocion,
            l.PrecioBase, Nueva.Cantidad / Nueva.Factor, Nueva.Factor, Nueva.TipoCambio, pantalla);
        if (venta_.PrecioPromocionActual > 0)
            d.PrecioUnitarioOriginal = R(venta_.PrecioPromocionActual / Nueva.Factor);
        if (promocion.PorcDescuento > 0)
            d.PorcentajeDescuento = promocion.PorcDescuento;
        l.PromocionesAplicadas = promocion.PromocionesAplicadas;
    }
    // The screen object began with the captured notes, so this text holds them as the engine left
    // them, followed by the selection text.
    d.Observaciones = AgregarNota(pantalla.Observaciones().trimmed(), Nueva.TextoSeleccion, " ");
    Preciar(venta_, l);
}

// Takes the lines by value and works on that copy, so the model keeps its old lines if pricing
// throws. With Promociones false, promotion counts, original prices and discount percentages stay
// as they are.
void TCapturaVenta::Recalcular(ALineaVenta lineas, bool Promociones, int Lista)
{
    const TPanelImpuestos panel(venta_);
    const TEstadoPromociones estado(venta_);
    try {
        LimpiarDesgloseImpuestos(venta_);
        if (Promociones) {
            // Counting starts from zero, since the loop evaluates the lines' promotions anew; old
            // counts would otherwise pile up.
            venta_.PromocionesContadasVenta.clear();
            venta_.CantidadesPromocionVenta.clear();
        }
        for (TLineaVenta& l : lineas) {
            EscribirLogOperaciones("Se modificó la lista de precios para el cliente");
            if (l.SinCatalogo) {
                SumarImpuestosGuardados(venta_, l);
                continue;
            }
            // A package's lines keep the package's prices and discounts.
            if (Promociones && l.Detalle.IdPaquete <= 0)
                Repromocionar(venta_, l, lineas, Lista);
            Preciar(venta_, l);
        }
    } catch (...) {
        panel.Restaurar();
        estado.Restaurar();
        impuestos_.Refrescar();
        throw;
    }
    Publicar(std::move(lineas));
}

void TCapturaVenta::GuardarEnEspera(int Modo)
{
    if (venta_.IdVentaEnEspera <= 0 || !ganchos_.ActualizarVentaEnEspera)
        return;
    // The tax rows are read from venta_ here, so callers must update the lines and taxes first.
    ganchos_.ActualizarVentaEnEspera(
        Modo, VentaEnCaptura(venta_, ImpuestosDesglosados(), {}), venta_);
}

void TCapturaVenta::Publicar(ALineaVenta Lineas)
{
    modelo_.Reemplazar(std::move(Lineas));
    impuestos_.Refrescar();
}
