// Every control a rule of the bank pages names exists in the window and sits on the page of
// the rule's bank: each page, each payment form of its list, new and existing records, with
// and without FGTS, through the payment-form rule and the layout pass that follows it; the
// options and names every page descriptor gives; and the Unibanco clearing house storing its
// three codes. The window applies a state of a control it lacks by doing nothing, so a name
// that no control carries would otherwise pass unseen.
#include "janela_planta.h"
#include "modalities/codes/ContasTributos.h"
#include "modalities/codes/EntradaPix.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/layout/PassosBancos.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/rules/Codigos.h"
#include "modalities/rules/FormaLancamento.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

#include <QSet>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct ControlesRegras : test_support::PlantaModalidade {};

// The payment forms a page offers: position in its list, code and description.
struct Forma {
    int posicao;
    QString codigo;
    QString descricao;
};

// Controls of the window outside the bank pages, or of one page that a rule of another page
// sets: the common start of every pass hides the Bradesco CNAB 240 PIX sub-page and the
// Santander observation, the Santander step brings its page forward, and the HSBC payment
// forms enable or hide the Bradesco PagFor purpose and document-type choices.
bool comum(const QString& pagina, const QString& nome) {
    if (nome == u"TabPix" || nome == u"pnlObservacao" || nome == u"PageControl1") return true;
    return pagina == u"TabHSBC" && (nome == u"MerlokRadioGroup3" || nome == u"MerlokRadioGroup4" ||
                                    nome == u"MerlokRadioGroup5");
}

// The controls a response names: its screen state, the edits it empties or leaves, the bills
// page inputs it opens or closes, its focus.
QStringList nomeados(const SaidaLayout& s, int banco, const QString& foco = {}) {
    QStringList r = s.estado.controles();
    for (const Chamada& c : s.chamadas) {
        if (c.operacao == regras::chamada::kLimpaTexto) r << c.argumento;
        if (c.operacao.endsWith(QLatin1String("Exit"))) r << c.operacao.chopped(4);
        if (c.operacao == kConfiguraEntradaCtaTri)
            for (const char* layout : {"B", "L"}) {
                EstadoTela t;
                ConfiguraEntradaCtaTri(t, banco, QLatin1String(layout), QString(), QDate());
                r << t.controles();
            }
    }
    if (!foco.isEmpty()) r << foco;
    return r;
}

}  // namespace

TEST_F(ControlesRegras, EveryControlARuleNamesIsOnItsBanksPage) {
    novaModalidade([&](Janela& j) {
        db::Database& base = db::Database::byAlias(QStringLiteral("Data_Base"));
        int casos = 0;
        for (const PaginaBanco& p : j.paginas) {
            const DescritorBanco& d = *p.descritor;
            SCOPED_TRACE(d.pagina.toStdString());
            QList<Forma> formas;
            if (p.pagina == regras::PaginaBanco::BancoBrasil) {
                int i = 0;
                for (const ItemFormaBB& f : ItensFormaLancamentoBB())
                    formas.append({i++, f.modalidade, f.descricao});
            } else if (p.formasLista) {
                db::Query q;
                q.SetSQL(QStringLiteral(
                    "select modalidade_pagamento, descricao_modalidade from "
                    "korva_fin.v_descricao_modalidade_pagto where codigo_banco = :b"));
                q.ParamByName(QStringLiteral("b")).SetValue(d.codigo);
                q.Open();
                for (int i = 0; !q.Eof(); q.Next(), ++i)
                    formas.append(
                        {i, q.FieldByName(QStringLiteral("modalidade_pagamento")).AsString(),
                         q.FieldByName(QStringLiteral("descricao_modalidade")).AsString()});
                ASSERT_FALSE(formas.isEmpty()) << "the bank lists its payment forms";
            } else {
                int i = 0;
                for (const regras::EntradaFormaLancamento& e :
                     regras::EntradasFormaLancamento(p.pagina))
                    formas.append({i++, e.codigo, e.texto});
            }
            formas.append({regras::kNenhumaEntrada, QString(), QString()});

            QSet<QString> vistos;
            for (const Forma& f : formas)
                for (const bool inserindo : {true, false})
                    for (const int fgts : {0, 1}) {
                        EntradaLayout e;
                        e.registro.campos = {{"CODIGO_BANCO_MODALIDADE", d.codigo},
                                             {"MODALIDADE_PAGAMENTO", f.codigo},
                                             {"DESCRICAO_MODALIDADE", f.descricao},
                                             {"PAGAMENTO_FGTS", fgts},
                                             {"CODIGO_BANCO_FORNECEDOR", 237}};
                        e.registro.inserindo = inserindo;
                        e.leiautePagfor = d.cnab240.value_or(false) ? kLeiauteCnab240
                                                                    : QStringLiteral("CNAB 500");
                        e.janela.insert(d.formas, f.descricao);
                        QStringList nomes;
                        RegistroModalidade depois = e.registro;
                        if (p.pagina == regras::PaginaBanco::BancoBrasil) {
                            const SaidaLayout s = SetaModalidadeBB(e);
                            nomes << nomeados(s, d.codigo);
                            depois = s.registro;
                        } else if (p.formasLista) {
                            const regras::RespostaRegra r =
                                regras::MudaFormaLancamentoLista({e, true}, f.descricao);
                            nomes << nomeados(r.saida, d.codigo, r.foco);
                            depois = r.saida.registro;
                        } else {
                            const regras::RespostaRegra r =
                                regras::MudaFormaLancamento(p.pagina, {e, true}, f.posicao, base);
                            nomes << nomeados(r.saida, d.codigo, r.foco);
                            depois = r.saida.registro;
                        }
                        EntradaLayout passo = e;
                        passo.registro = depois;
                        nomes << nomeados(ConfiguraTelaModalidade(passo), d.codigo);
                        if (!d.mudaFgts.isEmpty()) {
                            const regras::RespostaRegra r =
                                regras::MudaPagamentoFgts({passo, true});
                            nomes << nomeados(r.saida, d.codigo, r.foco);
                        }
                        ++casos;
                        for (const QString& n : nomes) {
                            if (vistos.contains(n)) continue;
                            vistos.insert(n);
                            auto* w = j.findChild<QWidget*>(n);
                            EXPECT_TRUE(w)
                                << d.pagina.toStdString() << ": form " << f.codigo.toStdString()
                                << " names " << n.toStdString() << ", which the window lacks";
                            if (w && !comum(d.pagina, n)) {
                                EXPECT_TRUE(p.aba->isAncestorOf(w))
                                    << d.pagina.toStdString() << ": form " << f.codigo.toStdString()
                                    << " names " << n.toStdString() << ", which is not on the page";
                            }
                        }
                    }
        }
        EXPECT_GT(casos, 400);
    });
}

// The option groups and the bank's names of a page descriptor are controls of that page.
TEST_F(ControlesRegras, EveryOptionGroupAndNameOfADescriptorIsAControlOfItsPage) {
    novaModalidade([&](Janela& j) {
        for (const PaginaBanco& p : j.paginas) {
            const DescritorBanco& d = *p.descritor;
            SCOPED_TRACE(d.pagina.toStdString());
            for (const Opcoes& o : d.opcoes) {
                auto* g = p.aba->findChild<ui::RadioGroupBase*>(o.controle);
                EXPECT_TRUE(g) << "options of " << o.controle.toStdString();
                if (g) {
                    EXPECT_EQ(g->Items().size(), o.itens.size()) << o.controle.toStdString();
                }
            }
            for (auto it = d.nomes.cbegin(); it != d.nomes.cend(); ++it) {
                EXPECT_TRUE(p.aba->findChild<QWidget*>(it.value()))
                    << it.key().toStdString() << " -> " << it.value().toStdString();
            }
            for (const QString& c : {d.formas, d.valor, d.subPaginas})
                EXPECT_TRUE(p.aba->findChild<QWidget*>(c)) << c.toStdString();
        }
    });
}

namespace {

// The codes of the payment forms a lookup page offers, as its bank lists them.
QStringList codigosDaLista(int banco) {
    QStringList r;
    db::Query q;
    q.SetSQL(
        QStringLiteral("select modalidade_pagamento from "
                       "korva_fin.v_descricao_modalidade_pagto where codigo_banco = :b "
                       "order by descricao_modalidade"));
    q.ParamByName(QStringLiteral("b")).SetValue(banco);
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
    return r;
}

// Why a control the pass shows cannot be reached on its page, or nothing: on a sub-page whose
// tab is shown, every panel around it is shown too, unless the pass hid that panel. (A control
// of a sub-page without its tab keeps what an earlier pass showed, for a later form.)
QString inalcancavel(const EstadoTela& estado, QWidget* w, QWidget* janela) {
    for (QWidget* a = w; a && a != janela; a = a->parentWidget()) {
        if (auto* aba = qobject_cast<ui::TabSheet*>(a)) {
            if (!aba->TabVisible()) return {};
            continue;
        }
        if (qobject_cast<QStackedWidget*>(a) || !a->isHidden()) continue;
        if (a != w && !estado.visivel(a->objectName()))
            return {};  // the pass hid a panel around it
        return QStringLiteral("%1 stays hidden")
            .arg(a->objectName().isEmpty() ? QStringLiteral("a panel") : a->objectName());
    }
    return {};
}

}  // namespace

namespace {

// Each bank page is a test of its own (its index in the descriptors), so the pages' passes
// run side by side.
struct ControlesRegrasPagina : ControlesRegras, ::testing::WithParamInterface<int> {};

std::string nomePagina(const ::testing::TestParamInfo<int>& i) {
    QString nome = DescritoresBancos().at(i.param).pagina;
    for (QChar& c : nome)
        if (!c.isLetterOrNumber()) c = u'_';
    return nome.toStdString();
}

// The page of a descriptor in the window.
const PaginaBanco* paginaDe(const Janela& j, const DescritorBanco& d) {
    for (const PaginaBanco& p : j.paginas)
        if (p.descritor == &d) return &p;
    return nullptr;
}

}  // namespace

// In the window itself: a bank page, each of its payment forms chosen in turn on a new record,
// its FGTS box ticked and cleared; no step asks for a control the window lacks, and every
// control the pass shows can be reached on the page of the record's bank.
TEST_P(ControlesRegrasPagina, EveryPageAndFormInTheWindowReachesTheControlsItsRulesName) {
    novaModalidade([&](Janela& j) {
        const DescritorBanco& d = DescritoresBancos().at(GetParam());
        const PaginaBanco* pagina = paginaDe(j, d);
        ASSERT_TRUE(pagina) << d.pagina.toStdString();
        const PaginaBanco& p = *pagina;
        QStringList fora;
        entraPagina(j, d);
        ASSERT_TRUE(j.PaginaAtual() && j.PaginaAtual()->descritor == &d) << d.pagina.toStdString();
        const QStringList codigos = p.formasLista ? codigosDaLista(d.codigo) : QStringList();
        const int n = p.formasLista ? int(codigos.size()) : p.formas->count();
        ASSERT_GT(n, 0) << d.pagina.toStdString();
        for (int i = 0; i < n; ++i) {
            if (p.formasLista)
                p.formasLista->SetKeyValue(codigos.at(i));
            else
                p.formas->setCurrentIndex(i);
            ui::guarded([&] { j.FormaPagamentoChange(p); });
            for (const int fgts : {1, 0}) {
                if (d.mudaFgts.isEmpty()) break;
                j.MainTable->FieldByName("PAGAMENTO_FGTS").SetValue(fgts);
                ui::guarded([&] { j.PagamentoFgtsChange(); });
            }
            const QString forma = d.pagina + QStringLiteral(" form ") +
                                  j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString();
            for (const QString& nome : j.estado.controles()) {
                const EstadoControle* c = j.estado.controle(nome);
                auto* w = j.findChild<QWidget*>(nome);
                if (!w || !c->visivel.value_or(false) || !p.aba->isAncestorOf(w)) continue;
                const QString porque = inalcancavel(j.estado, w, &j);
                if (!porque.isEmpty()) fora << forma + QStringLiteral(": ") + nome + u' ' + porque;
            }
        }
        fora.removeDuplicates();
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'\n').toStdString();
        EXPECT_TRUE(j.ControlesAusentes().isEmpty())
            << "names no control carries: "
            << QStringList(j.ControlesAusentes().values()).join(u' ').toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Paginas, ControlesRegrasPagina,
                         ::testing::Range(0, int(DescritoresBancos().size())), nomePagina);

// The pages the tests above walk are every page of the window, and together they offer more
// than 150 payment forms.
TEST_F(ControlesRegras, TheBankPagesAreEveryPageOfTheWindowWithTheirForms) {
    novaModalidade([&](Janela& j) {
        EXPECT_EQ(j.paginas.size(), DescritoresBancos().size());
        int formas = 0;
        for (const DescritorBanco& d : DescritoresBancos()) {
            const PaginaBanco* p = paginaDe(j, d);
            ASSERT_TRUE(p) << d.pagina.toStdString();
            entraPagina(j, d);
            formas += p->formasLista ? int(codigosDaLista(d.codigo).size()) : p->formas->count();
        }
        EXPECT_GT(formas, 150);
    });
}

// A state set on a name no control carries is kept, not dropped.
TEST_F(ControlesRegras, AStateOnANameNoControlCarriesIsKept) {
    novaModalidade([&](Janela& j) {
        j.estado.mostra(QStringLiteral("pnlQueNaoExiste"));
        j.AplicaEstado();
        EXPECT_TRUE(j.ControlesAusentes().contains(QStringLiteral("pnlQueNaoExiste")));
    });
}

// The Unibanco clearing house offers DOC, TED and TED Especial and stores 5, 7 and 8; TED
// Especial is for a credit in another bank only, and the service types follow the form.
TEST_F(ControlesRegras, TheUnibancoClearingHouseStoresItsOwnCodes) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 409);
        escolheForma(j, 0);  // Crédito em Conta Corrente de Outros Bancos (DOC / TED)
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "01");
        auto* camara = controle<ui::DBRadioGroup>(j, "rgCamaraCompensacaoUnb");
        auto* servico = controle<ui::DBRadioGroup>(j, "rgTipoServicoUnb");
        ASSERT_TRUE(camara && servico);
        EXPECT_TRUE(camara->isVisibleTo(&j));
        EXPECT_EQ(camara->Items(), (QStringList{"DOC", "TED", "TED Especial"}));
        EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO"), "5");
        EXPECT_EQ(camara->ItemIndex(), 0) << "a new record shows its DOC chosen";
        const char* codigos[] = {"5", "7", "8"};
        for (int i = 0; i < 3; ++i) {
            camara->SetItemIndex(i);
            EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO"), codigos[i]);
        }
        EXPECT_TRUE(camara->Buttons(2)->isEnabled());
        for (int i = 0; i < 6; ++i) EXPECT_EQ(servico->Buttons(i)->isEnabled(), i < 4) << i;

        escolheForma(j, 3);  // Ordem Pagamento/Cheque Administrativo
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "04");
        EXPECT_FALSE(camara->Buttons(2)->isEnabled()) << "TED Especial only for form 01";
        for (int i = 0; i < 6; ++i) EXPECT_EQ(servico->Buttons(i)->isEnabled(), i >= 4) << i;
    });
}

// Safra's document type and occurrence code are choices on the credit and slip pages; the
// lookup pages' purpose lists feed their credit page's choices from the bank's views.
TEST_F(ControlesRegras, SafraChoicesAndTheBankPurposeListsAreOnScreen) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 422);
        escolheFormaLista(j, "TED");
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "TED");
        auto* documento = controle<ui::DBRadioGroup>(j, "rgSafraTipoDocumento");
        auto* ocorrencia = controle<ui::DBRadioGroup>(j, "rgSafraCodigoOcorrencia");
        ASSERT_TRUE(documento && ocorrencia);
        EXPECT_TRUE(documento->isVisibleTo(&j) && ocorrencia->isVisibleTo(&j));
        EXPECT_EQ(documento->ItemIndex(), 5) << "Outros";
        EXPECT_EQ(ocorrencia->ItemIndex(), 0) << "Inclusão";
        documento->SetItemIndex(0);
        ocorrencia->SetItemIndex(1);
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO"), "DUP");
        EXPECT_EQ(campo(j, "INDICATIVO_FORMA_PAGAMENTO"), "02");

        escolheFormaLista(j, "COB");
        auto* documentoTT = controle<ui::DBRadioGroup>(j, "rgSafraTipoDocumentoTT");
        auto* ocorrenciaTT = controle<ui::DBRadioGroup>(j, "rgSafraCodigoOcorrenciaTT");
        ASSERT_TRUE(documentoTT && ocorrenciaTT);
        EXPECT_TRUE(documentoTT->isVisibleTo(&j) && ocorrenciaTT->isVisibleTo(&j));
        EXPECT_GE(documentoTT->ItemIndex(), 0);
        EXPECT_GE(ocorrenciaTT->ItemIndex(), 0);
        EXPECT_FALSE(controle(j, "rgTipoDocumentoBoleto_TabDupBancariaBB")->isVisibleTo(&j));

        for (const char* banco : {"Banrisul", "Safra", "Sofisa", "Sicoob", "Sicredi"})
            for (const char* lista : {"FinalidadeDoc", "CompTipoServico", "FinalidadeTed"}) {
                const QString nome = QStringLiteral("lkc%1%2").arg(banco, lista);
                auto* c = j.findChild<ui::detail::DataLookupCombo*>(nome);
                ASSERT_TRUE(c) << nome.toStdString();
                EXPECT_TRUE(c->ListSource()) << nome.toStdString();
            }
        escolheFormaLista(j, "DOC");
        auto* doc = j.findChild<ui::detail::DataLookupCombo*>("lkcSafraFinalidadeDoc");
        ASSERT_TRUE(doc);
        EXPECT_TRUE(doc->isVisibleTo(&j));
        EXPECT_EQ(doc->count(), valor("select count(*) from korva_fin.v_finalidade_doc_pagto where "
                                      "codigo_banco = 422")
                                    .toInt());
        EXPECT_FALSE(j.findChild<QWidget*>("pnlFinalidadesLista_TabCreditoCCBB")->isVisibleTo(&j))
            << "only the pages with the bank's lists show them";
    });
}

// The bills pages' value comes from the code and is read-only; the Citibank branch shows for
// the cheque order only.
TEST_F(ControlesRegras, TheBillsValueIsReadOnlyAndTheCitibankBranchShowsForChequeOrders) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 756);
        escolheFormaLista(j, "11");
        auto* valorConta = controle<ui::DBEdit>(j, "edtValorSicoobCtaTriComCodigoBarra");
        ASSERT_TRUE(valorConta);
        EXPECT_TRUE(valorConta->isVisibleTo(&j));
        EXPECT_TRUE(valorConta->ReadOnly());

        entraBanco(j, 745);
        escolheForma(j, 2);  // Cheque administrativo
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "073");
        auto* filial = controle(j, "pnlFilialCCCtb");
        ASSERT_TRUE(filial);
        EXPECT_TRUE(filial->isVisibleTo(&j));
        EXPECT_TRUE(controle(j, "psqFilialCitiBank")->isVisibleTo(&j));
        escolheForma(j, 0);  // DOC COMPE
        EXPECT_FALSE(filial->isVisibleTo(&j));
    });
}

// The Sicoob and Sicredi pages offer "Pix Transferência" from their banks' lists: choosing it
// shows the key and its type, as the Itaú and Bradesco pages do, and the QR code closed; "Pix
// QR-CODE" the reverse.
TEST_F(ControlesRegras, TheSicoobAndSicrediPixTransferShowsTheKeyAndItsType) {
    novaModalidade([&](Janela& j) {
        const struct { int banco, pagina; } casos[] = {{756, 4}, {748, 5}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.banco);
            entraBanco(j, c.banco);
            escolheFormaLista(j, "45");
            ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "45");
            EXPECT_EQ(campo(j, "DESCRICAO_MODALIDADE"), "Pix Transferência");
            const PaginaPix& pix = PaginasPix()[c.pagina];
            auto* tipo = controle<ui::RadioGroupBase>(j, pix.tipoChave.toLatin1().constData());
            auto* chave = controle(j, pix.chave.toLatin1().constData());
            ASSERT_TRUE(tipo && chave);
            ASSERT_TRUE(j.PaginaAtual()->aba->isAncestorOf(tipo));
            EXPECT_TRUE(tipo->isVisibleTo(&j) && tipo->isEnabled());
            EXPECT_TRUE(chave->isVisibleTo(&j) && chave->isEnabled());
            EXPECT_EQ(tipo->Items().size(), 4) << "Telefone, E-mail, CPF/CNPJ, Chave Aleatória";
            escolheFormaLista(j, "47");
            EXPECT_FALSE(tipo->isEnabled());
            EXPECT_FALSE(chave->isEnabled());
        }
    });
}

namespace {

// Chooses the payment form of `codigo` on the record's page, from its fixed list or its bank's
// list.
void escolheCodigo(Janela& j, const QString& codigo) {
    const PaginaBanco* p = j.PaginaAtual();
    ASSERT_TRUE(p);
    if (p->formasLista) {
        p->formasLista->SetKeyValue(codigo);
    } else {
        int posicao = -1, i = 0;
        for (const regras::EntradaFormaLancamento& e : regras::EntradasFormaLancamento(p->pagina)) {
            if (e.codigo == codigo && posicao < 0) posicao = i;
            ++i;
        }
        ASSERT_GE(posicao, 0) << codigo.toStdString();
        p->formas->setCurrentIndex(posicao);
    }
    ui::guarded([&] { j.FormaPagamentoChange(*p); });
}

}  // namespace

// Real's vehicle-tax DPVAT hides the instalment choice and stores instalment 5; its slip forms
// take the bill service type away and store "98".
TEST_F(ControlesRegras, RealsDpvatAndSlipFormsReachTheirControls) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 356);
        auto* parcela = controle(j, "pnlParcelaIpvaReal");
        auto* servico = controle(j, "rgTipoServicoDupReal");
        ASSERT_TRUE(parcela && servico);
        escolheCodigo(j, QStringLiteral("25"));  // Tributo - IPVA SP
        EXPECT_TRUE(parcela->isVisibleTo(&j));
        escolheCodigo(j, QStringLiteral("27"));  // Tributo - DPVAT SP
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "27");
        EXPECT_FALSE(parcela->isVisibleTo(&j));
        EXPECT_EQ(campo(j, "NUMERO_PARCELA_NOTIFICACAO"), "5");
        EXPECT_EQ(campo(j, "FINALIDADE_DOC"), "22");
        for (const char* codigo : {"30", "31"}) {
            SCOPED_TRACE(codigo);
            escolheCodigo(j, QString::fromLatin1(codigo));
            ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), codigo);
            EXPECT_TRUE(servico->isVisibleTo(&j));
            EXPECT_FALSE(servico->isEnabled());
            EXPECT_EQ(campo(j, "FINALIDADE_DOC"), "98");
        }
        escolheCodigo(j, QStringLiteral("11"));
        EXPECT_TRUE(servico->isEnabled());
    });
}

// On the six bills pages the value of a bill paid by its bar code comes from the code: its edit
// is shown read-only.
TEST_F(ControlesRegras, TheValueOfEverySixBillsPagesIsReadOnly) {
    novaModalidade([&](Janela& j) {
        int paginas = 0;
        for (const PaginaBanco& p : j.paginas) {
            const DescritorBanco& d = *p.descritor;
            QString contas;
            for (const SubPagina& s : d.subs)
                if (s.partes.contains(TipoParte::Contas)) contas = s.nome;
            if (contas.isEmpty()) continue;
            SCOPED_TRACE(d.pagina.toStdString());
            ++paginas;
            entraPagina(j, d);
            ASSERT_EQ(j.PaginaAtual(), &p);
            escolheCodigo(j, QStringLiteral("11"));
            ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "11");
            auto* aba = p.aba->findChild<ui::TabSheet*>(contas);
            ASSERT_TRUE(aba);
            EXPECT_TRUE(aba->TabVisible());
            ui::DBEdit* valor = nullptr;
            for (ui::DBEdit* e : aba->findChildren<ui::DBEdit*>())
                if (e->property(kNeutro).toString() == u"dbeValorCtaTri") valor = e;
            ASSERT_TRUE(valor);
            EXPECT_TRUE(valor->isVisibleTo(aba));
            EXPECT_TRUE(valor->ReadOnly()) << valor->objectName().toStdString();
        }
        EXPECT_EQ(paginas, 6);
    });
}
