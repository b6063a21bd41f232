#pragma once

#include "entities/EPaquete.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"
#include "entities/ERespuesta.h"

#include <QList>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

// The agile sale's lines as a vertical list of tiles, one per line, with a red copy below every
// removed line. Every tile appends one element to each array, so one index addresses the
// rectangle, the product block and the six labels of the same tile. Main thread only.
class TListaVentaAgil {
public:
    // `LayContProductos` is the area the scroll box fills.
    explicit TListaVentaAgil(QWidget* LayContProductos);

    TRespuesta CrearLineaProductoVentaAgil(
        const TPedidoDetalle& Detalle, const TProducto& Producto);
    TRespuesta CrearLineaPaqueteVentaAgil(const TPedidoDetalle& Detalle, const TPaquete& Paquete);
    void EliminarListaVentaAgil();
    void RedimensionarLineasVentaAgil();
    void DeseleccionarLineasVentaAgil();
    void SeleccionarLineaVentaAgil(int Indice);
    // Refreshes the texts of every normal tile from the line of the same local id.
    void ActualizarTextosLineasVentaAgil(const APedidoDetalle& Detalles);

    // The line's local id read back from the rectangle name of tile `Indice`; 0 when none.
    int IdDetalleLinea(int Indice) const;
    // Whether tile `Indice` is the red copy of a removed line.
    bool EsLineaBaja(int Indice) const;
    int Cantidad() const { return RectangulosLineaAgil.size(); }

    QScrollArea* ListaVentaAgil = nullptr;
    QList<QWidget*> RectangulosLineaAgil;
    QList<QWidget*> LayoutsProductoAgil;
    QList<QLabel*> EtiquetasNumeroProductoAgil;
    QList<QLabel*> EtiquetasNombreProductoAgil;
    QList<QLabel*> EtiquetasObservacionesAgil;
    QList<QLabel*> EtiquetasCantidadPrecioAgil;
    QList<QLabel*> EtiquetasDescuentoAgil;
    QList<QLabel*> EtiquetasTotalAgil;
    int LineaSeleccionadaAgil = -1;

private:
    void CrearLinea(const TPedidoDetalle& Detalle, const QString& Codigo,
        const QString& Descripcion, bool Baja);
    void CrearListaSiFalta();
    int AnchoBloqueProducto() const;

    QWidget* LayContProductos_;
};

// Texts of a tile: "2.00 PZA X $58.00" (with "-" in front on a removed copy without unit),
// "15% de descuento" and the money text of the total.
QString TextoCantidadPrecioAgil(const TPedidoDetalle& Detalle, bool Baja = false);
QString TextoDescuentoAgil(const TPedidoDetalle& Detalle);
QString TextoTotalAgil(const TPedidoDetalle& Detalle);
