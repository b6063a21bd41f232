/*
 * Builds the utilities page as one column with the last-synchronisation label, and a stretch below
 * it that keeps the label at the top.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QLabel>
#include <QVBoxLayout>

// Utilities page: database status, logs by mail.
class TPaginaUtilerias : public TPagina {
public:
    explicit TPaginaUtilerias(QWidget* padre = nullptr)
        : TPagina("tbItemUtilerias", padre)
    {
        auto* layout = new QVBoxLayout(this);
        lblFechaUltimaSincUtilerias = CrearControl<QLabel>(this, "lblFechaUltimaSincUtilerias");
        layout->addWidget(lblFechaUltimaSincUtilerias);
        layout->addStretch(1);
    }

    QLabel* lblFechaUltimaSincUtilerias;
};
