-- Cell editing of the detail grids: the unit equivalences of the articles.

-- One row per article and ordered pair of units: how many equivalent units make one unit.
CREATE TABLE s_ta_equiv (
  idarticulo varchar(25) NOT NULL,
  idunidad varchar(4) NOT NULL,
  idunidad_equiv varchar(4) NOT NULL,
  Coeficiente money NULL,
  PRIMARY KEY (idarticulo, idunidad, idunidad_equiv)
)
GO
