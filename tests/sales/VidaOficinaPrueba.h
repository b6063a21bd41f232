#pragma once

#include "fakes/VentasCentrales.h"
#include "sales/CDPedidos.h"
#include "sales/VentaPagadaPrueba.h"
#include "support/ConexionPrueba.h"
#include "support/SesionPrueba.h"

// Register 1 of warehouse 3 with Juan signed in and a central office that keeps sales, for the
// tests of a sale's office life: its upload, its payments, its reconciliation.
class VidaOficinaPrueba : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        CargarMotorPrueba(1);
    }

    // The sale as the sale execution stores it; its local id.
    int Guardar()
    {
        const TRespuesta r = CDPedidos::GeneraVenta(venta, enCurso);
        EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
        return enCurso.IdVentaActual;
    }

    // The upload steps of the manual synchronisation.
    static void Sincronizar()
    {
        CDPedidos::EnviarPedidosPendientes();
        CDPedidos::EnviarVentasAPosDemanda();
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
};
