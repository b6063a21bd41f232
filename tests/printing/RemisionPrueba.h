#pragma once

#include "TicketVentaPrueba.h"
#include "core/database/BaseDatosLocal.h"

#include <QDir>
#include <QFileInfo>

// The seeded station of the tickets with a delivery-note customer: customer 70 gets an address,
// an aliased name and phone and price category "Mayoreo" (no discount unless a test sets one).
class RemisionPrueba : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        bd.Ejecutar("UPDATE IdsClientes SET RazonSocial = 'Cliente Setenta (CS)', AliasCliente = "
                    "'Tienda Norte', Calle = 'Hidalgo', NoExt = '12', Colonia = 'Centro', CP = "
                    "'72000', Ciudad = 'Puebla', Estado = 'Puebla', Pais = 'México', Telefono1 = "
                    "'(casa) 222 123 4567', CategoriaPrecio = 'Mayoreo', IdCatPrecio = 4 WHERE "
                    "CIDCliente = 70");
    }

    // A line of sale `id` with its unit price, discount percentage and stored total.
    void LineaRemision(int id, int producto, double cantidad, double precio, double descuento,
        double total, bool baja = false) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, "
                                   "PrecioUnitario, PorcDescuento, Total, Baja) VALUES (%1, %2, "
                                   "%3, %4, %5, %6, %7)")
                        .arg(id)
                        .arg(producto)
                        .arg(cantidad)
                        .arg(precio)
                        .arg(descuento)
                        .arg(total)
                        .arg(baja ? 1 : 0));
    }

    // Product `id` of company 1 with the given code.
    void Producto(int id, const QString& codigo) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, "
                                   "Descripcion, IdEmpresa) VALUES (%1, %1, '%2', 'Artículo %2', "
                                   "1)")
                        .arg(id)
                        .arg(codigo));
    }

    void Impuesto(int producto, const QString& impuesto, const QString& factor, double tasa) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, "
                                   "Impuesto, TipoFactor, TasaOCuota) VALUES (%1, 'Trasladado', "
                                   "'%2', '%3', %4)")
                        .arg(producto)
                        .arg(impuesto, factor)
                        .arg(tasa));
    }

    QString RutaPng() const
    {
        return QFileInfo(RutaArchivoBD()).dir().filePath(QStringLiteral("Remision.png"));
    }
};
