-- Demo data of the order detail window: two ERP users that log in as database roles (their
-- passwords are in db/demo/usuarios.conf), their employee rows and rights, signature cards of
-- ranchers, and reception signature documents.

-- Ana approves orders of both companies and may change negotiated values; Carlos buys for
-- company 1 and may not delete orders.
INSERT INTO korva.usuario (login, nome, e_mail, codigo_empresa_padrao, no_insert, no_update, no_delete) VALUES
  ('ana_souza', 'Ana Cristina Souza', 'ana.souza@valedocerrado.com.br', 1, 0, 0, 0),
  ('carlos_mendes', 'Carlos Eduardo Mendes', 'carlos.mendes@valedocerrado.com.br', 1, 0, 0, 1);
INSERT INTO korva.usuario_empresa (login, codigo_empresa) VALUES
  ('ana_souza', 1), ('ana_souza', 2), ('carlos_mendes', 1);
INSERT INTO korva_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES
  (1, 'ana_souza'), (2, 'ana_souza');

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
    numero, bairro, cep, codigo_cidade, uf, fone, e_mail, ativa)
SELECT v.id, v.codigo, v.nome, 'F', v.cpf, v.rg, e.endereco, v.numero, e.bairro, e.cep, e.codigo_cidade, e.uf,
       v.fone, v.email, 1
  FROM korva_ven.entidade e,
       (VALUES (135, 4005, 'Ana Cristina Souza', '31642837060', '2290311', '88', '(66) 99620-1188', 'ana.souza@exemplo.com.br'),
               (136, 4006, 'Carlos Eduardo Mendes', '58217431002', '1833047', '412', '(66) 99871-4402', 'carlos.mendes@exemplo.com.br'))
           AS v (id, codigo, nome, cpf, rg, numero, fone, email)
 WHERE e.id_entidade = 131;
INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (135, 30), (136, 30);
INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, nome, username, e_mail, data_admissao,
    data_demissao, permissao_ordem_compra_gado, permite_alterar_precos_lote, cancelar_ordem_compra_gado,
    altera_tab_desconto_gado, alterar_valor_negociado) VALUES
  (5, 135, 1, 'Ana Cristina Souza', 'ana_souza', 'ana.souza@valedocerrado.com.br', current_date - 1200, NULL, 1, 1, 1, 1, 1),
  (6, 136, 1, 'Carlos Eduardo Mendes', 'carlos_mendes', 'carlos.mendes@valedocerrado.com.br', current_date - 400, NULL, 0, 0, 0, 0, 0);

-- Signature cards: a valid one of João Batista Ferreira, an expired one of Maria Aparecida.
INSERT INTO korva_pec.pecuarista_assinatura (id_pecuarista, data_inclusao, data_vigencia, cartao_assinatura_nome,
    cartao_assinatura_arquivo) VALUES
  (101, current_date - 300, NULL, 'cartao_joao_batista_ferreira.txt',
   convert_to('Cartão de assinatura - João Batista Ferreira - CPF 620.966.542-03', 'UTF8')),
  (102, current_date - 700, NULL, 'cartao_maria_aparecida.txt', convert_to('Cartão antigo', 'UTF8')),
  (102, current_date - 90, current_date - 10, 'cartao_maria_aparecida_2.txt', convert_to('Cartão vencido', 'UTF8'));

-- The signature documents checked at the demo receptions.
INSERT INTO korva_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, documentacao_aceita, data, usuario)
SELECT r.id_recebimento_gado, 1, r.data, 'korva_owner' FROM korva_pec.recebimento_gado r;
UPDATE korva_pec.recebimento_gado SET id_recebimento_gado_assinatura = id_recebimento_gado;
SELECT setval('korva_pec.sq_recebimento_gado_assinatura',
              (SELECT coalesce(max(id_recebimento_gado_assinatura), 0) + 1 FROM korva_pec.recebimento_gado_assinatura)::bigint);
