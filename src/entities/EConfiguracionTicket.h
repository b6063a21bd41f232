/*
 * Holds the switches of one ticket layout together with the texts and decimal counts that
 * accompany them. The flags start false, so a default record has every optional part turned off.
 */
#pragma once

#include <QString>

// A ticket layout of the company. A default-constructed record is the empty value.
struct TConfiguracionTicket {
    int IdTicketServidor = 0;
    int IdEmpresa = 0;
    int TipoConfiguracionTicket = 0;
    bool LogoTipo = false;
    // A flag here, whereas TCliente and TEmpresa keep the text itself under this same member name.
    bool RazonSocial = false;
    bool RFC = false;
    bool RegimenFiscal = false;
    bool LugarExpedicion = false;
    QString FuenteLugarExpedicion;
    QString CamposLugarExpedicion;
    bool Telefono = false;
    QString MensajePie;
    bool TelefonoAlmacen = false;
    bool UnidadProducto = false;
    bool PrecioUnitario = false;
    bool Importe = false;
    bool ImporteConLetra = false;
    bool SubTotal = false;
    bool ImporteImpuestos = false;
    bool DesglosarImpuestos = false;
    bool ImporteIEPS = false;
    bool ImporteTotal = false;
    bool ImporteFormaPago = false;
    bool ReferenciaPedido = false;
    bool ObservacionesPedido = false;
    bool ObservacionesDetalle = false;
    bool CP = false;
    bool CorreoContacto = false;
    bool CortarPapel = false;
    bool AbrirCajon = false;
    // Kept apart from the CortarPapel flag; the struct does not make one follow from the other.
    QString CadenaCortarPapel;
    QString CadenaAbrirCajon;
    bool DatosCliente = false;
    QString CamposDatosCliente;
    bool DiasCredito = false;
    bool PorcDescuentoDetalle = false;
    bool DesglosarDescuentos = false;
    bool NombreEmpresa = false;
    // The default 0 cannot be told apart from a layout that was deliberately set to no decimals.
    int NumeroDecimalesImportes = 0;
    int NumeroDecimalesUnidades = 0;
    bool NumeroArticulos = false;
    bool MovimientosNegativosVenta = false;
    bool TipoCambio = false;
};
