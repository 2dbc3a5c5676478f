-- Monitoring requests in every state beside those of the orders: an open request (0), one in
-- analysis for a receiving property, one that never reached the service, an order-less request
-- of a property, and answered requests with their full result.
INSERT INTO korva_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado, id_propriedade_rural,
    usuario_solicitacao, id_solicitacao, data_solicitacao, situacao_solicitacao, data_conclusao, id_monitoramento,
    situacao_monitoramento, mensagem, bioma, latitude, longitude, coordenadas_alteradas, parecer, tipo_monitoramento,
    data_monitoramento, anotacoes, status, id_smba, latitude_decimal, longitude_decimal, comercializacao,
    data_cadastro_partida, usuario_alteracao_pertida, blockchainhash, analise_cartografica_compl,
    analise_cartografica_parecer, link_pdf_resultado) VALUES
  (951, 15251, 513, 'korva_owner', 'SOL-880951', (current_date - 1) + time '09:40', 0, NULL, NULL, NULL,
   'Solicitação registrada.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL),
  (952, NULL, 504, 'korva_owner', 'SOL-880952', (current_date - 3) + time '11:15', 1, NULL, NULL, NULL,
   'Solicitação em análise pelo monitoramento.', 'Pantanal', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (953, 15242, 506, 'korva_owner', NULL, (current_date - 2) + time '08:00', 3, NULL, NULL, 0,
   'Conexão recusada pelo serviço de monitoramento.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (954, 15242, 506, 'korva_owner', 'SOL-880954', (current_date - 1) + time '16:20', 2, current_date + time '07:30',
   'MON-770954', 3, 'Propriedade com embargo ambiental vigente.', 'Cerrado', '-16,022605', '-56,668767', 'Não',
   'Bloqueado para compra', 'Socioambiental', current_date + time '07:10', 'Embargo IBAMA 2021 sobre 42 ha.',
   'Concluído', 'SMBA-20554', '-16.022605', '-56.668767', 'Não', (current_date - 400) + time '10:00',
   'analista.geo', '7f3c9a1e55d2b8a0c4e61f9d2b7a3c5e', 'Área embargada sobreposta ao perímetro do CAR.',
   'Desmatamento após 2008 na área embargada.', 'https://monitoramento.invalid/resultados/MON-770954.pdf'),
  (955, 15238, 516, 'korva_owner', 'SOL-880955', (current_date - 6) + time '10:05', 2, (current_date - 6) + time '14:30',
   'TAC-1855648', 1, 'Propriedade sem restrições socioambientais.', 'Cerrado', '-17,366475', '-51,389313', 'Não',
   'Liberado para compra', 'Socioambiental', (current_date - 6) + time '14:00', NULL, 'Concluído', 'SMBA-20412',
   '-17.366475', '-51.389313', 'Não', (current_date - 700) + time '09:00', 'analista.geo',
   '0b1d2e3f4a5b6c7d8e9f0a1b2c3d4e5f', NULL, NULL, 'https://monitoramento.invalid/resultados/TAC-1855648.pdf');
