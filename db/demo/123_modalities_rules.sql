-- The INSS payment codes a plant pays through the tax pages, and the PIX keys of two more
-- suppliers (a company's CNPJ key and a random key), for the supplier update.
INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (2, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP'),
  (3, 2003, 'Empresas Optantes pelo Simples - CNPJ'),
  (4, 2607, 'Comercialização da Produção Rural - CNPJ'),
  (5, 2631, 'Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CNPJ')
ON CONFLICT DO NOTHING;

UPDATE korva_mat.fornecedor SET tipo_chave = '03', chave_pix = cgc WHERE codigo_fornecedor = 103;
UPDATE korva_mat.fornecedor SET tipo_chave = '04', chave_pix = '7D9F0C2A-4B1E-4E8A-9C3D-5F6A7B8C9D0E'
 WHERE codigo_fornecedor = 110;
