#include "modalities/codes/ChavePix.h"

#include "platform/db/CpfCnpj.h"

#include <QStringList>

namespace korva::modalidades {

namespace {

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool somenteDigitos(QStringView texto) {
    for (QChar c : texto)
        if (!ehDigito(c)) return false;
    return true;
}

}  // namespace

int PosicaoTipoChave(const QString& codigo) {
    static const QStringList codigos = {"01", "02", "03", "04", "05"};
    return int(codigos.indexOf(codigo.trimmed()));
}

int TamanhoMaximoChavePix(int tipo) {
    switch (tipo) {
        case tipo_chave::kTelefone:
        case tipo_chave::kCpfCnpj:
            return 14;
        case tipo_chave::kEmail:
            return 77;
        default:
            return 40;
    }
}

TeclaChavePix TeclaChavePixPressionada(int tipo, const QString& texto, QChar tecla) {
    TeclaChavePix r;
    r.texto = texto;
    const bool letra = (tecla >= u'A' && tecla <= u'Z') || (tecla >= u'a' && tecla <= u'z');
    if (tipo == tipo_chave::kTelefone && !ehDigito(tecla) && tecla != kBackspace) r.aceita = false;
    if (tipo == tipo_chave::kCpfCnpj && !ehDigito(tecla) && !letra && tecla != kBackspace)
        r.aceita = false;
    if (tipo == tipo_chave::kTelefone && texto.size() == 1 && ehDigito(texto[0])) {
        r.texto = QStringLiteral("+55") + texto;
        r.cursorNoFim = true;
    }
    return r;
}

std::optional<Recusa> ConfereChavePixNaSaida(int tipo, const QString& chave) {
    const QString aparada = chave.trimmed();
    if (aparada.isEmpty()) return std::nullopt;
    switch (tipo) {
        case tipo_chave::kEmail:
            if (!aparada.contains(u'@')) return Recusa{kMsgChaveEmail};
            break;
        case tipo_chave::kCpfCnpj:
            if (aparada.size() != 11 && aparada.size() != 14) return Recusa{kMsgChaveCpfCnpj};
            if (aparada.size() == 11) {
                if (!somenteDigitos(aparada)) return Recusa{kMsgChaveCpfCnpjDigitos};
                if (!db::ValidaCPF(aparada)) return Recusa{kMsgChaveCpfCnpjInvalida};
            } else if (!db::ValidaCNPJ(aparada)) {
                return Recusa{kMsgChaveCpfCnpjInvalida};
            }
            break;
        case tipo_chave::kTelefone: {
            const QStringView numeros = QStringView(chave).mid(3);
            if (!chave.startsWith(QStringLiteral("+55")) || numeros.isEmpty() ||
                numeros.size() > 11 || !somenteDigitos(numeros))
                return Recusa{kMsgChaveTelefone};
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

QString ChavePixGravada(const QString& chave) {
    return chave.toUpper();
}

}  // namespace korva::modalidades
