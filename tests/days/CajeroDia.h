#pragma once

#include "LibroDia.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ContestadorMensajes;
class TfrmTovanel;

// The menu entry chosen in the side menu (added when the session built none).
void ElegirMenu(TfrmTovanel& Ventana, const QString& Texto);

// What the cashier of a generated day does on the program's own pages and modals: the general
// sale page with its payment modal, the cash modal, the returns page and the cut page with its
// reprint. Each step answers an empty text when the page did what the cashier asked, else what
// went wrong.
class CajeroDia {
public:
    // A credit sale asks for the link: `PuertoCentral` is the fake central service the shop
    // reaches while it pays one (0: the shop is online all along).
    CajeroDia(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, quint16 PuertoCentral = 0);

    // "Nueva Venta" chosen in the menu; with a closed shift the cash gate asks for "Abrir Caja"
    // and gets the opening `Fondo` (0: the shift is open and the gate must not ask). Then the
    // sale's customer typed, the sale captured line by line (scanned, "N*code", discounted in
    // the grid, a line deleted; held with "Nueva Venta" and reopened from the sales list after
    // `Retenidas` lines), its global discount typed, and paid in the payment modal; the stored
    // sale's id, series and folio go into `Venta`.
    QString VenderGeneral(VentaLibro& Venta, qint64 Fondo);
    // The sale captured on the agile sale page ("N*code" or the code, Enter) for customer C7,
    // chosen in its customer modal when the page has none, and paid in cash (pesos or dollars) in
    // its drawer; the shift must be open.
    QString VenderAgil(VentaLibro& Venta);
    // What the payment modal of a later payment showed: the balance it opened with, and the
    // "Resta: " line it stayed open with after the payment (empty when the payment settled it).
    struct AbonoVisto {
        QString Saldo;
        QString Resta;
    };
    // A later payment of `Efectivo` pesos in cash on the stored credit sale: the sale chosen in
    // the sales list of "Nueva Venta", "Aplicar Pago" and the cash typed in the payment modal,
    // which stays open while the sale still owes and is then closed; what the modal showed goes
    // into `Visto` when given. `Fondo` opens a closed shift first (0: the shift is open).
    QString Abonar(
        const VentaLibro& Venta, qint64 Efectivo, AbonoVisto* Visto = nullptr, qint64 Fondo = 0);
    // A deposit or withdrawal in the cash modal.
    QString MoverEfectivo(const SkimLibro& Skim);
    // `Cantidad` of the line of the earlier sale, returned on the returns page and confirmed;
    // the stored return's series and folio go into `Devolucion`.
    QString Devolver(const VentaLibro& Venta, DevolucionLibro& Devolucion);
    // The cut with the cash counted, and its reprint from the cut history.
    QString Cortar(CorteLibro& Corte);
    // Stored cut `IdCorte` chosen in the cut history of the cut page and reprinted.
    QString Reimprimir(const QString& IdCorte, QStringList& Reimpresion);
    // "Historial de Devoluciones" chosen in the menu, the return's day listed, its row selected,
    // "Cancelar Devolución" and the question accepted. A refusal or a failed call leaves it
    // as it was; only a return the page then lists as neither cancelled nor confirmed is an
    // error.
    QString CancelarDevolucion(int IdDevolucion);
    // The stored sale `IdPedido` resent from "Historial de Ventas": listed on its day, selected,
    // "Reenviar venta" chosen and accepted (a sale not sent whole is refused with a message, and
    // nothing is resent).
    QString Reenviar(int IdPedido);
    // The stored sale invoiced from "Historial de Ventas" with the link to the office on: listed
    // on its day, selected and "&Facturar" chosen (the sale goes up first); on the invoicing page
    // "Generar" pressed as it stands, or "Regresar" when the page refuses the sale. What the page
    // or the message box said goes into `Factura`.
    QString Facturar(const VentaLibro& Venta, FacturaLibro& Factura);

    // "Historial de Ventas" chosen in the menu, the day of stored sale `IdPedido` listed and its
    // row selected.
    QString ElegirEnHistorial(int IdPedido);

private:
    QString AbrirCaja(qint64 Fondo);
    QString Pagar(const VentaLibro& Venta);
    // The dollars the payment modal offers for the total are those the book takes, and a cent
    // of a dollar less is refused with what is left to pay.
    QString DolaresDeMenos(const VentaLibro& Venta);
    QString PagarACredito();
    QString RetenerYReabrir(int Lineas);
    QString ElegirClienteAgil();
    QString Guardada(int Anterior, VentaLibro& Venta) const;
    QString UltimoMensaje(qsizetype Desde) const;
    QString PedirFactura(FacturaLibro& Factura);

    TfrmTovanel& ventana_;
    ContestadorMensajes& mensajes_;
    quint16 puertoCentral_;
};
