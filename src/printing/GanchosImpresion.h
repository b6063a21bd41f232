#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The ticket-printer choice of the settings page as the printing layer sees it. The page
// installs these when it is built; until then, and once it is gone, no printer is listed or
// chosen and showing does nothing. Main thread.
struct TGanchosImpresion {
    // The printers listed in the choice, in order.
    std::function<QStringList()> Impresoras;
    // The chosen printer; empty when none is chosen.
    std::function<QString()> ImpresoraElegida;
    // Lists `Impresoras` in the choice, none chosen.
    std::function<void(const QStringList& Impresoras)> MostrarImpresoras;
    // Chooses the listed printer `Nombre`; none when it is not listed.
    std::function<void(const QString& Nombre)> ElegirImpresora;
};

TGanchosImpresion& GanchosImpresion();
