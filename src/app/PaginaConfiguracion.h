/*
 * Builds the settings page as a form of labelled rows. The constructor creates each control under
 * a fixed name, keeps a pointer to it and adds it to the layout, so the order of the addRow calls
 * is the order on screen.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

// The settings page (tbitemConfPrincipal).
class TPaginaConfiguracion : public TPagina {
public:
    explicit TPaginaConfiguracion(QWidget* padre = nullptr)
        : TPagina("tbitemConfPrincipal", padre)
    {
        auto* layout = new QFormLayout(this);
        edtURLServicioWeb = CrearControl<QLineEdit>(this, "edtURLServicioWeb");
        deFechaInicial = CrearControl<QDateEdit>(this, "deFechaInicial");
        layout->addRow("URL servicio web", edtURLServicioWeb);
        layout->addRow("Fecha inicial", deFechaInicial);
        cbTicketImpresora = CrearControl<QComboBox>(this, "cbTicketImpresora");
        layout->addRow("Impresora de tickets", cbTicketImpresora);
    }

    // The page owns these controls through Qt's parent link and deletes them with itself.
    QLineEdit* edtURLServicioWeb;
    QDateEdit* deFechaInicial;
    QComboBox* cbTicketImpresora;
};
