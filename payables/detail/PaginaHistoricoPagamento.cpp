/*
 * Shows the payments of one title with their totals, and prints them as a report. Abre is the
 * entry point: it binds the title, reads the history, the totals and the currency symbols
 * together, and then sets formats, panels and captions from the results. The symbols and the open
 * value are kept in members so that Legendas can rebuild the captions after a change of language
 * without reading again. Relatorio takes its figures from the same open queries, so a print shows
 * what the last opening read.
 */
#include "payables/detail/PaginaHistoricoPagamento.h"

#include "frame/routines/U_KORVA.h"
#include "payables/titles/TituloPagarSql.h"
#include "platform/report/Report.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloHistoricoPagamento.h"

#include <QCoreApplication>

namespace korva::payables {

using report::Align;

namespace {

// The entries of kTextosTitulo hold references to these two strings, so the strings must stay
// declared before that table.
const QString kMascara = QStringLiteral("##,###,##0.00");
const QString kMascaraCotacao = QStringLiteral("##,###,##0.0000");

// The summary's texts of the title row, with the format each shows its value in.
struct TextoTitulo {
    const char* campo;
    const QString& mascara;
};
// Paired by index with m_textosTitulo in the constructor, so both lists must keep the same order
// and length.
const TextoTitulo kTextosTitulo[] = {
    {"VALOR_TITULO", kMascara},        {"VALOR_ATUALIZADO", kMascara},
    {"VALOR_CAMBIO", kMascaraCotacao}, {"COTACAO_HOJE", kMascaraCotacao},
    {"VALOR_TOTAL", kMascara},         {"VALOR_ATUALIZADO_DOLAR", kMascara},
    {"VALOR_LIQUIDO_DOLAR", kMascara},
};

// One table serves the grid and the print. The entries with valor set get the money mask on screen
// and are aligned right on paper.
struct Coluna {
    const char* campo;
    const char* titulo;
    double largura;  // mm in the print; 0: screen only
    bool valor;
};
// The printed widths add up to 240 mm. A column added or widened must still fit in the band of the
// landscape page.
const Coluna kColunas[] = {
    {"CONCILIADO", "Conc.", 9, false},          {"DATA", "Data", 17, false},
    {"CODIGO_TIPO_BAIXA", "Tipo", 10, false},   {"CIFRA", "Moeda", 10, false},
    {"VALOR_BRUTO", "Bruto", 20, true},         {"ACRESCIMOS", "Acréscimos", 17, true},
    {"DESCONTOS", "Descontos", 17, true},       {"VALOR_LIQUIDO", "Líquido", 22, true},
    {"VALOR_COTACAO", "Cotação", 0, true},      {"BANCO", "Banco", 16, false},
    {"AGENCIA", "Agência", 12, false},          {"CONTA", "Conta", 16, false},
    {"SITUACAO", "Situação", 0, false},         {"DOCUMENTO", "Documento", 48, false},
    {"OBSERVACAO", "Observações", 0, false},    {"USUARIO", "Usuário", 26, false},
    {"DATA_CRIACAO", "Data Criação", 0, false}, {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem", 0, false},
};

}  // namespace

PaginaHistoricoPagamento::PaginaHistoricoPagamento(QWidget* parent, FrameTitulo& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_TituloHistoricoPagamento>()) {
    m_ui->setupUi(this);
    Ui::TCF_TituloHistoricoPagamento& u = *m_ui;
    sql_baixa = sql::HistoricoPagamento();
    Q_Baixa.Name = QStringLiteral("Q_Baixa");
    Q_Baixa.SetSQL(sql_baixa);
    // The fields are looked up with FieldByName, not FindField as on the plain grid pages: the
    // query has to return every column named here.
    Q_Baixa.AfterOpen.add(this, [this](db::Dataset&) {
        for (const Coluna& c : kColunas)
            if (c.valor) Q_Baixa.FieldByName(QString::fromLatin1(c.campo)).DisplayFormat = kMascara;
        for (const char* n : {"VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_Baixa.FieldByName(QString::fromLatin1(n)).DisplayFormat = kMascara;
        Q_Baixa.FieldByName(QStringLiteral("DATA")).DisplayFormat = QStringLiteral("dd/mm/yyyy");
    });
    DS_Baixa.SetDataSet(&Q_Baixa);
    u.DBGrid1->SetDataSource(&DS_Baixa);
    u.DBGrid1->SetReadOnly(true);
    // The captions are translated in the context of the plain grid pages, so both share one set of
    // translations.
    for (const Coluna& c : kColunas)
        ui::TituloTraduzido(*this, *u.DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString()),
                            "PaginaGrade", c.titulo);
    u.DBGrid1->OnDrawColumnCell = [this](ui::CellDrawInfo& i) {
        bool estorno = false;
        // Cells are painted for any visible row, so the flag is read from the row being drawn and
        // not from the current one.
        Q_Baixa.withRow(i.row, [&] {
            estorno = Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0;
        });
        // The focused selection takes precedence over the red of a reversal, so such a row is
        // white while selected.
        if (i.selected && i.focused)
            i.textColor = ui::colors::clWhite;
        else
            i.textColor = estorno ? ui::colors::clRed : ui::colors::clBlack;
    };

    Q_Resumo.Name = QStringLiteral("Q_Resumo");
    Q_Resumo.SetSQL(sql::Resumo());
    // These fields are declared before the query is ever opened, so their format is already in
    // place at the first opening.
    for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
        Q_Resumo.AddField(QString::fromLatin1(c), db::FieldType::Numeric).DisplayFormat =
            QStringLiteral("##,###,##0.00");
    DS_Resumo.SetDataSet(&Q_Resumo);

    // The order follows kTextosTitulo: position 0 shows VALOR_TITULO, position 6
    // VALOR_LIQUIDO_DOLAR.
    m_textosTitulo = {u.DBText20, u.DBText21, u.DBText25, u.DBText26,
                      u.DBText27, u.DBText29, u.DBText30};
    for (size_t i = 0; i < m_textosTitulo.size(); ++i) {
        m_textosTitulo[i]->SetDataSource(frame.DS_Titulo());
        m_textosTitulo[i]->SetDataField(QString::fromLatin1(kTextosTitulo[i].campo));
    }
    const std::pair<ui::DBText*, const char*> resumo[] = {
        {u.DBText22, "VALOR_LIQUIDADO_N"},
        {u.DBText23, "VALOR_LIQUIDADO1_E"},
        {u.DBText24, "VALOR_LIQUIDADO2_E"},
    };
    for (const auto& [t, campo] : resumo) {
        t->SetDataSource(&DS_Resumo);
        t->SetDataField(QString::fromLatin1(campo));
    }
    // The open value is a text of its own, under the values bound to their fields: it lines
    // up with them.
    u.lblEmAberto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    u.b_imprimir->OnClick = [this] { b_imprimirClick(); };
    // Legendas is handed over as the callback for language changes, because its captions contain
    // values that a plain translation of the layout would lose.
    ui::LayoutTraduzido(*this, u, [this] { Legendas(); });
}

// The controls outlive the queries and data sources held as members, and some are tied to the
// window's own source. Both links are cut here, and the opening handler, which captures this page,
// is removed.
PaginaHistoricoPagamento::~PaginaHistoricoPagamento() {
    for (QObject* o : findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
    m_ui->DBGrid1->SetDataSource(nullptr);
    Q_Baixa.AfterOpen.remove(this);
    DS_Baixa.SetDataSet(nullptr);
    DS_Resumo.SetDataSet(nullptr);
}

// Shared by Abre and SomaPagamentosSemModalidade. The text is set again from sql_baixa each time,
// so a change to that member takes effect at the next opening, and the parameters are bound after
// it.
void PaginaHistoricoPagamento::preparaBaixa(qint64 chave) {
    Q_Baixa.Close();
    Q_Baixa.SetSQL(sql_baixa);
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(chave);
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetValue(QDateTime(m_frame.Hoje(), QTime(0, 0)));
}

// The history, the totals and the three currency symbols the summary shows are read together,
// with what the caller adds, in one round trip.
void PaginaHistoricoPagamento::Abre(qint64 chave, const std::vector<db::Query*>& junto) {
    // Kept for SomaPagamentosSemModalidade, which may have to open the history by itself later.
    m_chave = chave;
    preparaBaixa(chave);
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    const QVariant nacional = m_frame.Configuracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = m_frame.Configuracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    db::Query& t = m_frame.Titulo();
    const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    // Lives only during this call, so the three symbols are copied into members before it ends.
    db::Query cifras;
    cifras.SetSQL(sql::CifrasResumo());
    cifras.ParamByName(QStringLiteral("NACIONAL")).SetValue(nacional);
    cifras.ParamByName(QStringLiteral("ESTRANGEIRA")).SetValue(estrangeira);
    cifras.ParamByName(QStringLiteral("TITULO")).SetValue(indice);
    // The queries in junto are opened as they come, so the caller must have bound their parameters
    // already.
    std::vector<db::Query*> todas{&Q_Baixa, &Q_Resumo, &cifras};
    todas.insert(todas.end(), junto.begin(), junto.end());
    db::Query::OpenTogether(todas);
    // Without a result row the symbol is an empty text, and an empty foreign symbol hides the
    // foreign total below.
    const auto cifra = [&](int i) {
        return cifras.IsEmpty() ? QString() : cifras.Fields(i).AsString();
    };
    m_cifraNacional = cifra(0);
    m_cifraEstrangeira = cifra(1);
    m_cifraTitulo = cifra(2);
    Ui::TCF_TituloHistoricoPagamento& u = *m_ui;
    u.b_imprimir->SetEnabled(!Q_Baixa.IsEmpty());

    // The list opens its row before it gives the fields their formats, and the texts bound to
    // them were drawn at that opening: each gets its format here and is drawn again.
    for (size_t i = 0; i < m_textosTitulo.size(); ++i) {
        if (db::Field* campo = t.FindField(QString::fromLatin1(kTextosTitulo[i].campo)))
            campo->DisplayFormat = kTextosTitulo[i].mascara;
        m_textosTitulo[i]->DataLink()->Redisplay();
    }
    // The quotation and the foreign currency panel depend on the title's currency, whereas the
    // foreign total depends on whether that currency has a symbol.
    AjustaPaineisMoeda(indice.toLongLong() != nacional.toLongLong());
    const bool soNacional = m_cifraEstrangeira.isEmpty();
    u.LbEstrangeira1->SetVisible(!soNacional);
    u.DBText23->SetVisible(!soNacional);
    u.LbEstrangeira2->SetVisible(false);
    u.DBText24->SetVisible(false);
    // A title without payments has no history row to take the open value from, so its updated
    // value is shown instead. The text is taken already formatted, which is why the formats had to
    // be set before.
    m_aberto = Q_Baixa.IsEmpty()
                   ? t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).DisplayText()
                   : Q_Baixa.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText();
    Legendas();
}

// The captions are built from their base texts, in the module's language, on every opening and
// after every language change.
void PaginaHistoricoPagamento::Legendas() {
    Ui::TCF_TituloHistoricoPagamento& u = *m_ui;
    const ui::Traducao texto("TCF_TituloHistoricoPagamento");
    u.lbMoedaNacional->SetCaption(
        texto(QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Moeda Nacional")) +
        QStringLiteral(" (") + m_cifraNacional + QStringLiteral(") "));
    u.LbNacional->SetCaption(texto(QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Liquidado")));
    u.LbEstrangeira1->SetCaption(
        texto(QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Liquidado")) +
        QStringLiteral(" (") + m_cifraEstrangeira + QStringLiteral(") "));
    u.lbMoedaEstrangeira->SetCaption(m_cifraTitulo);
    u.lblEmAberto->SetCaption(m_aberto);
}

void PaginaHistoricoPagamento::AjustaPaineisMoeda(bool estrangeira) {
    m_ui->pCotacao->SetVisible(estrangeira);
    m_ui->pMoedaEstrangeira->SetVisible(estrangeira);
    m_ui->pLegenda->SetVisible(true);
}

db::Decimal PaginaHistoricoPagamento::SomaPagamentosSemModalidade() {
    // The sum can be asked for before the tab was opened. The history is then opened here for the
    // key in m_chave; if it is already open, its rows are used as they are.
    if (!Q_Baixa.Active()) {
        preparaBaixa(m_chave);
        Q_Baixa.Open();
    }
    db::Decimal soma;
    for (int i = 0; i < Q_Baixa.RecordCount(); ++i)
        Q_Baixa.withRow(i, [&] {
            // A reversal row carries its gross value negative already.
            if (Q_Baixa.FieldByName(QStringLiteral("SEM_MODALIDADE")).AsInteger() == 1)
                soma +=
                    db::Decimal::fromFieldOr0(Q_Baixa.FieldByName(QStringLiteral("VALOR_BRUTO")));
        });
    return soma;
}

// The report reads from Q_Baixa of this page while it runs, so it must not outlive the page, and
// the history should be open before it is built.
std::unique_ptr<report::Report> PaginaHistoricoPagamento::Relatorio() {
    auto r = std::make_unique<report::Report>();
    r->Name = QStringLiteral("RB_Relatorio");
    r->ReportTitle = QStringLiteral("Histórico Pagamento");
    r->setOrientation(report::Orientation::Landscape);
    r->setMargins(8, 8, 8, 8);
    r->setDataSet(&Q_Baixa);
    const db::Query& t = m_frame.Titulo();
    auto tf = [&](const char* n) { return t.FieldByName(QString::fromLatin1(n)).DisplayText(); };
    const double w = r->bandWidth();

    report::Band& cab = r->addBand(report::BandType::PageHeader);
    cab.Height = 40;
    auto& logo = cab.addImage(0, 0, 30, 14);
    logo.Stretch = false;
    try {  // a company without a logo prints without it
        if (auto l = frame::CarregaLogotipoEmpresa()) logo.Picture = *l;
    } catch (...) {
    }
    auto& titulo = cab.addLabel(34, 1, w - 34, 8, r->ReportTitle);
    titulo.Font.size = 14;
    titulo.Font.bold = true;
    const std::pair<const char*, QString> dados[] = {
        {QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Empresa:"), tf("RAZAO_SOCIAL_EMPRESA")},
        {QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "N° Título:"), tf("NUMERO_TITULO")},
        {QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Fornecedor:"),
         tf("RAZAO_SOCIAL_FORNECEDOR")},
        {QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Vencimento:"), tf("DATA_VENCIMENTO")},
        {QT_TRANSLATE_NOOP("TCF_TituloHistoricoPagamento", "Valor:"), tf("VALOR")},
    };
    // Five lines of 4.5 mm from 11 mm end at 33.5 mm, just above the column captions at 35 mm.
    // Another line here would need those captions, the rule and the band height moved down.
    double y = 11;
    for (const auto& [rotulo, valor] : dados) {
        cab.addLabel(34, y, 24, 4.5,
                     QCoreApplication::translate("TCF_TituloHistoricoPagamento", rotulo))
            .Font.bold = true;
        cab.addLabel(58, y, w - 58, 4.5, valor);
        y += 4.5;
    }
    double x = 0;
    for (const Coluna& c : kColunas) {
        if (c.largura <= 0) continue;
        // Left-aligned columns start 1.5 mm further in, so a right-aligned amount does not touch
        // the text after it: VALOR_LIQUIDO ends at 122 mm and BANCO starts at 123.5 mm.
        auto& l =
            cab.addLabel(x + (c.valor ? 0 : 1.5), 35, c.largura, 4.5, QString::fromUtf8(c.titulo));
        l.Font.bold = true;
        l.Font.size = 7.5;
        if (c.valor) l.Alignment = Align::Right;
        x += c.largura;
    }
    cab.addLine(0, 39.7, w);

    report::Band& det = r->addBand(report::BandType::Detail);
    det.Height = 4.5;
    x = 0;
    // Goes through the same table with the same offsets as the captions above; the two loops must
    // change together or the values no longer stand under their titles.
    for (const Coluna& c : kColunas) {
        if (c.largura <= 0) continue;
        auto& e =
            det.addText(x + (c.valor ? 0 : 1.5), 0, c.largura, 4.5, QString::fromLatin1(c.campo),
                        c.valor ? QStringLiteral("#,0.00;-#,0.00") : QString());
        e.Font.size = 7.5;
        if (c.valor) e.Alignment = Align::Right;
        x += c.largura;
    }

    report::Band& sum = r->addBand(report::BandType::Summary);
    sum.Height = 30;
    sum.addLine(0, 1, w);
    // The print follows the screen: the foreign total appears only if its label is visible. Qt
    // reports a label inside a hidden parent as not visible, so the tab has to be showing.
    const bool estrangeira = m_ui->LbEstrangeira1->isVisible();
    std::vector<std::pair<QString, QString>> linhas = {
        {QStringLiteral("Original"), tf("VALOR")},
        {QStringLiteral("Atualizado"), tf("VALOR_LIQUIDO")},
        {m_ui->LbNacional->text(),
         Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO_N")).DisplayText()},
    };
    if (estrangeira)
        linhas.emplace_back(
            m_ui->LbEstrangeira1->text(),
            Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO1_E")).DisplayText());
    linhas.emplace_back(QStringLiteral("Em Aberto"),
                        Q_Baixa.IsEmpty()
                            ? QString()
                            : Q_Baixa.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText());
    // With the foreign total there are five lines, the last starting at 23 mm and ending at 27.5
    // mm, which still fits the 30 mm of the band.
    y = 3;
    for (const auto& [rotulo, valor] : linhas) {
        sum.addLabel(w - 90, y, 40, 4.5, rotulo).Font.bold = true;
        sum.addLabel(w - 50, y, 50, 4.5, valor).Alignment = Align::Right;
        y += 5;
    }

    report::Band& rod = r->addBand(report::BandType::PageFooter);
    rod.Height = 7;
    rod.addLine(0, 0.5, w);
    rod.addSysVar(0, 2, 80, 4.5, report::SysVarKind::DateTime,
                  QCoreApplication::translate("TCF_TituloHistoricoPagamento", "Emissão : "))
        .Font.size = 7;
    auto& pagina = rod.addSysVar(w - 40, 2, 40, 4.5, report::SysVarKind::PageNofM);
    pagina.Font.size = 7;
    pagina.Alignment = Align::Right;
    return r;
}

void PaginaHistoricoPagamento::b_imprimirClick() {
    // Abre already disables the button when there is no history; this test covers a call that does
    // not come from the button.
    if (Q_Baixa.IsEmpty()) {
        ui::MessageDlg(MsgSemDadosImprimir, ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    // Declared before the preview and therefore destroyed after it, so the preview never holds a
    // report that is gone.
    auto r = Relatorio();
    report::TF_Preview preview(window());
    preview.Execute(*r);
}

}  // namespace korva::payables
