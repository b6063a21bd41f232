/*
 * Prints a ticket and then sends the raw strings that cut the paper and open the drawer.
 * ImprimirTicket is the entry for the current session: it refuses nested calls, reads the settings
 * from the database and hands them with the ticket buffer to ImprimirTicketEn. That one draws the
 * page through a print destination and afterwards sends the raw strings as separate jobs. A page
 * failure is absorbed there, while a failure to read the settings reaches ImprimirTicket and is
 * shown to the user.
 */
#include "printing/ImpresionTicket.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/CadenaCruda.h"
#include "printing/DestinoImpresion.h"
#include "printing/DisenoTicket.h"
#include "printing/GanchosImpresion.h"
#include "printing/MemoFormato.h"

#include <QFont>
#include <QPainter>

namespace {

// Used when the user's row names no font or size (the settings' defaults).
constexpr const char* FuentePredeterminada = "Courier New";
constexpr int PuntosPredeterminados = 20;

// Set while ImprimirTicket runs. A plain bool is enough because printing stays on the main thread;
// the flag guards against re-entry, not against other threads.
bool imprimiendo = false;

// The family and size of the user; sizes are printer pixels, as the whole page geometry.
QFont FuenteTicket(const TDatosImpresionTicket& datos)
{
    QFont fuente(datos.Fuente.isEmpty() ? QString::fromLatin1(FuentePredeterminada) : datos.Fuente);
    // A stored size of 18.6 becomes 19 pixels; 0 or a negative one becomes 20.
    fuente.setPixelSize(datos.Puntos > 0 ? qRound(datos.Puntos) : PuntosPredeterminados);
    return fuente;
}

void ImprimirPagina(
    const QString& impresora, const TMemoFormato& ticket, const TDatosImpresionTicket& datos)
{
    const std::unique_ptr<TDestinoImpresion> destino = AbrirDestino(impresora);
    // Thrown rather than returned so that an unknown printer takes the same path as a device
    // failure: logged by ImprimirTicketEn.
    if (!destino)
        throw EErrorImpresion("the printer is not installed: " + impresora.toStdString());
    // With the switch off the image is null and its size empty, so DisenarTicket reserves no logo
    // band and the lines start at the top.
    const QImage logo = datos.LogoTipo ? datos.Logo : QImage();
    const QStringList lineas = ticket.Lines();
    const QFont fuente = FuenteTicket(datos);
    // The page width is known once the device is started, so the design is made inside.
    destino->ImprimirPagina(
        DisenarTicket(lineas, 0, logo.size()).Alto, [&](QPainter& pintor, const QRect& pagina) {
            DibujarTicket(pintor, DisenarTicket(lineas, pagina.width(), logo.size()), logo, fuente);
        });
}

}

// Reads two independent rows. If either is missing, its fields keep their defaults, and
// FuenteTicket later replaces an empty family or a size of 0.
TDatosImpresionTicket LeerDatosImpresionTicket(int IdEmpresa, const QString& Usuario)
{
    TDatosImpresionTicket datos;
    TConsulta logo(DatosBrivalaVR(),
        "SELECT LogoTipo FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = 1 and "
        "IdEmpresa = :PIdEmpresa");
    logo.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    logo.Open();
    // The switch is stored as text and only "-1" turns it on; any other value, or no row, leaves
    // the logo out.
    datos.LogoTipo = !logo.IsEmpty() && logo.Fields(0).AsString() == QLatin1String("-1");
    TConsulta usuario(DatosBrivalaVR(),
        "SELECT Fuente, Puntos, LogoEmpresa FROM IdsConfiguracion where Usuario = :PUsuario");
    usuario.ParamByName("PUsuario").SetAsString(Usuario);
    usuario.Open();
    if (!usuario.IsEmpty()) {
        datos.Fuente = Trim(usuario.FieldByName("Fuente").AsString());
        datos.Puntos = usuario.FieldByName("Puntos").AsFloat();
        // Bytes that are not a readable image give a null QImage, which prints as a ticket without
        // a logo.
        datos.Logo = QImage::fromData(usuario.FieldByName("LogoEmpresa").AsBytes());
    }
    return datos;
}

void ImprimirTicketEn(
    const QString& impresora, const TMemoFormato& ticket, const TDatosImpresionTicket& datos)
{
    // Returns before the raw strings as well: with no printer assigned, neither the cut nor the
    // drawer is attempted.
    if (impresora.isEmpty()) {
        ShowMessage(
            QStringLiteral("No hay impresoras asignadas, favor de verificar su configuración"));
        return;
    }
    try {
        ImprimirPagina(impresora, ticket, datos);
    } catch (const std::exception& e) {
        // The strings still go (the drawer must open for the sale), but the failure is kept.
        EscribirLogExcepciones(NombreClase(e) + " Error Impresión Ticket: " + MensajeDe(e));
    }
    // The results of both sends are ignored, so a refused cut does not stop the drawer from being
    // opened.
    if (ticket.CortarPapel())
        WriteRawDataToPrinter(impresora, CadenaCortarPapel);
    if (ticket.AbrirCajon())
        WriteRawDataToPrinter(impresora, CadenaAbrirCajon);
}

void ImprimirTicket()
{
    // A message box of a ticket runs its own event loop: a second print started from it waits
    // for no one and is refused.
    if (imprimiendo) {
        EscribirLogOperaciones(
            QStringLiteral("Impresión de ticket ignorada: ya hay otra en curso"));
        return;
    }
    imprimiendo = true;
    try {
        const TDatosImpresionTicket datos
            = LeerDatosImpresionTicket(Sesion().IdEmpresaActual(), UsuarioActual());
        ImprimirTicketEn(GanchosImpresion().ImpresoraElegida(), MemoFormato(), datos);
    } catch (const std::exception& e) {
        // Page errors were already handled in ImprimirTicketEn; what arrives here comes from
        // elsewhere, such as reading the settings.
        const QString texto = NombreClase(e) + " Error Impresión Ticket: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        ShowMessage(QStringLiteral("Favor de verificar que su impresora este activa y se encuentre "
                                   "configurada correctamente"));
    }
    // Reached after success and after a handled error alike, and only once the message boxes above
    // are closed, so a print started from one of them is still refused.
    imprimiendo = false;
}

bool WriteRawDataToPrinter(const QString& PrinterName, const QString& Str)
{
    const std::unique_ptr<TDestinoImpresion> destino = AbrirDestino(PrinterName);
    if (!destino)
        return false;
    const TCadenaCruda cadena = DecodificarCadenaCruda(Str);
    // The send stands first in the condition on purpose: the decoded bytes go out even when
    // Completa is false, and only the result reports the bad escape.
    return destino->EnviarCrudo(cadena.Bytes) && cadena.Completa;
}
