/*
 * Builds and feeds the layout M romaneio of one lot. Abre opens the lot query, whose AfterOpen
 * handler opens the queries that need only the lot, and then the species totals, which need the
 * head range read from the lot query. The classification, typification and quality queries wait
 * until printing: the header of each species block reopens them for that species. The constructor
 * sets the SQL, hooks the handler and lays out the report once, so the same object can be opened
 * for one lot after another.
 */
#include "documents/reports/RomaneioLayoutM.h"

#include "documents/reports/Desenho.h"
#include "documents/reports/RomaneioSql.h"
#include "documents/weighing/RomaneioSql.h"
#include "frame/routines/U_KORVA.h"

#include <array>

namespace korva::documents {

using report::Align;
using report::Band;
using report::BandType;
using report::Report;

namespace {
const QString kKg = QStringLiteral("#,##0.00");
const QString kArroba = QStringLiteral("#,##0.000");
const QString kCabecas = QStringLiteral("0000.0");
const QString kQuantidade = QStringLiteral("#,##0.0");
// The same mask as kKg under a second name, so weights and money can change format separately.
const QString kValor = QStringLiteral("#,##0.00");
const QString kValorUnitario = QStringLiteral("#,##0.0000");

// Rebinds and reruns a query: it is closed first so that Open reads with the new values. Each name
// given has to be a parameter of the query's SQL.
void abre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.Close();
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}
}  // namespace

RomaneioLayoutM::RomaneioLayoutM() {
    const std::pair<db::Query*, std::pair<const char*, QString>> consultas[] = {
        {&Q_LayoutM, {"Q_LayoutM", sql::LayoutM()}},
        {&Q_TotalGeral, {"Q_TotalGeral", sql::TotalGeralM()}},
        {&Q_TotalGeral_Classi, {"Q_TotalGeral_Classi", sql::TotalGeralClassiM()}},
        {&Q_Animais_Detalhe, {"Q_Animais_Detalhe", sql::AnimaisDetalheM()}},
        {&Q_Condenados, {"Q_Condenados", sql::CondenadosM()}},
        {&Q_Classificacao, {"Q_Classificacao", sql::ClassificacaoM()}},
        {&Q_Tipificacao, {"Q_Tipificacao", QString::fromUtf8(sql::Q_TotalTipificacao)}},
        {&Q_Qualidade, {"Q_Qualidade", QString::fromUtf8(sql::Q_TotalQualidade)}},
    };
    // The SQL and names are in place before the handler is hooked and before monta hands the
    // queries to the report.
    for (const auto& [q, c] : consultas) {
        q->Name = QString::fromLatin1(c.first);
        q->SetSQL(c.second);
    }
    // From here on, opening Q_LayoutM also reopens the three queries that depend on the lot alone,
    // so Abre does not open them itself.
    Q_LayoutM.AfterOpen.add([this](db::Dataset&) { Q_LayoutMAfterOpen(); });
    monta();
}

RomaneioLayoutM::~RomaneioLayoutM() = default;

// The order matters: the first and last head passed to Q_TotalGeral are read from the row of
// Q_LayoutM. When the lot has no row the method stops there, and Q_TotalGeral is not opened for
// it.
bool RomaneioLayoutM::Abre(qint64 idLoteAbate) {
    abre(Q_LayoutM, {{"ID_LOTE_ABATE", idLoteAbate}});
    if (Q_LayoutM.IsEmpty()) return false;
    abre(Q_TotalGeral,
         {{"lote_abate", idLoteAbate},
          {"primeira_cabeca", Q_LayoutM.FieldByName(QStringLiteral("PRIMEIRA_CABECA")).AsInteger()},
          {"ultima_cabeca", Q_LayoutM.FieldByName(QStringLiteral("ULTIMA_CABECA")).AsInteger()}});
    return true;
}

// With no row there is no lot id to read, so 0 is bound instead. The three queries are still
// reopened and do not keep the rows of the lot opened before.
void RomaneioLayoutM::Q_LayoutMAfterOpen() {
    const QVariant lote =
        Q_LayoutM.IsEmpty()
            ? QVariant(qint64(0))
            : QVariant(Q_LayoutM.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger());
    for (db::Query* q : {&Q_TotalGeral_Classi, &Q_Animais_Detalhe, &Q_Condenados})
        abre(*q, {{"id_lote_abate", lote}});
}

// Needs Q_LayoutM open on a row, since the lot and its head range come from there. Q_Classificacao
// is bound by lot and species only; the other two also take the head range and MEIAS.
void RomaneioLayoutM::AbreEspecie(qint64 especie) {
    const qint64 lote = Q_LayoutM.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
    const qint64 primeira = Q_LayoutM.FieldByName(QStringLiteral("PRIMEIRA_CABECA")).AsInteger();
    const qint64 ultima = Q_LayoutM.FieldByName(QStringLiteral("ULTIMA_CABECA")).AsInteger();
    abre(Q_Classificacao, {{"id_lote_abate", lote}, {"id_especie_gado", especie}});
    for (db::Query* q : {&Q_Tipificacao, &Q_Qualidade})
        abre(*q, {{"ID_LOTE_ABATE", lote},
                  {"ID_ESPECIE_GADO", especie},
                  {"PRIMEIRA_CABECA", primeira},
                  {"ULTIMA_CABECA", ultima},
                  {"MEIAS", 1}});
}

// Runs before each species header prints. The current row of Q_TotalGeral names the species, and
// the three tables inside that header then find their queries already open for it. Without this
// call they would show the rows of whichever species was opened last.
void RomaneioLayoutM::ppGroupHeaderBand2BeforePrint() {
    AbreEspecie(Q_TotalGeral.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).AsInteger());
}

void RomaneioLayoutM::ppLayout_MBeforePrint() {
    // A hidden image skips the loading of the logo altogether.
    if (ppImageLayoutM->Visible) logotipo(*ppImageLayoutM);
    ppNomeUsuario->Caption = QStringLiteral("Nome Usuário: ") + frame::RetornaUsuario();
}

void RomaneioLayoutM::monta() {
    m_report = std::make_unique<Report>();
    Report& r = *m_report;
    r.Name = QStringLiteral("ppLayout_M");
    r.ReportTitle = QStringLiteral("Romaneio de Abate");
    r.setPaper(report::Paper::Letter);
    r.setMargins(8, 8, 8, 8);
    r.setDataSet(&Q_LayoutM);
    r.TwoPass = true;
    r.BeforePrint = [this](Report&) { ppLayout_MBeforePrint(); };
    // Positions at the right are computed from this width, so they follow the paper and the
    // margins.
    const double w = r.bandWidth();

    // The lot's header on every page.
    Band& h = r.addBand(BandType::PageHeader);
    ppImageLayoutM = &h.addImage(0, 0, 40, 14);
    ppImageLayoutM->Name = QStringLiteral("ppImageLayoutM");
    rotulo(h, w - 100, 2, 100, QStringLiteral("Romaneio de Abate"), 14).Alignment = Align::Right;
    h.addLine(0, 15, w);
    double y = 16.5;
    auto linha = [&](double x, double lw, double vw, const char* legenda, const char* nome,
                     const QString& mascara) {
        rotulo(h, x, y, lw, QString::fromUtf8(legenda));
        // Forced to the left because QUANTIDADE_CABECA has a mask, which campo would align right.
        campo(h, x + lw, y, vw, QString::fromLatin1(nome), mascara, nullptr, 7).Alignment =
            Align::Left;
    };
    const std::tuple<const char*, const char*, QString> esq[] = {
        {"Pecuarista:", "PECUARISTA", {}},
        {"Propriedade:", "PROPRIEDADE", {}},
        {"Cidade:", "CIDADE", {}},
        {"UF:", "UF", {}},
        {"Quantidade:", "QUANTIDADE_CABECA", kCabecas},
        {"Espécie:", "ESPECIES", {}}};
    const std::pair<const char*, const char*> dir[] = {
        {"Lote:", "NUMERO_LOTE"}, {"OC:", "ID_ORDEM_COMPRA_GADO"}, {"Data:", "DATA_INICIO"},
        {"Hora:", "HORA_INICIO"}, {"Destino:", "DESTINO"},         {"OBS:", "OBSERVACOES"}};
    // Both lists have six entries and are walked together. The rows take y from 16.5 to 41.7; the
    // rule follows at 42.2 and the band ends at 43.2.
    for (int i = 0; i < 6; ++i) {
        linha(0, 20, 98, std::get<0>(esq[i]), std::get<1>(esq[i]), std::get<2>(esq[i]));
        linha(122, 16, w - 138, dir[i].first, dir[i].second, {});
        y += 4.2;
    }
    h.addLine(0, y + 0.5, w);
    h.Height = y + 1.5;

    // The carcasses of each species, with the species' totals under them.
    const std::vector<Coluna> colunas = {
        {QStringLiteral("Seq"), QStringLiteral("NUMERO_CARCACA"), 14, {}, true},
        {QStringLiteral("Peso A"), QStringLiteral("PESO"), 26, kKg},
        {QStringLiteral("Peso B"), QStringLiteral("PESO2"), 26, kKg},
        {QStringLiteral("Peso Liquído"), QStringLiteral("TOTAL"), 28, kKg},
        {QStringLiteral("Peso @"), QStringLiteral("TOTAL_ARROBA"), 24, kArroba},
    };
    // Starts a block whenever the species id changes, so Q_LayoutM has to return the carcasses of
    // a species together. The column titles sit in the group's header and are repeated for each
    // species.
    auto& g = r.addGroup(QStringLiteral("ID_ESPECIE_GADO"));
    Band& gh = g.Header();
    gh.Height = 11;
    gh.addShape(0, 1, w, 4.2).BrushColor = QColor(225, 225, 225);
    campo(gh, 1, 1.5, 120, QStringLiteral("ESPECIE"), {}, nullptr, 7).Font.bold = true;
    titulos(gh, 6.3, colunas, 7);
    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);
    // The totals of a species under its carcasses, and those of the lot after the last one.
    auto totais = [&](Band& b, const std::array<const char*, 5>& nomes, const QString& qtd) {
        b.Height = 11;
        b.addLine(0, 0.5, w);
        // The entries match the names passed in by position: animals, kilos, arrobas, mean
        // arrobas, mean kilos. A caller that lists its fields in another order would print them
        // under the wrong captions.
        const std::tuple<double, double, const char*, QString> linhas[] = {
            {0, 1.5, "Qtd. de Animais:", qtd},
            {58, 1.5, "Total Kg:", kKg},
            {102, 1.5, "Total @:", kArroba},
            {0, 5.7, "Média por cabeça @:", kArroba},
            {58, 5.7, "Média Kg:", kKg}};
        for (std::size_t i = 0; i < nomes.size(); ++i) {
            const auto& [x, y, legenda, mascara] = linhas[i];
            // The captions of the first column are longer and get 30; the others get 16. "Total
            // Kg:" at 58 thus has its value at 74.
            const double lw = x == 0 ? 30 : 16;
            rotulo(b, x, y, lw, QString::fromUtf8(legenda));
            campo(b, x + lw, y, 22, QString::fromLatin1(nomes[i]), mascara, nullptr, 7).Font.bold =
                true;
        }
    };
    totais(g.Footer(),
           {"QTD_ANIMAL_ESP", "PESO_KG_ESP", "PESO_ARROBA_ESP", "MEDIA_ARROBA_ESP", "MEDIA_KG_ESP"},
           QStringLiteral("0"));

    Band& f = r.addBand(BandType::PageFooter);
    rodape(f, w, QString(), QStringLiteral("dd/mm/yyyy hh:nn"), false);
    // rodape creates this element with rotulo, so the cast to Label holds. The name has to stay
    // equal to the one set there, because ppLayout_MBeforePrint writes through the pointer.
    ppNomeUsuario = static_cast<report::Label*>(f.findElement(QStringLiteral("ppNomeUsuario")));

    // After the carcasses: each species with its classification, typification and quality.
    Band& s = r.addBand(BandType::Summary);
    // The lot totals come from the same query as the carcasses, under other field names, and show
    // the head count with the mask of the page header.
    totais(s,
           {"QUANTIDADE_CABECA", "TOTAL_GERAL", "TOTAL_GERAL_ARROBA", "TOTAL_MEDIA_ARROBA",
            "TOTAL_GERAL_MEDIA"},
           kCabecas);
    Report& e = s.addSubReport(0);
    e.setDataSet(&Q_TotalGeral);
    // This sub-report has no detail band: all that it prints for a species stands in the group
    // header, tables included.
    auto& ge = e.addGroup(QStringLiteral("ID_ESPECIE_GADO"));
    Band& eh = ge.Header();
    eh.Height = 12;
    // The hook is what ties the tables below to the species being printed.
    eh.BeforePrint = [this](Band&, bool&) { ppGroupHeaderBand2BeforePrint(); };
    eh.addShape(0, 2, w, 4.2).BrushColor = QColor(200, 200, 200);
    campo(eh, 1, 2.5, 70, QStringLiteral("DESCRICAO"), {}, nullptr, 8).Font.bold = true;
    const std::tuple<double, const char*, const char*, QString> especie[] = {
        {0, "Qtd", "QUANTIDADE", kCabecas},
        {38, "Total Kg", "TOTAL_KG", kKg},
        {76, "Média Kg", "MEDIA_KG", kKg},
        {114, "Média @", "MEDIA_ARROBA", kArroba},
        {152, "Total @", "TOTAL_ARROBA", kArroba}};
    for (const auto& [x, legenda, nome, mascara] : especie) {
        rotulo(eh, x, 7.2, 14, QString::fromUtf8(legenda), 6);
        // Each pair takes 34, a caption of 14 and a value of 20, and the pairs start 38 apart.
        campo(eh, x + 14, 7.2, 20, QString::fromLatin1(nome), mascara, nullptr, 7).Font.bold = true;
    }
    // Only quantities, weights and arrobas are marked for summing; the averages and the unit price
    // are not, since adding them up gives no meaningful figure.
    Report& cl =
        tabela(eh, &Q_Classificacao, QStringLiteral("Classificação"),
               {{QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 44, {}},
                {QStringLiteral("Qtd"), QStringLiteral("QUANTIDADE"), 16, QStringLiteral("0"),
                 false, true},
                {QStringLiteral("Peso"), QStringLiteral("PESO"), 24, kKg, false, true},
                {QStringLiteral("Média"), QStringLiteral("MEDIA"), 20, kKg},
                {QStringLiteral("Média@"), QStringLiteral("MEDIA_ARROBA"), 20, kArroba},
                {QStringLiteral("Valor@"), QStringLiteral("VALOR_UNITARIO"), 22, kValorUnitario},
                {QStringLiteral("Total@"), QStringLiteral("ARROBA"), 24, kArroba, false, true}});
    // tabela adds a summary band to each table, so the lookup finds one. The caption is 40 wide
    // and fits below the unsummed first column of 44; the first sum starts at 45.
    rotulo(*cl.band(BandType::Summary), 0, 1, 40, QStringLiteral("Total Produto:"), 6);
    tabela(eh, &Q_Tipificacao, QStringLiteral("Tipificação"),
           {{QStringLiteral("Tipificação"), QStringLiteral("DESCRICAO"), 60, {}},
            {QStringLiteral("Qtd"), QStringLiteral("Quantidade"), 16, kQuantidade, false, true},
            {QStringLiteral("Peso"), QStringLiteral("Peso"), 24, kKg, false, true}});
    // The last column reads a field whose name carries an accent, so it must be spelled exactly as
    // the query returns it.
    tabela(eh, &Q_Qualidade, QStringLiteral("Qualidade"),
           {{QStringLiteral("Qualidade"), QStringLiteral("DESCRICAO"), 60, {}},
            {QStringLiteral("Qtd"), QStringLiteral("Quantidade"), 16, kQuantidade, false, true},
            {QStringLiteral("Peso"), QStringLiteral("Peso"), 24, kKg, false, true},
            {QStringLiteral("Média"), QStringLiteral("Média"), 20, kKg}});

    // The lot's priced total, the value of each species and the condemned carcasses.
    Band& tg = s.addChild();
    tg.Height = 8;
    tg.addLine(0, 2, w);
    rotulo(tg, 0, 3, 30, QStringLiteral("Total Geral:"), 8);
    const std::tuple<double, const char*, QString> geral[] = {
        {32, "QUANTIDADE", QStringLiteral("0")}, {60, "PESO", kKg}, {96, "ARROBA", kArroba}};
    // The dataset is given explicitly because the band belongs to the main report; otherwise the
    // fields would be looked up in Q_LayoutM.
    for (const auto& [x, nome, mascara] : geral)
        campo(tg, x, 3, 30, QString::fromLatin1(nome), mascara, &Q_TotalGeral_Classi, 8).Font.bold =
            true;

    // Each block is the child of the one before, which fixes the order: priced total, value of
    // each species, condemned carcasses.
    Band& va = tg.addChild();
    va.Height = 2;
    // Drawn by hand instead of with tabela because its total is the field TOTAL_ROMANEIO of the
    // query and not a sum made by the report.
    Report& v = va.addSubReport(0);
    v.setDataSet(&Q_Animais_Detalhe);
    Band& vt = v.addBand(BandType::Title);
    vt.Height = 6;
    vt.addShape(0, 0.5, w, 4.2).BrushColor = QColor(225, 225, 225);
    const std::vector<Coluna> valores = {
        {QStringLiteral("Animal"), QStringLiteral("ANIMAL"), 60, {}},
        {QStringLiteral("Valor T."), QStringLiteral("VALOR_TOTAL"), 30, kValor}};
    titulos(vt, 1, valores, 7);
    Band& vd = v.addBand(BandType::Detail);
    vd.Height = 3.8;
    detalhe(vd, valores);
    Band& vs = v.addBand(BandType::Summary);
    vs.Height = 5;
    // The second column starts at 61 (60 + 1) and is 30 wide; the rule and the total repeat those
    // numbers and must follow a change in valores.
    vs.addLine(61, 0.5, 30);
    rotulo(vs, 0, 1, 60, QStringLiteral("Total Romaneio"), 7);
    campo(vs, 61, 1, 30, QStringLiteral("TOTAL_ROMANEIO"), kValor, nullptr, 7).Font.bold = true;

    Band& co = va.addChild();
    co.Height = 2;
    // Since tabela prints empty datasets too, a lot without condemned carcasses still shows this
    // heading.
    Report& c = tabela(co, &Q_Condenados, QStringLiteral("Condenados"),
                       {{QStringLiteral("Classificação"), QStringLiteral("CLASSIFICACAO"), 44, {}},
                        {QStringLiteral("Tipificação"), QStringLiteral("TIPIFICACAO"), 40, {}},
                        {QStringLiteral("Qtd"), QStringLiteral("QUANTIDADE"), 16,
                         QStringLiteral("0"), false, true},
                        {QStringLiteral("Peso"), QStringLiteral("PESO"), 24, kKg, false, true},
                        {QStringLiteral("Média@"), QStringLiteral("MEDIA_ARROBA"), 20, kArroba}});
    rotulo(*c.band(BandType::Summary), 0, 1, 40, QStringLiteral("Total Condenados:"), 6);
}

}  // namespace korva::documents
