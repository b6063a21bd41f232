#pragma once

#include "platform/soap/Descriptor.h"

#include <optional>

#include <QString>

// The mail engine's sending-account query answers free XML that no data class maps: its result
// is kept as it came and the account is read from it here.
using ObtenerConfiguracionCuentaEnvioPorNickNameResult = soap::Opaco;

// The sending account, each field as the text the answer carries (empty when left out).
struct TDatosEnvioCorreos {
    QString ServidorSMTP; // SMTP host
    QString PuertoServidorSMTP; // port
    QString Email; // sender address, also the user name
    QString ClaveEmail; // password
    QString UsaSSL; // a Boolean text
};

// The first record of the answer: the first element, at any depth, that holds one of the five
// fields (matched by local name, any prefix dropped). None when no such record comes out.
std::optional<TDatosEnvioCorreos> LeerDatosEnvioCorreos(
    const ObtenerConfiguracionCuentaEnvioPorNickNameResult& resultado);
