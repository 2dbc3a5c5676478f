// The modality window: the transfer details of the credit sub-pages (the Bradesco PagFor DOC
// and DDA sub-pages, the HSBC credit sub-page, the Banrisul and Safra clearing houses), the
// Unibanco GPS lookups, the bar-code layout captions of the Safra and Sofisa slip pages, and
// the fonts of the Banco do Brasil and Real tabs.
#include "frame/lookups/PesquisaGlobal.h"
#include "frame/routines/ControlRoutines.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/rules/BancoFornecedor.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/DetalhesTransferencia.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"

#include <QEvent>

namespace korva::modalidades {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// A tab sheet has no show event of its own: the handler runs when Qt shows the page.
class AoMostrar : public QObject {
  public:
    AoMostrar(QWidget* pagina, std::function<void()> handler)
        : QObject(pagina), m_handler(std::move(handler)) {
        pagina->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ui::guarded(m_handler);
        return false;
    }

  private:
    std::function<void()> m_handler;
};

void semNegrito(QWidget* w) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

// The credit sub-pages whose showing sets Real's clearing-house and service-type fonts.
const char* const kCreditosFonteReal[] = {"TabCreditoCCBB",        "TabCreditoCCReal",
                                          "TabCreditoCCUnb",       "TabCreditoCCItau",
                                          "TabCreditoCCSantander", "TabCreditoCCBradesco"};

// The change handlers read the record as it stands; a read-only showing writes nothing.
regras::EntradaRegra entrada(const Janela& j) {
    return {j.Entrada(), !j.SomenteLeitura()};
}

}  // namespace

// The bank's lookup lists of DOC purposes, service-type complements and TED purposes feed the
// credit sub-page's choices of the pages that have them; nullptr unbinds them.
void Janela::ligaFinalidades(const PaginaBanco& p, bool ligar) {
    struct Lista {
        const char* neutro;
        db::DataSource* fonte;
        const char* chave;
        const char* descricao;
    };
    const Lista listas[] = {
        {"lkcFinalidadeDoc", &DS_FinalidadeDocPagto, "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC"},
        {"lkcCompTipoServico", &DS_CompTipoServicoPagto, "COMP_TIPO_SERVICO",
         "DESCRICAO_COMP_TIPO_SERVICO"},
        {"lkcFinalidadeTed", &DS_FinalidadeTedPagto, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED"}};
    for (auto* c : p.subPaginas->findChildren<ui::detail::DataLookupCombo*>()) {
        const QString neutro = c->property(kNeutro).toString();
        for (const Lista& l : listas) {
            if (neutro != QLatin1String(l.neutro)) continue;
            if (!ligar) {
                c->SetListSource(nullptr);
                continue;
            }
            c->SetKeyField(QString::fromLatin1(l.chave));
            c->SetListField(QString::fromLatin1(l.descricao));
            c->SetListSource(l.fonte);
        }
    }
}

QWidget* Janela::controlePorNome(const QString& nome) const {
    if (auto it = m_porNome.constFind(nome); it != m_porNome.constEnd())
        if (QWidget* w = it->data(); w && w->objectName() == nome) return w;
    QWidget* w = findChild<QWidget*>(nome);
    if (w) m_porNome.insert(nome, w);
    return w;
}

void Janela::FormLanguageChanged() {
    frame::TF_DetailGrid2::FormLanguageChanged();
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

void Janela::ligaDetalhes(const PaginaBanco& p) {
    ligaFinalidades(p, true);
    const auto de = [&p](const char* nome) {
        return ui::Control::of(p.aba->findChild<QWidget*>(QString::fromLatin1(nome)));
    };
    if (ui::Control* c = de("MerlokRadioGroup2")) {
        c->OnClick = [this] { MerlokRadioGroup2Click(); };
        c->OnExit = [this] { MerlokRadioGroup2Exit(); };
    }
    if (ui::Control* c = de("MerlokRadioGroup3")) c->OnExit = [this] { MerlokRadioGroup3Exit(); };
    if (ui::Control* c = de("MerlokDBDateTimeEdit4"))
        c->OnExit = [this] { MerlokDBDateTimeEdit4Exit(); };
    if (ui::Control* c = de("cxDBRadioGroup10")) c->OnExit = [this] { cxDBRadioGroup10Exit(); };
    if (ui::Control* c = de("MerlokDBRadioGroup6"))
        c->OnExit = [this] { MerlokDBRadioGroup6Exit(); };
    if (ui::Control* c = de("DBEdit5")) c->OnExit = [this] { DBEdit5Exit(); };
    // The Safra clearing house runs the Banrisul handler, which examines the Banrisul choice.
    for (const char* n : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        if (ui::Control* c = de(n)) c->OnClick = [this] { rgpBanrisulCamaraCompensacaoClick(); };
    if (ui::Control* c = de("rgCamaraCompensacaoSantander"))
        c->OnChange = [this] { rgCamaraCompensacaoSantanderPropertiesChange(); };
    // The DOC sub-page's bank edit has no exit of its own: its lookup runs the credit
    // sub-page's (DBEdit19).
    if (ui::Control* c = de("DBEdit26")) c->OnExit = nullptr;

    const std::pair<const char*, const char*> gps[] = {{"dbeCodReceitaUnb", "psqCodPagGPSUnb"},
                                                       {"dbeTipoDocUnb", "psqTipoDocUnb"}};
    for (const auto& [edit, botao] : gps) {
        auto* e = p.aba->findChild<ui::DBEdit*>(QString::fromLatin1(edit));
        ui::Control* b = de(botao);
        if (!e || !b) continue;
        e->SetCharCase(ui::ecUpperCase);
        if (QLatin1String(botao) == QLatin1String("psqCodPagGPSUnb"))
            b->OnClick = [this] { psqCodPagGPSUnbClick(); };
        else
            b->OnClick = [this] { psqTipoDocUnbClick(); };
        m_pesquisaF3.insert(QString::fromLatin1(edit), QString::fromLatin1(botao));
    }
    if (p.descritor->pagina == QLatin1String("TabBrasil"))
        new AoMostrar(p.aba, [this] { TabBrasilShow(); });
    if (p.descritor->pagina == QLatin1String("TabReal"))
        new AoMostrar(p.aba, [this] { TabRealShow(); });
    for (const char* n : kCreditosFonteReal)
        if (auto* aba = p.aba->findChild<ui::TabSheet*>(QString::fromLatin1(n)))
            new AoMostrar(aba, [this] { TabCreditoCCBBShow(); });
}

// --- The lookup dialog ----------------------------------------------------------------------

QVariant Janela::abrePesquisa(const regras::PesquisaCodigo& p,
                              const std::function<void(db::Query&)>& parametros) {
    frame::TF_PesquisaGlobal* pesquisa = frame::F_PesquisaGlobal;
    std::unique_ptr<frame::TF_PesquisaGlobal> propria;
    if (!pesquisa) {
        propria.reset(ui::Form::make<frame::TF_PesquisaGlobal>(this));
        pesquisa = propria.get();
    }
    pesquisa->Query.Close();
    pesquisa->Query.SetSQL(p.sql.join(u'\n'));
    if (parametros) parametros(pesquisa->Query);
    pesquisa->ResultField = p.resultField;
    pesquisa->WordSearch = p.wordSearch;
    return pesquisa->Open();
}

// --- Transfer details ---------------------------------------------------------------------

void Janela::MerlokRadioGroup2Click() {
    if (!MainTable) return;
    AplicaResposta(regras::CliqueTipoDocTed(entrada(*this)));
}

void Janela::MerlokRadioGroup2Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoDocTed(entrada(*this)));
}

void Janela::MerlokRadioGroup3Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiFinalidadeDoc(entrada(*this)));
}

void Janela::MerlokDBDateTimeEdit4Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiHoraConsultaSaldoDoc(entrada(*this)));
}

void Janela::cxDBRadioGroup10Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoContaDda(entrada(*this)));
}

void Janela::MerlokDBRadioGroup6Exit() {
    if (!MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::SaiTipoContaOuCnpjHsbc(entrada(*this)));
}

void Janela::DBEdit5Exit() {
    MerlokDBRadioGroup6Exit();
}

void Janela::rgpBanrisulCamaraCompensacaoClick() {
    if (!MainTable) return;
    AplicaResposta(regras::CliqueCamaraCompensacaoBanrisul(entrada(*this)));
}

void Janela::detalhesSubPagina(const PaginaBanco& p, const SubPaginaForma& s) {
    if (p.pagina == regras::PaginaBanco::BradescoPagFor) {
        if (s.tipoDocumento) estado.mostra(QStringLiteral("MerlokRadioGroup5"), *s.tipoDocumento);
        if (s.horaConsulta) {
            const bool cc = s.subPagina == QLatin1String("TabSheet_cc");
            estado.mostra(cc ? QStringLiteral("Label3") : QStringLiteral("Label2"),
                          *s.horaConsulta);
            estado.mostra(cc ? QStringLiteral("MerlokDBDateTimeEdit1")
                             : QStringLiteral("MerlokDBDateTimeEdit4"),
                          *s.horaConsulta);
        }
        if (s.doc)
            for (const char* n : {"MerlokRadioGroup2", "MerlokRadioGroup3", "MerlokRadioGroup4"})
                estado.habilita(QString::fromLatin1(n));
        AplicaEstado();
        if (s.doc) MerlokRadioGroup2Click();
    } else if (p.pagina == regras::PaginaBanco::Hsbc && s.subPagina == QLatin1String("TabSheet1")) {
        for (const char* n : {"Label17", "DBEdit11", "SpeedButton9", "DBText4"})
            estado.mostra(QString::fromLatin1(n), s.inssHsbc);
        estado.editavel(QStringLiteral("MerlokDBRadioGroup12"), !s.inssHsbc);
        AplicaEstado();
        // A bound radio group is made read-only by itself: the field routines leave it as is.
        if (auto* g = controle<ui::RadioGroupBase>(QStringLiteral("MerlokDBRadioGroup12")))
            g->SetReadOnly(s.inssHsbc);
    }
}

// --- Unibanco GPS codes -------------------------------------------------------------------

void Janela::psqCodPagGPSUnbClick() {
    const regras::PesquisaCodigo pc = regras::PesquisaCodigoGpsUnibanco();
    if (auto* foco = ui::Control::of(controle(pc.foco))) foco->SetFocus();
    const QVariant escolhido = abrePesquisa(pc);
    if (escolhido.isNull() || !MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::EscolheCodigoGpsUnibanco(entrada(*this), escolhido));
}

void Janela::psqTipoDocUnbClick() {
    const regras::PesquisaCodigo pc = regras::PesquisaTipoDocumentoGpsUnibanco();
    if (auto* foco = ui::Control::of(controle(pc.foco))) foco->SetFocus();
    const QVariant escolhido = abrePesquisa(pc);
    if (escolhido.isNull() || !MainTable || SomenteLeitura()) return;
    AplicaResposta(regras::EscolheTipoDocumentoGpsUnibanco(entrada(*this), escolhido));
}

// --- Tab fonts -------------------------------------------------------------------------------

void Janela::TabBrasilShow() {
    semNegrito(controle(QStringLiteral("rgTipoPessoaBB")));
}

void Janela::TabRealShow() {
    semNegrito(controle(QStringLiteral("rgTipoPessoaReal")));
}

void Janela::TabCreditoCCBBShow() {
    semNegrito(controle(QStringLiteral("rgCamaraCompensacaoReal")));
    semNegrito(controle(QStringLiteral("rgTipoServicoReal")));
}

}  // namespace korva::modalidades
