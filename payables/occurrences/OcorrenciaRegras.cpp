/*
 * Decides what an occurrence type allows on a payable title and whether a stored occurrence may be
 * deleted. LeTipoOcorrencia reads a type, and RegraComplemento turns it into the state of the
 * complement field without touching the database. The three Verifica functions return a refusal,
 * with its message and dialog kind, or nullopt to let the deletion go on. VerificaAntesDeExcluir
 * also locks the title's row, so it has to run in the same transaction as the deletion it guards.
 */
#include "payables/occurrences/OcorrenciaRegras.h"

#include "payables/Consultas.h"
#include "platform/ui/Component.h"

namespace korva::payables {

// A null or blank id and a code with no row both give nullopt, so callers need not tell them
// apart.
std::optional<TipoOcorrencia> LeTipoOcorrencia(const QVariant& id) {
    if (id.isNull() || id.toString().trimmed().isEmpty()) return std::nullopt;
    const auto r = Registro(QStringLiteral(R"(
SELECT o.codigo_ocorrencia, o.descricao, coalesce(o.complemento, 0), o.tipo_complemento,
       o.campo_modificacao, coalesce(o.atualiza_titulo, 0),
       korva_fin.pkg_ocorrencia_pagar__permissao_usuario(o.codigo_ocorrencia)
  FROM korva_fin.ocorrencia_pagar o
 WHERE o.codigo_ocorrencia = :ID)"),
                            {{"ID", id}});
    if (!r) return std::nullopt;
    // The indexes follow the column order of the SELECT, so a column added in the middle shifts
    // those after it.
    const QVariantList& v = *r;
    TipoOcorrencia t;
    t.id = v[0];
    t.descricao = v[1].toString();
    t.complemento = v[2].toInt();
    t.tipoComplemento = v[3].toString();
    t.campoModificacao = v[4].toString();
    t.atualizaTitulo = v[5].toInt() == 1;
    // Only 1 grants permission; a null answer converts to 0 and denies it.
    t.permitido = v[6].toInt() == 1;
    return t;
}

EstadoComplemento RegraComplemento(const TipoOcorrencia& tipo, const QString& numeroTitulo,
                                   const QString& numeroTituloBanco) {
    EstadoComplemento e;
    // Everything but 1 ends here, including the 0 that replaces a null column, and habilitado
    // keeps its default.
    if (tipo.complemento != 1) {
        e.texto = QStringLiteral(".");
        e.cor = ui::colors::clMenu;
        return e;
    }
    e.habilitado = true;
    e.cor = ui::colors::clWindow;
    if (tipo.tipoComplemento == u"D") {
        // Typed as day/month/year; the slashes stay out of the stored text.
        e.mascara = QStringLiteral("!99/99/0000;0;");
    } else if (tipo.tipoComplemento == u"C") {
        // For example, "C" with "U" starts with the title's number and stays editable, while "C"
        // with "G" shows "." and is disabled again. Another code leaves the text empty and
        // editable.
        if (tipo.campoModificacao == u"U") {
            e.texto = numeroTitulo;
        } else if (tipo.campoModificacao == u"R") {
            e.texto = numeroTituloBanco;
        } else if (tipo.campoModificacao == u"G") {
            e.texto = QStringLiteral(".");
            e.habilitado = false;
            e.cor = ui::colors::clBtnFace;
        }
    } else if (tipo.tipoComplemento == u"V") {
        e.texto = QStringLiteral(".");
        e.habilitado = false;
    }
    return e;
}

QString MsgTipoNaoPermitido(const QString& usuario, const QString& descricao) {
    // The two-argument arg() replaces both markers in one pass, so a user name that contains "%2"
    // is not itself filled in.
    return QCoreApplication::translate("OcorrenciaRegras",
                                       "Operação não permitida! Usuário: \"%1\", não tem permissão "
                                       "na oocorrencia a pagar: \"%2\".  Por favor, verifique!")
        .arg(usuario, descricao);
}

QString MsgExclusaoNaoPermitida(const QString& usuario) {
    return QCoreApplication::translate("OcorrenciaRegras",
                                       "Operação não permitida! Usuário: \"%1\", não tem permissão "
                                       "na Ocorrência à pagar.  Por favor, verifique!")
        .arg(usuario);
}

QString MsgOcorrenciaLogistica(const QString& idLogistica) {
    return QCoreApplication::translate("OcorrenciaRegras",
                                       "Operação não permitida! A Ocorrência pertence a Ocorrência "
                                       "de Logística (%1). Por favor, efetue a exclusão pela tela "
                                       "de Ocorrência de Logística.")
        .arg(idLogistica);
}

std::optional<RecusaOcorrencia> VerificaDireitoExclusao(const OcorrenciaGravada& o,
                                                        const QString& usuario) {
    // The name is compared without regard to case and the parameter is trimmed, so " ANA " finds
    // "ana". This personal right is checked before the right to the occurrence's type, so its
    // refusal wins when both are missing.
    const QVariant exclui =
        Consulta(QStringLiteral("SELECT coalesce(permite_excluir_ocorrencia, 0) "
                                "FROM korva_rh.funcionario WHERE "
                                "lower(username) = lower(trim(:USUARIO))"),
                 {{"USUARIO", usuario}});
    if (exclui.isNull() || exclui.toInt() != 1)
        return RecusaOcorrencia{MsgOcorrencia::SemPermissaoExcluir, ui::mtInformation};
    const QVariant permitido =
        Consulta(QStringLiteral("SELECT korva_fin.pkg_ocorrencia_pagar__permissao_usuario(:TIPO)"),
                 {{"TIPO", o.tipo}});
    if (permitido.toInt() != 1)
        return RecusaOcorrencia{MsgExclusaoNaoPermitida(usuario), ui::mtError};
    return std::nullopt;
}

std::optional<RecusaOcorrencia> VerificaLogistica(const OcorrenciaGravada& o) {
    // Null, 0 and negative ids count as no logistics occurrence; an id of 15 refuses and appears
    // in the message.
    if (!o.idLogistica.isNull() && o.idLogistica.toLongLong() > 0)
        return RecusaOcorrencia{MsgOcorrenciaLogistica(o.idLogistica.toString()),
                                ui::mtInformation};
    return std::nullopt;
}

std::optional<RecusaOcorrencia> VerificaAntesDeExcluir(const OcorrenciaGravada& o) {
    // All three marks must be present for the occurrence to count as automatic. The test needs no
    // query, so it comes before the lock.
    if (!o.notaEntrada.isNull() && o.origem == u"A" && o.observacao.startsWith(u"(CVF)"))
        return RecusaOcorrencia{MsgOcorrencia::Automatica, ui::mtError};
    // Deletions of one title's occurrences queue on its row, so the latest is read as stored.
    Consulta(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = "
                            ":TITULO FOR UPDATE"),
             {{"TITULO", o.titulo}});
    // Must follow the lock, or another deletion could change which occurrence is the latest after
    // it was read. Equal creation times are settled by the higher id.
    const auto r = Registro(QStringLiteral(R"(
SELECT coalesce(o.atualiza_titulo, 0),
       (SELECT h.id_historico_ocorrencia
          FROM korva_fin.historico_ocorrencia h
          JOIN korva_fin.ocorrencia_pagar t ON t.codigo_ocorrencia = h.codigo_ocorrencia
         WHERE h.sequencial_titulo_pagar = :TITULO AND t.atualiza_titulo = 1
         ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC
         LIMIT 1)
  FROM korva_fin.ocorrencia_pagar o
 WHERE o.codigo_ocorrencia = :TIPO)"),
                            {{"TITULO", o.titulo}, {"TIPO", o.tipo}});
    // Occurrences that update the title are deleted newest first: with 7 and then 9 stored,
    // deleting 7 is refused and deleting 9 passes. Types that do not update the title pass in any
    // order.
    if (r && (*r)[0].toInt() == 1 && !(*r)[1].isNull() && (*r)[1].toLongLong() != o.id)
        return RecusaOcorrencia{MsgOcorrencia::OrdemExclusao, ui::mtError};
    return std::nullopt;
}

}  // namespace korva::payables
