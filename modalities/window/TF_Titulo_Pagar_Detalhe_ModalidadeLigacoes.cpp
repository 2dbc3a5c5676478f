// The modality window: the handlers bound to each bank page's controls (its payment-form list
// and FGTS box, the supplier-bank edits with their lookups and "Cadastrar Bancos", the favoured
// name, the INSS code, the Citibank branch, the transfer details and the tabs' show handlers),
// and the change handlers run by name.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/window/ApoioJanela.h"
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

}  // namespace

// The handlers of one bank page: its payment-form list, the supplier-bank edits of its credit
// and slip sub-pages with their lookups and "Cadastrar Bancos", the favoured name and the
// Citibank branch.
void Janela::ligaPagina(const PaginaBanco& p) {
    if (p.formasLista) p.formasLista->SetListSource(&DS_ModalidadePagFor);
    if (p.descritor->formasSoMouse) p.formas->installEventFilter(new janela::SoMouse(p.formas));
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
            p.banco->editsNomeFavorecido.contains(e->objectName()))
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
    if (const QStringList nomes = p.banco->semNegritoAoMostrar; !nomes.isEmpty())
        new AoMostrar(p.aba, [this, nomes] { PaginaShow(nomes); });
    for (const QString& n : p.banco->abasFonteReal)
        if (auto* aba = p.aba->findChild<ui::TabSheet*>(n))
            new AoMostrar(aba, [this] { TabCreditoCCBBShow(); });
}

bool Janela::Manipula(const QString& nome) {
    const auto m = m_manipuladores.constFind(nome);
    if (m == m_manipuladores.constEnd()) return false;
    (*m)();
    return true;
}

}  // namespace korva::modalidades
