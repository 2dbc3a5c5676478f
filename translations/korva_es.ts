<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>TF_DetailGrid2</name>
        <message>
            <source>Deseja excluir registro?</source>
            <comment>IDS_0</comment>
            <translation>Desea borrar el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <comment>IDS_1</comment>
            <translation>Desea gravar el registro?</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Grava e insere um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Graba e inserta un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>B_Grava.Caption</comment>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <comment>B_Grava.Hint</comment>
            <translation>Graba y cierra la pantalla</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Cerrar la pantalla</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>Grava1.Caption</comment>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <comment>Adiciona1.Caption</comment>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <comment>Modifica1.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
    </context>
    <context>
        <name>TF_DetailGrid5</name>
        <message>
            <source>Deseja excluir registro?</source>
            <comment>IDS_0</comment>
            <translation>Desea borrar el registro?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <comment>IDS_1</comment>
            <translation>Desea gravar el registro?</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Grabar e insertar un registro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>B_Grava.Caption</comment>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <comment>B_Grava.Hint</comment>
            <translation>Grabar y cerrar la pantalla</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>Grava1.Caption</comment>
            <translation>&amp;Graba</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <comment>Adiciona1.Caption</comment>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <comment>Modifica1.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>B_Altera.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <comment>B_Altera.Hint</comment>
            <translation>Modifica el registro actual</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>B_Exclui.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <comment>B_Exclui.Hint</comment>
            <translation>Borra el registro actual</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>B_Filtro.Caption</comment>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <comment>B_Filtro.Hint</comment>
            <translation>Filtra los datos</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>B_Print.Caption</comment>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <comment>B_Print.Hint</comment>
            <translation>Imprime informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Cerrar la pantalla</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>Altera1.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>Filtro1.Caption</comment>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>Imprime1.Caption</comment>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Permissões</source>
            <comment>Permisses1.Caption</comment>
            <translation>Permisos</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid5</name>
        <message>
            <source>Listagem </source>
            <comment>IDS_0</comment>
            <translation>Listado</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>B_Altera.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <comment>B_Altera.Hint</comment>
            <translation>Modifica el registro actual</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>B_Exclui.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <comment>B_Exclui.Hint</comment>
            <translation>Borra el registro actual</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <comment>B_Localiza.Caption</comment>
            <translation>&amp;Localiza</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <comment>B_Localiza.Hint</comment>
            <translation>Localiza un registro</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <comment>B_Pesquisa_Principal.Caption</comment>
            <translation>&amp;Busca</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <comment>B_Pesquisa_Principal.Hint</comment>
            <translation>Localiza un registro</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>B_Filtro.Caption</comment>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <comment>B_Filtro.Hint</comment>
            <translation>Filtra los datos</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>B_Print.Caption</comment>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <comment>B_Print.Hint</comment>
            <translation>Imprime informe de conferencia</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>Altera1.Caption</comment>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>Filtro1.Caption</comment>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>Imprime1.Caption</comment>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>Copiar informações técnicas</source>
            <comment>Copiarinformaestcnicas1.Caption</comment>
            <translation>Copiar información técnica</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>Fechar1.Caption</comment>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>korva_ui</name>
        <message>
            <source>&amp;Sim</source>
            <comment>Button.Yes</comment>
            <translation>&amp;Sí</translation>
        </message>
        <message>
            <source>&amp;Não</source>
            <comment>Button.No</comment>
            <translation>&amp;No</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>Button.OK</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <comment>Button.Cancel</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&amp;Abortar</source>
            <comment>Button.Abort</comment>
            <translation>&amp;Abortar</translation>
        </message>
        <message>
            <source>&amp;Repetir</source>
            <comment>Button.Retry</comment>
            <translation>&amp;Reintentar</translation>
        </message>
        <message>
            <source>&amp;Ignorar</source>
            <comment>Button.Ignore</comment>
            <translation>&amp;Ignorar</translation>
        </message>
        <message>
            <source>&amp;Todos</source>
            <comment>Button.All</comment>
            <translation>&amp;Todos</translation>
        </message>
        <message>
            <source>N&amp;ão para todos</source>
            <comment>Button.NoToAll</comment>
            <translation>N&amp;o a todo</translation>
        </message>
        <message>
            <source>Sim para t&amp;odos</source>
            <comment>Button.YesToAll</comment>
            <translation>Sí a t&amp;odo</translation>
        </message>
        <message>
            <source>&amp;Ajuda</source>
            <comment>Button.Help</comment>
            <translation>&amp;Ayuda</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <comment>Button.Close</comment>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Aviso</source>
            <comment>Caption.Warning</comment>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Erro</source>
            <comment>Caption.Error</comment>
            <translation>Error</translation>
        </message>
        <message>
            <source>Informação</source>
            <comment>Caption.Information</comment>
            <translation>Información</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <comment>Caption.Confirmation</comment>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>Excluir registro?</source>
            <comment>Navigator.DeleteRecord</comment>
            <translation>¿Borrar registro?</translation>
        </message>
        <message>
            <source>Primeiro</source>
            <comment>Navigator.First</comment>
            <translation>Primero</translation>
        </message>
        <message>
            <source>Anterior</source>
            <comment>Navigator.Prior</comment>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Próximo</source>
            <comment>Navigator.Next</comment>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Último</source>
            <comment>Navigator.Last</comment>
            <translation>Último</translation>
        </message>
        <message>
            <source>Inserir registro</source>
            <comment>Navigator.Insert</comment>
            <translation>Insertar registro</translation>
        </message>
        <message>
            <source>Excluir registro</source>
            <comment>Navigator.Delete</comment>
            <translation>Borrar registro</translation>
        </message>
        <message>
            <source>Alterar registro</source>
            <comment>Navigator.Edit</comment>
            <translation>Modificar registro</translation>
        </message>
        <message>
            <source>Gravar alterações</source>
            <comment>Navigator.Post</comment>
            <translation>Grabar cambios</translation>
        </message>
        <message>
            <source>Cancelar alterações</source>
            <comment>Navigator.Cancel</comment>
            <translation>Cancelar cambios</translation>
        </message>
        <message>
            <source>Atualizar dados</source>
            <comment>Navigator.Refresh</comment>
            <translation>Actualizar datos</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <comment>Message.InvalidDate</comment>
            <translation>'%1' no es una fecha válida</translation>
        </message>
        <message>
            <source>'%1' não é um valor numérico válido</source>
            <comment>Message.InvalidNumber</comment>
            <translation>'%1' no es un valor numérico válido</translation>
        </message>
    </context>
</TS>
