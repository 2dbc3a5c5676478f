/*
 * Lists the rows of INCONSISTENCIA_CONTABILIZACAO in a read-only grid and prints the same rows as
 * a report. One query feeds both: the grid reads it through the data source and the model, the
 * report reads it directly, so the two share its SQL and its order by date and kind. The
 * constructor wires grid, footer and report once; FormCreate then fills the company and period
 * texts, which reach the report's labels when printing starts. The footer copes with a query that
 * is not open by showing a total of zero.
 */
#include "frame/module/ProcessarContabilizacaoInconsistencia.h"

#include "frame/routines/U_KORVA.h"
#include "platform/db/Format.h"
#include "platform/ui/grid/DatasetModel.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace korva::frame {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : TF_Single_Form5(owner), Q_Inconsistencia(QStringLiteral("Data_Base")) {
    setClassName(QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    // Has to come before the lines below that touch cxGrid1 and cxGrid1Rodape, which belong to the
    // layout it sets up.
    setupLayout(static_cast<Ui::TF_ProcessarContabilizacaoInconsistencia&>(*this), ClientArea());
    resize(885, 560);

    Q_Inconsistencia.Name = QStringLiteral("Q_Inconsistencia");
    // DESCRICAO is the first 250 characters of DESCRICAO_ERRO; I.* still brings the whole text,
    // which the report's memo uses.
    Q_Inconsistencia.SetSQL(QStringList{
        QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("  FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
        QStringLiteral(" ORDER BY I.DATA, I.ESPECIE"),
    });
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);

    B_Imprime = AdicionaBotao(
        QStringLiteral("B_Imprime"),
        QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "&Imprime"),
        QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Imprimir o relatório"));
    B_Imprime->OnClick = [this] { B_ImprimeClick(); };

    m_modelo = new ui::DatasetModel(&DS_Inconsistencia, cxGrid1);
    m_modelo->setReadOnly(true);
    // The grid's fields and captions are the layout's; a language change retitles them.
    std::vector<ui::ModelColumn> colunas;
    for (const QString& campo : cxGrid1->property("Columns").toStringList()) {
        ui::ModelColumn c;
        c.fieldName = campo;
        colunas.push_back(std::move(c));
    }
    m_modelo->setColumns(std::move(colunas));
    // Captions are matched to columns by position, so the layout's two lists must be in the same
    // order. The loop stops at the shorter list, so a missing caption leaves that column's caption
    // as it was.
    auto titulos = [this] {
        const QStringList t = cxGrid1->property("Captions").toStringList();
        for (int i = 0; i < int(t.size()) && i < int(m_modelo->columns().size()); ++i)
            m_modelo->column(i).caption = t[i];
        m_modelo->columnsChanged();
    };
    // Run once for the first captions, after setColumns because it writes into the model's
    // columns; the registered copy serves later language changes.
    titulos();
    onLanguageChange(titulos);
    cxGrid1->setModel(m_modelo);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The footer label is the context object, so the connection ends with it and the lambda cannot
    // write to a destroyed label. RecordCount is asked for only while the query is active.
    QObject::connect(&DS_Inconsistencia, &db::DataSource::changed, cxGrid1Rodape, [this] {
        cxGrid1Rodape->setText(
            TextoTotal(Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0));
    });

    montaRelatorio();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

QString TF_ProcessarContabilizacaoInconsistencia::TextoTotal(int linhas) {
    return QStringLiteral("Total:") + db::formatFloat(QStringLiteral(",0"), linhas);
}

// Both ends of the period come from the date given by DataHoraServidor, so the text normally names
// the same day twice. The two strings are public and can be replaced until printing starts.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa());
    sPeriodoContabil = db::dateToStr(DataHoraServidor().date()) + QStringLiteral(" a ") +
                       db::dateToStr(DataHoraServidor().date());
}

// Sets the footer here too, so that it has its text even if the data source has not signalled a
// change yet.
void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
    cxGrid1Rodape->setText(
        TextoTotal(Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0));
}

// Must run once: each call would add the bands again. The columns fill a width of 197, the length
// of the ruled lines: the last one starts at 173 and is 24 wide.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio() {
    using namespace report;
    Relatorio.Name = QStringLiteral("Relatorio");
    Relatorio.ReportTitle = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.setOrientation(Orientation::Portrait);
    Relatorio.setMargins(6.35, 6.35, 6.35, 19.05);
    Relatorio.setDataSet(&Q_Inconsistencia);
    Relatorio.BeforePrint = [this](Report&) { RelatorioBeforePrint(); };

    FontSpec negrito;
    negrito.bold = true;
    Band& cabecalho = Relatorio.addBand(BandType::PageHeader);
    cabecalho.Height = 26;
    Label& titulo =
        cabecalho.addLabel(0, 0, 197, 7, QStringLiteral("Relação Inconsistências Contabilização"));
    titulo.Font.size = 14;
    titulo.Font.bold = true;
    titulo.Alignment = Align::Center;
    cabecalho.addLabel(0, 9, 18, 5, QStringLiteral("Empresa:")).Font = negrito;
    // Created empty and kept by pointer, because the text is not known until RelatorioBeforePrint
    // runs.
    pplbEmpresa = &cabecalho.addLabel(19, 9, 100, 5, QString());
    pplbEmpresa->Name = QStringLiteral("pplbEmpresa");
    cabecalho
        .addLabel(122, 9, 17, 5,
                  QCoreApplication::translate("ProcessarContabilizacaoInconsistencia", "Período:"))
        .Font = negrito;
    pplbPeriodo = &cabecalho.addLabel(139, 9, 58, 5, QString());
    pplbPeriodo->Name = QStringLiteral("pplbPeriodo");
    // These positions and widths repeat those of the detail band below; change both together or
    // the headings no longer stand over their data. Descrição, for example, is 71 and 80 here and
    // in the memo.
    const struct {
        double x, w;
        const char* titulo;
    } colunas[] = {{0, 16, "Empresa"},    {17, 22, "Espécie"}, {40, 30, "Documento"},
                   {71, 80, "Descrição"}, {152, 20, "Data"},   {173, 24, "Chave"}};
    for (const auto& c : colunas)
        cabecalho.addLabel(c.x, 19, c.w, 5, QString::fromUtf8(c.titulo)).Font = negrito;
    cabecalho.addLine(0, 25, 197);

    Band& detalhe = Relatorio.addBand(BandType::Detail);
    detalhe.Height = 5;
    detalhe.addText(0, 0, 16, 5, QStringLiteral("CODIGO_EMPRESA"));
    detalhe.addText(17, 0, 22, 5, QStringLiteral("ESPECIE"));
    detalhe.addText(40, 0, 30, 5, QStringLiteral("DOCUMENTO"));
    // The whole error text is printed here, so the memo wraps and may grow past the band's height
    // of 5.
    Memo& descricao = detalhe.addDBMemo(71, 0, 80, 5, QStringLiteral("DESCRICAO_ERRO"));
    descricao.WordWrap = true;
    descricao.AutoStretch = true;
    detalhe.addText(152, 0, 20, 5, QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy"));
    detalhe.addText(173, 0, 24, 5, QStringLiteral("CHAVE"));

    Band& rodape = Relatorio.addBand(BandType::PageFooter);
    rodape.Height = 8;
    rodape.addLine(0, 0, 197);
    rodape.addLabel(0, 2, 60, 5, QStringLiteral("KORVA"));
    rodape.addSysVar(
        70, 2, 70, 5, SysVarKind::DateTime,
        QCoreApplication::translate("ProcessarContabilizacaoInconsistencia", "Emissão: "));
    rodape.addSysVar(150, 2, 47, 5, SysVarKind::PageNumber, QStringLiteral("Pag.: ")).Alignment =
        Align::Right;
}

// Copies the texts as they stand at print time, so a change made after FormCreate still reaches
// the paper.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

// Device and dialog are set on each click, so values left in the report by other code do not carry
// over.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    Relatorio.DeviceType = report::Device::Printer;
    Relatorio.ShowPrintDialog = false;
    Relatorio.Print(this);
}

}  // namespace korva::frame
