/*
 * Keeps the lines of the ticket being built and signals its changes to the views. Outside a batch
 * Add signals each line; inside one, AbrirLote notes the first new index and CerrarLote reports
 * from there.
 */
#include "printing/MemoFormato.h"

#include "platform/ui/HiloPrincipal.h"

#include <stdexcept>

namespace {

void ExigirHiloPrincipal()
{
    if (!EsHiloPrincipal())
        throw std::logic_error("the ticket buffer is used on the main thread only");
}

}

void TMemoFormato::Clear()
{
    ExigirHiloPrincipal();
    lineas_.clear();
    color_ = Qt::black;
    // A Clear inside an open batch restarts its range, so the lines added afterwards are reported
    // from index 0.
    desdeLote_ = 0;
    emit Vaciado();
}

void TMemoFormato::Add(const QString& linea)
{
    ExigirHiloPrincipal();
    lineas_.append({ linea, color_ });
    if (lotes_ == 0)
        emit LineaAgregada(linea, color_);
}

void TMemoFormato::AbrirLote()
{
    ExigirHiloPrincipal();
    if (lotes_++ == 0)
        desdeLote_ = int(lineas_.size());
}

void TMemoFormato::CerrarLote()
{
    // A batch without lines signals nothing. TLoteMemoFormato calls this from its destructor,
    // where a thrown exception would end the program.
    if (--lotes_ == 0 && desdeLote_ < lineas_.size())
        emit LineasAgregadas(desdeLote_);
}

void TMemoFormato::SetFontColor(const QColor& color)
{
    ExigirHiloPrincipal();
    color_ = color;
}

QStringList TMemoFormato::Lines() const
{
    QStringList lineas;
    lineas.reserve(lineas_.size());
    for (const TLinea& linea : lineas_)
        lineas.append(linea.Texto);
    return lineas;
}

QString TMemoFormato::Text() const
{
    return Lines().join(u'\n');
}

void TMemoFormato::SetCortarPapel(bool valor)
{
    ExigirHiloPrincipal();
    cortarPapel_ = valor;
}

void TMemoFormato::SetAbrirCajon(bool valor)
{
    ExigirHiloPrincipal();
    abrirCajon_ = valor;
}

TMemoFormato& MemoFormato()
{
    static TMemoFormato memo;
    return memo;
}
