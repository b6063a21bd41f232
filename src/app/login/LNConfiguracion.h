#pragma once

#include "app/login/CDConfiguracion.h"
#include "app/CargaConfiguracion.h"
#include "app/settings/CDConfiguracionEmpresa.h"

namespace LNConfiguracion {

using CDConfiguracion::AgregarConfigUsuario;
using CDConfiguracion::CambiarUsuarioSeleccionSistema;
using CDConfiguracion::CargarConfiguracion;
using CDConfiguracion::CargarDatosUsuarioServicioWeb;
using CDConfiguracion::ObtenerCambioPrecioProductoUnitario;
using CDConfiguracion::ObtenerMensajeRetirosMaximoEnCaja;
using CDConfiguracion::ObtenerPermitirPagarVentaConDetalleEn0;
using CDConfiguracion::ObtenerValidacionCostoProductoParaVenta;
using CDConfiguracion::EliminarConfigUsuario;
using CDConfiguracion::ObtenerConfigSincVentaAuto;
using CDConfiguracion::ObtenerContadorCantidadRegistros;
using CDConfiguracion::ObtenerGenerarBotonesMenu;
using CDConfiguracion::ObtenerIdEmpresa;
using CDConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb;
using CDConfiguracion::ObtenerSerieFolioDevolucion;
using CDConfiguracion::ObtenerUltimoUsuarioLogueado;
using CDConfiguracion::ValidaConfiguracion;
using CDConfiguracion::ValidarAccesoUsuario;
using CDConfiguracion::VerificarNoHayUsuario;

}
