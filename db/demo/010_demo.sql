-- Demo plant: two slaughterhouses (Rondonópolis/MT and Campo Grande/MS) with their production
-- lines, ranchers, assessors, rural properties, buyers, parameters, price tables and about sixty
-- cattle purchase orders in every situation. Dates are relative to the load date, so the order
-- calendar always shows the four weeks around today.
BEGIN;

-- ---------------------------------------------------------------------------------------------
-- Places, currencies, banks
INSERT INTO korva_mat.estado (uf, nome, codigo_ibge) VALUES
  ('AC', 'Acre', 12), ('AL', 'Alagoas', 27), ('AP', 'Amapá', 16), ('AM', 'Amazonas', 13),
  ('BA', 'Bahia', 29), ('CE', 'Ceará', 23), ('DF', 'Distrito Federal', 53), ('ES', 'Espírito Santo', 32),
  ('GO', 'Goiás', 52), ('MA', 'Maranhão', 21), ('MT', 'Mato Grosso', 51), ('MS', 'Mato Grosso do Sul', 50),
  ('MG', 'Minas Gerais', 31), ('PA', 'Pará', 15), ('PB', 'Paraíba', 25), ('PR', 'Paraná', 41),
  ('PE', 'Pernambuco', 26), ('PI', 'Piauí', 22), ('RJ', 'Rio de Janeiro', 33), ('RN', 'Rio Grande do Norte', 24),
  ('RS', 'Rio Grande do Sul', 43), ('RO', 'Rondônia', 11), ('RR', 'Roraima', 14), ('SC', 'Santa Catarina', 42),
  ('SP', 'São Paulo', 35), ('SE', 'Sergipe', 28), ('TO', 'Tocantins', 17);

INSERT INTO korva_fin.cidade (codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (5103403, 'Cuiabá', 'MT', 5103403), (5107602, 'Rondonópolis', 'MT', 5107602),
  (5101803, 'Barra do Garças', 'MT', 5101803), (5102504, 'Cáceres', 'MT', 5102504),
  (5002704, 'Campo Grande', 'MS', 5002704), (5003702, 'Dourados', 'MS', 5003702),
  (5008305, 'Três Lagoas', 'MS', 5008305), (5208707, 'Goiânia', 'GO', 5208707),
  (5218805, 'Rio Verde', 'GO', 5218805), (5211909, 'Jataí', 'GO', 5211909),
  (1702109, 'Araguaína', 'TO', 1702109), (3541406, 'Presidente Prudente', 'SP', 3541406);

INSERT INTO korva_fin.cep (cep, endereco, bairro, codigo_cidade) VALUES
  ('78005000', 'Avenida Getúlio Vargas', 'Centro Norte', 5103403),
  ('78700000', NULL, NULL, 5107602),
  ('78740000', 'Avenida Lions Internacional', 'Vila Aurora', 5107602),
  ('78600000', NULL, NULL, 5101803),
  ('78200000', NULL, NULL, 5102504),
  ('79002000', 'Rua Quinze de Novembro', 'Centro', 5002704),
  ('79108000', 'Avenida Duque de Caxias', 'Vila Alba', 5002704),
  ('79800000', NULL, NULL, 5003702),
  ('79600000', NULL, NULL, 5008305),
  ('74000000', NULL, NULL, 5208707),
  ('75900000', NULL, NULL, 5218805),
  ('75800000', NULL, NULL, 5211909),
  ('77800000', NULL, NULL, 1702109),
  ('19000000', NULL, NULL, 3541406);

INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla, simbolo, moeda) VALUES
  (1, 'Real', 'BRL', 'R$', 1),
  (2, 'Dólar Americano', 'USD', 'US$', 1),
  (3, 'Euro', 'EUR', '€', 1),
  (10, 'Indicador do Boi Gordo', 'BOI', '@', 0);

INSERT INTO korva_fin.banco (codigo_banco, nome, ispb) VALUES
  (1, 'Banco do Brasil S.A.', '00000000'), (33, 'Banco Santander (Brasil) S.A.', '90400888'),
  (104, 'Caixa Econômica Federal', '00360305'), (237, 'Banco Bradesco S.A.', '60746948'),
  (341, 'Itaú Unibanco S.A.', '60701190'), (748, 'Banco Cooperativo Sicredi S.A.', '01181521'),
  (756, 'Banco Cooperativo do Brasil S.A. - Sicoob', '02038232');

-- ---------------------------------------------------------------------------------------------
-- Companies and production lines
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco,
    numero, bairro, cep, cidade, uf, fone, fax, e_mail, codigo_indice, logotipo, smtp, porta, pop3, porta_internet,
    possui_conexao_segura_ssl, e_mail_comprador, utiliza_autenticacao_servidor, gravar_senha_autenticacao,
    utiliza_integ_api_tolvaren) VALUES
  (1, 'Frigorífico Vale do Cerrado Ltda', 'Vale do Cerrado', '05786222000103', '133456780', 'Rodovia BR-364, Km 212',
   's/n', 'Distrito Industrial', '78740000', 'Rondonópolis', 'MT', '(66) 3411-2200', '(66) 3411-2201',
   'contato@valedocerrado.com.br', 1, decode('iVBORw0KGgoAAAANSUhEUgAAAKAAAAAwCAIAAAAZy+Y5AAABcUlEQVR42u3Ry1GQQRSE0Y7EdQfRkRCEICAIKoryUHkbizERB5t/42buzNAbprrqrG9X3Q98r1gYuKtYGLinWBj4QbEwcF+xMPBAsTDwULEw8KNiYeCRYmHgsWJh4CfFwsATzXn+x7bpy2EEnmpUmfa/zOP3wwj8rCFDdbfGgxNhBH5Rv4m6W+ORlTACv6rTdN2tcfdQGIFn6vHKulvjvq0wAr+pZKm7Ne6YCyPwu0rOwB1zYQSeq81Yd2tcLYYR+ENt/sDVYhiBP9XmD1wthhF4oTZ/4GoxjMBLtfkDV4thBF6pzR+4Wgwj8Fpt/sDVYhiBv9TmD1wthhH4W23+wNViGIF/1OYPXC2GEXijNn/gajGMwFuVnHU75sIIvFPJGbhjLozAe/Xw1O3bCiPwQZ1eW7d7KIzAR/WbrzuyEkbgk4bM1B2cCCPwr0aN1R2/H0bY0bs5Zdrpy2GEvCCBI4EjgSOBI4EjgSOBEzgSON6EF9HmdE9+NB2AAAAAAElFTkSuQmCC', 'base64'),
   'smtp.valedocerrado.com.br', 587, 995, 443, 1, 'compras@valedocerrado.com.br', 1, 0, 0),
  (2, 'Frigorífico Pantanal Carnes S.A.', 'Pantanal Carnes', '56335714000105', '283746510', 'Avenida Duque de Caxias',
   '4200', 'Vila Alba', '79108000', 'Campo Grande', 'MS', '(67) 3325-8800', NULL,
   'faleconosco@pantanalcarnes.com.br', 1, decode('iVBORw0KGgoAAAANSUhEUgAAAKAAAAAwCAIAAAAZy+Y5AAAAkElEQVR42u3RsQ2AMAxFwQxBnZohMiKDZZc0GSELmCICF6CTXmk3/8qcQz+umACwAAuwAAuwdoGPdoXdPWTfC7AACzBgwIABAwYMWIAFWIABAwYMGDBgwIABC7AeAPd6hmXf690AAwYMGDBgwIAFWIAFGDBgwIABAwYswAIswIABAwb8RWATABZgARZgAdZmCxIDUOP1YSTWAAAAAElFTkSuQmCC', 'base64'),
   'mail.pantanalcarnes.com.br', 465, 995, 443, 1, 'originacao@pantanalcarnes.com.br', 1, 0, 1);

INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa) VALUES
  (1, 1, 'Abate Bovinos - Rondonópolis', 'M', 1),
  (2, 1, 'Desossa - Rondonópolis', 'D', 1),
  (3, 2, 'Abate Bovinos - Campo Grande', 'M', 1),
  (4, 2, 'Abate Bovinos - Linha 2 Campo Grande', 'M', 1),
  (5, 2, 'Abate Bovinos - Linha Antiga', 'M', 0);

INSERT INTO korva_fin.feriado (codigo_empresa, data, descricao)
SELECT NULL, make_date(y, m, dd), descricao
  FROM generate_series(extract(year FROM current_date)::int - 1, extract(year FROM current_date)::int + 1) y
 CROSS JOIN (VALUES (1, 1, 'Confraternização Universal'), (4, 21, 'Tiradentes'), (5, 1, 'Dia do Trabalho'),
                    (9, 7, 'Independência do Brasil'), (10, 12, 'Nossa Senhora Aparecida'), (11, 2, 'Finados'),
                    (11, 15, 'Proclamação da República'), (11, 20, 'Dia Nacional de Zumbi e da Consciência Negra'),
                    (12, 25, 'Natal')) f (m, dd, descricao);
INSERT INTO korva_fin.feriado (codigo_empresa, data, descricao) VALUES
  (1, make_date(extract(year FROM current_date)::int, 12, 10), 'Aniversário de Rondonópolis'),
  (2, make_date(extract(year FROM current_date)::int, 8, 26), 'Aniversário de Campo Grande');

-- ---------------------------------------------------------------------------------------------
-- ERP users (database roles) and their companies
INSERT INTO korva.usuario (login, nome, e_mail, codigo_empresa_padrao, no_insert, no_update, no_delete) VALUES
  ('korva_owner', 'Marcos Vinícius Rocha', 'marcos.rocha@valedocerrado.com.br', 1, 0, 0, 0),
  ('korva_user', 'Juliana Pereira Costa', 'juliana.costa@pantanalcarnes.com.br', 1, 0, 0, 0);
INSERT INTO korva.usuario_empresa (login, codigo_empresa) VALUES
  ('korva_owner', 1), ('korva_owner', 2), ('korva_user', 1), ('korva_user', 2);

-- ---------------------------------------------------------------------------------------------
-- Entities: ranchers (type 5), assessors (type 6), employees
INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (10, 1, 'Cliente'), (20, 2, 'Fornecedor'), (30, 3, 'Funcionário'), (40, 4, 'Transportadora'),
  (50, 5, 'Pecuarista'), (60, 6, 'Assessor Pecuário');

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
    numero, bairro, cep, codigo_cidade, uf, fone, e_mail, ativa) VALUES
  (101, 2001, 'João Batista Ferreira', 'F', '62096654203', '1971325', 'Rodovia BR-163, Km 112', '1775', 'Zona Rural', '78700000', 5107602, 'MT', '(66) 98470-4333', 'joao.ferreira@exemplo.com.br', 1),
  (102, 2002, 'Maria Aparecida Souza Lima', 'F', '87072297120', '1877822', 'Rua Dom Pedro II', '2433', 'Zona Rural', '78600000', 5101803, 'MT', '(66) 99938-3620', 'maria.lima@exemplo.com.br', 1),
  (103, 2003, 'Agropecuária Santa Luzia Ltda', 'J', '02822512000169', '816986259', 'Avenida Brasil', '1026', 'Centro', '78200000', 5102504, 'MT', '(66) 99244-9051', 'contato@agropecuárialtda.com.br', 1),
  (104, 2004, 'Antônio Carlos Mendonça', 'F', '39370450580', '2018430', 'Rua Sete de Setembro', '1116', 'Zona Rural', '78005000', 5103403, 'MT', '(66) 98911-9151', 'antonio.mendonça@exemplo.com.br', 1),
  (105, 2005, 'Fazendas Reunidas Boa Vista S.A.', 'J', '28559665000159', '515574788', 'Avenida Afonso Pena', '1076', 'Centro', '79002000', 5002704, 'MS', '(67) 98726-5134', 'contato@fazendass.a..com.br', 1),
  (106, 2006, 'José Roberto Almeida Prado', 'F', '42598747135', '2240586', 'Rua Barão do Rio Branco', '2275', 'Zona Rural', '79600000', 5008305, 'MS', '(67) 98433-8509', 'jose.prado@exemplo.com.br', 1),
  (107, 2007, 'Luiz Fernando Carvalho Neto', 'F', '74292474150', '2840545', 'Rodovia MT-130, Km 18', '779', 'Zona Rural', '75900000', 5218805, 'GO', '(64) 99111-2593', 'luiz.neto@exemplo.com.br', 1),
  (108, 2008, 'Agropecuária Três Irmãos Ltda', 'J', '16677373000131', '214513150', 'Rua XV de Novembro', '123', 'Centro', '75800000', 5211909, 'GO', '(64) 98155-4519', 'contato@agropecuárialtda.com.br', 1),
  (109, 2009, 'Sebastião Rodrigues da Silva Filho', 'F', '19768633506', '1235247', 'Avenida Goiás', '331', 'Zona Rural', '78700000', 5107602, 'MT', '(66) 99599-1705', 'sebastiao.filho@exemplo.com.br', 1),
  (110, 2010, 'Helena Maria de Castro Bueno', 'F', '38614083173', '1560758', 'Rua Marechal Deodoro', '41', 'Zona Rural', '79800000', 5003702, 'MS', '(67) 99626-2481', 'helena.bueno@exemplo.com.br', 1),
  (111, 2011, 'Pecuária Rio Verde Ltda', 'J', '60086993000198', '836948165', 'Rodovia BR-364, Km 40', '854', 'Centro', '75900000', 5218805, 'GO', '(64) 99927-6174', 'contato@pecuárialtda.com.br', 1),
  (112, 2012, 'Francisco das Chagas Oliveira', 'F', '46736532620', '2871223', 'Rua Tiradentes', '717', 'Zona Rural', '77800000', 1702109, 'TO', '(63) 98704-1750', 'francisco.oliveira@exemplo.com.br', 1),
  (113, 2013, 'Osvaldo Pereira Gomes', 'F', '80861793706', '2214271', 'Avenida Presidente Vargas', '1790', 'Zona Rural', '78200000', 5102504, 'MT', '(66) 99942-5332', 'osvaldo.gomes@exemplo.com.br', 0),
  (121, 3001, 'Carlos Eduardo Martins', 'F', '54188200286', '1568027', 'Rua São Paulo', '34', 'Centro', '78700000', 5107602, 'MT', '(66) 98587-8788', 'carlos.martins@exemplo.com.br', 1),
  (122, 3002, 'Ricardo Alves Nogueira', 'F', '08723355263', '1679506', 'Rua Paraná', '151', 'Centro', '79002000', 5002704, 'MS', '(67) 98428-1787', 'ricardo.nogueira@exemplo.com.br', 1),
  (123, 3003, 'Paulo Henrique Teixeira', 'F', '51377904431', '1266481', 'Avenida Mato Grosso', '2136', 'Centro', '74000000', 5208707, 'GO', '(64) 99722-8379', 'paulo.teixeira@exemplo.com.br', 1),
  (124, 3004, 'Assessoria Pecuária Centro-Oeste Ltda', 'J', '35129221000149', '702288612', 'Rua Bahia', '225', 'Centro', '78005000', 5103403, 'MT', '(66) 99090-7951', 'contato@assessorialtda.com.br', 1),
  (131, 4001, 'Marcos Vinícius Rocha', 'F', '21951072430', '1949981', 'Rodovia BR-163, Km 112', '1005', 'Centro', '78700000', 5107602, 'MT', '(66) 99157-5421', 'marcos.rocha@exemplo.com.br', 1),
  (132, 4002, 'Juliana Pereira Costa', 'F', '63823897659', '1351971', 'Rua Dom Pedro II', '912', 'Centro', '79002000', 5002704, 'MS', '(67) 99267-2594', 'juliana.costa@exemplo.com.br', 1),
  (133, 4003, 'Rafael Augusto Lima', 'F', '27113486010', '1173017', 'Avenida Brasil', '1171', 'Centro', '78700000', 5107602, 'MT', '(66) 98730-6801', 'rafael.lima@exemplo.com.br', 1),
  (134, 4004, 'Fernanda Oliveira Santos', 'F', '46962420722', '1817607', 'Rua Sete de Setembro', '1876', 'Centro', '79002000', 5002704, 'MS', '(67) 98334-5265', 'fernanda.santos@exemplo.com.br', 1);

INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES
  (101, 50), (101, 20), (102, 50), (102, 20), (103, 50), (103, 20), (104, 50), (104, 20), (105, 50), (105, 20), (106, 50), (106, 20), (107, 50), (107, 20), (108, 50), (108, 20), (109, 50), (109, 20), (110, 50), (110, 20), (111, 50), (111, 20), (112, 50), (112, 20), (113, 50), (113, 20), (121, 60), (122, 60), (123, 60), (124, 60), (104, 60), (131, 30), (132, 30), (133, 30), (134, 30);

INSERT INTO korva_pec.pecuarista (id_entidade, tipo_pessoa, previdencia_contribuicao, destaca_funrural,
    incidencia_funrural, aliquota_funrural, possui_cnpj, cnpj, habilitado_ue, ativo) VALUES
  (101, 'F', 'S', 1, 'R', NULL, 0, NULL, 1, 1),
  (102, 'F', 'I', 1, 'R', NULL, 0, NULL, 0, 1),
  (103, 'J', NULL, 1, 'R', NULL, 0, NULL, 1, 1),
  (104, 'F', 'S', 1, 'R', NULL, 1, '83344027000129', 0, 1),
  (105, 'J', NULL, 1, 'R', NULL, 0, NULL, 1, 1),
  (106, 'F', 'S', 1, 'R', NULL, 0, NULL, 0, 1),
  (107, 'F', 'S', 1, 'F', 1.2000, 0, NULL, 0, 1),
  (108, 'J', NULL, 1, 'R', NULL, 0, NULL, 1, 1),
  (109, 'F', 'I', 1, 'R', NULL, 0, NULL, 0, 1),
  (110, 'F', 'S', 1, 'R', NULL, 0, NULL, 0, 1),
  (111, 'J', NULL, 1, 'R', NULL, 0, NULL, 0, 1),
  (112, 'F', 'S', 1, 'R', NULL, 0, NULL, 0, 1),
  (113, 'F', 'S', 1, 'R', NULL, 0, NULL, 0, 0);

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, inscricao_estadual,
    codigo_banco, agencia, digito_agencia, conta_corrente, digito_conta) VALUES
  (101, 101, 'João Batista Ferreira', 'F', '62096654203', 'ISENTO', 1, '2579', '6', '86965', '8'),
  (102, 102, 'Maria Aparecida Souza Lima', 'F', '87072297120', 'ISENTO', 237, '3232', '6', '18418', '2'),
  (103, 103, 'Agropecuária Santa Luzia Ltda', 'J', '02822512000169', '137186069', 341, '3283', '4', '62345', '7'),
  (104, 104, 'Antônio Carlos Mendonça', 'F', '39370450580', 'ISENTO', 748, '1241', '7', '70109', '6'),
  (105, 105, 'Fazendas Reunidas Boa Vista S.A.', 'J', '28559665000159', '134766273', 756, '1277', '0', '31678', '1'),
  (106, 106, 'José Roberto Almeida Prado', 'F', '42598747135', 'ISENTO', 104, '1756', '1', '15476', '8'),
  (107, 107, 'Luiz Fernando Carvalho Neto', 'F', '74292474150', 'ISENTO', 33, '3557', '0', '99085', '5'),
  (108, 108, 'Agropecuária Três Irmãos Ltda', 'J', '16677373000131', '131105414', 1, '3384', '9', '65368', '1'),
  (109, 109, 'Sebastião Rodrigues da Silva Filho', 'F', '19768633506', 'ISENTO', 237, '3967', '3', '94522', '2'),
  (110, 110, 'Helena Maria de Castro Bueno', 'F', '38614083173', 'ISENTO', 341, '4195', '5', '53672', '9'),
  (111, 111, 'Pecuária Rio Verde Ltda', 'J', '60086993000198', '137447358', 748, '1560', '1', '36371', '3'),
  (112, 112, 'Francisco das Chagas Oliveira', 'F', '46736532620', 'ISENTO', 756, '4049', '1', '37381', '6'),
  (113, 113, 'Osvaldo Pereira Gomes', 'F', '80861793706', 'ISENTO', 104, '2615', '3', '25125', '5');

INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf) VALUES
  (103, 103, 'Agropecuária Santa Luzia Ltda', 'J', '02822512000169', '135068537', 'MT'),
  (105, 105, 'Fazendas Reunidas Boa Vista S.A.', 'J', '28559665000159', '134551571', 'MS'),
  (108, 108, 'Agropecuária Três Irmãos Ltda', 'J', '16677373000131', '139177153', 'GO'),
  (111, 111, 'Pecuária Rio Verde Ltda', 'J', '60086993000198', '134327686', 'GO');

-- Warehouse of cattle held for a third party (slaughter type T)
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada) VALUES
  (10, 1, 'Câmara Fria 1 - Produção Própria', 0, NULL),
  (20, 1, 'Estoque de Terceiro - Agropecuária Santa Luzia', 2, 103),
  (30, 2, 'Estoque de Terceiro - Fazendas Reunidas Boa Vista', 2, 105);
INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) VALUES
  (1, 10, 'Túnel 1'), (2, 20, 'Câmara 3 - Box A'), (3, 30, 'Câmara 2 - Box C');

-- Buyers
INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, nome, username, e_mail, data_admissao,
    data_demissao, permissao_ordem_compra_gado, permite_alterar_precos_lote, cancelar_ordem_compra_gado,
    altera_tab_desconto_gado, alterar_valor_negociado) VALUES
  (1, 131, 1, 'Marcos Vinícius Rocha', 'korva_owner', 'marcos.rocha@valedocerrado.com.br', current_date - 2900, NULL, 1, 1, 1, 1, 1),
  (2, 132, 2, 'Juliana Pereira Costa', 'korva_user', 'juliana.costa@pantanalcarnes.com.br', current_date - 1500, NULL, 1, 0, 1, 0, 1),
  (3, 133, 1, 'Rafael Augusto Lima', NULL, 'rafael.lima@valedocerrado.com.br', current_date - 800, NULL, 1, 0, 0, 0, 0),
  (4, 134, 2, 'Fernanda Oliveira Santos', NULL, 'fernanda.santos@pantanalcarnes.com.br', current_date - 2100, current_date - 200, 1, 0, 0, 0, 0);

-- Carriers
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, nome_fantasia, cgc, cidade, uf, fone) VALUES

  (1, 'Transportes Boiadeiro Ltda', 'Boiadeiro', '17625112000130', 'Rondonópolis', 'MT', '(66) 3423-1100'),
  (2, 'Rodoboi Transportes de Animais Ltda', 'Rodoboi', '13329059000170', 'Campo Grande', 'MS', '(67) 3341-5500'),
  (3, 'Expresso Pantaneiro Transportes Ltda', 'Expresso Pantaneiro', '97066284000150', 'Cáceres', 'MT', '(65) 3223-9090');

-- ---------------------------------------------------------------------------------------------
-- Rural properties, their distances to the plants and block history
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, endereco, numero, telefone,
    inscricao_produtor, cnpj_propriedade, numero_car, latitude, longitude, distancia_terra, distancia_asfalto,
    habilitado_ue, roteiro) VALUES
  (501, 101, 'Fazenda Santa Luzia', '78700000', 'Estrada Vicinal, Km 21', 's/n', '(66) 99500-8255', '139874107', NULL, 'MT-5107602-85B8C5EE3A2B18F7C1761A1BF34AC348', -16.569436, -54.305811, 44.9, 129.8, 0, 'Saindo da cidade pela rodovia, seguir 38 km e entrar à direita após a ponte.'),
  (502, 101, 'Fazenda Boa Esperança', '78700000', 'Estrada Vicinal, Km 56', 's/n', '(66) 99641-9604', '139505909', NULL, 'MT-5107602-B19D35E4CA3FD115F38DB515ED894F51', -16.738901, -55.180526, 18.0, 248.8, 0, 'Saindo da cidade pela rodovia, seguir 18 km e entrar à direita após a ponte.'),
  (503, 102, 'Fazenda São José', '78600000', 'Estrada Vicinal, Km 23', 's/n', '(66) 99304-8892', '139750328', NULL, 'MT-5101803-83561CB140FD4F10C02C6E34862787D9', -16.170169, -51.949022, 58.9, 34.9, 0, 'Saindo da cidade pela rodovia, seguir 36 km e entrar à direita após a ponte.'),
  (504, 103, 'Fazenda Três Marias', '78200000', 'Estrada Vicinal, Km 51', 's/n', '(66) 98719-8313', '131851940', NULL, 'MT-5102504-7ADE41E71784299AEFA96D1B46AFB9D6', -16.412966, -57.99949, 58.2, 183.4, 0, 'Saindo da cidade pela rodovia, seguir 9 km e entrar à direita após a ponte.'),
  (505, 103, 'Sítio Recanto Verde', '78200000', 'Estrada Vicinal, Km 43', 's/n', '(66) 99029-9515', '132175817', NULL, 'MT-5102504-F5B294EB3399DB9528F5DB4BADAE377B', -16.160332, -57.831639, 29.7, 191.1, 0, 'Saindo da cidade pela rodovia, seguir 22 km e entrar à direita após a ponte.'),
  (506, 104, 'Fazenda Água Limpa', '78005000', 'Estrada Vicinal, Km 45', 's/n', '(66) 98971-5023', '134891958', NULL, 'MT-5103403-B33A1D62A36F709484646B1985A1D5A2', -16.022605, -56.668767, 30.1, 91.0, 0, 'Saindo da cidade pela rodovia, seguir 14 km e entrar à direita após a ponte.'),
  (507, 105, 'Fazenda Bela Vista', '79002000', 'Estrada Vicinal, Km 32', 's/n', '(66) 98810-1912', '133576326', NULL, 'MS-5002704-16DC20FB4131DFC331D56A0CD51EA4AA', -20.703998, -54.227492, 41.8, 201.5, 1, 'Saindo da cidade pela rodovia, seguir 11 km e entrar à direita após a ponte.'),
  (508, 105, 'Fazenda Primavera', '79002000', 'Estrada Vicinal, Km 10', 's/n', '(66) 99818-6262', '132390783', NULL, 'MS-5002704-035C7F45ED08A59074E84D07759017E3', -21.045549, -54.759877, 23.5, 245.4, 1, 'Saindo da cidade pela rodovia, seguir 18 km e entrar à direita após a ponte.'),
  (509, 106, 'Fazenda Ouro Verde', '79600000', 'Estrada Vicinal, Km 11', 's/n', '(66) 98531-7736', '131308688', NULL, NULL, -21.34345, -51.391003, 9.6, 89.4, 1, 'Saindo da cidade pela rodovia, seguir 7 km e entrar à direita após a ponte.'),
  (510, 107, 'Fazenda Santa Rita', '75900000', 'Estrada Vicinal, Km 43', 's/n', '(66) 99971-2998', '132165813', NULL, 'GO-5218805-84F6B5C005B53578E12DA97101A65560', -17.953539, -50.749738, 43.5, 169.8, 1, 'Saindo da cidade pela rodovia, seguir 17 km e entrar à direita após a ponte.'),
  (511, 107, 'Fazenda Campo Alegre', '75900000', 'Estrada Vicinal, Km 53', 's/n', '(66) 99317-2631', '138478041', NULL, 'GO-5218805-B956647307B3AF4931D8A5ED40884DCB', -17.642686, -50.513498, 16.3, 143.9, 0, 'Saindo da cidade pela rodovia, seguir 39 km e entrar à direita após a ponte.'),
  (512, 108, 'Fazenda Rio Claro', '75800000', 'Estrada Vicinal, Km 7', 's/n', '(66) 98303-4831', '134255080', NULL, 'GO-5211909-27A510CF661DBD060AEBD86DD96F53D2', -17.282869, -52.059414, 52.6, 96.2, 1, 'Saindo da cidade pela rodovia, seguir 8 km e entrar à direita após a ponte.'),
  (513, 109, 'Fazenda Palmeiras', '78700000', 'Estrada Vicinal, Km 5', 's/n', '(66) 99027-8966', '137827864', NULL, 'MT-5107602-020BE634E48AB64425B376F95BB85707', -16.288965, -55.019236, 49.8, 222.0, 0, 'Saindo da cidade pela rodovia, seguir 32 km e entrar à direita após a ponte.'),
  (514, 109, 'Fazenda Estrela do Norte', '78700000', 'Estrada Vicinal, Km 15', 's/n', '(66) 99924-2568', '133237197', NULL, 'MT-5107602-7DE63C267094DA87C14039D163F85937', -16.889933, -54.990403, 34.5, 49.6, 1, 'Saindo da cidade pela rodovia, seguir 30 km e entrar à direita após a ponte.'),
  (515, 110, 'Fazenda Mata Azul', '79800000', 'Estrada Vicinal, Km 40', 's/n', '(66) 99705-2659', '135068454', NULL, 'MS-5003702-1F79456115FD6048F610016CC73A3246', -22.42661, -55.225079, 8.3, 38.0, 0, 'Saindo da cidade pela rodovia, seguir 6 km e entrar à direita após a ponte.'),
  (516, 111, 'Fazenda Pontal', '75900000', 'Estrada Vicinal, Km 23', 's/n', '(66) 99527-8786', '136061563', NULL, 'GO-5218805-8C15F78BDDAE8EA73A7AB6B618109349', -17.366475, -51.389313, 59.2, 121.5, 0, 'Saindo da cidade pela rodovia, seguir 32 km e entrar à direita após a ponte.'),
  (517, 112, 'Fazenda São Bento', '77800000', 'Estrada Vicinal, Km 46', 's/n', '(66) 98683-8350', '137958690', NULL, 'TO-1702109-E234A8AFEF95FA7116AC3CEF8FF28133', -7.627867, -47.777778, 40.6, 116.2, 0, 'Saindo da cidade pela rodovia, seguir 14 km e entrar à direita após a ponte.'),
  (518, 113, 'Fazenda Caiçara', '78200000', 'Estrada Vicinal, Km 49', 's/n', '(66) 99396-3673', '138973575', NULL, 'MT-5102504-1038792D83F9DFBD87D8D684E2E2CE3C', -16.508575, -57.089919, 40.3, 72.9, 1, 'Saindo da cidade pela rodovia, seguir 12 km e entrar à direita após a ponte.');

INSERT INTO korva_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, distancia_terra, distancia_asfalto) VALUES
  (501, 1, 44.9, 129.8), (501, 2, 58.4, 311.5), (502, 1, 18.0, 248.8), (502, 2, 23.4, 597.1),
  (503, 1, 58.9, 34.9), (503, 2, 76.6, 83.8), (504, 1, 58.2, 183.4), (504, 2, 75.7, 440.2),
  (505, 1, 29.7, 191.1), (505, 2, 38.6, 458.6), (506, 1, 30.1, 91.0), (506, 2, 39.1, 218.4),
  (507, 1, 54.3, 483.6), (507, 2, 41.8, 201.5), (508, 1, 30.6, 589.0), (508, 2, 23.5, 245.4),
  (509, 1, 12.5, 214.6), (509, 2, 9.6, 89.4), (510, 1, 43.5, 169.8), (510, 2, 56.6, 407.5),
  (511, 1, 16.3, 143.9), (511, 2, 21.2, 345.4), (512, 1, 52.6, 96.2), (512, 2, 68.4, 230.9),
  (513, 1, 49.8, 222.0), (513, 2, 64.7, 532.8), (514, 1, 34.5, 49.6), (514, 2, 44.9, 119.0),
  (515, 1, 10.8, 91.2), (515, 2, 8.3, 38.0), (516, 1, 59.2, 121.5), (516, 2, 77.0, 291.6),
  (517, 1, 40.6, 116.2), (517, 2, 52.8, 278.9), (518, 1, 40.3, 72.9), (518, 2, 52.4, 175.0);

INSERT INTO korva_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo, situacao_aprovacao, usuario) VALUES
  (510, current_date - 90, 'B', 'Embargo ambiental do IBAMA sobre área desmatada sem autorização.', 'P', 'korva_owner'),
  (503, current_date - 60, 'B', 'GTA com divergência de quantidade na última compra.', 'P', 'korva_owner'),
  (503, current_date - 45, 'D', 'Divergência esclarecida pelo produtor com a GTA corrigida.', 'A', 'korva_owner'),
  (507, current_date - 30, 'B', 'Pendência de documentação do CAR em análise pela SEMA.', 'A', 'korva_user');
DO $$ BEGIN PERFORM setval('korva_pec.sq_propriedade_rural', 600); PERFORM setval('korva_ven.sq_entidade', 1000); END $$;

-- ---------------------------------------------------------------------------------------------
-- Cattle: species, breeds, ages, weighing classifications, qualities, typifications, tax values
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sigla, sexo) VALUES
  (1, 'Boi Gordo', 'BOI', 'M'), (2, 'Vaca Gorda', 'VACA', 'F'), (3, 'Novilha', 'NOV', 'F'),
  (4, 'Novilho Precoce', 'NOVP', 'M'), (5, 'Touro', 'TOU', 'M');
INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES
  (1, 'NEL', 'Nelore'), (2, 'ANG', 'Angus'), (3, 'CRU', 'Cruzamento Industrial'), (4, 'BRA', 'Brahman'),
  (5, 'GIR', 'Gir'), (6, 'SEN', 'Senepol');
INSERT INTO korva_pec.idade (id_idade, codigo_idade, descricao) VALUES
  (1, '0D', 'Dente de leite'), (2, '2D', 'Até 2 dentes'), (3, '4D', 'Até 4 dentes'), (4, '6D', 'Até 6 dentes'),
  (5, '8D', 'Acima de 6 dentes');
INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, codigo_empresa, id_especie_gado,
    peso_inicial, peso_final, tipo_desconto, percentual_desconto, renegociar) VALUES
  (11, 'Boi - Leve (até 240 kg)', NULL, 1, 0, 240, 'P', 3, 1), (12, 'Boi - Padrão', NULL, 1, 240.001, 330, 'P', 0, 0),
  (13, 'Boi - Pesado', NULL, 1, 330.001, 999, 'P', 0, 0),
  (21, 'Vaca - Leve (até 180 kg)', NULL, 2, 0, 180, 'P', 3, 1), (22, 'Vaca - Padrão', NULL, 2, 180.001, 999, 'P', 0, 0),
  (31, 'Novilha - Leve', NULL, 3, 0, 180, 'P', 2, 0), (32, 'Novilha - Padrão', NULL, 3, 180.001, 999, 'P', 0, 0),
  (41, 'Novilho - Leve', NULL, 4, 0, 225, 'P', 2, 0), (42, 'Novilho - Padrão', NULL, 4, 225.001, 999, 'P', 0, 0),
  (51, 'Touro', NULL, 5, 0, 999, 'P', 5, 0);
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao, sigla) VALUES
  (24, 'Normal', 'N'), (1, 'Contusão Leve', 'CL'), (2, 'Contusão Grave', 'CG'), (3, 'Condenação Parcial', 'CP'),
  (4, 'Abscesso Vacinal', 'AV');
INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto) VALUES
  (54, 'Macho Castrado', 'C', 0), (51, 'Macho Inteiro', 'M', 1.5), (52, 'Fêmea', 'F', 0), (53, 'Macho Jovem', 'J', 0);
INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor)
SELECT e.uf, s.id, s.valor * e.fator
  FROM (VALUES ('MT', 1.00), ('MS', 1.03), ('GO', 1.02), ('TO', 0.97), ('SP', 1.06)) e (uf, fator)
 CROSS JOIN (VALUES (1, 5800.00), (2, 4100.00), (3, 4300.00), (4, 5400.00), (5, 6300.00)) s (id, valor);

INSERT INTO korva_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo, tipo_valor_percentual,
    alterar_aliquota_negociacao) VALUES
  (1, 'Percentual por espécie', 'P', 'E', 1), (2, 'Percentual fixo', 'P', 'F', 0), (3, 'Valor informado', 'F', NULL, 0);
INSERT INTO korva_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao) VALUES
  (1, 1, 0.5000), (1, 2, 0.4000), (1, 3, 0.4000), (1, 4, 0.5000), (1, 5, 0.3000);
INSERT INTO korva_pec.assessor_pecuario (id_entidade, id_tipo_comissao) VALUES
  (121, 1), (122, 2), (123, 3), (124, 1), (104, 2);

-- Slaughter origins ("procedência")
INSERT INTO korva_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, rastreado,
    exige_conferencia_assinatura, ativo) VALUES
  (1, 'CD', 'Compra Direta do Produtor', 'P', 0, 0, 1),
  (2, 'LE', 'Leilão', 'P', 0, 0, 1),
  (3, 'CF', 'Confinamento', 'P', 0, 0, 1),
  (4, 'RS', 'Rastreado SISBOV', 'P', 1, 0, 1),
  (5, 'UE', 'Lista Trace - União Européia', 'P', 1, 1, 1),
  (6, 'PA', 'Parceria (desativado)', 'P', 0, 0, 0);

-- ---------------------------------------------------------------------------------------------
-- Commitments, title species, payment forms
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao) VALUES (1, 'Compra de Matéria-Prima');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (101, 'Compra de Gado à Vista', 1), (102, 'Compra de Gado a Prazo', 1), (103, 'Transferência de Gado', 1),
  (104, 'ICMS sobre Adiantamento de Gado', 1), (105, 'Frete de Gado', 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'ADT', 'Adiantamento a Fornecedor'), (2, 'DUP', 'Duplicata'), (3, 'NFP', 'Nota Fiscal de Produtor'),
  (4, 'BOL', 'Boleto Bancário');
INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
  (1, 'À Vista', 0, 'VI'), (2, '7 dias', 7, 'PR'), (3, '15 dias', 15, 'PR'), (4, '30 dias', 30, 'PR'),
  (5, '45 dias', 45, 'PR');

-- ---------------------------------------------------------------------------------------------
-- Configuration, parameters, integrations
UPDATE korva.config_korva
   SET ativa_log_auditoria = 0, utiliza_rastreabilidade = 0, utiliza_ordem_recebimento = 1,
       gera_faturamento_ordem_compra = 0, moeda_nacional = 1, moeda_estrangeira1 = 2, moeda_estrangeira2 = 3,
       plano_contas_unificado = 0, empenho_a_vista = 101, empenho_a_prazo = 102, grupo_empenho = 1,
       layout_romaneio_ordem_compra = 'LAYOUT_J', layout_pesagem_carcaca = 'LAYOUT_A',
       codigo_pais_empresa = 55;  -- the demo companies are Brazilian

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES
  (1, 'TolvarenWebhooks', NULL, NULL),
  (2, 'SMGEO', NULL, NULL);
INSERT INTO korva_mat.integracao_recurso (id_integracao_api, nome_recurso, endpoint, metodo) VALUES
  (1, 'OrdemCompraAnimais', '/webhooks/ordem-compra-animais', 'POST'),
  (2, 'solicitacoes', '/solicitacoes', 'POST'),
  (2, 'monitoramentos', '/monitoramentos', 'GET');
DO $$ BEGIN PERFORM setval('korva_mat.sq_integracao_api', 10); END $$;

INSERT INTO korva_ven.parametros (codigo_empresa, consultar_sefaz_cadastro, consultar_sefaz_oc_originacao) VALUES
  (1, 0, 0), (2, 0, 0);

INSERT INTO korva_pec.parametros (codigo_empresa, filtra_ordem_fechada, aprovacao_ordem_compra, bloq_negociacao_oc_aprovada,
    imprime_despesas_acessorias_oc, ativa_alcada_compra, utiliza_validade_oc, dias_limite_abate, descricao_funrural,
    funrural_pessoa_fisica, funrural_pessoa_juridica, digita_funrural_ordem_compra, imprime_inss,
    empenho_adiantamento_icms, empenho_transferencia, cota_abate_data_digitacao, funcao, validar_especie_negociada_oc,
    descricao_campo_fundepec, descricao_campo_fundeinfra, informar_animais_mortos) VALUES
  (1, 0, 1, 1, 1, 0, 0, 60, 'Funrural', 1.5000, 2.0500, 0, 1, 104, 103, 0, 'Ctrl+Shift+F12', 0,
   'Fundepec', 'Fundeinfra', 1),
  (2, 0, 1, 0, 0, 1, 0, 45, 'Senar/Funrural', 1.5000, 2.0500, 1, 1, 104, 103, 0, 'Ctrl+Shift+F12', 0,
   'Fundepec', NULL, 0);

INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, categoria_entrada_ct, unidade_compra,
    visualiza_compra_transferencia, utiliza_liberacao_preco, programa_bonus, valida_cadast_ambiental_rural,
    informar_comprador_oc, controle_desconto, conta_bancaria_favorecido, utiliza_fechamento_previsao,
    utiliza_integracao_niceplanet, niceplanet_codigo_unidade, niceplanet_id_api, visualiza_negociacao_peso_vivo,
    validar_cota_oc, validar_cota_metodo, cota_abate_data_digitacao, aprovacao_preco_acima_wf,
    segmentar_acerto_vivo_destino, aceite_negociacao_futura, negociacao_peso_vivo_lote, informar_guia_recolhimento,
    obrigat_numero_monitoramento, informar_preco_tabela_oc, utiliza_contrato_mp, termo_de_aceite) VALUES
  (1, 1, 'A', 1, 0, 0, 0, 1, 0, 1, 1, 1, 'VC-ROO', 2, 1, 2, 'H', 0, 0, 0, 1, 0, 0, 0, 1, 1,
   'Declaro estar de acordo com os preços, prazos e condições de pagamento desta Ordem de Compra, ' ||
   'bem como com as normas de recebimento, abate e classificação de carcaças do frigorífico.'),
  (2, 1, 'A', 0, 0, 1, 1, 0, 1, 0, 0, 0, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, 1, 0, 0, 0,
   'O produtor declara que os animais estão livres de resíduos e cumpriram a carência de medicamentos.');

INSERT INTO korva_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES
  (1, 'korva_owner'), (2, 'korva_owner'), (2, 'korva_user');

-- Origination price tables of company 1: the current one and last month's, closed
INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, situacao, encerrada,
    vigencia_inicial, vigencia_final, utiliza_preco_dias_prazo) VALUES
  (1, 1, 'Tabela Originação - mês anterior', 'A', 1, current_date - 60, current_date - 21, 0),
  (2, 1, 'Tabela Originação - vigente', 'A', 0, current_date - 20, current_date + 40, 1);
INSERT INTO korva_pec.preco_originacao_item (id_preco_originacao, id_especie_gado, valor_base, valor_margem_negociacao,
    unidade_compra) VALUES
  (1, 1, 298.0000, 5.0000, 'A'), (1, 2, 276.0000, 5.0000, 'A'), (1, 3, 284.0000, 5.0000, 'A'),
  (1, 4, 305.0000, 6.0000, 'A'), (1, 5, 262.0000, 4.0000, 'A'),
  (2, 1, 312.0000, 6.0000, 'A'), (2, 2, 289.0000, 5.0000, 'A'), (2, 3, 297.0000, 5.0000, 'A'),
  (2, 4, 318.0000, 6.0000, 'A'), (2, 5, 270.0000, 4.0000, 'A');
DO $$ BEGIN PERFORM setval('korva_pec.sq_preco_originacao', 10); END $$;

-- A raw-material contract of Agropecuária Santa Luzia for its first property
INSERT INTO korva_pec.contrato_mp (id_contrato_mp, codigo_empresa, id_pecuarista, descricao, situacao_aprovacao,
    data_vigencia_inicial, data_vigencia_final, dias_media_indicadores, ajuste_preco_macho_aprazo,
    tp_ajuste_preco_macho_aprazo, acrescimo_percentual_funrural, peso_arroba_por_contrato, quantidade_contratos) VALUES
  (1, 1, 103, 'Contrato a termo - 300 cabeças', 'A', current_date - 30, current_date + 90, 5, 1.5000, 'P', 1.5000, 330, 10);
INSERT INTO korva_pec.contrato_mp_propriedades (id_contrato_mp, id_propriedade_rural) VALUES (1, 504);
DO $$ BEGIN PERFORM setval('korva_pec.sq_contrato_mp', 10); END $$;

-- Daily purchase limit of company 2: planned cash on the business days around today
INSERT INTO korva_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_faturado, caixa_disponivel)
SELECT 2, d::date, 1500000.00, 0, 1500000.00
  FROM generate_series(current_date - 20, current_date + 75, interval '1 day') d
 WHERE korva.e_dia_util(2, d::date);

-- ---------------------------------------------------------------------------------------------
-- Purchase orders. Offsets are days from the load date.

INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
    situacao_antes_cancelamento, data_compra, data_emissao, data_embarque, data_abate, usuario, codigo_funcionario,
    id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural, pesar_balanca, peso_morto, funrural_livre,
    observacao, observacao_recebimento, usuario_fechamento, data_fechamento, data_aprovacao, usuario_aprovacao,
    quantidade_caminhao, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate, justificativa_cancelamento,
    id_destino_abate, rastreado, numero_monitoramento_tac, negociacao_mercado_futuro, situacao_negociacao_m_futuro,
    resposta_negociacao_m_futuro, justifica_recusa_negociacao, id_preco_originacao, id_contrato_mp,
    dias_prazo_negociado) VALUES
  (15201, 1, 1, 'CA', 'PE', (current_date - 17) + time '09:15', current_date - 17, current_date - 15, current_date - 14, 'korva_owner', 3, 123, 112, 517, 1, 0, 0, 'Gado de pasto, embarque no período da manhã.', NULL, NULL, NULL, NULL, NULL, 1, 1, 'P', NULL, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 4, 1, NULL, 0, NULL, NULL, NULL, 2, NULL, 30),
  (15202, 1, 1, 'AC', NULL, (current_date - 26) + time '09:15', current_date - 26, current_date - 15, current_date - 14, 'korva_owner', 3, 104, 109, 514, 1, 1, 0, 'Confinamento - dieta de alto grão há 100 dias.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 25, (current_date - 24) + time '16:40', 'korva_owner', 4, 1, 'C', 3, 'P', NULL, NULL, 0, 'TAC-1174323', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15203, 1, 1, 'AP', NULL, (current_date - 16) + time '09:15', current_date - 16, current_date - 14, current_date - 13, 'korva_owner', 1, 123, 102, 503, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, 'korva_owner', current_date - 15, (current_date - 14) + time '16:40', 'korva_owner', 3, 1, 'C', 3, 'P', NULL, 1, 0, 'TAC-1956986', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15204, 1, 1, 'RE', NULL, (current_date - 19) + time '09:15', current_date - 19, current_date - 14, current_date - 13, 'korva_owner', 3, 124, 103, 505, 1, 1, 0, 'Produtor solicita pesagem acompanhada.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 18, (current_date - 17) + time '16:40', 'korva_owner', 4, 1, 'C', 3, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, 30),
  (15205, 1, 1, 'AP', NULL, (current_date - 16) + time '09:15', current_date - 16, current_date - 13, current_date - 12, 'korva_owner', 1, NULL, 111, 516, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, 'korva_owner', current_date - 15, (current_date - 14) + time '16:40', 'korva_owner', 4, 1, 'C', 1, 'P', NULL, 3, 0, 'TAC-1485120', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15206, 1, 1, 'CA', 'FE', (current_date - 21) + time '09:15', current_date - 21, current_date - 13, current_date - 12, 'korva_owner', 3, NULL, 104, 506, 1, 1, 0, 'Lote uniforme, padrão exportação.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 20, NULL, NULL, 2, 1, 'C', 3, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 1, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15207, 2, 3, 'RE', NULL, (current_date - 18) + time '09:15', current_date - 18, current_date - 12, current_date - 11, 'korva_user', 2, 123, 108, 512, 1, 0, 0, 'Produtor solicita pesagem acompanhada.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 17, (current_date - 16) + time '16:40', 'korva_owner', 3, 1, 'C', 2, 'P', NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15208, 1, 1, 'CA', 'FE', (current_date - 16) + time '09:15', current_date - 16, current_date - 12, current_date - 11, 'korva_owner', 1, 104, 112, 517, 1, 1, 0, 'Produtor solicita pesagem acompanhada.', NULL, 'korva_owner', current_date - 15, NULL, NULL, 1, 1, 'C', 3, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 4, 1, 'TAC-1853718', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15209, 1, 1, 'RE', NULL, (current_date - 20) + time '09:15', current_date - 20, current_date - 11, current_date - 10, 'korva_owner', 3, NULL, 103, 504, 1, 1, 0, NULL, NULL, 'korva_owner', current_date - 19, (current_date - 18) + time '16:40', 'korva_owner', 1, 1, 'C', 3, 'P', NULL, 1, 0, 'TAC-1305528', 0, NULL, NULL, NULL, 2, 1, NULL),
  (15210, 1, 1, 'AC', NULL, (current_date - 19) + time '09:15', current_date - 19, current_date - 11, current_date - 10, 'korva_owner', 1, 124, 104, 506, 1, 1, 0, 'Confinamento - dieta de alto grão há 100 dias.', 'Desembarcar no curral 4.', 'korva_owner', current_date - 18, (current_date - 17) + time '16:40', 'korva_owner', 3, 1, 'C', 1, 'P', NULL, 3, 0, 'TAC-1977263', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15211, 2, 3, 'CA', 'FE', (current_date - 19) + time '09:15', current_date - 19, current_date - 10, current_date - 9, 'korva_user', 2, NULL, 111, 516, 1, 0, 0, 'Confinamento - dieta de alto grão há 100 dias.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 18, NULL, NULL, 2, 1, 'P', NULL, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15212, 2, 3, 'RE', NULL, (current_date - 19) + time '09:15', current_date - 19, current_date - 9, current_date - 8, 'korva_user', 2, NULL, 111, 516, 1, 1, 0, NULL, 'Desembarcar no curral 4.', 'korva_owner', current_date - 18, (current_date - 17) + time '16:40', 'korva_owner', 1, 1, 'C', 2, 'P', NULL, 2, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15213, 1, 1, 'AC', NULL, (current_date - 15) + time '09:15', current_date - 15, current_date - 9, current_date - 8, 'korva_owner', 1, NULL, 101, 502, 1, 1, 0, 'Animais vacinados contra aftosa e brucelose.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 14, (current_date - 13) + time '16:40', 'korva_owner', 3, 1, 'C', 1, 'P', NULL, 3, 0, 'TAC-1293620', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15214, 2, 3, 'RE', NULL, (current_date - 11) + time '09:15', current_date - 11, current_date - 8, current_date - 7, 'korva_user', 2, NULL, 105, 508, 1, 1, 0, NULL, 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 10, (current_date - 9) + time '16:40', 'korva_owner', 2, 1, 'C', 2, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15215, 1, 1, 'AC', NULL, (current_date - 17) + time '09:15', current_date - 17, current_date - 8, current_date - 7, 'korva_owner', 1, 121, 109, 514, 1, 1, 0, 'Carregar no curral da sede.', NULL, 'korva_owner', current_date - 16, (current_date - 15) + time '16:40', 'korva_owner', 4, 1, 'C', 3, 'P', NULL, 2, 0, 'TAC-1379384', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15216, 1, 1, 'AP', NULL, (current_date - 15) + time '09:15', current_date - 15, current_date - 8, current_date - 7, 'korva_owner', 1, 104, 107, 511, 1, 1, 0, 'Lote uniforme, padrão exportação.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 14, (current_date - 13) + time '16:40', 'korva_owner', 2, 1, 'C', 3, 'P', NULL, 1, 0, 'TAC-1612728', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15217, 2, 3, 'AC', NULL, (current_date - 10) + time '09:15', current_date - 10, current_date - 7, current_date - 6, 'korva_user', 2, 122, 107, 511, 1, 1, 0, 'Lote uniforme, padrão exportação.', NULL, 'korva_owner', current_date - 9, (current_date - 8) + time '16:40', 'korva_owner', 1, 1, 'C', 2, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15218, 2, 3, 'AC', NULL, (current_date - 12) + time '09:15', current_date - 12, current_date - 7, current_date - 6, 'korva_user', 2, 122, 111, 516, 1, 1, 0, 'Carregar no curral da sede.', 'Desembarcar no curral 4.', 'korva_owner', current_date - 11, (current_date - 10) + time '16:40', 'korva_owner', 3, 1, 'C', 2, 'P', NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15219, 2, 3, 'CA', 'FE', (current_date - 9) + time '09:15', current_date - 9, current_date - 6, current_date - 5, 'korva_user', 2, 123, 106, 509, 1, 1, 0, 'Produtor solicita pesagem acompanhada.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 8, NULL, NULL, 4, 1, 'P', NULL, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 2, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15220, 2, 3, 'AP', NULL, (current_date - 12) + time '09:15', current_date - 12, current_date - 6, current_date - 5, 'korva_user', 2, NULL, 108, 512, 1, 0, 0, 'Animais vacinados contra aftosa e brucelose.', NULL, 'korva_owner', current_date - 11, (current_date - 10) + time '16:40', 'korva_owner', 1, 1, 'C', 2, 'P', NULL, 2, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15221, 1, 1, 'AP', NULL, (current_date - 13) + time '09:15', current_date - 13, current_date - 5, current_date - 4, 'korva_owner', 1, 124, 108, 512, 1, 1, 0, 'Animais vacinados contra aftosa e brucelose.', NULL, 'korva_owner', current_date - 12, (current_date - 11) + time '16:40', 'korva_owner', 2, 1, 'P', NULL, 'P', NULL, NULL, 0, 'TAC-1543940', 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15222, 1, 1, 'AP', NULL, (current_date - 8) + time '09:15', current_date - 8, current_date - 5, current_date - 4, 'korva_owner', 1, 123, 111, 516, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, 'korva_owner', current_date - 7, (current_date - 6) + time '16:40', 'korva_owner', 1, 1, 'C', 3, 'P', NULL, 1, 0, 'TAC-1594515', 1, 'A', (current_date - 7) + time '10:30', NULL, 2, NULL, 30),
  (15223, 1, 1, 'FE', NULL, (current_date - 6) + time '09:15', current_date - 6, current_date - 4, current_date - 3, 'korva_owner', 1, NULL, 104, 506, 1, 1, 0, 'Carregar no curral da sede.', NULL, 'korva_owner', current_date - 5, NULL, NULL, 2, 1, 'C', 1, 'P', NULL, 3, 0, 'TAC-1140465', 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15224, 1, 1, 'RE', NULL, (current_date - 6) + time '09:15', current_date - 6, current_date - 4, current_date - 3, 'korva_owner', 3, 121, 112, 517, 1, 1, 0, 'Lote uniforme, padrão exportação.', 'Desembarcar no curral 4.', 'korva_owner', current_date - 5, (current_date - 4) + time '16:40', 'korva_owner', 1, 1, 'C', 1, 'P', NULL, 2, 0, 'TAC-1348623', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15225, 1, 1, 'AC', NULL, (current_date - 15) + time '09:15', current_date - 15, current_date - 4, current_date - 3, 'korva_owner', 1, 104, 107, 511, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 14, (current_date - 13) + time '16:40', 'korva_owner', 5, 1, 'C', 3, 'P', NULL, NULL, 0, 'TAC-1893905', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15226, 1, 1, 'FE', NULL, (current_date - 9) + time '09:15', current_date - 9, current_date - 3, current_date - 2, 'korva_owner', 3, 121, 112, 517, 1, 1, 0, NULL, NULL, 'korva_owner', current_date - 8, NULL, NULL, 5, 1, 'C', 1, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15227, 1, 1, 'PE', NULL, (current_date - 4) + time '09:15', current_date - 4, current_date - 2, current_date - 1, 'korva_owner', 1, NULL, 112, 517, 1, 0, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, NULL, NULL, NULL, NULL, 5, 1, 'C', 3, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15228, 1, 1, 'CA', 'PE', (current_date - 13) + time '09:15', current_date - 13, current_date - 2, current_date - 1, 'korva_owner', 1, 104, 109, 514, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Apresentar GTA original na portaria.', NULL, NULL, NULL, NULL, 3, 1, 'C', 3, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 3, 0, 'TAC-1787137', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15229, 2, 3, 'PE', NULL, (current_date - 12) + time '09:15', current_date - 12, current_date - 1, current_date + 0, 'korva_user', 2, NULL, 108, 512, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Apresentar GTA original na portaria.', NULL, NULL, NULL, NULL, 5, 1, 'C', 2, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15230, 2, 4, 'FE', NULL, (current_date - 7) + time '09:15', current_date - 7, current_date - 1, current_date + 0, 'korva_user', 2, NULL, 105, 508, 1, 1, 0, 'Lote uniforme, padrão exportação.', NULL, 'korva_owner', current_date - 6, NULL, NULL, 2, 1, 'C', 2, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15231, 1, 1, 'AP', NULL, (current_date - 4) + time '09:15', current_date - 4, current_date - 1, current_date + 0, 'korva_owner', 1, 124, 108, 512, 1, 1, 0, NULL, 'Desembarcar no curral 4.', 'korva_owner', current_date - 3, (current_date - 2) + time '16:40', 'korva_owner', 5, 1, 'P', NULL, 'P', NULL, 2, 0, 'TAC-1747870', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15232, 2, 3, 'AP', NULL, (current_date - 11) + time '09:15', current_date - 11, current_date + 0, current_date + 1, 'korva_user', 2, 122, 111, 516, 1, 1, 0, 'Confinamento - dieta de alto grão há 100 dias.', NULL, 'korva_owner', current_date - 10, (current_date - 9) + time '16:40', 'korva_owner', 1, 1, 'C', 2, 'P', NULL, 4, 1, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15233, 1, 1, 'FE', NULL, (current_date - 11) + time '09:15', current_date - 11, current_date + 0, current_date + 1, 'korva_owner', 3, 104, 108, 512, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date - 10, NULL, NULL, 3, 1, 'C', 1, 'P', NULL, 4, 1, NULL, 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15234, 1, 1, 'AP', NULL, (current_date - 10) + time '09:15', current_date - 10, current_date + 0, current_date + 1, 'korva_owner', 1, NULL, 112, 517, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 9, (current_date - 8) + time '16:40', 'korva_owner', 3, 1, 'C', 3, 'P', NULL, 4, 1, 'TAC-1939011', 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15235, 1, 1, 'PE', NULL, (current_date - 6) + time '09:15', current_date - 6, current_date + 0, current_date + 1, 'korva_owner', 1, 123, 112, 517, 1, 0, 0, 'Carregar no curral da sede.', 'Desembarcar no curral 4.', NULL, NULL, NULL, NULL, 2, 1, 'C', 1, 'P', NULL, NULL, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15236, 1, 1, 'AP', NULL, (current_date - 1) + time '09:15', current_date - 1, current_date + 1, current_date + 2, 'korva_owner', 3, NULL, 101, 501, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Desembarcar no curral 4.', 'korva_owner', current_date + 0, (current_date + 1) + time '16:40', 'korva_owner', 4, 1, 'C', 1, 'P', NULL, 4, 1, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15237, 2, 3, 'AP', NULL, (current_date - 2) + time '09:15', current_date - 2, current_date + 1, current_date + 2, 'korva_user', 4, 123, 108, 512, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 1, (current_date + 0) + time '16:40', 'korva_owner', 1, 1, 'C', 2, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15238, 1, 1, 'PE', NULL, (current_date - 6) + time '09:15', current_date - 6, current_date + 1, current_date + 2, 'korva_owner', 3, 123, 111, 516, 1, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, 'C', 1, 'P', NULL, 1, 0, 'TAC-1855648', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15239, 1, 1, 'FE', NULL, (current_date - 7) + time '09:15', current_date - 7, current_date + 2, current_date + 3, 'korva_owner', 1, NULL, 109, 514, 1, 1, 0, NULL, NULL, 'korva_owner', current_date - 6, NULL, NULL, 4, 1, 'C', 3, 'P', NULL, 1, 0, NULL, 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15240, 1, 1, 'FE', NULL, (current_date - 1) + time '09:15', current_date - 1, current_date + 3, current_date + 4, 'korva_owner', 3, 124, 101, 501, 1, 0, 0, NULL, NULL, 'korva_owner', current_date + 0, NULL, NULL, 5, 1, 'C', 3, 'P', NULL, NULL, 0, 'TAC-1668173', 1, NULL, NULL, NULL, 2, NULL, NULL),
  (15241, 1, 1, 'PE', NULL, (current_date - 5) + time '09:15', current_date - 5, current_date + 3, current_date + 4, 'korva_owner', 3, 124, 107, 510, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1, 'C', 1, 'P', NULL, 2, 0, 'TAC-1892217', 1, 'P', NULL, NULL, 2, NULL, NULL),
  (15242, 1, 1, 'PE', NULL, (current_date - 2) + time '09:15', current_date - 2, current_date + 4, current_date + 5, 'korva_owner', 1, NULL, 104, 506, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', NULL, NULL, NULL, NULL, 4, 1, 'C', 1, 'P', NULL, NULL, 0, 'TAC-1860510', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15243, 1, 1, 'FE', NULL, (current_date + 2) + time '09:15', current_date + 2, current_date + 4, current_date + 5, 'korva_owner', 1, 124, 109, 513, 1, 1, 0, NULL, NULL, 'korva_owner', current_date + 3, NULL, NULL, 3, 1, 'C', 1, 'P', NULL, 1, 0, NULL, 1, 'P', NULL, NULL, 2, NULL, NULL),
  (15244, 1, 1, 'FE', NULL, (current_date - 2) + time '09:15', current_date - 2, current_date + 4, current_date + 5, 'korva_owner', 1, 123, 104, 506, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 1, NULL, NULL, 1, 1, 'C', 3, 'P', NULL, 2, 0, 'TAC-1211262', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15245, 2, 3, 'PE', NULL, (current_date - 1) + time '09:15', current_date - 1, current_date + 5, current_date + 6, 'korva_user', 2, 123, 106, 509, 1, 1, 0, NULL, 'Desembarcar no curral 4.', NULL, NULL, NULL, NULL, 2, 1, 'P', NULL, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15246, 1, 1, 'FE', NULL, (current_date + 0) + time '09:15', current_date + 0, current_date + 5, current_date + 6, 'korva_owner', 1, 104, 111, 516, 1, 0, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date + 1, NULL, NULL, 1, 1, 'C', 3, 'P', NULL, 4, 1, NULL, 1, 'P', NULL, NULL, 2, NULL, 30),
  (15247, 2, 3, 'PE', NULL, (current_date - 1) + time '09:15', current_date - 1, current_date + 5, current_date + 6, 'korva_user', 2, 123, 111, 516, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, NULL, NULL, NULL, NULL, 1, 1, 'C', 2, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15248, 2, 3, 'CA', 'FE', (current_date + 3) + time '09:15', current_date + 3, current_date + 6, current_date + 7, 'korva_user', 2, NULL, 110, 515, 1, 1, 0, 'Produtor solicita pesagem acompanhada.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date + 4, NULL, NULL, 3, 1, 'C', 2, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15249, 2, 4, 'AP', NULL, (current_date + 3) + time '09:15', current_date + 3, current_date + 6, current_date + 7, 'korva_user', 2, 123, 110, 515, 1, 1, 0, 'Animais vacinados contra aftosa e brucelose.', NULL, 'korva_owner', current_date + 4, (current_date + 5) + time '16:40', 'korva_owner', 4, 1, 'C', 2, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15250, 2, 4, 'PE', NULL, (current_date + 2) + time '09:15', current_date + 2, current_date + 7, current_date + 8, 'korva_user', 2, 122, 110, 515, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', NULL, NULL, NULL, NULL, NULL, 1, 1, 'C', 2, 'P', NULL, 4, 1, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15251, 1, 1, 'PE', NULL, (current_date + 3) + time '09:15', current_date + 3, current_date + 8, current_date + 9, 'korva_owner', 1, 123, 109, 513, 1, 1, 0, 'Produtor solicita pesagem acompanhada.', NULL, NULL, NULL, NULL, NULL, 3, 1, 'C', 3, 'P', NULL, 1, 0, 'TAC-1706420', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15252, 1, 1, 'AP', NULL, (current_date + 5) + time '09:15', current_date + 5, current_date + 8, current_date + 9, 'korva_owner', 3, 124, 103, 505, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date + 6, (current_date + 7) + time '16:40', 'korva_owner', 2, 1, 'C', 3, 'T', NULL, 2, 0, NULL, 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15253, 1, 1, 'FE', NULL, (current_date - 2) + time '09:15', current_date - 2, current_date + 9, current_date + 10, 'korva_owner', 1, 121, 104, 506, 1, 1, 0, 'Estrada com trecho em obras, avisar motorista.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date - 1, NULL, NULL, 3, 1, 'C', 3, 'P', NULL, 3, 0, 'TAC-1657345', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15254, 2, 4, 'FE', NULL, (current_date + 0) + time '09:15', current_date + 0, current_date + 9, current_date + 10, 'korva_user', 4, NULL, 105, 508, 1, 1, 0, 'Confinamento - dieta de alto grão há 100 dias.', NULL, 'korva_owner', current_date + 1, NULL, NULL, 3, 1, 'P', NULL, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15255, 1, 1, 'FE', NULL, (current_date + 6) + time '09:15', current_date + 6, current_date + 10, current_date + 11, 'korva_owner', 1, 123, 107, 511, 1, 1, 0, 'Gado de pasto, embarque no período da manhã.', 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date + 7, NULL, NULL, 1, 1, 'C', 3, 'P', NULL, 3, 0, 'TAC-1338439', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15256, 1, 1, 'PE', NULL, (current_date + 4) + time '09:15', current_date + 4, current_date + 10, current_date + 11, 'korva_owner', 1, 104, 109, 513, 1, 0, 0, NULL, 'Apresentar GTA original na portaria.', NULL, NULL, NULL, NULL, 1, 1, 'C', 1, 'P', NULL, 2, 0, 'TAC-1760802', 0, NULL, NULL, NULL, 2, NULL, 30),
  (15257, 2, 3, 'AP', NULL, (current_date + 6) + time '09:15', current_date + 6, current_date + 11, current_date + 12, 'korva_user', 2, NULL, 105, 507, 1, 1, 0, NULL, 'Conferir brincos SISBOV no desembarque.', 'korva_owner', current_date + 7, (current_date + 8) + time '16:40', 'korva_owner', 2, 1, 'P', NULL, 'P', NULL, 4, 1, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15258, 2, 3, 'CA', 'PE', (current_date + 3) + time '09:15', current_date + 3, current_date + 11, current_date + 12, 'korva_user', 2, NULL, 111, 516, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, 'C', 2, 'P', 'Produtor desistiu da venda após reavaliação do preço.', 2, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15259, 2, 3, 'PE', NULL, (current_date + 6) + time '09:15', current_date + 6, current_date + 12, current_date + 13, 'korva_user', 2, NULL, 105, 508, 1, 1, 0, 'Confinamento - dieta de alto grão há 100 dias.', 'Conferir brincos SISBOV no desembarque.', NULL, NULL, NULL, NULL, 2, 1, 'P', NULL, 'P', NULL, 3, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15260, 1, 1, 'FE', NULL, (current_date + 3) + time '09:15', current_date + 3, current_date + 12, current_date + 13, 'korva_owner', 3, NULL, 104, 506, 1, 1, 0, 'Lote uniforme, padrão exportação.', 'Apresentar GTA original na portaria.', 'korva_owner', current_date + 4, NULL, NULL, 2, 1, 'C', 3, 'P', NULL, 2, 0, 'TAC-1987878', 0, NULL, NULL, NULL, 2, NULL, NULL),
  (15261, 2, 3, 'RE', NULL, (current_date - 28) + time '09:15', current_date - 28, current_date - 22, current_date - 21, 'korva_user', 4, 123, 111, 516, 1, 0, 0, NULL, NULL, 'korva_owner', current_date - 27, (current_date - 26) + time '16:40', 'korva_owner', 4, 1, 'C', 2, 'P', NULL, 1, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (15262, 1, 1, 'PE', NULL, (current_date + 9) + time '09:15', current_date + 9, current_date + 19, current_date + 20, 'korva_owner', 3, 123, 101, 502, 1, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, 4, 1, 'C', 3, 'P', NULL, NULL, 0, 'TAC-1180074', 1, NULL, NULL, NULL, 2, NULL, 30);

-- Reception records that orders may be linked to
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao,
    data_compra, usuario, id_entidade_proprietario, procedencia, tipo_procedencia) VALUES
  (15901, 'R', 1, 1, 'PE', (current_date - 2) + time '07:10', 'korva_owner', NULL, 'Leilão Rondonópolis - Lote 12', 'L'),
  (15902, 'R', 1, 1, 'PE', (current_date - 1) + time '06:50', 'korva_owner', 102, NULL, 'C'),
  (15903, 'R', 1, 1, 'PE', (current_date - 4) + time '08:05', 'korva_owner', NULL, 'Confinamento Serra Azul', 'F');
UPDATE korva_pec.ordem_compra_gado SET id_ordem_recebimento = 15903 WHERE id_ordem_compra_gado = 15203;

-- Items (PESO_MEDIO in arrobas, VALOR_ARROBA per arroba)
INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, id_raca,
    quantidade, peso_medio, valor_arroba, situacao, forma_pagamento, data_criacao, usuario_criacao) VALUES
  (40001, 15201, 3, 1, 30, 14.7000, 292.0000, 'PO', 'VI', (current_date - 17) + time '09:20', 'korva_owner'),
  (40002, 15202, 3, 1, 40, 14.6700, 294.0000, 'PO', 'VI', (current_date - 26) + time '09:20', 'korva_owner'),
  (40003, 15203, 1, 1, 18, 17.9000, 322.0000, 'AM', 'VI', (current_date - 16) + time '09:20', 'korva_owner'),
  (40004, 15204, 2, 2, 25, 16.0000, 286.0000, 'PO', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40005, 15204, 3, 2, 45, 14.9000, 292.0000, 'PO', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40006, 15204, 1, 1, 22, 17.5700, 318.0000, 'DM', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40007, 15205, 4, 4, 10, 18.0800, 329.0000, 'AM', 'PR', (current_date - 16) + time '09:20', 'korva_owner'),
  (40008, 15205, 1, 4, 40, 21.2000, 310.0000, 'PO', 'VI', (current_date - 16) + time '09:20', 'korva_owner'),
  (40009, 15206, 4, 2, 10, 17.2800, 324.0000, 'DM', 'VI', (current_date - 21) + time '09:20', 'korva_owner'),
  (40010, 15207, 4, 1, 40, 18.0800, 319.0000, 'O', 'VI', (current_date - 18) + time '09:20', 'korva_user'),
  (40011, 15208, 1, 4, 15, 17.5100, 307.0000, 'PO', 'VI', (current_date - 16) + time '09:20', 'korva_owner'),
  (40012, 15208, 2, 2, 15, 15.6700, 284.0000, 'PO', 'VI', (current_date - 16) + time '09:20', 'korva_owner'),
  (40013, 15209, 1, 1, 10, 19.3000, 318.0000, 'DM', 'PR', (current_date - 20) + time '09:20', 'korva_owner'),
  (40014, 15210, 1, 4, 45, 20.8700, 312.0000, 'PO', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40015, 15210, 2, 1, 30, 16.9400, 288.0000, 'PO', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40016, 15210, 3, 3, 18, 14.7100, 301.0000, 'DM', 'VI', (current_date - 19) + time '09:20', 'korva_owner'),
  (40017, 15211, 1, 1, 40, 19.7000, 312.0000, 'O', 'PR', (current_date - 19) + time '09:20', 'korva_user'),
  (40018, 15211, 2, 4, 40, 15.2000, 290.0000, 'O', 'PR', (current_date - 19) + time '09:20', 'korva_user'),
  (40019, 15212, 4, 4, 22, 18.6900, 322.0000, 'O', 'VI', (current_date - 19) + time '09:20', 'korva_user'),
  (40020, 15213, 1, 1, 40, 20.6300, 317.0000, 'DM', 'VI', (current_date - 15) + time '09:20', 'korva_owner'),
  (40021, 15213, 3, 3, 15, 14.2600, 295.0000, 'PO', 'PR', (current_date - 15) + time '09:20', 'korva_owner'),
  (40022, 15214, 1, 4, 10, 18.7300, 313.0000, 'O', 'VI', (current_date - 11) + time '09:20', 'korva_user'),
  (40023, 15214, 2, 1, 45, 14.9900, 289.0000, 'O', 'VI', (current_date - 11) + time '09:20', 'korva_user'),
  (40024, 15215, 1, 1, 36, 20.3100, 316.0000, 'DM', 'VI', (current_date - 17) + time '09:20', 'korva_owner'),
  (40025, 15215, 5, 4, 40, 21.5600, 278.0000, 'AM', 'VI', (current_date - 17) + time '09:20', 'korva_owner'),
  (40026, 15216, 2, 4, 15, 14.8700, 294.0000, 'DM', 'VI', (current_date - 15) + time '09:20', 'korva_owner'),
  (40027, 15217, 1, 1, 45, 21.0000, 312.0000, 'O', 'PR', (current_date - 10) + time '09:20', 'korva_user'),
  (40028, 15217, 5, 3, 15, 20.5100, 267.0000, 'O', 'VI', (current_date - 10) + time '09:20', 'korva_user'),
  (40029, 15218, 2, 1, 10, 14.6500, 291.0000, 'O', 'PR', (current_date - 12) + time '09:20', 'korva_user'),
  (40030, 15218, 1, 1, 20, 17.9000, 316.0000, 'O', 'PR', (current_date - 12) + time '09:20', 'korva_user'),
  (40031, 15219, 3, 4, 10, 14.4100, 299.0000, 'O', 'VI', (current_date - 9) + time '09:20', 'korva_user'),
  (40032, 15220, 1, 4, 22, 21.3600, 307.0000, 'O', 'VI', (current_date - 12) + time '09:20', 'korva_user'),
  (40033, 15220, 3, 1, 36, 14.9300, 294.0000, 'O', 'VI', (current_date - 12) + time '09:20', 'korva_user'),
  (40034, 15220, 5, 1, 30, 22.6300, 271.0000, 'O', 'PR', (current_date - 12) + time '09:20', 'korva_user'),
  (40035, 15221, 1, 1, 10, 20.9500, 318.0000, 'DM', 'PR', (current_date - 13) + time '09:20', 'korva_owner'),
  (40036, 15221, 5, 1, 22, 20.1300, 269.0000, 'PO', 'VI', (current_date - 13) + time '09:20', 'korva_owner'),
  (40037, 15221, 4, 4, 15, 18.1500, 313.0000, 'PO', 'PR', (current_date - 13) + time '09:20', 'korva_owner'),
  (40038, 15222, 4, 1, 45, 18.2900, 330.0000, 'AM', 'VI', (current_date - 8) + time '09:20', 'korva_owner'),
  (40039, 15222, 5, 2, 10, 21.5800, 267.0000, 'PO', 'VI', (current_date - 8) + time '09:20', 'korva_owner'),
  (40040, 15223, 2, 4, 20, 16.1200, 284.0000, 'PO', 'VI', (current_date - 6) + time '09:20', 'korva_owner'),
  (40041, 15223, 3, 2, 40, 15.6800, 294.0000, 'PO', 'PR', (current_date - 6) + time '09:20', 'korva_owner'),
  (40042, 15224, 2, 4, 15, 16.4500, 293.0000, 'DM', 'VI', (current_date - 6) + time '09:20', 'korva_owner'),
  (40043, 15225, 2, 4, 25, 16.5000, 292.0000, 'DM', 'PR', (current_date - 15) + time '09:20', 'korva_owner'),
  (40044, 15225, 5, 1, 45, 21.9400, 270.0000, 'PO', 'VI', (current_date - 15) + time '09:20', 'korva_owner'),
  (40045, 15226, 1, 2, 40, 20.4000, 315.0000, 'DM', 'VI', (current_date - 9) + time '09:20', 'korva_owner'),
  (40046, 15226, 4, 1, 30, 18.4000, 316.0000, 'PO', 'PR', (current_date - 9) + time '09:20', 'korva_owner'),
  (40047, 15226, 2, 4, 18, 16.9400, 289.0000, 'PO', 'VI', (current_date - 9) + time '09:20', 'korva_owner'),
  (40048, 15227, 1, 2, 12, 17.9700, 307.0000, 'PO', 'VI', (current_date - 4) + time '09:20', 'korva_owner'),
  (40049, 15228, 1, 1, 15, 18.6100, 309.0000, 'PO', 'PR', (current_date - 13) + time '09:20', 'korva_owner'),
  (40050, 15229, 1, 3, 20, 20.5500, 310.0000, 'O', 'VI', (current_date - 12) + time '09:20', 'korva_user'),
  (40051, 15229, 3, 2, 36, 14.4000, 291.0000, 'O', 'VI', (current_date - 12) + time '09:20', 'korva_user'),
  (40052, 15230, 2, 1, 10, 16.3100, 284.0000, 'O', 'VI', (current_date - 7) + time '09:20', 'korva_user'),
  (40053, 15231, 2, 4, 18, 14.7100, 288.0000, 'PO', 'VI', (current_date - 4) + time '09:20', 'korva_owner'),
  (40054, 15232, 5, 2, 15, 21.5500, 273.0000, 'O', 'PR', (current_date - 11) + time '09:20', 'korva_user'),
  (40055, 15232, 3, 1, 18, 14.8000, 289.0000, 'O', 'VI', (current_date - 11) + time '09:20', 'korva_user'),
  (40056, 15233, 2, 2, 22, 15.7400, 292.0000, 'DM', 'VI', (current_date - 11) + time '09:20', 'korva_owner'),
  (40057, 15234, 1, 1, 12, 17.7600, 310.0000, 'PO', 'VI', (current_date - 10) + time '09:20', 'korva_owner'),
  (40058, 15234, 5, 1, 10, 22.9100, 268.0000, 'PO', 'PR', (current_date - 10) + time '09:20', 'korva_owner'),
  (40059, 15234, 2, 1, 30, 15.2600, 298.0000, 'AM', 'PR', (current_date - 10) + time '09:20', 'korva_owner'),
  (40060, 15235, 2, 1, 40, 15.5700, 284.0000, 'PO', 'PR', (current_date - 6) + time '09:20', 'korva_owner'),
  (40061, 15235, 4, 3, 15, 18.9700, 313.0000, 'PO', 'PR', (current_date - 6) + time '09:20', 'korva_owner'),
  (40062, 15236, 2, 1, 30, 15.1600, 290.0000, 'DM', 'VI', (current_date - 1) + time '09:20', 'korva_owner'),
  (40063, 15236, 3, 3, 25, 15.4900, 296.0000, 'PO', 'PR', (current_date - 1) + time '09:20', 'korva_owner'),
  (40064, 15237, 1, 2, 10, 21.4000, 307.0000, 'O', 'PR', (current_date - 2) + time '09:20', 'korva_user'),
  (40065, 15238, 1, 1, 10, 18.5300, 316.0000, 'DM', 'PR', (current_date - 6) + time '09:20', 'korva_owner'),
  (40066, 15238, 5, 4, 36, 21.5600, 272.0000, 'DM', 'VI', (current_date - 6) + time '09:20', 'korva_owner'),
  (40067, 15238, 3, 4, 22, 15.3600, 296.0000, 'PO', 'VI', (current_date - 6) + time '09:20', 'korva_owner'),
  (40068, 15239, 5, 1, 36, 23.7200, 270.0000, 'PO', 'VI', (current_date - 7) + time '09:20', 'korva_owner'),
  (40069, 15239, 2, 3, 10, 15.2100, 300.0000, 'AM', 'VI', (current_date - 7) + time '09:20', 'korva_owner'),
  (40070, 15240, 1, 1, 45, 17.7800, 324.0000, 'AM', 'PR', (current_date - 1) + time '09:20', 'korva_owner'),
  (40071, 15241, 3, 3, 25, 14.8400, 297.0000, 'PO', 'VI', (current_date - 5) + time '09:20', 'korva_owner'),
  (40072, 15241, 2, 1, 10, 15.2600, 289.0000, 'PO', 'PR', (current_date - 5) + time '09:20', 'korva_owner'),
  (40073, 15241, 4, 1, 22, 16.8200, 316.0000, 'PO', 'VI', (current_date - 5) + time '09:20', 'korva_owner'),
  (40074, 15242, 2, 1, 12, 16.1300, 292.0000, 'DM', 'VI', (current_date - 2) + time '09:20', 'korva_owner'),
  (40075, 15243, 1, 3, 40, 20.8700, 307.0000, 'PO', 'VI', (current_date + 2) + time '09:20', 'korva_owner'),
  (40076, 15243, 5, 1, 40, 22.2600, 270.0000, 'PO', 'VI', (current_date + 2) + time '09:20', 'korva_owner'),
  (40077, 15243, 2, 1, 40, 16.6200, 289.0000, 'PO', 'VI', (current_date + 2) + time '09:20', 'korva_owner'),
  (40078, 15244, 1, 1, 10, 18.0400, 311.0000, 'PO', 'PR', (current_date - 2) + time '09:20', 'korva_owner'),
  (40079, 15245, 4, 1, 15, 17.9700, 316.0000, 'O', 'VI', (current_date - 1) + time '09:20', 'korva_user'),
  (40080, 15245, 5, 1, 15, 22.9500, 262.0000, 'O', 'VI', (current_date - 1) + time '09:20', 'korva_user'),
  (40081, 15246, 5, 1, 22, 20.3200, 274.0000, 'DM', 'VI', (current_date + 0) + time '09:20', 'korva_owner'),
  (40082, 15246, 1, 1, 12, 20.7700, 321.0000, 'AM', 'VI', (current_date + 0) + time '09:20', 'korva_owner'),
  (40083, 15246, 2, 4, 25, 14.8300, 297.0000, 'AM', 'PR', (current_date + 0) + time '09:20', 'korva_owner'),
  (40084, 15247, 1, 1, 10, 20.7800, 306.0000, 'O', 'VI', (current_date - 1) + time '09:20', 'korva_user'),
  (40085, 15247, 4, 1, 10, 17.1400, 313.0000, 'O', 'PR', (current_date - 1) + time '09:20', 'korva_user'),
  (40086, 15247, 2, 1, 45, 16.9200, 282.0000, 'O', 'PR', (current_date - 1) + time '09:20', 'korva_user'),
  (40087, 15248, 5, 1, 45, 20.4600, 270.0000, 'O', 'VI', (current_date + 3) + time '09:20', 'korva_user'),
  (40088, 15249, 5, 2, 36, 22.5000, 272.0000, 'O', 'PR', (current_date + 3) + time '09:20', 'korva_user'),
  (40089, 15250, 1, 3, 30, 21.3800, 306.0000, 'O', 'PR', (current_date + 2) + time '09:20', 'korva_user'),
  (40090, 15250, 2, 4, 12, 15.2200, 290.0000, 'O', 'VI', (current_date + 2) + time '09:20', 'korva_user'),
  (40091, 15251, 1, 1, 10, 19.3000, 310.0000, 'PO', 'VI', (current_date + 3) + time '09:20', 'korva_owner'),
  (40092, 15251, 4, 4, 45, 18.2100, 316.0000, 'PO', 'PR', (current_date + 3) + time '09:20', 'korva_owner'),
  (40093, 15252, 5, 1, 12, 21.9200, 267.0000, 'PO', 'PR', (current_date + 5) + time '09:20', 'korva_owner'),
  (40094, 15252, 2, 3, 22, 15.3400, 289.0000, 'PO', 'VI', (current_date + 5) + time '09:20', 'korva_owner'),
  (40095, 15252, 1, 3, 12, 19.3700, 312.0000, 'PO', 'VI', (current_date + 5) + time '09:20', 'korva_owner'),
  (40096, 15253, 2, 2, 40, 14.5500, 286.0000, 'PO', 'PR', (current_date - 2) + time '09:20', 'korva_owner'),
  (40097, 15253, 1, 2, 20, 19.6600, 309.0000, 'PO', 'VI', (current_date - 2) + time '09:20', 'korva_owner'),
  (40098, 15253, 5, 4, 25, 20.4100, 272.0000, 'DM', 'PR', (current_date - 2) + time '09:20', 'korva_owner'),
  (40099, 15254, 2, 1, 10, 15.6500, 287.0000, 'O', 'PR', (current_date + 0) + time '09:20', 'korva_user'),
  (40100, 15255, 5, 3, 36, 23.4500, 273.0000, 'DM', 'VI', (current_date + 6) + time '09:20', 'korva_owner'),
  (40101, 15255, 2, 4, 20, 15.3700, 289.0000, 'PO', 'PR', (current_date + 6) + time '09:20', 'korva_owner'),
  (40102, 15256, 1, 3, 10, 18.2900, 316.0000, 'DM', 'VI', (current_date + 4) + time '09:20', 'korva_owner'),
  (40103, 15257, 4, 1, 12, 18.9500, 321.0000, 'O', 'VI', (current_date + 6) + time '09:20', 'korva_user'),
  (40104, 15257, 1, 1, 20, 20.6600, 312.0000, 'O', 'VI', (current_date + 6) + time '09:20', 'korva_user'),
  (40105, 15257, 2, 1, 36, 15.6700, 287.0000, 'O', 'VI', (current_date + 6) + time '09:20', 'korva_user'),
  (40106, 15258, 2, 4, 30, 15.6600, 287.0000, 'O', 'VI', (current_date + 3) + time '09:20', 'korva_user'),
  (40107, 15258, 4, 3, 15, 18.3500, 320.0000, 'O', 'PR', (current_date + 3) + time '09:20', 'korva_user'),
  (40108, 15259, 4, 3, 15, 18.5700, 311.0000, 'O', 'VI', (current_date + 6) + time '09:20', 'korva_user'),
  (40109, 15259, 1, 2, 36, 20.6000, 312.0000, 'O', 'PR', (current_date + 6) + time '09:20', 'korva_user'),
  (40110, 15260, 1, 1, 18, 20.0300, 321.0000, 'AM', 'VI', (current_date + 3) + time '09:20', 'korva_owner'),
  (40111, 15260, 5, 1, 10, 21.4100, 270.0000, 'PO', 'VI', (current_date + 3) + time '09:20', 'korva_owner'),
  (40112, 15261, 2, 1, 30, 16.4500, 284.0000, 'O', 'PR', (current_date - 28) + time '09:20', 'korva_user'),
  (40113, 15261, 4, 2, 25, 18.6800, 322.0000, 'O', 'VI', (current_date - 28) + time '09:20', 'korva_user'),
  (40114, 15262, 1, 3, 18, 17.5400, 315.0000, 'DM', 'PR', (current_date + 9) + time '09:20', 'korva_owner');

UPDATE korva_pec.item_ordem_compra_gado i
   SET valor_pauta = p.valor
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  JOIN korva_fin.cep c ON c.cep = pr.cep
  JOIN korva_fin.cidade ci ON ci.codigo = c.codigo_cidade
  JOIN korva_pec.pauta_compra_gado p ON p.uf = ci.uf
 WHERE o.id_ordem_compra_gado = i.id_ordem_compra_gado AND p.id_especie_gado = i.id_especie_gado;

-- Order totals from the items; commission and freight
UPDATE korva_pec.ordem_compra_gado o
   SET valor_total = t.valor, cabeca = t.cabecas, total_pauta = t.pauta,
       quantidade_caminhao = greatest(1, ceil(t.cabecas / 20.0)),
       km_frete = korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'T')
                + korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(o.id_propriedade_rural, o.codigo_empresa, 'A'),
       porcentagem_comissao = CASE WHEN o.id_entidade_acessor IS NOT NULL THEN 0.5 END,
       valor_comissao = CASE WHEN o.id_entidade_acessor IS NOT NULL THEN round(t.valor * 0.005, 2) END
  FROM (SELECT i.id_ordem_compra_gado, round(sum(i.peso_medio * i.valor_arroba * i.quantidade), 2) AS valor,
               sum(i.quantidade) AS cabecas, round(sum(coalesce(i.valor_pauta, 0) * i.quantidade), 2) AS pauta
          FROM korva_pec.item_ordem_compra_gado i
         GROUP BY i.id_ordem_compra_gado) t
 WHERE t.id_ordem_compra_gado = o.id_ordem_compra_gado;
UPDATE korva_pec.ordem_compra_gado
   SET valor_total_frete = round(km_frete * quantidade_caminhao * 2 * 7.80, 2)
 WHERE tipo_registro = 'C' AND tipo_frete = 'C';
-- Slaughter into the rancher's own stock: the rancher answers for the slaughter
UPDATE korva_pec.ordem_compra_gado
   SET id_entidade_responsavel_abate = id_entidade_proprietario
 WHERE tipo_abate = 'T';

-- Prices above the table margin were justified on closing
UPDATE korva_pec.ordem_compra_gado o
   SET justificativa_acima_tabela = 'Lote de qualidade superior, animais padrão exportação; preço acordado com a gerência comercial.'
 WHERE o.situacao <> 'PE'
   AND EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado AND i.situacao = 'AM');

-- Negotiation rows per species of the price table (company 1)
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT id_ordem_compra_gado FROM korva_pec.ordem_compra_gado
              WHERE codigo_empresa = 1 AND tipo_registro = 'C' AND id_preco_originacao IS NOT NULL LOOP
        CALL korva_pec.pkg_preco_originacao__carregar_precos_negociacao(r.id_ordem_compra_gado);
    END LOOP;
END;
$$;
UPDATE korva_pec.preco_originacao_item_oc n
   SET valor_negociado = i.valor_arroba
  FROM korva_pec.preco_originacao_item pi, korva_pec.item_ordem_compra_gado i
 WHERE pi.id_preco_originacao_item = n.id_preco_originacao_item
   AND i.id_ordem_compra_gado = n.id_ordem_compra_gado AND i.id_especie_gado = pi.id_especie_gado;

-- Payment forms: due dates on business days, installment value from the order total
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
    codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo, forma_pagamento) VALUES
  (70001, 15201, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 16), 100, 2, 'PR'),
  (70002, 15202, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 14), 30, 3, 'VI'),
  (70003, 15202, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 1), 30, 2, 'PR'),
  (70004, 15202, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 31), 40, 2, 'PR'),
  (70005, 15203, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 13), 50, 3, 'VI'),
  (70006, 15203, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 17), 50, 2, 'PR'),
  (70007, 15204, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 13), 30, 3, 'VI'),
  (70008, 15204, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 2), 30, 2, 'PR'),
  (70009, 15204, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 32), 40, 2, 'PR'),
  (70010, 15205, 2, korva_fin.pkg_financeiro__dia_util(1, current_date - 5), 100, 2, 'PR'),
  (70011, 15206, 2, korva_fin.pkg_financeiro__dia_util(1, current_date - 5), 100, 2, 'PR'),
  (70012, 15207, 1, korva_fin.pkg_financeiro__dia_util(2, current_date - 11), 30, 3, 'VI'),
  (70013, 15207, 3, korva_fin.pkg_financeiro__dia_util(2, current_date + 4), 30, 2, 'PR'),
  (70014, 15207, 5, korva_fin.pkg_financeiro__dia_util(2, current_date + 34), 40, 2, 'PR'),
  (70015, 15208, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 11), 100, 3, 'VI'),
  (70016, 15209, 2, korva_fin.pkg_financeiro__dia_util(1, current_date - 3), 100, 2, 'PR'),
  (70017, 15210, 2, korva_fin.pkg_financeiro__dia_util(1, current_date - 3), 100, 2, 'PR'),
  (70018, 15211, 1, korva_fin.pkg_financeiro__dia_util(2, current_date - 9), 30, 3, 'VI'),
  (70019, 15211, 3, korva_fin.pkg_financeiro__dia_util(2, current_date + 6), 30, 2, 'PR'),
  (70020, 15211, 5, korva_fin.pkg_financeiro__dia_util(2, current_date + 36), 40, 2, 'PR'),
  (70021, 15212, 2, korva_fin.pkg_financeiro__dia_util(2, current_date - 1), 100, 2, 'PR'),
  (70022, 15213, 2, korva_fin.pkg_financeiro__dia_util(1, current_date - 1), 100, 2, 'PR'),
  (70023, 15214, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 0), 100, 2, 'PR'),
  (70024, 15215, 2, korva_fin.pkg_financeiro__dia_util(1, current_date + 0), 100, 2, 'PR'),
  (70025, 15216, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 7), 50, 3, 'VI'),
  (70026, 15216, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 23), 50, 2, 'PR'),
  (70027, 15217, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 1), 100, 2, 'PR'),
  (70028, 15218, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 1), 100, 2, 'PR'),
  (70029, 15219, 1, korva_fin.pkg_financeiro__dia_util(2, current_date - 5), 50, 3, 'VI'),
  (70030, 15219, 4, korva_fin.pkg_financeiro__dia_util(2, current_date + 25), 50, 2, 'PR'),
  (70031, 15220, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 2), 100, 2, 'PR'),
  (70032, 15221, 2, korva_fin.pkg_financeiro__dia_util(1, current_date + 3), 100, 2, 'PR'),
  (70033, 15222, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 26), 100, 2, 'PR'),
  (70034, 15223, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 3), 100, 3, 'VI'),
  (70035, 15224, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 3), 100, 3, 'VI'),
  (70036, 15225, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 27), 100, 2, 'PR'),
  (70037, 15226, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 2), 100, 3, 'VI'),
  (70038, 15227, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 1), 50, 3, 'VI'),
  (70039, 15227, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 29), 50, 2, 'PR'),
  (70040, 15228, 1, korva_fin.pkg_financeiro__dia_util(1, current_date - 1), 30, 3, 'VI'),
  (70041, 15228, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 14), 30, 2, 'PR'),
  (70042, 15228, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 44), 40, 2, 'PR'),
  (70043, 15230, 4, korva_fin.pkg_financeiro__dia_util(2, current_date + 30), 100, 2, 'PR'),
  (70044, 15231, 2, korva_fin.pkg_financeiro__dia_util(1, current_date + 7), 100, 2, 'PR'),
  (70045, 15232, 4, korva_fin.pkg_financeiro__dia_util(2, current_date + 31), 100, 2, 'PR'),
  (70046, 15233, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 1), 30, 3, 'VI'),
  (70047, 15233, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 16), 30, 2, 'PR'),
  (70048, 15233, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 46), 40, 2, 'PR'),
  (70049, 15234, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 1), 50, 3, 'VI'),
  (70050, 15234, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 31), 50, 2, 'PR'),
  (70051, 15235, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 1), 50, 3, 'VI'),
  (70052, 15236, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 32), 100, 2, 'PR'),
  (70053, 15237, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 2), 50, 3, 'VI'),
  (70054, 15237, 4, korva_fin.pkg_financeiro__dia_util(2, current_date + 32), 50, 2, 'PR'),
  (70055, 15238, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 2), 100, 3, 'VI'),
  (70056, 15239, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 3), 30, 3, 'VI'),
  (70057, 15239, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 18), 30, 2, 'PR'),
  (70058, 15239, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 48), 40, 2, 'PR'),
  (70059, 15240, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 34), 100, 2, 'PR'),
  (70060, 15241, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 4), 50, 3, 'VI'),
  (70061, 15241, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 34), 50, 2, 'PR'),
  (70062, 15242, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 5), 100, 3, 'VI'),
  (70063, 15243, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 5), 100, 3, 'VI'),
  (70064, 15244, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 5), 100, 3, 'VI'),
  (70065, 15246, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 6), 100, 3, 'VI'),
  (70066, 15247, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 6), 100, 3, 'VI'),
  (70067, 15248, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 7), 50, 3, 'VI'),
  (70068, 15248, 4, korva_fin.pkg_financeiro__dia_util(2, current_date + 37), 50, 2, 'PR'),
  (70069, 15249, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 7), 30, 3, 'VI'),
  (70070, 15249, 3, korva_fin.pkg_financeiro__dia_util(2, current_date + 22), 30, 2, 'PR'),
  (70071, 15249, 5, korva_fin.pkg_financeiro__dia_util(2, current_date + 52), 40, 2, 'PR'),
  (70072, 15250, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 8), 50, 3, 'VI'),
  (70073, 15252, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 9), 100, 3, 'VI'),
  (70074, 15253, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 10), 30, 3, 'VI'),
  (70075, 15253, 3, korva_fin.pkg_financeiro__dia_util(1, current_date + 25), 30, 2, 'PR'),
  (70076, 15253, 5, korva_fin.pkg_financeiro__dia_util(1, current_date + 55), 40, 2, 'PR'),
  (70077, 15254, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 17), 100, 2, 'PR'),
  (70078, 15255, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 41), 100, 2, 'PR'),
  (70079, 15256, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 11), 50, 3, 'VI'),
  (70080, 15257, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 12), 30, 3, 'VI'),
  (70081, 15257, 3, korva_fin.pkg_financeiro__dia_util(2, current_date + 27), 30, 2, 'PR'),
  (70082, 15257, 5, korva_fin.pkg_financeiro__dia_util(2, current_date + 57), 40, 2, 'PR'),
  (70083, 15258, 2, korva_fin.pkg_financeiro__dia_util(2, current_date + 19), 100, 2, 'PR'),
  (70084, 15259, 1, korva_fin.pkg_financeiro__dia_util(2, current_date + 13), 100, 3, 'VI'),
  (70085, 15260, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 43), 100, 2, 'PR'),
  (70086, 15261, 1, korva_fin.pkg_financeiro__dia_util(2, current_date - 21), 100, 3, 'VI'),
  (70087, 15262, 1, korva_fin.pkg_financeiro__dia_util(1, current_date + 20), 50, 3, 'VI'),
  (70088, 15262, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 50), 50, 2, 'PR');

UPDATE korva_pec.forma_pagamento_ordem_compra f
   SET valor_parcela = round(o.valor_total * f.porcentagem / 100, 2)
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = f.id_ordem_compra_gado;
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT id_ordem_compra_gado FROM korva_pec.ordem_compra_gado
              WHERE codigo_empresa = 2 AND tipo_registro = 'C' ORDER BY 1 LOOP
        CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(2, r.id_ordem_compra_gado);
    END LOOP;
END;
$$;
UPDATE korva_pec.forma_pagamento_ordem_compra f
   SET caixa_disponivel = a.caixa_disponivel + f.valor_parcela
  FROM korva_pec.ordem_compra_gado o, korva_pec.alcada_compra_diaria a
 WHERE o.id_ordem_compra_gado = f.id_ordem_compra_gado AND o.codigo_empresa = 2
   AND a.codigo_empresa = 2 AND a.data = date_trunc('day', f.data);

-- Approval history
INSERT INTO korva_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo, usuario, data) VALUES
  (1, 15202, 'AP', 'korva_owner', (current_date - 24) + time '16:40'),
  (2, 15203, 'AP', 'korva_owner', (current_date - 15) + time '11:00'),
  (3, 15203, 'CA', 'korva_owner', (current_date - 15) + time '15:20'),
  (4, 15203, 'AP', 'korva_owner', (current_date - 14) + time '16:40'),
  (5, 15204, 'AP', 'korva_owner', (current_date - 18) + time '11:00'),
  (6, 15204, 'CA', 'korva_owner', (current_date - 18) + time '15:20'),
  (7, 15204, 'AP', 'korva_owner', (current_date - 17) + time '16:40'),
  (8, 15205, 'AP', 'korva_owner', (current_date - 14) + time '16:40'),
  (9, 15207, 'AP', 'korva_owner', (current_date - 16) + time '16:40'),
  (10, 15209, 'AP', 'korva_owner', (current_date - 18) + time '16:40'),
  (11, 15210, 'AP', 'korva_owner', (current_date - 17) + time '16:40'),
  (12, 15212, 'AP', 'korva_owner', (current_date - 17) + time '16:40'),
  (13, 15213, 'AP', 'korva_owner', (current_date - 13) + time '16:40'),
  (14, 15214, 'AP', 'korva_owner', (current_date - 9) + time '16:40'),
  (15, 15215, 'AP', 'korva_owner', (current_date - 16) + time '11:00'),
  (16, 15215, 'CA', 'korva_owner', (current_date - 16) + time '15:20'),
  (17, 15215, 'AP', 'korva_owner', (current_date - 15) + time '16:40'),
  (18, 15216, 'AP', 'korva_owner', (current_date - 13) + time '16:40'),
  (19, 15217, 'AP', 'korva_owner', (current_date - 8) + time '16:40'),
  (20, 15218, 'AP', 'korva_owner', (current_date - 10) + time '16:40'),
  (21, 15220, 'AP', 'korva_owner', (current_date - 10) + time '16:40'),
  (22, 15221, 'AP', 'korva_owner', (current_date - 11) + time '16:40'),
  (23, 15222, 'AP', 'korva_owner', (current_date - 6) + time '16:40'),
  (24, 15224, 'AP', 'korva_owner', (current_date - 4) + time '16:40'),
  (25, 15225, 'AP', 'korva_owner', (current_date - 14) + time '11:00'),
  (26, 15225, 'CA', 'korva_owner', (current_date - 14) + time '15:20'),
  (27, 15225, 'AP', 'korva_owner', (current_date - 13) + time '16:40'),
  (28, 15231, 'AP', 'korva_owner', (current_date - 2) + time '16:40'),
  (29, 15232, 'AP', 'korva_owner', (current_date - 10) + time '11:00'),
  (30, 15232, 'CA', 'korva_owner', (current_date - 10) + time '15:20'),
  (31, 15232, 'AP', 'korva_owner', (current_date - 9) + time '16:40'),
  (32, 15234, 'AP', 'korva_owner', (current_date - 8) + time '16:40'),
  (33, 15236, 'AP', 'korva_owner', (current_date + 1) + time '16:40'),
  (34, 15237, 'AP', 'korva_owner', (current_date + 0) + time '16:40'),
  (35, 15249, 'AP', 'korva_owner', (current_date + 5) + time '16:40'),
  (36, 15252, 'AP', 'korva_owner', (current_date + 6) + time '11:00'),
  (37, 15252, 'CA', 'korva_owner', (current_date + 6) + time '15:20'),
  (38, 15252, 'AP', 'korva_owner', (current_date + 7) + time '16:40'),
  (39, 15257, 'AP', 'korva_owner', (current_date + 7) + time '11:00'),
  (40, 15257, 'CA', 'korva_owner', (current_date + 7) + time '15:20'),
  (41, 15257, 'AP', 'korva_owner', (current_date + 8) + time '16:40'),
  (42, 15261, 'AP', 'korva_owner', (current_date - 26) + time '16:40');

-- Monitoring requests of company 1
INSERT INTO korva_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado, id_propriedade_rural,
    usuario_solicitacao, id_solicitacao, data_solicitacao, situacao_solicitacao, data_conclusao, id_monitoramento,
    situacao_monitoramento, mensagem, bioma) VALUES
  (901, 15201, 517, 'korva_owner', 'SOL-880901', (current_date - 17) + time '10:05', 2, (current_date - 17) + time '14:30', 'MON-770901', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (902, 15202, 514, 'korva_owner', 'SOL-880902', (current_date - 26) + time '10:05', 2, (current_date - 26) + time '14:30', 'MON-770902', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (903, 15203, 503, 'korva_owner', 'SOL-880903', (current_date - 16) + time '10:05', 1, NULL, NULL, NULL, 'Solicitação em análise pelo monitoramento.', 'Cerrado'),
  (904, 15206, 506, 'korva_owner', 'SOL-880904', (current_date - 21) + time '10:05', 2, (current_date - 21) + time '14:30', 'MON-770904', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (905, 15208, 517, 'korva_owner', 'SOL-880905', (current_date - 16) + time '10:05', 2, (current_date - 16) + time '14:30', 'MON-770905', 2, 'Sobreposição parcial com área de reserva legal - verificar.', 'Cerrado'),
  (906, 15210, 506, 'korva_owner', 'SOL-880906', (current_date - 19) + time '10:05', 2, (current_date - 19) + time '14:30', 'MON-770906', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (907, 15213, 502, 'korva_owner', 'SOL-880907', (current_date - 15) + time '10:05', 2, (current_date - 15) + time '14:30', 'MON-770907', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (908, 15215, 514, 'korva_owner', 'SOL-880908', (current_date - 17) + time '10:05', 3, NULL, NULL, NULL, 'Dados insuficientes para análise do CAR.', 'Cerrado'),
  (909, 15222, 516, 'korva_owner', 'SOL-880909', (current_date - 8) + time '10:05', 2, (current_date - 8) + time '14:30', 'MON-770909', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (910, 15223, 506, 'korva_owner', 'SOL-880910', (current_date - 6) + time '10:05', 2, (current_date - 6) + time '14:30', 'MON-770910', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (911, 15224, 517, 'korva_owner', 'SOL-880911', (current_date - 6) + time '10:05', 2, (current_date - 6) + time '14:30', 'MON-770911', 2, 'Sobreposição parcial com área de reserva legal - verificar.', 'Cerrado'),
  (912, 15225, 511, 'korva_owner', 'SOL-880912', (current_date - 15) + time '10:05', 2, (current_date - 15) + time '14:30', 'MON-770912', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (913, 15227, 517, 'korva_owner', 'SOL-880913', (current_date - 4) + time '10:05', 1, NULL, NULL, NULL, 'Solicitação em análise pelo monitoramento.', 'Cerrado'),
  (914, 15228, 514, 'korva_owner', 'SOL-880914', (current_date - 13) + time '10:05', 1, NULL, NULL, NULL, 'Solicitação em análise pelo monitoramento.', 'Cerrado'),
  (915, 15233, 512, 'korva_owner', 'SOL-880915', (current_date - 11) + time '10:05', 1, NULL, NULL, NULL, 'Solicitação em análise pelo monitoramento.', 'Cerrado'),
  (916, 15234, 517, 'korva_owner', 'SOL-880916', (current_date - 10) + time '10:05', 2, (current_date - 10) + time '14:30', 'MON-770916', 2, 'Sobreposição parcial com área de reserva legal - verificar.', 'Cerrado'),
  (917, 15235, 517, 'korva_owner', 'SOL-880917', (current_date - 6) + time '10:05', 2, (current_date - 6) + time '14:30', 'MON-770917', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (918, 15236, 501, 'korva_owner', 'SOL-880918', (current_date - 1) + time '10:05', 2, (current_date - 1) + time '14:30', 'MON-770918', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (919, 15238, 516, 'korva_owner', 'SOL-880919', (current_date - 6) + time '10:05', 2, (current_date - 6) + time '14:30', 'MON-770919', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (920, 15239, 514, 'korva_owner', 'SOL-880920', (current_date - 7) + time '10:05', 2, (current_date - 7) + time '14:30', 'MON-770920', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (921, 15240, 501, 'korva_owner', 'SOL-880921', (current_date - 1) + time '10:05', 2, (current_date - 1) + time '14:30', 'MON-770921', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (922, 15241, 510, 'korva_owner', 'SOL-880922', (current_date - 5) + time '10:05', 2, (current_date - 5) + time '14:30', 'MON-770922', 3, 'Propriedade com embargo ativo.', 'Pantanal'),
  (923, 15242, 506, 'korva_owner', 'SOL-880923', (current_date - 2) + time '10:05', 2, (current_date - 2) + time '14:30', 'MON-770923', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (924, 15243, 513, 'korva_owner', 'SOL-880924', (current_date + 2) + time '10:05', 2, (current_date + 2) + time '14:30', 'MON-770924', 2, 'Sobreposição parcial com área de reserva legal - verificar.', 'Pantanal'),
  (925, 15244, 506, 'korva_owner', 'SOL-880925', (current_date - 2) + time '10:05', 2, (current_date - 2) + time '14:30', 'MON-770925', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (926, 15251, 513, 'korva_owner', 'SOL-880926', (current_date + 3) + time '10:05', 2, (current_date + 3) + time '14:30', 'MON-770926', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (927, 15252, 505, 'korva_owner', 'SOL-880927', (current_date + 5) + time '10:05', 2, (current_date + 5) + time '14:30', 'MON-770927', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado'),
  (928, 15256, 513, 'korva_owner', 'SOL-880928', (current_date + 4) + time '10:05', 2, (current_date + 4) + time '14:30', 'MON-770928', 1, 'Propriedade sem restrições socioambientais.', 'Pantanal'),
  (929, 15260, 506, 'korva_owner', 'SOL-880929', (current_date + 3) + time '10:05', 2, (current_date + 3) + time '14:30', 'MON-770929', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado');

-- Advances paid to ranchers
INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, tipo,
    valor, favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia,
    conta_corrente, digito_conta_corrente, tipo_conta, tipo_chave, chave_pix, deduz_acerto_final,
    sequencial_especie_titulo, codigo_empenho, codigo_empresa_local) VALUES
  (801, 15203, current_date - 13, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15203), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 102), '87072297120', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 102), NULL, NULL, NULL, NULL, NULL, 3, '03', '87072297120', 1, 1, 101, 1),
  (802, 15212, current_date - 16, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15212), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 111), '60086993000198', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 111), NULL, NULL, NULL, NULL, NULL, 3, '03', '60086993000198', 1, 1, 101, 2),
  (803, 15213, current_date - 12, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15213), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 101), '62096654203', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 101), NULL, NULL, NULL, NULL, NULL, 3, '03', '62096654203', 1, 1, 101, 1),
  (804, 15214, current_date - 8, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15214), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 105), '28559665000159', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 105), NULL, NULL, NULL, NULL, NULL, 3, '03', '28559665000159', 1, 1, 101, 2),
  (805, 15218, current_date - 9, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15218), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 111), '60086993000198', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 111), NULL, NULL, NULL, NULL, NULL, 3, '03', '60086993000198', 1, 1, 101, 2),
  (806, 15231, current_date - 1, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15231), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 108), '16677373000131', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 108), 1, '3318', '7', '95553', '2', 1, NULL, NULL, 1, 1, 101, 1),
  (807, 15232, current_date - 8, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15232), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 111), '60086993000198', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 111), 1, '3318', '7', '75069', '2', 1, NULL, NULL, 1, 1, 101, 2),
  (808, 15236, current_date + 2, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15236), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 101), '62096654203', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 101), NULL, NULL, NULL, NULL, NULL, 3, '03', '62096654203', 1, 1, 101, 1),
  (809, 15249, current_date + 6, 'COMPRA', (SELECT round(valor_total * 0.3, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15249), (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 110), '38614083173', (SELECT tipo_entidade FROM korva_ven.entidade WHERE id_entidade = 110), 1, '3318', '7', '12849', '2', 1, NULL, NULL, 1, 1, 101, 2);

-- ---------------------------------------------------------------------------------------------
-- Receptions, slaughter lots, weighings and settlements of the received and calculated orders

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60001, 15261, 2, 3, 931, 1, current_date - 21, (current_date - 21) + time '06:30', (current_date - 21) + time '11:45', 55, 'E', 'A', (current_date - 22) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3001, 15261, (current_date - 22) + time '22:10', 516, 111, 1, 2, 'QBL-4001', 'Cleber Souza', 55, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3001, 2, 30);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3001, 4, 25);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60001, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3001;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60001, (current_date - 21) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15261, (current_date - 22) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 13);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15261, (current_date - 22) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 13);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15261, (current_date - 22) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 13);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15261, (current_date - 22) + time '23:00', 'QBI-2303', 36450, 16500, 19950, 13);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60001, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 21) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 30) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60001, 4, 42, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g + 59, 2 * g + 60, 135 + (g * 37 % 29) + 0.5 * (g % 2), 135 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 21) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 25) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15261, 111, 516, '5001', '1', current_date - 23, 55, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15261;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60002, 15202, 1, 1, 1001, 1, current_date - 14, (current_date - 14) + time '06:30', (current_date - 14) + time '11:45', 40, 'E', 'A', (current_date - 15) + time '17:00', 'korva_owner', (current_date - 13) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3002, 15202, (current_date - 15) + time '22:10', 514, 109, 1, 1, 'QBM-4002', 'Anderson Luiz', 40, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3002, 3, 40);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60002, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3002;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60002, (current_date - 14) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15202, (current_date - 15) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 10);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15202, (current_date - 15) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 10);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15202, (current_date - 15) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 10);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15202, (current_date - 15) + time '23:00', 'QBI-2303', 36450, 16500, 19950, 10);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60002, 3, 32, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 112 + (g * 37 % 29) + 0.5 * (g % 2), 112 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 14) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 40) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15202, 109, 514, '5002', '1', current_date - 16, 40, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15202;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9001, 1, 109, 1001, '1', current_date - 16, current_date - 13, 1.101, valor_total, 15202 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15202;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 501, 15202, 1, (current_date - 13) + time '15:00', 'E', 1, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15202;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (501, 60002);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (501, 9001, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60003, 15203, 1, 1, 1011, 1, current_date - 13, NULL, NULL, NULL, 'E', 'A', (current_date - 14) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60004, 15204, 1, 1, 1012, 2, current_date - 13, (current_date - 13) + time '06:30', (current_date - 13) + time '11:45', 92, 'E', 'A', (current_date - 14) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3003, 15204, (current_date - 14) + time '22:10', 505, 103, 1, 1, 'QBN-4003', 'Anderson Luiz', 92, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3003, 2, 25);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3003, 3, 45);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3003, 1, 22);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60004, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3003;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60004, (current_date - 13) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15204, (current_date - 14) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 23);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15204, (current_date - 14) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 23);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15204, (current_date - 14) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 23);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15204, (current_date - 14) + time '23:00', 'QBI-2303', 36450, 16500, 19950, 23);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60004, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 13) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 25) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60004, 3, 32, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g + 49, 2 * g + 50, 112 + (g * 37 % 29) + 0.5 * (g % 2), 112 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 13) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 45) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60004, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g + 139, 2 * g + 140, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 13) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 22) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15204, 103, 505, '5003', '1', current_date - 15, 92, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15204;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60005, 15205, 1, 1, 1021, 1, current_date - 12, NULL, NULL, NULL, 'E', 'A', (current_date - 13) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60006, 15207, 2, 3, 1031, 1, current_date - 11, (current_date - 11) + time '06:30', (current_date - 11) + time '11:45', 40, 'E', 'A', (current_date - 12) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3004, 15207, (current_date - 12) + time '22:10', 512, 108, 1, 2, 'QBO-4004', 'Cleber Souza', 40, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3004, 4, 40);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60006, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3004;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60006, (current_date - 11) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15207, (current_date - 12) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 13);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15207, (current_date - 12) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 13);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15207, (current_date - 12) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 13);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60006, 4, 42, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 135 + (g * 37 % 29) + 0.5 * (g % 2), 135 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 11) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 40) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15207, 108, 512, '5004', '1', current_date - 13, 40, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15207;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60007, 15209, 1, 1, 1041, 1, current_date - 10, (current_date - 10) + time '06:30', (current_date - 10) + time '11:45', 10, 'E', 'A', (current_date - 11) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3005, 15209, (current_date - 11) + time '22:10', 504, 103, 1, 1, 'QBP-4005', 'Anderson Luiz', 10, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3005, 1, 10);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60007, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3005;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60007, (current_date - 10) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15209, (current_date - 11) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 10);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60007, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 10) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 10) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15209, 103, 504, '5005', '1', current_date - 12, 10, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15209;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60008, 15210, 1, 1, 1042, 2, current_date - 10, (current_date - 10) + time '06:30', (current_date - 10) + time '11:45', 93, 'E', 'A', (current_date - 11) + time '17:00', 'korva_owner', (current_date - 9) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3006, 15210, (current_date - 11) + time '22:10', 506, 104, 1, 1, 'QBQ-4006', 'Anderson Luiz', 93, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3006, 1, 45);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3006, 2, 30);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3006, 3, 18);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60008, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3006;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60008, (current_date - 10) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15210, (current_date - 11) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 31);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15210, (current_date - 11) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 31);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15210, (current_date - 11) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 31);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60008, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 10) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 45) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60008, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g + 89, 2 * g + 90, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 10) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 30) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60008, 3, 32, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g + 149, 2 * g + 150, 112 + (g * 37 % 29) + 0.5 * (g % 2), 112 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 10) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 18) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15210, 104, 506, '5006', '1', current_date - 12, 93, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15210;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9002, 1, 104, 1002, '1', current_date - 12, current_date - 9, 1.101, valor_total, 15210 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15210;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 502, 15210, 1, (current_date - 9) + time '15:00', 'E', 1, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15210;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (502, 60008);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (502, 9002, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60009, 15212, 2, 3, 1061, 1, current_date - 8, (current_date - 8) + time '06:30', (current_date - 8) + time '11:45', 22, 'E', 'A', (current_date - 9) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3007, 15212, (current_date - 9) + time '22:10', 516, 111, 1, 2, 'QBR-4007', 'Cleber Souza', 22, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3007, 4, 22);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60009, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3007;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60009, (current_date - 8) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15212, (current_date - 9) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 22);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60009, 4, 42, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 135 + (g * 37 % 29) + 0.5 * (g % 2), 135 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 8) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 22) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15212, 111, 516, '5007', '1', current_date - 10, 22, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15212;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60010, 15213, 1, 1, 1061, 1, current_date - 8, (current_date - 8) + time '06:30', (current_date - 8) + time '11:45', 55, 'E', 'A', (current_date - 9) + time '17:00', 'korva_owner', (current_date - 7) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3008, 15213, (current_date - 9) + time '22:10', 502, 101, 1, 1, 'QBS-4008', 'Anderson Luiz', 55, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3008, 1, 40);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3008, 3, 15);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60010, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3008;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60010, (current_date - 8) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15213, (current_date - 9) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 18);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15213, (current_date - 9) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 18);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15213, (current_date - 9) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 18);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60010, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 8) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 40) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60010, 3, 32, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g + 79, 2 * g + 80, 112 + (g * 37 % 29) + 0.5 * (g % 2), 112 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 8) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 15) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15213, 101, 502, '5008', '1', current_date - 10, 55, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15213;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9003, 1, 101, 1003, '1', current_date - 10, current_date - 7, 1.101, valor_total, 15213 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15213;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 503, 15213, 1, (current_date - 7) + time '15:00', 'A', 0, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15213;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (503, 60010);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (503, 9003, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60011, 15214, 2, 3, 1071, 1, current_date - 7, (current_date - 7) + time '06:30', (current_date - 7) + time '11:45', 55, 'E', 'A', (current_date - 8) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3009, 15214, (current_date - 8) + time '22:10', 508, 105, 1, 2, 'QBT-4009', 'Cleber Souza', 55, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3009, 1, 10);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3009, 2, 45);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60011, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3009;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60011, (current_date - 7) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15214, (current_date - 8) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 27);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15214, (current_date - 8) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 27);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60011, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 7) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 10) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60011, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g + 19, 2 * g + 20, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 7) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 45) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15214, 105, 508, '5009', '1', current_date - 9, 55, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15214;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60012, 15215, 1, 1, 1071, 1, current_date - 7, (current_date - 7) + time '06:30', (current_date - 7) + time '11:45', 76, 'E', 'A', (current_date - 8) + time '17:00', 'korva_owner', (current_date - 6) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3010, 15215, (current_date - 8) + time '22:10', 514, 109, 1, 1, 'QBU-4010', 'Anderson Luiz', 76, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3010, 1, 36);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3010, 5, 40);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60012, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3010;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60012, (current_date - 7) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15215, (current_date - 8) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 19);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15215, (current_date - 8) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 19);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15215, (current_date - 8) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 19);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15215, (current_date - 8) + time '23:00', 'QBI-2303', 36450, 16500, 19950, 19);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60012, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 7) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 36) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60012, 5, 51, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 51, 2 + g % 3, 2 * g + 71, 2 * g + 72, 170 + (g * 37 % 29) + 0.5 * (g % 2), 170 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 7) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 40) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15215, 109, 514, '5010', '1', current_date - 9, 76, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15215;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9004, 1, 109, 1004, '1', current_date - 9, current_date - 6, 1.101, valor_total, 15215 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15215;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 504, 15215, 1, (current_date - 6) + time '15:00', 'E', 1, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15215;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (504, 60012);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (504, 9004, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60013, 15216, 1, 1, 1072, 2, current_date - 7, NULL, NULL, NULL, 'E', 'A', (current_date - 8) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60014, 15217, 2, 3, 1081, 1, current_date - 6, (current_date - 6) + time '06:30', (current_date - 6) + time '11:45', 60, 'E', 'A', (current_date - 7) + time '17:00', 'korva_owner', (current_date - 5) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3011, 15217, (current_date - 7) + time '22:10', 511, 107, 1, 2, 'QBV-4011', 'Cleber Souza', 60, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3011, 1, 45);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3011, 5, 15);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60014, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3011;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60014, (current_date - 6) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15217, (current_date - 7) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 60);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60014, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 6) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 45) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60014, 5, 51, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 51, 2 + g % 3, 2 * g + 89, 2 * g + 90, 170 + (g * 37 % 29) + 0.5 * (g % 2), 170 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 6) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 15) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15217, 107, 511, '5011', '1', current_date - 8, 60, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15217;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9005, 2, 107, 1005, '1', current_date - 8, current_date - 5, 1.101, valor_total, 15217 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15217;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 505, 15217, 2, (current_date - 5) + time '15:00', 'A', 0, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15217;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (505, 60014);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (505, 9005, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60015, 15218, 2, 3, 1082, 2, current_date - 6, (current_date - 6) + time '06:30', (current_date - 6) + time '11:45', 30, 'E', 'A', (current_date - 7) + time '17:00', 'korva_owner', (current_date - 5) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3012, 15218, (current_date - 7) + time '22:10', 516, 111, 1, 2, 'QBW-4012', 'Cleber Souza', 30, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3012, 2, 10);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3012, 1, 20);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60015, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3012;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60015, (current_date - 6) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15218, (current_date - 7) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 10);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15218, (current_date - 7) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 10);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15218, (current_date - 7) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 10);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60015, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 6) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 10) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60015, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g + 19, 2 * g + 20, 145 + (g * 37 % 29) + 0.5 * (g % 2), 145 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 6) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 20) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15218, 111, 516, '5012', '1', current_date - 8, 30, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15218;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9006, 2, 111, 1006, '1', current_date - 8, current_date - 5, 1.101, valor_total, 15218 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15218;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 506, 15218, 2, (current_date - 5) + time '15:00', 'E', 1, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15218;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (506, 60015);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (506, 9006, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60016, 15220, 2, 3, 1091, 1, current_date - 5, NULL, NULL, NULL, 'E', 'A', (current_date - 6) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60017, 15221, 1, 1, 1101, 1, current_date - 4, NULL, NULL, NULL, 'E', 'A', (current_date - 5) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60018, 15222, 1, 1, 1102, 2, current_date - 4, NULL, NULL, NULL, 'E', 'A', (current_date - 5) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60019, 15224, 1, 1, 1111, 1, current_date - 3, (current_date - 3) + time '06:30', (current_date - 3) + time '11:45', 15, 'E', 'A', (current_date - 4) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3013, 15224, (current_date - 4) + time '22:10', 517, 112, 1, 1, 'QBX-4013', 'Anderson Luiz', 15, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3013, 2, 15);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60019, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3013;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60019, (current_date - 3) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15224, (current_date - 4) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 15);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60019, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 0, (current_date - 3) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 15) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15224, 112, 517, '5013', '1', current_date - 5, 15, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15224;
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60020, 15225, 1, 1, 1112, 2, current_date - 3, (current_date - 3) + time '06:30', (current_date - 3) + time '11:45', 70, 'E', 'A', (current_date - 4) + time '17:00', 'korva_owner', (current_date - 2) + time '09:00', 'korva_owner', 0);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal, sequencial_transportadora, placa, conferente, quantidade, documentos_aceitos) VALUES (3014, 15225, (current_date - 4) + time '22:10', 511, 107, 1, 1, 'QBY-4014', 'Anderson Luiz', 70, 1);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3014, 2, 25);
INSERT INTO korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (3014, 5, 45);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) SELECT 60020, i.id_item_recebimento_gado, 'C' || lpad((i.id_item_recebimento_gado % 24 + 1)::text, 2, '0'), i.quantidade FROM korva_pec.item_recebimento_gado i WHERE i.id_recebimento_gado = 3014;
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60020, (current_date - 3) + time '06:30', 1);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15225, (current_date - 4) + time '20:00', 'QBF-2300', 36000, 16500, 19500, 14);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15225, (current_date - 4) + time '21:00', 'QBG-2301', 36150, 16500, 19650, 14);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15225, (current_date - 4) + time '22:00', 'QBH-2302', 36300, 16500, 19800, 14);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15225, (current_date - 4) + time '23:00', 'QBI-2303', 36450, 16500, 19950, 14);
INSERT INTO korva_pec.pesagem_gado (id_ordem_compra_gado, data, placa, peso_bruto, tara, peso_liquido, quantidade) VALUES (15225, (current_date - 4) + time '23:30', 'QBJ-2304', 36600, 16500, 20100, 14);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60020, 2, 22, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 52, 2 + g % 3, 2 * g - 1, 2 * g, 118 + (g * 37 % 29) + 0.5 * (g % 2), 118 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 3) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 25) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem, liberado_entrada, data_pesagem) SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60020, 5, 51, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 51, 2 + g % 3, 2 * g + 49, 2 * g + 50, 170 + (g * 37 % 29) + 0.5 * (g % 2), 170 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1, (current_date - 3) + time '08:00' + g * interval '2 minutes' FROM generate_series(1, 45) g;
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie, data_emissao, quantidade, valor_total_bruto) SELECT 15225, 107, 511, '5014', '1', current_date - 5, 70, valor_total FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15225;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, codigo_natureza_operacao, valor_total, id_ordem_compra_gado) SELECT 9007, 1, 107, 1007, '1', current_date - 5, current_date - 2, 1.101, valor_total, 15225 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15225;
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado, cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido) SELECT 507, 15225, 1, (current_date - 2) + time '15:00', 'E', 1, 0, 1.5, valor_total, round(valor_total * 0.015, 2), 0, 0, round(valor_total * 0.985, 2) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15225;
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (507, 60020);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (507, 9007, 'P');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60021, 15231, 1, 1, 1141, 1, current_date + 0, NULL, NULL, NULL, 'E', 'A', (current_date - 1) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60022, 15232, 2, 3, 1151, 1, current_date + 1, NULL, NULL, NULL, 'E', 'A', (current_date + 0) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60023, 15234, 1, 1, 1151, 1, current_date + 1, NULL, NULL, NULL, 'E', 'A', (current_date + 0) + time '17:00', 'korva_owner', NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60024, 15236, 1, 1, 1161, 1, current_date + 2, NULL, NULL, NULL, 'E', 'A', NULL, NULL, NULL, NULL, 0);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote, sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES (60025, 15237, 2, 3, 1161, 1, current_date + 2, NULL, NULL, NULL, 'E', 'A', NULL, NULL, NULL, NULL, 0);
DO $$
BEGIN
    PERFORM setval('korva_pec.sq_lote_abate', 60126);
    PERFORM setval('korva_pec.sq_recebimento_gado', 3115);
    PERFORM setval('korva_mat.sq_nota_entrada', 9108);
    PERFORM setval('korva_pec.sq_acerto', 608);
END;
$$;

-- Slaughter forecasts already closed on line 1
INSERT INTO korva_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao, usuario, data)
SELECT o.id_linha_producao, date_trunc('day', o.data_abate), 'F', 'korva_owner', date_trunc('day', o.data_abate) - interval '8 hours'
  FROM korva_pec.ordem_compra_gado o
 WHERE o.tipo_registro = 'C' AND o.id_linha_producao = 1 AND o.data_abate < current_date - 1
 GROUP BY o.id_linha_producao, date_trunc('day', o.data_abate)
HAVING bool_and(o.situacao IN ('AP', 'FE', 'RE', 'CA'));

-- ---------------------------------------------------------------------------------------------
-- Sequences continue after the demo keys
DO $$
BEGIN
    PERFORM setval('korva_pec.sq_ordem_compra_gado', 16000);
    PERFORM setval('korva_pec.sq_item_ordem_compra_gado', 40215);
    PERFORM setval('korva_pec.sq_forma_pagamento_compra', 70189);
    PERFORM setval('korva_pec.sq_historico_aprovacao_compra', 143);
    PERFORM setval('korva_pec.sq_ordem_compra_monitoramento', 1030);
    PERFORM setval('korva_pec.sq_adiantamento_compra_gado', 910);
END;
$$;

COMMIT;
