<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>SlaughterCalendar</name>
        <message>
            <source>Segunda</source>
            <translation>Lunes</translation>
        </message>
        <message>
            <source>Terça</source>
            <translation>Martes</translation>
        </message>
        <message>
            <source>Quarta</source>
            <translation>Miércoles</translation>
        </message>
        <message>
            <source>Quinta</source>
            <translation>Jueves</translation>
        </message>
        <message>
            <source>Sexta</source>
            <translation>Viernes</translation>
        </message>
        <message>
            <source>Sábado</source>
            <translation>Sábado</translation>
        </message>
        <message>
            <source>Domingo</source>
            <translation>Domingo</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesoVivoLote</name>
        <message>
            <source>Alterar Negociação Peso Vivo</source>
            <translation>Cambiar Negociación Peso Vivo</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesquisa</name>
        <message>
            <source>Pesquisa Ordem de Compra</source>
            <translation>Búsqueda Orden de Compra</translation>
        </message>
        <message>
            <source>Localizar informações - Use F9</source>
            <translation>Localizar informaciones - Use F9</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Detalhes</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Número OC</source>
            <translation>Número OC</translation>
        </message>
        <message>
            <source>Assessor</source>
            <translation>Asesor</translation>
        </message>
        <message>
            <source>Pesquisa assessores</source>
            <translation>Busca asesores</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pecuarista OC</source>
            <translation>Ganadero OC</translation>
        </message>
        <message>
            <source>Pesquisa proprietários</source>
            <translation>Busca propietarios</translation>
        </message>
        <message>
            <source>Pecuarista Nota</source>
            <translation>Ganadero Factura</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Selecionar Data</source>
            <translation>Seleccionar Fecha</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Orden de Compra</translation>
        </message>
        <message>
            <source>Abate</source>
            <translation>Faena</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Cierre</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Data Inicial</source>
            <translation>Fecha Inicial</translation>
        </message>
        <message>
            <source>Data Final</source>
            <translation>Fecha Final</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Pendentes</source>
            <translation>Pendientes</translation>
        </message>
        <message>
            <source>Fechadas</source>
            <translation>Cerradas</translation>
        </message>
        <message>
            <source>Recebidas</source>
            <translation>Recibidas</translation>
        </message>
        <message>
            <source>Calculadas</source>
            <translation>Calculadas</translation>
        </message>
        <message>
            <source>Aprovadas</source>
            <translation>Aprobadas</translation>
        </message>
        <message>
            <source>Canceladas</source>
            <translation>Canceladas</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompra</name>
        <message>
            <source>Ordens de Compra de Matéria Prima</source>
            <translation>Órdenes de Compra de Materia Prima</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Línea Producción</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Fecha Base</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>C&amp;alcular</source>
            <translation>C&amp;alcular</translation>
        </message>
        <message>
            <source>A&amp;provar</source>
            <translation>A&amp;probar</translation>
        </message>
        <message>
            <source>Legenda:</source>
            <translation>Leyenda:</translation>
        </message>
        <message>
            <source>Pendentes</source>
            <translation>Pendientes</translation>
        </message>
        <message>
            <source>Fechadas</source>
            <translation>Cerradas</translation>
        </message>
        <message>
            <source>Aprovadas</source>
            <translation>Aprobadas</translation>
        </message>
        <message>
            <source>Recebidas</source>
            <translation>Recibidas</translation>
        </message>
        <message>
            <source>Calculadas</source>
            <translation>Calculadas</translation>
        </message>
        <message>
            <source>Canceladas</source>
            <translation>Canceladas</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Imprime informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Enviar</source>
            <translation>&amp;Enviar</translation>
        </message>
        <message>
            <source>Reprogramar ordem de compra para outra data de abate</source>
            <translation>Reprogramar orden de compra para otra fecha de faena</translation>
        </message>
        <message>
            <source>&amp;Reprogramar</source>
            <translation>&amp;Reprogramar</translation>
        </message>
        <message>
            <source>Fechar Previsão Escala Abate</source>
            <translation>Cerrar Previsión Escala Faena</translation>
        </message>
        <message>
            <source>&amp;Fechar Previsão Abate</source>
            <translation>&amp;Cerrar Previsión Faena</translation>
        </message>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Cierra Orden Compra</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancela Aprobación</translation>
        </message>
        <message>
            <source>Calcula Ordem Compra</source>
            <translation>Calcula Orden Compra</translation>
        </message>
        <message>
            <source>Aprova Ordem Compra</source>
            <translation>Aprueba Orden Compra</translation>
        </message>
        <message>
            <source>Desfazer fechamento</source>
            <translation>Deshacer cierre</translation>
        </message>
        <message>
            <source>Desfazer cancelamento</source>
            <translation>Deshacer cancelación</translation>
        </message>
        <message>
            <source>Desfazer calculo de acerto</source>
            <translation>Deshacer cálculo de liquidación</translation>
        </message>
        <message>
            <source>Desfazer aprovação</source>
            <translation>Deshacer aprobación</translation>
        </message>
        <message>
            <source>&amp;Reabrir Previsão Abate</source>
            <translation>&amp;Reabrir Previsión Faena</translation>
        </message>
        <message>
            <source>Reabrir previsão de Escala de Abate por linha</source>
            <translation>Reabrir previsión de Escala de Faena por línea</translation>
        </message>
        <message>
            <source>Fechar previsão de Escala de Abate por linha</source>
            <translation>Cerrar previsión de Escala de Faena por línea</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesoVivoLote</name>
        <message>
            <source>Peso Origem</source>
            <translation>Peso Origen</translation>
        </message>
        <message>
            <source>Abate</source>
            <translation>Faena</translation>
        </message>
        <message>
            <source>Rendimento (%)</source>
            <translation>Rendimiento (%)</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Fazenda</source>
            <translation>Hacienda</translation>
        </message>
        <message>
            <source>Desconto (Kg)</source>
            <translation>Descuento (Kg)</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Neto</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negociado</translation>
        </message>
        <message>
            <source>Real</source>
            <translation>Real</translation>
        </message>
    </context>
    <context>
        <name>TF_Preview</name>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Salvar o relatório em PDF</source>
            <translation>Guardar el informe en PDF</translation>
        </message>
        <message>
            <source>Salvar &amp;PDF</source>
            <translation>Guardar &amp;PDF</translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paginación</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>|&lt;</source>
            <translation>|&lt;</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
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
            <translation>Ancho de Página</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Página Entera</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Tamaño Normal</translation>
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
            <translation>Interrumpir la generación de las páginas</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TF_Print_Form5</name>
        <message>
            <source>Relatorio</source>
            <translation>Informe</translation>
        </message>
        <message>
            <source>Exibir o relatório em vídeo</source>
            <translation>Mostrar el informe en pantalla</translation>
        </message>
        <message>
            <source>&amp;Visualiza</source>
            <translation>&amp;Visualiza</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xportar</translation>
        </message>
        <message>
            <source>Enviar E-mail</source>
            <translation>Enviar E-mail</translation>
        </message>
        <message>
            <source>&amp;Envia</source>
            <translation>&amp;Envía</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>TF_RDprintPreview</name>
        <message>
            <source>Visualização</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>TF_RDprintSetup</name>
        <message>
            <source>Configurar Impressão</source>
            <translation>Configurar Impresión</translation>
        </message>
        <message>
            <source>Impressora</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Cópias</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>Visualizar antes de imprimir</source>
            <translation>Visualizar antes de imprimir</translation>
        </message>
    </context>
    <context>
        <name>TF_RelatorioExportar</name>
        <message>
            <source>Exportar</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Salvar</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>&amp;Salvar</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Caminho</source>
            <translation>Ruta</translation>
        </message>
        <message>
            <source>Escolher o arquivo</source>
            <translation>Elegir el archivo</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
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
            <translation>Cantidad Animales Muertos Lote</translation>
        </message>
        <message>
            <source>Quantidade Animais</source>
            <translation>Cantidad Animales</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Mortos Viagem</source>
            <translation>Muertos Viaje</translation>
        </message>
        <message>
            <source>Mortos Sequestro</source>
            <translation>Muertos Secuestro</translation>
        </message>
        <message>
            <source>Total Mortos</source>
            <translation>Total Muertos</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheJustificativa</name>
        <message>
            <source>Justificativa</source>
            <translation>Justificación</translation>
        </message>
        <message>
            <source>Informe a justificativa por modificar o valor unitário</source>
            <translation>Informe la justificación por modificar el valor unitario</translation>
        </message>
    </context>
</TS>
