// The modality window: the paying bank, the supplier bank and favoured party, and the shared
// lookup dialog its code fields open.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "modalities/bancos/Bancos.h"
#include "frame/lookups/PesquisaGlobal.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/rules/BancoFornecedor.h"
#include "modalities/window/ApoioJanela.h"
#include "modalities/window/RegrasJanela.h"
#include "payables/Consultas.h"
#include "payables/banks/TF_Banco.h"
#include "platform/db/Errors.h"
#include "platform/db/ReadAhead.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Modalidade.h"

namespace korva::modalidades {

using db::DatasetState;

using namespace janela;

// --- The paying bank ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() {
    if (!MainTable || SomenteLeitura()) return;
    const qlonglong banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong();
    // Whatever was sent ahead and not taken goes with the entry, and so does the supplier
    // bank's name it read.
    db::ReadAheadScope antecipadas(*MainTable->database());
    struct EsqueceNome {
        std::optional<std::pair<qlonglong, QVariant>>& nome;
        ~EsqueceNome() { nome.reset(); }
    } esquece{m_nomeBancoLido};
    if (banco != 0) {
        // The PIX forms carry no favoured bank data (the showing empties it): the supplier's
        // bank is not put back into them.
        const QString forma = texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
        const bool pix = forma == kPixTransferencia || forma == kPixQrCode;
        const bool bancoFornecedor = !pix && (MainTable->State() == DatasetState::Edit ||
                                              MainTable->State() == DatasetState::Insert);
        antecipaEntradaBanco(banco, bancoFornecedor);
        if (bancoFornecedor) {
            const auto linha = payables::Registro(
                sql::BancoFornecedorDoRegistro(),
                {{"TITULO_MODALIDADE", texto(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))},
                 {"TITULO", texto(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))}});
            if (linha) {
                if (!linha->at(0).isNull())
                    m_nomeBancoLido.emplace(linha->at(0).toLongLong(), linha->at(1));
                db::Field& f = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                const bool inserindo = MainTable->State() == DatasetState::Insert;
                if (!f.ReadOnly && (!inserindo || f.IsNull())) f.SetValue(linha->at(0));
                grava(QStringLiteral("BANCO_CREDITO"),
                      f.IsNull() ? QVariant() : nomeBanco(f.Value()));
            }
        }
        const auto pagador = payables::Registro(sql::BancoModalidade(), {{"CODIGO_BANCO", banco}});
        grava(QStringLiteral("BANCO_MODALIDADE"), pagador ? pagador->at(0) : QVariant());
        m_leiaute_pagfor = pagador ? pagador->at(1).toString() : QString();
        if (m_leiaute_pagfor.trimmed().isEmpty()) {
            ui::MessageDlg(MsgJanela::BancoNaoLocalizado, ui::mtError, ui::mbOK);
            escondePaginas();
            db::abortSilently();
        }
    }
    MostraTabBanco();
    const QVariant agora = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (agora != m_bancoMostrado) {
        m_bancoMostrado = agora;
        LimpaForaDaForma();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click() {
    m_ui->DBEdit2->SetFocus();
    regras::PesquisaCodigo bancos;
    bancos.sql = sql::PesquisaBancoModalidade().split(u'\n');
    bancos.resultField = 2;
    const QVariant escolhido = abrePesquisa(bancos);
    if (escolhido.isNull()) return;
    grava(QStringLiteral("CODIGO_BANCO_MODALIDADE"), escolhido.toLongLong());
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click() {
    std::unique_ptr<payables::TF_Banco> banco(ui::Form::make<payables::TF_Banco>(this));
    banco->ShowModal();
}

// --- Supplier bank and favoured party -----------------------------------------------------

// The name of a bank of the register; the supplier bank the paying bank's entry has just read
// is not read again.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(const QVariant& banco) const {
    if (m_nomeBancoLido && !vazio(banco) && banco.toLongLong() == m_nomeBancoLido->first)
        return m_nomeBancoLido->second;
    return frame::BuscaValor(QStringLiteral("korva_fin.banco"), QStringLiteral("nome"),
                             QStringLiteral("codigo_banco"), QString(), banco);
}

// The slip pages' lookups, the account-credit pages' and the Bradesco PagFor DOC sub-page's,
// which runs the credit sub-page's exit (DBEdit19) when that edit shows a bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(
    const QString& edit, const std::function<void()>& saida) {
    auto* e = controle<ui::DBEdit>(edit);
    if (e && e->isEnabled()) e->SetFocus();
    const bool doc = edit == QLatin1String("DBEdit26");
    const regras::FormaPesquisaBanco forma =
        doc ? regras::FormaPesquisaBanco::Doc
        : e && e->property(kNeutro).toString() == QLatin1String("dbtCodBancoForn")
            ? regras::FormaPesquisaBanco::Boleto
            : regras::FormaPesquisaBanco::Conta;
    const QVariant escolhido = abrePesquisa(regras::PesquisaBancoFornecedor(forma));
    if (escolhido.isNull()) return;
    grava(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), escolhido.toLongLong());
    if (doc) {
        auto* credito = controle<ui::DBEdit>(QStringLiteral("DBEdit19"));
        if (credito && !credito->text().trimmed().isEmpty())
            if (const PaginaBanco* p = PaginaAtual())
                BancoFornecedorCreditoExit(*p, QStringLiteral("DBEdit19"));
        return;
    }
    if (saida) saida();
}

// The account-credit exits: the bank's name into BANCO_CREDITO, as the page's record says
// (RegistroBanco::credito): the newer pages refuse a bank that is not registered, Bradesco
// CNAB 240 says so and lets the user go on. A database error
// reaches the error window, never passes for "not found".
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorCreditoExit(const PaginaBanco& p,
                                                                    const QString& edit) {
    if (!MainTable || SomenteLeitura()) return;
    const int codigo = p.descritor->codigo;
    const SaidaBancoCredito& credito = p.banco->credito;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // The PagFor DDA page's bar-code parts are for another bank's slip only.
    if (edit == QLatin1String("DBEdit115"))
        if (auto* painel = controle(QStringLiteral("Panel14")))
            painel->setVisible(!vazio(banco) && banco.toLongLong() != codigo);
    if (vazio(banco)) {
        if (!credito.recusa && !credito.nomeFicaSemBanco)
            grava(QStringLiteral("BANCO_CREDITO"), QString());
        return;
    }
    const QString nome = nomeBanco(banco).toString();
    grava(QStringLiteral("BANCO_CREDITO"), nome);
    if (credito.recusa && nome.isEmpty()) {
        ui::MessageDlg(*credito.recusa, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    if (credito.semCompensacaoNoProprioBanco && banco.toLongLong() == codigo)
        grava(QStringLiteral("CODIGO_COMPENSACAO"), QString());
    if (p.descritor->cnab240.value_or(false) && nome.isEmpty()) {
        ui::MessageDlg(MsgJanela::BancoNaoEncontrado, ui::mtError, ui::mbOK);
        if (auto* e = controle<ui::DBEdit>(edit)) e->setFocus();
    }
}

// The slip exits: the bank's name in the page's label. On the slip pages the name never goes
// into BANCO_CREDITO.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorBoletoExit(const PaginaBanco& p,
                                                                   const QString& edit,
                                                                   const QString& rotulo) {
    if (!MainTable) return;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const QString nome = vazio(banco) ? QString() : nomeBanco(banco).toString();
    if (auto* l = controle<QLabel>(rotulo)) l->setText(nome);
    if (p.descritor->cnab240.value_or(false) && nome.isEmpty() && !vazio(banco)) {
        ui::MessageDlg(MsgJanela::BancoNaoEncontrado, ui::mtError, ui::mbOK);
        if (auto* e = controle<ui::DBEdit>(edit)) e->setFocus();
    }
    tipoCodBarDoBancoBoleto(edit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit() {
    if (!vazio(valor(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))))
        grava(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), "F");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick() {
    if (auto* e = controle<ui::DBEdit>(QStringLiteral("dbeFilialCitiBank"))) e->SetFocus();
    regras::PesquisaCodigo filiais;
    filiais.sql = sql::FilialCitiBank().split(u'\n');
    filiais.resultField = 1;
    filiais.wordSearch = false;
    const QVariant escolhido = abrePesquisa(filiais);
    if (!escolhido.isNull()) grava(QStringLiteral("CODIGO_FILIAL"), escolhido.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit() {
    auto* rotulo = controle<QLabel>(QStringLiteral("lblFilialCitiBank"));
    if (!rotulo) return;
    const QString filial = texto(QStringLiteral("CODIGO_FILIAL"));
    if (!MainTable || filial.isEmpty()) {
        rotulo->clear();
        return;
    }
    const auto linha = payables::Registro(
        QStringLiteral("select /*PRG #6018 */ * from (") + sql::FilialCitiBank() +
            QStringLiteral(") x WHERE \"Código\" = :codigo_filial"),
        {{"codigo_filial", filial}});
    rotulo->setText(linha ? linha->at(1).toString() : QString());
}

// --- The lookup dialog ----------------------------------------------------------------------

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::abrePesquisa(
    const regras::PesquisaCodigo& p, const std::function<void(db::Query&)>& parametros) {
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

}  // namespace korva::modalidades
