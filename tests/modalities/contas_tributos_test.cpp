// The bills-and-taxes sub-pages over a real modality row: leaving the bar-code edit and the
// typed-line blocks, the inputs of each layout and the clear buttons, on a fresh database.
#include "exemplos.h"
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/EntradaBoleto.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace korva;
using namespace korva::modalidades;

namespace {

const QDate kEmissao(2025, 3, 1);

QString codigo(QChar segmento, QChar id, const QString& livre) {
    return exemplos::codBarraArrecadacao(segmento, id, "00000012345", "0123", livre);
}
// Due 10/03/2025, value 123.45, modulus 10 and 11.
const QString kMod10 = codigo(u'2', u'6', "2025031000000000000000001");
const QString kMod11 = codigo(u'1', u'8', "2025031000000000000000001");

std::array<QString, 4> blocos(const QString& cb) {
    return {exemplos::blocoArrecadacao(cb, 0), exemplos::blocoArrecadacao(cb, 1),
            exemplos::blocoArrecadacao(cb, 2), exemplos::blocoArrecadacao(cb, 3)};
}

struct ContasTributos : ::testing::Test {
    std::string nome = test::freshDatabase();
    PGconn* conn = test::connect(nome);
    db::Database banco{"Data_Base"};
    db::Query q;
    std::unique_ptr<RegistroDataset> registro;

    void SetUp() override {
        banco.attach(conn);
        test::ownerExec(nome, R"SQL(
CREATE TABLE contas_fixture (
    id numeric(10) PRIMARY KEY, codigo_barra_boleto varchar(48), linha_digitavel_bloco1 varchar(12),
    linha_digitavel_bloco2 varchar(12), linha_digitavel_bloco3 varchar(12),
    linha_digitavel_bloco4 varchar(12), linha_digitavel_boleto varchar(48),
    data_vencimento_boleto timestamp(0), valor numeric(15,2), valor_documento numeric(15,2));
INSERT INTO contas_fixture (id, data_vencimento_boleto, valor, valor_documento)
    VALUES (1, '2025-04-30', 9.99, 8.88);
)SQL");
        q.SetSQL(QStringLiteral("SELECT * FROM contas_fixture WHERE id = 1"));
        q.Open();
        q.Edit();
        registro = std::make_unique<RegistroDataset>(q);
    }
    void TearDown() override {
        q.Close();
        banco.Close();
        PQfinish(conn);
    }
    QString c(const char* coluna) {
        return q.FieldByName(coluna).IsNull() ? QStringLiteral("<null>")
                                              : q.FieldByName(coluna).AsServerText();
    }
    QStringList retrato() {
        QStringList r;
        for (const char* col :
             {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO4",
              "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "VALOR", "VALOR_DOCUMENTO"})
            r << c(col);
        return r;
    }
};

const PaginaContas& pag(int banco) {
    return *PaginaContasDoBanco(banco);
}

}  // namespace

TEST_F(ContasTributos, ABarCodeFillsTheBlocksTheValueAndTheDueDate) {
    for (const QString& cb : {kMod10, kMod11}) {
        const SaidaContas s = SaiCodBarContas(pag(748), cb, kEmissao, *registro);
        EXPECT_FALSE(s.recusa);
        EXPECT_EQ(s.vencimentoEditavel, false);
        const auto b = blocos(cb);
        EXPECT_EQ(c("LINHA_DIGITAVEL_BLOCO1"), b[0]);
        EXPECT_EQ(c("LINHA_DIGITAVEL_BLOCO4"), b[3]);
        EXPECT_EQ(c("LINHA_DIGITAVEL_BOLETO"), b[0] + b[1] + b[2] + b[3]);
        EXPECT_EQ(c("VALOR"), "123.45");
        EXPECT_TRUE(c("DATA_VENCIMENTO_BOLETO").startsWith("2025-03-10"))
            << c("DATA_VENCIMENTO_BOLETO").toStdString();
    }
    EXPECT_EQ(c("VALOR_DOCUMENTO"), "8.88");
    SaiCodBarContas(pag(33), kMod11, kEmissao, *registro);
    EXPECT_EQ(c("VALOR_DOCUMENTO"), "123.45");
}

TEST_F(ContasTributos, DueDatesThatAreNoneLeaveTheColumnAndTheEditEditable) {
    for (const QString& cb : {codigo(u'1', u'8', "2025023000000000000000001"),
                              codigo(u'1', u'8', "2025022800000000000000001")}) {
        const SaidaContas s = SaiCodBarContas(pag(756), cb, kEmissao, *registro);
        EXPECT_FALSE(s.recusa);
        EXPECT_EQ(s.vencimentoEditavel, true);
        EXPECT_TRUE(c("DATA_VENCIMENTO_BOLETO").startsWith("2025-04-30"));
    }
}

TEST_F(ContasTributos, RefusedCodesWriteNothing) {
    QString digitoErrado = kMod11;
    digitoErrado[3] = QChar(u'0' + (exemplos::digito(kMod11[3]) + 1) % 10);
    QString naoOito = kMod11;
    naoOito[0] = u'7';
    const struct {
        QString codigo;
        QString mensagem;
    } casos[] = {
        {kMod11.left(43), kMsgQuantidadeArrecadacao},
        {kMod11 + "0", kMsgQuantidadeArrecadacao},
        {kMod11.left(43) + "A", kMsgQuantidadeArrecadacao},
        {naoOito, kMsgProdutoArrecadacao},
        {digitoErrado, kMsgDigitoArrecadacao},
    };
    const QStringList antes = retrato();
    for (const auto& caso : casos) {
        const SaidaContas s = SaiCodBarContas(pag(237), caso.codigo, kEmissao, *registro);
        ASSERT_TRUE(s.recusa) << caso.codigo.toStdString();
        EXPECT_EQ(s.recusa->mensagem, caso.mensagem);
        EXPECT_EQ(s.foco, "edtCodBarraBradescoCtaTriComCodigoBarra");
        EXPECT_EQ(retrato(), antes);
    }
    EXPECT_FALSE(SaiCodBarContas(pag(237), "", kEmissao, *registro).recusa);
    EXPECT_EQ(retrato(), antes);
}

TEST_F(ContasTributos, TheBlocksOfATypedLine) {
    auto b = blocos(kMod10);
    auto errado = b;
    errado[3][11] = QChar(u'0' + (exemplos::digito(b[3][11]) + 1) % 10);
    const QStringList antes = retrato();

    // In the bar-code layout leaving a block does nothing.
    EXPECT_FALSE(
        SaiBlocoContas(pag(33), LayoutBoleto::CodigoBarra, errado, 3, kEmissao, *registro).recusa);

    struct Caso {
        int banco;
        std::array<QString, 4> blocos;
        int indice;
        QString mensagem;
        QString foco;
    };
    const Caso casos[] = {
        {33, errado, 3, kMsgDigitoBloco, pag(33).blocos[3]},
        {41, errado, 3, kMsgDigitoBloco, pag(41).blocos[0]},
        {637, {"", b[1], "", ""}, 1, kMsgBloco1Antes, pag(637).editCodBar},
        {748, {"", b[1], "", ""}, 1, kMsgBloco1Antes, pag(748).blocos[1]},
        {756, {b[0], b[1].left(11), "", ""}, 1, kMsgTamanhoBloco, pag(756).blocos[1]},
    };
    for (const Caso& caso : casos) {
        const SaidaContas s = SaiBlocoContas(pag(caso.banco), LayoutBoleto::LinhaDigitavel,
                                             caso.blocos, caso.indice, kEmissao, *registro);
        ASSERT_TRUE(s.recusa) << caso.banco;
        EXPECT_EQ(s.recusa->mensagem, caso.mensagem);
        EXPECT_EQ(s.foco, caso.foco) << caso.banco;
        EXPECT_EQ(retrato(), antes);
    }
    // Three blocks: nothing yet; the fourth makes the bar code and decodes it.
    EXPECT_FALSE(SaiBlocoContas(pag(748), LayoutBoleto::LinhaDigitavel, {b[0], b[1], b[2], ""}, 2,
                                kEmissao, *registro)
                     .recusa);
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(
        SaiBlocoContas(pag(748), LayoutBoleto::LinhaDigitavel, b, 3, kEmissao, *registro).recusa);
    EXPECT_EQ(c("CODIGO_BARRA_BOLETO"), kMod10);
    EXPECT_EQ(c("LINHA_DIGITAVEL_BOLETO"), b[0] + b[1] + b[2] + b[3]);
    EXPECT_EQ(c("VALOR"), "123.45");
}

TEST(ContasTributosTela, TheInputsOfEachLayout) {
    EstadoTela t;
    EXPECT_FALSE(ConfiguraEntradaCtaTri(t, 341, "B", kMod11, kEmissao));
    EXPECT_TRUE(t.controles().isEmpty());
    ASSERT_TRUE(ConfiguraEntradaCtaTri(t, 41, "B", kMod11, kEmissao));
    const PaginaContas& p = pag(41);
    EXPECT_TRUE(t.editavel(p.editCodBar));
    EXPECT_FALSE(t.editavel(p.blocos[2]));
    EXPECT_FALSE(t.editavel(p.editVencimento));
    EXPECT_FALSE(t.editavel(p.editValor));
    ConfiguraEntradaCtaTri(t, 41, "L", codigo(u'1', u'8', "2025023000000000000000001"), kEmissao);
    EXPECT_FALSE(t.editavel(p.editCodBar));
    EXPECT_TRUE(t.editavel(p.blocos[2]));
    EXPECT_TRUE(t.editavel(p.editVencimento));
}

TEST(ContasTributosTela, TheClearButtons) {
    const auto linha = LimpaContas("Spb_SicrediCodBrrasLimpaLinhaDigitavel");
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->edits.size(), 4);
    EXPECT_TRUE(linha->foco.isEmpty());
    EXPECT_EQ(linha->coluna, "LINHA_DIGITAVEL_BOLETO");
    const auto cb = LimpaContas("SpeedButton27");
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->foco, "edtCodBarraBradescoCtaTriComCodigoBarra");
    EXPECT_EQ(cb->coluna, "CODIGO_BARRA_BOLETO");
    EXPECT_FALSE(LimpaContas("SpeedButton23"));
}

TEST_F(ContasTributos, TheBradescoPageAttachedTakesACodeReadAndItsTypedLineClears) {
    QStringList mostradas;
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    const PaginaContas& p = pag(237);
    for (const QString& n : {p.editCodBar, p.blocos[0], p.blocos[1], p.blocos[2], p.blocos[3],
                             p.editVencimento, p.editValor, QStringLiteral("outro")}) {
        auto* e = new QLineEdit(&janela);
        e->setObjectName(n);
        l->addWidget(e);
    }
    auto* limpa = new QPushButton("x", &janela);
    limpa->setObjectName(p.limpaLinha);
    LayoutBoleto layout = LayoutBoleto::CodigoBarra;
    ContextoContas ctx;
    ctx.registro = registro.get();
    ctx.layout = [&](const PaginaContas&) { return layout; };
    ctx.dataEmissao = [] { return kEmissao; };
    ctx.mostra = [&](const Recusa& r) { mostradas << r.mensagem; };
    ASSERT_EQ(InstalaEntradaContas(&janela, ctx), 1);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const auto e = [&](const QString& n) { return janela.findChild<QLineEdit*>(n); };

    const auto d = DestinoDoCodigoLido(237, "11", "CNAB 240", " " + kMod11 + "\r\n");
    ASSERT_TRUE(std::holds_alternative<DestinoCodigoLido>(d));
    EXPECT_EQ(std::get<DestinoCodigoLido>(d).campo, p.editCodBar);
    ASSERT_TRUE(EntregaCodigoLido(&janela, std::get<DestinoCodigoLido>(d)));
    EXPECT_TRUE(mostradas.isEmpty());
    EXPECT_EQ(e(p.blocos[2])->text(), blocos(kMod11)[2]);
    EXPECT_EQ(c("VALOR"), "123.45");
    EXPECT_FALSE(e(p.editValor)->text().isEmpty());
    EXPECT_TRUE(e(p.editVencimento)->isReadOnly());

    // The typed line: a wrong block keeps the focus; the right one rewrites the bar code.
    layout = LayoutBoleto::LinhaDigitavel;
    const auto b = blocos(kMod10);
    for (int i = 0; i < 3; ++i) e(p.blocos[std::size_t(i)])->setText(b[std::size_t(i)]);
    e(p.blocos[3])->setFocus();
    QTest::keyClicks(e(p.blocos[3]),
                     b[3].left(11) + QChar(u'0' + (exemplos::digito(b[3][11]) + 1) % 10));
    e("outro")->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(mostradas, QStringList{kMsgDigitoBloco});
    EXPECT_TRUE(e(p.blocos[3])->hasFocus());
    e(p.blocos[3])->setText(b[3]);
    e("outro")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(c("CODIGO_BARRA_BOLETO"), kMod10);
    EXPECT_EQ(e(p.editCodBar)->text(), kMod10);

    limpa->click();
    EXPECT_EQ(e(p.blocos[0])->text(), "");
    EXPECT_EQ(c("LINHA_DIGITAVEL_BOLETO"), "<null>");
}
