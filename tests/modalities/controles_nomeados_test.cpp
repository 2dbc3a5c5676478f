// The controls of the bank pages by the names the window's users and its documentation know
// them by, written out here page by page rather than read from the pages' own tables: each is
// a control of its bank's page. And what some of them do once reached: the Citibank branch
// with its lookup and description, the lookup pages' DOC purpose, service-type complement and
// TED purpose fed from their own bank's lists, the Unibanco service types by payment form and
// the Sicredi slip sub-page's caption.
#include "janela_planta.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::modalidades;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

struct ControlesNomeados : test_support::PlantaModalidade {};

struct ControlesDaPagina {
    const char* pagina;
    const char* nomes;  // blank-separated
};

// The sub-page controls and sub-pages, the favoured, tax and transfer panels, the choices,
// the payment-form fields, the supplier-bank edits with their lookup and register buttons,
// and the bills sub-page inputs of each bank page.
const ControlesDaPagina kControles[] = {
    {"TabBrasil",
     "dbFormaLancamento pgFormaLancBB TabCreditoCCBB TabDupBancariaBB TabTributoBB "
     "pnlFavorecidoBB pnlDadosFavorecidoBB pnlFGTSBB pnlDataExercicioBB lblExercicioBB "
     "pnlParcelaTributoBB pnlReceitaTributoBB pnlValorOutrasEntidadesBB pnlIeTributoBB "
     "pnlDividaAtivaTributoBB pnlTipoServicoTributoBB dbeCodBancoForn dbAgFornBB dbDigAgFornBB "
     "dbCcFornBB dbDigCcFornBB pnlTipoServPagBB rgTipoServicoBB rgTipoServicoDupBB ckPagFGTSBB "
     "psqBancoBB psqBancoBB1 dbtCodBancoFornBB lblBancoForn dbtTipoCodBarBB cadBanco"},
    {"TabSantander",
     "dbFormaLancamentoSantander pgFormaLancSantander TabCreditoCCSantander "
     "TabDupBancariaSantander TabTributoSantander TabIpvaSantander "
     "TabContasTributosComCodigoBarrasSantander pnlFavorecidoSantander "
     "pnlDadosFavorecidoSantander pnlFGTSSantander pnlDataExercicioSantander "
     "lblExercicioSantander pnlParcelaTributoSantander pnlReceitaTributoSantander "
     "pnlValorOutrasEntidadesSantander pnlIeTributoSantander pnlDividaAtivaTributoSantander "
     "pnlTipoServicoTributoSantander lblReferenciaTributoSantander dbeReferenciaTributoSantander "
     "pnlTipoContaSantander pnlCamaraCompensacaoSantander pnlTipoServicoSantander pnlObservacao "
     "dbeCodBancoFornSantander psqBancoSantander psqBancoSantander1 dbtCodBancoFornSantander "
     "lblBancoFornSantander dbtTipoCodBarSantander SpeedButton14 "
     "rgTipoLayoutSantanderCtaTriComCodigoBarra edtCodBarraSantanderCtaTriComCodigoBarra "
     "edtLinDig1SantanderCtaTriComCodigoBarra edtLinDig2SantanderCtaTriComCodigoBarra "
     "edtLinDig3SantanderCtaTriComCodigoBarra edtLinDig4SantanderCtaTriComCodigoBarra "
     "edtDataVencimentoSantanderCtaTriComCodigoBarra edtValorSantanderCtaTriComCodigoBarra"},
    {"TabReal",
     "dbFormaLancamentoReal pgFormaLancReal TabCreditoCCReal TabDupBancariaReal TabTributoReal "
     "TabIpvaReal pnlFavorecidoReal pnlDadosFavorecidoReal pnlFGTSReal pnlDataExercicio "
     "lblExercicio pnlParcelaTributoReal pnlReceitaTributoReal pnlValorOutrasEntidadesReal "
     "pnlIeTributoReal pnlDividaAtivaTributoReal pnlTipoServicoTributoReal lblReferenciaTributo "
     "dbeReferenciaTributo dbeCodBancoFornReal psqBancoReal1 psqBancoReal dbCcFornReal "
     "dbDigCcFornReal rgTipoServicoDupReal ckPagFGTSReal pnlParcelaIpvaReal "
     "dbtCodBancoFornReal lblBancoFornReal dbtTipoCodBarReal SpeedButton15"},
    {"TabUnibanco",
     "dbFormaLancamentoUnb pgFormaLancUnb TabCreditoCCUnb TabDupBancariaUnb TabTributoUnb "
     "pnlFavorecidoUnb pnlDadosFavorecidoUnb pnlFGTSUnb pnlDataExercicioUnb lblExercicioUnb "
     "pnlParcelaTributoUnb pnlReceitaTributoUnb pnlValorOutrasEntidadesUnb pnlIeTributoUnb "
     "pnlDividaAtivaTributoUnb pnlTipoServicoTributoUnb lblReferenciaTributoUnb "
     "dbeReferenciaTributoUnb pnlTipoDocumentoTribUnb rgCamaraCompensacaoUnb rgTipoServicoUnb "
     "psqCodPagGPSUnb dbeCodBancoFornUnb psqBancoUnb psqBancoUnb1 dbtCodBancoFornUnb "
     "lblBancoFornUnb dbtTipoCodBarUnb SpeedButton17"},
    {"TabItau",
     "dbFormaLancamentoItau pgFormaLancItau TabCreditoCCItau TabDupBancariaItau TabTributoItau "
     "TabIpvaItau tbPIX pnlFavorecidoItau pnlDadosFavorecidoItau pnlDataExercicioItau "
     "lblExercicioItau pnlParcelaTributoItau pnlReceitaTributoItau pnlValorOutrasEntidadesItau "
     "pnlIeTributoItau pnlDividaAtivaTributoItau pnlTipoServicoTributoItau pnlHonorarioItau "
     "pnlCodigoPagamento pnlNumReferenciaItau pnlPagadorItau dbAgFornItau dbDigAgFornItau "
     "dbCcFornItau dbDigCcFornItau lblAgFornItau lblDigAgFornItau lblContaFornItau "
     "lblDigContaFornItau rgTipoServicoItau rgTipoServicoDupItau cxTipoChave memoChave "
     "memoQRCode cxDBRG_itau_pix dbeCodBancoFornItau psqBancoItau psqBancoItau1 "
     "dbtCodBancoFornItau lblBancoFornItau dbtTipoCodBarItau SpeedButton21"},
    {"TabBradesco",
     "DBComboBox1 PageControl2 TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp "
     "TabDDA Panel14 DBEdit1 Edit1 MerlokRadioGroup2 MerlokRadioGroup3 MerlokRadioGroup4 "
     "MerlokRadioGroup5 Label2 Label3 MerlokDBDateTimeEdit1 MerlokDBDateTimeEdit4 DBEdit19 "
     "SpeedButton2 DBEdit26 SpeedButton3 DBEdit115 SpeedButton4 edBanco B_Banco_Pagfor lbbanco "
     "dbtTipoCodBar SpeedButton5 DBEdit32"},
    {"TabBradescoCNAB240",
     "DBCBFormaLancamentoBradesco pgFormaLancBradesco TabCreditoCCBradesco "
     "TabDupBancariaBradesco TabTributoBradesco TabIpvaBradeco TabContasTributosComCodigoBarras "
     "TabPix pnlFavorecidoBradesco pnlDadosFavorecidoBradesco pnlDataExercicioBradesco "
     "lblExercicioBradesco pnlParcelaTributoBradesco pnlReceitaTributoBradesco "
     "pnlValorOutrasEntidadesBradesco pnlIeTributoBradesco pnlDividaAtivaTributoBradesco "
     "pnlTipoServicoTributoBradesco pnlHonorarioBradesco pnlCodigoPagamentoBradesco "
     "pnlNumReferenciaBradesco dbAgFornBradesco dbDigAgFornBradesco dbCcFornBradesco "
     "dbDigCcFornBradesco lblAgFornBradesco lblDigAgFornBradesco lblContaFornBradesco "
     "lblDigContaFornBradesco rgTipoServicoBradesco rgTipoServicoDupBradesco "
     "cxDBRG_tipo_chave_pix DBM_chave_pix DBM_pix_qrcode cxDBRG_tipo_do_pagamento "
     "dbeCodBancoFornBradesco psqBancoBradesco psqBancoBradesco1 dbtCodBancoFornBradesco "
     "lblBancoFornBradesco dbtTipoCodBarBradesco SpeedButton25 "
     "rgTipoLayoutBradescoCtaTriComCodigoBarra edtCodBarraBradescoCtaTriComCodigoBarra "
     "edtLinDig1BradescoCtaTriComCodigoBarra edtLinDig2BradescoCtaTriComCodigoBarra "
     "edtLinDig3BradescoCtaTriComCodigoBarra edtLinDig4BradescoCtaTriComCodigoBarra "
     "edtDataVencimentoCtaTriComCodigoBarra edtValorCtaTriComCodigoBarra"},
    {"TabHSBC",
     "DBComboBox2 PageControl3 TabSheet1 TabSheet2 DBEdit3 DBEdit6 SpeedButton8 DBEdit7 DBEdit9 "
     "DBEdit8 DBEdit10 Label17 DBEdit11 SpeedButton9 DBText4 MerlokDBRadioGroup12 DBEdit13 "
     "SpeedButton10 Label21 dbtTipoCodBarHSBC SpeedButton11 DBEdit4"},
    {"TabCitibank",
     "dbFormaLancamentoCtb pgFormaLancCtb TabCreditoCCCtb TabDupBancariaCtb pnlFavorecidoCtb "
     "pnlDadosFavorecidoCtb pnlFilialCCCtb dbeFilialCitiBank psqFilialCitiBank "
     "lblFilialCitiBank dbeCodBancoFornCtb psqBancoCtb psqBancoCtb1 dbtCodBancoFornCtb "
     "lblBancoFornCtb dbtTipoCodBarCtb SpeedButton19"},
    {"tabBanrisul",
     "cmbBanrisulModalidade pgcBanrisulTipoDocumentos tabBanrisulContaCorrente tabBanrisulTT "
     "tabBanrisulContasTributosComCodigoBarras tabBanrisulTributo pnlBanrisulPix "
     "PnlBanrisulFavorecido edtBanrisulFavorecido rgpBanrisulCamaraCompensacao "
     "edtBanrisulBancoFornecedor btnBanrisulBancoFornecedor edtBanrisulAgenciaFornecedor "
     "edtBanrisulDigitoAgenciaFornecedor edtBanrisulContaCorrenteFornecedor "
     "edtBanrisulDigitoContaCorrenteFornecedor ckb_Banrisul_tipo_chave_pix "
     "edt_Banrisul_chave_pix ckb_Banrisul_tipo_conta_pix edtBanrisulBancoFornecedorTT "
     "btnBanrisulBancoTT edtBanrisulCodBarraTT LblBancoFornBanrisul LblTipoCodigoBarraBanrisul "
     "edtBanrisulTipoCodBarraTT rgpBanrisulTipoLayout SpeedButton35 "
     "RdGTipoLayoutTributosBanrisul lblBanrisulTributoNumeroReferencia "
     "edtBanrisulTributoNumeroReferencia lblBanrisulTributoCodPagamento "
     "edtBanrisulTributoCodPagamento btnBanrisulTributoCodPagamento "
     "ettBanrisulTributoCodPagamento LblExercicioBanrisul edtExercicioBanrisul cxDBCheckBox2 "
     "EdtCodBarraBanrisulCtaTriComCodigoBarra EdtLinDig1BanrisulCtaTriComCodigoBarra "
     "edtLinDig2BanrisulCtaTriComCodigoBarra edtLinDig3BanrisulCtaTriComCodigoBarra "
     "edtLinDig4BanrisulCtaTriComCodigoBarra edtDataVencimentoBanrisulCtaTriComCodigoBarra "
     "edtValorBanrisulCtaTriComCodigoBarra"},
    {"tabSafra",
     "cmbSafraModalidade pgcSafraTipoDocumentos tabSafraContaCorrente tabSafraTitulo "
     "PnlSafraFavorecido edtSafraFavorecido pnlSafraCamaraCompensacao rgpSafraCamaraCompensacao "
     "edtSafraBancoFornecedor btnSafraBancoFornecedor edtSafraAgenciaFornecedor "
     "edtSafraDigitoAgenciaFornecedor edtSafraContaCorrenteFornecedor "
     "edtSafraDigitoContaCorrenteFornecedor rgSafraTipoDocumento rgSafraCodigoOcorrencia "
     "rgSafraTipoDocumentoTT rgSafraCodigoOcorrenciaTT edtSafraBancoFornecedorTT btnSafraBancoTT "
     "edtSafraCodBarraTT lblSafraCodBarras LblBancoFornSafra LblTipoCodigoBarraSafra "
     "edtSafraTipoCodBarraTT rgpSafraTipoLayout btnCadastraBancoSafra"},
    {"tabSofisa",
     "cmbSofisaModalidade pgcSofisaTipoDocumentos tabSofisaContaCorrente tabSofisaTT "
     "tabSofisaContasTributosComCodigoBarras tabSofisaTributo tabSofisaPIX pnlSofisaFavorecido "
     "edtSofisaFavorecido rgpSofisaCamaraCompensacao edtSofisaBancoFornecedor "
     "btnSofisaBancoFornecedor edtSofisaBancoFornecedorTT btnSofisaBancoTT edtSofisaCodBarraTT "
     "lblSofisaCodBarras LblBancoFornSofisa LblTipoCodigoBarraSofisa edtSofisaTipoCodBarraTT "
     "rgpSofisaTipoLayout SpeedButton36 RdGTipoLayoutTributosSofisa "
     "lblSofisaTributoNumeroReferencia edtSofisaTributoNumeroReferencia "
     "lblSofisaTributoCodPagamento edtSofisaTributoCodPagamento btnSofisaTributoCodPagamento "
     "ettSofisaTributoCodPagamento LblExercicioSofisa edtExercicioSofisa "
     "ckb_sofisa_tipo_do_pagamento ckb_Sofisa_tipo_chave_pix edt_Sofisa_chave_pix "
     "edt_sofisa_pix_qrcode cxDBCheckBox1 EdtCodBarraSofisaCtaTriComCodigoBarra "
     "EdtLinDig1SofisaCtaTriComCodigoBarra EdtLinDig2SofisaCtaTriComCodigoBarra "
     "EdtLinDig3SofisaCtaTriComCodigoBarra EdtLinDig4SofisaCtaTriComCodigoBarra "
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra edtValorSofisaCtaTriComCodigoBarra"},
    {"TbSSicoob",
     "DBLkC_ModalidadeSicoob PgCSicoob TbSCreditoCCSicoob TbSDupBancariaSicoob "
     "TbSContasTributosComCodigoBarrasSicoob TbSTributoSicoob PnlFavorecidoSicoob "
     "PnlFavorecidoCPF_CNPJSicoob cxDBRadioGroup28 DBEdit156 SpeedButton29 "
     "DBEdtCodBancoFornSicoob SpBBancoFornSicoob EdtCodBarraSicoob LblBancoFornSicoob "
     "LblTipoCodigoBarraSicoob DBEdTipoCodBarSicoob SpeedButton31 RdGTipoLayoutTributosSicoob "
     "Label310 DBEdit189 Label320 Edt_CodigoPagamentoSicoob SpBCodigoPagamentoSicoob DBText25 "
     "LblExercicioSicoob DBEditExercicioSicoob CkBPgtoFGTSSicoob "
     "EdtCodBarraSicoobCtaTriComCodigoBarra EdtLinDig1SicoobCtaTriComCodigoBarra "
     "EdtLinDig2SicoobCtaTriComCodigoBarra EdtLinDig3SicoobCtaTriComCodigoBarra "
     "EdtLinDig4SicoobCtaTriComCodigoBarra EdtDataVencimentoSicoobCtaTriComCodigoBarra "
     "edtValorSicoobCtaTriComCodigoBarra"},
    {"TabSicredi",
     "LkCSicrediModalidade PgCSicredi TbSCreditoCCSicredi TbSDupBancariaSicredi "
     "TbSContasTributosComCodigoBarrasSicredi TbSTributoSicredi Pnl_FavorecidoCPF_CNPJSicredi "
     "EdtSicrediFavorecido RGCompensacaoSicredi Edt_CredioBancoFornecedorSicredi "
     "SpB_CredioBancoFornecedorSicredi DBEdt_CodBancoFornSicredi SpB_BancoFornSicredi "
     "Edt_CodBarraSicredi LblBancoFornSicredi LblTipoCodigoBarraSicredi DBEd_TipoCodBarSicredi "
     "SpeedButton37 RdGTipoLayoutTributosSicredi LblSicrediTributoNumeroReferencia "
     "EdtSicrediTributoNumeroReferencia LblSicrediTributoCodPagamento "
     "EdtSicrediTributoCodPagamento SpbSicrediTributoCodPagamento "
     "TxtSicrediTributoCodPagamento LblExercicioSicredi EdtExercicioSicredi CkBPgtoFGTSSicredi "
     "EdtCodBarraSicrediCtaTriComCodigoBarra EdtLinDig1SicrediCtaTriComCodigoBarra "
     "EdtLinDig2SicrediCtaTriComCodigoBarra EdtLinDig3SicrediCtaTriComCodigoBarra "
     "EdtLinDig4SicrediCtaTriComCodigoBarra EdtDataVencimentoSicrediCtaTriComCodigoBarra "
     "edtValorSicrediCtaTriComCodigoBarra"},
};

}  // namespace

TEST_F(ControlesNomeados, EachNamedControlIsOnItsBanksPageOnce) {
    novaModalidade([&](Janela& j) {
        EXPECT_EQ(j.paginas.size(), std::size(kControles));
        for (const ControlesDaPagina& c : kControles) {
            SCOPED_TRACE(c.pagina);
            const PaginaBanco* p = nullptr;
            for (const PaginaBanco& b : j.paginas)
                if (b.descritor->pagina == QLatin1String(c.pagina)) p = &b;
            ASSERT_TRUE(p);
            for (const QString& nome : QString::fromLatin1(c.nomes).split(u' ')) {
                const QList<QWidget*> achados = j.findChildren<QWidget*>(nome);
                QStringList onde;  // where each one sits, for the message
                for (QWidget* a : achados) {
                    QStringList cadeia;
                    for (QObject* o = a; o; o = o->parent()) cadeia << o->objectName();
                    onde << cadeia.join(u'<');
                }
                EXPECT_EQ(achados.size(), 1)
                    << nome.toStdString() << ": " << onde.join(u' ').toStdString();
                if (achados.size() == 1) {
                    EXPECT_TRUE(p->aba->isAncestorOf(achados.first())) << nome.toStdString();
                }
            }
        }
    });
}

// Form 073 shows "Código Filial": its lookup lists the bank's branches and writes the chosen
// code, leaving the edit names the branch, a code missing from the list names none and is
// kept; another form hides the panel and empties the branch.
TEST_F(ControlesNomeados, TheCitibankChequeOrderTakesItsBranchFromTheLookup) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 745);
        escolheForma(j, 2);  // Cheque administrativo
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "073");
        auto* painel = controle(j, "pnlFilialCCCtb");
        auto* rotulo = controle<QLabel>(j, "lblFilialCitiBank");
        auto* botao = controle<ui::SpeedButton>(j, "psqFilialCitiBank");
        auto* edit = controle<ui::DBEdit>(j, "dbeFilialCitiBank");
        ASSERT_TRUE(painel && rotulo && botao && edit);
        EXPECT_TRUE(painel->isVisibleTo(&j));
        EXPECT_TRUE(edit->isVisibleTo(&j) && botao->isVisibleTo(&j));
        QStringList legendas;
        for (QLabel* l : painel->findChildren<QLabel*>()) legendas << l->text();
        EXPECT_TRUE(legendas.contains(QStringLiteral("Código Filial")))
            << legendas.join(u'|').toStdString();

        naPesquisa(QStringLiteral("Código"), QStringLiteral("003"));
        ui::guarded([&] { botao->OnClick(); });
        EXPECT_EQ(campo(j, "CODIGO_FILIAL"), "003");
        ui::guarded([&] { edit->OnExit(); });
        EXPECT_EQ(rotulo->text(), "RIO DE JANEIRO");

        j.MainTable->FieldByName("CODIGO_FILIAL").SetValue("016");
        ui::guarded([&] { edit->OnExit(); });
        EXPECT_EQ(rotulo->text(), "RIBEIRÃO PRETO");

        ui::Dialogs::reset();
        j.MainTable->FieldByName("CODIGO_FILIAL").SetValue("999");
        ui::guarded([&] { edit->OnExit(); });
        EXPECT_EQ(rotulo->text(), "");
        EXPECT_EQ(campo(j, "CODIGO_FILIAL"), "999") << "a branch missing from the list is kept";
        EXPECT_FALSE(ui::Dialogs::last());

        escolheForma(j, 4);  // TED (novo)
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "083");
        EXPECT_FALSE(painel->isVisibleTo(&j));
        EXPECT_EQ(campo(j, "CODIGO_FILIAL"), "");
    });
}

// Each lookup page's DOC purpose, service-type complement and TED purpose list the rows of the
// paying bank's views, not another bank's, and a choice writes its code into the record.
TEST_F(ControlesNomeados, ThePurposeListsOfEachLookupPageAreItsOwnBanksAndWriteTheirCodes) {
    const std::pair<int, const char*> bancos[] = {
        {41, "Banrisul"}, {422, "Safra"}, {637, "Sofisa"}, {756, "Sicoob"}, {748, "Sicredi"}};
    for (const auto& [banco, nome] : bancos) {
        const std::string b = std::to_string(banco), so = std::string("', 'Só do ") + nome;
        korva::test::ownerExec(
            this->nome,
            "insert into korva_fin.finalidade_doc_banco values (" + b + ", 'D" + b.substr(0, 2) +
                so + "'); insert into korva_fin.comp_tipo_servico_banco values (" + b + ", 'C" +
                b.substr(0, 2) + so + "'); insert into korva_fin.finalidade_ted_banco values (" +
                b + ", 'T" + b.substr(0, 2) + so + "')");
    }
    novaModalidade([&](Janela& j) {
        struct Lista {
            const char* sufixo;
            const char* coluna;
            char letra;
        };
        const Lista listas[] = {{"FinalidadeDoc", "FINALIDADE_DOC", 'D'},
                                {"CompTipoServico", "COMP_TIPO_SERVICO", 'C'},
                                {"FinalidadeTed", "FINALIDADE_TED", 'T'}};
        for (const auto& [banco, nome] : bancos) {
            SCOPED_TRACE(nome);
            entraBanco(j, banco);
            escolheFormaLista(j, banco == 422 ? "DOC" : "03");
            const QString proprio = QStringLiteral("Só do ") + QLatin1String(nome);
            for (const Lista& l : listas) {
                SCOPED_TRACE(l.sufixo);
                const QString n =
                    QStringLiteral("lkc%1%2").arg(QLatin1String(nome), QLatin1String(l.sufixo));
                auto* c = j.findChild<ui::DBLookupComboBox*>(n);
                ASSERT_TRUE(c);
                EXPECT_TRUE(c->isVisibleTo(&j));
                QStringList itens;
                for (int i = 0; i < c->count(); ++i) itens << c->itemText(i);
                EXPECT_TRUE(itens.contains(proprio)) << itens.join(u'|').toStdString();
                EXPECT_EQ(itens.filter(QStringLiteral("Só do ")), QStringList{proprio});
                const QString codigo =
                    QString(QLatin1Char(l.letra)) + QString::number(banco).left(2);
                c->SetKeyValue(codigo);
                EXPECT_EQ(campo(j, l.coluna), codigo);
            }
        }
    });
}

// The Unibanco service types follow the payment form: salaries, suppliers, third parties and
// services for a credit in another bank or in Unibanco; the order and the cashier's cheque for
// the payment order or no form; TED Especial for a credit in another bank only.
TEST_F(ControlesNomeados, TheUnibancoOptionsFollowEachPaymentForm) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 409);
        auto* camara = controle<ui::DBRadioGroup>(j, "rgCamaraCompensacaoUnb");
        auto* servico = controle<ui::DBRadioGroup>(j, "rgTipoServicoUnb");
        ASSERT_TRUE(camara && servico);
        ASSERT_EQ(servico->Items().size(), 6);
        EXPECT_EQ(servico->Values(), (QStringList{"1", "2", "3", "4", "7", "8"}));
        const struct {
            int posicao;
            const char* codigo;
            bool tedEspecial;
            const char* servicos;  // enabled options, by position
        } casos[] = {{0, "01", true, "111100"},  {1, "02", false, "111100"},
                     {2, "03", false, "000000"}, {3, "04", false, "000011"},
                     {4, "30", false, "000000"}, {5, "31", false, "000000"},
                     {8, "07", false, "000000"}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            escolheForma(j, c.posicao);
            ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), c.codigo);
            EXPECT_EQ(camara->Buttons(2)->isEnabled(), c.tedEspecial);
            QString habilitados;
            for (int i = 0; i < 6; ++i)
                habilitados += servico->Buttons(i)->isEnabled() ? u'1' : u'0';
            EXPECT_EQ(habilitados, QLatin1String(c.servicos));
        }
        // No form chosen: the order and the cheque only.
        j.MainTable->FieldByName("MODALIDADE_PAGAMENTO").Clear();
        j.ConfiguraTelaModalidade();
        QString habilitados;
        for (int i = 0; i < 6; ++i) habilitados += servico->Buttons(i)->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(habilitados, "000011");
        EXPECT_FALSE(camara->Buttons(2)->isEnabled());
    });
}

// The Sicredi slip sub-page reads "Liquidação de Títulos Sicredi" on its tab when a slip form
// shows it.
TEST_F(ControlesNomeados, TheSicrediSlipSubPageIsCaptionedByItsBank) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 748);
        escolheFormaLista(j, "30");
        auto* aba = controle<ui::TabSheet>(j, "TbSDupBancariaSicredi");
        auto* paginas = controle<ui::PageControl>(j, "PgCSicredi");
        ASSERT_TRUE(aba && paginas);
        EXPECT_TRUE(aba->TabVisible());
        EXPECT_EQ(paginas->ActivePage(), static_cast<ui::Control*>(aba));
        EXPECT_EQ(aba->Caption(), "Liquidação de Títulos Sicredi");
    });
}

// The Bradesco PagFor DOC page's balance-inquiry hour shows for TED CIP and TED STR and hides
// for a DOC; the title's observation below the bank pages stays as it is all along.
TEST_F(ControlesNomeados, ThePagForHourShowsForATedAndLeavesTheTitlesObservationAlone) {
    sql("update korva_fin.banco set leiaute_pagfor = 'CNAB 500' where codigo_banco = 237");
    novaModalidade([&](Janela& j) {
        entraBanco(j, 237);
        auto* observacao = controle(j, "pnlObservacaoPagfor");
        ASSERT_TRUE(observacao);
        QWidget* rotuloObservacao = nullptr;
        for (QLabel* l : observacao->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Observação")) rotuloObservacao = l;
        ASSERT_TRUE(rotuloObservacao);
        const bool observacaoVisivel = rotuloObservacao->isVisibleTo(&j);
        const struct {
            int posicao;
            const char* codigo;
            bool hora;
        } casos[] = {{4, "07", true}, {2, "03", false}, {5, "08", true}, {2, "03", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            escolheForma(j, c.posicao);
            ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), c.codigo);
            auto* aba = controle(j, "TabSheet_doc");
            ASSERT_TRUE(aba);
            auto* rotulo = aba->findChild<QLabel*>(QStringLiteral("Label2"));
            auto* hora = aba->findChild<QWidget*>(QStringLiteral("MerlokDBDateTimeEdit4"));
            ASSERT_TRUE(rotulo && hora);
            EXPECT_EQ(rotulo->text(), "Hora Consulta Saldo");
            EXPECT_EQ(rotulo->isVisibleTo(aba), c.hora);
            EXPECT_EQ(hora->isVisibleTo(aba), c.hora);
            EXPECT_EQ(rotuloObservacao->isVisibleTo(&j), observacaoVisivel);
        }
    });
}

// Safra's slip page offers the document type and occurrence code of its own: a new record
// shows "Outros" and "Inclusão" chosen there, and a choice writes its code.
TEST_F(ControlesNomeados, SafrasSlipPageChoosesItsDocumentTypeAndOccurrence) {
    novaModalidade([&](Janela& j) {
        entraBanco(j, 422);
        escolheFormaLista(j, "COB");
        ASSERT_EQ(campo(j, "MODALIDADE_PAGAMENTO"), "COB");
        auto* documento = controle<ui::DBRadioGroup>(j, "rgSafraTipoDocumentoTT");
        auto* ocorrencia = controle<ui::DBRadioGroup>(j, "rgSafraCodigoOcorrenciaTT");
        ASSERT_TRUE(documento && ocorrencia);
        EXPECT_TRUE(documento->isVisibleTo(&j) && documento->isEnabled());
        EXPECT_TRUE(ocorrencia->isVisibleTo(&j) && ocorrencia->isEnabled());
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO"), "OUT");
        EXPECT_EQ(campo(j, "INDICATIVO_FORMA_PAGAMENTO"), "01");
        EXPECT_EQ(documento->ItemIndex(), 5);
        EXPECT_EQ(ocorrencia->ItemIndex(), 0);
        documento->SetItemIndex(0);
        ocorrencia->SetItemIndex(1);
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO"), "DUP");
        EXPECT_EQ(campo(j, "INDICATIVO_FORMA_PAGAMENTO"), "02");
    });
}
