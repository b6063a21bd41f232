#pragma once

#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Agile-sale page.
class TPaginaVentaAgil : public TPagina {
public:
    explicit TPaginaVentaAgil(QWidget* padre = nullptr)
        : TPagina("tbiVentaAgil", padre)
    {
        auto* layout = new QVBoxLayout(this);
        lblClienteVentaAgil = CrearControl<QLabel>(this, "lblClienteVentaAgil");
        layout->addWidget(lblClienteVentaAgil);
        layTipoCambioClienteAgil = CrearControl<QWidget>(this, "layTipoCambioClienteAgil");
        auto* tasa = new QHBoxLayout(layTipoCambioClienteAgil);
        lblMonedaTipoCambioClienteAgil
            = CrearControl<QLabel>(layTipoCambioClienteAgil, "lblMonedaTipoCambioClienteAgil");
        edtTIpoCambioClienteAgil
            = CrearControl<QLineEdit>(layTipoCambioClienteAgil, "edtTIpoCambioClienteAgil");
        tasa->addWidget(lblMonedaTipoCambioClienteAgil);
        tasa->addWidget(edtTIpoCambioClienteAgil);
        layTipoCambioClienteAgil->hide();
        layout->addWidget(layTipoCambioClienteAgil);
        layout->addStretch(1);
    }

    QLabel* lblClienteVentaAgil;
    QWidget* layTipoCambioClienteAgil;
    QLabel* lblMonedaTipoCambioClienteAgil;
    QLineEdit* edtTIpoCambioClienteAgil;
};
