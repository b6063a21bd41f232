/*
 * Describes the local store once, as constant text, and serves it for two engines. The table
 * statements, added columns and indexes are written in SQLite's dialect, while ScriptSQLServer
 * parses the same table statements column by column and turns them into SQL Server batches. The
 * path there runs from statement to column list, then to translated definitions, then to guarded
 * CREATE and ALTER text, so the spelling and spacing of a statement matter to the parser as well
 * as to SQLite. The accessors at the end hand out views of this constant data, including the
 * conditions for unsent work and the columns that hold secrets.
 */
#include "core/database/EsquemaLocal.h"

#include <QStringList>

#include <algorithm>

namespace {

// Name, order, upgrade order, identity insert, SQL Server's extra columns, statement.
const TTablaLocal tablas[] = {
    { "IdsPermisosAcceso", 1, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPermisosAcceso (IdPermisoAcceso INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdUsuario INTEGER, IdPermiso INTEGER, Nombre TEXT, Descripcion TEXT, "
        "IdPermisoBase INTEGER, Referencia TEXT, TienePermiso INTEGER, Orden INTEGER, Visible "
        "INTEGER)" },
    { "IdsPermisosOperacion", 2, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPermisosOperacion (IdPermisoOperacion INTEGER PRIMARY "
        "KEY AUTOINCREMENT, IdUsuario INTEGER, IdPermiso INTEGER, Nombre TEXT, Descripcion "
        "TEXT, IdPermisoBase INTEGER, Referencia TEXT, TienePermiso INTEGER, Orden INTEGER, "
        "Visible INTEGER)" },
    { "IdsControl", 3, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsControl (IdControl INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Descripcion TEXT, Valor INTEGER, ValorFechaSincronizacion TEXT)" },
    { "IdsCortesEncabezado", 4, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCortesEncabezado (ID INTEGER PRIMARY KEY, "
        "MontoTotalCorte REAL, FechaCorteRealizado TEXT, FechaCorteRealizadoFormato TEXT, "
        "RealizaCorte TEXT, Almacen TEXT, Caja TEXT, PagosSinCancelar REAL, PagosCancelados "
        "REAL, TotalVentas INT, TotalVentasCanceladas INT, IdCajaRealizaCorte INT, "
        "PagoPendienteCredito REAL, FechaHoraAplicaCorte TEXT, EfectivoEntregado REAL, "
        "EfectivoFinal REAL, IdTurno INTEGER, IdEmpresa INTEGER, IdCaja INTEGER, Depositos "
        "REAL, Retiros REAL, Faltante REAL, Cambio REAL)" },
    { "Configuraciones", 5, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS Configuraciones (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "IdConfiguracion INTEGER, Configuracion TEXT, Valor TEXT, IdEmpresa INTEGER)" },
    { "IdsConfiguracion", 6, 0, false, "Sincronizando INT",
        "CREATE TABLE IF NOT EXISTS IdsConfiguracion (ID INTEGER PRIMARY KEY, Usuario TEXT, "
        "Password TEXT, Licencia TEXT, LogoEmpresa BLOB, Linea1 TEXT, Linea2 TEXT, Linea3 TEXT, "
        "Linea4 TEXT, Linea5 TEXT, Linea6 TEXT, Linea7 TEXT, Observaciones TEXT, NumeroSucursal "
        "TEXT, NumeroCaja TEXT, TipoImpresion TEXT, ImpresoraTicket TEXT, ImpresoraRemision "
        "TEXT, DetallesCorteCaja TEXT, TiempoSincronizacion INT, ActivaSincAut TEXT, "
        "NumeroCajaDevolucion TEXT, Fuente TEXT, Puntos INT, URLWebService TEXT, "
        "IdVendedorAsociado INTEGER, FechaInicioSinc TEXT, FechaFinSinc TEXT, PeriodoSinc TEXT, "
        "Activo INT, CierreNormal INTEGER, IdEmpresa INT, UrlBascula TEXT, SincVentaAuto TEXT, "
        "UltimoLogin INTEGER)" },
    { "IdsAlmacenes", 7, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsAlmacenes (IdAlmacen INTEGER PRIMARY KEY, Nombre TEXT, "
        "IdEmpresa INTEGER, Ciudad TEXT, Estado TEXT, Pais TEXT, Calle TEXT, NoExt TEXT, NoInt "
        "TEXT, Colonia TEXT, Municipio TEXT, CP TEXT, Telefono TEXT, ClaveGerente TEXT)" },
    { "IdsEstatusDevolucion", 8, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsEstatusDevolucion (IdEstatusDevolucion INTEGER PRIMARY "
        "KEY, Estatus TEXT)" },
    { "IdsRazonDevoluciones", 9, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsRazonDevoluciones (IdRazonDevolucion INTEGER PRIMARY "
        "KEY, Descripcion TEXT)" },
    { "IdsTablasAActualizar", 10, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsTablasAActualizar (IdTablaAActualizar INTEGER PRIMARY "
        "KEY AUTOINCREMENT, Nombre TEXT, Valor TEXT)" },
    { "IdsArticulos", 11, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsArticulos (ID INTEGER PRIMARY KEY, CIDProducto INTEGER, "
        "Codigo TEXT, Descripcion Text, Barcode Text, UnidadMedida TEXT, Precio1 REAL, Precio2 "
        "REAL, Precio3 REAL, Precio4 REAL, Precio5 REAL, Precio6 REAL, Precio7 REAL, Precio8 "
        "REAL, Precio9 REAL, Precio10 REAL, IEPS REAL, Descuento REAL, IDUNIDAD INTEGER, "
        "Existencia REAL, PrecioCosto REAL, MargenUtilidad REAL, IdCategoria INTEGER, IdEmpresa "
        "INTEGER, DesglosarImpuestos TEXT, CantidadFiscal REAL, UsaUnidades INTEGER, "
        "ClaveUnidadVenta TEXT, ClaveUnidadCompra TEXT, ClaveProdServSAT TEXT, ClaveUnidadSAT "
        "TEXT)" },
    { "IdsClientes", 12, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsClientes (ID INTEGER PRIMARY KEY, CIDCliente INTEGER, "
        "NumeroCliente TEXT, AliasCliente TEXT, RazonSocial TEXT, RFCCliente TEXT, Estatus "
        "TEXT, Calle TEXT, NoExt TEXT, NoInt TEXT, Colonia TEXT, Referencia TEXT, Pais TEXT, "
        "Estado TEXT, Ciudad TEXT, Municipio TEXT, CP TEXT, Zona TEXT, Telefono1 TEXT, "
        "Telefono2 TEXT, Telefono3 TEXT, NombreContacto TEXT, CorreoContacto TEXT, "
        "CategoriaCliente TEXT, CategoriaPrecio TEXT, PrecioProducto INTEGER, FrecVisita "
        "INTEGER, IdCiudad INTEGER, IdZona INTEGER, IdEstatusCliente INTEGER, IdCatCliente "
        "INTEGER, IdCatPrecio INTEGER, IdEmpresa INTEGER, DesglosarImpuestos TEXT, IdMoneda "
        "INTEGER, ReferenciaPago TEXT, MetodoPago TEXT, ClaveRegimenFiscal TEXT, ClaveUsoCFDI "
        "TEXT, ClaveFormaPago TEXT, ClaveMetodoPago TEXT)" },
    { "IdsFormasPago", 13, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsFormasPago (ID INTEGER PRIMARY KEY, Descripcion TEXT, "
        "ContabilizaDocumento INTEGER, UsaReferencia INTEGER)" },
    { "idsZonas", 14, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsZonas (ID INTEGER PRIMARY KEY AUTOINCREMENT, idZona "
        "INTEGER, Nombre TEXT)" },
    { "IdsPedidos", 15, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPedidos (ID INTEGER PRIMARY KEY AUTOINCREMENT, Numero "
        "INTEGER, Fecha TEXT, IdEstatus TEXT, IDCliente INTEGER, Enviado INTEGER, FotoAntes "
        "BLOB, FotoDespues BLOB, LatA REAL, LonA REAL, LatD REAL, LonD REAL, IDPedido INTEGER, "
        "FechaTermino Text, IdFormaPago TEXT, ImporteTotal Real, Saldo Real, ImportePagado "
        "Real, NumeroOrden text, Serie TEXT, FolioVenta TEXT, IdCaja INTEGER, "
        "CorteCajaRealizado INTEGER, ObservacionesPedido TEXT, Pendiente TEXT, "
        "FechaHoraEnvioWeb TEXT, IdAlmacen INTEGER, FechaHoraCancelacion TEXT, "
        "PorcDescuentoGlobal Real, IdEmpresa INTEGER, DescuentoTotal REAL, IdVendedor INTEGER, "
        "ClaveMoneda TEXT, ValorTipoCambio REAL, ClaveMonedaBase TEXT, Referencia TEXT, "
        "DiasCredito INTEGER, EncabezadoEnEnvio INTEGER, DescuentoEnviado INTEGER, "
        "PedidosWebReemplazados TEXT, PedidosWebAjenos TEXT, AvisoOficina TEXT)" },
    { "IdsPedidosDetalle", 16, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPedidosDetalle (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "IDPEd INTEGER, IDPRoducto INTEGER, Cantidad REAL, PrecioUnitario REAL, SubTotal REAL, "
        "Total REAL, IDPEdidoDetalle INTEGER, ImporteDescuento REAL, PorcDescuento REAL, "
        "ObservacionesDetalle TEXT, FechaHoraEnvioWeb TEXT, EnviadoWeb INTEGER, IdPaquete "
        "INTEGER, IdProdCapa INTEGER, IdProdCaracteristica INTEGER, PrecioUnitarioOriginal "
        "REAL, ClaveUnidad TEXT, CantidadBase REAL, ClaveUnidadBase TEXT, ValorTipoCambioPrecio "
        "REAL, Baja INTEGER, NumeroProducto TEXT, DescripcionProducto TEXT)" },
    { "IdsPagos", 17, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPagos (ID INTEGER PRIMARY KEY, Numero INTEGER, Fecha "
        "Date, IDCliente INTEGER, Importe REAL, Comentario Text, Enviado INTEGER, Tipo Text)" },
    { "IdsPagosCompras", 18, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPagosCompras (IdPago INTEGER PRIMARY KEY AUTOINCREMENT, "
        "TotalPago REAL NOT NULL, IdPedido INTEGER NOT NULL, NumeroOrdenPedido TEXT)" },
    { "IdsDetallePagosCompras", 19, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDetallePagosCompras (IdDetallePagoCompra INTEGER PRIMARY "
        "KEY AUTOINCREMENT, Detalle TEXT, Importe REAL, IdPago INT NOT NULL, ReciboTarjeta "
        "INTEGER NOT NULL, IdMetodoPago INTEGER NOT NULL)" },
    { "IdsCatalogoFormaPago", 20, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCatalogoFormaPago (IdCatalogoFormaPago INTEGER PRIMARY "
        "KEY, Nombre TEXT NOT NULL, UsaReferencia INTEGER)" },
    { "IdsCortes", 21, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCortes (IdCorte INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Descripcion TEXT NOT NULL, Cantidad REAL NOT NULL, Cambio REAL NOT NULL, IdMetodoPago "
        "INTEGER NOT NULL)" },
    { "IdsCortePagosCompras", 22, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCortePagosCompras (IdsCortePagos INTEGER PRIMARY KEY "
        "AUTOINCREMENT, TotalPago REAL NOT NULL, IdPedido INTEGER NOT NULL, FechaCorte TEXT NOT "
        "NULL, Enviado INTEGER NOT NULL, NumeroOrdenPedido TEXT, IdEncabezadoCorte INT)" },
    { "IdsDetalleCortePagoCompras", 23, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDetalleCortePagoCompras (IdDetalleCortePagoCompras "
        "INTEGER PRIMARY KEY AUTOINCREMENT, Detalle TEXT, Importe REAL, IdPago INT NOT NULL, "
        "ReciboTarjeta INTEGER NOT NULL, IdMetodoPago INTEGER NOT NULL, NumeroOrdenPedido TEXT)" },
    { "idsEstatusPedido", 24, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsEstatusPedido (IdEstatusPedido TEXT, Estatus TEXT)" },
    { "idsMetodosPago", 25, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsMetodosPago (IdMetodoPago INTEGER PRIMARY KEY "
        "AUTOINCREMENT, CodigoMetodo TEXT, Descripcion TEXT)" },
    { "idsPedidosCancelados", 26, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsPedidosCancelados (idRegTablaPedidosCancelados INTEGER "
        "PRIMARY KEY AUTOINCREMENT, IdPedido INTEGER, NumeroOrden TEXT)" },
    { "idsInformacionVendedor", 27, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsInformacionVendedor (IdsInfoUsuarioVendedor INTEGER "
        "PRIMARY KEY AUTOINCREMENT, IdInfoVendedor INTEGER, IdCaja TEXT, Caja TEXT, IdAlmacen "
        "TEXT, Almacen TEXT, SerieVenta TEXT, FolioVenta TEXT, TipoCaja INTEGER, UsaSerieFolio "
        "TEXT, IdUsuarioVendedor TEXT, IdRol INTEGER, PermisoCorte TEXT, IdTipoPagoDef INT, "
        "IdClienteDefault INT, PagoDefault TEXT, IdConceptoDoctoCONTPAQ INTEGER, IdEmpresa INT, "
        "Usuario TEXT, UrlBascula TEXT, SerieVentaCredito TEXT, FolioVentaCredito TEXT, "
        "SerieFactura TEXT, FolioFactura TEXT, SerieFacturaCredito TEXT, FolioFacturaCredito "
        "TEXT, ParaVentaAgil INTEGER, EditableTipoPago INTEGER, AsociarModalidadPago INTEGER)" },
    { "idsProductosImpuestos", 28, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsProductosImpuestos (IDProductoImpuesto INTEGER PRIMARY "
        "KEY, IDProducto INTEGER, Tipo TEXT, Impuesto TEXT, TipoFactor TEXT, TasaOCuota REAL, "
        "Desglosar TEXT, AplicarEn TEXT, Orden INTEGER)" },
    { "idsMovtosVentas", 29, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsMovtosVentas (IdMovtoVenta INTEGER PRIMARY KEY "
        "AUTOINCREMENT, TipoMovimiento TEXT, ImporteMovimiento REAL, IdVenta INTEGER, TipoPago "
        "TEXT, Referencia TEXT, NumeroOrdenPedido TEXT, FechaMovto TEXT, ReferenciaFormaPago "
        "TEXT, CambioVenta REAL, TipoPagoCreCon Integer, ContienePagoVentaCredito TEXT, "
        "IdPagoWeb INTEGER, FechaHoraEnvioWeb TEXT, EnviadoWeb INTEGER, IdAlmacen INTEGER, "
        "ValorTipoCambio REAL, ClaveMoneda TEXT, MonedaExtranjera TEXT, IdCorteCaja INTEGER)" },
    { "idsCategoriaPrecios", 30, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsCategoriaPrecios (IdCategoriaPrecios INTEGER PRIMARY "
        "KEY, CategoriaPrecio TEXT, PorcentajeDescuento REAL)" },
    { "idsEstatusClientes", 31, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsEstatusClientes (IdEstatusCliente INTEGER PRIMARY KEY, "
        "EstatusCliente TEXT)" },
    { "idsCategoriaClientes", 32, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsCategoriaClientes (IdsCategoriaCliente INTEGER PRIMARY "
        "KEY, CategoriaCliente TEXT)" },
    { "idsPaises", 33, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS idsPaises (IdPais INTEGER PRIMARY KEY, Nombre TEXT)" },
    { "IdsEmpresa", 34, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsEmpresa (IdEmpresaLocal INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdEmpresa INTEGER, RazonSocial TEXT, RFC TEXT, Calle TEXT, NoExt TEXT, "
        "Colonia TEXT, Ciudad TEXT, Municipio TEXT, Telefono TEXT, RegimenFiscal TEXT, CP TEXT, "
        "CorreoContacto TEXT, Estado TEXT, Nombre TEXT, IdMoneda INTEGER, IdTipoLicencia "
        "INTEGER, NumeroDecimales INTEGER, FacturacionGlobal Integer, ClaveRegimenFiscal TEXT)" },
    { "IdsConfiguracionTicket", 35, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsConfiguracionTicket (TipoConfiguracionTicket INTEGER, "
        "LogoTipo TEXT, RazonSocial TEXT, RFC TEXT, RegimenFiscal TEXT, LugarExpedicion TEXT, "
        "FuenteLugarExpedicion TEXT, CamposLugarExpedicion TEXT, Telefono TEXT, MensajePie "
        "TEXT, TelefonoAlmacen TEXT, UnidadProducto TEXT, PrecioUnitario TEXT, Importe TEXT, "
        "ImporteConLetra TEXT, SubTotal TEXT, ImporteImpuestos, ImporteIEPS TEXT, ImporteTotal "
        "TEXT, ImporteFormaPago TEXT, ReferenciaPedido TEXT, ObservacionesPedido TEXT, "
        "ObservacionesDetalle TEXT, CP TEXT, CorreoContacto TEXT, CortarPapel TEXT, AbrirCajon "
        "TEXT, CadenaCortarPapel TEXT, CadenaAbrirCajon TEXT, DatosCliente TEXT, "
        "CamposDatosCliente TEXT, DiasCredito TEXT, IdEmpresa INTEGER, IdTicketServidor "
        "INTEGER, PorcDescuentoDetalle INTEGER, DesglosarDescuentos INTEGER, DesglosarImpuestos "
        "INTEGER, NombreEmpresa INTEGER, NumeroDecimalesImportes INTEGER, "
        "NumeroDecimalesUnidades INTEGER, NumeroArticulos INTEGER, MovimientosNegativosVenta "
        "INTEGER, TipoCambio INTEGER)" },
    { "IdsDevoluciones", 36, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDevoluciones (IdDevolucionLocal INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdAlmacen INTEGER, IdCliente INTEGER, IdVendedor INTEGER, "
        "IdEstatusDevolucion INTEGER, SubTotal REAL, ImporteTotal REAL, ImporteImpuestos REAL, "
        "ImporteImpuestosEspeciales REAL, CantidadProductos REAL, Referencia TEXT, "
        "PorcDescuento REAL, ImporteDescuento REAL, Observaciones TEXT, IdRazonDevolucion "
        "INTEGER, IdEmpresa INTEGER, IdDevolucionWeb INTEGER, FechaHoraAlta TEXT, "
        "FechaHoraTermino TEXT, EnviadoWeb INTEGER, FechaHoraEnvioWeb TEXT, "
        "ClaveMonedaExtranjera TEXT, ValorTipocambio REAL, Serie TEXT, Folio INTEGER, IdCaja "
        "INTEGER, CorteCaja INTEGER, IdCorteCaja INTEGER, ReembolsoCorteCaja TEXT, "
        "FechaHoraCancelacion TEXT, IdCorteCancelacion INTEGER)" },
    { "IdsDevolucionesDetalle", 37, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDevolucionesDetalle (IdDevolucionDetalleLocal INTEGER "
        "PRIMARY KEY AUTOINCREMENT, IdDetalleDevolucionWeb INTEGER, IdDevolucion INTEGER, "
        "IdAlmacen INTEGER, IdProducto INTEGER, Cantidad REAL, PrecioUnitario REAL, "
        "PorcDescuento REAL, ImporteDesc REAL, ImporteImpuestos REAL, "
        "ImporteImpuestosEspeciales REAL, SubTotal REAL, Importe REAL, Observaciones TEXT, "
        "IdRazonDevolucion INTEGER, IdDevolucionLocal INTEGER, IdDetallePedido INTEGER, "
        "IDPedido INTEGER, FechaHoraAlta TEXT, EnviadoWeb INTEGER, FechaHoraEnvioWeb TEXT, "
        "PrecioUnitarioOriginal REAL, ClaveUnidad TEXT, CantidadBase REAL, ClaveUnidadBase "
        "TEXT)" },
    { "idsDetallePedidoImpuesto", 38, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsDetallePedidoImpuesto (IdDetallePedidoImpuesto INTEGER "
        "PRIMARY KEY AUTOINCREMENT, IdDetallePedido INT, Tipo TEXT, ImpuestoBase REAL, Impuesto "
        "TEXT, TipoFactor TEXT, TasaOCuota REAL, Importe REAL, IdDetallePedidoImpuestoWeb INT, "
        "FechaHoraEnvioWeb TEXT, EnviadoWeb INT)" },
    { "idsFormasPagoPorCaja", 39, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS idsFormasPagoPorCaja (IdCajaFormaPago INTEGER, IdCaja "
        "INTEGER, IdFormaPago INTEGER, NombreCaja TEXT, FormaPago TEXT, Baja TEXT, ClaveSAT "
        "TEXT)" },
    { "IdsPaquetes", 40, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPaquetes (IdPaquete INTEGER Primary Key AUTOINCREMENT, "
        "IdPaqueteServidor INTEGER, Codigo TEXT, PrecioUnitario REAL, IdCliente INTEGER, "
        "PrecioCosto REAL, Descripcion TEXT, ImporteDesc REAL, ImporteImpuestos REAL, "
        "ImporteImpuestosEspeciales REAL, ImporteTotal REAL, SubTotal REAL, CantidadProductos "
        "REAL Baja TEXT, FechaHoraAlta TEXT, IdEmpresa INTEGER, AplicaTodosClientes TEXT, "
        "PorcentajeDescuento REAL, Unidad TEXT, NoIdentificacion TEXT, Precio2 REAL, Precio3 "
        "REAL, Precio4 REAL, Precio5 REAL, Precio6 REAL, Precio7 REAL, Precio8 REAL, Precio9 "
        "REAL, Precio10 REAL, ClaveProdServSAT TEXT, DescripcionClaveProdServSAT TEXT, "
        "ClaveUnidadSAT TEXT, NombreClaveUnidadSAT TEXT, IdPaqueteCONTPAQi INTEGER, "
        "DesglosarImpuestos TEXT, CantidadFiscal REAL, UsaUnidades TEXT, ClaveUnidadVenta TEXT, "
        "ClaveObjetoImp TEXT, DefinirCamposExtra TEXT)" },
    { "IdsDetallePaquete", 41, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDetallePaquete (IdDetallePaquete INTEGER Primary Key "
        "AUTOINCREMENT, IdDetallePaqueteServidor INTEGER, IdPaqueteServidor INTEGER, IdProducto "
        "INTEGER, NumeroProducto TEXT, CodigoProducto TEXT, Cantidad INTEGER, PrecioUnitario "
        "REAL, PorcDescuento REAL, Impuestos REAL, ImpuestosEspeciales REAL, "
        "PorcDescuentoCliente REAL, ImporteDesc REAL, ImporteDescCliente REAL, PrecioCosto "
        "REAL, SubTotal REAL, ImporteTotal REAL, FechaHoraAlta TEXT, ClaveUnidad TEXT, "
        "CantidadBase REAL, ClaveUnidadBase TEXT, ImpuestosRetenidos REAL)" },
    { "IdsPaquetesImpuestos", 42, 3, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPaquetesImpuestos (IdPaqueteImpuesto INTEGER, IdPaquete "
        "iNTEGER, Tipo TEXT, Impuesto TEXT, TipoFactor TEXT, TasaOCuota REAL, Identificador "
        "TEXT, Desglosar TEXT, AplicarEn TEXT, Orden INTEGER)" },
    { "IdsMovtosDetallesPaquetes", 43, 4, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsMovtosDetallesPaquetes (IdMovtoDetallePaquete INTEGER "
        "Primary Key AUTOINCREMENT, IdPedido INTEGER, IdDetallePedido INTEGER, IdProductocapa "
        "INTEGER, IdProductoCaracteristica INTEGER, IdAlmacen INTEGER, IdProducto INTEGER, "
        "Cantidad REAL, Enviado INTEGER, FechaHoraEnvio TEXT)" },
    { "IdsUsuariosGerente", 44, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsUsuariosGerente (IdUsuarioGerente INTEGER Primary Key "
        "AUTOINCREMENT, IdUsuarioGerenteServidor INTEGER, Usuario TEXT, Clave TEXT, IdEmpresa "
        "INTEGER)" },
    { "IdsCategoriasProductos", 45, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCategoriasProductos (IdCategoria INTEGER Primary Key "
        "AUTOINCREMENT, IdCategoriaServidor INTEGER, Categoria TEXT, Descripcion TEXT, "
        "IdTipoCategoriaProducto INTEGER)" },
    { "IdsCategoriasHorarios", 46, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsCategoriasHorarios (IdCategoriaHorario INTEGER Primary "
        "Key AUTOINCREMENT, IdCategoriaHorarioServidor INTEGER, IdCategoria INTEGER, Lun TEXT, "
        "Mar TEXT, Mie TEXT, Jue TEXT, Vie TEXT, Sab TEXT, Dom TEXT, Horario1 TEXT, "
        "Horario1HoraInicio TEXT, Horario1HoraFin TEXT, Horario2 TEXT, Horario2HoraInicio TEXT, "
        "Horario2HoraFin TEXT, Horario3 TEXT, Horario3HoraInicio TEXT, Horario3HoraFin TEXT, "
        "Mensaje TEXT, Baja TEXT, Categoria TEXT, DescripcionCategoria TEXT)" },
    { "IdsPromociones", 47, 0, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPromociones (IdPromocion INTEGER Primary Key "
        "AUTOINCREMENT, IdPromocionServidor INTEGER, Nombre TEXT, Descripcion TEXT, "
        "IdTipoPromocion INTEGER, TipoPromocion TEXT, MontoPrecio REAL, MontoPorcentaje REAL, "
        "Cantidad1 REAL, Cantidad2 REAL, IdPeriodoPromocion INTEGER, PeriodoPromocion TEXT, "
        "FechaInicial TEXT, FechaFinal TEXT, IdEstatusPromocion TEXT, EstatusPromocion TEXT, "
        "Observaciones TEXT, AplicaTodosProductos TEXT, AplicaPorProductos TEXT, "
        "AplicaPorCatsProductos TEXT, AplicaTodosClientes TEXT, AplicaPorClientes TEXT, "
        "AplicaPorCatsClientes TEXT, TipoDescuento TEXT, Horario1 TEXT, Horario1HoraInicio "
        "TEXT, Horario1HoraFin TEXT, Horario2 TEXT, Horario2HoraInicio TEXT, Horario2HoraFin "
        "TEXT, Horario3 TEXT, Horario3HoraInicio TEXT, Horario3HoraFin TEXT, IdEmpresa INTEGER)" },
    { "IdsPromocionesAplica", 48, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsPromocionesAplica (IdPromocionAplica INTEGER Primary Key "
        "AUTOINCREMENT, IdPromocionAplicaServidor INTEGER, IdPromocion INTEGER, IdProducto "
        "INTEGER, IdCategoria INTEGER, IdCliente INTEGER, IdCategoriaCliente INTEGER, "
        "IdTipoPromocionAplica INTEGER, IdTipoPromocion INTEGER, NombrePromocion TEXT, "
        "TipoPromocion TEXT, EstatusPromocion TEXT, PeriodoPromocion TEXT, TipoDescuento TEXT, "
        "Cantidad1 REAL, NumeroProducto TEXT, Producto TEXT, Categoria TEXT, "
        "DescripcionCategoria TEXT, NumeroCliente TEXT, RazonSocialCliente TEXT, RFCCliente "
        "TEXT, CategoriaCliente TEXT, Baja TEXT, IdCategoriaPrecio INTEGER, CategoriaPrecio "
        "TEXT, PorcDescuento REAL, TipoPromocionAplica TEXT)" },
    { "IdsTiposSkim", 49, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsTiposSkim (IdTipoSkim INTEGER Primary Key AUTOINCREMENT, "
        "IdTipoSkimServidor INTEGER, TipoSkim TEXT)" },
    { "IdsSkims", 50, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsSkims (IdSkim INTEGER PRIMARY KEY AUTOINCREMENT, "
        "IdSkimServidor INTEGER, IdTurno INTEGER, IdTurnoServidor INTEGER, IdTipoSkim INTEGER, "
        "IdCaja INTEGER, Fecha TEXT, Importe REAL, Baja TEXT, IdConceptoSkim INTEGER, IdEmpresa "
        "INTEGER, ClaveMoneda TEXT, ValorTipoCambio REAL, IdCorteCaja INTEGER)" },
    { "IdsTurnos", 51, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsTurnos (IdTurno INTEGER PRIMARY KEY AUTOINCREMENT, "
        "IdTurnoServidor INTEGER, IdVendedor INTEGER, IdUsuarioAperturaCaja INTEGER, "
        "FechaHoraAperturaCaja TEXT, IdUsuarioCierreCaja INTEGER, FechaHoraCierreCaja TEXT, "
        "IdCorteCaja INTEGER, IdCaja INTEGER, IdCorteCajaServidor INTEGER, FechaCierre TEXT)" },
    { "IdsConceptosSkims", 52, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsConceptosSkims (IdConceptoSkim INTEGER, ConceptoSkim "
        "TEXT, Baja TEXT, IdTipoSkim INTEGER)" },
    { "IdsProductosCaracteristicas", 53, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsProductosCaracteristicas (IdProductoCaracteristica "
        "INTEGER PRIMARY KEY AUTOINCREMENT, IdProductoCaracteristicaServidor Integer, "
        "IdProducto INTEGER, IdCaracteristica1 INTEGER, IdCaracteristica2 INTEGER, "
        "IdCaracteristica3 INTEGER, PrecioUnitarioCaracteristicaProducto REAL, "
        "NumeroProductoCaracteristica TEXT, NumeroProducto TEXT, CodigoProducto TEXT, "
        "DescripcionProducto TEXT, ClaveCaracteristica1 TEXT, DescripcionCaracteristica1 TEXT, "
        "ClaveCaracteristica2 TEXT, DescripcionCaracteristica2 TEXT, ClaveCaracteristica3 TEXT, "
        "DescripcionCaracteristica3 TEXT, Baja TEXT)" },
    { "IdsProductosCapas", 54, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsProductosCapas (IdProductoCapa INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdProductoCapaServidor Integer, IdProducto INTEGER, NumeroSerie TEXT, "
        "NumeroLote TEXT, NumeroPedimento TEXT, FechaHoraPedimento TEXT, FechaHoraFabricacion "
        "TEXT, FechaHotaCaducidad TEXT, NumeroAduana INTEGER, Aduana TEXT, ClaveSAT TEXT, "
        "NumeroProducto TEXT, CodigoProducto TEXT, DescripcionProducto TEXT, Baja TEXT)" },
    { "IdsVendedores", 55, 0, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsVendedores (IdVendedor INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdVendedorServidor INTEGER, NombreUsuario TEXT, IdEmpresa INTEGER, "
        "IdAlmacen INTEGER)" },
    { "IdsExistenciaProducto", 56, 12, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsExistenciaProducto (IdExistencia INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdExistenciaServidor INTEGER, IdProducto INTEGER, Existencia REAL, "
        "IdEmpresa INTEGER, IdAlmacen INTEGER)" },
    { "IdsExistenciaCaracteristicas", 57, 13, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsExistenciaCaracteristicas (IdExistencia INTEGER PRIMARY "
        "KEY AUTOINCREMENT, IdExistenciaServidor INTEGER, IdProductoCaracteristica INTEGER, "
        "Existencia REAL, IdEmpresa INTEGER, IdAlmacen INTEGER)" },
    { "IdsExistenciaCapas", 58, 14, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsExistenciaCapas (IdExistencia INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdExistenciaServidor INTEGER, IdProductoCapa INTEGER, Existencia REAL, "
        "IdEmpresa INTEGER, IdAlmacen INTEGER)" },
    { "IdsMonedas", 59, 10, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsMonedas (IdMoneda INTEGER PRIMARY KEY, IdEmpresa "
        "INTEGER, Clave TEXT, Descripcion TEXT, ParaCobro TEXT, ParaCambio TEXT, Baja TEXT, "
        "IdMonedaCONTPAQi INTEGER, DescripcionPlural TEXT)" },
    { "IdsTiposCambio", 60, 11, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsTiposCambio (IdTipoCambio INTEGER PRIMARY KEY, Valor "
        "REAL, FechaAplica TEXT, IdEmpresa INTEGER, ClaveMoneda TEXT, IdTipoCambioWeb INTEGER)" },
    { "IdsImpuestosDetalles", 61, 9, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsImpuestosDetalles (IdImpuestoDetalle INTEGER PRIMARY KEY "
        "AUTOINCREMENT, IdPedido INTEGER, Nombre TEXT, Impuesto REAL, Clave TEXT)" },
    { "IdsDetallesCorteCaja", 62, 8, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsDetallesCorteCaja (IdDetalleCorteCaja INTEGER PRIMARY "
        "KEY AUTOINCREMENT, IdEncabezadoCorte INTEGER, IdPedido INTEGER, IdEstatusPedido "
        "INTEGER)" },
    { "IdsUnidadesMedida", 63, 7, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsUnidadesMedida (IdUnidadMedida INTEGER, IdEmpresa "
        "INTEGER, ClaveUnidad TEXT, ClaveSAT TEXT, Descripcion TEXT, UsaBascula INTEGER, "
        "FactorConversion REAL, IdUnidadCONTPAQ INTEGER, NumeroDecimales REAL)" },
    { "IdsConversionesUnidadesMedida", 64, 6, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsConversionesUnidadesMedida (IdConversionUnidadMedida "
        "INTEGER, IdEmpresa INTEGER, IdUnidadMedida1 INTEGER, IdUnidadMedida2 INTEGER, "
        "FactorConversion REAL, IdConversionCONTPAQ INTEGER)" },
    { "IdsEmpresasExtras", 65, 5, false, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsEmpresasExtras (IdEmpresaExtra INTEGER, IdEmpresa "
        "INTEGER, IdMonedaPrecioProducto1 INTEGER, IdMonedaPrecioProducto2 INTEGER, "
        "IdMonedaPrecioProducto3 INTEGER, IdMonedaPrecioProducto4 INTEGER, "
        "IdMonedaPrecioProducto5 INTEGER, IdMonedaPrecioProducto6 INTEGER, "
        "IdMonedaPrecioProducto7 INTEGER, IdMonedaPrecioProducto8 INTEGER, "
        "IdMonedaPrecioProducto9 INTEGER, IdMonedaPrecioProducto10 INTEGER, BuscarImpuestosEn "
        "TEXT)" },
    { "IdsEmpresasImpuestos", 66, 2, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsEmpresasImpuestos (IdEmpresaImpuesto INTEGER PRIMARY "
        "KEY, IdEmpresa INTEGER, Tipo TEXT, Impuesto TEXT, TipoFactor TEXT, TasaOCuota REAL, "
        "Desglosar TEXT, AplicarEn TEXT, Orden INTEGER)" },
    { "IdsConfiguracionesBasculas", 67, 1, true, nullptr,
        "CREATE TABLE IF NOT EXISTS IdsConfiguracionesBasculas (IdConfiguracionBascula INTEGER "
        "PRIMARY KEY, IdAlmacen INTEGER, NombreAlmacen TEXT, Prefijo TEXT, IdTipoCodigoBarras "
        "INTEGER, TipoCodigoBarras TEXT, RegexCodigoBarras TEXT, ImprimePrecio INTEGER, "
        "ImprimePeso INTEGER, Baja INTEGER, DigitoVerificador TEXT, Mascara TEXT, "
        "NumeroDecimalesPrecio INTEGER, NumeroDecimalesPeso INTEGER, IdUnidadMedida INTEGER, "
        "ClaveUnidad TEXT, DescripcionUnidad TEXT, FactorConversionUnidad REAL, IdEmpresa "
        "INTEGER, NombreEmpresa TEXT)" },
};

// Tables and added columns must be in place before these statements run: IxMovtosVentasCorte and
// IxSkimsCorte name IdCorteCaja, which an older file only has once it has been added, and SQLite
// rejects an index on an unknown column. IF NOT EXISTS looks at the index name alone, so a changed
// definition under an old name never reaches a file that already has that index; give it a new
// name. None is UNIQUE, so repeated codes, barcodes or central ids are accepted. In the two-column
// indexes the first column must be fixed by the query for the second to help.
const char* const indices[] = {
    "CREATE INDEX IF NOT EXISTS IxArticulosCodigo ON IdsArticulos (Codigo COLLATE NOCASE)",
    // The sale's look-up by number or barcode compares Codigo exactly.
    "CREATE INDEX IF NOT EXISTS IxArticulosCodigoExacto ON IdsArticulos (Codigo)",
    "CREATE INDEX IF NOT EXISTS IxArticulosBarcode ON IdsArticulos (Barcode)",
    "CREATE INDEX IF NOT EXISTS IxArticulosCIDProducto ON IdsArticulos (CIDProducto)",
    "CREATE INDEX IF NOT EXISTS IxProductosImpuestosProducto ON idsProductosImpuestos (IDProducto)",
    // A sale's lines and movements, read per sale by the cash cut and the sale screens.
    "CREATE INDEX IF NOT EXISTS IxPedidosDetallePedido ON IdsPedidosDetalle (IDPEd)",
    "CREATE INDEX IF NOT EXISTS IxMovtosVentasVenta ON idsMovtosVentas (IdVenta)",
    // The money a cut took (or none has yet), its reprint and office copy, and a sale's cut.
    "CREATE INDEX IF NOT EXISTS IxMovtosVentasCorte ON idsMovtosVentas (IdCorteCaja)",
    "CREATE INDEX IF NOT EXISTS IxSkimsCorte ON IdsSkims (IdCorteCaja)",
    "CREATE INDEX IF NOT EXISTS IxDetallesCorteCajaPedido ON IdsDetallesCorteCaja (IdPedido)",
    // A register's sales of some days (the sales lists, a cut's window) without reading the
    // whole history.
    "CREATE INDEX IF NOT EXISTS IxPedidosCajaFecha ON IdsPedidos (IdCaja, Fecha)",
    // A sale names its customer by the central id.
    "CREATE INDEX IF NOT EXISTS IxClientesCIDCliente ON IdsClientes (CIDCliente)",
    // The layer download finds a stored layer by its central id; a sale lists a product's
    // layers and reads and moves a layer's stock in its warehouse.
    "CREATE INDEX IF NOT EXISTS IxProductosCapasServidor ON IdsProductosCapas "
    "(IdProductoCapaServidor)",
    "CREATE INDEX IF NOT EXISTS IxProductosCapasProducto ON IdsProductosCapas (IdProducto)",
    "CREATE INDEX IF NOT EXISTS IxExistenciaCapasCapa ON IdsExistenciaCapas (IdProductoCapa, "
    "IdAlmacen)",
    "CREATE INDEX IF NOT EXISTS IxExistenciaCaracteristicasVariante ON "
    "IdsExistenciaCaracteristicas (IdProductoCaracteristica, IdAlmacen)",
};

// CREATE TABLE IF NOT EXISTS leaves an existing table alone, so a new column has to be written
// twice: in its table's statement for new files and here, with the same type, for older ones. The
// types carry no NOT NULL, because SQLite refuses such a column without a default. IdCorteCaja on
// idsMovtosVentas and IdsSkims is special: AnadirLibroCortes adds it with its own ALTER TABLE and
// fills it for the stored cuts, and SQLite refuses a column that already exists, so that upgrade
// has to reach an old file before these two entries are applied to it.
const TColumnaAnadida anadidas[] = {
    { "IdsPedidos", "DiasCredito", "INTEGER" },
    // What the central office acknowledged of a sale (sales/VidaOficinaVenta.h).
    { "IdsPedidos", "EncabezadoEnEnvio", "INTEGER" },
    { "IdsPedidos", "DescuentoEnviado", "INTEGER" },
    { "IdsPedidos", "PedidosWebReemplazados", "TEXT" },
    // Orders of a sale's key that are not its own, and what the cashier is yet to be told
    // (sales/AvisosOficina.h).
    { "IdsPedidos", "PedidosWebAjenos", "TEXT" },
    { "IdsPedidos", "AvisoOficina", "TEXT" },
    // The cash cut that counted a refund, so that its reprint lists it again.
    { "IdsDevoluciones", "IdCorteCaja", "INTEGER" },
    // A counted refund cancelled since: what the cut listed, when, and the cut that took it back
    // (cashoffice/DevolucionesCanceladasCorte.h).
    { "IdsDevoluciones", "ReembolsoCorteCaja", "TEXT" },
    { "IdsDevoluciones", "FechaHoraCancelacion", "TEXT" },
    { "IdsDevoluciones", "IdCorteCancelacion", "INTEGER" },
    // The cash cut that took a payment, a cancellation's refund or a skim (NULL: none yet;
    // cashoffice/VentanaCorte.h).
    { "idsMovtosVentas", "IdCorteCaja", "INTEGER" },
    { "IdsSkims", "IdCorteCaja", "INTEGER" },
    // A sale line keeps the code and description it was sold under, and a tax row the key of its
    // tax, so that a line whose product left the catalogue still shows and taxes as stored.
    { "IdsPedidosDetalle", "NumeroProducto", "TEXT" },
    { "IdsPedidosDetalle", "DescripcionProducto", "TEXT" },
    { "IdsImpuestosDetalles", "Clave", "TEXT" },
};

// Table, condition. A sale counts until its header went up with nothing left pending, held and
// cancelled ones included; lines, payments and return rows until their sent mark or server id
// (removed lines, charge rows and cancelled returns never go up on their own); a cash cut until
// each of its sale rows went up; shifts and skims, open ones included, until they carry the
// server's id.
const TCondicionSinEnviar sinEnviar[] = {
    { "IdsPedidos", "COALESCE(Enviado, 0) = 0 OR COALESCE(Pendiente, '1') <> '0'" },
    { "IdsPedidosDetalle",
        "COALESCE(EnviadoWeb, 0) = 0 AND COALESCE(IDPEdidoDetalle, 0) = 0 AND COALESCE(Baja, 0) = "
        "0" },
    { "idsMovtosVentas", "COALESCE(TipoMovimiento, '') <> 'C' AND COALESCE(EnviadoWeb, 0) = 0" },
    { "IdsDevoluciones", "COALESCE(IdEstatusDevolucion, 0) <> 3 AND COALESCE(EnviadoWeb, 0) = 0" },
    { "IdsDevolucionesDetalle",
        "COALESCE(EnviadoWeb, 0) = 0 AND COALESCE(IdDetalleDevolucionWeb, 0) = 0" },
    { "IdsCortePagosCompras", "COALESCE(Enviado, 0) <> 1" },
    { "IdsTurnos", "COALESCE(IdTurnoServidor, 0) = 0" },
    { "IdsSkims", "COALESCE(IdSkimServidor, 0) = 0" },
};

// One column cut out of a CREATE TABLE statement, still as text. It is the step between the SQLite
// declaration and the SQL Server one: the helpers below search Tipo for the type and the
// constraints, and nothing is translated until then.
struct TColumnaEsquema {
    // The text before the first space, in the statement's own spelling. It carries no brackets;
    // DefinicionSQLServer and AnadirColumna add them when they write it.
    QString Nombre;
    // Empty when the statement gives the column no type, as with ImporteImpuestos in
    // IdsConfiguracionTicket. An empty type passes through the helpers as a column without
    // constraints and ends as NVARCHAR(MAX).
    QString Tipo; // as declared, constraints included
};

// "Name TYPE constraints, ..." as a list of columns.
std::vector<TColumnaEsquema> LeerColumnas(const QString& lista)
{
    // Given "IdPago INTEGER PRIMARY KEY AUTOINCREMENT, TotalPago REAL NOT NULL", the result is two
    // entries: IdPago with "INTEGER PRIMARY KEY AUTOINCREMENT", and TotalPago with "REAL NOT
    // NULL". The order of the list is kept, which later decides which column counts as the first
    // one.
    std::vector<TColumnaEsquema> columnas;
    // The separator is a comma followed by one space, and nothing here understands parentheses. A
    // type such as DECIMAL(10,2) would survive because its comma has no space, but a table-level
    // PRIMARY KEY (A, B) would be cut in two and read as columns. Keep every constraint on its own
    // column, and watch the space after a comma where a statement is broken over several string
    // literals.
    for (const QString& definicion : lista.split(QStringLiteral(", "))) {
        // Only the first space separates name from type; the later ones belong to the constraints.
        // The result is -1 when the definition is a bare name.
        const qsizetype espacio = definicion.indexOf(u' ');
        // With espacio at -1, left() returns the whole string, so a bare name is kept complete,
        // and the explicit test gives it an empty type. Without that test mid(0) would copy the
        // name into the type as well.
        columnas.push_back(
            { definicion.left(espacio), espacio < 0 ? QString() : definicion.mid(espacio + 1) });
    }
    return columnas;
}

// The columns of the statement followed by those only SQL Server has.
std::vector<TColumnaEsquema> ColumnasSQLServer(const TTablaLocal& tabla)
{
    // The statement is read as Latin-1, one byte per character, so table and column names have to
    // stay within that set; the ones declared above are plain ASCII.
    const QString sentencia = QString::fromLatin1(tabla.Sentencia);
    // The column list lies between the first opening parenthesis and the last closing one, so a
    // parenthesis inside a column's type would not end it early. For idsEstatusPedido this leaves
    // "IdEstatusPedido TEXT, Estatus TEXT". Anything written after the last parenthesis, such as a
    // table option, is dropped here and would exist in SQLite only.
    const qsizetype inicio = sentencia.indexOf(u'(') + 1;
    std::vector<TColumnaEsquema> columnas
        = LeerColumnas(sentencia.mid(inicio, sentencia.lastIndexOf(u')') - inicio));
    // Tables without extra columns must hold a null pointer and not an empty string: splitting an
    // empty string still gives one piece, which would become a column without a name. At present
    // only IdsConfiguracion has an extra, "Sincronizando INT".
    if (tabla.ColumnasExtraSQLServer) {
        // The extras use the same "Name TYPE" form and go through the same translation. They are
        // appended at the end, so they never take the place of the first column, on which
        // EsIdentidad depends. Moving from them is fine because the list is a temporary that lives
        // until the loop ends.
        for (TColumnaEsquema& extra :
            LeerColumnas(QString::fromLatin1(tabla.ColumnasExtraSQLServer)))
            columnas.push_back(std::move(extra));
    }
    return columnas;
}

// Looks through the whole declaration, constraints included, and ignores case. That is needed
// because the statements mix spellings: IdsPaquetes declares "INTEGER Primary Key AUTOINCREMENT"
// where others write it in capitals. It matches parts of words too, so a search word must not
// occur inside another constraint.
bool Contiene(const QString& tipo, const char* palabra)
{
    return tipo.contains(QLatin1String(palabra), Qt::CaseInsensitive);
}

// SQL Server's type for a declared SQLite type, read by its first word (the rest are
// constraints). Texts and dates stay texts: the program stores dates in its own text forms.
QString TipoSQLServer(const QString& declarado)
{
    // Only the first word counts, in capitals, so "REAL NOT NULL" gives REAL, and "Real" or
    // "iNTEGER" are recognised like their usual forms. An empty declaration gives an empty word,
    // which matches none of the tests below.
    const QString tipo = declarado.section(u' ', 0, 0).toUpper();
    // A partial match, so that INT and INTEGER, both used above, give the same type. The tests for
    // REAL and BLOB compare the full word.
    if (tipo.contains(QLatin1String("INT")))
        return QStringLiteral("INT");
    // SQLite's REAL is an 8-byte number. SQL Server's FLOAT without a precision is 8 bytes as
    // well, whereas its own REAL has only 4 and would round amounts.
    if (tipo == QLatin1String("REAL"))
        return QStringLiteral("FLOAT");
    // The images kept as BLOB, such as LogoEmpresa and FotoAntes, need the MAX form, since a sized
    // VARBINARY stops at 8000 bytes.
    if (tipo == QLatin1String("BLOB"))
        return QStringLiteral("VARBINARY(MAX)");
    // Everything else lands here: TEXT, the "Date" of IdsPagos.Fecha, and columns without a type.
    // SQL Server accepts no NVARCHAR(MAX) column in a key, so a primary key must be declared as an
    // integer, as all those above are.
    return QStringLiteral("NVARCHAR(MAX)");
}

// True when the constraint stands on the column itself, which is the only form the statements use.
// Tables without a key, such as idsFormasPagoPorCaja, have no column that passes, and are created
// in SQL Server without a primary key too.
bool EsClave(const TColumnaEsquema& columna)
{
    return Contiene(columna.Tipo, "PRIMARY KEY");
}

// Decides which column SQL Server numbers by itself. An integer key qualifies with or without
// AUTOINCREMENT, because SQLite also numbers a plain INTEGER PRIMARY KEY when an insert leaves it
// out. The second case serves tables flagged for identity insert, since SET IDENTITY_INSERT fails
// on a table that has no identity column: IdsPaquetesImpuestos has no key, so its first column,
// IdPaqueteImpuesto, becomes the identity.
bool EsIdentidad(const TTablaLocal& tabla, const TColumnaEsquema& columna, bool primera)
{
    // SQL Server allows one identity column per table. Both halves of the test may hold, but they
    // must then point to the same column: in a flagged table an integer key has to come first, or
    // two columns would be marked and CREATE TABLE would fail. The first column of a flagged table
    // without a key must be an integer, because IDENTITY takes no text.
    return (EsClave(columna) && Contiene(columna.Tipo, "INT")) || (tabla.IdentityInsert && primera);
}

// Builds the definition from recognised pieces instead of copying the declaration, so
// AUTOINCREMENT, which SQL Server does not know, simply falls away. In IdsPagosCompras, IdPago
// becomes "[IdPago] INT IDENTITY(1,1) PRIMARY KEY" and TotalPago becomes "[TotalPago] FLOAT NOT
// NULL". A constraint that is not tested for here, such as DEFAULT or UNIQUE, would be lost
// without any message, so add a test before using one in a statement.
QString DefinicionSQLServer(const TTablaLocal& tabla, const TColumnaEsquema& columna, bool primera)
{
    // The brackets let SQL Server read the name as a name even where it is also a keyword.
    QString definicion = u'[' + columna.Nombre + QStringLiteral("] ") + TipoSQLServer(columna.Tipo);
    // Numbering starts at 1 and goes up by 1. Rows that bring their own number for this column
    // need SET IDENTITY_INSERT switched on for the table around the insert.
    if (EsIdentidad(tabla, columna, primera))
        definicion += QStringLiteral(" IDENTITY(1,1)");
    if (EsClave(columna))
        definicion += QStringLiteral(" PRIMARY KEY");
    // This applies to a table being created only. AnadirColumna receives the bare type, so the
    // same column added to an existing table accepts nulls.
    if (Contiene(columna.Tipo, "NOT NULL"))
        definicion += QStringLiteral(" NOT NULL");
    return definicion;
}

// Adds a column that an older database lacks. Added columns accept nulls: existing rows have no
// value for them.
QString AnadirColumna(const QString& tabla, const QString& columna, const QString& tipo)
{
    // COL_LENGTH gives NULL when the table has no such column, so running the line again does
    // nothing. For IdCorteCaja of IdsSkims it reads: IF COL_LENGTH(N'dbo.IdsSkims',
    // N'IdCorteCaja') IS NULL ALTER TABLE dbo.IdsSkims ADD [IdCorteCaja] INT. Passing the three
    // values in one arg() call fills them in a single pass. The check is for presence only: a
    // column that exists with another type keeps that type.
    return QStringLiteral("IF COL_LENGTH(N'%1', N'%2') IS NULL ALTER TABLE %1 ADD [%2] %3\n")
        .arg(tabla, columna, tipo);
}

// Writes two batches for one table: the first creates it whole if it is absent, the second adds
// each ordinary column that an existing table lacks. On a table just created the second finds
// everything present and changes nothing. Columns are never dropped, renamed or retyped, so a
// changed declaration reaches existing databases only as far as it brings new column names.
QString LotesTablaSQLServer(const TTablaLocal& tabla)
{
    // The schema is spelled out so that the existence checks and the CREATE and ALTER statements
    // refer to the same table, whatever default schema the connecting user has.
    const QString nombre = QStringLiteral("dbo.") + QLatin1String(tabla.Nombre);
    const std::vector<TColumnaEsquema> columnas = ColumnasSQLServer(tabla);
    QStringList definiciones;
    // Within this function the name hides the array of added columns declared above. That list is
    // not consulted here: for SQL Server every column of the statement is checked, so a new column
    // needs no separate entry.
    QString anadidas;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
        // The position matters as well as the column: k == 0 marks the first one, which
        // EsIdentidad may turn into the identity of a table that has no key. The same value must
        // be passed in the test below, or the identity column would also get an ALTER line.
        definiciones.append(DefinicionSQLServer(tabla, columnas[k], k == 0));
        // A key or identity column exists with its table.
        if (!EsClave(columnas[k]) && !EsIdentidad(tabla, columnas[k], k == 0))
            anadidas += AnadirColumna(nombre, columnas[k].Nombre, TipoSQLServer(columnas[k].Tipo));
    }
    // The IF governs only the CREATE TABLE that follows it. GO is not a statement but a separator
    // for whatever runs the script, and it has to stand alone on its line; this is why each added
    // line ends with a line break. It also lets the table exist before the batch that alters it is
    // compiled. The ALTER lines are joined on after arg() has run, so they are not searched for
    // place markers.
    return QStringLiteral("IF OBJECT_ID(N'%1', N'U') IS NULL\nCREATE TABLE %1 (%2)\nGO\n")
               .arg(nombre, definiciones.join(QStringLiteral(", ")))
        + anadidas + QStringLiteral("GO\n");
}

}

// The view points at constant data that lasts as long as the program, so callers may keep it and
// own nothing. The array order agrees with the second field, which runs from 1 to 67 without gaps;
// a new table belongs at the end with the next number, or the later entries need renumbering.
std::span<const TTablaLocal> TablasLocales()
{
    return tablas;
}

// Meant for SQLite files only, in the types SQLite uses; ScriptSQLServer finds missing columns by
// itself. Several entries share a table, so the list has one row per column and not per table.
std::span<const TColumnaAnadida> ColumnasAnadidas()
{
    return anadidas;
}

// SQLite statements ready to run one by one. SQL Server knows neither CREATE INDEX IF NOT EXISTS
// nor the NOCASE collation, and its script contains none of them.
std::span<const char* const> IndicesLocales()
{
    return indices;
}

// Collects the tables whose upgrade order is above 0 and sorts them by it; 0 means that a table
// takes no part. Fourteen tables are numbered 1 to 14, in an order unlike that of the array: the
// result starts with IdsConfiguracionesBasculas (1), IdsEmpresasImpuestos (2) and
// IdsPaquetesImpuestos (3) and ends with IdsExistenciaCapas (14). The vector belongs to the
// caller, the entries it points to do not.
std::vector<const TTablaLocal*> TablasActualizacion()
{
    std::vector<const TTablaLocal*> actualizacion;
    // The loop variable must stay a reference: its address is stored, and the address of a copy
    // would be invalid after each turn.
    for (const TTablaLocal& tabla : tablas)
        if (tabla.OrdenActualizacion > 0)
            actualizacion.push_back(&tabla);
    // std::sort does not keep the order of equal elements, so two tables given the same number
    // could come out either way round. Keep the numbers distinct.
    std::sort(actualizacion.begin(), actualizacion.end(),
        [](auto a, auto b) { return a->OrdenActualizacion < b->OrdenActualizacion; });
    return actualizacion;
}

// Each entry is a table with a condition to place after WHERE; a match means work not yet
// acknowledged. Missing values count as unsent: a sale with Enviado 1 and Pendiente NULL still
// matches, because NULL is read as '1', and it stops matching only with Pendiente '0'. The sales
// condition contains an OR, so put it in parentheses when joining it to another test. EliminarBD
// is documented to refuse its wipe on the strength of this list, so a new table that holds work to
// be sent needs an entry here.
std::span<const TCondicionSinEnviar> CondicionesSinEnviar()
{
    return sinEnviar;
}

// Names the text columns that hold passwords or access keys; it neither reads nor changes their
// contents. Match on table and column together: Clave is listed for IdsUsuariosGerente, yet
// IdsMonedas and IdsImpuestosDetalles have a Clave of their own that is an ordinary code. A new
// column of this kind has to be added here under the exact names of its statement.
std::span<const TColumnaSecreta> ColumnasSecretas()
{
    // It has to be static: the returned view only points at the array, and a plain local one would
    // be gone when the function returns.
    static constexpr TColumnaSecreta columnas[] = {
        { "IdsConfiguracion", "Password" },
        { "IdsUsuariosGerente", "Clave" },
        { "IdsAlmacenes", "ClaveGerente" },
    };
    return columnas;
}

// Produces the whole script as text and runs nothing. It can be applied again to the same
// database, since every CREATE and ALTER carries its own check. It covers tables and columns only.
QString ScriptSQLServer()
{
    // $BaseDeDatos is left in the text as a marker: the account's database name must replace it
    // before the script is run, or USE would look for a database of that literal name. The GO
    // after it ends the first batch, so the following ones are compiled in the chosen database.
    QString script = QStringLiteral("-- Tovanel: tables of an account database. Creates what is "
                                    "missing and keeps existing data.\nUSE [$BaseDeDatos]\nGO\n");
    // Array order is good enough here because no statement declares a foreign key, so no table
    // depends on another one having been created first.
    for (const TTablaLocal& tabla : tablas)
        script += LotesTablaSQLServer(tabla);
    return script;
}
