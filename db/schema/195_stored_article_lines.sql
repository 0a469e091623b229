-- What the article lines of a stored voucher load read that no earlier area adds.
-- A purchase line's list price and the supplier's code of the article as the line stored it.
ALTER TABLE V_MV_CPTEINSUMOS ADD Precio_Lista money NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD codigoArtProveedor varchar(25) NULL
GO
-- Stand-in of the consultation view of what was applied from a voucher's lines: per origin
-- voucher and article, the quantity of the vouchers applied to it.
CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS
SELECT A.TCO_ORIGEN, A.IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTEORIGEN, I.IDARTICULO, SUM(I.CANTIDAD) AS CantidadAplicada
FROM MV_APLICACION A INNER JOIN V_MV_CPTEINSUMOS I ON I.TC = A.TC AND I.IDCOMPROBANTE = A.IDCOMPROBANTE
GROUP BY A.TCO_ORIGEN, A.IDCOMPROBANTE_ORIGEN, I.IDARTICULO
GO
