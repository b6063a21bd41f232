#pragma once

#include <QList>
#include <QString>

// The returns whose cancellation the cashier of a generated day asked for, noted in the file
// "cancelaciones" of the station folder before it is asked, one local id a line: a kill or a
// fault may leave one asked and not done, and the cashier asks again.
QList<int> CancelacionesPedidas(const QString& Carpeta);

// Notes the return's local id; false when the file could not be written.
bool AnotarCancelacion(const QString& Carpeta, int IdDevolucion);
