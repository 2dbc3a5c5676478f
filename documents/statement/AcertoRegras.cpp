#include "documents/statement/AcertoRegras.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace korva::documents::acerto {

using db::Decimal;

std::optional<Modelo> modeloAcerto(bool possuiContrato, const QString& layoutAcerto) {
    if (possuiContrato) return Modelo::Contrato;
    const QString l = layoutAcerto.trimmed().toUpper();
    if (l == QLatin1String("A")) return Modelo::A;
    if (l == QLatin1String("B")) return Modelo::B;
    if (l == QLatin1String("C")) return Modelo::C;
    return std::nullopt;
}

bool layoutC(const QString& layoutAcerto) {
    return layoutAcerto.trimmed().toUpper() == QLatin1String("C");
}

QString mensagemLayoutInvalido(const QString& layoutAcerto) {
    return QCoreApplication::translate(
               "acerto",
               "Atenção! O layout de acerto \"%1\" dos parâmetros da empresa não é "
               "válido. Informe A, B ou C.")
        .arg(layoutAcerto.trimmed());
}

QString mascaraMoeda(const QString& descricaoMoeda) {
    const QString m = descricaoMoeda.trimmed().toUpper();
    if (m == QLatin1String("DOLAR")) return QStringLiteral("\"USD \",#0.00##");
    if (m == QLatin1String("GUARANI")) return QStringLiteral("\"GS \",#0");
    return QStringLiteral(",#0.00##");
}

bool mostraMoeda(const QVariant& codigoPaisEmpresa) {
    return codigoPaisEmpresa.isNull() || codigoPaisEmpresa.toLongLong() != 55;
}

QString legendaDespesas(int digitaFunruralOrdemCompra) {
    return digitaFunruralOrdemCompra == 1 ? QStringLiteral("Descontos")
                                          : QStringLiteral("Despesas");
}

QString legendaFundepec(const Decimal& valorFundesa) {
    return valorFundesa > Decimal(0) ? QStringLiteral("Fundesa") : QStringLiteral("FundePec:");
}

QString legendaFundepecA(const QString& descricaoCampoFundepec, const Decimal& valorFundesa) {
    return valorFundesa > Decimal(0) ? QStringLiteral("Fundesa") : descricaoCampoFundepec;
}

QString legendaAdiantamento(bool rateado) {
    return rateado ? QStringLiteral("Adiantamento (rateio)") : QStringLiteral("Adiantamento");
}

QString textoRateio(const Decimal& adiantamento, const Decimal& fundepec,
                    const Decimal& fundeinfra) {
    QStringList linhas;
    const std::pair<const char*, const Decimal*> valores[] = {
        {"Adiantamento", &adiantamento}, {"FundePec", &fundepec}, {"FundeInfra", &fundeinfra}};
    for (const auto& [nome, v] : valores)
        if (*v != Decimal(0))
            linhas << QStringLiteral(
                          "%1 da ordem de %2 rateado entre os lotes pelo valor de cada um")
                          .arg(QString::fromLatin1(nome), formataNotas(*v));
    return linhas.join(u'\n');
}

QString formataNotas(const Decimal& v) {
    return db::formatFixed(v, 2);
}

BlocoNotas blocoNotasProdutor(const QString& notas, const std::optional<Decimal>& valorNotas,
                              const Decimal& valorAcertado) {
    BlocoNotas b;
    b.notas = QStringLiteral("Notas Recebidas: ") + notas;
    b.valorNotas = QStringLiteral("Valor Notas Recebidas: ") +
                   (valorNotas ? formataNotas(*valorNotas) : QString());
    const Decimal soma = valorNotas.value_or(Decimal(0));
    QString texto;
    if (valorAcertado >= soma)
        texto = formataNotas(valorAcertado - soma) + QStringLiteral(" (Complemento)");
    else
        texto = formataNotas(soma - valorAcertado) + QStringLiteral(" (Devolução)");
    b.complemento = QStringLiteral("Complemento / Devolução: ") + texto;
    return b;
}

QString substituiAssunto(QString assunto, const QString& dataAbate, const QString& fantasia,
                         const QString& cidade, const QString& uf) {
    return assunto.replace(QStringLiteral("<DATA_ABATE>"), dataAbate)
        .replace(QStringLiteral("<NOME_FANTASIA_EMPRESA>"), fantasia)
        .replace(QStringLiteral("<CIDADE_EMPRESA>"), cidade)
        .replace(QStringLiteral("<UF_EMPRESA>"), uf);
}

QString substituiMensagem(QString mensagem, const QString& pecuarista, const QString& dataAbate,
                          const QString& fantasia, const QString& cidade, const QString& uf) {
    mensagem.replace(QStringLiteral("<NOME_PECUARISTA>"), pecuarista);
    return substituiAssunto(std::move(mensagem), dataAbate, fantasia, cidade, uf);
}

QString assuntoPadrao() {
    return QStringLiteral("Falha envio/estrutura Integração Safe Trace");
}

QString remetente(const QString& remetenteProcesso, const QString& emailComprador) {
    const QString r = remetenteProcesso.trimmed();
    return r.isEmpty() ? emailComprador.trimmed() : r;
}

const char* const kSemRemetente = QT_TRANSLATE_NOOP(
    "acerto",
    "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros "
    "Internet ->  E-Mail Setor Compras)");
const char* const kSemDestinatario = QT_TRANSLATE_NOOP(
    "acerto",
    "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\r"
    "nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\r"
    "cadastrados.");

QString arquivoAcerto(qint64 ordem) {
    return QStringLiteral("ACERTO_OC%1.PDF").arg(ordem);
}

QString arquivoRomaneioH(qint64 ordem) {
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC%1.PDF").arg(ordem);
}

QString arquivoRomaneioLote(qint64 ordem, qint64 lote) {
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC%1LOTE_%2.txt").arg(ordem).arg(lote);
}

}  // namespace korva::documents::acerto
