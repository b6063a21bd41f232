#pragma once

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

// How a product's stock is kept: by the product alone (no stock of its own in the store), by
// lots the cashier fills in, or by series, one piece each, the cashier ticks.
enum class ControlDia { Producto, Lotes, Series };

// A product of the generated days' shop, its price in cents and its IVA in whole percent; one
// sold by the box gives the pieces a box holds, and its price is a piece's. The check works
// every figure from these, never from what the program prices.
struct ProductoDia {
    int Id;
    const char* Codigo;
    const char* Barcode;
    const char* Descripcion;
    qint64 Precio;
    int IvaPorciento;
    int PiezasPorCaja = 0;
    // A promotion of the shop for every customer: a percentage off, or "buy Lleva, pay Paga".
    int PromocionPorciento = 0;
    int PromocionLleva = 0;
    int PromocionPaga = 0;
    ControlDia Control = ControlDia::Producto;
    // Sold by the kilogram from the scale's labels; its price is a kilogram's.
    bool PorPeso = false;
    // Other promotions: an amount off each unit, in cents; or, in every complete group of
    // `PromocionGrupo` units, one unit `PromocionPorciento` off.
    qint64 PromocionMonto = 0;
    int PromocionGrupo = 0;
    // By volume: from `PromocionDesde` units of it on the sale, `PromocionPorciento` off; or
    // `PromocionPiezas` units for `PromocionPrecioPiezas` cents, taxes included, which the till
    // turns into the percentage off that price gives (and grants it to any larger quantity).
    int PromocionDesde = 0;
    int PromocionPiezas = 0;
    qint64 PromocionPrecioPiezas = 0;
};

// What one unit sold costs: a piece, or a box of pieces.
inline qint64 PrecioVenta(const ProductoDia& p)
{
    return p.PiezasPorCaja > 0 ? p.Precio * p.PiezasPorCaja : p.Precio;
}

// Prices whose IVA falls on half cents and fractions of a cent (13.50 x 16 % = 2.16, 17.55 x
// 16 % = 2.808), untaxed ones, screws sold by the box of 12 (12 x 10.50 = 126.00), soap 15 %
// off (24.50 - 3.675 = 20.825), biscuits "buy 3, pay 2" (6 x 12.90 pays 4 x 12.90 = 51.60),
// syrup kept by lots, drills kept by series, cheese weighed at 189.90 the kilogram (1.250 kg
// cost 237.375, 237.38), notebooks 4.50 off each (3 x 35.00 - 13.50 = 91.50) and batteries
// with one of every 2 half price (5 x 22.90: 2 x 11.45 = 22.90 off).
inline std::span<const ProductoDia> CatalogoDia()
{
    static const ProductoDia productos[] = {
        { 11, "P11", "7501", "Martillo", 10000, 16 },
        { 12, "P12", "7502", "Clavos", 5000, 0 },
        { 13, "P13", "7503", "Leche", 1350, 16 },
        { 14, "P14", "7504", "Refresco cola", 1755, 16 },
        { 15, "P15", "7505", "Pan dulce", 1798, 0 },
        { 16, "P16", "7506", "Foco", 3333, 16 },
        { 17, "P17", "7507", "Tornillos", 1050, 16, 12 },
        { 18, "P18", "7508", "Jabón", 2450, 16, 0, 15 },
        { 19, "P19", "7509", "Galletas", 1290, 16, 0, 0, 3, 2 },
        { 20, "P20", "7510", "Jarabe", 4550, 0, 0, 0, 0, 0, ControlDia::Lotes },
        { 21, "P21", "7511", "Taladro", 89990, 16, 0, 0, 0, 0, ControlDia::Series },
        { 22, "200022", "", "Queso", 18990, 16, 0, 0, 0, 0, ControlDia::Producto, true },
        { .Id = 23,
            .Codigo = "P23",
            .Barcode = "7523",
            .Descripcion = "Cuaderno",
            .Precio = 3500,
            .IvaPorciento = 16,
            .PromocionMonto = 450 },
        { .Id = 24,
            .Codigo = "P24",
            .Barcode = "7524",
            .Descripcion = "Pilas",
            .Precio = 2290,
            .IvaPorciento = 16,
            .PromocionPorciento = 50,
            .PromocionGrupo = 2 },
    };
    return productos;
}

// Tape 10 % off from 3 rolls on the sale (3 x 20.00 = 60.00 - 6.00 = 54.00 + 16 % IVA 8.64 =
// 62.64), and brushes at 3 for 69.60 with their IVA: a brush with IVA is 29.00, three 87.00,
// so 69.60 is 20 % off (3 x 25.00 = 75.00 - 15.00 = 60.00 + 9.60 = 69.60), and 4 brushes pay
// 100.00 - 20.00 = 80.00 + 12.80 = 92.80. Sold by the generated days that ask for them
// (OpcionesDia::PromocionesPorVolumen), so that the days of the till under faults keep their
// draws.
inline std::span<const ProductoDia> PromocionesPorVolumenDia()
{
    static const ProductoDia productos[] = {
        { .Id = 25,
            .Codigo = "P25",
            .Barcode = "7525",
            .Descripcion = "Cinta",
            .Precio = 2000,
            .IvaPorciento = 16,
            .PromocionPorciento = 10,
            .PromocionDesde = 3 },
        { .Id = 26,
            .Codigo = "P26",
            .Barcode = "7526",
            .Descripcion = "Brocha",
            .Precio = 2500,
            .IvaPorciento = 16,
            .PromocionPiezas = 3,
            .PromocionPrecioPiezas = 6960 },
    };
    return productos;
}

// A product of a package, how many each package holds and its price in the package, in cents.
struct ComponenteDia {
    const ProductoDia* Producto;
    int Cantidad;
    qint64 Precio;
};

// A package the scanner sells by its code, a line for each of its products.
struct PaqueteDia {
    int Id;
    const char* Codigo;
    std::vector<ComponenteDia> Componentes;
};

// "KIT-1": a hammer at 90.00 (16 % IVA) and 2 nails at 45.00 (untaxed): 90.00 + 14.40 + 90.00 =
// 194.40 a package.
inline const PaqueteDia& PaqueteKitDia()
{
    static const PaqueteDia kit { 1, "KIT-1",
        { { &CatalogoDia()[0], 1, 9000 }, { &CatalogoDia()[1], 2, 4500 } } };
    return kit;
}

// "KIT-2": two syrups at 40.00 each (untaxed), taken from a lot the cashier chooses: 80.00 a
// package.
inline const PaqueteDia& PaqueteJarabeDia()
{
    static const PaqueteDia kit { 2, "KIT-2", { { &CatalogoDia()[9], 2, 4000 } } };
    return kit;
}

// A customer of the shop and the discount of its price category, in whole percent.
struct ClienteDia {
    const char* Numero;
    int DescuentoPorciento;
};

// The counter customer C7, without category, and C11 of the 10 % category "Mayoreo".
inline constexpr ClienteDia MostradorDia { "C7", 0 };
inline constexpr ClienteDia MayoreoDia { "C11", 10 };

// The dollar's rate of the day, in hundredths of a peso per dollar (17.50).
inline constexpr qint64 TasaDolarDia = 1750;

// A lot or a series of the shop's warehouse 3 and the stock it opens the day with.
struct CapaDia {
    int Id;
    int IdProducto;
    QString Lote;
    QString Serie;
    int Existencia;
};

// Syrup in lots L-A and L-B of 300 pieces each; drills in series S-01 to S-40, one piece each.
inline const std::vector<CapaDia>& CapasDia()
{
    static const std::vector<CapaDia> capas = [] {
        std::vector<CapaDia> c { { 2001, 20, "L-A", {}, 300 }, { 2002, 20, "L-B", {}, 300 } };
        for (int i = 1; i <= 40; ++i)
            c.push_back({ 2100 + i, 21, {}, QStringLiteral("S-%1").arg(i, 2, 10, QChar(u'0')), 1 });
        return c;
    }();
    return capas;
}
