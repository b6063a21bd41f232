/*
 * Prepares a signed-in station on which stock tests fill the database by hand. A derived fixture
 * with its own SetUp must call this one first, because it writes the register row and opens the
 * session. Tests then insert a product, its layers or variants, and the stock of each as separate
 * rows tied by id, and read the stock back as text.
 */
#pragma once

#include "core/EstacionPrueba.h"
#include "support/SesionPrueba.h"

#include <QString>

// A station of company 1 signed in on "Caja 1" of warehouse 3 (or the one given) with helpers for
// products, layers, variants and their stock rows.
class ExistenciasPrueba : public EstacionPrueba {
protected:
    explicit ExistenciasPrueba(int almacen = 3)
        : almacenCaja(almacen)
    {
    }

    // The base SetUp runs before the insert, and the sign-in comes last because it names the
    // register that the insert creates.
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar(QStringLiteral("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, "
                                   "TipoCaja, IdEmpresa) VALUES (1, 'Caja 1', %1, 1, 1)")
                        .arg(almacenCaja));
        IniciarSesionPrueba(1, "Caja 1");
    }

    // Each call adds a row and does not replace an earlier one. The value is pasted between single
    // quotes, so it must contain none.
    void Configurar(const QString& valor) const
    {
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ValidarExistencia', '"
            + valor + "', 1)");
    }

    // A product with its stock-control kind and category type (0: no category row).
    void Articulo(int id, int control, int tipoCategoria = 1) const
    {
        // The Existencia column receives the stock-control kind here, not a quantity. The id
        // doubles as the category: Articulo(5, 2) stores code P-5, control 2 and category 5.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (CIDProducto, Codigo, Descripcion, "
                                   "Existencia, IdCategoria, IdEmpresa) VALUES (%1, 'P-%1', "
                                   "'Producto %1', %2, %1, 1)")
                        .arg(id)
                        .arg(control));
        if (tipoCategoria)
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsCategoriasProductos (IdCategoriaServidor, "
                                       "IdTipoCategoriaProducto) VALUES (%1, %2)")
                            .arg(id)
                            .arg(tipoCategoria));
    }

    // The product number is stored with a space on each side, so a reader that compares it has to
    // allow for the padding. The three texts go in through one arg call, which does not replace
    // markers found inside them.
    void Capa(int id, int producto, const QString& serie, const QString& lote,
        const QString& pedimento = {}) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, "
                                   "IdProducto, NumeroSerie, NumeroLote, NumeroPedimento, "
                                   "NumeroProducto) VALUES (%1, %2, '%3', '%4', '%5', ' P-%2 ')")
                        .arg(id)
                        .arg(producto)
                        .arg(serie, lote, pedimento));
    }

    // The key and the first description are stored padded with spaces, the second is fixed to "M"
    // and the third is empty.
    void Variante(int id, int producto, const QString& clave, const QString& descripcion) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsProductosCaracteristicas "
                                   "(IdProductoCaracteristicaServidor, IdProducto, "
                                   "ClaveCaracteristica1, DescripcionCaracteristica1, "
                                   "DescripcionCaracteristica2, DescripcionCaracteristica3) "
                                   "VALUES (%1, %2, ' %3 ', ' %4 ', 'M', '')")
                        .arg(id)
                        .arg(producto)
                        .arg(clave, descripcion));
    }

    // The default warehouse is 3 whatever the constructor was given, so a fixture on another
    // warehouse has to pass its own.
    void StockCapa(int capa, double existencia, int almacen = 3) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, "
                                   "IdEmpresa, IdAlmacen) VALUES (%1, %2, 1, %3)")
                        .arg(capa)
                        .arg(existencia)
                        .arg(almacen));
    }

    void StockVariante(int variante, double existencia, int almacen = 3) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsExistenciaCaracteristicas "
                                   "(IdProductoCaracteristica, Existencia, IdEmpresa, IdAlmacen) "
                                   "VALUES (%1, %2, 1, %3)")
                        .arg(variante)
                        .arg(existencia)
                        .arg(almacen));
    }

    // Rows of all warehouses are listed without naming theirs, so a layer stocked in two of them
    // appears twice.
    QStringList StockCapas() const
    {
        return bd.Filas(
            "SELECT IdProductoCapa, Existencia FROM IdsExistenciaCapas ORDER BY IdProductoCapa");
    }

    QStringList StockVariantes() const
    {
        return bd.Filas("SELECT IdProductoCaracteristica, Existencia FROM "
                        "IdsExistenciaCaracteristicas ORDER BY 1");
    }

    // Points the internet destination at the fake central on this machine, using the port it
    // reports.
    void EnLinea() const { EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto())); }

private:
    // Goes into the register row alone; the stock helpers do not read it.
    int almacenCaja;
};
