#pragma once

#include "platform/soap/Descriptor.h"

#include <QtGlobal>

namespace soap {

// The heap memory a value read from a reply holds beyond its own size: its texts (two bytes a
// character), bytes and free XML, each with its allocation's header, and its nested objects and
// list items with what they hold. A list read whole counts what its items hold against the
// reading budget, not only how many they are.
qint64 MemoriaRetenida(const Clase& clase, const void* objeto);

}
