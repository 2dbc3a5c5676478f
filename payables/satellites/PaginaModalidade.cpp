#include "payables/satellites/PaginaModalidade.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/bases/RecordWindow.h"
#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "payables/titles/TituloPagarSql.h"
#include "payables/titles/ValorLiquido.h"
#include "payables/satellites/ModalidadeSql.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloModalidade.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::payables {

using db::DatasetState;
using db::Decimal;

namespace {

constexpr TextoTraduzivel kPerguntaExclui{
    "PaginaModalidade", QT_TRANSLATE_NOOP("PaginaModalidade", "Deseja excluir registro?")};

constexpr std::pair<const char*, const char*> kColunas[] = {
    {"CODIGO_BANCO_MODALIDADE", QT_TRANSLATE_NOOP("PaginaModalidade", "Banco")},
    {"MODALIDADE_PAGAMENTO", QT_TRANSLATE_NOOP("PaginaModalidade", "Modalidade")},
    {"DESCRICAO_MODALIDADE", QT_TRANSLATE_NOOP("PaginaModalidade", "Descrição")},
    {"VALOR", QT_TRANSLATE_NOOP("PaginaModalidade", "Valor")},
    {"CODIGO_BANCO_FORNECEDOR", QT_TRANSLATE_NOOP("PaginaModalidade", "Banco Fornecedor")},
    {"CODIGO_AGENCIA_FORNECEDOR", QT_TRANSLATE_NOOP("PaginaModalidade", "Agencia Fornecedor")},
    {"DIGITO_AGENCIA_FORNECEDOR", QT_TRANSLATE_NOOP("PaginaModalidade", "Dígito")},
    {"CONTA_CORRENTE_FORNECEDOR", QT_TRANSLATE_NOOP("PaginaModalidade", "CC Fornecedor")},
    {"DIGITO_CONTA_FORNECEDOR", QT_TRANSLATE_NOOP("PaginaModalidade", "Dígito")},
};
constexpr const char* kCamposValor[] = {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA",
                                        "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"};

CriaJanelaModalidade& fabricaJanela() {
    static CriaJanelaModalidade cria;
    return cria;
}

}  // namespace

void InstalaJanelaModalidade(CriaJanelaModalidade cria) {
    fabricaJanela() = std::move(cria);
}

PaginaModalidade::PaginaModalidade(QWidget* parent, FrameTitulo& frame, ServicosTitulo servicos)
    : QWidget(parent),
      m_frame(frame),
      m_servicos(std::move(servicos)),
      m_ui(std::make_unique<Ui::TCF_TituloModalidade>()) {
    m_ui->setupUi(this);
    DBGrid3 = m_ui->DBGrid3;
    SpeedButton1 = m_ui->SpeedButton1;
    SpeedButton2 = m_ui->SpeedButton2;
    SpeedButton3 = m_ui->SpeedButton3;

    Q_Titulo_Modalidade.Name = QStringLiteral("Q_Titulo_Modalidade");
    Q_Titulo_Modalidade.SetSQL(sql::TituloModalidade());
    Q_Titulo_Modalidade.CachedUpdates = true;
    sql::PreparaUpdTituloModalidade(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.UpdateObject = &Upd_Titulo_Modalidade;
    Q_Titulo_Modalidade.AfterOpen.add(this,
                                      [this](db::Dataset&) { Q_Titulo_ModalidadeAfterOpen(); });
    Q_Titulo_Modalidade.AfterInsert.add(this,
                                        [this](db::Dataset&) { Q_Titulo_ModalidadeAfterInsert(); });
    Q_Titulo_Modalidade.BeforePost.add(this,
                                       [this](db::Dataset&) { Q_Titulo_ModalidadeBeforePost(); });
    DS_Titulo_Modalidade.SetDataSet(&Q_Titulo_Modalidade);
    DBGrid3->SetDataSource(&DS_Titulo_Modalidade);
    DBGrid3->SetReadOnly(true);
    for (const auto& [campo, titulo] : kColunas)
        ui::TituloTraduzido(*this, *DBGrid3->AddColumn(QString::fromLatin1(campo), QString()),
                            "PaginaModalidade", titulo);

    PopupMenu3 = new ui::PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    MenuItem1 = PopupMenu3->AddItem(QStringLiteral("MenuItem1"), SpeedButton1->Caption(),
                                    QKeySequence(Qt::Key_Insert), [this] { SpeedButton1Click(); });
    MenuItem2 = PopupMenu3->AddItem(QStringLiteral("MenuItem2"), SpeedButton2->Caption(),
                                    QKeySequence(Qt::Key_Return), [this] { SpeedButton2Click(); });
    MenuItem3 = PopupMenu3->AddItem(QStringLiteral("MenuItem3"), SpeedButton3->Caption(),
                                    QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                    [this] { SpeedButton3Click(); });
    DBGrid3->SetPopupMenu(PopupMenu3);
    // The page's texts follow the window's language; the portfolio value it shows stays.
    if (auto* janela = dynamic_cast<ui::Form*>(window())) {
        janela->translated("TCF_TituloModalidade", "Valor Carteira",
                           [l = m_ui->Label40](const QString& t) { l->SetCaption(t); });
        const std::pair<ui::SpeedButton*, ui::MenuItem*> botoes[] = {
            {SpeedButton1, MenuItem1}, {SpeedButton2, MenuItem2}, {SpeedButton3, MenuItem3}};
        const char* const legendas[] = {"Ad&iciona", "&Modifica", "Excl&ui"};
        for (int i = 0; i < 3; ++i)
            janela->translated("TCF_TituloModalidade", legendas[i],
                               [b = botoes[i]](const QString& t) {
                                   b.first->SetCaption(t);
                                   b.second->SetCaption(t);
                               });
    }
    DBGrid3->OnDblClick = [this] { DBGrid3DblClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    if (fabricaJanela()) m_janela = fabricaJanela()(this, m_frame);
    ajustaBotoes();
}

PaginaModalidade::~PaginaModalidade() {
    DBGrid3->SetDataSource(nullptr);
    Q_Titulo_Modalidade.AfterOpen.remove(this);
    Q_Titulo_Modalidade.AfterInsert.remove(this);
    Q_Titulo_Modalidade.BeforePost.remove(this);
    DS_Titulo_Modalidade.SetDataSet(nullptr);
}

void PaginaModalidade::InstalaJanela(JanelaModalidade* janela) {
    m_janela = janela;
    ajustaBotoes();
}

void PaginaModalidade::Habilita(bool adiciona, bool modifica, bool exclui) {
    m_adiciona = adiciona;
    m_modifica = modifica;
    m_exclui = exclui;
    ajustaBotoes();
}

// Adding needs the rule, something left to assign and the modality window; changing the rule
// and the window; deleting the rule and a record.
void PaginaModalidade::ajustaBotoes() {
    const bool aberta = Q_Titulo_Modalidade.Active();
    const bool temRegistro = aberta && !Q_Titulo_Modalidade.IsEmpty();
    SpeedButton1->SetEnabled(m_adiciona && m_janela && carteira.habilitaAdiciona);
    SpeedButton2->SetEnabled(m_modifica && m_janela && temRegistro);
    SpeedButton3->SetEnabled(m_exclui && temRegistro);
    MenuItem1->SetEnabled(SpeedButton1->Enabled());
    MenuItem2->SetEnabled(SpeedButton2->Enabled());
    MenuItem3->SetEnabled(SpeedButton3->Enabled());
}

db::Query& PaginaModalidade::Prepara() {
    const qint64 chave =
        m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    return Q_Titulo_Modalidade;
}

void PaginaModalidade::Conclui() {
    Q_Total_Modalidade = LeTotaisModalidade(
        m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
    ajustaBotoes();
}

void PaginaModalidade::reabre() {
    Prepara().Open();
    Conclui();
}

void PaginaModalidade::Abre() {
    reabre();
}

// --- Buttons -----------------------------------------------------------------------------

void PaginaModalidade::SpeedButton1Click() {
    if (SpeedButton1->Enabled() && m_frame.Editando() && m_janela) {
        m_servicos.grava();
        m_janela->NovoRegistro(Q_Titulo_Modalidade);
    }
    reabre();
}

void PaginaModalidade::SpeedButton2Click() {
    if (!m_janela) return;
    if (m_frame.Titulo().State() == DatasetState::Insert) m_servicos.grava();
    m_janela->AlteraRegistro(Q_Titulo_Modalidade);
    reabre();
}

void PaginaModalidade::SpeedButton3Click() {
    if (!SpeedButton3->Enabled() || Q_Titulo_Modalidade.IsEmpty()) return;
    if (frame::LeDireitos().NO_Delete) {
        ui::MessageDlg(frame::MsgSemPermissao, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    if (ui::MessageDlg(kPerguntaExclui, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    frame::ExcluiRegistroAtual(Q_Titulo_Modalidade, {});
    reabre();
}

void PaginaModalidade::DBGrid3DblClick() {
    if (SpeedButton2->Enabled()) SpeedButton2Click();
}

// --- The query's events ------------------------------------------------------------------

void PaginaModalidade::Q_Titulo_ModalidadeAfterOpen() {
    for (const char* c : kCamposValor)
        if (db::Field* f = Q_Titulo_Modalidade.FindField(QString::fromLatin1(c)))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");

    db::Query& t = m_frame.Titulo();
    const Decimal liquido = ValorLiquidoTitulo(ValoresDaLinha(t), m_frame.Hoje());
    const Decimal semModalidade =
        m_servicos.pagamentosSemModalidade ? m_servicos.pagamentosSemModalidade() : Decimal();
    const bool temRegistros = !Q_Titulo_Modalidade.IsEmpty();
    const auto valor = [&](const char* n) {
        return temRegistros
                   ? Decimal::fromFieldOr0(Q_Titulo_Modalidade.FieldByName(QString::fromLatin1(n)))
                   : Decimal();
    };
    const bool baixado = !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    carteira = CalculaCarteira(liquido, semModalidade, temRegistros, valor("VALOR_TOTAL_LANCADO"),
                               valor("VALOR_TOTAL_REJEITADO"), baixado);

    db::Field& valorCarteira = t.FieldByName(QStringLiteral("VALOR_CARTEIRA"));
    Decimal mostrado = Decimal::fromFieldOr0(valorCarteira);
    if (carteira.valorCarteira) {
        mostrado = *carteira.valorCarteira;
        // A title shown read-only is never put in edit here: its portfolio is shown, not
        // stored. An editable one takes it into its row, saved with the user's next change:
        // looking at a title writes nothing.
        if (m_frame.Editando() && Decimal::fromField(valorCarteira) != *carteira.valorCarteira) {
            const auto escreve = [&] {
                db::setField(valorCarteira, *carteira.valorCarteira);
                if (m_servicos.calculaValorLiquido) m_servicos.calculaValorLiquido();
            };
            if (m_servicos.escreveExibido)
                m_servicos.escreveExibido(escreve);
            else
                escreve();
        }
    }
    m_ui->lblValorCarteira->SetCaption(db::formatMoney(mostrado));
    if (m_servicos.habilitaFavorecido) m_servicos.habilitaFavorecido(!temRegistros);
    ajustaBotoes();
}

void PaginaModalidade::Q_Titulo_ModalidadeAfterInsert() {
    db::Query& q = Q_Titulo_Modalidade;
    db::Query& t = m_frame.Titulo();
    const qint64 titulo = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    Q_Total_Modalidade = LeTotaisModalidade(titulo);
    const QVariant tipoConta = Consulta(
        QStringLiteral("SELECT tipo_conta FROM korva_mat.fornecedor WHERE codigo_fornecedor = "
                       ":FORNECEDOR"),
        {{"FORNECEDOR", m_servicos.codigoFornecedor
                            ? m_servicos.codigoFornecedor()
                            : t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
    const PadroesModalidade p = PadroesNovaModalidade(
        frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")), titulo,
        Decimal::fromFieldOr0(t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))),
        Q_Total_Modalidade, tipoConta);
    const auto f = [&](const char* n) -> db::Field& {
        return q.FieldByName(QString::fromLatin1(n));
    };
    f("ID_TITULO_PAGAR_MODALIDADE").SetValue(p.id);
    f("SEQUENCIAL_TITULO_PAGAR").SetValue(p.titulo);
    f("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    f("DESCRICAO_MODALIDADE").SetAsString(QStringLiteral("Crédito Conta Corrente"));
    for (const char* n :
         {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        f(n).SetValue(0);
    f("CODIGO_INDICE").SetValue(1);
    db::setField(f("VALOR"), p.valor);
    f("TIPO_CONTA").SetAsString(p.tipoConta);
}

void PaginaModalidade::Q_Titulo_ModalidadeBeforePost() {
    db::Query& q = Q_Titulo_Modalidade;
    ContextoModalidade c;
    c.validarCnpjCpf = frame::BuscaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    c.novo = q.State() == DatasetState::Insert;
    if (!c.novo) {
        const QVariant antigo = q.FieldByName(QStringLiteral("VALOR")).OldValue();
        if (antigo.typeId() == QMetaType::Double)
            c.valorArmazenado = Decimal::fromDouble(antigo.toDouble(), 2);
        else if (!antigo.isNull())
            c.valorArmazenado = Decimal::parse(antigo.toString().toStdString()).value_or(Decimal());
    }
    if (m_janela) c.leiautePagfor = m_janela->leiaute_pagfor();
    const auto recusa = [&](const RecusaModalidade& r) {
        ui::MessageDlg(r.mensagem, r.erro ? ui::mtError : ui::mtWarning, ui::mbOK);
        if (m_janela) m_janela->Foca(r.foco);
        db::abortSilently();
    };
    RegistroModalidade a = RegistroModalidade::DaLinha(q);
    const auto fa = ValidaModalidadeBanco(a, c);
    a.GravaAlteracoes(q);
    if (fa) recusa(*fa);
    if (m_janela) m_janela->SetaValorCampoBoleto(true);
    // The title as another session may have left it, locked: its totals are read after the
    // lock, so a record another session stores meanwhile of the same title counts.
    const qint64 chave =
        m_frame.Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    const std::optional<TituloParaModalidade> titulo = LeTituloTravado(chave, m_frame.Hoje());
    if (!titulo) recusa({sql::MsgTituloAlterado, true, FocoModalidade::Nenhum});
    Q_Total_Modalidade = LeTotaisModalidade(chave);
    RegistroModalidade b = RegistroModalidade::DaLinha(q);
    const auto fb = ValidaModalidadeTitulo(b, *titulo, Q_Total_Modalidade, c);
    b.GravaAlteracoes(q);
    if (fb) recusa(*fb);
}

}  // namespace korva::payables
