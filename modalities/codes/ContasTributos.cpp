#include "modalities/codes/ContasTributos.h"

#include "modalities/bancos/Bancos.h"
#include "platform/db/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <variant>

namespace korva::modalidades {

namespace {

const QString kCodBarra = QStringLiteral("CODIGO_BARRA_BOLETO");
const QString kLinha = QStringLiteral("LINHA_DIGITAVEL_BOLETO");
const QString kVencimento = QStringLiteral("DATA_VENCIMENTO_BOLETO");

QString colunaBloco(int i) {
    return QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1);
}

using Valor = std::variant<QString, QDate, db::Decimal>;
using Valores = std::vector<std::pair<QString, Valor>>;

// Writes a group of columns whole: on a refusal of any, the ones written go back.
std::optional<Recusa> gravaTudo(RegistroBoleto& r, const Valores& valores) {
    std::vector<std::pair<QString, RegistroBoleto::Guardado>> antes;
    for (const auto& [coluna, valor] : valores) {
        if (!r.tipo(coluna))
            return Recusa{QCoreApplication::translate(
                              "ContasTributos",
                              "Atenção! O campo \"%1\" não existe na modalidade de pagamento.")
                              .arg(coluna)};
        antes.emplace_back(coluna, r.guarda(coluna));
    }
    try {
        for (const auto& [coluna, valor] : valores) {
            if (auto* n = std::get_if<db::Decimal>(&valor))
                r.atribuiNumero(coluna, *n);
            else if (auto* d = std::get_if<QDate>(&valor))
                r.devolve(coluna, {false, std::nullopt, QDateTime(*d, QTime(0, 0))});
            else
                r.atribuiTexto(coluna, std::get<QString>(valor));
        }
    } catch (const db::Error& e) {
        for (const auto& [coluna, guardado] : antes) r.devolve(coluna, guardado);
        return Recusa{e.message()};
    }
    return std::nullopt;
}

}  // namespace

const std::vector<PaginaContas>& PaginasContas() {
    static const std::vector<PaginaContas> paginas = [] {
        std::vector<PaginaContas> v;
        for (const RegistroBanco* b : Bancos())
            if (b->contas) v.push_back(*b->contas);
        return v;
    }();
    return paginas;
}

const PaginaContas* PaginaContasDoBanco(std::optional<int> banco) {
    if (!banco) return nullptr;
    for (const PaginaContas& p : PaginasContas())
        if (p.banco == *banco) return &p;
    return nullptr;
}

bool ConfiguraEntradaCtaTri(EstadoTela& tela, std::optional<int> banco, const QString& layout,
                            const QString& codigoBarraBoleto, const QDate& dataEmissao) {
    const PaginaContas* p = PaginaContasDoBanco(banco);
    if (!p) return false;
    const bool codBar = layout == QStringLiteral("B");
    tela.editavel(p->editCodBar, codBar);
    for (const QString& b : p->blocos) tela.editavel(b, !codBar);
    tela.editavel(p->editVencimento, !CodBarraTemVencimento(codigoBarraBoleto, dataEmissao));
    tela.editavel(p->editValor, false);
    return true;
}

SaidaContas SaiCodBarContas(const PaginaContas& p, const QString& codBarra,
                            const QDate& dataEmissao, RegistroBoleto& registro) {
    SaidaContas s;
    if (codBarra.isEmpty()) return s;
    auto decodificado = DecodificaCodBarraArrecadacao(codBarra, dataEmissao);
    if (auto* r = std::get_if<Recusa>(&decodificado)) {
        s.recusa = *r;
        s.foco = p.editCodBar;
        return s;
    }
    const TCodBarFEBRABAN& d = std::get<TCodBarFEBRABAN>(decodificado);
    Valores valores;
    if (d.DataVencimento.isValid()) valores.emplace_back(kVencimento, d.DataVencimento);
    const std::array<QString, 4> blocos{d.linhaDigitavelBloco1, d.linhaDigitavelBloco2,
                                        d.linhaDigitavelBloco3, d.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) valores.emplace_back(colunaBloco(i), blocos[std::size_t(i)]);
    valores.emplace_back(kLinha, d.linhaDigitavel());
    valores.emplace_back(QStringLiteral("VALOR"), d.Valor);
    if (p.gravaValorDocumento) valores.emplace_back(QStringLiteral("VALOR_DOCUMENTO"), d.Valor);
    if (auto r = gravaTudo(registro, valores)) {
        s.recusa = r;
        s.foco = p.editCodBar;
        return s;
    }
    s.vencimentoEditavel = !d.DataVencimento.isValid();
    return s;
}

SaidaContas SaiBlocoContas(const PaginaContas& p, LayoutBoleto layout,
                           const std::array<QString, 4>& blocos, int indice,
                           const QDate& dataEmissao, RegistroBoleto& registro) {
    SaidaContas s;
    if (layout != LayoutBoleto::LinhaDigitavel || indice < 0 || indice > 3) return s;
    const ConferenciaBloco c = ConfereBlocoArrecadacao(blocos, indice);
    if (c.recusa) {
        s.recusa = c.recusa;
        switch (FocoAposFalhaBloco(p.banco, c.falha)) {
            case FocoBloco::BlocoEditado:
                s.foco = p.blocos[std::size_t(indice)];
                break;
            case FocoBloco::CodBarra:
                s.foco = p.editCodBar;
                break;
            case FocoBloco::Bloco1:
                s.foco = p.blocos[0];
                break;
        }
        return s;
    }
    if (c.codBarra.isEmpty()) return s;
    if (auto r = gravaTudo(registro, {{kCodBarra, Valor(c.codBarra)}})) {
        s.recusa = r;
        s.foco = p.blocos[std::size_t(indice)];
        return s;
    }
    return SaiCodBarContas(p, c.codBarra, dataEmissao, registro);
}

std::optional<LimpezaContas> LimpaContas(const QString& botao) {
    for (const PaginaContas& p : PaginasContas()) {
        if (botao == p.limpaCodBar) return LimpezaContas{{p.editCodBar}, p.editCodBar, kCodBarra};
        if (botao == p.limpaLinha)
            return LimpezaContas{{p.blocos[0], p.blocos[1], p.blocos[2], p.blocos[3]}, {}, kLinha};
    }
    return std::nullopt;
}

}  // namespace korva::modalidades
