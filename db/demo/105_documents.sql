-- The documents of the demo plant: the settlement e-mail's template and sender, the statement
-- layouts of the two companies (A for the first, B for the second; C and the contract layout
-- are one setting away), every weighed carcass recorded at slaughter with its age, sex,
-- carcass typification and cold chamber, the lots' scale weights, a bruise discounted on lot
-- 60007, the rancher's personal e-mail, the Fundesa per head of the second company with one
-- settlement that withheld it, and one fetus weighing.

INSERT INTO korva.auto_texto (id_auto_texto, nome, assunto, mensagem) VALUES
  (8, 'Acerto do pecuarista', 'Acerto do abate de <DATA_ABATE> - <NOME_FANTASIA_EMPRESA>',
   'Prezado(a) <NOME_PECUARISTA>,' || chr(10) || chr(10) ||
   'Segue em anexo o acerto do abate de <DATA_ABATE>.' || chr(10) || chr(10) ||
   '<NOME_FANTASIA_EMPRESA> - <CIDADE_EMPRESA>/<UF_EMPRESA>')
ON CONFLICT DO NOTHING;
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default, id_auto_texto)
VALUES (8, 'Acerto e adiantamento da compra de gado', NULL, 8)
ON CONFLICT DO NOTHING;

UPDATE korva_pec.parametros SET layout_acerto = 'A', agrupar_itens_valor_unitario = 1,
       unidade_medida_nota_entrada = 'KG', aliquota_fundepec = 0.2 WHERE codigo_empresa = 1;
UPDATE korva_pec.parametros SET layout_acerto = 'B', agrupar_itens_valor_unitario = 1,
       unidade_medida_nota_entrada = 'KG', valor_fundesa_cabeca = 1.05 WHERE codigo_empresa = 2;

INSERT INTO korva_pec.tipificacao_carcaca (id_tipificacao_carcaca, descricao) VALUES
  (1, 'Macho Inteiro'), (2, 'Macho Castrado'), (3, 'Fêmea')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.camara (id_camara, codigo_camara, descricao) VALUES
  (1, 'CF01', 'Câmara Fria 1'), (2, 'CF02', 'Câmara Fria 2')
ON CONFLICT DO NOTHING;
UPDATE korva_mat.endereco_almoxarifado SET id_camara = 1 + id_endereco_almoxarifado % 2 WHERE id_camara IS NULL;
INSERT INTO korva_pec.tipo_ocorrencia_qualidade (id_tipo_ocorrencia_qualidade, descricao) VALUES
  (1, 'Contusão'), (2, 'Condenação parcial')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, codigo, descricao, id_tipo_ocorrencia_qualidade, desconto_quilo) VALUES
  (1, 'CT01', 'Contusão no traseiro', 1, 40), (2, 'CP01', 'Abscesso vacinal', 2, 3)
ON CONFLICT DO NOTHING;

-- Every weighed carcass without a slaughter record gets one.
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate, id_especie_gado, id_especie, id_carcaca_pesagem)
SELECT c.id_lote_abate, coalesce(c.data_pesagem, localtimestamp(0)),
       coalesce(c.sequencia_abate, row_number() OVER (PARTITION BY c.id_lote_abate ORDER BY c.id_carcaca_pesagem)),
       c.id_especie_gado, c.id_especie_gado, c.id_carcaca_pesagem
  FROM korva_pec.carcaca_pesagem c
 WHERE NOT EXISTS (SELECT 1 FROM korva_pec.registro_abate r WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem);
UPDATE korva_pec.registro_abate r
   SET sexo = CASE WHEN e.sexo = 'F' THEN 'F' ELSE 'M' END,
       id_idade = coalesce(c.id_idade, 2),
       id_tipificacao_carcaca = CASE WHEN e.sexo = 'F' THEN 3 WHEN c.id_carcaca_pesagem % 3 = 0 THEN 1 ELSE 2 END,
       id_tipificacao = coalesce(r.id_tipificacao, c.id_tipificacao_gado),
       id_qualidade = coalesce(r.id_qualidade, c.id_qualidade_carcaca),
       id_especie = coalesce(r.id_especie, c.id_especie_gado),
       id_endereco_almoxarifado = (SELECT min(a.id_endereco_almoxarifado) + c.id_carcaca_pesagem % 2
                                     FROM korva_mat.endereco_almoxarifado a)
  FROM korva_pec.carcaca_pesagem c
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
 WHERE c.id_carcaca_pesagem = r.id_carcaca_pesagem;
UPDATE korva_pec.registro_abate_ocorrencia SET id_ocorrencia_qualidade = 1 WHERE id_ocorrencia_qualidade IS NULL;

-- The scale weight of each lot: its carcasses over a 54 % yield, rounded to the kilogram.
UPDATE korva_pec.lote_abate l
   SET peso_balancao = round(s.peso / 0.54)
  FROM (SELECT id_lote_abate, sum(coalesce(peso1, 0) + coalesce(peso2, 0)) AS peso
          FROM korva_pec.carcaca_pesagem GROUP BY id_lote_abate) s
 WHERE s.id_lote_abate = l.id_lote_abate AND l.peso_balancao IS NULL;

-- A personal address beside the rancher's general one, a fetus found at slaughter, and the
-- Fundesa of the second company's settlements.
INSERT INTO korva_ven.entidade_email (id_entidade, tipo, e_mail)
SELECT o.id_entidade_proprietario, 'PE', 'financeiro.fazenda@exemplo.com.br'
  FROM korva_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 15265;
INSERT INTO korva_pec.pesagem_feto (id_registro_abate, peso, tara, data_estorno)
SELECT min(r.id_registro_abate), 12.400, 0.600, NULL FROM korva_pec.registro_abate r WHERE r.id_lote_abate = 60065;
UPDATE korva_pec.acerto SET valor_fundesa_cabeca = 1.05 WHERE codigo_empresa = 2;
