/*
 * Binds the edits of one item to the current row of the order's item dataset and keeps what
 * depends on the typed codes in step with them. On each show it reads the order, the parameters
 * and the assessor's commission, and from them decides what is visible, how high the window is and
 * what is locked. The exit handlers look the codes up and write descriptions, rate and price into
 * the row; the lookup buttons only set a code and then call the same handlers. Saving, going on to
 * a new item and closing run ExecutaOnExit before they post, and an exception on the way leaves
 * the item open.
 */
#include "orders/items/OrdemCompraItens.h"

#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "platform/ui/Dialogs.h"
#include "ui_TCF_OrdemCompraItens.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <algorithm>

namespace korva::orders {

namespace {
// The two heights matter through their difference: 344 - 256 = 88 is the band FormShow adds for
// the memo.
constexpr int kAlturaComJustificativa = 344;
constexpr int kAlturaSemJustificativa = 256;
}  // namespace

TF_OrdemCompraItens::TF_OrdemCompraItens(ItensOrdemCompra& itens, QWidget* owner)
    : frame::TF_DetailGrid5(owner),
      ui(std::make_unique<Ui::TCF_OrdemCompraItens>()),
      m_itens(itens) {
    setClassName(QStringLiteral("TF_OrdemCompraItens"));
    setObjectName(QStringLiteral("F_OrdemCompraItens"));
    setupLayout(*ui, ClientArea());

    auto* ds = &itens.DS_Item_Ordem_Compra_Gado;
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {ui->DBEdit5, "CODIGO_RACA"},
        {ui->DBText1, "DESCRICAO_RACA"},
        {ui->DBEdit1, "Código"},
        {ui->DBText2, "Espécie do Gado"},
        {ui->DBEdit2, "Quantidade"},
        {ui->DBEdit3, "Média de Peso"},
        {ui->DBEditValorUnitario, "Valor Arroba"},
        {ui->rdgFormaPagamento, "FORMA_PAGAMENTO"},
        {ui->DBEdit6, "ALIQUOTA_COMISSAO"},
        {ui->mmJustificativa, "JUSTIFICATIVA"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(ds);
        // Several field names carry accents ("Código", "Média de Peso"), so they have to be read
        // as UTF-8 to match the dataset's names.
        controle->SetDataField(QString::fromUtf8(campo));
    }
    // The payment kinds' captions are the layout's; they follow its language.
    auto formas = [this] {
        ui->rdgFormaPagamento->SetItems(ui->rdgFormaPagamento->property("Items").toStringList());
    };
    // Run once now for the language in use; the registration below covers later changes.
    formas();
    onLanguageChange(formas);
    ui->rdgFormaPagamento->SetValues({FormaAVista, FormaAPrazo});
    ui->rdgFormaPagamento->SetColumns(2);

    ui->DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    ui->DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    ui->b_raca->OnClick = [this] { b_racaClick(); };
    ui->SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    auto f3 = [](ui::SpeedButton* botao) {
        return [botao](int& key, Qt::KeyboardModifiers) {
            // The button is asked when the key is pressed, not when the handler is made, so F3
            // does nothing while AplicaBloqueio has the lookup locked.
            if (key == Qt::Key_F3 && botao->isEnabled() && botao->OnClick) botao->OnClick();
        };
    };
    ui->DBEdit5->OnKeyDown = f3(ui->b_raca);
    ui->DBEdit1->OnKeyDown = f3(ui->SpeedButton12);
    resize(520, kAlturaSemJustificativa);
}

TF_OrdemCompraItens::~TF_OrdemCompraItens() = default;

void TF_OrdemCompraItens::FormCreate() {
    frame::TF_DetailGrid5::FormCreate();
    FirstTabField = ui->DBEdit5;
}

// The order of the steps counts: the commission setting is stored in the members before
// AplicaBloqueio, which reads utiliza and permite_alterar_aliquota to decide on the rate edit.
void TF_OrdemCompraItens::FormShow() {
    frame::TF_DetailGrid5::FormShow();
    const OrdemDoItem& ordem = m_itens.Ordem();
    const ParametrosItem& par = m_itens.Parametros();
    ui->Label7->setText(par.unidadeCompra);

    const TComissaoEspecie comissao = m_itens.ComissaoEspecie(ordem.codigoAssessor);
    idEspecieComissao = comissao.idEspecieComissao;
    utiliza = comissao.utiliza;
    permite_alterar_aliquota = comissao.permite_alterar_aliquota;
    ui->DBEdit6->SetVisible(utiliza == 1);
    ui->Label6->SetVisible(utiliza == 1);

    AplicaBloqueio();

    auto& q = m_itens.Q_Item_Ordem_Compra_Gado;
    // The stored justification is read only from an open dataset; with a closed one the rule gets
    // an empty text.
    const bool justificativa =
        ExigeJustificativa(ordem, q.State() == db::DatasetState::Insert,
                           q.Active() ? q.FieldByName("JUSTIFICATIVA").AsString() : QString());
    // The memo adds its band to the height the layout needs without it.
    ui->lblJustificativa->SetVisible(false);
    // The label and the memo are hidden before the layout is measured, otherwise their space would
    // count twice. With a hint of 270 the window is 270 high, or 358 with the memo; with a hint
    // below 256 it is 256 or 344.
    ui->mmJustificativa->SetVisible(false);
    const int altura = std::max(kAlturaSemJustificativa, minimumSizeHint().height());
    ui->lblJustificativa->SetVisible(justificativa);
    ui->mmJustificativa->SetVisible(justificativa);
    // Tells the item dataset's side whether the memo is on screen.
    m_itens.justificativaVisivel = justificativa;
    setFixedHeight(justificativa ? altura + kAlturaComJustificativa - kAlturaSemJustificativa
                                 : altura);

    // With both parameters set this way the price comes from the negotiated list in DBEdit1Exit,
    // so it cannot be typed.
    ui->DBEditValorUnitario->SetEnabled(
        !(par.validarCotaOc == 2 && par.informarPrecoTabelaOc == 1));
}

// Only the dataset state Edit counts as an existing item; a row being inserted is passed to
// ItemBloqueado as not editing. The rate edit needs three things at once: no lock, a commission in
// use and the permission to change it.
void TF_OrdemCompraItens::AplicaBloqueio() {
    const bool editando = m_itens.Q_Item_Ordem_Compra_Gado.State() == db::DatasetState::Edit;
    const bool bloqueado = ItemBloqueado(m_itens.Ordem(), m_itens.Parametros(), editando);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             ui->DBEdit5, ui->b_raca, ui->DBEdit1, ui->SpeedButton12, ui->DBEdit3, B_Novo})
        c->SetEnabled(!bloqueado);
    Novo1->SetEnabled(!bloqueado);
    if (!bloqueado) ui->DBEdit2->SetEnabled(true);
    ui->DBEdit6->SetEnabled(!bloqueado && utiliza == 1 && permite_alterar_aliquota == 1);
}

// ---------------------------------------------------------------------------------------------

void TF_OrdemCompraItens::DBEdit1Exit() {
    auto& q = m_itens.Q_Item_Ordem_Compra_Gado;
    // Leaving the edit while the row is only being browsed must not write to it.
    if (q.State() != db::DatasetState::Edit && q.State() != db::DatasetState::Insert) return;
    db::Field& codigo = q.FieldByName("Código");
    // An empty code and 0 are both taken as no species: the description is cleared without a
    // message and no lookup is made.
    if (codigo.IsNull() || codigo.AsInteger() == 0) {
        q.FieldByName("Espécie do Gado").Clear();
        return;
    }
    const auto especie = frame::BuscaRegistro(
        QStringLiteral("KORVA_PEC.ESPECIE_GADO"), QStringLiteral("descricao, ativo"),
        QStringLiteral("id_especie_gado"), {}, codigo.AsInteger());
    const QString descricao = especie ? especie->Valor(QStringLiteral("descricao")) : QString();
    // A code without a record and a species with ativo = 0 are refused alike; for the first the
    // name in the message is empty.
    if (!especie || especie->Valor(QStringLiteral("ativo")) == u"0") {
        ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraItens", "Atenção! Esta espécie ") +
                descricao +
                QCoreApplication::translate("TF_OrdemCompraItens", " está inativado no sistema!"),
            ui::mtInformation, ui::mbOK);
        q.FieldByName("Espécie do Gado").Clear();
        if (ui->DBEdit1->CanFocus()) ui->DBEdit1->SetFocus();
        // Ends the handler here, so a refused species brings neither a rate nor a price into the
        // row.
        db::abortSilently();
    }
    q.FieldByName("Espécie do Gado").SetAsString(descricao);

    db::Field& aliquota = q.FieldByName("ALIQUOTA_COMISSAO");
    // Only a missing or zero rate is filled in. A rate of 1.5 already in the row survives a change
    // of species, while 0 is replaced by the species' rate.
    if (utiliza == 1 && (aliquota.IsNull() || Decimal::fromFieldOr0(aliquota).isZero()))
        db::setField(aliquota,
                     m_itens.aliquotaComissaoEspecie(idEspecieComissao, int(codigo.AsInteger())));

    const ParametrosItem& par = m_itens.Parametros();
    // Unlike the rate, the negotiated price is written on every exit that gets this far and
    // replaces the one in the row. Locate has to come first, as it places the list on the species
    // whose VALOR_NEGOCIADO is read.
    if (par.validarCotaOc == 2 && par.informarPrecoTabelaOc == 1) {
        auto& neg = m_itens.QNegociacaoEspecie;
        if (!neg.Active() || !neg.Locate(QStringLiteral("ID_ESPECIE_GADO"), codigo.AsInteger()))
            RecusaItem(QCoreApplication::translate(
                "TF_OrdemCompraItens", "Atenção! Espécie não informada em \"Preços Negociados\""));
        q.FieldByName("Valor Arroba").SetValue(neg.FieldByName("VALOR_NEGOCIADO").Value());
    }
}

void TF_OrdemCompraItens::DBEdit5Exit() {
    auto& q = m_itens.Q_Item_Ordem_Compra_Gado;
    if (q.State() != db::DatasetState::Edit && q.State() != db::DatasetState::Insert) return;
    const QString codigo = q.FieldByName("CODIGO_RACA").AsString().trimmed();
    const QVariant descricao =
        codigo.isEmpty()
            ? QVariant()
            : frame::BuscaValor(QStringLiteral("KORVA_PEC.RACA"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_raca"), {}, codigo);
    q.FieldByName("DESCRICAO_RACA").SetAsString(descricao.toString());
}

// Uses the shared search window when there is one, else a temporary one that lives until the
// function returns. The callers take a null result as nothing chosen and leave the row as it is.
QVariant TF_OrdemCompraItens::Pesquisa(const QString& sql) {
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<frame::TF_PesquisaGlobal5>(this);
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, 1, 2, 3, frame::pgWordSearch);
}

void TF_OrdemCompraItens::SpeedButton12Click() {
    if (ui->DBEdit1->CanFocus()) ui->DBEdit1->SetFocus();
    const QVariant v = Pesquisa(
        QStringLiteral("SELECT id_especie_gado AS \"Código\", descricao AS \"Descrição\""
                       "  FROM korva_pec.especie_gado WHERE ativo = 1 /* Clausula WHERE */"));
    if (v.isNull()) return;
    // The value goes in through MainTable, but DBEdit1Exit reads the row of m_itens, so both must
    // be the same dataset. The handler is called directly because setting the field by code is not
    // an exit from the edit.
    MainTable->FieldByName(QStringLiteral("Código")).SetValue(v);
    DBEdit1Exit();
}

void TF_OrdemCompraItens::b_racaClick() {
    if (ui->DBEdit5->CanFocus()) ui->DBEdit5->SetFocus();
    const QVariant v =
        Pesquisa(QStringLiteral("SELECT codigo_raca AS \"Código\", descricao AS \"Descrição\""
                                "  FROM korva_pec.raca /* Clausula WHERE */"));
    if (v.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_RACA")).SetValue(v);
    DBEdit5Exit();
}

void TF_OrdemCompraItens::B_NovoClick() {
    if (ui->DBEdit5->CanFocus()) ui->DBEdit5->SetFocus();
    // The right to insert is checked before anything is posted, so a refusal leaves the current
    // item untouched.
    if (NO_Insert) Recusa();
    ExecutaOnExit();
    MainTable->Post();
    // Reached only when the post went through; if it throws, the typed item stays and no new one
    // is started.
    Novo();
    ExecutaOnShow();
}

void TF_OrdemCompraItens::B_GravaClick() {
    ExecutaOnExit();
    MainTable->Post();
    Close();
}

void TF_OrdemCompraItens::FormClose(ui::CloseAction& action) {
    if (!MainTable || NO_Update || !Editando()) return;
    // Runs before Modified is read, so that whatever it changes in the row counts as a change.
    ExecutaOnExit();
    // An existing item left unchanged closes without a question; a new one is asked about even
    // when nothing was typed.
    if (!MainTable->Modified() && MainTable->State() != db::DatasetState::Insert) return;
    switch (ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")),
                           ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                // Has to live until the end of the block, so that it covers both ExecutaOnExit and
                // Post.
                const Leaving checa(*this, false);  // saving checks what leaving let pass
                ExecutaOnExit();
                MainTable->Post();
            } catch (...) {
                action = ui::caNone;  // the item stays in edit for the user to correct
                throw;
            }
            break;
        case ui::mrNo:
            MainTable->Cancel();  // only this item: the others typed before stay
            break;
        default:
            action = ui::caNone;
            break;
    }
}

// Needs no open dialog: the dataset is set first, then the rights are read and the delete right
// checked. A user without that right is refused even when the list is empty.
void TF_OrdemCompraItens::ExcluiItem(db::Query& itens) {
    MainTable = &itens;
    LeDireitos();
    if (NO_Delete) Recusa();
    if (itens.IsEmpty()) return;
    if (ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_0")), ui::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    itens.Delete();
}

}  // namespace korva::orders
