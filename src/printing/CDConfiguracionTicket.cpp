/*
 * Downloads ticket configurations from the web service and stores them in the local table. Each
 * request is for one type and one company, and goes through Descargar, which joins the service
 * call to the column mapping. The bulk entry point gives no scope; the two single-company ones go
 * through Reemplazar, which limits the replacement to the rows of that type and company.
 */
#include "printing/CDConfiguracionTicket.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaTabla.h"
#include "platform/db/Consulta.h"
#include "services/wsConfiguracionTickets.h"

using wsConfiguracionTickets::clConfiguracionTicket;

namespace CDConfiguracionTicket {

namespace {

    using C = clConfiguracionTicket;

    // The one mapping of the service record to the table's columns, for insert and update.
    TMapeoTabla<C> Mapeo()
    {
        // In order: the table, the column that identifies a row, and the columns with the field
        // each one takes. The key IdTicketServidor is filled from the service's
        // IdConfiguracionTicket, so a row is matched by the server's id. MensajePie is the one
        // column with a conversion of its own: its double quotes are removed, so a footer of
        // Gracias "amigo" is stored as Gracias amigo.
        return { "IdsConfiguracionTicket", { "IdTicketServidor" },
            { Columna("TipoConfiguracionTicket", &C::TipoConfiguracionTicket),
                Columna("LogoTipo", &C::Logotipo), Columna("RazonSocial", &C::RazonSocial),
                Columna("RFC", &C::RFC), Columna("RegimenFiscal", &C::RegimenFiscal),
                Columna("LugarExpedicion", &C::LugarExpedicion),
                Columna("FuenteLugarExpedicion", &C::FuenteLugarExpedicion),
                Columna("CamposLugarExpedicion", &C::CamposLugarExpedicion),
                Columna("Telefono", &C::Telefono),
                { "MensajePie",
                    [](const C& c) { return ValorDe(QString(c.MensajePie).remove(u'"')); } },
                Columna("TelefonoAlmacen", &C::TelefonoAlmacen),
                Columna("UnidadProducto", &C::UnidadProducto),
                Columna("PrecioUnitario", &C::PrecioUnitario), Columna("Importe", &C::Importe),
                Columna("ImporteConLetra", &C::ImporteConLetra), Columna("SubTotal", &C::SubTotal),
                Columna("ImporteImpuestos", &C::ImporteImpuestos),
                Columna("ImporteIEPS", &C::ImporteIEPS), Columna("ImporteTotal", &C::ImporteTotal),
                Columna("ImporteFormaPago", &C::ImporteFormaPago),
                Columna("ReferenciaPedido", &C::ReferenciaPedido),
                Columna("ObservacionesPedido", &C::ObservacionesPedido),
                Columna("ObservacionesDetalle", &C::ObservacionesDetalle), Columna("CP", &C::CP),
                Columna("CorreoContacto", &C::CorreoContacto),
                Columna("CortarPapel", &C::CortarPapel), Columna("AbrirCajon", &C::AbrirCajon),
                Columna("CadenaCortarPapel", &C::CadenaCortarPapel),
                Columna("CadenaAbrirCajon", &C::CadenaAbrirCajon),
                Columna("DatosCliente", &C::DatosCliente),
                Columna("CamposDatosCliente", &C::CamposDatosCliente),
                Columna("DiasCredito", &C::DiasCredito), Columna("IdEmpresa", &C::IdEmpresa),
                Columna("IdTicketServidor", &C::IdConfiguracionTicket),
                Columna("PorcDescuentoDetalle", &C::PorcDescuentoDetalle),
                Columna("DesglosarDescuentos", &C::DesglosarDescuentos),
                Columna("DesglosarImpuestos", &C::DesglosarImpuestos),
                Columna("NombreEmpresa", &C::NombreEmpresa),
                Columna("NumeroDecimalesImportes", &C::NumeroDecimalesImportes),
                Columna("NumeroDecimalesUnidades", &C::NumeroDecimalesUnidades),
                Columna("NumeroArticulos", &C::NumeroArticulos),
                Columna("MovimientosNegativosVenta", &C::MovimientosNegativosVenta),
                Columna("TipoCambio", &C::TipoCambio) } };
    }

    // The member passed in tells the download which operation it is, and the same value goes to
    // the fetch and to the store. An empty scope, the default, sets no condition on the rows.
    void Descargar(TMiembroDescarga miembro, int tipo, int empresa, const TAlcance& alcance = {})
    {
        DescargarMiembro<C>(
            miembro,
            [tipo, empresa] {
                // Type and company are captured by value, so the request does not depend on this
                // function's variables.
                return wsConfiguracionTickets::GetwsConfiguracionTicketsSoap()
                    .ObtenerConfiguracionTicketPorTipoPorEmpresa(tipo, empresa);
            },
            AlmacenDe(miembro, Mapeo(), alcance));
    }

    void Reemplazar(int tipo, int empresa)
    {
        // Both conditions are needed: with the type alone, the scope would also take in the other
        // companies' configurations. For type 2 and company 5 it covers the rows with
        // TipoConfiguracionTicket = 2 and IdEmpresa = 5.
        Descargar(TMiembroDescarga::ConfiguracionTicketReemplazo, tipo, empresa,
            { "TipoConfiguracionTicket = :PTipo and IdEmpresa = :PIdEmpresa",
                { { "PTipo", ValorDe(tipo) }, { "PIdEmpresa", ValorDe(empresa) } } });
    }

}

void InsertarDatosConfiguracionTicket(const std::vector<int>& Empresas)
{
    // One request per pair: companies 3 and 7 give (1,3), (1,7), (2,3) and (2,7). An empty list
    // makes no request.
    for (const int tipo : { 1, 2 })
        for (const int empresa : Empresas)
            Descargar(TMiembroDescarga::ConfiguracionTicket, tipo, empresa);
}

void ActualizarConfigruacionTickets(int IdEmpresa)
{
    // Leaves the type-2 configuration as it is; a caller that needs both refreshed calls both
    // functions.
    Reemplazar(1, IdEmpresa);
}

void ActualizarConfigruacionTickets2(int IdEmpresa)
{
    Reemplazar(2, IdEmpresa);
}

}
