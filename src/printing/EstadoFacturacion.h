#pragma once

#include "entities/EFacturacion.h"
#include "services/wsFacturacionTimbrado.h"

// The invoicing page's state for the life of the program, changed on the main thread only.

// The sale being invoiced; reset on every opening and on leaving the page.
inline TVentaFacturar VentaFacturar;

struct TEstadoFacturacion {
    bool CFDI40 = false; // the company's CFD configuration is version "4.0"
    bool Cargando = true; // RFC edits are ignored while set
    bool Abriendo = false; // an opening's worker runs
    int Apertura = 0; // counts the openings and leavings: what a worker loaded for one is kept
    int RecargasRFC = 0; // reloads for a typed RFC still running; "Generar" waits for them
    int UltimaRecargaRFC = 0; // the last reload started: only it fills the combos
    int IdClienteFactura = 0;
    int IdCiudadFactura = 0;
    // The last lists that came back; a failed download leaves the previous one.
    soap::RespuestaLista<wsFacturacionTimbrado::EMetodoPagoSAT> MetodosPago;
    soap::RespuestaLista<wsFacturacionTimbrado::EFormaPagoSAT> FormasPago;
    soap::RespuestaLista<wsFacturacionTimbrado::ERegimenFiscalSAT> RegimenesFiscales;
    soap::RespuestaLista<wsFacturacionTimbrado::EWUsoCFDI> UsosCFDI;
};

inline TEstadoFacturacion EstadoFacturacion;
