// Returns answered as each bank answers the module's own remittance: the good file reads every
// slip to the cent, and each one-field corruption a reader can catch (a detail lost or doubled,
// a value multiplied, a trailer's count or total changed, another bank's header or trailer, a
// blank or lettered nosso número, a blank value, a control character) is refused naming the
// line and the position. Corruptions no reader can catch (another valid date, nosso número or
// paid value) read as the bank wrote them.
#include "exemplos.h"
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolCobranca.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

using Linhas = QList<QByteArray>;

// Values with distinct cents, so a shifted or swapped amount shows.
constexpr qint64 kValores[] = {24901, 123456, 8790};

void campo(QByteArray& r, int pos, const QByteArray& v) {
    r.replace(pos - 1, v.size(), v);
}

QByteArray zeros(int n) {
    return QByteArray(n, '0');
}

QByteArray numero(qint64 v, int tam) {
    return QByteArray::number(v).rightJustified(tam, '0');
}

// The remittance of three slips of `banco`, as the module writes it.
Linhas remessa(const QString& banco, const QString& pasta) {
    TBolCobranca cob;
    cob.NomeArquivo = QDir(pasta).filePath("remessa-" + banco + ".txt");
    cob.NumeroArquivo = 42;
    cob.DataArquivo = QDateTime(QDate(2025, 12, 16), QTime(8, 30));
    for (int i = 0; i < 3; ++i) {
        TBolTitulo t;
        exemplos::preencher(t, banco);
        t.NossoNumero = QString::number(t.NossoNumero.toLongLong() + i);
        t.ValorDocumento = Money::fromUnits(kValores[i], 2);
        t.SeuNumero = QStringLiteral("OC-%1").arg(2291 + i);
        t.NumeroDocumento = QStringLiteral("NF-%1").arg(4521 + i);
        cob.Titulos().Add(t);
    }
    EXPECT_TRUE(cob.GerarRemessa());
    QFile f(cob.NomeArquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Linhas l = f.readAll().split('\n');
    l.removeLast();
    for (QByteArray& x : l) x.chop(1);  // CR
    return l;
}

// The occurrence the bank answers each slip with: the first confirmed, the others settled.
QByteArray ocorrencia(int i) {
    return i == 0 ? "02" : "06";
}

// A CNAB 400 return of 341 or 237 for the remittance `rem`, with the trailer's file figures
// and portfolio figures that have nothing to do with this file.
Linhas retorno400(const QString& banco, const Linhas& rem) {
    const bool itau = banco == "341";
    Linhas r;
    QByteArray h(400, ' ');
    campo(h, 1, "02RETORNO01COBRANCA");
    campo(h, 27, rem[0].mid(26, 20));
    campo(h, 47, rem[0].mid(46, 30));
    campo(h, 77, banco.toLatin1());
    campo(h, 80, rem[0].mid(79, 15));
    campo(h, 95, "171225");
    campo(h, 109, "00042");
    campo(h, 395, "000001");
    r << h;
    qint64 total = 0;
    for (int i = 1; i + 1 < rem.size(); ++i) {
        const QByteArray& d = rem[i];
        QByteArray t(400, ' ');
        campo(t, 1, "1");
        campo(t, 2, "02");
        campo(t, 4, "11222333000181");
        if (itau) {
            campo(t, 18, d.mid(17, 12));
            campo(t, 63, d.mid(62, 8));
            campo(t, 83, d.mid(83, 3));
            campo(t, 86, d.mid(62, 8));
        } else {
            campo(t, 21, d.mid(20, 17));
            campo(t, 63, zeros(8));
            campo(t, 71, d.mid(70, 12));
        }
        campo(t, 38, d.mid(37, 25));
        campo(t, 109, ocorrencia(i - 1));
        campo(t, 111, "171225");
        campo(t, 117, d.mid(110, 10));
        campo(t, 147, d.mid(120, 6));
        campo(t, 153, d.mid(126, 13));
        campo(t, 166, banco.toLatin1() + zeros(5));
        for (int pos = 176; pos <= 280; pos += 13) campo(t, pos, zeros(13));
        if (ocorrencia(i - 1) == "06") {
            campo(t, 176, "0000000000250");
            campo(t, 254, d.mid(126, 13));
            campo(t, 296, "181225");
        } else {
            campo(t, 296, "000000");
        }
        campo(t, 395, numero(i + 1, 6));
        total += d.mid(126, 13).toLongLong();
        r << t;
    }
    QByteArray tr(400, ' ');
    campo(tr, 1, "9201" + banco.toLatin1());
    // The portfolio: every title of the beneficiary in collection at the bank.
    campo(tr, 18, "00000057");
    campo(tr, 26, "00000004938211");
    if (itau) {
        campo(tr, 213, numero(rem.size() - 2, 8));
        campo(tr, 221, numero(total, 14));
    } else {
        for (int pos : {58, 87, 104, 121, 138, 155, 172}) campo(tr, pos, zeros(5));
        for (int pos : {63, 75, 92, 109, 126, 143, 160, 177}) campo(tr, pos, zeros(12));
        campo(tr, 58, "00001");
        campo(tr, 63, numero(rem[1].mid(126, 13).toLongLong(), 12));
        campo(tr, 87, numero(rem.size() - 3, 5));
        campo(tr, 92, numero(total - rem[1].mid(126, 13).toLongLong(), 12));
    }
    campo(tr, 395, numero(rem.size(), 6));
    r << tr;
    return r;
}

// A CNAB 240 return of 001 or 104: each P and Q answered by a T and a U, trailers counting
// the records and totalling the simple collection.
Linhas retorno240(const QString& banco, const Linhas& rem) {
    const bool caixa = banco == "104";
    Linhas r;
    QByteArray h = rem[0];
    campo(h, 143, "2");
    campo(h, 144, "17122025");
    r << h;
    QByteArray lh = rem[1];
    campo(lh, 9, "T");
    r << lh;
    qint64 total = 0, quantos = 0;
    int reg = 0;
    for (int i = 2; i + 2 < rem.size(); i += 2) {
        const QByteArray& p = rem[i];
        QByteArray t(240, ' ');
        campo(t, 1, banco.toLatin1() + "00013");
        campo(t, 9, numero(++reg, 5));
        campo(t, 14, "T");
        campo(t, 16, ocorrencia(int(quantos)));
        campo(t, 18, p.mid(17, 6));
        if (caixa)
            campo(t, 24, p.mid(23, 6) + zeros(10) + "14" + p.mid(42, 15) + " ");
        else
            campo(t, 24, p.mid(23, 34));
        campo(t, 58, "1");
        campo(t, 59, p.mid(62, 15));
        campo(t, 74, p.mid(77, 8));
        campo(t, 82, p.mid(85, 15));
        campo(t, 97, zeros(8));
        campo(t, 106, p.mid(195, 25));
        campo(t, 199, zeros(15));
        r << t;
        QByteArray u(240, ' ');
        campo(u, 1, banco.toLatin1() + "00013");
        campo(u, 9, numero(++reg, 5));
        campo(u, 14, "U");
        campo(u, 16, ocorrencia(int(quantos)));
        for (int pos = 18; pos <= 123; pos += 15) campo(u, pos, zeros(15));
        campo(u, 78, p.mid(85, 15));
        campo(u, 138, "17122025");
        campo(u, 146, "18122025");
        r << u;
        total += p.mid(85, 15).toLongLong();
        ++quantos;
    }
    QByteArray tl(240, ' ');
    campo(tl, 1, banco.toLatin1() + "00015");
    campo(tl, 18, numero(reg + 2, 6));
    campo(tl, 24, numero(quantos, 6) + numero(total, 17));
    for (int k = 1; k <= (caixa ? 2 : 3); ++k) campo(tl, 24 + 23 * k, zeros(23));
    r << tl;
    QByteArray ta(240, ' ');
    campo(ta, 1, banco.toLatin1() + "99999");
    campo(ta, 18, "000001" + numero(reg + 4, 6));
    r << ta;
    return r;
}

void gravar(const QString& caminho, const Linhas& l) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QByteArray& x : l) f.write(x + "\r\n");
}

// Renumbers a CNAB 400 file's sequence (395 to 400), as a file that lost or doubled a detail
// and was renumbered would be.
void renumerar400(Linhas& l) {
    for (int i = 0; i < l.size(); ++i) campo(l[i], 395, numero(i + 1, 6));
}

// Renumbers a CNAB 240 file's details in their batch and its record counts.
void renumerar240(Linhas& l) {
    int reg = 0;
    for (QByteArray& x : l)
        if (x[7] == '3') campo(x, 9, numero(++reg, 5));
    campo(l[l.size() - 2], 18, numero(reg + 2, 6));
    campo(l.back(), 24, numero(l.size(), 6));
}

// The value field of the first settled slip (the second detail) multiplied by ten, its
// width kept: 1.234,56 read as 12.345,60.
void vezesDez(QByteArray& r, int pos, int tam) {
    campo(r, pos, numero(r.mid(pos - 1, tam).toLongLong() * 10, tam));
}

struct Caso {
    const char* nome;
    std::function<void(Linhas&)> estragar;
    const char* mensagem;  // how the refusal begins; null: no reader can tell, the file reads
};

}  // namespace

TEST(RetornoDoBanco, GoodReturnsReadEverySlipToTheCent) {
    QTemporaryDir dir;
    for (const QString banco : {"341", "237", "001", "104"}) {
        const Linhas rem = remessa(banco, dir.path());
        const bool cnab400 = rem[0].size() == 400;
        const QString arq = QDir(dir.path()).filePath("ret" + banco + ".txt");
        gravar(arq, cnab400 ? retorno400(banco, rem) : retorno240(banco, rem));
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        cob.Banco = banco;
        ASSERT_TRUE(cob.LerRetorno()) << banco;
        ASSERT_EQ(cob.Titulos().Count(), 3) << banco;
        for (int i = 0; i < 3; ++i) {
            const TBolTitulo& t = cob.Titulos()[i];
            EXPECT_EQ(t.ValorDocumento, Money::fromUnits(kValores[i], 2)) << banco << i;
            EXPECT_EQ(t.OcorrenciaOriginal, QString::fromLatin1(ocorrencia(i))) << banco << i;
            EXPECT_EQ(t.SeuNumero, QStringLiteral("OC-%1").arg(2291 + i)) << banco << i;
            EXPECT_EQ(t.DataVencimento, QDate(2026, 1, 5)) << banco << i;
            EXPECT_EQ(t.ValorCobrado,
                      i == 0 && cnab400 ? Money() : Money::fromUnits(kValores[i], 2))
                << banco << i;
        }
        EXPECT_TRUE(cob.Titulos()[2].NossoNumero.contains(banco == "341"   ? "12345680"
                                                          : banco == "237" ? "00000012347"
                                                          : banco == "001" ? "12345670000000003"
                                                                           : "000000000000003"))
            << banco << cob.Titulos()[2].NossoNumero;
    }
}

TEST(RetornoDoBanco, EveryCatchableCorruptionIsRefusedNamingLineAndPosition) {
    // Lines of the good files: 400 — header 1, details 2 to 4 (2 confirmed, 3 and 4 settled),
    // trailer 5; 240 — file header 1, batch header 2, T and U at 3-4, 5-6, 7-8, batch trailer
    // 9, file trailer 10.
    const Caso casos400[] = {
        {"detalhe perdido, renumerado",
         [](Linhas& l) {
             l.removeAt(3);
             renumerar400(l);
         },
         "Linha 4 do arquivo retorno: "},
        {"detalhe repetido, renumerado",
         [](Linhas& l) {
             l.insert(3, l[3]);
             renumerar400(l);
         },
         "Linha 6 do arquivo retorno: "},
        {"valor vezes dez", [](Linhas& l) { vezesDez(l[2], 153, 13); },
         "Linha 5 do arquivo retorno: "},
        {"NUL no seu número", [](Linhas& l) { l[2][40] = '\0'; },
         "Linha 3 do arquivo retorno: caractere de controle (código 0) na posição 41"},
        {"tabulação no nome", [](Linhas& l) { l[0][50] = '\t'; },
         "Linha 1 do arquivo retorno: caractere de controle (código 9) na posição 51"},
        {"valor em branco", [](Linhas& l) { campo(l[3], 153, QByteArray(13, ' ')); },
         "Linha 4 do arquivo retorno: Valor inválido na posição 153"},
        {"trailer de outro banco", [](Linhas& l) { campo(l[4], 5, "033"); },
         "Linha 5 do arquivo retorno: o trailer (\"201033\" nas posições 2 a 7) não é o de um "
         "retorno de cobrança do banco "},
        {"trailer de remessa", [](Linhas& l) { campo(l[4], 2, " "); },
         "Linha 5 do arquivo retorno: o trailer "},
        // Another valid due date or paid value: nothing in the file tells it from the real one.
        {"outro vencimento válido", [](Linhas& l) { campo(l[2], 147, "060126"); }, nullptr},
        {"outro valor pago", [](Linhas& l) { vezesDez(l[3], 254, 13); }, nullptr},
    };
    const Caso casos341[] = {
        {"quantidade do trailer mais um", [](Linhas& l) { campo(l[4], 213, "00000004"); },
         "Linha 5 do arquivo retorno: Quantidade de detalhes (posição 213): o trailer traz 4, os "
         "detalhes somam 3"},
        {"total do trailer mudado", [](Linhas& l) { campo(l[4], 221, "00000000157148"); },
         "Linha 5 do arquivo retorno: Valor total informado (posição 221): o trailer traz "
         "1.571,48, os detalhes somam 1.571,47"},
        {"nosso número em branco", [](Linhas& l) { campo(l[2], 63, "        "); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 63"},
        {"letras no nosso número", [](Linhas& l) { campo(l[2], 63, "1234567O"); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 63"},
        {"carteira toda do banco mudada", [](Linhas& l) { campo(l[4], 18, "00000058"); }, nullptr},
        {"outro nosso número válido", [](Linhas& l) { campo(l[2], 63, "12345699"); }, nullptr},
    };
    const Caso casos237[] = {
        {"entradas do trailer mais uma", [](Linhas& l) { campo(l[4], 58, "00002"); },
         "Linha 5 do arquivo retorno: Quantidade de entradas confirmadas (posição 58): o trailer "
         "traz 2, os detalhes somam 1"},
        {"total das liquidações mudado", [](Linhas& l) { campo(l[4], 92, "000000132247"); },
         "Linha 5 do arquivo retorno: Valor das liquidações (posição 92): o trailer traz "
         "1.322,47, os detalhes somam 1.322,46"},
        {"ocorrência trocada", [](Linhas& l) { campo(l[2], 109, "09"); },
         "Linha 5 do arquivo retorno: Quantidade de liquidações (posição 87): o trailer traz 2, "
         "os detalhes somam 1"},
        {"nosso número em branco", [](Linhas& l) { campo(l[2], 71, "           "); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 71"},
        {"letras no nosso número", [](Linhas& l) { campo(l[3], 71, "000000I2345"); },
         "Linha 4 do arquivo retorno: Nosso Número inválido na posição 71"},
        {"carteira toda do banco mudada", [](Linhas& l) { campo(l[4], 26, "00000004938212"); },
         nullptr},
    };
    const Caso casos240[] = {
        {"detalhe perdido, renumerado",
         [](Linhas& l) {
             l.remove(4, 2);
             renumerar240(l);
         },
         "Linha 7 do arquivo retorno: Quantidade de títulos em cobrança simples (posição 24): o "
         "trailer traz 3, os detalhes somam 2"},
        {"detalhe repetido, renumerado",
         [](Linhas& l) {
             const QByteArray t = l[2], u = l[3];
             l.insert(4, u);
             l.insert(4, t);
             renumerar240(l);
         },
         "Linha 11 do arquivo retorno: Quantidade de títulos em cobrança simples (posição 24): o "
         "trailer traz 3, os detalhes somam 4"},
        {"valor vezes dez", [](Linhas& l) { vezesDez(l[4], 82, 15); },
         "Linha 9 do arquivo retorno: Valor dos títulos em cobrança simples (posição 30): o "
         "trailer traz 1.571,47, os detalhes somam 12.682,51"},
        {"quantidade do trailer do lote mais um", [](Linhas& l) { campo(l[8], 24, "000004"); },
         "Linha 9 do arquivo retorno: Quantidade de títulos em cobrança simples (posição 24): o "
         "trailer traz 4, os detalhes somam 3"},
        {"total do trailer do lote mudado", [](Linhas& l) { campo(l[8], 30, "00000000000157100"); },
         "Linha 9 do arquivo retorno: Valor dos títulos em cobrança simples (posição 30): o "
         "trailer traz 1.571,00, os detalhes somam 1.571,47"},
        {"título de cobrança vinculada", [](Linhas& l) { campo(l[2], 58, "2"); },
         "Linha 9 do arquivo retorno: Quantidade de títulos em cobrança simples (posição 24): o "
         "trailer traz 3, os detalhes somam 2"},
        {"valor em branco", [](Linhas& l) { campo(l[4], 82, QByteArray(15, ' ')); },
         "Linha 5 do arquivo retorno: Valor inválido na posição 82"},
        {"NUL no seu número", [](Linhas& l) { l[2][110] = '\0'; },
         "Linha 3 do arquivo retorno: caractere de controle (código 0) na posição 111"},
        {"trailer do arquivo de outro banco", [](Linhas& l) { campo(l[9], 1, "237"); },
         "Linha 10 do arquivo retorno: registro do banco 237 num arquivo do banco "},
        {"outro vencimento válido", [](Linhas& l) { campo(l[2], 74, "06012026"); }, nullptr},
        {"outro valor pago", [](Linhas& l) { vezesDez(l[5], 78, 15); }, nullptr},
    };
    const Caso casos001[] = {
        {"nosso número em branco", [](Linhas& l) { campo(l[2], 38, QByteArray(20, ' ')); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 38"},
        {"letras no nosso número", [](Linhas& l) { campo(l[2], 38, "1234567000000000A"); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 38"},
        {"branco no meio do nosso número", [](Linhas& l) { campo(l[2], 44, " "); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 38"},
    };
    const Caso casos104[] = {
        {"nosso número em branco", [](Linhas& l) { campo(l[2], 42, QByteArray(15, ' ')); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 42"},
        {"letras no nosso número", [](Linhas& l) { campo(l[2], 42, "00000000000000I"); },
         "Linha 3 do arquivo retorno: Nosso Número inválido na posição 42"},
    };
    struct Banco {
        const char* codigo;
        std::vector<const Caso*> casos;
    };
    auto juntar = [](std::initializer_list<std::pair<const Caso*, std::size_t>> listas) {
        std::vector<const Caso*> r;
        for (const auto& [c, n] : listas)
            for (std::size_t i = 0; i < n; ++i) r.push_back(c + i);
        return r;
    };
    const Banco bancos[] = {
        {"341", juntar({{casos400, std::size(casos400)}, {casos341, std::size(casos341)}})},
        {"237", juntar({{casos400, std::size(casos400)}, {casos237, std::size(casos237)}})},
        {"001", juntar({{casos240, std::size(casos240)}, {casos001, std::size(casos001)}})},
        {"104", juntar({{casos240, std::size(casos240)}, {casos104, std::size(casos104)}})},
    };
    QTemporaryDir dir;
    for (const Banco& b : bancos) {
        const QString banco = QString::fromLatin1(b.codigo);
        const Linhas rem = remessa(banco, dir.path());
        const bool cnab400 = rem[0].size() == 400;
        const Linhas bom = cnab400 ? retorno400(banco, rem) : retorno240(banco, rem);
        const QString arq = QDir(dir.path()).filePath("ret" + banco + ".txt");
        for (const Caso* c : b.casos) {
            Linhas l = bom;
            c->estragar(l);
            gravar(arq, l);
            TBolCobranca cob;
            cob.NomeArquivo = arq;
            cob.Banco = banco;
            QString m;
            try {
                cob.LerRetorno();
            } catch (const ErroBoleto& e) {
                m = e.message();
            }
            if (!c->mensagem) {
                EXPECT_EQ(m, QString()) << b.codigo << " " << c->nome;
                EXPECT_EQ(cob.Titulos().Count(), 3) << b.codigo << " " << c->nome;
            } else {
                EXPECT_TRUE(!m.isEmpty() && m.startsWith(QString::fromUtf8(c->mensagem)))
                    << b.codigo << " " << c->nome << ": " << m;
                EXPECT_EQ(cob.Titulos().Count(), 0) << b.codigo << " " << c->nome;
            }
        }
    }
}

TEST(RetornoDoBanco, TheHeadersBankIsTheOneAskedFor) {
    QTemporaryDir dir;
    for (const QString banco : {"341", "001"}) {
        const Linhas rem = remessa(banco, dir.path());
        const bool cnab400 = banco == "341";
        Linhas l = cnab400 ? retorno400(banco, rem) : retorno240(banco, rem);
        // A 341 file whose header names 237 (read by 237's layout, its nosso números empty).
        if (cnab400)
            campo(l[0], 77, "237");
        else
            for (QByteArray& x : l) campo(x, 1, "104");
        const QString arq = QDir(dir.path()).filePath("ret" + banco + ".txt");
        gravar(arq, l);
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        cob.Banco = banco;
        QString m;
        try {
            cob.LerRetorno();
        } catch (const ErroBoleto& e) {
            m = e.message();
        }
        EXPECT_EQ(m, QStringLiteral("Linha 1 do arquivo retorno %1: o arquivo é do banco %2, e o "
                                    "retorno lido é do banco %3")
                         .arg(arq, cnab400 ? "237" : "104", banco));
        // Read without a bank asked for, the header and the trailer disagree.
        if (cnab400) {
            cob.Banco.clear();
            try {
                cob.LerRetorno();
                ADD_FAILURE() << "aceito";
            } catch (const ErroBoleto& e) {
                EXPECT_TRUE(e.message().startsWith(
                    "Linha 5 do arquivo retorno: o trailer (\"201341\" nas posições 2 a 7) não é "
                    "o de um retorno de cobrança do banco 237"))
                    << e.message();
            }
        }
    }
}

TEST(RetornoDoBanco, EmptyAndShortFilesSayWhatIsMissing) {
    QTemporaryDir dir;
    const QString arq = QDir(dir.path()).filePath("ret.txt");
    const Linhas bom = retorno400("341", remessa("341", dir.path()));
    QByteArray trailer = bom.back();
    campo(trailer, 213, zeros(22));
    campo(trailer, 395, "000002");
    struct {
        QByteArray bytes;
        const char* mensagem;  // null: read, no slips
    } casos[] = {
        {"", "O arquivo retorno {arquivo} está vazio: faltam o header, os detalhes e o trailer"},
        {bom[0] + "\r\n",
         "Linha 1 do arquivo retorno: falta o registro trailer (tipo 9) no fim do arquivo"},
        {bom[0] + "\r" + bom[1] + "\r" + bom.back() + "\r",
         "Linha 1 do arquivo retorno {arquivo}: fim de linha só com CR na posição 401; faltam "
         "os fins de linha LF ou CR LF que separam os registros"},
        {bom[0] + "\r\n" + trailer + "\r\n", nullptr},
    };
    for (const auto& c : casos) {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        TBolCobranca cob;
        cob.NomeArquivo = arq;
        cob.Titulos().Add(TBolTitulo());
        QString m;
        bool lido = false;
        try {
            lido = cob.LerRetorno();
        } catch (const ErroBoleto& e) {
            m = e.message();
        }
        if (c.mensagem) {
            EXPECT_EQ(m, QString::fromUtf8(c.mensagem).replace("{arquivo}", arq));
            EXPECT_EQ(cob.Titulos().Count(), 1);
        } else {
            EXPECT_TRUE(lido) << m;
            EXPECT_EQ(cob.Titulos().Count(), 0);
        }
    }
}
