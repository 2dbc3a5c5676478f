// The modality window: making it, binding the title tab's record, showing it (the defaults a
// showing writes, the read-only situations), closing it and following a language change.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/bancos/Bancos.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/codes/DocumentoFavorecido.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/RegistroBoleto.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/rules/AtualizaFornecedor.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QKeyEvent>

namespace korva::modalidades {

using db::DatasetState;

using namespace janela;

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(
    payables::FrameTitulo& titulo, QWidget* owner)
    : frame::TF_DetailGrid2(owner),
      m_titulo(titulo),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe_Modalidade>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(t("Modalidade de Pagamento"));
    resize(1180, 720);
    Ui::TCF_Titulo_Pagar_Detalhe_Modalidade& u = *m_ui;
    PageControl1 = u.PageControl1;

    int x = B_Sair->geometry().right() + 1;
    B_AtualizaCadForn = frame::BotaoDaBarra(
        ToolBar1, QStringLiteral("B_AtualizaCadForn"), t("&Atualizar Fornecedor"),
        t("Atualizar dados de conta corrente no cadastro do fornecedor"), x);
    B_AtualizaCadForn->resize(
        qMax(B_AtualizaCadForn->width(), B_AtualizaCadForn->sizeHint().width()),
        B_AtualizaCadForn->height());
    x = B_AtualizaCadForn->geometry().right() + 1;
    B_Leitor =
        frame::BotaoDaBarra(ToolBar1, QStringLiteral("B_Leitor"), t("&Leitor"),
                            t("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"), x);
    B_AtualizaCadForn->OnClick = [this] { B_AtualizaCadFornClick(); };
    B_Leitor->OnClick = [this] {
        B_LeitorClick(
            ComPortLeitor,
            [this](const serial::ConfigPorta& atual) -> std::optional<serial::ConfigPorta> {
                DialogoLeitor dialogo(atual, this);
                if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
                return dialogo.configuracao();
            });
    };
    connect(&ComPortLeitor, &serial::PortaSerial::pacote, this, [this](const QByteArray& pacote) {
        ui::guarded([&] { ComDataPacketLeitorPacket(QString::fromLatin1(pacote)); });
    });

    const std::pair<db::Query*, const char*> listas[] = {
        {&Q_ModalidadePagFor, "Q_ModalidadePagFor"},
        {&Q_FinalidadeDocPagto, "Q_FinalidadeDocPagto"},
        {&Q_CompTipoServicoPagto, "Q_CompTipoServicoPagto"},
        {&Q_FinalidadeTedPagto, "Q_FinalidadeTedPagto"}};
    for (const auto& [q, nome] : listas) q->Name = QString::fromLatin1(nome);
    Q_ModalidadePagFor.SetSQL(sql::ModalidadePagFor());
    Q_FinalidadeDocPagto.SetSQL(sql::FinalidadeDocPagto());
    Q_CompTipoServicoPagto.SetSQL(sql::CompTipoServicoPagto());
    Q_FinalidadeTedPagto.SetSQL(sql::FinalidadeTedPagto());
    DS_ModalidadePagFor.SetDataSet(&Q_ModalidadePagFor);
    DS_FinalidadeDocPagto.SetDataSet(&Q_FinalidadeDocPagto);
    DS_CompTipoServicoPagto.SetDataSet(&Q_CompTipoServicoPagto);
    DS_FinalidadeTedPagto.SetDataSet(&Q_FinalidadeTedPagto);

    for (const DescritorBanco& d : DescritoresBancos())
        paginas.append(MontaPaginaBanco(d, *PageControl1));
    for (const PaginaBanco& p : paginas) ligaPagina(p);

    u.DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    u.SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    u.SpeedButton7->OnClick = [this] { SpeedButton5Click(); };
    m_manipuladores.insert(QStringLiteral("PageControl1Change"), [this] { PageControl1Change(); });
    PageControl1->OnChange = [this] { Manipula(QStringLiteral("PageControl1Change")); };
    m_pesquisaF3.insert(QStringLiteral("DBEdit2"), QStringLiteral("SpeedButton6"));
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (f3TipoCodBar()) return;
        QWidget* foco = focusWidget();
        while (foco && !m_pesquisaF3.contains(foco->objectName())) foco = foco->parentWidget();
        if (!foco) return;
        auto* botao = controle<ui::SpeedButton>(m_pesquisaF3.value(foco->objectName()));
        if (botao && botao->isEnabled() && botao->isVisibleTo(this)) botao->Click();
    });
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>())
        if (e->property("DataField").toString() == QLatin1String("CNPJ_CPF_FAVORECIDO"))
            LimitaEdicaoDocumento(*e);
    FirstTabField = u.DBEdit2;
    escondePaginas();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    // The title tab's query may already be gone (the window is its page's child): from here
    // on nothing reads or writes a record, no code read reaches the window, and the filters
    // that write through the record's accessor go before it does.
    MainTable = nullptr;
    disconnect(&ComPortLeitor, nullptr, this, nullptr);
    ComPortLeitor.fecha();
    for (const QPointer<QObject>& f : std::as_const(m_antesDaSaida)) delete f.data();
    if (QWidget* foco = focusWidget()) foco->clearFocus();
    LigaCamposModalidade(ClientArea(), nullptr, nullptr);
    desligaGradeBoleto();
    for (const PaginaBanco& p : paginas) {
        if (p.formasLista) p.formasLista->SetListSource(nullptr);
        ligaFinalidades(p, false);
    }
    DS_Titulo_Modalidade.SetDataSet(nullptr);
    DS_ModalidadePagFor.SetDataSet(nullptr);
    DS_FinalidadeDocPagto.SetDataSet(nullptr);
    DS_CompTipoServicoPagto.SetDataSet(nullptr);
    DS_FinalidadeTedPagto.SetDataSet(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate() {
    frame::TF_DetailGrid2::FormCreate();
    instalaEntradaCodigos();
    instalaGradeBoleto();
    instalaEntradaPix();
    InstalaIndicadoresLeitor(this, ComPortLeitor);
}

// --- The record ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::liga(db::Query* q) {
    MainTable = q;
    if (db::Field* documento = q->FindField(QStringLiteral("CNPJ_CPF_FAVORECIDO")))
        LigaDocumentoFavorecido(*documento);
    DS_Titulo_Modalidade.SetDataSet(q);
    LigaCamposModalidade(ClientArea(), &DS_Titulo_Modalidade, m_titulo.DS_Titulo());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::NovoRegistro(db::Query& q) {
    m_alterando = false;
    liga(&q);
    frame::TF_DetailGrid2::NovoRegistro(q);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AlteraRegistro(db::Query& q) {
    m_alterando = true;
    liga(&q);
    frame::TF_DetailGrid2::AlteraRegistro(q);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::SomenteLeitura() const {
    return m_titulo.v_nota_entrada_fechado || (m_alterando && NO_Update);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::grava(const QString& coluna, const QVariant& v) {
    if (SomenteLeitura() || !MainTable) return;
    MainTable->FieldByName(coluna).SetValue(v);
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::valor(const QString& coluna) const {
    return MainTable ? MainTable->FieldByName(coluna).Value() : QVariant();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::texto(const QString& coluna) const {
    return valor(coluna).toString();
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::titulo(const QString& coluna) const {
    db::Field* f = m_titulo.Titulo().FindField(coluna);
    return f ? f->Value() : QVariant();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaValor() {
    if (const PaginaBanco* p = PaginaAtual())
        if (auto* v = controle(p->descritor->valor); v && v->isVisibleTo(this)) v->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaFormaPagamento() {
    if (const PaginaBanco* p = PaginaAtual(); p && p->formas->isVisibleTo(this))
        p->formas->setFocus();
}

// --- Showing ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow() {
    Ui::TCF_Titulo_Pagar_Detalhe_Modalidade& u = *m_ui;
    // A window reused after a locked showing starts unlocked again.
    trava(false);
    travaFavorecido(false);
    FirstTabField = u.DBEdit2;
    B_Novo->SetEnabled(true);
    const bool inserindo = MainTable && MainTable->State() == DatasetState::Insert;
    if (MainTable && !inserindo) m_leiaute_pagfor = texto(QStringLiteral("LEIAUTE_PAGFOR"));
    if (auto* pagador = controle(QStringLiteral("pnlPagadorItau"))) pagador->hide();
    MostraTabBanco();
    frame::TF_DetailGrid2::FormShow();

    const QString forma = texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (forma != kPixTransferencia && forma != kPixQrCode &&
        !vazio(valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))) && PaginaAtual() &&
        !PaginaAtual()->banco->credito.editAoMostrar.isEmpty())
        BancoFornecedorCreditoExit(*PaginaAtual(), PaginaAtual()->banco->credito.editAoMostrar);

    for (const RegistroBanco* b : Bancos())
        for (const QString& n : b->codBarLimpos)
            if (auto* e = controle<QLineEdit>(n)) e->clear();
    for (const RegistroBanco* b : Bancos())
        for (const QString& n : b->layoutsRepostos)
            if (auto* g = controle<ui::RadioGroupBase>(n)) g->SetItemIndex(0);
    limpaEntradaBoleto();

    subPaginasDaForma();
    if (auto* pix = controle<ui::TabSheet>(QStringLiteral("TabPix"))) pix->SetTabVisible(false);
    Aplica(SetaFormaDoItem(Entrada()));
    ConfiguraTelaModalidade();

    if (inserindo && !SomenteLeitura()) {
        const QVariant fornecedor = titulo(QStringLiteral("CODIGO_FORNECEDOR"));
        for (const auto& [coluna, doFornecedor] : kBancoDoFornecedor) {
            if (!vazio(valor(QString::fromLatin1(coluna)))) continue;
            try {
                grava(QString::fromLatin1(coluna),
                      frame::BuscaValor(
                          QStringLiteral("korva_mat.fornecedor"), QString::fromLatin1(doFornecedor),
                          QStringLiteral("codigo_fornecedor"), QString(), fornecedor));
            } catch (const std::exception&) {
                // A column that cannot be read stays empty; the others are still tried.
            }
        }
    }
    // A read-only showing leaves the record as it is stored, PIX forms included.
    for (const QString& c : ColunasLimpasPix(forma, inserindo)) grava(c, QString());

    B_AtualizaCadForn->SetEnabled(titulo(QStringLiteral("CODIGO_FAVORECIDO")).toLongLong() == 0);
    B_Leitor->SetEnabled(true);
    if (m_titulo.v_nota_entrada_fechado) trava(true);
    if (titulo(QStringLiteral("CODIGO_FAVORECIDO")).toLongLong() > 0) travaFavorecido(true);
    NovoCodBanco = valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toDouble();
    m_bancoMostrado = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    m_mostrado = valoresDoRegistro();
    // The supplier row as it stands now: "&Atualizar Fornecedor" writes it only while it does.
    try {
        m_versaoFornecedor =
            regras::LeVersaoFornecedor(db::Database::byAlias(QStringLiteral("Data_Base")),
                                       titulo(QStringLiteral("CODIGO_FORNECEDOR")));
    } catch (const db::Error&) {
        m_versaoFornecedor.clear();
    }
    AbreLeitorCodBar();
}

QList<QVariant> TF_Titulo_Pagar_Detalhe_Modalidade::valoresDoRegistro() const {
    QList<QVariant> v;
    if (!MainTable || !MainTable->Active()) return v;
    v.reserve(MainTable->FieldCount());
    for (int i = 0; i < MainTable->FieldCount(); ++i) v << MainTable->Fields(i).Value();
    return v;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormClose(ui::CloseAction& action) {
    // Nothing of a read-only showing is to be saved: no question.
    if (SomenteLeitura()) return;
    // A record changed only by its own showing (a PIX record's bank data emptied, a default
    // written) has nothing of the user's to save: it is left as it is stored, unasked.
    if (MainTable && MainTable->State() == DatasetState::Edit && !NO_Update) {
        if (Editando()) ExecutaOnExit();
        if (MainTable->State() == DatasetState::Edit && !MainTable->UpdatesPending() &&
            valoresDoRegistro() == m_mostrado) {
            Cancela();
            return;
        }
    }
    frame::TF_DetailGrid2::FormClose(action);
}

// The closed entry invoice: the bank pages and the window's commands, until the next showing.
void TF_Titulo_Pagar_Detalhe_Modalidade::trava(bool travar) {
    if (travar == m_travada) return;
    m_travada = travar;
    if (auto* c = ui::Control::of(PageControl1)) frame::HabilitaControles(*c, !travar);
    Ui::TCF_Titulo_Pagar_Detalhe_Modalidade& u = *m_ui;
    u.DBEdit2->SetEnabled(!travar);
    u.SpeedButton6->SetEnabled(!travar);
    u.SpeedButton7->SetEnabled(!travar);
    B_Novo->SetEnabled(!travar);
    B_Grava->SetEnabled(!travar);
    if (travar) {
        B_AtualizaCadForn->SetEnabled(false);
        B_Leitor->SetEnabled(false);
    }
}

// A title with its own favoured party: its bank and favoured fields are not the modality's to
// change. Given back at the next showing.
void TF_Titulo_Pagar_Detalhe_Modalidade::travaFavorecido(bool travar) {
    if (!travar) {
        for (QWidget* w : std::as_const(m_travadosFavorecido)) {
            if (auto* c = ui::Control::of(w)) {
                if (qobject_cast<ui::SpeedButton*>(w))
                    c->SetEnabled(true);
                else
                    c->SetReadOnly(false);
            }
        }
        m_travadosFavorecido.clear();
        return;
    }
    for (const RegistroBanco* banco : Bancos()) {
        for (const QString& n : banco->pesquisasFavorecido) {
            auto* b = controle<ui::SpeedButton>(n);
            if (!b || !b->isEnabled()) continue;
            b->SetEnabled(false);
            m_travadosFavorecido.append(b);
        }
    }
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) {
        if (!kColunasFavorecido.contains(e->property("DataField").toString()) || e->ReadOnly())
            continue;
        e->SetReadOnly(true);
        m_travadosFavorecido.append(e);
    }
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>())
        if (e->ReadOnly()) e->SetColor(palette().color(QPalette::Button));
    for (auto* g : findChildren<ui::detail::DataRadioGroup*>()) {
        if (g->property("DataField").toString() != QLatin1String("TIPO_PESSOA_FAVORECIDO") ||
            g->ReadOnly())
            continue;
        g->SetReadOnly(true);
        m_travadosFavorecido.append(g);
    }
}

// --- Controls and language ---------------------------------------------------------------

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::controlePorNome(const QString& nome) const {
    if (auto it = m_porNome.constFind(nome); it != m_porNome.constEnd())
        if (QWidget* w = it->data(); w && w->objectName() == nome) return w;
    QWidget* w = findChild<QWidget*>(nome);
    if (w)
        m_porNome.insert(nome, w);
    else
        m_ausentes.insert(nome);
    return w;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormLanguageChanged() {
    frame::TF_DetailGrid2::FormLanguageChanged();
    SetCaption(janela::t("Modalidade de Pagamento"));
    B_AtualizaCadForn->SetCaption(janela::t("&Atualizar Fornecedor"));
    B_AtualizaCadForn->SetHint(
        janela::t("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_Leitor->SetCaption(janela::t("&Leitor"));
    B_Leitor->SetHint(janela::t("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    for (const PaginaBanco& p : paginas) TraduzPaginaBanco(p);
    // Captions of other pages go back to their page's; the next pass of their bank sets them.
    const PaginaBanco* atual = PaginaAtual();
    for (const QString& nome : estado.controles()) {
        QWidget* w = controle(nome);
        if (w && !(atual && atual->aba->isAncestorOf(w))) estado.esqueceLegenda(nome);
    }
    if (MainTable && MainTable->Active()) {
        EntradaLayout e = Entrada();
        e.somenteLeitura = true;
        estado = modalidades::ConfiguraTelaModalidade(e).estado;
    }
    AplicaEstado();
}

void InstalaJanelaModalidade() {
    payables::InstalaJanelaModalidade(
        [](QWidget* dono, payables::FrameTitulo& titulo) -> payables::JanelaModalidade* {
            return ui::Form::make<TF_Titulo_Pagar_Detalhe_Modalidade>(titulo, dono);
        });
}

}  // namespace korva::modalidades
