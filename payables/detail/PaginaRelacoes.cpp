/*
 * Fills two tabs of a title's detail window, each from a pair of queries that take the title's key
 * as their CHAVE parameter. The constructors do the lasting wiring: SQL text, data sources, grid
 * columns, display masks and translated captions. After that, Abre closes both queries, binds the
 * new key and opens them again, and the bound controls show the result. Masks are applied in
 * AfterOpen handlers, so every reopening sets them again. The destructors undo the wiring by hand,
 * because the queries and data sources are members that die before the child widgets.
 */
#include "payables/detail/PaginaRelacoes.h"

#include "payables/titles/TituloRelacoesSql.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloCompensacao.h"
#include "ui_TCF_TituloConversao.h"

#include <QCoreApplication>

namespace korva::payables {

namespace {

// The balance fields of Q_Total use this mask; kMascaraValor serves the amounts of the other
// queries, including the TOTAL_PAGO caption.
const QString kMascaraTotal = QStringLiteral("##,###,##0.00");
const QString kMascaraValor = QStringLiteral(",0.00;-,0.00");
const QString kMascaraData = QStringLiteral("dd/mm/yyyy");

struct Coluna {
    const char* campo;
    const char* titulo;
};

// Columns appear in the order of the list. Each is added with an empty title, which
// TituloTraduzido then supplies under the "PaginaRelacoes" translation context, so a new title
// must be translatable there.
void colunas(ui::DBGrid* g, std::initializer_list<Coluna> cs) {
    for (const Coluna& c : cs)
        ui::TituloTraduzido(*g, *g->AddColumn(QString::fromLatin1(c.campo), QString()),
                            "PaginaRelacoes", c.titulo);
}

// A name the query does not return is skipped without an error, so a misspelt or renamed column
// shows up only as an unformatted value.
void mascaras(db::Query& q, const QString& valor, std::initializer_list<const char*> valores,
              std::initializer_list<const char*> datas) {
    for (const char* n : valores)
        if (db::Field* f = q.FindField(QString::fromLatin1(n))) f->DisplayFormat = valor;
    for (const char* n : datas)
        if (db::Field* f = q.FindField(QString::fromLatin1(n))) f->DisplayFormat = kMascaraData;
}

// Detaches every data-aware descendant of `w`, at any depth. The cast picks out the controls among
// all child objects, so controls added to the form later are covered too.
void desliga(QWidget* w) {
    for (QObject* o : w->findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
}

}  // namespace

// --- Compensação ---------------------------------------------------------------------------

PaginaCompensacao::PaginaCompensacao(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TCF_TituloCompensacao>()) {
    m_ui->setupUi(this);
    Ui::TCF_TituloCompensacao& u = *m_ui;
    Q_Total.Name = QStringLiteral("Q_Total");
    Q_Total.SetSQL(sql::SaldoAdiantamento());
    Q_Total.AfterOpen.add(this, [this](db::Dataset&) {
        mascaras(Q_Total, kMascaraTotal,
                 {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}, {});
    });
    DS_Total.SetDataSet(&Q_Total);
    const std::pair<ui::DBText*, const char*> total[] = {
        {u.DBText50, "VALOR_ADIANTAMENTO"},
        {u.DBText51, "T_COMPENSADO"},
        {u.DBText52, "T_RESARCIDO"},
        {u.DBText53, "SALDO"},
    };
    for (const auto& [t, campo] : total) {
        t->SetDataSource(&DS_Total);
        t->SetDataField(QString::fromLatin1(campo));
    }

    Q_TipoBaixa.Name = QStringLiteral("Q_TipoBaixa");
    Q_TipoBaixa.SetSQL(sql::BaixasComAdiantamento());
    Q_TipoBaixa.AfterOpen.add(this, [this](db::Dataset&) {
        mascaras(Q_TipoBaixa, kMascaraValor, {"VALOR_PAGO", "TOTAL_PAGO"}, {"DATA_BAIXA"});
    });
    DS_TipoBaixa.SetDataSet(&Q_TipoBaixa);
    u.DBGridTipoBaixa->SetDataSource(&DS_TipoBaixa);
    u.DBGridTipoBaixa->SetReadOnly(true);
    colunas(u.DBGridTipoBaixa, {{"CHAVE", "Chave"},
                                {"NUMERO_TITULO", "Número"},
                                {"FORNECEDOR", "Fornecedor"},
                                {"DATA_BAIXA", "Data Baixa"},
                                {"VALOR_PAGO", "Valor Pago"}});
    // The total's caption is set from code, so its refresh is handed over along with the layout.
    // LegendaTotal accepts a closed query, so the callback may also run before the first Abre.
    ui::LayoutTraduzido(*this, u, [this] { LegendaTotal(); });
}

// Members are destroyed before the QWidget base deletes its children, so without desliga the
// controls would still point at dead data sources. The handlers, registered under `this`, are
// removed by the same key.
PaginaCompensacao::~PaginaCompensacao() {
    desliga(this);
    Q_Total.AfterOpen.remove(this);
    Q_TipoBaixa.AfterOpen.remove(this);
    DS_Total.SetDataSet(nullptr);
    DS_TipoBaixa.SetDataSet(nullptr);
}

// The caption comes last because it reads Q_TipoBaixa, which must already hold the new title's
// rows.
void PaginaCompensacao::Abre(qint64 chave) {
    for (db::Query* q : {&Q_Total, &Q_TipoBaixa}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    LegendaTotal();
}

// The total is read from a field of the query's current row, not summed here. With the query
// closed or without rows there is no such row, and the caption is blank.
void PaginaCompensacao::LegendaTotal() {
    m_ui->lblTotalTipoBaixa->SetCaption(
        !Q_TipoBaixa.Active() || Q_TipoBaixa.IsEmpty()
            ? QString()
            : Q_TipoBaixa.FieldByName(QStringLiteral("TOTAL_PAGO")).DisplayText());
}

// --- Conversão -----------------------------------------------------------------------------

PaginaConversao::PaginaConversao(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TCF_TituloConversao>()) {
    m_ui->setupUi(this);
    Ui::TCF_TituloConversao& u = *m_ui;
    const std::pair<db::Query*, QString> consultas[] = {
        {&Q_ConversaoOrigem, sql::ConversaoOrigem()},
        {&Q_ConversaoDestino, sql::ConversaoDestino()},
    };
    for (const auto& [q, texto] : consultas) {
        q->SetSQL(texto);
        // The init-capture copies the query pointer into the handler, which outlives the local
        // array `consultas`.
        q->AfterOpen.add(this, [q = q](db::Dataset&) {
            mascaras(*q, kMascaraValor, {"VALOR"}, {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA"});
        });
    }
    Q_ConversaoOrigem.Name = QStringLiteral("Q_ConversaoOrigem");
    Q_ConversaoDestino.Name = QStringLiteral("Q_ConversaoDestino");
    DS_ConversaoOrigem.SetDataSet(&Q_ConversaoOrigem);
    DS_ConversaoDestino.SetDataSet(&Q_ConversaoDestino);
    const std::pair<ui::DBGrid*, db::DataSource*> grades[] = {
        {u.DBGridOrigem, &DS_ConversaoOrigem},
        {u.DBGridDestino, &DS_ConversaoDestino},
    };
    for (const auto& [g, ds] : grades) {
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        colunas(g, {{"CHAVE", "Chave"},
                    {"FORNECEDOR", "Fornecedor"},
                    {"DATA_EMISSAO", "Emissão"},
                    {"DATA_VENCIMENTO", "Vencimento"},
                    {"VALOR", "Valor"},
                    {"LOCAL", "Local"},
                    {"EMPRESA", "Empresa"},
                    {"NUMERO_TITULO", "Número Título"},
                    {"CONVERSAO", "Conversão"},
                    {"DATA", "Data"},
                    {"ESP", "Esp"}});
        // The row of the title itself stands out in bold navy.
        db::Query* q = static_cast<db::Query*>(ds->DataSet());
        // `q` is taken from the data source, so the sources must have their queries set before
        // this loop. With m_chave 120, the row with CHAVE 120 is bold navy and row 118 plain
        // black; once selected in a focused grid, row 120 turns white but stays bold.
        g->OnDrawColumnCell = [this, q](ui::CellDrawInfo& i) {
            bool proprio = false;
            q->withRow(i.row, [&] {
                proprio = q->FieldByName(QStringLiteral("CHAVE")).AsInteger() == m_chave;
            });
            i.font.setBold(proprio);
            if (i.selected && i.focused)
                i.textColor = ui::colors::clWhite;
            else
                i.textColor = proprio ? ui::colors::clNavy : ui::colors::clBlack;
        };
    }
    const std::pair<ui::DBText*, const char*> cabecalho[] = {
        {u.DBText60, "CONVERSAO"},
        {u.DBText61, "DATA"},
        {u.DBText62, "VALOR"},
    };
    // These texts share their source with DBGridDestino, so they show the current row of the
    // destination list.
    for (const auto& [t, campo] : cabecalho) {
        t->SetDataSource(&DS_ConversaoDestino);
        t->SetDataField(QString::fromLatin1(campo));
    }
    ui::LayoutTraduzido(*this, u);
}

PaginaConversao::~PaginaConversao() {
    desliga(this);
    Q_ConversaoOrigem.AfterOpen.remove(this);
    Q_ConversaoDestino.AfterOpen.remove(this);
    DS_ConversaoOrigem.SetDataSet(nullptr);
    DS_ConversaoDestino.SetDataSet(nullptr);
}

// m_chave is set before the queries open, so rows painted from then on are compared with the new
// title. Only the destination list decides the result: two origin rows and no destination row
// still give false.
bool PaginaConversao::Abre(qint64 chave) {
    m_chave = chave;
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
    }
    return !Q_ConversaoDestino.IsEmpty();
}

}  // namespace korva::payables
