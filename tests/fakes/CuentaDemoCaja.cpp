/*
 * Loads the cash register side of the demo account into the fake central service: cash movement
 * concepts, managers with their keys, and settings. Small builders turn literals into service
 * rows, Lista registers them under an endpoint and an operation, and the shifts and register cuts
 * are then installed on the same FakeCentral. The caller gets the cuts back as a shared pointer,
 * while nothing is returned for the shifts.
 */
#include "CuentaDemo.h"

#include "CortesCentrales.h"
#include "FakeCentral.h"
#include "ListaDemo.h"
#include "TurnosCentrales.h"
#include "services/wsConceptosSkims.h"
#include "services/wsConfiguracion.h"
#include "services/wsUsuarios.h"

#include <QCryptographicHash>

#include <vector>

namespace {

constexpr int IdEmpresa = 1;

// The stored form of a manager key: Base64 of SHA-256 over SHA-1 of the key.
QString ClaveGerente(const char* clave)
{
    // The second hash runs over the 20 raw bytes of the SHA-1 digest, not over its hex text, which
    // would give a different stored key. SHA-256 yields 32 bytes, so the Base64 text has 44
    // characters.
    const QByteArray sha1 = QCryptographicHash::hash(clave, QCryptographicHash::Sha1);
    return QString::fromLatin1(
        QCryptographicHash::hash(sha1, QCryptographicHash::Sha256).toBase64());
}

wsUsuarios::clUsuario Gerente(int id, const char* usuario, const char* clave)
{
    wsUsuarios::clUsuario gerente;
    gerente.IdUsuario = id;
    gerente.Usuario = QString::fromUtf8(usuario);
    gerente.ClaveGerente = ClaveGerente(clave);
    return gerente;
}

wsConceptosSkims::clConceptosSkims Concepto(int id, const char* texto, int tipo)
{
    wsConceptosSkims::clConceptosSkims concepto;
    concepto.IdConceptoSkim = id;
    concepto.ConceptoSkim = QString::fromUtf8(texto);
    concepto.IdTipoSkim = tipo;
    return concepto;
}

wsConfiguracion::clConfiguracion Ajuste(int id, const char* nombre, const char* valor)
{
    wsConfiguracion::clConfiguracion ajuste;
    ajuste.IdEmpresa = IdEmpresa;
    ajuste.IdConfiguracion = id;
    ajuste.Configuracion = QString::fromUtf8(nombre);
    ajuste.Valor = QString::fromUtf8(valor);
    return ajuste;
}

}

std::shared_ptr<CortesCentrales> CuentaDemo::CargarCaja(FakeCentral& central)
{
    // The text "Ajuste" stands under both types, as id 5 of type 1 and id 6 of type 2, so the text
    // alone does not identify a concept.
    Lista(central, "wsConceptosSkims.asmx", "ObtenerConceptosSkims",
        std::vector { Concepto(1, "Retiro a banco", 1), Concepto(2, "Pago a proveedor", 1),
            Concepto(3, "Fondo de caja", 2), Concepto(4, "Cambio adicional", 2),
            Concepto(5, "Ajuste", 1), Concepto(6, "Ajuste", 2) });
    // Keys 1234 and 5678.
    Lista(central, "wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        std::vector { Gerente(30, "gerente@tovanel.mx", "1234"),
            Gerente(31, "supervisor@tovanel.mx", "5678") });
    Lista(central, "wsConfiguracion.asmx", "ObtenerConfiguraciones",
        std::vector { Ajuste(1, "ValidarExistencia", "0"),
            Ajuste(2, "MasPorcentajeCostoProductoParaVenta", "10"),
            Ajuste(3, "ValidacionCostoProductoPorMargenUtilidad", "0"),
            Ajuste(4, " SolicitarAutorizacionRetirosDepositos", "-1"),
            Ajuste(5, "ImporteMaximoATenerEnCaja", "5000"),
            Ajuste(6, "MensajeRetirosMaximoEnCaja",
                "El efectivo en caja rebasa el máximo permitido: haga un retiro"),
            Ajuste(7, "GenerarCorteCajaSiHayVentasAbiertas", "0") });
    TurnosCentrales::Instalar(central, 500, 9000);
    return CortesCentrales::Instalar(central, 300);
}
