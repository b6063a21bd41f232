#pragma once

#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelValorTipoCambio.h"
#include "support/SesionPrueba.h"

// A station whose current company 1 works in pesos (MXN, id 1, two decimals) and also takes
// dollars (USD, id 2) and euros (EUR, id 3); company 2 has its own dollar (id 4). The clock
// reads 05/03/2024 12:00:00, the sale is in pesos at rate 1.
class EstacionMonedas : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdMoneda, IdTipoLicencia, "
                    "NumeroDecimales) VALUES (1, 'Tienda Uno', 1, 1, 2), (2, 'Tienda Dos', 4, 2, "
                    "2)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (1, 1, 'MXN', 'Peso', '-1', '-1', "
                    "'Pesos'), (2, 1, 'USD', 'Dólar', '-1', '0', 'Dólares'), (3, 1, 'EUR', "
                    "'Euro', '0', '0', 'Euros'), (4, 2, 'USD', 'Dólar', '-1', '-1', 'Dólares')");
        IniciarSesionPrueba(1);
        ventana.tbitemMainPos->TomarMonedaCliente(Sesion().MonedaBase().IdMoneda);
    }

    // A rate row as it is stored: "dd/mm/yyyy hh:mm:ss" dates, web id 0 for a captured one.
    void Tasa(int id, double valor, const char* fecha, const char* clave = "USD", int empresa = 1,
        int idWeb = -1) const
    {
        TConsulta consulta(DatosBrivalaVR(),
            "INSERT INTO IdsTiposCambio VALUES (:PId, :PValor, :PFecha, :PEmpresa, :PClave, "
            ":PWeb)");
        consulta.ParamByName("PId").SetAsInteger(id);
        consulta.ParamByName("PValor").SetAsFloat(valor);
        consulta.ParamByName("PFecha").SetAsString(fecha);
        consulta.ParamByName("PEmpresa").SetAsInteger(empresa);
        consulta.ParamByName("PClave").SetAsString(clave);
        consulta.ParamByName("PWeb").SetAsInteger(idWeb < 0 ? id : idWeb);
        consulta.ExecSQL();
    }

    TMoneda Moneda(int id) const { return LNMonedas::ObtenerMonedaPorIdMoneda(id); }

    QStringList Tasas() const
    {
        return bd.Filas("SELECT IdTipoCambio, Valor, FechaAplica, IdEmpresa, ClaveMoneda, "
                        "IdTipoCambioWeb FROM IdsTiposCambio ORDER BY 1");
    }

    bool PanelAbierto() const { return !ventana.RecValorTipoCambio->isHidden(); }

    TVentaEnCurso& General() const { return ventana.tbitemMainPos->Venta(); }
    TVentaEnCurso& Agil() const { return ventana.tbiVentaAgil->Venta(); }

    // The general sale's customer pays in dollars, at today's 17.5 (rate row 4).
    void EnDolares() const
    {
        Tasa(4, 17.5, "05/03/2024 07:00:00");
        ventana.tbitemMainPos->TomarMonedaCliente(2);
        ASSERT_EQ(General().MonedaVenta.Clave, "USD");
        ASSERT_EQ(General().ValorTipoCambioVenta, 17.5);
    }

    TRelojFijo reloj { QDateTime(QDate(2024, 3, 5), QTime(12, 0)) };
    ContestadorMensajes mensajes;
};
