/*
 * Dialog that fills in the missing discount-table rows of one order, optionally narrowed by four
 * numeric filters. The constructor ties each filter's edit, lookup button and description label
 * into one record, and the event handlers work on that record. Leaving an edit and choosing from a
 * lookup both end in `Sai`, which turns the number into a description. Confirming reads the four
 * edits once, counts the missing rows, asks the user, then copies with the same filter and closes.
 */
#include "orders/items/OrdemCompraDetalheInsereTabelaDesconto.h"

#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/module/NumEdit.h"
#include "frame/routines/U_KORVA.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "ui_OrdemCompraDetalheInsereTabelaDesconto.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace korva::orders {

namespace {
// Stands beside a filter that restricts nothing, that is, one whose number is zero or less.
const QString kTodas = QStringLiteral("< Todas > ");
}

// One filter edit with its lookup button, its description and the table it names.
struct TF_OrdemCompraDetalheInsereTabelaDesconto::CampoFiltro {
    frame::TNumEdit* edit;
    ui::SpeedButton* botao;
    ui::Label* texto;
    // `tabela` and `chave` tell `Sai` where to find the description. `pesquisa` is the lookup's
    // SQL, left empty where `Pesquisa` has to build the text at each call.
    QString tabela, chave, pesquisa;
};

TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(
    db::Database& db, qint64 idOrdem, int codigoEmpresa, QWidget* owner)
    : frame::TF_Single_Form5(owner),
      ui(std::make_unique<Ui::TF_OrdemCompraDetalheInsereTabelaDesconto>()),
      m_db(db),
      m_idOrdem(idOrdem),
      m_codigoEmpresa(codigoEmpresa) {
    setClassName(QStringLiteral("TF_OrdemCompraDetalheInsereTabelaDesconto"));
    setObjectName(QStringLiteral("F_OrdemCompraDetalheInsereTabelaDesconto"));
    setupLayout(*ui, ClientArea());
    btnConfirma =
        AdicionaBotao(QStringLiteral("btnConfirma"),
                      QT_TRANSLATE_NOOP("TF_OrdemCompraDetalheInsereTabelaDesconto", "&Confirma"),
                      QT_TRANSLATE_NOOP("TF_OrdemCompraDetalheInsereTabelaDesconto",
                                        "Gerar os registros da tabela de desconto"));
    btnConfirma->OnClick = [this] { btnConfirmaClick(); };

    auto filtro = [&](frame::TNumEdit* e, ui::SpeedButton* b, ui::Label* t, const char* tabela,
                      const char* chave, QString pesquisa) {
        // Each record is allocated on its own so that its address survives the vector growing; the
        // handlers below keep that raw pointer for as long as the dialog lives.
        m_filtros.push_back(std::make_unique<CampoFiltro>(CampoFiltro{
            e, b, t, QString::fromLatin1(tabela), QString::fromLatin1(chave), pesquisa}));
        CampoFiltro* f = m_filtros.back().get();
        e->SetDecimals(0);
        e->SetShowSeparator(true);
        e->OnExit = [this, f](frame::TNumEdit&) { Sai(*f); };
        b->OnClick = [this, f] { Pesquisa(*f); };
        // Lets `eventFilter` see the edit's key presses, which is how F3 opens the lookup.
        e->installEventFilter(this);
    };
    filtro(ui->nedtEspecie, ui->btnEspecie, ui->txtEspecie, "KORVA_PEC.ESPECIE_GADO",
           "ID_ESPECIE_GADO",
           QStringLiteral("SELECT id_especie_gado AS \"Código\", descricao AS \"Descrição\""
                          "  FROM korva_pec.especie_gado /* Clausula WHERE */"
                          " /* Clausula ORDER BY */ ORDER BY descricao"));
    // No SQL here: the classification list depends on the company and on the species typed at that
    // moment.
    filtro(ui->nedtClassificacao, ui->btnClassificacao, ui->txtClassificacao,
           "KORVA_PEC.CLASSIFICACAO_PESAGEM", "ID_CLASSIFICACAO_PESAGEM", {});
    filtro(ui->nedtTipificacao, ui->btnTipificacao, ui->txtTipificacao,
           "KORVA_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO",
           QStringLiteral("SELECT id_tipificacao_gado AS \"Código\", descricao AS \"Descrição\""
                          "  FROM korva_pec.tipificacao_gado /* Clausula WHERE */"
                          " /* Clausula ORDER BY */ ORDER BY descricao"));
    filtro(ui->nedtQualidade, ui->btnQualidade, ui->txtQualidade, "KORVA_PEC.QUALIDADE_CARCACA",
           "ID_QUALIDADE_CARCACA",
           QStringLiteral("SELECT id_qualidade_carcaca AS \"Código\", descricao AS \"Descrição\""
                          "  FROM korva_pec.qualidade_carcaca /* Clausula WHERE */"
                          " /* Clausula ORDER BY */ ORDER BY descricao"));
    for (auto& f : m_filtros) f->texto->setText(kTodas);
}

// Defined here because destroying the filter records needs the full `CampoFiltro`, which is only
// declared above in this source.
TF_OrdemCompraDetalheInsereTabelaDesconto::~TF_OrdemCompraDetalheInsereTabelaDesconto() = default;

void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow() {
    frame::TF_Single_Form5::FormShow();
    if (ui->nedtEspecie->isEnabled()) ui->nedtEspecie->setFocus();
    const QVariant nome =
        frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("razao_social"),
                          QStringLiteral("codigo_empresa"), {}, m_codigoEmpresa);
    // The company code is padded to two digits, so company 7 shows as "07 - " followed by its
    // name.
    ui->txtEmpresa->setText(QStringLiteral("%1 - %2")
                                .arg(m_codigoEmpresa, 2, 10, QLatin1Char('0'))
                                .arg(nome.toString()));
    ui->ProgressBar1->setValue(0);
}

FiltroTabelaDesconto TF_OrdemCompraDetalheInsereTabelaDesconto::Filtro() const {
    auto v = [](frame::TNumEdit* e) { return qint64(e->Value()); };
    // The values are matched by position, so this order must follow the field order of
    // `FiltroTabelaDesconto`. An edit left at 0 goes through as 0.
    return {v(ui->nedtEspecie), v(ui->nedtClassificacao), v(ui->nedtTipificacao),
            v(ui->nedtQualidade)};
}

bool TF_OrdemCompraDetalheInsereTabelaDesconto::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        for (auto& f : m_filtros) {
            // With its lookup button disabled, an edit's F3 is not handled here and falls through
            // to the base form.
            if (f->edit != o || !f->botao->isEnabled()) continue;
            ui::guarded([&] { Pesquisa(*f); });
            return true;
        }
    }
    return frame::TF_Single_Form5::eventFilter(o, e);
}

// Refreshes the description from the number. An unknown code leaves the description blank and
// sends the focus back to the edit, while zero or less is accepted as no filter.
void TF_OrdemCompraDetalheInsereTabelaDesconto::Sai(CampoFiltro& f) {
    const qint64 valor = qint64(f.edit->Value());
    if (valor <= 0) {
        f.texto->setText(kTodas);
        return;
    }
    const QVariant descricao =
        frame::BuscaValor(f.tabela, QStringLiteral("descricao"), f.chave, {}, valor);
    f.texto->setText(descricao.toString());
    if (descricao.isNull()) f.edit->setFocus();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::Pesquisa(CampoFiltro& f) {
    QString sql = f.pesquisa;
    if (f.edit == ui->nedtClassificacao) {
        // The test is on the text, not the value: an empty species is refused, but a typed 0
        // passes and the query then lists the classifications of all species.
        if (ui->nedtEspecie->text().trimmed().isEmpty()) {
            ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalheInsereTabelaDesconto",
                                                       "É necessário informar a Espécie Gado!"),
                           ui::mtWarning, ui::mbOK);
            ui->nedtEspecie->setFocus();
            return;
        }
        // With company 3 and species 5 the conditions become `codigo_empresa = 3 OR codigo_empresa
        // IS NULL` and `5 = 0 OR id_especie_gado = 5`; the second `arg` fills both `%2` places.
        // Rows without a company are therefore offered to every company.
        const qint64 especie = qint64(ui->nedtEspecie->Value());
        // Both numbers come from numeric edits: they are written into the text as numbers.
        sql = QStringLiteral(
                  "SELECT id_classificacao_pesagem AS \"Código\", descricao AS \"Descrição\","
                  "       peso_inicial AS \"Peso Inicial\", peso_final AS \"Peso Final\""
                  "  FROM korva_pec.classificacao_pesagem"
                  " WHERE (codigo_empresa = %1 OR codigo_empresa IS NULL)"
                  "   AND (%2 = 0 OR id_especie_gado = %2) /* Clausula WHERE */"
                  " /* Clausula ORDER BY */ ORDER BY descricao")
                  .arg(m_codigoEmpresa)
                  .arg(especie);
    }
    // Owns a search window only when the shared one does not exist; it must outlive the `Open`
    // call below, hence its declaration outside the `if`.
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<frame::TF_PesquisaGlobal5>(this);
        pesquisa = propria.get();
    }
    const QVariant v = pesquisa->Open(sql, 1, 2, 3, frame::pgWordSearch);
    // A null result means nothing was chosen, so the number and description stay as they were.
    if (v.isNull()) return;
    f.edit->SetValue(v.toDouble());
    // Called directly so that the description follows the chosen code without waiting for the
    // focus to leave the edit.
    Sai(f);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick() {
    SetActiveControl(nullptr);
    // Taken once, so the count shown in the question and the copy use the same filter.
    const FiltroTabelaDesconto filtro = Filtro();
    const int n = ContaTabelaDescontoFaltante(m_db, m_codigoEmpresa, m_idOrdem, filtro);
    if (n == 0) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalheInsereTabelaDesconto",
                                                   "Não existem registros a serem gerado(s)."),
                       ui::mtWarning, ui::mbOK);
        return;
    }
    // Any answer but Yes returns before anything is copied and leaves the dialog open with its
    // filters.
    if (ui::MessageDlg(QCoreApplication::translate(
                           "TF_OrdemCompraDetalheInsereTabelaDesconto",
                           "Existem %1 registro(s) a ser(em) gerados. Deseja continuar?")
                           .arg(n),
                       ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // `n` is not 0 here, as that case returned above. The bar moves in a single step after the
    // copy: with 12 rows counted and 10 copied it would stop at 10 of 12.
    ui->ProgressBar1->setRange(0, n);
    const int copiados = CopiaTabelaDesconto(m_db, m_codigoEmpresa, m_idOrdem, filtro);
    ui->ProgressBar1->setValue(copiados);
    Close();
}

}  // namespace korva::orders
