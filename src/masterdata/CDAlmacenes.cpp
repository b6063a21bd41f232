/*
 * Keeps the local IdsAlmacenes table in step with the warehouse web service and answers questions
 * from it. A download passes each service row to a callback that either inserts it directly or
 * first looks for an existing row to update. The readers then use the stored rows to check the
 * manager key of the session's warehouse, fill a combo box and list the warehouses of the
 * logged-in user. They see only what earlier downloads stored, since none of them calls the
 * service.
 */
#include "masterdata/CDAlmacenes.h"

#include "core/Logs.h"
#include "core/RegistroAcotado.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/downloads/DescargaCatalogo.h"
#include "core/manager/ModoGerente.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"
#include "services/wsAlmacenes.h"

#include <QComboBox>

#include <memory>

using wsAlmacenes::clAlmacen;

namespace {

// Shared by the INSERT and the UPDATE, which name the same fourteen parameters. A new column
// therefore needs a change in both statements and here.
void EjecutarConValores(TConsulta& sentencia, const clAlmacen& a)
{
    sentencia.ParamByName("IdAlmacen").SetAsInteger(a.IdAlmacen);
    // The name goes through SinComillas first, so the stored text can differ from the service's;
    // the combo box below lists and matches the stored form.
    sentencia.ParamByName("PNombre").SetAsString(SinComillas(a.NombreAlmacen));
    sentencia.ParamByName("PIdEmpresa").SetAsInteger(a.IdEmpresa);
    sentencia.ParamByName("PCiudad").SetAsString(a.Ciudad);
    sentencia.ParamByName("PEstado").SetAsString(a.Estado);
    sentencia.ParamByName("PPais").SetAsString(a.Pais);
    sentencia.ParamByName("PCalle").SetAsString(a.Calle);
    sentencia.ParamByName("PNoExt").SetAsString(a.NoExt);
    sentencia.ParamByName("PNoInt").SetAsString(a.NoInt);
    sentencia.ParamByName("PColonia").SetAsString(a.Colonia);
    sentencia.ParamByName("PMunicipio").SetAsString(a.Municipio);
    sentencia.ParamByName("PCP").SetAsString(a.CP);
    sentencia.ParamByName("PTelefono").SetAsString(a.Telefono1);
    // Stored as the service sends it. ValidarClaveGerenteAlmacen compares it with the output of
    // CifrarTexto, so it has to arrive already in that form.
    sentencia.ParamByName("PClaveGerente").SetAsString(a.ClaveGerente);
    sentencia.ExecSQL();
}

void Insertar(const clAlmacen& a)
{
    TConsulta insercion(DatosBrivalaVR(),
        "INSERT INTO IdsAlmacenes(IdAlmacen, Nombre, IdEmpresa, Ciudad, Estado, Pais, Calle, "
        "NoExt, NoInt, Colonia, Municipio, CP, Telefono, ClaveGerente) VALUES (:IdAlmacen, "
        ":PNombre, :PIdEmpresa, :PCiudad, :PEstado, :PPais, :PCalle, :PNoExt, :PNoInt, "
        ":PColonia, :PMunicipio, :PCP, :PTelefono, :PClaveGerente)");
    EjecutarConValores(insercion, a);
}

// Looks the id up first, so a warehouse that is already stored is updated in place and an unknown
// one is inserted.
void InsertarOActualizar(const clAlmacen& a)
{
    TConsulta existente(
        DatosBrivalaVR(), "SELECT * FROM IdsAlmacenes WHERE IdAlmacen = :IdAlmacen ");
    existente.ParamByName("IdAlmacen").SetAsInteger(a.IdAlmacen);
    existente.Open();
    if (existente.IsEmpty())
        return Insertar(a);
    TConsulta cambio(DatosBrivalaVR(),
        "UPDATE IdsAlmacenes SET Nombre = :PNombre, IdEmpresa = :PIdEmpresa, Ciudad = :PCiudad, "
        "Estado = :PEstado, Pais = :PPais, Calle = :PCalle, NoExt = :PNoExt, NoInt = :PNoInt, "
        "Colonia = :PColonia, Municipio = :PMunicipio, CP = :PCP, Telefono = :PTelefono, "
        "ClaveGerente = :PClaveGerente WHERE IdAlmacen = :IdAlmacen ");
    // Only the UPDATE runs inside Actualizando; the insert path goes without it, and Textos
    // supplies a separate error text for each.
    Actualizando([&] { EjecutarConValores(cambio, a); });
}

TDescargaCatalogo Textos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Almacenes";
    d.Tabla = "Almacenes";
    d.ErrorLlamada = "Error al obtener Almacenes: ";
    d.ErrorFila = "Error al insertar IdsAlmacenes: ";
    d.ErrorActualizacion = "Error al actualizar IdsAlmacenes: ";
    d.TablaIdentidad = "IdsAlmacenes";
    d.ConClaves = true;
    return d;
}

}

namespace CDAlmacenes {

// With Completa set, rows are inserted without looking for an existing one, so the table must not
// already hold those ids. Otherwise each row goes through InsertarOActualizar, which tolerates
// repeats.
void InsertarDatosAlmacenes(bool Completa)
{
    // The trace line of each warehouse stored whole: the first few, then their count.
    auto traza = std::make_shared<TRegistroAcotado>(
        QStringLiteral("Almacenes: 4 (%1 almacenes; el registro muestra los primeros %2)"),
        TRegistroAcotado::PrimerasPredeterminadas, &EscribirLogOperaciones);
    TAlmacenFilas<clAlmacen> almacen;
    // Captures the shared pointer by value, so the trace register lives as long as any copy of
    // this callback.
    almacen.Guardar = [Completa, traza](const clAlmacen& a) {
        if (Completa) {
            traza->Anotar(QStringLiteral("Almacenes: 4"));
            Insertar(a);
        } else {
            InsertarOActualizar(a);
        }
    };
    // Builds the text that identifies a row: id 7 named Centro gives "7 Centro".
    almacen.Describir
        = [](const clAlmacen& a) { return QString::number(a.IdAlmacen) + " " + a.NombreAlmacen; };
    DescargarLista<clAlmacen>(
        Textos(), [] { return wsAlmacenes::GetwsAlmacenesSoap().ObtenerAlmacenes(); }, almacen,
        TReglaRespuesta::Correcta);
}

// Encrypts the typed key and compares the result with the stored text, so the stored key is never
// decrypted.
bool ValidarClaveGerenteAlmacen(const QString& Clave)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT ClaveGerente FROM IdsAlmacenes WHERE IdAlmacen = :PIdAlmacen");
    consulta.ParamByName("PIdAlmacen").SetAsInteger(Sesion().IdAlmacenActual());
    consulta.Open();
    const QString guardada = consulta.FieldByName("ClaveGerente").AsString();
    // The emptiness test comes first so that a warehouse without a stored key rejects every entry,
    // even if an empty one encrypted to empty text.
    return !guardada.isEmpty() && CifrarTexto(Clave) == guardada;
}

void CargarComboAlmacenesDevolucion(QComboBox* combo, const QString& AlmacenCajaDevolucion)
{
    try {
        combo->clear();
        TConsulta consulta(DatosBrivalaVR(), "SELECT Nombre FROM IdsAlmacenes");
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            combo->addItem(consulta.FieldByName("Nombre").AsString());
        // Adding the first item to an empty combo box selects it, so the selection is set
        // explicitly at the end. When the name is not found, findText gives -1 and nothing stays
        // selected.
        combo->setCurrentIndex(combo->findText(AlmacenCajaDevolucion, Qt::MatchExactly));
    } catch (const std::exception& e) {
        // The failure stops here: the user sees it, the log keeps it, and the combo box retains
        // whatever was added before it.
        const QString texto
            = NombreClase(e) + " Error al obtener almacenes devolución : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

AAlmacen ObtenerAlmacenesPorUsuarioLogueado()
{
    // The text stops inside the subquery, and the closing parenthesis is added below with the
    // engine's variant. The inner join leaves out warehouses whose company has no row in
    // IdsEmpresa.
    const QString filtro = "select A.*, E.Nombre NombreEmpresa from IdsAlmacenes A join "
                           "IdsEmpresa E on E.IdEmpresa = A.IdEmpresa  where A.IdAlmacen "
                           "in(select IdAlmacen from idsInformacionVendedor where TipoCaja = 1 "
                           "AND Usuario = :PUsuario";
    try {
        // The first variant compares the user with SQLite's NOCASE, which ignores case for ASCII
        // letters only; the second relies on the collation of the column.
        TConsulta consulta(
            DatosBrivalaVR(), SQLSegunMotor(filtro + " COLLATE NOCASE)", filtro + ")"));
        // Only the typed user is normalised: " Ana " is searched as "ana", while the stored
        // Usuario is compared with its blanks intact.
        consulta.ParamByName("PUsuario")
            .SetAsString(CredencialesServicioTalCual().EditUsuario.toLower().trimmed());
        consulta.Open();
        AAlmacen almacenes;
        for (; !consulta.Eof(); consulta.Next()) {
            TAlmacen a;
            a.IdAlmacen = consulta.FieldByName("IdAlmacen").AsInteger();
            a.Nombre = consulta.FieldByName("Nombre").AsString();
            a.IdEmpresa = consulta.FieldByName("IdEmpresa").AsInteger();
            a.NombreEmpresa = consulta.FieldByName("NombreEmpresa").AsString();
            a.Ciudad = consulta.FieldByName("Ciudad").AsString();
            a.Estado = consulta.FieldByName("Estado").AsString();
            a.Pais = consulta.FieldByName("Pais").AsString();
            a.Calle = consulta.FieldByName("Calle").AsString();
            a.NoExt = consulta.FieldByName("NoExt").AsString();
            a.NoInt = consulta.FieldByName("NoInt").AsString();
            a.Colonia = consulta.FieldByName("Colonia").AsString();
            a.Municipio = consulta.FieldByName("Municipio").AsString();
            a.CP = consulta.FieldByName("CP").AsString();
            a.Telefono = consulta.FieldByName("Telefono").AsString();
            a.ClaveGerente = consulta.FieldByName("ClaveGerente").AsString();
            almacenes.push_back(a);
        }
        return almacenes;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Almacenes. LNAlmacenes.ObtenerAlmacenesPorUsuarioLogueado: "
            + MensajeDe(e));
        // Rows read before the failure are dropped, and the caller gets the same empty list as for
        // a user without warehouses; only the log tells the two apart.
        return {};
    }
}

}
