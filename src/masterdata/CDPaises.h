#pragma once

// Countries (idsPaises), updated or inserted by the server's id; none is deleted.
namespace CDPaises {

void InsertarDatosPaises(bool Completa);

}
