/*
 * Builds and feeds the slaughter romaneio. The constructor gives three queries their SQL and lays
 * the whole report out once; Abre then opens the queries for a set of lots, and the report is
 * printed from them. The carcass list drives the main report, while each summary query drives a
 * sub-report hung below the total line. What depends on the moment of printing, the user name and
 * the logo, is filled in by BeforePrint callbacks through pointers that monta keeps.
 */
#include "documents/reports/RomaneioAbateH.h"

#include "documents/reports/Desenho.h"
#include "documents/reports/RomaneioSql.h"
#include "frame/routines/U_KORVA.h"
#include "platform/report/ReportPages.h"

namespace korva::documents {

using report::Align;
using report::Band;
using report::BandType;
using report::Report;

namespace {
const QString kPeso = QStringLiteral("##,###,##0.00");
const QString kQuantidade = QStringLiteral("#,0.0;-#,0.0");
const QString kMedia = QStringLiteral("#,0.00;-#,0.00");

// Closes the query before binding, so that Open runs it again with the new lots. The three
// statements are expected to share the same three parameter names, which lets one function serve
// them all.
void parametros(db::Query& q, const LotesRomaneio& l) {
    q.Close();
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(l.ordem);
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(l.lote);
    // The flag reaches the SQL as the number 1 or 0, not as a boolean.
    q.ParamByName(QStringLiteral("FILTRA_LOTE_ABATE")).SetValue(l.filtra ? 1 : 0);
    q.Open();
}
}  // namespace

// monta stores the addresses of the queries and of this object in the report. The unique_ptr
// member and the declared destructor leave the class neither copyable nor movable, so those
// addresses hold for as long as the object lives.
RomaneioAbateH::RomaneioAbateH(Titulo t) {
    Q_RomaneioAbate.Name = QStringLiteral("Q_RomaneioAbate");
    Q_RomaneioAbate.SetSQL(sql::RomaneioAbate());
    Q_ResumoRomaneioAbate.Name = QStringLiteral("Q_ResumoRomaneioAbate");
    Q_ResumoRomaneioAbate.SetSQL(sql::ResumoRomaneioAbate());
    Q_ResumoRomaneioAbate2.Name = QStringLiteral("Q_ResumoRomaneioAbate2");
    Q_ResumoRomaneioAbate2.SetSQL(sql::ResumoRomaneioAbate2());
    monta(t);
}

RomaneioAbateH::~RomaneioAbateH() = default;

// Serves both the report's title and the large caption in the page header, so the two agree.
QString RomaneioAbateH::titulo(Titulo t) {
    return t == Titulo::RomaneioDeAbate ? QStringLiteral("Romaneio de Abate")
                                        : QStringLiteral("Romaneo de Faena");
}

bool RomaneioAbateH::Abre(const LotesRomaneio& lotes) {
    m_lotes = lotes;
    parametros(Q_RomaneioAbate, lotes);
    // Q_RomaneioAbateAfterOpen: the summaries follow the carcass list's lots.
    parametros(Q_ResumoRomaneioAbate, lotes);
    // Both summaries are opened even when the carcass list came back empty; the result looks at
    // the carcass list alone.
    parametros(Q_ResumoRomaneioAbate2, lotes);
    return !Q_RomaneioAbate.IsEmpty();
}

// The label was created with an empty caption by monta; the user is asked for at each print, so a
// report kept open shows the current one.
void RomaneioAbateH::rbRelatorioRomaneioAbateBeforePrint() {
    m_usuario->Caption = QStringLiteral("Usuário: ") + frame::RetornaUsuario();
}

void RomaneioAbateH::ppHeaderBand3BeforePrint() {
    logotipo(*m_logo);
}

void RomaneioAbateH::monta(Titulo tipo) {
    // m_logo and m_usuario point to elements owned by this report and are valid only while it is
    // not replaced.
    m_report = std::make_unique<Report>();
    Report& r = *m_report;
    r.Name = QStringLiteral("rbRelatorioRomaneioAbate");
    r.ReportTitle = titulo(tipo);
    r.setMargins(8, 8, 8, 8);
    r.setDataSet(&Q_RomaneioAbate);
    // The footer prints the page with the page count, and the count is known only once all pages
    // have been laid out.
    r.TwoPass = true;
    r.BeforePrint = [this](Report&) { rbRelatorioRomaneioAbateBeforePrint(); };
    const double w = r.bandWidth();

    Band& h = r.addBand(BandType::PageHeader);
    h.BeforePrint = [this](Band&, bool&) { ppHeaderBand3BeforePrint(); };
    m_logo = &h.addImage(0, 0, 40, 14);
    auto& t = rotulo(h, w - 100, 2, 100, titulo(tipo), 14);
    t.Alignment = Align::Right;
    h.addLine(0, 15, w);
    double y = 16.5;
    // Draws one caption and its field at the current y. It captures y by reference, so the loop
    // below moves it down the header.
    auto linha = [&](double x, double lw, double vw, const char* legenda, const char* nome,
                     const QString& mascara = {}) {
        rotulo(h, x, y, lw, QString::fromUtf8(legenda));
        auto& v = campo(h, x + lw, y, vw, QString::fromLatin1(nome), mascara, nullptr, 7);
        // Undoes the right alignment campo gives to masked fields; here that concerns the
        // slaughter date.
        v.Alignment = Align::Left;
    };
    const std::pair<const char*, const char*> esq[] = {{"Pecuarista:", "PECUARISTA"},
                                                       {"Propriedade:", "PROPRIEDADE"},
                                                       {"Endereço:", "ENDERECO"},
                                                       {"Cidade:", "CIDADE"},
                                                       {"Quantidade:", "QUANTIDADE_CABECA"}};
    const std::pair<const char*, const char*> dir[] = {
        {"Lote:", "NUMERO_LOTE"},         {"Curral:", "CURRAL"},
        {"OC:", "ID_ORDEM_COMPRA_GADO"},  {"Moeda:", "MOEDA"},
        {"Data de Abate:", "DATA_ABATE"}, {"Estabelecimento:", "ESTABELECIMENTO"}};
    // The left list has five entries and the right one six, hence the guard on i. Row 4 on the
    // right is DATA_ABATE, the one field with a mask. Six rows of 4.2 take y from 16.5 to 41.7,
    // where the rule above the column titles is drawn.
    for (int i = 0; i < 6; ++i) {
        if (i < 5) linha(0, 22, 90, esq[i].first, esq[i].second);
        linha(120, 26, w - 146, dir[i].first, dir[i].second,
              i == 4 ? QStringLiteral("dd/mm/yyyy") : QString());
        y += 4.2;
    }
    // Used for the titles in the page header and for the detail band, so a change of width moves
    // both. The field names, accents included, have to match the columns of the carcass query.
    const std::vector<Coluna> colunas = {
        {QStringLiteral("Categoria"), QStringLiteral("CATEGORIA"), 36, {}},
        {QStringLiteral("CG"), QStringLiteral("TIPIFICAÇÃO"), 12, {}},
        {QStringLiteral("Banda Um"), QStringLiteral("SEQBANDA1"), 16, {}, true},
        {QStringLiteral("Kilos"), QStringLiteral("PESO"), 20, kPeso},
        {QStringLiteral("Banda Dois"), QStringLiteral("SEQBANDA2"), 16, {}, true},
        {QStringLiteral("Kilos"), QStringLiteral("PESO2"), 20, kPeso},
        {QStringLiteral("Total"), QStringLiteral("TOTAL"), 22, kPeso},
        {QStringLiteral("Desde"), QStringLiteral("PESO_INICIAL"), 16, QStringLiteral("#0.00")},
        {QStringLiteral("Até"), QStringLiteral("PESO_FINAL"), 16, QStringLiteral("#0.00;;  -    ")},
    };
    h.addLine(0, y, w);
    titulos(h, y + 0.8, colunas, 7);
    h.addLine(0, y + 5, w);
    h.Height = y + 6;

    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);

    Band& f = r.addBand(BandType::PageFooter);
    f.Height = 8;
    f.addLine(0, 0.5, w);
    rotulo(f, 0, 1.5, 70, QStringLiteral("Tolvaren - Gestão da compra de gado"), 6);
    // Left empty until rbRelatorioRomaneioAbateBeforePrint fills it.
    m_usuario = &rotulo(f, 75, 1.5, 55, QString(), 6, false);
    rotulo(f, w - 75, 1.5, 14, QStringLiteral("Emissão:"), 6);
    auto& data = f.addSysVar(w - 60, 1.5, 30, 4, report::SysVarKind::DateTime);
    data.DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    data.Font.size = 6;
    auto& pag = f.addSysVar(w - 28, 1.5, 28, 4, report::SysVarKind::PageNofM);
    pag.Font.size = 6;
    pag.Alignment = Align::Right;

    // Summary: the total line, then the two summaries.
    Band& s = r.addBand(BandType::Summary);
    s.Height = 7;
    s.addLine(0, 0.5, w);
    rotulo(s, 0, 1.5, 30, QStringLiteral("TOTAL"), 7);
    // The three totals are columns of the carcass query, not sums made by the report. Their x
    // positions are written by hand and do not follow colunas, so a change of width there has to
    // be carried over here.
    campo(s, 65, 1.5, 20, QStringLiteral("PESO_TOTAL1"), kPeso, nullptr, 7).Font.bold = true;
    campo(s, 102, 1.5, 20, QStringLiteral("PESO_TOTAL2"), kPeso, nullptr, 7).Font.bold = true;
    campo(s, 123, 1.5, 22, QStringLiteral("TOTAL_GERAL"), kPeso, nullptr, 7).Font.bold = true;

    // The summaries hang in a chain, c1 under the total line and c2 under c1, which makes the one
    // by species print last.
    Band& c1 = s.addChild();
    c1.Height = 1;
    Report& r1 = c1.addSubReport(0);
    r1.setDataSet(&Q_ResumoRomaneioAbate);
    Band& t1 = r1.addBand(BandType::Title);
    t1.Height = 11;
    t1.addShape(0, 1, w, 4.2).BrushColor = QColor(225, 225, 225);
    rotulo(t1, 1, 1.5, 60, QStringLiteral("Total Geral"), 7);
    const std::vector<Coluna> resumo = {
        {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 34, {}},
        {QStringLiteral("Classificação Kg"), QStringLiteral("CLASSIFICACAO"), 36, {}},
        {QStringLiteral("CG"), QStringLiteral("TIPIFICACAO"), 14, {}},
        {QStringLiteral("Qualidade"), QStringLiteral("QUALIDADE"), 30, {}},
        {QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 20, kQuantidade},
        {QStringLiteral("Peso"), QStringLiteral("PESO"), 24, kMedia},
        {QStringLiteral("Média"), QStringLiteral("MEDIA"), 20, kMedia},
    };
    titulos(t1, 6.3, resumo);
    // A group breaks when its field changes, so the query has to deliver the rows of a species
    // together.
    auto& g = r1.addGroup(QStringLiteral("ESPECIE"));
    Band& gf = g.Footer();
    gf.Height = 5;
    // The rule spans the three species totals, from 116 to 182, where the last one ends (162 +
    // 20).
    gf.addLine(116, 0.3, 66);
    campo(gf, 116, 0.8, 20, QStringLiteral("QUANTIDADE_ESPECIE"), kQuantidade).Font.bold = true;
    campo(gf, 137, 0.8, 24, QStringLiteral("PESO_ESPECIE"), kMedia).Font.bold = true;
    campo(gf, 162, 0.8, 20, QStringLiteral("MEDIA_ESPECIE"), kMedia).Font.bold = true;
    Band& d1 = r1.addBand(BandType::Detail);
    d1.Height = 3.8;
    detalhe(d1, resumo);
    // Closes both summaries. The fields name no dataset, so each band reads them from the query of
    // its own sub-report, and both queries must therefore supply QUANTIDADE_TOTAL, PESO_TOTAL and
    // MEDIA_TOTAL. The three lines stand at 1, 5.2 and 9.4, within the height of 15; the count has
    // an empty unit.
    auto totais = [&](Band& b) {
        b.Height = 15;
        double yy = 1;
        const std::tuple<const char*, const char*, const char*, const QString*> ls[] = {
            {"Quantidade de Animais", "QUANTIDADE_TOTAL", "", &kQuantidade},
            {"Total", "PESO_TOTAL", "Kg", &kMedia},
            {"Média", "MEDIA_TOTAL", "Kg", &kMedia}};
        for (const auto& [legenda, nome, unidade, mascara] : ls) {
            rotulo(b, 90, yy, 40, QString::fromUtf8(legenda), 7);
            campo(b, 132, yy, 28, QString::fromLatin1(nome), *mascara, nullptr, 7).Font.bold = true;
            rotulo(b, 161, yy, 10, QString::fromLatin1(unidade), 7);
            yy += 4.2;
        }
    };
    totais(r1.addBand(BandType::Summary));

    Band& c2 = c1.addChild();
    c2.Height = 1;
    Report& r2 = c2.addSubReport(0);
    r2.setDataSet(&Q_ResumoRomaneioAbate2);
    Band& t2 = r2.addBand(BandType::Title);
    t2.Height = 11;
    t2.addShape(0, 1, w, 4.2).BrushColor = QColor(225, 225, 225);
    rotulo(t2, 1, 1.5, 60, QStringLiteral("Espécie"), 7);
    const std::vector<Coluna> resumo2 = {
        {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 60, {}},
        {QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 24, kQuantidade},
        {QStringLiteral("Peso"), QStringLiteral("PESO"), 28, kMedia},
        {QStringLiteral("Média"), QStringLiteral("MEDIA"), 24, kMedia},
    };
    titulos(t2, 6.3, resumo2);
    Band& d2 = r2.addBand(BandType::Detail);
    d2.Height = 3.8;
    detalhe(d2, resumo2);
    totais(r2.addBand(BandType::Summary));
}

}  // namespace korva::documents
