-- Article prices: the price-list rows the voucher prices from, one per article, list and list
-- type, and the master's own prices, currency, VAT exemption and internal taxes.

-- A price list row: the eight class prices and the cost, the two quantity-break offers, a dated
-- offer, the currency of the prices, whether they include VAT, and the supplier side's
-- discounts and surcharges.
CREATE TABLE VT_MA_PRECIOS_ARTICULOS (
  IDARTICULO varchar(25) NOT NULL,
  IDLISTA varchar(4) NOT NULL,
  TIPOLISTA varchar(1) NOT NULL,
  PRECIO1 money NULL,
  PRECIO2 money NULL,
  PRECIO3 money NULL,
  PRECIO4 money NULL,
  PRECIO5 money NULL,
  PRECIO6 money NULL,
  PRECIO7 money NULL,
  PRECIO8 money NULL,
  COSTO money NULL,
  precio9 money NULL,
  precio10 money NULL,
  cantidadof2 money NULL,
  cantidadof3 money NULL,
  fhofertadesde datetime NULL,
  fhofertahasta datetime NULL,
  IdMoneda varchar(4) NULL,
  ConIva bit NULL,
  Exento bit NULL,
  Impuestos money NULL,
  IDARTICULOPROVEEDOR varchar(25) NULL,
  Dto4 float NULL,
  Dto5 float NULL,
  Dto6 float NULL,
  Dto7 float NULL,
  Dto8 float NULL,
  Dto9 float NULL,
  FhDtoDesde datetime NULL,
  FhDtoHasta datetime NULL,
  Rec1 float NULL,
  Rec2 float NULL,
  Rec3 float NULL,
  CONSTRAINT PK_VT_MA_PRECIOS_ARTICULOS PRIMARY KEY (IDARTICULO, IDLISTA, TIPOLISTA)
)
GO

ALTER TABLE V_MA_ARTICULOS ADD PRECIO1 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO2 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO3 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO4 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO5 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO6 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO7 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PRECIO8 money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD COSTO money NULL
GO
-- Currency code of the master prices ("1" the local one).
ALTER TABLE V_MA_ARTICULOS ADD Moneda varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Exento bit NULL
GO
-- Internal taxes contained in the price.
ALTER TABLE V_MA_ARTICULOS ADD Impuestos money NULL
GO
-- Origin of the article; "EXENTO LEY" marks an article exempt from VAT by law.
ALTER TABLE V_MA_ARTICULOS ADD procedencia varchar(50) NULL
GO
-- Abbreviated description; on proformas "PROFORMA" makes the line exempt and "PROFORMA" with a
-- rate after it gives the line that rate.
ALTER TABLE V_MA_ARTICULOS ADD Descripabrev varchar(50) NULL
GO
