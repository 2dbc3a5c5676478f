#include "orders/reception/TF_OrdemCompraPropriedadeRecebimento.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/EntidadeSql.h"
#include "orders/list/OrdemCompra.h"
#include "orders/TituloTraduzido.h"
#include "orders/advances/Pesquisa.h"
#include "orders/reception/LigaPesquisa.h"
#include "orders/reception/RecebimentoSql.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraPropriedadeRecebimento.h"

#include <QCoreApplication>

namespace korva::orders {

namespace S = sql::recebimento;

TF_OrdemCompraPropriedadeRecebimento::TF_OrdemCompraPropriedadeRecebimento(QWidget* parent,
                                                                           FrameOrdem& frame)
    : QWidget(parent),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraPropriedadeRecebimento>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraPropriedadeRecebimento"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    Ui::TCF_OrdemCompraPropriedadeRecebimento& u = *m_ui;
    edtPecuaristaReceb = u.edtPecuaristaReceb, edtPropriedadeReceb = u.edtPropriedadeReceb;
    edtMonitTacReceb = u.edtMonitTacReceb;
    btnPecuaristaReceb = u.btnPecuaristaReceb, btnPropriedadeReceb = u.btnPropriedadeReceb;
    txtPecuaristaReceb = u.txtPecuaristaReceb, txtPropriedadeSec = u.txtPropriedadeSec;
    btnSolicitacaoReceb = u.btnSolicitacaoReceb;
    const std::pair<ui::DBEdit*, const char*> edicoes[] = {
        {edtPecuaristaReceb, "CODIGO_ENTIDADE_RECEB"},
        {edtPropriedadeReceb, "ID_PROPRIEDADE_RURAL_RECEB"},
        {edtMonitTacReceb, "NUMERO_MONIT_TAC_RECEB"},
    };
    for (const auto& [e, nome] : edicoes) {
        e->SetDataSource(m_frame.DS_Ordem());
        e->SetDataField(QString::fromLatin1(nome));
    }
    const std::pair<ui::DBText*, const char*> textos[] = {
        {txtPecuaristaReceb, "NOME_ENTIDADE_RECEB"},
        {txtPropriedadeSec, "DESC_PROPRIEDADE_RECEBIMENTO"},
    };
    for (const auto& [t, nome] : textos) {
        t->SetDataSource(m_frame.DS_Ordem());
        t->SetDataField(QString::fromLatin1(nome));
    }
    recebimento::LigaPesquisa(*edtPecuaristaReceb, *btnPecuaristaReceb,
                              [this] { btnPecuaristaRecebClick(); });
    recebimento::LigaPesquisa(*edtPropriedadeReceb, *btnPropriedadeReceb,
                              [this] { btnPropriedadeRecebClick(); });
    edtPecuaristaReceb->OnExit = [this] { edtPecuaristaRecebExit(); };
    edtPropriedadeReceb->OnExit = [this] { edtPropriedadeRecebExit(); };
}

TF_OrdemCompraPropriedadeRecebimento::~TF_OrdemCompraPropriedadeRecebimento() {
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) e->SetDataSource(nullptr);
    for (ui::DBText* t : findChildren<ui::DBText*>()) t->SetDataSource(nullptr);
}

db::Field& TF_OrdemCompraPropriedadeRecebimento::campo(const char* nome) const {
    return m_frame.Ordem().FieldByName(QString::fromUtf8(nome));
}

void TF_OrdemCompraPropriedadeRecebimento::garanteEdicao() {
    db::Query& o = m_frame.Ordem();
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
}

// The lookup's choice goes into the editor's field, then the editor's exit checks it.
void TF_OrdemCompraPropriedadeRecebimento::escolhe(ui::DBEdit& editor, const QString& sql) {
    const QVariant v = adiantamento::Pesquisa(window(), sql);
    if (v.isNull()) return;
    garanteEdicao();
    if (db::Field* f = editor.Field()) f->SetValue(v);
    editor.Reset();
    if (editor.OnExit) editor.OnExit();
}

qint64 TF_OrdemCompraPropriedadeRecebimento::tipoProprietario() {
    if (m_tipoProprietario < 0) {
        Consulta t(S::TipoProprietario(), {});
        m_tipoProprietario = t.vazia() ? 0 : t["ID_TIPO_ENTIDADE"].AsInteger();
    }
    return m_tipoProprietario;
}

// ---------------------------------------------------------------- rancher

void TF_OrdemCompraPropriedadeRecebimento::btnPecuaristaRecebClick() {
    edtPecuaristaReceb->SetFocus();
    escolhe(*edtPecuaristaReceb, sql::entidade::PesquisaEntidadesDoTipo(tipoProprietario(), true));
}

void TF_OrdemCompraPropriedadeRecebimento::edtPecuaristaRecebExit() {
    garanteEdicao();
    db::Field& codigo = campo("CODIGO_ENTIDADE_RECEB");
    db::Field& id = campo("ID_ENTIDADE_PROPRIETARIO_RECEB");
    db::Field& nome = campo("NOME_ENTIDADE_RECEB");
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        nome.Clear();
        id.Clear();
        return;
    }
    Consulta entidade(sql::entidade::Entidade(), {{"CODIGO", codigo.AsInteger()}});
    if (entidade.vazia())
        id.Clear();
    else
        id.SetValue(entidade["ID_ENTIDADE"].Value());
    if (frame::VerificaEntidadeAtiva(id.AsInteger()) == 0) {
        ui::MessageDlg(QCoreApplication::translate(
                           "TF_OrdemCompraPropriedadeRecebimento",
                           "Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                           "Verificar o Cadastro de Entidades! "),
                       ui::mtError, ui::mbOK);
        db::abortSilently();
    }
    Consulta tipo(sql::entidade::EhDoTipo(),
                  {{"ID_ENTIDADE", id.AsInteger()}, {"ID_TIPO", tipoProprietario()}});
    if (!tipo.vazia()) {
        nome.SetAsString(entidade["NOME"].AsString());
        return;
    }
    ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraPropriedadeRecebimento",
                                               "O Código selecionado não é um pecuarista válido! "),
                   ui::mtInformation, ui::mbOK);
    if (edtPecuaristaReceb->CanFocus()) edtPecuaristaReceb->SetFocus();
    // A code that is not a rancher takes its id along with the name, so it is never saved.
    nome.Clear();
    id.Clear();
}

// ---------------------------------------------------------------- property

void TF_OrdemCompraPropriedadeRecebimento::btnPropriedadeRecebClick() {
    edtPropriedadeReceb->SetFocus();
    db::Field& codigo = campo("CODIGO_ENTIDADE_RECEB");
    // No rancher, typed or null, is code 0.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraPropriedadeRecebimento",
                                                   "Informe o pecuarista!!"),
                       ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    escolhe(*edtPropriedadeReceb, S::PesquisaPropriedadesRecebimento(
                                      campo("ID_ENTIDADE_PROPRIETARIO_RECEB").AsInteger()));
}

void TF_OrdemCompraPropriedadeRecebimento::edtPropriedadeRecebExit() {
    garanteEdicao();
    db::Field& propriedade = campo("ID_PROPRIEDADE_RURAL_RECEB");
    if (propriedade.IsNull() || propriedade.AsFloat() == 0) {
        campo("DESC_PROPRIEDADE_RECEBIMENTO").Clear();
        return;
    }
    const qint64 id = propriedade.AsInteger();
    if (!m_frame.Lista().ValidaPropriedade(campo("ID_ENTIDADE_PROPRIETARIO_RECEB").AsInteger(),
                                           id)) {
        if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
        return;
    }
    Consulta bloqueio(S::UltimoBloqueio(), {{"ID_PROPRIEDADE_RURAL", id}});
    if (!bloqueio.vazia() && bloqueio["TIPO"].AsString() == u"B" &&
        bloqueio["SITUACAO_APROVACAO"].AsString() != u"A") {
        // The order's save refuses the blocked property too (the order validation).
        ui::MessageBox(
            QCoreApplication::translate("TF_OrdemCompraPropriedadeRecebimento",
                                        "Atenção! Propriedade Rural Bloqueada!\rMotivo: %1")
                .arg(bloqueio["MOTIVO"].AsString()),
            QCoreApplication::translate("TF_OrdemCompraPropriedadeRecebimento", "Atenção"),
            ui::MB_OK | ui::MB_ICONWARNING);
        if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
        return;
    }
    const QVariant descricao = frame::BuscaValor(
        QStringLiteral("KORVA_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
        QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, qint64(id));
    campo("DESC_PROPRIEDADE_RECEBIMENTO").SetValue(descricao);
}

}  // namespace korva::orders
