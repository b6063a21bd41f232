#pragma once

#include "core/login/EntradaMenu.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TClienteVentaMostrado;

// What the application's data code asks of the main window and its pages. The window installs
// these when it is built; until then, and once it is gone, each does nothing. Main thread.
struct TGanchosVentana {
    // The synchronisation panel: lblMensajeSinc, ProgressBar1 and lblContadorActualizacion.
    std::function<void(const QString& Mensaje)> MostrarMensajeSincronizacion;
    std::function<void(int Maximo)> IniciarBarraSincronizacion; // from 0 to Maximo, at 0
    std::function<void(int Valor)> MoverBarraSincronizacion;
    std::function<void(bool Visible, const QString& Texto)> MostrarContadorSincronizacion;

    // The page control and the frame around it.
    std::function<void()> MostrarConfiguracion;
    std::function<void()> MostrarVentas;
    std::function<void()> OcultarBarraHerramientas;
    // The side menu uncovered and the toolbar's elements shown.
    std::function<void()> HabilitarMenu;
    // The side menu's entries replace the shown ones.
    std::function<void(const AEntradaMenu& Entradas)> MostrarMenu;
    // The side menu opened over whatever is shown, or closed when open, as its toolbar button does.
    std::function<void()> AlternarMenu;
    std::function<void()> HabilitarCredenciales;
    // The update banner; without "Cancelar" when the update may not be postponed.
    std::function<void(bool Forzar)> MostrarBannerActualizacion;

    // The sale page.
    // The sale left on screen is dropped and a new one starts.
    std::function<void()> NuevaVenta;
    std::function<void(const QStringList& Nombres, int Seleccionado)> MostrarVendedores;
    std::function<void(const QString& Nombre)> MostrarVendedor;
    std::function<void(const TClienteVentaMostrado& Cliente)> MostrarClienteVenta;
    std::function<void()> EnfocarCliente;
    std::function<void()> EnfocarEscaner;

    // The returns page's series and folio; the cut page's confirm button.
    std::function<void(const QString& Serie, const QString& Folio)> MostrarSerieFolioDevolucion;
    std::function<void(bool Visible)> MostrarConfirmarCorteCaja;
};

// The hooks as installed; every member callable.
TGanchosVentana& GanchosVentana();
