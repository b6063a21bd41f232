#pragma once

#include "sync/LNControl.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The summary modal "Resumen de sincronización" (recFondoDiferenciasCatalogos): the catalogues
// counted here and on the web, the time of the last synchronisation and the no-differences text.
// Shown over the main window with MostrarModal.
class TPanelResumenSincronizacion : public QWidget {
public:
    explicit TPanelResumenSincronizacion(QWidget* padre = nullptr);

    // The grid holds these rows, in order.
    void MostrarCatalogos(const std::vector<TFilaResumenSincronizacion>& Filas);

    QWidget* recEncabezadoResumenSincronizacion;
    QTableWidget* strgrdCatalogosDiferencias;
    QLabel* Label162;
    QLabel* Label163;
    QWidget* recSincCompletaDifLocalvsWeb;
    QPushButton* btnrecSincCompletaDifLocalvsWeb;
    QWidget* recSincronizarDiferencias;
    QPushButton* spdbtnSincronizarDiferencias;
    QWidget* recCancelaSincCompletaDif;
    QPushButton* btnrecCancelaSincCompletaDif;
    QPushButton* btnFocusModalSincronizacionCompleta;
    QPushButton* btnFocusAceptarModalResumenSincronizacion;
    QLineEdit* edtFocusPrincipalModalResumenSincronizacion;
    QLineEdit* edtFocusModalResumenSincronizacion;

protected:
    // Enter presses the focused button, else "Aceptar"; Esc presses "Aceptar", which closes.
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    QWidget* CrearBoton(
        const char* marco, const char* boton, const QString& texto, QPushButton*& destino);
    void CrearFoco();
};
