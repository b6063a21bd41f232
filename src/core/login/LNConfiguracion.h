#pragma once

#include "core/login/CDConfiguracion.h"
#include "core/settings/CDConfiguracionEmpresa.h"

namespace LNConfiguracion {

using CDConfiguracion::AgregarConfigUsuario;
using CDConfiguracion::CambiarUsuarioSeleccionSistema;
using CDConfiguracion::CargarDatosUsuarioServicioWeb;
using CDConfiguracion::EliminarConfigUsuario;
using CDConfiguracion::ObtenerCambioPrecioProductoUnitario;
using CDConfiguracion::ObtenerConfigSincVentaAuto;
using CDConfiguracion::ObtenerContadorCantidadRegistros;
using CDConfiguracion::ObtenerGenerarBotonesMenu;
using CDConfiguracion::ObtenerIdEmpresa;
using CDConfiguracion::ObtenerMensajeRetirosMaximoEnCaja;
using CDConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb;
using CDConfiguracion::ObtenerPermitirPagarVentaConDetalleEn0;
using CDConfiguracion::ObtenerSerieFolioDevolucion;
using CDConfiguracion::ObtenerUltimoUsuarioLogueado;
using CDConfiguracion::ObtenerValidacionCostoProductoParaVenta;
using CDConfiguracion::VerificarNoHayUsuario;

}
