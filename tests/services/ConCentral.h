#pragma once

#include "fakes/FakeCentral.h"
#include "services/Credenciales.h"

#include <gtest/gtest.h>

// Fixture of the service tests: a fresh fake central service that the SOAP layer points at,
// and log-in credentials typed with surrounding blanks.
class ConCentral : public testing::Test {
protected:
    void SetUp() override
    {
        central.Apuntar();
        EstablecerCredencialesServicio({ " Cuenta1 ", "cajero\t", " secreta " });
    }

    // The one request the fake received.
    PeticionRecibida UnicaPeticion() const
    {
        const std::vector<PeticionRecibida> peticiones = central.Peticiones();
        EXPECT_EQ(peticiones.size(), 1u);
        return peticiones.empty() ? PeticionRecibida() : peticiones.front();
    }

    static QString Texto(const PeticionRecibida& p, const QString& nombre)
    {
        const ParametroRecibido* parametro = p.Parametro(nombre);
        return parametro ? parametro->texto : QStringLiteral("<ausente>");
    }

    FakeCentral central;
};
