<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
