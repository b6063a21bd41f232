#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// What the settings page holds, copied from its controls: validated and stored without widgets.
// An empty text stands for a combo with no item selected.
struct TDatosConfiguracion {
    QString Almacen;
    QString CajaVenta;
    QString SerieVenta;
    QString FolioVenta;
    QString CajaDevolucion;
    QString SerieDevolucion;
    QString FolioDevolucion;
    QStringList MetodosPago;
    bool Ticket = false;
    bool Remision = false;
    QString Impresora;
    QString Fuente;
    QString TamanoFuente;
    QStringList Lineas = QStringList(7);
    QString Observaciones;
    QByteArray Logo;
    bool DetallesCorteCaja = false;
    bool SincVentaAuto = false;
    bool SincAutomatica = false;
    qint64 IntervaloMs = 3600000;
    int IndicePeriodo = 0; // 0 "Seleccione..", 1 "Un Mes", 2 "Una Semana", 3 "Personalizado"
    QString Periodo;
    QDateTime FechaInicial;
    QString URLServicioWeb;
    QString UrlBascula;
};

// A selected register item that is not the combos' "no register" placeholder.
inline bool EsCajaReal(const QString& caja)
{
    return !caja.isEmpty() && !caja.contains(QStringLiteral("asignada"));
}
