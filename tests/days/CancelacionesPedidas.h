#pragma once

#include <QList>
#include <QString>

#include <vector>

// The returns whose cancellation the cashier of a generated day asked for, noted in the file
// "cancelaciones" of the station folder before it is asked, one line per sale the return gives
// back lines of ("return|sale|amount in cents", as its lines stood): a kill or a fault may leave
// one asked and not done, and the cashier asks again; and a return cancelled after a cut counted
// its refund keeps no lines, so the model reads its refund here.
QList<int> CancelacionesPedidas(const QString& Carpeta);

// Notes the return's local id and what its lines give back of each sale; false when the file
// could not be written.
bool AnotarCancelacion(const QString& Carpeta, int IdDevolucion);

struct ReembolsoAnotado {
    int IdDevolucion = 0;
    QString IdPedido; // the sale's local id
    qint64 Devuelto = 0; // what the return's lines gave back of it, in cents
};

std::vector<ReembolsoAnotado> ReembolsosAnotados(const QString& Carpeta);
