#include "core/manager/PuertaClaveGerente.h"

#include "core/EntornoApp.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/Reloj.h"
#include "screens/DialogosGerente.h"
#include "screens/PanelClaveGerente.h"
#include "shell/unidadTovanel.h"

#include "support/PermisosArchivo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace {

class PuertaClaveGerenteTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ventana.reset();
        DatosBrivalaVR().Cerrar();
    }

    // The window of a start on the same program folder.
    void Arrancar()
    {
        ventana.reset();
        DatosBrivalaVR().Cerrar();
        ventana = std::make_unique<TfrmTovanel>();
        ventana->DialogosGerente->AbrirDialogoPantalla(TDialogosGerente::CorteCaja);
    }

    // Types the key in the cash cut's manager dialog and returns the dialog's answer.
    QString Clave(const QString& clave)
    {
        TPanelClaveGerente* panel = ventana->DialogosGerente->recfondoModoGerente;
        panel->Clave->setText(clave);
        panel->Aceptar->click();
        return panel->Error->text();
    }

    EntornoApp entorno;
    std::unique_ptr<TfrmTovanel> ventana;
};

// The count and the wait still to run at the last wrong key are kept in a private file: the next
// start waits them out on its own monotonic clock, which begins anew.
TEST_F(PuertaClaveGerenteTest, UnReinicioNoBorraLaEspera)
{
    const TRelojMonotonoFijo reloj(50000000);
    Arrancar();
    for (int intento = 1; intento <= 5; ++intento)
        ASSERT_EQ(Clave("Zq9x"), "¡La Clave gerente no es correcta!") << intento;
    // 10 s after the fifth wrong key, 30 - 10 = 20 s are left.
    FijarRelojMonotono(50000000 + 10000);
    EXPECT_EQ(Clave("Zq9x"), "Demasiadas claves incorrectas. Intente de nuevo en 20 segundos.");
    EXPECT_EQ(PermisosDe(entorno.Archivo(ArchivoEsperaClaveGerente)), 0600);

    FijarRelojMonotono(1000);
    Arrancar();
    // Kept at the fifth wrong key: the whole 30 s, counted from this start.
    EXPECT_EQ(Clave("Zq9x"), "Demasiadas claves incorrectas. Intente de nuevo en 30 segundos.");
    FijarRelojMonotono(1000 + 30000);
    EXPECT_EQ(Clave("Zq9x"), "¡La Clave gerente no es correcta!");
    // The sixth wrong key in a row: 60 s.
    EXPECT_EQ(Clave("Zq9x"), "Demasiadas claves incorrectas. Intente de nuevo en 60 segundos.");
}

// A count kept at the largest number, or beyond it, keeps the lock-out: the next wrong key waits
// the longest wait instead of wrapping around to no count at all.
TEST_F(PuertaClaveGerenteTest, UnaCuentaEnormeNoLevantaLaEspera)
{
    for (const QByteArray& guardada :
        { QByteArray("2147483647 0"), QByteArray("99999999999999999999999 0") }) {
        SCOPED_TRACE(guardada.toStdString());
        const TRelojMonotonoFijo reloj(70000000);
        entorno.EscribirArchivo(ArchivoEsperaClaveGerente, guardada);
        Arrancar();

        EXPECT_EQ(Clave("Zq9x"), "¡La Clave gerente no es correcta!");
        EXPECT_EQ(
            Clave("Zq9x"), "Demasiadas claves incorrectas. Intente de nuevo en 900 segundos.");
        FijarRelojMonotono(70000000 + 899000);
        EXPECT_EQ(Clave("Zq9x"), "Demasiadas claves incorrectas. Intente de nuevo en 1 segundos.");
    }
}

}
