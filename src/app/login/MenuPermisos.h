#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QTreeWidget;

// The side menu built from a seller user's access permissions.

struct TEntradaMenu {
    QString Texto;
    QStringList Hijos;

    bool operator==(const TEntradaMenu&) const = default;
};

using AEntradaMenu = std::vector<TEntradaMenu>;

// One entry per granted top-level row (TienePermiso 1) other than "Clientes", ordered by
// IdPermiso and then Orden; its children are all rows based on it, granted or not, by Orden,
// shown by Descripcion ("Diferencias Local vs Web" shows as "Resumen de sincronización").
// Database errors reach the caller.
AEntradaMenu ObtenerEntradasMenu(int IdUsuarioVendedor);

// Replaces the tree's items with the entries, all expanded. Main thread only.
void LlenarMenu(QTreeWidget* Menu, const AEntradaMenu& Entradas);
