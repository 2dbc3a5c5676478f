// The modality window: the slip pages' field grid, their code entry and their bar-code types.
//
// The grid is a memory table of the map's (description, column, value) rows, rebuilt from the
// record by the map of the record's bar-code type and the page's layout. Its values are only
// copied into the record (every row before a save, the current row when its edit is left or
// the grid moves), all of them or none: a refusal names the column and leaves the record as
// it was.
#include "frame/routines/U_KORVA.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/codes/EntradaBoleto.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/pages/PaginaBanco.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QTimer>
#include <cmath>

namespace korva::modalidades {

using db::DatasetState;
using namespace janela;

namespace {

const QString kDescricaoCampo = QStringLiteral("DESCRICAO_CAMPO");
const QString kValorCampo = QStringLiteral("VALOR_CAMPO");
const QString kNomeCampo = QStringLiteral("NOME_CAMPO");
const QString kTipoCodBar = QStringLiteral("ID_TIPO_CODBAR");
const QString kBancoFornecedor = QStringLiteral("CODIGO_BANCO_FORNECEDOR");

// The row the grid's controls are drawn from, put on the grid's panel.
void montaLinhaDaGrade(ui::DBCtrlGrid* grade) {
    QWidget* linha = nullptr;
    for (QWidget* w : grade->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kNeutro).toString() == QLatin1String("pnlLinhaCampoBoleto")) linha = w;
    if (!linha) return;
    auto* layout = new QHBoxLayout(grade->Panel());
    layout->setContentsMargins(0, 0, 0, 0);
    linha->setParent(grade->Panel());
    layout->addWidget(linha);
    linha->show();
}

}  // namespace

// --- The grid -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::instalaGradeBoleto() {
    Q_Grid.Name = QStringLiteral("Q_Grid");
    for (const QString& c : {kDescricaoCampo, kValorCampo, kNomeCampo})
        Q_Grid.AddField(c, db::FieldType::Text);
    // The captions stand right-aligned beside their values.
    Q_Grid.FieldByName(kDescricaoCampo).Alignment = Qt::AlignRight;
    // The rows come only from the map.
    Q_Grid.BeforeInsert.add(this, [this](db::Dataset&) {
        if (!m_preenchendoGrade) db::abortSilently();
    });
    // Copying is idempotent: the row left and the row reached both go into the record.
    const auto copiaLinha = [this](db::Dataset&) {
        if (!m_preenchendoGrade) SetaValorCampoBoleto(false);
    };
    Q_Grid.BeforeScroll.add(this, copiaLinha);
    Q_Grid.AfterScroll.add(this, copiaLinha);
    DS_Grid.SetDataSet(&Q_Grid);

    m_fonteMapa = std::make_unique<FonteMapaBanco>();
    m_gradeBoleto = std::make_unique<GradeBoleto>(*m_fonteMapa);
    m_gradeBoleto->setDataReferencia(
        [this] { return titulo(QStringLiteral("DATA_EMISSAO")).toDate(); });
    connect(&m_gradeBoleto->modelo(), &QAbstractItemModel::modelReset, this,
            [this] { preencheGradeBoleto(); });

    // Every slip page's control grid: five rows of the caption beside the value's edit. The
    // value edits' exits (dbeCampoBoletoBBExit, dbeCampoBoletoItauExit, ..., DBEdit184Exit)
    // all copy the current row.
    for (auto* grade : findChildren<ui::DBCtrlGrid*>()) {
        if (grade->property(kNeutro).toString() != QLatin1String("grdCamposBoleto")) continue;
        montaLinhaDaGrade(grade);
        grade->SetRowCount(5);
        grade->SetDataSource(&DS_Grid);
        for (QWidget* w : grade->Panel()->findChildren<QWidget*>()) {
            const QString neutro = w->property(kNeutro).toString();
            if (neutro == QLatin1String("lblCampoBoleto")) {
                auto* l = static_cast<ui::DBText*>(w);
                l->SetDataSource(&DS_Grid);
                l->SetDataField(kDescricaoCampo);
            } else if (neutro == QLatin1String("dbeCampoBoleto")) {
                auto* e = static_cast<ui::DBEdit*>(w);
                e->SetDataSource(&DS_Grid);
                e->SetDataField(kValorCampo);
                e->OnExit = [this] { SetaValorCampoBoleto(false); };
            }
        }
    }

    ContextoBoleto contexto;
    contexto.registro = m_registroCodigos.get();
    contexto.grade = m_gradeBoleto.get();
    contexto.layout = [this](const PaginaBoleto& p) { return layoutBoleto(p); };
    contexto.modalidadePagamento = [this] { return texto(QStringLiteral("MODALIDADE_PAGAMENTO")); };
    contexto.mostra = [this](const modalidades::Recusa& r) { mostraRecusaBoleto(r); };
    // The slip's bank is the one its code names: a whole code that passes its checks puts a
    // registered bank of its first three digits into the page's bank edit, whose exit then
    // brings that bank's bar-code type (so the code is cut by the map of its own bank). A bank
    // the title's favoured party fixes, or one the register lacks, is left as it is. Run from
    // the edit's own events: whatever the bank's exit refuses stays here.
    contexto.bancoDoCodigo = [this](const PaginaBoleto& p, const QString& texto,
                                    LayoutBoleto layout) {
        ui::guarded([&] {
            if (!MainTable || !m_registroCodigos || !m_registroCodigos->emEdicao()) return;
            const QString codigo = NormalizaCodigoBoleto(texto, layout);
            if (codigo.size() != TamanhoCodigoBoleto(layout) ||
                ConfereCodigoASeparar(codigo, layout))
                return;
            const int banco = codigo.left(3).toInt();
            const QVariant atual = valor(kBancoFornecedor);
            auto* edit = controle<ui::DBEdit>(p.editBancoFornecedor);
            if (banco <= 0 || (!vazio(atual) && atual.toLongLong() == banco) || !edit ||
                edit->isReadOnly() || !edit->isEnabled())
                return;
            if (frame::BuscaValor(QStringLiteral("korva_fin.banco"), QStringLiteral("nome"),
                                  QStringLiteral("codigo_banco"), QString(), banco)
                    .isNull())
                return;
            grava(kBancoFornecedor, banco);
            if (edit->OnExit) edit->OnExit();
        });
    };
    InstalaEntradaBoleto(this, std::move(contexto));

    for (const PaginaBoleto& p : PaginasBoleto()) {
        if (auto* g = controle<ui::RadioGroupBase>(p.grupoLayout))
            g->OnClick = [this, &p] { TipoLayoutBoletoClick(p); };
        if (auto* e = controle<ui::DBEdit>(p.editTipo))
            e->OnExit = [this, &p] { TipoCodBarExit(p); };
        if (auto* b = controle<ui::SpeedButton>(p.botaoTipo))
            b->OnClick = [this, &p] { PesquisaTipoCodBarClick(p); };
    }
    // The bills pages' clear buttons that their bank does not have.
    for (auto* b : findChildren<ui::SpeedButton*>()) {
        const QString neutro = b->property(kNeutro).toString();
        if (neutro.startsWith(QLatin1String("btnLimpa")) &&
            neutro.endsWith(QLatin1String("CtaTri")) && b->objectName().startsWith(neutro))
            b->hide();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::desligaGradeBoleto() {
    for (auto* grade : findChildren<ui::DBCtrlGrid*>()) {
        grade->SetDataSource(nullptr);
        for (QWidget* w : grade->Panel()->findChildren<QWidget*>())
            if (auto* d = dynamic_cast<ui::detail::DataAware*>(w)) d->SetDataSource(nullptr);
    }
    DS_Grid.SetDataSet(nullptr);
}

// The memory table shows what the grid's lines hold after each rebuild; a closed grid shows
// no fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::preencheGradeBoleto() {
    const ModeloCamposBoleto& modelo = m_gradeBoleto->modelo();
    m_preenchendoGrade = true;
    struct Fim {
        bool& preenchendo;
        ~Fim() { preenchendo = false; }
    } fim{m_preenchendoGrade};
    if (Q_Grid.State() == DatasetState::Edit || Q_Grid.State() == DatasetState::Insert)
        Q_Grid.Cancel();
    Q_Grid.Close();
    if (!modelo.aberto()) return;
    Q_Grid.Open();
    Q_Grid.DisableControls();
    for (const CampoBoleto& c : modelo.campos()) {
        Q_Grid.Append();
        Q_Grid.FieldByName(kDescricaoCampo).SetAsString(c.descricao);
        Q_Grid.FieldByName(kValorCampo).SetAsString(c.valor);
        Q_Grid.FieldByName(kNomeCampo).SetAsString(c.nomeCampo);
        Q_Grid.Post();
    }
    Q_Grid.First();
    Q_Grid.EnableControls();
}

const PaginaBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBoletoAtual() const {
    if (!MainTable || !MainTable->Active()) return nullptr;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    return PaginaBoletoDoBanco(banco.isNull() ? std::nullopt : std::optional<int>(banco.toInt()),
                               m_leiaute_pagfor);
}

LayoutBoleto TF_Titulo_Pagar_Detalhe_Modalidade::layoutBoleto(const PaginaBoleto& p) const {
    auto* g = controle<ui::RadioGroupBase>(p.grupoLayout);
    return g && g->ItemIndex() == 1 ? LayoutBoleto::LinhaDigitavel : LayoutBoleto::CodigoBarra;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraRecusaBoleto(const modalidades::Recusa& r) {
    if (r.mensagem == kMsgInformeBancoFornecedor)
        ui::MessageBox(r.mensagem, kTituloAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
    else
        mostraRecusa(r);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const PaginaBoleto* p = PaginaBoletoAtual();
    auto* edit = p ? controle<QLineEdit>(p->editCodBar) : nullptr;
    if (!edit || !m_gradeBoleto) return;
    if (auto r = m_gradeBoleto->SetarCodBarraBoleto(edit->text(), layoutBoleto(*p),
                                                    *m_registroCodigos)) {
        mostraRecusaBoleto(*r);
        db::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto() {
    const PaginaBoleto* p = PaginaBoletoAtual();
    if (!p || !m_gradeBoleto) return;
    // A map column the record lacks is named; the grid stays closed.
    if (auto r = m_gradeBoleto->CarregaCamposBoleto(layoutBoleto(*p), *m_registroCodigos))
        mostraRecusaBoleto(*r);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FechaGradeBoleto() {
    if (m_gradeBoleto) m_gradeBoleto->modelo().fecha();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    // The grid is the record's being shown: a record posted while the window is closed is not
    // given the fields of the last one it showed.
    if (!Showing() || !MainTable || !m_registroCodigos || !m_registroCodigos->emEdicao()) return;
    if (!Q_Grid.Active() || Q_Grid.IsEmpty()) return;
    const auto linha = [this] {
        return CampoBoleto{Q_Grid.FieldByName(kDescricaoCampo).AsString(),
                           Q_Grid.FieldByName(kNomeCampo).AsString(),
                           Q_Grid.FieldByName(kValorCampo).AsString()};
    };
    std::vector<CampoBoleto> campos;
    if (todosCampos) {
        if (Q_Grid.State() == DatasetState::Edit) Q_Grid.Post();
        for (int r = 0; r < Q_Grid.RecordCount(); ++r)
            Q_Grid.withRow(r, [&] { campos.push_back(linha()); });
    } else {
        campos.push_back(linha());
    }
    if (auto r = CopiaCamposBoleto(campos, *m_registroCodigos)) {
        mostraRecusaBoleto(*r);
        db::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaEntradaBoleto() {
    for (const PaginaBoleto& p : PaginasBoleto()) {
        if (auto* e = controle<QLineEdit>(p.editCodBar)) e->clear();
        auto* g = controle<ui::RadioGroupBase>(p.grupoLayout);
        if (!g) continue;
        g->SetItemIndex(0);
        if (auto* l = controle<QLabel>(p.rotulo)) l->setText(g->Items().value(0));
    }
    FechaGradeBoleto();
}

// --- The layout choice ----------------------------------------------------------------------

// The caption label takes the chosen item's text and the grid the chosen layout's map. The
// PagFor page goes through its supplier bank when it has one (whose type exit rebuilds the
// grid); the CNAB 240 page's label follows its choice as the other pages' do.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutBoletoClick(const PaginaBoleto& p) {
    auto* g = controle<ui::RadioGroupBase>(p.grupoLayout);
    if (!g) return;
    if (auto* l = controle<QLabel>(p.rotulo); l && g->ItemIndex() >= 0)
        l->setText(g->Items().value(g->ItemIndex()));
    if (p.layoutPeloBancoFornecedor && MainTable && !valor(kBancoFornecedor).isNull()) {
        if (auto* k = ui::Control::of(controle(p.editBancoFornecedor)); k && k->OnExit) k->OnExit();
        return;
    }
    CarregaCamposBoleto();
}

// --- Bar-code types -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const PaginaBoleto& p) {
    if (m_refocandoTipo || !MainTable || !m_registroCodigos) return;
    const SaidaTipoCodBar s = SaiTipoCodBar(p, *m_registroCodigos);
    if (s.recusa) {
        mostraRecusaBoleto(*s.recusa);
        // The focus goes to the bank once this exit is refused (a refused exit keeps it).
        QPointer<QWidget> alvo = controle(s.foco);
        if (alvo && alvo != controle(p.editTipo)) {
            m_refocandoTipo = true;
            QTimer::singleShot(0, this, [this, alvo] {
                if (alvo) alvo->setFocus(Qt::OtherFocusReason);
                m_refocandoTipo = false;
            });
        }
        db::abortSilently();
    }
    if (s.descricao)
        if (auto* l = controle<QLabel>(p.rotuloTipo)) l->setText(*s.descricao);
    if (s.recarregaGrade) CarregaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBarClick(const PaginaBoleto& p) {
    if (!MainTable || !m_registroCodigos) return;
    if (auto* e = controle<ui::DBEdit>(p.editTipo); e && e->isEnabled()) e->SetFocus();
    const std::optional<PesquisaTipo> pesquisa = PesquisaTipoCodBar(*m_registroCodigos);
    if (!pesquisa) {
        // The types are listed by the slip's bank: without it there is nothing to list, and
        // the focus goes to the bank (the type's exit says why as the focus leaves it).
        if (auto* b = controle(p.editBancoFornecedor)) b->setFocus();
        db::abortSilently();
    }
    regras::PesquisaCodigo tipos;
    tipos.sql = QStringList{pesquisa->sql};
    tipos.resultField = 2;
    const QVariant escolhido = abrePesquisa(tipos, [&](db::Query& q) {
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(pesquisa->banco);
    });
    if (escolhido.isNull() || SomenteLeitura()) return;
    grava(kTipoCodBar, escolhido.toLongLong());
    TipoCodBarExit(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoCodBarDoBancoBoleto(const QString& editBanco) {
    const PaginaBoleto* pagina = nullptr;
    for (const PaginaBoleto& p : PaginasBoleto())
        if (p.editBancoFornecedor == editBanco) pagina = &p;
    const QVariant banco = valor(kBancoFornecedor);
    const qlonglong codigo = vazio(banco) ? 0 : banco.toLongLong();
    auto* edit = controle<QLineEdit>(editBanco);
    const bool outroBanco =
        edit && !edit->text().trimmed().isEmpty() && codigo != std::llround(NovoCodBanco);
    if (outroBanco || vazio(valor(kTipoCodBar))) {
        const double padrao = RetornaTipoCodBarPadrao(double(codigo));
        NovoCodBanco = double(codigo);
        if (padrao > 0) grava(kTipoCodBar, std::llround(padrao));
    }
    if (pagina) TipoCodBarExit(*pagina);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::f3TipoCodBar() {
    QWidget* foco = focusWidget();
    if (!foco) return false;
    for (const PaginaBoleto& p : PaginasBoleto()) {
        QWidget* edit = controle(p.editTipo);
        if (!edit || (foco != edit && !edit->isAncestorOf(foco))) continue;
        auto* botao = controle<ui::SpeedButton>(p.botaoTipo);
        if (botao &&
            F3PressionaPesquisa(p, edit->isEnabled(), botao->isEnabled(), botao->isVisibleTo(this)))
            botao->Click();
        return true;
    }
    return false;
}

}  // namespace korva::modalidades
