<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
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
