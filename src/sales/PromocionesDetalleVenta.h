#pragma once

#include <QList>
#include <QString>

// What the sale screen's promotions overlay (recMostrarPromociones) shows for the product of the
// selected line: the rows of strgrdPromocionesActivas, or the message of a box instead.

inline const QString TextoSinDetalleSeleccionado
    = QStringLiteral("Seleccione un detalle de la venta");

struct TPromocionActiva {
    QString Nombre;
    QString TipoPromocion;
    QString TipoDescuento; // "Acumulativa" or "Sustitutiva"
    QString Descripcion;
    QString Aplicada; // hidden column: "1" when the line's notes mention the promotion
};

struct TPromocionesDetalle {
    QString Mensaje; // for a message box; empty when there are rows or nothing to say
    QList<TPromocionActiva> Filas;
};

namespace CDPromociones {

// The promotions that apply now to IdProducto of the current company for the sale's customer
// (IdCliente). An unknown product gives neither rows nor message. Throws on a database error.
TPromocionesDetalle PromocionesDetalleVenta(
    int IdCliente, int IdProducto, const QString& Observaciones);

}
