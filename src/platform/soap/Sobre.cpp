#include "platform/soap/Sobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"
#include "platform/soap/Serializador.h"
#include "platform/soap/SinResultado.h"

#include <optional>
#include <string_view>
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
            throw ESinResultado(QStringLiteral("La respuesta no trae <%1>")
                                    .arg(QString::fromUtf8(nombreResultado)));
        }
        try {
            LeerContenido(valor, resultado);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(nombreResultado), MensajeDe(e)));
        }
    }

    // The envelope without the list's items is read as a whole reply would be; element 0 goes
    // to the result and the other items stay with `partes`.
    bool LeerPorPartes(TCuerpoPorBloques& cuerpo, const QString& operacion, Ref resultado,
        LecturaPorPartes& partes)
    {
        QByteArray nombreResultado = (operacion + QStringLiteral("Result")).toUtf8();
        std::optional<TPartesLista> lista
            = SepararLista(cuerpo, (operacion + QStringLiteral("Response")).toUtf8().toStdString(),
                nombreResultado.toStdString());
        if (!lista)
            return false;
        LeerDocumento(cuerpo.Copia(0, lista->inicio) + cuerpo.Copia(lista->fin, cuerpo.Tamano()),
            [&](NodoXml sobre) { LeerCuerpo(sobre, operacion, resultado); });
        const bool conElementos = !lista->items.empty();
        partes.Tomar(std::move(cuerpo), std::move(lista->items), std::move(nombreResultado));
        if (conElementos)
            partes.LeerElemento(0, resultado.forma->contenedor->agregar(resultado.valor));
        return true;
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
    if (SeLeePorPartes(resultado)) {
        TCuerpoPorBloques bloques(cuerpo);
        cuerpo.clear();
        LeerSobreRespuesta(std::move(bloques), operacion, resultado);
        return;
    }
    LeerDocumento(
        std::move(cuerpo), [&](NodoXml sobre) { LeerCuerpo(sobre, operacion, resultado); });
}

void LeerSobreRespuesta(TCuerpoPorBloques cuerpo, const QString& operacion, Ref resultado)
{
    if (SeLeePorPartes(resultado)
        && LeerPorPartes(
            cuerpo, operacion, resultado, *LecturaPorPartes::Armada(resultado.forma->clase())))
        return;
    LeerDocumento(cuerpo.Todo(), [&](NodoXml sobre) { LeerCuerpo(sobre, operacion, resultado); });
}

bool SeLeePorPartes(Ref resultado)
{
    return resultado.forma->tipo == Tipo::Lista
        && LecturaPorPartes::Armada(resultado.forma->clase()) != nullptr;
}

}
