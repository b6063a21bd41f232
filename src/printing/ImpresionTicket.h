#pragma once

#include <QImage>
#include <QString>

class TMemoFormato;

// What printing reads from the database besides the ticket: the logo switch of the company's
// sale-ticket configuration, and the font and logo of the user's settings row.
struct TDatosImpresionTicket {
    bool LogoTipo = false;
    QString Fuente;
    double Puntos = 0;
    QImage Logo;
};

// `Usuario` in its stored (normalised) form. Throws on database errors.
TDatosImpresionTicket LeerDatosImpresionTicket(int IdEmpresa, const QString& Usuario);

// Prints `ticket` on the printer named `impresora` (empty: none assigned), then sends the
// paper-cut and the drawer strings as the ticket's switches ask, cut first. A page that fails is
// logged and the strings still go. Main thread; reports to the user itself.
void ImprimirTicketEn(
    const QString& impresora, const TMemoFormato& ticket, const TDatosImpresionTicket& datos);

// The ticket buffer on the ticket printer of the settings, for the current company and the
// signed-in user.
void ImprimirTicket();

// Sends `Str`, its escapes decoded, as one raw job to `PrinterName`; true when every byte went.
// A bad escape sends the bytes before it and gives false; an unknown printer sends nothing.
bool WriteRawDataToPrinter(const QString& PrinterName, const QString& Str);
