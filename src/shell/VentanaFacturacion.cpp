/*
 * Ties the invoicing code to the window in both directions: a hook lets it choose the page shown,
 * and a page-change signal tells it when its own page has been left.
 */
#include "shell/VentanaFacturacion.h"

#include "documents/CDFacturacion.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "shell/unidadTovanel.h"

#include <QPointer>
#include <QStackedWidget>

#include <memory>

using CDFacturacion::EPantallaFacturacion;

namespace {

// VentaGeneral leaves the switch and shares the final return, so a value outside the list also
// leads to the sale page.
QWidget* PaginaDe(const TfrmTovanel& v, EPantallaFacturacion pantalla)
{
    switch (pantalla) {
    case EPantallaFacturacion::Facturacion:
        return v.tbiFacturacion;
    case EPantallaFacturacion::HistorialVentas:
        return v.tbitemBusquedaArticulos;
    case EPantallaFacturacion::VentaAgil:
        return v.tbiVentaAgil;
    case EPantallaFacturacion::VentaGeneral:
        break;
    }
    return v.tbitemMainPos;
}

}

void ConectarFacturacion(TfrmTovanel* Ventana)
{
    CDFacturacion::GanchosFacturacion().MostrarPantalla
        = [ventana = QPointer(Ventana)](EPantallaFacturacion pantalla) {
              if (ventana)
                  ventana->TabControl1->setCurrentWidget(PaginaDe(*ventana, pantalla));
          };
    // Whatever brings another page (a menu key or entry, the sign-out) leaves the invoicing as
    // "Cancelar" does.
    auto anterior = std::make_shared<QPointer<QWidget>>(Ventana->TabControl1->currentWidget());
    // The signal tells just the new page, so the previous one is remembered in shared state that
    // lives as long as the connection.
    QObject::connect(Ventana->TabControl1, &QStackedWidget::currentChanged, Ventana,
        [Ventana, anterior](int) {
            QWidget* actual = Ventana->TabControl1->currentWidget();
            if (*anterior == Ventana->tbiFacturacion && actual != Ventana->tbiFacturacion)
                CDFacturacion::DejarPantallaFacturar();
            *anterior = actual;
        });
    // Reset as the window goes, unless a newer window has taken the program over.
    QObject::connect(Ventana, &QObject::destroyed, [] {
        // By now the window's own members are gone, so this touches globals alone. An empty
        // function, unlike a null one, keeps the hook callable.
        if (!frmTovanel)
            CDFacturacion::GanchosFacturacion().MostrarPantalla = [](EPantallaFacturacion) {};
    });
}
