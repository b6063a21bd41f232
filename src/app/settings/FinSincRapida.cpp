/*
 * Brings the settings page in line with freshly synchronised local tables. FinalizarSincRapida
 * finds the user's seller, passes the sale and returns register combos to Actualizar for the
 * chosen warehouse, then refills the payment-method list for the register still selected. Queries
 * run on the calling thread, while controls are read and written through EjecutarEnHiloPrincipal.
 * Values filled in there are used on the next line, so those calls must finish before they return.
 */
#include "app/settings/FinSincRapida.h"

#include "app/database/BaseDatosLocal.h"
#include "app/login/UsuarioNormalizado.h"
#include "app/registers/CDCajas.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/unidadTovanel.h"
#include "platform/db/Consulta.h"
#include "platform/ui/HiloPrincipal.h"

namespace {

// One register combo of the page with its records, series and folio edits.
struct TComboCajas {
    QComboBox* combo;
    ACaja* cajas;
    QLineEdit* serie;
    QLineEdit* folio;
    // 1 for sale registers, 2 for returns registers, matched against TipoCaja.
    int tipo;
};

int VendedorDelUsuario()
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdVendedorAsociado FROM IdsConfiguracion WHERE Usuario = :Usuario");
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName("IdVendedorAsociado").AsInteger();
}

// The warehouse is not part of the test: a register counts as long as this seller has it with this
// type.
bool SigueLaCaja(const QString& caja, int tipo, int vendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Caja FROM idsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = :Tipo AND "
        "IdInfoVendedor = :Vendedor");
    consulta.ParamByName("Caja").SetAsString(caja);
    consulta.ParamByName("Tipo").SetAsInteger(tipo);
    consulta.ParamByName("Vendedor").SetAsInteger(vendedor);
    consulta.Open();
    return !consulta.IsEmpty();
}

ACaja CajasDelAlmacen(const QString& almacen, int tipo, int vendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT * FROM idsInformacionVendedor WHERE Almacen = :Almacen AND TipoCaja = :Tipo AND "
        "IdInfoVendedor = :Vendedor");
    consulta.ParamByName("Almacen").SetAsString(almacen);
    consulta.ParamByName("Tipo").SetAsInteger(tipo);
    consulta.ParamByName("Vendedor").SetAsInteger(vendedor);
    consulta.Open();
    ACaja cajas;
    for (; !consulta.Eof(); consulta.Next())
        cajas.push_back(CDCajas::LeerCaja(consulta));
    return cajas;
}

// Keeps the user's choice when the seller still has that register; otherwise reloads the combo
// with the warehouse's registers and leaves nothing selected.
void Actualizar(const TComboCajas& c, const QString& almacen, int vendedor)
{
    QString elegida;
    EjecutarEnHiloPrincipal([&] { elegida = TextoElegido(c.combo); });
    if (!elegida.isEmpty() && SigueLaCaja(elegida, c.tipo, vendedor))
        return;
    const ACaja cajas = CajasDelAlmacen(almacen, c.tipo, vendedor);
    EjecutarEnHiloPrincipal([&] {
        // Series and folio belonged to the register that is gone; if none was chosen, the edits
        // keep their text.
        if (!elegida.isEmpty()) {
            c.serie->clear();
            c.folio->clear();
        }
        // Without the blocker, clearing and filling would send the combo's change signals while
        // its rows and the records disagree.
        const QSignalBlocker bloqueo(c.combo);
        c.combo->clear();
        *c.cajas = cajas;
        for (const TCaja& caja : cajas)
            c.combo->addItem(caja.Caja);
        // Qt selects the first item added to an empty combo, so the selection is removed
        // explicitly.
        c.combo->setCurrentIndex(-1);
    });
}

}

namespace CDInformacionVendedor {

QStringList FormasPagoDeCaja(const QString& NombreCaja)
{
    TConsulta formas(DatosBrivalaVR(),
        "SELECT FormaPago FROM idsFormasPagoPorCaja Where NombreCaja = :PNombreCaja");
    formas.ParamByName("PNombreCaja").SetAsString(NombreCaja);
    formas.Open();
    QStringList nombres;
    for (; !formas.Eof(); formas.Next())
        nombres.append(formas.FieldByName("FormaPago").AsString());
    return nombres;
}

void FinalizarSincRapida()
{
    TPaginaConfiguracion* p = frmTovanel->tbitemConfPrincipal;
    const int vendedor = VendedorDelUsuario();
    QString almacen;
    EjecutarEnHiloPrincipal([&] { almacen = TextoElegido(p->cbAlmacenSucursal); });
    if (!almacen.isEmpty()) {
        Actualizar({ p->cbNumeroCaja, &p->CajasVenta, p->edtSerieVentas, p->edtFolioVentas, 1 },
            almacen, vendedor);
        Actualizar({ p->cmbCajaDevoluciones, &p->CajasDevolucion, p->edtSerieDevConfig,
                       p->edtFolioDevolucionesConfig, 2 },
            almacen, vendedor);
    }
    QString caja;
    // Read after the refresh, because Actualizar may have dropped the selection.
    EjecutarEnHiloPrincipal([&] { caja = TextoElegido(p->cbNumeroCaja); });
    if (caja.isEmpty())
        return;
    const QStringList formas = FormasPagoDeCaja(caja);
    EjecutarEnHiloPrincipal([&] {
        p->lstbxMetodosPago->clear();
        p->lstbxMetodosPago->addItems(formas);
    });
}

}
