#include "sync/SincronizacionCompleta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/TransaccionBD.h"
#include "app/login/LNPermisos.h"
#include "app/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNEstatusPedido.h"
#include "services/wsSeguridad.h"
#include "sync/LNControl.h"

#include <QDateTime>

void ActualizaBaseCompleta(bool Completa)
{
    try {
        EnTransaccion([Completa] {
            // Any answer means the services are reachable; a failed call ends the run.
            wsSeguridad::GetwsSeguridadSoap().ValidaCredencialesUsuario();
            LNEstatusPedido::InsertarDatosEstatusPedido(Completa);
            LNPermisos::InsertarDatosPermisos();
            LNControl::ActualizarValorFechaSincronizacion(
                DateTimeToTexto(QDateTime::currentDateTime()),
                CDControl::ClaveUltimaSincronizacion);
        });
        LNControl::ObtenerFechaUltimaSinc();
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error Sincronización Completa : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ErrorDescarga = true;
        EjecutarEnHiloPrincipal([] { OperacionEnCurso = false; });
        ShowMessage(texto);
    }
}

void CambiaEstatusControl(
    const QString& Usuario, const QString& Licencia, int Sincronizando, const QString& Password)
{
    if (MotorBaseDatos != 2)
        return;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "UPDATE IdsConfiguracion SET Sincronizando= :Sincronizando WHERE Usuario= :Usuario AND "
            "Licencia= :Licencia AND Password= :Password");
        consulta.ParamByName("Sincronizando").SetAsInteger(Sincronizando);
        consulta.ParamByName("Usuario").SetAsString(NormalizarUsuario(Usuario));
        consulta.ParamByName("Licencia").SetAsString(NormalizarLicencia(Licencia));
        consulta.ParamByName("Password").SetAsString(NormalizarPassword(Password));
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        const QString texto
            = "Error al actualizar estatus de sincronización motivo: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}
