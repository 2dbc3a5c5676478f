#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/lookups/PesquisaGlobal.h"
#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/EntradaBoleto.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PaginaLista.h"
#include "modalities/layout/PassosBancos.h"
#include "modalities/rules/AtualizaFornecedor.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/Codigos.h"
#include "modalities/rules/FormaLancamento.h"
#include "modalities/record/LinhaModalidade.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "payables/Consultas.h"
#include "payables/banks/TF_Banco.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QCoreApplication>
#include <QEvent>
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

// The handlers of one bank page: its payment-form list, the supplier-bank edits of its credit
// and slip sub-pages with their lookups and "Cadastrar Bancos", the favoured name and the
// Citibank branch.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPagina(const PaginaBanco& p) {
    if (p.formasLista) p.formasLista->SetListSource(&DS_ModalidadePagFor);
    if (p.descritor->formasSoMouse) p.formas->installEventFilter(new SoMouse(p.formas));
    const int indice = int(&p - paginas.constData());
    const QString forma = p.descritor->mudaForma, fgts = p.descritor->mudaFgts;
    m_manipuladores.insert(forma, [this, indice] { FormaPagamentoChange(paginas.at(indice)); });
    if (auto* c = ui::Control::of(p.formas))
        c->OnChange = [this, forma] {
            if (!m_mostrandoForma) Manipula(forma);
        };
    if (!fgts.isEmpty()) m_manipuladores.insert(fgts, [this] { PagamentoFgtsChange(); });
    for (auto* box : p.aba->findChildren<ui::detail::DataCheckBox*>())
        if (box->property("DataField").toString() == QLatin1String("PAGAMENTO_FGTS"))
            box->OnClick = [this, fgts] { Manipula(fgts); };
    // The supplier-bank edits of the credit and slip parts, with the lookup, the register
    // button and the bank-name label of the same part.
    for (ui::DBEdit* e : p.subPaginas->findChildren<ui::DBEdit*>()) {
        const QString neutro = e->property(kNeutro).toString();
        const bool boleto = neutro == QLatin1String("dbtCodBancoForn");
        if (!boleto && neutro != QLatin1String("dbeCodBancoForn")) continue;
        QWidget* parte = ParteDe(e);
        const QString nomeEdit = e->objectName();
        auto* pesquisa = qobject_cast<ui::SpeedButton*>(ControleNeutro(
            parte, boleto ? QStringLiteral("psqBancoBoleto") : QStringLiteral("psqBancoForn")));
        if (boleto) {
            QWidget* rotulo = ControleNeutro(parte, QStringLiteral("lblBancoForn"));
            const QString nomeRotulo = rotulo ? rotulo->objectName() : QString();
            e->OnExit = [this, indice, nomeEdit, nomeRotulo] {
                BancoFornecedorBoletoExit(paginas.at(indice), nomeEdit, nomeRotulo);
            };
            if (auto* cadastro = qobject_cast<ui::SpeedButton*>(
                    ControleNeutro(parte, QStringLiteral("cadBanco"))))
                cadastro->OnClick = [this] { SpeedButton5Click(); };
        } else {
            e->OnExit = [this, indice, nomeEdit] {
                BancoFornecedorCreditoExit(paginas.at(indice), nomeEdit);
            };
        }
        if (pesquisa) {
            pesquisa->OnClick = [this, e, nomeEdit] {
                PesquisaBancoFornecedor(nomeEdit, e->OnExit);
            };
            m_pesquisaF3.insert(nomeEdit, pesquisa->objectName());
        }
    }
    for (ui::DBEdit* e : p.aba->findChildren<ui::DBEdit*>()) {
        if (e->property("DataField").toString() == QLatin1String("RAZAO_SOCIAL_FAVORECIDO") &&
            QStringList{"DBEdit32", "DBEdit4", "edtSofisaFavorecido", "edtBanrisulFavorecido",
                        "edtSafraFavorecido", "EdtSicrediFavorecido"}
                .contains(e->objectName()))
            e->OnExit = [this] { FavorecidoExit(); };
    }
    // The INSS payment code of the tax pages: its lookup, its exit and F3.
    if (const regras::CampoCodigoInss* inss = regras::CampoCodigoInssDaPagina(p.pagina)) {
        auto* codigo = p.aba->findChild<ui::DBEdit*>(inss->edicao);
        auto* botao = p.aba->findChild<ui::SpeedButton*>(inss->botao);
        if (codigo && botao) {
            if (inss->maiusculas) codigo->SetCharCase(ui::ecUpperCase);
            const regras::PaginaBanco pagina = p.pagina;
            const regras::SaidaCodigoInss saida = inss->saida;
            codigo->OnExit = [this, saida] {
                if (!MainTable || SomenteLeitura()) return;
                AplicaResposta(regras::SaiCodigoPagamentoInss(
                    db::Database::byAlias(QStringLiteral("Data_Base")), {Entrada(), true}, saida));
            };
            botao->OnClick = [this, pagina] {
                const regras::PesquisaCodigo pc = regras::PesquisaCodigoPagamentoInss(pagina);
                if (auto* foco = controle(pc.foco)) foco->setFocus();
                const QVariant escolhido = abrePesquisa(pc);
                if (escolhido.isNull() || SomenteLeitura()) return;
                AplicaResposta(regras::EscolheCodigoPagamentoInss(
                    db::Database::byAlias(QStringLiteral("Data_Base")), {Entrada(), true}, pagina,
                    escolhido));
            };
            m_pesquisaF3.insert(inss->edicao, inss->botao);
        }
    }
    if (auto* filial = p.aba->findChild<ui::DBEdit*>(QStringLiteral("dbeFilialCitiBank"))) {
        filial->OnExit = [this] { dbeFilialCitiBankExit(); };
        if (auto* b = p.aba->findChild<ui::SpeedButton*>(QStringLiteral("psqFilialCitiBank")))
            b->OnClick = [this] { psqFilialCitiBankClick(); };
        m_pesquisaF3.insert(QStringLiteral("dbeFilialCitiBank"),
                            QStringLiteral("psqFilialCitiBank"));
    }
    // Only the Citibank credit page has the branch.
    for (QWidget* w : p.aba->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("pnlFilial_"))) w->hide();
    }
    ligaDetalhes(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate() {
    frame::TF_DetailGrid2::FormCreate();
    instalaEntradaCodigos();
    instalaGradeBoleto();
    instalaEntradaPix();
    InstalaIndicadoresLeitor(this, ComPortLeitor);
}

namespace {

// The record of the query bound at the moment: the title tab binds a query per showing, the
// code entry is installed once. Writes are skipped when there is no record to write (none
// bound, or a read-only showing), as the window's own writes are.
class RegistroDaJanela : public RegistroBoleto {
  public:
    using Atual = std::function<db::Dataset*(bool paraGravar)>;
    explicit RegistroDaJanela(Atual atual) : m_atual(std::move(atual)) {}

    bool emEdicao() const override {
        db::Dataset* ds = m_atual(true);
        return ds && RegistroDataset(*ds).emEdicao();
    }
    std::optional<Tipo> tipo(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).tipo(c) : std::nullopt;
    }
    bool nulo(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return !ds || RegistroDataset(*ds).nulo(c);
    }
    std::optional<db::Decimal> numero(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).numero(c) : std::nullopt;
    }
    QString texto(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).texto(c) : QString();
    }
    std::optional<int> largura(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).largura(c) : std::nullopt;
    }
    void limpa(const QString& c) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).limpa(c);
    }
    void atribuiNumero(const QString& c, const db::Decimal& v) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).atribuiNumero(c, v);
    }
    void atribuiTexto(const QString& c, const QString& v) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).atribuiTexto(c, v);
    }
    Guardado guarda(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).guarda(c) : Guardado{};
    }
    void devolve(const QString& c, const Guardado& g) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).devolve(c, g);
    }

  private:
    Atual m_atual;
};

// The bills pages' bar-code edit is bound to CODIGO_BARRA_BOLETO, but its exit shows the
// record back in the page's edits before the binding writes what was typed: the code is put
// in the record first, so leaving the edit keeps it.
class CodigoAntesDaSaida : public QObject {
  public:
    CodigoAntesDaSaida(QLineEdit* edit, RegistroBoleto& registro)
        : QObject(edit), m_edit(edit), m_registro(registro) {
        edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == m_edit && evento->type() == QEvent::FocusOut && !m_edit->isReadOnly() &&
            m_registro.emEdicao() && m_registro.tipo(kColuna) &&
            m_registro.texto(kColuna) != m_edit->text()) {
            try {
                m_registro.atribuiTexto(kColuna, m_edit->text());
            } catch (const db::Error&) {
                // The exit that follows refuses the code with its own message.
            }
        }
        return false;
    }

  private:
    inline static const QString kColuna = QStringLiteral("CODIGO_BARRA_BOLETO");
    QLineEdit* m_edit;
    RegistroBoleto& m_registro;
};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraRecusa(const modalidades::Recusa& r) {
    ui::MessageBox(
        r.mensagem, Caption(),
        ui::MB_OK | (r.tipo == TipoMensagem::Erro ? ui::MB_ICONERROR : ui::MB_ICONWARNING));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::instalaEntradaCodigos() {
    m_registroCodigos = std::make_unique<RegistroDaJanela>([this](bool paraGravar) -> db::Dataset* {
        return paraGravar && SomenteLeitura() ? nullptr : MainTable;
    });
    ContextoContas contas;
    contas.registro = m_registroCodigos.get();
    contas.layout = [this](const PaginaContas& p) {
        auto* g = controle<ui::RadioGroupBase>(p.grupoLayout);
        return g && g->ItemIndex() == 1 ? LayoutBoleto::LinhaDigitavel : LayoutBoleto::CodigoBarra;
    };
    contas.dataEmissao = [this] { return titulo(QStringLiteral("DATA_EMISSAO")).toDate(); };
    contas.mostra = [this](const modalidades::Recusa& r) { mostraRecusa(r); };
    InstalaEntradaContas(this, std::move(contas));
    // Each page's layout choice opens the bar code or the typed line.
    for (const PaginaContas& p : PaginasContas())
        if (auto* g = controle<ui::RadioGroupBase>(p.grupoLayout))
            g->OnClick = [this, g] {
                configuraEntradaCtaTri(g->ItemIndex() == 0 ? QStringLiteral("B")
                                                           : QStringLiteral("L"));
            };
    // Installed after the exits, so it runs before them.
    for (const PaginaContas& p : PaginasContas())
        if (auto* e = controle<QLineEdit>(p.editCodBar))
            m_antesDaSaida.append(new CodigoAntesDaSaida(e, *m_registroCodigos));
}

// --- The record ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::liga(db::Query* q) {
    MainTable = q;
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
        PaginaAtual()->descritor->pagina == QLatin1String("TabBradesco"))
        BancoFornecedorCreditoExit(*PaginaAtual(), QStringLiteral("DBEdit19"));

    for (const QString& n : kEntradasCodBar)
        if (auto* e = controle<QLineEdit>(n)) e->clear();
    for (const QString& n : kLayoutsCodBar)
        if (auto* g = controle<ui::RadioGroupBase>(n)) g->SetItemIndex(0);
    limpaEntradaBoleto();

    subPaginasPagForHsbc();
    if (auto* pix = controle<ui::TabSheet>(QStringLiteral("TabPix"))) pix->SetTabVisible(false);
    Aplica(SetaModalidadeBB(Entrada()));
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

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    std::optional<modalidades::Recusa> recusa;
    try {
        recusa = modalidades::AbreLeitorCodBar(
            ComPortLeitor,
            LeParametrosLeitor(frame::RetornaEmpresa(), frame::RetornaNomeEstacao()));
    } catch (const std::exception&) {
        ComPortLeitor.fecha();
        recusa = modalidades::Recusa{kMsgLeitorNaoAbriu};
    }
    // The window stays usable for typed codes.
    if (recusa) mostraRecusa(*recusa);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& pacote) {
    // The port stays open between showings: a code read while no modality is shown has no
    // record to go to and is dropped, without a word.
    if (!MainTable || !Showing()) return;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const auto destino = DestinoDoCodigoLido(
        banco.isNull() ? std::nullopt : std::optional<int>(banco.toInt()),
        texto(QStringLiteral("MODALIDADE_PAGAMENTO")), m_leiaute_pagfor, pacote);
    if (const auto* r = std::get_if<modalidades::Recusa>(&destino)) return mostraRecusa(*r);
    const auto* d = std::get_if<DestinoCodigoLido>(&destino);
    if (!d) return;
    // A bills page's code edit is bound to the record's bar code: the code read goes there
    // before the edit's exit shows the record back.
    const QString coluna = QStringLiteral("CODIGO_BARRA_BOLETO");
    for (const PaginaContas& p : PaginasContas())
        if (p.editCodBar == d->campo && m_registroCodigos->emEdicao() &&
            m_registroCodigos->tipo(coluna)) {
            try {
                m_registroCodigos->atribuiTexto(coluna, d->codigo);
            } catch (const db::Error&) {
                // The exit refuses the code with its own message.
            }
        }
    EntregaCodigoLido(this, *d);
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
    for (const QString& n : kPesquisasFavorecido) {
        auto* b = controle<ui::SpeedButton>(n);
        if (!b || !b->isEnabled()) continue;
        b->SetEnabled(false);
        m_travadosFavorecido.append(b);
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

// --- The bank page ------------------------------------------------------------------------

const PaginaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtual() const {
    if (!MainTable || !MainTable->Active()) return nullptr;
    const DescritorBanco* d = DescritorDoBanco(
        valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong(), m_leiaute_pagfor);
    for (const PaginaBanco& p : paginas)
        if (p.descritor == d) return &p;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::escondePaginas() {
    for (const PaginaBanco& p : paginas) p.aba->SetTabVisible(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const PaginaBanco* atual = PaginaAtual();
    for (const PaginaBanco& p : paginas) p.aba->SetTabVisible(&p == atual);
    if (atual) PageControl1->SetActivePage(atual->aba);
    V_ModalidadePagamento.clear();
    CarregaListasModalidade();
    MostraFormaLancamento();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamento() {
    const PaginaBanco* p = PaginaAtual();
    if (!p || p->formasLista) return;
    const QString descricao = texto(QStringLiteral("DESCRICAO_MODALIDADE"));
    int i = -1;
    if (p->pagina == regras::PaginaBanco::BancoBrasil) {
        const auto& itens = ItensFormaLancamentoBB();
        for (int k = 0; k < itens.size(); ++k)
            if (itens.at(k).descricao.trimmed() == descricao.trimmed()) i = k;
    } else {
        i = regras::PosicaoDaDescricao(p->pagina, descricao).value_or(-1);
    }
    m_mostrandoForma = true;
    p->formas->setCurrentIndex(i);
    m_mostrandoForma = false;
}

// Every bank page takes its payment forms from the bank's list; the five newer pages also
// their DOC and TED purposes and service-type complements.
void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaListasModalidade() {
    const qlonglong banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong();
    for (db::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                         &Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change() {
    ConfiguraTelaModalidade();
}

// The Banco do Brasil list turns its entry into the payment form (SetaModalidadeBB), the other
// fixed lists and the lookup lists go through their page's rule; then the pass.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormaPagamentoChange(const PaginaBanco& p) {
    if (SomenteLeitura() || !MainTable) return;
    const int posicao = p.formas->currentIndex();
    if (p.pagina == regras::PaginaBanco::BancoBrasil) {
        if (posicao < 0) return;
        grava(QStringLiteral("DESCRICAO_MODALIDADE"),
              ItensFormaLancamentoBB().at(posicao).descricao);
        Aplica(SetaModalidadeBB(Entrada()));
        ConfiguraTelaModalidade();
        LimpaForaDaForma();
        return;
    }
    const regras::EntradaRegra entrada{Entrada(), true};
    if (p.formasLista) {
        AplicaResposta(regras::MudaFormaLancamentoLista(entrada, p.formasLista->Text()));
    } else {
        AplicaResposta(regras::MudaFormaLancamento(
            p.pagina, entrada, posicao, db::Database::byAlias(QStringLiteral("Data_Base"))));
        subPaginasPagForHsbc();
    }
    LimpaForaDaForma();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsChange() {
    if (SomenteLeitura() || !MainTable) return;
    AplicaResposta(regras::MudaPagamentoFgts({Entrada(), true}));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick() {
    if (!MainTable || SomenteLeitura()) return;
    if (ui::MessageBox(regras::kPerguntaAtualizaFornecedor, t("Atenção"),
                       ui::MB_YESNO | ui::MB_ICONINFORMATION) != ui::IDYES)
        return;
    db::Database& base = db::Database::byAlias(QStringLiteral("Data_Base"));
    const QVariant fornecedor = titulo(QStringLiteral("CODIGO_FORNECEDOR"));
    const regras::RespostaRegra r =
        regras::AtualizaFornecedor(base, {Entrada(), true}, m_versaoFornecedor);
    // What this window wrote is the version it holds from now on; a row another session
    // changed stays refused until the window shows the record again.
    const regras::Mensagem alterado{regras::kMsgFornecedorAlterado.arg(fornecedor.toString()),
                                    regras::TipoCaixa::Aviso, QString()};
    if (!r.aborta && !r.mensagens.contains(alterado))
        m_versaoFornecedor = regras::LeVersaoFornecedor(base, fornecedor);
    AplicaResposta(r);
}

// --- The layout pass ----------------------------------------------------------------------

EntradaLayout TF_Titulo_Pagar_Detalhe_Modalidade::Entrada() const {
    EntradaLayout e;
    e.anterior = estado;
    if (MainTable && MainTable->Active()) e.registro = RegistroDaLinha(*MainTable);
    e.leiautePagfor = m_leiaute_pagfor;
    e.titulo = TituloDaLinha(m_titulo.Titulo());
    e.somenteLeitura = SomenteLeitura();
    e.vModalidadePagamento = V_ModalidadePagamento;
    const QVariant local = e.titulo.value(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    if (!local.isNull()) {
        if (const auto empresa = payables::Registro(
                QStringLiteral(
                    "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM korva_fis.empresa "
                    "WHERE codigo_empresa = :codigo_empresa"),
                {{"codigo_empresa", local}}))
            e.empresa = QVariantMap{{QStringLiteral("CGC"), empresa->at(0)},
                                    {QStringLiteral("RAZAO_SOCIAL"), empresa->at(1)},
                                    {QStringLiteral("TIPO_PESSOA"), empresa->at(2)}};
    }
    const QVariant fornecedor = e.titulo.value(QStringLiteral("CODIGO_FORNECEDOR"));
    if (!fornecedor.isNull()) {
        if (const auto f = payables::Registro(
                QStringLiteral("SELECT chave_pix, tipo_chave FROM korva_mat.fornecedor WHERE "
                               "codigo_fornecedor = :f"),
                {{"f", fornecedor}}))
            e.fornecedor = QVariantMap{{QStringLiteral("CHAVE_PIX"), f->at(0)},
                                       {QStringLiteral("TIPO_CHAVE"), f->at(1)}};
    }
    for (auto* g : findChildren<ui::RadioGroupBase*>())
        if (g->objectName().startsWith(QLatin1String("RdGTipoLayoutTributos")))
            e.janela.insert(g->objectName(), g->ItemIndex());
    if (auto* santander = controle<QComboBox>(QStringLiteral("dbFormaLancamentoSantander")))
        e.janela.insert(santander->objectName(), santander->currentText());
    return e;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade() {
    if (!MainTable || !MainTable->Active()) return;
    Aplica(modalidades::ConfiguraTelaModalidade(Entrada()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Aplica(const SaidaLayout& s) {
    estado = s.estado;
    V_ModalidadePagamento = s.vModalidadePagamento;
    AplicaEstado();
    // Only the record's bank page is shown, whatever page an earlier pass made active.
    if (const PaginaBanco* p = PaginaAtual()) PageControl1->SetActivePage(p->aba);
    if (MainTable && !SomenteLeitura()) AplicaGravacoes(*MainTable, s.gravacoes);
    for (const Chamada& ch : s.chamadas) {
        if (ch.operacao == QLatin1String("dbeFilialCitiBankExit")) {
            dbeFilialCitiBankExit();
        } else if (ch.operacao == regras::chamada::kLimpaTexto) {
            if (auto* e = controle<QLineEdit>(ch.argumento)) e->clear();
        } else if (ch.operacao == kConfiguraEntradaCtaTri) {
            configuraEntradaCtaTri(ch.argumento);
        } else if (ch.operacao == kCarregaCamposBoleto) {
            CarregaCamposBoleto();
        } else if (ch.operacao == kFechaGridBoleto) {
            FechaGradeBoleto();
        } else if (ch.operacao == kTipoChaveBanrisul + QLatin1String("Click")) {
            ckb_Banrisul_tipo_chave_pixClick();
        } else if (ch.operacao.endsWith(QLatin1String("Exit"))) {
            const QString nome = ch.operacao.chopped(4);
            if (auto* k = ui::Control::of(controle(nome)); k && k->OnExit) k->OnExit();
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::configuraEntradaCtaTri(const QString& layout) {
    if (!MainTable) return;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (ConfiguraEntradaCtaTri(estado,
                               banco.isNull() ? std::nullopt : std::optional<int>(banco.toInt()),
                               layout, texto(QStringLiteral("CODIGO_BARRA_BOLETO")),
                               titulo(QStringLiteral("DATA_EMISSAO")).toDate()))
        AplicaEstado();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaEstado() {
    for (const QString& nome : estado.controles()) {
        QWidget* w = controle(nome);
        const EstadoControle* c = estado.controle(nome);
        if (!w || !c) continue;
        auto* aba = qobject_cast<ui::TabSheet*>(w);
        if (c->visivel) {
            if (aba)
                aba->SetTabVisible(*c->visivel);
            else
                w->setVisible(*c->visivel);
        }
        if (c->habilitado) w->setEnabled(*c->habilitado);
        if (c->legenda) {
            const QString legenda = LegendaDaPagina(*c->legenda);
            if (aba)
                aba->SetCaption(legenda);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(legenda);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                g->setTitle(legenda);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(legenda);
        }
        if (c->paginaAtiva)
            if (auto* pc = qobject_cast<ui::PageControl*>(w))
                pc->SetActivePage(pc->findChild<ui::TabSheet*>(*c->paginaAtiva));
        if (c->editavel)
            if (auto* k = ui::Control::of(w)) frame::HabilitaEdicaoCampo(*k, *c->editavel);
        if (c->tamanhoMaximo)
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(*c->tamanhoMaximo);
        if (auto* g = qobject_cast<ui::RadioGroupBase*>(w))
            for (auto it = c->itens.cbegin(); it != c->itens.cend(); ++it)
                if (QWidget* b = g->Buttons(it.key())) b->setEnabled(it.value());
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaResposta(const regras::RespostaRegra& r) {
    Aplica(r.saida);
    for (const regras::Mensagem& m : r.mensagens) {
        switch (m.tipo) {
            case regras::TipoCaixa::Erro:
            case regras::TipoCaixa::Aviso:
            case regras::TipoCaixa::Informacao: {
                const int icone = m.tipo == regras::TipoCaixa::Erro    ? ui::MB_ICONERROR
                                  : m.tipo == regras::TipoCaixa::Aviso ? ui::MB_ICONWARNING
                                                                       : ui::MB_ICONINFORMATION;
                ui::MessageBox(mensagem(m.texto),
                               m.titulo.isEmpty() ? Caption() : mensagem(m.titulo),
                               ui::MB_OK | icone);
                break;
            }
            case regras::TipoCaixa::Simples:
                ui::ShowMessage(mensagem(m.texto));
                break;
        }
    }
    if (!r.foco.isEmpty())
        if (QWidget* w = controle(r.foco)) w->setFocus();
    if (r.aborta) db::abortSilently();
    if (r.passaLayout) ConfiguraTelaModalidade();
}

// The sub-pages of the Bradesco PagFor and HSBC pages follow the payment form.
void TF_Titulo_Pagar_Detalhe_Modalidade::subPaginasPagForHsbc() {
    const PaginaBanco* p = PaginaAtual();
    if (!p) return;
    const QString forma = texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const bool pagfor = p->descritor->pagina == QLatin1String("TabBradesco");
    const bool hsbc = p->descritor->pagina == QLatin1String("TabHSBC");
    if (!pagfor && !hsbc) return;
    const std::optional<SubPaginaForma> s = pagfor ? SubPaginaPagFor(forma) : SubPaginaHsbc(forma);
    if (!s) return;
    for (ui::TabSheet* aba : p->subPaginas->findChildren<ui::TabSheet*>())
        if (pagfor) aba->SetTabVisible(aba->objectName() == s->subPagina);
    p->subPaginas->show();
    auto* aba = p->subPaginas->findChild<ui::TabSheet*>(s->subPagina);
    p->subPaginas->SetActivePage(aba);
    if (s->legenda && aba) aba->SetCaption(LegendaDaPagina(*s->legenda));
    if (s->valorEditavel)
        if (auto* v = ui::Control::of(controle(p->descritor->valor)))
            frame::HabilitaEdicaoCampo(*v, *s->valorEditavel);
    if (s->contas) {
        const char* colunas[] = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                 "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
        for (int i = 0; i < 4; ++i)
            for (ui::DBEdit* e : aba->findChildren<ui::DBEdit*>())
                if (e->property("DataField").toString() == QLatin1String(colunas[i]))
                    frame::HabilitaEdicaoCampo(*e, (*s->contas)[i]);
    }
    if (pagfor && s->subPagina == QLatin1String("TabSheet_cc") && forma == QLatin1String("01") &&
        !SomenteLeitura()) {
        if (auto* instrucao = controle<QLineEdit>(QStringLiteral("Edit1"))) instrucao->clear();
        if (MainTable->State() == DatasetState::Insert)
            grava(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("05"));
    }
    detalhesSubPagina(*p, *s);
    if (s->saidaBanco && valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toLongLong() > 0)
        BancoFornecedorBoletoExit(*p,
                                  pagfor ? QStringLiteral("edBanco") : QStringLiteral("DBEdit13"),
                                  pagfor ? QStringLiteral("lbbanco") : QStringLiteral("Label21"));
}

}  // namespace korva::modalidades
