#pragma once

// Everything a service unit needs: data class descriptors, decimals, list answers, calls.
#include "platform/soap/Ajustes.h"
#include "platform/soap/Decimal.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Llamada.h"
#include "platform/soap/RespuestaLista.h"
#include "platform/soap/Servicio.h"
#include "platform/soap/SumideroFilas.h"
