/*
 * Checks how a company record from the web service is inserted into IdsEmpresa. One test writes to
 * a temporary database and reads the rows back; the other swaps the connection for a recorder and
 * compares the SQL and its parameters. Both start from the same sample company.
 */
#include "masterdata/CDEmpresasAlta.h"

#include "core/BaseDatosTemporal.h"
#include "core/ControladorGrabador.h"
#include "services/wsEmpresas.h"

#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

wsEmpresas::clEmpresa Empresa()
{
    wsEmpresas::clEmpresa e;
    e.IdEmpresa = 5;
    // The apostrophe must reach the table intact; customer names, by contrast, lose theirs when
    // downloaded.
    e.RazonSocial = "Abarrotes O'Hara";
    e.Rfc = "AAA010101AAA";
    e.Calle = "Reforma";
    e.NoExt = "10";
    e.Colonia = "Centro";
    e.Ciudad = "Puebla";
    e.Municipio = "Puebla";
    e.Telefono1 = "5550001";
    // Filled in only to show that it is dropped: the Telefono column takes Telefono1.
    e.Telefono2 = "no se guarda";
    e.RegimenFiscal = "General";
    e.CP = "72000";
    e.CorreoContacto = "a@b.mx";
    e.Estado = "Pue";
    e.Nombre = "Abarrotes";
    e.IdMoneda = 1;
    e.IdTipoLicencia = 2;
    e.NumeroDecimales = 3;
    e.ClaveRegimenFiscal = "601";
    return e;
}

TEST(CDEmpresasAlta, InsertarGuardaLosMiembrosConSusComillas)
{
    BaseDatosTemporal bd;
    EXPECT_FALSE(CDEmpresas::ExisteEmpresa(5));

    // The second company differs only in its id and the global invoicing flag, stored as -1
    // instead of 0. The local keys 1 and 2 come from the engine, not from the record.
    wsEmpresas::clEmpresa global = Empresa();
    global.IdEmpresa = 6;
    global.FacturacionGlobal = true;
    CDEmpresas::InsertarEmpresa(Empresa());
    CDEmpresas::InsertarEmpresa(global);

    EXPECT_TRUE(CDEmpresas::ExisteEmpresa(5));
    EXPECT_EQ(bd.Filas("SELECT IdEmpresaLocal, IdEmpresa, RazonSocial, RFC, Calle, NoExt, Colonia, "
                       "Ciudad, Municipio, Telefono, RegimenFiscal, CP, CorreoContacto, Estado, "
                       "Nombre, IdMoneda, IdTipoLicencia, NumeroDecimales, FacturacionGlobal, "
                       "ClaveRegimenFiscal FROM IdsEmpresa ORDER BY IdEmpresa"),
        QStringList({ "1|5|Abarrotes O'Hara|AAA010101AAA|Reforma|10|Centro|Puebla|Puebla|5550001|"
                      "General|72000|a@b.mx|Pue|Abarrotes|1|2|3|0|601",
            "2|6|Abarrotes O'Hara|AAA010101AAA|Reforma|10|Centro|Puebla|Puebla|5550001|"
            "General|72000|a@b.mx|Pue|Abarrotes|1|2|3|-1|601" }));
}

TEST(CDEmpresasAlta, SQLServerDejaLaClaveLocalAlMotorSinIdentityInsert)
{
    TGrabacion grabacion;
    // The engine is chosen before the connection opens, so the insert is built for SQL Server.
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));

    CDEmpresas::InsertarEmpresa(Empresa());

    DatosBrivalaVR().Cerrar();
    // The log must hold this one statement and nothing else: IdEmpresaLocal is not among the
    // columns, so there is no need to switch IDENTITY_INSERT on and off. Values travel as
    // parameters, which is why the apostrophe needs no escaping.
    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Ejecutar INSERT INTO IdsEmpresa (IdEmpresa, RazonSocial, RFC, Calle, NoExt, "
                      "Colonia, Ciudad, Municipio, Telefono, RegimenFiscal, CP, CorreoContacto, "
                      "Estado, Nombre, IdMoneda, IdTipoLicencia, NumeroDecimales, "
                      "FacturacionGlobal, ClaveRegimenFiscal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?) [5, Abarrotes O'Hara, AAA010101AAA, Reforma, "
                      "10, Centro, Puebla, Puebla, 5550001, General, 72000, a@b.mx, Pue, "
                      "Abarrotes, 1, 2, 3, 0, 601]" }));
}

}
