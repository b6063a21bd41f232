/*
 * Repairs the catalogues whose central and local row counts differ. The grid is first copied into
 * plain rows, so that the repair can run on another thread without touching the widget. Each
 * differing row is then matched by name to a repair, which runs for the given companies, and the
 * sale's capture cache is dropped at the end.
 */
#include "sync/CatalogosConDiferencias.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "sales/CapturaVenta.h"

#include <QTableWidget>

namespace {

int Conteo(const QString& texto)
{
    // An empty or non-numeric count throws instead of reading as 0, which could pass for a real
    // difference or a match; the exception ends the loop, so later rows are not repaired.
    bool valido = false;
    const int valor = texto.trimmed().toInt(&valido);
    if (!valido)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

const TReparacionCatalogo* ReparacionDe(
    std::span<const TReparacionCatalogo> reparaciones, const QString& nombre)
{
    for (const TReparacionCatalogo& reparacion : reparaciones)
        if (nombre == QLatin1String(reparacion.Nombre))
            return &reparacion;
    return nullptr;
}

}

void RepararCatalogos(const QList<TDiferenciaCatalogo>& filas,
    std::span<const TReparacionCatalogo> reparaciones, const QList<int>& empresas)
{
    for (const TDiferenciaCatalogo& fila : filas) {
        // Compared as numbers, not as text: "120" and " 120 " are equal and skipped, while 120
        // against 118 goes on to the repair.
        if (Conteo(fila.Central) == Conteo(fila.Local))
            continue;
        const TReparacionCatalogo* reparacion = ReparacionDe(reparaciones, fila.Catalogo);
        // A catalogue without a repair is passed over silently. Each repair has a transaction of
        // its own, so a failure undoes that catalogue's changes.
        if (reparacion && reparacion->Reparar)
            EnTransaccion([&] { reparacion->Reparar(empresas); });
    }
}

QList<TDiferenciaCatalogo> LNUtilerias::FilasDiferencias(const QTableWidget& grid)
{
    const auto celda = [&grid](int fila, int columna) {
        const QTableWidgetItem* item = grid.item(fila, columna);
        // A cell without an item gives an empty text, which Conteo later rejects if it stands for
        // a count.
        return item ? item->text() : QString();
    };
    // Column 0 shows the catalogue's screen name over the answer's own, which the repair names.
    const auto catalogo = [&grid, &celda](int fila) {
        const QTableWidgetItem* item = grid.item(fila, 0);
        const QVariant nombre = item ? item->data(Qt::UserRole) : QVariant();
        return nombre.isValid() ? nombre.toString() : celda(fila, 0);
    };
    QList<TDiferenciaCatalogo> filas;
    for (int fila = 0; fila < grid.rowCount(); ++fila)
        filas.append({ catalogo(fila), celda(fila, 1), celda(fila, 2) });
    return filas;
}

void LNUtilerias::SincronizarCatalogosConDiferencias(const QList<TDiferenciaCatalogo>& Filas)
{
    try {
        RepararCatalogos(Filas, ReparacionesCatalogos(), EmpresasReparacion());
    } catch (const std::exception& e) {
        EscribirLogExcepciones(QStringLiteral("Error al Sincronizar Catalogos Con Diferencias. "
                                              "LNUtilerias.SincronizarCatalogosConDiferencias: ")
            + MensajeDe(e));
    }
    // Repaired products, tax lines and promotions must reach the sale even after a partial run.
    EjecutarEnHiloPrincipal([] { InvalidarCacheCaptura(); });
}
