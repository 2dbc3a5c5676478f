// The title window's header fields: their exits, the origin choices and the lookups of the
// origin-bound fields, the favoured party and an entry invoice's due dates.
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"

#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/Pesquisa.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/titles/TituloPagarSql.h"
#include "payables/titles/TituloRelacoesSql.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaFavorecido.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/costs/PaginaCusto.h"
#include "payables/installments/TF_GerarParcelasContasPagar.h"
#include "platform/db/Errors.h"
#include "platform/db/Format.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloFavorecido.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <tuple>

namespace korva::payables {

using db::DatasetState;

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and yields it untranslated, so the context
// is stored beside it for the lookup at display time. Both spellings of the context must stay
// equal, or the translation is not found.
constexpr TextoTraduzivel kMsgEmpresaNaoPermitida{
    "TF_Titulo_Pagar_DetalheCampos",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DetalheCampos", "Empresa não permitida!")};
constexpr TextoTraduzivel kMsgFornecedorBloqueado{
    "TF_Titulo_Pagar_DetalheCampos",
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DetalheCampos",
                      "Não é possível realizar esta operação com um fornecedor bloqueado")};

}  // namespace

// --- Header fields -----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& codigo, ui::Control* campo) {
    // One row in empresas_permitidas is enough to accept the company. The method returns nothing
    // and its callers test nothing: they rely on the abort below to end their own exit before it
    // writes to the row.
    if (Registro(QStringLiteral("SELECT 1 FROM korva.empresas_permitidas WHERE codigo_empresa = "
                                ":EMPRESA"),
                 {{"EMPRESA", codigo}}))
        return;
    // The focus goes back before the message, so that the user is on the refused field once the
    // message is closed. The CanFocus() test covers a field that is disabled or hidden at that
    // moment.
    if (campo->CanFocus()) campo->SetFocus();
    ui::MessageDlg(kMsgEmpresaNaoPermitida, ui::mtError, ui::mbOK);
    db::abortSilently();
}

// The order matters here: the company is checked first, so a refused one brings neither a charging
// place nor a company name into the row. An empty company, or a row that is not being edited,
// passes without a check.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit() {
    if (f("CODIGO_EMPRESA").IsNull() || !Editando()) return;
    VerificaEmpresaPermitida(f("CODIGO_EMPRESA").Value(), m_ui->DBEdit20);
    // The suggestion looks its parameter up by CODIGO_EMPRESA, so it has to follow the acceptance
    // of the new company.
    SugereLocalCobranca();
    f("RAZAO_SOCIAL_EMPRESA")
        .SetValue(
            frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {}, f("CODIGO_EMPRESA").Value()));
}

// Follows the same path as DBEdit20Exit, but on the charging place itself, so there is no
// suggestion to make and only the name is refreshed.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit() {
    if (f("CODIGO_EMPRESA_LOCAL").IsNull() || !Editando()) return;
    VerificaEmpresaPermitida(f("CODIGO_EMPRESA_LOCAL").Value(), m_ui->DBEdit13);
    f("RAZAO_SOCIAL_LOCAL")
        .SetValue(frame::BuscaValor(
            QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
            QStringLiteral("CODIGO_EMPRESA"), {}, f("CODIGO_EMPRESA_LOCAL").Value()));
}

// Gives the company code at index 0 and its name at index 1, or no value when the user has no
// parameter for the title's company. The user is the database session's own, compared without
// regard to case. The join also drops a parameter whose company has no row in empresa.
// AtivaDesativaControle uses the same answer, there only to know whether a parameter exists.
std::optional<QVariantList> TF_Titulo_Pagar_Detalhe::LocalCobrancaDoUsuario() {
    return Registro(QStringLiteral("SELECT p.codigo_empresa_local, e.razao_social FROM "
                                   "korva_fin.parametro_local_cobranca p JOIN korva_fis.empresa e "
                                   "ON e.codigo_empresa = p.codigo_empresa_local WHERE "
                                   "p.codigo_empresa = :EMPRESA AND upper(p.usuario) = "
                                   "upper(current_user)"),
                    {{"EMPRESA", f("CODIGO_EMPRESA").Value()}});
}

// Applies to titles with the entry-invoice origin; other origins leave the charging place and its
// button as they are. A parameter for the user fixes the place and closes the field, while its
// absence opens the field for typing.
void TF_Titulo_Pagar_Detalhe::SugereLocalCobranca() {
    if (f("ORIGEM").AsString() != Origem::NotaEntrada) return;
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    const auto local = LocalCobrancaDoUsuario();
    // Without a parameter the user must be able to choose, so the field and its search button are
    // opened again, in case a previous company had closed them.
    if (!local) {
        u.DBEdit13->SetEnabled(true);
        u.DBEdit13->SetColor(ui::colors::clWindow);
        u.B_Local->SetEnabled(true);
        return;
    }
    // An insertion takes the parameter's place whatever the field held. In an edit a place already
    // stored is kept: with 12 in the row and 5 in the parameter, 12 stays, while a 0 becomes 5.
    if (Editando() &&
        (Titulo().State() == DatasetState::Insert || f("CODIGO_EMPRESA_LOCAL").AsInteger() == 0)) {
        f("CODIGO_EMPRESA_LOCAL").SetValue(local->at(0));
        f("RAZAO_SOCIAL_LOCAL").SetValue(local->at(1));
    }
    // The closing does not depend on the row being edited: with a parameter present the field is
    // locked in consultation too, even where the stored place was kept.
    u.DBEdit13->SetEnabled(false);
    u.DBEdit13->SetColor(ui::colors::clMenu);
    u.B_Local->SetEnabled(false);
}

// The kind of title must exist and also be granted to the database user through
// especie_titulo_usuario. An empty code skips the query and is refused in the same way as a code
// without a grant.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit() {
    if (!Editando()) return;
    const QString codigo = f("CODIGO_ESPECIE").AsString().trimmed();
    const QVariant descricao =
        codigo.isEmpty()
            ? QVariant()
            : Consulta(QStringLiteral("SELECT e.descricao FROM korva_fin.especie_titulo e WHERE "
                                      "e.codigo_especie = :CODIGO AND EXISTS (SELECT 1 FROM "
                                      "korva_fin.especie_titulo_usuario u WHERE "
                                      "u.id_especie_titulo = e.sequencial_especie_titulo AND "
                                      "upper(u.usuario) = upper(current_user))"),
                       {{"CODIGO", codigo}});
    // A null description stands for the refusal, so a kind whose description is null in the table
    // would be refused as well. Code and description are cleared together, before the abort, so
    // that the row does not keep the description of one kind beside the code of another.
    if (descricao.isNull()) {
        ui::MessageDlg(Msg::EspecieNaoPermitida, ui::mtInformation, ui::mbOK);
        f("CODIGO_ESPECIE").Clear();
        f("DESCRICAO_ESPECIE_TITULO").Clear();
        db::abortSilently();
    }
    f("DESCRICAO_ESPECIE_TITULO").SetValue(descricao);
}

// The field is written only when the normalised number differs from the typed one, so leaving an
// already normal number does not touch the row.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit() {
    if (!Editando()) return;
    const QString texto = f("NUMERO_TITULO").AsString();
    const QString normal = NormalizaNumeroTitulo(texto);
    if (normal != texto) f("NUMERO_TITULO").SetAsString(normal);
}

// One read brings what the exit needs, taken by position: 0 the name, 1 the CGC, 2 the supplier's
// situation from the database function, 3 the person type and 4 the entity. A change in the column
// order of the statement must be followed in the indexes below.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit() {
    if (f("CODIGO_FORNECEDOR").IsNull() || !Editando()) return;
    const auto r =
        Registro(QStringLiteral(
                     "SELECT razao_social, cgc, korva_mat.situacao_fornecedor(codigo_fornecedor), "
                     "tipo_pessoa, id_entidade FROM korva_mat.fornecedor WHERE codigo_fornecedor "
                     "= :FORNECEDOR AND situacao = 'A'"),
                 {{"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}});
    // No row means that the code is unknown or its supplier is not in situation 'A'. The name is
    // cleared and the exit ends without a message, so the focus is free to move on.
    if (!r) {
        f("RAZAO_SOCIAL_FORNECEDOR").Clear();
        return;
    }
    // The supplier's data go into the row before the two refusals below, so the user sees the name
    // of the supplier that the message is about.
    f("RAZAO_SOCIAL_FORNECEDOR").SetValue(r->at(0));
    f("CGC_FORNECEDOR").SetValue(r->at(1));
    f("TIPO_PESSOA_FORNECEDOR").SetValue(r->at(3));
    // A supplier without an entity skips this check; for the others a result of 0 refuses the
    // supplier.
    if (!r->at(4).isNull() && frame::VerificaEntidadeAtiva(r->at(4).toLongLong()) == 0) {
        ui::MessageDlg(Msg::EntidadeInativa, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    // Index 2 is the result of situacao_fornecedor, not the situacao column that the statement
    // filters by: a supplier can be active there and still be blocked here.
    if (r->at(2).toString() == u"B") {
        ui::MessageBox(
            kMsgFornecedorBloqueado,
            QCoreApplication::translate("TF_Titulo_Pagar_DetalheCampos", "Fornecedor bloqueado"),
            ui::MB_OK | ui::MB_ICONWARNING);
        if (m_ui->DBEdit2->CanFocus()) m_ui->DBEdit2->SetFocus();
        db::abortSilently();
    }
}

// The contract of a contracts title must be of the title's supplier, or of none.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit() {
    // Other origins and an empty contract pass unchecked. Unlike the exits above, this one does
    // not ask whether the row is being edited.
    if (f("ORIGEM").AsString() != Origem::Contrato || f("ID_CONTRATO").IsNull()) return;
    if (Registro(sql::ContratoDoFornecedor(), {{"CONTRATO", f("ID_CONTRATO").Value()},
                                               {"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}}))
        return;
    // The refused contract stays in the field for the user to correct; nothing is cleared before
    // the focus returns to it.
    ui::MessageDlg(Msg::ContratoFornecedor, ui::mtWarning, ui::mbOK);
    if (m_ui->DBEdit18->CanFocus()) m_ui->DBEdit18->SetFocus();
    db::abortSilently();
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit() {
    // This is the same condition under which RG_OrigemClick shows the contract field: contract
    // origin with CONTRATO_CAMBIO at 0. In the other cases there is no field to send the focus to.
    if (f("ORIGEM").AsString() != Origem::Contrato || f("CONTRATO_CAMBIO").AsInteger() != 0) return;
    // Once the focus change that ran this exit is over, the contract takes the focus.
    QTimer::singleShot(0, this, [this] {
        // The timer is bound to this window, so the call is dropped if the window is destroyed
        // first. It runs from the event loop, outside the exit that scheduled it, and therefore
        // needs its own guard.
        ui::guarded([this] {
            if (m_ui->DBEdit18->CanFocus()) m_ui->DBEdit18->SetFocus();
        });
    });
}

// --- Origin --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick() {
    const int i = RG_Origem->ItemIndex();
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    // The first three items of the group are the ones that use TabSheet6. They show it and close
    // the company field, while any other index, including -1 for no choice, does the opposite.
    const bool nota = i == 0 || i == 1 || i == 2;
    u.TabSheet6->SetTabVisible(nota);
    u.Label32->SetVisible(nota);
    u.DBEdit20->SetEnabled(!nota);
    u.DBEdit20->SetColor(nota ? ui::colors::clBtnFace : ui::colors::clWindow);
    // The index is checked against the list before use, so with nothing selected the value is an
    // empty string and neither the contract nor the academic fields appear.
    const QString valor =
        i >= 0 && i < int(m_itensOrigem.size()) ? m_itensOrigem[size_t(i)].valor : QString();
    // The value comes from the clicked item rather than from ORIGEM, so the layout does not depend
    // on the field having received the new choice yet.
    const bool contrato = valor == Origem::Contrato && f("CONTRATO_CAMBIO").AsInteger() == 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(u.Label40), static_cast<ui::Control*>(u.DBEdit18),
          static_cast<ui::Control*>(u.B_Contrato)})
        c->SetVisible(contrato);
    const bool academico = valor == Origem::Academico;
    for (ui::Control* c :
         {static_cast<ui::Control*>(u.lblDocumento), static_cast<ui::Control*>(u.dbdtDocumento),
          static_cast<ui::Control*>(u.b_Matricula)})
        c->SetVisible(academico);
    // Leaving an invoice origin unlinks the title's invoices with the title's own save, so a
    // title left unsaved keeps them.
    if (i > 2 && !NotaEntrada->Q.IsEmpty() && !m_desvincularNotas) {
        // A yes only raises the flag; the statements themselves are in desvinculaNotas. With the
        // flag up, further clicks among the later items do not ask again. Any other answer puts
        // the group back on oldOrigem and returns the focus to it.
        if (ui::MessageDlg(MsgNotasExcluidas, ui::mtWarning, ui::mbYesNo) == ui::mrYes) {
            m_desvincularNotas = true;
        } else {
            RG_Origem->SetItemIndex(oldOrigem);
            if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
        }
    }
}

void TF_Titulo_Pagar_Detalhe::desvinculaNotas() {
    // The key is read once, so both statements are sure to work on the same title.
    const qint64 chave = f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                           "WHERE sequencial_titulo_pagar = :CHAVE"),
            {{"CHAVE", chave}});
    // The filter is the title, not the invoice: due dates of the same invoice that belong to other
    // titles stay in place.
    Executa(QStringLiteral("DELETE FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar "
                           "= :CHAVE"),
            {{"CHAVE", chave}});
}

void TF_Titulo_Pagar_Detalhe::AplicaEscolhasOrigem() {
    // A list of eight items is how this window recognises the academic variant;
    // AtivaDesativaControle makes the same test. Adding or removing an origin item changes both
    // results.
    const EscolhasOrigem e = EscolhasDeOrigem(f("ORIGEM").AsString(), m_itensOrigem.size() == 8);
    if (e.grupoDesabilitado) RG_Origem->SetEnabled(false);
    // Buttons() can give null for an index without a button, hence the test. This loop and the
    // next only disable; what they leave alone keeps the state it had.
    for (int i : e.itensDesabilitados)
        if (ui::RadioButton* b = RG_Origem->Buttons(i)) b->SetEnabled(false);
    const OrigemAvulsa a = DesabilitaOrigemAvulso(f("ORIGEM").AsString(), m_lista.isVisible());
    for (int i : a.desabilitados)
        if (ui::RadioButton* b = RG_Origem->Buttons(i)) b->SetEnabled(false);
    // Comes after both disabling loops, so that the item named here ends enabled even if one of
    // them closed it. A negative index means there is none to enable.
    if (a.habilitado >= 0) RG_Origem->Buttons(a.habilitado)->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::AposGravarTitulo() {
    // With data replication in use, the company of a saved title is fixed: the field becomes
    // read-only and its search button is disabled. A title without a company is left open, so that
    // one can still be given.
    if (frame::BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1 &&
        !f("CODIGO_EMPRESA").IsNull()) {
        m_ui->DBEdit20->SetReadOnly(true);
        m_ui->DBEdit20->SetColor(ui::colors::clBtnFace);
        m_ui->b_Empresa->SetEnabled(false);
    }
    AplicaEscolhasOrigem();
}

void TF_Titulo_Pagar_Detalhe::ExibeDescricaoOrdemVenda() {
    const db::Query& t = Titulo();
    // A closed or empty dataset counts as no sales order, which empties the caption instead of
    // leaving the one of the previous title.
    const QVariant id = t.Active() && !t.IsEmpty()
                            ? t.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value()
                            : QVariant();
    Documento->ui().lblOrdemVenda->SetCaption(
        id.isNull() ? QString()
                    : Consulta(QStringLiteral("SELECT descricao FROM korva_ven.ordem_venda WHERE "
                                              "id_ordem_venda = :ID"),
                               {{"ID", id}})
                          .toString());
}

// Reads m_relacoes, which abreAbas fills, so it must run after that method; FormShow keeps this
// order.
void TF_Titulo_Pagar_Detalhe::ExibeOrdemVenda() {
    // The sales-order panel belongs to a title compensated against a receivable of its
    // supplier: only then is there a sales order to name.
    Documento->ui().pnlOrdemVenda->SetVisible(m_relacoes[sql::rlCompensacoesReceber].toLongLong() >
                                              0);
}

void TF_Titulo_Pagar_Detalhe::Foca(FocoRecusa foco) {
    Ui::TCF_TituloDocumento& d = Documento->ui();
    Ui::TCF_Titulo_Pagar_Detalhe& u = *m_ui;
    // The field of each refusal, with the tab that holds it (none for the header).
    const std::tuple<FocoRecusa, ui::Control*, ui::TabSheet*> campos[] = {
        {FocoRecusa::DataDesconto, d.DBDateEdit4, u.TabSheet1},
        {FocoRecusa::Especie, u.DBEdit15, nullptr},
        {FocoRecusa::DataEmissao, d.DBDateEdit1, u.TabSheet1},
        {FocoRecusa::Vencimento, d.DBDateEdit3, u.TabSheet1},
        {FocoRecusa::VencimentoOriginal, d.DBDateEdit2, u.TabSheet1},
        {FocoRecusa::Valor, d.DBEdit7, u.TabSheet1},
        {FocoRecusa::Documento, u.dbdtDocumento, nullptr},
        {FocoRecusa::Fornecedor, u.DBEdit2, nullptr},
        {FocoRecusa::Contrato, u.DBEdit18, nullptr},
        {FocoRecusa::Empresa, u.DBEdit20, nullptr},
        {FocoRecusa::LocalCobranca, u.DBEdit13, nullptr},
        {FocoRecusa::Favorecido, Favorecido->ui().edtFavorecido, u.tbFavorecido},
    };
    // A refusal that is not in the table changes nothing. The tab is activated before the focus is
    // asked for, because a control on a hidden page cannot take it; a null tab marks a header
    // field, which needs no page change.
    for (const auto& [qual, c, aba] : campos) {
        if (qual != foco) continue;
        if (aba) PageControl1->SetActivePage(aba);
        if (c->CanFocus()) c->SetFocus();
    }
}

bool TF_Titulo_Pagar_Detalhe::ConversaoEmDia() {
    return Documento->ConversaoEmDia();
}

// One-way: nothing here opens the issue date again. The control rule, which receives
// dataEmissaoHabilitada, is what decides the date's state when it next runs.
void TF_Titulo_Pagar_Detalhe::TravaDataEmissao() {
    Documento->ui().DBDateEdit1->SetEnabled(false);
    Documento->ui().DBDateEdit1->SetColor(ui::colors::clBtnFace);
}

// --- Lookups of the origin-bound fields and the favoured party ------------------------------

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick() {
    if (!Editando()) return;
    if (m_ui->dbdtDocumento->CanFocus()) m_ui->dbdtDocumento->SetFocus();
    // The company is a number of the row, written as one: nothing typed reaches the statement.
    const qint64 empresa = f("CODIGO_EMPRESA").AsInteger();
    // Enrolments carry no company of their own, so the company is reached through grade and
    // course, and the list is limited to the courses of the title's company.
    const QVariant v = Pesquisa(
        this,
        QStringLiteral("SELECT m.id_matricula AS \"Matricula\", m.ano AS \"Ano\", "
                       "p.codigo AS \"Código\", p.nome AS \"Aluno\", m.situacao AS "
                       "\"Situação\" FROM korva_acad.matricula m JOIN korva_acad.pessoa p ON "
                       "p.id_pessoa = m.id_pessoa JOIN korva_acad.serie s ON s.id_serie = "
                       "m.id_serie JOIN korva_acad.curso c ON c.id_curso = s.id_curso WHERE "
                       "c.codigo_empresa = %1 ORDER BY p.nome, m.ano")
            .arg(empresa),
        1, 1, 1);
    // A null answer means that nothing was chosen, and the row keeps its document. The other
    // lookups of this window follow the same rule.
    if (v.isNull()) return;
    f("DOCUMENTO").SetAsString(v.toString());
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick() {
    // The accounts are listed by the title's supplier, so one is required. The test comes before
    // the edit check, so the message also appears when the title is merely being viewed.
    if (f("CODIGO_FORNECEDOR").IsNull() || f("CODIGO_FORNECEDOR").AsString().trimmed().isEmpty()) {
        ui::MessageDlg(MsgInformeFornecedor, ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    if (!Editando()) return;
    ui::DBEdit* campo = Favorecido->ui().edtFavorecido;
    if (campo->CanFocus()) campo->SetFocus();
    const qint64 fornecedor = f("CODIGO_FORNECEDOR").AsInteger();
    // The supplier table is joined twice, by entity: f2 is the title's supplier, who owns the
    // account record, and f is the one favoured by it. If supplier 7 has entity 70 and its account
    // names entity 90, the supplier with entity 90 is listed. The coalesce keeps an account
    // without a check digit visible, as "1234-", since a null would void the whole concatenation.
    const QVariant v = Pesquisa(
        this,
        QStringLiteral(
            "SELECT f.codigo_fornecedor AS \"Código\", f.razao_social AS \"Razão "
            "Social\", cce.conta || '-' || coalesce(cce.digito_conta, '') AS \"Conta\", "
            "cce.agencia || '-' || coalesce(cce.digito_agencia, '') AS \"Agência\", f.cgc AS "
            "\"CNPJ\" FROM korva_fin.conta_corrente_entidade cce JOIN korva_mat.fornecedor f ON "
            "f.id_entidade = cce.id_entidade_favorecido JOIN korva_mat.fornecedor f2 ON "
            "f2.id_entidade = cce.id_entidade WHERE f2.codigo_fornecedor = %1 ORDER BY "
            "cce.id_conta_corrente_entidade")
            .arg(fornecedor),
        1, 2, 3);
    if (v.isNull()) return;
    f("CODIGO_FAVORECIDO").SetValue(v);
    // The value was set by code and not typed, so the exit is called by hand to run at once
    // instead of when the focus later leaves the field.
    Favorecido->edtFavorecidoExit();
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick() {
    if (!Editando()) return;
    Ui::TCF_TituloDocumento& d = Documento->ui();
    if (d.edtOrdemExp->CanFocus()) d.edtOrdemExp->SetFocus();
    const QVariant v =
        Pesquisa(this,
                 QStringLiteral("/*PRG #7801*/ SELECT ov.descricao AS \"Descrição\", "
                                "ov.id_ordem_venda AS \"Nº Orden de Venda\", "
                                "ov.numero_referencia_frigorifico AS \"N° Ref. Frigorífico\", "
                                "ov.numero_referencia_cliente AS \"N° Ref. Cliente\" FROM "
                                "korva_ven.ordem_venda ov"),
                 2, 1, 1);
    if (v.isNull()) return;
    // The row stores the order's id while the panel shows its description, so the caption has to
    // be read again after each choice.
    f("ID_ORDEM_VENDA").SetValue(v);
    ExibeDescricaoOrdemVenda();
}

// --- Due dates of an entry invoice -----------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click() {
    db::Query& q = NotaEntrada->Q;
    if (!q.Active() || q.IsEmpty()) return;
    const qint64 nota = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    // A key below 1 stands for no invoice, and the window is not opened for it.
    if (nota < 1) return;
    std::unique_ptr<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> janela(
        ui::Form::make<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this));
    // The invoice must be handed over before ShowModal, which does not return until the window is
    // closed. The unique_ptr then destroys the window as the method ends.
    janela->pb_Sequencial_Nota_Entrada = nota;
    janela->ShowModal();
}

// Asks the database and not the dataset, since a row in the dataset may still be unsaved. A false
// can also mean that the connection was lost, so it says the title is not confirmed rather than
// that it does not exist.
bool TF_Titulo_Pagar_Detalhe::TituloGravado() {
    db::Query& t = Titulo();
    if (!t.Active() || t.IsEmpty()) return false;
    bool gravado = false;
    try {
        // The flag is assigned inside the callback, so if the read is repeated after a
        // reconnection the last answer is the one that counts.
        LeReconectando([&] {
            gravado = Registro(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE "
                                              "sequencial_titulo_pagar = :CHAVE"),
                               {{"CHAVE", f("SEQUENCIAL_TITULO_PAGAR").Value()}})
                          .has_value();
        });
    } catch (const db::ConnectionLost&) {
        return false;
    }
    return gravado;
}

// --- Installments ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick() {
    Ui::TCF_TituloDocumento& d = Documento->ui();
    if (f("VALOR").IsNull()) {
        ui::MessageDlg(MsgParcelas::ValorVazio, ui::mtError, ui::mbOK);
        if (d.DBEdit4->CanFocus()) d.DBEdit4->SetFocus();
        return;
    }
    // A settled or cancelled title has nothing left to split; the run refuses it again under
    // the title's lock.
    if (!f("DATA_BAIXA").IsNull()) {
        ui::MessageDlg(MsgParcelas::TituloLiquidado, ui::mtWarning, ui::mbOK);
        return;
    }
    // The cost distribution is generated before the save below, so the title already has it when
    // the installments are made.
    Distribuicao->GeraCustoTituloPagar();
    // Pending changes are saved before the split, so the installments window starts from the
    // stored title. Outside an edit there is nothing to save.
    if (AtivaOuDesativa && f("DATA_BAIXA").IsNull() && Editando()) Grava();
    // Copied now because AbreTitulo later moves the window to another title, and the field would
    // then give that one's number. Its stem goes to the list at the end: "4521-02/05" gives
    // "4521", the part before the first hyphen or bar.
    const QString numeroTitulo = f("NUMERO_TITULO").AsString();
    // Made at its first use: its creation lets pending window messages run.
    if (!F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar = ui::Form::make<TF_GerarParcelasContasPagar>(*this, this);
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    // The window is kept and used again, so it has to be prepared at each run and not just when it
    // is created.
    g.Prepara();
    g.ShowModal();
    // Zero is the sign that the run made no installments. The save above may have left the dataset
    // in browse, so a window that was in editing mode is put back into edit before returning.
    if (g.v_new_sequencial == 0) {
        // Nothing was made: the list and the title stay as they were.
        if (AtivaOuDesativa && Titulo().State() == DatasetState::Browse && !Titulo().IsEmpty())
            Titulo().Edit();
        return;
    }
    // From here on the fields belong to the title just opened. Its distribution is therefore
    // opened again, and the first tab is shown with the focus on the original due date when that
    // field is enabled.
    m_lista.AbreTitulo(g.v_new_sequencial, true);
    if (Titulo().State() == DatasetState::Browse && !Titulo().IsEmpty()) Titulo().Edit();
    Distribuicao->Abre();
    PageControl1->SetActivePage(m_ui->TabSheet1);
    if (d.DBDateEdit2->Enabled() && d.DBDateEdit2->CanFocus()) d.DBDateEdit2->SetFocus();
    // Tells that installments were made during this showing of the window; FormShow sets it back
    // to 0.
    gerou_parcela = 1;
    // The list searches the number's stem afterwards, so the title and its installments show.
    numero = numeroTitulo.section(QRegularExpression(QStringLiteral("[-/]")), 0, 0);
}

}  // namespace korva::payables
