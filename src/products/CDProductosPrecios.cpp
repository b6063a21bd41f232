/*
 * Works out prices with and without taxes from a product's tax lines, plus a tax total read
 * straight from the local table. Rates multiply an amount of money and quotas multiply a quantity,
 * and this split runs through the calculations. Two small helpers guard the arithmetic: one turns
 * negative or NaN results into 0, the other throws on a zero divisor, which CalcularPrecioUnitario
 * catches and logs while CalcularPrecioConImpuestos lets it reach its caller.
 */
#include "products/CDProductosPrecios.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "entities/TipoFactor.h"
#include "masterdata/LNClientes.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "products/QuitarImpuestosPrecio.h"

#include <cmath>
#include <stdexcept>

namespace CDProductos {

namespace {

    double NoNegativo(double valor)
    {
        // NaN needs its own test because every comparison with it is false.
        return std::isnan(valor) || valor < 0 ? 0 : valor;
    }

    double Dividir(double a, double b)
    {
        if (b == 0)
            throw std::domain_error("División entre cero");
        return a / b;
    }

}

double CalcularImporteImpuesto(const AProductoImpuesto& impuestos, double q)
{
    const double q1 = q == 0 ? 1 : q;
    double suma = 0;
    for (const TProductoImpuesto& i : impuestos)
        if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Cuota && i.TIpo == u"Trasladado")
            suma += q1 * i.TasaoCuota;
    // Subtracting from 0 gives a plain 0 when there are no quotas, where negating would give -0.
    // Quotas of 2 and 0.5 with q 3 give -7.5.
    return 0 - suma;
}

double CalcularPrecioConImpuestos(const AProductoImpuesto& impuestos, int IdCliente, double Precio,
    double Descuento, double q, double TipoCambioVenta, double TipoCambioPrecio)
{
    const double c = IdCliente > 0 ? LNClientes::ObtenerPorcDescuentoCategoriaPrecio(IdCliente) : 0;
    // The discounts are chained, not added: 100 with 10 and then 5 percent gives 90 and then 85.5.
    double N = Precio - Precio * Descuento / 100;
    N = N - N * c / 100;
    const double q1 = q == 0 ? 1 : q;
    // W is the base that rates are applied to; the tiny value stands in for a zero price only
    // there, as the result is still built on N.
    double W = N == 0 ? 0.000001 : N;
    double trasladados = 0;
    double retenidos = 0;
    const auto grupo = [&](const QString& aplicarEn, bool mueveBase) {
        for (const TProductoImpuesto& i : impuestos) {
            if (i.AplicarEn != aplicarEn)
                continue;
            const double m = TipoFactorDe(i.TipoFactor) == TTipoFactor::Tasa
                ? W * i.TasaoCuota
                : q1 * i.TasaoCuota * Dividir(TipoCambioPrecio, TipoCambioVenta);
            const bool trasladado = i.TIpo == u"Trasladado";
            if (TipoFactorDe(i.TipoFactor) != TTipoFactor::Exento)
                (trasladado ? trasladados : retenidos) += m;
            // Each line of the first group changes the base for the lines after it, so their order
            // matters. With N 90, a charged rate of 0.08 gives 7.2 and lifts W to 97.2; a rate of
            // 0.16 in the second group then gives 15.552, and the price is 112.752.
            if (mueveBase)
                W += trasladado ? m : -m;
        }
    };
    grupo(QStringLiteral("Afecta SubTotal"), true);
    grupo(QStringLiteral("No Afecta SubTotal"), false);
    return NoNegativo(N + trasladados - retenidos);
}

double CalcularPrecioUnitario(int, const AProductoImpuesto& impuestos, double PrecioConImpuestos,
    double Descuento, double q, double DescuentoCliente)
{
    try {
        double p = QuitarImpuestosPrecio(
            impuestos, PrecioConImpuestos - PrecioConImpuestos * Descuento / 100, q);
        // Undoes the discounts one at a time. If 90 is left without taxes, with a customer
        // discount of 0 and a Descuento of 10, the result is 90 x 100 / 90 = 100.
        p = Dividir(p * 100, 100 - DescuentoCliente);
        p = Dividir(p * 100, 100 - Descuento);
        return NoNegativo(p);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al calcular precio unitario LNProductos.CalcularPrecioUnitario: "
            + MensajeDe(e));
        return 0;
    }
}

double CalcularTotalImpuestosProducto(int IdProducto, double Cantidad, double Importe)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT distinct Tipo, Impuesto, TipoFactor, TasaOCuota, Desglosar FROM "
        "idsProductosImpuestos WHERE IDProducto = :PIdProducto and TasaOCuota > 0 Order By "
        "Impuesto Asc");
    consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    consulta.Open();
    double total = 0;
    for (; !consulta.Eof(); consulta.Next()) {
        const double r = consulta.FieldByName("TasaOCuota").AsFloat();
        if (r <= 0)
            continue;
        const bool tasa
            = TipoFactorDe(consulta.FieldByName("TipoFactor").AsString()) == TTipoFactor::Tasa;
        // Rounded line by line before adding. Importe is used as given, not multiplied by
        // Cantidad: an Importe of 200 at 0.16 gives 32, a quota of 1.5 for 4 units gives 6, and
        // the total is 38.
        total += RedondearDecimalesEmpresa((tasa ? Importe : Cantidad) * r);
    }
    return total;
}

double CalcularPorcentajeSobrePrecio(double Precio, double Cantidad)
{
    // 25 over 200 gives 12.5. Precio must not be 0, as the division is unguarded.
    return Cantidad * 100 / Precio;
}

}
