#pragma once

#include "core/downloads/DescargaCatalogo.h"

#include <QString>

// The rules of every member of the catalogue download family, one row each: its texts, what
// answer it stores, how its rows reach the table and whether it replaces in a transaction of
// its own. The members themselves give only their service call and their column mapping.

enum class TMiembroDescarga {
    Vendedores,
    CategoriasClientes,
    CategoriasClientesReemplazo,
    CategoriasHorarios,
    Paises,
    EstatusClientes,
    Zonas,
    MetodosPago,
    FormasPago,
    UsuariosGerente,
    ConceptosSkims,
    Configuraciones,
    ConfiguracionTicket,
    ConfiguracionTicketReemplazo,
    Paquetes,
    DetallesPaquete,
    PaquetesImpuestos,
    ProductosCaracteristicas,
    ExistenciaCaracteristicas,
};

// How the rows of a usable answer reach the table.
enum class TModoAlmacen {
    Reemplazar, // the rows in the download's scope go, then every row is inserted
    ActualizarOInsertar, // per row: the row with the row's key is updated, or inserted when absent
    ReemplazarPorClave, // per row: the rows with its key go and it is inserted
};

struct TPoliticaDescarga {
    TDescargaCatalogo Textos;
    TReglaRespuesta Regla = TReglaRespuesta::ConFilas;
    TModoAlmacen Modo = TModoAlmacen::Reemplazar;
    // Stores in a transaction of its own (a savepoint inside an open one), after the answer came:
    // any failure rolls the replacement back and is logged after `ErrorGeneral`.
    bool TransaccionPropia = false;
    QString ErrorGeneral;
};

const TPoliticaDescarga& PoliticaDe(TMiembroDescarga Miembro);
