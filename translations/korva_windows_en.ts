<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>SlaughterCalendar</name>
        <message>
            <source>Segunda</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>Terça</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>Quarta</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>Quinta</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>Sexta</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>Sábado</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>Domingo</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Released</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Blocked</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>Under Review</translation>
        </message>
        <message>
            <source>Não Solicitado</source>
            <translation>Not Requested</translation>
        </message>
        <message>
            <source>Mercado Futuro</source>
            <translation>Futures Market</translation>
        </message>
        <message>
            <source>O.C: Nº </source>
            <translation>P.O: No. </translation>
        </message>
        <message>
            <source>Pec: </source>
            <translation>Ran: </translation>
        </message>
        <message>
            <source>Ass: </source>
            <translation>Agt: </translation>
        </message>
        <message>
            <source>Cabeças: </source>
            <translation>Heads: </translation>
        </message>
    </context>
    <context>
        <name>TCF_Login</name>
        <message>
            <source>Login</source>
            <translation>Login</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Conectar com o usuário e a senha</source>
            <translation>Connect with the user and password</translation>
        </message>
        <message>
            <source>Fechar sem conectar</source>
            <translation>Close without connecting</translation>
        </message>
        <message>
            <source>Digite o nome e a Senha do Usuário</source>
            <translation>Type the user name and password</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheRelAdiantamento</name>
        <message>
            <source>Valor do Adiantamento</source>
            <translation>Advance Amount</translation>
        </message>
        <message>
            <source>Informe o Valor do Adiantamento</source>
            <translation>Enter the Advance Amount</translation>
        </message>
        <message>
            <source>Enviar o Romaneio do Abate por e-mail</source>
            <translation>Send the Slaughter Romaneio by e-mail</translation>
        </message>
        <message>
            <source>Imprimir Graxaria</source>
            <translation>Print Rendering</translation>
        </message>
        <message>
            <source>Imprimir Contas Bancárias do Pecuarista no Cabeçalho</source>
            <translation>Print the Rancher's Bank Accounts in the Header</translation>
        </message>
    </context>
    <context>
        <name>TCF_LoteAbateQuantidadeMortos</name>
        <message>
            <source>Quantidade Animais Mortos Lote</source>
            <translation>Dead Animals of the Lot</translation>
        </message>
        <message>
            <source>Quantidade Animais</source>
            <translation>Animals</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Mortos Viagem</source>
            <translation>Dead in Transit</translation>
        </message>
        <message>
            <source>Mortos Sequestro</source>
            <translation>Dead in Quarantine</translation>
        </message>
        <message>
            <source>Total Mortos</source>
            <translation>Total Dead</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalhe</name>
        <message>
            <source>Detalhe das Ordens de Compra de Matéria Prima</source>
            <translation>Raw Material Purchase Order Detail</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Close Purchase Order</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>C&amp;ancel</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancel Approval</translation>
        </message>
        <message>
            <source>A&amp;provar</source>
            <translation>A&amp;pprove</translation>
        </message>
        <message>
            <source>Aprova Ordem Compra</source>
            <translation>Approve Purchase Order</translation>
        </message>
        <message>
            <source>&amp;Modificar</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>C&amp;alcular Acerto</source>
            <translation>C&amp;alculate Settlement</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negotiation</translation>
        </message>
        <message>
            <source>Geral</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Live Weight</translation>
        </message>
        <message>
            <source>Propriedade Recebimento</source>
            <translation>Reception Property</translation>
        </message>
        <message>
            <source>&amp;Itens</source>
            <translation>&amp;Items</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Transporte</source>
            <translation>Transport</translation>
        </message>
        <message>
            <source>&amp;Tabela de Descontos</source>
            <translation>&amp;Discount Table</translation>
        </message>
        <message>
            <source>Preços Negociados</source>
            <translation>Negotiated Prices</translation>
        </message>
        <message>
            <source>Adiantamentos</source>
            <translation>Advances</translation>
        </message>
        <message>
            <source>Lotes Abate</source>
            <translation>Slaughter Lots</translation>
        </message>
        <message>
            <source>Preço Contratual</source>
            <translation>Contract Price</translation>
        </message>
        <message>
            <source>Acerto</source>
            <translation>Settlement</translation>
        </message>
        <message>
            <source>Carcaças Abatidas</source>
            <translation>Slaughtered Carcasses</translation>
        </message>
        <message>
            <source>Recebimento</source>
            <translation>Reception</translation>
        </message>
        <message>
            <source>Contas Bancárias</source>
            <translation>Bank Accounts</translation>
        </message>
        <message>
            <source>API Integração</source>
            <translation>Integration API</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Observação Recebimento</source>
            <translation>Reception Remarks</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoring</translation>
        </message>
        <message>
            <source>Guia Recolhimento ICMS</source>
            <translation>ICMS Collection Guide</translation>
        </message>
        <message>
            <source>Id Ordem Compra Integração</source>
            <translation>Integration Purchase Order Id</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheJustificativa</name>
        <message>
            <source>Justificativa</source>
            <translation>Justification</translation>
        </message>
        <message>
            <source>Informe a justificativa por modificar o valor unitário</source>
            <translation>Give the reason for changing the unit value</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraItens</name>
        <message>
            <source>Itens da Compra de Gado</source>
            <translation>Cattle Purchase Items</translation>
        </message>
        <message>
            <source>Raça</source>
            <translation>Breed</translation>
        </message>
        <message>
            <source>Pesquisa Raça</source>
            <translation>Search Breed</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Search Species</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Average Weight</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Comissáo (%)</source>
            <translation>Commission (%)</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>A vista</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>A prazo</source>
            <translation>Term</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesquisa</name>
        <message>
            <source>Pesquisa Ordem de Compra</source>
            <translation>Purchase Order Search</translation>
        </message>
        <message>
            <source>Localizar informações - Use F9</source>
            <translation>Find - press F9</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Detalhes</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Número OC</source>
            <translation>PO Number</translation>
        </message>
        <message>
            <source>Assessor</source>
            <translation>Assessor</translation>
        </message>
        <message>
            <source>Pesquisa assessores</source>
            <translation>Search assessors</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pecuarista OC</source>
            <translation>PO Rancher</translation>
        </message>
        <message>
            <source>Pesquisa proprietários</source>
            <translation>Search owners</translation>
        </message>
        <message>
            <source>Pecuarista Nota</source>
            <translation>Invoice Rancher</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>Selecionar Data</source>
            <translation>Select Date</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Purchase Order</translation>
        </message>
        <message>
            <source>Abate</source>
            <translation>Slaughter</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Closing</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Data Inicial</source>
            <translation>Start Date</translation>
        </message>
        <message>
            <source>Data Final</source>
            <translation>End Date</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situation</translation>
        </message>
        <message>
            <source>Pendentes</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Fechadas</source>
            <translation>Closed</translation>
        </message>
        <message>
            <source>Recebidas</source>
            <translation>Received</translation>
        </message>
        <message>
            <source>Calculadas</source>
            <translation>Calculated</translation>
        </message>
        <message>
            <source>Aprovadas</source>
            <translation>Approved</translation>
        </message>
        <message>
            <source>Canceladas</source>
            <translation>Cancelled</translation>
        </message>
    </context>
    <context>
        <name>TF_DisponibilidadeCaixaDetalhe</name>
        <message>
            <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
            <translation>Cash Availability Details for the next 7 working days</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Base Date</translation>
        </message>
        <message>
            <source>Valor a Pagar</source>
            <translation>Amount to Pay</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Caixa Previsto</source>
            <translation>Expected Cash</translation>
        </message>
        <message>
            <source>Valor Comprado</source>
            <translation>Amount Bought</translation>
        </message>
        <message>
            <source>Valor Faturado</source>
            <translation>Amount Invoiced</translation>
        </message>
        <message>
            <source>Total a Pagar</source>
            <translation>Total to Pay</translation>
        </message>
        <message>
            <source>Realizado </source>
            <translation>Realized </translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Cash Available</translation>
        </message>
        <message>
            <source>Alçada Compra</source>
            <translation>Purchase Limit</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompra</name>
        <message>
            <source>Ordens de Compra de Matéria Prima</source>
            <translation>Raw Material Purchase Orders</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Production Line</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Base Date</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>C&amp;ancel</translation>
        </message>
        <message>
            <source>C&amp;alcular</source>
            <translation>Calc&amp;ulate</translation>
        </message>
        <message>
            <source>A&amp;provar</source>
            <translation>A&amp;pprove</translation>
        </message>
        <message>
            <source>Legenda:</source>
            <translation>Legend:</translation>
        </message>
        <message>
            <source>Pendentes</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Fechadas</source>
            <translation>Closed</translation>
        </message>
        <message>
            <source>Aprovadas</source>
            <translation>Approved</translation>
        </message>
        <message>
            <source>Recebidas</source>
            <translation>Received</translation>
        </message>
        <message>
            <source>Calculadas</source>
            <translation>Calculated</translation>
        </message>
        <message>
            <source>Canceladas</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Print a check report</translation>
        </message>
        <message>
            <source>&amp;Enviar</source>
            <translation>&amp;Send</translation>
        </message>
        <message>
            <source>Reprogramar ordem de compra para outra data de abate</source>
            <translation>Reschedule the purchase order to another slaughter date</translation>
        </message>
        <message>
            <source>&amp;Reprogramar</source>
            <translation>&amp;Reschedule</translation>
        </message>
        <message>
            <source>Fechar Previsão Escala Abate</source>
            <translation>Close Slaughter Schedule Forecast</translation>
        </message>
        <message>
            <source>&amp;Fechar Previsão Abate</source>
            <translation>&amp;Close Slaughter Forecast</translation>
        </message>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Close Purchase Order</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancel Approval</translation>
        </message>
        <message>
            <source>Calcula Ordem Compra</source>
            <translation>Calculate Purchase Order</translation>
        </message>
        <message>
            <source>Aprova Ordem Compra</source>
            <translation>Approve Purchase Order</translation>
        </message>
        <message>
            <source>Desfazer fechamento</source>
            <translation>Undo closing</translation>
        </message>
        <message>
            <source>Desfazer cancelamento</source>
            <translation>Undo cancellation</translation>
        </message>
        <message>
            <source>Desfazer calculo de acerto</source>
            <translation>Undo settlement calculation</translation>
        </message>
        <message>
            <source>Desfazer aprovação</source>
            <translation>Undo approval</translation>
        </message>
        <message>
            <source>&amp;Reabrir Previsão Abate</source>
            <translation>&amp;Reopen Slaughter Forecast</translation>
        </message>
        <message>
            <source>Reabrir previsão de Escala de Abate por linha</source>
            <translation>Reopen the slaughter schedule forecast by line</translation>
        </message>
        <message>
            <source>Fechar previsão de Escala de Abate por linha</source>
            <translation>Close the slaughter schedule forecast by line</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraCabecalho</name>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situation</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Assessor</source>
            <translation>Assessor</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pesquisa Acessores</source>
            <translation>Search Assessors</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Pesquisa Proprietários</source>
            <translation>Search Owners</translation>
        </message>
        <message>
            <source>Previdência</source>
            <translation>Social Security</translation>
        </message>
        <message>
            <source>Propriedade</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>Pesquisa Propriedades Rurais</source>
            <translation>Search Rural Properties</translation>
        </message>
        <message>
            <source>Cidade / UF</source>
            <translation>City / State</translation>
        </message>
        <message>
            <source>CAR</source>
            <translation>CAR</translation>
        </message>
        <message>
            <source>Distância Total (km)</source>
            <translation>Total Distance (km)</translation>
        </message>
        <message>
            <source>Comprador</source>
            <translation>Buyer</translation>
        </message>
        <message>
            <source>Pesquisa Compradores</source>
            <translation>Search Buyers</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Pesquisa Moedas</source>
            <translation>Search Currencies</translation>
        </message>
        <message>
            <source>Data Embarque</source>
            <translation>Shipping Date</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Validity</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Pesquisa Procedências</source>
            <translation>Search Origins</translation>
        </message>
        <message>
            <source>Rastreado</source>
            <translation>Traced</translation>
        </message>
        <message>
            <source>Tipo Frete</source>
            <translation>Freight Type</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Carrier</translation>
        </message>
        <message>
            <source>Pesquisa Transportadoras</source>
            <translation>Search Carriers</translation>
        </message>
        <message>
            <source>Tipo Abate</source>
            <translation>Slaughter Type</translation>
        </message>
        <message>
            <source>Responsável Abate</source>
            <translation>Slaughter Responsible</translation>
        </message>
        <message>
            <source>Pesquisa Responsáveis</source>
            <translation>Search Responsibles</translation>
        </message>
        <message>
            <source>Cabeças</source>
            <translation>Heads</translation>
        </message>
        <message>
            <source>Quantidade Caminhão</source>
            <translation>Truck Quantity</translation>
        </message>
        <message>
            <source>Funrural Livre</source>
            <translation>Funrural Exempt</translation>
        </message>
        <message>
            <source>Compra/Transferência</source>
            <translation>Purchase/Transfer</translation>
        </message>
        <message>
            <source>Programa Bônus</source>
            <translation>Bonus Program</translation>
        </message>
        <message>
            <source>Imprimir Etiqueta Couro</source>
            <translation>Print Hide Label</translation>
        </message>
        <message>
            <source>Desconsidera Despesa Acessória</source>
            <translation>Disregard Ancillary Expense</translation>
        </message>
        <message>
            <source>Funrural</source>
            <translation>Funrural</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Cartão de Assinatura não anexado ao Cadastro de Pecuarista</source>
            <translation>Signature Card not attached to the Rancher Record</translation>
        </message>
        <message>
            <source>Ordem de Recebimento</source>
            <translation>Reception Order</translation>
        </message>
        <message>
            <source>Produtor</source>
            <translation>Producer</translation>
        </message>
        <message>
            <source>Próprio</source>
            <translation>Own</translation>
        </message>
        <message>
            <source>Terceiros</source>
            <translation>Third Parties</translation>
        </message>
        <message>
            <source>Desconto Livre</source>
            <translation>Discount Free</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>Ordem Compra Inserir Tabela Desconto</source>
            <translation>Purchase Order Insert Discount Table</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pesquisa Espécie (F3)</source>
            <translation>Search Species (F3)</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Pesquisa Classificação (F3)</source>
            <translation>Search Classification (F3)</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typing</translation>
        </message>
        <message>
            <source>Pesquisa Tipificação (F3)</source>
            <translation>Search Typing (F3)</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>Pesquisa Qualidade (F3)</source>
            <translation>Search Quality (F3)</translation>
        </message>
        <message>
            <source>&amp;Confirma</source>
            <translation>&amp;Confirm</translation>
        </message>
        <message>
            <source>Gerar os registros da tabela de desconto</source>
            <translation>Generate the discount table rows</translation>
        </message>
    </context>
    <context>
        <name>TF_Preview</name>
        <message>
            <source>Visualização</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Salvar o relatório em PDF</source>
            <translation>Save the report as PDF</translation>
        </message>
        <message>
            <source>Salvar &amp;PDF</source>
            <translation>Save &amp;PDF</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Pages</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>First page</translation>
        </message>
        <message>
            <source>|&lt;</source>
            <translation>|&lt;</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Last page</translation>
        </message>
        <message>
            <source>&gt;|</source>
            <translation>&gt;|</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Page Width</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Whole Page</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Normal Size</translation>
        </message>
        <message>
            <source>10%</source>
            <translation>10%</translation>
        </message>
        <message>
            <source>25%</source>
            <translation>25%</translation>
        </message>
        <message>
            <source>50%</source>
            <translation>50%</translation>
        </message>
        <message>
            <source>75%</source>
            <translation>75%</translation>
        </message>
        <message>
            <source>100%</source>
            <translation>100%</translation>
        </message>
        <message>
            <source>150%</source>
            <translation>150%</translation>
        </message>
        <message>
            <source>Interromper a geração das páginas</source>
            <translation>Stop generating the pages</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Gerando página %1...</source>
            <translation>Generating page %1...</translation>
        </message>
        <message>
            <source>Geração cancelada: %1 página(s)</source>
            <translation>Generation cancelled: %1 page(s)</translation>
        </message>
        <message>
            <source>Salvar PDF</source>
            <translation>Save PDF</translation>
        </message>
        <message>
            <source>Arquivos PDF (*.pdf)</source>
            <translation>PDF files (*.pdf)</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Report exported successfully</translation>
        </message>
    </context>
    <context>
        <name>TF_Print_Form5</name>
        <message>
            <source>Relatorio</source>
            <translation>Report</translation>
        </message>
        <message>
            <source>Exibir o relatório em vídeo</source>
            <translation>Show the report on screen</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>Pre&amp;view</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xport</translation>
        </message>
        <message>
            <source>Enviar E-mail</source>
            <translation>Send E-mail</translation>
        </message>
        <message>
            <source>&amp;Envia</source>
            <translation>&amp;Send</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>O Arquivo informado já existe. &#xd;
Deseja sobrescrever o arquivo existente?</source>
            <translation>The File entered already exists. &#xd;
Overwrite the existing file?</translation>
        </message>
        <message>
            <source>Não há dados para exportar</source>
            <translation>There is no data to export</translation>
        </message>
        <message>
            <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
            <translation>Error Generating the File! Please check that Office or OpenOffice is installed.</translation>
        </message>
        <message>
            <source>Exportação concluída! &#xd;
Deseja visualizar a planilha?</source>
            <translation>Export finished! &#xd;
View the spreadsheet?</translation>
        </message>
        <message>
            <source>.:: Processo Concluído ::.</source>
            <translation>.:: Process Finished ::.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.&#xd;
Verifique se algum destes softwares estão instalado!</source>
            <translation>Could not start Microsoft Excel or OpenOffice.&#xd;
Check that one of them is installed!</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>Não há relatório para exportar</source>
            <translation>There is no report to export</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Report exported successfully</translation>
        </message>
    </context>
    <context>
        <name>TF_RDprintPreview</name>
        <message>
            <source>Visualização</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
    </context>
    <context>
        <name>TF_RDprintSetup</name>
        <message>
            <source>Configurar Impressão</source>
            <translation>Print Setup</translation>
        </message>
        <message>
            <source>Impressora</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>Cópias</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>Visualizar antes de imprimir</source>
            <translation>Preview before printing</translation>
        </message>
    </context>
    <context>
        <name>TF_RelatorioExportar</name>
        <message>
            <source>Exportar</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Salvar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>&amp;Salvar</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Caminho</source>
            <translation>Path</translation>
        </message>
        <message>
            <source>Escolher o arquivo</source>
            <translation>Choose the file</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>PDF</source>
            <translation>PDF</translation>
        </message>
        <message>
            <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
            <translation>The path to save the file was not entered. Please check!</translation>
        </message>
    </context>
    <context>
        <name>TF_TabelaDescontoDetalhe</name>
        <message>
            <source>Tabela Desconto Detalhe</source>
            <translation>Discount Table Detail</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Initial Weight</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Final Weight</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typing</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Discount</translation>
        </message>
    </context>
    <context>
        <name>korva_db</name>
        <message>
            <source>&quot;%1&quot; não é um número.</source>
            <translation>&quot;%1&quot; is not a number.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é um número válido: o ponto separa os milhares em grupos de três algarismos e a vírgula separa os decimais (1.500,25).</source>
            <translation>&quot;%1&quot; is not a valid number: the dot separates the thousands in groups of three digits and the comma separates the decimals (1.500,25).</translation>
        </message>
        <message>
            <source>O número &quot;%1&quot; está fora do limite.</source>
            <translation>The number &quot;%1&quot; is out of range.</translation>
        </message>
        <message>
            <source>O campo %1 aceita no máximo %2 caracteres (o texto informado tem %3).</source>
            <translation>The field %1 takes at most %2 characters (the text typed has %3).</translation>
        </message>
        <message>
            <source>O registro está sendo alterado por outro usuário. Tente novamente!</source>
            <translation>The record is being changed by another user. Try again!</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, o registro %1 foi alterado ou excluído por outro usuário!</source>
            <translation>WARNING! Operation Cancelled, record %1 was changed or deleted by another user!</translation>
        </message>
        <message>
            <source>a consulta não lê a versão do registro (%1)</source>
            <translation>the query does not read the row version (%1)</translation>
        </message>
        <message>
            <source>a instrução de %1 não confere a versão do registro (:%2)</source>
            <translation>the %1 statement does not check the row version (:%2)</translation>
        </message>
        <message>
            <source>a instrução de %1 não devolve a nova versão do registro (%2)</source>
            <translation>the %1 statement does not return the new row version (%2)</translation>
        </message>
        <message>
            <source>'%1' não é um número válido</source>
            <translation>'%1' is not a valid number</translation>
        </message>
        <message>
            <source>O valor %1 está fora dos limites de um número inteiro</source>
            <translation>The value %1 is out of the range of an integer</translation>
        </message>
        <message>
            <source>O texto informado contém o caractere nulo</source>
            <translation>The text given holds the null character</translation>
        </message>
        <message>
            <source>Banco de dados '%1' não encontrado</source>
            <translation>Database '%1' not found</translation>
        </message>
        <message>
            <source>Conexão com o banco de dados não informada</source>
            <translation>No database connection given</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados não está aberta: %1</source>
            <translation>The connection to the database is not open: %1</translation>
        </message>
        <message>
            <source>Não foi possível conectar de novo ao banco de dados: %1</source>
            <translation>Could not reconnect to the database: %1</translation>
        </message>
        <message>
            <source>Não foi possível conectar ao banco de dados: %1</source>
            <translation>Could not connect to the database: %1</translation>
        </message>
        <message>
            <source>Banco de dados '%1' não está conectado</source>
            <translation>Database '%1' is not connected</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida.</source>
            <translation>The connection to the database was lost.</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida: %1</source>
            <translation>The connection to the database was lost: %1</translation>
        </message>
        <message>
            <source>Já existe uma transação aberta neste banco de dados</source>
            <translation>A transaction is already open on this database</translation>
        </message>
        <message>
            <source>A transação foi desfeita pelo servidor.</source>
            <translation>The server rolled the transaction back.</translation>
        </message>
        <message>
            <source>Não há transação aberta</source>
            <translation>No transaction is open</translation>
        </message>
        <message>
            <source>'%1' não é um valor válido para o campo '%2'</source>
            <translation>'%1' is not a valid value for field '%2'</translation>
        </message>
        <message>
            <source>O valor %1 está fora dos limites do campo '%2'</source>
            <translation>The value %1 is out of the range of field '%2'</translation>
        </message>
        <message>
            <source>'%1' não é um número inteiro válido</source>
            <translation>'%1' is not a valid integer</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <translation>'%1' is not a valid date</translation>
        </message>
        <message>
            <source>O campo '%1' não aceita o caractere nulo</source>
            <translation>Field '%1' does not take the null character</translation>
        </message>
        <message>
            <source>Não é possível incluir campos com o conjunto de dados aberto</source>
            <translation>Cannot add fields to an open dataset</translation>
        </message>
        <message>
            <source>Campo '%1' duplicado</source>
            <translation>Duplicate field '%1'</translation>
        </message>
        <message>
            <source>%1: Campo '%2' não encontrado</source>
            <translation>%1: Field '%2' not found</translation>
        </message>
        <message>
            <source>%1: Operação não permitida com o conjunto de dados fechado</source>
            <translation>%1: Cannot perform this operation on a closed dataset</translation>
        </message>
        <message>
            <source>Campo '%1' não pode ser alterado</source>
            <translation>Field '%1' cannot be modified</translation>
        </message>
        <message>
            <source>%1: O conjunto de dados não está em modo de edição ou inserção</source>
            <translation>%1: Dataset not in edit or insert mode</translation>
        </message>
        <message>
            <source>Registro não encontrado</source>
            <translation>Record not found</translation>
        </message>
        <message>
            <source>Não é possível alterar um conjunto de dados somente leitura</source>
            <translation>Cannot modify a read-only dataset</translation>
        </message>
        <message>
            <source>Campo '%1' deve ter um valor</source>
            <translation>Field '%1' must have a value</translation>
        </message>
        <message>
            <source>Não é possível excluir: conjunto de dados vazio</source>
            <translation>Cannot delete: the dataset is empty</translation>
        </message>
        <message>
            <source>%1: não há instruções de atualização</source>
            <translation>%1: there are no update statements</translation>
        </message>
        <message>
            <source>Parâmetro '%1' não encontrado</source>
            <translation>Parameter '%1' not found</translation>
        </message>
        <message>
            <source>%1: instrução de atualização não definida</source>
            <translation>%1: update statement not defined</translation>
        </message>
        <message>
            <source>Campo '%1' não encontrado</source>
            <translation>Field '%1' not found</translation>
        </message>
        <message>
            <source>Parâmetro '%1': %2</source>
            <translation>Parameter '%1': %2</translation>
        </message>
        <message>
            <source>%1: a instrução não retorna registros</source>
            <translation>%1: the statement returns no records</translation>
        </message>
        <message>
            <source>%1: a instrução da página não lê o parâmetro '%2'</source>
            <translation>%1: the page statement does not read the parameter '%2'</translation>
        </message>
        <message>
            <source>o campo %1 aceita só números inteiros</source>
            <translation>the field %1 takes whole numbers only</translation>
        </message>
        <message>
            <source>o campo %1 não tem um valor decimal: &apos;%2&apos;</source>
            <translation>the field %1 has no decimal value: &apos;%2&apos;</translation>
        </message>
        <message>
            <source>valor decimal fora do limite</source>
            <translation>decimal value out of range</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraItens</name>
        <message>
            <source>Itens da Compra de Gado</source>
            <translation>Cattle Purchase Items</translation>
        </message>
        <message>
            <source>Raça</source>
            <translation>Breed</translation>
        </message>
        <message>
            <source>Pesquisa Raça</source>
            <translation>Search Breed</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Search Species</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Average Weight</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Comissáo (%)</source>
            <translation>Commission (%)</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Payment Terms</translation>
        </message>
        <message>
            <source>A vista</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>A prazo</source>
            <translation>Term</translation>
        </message>
        <message>
            <source>Justificativa</source>
            <translation>Justification</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>TF_DisponibilidadeCaixaDetalhe</name>
        <message>
            <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
            <translation>Cash Availability Details for the Next 7 Business Days</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Base Date</translation>
        </message>
        <message>
            <source>Valor a Pagar</source>
            <translation>Amount to Pay</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Caixa Previsto</source>
            <translation>Expected Cash</translation>
        </message>
        <message>
            <source>Valor Comprado</source>
            <translation>Amount Bought</translation>
        </message>
        <message>
            <source>Valor Faturado</source>
            <translation>Amount Invoiced</translation>
        </message>
        <message>
            <source>Total a Pagar</source>
            <translation>Total to Pay</translation>
        </message>
        <message>
            <source>Realizado </source>
            <translation>Realized </translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Cash Available</translation>
        </message>
        <message>
            <source>Alçada Compra</source>
            <translation>Purchase Limit</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>Ordem Compra Inserir Tabela Desconto</source>
            <translation>Purchase Order Insert Discount Table</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Pesquisa Espécie (F3)</source>
            <translation>Search Species (F3)</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Pesquisa Classificação (F3)</source>
            <translation>Search Classification (F3)</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typification</translation>
        </message>
        <message>
            <source>Pesquisa Tipificação (F3)</source>
            <translation>Search Typification (F3)</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>Pesquisa Qualidade (F3)</source>
            <translation>Search Quality (F3)</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>&amp;Confirma</source>
            <translation>&amp;Confirm</translation>
        </message>
        <message>
            <source>Gerar os registros da tabela de desconto</source>
            <translation>Generate the discount table rows</translation>
        </message>
    </context>
    <context>
        <name>TF_TabelaDescontoDetalhe</name>
        <message>
            <source>Tabela Desconto Detalhe</source>
            <translation>Discount Table Detail</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Initial Weight</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Final Weight</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typification</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Discount</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesoVivoLote</name>
        <message>
            <source>Alterar Negociação Peso Vivo</source>
            <translation>Change Live-Weight Negotiation</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesoVivoLote</name>
        <message>
            <source>Peso Origem</source>
            <translation>Origin Weight</translation>
        </message>
        <message>
            <source>Abate</source>
            <translation>Slaughter</translation>
        </message>
        <message>
            <source>Rendimento (%)</source>
            <translation>Yield (%)</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Fazenda</source>
            <translation>Farm</translation>
        </message>
        <message>
            <source>Desconto (Kg)</source>
            <translation>Discount (Kg)</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Net</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negotiated</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Actual</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPrecoContratual</name>
        <message>
            <source>Contrato</source>
            <translation>Contract</translation>
        </message>
        <message>
            <source>Vigência</source>
            <translation>Validity</translation>
        </message>
        <message>
            <source>à</source>
            <translation>to</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Média de Indicadores</source>
            <translation>Indicator Average</translation>
        </message>
        <message>
            <source>Indicadores referente aos último</source>
            <translation>Indicators of the last</translation>
        </message>
        <message>
            <source>dias úteis anteriores à data de abate</source>
            <translation>business days before the slaughter date</translation>
        </message>
        <message>
            <source>Média Indicadores</source>
            <translation>Indicator Average</translation>
        </message>
        <message>
            <source>Peso Aplicado</source>
            <translation>Applied Weight</translation>
        </message>
        <message>
            <source>Média Hedge</source>
            <translation>Hedge Average</translation>
        </message>
        <message>
            <source>Contratos HEDGE</source>
            <translation>HEDGE Contracts</translation>
        </message>
        <message>
            <source>Adicionar</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Valor Arroba para Faturamento</source>
            <translation>Arroba Value for Invoicing</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Ajuste Prazo</source>
            <translation>Term Adjustment</translation>
        </message>
        <message>
            <source>Ajuste Funrural</source>
            <translation>Funrural Adjustment</translation>
        </message>
        <message>
            <source>Valor Acerto (à Vista)</source>
            <translation>Settlement Value (Cash)</translation>
        </message>
        <message>
            <source>Liberar Acerto</source>
            <translation>Release Settlement</translation>
        </message>
        <message>
            <source>R$</source>
            <translation>R$</translation>
        </message>
        <message>
            <source>@</source>
            <translation>@</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPrecoContratual</name>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Índice</source>
            <translation>Index</translation>
        </message>
        <message>
            <source>Região</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>Macho</source>
            <translation>Male</translation>
        </message>
        <message>
            <source>Aplicado</source>
            <translation>Applied</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negotiation</translation>
        </message>
        <message>
            <source>Valor@</source>
            <translation>Value@</translation>
        </message>
        <message>
            <source>Peso@</source>
            <translation>Weight@</translation>
        </message>
        <message>
            <source>Liberar Acerto</source>
            <translation>Release Settlement</translation>
        </message>
        <message>
            <source>Desfazer Liberação Acerto</source>
            <translation>Undo Settlement Release</translation>
        </message>
    </context>
    <context>
        <name>TCF_NegociacaoMercadoFuturo</name>
        <message>
            <source>Mercado Futuro</source>
            <translation>Futures Market</translation>
        </message>
        <message>
            <source>Negociação Mercado Futuro</source>
            <translation>Futures Market Negotiation</translation>
        </message>
    </context>
    <context>
        <name>TF_CEP</name>
        <message>
            <source>Pesquisa CEP</source>
            <translation>Postal Code Search</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Município</source>
            <translation>City</translation>
        </message>
        <message>
            <source>Endereço</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Bairro</source>
            <translation>District</translation>
        </message>
        <message>
            <source>Limitar ao máximo </source>
            <translation>Limit to at most </translation>
        </message>
        <message>
            <source> Resultados</source>
            <translation> results</translation>
        </message>
        <message>
            <source>CEP</source>
            <translation>Postal Code</translation>
        </message>
        <message>
            <source>Endereco</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Municipio</source>
            <translation>City</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraAdiantamento</name>
        <message>
            <source>Adiantamentos</source>
            <translation>Advances</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Espécie do Título</source>
            <translation>Title Species</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Commitment</translation>
        </message>
        <message>
            <source>Pesquisa Empenho</source>
            <translation>Search Commitment</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Pesquisa Local</source>
            <translation>Search Local</translation>
        </message>
        <message>
            <source>Deduzir do Acerto Final</source>
            <translation>Deduct from the Final Settlement</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Pesquisa Bancos</source>
            <translation>Search Banks</translation>
        </message>
        <message>
            <source>Tipo Favorecido</source>
            <translation>Payee Type</translation>
        </message>
        <message>
            <source>Pessoa Jurídica</source>
            <translation>Legal Entity</translation>
        </message>
        <message>
            <source>Pessoa Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <source>Boleto Bancário</source>
            <translation>Bank Slip</translation>
        </message>
        <message>
            <source>Tipo Chave Pix</source>
            <translation>PIX Key Type</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>PIX Key</translation>
        </message>
        <message>
            <source>Atualizar Conta no Cadastro do Fornecedor</source>
            <translation>Update the Account in the Supplier Record</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir o adiantamento</source>
            <translation>Print the advance</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraAdiantamentos</name>
        <message>
            <source>Inclui</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Inclui Adiantamento na Ordem de Compra</source>
            <translation>Add an Advance to the Purchase Order</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Altera Adiantamento da Ordem de Compra</source>
            <translation>Change an Advance of the Purchase Order</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Exclui Adiantamento da Ordem de Compra</source>
            <translation>Delete an Advance of the Purchase Order</translation>
        </message>
        <message>
            <source>Gera Título</source>
            <translation>Create Title</translation>
        </message>
        <message>
            <source>Imprimir Recibo</source>
            <translation>Print Receipt</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Amount</translation>
        </message>
        <message>
            <source>Dedução no Acerto</source>
            <translation>Settlement Deduction</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraContasBancarias</name>
        <message>
            <source>Inclui</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Inclui Conta Bancária na Ordem de Compra</source>
            <translation>Add a Bank Account to the Purchase Order</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Exclui Conta Bancária da Ordem de Compra</source>
            <translation>Delete a Bank Account of the Purchase Order</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraContaFavorecido</name>
        <message>
            <source>Contas Bancárias do Favorecido</source>
            <translation>Payee's Bank Accounts</translation>
        </message>
        <message>
            <source> Favorecido </source>
            <translation> Payee </translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Pesquisa Bancos</source>
            <translation>Search Banks</translation>
        </message>
        <message>
            <source>Tipo Favorecido</source>
            <translation>Payee Type</translation>
        </message>
        <message>
            <source>Pessoa Jurídica</source>
            <translation>Legal Entity</translation>
        </message>
        <message>
            <source>Pessoa Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Save and close the window</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraAdiantamentos</name>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Deduzir</source>
            <translation>Deduct</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Gera Título</source>
            <translation>Create Title</translation>
        </message>
        <message>
            <source>Modifica Título</source>
            <translation>Change Title</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContasBancarias</name>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>DV</source>
            <translation>CD</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraLotesAbate</name>
        <message>
            <source>Observação para o Acerto</source>
            <translation>Note for the Settlement</translation>
        </message>
        <message>
            <source>Imprimir recibo único</source>
            <translation>Print a single receipt</translation>
        </message>
        <message>
            <source>Cancelar o Lote para o faturamento</source>
            <translation>Cancel the Lot for invoicing</translation>
        </message>
        <message>
            <source>Retornar o Lote para o faturamento</source>
            <translation>Return the Lot to invoicing</translation>
        </message>
        <message>
            <source>Altera Preços do Lote</source>
            <translation>Change Lot Prices</translation>
        </message>
        <message>
            <source>Gera Pesagem das Carcaças</source>
            <translation>Generate Carcass Weighings</translation>
        </message>
        <message>
            <source>Alterar Classificação</source>
            <translation>Change Classification</translation>
        </message>
        <message>
            <source>Libera Faturamento</source>
            <translation>Release Invoicing</translation>
        </message>
        <message>
            <source>Libera Ordem de Compra para o Faturamento.</source>
            <translation>Releases the Purchase Order for Invoicing.</translation>
        </message>
        <message>
            <source>Imprime Romaneio de Abate</source>
            <translation>Print Slaughter List</translation>
        </message>
        <message>
            <source>Imprimir Acerto</source>
            <translation>Print Settlement</translation>
        </message>
        <message>
            <source>Carcaças Abatidas</source>
            <translation>Slaughtered Carcasses</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Live Weight</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Gross Value</translation>
        </message>
        <message>
            <source>Cabeças</source>
            <translation>Heads</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Deduction</translation>
        </message>
        <message>
            <source>Bônus Fidelidade</source>
            <translation>Loyalty Bonus</translation>
        </message>
        <message>
            <source>Bônus U.E.</source>
            <translation>EU Bonus</translation>
        </message>
        <message>
            <source>Bônus Qualidade</source>
            <translation>Quality Bonus</translation>
        </message>
        <message>
            <source>Valor Líquido</source>
            <translation>Net Value</translation>
        </message>
        <message>
            <source>Valor Comissão</source>
            <translation>Commission</translation>
        </message>
        <message>
            <source>Escala de Abate</source>
            <translation>Slaughter Schedule</translation>
        </message>
        <message>
            <source>Altera Escala de Abate</source>
            <translation>Change Slaughter Schedule</translation>
        </message>
        <message>
            <source>Pesar no Balanção</source>
            <translation>Weigh on the Scale</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negotiation</translation>
        </message>
        <message>
            <source>Peso de Carcaça (Morto)</source>
            <translation>Carcass Weight (Dead)</translation>
        </message>
        <message>
            <source>2.3</source>
            <translation>2.3</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraLotesAbate</name>
        <message>
            <source>Lote</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Espécie(s)</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Qtde Recebida</source>
            <translation>Qty Received</translation>
        </message>
        <message>
            <source>Graxaria</source>
            <translation>Rendering</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Habilitado União Européia</source>
            <translation>EU Eligible</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Pesagem</source>
            <translation>Weighing</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Entry Invoice</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Clas.</source>
            <translation>Class.</translation>
        </message>
        <message>
            <source>Desc</source>
            <translation>Disc</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Tipif.</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Desc(%)</source>
            <translation>Disc(%)</translation>
        </message>
        <message>
            <source>Qualid</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>Idade</source>
            <translation>Age</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Peso Bruto</source>
            <translation>Gross Weight</translation>
        </message>
        <message>
            <source>Ras.</source>
            <translation>Trc.</translation>
        </message>
        <message>
            <source>Bônus</source>
            <translation>Bonus</translation>
        </message>
        <message>
            <source>Peso Líq.(Kg)</source>
            <translation>Net Wt.(Kg)</translation>
        </message>
        <message>
            <source>Desc(Kg)</source>
            <translation>Disc(Kg)</translation>
        </message>
        <message>
            <source>Espécie Pauta</source>
            <translation>Schedule Species</translation>
        </message>
        <message>
            <source>Espécie Nota</source>
            <translation>Invoice Species</translation>
        </message>
        <message>
            <source>Valor Base</source>
            <translation>Base Value</translation>
        </message>
        <message>
            <source>Bônus/Desconto</source>
            <translation>Bonus/Discount</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Habilitação</source>
            <translation>Eligibility</translation>
        </message>
        <message>
            <source>Unit. Negociado</source>
            <translation>Negotiated Unit</translation>
        </message>
        <message>
            <source>Unit. Calculado</source>
            <translation>Calculated Unit</translation>
        </message>
        <message>
            <source>Unit. Ajustado</source>
            <translation>Adjusted Unit</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Vlr.Funrural</source>
            <translation>Funrural</translation>
        </message>
        <message>
            <source>% Esp.</source>
            <translation>% Spc.</translation>
        </message>
        <message>
            <source>% Total</source>
            <translation>% Total</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Gross Value</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Libera Ordem de Compra para o Faturamento.</source>
            <translation>Releases the Purchase Order for Invoicing.</translation>
        </message>
        <message>
            <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
            <translation>Undoes the Release of the Purchase Order for Invoicing.</translation>
        </message>
        <message>
            <source>&amp;Detalhe</source>
            <translation>&amp;Detail</translation>
        </message>
        <message>
            <source>Visualizar Tudo</source>
            <translation>Show All</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesoVivo</name>
        <message>
            <source>Peso Origem</source>
            <translation>Origin Weight</translation>
        </message>
        <message>
            <source>Peso Líquido Balanção</source>
            <translation>Scale Net Weight</translation>
        </message>
        <message>
            <source>Rendimento Negociado</source>
            <translation>Negotiated Yield</translation>
        </message>
        <message>
            <source>Rendimento Real</source>
            <translation>Actual Yield</translation>
        </message>
        <message>
            <source>Quebra de Peso em Viagem por Cb</source>
            <translation>Travel Weight Loss per Head</translation>
        </message>
        <message>
            <source>Quebra / Sobra por Cabeça</source>
            <translation>Shortfall / Surplus per Head</translation>
        </message>
        <message>
            <source>Prejuízo / Lucro no Lote</source>
            <translation>Loss / Profit on the Lot</translation>
        </message>
        <message>
            <source>Aumento / Redução do Custo</source>
            <translation>Cost Increase / Reduction</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
    </context>
    <context>
        <name>TCF_PesquisaBase</name>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Table</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_PesquisaColunas</name>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Upper case</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>&amp;Lower case</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Exact</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Ending with</translation>
        </message>
    </context>
    <context>
        <name>TF_AutenticaSenha</name>
        <message>
            <source>Autenticação da Senha de Email</source>
            <translation>E-mail Password Authentication</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Lembrar Senha</source>
            <translation>Remember Password</translation>
        </message>
        <message>
            <source>&amp;Confirmar</source>
            <translation>&amp;Confirm</translation>
        </message>
        <message>
            <source>Confirmar a Senha</source>
            <translation>Confirm the Password</translation>
        </message>
        <message>
            <source>C&amp;ancelar</source>
            <translation>C&amp;ancel</translation>
        </message>
        <message>
            <source>Fechar a tela cancelando o processo</source>
            <translation>Close the window cancelling the process</translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>Mensagem</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
    </context>
    <context>
        <name>TF_FiltroGlobal</name>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criteria</translation>
        </message>
        <message>
            <source>Campos disponíveis</source>
            <translation>Available fields</translation>
        </message>
        <message>
            <source>Critério</source>
            <translation>Criteria</translation>
        </message>
        <message>
            <source>Operadores</source>
            <translation>Operators</translation>
        </message>
        <message>
            <source>=</source>
            <translation>=</translation>
        </message>
        <message>
            <source>&lt;&gt;</source>
            <translation>&lt;&gt;</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>&lt;=</source>
            <translation>&lt;=</translation>
        </message>
        <message>
            <source>&gt;=</source>
            <translation>&gt;=</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>E</source>
            <translation>AND</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>OR</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>)</source>
            <translation>)</translation>
        </message>
        <message>
            <source>&amp;Limpar</source>
            <translation>&amp;Clear</translation>
        </message>
        <message>
            <source>&amp;Restaurar</source>
            <translation>&amp;Restore</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Classificar por</source>
            <translation>Sort by</translation>
        </message>
        <message>
            <source>&amp;Adiciona &gt;&gt;</source>
            <translation>&amp;Add &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; &amp;Remove</source>
            <translation>&lt;&lt; &amp;Remove</translation>
        </message>
        <message>
            <source>Decrescente</source>
            <translation>Descending</translation>
        </message>
    </context>
    <context>
        <name>TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criteria</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operator</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
    </context>
    <context>
        <name>TF_JustificativaOrdemCompraGado</name>
        <message>
            <source>Justificativa Ordem de Compra Gado</source>
            <translation>Cattle Purchase Order Justification</translation>
        </message>
        <message>
            <source>&amp;Gravar</source>
            <translation>&amp;Save</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraJustificativaPreco</name>
        <message>
            <source>Justifique Negociação Acima da Tabela de Preços</source>
            <translation>Justify Negotiation Above the Price Table</translation>
        </message>
        <message>
            <source>&amp;Confirmar</source>
            <translation>&amp;Confirm</translation>
        </message>
        <message>
            <source>C&amp;ancelar</source>
            <translation>C&amp;ancel</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Close the window</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Search Mode:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Searches the content of the field</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Searches the start of the field</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Searches the end of the field</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Unselect All</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invert Selection</translation>
        </message>
    </context>
    <context>
        <name>TF_ProcessarContabilizacaoInconsistencia</name>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Accounting Inconsistencies</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Print the report</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>TF_SEFAZ</name>
        <message>
            <source>Consulta Cadastro</source>
            <translation>Registry Check</translation>
        </message>
        <message>
            <source>UF:</source>
            <translation>State:</translation>
        </message>
        <message>
            <source>Selecione a UF do cadastro que deseja consultar e clique em "Prosseguir".</source>
            <translation>Choose the state of the registration to check and click "Proceed".</translation>
        </message>
        <message>
            <source>&amp;Prosseguir</source>
            <translation>&amp;Proceed</translation>
        </message>
        <message>
            <source>Nome:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Endereço:</source>
            <translation>Address:</translation>
        </message>
        <message>
            <source>Endereço referente ao CEP:</source>
            <translation>Address of the postal code:</translation>
        </message>
        <message>
            <source>CEP:</source>
            <translation>Postal code:</translation>
        </message>
        <message>
            <source>C&amp;onfirmar</source>
            <translation>C&amp;onfirm</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheItens</name>
        <message>
            <source>Cabeças</source>
            <translation>Head</translation>
        </message>
        <message>
            <source>Total Compra</source>
            <translation>Purchase Total</translation>
        </message>
        <message>
            <source>Inclui Item na Ordem de Compra</source>
            <translation>Add Item to the Purchase Order</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Altera Item da Ordem de Compra</source>
            <translation>Change Item of the Purchase Order</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Exclui Item da Ordem de Compra</source>
            <translation>Delete Item of the Purchase Order</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Espécie do Gado</source>
            <translation>Cattle Species</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Average Weight</translation>
        </message>
        <message>
            <source>Valor Pauta</source>
            <translation>Official Value</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Situação Preço</source>
            <translation>Price Status</translation>
        </message>
        <message>
            <source>Comissão (%)</source>
            <translation>Commission (%)</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheItens</name>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Espécie do Gado</source>
            <translation>Cattle Species</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Average Weight</translation>
        </message>
        <message>
            <source>Valor Pauta</source>
            <translation>Official Value</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Unit Price</translation>
        </message>
        <message>
            <source>Situação Preço</source>
            <translation>Price Status</translation>
        </message>
        <message>
            <source>Comissão (%)</source>
            <translation>Commission (%)</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Tabela</source>
            <translation>Table</translation>
        </message>
        <message>
            <source>Vigência</source>
            <translation>Validity</translation>
        </message>
        <message>
            <source>Prazo Pagamento</source>
            <translation>Payment Term</translation>
        </message>
        <message>
            <source>dias</source>
            <translation>days</translation>
        </message>
        <message>
            <source>Preços</source>
            <translation>Prices</translation>
        </message>
        <message>
            <source>Altera Preço Negociado</source>
            <translation>Change Negotiated Price</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Tolerância</source>
            <translation>Tolerance</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negotiated</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Table</translation>
        </message>
        <message>
            <source>Tolerância</source>
            <translation>Tolerance</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negotiated</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>Inclui Forma de Pagamento</source>
            <translation>Add Payment Form</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Exclui Forma de Pagamento</source>
            <translation>Delete Payment Form</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Disponibilidade de Caixa</source>
            <translation>Cash Availability</translation>
        </message>
        <message>
            <source>Caixa</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Vencimento Previsto</source>
            <translation>Expected Due Date</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>Valor da Parcela</source>
            <translation>Installment Value</translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Available Cash</translation>
        </message>
        <message>
            <source>Status Cx</source>
            <translation>Cash Status</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Vencimento Previsto</source>
            <translation>Expected Due Date</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>Valor da Parcela</source>
            <translation>Installment Value</translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Available Cash</translation>
        </message>
        <message>
            <source>Status Cx</source>
            <translation>Cash Status</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheTabelaDesconto</name>
        <message>
            <source>Incluir registros da tabela de desconto da empresa</source>
            <translation>Add rows of the company's discount table</translation>
        </message>
        <message>
            <source>Incluir</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Alterar o % de desconto do registro</source>
            <translation>Change the row's discount %</translation>
        </message>
        <message>
            <source>Alterar</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Initial Weight</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Final Weight</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typification</translation>
        </message>
        <message>
            <source>Descrição Tipificação</source>
            <translation>Typification Description</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Discount</translation>
        </message>
        <message>
            <source>Data Alteração</source>
            <translation>Change Date</translation>
        </message>
        <message>
            <source>Usuário Alteração</source>
            <translation>Changed By</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Creation Date</translation>
        </message>
        <message>
            <source>Usuário Criação</source>
            <translation>Created By</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheTabelaDesconto</name>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Classification</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Initial Weight</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Final Weight</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typification</translation>
        </message>
        <message>
            <source>Descrição Tipificação</source>
            <translation>Typification Description</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Discount</translation>
        </message>
        <message>
            <source>Data Alteração</source>
            <translation>Change Date</translation>
        </message>
        <message>
            <source>Usuário Alteração</source>
            <translation>Changed By</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Creation Date</translation>
        </message>
        <message>
            <source>Usuário Criação</source>
            <translation>Created By</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraFecharPrevisaoEscala</name>
        <message>
            <source>Fechar Previsão de Abate</source>
            <translation>Close Slaughter Forecast</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>&amp;Fechar Escala</source>
            <translation>&amp;Close Schedule</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraReprogramar</name>
        <message>
            <source>Reprogramar para Nova Data de Abate</source>
            <translation>Reschedule to a New Slaughter Date</translation>
        </message>
        <message>
            <source>Nova Data de Abate</source>
            <translation>New Slaughter Date</translation>
        </message>
        <message>
            <source>Data Embarque</source>
            <translation>Shipping Date</translation>
        </message>
        <message>
            <source>&amp;Reprogramar</source>
            <translation>&amp;Reschedule</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Close the window</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form</name>
        <message>
            <source>&amp;Salir</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Cerra la pantalla</source>
            <translation>Close the window</translation>
        </message>
    </context>
    <context>
        <name>TF_Consult_Form5</name>
        <message>
            <source>Fechar a janela</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Find a record</translation>
        </message>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Details</translation>
        </message>
        <message>
            <source>Exibir detalhes do item selecionado</source>
            <translation>Show the details of the selected item</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprimir os dados da consulta</source>
            <translation>Print the query data</translation>
        </message>
        <message>
            <source>&amp;Gráfico</source>
            <translation>&amp;Chart</translation>
        </message>
        <message>
            <source>Exibir o gráfico da consulta</source>
            <translation>Show the query chart</translation>
        </message>
    </context>
    <context>
        <name>TFilter5</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TFilter</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContaFavorecido</name>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Save and close the window</translation>
        </message>
    </context>
    <context>
        <name>TF_Pesquisa5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
    </context>
    <context>
        <name>TF_LoginOrdemCompra</name>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesquisa</name>
        <message>
            <source>&lt;Todos&gt;</source>
            <translation>&lt;All&gt;</translation>
        </message>
    </context>
    <context>
        <name>TF_GeraPesagemCarcaca</name>
        <message>
            <source>Atenção! Pesagens desta geração foram alteradas ou excluídas depois dela e o processo não pode ser desfeito. Verifique!</source>
            <translation>Attention! Weighings of this run were changed or deleted after it and the process cannot be undone. Please check!</translation>
        </message>
        <message>
            <source>Gera Pesagem das Carcaças</source>
            <translation>Generate Carcass Weighings</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Purchase Order</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Quantidade Cabeças</source>
            <translation>Number of Heads</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Pesquisa Espécie Gado</source>
            <translation>Search Cattle Species</translation>
        </message>
        <message>
            <source>Média</source>
            <translation>Average</translation>
        </message>
        <message>
            <source>Kg</source>
            <translation>Kg</translation>
        </message>
        <message>
            <source>&amp;Executa</source>
            <translation>&amp;Run</translation>
        </message>
        <message>
            <source>Gera as pesagens das carcaças do lote</source>
            <translation>Generate the carcass weighings of the lot</translation>
        </message>
        <message>
            <source>&amp;Desfazer</source>
            <translation>&amp;Undo</translation>
        </message>
        <message>
            <source>Desfaz a última geração de pesagens</source>
            <translation>Undo the last weighing generation</translation>
        </message>
        <message>
            <source>Sair do programa</source>
            <translation>Exit the program</translation>
        </message>
        <message>
            <source>É necessário informar os parâmetros!</source>
            <translation>The parameters must be entered!</translation>
        </message>
        <message>
            <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
            <translation>Generate weighings for the selected lot?</translation>
        </message>
        <message>
            <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
            <translation>The selected lot already has weighings. Replace them?</translation>
        </message>
        <message>
            <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
            <translation>The value exceeds the number of heads in the lot!</translation>
        </message>
        <message>
            <source>Processamento Concluído com Sucesso! </source>
            <translation>Processing completed successfully! </translation>
        </message>
        <message>
            <source>Deseja Desfazer o Processo? </source>
            <translation>Undo the process? </translation>
        </message>
        <message>
            <source>Atenção! Uma substituição de pesagens não pode ser desfeita.</source>
            <translation>Attention! A replacement of weighings cannot be undone.</translation>
        </message>
    </context>
    <context>
        <name>TF_ReclassificacaoPesagens</name>
        <message>
            <source>Reclassificação Pesagens</source>
            <translation>Weighing Reclassification</translation>
        </message>
        <message>
            <source>Pesagens</source>
            <translation>Weighings</translation>
        </message>
        <message>
            <source>... Aguarde atualizando registros para precificação do lote</source>
            <translation>... Please wait, updating records for the lot's pricing</translation>
        </message>
        <message>
            <source>&amp;Confirmar Alterações</source>
            <translation>&amp;Confirm Changes</translation>
        </message>
        <message>
            <source>&amp;Encerrar Lote</source>
            <translation>&amp;Close Lot</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Seq.</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Typification</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>Peso Banda A</source>
            <translation>Side A Weight</translation>
        </message>
        <message>
            <source>Peso Banda B</source>
            <translation>Side B Weight</translation>
        </message>
        <message>
            <source>Peso Total</source>
            <translation>Total Weight</translation>
        </message>
        <message>
            <source>Classificação Pesagem</source>
            <translation>Weighing Classification</translation>
        </message>
        <message>
            <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
            <translation>Species is a required field. Please check!</translation>
        </message>
        <message>
            <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
            <translation>Typification is a required field. Please check!</translation>
        </message>
        <message>
            <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
            <translation>Quality is a required field. Please check!</translation>
        </message>
        <message>
            <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
            <translation>Typification is a required field. Please check!</translation>
        </message>
        <message>
            <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
            <translation>Weighing classification is a required field. Please check!</translation>
        </message>
        <message>
            <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
            <translation>The changes made will not be saved. Do you really want to leave?</translation>
        </message>
        <message>
            <source>Carcaças Abatidas atualizadas com Sucesso!</source>
            <translation>Slaughtered carcasses updated successfully!</translation>
        </message>
        <message>
            <source>Deseja Encerrar o Lote?</source>
            <translation>Close the lot?</translation>
        </message>
        <message>
            <source>Atenção!
Este Lote já foi encerrado.</source>
            <translation>Attention!
This lot has already been closed.</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
    </context>
    <context>
        <name>TCF_AlteraEscalaAbate</name>
        <message>
            <source>Altera Escala de Abate</source>
            <translation>Change Slaughter Schedule</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Production Line</translation>
        </message>
        <message>
            <source>Data do Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>Adianta Ordem de Abate do Lote Selecinado</source>
            <translation>Move the selected lot earlier in the slaughter order</translation>
        </message>
        <message>
            <source>Retarda a Sequência de Abate do Lote Selecionado</source>
            <translation>Move the selected lot later in the slaughter sequence</translation>
        </message>
        <message>
            <source>Bois</source>
            <translation>Steers</translation>
        </message>
        <message>
            <source>Vacas</source>
            <translation>Cows</translation>
        </message>
        <message>
            <source>Total de Gado</source>
            <translation>Total Cattle</translation>
        </message>
        <message>
            <source>Total Previsto</source>
            <translation>Total Expected</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Curral</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>O. Compra</source>
            <translation>P. Order</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Qtd. Prevista</source>
            <translation>Expected Qty</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>O Lote não pode ser excluído.</source>
            <translation>The lot cannot be deleted.</translation>
        </message>
        <message>
            <source>Verifique na Escala do Abate a Alocação de Currais</source>
            <translation>Check the pen allocation in the slaughter schedule</translation>
        </message>
        <message>
            <source>O Lote já possui pesagens ou preços lançados.</source>
            <translation>The lot already has weighings or prices.</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Touros</source>
            <translation>Bulls</translation>
        </message>
        <message>
            <source>Ovinos</source>
            <translation>Sheep</translation>
        </message>
        <message>
            <source>Outros Machos</source>
            <translation>Other Males</translation>
        </message>
        <message>
            <source>Fêmeas</source>
            <translation>Females</translation>
        </message>
    </context>
    <context>
        <name>TCF_Acerto</name>
        <message>
            <source>Acerto</source>
            <translation>Settlement</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
    </context>
    <context>
        <name>TCF_AcertoDetalhe</name>
        <message>
            <source>Detalhe Acerto</source>
            <translation>Settlement Detail</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Pesquisa Pecuarista</source>
            <translation>Search Rancher</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Pesquisa Propriedade Rural</source>
            <translation>Search Rural Property</translation>
        </message>
        <message>
            <source>Faturamento</source>
            <translation>Invoicing</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Gross Value</translation>
        </message>
        <message>
            <source>ICMS Origem</source>
            <translation>Origin ICMS</translation>
        </message>
        <message>
            <source>NFP</source>
            <translation>Producer Invoice</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Deduction</translation>
        </message>
        <message>
            <source>Adiantamentos</source>
            <translation>Advances</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Net</translation>
        </message>
        <message>
            <source>IRRF</source>
            <translation>Income Tax</translation>
        </message>
        <message>
            <source>CSLL</source>
            <translation>Social Contribution</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Inclui Forma Pagamento</source>
            <translation>Add Payment Form</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Altera Forma Pagamento</source>
            <translation>Change Payment Form</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Exclui Forma Pagamento</source>
            <translation>Delete Payment Form</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Demonstrativo de ICMS</source>
            <translation>ICMS Statement</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>City</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Documentos</source>
            <translation>Documents</translation>
        </message>
        <message>
            <source>Forma</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Porcentagem</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
    </context>
    <context>
        <name>TCF_DetalheAcertoFormaPagamento</name>
        <message>
            <source>Itens do Acerto Forma de Pagamento</source>
            <translation>Settlement Payment Form Items</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Pesquisa Forma Pagamento</source>
            <translation>Search Payment Form</translation>
        </message>
        <message>
            <source>Espécie Título</source>
            <translation>Title Type</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Porcentagem</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Commitment</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Ordem Recebimento</source>
            <translation>Reception Order</translation>
        </message>
        <message>
            <source>Pesquisa Ordem Recebimento</source>
            <translation>Search Reception Order</translation>
        </message>
        <message>
            <source>Vincular Recebimento</source>
            <translation>Link Reception</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPropriedadeRecebimento</name>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Pesquisa Proprietários</source>
            <translation>Search Owners</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Pesquisa Propriedades Rurais</source>
            <translation>Search Rural Properties</translation>
        </message>
        <message>
            <source>Nº Monitoramento TAC</source>
            <translation>TAC Monitoring No.</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Request Monitoring</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraMonitoramentoTac</name>
        <message>
            <source>Nº Monitoramento TAC</source>
            <translation>TAC Monitoring No.</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Request Monitoring</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraMonitoramento</name>
        <message>
            <source>Solicitação</source>
            <translation>Request</translation>
        </message>
        <message>
            <source>Inserir</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Inserir Solicitação de Monitoramento</source>
            <translation>Insert Monitoring Request</translation>
        </message>
        <message>
            <source>Consultar</source>
            <translation>Query</translation>
        </message>
        <message>
            <source>Consultar Solicitação de Monitoramento</source>
            <translation>Query Monitoring Request</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoring</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalhePrioridadeMonitoramento</name>
        <message>
            <source>Prioridade Solicitação Monitoramento</source>
            <translation>Monitoring Request Priority</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Prioridade da Consulta</source>
            <translation>Query Priority</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urgent</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remarks</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraMonitoramento</name>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Request Monitoring</translation>
        </message>
        <message>
            <source>Consultar Monitoramento</source>
            <translation>Query Monitoring</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Bioma</source>
            <translation>Biome</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>Latitude</translation>
        </message>
        <message>
            <source>Longitude</source>
            <translation>Longitude</translation>
        </message>
        <message>
            <source>Coordenadas Alteradas</source>
            <translation>Changed Coordinates</translation>
        </message>
        <message>
            <source>Parecer</source>
            <translation>Opinion</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Anotações</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Latitude Decimal</source>
            <translation>Decimal Latitude</translation>
        </message>
        <message>
            <source>Longitude Decimal</source>
            <translation>Decimal Longitude</translation>
        </message>
        <message>
            <source>ID SMBA</source>
            <translation>SMBA ID</translation>
        </message>
        <message>
            <source>Comercialização</source>
            <translation>Trading</translation>
        </message>
        <message>
            <source>Data Partida</source>
            <translation>Batch Date</translation>
        </message>
        <message>
            <source>Usuário Partida</source>
            <translation>Batch User</translation>
        </message>
        <message>
            <source>Código Hash</source>
            <translation>Hash Code</translation>
        </message>
        <message>
            <source>Analise Cartográfica Complementar</source>
            <translation>Complementary Map Analysis</translation>
        </message>
        <message>
            <source>Analise Cartográfica Receber</source>
            <translation>Map Analysis to Receive</translation>
        </message>
        <message>
            <source>Arquivo Retorno NicePlanet</source>
            <translation>NicePlanet Result File</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Solicitar</source>
            <translation>&amp;Request</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhe</name>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Close Purchase Order</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancel Approval</translation>
        </message>
        <message>
            <source>Aprova Ordem Compra</source>
            <translation>Approve Purchase Order</translation>
        </message>
        <message>
            <source>Desfazer fechamento</source>
            <translation>Undo closing</translation>
        </message>
        <message>
            <source>Desfazer cancelamento</source>
            <translation>Undo cancellation</translation>
        </message>
        <message>
            <source>Desfazer aprovação</source>
            <translation>Undo approval</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraRecebimento</name>
        <message>
            <source>Recebimentos</source>
            <translation>Receptions</translation>
        </message>
        <message>
            <source>Gado Recebido</source>
            <translation>Cattle Received</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Carrier</translation>
        </message>
        <message>
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <source>Conferente</source>
            <translation>Checker</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Espécie Gado</source>
            <translation>Cattle Species</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Vincular Recebimento</source>
            <translation>Link Reception</translation>
        </message>
        <message>
            <source>Desfazer Vínculo</source>
            <translation>Undo Link</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloCompensacao</name>
        <message>
            <source>Adiantamento</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Title Value</translation>
        </message>
        <message>
            <source>Compensado</source>
            <translation>Offset</translation>
        </message>
        <message>
            <source>Ressarcido</source>
            <translation>Reimbursed</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Settlement Type</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Paid</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloConversao</name>
        <message>
            <source>Conversão</source>
            <translation>Conversion</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Títulos de Origem</source>
            <translation>Origin Titles</translation>
        </message>
        <message>
            <source>Títulos de Destino</source>
            <translation>Destination Titles</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloDocumento</name>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Vencimento Original</source>
            <translation>Original Due Date</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Pesquisa Moeda</source>
            <translation>Search Currency</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Abatimento</source>
            <translation>Rebate</translation>
        </message>
        <message>
            <source>Cotação Dia</source>
            <translation>Day's Rate</translation>
        </message>
        <message>
            <source>Multa %</source>
            <translation>Fine %</translation>
        </message>
        <message>
            <source>Multa</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>Mora %</source>
            <translation>Late Interest %</translation>
        </message>
        <message>
            <source>Mora Diária</source>
            <translation>Daily Late Interest</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Interest</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>Data Limite Desconto</source>
            <translation>Discount Deadline</translation>
        </message>
        <message>
            <source>Desconto Diário</source>
            <translation>Daily Discount</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Expenses</translation>
        </message>
        <message>
            <source>Taxa Boleto</source>
            <translation>Slip Fee</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <source>Nº Título Banco</source>
            <translation>Bank Title No.</translation>
        </message>
        <message>
            <source>Valor Atualizado</source>
            <translation>Updated Value</translation>
        </message>
        <message>
            <source>Valor Líquido</source>
            <translation>Net Value</translation>
        </message>
        <message>
            <source>Fechamento Câmbio</source>
            <translation>Exchange Closing</translation>
        </message>
        <message>
            <source>Valor Fechamento</source>
            <translation>Closing Value</translation>
        </message>
        <message>
            <source>Ordem de Venda</source>
            <translation>Sales Order</translation>
        </message>
        <message>
            <source>Pesquisa Ordem de Venda</source>
            <translation>Search Sales Order</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Observação Pagamento Eletrônico</source>
            <translation>Electronic Payment Remarks</translation>
        </message>
        <message>
            <source>Usuários</source>
            <translation>Users</translation>
        </message>
        <message>
            <source>Criação</source>
            <translation>Creation</translation>
        </message>
        <message>
            <source>Visto</source>
            <translation>Checked</translation>
        </message>
        <message>
            <source>Aprovação</source>
            <translation>Approval</translation>
        </message>
        <message>
            <source>Redirecionamento</source>
            <translation>Redirection</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloFavorecido</name>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Pesquisa Favorecido</source>
            <translation>Search Payee</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloHistoricoPagamento</name>
        <message>
            <source>Moeda Nacional</source>
            <translation>National Currency</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Atualizado</source>
            <translation>Updated</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Settled</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Cotação</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Câmbio</source>
            <translation>Exchange</translation>
        </message>
        <message>
            <source>Hoje</source>
            <translation>Today</translation>
        </message>
        <message>
            <source>Moeda Estrangeira</source>
            <translation>Foreign Currency</translation>
        </message>
        <message>
            <source>Legenda</source>
            <translation>Legend</translation>
        </message>
        <message>
            <source>Liquidação</source>
            <translation>Settlement</translation>
        </message>
        <message>
            <source>Estorno</source>
            <translation>Reversal</translation>
        </message>
        <message>
            <source>Im&amp;prime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Emissão : </source>
            <translation>Issued : </translation>
        </message>
        <message>
            <source>Empresa:</source>
            <translation>Company:</translation>
        </message>
        <message>
            <source>Fornecedor:</source>
            <translation>Supplier:</translation>
        </message>
        <message>
            <source>N° Título:</source>
            <translation>Title No.:</translation>
        </message>
        <message>
            <source>Valor:</source>
            <translation>Value:</translation>
        </message>
        <message>
            <source>Vencimento:</source>
            <translation>Due Date:</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar</name>
        <message>
            <source>Título a Pagar</source>
            <translation>Payable Title</translation>
        </message>
        <message>
            <source>E&amp;mpresa</source>
            <translation>Co&amp;mpany</translation>
        </message>
        <message>
            <source>&amp;Campo</source>
            <translation>&amp;Field</translation>
        </message>
        <message>
            <source>&amp;Operador</source>
            <translation>&amp;Operator</translation>
        </message>
        <message>
            <source>Co&amp;nteúdo</source>
            <translation>Co&amp;ntent</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Pesquisa (F9)</source>
            <translation>Search (F9)</translation>
        </message>
        <message>
            <source>Caixa</source>
            <translation>Case</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Upper Case</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>&amp;Lower Case</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Exact</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Abertos</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Liquidados</source>
            <translation>Settled</translation>
        </message>
        <message>
            <source>Vencidos</source>
            <translation>Overdue</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>&amp;Recibo</source>
            <translation>&amp;Receipt</translation>
        </message>
        <message>
            <source>Imprime o recibo de pagamento</source>
            <translation>Prints the payment receipt</translation>
        </message>
        <message>
            <source>Solicitação de C&amp;heque</source>
            <translation>C&amp;heque Request</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Título Pagar Detalhe</source>
            <translation>Payable Title Detail</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Search Company</translation>
        </message>
        <message>
            <source>Local Cobrança</source>
            <translation>Collection Place</translation>
        </message>
        <message>
            <source>Pesquisa Local de Cobrança</source>
            <translation>Search Collection Place</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Search Type</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Pesquisa Fornecedor</source>
            <translation>Search Supplier</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contract</translation>
        </message>
        <message>
            <source>Pesquisa Contrato</source>
            <translation>Search Contract</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Pesquisa Matrícula</source>
            <translation>Search Enrolment</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Financial Distribution</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Modalidade Pagamento</source>
            <translation>Payment Method</translation>
        </message>
        <message>
            <source>Histórico Pagamento</source>
            <translation>Payment History</translation>
        </message>
        <message>
            <source>Ocorrências</source>
            <translation>Occurrences</translation>
        </message>
        <message>
            <source>Anexos</source>
            <translation>Attachments</translation>
        </message>
        <message>
            <source>Nota Entrada</source>
            <translation>Entry Invoice</translation>
        </message>
        <message>
            <source>Histórico Cancelamento PagFor</source>
            <translation>PagFor Cancellation History</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversion</translation>
        </message>
        <message>
            <source>Títulos de Adiantamento</source>
            <translation>Advance Titles</translation>
        </message>
        <message>
            <source>Hist. Cancelamento Baixa</source>
            <translation>Settlement Cancellation Hist.</translation>
        </message>
        <message>
            <source>Histórico Aprovação</source>
            <translation>Approval History</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Entry Invoice Due Dates</translation>
        </message>
    </context>
    <context>
        <name>ListagemTitulos</name>
        <message>
            <source>Emp.</source>
            <translation>Co.</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Esp.</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Vr. Original</source>
            <translation>Orig. Amt.</translation>
        </message>
        <message>
            <source>Vr. Aberto</source>
            <translation>Open Amt.</translation>
        </message>
        <message>
            <source>Vr. Atualizado</source>
            <translation>Updated Amt.</translation>
        </message>
        <message>
            <source>Vr.Pago</source>
            <translation>Paid Amt.</translation>
        </message>
        <message>
            <source>Listagem de Títulos a Pagar</source>
            <translation>Payable Titles Listing</translation>
        </message>
        <message>
            <source>Abertos</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Liquidados</source>
            <translation>Settled</translation>
        </message>
        <message>
            <source>Vencidos</source>
            <translation>Overdue</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>Empresa: </source>
            <translation>Company: </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Usuário: </source>
            <translation>User: </translation>
        </message>
        <message>
            <source>Emissão: </source>
            <translation>Printed: </translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar</name>
        <message>
            <source>Pendente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Vistado</source>
            <translation>Checked</translation>
        </message>
        <message>
            <source>Título excluído por outro usuário!</source>
            <translation>Title deleted by another user!</translation>
        </message>
        <message>
            <source>Aprovado</source>
            <translation>Approved</translation>
        </message>
        <message>
            <source>Não Aprovado</source>
            <translation>Not Approved</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>Valor Atualizado</source>
            <translation>Updated Amount</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Amount Paid</translation>
        </message>
        <message>
            <source>Nº Título Banco</source>
            <translation>Bank Title No.</translation>
        </message>
        <message>
            <source>Vencto Original</source>
            <translation>Original Due Date</translation>
        </message>
        <message>
            <source>Liquidação</source>
            <translation>Settlement</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Settlement Type</translation>
        </message>
        <message>
            <source>Modalidade Pagamento</source>
            <translation>Payment Modality</translation>
        </message>
        <message>
            <source>Banco Pagamento</source>
            <translation>Payment Bank</translation>
        </message>
        <message>
            <source>Agência Pagamento</source>
            <translation>Payment Branch</translation>
        </message>
        <message>
            <source>Conta Corrente Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <source>Documento Pagamento</source>
            <translation>Payment Document</translation>
        </message>
        <message>
            <source>No. Ordem Venda</source>
            <translation>Sales Order No.</translation>
        </message>
        <message>
            <source>No. Referência Frigorífico</source>
            <translation>Plant Reference No.</translation>
        </message>
        <message>
            <source>No. Frigorífico Cliente</source>
            <translation>Customer Plant No.</translation>
        </message>
        <message>
            <source>Numero_Titulo</source>
            <translation>Title Number</translation>
        </message>
        <message>
            <source>Sequencial_Titulo_Pagar</source>
            <translation>Payable Title Key</translation>
        </message>
        <message>
            <source>Codigo_Especie</source>
            <translation>Kind Code</translation>
        </message>
        <message>
            <source>Numero_Titulo_Banco</source>
            <translation>Bank Title Number</translation>
        </message>
        <message>
            <source>Nome_Fantasia_Fornecedor</source>
            <translation>Supplier Trade Name</translation>
        </message>
        <message>
            <source>Data_Emissao</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Data_Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Data_Baixa</source>
            <translation>Settlement Date</translation>
        </message>
        <message>
            <source>Código Fornecedor</source>
            <translation>Supplier Code</translation>
        </message>
        <message>
            <source>No. Referência Frigorifico</source>
            <translation>Plant Reference No.</translation>
        </message>
        <message>
            <source>No. Referência Cliente</source>
            <translation>Customer Reference No.</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Containing</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Starting</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Ending</translation>
        </message>
        <message>
            <source>&lt;Todas&gt;</source>
            <translation>&lt;All&gt;</translation>
        </message>
        <message>
            <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
            <translation>Attention! Titles originating from Entry Invoices, Contracts, Advances and Conversion may only be deleted in their own Windows!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título já aprovado!</source>
            <translation>Attention! An approved title cannot be deleted!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título já vistado!</source>
            <translation>Attention! A checked title cannot be deleted!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título reprovado!</source>
            <translation>Attention! A rejected title cannot be deleted!</translation>
        </message>
    </context>
    <context>
        <name>PaginaModalidade</name>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Modalidade</source>
            <translation>Modality</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Banco Fornecedor</source>
            <translation>Supplier Bank</translation>
        </message>
        <message>
            <source>Agencia Fornecedor</source>
            <translation>Supplier Branch</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <source>CC Fornecedor</source>
            <translation>Supplier Account</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Delete the record?</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Notas de Entradas</source>
            <translation>Entry Invoices</translation>
        </message>
        <message>
            <source>Contratos</source>
            <translation>Contracts</translation>
        </message>
        <message>
            <source>Adiantamento</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Outras Despesas</source>
            <translation>Other Expenses</translation>
        </message>
        <message>
            <source>Previsões</source>
            <translation>Forecasts</translation>
        </message>
        <message>
            <source>Acadêmico</source>
            <translation>Academic</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversion</translation>
        </message>
        <message>
            <source>Folha Pagamento</source>
            <translation>Payroll</translation>
        </message>
        <message>
            <source>G&amp;erar Parcelas</source>
            <translation>G&amp;enerate Installments</translation>
        </message>
        <message>
            <source>Título Pagar Detalhe</source>
            <translation>Payable Title Detail</translation>
        </message>
        <message>
            <source>&amp;Vencimentos</source>
            <translation>&amp;Due Dates</translation>
        </message>
        <message>
            <source> &amp;Anexos</source>
            <translation> &amp;Attachments</translation>
        </message>
        <message>
            <source>Cancelamento</source>
            <translation>Cancellation</translation>
        </message>
        <message>
            <source>Compensação</source>
            <translation>Offsetting</translation>
        </message>
        <message>
            <source>Nota Entrada</source>
            <translation>Entry Invoice</translation>
        </message>
        <message>
            <source>Movimento</source>
            <translation>Posting</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Paid</translation>
        </message>
        <message>
            <source>Gera as parcelas do Título</source>
            <translation>Generates the title's installments</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
            <translation>The user has no permission to %1 the Financial Distribution!</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
            <translation>The user has no permission to %1 the Financial Distribution of Approved or Checked Titles!</translation>
        </message>
        <message>
            <source>Numero do Titulo Precisa Ser Preenchido !</source>
            <translation>The Title Number Must Be Filled In!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
            <translation>ATTENTION: A cheque request was already made for this title!</translation>
        </message>
        <message>
            <source>O prazo de vencimento deve ser maior que %1 dias!</source>
            <translation>The due term must be longer than %1 days!</translation>
        </message>
        <message>
            <source>Informe o Fornecedor!</source>
            <translation>Enter the Supplier!</translation>
        </message>
        <message>
            <source>As notas relacionadas ao título serão excluidas!
Confirma a exclusão?</source>
            <translation>The invoices linked to the title will be deleted!
Confirm the deletion?</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Entry Invoice Due Dates</translation>
        </message>
    </context>
    <context>
        <name>PaginaGrade</name>
        <message>
            <source>Nota Entrada</source>
            <translation>Entry Invoice</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Entry Date</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Amount Paid</translation>
        </message>
        <message>
            <source>Valor Adiantamento</source>
            <translation>Advance Value</translation>
        </message>
        <message>
            <source>Cancelamento</source>
            <translation>Cancellation</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Baixa</source>
            <translation>Settlement</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Número Pagamento</source>
            <translation>Payment Number</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <source>Modalidade</source>
            <translation>Method</translation>
        </message>
        <message>
            <source>Retorno</source>
            <translation>Return</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Settlement Date</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Title Number</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Title Value</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Conc.</source>
            <translation>Rec.</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Bruto</source>
            <translation>Gross</translation>
        </message>
        <message>
            <source>Acréscimos</source>
            <translation>Additions</translation>
        </message>
        <message>
            <source>Descontos</source>
            <translation>Discounts</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Net</translation>
        </message>
        <message>
            <source>Cotação</source>
            <translation>Rate</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Document</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Creation Date</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
    </context>
    <context>
        <name>PaginaRelacoes</name>
        <message>
            <source>Chave</source>
            <translation>Key</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Settlement Date</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Amount Paid</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Place</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Title Number</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversion</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Esp</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Aberto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Settled</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloModalidade</name>
        <message>
            <source>Valor Carteira</source>
            <translation>Portfolio Value</translation>
        </message>
        <message>
            <source>Ad&amp;iciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>Excl&amp;ui</source>
            <translation>&amp;Delete</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloCusto</name>
        <message>
            <source>Valor Título</source>
            <translation>Title Amount</translation>
        </message>
        <message>
            <source>Distribuído</source>
            <translation>Distributed</translation>
        </message>
        <message>
            <source>A Distribuir</source>
            <translation>To Distribute</translation>
        </message>
        <message>
            <source>A&amp;diciona</source>
            <translation>A&amp;dd</translation>
        </message>
        <message>
            <source>M&amp;odifica</source>
            <translation>M&amp;odify</translation>
        </message>
        <message>
            <source>E&amp;xclui</source>
            <translation>De&amp;lete</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Table</translation>
        </message>
        <message>
            <source>Pesquisa Tabela de Rateio</source>
            <translation>Search Distribution Table</translation>
        </message>
        <message>
            <source>Aplica</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Inclui a Distribuição Financeira da Tabela</source>
            <translation>Add the Financial Distribution of the Table</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Cost Object</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Commitment</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Custo</name>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Financial Distribution</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Distribuído</source>
            <translation>Distributed</translation>
        </message>
        <message>
            <source>A Distribuir</source>
            <translation>To Distribute</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Commitment</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Ledger Account</translation>
        </message>
        <message>
            <source>Pesquisa Empenho</source>
            <translation>Search Commitment</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Cost Object</translation>
        </message>
        <message>
            <source>Pesquisa Objeto Custo</source>
            <translation>Search Cost Object</translation>
        </message>
        <message>
            <source>Observaçâo</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Histórico Contábil</source>
            <translation>Accounting History</translation>
        </message>
        <message>
            <source>Pesquisa Histórico Contábil</source>
            <translation>Search Accounting History</translation>
        </message>
    </context>
    <context>
        <name>TF_GerarParcelasContasPagar</name>
        <message>
            <source>Gerar Parcelas Contas Pagar</source>
            <translation>Generate Payable Installments</translation>
        </message>
        <message>
            <source>Parcelas</source>
            <translation>Installments</translation>
        </message>
        <message>
            <source>Valor Parcela</source>
            <translation>Installment Amount</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Base Date</translation>
        </message>
        <message>
            <source>Prazo</source>
            <translation>Term (days)</translation>
        </message>
        <message>
            <source>Dia</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Place</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Search Company</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue Date</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <translation>Save and close the window</translation>
        </message>
        <message>
            <source>Data Fixa</source>
            <translation>Fixed Date</translation>
        </message>
        <message>
            <source>Dia Fixo</source>
            <translation>Fixed Day</translation>
        </message>
        <message>
            <source>Projeção Dias</source>
            <translation>Days Apart</translation>
        </message>
        <message>
            <source>Manter  Origem</source>
            <translation>Keep Origin</translation>
        </message>
        <message>
            <source>Previsão</source>
            <translation>Forecast</translation>
        </message>
    </context>
    <context>
        <name>TCF_Banco</name>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Home Page</source>
            <translation>Home Page</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoDetalhe</name>
        <message>
            <source>Banco Detalhe</source>
            <translation>Bank Detail</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Página Web</source>
            <translation>Web Page</translation>
        </message>
        <message>
            <source>Conta Corrente Default</source>
            <translation>Default Checking Account</translation>
        </message>
        <message>
            <source>Pesquisa Número das Contas</source>
            <translation>Search Account Numbers</translation>
        </message>
        <message>
            <source>Pagamento Eletrônico</source>
            <translation>Electronic Payment</translation>
        </message>
        <message>
            <source>Adiciona Pagamento Eletrônico</source>
            <translation>Add Electronic Payment</translation>
        </message>
        <message>
            <source>Modifica Pagamento Eletrônico</source>
            <translation>Modify Electronic Payment</translation>
        </message>
        <message>
            <source>Exclui Pagamento Eletrônico</source>
            <translation>Delete Electronic Payment</translation>
        </message>
        <message>
            <source>Cópia</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Modelos</source>
            <translation>Models</translation>
        </message>
        <message>
            <source>C&amp;heque</source>
            <translation>C&amp;heque</translation>
        </message>
        <message>
            <source>&amp;Boleto</source>
            <translation>&amp;Bank Slip</translation>
        </message>
        <message>
            <source>Ordem</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Posição</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Tamanho</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoConfigBoleto</name>
        <message>
            <source>Detalhes Pagamento Eletrônico</source>
            <translation>Electronic Payment Details</translation>
        </message>
        <message>
            <source>Ordem</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Pesquisa Proprietário</source>
            <translation>Search Owner</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Posição</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Tamanho</source>
            <translation>Length</translation>
        </message>
        <message>
            <source> Tipo </source>
            <translation> Type </translation>
        </message>
        <message>
            <source>Código Barra</source>
            <translation>Bar Code</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Typed Line</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoCopiaConfigBoleto</name>
        <message>
            <source>Copiar Configuração do Boleto de um Banco para Outro</source>
            <translation>Copy Bank Slip Settings from One Bank to Another</translation>
        </message>
        <message>
            <source>Banco Origem</source>
            <translation>Source Bank</translation>
        </message>
        <message>
            <source>Tipo Origem</source>
            <translation>Source Type</translation>
        </message>
        <message>
            <source>Código de Barras</source>
            <translation>Bar Code</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Typed Line</translation>
        </message>
        <message>
            <source>Banco Destino</source>
            <translation>Destination Bank</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoNomeProcedureBoleto</name>
        <message>
            <source>Impressão de Boletos</source>
            <translation>Bank Slip Printing</translation>
        </message>
        <message>
            <source>Nome do procedimento que imprimirá os Boletos</source>
            <translation>Name of the procedure that prints the bank slips</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoDetalheCheque</name>
        <message>
            <source>Cheque</source>
            <translation>Cheque</translation>
        </message>
        <message>
            <source>&amp;R$ 1.234,78</source>
            <translation>&amp;R$ 1.234,78</translation>
        </message>
        <message>
            <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
            <translation>(&amp;One thousand two hundred thirty-four reais and seventy-</translation>
        </message>
        <message>
            <source>&amp;Oito Centavos)**************************************</source>
            <translation>&amp;Eight Cents)**************************************</translation>
        </message>
        <message>
            <source>Pague por este cheque</source>
            <translation>Pay by this cheque</translation>
        </message>
        <message>
            <source>Nominal a</source>
            <translation>Pay to</translation>
        </message>
        <message>
            <source>Nome da Empresa</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>Cidade, Dia de Mês </source>
            <translation>City, Day of Month </translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Assinatura</source>
            <translation>Signature</translation>
        </message>
        <message>
            <source>Quantidade Linhas</source>
            <translation>Line Count</translation>
        </message>
        <message>
            <source>Largura</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoDetalheChequeValores</name>
        <message>
            <source>Informe os valores...</source>
            <translation>Enter the values...</translation>
        </message>
        <message>
            <source>Informe os Valores...</source>
            <translation>Enter the Values...</translation>
        </message>
        <message>
            <source>Informe o Valor...</source>
            <translation>Enter the Value...</translation>
        </message>
        <message>
            <source>Linha</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Coluna</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteBoleto</name>
        <message>
            <source>Tipo de Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <source>Código de Ocorrência</source>
            <translation>Occurrence Code</translation>
        </message>
        <message>
            <source> Tipo Lay-Out </source>
            <translation> Layout Type </translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <source>Consulta de Tributos a pagar</source>
            <translation>Taxes Payable Inquiry</translation>
        </message>
        <message>
            <source>Código de Barra</source>
            <translation>Bar Code</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Typed Line</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Benefit Payment</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Payment of Bills, Levies and Taxes</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Sundry Payments</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <source>Tipo Código Barra</source>
            <translation>Bar-Code Type</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <source>Valor Documento</source>
            <translation>Document Amount</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteCheque</name>
        <message>
            <source>Instrução</source>
            <translation>Instruction</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteContas</name>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source> Tipo Lay-Out </source>
            <translation> Layout Type </translation>
        </message>
        <message>
            <source>Código de Barra</source>
            <translation>Bar Code</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Typed Line</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteCredito</name>
        <message>
            <source>Finalidade DOC</source>
            <translation>DOC Purpose</translation>
        </message>
        <message>
            <source>Complemento Tipo Serviço</source>
            <translation>Service Type Complement</translation>
        </message>
        <message>
            <source>Finalidade TED</source>
            <translation>TED Purpose</translation>
        </message>
        <message>
            <source>Código de Ocorrência</source>
            <translation>Occurrence Code</translation>
        </message>
        <message>
            <source>1 - Conta Corrente</source>
            <translation>1 - Checking Account</translation>
        </message>
        <message>
            <source>2 - Poupança</source>
            <translation>2 - Savings</translation>
        </message>
        <message>
            <source>Agência do Fornecedor</source>
            <translation>Supplier's Branch</translation>
        </message>
        <message>
            <source>Banco do Fornecedor</source>
            <translation>Supplier's Bank</translation>
        </message>
        <message>
            <source>C/C Fornecedor</source>
            <translation>Supplier's Account</translation>
        </message>
        <message>
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <source>Código Filial</source>
            <translation>Branch Code</translation>
        </message>
        <message>
            <source>Código Pagamento INSS</source>
            <translation>INSS Payment Code</translation>
        </message>
        <message>
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <source>Finalidade</source>
            <translation>Purpose</translation>
        </message>
        <message>
            <source>Hora Consulta Saldo</source>
            <translation>Balance Inquiry Time</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <source>Pesquisa Filial</source>
            <translation>Search Branch</translation>
        </message>
        <message>
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <source>Tipo da Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <source>Tipo de Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <source>Tipo DOC/TED</source>
            <translation>DOC/TED Type</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteDda</name>
        <message>
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <source>Campo Livre</source>
            <translation>Free Field</translation>
        </message>
        <message>
            <source>Dígito Código Barra</source>
            <translation>Bar Code Check Digit</translation>
        </message>
        <message>
            <source>Reconhecimento Dívida</source>
            <translation>Debt Acknowledgement</translation>
        </message>
        <message>
            <source>Código Motivo Alegação</source>
            <translation>Allegation Reason Code</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteFavorecido</name>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteIpva</name>
        <message>
            <source>Parcela</source>
            <translation>Instalment</translation>
        </message>
        <message>
            <source>CEI</source>
            <translation>CEI</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>CPF</source>
            <translation>CPF</translation>
        </message>
        <message>
            <source>Código Município</source>
            <translation>Municipality Code</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Period/Base Year (YYYY)</translation>
        </message>
        <message>
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <source>NB</source>
            <translation>NB</translation>
        </message>
        <message>
            <source>NIT / PIS / PASEP</source>
            <translation>NIT / PIS / PASEP</translation>
        </message>
        <message>
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <source>Novo Renavam</source>
            <translation>New Renavam</translation>
        </message>
        <message>
            <source>Nº do Título</source>
            <translation>Bill No.</translation>
        </message>
        <message>
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCE</translation>
        </message>
        <message>
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TCF_PartePagador</name>
        <message>
            <source>Pagador</source>
            <translation>Payer</translation>
        </message>
        <message>
            <source>Sacador</source>
            <translation>Drawer</translation>
        </message>
    </context>
    <context>
        <name>TCF_PartePix</name>
        <message>
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>PIX Key</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Pix QRCode</source>
            <translation>PIX QR code</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Tipo Chave</source>
            <translation>Key Type</translation>
        </message>
        <message>
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteTributo</name>
        <message>
            <source>CEI</source>
            <translation>CEI</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>CPF</source>
            <translation>CPF</translation>
        </message>
        <message>
            <source>Consulta de Tributos a pagar</source>
            <translation>Taxes Payable Inquiry</translation>
        </message>
        <message>
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Period (MMYYYY)</translation>
        </message>
        <message>
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
            <translation>State Registration / Municipality Code / Declaration No.</translation>
        </message>
        <message>
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <source>NB</source>
            <translation>NB</translation>
        </message>
        <message>
            <source>NIT / PIS / PASEP</source>
            <translation>NIT / PIS / PASEP</translation>
        </message>
        <message>
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <source>Nº do Título</source>
            <translation>Bill No.</translation>
        </message>
        <message>
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Payment</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Benefit Payment</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Payment of Bills, Levies and Taxes</translation>
        </message>
        <message>
            <source>Pagamento de FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Sundry Payments</translation>
        </message>
        <message>
            <source>Pesquisa Código Pagamento</source>
            <translation>Search Payment Code</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCE</translation>
        </message>
        <message>
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <source>Valor Honorário</source>
            <translation>Fee Amount</translation>
        </message>
        <message>
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Amount</translation>
        </message>
        <message>
            <source>Valor Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Update Supplier</translation>
        </message>
        <message>
            <source>&amp;Leitor</source>
            <translation>&amp;Reader</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Update the account data in the supplier register</translation>
        </message>
        <message>
            <source>Modalidade de Pagamento</source>
            <translation>Payment Modality</translation>
        </message>
        <message>
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Sets up the optical device (bar-code reader)</translation>
        </message>
    </context>
    <context>
        <name>TCF_PaginaBanco</name>
        <message>
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <source>Pagamento Sinistros Segurados</source>
            <translation>Insured Claims Payment</translation>
        </message>
        <message>
            <source>Pagamento Despesas Viajante em Trânsito</source>
            <translation>Travel Expenses Payment</translation>
        </message>
        <message>
            <source>Pagamento Autorizado</source>
            <translation>Authorised Payment</translation>
        </message>
        <message>
            <source>Pagamento Credenciados</source>
            <translation>Accredited Parties Payment</translation>
        </message>
        <message>
            <source>Pagto Representantes/Vendedores Autorizados</source>
            <translation>Authorised Agents/Sellers Payment</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Benefits Payment</translation>
        </message>
        <message>
            <source>Pagamento Diversos</source>
            <translation>Sundry Payments</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Bills, Levies and Taxes Payment</translation>
        </message>
        <message>
            <source>Bloqueto Eletrônico</source>
            <translation>Electronic Bank Slip</translation>
        </message>
        <message>
            <source>Pagamento Dividendos</source>
            <translation>Dividends Payment</translation>
        </message>
        <message>
            <source>Consulta de Tributos a pagar</source>
            <translation>Taxes Due Inquiry</translation>
        </message>
        <message>
            <source>Alegação do Sacado</source>
            <translation>Drawee&apos;s Allegation</translation>
        </message>
        <message>
            <source>Pagamento Representantes/Vendedores Autorizados</source>
            <translation>Authorised Agents/Sellers Payment</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Sundry Payments</translation>
        </message>
        <message>
            <source>Dividendos</source>
            <translation>Dividends</translation>
        </message>
        <message>
            <source>Debêntures</source>
            <translation>Debentures</translation>
        </message>
        <message>
            <source>Fornecedores</source>
            <translation>Suppliers</translation>
        </message>
        <message>
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <source>Salários</source>
            <translation>Salaries</translation>
        </message>
        <message>
            <source>Fundos De Investimentos</source>
            <translation>Investment Funds</translation>
        </message>
        <message>
            <source>Sinistros De Seguros</source>
            <translation>Insurance Claims</translation>
        </message>
        <message>
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Travel Expenses</translation>
        </message>
        <message>
            <source>Representantes Autorizados</source>
            <translation>Authorised Agents</translation>
        </message>
        <message>
            <source>Benefícios</source>
            <translation>Benefits</translation>
        </message>
        <message>
            <source>Diversos</source>
            <translation>Sundry</translation>
        </message>
        <message>
            <source>Crédito em Conta</source>
            <translation>Account Credit</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Trade Bill/Security Payment</translation>
        </message>
        <message>
            <source>Pagamento de Dividendos</source>
            <translation>Dividends Payment</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <source>Pagamento a Fornecedores</source>
            <translation>Payment to Suppliers</translation>
        </message>
        <message>
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <source>Transferência Internacional em Real</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <source>DOC para Poupança</source>
            <translation>DOC to Savings</translation>
        </message>
        <message>
            <source>DOC para Depósito Judicial</source>
            <translation>DOC to Court Deposit</translation>
        </message>
        <message>
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <source>Pagamento de bolsa auxílio</source>
            <translation>Grant Payment</translation>
        </message>
        <message>
            <source>Remuneração à cooperado</source>
            <translation>Cooperative Member Pay</translation>
        </message>
        <message>
            <source>Pagamento de honorários</source>
            <translation>Fees Payment</translation>
        </message>
        <message>
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Prebend Payment (Pay of Priests and Clergy)</translation>
        </message>
        <message>
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <source>Pagamento de Tributos</source>
            <translation>Tax Payment</translation>
        </message>
        <message>
            <source>Pagamento de Fornecedores</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <source>Paramento de Tributos de Impostos</source>
            <translation>Levies and Taxes Payment</translation>
        </message>
        <message>
            <source>Pagamento de Empréstimos</source>
            <translation>Loan Payment</translation>
        </message>
        <message>
            <source>Pagamento de Comissões</source>
            <translation>Commission Payment</translation>
        </message>
        <message>
            <source>Pagamento de Lojistas</source>
            <translation>Retailer Payment</translation>
        </message>
        <message>
            <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
            <translation>Travel Advance/Expense Settlement</translation>
        </message>
        <message>
            <source>Reembolso de Despesas</source>
            <translation>Expense Refund</translation>
        </message>
        <message>
            <source>Reembolso Autorizado</source>
            <translation>Authorised Refund</translation>
        </message>
        <message>
            <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
            <translation>Benefits Payment (Retirement/Pension Supplement)</translation>
        </message>
        <message>
            <source>Pagamento Assistência Médica/Odontológica</source>
            <translation>Medical/Dental Care Payment</translation>
        </message>
        <message>
            <source>Pagamento PIS/PASEP</source>
            <translation>PIS/PASEP Payment</translation>
        </message>
        <message>
            <source>Pagamento da Guia da Previdência Social</source>
            <translation>Social Security Form Payment</translation>
        </message>
        <message>
            <source>Pagamento Salário</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <source>Pagamento Adiantamento Salário</source>
            <translation>Salary Advance Payment</translation>
        </message>
        <message>
            <source>Pagamento Décimo Terceiro</source>
            <translation>Thirteenth Salary Payment</translation>
        </message>
        <message>
            <source>Pagamento de Férias</source>
            <translation>Holiday Pay</translation>
        </message>
        <message>
            <source>Pagamento Aposentadoria/Outras</source>
            <translation>Retirement/Other Payment</translation>
        </message>
        <message>
            <source>Pagamento de Terceiros</source>
            <translation>Third-Party Payment</translation>
        </message>
        <message>
            <source>Seviços</source>
            <translation>Services</translation>
        </message>
        <message>
            <source>Ordem de Pagamento</source>
            <translation>Payment Order</translation>
        </message>
        <message>
            <source>Cheque Administrativo</source>
            <translation>Cashier&apos;s Cheque</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <source>Banco do Brasil</source>
            <translation>Banco do Brasil</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Credit to Checking Account</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Collection Portfolio Bills</translation>
        </message>
        <message>
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <source>Santander</source>
            <translation>Santander</translation>
        </message>
        <message>
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Bar Code</translation>
        </message>
        <message>
            <source>1 - Conta Corrente</source>
            <translation>1 - Checking Account</translation>
        </message>
        <message>
            <source>2 - Poupança</source>
            <translation>2 - Savings</translation>
        </message>
        <message>
            <source>Banrisul</source>
            <translation>Banrisul</translation>
        </message>
        <message>
            <source>Títulos</source>
            <translation>Bills</translation>
        </message>
        <message>
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Bank Details</translation>
        </message>
        <message>
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <source>Título de Terceiro</source>
            <translation>Third-Party Bill</translation>
        </message>
        <message>
            <source>Cheque OP</source>
            <translation>Payment Order Cheque</translation>
        </message>
        <message>
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Bill Tracking (DDA)</translation>
        </message>
        <message>
            <source>Conta Corrente Individual</source>
            <translation>Individual Checking Account</translation>
        </message>
        <message>
            <source>Conta Poupança Individual</source>
            <translation>Individual Savings Account</translation>
        </message>
        <message>
            <source>Cota Depósito judicial/Dep. consignação Individual</source>
            <translation>Individual Court/Consignment Deposit Account</translation>
        </message>
        <message>
            <source>Conta Corrente Conjunta</source>
            <translation>Joint Checking Account</translation>
        </message>
        <message>
            <source>Conta Poupança Conjunta</source>
            <translation>Joint Savings Account</translation>
        </message>
        <message>
            <source>Conta depósito judicial/Dep. consignação conjunta</source>
            <translation>Joint Court/Consignment Deposit Account</translation>
        </message>
        <message>
            <source>Bradesco CNAB 240</source>
            <translation>Bradesco CNAB 240</translation>
        </message>
        <message>
            <source>Bradesco</source>
            <translation>Bradesco</translation>
        </message>
        <message>
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <source>Itaú</source>
            <translation>Itaú</translation>
        </message>
        <message>
            <source>Banco Real</source>
            <translation>Banco Real</translation>
        </message>
        <message>
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <source>Unibanco</source>
            <translation>Unibanco</translation>
        </message>
        <message>
            <source>HSBC</source>
            <translation>HSBC</translation>
        </message>
        <message>
            <source>Safra</source>
            <translation>Safra</translation>
        </message>
        <message>
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Account Credit</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Collection Settlement</translation>
        </message>
        <message>
            <source>Sofisa</source>
            <translation>Sofisa</translation>
        </message>
        <message>
            <source>CitiBank</source>
            <translation>CitiBank</translation>
        </message>
        <message>
            <source>Sicredi</source>
            <translation>Sicredi</translation>
        </message>
        <message>
            <source>Liquidação de Títulos Sicredi</source>
            <translation>Sicredi Bill Settlement</translation>
        </message>
        <message>
            <source>Pix Transferência</source>
            <translation>Pix Transfer</translation>
        </message>
        <message>
            <source>Sicoob</source>
            <translation>Sicoob</translation>
        </message>
        <message>
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
        <message>
            <source>TED Especial</source>
            <translation>Special TED</translation>
        </message>
        <message>
            <source>TED CIP ou STR</source>
            <translation>TED CIP or STR</translation>
        </message>
        <message>
            <source>Crédito Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque OP - Payment Order</translation>
        </message>
        <message>
            <source>DOC - Documento Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <source>Crédito Conta Corrente Real Time</source>
            <translation>Checking Account Credit in Real Time</translation>
        </message>
        <message>
            <source>Título de Terceiro (Boleto Bancário)</source>
            <translation>Third-Party Bill (Bank Slip)</translation>
        </message>
        <message>
            <source>Rastreamento de Titulo (DDA)</source>
            <translation>Bill Tracking (DDA)</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Administrative Credit</translation>
        </message>
        <message>
            <source>DOC - Documento de Crédito</source>
            <translation>DOC - Credit Document</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Credit to Savings Account</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Salary Cheque Issue</translation>
        </message>
        <message>
            <source>Arrecadação de Tributos Federais</source>
            <translation>Federal Tax Collection</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of HSBC Collection Portfolio Bills</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira em outros Bancos</source>
            <translation>Settlement of Portfolio Bills at Other Banks</translation>
        </message>
        <message>
            <source>Cheque Pagamento / Administrativo</source>
            <translation>Payment / Cashier&apos;s Cheque</translation>
        </message>
        <message>
            <source>DOC / TED</source>
            <translation>DOC / TED</translation>
        </message>
        <message>
            <source>Recibo (OP à Disposição)</source>
            <translation>Receipt (Payment Order Available)</translation>
        </message>
        <message>
            <source>Pagamento de Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes Payment with Bar Code</translation>
        </message>
        <message>
            <source>Tributo - DARF Normal</source>
            <translation>Tax - DARF Standard</translation>
        </message>
        <message>
            <source>Tributo - GPS (Guia da Previdência Social)</source>
            <translation>Tax - GPS (Social Security Form)</translation>
        </message>
        <message>
            <source>Tributo - DARF Simples</source>
            <translation>Tax - DARF Simples</translation>
        </message>
        <message>
            <source>Pagamento com Autenticação</source>
            <translation>Payment with Authentication</translation>
        </message>
        <message>
            <source>Tributo - GARE SP ICMS</source>
            <translation>Tax - GARE SP ICMS</translation>
        </message>
        <message>
            <source>Tributo - GARE SP DR</source>
            <translation>Tax - GARE SP DR</translation>
        </message>
        <message>
            <source>Tributo - GARE SP ITCMD</source>
            <translation>Tax - GARE SP ITCMD</translation>
        </message>
        <message>
            <source>Tributo - IPVA SP</source>
            <translation>Tax - IPVA SP</translation>
        </message>
        <message>
            <source>Tributo - Licenciamento SP</source>
            <translation>Tax - Licensing SP</translation>
        </message>
        <message>
            <source>Tributo - DPVAT SP</source>
            <translation>Tax - DPVAT SP</translation>
        </message>
        <message>
            <source>Liquidação de Títulos do Próprio Banco</source>
            <translation>Settlement of the Bank&apos;s Own Bills</translation>
        </message>
        <message>
            <source>Pagamento de Títulos de Outros Bancos</source>
            <translation>Payment of Other Banks&apos; Bills</translation>
        </message>
        <message>
            <source>TED - Outra Titularidade</source>
            <translation>TED - Another Holder</translation>
        </message>
        <message>
            <source>TED - Mesma Titularidade</source>
            <translation>TED - Same Holder</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente de Outros Bancos (DOC / TED)</source>
            <translation>Credit to Checking Account at Other Banks (DOC / TED)</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente do Unibanco</source>
            <translation>Credit to Unibanco Checking Account</translation>
        </message>
        <message>
            <source>OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial</source>
            <translation>OCT (Teleprocessing Credit Order)/Special Collection</translation>
        </message>
        <message>
            <source>Ordem Pagamento/Cheque Administrativo</source>
            <translation>Payment Order/Cashier&apos;s Cheque</translation>
        </message>
        <message>
            <source>DOC COMPE</source>
            <translation>DOC COMPE</translation>
        </message>
        <message>
            <source>Transf. de fundos de uma conta Citibank para outra conta Citibank</source>
            <translation>Funds Transfer between Citibank Accounts</translation>
        </message>
        <message>
            <source>Cheque administrativo</source>
            <translation>Cashier&apos;s cheque</translation>
        </message>
        <message>
            <source>Pagamento de título bancário (Ficha de Compensação)</source>
            <translation>Bank Bill Payment (Clearing Slip)</translation>
        </message>
        <message>
            <source>TED (novo)</source>
            <translation>TED (new)</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA CORRENTE NO ITAÚ</source>
            <translation>CREDIT TO ITAÚ CHECKING ACCOUNT</translation>
        </message>
        <message>
            <source>CHEQUE PAGAMENTO/ADMINISTRATIVO</source>
            <translation>PAYMENT/CASHIER&apos;S CHEQUE</translation>
        </message>
        <message>
            <source>DOC &quot;C&quot;</source>
            <translation>DOC &quot;C&quot;</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA POUPANÇA NO ITAÚ</source>
            <translation>CREDIT TO ITAÚ SAVINGS ACCOUNT</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE</source>
            <translation>CREDIT TO CHECKING ACCOUNT OF THE SAME HOLDER</translation>
        </message>
        <message>
            <source>DOC &quot;D&quot;</source>
            <translation>DOC &quot;D&quot;</translation>
        </message>
        <message>
            <source>ORDEM DE PAGAMENTO À DISPOSIÇÃO</source>
            <translation>PAYMENT ORDER AVAILABLE</translation>
        </message>
        <message>
            <source>PAGAMENTO DE CONCESSIONÁRIAS</source>
            <translation>UTILITY PAYMENT</translation>
        </message>
        <message>
            <source>DARF NORMAL</source>
            <translation>DARF STANDARD</translation>
        </message>
        <message>
            <source>GPS - GUIA DA PREVIDÊNCIA SOCIAL</source>
            <translation>GPS - SOCIAL SECURITY FORM</translation>
        </message>
        <message>
            <source>DARF SIMPLES</source>
            <translation>DARF SIMPLES</translation>
        </message>
        <message>
            <source>IPTU</source>
            <translation>IPTU</translation>
        </message>
        <message>
            <source>GARE - SP ICMS</source>
            <translation>GARE - SP ICMS</translation>
        </message>
        <message>
            <source>IPVA</source>
            <translation>IPVA</translation>
        </message>
        <message>
            <source>DPVAT</source>
            <translation>DPVAT</translation>
        </message>
        <message>
            <source>GR-PR - COM CÓDIGO DE BARRAS</source>
            <translation>GR-PR - WITH BAR CODE</translation>
        </message>
        <message>
            <source>PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ</source>
            <translation>PAYMENT OF BILLS IN ITAÚ COLLECTION</translation>
        </message>
        <message>
            <source>PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS</source>
            <translation>PAYMENT OF BILLS IN OTHER BANKS&apos; COLLECTION</translation>
        </message>
        <message>
            <source>TED - OUTRO TITULAR</source>
            <translation>TED - ANOTHER HOLDER</translation>
        </message>
        <message>
            <source>TED - MESMO TITULAR</source>
            <translation>TED - SAME HOLDER</translation>
        </message>
        <message>
            <source>CARTÃO SALÁRIO</source>
            <translation>SALARY CARD</translation>
        </message>
        <message>
            <source>PIX TRANSFERÊNCIA</source>
            <translation>PIX TRANSFER</translation>
        </message>
        <message>
            <source>PIX QR-CODE</source>
            <translation>PIX QR CODE</translation>
        </message>
        <message>
            <source>Transferências para outros bancos (DOC, TED CIP e TED STR)</source>
            <translation>Transfers to other banks (DOC, TED CIP and TED STR)</translation>
        </message>
        <message>
            <source>Ordem de Pagamento/Recibo</source>
            <translation>Payment Order/Receipt</translation>
        </message>
        <message>
            <source>Caixa &quot;Autenticação&quot;</source>
            <translation>Cashier &quot;Authentication&quot;</translation>
        </message>
        <message>
            <source>Tributo - IPVA SP, RS e MG</source>
            <translation>Tax - IPVA SP, RS and MG</translation>
        </message>
        <message>
            <source>Tributo - LICENCIAMENTO SP, RS e MG</source>
            <translation>Tax - LICENSING SP, RS and MG</translation>
        </message>
        <message>
            <source>Tributo - DPVAT SP, RS e MG</source>
            <translation>Tax - DPVAT SP, RS and MG</translation>
        </message>
        <message>
            <source>Liquidação de Títulos outros Bancos</source>
            <translation>Settlement of Other Banks&apos; Bills</translation>
        </message>
        <message>
            <source>Ordem de Crédito por Teleprocessamento - OCT</source>
            <translation>Teleprocessing Credit Order - OCT</translation>
        </message>
        <message>
            <source>Cadastro de favorecidos</source>
            <translation>Payee Register</translation>
        </message>
        <message>
            <source>Cartão Salário</source>
            <translation>Salary Card</translation>
        </message>
        <message>
            <source>Débito em Conta Corrente</source>
            <translation>Checking Account Debit</translation>
        </message>
        <message>
            <source>Depósito Judicial em Conta Corrente</source>
            <translation>Court Deposit in Checking Account</translation>
        </message>
        <message>
            <source>Depósito Judicial em Poupança</source>
            <translation>Court Deposit in Savings</translation>
        </message>
        <message>
            <source>DOC/TED</source>
            <translation>DOC/TED</translation>
        </message>
        <message>
            <source>Extrato de Conta Corrente</source>
            <translation>Checking Account Statement</translation>
        </message>
        <message>
            <source>Extrato de Conta Investimento</source>
            <translation>Investment Account Statement</translation>
        </message>
        <message>
            <source>Extrato para Gestão de Caixa</source>
            <translation>Cash Management Statement</translation>
        </message>
        <message>
            <source>OP à Disposição</source>
            <translation>Payment Order Available</translation>
        </message>
        <message>
            <source>Pix QR-CODE</source>
            <translation>Pix QR Code</translation>
        </message>
        <message>
            <source>TED para Transferência de Conta Investimento</source>
            <translation>TED for Investment Account Transfer</translation>
        </message>
        <message>
            <source>Tributo - DARJ</source>
            <translation>Tax - DARJ</translation>
        </message>
        <message>
            <source>Tributo - DPVAT</source>
            <translation>Tax - DPVAT</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP DR</source>
            <translation>Tax - GARE-SP DR</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP ICMS</source>
            <translation>Tax - GARE-SP ICMS</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP ITCMD</source>
            <translation>Tax - GARE-SP ITCMD</translation>
        </message>
        <message>
            <source>Tributo - IPTU - Prefeituras</source>
            <translation>Tax - IPTU - City Halls</translation>
        </message>
        <message>
            <source>Tributo - IPVA</source>
            <translation>Tax - IPVA</translation>
        </message>
        <message>
            <source>Tributo - Licenciamento</source>
            <translation>Tax - Licensing</translation>
        </message>
        <message>
            <source>Nota Fiscal / Fatura</source>
            <translation>Invoice / Bill</translation>
        </message>
        <message>
            <source>Fatura</source>
            <translation>Bill</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Duplicata</source>
            <translation>Trade Bill</translation>
        </message>
        <message>
            <source>C (Outra Titularidade)</source>
            <translation>C (Another Holder)</translation>
        </message>
        <message>
            <source>D (Mesma Titularidade)</source>
            <translation>D (Same Holder)</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Trade Bills/Securities Payment</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>School Fees Payment</translation>
        </message>
        <message>
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Supplier/Fee Payment</translation>
        </message>
        <message>
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <source>Transferência Internac. em Reais</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED to Savings</translation>
        </message>
        <message>
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED to Court Deposit</translation>
        </message>
        <message>
            <source>Pensão Alimentícia</source>
            <translation>Alimony</translation>
        </message>
        <message>
            <source>Restituição de Imposto de Renda</source>
            <translation>Income Tax Refund</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>NFF</source>
            <translation>NFF</translation>
        </message>
        <message>
            <source>Bloqueto</source>
            <translation>Bank Slip</translation>
        </message>
        <message>
            <source>Nota Promissória</source>
            <translation>Promissory Note</translation>
        </message>
        <message>
            <source>Inclusão</source>
            <translation>Insertion</translation>
        </message>
        <message>
            <source>Alteração</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Exclusão</source>
            <translation>Removal</translation>
        </message>
        <message>
            <source>Autorização</source>
            <translation>Authorisation</translation>
        </message>
        <message>
            <source>Bloqueio</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>Desbloqueio</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <source>DOC/TED - Documento de Crédito</source>
            <translation>DOC/TED - Credit Document</translation>
        </message>
        <message>
            <source>OP à disposição</source>
            <translation>Payment order available</translation>
        </message>
        <message>
            <source>Liquidação de Títulos do próprio Banco</source>
            <translation>Settlement of the bank&apos;s own bills</translation>
        </message>
        <message>
            <source>Pagamento de Títulos de outros Bancos</source>
            <translation>Payment of other banks&apos; bills</translation>
        </message>
        <message>
            <source>CC</source>
            <translation>CC</translation>
        </message>
        <message>
            <source>PP</source>
            <translation>PP</translation>
        </message>
        <message>
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Debêntures </source>
            <translation>Debentures </translation>
        </message>
        <message>
            <source> Crédito em Conta</source>
            <translation>Account Credit</translation>
        </message>
        <message>
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Loan/Financing Debit</translation>
        </message>
        <message>
            <source>Débito Cartão de Crédito</source>
            <translation>Credit Card Debit</translation>
        </message>
        <message>
            <source>Tributo - IPTU</source>
            <translation>Tax - IPTU</translation>
        </message>
        <message>
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>CPF</source>
            <translation>CPF</translation>
        </message>
        <message>
            <source>NIT / PIS / PASEP</source>
            <translation>NIT / PIS / PASEP</translation>
        </message>
        <message>
            <source>CEI</source>
            <translation>CEI</translation>
        </message>
        <message>
            <source>NB</source>
            <translation>NB</translation>
        </message>
        <message>
            <source>Nº do Título</source>
            <translation>Bill No.</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCE</translation>
        </message>
        <message>
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
    </context>
    <context>
        <name>LayoutModalidade</name>
        <message>
            <source>Cheque Administrativo</source>
            <translation>Cashier's Cheque</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Credit to Checking Account</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente Real Time</source>
            <translation>Credit to Checking Account in Real Time</translation>
        </message>
        <message>
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Account Credit</translation>
        </message>
        <message>
            <source>Exercício (AAAAMM)</source>
            <translation>Period (YYYYMM)</translation>
        </message>
        <message>
            <source>Exercício (AAAAMMDD)</source>
            <translation>Period (YYYYMMDD)</translation>
        </message>
        <message>
            <source>Exercício (DDMMAAAA)</source>
            <translation>Period (DDMMYYYY)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Period (MMYYYY)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA) / N° Parcela</source>
            <translation>Period (MMYYYY) / Instalment No.</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Collection Settlement</translation>
        </message>
        <message>
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Bill Tracking (DDA)</translation>
        </message>
        <message>
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <source>Tributos e Impostos SEM código de barras - </source>
            <translation>Taxes WITHOUT bar code - </translation>
        </message>
    </context>
    <context>
        <name>LeitorCodBar</name>
        <message>
            <source>Leitor CodBar ativado</source>
            <translation>Bar-code reader on</translation>
        </message>
        <message>
            <source>Leitor CodBar desativado</source>
            <translation>Bar-code reader off</translation>
        </message>
        <message>
            <source>Leitor CodBar</source>
            <translation>Bar-code reader</translation>
        </message>
        <message>
            <source>Porta</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Bits por segundo</source>
            <translation>Bits per second</translation>
        </message>
        <message>
            <source>Bits de dados</source>
            <translation>Data bits</translation>
        </message>
        <message>
            <source>Bits de parada</source>
            <translation>Stop bits</translation>
        </message>
        <message>
            <source>Paridade</source>
            <translation>Parity</translation>
        </message>
        <message>
            <source>Controle de fluxo</source>
            <translation>Flow control</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Par</source>
            <translation>Even</translation>
        </message>
        <message>
            <source>Ímpar</source>
            <translation>Odd</translation>
        </message>
        <message>
            <source>Marca</source>
            <translation>Mark</translation>
        </message>
        <message>
            <source>Espaço</source>
            <translation>Space</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloAnexos</name>
        <message>
            <source>Adiciona Anexo</source>
            <translation>Add attachment</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>Modifica Anexo</source>
            <translation>Change attachment</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Change</translation>
        </message>
        <message>
            <source>Exclui Anexo</source>
            <translation>Delete attachment</translation>
        </message>
        <message>
            <source>E&amp;xclui   </source>
            <translation>De&amp;lete   </translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>File</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloOcorrencias</name>
        <message>
            <source>Adiciona</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Ocorrência</source>
            <translation>Occurrence</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complement</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Anexos</name>
        <message>
            <source>Título Pagar Detalhe Anexos</source>
            <translation>Payable Title Attachment</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Ocorrencia</name>
        <message>
            <source>Detalhes Ocorrências</source>
            <translation>Occurrence Details</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Ocorrência</source>
            <translation>Occurrence</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complement</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Ocorrencia</name>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_DataPagamento</name>
        <message>
            <source>Informe a data</source>
            <translation>Enter the date</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
        <message>
            <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
            <translation>Payable Title Entry Invoice Attachments</translation>
        </message>
        <message>
            <source>Sair da Tela</source>
            <translation>Leave the screen</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>File</translation>
        </message>
    </context>
<context>
    <name>TCF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
</context>
    <context>
        <name>DateEditBase</name>
        <message>
            <source>dd/mm/aaaa</source>
            <translation>dd/mm/yyyy</translation>
        </message>
    </context>
    <context>
        <name>Report</name>
        <message>
            <source>Nome do arquivo PDF não informado</source>
            <translation>PDF file name not given</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1</source>
            <translation>The file %1 could not be written</translation>
        </message>
        <message>
            <source>Não foi possível gerar o PDF</source>
            <translation>The PDF could not be made</translation>
        </message>
        <message>
            <source>Não há impressora instalada neste computador.</source>
            <translation>There is no printer installed on this computer.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar a impressão em %1</source>
            <translation>Printing on %1 could not be started</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>Nenhuma página</source>
            <translation>No page</translation>
        </message>
        <message>
            <source>O relatório já está sendo gerado</source>
            <translation>The report is already being generated</translation>
        </message>
    </context>
    <context>
        <name>TRDprint</name>
        <message>
            <source>Impressão em texto: %1 sem Abrir</source>
            <translation>Text printing: %1 without Abrir</translation>
        </message>
        <message>
            <source>Nenhuma impressora foi encontrada no sistema de impressão deste computador.</source>
            <translation>No printer was found in this computer's print system.</translation>
        </message>
        <message>
            <source>Não há sistema de impressão neste computador (o comando lp não foi encontrado). O relatório não foi impresso.</source>
            <translation>There is no print system on this computer (the lp command was not found). The report was not printed.</translation>
        </message>
        <message>
            <source>Não foi possível preparar o trabalho de impressão: %1</source>
            <translation>The print job could not be prepared: %1</translation>
        </message>
        <message>
            <source>O sistema de impressão não respondeu: %1</source>
            <translation>The print system did not answer: %1</translation>
        </message>
        <message>
            <source>A impressão foi recusada: %1</source>
            <translation>The print was refused: %1</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>The file %1 could not be written: %2</translation>
        </message>
    </context>
    <context>
        <name>RegrasModalidade</name>
        <message>
            <source>Atenção !&#xd;
&#xd;
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>Attention!&#xd;
&#xd;
The supplier must hold an account at Banco Santander for this payment!</translation>
        </message>
        <message>
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Bank Transfer Only ::.</translation>
        </message>
        <message>
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.&#xd;
Por Favor verificar.</source>
            <translation>Attention! The bill has an electronic-payment remark and the chosen modality cannot send it.&#xd;
Please check.</translation>
        </message>
        <message>
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
            <translation>Attention: PIX is allowed only for Payment Form = &quot;Transferências via PIX&quot;</translation>
        </message>
        <message>
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Option Not Available ::.</translation>
        </message>
        <message>
            <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
            <translation>Attention: for Payment Form = &quot;Transferências via PIX&quot; the field &quot;Tipo PIX&quot; is required! Please check</translation>
        </message>
        <message>
            <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
            <translation>Attention: for Payment Form = &quot;Transferências via PIX&quot; the field &quot;CHAVE PIX&quot; is required! Please check</translation>
        </message>
        <message>
            <source>Dados atualizados!</source>
            <translation>Data updated!</translation>
        </message>
        <message>
            <source>Atenção! Nenhum fornecedor foi atualizado: o fornecedor do título não foi localizado.</source>
            <translation>Attention! No supplier was updated: the bill&apos;s supplier was not found.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheRelAdiantamento</name>
        <message>
            <source>O acerto foi colocado na fila de envio para o e-mail do pecuarista: %1</source>
            <translation>The settlement was queued for sending to the rancher&apos;s e-mail: %1</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo </source>
            <translation>Could not read the file </translation>
        </message>
        <message>
            <source>Relatório de Acerto</source>
            <translation>Settlement Report</translation>
        </message>
        <message>
            <source>Deseja enviar o acerto para o email do Pecuarista?</source>
            <translation>Send the settlement to the Rancher&apos;s email?</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta temporária</source>
            <translation>Could not create the temporary folder</translation>
        </message>
        <message>
            <source>Erro ao gerar Notificação. Erro: </source>
            <translation>Error generating the Notification. Error: </translation>
        </message>
    </context>
    <context>
        <name>acerto</name>
        <message>
            <source>Atenção! O layout de acerto &quot;%1&quot; dos parâmetros da empresa não é válido. Informe A, B ou C.</source>
            <translation>Attention! The settlement layout &quot;%1&quot; in the company parameters is not valid. Enter A, B or C.</translation>
        </message>
        <message>
            <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
            <translation>The Purchasing Department e-mail must be configured. (Company Register -&gt; Internet Parameters -&gt;  Purchasing Department E-Mail)</translation>
        </message>
        <message>
            <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado&#xd;nos Dados Gerais da Entidade ou então e-mail do tipo &quot;Pessoal&quot; na relação de e-mails&#xd;cadastrados.</source>
            <translation>There is no e-mail in the rancher&apos;s register! Check the e-mail set&#xd;in the Entity&apos;s General Data or else an e-mail of type &quot;Personal&quot; in the list of registered&#xd;e-mails.</translation>
        </message>
    </context>
    <context>
        <name>Romaneio</name>
        <message>
            <source>Não foi possível criar a pasta temporária dos romaneios: %1</source>
            <translation>Could not create the temporary folder of the weighing lists: %1</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1: %2</source>
            <translation>Could not read the file %1: %2</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheRomaneioAbate</name>
        <message>
            <source>Romaneio Abate</source>
            <translation>Slaughter List</translation>
        </message>
    </context>
    <context>
        <name>Cifra</name>
        <message>
            <source>Arquivo de chave inválido: </source>
            <translation>Invalid key file: </translation>
        </message>
        <message>
            <source>Falha ao proteger o segredo.</source>
            <translation>Failed to protect the secret.</translation>
        </message>
        <message>
            <source>Não foi possível criar o arquivo de chave </source>
            <translation>Could not create the key file </translation>
        </message>
        <message>
            <source>Não foi possível gerar a chave.</source>
            <translation>Could not generate the key.</translation>
        </message>
        <message>
            <source>Não foi possível gerar o vetor de inicialização.</source>
            <translation>Could not generate the initialisation vector.</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo de chave </source>
            <translation>Could not write the key file </translation>
        </message>
        <message>
            <source>O arquivo de chave %1 pode ser lido por outros usuários.</source>
            <translation>The key file %1 can be read by other users.</translation>
        </message>
    </context>
    <context>
        <name>Database</name>
        <message>
            <source>A conexão caiu durante a confirmação da gravação e não se sabe se ela foi gravada. As alterações continuam pendentes e não serão gravadas de novo até que o servidor responda.</source>
            <translation>The connection dropped while the save was being confirmed and it is not known whether it was saved. The changes remain pending and will not be saved again until the server answers.</translation>
        </message>
        <message>
            <source>A conexão caiu durante a confirmação da gravação e o servidor a desfez: nada foi gravado. As alterações continuam pendentes.</source>
            <translation>The connection dropped while the save was being confirmed and the server undid it: nothing was saved. The changes remain pending.</translation>
        </message>
        <message>
            <source>A conexão caiu durante a confirmação da gravação, mas o servidor confirma que ela foi gravada.</source>
            <translation>The connection dropped while the save was being confirmed, but the server confirms it was saved.</translation>
        </message>
    </context>
    <context>
        <name>Dataset</name>
        <message>
            <source>%1: há alterações não gravadas; grave-as ou cancele-as antes de %2.</source>
            <translation>%1: there are unsaved changes; save or cancel them before %2.</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Data changed. Save the record?</translation>
        </message>
    </context>
    <context>
        <name>Http</name>
        <message>
            <source>um cabeçalho HTTP continua na linha seguinte, o que não se aceita.</source>
            <translation>an HTTP header continues on the next line, which is not accepted.</translation>
        </message>
        <message>
            <source>o cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou outro).</source>
            <translation>the HTTP header %1 holds a control character (CR, LF or another).</translation>
        </message>
        <message>
            <source>um cabeçalho HTTP contém um caractere de controle (CR, LF ou outro).</source>
            <translation>an HTTP header holds a control character (CR, LF or another).</translation>
        </message>
        <message>
            <source>A resposta de %1 foi recusada: %2</source>
            <translation>The answer from %1 was refused: %2</translation>
        </message>
        <message>
            <source> A requisição não foi enviada.</source>
            <translation> The request was not sent.</translation>
        </message>
        <message>
            <source>A chave privada do cliente não abre (senha errada ou arquivo danificado).</source>
            <translation>The client&apos;s private key does not open (wrong password or damaged file).</translation>
        </message>
        <message>
            <source>A chave privada do cliente veio sem o seu certificado.</source>
            <translation>The client&apos;s private key came without its certificate.</translation>
        </message>
        <message>
            <source>A chave privada não corresponde ao certificado do cliente.</source>
            <translation>The private key does not match the client&apos;s certificate.</translation>
        </message>
        <message>
            <source>A resposta comprimida está danificada.</source>
            <translation>The compressed answer is damaged.</translation>
        </message>
        <message>
            <source>A resposta de %1 passou do limite de %2 bytes.</source>
            <translation>The answer from %1 went over the limit of %2 bytes.</translation>
        </message>
        <message>
            <source>A resposta descomprimida passou do limite de %1 bytes.</source>
            <translation>The decompressed answer went over the limit of %1 bytes.</translation>
        </message>
        <message>
            <source>A resposta vem num formato de compressão desconhecido.</source>
            <translation>The answer comes in an unknown compression format.</translation>
        </message>
        <message>
            <source>Arquivo %1 não encontrado: %2</source>
            <translation>File %1 not found: %2</translation>
        </message>
        <message>
            <source>Cliente HTTP indisponível.</source>
            <translation>HTTP client unavailable.</translation>
        </message>
        <message>
            <source>Conexão recusada por %1.</source>
            <translation>Connection refused by %1.</translation>
        </message>
        <message>
            <source>Descompressão indisponível.</source>
            <translation>Decompression unavailable.</translation>
        </message>
        <message>
            <source>Endereço %1 não encontrado.</source>
            <translation>Address %1 not found.</translation>
        </message>
        <message>
            <source>Falha de TLS com %1: %2</source>
            <translation>TLS failure with %1: %2</translation>
        </message>
        <message>
            <source>Falha de comunicação com %1: %2</source>
            <translation>Communication failure with %1: %2</translation>
        </message>
        <message>
            <source>O cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou outro).</source>
            <translation>The HTTP header %1 contains a control character (CR, LF or other).</translation>
        </message>
        <message>
            <source>O certificado PFX do cliente não abre (senha errada ou arquivo danificado).</source>
            <translation>The client&apos;s PFX certificate does not open (wrong password or damaged file).</translation>
        </message>
        <message>
            <source>O certificado PFX do cliente é ilegível.</source>
            <translation>The client&apos;s PFX certificate is unreadable.</translation>
        </message>
        <message>
            <source>O certificado do cliente veio sem a sua chave privada.</source>
            <translation>The client&apos;s certificate came without its private key.</translation>
        </message>
        <message>
            <source>O certificado do cliente é ilegível.</source>
            <translation>The client&apos;s certificate is unreadable.</translation>
        </message>
        <message>
            <source>O endereço da requisição contém um caractere de controle.</source>
            <translation>The request&apos;s address contains a control character.</translation>
        </message>
        <message>
            <source>O método HTTP da requisição é inválido.</source>
            <translation>The request&apos;s HTTP method is invalid.</translation>
        </message>
        <message>
            <source>Um nome de cabeçalho HTTP da requisição é inválido.</source>
            <translation>A header name of the HTTP request is invalid.</translation>
        </message>
        <message>
            <source>Uma parte do formulário da requisição contém um caractere de controle (CR, LF ou outro).</source>
            <translation>A part of the request&apos;s form contains a control character (CR, LF or other).</translation>
        </message>
    </context>
    <context>
        <name>ReportPages</name>
        <message>
            <source>Emissão:</source>
            <translation>Issued:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Page:</translation>
        </message>
    </context>
    <context>
        <name>Smtp</name>
        <message>
            <source>Endereço de e-mail inválido: </source>
            <translation>Invalid e-mail address: </translation>
        </message>
        <message>
            <source>Não foi possível iniciar o envio do e-mail.</source>
            <translation>Could not start sending the e-mail.</translation>
        </message>
    </context>
    <context>
        <name>Soap</name>
        <message>
            <source>Resposta SOAP com declaração de entidades recusada.</source>
            <translation>SOAP answer with an entity declaration refused.</translation>
        </message>
        <message>
            <source>Resposta SOAP inválida: %1</source>
            <translation>Invalid SOAP answer: %1</translation>
        </message>
        <message>
            <source>Resposta SOAP sem corpo.</source>
            <translation>SOAP answer without a body.</translation>
        </message>
        <message>
            <source>Resposta SOAP sem envelope.</source>
            <translation>SOAP answer without an envelope.</translation>
        </message>
        <message>
            <source>Serviço SOAP respondeu %1</source>
            <translation>The SOAP service answered %1</translation>
        </message>
        <message>
            <source>elementos aninhados além de %1 níveis.</source>
            <translation>elements nested beyond %1 levels.</translation>
        </message>
        <message>
            <source>mais de %1 elementos.</source>
            <translation>more than %1 elements.</translation>
        </message>
        <message>
            <source>referência %1 sem elemento.</source>
            <translation>reference %1 without an element.</translation>
        </message>
    </context>
    <context>
        <name>XlsxExport</name>
        <message>
            <source>Erro ao gravar a planilha %1: %2</source>
            <translation>Error writing the spreadsheet %1: %2</translation>
        </message>
        <message>
            <source>não foi possível criar a planilha</source>
            <translation>could not create the worksheet</translation>
        </message>
        <message>
            <source>não foi possível criar o arquivo</source>
            <translation>could not create the file</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_DetalheCampos</name>
        <message>
            <source>Empresa não permitida!</source>
            <translation>Company not allowed!</translation>
        </message>
        <message>
            <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
            <translation>This operation cannot be done with a blocked supplier</translation>
        </message>
        <message>
            <source>Fornecedor bloqueado</source>
            <translation>Blocked supplier</translation>
        </message>
    </context>
    <context>
        <name>TituloAdiantamento</name>
        <message>
            <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
            <translation>Title Type not allowed for the user! Please check!</translation>
        </message>
        <message>
            <source>Usuário não possui direitos para alterar este vencimento !</source>
            <translation>The user has no rights to change this due date!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Este adiantamento já possui Título a Pagar!</source>
            <translation>ATTENTION: This advance already has a Payable Title!</translation>
        </message>
    </context>
    <context>
        <name>TituloPagarRegras</name>
        <message>
            <source>Conteúdo inválido para o campo %1: %2</source>
            <translation>Invalid content for the field %1: %2</translation>
        </message>
        <message>
            <source>Fornecedor inexistente ou inativo!</source>
            <translation>Supplier does not exist or is inactive!</translation>
        </message>
        <message>
            <source>Espécie de título não cadastrada! Por favor, verifique!</source>
            <translation>Title type not registered! Please check!</translation>
        </message>
        <message>
            <source>A matrícula informada não pertence a mesma empresa do título!</source>
            <translation>The registration entered does not belong to the title&apos;s company!</translation>
        </message>
        <message>
            <source>A matrícula informada não é um número válido!</source>
            <translation>The registration entered is not a valid number!</translation>
        </message>
        <message>
            <source>Data vencimento maior que %1 dias!</source>
            <translation>Due date more than %1 days ahead!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Este fornecedor está inativo !</source>
            <translation>ATTENTION: This supplier is inactive!</translation>
        </message>
        <message>
            <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
        </message>
        <message>
            <source>É necessário informar o contrato !</source>
            <translation>The contract must be entered!</translation>
        </message>
        <message>
            <source>Este contrato não pertence a este fornecedor !</source>
            <translation>This contract does not belong to this supplier!</translation>
        </message>
        <message>
            <source>Empresa não permitida para este usuário! </source>
            <translation>Company not allowed for this user! </translation>
        </message>
        <message>
            <source>Local de Cobrança não permitido para este usuário! </source>
            <translation>Collection Place not allowed for this user! </translation>
        </message>
        <message>
            <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
            <translation>A Discount was entered for this Title but not the Discount&apos;s Deadline. Please check!</translation>
        </message>
        <message>
            <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
            <translation>Title type not allowed for the user! Please check!</translation>
        </message>
        <message>
            <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
            <translation>Attention! The Payee cannot be changed while the Title is Approved; if needed, undo the approval!</translation>
        </message>
        <message>
            <source>Data de Emissão não permitida!&#xd; Informe uma data entre %1 e %2</source>
            <translation>Issue Date not allowed!&#xd; Enter a date between %1 and %2</translation>
        </message>
        <message>
            <source>Atenção! Informe a data de vencimento! </source>
            <translation>Attention! Enter the due date! </translation>
        </message>
        <message>
            <source>Atenção! O valor e o fornecedor do título de um adiantamento são os do adiantamento e só mudam com ele!</source>
            <translation>Attention! The value and supplier of an advance&apos;s title are the advance&apos;s and only change with it!</translation>
        </message>
        <message>
            <source>Atenção! O campo Valor deve ser maior que zero!</source>
            <translation>Attention! The Value field must be greater than zero!</translation>
        </message>
        <message>
            <source>Atenção! O campo Valor aceita no máximo %1 casas decimais!</source>
            <translation>Attention! The Value field takes at most %1 decimal places!</translation>
        </message>
        <message>
            <source>Atenção! A data do campo %1 (%2) não pode ser anterior à data de emissão (%3)!</source>
            <translation>Attention! The date of the %1 field (%2) cannot be earlier than the issue date (%3)!</translation>
        </message>
        <message>
            <source>Atenção! A data do campo %1 (%2) não pode ser anterior a 01/01/1900!</source>
            <translation>Attention! The date of the %1 field (%2) cannot be earlier than 01/01/1900!</translation>
        </message>
        <message>
            <source>Vencimento Original</source>
            <translation>Original Due Date</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TituloPagarSql</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, este título foi alterado ou excluído por outro processo!</source>
            <translation>ATTENTION! Operation Cancelled, this title was changed or deleted by another process!</translation>
        </message>
        <message>
            <source>A lista de títulos não tem as partes de que se fazem suas páginas</source>
            <translation>The list of titles lacks the parts its pages are made of</translation>
        </message>
    </context>
    <context>
        <name>AnexoArquivo</name>
        <message>
            <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
            <translation>OPERATION NOT ALLOWED! A file must be attached. Please check.</translation>
        </message>
        <message>
            <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
            <translation>OPERATION NOT ALLOWED! The File Description must be entered. Please check.</translation>
        </message>
        <message>
            <source>O nome do arquivo pode ter no máximo %1 caracteres. Renomeie o arquivo e anexe-o novamente.</source>
            <translation>The file name may have at most %1 characters. Rename the file and attach it again.</translation>
        </message>
        <message>
            <source>A descrição do arquivo pode ter no máximo %1 caracteres.</source>
            <translation>The file description may have at most %1 characters.</translation>
        </message>
        <message>
            <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
            <translation>ATTENTION! The selected Invoice has no attachments.</translation>
        </message>
        <message>
            <source>A pasta %1 não é uma pasta do usuário.</source>
            <translation>The folder %1 is not a folder of the user.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o arquivo %1.</source>
            <translation>Could not open the file %1.</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta %1: %2</source>
            <translation>Could not create the folder %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>Could not write the file %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1: %2</source>
            <translation>Could not read the file %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível proteger a pasta %1: %2</source>
            <translation>Could not protect the folder %1: %2</translation>
        </message>
    </context>
    <context>
        <name>BancoRegras</name>
        <message>
            <source>Copia Efetuada!</source>
            <translation>Copy done!</translation>
        </message>
        <message>
            <source>Nome de Campo Inválido!</source>
            <translation>Invalid Field Name!</translation>
        </message>
        <message>
            <source>Não é permitido fazer a copia para o mesmo banco!</source>
            <translation>Copying to the same bank is not allowed!</translation>
        </message>
        <message>
            <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
            <translation>The Source Bank has no Bar Code settings! Continue anyway?</translation>
        </message>
        <message>
            <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
            <translation>The Source Bank has no Typeable Line settings! Continue anyway?</translation>
        </message>
        <message>
            <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
            <translation>The Target Bank already has settings! Overwrite them?</translation>
        </message>
        <message>
            <source>Marque ao menos um tipo de origem (Código de Barras ou Linha Digitável)!</source>
            <translation>Tick at least one source type (Bar Code or Typeable Line)!</translation>
        </message>
        <message>
            <source>O código do banco deve ser um número inteiro entre 1 e 99999!</source>
            <translation>The bank code must be a whole number between 1 and 99999!</translation>
        </message>
        <message>
            <source>Já existe um banco com o código %1!</source>
            <translation>A bank with the code %1 already exists!</translation>
        </message>
        <message>
            <source>Informe o nome do banco!</source>
            <translation>Enter the bank&apos;s name!</translation>
        </message>
        <message>
            <source>O nome do banco pode ter no máximo %1 caracteres!</source>
            <translation>The bank&apos;s name may have at most %1 characters!</translation>
        </message>
        <message>
            <source>A página web do banco pode ter no máximo %1 caracteres!</source>
            <translation>The bank&apos;s web page may have at most %1 characters!</translation>
        </message>
    </context>
    <context>
        <name>CustoRegras</name>
        <message>
            <source>Empenho Inexistente ou não permitido para o usuário!</source>
            <translation>Commitment does not exist or is not allowed for the user!</translation>
        </message>
        <message>
            <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
            <translation>Ledger Account does not exist or is not allowed for the user!</translation>
        </message>
        <message>
            <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
            <translation>Cost Object does not exist or is not allowed for the user!</translation>
        </message>
        <message>
            <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
            <translation>Cost Object not allowed for the user or not set for the account; check the Unified Chart of Accounts, Cost Object tab!</translation>
        </message>
        <message>
            <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
            <translation>Commitment not registered or not allowed for the cost object!</translation>
        </message>
        <message>
            <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
            <translation>Ledger Account not registered or not allowed for the cost object!</translation>
        </message>
        <message>
            <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
            <translation>Cost Object not registered or not allowed for the user!</translation>
        </message>
        <message>
            <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
            <translation>The commitment must belong to a commitment group of type &apos;Despesas&apos; or &apos;Não Operacionais&apos;!</translation>
        </message>
        <message>
            <source>O prazo de vencimento deve ser maior que %1 dias!</source>
            <translation>The due term must be longer than %1 days!</translation>
        </message>
        <message>
            <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
            <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>Ledger Account invalid or not visible in the Finance Module! It must be set in the Chart of Accounts register! </translation>
        </message>
        <message>
            <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
            <translation>Operation not allowed! To adjust the Financial Distribution of Titles from Entry Invoices, adjust the Invoice&apos;s Financial Distribution!</translation>
        </message>
        <message>
            <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
            <translation>Attention! %1 remain to be distributed in the cost calculation!!!</translation>
        </message>
        <message>
            <source>O total do rateio custo ( %1 ) não confere com o &#xd;
valor do título ( %2 ) !</source>
            <translation>The cost apportionment total ( %1 ) does not match the &#xd;
title value ( %2 )!</translation>
        </message>
        <message>
            <source>Erro ao atualizar a Distribuição Financeira. (%1)</source>
            <translation>Error updating the Financial Distribution. (%1)</translation>
        </message>
        <message>
            <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
            <translation>Add the Financial Distribution based on Table %1?</translation>
        </message>
        <message>
            <source>Cadastre um empenho válido!</source>
            <translation>Register a valid commitment!</translation>
        </message>
    </context>
    <context>
        <name>PaginaCusto</name>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido.</source>
            <translation>&apos;%1&apos; is not a valid whole number.</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Custo</name>
        <message>
            <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
            <translation>This ledger account may not be registered, may be inactive or not marked visible to the finance module! Check the Ledger Account register!</translation>
        </message>
        <message>
            <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
            <translation>This commitment may not be registered or not allowed for the user, may be inactive or not a financial commitment! Check the commitment register!</translation>
        </message>
        <message>
            <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
            <translation>This cost object may not be registered or not allowed for the user, may be inactive or not belong to this ledger account! Check the Ledger Account register!</translation>
        </message>
        <message>
            <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
            <translation>This cost object may not be registered or not allowed for the user, may be inactive or not belong to this commitment! Check the commitment register!</translation>
        </message>
    </context>
    <context>
        <name>PaginaDocumento</name>
        <message>
            <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
            <translation>ATTENTION: The Discount Deadline cannot be later than the Title&apos;s Due Date!</translation>
        </message>
        <message>
            <source>Atenção! Informe a data de vencimento! </source>
            <translation>Attention! Enter the due date! </translation>
        </message>
        <message>
            <source>Moeda Inválida</source>
            <translation>Invalid Currency</translation>
        </message>
        <message>
            <source>Atenção! A moeda %1 não tem cotação em %2 nem antes dessa data: o valor não foi convertido. Verifique a moeda e a data de emissão e digite o valor novamente!</source>
            <translation>Attention! The currency %1 has no quotation on %2 or before it: the value was not converted. Check the currency and the issue date and type the value again!</translation>
        </message>
    </context>
    <context>
        <name>PaginaFavorecido</name>
        <message>
            <source>Favorecido inválido, ou não ativo no Sistema!</source>
            <translation>Payee invalid, or not active in the System!</translation>
        </message>
    </context>
    <context>
        <name>PaginaHistoricoPagamento</name>
        <message>
            <source>Não há Dados para Imprimir! </source>
            <translation>There is no Data to Print! </translation>
        </message>
    </context>
    <context>
        <name>ParcelasRegras</name>
        <message>
            <source>Digite a quantidade de parcelas !</source>
            <translation>Type the number of installments!</translation>
        </message>
        <message>
            <source>A quantidade de parcelas deve ser maior que zero !</source>
            <translation>The number of installments must be greater than zero!</translation>
        </message>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido.</source>
            <translation>&apos;%1&apos; is not a valid whole number.</translation>
        </message>
        <message>
            <source>É necessário informar a Empresa Local!  </source>
            <translation>The Local Company must be entered!  </translation>
        </message>
        <message>
            <source>É necessário informar data de Emissão!  </source>
            <translation>The Issue date must be entered!  </translation>
        </message>
        <message>
            <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
            <translation>Operation not allowed! A payable title with the same number, supplier, type and company already exists!</translation>
        </message>
        <message>
            <source>Confirma a criação das parcelas?</source>
            <translation>Confirm creating the installments?</translation>
        </message>
        <message>
            <source>Parcelas geradas com sucesso !</source>
            <translation>Installments generated successfully!</translation>
        </message>
        <message>
            <source>Valor deve ser digitado !</source>
            <translation>The value must be typed!</translation>
        </message>
        <message>
            <source>Operação não permitida! Não é possível gerar parcelas de um título liquidado ou cancelado!</source>
            <translation>Operation not allowed! Installments cannot be generated for a settled or cancelled title!</translation>
        </message>
        <message>
            <source>Título %1 não encontrado!</source>
            <translation>Title %1 not found!</translation>
        </message>
        <message>
            <source>Atenção! Com este valor os títulos da nota de entrada %1 somam %2, mais que o valor total da nota (%3)!</source>
            <translation>Attention! With this value the titles of entry invoice %1 add up to %2, more than the invoice&apos;s total (%3)!</translation>
        </message>
    </context>
    <context>
        <name>OcorrenciaRegras</name>
        <message>
            <source>Por Favor informe o Complemento!</source>
            <translation>Please enter the Complement!</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para excluir a Ocorrência !</source>
            <translation>The user has no permission to delete the Occurrence!</translation>
        </message>
        <message>
            <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
            <translation>Operation not Allowed. The Occurrence was generated automatically by the Fixed-day Due Date Rule. Please check.</translation>
        </message>
        <message>
            <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
            <translation>Deletion Not Allowed! The instructions set to update the title&apos;s data must be deleted in the order they were created: the last created must be the first deleted.</translation>
        </message>
        <message>
            <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
            <translation>Operation not allowed! The Occurrence belongs to the Logistics Occurrence (%1). Please delete it in the Logistics Occurrence window.</translation>
        </message>
        <message>
            <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
            <translation>Operation not allowed! User: &quot;%1&quot; has no permission on the payable Occurrence.  Please check!</translation>
        </message>
        <message>
            <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
            <translation>Operation not allowed! User: &quot;%1&quot; has no permission on the payable occurrence: &quot;%2&quot;.  Please check!</translation>
        </message>
    </context>
    <context>
        <name>ReciboRegras</name>
        <message>
            <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
            <translation>ATTENTION: The Title(s) must be selected!</translation>
        </message>
        <message>
            <source>Informe uma data válida !</source>
            <translation>Enter a valid date!</translation>
        </message>
        <message>
            <source>Não existe Pagamento nesta data!</source>
            <translation>There is no Payment on this date!</translation>
        </message>
        <message>
            <source>Não existe pagamento para o título %1!</source>
            <translation>There is no payment for the title %1!</translation>
        </message>
    </context>
    <context>
        <name>ModalidadeRegras</name>
        <message>
            <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
            <translation>The key type is ticked; the pix key must be entered.</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto&#xd;
Favor verificar.</source>
            <translation>The E-mail Key Type pattern is wrong&#xd;
Please check.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xd;
Favor verificar.</source>
            <translation>The CPF/CNPJ Key Type must have 11 or 14 characters!&#xd;
Please check.</translation>
        </message>
        <message>
            <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
            <translation>The Fields: Key Type, Pix Key, Account Type and Service Type are required for modality 45.&#xd;
Please Check!</translation>
        </message>
        <message>
            <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
            <translation>The Fields: Key Type, Pix Key and Service Type are required for modality 45.&#xd;
Please Check!</translation>
        </message>
        <message>
            <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
            <translation>The Fields: Pix QR-CODE, Account Type and Service Type are required for modality 47.&#xd;
Please Check!</translation>
        </message>
        <message>
            <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
            <translation>The Fields: Pix QR-CODE and Service Type are required for modality 47.&#xd;
Please Check!</translation>
        </message>
        <message>
            <source>CNPJ do Favorecido inválido !</source>
            <translation>Invalid Payee CNPJ!</translation>
        </message>
        <message>
            <source>CPF do Favorecido inválido !</source>
            <translation>Invalid Payee CPF!</translation>
        </message>
        <message>
            <source>O valor a pagar não pode ser maior que o valor do título!</source>
            <translation>The value to pay cannot exceed the title&apos;s value!</translation>
        </message>
        <message>
            <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
            <translation>Attention! The title&apos;s open value differs from the value in the Slip&apos;s typeable line. Check!</translation>
        </message>
        <message>
            <source>Atenção! A Conta Corrente informada(</source>
            <translation>Attention! The Current Account entered(</translation>
        </message>
        <message>
            <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
            <translation>) has special characters. Check the Entity register!</translation>
        </message>
        <message>
            <source>Atenção! A Agência/Conta informada(</source>
            <translation>Attention! The Branch/Account entered(</translation>
        </message>
        <message>
            <source>) deve ter até 7 dígitos. Verifique o cadastro de Entidades!</source>
            <translation>) must have up to 7 digits. Check the Entity register!</translation>
        </message>
        <message>
            <source>É necessário informar o Banco! </source>
            <translation>The Bank must be entered! </translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
            <translation>Attention! This payment modality is only allowed between accounts of the same bank</translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
            <translation>Attention! This payment modality is only allowed between accounts of different banks</translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
            <translation>Attention! This payment modality is only allowed between accounts of bank 409-Unibanco!.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
            <translation>Attention! The bar code is required. Please check.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
            <translation>Attention! The due date is required. Please check.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
            <translation>Attention! The payment date is required. Please check.</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeAno</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Enter the Values...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeData</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Enter the Values...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeExtenso1</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Enter the Values...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeExtenso2</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Enter the Values...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeNominal</name>
        <message>
            <source>Informe o Valor...</source>
            <translation>Enter the Value...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeValores</name>
        <message>
            <source>Informe os valores...</source>
            <translation>Enter the values...</translation>
        </message>
    </context>
    <context>
        <name>DetailGrid2</name>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Delete the record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Data changed. Save the record?</translation>
        </message>
        <message>
            <source>%1: MainTable não definida</source>
            <translation>%1: MainTable not set</translation>
        </message>
    </context>
    <context>
        <name>RecordWindow</name>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>User without permission for this operation!</translation>
        </message>
    </context>
    <context>
        <name>FiltroSql</name>
        <message>
            <source>Data Inválida!
&#xd;Formato válido : DD/MM/AAAA</source>
            <translation>Invalid Date!
&#xd;Valid format : DD/MM/YYYY</translation>
        </message>
        <message>
            <source>Data Inválida!
&#xd;Estilo válido : DD/MM/AAAA</source>
            <translation>Invalid Date!
&#xd;Valid style : DD/MM/YYYY</translation>
        </message>
        <message>
            <source>Campo inválido: &apos;%1&apos;</source>
            <translation>Invalid field: &apos;%1&apos;</translation>
        </message>
        <message>
            <source>Operador inválido: &apos;%1&apos;</source>
            <translation>Invalid operator: &apos;%1&apos;</translation>
        </message>
        <message>
            <source>Opção de comparação inválida: %1</source>
            <translation>Invalid comparison option: %1</translation>
        </message>
    </context>
    <context>
        <name>AutenticaSenha</name>
        <message>
            <source>Informe a senha e confirme!</source>
            <translation>Enter the password and confirm!</translation>
        </message>
    </context>
    <context>
        <name>DetailGrid5</name>
        <message>
            <source>%1: MainTable não definida</source>
            <translation>%1: MainTable not set</translation>
        </message>
    </context>
    <context>
        <name>GravacaoRegistro</name>
        <message>
            <source>%1: banco de dados não encontrado</source>
            <translation>%1: database not found</translation>
        </message>
    </context>
    <context>
        <name>FiltroGlobal</name>
        <message>
            <source>Valor igual a</source>
            <translation>Value equal to</translation>
        </message>
        <message>
            <source>Diferente de</source>
            <translation>Different from</translation>
        </message>
        <message>
            <source>Menor que</source>
            <translation>Less than</translation>
        </message>
        <message>
            <source>Maior que</source>
            <translation>Greater than</translation>
        </message>
        <message>
            <source>Menor ou igual a</source>
            <translation>Less than or equal to</translation>
        </message>
        <message>
            <source>Maior ou igual a</source>
            <translation>Greater than or equal to</translation>
        </message>
        <message>
            <source>Erro no filtro!&#xd;Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.&#xd;</source>
            <translation>Error in the filter!&#xd;Check that the SELECTION CRITERION has no errors.&#xd;</translation>
        </message>
        <message>
            <source>Selecione um campo disponível!</source>
            <translation>Select an available field!</translation>
        </message>
        <message>
            <source>Nenhum campo foi selecionado !</source>
            <translation>No field was selected!</translation>
        </message>
        <message>
            <source>Valor Inicial</source>
            <translation>Initial Value</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Final Value</translation>
        </message>
    </context>
    <context>
        <name>FiltroGlobal2</name>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>Error in the Selection Criterion!</translation>
        </message>
    </context>
    <context>
        <name>ColunasConsulta</name>
        <message>
            <source>Valor inválido para o campo %1: &apos;%2&apos;</source>
            <translation>Invalid value for the field %1: &apos;%2&apos;</translation>
        </message>
    </context>
    <context>
        <name>LookupSql</name>
        <message>
            <source>Operador de pesquisa inválido: &apos;%1&apos;</source>
            <translation>Invalid search operator: &apos;%1&apos;</translation>
        </message>
    </context>
    <context>
        <name>PesquisaBase</name>
        <message>
            <source>Campo de pesquisa não encontrado: %1</source>
            <translation>Search field not found: %1</translation>
        </message>
        <message>
            <source>Coluna de resultado inválida: %1</source>
            <translation>Invalid result column: %1</translation>
        </message>
    </context>
    <context>
        <name>PesquisaGlobal</name>
        <message>
            <source>Erro no filtro!</source>
            <translation>Error in the filter!</translation>
        </message>
    </context>
    <context>
        <name>PesquisaGlobal5Report</name>
        <message>
            <source>Coluna de resultado inválida: %1</source>
            <translation>Invalid result column: %1</translation>
        </message>
        <message>
            <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
            <translation>Enter one of the situations, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
        </message>
    </context>
    <context>
        <name>F_Erro</name>
        <message>
            <source>Banco de dados &apos;Data_Base&apos; não está conectado</source>
            <translation>The database &apos;Data_Base&apos; is not connected</translation>
        </message>
        <message>
            <source>****** Mensagem Técnica ******</source>
            <translation>****** Technical Message ******</translation>
        </message>
    </context>
    <context>
        <name>ProcessarContabilizacaoInconsistencia</name>
        <message>
            <source>Período:</source>
            <translation>Period:</translation>
        </message>
        <message>
            <source>Emissão: </source>
            <translation>Issued: </translation>
        </message>
    </context>
    <context>
        <name>ControlRoutines</name>
        <message>
            <source>Não foi possível converter o valor &quot;%1&quot; para Boolean</source>
            <translation>Could not convert the value &quot;%1&quot; to Boolean</translation>
        </message>
    </context>
    <context>
        <name>Rotinas</name>
        <message>
            <source>&quot;%1&quot; não é um valor inteiro válido</source>
            <translation>&quot;%1&quot; is not a valid whole number</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é um número de agência ou conta válido</source>
            <translation>&quot;%1&quot; is not a valid branch or account number</translation>
        </message>
    </context>
    <context>
        <name>U_KORVA</name>
        <message>
            <source>Parâmetro &apos;%1&apos; não encontrado</source>
            <translation>Parameter &apos;%1&apos; not found</translation>
        </message>
        <message>
            <source> não existe!</source>
            <translation> does not exist!</translation>
        </message>
        <message>
            <source>Tipo de dado inválido!</source>
            <translation>Invalid data type!</translation>
        </message>
    </context>
    <context>
        <name>ValorExtenso</name>
        <message>
            <source>Valor inválido para escrever por extenso: %1</source>
            <translation>Invalid value to write out in words: %1</translation>
        </message>
    </context>
    <context>
        <name>CadastroSefaz</name>
        <message>
            <source>Parametros NFE não configurado para a empresa</source>
            <translation>NF-e parameters not set up for the company</translation>
        </message>
        <message>
            <source>Falha ao Consultar Cliente </source>
            <translation>Failed to query the customer </translation>
        </message>
        <message>
            <source>O componente NF-e do fornecedor não está disponível nesta instalação.</source>
            <translation>The supplier&apos;s NF-e component is not available in this installation.</translation>
        </message>
    </context>
    <context>
        <name>Conexao</name>
        <message>
            <source>Atenção Json fora do padrão esperado pelo Tolvaren ERP! Campos esperados: status e message, por favor verifique!</source>
            <translation>Attention: JSON not in the format Tolvaren ERP expects! Expected fields: status and message, please check!</translation>
        </message>
        <message>
            <source>Identificador de integração inválido: &quot;%1&quot;.</source>
            <translation>Invalid integration identifier: &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>URL API não informado.</source>
            <translation>API URL not given.</translation>
        </message>
        <message>
            <source>403 : Permissão negada</source>
            <translation>403 : Permission denied</translation>
        </message>
        <message>
            <source>Resposta do WebHooks não é um objeto JSON: %1</source>
            <translation>The WebHook&apos;s answer is not a JSON object: %1</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetAPI</name>
        <message>
            <source>Recurso %1 não parametrizado na TolvarenAPI! Por farvor verifique</source>
            <translation>Resource %1 not set up in TolvarenAPI! Please check</translation>
        </message>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>The JSON to send is empty.</translation>
        </message>
        <message>
            <source>Resposta do serviço de monitoramento não é um JSON válido.</source>
            <translation>The monitoring service&apos;s answer is not valid JSON.</translation>
        </message>
        <message>
            <source>Pecuarista não localizado!</source>
            <translation>Rancher not found!</translation>
        </message>
        <message>
            <source>resposta do serviço fora do formato esperado</source>
            <translation>service answer not in the expected format</translation>
        </message>
        <message>
            <source>Listar Pecuarista - %1 - CPF: %2</source>
            <translation>List rancher - %1 - CPF: %2</translation>
        </message>
        <message>
            <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
            <translation>Property not found for CAR %1! Please check</translation>
        </message>
        <message>
            <source>Listar Vínculos - resposta do serviço fora do formato esperado</source>
            <translation>List links - service answer not in the expected format</translation>
        </message>
        <message>
            <source>Listar Vínculos - %1</source>
            <translation>List links - %1</translation>
        </message>
        <message>
            <source>%1 &quot;%2&quot; não é um número.</source>
            <translation>%1 &quot;%2&quot; is not a number.</translation>
        </message>
        <message>
            <source>Pecuarista não encontrado para este domínio!</source>
            <translation>Rancher not found for this domain!</translation>
        </message>
        <message>
            <source>Propriedade Rural não encontrado para este domínio!</source>
            <translation>Rural property not found for this domain!</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetCadastros</name>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>The JSON to send is empty.</translation>
        </message>
        <message>
            <source>Resposta do serviço de monitoramento fora do formato esperado.</source>
            <translation>Monitoring service answer not in the expected format.</translation>
        </message>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>Operation completed successfully!</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetJson</name>
        <message>
            <source>&quot;%1&quot; não é um número inteiro na resposta do serviço.</source>
            <translation>&quot;%1&quot; is not a whole number in the service&apos;s answer.</translation>
        </message>
        <message>
            <source>%1: resposta do serviço fora do formato esperado.</source>
            <translation>%1: service answer not in the expected format.</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetMonitoramento</name>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>Operation completed successfully!</translation>
        </message>
        <message>
            <source>Monitoramento Propriedade Rural - CAR não Informado</source>
            <translation>Rural property monitoring - CAR not given</translation>
        </message>
        <message>
            <source>Vínculo não localizado para a propriedade CAR %1</source>
            <translation>Link not found for property CAR %1</translation>
        </message>
        <message>
            <source>Solicitação de monitoramento: resposta do serviço fora do formato esperado.</source>
            <translation>Monitoring request: service answer not in the expected format.</translation>
        </message>
        <message>
            <source>Monitoramento não localizado!</source>
            <translation>Monitoring not found!</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraAnimais</name>
        <message>
            <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
            <translation>The cattle purchase order was not found, please check.</translation>
        </message>
        <message>
            <source>Erro ao comunicar com o WebHooks &#xd;</source>
            <translation>Error communicating with the WebHook &#xd;</translation>
        </message>
    </context>
    <context>
        <name>TF_CEP</name>
        <message>
            <source>Código IBGE inválido: &quot;%1&quot;.</source>
            <translation>Invalid IBGE code: &quot;%1&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TF_SEFAZ</name>
        <message>
            <source>Incializando variáveis de ambiente</source>
            <translation>Initialising environment variables</translation>
        </message>
        <message>
            <source>Conexão com eDoc falhou</source>
            <translation>Connection to eDoc failed</translation>
        </message>
        <message>
            <source>CEP não encontrado!</source>
            <translation>Postal code not found!</translation>
        </message>
        <message>
            <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
            <translation>Choose the address and click &quot;Confirmar&quot;.</translation>
        </message>
        <message>
            <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
            <translation>Problem communicating with the postal-code web service. Check your Internet connection and try the query again.</translation>
        </message>
        <message>
            <source>Deseja efetuar nova consulta?</source>
            <translation>Do you want to run a new query?</translation>
        </message>
    </context>
    <context>
        <name>WS_CEP</name>
        <message>
            <source>Endereço do serviço de CEP não configurado.</source>
            <translation>Postal-code service address not set up.</translation>
        </message>
    </context>
    <context>
        <name>BolBoleto</name>
        <message>
            <source>Nosso Número em branco ou Inválido (%1)!</source>
            <translation>Nosso Número blank or invalid (%1)!</translation>
        </message>
    </context>
    <context>
        <name>BolCobranca</name>
        <message>
            <source>Processamento de arquivos remessa / retorno para o banco %1 não está disponível</source>
            <translation>Remittance / return file processing for bank %1 is not available</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1</source>
            <translation>Could not read the file %1</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1</source>
            <translation>Could not write the file %1</translation>
        </message>
        <message>
            <source>Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia</source>
            <translation>There are no slips to generate a remittance file. The slip collection is empty</translation>
        </message>
        <message>
            <source>Título %1 da remessa: é do banco %2, e a remessa é do banco %3</source>
            <translation>Slip %1 of the remittance: it is of bank %2, and the remittance is of bank %3</translation>
        </message>
        <message>
            <source>(não informado)</source>
            <translation>(not given)</translation>
        </message>
        <message>
            <source>A geração de arquivo remessa para o banco %1 não está disponível</source>
            <translation>Remittance file generation for bank %1 is not available</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: o arquivo não está em Windows-1252 (começa com uma marca de UTF)</source>
            <translation>Line 1 of the return file %1: the file is not in Windows-1252 (it starts with a UTF mark)</translation>
        </message>
        <message>
            <source>Linha %1 do arquivo retorno %2: o arquivo está em UTF-8, não em Windows-1252</source>
            <translation>Line %1 of the return file %2: the file is in UTF-8, not in Windows-1252</translation>
        </message>
        <message>
            <source>O arquivo %1 não foi localizado</source>
            <translation>The file %1 was not found</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB240</source>
            <translation>%1 is not a collection return file with the CNAB240 layout</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB400</source>
            <translation>%1 is not a collection return file with the CNAB400 layout</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400</source>
            <translation>%1 is not a collection return file with the CNAB240 or CNAB400 layout</translation>
        </message>
        <message>
            <source>O processamento de arquivo retorno do banco %1 não está disponível</source>
            <translation>Return file processing for bank %1 is not available</translation>
        </message>
        <message>
            <source>O arquivo retorno %1 está vazio: faltam o header, os detalhes e o trailer</source>
            <translation>The return file %1 is empty: the header, the details and the trailer are missing</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: fim de linha só com CR na posição %2; faltam os fins de linha LF ou CR LF que separam os registros</source>
            <translation>Line 1 of return file %1: line end with CR alone at position %2; the LF or CR LF line ends that separate the records are missing</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: o arquivo é do banco %2, e o retorno lido é do banco %3</source>
            <translation>Line 1 of return file %1: the file is of bank %2, and the return being read is of bank %3</translation>
        </message>
    </context>
    <context>
        <name>BolDesenho</name>
        <message>
            <source>Sem memória para o código de barras</source>
            <translation>Out of memory for the bar code</translation>
        </message>
        <message>
            <source>Código de barras inválido (%1): %2</source>
            <translation>Invalid bar code (%1): %2</translation>
        </message>
        <message>
            <source>Não foi possível gerar o QR Code do PIX</source>
            <translation>Could not generate the PIX QR code</translation>
        </message>
    </context>
    <context>
        <name>BolFuncoes</name>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido</source>
            <translation>&apos;%1&apos; is not a valid whole number</translation>
        </message>
        <message>
            <source>Data de vencimento inválida para o código de barras (%1): o fator de vencimento começa no dia seguinte a 07/10/1997</source>
            <translation>Due date invalid for the bar code (%1): the due-date factor starts the day after 07/10/1997</translation>
        </message>
        <message>
            <source>Número com mais de 21 dígitos para o dígito de pesos 1973 (%1)</source>
            <translation>Number with more than 21 digits for the weights-1973 check digit (%1)</translation>
        </message>
    </context>
    <context>
        <name>BolSaida</name>
        <message>
            <source>Não foi possível criar a pasta %1</source>
            <translation>Could not create the folder %1</translation>
        </message>
        <message>
            <source>Não foi possível criar o arquivo PDF do boleto em %1</source>
            <translation>Could not create the slip&apos;s PDF file in %1</translation>
        </message>
        <message>
            <source>&apos;%1&apos; não é um valor numérico válido</source>
            <translation>&apos;%1&apos; is not a valid number</translation>
        </message>
    </context>
    <context>
        <name>BolTitulo</name>
        <message>
            <source>O banco %1 não está disponível</source>
            <translation>Bank %1 is not available</translation>
        </message>
        <message>
            <source>O nome do banco %1 não está disponível</source>
            <translation>The name of bank %1 is not available</translation>
        </message>
        <message>
            <source>Banco da conta do beneficiário não informado</source>
            <translation>Bank of the beneficiary&apos;s account not given</translation>
        </message>
        <message>
            <source>Os boletos para o banco %1 não estão disponíveis</source>
            <translation>Slips for bank %1 are not available</translation>
        </message>
        <message>
            <source>O cálculo do dígito do nosso número para o banco %1 não está disponível</source>
            <translation>The nosso número check digit for bank %1 is not available</translation>
        </message>
        <message>
            <source>Valor do documento negativo (%1)</source>
            <translation>Negative document value (%1)</translation>
        </message>
        <message>
            <source>Valor do documento acima do que o código de barras comporta (%1): o máximo é 99.999.999,99</source>
            <translation>Document value above what the bar code holds (%1): the maximum is 99.999.999,99</translation>
        </message>
        <message>
            <source>A geração de código de barras para títulos do banco %1 não está disponível</source>
            <translation>Bar code generation for slips of bank %1 is not available</translation>
        </message>
        <message>
            <source>Campo livre do código de barras do banco %1 inválido (%2): são 25 dígitos</source>
            <translation>Free field of the bar code of bank %1 invalid (%2): it is 25 digits</translation>
        </message>
        <message>
            <source>Índice da lista de títulos fora dos limites (%1)</source>
            <translation>Slip list index out of bounds (%1)</translation>
        </message>
    </context>
    <context>
        <name>Banco001</name>
        <message>
            <source>Convênio inválido para o banco 001 (%1): são 4, 6 ou 7 dígitos</source>
            <translation>Invalid agreement for bank 001 (%1): it is 4, 6 or 7 digits</translation>
        </message>
        <message>
            <source>%1 inválido na posição 38 (%2): só dígitos, alinhados à esquerda</source>
            <translation>%1 invalid at position 38 (%2): digits only, left-aligned</translation>
        </message>
    </context>
    <context>
        <name>CamposBanco</name>
        <message>
            <source>Convênio</source>
            <translation>Agreement</translation>
        </message>
        <message>
            <source>Nosso Número</source>
            <translation>Nosso número</translation>
        </message>
        <message>
            <source>Carteira</source>
            <translation>Portfolio</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Dígito da conta</source>
            <translation>Account check digit</translation>
        </message>
        <message>
            <source>Código do beneficiário</source>
            <translation>Beneficiary code</translation>
        </message>
        <message>
            <source>Código da empresa</source>
            <translation>Company code</translation>
        </message>
        <message>
            <source>Conta de cobrança</source>
            <translation>Collection account</translation>
        </message>
        <message>
            <source>Dígito da agência</source>
            <translation>Branch check digit</translation>
        </message>
        <message>
            <source>Cooperativa</source>
            <translation>Cooperative</translation>
        </message>
        <message>
            <source>Posto</source>
            <translation>Branch post</translation>
        </message>
        <message>
            <source>Código do cliente</source>
            <translation>Customer code</translation>
        </message>
        <message>
            <source>Parcela</source>
            <translation>Installment</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Batch</translation>
        </message>
        <message>
            <source>CPF/CNPJ do beneficiário</source>
            <translation>Beneficiary CPF/CNPJ</translation>
        </message>
        <message>
            <source>Número do arquivo</source>
            <translation>File number</translation>
        </message>
        <message>
            <source>Densidade</source>
            <translation>Density</translation>
        </message>
        <message>
            <source>Data do crédito</source>
            <translation>Credit date</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Record</translation>
        </message>
        <message>
            <source>Valor do documento</source>
            <translation>Document value</translation>
        </message>
        <message>
            <source>Agência cobradora</source>
            <translation>Collecting branch</translation>
        </message>
        <message>
            <source>Juros por dia</source>
            <translation>Interest per day</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Discount</translation>
        </message>
        <message>
            <source>IOF</source>
            <translation>IOF</translation>
        </message>
        <message>
            <source>Abatimento</source>
            <translation>Rebate</translation>
        </message>
        <message>
            <source>Prazo de protesto</source>
            <translation>Protest term</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contract</translation>
        </message>
        <message>
            <source>CPF/CNPJ do pagador</source>
            <translation>Payer CPF/CNPJ</translation>
        </message>
        <message>
            <source>CEP do pagador</source>
            <translation>Payer postal code</translation>
        </message>
        <message>
            <source>CPF/CNPJ do avalista</source>
            <translation>Guarantor CPF/CNPJ</translation>
        </message>
        <message>
            <source>Banco correspondente</source>
            <translation>Correspondent bank</translation>
        </message>
        <message>
            <source>Registros do lote</source>
            <translation>Batch records</translation>
        </message>
        <message>
            <source>Títulos</source>
            <translation>Slips</translation>
        </message>
        <message>
            <source>Valor dos títulos</source>
            <translation>Slips value</translation>
        </message>
        <message>
            <source>Totais do lote</source>
            <translation>Batch totals</translation>
        </message>
        <message>
            <source>Lotes</source>
            <translation>Batches</translation>
        </message>
        <message>
            <source>Registros</source>
            <translation>Records</translation>
        </message>
        <message>
            <source>Contas</source>
            <translation>Accounts</translation>
        </message>
        <message>
            <source>Quantidade de registros do lote</source>
            <translation>Number of records in the batch</translation>
        </message>
        <message>
            <source>Quantidade de lotes</source>
            <translation>Number of batches</translation>
        </message>
        <message>
            <source>Quantidade de registros</source>
            <translation>Number of records</translation>
        </message>
        <message>
            <source>do arquivo</source>
            <translation>of the file</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>Tipo de inscrição</source>
            <translation>Registration type</translation>
        </message>
        <message>
            <source>Instrução</source>
            <translation>Instruction</translation>
        </message>
        <message>
            <source>Quantidade de moeda</source>
            <translation>Currency quantity</translation>
        </message>
        <message>
            <source>Débito automático</source>
            <translation>Automatic debit</translation>
        </message>
        <message>
            <source>Banco de débito</source>
            <translation>Debit bank</translation>
        </message>
        <message>
            <source>Multa</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>Desconto bonificação</source>
            <translation>Bonus discount</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Instruções</source>
            <translation>Instructions</translation>
        </message>
        <message>
            <source>Tipo de inscrição do pagador</source>
            <translation>Payer registration type</translation>
        </message>
        <message>
            <source>Prazo</source>
            <translation>Term</translation>
        </message>
        <message>
            <source>Sequencial</source>
            <translation>Sequence number</translation>
        </message>
        <message>
            <source>Número sequencial</source>
            <translation>Sequence number</translation>
        </message>
        <message>
            <source>Número do registro no lote</source>
            <translation>Record number in the batch</translation>
        </message>
        <message>
            <source>Código de ocorrência</source>
            <translation>Occurrence code</translation>
        </message>
        <message>
            <source>Quantidade de detalhes</source>
            <translation>Count of details</translation>
        </message>
        <message>
            <source>Valor total informado</source>
            <translation>Total value reported</translation>
        </message>
        <message>
            <source>Quantidade de entradas confirmadas</source>
            <translation>Count of confirmed entries</translation>
        </message>
        <message>
            <source>Valor das entradas confirmadas</source>
            <translation>Value of confirmed entries</translation>
        </message>
        <message>
            <source>Quantidade de liquidações</source>
            <translation>Count of settlements</translation>
        </message>
        <message>
            <source>Valor das liquidações</source>
            <translation>Value of settlements</translation>
        </message>
        <message>
            <source>Quantidade de baixas</source>
            <translation>Count of write-offs</translation>
        </message>
        <message>
            <source>Valor das baixas</source>
            <translation>Value of write-offs</translation>
        </message>
        <message>
            <source>Quantidade de abatimentos cancelados</source>
            <translation>Count of cancelled rebates</translation>
        </message>
        <message>
            <source>Valor dos abatimentos cancelados</source>
            <translation>Value of cancelled rebates</translation>
        </message>
        <message>
            <source>Quantidade de vencimentos alterados</source>
            <translation>Count of changed due dates</translation>
        </message>
        <message>
            <source>Valor dos vencimentos alterados</source>
            <translation>Value of changed due dates</translation>
        </message>
        <message>
            <source>Quantidade de abatimentos concedidos</source>
            <translation>Count of granted rebates</translation>
        </message>
        <message>
            <source>Valor dos abatimentos concedidos</source>
            <translation>Value of granted rebates</translation>
        </message>
        <message>
            <source>Quantidade de confirmações de protesto</source>
            <translation>Count of protest confirmations</translation>
        </message>
        <message>
            <source>Valor das confirmações de protesto</source>
            <translation>Value of protest confirmations</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança simples</source>
            <translation>Count of titles in simple collection</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança simples</source>
            <translation>Value of titles in simple collection</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança vinculada</source>
            <translation>Count of titles in bound collection</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança vinculada</source>
            <translation>Value of titles in bound collection</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança caucionada</source>
            <translation>Count of titles in pledged collection</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança caucionada</source>
            <translation>Value of titles in pledged collection</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança descontada</source>
            <translation>Count of titles in discounted collection</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança descontada</source>
            <translation>Value of titles in discounted collection</translation>
        </message>
    </context>
    <context>
        <name>Banco004</name>
        <message>
            <source>Carteira em branco para o banco %1</source>
            <translation>Portfolio blank for bank %1</translation>
        </message>
        <message>
            <source>Carteira inválida para o banco 004 (%1): são 1, 2, 4, 5, 6 ou I</source>
            <translation>Invalid portfolio for bank 004 (%1): it is 1, 2, 4, 5, 6 or I</translation>
        </message>
    </context>
    <context>
        <name>Banco341</name>
        <message>
            <source>Carteira %1 do banco 341 não está disponível: o campo livre dessa carteira tem outro leiaute</source>
            <translation>Portfolio %1 of bank 341 is not available: that portfolio&apos;s free field has another layout</translation>
        </message>
    </context>
    <context>
        <name>Banco399</name>
        <message>
            <source>Carteira CNR do banco 399 é de cobrança sem registro, mas o título está como cobrança registrada</source>
            <translation>Portfolio CNR of bank 399 is unregistered collection, but the slip is marked as registered collection</translation>
        </message>
        <message>
            <source>Carteira CSB do banco 399 é de cobrança registrada, mas o título está como cobrança sem registro</source>
            <translation>Portfolio CSB of bank 399 is registered collection, but the slip is marked as unregistered collection</translation>
        </message>
        <message>
            <source>Carteira inválida para o banco 399 (%1): CNR (sem registro) ou CSB (registrada)</source>
            <translation>Invalid portfolio for bank 399 (%1): CNR (unregistered) or CSB (registered)</translation>
        </message>
        <message>
            <source>%1 do banco 399 com %2 dígitos (%3): são 7, a conta de 5 e o sufixo de 2</source>
            <translation>%1 of bank 399 with %2 digits (%3): it takes 7, the 5-digit account and the 2-digit suffix</translation>
        </message>
    </context>
    <context>
        <name>Banco422</name>
        <message>
            <source>Carteira inválida para o banco 422 (%1): 1 (cobrança simples) ou 2 (vinculada)</source>
            <translation>Invalid wallet for bank 422 (%1): 1 (simple collection) or 2 (linked)</translation>
        </message>
    </context>
    <context>
        <name>Cnab240</name>
        <message>
            <source>registro do banco %1 num arquivo do banco %2</source>
            <translation>record of bank %1 in a file of bank %2</translation>
        </message>
        <message>
            <source>falta o trailer do arquivo (tipo 9) no fim</source>
            <translation>the file trailer (type 9) is missing at the end</translation>
        </message>
        <message>
            <source>trailer do arquivo (tipo 9) antes do fim</source>
            <translation>file trailer (type 9) before the end</translation>
        </message>
        <message>
            <source>lote aberto sem o trailer do lote anterior</source>
            <translation>batch opened without the trailer of the previous batch</translation>
        </message>
        <message>
            <source>detalhe fora de um lote</source>
            <translation>detail outside a batch</translation>
        </message>
        <message>
            <source>segmento T sem o segmento U que o segue</source>
            <translation>segment T without the segment U that follows it</translation>
        </message>
        <message>
            <source>segmento U sem o segmento T que o precede</source>
            <translation>segment U without the segment T that precedes it</translation>
        </message>
        <message>
            <source>trailer de lote sem lote</source>
            <translation>batch trailer without a batch</translation>
        </message>
        <message>
            <source>o trailer do lote conta %1 registros, o lote tem %2</source>
            <translation>the batch trailer counts %1 records, the batch has %2</translation>
        </message>
        <message>
            <source>lote sem trailer antes do trailer do arquivo</source>
            <translation>batch without a trailer before the file trailer</translation>
        </message>
        <message>
            <source>o trailer do arquivo conta %1 lotes, o arquivo tem %2</source>
            <translation>the file trailer counts %1 batches, the file has %2</translation>
        </message>
        <message>
            <source>o trailer do arquivo conta %1 registros, o arquivo tem %2</source>
            <translation>the file trailer counts %1 records, the file has %2</translation>
        </message>
        <message>
            <source>tipo de registro &quot;%1&quot; desconhecido</source>
            <translation>unknown record type &quot;%1&quot;</translation>
        </message>
        <message>
            <source>o primeiro registro não é o header do arquivo (tipo 0, lote 0000)</source>
            <translation>the first record is not the file header (type 0, batch 0000)</translation>
        </message>
        <message>
            <source>lote %1 onde o arquivo espera o lote %2</source>
            <translation>batch %1 where the file expects batch %2</translation>
        </message>
        <message>
            <source>registro do lote %1 dentro do lote %2</source>
            <translation>record of batch %1 inside batch %2</translation>
        </message>
        <message>
            <source>registro %1 do lote em vez de %2: falta ou sobra registro</source>
            <translation>batch record %1 instead of %2: a record is missing or extra</translation>
        </message>
        <message>
            <source>o trailer do arquivo traz o lote %1 em vez de 9999</source>
            <translation>the file trailer carries batch %1 instead of 9999</translation>
        </message>
    </context>
    <context>
        <name>Cnab400</name>
        <message>
            <source>%1 negativo no arquivo (%2)</source>
            <translation>%1 negative in the file (%2)</translation>
        </message>
        <message>
            <source>Linha %1 do arquivo retorno: %2</source>
            <translation>Line %1 of the return file: %2</translation>
        </message>
        <message>
            <source>data inválida na posição %1 (%2)</source>
            <translation>invalid date at position %1 (%2)</translation>
        </message>
        <message>
            <source>%1 inválido na posição %2 (%3): só dígitos, sem sinal</source>
            <translation>%1 invalid at position %2 (%3): digits only, no sign</translation>
        </message>
        <message>
            <source>%1 posições em vez de %2</source>
            <translation>%1 positions instead of %2</translation>
        </message>
        <message>
            <source>falta o registro trailer (tipo 9) no fim do arquivo</source>
            <translation>the trailer record (type 9) is missing at the end of the file</translation>
        </message>
        <message>
            <source>registro do tipo &quot;%1&quot; entre os detalhes</source>
            <translation>record of type &quot;%1&quot; among the details</translation>
        </message>
        <message>
            <source>número sequencial %1 em vez de %2: falta ou sobra registro</source>
            <translation>sequence number %1 instead of %2: a record is missing or extra</translation>
        </message>
        <message>
            <source>%1 (posição %2): o trailer traz %3, os detalhes somam %4</source>
            <translation>%1 (position %2): the trailer has %3, the details add up to %4</translation>
        </message>
        <message>
            <source>caractere de controle (código %1) na posição %2</source>
            <translation>control character (code %1) at position %2</translation>
        </message>
        <message>
            <source>o trailer (&quot;%1&quot; nas posições 2 a 7) não é o de um retorno de cobrança do banco %2</source>
            <translation>the trailer (&quot;%1&quot; at positions 2 to 7) is not that of a collection return of bank %2</translation>
        </message>
    </context>
    <context>
        <name>Comum</name>
        <message>
            <source>%1 inválido para o banco %2 (%3): só dígitos</source>
            <translation>%1 invalid for bank %2 (%3): digits only</translation>
        </message>
        <message>
            <source>%1 longo demais para o banco %2 (%3): no máximo %4 dígitos</source>
            <translation>%1 too long for bank %2 (%3): at most %4 digits</translation>
        </message>
        <message>
            <source>%1 em branco para o banco %2: o boleto não é gerado sem este campo</source>
            <translation>%1 blank for bank %2: the slip is not generated without this field</translation>
        </message>
        <message>
            <source>Título %1 da remessa: %2</source>
            <translation>Slip %1 of the remittance: %2</translation>
        </message>
    </context>
    <context>
        <name>ArquivoPrivado</name>
        <message>
            <source>O arquivo %1 (%2) pode ser lido ou alterado por outros usuários: deixe-o só para o dono (chmod 600).</source>
            <translation>The file %1 (%2) can be read or changed by other users: leave it to its owner only (chmod 600).</translation>
        </message>
    </context>
    <context>
        <name>BRCode</name>
        <message>
            <source>Campo %1 do BR Code com %2 caracteres: no máximo 99</source>
            <translation>BR Code field %1 with %2 characters: at most 99</translation>
        </message>
        <message>
            <source>Valor do BR Code</source>
            <translation>BR Code amount</translation>
        </message>
        <message>
            <source>Chave PIX longa demais para o BR Code (%1 caracteres): no máximo %2</source>
            <translation>PIX key too long for the BR Code (%1 characters): at most %2</translation>
        </message>
        <message>
            <source>txid inválido para um BR Code estático (%1): no máximo 25 letras e dígitos</source>
            <translation>Invalid txid for a static BR Code (%1): at most 25 letters and digits</translation>
        </message>
        <message>
            <source>URL da Location longa demais para o BR Code (%1 caracteres): no máximo %2</source>
            <translation>Location URL too long for the BR Code (%1 characters): at most %2</translation>
        </message>
        <message>
            <source>BR Code não gerado: %1</source>
            <translation>BR Code not made: %1</translation>
        </message>
        <message>
            <source>Nome do recebedor em branco para o BR Code</source>
            <translation>Receiver name blank for the BR Code</translation>
        </message>
        <message>
            <source>Cidade do recebedor em branco para o BR Code</source>
            <translation>Receiver city blank for the BR Code</translation>
        </message>
        <message>
            <source>Chave PIX em branco para o BR Code</source>
            <translation>PIX key blank for the BR Code</translation>
        </message>
    </context>
    <context>
        <name>JsonPix</name>
        <message>
            <source>Resposta do PSP inválida em %1: o campo %2 tem tipo inesperado.</source>
            <translation>Invalid PSP answer at %1: the field %2 has an unexpected type.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: o corpo não é um objeto JSON.</source>
            <translation>Invalid PSP answer at %1: the body is not a JSON object.</translation>
        </message>
    </context>
    <context>
        <name>PSPItau</name>
        <message>
            <source>Erro HTTP: %1, Metodo: %2, URL: %3</source>
            <translation>HTTP error: %1, Method: %2, URL: %3</translation>
        </message>
        <message>
            <source>Endereço do PSP não configurado para o ambiente %1.</source>
            <translation>PSP address not set up for the %1 environment.</translation>
        </message>
        <message>
            <source>de produção</source>
            <translation>production</translation>
        </message>
        <message>
            <source>de testes</source>
            <translation>test</translation>
        </message>
        <message>
            <source>Erro de Autenticação: o token do PSP tem caracteres de controle.</source>
            <translation>Authentication error: the PSP&apos;s token has control characters.</translation>
        </message>
        <message>
            <source>Erro de Autenticação: validade do token (expires_in) não positiva.</source>
            <translation>Authentication error: token lifetime (expires_in) not positive.</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>PSP component not assigned</translation>
        </message>
        <message>
            <source>Propriedade %1 não atribuida</source>
            <translation>Property %1 not assigned</translation>
        </message>
        <message>
            <source>Chave privada do certificado não carregada</source>
            <translation>Certificate private key not loaded</translation>
        </message>
        <message>
            <source>Falha ao assinar a requisição de certificado</source>
            <translation>Failed to sign the certificate request</translation>
        </message>
        <message>
            <source>Token temporário com caracteres de controle.</source>
            <translation>Temporary token with control characters.</translation>
        </message>
    </context>
    <context>
        <name>PixBoleto</name>
        <message>
            <source>Id da Location inválido: &quot;%1&quot;</source>
            <translation>Invalid Location id: &quot;%1&quot;</translation>
        </message>
    </context>
    <context>
        <name>PixCDLoc</name>
        <message>
            <source>MCC fora da Faixa, 0100-9999</source>
            <translation>MCC out of range, 0100-9999</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>PSP component not assigned</translation>
        </message>
        <message>
            <source>Nome do Recebedor não informado&#xd;&#xa;</source>
            <translation>Receiver name not given&#xd;&#xa;</translation>
        </message>
        <message>
            <source>Cidade do Recebedor não informada&#xd;&#xa;</source>
            <translation>Receiver city not given&#xd;&#xa;</translation>
        </message>
        <message>
            <source>Chave Pix não informada&#xd;&#xa;</source>
            <translation>Pix key not given&#xd;&#xa;</translation>
        </message>
    </context>
    <context>
        <name>PixCDPSP</name>
        <message>
            <source>Chave Inválida: %1</source>
            <translation>Invalid key: %1</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>PSP component not assigned</translation>
        </message>
        <message>
            <source>Erro de Autenticação: o token informado tem caracteres de controle.</source>
            <translation>Authentication error: the given token has control characters.</translation>
        </message>
        <message>
            <source>Método %1 não implementado na Classe %2</source>
            <translation>Method %1 not implemented in class %2</translation>
        </message>
    </context>
    <context>
        <name>PixCobrancas</name>
        <message>
            <source>Resposta do PSP em %1 é de outra cobrança: txid &quot;%2&quot; em vez de &quot;%3&quot;.</source>
            <translation>The PSP&apos;s answer at %1 is for another charge: txid &quot;%2&quot; instead of &quot;%3&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP em %1 lista um pagamento de outra cobrança: txid &quot;%2&quot; em vez de &quot;%3&quot;.</source>
            <translation>The PSP&apos;s answer at %1 lists a payment of another charge: txid &quot;%2&quot; instead of &quot;%3&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: pixCopiaECola recusado (%2).</source>
            <translation>Invalid PSP answer at %1: pixCopiaECola refused (%2).</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: status desconhecido &quot;%2&quot;.</source>
            <translation>Invalid PSP answer at %1: unknown status &quot;%2&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: o campo pix tem tipo inesperado.</source>
            <translation>Invalid PSP answer at %1: the pix field has an unexpected type.</translation>
        </message>
        <message>
            <source>CPF do devedor inválido (%1)</source>
            <translation>Invalid debtor CPF (%1)</translation>
        </message>
        <message>
            <source>CNPJ do devedor inválido (%1)</source>
            <translation>Invalid debtor CNPJ (%1)</translation>
        </message>
        <message>
            <source>Devedor sem CPF ou CNPJ: o PSP exige um dos dois com o nome</source>
            <translation>Debtor without CPF or CNPJ: the PSP requires one of them with the name</translation>
        </message>
        <message>
            <source>Nome do devedor com %1 caracteres: de 1 a 200</source>
            <translation>Debtor name with %1 characters: 1 to 200</translation>
        </message>
    </context>
    <context>
        <name>PixFuncoes</name>
        <message>
            <source>Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ</source>
            <translation>When the debtor&apos;s name is given, a CPF or CNPJ must be given</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida: a cobrança veio sem pixCopiaECola e sem Location.</source>
            <translation>Invalid PSP answer: the charge came without pixCopiaECola and without a Location.</translation>
        </message>
    </context>
    <context>
        <name>PixLocation</name>
        <message>
            <source>Resposta do PSP inválida em %1: a Location veio sem id ou sem endereço.</source>
            <translation>Invalid PSP answer at %1: the Location came without an id or an address.</translation>
        </message>
        <message>
            <source>Resposta do PSP em %1 é de outra Location: id %2 em vez de %3.</source>
            <translation>The PSP&apos;s answer at %1 is for another Location: id %2 instead of %3.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: txid &quot;%2&quot; da Location não é o de uma cobrança.</source>
            <translation>Invalid PSP answer at %1: the Location&apos;s txid &quot;%2&quot; is not that of a charge.</translation>
        </message>
    </context>
    <context>
        <name>Validadores</name>
        <message>
            <source>UF inválida: %1</source>
            <translation>Invalid state: %1</translation>
        </message>
        <message>
            <source>caractere fora do ASCII imprimível</source>
            <translation>character outside printable ASCII</translation>
        </message>
        <message>
            <source>sem o CRC16 no fim</source>
            <translation>without the CRC16 at the end</translation>
        </message>
        <message>
            <source>CRC16 %1 em vez de %2</source>
            <translation>CRC16 %1 instead of %2</translation>
        </message>
        <message>
            <source>campos mal formados</source>
            <translation>malformed fields</translation>
        </message>
        <message>
            <source>não começa pelo indicador de formato 000201</source>
            <translation>does not start with the format indicator 000201</translation>
        </message>
        <message>
            <source>sem a conta PIX (campo 26)</source>
            <translation>without the PIX account (field 26)</translation>
        </message>
        <message>
            <source>a conta PIX não tem chave nem URL</source>
            <translation>the PIX account has neither key nor URL</translation>
        </message>
        <message>
            <source>falta o campo %1</source>
            <translation>field %1 is missing</translation>
        </message>
        <message>
            <source>moeda não é o real</source>
            <translation>the currency is not the real</translation>
        </message>
        <message>
            <source>campo 62 mal formado</source>
            <translation>malformed field 62</translation>
        </message>
        <message>
            <source>txid inválido para uma cobrança (%1): são de 26 a 35 letras e dígitos</source>
            <translation>Invalid txid for a charge (%1): it is 26 to 35 letters and digits</translation>
        </message>
        <message>
            <source>%1 inválido para o PIX (%2): positivo e com no máximo 13 caracteres</source>
            <translation>%1 invalid for PIX (%2): positive and at most 13 characters</translation>
        </message>
    </context>
    <context>
        <name>AdiantamentoRegras</name>
        <message>
            <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
            <translation>ATTENTION: The settlements of this Purchase Order must be undone to add or change Advance(s)! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Este adiantamento está vinculado ao Título a Pagar Chave: %1. Valor, Data Pagamento e Favorecido não podem ser alterados! </source>
            <translation>ATTENTION: This advance is linked to Payable Title Key: %1. Amount, Payment Date and Payee cannot be changed! </translation>
        </message>
        <message>
            <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
            <translation>For PURCHASE ICMS, the Payee&apos;s data must be filled in correctly! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>Invalid ledger account, not of the company or not visible in the Finance Module! It must be set up in the Chart of Accounts! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
            <translation>ATTENTION: Bank does not exist or was not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Nome do Favorecido não informado! </source>
            <translation>ATTENTION: Payee&apos;s name not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Agência do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s branch not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s current account not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Dígito da Conta Corrente do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s current account check digit not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Tipo Chave Pix do Favorecido não informada </source>
            <translation>ATTENTION: Payee&apos;s Pix key type not given </translation>
        </message>
        <message>
            <source>ATENÇÃO: Chave Pix do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s Pix key not given! </translation>
        </message>
        <message>
            <source>Padrão tipo chave E-mail está incorreto! Por favor, verifique!</source>
            <translation>The E-mail key format is incorrect! Please check!</translation>
        </message>
        <message>
            <source>Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!</source>
            <translation>The CPF/CNPJ key format is incorrect! Please check!</translation>
        </message>
        <message>
            <source>Padrão tipo chave Telefone está incorreto! Por favor, verifique!</source>
            <translation>The Phone key format is incorrect! Please check!</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).&#xd;Titulo a Pagar Chave: %1</source>
            <translation>This advance cannot be deleted, as it is linked to a Payable Title that is Written Off (Paid).&#xd;Payable Title Key: %1</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar.&#xd;Titulo a Pagar Chave: %1</source>
            <translation>This advance cannot be deleted, as it is linked to a Payable Title.&#xd;Payable Title Key: %1</translation>
        </message>
        <message>
            <source>Este adiantamento está vinculado ao Título a Pagar Chave: %1, que não tem pagamentos.&#xd;Deseja excluir o título junto com o adiantamento?</source>
            <translation>This advance is linked to Payable Title Key: %1, which has no payments.&#xd;Do you want to delete the title together with the advance?</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois o Título a Pagar Chave: %1 tem pagamentos (%2).</source>
            <translation>This advance cannot be deleted, as Payable Title Key: %1 has payments (%2).</translation>
        </message>
    </context>
    <context>
        <name>AdiantamentosOrdem</name>
        <message>
            <source>este adiantamento</source>
            <translation>this advance</translation>
        </message>
        <message>
            <source>Deseja incluir no cadastro de contas correntes?</source>
            <translation>Do you want to add it to the current accounts register?</translation>
        </message>
        <message>
            <source>pagamento bancário</source>
            <translation>bank payment</translation>
        </message>
        <message>
            <source>baixa por fatura</source>
            <translation>write-off by invoice</translation>
        </message>
        <message>
            <source>baixa por fatura em aprovação</source>
            <translation>write-off by invoice awaiting approval</translation>
        </message>
        <message>
            <source>compensação com adiantamento</source>
            <translation>offset against an advance</translation>
        </message>
        <message>
            <source>transação de baixa</source>
            <translation>write-off transaction</translation>
        </message>
        <message>
            <source>pagamento estornado</source>
            <translation>reversed payment</translation>
        </message>
        <message>
            <source>pagamento eletrônico</source>
            <translation>electronic payment</translation>
        </message>
        <message>
            <source>ressarcimento do adiantamento</source>
            <translation>refund of the advance</translation>
        </message>
        <message>
            <source>adiantamento de viagem</source>
            <translation>travel advance</translation>
        </message>
    </context>
    <context>
        <name>FichaAdiantamento</name>
        <message>
            <source>Adiantamento Ordem Compra Matéria-Prima</source>
            <translation>Raw Material Purchase Order Advance</translation>
        </message>
    </context>
    <context>
        <name>ReciboAdiantamento</name>
        <message>
            <source>Recibo</source>
            <translation>Receipt</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraAdiantamento</name>
        <message>
            <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
            <translation>Attention! The Payee&apos;s Current Account is Inactive in the Supplier Register! It cannot be used, please check.</translation>
        </message>
        <message>
            <source>Este Banco não existe!</source>
            <translation>This Bank does not exist!</translation>
        </message>
        <message>
            <source>Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor, preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!</source>
            <translation>This Payment Method cannot be used because Supplier %1 has an incomplete Payment Preference and Bank Data! Please fill in this information in the Entity / Supplier Register to continue!</translation>
        </message>
        <message>
            <source>Atenção! Nome do Favorecido não informado!</source>
            <translation>Attention! Payee&apos;s name not given!</translation>
        </message>
        <message>
            <source>Atenção! Tipo Chave Pix do Favorecido não informada!</source>
            <translation>Attention! Payee&apos;s Pix key type not given!</translation>
        </message>
        <message>
            <source>Atenção! Chave Pix do Favorecido não informada!</source>
            <translation>Attention! Payee&apos;s Pix key not given!</translation>
        </message>
        <message>
            <source>Atenção! Banco do Favorecido não informado!</source>
            <translation>Attention! Payee&apos;s bank not given!</translation>
        </message>
        <message>
            <source>Atenção! Agência do Favorecido não informado!</source>
            <translation>Attention! Payee&apos;s branch not given!</translation>
        </message>
        <message>
            <source>Atenção! Conta Corrente do Favorecido não informado!</source>
            <translation>Attention! Payee&apos;s current account not given!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Conta Corrente do Favorecido não informado!</source>
            <translation>Attention! Payee&apos;s current account check digit not given!</translation>
        </message>
        <message>
            <source>Atenção! O Pecuarista não possui Cadastro de Fornecedor! A conta não foi atualizada no Cadastro do Fornecedor.</source>
            <translation>Attention! The Rancher has no Supplier Register! The account was not updated in the Supplier Register.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContaFavorecido</name>
        <message>
            <source>Este Banco não existe!</source>
            <translation>This Bank does not exist!</translation>
        </message>
        <message>
            <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
            <translation>Attention! The Payee&apos;s Current Account is Inactive in the Supplier Register! It cannot be used, please check.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContasBancarias</name>
        <message>
            <source>esta conta bancária do acerto</source>
            <translation>this bank account of the settlement</translation>
        </message>
        <message>
            <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
            <translation>Do you really want to delete the selected payee bank account?</translation>
        </message>
        <message>
            <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
            <translation>ATTENTION: Bank does not exist or was not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Nome do Favorecido não informado! </source>
            <translation>ATTENTION: Payee&apos;s name not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Agência do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s branch not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
            <translation>ATTENTION: Payee&apos;s current account not given! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Esta conta bancária já está vinculada à Ordem de Compra! </source>
            <translation>ATTENTION: This bank account is already linked to the Purchase Order! </translation>
        </message>
        <message>
            <source>Corrente</source>
            <translation>Checking</translation>
        </message>
        <message>
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
    </context>
    <context>
        <name>Reprogramacao</name>
        <message>
            <source>É obrigatório informar a Nova Data de Abate!</source>
            <translation>The New Slaughter Date is required!</translation>
        </message>
        <message>
            <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
            <translation>The New Slaughter Date cannot be earlier than TODAY!</translation>
        </message>
        <message>
            <source>É obrigatório informar a Data Embarque!</source>
            <translation>The Shipping Date is required!</translation>
        </message>
        <message>
            <source>A Data Embarque não pode ser menor que HOJE!</source>
            <translation>The Shipping Date cannot be earlier than TODAY!</translation>
        </message>
        <message>
            <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
            <translation>Operation not allowed! The slaughter of the Purchase Order has already started!</translation>
        </message>
        <message>
            <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
            <translation>Operation not allowed! The Futures Market Negotiation has already been accepted by the producer!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraFecharPrevisaoEscala</name>
        <message>
            <source>É Necessário informar a Data do Abate!</source>
            <translation>The Slaughter Date must be given!</translation>
        </message>
        <message>
            <source>Deseja Fechar a Previsão da Escala de Abate?</source>
            <translation>Do you want to Close the Slaughter Schedule Forecast?</translation>
        </message>
        <message>
            <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
            <translation>Do you want to Reopen the Slaughter Schedule Forecast?</translation>
        </message>
        <message>
            <source>Não possui ordem de compra para esta data informada!</source>
            <translation>There is no purchase order for the given date!</translation>
        </message>
        <message>
            <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
            <translation>All Purchase Orders must be closed, approved or received! </translation>
        </message>
        <message>
            <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
            <translation>The slaughter forecast cannot be reopened, as the schedule is already closed! </translation>
        </message>
        <message>
            <source>Erro ao Fechar Escala: %1</source>
            <translation>Error Closing Schedule: %1</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraReprogramar</name>
        <message>
            <source>Deseja mover a ordem de compra para nova data informada?</source>
            <translation>Do you want to move the purchase order to the new date given?</translation>
        </message>
        <message>
            <source>Falha ao Reprogramar a Ordem de Compra!&#xd;Erro: %1</source>
            <translation>Failed to Reschedule the Purchase Order!&#xd;Error: %1</translation>
        </message>
    </context>
    <context>
        <name>LiberacaoFaturamento</name>
        <message>
            <source>&#xd;Processo Interrompido</source>
            <translation>&#xd;Process Interrupted</translation>
        </message>
        <message>
            <source>Atenção! Ordem de Compra não liberada para acerto, verifique na aba Preço Contratual.</source>
            <translation>Attention! Purchase Order not released for settlement, check the Contract Price tab.</translation>
        </message>
        <message>
            <source>Operação não permitida! Não existe negociação de desconto cadastrada para a &#xd;Espécie: %1&#xd;Classificação: %2&#xd;Tipificação: %3&#xd;Qualidade: %4</source>
            <translation>Operation not allowed! There is no discount negotiation registered for &#xd;Species: %1&#xd;Classification: %2&#xd;Typification: %3&#xd;Quality: %4</translation>
        </message>
        <message>
            <source>Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.</source>
            <translation>There is a Classification without a Unit Price or with a Unit Price less than or equal to zero.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Espécie Nota Preenchida.</source>
            <translation>There is a Classification without an Invoice Species.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Espécie Pauta Preenchida.</source>
            <translation>There is a Classification without a Reference Species.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Desconto Preenchido.</source>
            <translation>There is a Classification without a Discount.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.</source>
            <translation>There is a Classification without a Net Weight or with a Net Weight less than or equal to zero.</translation>
        </message>
        <message>
            <source>Quantidades divergentes entre peso vivo e peso morto da Espécie %1.</source>
            <translation>Live weight and carcass weight quantities differ for Species %1.</translation>
        </message>
        <message>
            <source>É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!</source>
            <translation>The Commission Amount must be given to release the Purchase Order for Invoicing!</translation>
        </message>
        <message>
            <source>Existe Espécie Pauta diferente da Espécie Abatida.</source>
            <translation>There is a Reference Species different from the Slaughtered Species.</translation>
        </message>
        <message>
            <source>Tipificação das Pesagens não informada.</source>
            <translation>Typification of the weighings not given.</translation>
        </message>
        <message>
            <source>Deseja liberar a ordem de compra para o faturamento?</source>
            <translation>Do you want to release the purchase order for invoicing?</translation>
        </message>
        <message>
            <source>Deseja desfazer a liberação da ordem de compra para o faturamento?</source>
            <translation>Do you want to undo the release of the purchase order for invoicing?</translation>
        </message>
    </context>
    <context>
        <name>LoteAbateCalculo</name>
        <message>
            <source>Informe um valor!</source>
            <translation>Enter a value!</translation>
        </message>
        <message>
            <source>O valor não pode ser negativo!</source>
            <translation>The value cannot be negative!</translation>
        </message>
        <message>
            <source>Informe um número inteiro!</source>
            <translation>Enter a whole number!</translation>
        </message>
        <message>
            <source>O valor aceita no máximo %1 casas decimais!</source>
            <translation>The value takes at most %1 decimal places!</translation>
        </message>
        <message>
            <source>O desconto não pode ser maior que o peso!</source>
            <translation>The discount cannot be greater than the weight!</translation>
        </message>
        <message>
            <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
            <translation>Attention! No Destination is set for Animals Dead in Transit in the Cattle Purchase Parameters! Check!</translation>
        </message>
        <message>
            <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
            <translation>Attention! No Destination is set for Animals Dead in Holding in the Cattle Purchase Parameters! Check!</translation>
        </message>
        <message>
            <source>&quot;Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
            <translation>&quot;Attention! The number of animals dead in holding does not match the weighings registered for this Lot! Check!</translation>
        </message>
        <message>
            <source>&quot;Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
            <translation>&quot;Attention! The number of animals dead in Transit does not match the weighings registered for this Lot! Check!</translation>
        </message>
        <message>
            <source>&quot;Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
            <translation>&quot;Operation not allowed! Number of animals Weighed(%1) exceeded the number Received(%2)!</translation>
        </message>
        <message>
            <source>Quantidade maior que a permitida! </source>
            <translation>Quantity greater than allowed! </translation>
        </message>
    </context>
    <context>
        <name>LoteAbateDados</name>
        <message>
            <source>&quot;Altera Escala do Abate&quot;</source>
            <translation>&quot;Change Slaughter Schedule&quot;</translation>
        </message>
        <message>
            <source>A gravação não confere a versão do registro (:%1)</source>
            <translation>The save does not check the record version (:%1)</translation>
        </message>
        <message>
            <source>Esta Ordem de Compra já foi recebida.&#xd;Caso deseje incluir um novo lote, faça através do programa %1</source>
            <translation>This Purchase Order has already been received.&#xd;To add a new lot, use the program %1</translation>
        </message>
        <message>
            <source>Já existe um Lote Abate lançado para esta Ordem de Compra&#xd;Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, através do programa %1</source>
            <translation>A Slaughter Lot has already been entered for this Purchase Order&#xd;A new lot can only be added after the Cattle Reception, through the program %1</translation>
        </message>
        <message>
            <source>Atenção!! &#xd;&#xd;Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.</source>
            <translation>Attention!! &#xd;&#xd;This lot cannot be released for invoicing, as it was not closed at Slaughter.</translation>
        </message>
        <message>
            <source>Atenção!! O Lote já foi encerrado.</source>
            <translation>Attention!! The Lot has already been closed.</translation>
        </message>
        <message>
            <source>Atenção!&#xd;&#xd;Existe Curral não alocado para o Abate:&#xd;%1&#xd;&#xd;Verifique a Escala do Abate!</source>
            <translation>Attention!&#xd;&#xd;There is a Pen not allocated for Slaughter:&#xd;%1&#xd;&#xd;Check the Slaughter Schedule!</translation>
        </message>
        <message>
            <source>Confirma o cancelamento do Lote %1?</source>
            <translation>Confirm cancelling Lot %1?</translation>
        </message>
        <message>
            <source>Confirma o retono do Lote %1?</source>
            <translation>Confirm returning Lot %1?</translation>
        </message>
        <message>
            <source>Atenção! O Lote %1 foi alterado por outro usuário. Verifique!</source>
            <translation>Attention! Lot %1 was changed by another user. Check!</translation>
        </message>
        <message>
            <source>Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado para Faturamento!</source>
            <translation>Attention! Operation not allowed, the negotiation data cannot be changed with the Lot Released for Invoicing!</translation>
        </message>
        <message>
            <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
            <translation>Attention! The information cannot be changed as the lot has already been released for Invoicing. Please check.</translation>
        </message>
        <message>
            <source>Atenção! O preço desta linha foi alterado por outro usuário. Verifique!</source>
            <translation>Attention! The price of this line was changed by another user. Check!</translation>
        </message>
        <message>
            <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
            <translation>To change the Unit price, the Justification must be given! </translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheJustificativa</name>
        <message>
            <source>É necessário informar a Justificativa! </source>
            <translation>The Justification must be given! </translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraLotesAbate</name>
        <message>
            <source>Não há dados para impressão do relatório!</source>
            <translation>There is no data to print the report!</translation>
        </message>
        <message>
            <source>ABATIDO</source>
            <translation>SLAUGHTERED</translation>
        </message>
        <message>
            <source>CURRAL</source>
            <translation>PEN</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPropriedadeRecebimento</name>
        <message>
            <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Rancher is inactive in the System. Check the Entity Register! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>The selected Code is not a valid rancher! </translation>
        </message>
        <message>
            <source>Informe o pecuarista!!</source>
            <translation>Enter the rancher!!</translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: %1</source>
            <translation>Attention! Rural Property Blocked!&#xd;Reason: %1</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
            <translation>Operation not allowed! Purchase Order Released for Invoicing!</translation>
        </message>
        <message>
            <source>Informe a Ordem de Recebimento!</source>
            <translation>Enter the Reception Order!</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraDocumentos</name>
        <message>
            <source>Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?</source>
            <translation>Do you want to send Purchase Order %1 by e-mail to the Supplier?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>É necessário configurar o mail do comprador.</source>
            <translation>The buyer&apos;s e-mail must be set up.</translation>
        </message>
        <message>
            <source>É necessário configurar o mail do fornecedor %1.</source>
            <translation>The e-mail of supplier %1 must be set up.</translation>
        </message>
        <message>
            <source>Problemas no envio do e-mail...</source>
            <translation>Problems sending the e-mail...</translation>
        </message>
        <message>
            <source>Problemas no envio do e-mail do fornecedor ...</source>
            <translation>Problems sending the supplier&apos;s e-mail ...</translation>
        </message>
    </context>
    <context>
        <name>TF_GeraPesagemCarcaca</name>
        <message>
            <source>Lote Abate %1 não encontrado!</source>
            <translation>Slaughter Lot %1 not found!</translation>
        </message>
        <message>
            <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2</source>
            <translation>Attention! Weighing Classification not found! Species: %1 Weight: %2</translation>
        </message>
    </context>
    <context>
        <name>TF_ReclassificacaoPesagens</name>
        <message>
            <source>o registro de pesagem da carcaça %1</source>
            <translation>the weighing record of carcass %1</translation>
        </message>
        <message>
            <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
            <translation>Attention! Weighing Classification not found! Species: %1 Weight: %2 Company: %3</translation>
        </message>
        <message>
            <source>Atenção! O Lote não pode ser encerrado: os currais têm %1 animal(is) morto(s) em viagem e as pesagens têm %2. Verifique!</source>
            <translation>Attention! The Lot cannot be closed: the pens have %1 animal(s) dead in transit and the weighings have %2. Check!</translation>
        </message>
    </context>
    <context>
        <name>RegistroAlterado</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, %1 foi alterado ou excluído por outro usuário!&#xd;Feche e abra a janela para ver o que foi gravado.</source>
            <translation>ATTENTION! Operation Cancelled, %1 was changed or deleted by another user!&#xd;Close and open the window to see what was saved.</translation>
        </message>
    </context>
    <context>
        <name>ContratoDados</name>
        <message>
            <source>Atenção! Acerto liberado!</source>
            <translation>Attention! Settlement released!</translation>
        </message>
        <message>
            <source>Atenção! É Necessário encerrar o abate para que seja possível incluir Contratos Hedge!</source>
            <translation>Attention! The slaughter must be closed before Hedge Contracts can be added!</translation>
        </message>
        <message>
            <source>Deseja Excluir o registro?</source>
            <translation>Delete the record?</translation>
        </message>
        <message>
            <source>Confirma a Liberação do Acerto?</source>
            <translation>Confirm the release of the settlement?</translation>
        </message>
        <message>
            <source>Confirma Desfazer a Liberação do Acerto?</source>
            <translation>Confirm undoing the release of the settlement?</translation>
        </message>
        <message>
            <source>Atenção! Não foi localizado contrato vigente em </source>
            <translation>Attention! No contract in force was found on </translation>
        </message>
        <message>
            <source>Atenção! Indicadores não Localizado!</source>
            <translation>Attention! Indicators not found!</translation>
        </message>
        <message>
            <source>Atenção! O calendário da empresa não tem %1 dia(s) útil(eis) nos 366 dias anteriores à data de abate. Verifique os feriados cadastrados.</source>
            <translation>Attention! The company&apos;s calendar does not have %1 business day(s) in the 366 days before the slaughter date. Check the holidays registered.</translation>
        </message>
        <message>
            <source>Atenção! O peso aplicado em Contratos Hedge é maior que o peso abatido. O peso aplicado aos indicadores foi considerado 0.</source>
            <translation>Attention! The weight applied to Hedge Contracts is greater than the slaughtered weight. The weight applied to the indicators was taken as 0.</translation>
        </message>
        <message>
            <source>Atenção! Todo o peso abatido já está aplicado em Contratos Hedge!</source>
            <translation>Attention! All the slaughtered weight is already applied to Hedge Contracts!</translation>
        </message>
        <message>
            <source>Atenção! O Contrato Hedge selecionado não possui saldo disponível!</source>
            <translation>Attention! The selected Hedge Contract has no balance available!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPrecoContratual</name>
        <message>
            <source>este contrato da ordem</source>
            <translation>this contract of the order</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraCabecalho</name>
        <message>
            <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Rancher is inactive in the System. Check the Entity Records! </translation>
        </message>
        <message>
            <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Livestock Assessor is inactive in the System. Check the Entity Records! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um assessor valido! </source>
            <translation>The selected Code is not a valid assessor! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>The selected Code is not a valid rancher! </translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>A Warehouse of the type &quot;Third-Party Stock&quot; must be registered for the Rancher </translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: </source>
            <translation>Attention! Rural Property Blocked!&#xd;Reason: </translation>
        </message>
        <message>
            <source>O Código selecionado não é um Funcionário Comprador válido! </source>
            <translation>The selected Code is not a valid Buyer Employee! </translation>
        </message>
        <message>
            <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Buyer is inactive in the System. Check the Entity Records! </translation>
        </message>
        <message>
            <source>Sigla não cadastrada ou inativa!!</source>
            <translation>Abbreviation not registered or inactive!!</translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>A Warehouse of the Type &quot;Third-Party Stock&quot; must be registered for the Rancher </translation>
        </message>
        <message>
            <source>Responsável não encontrado, ou não cadastrado</source>
            <translation>Person in charge not found, or not registered</translation>
        </message>
    </context>
    <context>
        <name>TF_LoginOrdemCompra</name>
        <message>
            <source>Senha e usuário não combinam !</source>
            <translation>Password and user do not match!</translation>
        </message>
        <message>
            <source>Usuário e Senha não conferem!</source>
            <translation>User and Password do not match!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhe</name>
        <message>
            <source>&amp;Cartão Assinatura</source>
            <translation>Signature &amp;Card</translation>
        </message>
        <message>
            <source>Visualizar Cartão de Assinatura</source>
            <translation>View Signature Card</translation>
        </message>
        <message>
            <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
            <translation>Operation not allowed! There are already settlement(s) related to this Purchase Order!</translation>
        </message>
        <message>
            <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
            <translation>User not allowed to change the Negotiated Value and Term! Check the permissions in the employee record.</translation>
        </message>
        <message>
            <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
            <translation>Signature Card not Attached to the Rancher Record</translation>
        </message>
        <message>
            <source>Cartão de Assinatura Expirado em </source>
            <translation>Signature Card Expired on </translation>
        </message>
        <message>
            <source>Cartão de Assinatura Anexado</source>
            <translation>Signature Card Attached</translation>
        </message>
        <message>
            <source>Cartão de Assinatura não Anexado! Verifique.</source>
            <translation>Signature Card not Attached! Please check.</translation>
        </message>
        <message>
            <source>Erro ao Carregar o Cartão de Assinatura!</source>
            <translation>Error Loading the Signature Card!</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta </source>
            <translation>Could not create the folder </translation>
        </message>
        <message>
            <source>Nenhum programa abre o arquivo </source>
            <translation>No program opens the file </translation>
        </message>
        <message>
            <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
            <translation>There are differing weight(s) between the Weighing and the Entry Invoice. Update?</translation>
        </message>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>User not allowed to perform this operation!</translation>
        </message>
        <message>
            <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
            <translation>Operation not allowed. The purchase order already has a reception, delete the reception to modify it!</translation>
        </message>
        <message>
            <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
            <translation>Operation Cancelled! Failed to enable the Purchase Order for modification.</translation>
        </message>
    </context>
    <context>
        <name>ParcelaRegras</name>
        <message>
            <source>Soma do Percentual não deve ultrapassar 100%</source>
            <translation>The sum of the Percentage must not exceed 100%</translation>
        </message>
        <message>
            <source>Atenção, Percentual é um campo necessário</source>
            <translation>Attention, Percentage is a required field</translation>
        </message>
        <message>
            <source>Percentual com mais de %1 casas decimais: &quot;%2&quot;</source>
            <translation>Percentage with more than %1 decimal places: &quot;%2&quot;</translation>
        </message>
        <message>
            <source>É necessário cadastrar as Formas de Pagamento! </source>
            <translation>The Payment Forms must be registered! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
            <translation>The sum of the Payment Forms&apos; Percentages did not reach 100%! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
            <translation>The sum of the Payment Forms&apos; Percentages exceeded 100%! </translation>
        </message>
        <message>
            <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!&#xd;Valor Parcela: %3, Caixa Disponível: %4</source>
            <translation>The Purchase Order could not be closed, because the &quot;Installment Value&quot; due on %1 exceeded the &quot;Available Cash&quot; for this date at company %2!&#xd;Installment Value: %3, Available Cash: %4</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Excedido</source>
            <translation>Exceeded</translation>
        </message>
    </context>
    <context>
        <name>ItemRegras</name>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Released</translation>
        </message>
        <message>
            <source>Ag. Liberação</source>
            <translation>Awaiting Release</translation>
        </message>
        <message>
            <source>Preço Ok</source>
            <translation>Price OK</translation>
        </message>
        <message>
            <source>Preço Dentro da Margem</source>
            <translation>Price Within the Margin</translation>
        </message>
        <message>
            <source>Preço Acima da Margem</source>
            <translation>Price Above the Margin</translation>
        </message>
        <message>
            <source>Não existe Cota para esta data! </source>
            <translation>There is no Quota for this date! </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Cota! O Valor à Vista permitido é </source>
            <translation>The value exceeds the Quota! The Cash Value allowed is </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é </source>
            <translation>The value exceeds the Quota! The Term Value allowed is </translation>
        </message>
        <message>
            <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [</source>
            <translation>Attention Commission Rate not registered for the Species! Check the Species entered in the items in the Commission Type [</translation>
        </message>
        <message>
            <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
            <translation>The payment form(s) of the Purchase Order must be registered!</translation>
        </message>
        <message>
            <source>Não Existe Cota Cadastrada para esta Data!</source>
            <translation>There is no Quota Registered for this Date!</translation>
        </message>
        <message>
            <source>O Valor Negociado Ultrapassa o valor da cota </source>
            <translation>The Negotiated Value Exceeds the quota value </translation>
        </message>
        <message>
            <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
            <translation>The Price Release must be made for this Lot!</translation>
        </message>
        <message>
            <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
            <translation>The value exceeds the Price Release! The Cash Value allowed is </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
            <translation>The value exceeds the Price Release! The Term Value allowed is </translation>
        </message>
    </context>
    <context>
        <name>ItensOrdemCompra</name>
        <message>
            <source>este item</source>
            <translation>this item</translation>
        </message>
        <message>
            <source>este preço negociado</source>
            <translation>this negotiated price</translation>
        </message>
        <message>
            <source>ATENÇÃO: Raça não informada! </source>
            <translation>ATTENTION: Breed not entered! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Espécie não informada! </source>
            <translation>ATTENTION: Species not entered! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Quantidade não informada! </source>
            <translation>ATTENTION: Quantity not entered! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Média de peso não informada! </source>
            <translation>ATTENTION: Average weight not entered! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Valor unitário não informado! </source>
            <translation>ATTENTION: Unit value not entered! </translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 não pode ser negativo! </source>
            <translation>ATTENTION: %1 cannot be negative! </translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 aceita no máximo %2 casas decimais! </source>
            <translation>ATTENTION: %1 takes at most %2 decimal places! </translation>
        </message>
        <message>
            <source>Atenção: Raça não cadastrada!</source>
            <translation>Attention: Breed not registered!</translation>
        </message>
        <message>
            <source>Atenção: Espécie não cadastrada!</source>
            <translation>Attention: Species not registered!</translation>
        </message>
        <message>
            <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
            <translation>Attention: The species entered is already registered for this purchase order.</translation>
        </message>
        <message>
            <source>É necessário informar uma Justificativa para a inclusão do item!</source>
            <translation>A Justification must be entered to add the item!</translation>
        </message>
        <message>
            <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
            <translation>Attention! There is no weighing classification for the Species Entered!</translation>
        </message>
        <message>
            <source>Atenção! Item bloqueado: somente Quantidade, Valor Unitário, Forma de Pagamento e Justificativa podem ser alterados.</source>
            <translation>Attention! Item locked: only Quantity, Unit Value, Payment Form and Justification can be changed.</translation>
        </message>
        <message>
            <source>Atenção! Espécie </source>
            <translation>Attention! Species </translation>
        </message>
        <message>
            <source> não localizada na Tabela de Preço Originação </source>
            <translation> not found in the Origination Price Table </translation>
        </message>
        <message>
            <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
            <translation>Attention! Species not entered in &quot;Negotiated Prices&quot;</translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 grande demais: o total da ordem passaria do limite! </source>
            <translation>ATTENTION: %1 too large: the order&apos;s total would exceed the limit! </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Average Weight</translation>
        </message>
        <message>
            <source>Valor Arroba</source>
            <translation>Unit Price</translation>
        </message>
    </context>
    <context>
        <name>FormasPagamentoOrdem</name>
        <message>
            <source>esta forma de pagamento</source>
            <translation>this payment form</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xa;Ordem de Compra Faturada!</source>
            <translation>Operation not Allowed!&#xa;Purchase Order Invoiced!</translation>
        </message>
        <message>
            <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
            <translation>The Payment Date cannot be earlier than the Slaughter Date!</translation>
        </message>
        <message>
            <source>Informe a espécie corretamente !</source>
            <translation>Enter the species correctly!</translation>
        </message>
        <message>
            <source>Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 dias de prazo e o Prazo Mínimo negociado é de %2 dias</source>
            <translation>Attention! Payment Form not allowed. This payment form has a term of %1 days and the negotiated Minimum Term is %2 days</translation>
        </message>
        <message>
            <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
            <translation>The date entered must be more than %1 days ahead! Please check the setting in the Financial Parameters, Due Dates tab! </translation>
        </message>
        <message>
            <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
            <translation>For the accounting account %1 the date entered must be more than %2 days ahead! Please check the setting in the Financial Parameters, Due Dates tab!</translation>
        </message>
        <message>
            <source>A forma de pagamento nao será gravada!&#xa;</source>
            <translation>The payment form will not be saved!&#xa;</translation>
        </message>
        <message>
            <source>Soma do Percentual não deve ultrapassar 100%</source>
            <translation>The sum of the Percentage must not exceed 100%</translation>
        </message>
        <message>
            <source>Atenção, Espécie é um campo necessário</source>
            <translation>Attention, Species is a required field</translation>
        </message>
        <message>
            <source>As formas de pagamento da ordem foram alteradas por outro usuário. Reabra a ordem.</source>
            <translation>The order&apos;s payment forms were changed by another user. Reopen the order.</translation>
        </message>
    </context>
    <context>
        <name>TF_DisponibilidadeCaixaDetalhe</name>
        <message>
            <source>A Data Base não pode ser menor que a data de hoje!</source>
            <translation>The Base Date cannot be earlier than today!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>É necessário informar a Espécie Gado!</source>
            <translation>The Cattle Species must be entered!</translation>
        </message>
        <message>
            <source>Não existem registros a serem gerado(s).</source>
            <translation>There are no records to generate.</translation>
        </message>
        <message>
            <source>Existem %1 registro(s) a ser(em) gerados. Deseja continuar?</source>
            <translation>There are %1 record(s) to generate. Continue?</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraItens</name>
        <message>
            <source>Atenção! Esta espécie </source>
            <translation>Attention! This species </translation>
        </message>
        <message>
            <source> está inativado no sistema!</source>
            <translation> is inactive in the system!</translation>
        </message>
        <message>
            <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
            <translation>Attention! Species not entered in &quot;Negotiated Prices&quot;</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
            <translation>The Payment Date cannot be earlier than the Slaughter Date!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Atenção! Não é possível alterar a negociação existem itens lançados!</source>
            <translation>Attention! The negotiation cannot be changed, there are items entered!</translation>
        </message>
        <message>
            <source>Atenção! Informe um valor negociado maior ou igual a zero!</source>
            <translation>Attention! Enter a negotiated value greater than or equal to zero!</translation>
        </message>
        <message>
            <source>Atenção! Preços negociados não informados!</source>
            <translation>Attention! Negotiated prices not entered!</translation>
        </message>
        <message>
            <source>Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia </source>
            <translation>Attention! The payment term must be 1 day or more </translation>
        </message>
    </context>
    <context>
        <name>TabelaDescontoOrdem</name>
        <message>
            <source>este percentual de desconto</source>
            <translation>this discount percentage</translation>
        </message>
        <message>
            <source>Informe o % Desconto!</source>
            <translation>Enter the Discount %!</translation>
        </message>
        <message>
            <source>O % Desconto deve estar entre 0 e 100!</source>
            <translation>The Discount % must be between 0 and 100!</translation>
        </message>
        <message>
            <source>O % Desconto aceita no máximo 4 casas decimais!</source>
            <translation>The Discount % takes at most 4 decimal places!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompra</name>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
            <translation>ATTENTION! Operation not allowed! This Purchase Order is Approved!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
            <translation>ATTENTION! Operation not allowed! This Purchase Order is Cancelled!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
            <translation>ATTENTION! Operation not allowed! This Purchase Order is Calculated!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
            <translation>ATTENTION! Operation not allowed! This Purchase Order cannot be changed because it was already received!</translation>
        </message>
        <message>
            <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
            <translation>ATTENTION! The rural property entered does not belong to this producer.</translation>
        </message>
        <message>
            <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.&#xd;Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
            <translation>ATTENTION: This purchase order cannot be reopened, because it has a finished transport plan.&#xd;To do this the finishing of this purchase order&apos;s transport plan(s) must be undone!</translation>
        </message>
        <message>
            <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
            <translation>Attention Enter the Justification of the Negotiation Above the Price Table</translation>
        </message>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>User not allowed to perform this operation!</translation>
        </message>
        <message>
            <source>Contribuinte Individual</source>
            <translation>Individual Contributor</translation>
        </message>
        <message>
            <source>Segurado Especial</source>
            <translation>Special Insured</translation>
        </message>
        <message>
            <source>Não Informado</source>
            <translation>Not Informed</translation>
        </message>
        <message>
            <source>Aceita</source>
            <translation>Accepted</translation>
        </message>
        <message>
            <source>Recusada</source>
            <translation>Refused</translation>
        </message>
        <message>
            <source>Pendente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Fechada</source>
            <translation>Closed</translation>
        </message>
        <message>
            <source>Recebida</source>
            <translation>Received</translation>
        </message>
        <message>
            <source>Calculada</source>
            <translation>Calculated</translation>
        </message>
        <message>
            <source>Aprovada</source>
            <translation>Approved</translation>
        </message>
        <message>
            <source>Cancelada</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>O.C: Nº </source>
            <translation>P.O.: No. </translation>
        </message>
        <message>
            <source>Pec: </source>
            <translation>Ran: </translation>
        </message>
        <message>
            <source>Ass: </source>
            <translation>Ass: </translation>
        </message>
        <message>
            <source>Cabeças: </source>
            <translation>Head: </translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Released</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Blocked</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>Under Review</translation>
        </message>
        <message>
            <source>Não Solicitado</source>
            <translation>Not Requested</translation>
        </message>
        <message>
            <source>Mercado Futuro</source>
            <translation>Futures Market</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesquisa</name>
        <message>
            <source>&lt;Todas&gt;</source>
            <translation>&lt;All&gt;</translation>
        </message>
        <message>
            <source>O Código selecionado não é um assessor válido! </source>
            <translation>The selected Code is not a valid assessor! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>The selected Code is not a valid rancher! </translation>
        </message>
    </context>
    <context>
        <name>ValidacaoOrdem</name>
        <message>
            <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
            <translation>ATTENTION! Operation not Allowed! The Slaughter Schedule of this Purchase Order is already closed, the Rancher and Rural Property cannot be changed.</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
            <translation>ATTENTION! Operation Cancelled, the status of this Purchase Order was updated by Another process!</translation>
        </message>
        <message>
            <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
            <translation>ATTENTION! The Rancher must be entered!</translation>
        </message>
        <message>
            <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
            <translation>ATTENTION! The Rural Property must be entered!</translation>
        </message>
        <message>
            <source>Já existe Recebimento para essa Ordem de Compra !&#xd;&#xa;Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
            <translation>There is already a Reception for this Purchase Order!&#xd;&#xa;To change the Rancher and/or Property of the Purchase Order, first clear the Different Supplier flag in the Reception!</translation>
        </message>
        <message>
            <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
            <translation>ATTENTION! The Rancher&apos;s CNPJ is not active. Please check and try again.</translation>
        </message>
        <message>
            <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
            <translation>ATTENTION! The CNPJ status could not be checked. A connection problem occurred. Please try again later.</translation>
        </message>
        <message>
            <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
            <translation>The Rancher and/or Property will have to be updated in every Reception and Invoice of this Purchase Order. Continue?</translation>
        </message>
        <message>
            <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
            <translation>ATTENTION! The rural property entered does not belong to this producer.</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xd;&#xa;Ordem de Compra Faturada!</source>
            <translation>Operation not Allowed!&#xd;&#xa;Purchase Order Invoiced!</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xd;&#xa;A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
            <translation>Operation not Allowed!&#xd;&#xa;The Slaughter Date cannot be later than the Purchase Order&apos;s Validity Date!</translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: </source>
            <translation>Attention! Rural Property Blocked!&#xd;Reason: </translation>
        </message>
        <message>
            <source>Não é possivel efetuar a compra para este pecuarista! &#xd;&#xa;A propriedade rural não possui o Cadastro Ambiental.</source>
            <translation>The purchase cannot be made from this rancher! &#xd;&#xa;The rural property has no Environmental Registry.</translation>
        </message>
        <message>
            <source>Não é possivel efetuar a compra para este pecuarista! &#xd;&#xa;A propriedade rural não possui o Comprador Informado.</source>
            <translation>The purchase cannot be made from this rancher! &#xd;&#xa;The rural property does not have the Buyer entered.</translation>
        </message>
        <message>
            <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa </source>
            <translation>There are no Cattle Purchase Order parameters set up for the company </translation>
        </message>
        <message>
            <source>Não existe parametros de Compra de Gado configurado para a empresa </source>
            <translation>There are no Cattle Purchase parameters set up for the company </translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>A Warehouse of the type &quot;Third-Party Stock&quot; must be registered for the Rancher </translation>
        </message>
        <message>
            <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
            <translation>Attention! The system is set up to &quot;Use Traceability&quot;, so the origin must be entered for every purchase made, even for animals that are not Traced!</translation>
        </message>
        <message>
            <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.&#xd;É obrigatório informar a PROCEDÊNCIA neste caso.</source>
            <translation>The Purchase Order&apos;s company has the parameter &quot;Enabled for Export to the European Union&quot; checked.&#xd;The ORIGIN must be entered in this case.</translation>
        </message>
        <message>
            <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Livestock Assessor is inactive in the System. Check the Entity Records! </translation>
        </message>
        <message>
            <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>Attention! This Rancher is inactive in the System. Check the Entity Records! </translation>
        </message>
        <message>
            <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
            <translation>Attention! The Origin %1 cannot be entered because the Purchase Order %2 has a Reception without Signature Check or with the Documents Refused.</translation>
        </message>
        <message>
            <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
            <translation>Attention! There is no Price table in force on %1. Please check!</translation>
        </message>
        <message>
            <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
            <translation>Attention! The Reception&apos;s Rural Property cannot be the same as the Negotiation&apos;s. Please check!</translation>
        </message>
        <message>
            <source>A Data do Abate deve estar entre: %1 A %2</source>
            <translation>The Slaughter Date must be between: %1 And %2</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraSql</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
            <translation>ATTENTION! Operation Cancelled, the status of this Purchase Order was updated by Another process!</translation>
        </message>
    </context>
    <context>
        <name>ClienteMonitoramento</name>
        <message>
            <source>Serviço de monitoramento não disponível neste módulo!</source>
            <translation>Monitoring service not available in this module!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraMonitoramento</name>
        <message>
            <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
            <translation>The CAR number must be entered, check the rural property&apos;s record!</translation>
        </message>
        <message>
            <source>esta solicitação de monitoramento</source>
            <translation>this monitoring request</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>Under Review</translation>
        </message>
        <message>
            <source>Respondida</source>
            <translation>Answered</translation>
        </message>
        <message>
            <source>Dados Insuficientes</source>
            <translation>Insufficient Data</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Released</translation>
        </message>
        <message>
            <source>Alerta</source>
            <translation>Alert</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Blocked</translation>
        </message>
    </context>
    <context>
        <name>AcertoDados</name>
        <message>
            <source>Atenção! A forma de pagamento %1 do acerto foi alterada por outro usuário. Verifique!</source>
            <translation>Attention! The settlement&apos;s payment form %1 was changed by another user. Please check!</translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>Invalid Accounting Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts record! </translation>
        </message>
    </context>
    <context>
        <name>TCF_DetalheAcertoFormaPagamento</name>
        <message>
            <source>Empenho Desativado!!</source>
            <translation>Commitment Deactivated!!</translation>
        </message>
        <message>
            <source>Empenho não ativado para Financeiro!!</source>
            <translation>Commitment not enabled for Finance!!</translation>
        </message>
    </context>
    <context>
        <name>Transicao</name>
        <message>
            <source>Deseja desfazer o fechamento?</source>
            <translation>Undo the closing?</translation>
        </message>
        <message>
            <source>Deseja fechar a ordem selecionada?</source>
            <translation>Close the selected order?</translation>
        </message>
        <message>
            <source>Deseja desfazer o cancelamento?</source>
            <translation>Undo the cancellation?</translation>
        </message>
        <message>
            <source>Deseja cancelar a ordem selecionada?</source>
            <translation>Cancel the selected order?</translation>
        </message>
        <message>
            <source>Deseja desfazer o calculo de acerto?</source>
            <translation>Undo the settlement calculation?</translation>
        </message>
        <message>
            <source>Deseja calcular a ordem selecionada?</source>
            <translation>Calculate the selected order?</translation>
        </message>
        <message>
            <source>Deseja desfazer aprovação?</source>
            <translation>Undo the approval?</translation>
        </message>
        <message>
            <source>Deseja aprovar a ordem selecionada?</source>
            <translation>Approve the selected order?</translation>
        </message>
        <message>
            <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! &#xd;Percentual informado na Ordem de Compra: %1%!</source>
            <translation>The purchase order can only be closed when the payment percentage equals 100%! &#xd;Percentage entered in the Purchase Order: %1%!</translation>
        </message>
        <message>
            <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
            <translation>Attention! Automatic Approval of P.O.s with Prices within the Tolerance is set up. &quot;Uses Purchase Order Approval&quot; must be enabled in the Raw Material Purchase Parameters</translation>
        </message>
    </context>
    <context>
        <name>TransicoesOrdem</name>
        <message>
            <source>É necessário cadastrar as Formas de Pagamento! </source>
            <translation>The Payment Forms must be registered! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
            <translation>The sum of the Payment Forms&apos; Percentages did not reach 100%! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
            <translation>The sum of the Payment Forms&apos; Percentages exceeded 100%! </translation>
        </message>
        <message>
            <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
            <translation>Attention! There is a Cattle Reception and/or Producer Invoice entered for this Purchase Order; before Cancelling the Purchase Order the Reception and/or Invoices must be deleted!</translation>
        </message>
        <message>
            <source>Atenção! É necessário informar a Justificativa do Cancelamento da Ordem de Compra!</source>
            <translation>Attention! The Justification for Cancelling the Purchase Order must be entered!</translation>
        </message>
        <message>
            <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
            <translation>Attention! The field &quot;TAC Monitoring No.&quot; must be filled in </translation>
        </message>
    </context>
    <context>
        <name>Webhook</name>
        <message>
            <source>Erro ao comunicar com o WebHooks &#xd;</source>
            <translation>Error communicating with the WebHooks &#xd;</translation>
        </message>
        <message>
            <source>O envio de WebHooks não está disponível neste módulo.</source>
            <translation>Sending WebHooks is not available in this module.</translation>
        </message>
    </context>
    <context>
        <name>ChavePix</name>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto&#xa;Favor verificar.</source>
            <translation>The E-mail key type format is incorrect&#xa;Please check.</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave Telefone está incorreto: +55 seguido de até 11 números&#xa;Favor verificar.</source>
            <translation>The Phone key type format is incorrect: +55 followed by up to 11 digits&#xa;Please check.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ com dígito verificador inválido!&#xa;Favor verificar.</source>
            <translation>CPF/CNPJ key type with an invalid check digit!&#xa;Please check.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ deve conter somente números!&#xa;Favor verificar.</source>
            <translation>The CPF/CNPJ key type must contain digits only!&#xa;Please check.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xa;Favor verificar.</source>
            <translation>The CPF/CNPJ key type must have 11 or 14 characters!&#xa;Please check.</translation>
        </message>
    </context>
    <context>
        <name>CodBarArrecadacao</name>
        <message>
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>Attention! Block 1 must be filled in before the other blocks. Please check.</translation>
        </message>
        <message>
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>Attention! A block of the typed line must have 12 digits. Please check.</translation>
        </message>
        <message>
            <source>Atenção! O Código de Barra de contas e tributos deve começar pelo dígito 8!</source>
            <translation>Attention! The bar code of bills and taxes must start with the digit 8!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>Attention! Wrong number of digits in the bar code!</translation>
        </message>
    </context>
    <context>
        <name>CodigoBoleto</name>
        <message>
            <source>Atenção! Código de Barra Incorreto!&#xd;Dígito verificador do Código de Barras não confere!</source>
            <translation>Attention! Incorrect bar code!&#xd;The bar code's check digit does not match!</translation>
        </message>
        <message>
            <source>Atenção! Linha Digitável Incorreta!&#xd;Dac´s da Linha Digitável não conferem!</source>
            <translation>Attention! Incorrect typed line!&#xd;The typed line's check digits do not match!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>Attention! Wrong number of digits in the typed line!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>Attention! Wrong number of digits in the bar code!</translation>
        </message>
    </context>
    <context>
        <name>ContasTributos</name>
        <message>
            <source>Atenção! O campo &quot;%1&quot; não existe na modalidade de pagamento.</source>
            <translation>Attention! The field &quot;%1&quot; does not exist in the payment modality.</translation>
        </message>
    </context>
    <context>
        <name>LayoutModalidade</name>
        <message>
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Federal Tax Collection</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Administrative Credit</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Credit to Savings Account</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Salary Cheque Issue</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Settlement of Collection Portfolio Bills at Other Banks</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of Collection Portfolio Bills at HSBC</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira em outros Bancos</source>
            <translation>Settlement of Portfolio Bills at Other Banks</translation>
        </message>
    </context>
    <context>
        <name>LeitorCodBar</name>
        <message>
            <source>Atenção!&#xd;Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>Attention!&#xd;Enter the modality's bank to read the bar code!</translation>
        </message>
        <message>
            <source>Problemas ao abrir conexão com o leitor de CodBar!&#xd;Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
            <translation>Problems opening the connection to the bar-code reader!&#xd;Check your settings in the parameter register or with the &quot;Reader&quot; button of this window!</translation>
        </message>
    </context>
    <context>
        <name>MapaBoleto</name>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco não existe na modalidade de pagamento. Verifique o cadastro de Bancos!</source>
            <translation>Attention! The field &quot;%1&quot; of this bank's bar-code settings does not exist in the payment modality. Check the bank register!</translation>
        </message>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco recebe %2 caracteres e a modalidade de pagamento aceita no máximo %3. Verifique o cadastro de Bancos!</source>
            <translation>Attention! The field &quot;%1&quot; of this bank's bar-code settings takes %2 characters and the payment modality accepts at most %3. Check the bank register!</translation>
        </message>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco tem posição %2 e tamanho %3. Verifique o cadastro de Bancos!</source>
            <translation>Attention! The field &quot;%1&quot; of this bank's bar-code settings has position %2 and length %3. Check the bank register!</translation>
        </message>
        <message>
            <source>Atenção! O valor &quot;%1&quot; do campo %2 não é um número válido.</source>
            <translation>Attention! The value &quot;%1&quot; of the field %2 is not a valid number.</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#xd;Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>Attention! The bar code has too few digits for this bank's settings!&#xd;Some configured fields reach position %1 and the bar code entered has only %2 positions.</translation>
        </message>
        <message>
            <source>Origem do mapa de campos inválida: %1</source>
            <translation>Invalid field map source: %1</translation>
        </message>
    </context>
    <context>
        <name>PaginasBoleto</name>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>Enter the supplier/payment bank to continue!</translation>
        </message>
    </context>
    <context>
        <name>RegrasModalidade</name>
        <message>
            <source>'%1' não é um número inteiro válido</source>
            <translation>'%1' is not a valid integer</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, o fornecedor %1 foi alterado ou excluído por outro usuário!</source>
            <translation>ATTENTION! Operation cancelled, the supplier %1 was changed or deleted by another user!</translation>
        </message>
        <message>
            <source>Atenção! Os campos em branco não foram gravados no cadastro do fornecedor: %1.</source>
            <translation>Attention! The blank fields were not written to the supplier register: %1.</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Tipo Chave</source>
            <translation>Key Type</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>PIX Key</translation>
        </message>
        <message>
            <source>Atenção! &#xd;Código de Pagamento não localizado!</source>
            <translation>Attention! &#xd;Payment code not found!</translation>
        </message>
        <message>
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>Supplier's bank not found! Please check!</translation>
        </message>
        <message>
            <source>Banco do fornecedor não localizado! Por favor, verifique.</source>
            <translation>Supplier's bank not found! Please check.</translation>
        </message>
        <message>
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>Bank not found! Please check!</translation>
        </message>
        <message>
            <source>Banco não encontrado. Verifique!</source>
            <translation>Bank not found. Please check!</translation>
        </message>
        <message>
            <source>Confirma a atualização dos dados referente &#xd; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
            <translation>Confirm the update of the data on &#xd; bank, branch and current account in the supplier register?</translation>
        </message>
        <message>
            <source>Erro ao atualizar os dados do fornecedor. (%1)</source>
            <translation>Error updating the supplier's data. (%1)</translation>
        </message>
        <message>
            <source>Não foi possível atualizar os dados no cad. do fornecedor! (%1)</source>
            <translation>The supplier register could not be updated! (%1)</translation>
        </message>
    </context>
    <context>
        <name>ColunasPesquisa</name>
        <message>
            <source>Fornecedor</source>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Issue</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contract</translation>
        </message>
        <message>
            <source>Nome Fantasia</source>
            <translation>Trade Name</translation>
        </message>
        <message>
            <source>Matricula</source>
            <translation>Enrolment</translation>
        </message>
        <message>
            <source>Aluno</source>
            <translation>Student</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>Descricao</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>N° Ref. Frigorífico</source>
            <translation>Slaughterhouse Ref. No.</translation>
        </message>
        <message>
            <source>N° Ref. Cliente</source>
            <translation>Customer Ref. No.</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>Número Conta</source>
            <translation>Account Number</translation>
        </message>
        <message>
            <source>Nome do Campo</source>
            <translation>Field Name</translation>
        </message>
        <message>
            <source>Dias</source>
            <translation>Days</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Table</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Initial Weight</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Final Weight</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <source>Dígito Agência</source>
            <translation>Branch Digit</translation>
        </message>
        <message>
            <source>Dígito Conta</source>
            <translation>Account Digit</translation>
        </message>
        <message>
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Código Empresa</source>
            <translation>Company Code</translation>
        </message>
        <message>
            <source>Filial</source>
            <translation>Branch Office</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>City</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <source>Código Favorecido</source>
            <translation>Payee Code</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Rural Property</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Média</source>
            <translation>Average</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Total Value</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Note</translation>
        </message>
    </context>
</TS>
