#include "cashoffice/CDFormasPagoCaja.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/TransaccionBD.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/unidadTovanel.h"
#include "masterdata/CDEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"

namespace {

void Reemplazar(int idCaja, const soap::RespuestaLista<wsComercial::clCajaFormaPago>& formas)
{
    EnTransaccion([&] {
        TConsulta borrado(
            DatosBrivalaVR(), "Delete from idsFormasPagoPorCaja Where IdCaja = :IdCaja");
        borrado.ParamByName("IdCaja").SetAsInteger(idCaja);
        borrado.ExecSQL();
        TConsulta insercion(DatosBrivalaVR(),
            "Insert Into idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, NombreCaja, "
            "FormaPago, Baja, ClaveSAT)Values(:IdCajaFormaPago, :IdCaja, :IdFormaPago, "
            ":NombreCaja, :FormaPago, :Baja, :ClaveSAT)");
        for (const wsComercial::clCajaFormaPago& forma : formas.Filas()) {
            insercion.ParamByName("IdCajaFormaPago").SetAsInteger(forma.IdCajaFormaPago);
            insercion.ParamByName("IdCaja").SetAsInteger(forma.IdCaja);
            insercion.ParamByName("IdFormaPago").SetAsInteger(forma.IdFormaPago);
            insercion.ParamByName("NombreCaja").SetAsString(forma.NombreCaja);
            insercion.ParamByName("FormaPago").SetAsString(forma.FormaPago);
            insercion.ParamByName("Baja").SetAsString(forma.Baja ? "-1" : "0");
            insercion.ParamByName("ClaveSAT").SetAsString(forma.ClaveSAT);
            insercion.ExecSQL();
        }
    });
}

}

namespace CDFormasPagoCaja {

void InsertarDatosFormasPagoPorCaja(int IdCaja)
{
    try {
        const auto formas = wsComercial::GetwsComercialSoap().ObtenerFormasPagoPorCaja(IdCaja);
        if (formas.ConFilas())
            Reemplazar(IdCaja, formas);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al insertar formas de pago por caja "
                               "LNFormasPagoCaja.InsertarDatosFormasPagoPorCaja: "
            + MensajeDe(e));
    }
}

}

namespace CDFormasPagoCaja {

void ObtenerFormasPagoPorCajaVenta()
{
    EjecutarEnHiloPrincipal([] {
        TPaginaConfiguracion* p = frmTovanel->tbitemConfPrincipal;
        try {
            const int i = p->cbNumeroCaja->currentIndex();
            p->CajaVentaElegida
                = i >= 0 && i < int(p->CajasVenta.size()) ? p->CajasVenta[size_t(i)] : TCaja();
            const TCaja& caja = p->CajaVentaElegida;
            if (caja.IdInfoUsuarioVendedor > 0) {
                const bool global
                    = CDEmpresas::ObtenerEmpresaPorIdEmpresa(IdEmpresaActual).FacturacionGlobal;
                const bool usa = caja.UsaSerieFolio;
                p->edtSerieVentas->setEnabled(usa);
                p->edtFolioVentas->setEnabled(usa);
                p->edtSerieVentas->setText(!usa ? QString()
                        : global                ? caja.SerieVenta
                                                : caja.SerieFactura);
                p->edtFolioVentas->setText(!usa ? QString()
                        : global                ? caja.FolioVenta
                                                : caja.FolioFactura);
                p->edtUrlBascula->setText(caja.UrlBascula);
            }
            p->lstbxMetodosPago->clear();
            TConsulta formas(DatosBrivalaVR(),
                "SELECT FormaPago FROM idsFormasPagoPorCaja Where NombreCaja = :PNombreCaja");
            formas.ParamByName("PNombreCaja").SetAsString(p->cbNumeroCaja->currentText());
            formas.Open();
            for (; !formas.Eof(); formas.Next())
                p->lstbxMetodosPago->addItem(formas.FieldByName("FormaPago").AsString());
        } catch (const std::exception& e) {
            const QString texto
                = NombreClase(e) + " Error al obtener serie y folio : " + MensajeDe(e);
            ShowMessage(texto);
            EscribirLogExcepciones(texto);
        }
    });
}

}
