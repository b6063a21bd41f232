#pragma once

// Network text in log lines goes through the one escape of the platform.
#include "platform/rtl/TextoRed.h"
