<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>TF_DetailGrid2</name>
        <message>
            <source>Deseja excluir registro?</source>
            <comment>IDS_0</comment>
            <translation>Do you delete record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <comment>IDS_1</comment>
            <translation>Do you save record?</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Grava e insere um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Save and insert a new record</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>B_Grava.Caption</comment>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Grava e fecha a tela</source>
            <comment>B_Grava.Hint</comment>
            <translation>Save and close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>Grava1.Caption</comment>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <comment>Adiciona1.Caption</comment>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <comment>Modifica1.Caption</comment>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
    </context>
    <context>
        <name>TF_DetailGrid5</name>
        <message>
            <source>Deseja excluir registro?</source>
            <comment>IDS_0</comment>
            <translation>Do you delete record?</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <comment>IDS_1</comment>
            <translation>Do you save record?</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Save and insert a record</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>B_Grava.Caption</comment>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <comment>B_Grava.Hint</comment>
            <translation>Save and close the window</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <comment>Grava1.Caption</comment>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <comment>Adiciona1.Caption</comment>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <comment>Modifica1.Caption</comment>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid2</name>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Create a new record</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>B_Altera.Caption</comment>
            <translation>&amp;Change</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <comment>B_Altera.Hint</comment>
            <translation>Change the current record</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>B_Exclui.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <comment>B_Exclui.Hint</comment>
            <translation>Delete the current record</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>B_Filtro.Caption</comment>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <comment>B_Filtro.Hint</comment>
            <translation>Filter the data</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>B_Print.Caption</comment>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <comment>B_Print.Hint</comment>
            <translation>Print a check report</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>Altera1.Caption</comment>
            <translation>&amp;Change</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>Filtro1.Caption</comment>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>Imprime1.Caption</comment>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Permissões</source>
            <comment>Permisses1.Caption</comment>
            <translation>Permissions</translation>
        </message>
    </context>
    <context>
        <name>TF_EntryGrid5</name>
        <message>
            <source>Listagem </source>
            <comment>IDS_0</comment>
            <translation>Report</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>B_Novo.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <comment>B_Novo.Hint</comment>
            <translation>Create a new record</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>B_Altera.Caption</comment>
            <translation>&amp;Change</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <comment>B_Altera.Hint</comment>
            <translation>Change the current record</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>B_Exclui.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <comment>B_Exclui.Hint</comment>
            <translation>Delete the current record</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <comment>B_Localiza.Caption</comment>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <comment>B_Localiza.Hint</comment>
            <translation>Find a record</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <comment>B_Pesquisa_Principal.Caption</comment>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <comment>B_Pesquisa_Principal.Hint</comment>
            <translation>Find a record</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>B_Filtro.Caption</comment>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <comment>B_Filtro.Hint</comment>
            <translation>Filter the data</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>B_Print.Caption</comment>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <comment>B_Print.Hint</comment>
            <translation>Print a check report</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>B_Sair.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <comment>B_Sair.Hint</comment>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <comment>Novo1.Caption</comment>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <comment>Altera1.Caption</comment>
            <translation>&amp;Change</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <comment>Exclui1.Caption</comment>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <comment>Filtro1.Caption</comment>
            <translation>&amp;Filter</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <comment>Imprime1.Caption</comment>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <comment>Sair1.Caption</comment>
            <translation>E&amp;xit</translation>
        </message>
    </context>
    <context>
        <name>TF_Erro</name>
        <message>
            <source>Copiar informações técnicas</source>
            <comment>Copiarinformaestcnicas1.Caption</comment>
            <translation>Copy technical information</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>Fechar1.Caption</comment>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>korva_ui</name>
        <message>
            <source>&amp;Sim</source>
            <comment>Button.Yes</comment>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>&amp;Não</source>
            <comment>Button.No</comment>
            <translation>&amp;No</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>Button.OK</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <comment>Button.Cancel</comment>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>&amp;Abortar</source>
            <comment>Button.Abort</comment>
            <translation>&amp;Abort</translation>
        </message>
        <message>
            <source>&amp;Repetir</source>
            <comment>Button.Retry</comment>
            <translation>&amp;Retry</translation>
        </message>
        <message>
            <source>&amp;Ignorar</source>
            <comment>Button.Ignore</comment>
            <translation>&amp;Ignore</translation>
        </message>
        <message>
            <source>&amp;Todos</source>
            <comment>Button.All</comment>
            <translation>&amp;All</translation>
        </message>
        <message>
            <source>N&amp;ão para todos</source>
            <comment>Button.NoToAll</comment>
            <translation>N&amp;o to All</translation>
        </message>
        <message>
            <source>Sim para t&amp;odos</source>
            <comment>Button.YesToAll</comment>
            <translation>Yes to &amp;All</translation>
        </message>
        <message>
            <source>&amp;Ajuda</source>
            <comment>Button.Help</comment>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Fechar</source>
            <comment>Button.Close</comment>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>Aviso</source>
            <comment>Caption.Warning</comment>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Erro</source>
            <comment>Caption.Error</comment>
            <translation>Error</translation>
        </message>
        <message>
            <source>Informação</source>
            <comment>Caption.Information</comment>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <comment>Caption.Confirmation</comment>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>Excluir registro?</source>
            <comment>Navigator.DeleteRecord</comment>
            <translation>Delete record?</translation>
        </message>
        <message>
            <source>Primeiro</source>
            <comment>Navigator.First</comment>
            <translation>First record</translation>
        </message>
        <message>
            <source>Anterior</source>
            <comment>Navigator.Prior</comment>
            <translation>Prior record</translation>
        </message>
        <message>
            <source>Próximo</source>
            <comment>Navigator.Next</comment>
            <translation>Next record</translation>
        </message>
        <message>
            <source>Último</source>
            <comment>Navigator.Last</comment>
            <translation>Last record</translation>
        </message>
        <message>
            <source>Inserir registro</source>
            <comment>Navigator.Insert</comment>
            <translation>Insert record</translation>
        </message>
        <message>
            <source>Excluir registro</source>
            <comment>Navigator.Delete</comment>
            <translation>Delete record</translation>
        </message>
        <message>
            <source>Alterar registro</source>
            <comment>Navigator.Edit</comment>
            <translation>Edit record</translation>
        </message>
        <message>
            <source>Gravar alterações</source>
            <comment>Navigator.Post</comment>
            <translation>Post edit</translation>
        </message>
        <message>
            <source>Cancelar alterações</source>
            <comment>Navigator.Cancel</comment>
            <translation>Cancel edit</translation>
        </message>
        <message>
            <source>Atualizar dados</source>
            <comment>Navigator.Refresh</comment>
            <translation>Refresh data</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <comment>Message.InvalidDate</comment>
            <translation>'%1' is not a valid date</translation>
        </message>
        <message>
            <source>'%1' não é um valor numérico válido</source>
            <comment>Message.InvalidNumber</comment>
            <translation>'%1' is not a valid number</translation>
        </message>
    </context>
</TS>
