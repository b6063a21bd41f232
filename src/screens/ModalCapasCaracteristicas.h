#pragma once

#include "entities/ECapa.h"
#include "entities/ECaracteristica.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/ERespuesta.h"
#include "screens/SeleccionCapasCaracteristicas.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct TPaqueteEnCaptura;

class QLabel;
class QPushButton;
class QTableWidget;

// A sale line the cashier chose in the modal: the product, its layer or variant, the quantity in
// the screen's unit and what the stock falls by (the quantity over the unit factor).
struct TLineaElegida {
    int IdProducto = 0;
    QString NumeroProducto;
    int IdCapa = 0;
    int IdCaracteristica = 0;
    double Cantidad = 0;
    double CantidadBase = 0;
    QString Texto; // "Serie: s", "Lote: l Pedimento :p" or the variant's descriptions
};

// The layer and variant choice modal `recCapasCaracteristicas` of both sale screens. The filling
// functions (LlenadoCapasCaracteristicas.h) fill a grid and open it; the screen that owns it
// says through the hooks below how its lines and packages are added and how it shows overlays.
class TModalCapasCaracteristicas : public QWidget {
public:
    explicit TModalCapasCaracteristicas(QWidget* padre = nullptr);

    // Adds all the chosen lines to the sale or none: IdRespuesta 0 accepts, anything else refuses
    // with MensajeRespuesta. It runs in the transaction that lowers their stock, so a refusal or
    // an exception leaves the stock as it was; the modal stays open.
    std::function<TRespuesta(const std::vector<TLineaElegida>&)> AgregarLineas;
    // Adds the package in capture once every component is chosen (the general or agile package
    // road).
    std::function<void()> AgregarPaquete;
    // The modal closed: true after an accept, false after a cancel (the screen resets its entry).
    std::function<void(bool Aceptado)> AlCerrar;
    // Shows and hides the panel over the window; plain show() and hide() by default.
    std::function<void(QWidget*)> Mostrar;
    std::function<void(QWidget*)> Ocultar;

    // Fill a grid (emptied first) and show it; Factor turns base-unit stock into the screen's
    // unit, and a quantity back into what the stock falls by.
    void LlenarCapas(const ACapa& Capas, double Factor);
    void LlenarCaracteristicas(const ACaracteristica& Caracteristicas, double Factor);

    // Sizes the panel for the grid shown and writes its unit note (Unidad, none when empty) and,
    // for a package component (Detalle.IdProducto above 0), its package note.
    void RedimensionarModalCapasCarateristicas(
        const TPaqueteDetalle& Detalle, const QString& Unidad = {});

    // Sizes and shows the panel.
    void Abrir(const TPaqueteDetalle& Detalle, const QString& Unidad);

    // Fills and opens the modal for the next component of the package that waits for its layers
    // or variants; false when none is left. The modal records the choices in that package, and
    // a cancel forgets it.
    bool MostrarSiguienteComponente(TPaqueteEnCaptura& Paquete);

    // The package component shown, -1 when none.
    int IndiceDetallePaquete() const { return indiceDetalle_; }

    // With a layer id: that layer's stock covers Cantidad. Without: every row taken of the layers
    // grid has stock for its quantity.
    bool ValidarExistenciasCapasSeleccion(const QString& IdCapa, double Cantidad) const;

    void spdbtnAceptarSeleccionClick();
    void spdbtnCancelarSeleccionClick();
    void strgrdCapasSelectCell(int Fila, int Columna);

    bool ModoSerie() const;
    bool MuestraCaracteristicas() const;

    QWidget* recContenidoCapasCaracteristicas;
    QLabel* lblTituloCapasCaracteristicas;
    QTableWidget* strgrdCaracteristicas;
    QTableWidget* strgrdCapas;
    QWidget* recUnidadesMedidaCyC;
    QLabel* lblDescripcionUnidadCyC;
    QLabel* lblNotaUnidadMedidaCyC;
    QWidget* layMensajePaquetes;
    QLabel* lblProductoCyCPaquete;
    QLabel* lblCantidadProductoPaquete;
    QWidget* Layout275;
    QWidget* Layout276;
    QPushButton* spdbtnAceptarSeleccion;
    QPushButton* spdbtnCancelarSeleccion;
    QPushButton* btnFocusAceptarModalCapasCaracteristicas;
    QPushButton* btnFocusCancelarModalCapasCaracteristicas;

protected:
    // Enter accepts, or cancels on the cancel twin.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::vector<TFilaSeleccion> Filas() const;
    std::vector<TLineaElegida> LineasElegidas(bool serie) const;
    bool ExistenciaSuficiente(const std::vector<TFilaSeleccion>& filas, bool serie) const;
    // False when lots taken are past their expiry date and the cashier does not confirm.
    bool LotesCaducadosAceptados(bool serie) const;
    void AceptarLineas();
    void AceptarComponente();
    void Cerrar(bool aceptado);

    double factor_ = 1;
    TPaqueteEnCaptura* paquete_ = nullptr; // the package whose components were last shown
    int indiceDetalle_ = -1;
    ACapa capas_;
    ACaracteristica caracteristicas_;
};
