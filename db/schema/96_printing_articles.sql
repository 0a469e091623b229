-- Article rows of the print: every column they read exists on V_MV_CPTEINSUMOS and
-- V_MA_ARTICULOS already. The pending lines of an order stand in for the shared schema's view:
-- an order line is pending while the delivery notes made from that order carry less of its
-- article than it ordered.
CREATE VIEW VT_V_MV_Insumos_NPPendiente AS
SELECT I.TC, I.IDCOMPROBANTE, I.IDARTICULO FROM V_MV_CPTEINSUMOS I
WHERE UPPER(I.TC) = 'NP' AND COALESCE(I.CANTIDAD, 0) > (
  SELECT COALESCE(SUM(R.CANTIDAD), 0) FROM V_MV_CPTEINSUMOS R
  INNER JOIN V_MV_CPTE C ON C.TC = R.TC AND C.IDCOMPROBANTE = R.IDCOMPROBANTE AND C.IDCOMPLEMENTO = R.IDCOMPLEMENTO
  WHERE UPPER(C.TC) = 'RM' AND UPPER(C.TcOrigen) = 'NP' AND C.ComprobanteOrigen = I.IDCOMPROBANTE
    AND R.IDARTICULO = I.IDARTICULO AND COALESCE(C.ANULADA, 0) = 0)
GO
