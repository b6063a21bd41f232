#pragma once

#include "FakeCentral.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// The central returns services as the station sees them: returns kept by register, series and
// folio (a repeated header answers the first id), their lines, the return and its lines read
// back, the returns of a warehouse by status and time of arrival (all of them, or those of one
// seller not in a cash cut), the cancellation (a repeat answers success), the quantity already
// returned of a sale line, and the returns cash cuts with the returns they close. Installs its
// handlers on `central`; they keep the stored returns alive after this object ends.
class DevolucionesCentral {
public:
    struct Linea {
        int id = 0;
        int idProducto = 0;
        int idDetallePedido = 0;
        QString cantidad;
        QString subTotal;
        QString importe;
    };
    struct Devolucion {
        int id = 0;
        int idAlmacen = 0;
        int idVendedor = 0;
        bool corteCaja = false; // closed by a returns cash cut
        int idCaja = 0;
        QString serie;
        int folio = 0;
        bool cancelada = false;
        std::vector<Linea> lineas;
        QDateTime alta; // UTC, when the header arrived
    };

    explicit DevolucionesCentral(FakeCentral& central, int primerId = 900);

    // The next `veces` calls of `operacion` are stored and then left unanswered (the reply is
    // cut), as when the connection drops after the service did its work.
    void PerderRespuestas(const QString& operacion, int veces = 1);

    // From now on a repeated header makes another return, as a service that does not check.
    void CrearRepetidos();

    // The next `veces` line uploads are refused with idRespuesta 1 and nothing stored.
    void RechazarDetalles(int veces = 1);

    // The next `veces` look-ups of a warehouse's returns answer status 1 and no rows.
    void FallarConsultas(int veces = 1);

    // The office closes the return of web id `id` in a returns cash cut.
    void CerrarEnCorte(int id);

    // The code and name the returned lines of `idProducto` are read back with.
    void NombrarProducto(int idProducto, const QString& numero, const QString& nombre);

    std::vector<Devolucion> Devoluciones() const;

private:
    struct Estado;
    static void InstalarCortes(FakeCentral& central, const std::shared_ptr<Estado>& e);

    std::shared_ptr<Estado> estado_;
};
