/*
 * Loads a company's ticket configuration from the IdsConfiguracionTicket table into a
 * TConfiguracionTicket. Three tables pair column names with member pointers, and LeerFila walks
 * them, so the table a column sits in decides how its value is converted.
 * ObtenerConfiguracionPorTipo runs the query and passes the row to LeerFila, which reads the text
 * flags through LeerBanderaTicket. No exception derived from std::exception leaves the load: it is
 * logged, and the caller sees it only as an IdTicketServidor of 0.
 */
#include "printing/LecturaConfiguracionTicket.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

namespace {

// Flag columns stored as text, read in the standard mode.
const std::pair<const char*, bool TConfiguracionTicket::*> BanderasTexto[] = {
    { "LogoTipo", &TConfiguracionTicket::LogoTipo },
    { "RazonSocial", &TConfiguracionTicket::RazonSocial },
    { "RFC", &TConfiguracionTicket::RFC },
    { "RegimenFiscal", &TConfiguracionTicket::RegimenFiscal },
    { "LugarExpedicion", &TConfiguracionTicket::LugarExpedicion },
    { "Telefono", &TConfiguracionTicket::Telefono },
    { "TelefonoAlmacen", &TConfiguracionTicket::TelefonoAlmacen },
    { "UnidadProducto", &TConfiguracionTicket::UnidadProducto },
    { "PrecioUnitario", &TConfiguracionTicket::PrecioUnitario },
    { "Importe", &TConfiguracionTicket::Importe },
    { "ImporteConLetra", &TConfiguracionTicket::ImporteConLetra },
    { "SubTotal", &TConfiguracionTicket::SubTotal },
    { "ImporteImpuestos", &TConfiguracionTicket::ImporteImpuestos },
    { "ImporteIEPS", &TConfiguracionTicket::ImporteIEPS },
    { "ImporteTotal", &TConfiguracionTicket::ImporteTotal },
    { "ImporteFormaPago", &TConfiguracionTicket::ImporteFormaPago },
    { "ReferenciaPedido", &TConfiguracionTicket::ReferenciaPedido },
    { "ObservacionesPedido", &TConfiguracionTicket::ObservacionesPedido },
    { "ObservacionesDetalle", &TConfiguracionTicket::ObservacionesDetalle },
    { "CP", &TConfiguracionTicket::CP },
    { "CorreoContacto", &TConfiguracionTicket::CorreoContacto },
    { "CortarPapel", &TConfiguracionTicket::CortarPapel },
    { "AbrirCajon", &TConfiguracionTicket::AbrirCajon },
    { "DatosCliente", &TConfiguracionTicket::DatosCliente },
    { "DiasCredito", &TConfiguracionTicket::DiasCredito },
};

// Flag columns declared INTEGER: set when not 0.
const std::pair<const char*, bool TConfiguracionTicket::*> BanderasEnteras[] = {
    { "PorcDescuentoDetalle", &TConfiguracionTicket::PorcDescuentoDetalle },
    { "DesglosarDescuentos", &TConfiguracionTicket::DesglosarDescuentos },
    { "DesglosarImpuestos", &TConfiguracionTicket::DesglosarImpuestos },
    { "NombreEmpresa", &TConfiguracionTicket::NombreEmpresa },
    { "NumeroArticulos", &TConfiguracionTicket::NumeroArticulos },
    { "MovimientosNegativosVenta", &TConfiguracionTicket::MovimientosNegativosVenta },
    { "TipoCambio", &TConfiguracionTicket::TipoCambio },
};

// Columns copied as text exactly as stored, with no trimming. A further text column needs only a
// pair here, since LeerFila goes through the whole table.
const std::pair<const char*, QString TConfiguracionTicket::*> Textos[] = {
    { "FuenteLugarExpedicion", &TConfiguracionTicket::FuenteLugarExpedicion },
    { "CamposLugarExpedicion", &TConfiguracionTicket::CamposLugarExpedicion },
    { "MensajePie", &TConfiguracionTicket::MensajePie },
    { "CadenaCortarPapel", &TConfiguracionTicket::CadenaCortarPapel },
    { "CadenaAbrirCajon", &TConfiguracionTicket::CadenaAbrirCajon },
    { "CamposDatosCliente", &TConfiguracionTicket::CamposDatosCliente },
};

// Fills `configuracion` in place and column by column. A flag text that does not convert throws
// midway and leaves the fields read so far assigned, which the caller has to allow for.
void LeerFila(const TConsulta& fila, TConfiguracionTicket& configuracion)
{
    // The id is set before the columns that may fail to convert, so after an exception it can
    // already hold the row's real id.
    configuracion.IdTicketServidor = fila.FieldByName("IdTicketServidor").AsInteger();
    configuracion.IdEmpresa = fila.FieldByName("IdEmpresa").AsInteger();
    configuracion.TipoConfiguracionTicket = fila.FieldByName("TipoConfiguracionTicket").AsInteger();
    configuracion.NumeroDecimalesImportes = fila.FieldByName("NumeroDecimalesImportes").AsInteger();
    configuracion.NumeroDecimalesUnidades = fila.FieldByName("NumeroDecimalesUnidades").AsInteger();
    for (const auto& [columna, campo] : BanderasEnteras)
        configuracion.*campo = fila.FieldByName(columna).AsInteger() != 0;
    // These run in the standard mode for every type of ticket, so "1" turns a flag on here
    // although the exact mode would read it as off.
    for (const auto& [columna, campo] : BanderasTexto)
        configuracion.*campo = LeerBanderaTicket(fila.FieldByName(columna), TModoBandera::Estandar);
    for (const auto& [columna, campo] : Textos)
        configuracion.*campo = fila.FieldByName(columna).AsString();
}

}

bool LeerBanderaTicket(const TValor& valor, TModoBandera modo)
{
    // The exact mode compares this text whole and untrimmed: "-1" is on, while "1", "True" or "-1"
    // with a blank beside it is off.
    const QString texto = valor.AsString();
    if (modo == TModoBandera::Exacto)
        return texto == QLatin1String("-1");
    // The blank test comes first so that empty text reads as off and never reaches StrToBool,
    // which throws for text that is not a Boolean. Trim serves the test only; StrToBool gets the
    // text as stored.
    return !Trim(texto).isEmpty() && StrToBool(texto);
}

namespace CDConfiguracionTicket {

TConfiguracionTicket ObtenerConfiguracionPorTipo(int Tipo, int IdEmpresa)
{
    TConfiguracionTicket configuracion;
    try {
        // The engines limit a result to one row differently, LIMIT 1 at the end or TOP 1 at the
        // start. Both texts name the same two parameters, so the binding below serves either.
        TConsulta consulta(DatosBrivalaVR(),
            SQLSegunMotor("SELECT * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = "
                          ":PTipo and IdEmpresa = :PIdEmpresa LIMIT 1",
                "SELECT TOP 1 * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = "
                ":PTipo and IdEmpresa = :PIdEmpresa"));
        consulta.ParamByName("PTipo").SetAsInteger(Tipo);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        // Without a row the configuration keeps the default values of its type.
        if (!consulta.IsEmpty())
            LeerFila(consulta, configuracion);
    } catch (const std::exception& e) {
        // The id may already come from a row that failed halfway, so it is put back to 0. The
        // other fields are not reset; callers must test the id before using them.
        configuracion.IdTicketServidor = 0;
        EscribirLogExcepciones("Error al obtener Configuracion ticket. "
                               "LNConfiguracionTickets.ObtenerConfiguracionPorTipo: "
            + MensajeDe(e));
    }
    return configuracion;
}

}
