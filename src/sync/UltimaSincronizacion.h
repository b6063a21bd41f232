#pragma once

#include <QObject>
#include <QString>

class QLabel;

// The last-synchronisation text as the screens show it. The synchronisation announces each new
// text; every label that follows it takes the text. Main thread.
class TUltimaSincronizacion : public QObject {
    Q_OBJECT

signals:
    void Texto(const QString& Texto);
};

// The one announcer.
TUltimaSincronizacion& UltimaSincronizacion();

// Makes `Etiqueta` show every last-synchronisation text announced from now on, while it lives.
void SeguirUltimaSincronizacion(QLabel* Etiqueta);
