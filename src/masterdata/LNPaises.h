#pragma once

#include "masterdata/CDPaises.h"

namespace LNPaises {

using CDPaises::InsertarDatosPaises;

}
