/*
 * Loads the context a sale works in: the sale and return registers, the default client, the
 * sellers and the printing choices. The loaders start from the current user's row in
 * IdsConfiguracion, which names the registers, and go on to the register, client or seller data.
 * Results go to shared state such as CajaVentaActual, CajaDevolucionActual, the session and the
 * station, and to the screen through hooks run on the main thread. The session's company must be
 * set first, and ObtenerSerieFolioVenta must run before CargarComboVendedores, which reads the
 * register it loads.
 */
#include "app/settings/ContextoVenta.h"

#include "app/AvisoErrores.h"
#include "app/ConfiguracionEstacion.h"
#include "app/GanchosVentana.h"
#include "app/Logs.h"
#include "app/Sesion.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/login/UsuarioNormalizado.h"
#include "app/registers/CDCajas.h"
#include "app/registers/LNCajas.h"
#include "app/settings/GanchosConfiguracion.h"
#include "cashoffice/EstadoDevoluciones.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDClientesVenta.h"
#include "masterdata/CDVendedores.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/GanchosImpresion.h"
#include "printing/RemisionUsuario.h"
#include "sales/VentaEnCurso.h"

namespace {

// A column of the user's row of IdsConfiguracion; empty without a row.
QString ColumnaDelUsuario(const char* columna)
{
    // A column name cannot be bound as a parameter, so it is placed in the SQL text. Pass only
    // names fixed in the code, as the callers here do; the user name is bound.
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsConfiguracion WHERE Usuario = :Usuario")
            .arg(QLatin1String(columna)));
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName(columna).AsString();
}

// Returns the query already open, so the caller can test IsEmpty or read the requested columns at
// once. The register is matched by name alone, while the sale and return loaders below also filter
// by type and company.
TConsulta RegistroCaja(const char* columnas, const QString& caja)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsInformacionVendedor WHERE Caja = :Caja")
            .arg(QLatin1String(columnas)));
    consulta.ParamByName("Caja").SetAsString(caja);
    consulta.Open();
    return consulta;
}

// The non-empty heading lines replace those shown; the observations replace the previous ones
// so that loading twice does not repeat them.
void CargarEncabezadoRemision(const TConsulta& fila)
{
    QStringList lineas;
    for (int i = 1; i <= 7; ++i)
        lineas << fila.FieldByName(QStringLiteral("Linea%1").arg(i)).AsString().trimmed();
    // The lines are passed on with their blanks trimmed and with the empty ones still in place, so
    // each keeps its position from 1 to 7.
    RemisionUsuario().Cargar(lineas, fila.FieldByName("Observaciones").AsString());
}

}

namespace CDConfiguracion {

// Goes from the user's row to the register name and from there to the register, which becomes
// CajaVentaActual. An error is reported and leaves the previous register in place, because the
// assignment comes last.
void ObtenerSerieFolioVenta()
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = 1 AND "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("Caja").SetAsString(ColumnaDelUsuario("NumeroCaja"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        // No match stores a blank register, so that one loaded earlier for another user or company
        // is not used by mistake.
        CajaVentaActual = consulta.IsEmpty() ? TCaja() : CDCajas::LeerCaja(consulta);
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error Obtener Serie y Folio Venta : " + MensajeDe(e));
    }
}

// Works like ObtenerSerieFolioVenta but for type 2 registers, and in two steps: the name gives the
// id, and the id gives the full register. An error here is only logged.
void ObtenerCajaDevolucion()
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT IdCaja FROM IdsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = 2 AND "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("Caja").SetAsString(ColumnaDelUsuario("NumeroCajaDevolucion"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        CajaDevolucionActual = consulta.IsEmpty()
            ? TCaja()
            : LNCajas::ObtenerCajaPorIdCaja(
                  consulta.FieldByName("IdCaja").AsInteger(), Sesion().IdEmpresaActual());
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error Obtener Caja Devolucion : " + MensajeDe(e));
    }
}

// Tipo 1 asks about the user's sale register, and any other value about the return register.
bool ValidarUsaSerieFolio(int Tipo)
{
    const QString caja = ColumnaDelUsuario(Tipo == 1 ? "NumeroCaja" : "NumeroCajaDevolucion");
    // Only the text "0" means no. The "-1" written by InsertarCajaVendedor gives true, and so does
    // the empty text read when no register matches.
    return RegistroCaja("UsaSerieFolio", caja).FieldByName("UsaSerieFolio").AsString() != "0";
}

// Has three outcomes: without a register nothing changes; a register without a default client
// clears the sale's client and focuses the client box; otherwise the client is loaded and the
// scanner box gets the focus.
void ObtenerClienteDefaultParaVenta(TVentaEnCurso& Venta)
{
    try {
        const QString caja = ColumnaDelUsuario("NumeroCaja");
        const TConsulta registro = RegistroCaja("IdClienteDefault", caja);
        if (registro.IsEmpty())
            return;
        const int idCliente = registro.FieldByName("IdClienteDefault").AsInteger();
        if (idCliente <= 0) {
            Venta.IdClienteVenta = 0;
            EjecutarEnHiloPrincipal([] { GanchosVentana().EnfocarCliente(); });
            return;
        }
        TConsulta cliente(DatosBrivalaVR(),
            "SELECT PrecioProducto, RazonSocial, NumeroCliente, IdMoneda  FROM "
            "IdsClientes WHERE CIDCliente = :CIDCliente AND IdEmpresa =:IdEmpresa");
        cliente.ParamByName("CIDCliente").SetAsInteger(idCliente);
        cliente.ParamByName("IdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        cliente.Open();
        // A client id that the current company does not have leaves the sale's client unchanged,
        // yet the focus still moves to the scanner.
        if (!cliente.IsEmpty()) {
            const TClienteVentaMostrado mostrado = CDClientes::MostrarClienteVenta(Venta,
                idCliente, cliente.FieldByName("NumeroCliente").AsString(),
                cliente.FieldByName("RazonSocial").AsString(),
                cliente.FieldByName("PrecioProducto").AsInteger(),
                cliente.FieldByName("IdMoneda").AsInteger());
            // The client's data is prepared on the calling thread; only showing it needs the main
            // thread.
            EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarClienteVenta(mostrado); });
        }
        EjecutarEnHiloPrincipal([] { GanchosVentana().EnfocarEscaner(); });
    } catch (const std::exception& e) {
        EjecutarEnHiloPrincipal(
            [&] { Informar(NombreClase(e) + " Error Obtener Cliente Default : " + MensajeDe(e)); });
    }
}

// Handles two separate choices: the session's seller comes from the user's row, while the one
// selected in the list is the seller of the current sale register. Errors are not caught here and
// reach the caller.
void CargarComboVendedores()
{
    // Reset first, so a user without a row, or a query that fails, does not keep the seller of an
    // earlier load.
    CambiarSesion().ElegirVendedor(0);
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor(
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario COLLATE "
            "NOCASE",
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario"));
    consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
    consulta.Open();
    if (!consulta.IsEmpty())
        CambiarSesion().ElegirVendedor(consulta.FieldByName("IdVendedorAsociado").AsInteger());
    QStringList nombres;
    // Stays -1, meaning no selection, when no seller matches the register.
    int seleccionado = -1;
    for (const TVendedor& v :
        CDVendedores::ObtenerVendedoresPorIdEmpresa(Sesion().IdEmpresaActual())) {
        // The size before the append is the index this name is about to get: with two names
        // already in the list, the match is 2.
        if (v.IdVendedorWeb == CajaVentaActual.IdInfoVendedor)
            seleccionado = int(nombres.size());
        nombres.append(v.NombreUsuario);
    }
    EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarVendedores(nombres, seleccionado); });
}

// Reads the user's row once and spreads it over the station, the delivery note and the screen.
// Without a row everything stays as it was.
void CargaMetodosDeImpresion()
{
    try {
        TConsulta fila(DatosBrivalaVR(), "SELECT * FROM IdsConfiguracion WHERE Usuario = :Usuario");
        fila.ParamByName("Usuario").SetAsString(UsuarioActual());
        fila.Open();
        if (fila.IsEmpty())
            return;
        bool remision = false;
        bool ticket = false;
        // "Ticket,Remisión" sets both flags. Each piece is searched, not compared whole, so blanks
        // around a name do no harm; an empty column gives one empty piece and sets neither.
        for (const QString& metodo : fila.FieldByName("TipoImpresion").AsString().split(u',')) {
            if (metodo.contains(QStringLiteral("Remisión")))
                remision = true;
            else if (metodo.contains(QStringLiteral("Ticket")))
                ticket = true;
        }
        CambiarEstacion().SumarMetodosImpresion(ticket, remision);
        // The heading is loaded only when delivery notes are chosen, but the logo below is loaded
        // either way. Bytes that are not an image give a null QImage.
        if (remision)
            CargarEncabezadoRemision(fila);
        RemisionUsuario().CargarLogo(QImage::fromData(fila.FieldByName("LogoEmpresa").AsBytes()));
        // These values are read before the switch to the main thread, so the lambda works on plain
        // copies and not on the open query.
        const QString impresora = fila.FieldByName("ImpresoraTicket").AsString();
        // Only the exact lower-case text "true" turns the details on.
        const bool detalles = fila.FieldByName("DetallesCorteCaja").AsString() == "true";
        const QString tiempo = fila.FieldByName("TiempoSincronizacion").AsString();
        EjecutarEnHiloPrincipal([&] {
            // The text "NA" and a printer this station does not list both leave the chosen printer
            // as it is.
            if (impresora != "NA" && GanchosImpresion().Impresoras().contains(impresora))
                GanchosImpresion().ElegirImpresora(impresora);
            GanchosConfiguracion().MostrarDetallesCorteCaja(detalles);
            // The column holds milliseconds as text, so "60000" becomes 60000; an empty one falls
            // back to the interval given by the settings hook.
            IntervaloSincronizacionMs = tiempo.isEmpty()
                ? GanchosConfiguracion().IntervaloSincronizacion()
                : tiempo.toLongLong();
        });
    } catch (const std::exception& e) {
        EjecutarEnHiloPrincipal([&] {
            Informar(NombreClase(e) + " Error al obtener métodos de impresión : " + MensajeDe(e));
        });
    }
}

}
