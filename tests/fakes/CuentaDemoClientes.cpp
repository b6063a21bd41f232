/*
 * Answers the customer operations of the demo service: states by country, cities by state, whether
 * a customer number is taken, and creating or changing a customer. Entero and Texto read the
 * request's parameters, and replies are built by Respuesta for lists and by Contestar for single
 * results, both of which refuse wrong credentials. The taken numbers are the state that lives
 * across requests, and the handlers that check and add them hold it through a shared pointer.
 */
#include "CuentaDemo.h"

#include "services/Respuesta.h"
#include "services/wsCiudades.h"
#include "services/wsEstados.h"

#include <mutex>

using namespace CuentaDemo;

namespace {

struct TEstadoDemo {
    int id;
    const char* nombre;
    std::vector<std::pair<int, const char*>> ciudades;
};

// México's states offered by the demo, each with a few municipalities.
const std::vector<TEstadoDemo> Estados = {
    { 19, "Nuevo León",
        { { 1901, "Monterrey" }, { 1902, "San Pedro Garza García" }, { 1903, "Guadalupe" } } },
    { 14, "Jalisco", { { 1401, "Guadalajara" }, { 1402, "Zapopan" } } },
    { 9, "Ciudad de México", { { 901, "Benito Juárez" }, { 902, "Coyoacán" } } },
};
constexpr int IdMexico = 1;

// An absent or non-numeric parameter gives 0, which is no id in the tables here, so the lookup
// comes back empty.
int Entero(const PeticionRecibida& p, const char* nombre)
{
    const ParametroRecibido* parametro = p.Parametro(QLatin1String(nombre));
    return parametro ? parametro->texto.trimmed().toInt() : 0;
}

QString Texto(const PeticionRecibida& p, const char* nombre)
{
    const ParametroRecibido* parametro = p.Parametro(QLatin1String(nombre));
    return parametro ? parametro->texto.trimmed() : QString();
}

// A list answer: the status element, then the rows for the demo credentials.
template <class T>
RespuestaFake Respuesta(const QString& operacion, const PeticionRecibida& p, std::vector<T> filas)
{
    T estado;
    const bool valida = CredencialesValidas(p);
    estado.IdRespuesta = valida ? 0 : 1;
    estado.MensajeRespuesta = valida ? Exito : Rechazo;
    std::vector<T> lista { estado };
    if (valida)
        lista.insert(lista.end(), filas.begin(), filas.end());
    return RespuestaFake::Con(operacion, lista);
}

std::vector<wsEstados::clEstado> EstadosDe(int idPais)
{
    std::vector<wsEstados::clEstado> filas;
    for (const TEstadoDemo& e : Estados) {
        // The demo has states for México alone; another country stops the loop at once and yields
        // no rows.
        if (idPais != IdMexico)
            break;
        wsEstados::clEstado estado;
        estado.IdEstado = e.id;
        estado.IdPais = IdMexico;
        estado.Nombre = QString::fromUtf8(e.nombre);
        estado.NombrePais = QStringLiteral("México");
        filas.push_back(estado);
    }
    return filas;
}

std::vector<wsCiudades::clCiudad> CiudadesDe(int idEstado)
{
    std::vector<wsCiudades::clCiudad> filas;
    // State 14 gives Guadalajara and Zapopan, and an unknown state gives an empty list.
    for (const TEstadoDemo& e : Estados)
        for (const auto& [id, nombre] : e.ciudades)
            if (e.id == idEstado) {
                wsCiudades::clCiudad ciudad;
                ciudad.IdCiudad = id;
                ciudad.IdEstado = e.id;
                ciudad.Nombre = QString::fromUtf8(nombre);
                ciudad.NombreEstado = QString::fromUtf8(e.nombre);
                ciudad.IdPais = IdMexico;
                ciudad.NombrePais = QStringLiteral("México");
                filas.push_back(ciudad);
            }
    return filas;
}

// The customer numbers the demo service knows: those it downloads (C001 to C011) and those
// created through it during the run.
struct TNumerosDemo {
    // Both methods take this lock. It is not recursive, so Agregar repeats the search itself
    // instead of calling Tomado, which would lock it a second time.
    std::mutex cerrojo;
    QStringList numeros;

    bool Tomado(const QString& numero)
    {
        const std::lock_guard guarda(cerrojo);
        return numeros.contains(numero, Qt::CaseInsensitive);
    }
    // Searches and appends under one lock, so of two simultaneous requests for the same new number
    // one gets true and the other false. Case is ignored: c001 collides with C001.
    bool Agregar(const QString& numero)
    {
        const std::lock_guard guarda(cerrojo);
        if (numeros.contains(numero, Qt::CaseInsensitive))
            return false;
        numeros.append(numero);
        return true;
    }
};

// Replaces the given result when the credentials are wrong, but cannot undo what a handler did
// before the call, so a handler that changes state must check them first.
RespuestaFake Contestar(const QString& operacion, const PeticionRecibida& p, respuesta r)
{
    if (!CredencialesValidas(p))
        r = respuesta { 1, Rechazo, QString() };
    return RespuestaFake::Con(operacion, r);
}

}

void CuentaDemo::CargarClientes(FakeCentral& central)
{
    auto numeros = std::make_shared<TNumerosDemo>();
    for (int i = 1; i <= 11; ++i)
        numeros->numeros.append(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
    central.Manejar("wsEstados.asmx", "ObtenerEstadosPorPais", [](const PeticionRecibida& p) {
        return Respuesta("ObtenerEstadosPorPais", p, EstadosDe(Entero(p, "IdPais")));
    });
    central.Manejar("wsCiudades.asmx", "ObtenerCiudadesPorEstado", [](const PeticionRecibida& p) {
        return Respuesta("ObtenerCiudadesPorEstado", p, CiudadesDe(Entero(p, "IdEstado")));
    });
    central.Manejar(
        "wsClientes.asmx", "ExisteClientePorNumero", [numeros](const PeticionRecibida& p) {
            const bool tomado = numeros->Tomado(Texto(p, "Numero"));
            return Contestar("ExisteClientePorNumero", p,
                respuesta { 0, Exito, tomado ? QStringLiteral("True") : QStringLiteral("False") });
        });
    FakeCentral* servicio = &central;
    central.Manejar("wsClientes.asmx", "AgregarClienteRetornaIdCliente",
        [numeros, servicio](const PeticionRecibida& p) {
            const QString operacion = QStringLiteral("AgregarClienteRetornaIdCliente");
            // The credentials are tested first, so a refused request does not reserve the number,
            // and Contestar then replaces the message with the refusal. The customer id is drawn
            // after Agregar succeeds, so a duplicate does not use one up.
            if (!CredencialesValidas(p) || !numeros->Agregar(Texto(p, "numeroCliente")))
                return Contestar(operacion, p,
                    respuesta { 1, QStringLiteral("El número de cliente ya existe"), QString() });
            return Contestar(operacion, p,
                respuesta { 0, Exito, QString::number(servicio->SiguienteId("clientes", 100)) });
        });
    // Both changes are acknowledged without touching the number list. The handlers may keep the
    // bare pointer because it points to string literals, which live as long as the program.
    for (const char* operacion : { "ModificarCliente", "ModificarEstatusCliente" })
        central.Manejar("wsClientes.asmx", operacion, [operacion](const PeticionRecibida& p) {
            return Contestar(
                QString::fromLatin1(operacion), p, respuesta { 0, Exito, QStringLiteral("True") });
        });
}
