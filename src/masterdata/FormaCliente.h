#pragma once

#include "platform/soap/RespuestaLista.h"
#include "services/wsCiudades.h"
#include "services/wsEstados.h"

#include <QString>
#include <QStringList>

// The customer form without its widgets: the typed values, their validation, the ids of the
// chosen catalogue names and the save through the customer service, then locally.

// The form's values by the IdsClientes column they are written to. `Municipio` is the locality
// field, `Ciudad` the municipality picked from the geography service; `PrecioProducto` is the
// selected price-list item's text (empty when none is selected).
struct TDatosCliente {
    QString NumeroCliente, AliasCliente, RazonSocial, RFCCliente, Calle, NoInt, NoExt, Colonia,
        Referencia, Municipio, CP, Telefono1, Telefono2, Telefono3, NombreContacto, CorreoContacto,
        FrecVisita, PrecioProducto, Estatus, CategoriaCliente, CategoriaPrecio, Zona, Pais, Estado,
        Ciudad;
};

struct TValidacionCliente {
    bool Valido = true;
    QStringList Marcas; // mark labels to turn red, in the order checked
    QString Mensaje; // text of lblMensajeObligatorios
    int Altura = 50; // height of the message strip
};

TValidacionCliente ValidarCamposCliente(const TDatosCliente& Datos);

// Whether the text passes the customer form's e-mail rule (one address, or several joined by
// ";"), and the form's message for one that does not.
bool CorreoConFormato(const QString& Correo);
inline const QString MensajeFormatoCorreo
    = QStringLiteral("El Correo Contacto debe tener el siguiente formato: cliente@dominio.com");

struct TIdsCliente {
    int IdZona = 0, IdCiudad = 0, IdCatCliente = 0, IdCatPrecio = 0, IdEstatusCliente = 0;
};

// The states and municipalities a customer form received from the geography services, each
// list with the country or state it was asked for. Every form keeps its own: a list left from
// another customer's state never resolves this customer's municipality.
struct TGeografiaCliente {
    QString PaisEstados;
    soap::RespuestaLista<wsEstados::clEstado> Estados;
    QString EstadoCiudades;
    soap::RespuestaLista<wsCiudades::clCiudad> Ciudades;
};

// Ids of the chosen names (0 when unknown); asks the geography services for the country's states
// and the state's municipalities unless `Geografia` holds the municipalities of the chosen state.
TIdsCliente ResolverIdsCliente(const TDatosCliente& Datos, TGeografiaCliente& Geografia);

// Items of the local pickers 1 to 5 (status, customer category, price category, zone, country).
QStringList CargarCatalogosCliente(int Codigo);

// The live pickers in three steps, so that the service call can run on a worker: the id to ask
// for (6: the country's, from the local table; 7: the chosen state's in the kept states list; 0
// when unknown), the call, and the names to offer once the answer is kept (none when its status
// reports an error or it has no rows).
int IdPaisCliente(const QString& Pais);
int IdEstadoCliente(const TGeografiaCliente& Geografia, const QString& Estado);
QStringList NombresEstadosCliente(const TGeografiaCliente& Geografia);
QStringList NombresCiudadesCliente(const TGeografiaCliente& Geografia);

// The price-list items of the form, "1" to "10", and the one to select for a stored value: the
// item of that text, the second ("2") for a stored "0", none (-1) for any other value.
struct TListaPrecios {
    QStringList Elementos;
    int Indice = -1;
};
TListaPrecios ListaPreciosCliente(const QString& Guardado);

// True when the number is taken on the service. An edit keeping its number asks nothing.
bool ExisteNumeroCliente(const QString& Numero, bool Modificar, const QString& NumeroAbierto);

bool InsertarClienteLocal(int Id, const TDatosCliente& Datos, const TIdsCliente& Ids);
bool ActualizarClienteLocal(int Id, const TDatosCliente& Datos, const TIdsCliente& Ids);

// Validated beforehand. Sends a new customer (`IdAbierto` 0) or the change of the opened one,
// then writes it locally; messages go to the message seam. True when it is stored.
bool GuardarCliente(const TDatosCliente& Datos, int IdAbierto, const QString& NumeroAbierto,
    TGeografiaCliente& Geografia);

// "Baja" or "Bloqueado" on the service. The local row keeps its status (the customer stays
// listed) until the next download brings the change.
bool CambiarEstatusCliente(int IdCliente, const QString& Estatus, const QString& TextoError);

// The form's values of the stored customer with that number in the current company; false when
// there is none. `PrecioProducto` holds the stored number as it is.
bool LeerClienteLocal(const QString& Numero, TDatosCliente& Datos, int& Id);
