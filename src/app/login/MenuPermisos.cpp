/*
 * Fills the menu tree with two levels: an item for each entry and, below it, one for each of its
 * children.
 */
#include "app/login/MenuPermisos.h"

#include <QTreeWidget>

void LlenarMenu(QTreeWidget* Menu, const AEntradaMenu& Entradas)
{
    Menu->clear();
    for (const TEntradaMenu& entrada : Entradas) {
        // Passing the parent to the constructor both attaches the item and gives the tree its
        // ownership.
        auto* item = new QTreeWidgetItem(Menu, QStringList(entrada.Texto));
        for (const QString& hijo : entrada.Hijos)
            new QTreeWidgetItem(item, QStringList(hijo));
    }
    Menu->expandAll();
}
