#include "slips/BolBoleto.h"

#include "platform/db/CpfCnpj.h"
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace korva::slips {
namespace {

QString g_pastaLogos;

const QString kDataFmt = QStringLiteral("dd/MM/yyyy");

QString dataTxt(const QDate& d) {
    return d.isValid() ? d.toString(kDataFmt) : QString();
}
QString dinheiro(const Money& v) {
    return db::formatFixed(ValorEmCentavos(v), 2);
}
QString reais(const Money& v) {
    return QStringLiteral("R$ ") + dinheiro(v);
}
// Whether an amount shows: tested on the cents it prints as, so 0,004 prints no "0,00".
bool impresso(const Money& v) {
    return !ValorEmCentavos(v).isZero();
}

// The banks with a logo picture in the general form's sections.
const QStringList kComLogo = {QStringLiteral("748"), QStringLiteral("341"), QStringLiteral("653"),
                              QStringLiteral("033"), QStringLiteral("246"), QStringLiteral("756"),
                              QStringLiteral("707"), QStringLiteral("224"), QStringLiteral("212"),
                              QStringLiteral("643"), QStringLiteral("329"), QStringLiteral("604"),
                              QStringLiteral("457"), QStringLiteral("094"), QStringLiteral("274"),
                              QStringLiteral("133"), QStringLiteral("336")};

struct Trabalho {
    QString banco, correspondente;
    QString agCod, nosso, carteira, especie, usoBanco, cip;
    QString nomeBanco;
    TextosBanco textos;  // the bank's own printed texts
};

void verificarNossoNumero(const TBolTitulo& t) {
    const QString n = t.NossoNumero.trimmed();
    bool zero = true;
    for (QChar c : n) {
        digito(c, t.NossoNumero);
        if (c != u'0') zero = false;
    }
    if (n.isEmpty() || zero)
        throw ErroBoleto(
            QCoreApplication::translate("BolBoleto", "Nosso Número em branco ou Inválido (%1)!")
                .arg(t.NossoNumero));
}

Trabalho textosTrabalho(const TBolTitulo& t, FormBoleto form) {
    Trabalho w;
    const TBolContaBancaria& c = t.Cedente().ContaBancaria;
    w.banco = c.Banco.Codigo();
    w.correspondente = c.BancoCorrespondente.trimmed();
    const bool soCedente = w.banco == QStringLiteral("399") && form != FormBoleto::Boleto104 &&
                           form != FormBoleto::Boleto021;
    w.agCod =
        soCedente ? t.Cedente().CodigoCedente : c.CodigoAgencia + u'/' + t.Cedente().CodigoCedente;
    w.nosso = t.NossoNumero;
    if (c.ImprimirDigitoBoleto == 1 && form != FormBoleto::SemRegistro)
        w.nosso += u'-' + t.CalcularDigitoNossoNumero();
    w.carteira = t.Carteira;
    w.cip = c.CIP;
    // The bank's layout may rewrite the texts of its boxes.
    const QString classe = QStringLiteral("TBolBanco") + codigoLayout(w.banco);
    if (std::unique_ptr<TBolBancoLayout> l = RegistroLayouts::instancia().criar(classe)) {
        try {
            l->FormatarBoleto(t, w.agCod, w.nosso, w.carteira, w.especie, w.usoBanco);
        } catch (const OperacaoAusente&) {
        }
        w.textos = l->TextosBoleto(t);
    }
    w.nomeBanco = c.Banco.Nome();
    return w;
}

QString documentoCedente(const TBolPessoa& c);

QStringList listaInstrucoes(const TBolTitulo& t, const Trabalho& w, FormBoleto form) {
    QStringList r;
    const bool ordem329 = w.banco == QStringLiteral("329") && form == FormBoleto::Geral;
    if (ordem329) r << t.Instrucoes();
    if (t.GeraObsevacaoPadraoVariaveis == 1) {
        if (t.DataProtesto.isValid())
            r << QStringLiteral("Protestar em ") + dataTxt(t.DataProtesto);
        if (impresso(t.ValorAbatimento))
            r << QStringLiteral("Conceder abatimento de ") + reais(t.ValorAbatimento) +
                     QStringLiteral(" para pagamento até ") +
                     dataTxt(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
        if (impresso(t.ValorDesconto)) {
            QString l = QStringLiteral("Conceder desconto de ") + reais(t.ValorDesconto);
            if (t.DataDesconto.isValid())
                l += QStringLiteral(" para pagamento até ") + dataTxt(t.DataDesconto);
            r << l;
        }
        if (impresso(t.ValorMoraJuros)) {
            QString l = QStringLiteral("Cobrar juros de ") + reais(t.ValorMoraJuros) +
                        QStringLiteral(" por dia de atraso");
            if (t.DataMoraJuros.isValid())
                l += QStringLiteral(" para pagamento a partir de ") + dataTxt(t.DataMoraJuros);
            r << l;
        }
    }
    if (!ordem329) r << t.Instrucoes();
    if (w.correspondente == QStringLiteral("320") && form != FormBoleto::Boleto021) {
        const TBolCedente& c = t.Cedente();
        const TBolEndereco& e = c.Endereco;
        if (form != FormBoleto::SemRegistro)
            r << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") +
                     c.RazaoSocial;
        r << c.RazaoSocial + u' ' + documentoCedente(c);
        r << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") +
                 db::FormataCep(e.CEP.text()) + u' ' + e.Bairro + u' ' + e.Cidade + u' ' +
                 e.Estado.text();
    }
    return r;
}

QString documento(const TBolPessoa& p) {
    switch (p.TipoInscricao) {
        case TTipoInscricao::tiPessoaFisica:
            return QStringLiteral("CPF: ") + db::FormataCpf(p.NumeroCPFCGC);
        case TTipoInscricao::tiPessoaJuridica:
            return QStringLiteral("CNPJ: ") + db::FormataCnpj(p.NumeroCPFCGC);
        case TTipoInscricao::tiOutro:
            break;
    }
    return p.NumeroCPFCGC;
}

// The beneficiary's document where the slip names it beside the name: CPF or CNPJ (the
// alphanumeric one too) with its mask, as the payer's box shows it; a number of another kind
// keeps the caption "CNPJ: " and reads as stored.
QString documentoCedente(const TBolPessoa& c) {
    if (c.TipoInscricao == TTipoInscricao::tiOutro)
        return QStringLiteral("CNPJ: ") + c.NumeroCPFCGC;
    return documento(c);
}

// Logo and bank name text of a section by the general form's table.
void logoGeral(Secao& s, SecaoBoleto qual, const Trabalho& w) {
    s.texto[QStringLiteral("txtNomeBanco")] = w.nomeBanco;
    s.fonte[QStringLiteral("txtNomeBanco")] = 10;
    const QString& b = w.banco;
    const bool semFiguraNaEntrega =
        qual == SecaoBoleto::Entrega && (b == QStringLiteral("707") || b == QStringLiteral("224"));
    if (b == QStringLiteral("399") || b == QStringLiteral("356")) {
        if (!arquivoLogo(b).isEmpty()) s.logo = b;
    } else if (kComLogo.contains(b)) {
        if (semFiguraNaEntrega) {
            s.texto[QStringLiteral("txtNomeBanco")].clear();
        } else if (!arquivoLogo(b).isEmpty()) {
            s.logo = b;
            s.texto[QStringLiteral("txtNomeBanco")].clear();
        }
    } else if (b == QStringLiteral("594")) {
        s.texto[QStringLiteral("txtNomeBanco")] = QStringLiteral("ASA");
        s.fonte[QStringLiteral("txtNomeBanco")] = 19;
        const int topo = qual == SecaoBoleto::Recibo ? 4 : qual == SecaoBoleto::Ficha ? 1 : 5;
        s.posicao[QStringLiteral("txtNomeBanco")] = QPoint(-1, topo);
    } else if (b == QStringLiteral("004")) {
        s.fonte[QStringLiteral("txtNomeBanco")] = 8;
    }
}

QString legendaLocal(const Secao& s, const Trabalho& w) {
    const QString& b = w.banco;
    if (b == QStringLiteral("341"))
        return QStringLiteral(
            "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    if (b == QStringLiteral("399"))
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    if (b == QStringLiteral("409"))
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    if (b == QStringLiteral("001") || b == QStringLiteral("329"))
        return QStringLiteral("Local de Pagamento");
    if (b == QStringLiteral("237") &&
        (w.correspondente == QStringLiteral("229") || w.correspondente == QStringLiteral("707")))
        return QStringLiteral("Local de Pagamento");
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
           s.valor(QStringLiteral("txtNomeBanco")) + u')';
}

// Whether the box prints the bank's own place-of-payment lines: the bank has them and the
// slip keeps the default text.
bool localDoBanco(const TBolTitulo& t, const Trabalho& w) {
    const QString& local = t.LocalPagamento();
    return !w.textos.localPagamento.isEmpty() &&
           (local.trimmed().isEmpty() || local == TBolTitulo::kLocalPagamentoPadrao);
}

// The place of payment: the bank's own lines (one box, a line break between them) in place of
// the default text, else the slip's text, in capitals but for bank 409. Under the bank's own
// lines the caption is the bare "Local de Pagamento", never a generic text above them.
QString localPagamento(Secao& s, const TBolTitulo& t, const Trabalho& w, bool comoEscrito) {
    if (localDoBanco(t, w)) {
        s.texto[QStringLiteral("lblLocalPagamento")] = QStringLiteral("Local de Pagamento");
        return w.textos.localPagamento.join(u'\n');
    }
    const QString& local = t.LocalPagamento();
    return comoEscrito ? local : local.toUpper();
}

// The ASBACE key in groups of five digits.
QString chaveEmGrupos(const QString& chave) {
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 5) grupos << chave.mid(i, 5);
    return grupos.join(u' ');
}

QString caixaCodigo(const TBolTitulo& t, const Trabalho& w) {
    const QString& b = w.banco;
    if (b == QStringLiteral("237") && w.correspondente == QStringLiteral("229"))
        return QStringLiteral("237-2");
    if (b == QStringLiteral("237") && w.correspondente == QStringLiteral("707"))
        return QStringLiteral("237-4");
    if (b == QStringLiteral("748")) return QStringLiteral("748-X");
    if (b == QStringLiteral("329")) return QStringLiteral("329-8");
    return b + u'-' + t.Cedente().ContaBancaria.Banco.Digito();
}

QString nomeCedente(const TBolTitulo& t, const Trabalho& w, bool com637) {
    const QString nome = t.Cedente().Nome.toUpper();
    if (w.correspondente == QStringLiteral("707"))
        return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
    if (com637 && w.correspondente == QStringLiteral("637"))
        return t.Cedente().NumeroCPFCGC.isEmpty()
                   ? nome
                   : nome + QStringLiteral("      ") + documentoCedente(t.Cedente());
    return nome;
}

// Positions of the beneficiary's name and address: {name top, address top, name left,
// caption top} with the address, {name top, name left, caption top} without it.
void enderecoCedente(Secao& s, SecaoBoleto qual, const TBolTitulo& t, bool mostrar) {
    struct P {
        int nomeTopo, endTopo, nomeEsq, legTopo, semNomeTopo, semNomeEsq, semLegTopo;
    };
    const P p = qual == SecaoBoleto::Recibo  ? P{61, 74, 48, 63, 71, 8, 61}
                : qual == SecaoBoleto::Ficha ? P{59, 72, 48, 61, 68, 8, 59}
                                             : P{63, 76, 48, 65, 72, 8, 61};
    if (mostrar && !t.Cedente().EnderecoCedente.isEmpty()) {
        s.texto[QStringLiteral("txtEnderecoCedente")] = t.Cedente().EnderecoCedente;
        s.posicao[QStringLiteral("txtNomeCedente")] = QPoint(p.nomeEsq, p.nomeTopo);
        s.posicao[QStringLiteral("txtEnderecoCedente")] = QPoint(p.nomeEsq, p.endTopo);
        s.posicao[QStringLiteral("lblBeneficiario")] = QPoint(-1, p.legTopo);
    } else {
        s.texto[QStringLiteral("txtEnderecoCedente")].clear();
        s.oculto << QStringLiteral("txtEnderecoCedente");
        s.posicao[QStringLiteral("txtNomeCedente")] = QPoint(p.semNomeEsq, p.semNomeTopo);
        s.posicao[QStringLiteral("lblBeneficiario")] = QPoint(-1, p.semLegTopo);
    }
}

struct Desenho {
    double topo[4], altura[4];
};

Desenho desenhoForm(FormBoleto f) {
    switch (f) {
        case FormBoleto::Boleto104:
            return {{19, 206, 596, 935}, {187, 390, 339, 380}};
        case FormBoleto::SemRegistro:
            return {{19, 206, 594, 933}, {187, 388, 339, 378}};
        default:
            return {{19, 206, 573, 912}, {187, 367, 339, 378}};
    }
}

void preencherEntrega(Secao& s, const TBolTitulo& t, const Trabalho& w, FormBoleto form,
                      const QDate& hoje) {
    const bool hsbc = w.banco == QStringLiteral("399");
    switch (form) {
        case FormBoleto::Geral:
            logoGeral(s, SecaoBoleto::Entrega, w);
            s.texto[QStringLiteral("lblLocalPagamento")] = legendaLocal(s, w);
            break;
        case FormBoleto::Boleto104:
            s.texto[QStringLiteral("txtNomeBanco")] =
                arquivoLogo(w.banco).isEmpty() ? w.nomeBanco : QString();
            if (!arquivoLogo(w.banco).isEmpty()) s.logo = w.banco;
            s.texto[QStringLiteral("lblLocalPagamento")] = QStringLiteral("Local de Pagamento");
            break;
        case FormBoleto::Boleto021:
            s.texto[QStringLiteral("txtNomeBanco")] =
                arquivoLogo(w.banco).isEmpty() ? w.nomeBanco : QString();
            if (!arquivoLogo(w.banco).isEmpty()) s.logo = w.banco;
            s.texto[QStringLiteral("lblLocalPagamento")] = QStringLiteral("Local de Pagamento");
            break;
        case FormBoleto::SemRegistro:
            s.texto[QStringLiteral("txtNomeBanco")] = w.nomeBanco;
            if (!arquivoLogo(w.banco).isEmpty()) s.logo = w.banco;
            s.texto[QStringLiteral("lblLocalPagamento")] =
                QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
            break;
    }
    s.texto[QStringLiteral("txtCodigoBanco")] =
        form == FormBoleto::Geral ? caixaCodigo(t, w)
                                  : w.banco + u'-' + t.Cedente().ContaBancaria.Banco.Digito();
    s.texto[QStringLiteral("txtLocalPagamento")] =
        localPagamento(s, t, w, w.banco == QStringLiteral("409"));
    s.texto[QStringLiteral("txtDataVencimento")] = dataTxt(t.DataVencimento);
    s.texto[QStringLiteral("txtNomeCedente")] = w.correspondente == QStringLiteral("707")
                                                    ? nomeCedente(t, w, false)
                                                    : t.Cedente().Nome.toUpper();
    s.texto[QStringLiteral("txtAgenciaCodigoCedente")] = w.agCod;
    s.texto[QStringLiteral("txtNumeroDocumento")] = t.NumeroDocumento;
    s.texto[QStringLiteral("txtDataProcessamento")] =
        form == FormBoleto::SemRegistro ? QString() : dataTxt(hoje);
    s.texto[QStringLiteral("txtNossoNumero")] = w.nosso;
    s.texto[QStringLiteral("txtEspecieMoeda")] =
        hsbc || form == FormBoleto::SemRegistro ? QStringLiteral("REAL") : QStringLiteral("R$");
    s.texto[QStringLiteral("txtValorDocumento")] = dinheiro(t.ValorDocumento);
    s.texto[QStringLiteral("txtSacadoNome")] = t.Sacado().Nome.toUpper();
}

void preencherSecao(Secao& s, SecaoBoleto qual, const TBolTitulo& t, const Trabalho& w,
                    FormBoleto form, const QDate& hoje, const QStringList& instrucoes) {
    const QString& b = w.banco;
    const bool geral = form == FormBoleto::Geral;
    const bool semRegistro = form == FormBoleto::SemRegistro;
    const bool hsbc = b == QStringLiteral("399");
    const TBolContaBancaria& c = t.Cedente().ContaBancaria;

    // Logo, bank name and place-of-payment caption.
    switch (form) {
        case FormBoleto::Geral:
            logoGeral(s, qual, w);
            s.texto[QStringLiteral("lblLocalPagamento")] = legendaLocal(s, w);
            break;
        case FormBoleto::Boleto104:
        case FormBoleto::Boleto021: {
            const bool temLogo = !arquivoLogo(b).isEmpty();
            if (temLogo) s.logo = b;
            s.texto[QStringLiteral("txtNomeBanco")] = temLogo ? QString() : w.nomeBanco;
            s.texto[QStringLiteral("lblLocalPagamento")] =
                form == FormBoleto::Boleto104
                    ? QStringLiteral("Local de Pagamento")
                    : QStringLiteral(
                          "Local de Pagamento (Pagável preferencialmente em qualquer "
                          "agência até o vencimento)");
            break;
        }
        case FormBoleto::SemRegistro:
            if (!arquivoLogo(b).isEmpty()) s.logo = b;
            s.texto[QStringLiteral("txtNomeBanco")] = w.nomeBanco;
            s.texto[QStringLiteral("lblLocalPagamento")] =
                QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
            break;
    }
    s.texto[QStringLiteral("txtCodigoBanco")] =
        geral ? caixaCodigo(t, w)
              : (semRegistro ? QStringLiteral("399") : b) + u'-' + c.Banco.Digito();
    s.texto[QStringLiteral("txtLocalPagamento")] =
        localPagamento(s, t, w, b == QStringLiteral("409") && geral);
    s.fonte[QStringLiteral("txtLocalPagamento")] = b == QStringLiteral("001") && geral ? 7 : 8;
    s.texto[QStringLiteral("txtDataVencimento")] = dataTxt(t.DataVencimento);

    // Beneficiary.
    QString nome;
    if (form == FormBoleto::Boleto021)
        nome = qual == SecaoBoleto::Ficha ? nomeCedente(t, w, true) : t.Cedente().Nome.toUpper();
    else if (semRegistro)
        nome = nomeCedente(t, w, false);
    else
        nome = nomeCedente(t, w, true);
    s.texto[QStringLiteral("txtNomeCedente")] = nome;
    if (semRegistro) {
        s.oculto << QStringLiteral("txtEnderecoCedente");
        if (qual == SecaoBoleto::Recibo) {
            s.texto[QStringLiteral("txtCedenteRuaNumeroComplementoBairro")] =
                t.Cedente().Endereco.Rua;
            s.texto[QStringLiteral("txtCedenteCEPEstado")] = t.Cedente().Endereco.Complemento;
        }
    } else if (form == FormBoleto::Boleto021 && qual == SecaoBoleto::Compensacao) {
        s.texto[QStringLiteral("txtEnderecoCedente")].clear();
        s.oculto << QStringLiteral("txtEnderecoCedente");
        s.posicao[QStringLiteral("txtNomeCedente")] = QPoint(8, 72);
        s.posicao[QStringLiteral("lblBeneficiario")] = QPoint(-1, 61);
    } else {
        enderecoCedente(s, qual, t, true);
    }

    s.texto[QStringLiteral("txtAgenciaCodigoCedente")] = w.agCod;
    s.texto[QStringLiteral("txtNumeroDocumento")] = t.NumeroDocumento;
    if (form == FormBoleto::Geral || form == FormBoleto::Boleto021)
        s.texto[QStringLiteral("txtCIP")] = w.cip;
    s.texto[QStringLiteral("txtNossoNumero")] = w.nosso;
    s.texto[QStringLiteral("txtUsoBanco")] = w.usoBanco;
    s.texto[QStringLiteral("txtDataDocumento")] = dataTxt(t.DataDocumento);
    s.texto[QStringLiteral("txtDataProcessamento")] = semRegistro ? QString() : dataTxt(hoje);
    s.texto[QStringLiteral("txtEspecieDocumento")] =
        semRegistro ? QString() : (hsbc && geral ? QStringLiteral("PD") : w.especie);
    s.texto[QStringLiteral("txtAceite")] = !w.textos.aceite.isEmpty() ? w.textos.aceite
                                           : semRegistro              ? QString()
                                           : t.AceiteDocumento == TAceiteDocumento::adSim
                                               ? QStringLiteral("S")
                                               : QStringLiteral("N");
    // Instructions caption.
    const bool avalista = c.BoletoResponsabilidade == QStringLiteral("S");
    if (form == FormBoleto::Boleto104) {
        s.texto[QStringLiteral("lblInstrucoes")] =
            avalista ? (qual == SecaoBoleto::Ficha
                            ? QStringLiteral(
                                  "Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                            : QStringLiteral(
                                  "Instruções (Texto de Responsabilidade do Sacador/Avalista)"))
                     : QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
    } else {
        s.texto[QStringLiteral("lblInstrucoes")] =
            avalista ? QStringLiteral(
                           "Instruções (Todas as informações deste bloqueto são de "
                           "exclusiva responsabilidade do Sacador/Avalista.)")
                     : QStringLiteral(
                           "Instruções (Todas as informações deste bloqueto são de "
                           "exclusiva responsabilidade do beneficiário.)");
    }
    s.instrucoes = instrucoes;
    // PIX QR code, on the general form only.
    const bool qr = geral && t.EmissaoQrCode().Gerar == 1 && !t.QRCodePix().QrCode.isEmpty();
    s.qrCode = qr ? t.QRCodePix().QrCode : QString();
    s.larguraInstrucoes = qr ? 368 : 502;
    s.fonte[QStringLiteral("txtInstrucoes")] = qr ? 6 : 7;

    s.texto[QStringLiteral("txtEspecieMoeda")] =
        semRegistro || (hsbc && geral) ? QStringLiteral("REAL") : QStringLiteral("R$");
    s.texto[QStringLiteral("txtValorDocumento")] = dinheiro(t.ValorDocumento);
    s.texto[QStringLiteral("txtCarteira")] =
        b == QStringLiteral("033") && w.carteira == QStringLiteral("101") && geral
            ? QStringLiteral("RCR")
            : w.carteira;
    const Money zero;
    auto seMaior = [&](const Money& v) {
        return ValorEmCentavos(v) > zero ? dinheiro(v) : QString();
    };
    s.texto[QStringLiteral("txtValorDescontoAbatimento")] = seMaior(t.DescontoAbatimento);
    s.texto[QStringLiteral("txtValorCobrado")] = seMaior(t.ValorCobrado);
    s.texto[QStringLiteral("txtValorMoraMultaB")] = seMaior(t.ValorOutrosCreditos);
    s.texto[QStringLiteral("lblOutrasDeducoes")] = QStringLiteral("(-) Outras Deduções");
    s.texto[QStringLiteral("lblOutrosAcrescimos")] = QStringLiteral("(+) Outros Acréscimos");
    if (geral && b == QStringLiteral("341") && t.CobrancaRegistrada == 0) {
        for (const char* k : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                              "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"})
            s.texto[QLatin1String(k)].clear();
    }

    // Payer.
    const TBolEndereco& e = t.Sacado().Endereco;
    s.texto[QStringLiteral("txtSacadoNome")] = t.Sacado().Nome.toUpper();
    s.texto[QStringLiteral("txtSacadoCPFCGC")] = documento(t.Sacado());
    s.texto[QStringLiteral("txtSacadoRuaNumeroComplemento")] =
        (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper();
    s.texto[QStringLiteral("txtSacadoCEPBairroCidadeEstado")] =
        (db::FormataCep(e.CEP.text()) + QStringLiteral("    ") + e.Bairro + QStringLiteral("    ") +
         e.Cidade + QStringLiteral("    ") + e.Estado.text())
            .toUpper();
    s.texto[QStringLiteral("txtCodigoBaixa")] =
        semRegistro || (hsbc && t.CobrancaRegistrada == 0) ? QString() : w.nosso;

    // Guarantor, on the payer receipt and the compensation form.
    if (qual != SecaoBoleto::Ficha) {
        if (!t.SacadoAvalista().Nome.isEmpty()) {
            s.texto[QStringLiteral("lblSacadoAvalista")] = QStringLiteral("Sacador / Avalista ");
            s.texto[QStringLiteral("txtSacadoAvalistaNome")] = t.SacadoAvalista().Nome.toUpper();
            s.texto[QStringLiteral("txtSacadoAvalistaCPFCGC")] = documento(t.SacadoAvalista());
        } else {
            s.texto[QStringLiteral("lblSacadoAvalista")].clear();
            s.texto[QStringLiteral("txtSacadoAvalistaNome")].clear();
            s.texto[QStringLiteral("txtSacadoAvalistaCPFCGC")].clear();
        }
    }
    if (form == FormBoleto::Boleto021)
        s.texto[QStringLiteral("txtChaveASBACE")] =
            QStringLiteral("CHAVE ASBACE: ") + chaveEmGrupos(t.ChaveASBACE());
    if (semRegistro)
        s.texto[QStringLiteral("txtParcela")] =
            t.Parcela().isEmpty() ? w.textos.parcela : t.Parcela();
}

}  // namespace

void definirPastaLogos(const QString& pasta) {
    g_pastaLogos = pasta;
}
QString pastaLogos() {
    return g_pastaLogos;
}
QString arquivoLogo(const QString& codigo3) {
    if (g_pastaLogos.isEmpty() || codigo3.isEmpty()) return {};
    const QString f = QDir(g_pastaLogos).filePath(codigo3 + QStringLiteral(".png"));
    return QFileInfo(f).isFile() ? f : QString();
}

FormBoleto escolherForm(const TBolTitulo& t) {
    const QString& b = t.Cedente().ContaBancaria.Banco.Codigo();
    if (b == QStringLiteral("399") && t.CobrancaRegistrada == 0) return FormBoleto::SemRegistro;
    if (b == QStringLiteral("104")) return FormBoleto::Boleto104;
    if (b == QStringLiteral("021")) return FormBoleto::Boleto021;
    return FormBoleto::Geral;
}

Boleto preencherBoleto(TBolTitulo& t, FormBoleto form, const QDate& hoje) {
    verificarNossoNumero(t);
    Boleto r;
    r.form = form;
    // The code first: a slip that cannot be coded is never half filled, and the ASBACE key
    // of a bank-021 slip is there for its boxes.
    {
        std::unique_ptr<TBolCobCodBar> cb = t.CodigoBarra();
        r.codigoBarras = cb->Codigo;
        r.linhaDigitavel = cb->LinhaDigitavel();
    }
    const Trabalho w = textosTrabalho(t, form);
    r.instrucoes = listaInstrucoes(t, w, form);
    r.tituloRelatorio =
        form == FormBoleto::SemRegistro
            ? QStringLiteral("Cobrança - ") + t.NumeroDocumento + QStringLiteral(" - ") +
                  w.nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado().Nome
            : QStringLiteral(" Cobrança - ") + t.NumeroDocumento + QStringLiteral("  ") +
                  w.nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado().Nome;
    const Desenho d = desenhoForm(form);
    for (int i = 0; i < 4; ++i) {
        r.secoes[std::size_t(i)].topo = d.topo[i];
        r.secoes[std::size_t(i)].altura = d.altura[i];
    }
    Secao& entrega = r.secao(SecaoBoleto::Entrega);
    entrega.impressa = t.ImprimeComprovanteEntrega == TImprimeComprovanteEntrega::aSim;
    if (entrega.impressa) preencherEntrega(entrega, t, w, form, hoje);

    Secao& recibo = r.secao(SecaoBoleto::Recibo);
    preencherSecao(recibo, SecaoBoleto::Recibo, t, w, form, hoje, r.instrucoes);
    switch (form) {
        case FormBoleto::Boleto104:
            recibo.texto[QStringLiteral("txtLinhaDigitavel4")] = r.linhaDigitavel;
            recibo.texto[QStringLiteral("lblReciboSacado")] = QStringLiteral("Recibo do Pagador");
            break;
        case FormBoleto::SemRegistro:
            recibo.texto[QStringLiteral("lblReciboSacado")] = QStringLiteral("Recibo do Sacado");
            break;
        default:
            if (t.Cedente().LinhaDigitavelRecibPagador == QStringLiteral("1")) {
                recibo.texto[QStringLiteral("txtLinhaDigitavel")] = r.linhaDigitavel;
                recibo.texto[QStringLiteral("lblReciboPagador")] = QStringLiteral("Recibo Pagador");
                recibo.oculto << QStringLiteral("lblReciboSacado");
            } else {
                recibo.oculto << QStringLiteral("txtLinhaDigitavel")
                              << QStringLiteral("lblReciboPagador");
                recibo.texto[QStringLiteral("lblReciboSacado")] =
                    QStringLiteral("Recibo do Pagador");
            }
    }

    Secao& ficha = r.secao(SecaoBoleto::Ficha);
    ficha.impressa = t.ImprimeFichaRegistro == TImprimeFichaRegistro::tSim;
    if (ficha.impressa) preencherSecao(ficha, SecaoBoleto::Ficha, t, w, form, hoje, r.instrucoes);

    Secao& comp = r.secao(SecaoBoleto::Compensacao);
    preencherSecao(comp, SecaoBoleto::Compensacao, t, w, form, hoje, r.instrucoes);
    comp.texto[QStringLiteral("txtLinhaDigitavel3")] = r.linhaDigitavel;
    comp.texto[QStringLiteral("imgCodigoBarras3")] = r.codigoBarras;
    return r;
}

}  // namespace korva::slips
