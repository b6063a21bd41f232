#include "GeneradorDia.h"

#include <algorithm>
#include <iterator>

GeneradorDia::GeneradorDia(const OpcionesDia& Opciones)
    : opciones_(Opciones)
    , azar_(Opciones.Semilla)
{
}

namespace {

bool TienePromocion(const ProductoDia& p)
{
    return p.PromocionPorciento > 0 || p.PromocionLleva > 0 || p.PromocionMonto > 0
        || p.PromocionPiezas > 0;
}

}

qint64 TasaDolarDeSemilla(quint32 Semilla)
{
    static const qint64 tasas[] = { 1725, 1750, 1699, 1837 };
    return tasas[Semilla % std::size(tasas)];
}

int GeneradorDia::Entre(int Desde, int Hasta)
{
    return std::uniform_int_distribution<int>(Desde, Hasta)(azar_);
}

TipoOperacion GeneradorDia::Siguiente(int Numero)
{
    if (Numero == opciones_.Operaciones || Numero == opciones_.Operaciones / 3)
        return TipoOperacion::Corte;
    const int tirada = Entre(1, 100);
    if (tirada <= 60)
        return TipoOperacion::Venta;
    if (tirada <= 80)
        return TipoOperacion::Devolucion;
    if (tirada <= 88)
        return TipoOperacion::Deposito;
    if (tirada <= 96)
        return TipoOperacion::Retiro;
    return TipoOperacion::Corte;
}

bool GeneradorDia::Agil()
{
    return Entre(1, 10) <= 3;
}

namespace {

std::vector<const CapaDia*> CapasConExistencia(const ProductoDia& Producto, const LibroDia& Libro)
{
    std::vector<const CapaDia*> capas;
    for (const CapaDia& c : CapasDia())
        if (c.IdProducto == Producto.Id && CuentasDia::ExistenciaCapa(Libro, c) > 0)
            capas.push_back(&c);
    return capas;
}

}

const CapaDia* GeneradorDia::Capa(const ProductoDia& Producto, const LibroDia& Libro)
{
    const std::vector<const CapaDia*> capas = CapasConExistencia(Producto, Libro);
    return capas[std::size_t(Entre(0, int(capas.size()) - 1))];
}

VentaLibro GeneradorDia::Venta(bool Agil, const LibroDia& Libro)
{
    // A product kept by layers is offered while one of its layers has stock.
    // A sale with packages sells their products only in them.
    const PaqueteDia& kit = PaqueteKitDia();
    // One package, on either page: the general page's scanner does not read "2*KIT-1".
    const int paquetes = Entre(1, 10) == 1 ? 1 : 0;
    const auto enPaquete = [&kit](const ProductoDia& p) {
        return std::ranges::any_of(
            kit.Componentes, [&p](const ComponenteDia& c) { return c.Producto == &p; });
    };
    std::vector<const ProductoDia*> productos;
    for (const ProductoDia& p : CatalogoDia())
        if ((p.Control == ControlDia::Producto || !CapasConExistencia(p, Libro).empty())
            && !(paquetes > 0 && enPaquete(p)))
            productos.push_back(&p);
    if (opciones_.PromocionesPorVolumen)
        for (const ProductoDia& p : PromocionesPorVolumenDia())
            productos.push_back(&p);
    std::shuffle(productos.begin(), productos.end(), azar_);
    VentaLibro v;
    const int lineas = Entre(1, 4);
    for (int i = 0; i < lineas; ++i) {
        LineaLibro l;
        l.Producto = productos[std::size_t(i)];
        l.Multiplicada = Entre(1, 10) <= 4;
        l.Cantidad = l.Multiplicada ? Entre(2, 6) : 1;
        if (l.Producto->Control != ControlDia::Producto) {
            // A series is one piece; a lot gives at most what it has left.
            l.Capa = Capa(*l.Producto, Libro);
            l.Cantidad
                = int(std::min<qint64>(l.Cantidad, CuentasDia::ExistenciaCapa(Libro, *l.Capa)));
            l.Multiplicada = l.Cantidad > 1;
        }
        if (l.Producto->PorPeso) {
            l.Multiplicada = false;
            l.Etiqueta = CuentasDia::EtiquetaBascula(*l.Producto, Entre(100, 2500));
            l.Cantidad = CuentasDia::GramosEtiqueta(l.Etiqueta);
        }
        // A promotion's line keeps the promotion's discount.
        if (Entre(1, 10) <= 2 && !Agil && !TienePromocion(*l.Producto))
            l.DescuentoPorciento = 5 * Entre(1, 4);
        v.Lineas.push_back(l);
    }
    v.Agil = Agil;
    // The line deleted (the product after the sale's) is never one kept by layers or weighed.
    if (Entre(1, 10) <= 2 && !Agil
        && productos[std::size_t(lineas)]->Control == ControlDia::Producto
        && !productos[std::size_t(lineas)]->PorPeso) {
        v.LineaBorrada = Entre(0, lineas - 1);
        v.ProductoBorrado = productos[std::size_t(lineas)];
    }
    if (Entre(1, 10) <= 2 && !Agil && lineas > 1)
        v.Retenidas = Entre(1, lineas - 1);
    // The packages go last, to the counter customer without a global discount.
    for (const ComponenteDia& c : kit.Componentes)
        if (paquetes > 0) {
            LineaLibro l;
            l.Producto = c.Producto;
            l.Cantidad = paquetes * c.Cantidad;
            l.Paquete = &kit;
            l.Componente = &c;
            l.Paquetes = paquetes;
            v.Lineas.push_back(l);
        }
    if (Entre(1, 10) <= 2 && !Agil && paquetes == 0)
        v.Cliente = &MayoreoDia;
    if (Entre(1, 10) <= 2 && !Agil && paquetes == 0)
        v.DescuentoGlobalPorciento = 5 * Entre(1, 3);
    Cobrar(v);
    return v;
}

void GeneradorDia::Cobrar(VentaLibro& v)
{
    const qint64 total = CuentasDia::Total(v);
    // The wholesale customer buys on credit now and then, on the general page.
    if (v.Cliente == &MayoreoDia && Entre(1, 3) == 1) {
        v.Forma = FormaPagoDia::Credito;
        return;
    }
    int forma = Entre(1, 10);
    // The agile drawer takes cash in pesos or in dollars.
    if (v.Agil && forma != 3 && forma != 4)
        forma = 10;
    switch (forma) {
    case 1:
        v.Forma = FormaPagoDia::Tarjeta;
        v.Tarjeta = total;
        break;
    case 2:
        v.Forma = FormaPagoDia::Transferencia;
        v.Transferencia = total;
        break;
    case 3:
    case 4: {
        // The dollars the page offers for the total (the least that cover it, to the cent of a
        // dollar), or whole dollars that cover it, sometimes one more.
        v.Forma = FormaPagoDia::Dolares;
        v.TasaDolar = opciones_.TasaDolar;
        const qint64 justos = CuentasDia::DolaresQueCubren(total, v.TasaDolar);
        const int eleccion = Entre(0, 2);
        v.DolaresPropuestos = eleccion == 0;
        v.Dolares = eleccion == 0 ? justos : ((justos + 99) / 100 + eleccion - 1) * 100;
        break;
    }
    case 5:
        v.Forma = FormaPagoDia::EfectivoYTarjeta;
        v.Efectivo = total / 200 * 100;
        v.Tarjeta = total - v.Efectivo;
        break;
    default: {
        // Exact, or the next bill of 20, 50, 100, 200 or 500 pesos.
        v.Forma = FormaPagoDia::Efectivo;
        static const qint64 billetes[] = { 1, 2000, 5000, 10000, 20000, 50000 };
        const qint64 billete = billetes[Entre(0, 5)];
        v.Efectivo = (total + billete - 1) / billete * billete;
    }
    }
    if (v.Forma == FormaPagoDia::EfectivoYTarjeta && v.Efectivo == 0)
        Cobrar(v);
}

SkimLibro GeneradorDia::Deposito(int Corte)
{
    return { true, qint64(Entre(1, 20)) * 2500, Corte };
}

std::optional<SkimLibro> GeneradorDia::Retiro(qint64 EfectivoEnCaja, int Corte)
{
    // The drawer must keep something: a withdrawal is less than its cash.
    const int pesos = int(std::min<qint64>((EfectivoEnCaja - 1) / 100, 800));
    if (pesos < 10)
        return std::nullopt;
    return SkimLibro { false, qint64(Entre(10, pesos)) * 100, Corte };
}

std::optional<DevolucionLibro> GeneradorDia::Devolucion(const LibroDia& Libro, int Corte)
{
    std::vector<std::pair<int, int>> candidatas;
    for (std::size_t i = 0; i < Libro.Ventas.size(); ++i)
        for (std::size_t j = 0; j < Libro.Ventas[i].Lineas.size(); ++j)
            if (Libro.Ventas[i].Lineas[j].Devueltas < Libro.Ventas[i].Lineas[j].Cantidad)
                candidatas.emplace_back(int(i), int(j));
    if (candidatas.empty())
        return std::nullopt;
    const auto [venta, linea] = candidatas[std::size_t(Entre(0, int(candidatas.size()) - 1))];
    const LineaLibro& l = Libro.Ventas[std::size_t(venta)].Lineas[std::size_t(linea)];
    DevolucionLibro d;
    d.Venta = venta;
    d.Linea = linea;
    // A weighed line comes back whole.
    d.Cantidad
        = l.Etiqueta.isEmpty() ? Entre(1, l.Cantidad - l.Devueltas) : l.Cantidad - l.Devueltas;
    // A line not yet returned comes back whole, now and then with the quantity the page
    // proposes for it; a weighed line sold on the agile page always so.
    const bool agilPesada = Libro.Ventas[std::size_t(venta)].Agil && !l.Etiqueta.isEmpty();
    d.Propuesta = l.Devueltas == 0 && d.Cantidad == l.Cantidad && (agilPesada || Entre(1, 2) == 1);
    d.Corte = Corte;
    return d;
}

bool GeneradorDia::Facturar(bool TrasDevolucion)
{
    return Entre(1, TrasDevolucion ? 4 : 20) == 1;
}

qint64 GeneradorDia::Fondo()
{
    return qint64(Entre(2, 10)) * 10000;
}

const char* Nombre(TipoOperacion Tipo)
{
    switch (Tipo) {
    case TipoOperacion::Venta:
        return "venta";
    case TipoOperacion::Deposito:
        return "depósito";
    case TipoOperacion::Retiro:
        return "retiro";
    case TipoOperacion::Devolucion:
        return "devolución";
    case TipoOperacion::Corte:
        return "corte";
    }
    return "";
}

VentasDia GenerarVentas(const OpcionesDia& Opciones)
{
    GeneradorDia generador(Opciones);
    // The book the draws read: a series sold is not drawn again.
    LibroDia libro;
    VentasDia dia;
    for (int i = 0; i < Opciones.Operaciones; ++i) {
        const bool agil = i > 0 && generador.Agil();
        libro.Ventas.push_back(generador.Venta(agil, libro));
        if (i == 0)
            dia.Fondo = generador.Fondo();
    }
    dia.Ventas = libro.Ventas;
    return dia;
}
