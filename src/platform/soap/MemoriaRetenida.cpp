/*
 * Adds up the heap memory behind a value by walking its class descriptor. MemoriaRetenida goes
 * through the members and Retenida measures each by its form, calling MemoriaRetenida again for
 * objects and containers, so nesting is followed down.
 */
#include "platform/soap/MemoriaRetenida.h"

namespace soap {

namespace {

    // What the allocator and Qt keep beside the characters of one text or byte array.
    constexpr qint64 CabeceraAsignacion = 32;

    template <class T> qint64 Asignado(const T& valor, qint64 bytesPorUnidad)
    {
        // Capacity counts, not length, since spare room is memory too: a text with capacity 10
        // takes 32 + 2 * 10 = 52 bytes, a null one nothing.
        return valor.isNull() ? 0 : CabeceraAsignacion + bytesPorUnidad * valor.capacity();
    }

    qint64 Retenida(const Forma& forma, const void* valor)
    {
        switch (forma.tipo) {
        case Tipo::Texto:
            return Asignado(*static_cast<const QString*>(valor), 2);
        case Tipo::Bytes:
            return Asignado(*static_cast<const QByteArray*>(valor), 1);
        case Tipo::Opaco:
            return Asignado(static_cast<const Opaco*>(valor)->xml, 1);
        case Tipo::Objeto:
            // The object's own size is not added, only what its members hold.
            return MemoriaRetenida(forma.clase(), valor);
        case Tipo::Anidado:
        case Tipo::Lista: {
            const Contenedor& c = *forma.contenedor;
            qint64 bytes = 0;
            for (std::size_t i = 0, n = c.tamano(valor); i < n; ++i)
                bytes += qint64(c.bytesElemento)
                    + MemoriaRetenida(forma.clase(), c.elemento(valor, i));
            return bytes;
        }
        default:
            return 0;
        }
    }

}

qint64 MemoriaRetenida(const Clase& clase, const void* objeto)
{
    qint64 bytes = 0;
    for (const Miembro& m : clase.miembros)
        bytes += Retenida(*m.forma, m.acceso(const_cast<void*>(objeto)));
    return bytes;
}

}
