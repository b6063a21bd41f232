#pragma once

#include "core/EstacionPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/SesionPrueba.h"

#include <QString>

// A station with product 11 of company 1 (regime 626) and 2-decimal masks, and writers of tax
// lines for the product, the package 5 of customer 7 and the company.
class EstacionImpuestos : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        venta.PrecioConImpuestosActual = -1;
        venta.DatosMonedaProducto.ValorTipoCambio = 1;
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales, ClaveRegimenFiscal) "
                    "VALUES (1, 2, '626')");
        IniciarSesionPrueba(1);
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, IdEmpresa) VALUES (11, 11, 1)");
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa) VALUES (7, 1)");
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaquete, IdCliente) VALUES (5, 7)");
    }

    // `valores`: Tipo, Impuesto, TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden.
    void LineaProducto(const QString& valores) const
    {
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, "
            + valores + ")");
    }
    void LineaPaquete(const QString& valores) const
    {
        bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaquete, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (5, "
            + valores + ")");
    }
    void LineaEmpresa(const QString& valores) const
    {
        bd.Ejecutar("INSERT INTO IdsEmpresasImpuestos (IdEmpresa, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (1, "
            + valores + ")");
    }

    TVentaEnCurso venta; // the sale whose lines are taxed
};
