#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"

#include "documents/reports/Desenho.h"
#include "documents/reports/RomaneioSql.h"
#include "frame/routines/U_KORVA.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Controls.h"
#include "ui_TF_OrdemCompraDetalheRomaneioAbate.h"

namespace korva::documents {

using report::Align;
using report::Band;
using report::BandType;
using report::Report;

TF_OrdemCompraDetalheRomaneioAbate* F_OrdemCompraDetalheRomaneioAbate = nullptr;

namespace {
const QString kMascara = QStringLiteral("#,##0.00");
}

TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(QWidget* owner)
    : TF_Print_Form5(owner), m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheRomaneioAbate>()) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRomaneioAbate"));
    auto* area = new QWidget(Panel1());
    m_ui->setupUi(area);
    setWindowTitle(area->windowTitle());
    QRelatorio.Name = QStringLiteral("QRelatorio");
    QRelatorio.SetSQL(sql::RelatorioRomaneioN());
    Q_Ocorrencias.Name = QStringLiteral("Q_Ocorrencias");
    Q_Ocorrencias.SetSQL(sql::OcorrenciasRomaneioN());
    Q_ResumoAbate.Name = QStringLiteral("Q_ResumoAbate");
    Q_ResumoAbate.SetSQL(sql::ResumoAbateRomaneioN());
    Q_Negociacao.Name = QStringLiteral("Q_Negociacao");
    Q_Negociacao.SetSQL(sql::NegociacaoRomaneioN());
    monta();
}

TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() = default;

void TF_OrdemCompraDetalheRomaneioAbate::abreConsultas(qint64 id) {
    for (db::Query* q : {&QRelatorio, &Q_Ocorrencias, &Q_ResumoAbate, &Q_Negociacao}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_lote_abate")).SetValue(id);
        q->Open();
    }
}

void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(qint64 id) {
    abreConsultas(id);
    m_report->DeviceType = report::Device::Screen;
    Preview(this, *m_report);
}

void TF_OrdemCompraDetalheRomaneioAbate::ppReportBeforePrint() {
    logotipo(*ppImage1);
    ppNomeUsuario->Caption = QStringLiteral("Usuário: ") + frame::RetornaUsuario();
}

TF_OrdemCompraDetalheRomaneioAbate::LegendasNegociacao
TF_OrdemCompraDetalheRomaneioAbate::legendasNegociacao(const QString& descricao,
                                                       const QString& unidade) {
    return {descricao, QStringLiteral("Valor (") + unidade + QStringLiteral(")")};
}

void TF_OrdemCompraDetalheRomaneioAbate::ppTitleBand2BeforePrint() {
    const bool linha = Q_Negociacao.Active() && !Q_Negociacao.IsEmpty();
    const auto l = legendasNegociacao(
        linha ? Q_Negociacao.FieldByName(QStringLiteral("descricao_negociacao")).AsString()
              : QString(),
        linha ? Q_Negociacao.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString() : QString());
    pplblNegociacao->Caption = l.negociacao;
    pplblValorUnitario->Caption = l.valorUnitario;
}

void TF_OrdemCompraDetalheRomaneioAbate::monta() {
    m_report = std::make_unique<Report>();
    Report& r = *m_report;
    r.Name = QStringLiteral("ppReport");
    r.ReportTitle = QStringLiteral("Romaneio Abate");
    r.setMargins(6.35, 6.35, 6.35, 6.35);
    r.setDataSet(&QRelatorio);
    r.TwoPass = true;
    r.BeforePrint = [this](Report&) { ppReportBeforePrint(); };
    const double w = r.bandWidth();

    // Title: logo, title, the lot's header blocks and the column headings.
    Band& t = r.addBand(BandType::Title);
    t.Height = 52;
    ppImage1 = &t.addImage(0, 0, 48, 16);
    ppImage1->Name = QStringLiteral("ppImage1");
    auto& titulo = rotulo(t, w - 90, 2, 90, QStringLiteral("Romaneio Abate"), 16);
    titulo.Alignment = Align::Right;
    t.addLine(0, 17.5, w);
    double y = 19.5;
    auto bloco = [&](double x, double larguraRotulo, double larguraValor, const char* legenda,
                     const char* nome, bool negrito) {
        rotulo(t, x, y, larguraRotulo, QString::fromUtf8(legenda));
        auto& v =
            campo(t, x + larguraRotulo, y, larguraValor, QString::fromLatin1(nome), {}, nullptr, 7);
        v.Font.bold = negrito;
    };
    const std::pair<const char*, const char*> esquerda[] = {
        {"Data Abate", "DATA_ABATE"},
        {"Ordem de Compra", "ID_ORDEM_COMPRA_GADO"},
        {"Lote", "NUMERO_LOTE"},
        {"Sequência", "SEQUENCIA"}};
    const std::pair<const char*, const char*> direita[] = {{"Fornecedor", "NOME_FORNECEDOR"},
                                                           {"Município", "PROCEDENCIA"},
                                                           {"Assessor Pecuário", "NOME_ASSESSOR"},
                                                           {"NF Produtor", "NOTAS_PRODUTOR"},
                                                           {"GTA", "GTAS"}};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i < 4) bloco(0, 24, 40, esquerda[i].first, esquerda[i].second, i == 0);
        bloco(70, 26, w - 96, direita[i].first, direita[i].second, false);
        y += 4.5;
    }
    const std::vector<Coluna> colunas = {
        {QStringLiteral("Seq."), QStringLiteral("SEQUENCIA_ABATE"), 9, {}, true},
        {QStringLiteral("Peso"), QStringLiteral("PESO_CARCACA"), 15, kMascara},
        {QStringLiteral("Sexo"), QStringLiteral("SEXO"), 11, {}},
        {QStringLiteral("Idade"), QStringLiteral("IDADE"), 26, {}},
        {QStringLiteral("Tipificação"), QStringLiteral("TIPIFICACAO"), 25, {}},
        {QStringLiteral("Qualidade"), QStringLiteral("QUALIDADE"), 24, {}},
        {QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO_PESAGEM"), 22, {}},
        {QStringLiteral("Ocorrência"), QStringLiteral("OCORRENCIA"), 13, {}, true},
        {QStringLiteral("Destino"), QStringLiteral("DESTINO"), 21, {}},
        {QStringLiteral("Câmara"), QStringLiteral("CAMARA"), 22, {}},
    };
    t.addLine(0, y + 0.5, w);
    titulos(t, y + 1.5, colunas, 7);
    t.addLine(0, y + 6, w);
    t.Height = y + 7;

    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);

    Band& f = r.addBand(BandType::PageFooter);
    rodape(f, w, QString(), QStringLiteral("dd/mm/yyyy h:nn"), false);
    ppNomeUsuario = static_cast<report::Label*>(f.findElement(QStringLiteral("ppNomeUsuario")));

    // Summary: the weight total, the grid of weights and the three tables.
    Band& s = r.addBand(BandType::Summary);
    s.addLine(0, 0.5, w);
    auto& soma =
        s.addCalc(10, 1, 15, 4, QStringLiteral("PESO_CARCACA"), report::CalcKind::Sum, kMascara);
    soma.Font.size = 6;
    soma.Font.bold = true;
    soma.Alignment = Align::Right;
    y = 7;
    s.addShape(0, y, w, 4.5).BrushColor = QColor(225, 225, 225);
    rotulo(s, 1, y + 0.5, 40, QStringLiteral("Resumo"), 7);
    y += 5.5;
    const double lr = 34, lc = 30, hc = 4.5;
    const char* const colunasGrade[] = {"Propriedade", "Frigorífico", "Quebra", "Peso Carcaça",
                                        "Cabeças"};
    for (int c = 0; c < 5; ++c) {
        auto& l = rotulo(s, lr + c * lc, y, lc, QString::fromUtf8(colunasGrade[c]), 6);
        l.Alignment = Align::Center;
    }
    y += hc;
    struct Linha {
        const char* legenda;
        const char* campos[4];
    };
    const Linha linhas[] = {
        {"Peso Balança", {"PESO_PROPRIEDADE_BRUTO", "PESO_FRIGORIFICO_BRUTO", "QUEBRA", nullptr}},
        {"Peso Liquido",
         {"PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_LIQUIDO", nullptr,
          "PESO_CARCACAS_LIQUIDO"}},
        {"Média Peso Liquido",
         {"MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_QUEBRA", "MEDIA_ABATE"}},
        {"Rendimento/Quebra",
         {"RENDIMENTO_PROPRIEDADE", "RENDIMENTO_FRIGORIFICO", "PERCENTUAL_QUEBRA", nullptr}},
    };
    const double topoGrade = y;
    for (int i = 0; i < 4; ++i) {
        rotulo(s, 0, y + 0.6, lr, QString::fromUtf8(linhas[i].legenda), 6);
        for (int c = 0; c < 4; ++c) {
            s.addShape(lr + c * lc, y, lc, hc);
            if (const char* nome = linhas[i].campos[c]) {
                auto& v = campo(s, lr + c * lc + 1, y + 0.6, lc - 2, QString::fromLatin1(nome),
                                i == 3 ? QString() : kMascara);
                v.Alignment = Align::Right;
            }
        }
        if (i == 3) s.addShape(lr + 4 * lc, y, lc, hc);
        y += hc;
    }
    s.addShape(lr + 4 * lc, topoGrade, lc, 3 * hc);
    auto& cabecas =
        campo(s, lr + 4 * lc, topoGrade + hc, lc, QStringLiteral("CABECAS"), {}, nullptr, 8);
    cabecas.Font.bold = true;
    cabecas.Alignment = Align::Center;
    s.Height = y + 2;

    Band& b1 = s.addChild();
    b1.Height = 1;
    tabela(b1, &Q_Ocorrencias, QStringLiteral("Ocorrências Abate"),
           {{QStringLiteral("Seq."), QStringLiteral("SEQUENCIA_ABATE"), 12, {}},
            {QStringLiteral("Espécie"), QStringLiteral("DESCRICAO_ESPECIE"), 40, {}},
            {QStringLiteral("Ocorrência"), QStringLiteral("CODIGO"), 20, {}},
            {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 60, {}},
            {QStringLiteral("Desconto (Kg)"), QStringLiteral("DESCONTO_QUILOS"), 25, kMascara,
             false, true}});
    Band& b2 = b1.addChild();
    b2.Height = 2;
    tabela(b2, &Q_ResumoAbate, QStringLiteral("Resumo do Abate"),
           {{QStringLiteral("Espécie"), QStringLiteral("DESCRICAO"), 30, {}},
            {QStringLiteral("Destino"), QStringLiteral("DESCRICAO_DESTINO"), 30, {}},
            {QStringLiteral("Classificação"), QStringLiteral("DESCRICAO_CLASSIFICACAO"), 30, {}},
            {QStringLiteral("Idade"), QStringLiteral("DESCRICAO_IDADE"), 30, {}},
            {QStringLiteral("Qualidade"), QStringLiteral("DESCRICAO_QUALIDADE"), 30, {}},
            {QStringLiteral("Cabeças"), QStringLiteral("QUANTIDADE"), 16, QStringLiteral("0"),
             false, true},
            {QStringLiteral("Peso"), QStringLiteral("PESO_LIQUIDO"), 20, kMascara, false, true}});

    Band& b3 = b2.addChild();
    b3.Height = 2;
    Report& n = b3.addSubReport(0);
    n.setDataSet(&Q_Negociacao);
    n.PrintIfEmpty = true;
    const std::vector<Coluna> neg = {
        {QStringLiteral("Espécie"), QStringLiteral("DESCRICAO_ESPECIE"), 24, {}},
        {QStringLiteral("Destino"), QStringLiteral("DESTINO"), 20, {}},
        {QStringLiteral("Cabeças"), QStringLiteral("QUANTIDADE_CABECA"), 11, QStringLiteral("0"),
         false, true},
        {QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO"), 17, kMascara, false, true},
        {QStringLiteral("Ocorrências (Kg)"), QStringLiteral("DESCONTO_PESO"), 15, kMascara, false,
         true},
        {QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO"), 17, kMascara, false, true},
        {QStringLiteral("Valor"), QStringLiteral("VALOR_UNITARIO"), 15, kMascara},
        {QStringLiteral("Total Bruto"), QStringLiteral("VALOR_BRUTO"), 18, kMascara, false, true},
        {QStringLiteral("Funrural"), QStringLiteral("VALOR_FUNRURAL"), 15, kMascara, false, true},
        {QStringLiteral("Fundesa"), QStringLiteral("VALOR_FUNDESA"), 14, kMascara, false, true},
        {QStringLiteral("Valor Líquido"), QStringLiteral("VALOR_LIQUIDO"), 18, kMascara, false,
         true},
    };
    Band& nt = n.addBand(BandType::Title);
    nt.Height = 13;
    nt.addShape(0, 0.5, n.bandWidth(), 4.2).BrushColor = QColor(225, 225, 225);
    pplblNegociacao = &rotulo(nt, 1, 1, 120, QString(), 7);
    pplblNegociacao->Name = QStringLiteral("pplblNegociacao");
    titulos(nt, 5.5, neg);
    double x = 0;
    for (const Coluna& c : neg) {
        if (c.campo == QLatin1String("VALOR_UNITARIO")) {
            pplblValorUnitario = static_cast<report::Label*>(
                nt.findElement(QStringLiteral("titulo_VALOR_UNITARIO")));
            pplblValorUnitario->Name = QStringLiteral("pplblValorUnitario");
        }
        if (c.campo == QLatin1String("VALOR_FUNRURAL") ||
            c.campo == QLatin1String("VALOR_FUNDESA")) {
            auto& sub = campo(nt, x, 9, c.largura,
                              c.campo == QLatin1String("VALOR_FUNRURAL")
                                  ? QStringLiteral("ALIQUOTA_FUNRURAL")
                                  : QStringLiteral("FUNDESA_CABECA"),
                              {}, &Q_Negociacao, 5);
            sub.Alignment = Align::Right;
        }
        x += c.largura + 1;
    }
    nt.BeforePrint = [this](Band&, bool&) { ppTitleBand2BeforePrint(); };
    Band& nd = n.addBand(BandType::Detail);
    nd.Height = 3.8;
    detalhe(nd, neg);
    Band& ns = n.addBand(BandType::Summary);
    ns.Height = 5;
    x = 0;
    for (const Coluna& c : neg) {
        if (c.soma) {
            ns.addLine(x, 0.5, c.largura);
            auto& k = ns.addCalc(x, 1, c.largura, 3.5, c.campo, report::CalcKind::Sum, c.mascara);
            k.Font.size = 6;
            k.Font.bold = true;
            k.Alignment = Align::Right;
        }
        x += c.largura + 1;
    }
}

}  // namespace korva::documents
