#include "slips/BolDesenho.h"

#include "slips/BolBancos.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QFile>
#include <qrencode.h>
#include <zint.h>

namespace korva::slips {

using report::px;

namespace {

constexpr double kMargemEsq = 38, kMargemTopo = 19, kLargura = 718, kAlturaPagina = 1123;

// Draws the boxes of one section on its band.
class Desenho {
  public:
    Desenho(report::Band& band, const Secao& s) : b(band), sec(s) {}

    report::Label& texto(double x, double y, double w, double h, const QString& t, double pt,
                         bool negrito = false, report::Align a = report::Align::Left) {
        report::Label& l = b.addLabel(px(x), px(y), px(w), px(h), t);
        l.Font.size = pt;
        l.Font.bold = negrito;
        l.Alignment = a;
        return l;
    }
    // A box's caption.
    void legenda(double x, double y, double w, const QString& t) {
        texto(x + 2, y + 1, w - 4, 8, t, 5.5);
    }
    // The value of a box stem, unless a rule hid it.
    void valor(const QString& stem, double x, double y, double w, double pt = 8,
               report::Align a = report::Align::Left, bool negrito = false) {
        if (!sec.visivel(stem)) return;
        const QPoint p = sec.posicao.value(stem, QPoint(-1, -1));
        if (p.x() >= 0) x = p.x();
        if (p.y() >= 0) y = p.y();
        const QStringList linhas = sec.valor(stem).split(u'\n');
        if (linhas.size() > 1) {
            // Lines the bank gives share the box, in a smaller type.
            const double fonte = sec.fonte.value(stem, pt) - 1.5;
            for (int i = 0; i < linhas.size(); ++i)
                texto(x, y - 2 + i * (fonte * 96 / 72 + 1), w, 10, linhas[i], fonte, negrito, a);
            return;
        }
        report::Label& l =
            texto(x, y, w, 12, linhas.front(), sec.fonte.value(stem, pt), negrito, a);
        // A long bank name shrinks to its box, and takes two lines rather than lose its end.
        if (stem == QStringLiteral("txtNomeBanco")) {
            while (l.Font.size > 7 && report::textWidth(l.Font, l.Caption) > l.Width)
                l.Font.size -= 0.5;
            if (report::textWidth(l.Font, l.Caption) > l.Width) {
                l.WordWrap = true;
                l.Top = px(3);
                l.Height = px(26);
            }
        }
    }
    void caixa(double x, double y, double w, double h, const QString& cap, const QString& stem,
               report::Align a = report::Align::Left, bool negrito = false) {
        linhaV(x, y, h);
        legenda(x, y, w, cap);
        if (!stem.isEmpty()) valor(stem, x + 2, y + 10, w - 4, 8, a, negrito);
    }
    void linhaH(double x, double y, double w) { b.addLine(px(x), px(y), px(w)).PenWidth = 0.2; }
    void linhaV(double x, double y, double h) {
        if (x > 0) b.addVLine(px(x), px(y), px(h)).PenWidth = 0.2;
    }
    // `largura`: the room of the right-hand text, which ends at the right edge.
    void cabecalho(const QString& direita, double ptDireita, double largura = 482) {
        const QString logo = arquivoLogo(sec.logo);
        if (!logo.isEmpty()) {
            report::Image& im = b.addImage(px(0), px(2), px(150), px(26));
            QFile f(logo);
            if (f.open(QIODevice::ReadOnly)) im.loadFromData(f.readAll());
            im.Stretch = false;
        }
        valor(QStringLiteral("txtNomeBanco"), 0, 10, 152, 10);
        linhaV(152, 4, 26);
        valor(QStringLiteral("txtCodigoBanco"), 154, 2, 76, 18, report::Align::Center, true);
        linhaV(232, 4, 26);
        if (!direita.isEmpty())
            texto(236, 8, largura, 20, direita, ptDireita, true, report::Align::Right);
        linhaH(0, 30, kLargura);
    }

    report::Band& b;
    const Secao& sec;
};

void desenharBarras(report::Band& band, const QString& codigo, double x, double y) {
    for (const auto& [ini, larg] : barrasI25(codigo)) {
        report::Shape& r = band.addShape(x + ini * kModuloBarrasMm, y, larg * kModuloBarrasMm,
                                         kAlturaBarrasMm, report::ShapeKind::Rectangle);
        r.PenColor = Qt::transparent;
        r.BrushColor = Qt::black;
        r.PenWidth = 0;
    }
}

void desenharSecao(report::Band& band, const Secao& s, SecaoBoleto qual, const Boleto& bol) {
    Desenho d(band, s);
    using A = report::Align;
    const bool comp = qual == SecaoBoleto::Compensacao, ficha = qual == SecaoBoleto::Ficha;
    // The installment box at the top right leaves the header's text the room before it.
    const bool parcela = bol.form == FormBoleto::SemRegistro;
    const double direita = parcela ? 420 : 482;
    if (comp) {
        d.cabecalho(s.valor(QStringLiteral("txtLinhaDigitavel3")), parcela ? 11 : 12, direita);
    } else if (ficha) {
        d.cabecalho(QStringLiteral("Ficha de Registro"), 11, direita);
    } else {
        d.cabecalho({}, 0);
        const bool linha4 = !s.valor(QStringLiteral("txtLinhaDigitavel4")).isEmpty();
        // Beside the typed line of the bank-104 form the title is small, under the line.
        if (s.visivel(QStringLiteral("lblReciboSacado")) && linha4)
            d.texto(236, 19, 482, 10, s.valor(QStringLiteral("lblReciboSacado")), 6, false,
                    A::Right);
        else if (s.visivel(QStringLiteral("lblReciboSacado")))
            d.texto(236, 6, direita, 20, s.valor(QStringLiteral("lblReciboSacado")), 12, true,
                    A::Right);
        if (s.visivel(QStringLiteral("txtLinhaDigitavel")) &&
            !s.valor(QStringLiteral("txtLinhaDigitavel")).isEmpty()) {
            d.texto(236, 2, 482, 16, s.valor(QStringLiteral("txtLinhaDigitavel")), 10, true,
                    A::Right);
            d.texto(236, 19, 482, 10, s.valor(QStringLiteral("lblReciboPagador")), 6, false,
                    A::Right);
        }
        if (linha4)
            d.texto(236, 2, 482, 16, s.valor(QStringLiteral("txtLinhaDigitavel4")), 10, true,
                    A::Right);
    }
    if (parcela) {
        d.linhaV(660, 4, 26);
        d.legenda(660, 4, 58, QStringLiteral("Parcela"));
        d.valor(QStringLiteral("txtParcela"), 662, 15, 54, 8, A::Right);
    }
    // Place of payment and due date.
    d.legenda(0, 30, 530, s.valor(QStringLiteral("lblLocalPagamento")));
    d.valor(QStringLiteral("txtLocalPagamento"), 2, 42, 526);
    d.caixa(530, 30, 188, 30, QStringLiteral("Vencimento"), QStringLiteral("txtDataVencimento"),
            A::Right, true);
    d.linhaH(0, 60, kLargura);
    // Beneficiary.
    const QPoint leg = s.posicao.value(QStringLiteral("lblBeneficiario"), QPoint(-1, 61));
    d.texto(2, leg.y(), 46, 8, QStringLiteral("Beneficiário"), 5.5);
    d.valor(QStringLiteral("txtNomeCedente"), 8, 71, 520);
    d.valor(QStringLiteral("txtEnderecoCedente"), 48, 74, 480, 6);
    if (bol.form == FormBoleto::SemRegistro && qual == SecaoBoleto::Recibo) {
        d.texto(8, 80, 300, 9, s.valor(QStringLiteral("txtCedenteRuaNumeroComplementoBairro")), 6);
        d.texto(310, 80, 218, 9, s.valor(QStringLiteral("txtCedenteCEPEstado")), 6);
    }
    d.caixa(530, 60, 188, 30, QStringLiteral("Agência/Código Beneficiário"),
            QStringLiteral("txtAgenciaCodigoCedente"), A::Right);
    d.linhaH(0, 90, kLargura);
    // Document line.
    d.caixa(0, 90, 100, 22, QStringLiteral("Data do Documento"),
            QStringLiteral("txtDataDocumento"));
    d.caixa(100, 90, 130, 22, QStringLiteral("Número do Documento"),
            QStringLiteral("txtNumeroDocumento"));
    d.caixa(230, 90, 70, 22, QStringLiteral("Espécie Doc."), QStringLiteral("txtEspecieDocumento"));
    d.caixa(300, 90, 50, 22, QStringLiteral("Aceite"), QStringLiteral("txtAceite"));
    d.caixa(350, 90, 180, 22, QStringLiteral("Data do Processamento"),
            QStringLiteral("txtDataProcessamento"));
    d.caixa(530, 90, 188, 22, QStringLiteral("Nosso Número"), QStringLiteral("txtNossoNumero"),
            A::Right);
    d.linhaH(0, 112, kLargura);
    d.caixa(0, 112, 80, 22, QStringLiteral("Uso do Banco"), QStringLiteral("txtUsoBanco"));
    if (s.texto.contains(QStringLiteral("txtCIP")))
        d.caixa(80, 112, 40, 22, QStringLiteral("CIP"), QStringLiteral("txtCIP"));
    d.caixa(120, 112, 70, 22, QStringLiteral("Carteira"), QStringLiteral("txtCarteira"));
    d.caixa(190, 112, 60, 22, QStringLiteral("Espécie"), QStringLiteral("txtEspecieMoeda"));
    d.caixa(250, 112, 120, 22, QStringLiteral("Quantidade"), QStringLiteral("txtQuantidadeMoeda"));
    d.caixa(370, 112, 160, 22, QStringLiteral("Valor"), QStringLiteral("txtValorMoeda"));
    d.caixa(530, 112, 188, 22, QStringLiteral("(=) Valor do Documento"),
            QStringLiteral("txtValorDocumento"), A::Right, true);
    d.linhaH(0, 134, kLargura);
    // Instructions, with the QR code at their right, and the amount column.
    d.texto(2, 135, 526, 8, s.valor(QStringLiteral("lblInstrucoes")), 5.5);
    {
        report::Memo& m = band.addMemo(px(4), px(145), px(s.larguraInstrucoes), px(85));
        m.Lines = s.instrucoes;
        m.Font.size = s.fonte.value(QStringLiteral("txtInstrucoes"), 7);
        m.AutoStretch = false;
    }
    if (!s.qrCode.isEmpty()) {
        report::Image& qr = band.addImage(px(381), px(140), px(123), px(97));
        // Modules stay square and sharp when the page is drawn at any resolution.
        const QImage modulos = imagemQrCode(s.qrCode);
        qr.Picture =
            modulos.scaled(modulos.size() * 8, Qt::KeepAspectRatio, Qt::FastTransformation);
        qr.Stretch = false;
    }
    if (s.texto.contains(QStringLiteral("txtChaveASBACE")))
        d.texto(4, 232, 500, 10, s.valor(QStringLiteral("txtChaveASBACE")), 7, true);
    const QString amounts[5][2] = {
        {QStringLiteral("(-) Desconto/Abatimento"), QStringLiteral("txtValorDescontoAbatimento")},
        {s.valor(QStringLiteral("lblOutrasDeducoes")),
         QStringLiteral("txtValorDescontoAbatimentoB")},
        {QStringLiteral("(+) Mora/Multa"), QStringLiteral("txtValorMoraMulta")},
        {s.valor(QStringLiteral("lblOutrosAcrescimos")), QStringLiteral("txtValorMoraMultaB")},
        {QStringLiteral("(=) Valor Cobrado"), QStringLiteral("txtValorCobrado")}};
    for (int i = 0; i < 5; ++i) {
        d.caixa(530, 134 + 22 * i, 188, 22, amounts[i][0], amounts[i][1], A::Right);
        d.linhaH(530, 156 + 22 * i, 188);
    }
    d.linhaH(0, 244, kLargura);
    // Payer and guarantor.
    d.legenda(0, 244, 50, QStringLiteral("Pagador"));
    d.valor(QStringLiteral("txtSacadoNome"), 50, 246, 400);
    d.valor(QStringLiteral("txtSacadoRuaNumeroComplemento"), 50, 258, 400, 7);
    d.valor(QStringLiteral("txtSacadoCEPBairroCidadeEstado"), 50, 270, 400, 7);
    d.texto(460, 245, 256, 8, QStringLiteral("CPF/CNPJ do Pagador"), 5.5);
    d.valor(QStringLiteral("txtSacadoCPFCGC"), 460, 254, 256, 8, A::Right);
    d.texto(460, 268, 256, 8, QStringLiteral("Código de Baixa"), 5.5);
    d.valor(QStringLiteral("txtCodigoBaixa"), 530, 276, 186, 7, A::Right);
    double y = 290;
    if (!ficha) {
        d.texto(2, 292, 90, 9, s.valor(QStringLiteral("lblSacadoAvalista")), 5.5);
        d.valor(QStringLiteral("txtSacadoAvalistaNome"), 90, 291, 360, 7);
        d.valor(QStringLiteral("txtSacadoAvalistaCPFCGC"), 460, 291, 256, 7, A::Right);
        y = 306;
    }
    d.linhaH(0, y, kLargura);
    if (comp) {
        desenharBarras(band, s.valor(QStringLiteral("imgCodigoBarras3")), px(6), px(316));
        d.texto(430, y + 2, 288, 9, QStringLiteral("Autenticação mecânica - Ficha de Compensação"),
                6, false, A::Right);
    } else {
        d.texto(530, y + 2, 188, 9, QStringLiteral("Autenticação mecânica"), 6, false, A::Right);
        if (qual == SecaoBoleto::Recibo) {
            d.texto(2, y + 2, 500, 9,
                    QStringLiteral(
                        "Recebimento através do cheque núm.                             do banco"),
                    6);
            d.texto(
                2, y + 11, 500, 9,
                QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"),
                6);
            d.texto(2, y + 20, 500, 9, QStringLiteral("banco pagador."), 6);
            if (bol.form == FormBoleto::Boleto104) {
                d.texto(
                    2, y + 36, 700, 9,
                    QStringLiteral(
                        "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
                    6);
                d.texto(2, y + 45, 700, 9,
                        QStringLiteral(
                            "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492"),
                        6);
                d.texto(2, y + 54, 700, 9, QStringLiteral("Ouvidoria: 0800 725 7474"), 6);
            }
        }
    }
    // The cut line under the section.
    report::Shape& corte = band.addLine(0, px(s.altura - 4), px(kLargura));
    corte.PenWidth = 0.1;
    corte.PenColor = Qt::gray;
}

void desenharEntrega(report::Band& band, const Secao& s) {
    Desenho d(band, s);
    using A = report::Align;
    d.cabecalho(QStringLiteral("Comprovante de Entrega"), 11);
    d.caixa(0, 30, 300, 28, QStringLiteral("Beneficiário"), QStringLiteral("txtNomeCedente"));
    d.caixa(300, 30, 170, 28, QStringLiteral("Agência/Código Beneficiário"),
            QStringLiteral("txtAgenciaCodigoCedente"));
    d.caixa(470, 30, 248, 28, QStringLiteral("Nosso Número"), QStringLiteral("txtNossoNumero"),
            A::Right);
    d.linhaH(0, 58, kLargura);
    d.caixa(0, 58, 300, 28, QStringLiteral("Pagador"), QStringLiteral("txtSacadoNome"));
    d.caixa(300, 58, 100, 28, QStringLiteral("Vencimento"), QStringLiteral("txtDataVencimento"));
    d.caixa(400, 58, 120, 28, QStringLiteral("N. do Documento"),
            QStringLiteral("txtNumeroDocumento"));
    d.caixa(520, 58, 80, 28, QStringLiteral("Espécie Moeda"), QStringLiteral("txtEspecieMoeda"));
    d.caixa(600, 58, 118, 28, QStringLiteral("Valor do Documento"),
            QStringLiteral("txtValorDocumento"), A::Right);
    d.linhaH(0, 86, kLargura);
    d.legenda(0, 86, 470, s.valor(QStringLiteral("lblLocalPagamento")));
    d.valor(QStringLiteral("txtLocalPagamento"), 2, 97, 466, 7);
    d.caixa(470, 86, 248, 28, QStringLiteral("Data Processamento"),
            QStringLiteral("txtDataProcessamento"));
    d.linhaH(0, 114, kLargura);
    d.texto(2, 116, 200, 9, QStringLiteral("Recebi(emos) o bloqueto"), 6);
    d.caixa(0, 126, 90, 24, QStringLiteral("Data"), {});
    d.caixa(90, 126, 220, 24, QStringLiteral("Assinatura do Recebedor"), {});
    d.caixa(310, 126, 90, 24, QStringLiteral("Data"), {});
    d.caixa(400, 126, 318, 24, QStringLiteral("Entregador"), {});
    d.linhaH(0, 150, kLargura);
    d.texto(2, 151, 400, 9,
            QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"), 6);
    const char* motivos[] = {"(  ) Mudou-se",
                             "(  ) Recusado",
                             "(  ) Desconhecido",
                             "(  ) Ausente",
                             "(  ) Não Procurado",
                             "(  ) Endereço insuficiente",
                             "(  ) Não existe n. indicado",
                             "(  ) Falecido",
                             "(  ) Outros(anotar no verso)"};
    for (int i = 0; i < 9; ++i)
        d.texto(2 + (i % 3) * 240, 160 + (i / 3) * 8, 238, 8, QString::fromUtf8(motivos[i]), 5.5);
    report::Shape& corte = band.addLine(0, px(s.altura - 3), px(kLargura));
    corte.PenWidth = 0.1;
    corte.PenColor = Qt::gray;
}

}  // namespace

std::vector<std::pair<int, int>> barrasI25(const QString& digitos, int* modulos) {
    zint_symbol* sym = ZBarcode_Create();
    if (!sym)
        throw ErroBoleto(
            QCoreApplication::translate("BolDesenho", "Sem memória para o código de barras"));
    sym->symbology = BARCODE_C25INTER;
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->border_width = 0;
    const QByteArray d = digitos.toLatin1();
    const int rc =
        ZBarcode_Encode(sym, reinterpret_cast<const unsigned char*>(d.constData()), int(d.size()));
    if (rc >= ZINT_ERROR || ZBarcode_Buffer_Vector(sym, 0) >= ZINT_ERROR) {
        const QString erro = QString::fromLatin1(sym->errtxt);
        ZBarcode_Delete(sym);
        throw ErroBoleto(
            QCoreApplication::translate("BolDesenho", "Código de barras inválido (%1): %2")
                .arg(digitos, erro));
    }
    // The rectangles are in units of the symbol's scale; bring them to whole modules.
    const int largura = sym->width;
    float minX = 1e9f, maxX = -1e9f;
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next) {
        minX = std::min(minX, r->x);
        maxX = std::max(maxX, r->x + r->width);
    }
    const double unidade = largura > 0 ? (maxX - minX) / largura : 1;
    std::vector<std::pair<int, int>> barras;
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        barras.emplace_back(int(std::lround((r->x - minX) / unidade)),
                            int(std::lround(r->width / unidade)));
    ZBarcode_Delete(sym);
    std::sort(barras.begin(), barras.end());
    if (modulos) *modulos = largura;
    return barras;
}

QImage imagemQrCode(const QString& texto) {
    // The BR Code goes in as plain UTF-8: a byte-order mark would be read as part of it.
    const QByteArray utf8 = texto.toUtf8();
    QRcode* q = QRcode_encodeData(int(utf8.size()),
                                  reinterpret_cast<const unsigned char*>(utf8.constData()), 0,
                                  QR_ECLEVEL_M);
    if (!q)
        throw ErroBoleto(
            QCoreApplication::translate("BolDesenho", "Não foi possível gerar o QR Code do PIX"));
    const int n = q->width, total = n + 2;
    QImage img(total, total, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (q->data[y * n + x] & 1) img.setPixel(x + 1, y + 1, qRgb(0, 0, 0));
    QRcode_free(q);
    return img;
}

std::pair<int, double> posicaoCompensacao(const Boleto& b) {
    double y = kMargemTopo;
    int pagina = 0;
    for (int i = 0; i < 4; ++i) {
        const Secao& s = b.secoes[std::size_t(i)];
        if (!s.impressa) continue;
        if (y + s.altura > kAlturaPagina - kMargemTopo + 0.5) {
            ++pagina;
            y = kMargemTopo;
        }
        if (i == 3) return {pagina, y};
        y += s.altura;
    }
    return {pagina, y};
}

std::unique_ptr<report::Report> montarRelatorio(const Boleto& b) {
    auto r = std::make_unique<report::Report>();
    r->Name = QStringLiteral("Boleto");
    r->ReportTitle = b.tituloRelatorio;
    r->setMargins(px(kMargemEsq), px(kMargemTopo), px(794 - kMargemEsq - kLargura),
                  px(kMargemTopo));
    const SecaoBoleto ordem[4] = {SecaoBoleto::Entrega, SecaoBoleto::Recibo, SecaoBoleto::Ficha,
                                  SecaoBoleto::Compensacao};
    const report::BandType tipos[4] = {report::BandType::Title, report::BandType::Detail,
                                       report::BandType::Child, report::BandType::Summary};
    report::Band* detalhe = nullptr;
    for (int i = 0; i < 4; ++i) {
        const Secao& s = b.secao(ordem[i]);
        report::Band& band =
            tipos[i] == report::BandType::Child ? detalhe->addChild() : r->addBand(tipos[i]);
        if (tipos[i] == report::BandType::Detail) detalhe = &band;
        band.Height = px(s.altura);
        band.Visible = s.impressa;
        if (!s.impressa) continue;
        if (ordem[i] == SecaoBoleto::Entrega)
            desenharEntrega(band, s);
        else
            desenharSecao(band, s, ordem[i], b);
    }
    return r;
}

}  // namespace korva::slips
