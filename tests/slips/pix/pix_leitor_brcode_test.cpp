// Every BR Code the module draws is read back by a reader of its own, written for this test
// from the EMV merchant-presented QR code rules and the central bank's PIX profile: fields of
// two-digit id and length, the mandatory fields with values a payer's app takes, the CRC16 of
// the text as the last field. What a payer's app would refuse is refused before it is drawn.
#include "slips/pix/BRCode.h"
#include "slips/pix/PixTipos.h"

#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace korva::slips::pix;

namespace {

// CRC-16/CCITT-FALSE by a 256-entry table (the module computes it bit by bit).
quint16 crcTabela(const QByteArray& dados) {
    static const std::array<quint16, 256> tabela = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint16 c = quint16(i << 8);
            for (int b = 0; b < 8; ++b) c = quint16((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
            t[std::size_t(i)] = c;
        }
        return t;
    }();
    quint16 crc = 0xFFFF;
    for (unsigned char ch : dados) crc = quint16((crc << 8) ^ tabela[((crc >> 8) ^ ch) & 0xFF]);
    return crc;
}

// The fields of `texto`, in order; nullopt when they do not cover it exactly.
std::optional<std::vector<std::pair<QString, QString>>> campos(const QString& texto) {
    std::vector<std::pair<QString, QString>> r;
    for (qsizetype i = 0; i < texto.size();) {
        if (i + 4 > texto.size()) return std::nullopt;
        bool ok = false;
        const int tam = texto.mid(i + 2, 2).toInt(&ok);
        static const QRegularExpression doisDigitos(QStringLiteral("^\\d\\d$"));
        if (!ok || !doisDigitos.match(texto.mid(i, 2)).hasMatch() ||
            !doisDigitos.match(texto.mid(i + 2, 2)).hasMatch() || i + 4 + tam > texto.size())
            return std::nullopt;
        r.emplace_back(texto.mid(i, 2), texto.mid(i + 4, tam));
        i += 4 + tam;
    }
    return r;
}

// What a payer's app finds wrong with the code; empty when it takes it.
QString problema(const QString& codigo) {
    for (QChar c : codigo)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return "caractere fora do ASCII";
    if (!codigo.startsWith("000201")) return "não começa pelo formato 01";
    if (codigo.size() < 8 || codigo.mid(codigo.size() - 8, 4) != "6304") return "sem CRC no fim";
    const QString crc =
        QStringLiteral("%1").arg(crcTabela(codigo.chopped(4).toLatin1()), 4, 16, QChar(u'0'));
    if (codigo.right(4).compare(crc, Qt::CaseInsensitive) != 0) return "CRC errado";
    const auto lidos = campos(codigo);
    if (!lidos) return "campos mal formados";
    std::map<QString, QString> f;
    for (const auto& [id, v] : *lidos) {
        if (f.count(id)) return "campo " + id + " repetido";
        f[id] = v;
    }
    if (!f.count("26")) return "sem a conta PIX (26)";
    const auto conta = campos(f["26"]);
    if (!conta) return "conta PIX mal formada";
    std::map<QString, QString> c(conta->begin(), conta->end());
    if (c["00"].compare("BR.GOV.BCB.PIX", Qt::CaseInsensitive) != 0) return "GUI errado";
    if (c["01"].trimmed().isEmpty() && c["25"].trimmed().isEmpty()) return "sem chave nem URL";
    static const QRegularExpression mcc(QStringLiteral("^\\d{4}$"));
    if (!mcc.match(f["52"]).hasMatch()) return "categoria (52)";
    if (f["53"] != "986") return "moeda (53)";
    if (f.count("54")) {
        static const QRegularExpression valor(QStringLiteral("^\\d{1,10}\\.\\d{2}$"));
        if (!valor.match(f["54"]).hasMatch() || f["54"].toDouble() <= 0) return "valor (54)";
    }
    if (f["58"] != "BR") return "país (58)";
    if (f["59"].trimmed().isEmpty() || f["59"].size() > 25) return "nome do recebedor (59)";
    if (f["60"].trimmed().isEmpty() || f["60"].size() > 15) return "cidade (60)";
    const auto adicionais = campos(f["62"]);
    if (!adicionais) return "dados adicionais (62)";
    std::map<QString, QString> a(adicionais->begin(), adicionais->end());
    static const QRegularExpression tx(QStringLiteral("^(\\*\\*\\*|[A-Za-z0-9]{1,25})$"));
    if (!tx.match(a["05"]).hasMatch()) return "txid (62-05)";
    if (lidos->back().first != "63") return "CRC não é o último campo";
    return {};
}

BRCodeRecebedor recebedor(const QString& nome = QStringLiteral("Frigorífico Boa Vista Ltda"),
                          const QString& cidade = QStringLiteral("Cuiabá")) {
    return {nome, cidade, QStringLiteral("78.000-000"), 5411};
}

}  // namespace

TEST(LeitorBRCode, EveryCodeTheModuleDrawsIsTakenByAnIndependentReader) {
    const QString longa(77, u'x');
    const struct {
        const char* nome;
        std::function<QString()> gerar;
    } casos[] = {
        {"estático, e-mail e valor",
         [] {
             return GerarBRCodeEstatico(recebedor(), "financeiro@boavista.com.br", 1234.56,
                                        "Parcela 1/3", "");
         }},
        {"estático, CPF sem valor",
         [] { return GerarBRCodeEstatico(recebedor(), "12345678909", 0, "", "TX123"); }},
        {"estático, chave aleatória e informação longa",
         [] {
             return GerarBRCodeEstatico(recebedor(), "123e4567-e12b-12d1-a456-426655440000", 0.01,
                                        QString(200, u'i'), "***");
         }},
        {"estático, valor que arredonda para cima",
         [] { return GerarBRCodeEstatico(recebedor(), "+5565999998888", 0.005, "", ""); }},
        {"estático, chave do tamanho máximo",
         [&] { return GerarBRCodeEstatico(recebedor(), longa, 10, "não cabe", ""); }},
        {"estático, acentos e quebras no nome e na cidade",
         [] {
             return GerarBRCodeEstatico(
                 recebedor(QStringLiteral("Ação\nÉpica Pecuária São José do Rio Claro"),
                           QStringLiteral("São José dos Quatro Marcos")),
                 "12345678909", 99999999.99, "", "");
         }},
        {"dinâmico",
         [] {
             return GerarBRCodeDinamico(
                 recebedor(), "https://pix.exemplo.test/qr/v2/cobv/9d36b84f-c70b-478f", "", 1500.5);
         }},
        {"dinâmico sem valor",
         [] { return GerarBRCodeDinamico(recebedor(), "pix.exemplo.test/qr/v2/77", "TX9", 0); }},
    };
    for (const auto& c : casos) {
        const QString codigo = c.gerar();
        EXPECT_EQ(problema(codigo), QString()) << c.nome << ": " << codigo.toStdString();
    }
    // The reader itself refuses what it should: a CRC changed, a field cut short.
    const QString bom = casos[0].gerar();
    QString crcTrocado = bom;
    crcTrocado[crcTrocado.size() - 1] = bom.back() == u'0' ? u'1' : u'0';
    EXPECT_EQ(problema(crcTrocado), "CRC errado");
    EXPECT_NE(problema(bom.left(40) + "6304"), QString());
}

TEST(LeitorBRCode, WhatAPayersAppWouldRefuseIsRefusedNamingTheField) {
    const struct {
        const char* nome;
        std::function<QString()> gerar;
        const char* mensagem;
    } casos[] = {
        {"chave em branco", [] { return GerarBRCodeEstatico(recebedor(), "  ", 10, "", ""); },
         "Chave PIX em branco para o BR Code"},
        {"nome em branco",
         [] { return GerarBRCodeEstatico(recebedor(" "), "12345678909", 10, "", ""); },
         "Nome do recebedor em branco para o BR Code"},
        {"cidade em branco",
         [] {
             return GerarBRCodeDinamico(recebedor(QStringLiteral("Boa Vista"), ""),
                                        "pix.exemplo.test/qr/v2/77", "", 10);
         },
         "Cidade do recebedor em branco para o BR Code"},
        {"valor que arredonda para zero",
         [] { return GerarBRCodeEstatico(recebedor(), "12345678909", 0.004, "", ""); },
         "Valor do BR Code inválido para o PIX (0.00)"},
        {"valor negativo",
         [] { return GerarBRCodeEstatico(recebedor(), "12345678909", -5, "", ""); },
         "Valor do BR Code inválido para o PIX (-5.00)"},
    };
    for (const auto& c : casos) {
        try {
            const QString codigo = c.gerar();
            ADD_FAILURE() << c.nome << ": gerado " << codigo.toStdString();
        } catch (const EPixException& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.mensagem)))
                << c.nome << ": " << e.message().toStdString();
        }
    }
}
