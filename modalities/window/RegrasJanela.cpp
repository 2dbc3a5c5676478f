#include "modalities/window/RegrasJanela.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/EntradaPix.h"

namespace korva::modalidades {

namespace {

const QStringList kDadosBancoFavorecido = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                           "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                           "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

}  // namespace

QStringList ColunasLimpasPix(const QString& forma, bool inserindo) {
    if (forma == kPixTransferencia) return kDadosBancoFavorecido + QStringList{"PIX_QRCODE"};
    if (forma == kPixQrCode && !inserindo)
        return kDadosBancoFavorecido + QStringList{"TIPO_CHAVE", "CHAVE_PIX"};
    return {};
}

QStringList ColunasForaDaForma(bool boleto, bool contas, bool pix,
                               std::optional<PartesForma> outras) {
    QStringList c;
    if (outras)
        c << QStringLiteral("CODIGO_RECEITA_TRIBUTO") << QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")
          << QStringLiteral("CODIGO_DIVIDA_ATIVA") << QStringLiteral("INSCRICAO_ESTADUAL")
          << QStringLiteral("EXERCICIO") << QStringLiteral("ID_CONTRIBUINTE")
          << QStringLiteral("NOME_CONTRIBUINTE") << QStringLiteral("VALOR_HONORARIO")
          << QStringLiteral("VALOR_OUTRAS_ENTIDADES")
          << QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA") << QStringLiteral("ID_FGTS")
          << QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL")
          << QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL") << QStringLiteral("RENAVAM")
          << QStringLiteral("NOVO_RENAVAM") << QStringLiteral("PLACA")
          << QStringLiteral("UNIDADE_FEDERATIVA") << QStringLiteral("CODIGO_MUNICIPIO")
          << QStringLiteral("NUMERO_PARCELA_NOTIFICACAO")
          << QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS");
    // A bill's typed line has a place on the bills sub-page only, its code there and on a
    // slip's; the due and payment dates stay where the sub-page shows them.
    if (outras && !outras->contas) {
        c << QStringLiteral("LINHA_DIGITAVEL_BOLETO") << QStringLiteral("DATA_VENCIMENTO_BOLETO")
          << QStringLiteral("DATA_PAGAMENTO_BOLETO");
        if (!boleto) c << QStringLiteral("CODIGO_BARRA_BOLETO");
    }
    if (outras && !outras->credito) {
        c << QStringLiteral("FINALIDADE_TED") << QStringLiteral("COMP_TIPO_SERVICO")
          << QStringLiteral("CODIGO_FILIAL") << QStringLiteral("HORA_CONSULTA_SALDO")
          << QStringLiteral("CODIGO_COMPENSACAO");
        // A slip keeps the account its bank's rules read, a PIX transfer empties it when it
        // is shown; a tax or a bill goes to no account. The supplier's bank stays: leaving
        // the paying bank puts it back for every form but PIX.
        if (!boleto && !pix)
            c << QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")
              << QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")
              << QStringLiteral("CONTA_CORRENTE_FORNECEDOR")
              << QStringLiteral("DIGITO_CONTA_FORNECEDOR");
    }
    if (!boleto) {
        c << QStringLiteral("VALOR_DOCUMENTO") << QStringLiteral("FATOR_VENCIMENTO")
          << QStringLiteral("CODIGO_BANCO") << QStringLiteral("MOEDA")
          << QStringLiteral("DIGITO_CODIGO_BARRA") << QStringLiteral("CAMPO_LIVRE")
          << QStringLiteral("CARTEIRA") << QStringLiteral("NOSSO_NUMERO")
          << QStringLiteral("ID_TIPO_CODBAR");
        if (!contas)
            c << QStringLiteral("CODIGO_BARRA_BOLETO") << QStringLiteral("LINHA_DIGITAVEL_BOLETO")
              << QStringLiteral("DATA_VENCIMENTO_BOLETO")
              << QStringLiteral("DATA_PAGAMENTO_BOLETO");
    }
    if (!pix)
        c << QStringLiteral("TIPO_CHAVE") << QStringLiteral("CHAVE_PIX")
          << QStringLiteral("PIX_QRCODE");
    return c;
}

std::optional<RecusaGrava> RecusaGravaSemCodigo(bool boleto, bool contas,
                                                const RegistroModalidade& r) {
    if (!boleto && !contas) return std::nullopt;
    for (const char* c : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "CAMPO_LIVRE"})
        if (!r.texto(QString::fromLatin1(c)).trimmed().isEmpty()) return std::nullopt;
    return RecusaGrava{payables::MsgModalidade::CodigoBarras,
                       payables::FocoModalidade::CodigoBarras};
}

std::optional<RecusaGrava> RecusaGravaBanrisul(const RegistroModalidade& r) {
    // Read from the bank's first page: Bradesco's two pages say the same.
    const RegistroBanco* b =
        BancoDaModalidade(r.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")), QString());
    if (!b || !b->confereSalvarPix) return std::nullopt;
    const QString forma = r.texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const int tipo = PosicaoTipoChave(r.texto(QStringLiteral("TIPO_CHAVE")));
    const auto recusa = ConfereSalvarPixBanrisul(r.texto(QStringLiteral("CODIGO_COMPENSACAO")),
                                                 forma, tipo, r.texto(QStringLiteral("CHAVE_PIX")));
    if (!recusa) return std::nullopt;
    using payables::FocoModalidade;
    const FocoModalidade foco = forma != kPixTransferencia ? FocoModalidade::FormaPagamento
                                : tipo < 0                 ? FocoModalidade::TipoChave
                                                           : FocoModalidade::ChavePix;
    return RecusaGrava{recusa->mensagem, foco};
}

namespace sql {

QString BancoFornecedorDoRegistro() {
    return QStringLiteral(R"(SELECT x.codigo_banco_fornecedor, b.nome
  FROM (SELECT coalesce((SELECT m.codigo_banco_fornecedor
                          FROM korva_fin.titulo_pagar_modalidade m
                         WHERE m.id_titulo_pagar_modalidade = CAST(:TITULO_MODALIDADE AS numeric)
                         LIMIT 1), f.codigo_banco, cce.codigo_banco) AS codigo_banco_fornecedor
          FROM korva_fin.titulo_pagar t
          LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
          LEFT JOIN LATERAL (SELECT c.codigo_banco FROM korva_fin.conta_corrente_entidade c
                              WHERE c.id_entidade = f.id_entidade AND coalesce(c.ativa, 1) = 1
                              ORDER BY c.id_conta_corrente_entidade LIMIT 1) cce ON true
         WHERE t.sequencial_titulo_pagar = CAST(:TITULO AS numeric)) x
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = x.codigo_banco_fornecedor)");
}

QString PesquisaBancoModalidade() {
    return QStringLiteral(
        "SELECT /*PRG #6018 */ Nome AS \"Nome\", Codigo_Banco AS \"Código\"\n"
        "  FROM Korva_Fin.Banco\n"
        " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND Upper(Nome) LIKE :wordsearch");
}

QString BancoModalidade() {
    return QStringLiteral(
        "SELECT /*PRG #6018 */ nome, CAST(leiaute_pagfor AS varchar) FROM korva_fin.banco "
        "WHERE codigo_banco = :CODIGO_BANCO AND ( REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL )");
}

QString FilialCitiBank() {
    return QStringLiteral(
        R"( SELECT /*PRG #6018 */ * FROM (VALUES ('001', 'SÃO PAULO'), ('003', 'RIO DE JANEIRO'),
   ('004', 'CAMPINAS'), ('006', 'RECIFE'), ('007', 'SALVADOR'), ('008', 'BRASILIA'),
   ('009', 'BELO HORIZONTE'), ('010', 'CURITUBA'), ('011', 'PORTO ALEGRE'),
   ('016', 'RIBEIRÃO PRETO'), ('021', 'CAMPO GRANDE')) AS f("Código", "Filial"))");
}

QString ModalidadePagFor() {
    return QStringLiteral(
        "SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
        "FROM korva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = :codigo_banco "
        "ORDER BY descricao_modalidade");
}
QString FinalidadeDocPagto() {
    return QStringLiteral(
        "SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco "
        "FROM korva_fin.v_finalidade_doc_pagto WHERE codigo_banco = :codigo_banco");
}
QString CompTipoServicoPagto() {
    return QStringLiteral(
        "SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco "
        "FROM korva_fin.v_comp_tipo_servico_pagto WHERE codigo_banco = :codigo_banco");
}
QString FinalidadeTedPagto() {
    return QStringLiteral(
        "SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco "
        "FROM korva_fin.v_finalidade_ted_pagto WHERE codigo_banco = :codigo_banco");
}

}  // namespace sql

}  // namespace korva::modalidades
