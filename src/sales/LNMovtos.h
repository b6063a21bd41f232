#pragma once

// The only way into the charge and payment movements of a sale (idsMovtosVentas) from outside
// the sales data layer: one forwarder per procedure of CDMovtos, added with it.
namespace LNMovtos {
}
