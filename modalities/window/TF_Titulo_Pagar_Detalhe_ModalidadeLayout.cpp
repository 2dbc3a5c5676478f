// The modality window: the bank page of the record's paying bank, its payment-form choice, and
// the layout pass with what it returns applied to the window (the screen state control by
// control, the record writes, the window operations, a rule's messages, focus and abort).
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/bancos/Bancos.h"
#include "frame/routines/ControlRoutines.h"
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PaginaLista.h"
#include "modalities/layout/PassosBancos.h"
#include "modalities/rules/Codigos.h"
#include "modalities/rules/FormaLancamento.h"
#include "modalities/record/LinhaModalidade.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "payables/Consultas.h"
#include "platform/db/Errors.h"
#include "platform/db/ReadAhead.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

namespace korva::modalidades {

using db::DatasetState;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

// --- The bank page ------------------------------------------------------------------------

const PaginaBanco* Janela::PaginaAtual() const {
    // The page is looked up again at each call from the record's bank code and the PagFor layout,
    // so callers don't hold a current page that a change of bank would outdate. The result is
    // nullptr when no table is open or no page matches, and it points into paginas, so it lasts
    // only as long as that list is unchanged.
    if (!MainTable || !MainTable->Active()) return nullptr;
    const DescritorBanco* d = DescritorDoBanco(
        valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong(), m_leiaute_pagfor);
    // Pages match by the address of their descriptor, not by its content, so each page must hold
    // the very object that DescritorDoBanco returns.
    for (const PaginaBanco& p : paginas)
        if (p.descritor == d) return &p;
    return nullptr;
}

void Janela::escondePaginas() {
    for (const PaginaBanco& p : paginas) p.aba->SetTabVisible(false);
}

void Janela::MostraTabBanco() {
    const PaginaBanco* atual = PaginaAtual();
    // Without a page for the bank, atual is nullptr and no page's address equals it, so the same
    // loop hides every tab.
    for (const PaginaBanco& p : paginas) p.aba->SetTabVisible(&p == atual);
    if (atual) PageControl1->SetActivePage(atual->aba);
    // Entrada() hands this value to the layout pass, so it is emptied before
    // ConfiguraTelaModalidade below; otherwise the pass for the new bank would start from what the
    // last pass left here.
    V_ModalidadePagamento.clear();
    CarregaListasModalidade();
    MostraFormaLancamento();
    ConfiguraTelaModalidade();
}

void Janela::MostraFormaLancamento() {
    const PaginaBanco* p = PaginaAtual();
    // Pages with a lookup list are left out, since only a fixed list needs its entry found from
    // the record's description.
    if (!p || p->formasLista) return;
    const QString descricao = texto(QStringLiteral("DESCRICAO_MODALIDADE"));
    int i = -1;
    if (p->banco->itensForma) {
        const auto& itens = p->banco->itensForma();
        // Both sides are trimmed so that padding does not stop a match. The loop has no break: if
        // two items had the same description, the last would be selected. With no match i stays
        // -1, which leaves the combo without a selection.
        for (int k = 0; k < itens.size(); ++k)
            if (itens.at(k).descricao.trimmed() == descricao.trimmed()) i = k;
    } else {
        i = regras::PosicaoDaDescricao(p->pagina, descricao).value_or(-1);
    }
    // Setting the index fires the list's OnChange, and ligaPagina's handler checks this flag.
    // Without it, merely showing the record's form would run the payment-form rule and could write
    // to the record.
    m_mostrandoForma = true;
    p->formas->setCurrentIndex(i);
    m_mostrandoForma = false;
}

namespace {

// Entrada() reads these columns by position (0 is cgc, 1 is razao_social, 2 is tipo_pessoa), so a
// change to the column order must be made there too.
const QString kEmpresaLocal = QStringLiteral(
    "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM korva_fis.empresa WHERE "
    "codigo_empresa = :codigo_empresa");
// Read by position as well: 0 is the key, 1 its type.
const QString kChavePixFornecedor = QStringLiteral(
    "SELECT chave_pix, tipo_chave FROM korva_mat.fornecedor WHERE codigo_fornecedor = :f");

// A statement as a query of the module's database opens it, for sending ahead.
std::unique_ptr<db::Query> leitura(const QString& sql, const db::Valores& valores) {
    auto q = std::make_unique<db::Query>();
    q->SetSQL(sql);
    db::DefineParametros(*q, valores);
    return q;
}

}  // namespace

// Collects the reads that entering a bank needs and hands them to db::readAhead in one call: the
// supplier's bank if asked for, the bank, its four lists, the company and the supplier's Pix key.
void Janela::antecipaEntradaBanco(qlonglong banco, bool bancoFornecedor) {
    std::vector<std::unique_ptr<db::Query>> q;
    if (bancoFornecedor)
        q.push_back(
            leitura(sql::BancoFornecedorDoRegistro(),
                    {{"TITULO_MODALIDADE", texto(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))},
                     {"TITULO", texto(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))}}));
    q.push_back(leitura(sql::BancoModalidade(), {{"CODIGO_BANCO", banco}}));
    for (db::Query* lista : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                             &Q_FinalidadeTedPagto}) {
        // The window's own list queries are copied, not opened, because CarregaListasModalidade
        // closes and reopens them itself. The copy takes the same database, text and bank
        // parameter.
        q.push_back(std::make_unique<db::Query>());
        q.back()->setDatabase(lista->database());
        q.back()->SetSQL(lista->SQL());
        q.back()->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
    }
    const QVariantMap t = TituloDaLinha(m_titulo.Titulo());
    // A null code sends no query, matching Entrada(), which skips the company and supplier reads
    // in the same cases.
    if (const QVariant local = t.value(QStringLiteral("CODIGO_EMPRESA_LOCAL")); !local.isNull())
        q.push_back(leitura(kEmpresaLocal, {{"codigo_empresa", local}}));
    if (const QVariant f = t.value(QStringLiteral("CODIGO_FORNECEDOR")); !f.isNull())
        q.push_back(leitura(kChavePixFornecedor, {{"f", f}}));
    // The vector v only borrows the pointers; q owns the queries and destroys them when the method
    // returns.
    std::vector<db::Query*> v;
    for (auto& x : q) v.push_back(x.get());
    db::readAhead(v);
}

// Every bank page takes its payment forms from the bank's list; the five newer pages also
// their DOC and TED purposes and service-type complements.
void Janela::CarregaListasModalidade() {
    const qlonglong banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong();
    for (db::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                         &Q_FinalidadeTedPagto}) {
        // The query is closed before its parameter changes and then reopened, so the list holds
        // the rows of the current bank. A record without a bank gives 0 here, as a null variant
        // converts to 0.
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
        q->Open();
    }
}

void Janela::PageControl1Change() {
    // The pass also brings the record's own bank page back to the front, through Aplica, so
    // choosing another tab does not change the bank.
    ConfiguraTelaModalidade();
}

// A list whose items stand for the forms (Banco do Brasil's) turns its entry into the payment
// form by its bank's rule, the other fixed lists and the lookup lists go through their page's
// rule; then the pass.
void Janela::FormaPagamentoChange(const PaginaBanco& p) {
    if (SomenteLeitura() || !MainTable) return;
    const int posicao = p.formas->currentIndex();
    if (p.banco->setaForma) {
        // A combo without a selection gives -1, which is no valid index for the list read below.
        if (posicao < 0) return;
        // The description is written first because Entrada() reads the record: the bank's rule
        // then sees the new choice, not the previous one.
        grava(QStringLiteral("DESCRICAO_MODALIDADE"), p.banco->itensForma().at(posicao).descricao);
        Aplica(p.banco->setaForma(Entrada()));
        // Aplica only applies the rule's result. The layout pass is asked for here, whereas
        // AplicaResposta runs it when the response says so.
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
        // The sub-pages are chosen by MODALIDADE_PAGAMENTO as read from the record, so this
        // follows the response, whose writes may have changed it.
        subPaginasDaForma();
    }
    // Last, because the clearing goes by the active sub-page and by which of its controls are
    // visible, both of which the steps above may change.
    LimpaForaDaForma();
}

void Janela::PagamentoFgtsChange() {
    if (SomenteLeitura() || !MainTable) return;
    AplicaResposta(regras::MudaPagamentoFgts({Entrada(), true}));
}

QWidget* Janela::subPaginaAtiva() const {
    const PaginaBanco* p = PaginaAtual();
    if (!p || !p->subPaginas) return nullptr;
    auto* ativa = p->subPaginas->ActivePage();
    return ativa ? ativa->controlWidget() : nullptr;
}

QList<TipoParte> Janela::partesDaSubPagina() const {
    const QWidget* sub = subPaginaAtiva();
    if (!sub) return {};
    // A sub-page found above implies a current page, so PaginaAtual() is used without a test. A
    // sub-page the descriptor does not list gives an empty list, which LimpaForaDaForma takes as
    // unknown.
    for (const SubPagina& s : PaginaAtual()->descritor->subs)
        if (s.nome == sub->objectName()) return s.partes;
    return {};
}

void Janela::LimpaForaDaForma() {
    if (!MainTable || SomenteLeitura()) return;
    // Columns are emptied only while the record is being edited or inserted; merely viewing a
    // record must not change it.
    if (MainTable->State() != DatasetState::Edit && MainTable->State() != DatasetState::Insert)
        return;
    const PaginaBanco* p = PaginaAtual();
    if (!p || !p->subPaginas) return;
    QWidget* sub = subPaginaAtiva();
    const QList<TipoParte> partes = partesDaSubPagina();
    const bool boleto = partes.contains(TipoParte::Boleto);
    // A tax or IPVA sub-page counts as contas here, but the second flag of outras below looks at
    // Contas alone. A sub-page with only Tributo thus gives contas true and that flag false.
    const bool contas = partes.contains(TipoParte::Contas) || partes.contains(TipoParte::Tributo) ||
                        partes.contains(TipoParte::Ipva);
    const bool pix = partes.contains(TipoParte::Pix);
    // What a control the sub-page shows is bound to stays; a control its layout hides for
    // this form keeps nothing.
    QSet<QString> ligadas;
    if (sub)
        for (QWidget* w : sub->findChildren<QWidget*>()) {
            // Names are upper-cased to compare equal to the column names. The test
            // isVisibleTo(sub) tells whether the control would show if the sub-page did, so the
            // result holds even while the window itself is not on screen.
            const QString c = w->property("DataField").toString().toUpper();
            if (!c.isEmpty() && w->isVisibleTo(sub)) ligadas.insert(c);
        }
    // The set holds only columns bound to visible controls. The whole line has to be added when
    // its first block is shown, or it would be emptied while its blocks stay.
    if (ligadas.contains(QStringLiteral("LINHA_DIGITAVEL_BLOCO1")))
        ligadas.insert(QStringLiteral("LINHA_DIGITAVEL_BOLETO"));
    // Nor does the slip's field grid copy its values back at the save.
    if (!boleto) FechaGradeBoleto();
    // The columns of a tax or of a credit are emptied only where the sub-page shown is known.
    std::optional<PartesForma> outras;
    if (sub && !partes.isEmpty())
        outras =
            PartesForma{partes.contains(TipoParte::Credito), partes.contains(TipoParte::Contas)};
    // The same holds for the INSS parameter: its id is kept while its code is shown.
    if (ligadas.contains(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")))
        ligadas.insert(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
    for (const QString& c : ColunasForaDaForma(boleto, contas, pix, outras)) {
        // Example: on a sub-page with only Boleto, boleto is true and contas, pix and both flags
        // of outras are false. Of the columns listed for that case, those bound to visible
        // controls are skipped and the others lose their value. Columns already null are not
        // written again.
        if (ligadas.contains(c)) continue;
        db::Field* f = MainTable->FindField(c);
        if (f && !f->IsNull()) grava(c, QVariant());
    }
}

// --- The layout pass ----------------------------------------------------------------------

EntradaLayout Janela::Entrada() const {
    // Gathers what the layout pass and the rules work from: the previous screen state, the record,
    // the title, company and supplier data, and a few choices read from the window. Each call may
    // run two queries, so it should not be called needlessly.
    EntradaLayout e;
    e.anterior = estado;
    if (MainTable && MainTable->Active()) e.registro = RegistroDaLinha(*MainTable);
    e.leiautePagfor = m_leiaute_pagfor;
    e.titulo = TituloDaLinha(m_titulo.Titulo());
    e.somenteLeitura = SomenteLeitura();
    e.vModalidadePagamento = V_ModalidadePagamento;
    const QVariant local = e.titulo.value(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    if (!local.isNull()) {
        // If no row is found, e.empresa keeps its default value and the pass still runs.
        if (const auto empresa = payables::Registro(kEmpresaLocal, {{"codigo_empresa", local}}))
            e.empresa = QVariantMap{{QStringLiteral("CGC"), empresa->at(0)},
                                    {QStringLiteral("RAZAO_SOCIAL"), empresa->at(1)},
                                    {QStringLiteral("TIPO_PESSOA"), empresa->at(2)}};
    }
    const QVariant fornecedor = e.titulo.value(QStringLiteral("CODIGO_FORNECEDOR"));
    if (!fornecedor.isNull()) {
        if (const auto f = payables::Registro(kChavePixFornecedor, {{"f", fornecedor}}))
            e.fornecedor = QVariantMap{{QStringLiteral("CHAVE_PIX"), f->at(0)},
                                       {QStringLiteral("TIPO_CHAVE"), f->at(1)}};
    }
    // These choices are read from the window, not the record, and are keyed by control name: the
    // button index for the tax layout groups, the shown text for the Santander list.
    for (auto* g : findChildren<ui::RadioGroupBase*>())
        if (g->objectName().startsWith(QLatin1String("RdGTipoLayoutTributos")))
            e.janela.insert(g->objectName(), g->ItemIndex());
    if (auto* santander = controle<QComboBox>(QStringLiteral("dbFormaLancamentoSantander")))
        e.janela.insert(santander->objectName(), santander->currentText());
    return e;
}

void Janela::ConfiguraTelaModalidade() {
    if (!MainTable || !MainTable->Active()) return;
    // The namespace is needed: inside the class, the plain name would find this method and not the
    // free function.
    Aplica(modalidades::ConfiguraTelaModalidade(Entrada()));
}

void Janela::Aplica(const SaidaLayout& s) {
    // The state is stored before the operations below run, because configuraEntradaCtaTri works on
    // estado. Controls are set next, then the record is written, so the operations find both up to
    // date.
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
            // Drops the four letters of "Exit" to get the control's name: "DBEdit5Exit" gives
            // "DBEdit5", whose own OnExit is then run. An unknown control or one without a handler
            // is skipped.
            const QString nome = ch.operacao.chopped(4);
            if (auto* k = ui::Control::of(controle(nome)); k && k->OnExit) k->OnExit();
        }
    }
}

void Janela::configuraEntradaCtaTri(const QString& layout) {
    if (!MainTable) return;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A null bank is passed as nullopt, since toInt() would turn it into 0. The controls are set
    // again only when the call returns true.
    if (ConfiguraEntradaCtaTri(estado,
                               banco.isNull() ? std::nullopt : std::optional<int>(banco.toInt()),
                               layout, texto(QStringLiteral("CODIGO_BARRA_BOLETO")),
                               titulo(QStringLiteral("DATA_EMISSAO")).toDate()))
        AplicaEstado();
}

void Janela::AplicaEstado() {
    for (const QString& nome : estado.controles()) {
        QWidget* w = controle(nome);
        const EstadoControle* c = estado.controle(nome);
        // Names with no control in this window are skipped. Each property below is optional, and
        // one that is not set leaves the control as it is.
        if (!w || !c) continue;
        auto* aba = qobject_cast<ui::TabSheet*>(w);
        if (c->visivel) {
            // A tab sheet is shown or hidden through its tab, not as a plain widget, and its
            // caption is likewise set through the sheet.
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
        // Items are keyed by button index; buttons not listed keep their present state, and an
        // index without a button is ignored.
        if (auto* g = qobject_cast<ui::RadioGroupBase*>(w))
            for (auto it = c->itens.cbegin(); it != c->itens.cend(); ++it)
                if (QWidget* b = g->Buttons(it.key())) b->setEnabled(it.value());
    }
}

void Janela::AplicaResposta(const regras::RespostaRegra& r) {
    // The result is applied before any message, so the window already shows it while the user
    // reads the box.
    Aplica(r.saida);
    for (const regras::Mensagem& m : r.mensagens) {
        switch (m.tipo) {
            case regras::TipoCaixa::Erro:
            case regras::TipoCaixa::Aviso:
            case regras::TipoCaixa::Informacao: {
                const int icone = m.tipo == regras::TipoCaixa::Erro    ? ui::MB_ICONERROR
                                  : m.tipo == regras::TipoCaixa::Aviso ? ui::MB_ICONWARNING
                                                                       : ui::MB_ICONINFORMATION;
                ui::MessageBox(janela::mensagem(m.texto),
                               m.titulo.isEmpty() ? Caption() : janela::mensagem(m.titulo),
                               ui::MB_OK | icone);
                break;
            }
            case regras::TipoCaixa::Simples:
                ui::ShowMessage(janela::mensagem(m.texto));
                break;
        }
    }
    // Focus is set after the boxes have closed, since an open box takes the focus, and before a
    // possible abort.
    if (!r.foco.isEmpty())
        if (QWidget* w = controle(r.foco)) w->setFocus();
    if (r.aborta) db::abortSilently();
    if (r.passaLayout) ConfiguraTelaModalidade();
}

// The sub-pages of a page whose record says so (Bradesco PagFor, HSBC) follow the payment form.
void Janela::subPaginasDaForma() {
    const PaginaBanco* p = PaginaAtual();
    if (!p || !p->banco->subPaginas) return;
    const SubPaginasDaForma& sp = *p->banco->subPaginas;
    const QString forma = texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const std::optional<SubPaginaForma> s = sp.daForma(forma);
    // A form without an entry leaves the sub-pages as they are.
    if (!s) return;
    for (ui::TabSheet* aba : p->subPaginas->findChildren<ui::TabSheet*>())
        if (sp.soAbaDaForma) aba->SetTabVisible(aba->objectName() == s->subPagina);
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
        // The columns stand in the order of the flags in s->contas: i = 1 applies the second flag
        // to DIGITO_AGENCIA_FORNECEDOR. Reordering one means reordering the other.
        for (int i = 0; i < 4; ++i)
            for (ui::DBEdit* e : aba->findChildren<ui::DBEdit*>())
                if (e->property("DataField").toString() == QLatin1String(colunas[i]))
                    frame::HabilitaEdicaoCampo(*e, (*s->contas)[i]);
    }
    if (!s->limpa.isEmpty() && !SomenteLeitura()) {
        if (auto* e = controle<QLineEdit>(s->limpa)) e->clear();
        // The document type is set only on a new record, so an existing one keeps its type when
        // the form changes.
        if (MainTable->State() == DatasetState::Insert)
            grava(QStringLiteral("TIPO_DOCUMENTO"), s->tipoDocumentoNovo);
    }
    detalhesSubPagina(*p, *s);
    // A missing supplier bank converts to 0, so the bank's exit handler runs only once a code is
    // present.
    if (s->saidaBanco && valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).toLongLong() > 0)
        BancoFornecedorBoletoExit(*p, sp.editBanco, sp.rotuloBanco);
}

void Janela::detalhesSubPagina(const PaginaBanco& p, const SubPaginaForma& s) {
    using Detalhes = SubPaginasDaForma::Detalhes;
    const SubPaginasDaForma& sp = *p.banco->subPaginas;
    if (sp.detalhes == Detalhes::DocumentoHoraDoc) {
        if (s.tipoDocumento) estado.mostra(QStringLiteral("MerlokRadioGroup5"), *s.tipoDocumento);
        if (s.horaConsulta) {
            // Each sub-page has its own label and time edit: Label3 with MerlokDBDateTimeEdit1 on
            // TabSheet_cc, Label2 with MerlokDBDateTimeEdit4 otherwise.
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
        // The calls above change only estado; this carries them to the controls, before the click
        // handler runs.
        AplicaEstado();
        if (s.doc) MerlokRadioGroup2Click();
    } else if (sp.detalhes == Detalhes::CodigoInss && s.subPagina == sp.subPaginaDetalhes) {
        // The two settings are opposites: with inssHsbc true the four controls show and the radio
        // group is locked, with false they are hidden and the group can be edited.
        for (const char* n : {"Label17", "DBEdit11", "SpeedButton9", "DBText4"})
            estado.mostra(QString::fromLatin1(n), s.inssHsbc);
        estado.editavel(QStringLiteral("MerlokDBRadioGroup12"), !s.inssHsbc);
        AplicaEstado();
        // A bound radio group is made read-only by itself: the field routines leave it as is.
        if (auto* g = controle<ui::RadioGroupBase>(QStringLiteral("MerlokDBRadioGroup12")))
            g->SetReadOnly(s.inssHsbc);
    }
}

}  // namespace korva::modalidades
