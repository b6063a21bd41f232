#pragma once

#include "platform/ui/Controles.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// The general sale screen (tbitemMainPos) with its inner page control and its dialogs.
class TPaginaVentas : public TPagina {
public:
    explicit TPaginaVentas(QWidget* padre = nullptr)
        : TPagina("tbitemMainPos", padre)
    {
        auto* layout = new QVBoxLayout(this);
        lblFechaActual = CrearControl<QLabel>(this, "lblFechaActual");
        Label12 = CrearControl<QLabel>(this, "Label12");
        lblFechaUltimaSincVentas = CrearControl<QLabel>(this, "lblFechaUltimaSincVentas");
        TabControl2 = CrearControl<QStackedWidget>(this, "TabControl2");
        tbitemCodigoEscaner = CrearControl<TPagina>(TabControl2, "tbitemCodigoEscaner", "tbitemCodigoEscaner");
        TabControl2->addWidget(tbitemCodigoEscaner);
        layout->addWidget(lblFechaActual);
        layout->addWidget(Label12);
        layout->addWidget(lblFechaUltimaSincVentas);
        layout->addWidget(TabControl2, 1);
        RecComplementosImpresion = CrearPanel("RecComplementosImpresion");
        trectFondoLst = CrearPanel("trectFondoLst");
        trectBusquedaArticulo = CrearPanel("trectBusquedaArticulo");
        trectCatalogoDinamico = CrearPanel("trectCatalogoDinamico");
        trectImprimeRemisionTicket = CrearPanel("trectImprimeRemisionTicket");
        trectModoGerente = CrearPanel("trectModoGerente");
    }

    QLabel* lblFechaActual;
    QLabel* Label12;
    QLabel* lblFechaUltimaSincVentas;
    QStackedWidget* TabControl2;
    TPagina* tbitemCodigoEscaner;
    QWidget* RecComplementosImpresion;
    QWidget* trectFondoLst;
    QWidget* trectBusquedaArticulo;
    QWidget* trectCatalogoDinamico;
    QWidget* trectImprimeRemisionTicket;
    QWidget* trectModoGerente;

private:
    QWidget* CrearPanel(const char* nombre)
    {
        auto* panel = CrearControl<QWidget>(this, nombre);
        panel->hide();
        return panel;
    }
};
