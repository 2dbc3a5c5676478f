#include "slips/bancos/Cnab240.h"

#include "slips/BolCobranca.h"
#include "slips/bancos/Bancos.h"
#include "slips/bancos/Comum.h"

#include <QCoreApplication>
#include <array>

namespace korva::slips::bancos {
namespace {

void data8(Registro& r, int pos, const QDate& d) {
    r.alfa(pos, 8,
           d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"));
}

QString inscricao(const TBolPessoa& p) {
    return p.TipoInscricao == TTipoInscricao::tiPessoaJuridica ? QStringLiteral("2")
                                                               : QStringLiteral("1");
}

}  // namespace

bool Cnab240::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const {
    const TBolTitulo& p = ACobranca.Titulos().GetItem(0);
    const TBolCedente& c = p.Cedente();
    const QDateTime quando = ACobranca.DataArquivo.isValid() ? ACobranca.DataArquivo : QDateTime();
    QStringList linhas;

    Registro h(240);
    h.alfa(1, 3, m_banco);
    h.num(4, 4, QStringLiteral("0"), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote")));
    h.alfa(8, 1, QStringLiteral("0"));
    h.alfa(18, 1, inscricao(c));
    // The beneficiary of the headers is the first slip's: a refusal names that slip.
    naPosicao(1, [&] {
        h.num(19, 14, c.NumeroCPFCGC,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do beneficiário")));
        h.alfa(33, 40, beneficiarioHeader(p));
    });
    h.alfa(73, 30, c.Nome);
    h.alfa(103, 30, nomeBanco(m_banco));
    h.alfa(143, 1, QStringLiteral("1"));
    data8(h, 144, quando.date());
    h.alfa(152, 6,
           quando.isValid() ? quando.time().toString(QStringLiteral("HHmmss"))
                            : QStringLiteral("000000"));
    h.num(158, 6, QString::number(ACobranca.NumeroArquivo),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número do arquivo")));
    h.alfa(164, 3, versaoArquivo());
    h.num(167, 5, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Densidade")));
    linhas << h.texto();

    Registro l(240);
    l.alfa(1, 3, m_banco);
    l.num(4, 4, QStringLiteral("1"), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote")));
    l.alfa(8, 1, QStringLiteral("1"));
    l.alfa(9, 1, QStringLiteral("R"));
    l.alfa(10, 2, QStringLiteral("01"));
    l.alfa(14, 3, versaoLote());
    l.alfa(18, 1, inscricao(c));
    naPosicao(1, [&] {
        l.num(19, 15, c.NumeroCPFCGC,
              QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do beneficiário")));
        l.alfa(34, 40, beneficiarioLote(p));
    });
    l.alfa(74, 30, c.Nome);
    l.num(184, 8, QString::number(ACobranca.NumeroArquivo),
          QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número do arquivo")));
    data8(l, 192, quando.date());
    l.num(200, 8, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Data do crédito")));
    linhas << l.texto();

    int reg = 0;
    for (int i = 0; i < ACobranca.Titulos().Count(); ++i)
        naPosicao(i + 1, [&] {
            const TBolTitulo& t = ACobranca.Titulos()[i];
            const QString movimento = codigoOcorrenciaRemessa(t.TipoOcorrencia);
            Registro sp(240);
            sp.alfa(1, 3, m_banco);
            sp.num(4, 4, QStringLiteral("1"),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote")));
            sp.alfa(8, 1, QStringLiteral("3"));
            sp.num(9, 5, QString::number(++reg),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Registro")));
            sp.alfa(14, 1, QStringLiteral("P"));
            sp.alfa(16, 2, movimento);
            sp.num(18, 5, t.Cedente().ContaBancaria.CodigoAgencia, kCampoAgencia);
            sp.alfa(23, 1, t.Cedente().ContaBancaria.DigitoAgencia);
            const QString contaNosso = contaNossoNumero(t);
            sp.alfa(24, 34, contaNosso);
            sp.alfa(58, 1, QStringLiteral("1"));  // simple collection
            sp.alfa(59, 1, QStringLiteral("1"));  // registered
            sp.alfa(60, 1, QStringLiteral("1"));  // traditional
            sp.alfa(61, 1,
                    t.EmissaoBoleto == TEmissaoBoleto::ebBancoEmite ? QStringLiteral("1")
                                                                    : QStringLiteral("2"));
            sp.alfa(62, 1,
                    t.EmissaoBoleto == TEmissaoBoleto::ebBancoEmite ? QStringLiteral("1")
                                                                    : QStringLiteral("2"));
            sp.alfa(63, 15, t.NumeroDocumento);
            data8(sp, 78, t.DataVencimento);
            sp.valor(86, 15, t.ValorDocumento,
                     QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Valor do documento")));
            sp.num(101, 5, QString(),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Agência cobradora")));
            sp.alfa(106, 1, QStringLiteral("0"));
            sp.alfa(107, 2,
                    t.EspecieDocumento == TEspecieDocumento::edDuplicataMercantil
                        ? QStringLiteral("02")
                    : t.EspecieDocumento == TEspecieDocumento::edRecibo ? QStringLiteral("17")
                                                                        : QStringLiteral("99"));
            sp.alfa(109, 1,
                    t.AceiteDocumento == TAceiteDocumento::adSim ? QStringLiteral("A")
                                                                 : QStringLiteral("N"));
            data8(sp, 110, t.DataDocumento);
            sp.alfa(118, 1, t.ValorMoraJuros.isZero() ? QStringLiteral("3") : QStringLiteral("1"));
            data8(sp, 119, t.DataMoraJuros);
            sp.valor(127, 15, t.ValorMoraJuros,
                     QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Juros por dia")));
            sp.alfa(142, 1, t.ValorDesconto.isZero() ? QStringLiteral("0") : QStringLiteral("1"));
            data8(sp, 143, t.DataDesconto);
            sp.valor(151, 15, t.ValorDesconto,
                     QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Desconto")));
            sp.valor(166, 15, t.ValorIOF, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "IOF")));
            sp.valor(181, 15, t.ValorAbatimento,
                     QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Abatimento")));
            sp.alfa(196, 25, t.SeuNumero);
            sp.alfa(221, 1, t.DataProtesto.isValid() ? QStringLiteral("1") : QStringLiteral("3"));
            sp.num(222, 2,
                   t.DataProtesto.isValid() && t.DataVencimento.isValid()
                       ? QString::number(
                             std::clamp<qint64>(t.DataVencimento.daysTo(t.DataProtesto), 0, 99))
                       : QString(),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Prazo de protesto")));
            sp.alfa(224, 1, QStringLiteral("0"));
            sp.alfa(228, 2, QStringLiteral("09"));
            sp.num(230, 10, QString(),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Contrato")));
            linhas << sp.texto();

            Registro sq(240);
            sq.alfa(1, 3, m_banco);
            sq.num(4, 4, QStringLiteral("1"),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote")));
            sq.alfa(8, 1, QStringLiteral("3"));
            sq.num(9, 5, QString::number(++reg),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Registro")));
            sq.alfa(14, 1, QStringLiteral("Q"));
            sq.alfa(16, 2, movimento);
            sq.alfa(18, 1, inscricao(t.Sacado()));
            sq.num(19, 15, t.Sacado().NumeroCPFCGC,
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do pagador")));
            sq.alfa(34, 40, t.Sacado().Nome);
            const TBolEndereco& e = t.Sacado().Endereco;
            sq.alfa(74, 40,
                    e.Rua + (e.Numero.isEmpty() ? QString() : QStringLiteral(", ") + e.Numero));
            sq.alfa(114, 15, e.Bairro);
            sq.num(129, 8, e.CEP,
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CEP do pagador")));
            sq.alfa(137, 15, e.Cidade);
            sq.alfa(152, 2, e.Estado);
            sq.alfa(154, 1,
                    t.SacadoAvalista().Nome.isEmpty() ? QStringLiteral("0")
                                                      : inscricao(t.SacadoAvalista()));
            sq.num(155, 15, t.SacadoAvalista().NumeroCPFCGC,
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "CPF/CNPJ do avalista")));
            sq.alfa(170, 40, t.SacadoAvalista().Nome);
            sq.num(210, 3, QString(),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Banco correspondente")));
            linhas << sq.texto();
        });

    Registro tl(240);
    tl.alfa(1, 3, m_banco);
    tl.num(4, 4, QStringLiteral("1"), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote")));
    tl.alfa(8, 1, QStringLiteral("5"));
    tl.num(18, 6, QString::number(reg + 2),
           QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Registros do lote")));
    // The batch's totals by kind of collection are numbers: the simple collection's count and
    // value, zeros for the kinds this file does not use.
    db::Decimal total;
    for (int i = 0; i < ACobranca.Titulos().Count(); ++i)
        total += ValorEmCentavos(ACobranca.Titulos()[i].ValorDocumento);
    tl.num(24, 6, QString::number(ACobranca.Titulos().Count()),
           QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Títulos")));
    tl.valor(30, 17, total, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Valor dos títulos")));
    for (int i = 0; i < totaisLote(); ++i) {
        const int pos = 47 + 23 * i;
        for (const auto& [inicio, tam] : {std::pair{pos, 6}, {pos + 6, 17}})
            tl.num(inicio, tam, QString(),
                   QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Totais do lote")));
    }
    Registro ta(240);
    ta.alfa(1, 3, m_banco);
    ta.alfa(4, 4, QStringLiteral("9999"));
    ta.alfa(8, 1, QStringLiteral("9"));
    ta.num(18, 6, QStringLiteral("1"), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lotes")));
    ta.num(24, 6, QString::number(reg + 4),
           QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Registros")));
    if (contasNoTrailer())
        ta.num(30, 6, QString(), QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Contas")));
    linhas << tl.texto() << ta.texto();
    Remessa = linhas;
    return true;
}

// The frame of a return: file header (batch 0000), batches numbered from 1 (header "1",
// details "3" numbered from 1 in their batch, trailer "5" counting its records), file trailer
// "9" (batch 9999) counting batches and records; every record of this bank and of the batch it
// stands in. Segment T is followed by its U.
void Cnab240::verificarEstrutura(const LinhasRetorno& linhas) const {
    verificarTamanhos(linhas, 240);
    const QString campoLote = QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Lote"));
    int lotes = 0, noLote = 0;
    bool aberto = false;
    for (int i = 0; i < linhas.size(); ++i) {
        const Registro r(linhas[i], i + 1);
        if (r.ler(1, 3) != m_banco)
            r.recusar(QCoreApplication::translate("Cnab240",
                                                  "registro do banco %1 num arquivo do banco %2")
                          .arg(r.ler(1, 3), m_banco));
        const QString tipo = r.ler(8, 1);
        const bool ultima = i == linhas.size() - 1;
        if (ultima != (tipo == QStringLiteral("9")))
            r.recusar(ultima ? QCoreApplication::translate(
                                   "Cnab240", "falta o trailer do arquivo (tipo 9) no fim")
                             : QCoreApplication::translate(
                                   "Cnab240", "trailer do arquivo (tipo 9) antes do fim"));
        const qint64 lote = r.lerNumero(4, 4, campoLote);
        if (i == 0) {
            if (tipo != QStringLiteral("0") || lote != 0)
                r.recusar(QCoreApplication::translate(
                    "Cnab240",
                    "o primeiro registro não é o header do arquivo (tipo 0, lote 0000)"));
            continue;
        }
        if (tipo == QStringLiteral("1")) {
            if (aberto)
                r.recusar(QCoreApplication::translate(
                    "Cnab240", "lote aberto sem o trailer do lote anterior"));
            aberto = true;
            noLote = 1;
            if (lote != ++lotes)
                r.recusar(QCoreApplication::translate("Cnab240",
                                                      "lote %1 onde o arquivo espera o lote %2")
                              .arg(r.ler(4, 4))
                              .arg(lotes));
        } else if (tipo == QStringLiteral("3") || tipo == QStringLiteral("5")) {
            if (!aberto)
                r.recusar(tipo == QStringLiteral("3")
                              ? QCoreApplication::translate("Cnab240", "detalhe fora de um lote")
                              : QCoreApplication::translate("Cnab240", "trailer de lote sem lote"));
            if (lote != lotes)
                r.recusar(
                    QCoreApplication::translate("Cnab240", "registro do lote %1 dentro do lote %2")
                        .arg(r.ler(4, 4))
                        .arg(lotes));
            ++noLote;
        } else if (tipo != QStringLiteral("9")) {
            r.recusar(QCoreApplication::translate("Cnab240", "tipo de registro \"%1\" desconhecido")
                          .arg(tipo));
        }
        if (tipo == QStringLiteral("3")) {
            // Details are numbered from 1 in their batch, so one lost or repeated shows.
            if (r.lerNumero(9, 5,
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "CamposBanco", "Número do registro no lote"))) != noLote - 1)
                r.recusar(
                    QCoreApplication::translate(
                        "Cnab240", "registro %1 do lote em vez de %2: falta ou sobra registro")
                        .arg(r.ler(9, 5))
                        .arg(noLote - 1));
            const QString seg = r.ler(14, 1);
            const bool temU = i + 1 < linhas.size() && linhas[i + 1].mid(7, 1) == u'3' &&
                              linhas[i + 1].mid(13, 1) == u'U';
            if (seg == QStringLiteral("T") && !temU)
                r.recusar(QCoreApplication::translate("Cnab240",
                                                      "segmento T sem o segmento U que o segue"));
            if (seg == QStringLiteral("U") &&
                (linhas[i - 1].mid(7, 1) != u'3' || linhas[i - 1].mid(13, 1) != u'T'))
                r.recusar(QCoreApplication::translate("Cnab240",
                                                      "segmento U sem o segmento T que o precede"));
        } else if (tipo == QStringLiteral("5")) {
            if (r.lerNumero(18, 6,
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "CamposBanco", "Quantidade de registros do lote"))) != noLote)
                r.recusar(QCoreApplication::translate(
                              "Cnab240", "o trailer do lote conta %1 registros, o lote tem %2")
                              .arg(r.ler(18, 6))
                              .arg(noLote));
            aberto = false;
        } else if (tipo == QStringLiteral("9")) {
            if (aberto)
                r.recusar(QCoreApplication::translate(
                    "Cnab240", "lote sem trailer antes do trailer do arquivo"));
            if (lote != 9999)
                r.recusar(QCoreApplication::translate(
                              "Cnab240", "o trailer do arquivo traz o lote %1 em vez de 9999")
                              .arg(r.ler(4, 4)));
            if (r.lerNumero(18, 6,
                            QStringLiteral(
                                QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de lotes"))) != lotes)
                r.recusar(QCoreApplication::translate(
                              "Cnab240", "o trailer do arquivo conta %1 lotes, o arquivo tem %2")
                              .arg(r.ler(18, 6))
                              .arg(lotes));
            if (r.lerNumero(24, 6,
                            QStringLiteral(QT_TRANSLATE_NOOP(
                                "CamposBanco", "Quantidade de registros"))) != linhas.size())
                r.recusar(
                    QCoreApplication::translate(
                        "Cnab240", "o trailer do arquivo conta %1 registros, o arquivo tem %2")
                        .arg(r.ler(24, 6))
                        .arg(linhas.size()));
        }
    }
}

bool Cnab240::LerRetorno(TBolCobranca& ACobranca, const LinhasRetorno& Retorno) const {
    verificarEstrutura(Retorno);
    const Registro h(Retorno.front(), 1);
    ACobranca.NumeroArquivo = int(
        h.lerNumero(158, 6, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Número do arquivo"))));
    const QDate d = h.lerData8(144);
    ACobranca.DataArquivo = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    // Every slip of the file shares one beneficiary: the bank's.
    TBolTitulo modelo;
    modelo.Cedente().ContaBancaria.Banco.setCodigo(m_banco);
    TextosRepetidos repetidos;
    // The batch's count and value of titles by kind of collection (the wallet code at 58 of
    // segment T: 1 simple, 2 bound, 3 pledged, 4 discounted), as its trailer totals them.
    std::array<qint64, 4> quantidades{}, valores{};
    for (int i = 1; i < Retorno.size(); ++i) {
        const Registro r(Retorno[i], i + 1);
        if (r.ler(8, 1) == QStringLiteral("5")) {
            conferirTrailerLote(r, quantidades, valores);
            quantidades = {};
            valores = {};
            continue;
        }
        if (r.ler(8, 1) != QStringLiteral("3") || r.ler(14, 1) != QStringLiteral("T")) continue;
        const Registro u(Retorno[i + 1], i + 2);
        auto titulo = std::make_unique<TBolTitulo>();
        TBolTitulo& atual = *titulo;
        atual.PartilharCedente(modelo);
        atual.OcorrenciaOriginal = repetidos(r.lerDigitos(
            16, 2, QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Código de ocorrência"))));
        atual.TipoOcorrencia = ocorrenciaRetorno(atual.OcorrenciaOriginal);
        atual.NossoNumero = lerNossoNumero(r);
        atual.Carteira = repetidos(r.ler(58, 1));
        atual.NumeroDocumento = lerNumeroDocumento(r);
        atual.DataVencimento = r.lerData8(74);
        atual.ValorDocumento = r.lerValor(82, 15);
        atual.SeuNumero = r.lerTexto(106, 25);
        atual.ValorDespesaCobranca = r.lerValor(199, 15);
        atual.MotivoRejeicaoComando = repetidos(r.lerTexto(214, 10));
        atual.ValorMoraJuros = u.lerValor(18, 15);
        atual.ValorDesconto = u.lerValor(33, 15);
        atual.ValorAbatimento = u.lerValor(48, 15);
        atual.ValorIOF = u.lerValor(63, 15);
        atual.ValorCobrado = u.lerValor(78, 15);
        atual.ValorOutrasDespesas = u.lerValor(108, 15);
        atual.ValorOutrosCreditos = u.lerValor(123, 15);
        atual.DataOcorrencia = u.lerData8(138);
        atual.DataCredito = u.lerData8(146);
        const int tipo = atual.Carteira.size() == 1 ? atual.Carteira[0].unicode() - u'1' : -1;
        if (tipo >= 0 && tipo < 4) {
            ++quantidades[std::size_t(tipo)];
            valores[std::size_t(tipo)] += ValorEmCentavos(atual.ValorDocumento).units();
        }
        ACobranca.Titulos().Insert(ACobranca.Titulos().Count(), std::move(titulo));
    }
    return true;
}

// The batch trailer of a return counts and totals the batch's own titles: the simple
// collection at 24 to 46, then as many pairs of the other kinds as the bank's layout has.
void Cnab240::conferirTrailerLote(const Registro& tl, const std::array<qint64, 4>& quantidades,
                                  const std::array<qint64, 4>& valores) const {
    static const char* const nomes[][2] = {
        {QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de títulos em cobrança simples"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos títulos em cobrança simples")},
        {QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de títulos em cobrança vinculada"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos títulos em cobrança vinculada")},
        {QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de títulos em cobrança caucionada"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos títulos em cobrança caucionada")},
        {QT_TRANSLATE_NOOP("CamposBanco", "Quantidade de títulos em cobrança descontada"),
         QT_TRANSLATE_NOOP("CamposBanco", "Valor dos títulos em cobrança descontada")},
    };
    for (int k = 0; k <= totaisLote(); ++k) {
        const int pos = 24 + 23 * k;
        tl.conferir(pos, 6, QString::fromUtf8(nomes[k][0]), quantidades[std::size_t(k)]);
        tl.conferir(pos + 6, 17, QString::fromUtf8(nomes[k][1]), valores[std::size_t(k)], true);
    }
}

QString Cnab240::lerNossoNumero(const Registro& t) const {
    return t.lerTexto(38, 20);
}

QString Cnab240::lerNumeroDocumento(const Registro& t) const {
    return t.lerTexto(59, 15);
}

}  // namespace korva::slips::bancos
