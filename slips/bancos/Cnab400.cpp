#include "slips/bancos/Cnab400.h"

#include "slips/BolCobranca.h"
#include "slips/bancos/Comum.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::slips::bancos {

void Registro::alfa(int pos, int tam, const QString& v) {
    m_texto.replace(pos - 1, tam, AjustarCampo(v, tam, true, u' '));
}

void Registro::num(int pos, int tam, const QString& v, const QString& campo) {
    m_texto.replace(
        pos - 1, tam,
        numerico(v, tam, campo, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "do arquivo"))));
}

void Registro::data(int pos, const QDate& d) {
    m_texto.replace(pos - 1, 6,
                    d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"));
}

void Registro::valor(int pos, int tam, const db::Decimal& v, const QString& campo) {
    const db::Decimal c = ValorEmCentavos(v);
    if (c.isNegative())
        throw ErroBoleto(QCoreApplication::translate("Cnab400", "%1 negativo no arquivo (%2)")
                             .arg(nomeCampo(campo), db::formatMoney(v)));
    num(pos, tam, QString::number(c.units()), campo);
}

void Registro::recusar(const QString& motivo) const {
    throw ErroBoleto(QCoreApplication::translate("Cnab400", "Linha %1 do arquivo retorno: %2")
                         .arg(m_numero)
                         .arg(motivo));
}

namespace {

bool todosDigitos(const QString& s) {
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// DDMMAA or DDMMAAAA. Two-digit years are of this century, so the day is checked in that year
// (29/02/00 is a date).
QDate lerDataFormato(const Registro& r, int pos, int tam) {
    const QString s = r.ler(pos, tam);
    if (s.trimmed().isEmpty() || s == QString(tam, u'0')) return {};
    QDate d;
    if (s.size() == tam && todosDigitos(s)) {
        const int ano = QStringView(s).mid(4).toInt();
        d = QDate(tam == 6 ? 2000 + ano : ano, QStringView(s).mid(2, 2).toInt(),
                  QStringView(s).left(2).toInt());
    }
    if (!d.isValid())
        r.recusar(QCoreApplication::translate("Cnab400", "data inválida na posição %1 (%2)")
                      .arg(pos)
                      .arg(s));
    return d;
}

}  // namespace

QDate Registro::lerData(int pos) const {
    return lerDataFormato(*this, pos, 6);
}

QDate Registro::lerData8(int pos) const {
    return lerDataFormato(*this, pos, 8);
}

QString Registro::lerDigitos(int pos, int tam, const QString& campo, bool emBranco) const {
    const QString s = ler(pos, tam);
    if (emBranco && s.trimmed().isEmpty()) return s;
    if (s.size() != tam || !todosDigitos(s))
        recusar(QCoreApplication::translate("Cnab400",
                                            "%1 inválido na posição %2 (%3): só dígitos, sem sinal")
                    .arg(nomeCampo(campo))
                    .arg(pos)
                    .arg(s));
    return s;
}

qint64 Registro::lerNumero(int pos, int tam, const QString& campo) const {
    const QString s = lerDigitos(pos, tam, campo, true);
    return s.trimmed().isEmpty() ? 0 : s.toLongLong();
}

db::Decimal Registro::lerValor(int pos, int tam) const {
    // A value field is numeric in every layout: the bank writes zeros, so blanks are no 0,00.
    return db::Decimal::fromUnits(
        lerDigitos(pos, tam, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Valor")))
            .toLongLong(),
        2);
}

void Registro::conferir(int pos, int tam, const QString& campo, qint64 dosDetalhes,
                        bool centavos) const {
    const qint64 doTrailer = lerNumero(pos, tam, campo);
    if (doTrailer == dosDetalhes) return;
    auto texto = [&](qint64 v) {
        return centavos ? db::formatMoney(db::Decimal::fromUnits(v, 2)) : QString::number(v);
    };
    recusar(QCoreApplication::translate("Cnab400",
                                        "%1 (posição %2): o trailer traz %3, os detalhes somam %4")
                .arg(nomeCampo(campo))
                .arg(pos)
                .arg(texto(doTrailer), texto(dosDetalhes)));
}

void verificarTamanhos(const LinhasRetorno& linhas, int tamanho) {
    for (int i = 0; i < linhas.size(); ++i) {
        const Registro r(linhas[i], i + 1);
        if (linhas.tamanho(i) != tamanho)
            r.recusar(QCoreApplication::translate("Cnab400", "%1 posições em vez de %2")
                          .arg(linhas.tamanho(i))
                          .arg(tamanho));
        // No layout has a control character in any field: a NUL or a stray CR is damage.
        const QString& t = r.texto();
        for (qsizetype p = 0; p < t.size(); ++p)
            if (t[p].unicode() < 0x20 || t[p].unicode() == 0x7F)
                r.recusar(QCoreApplication::translate(
                              "Cnab400", "caractere de controle (código %1) na posição %2")
                              .arg(t[p].unicode())
                              .arg(p + 1));
    }
}

QString TextosRepetidos::operator()(const QString& s) {
    const auto i = m_textos.constFind(s);
    if (i != m_textos.cend()) return *i;
    m_textos.insert(s);
    return s;
}

QString codigoOcorrenciaRemessa(TTipoOcorrencia o) {
    switch (o) {
        case TTipoOcorrencia::toRemessaBaixar:
            return QStringLiteral("02");
        case TTipoOcorrencia::toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case TTipoOcorrencia::toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case TTipoOcorrencia::toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case TTipoOcorrencia::toRemessaProtestar:
            return QStringLiteral("09");
        case TTipoOcorrencia::toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("18");
        default:
            return QStringLiteral("01");
    }
}

TTipoOcorrencia ocorrenciaRetorno(const QString& codigo) {
    static const std::pair<const char*, TTipoOcorrencia> t[] = {
        {"02", TTipoOcorrencia::toRetornoRegistroConfirmado},
        {"03", TTipoOcorrencia::toRetornoRegistroRecusado},
        {"06", TTipoOcorrencia::toRetornoLiquidado},
        {"09", TTipoOcorrencia::toRetornoBaixado},
        {"10", TTipoOcorrencia::toRetornoBaixaSolicitada},
        {"12", TTipoOcorrencia::toRetornoAbatimentoConcedido},
        {"13", TTipoOcorrencia::toRetornoAbatimentoCancelado},
        {"14", TTipoOcorrencia::toRetornoVencimentoAlterado},
        {"15", TTipoOcorrencia::toRetornoLiquidadoEmCartorio},
        {"23", TTipoOcorrencia::toRetornoEncaminhadoACartorio},
        {"28", TTipoOcorrencia::toRetornoDebitoTarifas},
    };
    for (const auto& [c, o] : t)
        if (codigo == QLatin1String(c)) return o;
    return TTipoOcorrencia::toRetornoOutrasOcorrencias;
}

namespace {

QString especie(TEspecieDocumento e, bool itau) {
    switch (e) {
        case TEspecieDocumento::edDuplicataMercantil:
            return QStringLiteral("01");
        case TEspecieDocumento::edNotaPromissoria:
            return QStringLiteral("02");
        case TEspecieDocumento::edRecibo:
            return QStringLiteral("05");
        case TEspecieDocumento::edDuplicataServico:
            return itau ? QStringLiteral("08") : QStringLiteral("12");
        default:
            return QStringLiteral("99");
    }
}

QString tipoInscricao(const TBolPessoa& p) {
    return p.TipoInscricao == TTipoInscricao::tiPessoaJuridica ? QStringLiteral("02")
                                                               : QStringLiteral("01");
}

QString enderecoLinha(const TBolEndereco& e) {
    QString s = e.Rua;
    if (!e.Numero.isEmpty()) s += QStringLiteral(", ") + e.Numero;
    if (!e.Complemento.isEmpty()) s += u' ' + e.Complemento;
    return s;
}

}  // namespace

void Cnab400::detalhe(Registro& r, const TBolTitulo& t, int sequencia) const {
    const bool itau = m_banco == QStringLiteral("341");
    const TBolContaBancaria& c = t.Cedente().ContaBancaria;
    r.alfa(1, 1, QStringLiteral("1"));
    if (itau) {
        r.num(2, 2, tipoInscricao(t.Cedente()),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Tipo de inscrição")));
        r.num(4, 14, t.Cedente().NumeroCPFCGC,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do beneficiário")));
        const QString contaHdr = contaHeader(t);  // agência 00 conta DAC
        r.alfa(18, 12, contaHdr);
        r.num(34, 4, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Instrução")));
        r.alfa(38, 25, t.SeuNumero);
        r.num(63, 8, nossoNumeroArquivo(t), kCampoNossoNumero);
        r.num(71, 13, QString(),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de moeda")));
        r.num(84, 3, t.Carteira, kCampoCarteira);
        r.alfa(108, 1, QStringLiteral("I"));
    } else {
        r.num(2, 19, QString(),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Débito automático")));
        r.alfa(21, 1, QStringLiteral("0"));
        r.num(22, 3, t.Carteira, kCampoCarteira);
        r.num(25, 5, c.CodigoAgencia, kCampoAgencia);
        r.num(30, 7, c.NumeroConta, kCampoConta);
        r.alfa(37, 1, c.DigitoConta);
        r.alfa(38, 25, t.SeuNumero);
        r.num(63, 3, QString(),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Banco de débito")));
        r.num(66, 5, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Multa")));
        r.alfa(71, 12, nossoNumeroArquivo(t));
        r.num(83, 10, QString(),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Desconto bonificação")));
        r.alfa(93, 2, QStringLiteral("2N"));
        r.alfa(106, 1, QStringLiteral("2"));
    }
    r.alfa(109, 2, codigoOcorrenciaRemessa(t.TipoOcorrencia));
    r.alfa(111, 10, t.NumeroDocumento);
    r.data(121, t.DataVencimento);
    r.valor(127, 13, t.ValorDocumento,
            QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Valor do documento")));
    r.num(140, 3, itau ? m_banco : QString(),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Banco")));
    r.num(143, 5, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Agência cobradora")));
    r.alfa(148, 2, especie(t.EspecieDocumento, itau));
    r.alfa(
        150, 1,
        t.AceiteDocumento == TAceiteDocumento::adSim ? QStringLiteral("A") : QStringLiteral("N"));
    r.data(151, t.DataDocumento);
    r.num(157, 4, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Instruções")));
    r.valor(161, 13, t.ValorMoraJuros,
            QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Juros por dia")));
    r.data(174, t.DataDesconto);
    r.valor(180, 13, t.ValorDesconto, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Desconto")));
    r.valor(193, 13, t.ValorIOF, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "IOF")));
    r.valor(206, 13, t.ValorAbatimento,
            QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Abatimento")));
    r.num(219, 2, tipoInscricao(t.Sacado()),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Tipo de inscrição do pagador")));
    r.num(221, 14, t.Sacado().NumeroCPFCGC,
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do pagador")));
    const TBolEndereco& e = t.Sacado().Endereco;
    if (itau) {
        r.alfa(235, 30, t.Sacado().Nome);
        r.alfa(275, 40, enderecoLinha(e));
        r.alfa(315, 12, e.Bairro);
        r.num(327, 8, e.CEP, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CEP do pagador")));
        r.alfa(335, 15, e.Cidade);
        r.alfa(350, 2, e.Estado);
        r.alfa(352, 30, t.SacadoAvalista().Nome);
        r.data(386, t.DataMoraJuros);
        r.num(392, 2, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Prazo")));
    } else {
        r.alfa(235, 40, t.Sacado().Nome);
        r.alfa(275, 40, enderecoLinha(e));
        r.num(327, 8, e.CEP, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CEP do pagador")));
        r.alfa(335, 60, t.SacadoAvalista().Nome);
    }
    r.num(395, 6, QString::number(sequencia),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Sequencial")));
}

bool Cnab400::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    const TBolTitulo& primeiro = ACobranca.Titulos().GetItem(0);
    Registro h(400);
    h.alfa(1, 19, QStringLiteral("01REMESSA01COBRANCA"));
    h.alfa(27, 20, naPosicao(1, [&] { return contaHeader(primeiro); }));
    h.alfa(47, 30, primeiro.Cedente().Nome);
    h.alfa(77, 3, m_banco);
    h.alfa(80, 15, m_nome);
    h.data(95, ACobranca.DataArquivo.isValid() ? ACobranca.DataArquivo.date() : QDate());
    if (m_banco == QStringLiteral("237")) {
        h.alfa(109, 2, QStringLiteral("MX"));
        h.num(111, 7, QString::number(ACobranca.NumeroArquivo),
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número do arquivo")));
    }
    h.num(395, 6, QStringLiteral("1"),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Sequencial")));
    QStringList linhas{h.texto()};
    int seq = 1;
    for (int i = 0; i < ACobranca.Titulos().Count(); ++i) {
        Registro d(400);
        naPosicao(i + 1, [&] { detalhe(d, ACobranca.Titulos().GetItem(i), ++seq); });
        linhas << d.texto();
    }
    Registro tr(400);
    tr.alfa(1, 1, QStringLiteral("9"));
    tr.num(395, 6, QString::number(++seq),
           QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Sequencial")));
    linhas << tr.texto();
    Remessa = linhas;
    return true;
}

void Cnab400::lerDetalhe(const Registro& r, TBolTitulo& t, TextosRepetidos& repetidos) const {
    const bool itau = m_banco == QStringLiteral("341");
    t.SeuNumero = r.lerTexto(38, 25);
    // The nosso número is numeric in both banks' return layouts (341: 063-070; 237: 071-081,
    // its digit at 082): a blank, a sign or a letter refuses.
    if (itau) {
        t.NossoNumero = r.lerDigitos(63, 8, kCampoNossoNumero);
        t.Carteira = repetidos(r.ler(83, 3));
        t.MotivoRejeicaoComando = repetidos(r.lerTexto(378, 8));
    } else {
        t.Carteira = repetidos(r.ler(22, 3));
        t.NossoNumero = r.lerDigitos(71, 11, kCampoNossoNumero);
        t.MotivoRejeicaoComando = repetidos(r.lerTexto(319, 10));
    }
    t.OcorrenciaOriginal = repetidos(r.lerDigitos(
        109, 2, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código de ocorrência"))));
    t.TipoOcorrencia = ocorrenciaRetorno(t.OcorrenciaOriginal);
    t.DataOcorrencia = r.lerData(111);
    t.NumeroDocumento = r.lerTexto(117, 10);
    t.DataVencimento = r.lerData(147);
    t.ValorDocumento = r.lerValor(153, 13);
    t.ValorDespesaCobranca = r.lerValor(176, 13);
    t.ValorIOF = r.lerValor(215, 13);
    t.ValorAbatimento = r.lerValor(228, 13);
    t.ValorDesconto = r.lerValor(241, 13);
    t.ValorCobrado = r.lerValor(254, 13);
    t.ValorMoraJuros = r.lerValor(267, 13);
    t.ValorOutrosCreditos = r.lerValor(280, 13);
    t.DataCredito = r.lerData(296);
}

// Header first, trailer last, details between; each record's sequence number (395 to 400) is
// its line, so a lost record anywhere shows.
void Cnab400::verificarEstrutura(const LinhasRetorno& linhas) const {
    verificarTamanhos(linhas, 400);
    const QString banco = Registro(linhas.front(), 1).ler(77, 3);
    for (int i = 0; i < linhas.size(); ++i) {
        const Registro r(linhas[i], i + 1);
        const QString tipo = r.ler(1, 1);
        const bool ultima = i == linhas.size() - 1;
        if (ultima && tipo != QStringLiteral("9"))
            r.recusar(QCoreApplication::translate(
                "Cnab400", "falta o registro trailer (tipo 9) no fim do arquivo"));
        // The trailer of a return names its bank at 005-007, as the header does at 077-079.
        if (ultima && (r.ler(2, 3) != QStringLiteral("201") || r.ler(5, 3) != banco))
            r.recusar(QCoreApplication::translate("Cnab400",
                                                  "o trailer (\"%1\" nas posições 2 a 7) não é "
                                                  "o de um retorno de cobrança do banco %2")
                          .arg(r.ler(2, 6), banco));
        if (i > 0 && !ultima && tipo != QStringLiteral("1"))
            r.recusar(
                QCoreApplication::translate("Cnab400", "registro do tipo \"%1\" entre os detalhes")
                    .arg(tipo));
        const qint64 seq = r.lerNumero(
            395, 6, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número sequencial")));
        if (seq != i + 1)
            r.recusar(QCoreApplication::translate(
                          "Cnab400", "número sequencial %1 em vez de %2: falta ou sobra registro")
                          .arg(r.ler(395, 6))
                          .arg(i + 1));
    }
}

bool Cnab400::LerRetorno(TBolCobranca& ACobranca, const LinhasRetorno& Retorno) const {
    verificarEstrutura(Retorno);
    const Registro h(Retorno.front(), 1);
    ACobranca.NumeroArquivo = int(
        h.lerNumero(109, 5, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número do arquivo"))));
    const QDate d = h.lerData(95);
    ACobranca.DataArquivo = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    // Every slip of the file shares one beneficiary: the bank's.
    TBolTitulo modelo;
    modelo.Cedente().ContaBancaria.Banco.setCodigo(m_banco);
    TextosRepetidos repetidos;
    for (int i = 1; i + 1 < Retorno.size(); ++i) {
        auto t = std::make_unique<TBolTitulo>();
        t->PartilharCedente(modelo);
        lerDetalhe(Registro(Retorno[i], i + 1), *t, repetidos);
        ACobranca.Titulos().Insert(ACobranca.Titulos().Count(), std::move(t));
    }
    const Registro tr(Retorno[Retorno.size() - 1], Retorno.size());
    if (m_banco == QStringLiteral("341"))
        conferirTrailerItau(tr, ACobranca.Titulos());
    else
        conferirTrailerBradesco(tr, ACobranca.Titulos());
    return true;
}

namespace {

qint64 centavos(const db::Decimal& v) {
    return ValorEmCentavos(v).units();
}

}  // namespace

// Bank 341's return trailer: the counts and totals by kind of collection (018-039, 058-079,
// 178-199) are of the beneficiary's whole portfolio at the bank and are not compared; the file
// control's count of details (213-220) and total of their titles' values (221-234) are this
// file's.
void Cnab400::conferirTrailerItau(const Registro& tr, const TBolTituloList& titulos) const {
    qint64 total = 0;
    for (int i = 0; i < titulos.Count(); ++i) total += centavos(titulos[i].ValorDocumento);
    tr.conferir(213, 8, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de detalhes")),
                titulos.Count());
    tr.conferir(221, 14, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Valor total informado")),
                total, true);
}

// Bank 237's return trailer: the titles in collection (018-039) are the portfolio's and are not
// compared; each occurrence's count and the total of its titles' values are this file's. The
// value at 075-086 does not say which value of the detail it adds, and is not compared.
void Cnab400::conferirTrailerBradesco(const Registro& tr, const TBolTituloList& titulos) const {
    struct Grupo {
        std::initializer_list<const char*> ocorrencias;
        int posQuantidade, posValor;
        const char *quantidade, *valor;
    };
    static const Grupo grupos[] = {
        {{"02"},
         58,
         63,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de entradas confirmadas"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor das entradas confirmadas")},
        {{"06"},
         87,
         92,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de liquidações"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor das liquidações")},
        {{"09", "10"},
         104,
         109,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de baixas"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor das baixas")},
        {{"13"},
         121,
         126,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de abatimentos cancelados"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos abatimentos cancelados")},
        {{"14"},
         138,
         143,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de vencimentos alterados"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos vencimentos alterados")},
        {{"12"},
         155,
         160,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de abatimentos concedidos"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos abatimentos concedidos")},
        {{"19"},
         172,
         177,
         QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de confirmações de protesto"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor das confirmações de protesto")},
    };
    for (const Grupo& g : grupos) {
        qint64 quantidade = 0, valor = 0;
        for (int i = 0; i < titulos.Count(); ++i)
            for (const char* o : g.ocorrencias)
                if (titulos[i].OcorrenciaOriginal == QLatin1String(o)) {
                    ++quantidade;
                    valor += centavos(titulos[i].ValorDocumento);
                }
        tr.conferir(g.posQuantidade, 5, QString::fromUtf8(g.quantidade), quantidade);
        tr.conferir(g.posValor, 12, QString::fromUtf8(g.valor), valor, true);
    }
}

}  // namespace korva::slips::bancos
