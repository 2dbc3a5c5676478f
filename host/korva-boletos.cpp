// The stand-in for a caller of the slip engine: fills one slip of each bank with a full
// layout, writes each to PDF through the engine's GerarPDF and opens one in the preview.
//
//   korva-boletos [--idioma N] [--pasta PASTA] [--logos PASTA] [--visualizar BANCO]
//                 [--sair-apos MS] [--imagem ARQUIVO.png]
//
// The PDFs are written in the user's private folder of the temporary folder and copied to
// --pasta when given; each path is printed on a line of its own.
#include "host/LinhaDeComando.h"
#include "host/SairApos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "slips/BolBancos.h"
#include "slips/BolBoleto.h"
#include "slips/BolFuncoes.h"
#include "slips/BolTitulo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>

using namespace korva::slips;

namespace {

// Sets what the slips have in common: payee, payer, dates, amounts and instructions. `novo` runs
// it before handing the title out, so whatever a bank's block assigns afterwards lands on top of
// these values.
void beneficiario(TBolTitulo& t, const char* banco) {
    t.Cedente().ContaBancaria.Banco.setCodigo(banco);
    t.Cedente().Nome = QStringLiteral("Frigorífico Vale do Guaporé Ltda");
    // Copies the name just assigned above, so the two lines must stay in this order.
    t.Cedente().RazaoSocial = t.Cedente().Nome;
    t.Cedente().TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente().NumeroCPFCGC = QStringLiteral("11222333000181");
    t.Cedente().EnderecoCedente =
        QStringLiteral("Rod. BR-364, km 412 - Distrito Industrial - Cáceres/MT");
    t.Sacado().Nome = QStringLiteral("Agropecuária Três Lagoas S.A.");
    t.Sacado().TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Sacado().NumeroCPFCGC = QStringLiteral("60701190000104");
    t.Sacado().Endereco.Rua = QStringLiteral("Estrada do Pantanal");
    t.Sacado().Endereco.Numero = QStringLiteral("s/n");
    t.Sacado().Endereco.Complemento = QStringLiteral("Fazenda Santa Rita");
    t.Sacado().Endereco.Bairro = QStringLiteral("Zona Rural");
    t.Sacado().Endereco.Cidade = QStringLiteral("Poconé");
    t.Sacado().Endereco.Estado = QStringLiteral("MT");
    t.Sacado().Endereco.CEP = QStringLiteral("78175000");
    t.DataDocumento = QDate::currentDate();
    // The dates are counted from the day of the run, so the due date is always 20 days ahead and
    // two runs on different days give different slips.
    t.DataVencimento = QDate::currentDate().addDays(20);
    // The amount is given as whole units with the number of decimals: 4872350 with 2 decimals is
    // 48,723.50, and the late interest of 162 below is 1.62.
    t.ValorDocumento = Money::fromUnits(4872350, 2);
    t.NumeroDocumento = QStringLiteral("OC-2291/2");
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorMoraJuros = Money::fromUnits(162, 2);
    // Reads DataVencimento, which must already be set. Interest starts the day after the due date,
    // 21 days from the day of the run.
    t.DataMoraJuros = t.DataVencimento.addDays(1);
    t.Instrucoes() = {QStringLiteral("Referente à venda de couro e subprodutos, lote 2291."),
                      QStringLiteral("Não receber após 30 dias do vencimento.")};
}

// One slip of each bank whose layout codes the bar code in full (399 in both its forms).
std::vector<std::pair<QString, std::unique_ptr<TBolTitulo>>> boletos() {
    // Each title lives on the heap behind its own pointer, so the reference `novo` returns stays
    // valid when the vector grows and moves its entries.
    std::vector<std::pair<QString, std::unique_ptr<TBolTitulo>>> r;
    // `nome` names the slip's file: the bank code, and for 399 its form.
    auto novo = [&](const char* banco, const char* nome = nullptr) -> TBolTitulo& {
        // The first member is the slip's key for file names, messages and --visualizar, not
        // necessarily the bank code: novo("001") gives the key "001", while novo("399", "399-CNR")
        // gives "399-CNR" and still passes "399" to the title as its bank.
        r.emplace_back(QString::fromLatin1(nome ? nome : banco), std::make_unique<TBolTitulo>());
        TBolTitulo& t = *r.back().second;
        beneficiario(t, banco);
        return t;
    };
    {
        // Each block fills the fields used for its own bank, and they differ from one to the next:
        // this one sets an agreement code, others a CodigoCedente or no account at all. The braces
        // end the scope of `t`, so a later block cannot write to an earlier slip by mistake.
        TBolTitulo& t = novo("001");
        t.Cedente().CodigoConvenio = QStringLiteral("2456781");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("3421");
        t.Cedente().ContaBancaria.DigitoAgencia = QStringLiteral("5");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("100200");
        t.Cedente().ContaBancaria.DigitoConta = QStringLiteral("1");
        t.Carteira = QStringLiteral("17");
        t.NossoNumero = QStringLiteral("2291");
    }
    {
        TBolTitulo& t = novo("004");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0016");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("0001193");
        t.Cedente().ContaBancaria.DigitoConta = QStringLiteral("2");
        t.Carteira = QStringLiteral("4");
        t.NossoNumero = QStringLiteral("2291");
        t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    }
    {
        TBolTitulo& t = novo("021");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0101");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("2291045");
        t.Cedente().ContaBancaria.DigitoConta = QStringLiteral("3");
        t.NossoNumero = QStringLiteral("22910001");
    }
    {
        TBolTitulo& t = novo("033");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("4042");
        t.Cedente().CodigoCedente = QStringLiteral("5821437");
        t.Carteira = QStringLiteral("101");
        t.NossoNumero = QStringLiteral("2291");
    }
    {
        TBolTitulo& t = novo("104");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("1679");
        t.Cedente().CodigoCedente = QStringLiteral("582143");
        t.NossoNumero = QStringLiteral("2291");
        t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    }
    {
        TBolTitulo& t = novo("237");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("2381");
        t.Cedente().ContaBancaria.DigitoAgencia = QStringLiteral("4");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("45120");
        t.Cedente().ContaBancaria.DigitoConta = QStringLiteral("7");
        t.Carteira = QStringLiteral("09");
        t.NossoNumero = QStringLiteral("2291");
        t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    }
    {
        TBolTitulo& t = novo("341");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0057");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("72192");
        t.Carteira = QStringLiteral("109");
        t.NossoNumero = QStringLiteral("22910001");
        t.Cedente().ContaBancaria.ImprimirDigitoBoleto = 1;
    }
    {
        TBolTitulo& t = novo("399", "399-CNR");
        // This form turns registered collection off explicitly; the CSB block below does not touch
        // the flag and keeps the title's own default.
        t.CobrancaRegistrada = 0;
        t.Carteira = QStringLiteral("CNR");
        t.Cedente().CodigoCedente = QStringLiteral("8351202");
        t.NossoNumero = QStringLiteral("22910001");
    }
    {
        // Same bank code as the block above, so the second argument is what keeps the two apart:
        // without it both would be copied to boleto_399.pdf and the later one would replace the
        // earlier.
        TBolTitulo& t = novo("399", "399-CSB");
        t.Carteira = QStringLiteral("CSB");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0054");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("5821401");
        t.NossoNumero = QStringLiteral("1111102291");
    }
    {
        TBolTitulo& t = novo("422");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0040");
        t.Cedente().ContaBancaria.DigitoAgencia = QStringLiteral("0");
        t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("27824");
        t.Cedente().ContaBancaria.DigitoConta = QStringLiteral("7");
        t.NossoNumero = QStringLiteral("22910001");
        t.Carteira = QStringLiteral("1");
    }
    {
        TBolTitulo& t = novo("748");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0710");
        t.Cedente().ContaBancaria.PostoAgencia = QStringLiteral("02");
        t.Cedente().CodigoCedente = QStringLiteral("58214");
        t.Carteira = QStringLiteral("A");
        // The number starts with the two-digit year of the run: in 2025 it is "25" followed by
        // "202291", that is "25202291". It therefore changes with the year, unlike the fixed
        // numbers of the other slips.
        t.NossoNumero =
            QString::number(QDate::currentDate().year() % 100) + QStringLiteral("202291");
    }
    {
        TBolTitulo& t = novo("756");
        t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("3069");
        t.Cedente().CodigoCedente = QStringLiteral("582143");
        t.Carteira = QStringLiteral("1");
        t.NossoNumero = QStringLiteral("2291");
    }
    return r;
}

}  // namespace

// Works in two passes over the same titles: first a PDF of each, then the preview of the chosen
// one. A slip that fails is reported and counted without stopping the others, and the count
// decides the exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-boletos"));
    // No positional text is passed, so the help shows no conninfo argument.
    korva::host::LinhaDeComando opcoes(
        {"Gera um boleto de cada banco com leiaute completo em PDF e visualiza um.",
         "Genera un boleto de cada banco con diseño completo en PDF y visualiza uno.",
         "Writes one slip of each bank with a full layout to PDF and previews one."});
    // A non-empty value name makes this an option that takes a value; the empty default means the
    // help shows none and `definida` tells whether the user gave it.
    opcoes.adiciona({QStringLiteral("pasta"),
                     {"Copia os PDFs para esta pasta.", "Copia los PDF a esta carpeta.",
                      "Copies the PDFs into this folder."},
                     QStringLiteral("pasta"),
                     {}});
    opcoes.adiciona({QStringLiteral("logos"),
                     {"Pasta com os logotipos dos bancos (341.png...).",
                      "Carpeta con los logotipos de los bancos (341.png...).",
                      "Folder with the banks' logos (341.png...)."},
                     QStringLiteral("pasta"),
                     {}});
    // The default makes a plain run open the 341 slip. The value is a slip key, so bank 399 needs
    // its form as well.
    opcoes.adiciona(
        {QStringLiteral("visualizar"),
         {"Banco do boleto aberto na visualização (399-CNR, 399-CSB para o 399).",
          "Banco del boleto abierto en la visualización (399-CNR, 399-CSB para el 399).",
          "Bank of the slip opened in the preview (399-CNR, 399-CSB for 399)."},
         QStringLiteral("banco"),
         QStringLiteral("341")});
    opcoes.adiciona({QStringLiteral("sair-apos"),
                     {"Fecha a visualização depois de tantos milissegundos.",
                      "Cierra la visualización después de tantos milisegundos.",
                      "Closes the preview after so many milliseconds."},
                     QStringLiteral("ms"),
                     {}});
    opcoes.adiciona({QStringLiteral("imagem"),
                     {"Antes de fechar, grava a visualização neste arquivo PNG.",
                      "Antes de cerrar, graba la visualización en este archivo PNG.",
                      "Before closing, saves the preview into this PNG file."},
                     QStringLiteral("arquivo"),
                     {}});
    // Must follow the last `adiciona`, because the options are handed to the parser here. The
    // program may also end inside this call, after the help or a refused argument.
    opcoes.processa(app);
    // The engine's messages and the preview in the program's language.
    korva::ui::LangDispatcher::Main().SetActiveLanguage(opcoes.idioma());
    // Empty when the option is absent, while an explicit 0 still counts as given. A value that is
    // no number ends the program here, before a PDF is written.
    const std::optional<qint64> sairApos = opcoes.numeroSeDado(QStringLiteral("sair-apos"));
    if (opcoes.definida(QStringLiteral("logos")))
        definirPastaLogos(opcoes.valor(QStringLiteral("logos")));
    // A program run by a person: the preview is modal even on the offscreen platform.
    korva::ui::Dialogs::setTestMode(false);

    int falhas = 0;
    // Owns the titles until the program ends, so the preview loop works on the same objects the
    // PDFs came from.
    auto lista = boletos();
    for (auto& [banco, t] : lista) {
        try {
            // Declared inside the loop so that each slip starts with an empty list.
            QStringList instrucoes;
            QString pdf = t->GerarPDF(QString(), QStringLiteral("A"), instrucoes);
            if (opcoes.definida(QStringLiteral("pasta"))) {
                const QString pasta = opcoes.valor(QStringLiteral("pasta"));
                QDir().mkpath(pasta);
                const QString destino =
                    QDir(pasta).filePath(QStringLiteral("boleto_%1.pdf").arg(banco));
                // QFile::copy refuses to overwrite, so a PDF left by an earlier run has to go
                // first. Removing a file that does not exist does no harm.
                QFile::remove(destino);
                // The path changes only after a successful copy; otherwise the line printed below
                // still names the file GerarPDF returned.
                if (QFile::copy(pdf, destino)) pdf = destino;
            }
            std::printf("%s: %s\n", qPrintable(banco), qPrintable(pdf));
        } catch (const ErroBoleto& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(banco), qPrintable(e.message()));
            ++falhas;
        }
    }
    // Output to a pipe or file is buffered, and the preview may stay open for long; flushing lets
    // a reader have the paths before it opens.
    std::fflush(stdout);

    // Armed before the preview because Visualizar is modal: the timer fires inside that window's
    // event loop, and the delay counts from here, after the PDFs. Without --imagem the file name
    // is empty and no picture is saved.
    if (sairApos)
        korva::host::FechaJanelasApos(int(*sairApos), opcoes.valor(QStringLiteral("imagem")));
    // Compares the whole key as text: "399-CSB" opens that slip, while "399" matches none and no
    // preview opens.
    for (auto& [banco, t] : lista)
        if (banco == opcoes.valor(QStringLiteral("visualizar"))) {
            try {
                t->Visualizar();
            } catch (const ErroBoleto& e) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(banco), qPrintable(e.message()));
                ++falhas;
            }
        }
    // The count covers both loops but is reduced to 1, so several failures give the same exit code
    // as one.
    return falhas ? 1 : 0;
}
