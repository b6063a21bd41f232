#include "platform/soap/LecturaPorPartes.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace soap {

namespace {

    thread_local LecturaPorPartes* armada = nullptr;

}

TCursorItems::TCursorItems(const TCuerpoPorBloques& cuerpo, const QByteArray& respuesta,
    const QByteArray& resultado, const QByteArray& miembro)
    : cuerpo_(cuerpo)
    , analizador_(
          respuesta, resultado, true, [this](TRango r) { listos_.push_back(r); }, miembro)
{
}

TRango TCursorItems::Siguiente()
{
    while (listos_.empty() && bloque_ < cuerpo_.Bloques()) {
        const QByteArray& bloque = cuerpo_.Bloque(bloque_++);
        analizador_.Agregar(bloque.constData(), bloque.size());
    }
    if (listos_.empty())
        throw std::logic_error("la lista no tiene más elementos");
    const TRango rango = listos_.front();
    listos_.pop_front();
    return rango;
}

void LeerItem(const TCuerpoPorBloques& cuerpo, TRango rango, TCodificacion codificacion,
    const Clase& clase, void* objeto, std::size_t indice, const QByteArray& resultado)
{
    QByteArray copia = cuerpo.Copia(rango.inicio, rango.fin);
    LeerEnSitio(copia.data(), std::size_t(copia.size()), codificacion, [&](NodoXml elemento) {
        try {
            LeerElementoLista(elemento, clase, objeto, indice);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(resultado), MensajeDe(e)));
        }
    });
}

LecturaPorPartes::LecturaPorPartes(const Clase& clase)
    : clase_(clase)
    , anterior_(armada)
{
    armada = this;
}

LecturaPorPartes::~LecturaPorPartes()
{
    armada = anterior_;
}

LecturaPorPartes* LecturaPorPartes::Armada(const Clase& clase)
{
    for (LecturaPorPartes* l = armada; l; l = l->anterior_)
        if (&l->clase_ == &clase && !l->tomada_)
            return l;
    return nullptr;
}

QByteArray MiembroArmado(const Forma& forma)
{
    if (forma.tipo != Tipo::Objeto)
        return {};
    for (const Miembro& m : forma.clase().miembros)
        if (m.forma->tipo == Tipo::Lista && LecturaPorPartes::Armada(m.forma->clase()))
            return m.elemento;
    return {};
}

void LecturaPorPartes::Tomar(TCuerpoPorBloques cuerpo, std::size_t items,
    TCodificacion codificacion, QByteArray respuesta, QByteArray resultado, QByteArray miembro)
{
    tomada_ = true;
    cuerpo_ = std::move(cuerpo);
    items_ = items;
    codificacion_ = codificacion;
    respuesta_ = std::move(respuesta);
    resultado_ = std::move(resultado);
    primera_ = miembro.isEmpty() ? 1 : 0;
    miembro_ = std::move(miembro);
}

void LecturaPorPartes::LeerElemento(std::size_t indice, void* objeto)
{
    if (indice >= items_)
        throw std::out_of_range("elemento fuera de la lista");
    if (!cursor_ || indice < siguiente_) {
        cursor_.emplace(cuerpo_, respuesta_, resultado_, miembro_);
        siguiente_ = 0;
    }
    for (; siguiente_ < indice; ++siguiente_)
        cursor_->Siguiente();
    const TRango rango = cursor_->Siguiente();
    ++siguiente_;
    LeerItem(cuerpo_, rango, codificacion_, clase_, objeto, indice, resultado_);
}

}
