#include "modalities/codes/CodBarArrecadacao.h"

#include "frame/routines/Rotinas.h"
#include "modalities/codes/ContasTributos.h"

namespace korva::modalidades {

namespace {

bool somenteDigitos(const QString& texto) {
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The due date of a code's free field: positions 24 to 31 for segment "6" (the company is
// identified by its CNPJ prefix), else 20 to 27.
QDate vencimento(const QString& codBarra, const QDate& dataEmissao) {
    if (codBarra.size() != 44) return {};
    const QString data = codBarra.mid(codBarra[1] == u'6' ? 23 : 19, 8);
    if (!somenteDigitos(data)) return {};
    const QDate d(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    if (!d.isValid()) return {};
    if (dataEmissao.isValid() && d < dataEmissao) return {};
    return d;
}

QString comDigito(const QString& onze, int modulo) {
    return onze + QString::number(frame::CalculaDigitoVerificador(onze, modulo));
}

}  // namespace

int ModuloArrecadacao(QChar identificadorValor) {
    return (identificadorValor == u'6' || identificadorValor == u'7') ? 10 : 11;
}

std::variant<TCodBarFEBRABAN, Recusa> DecodificaCodBarraArrecadacao(const QString& codBarra,
                                                                    const QDate& dataEmissao) {
    if (codBarra.size() != 44 || !somenteDigitos(codBarra))
        return Recusa{kMsgQuantidadeArrecadacao};
    if (codBarra[0] != u'8') return Recusa{kMsgProdutoArrecadacao};

    const int modulo = ModuloArrecadacao(codBarra[2]);
    const int geral = frame::CalculaDigitoVerificador(codBarra.left(3) + codBarra.mid(4), modulo);
    if (codBarra[3].unicode() - u'0' != geral) return Recusa{kMsgDigitoArrecadacao};

    TCodBarFEBRABAN r;
    r.codigoBarra = codBarra;
    r.linhaDigitavelBloco1 = comDigito(codBarra.mid(0, 11), modulo);
    r.linhaDigitavelBloco2 = comDigito(codBarra.mid(11, 11), modulo);
    r.linhaDigitavelBloco3 = comDigito(codBarra.mid(22, 11), modulo);
    r.linhaDigitavelBloco4 = comDigito(codBarra.mid(33, 11), modulo);
    r.DataVencimento = vencimento(codBarra, dataEmissao);
    r.Valor = db::Decimal::fromUnits(codBarra.mid(4, 11).toLongLong(), 2);
    return r;
}

bool CodBarraTemVencimento(const QString& codBarra, const QDate& dataEmissao) {
    return vencimento(codBarra, dataEmissao).isValid();
}

ConferenciaBloco ConfereBlocoArrecadacao(const std::array<QString, 4>& blocos, int indice) {
    ConferenciaBloco r;
    if (indice < 0 || indice > 3) return r;
    const QString& bloco = blocos[std::size_t(indice)];
    if (bloco.isEmpty()) return r;
    if (bloco.size() != 12 || !somenteDigitos(bloco)) {
        r.falha = FalhaBloco::TamanhoBloco;
        r.recusa = Recusa{kMsgTamanhoBloco, TipoMensagem::Aviso};
        return r;
    }
    if (blocos[0].size() < 12) {
        r.falha = FalhaBloco::Bloco1Incompleto;
        r.recusa = Recusa{kMsgBloco1Antes, TipoMensagem::Aviso};
        return r;
    }
    const int modulo = ModuloArrecadacao(blocos[0][2]);
    if (comDigito(bloco.left(11), modulo) != bloco) {
        r.falha = FalhaBloco::DigitoBloco;
        r.recusa = Recusa{kMsgDigitoBloco};
        return r;
    }
    int total = 0;
    for (const QString& b : blocos) total += int(b.size());
    if (total == 48)
        for (const QString& b : blocos) r.codBarra += b.left(11);
    return r;
}

FocoBloco FocoAposFalhaBloco(int codigoBanco, FalhaBloco falha) {
    const PaginaContas* p = PaginaContasDoBanco(codigoBanco);
    if (!p || !p->focoVoltaAoInicio) return FocoBloco::BlocoEditado;
    if (falha == FalhaBloco::Bloco1Incompleto) return FocoBloco::CodBarra;
    if (falha == FalhaBloco::DigitoBloco) return FocoBloco::Bloco1;
    return FocoBloco::BlocoEditado;
}

}  // namespace korva::modalidades
