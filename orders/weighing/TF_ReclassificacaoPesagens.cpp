#include "orders/weighing/TF_ReclassificacaoPesagens.h"

#include "orders/Consulta.h"
#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"
#include "orders/weighing/PesagemSql.h"
#include "orders/weighing/Reclassificacao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "platform/ui/Traduzido.h"
#include "ui_TF_ReclassificacaoPesagens.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const ui::Traducao t("TF_ReclassificacaoPesagens");

const QString kPrefixo = QStringLiteral("cxGridPesagensDBTableView1");

db::Field& campo(db::Query& q, const char* nome) {
    return q.FieldByName(QLatin1String(nome));
}

// A weighing the user changed: a graded column differs from what was read.
bool alterada(db::Query& q) {
    if (q.RowUpdateStatus() != db::UpdateStatus::Modified) return false;
    for (const char* nome :
         {"ESPECIE_A", "TIPIFICACAO_A", "QUALIDADE_A", "TIPIFICACAO_B", "QUALIDADE_B"}) {
        const db::Field& f = campo(q, nome);
        if (f.Value() != f.OldValue()) return true;
    }
    return false;
}

std::optional<qint64> idOuNulo(const db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsInteger();
}

}  // namespace

TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(QWidget* owner)
    : frame::TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_ReclassificacaoPesagens>()) {
    setClassName(QStringLiteral("TF_ReclassificacaoPesagens"));
    setObjectName(QStringLiteral("F_ReclassificacaoPesagens"));
    setupLayout(*m_ui, ClientArea());
    db::Database& db = db::Database::byAlias(QStringLiteral("Data_Base"));
    struct Lista {
        db::Query& q;
        db::DataSource*& ds;
        const char* nome;
        const QString& sql;
    };
    for (const Lista& l :
         {Lista{Q_Especie, DS_Especie, "Q_Especie", pesagem::sql::ListaEspecies},
          Lista{Q_TipificacaoA, DS_TipificacaoA, "Q_TipificacaoA", pesagem::sql::ListaTipificacoes},
          Lista{Q_TipificacaoB, DS_TipificacaoB, "Q_TipificacaoB", pesagem::sql::ListaTipificacoes},
          Lista{Q_QualidadeA, DS_QualidadeA, "Q_QualidadeA", pesagem::sql::ListaQualidades},
          Lista{Q_QualidadeB, DS_QualidadeB, "Q_QualidadeB", pesagem::sql::ListaQualidades},
          Lista{Q_Classificacao, DS_Classificacao, "Q_Classificacao",
                pesagem::sql::ListaClassificacoes}}) {
        l.q.Name = QLatin1String(l.nome);
        l.q.setDatabase(&db);
        l.q.SetSQL(l.sql);
        l.ds = new db::DataSource(&l.q, this);
    }
    Q_Pesagens.Name = QStringLiteral("Q_Pesagens");
    Q_Pesagens.setDatabase(&db);
    Q_Pesagens.SetSQL(pesagem::sql::Pesagens);
    Q_Pesagens.CachedUpdates = true;  // nothing is applied: the confirmation writes
    Q_Pesagens.BeforeInsert.add(this, [](db::Dataset&) { db::abortSilently(); });
    Q_Pesagens.BeforeDelete.add(this, [](db::Dataset&) { db::abortSilently(); });
    Q_Pesagens.AfterOpen.add(this, [](db::Dataset& ds) {
        for (const char* nome : {"PESO_A", "PESO_B", "PESO_TOTAL"})
            ds.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
    });
    DS_Pesagens = new db::DataSource(&Q_Pesagens, this);
    DS_Pesagens->setObjectName(QStringLiteral("DS_Pesagens"));

    cxGridPesagens = new ui::CxGrid(m_ui->pnlGrade, false);
    cxGridPesagens->setObjectName(QStringLiteral("cxGridPesagens"));
    m_ui->layout_pnlGrade->addWidget(cxGridPesagens);
    cxGridPesagensDBTableView1 = cxGridPesagens->View();
    cxGridPesagensDBTableView1->SetDataSource(DS_Pesagens);
    cxGridPesagensDBTableView1->SetInserting(false);
    cxGridPesagensDBTableView1->SetDeleting(false);
    colunas();

    // Two wide captions: the strip places them at their own widths.
    const int largura = ToolBar1->ButtonWidth;
    ToolBar1->ButtonWidth = 160;
    B_Confirma =
        AdicionaBotao(QStringLiteral("B_Confirma"),
                      QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "&Confirmar Alterações"));
    ToolBar1->ButtonWidth = 110;
    btnEncerrarLote =
        AdicionaBotao(QStringLiteral("btnEncerrarLote"),
                      QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "&Encerrar Lote"));
    ToolBar1->ButtonWidth = largura;
    B_Confirma->OnClick = [this] { B_ConfirmaClick(); };
    btnEncerrarLote->OnClick = [this] { btnEncerrarLoteClick(); };
    resize(920, 520);
}

TF_ReclassificacaoPesagens::~TF_ReclassificacaoPesagens() {
    cxGridPesagensDBTableView1->SetDataSource(nullptr);
}

void TF_ReclassificacaoPesagens::colunas() {
    struct Coluna {
        const char* nome;
        const char* campo;
        const char* titulo;  // translated in the window's context
        int largura;
        db::DataSource* lista;
        const char* chave;
    };
    const Coluna colunas[] = {
        {"SEQ", "SEQ", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Seq."), 45, nullptr,
         nullptr},
        {"ESPECIE_A", "ESPECIE_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Espécie"), 150,
         DS_Especie, "id_especie_gado"},
        {"TIPIFICACAO_A", "TIPIFICACAO_A",
         QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Tipificação"), 120, DS_TipificacaoA,
         "id_tipificacao_gado"},
        {"QUALIDADE_A", "QUALIDADE_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Qualidade"),
         120, DS_QualidadeA, "id_qualidade_carcaca"},
        {"PESO_A", "PESO_A", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Peso Banda A"), 85,
         nullptr, nullptr},
        {"TIPIFICACAO_B", "TIPIFICACAO_B",
         QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Tipificação"), 120, DS_TipificacaoB,
         "id_tipificacao_gado"},
        {"QUALIDADE_B", "QUALIDADE_B", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Qualidade"),
         120, DS_QualidadeB, "id_qualidade_carcaca"},
        {"PESO_B", "PESO_B", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Peso Banda B"), 85,
         nullptr, nullptr},
        {"PESO_TOTAL", "PESO_TOTAL", QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Peso Total"),
         85, nullptr, nullptr},
        {"CLASSIFICACAO", "CLASSIFICACAO",
         QT_TRANSLATE_NOOP("TF_ReclassificacaoPesagens", "Classificação Pesagem"), 160,
         DS_Classificacao, "id_classificacao_pesagem"},
    };
    for (const Coluna& c : colunas) {
        ui::GridColumn* col = cxGridPesagensDBTableView1->CreateColumn(
            kPrefixo + QLatin1String(c.nome), QLatin1String(c.campo), t(c.titulo), c.largura);
        ui::TituloTraduzido(*this, *col, "TF_ReclassificacaoPesagens", c.titulo);
        const bool editavel = c.lista && QLatin1String(c.nome) != u"CLASSIFICACAO";
        col->SetReadOnly(!editavel);
        if (c.lista) {
            col->SetEditor(ui::ColumnEditor::LookupCombo);
            col->SetLookup(c.lista, QLatin1String(c.chave), QStringLiteral("descricao"));
        }
        col->OnValidate = [this](ui::GridColumn& g, QString& v) { validaObrigatoria(g, v); };
    }
}

static ui::GridColumn* colunaDe(ui::CxGridTableView* v, const char* nome) {
    return v->FindColumn(kPrefixo + QLatin1String(nome));
}

bool TF_ReclassificacaoPesagens::LadoBVisivel() const {
    return colunaDe(cxGridPesagensDBTableView1, "TIPIFICACAO_B")->Visible();
}

void TF_ReclassificacaoPesagens::validaObrigatoria(ui::GridColumn& coluna, QString& valor) {
    if (!valor.trimmed().isEmpty()) {
        // A lookup chosen is posted at once.
        return;
    }
    const QString nome = coluna.Name().mid(kPrefixo.size());
    QString texto;
    if (nome == u"ESPECIE_A")
        texto = t("Espécie é um campo obrigatório. Por favor, verifique!");
    else if (nome == u"TIPIFICACAO_A")
        texto = t("Tipificação é um campo obrigatório. Por favor, verifique!");
    else if (nome == u"QUALIDADE_A")
        texto = t("Qualidade é um campo obrigatório. Por favor, verifique!");
    else if (nome == u"TIPIFICACAO_B" && coluna.Visible())
        texto = t("Tipificação é campo obrigatório. Por favor, verifique!");
    else if (nome == u"QUALIDADE_B" && coluna.Visible())
        texto = t("Qualidade é um campo obrigatório. Por favor, verifique!");
    else if (nome == u"CLASSIFICACAO")
        texto = t("Classificação da Pesagem é um campo obrigatório. Por favor, verifique!");
    if (texto.isEmpty()) return;
    ui::MessageDlg(texto, ui::mtError, ui::mbOK);
    db::abortSilently();
}

void TF_ReclassificacaoPesagens::FormShow() {
    TF_Single_Form5::FormShow();
    ConfiguraBandaB();
    AbrePesagens();
}

void TF_ReclassificacaoPesagens::ConfiguraBandaB() {
    Consulta c(*Q_Pesagens.database(),
               QStringLiteral("SELECT coalesce(utiliza_desclassificacao_banda, 0) FROM "
                              "korva_pec.parametros WHERE codigo_empresa = CAST(:EMPRESA AS "
                              "numeric)"));
    db::Query& q = c.p("EMPRESA", CodigoEmpresa).abre();
    const bool b = !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
    colunaDe(cxGridPesagensDBTableView1, "TIPIFICACAO_B")->SetVisible(b);
    colunaDe(cxGridPesagensDBTableView1, "QUALIDADE_B")->SetVisible(b);
}

void TF_ReclassificacaoPesagens::AbrePesagens() {
    for (db::Query* q :
         {&Q_Especie, &Q_TipificacaoA, &Q_TipificacaoB, &Q_QualidadeA, &Q_QualidadeB}) {
        q->Close();
        q->Open();
    }
    Reabre(Q_Pesagens, {{"ID_LOTE_ABATE", IdLote}});
    Reabre(Q_Classificacao, {{"CODIGO_EMPRESA", CodigoEmpresa}});
    btnEncerrarLote->SetEnabled(Q_Pesagens.IsEmpty() ||
                                campo(Q_Pesagens, "data_encerramento").IsNull());
    if (!Q_Pesagens.IsEmpty()) Q_Pesagens.Edit();
}

bool TF_ReclassificacaoPesagens::temAlteracoes() {
    auto& q = Q_Pesagens;
    if (!q.Active() || q.IsEmpty()) return false;
    if (q.State() == db::DatasetState::Edit) {
        if (q.Modified()) return true;
        q.Cancel();  // nothing typed on the current row
    }
    bool achou = false;
    const int linha = q.RecNo();
    q.DisableControls();
    for (q.First(); !q.Eof() && !achou; q.Next()) achou = alterada(q);
    q.SetRecNo(linha);
    q.EnableControls();
    q.Edit();
    return achou;
}

void TF_ReclassificacaoPesagens::FormCloseQuery(bool& canClose) {
    if (!temAlteracoes()) return;
    canClose =
        ui::MessageDlg(t("As alterações realizadas não serão salvas. Deseja realmente sair?"),
                       ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick() {
    auto& q = Q_Pesagens;
    if (!q.Active()) return;
    if (q.State() == db::DatasetState::Edit) q.Post();
    const bool ladoB = LadoBVisivel();
    std::vector<pesagem::Reclassificada> alteradas;
    qint64 empresa = CodigoEmpresa;
    cxGridPesagens->SetEnabled(false);
    struct Descongela {
        TF_ReclassificacaoPesagens* w;
        ~Descongela() {
            w->m_ui->pnlAguarde->Hide();
            w->cxGridPesagens->SetEnabled(true);
        }
    } descongela{this};
    for (q.First(); !q.Eof(); q.Next()) {
        empresa = campo(q, "codigo_empresa").AsInteger();
        if (!alterada(q)) continue;
        pesagem::Reclassificada r;
        r.idCarcacaPesagem = campo(q, "ID_CARCACA_PESAGEM").AsInteger();
        r.especie = campo(q, "ESPECIE_A").AsInteger();
        r.tipificacaoA = campo(q, "TIPIFICACAO_A").AsInteger();
        r.qualidadeA = campo(q, "QUALIDADE_A").AsInteger();
        r.tipificacaoB = idOuNulo(campo(q, "TIPIFICACAO_B"));
        r.qualidadeB = idOuNulo(campo(q, "QUALIDADE_B"));
        r.pesoTotal = db::Decimal::fromFieldOr0(campo(q, "PESO_TOTAL"));
        r.versao = campo(q, "VERSAO_REGISTRO").AsInteger();
        r.seq = campo(q, "SEQ").AsInteger();
        r.descricaoEspecie =
            Q_Especie.Locate(QStringLiteral("id_especie_gado"), QVariant(double(r.especie)))
                ? Q_Especie.FieldByName(QStringLiteral("descricao")).AsString()
                : QString::number(r.especie);
        alteradas.push_back(r);
    }
    q.First();
    m_ui->pnlAguarde->Show();
    repaint();
    try {
        pesagem::GravaReclassificacao(*q.database(), IdLote, empresa, alteradas, ladoB);
    } catch (const pesagem::Recusa& recusa) {
        // Nothing was written; the user's changes stay in the grid.
        ui::MessageDlg(recusa.message(), ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    q.CancelUpdates();
    AbrePesagens();
    ui::MessageDlg(t("Carcaças Abatidas atualizadas com Sucesso!"), ui::mtInformation, ui::mbOK);
}

void TF_ReclassificacaoPesagens::btnEncerrarLoteClick() {
    if (ui::MessageDlg(t("Deseja Encerrar o Lote?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    auto& q = Q_Pesagens;
    db::Database& db = *q.database();
    Consulta lote(db, QStringLiteral("SELECT data_encerramento FROM korva_pec.lote_abate WHERE "
                                     "id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)"));
    if (!lote.p("ID_LOTE_ABATE", IdLote).abre().Fields(0).IsNull()) {
        ui::MessageBox(t("Atenção!\nEste Lote já foi encerrado."), t("Atenção"),
                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    if (InformarAnimaisMortos && q.Active() && !q.IsEmpty()) {
        q.First();
        if (auto recusa =
                pesagem::RecusaMortosViagem(campo(q, "quantidade_morto").AsInteger(),
                                            campo(q, "QUANTIDADE_MORTOS_VIAGEM").AsInteger())) {
            ui::MessageBox(*recusa, t("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
            return;
        }
        auto* mortos = ui::Form::make<TF_LoteAbateQuantidadeMortos>(this);
        struct Libera {
            TF_LoteAbateQuantidadeMortos* f;
            ~Libera() { f->Free(); }
        } libera{mortos};
        mortos->AbreLote(IdLote);
        db::Query& m = mortos->MainTableMortos;
        m.Edit();
        auto copia = [&](const char* destino, const char* origem) {
            m.FieldByName(QLatin1String(destino)).SetValue(campo(q, origem).Value());
        };
        copia("QTDE_MORTOS_VIAGEM", "quantidade_morto");
        copia("QTDE_MORTOS_SEQUESTRO", "QUANTIDADE_MORTOS_SEQUESTRO");
        m.FieldByName(QStringLiteral("TOTAL_MORTOS"))
            .SetAsInteger(campo(q, "quantidade_morto").AsInteger() +
                          campo(q, "QUANTIDADE_MORTOS_SEQUESTRO").AsInteger());
        copia("PESO_MORTOS_VIAGEM", "PESO_MORTOS_VIAGEM");
        copia("PESO_MORTOS_SEQUESTRO", "PESO_MORTOS_SEQUESTRO");
        db::setField(m.FieldByName(QStringLiteral("PESO_TOTAL_MORTOS")),
                     db::Decimal::fromFieldOr0(campo(q, "PESO_MORTOS_VIAGEM")) +
                         db::Decimal::fromFieldOr0(campo(q, "PESO_MORTOS_SEQUESTRO")));
        copia("CODIGO_EMPRESA", "codigo_empresa");
        copia("QTDE_PESADAS", "Pesadas");
        mortos->AlteraRegistro(m);
        if (!mortos->vConfirmado) return;
    }
    pesagem::EncerraLote(db, IdLote, CodigoEmpresa);
    Encerrou = true;
    q.CancelUpdates();
    Close();
}

}  // namespace korva::orders
