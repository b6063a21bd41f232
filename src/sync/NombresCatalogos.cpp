/*
 * Translates a catalogue's internal name into the Spanish text the synchronisation summary shows.
 * It is a plain lookup with no state besides its constant table, so a call has no side effects.
 */
#include "sync/NombresCatalogos.h"

#include <QHash>

QString NombreVisibleCatalogo(const QString& Catalogo)
{
    // Built on the first call and shared by later ones; C++ makes that first initialisation
    // thread-safe. Keys match exactly, capitals included. The visible text may use another word
    // than the key: "EstatusPedidos" reads "Estatus de ventas".
    static const QHash<QString, QString> nombres = {
        { QStringLiteral("Almacenes"), QStringLiteral("Almacenes") },
        { QStringLiteral("CategoriasClientes"), QStringLiteral("Categorías de clientes") },
        { QStringLiteral("CategoriasPrecios"), QStringLiteral("Categorías de precios") },
        { QStringLiteral("Clientes"), QStringLiteral("Clientes") },
        { QStringLiteral("ConfiguracionesEmpresa"), QStringLiteral("Configuración de la empresa") },
        { QStringLiteral("ConfiguracionesTickets"), QStringLiteral("Configuración de tickets") },
        { QStringLiteral("EstatusClientes"), QStringLiteral("Estatus de clientes") },
        { QStringLiteral("EstatusDevoluciones"), QStringLiteral("Estatus de devoluciones") },
        { QStringLiteral("EstatusPedidos"), QStringLiteral("Estatus de ventas") },
        { QStringLiteral("FormasPago"), QStringLiteral("Formas de pago") },
        { QStringLiteral("MetodosPago"), QStringLiteral("Métodos de pago") },
        { QStringLiteral("Paises"), QStringLiteral("Países") },
        { QStringLiteral("Productos"), QStringLiteral("Productos") },
        { QStringLiteral("ProductosImpuestos"), QStringLiteral("Impuestos de productos") },
        { QStringLiteral("RazonesDevoluciones"), QStringLiteral("Razones de devolución") },
        { QStringLiteral("Zonas"), QStringLiteral("Zonas") },
    };
    // The second argument is the fallback: "Bancos", which has no entry, comes back as "Bancos".
    return nombres.value(Catalogo, Catalogo);
}
