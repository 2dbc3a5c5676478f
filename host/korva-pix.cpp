// The stand-in host's PIX command: a bank slip of bank 341 with its PIX charge, asked of the
// provider the settings name, written as PDF.
//   korva-pix --config pix.ini [--vencimento] [--valor 150,00] [--pdf boleto.pdf] [--idioma N]
// The settings file holds, in its [pix] group, the provider's hosts (HostAPI, HostToken,
// HostPortal), the authority file (ArquivoCA), Ambiente, ChavePIX, ClientID, ClientSecret,
// ArqCertificado and ArqChavePrivada; the loopback provider of the tests writes one.
#include "host/LinhaDeComando.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Language.h"
#include "slips/BolTitulo.h"
#include "slips/pix/ArquivoPrivado.h"
#include "slips/pix/PixBoleto.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <cstdio>

using namespace korva::slips;
using korva::host::TextoPrograma;

namespace {

int falhar(const QString& texto) {
    std::fprintf(stderr, "korva-pix: %s\n", qPrintable(texto));
    return 1;
}

void preencherBoleto(TBolTitulo& t, const Money& valor, const QDate& vencimento) {
    t.Cedente().ContaBancaria.Banco.setCodigo(QStringLiteral("341"));
    t.Cedente().ContaBancaria.CodigoAgencia = QStringLiteral("0057");
    t.Cedente().ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Cedente().Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente().TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente().NumeroCPFCGC = QStringLiteral("11222333000181");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.NumeroDocumento = QStringLiteral("NF-4521/1");
    t.DataDocumento = QDate::currentDate();
    t.DataVencimento = vencimento;
    t.ValorDocumento = valor;
    t.Sacado().Nome = QStringLiteral("Pecuária São José");
    t.Sacado().NumeroCPFCGC = QStringLiteral("12345678909");
    t.Sacado().Endereco.Rua = QStringLiteral("Rodovia MT-010");
    t.Sacado().Endereco.Numero = QStringLiteral("km 12");
    t.Sacado().Endereco.Bairro = QStringLiteral("Zona Rural");
    t.Sacado().Endereco.Cidade = QStringLiteral("Cuiabá");
    t.Sacado().Endereco.Estado = QStringLiteral("MT");
    t.Sacado().Endereco.CEP = QStringLiteral("78000000");
    t.Instrucoes() = {QStringLiteral("Pagável também por PIX: leia o QR Code ao lado.")};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-pix"));
    korva::host::LinhaDeComando opcoes({"Boleto com cobrança PIX, em PDF.",
                                        "Boleto con cobro PIX, en PDF.",
                                        "A bank slip with its PIX charge, as PDF."});
    opcoes.adiciona({QStringLiteral("config"),
                     {"Arquivo de configuração PIX.", "Archivo de configuración PIX.",
                      "The PIX settings file."},
                     QStringLiteral("arquivo"),
                     {}});
    opcoes.adiciona({QStringLiteral("vencimento"),
                     {"Cobrança com vencimento (cobv) em vez de imediata.",
                      "Cobro con vencimiento (cobv) en vez de inmediato.",
                      "A charge with a due date (cobv) instead of an immediate one."},
                     {},
                     {}});
    opcoes.adiciona(
        {QStringLiteral("valor"),
         {"Valor do boleto (150,00).", "Valor del boleto (150,00).", "The slip's value (150,00)."},
         QStringLiteral("valor"),
         QStringLiteral("150,00")});
    opcoes.adiciona({QStringLiteral("pdf"),
                     {"Onde gravar o PDF.", "Dónde grabar el PDF.", "Where to write the PDF."},
                     QStringLiteral("arquivo"),
                     QStringLiteral("boleto-pix.pdf")});
    opcoes.processa(app);
    // The engine's and the provider's messages in the program's language.
    korva::ui::LangDispatcher::Main().SetActiveLanguage(opcoes.idioma());
    const auto texto = [&](const TextoPrograma& t) { return opcoes.texto(t); };
    const QString valor = opcoes.valor(QStringLiteral("valor"));
    const QString config = opcoes.valor(QStringLiteral("config"));
    const QString pdf = opcoes.valor(QStringLiteral("pdf"));
    QString motivo;
    const TextoPrograma invalido{"valor inválido: ", "valor inválido: ", "invalid value: "};
    const std::optional<Money> v = Money::parseLocal(valor, &motivo);
    if (!v) return falhar(texto(invalido) + motivo);
    if (*v <= Money()) return falhar(texto(invalido) + valor);
    if (!opcoes.definida(QStringLiteral("config")))
        return falhar(
            texto({"--config é obrigatório", "--config es obligatorio", "--config is required"}));
    if (!QFile::exists(config))
        return falhar(
            texto({"arquivo de configuração não encontrado: ",
                   "archivo de configuración no encontrado: ", "settings file not found: "}) +
            config);

    try {
        pix::VerificarArquivoPrivado(
            config, texto({"configuração PIX", "configuración PIX", "PIX settings"}));
    } catch (const pix::EPixException& e) {
        return falhar(e.message());
    }
    QSettings s(config, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("pix"));
    pix::EnderecosPSPItau::Atual() = {s.value(QStringLiteral("HostAPI")).toString(),
                                      s.value(QStringLiteral("HostToken")).toString(),
                                      s.value(QStringLiteral("HostPortal")).toString(),
                                      s.value(QStringLiteral("ArquivoCA")).toString()};

    TBolTitulo t;
    const QDate venc = QDate::currentDate().addDays(10);
    preencherBoleto(t, *v, venc);
    TEmissaoQrCode& e = t.EmissaoQrCode();
    e.Gerar = 1;
    e.CodigoBanco = 341;
    e.Ambiente = s.value(QStringLiteral("Ambiente"), 0).toInt();
    e.TimeOut = 30000;
    e.ChavePIX = s.value(QStringLiteral("ChavePIX")).toString();
    e.ClientID = s.value(QStringLiteral("ClientID")).toString();
    e.ClientSecret = s.value(QStringLiteral("ClientSecret")).toString();
    e.ArqCertificado = s.value(QStringLiteral("ArqCertificado")).toString();
    e.ArqChavePrivada = s.value(QStringLiteral("ArqChavePrivada")).toString();
    try {
        pix::VerificarArquivoPrivado(e.ArqChavePrivada,
                                     texto({"chave privada", "clave privada", "private key"}));
    } catch (const pix::EPixException& ex) {
        return falhar(ex.message());
    }
    e.RecebedorNome = t.Cedente().Nome;
    e.RecebedorCidade = QStringLiteral("Cuiabá");
    e.RecebedorCEP = QStringLiteral("78000-000");
    e.RecebedorUF = QStringLiteral("MT");
    e.CompradorNome = t.Sacado().Nome;
    e.CompradorDocumento = t.Sacado().NumeroCPFCGC;
    e.Vencimento = venc;
    e.ValorOriginal = v->toDouble();
    e.TempoExpiracao = 86400;

    try {
        pix::TPIXProblema problema;
        const TQrCodePIX& q = opcoes.definida(QStringLiteral("vencimento"))
                                  ? pix::GerarCobrancaPix(t, &problema)
                                  : pix::GerarCobrancaImediataPix(t, &problema);
        if (q.QrCode.isEmpty())
            return falhar(
                texto({"o PSP recusou a cobrança: %1 %2 %3", "el PSP rechazó el cobro: %1 %2 %3",
                       "the provider refused the charge: %1 %2 %3"})
                    .arg(problema.status)
                    .arg(problema.title, problema.detail));
        QStringList instrucoes;
        const QString gerado = t.GerarPDF(QString(), QStringLiteral("A"), instrucoes);
        const QString destino = pdf;
        QFile::remove(destino);
        if (!QFile::copy(gerado, destino))
            return falhar(
                texto({"não foi possível gravar ", "no fue posible grabar ", "could not write "}) +
                destino);
        QFile::remove(gerado);
        std::printf("txid: %s\nLocation: %s (id %s)\nBR Code: %s\nPDF: %s\n", qPrintable(q.IdTX),
                    qPrintable(q.Location), qPrintable(q.idLocation), qPrintable(q.QrCode),
                    qPrintable(destino));
    } catch (const std::exception& ex) {
        const auto* p = dynamic_cast<const pix::EPixException*>(&ex);
        return falhar(p ? p->message() : QString::fromUtf8(ex.what()));
    }
    return 0;
}
