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
        <message>
            <source>Liberado</source>
            <translation>Liberado</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Bloqueado</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>En Análisis</translation>
        </message>
        <message>
            <source>Não Solicitado</source>
            <translation>No Solicitado</translation>
        </message>
        <message>
            <source>Mercado Futuro</source>
            <translation>Mercado Futuro</translation>
        </message>
        <message>
            <source>O.C: Nº </source>
            <translation>O.C: Nº </translation>
        </message>
        <message>
            <source>Pec: </source>
            <translation>Gan: </translation>
        </message>
        <message>
            <source>Ass: </source>
            <translation>Ase: </translation>
        </message>
        <message>
            <source>Cabeças: </source>
            <translation>Cabezas: </translation>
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
            <translation>Conectar con el usuario y la contraseña</translation>
        </message>
        <message>
            <source>Fechar sem conectar</source>
            <translation>Cerrar sin conectar</translation>
        </message>
        <message>
            <source>Digite o nome e a Senha do Usuário</source>
            <translation>Digite el nombre y la contraseña del usuario</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheRelAdiantamento</name>
        <message>
            <source>Valor do Adiantamento</source>
            <translation>Valor del Anticipo</translation>
        </message>
        <message>
            <source>Informe o Valor do Adiantamento</source>
            <translation>Informe el Valor del Anticipo</translation>
        </message>
        <message>
            <source>Enviar o Romaneio do Abate por e-mail</source>
            <translation>Enviar el Romaneo de Faena por e-mail</translation>
        </message>
        <message>
            <source>Imprimir Graxaria</source>
            <translation>Imprimir Grasería</translation>
        </message>
        <message>
            <source>Imprimir Contas Bancárias do Pecuarista no Cabeçalho</source>
            <translation>Imprimir Cuentas Bancarias del Ganadero en el Encabezado</translation>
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
        <name>TCF_OrdemCompraDetalhe</name>
        <message>
            <source>Detalhe das Ordens de Compra de Matéria Prima</source>
            <translation>Detalle de las Órdenes de Compra de Materia Prima</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Cierra Orden Compra</translation>
        </message>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancela Aprobación</translation>
        </message>
        <message>
            <source>A&amp;provar</source>
            <translation>A&amp;probar</translation>
        </message>
        <message>
            <source>Aprova Ordem Compra</source>
            <translation>Aprueba Orden Compra</translation>
        </message>
        <message>
            <source>&amp;Modificar</source>
            <translation>&amp;Modificar</translation>
        </message>
        <message>
            <source>C&amp;alcular Acerto</source>
            <translation>C&amp;alcular Liquidación</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negociación</translation>
        </message>
        <message>
            <source>Geral</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Peso Vivo</translation>
        </message>
        <message>
            <source>Propriedade Recebimento</source>
            <translation>Propiedad Recepción</translation>
        </message>
        <message>
            <source>&amp;Itens</source>
            <translation>&amp;Ítems</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Transporte</source>
            <translation>Transporte</translation>
        </message>
        <message>
            <source>&amp;Tabela de Descontos</source>
            <translation>&amp;Tabla de Descuentos</translation>
        </message>
        <message>
            <source>Preços Negociados</source>
            <translation>Precios Negociados</translation>
        </message>
        <message>
            <source>Adiantamentos</source>
            <translation>Anticipos</translation>
        </message>
        <message>
            <source>Lotes Abate</source>
            <translation>Lotes Faena</translation>
        </message>
        <message>
            <source>Preço Contratual</source>
            <translation>Precio Contractual</translation>
        </message>
        <message>
            <source>Acerto</source>
            <translation>Liquidación</translation>
        </message>
        <message>
            <source>Carcaças Abatidas</source>
            <translation>Carcasas Faenadas</translation>
        </message>
        <message>
            <source>Recebimento</source>
            <translation>Recepción</translation>
        </message>
        <message>
            <source>Contas Bancárias</source>
            <translation>Cuentas Bancarias</translation>
        </message>
        <message>
            <source>API Integração</source>
            <translation>API Integración</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Observação Recebimento</source>
            <translation>Observación Recepción</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoreo</translation>
        </message>
        <message>
            <source>Guia Recolhimento ICMS</source>
            <translation>Guía Recaudación ICMS</translation>
        </message>
        <message>
            <source>Id Ordem Compra Integração</source>
            <translation>Id Orden Compra Integración</translation>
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
    <context>
        <name>TCF_OrdemCompraItens</name>
        <message>
            <source>Itens da Compra de Gado</source>
            <translation>Ítems de la Compra de Ganado</translation>
        </message>
        <message>
            <source>Raça</source>
            <translation>Raza</translation>
        </message>
        <message>
            <source>Pesquisa Raça</source>
            <translation>Busca Raza</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Busca Especie</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Promedio de Peso</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>Comissáo (%)</source>
            <translation>Comisión (%)</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>A vista</source>
            <translation>Al contado</translation>
        </message>
        <message>
            <source>A prazo</source>
            <translation>A plazo</translation>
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
        <name>TF_DisponibilidadeCaixaDetalhe</name>
        <message>
            <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
            <translation>Detalles Disponibilidad de Caja para los próximos 7 días hábiles</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Fecha Base</translation>
        </message>
        <message>
            <source>Valor a Pagar</source>
            <translation>Valor a Pagar</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Caixa Previsto</source>
            <translation>Caja Prevista</translation>
        </message>
        <message>
            <source>Valor Comprado</source>
            <translation>Valor Comprado</translation>
        </message>
        <message>
            <source>Valor Faturado</source>
            <translation>Valor Facturado</translation>
        </message>
        <message>
            <source>Total a Pagar</source>
            <translation>Total a Pagar</translation>
        </message>
        <message>
            <source>Realizado </source>
            <translation>Realizado </translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Caja Disponible</translation>
        </message>
        <message>
            <source>Alçada Compra</source>
            <translation>Límite de Compra</translation>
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
        <name>TF_OrdemCompraCabecalho</name>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Assessor</source>
            <translation>Asesor</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pesquisa Acessores</source>
            <translation>Busca Asesores</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Pesquisa Proprietários</source>
            <translation>Busca Propietarios</translation>
        </message>
        <message>
            <source>Previdência</source>
            <translation>Previsión</translation>
        </message>
        <message>
            <source>Propriedade</source>
            <translation>Propiedad</translation>
        </message>
        <message>
            <source>Pesquisa Propriedades Rurais</source>
            <translation>Busca Propiedades Rurales</translation>
        </message>
        <message>
            <source>Cidade / UF</source>
            <translation>Ciudad / Estado</translation>
        </message>
        <message>
            <source>CAR</source>
            <translation>CAR</translation>
        </message>
        <message>
            <source>Distância Total (km)</source>
            <translation>Distancia Total (km)</translation>
        </message>
        <message>
            <source>Comprador</source>
            <translation>Comprador</translation>
        </message>
        <message>
            <source>Pesquisa Compradores</source>
            <translation>Busca Compradores</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Pesquisa Moedas</source>
            <translation>Busca Monedas</translation>
        </message>
        <message>
            <source>Data Embarque</source>
            <translation>Fecha Embarque</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Fecha Faena</translation>
        </message>
        <message>
            <source>Validade</source>
            <translation>Validez</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Procedencia</translation>
        </message>
        <message>
            <source>Pesquisa Procedências</source>
            <translation>Busca Procedencias</translation>
        </message>
        <message>
            <source>Rastreado</source>
            <translation>Rastreado</translation>
        </message>
        <message>
            <source>Tipo Frete</source>
            <translation>Tipo Flete</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Transportista</translation>
        </message>
        <message>
            <source>Pesquisa Transportadoras</source>
            <translation>Busca Transportistas</translation>
        </message>
        <message>
            <source>Tipo Abate</source>
            <translation>Tipo Faena</translation>
        </message>
        <message>
            <source>Responsável Abate</source>
            <translation>Responsable Faena</translation>
        </message>
        <message>
            <source>Pesquisa Responsáveis</source>
            <translation>Busca Responsables</translation>
        </message>
        <message>
            <source>Cabeças</source>
            <translation>Cabezas</translation>
        </message>
        <message>
            <source>Quantidade Caminhão</source>
            <translation>Cantidad Camión</translation>
        </message>
        <message>
            <source>Funrural Livre</source>
            <translation>Funrural Libre</translation>
        </message>
        <message>
            <source>Compra/Transferência</source>
            <translation>Compra/Transferencia</translation>
        </message>
        <message>
            <source>Programa Bônus</source>
            <translation>Programa Bonificación</translation>
        </message>
        <message>
            <source>Imprimir Etiqueta Couro</source>
            <translation>Imprimir Etiqueta Cuero</translation>
        </message>
        <message>
            <source>Desconsidera Despesa Acessória</source>
            <translation>Desconsidera Gasto Accesorio</translation>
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
            <translation>Tarjeta de Firma no adjunta al Registro del Ganadero</translation>
        </message>
        <message>
            <source>Ordem de Recebimento</source>
            <translation>Orden de Recepción</translation>
        </message>
        <message>
            <source>Produtor</source>
            <translation>Productor</translation>
        </message>
        <message>
            <source>Próprio</source>
            <translation>Propio</translation>
        </message>
        <message>
            <source>Terceiros</source>
            <translation>Terceros</translation>
        </message>
        <message>
            <source>Desconto Livre</source>
            <translation>Descuento Libre</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>Ordem Compra Inserir Tabela Desconto</source>
            <translation>Orden Compra Insertar Tabla Descuento</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Pesquisa Espécie (F3)</source>
            <translation>Busca Especie (F3)</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Pesquisa Classificação (F3)</source>
            <translation>Busca Clasificación (F3)</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Pesquisa Tipificação (F3)</source>
            <translation>Busca Tipificación (F3)</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Pesquisa Qualidade (F3)</source>
            <translation>Busca Calidad (F3)</translation>
        </message>
        <message>
            <source>&amp;Confirma</source>
            <translation>&amp;Confirma</translation>
        </message>
        <message>
            <source>Gerar os registros da tabela de desconto</source>
            <translation>Generar los registros de la tabla de descuento</translation>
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
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Gerando página %1...</source>
            <translation>Generando página %1...</translation>
        </message>
        <message>
            <source>Geração cancelada: %1 página(s)</source>
            <translation>Generación cancelada: %1 página(s)</translation>
        </message>
        <message>
            <source>Salvar PDF</source>
            <translation>Guardar PDF</translation>
        </message>
        <message>
            <source>Arquivos PDF (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Informe exportado con éxito</translation>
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
        <message>
            <source>O Arquivo informado já existe. &#xd;
Deseja sobrescrever o arquivo existente?</source>
            <translation>El Archivo informado ya existe. &#xd;
¿Desea sobrescribir el archivo existente?</translation>
        </message>
        <message>
            <source>Não há dados para exportar</source>
            <translation>No hay datos para exportar</translation>
        </message>
        <message>
            <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
            <translation>¡Error al Generar el Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
        </message>
        <message>
            <source>Exportação concluída! &#xd;
Deseja visualizar a planilha?</source>
            <translation>¡Exportación concluida! &#xd;
¿Desea visualizar la planilla?</translation>
        </message>
        <message>
            <source>.:: Processo Concluído ::.</source>
            <translation>.:: Proceso Concluido ::.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.&#xd;
Verifique se algum destes softwares estão instalado!</source>
            <translation>No fue posible iniciar Microsoft Excel u OpenOffice.&#xd;
¡Verifique si alguno de estos programas está instalado!</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Não há relatório para exportar</source>
            <translation>No hay informe para exportar</translation>
        </message>
        <message>
            <source>Relatório exportado com sucesso</source>
            <translation>Informe exportado con éxito</translation>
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
        <message>
            <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
            <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
        </message>
    </context>
    <context>
        <name>TF_TabelaDescontoDetalhe</name>
        <message>
            <source>Tabela Desconto Detalhe</source>
            <translation>Tabla Descuento Detalle</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Peso Inicial</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Peso Final</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Descuento</translation>
        </message>
    </context>
    <context>
        <name>korva_db</name>
        <message>
            <source>&quot;%1&quot; não é um número.</source>
            <translation>&quot;%1&quot; no es un número.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é um número válido: o ponto separa os milhares em grupos de três algarismos e a vírgula separa os decimais (1.500,25).</source>
            <translation>&quot;%1&quot; no es un número válido: el punto separa los miles en grupos de tres dígitos y la coma separa los decimales (1.500,25).</translation>
        </message>
        <message>
            <source>O número &quot;%1&quot; está fora do limite.</source>
            <translation>El número &quot;%1&quot; está fuera del límite.</translation>
        </message>
        <message>
            <source>O campo %1 aceita no máximo %2 caracteres (o texto informado tem %3).</source>
            <translation>El campo %1 admite como máximo %2 caracteres (el texto informado tiene %3).</translation>
        </message>
        <message>
            <source>O registro está sendo alterado por outro usuário. Tente novamente!</source>
            <translation>El registro está siendo modificado por otro usuario. ¡Intente nuevamente!</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, o registro %1 foi alterado ou excluído por outro usuário!</source>
            <translation>¡ATENCIÓN! Operación Cancelada, ¡el registro %1 fue modificado o eliminado por otro usuario!</translation>
        </message>
        <message>
            <source>a consulta não lê a versão do registro (%1)</source>
            <translation>la consulta no lee la versión del registro (%1)</translation>
        </message>
        <message>
            <source>a instrução de %1 não confere a versão do registro (:%2)</source>
            <translation>la instrucción de %1 no verifica la versión del registro (:%2)</translation>
        </message>
        <message>
            <source>a instrução de %1 não devolve a nova versão do registro (%2)</source>
            <translation>la instrucción de %1 no devuelve la nueva versión del registro (%2)</translation>
        </message>
        <message>
            <source>'%1' não é um número válido</source>
            <translation>'%1' no es un número válido</translation>
        </message>
        <message>
            <source>O valor %1 está fora dos limites de um número inteiro</source>
            <translation>El valor %1 está fuera de los límites de un número entero</translation>
        </message>
        <message>
            <source>O texto informado contém o caractere nulo</source>
            <translation>El texto informado contiene el carácter nulo</translation>
        </message>
        <message>
            <source>Banco de dados '%1' não encontrado</source>
            <translation>Base de datos '%1' no encontrada</translation>
        </message>
        <message>
            <source>Conexão com o banco de dados não informada</source>
            <translation>Conexión con la base de datos no informada</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados não está aberta: %1</source>
            <translation>La conexión con la base de datos no está abierta: %1</translation>
        </message>
        <message>
            <source>Não foi possível conectar de novo ao banco de dados: %1</source>
            <translation>No fue posible reconectar a la base de datos: %1</translation>
        </message>
        <message>
            <source>Não foi possível conectar ao banco de dados: %1</source>
            <translation>No fue posible conectar a la base de datos: %1</translation>
        </message>
        <message>
            <source>Banco de dados '%1' não está conectado</source>
            <translation>La base de datos '%1' no está conectada</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida.</source>
            <translation>Se perdió la conexión con la base de datos.</translation>
        </message>
        <message>
            <source>A conexão com o banco de dados foi perdida: %1</source>
            <translation>Se perdió la conexión con la base de datos: %1</translation>
        </message>
        <message>
            <source>Já existe uma transação aberta neste banco de dados</source>
            <translation>Ya existe una transacción abierta en esta base de datos</translation>
        </message>
        <message>
            <source>A transação foi desfeita pelo servidor.</source>
            <translation>El servidor deshizo la transacción.</translation>
        </message>
        <message>
            <source>Não há transação aberta</source>
            <translation>No hay transacción abierta</translation>
        </message>
        <message>
            <source>'%1' não é um valor válido para o campo '%2'</source>
            <translation>'%1' no es un valor válido para el campo '%2'</translation>
        </message>
        <message>
            <source>O valor %1 está fora dos limites do campo '%2'</source>
            <translation>El valor %1 está fuera de los límites del campo '%2'</translation>
        </message>
        <message>
            <source>'%1' não é um número inteiro válido</source>
            <translation>'%1' no es un número entero válido</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <translation>'%1' no es una fecha válida</translation>
        </message>
        <message>
            <source>O campo '%1' não aceita o caractere nulo</source>
            <translation>El campo '%1' no acepta el carácter nulo</translation>
        </message>
        <message>
            <source>Não é possível incluir campos com o conjunto de dados aberto</source>
            <translation>No es posible incluir campos con el conjunto de datos abierto</translation>
        </message>
        <message>
            <source>Campo '%1' duplicado</source>
            <translation>Campo '%1' duplicado</translation>
        </message>
        <message>
            <source>%1: Campo '%2' não encontrado</source>
            <translation>%1: Campo '%2' no encontrado</translation>
        </message>
        <message>
            <source>%1: Operação não permitida com o conjunto de dados fechado</source>
            <translation>%1: Operación no permitida con el conjunto de datos cerrado</translation>
        </message>
        <message>
            <source>Campo '%1' não pode ser alterado</source>
            <translation>El campo '%1' no puede ser modificado</translation>
        </message>
        <message>
            <source>%1: O conjunto de dados não está em modo de edição ou inserção</source>
            <translation>%1: El conjunto de datos no está en modo de edición o inserción</translation>
        </message>
        <message>
            <source>Registro não encontrado</source>
            <translation>Registro no encontrado</translation>
        </message>
        <message>
            <source>Não é possível alterar um conjunto de dados somente leitura</source>
            <translation>No es posible modificar un conjunto de datos de solo lectura</translation>
        </message>
        <message>
            <source>Campo '%1' deve ter um valor</source>
            <translation>El campo '%1' debe tener un valor</translation>
        </message>
        <message>
            <source>Não é possível excluir: conjunto de dados vazio</source>
            <translation>No es posible borrar: conjunto de datos vacío</translation>
        </message>
        <message>
            <source>%1: não há instruções de atualização</source>
            <translation>%1: no hay instrucciones de actualización</translation>
        </message>
        <message>
            <source>Parâmetro '%1' não encontrado</source>
            <translation>Parámetro '%1' no encontrado</translation>
        </message>
        <message>
            <source>%1: instrução de atualização não definida</source>
            <translation>%1: instrucción de actualización no definida</translation>
        </message>
        <message>
            <source>Campo '%1' não encontrado</source>
            <translation>Campo '%1' no encontrado</translation>
        </message>
        <message>
            <source>Parâmetro '%1': %2</source>
            <translation>Parámetro '%1': %2</translation>
        </message>
        <message>
            <source>%1: a instrução não retorna registros</source>
            <translation>%1: la instrucción no devuelve registros</translation>
        </message>
        <message>
            <source>%1: a instrução da página não lê o parâmetro '%2'</source>
            <translation>%1: la instrucción de la página no lee el parámetro '%2'</translation>
        </message>
        <message>
            <source>o campo %1 aceita só números inteiros</source>
            <translation>el campo %1 acepta solo números enteros</translation>
        </message>
        <message>
            <source>o campo %1 não tem um valor decimal: &apos;%2&apos;</source>
            <translation>el campo %1 no tiene un valor decimal: &apos;%2&apos;</translation>
        </message>
        <message>
            <source>valor decimal fora do limite</source>
            <translation>valor decimal fuera del límite</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraItens</name>
        <message>
            <source>Itens da Compra de Gado</source>
            <translation>Ítems de la Compra de Ganado</translation>
        </message>
        <message>
            <source>Raça</source>
            <translation>Raza</translation>
        </message>
        <message>
            <source>Pesquisa Raça</source>
            <translation>Busca Raza</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Busca Especie</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Peso Promedio</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>Comissáo (%)</source>
            <translation>Comisión (%)</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>A vista</source>
            <translation>Al contado</translation>
        </message>
        <message>
            <source>A prazo</source>
            <translation>A plazo</translation>
        </message>
        <message>
            <source>Justificativa</source>
            <translation>Justificación</translation>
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
            <translation>Detalles Disponibilidad de Caja para los próximos 7 días hábiles</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Fecha Base</translation>
        </message>
        <message>
            <source>Valor a Pagar</source>
            <translation>Valor a Pagar</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Caixa Previsto</source>
            <translation>Caja Prevista</translation>
        </message>
        <message>
            <source>Valor Comprado</source>
            <translation>Valor Comprado</translation>
        </message>
        <message>
            <source>Valor Faturado</source>
            <translation>Valor Facturado</translation>
        </message>
        <message>
            <source>Total a Pagar</source>
            <translation>Total a Pagar</translation>
        </message>
        <message>
            <source>Realizado </source>
            <translation>Realizado </translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Caja Disponible</translation>
        </message>
        <message>
            <source>Alçada Compra</source>
            <translation>Límite de Compra</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>Ordem Compra Inserir Tabela Desconto</source>
            <translation>Orden de Compra Insertar Tabla de Descuento</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Pesquisa Espécie (F3)</source>
            <translation>Busca Especie (F3)</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Pesquisa Classificação (F3)</source>
            <translation>Busca Clasificación (F3)</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Pesquisa Tipificação (F3)</source>
            <translation>Busca Tipificación (F3)</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Pesquisa Qualidade (F3)</source>
            <translation>Busca Calidad (F3)</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>&amp;Confirma</source>
            <translation>&amp;Confirma</translation>
        </message>
        <message>
            <source>Gerar os registros da tabela de desconto</source>
            <translation>Generar los registros de la tabla de descuento</translation>
        </message>
    </context>
    <context>
        <name>TF_TabelaDescontoDetalhe</name>
        <message>
            <source>Tabela Desconto Detalhe</source>
            <translation>Detalle Tabla de Descuento</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Peso Inicial</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Peso Final</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Descuento</translation>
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
            <translation>Cambiar Negociación Peso Vivo</translation>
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
        <name>TCF_OrdemCompraPrecoContratual</name>
        <message>
            <source>Contrato</source>
            <translation>Contrato</translation>
        </message>
        <message>
            <source>Vigência</source>
            <translation>Vigencia</translation>
        </message>
        <message>
            <source>à</source>
            <translation>a</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Média de Indicadores</source>
            <translation>Promedio de Indicadores</translation>
        </message>
        <message>
            <source>Indicadores referente aos último</source>
            <translation>Indicadores referentes a los últimos</translation>
        </message>
        <message>
            <source>dias úteis anteriores à data de abate</source>
            <translation>días hábiles anteriores a la fecha de faena</translation>
        </message>
        <message>
            <source>Média Indicadores</source>
            <translation>Promedio Indicadores</translation>
        </message>
        <message>
            <source>Peso Aplicado</source>
            <translation>Peso Aplicado</translation>
        </message>
        <message>
            <source>Média Hedge</source>
            <translation>Promedio Hedge</translation>
        </message>
        <message>
            <source>Contratos HEDGE</source>
            <translation>Contratos HEDGE</translation>
        </message>
        <message>
            <source>Adicionar</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Valor Arroba para Faturamento</source>
            <translation>Valor Arroba para Facturación</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Ajuste Prazo</source>
            <translation>Ajuste Plazo</translation>
        </message>
        <message>
            <source>Ajuste Funrural</source>
            <translation>Ajuste Funrural</translation>
        </message>
        <message>
            <source>Valor Acerto (à Vista)</source>
            <translation>Valor Liquidación (al Contado)</translation>
        </message>
        <message>
            <source>Liberar Acerto</source>
            <translation>Liberar Liquidación</translation>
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
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Índice</source>
            <translation>Índice</translation>
        </message>
        <message>
            <source>Região</source>
            <translation>Región</translation>
        </message>
        <message>
            <source>Macho</source>
            <translation>Macho</translation>
        </message>
        <message>
            <source>Aplicado</source>
            <translation>Aplicado</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negociación</translation>
        </message>
        <message>
            <source>Valor@</source>
            <translation>Valor@</translation>
        </message>
        <message>
            <source>Peso@</source>
            <translation>Peso@</translation>
        </message>
        <message>
            <source>Liberar Acerto</source>
            <translation>Liberar Liquidación</translation>
        </message>
        <message>
            <source>Desfazer Liberação Acerto</source>
            <translation>Deshacer Liberación Liquidación</translation>
        </message>
    </context>
    <context>
        <name>TCF_NegociacaoMercadoFuturo</name>
        <message>
            <source>Mercado Futuro</source>
            <translation>Mercado Futuro</translation>
        </message>
        <message>
            <source>Negociação Mercado Futuro</source>
            <translation>Negociación Mercado Futuro</translation>
        </message>
    </context>
    <context>
        <name>TF_CEP</name>
        <message>
            <source>Pesquisa CEP</source>
            <translation>Búsqueda de Código Postal</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Município</source>
            <translation>Municipio</translation>
        </message>
        <message>
            <source>Endereço</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Bairro</source>
            <translation>Barrio</translation>
        </message>
        <message>
            <source>Limitar ao máximo </source>
            <translation>Limitar al máximo </translation>
        </message>
        <message>
            <source> Resultados</source>
            <translation> Resultados</translation>
        </message>
        <message>
            <source>CEP</source>
            <translation>Código Postal</translation>
        </message>
        <message>
            <source>Endereco</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>Municipio</source>
            <translation>Municipio</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraAdiantamento</name>
        <message>
            <source>Adiantamentos</source>
            <translation>Anticipos</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Espécie do Título</source>
            <translation>Especie del Título</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Compromiso</translation>
        </message>
        <message>
            <source>Pesquisa Empenho</source>
            <translation>Busca Compromiso</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Pesquisa Local</source>
            <translation>Busca Local</translation>
        </message>
        <message>
            <source>Deduzir do Acerto Final</source>
            <translation>Deducir de la Liquidación Final</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Pesquisa Bancos</source>
            <translation>Busca Bancos</translation>
        </message>
        <message>
            <source>Tipo Favorecido</source>
            <translation>Tipo Beneficiario</translation>
        </message>
        <message>
            <source>Pessoa Jurídica</source>
            <translation>Persona Jurídica</translation>
        </message>
        <message>
            <source>Pessoa Física</source>
            <translation>Persona Física</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <source>Boleto Bancário</source>
            <translation>Boleto Bancario</translation>
        </message>
        <message>
            <source>Tipo Chave Pix</source>
            <translation>Tipo Clave Pix</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <source>Atualizar Conta no Cadastro do Fornecedor</source>
            <translation>Actualizar Cuenta en el Registro del Proveedor</translation>
        </message>
        <message>
            <source>&amp;Imprimir</source>
            <translation>&amp;Imprimir</translation>
        </message>
        <message>
            <source>Imprimir o adiantamento</source>
            <translation>Imprimir el anticipo</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraAdiantamentos</name>
        <message>
            <source>Inclui</source>
            <translation>Incluye</translation>
        </message>
        <message>
            <source>Inclui Adiantamento na Ordem de Compra</source>
            <translation>Incluye Anticipo en la Orden de Compra</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Altera</translation>
        </message>
        <message>
            <source>Altera Adiantamento da Ordem de Compra</source>
            <translation>Altera Anticipo de la Orden de Compra</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Borra</translation>
        </message>
        <message>
            <source>Exclui Adiantamento da Ordem de Compra</source>
            <translation>Borra Anticipo de la Orden de Compra</translation>
        </message>
        <message>
            <source>Gera Título</source>
            <translation>Genera Título</translation>
        </message>
        <message>
            <source>Imprimir Recibo</source>
            <translation>Imprimir Recibo</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Dedução no Acerto</source>
            <translation>Deducción en la Liquidación</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraContasBancarias</name>
        <message>
            <source>Inclui</source>
            <translation>Incluye</translation>
        </message>
        <message>
            <source>Inclui Conta Bancária na Ordem de Compra</source>
            <translation>Incluye Cuenta Bancaria en la Orden de Compra</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Borra</translation>
        </message>
        <message>
            <source>Exclui Conta Bancária da Ordem de Compra</source>
            <translation>Borra Cuenta Bancaria de la Orden de Compra</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraContaFavorecido</name>
        <message>
            <source>Contas Bancárias do Favorecido</source>
            <translation>Cuentas Bancarias del Beneficiario</translation>
        </message>
        <message>
            <source> Favorecido </source>
            <translation> Beneficiario </translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Pesquisa Bancos</source>
            <translation>Busca Bancos</translation>
        </message>
        <message>
            <source>Tipo Favorecido</source>
            <translation>Tipo Beneficiario</translation>
        </message>
        <message>
            <source>Pessoa Jurídica</source>
            <translation>Persona Jurídica</translation>
        </message>
        <message>
            <source>Pessoa Física</source>
            <translation>Persona Física</translation>
        </message>
        <message>
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Grabar y cerrar la pantalla</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraAdiantamentos</name>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Deduzir</source>
            <translation>Deducir</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Gera Título</source>
            <translation>Genera Título</translation>
        </message>
        <message>
            <source>Modifica Título</source>
            <translation>Modifica Título</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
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
            <translation>Banco</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>DV</source>
            <translation>DV</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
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
            <translation>Observación para el Ajuste</translation>
        </message>
        <message>
            <source>Imprimir recibo único</source>
            <translation>Imprimir recibo único</translation>
        </message>
        <message>
            <source>Cancelar o Lote para o faturamento</source>
            <translation>Cancelar el Lote para la facturación</translation>
        </message>
        <message>
            <source>Retornar o Lote para o faturamento</source>
            <translation>Devolver el Lote a la facturación</translation>
        </message>
        <message>
            <source>Altera Preços do Lote</source>
            <translation>Cambia Precios del Lote</translation>
        </message>
        <message>
            <source>Gera Pesagem das Carcaças</source>
            <translation>Genera Pesaje de las Canales</translation>
        </message>
        <message>
            <source>Alterar Classificação</source>
            <translation>Cambiar Clasificación</translation>
        </message>
        <message>
            <source>Libera Faturamento</source>
            <translation>Libera Facturación</translation>
        </message>
        <message>
            <source>Libera Ordem de Compra para o Faturamento.</source>
            <translation>Libera la Orden de Compra para la Facturación.</translation>
        </message>
        <message>
            <source>Imprime Romaneio de Abate</source>
            <translation>Imprime Romaneo de Faena</translation>
        </message>
        <message>
            <source>Imprimir Acerto</source>
            <translation>Imprimir Ajuste</translation>
        </message>
        <message>
            <source>Carcaças Abatidas</source>
            <translation>Canales Faenadas</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Peso Vivo</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Valor Bruto</translation>
        </message>
        <message>
            <source>Cabeças</source>
            <translation>Cabezas</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Descuento</translation>
        </message>
        <message>
            <source>Bônus Fidelidade</source>
            <translation>Bono Fidelidad</translation>
        </message>
        <message>
            <source>Bônus U.E.</source>
            <translation>Bono U.E.</translation>
        </message>
        <message>
            <source>Bônus Qualidade</source>
            <translation>Bono Calidad</translation>
        </message>
        <message>
            <source>Valor Líquido</source>
            <translation>Valor Neto</translation>
        </message>
        <message>
            <source>Valor Comissão</source>
            <translation>Valor Comisión</translation>
        </message>
        <message>
            <source>Escala de Abate</source>
            <translation>Escala de Faena</translation>
        </message>
        <message>
            <source>Altera Escala de Abate</source>
            <translation>Modifica Escala de Faena</translation>
        </message>
        <message>
            <source>Pesar no Balanção</source>
            <translation>Pesar en la Balanza</translation>
        </message>
        <message>
            <source>Negociação</source>
            <translation>Negociación</translation>
        </message>
        <message>
            <source>Peso de Carcaça (Morto)</source>
            <translation>Peso de Canal (Muerto)</translation>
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
            <translation>Lote</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Procedencia</translation>
        </message>
        <message>
            <source>Espécie(s)</source>
            <translation>Especie(s)</translation>
        </message>
        <message>
            <source>Qtde Recebida</source>
            <translation>Cant. Recibida</translation>
        </message>
        <message>
            <source>Graxaria</source>
            <translation>Grasería</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Fecha Faena</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Secuencia</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Habilitado União Européia</source>
            <translation>Habilitado Unión Europea</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Pesagem</source>
            <translation>Pesaje</translation>
        </message>
        <message>
            <source>Nota Fiscal de Entrada</source>
            <translation>Factura de Entrada</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Clas.</source>
            <translation>Clas.</translation>
        </message>
        <message>
            <source>Desc</source>
            <translation>Desc</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Tipif.</source>
            <translation>Tipif.</translation>
        </message>
        <message>
            <source>Desc(%)</source>
            <translation>Desc(%)</translation>
        </message>
        <message>
            <source>Qualid</source>
            <translation>Calid</translation>
        </message>
        <message>
            <source>Idade</source>
            <translation>Edad</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Cant</translation>
        </message>
        <message>
            <source>Peso Bruto</source>
            <translation>Peso Bruto</translation>
        </message>
        <message>
            <source>Ras.</source>
            <translation>Ras.</translation>
        </message>
        <message>
            <source>Bônus</source>
            <translation>Bono</translation>
        </message>
        <message>
            <source>Peso Líq.(Kg)</source>
            <translation>Peso Neto(Kg)</translation>
        </message>
        <message>
            <source>Desc(Kg)</source>
            <translation>Desc(Kg)</translation>
        </message>
        <message>
            <source>Espécie Pauta</source>
            <translation>Especie Pauta</translation>
        </message>
        <message>
            <source>Espécie Nota</source>
            <translation>Especie Factura</translation>
        </message>
        <message>
            <source>Valor Base</source>
            <translation>Valor Base</translation>
        </message>
        <message>
            <source>Bônus/Desconto</source>
            <translation>Bono/Descuento</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Habilitação</source>
            <translation>Habilitación</translation>
        </message>
        <message>
            <source>Unit. Negociado</source>
            <translation>Unit. Negociado</translation>
        </message>
        <message>
            <source>Unit. Calculado</source>
            <translation>Unit. Calculado</translation>
        </message>
        <message>
            <source>Unit. Ajustado</source>
            <translation>Unit. Ajustado</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Vlr.Funrural</source>
            <translation>Vlr.Funrural</translation>
        </message>
        <message>
            <source>% Esp.</source>
            <translation>% Esp.</translation>
        </message>
        <message>
            <source>% Total</source>
            <translation>% Total</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Valor Bruto</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Libera Ordem de Compra para o Faturamento.</source>
            <translation>Libera la Orden de Compra para la Facturación.</translation>
        </message>
        <message>
            <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
            <translation>Deshace la Liberación de la Orden de Compra para la Facturación.</translation>
        </message>
        <message>
            <source>&amp;Detalhe</source>
            <translation>&amp;Detalle</translation>
        </message>
        <message>
            <source>Visualizar Tudo</source>
            <translation>Visualizar Todo</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraPesoVivo</name>
        <message>
            <source>Peso Origem</source>
            <translation>Peso Origen</translation>
        </message>
        <message>
            <source>Peso Líquido Balanção</source>
            <translation>Peso Neto Báscula</translation>
        </message>
        <message>
            <source>Rendimento Negociado</source>
            <translation>Rendimiento Negociado</translation>
        </message>
        <message>
            <source>Rendimento Real</source>
            <translation>Rendimiento Real</translation>
        </message>
        <message>
            <source>Quebra de Peso em Viagem por Cb</source>
            <translation>Merma de Peso en Viaje por Cb</translation>
        </message>
        <message>
            <source>Quebra / Sobra por Cabeça</source>
            <translation>Merma / Sobra por Cabeza</translation>
        </message>
        <message>
            <source>Prejuízo / Lucro no Lote</source>
            <translation>Pérdida / Ganancia en el Lote</translation>
        </message>
        <message>
            <source>Aumento / Redução do Custo</source>
            <translation>Aumento / Reducción del Costo</translation>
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
            <translation>Búsqueda </translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Tabla</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
    </context>
    <context>
        <name>TCF_PesquisaColunas</name>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Mayúsculas</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Mi&amp;núsculas</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Idéntico</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Iniciado</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
    </context>
    <context>
        <name>TF_AutenticaSenha</name>
        <message>
            <source>Autenticação da Senha de Email</source>
            <translation>Autenticación de la Contraseña de Email</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Senha</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Lembrar Senha</source>
            <translation>Recordar Contraseña</translation>
        </message>
        <message>
            <source>&amp;Confirmar</source>
            <translation>&amp;Confirmar</translation>
        </message>
        <message>
            <source>Confirmar a Senha</source>
            <translation>Confirmar la Contraseña</translation>
        </message>
        <message>
            <source>C&amp;ancelar</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Fechar a tela cancelando o processo</source>
            <translation>Cerrar la pantalla cancelando el proceso</translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>Mensagem</source>
            <translation>Mensaje</translation>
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
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de Selección</translation>
        </message>
        <message>
            <source>Campos disponíveis</source>
            <translation>Campos disponibles</translation>
        </message>
        <message>
            <source>Critério</source>
            <translation>Criterio</translation>
        </message>
        <message>
            <source>Operadores</source>
            <translation>Operadores</translation>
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
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Finalizado por</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>E</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>O</translation>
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
            <translation>&amp;Limpiar</translation>
        </message>
        <message>
            <source>&amp;Restaurar</source>
            <translation>&amp;Restaurar</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Classificar por</source>
            <translation>Ordenar por</translation>
        </message>
        <message>
            <source>&amp;Adiciona &gt;&gt;</source>
            <translation>&amp;Añade &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; &amp;Remove</source>
            <translation>&lt;&lt; &amp;Quita</translation>
        </message>
        <message>
            <source>Decrescente</source>
            <translation>Descendente</translation>
        </message>
    </context>
    <context>
        <name>TF_FiltroGlobal2</name>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de Selección</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operador</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
    </context>
    <context>
        <name>TF_JustificativaOrdemCompraGado</name>
        <message>
            <source>Justificativa Ordem de Compra Gado</source>
            <translation>Justificación Orden de Compra Ganado</translation>
        </message>
        <message>
            <source>&amp;Gravar</source>
            <translation>&amp;Grabar</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraJustificativaPreco</name>
        <message>
            <source>Justifique Negociação Acima da Tabela de Preços</source>
            <translation>Justifique Negociación Encima de la Tabla de Precios</translation>
        </message>
        <message>
            <source>&amp;Confirmar</source>
            <translation>&amp;Confirmar</translation>
        </message>
        <message>
            <source>C&amp;ancelar</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cerrar la pantalla</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Modo de Búsqueda:</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Finalizado por</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Considera el final del campo para ejecutar la búsqueda</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal2</name>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Localiza un registro</translation>
        </message>
    </context>
    <context>
        <name>TF_PesquisaGlobal5Report</name>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Localiza un registro</translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Activos</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactivos</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar Todos</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar Todos</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir Selección</translation>
        </message>
    </context>
    <context>
        <name>TF_ProcessarContabilizacaoInconsistencia</name>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Inconsistencias Contables</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprimir el informe</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
    </context>
    <context>
        <name>TF_SEFAZ</name>
        <message>
            <source>Consulta Cadastro</source>
            <translation>Consulta de Registro</translation>
        </message>
        <message>
            <source>UF:</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Selecione a UF do cadastro que deseja consultar e clique em "Prosseguir".</source>
            <translation>Seleccione el estado del registro que desea consultar y haga clic en "Proseguir".</translation>
        </message>
        <message>
            <source>&amp;Prosseguir</source>
            <translation>&amp;Proseguir</translation>
        </message>
        <message>
            <source>Nome:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Endereço:</source>
            <translation>Dirección:</translation>
        </message>
        <message>
            <source>Endereço referente ao CEP:</source>
            <translation>Dirección del código postal:</translation>
        </message>
        <message>
            <source>CEP:</source>
            <translation>Código postal:</translation>
        </message>
        <message>
            <source>C&amp;onfirmar</source>
            <translation>C&amp;onfirmar</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheItens</name>
        <message>
            <source>Cabeças</source>
            <translation>Cabezas</translation>
        </message>
        <message>
            <source>Total Compra</source>
            <translation>Total Compra</translation>
        </message>
        <message>
            <source>Inclui Item na Ordem de Compra</source>
            <translation>Incluye Ítem en la Orden de Compra</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Incluye</translation>
        </message>
        <message>
            <source>Altera Item da Ordem de Compra</source>
            <translation>Modifica Ítem de la Orden de Compra</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Exclui Item da Ordem de Compra</source>
            <translation>Borra Ítem de la Orden de Compra</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Borra</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Espécie do Gado</source>
            <translation>Especie del Ganado</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Promedio de Peso</translation>
        </message>
        <message>
            <source>Valor Pauta</source>
            <translation>Valor Pauta</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>Situação Preço</source>
            <translation>Situación Precio</translation>
        </message>
        <message>
            <source>Comissão (%)</source>
            <translation>Comisión (%)</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheItens</name>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Espécie do Gado</source>
            <translation>Especie del Ganado</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Promedio de Peso</translation>
        </message>
        <message>
            <source>Valor Pauta</source>
            <translation>Valor Pauta</translation>
        </message>
        <message>
            <source>Valor Unitário</source>
            <translation>Valor Unitario</translation>
        </message>
        <message>
            <source>Situação Preço</source>
            <translation>Situación Precio</translation>
        </message>
        <message>
            <source>Comissão (%)</source>
            <translation>Comisión (%)</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Tabela</source>
            <translation>Tabla</translation>
        </message>
        <message>
            <source>Vigência</source>
            <translation>Vigencia</translation>
        </message>
        <message>
            <source>Prazo Pagamento</source>
            <translation>Plazo Pago</translation>
        </message>
        <message>
            <source>dias</source>
            <translation>días</translation>
        </message>
        <message>
            <source>Preços</source>
            <translation>Precios</translation>
        </message>
        <message>
            <source>Altera Preço Negociado</source>
            <translation>Modifica Precio Negociado</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Tolerância</source>
            <translation>Tolerancia</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negociado</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Unidade</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Tabla</translation>
        </message>
        <message>
            <source>Tolerância</source>
            <translation>Tolerancia</translation>
        </message>
        <message>
            <source>Negociado</source>
            <translation>Negociado</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>Inclui Forma de Pagamento</source>
            <translation>Incluye Forma de Pago</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Incluye</translation>
        </message>
        <message>
            <source>Exclui Forma de Pagamento</source>
            <translation>Borra Forma de Pago</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Borra</translation>
        </message>
        <message>
            <source>Disponibilidade de Caixa</source>
            <translation>Disponibilidad de Caja</translation>
        </message>
        <message>
            <source>Caixa</source>
            <translation>Caja</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Vencimento Previsto</source>
            <translation>Vencimiento Previsto</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Valor da Parcela</source>
            <translation>Valor de la Cuota</translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Caja Disponible</translation>
        </message>
        <message>
            <source>Status Cx</source>
            <translation>Estado Caja</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Forma de Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Vencimento Previsto</source>
            <translation>Vencimiento Previsto</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Valor da Parcela</source>
            <translation>Valor de la Cuota</translation>
        </message>
        <message>
            <source>Caixa Disponível</source>
            <translation>Caja Disponible</translation>
        </message>
        <message>
            <source>Status Cx</source>
            <translation>Estado Caja</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheTabelaDesconto</name>
        <message>
            <source>Incluir registros da tabela de desconto da empresa</source>
            <translation>Incluir registros de la tabla de descuento de la empresa</translation>
        </message>
        <message>
            <source>Incluir</source>
            <translation>Incluir</translation>
        </message>
        <message>
            <source>Alterar o % de desconto do registro</source>
            <translation>Modificar el % de descuento del registro</translation>
        </message>
        <message>
            <source>Alterar</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Peso Inicial</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Peso Final</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Descrição Tipificação</source>
            <translation>Descripción Tipificación</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Descuento</translation>
        </message>
        <message>
            <source>Data Alteração</source>
            <translation>Fecha Modificación</translation>
        </message>
        <message>
            <source>Usuário Alteração</source>
            <translation>Usuario Modificación</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Fecha Creación</translation>
        </message>
        <message>
            <source>Usuário Criação</source>
            <translation>Usuario Creación</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheTabelaDesconto</name>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Classificação</source>
            <translation>Clasificación</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Peso Inicial</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Peso Final</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Descrição Tipificação</source>
            <translation>Descripción Tipificación</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>% Desconto</source>
            <translation>% Descuento</translation>
        </message>
        <message>
            <source>Data Alteração</source>
            <translation>Fecha Modificación</translation>
        </message>
        <message>
            <source>Usuário Alteração</source>
            <translation>Usuario Modificación</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Fecha Creación</translation>
        </message>
        <message>
            <source>Usuário Criação</source>
            <translation>Usuario Creación</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraFecharPrevisaoEscala</name>
        <message>
            <source>Fechar Previsão de Abate</source>
            <translation>Cerrar Previsión de Faena</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Fecha Faena</translation>
        </message>
        <message>
            <source>&amp;Fechar Escala</source>
            <translation>&amp;Cerrar Escala</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraReprogramar</name>
        <message>
            <source>Reprogramar para Nova Data de Abate</source>
            <translation>Reprogramar para Nueva Fecha de Faena</translation>
        </message>
        <message>
            <source>Nova Data de Abate</source>
            <translation>Nueva Fecha de Faena</translation>
        </message>
        <message>
            <source>Data Embarque</source>
            <translation>Fecha Embarque</translation>
        </message>
        <message>
            <source>&amp;Reprogramar</source>
            <translation>&amp;Reprogramar</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cerrar la pantalla</translation>
        </message>
    </context>
    <context>
        <name>TF_Single_Form</name>
        <message>
            <source>&amp;Salir</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Cerra la pantalla</source>
            <translation>Cierra la pantalla</translation>
        </message>
    </context>
    <context>
        <name>TF_Consult_Form5</name>
        <message>
            <source>Fechar a janela</source>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Localiza un registro</translation>
        </message>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Detalles</translation>
        </message>
        <message>
            <source>Exibir detalhes do item selecionado</source>
            <translation>Mostrar los detalles del ítem seleccionado</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprimir os dados da consulta</source>
            <translation>Imprimir los datos de la consulta</translation>
        </message>
        <message>
            <source>&amp;Gráfico</source>
            <translation>&amp;Gráfico</translation>
        </message>
        <message>
            <source>Exibir o gráfico da consulta</source>
            <translation>Mostrar el gráfico de la consulta</translation>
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
            <translation>&amp;Cancela</translation>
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
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContaFavorecido</name>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Grabar y cerrar la pantalla</translation>
        </message>
    </context>
    <context>
        <name>TF_Pesquisa5</name>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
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
            <translation>&amp;Cancelar</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesquisa</name>
        <message>
            <source>&lt;Todos&gt;</source>
            <translation>&lt;Todos&gt;</translation>
        </message>
    </context>
    <context>
        <name>TF_GeraPesagemCarcaca</name>
        <message>
            <source>Atenção! Pesagens desta geração foram alteradas ou excluídas depois dela e o processo não pode ser desfeito. Verifique!</source>
            <translation>¡Atención! Pesajes de esta generación fueron modificados o excluidos después de ella y el proceso no puede deshacerse. ¡Verifique!</translation>
        </message>
        <message>
            <source>Gera Pesagem das Carcaças</source>
            <translation>Genera Pesaje de las Canales</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Orden de Compra</translation>
        </message>
        <message>
            <source>Data Abate</source>
            <translation>Fecha Faena</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Quantidade Cabeças</source>
            <translation>Cantidad Cabezas</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Pesquisa Espécie Gado</source>
            <translation>Busca Especie Ganado</translation>
        </message>
        <message>
            <source>Média</source>
            <translation>Promedio</translation>
        </message>
        <message>
            <source>Kg</source>
            <translation>Kg</translation>
        </message>
        <message>
            <source>&amp;Executa</source>
            <translation>&amp;Ejecuta</translation>
        </message>
        <message>
            <source>Gera as pesagens das carcaças do lote</source>
            <translation>Genera los pesajes de las canales del lote</translation>
        </message>
        <message>
            <source>&amp;Desfazer</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>Desfaz a última geração de pesagens</source>
            <translation>Deshace la última generación de pesajes</translation>
        </message>
        <message>
            <source>Sair do programa</source>
            <translation>Salir del programa</translation>
        </message>
        <message>
            <source>É necessário informar os parâmetros!</source>
            <translation>¡Es necesario informar los parámetros!</translation>
        </message>
        <message>
            <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
            <translation>¿Desea Generar Pesajes para el Lote seleccionado?</translation>
        </message>
        <message>
            <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
            <translation>Ya existen Pesajes para el Lote seleccionado, ¿desea sustituirlos?</translation>
        </message>
        <message>
            <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
            <translation>¡El valor sobrepasa la Cantidad de Cabezas existente en el Lote!</translation>
        </message>
        <message>
            <source>Processamento Concluído com Sucesso! </source>
            <translation>¡Procesamiento Concluido con Éxito! </translation>
        </message>
        <message>
            <source>Deseja Desfazer o Processo? </source>
            <translation>¿Desea Deshacer el Proceso? </translation>
        </message>
        <message>
            <source>Atenção! Uma substituição de pesagens não pode ser desfeita.</source>
            <translation>¡Atención! Una sustitución de pesajes no puede deshacerse.</translation>
        </message>
    </context>
    <context>
        <name>TF_ReclassificacaoPesagens</name>
        <message>
            <source>Reclassificação Pesagens</source>
            <translation>Reclasificación Pesajes</translation>
        </message>
        <message>
            <source>Pesagens</source>
            <translation>Pesajes</translation>
        </message>
        <message>
            <source>... Aguarde atualizando registros para precificação do lote</source>
            <translation>... Espere, actualizando registros para la fijación de precios del lote</translation>
        </message>
        <message>
            <source>&amp;Confirmar Alterações</source>
            <translation>&amp;Confirmar Cambios</translation>
        </message>
        <message>
            <source>&amp;Encerrar Lote</source>
            <translation>&amp;Cerrar Lote</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Sec.</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Tipificação</source>
            <translation>Tipificación</translation>
        </message>
        <message>
            <source>Qualidade</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Peso Banda A</source>
            <translation>Peso Media Canal A</translation>
        </message>
        <message>
            <source>Peso Banda B</source>
            <translation>Peso Media Canal B</translation>
        </message>
        <message>
            <source>Peso Total</source>
            <translation>Peso Total</translation>
        </message>
        <message>
            <source>Classificação Pesagem</source>
            <translation>Clasificación Pesaje</translation>
        </message>
        <message>
            <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
            <translation>Especie es un campo obligatorio. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
            <translation>Tipificación es un campo obligatorio. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
            <translation>Calidad es un campo obligatorio. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
            <translation>Tipificación es campo obligatorio. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
            <translation>Clasificación del Pesaje es un campo obligatorio. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
            <translation>Los cambios realizados no se guardarán. ¿Desea realmente salir?</translation>
        </message>
        <message>
            <source>Carcaças Abatidas atualizadas com Sucesso!</source>
            <translation>¡Canales Faenadas actualizadas con Éxito!</translation>
        </message>
        <message>
            <source>Deseja Encerrar o Lote?</source>
            <translation>¿Desea Cerrar el Lote?</translation>
        </message>
        <message>
            <source>Atenção!
Este Lote já foi encerrado.</source>
            <translation>¡Atención!
Este Lote ya fue cerrado.</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
    </context>
    <context>
        <name>TCF_AlteraEscalaAbate</name>
        <message>
            <source>Altera Escala de Abate</source>
            <translation>Modifica Escala de Faena</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Línea Producción</translation>
        </message>
        <message>
            <source>Data do Abate</source>
            <translation>Fecha de la Faena</translation>
        </message>
        <message>
            <source>Adianta Ordem de Abate do Lote Selecinado</source>
            <translation>Adelanta Orden de Faena del Lote Seleccionado</translation>
        </message>
        <message>
            <source>Retarda a Sequência de Abate do Lote Selecionado</source>
            <translation>Atrasa la Secuencia de Faena del Lote Seleccionado</translation>
        </message>
        <message>
            <source>Bois</source>
            <translation>Bueyes</translation>
        </message>
        <message>
            <source>Vacas</source>
            <translation>Vacas</translation>
        </message>
        <message>
            <source>Total de Gado</source>
            <translation>Total de Ganado</translation>
        </message>
        <message>
            <source>Total Previsto</source>
            <translation>Total Previsto</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Secuencia</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Curral</source>
            <translation>Corral</translation>
        </message>
        <message>
            <source>O. Compra</source>
            <translation>O. Compra</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Qtd. Prevista</source>
            <translation>Cant. Prevista</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>O Lote não pode ser excluído.</source>
            <translation>El Lote no puede ser borrado.</translation>
        </message>
        <message>
            <source>Verifique na Escala do Abate a Alocação de Currais</source>
            <translation>Verifique en la Escala de Faena la Asignación de Corrales</translation>
        </message>
        <message>
            <source>O Lote já possui pesagens ou preços lançados.</source>
            <translation>El Lote ya posee pesajes o precios registrados.</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Touros</source>
            <translation>Toros</translation>
        </message>
        <message>
            <source>Ovinos</source>
            <translation>Ovinos</translation>
        </message>
        <message>
            <source>Outros Machos</source>
            <translation>Otros Machos</translation>
        </message>
        <message>
            <source>Fêmeas</source>
            <translation>Hembras</translation>
        </message>
    </context>
    <context>
        <name>TCF_Acerto</name>
        <message>
            <source>Acerto</source>
            <translation>Liquidación</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
    </context>
    <context>
        <name>TCF_AcertoDetalhe</name>
        <message>
            <source>Detalhe Acerto</source>
            <translation>Detalle de la Liquidación</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Pesquisa Pecuarista</source>
            <translation>Buscar Ganadero</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Pesquisa Propriedade Rural</source>
            <translation>Buscar Propiedad Rural</translation>
        </message>
        <message>
            <source>Faturamento</source>
            <translation>Facturación</translation>
        </message>
        <message>
            <source>Valor Bruto</source>
            <translation>Valor Bruto</translation>
        </message>
        <message>
            <source>ICMS Origem</source>
            <translation>ICMS de Origen</translation>
        </message>
        <message>
            <source>NFP</source>
            <translation>Factura del Productor</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Descuento</translation>
        </message>
        <message>
            <source>Adiantamentos</source>
            <translation>Anticipos</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Neto</translation>
        </message>
        <message>
            <source>IRRF</source>
            <translation>Impuesto a la Renta</translation>
        </message>
        <message>
            <source>CSLL</source>
            <translation>Contribución Social</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Inclui Forma Pagamento</source>
            <translation>Incluir Forma de Pago</translation>
        </message>
        <message>
            <source>Inclui</source>
            <translation>Incluir</translation>
        </message>
        <message>
            <source>Altera Forma Pagamento</source>
            <translation>Modificar Forma de Pago</translation>
        </message>
        <message>
            <source>Altera</source>
            <translation>Modificar</translation>
        </message>
        <message>
            <source>Exclui Forma Pagamento</source>
            <translation>Eliminar Forma de Pago</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Demonstrativo de ICMS</source>
            <translation>Demostrativo de ICMS</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>Ciudad</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Documentos</source>
            <translation>Documentos</translation>
        </message>
        <message>
            <source>Forma</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Porcentagem</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
    </context>
    <context>
        <name>TCF_DetalheAcertoFormaPagamento</name>
        <message>
            <source>Itens do Acerto Forma de Pagamento</source>
            <translation>Ítems de la Liquidación Forma de Pago</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Pesquisa Forma Pagamento</source>
            <translation>Buscar Forma de Pago</translation>
        </message>
        <message>
            <source>Espécie Título</source>
            <translation>Especie de Título</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Porcentagem</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Compromiso</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Ordem Recebimento</source>
            <translation>Orden Recepción</translation>
        </message>
        <message>
            <source>Pesquisa Ordem Recebimento</source>
            <translation>Busca Orden Recepción</translation>
        </message>
        <message>
            <source>Vincular Recebimento</source>
            <translation>Vincular Recepción</translation>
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
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Pesquisa Proprietários</source>
            <translation>Busca Propietarios</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Pesquisa Propriedades Rurais</source>
            <translation>Busca Propiedades Rurales</translation>
        </message>
        <message>
            <source>Nº Monitoramento TAC</source>
            <translation>Nº Monitoreo TAC</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Solicitar Monitoreo</translation>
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
            <translation>Nº Monitoreo TAC</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Solicitar Monitoreo</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraMonitoramento</name>
        <message>
            <source>Solicitação</source>
            <translation>Solicitud</translation>
        </message>
        <message>
            <source>Inserir</source>
            <translation>Insertar</translation>
        </message>
        <message>
            <source>Inserir Solicitação de Monitoramento</source>
            <translation>Insertar Solicitud de Monitoreo</translation>
        </message>
        <message>
            <source>Consultar</source>
            <translation>Consultar</translation>
        </message>
        <message>
            <source>Consultar Solicitação de Monitoramento</source>
            <translation>Consultar Solicitud de Monitoreo</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoreo</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalhePrioridadeMonitoramento</name>
        <message>
            <source>Prioridade Solicitação Monitoramento</source>
            <translation>Prioridad Solicitud Monitoreo</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Prioridade da Consulta</source>
            <translation>Prioridad de la Consulta</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Urgente</source>
            <translation>Urgente</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraMonitoramento</name>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Solicitar Monitoreo</translation>
        </message>
        <message>
            <source>Consultar Monitoramento</source>
            <translation>Consultar Monitoreo</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Bioma</source>
            <translation>Bioma</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>Latitud</translation>
        </message>
        <message>
            <source>Longitude</source>
            <translation>Longitud</translation>
        </message>
        <message>
            <source>Coordenadas Alteradas</source>
            <translation>Coordenadas Alteradas</translation>
        </message>
        <message>
            <source>Parecer</source>
            <translation>Dictamen</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Anotações</source>
            <translation>Anotaciones</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Latitude Decimal</source>
            <translation>Latitud Decimal</translation>
        </message>
        <message>
            <source>Longitude Decimal</source>
            <translation>Longitud Decimal</translation>
        </message>
        <message>
            <source>ID SMBA</source>
            <translation>ID SMBA</translation>
        </message>
        <message>
            <source>Comercialização</source>
            <translation>Comercialización</translation>
        </message>
        <message>
            <source>Data Partida</source>
            <translation>Fecha Partida</translation>
        </message>
        <message>
            <source>Usuário Partida</source>
            <translation>Usuario Partida</translation>
        </message>
        <message>
            <source>Código Hash</source>
            <translation>Código Hash</translation>
        </message>
        <message>
            <source>Analise Cartográfica Complementar</source>
            <translation>Análisis Cartográfico Complementario</translation>
        </message>
        <message>
            <source>Analise Cartográfica Receber</source>
            <translation>Análisis Cartográfico Recibir</translation>
        </message>
        <message>
            <source>Arquivo Retorno NicePlanet</source>
            <translation>Archivo Retorno NicePlanet</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
        <message>
            <source>&amp;Cancelar</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>&amp;Solicitar</source>
            <translation>&amp;Solicitar</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhe</name>
        <message>
            <source>Fecha Ordem Compra</source>
            <translation>Cierra Orden Compra</translation>
        </message>
        <message>
            <source>Cancela Aprovação</source>
            <translation>Cancela Aprobación</translation>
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
            <source>Desfazer aprovação</source>
            <translation>Deshacer aprobación</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraRecebimento</name>
        <message>
            <source>Recebimentos</source>
            <translation>Recepciones</translation>
        </message>
        <message>
            <source>Gado Recebido</source>
            <translation>Ganado Recibido</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Procedencia</translation>
        </message>
        <message>
            <source>Transportadora</source>
            <translation>Transportista</translation>
        </message>
        <message>
            <source>Placa</source>
            <translation>Matrícula</translation>
        </message>
        <message>
            <source>Conferente</source>
            <translation>Verificador</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Espécie Gado</source>
            <translation>Especie Ganado</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Vincular Recebimento</source>
            <translation>Vincular Recepción</translation>
        </message>
        <message>
            <source>Desfazer Vínculo</source>
            <translation>Deshacer Vínculo</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloCompensacao</name>
        <message>
            <source>Adiantamento</source>
            <translation>Anticipo</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Valor Título</translation>
        </message>
        <message>
            <source>Compensado</source>
            <translation>Compensado</translation>
        </message>
        <message>
            <source>Ressarcido</source>
            <translation>Reembolsado</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Tipo de Baja</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Pagado</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloConversao</name>
        <message>
            <source>Conversão</source>
            <translation>Conversión</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Títulos de Origem</source>
            <translation>Títulos de Origen</translation>
        </message>
        <message>
            <source>Títulos de Destino</source>
            <translation>Títulos de Destino</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloDocumento</name>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Vencimento Original</source>
            <translation>Vencimiento Original</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Pesquisa Moeda</source>
            <translation>Buscar Moneda</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Abatimento</source>
            <translation>Rebaja</translation>
        </message>
        <message>
            <source>Cotação Dia</source>
            <translation>Cotización del Día</translation>
        </message>
        <message>
            <source>Multa %</source>
            <translation>Multa %</translation>
        </message>
        <message>
            <source>Multa</source>
            <translation>Multa</translation>
        </message>
        <message>
            <source>Mora %</source>
            <translation>Mora %</translation>
        </message>
        <message>
            <source>Mora Diária</source>
            <translation>Mora Diaria</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Intereses</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Descuento</translation>
        </message>
        <message>
            <source>Data Limite Desconto</source>
            <translation>Fecha Límite Descuento</translation>
        </message>
        <message>
            <source>Desconto Diário</source>
            <translation>Descuento Diario</translation>
        </message>
        <message>
            <source>Despesas</source>
            <translation>Gastos</translation>
        </message>
        <message>
            <source>Taxa Boleto</source>
            <translation>Tasa Boleto</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Buscar Banco</translation>
        </message>
        <message>
            <source>Nº Título Banco</source>
            <translation>Nº Título Banco</translation>
        </message>
        <message>
            <source>Valor Atualizado</source>
            <translation>Valor Actualizado</translation>
        </message>
        <message>
            <source>Valor Líquido</source>
            <translation>Valor Neto</translation>
        </message>
        <message>
            <source>Fechamento Câmbio</source>
            <translation>Cierre de Cambio</translation>
        </message>
        <message>
            <source>Valor Fechamento</source>
            <translation>Valor de Cierre</translation>
        </message>
        <message>
            <source>Ordem de Venda</source>
            <translation>Orden de Venta</translation>
        </message>
        <message>
            <source>Pesquisa Ordem de Venda</source>
            <translation>Buscar Orden de Venta</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Observação Pagamento Eletrônico</source>
            <translation>Observación Pago Electrónico</translation>
        </message>
        <message>
            <source>Usuários</source>
            <translation>Usuarios</translation>
        </message>
        <message>
            <source>Criação</source>
            <translation>Creación</translation>
        </message>
        <message>
            <source>Visto</source>
            <translation>Visado</translation>
        </message>
        <message>
            <source>Aprovação</source>
            <translation>Aprobación</translation>
        </message>
        <message>
            <source>Redirecionamento</source>
            <translation>Redireccionamiento</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloFavorecido</name>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Pesquisa Favorecido</source>
            <translation>Buscar Beneficiario</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>CNPJ</source>
            <translation>CNPJ</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloHistoricoPagamento</name>
        <message>
            <source>Moeda Nacional</source>
            <translation>Moneda Nacional</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Atualizado</source>
            <translation>Actualizado</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Liquidado</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Pendiente</translation>
        </message>
        <message>
            <source>Cotação</source>
            <translation>Cotización</translation>
        </message>
        <message>
            <source>Câmbio</source>
            <translation>Cambio</translation>
        </message>
        <message>
            <source>Hoje</source>
            <translation>Hoy</translation>
        </message>
        <message>
            <source>Moeda Estrangeira</source>
            <translation>Moneda Extranjera</translation>
        </message>
        <message>
            <source>Legenda</source>
            <translation>Leyenda</translation>
        </message>
        <message>
            <source>Liquidação</source>
            <translation>Liquidación</translation>
        </message>
        <message>
            <source>Estorno</source>
            <translation>Reversión</translation>
        </message>
        <message>
            <source>Im&amp;prime</source>
            <translation>Im&amp;prime</translation>
        </message>
        <message>
            <source>Emissão : </source>
            <translation>Emisión : </translation>
        </message>
        <message>
            <source>Empresa:</source>
            <translation>Empresa:</translation>
        </message>
        <message>
            <source>Fornecedor:</source>
            <translation>Proveedor:</translation>
        </message>
        <message>
            <source>N° Título:</source>
            <translation>N° Título:</translation>
        </message>
        <message>
            <source>Valor:</source>
            <translation>Valor:</translation>
        </message>
        <message>
            <source>Vencimento:</source>
            <translation>Vencimiento:</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar</name>
        <message>
            <source>Título a Pagar</source>
            <translation>Título a Pagar</translation>
        </message>
        <message>
            <source>E&amp;mpresa</source>
            <translation>E&amp;mpresa</translation>
        </message>
        <message>
            <source>&amp;Campo</source>
            <translation>&amp;Campo</translation>
        </message>
        <message>
            <source>&amp;Operador</source>
            <translation>&amp;Operador</translation>
        </message>
        <message>
            <source>Co&amp;nteúdo</source>
            <translation>Co&amp;ntenido</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>Pesquisa (F9)</source>
            <translation>Buscar (F9)</translation>
        </message>
        <message>
            <source>Caixa</source>
            <translation>Mayúsculas/Minúsculas</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Mayúsculas</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Mi&amp;núsculas</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Idéntico</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Abertos</source>
            <translation>Abiertos</translation>
        </message>
        <message>
            <source>Liquidados</source>
            <translation>Liquidados</translation>
        </message>
        <message>
            <source>Vencidos</source>
            <translation>Vencidos</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>&amp;Recibo</source>
            <translation>&amp;Recibo</translation>
        </message>
        <message>
            <source>Imprime o recibo de pagamento</source>
            <translation>Imprime el recibo de pago</translation>
        </message>
        <message>
            <source>Solicitação de C&amp;heque</source>
            <translation>Solicitud de C&amp;heque</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Título Pagar Detalhe</source>
            <translation>Detalle Título a Pagar</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Buscar Empresa</translation>
        </message>
        <message>
            <source>Local Cobrança</source>
            <translation>Lugar de Cobro</translation>
        </message>
        <message>
            <source>Pesquisa Local de Cobrança</source>
            <translation>Buscar Lugar de Cobro</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Pesquisa Espécie</source>
            <translation>Buscar Especie</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Pesquisa Fornecedor</source>
            <translation>Buscar Proveedor</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contrato</translation>
        </message>
        <message>
            <source>Pesquisa Contrato</source>
            <translation>Buscar Contrato</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Pesquisa Matrícula</source>
            <translation>Buscar Matrícula</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Distribución Financiera</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Modalidade Pagamento</source>
            <translation>Modalidad de Pago</translation>
        </message>
        <message>
            <source>Histórico Pagamento</source>
            <translation>Historial de Pagos</translation>
        </message>
        <message>
            <source>Ocorrências</source>
            <translation>Ocurrencias</translation>
        </message>
        <message>
            <source>Anexos</source>
            <translation>Adjuntos</translation>
        </message>
        <message>
            <source>Nota Entrada</source>
            <translation>Nota de Entrada</translation>
        </message>
        <message>
            <source>Histórico Cancelamento PagFor</source>
            <translation>Historial Cancelación PagFor</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversión</translation>
        </message>
        <message>
            <source>Títulos de Adiantamento</source>
            <translation>Títulos de Anticipo</translation>
        </message>
        <message>
            <source>Hist. Cancelamento Baixa</source>
            <translation>Hist. Cancelación de Baja</translation>
        </message>
        <message>
            <source>Histórico Aprovação</source>
            <translation>Historial de Aprobación</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Vencimientos de la Nota de Entrada</translation>
        </message>
    </context>
    <context>
        <name>ListagemTitulos</name>
        <message>
            <source>Emp.</source>
            <translation>Emp.</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Esp.</source>
            <translation>Esp.</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Vr. Original</source>
            <translation>Vr. Original</translation>
        </message>
        <message>
            <source>Vr. Aberto</source>
            <translation>Vr. Abierto</translation>
        </message>
        <message>
            <source>Vr. Atualizado</source>
            <translation>Vr. Actualizado</translation>
        </message>
        <message>
            <source>Vr.Pago</source>
            <translation>Vr. Pagado</translation>
        </message>
        <message>
            <source>Listagem de Títulos a Pagar</source>
            <translation>Listado de Títulos a Pagar</translation>
        </message>
        <message>
            <source>Abertos</source>
            <translation>Abiertos</translation>
        </message>
        <message>
            <source>Liquidados</source>
            <translation>Liquidados</translation>
        </message>
        <message>
            <source>Vencidos</source>
            <translation>Vencidos</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>Empresa: </source>
            <translation>Empresa: </translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Usuário: </source>
            <translation>Usuario: </translation>
        </message>
        <message>
            <source>Emissão: </source>
            <translation>Emisión: </translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar</name>
        <message>
            <source>Pendente</source>
            <translation>Pendiente</translation>
        </message>
        <message>
            <source>Vistado</source>
            <translation>Visado</translation>
        </message>
        <message>
            <source>Título excluído por outro usuário!</source>
            <translation>¡Título eliminado por otro usuario!</translation>
        </message>
        <message>
            <source>Aprovado</source>
            <translation>Aprobado</translation>
        </message>
        <message>
            <source>Não Aprovado</source>
            <translation>No Aprobado</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>PagFor</source>
            <translation>PagFor</translation>
        </message>
        <message>
            <source>Valor Atualizado</source>
            <translation>Valor Actualizado</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Valor Pagado</translation>
        </message>
        <message>
            <source>Nº Título Banco</source>
            <translation>Nº Título Banco</translation>
        </message>
        <message>
            <source>Vencto Original</source>
            <translation>Vencimiento Original</translation>
        </message>
        <message>
            <source>Liquidação</source>
            <translation>Liquidación</translation>
        </message>
        <message>
            <source>Tipo Baixa</source>
            <translation>Tipo de Baja</translation>
        </message>
        <message>
            <source>Modalidade Pagamento</source>
            <translation>Modalidad de Pago</translation>
        </message>
        <message>
            <source>Banco Pagamento</source>
            <translation>Banco de Pago</translation>
        </message>
        <message>
            <source>Agência Pagamento</source>
            <translation>Agencia de Pago</translation>
        </message>
        <message>
            <source>Conta Corrente Pagamento</source>
            <translation>Cuenta Corriente de Pago</translation>
        </message>
        <message>
            <source>Documento Pagamento</source>
            <translation>Documento de Pago</translation>
        </message>
        <message>
            <source>No. Ordem Venda</source>
            <translation>Nº Orden de Venta</translation>
        </message>
        <message>
            <source>No. Referência Frigorífico</source>
            <translation>Nº Referencia Frigorífico</translation>
        </message>
        <message>
            <source>No. Frigorífico Cliente</source>
            <translation>Nº Frigorífico Cliente</translation>
        </message>
        <message>
            <source>Numero_Titulo</source>
            <translation>Número Título</translation>
        </message>
        <message>
            <source>Sequencial_Titulo_Pagar</source>
            <translation>Clave Título a Pagar</translation>
        </message>
        <message>
            <source>Codigo_Especie</source>
            <translation>Código Especie</translation>
        </message>
        <message>
            <source>Numero_Titulo_Banco</source>
            <translation>Número Título Banco</translation>
        </message>
        <message>
            <source>Nome_Fantasia_Fornecedor</source>
            <translation>Nombre Fantasía Proveedor</translation>
        </message>
        <message>
            <source>Data_Emissao</source>
            <translation>Fecha Emisión</translation>
        </message>
        <message>
            <source>Data_Vencimento</source>
            <translation>Fecha Vencimiento</translation>
        </message>
        <message>
            <source>Data_Baixa</source>
            <translation>Fecha Baja</translation>
        </message>
        <message>
            <source>Código Fornecedor</source>
            <translation>Código Proveedor</translation>
        </message>
        <message>
            <source>No. Referência Frigorifico</source>
            <translation>Nº Referencia Frigorífico</translation>
        </message>
        <message>
            <source>No. Referência Cliente</source>
            <translation>Nº Referencia Cliente</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Conteniendo</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Iniciado</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>&lt;Todas&gt;</source>
            <translation>&lt;Todas&gt;</translation>
        </message>
        <message>
            <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
            <translation>¡Atención! ¡Solo se permite excluir Títulos de Origen Notas de Entrada, Contratos, Anticipos y Conversión por sus respectivas Pantallas!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título já aprovado!</source>
            <translation>¡Atención! ¡No se permite excluir un título ya aprobado!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título já vistado!</source>
            <translation>¡Atención! ¡No se permite excluir un título ya visado!</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido excluir um título reprovado!</source>
            <translation>¡Atención! ¡No se permite excluir un título reprobado!</translation>
        </message>
    </context>
    <context>
        <name>PaginaModalidade</name>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Modalidade</source>
            <translation>Modalidad</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Banco Fornecedor</source>
            <translation>Banco Proveedor</translation>
        </message>
        <message>
            <source>Agencia Fornecedor</source>
            <translation>Agencia Proveedor</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <source>CC Fornecedor</source>
            <translation>CC Proveedor</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>¿Desea excluir el registro?</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe</name>
        <message>
            <source>Notas de Entradas</source>
            <translation>Notas de Entrada</translation>
        </message>
        <message>
            <source>Contratos</source>
            <translation>Contratos</translation>
        </message>
        <message>
            <source>Adiantamento</source>
            <translation>Anticipo</translation>
        </message>
        <message>
            <source>Outras Despesas</source>
            <translation>Otros Gastos</translation>
        </message>
        <message>
            <source>Previsões</source>
            <translation>Previsiones</translation>
        </message>
        <message>
            <source>Acadêmico</source>
            <translation>Académico</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversión</translation>
        </message>
        <message>
            <source>Folha Pagamento</source>
            <translation>Nómina</translation>
        </message>
        <message>
            <source>G&amp;erar Parcelas</source>
            <translation>G&amp;enerar Cuotas</translation>
        </message>
        <message>
            <source>Título Pagar Detalhe</source>
            <translation>Detalle Título a Pagar</translation>
        </message>
        <message>
            <source>&amp;Vencimentos</source>
            <translation>&amp;Vencimientos</translation>
        </message>
        <message>
            <source> &amp;Anexos</source>
            <translation> &amp;Adjuntos</translation>
        </message>
        <message>
            <source>Cancelamento</source>
            <translation>Cancelación</translation>
        </message>
        <message>
            <source>Compensação</source>
            <translation>Compensación</translation>
        </message>
        <message>
            <source>Nota Entrada</source>
            <translation>Nota de Entrada</translation>
        </message>
        <message>
            <source>Movimento</source>
            <translation>Movimiento</translation>
        </message>
        <message>
            <source>Total Pago</source>
            <translation>Total Pagado</translation>
        </message>
        <message>
            <source>Gera as parcelas do Título</source>
            <translation>Genera las cuotas del Título</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
            <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera!</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
            <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera de Títulos Aprobados o Visados!</translation>
        </message>
        <message>
            <source>Numero do Titulo Precisa Ser Preenchido !</source>
            <translation>¡El Número del Título Debe Ser Informado!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
            <translation>ATENCIÓN: ¡Ya se hizo un pedido de cheque para este título!</translation>
        </message>
        <message>
            <source>O prazo de vencimento deve ser maior que %1 dias!</source>
            <translation>¡El plazo de vencimiento debe ser mayor que %1 días!</translation>
        </message>
        <message>
            <source>Informe o Fornecedor!</source>
            <translation>¡Informe el Proveedor!</translation>
        </message>
        <message>
            <source>As notas relacionadas ao título serão excluidas!
Confirma a exclusão?</source>
            <translation>¡Las notas relacionadas al título serán excluidas!
¿Confirma la exclusión?</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
        <message>
            <source>Vencimentos da Nota de Entrada</source>
            <translation>Vencimientos de la Nota de Entrada</translation>
        </message>
    </context>
    <context>
        <name>PaginaGrade</name>
        <message>
            <source>Nota Entrada</source>
            <translation>Nota de Entrada</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Série</source>
            <translation>Serie</translation>
        </message>
        <message>
            <source>Data Entrada</source>
            <translation>Fecha de Entrada</translation>
        </message>
        <message>
            <source>Data Emissão</source>
            <translation>Fecha de Emisión</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Valor Pagado</translation>
        </message>
        <message>
            <source>Valor Adiantamento</source>
            <translation>Valor Anticipo</translation>
        </message>
        <message>
            <source>Cancelamento</source>
            <translation>Cancelación</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Baixa</source>
            <translation>Baja</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Número Pagamento</source>
            <translation>Número de Pago</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <source>Modalidade</source>
            <translation>Modalidad</translation>
        </message>
        <message>
            <source>Retorno</source>
            <translation>Retorno</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Fecha de Baja</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Número Título</translation>
        </message>
        <message>
            <source>Valor Título</source>
            <translation>Valor Título</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Conc.</source>
            <translation>Conc.</translation>
        </message>
        <message>
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Bruto</source>
            <translation>Bruto</translation>
        </message>
        <message>
            <source>Acréscimos</source>
            <translation>Recargos</translation>
        </message>
        <message>
            <source>Descontos</source>
            <translation>Descuentos</translation>
        </message>
        <message>
            <source>Líquido</source>
            <translation>Neto</translation>
        </message>
        <message>
            <source>Cotação</source>
            <translation>Cotización</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Documento</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Observaciones</translation>
        </message>
        <message>
            <source>Data Criação</source>
            <translation>Fecha de Creación</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
    </context>
    <context>
        <name>PaginaRelacoes</name>
        <message>
            <source>Chave</source>
            <translation>Clave</translation>
        </message>
        <message>
            <source>Número</source>
            <translation>Número</translation>
        </message>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Data Baixa</source>
            <translation>Fecha de Baja</translation>
        </message>
        <message>
            <source>Valor Pago</source>
            <translation>Valor Pagado</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Lugar</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Número Título</source>
            <translation>Número Título</translation>
        </message>
        <message>
            <source>Conversão</source>
            <translation>Conversión</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Esp</source>
            <translation>Esp</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Aberto</source>
            <translation>Pendiente</translation>
        </message>
        <message>
            <source>Liquidado</source>
            <translation>Liquidado</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloModalidade</name>
        <message>
            <source>Valor Carteira</source>
            <translation>Valor Cartera</translation>
        </message>
        <message>
            <source>Ad&amp;iciona</source>
            <translation>Ad&amp;iciona</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Excl&amp;ui</source>
            <translation>&amp;Borra</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloCusto</name>
        <message>
            <source>Valor Título</source>
            <translation>Valor Título</translation>
        </message>
        <message>
            <source>Distribuído</source>
            <translation>Distribuido</translation>
        </message>
        <message>
            <source>A Distribuir</source>
            <translation>A Distribuir</translation>
        </message>
        <message>
            <source>A&amp;diciona</source>
            <translation>A&amp;ñade</translation>
        </message>
        <message>
            <source>M&amp;odifica</source>
            <translation>M&amp;odifica</translation>
        </message>
        <message>
            <source>E&amp;xclui</source>
            <translation>E&amp;xcluye</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Tabla</translation>
        </message>
        <message>
            <source>Pesquisa Tabela de Rateio</source>
            <translation>Busca Tabla de Prorrateo</translation>
        </message>
        <message>
            <source>Aplica</source>
            <translation>Aplica</translation>
        </message>
        <message>
            <source>Inclui a Distribuição Financeira da Tabela</source>
            <translation>Incluye la Distribución Financiera de la Tabla</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Objeto de Costo</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Compromiso</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Custo</name>
        <message>
            <source>Distribuição Financeira</source>
            <translation>Distribución Financiera</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Distribuído</source>
            <translation>Distribuido</translation>
        </message>
        <message>
            <source>A Distribuir</source>
            <translation>A Distribuir</translation>
        </message>
        <message>
            <source>Destino</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Empenho</source>
            <translation>Compromiso</translation>
        </message>
        <message>
            <source>Conta Contábil</source>
            <translation>Cuenta Contable</translation>
        </message>
        <message>
            <source>Pesquisa Empenho</source>
            <translation>Busca Compromiso</translation>
        </message>
        <message>
            <source>Objeto Custo</source>
            <translation>Objeto de Costo</translation>
        </message>
        <message>
            <source>Pesquisa Objeto Custo</source>
            <translation>Busca Objeto de Costo</translation>
        </message>
        <message>
            <source>Observaçâo</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Histórico Contábil</source>
            <translation>Histórico Contable</translation>
        </message>
        <message>
            <source>Pesquisa Histórico Contábil</source>
            <translation>Busca Histórico Contable</translation>
        </message>
    </context>
    <context>
        <name>TF_GerarParcelasContasPagar</name>
        <message>
            <source>Gerar Parcelas Contas Pagar</source>
            <translation>Generar Cuotas Cuentas a Pagar</translation>
        </message>
        <message>
            <source>Parcelas</source>
            <translation>Cuotas</translation>
        </message>
        <message>
            <source>Valor Parcela</source>
            <translation>Valor Cuota</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Data Base</source>
            <translation>Fecha Base</translation>
        </message>
        <message>
            <source>Prazo</source>
            <translation>Plazo</translation>
        </message>
        <message>
            <source>Dia</source>
            <translation>Día</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Pesquisa Empresa</source>
            <translation>Busca Empresa</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <translation>Graba y cierra la pantalla</translation>
        </message>
        <message>
            <source>Data Fixa</source>
            <translation>Fecha Fija</translation>
        </message>
        <message>
            <source>Dia Fixo</source>
            <translation>Día Fijo</translation>
        </message>
        <message>
            <source>Projeção Dias</source>
            <translation>Proyección Días</translation>
        </message>
        <message>
            <source>Manter  Origem</source>
            <translation>Mantener Origen</translation>
        </message>
        <message>
            <source>Previsão</source>
            <translation>Previsión</translation>
        </message>
    </context>
    <context>
        <name>TCF_Banco</name>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Home Page</source>
            <translation>Página Web</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoDetalhe</name>
        <message>
            <source>Banco Detalhe</source>
            <translation>Banco Detalle</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Página Web</source>
            <translation>Página Web</translation>
        </message>
        <message>
            <source>Conta Corrente Default</source>
            <translation>Cuenta Corriente Predeterminada</translation>
        </message>
        <message>
            <source>Pesquisa Número das Contas</source>
            <translation>Busca Número de las Cuentas</translation>
        </message>
        <message>
            <source>Pagamento Eletrônico</source>
            <translation>Pago Electrónico</translation>
        </message>
        <message>
            <source>Adiciona Pagamento Eletrônico</source>
            <translation>Añade Pago Electrónico</translation>
        </message>
        <message>
            <source>Modifica Pagamento Eletrônico</source>
            <translation>Modifica Pago Electrónico</translation>
        </message>
        <message>
            <source>Exclui Pagamento Eletrônico</source>
            <translation>Borra Pago Electrónico</translation>
        </message>
        <message>
            <source>Cópia</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Modelos</source>
            <translation>Modelos</translation>
        </message>
        <message>
            <source>C&amp;heque</source>
            <translation>C&amp;heque</translation>
        </message>
        <message>
            <source>&amp;Boleto</source>
            <translation>&amp;Boleto</translation>
        </message>
        <message>
            <source>Ordem</source>
            <translation>Orden</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Posição</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Tamanho</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoConfigBoleto</name>
        <message>
            <source>Detalhes Pagamento Eletrônico</source>
            <translation>Detalles Pago Electrónico</translation>
        </message>
        <message>
            <source>Ordem</source>
            <translation>Orden</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Pesquisa Proprietário</source>
            <translation>Busca Propietario</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Posição</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Tamanho</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source> Tipo </source>
            <translation> Tipo </translation>
        </message>
        <message>
            <source>Código Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoCopiaConfigBoleto</name>
        <message>
            <source>Copiar Configuração do Boleto de um Banco para Outro</source>
            <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
        </message>
        <message>
            <source>Banco Origem</source>
            <translation>Banco Origen</translation>
        </message>
        <message>
            <source>Tipo Origem</source>
            <translation>Tipo Origen</translation>
        </message>
        <message>
            <source>Código de Barras</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <source>Banco Destino</source>
            <translation>Banco Destino</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Busca Banco</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoNomeProcedureBoleto</name>
        <message>
            <source>Impressão de Boletos</source>
            <translation>Impresión de Boletos</translation>
        </message>
        <message>
            <source>Nome do procedimento que imprimirá os Boletos</source>
            <translation>Nombre del procedimiento que imprimirá los Boletos</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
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
            <translation>(&amp;Mil doscientos treinta y cuatro reales y setenta y </translation>
        </message>
        <message>
            <source>&amp;Oito Centavos)**************************************</source>
            <translation>&amp;Ocho Centavos)**************************************</translation>
        </message>
        <message>
            <source>Pague por este cheque</source>
            <translation>Pague por este cheque</translation>
        </message>
        <message>
            <source>Nominal a</source>
            <translation>Nominal a</translation>
        </message>
        <message>
            <source>Nome da Empresa</source>
            <translation>Nombre de la Empresa</translation>
        </message>
        <message>
            <source>Cidade, Dia de Mês </source>
            <translation>Ciudad, Día de Mes </translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Assinatura</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Quantidade Linhas</source>
            <translation>Cantidad Líneas</translation>
        </message>
        <message>
            <source>Largura</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>TCF_BancoDetalheChequeValores</name>
        <message>
            <source>Informe os valores...</source>
            <translation>Informe los valores...</translation>
        </message>
        <message>
            <source>Informe os Valores...</source>
            <translation>Informe los Valores...</translation>
        </message>
        <message>
            <source>Informe o Valor...</source>
            <translation>Informe el Valor...</translation>
        </message>
        <message>
            <source>Linha</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>Coluna</source>
            <translation>Columna</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteBoleto</name>
        <message>
            <source>Tipo de Documento</source>
            <translation>Tipo de Documento</translation>
        </message>
        <message>
            <source>Código de Ocorrência</source>
            <translation>Código de Ocurrencia</translation>
        </message>
        <message>
            <source> Tipo Lay-Out </source>
            <translation> Tipo de Diseño </translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <source>Consulta de Tributos a pagar</source>
            <translation>Consulta de Tributos a pagar</translation>
        </message>
        <message>
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Pago Beneficios</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Pago de Cuentas, Tributos e Impuestos</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Buscar Banco</translation>
        </message>
        <message>
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <source>Valor Documento</source>
            <translation>Valor Documento</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteCheque</name>
        <message>
            <source>Instrução</source>
            <translation>Instrucción</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteContas</name>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source> Tipo Lay-Out </source>
            <translation> Tipo de Diseño </translation>
        </message>
        <message>
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteCredito</name>
        <message>
            <source>Finalidade DOC</source>
            <translation>Finalidad DOC</translation>
        </message>
        <message>
            <source>Complemento Tipo Serviço</source>
            <translation>Complemento Tipo de Servicio</translation>
        </message>
        <message>
            <source>Finalidade TED</source>
            <translation>Finalidad TED</translation>
        </message>
        <message>
            <source>Código de Ocorrência</source>
            <translation>Código de Ocurrencia</translation>
        </message>
        <message>
            <source>1 - Conta Corrente</source>
            <translation>1 - Cuenta Corriente</translation>
        </message>
        <message>
            <source>2 - Poupança</source>
            <translation>2 - Ahorro</translation>
        </message>
        <message>
            <source>Agência do Fornecedor</source>
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
        </message>
        <message>
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
        </message>
        <message>
            <source>Código Filial</source>
            <translation>Código Sucursal</translation>
        </message>
        <message>
            <source>Código Pagamento INSS</source>
            <translation>Código de Pago INSS</translation>
        </message>
        <message>
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <source>Finalidade</source>
            <translation>Finalidad</translation>
        </message>
        <message>
            <source>Hora Consulta Saldo</source>
            <translation>Hora Consulta Saldo</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Buscar Banco</translation>
        </message>
        <message>
            <source>Pesquisa Filial</source>
            <translation>Buscar Sucursal</translation>
        </message>
        <message>
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <source>Tipo da Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <source>Tipo de Documento</source>
            <translation>Tipo de Documento</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <source>Tipo DOC/TED</source>
            <translation>Tipo DOC/TED</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteDda</name>
        <message>
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <source>Campo Livre</source>
            <translation>Campo Libre</translation>
        </message>
        <message>
            <source>Dígito Código Barra</source>
            <translation>Dígito Código de Barras</translation>
        </message>
        <message>
            <source>Reconhecimento Dívida</source>
            <translation>Reconocimiento de Deuda</translation>
        </message>
        <message>
            <source>Código Motivo Alegação</source>
            <translation>Código Motivo de Alegación</translation>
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
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Tipo Persona</translation>
        </message>
    </context>
    <context>
        <name>TCF_ParteIpva</name>
        <message>
            <source>Parcela</source>
            <translation>Cuota</translation>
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
            <translation>Código Municipio</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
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
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <source>Novo Renavam</source>
            <translation>Nuevo Renavam</translation>
        </message>
        <message>
            <source>Nº do Título</source>
            <translation>Nº del Título</translation>
        </message>
        <message>
            <source>Número da Parcela / Notificação</source>
            <translation>Número de Cuota / Notificación</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCIA</translation>
        </message>
        <message>
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TCF_PartePagador</name>
        <message>
            <source>Pagador</source>
            <translation>Pagador</translation>
        </message>
        <message>
            <source>Sacador</source>
            <translation>Librador</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Tipo Chave</source>
            <translation>Tipo Clave</translation>
        </message>
        <message>
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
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
            <translation>Consulta de Tributos a pagar</translation>
        </message>
        <message>
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Ejercicio (MMAAAA)</translation>
        </message>
        <message>
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
            <translation>Inscripción Estatal / Cód. Municipio / N° Declaración</translation>
        </message>
        <message>
            <source>Lacre Conectividade Social</source>
            <translation>Precinto Conectividad Social</translation>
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
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <source>Nº do Título</source>
            <translation>Nº del Título</translation>
        </message>
        <message>
            <source>Número da Parcela / Notificação</source>
            <translation>Número de Cuota / Notificación</translation>
        </message>
        <message>
            <source>Pagamento</source>
            <translation>Pago</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Pago Beneficios</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Pago de Cuentas, Tributos e Impuestos</translation>
        </message>
        <message>
            <source>Pagamento de FGTS</source>
            <translation>Pago de FGTS</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <source>Pesquisa Código Pagamento</source>
            <translation>Buscar Código de Pago</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCIA</translation>
        </message>
        <message>
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <source>Tipo Documento</source>
            <translation>Tipo Documento</translation>
        </message>
        <message>
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <source>Valor Honorário</source>
            <translation>Valor Honorario</translation>
        </message>
        <message>
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <source>Valor Receita Bruta Acumulada</source>
            <translation>Valor Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Pesquisa Banco</source>
            <translation>Buscar Banco</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Actualizar Proveedor</translation>
        </message>
        <message>
            <source>&amp;Leitor</source>
            <translation>&amp;Lector</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
        </message>
        <message>
            <source>Modalidade de Pagamento</source>
            <translation>Modalidad de Pago</translation>
        </message>
        <message>
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
        </message>
    </context>
    <context>
        <name>TCF_PaginaBanco</name>
        <message>
            <source>Pagamento Fornecedor</source>
            <translation>Pago a Proveedor</translation>
        </message>
        <message>
            <source>Pagamento Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <source>Pagamento Sinistros Segurados</source>
            <translation>Pago de Siniestros Asegurados</translation>
        </message>
        <message>
            <source>Pagamento Despesas Viajante em Trânsito</source>
            <translation>Pago de Gastos de Viajero en Tránsito</translation>
        </message>
        <message>
            <source>Pagamento Autorizado</source>
            <translation>Pago Autorizado</translation>
        </message>
        <message>
            <source>Pagamento Credenciados</source>
            <translation>Pago a Acreditados</translation>
        </message>
        <message>
            <source>Pagto Representantes/Vendedores Autorizados</source>
            <translation>Pago Representantes/Vendedores Autorizados</translation>
        </message>
        <message>
            <source>Pagamento Benefícios</source>
            <translation>Pago de Beneficios</translation>
        </message>
        <message>
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <source>Pagamento de Contas, Tributos e Impostos</source>
            <translation>Pago de Cuentas, Tributos e Impuestos</translation>
        </message>
        <message>
            <source>Bloqueto Eletrônico</source>
            <translation>Boleto Electrónico</translation>
        </message>
        <message>
            <source>Pagamento Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <source>Consulta de Tributos a pagar</source>
            <translation>Consulta de Tributos a Pagar</translation>
        </message>
        <message>
            <source>Alegação do Sacado</source>
            <translation>Alegación del Deudor</translation>
        </message>
        <message>
            <source>Pagamento Representantes/Vendedores Autorizados</source>
            <translation>Pago Representantes/Vendedores Autorizados</translation>
        </message>
        <message>
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <source>Dividendos</source>
            <translation>Dividendos</translation>
        </message>
        <message>
            <source>Debêntures</source>
            <translation>Debentures</translation>
        </message>
        <message>
            <source>Fornecedores</source>
            <translation>Proveedores</translation>
        </message>
        <message>
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <source>Salários</source>
            <translation>Salarios</translation>
        </message>
        <message>
            <source>Fundos De Investimentos</source>
            <translation>Fondos de Inversión</translation>
        </message>
        <message>
            <source>Sinistros De Seguros</source>
            <translation>Siniestros de Seguros</translation>
        </message>
        <message>
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Gastos de Viajero en Tránsito</translation>
        </message>
        <message>
            <source>Representantes Autorizados</source>
            <translation>Representantes Autorizados</translation>
        </message>
        <message>
            <source>Benefícios</source>
            <translation>Beneficios</translation>
        </message>
        <message>
            <source>Diversos</source>
            <translation>Diversos</translation>
        </message>
        <message>
            <source>Crédito em Conta</source>
            <translation>Crédito en Cuenta</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Pago de Alquiler/Condominio</translation>
        </message>
        <message>
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Pago de Duplicata/Títulos</translation>
        </message>
        <message>
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>Pago de Mensualidad Escolar</translation>
        </message>
        <message>
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <source>Pagamento a Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Traspaso de Recaudación/Pago de Tributos</translation>
        </message>
        <message>
            <source>Transferência Internacional em Real</source>
            <translation>Transferencia Internacional en Reales</translation>
        </message>
        <message>
            <source>DOC para Poupança</source>
            <translation>DOC para Ahorro</translation>
        </message>
        <message>
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <source>Pagamento de bolsa auxílio</source>
            <translation>Pago de beca auxilio</translation>
        </message>
        <message>
            <source>Remuneração à cooperado</source>
            <translation>Remuneración a cooperado</translation>
        </message>
        <message>
            <source>Pagamento de honorários</source>
            <translation>Pago de honorarios</translation>
        </message>
        <message>
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Pago de prebenda (Remuneración a curas y sacerdotes)</translation>
        </message>
        <message>
            <source>Pagamento Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <source>Pagamento de Tributos</source>
            <translation>Pago de Tributos</translation>
        </message>
        <message>
            <source>Pagamento de Fornecedores</source>
            <translation>Pago de Proveedores</translation>
        </message>
        <message>
            <source>Paramento de Tributos de Impostos</source>
            <translation>Pago de Tributos e Impuestos</translation>
        </message>
        <message>
            <source>Pagamento de Empréstimos</source>
            <translation>Pago de Préstamos</translation>
        </message>
        <message>
            <source>Pagamento de Comissões</source>
            <translation>Pago de Comisiones</translation>
        </message>
        <message>
            <source>Pagamento de Lojistas</source>
            <translation>Pago a Comerciantes</translation>
        </message>
        <message>
            <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
            <translation>Pago Anticipo/Ajuste de Gastos de Viaje</translation>
        </message>
        <message>
            <source>Reembolso de Despesas</source>
            <translation>Reembolso de Gastos</translation>
        </message>
        <message>
            <source>Reembolso Autorizado</source>
            <translation>Reembolso Autorizado</translation>
        </message>
        <message>
            <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
            <translation>Pago de Beneficios (Complemento Jubilación/Pensión)</translation>
        </message>
        <message>
            <source>Pagamento Assistência Médica/Odontológica</source>
            <translation>Pago Asistencia Médica/Odontológica</translation>
        </message>
        <message>
            <source>Pagamento PIS/PASEP</source>
            <translation>Pago PIS/PASEP</translation>
        </message>
        <message>
            <source>Pagamento da Guia da Previdência Social</source>
            <translation>Pago de la Guía de la Previsión Social</translation>
        </message>
        <message>
            <source>Pagamento Salário</source>
            <translation>Pago de Salario</translation>
        </message>
        <message>
            <source>Pagamento Adiantamento Salário</source>
            <translation>Pago Anticipo de Salario</translation>
        </message>
        <message>
            <source>Pagamento Décimo Terceiro</source>
            <translation>Pago Aguinaldo</translation>
        </message>
        <message>
            <source>Pagamento de Férias</source>
            <translation>Pago de Vacaciones</translation>
        </message>
        <message>
            <source>Pagamento Aposentadoria/Outras</source>
            <translation>Pago Jubilación/Otros</translation>
        </message>
        <message>
            <source>Pagamento de Terceiros</source>
            <translation>Pago a Terceros</translation>
        </message>
        <message>
            <source>Seviços</source>
            <translation>Servicios</translation>
        </message>
        <message>
            <source>Ordem de Pagamento</source>
            <translation>Orden de Pago</translation>
        </message>
        <message>
            <source>Cheque Administrativo</source>
            <translation>Cheque Administrativo</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>Banco do Brasil</source>
            <translation>Banco do Brasil</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <source>Santander</source>
            <translation>Santander</translation>
        </message>
        <message>
            <source>Ipva</source>
            <translation>IPVA</translation>
        </message>
        <message>
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <source>1 - Conta Corrente</source>
            <translation>1 - Cuenta Corriente</translation>
        </message>
        <message>
            <source>2 - Poupança</source>
            <translation>2 - Ahorro</translation>
        </message>
        <message>
            <source>Banrisul</source>
            <translation>Banrisul</translation>
        </message>
        <message>
            <source>Títulos</source>
            <translation>Títulos</translation>
        </message>
        <message>
            <source>Chave Aleatória</source>
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
        </message>
        <message>
            <source>Título de Terceiro</source>
            <translation>Título de Tercero</translation>
        </message>
        <message>
            <source>Cheque OP</source>
            <translation>Cheque OP</translation>
        </message>
        <message>
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Rastreo de Títulos (DDA)</translation>
        </message>
        <message>
            <source>Conta Corrente Individual</source>
            <translation>Cuenta Corriente Individual</translation>
        </message>
        <message>
            <source>Conta Poupança Individual</source>
            <translation>Cuenta de Ahorro Individual</translation>
        </message>
        <message>
            <source>Cota Depósito judicial/Dep. consignação Individual</source>
            <translation>Cuenta Depósito judicial/Dep. consignación Individual</translation>
        </message>
        <message>
            <source>Conta Corrente Conjunta</source>
            <translation>Cuenta Corriente Conjunta</translation>
        </message>
        <message>
            <source>Conta Poupança Conjunta</source>
            <translation>Cuenta de Ahorro Conjunta</translation>
        </message>
        <message>
            <source>Conta depósito judicial/Dep. consignação conjunta</source>
            <translation>Cuenta depósito judicial/Dep. consignación conjunta</translation>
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
            <translation>Liquidación de Títulos</translation>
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
            <translation>DOC / TED / Crédito en Cuenta</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Liquidación de cobranza</translation>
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
            <translation>Liquidación de Títulos Sicredi</translation>
        </message>
        <message>
            <source>Pix Transferência</source>
            <translation>Transferencia Pix</translation>
        </message>
        <message>
            <source>Sicoob</source>
            <translation>Sicoob</translation>
        </message>
        <message>
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
        <message>
            <source>TED Especial</source>
            <translation>TED Especial</translation>
        </message>
        <message>
            <source>TED CIP ou STR</source>
            <translation>TED CIP o STR</translation>
        </message>
        <message>
            <source>Crédito Conta Corrente</source>
            <translation>Crédito Cuenta Corriente</translation>
        </message>
        <message>
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque OP - Orden de Pago</translation>
        </message>
        <message>
            <source>DOC - Documento Ordem de Crédito</source>
            <translation>DOC - Documento Orden de Crédito</translation>
        </message>
        <message>
            <source>Crédito Conta Corrente Real Time</source>
            <translation>Crédito Cuenta Corriente en Tiempo Real</translation>
        </message>
        <message>
            <source>Título de Terceiro (Boleto Bancário)</source>
            <translation>Título de Tercero (Boleto Bancario)</translation>
        </message>
        <message>
            <source>Rastreamento de Titulo (DDA)</source>
            <translation>Rastreo de Título (DDA)</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Crédito Administrativo</translation>
        </message>
        <message>
            <source>DOC - Documento de Crédito</source>
            <translation>DOC - Documento de Crédito</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Crédito en Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Emisión de Cheque Salario</translation>
        </message>
        <message>
            <source>Arrecadação de Tributos Federais</source>
            <translation>Recaudación de Tributos Federales</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira em outros Bancos</source>
            <translation>Liquidación de Títulos en Cartera en otros Bancos</translation>
        </message>
        <message>
            <source>Cheque Pagamento / Administrativo</source>
            <translation>Cheque Pago / Administrativo</translation>
        </message>
        <message>
            <source>DOC / TED</source>
            <translation>DOC / TED</translation>
        </message>
        <message>
            <source>Recibo (OP à Disposição)</source>
            <translation>Recibo (OP a Disposición)</translation>
        </message>
        <message>
            <source>Pagamento de Contas e Tributos com Código de Barras</source>
            <translation>Pago de Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <source>Tributo - DARF Normal</source>
            <translation>Tributo - DARF Normal</translation>
        </message>
        <message>
            <source>Tributo - GPS (Guia da Previdência Social)</source>
            <translation>Tributo - GPS (Guía de la Previsión Social)</translation>
        </message>
        <message>
            <source>Tributo - DARF Simples</source>
            <translation>Tributo - DARF Simples</translation>
        </message>
        <message>
            <source>Pagamento com Autenticação</source>
            <translation>Pago con Autenticación</translation>
        </message>
        <message>
            <source>Tributo - GARE SP ICMS</source>
            <translation>Tributo - GARE SP ICMS</translation>
        </message>
        <message>
            <source>Tributo - GARE SP DR</source>
            <translation>Tributo - GARE SP DR</translation>
        </message>
        <message>
            <source>Tributo - GARE SP ITCMD</source>
            <translation>Tributo - GARE SP ITCMD</translation>
        </message>
        <message>
            <source>Tributo - IPVA SP</source>
            <translation>Tributo - IPVA SP</translation>
        </message>
        <message>
            <source>Tributo - Licenciamento SP</source>
            <translation>Tributo - Licencia SP</translation>
        </message>
        <message>
            <source>Tributo - DPVAT SP</source>
            <translation>Tributo - DPVAT SP</translation>
        </message>
        <message>
            <source>Liquidação de Títulos do Próprio Banco</source>
            <translation>Liquidación de Títulos del Propio Banco</translation>
        </message>
        <message>
            <source>Pagamento de Títulos de Outros Bancos</source>
            <translation>Pago de Títulos de Otros Bancos</translation>
        </message>
        <message>
            <source>TED - Outra Titularidade</source>
            <translation>TED - Otra Titularidad</translation>
        </message>
        <message>
            <source>TED - Mesma Titularidade</source>
            <translation>TED - Misma Titularidad</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente de Outros Bancos (DOC / TED)</source>
            <translation>Crédito en Cuenta Corriente de Otros Bancos (DOC / TED)</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente do Unibanco</source>
            <translation>Crédito en Cuenta Corriente de Unibanco</translation>
        </message>
        <message>
            <source>OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial</source>
            <translation>OCT (Orden de Créd. por Teleproceso)/Cobranza Especial</translation>
        </message>
        <message>
            <source>Ordem Pagamento/Cheque Administrativo</source>
            <translation>Orden de Pago/Cheque Administrativo</translation>
        </message>
        <message>
            <source>DOC COMPE</source>
            <translation>DOC COMPE</translation>
        </message>
        <message>
            <source>Transf. de fundos de uma conta Citibank para outra conta Citibank</source>
            <translation>Transf. de fondos de una cuenta Citibank a otra cuenta Citibank</translation>
        </message>
        <message>
            <source>Cheque administrativo</source>
            <translation>Cheque administrativo</translation>
        </message>
        <message>
            <source>Pagamento de título bancário (Ficha de Compensação)</source>
            <translation>Pago de título bancario (Ficha de Compensación)</translation>
        </message>
        <message>
            <source>TED (novo)</source>
            <translation>TED (nuevo)</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA CORRENTE NO ITAÚ</source>
            <translation>CRÉDITO EN CUENTA CORRIENTE EN ITAÚ</translation>
        </message>
        <message>
            <source>CHEQUE PAGAMENTO/ADMINISTRATIVO</source>
            <translation>CHEQUE PAGO/ADMINISTRATIVO</translation>
        </message>
        <message>
            <source>DOC &quot;C&quot;</source>
            <translation>DOC &quot;C&quot;</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA POUPANÇA NO ITAÚ</source>
            <translation>CRÉDITO EN CUENTA DE AHORRO EN ITAÚ</translation>
        </message>
        <message>
            <source>CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE</source>
            <translation>CRÉDITO EN CUENTA CORRIENTE DE MISMA TITULARIDAD</translation>
        </message>
        <message>
            <source>DOC &quot;D&quot;</source>
            <translation>DOC &quot;D&quot;</translation>
        </message>
        <message>
            <source>ORDEM DE PAGAMENTO À DISPOSIÇÃO</source>
            <translation>ORDEN DE PAGO A DISPOSICIÓN</translation>
        </message>
        <message>
            <source>PAGAMENTO DE CONCESSIONÁRIAS</source>
            <translation>PAGO DE CONCESIONARIAS</translation>
        </message>
        <message>
            <source>DARF NORMAL</source>
            <translation>DARF NORMAL</translation>
        </message>
        <message>
            <source>GPS - GUIA DA PREVIDÊNCIA SOCIAL</source>
            <translation>GPS - GUÍA DE LA PREVISIÓN SOCIAL</translation>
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
            <translation>GR-PR - CON CÓDIGO DE BARRAS</translation>
        </message>
        <message>
            <source>PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ</source>
            <translation>PAGO DE TÍTULOS EN COBRANZA EN ITAÚ</translation>
        </message>
        <message>
            <source>PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS</source>
            <translation>PAGO DE TÍTULOS EN COBRANZA EN OTROS BANCOS</translation>
        </message>
        <message>
            <source>TED - OUTRO TITULAR</source>
            <translation>TED - OTRO TITULAR</translation>
        </message>
        <message>
            <source>TED - MESMO TITULAR</source>
            <translation>TED - MISMO TITULAR</translation>
        </message>
        <message>
            <source>CARTÃO SALÁRIO</source>
            <translation>TARJETA SALARIO</translation>
        </message>
        <message>
            <source>PIX TRANSFERÊNCIA</source>
            <translation>TRANSFERENCIA PIX</translation>
        </message>
        <message>
            <source>PIX QR-CODE</source>
            <translation>PIX QR-CODE</translation>
        </message>
        <message>
            <source>Transferências para outros bancos (DOC, TED CIP e TED STR)</source>
            <translation>Transferencias a otros bancos (DOC, TED CIP y TED STR)</translation>
        </message>
        <message>
            <source>Ordem de Pagamento/Recibo</source>
            <translation>Orden de Pago/Recibo</translation>
        </message>
        <message>
            <source>Caixa &quot;Autenticação&quot;</source>
            <translation>Caja &quot;Autenticación&quot;</translation>
        </message>
        <message>
            <source>Tributo - IPVA SP, RS e MG</source>
            <translation>Tributo - IPVA SP, RS y MG</translation>
        </message>
        <message>
            <source>Tributo - LICENCIAMENTO SP, RS e MG</source>
            <translation>Tributo - LICENCIA SP, RS y MG</translation>
        </message>
        <message>
            <source>Tributo - DPVAT SP, RS e MG</source>
            <translation>Tributo - DPVAT SP, RS y MG</translation>
        </message>
        <message>
            <source>Liquidação de Títulos outros Bancos</source>
            <translation>Liquidación de Títulos otros Bancos</translation>
        </message>
        <message>
            <source>Ordem de Crédito por Teleprocessamento - OCT</source>
            <translation>Orden de Crédito por Teleproceso - OCT</translation>
        </message>
        <message>
            <source>Cadastro de favorecidos</source>
            <translation>Registro de beneficiarios</translation>
        </message>
        <message>
            <source>Cartão Salário</source>
            <translation>Tarjeta Salario</translation>
        </message>
        <message>
            <source>Débito em Conta Corrente</source>
            <translation>Débito en Cuenta Corriente</translation>
        </message>
        <message>
            <source>Depósito Judicial em Conta Corrente</source>
            <translation>Depósito Judicial en Cuenta Corriente</translation>
        </message>
        <message>
            <source>Depósito Judicial em Poupança</source>
            <translation>Depósito Judicial en Ahorro</translation>
        </message>
        <message>
            <source>DOC/TED</source>
            <translation>DOC/TED</translation>
        </message>
        <message>
            <source>Extrato de Conta Corrente</source>
            <translation>Extracto de Cuenta Corriente</translation>
        </message>
        <message>
            <source>Extrato de Conta Investimento</source>
            <translation>Extracto de Cuenta de Inversión</translation>
        </message>
        <message>
            <source>Extrato para Gestão de Caixa</source>
            <translation>Extracto para Gestión de Caja</translation>
        </message>
        <message>
            <source>OP à Disposição</source>
            <translation>OP a Disposición</translation>
        </message>
        <message>
            <source>Pix QR-CODE</source>
            <translation>Pix QR-CODE</translation>
        </message>
        <message>
            <source>TED para Transferência de Conta Investimento</source>
            <translation>TED para Transferencia de Cuenta de Inversión</translation>
        </message>
        <message>
            <source>Tributo - DARJ</source>
            <translation>Tributo - DARJ</translation>
        </message>
        <message>
            <source>Tributo - DPVAT</source>
            <translation>Tributo - DPVAT</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP DR</source>
            <translation>Tributo - GARE-SP DR</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP ICMS</source>
            <translation>Tributo - GARE-SP ICMS</translation>
        </message>
        <message>
            <source>Tributo - GARE-SP ITCMD</source>
            <translation>Tributo - GARE-SP ITCMD</translation>
        </message>
        <message>
            <source>Tributo - IPTU - Prefeituras</source>
            <translation>Tributo - IPTU - Municipios</translation>
        </message>
        <message>
            <source>Tributo - IPVA</source>
            <translation>Tributo - IPVA</translation>
        </message>
        <message>
            <source>Tributo - Licenciamento</source>
            <translation>Tributo - Licencia</translation>
        </message>
        <message>
            <source>Nota Fiscal / Fatura</source>
            <translation>Factura Fiscal / Factura</translation>
        </message>
        <message>
            <source>Fatura</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Factura Fiscal</translation>
        </message>
        <message>
            <source>Duplicata</source>
            <translation>Duplicata</translation>
        </message>
        <message>
            <source>C (Outra Titularidade)</source>
            <translation>C (Otra Titularidad)</translation>
        </message>
        <message>
            <source>D (Mesma Titularidade)</source>
            <translation>D (Misma Titularidad)</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Pago de Alquiler/Condominios</translation>
        </message>
        <message>
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Pago de Duplicatas/Títulos</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>Pago de Mensualidades Escolares</translation>
        </message>
        <message>
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Pago de Proveed./Honor.</translation>
        </message>
        <message>
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Traspaso Recaud./Pago Tributos</translation>
        </message>
        <message>
            <source>Transferência Internac. em Reais</source>
            <translation>Transferencia Internac. en Reales</translation>
        </message>
        <message>
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED para Ahorro</translation>
        </message>
        <message>
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED para Depósito Judicial</translation>
        </message>
        <message>
            <source>Pensão Alimentícia</source>
            <translation>Pensión Alimenticia</translation>
        </message>
        <message>
            <source>Restituição de Imposto de Renda</source>
            <translation>Devolución de Impuesto a la Renta</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Recibo</translation>
        </message>
        <message>
            <source>NFF</source>
            <translation>NFF</translation>
        </message>
        <message>
            <source>Bloqueto</source>
            <translation>Boleto</translation>
        </message>
        <message>
            <source>Nota Promissória</source>
            <translation>Pagaré</translation>
        </message>
        <message>
            <source>Inclusão</source>
            <translation>Inclusión</translation>
        </message>
        <message>
            <source>Alteração</source>
            <translation>Modificación</translation>
        </message>
        <message>
            <source>Exclusão</source>
            <translation>Exclusión</translation>
        </message>
        <message>
            <source>Autorização</source>
            <translation>Autorización</translation>
        </message>
        <message>
            <source>Bloqueio</source>
            <translation>Bloqueo</translation>
        </message>
        <message>
            <source>Desbloqueio</source>
            <translation>Desbloqueo</translation>
        </message>
        <message>
            <source>DOC/TED - Documento de Crédito</source>
            <translation>DOC/TED - Documento de Crédito</translation>
        </message>
        <message>
            <source>OP à disposição</source>
            <translation>OP a disposición</translation>
        </message>
        <message>
            <source>Liquidação de Títulos do próprio Banco</source>
            <translation>Liquidación de Títulos del propio Banco</translation>
        </message>
        <message>
            <source>Pagamento de Títulos de outros Bancos</source>
            <translation>Pago de Títulos de otros Bancos</translation>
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
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Debêntures </source>
            <translation>Debentures </translation>
        </message>
        <message>
            <source> Crédito em Conta</source>
            <translation>Crédito en Cuenta</translation>
        </message>
        <message>
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Débito Préstamo/Financiamiento</translation>
        </message>
        <message>
            <source>Débito Cartão de Crédito</source>
            <translation>Débito Tarjeta de Crédito</translation>
        </message>
        <message>
            <source>Tributo - IPTU</source>
            <translation>Tributo - IPTU</translation>
        </message>
        <message>
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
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
            <translation>Nº del Título</translation>
        </message>
        <message>
            <source>DEBCAD</source>
            <translation>DEBCAD</translation>
        </message>
        <message>
            <source>REFERÊNCIA</source>
            <translation>REFERENCIA</translation>
        </message>
        <message>
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
    </context>
    <context>
        <name>LayoutModalidade</name>
        <message>
            <source>Cheque Administrativo</source>
            <translation>Cheque de gerencia</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en cuenta corriente</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente Real Time</source>
            <translation>Crédito en cuenta corriente en tiempo real</translation>
        </message>
        <message>
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de orden de crédito</translation>
        </message>
        <message>
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Crédito en cuenta</translation>
        </message>
        <message>
            <source>Exercício (AAAAMM)</source>
            <translation>Ejercicio (AAAAMM)</translation>
        </message>
        <message>
            <source>Exercício (AAAAMMDD)</source>
            <translation>Ejercicio (AAAAMMDD)</translation>
        </message>
        <message>
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Ejercicio (MMAAAA)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA) / N° Parcela</source>
            <translation>Ejercicio (MMAAAA) / N° cuota</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Liquidación de cobranza</translation>
        </message>
        <message>
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Seguimiento de títulos (DDA)</translation>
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
            <translation>Tributos e impuestos SIN código de barras - </translation>
        </message>
    </context>
    <context>
        <name>LeitorCodBar</name>
        <message>
            <source>Leitor CodBar ativado</source>
            <translation>Lector CodBar activado</translation>
        </message>
        <message>
            <source>Leitor CodBar desativado</source>
            <translation>Lector CodBar desactivado</translation>
        </message>
        <message>
            <source>Leitor CodBar</source>
            <translation>Lector de código de barras</translation>
        </message>
        <message>
            <source>Porta</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>Bits por segundo</source>
            <translation>Bits por segundo</translation>
        </message>
        <message>
            <source>Bits de dados</source>
            <translation>Bits de datos</translation>
        </message>
        <message>
            <source>Bits de parada</source>
            <translation>Bits de parada</translation>
        </message>
        <message>
            <source>Paridade</source>
            <translation>Paridad</translation>
        </message>
        <message>
            <source>Controle de fluxo</source>
            <translation>Control de flujo</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Par</source>
            <translation>Par</translation>
        </message>
        <message>
            <source>Ímpar</source>
            <translation>Impar</translation>
        </message>
        <message>
            <source>Marca</source>
            <translation>Marca</translation>
        </message>
        <message>
            <source>Espaço</source>
            <translation>Espacio</translation>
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
            <translation>Agrega adjunto</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Agrega</translation>
        </message>
        <message>
            <source>Modifica Anexo</source>
            <translation>Modifica adjunto</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Exclui Anexo</source>
            <translation>Excluye adjunto</translation>
        </message>
        <message>
            <source>E&amp;xclui   </source>
            <translation>E&amp;xcluye   </translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Excluye</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>Archivo</translation>
        </message>
    </context>
    <context>
        <name>TCF_TituloOcorrencias</name>
        <message>
            <source>Adiciona</source>
            <translation>Agrega</translation>
        </message>
        <message>
            <source>Exclui</source>
            <translation>Excluye</translation>
        </message>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Ocorrência</source>
            <translation>Ocurrencia</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complemento</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Anexos</name>
        <message>
            <source>Título Pagar Detalhe Anexos</source>
            <translation>Título a Pagar Detalle Adjuntos</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Detalhe_Ocorrencia</name>
        <message>
            <source>Detalhes Ocorrências</source>
            <translation>Detalles Ocurrencias</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Ocorrência</source>
            <translation>Ocurrencia</translation>
        </message>
        <message>
            <source>Complemento</source>
            <translation>Complemento</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
    </context>
    <context>
        <name>TCF_Titulo_Pagar_Ocorrencia</name>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_DataPagamento</name>
        <message>
            <source>Informe a data</source>
            <translation>Informe la fecha</translation>
        </message>
        <message>
            <source>Data Pagamento</source>
            <translation>Fecha Pago</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
        <message>
            <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
            <translation>Título a Pagar Detalle Adjuntos Nota de Entrada</translation>
        </message>
        <message>
            <source>Sair da Tela</source>
            <translation>Salir de la pantalla</translation>
        </message>
        <message>
            <source>Origem</source>
            <translation>Origen</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <translation>Archivo</translation>
        </message>
    </context>
<context>
    <name>TCF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
</context>
    <context>
        <name>DateEditBase</name>
        <message>
            <source>dd/mm/aaaa</source>
            <translation>dd/mm/aaaa</translation>
        </message>
    </context>
    <context>
        <name>Report</name>
        <message>
            <source>Nome do arquivo PDF não informado</source>
            <translation>Nombre del archivo PDF no informado</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1</source>
            <translation>No fue posible grabar el archivo %1</translation>
        </message>
        <message>
            <source>Não foi possível gerar o PDF</source>
            <translation>No fue posible generar el PDF</translation>
        </message>
        <message>
            <source>Não há impressora instalada neste computador.</source>
            <translation>No hay impresora instalada en esta computadora.</translation>
        </message>
        <message>
            <source>Não foi possível iniciar a impressão em %1</source>
            <translation>No fue posible iniciar la impresión en %1</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>Nenhuma página</source>
            <translation>Ninguna página</translation>
        </message>
        <message>
            <source>O relatório já está sendo gerado</source>
            <translation>El informe ya se está generando</translation>
        </message>
    </context>
    <context>
        <name>TRDprint</name>
        <message>
            <source>Impressão em texto: %1 sem Abrir</source>
            <translation>Impresión en texto: %1 sin Abrir</translation>
        </message>
        <message>
            <source>Nenhuma impressora foi encontrada no sistema de impressão deste computador.</source>
            <translation>No se encontró ninguna impresora en el sistema de impresión de esta computadora.</translation>
        </message>
        <message>
            <source>Não há sistema de impressão neste computador (o comando lp não foi encontrado). O relatório não foi impresso.</source>
            <translation>No hay sistema de impresión en esta computadora (no se encontró el comando lp). El informe no fue impreso.</translation>
        </message>
        <message>
            <source>Não foi possível preparar o trabalho de impressão: %1</source>
            <translation>No fue posible preparar el trabajo de impresión: %1</translation>
        </message>
        <message>
            <source>O sistema de impressão não respondeu: %1</source>
            <translation>El sistema de impresión no respondió: %1</translation>
        </message>
        <message>
            <source>A impressão foi recusada: %1</source>
            <translation>La impresión fue rechazada: %1</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>No fue posible grabar el archivo %1: %2</translation>
        </message>
    </context>
    <context>
        <name>RegrasModalidade</name>
        <message>
            <source>Atenção !&#xd;
&#xd;
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>¡Atención!&#xd;
&#xd;
¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!</translation>
        </message>
        <message>
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Solo Transferencia Bancaria ::.</translation>
        </message>
        <message>
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.&#xd;
Por Favor verificar.</source>
            <translation>¡Atención! El Título tiene observación de Pago Electrónico y la Modalidad seleccionada no permite su envío.&#xd;
Por favor, verifique.</translation>
        </message>
        <message>
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
            <translation>Atención: Solo se permite PIX para Forma de Lanzamiento = &quot;Transferências via PIX&quot;</translation>
        </message>
        <message>
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Opción No Disponible ::.</translation>
        </message>
        <message>
            <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
            <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferências via PIX&quot; el campo &quot;Tipo PIX&quot; es obligatorio! Por favor, verifique</translation>
        </message>
        <message>
            <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
            <translation>Atención: ¡para Forma de Lanzamiento = &quot;Transferências via PIX&quot; el campo &quot;CHAVE PIX&quot; es obligatorio! Por favor, verifique</translation>
        </message>
        <message>
            <source>Dados atualizados!</source>
            <translation>¡Datos actualizados!</translation>
        </message>
        <message>
            <source>Atenção! Nenhum fornecedor foi atualizado: o fornecedor do título não foi localizado.</source>
            <translation>¡Atención! Ningún proveedor fue actualizado: no se encontró el proveedor del título.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheRelAdiantamento</name>
        <message>
            <source>O acerto foi colocado na fila de envio para o e-mail do pecuarista: %1</source>
            <translation>La liquidación fue puesta en la cola de envío al e-mail del ganadero: %1</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo </source>
            <translation>No fue posible leer el archivo </translation>
        </message>
        <message>
            <source>Relatório de Acerto</source>
            <translation>Informe de Liquidación</translation>
        </message>
        <message>
            <source>Deseja enviar o acerto para o email do Pecuarista?</source>
            <translation>¿Desea enviar la liquidación al email del Ganadero?</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta temporária</source>
            <translation>No fue posible crear la carpeta temporal</translation>
        </message>
        <message>
            <source>Erro ao gerar Notificação. Erro: </source>
            <translation>Error al generar la Notificación. Error: </translation>
        </message>
    </context>
    <context>
        <name>acerto</name>
        <message>
            <source>Atenção! O layout de acerto &quot;%1&quot; dos parâmetros da empresa não é válido. Informe A, B ou C.</source>
            <translation>¡Atención! El diseño de liquidación &quot;%1&quot; de los parámetros de la empresa no es válido. Informe A, B o C.</translation>
        </message>
        <message>
            <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
            <translation>Es necesario configurar el e-mail del Sector de Compras. (Registro Empresa -&gt; Parámetros Internet -&gt;  E-Mail Sector Compras)</translation>
        </message>
        <message>
            <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado&#xd;nos Dados Gerais da Entidade ou então e-mail do tipo &quot;Pessoal&quot; na relação de e-mails&#xd;cadastrados.</source>
            <translation>¡No existe e-mail registrado en el registro del ganadero! Verifique el e-mail configurado&#xd;en los Datos Generales de la Entidad o bien un e-mail del tipo &quot;Personal&quot; en la lista de e-mails&#xd;registrados.</translation>
        </message>
    </context>
    <context>
        <name>Romaneio</name>
        <message>
            <source>Não foi possível criar a pasta temporária dos romaneios: %1</source>
            <translation>No fue posible crear la carpeta temporal de los romaneos: %1</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1: %2</source>
            <translation>No fue posible leer el archivo %1: %2</translation>
        </message>
    </context>
    <context>
        <name>TCF_OrdemCompraDetalheRomaneioAbate</name>
        <message>
            <source>Romaneio Abate</source>
            <translation>Romaneo Faena</translation>
        </message>
    </context>
    <context>
        <name>Cifra</name>
        <message>
            <source>Arquivo de chave inválido: </source>
            <translation>Archivo de clave inválido: </translation>
        </message>
        <message>
            <source>Falha ao proteger o segredo.</source>
            <translation>Falla al proteger el secreto.</translation>
        </message>
        <message>
            <source>Não foi possível criar o arquivo de chave </source>
            <translation>No fue posible crear el archivo de clave </translation>
        </message>
        <message>
            <source>Não foi possível gerar a chave.</source>
            <translation>No fue posible generar la clave.</translation>
        </message>
        <message>
            <source>Não foi possível gerar o vetor de inicialização.</source>
            <translation>No fue posible generar el vector de inicialización.</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo de chave </source>
            <translation>No fue posible grabar el archivo de clave </translation>
        </message>
        <message>
            <source>O arquivo de chave %1 pode ser lido por outros usuários.</source>
            <translation>El archivo de clave %1 puede ser leído por otros usuarios.</translation>
        </message>
    </context>
    <context>
        <name>Database</name>
        <message>
            <source>A conexão caiu durante a confirmação da gravação e não se sabe se ela foi gravada. As alterações continuam pendentes e não serão gravadas de novo até que o servidor responda.</source>
            <translation>La conexión cayó durante la confirmación de la grabación y no se sabe si fue grabada. Los cambios siguen pendientes y no se grabarán de nuevo hasta que el servidor responda.</translation>
        </message>
        <message>
            <source>A conexão caiu durante a confirmação da gravação e o servidor a desfez: nada foi gravado. As alterações continuam pendentes.</source>
            <translation>La conexión cayó durante la confirmación de la grabación y el servidor la deshizo: nada fue grabado. Los cambios siguen pendientes.</translation>
        </message>
        <message>
            <source>A conexão caiu durante a confirmação da gravação, mas o servidor confirma que ela foi gravada.</source>
            <translation>La conexión cayó durante la confirmación de la grabación, pero el servidor confirma que fue grabada.</translation>
        </message>
    </context>
    <context>
        <name>Dataset</name>
        <message>
            <source>%1: há alterações não gravadas; grave-as ou cancele-as antes de %2.</source>
            <translation>%1: hay cambios no grabados; grábelos o cancélelos antes de %2.</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Datos modificados. ¿Desea grabar el registro?</translation>
        </message>
    </context>
    <context>
        <name>Http</name>
        <message>
            <source>um cabeçalho HTTP continua na linha seguinte, o que não se aceita.</source>
            <translation>un encabezado HTTP continúa en la línea siguiente, lo que no se acepta.</translation>
        </message>
        <message>
            <source>o cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou outro).</source>
            <translation>el encabezado HTTP %1 contiene un carácter de control (CR, LF u otro).</translation>
        </message>
        <message>
            <source>um cabeçalho HTTP contém um caractere de controle (CR, LF ou outro).</source>
            <translation>un encabezado HTTP contiene un carácter de control (CR, LF u otro).</translation>
        </message>
        <message>
            <source>A resposta de %1 foi recusada: %2</source>
            <translation>La respuesta de %1 fue rechazada: %2</translation>
        </message>
        <message>
            <source> A requisição não foi enviada.</source>
            <translation> La solicitud no fue enviada.</translation>
        </message>
        <message>
            <source>A chave privada do cliente não abre (senha errada ou arquivo danificado).</source>
            <translation>La clave privada del cliente no abre (contraseña errónea o archivo dañado).</translation>
        </message>
        <message>
            <source>A chave privada do cliente veio sem o seu certificado.</source>
            <translation>La clave privada del cliente vino sin su certificado.</translation>
        </message>
        <message>
            <source>A chave privada não corresponde ao certificado do cliente.</source>
            <translation>La clave privada no corresponde al certificado del cliente.</translation>
        </message>
        <message>
            <source>A resposta comprimida está danificada.</source>
            <translation>La respuesta comprimida está dañada.</translation>
        </message>
        <message>
            <source>A resposta de %1 passou do limite de %2 bytes.</source>
            <translation>La respuesta de %1 superó el límite de %2 bytes.</translation>
        </message>
        <message>
            <source>A resposta descomprimida passou do limite de %1 bytes.</source>
            <translation>La respuesta descomprimida superó el límite de %1 bytes.</translation>
        </message>
        <message>
            <source>A resposta vem num formato de compressão desconhecido.</source>
            <translation>La respuesta viene en un formato de compresión desconocido.</translation>
        </message>
        <message>
            <source>Arquivo %1 não encontrado: %2</source>
            <translation>Archivo %1 no encontrado: %2</translation>
        </message>
        <message>
            <source>Cliente HTTP indisponível.</source>
            <translation>Cliente HTTP no disponible.</translation>
        </message>
        <message>
            <source>Conexão recusada por %1.</source>
            <translation>Conexión rechazada por %1.</translation>
        </message>
        <message>
            <source>Descompressão indisponível.</source>
            <translation>Descompresión no disponible.</translation>
        </message>
        <message>
            <source>Endereço %1 não encontrado.</source>
            <translation>Dirección %1 no encontrada.</translation>
        </message>
        <message>
            <source>Falha de TLS com %1: %2</source>
            <translation>Falla de TLS con %1: %2</translation>
        </message>
        <message>
            <source>Falha de comunicação com %1: %2</source>
            <translation>Falla de comunicación con %1: %2</translation>
        </message>
        <message>
            <source>O cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou outro).</source>
            <translation>El encabezado HTTP %1 contiene un carácter de control (CR, LF u otro).</translation>
        </message>
        <message>
            <source>O certificado PFX do cliente não abre (senha errada ou arquivo danificado).</source>
            <translation>El certificado PFX del cliente no abre (contraseña errónea o archivo dañado).</translation>
        </message>
        <message>
            <source>O certificado PFX do cliente é ilegível.</source>
            <translation>El certificado PFX del cliente es ilegible.</translation>
        </message>
        <message>
            <source>O certificado do cliente veio sem a sua chave privada.</source>
            <translation>El certificado del cliente vino sin su clave privada.</translation>
        </message>
        <message>
            <source>O certificado do cliente é ilegível.</source>
            <translation>El certificado del cliente es ilegible.</translation>
        </message>
        <message>
            <source>O endereço da requisição contém um caractere de controle.</source>
            <translation>La dirección de la solicitud contiene un carácter de control.</translation>
        </message>
        <message>
            <source>O método HTTP da requisição é inválido.</source>
            <translation>El método HTTP de la solicitud es inválido.</translation>
        </message>
        <message>
            <source>Um nome de cabeçalho HTTP da requisição é inválido.</source>
            <translation>Un nombre de encabezado HTTP de la solicitud es inválido.</translation>
        </message>
        <message>
            <source>Uma parte do formulário da requisição contém um caractere de controle (CR, LF ou outro).</source>
            <translation>Una parte del formulario de la solicitud contiene un carácter de control (CR, LF u otro).</translation>
        </message>
    </context>
    <context>
        <name>ReportPages</name>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
    </context>
    <context>
        <name>Smtp</name>
        <message>
            <source>Endereço de e-mail inválido: </source>
            <translation>Dirección de e-mail inválida: </translation>
        </message>
        <message>
            <source>Não foi possível iniciar o envio do e-mail.</source>
            <translation>No fue posible iniciar el envío del e-mail.</translation>
        </message>
    </context>
    <context>
        <name>Soap</name>
        <message>
            <source>Resposta SOAP com declaração de entidades recusada.</source>
            <translation>Respuesta SOAP con declaración de entidades rechazada.</translation>
        </message>
        <message>
            <source>Resposta SOAP inválida: %1</source>
            <translation>Respuesta SOAP inválida: %1</translation>
        </message>
        <message>
            <source>Resposta SOAP sem corpo.</source>
            <translation>Respuesta SOAP sin cuerpo.</translation>
        </message>
        <message>
            <source>Resposta SOAP sem envelope.</source>
            <translation>Respuesta SOAP sin sobre.</translation>
        </message>
        <message>
            <source>Serviço SOAP respondeu %1</source>
            <translation>El servicio SOAP respondió %1</translation>
        </message>
        <message>
            <source>elementos aninhados além de %1 níveis.</source>
            <translation>elementos anidados más allá de %1 niveles.</translation>
        </message>
        <message>
            <source>mais de %1 elementos.</source>
            <translation>más de %1 elementos.</translation>
        </message>
        <message>
            <source>referência %1 sem elemento.</source>
            <translation>referencia %1 sin elemento.</translation>
        </message>
    </context>
    <context>
        <name>XlsxExport</name>
        <message>
            <source>Erro ao gravar a planilha %1: %2</source>
            <translation>Error al grabar la planilla %1: %2</translation>
        </message>
        <message>
            <source>não foi possível criar a planilha</source>
            <translation>no fue posible crear la planilla</translation>
        </message>
        <message>
            <source>não foi possível criar o arquivo</source>
            <translation>no fue posible crear el archivo</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_DetalheCampos</name>
        <message>
            <source>Empresa não permitida!</source>
            <translation>¡Empresa no permitida!</translation>
        </message>
        <message>
            <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
            <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
        </message>
        <message>
            <source>Fornecedor bloqueado</source>
            <translation>Proveedor bloqueado</translation>
        </message>
    </context>
    <context>
        <name>TituloAdiantamento</name>
        <message>
            <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
            <translation>¡Especie de Título no permitida para el usuario! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Usuário não possui direitos para alterar este vencimento !</source>
            <translation>¡El usuario no tiene derechos para modificar este vencimiento!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Este adiantamento já possui Título a Pagar!</source>
            <translation>ATENCIÓN: ¡Este anticipo ya tiene Título a Pagar!</translation>
        </message>
    </context>
    <context>
        <name>TituloPagarRegras</name>
        <message>
            <source>Conteúdo inválido para o campo %1: %2</source>
            <translation>Contenido inválido para el campo %1: %2</translation>
        </message>
        <message>
            <source>Fornecedor inexistente ou inativo!</source>
            <translation>¡Proveedor inexistente o inactivo!</translation>
        </message>
        <message>
            <source>Espécie de título não cadastrada! Por favor, verifique!</source>
            <translation>¡Especie de título no registrada! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>A matrícula informada não pertence a mesma empresa do título!</source>
            <translation>¡La matrícula informada no pertenece a la misma empresa del título!</translation>
        </message>
        <message>
            <source>A matrícula informada não é um número válido!</source>
            <translation>¡La matrícula informada no es un número válido!</translation>
        </message>
        <message>
            <source>Data vencimento maior que %1 dias!</source>
            <translation>¡Fecha de vencimiento mayor que %1 días!</translation>
        </message>
        <message>
            <source>ATENÇÃO: Este fornecedor está inativo !</source>
            <translation>ATENCIÓN: ¡Este proveedor está inactivo!</translation>
        </message>
        <message>
            <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Proveedor se encuentra inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>É necessário informar o contrato !</source>
            <translation>¡Es necesario informar el contrato!</translation>
        </message>
        <message>
            <source>Este contrato não pertence a este fornecedor !</source>
            <translation>¡Este contrato no pertenece a este proveedor!</translation>
        </message>
        <message>
            <source>Empresa não permitida para este usuário! </source>
            <translation>¡Empresa no permitida para este usuario! </translation>
        </message>
        <message>
            <source>Local de Cobrança não permitido para este usuário! </source>
            <translation>¡Lugar de Cobranza no permitido para este usuario! </translation>
        </message>
        <message>
            <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
            <translation>Se informó Descuento para este Título pero no se informó la Fecha Límite del Descuento. ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
            <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
            <translation>¡Atención! El Beneficiario no puede ser modificado con el Título Aprobado, si es necesario deshaga el proceso de aprobación!</translation>
        </message>
        <message>
            <source>Data de Emissão não permitida!&#xd; Informe uma data entre %1 e %2</source>
            <translation>¡Fecha de Emisión no permitida!&#xd; Informe una fecha entre %1 y %2</translation>
        </message>
        <message>
            <source>Atenção! Informe a data de vencimento! </source>
            <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
        </message>
        <message>
            <source>Atenção! O valor e o fornecedor do título de um adiantamento são os do adiantamento e só mudam com ele!</source>
            <translation>¡Atención! ¡El valor y el proveedor del título de un anticipo son los del anticipo y solo cambian con él!</translation>
        </message>
        <message>
            <source>Atenção! O campo Valor deve ser maior que zero!</source>
            <translation>¡Atención! ¡El campo Valor debe ser mayor que cero!</translation>
        </message>
        <message>
            <source>Atenção! O campo Valor aceita no máximo %1 casas decimais!</source>
            <translation>¡Atención! ¡El campo Valor acepta como máximo %1 decimales!</translation>
        </message>
        <message>
            <source>Atenção! A data do campo %1 (%2) não pode ser anterior à data de emissão (%3)!</source>
            <translation>¡Atención! ¡La fecha del campo %1 (%2) no puede ser anterior a la fecha de emisión (%3)!</translation>
        </message>
        <message>
            <source>Atenção! A data do campo %1 (%2) não pode ser anterior a 01/01/1900!</source>
            <translation>¡Atención! ¡La fecha del campo %1 (%2) no puede ser anterior a 01/01/1900!</translation>
        </message>
        <message>
            <source>Vencimento Original</source>
            <translation>Vencimiento Original</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TituloPagarSql</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, este título foi alterado ou excluído por outro processo!</source>
            <translation>¡ATENCIÓN! ¡Operación Cancelada, este título fue modificado o excluido por otro proceso!</translation>
        </message>
        <message>
            <source>A lista de títulos não tem as partes de que se fazem suas páginas</source>
            <translation>La lista de títulos no tiene las partes de las que se hacen sus páginas</translation>
        </message>
    </context>
    <context>
        <name>AnexoArquivo</name>
        <message>
            <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
            <translation>¡OPERACIÓN NO PERMITIDA! Es Obligatorio adjuntar un archivo. Por favor verifique.</translation>
        </message>
        <message>
            <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
            <translation>¡OPERACIÓN NO PERMITIDA! Es Obligatorio informar la Descripción del Archivo. Por favor verifique.</translation>
        </message>
        <message>
            <source>O nome do arquivo pode ter no máximo %1 caracteres. Renomeie o arquivo e anexe-o novamente.</source>
            <translation>El nombre del archivo puede tener como máximo %1 caracteres. Renombre el archivo y adjúntelo nuevamente.</translation>
        </message>
        <message>
            <source>A descrição do arquivo pode ter no máximo %1 caracteres.</source>
            <translation>La descripción del archivo puede tener como máximo %1 caracteres.</translation>
        </message>
        <message>
            <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
            <translation>¡ATENCIÓN! La Nota Fiscal seleccionada no tiene adjuntos.</translation>
        </message>
        <message>
            <source>A pasta %1 não é uma pasta do usuário.</source>
            <translation>La carpeta %1 no es una carpeta del usuario.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o arquivo %1.</source>
            <translation>No fue posible abrir el archivo %1.</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta %1: %2</source>
            <translation>No fue posible crear la carpeta %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1: %2</source>
            <translation>No fue posible grabar el archivo %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1: %2</source>
            <translation>No fue posible leer el archivo %1: %2</translation>
        </message>
        <message>
            <source>Não foi possível proteger a pasta %1: %2</source>
            <translation>No fue posible proteger la carpeta %1: %2</translation>
        </message>
    </context>
    <context>
        <name>BancoRegras</name>
        <message>
            <source>Copia Efetuada!</source>
            <translation>¡Copia efectuada!</translation>
        </message>
        <message>
            <source>Nome de Campo Inválido!</source>
            <translation>¡Nombre de Campo Inválido!</translation>
        </message>
        <message>
            <source>Não é permitido fazer a copia para o mesmo banco!</source>
            <translation>¡No se permite hacer la copia para el mismo banco!</translation>
        </message>
        <message>
            <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
            <translation>¡El Banco Origen no tiene configuraciones para Código de Barras! ¿Desea continuar de todos modos?</translation>
        </message>
        <message>
            <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
            <translation>¡El Banco Origen no tiene configuraciones para Línea Digitable! ¿Desea continuar de todos modos?</translation>
        </message>
        <message>
            <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
            <translation>¡El Banco Destino ya tiene configuraciones! ¿Desea regrabarlas?</translation>
        </message>
        <message>
            <source>Marque ao menos um tipo de origem (Código de Barras ou Linha Digitável)!</source>
            <translation>¡Marque al menos un tipo de origen (Código de Barras o Línea Digitable)!</translation>
        </message>
        <message>
            <source>O código do banco deve ser um número inteiro entre 1 e 99999!</source>
            <translation>¡El código del banco debe ser un número entero entre 1 y 99999!</translation>
        </message>
        <message>
            <source>Já existe um banco com o código %1!</source>
            <translation>¡Ya existe un banco con el código %1!</translation>
        </message>
        <message>
            <source>Informe o nome do banco!</source>
            <translation>¡Informe el nombre del banco!</translation>
        </message>
        <message>
            <source>O nome do banco pode ter no máximo %1 caracteres!</source>
            <translation>¡El nombre del banco puede tener como máximo %1 caracteres!</translation>
        </message>
        <message>
            <source>A página web do banco pode ter no máximo %1 caracteres!</source>
            <translation>¡La página web del banco puede tener como máximo %1 caracteres!</translation>
        </message>
    </context>
    <context>
        <name>CustoRegras</name>
        <message>
            <source>Empenho Inexistente ou não permitido para o usuário!</source>
            <translation>¡Compromiso Inexistente o no permitido para el usuario!</translation>
        </message>
        <message>
            <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
            <translation>¡Cuenta Contable Inexistente o no permitida para el usuario!</translation>
        </message>
        <message>
            <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
            <translation>¡Objeto Costo Inexistente o no permitido para el usuario!</translation>
        </message>
        <message>
            <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
            <translation>¡Objeto Costo no permitido para el usuario u Objeto de Costo no configurado para la cuenta, verifique en el Plan de Cuentas Unificado, pestaña Objeto Costo!</translation>
        </message>
        <message>
            <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
            <translation>¡Compromiso no registrado o no permitido para el objeto de costo!</translation>
        </message>
        <message>
            <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
            <translation>¡Cuenta Contable no registrada o no permitida para el objeto de costo!</translation>
        </message>
        <message>
            <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
            <translation>¡Objeto Costo no registrado o no permitido para el usuario!</translation>
        </message>
        <message>
            <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
            <translation>¡El compromiso debe pertenecer a un grupo de compromiso del tipo &apos;Despesas&apos; o &apos;Não Operacionais&apos;!</translation>
        </message>
        <message>
            <source>O prazo de vencimento deve ser maior que %1 dias!</source>
            <translation>¡El plazo de vencimiento debe ser mayor que %1 días!</translation>
        </message>
        <message>
            <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
            <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
        </message>
        <message>
            <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
            <translation>¡Operación no permitida! ¡Para ajustar la Distribución Financiera de Títulos originados de Notas de Entrada, es necesario ajustar la Distribución Financiera de la Nota!</translation>
        </message>
        <message>
            <source>Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!</source>
            <translation>¡Atención! ¡¡¡Faltan %1 por distribuir en el cálculo de los costos!!!</translation>
        </message>
        <message>
            <source>O total do rateio custo ( %1 ) não confere com o &#xd;
valor do título ( %2 ) !</source>
            <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el &#xd;
valor del título ( %2 )!</translation>
        </message>
        <message>
            <source>Erro ao atualizar a Distribuição Financeira. (%1)</source>
            <translation>Error al actualizar la Distribución Financiera. (%1)</translation>
        </message>
        <message>
            <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
            <translation>¿Desea incluir la Distribución Financiera con base en la Tabla %1?</translation>
        </message>
        <message>
            <source>Cadastre um empenho válido!</source>
            <translation>¡Registre un compromiso válido!</translation>
        </message>
    </context>
    <context>
        <name>PaginaCusto</name>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido.</source>
            <translation>&apos;%1&apos; no es un valor entero válido.</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Custo</name>
        <message>
            <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
            <translation>¡Esta cuenta contable puede no estar registrada, puede no estar activa o no estar marcada como visible para el módulo financiero! ¡Verifique el registro de Cuenta Contable!</translation>
        </message>
        <message>
            <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
            <translation>¡Este compromiso puede no estar registrado o no permitido para el usuario, puede no estar activo o no ser un compromiso financiero! ¡Verifique en el registro de compromiso!</translation>
        </message>
        <message>
            <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
            <translation>¡Este objeto de costo puede no estar registrado o no permitido para el usuario, puede no estar activo o no pertenecer a esta cuenta contable! ¡Verifique en el registro de Cuenta Contable!</translation>
        </message>
        <message>
            <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
            <translation>¡Este objeto de costo puede no estar registrado o no permitido para el usuario, puede no estar activo o no pertenecer a este compromiso! ¡Verifique en el registro de compromiso!</translation>
        </message>
    </context>
    <context>
        <name>PaginaDocumento</name>
        <message>
            <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
            <translation>ATENCIÓN: ¡La Fecha Límite para el Descuento no puede ser mayor que la Fecha de Vencimiento del Título!</translation>
        </message>
        <message>
            <source>Atenção! Informe a data de vencimento! </source>
            <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
        </message>
        <message>
            <source>Moeda Inválida</source>
            <translation>Moneda Inválida</translation>
        </message>
        <message>
            <source>Atenção! A moeda %1 não tem cotação em %2 nem antes dessa data: o valor não foi convertido. Verifique a moeda e a data de emissão e digite o valor novamente!</source>
            <translation>¡Atención! La moneda %1 no tiene cotización en %2 ni antes de esa fecha: el valor no fue convertido. ¡Verifique la moneda y la fecha de emisión y digite el valor nuevamente!</translation>
        </message>
    </context>
    <context>
        <name>PaginaFavorecido</name>
        <message>
            <source>Favorecido inválido, ou não ativo no Sistema!</source>
            <translation>¡Beneficiario inválido, o no activo en el Sistema!</translation>
        </message>
    </context>
    <context>
        <name>PaginaHistoricoPagamento</name>
        <message>
            <source>Não há Dados para Imprimir! </source>
            <translation>¡No hay Datos para Imprimir! </translation>
        </message>
    </context>
    <context>
        <name>ParcelasRegras</name>
        <message>
            <source>Digite a quantidade de parcelas !</source>
            <translation>¡Digite la cantidad de cuotas!</translation>
        </message>
        <message>
            <source>A quantidade de parcelas deve ser maior que zero !</source>
            <translation>¡La cantidad de cuotas debe ser mayor que cero!</translation>
        </message>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido.</source>
            <translation>&apos;%1&apos; no es un valor entero válido.</translation>
        </message>
        <message>
            <source>É necessário informar a Empresa Local!  </source>
            <translation>¡Es necesario informar la Empresa Local!  </translation>
        </message>
        <message>
            <source>É necessário informar data de Emissão!  </source>
            <translation>¡Es necesario informar la fecha de Emisión!  </translation>
        </message>
        <message>
            <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
            <translation>¡Operación no permitida! ¡Ya existe un título a pagar con este mismo número, proveedor, especie y empresa!</translation>
        </message>
        <message>
            <source>Confirma a criação das parcelas?</source>
            <translation>¿Confirma la creación de las cuotas?</translation>
        </message>
        <message>
            <source>Parcelas geradas com sucesso !</source>
            <translation>¡Cuotas generadas con éxito!</translation>
        </message>
        <message>
            <source>Valor deve ser digitado !</source>
            <translation>¡El valor debe ser digitado!</translation>
        </message>
        <message>
            <source>Operação não permitida! Não é possível gerar parcelas de um título liquidado ou cancelado!</source>
            <translation>¡Operación no permitida! ¡No es posible generar cuotas de un título liquidado o cancelado!</translation>
        </message>
        <message>
            <source>Título %1 não encontrado!</source>
            <translation>¡Título %1 no encontrado!</translation>
        </message>
        <message>
            <source>Atenção! Com este valor os títulos da nota de entrada %1 somam %2, mais que o valor total da nota (%3)!</source>
            <translation>¡Atención! Con este valor los títulos de la nota de entrada %1 suman %2, más que el valor total de la nota (%3)!</translation>
        </message>
    </context>
    <context>
        <name>OcorrenciaRegras</name>
        <message>
            <source>Por Favor informe o Complemento!</source>
            <translation>¡Por Favor informe el Complemento!</translation>
        </message>
        <message>
            <source>Usuário não possui permissão para excluir a Ocorrência !</source>
            <translation>¡El usuario no tiene permiso para excluir la Ocurrencia!</translation>
        </message>
        <message>
            <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
            <translation>Operación no Permitida. La Ocurrencia fue generada automáticamente según la Regla de Vencimiento en días Fijos. Por favor verifique.</translation>
        </message>
        <message>
            <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
            <translation>¡Exclusión No Permitida! Las instrucciones configuradas para actualizar datos del título deben ser excluidas según el orden de su creación, la última creada deberá ser la primera en ser excluida.</translation>
        </message>
        <message>
            <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
            <translation>¡Operación no permitida! La Ocurrencia pertenece a la Ocurrencia de Logística (%1). Por favor, efectúe la exclusión por la pantalla de Ocurrencia de Logística.</translation>
        </message>
        <message>
            <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
            <translation>¡Operación no permitida! Usuario: &quot;%1&quot;, no tiene permiso en la Ocurrencia a pagar.  ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
            <translation>¡Operación no permitida! Usuario: &quot;%1&quot;, no tiene permiso en la ocurrencia a pagar: &quot;%2&quot;.  ¡Por favor, verifique!</translation>
        </message>
    </context>
    <context>
        <name>ReciboRegras</name>
        <message>
            <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
            <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) Título(s)!</translation>
        </message>
        <message>
            <source>Informe uma data válida !</source>
            <translation>¡Informe una fecha válida!</translation>
        </message>
        <message>
            <source>Não existe Pagamento nesta data!</source>
            <translation>¡No existe Pago en esta fecha!</translation>
        </message>
        <message>
            <source>Não existe pagamento para o título %1!</source>
            <translation>¡No existe pago para el título %1!</translation>
        </message>
    </context>
    <context>
        <name>ModalidadeRegras</name>
        <message>
            <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
            <translation>El tipo de clave está marcado, es necesario informar la clave pix.</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto&#xd;
Favor verificar.</source>
            <translation>El patrón del Tipo Clave E-mail es incorrecto&#xd;
Favor verificar.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xd;
Favor verificar.</source>
            <translation>¡Tipo Clave CPF/CNPJ debe contener 11 o 14 caracteres!&#xd;
Favor verificar.</translation>
        </message>
        <message>
            <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
            <translation>¡Los Campos: Tipo de Clave, Clave Pix, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 45.&#xd;
Favor Verificar!</translation>
        </message>
        <message>
            <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
            <translation>¡Los Campos: Tipo de Clave, Clave Pix y Tipo de servicio son obligatorios para la modalidad 45.&#xd;
Favor Verificar!</translation>
        </message>
        <message>
            <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
            <translation>¡Los Campos: Pix QR-CODE, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 47.&#xd;
Favor Verificar!</translation>
        </message>
        <message>
            <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
            <translation>¡Los Campos: Pix QR-CODE y Tipo de servicio son obligatorios para la modalidad 47.&#xd;
Favor Verificar!</translation>
        </message>
        <message>
            <source>CNPJ do Favorecido inválido !</source>
            <translation>¡CNPJ del Beneficiario inválido!</translation>
        </message>
        <message>
            <source>CPF do Favorecido inválido !</source>
            <translation>¡CPF del Beneficiario inválido!</translation>
        </message>
        <message>
            <source>O valor a pagar não pode ser maior que o valor do título!</source>
            <translation>¡El valor a pagar no puede ser mayor que el valor del título!</translation>
        </message>
        <message>
            <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
            <translation>¡Atención! El valor abierto del título es diferente del valor contenido en la línea digitable del Boleto. ¡Verifique!</translation>
        </message>
        <message>
            <source>Atenção! A Conta Corrente informada(</source>
            <translation>¡Atención! La Cuenta Corriente informada(</translation>
        </message>
        <message>
            <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
            <translation>) tiene caracteres especiales. ¡Verifique el registro de Entidades!</translation>
        </message>
        <message>
            <source>Atenção! A Agência/Conta informada(</source>
            <translation>¡Atención! La Agencia/Cuenta informada(</translation>
        </message>
        <message>
            <source>) deve ter até 7 dígitos. Verifique o cadastro de Entidades!</source>
            <translation>) debe tener hasta 7 dígitos. ¡Verifique el registro de Entidades!</translation>
        </message>
        <message>
            <source>É necessário informar o Banco! </source>
            <translation>¡Es necesario informar el Banco! </translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
            <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del mismo banco</translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
            <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas de bancos diferentes</translation>
        </message>
        <message>
            <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
            <translation>¡Atención! ¡Esta modalidad de pago solo se permite entre cuentas del banco 409-Unibanco!.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
            <translation>¡Atención! Es obligatorio completar el código de barras. Por favor verifique.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
            <translation>¡Atención! Es obligatorio completar la fecha de vencimiento. Por favor verifique.</translation>
        </message>
        <message>
            <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
            <translation>¡Atención! Es obligatorio completar la fecha de pago. Por favor verifique.</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeAno</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Informe los Valores...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeData</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Informe los Valores...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeExtenso1</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Informe los Valores...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeExtenso2</name>
        <message>
            <source>Informe os Valores...</source>
            <translation>Informe los Valores...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeNominal</name>
        <message>
            <source>Informe o Valor...</source>
            <translation>Informe el Valor...</translation>
        </message>
    </context>
    <context>
        <name>TF_BancoDetalheChequeValores</name>
        <message>
            <source>Informe os valores...</source>
            <translation>Informe los valores...</translation>
        </message>
    </context>
    <context>
        <name>DetailGrid2</name>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>¿Desea excluir el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Datos modificados. ¿Desea grabar el registro?</translation>
        </message>
        <message>
            <source>%1: MainTable não definida</source>
            <translation>%1: MainTable no definida</translation>
        </message>
    </context>
    <context>
        <name>RecordWindow</name>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>¡Usuario sin permiso para esta operación!</translation>
        </message>
    </context>
    <context>
        <name>FiltroSql</name>
        <message>
            <source>Data Inválida!
&#xd;Formato válido : DD/MM/AAAA</source>
            <translation>¡Fecha Inválida!
&#xd;Formato válido : DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Data Inválida!
&#xd;Estilo válido : DD/MM/AAAA</source>
            <translation>¡Fecha Inválida!
&#xd;Estilo válido : DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Campo inválido: &apos;%1&apos;</source>
            <translation>Campo inválido: &apos;%1&apos;</translation>
        </message>
        <message>
            <source>Operador inválido: &apos;%1&apos;</source>
            <translation>Operador inválido: &apos;%1&apos;</translation>
        </message>
        <message>
            <source>Opção de comparação inválida: %1</source>
            <translation>Opción de comparación inválida: %1</translation>
        </message>
    </context>
    <context>
        <name>AutenticaSenha</name>
        <message>
            <source>Informe a senha e confirme!</source>
            <translation>¡Informe la contraseña y confirme!</translation>
        </message>
    </context>
    <context>
        <name>DetailGrid5</name>
        <message>
            <source>%1: MainTable não definida</source>
            <translation>%1: MainTable no definida</translation>
        </message>
    </context>
    <context>
        <name>GravacaoRegistro</name>
        <message>
            <source>%1: banco de dados não encontrado</source>
            <translation>%1: base de datos no encontrada</translation>
        </message>
    </context>
    <context>
        <name>FiltroGlobal</name>
        <message>
            <source>Valor igual a</source>
            <translation>Valor igual a</translation>
        </message>
        <message>
            <source>Diferente de</source>
            <translation>Diferente de</translation>
        </message>
        <message>
            <source>Menor que</source>
            <translation>Menor que</translation>
        </message>
        <message>
            <source>Maior que</source>
            <translation>Mayor que</translation>
        </message>
        <message>
            <source>Menor ou igual a</source>
            <translation>Menor o igual a</translation>
        </message>
        <message>
            <source>Maior ou igual a</source>
            <translation>Mayor o igual a</translation>
        </message>
        <message>
            <source>Erro no filtro!&#xd;Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.&#xd;</source>
            <translation>¡Error en el filtro!&#xd;Verifique si el CRITERIO DE SELECCIÓN no tiene errores.&#xd;</translation>
        </message>
        <message>
            <source>Selecione um campo disponível!</source>
            <translation>¡Seleccione un campo disponible!</translation>
        </message>
        <message>
            <source>Nenhum campo foi selecionado !</source>
            <translation>¡Ningún campo fue seleccionado!</translation>
        </message>
        <message>
            <source>Valor Inicial</source>
            <translation>Valor Inicial</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Valor Final</translation>
        </message>
    </context>
    <context>
        <name>FiltroGlobal2</name>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>¡Error en el Criterio de Selección!</translation>
        </message>
    </context>
    <context>
        <name>ColunasConsulta</name>
        <message>
            <source>Valor inválido para o campo %1: &apos;%2&apos;</source>
            <translation>Valor inválido para el campo %1: &apos;%2&apos;</translation>
        </message>
    </context>
    <context>
        <name>LookupSql</name>
        <message>
            <source>Operador de pesquisa inválido: &apos;%1&apos;</source>
            <translation>Operador de búsqueda inválido: &apos;%1&apos;</translation>
        </message>
    </context>
    <context>
        <name>PesquisaBase</name>
        <message>
            <source>Campo de pesquisa não encontrado: %1</source>
            <translation>Campo de búsqueda no encontrado: %1</translation>
        </message>
        <message>
            <source>Coluna de resultado inválida: %1</source>
            <translation>Columna de resultado inválida: %1</translation>
        </message>
    </context>
    <context>
        <name>PesquisaGlobal</name>
        <message>
            <source>Erro no filtro!</source>
            <translation>¡Error en el filtro!</translation>
        </message>
    </context>
    <context>
        <name>PesquisaGlobal5Report</name>
        <message>
            <source>Coluna de resultado inválida: %1</source>
            <translation>Columna de resultado inválida: %1</translation>
        </message>
        <message>
            <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
            <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
        </message>
    </context>
    <context>
        <name>F_Erro</name>
        <message>
            <source>Banco de dados &apos;Data_Base&apos; não está conectado</source>
            <translation>La base de datos &apos;Data_Base&apos; no está conectada</translation>
        </message>
        <message>
            <source>****** Mensagem Técnica ******</source>
            <translation>****** Mensaje Técnico ******</translation>
        </message>
    </context>
    <context>
        <name>ProcessarContabilizacaoInconsistencia</name>
        <message>
            <source>Período:</source>
            <translation>Período:</translation>
        </message>
        <message>
            <source>Emissão: </source>
            <translation>Emisión: </translation>
        </message>
    </context>
    <context>
        <name>ControlRoutines</name>
        <message>
            <source>Não foi possível converter o valor &quot;%1&quot; para Boolean</source>
            <translation>No fue posible convertir el valor &quot;%1&quot; a Boolean</translation>
        </message>
    </context>
    <context>
        <name>Rotinas</name>
        <message>
            <source>&quot;%1&quot; não é um valor inteiro válido</source>
            <translation>&quot;%1&quot; no es un valor entero válido</translation>
        </message>
        <message>
            <source>&quot;%1&quot; não é um número de agência ou conta válido</source>
            <translation>&quot;%1&quot; no es un número de agencia o cuenta válido</translation>
        </message>
    </context>
    <context>
        <name>U_KORVA</name>
        <message>
            <source>Parâmetro &apos;%1&apos; não encontrado</source>
            <translation>Parámetro &apos;%1&apos; no encontrado</translation>
        </message>
        <message>
            <source> não existe!</source>
            <translation> ¡no existe!</translation>
        </message>
        <message>
            <source>Tipo de dado inválido!</source>
            <translation>¡Tipo de dato inválido!</translation>
        </message>
    </context>
    <context>
        <name>ValorExtenso</name>
        <message>
            <source>Valor inválido para escrever por extenso: %1</source>
            <translation>Valor inválido para escribir por extenso: %1</translation>
        </message>
    </context>
    <context>
        <name>CadastroSefaz</name>
        <message>
            <source>Parametros NFE não configurado para a empresa</source>
            <translation>Parámetros NF-e no configurados para la empresa</translation>
        </message>
        <message>
            <source>Falha ao Consultar Cliente </source>
            <translation>Falla al consultar el cliente </translation>
        </message>
        <message>
            <source>O componente NF-e do fornecedor não está disponível nesta instalação.</source>
            <translation>El componente NF-e del proveedor no está disponible en esta instalación.</translation>
        </message>
    </context>
    <context>
        <name>Conexao</name>
        <message>
            <source>Atenção Json fora do padrão esperado pelo Tolvaren ERP! Campos esperados: status e message, por favor verifique!</source>
            <translation>¡Atención: JSON fuera del formato esperado por Tolvaren ERP! Campos esperados: status y message, ¡verifique por favor!</translation>
        </message>
        <message>
            <source>Identificador de integração inválido: &quot;%1&quot;.</source>
            <translation>Identificador de integración inválido: &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>URL API não informado.</source>
            <translation>URL de la API no informada.</translation>
        </message>
        <message>
            <source>403 : Permissão negada</source>
            <translation>403 : Permiso denegado</translation>
        </message>
        <message>
            <source>Resposta do WebHooks não é um objeto JSON: %1</source>
            <translation>La respuesta del WebHook no es un objeto JSON: %1</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetAPI</name>
        <message>
            <source>Recurso %1 não parametrizado na TolvarenAPI! Por farvor verifique</source>
            <translation>¡Recurso %1 no parametrizado en TolvarenAPI! Verifique por favor</translation>
        </message>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>El JSON de envío está vacío.</translation>
        </message>
        <message>
            <source>Resposta do serviço de monitoramento não é um JSON válido.</source>
            <translation>La respuesta del servicio de monitoreo no es un JSON válido.</translation>
        </message>
        <message>
            <source>Pecuarista não localizado!</source>
            <translation>¡Ganadero no encontrado!</translation>
        </message>
        <message>
            <source>resposta do serviço fora do formato esperado</source>
            <translation>respuesta del servicio fuera del formato esperado</translation>
        </message>
        <message>
            <source>Listar Pecuarista - %1 - CPF: %2</source>
            <translation>Listar ganadero - %1 - CPF: %2</translation>
        </message>
        <message>
            <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
            <translation>¡Propiedad no encontrada para el CAR %1! Verifique por favor</translation>
        </message>
        <message>
            <source>Listar Vínculos - resposta do serviço fora do formato esperado</source>
            <translation>Listar vínculos - respuesta del servicio fuera del formato esperado</translation>
        </message>
        <message>
            <source>Listar Vínculos - %1</source>
            <translation>Listar vínculos - %1</translation>
        </message>
        <message>
            <source>%1 &quot;%2&quot; não é um número.</source>
            <translation>%1 &quot;%2&quot; no es un número.</translation>
        </message>
        <message>
            <source>Pecuarista não encontrado para este domínio!</source>
            <translation>¡Ganadero no encontrado para este dominio!</translation>
        </message>
        <message>
            <source>Propriedade Rural não encontrado para este domínio!</source>
            <translation>¡Propiedad rural no encontrada para este dominio!</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetCadastros</name>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>El JSON de envío está vacío.</translation>
        </message>
        <message>
            <source>Resposta do serviço de monitoramento fora do formato esperado.</source>
            <translation>Respuesta del servicio de monitoreo fuera del formato esperado.</translation>
        </message>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>¡Operación realizada con éxito!</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetJson</name>
        <message>
            <source>&quot;%1&quot; não é um número inteiro na resposta do serviço.</source>
            <translation>&quot;%1&quot; no es un número entero en la respuesta del servicio.</translation>
        </message>
        <message>
            <source>%1: resposta do serviço fora do formato esperado.</source>
            <translation>%1: respuesta del servicio fuera del formato esperado.</translation>
        </message>
    </context>
    <context>
        <name>NicePlanetMonitoramento</name>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>¡Operación realizada con éxito!</translation>
        </message>
        <message>
            <source>Monitoramento Propriedade Rural - CAR não Informado</source>
            <translation>Monitoreo de propiedad rural - CAR no informado</translation>
        </message>
        <message>
            <source>Vínculo não localizado para a propriedade CAR %1</source>
            <translation>Vínculo no encontrado para la propiedad CAR %1</translation>
        </message>
        <message>
            <source>Solicitação de monitoramento: resposta do serviço fora do formato esperado.</source>
            <translation>Solicitud de monitoreo: respuesta del servicio fuera del formato esperado.</translation>
        </message>
        <message>
            <source>Monitoramento não localizado!</source>
            <translation>¡Monitoreo no encontrado!</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraAnimais</name>
        <message>
            <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
            <translation>La orden de compra de animales no fue encontrada, verifique.</translation>
        </message>
        <message>
            <source>Erro ao comunicar com o WebHooks &#xd;</source>
            <translation>Error al comunicar con el WebHook &#xd;</translation>
        </message>
    </context>
    <context>
        <name>TF_CEP</name>
        <message>
            <source>Código IBGE inválido: &quot;%1&quot;.</source>
            <translation>Código IBGE inválido: &quot;%1&quot;.</translation>
        </message>
    </context>
    <context>
        <name>TF_SEFAZ</name>
        <message>
            <source>Incializando variáveis de ambiente</source>
            <translation>Inicializando variables de entorno</translation>
        </message>
        <message>
            <source>Conexão com eDoc falhou</source>
            <translation>Falló la conexión con eDoc</translation>
        </message>
        <message>
            <source>CEP não encontrado!</source>
            <translation>¡Código postal no encontrado!</translation>
        </message>
        <message>
            <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
            <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
        </message>
        <message>
            <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
            <translation>Problema de comunicación con el servicio web de códigos postales. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
        </message>
        <message>
            <source>Deseja efetuar nova consulta?</source>
            <translation>¿Desea realizar una nueva consulta?</translation>
        </message>
    </context>
    <context>
        <name>WS_CEP</name>
        <message>
            <source>Endereço do serviço de CEP não configurado.</source>
            <translation>Dirección del servicio de códigos postales no configurada.</translation>
        </message>
    </context>
    <context>
        <name>BolBoleto</name>
        <message>
            <source>Nosso Número em branco ou Inválido (%1)!</source>
            <translation>¡Nosso Número en blanco o inválido (%1)!</translation>
        </message>
    </context>
    <context>
        <name>BolCobranca</name>
        <message>
            <source>Processamento de arquivos remessa / retorno para o banco %1 não está disponível</source>
            <translation>El procesamiento de archivos de remesa / retorno para el banco %1 no está disponible</translation>
        </message>
        <message>
            <source>Não foi possível ler o arquivo %1</source>
            <translation>No fue posible leer el archivo %1</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1</source>
            <translation>No fue posible grabar el archivo %1</translation>
        </message>
        <message>
            <source>Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia</source>
            <translation>No hay títulos para generar el archivo de remesa. La colección de títulos está vacía</translation>
        </message>
        <message>
            <source>Título %1 da remessa: é do banco %2, e a remessa é do banco %3</source>
            <translation>Título %1 de la remesa: es del banco %2, y la remesa es del banco %3</translation>
        </message>
        <message>
            <source>(não informado)</source>
            <translation>(no informado)</translation>
        </message>
        <message>
            <source>A geração de arquivo remessa para o banco %1 não está disponível</source>
            <translation>La generación del archivo de remesa para el banco %1 no está disponible</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: o arquivo não está em Windows-1252 (começa com uma marca de UTF)</source>
            <translation>Línea 1 del archivo de retorno %1: el archivo no está en Windows-1252 (comienza con una marca de UTF)</translation>
        </message>
        <message>
            <source>Linha %1 do arquivo retorno %2: o arquivo está em UTF-8, não em Windows-1252</source>
            <translation>Línea %1 del archivo de retorno %2: el archivo está en UTF-8, no en Windows-1252</translation>
        </message>
        <message>
            <source>O arquivo %1 não foi localizado</source>
            <translation>El archivo %1 no fue encontrado</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB240</source>
            <translation>%1 no es un archivo de retorno de cobranza con layout CNAB240</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB400</source>
            <translation>%1 no es un archivo de retorno de cobranza con layout CNAB400</translation>
        </message>
        <message>
            <source>%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400</source>
            <translation>%1 no es un archivo de retorno de cobranza con layout CNAB240 o CNAB400</translation>
        </message>
        <message>
            <source>O processamento de arquivo retorno do banco %1 não está disponível</source>
            <translation>El procesamiento del archivo de retorno del banco %1 no está disponible</translation>
        </message>
        <message>
            <source>O arquivo retorno %1 está vazio: faltam o header, os detalhes e o trailer</source>
            <translation>El archivo de retorno %1 está vacío: faltan el header, los detalles y el trailer</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: fim de linha só com CR na posição %2; faltam os fins de linha LF ou CR LF que separam os registros</source>
            <translation>Línea 1 del archivo de retorno %1: fin de línea solo con CR en la posición %2; faltan los fines de línea LF o CR LF que separan los registros</translation>
        </message>
        <message>
            <source>Linha 1 do arquivo retorno %1: o arquivo é do banco %2, e o retorno lido é do banco %3</source>
            <translation>Línea 1 del archivo de retorno %1: el archivo es del banco %2, y el retorno leído es del banco %3</translation>
        </message>
    </context>
    <context>
        <name>BolDesenho</name>
        <message>
            <source>Sem memória para o código de barras</source>
            <translation>Sin memoria para el código de barras</translation>
        </message>
        <message>
            <source>Código de barras inválido (%1): %2</source>
            <translation>Código de barras inválido (%1): %2</translation>
        </message>
        <message>
            <source>Não foi possível gerar o QR Code do PIX</source>
            <translation>No fue posible generar el código QR del PIX</translation>
        </message>
    </context>
    <context>
        <name>BolFuncoes</name>
        <message>
            <source>&apos;%1&apos; não é um valor inteiro válido</source>
            <translation>&apos;%1&apos; no es un valor entero válido</translation>
        </message>
        <message>
            <source>Data de vencimento inválida para o código de barras (%1): o fator de vencimento começa no dia seguinte a 07/10/1997</source>
            <translation>Fecha de vencimiento inválida para el código de barras (%1): el factor de vencimiento comienza el día siguiente al 07/10/1997</translation>
        </message>
        <message>
            <source>Número com mais de 21 dígitos para o dígito de pesos 1973 (%1)</source>
            <translation>Número con más de 21 dígitos para el dígito de pesos 1973 (%1)</translation>
        </message>
    </context>
    <context>
        <name>BolSaida</name>
        <message>
            <source>Não foi possível criar a pasta %1</source>
            <translation>No fue posible crear la carpeta %1</translation>
        </message>
        <message>
            <source>Não foi possível criar o arquivo PDF do boleto em %1</source>
            <translation>No fue posible crear el archivo PDF del boleto en %1</translation>
        </message>
        <message>
            <source>&apos;%1&apos; não é um valor numérico válido</source>
            <translation>&apos;%1&apos; no es un valor numérico válido</translation>
        </message>
    </context>
    <context>
        <name>BolTitulo</name>
        <message>
            <source>O banco %1 não está disponível</source>
            <translation>El banco %1 no está disponible</translation>
        </message>
        <message>
            <source>O nome do banco %1 não está disponível</source>
            <translation>El nombre del banco %1 no está disponible</translation>
        </message>
        <message>
            <source>Banco da conta do beneficiário não informado</source>
            <translation>Banco de la cuenta del beneficiario no informado</translation>
        </message>
        <message>
            <source>Os boletos para o banco %1 não estão disponíveis</source>
            <translation>Los boletos para el banco %1 no están disponibles</translation>
        </message>
        <message>
            <source>O cálculo do dígito do nosso número para o banco %1 não está disponível</source>
            <translation>El cálculo del dígito del nosso número para el banco %1 no está disponible</translation>
        </message>
        <message>
            <source>Valor do documento negativo (%1)</source>
            <translation>Valor del documento negativo (%1)</translation>
        </message>
        <message>
            <source>Valor do documento acima do que o código de barras comporta (%1): o máximo é 99.999.999,99</source>
            <translation>Valor del documento mayor de lo que admite el código de barras (%1): el máximo es 99.999.999,99</translation>
        </message>
        <message>
            <source>A geração de código de barras para títulos do banco %1 não está disponível</source>
            <translation>La generación de código de barras para títulos del banco %1 no está disponible</translation>
        </message>
        <message>
            <source>Campo livre do código de barras do banco %1 inválido (%2): são 25 dígitos</source>
            <translation>Campo libre del código de barras del banco %1 inválido (%2): son 25 dígitos</translation>
        </message>
        <message>
            <source>Índice da lista de títulos fora dos limites (%1)</source>
            <translation>Índice de la lista de títulos fuera de los límites (%1)</translation>
        </message>
    </context>
    <context>
        <name>Banco001</name>
        <message>
            <source>Convênio inválido para o banco 001 (%1): são 4, 6 ou 7 dígitos</source>
            <translation>Convenio inválido para el banco 001 (%1): son 4, 6 o 7 dígitos</translation>
        </message>
        <message>
            <source>%1 inválido na posição 38 (%2): só dígitos, alinhados à esquerda</source>
            <translation>%1 inválido en la posición 38 (%2): solo dígitos, alineados a la izquierda</translation>
        </message>
    </context>
    <context>
        <name>CamposBanco</name>
        <message>
            <source>Convênio</source>
            <translation>Convenio</translation>
        </message>
        <message>
            <source>Nosso Número</source>
            <translation>Nosso Número</translation>
        </message>
        <message>
            <source>Carteira</source>
            <translation>Cartera</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Dígito da conta</source>
            <translation>Dígito de la cuenta</translation>
        </message>
        <message>
            <source>Código do beneficiário</source>
            <translation>Código del beneficiario</translation>
        </message>
        <message>
            <source>Código da empresa</source>
            <translation>Código de la empresa</translation>
        </message>
        <message>
            <source>Conta de cobrança</source>
            <translation>Cuenta de cobranza</translation>
        </message>
        <message>
            <source>Dígito da agência</source>
            <translation>Dígito de la agencia</translation>
        </message>
        <message>
            <source>Cooperativa</source>
            <translation>Cooperativa</translation>
        </message>
        <message>
            <source>Posto</source>
            <translation>Puesto</translation>
        </message>
        <message>
            <source>Código do cliente</source>
            <translation>Código del cliente</translation>
        </message>
        <message>
            <source>Parcela</source>
            <translation>Cuota</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>CPF/CNPJ do beneficiário</source>
            <translation>CPF/CNPJ del beneficiario</translation>
        </message>
        <message>
            <source>Número do arquivo</source>
            <translation>Número del archivo</translation>
        </message>
        <message>
            <source>Densidade</source>
            <translation>Densidad</translation>
        </message>
        <message>
            <source>Data do crédito</source>
            <translation>Fecha del crédito</translation>
        </message>
        <message>
            <source>Registro</source>
            <translation>Registro</translation>
        </message>
        <message>
            <source>Valor do documento</source>
            <translation>Valor del documento</translation>
        </message>
        <message>
            <source>Agência cobradora</source>
            <translation>Agencia cobradora</translation>
        </message>
        <message>
            <source>Juros por dia</source>
            <translation>Intereses por día</translation>
        </message>
        <message>
            <source>Desconto</source>
            <translation>Descuento</translation>
        </message>
        <message>
            <source>IOF</source>
            <translation>IOF</translation>
        </message>
        <message>
            <source>Abatimento</source>
            <translation>Rebaja</translation>
        </message>
        <message>
            <source>Prazo de protesto</source>
            <translation>Plazo de protesto</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contrato</translation>
        </message>
        <message>
            <source>CPF/CNPJ do pagador</source>
            <translation>CPF/CNPJ del pagador</translation>
        </message>
        <message>
            <source>CEP do pagador</source>
            <translation>Código postal del pagador</translation>
        </message>
        <message>
            <source>CPF/CNPJ do avalista</source>
            <translation>CPF/CNPJ del avalista</translation>
        </message>
        <message>
            <source>Banco correspondente</source>
            <translation>Banco corresponsal</translation>
        </message>
        <message>
            <source>Registros do lote</source>
            <translation>Registros del lote</translation>
        </message>
        <message>
            <source>Títulos</source>
            <translation>Títulos</translation>
        </message>
        <message>
            <source>Valor dos títulos</source>
            <translation>Valor de los títulos</translation>
        </message>
        <message>
            <source>Totais do lote</source>
            <translation>Totales del lote</translation>
        </message>
        <message>
            <source>Lotes</source>
            <translation>Lotes</translation>
        </message>
        <message>
            <source>Registros</source>
            <translation>Registros</translation>
        </message>
        <message>
            <source>Contas</source>
            <translation>Cuentas</translation>
        </message>
        <message>
            <source>Quantidade de registros do lote</source>
            <translation>Cantidad de registros del lote</translation>
        </message>
        <message>
            <source>Quantidade de lotes</source>
            <translation>Cantidad de lotes</translation>
        </message>
        <message>
            <source>Quantidade de registros</source>
            <translation>Cantidad de registros</translation>
        </message>
        <message>
            <source>do arquivo</source>
            <translation>del archivo</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Tipo de inscrição</source>
            <translation>Tipo de inscripción</translation>
        </message>
        <message>
            <source>Instrução</source>
            <translation>Instrucción</translation>
        </message>
        <message>
            <source>Quantidade de moeda</source>
            <translation>Cantidad de moneda</translation>
        </message>
        <message>
            <source>Débito automático</source>
            <translation>Débito automático</translation>
        </message>
        <message>
            <source>Banco de débito</source>
            <translation>Banco de débito</translation>
        </message>
        <message>
            <source>Multa</source>
            <translation>Multa</translation>
        </message>
        <message>
            <source>Desconto bonificação</source>
            <translation>Descuento bonificación</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Instruções</source>
            <translation>Instrucciones</translation>
        </message>
        <message>
            <source>Tipo de inscrição do pagador</source>
            <translation>Tipo de inscripción del pagador</translation>
        </message>
        <message>
            <source>Prazo</source>
            <translation>Plazo</translation>
        </message>
        <message>
            <source>Sequencial</source>
            <translation>Secuencial</translation>
        </message>
        <message>
            <source>Número sequencial</source>
            <translation>Número secuencial</translation>
        </message>
        <message>
            <source>Número do registro no lote</source>
            <translation>Número del registro en el lote</translation>
        </message>
        <message>
            <source>Código de ocorrência</source>
            <translation>Código de ocurrencia</translation>
        </message>
        <message>
            <source>Quantidade de detalhes</source>
            <translation>Cantidad de detalles</translation>
        </message>
        <message>
            <source>Valor total informado</source>
            <translation>Valor total informado</translation>
        </message>
        <message>
            <source>Quantidade de entradas confirmadas</source>
            <translation>Cantidad de entradas confirmadas</translation>
        </message>
        <message>
            <source>Valor das entradas confirmadas</source>
            <translation>Valor de las entradas confirmadas</translation>
        </message>
        <message>
            <source>Quantidade de liquidações</source>
            <translation>Cantidad de liquidaciones</translation>
        </message>
        <message>
            <source>Valor das liquidações</source>
            <translation>Valor de las liquidaciones</translation>
        </message>
        <message>
            <source>Quantidade de baixas</source>
            <translation>Cantidad de bajas</translation>
        </message>
        <message>
            <source>Valor das baixas</source>
            <translation>Valor de las bajas</translation>
        </message>
        <message>
            <source>Quantidade de abatimentos cancelados</source>
            <translation>Cantidad de rebajas canceladas</translation>
        </message>
        <message>
            <source>Valor dos abatimentos cancelados</source>
            <translation>Valor de las rebajas canceladas</translation>
        </message>
        <message>
            <source>Quantidade de vencimentos alterados</source>
            <translation>Cantidad de vencimientos alterados</translation>
        </message>
        <message>
            <source>Valor dos vencimentos alterados</source>
            <translation>Valor de los vencimientos alterados</translation>
        </message>
        <message>
            <source>Quantidade de abatimentos concedidos</source>
            <translation>Cantidad de rebajas concedidas</translation>
        </message>
        <message>
            <source>Valor dos abatimentos concedidos</source>
            <translation>Valor de las rebajas concedidas</translation>
        </message>
        <message>
            <source>Quantidade de confirmações de protesto</source>
            <translation>Cantidad de confirmaciones de protesto</translation>
        </message>
        <message>
            <source>Valor das confirmações de protesto</source>
            <translation>Valor de las confirmaciones de protesto</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança simples</source>
            <translation>Cantidad de títulos en cobranza simple</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança simples</source>
            <translation>Valor de los títulos en cobranza simple</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança vinculada</source>
            <translation>Cantidad de títulos en cobranza vinculada</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança vinculada</source>
            <translation>Valor de los títulos en cobranza vinculada</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança caucionada</source>
            <translation>Cantidad de títulos en cobranza caucionada</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança caucionada</source>
            <translation>Valor de los títulos en cobranza caucionada</translation>
        </message>
        <message>
            <source>Quantidade de títulos em cobrança descontada</source>
            <translation>Cantidad de títulos en cobranza descontada</translation>
        </message>
        <message>
            <source>Valor dos títulos em cobrança descontada</source>
            <translation>Valor de los títulos en cobranza descontada</translation>
        </message>
    </context>
    <context>
        <name>Banco004</name>
        <message>
            <source>Carteira em branco para o banco %1</source>
            <translation>Cartera en blanco para el banco %1</translation>
        </message>
        <message>
            <source>Carteira inválida para o banco 004 (%1): são 1, 2, 4, 5, 6 ou I</source>
            <translation>Cartera inválida para el banco 004 (%1): son 1, 2, 4, 5, 6 o I</translation>
        </message>
    </context>
    <context>
        <name>Banco341</name>
        <message>
            <source>Carteira %1 do banco 341 não está disponível: o campo livre dessa carteira tem outro leiaute</source>
            <translation>La cartera %1 del banco 341 no está disponible: el campo libre de esa cartera tiene otro layout</translation>
        </message>
    </context>
    <context>
        <name>Banco399</name>
        <message>
            <source>Carteira CNR do banco 399 é de cobrança sem registro, mas o título está como cobrança registrada</source>
            <translation>La cartera CNR del banco 399 es de cobranza sin registro, pero el título está como cobranza registrada</translation>
        </message>
        <message>
            <source>Carteira CSB do banco 399 é de cobrança registrada, mas o título está como cobrança sem registro</source>
            <translation>La cartera CSB del banco 399 es de cobranza registrada, pero el título está como cobranza sin registro</translation>
        </message>
        <message>
            <source>Carteira inválida para o banco 399 (%1): CNR (sem registro) ou CSB (registrada)</source>
            <translation>Cartera inválida para el banco 399 (%1): CNR (sin registro) o CSB (registrada)</translation>
        </message>
        <message>
            <source>%1 do banco 399 com %2 dígitos (%3): são 7, a conta de 5 e o sufixo de 2</source>
            <translation>%1 del banco 399 con %2 dígitos (%3): son 7, la cuenta de 5 y el sufijo de 2</translation>
        </message>
    </context>
    <context>
        <name>Banco422</name>
        <message>
            <source>Carteira inválida para o banco 422 (%1): 1 (cobrança simples) ou 2 (vinculada)</source>
            <translation>Cartera inválida para el banco 422 (%1): 1 (cobranza simple) o 2 (vinculada)</translation>
        </message>
    </context>
    <context>
        <name>Cnab240</name>
        <message>
            <source>registro do banco %1 num arquivo do banco %2</source>
            <translation>registro del banco %1 en un archivo del banco %2</translation>
        </message>
        <message>
            <source>falta o trailer do arquivo (tipo 9) no fim</source>
            <translation>falta el trailer del archivo (tipo 9) al final</translation>
        </message>
        <message>
            <source>trailer do arquivo (tipo 9) antes do fim</source>
            <translation>trailer del archivo (tipo 9) antes del final</translation>
        </message>
        <message>
            <source>lote aberto sem o trailer do lote anterior</source>
            <translation>lote abierto sin el trailer del lote anterior</translation>
        </message>
        <message>
            <source>detalhe fora de um lote</source>
            <translation>detalle fuera de un lote</translation>
        </message>
        <message>
            <source>segmento T sem o segmento U que o segue</source>
            <translation>segmento T sin el segmento U que lo sigue</translation>
        </message>
        <message>
            <source>segmento U sem o segmento T que o precede</source>
            <translation>segmento U sin el segmento T que lo precede</translation>
        </message>
        <message>
            <source>trailer de lote sem lote</source>
            <translation>trailer de lote sin lote</translation>
        </message>
        <message>
            <source>o trailer do lote conta %1 registros, o lote tem %2</source>
            <translation>el trailer del lote cuenta %1 registros, el lote tiene %2</translation>
        </message>
        <message>
            <source>lote sem trailer antes do trailer do arquivo</source>
            <translation>lote sin trailer antes del trailer del archivo</translation>
        </message>
        <message>
            <source>o trailer do arquivo conta %1 lotes, o arquivo tem %2</source>
            <translation>el trailer del archivo cuenta %1 lotes, el archivo tiene %2</translation>
        </message>
        <message>
            <source>o trailer do arquivo conta %1 registros, o arquivo tem %2</source>
            <translation>el trailer del archivo cuenta %1 registros, el archivo tiene %2</translation>
        </message>
        <message>
            <source>tipo de registro &quot;%1&quot; desconhecido</source>
            <translation>tipo de registro &quot;%1&quot; desconocido</translation>
        </message>
        <message>
            <source>o primeiro registro não é o header do arquivo (tipo 0, lote 0000)</source>
            <translation>el primer registro no es el encabezado del archivo (tipo 0, lote 0000)</translation>
        </message>
        <message>
            <source>lote %1 onde o arquivo espera o lote %2</source>
            <translation>lote %1 donde el archivo espera el lote %2</translation>
        </message>
        <message>
            <source>registro do lote %1 dentro do lote %2</source>
            <translation>registro del lote %1 dentro del lote %2</translation>
        </message>
        <message>
            <source>registro %1 do lote em vez de %2: falta ou sobra registro</source>
            <translation>registro %1 del lote en lugar de %2: falta o sobra un registro</translation>
        </message>
        <message>
            <source>o trailer do arquivo traz o lote %1 em vez de 9999</source>
            <translation>el trailer del archivo trae el lote %1 en lugar de 9999</translation>
        </message>
    </context>
    <context>
        <name>Cnab400</name>
        <message>
            <source>%1 negativo no arquivo (%2)</source>
            <translation>%1 negativo en el archivo (%2)</translation>
        </message>
        <message>
            <source>Linha %1 do arquivo retorno: %2</source>
            <translation>Línea %1 del archivo de retorno: %2</translation>
        </message>
        <message>
            <source>data inválida na posição %1 (%2)</source>
            <translation>fecha inválida en la posición %1 (%2)</translation>
        </message>
        <message>
            <source>%1 inválido na posição %2 (%3): só dígitos, sem sinal</source>
            <translation>%1 inválido en la posición %2 (%3): solo dígitos, sin signo</translation>
        </message>
        <message>
            <source>%1 posições em vez de %2</source>
            <translation>%1 posiciones en lugar de %2</translation>
        </message>
        <message>
            <source>falta o registro trailer (tipo 9) no fim do arquivo</source>
            <translation>falta el registro trailer (tipo 9) al final del archivo</translation>
        </message>
        <message>
            <source>registro do tipo &quot;%1&quot; entre os detalhes</source>
            <translation>registro del tipo &quot;%1&quot; entre los detalles</translation>
        </message>
        <message>
            <source>número sequencial %1 em vez de %2: falta ou sobra registro</source>
            <translation>número secuencial %1 en lugar de %2: falta o sobra un registro</translation>
        </message>
        <message>
            <source>%1 (posição %2): o trailer traz %3, os detalhes somam %4</source>
            <translation>%1 (posición %2): el trailer trae %3, los detalles suman %4</translation>
        </message>
        <message>
            <source>caractere de controle (código %1) na posição %2</source>
            <translation>carácter de control (código %1) en la posición %2</translation>
        </message>
        <message>
            <source>o trailer (&quot;%1&quot; nas posições 2 a 7) não é o de um retorno de cobrança do banco %2</source>
            <translation>el trailer (&quot;%1&quot; en las posiciones 2 a 7) no es el de un retorno de cobranza del banco %2</translation>
        </message>
    </context>
    <context>
        <name>Comum</name>
        <message>
            <source>%1 inválido para o banco %2 (%3): só dígitos</source>
            <translation>%1 inválido para el banco %2 (%3): solo dígitos</translation>
        </message>
        <message>
            <source>%1 longo demais para o banco %2 (%3): no máximo %4 dígitos</source>
            <translation>%1 demasiado largo para el banco %2 (%3): como máximo %4 dígitos</translation>
        </message>
        <message>
            <source>%1 em branco para o banco %2: o boleto não é gerado sem este campo</source>
            <translation>%1 en blanco para el banco %2: el boleto no se genera sin este campo</translation>
        </message>
        <message>
            <source>Título %1 da remessa: %2</source>
            <translation>Título %1 de la remesa: %2</translation>
        </message>
    </context>
    <context>
        <name>ArquivoPrivado</name>
        <message>
            <source>O arquivo %1 (%2) pode ser lido ou alterado por outros usuários: deixe-o só para o dono (chmod 600).</source>
            <translation>El archivo %1 (%2) puede ser leído o modificado por otros usuarios: déjelo solo para el dueño (chmod 600).</translation>
        </message>
    </context>
    <context>
        <name>BRCode</name>
        <message>
            <source>Campo %1 do BR Code com %2 caracteres: no máximo 99</source>
            <translation>Campo %1 del BR Code con %2 caracteres: como máximo 99</translation>
        </message>
        <message>
            <source>Valor do BR Code</source>
            <translation>Valor del BR Code</translation>
        </message>
        <message>
            <source>Chave PIX longa demais para o BR Code (%1 caracteres): no máximo %2</source>
            <translation>Clave PIX demasiado larga para el BR Code (%1 caracteres): como máximo %2</translation>
        </message>
        <message>
            <source>txid inválido para um BR Code estático (%1): no máximo 25 letras e dígitos</source>
            <translation>txid inválido para un BR Code estático (%1): como máximo 25 letras y dígitos</translation>
        </message>
        <message>
            <source>URL da Location longa demais para o BR Code (%1 caracteres): no máximo %2</source>
            <translation>URL de la Location demasiado larga para el BR Code (%1 caracteres): como máximo %2</translation>
        </message>
        <message>
            <source>BR Code não gerado: %1</source>
            <translation>BR Code no generado: %1</translation>
        </message>
        <message>
            <source>Nome do recebedor em branco para o BR Code</source>
            <translation>Nombre del receptor en blanco para el BR Code</translation>
        </message>
        <message>
            <source>Cidade do recebedor em branco para o BR Code</source>
            <translation>Ciudad del receptor en blanco para el BR Code</translation>
        </message>
        <message>
            <source>Chave PIX em branco para o BR Code</source>
            <translation>Clave PIX en blanco para el BR Code</translation>
        </message>
    </context>
    <context>
        <name>JsonPix</name>
        <message>
            <source>Resposta do PSP inválida em %1: o campo %2 tem tipo inesperado.</source>
            <translation>Respuesta del PSP inválida en %1: el campo %2 tiene un tipo inesperado.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: o corpo não é um objeto JSON.</source>
            <translation>Respuesta del PSP inválida en %1: el cuerpo no es un objeto JSON.</translation>
        </message>
    </context>
    <context>
        <name>PSPItau</name>
        <message>
            <source>Erro HTTP: %1, Metodo: %2, URL: %3</source>
            <translation>Error HTTP: %1, Método: %2, URL: %3</translation>
        </message>
        <message>
            <source>Endereço do PSP não configurado para o ambiente %1.</source>
            <translation>Dirección del PSP no configurada para el entorno %1.</translation>
        </message>
        <message>
            <source>de produção</source>
            <translation>de producción</translation>
        </message>
        <message>
            <source>de testes</source>
            <translation>de pruebas</translation>
        </message>
        <message>
            <source>Erro de Autenticação: o token do PSP tem caracteres de controle.</source>
            <translation>Error de autenticación: el token del PSP tiene caracteres de control.</translation>
        </message>
        <message>
            <source>Erro de Autenticação: validade do token (expires_in) não positiva.</source>
            <translation>Error de autenticación: validez del token (expires_in) no positiva.</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>Componente PSP no asignado</translation>
        </message>
        <message>
            <source>Propriedade %1 não atribuida</source>
            <translation>Propiedad %1 no asignada</translation>
        </message>
        <message>
            <source>Chave privada do certificado não carregada</source>
            <translation>Clave privada del certificado no cargada</translation>
        </message>
        <message>
            <source>Falha ao assinar a requisição de certificado</source>
            <translation>Falla al firmar la solicitud de certificado</translation>
        </message>
        <message>
            <source>Token temporário com caracteres de controle.</source>
            <translation>Token temporal con caracteres de control.</translation>
        </message>
    </context>
    <context>
        <name>PixBoleto</name>
        <message>
            <source>Id da Location inválido: &quot;%1&quot;</source>
            <translation>Id de la Location inválido: &quot;%1&quot;</translation>
        </message>
    </context>
    <context>
        <name>PixCDLoc</name>
        <message>
            <source>MCC fora da Faixa, 0100-9999</source>
            <translation>MCC fuera del rango, 0100-9999</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>Componente PSP no asignado</translation>
        </message>
        <message>
            <source>Nome do Recebedor não informado&#xd;&#xa;</source>
            <translation>Nombre del receptor no informado&#xd;&#xa;</translation>
        </message>
        <message>
            <source>Cidade do Recebedor não informada&#xd;&#xa;</source>
            <translation>Ciudad del receptor no informada&#xd;&#xa;</translation>
        </message>
        <message>
            <source>Chave Pix não informada&#xd;&#xa;</source>
            <translation>Clave Pix no informada&#xd;&#xa;</translation>
        </message>
    </context>
    <context>
        <name>PixCDPSP</name>
        <message>
            <source>Chave Inválida: %1</source>
            <translation>Clave inválida: %1</translation>
        </message>
        <message>
            <source>Componente PSP não atribuido</source>
            <translation>Componente PSP no asignado</translation>
        </message>
        <message>
            <source>Erro de Autenticação: o token informado tem caracteres de controle.</source>
            <translation>Error de autenticación: el token informado tiene caracteres de control.</translation>
        </message>
        <message>
            <source>Método %1 não implementado na Classe %2</source>
            <translation>Método %1 no implementado en la clase %2</translation>
        </message>
    </context>
    <context>
        <name>PixCobrancas</name>
        <message>
            <source>Resposta do PSP em %1 é de outra cobrança: txid &quot;%2&quot; em vez de &quot;%3&quot;.</source>
            <translation>La respuesta del PSP en %1 es de otro cobro: txid &quot;%2&quot; en lugar de &quot;%3&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP em %1 lista um pagamento de outra cobrança: txid &quot;%2&quot; em vez de &quot;%3&quot;.</source>
            <translation>La respuesta del PSP en %1 lista un pago de otro cobro: txid &quot;%2&quot; en lugar de &quot;%3&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: pixCopiaECola recusado (%2).</source>
            <translation>Respuesta del PSP inválida en %1: pixCopiaECola rechazado (%2).</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: status desconhecido &quot;%2&quot;.</source>
            <translation>Respuesta del PSP inválida en %1: status desconocido &quot;%2&quot;.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: o campo pix tem tipo inesperado.</source>
            <translation>Respuesta del PSP inválida en %1: el campo pix tiene un tipo inesperado.</translation>
        </message>
        <message>
            <source>CPF do devedor inválido (%1)</source>
            <translation>CPF del deudor inválido (%1)</translation>
        </message>
        <message>
            <source>CNPJ do devedor inválido (%1)</source>
            <translation>CNPJ del deudor inválido (%1)</translation>
        </message>
        <message>
            <source>Devedor sem CPF ou CNPJ: o PSP exige um dos dois com o nome</source>
            <translation>Deudor sin CPF o CNPJ: el PSP exige uno de los dos con el nombre</translation>
        </message>
        <message>
            <source>Nome do devedor com %1 caracteres: de 1 a 200</source>
            <translation>Nombre del deudor con %1 caracteres: de 1 a 200</translation>
        </message>
    </context>
    <context>
        <name>PixFuncoes</name>
        <message>
            <source>Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ</source>
            <translation>Si se informa el nombre del deudor, es necesario informar CPF o CNPJ</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida: a cobrança veio sem pixCopiaECola e sem Location.</source>
            <translation>Respuesta del PSP inválida: el cobro vino sin pixCopiaECola y sin Location.</translation>
        </message>
    </context>
    <context>
        <name>PixLocation</name>
        <message>
            <source>Resposta do PSP inválida em %1: a Location veio sem id ou sem endereço.</source>
            <translation>Respuesta del PSP inválida en %1: la Location vino sin id o sin dirección.</translation>
        </message>
        <message>
            <source>Resposta do PSP em %1 é de outra Location: id %2 em vez de %3.</source>
            <translation>La respuesta del PSP en %1 es de otra Location: id %2 en lugar de %3.</translation>
        </message>
        <message>
            <source>Resposta do PSP inválida em %1: txid &quot;%2&quot; da Location não é o de uma cobrança.</source>
            <translation>Respuesta del PSP inválida en %1: el txid &quot;%2&quot; de la Location no es el de un cobro.</translation>
        </message>
    </context>
    <context>
        <name>Validadores</name>
        <message>
            <source>UF inválida: %1</source>
            <translation>UF inválida: %1</translation>
        </message>
        <message>
            <source>caractere fora do ASCII imprimível</source>
            <translation>carácter fuera del ASCII imprimible</translation>
        </message>
        <message>
            <source>sem o CRC16 no fim</source>
            <translation>sin el CRC16 al final</translation>
        </message>
        <message>
            <source>CRC16 %1 em vez de %2</source>
            <translation>CRC16 %1 en lugar de %2</translation>
        </message>
        <message>
            <source>campos mal formados</source>
            <translation>campos mal formados</translation>
        </message>
        <message>
            <source>não começa pelo indicador de formato 000201</source>
            <translation>no comienza por el indicador de formato 000201</translation>
        </message>
        <message>
            <source>sem a conta PIX (campo 26)</source>
            <translation>sin la cuenta PIX (campo 26)</translation>
        </message>
        <message>
            <source>a conta PIX não tem chave nem URL</source>
            <translation>la cuenta PIX no tiene clave ni URL</translation>
        </message>
        <message>
            <source>falta o campo %1</source>
            <translation>falta el campo %1</translation>
        </message>
        <message>
            <source>moeda não é o real</source>
            <translation>la moneda no es el real</translation>
        </message>
        <message>
            <source>campo 62 mal formado</source>
            <translation>campo 62 mal formado</translation>
        </message>
        <message>
            <source>txid inválido para uma cobrança (%1): são de 26 a 35 letras e dígitos</source>
            <translation>txid inválido para un cobro (%1): son de 26 a 35 letras y dígitos</translation>
        </message>
        <message>
            <source>%1 inválido para o PIX (%2): positivo e com no máximo 13 caracteres</source>
            <translation>%1 inválido para el PIX (%2): positivo y con como máximo 13 caracteres</translation>
        </message>
    </context>
    <context>
        <name>AdiantamentoRegras</name>
        <message>
            <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
            <translation>ATENCIÓN: ¡Es necesario deshacer las liquidaciones de esta Orden de Compra para incluir o modificar Anticipo(s)! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Este adiantamento está vinculado ao Título a Pagar Chave: %1. Valor, Data Pagamento e Favorecido não podem ser alterados! </source>
            <translation>ATENCIÓN: Este anticipo está vinculado al Título a Pagar Clave: %1. ¡Valor, Fecha de Pago y Beneficiario no pueden modificarse! </translation>
        </message>
        <message>
            <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
            <translation>¡Para ICMS de COMPRA, es necesario que los datos del Beneficiario estén completados correctamente! </translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro de Plan de Cuentas! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
            <translation>ATENCIÓN: ¡Banco inexistente o no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Nome do Favorecido não informado! </source>
            <translation>ATENCIÓN: ¡Nombre del Beneficiario no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Agência do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Agencia del Beneficiario no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Cuenta Corriente del Beneficiario no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Dígito da Conta Corrente do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Dígito de la Cuenta Corriente del Beneficiario no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Tipo Chave Pix do Favorecido não informada </source>
            <translation>ATENCIÓN: Tipo de Clave Pix del Beneficiario no informado </translation>
        </message>
        <message>
            <source>ATENÇÃO: Chave Pix do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Clave Pix del Beneficiario no informada! </translation>
        </message>
        <message>
            <source>Padrão tipo chave E-mail está incorreto! Por favor, verifique!</source>
            <translation>¡El formato de la clave tipo E-mail es incorrecto! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!</source>
            <translation>¡El formato de la clave tipo CPF/CNPJ es incorrecto! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Padrão tipo chave Telefone está incorreto! Por favor, verifique!</source>
            <translation>¡El formato de la clave tipo Teléfono es incorrecto! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).&#xd;Titulo a Pagar Chave: %1</source>
            <translation>Este anticipo no puede borrarse, pues está vinculado a un Título a Pagar Dado de Baja (Liquidado).&#xd;Título a Pagar Clave: %1</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar.&#xd;Titulo a Pagar Chave: %1</source>
            <translation>Este anticipo no puede borrarse, pues está vinculado a un Título a Pagar.&#xd;Título a Pagar Clave: %1</translation>
        </message>
        <message>
            <source>Este adiantamento está vinculado ao Título a Pagar Chave: %1, que não tem pagamentos.&#xd;Deseja excluir o título junto com o adiantamento?</source>
            <translation>Este anticipo está vinculado al Título a Pagar Clave: %1, que no tiene pagos.&#xd;¿Desea borrar el título junto con el anticipo?</translation>
        </message>
        <message>
            <source>Este adiantamento não pode ser excluído, pois o Título a Pagar Chave: %1 tem pagamentos (%2).</source>
            <translation>Este anticipo no puede borrarse, pues el Título a Pagar Clave: %1 tiene pagos (%2).</translation>
        </message>
    </context>
    <context>
        <name>AdiantamentosOrdem</name>
        <message>
            <source>este adiantamento</source>
            <translation>este anticipo</translation>
        </message>
        <message>
            <source>Deseja incluir no cadastro de contas correntes?</source>
            <translation>¿Desea incluir en el registro de cuentas corrientes?</translation>
        </message>
        <message>
            <source>pagamento bancário</source>
            <translation>pago bancario</translation>
        </message>
        <message>
            <source>baixa por fatura</source>
            <translation>baja por factura</translation>
        </message>
        <message>
            <source>baixa por fatura em aprovação</source>
            <translation>baja por factura en aprobación</translation>
        </message>
        <message>
            <source>compensação com adiantamento</source>
            <translation>compensación con anticipo</translation>
        </message>
        <message>
            <source>transação de baixa</source>
            <translation>transacción de baja</translation>
        </message>
        <message>
            <source>pagamento estornado</source>
            <translation>pago revertido</translation>
        </message>
        <message>
            <source>pagamento eletrônico</source>
            <translation>pago electrónico</translation>
        </message>
        <message>
            <source>ressarcimento do adiantamento</source>
            <translation>reembolso del anticipo</translation>
        </message>
        <message>
            <source>adiantamento de viagem</source>
            <translation>anticipo de viaje</translation>
        </message>
    </context>
    <context>
        <name>FichaAdiantamento</name>
        <message>
            <source>Adiantamento Ordem Compra Matéria-Prima</source>
            <translation>Anticipo Orden de Compra Materia Prima</translation>
        </message>
    </context>
    <context>
        <name>ReciboAdiantamento</name>
        <message>
            <source>Recibo</source>
            <translation>Recibo</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraAdiantamento</name>
        <message>
            <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
            <translation>¡Atención! ¡La Cuenta Corriente del Beneficiario está Inactiva en el Registro de Proveedor! No puede utilizarse, por favor verifique.</translation>
        </message>
        <message>
            <source>Este Banco não existe!</source>
            <translation>¡Este Banco no existe!</translation>
        </message>
        <message>
            <source>Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor, preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!</source>
            <translation>¡No es posible utilizar esta Forma de Pago porque el Proveedor %1 tiene la Preferencia de Pago y los Datos Bancarios incompletos! ¡Por favor, complete esta información en el Registro de la Entidad / Proveedor para continuar!</translation>
        </message>
        <message>
            <source>Atenção! Nome do Favorecido não informado!</source>
            <translation>¡Atención! ¡Nombre del Beneficiario no informado!</translation>
        </message>
        <message>
            <source>Atenção! Tipo Chave Pix do Favorecido não informada!</source>
            <translation>¡Atención! ¡Tipo de Clave Pix del Beneficiario no informado!</translation>
        </message>
        <message>
            <source>Atenção! Chave Pix do Favorecido não informada!</source>
            <translation>¡Atención! ¡Clave Pix del Beneficiario no informada!</translation>
        </message>
        <message>
            <source>Atenção! Banco do Favorecido não informado!</source>
            <translation>¡Atención! ¡Banco del Beneficiario no informado!</translation>
        </message>
        <message>
            <source>Atenção! Agência do Favorecido não informado!</source>
            <translation>¡Atención! ¡Agencia del Beneficiario no informada!</translation>
        </message>
        <message>
            <source>Atenção! Conta Corrente do Favorecido não informado!</source>
            <translation>¡Atención! ¡Cuenta Corriente del Beneficiario no informada!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Conta Corrente do Favorecido não informado!</source>
            <translation>¡Atención! ¡Dígito de la Cuenta Corriente del Beneficiario no informado!</translation>
        </message>
        <message>
            <source>Atenção! O Pecuarista não possui Cadastro de Fornecedor! A conta não foi atualizada no Cadastro do Fornecedor.</source>
            <translation>¡Atención! ¡El Ganadero no tiene Registro de Proveedor! La cuenta no fue actualizada en el Registro del Proveedor.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContaFavorecido</name>
        <message>
            <source>Este Banco não existe!</source>
            <translation>¡Este Banco no existe!</translation>
        </message>
        <message>
            <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
            <translation>¡Atención! ¡La Cuenta Corriente del Beneficiario está Inactiva en el Registro de Proveedor! No puede utilizarse, por favor verifique.</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraContasBancarias</name>
        <message>
            <source>esta conta bancária do acerto</source>
            <translation>esta cuenta bancaria de la liquidación</translation>
        </message>
        <message>
            <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
            <translation>¿Desea realmente borrar la cuenta bancaria del beneficiario seleccionada?</translation>
        </message>
        <message>
            <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
            <translation>ATENCIÓN: ¡Banco inexistente o no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Nome do Favorecido não informado! </source>
            <translation>ATENCIÓN: ¡Nombre del Beneficiario no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Agência do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Agencia del Beneficiario no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
            <translation>ATENCIÓN: ¡Cuenta Corriente del Beneficiario no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Esta conta bancária já está vinculada à Ordem de Compra! </source>
            <translation>ATENCIÓN: ¡Esta cuenta bancaria ya está vinculada a la Orden de Compra! </translation>
        </message>
        <message>
            <source>Corrente</source>
            <translation>Corriente</translation>
        </message>
        <message>
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
    </context>
    <context>
        <name>Reprogramacao</name>
        <message>
            <source>É obrigatório informar a Nova Data de Abate!</source>
            <translation>¡Es obligatorio informar la Nueva Fecha de Faena!</translation>
        </message>
        <message>
            <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
            <translation>¡La Nueva Fecha de Faena no puede ser anterior a HOY!</translation>
        </message>
        <message>
            <source>É obrigatório informar a Data Embarque!</source>
            <translation>¡Es obligatorio informar la Fecha de Embarque!</translation>
        </message>
        <message>
            <source>A Data Embarque não pode ser menor que HOJE!</source>
            <translation>¡La Fecha de Embarque no puede ser anterior a HOY!</translation>
        </message>
        <message>
            <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
            <translation>¡Operación no permitida! ¡La Faena de la Orden de Compra ya fue iniciada!</translation>
        </message>
        <message>
            <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
            <translation>¡Operación no permitida! ¡La Negociación de Mercado Futuro ya fue aceptada por el productor!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraFecharPrevisaoEscala</name>
        <message>
            <source>É Necessário informar a Data do Abate!</source>
            <translation>¡Es Necesario informar la Fecha de Faena!</translation>
        </message>
        <message>
            <source>Deseja Fechar a Previsão da Escala de Abate?</source>
            <translation>¿Desea Cerrar la Previsión de la Escala de Faena?</translation>
        </message>
        <message>
            <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
            <translation>¿Desea Reabrir la Previsión de la Escala de Faena?</translation>
        </message>
        <message>
            <source>Não possui ordem de compra para esta data informada!</source>
            <translation>¡No hay orden de compra para la fecha informada!</translation>
        </message>
        <message>
            <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
            <translation>¡Es Necesario que todas las Órdenes de Compra estén cerradas, aprobadas o recibidas! </translation>
        </message>
        <message>
            <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
            <translation>¡No se permite reabrir la previsión de faena, pues la escala ya está cerrada! </translation>
        </message>
        <message>
            <source>Erro ao Fechar Escala: %1</source>
            <translation>Error al Cerrar Escala: %1</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraReprogramar</name>
        <message>
            <source>Deseja mover a ordem de compra para nova data informada?</source>
            <translation>¿Desea mover la orden de compra a la nueva fecha informada?</translation>
        </message>
        <message>
            <source>Falha ao Reprogramar a Ordem de Compra!&#xd;Erro: %1</source>
            <translation>¡Falla al Reprogramar la Orden de Compra!&#xd;Error: %1</translation>
        </message>
    </context>
    <context>
        <name>LiberacaoFaturamento</name>
        <message>
            <source>&#xd;Processo Interrompido</source>
            <translation>&#xd;Proceso Interrumpido</translation>
        </message>
        <message>
            <source>Atenção! Ordem de Compra não liberada para acerto, verifique na aba Preço Contratual.</source>
            <translation>¡Atención! Orden de Compra no liberada para liquidación, verifique en la pestaña Precio Contractual.</translation>
        </message>
        <message>
            <source>Operação não permitida! Não existe negociação de desconto cadastrada para a &#xd;Espécie: %1&#xd;Classificação: %2&#xd;Tipificação: %3&#xd;Qualidade: %4</source>
            <translation>¡Operación no permitida! No existe negociación de descuento registrada para la &#xd;Especie: %1&#xd;Clasificación: %2&#xd;Tipificación: %3&#xd;Calidad: %4</translation>
        </message>
        <message>
            <source>Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.</source>
            <translation>Existe Clasificación sin Valor Unitario completado o con Valor Unitario menor o igual a cero.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Espécie Nota Preenchida.</source>
            <translation>Existe Clasificación sin Especie Nota completada.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Espécie Pauta Preenchida.</source>
            <translation>Existe Clasificación sin Especie Pauta completada.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Desconto Preenchido.</source>
            <translation>Existe Clasificación sin Descuento completado.</translation>
        </message>
        <message>
            <source>Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.</source>
            <translation>Existe Clasificación sin Peso Neto completado o con Peso Neto menor o igual a cero.</translation>
        </message>
        <message>
            <source>Quantidades divergentes entre peso vivo e peso morto da Espécie %1.</source>
            <translation>Cantidades divergentes entre peso vivo y peso muerto de la Especie %1.</translation>
        </message>
        <message>
            <source>É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!</source>
            <translation>¡Es necesario informar el Valor de la Comisión para poder liberar la Orden de Compra para Facturación!</translation>
        </message>
        <message>
            <source>Existe Espécie Pauta diferente da Espécie Abatida.</source>
            <translation>Existe Especie Pauta diferente de la Especie Faenada.</translation>
        </message>
        <message>
            <source>Tipificação das Pesagens não informada.</source>
            <translation>Tipificación de los Pesajes no informada.</translation>
        </message>
        <message>
            <source>Deseja liberar a ordem de compra para o faturamento?</source>
            <translation>¿Desea liberar la orden de compra para la facturación?</translation>
        </message>
        <message>
            <source>Deseja desfazer a liberação da ordem de compra para o faturamento?</source>
            <translation>¿Desea deshacer la liberación de la orden de compra para la facturación?</translation>
        </message>
    </context>
    <context>
        <name>LoteAbateCalculo</name>
        <message>
            <source>Informe um valor!</source>
            <translation>¡Informe un valor!</translation>
        </message>
        <message>
            <source>O valor não pode ser negativo!</source>
            <translation>¡El valor no puede ser negativo!</translation>
        </message>
        <message>
            <source>Informe um número inteiro!</source>
            <translation>¡Informe un número entero!</translation>
        </message>
        <message>
            <source>O valor aceita no máximo %1 casas decimais!</source>
            <translation>¡El valor acepta como máximo %1 decimales!</translation>
        </message>
        <message>
            <source>O desconto não pode ser maior que o peso!</source>
            <translation>¡El descuento no puede ser mayor que el peso!</translation>
        </message>
        <message>
            <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
            <translation>¡Atención! ¡No existe Destino configurado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
        </message>
        <message>
            <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
            <translation>¡Atención! ¡No existe Destino configurado para Animales Muertos en Secuestro en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
        </message>
        <message>
            <source>&quot;Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
            <translation>&quot;¡Atención! ¡La cantidad de animales muertos en secuestro no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
        </message>
        <message>
            <source>&quot;Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
            <translation>&quot;¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
        </message>
        <message>
            <source>&quot;Operação não permitida! Quantidade de animais Pesadas(%1) ultrapassou a quantidade Recebida(%2)!</source>
            <translation>&quot;¡Operación no permitida! ¡Cantidad de animales Pesados(%1) superó la cantidad Recibida(%2)!</translation>
        </message>
        <message>
            <source>Quantidade maior que a permitida! </source>
            <translation>¡Cantidad mayor que la permitida! </translation>
        </message>
    </context>
    <context>
        <name>LoteAbateDados</name>
        <message>
            <source>&quot;Altera Escala do Abate&quot;</source>
            <translation>&quot;Modifica Escala de Faena&quot;</translation>
        </message>
        <message>
            <source>A gravação não confere a versão do registro (:%1)</source>
            <translation>La grabación no compara la versión del registro (:%1)</translation>
        </message>
        <message>
            <source>Esta Ordem de Compra já foi recebida.&#xd;Caso deseje incluir um novo lote, faça através do programa %1</source>
            <translation>Esta Orden de Compra ya fue recibida.&#xd;Si desea incluir un nuevo lote, hágalo a través del programa %1</translation>
        </message>
        <message>
            <source>Já existe um Lote Abate lançado para esta Ordem de Compra&#xd;Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, através do programa %1</source>
            <translation>Ya existe un Lote de Faena registrado para esta Orden de Compra&#xd;Si desea incluir un nuevo lote, solo será posible después de la Recepción del Ganado, a través del programa %1</translation>
        </message>
        <message>
            <source>Atenção!! &#xd;&#xd;Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.</source>
            <translation>¡¡Atención!! &#xd;&#xd;Este lote no puede liberarse para la facturación, pues no fue cerrado en la Faena.</translation>
        </message>
        <message>
            <source>Atenção!! O Lote já foi encerrado.</source>
            <translation>¡¡Atención!! El Lote ya fue cerrado.</translation>
        </message>
        <message>
            <source>Atenção!&#xd;&#xd;Existe Curral não alocado para o Abate:&#xd;%1&#xd;&#xd;Verifique a Escala do Abate!</source>
            <translation>¡Atención!&#xd;&#xd;Existe Corral no asignado para la Faena:&#xd;%1&#xd;&#xd;¡Verifique la Escala de Faena!</translation>
        </message>
        <message>
            <source>Confirma o cancelamento do Lote %1?</source>
            <translation>¿Confirma la cancelación del Lote %1?</translation>
        </message>
        <message>
            <source>Confirma o retono do Lote %1?</source>
            <translation>¿Confirma el retorno del Lote %1?</translation>
        </message>
        <message>
            <source>Atenção! O Lote %1 foi alterado por outro usuário. Verifique!</source>
            <translation>¡Atención! El Lote %1 fue modificado por otro usuario. ¡Verifique!</translation>
        </message>
        <message>
            <source>Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado para Faturamento!</source>
            <translation>¡Atención! Operación no permitida, ¡los datos de la negociación no pueden modificarse con el Lote Liberado para Facturación!</translation>
        </message>
        <message>
            <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
            <translation>¡Atención! No es posible modificar la información pues el lote ya fue liberado para la Facturación. Por favor, verifique.</translation>
        </message>
        <message>
            <source>Atenção! O preço desta linha foi alterado por outro usuário. Verifique!</source>
            <translation>¡Atención! El precio de esta línea fue modificado por otro usuario. ¡Verifique!</translation>
        </message>
        <message>
            <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
            <translation>¡Para modificar el Valor unitario, es necesario informar la Justificación! </translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheJustificativa</name>
        <message>
            <source>É necessário informar a Justificativa! </source>
            <translation>¡Es necesario informar la Justificación! </translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraLotesAbate</name>
        <message>
            <source>Não há dados para impressão do relatório!</source>
            <translation>¡No hay datos para la impresión del informe!</translation>
        </message>
        <message>
            <source>ABATIDO</source>
            <translation>FAENADO</translation>
        </message>
        <message>
            <source>CURRAL</source>
            <translation>CORRAL</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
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
            <translation>¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>¡El Código seleccionado no es un ganadero válido! </translation>
        </message>
        <message>
            <source>Informe o pecuarista!!</source>
            <translation>¡¡Informe el ganadero!!</translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: %1</source>
            <translation>¡Atención! ¡Propiedad Rural Bloqueada!&#xd;Motivo: %1</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraVinculoRecebimento</name>
        <message>
            <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
            <translation>¡Operación no permitida! ¡Orden de Compra Liberada para Facturación!</translation>
        </message>
        <message>
            <source>Informe a Ordem de Recebimento!</source>
            <translation>¡Informe la Orden de Recepción!</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraDocumentos</name>
        <message>
            <source>Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?</source>
            <translation>¿Desea enviar la Orden de Compra %1 por e-mail al Proveedor?</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>É necessário configurar o mail do comprador.</source>
            <translation>Es necesario configurar el e-mail del comprador.</translation>
        </message>
        <message>
            <source>É necessário configurar o mail do fornecedor %1.</source>
            <translation>Es necesario configurar el e-mail del proveedor %1.</translation>
        </message>
        <message>
            <source>Problemas no envio do e-mail...</source>
            <translation>Problemas en el envío del e-mail...</translation>
        </message>
        <message>
            <source>Problemas no envio do e-mail do fornecedor ...</source>
            <translation>Problemas en el envío del e-mail del proveedor ...</translation>
        </message>
    </context>
    <context>
        <name>TF_GeraPesagemCarcaca</name>
        <message>
            <source>Lote Abate %1 não encontrado!</source>
            <translation>¡Lote de Faena %1 no encontrado!</translation>
        </message>
        <message>
            <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2</source>
            <translation>¡Atención! ¡Clasificación de Pesaje no encontrada! Especie: %1 Peso: %2</translation>
        </message>
    </context>
    <context>
        <name>TF_ReclassificacaoPesagens</name>
        <message>
            <source>o registro de pesagem da carcaça %1</source>
            <translation>el registro de pesaje de la canal %1</translation>
        </message>
        <message>
            <source>Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
            <translation>¡Atención! ¡Clasificación de Pesaje no encontrada! Especie: %1 Peso: %2 Empresa: %3</translation>
        </message>
        <message>
            <source>Atenção! O Lote não pode ser encerrado: os currais têm %1 animal(is) morto(s) em viagem e as pesagens têm %2. Verifique!</source>
            <translation>¡Atención! El Lote no puede cerrarse: los corrales tienen %1 animal(es) muerto(s) en viaje y los pesajes tienen %2. ¡Verifique!</translation>
        </message>
    </context>
    <context>
        <name>RegistroAlterado</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, %1 foi alterado ou excluído por outro usuário!&#xd;Feche e abra a janela para ver o que foi gravado.</source>
            <translation>¡ATENCIÓN! Operación Cancelada, %1 fue modificado o eliminado por otro usuario!&#xd;Cierre y abra la ventana para ver lo que se grabó.</translation>
        </message>
    </context>
    <context>
        <name>ContratoDados</name>
        <message>
            <source>Atenção! Acerto liberado!</source>
            <translation>¡Atención! ¡Liquidación liberada!</translation>
        </message>
        <message>
            <source>Atenção! É Necessário encerrar o abate para que seja possível incluir Contratos Hedge!</source>
            <translation>¡Atención! ¡Es necesario cerrar la faena para poder incluir Contratos Hedge!</translation>
        </message>
        <message>
            <source>Deseja Excluir o registro?</source>
            <translation>¿Desea eliminar el registro?</translation>
        </message>
        <message>
            <source>Confirma a Liberação do Acerto?</source>
            <translation>¿Confirma la liberación de la liquidación?</translation>
        </message>
        <message>
            <source>Confirma Desfazer a Liberação do Acerto?</source>
            <translation>¿Confirma deshacer la liberación de la liquidación?</translation>
        </message>
        <message>
            <source>Atenção! Não foi localizado contrato vigente em </source>
            <translation>¡Atención! No se encontró un contrato vigente en </translation>
        </message>
        <message>
            <source>Atenção! Indicadores não Localizado!</source>
            <translation>¡Atención! ¡Indicadores no encontrados!</translation>
        </message>
        <message>
            <source>Atenção! O calendário da empresa não tem %1 dia(s) útil(eis) nos 366 dias anteriores à data de abate. Verifique os feriados cadastrados.</source>
            <translation>¡Atención! El calendario de la empresa no tiene %1 día(s) hábil(es) en los 366 días anteriores a la fecha de faena. Verifique los feriados registrados.</translation>
        </message>
        <message>
            <source>Atenção! O peso aplicado em Contratos Hedge é maior que o peso abatido. O peso aplicado aos indicadores foi considerado 0.</source>
            <translation>¡Atención! El peso aplicado en Contratos Hedge es mayor que el peso faenado. El peso aplicado a los indicadores se consideró 0.</translation>
        </message>
        <message>
            <source>Atenção! Todo o peso abatido já está aplicado em Contratos Hedge!</source>
            <translation>¡Atención! ¡Todo el peso faenado ya está aplicado en Contratos Hedge!</translation>
        </message>
        <message>
            <source>Atenção! O Contrato Hedge selecionado não possui saldo disponível!</source>
            <translation>¡Atención! ¡El Contrato Hedge seleccionado no tiene saldo disponible!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPrecoContratual</name>
        <message>
            <source>este contrato da ordem</source>
            <translation>este contrato de la orden</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraCabecalho</name>
        <message>
            <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Asesor Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um assessor valido! </source>
            <translation>¡El Código seleccionado no es un asesor válido! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>¡El Código seleccionado no es un ganadero válido! </translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>Es necesario registrar un Almacén del tipo &quot;Stock de Terceros&quot; para el Ganadero </translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: </source>
            <translation>¡Atención! ¡Propiedad Rural Bloqueada!&#xd;Motivo: </translation>
        </message>
        <message>
            <source>O Código selecionado não é um Funcionário Comprador válido! </source>
            <translation>¡El Código seleccionado no es un Empleado Comprador válido! </translation>
        </message>
        <message>
            <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Comprador está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>Sigla não cadastrada ou inativa!!</source>
            <translation>¡¡Sigla no registrada o inactiva!!</translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>Es necesario registrar un Almacén del Tipo &quot;Stock de Terceros&quot; para el Ganadero </translation>
        </message>
        <message>
            <source>Responsável não encontrado, ou não cadastrado</source>
            <translation>Responsable no encontrado, o no registrado</translation>
        </message>
    </context>
    <context>
        <name>TF_LoginOrdemCompra</name>
        <message>
            <source>Senha e usuário não combinam !</source>
            <translation>¡La contraseña y el usuario no coinciden!</translation>
        </message>
        <message>
            <source>Usuário e Senha não conferem!</source>
            <translation>¡Usuario y Contraseña no coinciden!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhe</name>
        <message>
            <source>&amp;Cartão Assinatura</source>
            <translation>&amp;Tarjeta Firma</translation>
        </message>
        <message>
            <source>Visualizar Cartão de Assinatura</source>
            <translation>Ver Tarjeta de Firma</translation>
        </message>
        <message>
            <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
            <translation>¡Operación no permitida! ¡Ya existe(n) liquidación(es) relacionada(s) con esta Orden de Compra!</translation>
        </message>
        <message>
            <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
            <translation>¡Usuario sin permiso para modificar el Valor y Plazo Negociado! Verifique los permisos en el registro de empleado.</translation>
        </message>
        <message>
            <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
            <translation>Tarjeta de Firma no Adjunta en el Registro del Ganadero</translation>
        </message>
        <message>
            <source>Cartão de Assinatura Expirado em </source>
            <translation>Tarjeta de Firma Vencida el </translation>
        </message>
        <message>
            <source>Cartão de Assinatura Anexado</source>
            <translation>Tarjeta de Firma Adjunta</translation>
        </message>
        <message>
            <source>Cartão de Assinatura não Anexado! Verifique.</source>
            <translation>¡Tarjeta de Firma no Adjunta! Verifique.</translation>
        </message>
        <message>
            <source>Erro ao Carregar o Cartão de Assinatura!</source>
            <translation>¡Error al Cargar la Tarjeta de Firma!</translation>
        </message>
        <message>
            <source>Não foi possível criar a pasta </source>
            <translation>No fue posible crear la carpeta </translation>
        </message>
        <message>
            <source>Nenhum programa abre o arquivo </source>
            <translation>Ningún programa abre el archivo </translation>
        </message>
        <message>
            <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
            <translation>Existe(n) peso(s) divergente(s) en el Pesaje y la Factura de Entrada. ¿Desea Actualizar?</translation>
        </message>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>¡Usuario sin permiso para esta operación!</translation>
        </message>
        <message>
            <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
            <translation>Operación no permitida. ¡La orden de compra ya tiene recepción, elimine la recepción para modificarla!</translation>
        </message>
        <message>
            <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
            <translation>¡Operación Cancelada! Falla al habilitar la Orden de Compra para modificación.</translation>
        </message>
    </context>
    <context>
        <name>ParcelaRegras</name>
        <message>
            <source>Soma do Percentual não deve ultrapassar 100%</source>
            <translation>La suma del Porcentaje no debe superar el 100%</translation>
        </message>
        <message>
            <source>Atenção, Percentual é um campo necessário</source>
            <translation>Atención, Porcentaje es un campo necesario</translation>
        </message>
        <message>
            <source>Percentual com mais de %1 casas decimais: &quot;%2&quot;</source>
            <translation>Porcentaje con más de %1 decimales: &quot;%2&quot;</translation>
        </message>
        <message>
            <source>É necessário cadastrar as Formas de Pagamento! </source>
            <translation>¡Es necesario registrar las Formas de Pago! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
            <translation>¡La suma de los Porcentajes de las Formas de Pago no alcanzó el 100%! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
            <translation>¡La suma de los Porcentajes de las Formas de Pago superó el 100%! </translation>
        </message>
        <message>
            <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!&#xd;Valor Parcela: %3, Caixa Disponível: %4</source>
            <translation>No fue posible cerrar la Orden de Compra, porque el &quot;Valor de la Cuota&quot; con vencimiento %1 superó la &quot;Caja Disponible&quot; para esta fecha en la empresa %2.&#xd;Valor Cuota: %3, Caja Disponible: %4</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Excedido</source>
            <translation>Excedido</translation>
        </message>
    </context>
    <context>
        <name>ItemRegras</name>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Liberado</translation>
        </message>
        <message>
            <source>Ag. Liberação</source>
            <translation>Esp. Liberación</translation>
        </message>
        <message>
            <source>Preço Ok</source>
            <translation>Precio Ok</translation>
        </message>
        <message>
            <source>Preço Dentro da Margem</source>
            <translation>Precio Dentro del Margen</translation>
        </message>
        <message>
            <source>Preço Acima da Margem</source>
            <translation>Precio Encima del Margen</translation>
        </message>
        <message>
            <source>Não existe Cota para esta data! </source>
            <translation>¡No existe Cupo para esta fecha! </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Cota! O Valor à Vista permitido é </source>
            <translation>¡El valor supera el Cupo! El Valor al Contado permitido es </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é </source>
            <translation>¡El valor supera el Cupo! El Valor a Plazo permitido es </translation>
        </message>
        <message>
            <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [</source>
            <translation>¡Atención Alícuota de Comisión no registrada para la Especie! Verifique las Especies informadas en los ítems en el Tipo de Comisión [</translation>
        </message>
        <message>
            <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
            <translation>¡Es necesario registrar la(s) forma(s) de pago para la Orden de Compra!</translation>
        </message>
        <message>
            <source>Não Existe Cota Cadastrada para esta Data!</source>
            <translation>¡No Existe Cupo Registrado para esta Fecha!</translation>
        </message>
        <message>
            <source>O Valor Negociado Ultrapassa o valor da cota </source>
            <translation>El Valor Negociado Supera el valor del cupo </translation>
        </message>
        <message>
            <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
            <translation>¡Es Necesario Hacer la Liberación de Precio para este Lote!</translation>
        </message>
        <message>
            <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
            <translation>¡El valor supera la Liberación de Precio! El Valor al Contado permitido es </translation>
        </message>
        <message>
            <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
            <translation>¡El valor supera la Liberación de Precio! El Valor a Plazo permitido es </translation>
        </message>
    </context>
    <context>
        <name>ItensOrdemCompra</name>
        <message>
            <source>este item</source>
            <translation>este ítem</translation>
        </message>
        <message>
            <source>este preço negociado</source>
            <translation>este precio negociado</translation>
        </message>
        <message>
            <source>ATENÇÃO: Raça não informada! </source>
            <translation>ATENCIÓN: ¡Raza no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Espécie não informada! </source>
            <translation>ATENCIÓN: ¡Especie no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Quantidade não informada! </source>
            <translation>ATENCIÓN: ¡Cantidad no informada! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Média de peso não informada! </source>
            <translation>ATENCIÓN: ¡Peso promedio no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: Valor unitário não informado! </source>
            <translation>ATENCIÓN: ¡Valor unitario no informado! </translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 não pode ser negativo! </source>
            <translation>ATENCIÓN: ¡%1 no puede ser negativo! </translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 aceita no máximo %2 casas decimais! </source>
            <translation>ATENCIÓN: ¡%1 acepta como máximo %2 decimales! </translation>
        </message>
        <message>
            <source>Atenção: Raça não cadastrada!</source>
            <translation>Atención: ¡Raza no registrada!</translation>
        </message>
        <message>
            <source>Atenção: Espécie não cadastrada!</source>
            <translation>Atención: ¡Especie no registrada!</translation>
        </message>
        <message>
            <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
            <translation>Atención: La especie informada ya fue registrada para esta orden de compra.</translation>
        </message>
        <message>
            <source>É necessário informar uma Justificativa para a inclusão do item!</source>
            <translation>¡Es necesario informar una Justificación para la inclusión del ítem!</translation>
        </message>
        <message>
            <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
            <translation>¡Atención! ¡No existe clasificación de pesaje para la Especie Informada!</translation>
        </message>
        <message>
            <source>Atenção! Item bloqueado: somente Quantidade, Valor Unitário, Forma de Pagamento e Justificativa podem ser alterados.</source>
            <translation>¡Atención! Ítem bloqueado: solo Cantidad, Valor Unitario, Forma de Pago y Justificación pueden modificarse.</translation>
        </message>
        <message>
            <source>Atenção! Espécie </source>
            <translation>¡Atención! Especie </translation>
        </message>
        <message>
            <source> não localizada na Tabela de Preço Originação </source>
            <translation> no encontrada en la Tabla de Precio Originación </translation>
        </message>
        <message>
            <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
            <translation>¡Atención! Especie no informada en &quot;Precios Negociados&quot;</translation>
        </message>
        <message>
            <source>ATENÇÃO: %1 grande demais: o total da ordem passaria do limite! </source>
            <translation>ATENCIÓN: ¡%1 demasiado grande: el total de la orden superaría el límite! </translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Média de Peso</source>
            <translation>Promedio de Peso</translation>
        </message>
        <message>
            <source>Valor Arroba</source>
            <translation>Valor Unitario</translation>
        </message>
    </context>
    <context>
        <name>FormasPagamentoOrdem</name>
        <message>
            <source>esta forma de pagamento</source>
            <translation>esta forma de pago</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xa;Ordem de Compra Faturada!</source>
            <translation>¡Operación no Permitida!&#xa;¡Orden de Compra Facturada!</translation>
        </message>
        <message>
            <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
            <translation>¡La Fecha del Pago no puede ser anterior a la Fecha de Faena!</translation>
        </message>
        <message>
            <source>Informe a espécie corretamente !</source>
            <translation>¡Informe la especie correctamente!</translation>
        </message>
        <message>
            <source>Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 dias de prazo e o Prazo Mínimo negociado é de %2 dias</source>
            <translation>¡Atención! Forma de Pago no permitida. Esta forma de pago tiene %1 días de plazo y el Plazo Mínimo negociado es de %2 días</translation>
        </message>
        <message>
            <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
            <translation>¡La fecha informada deberá ser mayor que %1 días! Por favor, verifique la configuración en los Parámetros Financieros, pestaña Vencimientos. </translation>
        </message>
        <message>
            <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
            <translation>¡Para la cuenta contable %1 la fecha informada deberá ser mayor que %2 días! Por favor, verifique la configuración en los Parámetros Financieros, pestaña Vencimientos.</translation>
        </message>
        <message>
            <source>A forma de pagamento nao será gravada!&#xa;</source>
            <translation>¡La forma de pago no se grabará!&#xa;</translation>
        </message>
        <message>
            <source>Soma do Percentual não deve ultrapassar 100%</source>
            <translation>La suma del Porcentaje no debe superar el 100%</translation>
        </message>
        <message>
            <source>Atenção, Espécie é um campo necessário</source>
            <translation>Atención, Especie es un campo necesario</translation>
        </message>
        <message>
            <source>As formas de pagamento da ordem foram alteradas por outro usuário. Reabra a ordem.</source>
            <translation>Las formas de pago de la orden fueron modificadas por otro usuario. Vuelva a abrir la orden.</translation>
        </message>
    </context>
    <context>
        <name>TF_DisponibilidadeCaixaDetalhe</name>
        <message>
            <source>A Data Base não pode ser menor que a data de hoje!</source>
            <translation>¡La Fecha Base no puede ser anterior a la fecha de hoy!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
        <message>
            <source>É necessário informar a Espécie Gado!</source>
            <translation>¡Es necesario informar la Especie de Ganado!</translation>
        </message>
        <message>
            <source>Não existem registros a serem gerado(s).</source>
            <translation>No existen registros para generar.</translation>
        </message>
        <message>
            <source>Existem %1 registro(s) a ser(em) gerados. Deseja continuar?</source>
            <translation>Existen %1 registro(s) para generar. ¿Desea continuar?</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraItens</name>
        <message>
            <source>Atenção! Esta espécie </source>
            <translation>¡Atención! Esta especie </translation>
        </message>
        <message>
            <source> está inativado no sistema!</source>
            <translation> está inactivada en el sistema.</translation>
        </message>
        <message>
            <source>Atenção! Espécie não informada em &quot;Preços Negociados&quot;</source>
            <translation>¡Atención! Especie no informada en &quot;Precios Negociados&quot;</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalheFormaPagamento</name>
        <message>
            <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
            <translation>¡La Fecha del Pago no puede ser anterior a la Fecha de Faena!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraDetalhePrecosNegociados</name>
        <message>
            <source>Atenção! Não é possível alterar a negociação existem itens lançados!</source>
            <translation>¡Atención! No es posible modificar la negociación, existen ítems cargados.</translation>
        </message>
        <message>
            <source>Atenção! Informe um valor negociado maior ou igual a zero!</source>
            <translation>¡Atención! ¡Informe un valor negociado mayor o igual a cero!</translation>
        </message>
        <message>
            <source>Atenção! Preços negociados não informados!</source>
            <translation>¡Atención! ¡Precios negociados no informados!</translation>
        </message>
        <message>
            <source>Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia </source>
            <translation>¡Atención! El plazo de pago debe ser mayor o igual a 1 día </translation>
        </message>
    </context>
    <context>
        <name>TabelaDescontoOrdem</name>
        <message>
            <source>este percentual de desconto</source>
            <translation>este porcentaje de descuento</translation>
        </message>
        <message>
            <source>Informe o % Desconto!</source>
            <translation>¡Informe el % Descuento!</translation>
        </message>
        <message>
            <source>O % Desconto deve estar entre 0 e 100!</source>
            <translation>¡El % Descuento debe estar entre 0 y 100!</translation>
        </message>
        <message>
            <source>O % Desconto aceita no máximo 4 casas decimais!</source>
            <translation>¡El % Descuento acepta como máximo 4 decimales!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompra</name>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
            <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta Orden de Compra está Aprobada!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
            <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta Orden de Compra está Cancelada!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
            <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta Orden de Compra está Calculada!</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
            <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta Orden de Compra no puede modificarse porque ya fue recibida!</translation>
        </message>
        <message>
            <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
            <translation>¡ATENCIÓN! La propiedad rural informada no pertenece a este productor.</translation>
        </message>
        <message>
            <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.&#xd;Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
            <translation>ATENCIÓN: No será posible reabrir esta orden de compra, porque tiene planificación de transporte finalizada.&#xd;Para realizar esta operación será necesario deshacer la finalización de la(s) planificación(es) de transporte de esta orden de compra.</translation>
        </message>
        <message>
            <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
            <translation>Atención Informe la Justificación de la Negociación Encima de la Tabla de Precios</translation>
        </message>
        <message>
            <source>Usuário sem permissão para esta operação!</source>
            <translation>¡Usuario sin permiso para esta operación!</translation>
        </message>
        <message>
            <source>Contribuinte Individual</source>
            <translation>Contribuyente Individual</translation>
        </message>
        <message>
            <source>Segurado Especial</source>
            <translation>Asegurado Especial</translation>
        </message>
        <message>
            <source>Não Informado</source>
            <translation>No Informado</translation>
        </message>
        <message>
            <source>Aceita</source>
            <translation>Aceptada</translation>
        </message>
        <message>
            <source>Recusada</source>
            <translation>Rechazada</translation>
        </message>
        <message>
            <source>Pendente</source>
            <translation>Pendiente</translation>
        </message>
        <message>
            <source>Fechada</source>
            <translation>Cerrada</translation>
        </message>
        <message>
            <source>Recebida</source>
            <translation>Recibida</translation>
        </message>
        <message>
            <source>Calculada</source>
            <translation>Calculada</translation>
        </message>
        <message>
            <source>Aprovada</source>
            <translation>Aprobada</translation>
        </message>
        <message>
            <source>Cancelada</source>
            <translation>Cancelada</translation>
        </message>
        <message>
            <source>O.C: Nº </source>
            <translation>O.C: Nº </translation>
        </message>
        <message>
            <source>Pec: </source>
            <translation>Gan: </translation>
        </message>
        <message>
            <source>Ass: </source>
            <translation>Ase: </translation>
        </message>
        <message>
            <source>Cabeças: </source>
            <translation>Cabezas: </translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Liberado</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Bloqueado</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>En Análisis</translation>
        </message>
        <message>
            <source>Não Solicitado</source>
            <translation>No Solicitado</translation>
        </message>
        <message>
            <source>Mercado Futuro</source>
            <translation>Mercado Futuro</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraPesquisa</name>
        <message>
            <source>&lt;Todas&gt;</source>
            <translation>&lt;Todas&gt;</translation>
        </message>
        <message>
            <source>O Código selecionado não é um assessor válido! </source>
            <translation>¡El Código seleccionado no es un asesor válido! </translation>
        </message>
        <message>
            <source>O Código selecionado não é um pecuarista válido! </source>
            <translation>¡El Código seleccionado no es un ganadero válido! </translation>
        </message>
    </context>
    <context>
        <name>ValidacaoOrdem</name>
        <message>
            <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
            <translation>¡ATENCIÓN! ¡Operación no Permitida! Escala de Faena ya cerrada para esta Orden de Compra, no será posible modificar Ganadero y Propiedad Rural.</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
            <translation>¡ATENCIÓN! Operación Cancelada, ¡la situación de esta Orden de Compra fue actualizada por Otro proceso!</translation>
        </message>
        <message>
            <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
            <translation>¡ATENCIÓN! ¡Es necesario informar el Ganadero!</translation>
        </message>
        <message>
            <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
            <translation>¡ATENCIÓN! ¡Es necesario informar la Propiedad Rural!</translation>
        </message>
        <message>
            <source>Já existe Recebimento para essa Ordem de Compra !&#xd;&#xa;Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
            <translation>¡Ya existe Recepción para esta Orden de Compra!&#xd;&#xa;Para modificar el Ganadero y/o Propiedad de la Orden de Compra, desmarque primero la opción de Proveedor diferente en la Recepción.</translation>
        </message>
        <message>
            <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
            <translation>¡ATENCIÓN! El CNPJ del Ganadero no está activo. Por favor, verifique e intente nuevamente.</translation>
        </message>
        <message>
            <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
            <translation>¡ATENCIÓN! No fue posible verificar el estado del CNPJ. Ocurrió algún problema de conexión. Por favor, intente nuevamente más tarde.</translation>
        </message>
        <message>
            <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
            <translation>Será necesario actualizar el Ganadero y/o Propiedad en todas las Recepciones y Facturas de esta Orden de Compra. ¿Desea continuar?</translation>
        </message>
        <message>
            <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
            <translation>¡ATENCIÓN! La propiedad rural informada no pertenece a este productor.</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xd;&#xa;Ordem de Compra Faturada!</source>
            <translation>¡Operación no Permitida!&#xd;&#xa;¡Orden de Compra Facturada!</translation>
        </message>
        <message>
            <source>Operação não Permitida!&#xd;&#xa;A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
            <translation>¡Operación no Permitida!&#xd;&#xa;¡La Fecha de Faena no podrá ser posterior a la Fecha de Validez de la Orden de Compra!</translation>
        </message>
        <message>
            <source>Atenção! Propriedade Rural Bloqueada!&#xd;Motivo: </source>
            <translation>¡Atención! ¡Propiedad Rural Bloqueada!&#xd;Motivo: </translation>
        </message>
        <message>
            <source>Não é possivel efetuar a compra para este pecuarista! &#xd;&#xa;A propriedade rural não possui o Cadastro Ambiental.</source>
            <translation>¡No es posible efectuar la compra a este ganadero! &#xd;&#xa;La propiedad rural no tiene el Registro Ambiental.</translation>
        </message>
        <message>
            <source>Não é possivel efetuar a compra para este pecuarista! &#xd;&#xa;A propriedade rural não possui o Comprador Informado.</source>
            <translation>¡No es posible efectuar la compra a este ganadero! &#xd;&#xa;La propiedad rural no tiene el Comprador Informado.</translation>
        </message>
        <message>
            <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa </source>
            <translation>No existen parámetros de Orden de Compra de Ganado configurados para la empresa </translation>
        </message>
        <message>
            <source>Não existe parametros de Compra de Gado configurado para a empresa </source>
            <translation>No existen parámetros de Compra de Ganado configurados para la empresa </translation>
        </message>
        <message>
            <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
            <translation>Es necesario registrar un Almacén del tipo &quot;Stock de Terceros&quot; para el Ganadero </translation>
        </message>
        <message>
            <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
            <translation>¡Atención! El sistema está configurado para &quot;Utilizar Trazabilidad&quot;, por lo tanto es obligatorio informar la procedencia de todas las compras efectuadas, aunque no sean animales Rastreados.</translation>
        </message>
        <message>
            <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.&#xd;É obrigatório informar a PROCEDÊNCIA neste caso.</source>
            <translation>La empresa de la Orden de Compra tiene marcado el parámetro &quot;Habilitado Exportación para la Unión Europea&quot;.&#xd;Es obligatorio informar la PROCEDENCIA en este caso.</translation>
        </message>
        <message>
            <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Asesor Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
            <translation>¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
        </message>
        <message>
            <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
            <translation>¡Atención! No se permite informar la Procedencia %1 porque la Orden de Compra %2 tiene Recepción sin Verificación de Firma o con la Documentación Rechazada.</translation>
        </message>
        <message>
            <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
            <translation>¡Atención! No existe tabla de Precio vigente en la fecha %1. ¡Por favor verifique!</translation>
        </message>
        <message>
            <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
            <translation>¡Atención! La Propiedad Rural de la Recepción no puede ser igual a la de la Negociación. ¡Por favor verifique!</translation>
        </message>
        <message>
            <source>A Data do Abate deve estar entre: %1 A %2</source>
            <translation>La Fecha de Faena debe estar entre: %1 Y %2</translation>
        </message>
    </context>
    <context>
        <name>OrdemCompraSql</name>
        <message>
            <source>ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!</source>
            <translation>¡ATENCIÓN! Operación Cancelada, ¡la situación de esta Orden de Compra fue actualizada por Otro proceso!</translation>
        </message>
    </context>
    <context>
        <name>ClienteMonitoramento</name>
        <message>
            <source>Serviço de monitoramento não disponível neste módulo!</source>
            <translation>¡Servicio de monitoreo no disponible en este módulo!</translation>
        </message>
    </context>
    <context>
        <name>TF_OrdemCompraMonitoramento</name>
        <message>
            <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
            <translation>¡Es necesario informar el número del CAR, verifique el registro de la propiedad rural!</translation>
        </message>
        <message>
            <source>esta solicitação de monitoramento</source>
            <translation>esta solicitud de monitoreo</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Abierta</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>En Análisis</translation>
        </message>
        <message>
            <source>Respondida</source>
            <translation>Respondida</translation>
        </message>
        <message>
            <source>Dados Insuficientes</source>
            <translation>Datos Insuficientes</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Liberado</translation>
        </message>
        <message>
            <source>Alerta</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Bloqueado</translation>
        </message>
    </context>
    <context>
        <name>AcertoDados</name>
        <message>
            <source>Atenção! A forma de pagamento %1 do acerto foi alterada por outro usuário. Verifique!</source>
            <translation>¡Atención! La forma de pago %1 de la liquidación fue modificada por otro usuario. ¡Verifique!</translation>
        </message>
        <message>
            <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
            <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
        </message>
    </context>
    <context>
        <name>TCF_DetalheAcertoFormaPagamento</name>
        <message>
            <source>Empenho Desativado!!</source>
            <translation>¡¡Compromiso Desactivado!!</translation>
        </message>
        <message>
            <source>Empenho não ativado para Financeiro!!</source>
            <translation>¡¡Compromiso no activado para Financiero!!</translation>
        </message>
    </context>
    <context>
        <name>Transicao</name>
        <message>
            <source>Deseja desfazer o fechamento?</source>
            <translation>¿Desea deshacer el cierre?</translation>
        </message>
        <message>
            <source>Deseja fechar a ordem selecionada?</source>
            <translation>¿Desea cerrar la orden seleccionada?</translation>
        </message>
        <message>
            <source>Deseja desfazer o cancelamento?</source>
            <translation>¿Desea deshacer la cancelación?</translation>
        </message>
        <message>
            <source>Deseja cancelar a ordem selecionada?</source>
            <translation>¿Desea cancelar la orden seleccionada?</translation>
        </message>
        <message>
            <source>Deseja desfazer o calculo de acerto?</source>
            <translation>¿Desea deshacer el cálculo de liquidación?</translation>
        </message>
        <message>
            <source>Deseja calcular a ordem selecionada?</source>
            <translation>¿Desea calcular la orden seleccionada?</translation>
        </message>
        <message>
            <source>Deseja desfazer aprovação?</source>
            <translation>¿Desea deshacer la aprobación?</translation>
        </message>
        <message>
            <source>Deseja aprovar a ordem selecionada?</source>
            <translation>¿Desea aprobar la orden seleccionada?</translation>
        </message>
        <message>
            <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! &#xd;Percentual informado na Ordem de Compra: %1%!</source>
            <translation>¡Solo se permite cerrar la orden de compra si el porcentaje de pago es igual al 100%! &#xd;Porcentaje informado en la Orden de Compra: %1%!</translation>
        </message>
        <message>
            <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
            <translation>¡Atención! Está configurado Aprobar Automáticamente O.C. con Precios dentro de la Tolerancia. Es necesario habilitar &quot;Utiliza Aprobación de Órdenes de Compra&quot; en los Parámetros de Compra de Materia Prima</translation>
        </message>
    </context>
    <context>
        <name>TransicoesOrdem</name>
        <message>
            <source>É necessário cadastrar as Formas de Pagamento! </source>
            <translation>¡Es necesario registrar las Formas de Pago! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
            <translation>¡La suma de los Porcentajes de las Formas de Pago no alcanzó el 100%! </translation>
        </message>
        <message>
            <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
            <translation>¡La suma de los Porcentajes de las Formas de Pago superó el 100%! </translation>
        </message>
        <message>
            <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
            <translation>¡Atención! Existe Recepción de Ganado y/o Factura del Productor cargadas para esta Orden de Compra; antes de Cancelar la Orden de Compra es necesario eliminar la Recepción y/o las Facturas.</translation>
        </message>
        <message>
            <source>Atenção! É necessário informar a Justificativa do Cancelamento da Ordem de Compra!</source>
            <translation>¡Atención! ¡Es necesario informar la Justificación de la Cancelación de la Orden de Compra!</translation>
        </message>
        <message>
            <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
            <translation>¡Atención! Es necesario informar el campo &quot;Nº Monitoreo TAC&quot; </translation>
        </message>
    </context>
    <context>
        <name>Webhook</name>
        <message>
            <source>Erro ao comunicar com o WebHooks &#xd;</source>
            <translation>Error al comunicarse con los WebHooks &#xd;</translation>
        </message>
        <message>
            <source>O envio de WebHooks não está disponível neste módulo.</source>
            <translation>El envío de WebHooks no está disponible en este módulo.</translation>
        </message>
    </context>
    <context>
        <name>ChavePix</name>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto&#xa;Favor verificar.</source>
            <translation>El formato del Tipo de Clave E-mail es incorrecto&#xa;Favor verificar.</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave Telefone está incorreto: +55 seguido de até 11 números&#xa;Favor verificar.</source>
            <translation>El formato del Tipo de Clave Teléfono es incorrecto: +55 seguido de hasta 11 números&#xa;Favor verificar.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ com dígito verificador inválido!&#xa;Favor verificar.</source>
            <translation>¡Tipo de Clave CPF/CNPJ con dígito verificador inválido!&#xa;Favor verificar.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ deve conter somente números!&#xa;Favor verificar.</source>
            <translation>¡El Tipo de Clave CPF/CNPJ debe contener solo números!&#xa;Favor verificar.</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xa;Favor verificar.</source>
            <translation>¡El Tipo de Clave CPF/CNPJ debe contener 11 o 14 caracteres!&#xa;Favor verificar.</translation>
        </message>
    </context>
    <context>
        <name>CodBarArrecadacao</name>
        <message>
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>¡Atención! El Bloque 1 debe completarse antes de completar los demás bloques. Por favor, verifique.</translation>
        </message>
        <message>
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>¡Atención! El bloque de la línea digitable debe contener 12 dígitos. Por favor, verifique.</translation>
        </message>
        <message>
            <source>Atenção! O Código de Barra de contas e tributos deve começar pelo dígito 8!</source>
            <translation>¡Atención! ¡El código de barras de cuentas y tributos debe comenzar con el dígito 8!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos del código de barras incorrecta!</translation>
        </message>
    </context>
    <context>
        <name>CodigoBoleto</name>
        <message>
            <source>Atenção! Código de Barra Incorreto!&#xd;Dígito verificador do Código de Barras não confere!</source>
            <translation>¡Atención! ¡Código de barras incorrecto!&#xd;¡El dígito verificador del código de barras no coincide!</translation>
        </message>
        <message>
            <source>Atenção! Linha Digitável Incorreta!&#xd;Dac´s da Linha Digitável não conferem!</source>
            <translation>¡Atención! ¡Línea digitable incorrecta!&#xd;¡Los dígitos verificadores de la línea digitable no coinciden!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos de la línea digitable incorrecta!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos del código de barras incorrecta!</translation>
        </message>
    </context>
    <context>
        <name>ContasTributos</name>
        <message>
            <source>Atenção! O campo &quot;%1&quot; não existe na modalidade de pagamento.</source>
            <translation>¡Atención! El campo &quot;%1&quot; no existe en la modalidad de pago.</translation>
        </message>
    </context>
    <context>
        <name>LayoutModalidade</name>
        <message>
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Recaudación de tributos federales</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Crédito administrativo</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Crédito en cuenta de ahorro</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Emisión de cheque salario</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Liquidación de títulos en cartera de cobranza en otros bancos</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de títulos en cartera de cobranza en HSBC</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira em outros Bancos</source>
            <translation>Liquidación de títulos en cartera en otros bancos</translation>
        </message>
    </context>
    <context>
        <name>LeitorCodBar</name>
        <message>
            <source>Atenção!&#xd;Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>¡Atención!&#xd;¡Informe el Banco de la Modalidad para leer el CodBar!</translation>
        </message>
        <message>
            <source>Problemas ao abrir conexão com o leitor de CodBar!&#xd;Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
            <translation>¡Problemas al abrir la conexión con el lector de CodBar!&#xd;¡Verifique su configuración en el registro de parámetros o en el botón &quot;Lector&quot; de esta pantalla!</translation>
        </message>
    </context>
    <context>
        <name>MapaBoleto</name>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco não existe na modalidade de pagamento. Verifique o cadastro de Bancos!</source>
            <translation>¡Atención! El campo &quot;%1&quot; de la parametrización del código de barras de este banco no existe en la modalidad de pago. ¡Verifique el registro de Bancos!</translation>
        </message>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco recebe %2 caracteres e a modalidade de pagamento aceita no máximo %3. Verifique o cadastro de Bancos!</source>
            <translation>¡Atención! El campo &quot;%1&quot; de la parametrización del código de barras de este banco recibe %2 caracteres y la modalidad de pago acepta como máximo %3. ¡Verifique el registro de Bancos!</translation>
        </message>
        <message>
            <source>Atenção! O campo &quot;%1&quot; da parametrização do Código de Barra deste banco tem posição %2 e tamanho %3. Verifique o cadastro de Bancos!</source>
            <translation>¡Atención! El campo &quot;%1&quot; de la parametrización del código de barras de este banco tiene posición %2 y tamaño %3. ¡Verifique el registro de Bancos!</translation>
        </message>
        <message>
            <source>Atenção! O valor &quot;%1&quot; do campo %2 não é um número válido.</source>
            <translation>¡Atención! El valor &quot;%1&quot; del campo %2 no es un número válido.</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#xd;Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>¡Atención! ¡La cantidad de dígitos del código de barras es insuficiente para la parametrización de este banco!&#xd;Hay campos parametrizados que llegan hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
        </message>
        <message>
            <source>Origem do mapa de campos inválida: %1</source>
            <translation>Origen del mapa de campos inválido: %1</translation>
        </message>
    </context>
    <context>
        <name>PaginasBoleto</name>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
        </message>
    </context>
    <context>
        <name>RegrasModalidade</name>
        <message>
            <source>'%1' não é um número inteiro válido</source>
            <translation>'%1' no es un número entero válido</translation>
        </message>
        <message>
            <source>ATENÇÃO! Operação Cancelada, o fornecedor %1 foi alterado ou excluído por outro usuário!</source>
            <translation>¡ATENCIÓN! Operación cancelada, ¡el proveedor %1 fue modificado o eliminado por otro usuario!</translation>
        </message>
        <message>
            <source>Atenção! Os campos em branco não foram gravados no cadastro do fornecedor: %1.</source>
            <translation>¡Atención! Los campos en blanco no se grabaron en el registro del proveedor: %1.</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Tipo Chave</source>
            <translation>Tipo Clave</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <source>Atenção! &#xd;Código de Pagamento não localizado!</source>
            <translation>¡Atención! &#xd;¡Código de Pago no encontrado!</translation>
        </message>
        <message>
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>¡Banco del Proveedor no encontrado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Banco do fornecedor não localizado! Por favor, verifique.</source>
            <translation>¡Banco del proveedor no encontrado! Por favor, verifique.</translation>
        </message>
        <message>
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>¡Banco no encontrado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Banco não encontrado. Verifique!</source>
            <translation>Banco no encontrado. ¡Verifique!</translation>
        </message>
        <message>
            <source>Confirma a atualização dos dados referente &#xd; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
            <translation>¿Confirma la actualización de los datos referentes &#xd; al banco, agencia y cuenta corriente en el registro del proveedor?</translation>
        </message>
        <message>
            <source>Erro ao atualizar os dados do fornecedor. (%1)</source>
            <translation>Error al actualizar los datos del proveedor. (%1)</translation>
        </message>
        <message>
            <source>Não foi possível atualizar os dados no cad. do fornecedor! (%1)</source>
            <translation>¡No fue posible actualizar los datos en el registro del proveedor! (%1)</translation>
        </message>
    </context>
    <context>
        <name>ColunasPesquisa</name>
        <message>
            <source>Fornecedor</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Vencimiento</translation>
        </message>
        <message>
            <source>Emissão</source>
            <translation>Emisión</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Contrato</source>
            <translation>Contrato</translation>
        </message>
        <message>
            <source>Nome Fantasia</source>
            <translation>Nombre Comercial</translation>
        </message>
        <message>
            <source>Matricula</source>
            <translation>Matrícula</translation>
        </message>
        <message>
            <source>Aluno</source>
            <translation>Alumno</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Descricao</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>N° Ref. Frigorífico</source>
            <translation>N° Ref. Frigorífico</translation>
        </message>
        <message>
            <source>N° Ref. Cliente</source>
            <translation>N° Ref. Cliente</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Secuencia</translation>
        </message>
        <message>
            <source>Número Conta</source>
            <translation>Número de Cuenta</translation>
        </message>
        <message>
            <source>Nome do Campo</source>
            <translation>Nombre del Campo</translation>
        </message>
        <message>
            <source>Dias</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Tabela</source>
            <translation>Tabla</translation>
        </message>
        <message>
            <source>Peso Inicial</source>
            <translation>Peso Inicial</translation>
        </message>
        <message>
            <source>Peso Final</source>
            <translation>Peso Final</translation>
        </message>
        <message>
            <source>Código</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Dígito Agência</source>
            <translation>Dígito Agencia</translation>
        </message>
        <message>
            <source>Dígito Conta</source>
            <translation>Dígito Cuenta</translation>
        </message>
        <message>
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Código Empresa</source>
            <translation>Código Empresa</translation>
        </message>
        <message>
            <source>Filial</source>
            <translation>Sucursal</translation>
        </message>
        <message>
            <source>Razão Social</source>
            <translation>Razón Social</translation>
        </message>
        <message>
            <source>Cidade</source>
            <translation>Ciudad</translation>
        </message>
        <message>
            <source>Tipo Pessoa</source>
            <translation>Tipo Persona</translation>
        </message>
        <message>
            <source>Tipo</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <source>Código Favorecido</source>
            <translation>Código Beneficiario</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad Rural</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Média</source>
            <translation>Promedio</translation>
        </message>
        <message>
            <source>Percentual</source>
            <translation>Porcentaje</translation>
        </message>
        <message>
            <source>Valor Total</source>
            <translation>Valor Total</translation>
        </message>
        <message>
            <source>Forma Pagamento</source>
            <translation>Forma de Pago</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
    </context>
</TS>
