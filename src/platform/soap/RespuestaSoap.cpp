#include "platform/soap/RespuestaSoap.h"

namespace soap {

TRespuestaSoap::TRespuestaSoap(const QString& operacion, bool lista, QByteArray miembro)
    : miembro_(std::move(miembro))
    , analizador_((operacion + QStringLiteral("Response")).toUtf8(),
          (operacion + QStringLiteral("Result")).toUtf8(), lista || !miembro_.isEmpty(), {},
          miembro_)
{
}

bool TRespuestaSoap::Agregar(const char* datos, qsizetype tamano)
{
    if (error_)
        return false;
    try {
        analizador_.Agregar(datos, tamano);
    } catch (...) {
        error_ = std::current_exception();
        return false;
    }
    cuerpo_.Agregar(datos, tamano);
    return true;
}

const TEstructuraSobre& TRespuestaSoap::Terminar()
{
    if (error_)
        std::rethrow_exception(error_);
    return analizador_.Terminar();
}

}
