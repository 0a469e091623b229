-- What the article lines of a stored voucher load read that no earlier area adds.
-- A purchase line's list price and the supplier's code of the article as the line stored it.
ALTER TABLE V_MV_CPTEINSUMOS ADD Precio_Lista money NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD codigoArtProveedor varchar(25) NULL
GO
-- Stand-in of the consultation view of what was applied from a voucher's lines: per origin
-- voucher and article, the quantity of the vouchers applied to it. Written as one row per group
-- (its first application line) with the sum correlated, not as a GROUP BY: the embedded engine
-- cannot move a filter on a case-insensitive column into a grouped view and summed every
-- application of the database for each line asked. A line without origin type, origin voucher or
-- article is left out: its callers ask by all three.
CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS
SELECT A.TCO_ORIGEN, A.IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTEORIGEN, I.IDARTICULO,
  (SELECT SUM(S.CANTIDAD) FROM MV_APLICACION B INNER JOIN V_MV_CPTEINSUMOS S ON S.TC = B.TC AND S.IDCOMPROBANTE = B.IDCOMPROBANTE
   WHERE B.TCO_ORIGEN = A.TCO_ORIGEN AND B.IDCOMPROBANTE_ORIGEN = A.IDCOMPROBANTE_ORIGEN AND S.IDARTICULO = I.IDARTICULO) AS CantidadAplicada
FROM MV_APLICACION A INNER JOIN V_MV_CPTEINSUMOS I ON I.TC = A.TC AND I.IDCOMPROBANTE = A.IDCOMPROBANTE
WHERE A.TCO_ORIGEN IS NOT NULL AND A.IDCOMPROBANTE_ORIGEN IS NOT NULL AND I.IDARTICULO IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM MV_APLICACION B INNER JOIN V_MV_CPTEINSUMOS S ON S.TC = B.TC AND S.IDCOMPROBANTE = B.IDCOMPROBANTE
    WHERE B.TCO_ORIGEN = A.TCO_ORIGEN AND B.IDCOMPROBANTE_ORIGEN = A.IDCOMPROBANTE_ORIGEN AND S.IDARTICULO = I.IDARTICULO
      AND (B.ID < A.ID OR (B.ID = A.ID AND S.ID < I.ID)))
GO
