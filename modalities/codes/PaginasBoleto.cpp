/*
 * Works out what a slip page should do when its fields are left or its keys pressed, without
 * touching the record or the screen. A bank leads to its PaginaBoleto, whose settings choose
 * between the variants of each rule; SaiCodBarBoleto and SaiTipoCodBar then return a result
 * holding the refusal, the field to focus and the steps to take next. Queries on
 * korva_fin.tipo_codbar supply a bank's default type and the descriptions, while the type search
 * is only prepared, as a statement and its bank.
 */
#include "modalities/codes/PaginasBoleto.h"

#include "modalities/bancos/Bancos.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::modalidades {

namespace {

const QString kBancoFornecedor = QStringLiteral("CODIGO_BANCO_FORNECEDOR");
const QString kTipoCodBar = QStringLiteral("ID_TIPO_CODBAR");

// A missing column, a null and a text that is no whole number all give nullopt. Decimals of a
// number column are dropped.
std::optional<int> inteiro(const RegistroBoleto& r, const QString& coluna) {
    if (!r.tipo(coluna) || r.nulo(coluna)) return std::nullopt;
    if (auto n = r.numero(coluna)) return int(n->rescaled(0, db::Rounding::Down).units());
    bool ok = false;
    const int v = r.texto(coluna).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

const std::vector<PaginaBoleto>& PaginasBoleto() {
    // Built once, on the first call, and not changed afterwards, so pointers to its elements stay
    // valid for later callers.
    static const std::vector<PaginaBoleto> paginas = [] {
        std::vector<PaginaBoleto> v;
        for (const RegistroBanco* b : Bancos())
            if (b->boleto) v.push_back(*b->boleto);
        return v;
    }();
    return paginas;
}

const PaginaBoleto* PaginaBoletoDoBanco(std::optional<int> banco, const QString& leiautePagfor) {
    const RegistroBanco* b = banco ? BancoDaModalidade(*banco, leiautePagfor) : nullptr;
    if (!b || !b->boleto) return nullptr;
    // Looks the page up again by pagina so that the pointer leads into the shared list. Banks
    // whose pages have the same pagina all get the first such entry.
    for (const PaginaBoleto& p : PaginasBoleto())
        if (p.pagina == b->boleto->pagina) return &p;
    return nullptr;
}

bool FormaValidada(const PaginaBoleto& p, const QString& forma) {
    // Here the first entry is one text searched for the form: "30,31" accepts "30" and "31", but
    // also "3". The empty form is excluded first because every text contains it.
    if (p.formaContida) return !forma.isEmpty() && p.formas.value(0).contains(forma);
    return p.formas.contains(forma);
}

QString LegendaLayout(LayoutBoleto layout) {
    return layout == LayoutBoleto::LinhaDigitavel ? QStringLiteral("Linha Digitável")
                                                  : QStringLiteral("Código de Barra");
}

bool EnterSeparaCodigo(const PaginaBoleto& p, const QString& texto) {
    // With enterSemBrancos a text of blanks alone counts as empty and is not split; without it,
    // the blanks count as content.
    const QString t = p.enterSemBrancos ? texto.trimmed() : texto;
    return !t.isEmpty() && t != QStringLiteral("!");
}

SaidaCodBar SaiCodBarBoleto(const PaginaBoleto& p, const QString& texto, LayoutBoleto layout,
                            const QString& forma, const QString& bancoFornecedor) {
    SaidaCodBar s;
    // The missing bank is reported before the code is examined, and only when a code was entered,
    // so an empty field can be left freely.
    if (!p.editBancoObrigatorio.isEmpty() && bancoFornecedor.trimmed().isEmpty() &&
        !texto.trimmed().isEmpty()) {
        s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
        s.foco = p.editBancoObrigatorio;
        return s;
    }
    // A form outside the page's list skips the check and the stored bar code, but the code may
    // still be split below.
    if (FormaValidada(p, forma) && !texto.isEmpty()) {
        if (auto r = ConfereCodigoBoleto(texto, layout)) {
            s.recusa = r;
            s.foco = p.editCodBar;
            return s;
        }
        // Reached only after the code passed the check, so no bar code is derived from a refused
        // one.
        if (p.gravaCodBarra) s.codBarraBoleto = CodBarraDoCodigoBoleto(texto, layout);
    }
    // Leaving the field splits a typed line only; with the bar code layout separa is false.
    s.separa = layout == LayoutBoleto::LinhaDigitavel && EnterSeparaCodigo(p, texto);
    return s;
}

double RetornaTipoCodBarPadrao(double codigoBanco) {
    db::Query q;
    // The order with LIMIT 1 settles which type is taken when a bank has several marked as
    // default: of 4 and 9 it is 4.
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ id_tipo_codbar FROM korva_fin.tipo_codbar\n"
                       " WHERE codigo_banco = :CODIGO_BANCO AND codigo_barra_padrao = 1\n"
                       " ORDER BY id_tipo_codbar LIMIT 1"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(codigoBanco);
    q.Open();
    // A bank without a default type gives 0.
    const double tipo = q.Eof() ? 0.0 : q.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat();
    q.Close();
    return tipo;
}

QString DescricaoTipoCodBar(std::optional<int> idTipoCodBar, std::optional<int> codigoBanco) {
    if (!idTipoCodBar || !codigoBanco) return {};
    db::Query q;
    // Both keys must match, so a type that belongs to another bank finds no row and gives an empty
    // description.
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ descricao FROM korva_fin.tipo_codbar\n"
                       " WHERE id_tipo_codbar = :ID_TIPO_CODBAR AND codigo_banco = :CODIGO_BANCO"));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(*idTipoCodBar);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(*codigoBanco);
    q.Open();
    const QString d = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    q.Close();
    return d;
}

SaidaTipoCodBar SaiTipoCodBar(
    const PaginaBoleto& p, const RegistroBoleto& registro,
    const std::function<QString(std::optional<int>, std::optional<int>)>& descricao) {
    SaidaTipoCodBar s;
    const auto tipo = inteiro(registro, kTipoCodBar);
    const auto banco = inteiro(registro, kBancoFornecedor);
    // Tests the text and not the parsed number: a bank that is filled in but unreadable passes as
    // present, and reaches descricao as nullopt.
    const bool semBanco = registro.texto(kBancoFornecedor).trimmed().isEmpty();
    // This variant asks for the bank only when a type is filled in. With an empty type it skips
    // the description and still has the grid reloaded, while the other variants refuse a missing
    // bank in any case.
    if (p.saidaTipo == SaidaTipo::C) {
        if (!registro.texto(kTipoCodBar).trimmed().isEmpty()) {
            if (semBanco) {
                s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
                s.foco = p.editTipo;
                return s;
            }
            s.descricao = descricao(tipo, banco);
        }
        s.recarregaGrade = true;
        return s;
    }
    if (semBanco) {
        s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
        s.foco = p.editBancoFornecedor;
        return s;
    }
    if (p.saidaTipo == SaidaTipo::A) {
        try {
            s.descricao = descricao(tipo, banco);
        } catch (const db::Error&) {
            // The label keeps its text; the grid is rebuilt all the same.
        }
    } else {
        // An error of the lookup is not caught here: it passes to the caller, and no result asking
        // for the grid is returned.
        s.descricao = descricao(tipo, banco);
    }
    s.recarregaGrade = true;
    return s;
}

bool F3PressionaPesquisa(const PaginaBoleto& p, bool editHabilitado, bool botaoHabilitado,
                         bool botaoVisivel) {
    switch (p.f3) {
        case F3Tipo::EditHabilitado:
            return editHabilitado;
        case F3Tipo::BotaoHabilitado:
            return botaoHabilitado;
        case F3Tipo::BotaoVisivel:
            return botaoVisivel;
        case F3Tipo::BotaoHabilitadoVisivel:
            return botaoHabilitado && botaoVisivel;
        case F3Tipo::Nunca:
            return false;
    }
    // Reached only by a value outside the listed cases. The switch has no default, which lets a
    // compiler warn when F3Tipo gains a value.
    return false;
}

std::optional<PesquisaTipo> PesquisaTipoCodBar(const RegistroBoleto& registro) {
    const auto banco = inteiro(registro, kBancoFornecedor);
    if (!banco) return std::nullopt;
    PesquisaTipo p;
    // The statement is returned unexecuted, with :wordsearch still to be bound. Both sides of LIKE
    // are put in capitals, so the search ignores case.
    p.sql = QStringLiteral(
        "SELECT /*PRG #6018 */ descricao AS \"Descrição\", id_tipo_codbar AS \"Código\"\n"
        "  FROM korva_fin.tipo_codbar\n"
        " WHERE codigo_banco = :CODIGO_BANCO AND upper(descricao) LIKE upper(:wordsearch)\n"
        " ORDER BY descricao");
    p.banco = *banco;
    return p;
}

}  // namespace korva::modalidades
