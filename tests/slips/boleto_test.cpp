// What each box of a slip form shows, by bank and section: the fill as plain data.
#include "LayoutTemporario.h"
#include "exemplos.h"
#include "qt_gtest.h"
#include "slips/BolBancos.h"
#include "slips/BolBoleto.h"
#include "slips/BolFuncoes.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::slips;

namespace {

const QDate kHoje(2025, 12, 16);

// A stand-in bank layout for banks the engine has no full layout of: a fixed free field,
// the digit "4" and no box texts of its own.
class LayoutDeTeste : public TBolBancoLayout {
  public:
    QString GetNomeBanco() const override { return "Banco de Teste"; }
    QString CalcularDigitoNossoNumero(const TBolTitulo&) const override { return "4"; }
    QString GetCampoLivreCodigoBarra(const TBolTitulo&) const override { return QString(25, u'0'); }
};

const SecaoBoleto kTres[] = {SecaoBoleto::Recibo, SecaoBoleto::Ficha, SecaoBoleto::Compensacao};

// A charge's BR Code as a provider hands it: its fields parse and its CRC16 is right.
const QString kQrCode = QStringLiteral(
    "00020101021226800014br.gov.bcb.pix2558qrpix.exemplo.com.br/cobv/"
    "9d36b84fc70b478fb95c12729b90ca255204000053039865802BR5925FRIGORIFICO "
    "BOA VISTA LTD6006CUIABA62070503***6304CAD5");

}  // namespace

// Each test's stand-in layouts are in place for that test only.
class PreencherBoleto : public ::testing::Test {
  protected:
    TBolTitulo& titulo(TBolTitulo& t, const QString& banco) {
        if (exemplos::bancosCompletos().contains(banco)) {
            exemplos::preencher(t, banco);
        } else {
            m_layouts.push_back(std::make_unique<LayoutTemporario>(
                banco, [] { return std::make_unique<LayoutDeTeste>(); }));
            exemplos::base(t, banco.toLatin1().constData());
            t.NossoNumero = "123";
        }
        return t;
    }

    // Undone in reverse, so a bank stood in for twice gets its own layout back.
    void TearDown() override {
        while (!m_layouts.empty()) m_layouts.pop_back();
    }

  private:
    std::vector<std::unique_ptr<LayoutTemporario>> m_layouts;
};

TEST_F(PreencherBoleto, NossoNumeroWithDigitInEveryBox) {
    TBolTitulo t;
    titulo(t, "997");
    t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const Boleto b = preencherBoleto(t, FormBoleto::Geral, kHoje);
    for (SecaoBoleto s : kTres) {
        EXPECT_EQ(b.secao(s).valor("txtNossoNumero"), "123-4");
        EXPECT_EQ(b.secao(s).valor("txtCodigoBaixa"), "123-4");
    }
}

TEST_F(PreencherBoleto, RefusesAnEmptyOrZeroNossoNumero) {
    for (const char* n : {"", "000", "0"}) {
        TBolTitulo t;
        titulo(t, "341");
        t.NossoNumero = n;
        try {
            preencherBoleto(t, FormBoleto::Geral, kHoje);
            ADD_FAILURE() << n;
        } catch (const ErroBoleto& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(n));
        }
    }
}

TEST_F(PreencherBoleto, BankSpecificBoxes) {
    struct Caso {
        const char* banco;
        std::function<void(TBolTitulo&)> ajuste;
        const char* caixa;
        const char* esperado;
    } casos[] = {
        // Registered 399 (CSB): agência and collection account, kind "PD", currency "REAL",
        // HSBC caption; unregistered (CNR): the beneficiary code alone.
        {"399", {}, "txtAgenciaCodigoCedente", "0054 6666666"},
        {"399-CNR", {}, "txtAgenciaCodigoCedente", "8351202"},
        {"399", {}, "txtEspecieDocumento", "PD"},
        {"399", {}, "txtEspecieMoeda", "REAL"},
        // A bank with its own place-of-payment text prints it under the bare caption.
        {"399", {}, "lblLocalPagamento", "Local de Pagamento"},
        {"399", {}, "txtLocalPagamento", "PAGAR PREFERENCIALMENTE EM AGÊNCIA DO HSBC"},
        {"004", {}, "lblLocalPagamento", "Local de Pagamento"},
        {"021", {}, "lblLocalPagamento", "Local de Pagamento"},
        {"021", {}, "txtLocalPagamento", "PAGÁVEL PREFERENCIALMENTE NA REDE BANESTES"},
        {"399", {}, "txtCodigoBaixa", "11111222225"},
        {"341",
         {},
         "lblLocalPagamento",
         "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"033", {}, "txtCarteira", "RCR"},
        {"033", [](TBolTitulo& t) { t.Carteira = "102"; }, "txtCarteira", "102"},
        {"237", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BancoCorrespondente = "229"; },
         "txtCodigoBanco", "237-2"},
        {"237", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BancoCorrespondente = "229"; },
         "lblLocalPagamento", "Local de Pagamento"},
        {"237", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BancoCorrespondente = "707"; },
         "txtCodigoBanco", "237-4"},
        {"237", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BancoCorrespondente = "707"; },
         "txtNomeCedente", "FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A"},
        {"237", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BancoCorrespondente = "637"; },
         "txtNomeCedente", "FRIGORÍFICO BOA VISTA LTDA      CNPJ: 11.222.333/0001-81"},
        {"748", {}, "txtCodigoBanco", "748-X"},
        {"329", {}, "txtCodigoBanco", "329-8"},
        {"094", {}, "txtCodigoBanco", "094-9"},
        {"422", {}, "txtCodigoBanco", "422-7"},
        // Without logo files every bank prints its name, also in the caption.
        {"033",
         {},
         "lblLocalPagamento",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco Santander "
         "(Brasil) S.A.)"},
        {"422", {}, "lblLocalPagamento", "Local de Pagamento"},
        // A text the caller set is printed under the generic caption.
        {"422", [](TBolTitulo& t) { t.LocalPagamento() = "Pagável em qualquer banco"; },
         "lblLocalPagamento",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco Safra S.A)"},
        {"409", [](TBolTitulo& t) { t.LocalPagamento() = "Pagável em qualquer banco"; },
         "txtLocalPagamento", "Pagável em qualquer banco"},
        {"341", [](TBolTitulo& t) { t.LocalPagamento() = "Pagável em qualquer banco"; },
         "txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO"},
        {"341", [](TBolTitulo& t) { t.AceiteDocumento = TAceiteDocumento::adSim; }, "txtAceite",
         "S"},
        {"341", {}, "txtDataProcessamento", "16/12/2025"},
        {"341", {}, "txtValorDocumento", "150,00"},
        {"341", [](TBolTitulo& t) { t.DescontoAbatimento = Money::fromUnits(-5, 0); },
         "txtValorDescontoAbatimento", ""},
        {"341", [](TBolTitulo& t) { t.ValorCobrado = Money::fromUnits(123456, 2); },
         "txtValorCobrado", "1.234,56"},
        {"341", [](TBolTitulo& t) { t.Cedente().ContaBancaria.BoletoResponsabilidade = "S"; },
         "lblInstrucoes",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
         "Sacador/Avalista.)"},
        {"341", {}, "txtSacadoCPFCGC", "CPF: 123.456.789-09"},
        {"341", [](TBolTitulo& t) { t.Sacado().TipoInscricao = TTipoInscricao::tiOutro; },
         "txtSacadoCPFCGC", "12345678909"},
        {"341", {}, "txtSacadoRuaNumeroComplemento", "RODOVIA MT-010, KM 12   "},
        {"341", {}, "txtSacadoCEPBairroCidadeEstado", "78000-000    ZONA RURAL    CUIABÁ    MT"},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        titulo(t, c.banco);
        if (c.ajuste) c.ajuste(t);
        const Boleto b = preencherBoleto(t, escolherForm(t), kHoje);
        EXPECT_EQ(b.secao(SecaoBoleto::Compensacao).valor(c.caixa), QString::fromUtf8(c.esperado))
            << c.banco << " " << c.caixa;
    }
}

TEST_F(PreencherBoleto, BoxesTheBankDoesNotAllowAreRefused) {
    struct Caso {
        const char* banco;
        std::function<void(TBolTitulo&)> ajuste;
        const char* mensagem;
    } casos[] = {
        {"021", [](TBolTitulo& t) { t.Cedente().ContaBancaria.CodigoAgencia = " "; },
         "Agência em branco para o banco 021"},
        {"422", [](TBolTitulo& t) { t.Carteira = ""; }, "Carteira inválida para o banco 422 ()"},
        {"422", [](TBolTitulo& t) { t.Carteira = "9"; }, "Carteira inválida para o banco 422 (9)"},
        {"422", [](TBolTitulo& t) { t.Carteira = "1A"; },
         "Carteira inválida para o banco 422 (1A)"},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        titulo(t, c.banco);
        c.ajuste(t);
        try {
            preencherBoleto(t, escolherForm(t), kHoje);
            ADD_FAILURE() << c.banco << ": aceito";
        } catch (const ErroBoleto& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.mensagem)))
                << c.banco << ": " << e.message().toStdString();
        }
    }
    // The wallets the bank lists are printed as given.
    for (const char* carteira : {"1", "2", "01"}) {
        TBolTitulo t;
        titulo(t, "422");
        t.Carteira = carteira;
        EXPECT_EQ(preencherBoleto(t, escolherForm(t), kHoje)
                      .secao(SecaoBoleto::Compensacao)
                      .valor("txtCarteira"),
                  carteira);
    }
}

TEST_F(PreencherBoleto, ItauUnregisteredEmptiesCarteiraAndAmounts) {
    TBolTitulo t;
    titulo(t, "341");
    t.CobrancaRegistrada = 0;
    t.DescontoAbatimento = Money::fromUnits(10, 0);
    t.ValorCobrado = Money::fromUnits(10, 0);
    t.ValorOutrosCreditos = Money::fromUnits(10, 0);
    const Secao s = preencherBoleto(t, FormBoleto::Geral, kHoje).secao(SecaoBoleto::Recibo);
    for (const char* k : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                          "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"})
        EXPECT_EQ(s.valor(k), "") << k;
}

TEST_F(PreencherBoleto, InstructionLines) {
    struct Caso {
        const char* banco;
        std::function<void(TBolTitulo&)> ajuste;
        QStringList linhas;
    } casos[] = {
        {"341", [](TBolTitulo& t) { t.ValorDesconto = Money::fromUnits(10, 0); }, {"própria"}},
        {"341",
         [](TBolTitulo& t) {
             t.GeraObsevacaoPadraoVariaveis = 1;
             t.ValorDesconto = Money::fromUnits(10, 0);
         },
         {"Conceder desconto de R$ 10,00", "própria"}},
        {"341",
         [](TBolTitulo& t) {
             t.GeraObsevacaoPadraoVariaveis = 1;
             t.ValorDesconto = Money::fromUnits(-250, 2);
             t.DataDesconto = QDate(2025, 12, 30);
             t.DataProtesto = QDate(2026, 2, 1);
             t.ValorAbatimento = Money::fromUnits(5, 0);
             t.ValorMoraJuros = Money::fromUnits(150, 2);
         },
         {"Protestar em 01/02/2026", "Conceder abatimento de R$ 5,00 para pagamento até 05/01/2026",
          "Conceder desconto de R$ -2,50 para pagamento até 30/12/2025",
          "Cobrar juros de R$ 1,50 por dia de atraso", "própria"}},
        {"329",
         [](TBolTitulo& t) {
             t.GeraObsevacaoPadraoVariaveis = 1;
             t.DataProtesto = QDate(2026, 2, 1);
         },
         {"própria", "Protestar em 01/02/2026"}},
        {"341",
         [](TBolTitulo& t) {
             t.Cedente().ContaBancaria.BancoCorrespondente = "320";
             t.Cedente().RazaoSocial = "Boa Vista";
             t.Cedente().Endereco.Rua = "Rua A";
             t.Cedente().Endereco.Numero = "10";
             t.Cedente().Endereco.CEP = QStringLiteral("78000000");
             t.Cedente().Endereco.Bairro = "Centro";
             t.Cedente().Endereco.Cidade = "Cuiabá";
             t.Cedente().Endereco.Estado = QStringLiteral("MT");
         },
         {"própria", "Titulo cedido fiduciariamente, não pagar diretamente a Boa Vista",
          "Boa Vista CNPJ: 11.222.333/0001-81", "Rua A, 10 - 78000-000 Centro Cuiabá MT"}},
    };
    for (const Caso& c : casos) {
        TBolTitulo t;
        titulo(t, c.banco);
        t.Instrucoes() = QStringList{"própria"};
        c.ajuste(t);
        const Boleto b = preencherBoleto(t, FormBoleto::Geral, kHoje);
        EXPECT_EQ(b.instrucoes, c.linhas) << c.banco;
        EXPECT_EQ(b.secao(SecaoBoleto::Recibo).instrucoes, c.linhas);
    }
}

// The beneficiary's document beside its name (correspondent 637) and in the lines of a slip
// ceded in trust (correspondent 320) shows with the mask of its kind, on every form and section
// that prints it.
TEST_F(PreencherBoleto, BeneficiaryDocumentWithItsMask) {
    struct Caso {
        TTipoInscricao tipo;
        const char* numero;
        const char* mostrado;  // empty: the name alone
    } casos[] = {
        {TTipoInscricao::tiPessoaJuridica, "11222333000181", "CNPJ: 11.222.333/0001-81"},
        {TTipoInscricao::tiPessoaJuridica, "11.222.333/0001-81", "CNPJ: 11.222.333/0001-81"},
        {TTipoInscricao::tiPessoaJuridica, "12abc34501de35", "CNPJ: 12.ABC.345/01DE-35"},
        {TTipoInscricao::tiPessoaFisica, "52998224725", "CPF: 529.982.247-25"},
        {TTipoInscricao::tiPessoaFisica, "1234567890", "CPF: 012.345.678-90"},
        {TTipoInscricao::tiOutro, "ABC-123", "CNPJ: ABC-123"},
        {TTipoInscricao::tiPessoaJuridica, "", ""},
    };
    const struct {
        const char* banco;
        FormBoleto form;
        std::vector<SecaoBoleto> secoes;
    } formas[] = {
        {"237", FormBoleto::Geral, {kTres, kTres + 3}},
        {"104", FormBoleto::Boleto104, {kTres, kTres + 3}},
        {"021", FormBoleto::Boleto021, {SecaoBoleto::Ficha}},
    };
    for (const Caso& c : casos) {
        for (const auto& f : formas) {
            TBolTitulo t;
            titulo(t, f.banco);
            t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
            t.Cedente().ContaBancaria.BancoCorrespondente = "637";
            t.Cedente().TipoInscricao = c.tipo;
            t.Cedente().NumeroCPFCGC = c.numero;
            const Boleto b = preencherBoleto(t, f.form, kHoje);
            const QString esperado =
                *c.mostrado ? QStringLiteral("FRIGORÍFICO BOA VISTA LTDA      ") + c.mostrado
                            : QStringLiteral("FRIGORÍFICO BOA VISTA LTDA");
            for (SecaoBoleto s : f.secoes)
                EXPECT_EQ(b.secao(s).valor("txtNomeCedente"), esperado)
                    << c.numero << " " << f.banco << " " << int(s);
        }
        for (FormBoleto form : {FormBoleto::Geral, FormBoleto::SemRegistro}) {
            TBolTitulo t;
            titulo(t, form == FormBoleto::Geral ? "341" : "399-CNR");
            t.Cedente().ContaBancaria.BancoCorrespondente = "320";
            t.Cedente().RazaoSocial = "Boa Vista";
            t.Cedente().TipoInscricao = c.tipo;
            t.Cedente().NumeroCPFCGC = c.numero;
            const QString linha = QStringLiteral("Boa Vista ") +
                                  (*c.mostrado ? QString::fromUtf8(c.mostrado) : "CNPJ: ");
            const Boleto b = preencherBoleto(t, escolherForm(t), kHoje);
            EXPECT_EQ(b.form, form);
            EXPECT_TRUE(b.instrucoes.contains(linha)) << c.numero << " " << linha.toStdString();
        }
    }
}

TEST_F(PreencherBoleto, SectionsQrCodeGuarantorAndTitle) {
    TBolTitulo t;
    titulo(t, "341");
    Boleto b = preencherBoleto(t, FormBoleto::Geral, kHoje);
    EXPECT_FALSE(b.secao(SecaoBoleto::Entrega).impressa);
    EXPECT_FALSE(b.secao(SecaoBoleto::Ficha).impressa);
    EXPECT_TRUE(b.secao(SecaoBoleto::Recibo).impressa);
    EXPECT_EQ(
        b.tituloRelatorio,
        QStringLiteral(" Cobrança - NF-4521/1  Itaú Unibanco S.A. - Sacado: Pecuária São José"));
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).larguraInstrucoes, 502);
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("lblSacadoAvalista"), "");
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("lblReciboSacado"), "Recibo do Pagador");
    EXPECT_FALSE(b.secao(SecaoBoleto::Recibo).visivel("txtLinhaDigitavel"));

    t.EmissaoQrCode().Gerar = 1;
    b = preencherBoleto(t, FormBoleto::Geral, kHoje);
    EXPECT_TRUE(b.secao(SecaoBoleto::Compensacao).qrCode.isEmpty());  // no charge text yet
    t.QRCodePix().QrCode = kQrCode;
    t.SacadoAvalista().Nome = "Avalista";
    t.SacadoAvalista().NumeroCPFCGC = "12345678909";  // a person: the CPF mask
    t.Cedente().LinhaDigitavelRecibPagador = "1";
    t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    b = preencherBoleto(t, FormBoleto::Geral, kHoje);
    EXPECT_TRUE(b.secao(SecaoBoleto::Entrega).impressa);
    EXPECT_TRUE(b.secao(SecaoBoleto::Entrega).qrCode.isEmpty());
    const Secao& c = b.secao(SecaoBoleto::Compensacao);
    EXPECT_EQ(c.qrCode, kQrCode);
    EXPECT_EQ(c.larguraInstrucoes, 368);
    EXPECT_EQ(c.fonte.value("txtInstrucoes"), 6);
    EXPECT_EQ(c.valor("txtSacadoAvalistaCPFCGC"), "CPF: 123.456.789-09");
    EXPECT_EQ(c.valor("txtLinhaDigitavel3"),
              "34191.09123 34567.800056 71234.570001 1 13170000015000");
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("txtLinhaDigitavel"),
              c.valor("txtLinhaDigitavel3"));
    EXPECT_FALSE(b.secao(SecaoBoleto::Recibo).visivel("lblReciboSacado"));
}

TEST_F(PreencherBoleto, LogosFromThePictureFolder) {
    QTemporaryDir dir;
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(QDir(dir.path()).filePath("033.png"));
    logo.save(QDir(dir.path()).filePath("104.png"));
    definirPastaLogos(dir.path());
    struct SemPasta {
        ~SemPasta() { definirPastaLogos({}); }
    } semPasta;  // the folder is the test's own, whatever happens in it
    TBolTitulo t;
    titulo(t, "033");
    const Secao s = preencherBoleto(t, FormBoleto::Geral, kHoje).secao(SecaoBoleto::Recibo);
    EXPECT_EQ(s.logo, "033");
    EXPECT_EQ(s.valor("txtNomeBanco"), "");
    EXPECT_EQ(s.valor("lblLocalPagamento"),
              "Local de Pagamento (Pagável preferencialmente em qualquer Agência )");

    TBolTitulo c;
    titulo(c, "104");
    c.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const Boleto b = preencherBoleto(c, escolherForm(c), kHoje);
    EXPECT_EQ(b.form, FormBoleto::Boleto104);
    for (SecaoBoleto q : kTres) {
        EXPECT_EQ(b.secao(q).logo, "104");
        EXPECT_EQ(b.secao(q).valor("txtNomeBanco"), "");
        EXPECT_EQ(b.secao(q).valor("lblLocalPagamento"), "Local de Pagamento");
    }
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("txtLinhaDigitavel4"), b.linhaDigitavel);
}

TEST_F(PreencherBoleto, Banestes) {
    TBolTitulo t;
    titulo(t, "021");
    t.Cedente().EnderecoCedente = "Rua B, 1";
    t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const Boleto b = preencherBoleto(t, escolherForm(t), kHoje);
    EXPECT_EQ(b.form, FormBoleto::Boleto021);
    // The key is there on the first fill: the bar code is computed before the boxes.
    for (SecaoBoleto q : kTres)
        EXPECT_EQ(b.secao(q).valor("txtChaveASBACE"),
                  "CHAVE ASBACE: 12345 67800 01234 56784 02103");
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("txtEnderecoCedente"), "Rua B, 1");
    EXPECT_EQ(b.secao(SecaoBoleto::Ficha).valor("txtEnderecoCedente"), "Rua B, 1");
    EXPECT_FALSE(b.secao(SecaoBoleto::Compensacao).visivel("txtEnderecoCedente"));
    EXPECT_EQ(b.secao(SecaoBoleto::Compensacao).posicao.value("txtNomeCedente"), QPoint(8, 72));
    // The bank's own place-of-payment text, under the bare caption.
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("lblLocalPagamento"), "Local de Pagamento");
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("txtLocalPagamento"),
              "PAGÁVEL PREFERENCIALMENTE NA REDE BANESTES");
}

TEST_F(PreencherBoleto, HsbcUnregistered) {
    TBolTitulo t;
    titulo(t, "399-CNR");
    t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Parcela() = "2/3";
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorDesconto = Money::fromUnits(10, 0);
    t.DataDesconto = QDate(2025, 12, 30);
    t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const Boleto b = preencherBoleto(t, escolherForm(t), kHoje);
    EXPECT_EQ(b.form, FormBoleto::SemRegistro);
    EXPECT_EQ(
        b.tituloRelatorio,
        QStringLiteral("Cobrança - NF-4521/1 - HSBC Bank Brasil S.A. - Sacado: Pecuária São José"));
    EXPECT_EQ(b.instrucoes,
              QStringList{"Conceder desconto de R$ 10,00 para pagamento até 30/12/2025"});
    for (SecaoBoleto q : kTres) {
        const Secao& s = b.secao(q);
        // The bank's 16-digit document code, not the number with a digit after "-": DV1 9,
        // type 4, DV2 of 23910476194 + 8351202 + 050126 = 23918877522 (weights 9..2 from the
        // right, sum 323, remainder 4).
        EXPECT_EQ(s.valor("txtNossoNumero"), "0000239104761944");
        EXPECT_EQ(s.valor("txtCodigoBaixa"), "");
        EXPECT_EQ(s.valor("txtEspecieDocumento"), "");
        EXPECT_EQ(s.valor("txtAceite"), "NÃO");
        EXPECT_EQ(s.valor("txtDataProcessamento"), "");
        EXPECT_EQ(s.valor("txtEspecieMoeda"), "REAL");
        EXPECT_EQ(s.valor("txtParcela"), "2/3");
        EXPECT_EQ(s.valor("txtCodigoBanco"), "399-9");
    }
    EXPECT_EQ(b.secao(SecaoBoleto::Recibo).valor("lblReciboSacado"), "Recibo do Sacado");
}

TEST_F(PreencherBoleto, AValueOfMoreThanTwoDecimalsIsRoundedOnceTheSameWayEverywhere) {
    struct Caso {
        qint64 decimosMilesimos;  // the value in ten-thousandths
        const char* impresso;
        const char* noCodigo;  // positions 10 to 19 of the bar code
    } casos[] = {{1500050, "150,01", "0000015001"},
                 {1500049, "150,00", "0000015000"},
                 {1500150, "150,02", "0000015002"},
                 {1234567895, "123.456,79", "0012345679"}};
    for (const Caso& c : casos) {
        TBolTitulo t;
        titulo(t, "341");
        t.ValorDocumento = Money::fromUnits(c.decimosMilesimos, 4);
        t.ValorCobrado = t.ValorDocumento;
        t.GeraObsevacaoPadraoVariaveis = 1;
        t.ValorDesconto = t.ValorDocumento;
        t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
        const Boleto b = preencherBoleto(t, FormBoleto::Geral, kHoje);
        for (SecaoBoleto s : kTres) {
            EXPECT_EQ(b.secao(s).valor("txtValorDocumento"), c.impresso) << c.impresso;
            EXPECT_EQ(b.secao(s).valor("txtValorCobrado"), c.impresso) << c.impresso;
        }
        EXPECT_TRUE(b.secao(SecaoBoleto::Recibo)
                        .instrucoes.join("|")
                        .contains(QStringLiteral("Conceder desconto de R$ ") + c.impresso));
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(9, 10), c.noCodigo) << c.impresso;
    }
    // An amount that rounds to no cent prints no "0,00": neither its box nor its instruction.
    TBolTitulo t;
    titulo(t, "341");
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorDesconto = t.ValorAbatimento = t.ValorMoraJuros = Money::fromUnits(49, 4);
    t.DescontoAbatimento = t.ValorCobrado = t.ValorOutrosCreditos = Money::fromUnits(49, 4);
    const Secao s = preencherBoleto(t, FormBoleto::Geral, kHoje).secao(SecaoBoleto::Recibo);
    EXPECT_EQ(s.instrucoes, t.Instrucoes());
    for (const char* caixa :
         {"txtValorDescontoAbatimento", "txtValorCobrado", "txtValorMoraMultaB"})
        EXPECT_EQ(s.valor(caixa), "") << caixa;
    // Half a cent is a cent, in the box and in the line alike.
    t.ValorDesconto = t.DescontoAbatimento = Money::fromUnits(50, 4);
    const Secao m = preencherBoleto(t, FormBoleto::Geral, kHoje).secao(SecaoBoleto::Recibo);
    EXPECT_EQ(m.instrucoes.join("|"), "Conceder desconto de R$ 0,01");
    EXPECT_EQ(m.valor("txtValorDescontoAbatimento"), "0,01");
}
