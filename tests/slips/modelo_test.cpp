// The slip model: defaults, what a copy carries and what it leaves, the owning list, bank
// codes with their digits and names, and the layout registry's messages.
#include "slips/BolBancos.h"
#include "slips/BolCobranca.h"
#include "slips/BolFuncoes.h"
#include "slips/BolTitulo.h"

#include <QDir>
#include <QFile>
#include "qt_gtest.h"

#include <gtest/gtest.h>
#include <functional>

using namespace korva::slips;

namespace {

QString mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroBoleto& e) {
        return e.message();
    }
    return QStringLiteral("<nenhum erro>");
}

}  // namespace

TEST(TBolTitulo, Defaults) {
    TBolTitulo t;
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edRecibo);
    EXPECT_EQ(t.AceiteDocumento, TAceiteDocumento::adNao);
    EXPECT_EQ(t.EmissaoBoleto, TEmissaoBoleto::ebClienteEmite);
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRemessaRegistrar);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, TImprimeComprovanteEntrega::aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, TImprimeFichaRegistro::tNao);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.LocalPagamento(), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.Cedente().TipoInscricao, TTipoInscricao::tiPessoaFisica);
    EXPECT_EQ(int(TEspecieDocumento::edWarrant), 30);
    EXPECT_EQ(int(TTipoOcorrencia::toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(int(TTipoOcorrencia::toRetornoDebitoEmConta), 50);
}

TEST(TBolTitulo, FixedCapacityTexts) {
    TBolEndereco e;
    e.Estado = QStringLiteral("SPX");
    e.CEP = QStringLiteral("013101009");
    EXPECT_EQ(e.Estado.text(), "SP");
    EXPECT_EQ(e.CEP.text(), "01310100");
}

TEST(TBolTitulo, AssignCopiesWhatACopyCarries) {
    TBolTitulo a;
    a.NossoNumero = "123";
    a.Carteira = "109";
    a.DataVencimento = QDate(2026, 1, 5);
    a.ValorDocumento = Money::fromUnits(15000, 2);
    a.Instrucoes() = QStringList{"linha 1", "linha 2"};
    a.DataJuliana() = "0056";
    a.ChaveASBACE() = "123";
    a.TipoImpressaoBoleto = 3;
    a.EmissaoQrCode().Gerar = 1;
    a.QRCodePix().QrCode = "000201";
    a.Cedente().Nome = "Frigorífico";
    a.Cedente().CodigoCedente = "12345";
    a.Cedente().IdentificacaoEmpresa = "ID";
    a.Cedente().CodigoEmpresaBanco = "99";
    a.Cedente().Endereco.Cidade = "Cuiabá";
    TBolContaBancaria& c = a.Cedente().ContaBancaria;
    c.Banco.setCodigo("341");
    c.NumeroConta = "12345";
    c.BancoCorrespondente = "707";
    c.CIP = "865";
    c.BoletoResponsabilidade = "S";
    c.ImprimirDigitoBoleto = 1;
    c.NossoNumeroRegraPadrao = 1;

    TBolTituloList lista;
    lista.Add(a);
    a.NossoNumero = "999";  // a later change of the source leaves the copy alone
    const TBolTitulo& b = lista[0];
    EXPECT_EQ(b.NossoNumero, "123");
    EXPECT_EQ(b.Carteira, "109");
    EXPECT_EQ(b.DataVencimento, QDate(2026, 1, 5));
    EXPECT_EQ(b.ValorDocumento, Money::fromUnits(15000, 2));
    EXPECT_EQ(b.Instrucoes(), (QStringList{"linha 1", "linha 2"}));
    EXPECT_EQ(b.Cedente().Nome, "Frigorífico");
    EXPECT_EQ(b.Cedente().CodigoCedente, "12345");
    EXPECT_EQ(b.Cedente().Endereco.Cidade, "Cuiabá");
    EXPECT_EQ(b.Cedente().ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(b.Cedente().ContaBancaria.NumeroConta, "12345");
    // Left behind on purpose.
    EXPECT_EQ(b.DataJuliana(), "");
    EXPECT_EQ(b.ChaveASBACE(), "");
    EXPECT_EQ(b.TipoImpressaoBoleto, 0);
    EXPECT_EQ(b.EmissaoQrCode().Gerar, 0);
    EXPECT_EQ(b.QRCodePix().QrCode, "");
    EXPECT_EQ(b.Cedente().IdentificacaoEmpresa, "");
    EXPECT_EQ(b.Cedente().CodigoEmpresaBanco, "");
    EXPECT_EQ(b.Cedente().ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(b.Cedente().ContaBancaria.CIP, "");
    EXPECT_EQ(b.Cedente().ContaBancaria.BoletoResponsabilidade, "");
    EXPECT_EQ(b.Cedente().ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(b.Cedente().ContaBancaria.NossoNumeroRegraPadrao, 0);
}

TEST(TBolTitulo, ASharedBeneficiaryIsCopiedBeforeEitherSlipChangesIt) {
    TBolTitulo modelo, a, b;
    modelo.Cedente().ContaBancaria.Banco.setCodigo("341");
    a.PartilharCedente(modelo);
    b.PartilharCedente(modelo);
    a.Cedente().Nome = "Frigorífico A";
    modelo.Cedente().ContaBancaria.NumeroConta = "12345";
    EXPECT_EQ(a.Cedente().Nome, "Frigorífico A");
    EXPECT_EQ(a.Cedente().ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(a.Cedente().ContaBancaria.NumeroConta, "");
    const TBolTitulo& lidoB = b;
    EXPECT_EQ(lidoB.Cedente().Nome, "");
    EXPECT_EQ(lidoB.Cedente().ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(lidoB.Cedente().ContaBancaria.NumeroConta, "");

    // A slip that never had a payer, guarantor or print texts reads the empty ones, and a
    // copy of it has none either.
    const TBolTitulo vazio;
    EXPECT_EQ(vazio.Sacado().Nome, "");
    EXPECT_EQ(vazio.SacadoAvalista().NumeroCPFCGC, "");
    EXPECT_TRUE(vazio.Instrucoes().isEmpty());
    EXPECT_EQ(vazio.QRCodePix().QrCode, "");
    TBolTitulo copia;
    copia.Sacado().Nome = "Pecuarista";
    copia.LocalPagamento() = "Na agência";
    copia.Assign(vazio);
    EXPECT_EQ(copia.Sacado().Nome, "");
    EXPECT_EQ(copia.LocalPagamento(), TBolTitulo::kLocalPagamentoPadrao);
}

TEST(TBolTitulo, BeneficiaryCopiedAsAPartyCopiesOnlyThePartyMembers) {
    TBolCedente a, b;
    a.Nome = "A";
    a.CodigoCedente = "1";
    static_cast<TBolPessoa&>(b).Assign(a);
    EXPECT_EQ(b.Nome, "A");
    EXPECT_EQ(b.CodigoCedente, "");
}

namespace {
class TituloDerivado : public TBolTitulo {};
}  // namespace

TEST(TBolTituloList, OwnsItsSlips) {
    TBolTituloList l;
    TBolTitulo t;
    EXPECT_EQ(l.Add(t), 0);
    l.Insert(0, std::make_unique<TituloDerivado>());
    auto* derivado = &l[0];
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.IndexOf(derivado), 0);
    EXPECT_EQ(l.IndexOf(&t), -1);  // Add stored a copy
    EXPECT_EQ(l.FindInstanceOf<TituloDerivado>(true), 0);
    EXPECT_EQ(l.FindInstanceOf<TBolTitulo>(true), 1);
    EXPECT_EQ(l.FindInstanceOf<TBolTitulo>(false), 0);
    EXPECT_EQ(l.FindInstanceOf<TituloDerivado>(true, 1), -1);
    EXPECT_EQ(l.FindInstanceOf<TBolTitulo>(false, l.Count()), -1);
    l.SetItem(1, std::make_unique<TituloDerivado>());
    EXPECT_EQ(l.FindInstanceOf<TituloDerivado>(true, 1), 1);
    EXPECT_EQ(l.Remove(derivado), 0);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Remove(derivado), -1);
    EXPECT_THROW(l.GetItem(5), ErroBoleto);
}

TEST(TBolBanco, CodeIsThreeDigitsOrEmpty) {
    struct Caso {
        const char* dado;
        const char* codigo;
        const char* digito;
    } casos[] = {{"1", "001", "9"},   {"000", "", ""},      {"0", "", ""},      {"", "", ""},
                 {"237", "237", "2"}, {"1237", "237", "2"}, {"104", "104", "0"}};
    for (const Caso& c : casos) {
        TBolBanco b;
        b.setCodigo(c.dado);
        EXPECT_EQ(b.Codigo(), c.codigo) << c.dado;
        EXPECT_EQ(b.Digito(), c.digito) << c.dado;
    }
}

TEST(TBolBanco, EveryRegisteredBankHasItsNameAndDigit) {
    // Digit: weights 2, 3, 4 from the right, 11 minus the remainder, 0 for 10 or 11
    // (001: 1*2 = 2 -> 9; 246: 6*2+4*3+2*4 = 32, remainder 10 -> 1; 224: 22, remainder 0 -> 0).
    struct Caso {
        const char* codigo;
        const char* digito;
        const char* nome;
    } casos[] = {
        {"001", "9", "Banco do Brasil SA"},
        {"004", "3", "Banco do Nordeste do Brasil S.A."},
        {"021", "3", "Banestes S.A. Banco do Estado do Espírito Santo"},
        {"033", "7", "Banco Santander (Brasil) S.A."},
        {"094", "9", "Banco Finaxis S.A."},
        {"104", "0", "Caixa Econômica Federal"},
        {"133", "3", "Cresol Confederação"},
        {"212", "7", "Banco Original S.A."},
        {"224", "0", "Banco Fibra S.A."},
        {"237", "2", "Banco Bradesco S.A."},
        {"246", "1", "Banco ABC Brasil S.A."},
        {"274", "7", "BMP Money Plus SCD S.A."},
        {"275", "5", "Banco ABN AMRO Real S.A."},
        {"329", "8", "QI Sociedade de Crédito Direto S.A."},
        {"336", "0", "Banco C6 S.A."},
        {"341", "7", "Itaú Unibanco S.A."},
        {"347", "6", "Banco Sudameris Brasil S.A."},
        {"356", "5", "Banco Real S.A."},
        {"399", "9", "HSBC Bank Brasil S.A."},
        {"409", "0", "Unibanco - União de Bancos Brasileiros S.A."},
        {"422", "7", "Banco Safra S.A"},
        {"453", "7", "Banco Rural S.A."},
        {"457", "0", "UY3 Sociedade de Crédito Direto S.A."},
        {"479", "0", "Banco ItauBank S.A."},
        {"594", "0", "ASA Sociedade de Crédito Financiamento e Investimento S.A."},
        {"604", "1", "Banco Industrial do Brasil S.A."},
        {"643", "2", "Banco Pine S.A."},
        {"653", "0", "Banco Voiter S.A."},
        {"707", "2", "Banco Daycoval S.A."},
        {"745", "5", "Banco Citibank S.A."},
        {"748", "0", "Banco Cooperativo Sicredi S.A."},
        {"756", "0", "Banco Cooperativo do Brasil S.A. - Sicoob"},
    };
    QStringList esperados;
    for (const Caso& c : casos) {
        TBolBanco b;
        b.setCodigo(c.codigo);
        EXPECT_EQ(b.Digito(), c.digito) << c.codigo;
        EXPECT_EQ(b.Nome(), QString::fromUtf8(c.nome)) << c.codigo;
        esperados << c.codigo;
    }
    EXPECT_EQ(RegistroLayouts::instancia().codigos(), esperados);
}

TEST(TBolBanco, MissingLayoutAndMissingOperationMessages) {
    TBolBanco b;
    b.setCodigo("999");
    EXPECT_EQ(mensagem([&] { b.Nome(); }), "O banco 999 não está disponível");

    TBolTitulo t;
    t.Cedente().ContaBancaria.Banco.setCodigo("999");
    t.NossoNumero = "1";
    t.DataVencimento = QDate(2026, 1, 5);
    EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }),
              "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(mensagem([&] { t.DigitoNossoNumero(); }),
              "Os boletos para o banco 999 não estão disponíveis");
    // A registered bank without a full layout lacks the operations.
    t.Cedente().ContaBancaria.Banco.setCodigo("745");
    EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 745 não está disponível");
    EXPECT_EQ(mensagem([&] { t.DigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 745 não está disponível");
    t.Cedente().ContaBancaria.Banco.setCodigo("745");
    TBolCobranca c;
    c.Titulos().Add(t);
    c.NomeArquivo = QDir::temp().filePath("nao_gravado.rem");
    EXPECT_EQ(mensagem([&] { c.GerarRemessa(); }),
              "A geração de arquivo remessa para o banco 745 não está disponível");
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    c.Titulos()[0].Cedente().ContaBancaria.Banco.setCodigo("999");
    EXPECT_EQ(mensagem([&] { c.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
}

TEST(TBolBanco, Bank229TakesTheLayoutOf237) {
    TBolTitulo t;
    t.Cedente().ContaBancaria.Banco.setCodigo("229");
    t.Carteira = "09";
    t.NossoNumero = "12345";
    // Bradesco's digit of carteira 09 and number 00000012345: weights 2..7 sum 113,
    // remainder 3, 11 - 3 = 8.
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
    EXPECT_EQ(t.Cedente().ContaBancaria.Banco.Nome(), "Banco Bradesco S.A.");
}
