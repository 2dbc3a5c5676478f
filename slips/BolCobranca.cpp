#include "slips/BolCobranca.h"

#include "platform/db/CpfCnpj.h"
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace korva::slips {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr char16_t k1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QByteArray para1252(const QString& s) {
    QByteArray r;
    r.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r += char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (k1252[i] == u && u != 0xFFFD) b = char(0x80 + i);
        r += b;
    }
    return r;
}

QString de1252(QByteArrayView b) {
    QString r = QString::fromLatin1(b);
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto u = static_cast<unsigned char>(b[i]);
        if (u >= 0x80 && u < 0xA0) r[i] = QChar(k1252[u - 0x80]);
    }
    return r;
}

// Where the first character of more than one byte begins when every byte above 127 belongs to
// a well-formed UTF-8 sequence; -1 when there is none or some byte is not UTF-8.
qsizetype primeiroUtf8(QByteArrayView b) {
    qsizetype primeiro = -1;
    for (qsizetype i = 0; i < b.size();) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int seguintes = -1;
        if (c >= 0xC2 && c <= 0xDF)
            seguintes = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            seguintes = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            seguintes = 3;
        if (seguintes < 0 || i + seguintes >= b.size()) return -1;
        for (int k = 1; k <= seguintes; ++k)
            if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return -1;
        if (primeiro < 0) primeiro = i;
        i += seguintes + 1;
    }
    return primeiro;
}

QString semLayout() {
    return QCoreApplication::translate(
        "BolCobranca",
        "Processamento de arquivos remessa / retorno para o banco %1 não está disponível");
}

QString data(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString dinheiro(const Money& v) {
    return db::formatFixed(ValorEmCentavos(v), 2);
}

bool branco(const QString& s) {
    return s.trimmed().isEmpty();
}

void linhasParte(QStringList& r, const TBolPessoa& p) {
    switch (p.TipoInscricao) {
        case TTipoInscricao::tiPessoaFisica:
            r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ") +
                     db::FormataCpf(p.NumeroCPFCGC);
            break;
        case TTipoInscricao::tiPessoaJuridica:
            r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ") +
                     db::FormataCnpj(p.NumeroCPFCGC);
            break;
        case TTipoInscricao::tiOutro:
            r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") +
                     p.NumeroCPFCGC;
            break;
    }
    const TBolEndereco& e = p.Endereco;
    if (!branco(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.text() +
                e.CEP.text()))
        r << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' +
                 e.Complemento + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") +
                 e.Cidade + QStringLiteral(" - ") + e.Estado.text() + QStringLiteral(" - ") +
                 db::FormataCep(e.CEP.text());
    const TBolContaBancaria& c = p.ContaBancaria;
    if (!branco(c.Banco.Codigo()))
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + u'-' + c.Banco.Digito() +
                 QStringLiteral(" - ") + c.Banco.Nome() + QStringLiteral(" / ") +
                 c.CodigoAgencia.trimmed() + QStringLiteral(" / ") + c.NumeroConta.trimmed() +
                 u'-' + c.DigitoConta.trimmed();
}

}  // namespace

QStringList lerLinhasArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca", "Não foi possível ler o arquivo %1")
                .arg(caminho));
    const QByteArray b = f.readAll();
    QString texto;
    if (b.startsWith("\xEF\xBB\xBF"))
        texto = QString::fromUtf8(b.mid(3));
    else if (b.startsWith("\xFF\xFE"))
        texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + 2),
                                   (b.size() - 2) / 2);
    else if (b.startsWith("\xFE\xFF")) {
        QByteArray le = b.mid(2);
        for (int i = 0; i + 1 < le.size(); i += 2) std::swap(le[i], le[i + 1]);
        texto =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(le.constData()), le.size() / 2);
    } else
        texto = de1252(b);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    return linhas;
}

void gravarLinhasArquivo(const QString& caminho, const QStringList& linhas) {
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca", "Não foi possível gravar o arquivo %1")
                .arg(caminho));
    for (const QString& l : linhas) f.write(para1252(l) + "\r\n");
    if (!f.commit())
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca", "Não foi possível gravar o arquivo %1")
                .arg(caminho));
}

bool TBolCobranca::GerarRemessa() {
    if (m_titulos.Count() == 0)
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca",
                                        "Não há títulos para gerar arquivo remessa. A coleção de "
                                        "títulos está vazia"));
    if (TipoMovimento != TTipoMovimento::tmRemessa &&
        TipoMovimento != TTipoMovimento::tmRemessaTeste)
        TipoMovimento = TTipoMovimento::tmRemessa;
    const QString banco = codigoLayout(m_titulos[0].Cedente().ContaBancaria.Banco.Codigo());
    // A remittance goes to one bank: a slip of another would be written in this bank's records.
    for (int i = 1; i < m_titulos.Count(); ++i) {
        const QString outro = codigoLayout(m_titulos[i].Cedente().ContaBancaria.Banco.Codigo());
        if (outro != banco)
            throw ErroBoleto(
                QCoreApplication::translate("BolCobranca",
                                            "Título %1 da remessa: é do banco %2, e a remessa é do "
                                            "banco %3")
                    .arg(i + 1)
                    .arg(outro.isEmpty()
                             ? QCoreApplication::translate("BolCobranca", "(não informado)")
                             : outro,
                         banco));
    }
    QStringList linhas;
    const bool gravar = chamarLayout(
        banco, semLayout(),
        QCoreApplication::translate(
            "BolCobranca", "A geração de arquivo remessa para o banco %1 não está disponível"),
        [&](TBolBancoLayout& l) { return l.GerarRemessa(*this, linhas); });
    if (gravar) gravarLinhasArquivo(NomeArquivo, linhas);
    return gravar;
}

LinhasRetorno::LinhasRetorno(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca", "Não foi possível ler o arquivo %1")
                .arg(caminho));
    m_bytes = f.readAll();
    // The banks write Windows-1252, one byte a position: each byte is decoded to one character,
    // so a line's length is its length in bytes. A text in another encoding is refused, never
    // read with its fields shifted.
    if (m_bytes.startsWith("\xEF\xBB\xBF") || m_bytes.startsWith("\xFF\xFE") ||
        m_bytes.startsWith("\xFE\xFF"))
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca",
                                        "Linha 1 do arquivo retorno %1: o arquivo não está em "
                                        "Windows-1252 (começa com uma marca de UTF)")
                .arg(caminho));
    m_linhas.reserve(std::size_t(m_bytes.count('\n')) + 1);
    for (qsizetype inicio = 0; inicio < m_bytes.size();) {
        qsizetype fim = m_bytes.indexOf('\n', inicio);
        const qsizetype proxima = fim < 0 ? m_bytes.size() : fim + 1;
        if (fim < 0) fim = m_bytes.size();
        if (fim > inicio && m_bytes[fim - 1] == '\r') --fim;
        m_linhas.emplace_back(inicio, int(fim - inicio));
        inicio = proxima;
    }
    // A file saved again as UTF-8 without a mark: its accented letters take two bytes, which
    // shifts every later field of their line (or, with a character less elsewhere, keeps the
    // length and shifts the fields between). Windows-1252 text almost never reads as valid
    // UTF-8, so a file that does, with a character of more than one byte, is refused at the
    // first line holding one.
    const qsizetype utf8 = primeiroUtf8(m_bytes);
    if (utf8 >= 0) {
        const auto linha = std::upper_bound(m_linhas.begin(), m_linhas.end(), utf8,
                                            [](qsizetype pos, const std::pair<qsizetype, int>& l) {
                                                return pos < l.first;
                                            }) -
                           m_linhas.begin();
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca",
                                        "Linha %1 do arquivo retorno %2: o arquivo está em UTF-8, "
                                        "não em Windows-1252")
                .arg(linha)
                .arg(caminho));
    }
}

QString LinhasRetorno::operator[](int i) const {
    const auto& [inicio, tamanho] = m_linhas[std::size_t(i)];
    return de1252(QByteArrayView(m_bytes).sliced(inicio, tamanho));
}

bool TBolCobranca::LerRetorno() {
    // The batch changes only when the whole file has been read: a refused file leaves the
    // slips, the layout and the file data as they were.
    if (!QFileInfo(NomeArquivo).isFile())
        throw ErroBoleto(
            QCoreApplication::translate("BolCobranca", "O arquivo %1 não foi localizado")
                .arg(NomeArquivo));
    const LinhasRetorno linhas(NomeArquivo);
    if (linhas.size() == 0)
        throw ErroBoleto(QCoreApplication::translate("BolCobranca",
                                                     "O arquivo retorno %1 está vazio: faltam o "
                                                     "header, os detalhes e o trailer")
                             .arg(NomeArquivo));
    const QString h = linhas.front();
    // Lines ended by CR alone run together into one: the file is refused as such, not as a
    // header of the wrong length.
    if (const qsizetype cr = h.indexOf(u'\r'); cr >= 0)
        throw ErroBoleto(QCoreApplication::translate(
                             "BolCobranca",
                             "Linha 1 do arquivo retorno %1: fim de linha só com CR na posição "
                             "%2; faltam os fins de linha LF ou CR LF que separam os registros")
                             .arg(NomeArquivo)
                             .arg(cr + 1));
    TBolCobranca lido;
    lido.NomeArquivo = NomeArquivo;
    QString banco;
    if (h.size() == 240) {
        lido.LayoutArquivo = TLayoutArquivo::laCNAB240;
        if (h.mid(142, 1) != QStringLiteral("2"))
            throw ErroBoleto(
                QCoreApplication::translate("BolCobranca",
                                            "%1 não é um arquivo de retorno de cobrança com layout "
                                            "CNAB240")
                    .arg(NomeArquivo));
        banco = h.left(3);
    } else if (h.size() == 400) {
        lido.LayoutArquivo = TLayoutArquivo::laCNAB400;
        if (h.left(19) != QStringLiteral("02RETORNO01COBRANCA"))
            throw ErroBoleto(
                QCoreApplication::translate("BolCobranca",
                                            "%1 não é um arquivo de retorno de cobrança com layout "
                                            "CNAB400")
                    .arg(NomeArquivo));
        banco = h.mid(76, 3);
    } else {
        throw ErroBoleto(QCoreApplication::translate(
                             "BolCobranca",
                             "%1 não é um arquivo de retorno de cobrança com layout CNAB240 "
                             "ou CNAB400")
                             .arg(NomeArquivo));
    }
    // The file is read by the layout of the bank it names, and only when that is the bank the
    // caller reads a return of.
    if (!Banco.isEmpty() && banco != Banco)
        throw ErroBoleto(QCoreApplication::translate("BolCobranca",
                                                     "Linha 1 do arquivo retorno %1: o arquivo é "
                                                     "do banco %2, e o retorno lido é do banco %3")
                             .arg(NomeArquivo, banco, Banco));
    lido.TipoMovimento = TTipoMovimento::tmRetorno;
    chamarLayout(
        codigoLayout(banco), semLayout(),
        QCoreApplication::translate("BolCobranca",
                                    "O processamento de arquivo retorno do banco %1 não está "
                                    "disponível"),
        [&](TBolBancoLayout& l) { return l.LerRetorno(lido, linhas); });
    m_titulos = std::move(lido.m_titulos);
    NumeroArquivo = lido.NumeroArquivo;
    DataArquivo = lido.DataArquivo;
    LayoutArquivo = lido.LayoutArquivo;
    TipoMovimento = lido.TipoMovimento;
    return true;
}

QStringList TBolCobranca::GerarRelatorio() const {
    const QString traco = QString(80, u'=');
    QStringList r;
    r << traco << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    QString dataArq;
    if (DataArquivo.isValid()) {
        dataArq = data(DataArquivo.date());
        if (DataArquivo.time() != QTime(0, 0))
            dataArq += u' ' + DataArquivo.time().toString(QStringLiteral("HH:mm:ss"));
    }
    r << QStringLiteral("Data do arquivo  : ") + dataArq;
    switch (LayoutArquivo) {
        case TLayoutArquivo::laCNAB240:
            r << QStringLiteral("Layout do arquivo: CNAB240");
            break;
        case TLayoutArquivo::laCNAB400:
            r << QStringLiteral("Layout do arquivo: CNAB400");
            break;
        default:
            r << QStringLiteral("Layout do arquivo: Outro");
    }
    switch (TipoMovimento) {
        case TTipoMovimento::tmRemessa:
            r << QStringLiteral("Tipo de movimento: Remessa");
            break;
        case TTipoMovimento::tmRetorno:
            r << QStringLiteral("Tipo de movimento: Retorno");
            break;
        case TTipoMovimento::tmRemessaTeste:
            r << QStringLiteral("Tipo de movimento: Remessa - Teste");
            break;
        case TTipoMovimento::tmRetornoTeste:
            r << QStringLiteral("Tipo de movimento: Retorno - Teste");
            break;
        default:
            r << QStringLiteral("Tipo de movimento: Outro");
    }
    r << QString() << traco;

    for (int i = 0; i < m_titulos.Count(); ++i) {
        const TBolTitulo& t = m_titulos[i];
        r << QString();
        r << QStringLiteral("Tipo ocorrência  : ") + textoOcorrencia(t.TipoOcorrencia);
        if (!branco(t.MotivoRejeicaoComando))
            r << QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando;
        if (!branco(t.SeuNumero)) r << QStringLiteral("Seu número       : ") + t.SeuNumero;
        if (!branco(t.NossoNumero)) {
            QString n = t.NossoNumero;
            if (t.Cedente().ContaBancaria.ImprimirDigitoBoleto == 1)
                n += u'-' + t.DigitoNossoNumero();
            r << QStringLiteral("Nosso número     : ") + n;
        }
        if (!branco(t.Carteira)) r << QStringLiteral("Carteira         : ") + t.Carteira;
        if (!branco(t.NumeroDocumento))
            r << QStringLiteral("Número documento : ") + t.NumeroDocumento;
        if (t.DataDocumento.isValid())
            r << QStringLiteral("Data documento   : ") + data(t.DataDocumento);
        if (t.DataVencimento.isValid())
            r << QStringLiteral("Data vencimento  : ") + data(t.DataVencimento);
        if (t.DataOcorrencia.isValid())
            r << QStringLiteral("Data ocorrência  : ") + data(t.DataOcorrencia);
        if (t.DataCredito.isValid())
            r << QStringLiteral("Data crédito     : ") + data(t.DataCredito);
        r << QStringLiteral("Valor documento  : ") + dinheiro(t.ValorDocumento);
        const Money zero;
        if (t.ValorDespesaCobranca > zero)
            r << QStringLiteral("Despesa cobrança : ") + dinheiro(t.ValorDespesaCobranca);
        if (t.DataAbatimento.isValid())
            r << QStringLiteral("Abatimento até   : ") + data(t.DataAbatimento);
        if (t.ValorAbatimento > zero)
            r << QStringLiteral("Valor abatimento : ") + dinheiro(t.ValorAbatimento);
        if (t.ValorDesconto > zero) {
            if (t.DataDesconto.isValid()) {
                r << QStringLiteral("Desconto até     : ") + data(t.DataDesconto);
                r << QStringLiteral("Vr. desconto/dia : ") + dinheiro(t.ValorDesconto);
            } else {
                r << QStringLiteral("Valor desconto   : ") + dinheiro(t.ValorDesconto);
            }
        }
        if (t.ValorMoraJuros > zero) {
            if (t.DataMoraJuros.isValid()) {
                r << QStringLiteral("Juros a partir de: ") + data(t.DataMoraJuros);
                r << QStringLiteral("Valor juros/dia  : ") + dinheiro(t.ValorMoraJuros);
            } else {
                r << QStringLiteral("Valor mora/juros : ") + dinheiro(t.ValorMoraJuros);
            }
        }
        if (t.ValorOutrosCreditos > zero)
            r << QStringLiteral("Outros acréscimos: ") + dinheiro(t.ValorOutrosCreditos);
        if (t.ValorIOF > zero) r << QStringLiteral("Valor IOF        : ") + dinheiro(t.ValorIOF);
        if (t.DataCredito.isValid()) {
            const Money credito =
                (t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                 t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas)
                    .rescaled(4, db::Rounding::HalfUp);
            r << QStringLiteral("Valor do crédito : ") + dinheiro(credito);
        }
        if (t.DataProtesto.isValid())
            r << QStringLiteral("Protestar em     : ") + data(t.DataProtesto);
        if (t.DataBaixa.isValid()) r << QStringLiteral("Baixar em        : ") + data(t.DataBaixa);
        r << QStringLiteral("CEDENTE");
        linhasParte(r, t.Cedente());
        if (!branco(t.Cedente().CodigoCedente + t.Cedente().DigitoCodigoCedente))
            r << QStringLiteral(" Código cedente  : ") + t.Cedente().CodigoCedente.trimmed() +
                     u'-' + t.Cedente().DigitoCodigoCedente.trimmed();
        r << QStringLiteral("SACADO");
        linhasParte(r, t.Sacado());
        if (!branco(t.Instrucoes().join(QString()))) {
            r << QStringLiteral("<INSTRUÇÕES>     :");
            QString todas;
            for (const QString& l : t.Instrucoes()) todas += l + QStringLiteral("\r\n");
            r << todas;
        }
        r << QString() << QString(80, u'-');
    }
    return r;
}

QString textoOcorrencia(TTipoOcorrencia o) {
    static const std::pair<int, const char*> textos[] = {
        {0, "Registrar o título no banco"},
        {1, "Baixar o título no banco"},
        {2, "Debitar em conta"},
        {3, "Conceder abatimento"},
        {4, "Cancelar abatimento"},
        {5, "Conceder desconto"},
        {6, "Cancelar desconto"},
        {7, "Alterar vencimento"},
        {8, "Protestar o título"},
        {9, "Cancelar instrução de protesto"},
        {10, "Dispensar juros"},
        {11, "Alterar nome e endereço do sacado"},
        {13, "Outras ocorrências de remessa"},
        {14, "Registro do título foi confirmado"},
        {15, "Registro do título foi recusado"},
        {16, "Comando recusado"},
        {17, "O título foi liquidado"},
        {24, "O título foi baixado"},
        {28, "Recebimento de instrução para baixar título"},
        {29, "Baixa / liquidação estornada"},
        {30, "Título em ser"},
        {31, "Recebimento de instrução para conceder abatimento"},
        {32, "Abatimento concedido"},
        {33, "Recebimento de instrução para cancelar abatimento"},
        {34, "Abatimento cancelado"},
        {35, "Recebimento de instrução para conceder desconto"},
        {36, "Desconto concedido"},
        {37, "Recebimento de instrução para cancelar desconto"},
        {38, "Desconto cancelado"},
        {39, "Recebimento de instrução para alterar dados"},
        {40, "Dados alterados"},
        {41, "Recebimento de instrução para alterar vencimento"},
        {42, "Vencimento alterado"},
        {45, "Recebimento de instrução para protestar título"},
        {46, "Título protestado"},
        {47, "Recebimento de instrução para sustar protesto"},
        {48, "Protesto sustado"},
        {50, "Debitado em conta"},
        {51, "Recebimento de instrução para alterar nome do sacado"},
        {52, "Nome do sacado alterado"},
        {53, "Recebimento instrução para alterar endereço do sacado"},
        {54, "Endereço do sacado alterado"},
        {55, "Título encaminhado para cartório"},
        {56, "Título retirado do cartório"},
        {57, "Recebimento de instrucão para dispensar juros"},
        {58, "Juros dispensados"},
        {59, "Manutenção de título vencido"},
        {60, "Recebimento de instrução para alterar tipo de cobrança"},
        {61, "Tipo de cobrança alterado"},
        {62, "Despesas com protesto"},
        {63, "Despesas com sustação de protesto"},
        {67, "Protesto ou sustação estornado"},
        {68, "Débito de tarifas"},
        {70, "Outra ocorrência de retorno"},
    };
    for (const auto& [v, t] : textos)
        if (v == int(o)) return QString::fromUtf8(t);
    return QStringLiteral("Outra ocorrência não identificada");
}

}  // namespace korva::slips
