#pragma once

#include "fakes/CortesCentrales.h"
#include "fakes/VentasCentrales.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

class FallasDia;

// What the central office does on its own during a generated day, drawn from a seed as the
// till's calls arrive: it cancels the live order of a sale whose header reply reached the till
// (at a header's arrival, the order whose line or payment arrives, or the order whose line a
// return arriving takes back), and its order listings
// name orders the office never kept for this till: orders of another register with the series
// and folio arriving, and (`MismaCaja`) orders of the till's own register, series and the folio
// arriving or the next one, live or cancelled. With `SinAviso` it also cancels, now and then at
// a header's arrival, a live order of the till whose header reply never reached it (lost, or the
// till killed); with `ConsultasDudosas` it refuses now and then the look-up of what it holds of
// a sale (ObtenerPedidosParaReimpresion). With `AjenosMismaClave` another till's order of the
// register, series, folio and total of the header arriving (a station set up again with its
// folio typed back in, completed at another time) reaches the office first now and then, when it
// holds no live order of that key, cancelled or live; a live one answers the till's header as
// "(Venta Duplicada)" until the office, told by the cashier, cancels it at the next quiet point
// (AtenderAvisos). With `CanceladasEnCorte` it also cancels, now and then at a header's arrival,
// the live order of a sale that one of its cuts holds as paid: the till hears of it after the
// sale's cut, and the cashier hands its money back from a later shift's drawer.
class OficinaDia {
public:
    struct Opciones {
        bool Cancelaciones = true;
        bool MismaCaja = true;
        bool SinAviso = true;
        bool ConsultasDudosas = true;
        bool AjenosMismaClave = true;
        bool CanceladasEnCorte = true;
    };

    OficinaDia(FakeCentral& Central, std::shared_ptr<VentasCentrales> Ventas,
        std::shared_ptr<CortesCentrales> Cortes, FallasDia& Fallas, quint32 Semilla, Opciones Que);

    void Activar(bool Activa) { activa_ = Activa; }
    // At a quiet point: the other tills' live orders of the till's keys, cancelled.
    void AtenderAvisos();
    // "register|series|folio" of every order the office cancelled and the till heard of no later
    // order of since; an order cancelled before the till heard of it is the sale's cancellation
    // for good.
    QSet<QString> Canceladas() const;
    // "3 cancelaciones, 5 pedidos ajenos listados".
    QString Resumen() const;

private:
    void Llega(const PeticionRecibida& Peticion);
    void Entregada(const PeticionRecibida& Peticion);
    RespuestaFake Listar(const PeticionRecibida& Peticion) const;
    RespuestaFake Consultar(const PeticionRecibida& Peticion);
    void Cancelar(int Id);
    void CancelarSinAviso();
    void CancelarVentaDevuelta(int IdLinea);
    void CancelarEnCorte();
    void Inventar(const PeticionRecibida& Encabezado);
    void OtraCajaMismaClave(const PeticionRecibida& Encabezado);
    bool DeOtraCaja(int Id) const;

    std::shared_ptr<VentasCentrales> ventas_;
    std::shared_ptr<CortesCentrales> cortes_;
    Opciones opciones_;
    mutable std::mutex candado_;
    std::mt19937 azar_;
    // The draws of the moves without the till's notice, apart so that the others stay the seed's.
    std::mt19937 azarSinAviso_;
    std::mt19937 azarDevoluciones_;
    std::atomic<bool> activa_ { false };
    // Ids of the orders whose header reply reached the till.
    std::vector<int> conocidos_;
    QSet<QString> canceladas_;
    QSet<QString> sinAviso_;
    int consultasRechazadas_ = 0;
    QSet<QString> consultadas_; // the sales looked up at a quiet point
    std::vector<PedidoCentral> ajenos_;
    int siguienteAjeno_ = 990001;
    // Other tills' orders of the till's keys kept by the office, on draws of their own; the ids
    // and how many were live.
    std::mt19937 azarMismaClave_;
    std::vector<int> mismaClave_;
    int mismaClaveVivos_ = 0;
    // The cancellations of orders a cut holds as paid, on draws of their own.
    std::mt19937 azarCortes_;
    QSet<QString> enCorte_;
};
