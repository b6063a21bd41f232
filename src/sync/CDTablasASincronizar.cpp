#include "sync/CDTablasASincronizar.h"

#include "app/database/BaseDatosLocal.h"
#include "app/Logs.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/database/TransaccionBD.h"
#include "app/unidadTovanel.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace {

QList<QCheckBox*> Casillas()
{
    return frmTovanel->tbitemConfPrincipal->TablasSincronizacionAutomatica();
}

void Sembrar()
{
    EnTransaccion([] {
        TConsulta consulta(DatosBrivalaVR(),
            "INSERT INTO IdsTablasAActualizar (Nombre, Valor) values (:PNombre, :PValor)");
        for (const QCheckBox* casilla : Casillas()) {
            consulta.ParamByName("PNombre").SetAsString(casilla->text());
            consulta.ParamByName("PValor").SetAsString(BoolToStr(casilla->isChecked()));
            consulta.ExecSQL();
        }
    });
}

void Cargar(TConsulta& filas)
{
    const QList<QCheckBox*> casillas = Casillas();
    for (; !filas.Eof(); filas.Next()) {
        const QString nombre = filas.FieldByName("Nombre").AsString();
        for (QCheckBox* casilla : casillas) {
            if (casilla->text() == nombre)
                casilla->setChecked(filas.FieldByName("Valor").AsBoolean());
        }
    }
}

void Informar(const QString& texto)
{
    ShowMessage(texto);
    EscribirLogExcepciones(texto);
}

}

namespace CDTablasASincronizar {

void CargarInfoTablasParaSincronizar()
{
    EjecutarEnHiloPrincipal([] {
        try {
            TConsulta filas(DatosBrivalaVR(), "SELECT Nombre, Valor FROM IdsTablasAActualizar");
            filas.Open();
            if (filas.IsEmpty())
                Sembrar();
            else
                Cargar(filas);
        } catch (const std::exception& e) {
            Informar(NombreClase(e)
                + " Error al insertar/actualizar tablas para sinc. automático : " + MensajeDe(e));
        }
    });
}

void GuardarTablasASincronizar()
{
    EjecutarEnHiloPrincipal([] {
        try {
            TConsulta consulta(DatosBrivalaVR(),
                "UPDATE IdsTablasAActualizar SET Valor = :PValor WHERE Nombre = :PNombre");
            for (const QCheckBox* casilla : Casillas()) {
                consulta.ParamByName("PValor").SetAsString(BoolToStr(casilla->isChecked()));
                consulta.ParamByName("PNombre").SetAsString(casilla->text());
                consulta.ExecSQL();
            }
        } catch (const std::exception& e) {
            Informar(NombreClase(e) + " Error al guardar tablas a actualizar : " + MensajeDe(e));
        }
    });
}

}
