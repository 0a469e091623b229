-- The header's terms on the demo: the sellers' names, a condition settled by day bands (up to
-- day 10 on the 20th, up to 25 on the 5th, up to 31 on the 15th of the next month), the price
-- lists, the motive's input accounts for every VAT condition, the demo customer's seller and
-- its cash condition, and the VENDEDOR operator, who may not change the condition of sale.
UPDATE V_TA_VENDEDORES SET Nombre = DESCRIPCION WHERE Nombre IS NULL
INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES (' 999', 'FIN DE MES POR TRAMOS', 999)
INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 10, 20)
INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 25, 5)
INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 31, 15)
INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista) VALUES ('   1', 'LISTA GENERAL', 'LISTA GENERAL', 'V')
INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista) VALUES ('   2', 'LISTA CON IVA', 'LISTA CON IVA', 'V')
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, DFI_IVARNI, Servicios, Repuestos, otros, COSTO_MERCADERIA) VALUES ('   1', '   6', '2130100001', '2130100002', '4110100001', '4110100001', '4110100001', '5110100001')
UPDATE MA_CUENTASADIC SET idvendedor = '   1', idcond_cpra_vta = '   1', idVendedor1 = '   1', IDCOND_CPRA_VTA_VDOR1 = '   1' WHERE CODIGO = 'C0001'
UPDATE TA_USUARIOS SET CondicionVenta = 0, ModificaListaPrecios = 0 WHERE NOMBRE = 'VENDEDOR'
