#pragma once

#include "BaseDatosTemporal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/FakeCentral.h"
#include "services/Credenciales.h"
#include "shell/unidadTovanel.h"

#include <gtest/gtest.h>

// A station on a fresh database with its main window, a fake central service that the service
// calls reach, and "juan" typed on the log-in page with surrounding blanks.
class EstacionPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Abrir();
        central.Apuntar();
        EstablecerCredencialesServicio({ " Cuenta1 ", " Juan ", " secreta " });
        EstadoSincronizacion().EmpezarDescarga();
    }

    // Juan's configuration row linked to seller 20, whose register "Caja 1" belongs to the seller
    // user 7.
    void JuanConVendedor() const
    {
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, "
                    "IdVendedorAsociado, NumeroCaja) VALUES ('juan', 'secreta', 'cuenta1', 20, "
                    "'Caja 1')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, "
                    "IdUsuarioVendedor, TipoCaja) VALUES (20, 1, 'Caja 1', '7', 1)");
    }

    // The operations the fake received, in order.
    QStringList Operaciones() const
    {
        QStringList operaciones;
        for (const PeticionRecibida& p : central.Peticiones())
            operaciones.append(p.operacion);
        return operaciones;
    }

    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    FakeCentral central;
};
