#pragma once

#include "LibroDia.h"

#include <optional>
#include <random>

// How a generated day is made: its seed and how many operations. Every day, the fixed CI day
// (seed 4, 200 operations) too, holds every shape: any line of any earlier sale comes back, and
// every cut's reprint is compared with it.
struct OpcionesDia {
    quint32 Semilla = 4;
    int Operaciones = 200;
    // The sales also offer the products on volume promotions (PromocionesPorVolumenDia).
    bool PromocionesPorVolumen = false;
    // The dollar's rate the shop takes all day, in hundredths of a peso.
    qint64 TasaDolar = TasaDolarDia;
};

// A dollar's rate for the day of `Semilla`, in hundredths of a peso: 17.25, 17.50, 16.99 or
// 18.37, so that the dollars of a total round up or down by different amounts.
qint64 TasaDolarDeSemilla(quint32 Semilla);

enum class TipoOperacion { Venta, Deposito, Retiro, Devolucion, Corte };

// The cashier's next move, drawn from the seed: what the day does next and with what figures.
// The same seed and the same book give the same day.
class GeneradorDia {
public:
    explicit GeneradorDia(const OpcionesDia& Opciones);

    // A cut a third of the way through the day and at its end; otherwise drawn.
    TipoOperacion Siguiente(int Numero);
    // One to four lines of distinct products, some by "N*code", some discounted in the grid,
    // sometimes a line deleted before paying, sometimes held after its first lines and reopened,
    // sometimes sold to the category customer or with a global discount; paid in cash with or
    // without change, by card, by transfer, in dollars with change in pesos, or half cash and
    // half card; now and then the category customer's on credit, nothing paid.
    // An agile sale (`Agil`) is paid in cash, in pesos or dollars, without discounts or deleted
    // lines. A product kept by layers takes one lot with stock left in the book (a few units) or
    // one series not yet sold; without any it is not offered.
    VentaLibro Venta(bool Agil, const LibroDia& Libro);
    // Whether the next sale goes to the agile page.
    bool Agil();
    SkimLibro Deposito(int Corte);
    // A withdrawal the drawer's cash covers; none when it holds less than 10.00.
    std::optional<SkimLibro> Retiro(qint64 EfectivoEnCaja, int Corte);
    // Some units not yet returned of a line of an earlier sale (all of a weighed line), or the
    // whole line as the returns page proposes it; none when none is left.
    std::optional<DevolucionLibro> Devolucion(const LibroDia& Libro, int Corte);
    qint64 Fondo();
    // Whether the cashier asks for the invoice of the sale just paid (one in 20) or of the sale
    // a return just took goods of (one in 4).
    bool Facturar(bool TrasDevolucion);

private:
    int Entre(int Desde, int Hasta);
    void Cobrar(VentaLibro& Venta);
    // A layer of the product with stock left, or none.
    const CapaDia* Capa(const ProductoDia& Producto, const LibroDia& Libro);

    OpcionesDia opciones_;
    std::mt19937 azar_;
};

const char* Nombre(TipoOperacion Tipo);

// A day of sales alone, as the till under faults sells them: `Opciones.Operaciones` sales, each
// after the first drawn for the agile page three times in ten, and the opening fund of the
// first.
struct VentasDia {
    std::vector<VentaLibro> Ventas;
    qint64 Fondo = 0;
};
VentasDia GenerarVentas(const OpcionesDia& Opciones);
