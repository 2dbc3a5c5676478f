/*
 * Decides, from plain values handed in, whether an advance may be stored or deleted, which payment
 * fields the dialog enables and clears, and whether PIX keys and payment accounts are acceptable.
 * Refusals come back as a message and acceptance as nullopt; nothing here shows a dialog or reads
 * a table. The caller therefore has to look up banks, commitments, settlements and payments first
 * and pass the answers in.
 */
#include "orders/advances/AdiantamentoRegras.h"

#include "orders/Situacao.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace korva::orders::adiantamento {

namespace {

// Text made only of blanks counts as missing in the checks below.
bool vazio(const QString& s) {
    return s.trimmed().isEmpty();
}

// Bank data are required for accounts, and for PIX or boleto paid to bank data.
bool exigeDadosBancarios(int tipoConta, const QString& tipoChave) {
    return tipoConta == TipoConta::Corrente || tipoConta == TipoConta::Poupanca ||
           tipoChave == TipoChave::DadosBancarios;
}

// An empty key type also counts as paying by key, which is how the missing type gets its own
// refusal in RegrasAntesGravar.
bool pixComChave(int tipoConta, const QString& tipoChave) {
    return tipoConta == TipoConta::Pix && tipoChave != TipoChave::DadosBancarios;
}

}  // namespace

// Returns at the first refusal, so the order of the blocks decides which message the user sees
// when several things are wrong.
std::optional<Recusa> RegrasAntesGravar(const EntradaAntesGravar& e) {
    if (e.acertoComAdiantamento)
        return Recusa{QCoreApplication::translate(
            "AdiantamentoRegras",
            "ATENÇÃO: É necessário desfazer os acertos referentes à esta "
            "Ordem de Compra para incluir ou modificar Adiantamento(s)! ")};
    // An advance and its title must not disagree: what the title was made from stays.
    if (!e.tituloPagar.isEmpty() && (e.mudouValor || e.mudouData || e.mudouFavorecido))
        return Recusa{QCoreApplication::translate(
                          "AdiantamentoRegras",
                          "ATENÇÃO: Este adiantamento está vinculado ao Título a Pagar "
                          "Chave: %1. Valor, Data Pagamento e Favorecido não podem ser "
                          "alterados! ")
                          .arg(e.tituloPagar)};
    // This check precedes the general ones and shows as an error. An ICMS COMPRA advance by PIX
    // with key type "03" and a blank key stops here, not at the later warning about the key. The
    // account digit and the existence of the bank are not looked at here; the bank block below
    // covers them.
    if (e.tipoConta != TipoConta::Boleto && e.tipo == u"ICMS COMPRA") {
        const bool completo = pixComChave(e.tipoConta, e.tipoChave)
                                  ? !vazio(e.favorecido) && !vazio(e.chavePix)
                                  : !vazio(e.favorecido) && e.temBanco && !vazio(e.agencia) &&
                                        !vazio(e.contaCorrente);
        if (!completo)
            return Recusa{
                QCoreApplication::translate("AdiantamentoRegras",
                                            "Para ICMS de COMPRA, é necessário que os dados do "
                                            "Favorecido estejam preenchidos corretamente! "),
                true};
    }
    // empenhoValido counts only when both other flags are set; otherwise its false means that
    // nobody looked it up.
    if (e.planoContasUnificado && e.temEmpenho && !e.empenhoValido)
        return Recusa{QCoreApplication::translate(
                          "AdiantamentoRegras",
                          "Conta Contábil inválida, não pertencente á empresa ou não "
                          "visível no Módulo Financeiro! É necessário configurá-la no "
                          "cadastro de Plano de Contas! "),
                      true};
    // This block and the PIX key block exclude each other: key type "05" leads here for whatever
    // payment form, and pixComChave rejects it.
    if (exigeDadosBancarios(e.tipoConta, e.tipoChave)) {
        // One message covers both a missing bank and a code that is not in the bank table.
        if (!e.temBanco || !e.bancoExiste)
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Banco Inexistente ou não informado! ")};
        if (vazio(e.favorecido))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Nome do Favorecido não informado! ")};
        if (vazio(e.agencia))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Agência do Favorecido não informada! ")};
        if (vazio(e.contaCorrente))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Conta Corrente do Favorecido não informada! ")};
        if (vazio(e.digitoConta))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras",
                "ATENÇÃO: Dígito da Conta Corrente do Favorecido não informada! ")};
    }
    if (pixComChave(e.tipoConta, e.tipoChave)) {
        // The type is asked for before the key, since without it the key cannot be judged.
        if (vazio(e.tipoChave))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Tipo Chave Pix do Favorecido não informada ")};
        if (vazio(e.chavePix))
            return Recusa{QCoreApplication::translate(
                "AdiantamentoRegras", "ATENÇÃO: Chave Pix do Favorecido não informada! ")};
    }
    return std::nullopt;
}

// Starts from a state with everything off and switches on what the form needs. An advance by PIX
// with no key type yet gets both the type and the key, so that the user can choose.
EstadoPagamento HabilitaDadosBancarios(bool validacaoPagamento, int tipoConta,
                                       const QString& tipoChave, bool editando) {
    EstadoPagamento s;
    if (validacaoPagamento) return s;  // the supplier record decides; nothing is cleared either
    s.favorecido = true;
    if (tipoConta != TipoConta::Pix) {
        s.bancarios = true;
        s.desmarcaTipoChave = true;
    } else if (tipoChave == TipoChave::DadosBancarios) {
        s.bancarios = true;
        s.tipoChave = true;
    } else {
        s.tipoChave = true;
        s.chave = true;
    }
    // Outside insert and edit the row must not change, so the flag that also clears the key type
    // is taken back and no clearing flag is reached.
    if (!editando) {
        s.desmarcaTipoChave = false;
        return s;
    }
    if (tipoConta == TipoConta::Pix) {
        // Key type "05" pays to the bank data, which leaves the key without use.
        s.limpaChave = tipoChave == TipoChave::DadosBancarios;
        s.limpaBanco = tipoChave == TipoChave::Email || tipoChave == TipoChave::CpfCnpj ||
                       tipoChave == TipoChave::Aleatoria;
    } else if (tipoConta == TipoConta::Corrente || tipoConta == TipoConta::Poupanca ||
               tipoConta == TipoConta::Boleto) {
        s.limpaChave = true;
        // Of these three forms only boleto drops the bank data; an account keeps it and loses just
        // the key.
        s.limpaBanco = tipoConta == TipoConta::Boleto;
    }
    return s;
}

// Works on the text before the key is added, and the caller has to apply both results. Other key
// types let the key through unchanged.
TeclaChave FiltraTeclaChavePix(const QString& tipoChave, const QString& texto, QChar tecla) {
    TeclaChave r{tecla, std::nullopt};
    if (tipoChave != TipoChave::Telefone && tipoChave != TipoChave::CpfCnpj) return r;
    const bool digito = tecla >= u'0' && tecla <= u'9';
    // Letters, signs and even a typed "+" are dropped; backspace must pass or the user could not
    // correct the field.
    if (!digito && tecla != u'\b') {
        r.tecla = QChar();
        return r;
    }
    // With "1" in the field and "1" typed, textoAntes is "+551" and the added key makes "+5511".
    // The size test keeps the prefix from being put in twice, since the prefixed text is already
    // longer than one character.
    if (tipoChave == TipoChave::Telefone && digito && texto.size() == 1 && texto[0] >= u'0' &&
        texto[0] <= u'9')
        r.textoAntes = QStringLiteral("+55") + texto;
    return r;
}

std::optional<QString> ValidaChavePix(const QString& tipoChave, const QString& chave) {
    const QString t = chave.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The presence of "@" is the whole e-mail check.
    if (tipoChave == TipoChave::Email && !t.contains(u'@'))
        return QCoreApplication::translate(
            "AdiantamentoRegras", "Padrão tipo chave E-mail está incorreto! Por favor, verifique!");
    if (tipoChave == TipoChave::CpfCnpj) {
        // Accepts 11 or 14 bare digits, so a CPF pasted with its dots and dash is refused.
        static const QRegularExpression cpfCnpj(QStringLiteral("^([0-9]{11}|[0-9]{14})$"));
        if (!cpfCnpj.match(t).hasMatch())
            return QCoreApplication::translate(
                "AdiantamentoRegras",
                "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!");
    }
    if (tipoChave == TipoChave::Telefone) {
        // The leading plus is allowed because FiltraTeclaChavePix puts "+55" in front.
        static const QRegularExpression telefone(QStringLiteral("^\\+?[0-9]+$"));
        if (!telefone.match(t).hasMatch())
            return QCoreApplication::translate(
                "AdiantamentoRegras",
                "Padrão tipo chave Telefone está incorreto! Por favor, verifique!");
    }
    // Random keys and types without a rule above are accepted as they are.
    return std::nullopt;
}

// True means that something is missing for the way the account is paid.
bool DadosPagamentoIncompletos(const ContaPagamento& c) {
    if (c.forma == u"B") return false;
    // Form 3 or 4 without key type "05" needs no bank data: PIX needs its key, and boleto needs
    // nothing. For example, tipoConta 3 with type "03" and an empty key is incomplete. The other
    // accounts fall through to the four bank fields, an unset tipoConta of 0 included.
    if (c.tipoConta > TipoConta::Poupanca && c.tipoChave != TipoChave::DadosBancarios)
        return c.tipoConta == TipoConta::Pix && vazio(c.chavePix);
    return vazio(c.banco) || vazio(c.agencia) || vazio(c.conta) || vazio(c.digitoConta);
}

BotoesAdiantamento EstadoBotoes(bool aprovacaoOrdemCompra, const QString& situacao,
                                bool temAdiantamentos) {
    BotoesAdiantamento b;
    // Approval locks the advances only where approval of orders is in use, while received and
    // cancelled orders lock them regardless. The parameter does not hide the namespace of the same
    // name, because a name before :: is looked up among scopes only.
    const bool travado = (aprovacaoOrdemCompra && situacao == situacao::Aprovada) ||
                         situacao == situacao::Recebida || situacao == situacao::Cancelada;
    b.edicao = !travado;
    b.recibo = temAdiantamentos;
    b.titulo = temAdiantamentos;
    return b;
}

std::optional<QString> RecusaExclusao(const QString& tituloPagar, bool tituloBaixado) {
    if (tituloPagar.isEmpty()) return std::nullopt;
    // The macro only marks both texts for the translators; the chosen one is translated below, and
    // the key goes in after that, so the catalogue holds the text with its %1.
    const char* motivo = tituloBaixado
                             ? QT_TRANSLATE_NOOP("AdiantamentoRegras",
                                                 "Este adiantamento não pode ser excluído, pois "
                                                 "está vinculado a um Título a Pagar "
                                                 "Baixado(Liquidado).\rTitulo a Pagar Chave: %1")
                             : QT_TRANSLATE_NOOP("AdiantamentoRegras",
                                                 "Este adiantamento não pode ser excluído, pois "
                                                 "está vinculado a um Título a Pagar.\rTitulo a "
                                                 "Pagar Chave: %1");
    return QCoreApplication::translate("AdiantamentoRegras", motivo).arg(tituloPagar);
}

QString PerguntaExclusaoComTitulo(const QString& tituloPagar) {
    return QCoreApplication::translate(
               "AdiantamentoRegras",
               "Este adiantamento está vinculado ao Título a Pagar Chave: %1, que não "
               "tem pagamentos.\rDeseja excluir o título junto com o adiantamento?")
        .arg(tituloPagar);
}

std::optional<QString> RecusaExclusaoTitulo(const QString& tituloPagar, bool tituloBaixado,
                                            const QStringList& pagamentos) {
    // A settled title wins over a list of payments. The key must not be empty, as RecusaExclusao
    // answers nullopt for an empty one.
    if (tituloBaixado) return RecusaExclusao(tituloPagar, true);
    if (pagamentos.isEmpty()) return std::nullopt;
    // Both values go in with a single arg call, so a percent sign inside a payment name is not
    // taken for a marker.
    return QCoreApplication::translate(
               "AdiantamentoRegras",
               "Este adiantamento não pode ser excluído, pois o Título a Pagar Chave: "
               "%1 tem pagamentos (%2).")
        .arg(tituloPagar, pagamentos.join(QStringLiteral(", ")));
}

}  // namespace korva::orders::adiantamento
