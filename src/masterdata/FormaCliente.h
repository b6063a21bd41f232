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

// States and municipalities last received from the geography services, kept for the run.
inline soap::RespuestaLista<wsEstados::clEstado> EstadosCliente;
inline soap::RespuestaLista<wsCiudades::clCiudad> CiudadesCliente;

// Ids of the chosen names (0 when unknown); asks the geography services for the country's states
// and the state's municipalities when no municipality list is kept.
TIdsCliente ResolverIdsCliente(const TDatosCliente& Datos);

// Items of the local pickers 1 to 5 (status, customer category, price category, zone, country).
QStringList CargarCatalogosCliente(int Codigo);

// The live pickers in three steps, so that the service call can run on a worker: the id to ask
// for (6: the country's, from the local table; 7: the chosen state's in the kept states list; 0
// when unknown), the call, and the names to offer once the answer is kept (none when its status
// reports an error or it has no rows).
int IdPaisCliente(const QString& Pais);
int IdEstadoCliente(const QString& Estado);
QStringList NombresEstadosCliente();
QStringList NombresCiudadesCliente();

// The price-list items of the form and the one to select for a stored value: "1" to "10", plus
// the stored number itself, first, when it is another one (0 and 11 keep their meaning on the
// next save); no selection (-1) for an empty or unreadable value.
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
bool GuardarCliente(const TDatosCliente& Datos, int IdAbierto, const QString& NumeroAbierto);

// "Baja" or "Bloqueado" on the service; the local row follows once the service accepted.
bool CambiarEstatusCliente(int IdCliente, const QString& Estatus, const QString& TextoError);

// The form's values of the stored customer with that number in the current company; false when
// there is none. `PrecioProducto` holds the stored number as it is.
bool LeerClienteLocal(const QString& Numero, TDatosCliente& Datos, int& Id);
