/*
 * Checks, saves and reads the customer form. Names picked on the form are turned into ids by
 * ResolverIdsCliente, partly from local catalogues and partly from the state and city lists cached
 * in TGeografiaCliente. GuardarCliente sends the customer to the web service first and writes
 * IdsClientes only after it accepts. It does not call ValidarCamposCliente, so the caller has to
 * validate before saving. The local insert, update and read share the column lists, which also
 * serve as parameter names.
 */
#include "masterdata/FormaCliente.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "services/Respuesta.h"
#include "services/wsClientes.h"

#include <QRegularExpression>

#include <functional>

namespace {

// Ties a form field to the label that marks it and to its piece of the message. The labels do not
// follow the field names throughout: Ciudad is reported as Municipio, and Municipio as Localidad.
struct TObligatorio {
    QString TDatosCliente::*Campo;
    // Null for a field that makes the form invalid when empty but has no mark and adds no text, as
    // PrecioProducto does.
    const char* Marca;
    const char* Texto;
};

// Required fields in the order the message lists them.
const TObligatorio Obligatorios[] = {
    { &TDatosCliente::NumeroCliente, "lblNumeroClienteObligatorio", " Numero Cliente," },
    { &TDatosCliente::AliasCliente, "lblAliasClienteObligatorio", " Alias Cliente," },
    { &TDatosCliente::RazonSocial, "lblRazonSocialObligatorio", " Razón Social," },
    { &TDatosCliente::RFCCliente, "lblRFCObligatorio", " RFC," },
    { &TDatosCliente::Estatus, "lblEstatusObligatorio", " Estatus," },
    { &TDatosCliente::Pais, "lblPaisObligatorio", " País," },
    { &TDatosCliente::Estado, "lblEstadoObligatorio", " Estado," },
    { &TDatosCliente::Ciudad, "lblMunicipioObligatorio", " Municipio," },
    { &TDatosCliente::Municipio, "lblLocalidadObligatorio", " Localidad," },
    { &TDatosCliente::Zona, "lblZonaObligatorio", " Zona," },
    { &TDatosCliente::CorreoContacto, "lblCorreoObligatorio", " Correo Contacto," },
    { &TDatosCliente::PrecioProducto, nullptr, "" },
    { &TDatosCliente::CategoriaCliente, "lblCatClienteObligatorio", " Categoría Cliente," },
    { &TDatosCliente::CategoriaPrecio, "lblCatPrecioObligatorio", " Categoría Precio.\r" },
};

// Three or four capitals or digits, six digits and an optional ending of up to three, with hyphens
// or spaces allowed between the parts. XAXX010101000 splits into XAXX, 010101 and 000; XAXX-010101
// passes too, while lower case does not.
const QRegularExpression FormatoRFC(R"(^([0-9A-Z]{3,4})\-*\s*([0-9]{6})\-*\s*([0-9A-Z]{0,3})?$)");
// PCRE2 refuses "[\w-.]" as a range, so its hyphen is escaped; the meaning is the same.
const QRegularExpression FormatoCorreo(R"(^([\w+-.%]+@[\w\-.]+\.[A-Za-z]{2,4};?)+$)");

// The last row's first column of a one-parameter look-up, 0 without rows.
int IdPorNombre(const QString& sql, const QString& nombre)
{
    // The statement must call its only parameter PNombre.
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.ParamByName("PNombre").SetAsString(nombre);
    consulta.Open();
    int id = 0;
    for (; !consulta.Eof(); consulta.Next())
        id = consulta.Fields(0).AsString().toInt();
    return id;
}

int IdPais(const QString& pais)
{
    return IdPorNombre("SELECT IdPais FROM idsPaises WHERE Nombre = :PNombre", pais);
}

// Finds an id by exact, case-sensitive name in a service list. The last match wins, and 0 means
// there was none.
template <class T>
int IdDeNombre(const soap::RespuestaLista<T>& lista, const QString& nombre, int T::*campo)
{
    int id = 0;
    for (const T& fila : lista.Filas())
        if (fila.Nombre == nombre)
            id = fila.*campo;
    return id;
}

QStringList Nombres(const auto& lista)
{
    QStringList nombres;
    if (lista.ConFilas())
        for (const auto& fila : lista.Filas())
            nombres.append(fila.Nombre);
    return nombres;
}

QStringList Columna(const QString& sql, const QString& columna)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.Open();
    QStringList textos;
    for (; !consulta.Eof(); consulta.Next())
        textos.append(consulta.FieldByName(columna).AsString());
    return textos;
}

// Each name is at once a column of IdsClientes, a statement parameter and a key of CampoDe. A new
// text column therefore also needs an entry in that map, or its look-up throws.
const char* const ColumnasTexto[] = { "NumeroCliente", "AliasCliente", "RazonSocial", "RFCCliente",
    "Estatus", "Calle", "NoExt", "NoInt", "Colonia", "Referencia", "Pais", "Estado", "Ciudad",
    "Municipio", "CP", "Zona", "Telefono1", "Telefono2", "Telefono3", "NombreContacto",
    "CorreoContacto", "CategoriaCliente", "CategoriaPrecio" };
// Enlazar pairs these with its values by position, so both lists must keep the same order and
// length.
const char* const ColumnasNumero[] = { "PrecioProducto", "FrecVisita", "IdCiudad", "IdZona",
    "IdEstatusCliente", "IdCatCliente", "IdCatPrecio", "IdEmpresa" };

// Returns a reference into the given form, so that Enlazar can read a field and LeerClienteLocal
// can fill it through the same map. An unknown column throws from `at`.
QString& CampoDe(TDatosCliente& d, const QString& columna)
{
    static const std::map<QString, QString TDatosCliente::*> campos {
        { "NumeroCliente", &TDatosCliente::NumeroCliente },
        { "AliasCliente", &TDatosCliente::AliasCliente },
        { "RazonSocial", &TDatosCliente::RazonSocial },
        { "RFCCliente", &TDatosCliente::RFCCliente }, { "Estatus", &TDatosCliente::Estatus },
        { "Calle", &TDatosCliente::Calle }, { "NoExt", &TDatosCliente::NoExt },
        { "NoInt", &TDatosCliente::NoInt }, { "Colonia", &TDatosCliente::Colonia },
        { "Referencia", &TDatosCliente::Referencia }, { "Pais", &TDatosCliente::Pais },
        { "Estado", &TDatosCliente::Estado }, { "Ciudad", &TDatosCliente::Ciudad },
        { "Municipio", &TDatosCliente::Municipio }, { "CP", &TDatosCliente::CP },
        { "Zona", &TDatosCliente::Zona }, { "Telefono1", &TDatosCliente::Telefono1 },
        { "Telefono2", &TDatosCliente::Telefono2 }, { "Telefono3", &TDatosCliente::Telefono3 },
        { "NombreContacto", &TDatosCliente::NombreContacto },
        { "CorreoContacto", &TDatosCliente::CorreoContacto },
        { "CategoriaCliente", &TDatosCliente::CategoriaCliente },
        { "CategoriaPrecio", &TDatosCliente::CategoriaPrecio },
        { "PrecioProducto", &TDatosCliente::PrecioProducto },
        { "FrecVisita", &TDatosCliente::FrecVisita }
    };
    return d.*campos.at(columna);
}

// Binds the form's values and ids to the statement's parameters named after the columns.
void Enlazar(TConsulta& consulta, TDatosCliente d, const TIdsCliente& ids)
{
    // The form is taken by value because CampoDe needs an object it may change.
    for (const char* columna : ColumnasTexto)
        consulta.ParamByName(columna).SetAsString(CampoDe(d, columna));
    // Text that is no number would become 0 here, but GuardarCliente has already put both texts
    // through Entero, which throws. The company is the session's current one, not a value of the
    // form.
    const int numeros[]
        = { d.PrecioProducto.toInt(), d.FrecVisita.toInt(), ids.IdCiudad, ids.IdZona,
              ids.IdEstatusCliente, ids.IdCatCliente, ids.IdCatPrecio, Sesion().IdEmpresaActual() };
    for (std::size_t i = 0; i < std::size(numeros); ++i)
        consulta.ParamByName(ColumnasNumero[i]).SetAsInteger(numeros[i]);
}

// Runs the insert or the update, which must contain a parameter for each listed column as well as
// :ID. An error is shown and logged here, so callers only need the result. `textoError` starts
// with a space because it follows the exception's class name.
bool EscribirLocal(const QString& sql, int id, const TDatosCliente& datos, const TIdsCliente& ids,
    const QString& textoError)
{
    try {
        TConsulta consulta(DatosBrivalaVR(), sql);
        Enlazar(consulta, datos, ids);
        consulta.ParamByName("ID").SetAsInteger(id);
        consulta.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        const QString mensaje = NombreClase(e) + textoError + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
        return false;
    }
}

// Strict conversion: "12" gives 12, while empty text or "12a" throws instead of passing as 0.
int Entero(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        throw EConvertError("'" + texto + "' is not a valid integer value");
    return valor;
}

}

bool CorreoConFormato(const QString& Correo)
{
    return FormatoCorreo.match(Correo).hasMatch();
}

// Collects the problems in one pass instead of stopping at the first. The message begins with its
// heading even when nothing is missing, so the caller must go by Valido and not by the text.
TValidacionCliente ValidarCamposCliente(const TDatosCliente& Datos)
{
    TValidacionCliente v;
    v.Mensaje = "Los siguientes campos son obligatorios:";
    for (const TObligatorio& o : Obligatorios) {
        // Only empty text counts as missing; a field holding just spaces passes.
        if (!(Datos.*o.Campo).isEmpty())
            continue;
        v.Valido = false;
        if (!o.Marca)
            continue;
        v.Marcas.append(o.Marca);
        v.Altura = 100;
        v.Mensaje += o.Texto;
    }
    QStringList formatos;
    // An empty RFC was already listed as missing, so its format is not reported as well. The
    // e-mail below follows the same rule.
    if (!Datos.RFCCliente.isEmpty() && !FormatoRFC.match(Datos.RFCCliente).hasMatch())
        formatos.append("El RFC debe tener el siguiente formato: XAXX010101000");
    if (!Datos.CorreoContacto.isEmpty() && !CorreoConFormato(Datos.CorreoContacto))
        formatos.append(MensajeFormatoCorreo);
    for (const QString& formato : formatos) {
        // A malformed RFC or e-mail is not sent either.
        v.Valido = false;
        // The height grows with the message: 50 becomes 100, and a height already raised becomes
        // 150. A missing zone plus a malformed RFC goes to 100 in the first loop and to 150 here.
        v.Altura = v.Altura == 50 ? 100 : 150;
        v.Mensaje += formato + "\r";
    }
    return v;
}

// Turns the names on the form into ids; a name that is not found gives 0. `Geografia` is both
// input and output, and keeps the lists for the next call.
TIdsCliente ResolverIdsCliente(const TDatosCliente& Datos, TGeografiaCliente& Geografia)
{
    TIdsCliente ids;
    ids.IdZona = IdPorNombre("SELECT idZona FROM idsZonas WHERE Nombre = :PNombre", Datos.Zona);
    // The service is asked only when there are no cities yet or they belong to another state;
    // otherwise the cached list is used.
    if (!Geografia.Ciudades.ConFilas() || Geografia.EstadoCiudades != Datos.Estado) {
        Geografia.Estados = wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(IdPais(Datos.Pais));
        Geografia.PaisEstados = Datos.Pais;
        // The states must be loaded first, because IdEstadoCliente looks the state up in the list
        // just stored in Geografia.
        Geografia.Ciudades = wsCiudades::GetwsCiudadesSoap().ObtenerCiudadesPorEstado(
            IdEstadoCliente(Geografia, Datos.Estado));
        Geografia.EstadoCiudades = Datos.Estado;
    }
    ids.IdCiudad = IdDeNombre(Geografia.Ciudades, Datos.Ciudad, &wsCiudades::clCiudad::IdCiudad);
    ids.IdCatCliente = IdPorNombre("SELECT IdsCategoriaCliente FROM idsCategoriaClientes WHERE "
                                   "CategoriaCliente = :PNombre",
        Datos.CategoriaCliente);
    ids.IdCatPrecio = IdPorNombre(
        "SELECT IdCategoriaPrecios FROM idsCategoriaPrecios WHERE CategoriaPrecio = :PNombre",
        Datos.CategoriaPrecio);
    ids.IdEstatusCliente = IdPorNombre(
        "SELECT IdEstatusCliente FROM idsEstatusClientes WHERE EstatusCliente = :PNombre",
        Datos.Estatus);
    return ids;
}

// The code picks the catalogue: 1 statuses, 2 customer categories, 3 price categories, 4 zones, 5
// countries. Another code gives an empty list.
QStringList CargarCatalogosCliente(int Codigo)
{
    switch (Codigo) {
    case 1:
        return Columna("SELECT * FROM idsEstatusClientes", "EstatusCliente");
    case 2:
        return Columna("SELECT * FROM idsCategoriaClientes", "CategoriaCliente");
    case 3:
        return Columna("SELECT * FROM idsCategoriaPrecios", "CategoriaPrecio");
    case 4:
        return Columna("SELECT * FROM idsZonas", "Nombre");
    case 5:
        return Columna("SELECT * FROM idsPaises", "Nombre");
    }
    return {};
}

int IdPaisCliente(const QString& Pais)
{
    return IdPais(Pais);
}

// Searches only the states already in Geografia, so they must have been loaded for the right
// country.
int IdEstadoCliente(const TGeografiaCliente& Geografia, const QString& Estado)
{
    return IdDeNombre(Geografia.Estados, Estado, &wsEstados::clEstado::IdEstado);
}

QStringList NombresEstadosCliente(const TGeografiaCliente& Geografia)
{
    return Nombres(Geografia.Estados);
}

QStringList NombresCiudadesCliente(const TGeografiaCliente& Geografia)
{
    return Nombres(Geografia.Ciudades);
}

// Offers the price lists "1" to "10" and the position of the saved one. A saved "3" gives index 2;
// empty text or "11" is not in the list and gives -1.
TListaPrecios ListaPreciosCliente(const QString& Guardado)
{
    TListaPrecios lista;
    for (int i = 1; i <= 10; ++i)
        lista.Elementos.append(QString::number(i));
    const QString guardado = Guardado.trimmed();
    lista.Indice = guardado == QStringLiteral("0") ? 1 : int(lista.Elementos.indexOf(guardado));
    return lista;
}

bool ExisteNumeroCliente(const QString& Numero, bool Modificar, const QString& NumeroAbierto)
{
    // A customer being edited may keep its own number. Without this test the service would find
    // that same customer and report the number as taken.
    if (Modificar && Numero.trimmed() == NumeroAbierto.trimmed())
        return false;
    const respuesta r = wsClientes::GetwsClientesSoap().ExisteClientePorNumero(Numero);
    return r.idRespuesta == 0 && ValorComoBooleano(r);
}

// Builds the column list and the matching parameter list side by side, so a column added to the
// shared lists reaches the statement without further change.
bool InsertarClienteLocal(int Id, const TDatosCliente& Datos, const TIdsCliente& Ids)
{
    QStringList columnas { "ID", "CIDCliente" };
    // ID and CIDCliente both take the :ID parameter, so the one value bound in EscribirLocal fills
    // the two columns.
    QStringList valores { ":ID", ":ID" };
    for (const char* c : ColumnasTexto) {
        columnas.append(c);
        valores.append(QString(":") + c);
    }
    for (const char* c : ColumnasNumero) {
        columnas.append(c);
        valores.append(QString(":") + c);
    }
    return EscribirLocal(
        "Insert into IdsClientes (" + columnas.join(", ") + ") Values (" + valores.join(", ") + ")",
        Id, Datos, Ids, " Error al insertar el cliente en BD local : ");
}

// Sets the shared columns as "Calle = :Calle" and so on, which includes IdEmpresa. ID only selects
// the row, and CIDCliente is left as it is.
bool ActualizarClienteLocal(int Id, const TDatosCliente& Datos, const TIdsCliente& Ids)
{
    QStringList asignaciones;
    for (const char* c : ColumnasTexto)
        asignaciones.append(QString(c) + " = :" + c);
    for (const char* c : ColumnasNumero)
        asignaciones.append(QString(c) + " = :" + c);
    return EscribirLocal("UPDATE IdsClientes SET " + asignaciones.join(", ") + " WHERE ID = :ID",
        Id, Datos, Ids, " Error al modificar el Cliente en BD local : ");
}

// Saves a new or an opened customer, to the service first and then locally. `Geografia` may be
// reloaded on the way. False covers a taken number, a refusal by the service, a failed local write
// and an exception.
bool GuardarCliente(const TDatosCliente& Datos, int IdAbierto, const QString& NumeroAbierto,
    TGeografiaCliente& Geografia)
{
    // An id above zero means an opened customer is being changed; otherwise a new one is added.
    const bool modificar = IdAbierto > 0;
    try {
        // Parsed first so that a wrong frequency throws before the service is called.
        const int frecuencia = Entero(Datos.FrecVisita);
        const TIdsCliente ids = ResolverIdsCliente(Datos, Geografia);
        if (ExisteNumeroCliente(Datos.NumeroCliente, modificar, NumeroAbierto)) {
            ShowMessage("El Número Cliente capturado ya existe");
            return false;
        }
        const wsClientes::wsClientesSoap ws = wsClientes::GetwsClientesSoap();
        // Keeps the long argument list in one place for both operations. The arguments go by
        // position, so their order must match the service's methods. PrecioProducto is parsed
        // while the list is evaluated, so a wrong value throws before the operation is called.
        const auto enviar = [&](auto&& operacion) {
            return operacion(Datos.NumeroCliente, ids.IdZona, Datos.RazonSocial, Datos.RFCCliente,
                ids.IdEstatusCliente, ids.IdCiudad, Datos.Calle, Datos.NoExt, Datos.NoInt,
                Datos.Colonia, Datos.Municipio, Datos.CP, Datos.Telefono1, Datos.Telefono2,
                Datos.Telefono3, Datos.NombreContacto, Datos.CorreoContacto, ids.IdCatCliente,
                ids.IdCatPrecio, QString(), Datos.AliasCliente, Datos.Referencia,
                Entero(Datos.PrecioProducto), frecuencia, 0);
        };
        if (!modificar) {
            const respuesta r
                = enviar([&](auto&&... a) { return ws.AgregarClienteRetornaIdCliente(a...); });
            if (r.idRespuesta != 0)
                return false;
            // The id the service returns becomes the local ID, which is why the insert cannot come
            // before the call.
            if (InsertarClienteLocal(ValorComoId(r), Datos, ids))
                return true;
            // By now the service has accepted the customer and only the local row is missing.
            // EscribirLocal has already shown the database error, so this is a second message.
            ShowMessage("Ocurrió un error al guardar el cliente en BD Local");
            return false;
        }
        // The same arguments as for a new customer, preceded by the id of the one to change.
        const respuesta r
            = enviar([&](auto&&... a) { return ws.ModificarCliente(IdAbierto, a...); });
        // Here the answer must also carry a true value; the local row is not updated without it.
        if (r.idRespuesta != 0 || !ValorComoBooleano(r))
            return false;
        return ActualizarClienteLocal(IdAbierto, Datos, ids);
    } catch (const std::exception& e) {
        const QString mensaje = NombreClase(e) + " Error al agregar el cliente : " + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
        return false;
    }
}

// Translates the status name into its id and sends that to the service. The local IdsClientes row
// is not changed here. `TextoError` goes between the exception's class and its message.
bool CambiarEstatusCliente(int IdCliente, const QString& Estatus, const QString& TextoError)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT IdEstatusCliente FROM idsEstatusClientes WHERE EstatusCliente = :PNombre");
        consulta.ParamByName("PNombre").SetAsString(Estatus);
        consulta.Open();
        // IdPorNombre would give 0 for an unknown status; throwing here keeps such an id from
        // being sent to the service.
        if (consulta.IsEmpty())
            throw EConvertError("'' is not a valid integer value");
        const int idEstatus = Entero(consulta.Fields(0).AsString());
        const respuesta r
            = wsClientes::GetwsClientesSoap().ModificarEstatusCliente(IdCliente, idEstatus);
        return r.idRespuesta == 0 && ValorComoBooleano(r);
    } catch (const std::exception& e) {
        const QString mensaje = NombreClase(e) + TextoError + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
        return false;
    }
}

// Looks for the number within the current company. Without a row it returns false and leaves
// `Datos` and `Id` untouched; database errors reach the caller.
bool LeerClienteLocal(const QString& Numero, TDatosCliente& Datos, int& Id)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT * FROM IdsClientes WHERE NumeroCliente = :PNumero and IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PNumero").SetAsString(Numero);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    if (consulta.IsEmpty())
        return false;
    // With several rows of the same number, the last one read stays in the form and in Id.
    for (; !consulta.Eof(); consulta.Next()) {
        Id = consulta.FieldByName("ID").AsInteger();
        for (const char* c : ColumnasTexto)
            CampoDe(Datos, c) = consulta.FieldByName(c).AsString();
        // These two are stored with the numeric columns but held as text on the form, so the loop
        // over the text columns does not cover them. The other ids are not read, as saving
        // resolves them again from the names.
        Datos.FrecVisita = consulta.FieldByName("FrecVisita").AsString();
        Datos.PrecioProducto = consulta.FieldByName("PrecioProducto").AsString();
        // Puts back the number exactly as the caller gave it, over the stored text read by the
        // loop.
        Datos.NumeroCliente = Numero;
    }
    return true;
}
