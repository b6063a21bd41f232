#pragma once

#include "platform/ui/Controles.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

// The cash-cut page (tbItemCorteCaja) with the cut-history date range and its dialogs.
class TPaginaCorteCaja : public TPagina {
public:
    explicit TPaginaCorteCaja(QWidget* padre = nullptr)
        : TPagina("tbItemCorteCaja", padre)
    {
        auto* layout = new QHBoxLayout(this);
        deFinicial = CrearControl<QDateEdit>(this, "deFinicial");
        deFFinal = CrearControl<QDateEdit>(this, "deFFinal");
        layout->addWidget(deFinicial);
        layout->addWidget(deFFinal);
        lblFechaUltimaSincCorteCaja = CrearControl<QLabel>(this, "lblFechaUltimaSincCorteCaja");
        layout->addWidget(lblFechaUltimaSincCorteCaja);
        layout->addStretch(1);
        trectCorteCajaFondo = CrearControl<QWidget>(this, "trectCorteCajaFondo");
        trectCorteCajaFondo->hide();
        trectSeleccionReimpresionCorteCaja
            = CrearControl<QWidget>(this, "trectSeleccionReimpresionCorteCaja");
        trectSeleccionReimpresionCorteCaja->hide();
        trectbtnConfirmaCorteDeCaja = CrearControl<QWidget>(this, "trectbtnConfirmaCorteDeCaja");
        layout->addWidget(trectbtnConfirmaCorteDeCaja);
    }

    QDateEdit* deFinicial;
    QDateEdit* deFFinal;
    QLabel* lblFechaUltimaSincCorteCaja;
    QWidget* trectCorteCajaFondo;
    QWidget* trectSeleccionReimpresionCorteCaja;
    // Confirms the cut; shown only to users with the cash-cut permission.
    QWidget* trectbtnConfirmaCorteDeCaja;
};
