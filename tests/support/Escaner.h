#pragma once

#include <QLineEdit>
#include <QTest>

// A code read by a barcode scanner into an edit: its keys one by one, then Enter.
inline void LeerConEscaner(QLineEdit* Edit, const QString& Codigo)
{
    Edit->setFocus();
    QTest::keyClicks(Edit, Codigo);
    QTest::keyClick(Edit, Qt::Key_Return);
}
