#pragma once

#include "app/registers/CDCajas.h"

namespace LNCajas {

using CDCajas::ValidarSerieyFolio;

}
