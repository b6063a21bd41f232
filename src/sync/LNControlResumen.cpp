/*
 * Compares local row counts with those of the web service and passes the result to hooks that
 * display it. ValidarRegistrosLocalVSWeb checks for internet, empties the list, lets Comparar
 * build the rows on the calling thread and hands them to Mostrar with the last stamp. Failures
 * take the other way out, through Desocupar and a message. Hook calls go through the main thread.
 */
#include "sync/LNControl.h"

#include "core/Logs.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"
#include "sync/LNConfiguracionesConteo.h"

#include <stdexcept>
#include <vector>

namespace {

const QString TextoError = QStringLiteral("Ocurrio un error al consultar el resumen de "
                                          "sincronizacion");

// The refused or missing answer of the count service.
class ERespuestaConteo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TResumen {
    std::vector<TFilaResumenSincronizacion> Filas;
    // Kept apart from Filas because mode 2 also lists catalogues that agree, so the row count
    // alone cannot tell.
    bool Iguales = true;
};

// The catalogues of the web answer with both counts: every one in mode 2, the differing ones
// otherwise.
TResumen Comparar(int modo)
{
    const soap::RespuestaLista<wsComercial::clTablas> respuesta
        = wsComercial::GetwsComercialSoap().ObtenerCantidadRegistrosTablas();
    if (!respuesta.Correcta())
        throw ERespuestaConteo(TextoRedParaLog(respuesta.Mensaje()).toStdString());
    TResumen resumen;
    for (const wsComercial::clTablas& tabla : respuesta.Filas()) {
        // Only tables named in the web answer are counted here.
        const int local = LNConfiguraciones::ObtenerConteoRegistrosTabla(tabla.Tabla);
        const bool difiere = local != tabla.Registros;
        if (difiere)
            resumen.Iguales = false;
        // With 120 local rows and 125 on the web the row is listed in either mode; with 80 and 80
        // it is listed in mode 2 only.
        if (difiere || modo == 2)
            resumen.Filas.push_back({ tabla.Tabla, local, tabla.Registros });
    }
    return resumen;
}

// Takes two texts because they can differ: the log keeps the original error even when the message
// shown is a friendlier one.
void Fallo(const QString& mensajeCaja, const QString& lineaLog)
{
    EscribirLogExcepciones(lineaLog);
    EjecutarEnHiloPrincipal([] { GanchosResumenSincronizacion().Desocupar(); });
    ShowMessage(mensajeCaja);
}

}

TGanchosResumenSincronizacion& GanchosResumenSincronizacion()
{
    // The hooks have no defaults in their struct, and calling an empty std::function throws, so
    // do-nothing ones are given here in the order of the members.
    static TGanchosResumenSincronizacion ganchos {
        [] {},
        [](int, const std::vector<TFilaResumenSincronizacion>&, bool, const QString&) {},
        [] {},
    };
    return ganchos;
}

namespace LNControl {

void ValidarRegistrosLocalVSWeb(int Modo)
{
    if (!CheckInternet()) {
        EjecutarEnHiloPrincipal([] { GanchosResumenSincronizacion().Desocupar(); });
        ShowMessage("El sistema no cuenta con conexión a internet en este momento");
        return;
    }
    try {
        EjecutarEnHiloPrincipal([] { GanchosResumenSincronizacion().Vaciar(); });
        const TResumen resumen = Comparar(Modo);
        const QString sello = ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion);
        EjecutarEnHiloPrincipal([&] {
            GanchosResumenSincronizacion().Mostrar(Modo, resumen.Filas, resumen.Iguales, sello);
        });
    } catch (const ERespuestaConteo& e) {
        // This handler has to stay ahead of the std::exception one, its base class, or it would
        // not be reached.
        const QString texto = TextoError + " " + MensajeDe(e);
        Fallo(texto, texto);
    } catch (const std::exception& e) {
        const QString mensaje = MensajeDe(e);
        const QString linea = TextoError + ": " + mensaje;
        // The outage is recognised by a fragment of the error text, so an error worded differently
        // gets the general message instead.
        if (mensaje.contains("elemento de nivel superior"))
            Fallo("No fue posible conectarse con el sevicio web ya que está temporalmente fuera "
                  "de linea, favor de intentarlo mas tarde",
                linea);
        else
            Fallo(TextoError + " " + mensaje, linea);
    }
}

}
