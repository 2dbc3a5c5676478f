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

// A CPF/CNPJ key read as its key presses leave it: the dots, dashes, slashes and blanks of a
// formatted number pasted in are no part of it.
QString semPontuacao(const QString& chave) {
    QString r;
    r.reserve(chave.size());
    for (QChar c : chave)
        if (c != u'.' && c != u'-' && c != u'/' && !c.isSpace()) r.append(c);
    return r;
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
        case tipo_chave::kCpfCnpj: {
            const QString numero = semPontuacao(aparada);
            if (numero.size() != 11 && numero.size() != 14) return Recusa{kMsgChaveCpfCnpj};
            if (numero.size() == 11) {
                if (!somenteDigitos(numero)) return Recusa{kMsgChaveCpfCnpjDigitos};
                if (!db::ValidaCPF(numero)) return Recusa{kMsgChaveCpfCnpjInvalida};
            } else if (!db::ValidaCNPJ(numero)) {
                return Recusa{kMsgChaveCpfCnpjInvalida};
            }
            break;
        }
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

QString ChavePixGravada(int tipo, const QString& chave) {
    if (tipo == tipo_chave::kCpfCnpj && !chave.trimmed().isEmpty())
        return semPontuacao(chave).toUpper();
    return chave.toUpper();
}

}  // namespace korva::modalidades
