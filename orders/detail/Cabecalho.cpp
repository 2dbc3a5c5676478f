#include "orders/detail/Cabecalho.h"

#include "orders/detail/TF_NegociacaoMercadoFuturo.h"

#include "frame/lookups/PesquisaGlobal.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/EntidadeSql.h"
#include "orders/detail/DetalheSql.h"
#include "orders/LeiturasAntecipadas.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraCabecalho.h"

#include <QCoreApplication>

namespace korva::orders {

namespace S = sql::detalhe;
namespace E = sql::entidade;

namespace {

constexpr TextoTraduzivel kMsgPecuaristaInativo{
    "TF_OrdemCompraCabecalho",
    QT_TRANSLATE_NOOP("TF_OrdemCompraCabecalho",
                      "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o "
                      "Cadastro de Entidades! ")};

void erro(const QString& texto) {
    ui::MessageDlg(texto, ui::mtError, ui::mbOK);
    db::abortSilently();
}

void informa(const QString& texto) {
    ui::MessageDlg(texto, ui::mtInformation, ui::mbOK);
}

void avisa(const QString& texto) {
    ui::MessageDlg(texto, ui::mtWarning, ui::mbOK);
}

void liga(ui::detail::DataAware* c, db::DataSource* ds, const char* campo) {
    c->SetDataSource(ds);
    c->SetDataField(QString::fromUtf8(campo));
}

}  // namespace

TF_OrdemCompraCabecalho::TF_OrdemCompraCabecalho(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TF_OrdemCompraCabecalho>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraCabecalho"));
    m_ui->setupUi(this);
    if (auto* janela = dynamic_cast<ui::Form*>(parent ? parent->window() : nullptr))
        janela->onLanguageChange([this] {
            m_ui->retranslateUi(this);
            DBCheckBox4->SetCaption(
                QCoreApplication::translate("TF_OrdemCompraCabecalho", m_legendaLivre));
        });
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SetSQL(E::Entidade());
    Q_Tipo_Entidade.Name = QStringLiteral("Q_Tipo_Entidade");
    Q_Tipo_Entidade.SetSQL(sql::TipoEntidade());
    Q_PropriedadeRural.Name = QStringLiteral("Q_PropriedadeRural");
    Q_PropriedadeRural.SetSQL(S::Roteiro());
    Q_RetornaKM.Name = QStringLiteral("Q_RetornaKM");
    Q_RetornaKM.SetSQL(S::RetornaKM());
    liga();
    MercadoFuturo = new TF_NegociacaoMercadoFuturo(this, frame);
    m_ui->layoutCabecalho->addWidget(MercadoFuturo, 14, 0, 1, 8);
}

TF_OrdemCompraCabecalho::~TF_OrdemCompraCabecalho() {
    // The controls stop looking at the order row before the page goes.
    for (auto* c : findChildren<QWidget*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(c)) d->SetDataSource(nullptr);
}

void TF_OrdemCompraCabecalho::liga() {
    Ui::TF_OrdemCompraCabecalho& u = *m_ui;
    DBEdit1 = u.DBEdit1, DBEdit2 = u.DBEdit2, DBEdit3 = u.DBEdit3, DBEdit4 = u.DBEdit4;
    DBEdit6 = u.DBEdit6, DBEdit7 = u.DBEdit7, DBEdt_Procedencia = u.DBEdt_Procedencia;
    DBEDT_ResponsavelAbate = u.DBEDT_ResponsavelAbate;
    SpeedButton12 = u.SpeedButton12, SpeedButton9 = u.SpeedButton9, SpeedButton10 = u.SpeedButton10;
    SpeedButton14 = u.SpeedButton14, b_moeda = u.b_moeda, b_transportadora = u.b_transportadora;
    b_destino_abate = u.b_destino_abate, BTN_ResponsavelAbate = u.BTN_ResponsavelAbate;
    DBText3 = u.DBText3, DBText4 = u.DBText4, DBText26 = u.DBText26;
    MerlokDBRadioGroup1 = u.MerlokDBRadioGroup1, cxDBRadioGroup1 = u.cxDBRadioGroup1;
    MerlokDBDateTimeEdit1 = u.MerlokDBDateTimeEdit1;
    MerlokDBDateTimeEdit2 = u.MerlokDBDateTimeEdit2;
    DBCheckBox4 = u.DBCheckBox4, DBCheckBox1 = u.DBCheckBox1, DBCheckBox5 = u.DBCheckBox5;
    DBCheckRastreado = u.DBCheckRastreado, DBCheckBoxEtiquetaCouro = u.DBCheckBoxEtiquetaCouro;
    DBCheckDesconsideraDespesaAcessoria = u.DBCheckDesconsideraDespesaAcessoria;
    pnlTipoAbate = u.pnlTipoAbate, PNL_ResponsavelAbate = u.PNL_ResponsavelAbate;
    pnlCartaoAssinatura = u.pnlCartaoAssinatura, pnlOrdemRecebimento = u.pnlOrdemRecebimento;
    pnlNumeroMonitoramentoTac = u.pnlNumeroMonitoramentoTac;
    Label27 = u.Label27, lblFunrural = u.lblFunrural, lblCartaoAssinatura = u.lblCartaoAssinatura;
    lblValidadeOc = u.lblValidadeOc, LbCar = u.LbCar;

    db::DataSource* ds = m_frame.DS_Ordem();
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.DBText1, "Número Ordem Compra"},
        {u.DBText2, "Descrição Situação"},
        {u.DBText7, "Data"},
        {DBEdit1, "Código Assessor"},
        {DBText3, "Assessor Pecuário"},
        {DBEdit2, "Código Pecuarista"},
        {DBText4, "Pecuarista"},
        {u.DBText8, "PREVIDENCIA"},
        {DBEdit3, "ID_PROPRIEDADE_RURAL"},
        {u.DBText5, "Propriedade Rural"},
        {u.DBText6, "Cidade"},
        {u.DBText9, "UF"},
        {u.DBCar, "NUMERO_CAR"},
        {u.DBText10, "Distância Total"},
        {DBEdit7, "Código Funcionário"},
        {DBText26, "Comprador Ordem Compra"},
        {DBEdit4, "Código Moeda"},
        {u.DBText11, "Descrição Moeda"},
        {MerlokDBDateTimeEdit1, "Data Embarque"},
        {MerlokDBDateTimeEdit2, "Data Abate"},
        {u.DBTextValidade, "DATA_VALIDADE"},
        {DBEdt_Procedencia, "SIGLA"},
        {u.DBText12, "DESCRICAO_DESTINO_ABATE"},
        {DBCheckRastreado, "RASTREADO"},
        {MerlokDBRadioGroup1, "Tipo Frete"},
        {DBEdit6, "Código Transportadora"},
        {u.DBText13, "Razão Social Transportadora"},
        {cxDBRadioGroup1, "TIPO_ABATE"},
        {DBEDT_ResponsavelAbate, "CODIGO_RESPONSAVEL_ABATE"},
        {u.DBText14, "RESPONSAVEL_ABATE"},
        {u.DBEdit8, "CABECA"},
        {u.DBEdit9, "Quantidade Caminhão"},
        {DBCheckBox4, "Funrural"},
        {DBCheckBox1, "COMPRA_TRANSFERENCIA"},
        {DBCheckBox5, "PARTICIPA_PROGRAMA_BONUS"},
        {DBCheckBoxEtiquetaCouro, "IMPRIMIR_ETIQUETA_COURO"},
        {DBCheckDesconsideraDespesaAcessoria, "DESCONSIDERA_DESPESA_ACESSORIA"},
    };
    for (const auto& [controle, nome] : campos) korva::orders::liga(controle, ds, nome);
    for (ui::DBCheckBox* c : {DBCheckBox4, DBCheckBox1, DBCheckBox5, DBCheckRastreado,
                              DBCheckBoxEtiquetaCouro, DBCheckDesconsideraDespesaAcessoria}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
        c->Reset();
    }
    DBCheckRastreado->SetReadOnly(true);
    MerlokDBRadioGroup1->SetValues({QStringLiteral("C"), QStringLiteral("P")});
    MerlokDBRadioGroup1->SetColumns(2);
    cxDBRadioGroup1->SetValues({QStringLiteral("P"), QStringLiteral("T")});
    cxDBRadioGroup1->SetColumns(2);

    DBEdit1->OnEnter = [this] { vAssessorAnterior = int(campo("Código Assessor").AsInteger()); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit3->OnEnter = [this] { DBEdit3Enter(); };
    DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    DBEdit7->OnExit = [this] { DBEdit7Exit(); };
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    DBEdit6->OnExit = [this] { DBEdit6Exit(); };
    DBEdt_Procedencia->OnExit = [this] { DBEdt_ProcedenciaExit(); };
    DBEDT_ResponsavelAbate->OnExit = [this] { DBEDT_ResponsavelAbateExit(); };
    cxDBRadioGroup1->OnClick = [this] { cxDBRadioGroup1Click(); };
    MerlokDBRadioGroup1->OnClick = [this] { MerlokDBRadioGroup1Click(); };

    // The lookups: the button, or F3 in its editor while the button is enabled.
    auto lupa = [](ui::DBEdit* editor, ui::SpeedButton* botao, std::function<void()> abre) {
        botao->OnClick = abre;
        editor->OnKeyDown = [botao, abre](int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3) return;
            key = 0;
            if (botao->isEnabled()) abre();
        };
    };
    lupa(DBEdit1, SpeedButton12, [this] {
        pesquisa5(DBEdit1, E::PesquisaEntidadesDoTipo(tipoEntidade("ASSESSOR"), false), 1);
    });
    lupa(DBEdit2, SpeedButton9, [this] {
        pesquisa5(DBEdit2, E::PesquisaEntidadesDoTipo(tipoEntidade("PECUARISTA"), true), 1);
    });
    lupa(DBEdit3, SpeedButton10, [this] {
        GuardaEntradaUF.clear();
        GuardaSaidaUF.clear();
        pesquisa5(DBEdit3, S::PesquisaPropriedades(campo("ID_ENTIDADE_PROPRIETARIO").AsInteger()),
                  1);
    });
    lupa(DBEdit7, SpeedButton14, [this] { pesquisaFuncionario(); });
    lupa(DBEdit4, b_moeda, [this] { pesquisa5(DBEdit4, S::PesquisaMoedas(), 1); });
    lupa(DBEdit6, b_transportadora,
         [this] { pesquisa5(DBEdit6, S::PesquisaTransportadoras(), 1); });
    lupa(DBEdt_Procedencia, b_destino_abate,
         [this] { pesquisa5(DBEdt_Procedencia, S::PesquisaDestinos(), 1, true); });
    lupa(DBEDT_ResponsavelAbate, BTN_ResponsavelAbate,
         [this] { pesquisa5(DBEDT_ResponsavelAbate, S::PesquisaEntidadesAtivas(), 1); });
}

db::Field& TF_OrdemCompraCabecalho::campo(const char* nome) const {
    return m_frame.Ordem().FieldByName(QString::fromUtf8(nome));
}

bool TF_OrdemCompraCabecalho::editando() const {
    const db::DatasetState s = m_frame.Ordem().State();
    return s == db::DatasetState::Edit || s == db::DatasetState::Insert;
}

void TF_OrdemCompraCabecalho::garanteEdicao() {
    if (!editando()) m_frame.Ordem().Edit();
}

void TF_OrdemCompraCabecalho::pesquisa5(ui::DBEdit* editor, const QString& sql, int colunaResultado,
                                        bool texto) {
    editor->setFocus();
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    std::unique_ptr<frame::TF_PesquisaGlobal5> local;
    if (!pesquisa) {
        local.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(window()));
        pesquisa = local.get();
    }
    const QVariant v = pesquisa->Open(sql, colunaResultado, 2, 1, frame::pgWordSearch);
    if (v.isNull()) return;
    garanteEdicao();
    db::Field* f = editor->Field();
    if (!f) return;
    if (texto)
        f->SetAsString(v.toString());
    else
        f->SetValue(v);
    editor->Reset();
    if (editor->OnExit) editor->OnExit();
}

void TF_OrdemCompraCabecalho::pesquisaFuncionario() {
    DBEdit7->setFocus();
    frame::TF_PesquisaGlobal* pesquisa = frame::F_PesquisaGlobal;
    std::unique_ptr<frame::TF_PesquisaGlobal> local;
    if (!pesquisa) {
        local.reset(ui::Form::make<frame::TF_PesquisaGlobal>(window()));
        pesquisa = local.get();
    }
    pesquisa->Query.Close();
    pesquisa->Query.SetSQL(S::PesquisaFuncionarios());
    pesquisa->ResultField = 2;
    const QVariant v = pesquisa->Open();
    if (v.isNull()) return;
    garanteEdicao();
    campo("Código Funcionário").SetValue(v);
    DBEdit7->Reset();
    DBEdit7Exit();
}

qint64 TF_OrdemCompraCabecalho::tipoEntidade(const char* coluna) {
    if (!Q_Tipo_Entidade.Active()) {
        Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).SetAsInteger(6);
        Q_Tipo_Entidade.ParamByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).SetAsInteger(5);
        Q_Tipo_Entidade.Open();
    }
    return Q_Tipo_Entidade.IsEmpty()
               ? 0
               : Q_Tipo_Entidade.FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

bool TF_OrdemCompraCabecalho::ehDoTipo(qint64 idEntidade, const char* tipo) {
    // The type's key by its code in the same statement: one round trip, which the show sends
    // ahead.
    Consulta c(S::EhDoTipoPorCodigo(tipo), {{"ID_ENTIDADE", idEntidade}});
    return !c.vazia();
}

qint64 TF_OrdemCompraCabecalho::AtivaEntidade(qint64 CodigoEntidade) {
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(CodigoEntidade);
    Q_Entidade.Open();
    return Q_Entidade.IsEmpty() ? 0
                                : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
}

std::optional<detalhe::FunruralPecuarista> TF_OrdemCompraCabecalho::funruralPecuarista(
    qint64 idEntidade, QString* previdencia) {
    if (m_abrindo && !previdencia && m_funruralLido && m_funruralLido->first == idEntidade)
        return m_funruralLido->second;
    Consulta c(S::PecuaristaFunrural(), {{"ID_ENTIDADE", idEntidade}});
    if (c.vazia()) {
        if (m_abrindo) m_funruralLido.emplace(idEntidade, std::nullopt);
        return std::nullopt;
    }
    if (previdencia) {
        const QString p = c["PREVIDENCIA_CONTRIBUICAO"].AsString();
        *previdencia = p == u"I"   ? QStringLiteral("Contribuinte Individual")
                       : p == u"S" ? QStringLiteral("Segurado Especial")
                                   : QStringLiteral("Não Informado");
    }
    detalhe::FunruralPecuarista f;
    f.destacaFunrural = int(c["DESTACA_FUNRURAL"].AsInteger());
    f.tipoPessoa = c["TIPO_PESSOA"].AsString();
    f.incidencia = c["INCIDENCIA_FUNRURAL"].AsString();
    f.aliquota = db::Decimal::fromFieldOr0(c["ALIQUOTA_FUNRURAL"]);
    if (m_abrindo) m_funruralLido.emplace(idEntidade, f);
    return f;
}

// ---------------------------------------------------------------- assessor

void TF_OrdemCompraCabecalho::DBEdit1Exit() {
    garanteEdicao();
    digita_comissao = false;
    db::Field& codigo = campo("Código Assessor");
    qint64 id = 0;
    if (codigo.IsNull())
        campo("ID_ENTIDADE_ACESSOR").Clear();
    else {
        id = AtivaEntidade(codigo.AsInteger());
        campo("ID_ENTIDADE_ACESSOR").SetAsInteger(id);
    }
    if (codigo.IsNull() || codigo.AsInteger() == 0) {
        campo("Assessor Pecuário").Clear();
        return;
    }
    if (frame::VerificaEntidadeAtiva(id) == 0)
        erro(QCoreApplication::translate(
            "TF_OrdemCompraCabecalho",
            "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. "
            "Verificar o Cadastro de Entidades! "));
    if (ehDoTipo(id, "ASSESSOR")) {
        campo("Assessor Pecuário").SetAsString(Q_Entidade.FieldByName("NOME").AsString());
    } else {
        informa(QCoreApplication::translate("TF_OrdemCompraCabecalho",
                                            "O Código selecionado não é um assessor valido! "));
        codigo.Clear();
        campo("ID_ENTIDADE_ACESSOR").Clear();
        campo("Assessor Pecuário").Clear();
        DBEdit1->setFocus();
        return;
    }
    Consulta m(S::MetodoComissao(), {{"ID_ENTIDADE", id}});
    digita_comissao = !m.vazia() && m["METODO_CALCULO"].AsString() == u"F";
    AtualizaComissaoAssessor();
}

// The items' commission rates follow a new assessor; the assessor they were rated by is kept.
void TF_OrdemCompraCabecalho::AtualizaComissaoAssessor() {
    const int codigo = int(campo("Código Assessor").AsInteger());
    if (m_frame.AtualizaComissaoItens(codigo != vAssessorAnterior)) vAssessorAnterior = codigo;
}

// ---------------------------------------------------------------- rancher

void TF_OrdemCompraCabecalho::DBEdit2Exit() {
    garanteEdicao();
    db::Query& o = m_frame.Ordem();
    db::Field& codigo = campo("Código Pecuarista");
    if (!codigo.IsNull()) {
        const qint64 id = AtivaEntidade(codigo.AsInteger());
        campo("ID_ENTIDADE_PROPRIETARIO").SetAsInteger(id);
        campo("ID_PECUARISTA").SetAsInteger(id);
        m_frame.AtualizaCartaoAssinatura();
    }
    if (codigo.IsNull() || codigo.AsInteger() == 0) {
        campo("Pecuarista").Clear();
    } else {
        const qint64 id = campo("ID_ENTIDADE_PROPRIETARIO").AsInteger();
        if (frame::VerificaEntidadeAtiva(id) == 0) erro(kMsgPecuaristaInativo);
        if (!ehDoTipo(id, "PECUARISTA")) {
            // A code that is not a rancher goes with its id, so it can never be saved as one.
            informa(QCoreApplication::translate(
                "TF_OrdemCompraCabecalho", "O Código selecionado não é um pecuarista válido! "));
            codigo.Clear();
            campo("ID_ENTIDADE_PROPRIETARIO").Clear();
            campo("ID_PECUARISTA").Clear();
            campo("Pecuarista").Clear();
            m_frame.AtualizaCartaoAssinatura();
            DBEdit2->setFocus();
        } else {
            campo("Pecuarista").SetAsString(Q_Entidade.FieldByName("NOME").AsString());
            QString previdencia;
            const auto f = funruralPecuarista(id, &previdencia);
            if (f) campo("PREVIDENCIA").SetAsString(previdencia);
            const bool mudou =
                o.State() == db::DatasetState::Edit && codigo.OldValue() != codigo.Value();
            const auto efeito =
                detalhe::FunruralDoPecuarista(f, o.State() == db::DatasetState::Insert, mudou);
            if (efeito.caixaVisivel) DBCheckBox4->SetVisible(*efeito.caixaVisivel);
            if (efeito.funrural) campo("Funrural").SetAsInteger(*efeito.funrural);
            if (!m_frame.Lista().validarOCTerceiro()) {
                avisa(QCoreApplication::translate(
                          "TF_OrdemCompraCabecalho",
                          "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque "
                          "de Terceiro\" para o Pecuarista ") +
                      codigo.AsString() + QStringLiteral(" - ") + campo("Pecuarista").AsString());
                DBEdit2->setFocus();
                db::abortSilently();
            }
        }
    }
    AtualizaResponsavelAbate(campo("TIPO_ABATE").AsString());
}

void TF_OrdemCompraCabecalho::PecuaristaNaAbertura() {
    db::Field& codigo = campo("Código Pecuarista");
    if (codigo.IsNull() || codigo.AsInteger() == 0) return;
    const qint64 id = campo("ID_ENTIDADE_PROPRIETARIO").AsInteger();
    if (!ehDoTipo(id, "PECUARISTA")) {
        informa(QCoreApplication::translate("TF_OrdemCompraCabecalho",
                                            "O Código selecionado não é um pecuarista válido! "));
        if (DBEdit2->CanFocus()) DBEdit2->setFocus();
    }
    const auto f = funruralPecuarista(id);
    if (f) DBCheckBox4->SetVisible(f->destacaFunrural == 1);
}

// ---------------------------------------------------------------- property

void TF_OrdemCompraCabecalho::DBEdit3Enter() {
    GuardaEntradaUF = DBEdit3->Text();
}

void TF_OrdemCompraCabecalho::DBEdit3Exit() {
    garanteEdicao();
    db::Field& propriedade = campo("ID_PROPRIEDADE_RURAL");
    const qint64 id = propriedade.AsInteger();
    if (propriedade.IsNull() || id == 0) {
        for (const char* c : {"Propriedade Rural", "Cidade", "Distância Asfalto", "Distância Terra",
                              "UF", "Distância Total"})
            campo(c).Clear();
    } else {
        if (!m_frame.Lista().ValidaPropriedade(campo("ID_ENTIDADE_PROPRIETARIO").AsInteger(), id)) {
            DBEdit3->setFocus();
            return;
        }
        db::Query& historico = *m_frame.Lista().Q_VerificaSituacao;
        historico.Close();
        historico.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(id);
        historico.Open();
        if (!historico.IsEmpty() && historico.FieldByName("TIPO").AsString() == u"B" &&
            historico.FieldByName("SITUACAO_APROVACAO").AsString() != u"A") {
            ui::MessageBox(
                QCoreApplication::translate("TF_OrdemCompraCabecalho",
                                            "Atenção! Propriedade Rural Bloqueada!\rMotivo: ") +
                    historico.FieldByName("MOTIVO").AsString(),
                ui::kAtencao, ui::MB_OK | ui::MB_ICONWARNING);
            DBEdit3->setFocus();
            return;
        }
        GuardaSaidaUF = DBEdit3->Text();
        Consulta p(S::Propriedade(), {{"ID", id}});
        if (!p.vazia()) {
            campo("Propriedade Rural").SetAsString(p["DESCRICAO"].AsString());
            const std::pair<const char*, const char*> copia[] = {
                {"Cidade", "CIDADE"},
                {"NUMERO_CAR", "NUMERO_CAR"},
                {"Distância Asfalto", "DISTANCIA_ASFALTO"},
                {"Distância Terra", "DISTANCIA_TERRA"},
                {"UF", "UF"},
                {"Distância Total", "DISTANCIA_TOTAL"},
                {"LATITUDE", "LATITUDE"},
                {"LONGITUDE", "LONGITUDE"},
            };
            for (const auto& [destino, origem] : copia) campo(destino).SetValue(p[origem].Value());
            Q_PropriedadeRural.Close();
            Q_PropriedadeRural.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
            Q_PropriedadeRural.Open();
        }
    }
    // A new state changes the reference prices of the items.
    if (GuardaEntradaUF != GuardaSaidaUF)
        Executa(S::AtualizaPauta(),
                {{"UF", campo("UF").Value()}, {"ID", campo("Número Ordem Compra").Value()}});
    if (editando() && !propriedade.IsNull()) {
        Consulta km(S::RetornaKM(), {{"EMPRESA", campo("Empresa").Value()}, {"ID", id}});
        const db::Decimal asfalto = db::Decimal::fromFieldOr0(km["DISTANCIA_ASFALTO"]);
        const db::Decimal terra = db::Decimal::fromFieldOr0(km["DISTANCIA_TERRA"]);
        db::setField(campo("Distância Asfalto"), asfalto);
        db::setField(campo("Distância Terra"), terra);
        db::setField(campo("Distância Total"), asfalto + terra);
    }
}

// ---------------------------------------------------------------- buyer, currency, carrier

void TF_OrdemCompraCabecalho::DBEdit7Exit() {
    if (!editando()) return;
    db::Field& codigo = campo("Código Funcionário");
    if (codigo.IsNull() || codigo.AsInteger() == 0) {
        campo("Comprador Ordem Compra").Clear();
        return;
    }
    Consulta f(S::FuncionarioPorCodigo(), {{"CODIGO", codigo.AsInteger()}});
    if (f.vazia()) {
        informa(QCoreApplication::translate(
            "TF_OrdemCompraCabecalho",
            "O Código selecionado não é um Funcionário Comprador válido! "));
        codigo.Clear();
        campo("Comprador Ordem Compra").Clear();
        DBEdit7->setFocus();
        return;
    }
    campo("Comprador Ordem Compra").SetAsString(f["NOME"].AsString());
    if (frame::VerificaEntidadeAtiva(f["ID_ENTIDADE"].AsInteger()) == 0)
        erro(QCoreApplication::translate(
            "TF_OrdemCompraCabecalho",
            "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar "
            "o Cadastro de Entidades! "));
}

void TF_OrdemCompraCabecalho::DBEdit4Exit() {
    Consulta m(S::Moeda(), {{"CODIGO", campo("Código Moeda").Value()}});
    if (m.vazia())
        campo("Descrição Moeda").Clear();
    else
        campo("Descrição Moeda").SetAsString(m["DESCRICAO"].AsString());
}

void TF_OrdemCompraCabecalho::DBEdit6Exit() {
    if (!editando()) return;
    Consulta t(S::Transportadora(), {{"CODIGO", campo("Código Transportadora").Value()}});
    if (t.vazia())
        campo("Razão Social Transportadora").Clear();
    else
        campo("Razão Social Transportadora").SetAsString(t["RAZAO_SOCIAL"].AsString());
}

// ---------------------------------------------------------------- origin

void TF_OrdemCompraCabecalho::DBEdt_ProcedenciaExit() {
    const QString sigla = DBEdt_Procedencia->Text().trimmed();
    if (!sigla.isEmpty()) {
        Consulta d(S::DestinoAbate(), {{"SIGLA", sigla}});
        if (!d.vazia()) {
            campo("SIGLA").SetAsString(d["SIGLA"].AsString());
            campo("RASTREADO").SetValue(d["RASTREADO"].Value());
            campo("DESCRICAO_DESTINO_ABATE").SetAsString(d["DESCRICAO"].AsString());
            campo("ID_DESTINO_ABATE").SetValue(d["ID_DESTINO_ABATE"].Value());
            campo("EXIGE_CONFERENCIA_ASSINATURA")
                .SetValue(d["EXIGE_CONFERENCIA_ASSINATURA"].Value());
        } else {
            // An unknown sigla leaves no origin behind: its id and tracing go with the text.
            campo("DESCRICAO_DESTINO_ABATE").Clear();
            avisa(QCoreApplication::translate("TF_OrdemCompraCabecalho",
                                              "Sigla não cadastrada ou inativa!!"));
            DBEdt_Procedencia->setFocus();
            campo("SIGLA").Clear();
            campo("ID_DESTINO_ABATE").Clear();
            campo("RASTREADO").SetAsInteger(0);
            campo("EXIGE_CONFERENCIA_ASSINATURA").SetAsInteger(0);
            DBEdt_Procedencia->Reset();
        }
    } else {
        for (const char* c : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE",
                              "EXIGE_CONFERENCIA_ASSINATURA"})
            campo(c).Clear();
    }
    m_frame.AtualizaCartaoAssinatura();
}

// ---------------------------------------------------------------- slaughter type

void TF_OrdemCompraCabecalho::cxDBRadioGroup1Click() {
    if (!editando()) return;
    const QString tipo =
        cxDBRadioGroup1->ItemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("P");
    if (campo("TIPO_ABATE").AsString() != tipo) campo("TIPO_ABATE").SetAsString(tipo);
    if (m_frame.Ordem().State() == db::DatasetState::Insert) AtualizaResponsavelAbate(tipo);
    PNL_ResponsavelAbate->SetVisible(tipo == u"T");
    if (!m_frame.Lista().validarOCTerceiro()) {
        avisa(QCoreApplication::translate(
                  "TF_OrdemCompraCabecalho",
                  "É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de "
                  "Terceiro\" para o Pecuarista ") +
              campo("Código Pecuarista").AsString() + QStringLiteral(" - ") +
              campo("Pecuarista").AsString());
        db::abortSilently();
    }
}

void TF_OrdemCompraCabecalho::AtualizaResponsavelAbate(const QString& TipoAbate) {
    if (TipoAbate != u"T") {
        PNL_ResponsavelAbate->Hide();
        if (editando())
            for (const char* c :
                 {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
                if (!campo(c).IsNull()) campo(c).Clear();
        return;
    }
    PNL_ResponsavelAbate->Show();
    if (DBEDT_ResponsavelAbate->isEnabled() && campo("CODIGO_RESPONSAVEL_ABATE").IsNull() &&
        !campo("Código Pecuarista").IsNull()) {
        garanteEdicao();
        campo("ID_ENTIDADE_RESPONSAVEL_ABATE").SetValue(campo("ID_PECUARISTA").Value());
        campo("CODIGO_RESPONSAVEL_ABATE").SetValue(campo("Código Pecuarista").Value());
        campo("RESPONSAVEL_ABATE").SetValue(campo("Pecuarista").Value());
    }
}

void TF_OrdemCompraCabecalho::DBEDT_ResponsavelAbateExit() {
    garanteEdicao();
    if (DBEDT_ResponsavelAbate->Text().trimmed().isEmpty()) {
        campo("ID_ENTIDADE_RESPONSAVEL_ABATE").Clear();
        campo("RESPONSAVEL_ABATE").Clear();
        return;
    }
    db::Field& codigo = campo("CODIGO_RESPONSAVEL_ABATE");
    qint64 id = 0;
    if (!codigo.IsNull()) {
        id = AtivaEntidade(codigo.AsInteger());
        campo("ID_ENTIDADE_RESPONSAVEL_ABATE").SetAsInteger(id);
    }
    if (id == 0) {
        campo("RESPONSAVEL_ABATE").Clear();
        codigo.Clear();
        avisa(QCoreApplication::translate("TF_OrdemCompraCabecalho",
                                          "Responsável não encontrado, ou não cadastrado"));
        DBEDT_ResponsavelAbate->setFocus();
        db::abortSilently();
    }
    if (frame::VerificaEntidadeAtiva(campo("ID_ENTIDADE_PROPRIETARIO").AsInteger()) == 0)
        erro(kMsgPecuaristaInativo);
    campo("RESPONSAVEL_ABATE").SetAsString(Q_Entidade.FieldByName("NOME").AsString());
}

// ---------------------------------------------------------------- freight

void TF_OrdemCompraCabecalho::MerlokDBRadioGroup1Click() {
    const bool produtor = MerlokDBRadioGroup1->ItemIndex() == 1;
    DBEdit6->SetReadOnly(produtor);
    DBEdit6->SetColor(produtor ? ui::colors::clBtnFace : ui::colors::clWindow);
    b_transportadora->SetEnabled(!produtor);
    if (produtor && editando()) {
        if (!campo("Código Transportadora").IsNull()) campo("Código Transportadora").Clear();
        if (!campo("Razão Social Transportadora").IsNull())
            campo("Razão Social Transportadora").Clear();
    }
}

// ---------------------------------------------------------------- Funrural

void TF_OrdemCompraCabecalho::atualizaAliquotaFunrural() {
    if (!Label27->isVisibleTo(window())) return;
    const db::Query& p = m_frame.Parametros();
    const bool temParametros = p.Active() && !p.IsEmpty();
    const db::Decimal fisica =
        temParametros ? db::Decimal::fromFieldOr0(p.FieldByName("FUNRURAL_PESSOA_FISICA"))
                      : db::Decimal();
    const db::Decimal juridica =
        temParametros ? db::Decimal::fromFieldOr0(p.FieldByName("FUNRURAL_PESSOA_JURIDICA"))
                      : db::Decimal();
    Consulta acerto(S::AliquotaAcerto(), {{"ID", campo("Número Ordem Compra").Value()}});
    std::optional<db::Decimal> doAcerto;
    if (!acerto.vazia()) doAcerto = db::Decimal::fromFieldOr0(acerto["ALIQUOTA_FUNRURAL"]);
    const qint64 codigo = campo("Código Pecuarista").AsInteger();
    const auto a = detalhe::CalculaAliquotaFunrural(
        funruralPecuarista(codigo ? campo("ID_ENTIDADE_PROPRIETARIO").AsInteger() : 0), fisica,
        juridica, int(campo("Funrural").AsInteger()), doAcerto);
    if (a.legenda) lblFunrural->SetCaption(*a.legenda);
    v_aliquota_funrural = a.aliquota;
}

db::Decimal TF_OrdemCompraCabecalho::CalculaDescontoFunrural(const db::Decimal& total,
                                                             const db::Decimal& atual) {
    const db::Query& p = m_frame.Parametros();
    const int digita = p.Active() && !p.IsEmpty()
                           ? int(p.FieldByName("DIGITA_FUNRURAL_ORDEM_COMPRA").AsInteger())
                           : 0;
    return detalhe::CalculaDescontoFunrural(v_aliquota_funrural, digita,
                                            int(campo("Funrural").AsInteger()), total, atual);
}

// ---------------------------------------------------------------- on show

void TF_OrdemCompraCabecalho::AntecipaAbertura(LeiturasAntecipadas& leituras) {
    // The Funrural rate of the settlement and the rancher's Funrural data (atualizaAliquotaFunrural
    // and PecuaristaNaAbertura), the entity types, the assessor's commission method.
    if (campo("Funrural").AsInteger() == 0)
        leituras.le(S::AliquotaAcerto(), {{"ID", campo("Número Ordem Compra").Value()}});
    const bool temPecuarista = campo("Código Pecuarista").AsInteger() != 0;
    const qint64 pecuarista = campo("ID_ENTIDADE_PROPRIETARIO").AsInteger();
    leituras.le(S::PecuaristaFunrural(), {{"ID_ENTIDADE", temPecuarista ? pecuarista : qint64(0)}});
    if (!Q_Tipo_Entidade.Active())
        leituras.le(Q_Tipo_Entidade,
                    {{"CODIGO_TIPO_ASSESSOR", qint64(6)}, {"CODIGO_TIPO_PECUARISTA", qint64(5)}});
    if (temPecuarista)
        leituras.le(S::EhDoTipoPorCodigo("PECUARISTA"), {{"ID_ENTIDADE", pecuarista}});
    leituras.le(S::MetodoComissao(), {{"ID_ENTIDADE", campo("ID_ENTIDADE_ACESSOR").Value()}});
}

void TF_OrdemCompraCabecalho::Abre(bool utilizaValidade, bool utilizaOrdemRecebimento) {
    m_abrindo = true;
    m_funruralLido.reset();
    struct Fim {
        TF_OrdemCompraCabecalho* c;
        ~Fim() {
            c->m_abrindo = false;
            c->m_funruralLido.reset();
        }
    } fim{this};
    lblValidadeOc->SetVisible(utilizaValidade);
    m_ui->DBTextValidade->SetVisible(utilizaValidade);
    pnlOrdemRecebimento->SetVisible(utilizaOrdemRecebimento);
    vAssessorAnterior = int(campo("Código Assessor").AsInteger());
    v_aliquota_funrural = db::Decimal();
    DBCheckBox4->Hide();
    const db::Query& p = m_frame.Parametros();
    const bool temParametros = p.Active() && !p.IsEmpty();
    auto parametro = [&](const char* nome) {
        return temParametros ? p.FieldByName(QString::fromLatin1(nome)).AsInteger() : 0;
    };
    m_legendaLivre = parametro("UTILIZA_ALIQUOTA_DESCONTO") != 1
                         ? QT_TRANSLATE_NOOP("TF_OrdemCompraCabecalho", "Desconto Livre")
                         : QT_TRANSLATE_NOOP("TF_OrdemCompraCabecalho", "Funrural Livre");
    DBCheckBox4->SetCaption(QCoreApplication::translate("TF_OrdemCompraCabecalho", m_legendaLivre));
    DBCheckDesconsideraDespesaAcessoria->SetVisible(parametro("IMPRIME_DESPESAS_ACESSORIAS_OC") !=
                                                    0);
    DBCheckBoxEtiquetaCouro->SetVisible(parametro("IMPRIMIR_ETIQUETA_COURO_P1") == 1);
    const db::Query& pc = m_frame.ParametroCompra();
    const bool temCompra = pc.Active() && !pc.IsEmpty();
    DBCheckBox1->SetVisible(temCompra &&
                            pc.FieldByName("VISUALIZA_COMPRA_TRANSFERENCIA").AsInteger() == 1);
    DBCheckBox5->SetVisible(temCompra && pc.FieldByName("PROGRAMA_BONUS").AsInteger() == 1);
    const bool comprador = temCompra && pc.FieldByName("INFORMAR_COMPRADOR_OC").AsInteger() == 1;
    for (QWidget* c :
         std::initializer_list<QWidget*>{m_ui->Label10, DBEdit7, SpeedButton14, DBText26})
        c->setVisible(comprador);
    // Funrural labels.
    const bool inss = parametro("IMPRIME_INSS") == 1;
    Label27->setVisible(inss);
    lblFunrural->setVisible(inss);
    if (inss) {
        if (campo("Funrural").AsInteger() != 0) {
            lblFunrural->SetCaption(QStringLiteral("0"));
            Label27->SetCaption(QString());
            Label27->hide();
            lblFunrural->hide();
        } else {
            lblFunrural->SetCaption(
                temParametros
                    ? db::formatFixed(
                          db::Decimal::fromFieldOr0(p.FieldByName("FUNRURAL_PESSOA_FISICA")), 2)
                    : QString());
            Label27->SetCaption(temParametros ? p.FieldByName("DESCRICAO_FUNRURAL").AsString()
                                              : QString());
            atualizaAliquotaFunrural();
        }
    }
    if (campo("Descrição Moeda").IsNull() && !campo("Código Moeda").IsNull() && editando())
        DBEdit4Exit();  // a new order's currency shows its name
    MerlokDBRadioGroup1->SetEnabled(true);
    MerlokDBRadioGroup1Click();
    PecuaristaNaAbertura();
    PNL_ResponsavelAbate->SetVisible(campo("TIPO_ABATE").AsString() == u"T");
    Consulta m(S::MetodoComissao(), {{"ID_ENTIDADE", campo("ID_ENTIDADE_ACESSOR").Value()}});
    digita_comissao = !m.vazia() && m["METODO_CALCULO"].AsString() == u"F";
    MercadoFuturo->Abre();
}

}  // namespace korva::orders
