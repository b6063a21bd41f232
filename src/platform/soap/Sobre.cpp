#include "platform/soap/Sobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"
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

    QByteArray ElementoOperacion(const QByteArray& nombre, const QByteArray& contenido)
    {
        return '<' + nombre + " xmlns=\"" + EspacioNombresServicios + "\">" + contenido + "</"
            + nombre + '>';
    }

    // The fault's code and text.
    [[noreturn]] void LeerFallo(const TCuerpoPorBloques& cuerpo, const TEstructuraSobre& e)
    {
        QByteArray fallo = cuerpo.Copia(e.rangoPrincipal.inicio, e.rangoPrincipal.fin);
        QString codigo, texto;
        LeerEnSitio(
            fallo.data(), std::size_t(fallo.size()), e.codificacion, [&](NodoXml contenido) {
                const NodoXml c = Elemento(contenido, "faultcode");
                const NodoXml t = Elemento(contenido, "faultstring");
                codigo = c.interno ? Texto(c) : QString();
                texto = t.interno ? Texto(t) : QString();
            });
        throw EFalloSoap(codigo, texto);
    }

    // A result other than a list, read whole from `valor`.
    void LeerValor(QByteArray valor, const TEstructuraSobre& e, const QByteArray& nombreResultado,
        Ref resultado)
    {
        try {
            LeerEnSitio(valor.data(), std::size_t(valor.size()), e.codificacion,
                [&](NodoXml elemento) { LeerContenido(elemento, resultado); });
        } catch (const EConversion& ex) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(nombreResultado), MensajeDe(ex)));
        }
    }

    // The result without its list member, read whole (the member's place left empty).
    QByteArray ResultadoSinMiembro(const TCuerpoPorBloques& cuerpo, const TEstructuraSobre& e)
    {
        const TRango r = e.rangoResultado;
        const TRango m = e.rangoMiembro;
        if (m.inicio < 0)
            return cuerpo.Copia(r.inicio, r.fin);
        const qint64 bytes = (m.inicio - r.inicio) + (r.fin - m.fin);
        if (CostoLectura(0, 0, bytes, e.codificacion) > PresupuestoLectura())
            throw ERespuestaExcesiva(
                QStringLiteral("El resultado junto a su lista es demasiado grande para leerlo"));
        return cuerpo.Copia(r.inicio, m.inicio) + cuerpo.Copia(m.fin, r.fin);
    }

    // A result class whose list member has a LecturaPorPartes armed: the result gets its other
    // members, and the member's items stay in the reader.
    void LeerConMiembro(TCuerpoPorBloques& cuerpo, const TEstructuraSobre& e,
        const QString& operacion, const QByteArray& nombreResultado, const QByteArray& miembro,
        Ref resultado)
    {
        LeerValor(ResultadoSinMiembro(cuerpo, e), e, nombreResultado, resultado);
        for (const Miembro& m : resultado.forma->clase().miembros)
            if (m.elemento == miembro)
                if (LecturaPorPartes* partes = LecturaPorPartes::Armada(m.forma->clase()))
                    partes->Tomar(std::move(cuerpo), e.items, e.codificacion,
                        (operacion + QStringLiteral("Response")).toUtf8(), nombreResultado,
                        miembro);
    }

    // A list result item by item: into the armed LecturaPorPartes (element 0 only to the
    // result), or whole into the result when its items fit the reading budget.
    void LeerLista(TCuerpoPorBloques& cuerpo, const TEstructuraSobre& e,
        const QString& operacion, const QByteArray& nombreResultado, Ref resultado)
    {
        const Forma& forma = *resultado.forma;
        const Clase& clase = forma.clase();
        const QByteArray nombreRespuesta = (operacion + QStringLiteral("Response")).toUtf8();
        if (LecturaPorPartes* partes = LecturaPorPartes::Armada(clase)) {
            partes->Tomar(
                std::move(cuerpo), e.items, e.codificacion, nombreRespuesta, nombreResultado);
            if (e.items > 0)
                partes->LeerElemento(0, forma.contenedor->agregar(resultado.valor));
            return;
        }
        // Short items of a large class would otherwise grow far past the reply's own cost.
        if (qint64(e.items) * qint64(forma.contenedor->bytesElemento) > PresupuestoLectura())
            throw ERespuestaExcesiva(
                QStringLiteral("La lista de %1 elementos <%2> es demasiado grande para leerla")
                    .arg(e.items)
                    .arg(QLatin1String(clase.nombre)));
        forma.contenedor->reservar(resultado.valor, e.items);
        TCursorItems cursor(cuerpo, nombreRespuesta, nombreResultado, {});
        for (std::size_t i = 0; i < e.items; ++i)
            LeerItem(cuerpo, cursor.Siguiente(), e.codificacion, clase,
                forma.contenedor->agregar(resultado.valor), i, nombreResultado);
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
    TRespuestaSoap recibida(
        operacion, resultado.forma->tipo == Tipo::Lista, MiembroArmado(*resultado.forma));
    recibida.Agregar(cuerpo.constData(), cuerpo.size());
    cuerpo.clear();
    LeerSobreRespuesta(recibida, operacion, resultado);
}

void LeerSobreRespuesta(TRespuestaSoap& recibida, const QString& operacion, Ref resultado)
{
    const TEstructuraSobre e = recibida.Terminar();
    const QString esperado = operacion + QStringLiteral("Response");
    if (!e.cuerpo || e.principal.isEmpty())
        throw EConversion(QStringLiteral("La respuesta no trae <%1>").arg(esperado));
    if (e.principal == u"Fault")
        LeerFallo(recibida.Cuerpo(), e);
    if (e.principal != esperado)
        throw EConversion(QStringLiteral("Se esperaba <%1> y llegó <%2>")
                              .arg(esperado, TextoRedParaLog(e.principal)));
    const QByteArray nombreResultado = (operacion + QStringLiteral("Result")).toUtf8();
    if (!e.resultado || e.resultadoNulo) {
        if (EsOpcional(resultado.forma->tipo))
            return;
        throw ESinResultado(QStringLiteral("La respuesta no trae <%1>")
                                .arg(QString::fromUtf8(nombreResultado)));
    }
    if (resultado.forma->tipo == Tipo::Lista) {
        LeerLista(recibida.Cuerpo(), e, operacion, nombreResultado, resultado);
        return;
    }
    if (!recibida.Miembro().isEmpty()) {
        LeerConMiembro(
            recibida.Cuerpo(), e, operacion, nombreResultado, recibida.Miembro(), resultado);
        return;
    }
    LeerValor(recibida.Cuerpo().Copia(e.rangoResultado.inicio, e.rangoResultado.fin), e,
        nombreResultado, resultado);
}

}
