/*
 * Composes and prints the slip for a cash withdrawal or deposit at the register. GenerarTicketSkim
 * has Construir fill the shared buffer MemoFormato(), then draws it to a bitmap and prints it, in
 * that order. The company's sale-ticket row is read once and passed to the blocks whose content it
 * governs: the company data, the place of issue and the amount in words. Company, warehouse and
 * register details come from the local database through the ids in Sesion(). Nothing is drawn when
 * the configuration is missing or composing fails.
 */
#include "documents/TicketSkim.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "masterdata/LNMonedas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "printing/ImpresionTicket.h"
#include "printing/LecturaConfiguracionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/NumeroALetra.h"
#include "printing/TextoTicket.h"
#include "printing/VistaPreviaTicket.h"
#include "services/Credenciales.h"

namespace {

QString Regla()
{
    return QString(ColumnasTicket, u'-');
}

// A flag of the skim ticket: set only when its text is exactly "-1".
bool Bandera(const TConsulta& configuracion, const char* columna)
{
    return LeerBanderaTicket(configuracion.FieldByName(columna), TModoBandera::Exacto);
}

QString NombreCaja()
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Caja FROM idsInformacionVendedor WHERE TipoCaja = 1 AND IdCaja = :PIdCaja");
    consulta.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    consulta.Open();
    return consulta.FieldByName("Caja").AsString();
}

// Company data prints by flag, but the closing rule is added even when the company row is missing,
// so the next block stays separated.
void BloqueEmpresa(TMemoFormato& memo, const TConsulta& cfg)
{
    TConsulta empresa(DatosBrivalaVR(),
        "SELECT RFC, RazonSocial, CP, CorreoContacto, "
        "RegimenFiscal FROM IdsEmpresa where IdEmpresa = :PIdEmpresa");
    empresa.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    empresa.Open();
    if (!empresa.IsEmpty()) {
        const auto campo = [&](const char* c) { return empresa.FieldByName(c).AsString(); };
        if (Bandera(cfg, "RazonSocial"))
            memo.Add(Izq(campo("RazonSocial"), 40));
        // Label and cut add up to 40 columns: 7 + 33 here, 4 + 36 for CP and 8 + 32 for Correo.
        // Spaces around the ampersand are dropped, so "A & B" becomes "A&B".
        if (Bandera(cfg, "RFC"))
            memo.Add("R.F.C: " + Izq(campo("RFC").replace(" & ", "&"), 33));
        if (Bandera(cfg, "RegimenFiscal"))
            memo.Add(Izq(campo("RegimenFiscal"), 40));
        if (Bandera(cfg, "CP"))
            memo.Add("CP: " + Izq(campo("CP"), 36));
        if (Bandera(cfg, "CorreoContacto"))
            memo.Add("Correo: " + Izq(campo("CorreoContacto"), 32));
    }
    memo.Add(Regla());
}

// The parameter `c` is the configured list of field names, tested by substring, so its separator
// does not matter. The branch name prints whatever the list holds.
void LugarAlmacen(TMemoFormato& memo, const TConsulta& cfg, const QString& c)
{
    TConsulta almacen(DatosBrivalaVR(), "SELECT * FROM IdsAlmacenes WHERE IdAlmacen = :PIdAlmacen");
    almacen.ParamByName("PIdAlmacen").SetAsInteger(Sesion().IdAlmacenActual());
    almacen.Open();
    for (; !almacen.Eof(); almacen.Next()) {
        const auto campo = [&](const char* n) { return almacen.FieldByName(n).AsString(); };
        memo.Add(Izq("Sucursal: " + campo("Nombre"), 40));
        if (c.contains("Calle"))
            memo.Add(Izq(campo("Calle"), 40));
        QString a;
        if (c.contains("NoExt"))
            a += "No. " + campo("NoExt") + " ";
        if (c.contains("Colonia"))
            a += campo("Colonia") + " ";
        // This tests the built text, not the data: a chosen field adds at least a space, so the
        // line prints even if its column is empty.
        if (!a.isEmpty())
            memo.Add(Izq(a, 40));
        QString b;
        if (c.contains("Municipio"))
            b += campo("Municipio") + " ";
        if (c.contains("Estado"))
            b += campo("Estado") + " ";
        if (c.contains("CP"))
            b += campo("CP");
        if (!b.isEmpty())
            memo.Add(Izq(b, 40));
        if (Bandera(cfg, "TelefonoAlmacen"))
            memo.Add(Izq("Teléfono: " + campo("Telefono"), 40));
    }
}

void LugarEmpresa(TMemoFormato& memo, const TConsulta& cfg, const QString& c)
{
    TConsulta empresa(DatosBrivalaVR(), "SELECT * FROM IdsEmpresa where IdEmpresa = :PIdEmpresa");
    empresa.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    empresa.Open();
    for (; !empresa.Eof(); empresa.Next()) {
        const auto campo = [&](const char* n) { return empresa.FieldByName(n).AsString(); };
        // Both address lines are added even when blank, unlike those of the warehouse.
        const auto [a, b] = LineasDireccion(c, campo);
        memo.Add(Izq(a, 40));
        memo.Add(Izq(b, 40));
        if (Bandera(cfg, "Telefono"))
            memo.Add(Izq("Teléfono: " + campo("Telefono"), 40));
    }
}

void LugarExpedicion(TMemoFormato& memo, const TConsulta& cfg)
{
    if (Bandera(cfg, "LugarExpedicion")) {
        const QString campos = cfg.FieldByName("CamposLugarExpedicion").AsString();
        // Exactly "A" selects the warehouse; any other value falls to the company.
        if (cfg.FieldByName("FuenteLugarExpedicion").AsString() == "A")
            LugarAlmacen(memo, cfg, campos);
        else
            LugarEmpresa(memo, cfg, campos);
    }
    memo.Add(Regla());
}

void Encabezado(TMemoFormato& memo, int idTurno, int numero)
{
    // The clock is read once so that date and time describe the same instant, even around
    // midnight.
    const QDateTime ahora = Ahora();
    // The register and the user print whole, wrapped when wider than a line.
    GeneraCadenaMultiple(memo, "Caja: " + NombreCaja(), PosicionIzquierda, false);
    memo.Add(
        Izq(Izq("Folio: " + QString::number(idTurno) + "-" + QString::number(numero), 18), 40));
    // The widths are 18 + 1 + 20 + 1 = 40 columns; the date text takes 17 of its 18.
    memo.Add(Izq(Izq("Fecha: " + ahora.toString("dd/MM/yyyy"), 18) + " "
            + RellenaCadena("Hora: " + ahora.toString("HH:mm:ss"), 20, PosicionDerecha) + " ",
        40));
    GeneraCadenaMultiple(memo, "Vendedor: " + Trim(CredencialesServicioTalCual().EditUsuario),
        PosicionIzquierda, false);
    memo.Add(Regla());
}

void Movimiento(
    TMemoFormato& memo, int tipo, const QString& clave, const QString& concepto, double importe)
{
    // Type 1 is a withdrawal and 2 a deposit; another type gets no title, though its concept and
    // amount still print.
    if (tipo == 1)
        memo.Add(RellenaCadena("== RETIRO DE EFECTIVO ==", 45, PosicionCentro));
    else if (tipo == 2)
        memo.Add(RellenaCadena("== DEPÓSITO DE EFECTIVO ==", 45, PosicionCentro));
    memo.Add("");
    memo.Add(Regla());
    const QString monto = TextoDinero(Sesion().MascaraMoneda(), importe) + " " + clave;
    memo.Add(Izq(Izq(concepto, 18) + " " + RellenaCadena(monto, 20, PosicionDerecha), 40));
    memo.Add(Regla());
}

void ImporteConLetra(TMemoFormato& memo, const QString& clave, double importe)
{
    memo.Add("");
    memo.Add("");
    // The two blank lines above print in either case; zero and negative amounts get no words.
    if (importe <= 0)
        return;
    const QString plural = LNMonedas::ObtenerDescripcionPluralPorClave(clave);
    memo.Add(LineaImporteConLetra(NumeroALetra(importe, plural, clave)));
    memo.Add("");
}

// Builds the ticket; false when the company has no sale-ticket configuration.
bool Construir(TMemoFormato& memo, int idTurno, int numero, int tipo, const QString& clave,
    const QString& concepto, double importe)
{
    // Cleared before the lookup, so a false result leaves no earlier ticket in the buffer.
    memo.Clear();
    // One text is given per engine because SQL Server takes TOP where the other takes LIMIT; both
    // ask for a single row with the same parameter.
    TConsulta cfg(DatosBrivalaVR(),
        SQLSegunMotor("SELECT * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = 1 and "
                      "IdEmpresa = :PIdEmpresa LIMIT 1",
            "SELECT TOP 1 * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = 1 and "
            "IdEmpresa = :PIdEmpresa"));
    cfg.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    cfg.Open();
    if (cfg.IsEmpty())
        return false;
    // These two flags use the Estandar reading, while Bandera reads those of the printed fields
    // with the Exacto one.
    memo.SetAbrirCajon(LeerBanderaTicket(cfg.FieldByName("AbrirCajon"), TModoBandera::Estandar));
    memo.SetCortarPapel(LeerBanderaTicket(cfg.FieldByName("CortarPapel"), TModoBandera::Estandar));
    BloqueEmpresa(memo, cfg);
    LugarExpedicion(memo, cfg);
    Encabezado(memo, idTurno, numero);
    Movimiento(memo, tipo, clave, concepto, importe);
    if (Bandera(cfg, "ImporteConLetra"))
        ImporteConLetra(memo, clave, importe);
    // The footer of the sale configuration thanks for a purchase: a cash movement has none.
    memo.SetFontColor(Qt::white);
    // White dots take up lines without showing on white paper, which leaves a margin after the
    // last text.
    for (int i = 0; i < 3; ++i)
        memo.Add(".");
    return true;
}

}

QString LineaImporteConLetra(const QString& Palabras)
{
    const QString linea = "(" + Palabras + ")";
    // The length is counted without the two parentheses. Words of 40 characters make a line of 42,
    // centred in 50; beyond 59 the line is no longer centred but set to the left in a width of 80.
    const qsizetype largo = Palabras.size();
    if (largo <= 39)
        return RellenaCadena(linea, 45, PosicionCentro);
    if (largo <= 46)
        return RellenaCadena(linea, 50, PosicionCentro);
    if (largo <= 59)
        return RellenaCadena(linea, 60, PosicionCentro);
    return RellenaCadena(linea, 80, PosicionIzquierda);
}

void GenerarTicketSkim(int IdTurno, int NumeroSkim, int IdTipoSkim, const QString& ClaveMoneda,
    const QString& Concepto, double Importe)
{
    try {
        // A false result ends quietly: without a configuration there is neither ticket nor
        // message.
        if (!Construir(
                MemoFormato(), IdTurno, NumeroSkim, IdTipoSkim, ClaveMoneda, Concepto, Importe))
            return;
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error Generar Ticket: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        ShowMessage("Ocurrió un error al generar el ticket");
        return;
    }
    try {
        MemoToBitmap(MemoFormato());
        ImprimirTicket();
    } catch (const std::exception&) {
        // Drawing and printing report their own failures; the skim is stored already.
    }
}
