/*
 * Builds envelopes by joining bytes around two fixed halves, and turns a received reply into a
 * result or an exception. Both ways of reading meet in the overload that takes a TRespuestaSoap.
 * It finishes the reception first and then judges the body in order: nothing in it, a fault,
 * another operation, no result, and last the value. A list result needs no reading at that last
 * step, because its items were handled while the bytes came in.
 */
#include "platform/soap/Sobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"
#include "platform/soap/RespuestaSoap.h"
#include "platform/soap/SinResultado.h"

#include <utility>

namespace soap {

namespace {

    const QByteArray Apertura
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
          " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>";
    const QByteArray Cierre = "</soap:Body></soap:Envelope>";

    // The contents must already be XML, since nothing is escaped here. The default namespace
    // declared on the operation also covers its children that have no prefix.
    QByteArray ElementoOperacion(const QByteArray& nombre, const QByteArray& contenido)
    {
        return '<' + nombre + " xmlns=\"" + EspacioNombresServicios + "\">" + contenido + "</"
            + nombre + '>';
    }

    // The fault's code and text.
    [[noreturn]] void LeerFallo(NodoXml fallo)
    {
        const NodoXml c = Elemento(fallo, "faultcode");
        const NodoXml t = Elemento(fallo, "faultstring");
        // A fault that lacks either element still throws, with an empty text in its place.
        throw EFalloSoap(c.interno ? Texto(c) : QString(), t.interno ? Texto(t) : QString());
    }

    // A result other than a list, read whole (a tuple's without its list member).
    void LeerValor(NodoXml valor, const QByteArray& nombreResultado, Ref resultado)
    {
        try {
            LeerContenido(valor, resultado);
        } catch (const EConversion& ex) {
            // Puts the result element in front of the inner message, so the error shows the path
            // from the result down.
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(nombreResultado), MensajeDe(ex)));
        }
    }

}

QByteArray SobrePeticion(const QString& operacion, std::initializer_list<Parametro> parametros)
{
    QByteArray contenido;
    for (const Parametro& p : parametros)
        contenido += EscribirXml(p.nombre, p.valor);
    return Apertura + ElementoOperacion(operacion.toUtf8(), contenido) + Cierre;
}

QByteArray SobreRespuesta(const QString& operacion, CRef resultado)
{
    const QByteArray nombre = (operacion + QStringLiteral("Result")).toUtf8();
    return Apertura
        + ElementoOperacion((operacion + QStringLiteral("Response")).toUtf8(),
            EscribirXml(nombre.constData(), resultado))
        + Cierre;
}

QByteArray SobreFallo(const QString& codigo, const QString& texto)
{
    return Apertura + "<soap:Fault>" + EscribirXml("faultcode", codigo)
        + EscribirXml("faultstring", texto) + "</soap:Fault>" + Cierre;
}

void LeerSobreRespuesta(QByteArray cuerpo, const QString& operacion, Ref resultado)
{
    TRespuestaSoap recibida(operacion, resultado);
    recibida.Agregar(cuerpo.constData(), cuerpo.size());
    // Lets go of this reference to the body before the result is read, so a large reply need not
    // stay in memory.
    cuerpo.clear();
    LeerSobreRespuesta(recibida, operacion, resultado);
}

void LeerSobreRespuesta(TRespuestaSoap& recibida, const QString& operacion, Ref resultado)
{
    const TEstructuraSobre e = recibida.Terminar();
    const QString esperado = operacion + QStringLiteral("Response");
    if (!e.cuerpo || e.principal.isEmpty())
        throw EConversion(QStringLiteral("La respuesta no trae <%1>").arg(esperado));
    // Tested before the expected name: operation "X" expects "XResponse", so a fault would
    // otherwise be reported as an unexpected element.
    if (e.principal == u"Fault")
        LeerFallo(recibida.Lector().Fallo());
    if (e.principal != esperado)
        throw EConversion(QStringLiteral("Se esperaba <%1> y llegó <%2>")
                              .arg(esperado, TextoRedParaLog(e.principal)));
    const QByteArray& nombreResultado = recibida.Resultado();
    if (!e.resultado || e.resultadoNulo) {
        if (EsOpcional(resultado.forma->tipo))
            return;
        throw ESinResultado(QStringLiteral("La respuesta no trae <%1>")
                                .arg(QString::fromUtf8(nombreResultado)));
    }
    if (resultado.forma->tipo != Tipo::Lista)
        LeerValor(recibida.Lector().Resultado(), nombreResultado, resultado);
}

}
