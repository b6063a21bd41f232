#pragma once

#include <QString>

class QLineEdit;
class QToolButton;

// A small named button inside the right end of an edit (a clear or a picker button); it never
// takes the focus from the edit.
QToolButton* BotonEnEdit(QLineEdit* Edit, const char* Nombre, const QString& Texto);
