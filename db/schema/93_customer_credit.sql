-- The customer's credit limit for each of the five sellers of its file (the whole account's is
-- LIMITE_CREDITO).
ALTER TABLE MA_CUENTAS ADD Limite_Credito1 money NULL
GO
ALTER TABLE MA_CUENTAS ADD Limite_Credito2 money NULL
GO
ALTER TABLE MA_CUENTAS ADD Limite_Credito3 money NULL
GO
ALTER TABLE MA_CUENTAS ADD Limite_Credito4 money NULL
GO
ALTER TABLE MA_CUENTAS ADD Limite_Credito5 money NULL
GO
-- The portfolio cheques' origin account and due date are added with the payment cards' columns.
