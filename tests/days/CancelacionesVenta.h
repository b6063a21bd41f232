#pragma once

#include <QString>
#include <QtGlobal>

class CajeroDia;
class ContestadorMensajes;
class TfrmTovanel;

// The cashier of a generated day cancelling a sale from "Historial de Ventas": after one sale in
// eight, one of the sales stored so far (one time in two, of those the office holds nothing of),
// drawn from the seed and the sale's number apart from the other draws, is selected and "Cancelar Venta" pressed (the cut question, when asked, is
// answered No), whatever part of it the office holds at that moment: never sent, its header
// only, whole, or in the middle of a resend. A cancellation the page confirms is noted in the file
// "ventas-canceladas" of the station folder, "register|series|folio" a line; a refusal the page
// explains is the cashier's answer too. An empty text, or what went wrong.
QString CancelarVentaDelDia(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, CajeroDia& Cajero,
    quint32 Semilla, int Venta, const QString& Carpeta);
