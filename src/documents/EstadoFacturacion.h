#pragma once

#include "entities/EFacturacion.h"
#include "services/wsFacturacionTimbrado.h"

// The invoicing in progress. The invoicing page owns it and hands it to its logic through
// GanchosPaginaFacturacion; it is changed on the main thread only.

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

class TFacturacionEnCurso {
public:
    TFacturacionEnCurso() = default;
    TFacturacionEnCurso(const TFacturacionEnCurso&) = delete;
    TFacturacionEnCurso& operator=(const TFacturacionEnCurso&) = delete;

    // The sale being invoiced; reset on every opening and on leaving the page.
    TVentaFacturar VentaFacturar;
    TEstadoFacturacion EstadoFacturacion;

    // The page is left: no sale, no customer, RFC edits ignored, and what a worker still
    // brings for the opening left is dropped. The lists stay.
    void Dejar();
};
