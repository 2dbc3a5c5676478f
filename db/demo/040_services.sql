-- Outside services of the demo plant. Every address points at no real service (".invalid"),
-- and no password is stored: an installation fills in its own.
-- The webhook path goes after the address and a "/"; the monitoring paths follow the address.
UPDATE korva_mat.integracao_recurso
   SET stored_procedure = CASE id_integracao_api WHEN 1 THEN ltrim(endpoint, '/') ELSE endpoint END
 WHERE stored_procedure IS NULL;

INSERT INTO korva_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (2, 'autenticacao', '/login'),
  (2, 'solicitacao', '/solicitacao'),
  (2, 'solicitacao_consulta', '/solicitacao'),
  (2, 'monitoramento', '/monitoramento'),
  (2, 'pecuarista', '/pecuarista/listar'),
  (2, 'propriedade', '/propriedade/listar'),
  (2, 'vinculos', '/vinculos');

UPDATE korva_mat.integracao_api SET dominio = 'demo' WHERE nome = 'SMGEO';

INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, mensageiro) VALUES
  (1, 'nfe-manager.invalid', '8080', 'DEMO', 'M'),
  (2, 'nfe-manager.invalid', '8080', 'DEMO', 'M');
