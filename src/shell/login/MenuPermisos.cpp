/*
 * Fills the side menu's tree from a two-level list of entries. Parents and children go through the
 * same helper, which writes the caption in column 0 and the key found in AtajosMenu in column 1.
 * The key is found by caption text, so an entry worded differently from that table shows no key.
 */
#include "shell/login/MenuPermisos.h"

#include "screens/AtajosMenu.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int ColumnaTeclaMenu = 1;

// The entry's Ctrl key as the menu shows it beside the entry; empty for an entry without one.
QString TeclaDeEntrada(const QString& Texto)
{
    const auto atajo
        = std::find_if(AtajosMenu().begin(), AtajosMenu().end(), [&Texto](const TAtajoMenu& a) {
              return Texto.compare(QString::fromUtf8(a.Entrada), Qt::CaseInsensitive) == 0;
          });
    return atajo == AtajosMenu().end() ? QString() : TextoAtajoMenu(*atajo);
}

QTreeWidgetItem* ItemConTecla(QTreeWidgetItem* item, const QString& texto)
{
    item->setText(0, texto);
    item->setText(ColumnaTeclaMenu, TeclaDeEntrada(texto));
    item->setTextAlignment(ColumnaTeclaMenu, Qt::AlignRight | Qt::AlignVCenter);
    item->setForeground(ColumnaTeclaMenu, QBrush(QColor(0x60, 0x60, 0x60)));
    return item;
}

}

void LlenarMenu(QTreeWidget* Menu, const AEntradaMenu& Entradas)
{
    Menu->clear();
    Menu->setColumnCount(2);
    QHeaderView* columnas = Menu->header();
    // The last section would otherwise take the spare width; it has to go to the captions, with
    // the key column only as wide as its text.
    columnas->setStretchLastSection(false);
    columnas->setSectionResizeMode(0, QHeaderView::Stretch);
    columnas->setSectionResizeMode(ColumnaTeclaMenu, QHeaderView::ResizeToContents);
    for (const TEntradaMenu& entrada : Entradas) {
        QTreeWidgetItem* item = ItemConTecla(new QTreeWidgetItem(Menu), entrada.Texto);
        for (const QString& hijo : entrada.Hijos)
            ItemConTecla(new QTreeWidgetItem(item), hijo);
    }
    // Comes after the loop, since it expands only the items that exist by then.
    Menu->expandAll();
}
