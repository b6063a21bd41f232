/*
 * Leaving out Qt::ItemIsUserCheckable and Qt::ItemIsEditable lets the mark show without the user
 * changing it.
 */
#include "platform/ui/CeldaMarca.h"

#include <QTableWidgetItem>

QTableWidgetItem* CeldaMarca(bool Marcada)
{
    auto* celda = new QTableWidgetItem;
    celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    celda->setCheckState(Marcada ? Qt::Checked : Qt::Unchecked);
    return celda;
}
