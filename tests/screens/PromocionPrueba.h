/*
 * Writes one promotion into a test database as two linked rows: its terms in IdsPromociones, then
 * the product and customer it covers in IdsPromocionesAplica. Both rows use the fixed id 4, so a
 * second call on the same database would give two promotions the same id.
 */
#pragma once

#include "core/BaseDatosTemporal.h"

#include <QString>

// Promotion 4 "Promo" of kind `Tipo` (1 an amount off each unit, 6 units for a price) for product
// `IdProducto` and customer `IdCliente` only, accumulative, open all of `Anio`.
inline void PromocionDeClienteYProducto(const BaseDatosTemporal& bd, int Tipo, double Monto,
    double Cantidad1, int IdProducto, int IdCliente, int Anio)
{
    // Both "AplicaTodos" columns are '0', which leaves the scope to the second row. The year fills
    // %4 in both dates: 2024 gives 2024-01-01 to 2024-12-31.
    bd.Ejecutar(QStringLiteral(
        "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
        "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
        "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
        "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
        "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
        "IdEmpresa) VALUES (4, 'Promo', %1, %2, 0, %3, 0, 1, '0', '0', 'A', 'ABIERTO', "
        "'%4-01-01T06:00:00Z', '%4-12-31T06:00:00Z', 'False', '00:00:00', '00:00:00', "
        "'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)")
                    .arg(Tipo)
                    .arg(Monto)
                    .arg(Cantidad1)
                    .arg(Anio));
    // Tipo and Cantidad1 are repeated here and must match the first row; both category columns
    // stay at -1.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsPromocionesAplica (IdPromocion, IdProducto, "
                               "IdCategoria, IdCliente, IdCategoriaCliente, NombrePromocion, "
                               "EstatusPromocion, TipoPromocion, TipoDescuento, "
                               "IdTipoPromocion, Cantidad1, Baja) VALUES (4, %1, -1, %2, -1, "
                               "'Promo', 'ACTIVA', 'Promo', 'A', %3, %4, 0)")
                    .arg(IdProducto)
                    .arg(IdCliente)
                    .arg(Tipo)
                    .arg(Cantidad1));
}
