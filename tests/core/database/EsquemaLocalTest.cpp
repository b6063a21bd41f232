/*
 * Checks the definitions of the local database against a hand-written list of tables and columns.
 * The fixture creates the tables in a new SQLCipher file in the order TablasLocales gives them,
 * and its tests read the result back through SQLite's own catalogue and query plans. The same list
 * then serves to check the SQL Server script, whose text is examined without a server. A change to
 * a table therefore touches both the definitions and tablasEsperadas, where the position, spelling
 * and number of entries count as well as the columns.
 */
#include "core/database/EsquemaLocal.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The tables in creation order with their columns as "Name:declared type:flags" (P primary key,
// A autoincrement, N not null), written from the table definitions independently of the code.
struct TablaEsperada {
    // Position counted from 1, so TablasLocales()[orden - 1] is the same table and its Orden must
    // equal this number.
    int orden;
    // Compared letter for letter with the name SQLite stored, so idsZonas and IdsZonas would
    // differ here although SQL treats them as one table.
    const char* nombre;
    // The flags part is left out when a column has none, as in Nombre:TEXT against
    // TotalPago:REAL:N. The type is compared as text, which is why spellings such as Text, Real,
    // Integer and INT are kept as they are and not unified.
    const char* columnas;
};

// Written in creation order, with orden running from 1 to 68 without gaps. A new table needs its
// row at the matching place: the size is compared with TablasLocales, the sequence with SQLite's
// catalogue, and the expected number of GO lines in the SQL Server script is worked out from the
// number of rows.
const TablaEsperada tablasEsperadas[] = {
    { 1, "IdsPermisosAcceso",
        "IdPermisoAcceso:INTEGER:PA|IdUsuario:INTEGER|IdPermiso:INTEGER|Nombre:TEXT|"
        "Descripcion:TEXT|IdPermisoBase:INTEGER|Referencia:TEXT|TienePermiso:INTEGER|"
        "Orden:INTEGER|Visible:INTEGER" },
    { 2, "IdsPermisosOperacion",
        "IdPermisoOperacion:INTEGER:PA|IdUsuario:INTEGER|IdPermiso:INTEGER|Nombre:TEXT|"
        "Descripcion:TEXT|IdPermisoBase:INTEGER|Referencia:TEXT|TienePermiso:INTEGER|"
        "Orden:INTEGER|Visible:INTEGER" },
    { 3, "IdsControl",
        "IdControl:INTEGER:PA|Descripcion:TEXT|Valor:INTEGER|ValorFechaSincronizacion:TEXT" },
    { 4, "IdsCortesEncabezado",
        "ID:INTEGER:P|MontoTotalCorte:REAL|FechaCorteRealizado:TEXT|"
        "FechaCorteRealizadoFormato:TEXT|RealizaCorte:TEXT|Almacen:TEXT|Caja:TEXT|"
        "PagosSinCancelar:REAL|PagosCancelados:REAL|TotalVentas:INT|TotalVentasCanceladas:INT|"
        "IdCajaRealizaCorte:INT|PagoPendienteCredito:REAL|FechaHoraAplicaCorte:TEXT|"
        "EfectivoEntregado:REAL|EfectivoFinal:REAL|IdTurno:INTEGER|IdEmpresa:INTEGER|"
        "IdCaja:INTEGER|Depositos:REAL|Retiros:REAL|Faltante:REAL|Cambio:REAL" },
    { 5, "Configuraciones",
        "ID:INTEGER:PA|IdConfiguracion:INTEGER|Configuracion:TEXT|Valor:TEXT|"
        "IdEmpresa:INTEGER" },
    { 6, "IdsConfiguracion",
        "ID:INTEGER:P|Usuario:TEXT|Password:TEXT|Licencia:TEXT|LogoEmpresa:BLOB|Linea1:TEXT|"
        "Linea2:TEXT|Linea3:TEXT|Linea4:TEXT|Linea5:TEXT|Linea6:TEXT|Linea7:TEXT|"
        "Observaciones:TEXT|NumeroSucursal:TEXT|NumeroCaja:TEXT|TipoImpresion:TEXT|"
        "ImpresoraTicket:TEXT|ImpresoraRemision:TEXT|DetallesCorteCaja:TEXT|"
        "TiempoSincronizacion:INT|ActivaSincAut:TEXT|NumeroCajaDevolucion:TEXT|Fuente:TEXT|"
        "Puntos:INT|URLWebService:TEXT|IdVendedorAsociado:INTEGER|FechaInicioSinc:TEXT|"
        "FechaFinSinc:TEXT|PeriodoSinc:TEXT|Activo:INT|CierreNormal:INTEGER|IdEmpresa:INT|"
        "UrlBascula:TEXT|SincVentaAuto:TEXT|UltimoLogin:INTEGER" },
    { 7, "IdsAlmacenes",
        "IdAlmacen:INTEGER:P|Nombre:TEXT|IdEmpresa:INTEGER|Ciudad:TEXT|Estado:TEXT|Pais:TEXT|"
        "Calle:TEXT|NoExt:TEXT|NoInt:TEXT|Colonia:TEXT|Municipio:TEXT|CP:TEXT|Telefono:TEXT|"
        "ClaveGerente:TEXT" },
    { 8, "IdsEstatusDevolucion", "IdEstatusDevolucion:INTEGER:P|Estatus:TEXT" },
    { 9, "IdsRazonDevoluciones", "IdRazonDevolucion:INTEGER:P|Descripcion:TEXT" },
    { 10, "IdsTablasAActualizar", "IdTablaAActualizar:INTEGER:PA|Nombre:TEXT|Valor:TEXT" },
    { 11, "IdsArticulos",
        "ID:INTEGER:P|CIDProducto:INTEGER|Codigo:TEXT|Descripcion:Text|Barcode:Text|"
        "UnidadMedida:TEXT|Precio1:REAL|Precio2:REAL|Precio3:REAL|Precio4:REAL|Precio5:REAL|"
        "Precio6:REAL|Precio7:REAL|Precio8:REAL|Precio9:REAL|Precio10:REAL|IEPS:REAL|"
        "Descuento:REAL|IDUNIDAD:INTEGER|Existencia:REAL|PrecioCosto:REAL|MargenUtilidad:REAL|"
        "IdCategoria:INTEGER|IdEmpresa:INTEGER|DesglosarImpuestos:TEXT|CantidadFiscal:REAL|"
        "UsaUnidades:INTEGER|ClaveUnidadVenta:TEXT|ClaveUnidadCompra:TEXT|"
        "ClaveProdServSAT:TEXT|ClaveUnidadSAT:TEXT" },
    { 12, "IdsClientes",
        "ID:INTEGER:P|CIDCliente:INTEGER|NumeroCliente:TEXT|AliasCliente:TEXT|"
        "RazonSocial:TEXT|RFCCliente:TEXT|Estatus:TEXT|Calle:TEXT|NoExt:TEXT|NoInt:TEXT|"
        "Colonia:TEXT|Referencia:TEXT|Pais:TEXT|Estado:TEXT|Ciudad:TEXT|Municipio:TEXT|"
        "CP:TEXT|Zona:TEXT|Telefono1:TEXT|Telefono2:TEXT|Telefono3:TEXT|NombreContacto:TEXT|"
        "CorreoContacto:TEXT|CategoriaCliente:TEXT|CategoriaPrecio:TEXT|"
        "PrecioProducto:INTEGER|FrecVisita:INTEGER|IdCiudad:INTEGER|IdZona:INTEGER|"
        "IdEstatusCliente:INTEGER|IdCatCliente:INTEGER|IdCatPrecio:INTEGER|IdEmpresa:INTEGER|"
        "DesglosarImpuestos:TEXT|IdMoneda:INTEGER|ReferenciaPago:TEXT|MetodoPago:TEXT|"
        "ClaveRegimenFiscal:TEXT|ClaveUsoCFDI:TEXT|ClaveFormaPago:TEXT|ClaveMetodoPago:TEXT" },
    { 13, "IdsFormasPago",
        "ID:INTEGER:P|Descripcion:TEXT|ContabilizaDocumento:INTEGER|UsaReferencia:INTEGER" },
    { 14, "idsZonas", "ID:INTEGER:PA|idZona:INTEGER|Nombre:TEXT" },
    { 15, "IdsPedidos",
        "ID:INTEGER:PA|Numero:INTEGER|Fecha:TEXT|IdEstatus:TEXT|IDCliente:INTEGER|"
        "Enviado:INTEGER|FotoAntes:BLOB|FotoDespues:BLOB|LatA:REAL|LonA:REAL|LatD:REAL|"
        "LonD:REAL|IDPedido:INTEGER|FechaTermino:Text|IdFormaPago:TEXT|ImporteTotal:Real|"
        "Saldo:Real|ImportePagado:Real|NumeroOrden:text|Serie:TEXT|FolioVenta:TEXT|"
        "IdCaja:INTEGER|CorteCajaRealizado:INTEGER|ObservacionesPedido:TEXT|Pendiente:TEXT|"
        "FechaHoraEnvioWeb:TEXT|IdAlmacen:INTEGER|FechaHoraCancelacion:TEXT|"
        "PorcDescuentoGlobal:Real|IdEmpresa:INTEGER|DescuentoTotal:REAL|IdVendedor:INTEGER|"
        "ClaveMoneda:TEXT|ValorTipoCambio:REAL|ClaveMonedaBase:TEXT|Referencia:TEXT|"
        "DiasCredito:INTEGER|EncabezadoEnEnvio:INTEGER|DescuentoEnviado:INTEGER|"
        "PedidosWebReemplazados:TEXT|PedidosWebAjenos:TEXT|AvisoOficina:TEXT" },
    { 16, "IdsPedidosDetalle",
        "ID:INTEGER:PA|IDPEd:INTEGER|IDPRoducto:INTEGER|Cantidad:REAL|PrecioUnitario:REAL|"
        "SubTotal:REAL|Total:REAL|IDPEdidoDetalle:INTEGER|ImporteDescuento:REAL|"
        "PorcDescuento:REAL|ObservacionesDetalle:TEXT|FechaHoraEnvioWeb:TEXT|"
        "EnviadoWeb:INTEGER|IdPaquete:INTEGER|IdProdCapa:INTEGER|IdProdCaracteristica:INTEGER|"
        "PrecioUnitarioOriginal:REAL|ClaveUnidad:TEXT|CantidadBase:REAL|ClaveUnidadBase:TEXT|"
        "ValorTipoCambioPrecio:REAL|Baja:INTEGER|NumeroProducto:TEXT|"
        "DescripcionProducto:TEXT" },
    { 17, "IdsPagos",
        "ID:INTEGER:P|Numero:INTEGER|Fecha:Date|IDCliente:INTEGER|Importe:REAL|"
        "Comentario:Text|Enviado:INTEGER|Tipo:Text" },
    { 18, "IdsPagosCompras",
        "IdPago:INTEGER:PA|TotalPago:REAL:N|IdPedido:INTEGER:N|NumeroOrdenPedido:TEXT" },
    { 19, "IdsDetallePagosCompras",
        "IdDetallePagoCompra:INTEGER:PA|Detalle:TEXT|Importe:REAL|IdPago:INT:N|"
        "ReciboTarjeta:INTEGER:N|IdMetodoPago:INTEGER:N" },
    { 20, "IdsCatalogoFormaPago",
        "IdCatalogoFormaPago:INTEGER:P|Nombre:TEXT:N|UsaReferencia:INTEGER" },
    { 21, "IdsCortes",
        "IdCorte:INTEGER:PA|Descripcion:TEXT:N|Cantidad:REAL:N|Cambio:REAL:N|"
        "IdMetodoPago:INTEGER:N" },
    { 22, "IdsCortePagosCompras",
        "IdsCortePagos:INTEGER:PA|TotalPago:REAL:N|IdPedido:INTEGER:N|FechaCorte:TEXT:N|"
        "Enviado:INTEGER:N|NumeroOrdenPedido:TEXT|IdEncabezadoCorte:INT" },
    { 23, "IdsDetalleCortePagoCompras",
        "IdDetalleCortePagoCompras:INTEGER:PA|Detalle:TEXT|Importe:REAL|IdPago:INT:N|"
        "ReciboTarjeta:INTEGER:N|IdMetodoPago:INTEGER:N|NumeroOrdenPedido:TEXT" },
    { 24, "idsEstatusPedido", "IdEstatusPedido:TEXT|Estatus:TEXT" },
    { 25, "idsMetodosPago", "IdMetodoPago:INTEGER:PA|CodigoMetodo:TEXT|Descripcion:TEXT" },
    { 26, "idsPedidosCancelados",
        "idRegTablaPedidosCancelados:INTEGER:PA|IdPedido:INTEGER|NumeroOrden:TEXT" },
    { 27, "idsInformacionVendedor",
        "IdsInfoUsuarioVendedor:INTEGER:PA|IdInfoVendedor:INTEGER|IdCaja:TEXT|Caja:TEXT|"
        "IdAlmacen:TEXT|Almacen:TEXT|SerieVenta:TEXT|FolioVenta:TEXT|TipoCaja:INTEGER|"
        "UsaSerieFolio:TEXT|IdUsuarioVendedor:TEXT|IdRol:INTEGER|PermisoCorte:TEXT|"
        "IdTipoPagoDef:INT|IdClienteDefault:INT|PagoDefault:TEXT|"
        "IdConceptoDoctoCONTPAQ:INTEGER|IdEmpresa:INT|Usuario:TEXT|UrlBascula:TEXT|"
        "SerieVentaCredito:TEXT|FolioVentaCredito:TEXT|SerieFactura:TEXT|FolioFactura:TEXT|"
        "SerieFacturaCredito:TEXT|FolioFacturaCredito:TEXT|ParaVentaAgil:INTEGER|"
        "EditableTipoPago:INTEGER|AsociarModalidadPago:INTEGER" },
    { 28, "idsProductosImpuestos",
        "IDProductoImpuesto:INTEGER:P|IDProducto:INTEGER|Tipo:TEXT|Impuesto:TEXT|"
        "TipoFactor:TEXT|TasaOCuota:REAL|Desglosar:TEXT|AplicarEn:TEXT|Orden:INTEGER" },
    { 29, "idsMovtosVentas",
        "IdMovtoVenta:INTEGER:PA|TipoMovimiento:TEXT|ImporteMovimiento:REAL|IdVenta:INTEGER|"
        "TipoPago:TEXT|Referencia:TEXT|NumeroOrdenPedido:TEXT|FechaMovto:TEXT|"
        "ReferenciaFormaPago:TEXT|CambioVenta:REAL|TipoPagoCreCon:Integer|"
        "ContienePagoVentaCredito:TEXT|IdPagoWeb:INTEGER|FechaHoraEnvioWeb:TEXT|"
        "EnviadoWeb:INTEGER|IdAlmacen:INTEGER|ValorTipoCambio:REAL|ClaveMoneda:TEXT|"
        "MonedaExtranjera:TEXT|IdCorteCaja:INTEGER" },
    { 30, "idsCategoriaPrecios",
        "IdCategoriaPrecios:INTEGER:P|CategoriaPrecio:TEXT|PorcentajeDescuento:REAL" },
    { 31, "idsEstatusClientes", "IdEstatusCliente:INTEGER:P|EstatusCliente:TEXT" },
    { 32, "idsCategoriaClientes", "IdsCategoriaCliente:INTEGER:P|CategoriaCliente:TEXT" },
    { 33, "idsPaises", "IdPais:INTEGER:P|Nombre:TEXT" },
    { 34, "IdsEmpresa",
        "IdEmpresaLocal:INTEGER:PA|IdEmpresa:INTEGER|RazonSocial:TEXT|RFC:TEXT|Calle:TEXT|"
        "NoExt:TEXT|Colonia:TEXT|Ciudad:TEXT|Municipio:TEXT|Telefono:TEXT|RegimenFiscal:TEXT|"
        "CP:TEXT|CorreoContacto:TEXT|Estado:TEXT|Nombre:TEXT|IdMoneda:INTEGER|"
        "IdTipoLicencia:INTEGER|NumeroDecimales:INTEGER|FacturacionGlobal:Integer|"
        "ClaveRegimenFiscal:TEXT" },
    { 35, "IdsConfiguracionTicket",
        "TipoConfiguracionTicket:INTEGER|LogoTipo:TEXT|RazonSocial:TEXT|RFC:TEXT|"
        "RegimenFiscal:TEXT|LugarExpedicion:TEXT|FuenteLugarExpedicion:TEXT|"
        "CamposLugarExpedicion:TEXT|Telefono:TEXT|MensajePie:TEXT|TelefonoAlmacen:TEXT|"
        "UnidadProducto:TEXT|PrecioUnitario:TEXT|Importe:TEXT|ImporteConLetra:TEXT|"
        "SubTotal:TEXT|ImporteImpuestos:|ImporteIEPS:TEXT|ImporteTotal:TEXT|"
        "ImporteFormaPago:TEXT|ReferenciaPedido:TEXT|ObservacionesPedido:TEXT|"
        "ObservacionesDetalle:TEXT|CP:TEXT|CorreoContacto:TEXT|CortarPapel:TEXT|"
        "AbrirCajon:TEXT|CadenaCortarPapel:TEXT|CadenaAbrirCajon:TEXT|DatosCliente:TEXT|"
        "CamposDatosCliente:TEXT|DiasCredito:TEXT|IdEmpresa:INTEGER|IdTicketServidor:INTEGER|"
        "PorcDescuentoDetalle:INTEGER|DesglosarDescuentos:INTEGER|DesglosarImpuestos:INTEGER|"
        "NombreEmpresa:INTEGER|NumeroDecimalesImportes:INTEGER|"
        "NumeroDecimalesUnidades:INTEGER|NumeroArticulos:INTEGER|"
        "MovimientosNegativosVenta:INTEGER|TipoCambio:INTEGER" },
    { 36, "IdsDevoluciones",
        "IdDevolucionLocal:INTEGER:PA|IdAlmacen:INTEGER|IdCliente:INTEGER|IdVendedor:INTEGER|"
        "IdEstatusDevolucion:INTEGER|SubTotal:REAL|ImporteTotal:REAL|ImporteImpuestos:REAL|"
        "ImporteImpuestosEspeciales:REAL|CantidadProductos:REAL|Referencia:TEXT|"
        "PorcDescuento:REAL|ImporteDescuento:REAL|Observaciones:TEXT|"
        "IdRazonDevolucion:INTEGER|IdEmpresa:INTEGER|IdDevolucionWeb:INTEGER|"
        "FechaHoraAlta:TEXT|FechaHoraTermino:TEXT|EnviadoWeb:INTEGER|FechaHoraEnvioWeb:TEXT|"
        "ClaveMonedaExtranjera:TEXT|ValorTipocambio:REAL|Serie:TEXT|Folio:INTEGER|"
        "IdCaja:INTEGER|CorteCaja:INTEGER|IdCorteCaja:INTEGER|ReembolsoCorteCaja:TEXT|"
        "FechaHoraCancelacion:TEXT|IdCorteCancelacion:INTEGER" },
    { 37, "IdsDevolucionesDetalle",
        "IdDevolucionDetalleLocal:INTEGER:PA|IdDetalleDevolucionWeb:INTEGER|"
        "IdDevolucion:INTEGER|IdAlmacen:INTEGER|IdProducto:INTEGER|Cantidad:REAL|"
        "PrecioUnitario:REAL|PorcDescuento:REAL|ImporteDesc:REAL|ImporteImpuestos:REAL|"
        "ImporteImpuestosEspeciales:REAL|SubTotal:REAL|Importe:REAL|Observaciones:TEXT|"
        "IdRazonDevolucion:INTEGER|IdDevolucionLocal:INTEGER|IdDetallePedido:INTEGER|"
        "IDPedido:INTEGER|FechaHoraAlta:TEXT|EnviadoWeb:INTEGER|FechaHoraEnvioWeb:TEXT|"
        "PrecioUnitarioOriginal:REAL|ClaveUnidad:TEXT|CantidadBase:REAL|ClaveUnidadBase:TEXT" },
    { 38, "idsDetallePedidoImpuesto",
        "IdDetallePedidoImpuesto:INTEGER:PA|IdDetallePedido:INT|Tipo:TEXT|ImpuestoBase:REAL|"
        "Impuesto:TEXT|TipoFactor:TEXT|TasaOCuota:REAL|Importe:REAL|"
        "IdDetallePedidoImpuestoWeb:INT|FechaHoraEnvioWeb:TEXT|EnviadoWeb:INT" },
    { 39, "idsFormasPagoPorCaja",
        "IdCajaFormaPago:INTEGER|IdCaja:INTEGER|IdFormaPago:INTEGER|NombreCaja:TEXT|"
        "FormaPago:TEXT|Baja:TEXT|ClaveSAT:TEXT" },
    { 40, "IdsPaquetes",
        "IdPaquete:INTEGER:PA|IdPaqueteServidor:INTEGER|Codigo:TEXT|PrecioUnitario:REAL|"
        "IdCliente:INTEGER|PrecioCosto:REAL|Descripcion:TEXT|ImporteDesc:REAL|"
        "ImporteImpuestos:REAL|ImporteImpuestosEspeciales:REAL|ImporteTotal:REAL|"
        "SubTotal:REAL|CantidadProductos:REAL Baja TEXT|FechaHoraAlta:TEXT|IdEmpresa:INTEGER|"
        "AplicaTodosClientes:TEXT|PorcentajeDescuento:REAL|Unidad:TEXT|NoIdentificacion:TEXT|"
        "Precio2:REAL|Precio3:REAL|Precio4:REAL|Precio5:REAL|Precio6:REAL|Precio7:REAL|"
        "Precio8:REAL|Precio9:REAL|Precio10:REAL|ClaveProdServSAT:TEXT|"
        "DescripcionClaveProdServSAT:TEXT|ClaveUnidadSAT:TEXT|NombreClaveUnidadSAT:TEXT|"
        "IdPaqueteCONTPAQi:INTEGER|DesglosarImpuestos:TEXT|CantidadFiscal:REAL|"
        "UsaUnidades:TEXT|ClaveUnidadVenta:TEXT|ClaveObjetoImp:TEXT|DefinirCamposExtra:TEXT" },
    { 41, "IdsDetallePaquete",
        "IdDetallePaquete:INTEGER:PA|IdDetallePaqueteServidor:INTEGER|"
        "IdPaqueteServidor:INTEGER|IdProducto:INTEGER|NumeroProducto:TEXT|CodigoProducto:TEXT|"
        "Cantidad:INTEGER|PrecioUnitario:REAL|PorcDescuento:REAL|Impuestos:REAL|"
        "ImpuestosEspeciales:REAL|PorcDescuentoCliente:REAL|ImporteDesc:REAL|"
        "ImporteDescCliente:REAL|PrecioCosto:REAL|SubTotal:REAL|ImporteTotal:REAL|"
        "FechaHoraAlta:TEXT|ClaveUnidad:TEXT|CantidadBase:REAL|ClaveUnidadBase:TEXT|"
        "ImpuestosRetenidos:REAL" },
    { 42, "IdsPaquetesImpuestos",
        "IdPaqueteImpuesto:INTEGER|IdPaquete:iNTEGER|Tipo:TEXT|Impuesto:TEXT|TipoFactor:TEXT|"
        "TasaOCuota:REAL|Identificador:TEXT|Desglosar:TEXT|AplicarEn:TEXT|Orden:INTEGER" },
    { 43, "IdsMovtosDetallesPaquetes",
        "IdMovtoDetallePaquete:INTEGER:PA|IdPedido:INTEGER|IdDetallePedido:INTEGER|"
        "IdProductocapa:INTEGER|IdProductoCaracteristica:INTEGER|IdAlmacen:INTEGER|"
        "IdProducto:INTEGER|Cantidad:REAL|Enviado:INTEGER|FechaHoraEnvio:TEXT" },
    { 44, "IdsUsuariosGerente",
        "IdUsuarioGerente:INTEGER:PA|IdUsuarioGerenteServidor:INTEGER|Usuario:TEXT|Clave:TEXT|"
        "IdEmpresa:INTEGER" },
    { 45, "IdsCategoriasProductos",
        "IdCategoria:INTEGER:PA|IdCategoriaServidor:INTEGER|Categoria:TEXT|Descripcion:TEXT|"
        "IdTipoCategoriaProducto:INTEGER" },
    { 46, "IdsCategoriasHorarios",
        "IdCategoriaHorario:INTEGER:PA|IdCategoriaHorarioServidor:INTEGER|IdCategoria:INTEGER|"
        "Lun:TEXT|Mar:TEXT|Mie:TEXT|Jue:TEXT|Vie:TEXT|Sab:TEXT|Dom:TEXT|Horario1:TEXT|"
        "Horario1HoraInicio:TEXT|Horario1HoraFin:TEXT|Horario2:TEXT|Horario2HoraInicio:TEXT|"
        "Horario2HoraFin:TEXT|Horario3:TEXT|Horario3HoraInicio:TEXT|Horario3HoraFin:TEXT|"
        "Mensaje:TEXT|Baja:TEXT|Categoria:TEXT|DescripcionCategoria:TEXT" },
    { 47, "IdsPromociones",
        "IdPromocion:INTEGER:PA|IdPromocionServidor:INTEGER|Nombre:TEXT|Descripcion:TEXT|"
        "IdTipoPromocion:INTEGER|TipoPromocion:TEXT|MontoPrecio:REAL|MontoPorcentaje:REAL|"
        "Cantidad1:REAL|Cantidad2:REAL|IdPeriodoPromocion:INTEGER|PeriodoPromocion:TEXT|"
        "FechaInicial:TEXT|FechaFinal:TEXT|IdEstatusPromocion:TEXT|EstatusPromocion:TEXT|"
        "Observaciones:TEXT|AplicaTodosProductos:TEXT|AplicaPorProductos:TEXT|"
        "AplicaPorCatsProductos:TEXT|AplicaTodosClientes:TEXT|AplicaPorClientes:TEXT|"
        "AplicaPorCatsClientes:TEXT|TipoDescuento:TEXT|Horario1:TEXT|Horario1HoraInicio:TEXT|"
        "Horario1HoraFin:TEXT|Horario2:TEXT|Horario2HoraInicio:TEXT|Horario2HoraFin:TEXT|"
        "Horario3:TEXT|Horario3HoraInicio:TEXT|Horario3HoraFin:TEXT|IdEmpresa:INTEGER" },
    { 48, "IdsPromocionesAplica",
        "IdPromocionAplica:INTEGER:PA|IdPromocionAplicaServidor:INTEGER|IdPromocion:INTEGER|"
        "IdProducto:INTEGER|IdCategoria:INTEGER|IdCliente:INTEGER|IdCategoriaCliente:INTEGER|"
        "IdTipoPromocionAplica:INTEGER|IdTipoPromocion:INTEGER|NombrePromocion:TEXT|"
        "TipoPromocion:TEXT|EstatusPromocion:TEXT|PeriodoPromocion:TEXT|TipoDescuento:TEXT|"
        "Cantidad1:REAL|NumeroProducto:TEXT|Producto:TEXT|Categoria:TEXT|"
        "DescripcionCategoria:TEXT|NumeroCliente:TEXT|RazonSocialCliente:TEXT|RFCCliente:TEXT|"
        "CategoriaCliente:TEXT|Baja:TEXT|IdCategoriaPrecio:INTEGER|CategoriaPrecio:TEXT|"
        "PorcDescuento:REAL|TipoPromocionAplica:TEXT" },
    { 49, "IdsTiposSkim", "IdTipoSkim:INTEGER:PA|IdTipoSkimServidor:INTEGER|TipoSkim:TEXT" },
    { 50, "IdsSkims",
        "IdSkim:INTEGER:PA|IdSkimServidor:INTEGER|IdTurno:INTEGER|IdTurnoServidor:INTEGER|"
        "IdTipoSkim:INTEGER|IdCaja:INTEGER|Fecha:TEXT|Importe:REAL|Baja:TEXT|"
        "IdConceptoSkim:INTEGER|IdEmpresa:INTEGER|ClaveMoneda:TEXT|ValorTipoCambio:REAL|"
        "IdCorteCaja:INTEGER" },
    { 51, "IdsTurnos",
        "IdTurno:INTEGER:PA|IdTurnoServidor:INTEGER|IdVendedor:INTEGER|"
        "IdUsuarioAperturaCaja:INTEGER|FechaHoraAperturaCaja:TEXT|IdUsuarioCierreCaja:INTEGER|"
        "FechaHoraCierreCaja:TEXT|IdCorteCaja:INTEGER|IdCaja:INTEGER|"
        "IdCorteCajaServidor:INTEGER|FechaCierre:TEXT" },
    { 52, "IdsConceptosSkims",
        "IdConceptoSkim:INTEGER|ConceptoSkim:TEXT|Baja:TEXT|IdTipoSkim:INTEGER" },
    { 53, "IdsProductosCaracteristicas",
        "IdProductoCaracteristica:INTEGER:PA|IdProductoCaracteristicaServidor:Integer|"
        "IdProducto:INTEGER|IdCaracteristica1:INTEGER|IdCaracteristica2:INTEGER|"
        "IdCaracteristica3:INTEGER|PrecioUnitarioCaracteristicaProducto:REAL|"
        "NumeroProductoCaracteristica:TEXT|NumeroProducto:TEXT|CodigoProducto:TEXT|"
        "DescripcionProducto:TEXT|ClaveCaracteristica1:TEXT|DescripcionCaracteristica1:TEXT|"
        "ClaveCaracteristica2:TEXT|DescripcionCaracteristica2:TEXT|ClaveCaracteristica3:TEXT|"
        "DescripcionCaracteristica3:TEXT|Baja:TEXT" },
    { 54, "IdsProductosCapas",
        "IdProductoCapa:INTEGER:PA|IdProductoCapaServidor:Integer|IdProducto:INTEGER|"
        "NumeroSerie:TEXT|NumeroLote:TEXT|NumeroPedimento:TEXT|FechaHoraPedimento:TEXT|"
        "FechaHoraFabricacion:TEXT|FechaHotaCaducidad:TEXT|NumeroAduana:INTEGER|Aduana:TEXT|"
        "ClaveSAT:TEXT|NumeroProducto:TEXT|CodigoProducto:TEXT|DescripcionProducto:TEXT|"
        "Baja:TEXT" },
    { 55, "IdsVendedores",
        "IdVendedor:INTEGER:PA|IdVendedorServidor:INTEGER|NombreUsuario:TEXT|"
        "IdEmpresa:INTEGER|IdAlmacen:INTEGER" },
    { 56, "IdsExistenciaProducto",
        "IdExistencia:INTEGER:PA|IdExistenciaServidor:INTEGER|IdProducto:INTEGER|"
        "Existencia:REAL|IdEmpresa:INTEGER|IdAlmacen:INTEGER" },
    { 57, "IdsExistenciaCaracteristicas",
        "IdExistencia:INTEGER:PA|IdExistenciaServidor:INTEGER|"
        "IdProductoCaracteristica:INTEGER|Existencia:REAL|IdEmpresa:INTEGER|IdAlmacen:INTEGER" },
    { 58, "IdsExistenciaCapas",
        "IdExistencia:INTEGER:PA|IdExistenciaServidor:INTEGER|IdProductoCapa:INTEGER|"
        "Existencia:REAL|IdEmpresa:INTEGER|IdAlmacen:INTEGER" },
    { 59, "IdsMonedas",
        "IdMoneda:INTEGER:P|IdEmpresa:INTEGER|Clave:TEXT|Descripcion:TEXT|ParaCobro:TEXT|"
        "ParaCambio:TEXT|Baja:TEXT|IdMonedaCONTPAQi:INTEGER|DescripcionPlural:TEXT" },
    { 60, "IdsTiposCambio",
        "IdTipoCambio:INTEGER:P|Valor:REAL|FechaAplica:TEXT|IdEmpresa:INTEGER|"
        "ClaveMoneda:TEXT|IdTipoCambioWeb:INTEGER" },
    { 61, "IdsImpuestosDetalles",
        "IdImpuestoDetalle:INTEGER:PA|IdPedido:INTEGER|Nombre:TEXT|Impuesto:REAL|Clave:TEXT" },
    { 62, "IdsDetallesCorteCaja",
        "IdDetalleCorteCaja:INTEGER:PA|IdEncabezadoCorte:INTEGER|IdPedido:INTEGER|"
        "IdEstatusPedido:INTEGER" },
    { 63, "IdsUnidadesMedida",
        "IdUnidadMedida:INTEGER|IdEmpresa:INTEGER|ClaveUnidad:TEXT|ClaveSAT:TEXT|"
        "Descripcion:TEXT|UsaBascula:INTEGER|FactorConversion:REAL|IdUnidadCONTPAQ:INTEGER|"
        "NumeroDecimales:REAL" },
    { 64, "IdsConversionesUnidadesMedida",
        "IdConversionUnidadMedida:INTEGER|IdEmpresa:INTEGER|IdUnidadMedida1:INTEGER|"
        "IdUnidadMedida2:INTEGER|FactorConversion:REAL|IdConversionCONTPAQ:INTEGER" },
    { 65, "IdsEmpresasExtras",
        "IdEmpresaExtra:INTEGER|IdEmpresa:INTEGER|IdMonedaPrecioProducto1:INTEGER|"
        "IdMonedaPrecioProducto2:INTEGER|IdMonedaPrecioProducto3:INTEGER|"
        "IdMonedaPrecioProducto4:INTEGER|IdMonedaPrecioProducto5:INTEGER|"
        "IdMonedaPrecioProducto6:INTEGER|IdMonedaPrecioProducto7:INTEGER|"
        "IdMonedaPrecioProducto8:INTEGER|IdMonedaPrecioProducto9:INTEGER|"
        "IdMonedaPrecioProducto10:INTEGER|BuscarImpuestosEn:TEXT" },
    { 66, "IdsEmpresasImpuestos",
        "IdEmpresaImpuesto:INTEGER:P|IdEmpresa:INTEGER|Tipo:TEXT|Impuesto:TEXT|"
        "TipoFactor:TEXT|TasaOCuota:REAL|Desglosar:TEXT|AplicarEn:TEXT|Orden:INTEGER" },
    { 67, "IdsConfiguracionesBasculas",
        "IdConfiguracionBascula:INTEGER:P|IdAlmacen:INTEGER|NombreAlmacen:TEXT|Prefijo:TEXT|"
        "IdTipoCodigoBarras:INTEGER|TipoCodigoBarras:TEXT|RegexCodigoBarras:TEXT|"
        "ImprimePrecio:INTEGER|ImprimePeso:INTEGER|Baja:INTEGER|DigitoVerificador:TEXT|"
        "Mascara:TEXT|NumeroDecimalesPrecio:INTEGER|NumeroDecimalesPeso:INTEGER|"
        "IdUnidadMedida:INTEGER|ClaveUnidad:TEXT|DescripcionUnidad:TEXT|"
        "FactorConversionUnidad:REAL|IdEmpresa:INTEGER|NombreEmpresa:TEXT" },
    { 68, "IdsTiposCambioDia", "IdEmpresa:INTEGER|ClaveMoneda:TEXT|Dia:TEXT|Valor:REAL" },
};

// Rebuilds the text of TablaEsperada::columnas from a live table. SQLite's table_info gives the
// name, type, key and null rule of the columns but says nothing of autoincrement, so that comes
// from the CREATE text kept in sqlite_master. For IdsPagosCompras the result starts
// IdPago:INTEGER:PA|TotalPago:REAL:N.
QString ColumnasSegunSQLite(TConexion& conexion, const QString& tabla)
{
    TConsulta info(conexion, "PRAGMA table_info(" + tabla + ")");
    info.Open();
    TConsulta sql(
        conexion, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :PTabla");
    sql.ParamByName("PTabla").SetAsString(tabla);
    sql.Open();
    // The search covers the whole CREATE statement and is case-sensitive, so the definitions must
    // write AUTOINCREMENT in capitals. One answer per table is enough because SQLite allows the
    // word only on a single INTEGER PRIMARY KEY column.
    const bool autoincremento = sql.FieldByName("sql").AsString().contains("AUTOINCREMENT");
    QStringList columnas;
    for (; !info.Eof(); info.Next()) {
        QString flags;
        // pk is the column's position within the primary key, counted from 1, and 0 for columns
        // outside it, hence the test for greater than 0. The table-wide autoincrement answer is
        // applied only to the key column.
        if (info.FieldByName("pk").AsInteger() > 0)
            flags += autoincremento ? "PA" : "P";
        // notnull reflects a written NOT NULL. An INTEGER PRIMARY KEY without those words reports
        // 0, so IdPago is listed as PA and not as PAN.
        if (info.FieldByName("notnull").AsBoolean())
            flags += "N";
        // A column without a declared type still gets its colon, so ImporteImpuestos in
        // IdsConfiguracionTicket comes out as "ImporteImpuestos:".
        columnas.append(info.FieldByName("name").AsString() + ':'
            + info.FieldByName("type").AsString() + (flags.isEmpty() ? "" : ":" + flags));
    }
    return columnas.join('|');
}

// Gives its tests a new database file with the tables and nothing else. Indexes are left to the
// tests that look at query plans, which run IndicesLocales themselves.
class EsquemaLocalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexion.Abrir(AbridorSQLCipher({ dir.file("esquema.s3db"), "aes-128", "36092" }));
        // Running the statements in the order of the list gives sqlite_master the same order,
        // which SeCreanEnSuOrdenConElNombreExactoYSinFilas reads back.
        for (const TTablaLocal& tabla : TablasLocales())
            conexion.EjecutarScript(QString::fromLatin1(tabla.Sentencia));
    }

    // Declared before conexion so that it is destroyed after it. Members go in reverse order, and
    // on Windows the folder could not be removed while the connection still held the database file
    // open.
    TempDir dir;
    TConexion conexion;
};

TEST_F(EsquemaLocalTest, LasTablasTienenLasColumnasTiposYRestriccionesDefinidos)
{
    // The loop runs over the expected tables only, so without this comparison a table added to
    // TablasLocales but not to the list would pass unseen.
    ASSERT_EQ(TablasLocales().size(), std::size(tablasEsperadas));
    for (const TablaEsperada& esperada : tablasEsperadas) {
        // EXPECT does not stop the loop, so the remaining tables are checked even after a failure,
        // and the trace adds the table's name to the message.
        SCOPED_TRACE(esperada.nombre);
        EXPECT_EQ(ColumnasSegunSQLite(conexion, esperada.nombre), esperada.columnas);
    }
}

TEST_F(EsquemaLocalTest, SeCreanEnSuOrdenConElNombreExactoYSinFilas)
{
    // In a database where nothing has been dropped, rowid order in sqlite_master is creation
    // order. The filter leaves out SQLite's own tables, such as sqlite_sequence, which appears as
    // soon as a table uses AUTOINCREMENT and would shift the comparison by one.
    TConsulta tablas(conexion,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
        "LIKE 'sqlite_%' ORDER BY rowid");
    tablas.Open();
    for (const TablaEsperada& esperada : tablasEsperadas) {
        SCOPED_TRACE(esperada.nombre);
        // Stops the whole test when the catalogue runs out early, as the field reads below need a
        // current row.
        ASSERT_FALSE(tablas.Eof());
        EXPECT_EQ(tablas.FieldByName("name").AsString(), esperada.nombre);
        // The position in the list and the stored Orden are separate facts that must agree: for
        // IdsArticulos, index 10 must hold Orden 11.
        EXPECT_EQ(TablasLocales()[esperada.orden - 1].Orden, esperada.orden);
        // A table name cannot be bound as a parameter, so it is joined in. The count must be 0,
        // that is, creating the tables must not add starting rows.
        TConsulta filas(conexion, QString("SELECT count(*) FROM ") + esperada.nombre);
        filas.Open();
        EXPECT_EQ(filas.Fields(0).AsInteger(), 0);
        tablas.Next();
    }
    // The loop has consumed one catalogue row per expected table, so anything left over is a table
    // missing from the list.
    EXPECT_TRUE(tablas.Eof());
}

// The plan of a product look-up of the sale, its steps joined by "|".
QString Plan(TConexion& conexion, const QString& sql)
{
    // EXPLAIN QUERY PLAN describes the query without running it, so the tables may stay empty.
    TConsulta plan(conexion, "EXPLAIN QUERY PLAN " + sql);
    // Both names are set unconditionally, so this helper suits only queries that carry PCodigo and
    // PEmpresa. PCodigo is set once even where the query uses it twice, as in the look-up by code
    // or bar code.
    plan.ParamByName("PCodigo").SetAsString("7501");
    plan.ParamByName("PEmpresa").SetAsInteger(1);
    plan.Open();
    QStringList pasos;
    // A search joined by OR can be planned as several index look-ups, each with its own row, so
    // the rows are all gathered and not just the first.
    for (; !plan.Eof(); plan.Next())
        pasos.append(plan.FieldByName("detail").AsString());
    return pasos.join('|');
}

// The four forms put different demands on the indexes. The one with OR can be searched by code
// only if Codigo and BarCode both have a usable index, and the NOCASE one cannot look up Codigo in
// an index built with SQLite's default binary collation. Removing one index can therefore break
// one form while the others still pass.
TEST_F(EsquemaLocalTest, LasBusquedasDeProductosDeLaVentaUsanIndices)
{
    const QString consultas[] = {
        "Select CIDProducto From IdsArticulos WHERE (Codigo = :PCodigo or BarCode = :PCodigo) "
        "and IdEmpresa = :PEmpresa",
        "Select * From IdsArticulos WHERE Codigo = :PCodigo and IdEmpresa = :PEmpresa",
        "Select * From IdsArticulos WHERE Codigo = :PCodigo COLLATE NOCASE and IdEmpresa = "
        ":PEmpresa",
        "Select * From IdsArticulos WHERE BarCode = :PCodigo and IdEmpresa = :PEmpresa",
    };
    // The indexes come after the tables, since CREATE INDEX needs its table to exist.
    for (const char* indice : IndicesLocales())
        conexion.EjecutarScript(QString::fromLatin1(indice));
    for (const QString& sql : consultas) {
        SCOPED_TRACE(sql.toStdString());
        const QString plan = Plan(conexion, sql);
        EXPECT_TRUE(plan.contains("USING INDEX")) << plan.toStdString();
        // Needed beside the check above: a plan may have several steps, and one of them using an
        // index does not rule out a full scan in another.
        EXPECT_FALSE(plan.contains("SCAN IdsArticulos")) << plan.toStdString();
    }
}

// These queries hold literal values, so they are explained directly and not through Plan, which
// sets parameters they do not have.
TEST_F(EsquemaLocalTest, LasLecturasPorVentaUsanIndices)
{
    const QString consultas[] = {
        "SELECT SUM(Total) FROM IdsPedidosDetalle WHERE IDPEd = 7",
        "SELECT * FROM idsMovtosVentas WHERE IdVenta = 7 AND TipoMovimiento = 'C'",
    };
    for (const char* indice : IndicesLocales())
        conexion.EjecutarScript(QString::fromLatin1(indice));
    for (const QString& sql : consultas) {
        SCOPED_TRACE(sql.toStdString());
        TConsulta plan(conexion, "EXPLAIN QUERY PLAN " + sql);
        plan.Open();
        // Only the first row of the plan is read, which suffices here because a plain search of a
        // single table is one step.
        const QString paso = plan.FieldByName("detail").AsString();
        // SQLite writes USING COVERING INDEX when the index alone answers the query, and that text
        // does not contain USING INDEX. Adding Total to an index that begins with IDPEd could thus
        // fail this check even though the query still used an index.
        EXPECT_TRUE(paso.contains("USING INDEX")) << paso.toStdString();
    }
}

// The order is part of what is checked, so the lists are not sorted. It differs from the creation
// order: IdsConfiguracionesBasculas, number 67 there, comes first, and IdsMovtosDetallesPaquetes,
// number 43, comes fourth. The names are read from the table entries that TablasActualizacion
// points to, so no database is needed.
TEST(EsquemaLocalActualizacionTest, QuinceTablasEnElOrdenDeActualizacion)
{
    const QStringList esperadas = { "IdsConfiguracionesBasculas", "IdsEmpresasImpuestos",
        "IdsPaquetesImpuestos", "IdsMovtosDetallesPaquetes", "IdsEmpresasExtras",
        "IdsConversionesUnidadesMedida", "IdsUnidadesMedida", "IdsDetallesCorteCaja",
        "IdsImpuestosDetalles", "IdsMonedas", "IdsTiposCambio", "IdsExistenciaProducto",
        "IdsExistenciaCaracteristicas", "IdsExistenciaCapas", "IdsTiposCambioDia" };
    QStringList actualizacion;
    for (const TTablaLocal* tabla : TablasActualizacion())
        actualizacion.append(tabla->Nombre);
    EXPECT_EQ(actualizacion, esperadas);
}

// Runs each condition as the WHERE clause of a count on its own table. The tables are empty and
// the counts are not looked at: the point is that SQLite rejects an unknown table or column, so a
// column renamed in the definitions but not in a condition shows up here. What the conditions let
// through is not covered by this test.
TEST_F(EsquemaLocalTest, LasCondicionesSinEnviarCubrenLasTablasQueSeSubenYSeEjecutan)
{
    QStringList tablas;
    for (const TCondicionSinEnviar& sinEnviar : CondicionesSinEnviar()) {
        SCOPED_TRACE(sinEnviar.Tabla);
        tablas.append(sinEnviar.Tabla);
        // The two-argument arg fills both marks in one pass, so a percent sign followed by a digit
        // inside Condicion would not be taken for another mark.
        TConsulta consulta(conexion,
            QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(sinEnviar.Tabla, sinEnviar.Condicion));
        EXPECT_NO_THROW(consulta.Open());
    }
    // Compared unsorted, so the sequence of the conditions is fixed too, with sales first and
    // skims last.
    EXPECT_EQ(tablas,
        QStringList({ "IdsPedidos", "IdsPedidosDetalle", "idsMovtosVentas", "IdsDevoluciones",
            "IdsDevolucionesDetalle", "IdsCortePagosCompras", "IdsTurnos", "IdsSkims" }));
}

// The CREATE statement of `tabla` in SQL Server's script.
QString CreacionSQLServer(const QString& script, const QString& tabla)
{
    // The multiline option lets ^ and $ match at line ends, and the statement must stand on one
    // line since the dot does not match a line break. The greedy group runs to the last
    // parenthesis of the line, past those in IDENTITY(1,1) or NVARCHAR(MAX). The blank and
    // parenthesis after the name keep IdsCortes from matching IdsCortesEncabezado.
    const QRegularExpression patron(
        "^CREATE TABLE dbo\\." + tabla + " \\((.*)\\)$", QRegularExpression::MultilineOption);
    // Without a match the captured text is empty, so the caller ends up with a single empty name
    // and its comparison fails for that table.
    return patron.match(script).captured(1);
}

// Compares only the names of the columns and their order; the types are left to the fragments in
// TiposIdentidadYColumnasAgregadas.
TEST_F(EsquemaLocalTest, ScriptSQLServerTieneLasMismasColumnasMasSincronizando)
{
    const QString script = ScriptSQLServer();
    for (const TablaEsperada& esperada : tablasEsperadas) {
        SCOPED_TRACE(esperada.nombre);
        QStringList columnas;
        // Keeps the part before the first colon, so IdPago:INTEGER:PA gives IdPago.
        for (const QString& columna : QString(esperada.columnas).split('|'))
            columnas.append(columna.section(':', 0, 0));
        // SQL Server's IdsConfiguracion has one column more than SQLite's, and it must come last,
        // after UltimoLogin.
        if (QString(esperada.nombre) == "IdsConfiguracion")
            columnas.append("Sincronizando");
        QStringList enScript;
        // The separator is a comma with a blank, so the comma of IDENTITY(1,1) does not split a
        // definition. From "[ID] INT IDENTITY(1,1) PRIMARY KEY" the first word is [ID], which
        // becomes ID without its brackets.
        for (const QString& definicion : CreacionSQLServer(script, esperada.nombre).split(", "))
            enScript.append(definicion.section(' ', 0, 0).remove('[').remove(']'));
        EXPECT_EQ(enScript, columnas);
    }
}

// Fragments of the script pin down the type translation: INTEGER becomes INT, REAL becomes FLOAT,
// TEXT becomes NVARCHAR(MAX) and BLOB becomes VARBINARY(MAX). Many end with the comma or line
// break that follows, which shows that nothing comes after the type. TotalPago is NOT NULL on
// creation but nullable when added later, because SQL Server refuses a new NOT NULL column without
// a default on a table that has rows.
TEST(ScriptSQLServerTest, TiposIdentidadYColumnasAgregadas)
{
    const QString script = ScriptSQLServer();
    // IdPaqueteImpuesto is an identity although SQLite declares it without a key.
    // TablasIdentityInsert lists that table, and SQL Server rejects IDENTITY_INSERT for a table
    // without an identity column, so the two must change together. IdsEmpresasExtras is not in
    // that list and its first column stays a plain INT.
    const struct {
        const char* nombre;
        const char* fragmento;
    } casos[] = {
        { "BaseDeDatosDeLaCuenta", "USE [$BaseDeDatos]\nGO\n" },
        { "CreaSoloSiFalta",
            "IF OBJECT_ID(N'dbo.IdsArticulos', N'U') IS NULL\nCREATE TABLE "
            "dbo.IdsArticulos ([ID] INT IDENTITY(1,1) PRIMARY KEY, " },
        { "AutoincrementoEsIdentidad",
            "CREATE TABLE dbo.IdsControl ([IdControl] INT IDENTITY(1,1) PRIMARY KEY, " },
        { "ClaveDeDescargaSinPrimaryKey",
            "CREATE TABLE dbo.IdsPaquetesImpuestos ([IdPaqueteImpuesto] INT IDENTITY(1,1), " },
        { "PrimeraColumnaSinClaveNoEsIdentidad",
            "CREATE TABLE dbo.IdsEmpresasExtras ([IdEmpresaExtra] INT, " },
        { "RealEsFloatYTextoNVarchar",
            "[Descripcion] NVARCHAR(MAX), [Barcode] NVARCHAR(MAX), [UnidadMedida] NVARCHAR(MAX), "
            "[Precio1] FLOAT, " },
        { "BlobEsVarbinary", "[FotoAntes] VARBINARY(MAX), " },
        { "NotNullEnLaCreacion", "[TotalPago] FLOAT NOT NULL, " },
        { "ColumnaAgregadaAceptaNulos",
            "IF COL_LENGTH(N'dbo.IdsPagosCompras', N'TotalPago') IS "
            "NULL ALTER TABLE dbo.IdsPagosCompras ADD [TotalPago] FLOAT\n" },
        { "Sincronizando",
            "IF COL_LENGTH(N'dbo.IdsConfiguracion', N'Sincronizando') IS NULL ALTER "
            "TABLE dbo.IdsConfiguracion ADD [Sincronizando] INT\n" },
        { "ColumnaNoClaveSeAgrega", "IdsArticulos ADD [CIDProducto] INT\n" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_TRUE(script.contains(caso.fragmento)) << caso.fragmento;
    }
    // Key columns named ID must not be added as plain columns, while CIDProducto in the same table
    // does get its ALTER TABLE. The closing bracket in the text keeps names such as IDPEd or
    // IDCliente from matching.
    EXPECT_FALSE(script.contains("ADD [ID] INT\n"));
    // One GO is counted for the USE line and two for each table, so 68 tables give 1 + 2 * 68 =
    // 137. Only lines holding nothing but GO count. The extra column of IdsConfiguracion must
    // share an existing batch, or the total would be off.
    EXPECT_EQ(script.count(QRegularExpression("^GO$", QRegularExpression::MultilineOption)),
        1 + 2 * std::size(tablasEsperadas));
}

}
