#include "platform/soap/Sobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"

#include <utility>

namespace soap {

namespace {

    const QByteArray Apertura
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
          " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>";
    const QByteArray Cierre = "</soap:Body></soap:Envelope>";

    QByteArray ElementoOperacion(const QByteArray& nombre, const QByteArray& contenido)
    {
        return '<' + nombre + " xmlns=\"" + EspacioNombresServicios + "\">" + contenido + "</"
            + nombre + '>';
    }

    void LeerCuerpo(NodoXml sobre, const QString& operacion, Ref resultado)
    {
        if (NombreLocal(sobre) != u"Envelope")
            throw ERespuestaIlegible(
                QStringLiteral("El documento XML debe tener un elemento de nivel superior "
                               "Envelope; llegó <%1>")
                    .arg(NombreLocal(sobre)));
        const NodoXml cuerpo = Elemento(sobre, "Body");
        const NodoXml contenido = cuerpo.interno ? PrimerElemento(cuerpo) : NodoXml {};
        const QString esperado = operacion + QStringLiteral("Response");
        if (!contenido.interno)
            throw EConversion(QStringLiteral("La respuesta no trae <%1>").arg(esperado));
        if (NombreLocal(contenido) == u"Fault") {
            const NodoXml codigo = Elemento(contenido, "faultcode");
            const NodoXml texto = Elemento(contenido, "faultstring");
            throw EFalloSoap(codigo.interno ? Texto(codigo) : QString(),
                texto.interno ? Texto(texto) : QString());
        }
        if (NombreLocal(contenido) != esperado)
            throw EConversion(QStringLiteral("Se esperaba <%1> y llegó <%2>")
                                  .arg(esperado, NombreLocal(contenido)));
        const QByteArray nombreResultado = (operacion + QStringLiteral("Result")).toUtf8();
        const NodoXml valor = Elemento(contenido, nombreResultado.constData());
        if (!valor.interno || EsNulo(valor)) {
            if (EsOpcional(resultado.forma->tipo))
                return;
            throw EConversion(QStringLiteral("La respuesta no trae <%1>")
                                  .arg(QString::fromUtf8(nombreResultado)));
        }
        try {
            LeerContenido(valor, resultado);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(nombreResultado), MensajeDe(e)));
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
    LeerDocumento(
        std::move(cuerpo), [&](NodoXml sobre) { LeerCuerpo(sobre, operacion, resultado); });
}

}
