/*
 * Holds the rules of payable titles apart from any window or query: callers pass in plain values
 * and get back lists, texts or a refusal. One group serves the origin choices, a second the search
 * list, where a field's position links its name, its operators and its SQL block. The rest
 * normalizes texts and decides on editing and saving. ChecaTitulo is the centre of the saving
 * part; it goes through numbered steps, stops at the first refusal and uses the smaller date and
 * value checks on its way.
 */
#include "payables/titles/TituloPagarRegras.h"

#include "platform/db/Format.h"

#include <QHash>

namespace korva::payables {

// The order of the items is a contract: EscolhasDeOrigem and DesabilitaOrigemAvulso name them by
// position, so an item added or moved here means changing the numbers there.
std::vector<ItemOrigem> ItensOrigem(bool utilizaAcademico) {
    std::vector<ItemOrigem> itens = {
        {QStringLiteral("Notas de Entradas"), Origem::NotaEntrada},
        {QStringLiteral("Contratos"), Origem::Contrato},
        {QStringLiteral("Adiantamento"), Origem::Adiantamento},
        {QStringLiteral("Outras Despesas"), Origem::OutrasDespesas},
        {QStringLiteral("Previsões"), Origem::Previsao},
    };
    // Inserted in the middle, at position 5, which pushes "Conversão" from 5 to 6 and "Folha
    // Pagamento" from 6 to 7.
    if (utilizaAcademico) itens.push_back({QStringLiteral("Acadêmico"), Origem::Academico});
    itens.push_back({QStringLiteral("Conversão"), Origem::Conversao});
    itens.push_back({QStringLiteral("Folha Pagamento"), Origem::FolhaPagamento});
    return itens;
}

// The match is exact, including case; -1 tells the caller that the value has no item, as with
// "Acadêmico" when the list was built without it.
int IndiceOrigem(const std::vector<ItemOrigem>& itens, const QString& valor) {
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].valor == valor) return int(i);
    return -1;
}

EscolhasOrigem EscolhasDeOrigem(const QString& origem, bool utilizaAcademico) {
    EscolhasOrigem e;
    // A converted title has its whole group disabled instead of the single item, so "Conversão"
    // can stay as the shown choice but cannot be changed.
    if (origem == Origem::Conversao) {
        e.grupoDesabilitado = true;
    } else {
        e.itensDesabilitados.push_back(utilizaAcademico ? 6 : 5);  // "Conversão"
    }
    // For a title of another origin the result is 5, 6, 2 without the academic item and 6, 7, 2
    // with it; "Adiantamento" stands before the insertion point and keeps position 2.
    e.itensDesabilitados.push_back(utilizaAcademico ? 7 : 6);  // "Folha Pagamento"
    e.itensDesabilitados.push_back(2);                         // "Adiantamento"
    return e;
}

OrigemAvulsa DesabilitaOrigemAvulso(const QString& origem, bool listaVisivel) {
    if (!listaVisivel || (origem != Origem::OutrasDespesas && origem != Origem::Previsao))
        return {};
    // Position 3, "Outras Despesas", is the one left out of the first list and is given as the
    // second value. Position 4, "Previsões", is in the list even when the title has that origin.
    return {{0, 1, 2, 4, 5, 6}, 3};
}

QString DescricaoSituacaoAprovacao(const QString& codigo) {
    if (codigo == u"N") return QStringLiteral("Pendente");
    if (codigo == u"V") return QStringLiteral("Vistado");
    if (codigo == u"A") return QStringLiteral("Aprovado");
    if (codigo == u"R") return QStringLiteral("Não Aprovado");
    // An unknown or empty code gives an empty text, not an error; the codes are compared in upper
    // case only.
    return {};
}

// --- The list --------------------------------------------------------------------------

const QStringList& BlocosCriterio() {
    static const QStringList blocos = [] {
        QStringList b;
        // One block for each entry of CamposPesquisa, "CRITERIO-00" to "CRITERIO-13"; a search
        // field added there needs this limit raised too.
        for (int i = 0; i <= 13; ++i) b << BlocoDoCampo(i);
        for (const char* n : {"A", "B", "C", "D", "E", "U", "U2", "R", "F"})
            b << QStringLiteral("CRITERIO-") + QLatin1String(n);
        return b;
    }();
    return blocos;
}

// Turns the three state boxes into the blocks to switch on. Overdue alone gives A and C; ticking
// open as well narrows it to A, ticking settled instead narrows it to C.
QStringList BlocosDeEstado(bool aberto, bool liquidado, bool vencido) {
    auto b = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* n : l) out << QStringLiteral("CRITERIO-") + QLatin1String(n);
        return out;
    };
    if (aberto && !liquidado && !vencido) return b({"A", "B"});
    if (aberto && liquidado && !vencido) return b({"F"});
    if (aberto && !liquidado && vencido) return b({"A"});
    if (!aberto && liquidado && !vencido) return b({"D"});
    if (!aberto && liquidado && vencido) return b({"C"});
    if (!aberto && !liquidado && vencido) return b({"A", "C"});
    return {};  // all or none checked: every title
}

// The position in this list is the index that BlocoDoCampo and OperadoresDoCampo receive, so new
// fields belong at the end; one put in the middle would shift the blocks and operators of those
// after it.
const std::vector<CampoPesquisa>& CamposPesquisa() {
    static const std::vector<CampoPesquisa> campos = {
        {QStringLiteral("Numero_Titulo"), QStringLiteral("NUMERO_TITULO"), TipoPesquisa::Texto},
        {QStringLiteral("Sequencial_Titulo_Pagar"), QStringLiteral("CHAVE"), TipoPesquisa::Numero},
        {QStringLiteral("Codigo_Especie"), QStringLiteral("CODIGO_ESPECIE"), TipoPesquisa::Texto},
        {QStringLiteral("Numero_Titulo_Banco"), QStringLiteral("NUMERO_TITULO_BANCO"),
         TipoPesquisa::Texto},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), TipoPesquisa::Texto},
        {QStringLiteral("Nome_Fantasia_Fornecedor"), QStringLiteral("NOME_FANTASIA"),
         TipoPesquisa::Texto},
        {QStringLiteral("Data_Emissao"), QStringLiteral("DATA_EMISSAO"), TipoPesquisa::Data},
        {QStringLiteral("Data_Vencimento"), QStringLiteral("DATA_VENCIMENTO"), TipoPesquisa::Data},
        {QStringLiteral("Data_Baixa"), QStringLiteral("DATA_BAIXA"), TipoPesquisa::Data},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), TipoPesquisa::Numero},
        {QStringLiteral("Código Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"),
         TipoPesquisa::Texto},
        {QStringLiteral("No. Ordem Venda"), QStringLiteral("NUMERO_ORDEM_VENDA"),
         TipoPesquisa::Texto},
        {QStringLiteral(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Referência Frigorifico")),
         QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"), TipoPesquisa::Texto},
        {QStringLiteral(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "No. Referência Cliente")),
         QStringLiteral("NUMERO_REFERENCIA_CLIENTE"), TipoPesquisa::Texto},
    };
    return campos;
}

QString BlocoDoCampo(int indice) {
    // Padded to two digits: index 7 gives "CRITERIO-07", index 13 gives "CRITERIO-13".
    return QStringLiteral("CRITERIO-%1").arg(indice, 2, 10, QLatin1Char('0'));
}

QStringList OperadoresDoCampo(int indice) {
    static const QStringList comparacao = {"=", "<", "<=", ">", ">=", "<>"};
    // These positions are the number and date fields of CamposPesquisa: the key at 1, the three
    // dates at 6 to 8 and the value at 9. The three LIKE operators work on text, so these fields
    // get only the six comparisons.
    const bool compara = indice == 1 || (indice >= 6 && indice <= 9);
    if (compara) return comparacao;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                       QStringLiteral("Finalizado")} +
           comparacao;
}

// The three text operators all become LIKE; what sets them apart is where ValorPesquisa puts the
// percent signs. An operator outside the known ones gives an empty string, which the caller must
// not build a condition from.
QString OperadorSql(const QString& operador) {
    if (operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado")
        return QStringLiteral("LIKE");
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
        if (operador == QLatin1String(op)) return operador;
    return {};
}

// Converts the typed text to the type of the field, so that the query compares like with like. The
// result is nullopt when a number or date cannot be read, which differs from a valid but empty
// text search.
std::optional<QVariant> ValorPesquisa(const CampoPesquisa& campo, const QString& operador,
                                      const QString& texto, Caixa caixa) {
    QString v = caixa == Caixa::Maiuscula   ? texto.toUpper()
                : caixa == Caixa::Minuscula ? texto.toLower()
                                            : texto;
    v = v.trimmed();
    switch (campo.tipo) {
        case TipoPesquisa::Numero: {
            const auto d = db::Decimal::parseLocal(v);
            if (!d) return std::nullopt;
            return QVariant(d->toDouble());
        }
        case TipoPesquisa::Data: {
            const auto lida = db::strToDateTime(v);
            if (!lida) return std::nullopt;
            const QDate d = lida->date();
            // Any time typed with the date is dropped, so the parameter is midnight of that day.
            return QVariant(QDateTime(d, QTime(0, 0)));
        }
        case TipoPesquisa::Texto:
            break;
    }
    // Typing 12 gives "%12%" for "Contendo", "12%" for "Iniciado" and "%12" for "Finalizado"; with
    // a comparison operator the text goes through as it is.
    if (operador == u"Contendo") return QVariant(u'%' + v + u'%');
    if (operador == u"Iniciado") return QVariant(v + u'%');
    if (operador == u"Finalizado") return QVariant(u'%' + v);
    return QVariant(v);
}

// --- Texts -------------------------------------------------------------------------------

QString NormalizaNumeroTitulo(const QString& texto) {
    // Built on the first call and shared afterwards. Symbols become a full stop and accented
    // vowels their plain letter, in the same case: "Nº 12" gives "N. 12".
    static const QHash<QChar, QChar> troca = [] {
        QHash<QChar, QChar> t;
        for (QChar c : QStringLiteral("$@^`~ª´º")) t.insert(c, u'.');
        const auto grupo = [&](const QString& de, QChar para) {
            for (QChar c : de) t.insert(c, para);
        };
        grupo(QStringLiteral("ÀÁÂÃÄ"), u'A');
        grupo(QStringLiteral("ÈÉÊË"), u'E');
        grupo(QStringLiteral("ÌÍÎÏ"), u'I');
        grupo(QStringLiteral("ÒÓÔÕÖ"), u'O');
        grupo(QStringLiteral("ÙÚÛÜ"), u'U');
        grupo(QStringLiteral("àáâãä"), u'a');
        grupo(QStringLiteral("èéêë"), u'e');
        grupo(QStringLiteral("ìíîï"), u'i');
        grupo(QStringLiteral("òóôõö"), u'o');
        grupo(QStringLiteral("ùúûü"), u'u');
        return t;
    }();
    QString out = texto;
    // A character missing from the table is its own default and stays, such as "ç". Each character
    // is replaced by exactly one, so the length does not change.
    for (QChar& c : out) c = troca.value(c, c);
    return out;
}

QString NomeArquivoValido(const QString& texto) {
    // The space and the full stop are in the set as well: "12/3 A.pdf" becomes "12_3_A_pdf". Pass
    // the name without its extension and add that afterwards.
    static const QString proibidos = QStringLiteral(" \"%*,./:<>?\\|");
    QString out = texto;
    for (QChar& c : out)
        if (proibidos.contains(c)) c = u'_';
    return out;
}

// --- Edit rule and issue date ------------------------------------------------------------

bool AbreParaAlteracao(int existeAprovacao, int existeVisto, int alteraTituloPagar) {
    // With neither approval nor sighting recorded, the title opens for change whatever the user's
    // right is; once either count is above zero, alteraTituloPagar decides alone.
    if (existeAprovacao <= 0 && existeVisto <= 0) return true;
    return alteraTituloPagar != 0;
}

bool HabilitarDataEmissao(bool inserindo, const QString& origem, int diasEmissao) {
    // A day count of 0 switches the editing of the issue date off, even for a new title of this
    // origin.
    return inserindo && origem.startsWith(Origem::OutrasDespesas) && diasEmissao > 0;
}

// Both ends are allowed: with 5 days and today the 20th, the 15th to the 20th pass, while the 14th
// and the 21st are refused. An invalid date is refused with the same message, which names the two
// limits.
std::optional<QString> ValidaDataEmissao(const QDate& emissao, const QDate& hoje, int dias) {
    const QDate primeira = hoje.addDays(-dias);
    if (emissao.isValid() && emissao >= primeira && emissao <= hoje) return std::nullopt;
    return Msg::DataEmissao.arg(primeira.toString(db::kShortDateFormat),
                                hoje.toString(db::kShortDateFormat));
}

// --- The checks before a title is stored -------------------------------------------------

namespace {

// The whole trimmed text must be a number; an empty text or "12a" fails, and the value is then 0.
bool inteiro(const QString& texto, qint64* valor) {
    bool ok = false;
    *valor = texto.trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

// The order of the steps decides which message the user sees when several things are wrong. The
// output is filled along the way, so after a refusal it is only partly set; use it only when
// recusa is empty.
ResultadoChecagem ChecaTitulo(const EntradaChecagem& e) {
    ResultadoChecagem r;
    SaidaChecagem& s = r.saida;
    const auto recusa = [&](int passo, const QString& msg, TipoMensagem tipo,
                            FocoRecusa foco = FocoRecusa::Nenhum) {
        r.recusa = Recusa{passo, msg, tipo, foco};
        return r;
    };

    s.modalidadePagamento =
        e.modalidadePagamento.isEmpty() ? QStringLiteral("00") : e.modalidadePagamento;  // 1
    if (e.razaoSocialFornecedor.trimmed().isEmpty())                                     // 2
        return recusa(2, Msg::FornecedorInexistente, TipoMensagem::Erro, FocoRecusa::Fornecedor);
    // 3: a code that names no species is refused here, before any conversion of its key.
    if (!e.chaveEspecie)
        return recusa(3, Msg::EspecieInexistente, TipoMensagem::Erro, FocoRecusa::Especie);
    s.sequencialEspecie = *e.chaveEspecie;
    // Longer descriptions are cut to their first 40 characters, not refused.
    s.favorecido = e.descricaoTitulo.left(40);  // 4
    if (e.origem == Origem::Academico) {        // 5
        // The number is read only to prove that the document is numeric; whether it belongs to the
        // company arrives already answered in matriculaDaEmpresa.
        qint64 matricula = 0;
        if (!inteiro(e.documento, &matricula))
            return recusa(5, Msg::MatriculaInvalida, TipoMensagem::Erro, FocoRecusa::Documento);
        if (!e.matriculaDaEmpresa)
            return recusa(5, Msg::MatriculaEmpresa, TipoMensagem::Erro, FocoRecusa::Documento);
    }
    // Applies only to a title with a distribution and a limit above zero: with a limit of 30 days,
    // 30 pass and 31 are refused.
    if (e.temDistribuicao && e.diasVencimentoFuturo > 0 &&  // 6
        e.diasEmissaoAteVencimento > e.diasVencimentoFuturo)
        return recusa(6, Msg::VencimentoMaior.arg(e.diasVencimentoFuturo), TipoMensagem::Informacao,
                      FocoRecusa::Vencimento);
    if (e.situacaoFornecedor == u"I")  // 7
        return recusa(7, Msg::FornecedorInativo, TipoMensagem::Erro, FocoRecusa::Fornecedor);
    // An entity whose state is not known passes; only a known inactive one is refused.
    if (e.entidadeAtiva && !*e.entidadeAtiva)
        return recusa(7, Msg::EntidadeInativa, TipoMensagem::Erro, FocoRecusa::Fornecedor);
    // A contract is required only while the title has no exchange contract by either measure; one
    // of the two being nonzero skips both refusals.
    if (e.origem == Origem::Contrato && e.contratosCambio == 0 && e.idContratoCambio == 0) {  // 8
        if (e.idContrato == 0)
            return recusa(8, Msg::InformeContrato, TipoMensagem::Aviso, FocoRecusa::Contrato);
        if (!e.contratoDoFornecedor)
            return recusa(8, Msg::ContratoFornecedor, TipoMensagem::Aviso, FocoRecusa::Contrato);
    }
    // A difference is corrected and not refused: the total from the occurrences wins. When the two
    // agree, the output keeps its initial value, which means nothing to change.
    if (e.abatimentoOcorrencias != e.abatimento) s.abatimento = e.abatimentoOcorrencias;  // 9
    if (!e.empresaPermitida)                                                              // 10
        return recusa(10, Msg::EmpresaNaoPermitida, TipoMensagem::Erro, FocoRecusa::Empresa);
    if (!e.localPermitido)
        return recusa(10, Msg::LocalNaoPermitido, TipoMensagem::Erro, FocoRecusa::LocalCobranca);
    if (!e.desconto.isZero() && !e.temDataDesconto)  // 11
        return recusa(11, Msg::DescontoSemData, TipoMensagem::Erro, FocoRecusa::DataDesconto);
    if (!e.especiePermitida)  // 12
        return recusa(12, Msg::EspecieNaoPermitida, TipoMensagem::Erro, FocoRecusa::Especie);
    // Only the exact text "%" gives P; everything else, an empty text included, gives V.
    s.tipoDesconto = e.descTipoDesconto == u"%" ? QStringLiteral("P") : QStringLiteral("V");  // 13
    if (e.emissaoHabilitada) {                                                                // 14
        if (const auto msg = ValidaDataEmissao(e.dataEmissao, e.hoje, e.diasEmissao))
            return recusa(14, *msg, TipoMensagem::Atencao, FocoRecusa::DataEmissao);
        // Set only when the date was open to editing and passed, so a title whose date was already
        // closed leaves this flag alone.
        s.travaDataEmissao = true;
    }
    if (e.codigoFavorecido != 0) {  // 15
        s.idContaCorrenteEntidade = e.contaFavorecido;
        // All five conditions must hold. The approval is the stored one, so a change made on
        // screen cannot get round it, and a new title is never refused here.
        if (e.editando && e.favorecidoMudou && e.aprovacaoPagamento &&
            e.situacaoAprovacaoGravada == u"A" && e.especieNecessitaAprovacao)
            return recusa(15, Msg::FavorecidoAprovado, TipoMensagem::Erro, FocoRecusa::Favorecido);
    }
    if (!e.temVencimento)  // 16
        return recusa(16, Msg::InformeVencimento, TipoMensagem::Informacao, FocoRecusa::Vencimento);
    if (e.adiantamentoAlterado)  // 17
        return recusa(17, Msg::ValorAdiantamento, TipoMensagem::Erro, FocoRecusa::Valor);
    if (const auto msg = RecusaValorTitulo(e.valor, e.casasValor))  // 18
        return recusa(18, *msg, TipoMensagem::Aviso, FocoRecusa::Valor);
    // The pairs hold references, not copies, because the loop below compares addresses to tell
    // which date failed. With copies, the focus would go to the original due date each time.
    const std::pair<const char*, const QDate&> vencimentos[] = {
        // 19
        {QT_TRANSLATE_NOOP("TituloPagarRegras", "Vencimento Original"), e.vencimentoOriginal},
        {QT_TRANSLATE_NOOP("TituloPagarRegras", "Vencimento"), e.vencimento},
    };
    // The original due date is checked first, so when both are wrong, its message is the one
    // shown.
    for (const auto& [campo, data] : vencimentos)
        if (const auto msg = RecusaVencimento(
                QCoreApplication::translate("TituloPagarRegras", campo), data, e.dataEmissao))
            return recusa(
                19, *msg, TipoMensagem::Aviso,
                &data == &e.vencimento ? FocoRecusa::Vencimento : FocoRecusa::VencimentoOriginal);
    return r;
}

std::optional<QString> RecusaValorTitulo(const std::optional<db::Decimal>& valor, int casas) {
    // A missing value and zero get the same refusal as a negative one.
    if (!valor || *valor <= db::Decimal()) return QString(Msg::ValorNaoPositivo);
    // Normalizing first keeps trailing zeros from counting as places: with 2 allowed, 10.500
    // passes and 10.505 is refused.
    if (valor->normalized().scale() > casas) return Msg::ValorCasas.arg(casas);
    return std::nullopt;
}

std::optional<QString> RecusaVencimento(const QString& campo, const QDate& vencimento,
                                        const QDate& emissao) {
    // A blank date is no error here; ChecaTitulo demands the due date in its step 16 and lets the
    // original one be empty.
    if (!vencimento.isValid()) return std::nullopt;
    if (vencimento < QDate(1900, 1, 1))
        return Msg::VencimentoAntes1900.arg(campo, db::dateToStr(vencimento));
    // Whole days are compared and equality passes, so a title may fall due on the day it is
    // issued; without a valid issue date, this comparison is skipped.
    if (emissao.isValid() && vencimento < emissao)
        return Msg::VencimentoAntesEmissao.arg(campo, db::dateToStr(vencimento),
                                               db::dateToStr(emissao));
    return std::nullopt;
}

}  // namespace korva::payables
