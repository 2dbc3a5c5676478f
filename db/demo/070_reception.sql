-- Reception links and receiving properties of the demo plant: two free reception records beside
-- the one order 15203 is linked to, and orders whose cattle come from a second rancher.
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao,
    data_compra, usuario, id_entidade_proprietario, procedencia, tipo_procedencia) VALUES
  (15904, 'R', 1, 1, 'PE', (current_date - 1) + time '15:40', 'korva_owner', 105, NULL, 'C');

-- 15251 receives from Agropecuária Santa Luzia (Fazenda Três Marias, with CAR); 15235 from
-- José Roberto Almeida Prado, whose Fazenda Ouro Verde has no CAR yet.
UPDATE korva_pec.ordem_compra_gado
   SET id_entidade_proprietario_receb = 103, id_propriedade_rural_receb = 504
 WHERE id_ordem_compra_gado = 15251;
UPDATE korva_pec.ordem_compra_gado
   SET id_entidade_proprietario_receb = 106, id_propriedade_rural_receb = 509
 WHERE id_ordem_compra_gado = 15235;
