#pragma once

#include <QLineEdit>

// Empties a sale screen's code edit for the next code. Unlike clear(), setText() also drops the
// edit's undo history, which would otherwise keep every code typed into it while the screen
// lives; it is also the cheaper of the two, on every scanned code.
inline void VaciarCodigo(QLineEdit* Edit)
{
    if (!Edit->text().isEmpty())
        Edit->setText(QString());
}
