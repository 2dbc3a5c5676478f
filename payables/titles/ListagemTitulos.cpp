/*
 * Builds the printed list of payable titles and prints cheque requests. The ListagemTitulos
 * constructor lays out the whole report from one column table, which the heading, detail and total
 * bands each walk with the same running x, so captions, values and sums line up. Mostra then
 * previews the finished layout. ImprimeSolicitacaoCheque is independent of it: it runs its own
 * query for the given keys and sends the result straight to a printer.
 */
#include "payables/titles/ListagemTitulos.h"

#include "frame/routines/U_KORVA.h"
#include "platform/db/Query.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Atalhos.h"

#include <QCoreApplication>
#include <QPrinter>

namespace korva::payables {

using report::Align;

namespace {

// One column of the list. The caption is stored untranslated and translated when a report is
// built; valor decides the number mask, the right alignment and whether the column gets a total.
struct Coluna {
    const char* legenda;
    const char* campo;
    double largura;
    bool valor;
};
// The order here is the print order. The widths add up to 197, and each x is the sum of the widths
// before it: Favorecido starts at 9 + 15 + 10 + 18 = 52. Widening one column pushes all those
// after it to the right.
const Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Emp."), "CODIGO_EMPRESA", 9, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Chave"), "SEQUENCIAL_TITULO_PAGAR", 15, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Esp."), "CODIGO_ESPECIE", 10, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Número"), "NUMERO_TITULO", 18, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Favorecido"), "RAZAO_SOCIAL_FORNECEDOR", 40, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Emissão"), "DATA_EMISSAO", 16, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Vencimento"), "DATA_VENCIMENTO", 16, false},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Vr. Original"), "VALOR", 19, true},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Vr. Aberto"), "VALOR_ABERTO", 19, true},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Vr. Atualizado"), "VALOR_ATUALIZADO", 19, true},
    {QT_TRANSLATE_NOOP("ListagemTitulos", "Vr.Pago"), "VALOR_PAGO", 16, true},
};
const QString kMascara = QStringLiteral("##,##0.00");

const ui::Traducao traduz("ListagemTitulos");

}  // namespace

// The report is given the address of the caller's dataset, so the dataset has to stay alive until
// the preview is over.
ListagemTitulos::ListagemTitulos(db::Dataset& titulos, const QString& empresa,
                                 const std::array<bool, 4>& estados) {
    Name = QStringLiteral("ppRelatorio");
    ReportTitle = traduz(QT_TRANSLATE_NOOP("ListagemTitulos", "Listagem de Títulos a Pagar"));
    setOrientation(report::Orientation::Portrait);
    setMargins(6.35, 6.35, 6.35, 6.35);
    setDataSet(&titulos);

    report::Band& cab = addBand(report::BandType::PageHeader);
    cab.Height = 34;
    auto& logo = cab.addImage(0, 0, 30, 14);
    logo.Stretch = false;
    // A company without a logo prints the list without it.
    try {
        // An empty result and an exception end alike, with no picture set, so a failed logo load
        // does not stop the list.
        if (auto l = frame::CarregaLogotipoEmpresa()) logo.Picture = *l;
    } catch (...) {
    }
    auto& titulo = cab.addLabel(32, 2, bandWidth() - 32, 8, ReportTitle);
    titulo.Font.size = 13;
    titulo.Font.bold = true;
    const char* legendas[] = {
        QT_TRANSLATE_NOOP("ListagemTitulos", "Abertos"),
        QT_TRANSLATE_NOOP("ListagemTitulos", "Liquidados"),
        QT_TRANSLATE_NOOP("ListagemTitulos", "Vencidos"),
        QT_TRANSLATE_NOOP("ListagemTitulos", "PagFor"),
    };
    // The captions and estados are paired by index, so their order has to match. The boxes sit 30
    // apart, starting right of the logo: a checked third state gives "[X] Vencidos" at x = 92.
    for (int i = 0; i < 4; ++i) {
        const QString caixa = estados[size_t(i)] ? QStringLiteral("[X] ") : QStringLiteral("[  ] ");
        cab.addLabel(32 + i * 30, 12, 30, 5, caixa + traduz(legendas[i]));
    }
    cab.addLabel(0, 19, bandWidth(), 5,
                 traduz(QT_TRANSLATE_NOOP("ListagemTitulos", "Empresa: ")) + empresa);
    double x = 0;
    for (const Coluna& c : kColunas) {
        auto& l = cab.addLabel(x, 27, c.largura, 5, traduz(c.legenda));
        l.Font.bold = true;
        l.Font.size = 7;
        if (c.valor) l.Alignment = Align::Right;
        x += c.largura;
    }
    cab.addLine(0, 33, bandWidth());

    report::Band& det = addBand(report::BandType::Detail);
    det.Height = 4.5;
    x = 0;
    for (const Coluna& c : kColunas) {
        auto& t = det.addText(x, 0, c.largura, 4.5, QString::fromLatin1(c.campo),
                              c.valor ? kMascara : QString());
        t.Font.size = 7;
        if (c.valor) t.Alignment = Align::Right;
        x += c.largura;
    }

    report::Band& sum = addBand(report::BandType::Summary);
    sum.Height = 8;
    sum.addLine(0, 0.5, bandWidth());
    x = 0;
    for (const Coluna& c : kColunas) {
        // Each sum sits under its own column and uses the same mask as the detail values.
        if (c.valor) {
            auto& s = sum.addCalc(x, 2, c.largura, 5, QString::fromLatin1(c.campo),
                                  report::CalcKind::Sum, kMascara);
            s.Font.size = 7;
            s.Font.bold = true;
            s.Alignment = Align::Right;
        } else if (QLatin1String(c.campo) == QLatin1String("RAZAO_SOCIAL_FORNECEDOR")) {
            // The caption goes in the Favorecido column, left of the first sum. The condition
            // compares the text of the field name, not the pointer.
            sum.addLabel(x, 2, c.largura, 5, traduz(QT_TRANSLATE_NOOP("ListagemTitulos", "Total")))
                .Font.bold = true;
        }
        x += c.largura;
    }

    report::Band& rod = addBand(report::BandType::PageFooter);
    rod.Height = 8;
    rod.addLine(0, 0.5, bandWidth());
    rod.addLabel(
           0, 2, 60, 5,
           traduz(QT_TRANSLATE_NOOP("ListagemTitulos", "Usuário: ")) + frame::RetornaUsuario())
        .Font.size = 7;
    // The print date reads day first, as on every other report of the module.
    Emissao = &rod.addSysVar(70, 2, 60, 5, report::SysVarKind::DateTime,
                             traduz(QT_TRANSLATE_NOOP("ListagemTitulos", "Emissão: ")));
    // In this mask mm is the month, so the minutes are written nn.
    Emissao->DisplayFormat = QStringLiteral("dd/mm/yyyy h:nn:ss");
    Emissao->Font.size = 7;
    auto& pagina = rod.addSysVar(bandWidth() - 40, 2, 40, 5, report::SysVarKind::PageNofM);
    pagina.Font.size = 7;
    pagina.Alignment = Align::Right;
}

void ListagemTitulos::Mostra(QWidget* parent) {
    report::TF_Preview preview(parent);
    preview.Execute(*this);
}

// Prints one row per title found, ordered by key and not by the order of chaves; a repeated key
// does not repeat its row.
void ImprimeSolicitacaoCheque(QPrinter& impressora, const QList<qint64>& chaves) {
    QStringList lista;
    for (qint64 c : chaves) lista << QString::number(c);
    db::Query Q_Relatorio;
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // The interest counts days by the database's date: 10 days overdue at 2.50 a day gives 25.00.
    // A "P" discount is a percentage, so 5 on a value of 200 gives 10.00; "V" is the amount
    // itself, and any other type leaves the discount null.
    Q_Relatorio.SetSQL(QStringLiteral(
        "SELECT t.*, t.mora_diaria * (CAST(localtimestamp AS date) - CAST(t.data_vencimento AS "
        "date)) AS valor_mora, CASE t.tipo_desconto WHEN 'P' THEN t.valor * t.desconto / 100 "
        "WHEN 'V' THEN t.desconto END AS valor_desconto FROM korva_fin.v_titulo_pagar t WHERE "
        "t.sequencial_titulo_pagar = ANY (CAST(:CHAVES AS numeric[])) ORDER BY "
        "t.sequencial_titulo_pagar"));
    // The keys travel as one array literal, 15 and 27 becoming {15,27}. An empty list becomes {},
    // which matches no title.
    Q_Relatorio.ParamByName(QStringLiteral("CHAVES")).SetAsString(u'{' + lista.join(u',') + u'}');
    Q_Relatorio.Open();
    // Declared after the query, so it is destroyed first and its dataset exists for its whole
    // life.
    report::Report F_Relatorio_Solicitacao_Cheque;
    F_Relatorio_Solicitacao_Cheque.Name = QStringLiteral("F_Relatorio_Solicitacao_Cheque");
    F_Relatorio_Solicitacao_Cheque.setDataSet(&Q_Relatorio);
    F_Relatorio_Solicitacao_Cheque.printTo(impressora);
}

}  // namespace korva::payables
