/*
 * Gives a package the shape of a sellable item, with prices, cost, discount, taxes, units and SAT
 * keys on one record. Its components are not held here: they are TPaqueteDetalle records that
 * carry the same IdPaquete.
 */
#pragma once

#include <QString>

// A package (kit). A default-constructed record is the empty value.
struct TPaquete {
    int IdPaquete = 0;
    QString Codigo;
    int IdCliente = 0;
    int IdEmpresa = 0;
    QString Descripcion;
    bool AplicaTodosClientes = false;
    // First of ten prices: the series goes on with Precio2, and there is no member called Precio1.
    double PrecioUnitario = 0;
    double PrecioCosto = 0;
    double ImporteDesc = 0;
    double ImporteImpuestos = 0;
    double ImporteImpuestosEspeciales = 0;
    double ImporteTotal = 0;
    double SubTotal = 0;
    double CantidadProductos = 0;
    double PorcentajeDescuento = 0;
    QString Unidad;
    QString NoIdentificacion;
    double Precio2 = 0;
    double Precio3 = 0;
    double Precio4 = 0;
    double Precio5 = 0;
    double Precio6 = 0;
    double Precio7 = 0;
    double Precio8 = 0;
    double Precio9 = 0;
    double Precio10 = 0;
    QString ClaveProdServSAT;
    QString DescripcionClaveProdServSAT;
    QString ClaveUnidadSAT;
    QString NombreClaveUnidadSAT;
    int IdPaqueteCONTPAQi = 0;
    bool DesglosarImpuestos = false;
    double CantidadFiscal = 0;
    bool UsaUnidades = false;
    QString ClaveUnidadVenta;
    QString ClaveObjetoImp;
    bool DefinirCamposExtra = false;
    double CantidadSurtido = 0;
};

inline TPaquete PaqueteVacio()
{
    // Numbers come back as 0 and flags as false, so IdPaquete 0 marks a record that was not
    // filled.
    return {};
}
