#pragma once

#include "app/CDCajas.h"

namespace LNCajas {

using CDCajas::ValidarSerieyFolio;

}
