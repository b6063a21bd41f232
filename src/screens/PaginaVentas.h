#pragma once

#include "masterdata/CajaClienteVenta.h"
#include "masterdata/ModalSeleccionClientes.h"
#include "platform/ui/Controles.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
        tbitemCodigoEscaner
            = CrearControl<TPagina>(TabControl2, "tbitemCodigoEscaner", "tbitemCodigoEscaner");
        TabControl2->addWidget(tbitemCodigoEscaner);
        layout->addWidget(lblFechaActual);
        layout->addWidget(Label12);
        layout->addWidget(lblFechaUltimaSincVentas);
        CajaClienteVenta = new TCajaClienteVenta(this);
        layout->addWidget(CajaClienteVenta);
        trectSeleccionClientes = new TModalSeleccionClientes(this);
        layout->addWidget(TabControl2, 1);
        CrearTipoCambioVenta(layout);
        RecComplementosImpresion = CrearPanel("RecComplementosImpresion");
        trectFondoLst = CrearPanel("trectFondoLst");
        trectBusquedaArticulo = CrearPanel("trectBusquedaArticulo");
        trectCatalogoDinamico = new TModalCatalogoDinamico(this, CajaClienteVenta);
        trectImprimeRemisionTicket = CrearPanel("trectImprimeRemisionTicket");
        CrearBotonesVenta(layout);
        CrearBotonesPago();
    }

    QLabel* lblFechaActual;
    QLabel* Label12;
    QLabel* lblFechaUltimaSincVentas;
    TCajaClienteVenta* CajaClienteVenta;
    TModalSeleccionClientes* trectSeleccionClientes;
    QStackedWidget* TabControl2;
    TPagina* tbitemCodigoEscaner;
    QWidget* RecComplementosImpresion;
    QWidget* trectFondoLst;
    QWidget* trectBusquedaArticulo;
    TModalCatalogoDinamico* trectCatalogoDinamico;
    QWidget* trectImprimeRemisionTicket;
    // The sale rate box: the sale currency's key and today's rate.
    QWidget* layTipoCambioVenta;
    QLabel* lblClaveTipoCambioVenta;
    QLineEdit* edtTipoCambioVenta;
    // The payment modal's execute, cancel and automatic-payment buttons with the labels that
    // stand in for them while they are off (owned by the modal).
    QPushButton* spdbtnEejcutaVentaCatalogoDinamico;
    QLabel* lblEjecutaVentaCatalogoDinamico;
    QPushButton* spdbtnCancelaEjecutaVentaCatalogoDinamico;
    QLabel* lblCancelaEjecutaVentaCatalogoDinamico;
    QPushButton* spdbtnPagoAutomatico;
    QLabel* lblPagoAutomatico;
    // Add-product and pay buttons of the sale, and the ticket or delivery-note choice.
    QPushButton* spdbtnAgregarProducto;
    QPushButton* spdbtnConfirmarVenta;
    QPushButton* spdbtnImpresionTicket;
    QPushButton* spdbtnImprimirRemision;

private:
    void CrearTipoCambioVenta(QVBoxLayout* layout)
    {
        layTipoCambioVenta = CrearControl<QWidget>(this, "layTipoCambioVenta");
        auto* caja = new QHBoxLayout(layTipoCambioVenta);
        lblClaveTipoCambioVenta
            = CrearControl<QLabel>(layTipoCambioVenta, "lblClaveTipoCambioVenta");
        edtTipoCambioVenta = CrearControl<QLineEdit>(layTipoCambioVenta, "edtTipoCambioVenta");
        caja->addWidget(lblClaveTipoCambioVenta);
        caja->addWidget(edtTipoCambioVenta);
        layTipoCambioVenta->hide();
        layout->addWidget(layTipoCambioVenta);
    }

    void CrearBotonesPago()
    {
        spdbtnEejcutaVentaCatalogoDinamico
            = trectCatalogoDinamico->spdbtnEejcutaVentaCatalogoDinamico;
        lblEjecutaVentaCatalogoDinamico = trectCatalogoDinamico->lblEjecutaVentaCatalogoDinamico;
        spdbtnCancelaEjecutaVentaCatalogoDinamico
            = trectCatalogoDinamico->spdbtnCancelaEjecutaVentaCatalogoDinamico;
        lblCancelaEjecutaVentaCatalogoDinamico
            = trectCatalogoDinamico->lblCancelaEjecutaVentaCatalogoDinamico;
        spdbtnPagoAutomatico = trectCatalogoDinamico->spdbtnPagoAutomatico;
        lblPagoAutomatico = trectCatalogoDinamico->lblPagoAutomatico;
        connect(spdbtnConfirmarVenta, &QPushButton::clicked, trectCatalogoDinamico,
            [this] { trectCatalogoDinamico->spdbtnConfirmarVentaClick(); });
    }

    void CrearBotonesVenta(QVBoxLayout* layout)
    {
        auto* botones = new QHBoxLayout;
        spdbtnAgregarProducto
            = CrearControl<QPushButton>(this, "spdbtnAgregarProducto", "&Agregar Producto");
        spdbtnConfirmarVenta
            = CrearControl<QPushButton>(this, "spdbtnConfirmarVenta", "Efectuar Venta");
        botones->addWidget(spdbtnAgregarProducto);
        botones->addWidget(spdbtnConfirmarVenta);
        layout->addLayout(botones);
        auto* impresion = new QHBoxLayout(trectImprimeRemisionTicket);
        spdbtnImpresionTicket = CrearControl<QPushButton>(
            trectImprimeRemisionTicket, "spdbtnImpresionTicket", "Ticket");
        spdbtnImprimirRemision = CrearControl<QPushButton>(
            trectImprimeRemisionTicket, "spdbtnImprimirRemision", "Remisión");
        impresion->addWidget(spdbtnImpresionTicket);
        impresion->addWidget(spdbtnImprimirRemision);
    }

    QWidget* CrearPanel(const char* nombre)
    {
        auto* panel = CrearControl<QWidget>(this, nombre);
        panel->hide();
        return panel;
    }
};
