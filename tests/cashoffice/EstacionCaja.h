#pragma once

#include "cashoffice/ImporteEnCaja.h"
#include "cashoffice/PuertaSkims.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/EstacionMonedas.h"
#include "support/SesionPrueba.h"

// A station of company 1 (pesos, dollars) whose register 3 "Caja Centro Norte" sits in
// warehouse 5, with skim concepts of both types ("Ajuste" exists for both).
class EstacionCaja : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, TipoCaja, "
                    "IdAlmacen, IdEmpresa) VALUES (20, 3, 'Caja Centro Norte', 1, 5, 1), (21, 3, "
                    "'Devoluciones', 2, NULL, NULL)");
        IniciarSesionPrueba(1, "Caja Centro Norte");
        // The cash checks the sign-in runs before selling: no open shift, an empty drawer.
        ValidarAbrirCaja();
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
        bd.Ejecutar("INSERT INTO IdsConceptosSkims (IdConceptoSkim, ConceptoSkim, Baja, "
                    "IdTipoSkim) VALUES (1, 'Ajuste', '0', 2), (2, 'Fondo inicial', '0', 2), "
                    "(3, 'Ajuste', '0', 1), (4, 'Pago a proveedor', '0', 1)");
    }

    QStringList Skims() const
    {
        return bd.Filas("SELECT IdSkim, IdSkimServidor, IdTurno, COALESCE(IdTurnoServidor, "
                        "'NULL'), IdTipoSkim, IdCaja, Fecha, Importe, Baja, IdConceptoSkim, "
                        "IdEmpresa, ClaveMoneda, ValorTipoCambio FROM IdsSkims ORDER BY IdSkim");
    }
};
