/*
 * Stores a downloaded list of companies one by one, reporting progress and leaving the decision
 * about each failure to the caller.
 */
#include "masterdata/DescargaEmpresas.h"

#include "core/AvanceDescarga.h"
#include "masterdata/CDEmpresasAlta.h"
#include "services/wsEmpresas.h"

bool GuardarEmpresasDescargadas(std::span<const wsEmpresas::clEmpresa> Empresas, bool Actualizar,
    const std::function<bool(const wsEmpresas::clEmpresa&, const std::exception&)>& AlFallar)
{
    const int total = int(Empresas.size());
    IniciarAvanceDescarga("Sincronizando Empresas", total);
    for (int i = 0; i < total; ++i) {
        const wsEmpresas::clEmpresa& empresa = Empresas[i];
        try {
            if (!CDEmpresas::ExisteEmpresa(empresa.IdEmpresa))
                CDEmpresas::InsertarEmpresa(empresa);
            else if (Actualizar)
                CDEmpresas::ActualizarEmpresa(empresa);
        } catch (const std::exception& e) {
            // Stopping keeps the companies already stored. When the caller goes on, the failed
            // company still counts in the progress, so the bar can reach the total.
            if (!AlFallar(empresa, e))
                return false;
        }
        MoverAvanceDescarga(i + 1);
    }
    return true;
}
