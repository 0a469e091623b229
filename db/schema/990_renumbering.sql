-- The purchase-class task, article and observation lines carry the columns of their sales
-- twins, so a purchase voucher moves to a new number with everything its lines hold (the
-- warehouse and pending base-unit quantity of an article line come with the article panel).
ALTER TABLE C_MV_CPTETAREAS ADD
  DescripcionAdicional varchar(2000) NULL,
  Exento varchar(2) NULL,
  AlicIVA money NULL,
  Secuencia int NULL,
  NROFACTURA varchar(13) NULL,
  FechaEstInicio datetime NULL,
  FechaEstFin datetime NULL,
  IdTecnico varchar(4) NULL,
  FechaREALInicio datetime NULL,
  FechaREALFin datetime NULL,
  Prioridad varchar(10) NULL,
  Usuario varchar(20) NULL,
  FHPRESENTACION datetime NULL,
  FhEmision datetime NULL,
  NroExp varchar(20) NULL,
  FhEntrega datetime NULL
GO
ALTER TABLE C_MV_CPTEINSUMOS ADD
  Nro_Lote varchar(250) NULL,
  IdOrigen varchar(4) NULL,
  Nro_Serie varchar(250) NULL,
  CantidadUD float NULL,
  EQUIV_UDBASE float NULL,
  Costo money NULL,
  IdLista varchar(4) NULL,
  PorcDto float NULL,
  ImporteDto money NULL,
  AlicIVARec float NULL,
  TotalFinal money NULL,
  IdCaja varchar(4) NULL,
  Presentacion varchar(50) NULL,
  PrecioOld money NULL,
  Espesor float NULL,
  Ancho float NULL,
  UD_PR varchar(4) NULL,
  IMPORTE_UD money NULL,
  ControladoPor varchar(50) NULL,
  CANTIDAD_ORIGEN float NULL,
  Secuencia int NULL,
  CANTIDADPREPARADA float NULL,
  CANTIDADPREPARADAUD float NULL,
  StockAct float NULL,
  CANT_BL float NULL,
  CANT_KG float NULL,
  CANT_M3 float NULL,
  Precio_Lista money NULL,
  codigoArtProveedor varchar(25) NULL,
  SUSTITUTO_DE varchar(25) NULL,
  PALLETS int NULL
GO
ALTER TABLE C_MV_CPTE_OBSERV ADD
  IdTipoBono varchar(4) NULL,
  IdBono int NULL,
  secuencia int NULL,
  fechavj datetime NULL
GO
