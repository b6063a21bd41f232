/*
 * Reads a reply body piece by piece and shares its list items between the result and a row sink.
 * Agregar feeds the envelope reader, which calls LeerItem for a finished item; from there it goes
 * to LeerEnResultado, to Entregar or to both. An exception on that path is held in error_ until
 * Terminar raises it, so Terminar has to be called after the last piece.
 */
#include "platform/soap/RespuestaSoap.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/MemoriaRetenida.h"
#include "platform/soap/SumideroFilas.h"

namespace soap {

namespace {

    // The class of the items the reply's list holds: the result's, or its list member's.
    const Clase* ClaseItems(const Forma& forma, const QByteArray& miembro)
    {
        if (forma.tipo == Tipo::Lista)
            return &forma.clase();
        if (miembro.isEmpty())
            return nullptr;
        for (const Miembro& m : forma.clase().miembros)
            if (m.elemento == miembro)
                return &m.forma->clase();
        // A name that matches no member gives null, and so no sink.
        return nullptr;
    }

    SumideroFilas* SumideroDe(const Forma& forma, const QByteArray& miembro)
    {
        const Clase* clase = ClaseItems(forma, miembro);
        return clase ? SumideroFilas::Armado(*clase) : nullptr;
    }

    ERespuestaExcesiva ListaExcesiva(const Clase& clase, std::size_t elementos, qint64 presupuesto)
    {
        return ERespuestaExcesiva(
            QStringLiteral("La lista <%1> es demasiado grande para leerla: sus primeros %2 "
                           "elementos toman más de %3 MB de memoria")
                .arg(QLatin1String(clase.nombre))
                .arg(elementos)
                .arg(double(presupuesto) / (1024 * 1024), 0, 'f', 1));
    }

    SumideroFilas* Tomado(SumideroFilas* sumidero)
    {
        if (sumidero)
            sumidero->Tomar();
        return sumidero;
    }

}

// The members are initialised in their declared order, which matters here: sumidero_ needs
// miembro_, and lector_ needs both names and miembro_. The callback keeps `this`, so the object
// must stay where it was built.
TRespuestaSoap::TRespuestaSoap(const QString& operacion, Ref resultado)
    : destino_(resultado)
    , respuesta_((operacion + QStringLiteral("Response")).toUtf8())
    , resultado_((operacion + QStringLiteral("Result")).toUtf8())
    , miembro_(MiembroArmado(*resultado.forma))
    , sumidero_(Tomado(SumideroDe(*resultado.forma, miembro_)))
    , lector_(respuesta_, resultado_, resultado.forma->tipo == Tipo::Lista,
          [this](const ItemXml& item, std::size_t indice) { LeerItem(item, indice); }, miembro_,
          ClaseItems(*resultado.forma, miembro_))
{
}

bool TRespuestaSoap::Agregar(const char* datos, qsizetype tamano)
{
    // The first refusal is the one kept, as later pieces return before they reach the reader.
    if (error_)
        return false;
    try {
        lector_.Agregar(datos, tamano);
    } catch (...) {
        error_ = std::current_exception();
        return false;
    }
    return true;
}

const TEstructuraSobre& TRespuestaSoap::Terminar()
{
    try {
        if (error_)
            std::rethrow_exception(error_);
        return lector_.Terminar();
    } catch (...) {
        // Items read before the failure must not pass for a complete list.
        Vaciar();
        throw;
    }
}

// A list item read into the result as it closes, or handed to the sink.
void TRespuestaSoap::LeerItem(const ItemXml& item, std::size_t indice)
{
    const bool lista = destino_.forma->tipo == Tipo::Lista;
    // With a sink, a list answer of 500 items keeps item 0 here and hands all 500 to the sink.
    // Items of a list member are not stored here.
    if (lista && (!sumidero_ || indice == 0))
        LeerEnResultado(item, indice);
    if (sumidero_)
        Entregar(item, indice);
}

// An item kept in the result: what the kept items hold, their texts included, may not pass the
// reading budget, whatever their number.
void TRespuestaSoap::LeerEnResultado(const ItemXml& item, std::size_t indice)
{
    const Forma& forma = *destino_.forma;
    const qint64 presupuesto = PresupuestoLectura();
    const qint64 bytesItem = qint64(forma.contenedor->bytesElemento);
    // Tested before the element is added, so that the list does not grow first and fail later; the
    // test at the end includes what the item turned out to hold. With a budget of 100, 80 retained
    // and 16 per element, the item is started at 96 but refused if it holds 10 more.
    if (retenida_ + bytesItem > presupuesto)
        throw ListaExcesiva(forma.clase(), indice + 1, presupuesto);
    void* elemento = forma.contenedor->agregar(destino_.valor);
    try {
        LeerElementoLista(item, forma.clase(), elemento, indice);
    } catch (const EConversion& e) {
        throw EConversion(
            QStringLiteral("<%1> %2").arg(QString::fromUtf8(resultado_), MensajeDe(e)));
    }
    retenida_ += bytesItem + MemoriaRetenida(forma.clase(), elemento);
    if (retenida_ > presupuesto)
        throw ListaExcesiva(forma.clase(), indice + 1, presupuesto);
}

// A list answer's element 0 is its status; a tuple's member holds data rows only.
void TRespuestaSoap::Entregar(const ItemXml& item, std::size_t indice)
{
    try {
        sumidero_->Recibir(item, indice, miembro_.isEmpty() && indice == 0);
    } catch (const EConversion& e) {
        throw EConversion(
            QStringLiteral("<%1> %2").arg(QString::fromUtf8(resultado_), MensajeDe(e)));
    }
}

void TRespuestaSoap::Vaciar()
{
    if (destino_.forma->tipo == Tipo::Lista)
        destino_.forma->contenedor->vaciar(destino_.valor);
}

}
