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
    </context>
    <context>
        <name>TCF_OrdemCompraPesoVivoLote</name>
        <message>
            <source>Alterar Negociação Peso Vivo</source>
            <translation>Change Live-Weight Negotiation</translation>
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
</TS>
