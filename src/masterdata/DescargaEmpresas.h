#pragma once

#include <functional>
#include <span>

namespace wsEmpresas {
struct clEmpresa;
}

// The companies of a register's answer reach IdsEmpresa, shared by the new-user set-up and the
// register download. The progress panel shows "Sincronizando Empresas" and each company stored.
// A company not stored is added; a stored one is updated when `Actualizar`, else left alone. A
// company that fails goes to `AlFallar`, which says whether to go on (true) or stop (false).
// False when stopped.
bool GuardarEmpresasDescargadas(std::span<const wsEmpresas::clEmpresa> Empresas, bool Actualizar,
    const std::function<bool(const wsEmpresas::clEmpresa&, const std::exception&)>& AlFallar);
