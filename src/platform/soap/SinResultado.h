#pragma once

#include "platform/soap/ErroresSoap.h"

namespace soap {

// The reply carries no result element where the operation requires one: the service did not
// answer the question (a conversion error for callers that do not tell it apart).
class ESinResultado : public EConversion {
public:
    using EConversion::EConversion;
};

}
