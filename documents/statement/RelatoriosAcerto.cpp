#include "documents/statement/RelatoriosAcerto.h"

#include "documents/reports/Desenho.h"
#include "documents/statement/AcertoSql.h"
#include "frame/routines/U_KORVA.h"

namespace korva::documents {

using acerto::Modelo;
using db::Decimal;
using report::Align;
using report::Band;
using report::BandType;
using report::Report;

namespace {

const QString kQtde = QStringLiteral("#,0.0;-#,0.0");
const QString kMoedaA = QStringLiteral("#,0.00;(#,0.00)");
const QString kMoedaB = QStringLiteral("#,0.00;-#,0.00");
const QString kPerc = QStringLiteral("0.00;-0.00; ");  // blank when zero

void reabre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    q.Close();
    for (const auto& [nome, v] : valores)
        if (db::Param* p = q.GetParams().FindParam(QString::fromLatin1(nome))) p->SetValue(v);
    q.Open();
}

QVariant dec(const Decimal& d) {
    return QString::fromStdString(d.toString());
}

Decimal valor(db::Query& q, const char* nome) {
    if (!q.Active() || q.IsEmpty()) return Decimal(0);
    return Decimal::fromFieldOr0(q.FieldByName(QString::fromLatin1(nome)));
}

// Shows or hides the age heading and column of a report.
void colunaIdade(Report& r, bool visivel) {
    for (BandType t : {BandType::Title, BandType::PageHeader, BandType::Detail})
        if (Band* b = r.band(t))
            for (const char* n : {"ID_IDADE", "titulo_ID_IDADE"})
                if (report::Element* e = b->findElement(QString::fromLatin1(n)))
                    e->Visible = visivel;
    for (const auto& g : r.groups())
        if (Band* b = g->header())
            if (report::Element* e = b->findElement(QStringLiteral("titulo_ID_IDADE")))
                e->Visible = visivel;
}

// The fetal weighings of the settled lots as a table in a band after `pai`; returns that band.
Band& tabelaFeto(Band& pai, db::Query* feto) {
    const QString kPeso = QStringLiteral("#,0.000;-#,0.000");
    Band& b = pai.addChild();
    b.Height = 1;
    tabela(b, feto, QStringLiteral("Pesagem Feto"),
           {{QStringLiteral("Sequência Carcaça"), QStringLiteral("SEQUENCIA_ABATE"), 30, {}},
            {QStringLiteral("Peso Líquido"), QStringLiteral("PESO"), 25, kPeso, false, true},
            {QStringLiteral("Tara"), QStringLiteral("TARA"), 25, kPeso},
            {QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO"), 25, kPeso, false, true}});
    return b;
}

}  // namespace

struct RelatoriosAcerto::Elementos {
    report::Image *logoA = nullptr, *logoB = nullptr, *logoContrato = nullptr;
    bool logoCarregadoA = false, logoCarregadoB = false, logoCarregadoContrato = false;
    report::Label *usuarioA = nullptr, *moedaLegenda = nullptr;
    report::DBText *moedaValor = nullptr, *totalGeral = nullptr;
    report::Label *legendaDespesas = nullptr, *legendaFunrural = nullptr,
                  *legendaFundepec = nullptr;
    report::DBText* valorFunrural = nullptr;
    std::vector<report::Element*> bonus, frete;
    report::Shape* reguaTotal = nullptr;
    report::Label* legendaTotalGeral = nullptr;
    Band *contasCabecalho = nullptr, *contasAcerto = nullptr, *contasTodas = nullptr;
    // Per group of B and contract.
    report::Label* fundepecB[2] = {nullptr, nullptr};
    report::Label* adiantamentoB[2] = {nullptr, nullptr};
    report::Label* rateioB[2] = {nullptr, nullptr};
    report::Label* notas[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
};

RelatoriosAcerto::RelatoriosAcerto() : m_el(std::make_unique<Elementos>()) {
    const std::pair<db::Query*, QString> consultas[] = {
        {&Q_Parametros, sql::Parametros()},
        {&Q_Parametro_Compra, sql::ParametroCompra()},
        {&Q_RelatorioA, sql::RelatorioA()},
        {&Q_RelatorioB, sql::RelatorioB()},
        {&Q_RelatorioContrato, sql::RelatorioContrato()},
        {&Q_AcertoFormaPagamento, sql::AcertoFormaPagamento()},
        {&Q_PesagemFeto, sql::PesagemFeto()},
        {&Q_ResumoQualidadeB, sql::ResumoQualidade()},
        {&Q_ResumoIdadeB, sql::ResumoIdade()},
        {&Q_NotasProdutor, sql::NotasProdutor()},
        {&Q_ContasBancariasEntidade, sql::ContasBancariasEntidade()},
        {&Q_AcertoContasBancarias, sql::AcertoContasBancarias()},
        {&Q_AllContasBancarias2, sql::ContasBancariasEntidade()},
    };
    for (const auto& [q, texto] : consultas) q->SetSQL(texto);
    montaA();
    montaB(false);
    montaB(true);
}

RelatoriosAcerto::~RelatoriosAcerto() = default;

QString RelatoriosAcerto::layoutAcerto() const {
    return Q_Parametros.Active() && !Q_Parametros.IsEmpty()
               ? Q_Parametros.FieldByName(QStringLiteral("LAYOUT_ACERTO")).AsString()
               : QString();
}

std::optional<Modelo> RelatoriosAcerto::AbreRelatorio(const EntradaAcerto& e) {
    m_entrada = e;
    for (db::Query* q :
         {&Q_ContasBancariasEntidade, &Q_AcertoContasBancarias, &Q_AllContasBancarias2})
        q->Close();
    reabre(Q_Parametros, {{"ID_ORDEM_COMPRA_GADO", e.ordem}});
    reabre(Q_Parametro_Compra,
           {{"CODIGO_EMPRESA",
             Q_Parametros.IsEmpty()
                 ? QVariant()
                 : Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    const std::optional<Modelo> m = acerto::modeloAcerto(e.possuiContrato, layoutAcerto());
    if (!m) return m;
    // Layout C covers every lot of the order, whatever was chosen.
    const bool filtra = acerto::layoutC(layoutAcerto()) ? false : e.filtraLotes;
    const std::initializer_list<std::pair<const char*, QVariant>> p = {
        {"ID_ORDEM_COMPRA_GADO", e.ordem},
        {"FILTRA_LOTE_ABATE", filtra ? 1 : 0},
        {"ADIANTAMENTO", dec(e.adiantamento)},
        {"INFORMA_ADTO", e.informaAdiantamento ? 1 : 0},
        {"IMPRIME_RECIBO_UNICO", e.reciboUnico ? 1 : 0},
        {"GRAXARIA", e.graxaria ? 1 : 0},
        {"ALIQUOTA_FUNRURAL", dec(e.aliquotaFunrural)}};
    if (*m == Modelo::A) {
        reabre(Q_RelatorioA, p);
        m_el->totalGeral->DisplayFormat = acerto::mascaraMoeda(
            Q_RelatorioA.IsEmpty()
                ? QString()
                : Q_RelatorioA.FieldByName(QStringLiteral("DESCRICAO_MOEDA")).AsString());
        reabre(Q_AcertoFormaPagamento,
               {{"ID_ORDEM_COMPRA_GADO", e.ordem}, {"FILTRA_LOTE_ABATE", e.filtraLotes ? 1 : 0}});
    } else {
        reabre(dados(*m), p);
    }
    return m;
}

Report& RelatoriosAcerto::relatorio(Modelo m) {
    return m == Modelo::A ? *m_a : m == Modelo::Contrato ? *m_contrato : *m_b;
}

db::Query& RelatoriosAcerto::dados(Modelo m) {
    return m == Modelo::A          ? Q_RelatorioA
           : m == Modelo::Contrato ? Q_RelatorioContrato
                                   : Q_RelatorioB;
}

void RelatoriosAcerto::carregaLogo(report::Image* img) {
    try {
        if (auto logo = frame::CarregaLogotipoEmpresa()) img->Picture = *logo;
    } catch (const std::exception&) {
        img->clear();
    }
}

// ---------------------------------------------------------------- layout A

void RelatoriosAcerto::ppRelatorioABeforePrint() {
    Elementos& el = *m_el;
    colunaIdade(*m_a, VerificaAgruparPorIdade && VerificaAgruparPorIdade());
    if (el.logoA->Visible && !el.logoCarregadoA) {
        el.logoCarregadoA = true;
        carregaLogo(el.logoA);
    }
    el.usuarioA->Caption = frame::RetornaUsuario();
    const bool moeda =
        acerto::mostraMoeda(frame::BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")));
    el.moedaLegenda->Visible = el.moedaValor->Visible = moeda;
    el.contasCabecalho->Visible = el.contasAcerto->Visible = el.contasTodas->Visible = false;
    const QVariant pecuarista =
        Q_RelatorioA.IsEmpty() ? QVariant()
                               : Q_RelatorioA.FieldByName(QStringLiteral("ID_PECUARISTA")).Value();
    if (m_entrada.imprimirContasBancarias) {
        reabre(Q_ContasBancariasEntidade, {{"ID_ENTIDADE", pecuarista}});
        el.contasCabecalho->Visible = true;
    } else if (!Q_Parametro_Compra.IsEmpty() &&
               Q_Parametro_Compra.FieldByName(QStringLiteral("CONTA_BANCARIA_FAVORECIDO"))
                       .AsInteger() == 1) {
        reabre(Q_AcertoContasBancarias, {{"ID_ORDEM_COMPRA_GADO", m_entrada.ordem}});
        if (!Q_AcertoContasBancarias.IsEmpty()) {
            el.contasAcerto->Visible = true;
        } else {
            reabre(Q_AllContasBancarias2, {{"ID_ENTIDADE", pecuarista}});
            el.contasTodas->Visible = true;
        }
    }
}

void RelatoriosAcerto::ppSummaryBand1BeforePrint() {
    Elementos& el = *m_el;
    reabre(Q_PesagemFeto,
           {{"ID_LOTE_ABATE",
             Q_RelatorioA.IsEmpty()
                 ? QVariant()
                 : Q_RelatorioA.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value()}});
    auto param = [&](const char* nome) {
        return Q_Parametros.IsEmpty() ? QVariant()
                                      : Q_Parametros.FieldByName(QString::fromLatin1(nome)).Value();
    };
    el.legendaDespesas->Caption =
        acerto::legendaDespesas(param("DIGITA_FUNRURAL_ORDEM_COMPRA").toInt());
    el.legendaFunrural->Caption = param("DESCRICAO_FUNRURAL").toString();
    el.legendaFundepec->Caption = acerto::legendaFundepecA(
        param("DESCRICAO_CAMPO_FUNDEPEC").toString(), valor(Q_RelatorioA, "VALOR_FUNDESA"));
    const bool bonus = valor(Q_RelatorioA, "PROGRAMA_BONUS") == Decimal(1);
    for (report::Element* e : el.bonus) e->Visible = bonus;
    el.reguaTotal->Visible = el.legendaTotalGeral->Visible = bonus;
    const bool inss = valor(Q_RelatorioA, "IMPRIME_INSS") == Decimal(1);
    el.legendaFunrural->Visible = el.valorFunrural->Visible = inss;
    const bool frete = param("IMPR_FRETE_COMISS_DESPESA_GTA").toInt() == 1;
    for (report::Element* e : el.frete) e->Visible = frete;
}

void RelatoriosAcerto::montaA() {
    m_a = std::make_unique<Report>();
    Report& r = *m_a;
    Elementos& el = *m_el;
    r.Name = QStringLiteral("ppRelatorioA");
    r.ReportTitle = QStringLiteral("Acerto");
    r.setMargins(8, 8, 8, 8);
    r.setDataSet(&Q_RelatorioA);
    r.TwoPass = true;
    r.BeforePrint = [this](Report&) { ppRelatorioABeforePrint(); };
    const double w = r.bandWidth();

    Band& h = r.addBand(BandType::PageHeader);
    el.logoA = &h.addImage(0, 0, 40, 14);
    rotulo(h, w - 60, 2, 60, QStringLiteral("Acerto"), 14).Alignment = Align::Right;
    h.addLine(0, 15, w);
    double y = 16.5;
    auto par = [&](double x, double lw, double vw, const char* legenda, const char* nome,
                   const QString& mascara = {}) -> std::pair<report::Label*, report::DBText*> {
        auto* l = &rotulo(h, x, y, lw, QString::fromUtf8(legenda));
        auto* v = &campo(h, x + lw, y, vw, QString::fromLatin1(nome), mascara, nullptr, 7);
        v->Alignment = Align::Left;
        return {l, v};
    };
    par(0, 28, 30, "Ordem Compra:", "ID_ORDEM_COMPRA_GADO");
    par(70, 12, 50, "Lote:", "NUMERO_LOTE");
    par(140, 12, 40, "Data:", "DATA_INICIO", QStringLiteral("dd/mm/yyyy"));
    y += 4.2;
    par(0, 28, 100, "Assessor Pecuário:", "ASSESSOR");
    par(140, 12, 40, "Hora:", "DATA_INICIO", QStringLiteral("hh:nn:ss"));
    y += 4.2;
    par(0, 28, 100, "Pecuarista:", "PECUARISTA");
    std::tie(el.moedaLegenda, el.moedaValor) = par(140, 14, 38, "Moneda:", "DESCRICAO_MOEDA");
    y += 4.2;
    par(0, 28, 70, "Propriedade:", "PROPRIEDADE_RURAL");
    par(100, 14, 40, "Cidade:", "CIDADE");
    par(156, 8, 30, "UF:", "NOMEUF");
    y += 5;
    h.addLine(0, y, w);
    const std::vector<Coluna> colunas = {
        {QStringLiteral("Espécie"), QStringLiteral("ESPECIE PESAGEM"), 20, {}},
        {QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 22, {}},
        {QStringLiteral("Tipificação"), QStringLiteral("TIPIFICACAO_NORMAL"), 20, {}},
        {QStringLiteral("Qualidade"), QStringLiteral("DESCRICAO"), 18, {}},
        {QStringLiteral("Idade"), QStringLiteral("ID_IDADE"), 14, {}},
        {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 10, kQtde},
        {QStringLiteral("Desconto(%)"), QStringLiteral("DESCONTO EFETUADO"), 14,
         QStringLiteral("##,###,###,##0.00")},
        {QStringLiteral("Bruto"), QStringLiteral("PESO"), 16, QStringLiteral("##,###,##0.00")},
        {QStringLiteral("Líquido"), QStringLiteral("PESO_LIQUIDO"), 16,
         QStringLiteral("##,###,###,##0.00")},
        {QStringLiteral("Unitário"), QStringLiteral("VALOR_UNITARIO"), 14, kMoedaA},
        {QStringLiteral("Total"), QStringLiteral("TOTAL"), 19, QStringLiteral(",#0.00##")},
    };
    titulos(h, y + 0.8, colunas, 6);
    h.addLine(0, y + 5, w);
    h.Height = y + 6;

    // The rancher's accounts in the header block of the first page.
    Band& t = r.addBand(BandType::Title);
    t.Height = 0.5;
    el.contasCabecalho = &t.addChild();
    el.contasCabecalho->Height = 1;
    {
        Report& c = el.contasCabecalho->addSubReport(0);
        c.setDataSet(&Q_ContasBancariasEntidade);
        Band& ct = c.addBand(BandType::Title);
        ct.Height = 4.5;
        rotulo(ct, 0, 0.5, 60, QStringLiteral("CONTAS BANCÁRIAS"), 7);
        Band& cd = c.addBand(BandType::Detail);
        cd.Height = 3.8;
        rotulo(cd, 0, 0.3, 12, QStringLiteral("Banco:"), 6);
        campo(cd, 12, 0.3, 60, QStringLiteral("BANCO"));
        rotulo(cd, 75, 0.3, 14, QStringLiteral("Agência:"), 6);
        campo(cd, 89, 0.3, 25, QStringLiteral("AGENCIA_DV"));
        rotulo(cd, 118, 0.3, 24, QStringLiteral("Conta Corrente:"), 6);
        campo(cd, 142, 0.3, 40, QStringLiteral("CONTA_DV"));
    }

    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);

    Band& f = r.addBand(BandType::PageFooter);
    rodape(f, w, QString(), QStringLiteral("dd/mm/yyyy hh:nn:ss"), false);
    el.usuarioA = static_cast<report::Label*>(f.findElement(QStringLiteral("ppNomeUsuario")));

    // Summary.
    Band& s = r.addBand(BandType::Summary);
    s.BeforePrint = [this](Band&, bool&) { ppSummaryBand1BeforePrint(); };
    s.addLine(0, 0.5, w);
    rotulo(s, 0, 1.2, 30, QStringLiteral("Totais"), 7);
    const double xQtde = 20 + 22 + 20 + 18 + 14 + 5;
    campo(s, xQtde, 1.2, 10, QStringLiteral("QUANTIDADE_TOTAL"), kQtde).Font.bold = true;
    auto& somaPeso = s.addCalc(xQtde + 26, 1.2, 16, 3.5, QStringLiteral("PESO"),
                               report::CalcKind::Sum, QStringLiteral(",#0.00##"));
    auto& somaLiq = s.addCalc(xQtde + 43, 1.2, 16, 3.5, QStringLiteral("PESO_LIQUIDO"),
                              report::CalcKind::Sum, QStringLiteral(",#0.00##"));
    for (auto* k : {&somaPeso, &somaLiq}) {
        k->Font.size = 6;
        k->Font.bold = true;
        k->Alignment = Align::Right;
    }
    campo(s, xQtde + 60, 1.2, 14, QStringLiteral("VALOR_UNITARIO_MEDIO"),
          QStringLiteral(",#0.00##"))
        .Font.bold = true;
    el.totalGeral = &campo(s, xQtde + 75, 1.2, w - xQtde - 75, QStringLiteral("TOTAL_GERAL"),
                           QStringLiteral(",#0.00##"));
    el.totalGeral->Font.bold = true;
    s.Height = 6;

    Band& feto = tabelaFeto(s, &Q_PesagemFeto);

    Band& v = feto.addChild();
    y = 1;
    auto linhaValor = [&](double x, const QString& legenda, const char* nome,
                          const char* perc = nullptr) -> std::vector<report::Element*> {
        std::vector<report::Element*> es;
        es.push_back(&rotulo(v, x, y, 32, legenda, 6));
        if (perc) {
            es.push_back(&campo(v, x + 32, y, 12, QString::fromLatin1(perc), kMoedaA));
            es.push_back(&rotulo(v, x + 45, y, 4, QStringLiteral("%"), 6));
        }
        es.push_back(&campo(v, x + 50, y, 24, QString::fromLatin1(nome), kMoedaA));
        return es;
    };
    for (const auto& [legenda, nome, perc] :
         {std::tuple{"Bônus Fidelidade", "VALOR_BONUS_FIDELIDADE", "PERC_BONUS_FIDELIDADE"},
          std::tuple{"Bônus U.E.", "VALOR_BONUS_UE", "PERC_BONUS_UE"},
          std::tuple{"Bônus Qualidade", "VALOR_BONUS_QUALIDADE", "PERC_BONUS_QUALIDADE"}}) {
        for (report::Element* e : linhaValor(0, QString::fromUtf8(legenda), nome, perc))
            el.bonus.push_back(e);
        y += 4;
    }
    double yDeducoes = 1;
    std::swap(y, yDeducoes);
    auto deducao = [&](const QString& legenda, const char* nome) {
        auto es = linhaValor(110, legenda, nome);
        y += 4;
        return es;
    };
    deducao(QStringLiteral("IRRF"), "VALOR_IRRF");
    deducao(QStringLiteral("CSLL"), "VALOR_CSLL");
    el.legendaDespesas =
        static_cast<report::Label*>(deducao(QStringLiteral("Despesas"), "DESPESAS")[0]);
    deducao(QStringLiteral("Adiantamento"), "VALOR_ADIANTAMENTO");
    {
        auto es = deducao(QStringLiteral("Funrural"), "VALOR_FUNRURAL");
        el.legendaFunrural = static_cast<report::Label*>(es[0]);
        el.valorFunrural = static_cast<report::DBText*>(es[1]);
    }
    el.legendaFundepec =
        static_cast<report::Label*>(deducao(QStringLiteral("Fundepec"), "VALOR_FUNDEPEC")[0]);
    deducao(QStringLiteral("Fundeinfra"), "VALOR_FUNDEINFRA");
    std::swap(y, yDeducoes);
    y = std::max(y, 13.0) + 1;
    for (const auto& [legenda, nome] :
         {std::pair{"Valor Frete", "VALOR_FRETE"}, std::pair{"Valor GTA", "VALOR_GTA"},
          std::pair{"Valor Comissão", "VALOR_COMISSAO"}}) {
        for (report::Element* e : linhaValor(0, QString::fromUtf8(legenda), nome))
            el.frete.push_back(e);
        y += 4;
    }
    y = std::max(y, yDeducoes) + 1;
    el.reguaTotal = &v.addLine(110, y, 74);
    el.legendaTotalGeral = &rotulo(v, 110, y + 0.8, 32, QStringLiteral("Total Geral"), 7);
    campo(v, 160, y + 0.8, 24, QStringLiteral("VALOR_TOTAL_GERAL"), kMoedaA, nullptr, 7).Font.bold =
        true;
    y += 6;
    rotulo(v, 0, y, 26, QStringLiteral("Vencimento(s):"), 6);
    auto& venc =
        v.addDBMemo(26, y, w - 26, 4, QStringLiteral("VENCIMENTO"), &Q_AcertoFormaPagamento);
    venc.Font.size = 6;
    y += 5;
    rotulo(v, 0, y, 26, QStringLiteral("Observações:"), 6);
    auto& obs = v.addDBMemo(26, y, w - 26, 4, QStringLiteral("OBSERVACOES_ACERTO"));
    obs.Font.size = 6;
    v.Height = y + 5;

    const std::vector<Coluna> contas = {
        {QStringLiteral(""), QStringLiteral("CODIGO_BANCO"), 10, {}},
        {QStringLiteral("Banco"), QStringLiteral("NOME_BANCO"), 36, {}},
        {QStringLiteral("Agência"), QStringLiteral("AGENCIA"), 14, {}},
        {QStringLiteral("DV"), QStringLiteral("DIGITO_AGENCIA"), 6, {}},
        {QStringLiteral("Conta"), QStringLiteral("CONTA"), 20, {}},
        {QStringLiteral("DV"), QStringLiteral("DIGITO_CONTA"), 6, {}},
        {QStringLiteral("Tipo"), QStringLiteral("TIPO"), 16, {}},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), 48, {}},
        {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 28, {}},
    };
    el.contasAcerto = &v.addChild();
    el.contasAcerto->Height = 1;
    tabela(*el.contasAcerto, &Q_AcertoContasBancarias, QStringLiteral("Contas Bancárias:  SR5"),
           contas);
    el.contasTodas = &el.contasAcerto->addChild();
    el.contasTodas->Height = 1;
    tabela(*el.contasTodas, &Q_AllContasBancarias2, QStringLiteral("Contas Bancárias:  SR2"),
           contas);
}

// ---------------------------------------------------------------- layouts B, C and contract

void RelatoriosAcerto::ppGroupFooterBand1BeforePrint(bool contrato) {
    db::Query& q = contrato ? Q_RelatorioContrato : Q_RelatorioB;
    Elementos& el = *m_el;
    const int i = contrato ? 1 : 0;
    reabre(Q_ResumoQualidadeB,
           {{"ORDEM_COMPRA", m_entrada.ordem},
            {"SEQUENCIA", q.FieldByName(QStringLiteral("SEQUENCIA")).Value()},
            {"FILTRA_LOTE_ABATE",
             acerto::layoutC(layoutAcerto()) ? 0 : (m_entrada.filtraLotes ? 1 : 0)}});
    reabre(Q_ResumoIdadeB,
           {{"ORDEM_COMPRA", m_entrada.ordem},
            {"SEQUENCIA", q.FieldByName(QStringLiteral("SEQUENCIA")).Value()},
            {"FILTRA_LOTE_ABATE",
             acerto::layoutC(layoutAcerto()) ? 0 : (m_entrada.filtraLotes ? 1 : 0)}});
    reabre(Q_PesagemFeto,
           {{"ID_LOTE_ABATE", q.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value()}});
    el.fundepecB[i]->Caption = acerto::legendaFundepec(valor(q, "valor_fundesa"));
    // Each page deducts its share of what belongs to the whole order, and says so.
    const bool rateado = valor(q, "ADIANTAMENTO_RATEADO") == Decimal(1);
    el.adiantamentoB[i]->Caption = acerto::legendaAdiantamento(rateado);
    el.rateioB[i]->Caption =
        rateado ? acerto::textoRateio(valor(q, "ADIANTAMENTO_ORDEM"), valor(q, "FUNDEPEC_ORDEM"),
                                      valor(q, "FUNDEINFRA_ORDEM"))
                : QString();
    const bool c = acerto::layoutC(layoutAcerto());
    for (report::Label* l : el.notas[i]) l->Visible = c;
    if (c) {
        reabre(Q_NotasProdutor, {{"ID_ORDEM_COMPRA_GADO", m_entrada.ordem}});
        const auto b = acerto::blocoNotasProdutor(
            Q_NotasProdutor.FieldByName(QStringLiteral("NOTAS")).AsString(),
            Decimal::fromField(Q_NotasProdutor.FieldByName(QStringLiteral("VALOR_NOTAS"))),
            valor(q, "VALOR_TOTAL_BRUTO"));
        el.notas[i][0]->Caption = b.notas;
        el.notas[i][1]->Caption = b.valorNotas;
        el.notas[i][2]->Caption = b.complemento;
    }
}

void RelatoriosAcerto::montaB(bool contrato) {
    auto rel = std::make_unique<Report>();
    Report& r = *rel;
    Elementos& el = *m_el;
    const int i = contrato ? 1 : 0;
    db::Query& q = contrato ? Q_RelatorioContrato : Q_RelatorioB;
    r.Name = contrato ? QStringLiteral("ppRelatorioContrato") : QStringLiteral("ppRelatorioB");
    r.ReportTitle = QStringLiteral("Acerto");
    if (contrato) r.setOrientation(report::Orientation::Landscape);
    r.setMargins(8, 8, 8, 8);
    r.setDataSet(&q);
    r.TwoPass = true;
    report::Image*& logo = contrato ? el.logoContrato : el.logoB;
    bool& carregado = contrato ? el.logoCarregadoContrato : el.logoCarregadoB;
    r.BeforePrint = [this, &r, &logo, &carregado](Report&) {
        colunaIdade(r, VerificaAgruparPorIdade && VerificaAgruparPorIdade());
        if (!carregado) {
            carregado = true;
            carregaLogo(logo);
        }
    };
    const double w = r.bandWidth();

    Band& t = r.addBand(BandType::Title);
    t.Height = 16;
    logo = &t.addImage(0, 0, 40, 14);
    rotulo(t, w - 60, 2, 60, QStringLiteral("Acerto"), 14).Alignment = Align::Right;

    std::vector<Coluna> colunas;
    if (contrato) {
        colunas = {
            {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 18, {}},
            {QStringLiteral("Faixa de Pesagem"), QStringLiteral("FAIXA_PESAGEM"), 20, {}},
            {QStringLiteral("Destino"), QStringLiteral("TIPIFICACAO"), 16, {}},
            {QStringLiteral("Qualidade"), QStringLiteral("QUALIDADE"), 15, {}},
            {QStringLiteral("Idade"), QStringLiteral("ID_IDADE"), 12, {}},
            {QStringLiteral("Habilitação"), QStringLiteral("HABILITACAO"), 12, {}},
            {QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 16, {}},
            {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 9, kQtde},
            {QStringLiteral("Líquido"), QStringLiteral("PESO_LIQUIDO"), 14, kMoedaB},
            {QStringLiteral("@ Total"), QStringLiteral("ARROBA"), 12, kMoedaB},
            {QStringLiteral("@ Média"), QStringLiteral("ARROBA_MEDIA"), 10, kMoedaB},
            {QStringLiteral("Valor Base"), QStringLiteral("VALOR_BASE"), 14,
             QStringLiteral("#,0.0000;-#,0.0000")},
            {QStringLiteral("Bônus/Desconto"), QStringLiteral("VALOR_BONUS_DESCONTO"), 14, kMoedaB},
            {QStringLiteral(""), QStringLiteral("UNIDADE_BONUS_DESCONTO"), 5, {}},
            {QStringLiteral("(+) Habilitação"), QStringLiteral("ACRESCIMO_HABILITACAO"), 14,
             kMoedaB},
            {QStringLiteral(""), QStringLiteral("UNIDADE_ACRESCIMO_HABILITACAO"), 5, {}},
            {QStringLiteral("Negociado"), QStringLiteral("VALOR_NEGOCIADO"), 13, kMoedaB},
            {QStringLiteral("(-) Destino"), QStringLiteral("DESCONTO_TIPIFICACAO"), 12, kMoedaB},
            {QStringLiteral(""), QStringLiteral("UNIDADE_DESCONTO_TIPIFICACAO"), 4, {}},
            {QStringLiteral("Valor Acerto"), QStringLiteral("VALOR_ACERTO"), 14, kMoedaB},
            {QStringLiteral("Valor Total"), QStringLiteral("VALOR_TOTAL"), 17, kMoedaB}};
    } else {
        colunas = {
            {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 14, {}},
            {QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 18, {}},
            {QStringLiteral("% Desc."), QStringLiteral("PERCENTUAL_DESCONTO"), 9, kPerc},
            {QStringLiteral("Destino"), QStringLiteral("TIPIFICACAO"), 15, {}},
            {QStringLiteral("% Desc."), QStringLiteral("PERC_DESCONTO_DESTINO"), 9, kPerc},
            {QStringLiteral("Qualidade"), QStringLiteral("QUALIDADE"), 14, {}},
            {QStringLiteral("% Desc."), QStringLiteral("PERC_DESCONTO_QUALIDADE_DEST"), 9, kPerc},
            {QStringLiteral("Idade"), QStringLiteral("ID_IDADE"), 11, {}},
            {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 9, kQtde},
            {QStringLiteral("Líquido"), QStringLiteral("PESO_LIQUIDO"), 15, kMoedaB},
            {QStringLiteral("@ Total"), QStringLiteral("ARROBA"), 12, kMoedaB},
            {QStringLiteral("@ Média"), QStringLiteral("ARROBA_MEDIA"), 10, kMoedaB},
            {QStringLiteral("Unitário"), QStringLiteral("VALOR_UNITARIO"), 13,
             QStringLiteral("#,0.0000;-#,0.0000")},
            {QStringLiteral("Total"), QStringLiteral("VALOR_TOTAL"), 16, kMoedaB}};
    }
    auto xDe = [&](const char* nome) {
        double x = 0;
        for (const Coluna& c : colunas) {
            if (c.campo == QLatin1String(nome)) return x;
            x += c.largura + 1;
        }
        return x;
    };
    auto larguraDe = [&](const char* nome) {
        for (const Coluna& c : colunas)
            if (c.campo == QLatin1String(nome)) return c.largura;
        return 10.0;
    };

    auto& g = r.addGroup(QStringLiteral("SEQUENCIA"));
    g.NewPage = true;
    Band& gh = g.Header();
    double y = 1;
    auto par = [&](double x, double lw, double vw, const char* legenda, const char* nome,
                   const QString& mascara = {}) {
        rotulo(gh, x, y, lw, QString::fromUtf8(legenda));
        campo(gh, x + lw, y, vw, QString::fromLatin1(nome), mascara, nullptr, 7).Alignment =
            Align::Left;
    };
    par(0, 28, 30, "Ordem Compra:", "ID_ORDEM_COMPRA_GADO");
    par(w - 70, 30, 40, "Lote / Sequencia:", "LOTE");
    y += 4.2;
    par(0, 28, 100, "Assessor Pecuário:", "ASSESSOR");
    par(w - 70, 30, 40, "UF:", "UF");
    y += 4.2;
    par(0, 28, 100, "Pecuarista:", "PECUARISTA");
    par(w - 70, 30, 40, "Hora:", "HORA");
    y += 4.2;
    par(0, 28, 100, "Propriedade:", "PROPRIEDADE");
    par(w - 70, 30, 40, "Data:", "DATA_ABATE", QStringLiteral("dd/mm/yyyy"));
    y += 4.2;
    par(0, 28, 100, "Cidade:", "CIDADE");
    y += 5;
    gh.addLine(0, y, w);
    titulos(gh, y + 0.8, colunas, 6);
    gh.addLine(0, y + 5, w);
    gh.Height = y + 6;

    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);

    Band& gf = g.Footer();
    gf.BeforePrint = [this, contrato](Band&, bool&) { ppGroupFooterBand1BeforePrint(contrato); };
    gf.addLine(0, 0.5, w);
    for (const char* nome : {"QUANTIDADE", "PESO_LIQUIDO", "ARROBA", "VALOR_TOTAL"}) {
        auto& k = gf.addCalc(
            xDe(nome), 1, larguraDe(nome), 3.5, QString::fromLatin1(nome), report::CalcKind::Sum,
            QString::fromLatin1(nome) == QLatin1String("QUANTIDADE") ? kQtde : kMoedaB);
        k.Font.size = 6;
        k.Font.bold = true;
        k.Alignment = Align::Right;
    }
    campo(gf, xDe("ARROBA_MEDIA"), 1, larguraDe("ARROBA_MEDIA"), QStringLiteral("TOTAL_ARROBA"),
          kMoedaB)
        .Font.bold = true;
    if (contrato) {
        for (const auto& [coluna, media] :
             {std::pair{"VALOR_BASE", "MEDIA_VALOR_BASE"},
              std::pair{"VALOR_BONUS_DESCONTO", "MEDIA_VALOR_BONUS_DESCONTO"},
              std::pair{"ACRESCIMO_HABILITACAO", "MEDIA_ACRESCIMO_HABILITACAO"},
              std::pair{"VALOR_NEGOCIADO", "MEDIA_VALOR_NEGOCIADO"}})
            campo(gf, xDe(coluna), 1, larguraDe(coluna), QString::fromLatin1(media), kMoedaB)
                .Font.bold = true;
    } else {
        campo(gf, xDe("VALOR_UNITARIO"), 1, larguraDe("VALOR_UNITARIO"),
              QStringLiteral("MEDIA_VALOR_UNITARIO"), QStringLiteral("#,0.0000;-#,0.0000"))
            .Font.bold = true;
    }
    y = 6;
    for (int k = 0; k < 3; ++k) {
        el.notas[i][k] = &rotulo(gf, 0, y, 150, QString(), 6, k == 2);
        y += 3.8;
    }
    const double xv = w - 70;
    double yv = 6;
    auto valorB = [&](const QString& legenda, const char* nome) -> report::Label* {
        auto* l = &rotulo(gf, xv, yv, 34, legenda, 7);
        campo(gf, xv + 34, yv, 36, QString::fromLatin1(nome), kMoedaB, nullptr, 7);
        yv += 4.2;
        return l;
    };
    el.adiantamentoB[i] = valorB(QStringLiteral("Adiantamento"), "ADIANTAMENTO");
    valorB(QStringLiteral("Funrural:"), "FUNRURAL");
    el.fundepecB[i] = valorB(QStringLiteral("FundePec:"), "VALOR_FUNDEPEC");
    valorB(QStringLiteral("FundeInfra"), "VALOR_FUNDEINFRA");
    valorB(QStringLiteral("Valor Líquido:"), "VALOR_LIQUIDO")->Font.size = 8;
    el.rateioB[i] = &rotulo(gf, xv, yv, 70, QString(), 5);
    el.rateioB[i]->WordWrap = true;
    el.rateioB[i]->Height = 7;
    yv += 7.5;
    gf.Height = std::max(y, yv) + 1;

    Band& feto = tabelaFeto(gf, &Q_PesagemFeto);
    Band& qualidade = feto.addChild();
    qualidade.Height = 1;
    Report& rq = tabela(
        qualidade, &Q_ResumoQualidadeB, QStringLiteral("Resumo por Acabamento de Carcaça"),
        {{QStringLiteral("Qualidade"), QStringLiteral("QUALIDADE"), 40, {}},
         {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 14, kQtde, false, true},
         {QStringLiteral("%"), QStringLiteral("PERCENTUAL"), 10, QStringLiteral("0")},
         {QStringLiteral("Líquido"), QStringLiteral("PESO_LIQUIDO"), 20, kMoedaB, false, true},
         {QStringLiteral("Média kg"), QStringLiteral("MEDIA_KG"), 16, kMoedaB},
         {QStringLiteral("Média @"), QStringLiteral("MEDIA_ARROBA"), 16, kMoedaB}});
    // The age summary prints in the quality summary's summary band.
    Band& idade = rq.band(BandType::Summary)->addChild();
    idade.Height = 1;
    tabela(idade, &Q_ResumoIdadeB, QStringLiteral("Resumo por Idade do Animal"),
           {{QStringLiteral("Idade"), QStringLiteral("IDADE"), 40, {}},
            {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 14, kQtde, false, true},
            {QStringLiteral("Líquido"), QStringLiteral("PESO_LIQUIDO"), 20, kMoedaB, false, true},
            {QStringLiteral("Média kg"), QStringLiteral("MEDIA_KG"), 16, kMoedaB},
            {QStringLiteral("Média @"), QStringLiteral("MEDIA_ARROBA"), 16, kMoedaB}});

    Band& f = r.addBand(BandType::PageFooter);
    rodape(f, w, QString(), QStringLiteral("dd/mm/yyyy hh:nn"), true);
    auto* usuario = static_cast<report::Label*>(f.findElement(QStringLiteral("ppNomeUsuario")));
    f.BeforePrint = [usuario, &q](Band&, bool&) {
        usuario->Caption = q.Active() && !q.IsEmpty()
                               ? q.FieldByName(QStringLiteral("USER")).AsString()
                               : QString();
    };

    Band& s = r.addBand(BandType::Summary);
    s.Height = 10;
    rotulo(s, 0, 1, 22, QStringLiteral("Vencimento:"), 7);
    campo(s, 22, 1, 40, QStringLiteral("VENCIMENTO"), QStringLiteral("dd/mm/yyyy"), nullptr, 7)
        .Alignment = Align::Left;
    rotulo(s, 0, 5.5, 22, QStringLiteral("Observações:"), 7);
    s.addDBMemo(22, 5.5, w - 22, 4, QStringLiteral("OBSERVACAO")).Font.size = 7;

    (contrato ? m_contrato : m_b) = std::move(rel);
}

}  // namespace korva::documents
