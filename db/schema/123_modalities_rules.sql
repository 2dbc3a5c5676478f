-- The INSS payment parameters by code: the code users type on the tax pages is a number, one
-- row per code.
ALTER TABLE korva_rh.parametro_pagamento_inss
    ALTER COLUMN codigo TYPE numeric(10) USING codigo::numeric;
CREATE UNIQUE INDEX IF NOT EXISTS ux_parametro_pagamento_inss_codigo
    ON korva_rh.parametro_pagamento_inss (codigo);
