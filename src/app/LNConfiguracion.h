#pragma once

#include "app/CDConfiguracion.h"

namespace LNConfiguracion {

using CDConfiguracion::AgregarConfigUsuario;
using CDConfiguracion::CambiarUsuarioSeleccionSistema;
using CDConfiguracion::CargarDatosUsuarioServicioWeb;
using CDConfiguracion::ObtenerConfigSincVentaAuto;
using CDConfiguracion::ObtenerContadorCantidadRegistros;
using CDConfiguracion::ObtenerIdEmpresa;
using CDConfiguracion::ObtenerSerieFolioDevolucion;
using CDConfiguracion::ObtenerUltimoUsuarioLogueado;
using CDConfiguracion::VerificarNoHayUsuario;

}
