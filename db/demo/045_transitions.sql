-- Demo data of the situation changes and the order e-mail. Both companies send the order's
-- e-mail through an SMTP server on this machine (127.0.0.1:2525), so that trying "&Enviar"
-- reaches a local test server (python3 -m aiosmtpd -n -l 127.0.0.1:2525) instead of the
-- outside; company 2 asks for the buyer's password. No password is stored.
UPDATE korva_fis.empresa
   SET smtp = '127.0.0.1', porta = 2525, pop3 = 110, possui_conexao_segura_ssl = 0,
       utiliza_autenticacao_servidor = CASE codigo_empresa WHEN 2 THEN 1 ELSE 0 END,
       gravar_senha_autenticacao = 0, senha_autenticacao = NULL;

-- A pending order whose three installments add up to exactly 100 %.
UPDATE korva_pec.forma_pagamento_ordem_compra SET porcentagem = 33.33
 WHERE id_ordem_compra_gado = 15241;
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
    codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo, forma_pagamento)
SELECT nextval('korva_pec.sq_forma_pagamento_compra'), 15241, 5, data_abate + 45, 33.34, 2, 'PR'
  FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15241;
