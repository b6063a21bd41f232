#pragma once

#include "app/CDConfiguracion.h"

namespace LNConfiguracion {

using CDConfiguracion::AgregarConfigUsuario;
using CDConfiguracion::CambiarUsuarioSeleccionSistema;
using CDConfiguracion::CargarDatosUsuarioServicioWeb;
using CDConfiguracion::ObtenerConfigSincVentaAuto;
using CDConfiguracion::ObtenerContadorCantidadRegistros;
using CDConfiguracion::ObtenerGenerarBotonesMenu;
using CDConfiguracion::ObtenerIdEmpresa;
using CDConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb;
using CDConfiguracion::ObtenerSerieFolioDevolucion;
using CDConfiguracion::ObtenerUltimoUsuarioLogueado;
using CDConfiguracion::VerificarNoHayUsuario;

}
