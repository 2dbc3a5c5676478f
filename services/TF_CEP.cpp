#include "services/TF_CEP.h"

#include "services/CadastroSefaz.h"

#include "frame/routines/U_KORVA.h"
#include "platform/db/Query.h"
#include "platform/ui/Menus.h"
#include "ui_TF_CEP.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace korva::services {

TF_CEP::TF_CEP(QWidget* owner) : frame::ToolBarWindow(owner), m_ui(std::make_unique<Ui::TF_CEP>()) {
    setClassName(QStringLiteral("TF_CEP"));
    SetName(QStringLiteral("F_CEP"));
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QT_TRANSLATE_NOOP("TF_CEP", "&OK"));
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QT_TRANSLATE_NOOP("TF_CEP", "&Cancela"));
    B_Localiza =
        AdicionaBotao(QStringLiteral("B_Localiza"), QT_TRANSLATE_NOOP("TF_CEP", "&Localizar"));
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };

    setupLayout(*m_ui, ClientArea());
    edtUf = m_ui->edtUf;
    edtMunic = m_ui->edtMunic;
    edtEnd = m_ui->edtEnd;
    edtBairro = m_ui->edtBairro;
    for (ui::Edit* e : {edtUf, edtMunic, edtEnd, edtBairro}) e->SetCharCase(ui::ecUpperCase);
    spnLimite = m_ui->spnLimite;
    cxGrid1DBTableView1 = m_ui->cxGrid1DBTableView1;
    connect(cxGrid1DBTableView1, &QTableWidget::cellDoubleClicked, this, [this] { B_OK->Click(); });
    bindKey(QKeyCombination(Qt::Key_F3), [this] { B_Localiza->Click(); });
    bindKey(QKeyCombination(Qt::Key_Escape), [this] { B_Cancela->Click(); });
    // The grid's pop-up: Enter in the grid chooses its row, as "OK" does.
    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addTranslatedItem(PopupMenu1, QStringLiteral("Pesquisar1"), "TF_CEP",
                                   QT_TRANSLATE_NOOP("TF_CEP", "&Localizar"),
                                   QKeySequence(Qt::Key_F3), [this] { B_Localiza->Click(); });
    OK1 = addTranslatedItem(PopupMenu1, QStringLiteral("OK1"), "TF_CEP",
                            QT_TRANSLATE_NOOP("TF_CEP", "OK"), QKeySequence(Qt::Key_Return),
                            [this] { B_OK->Click(); });
    Cancela1 = addTranslatedItem(PopupMenu1, QStringLiteral("Cancela1"), "TF_CEP",
                                 QT_TRANSLATE_NOOP("TF_CEP", "Cancela"),
                                 QKeySequence(Qt::Key_Escape), [this] { B_Cancela->Click(); });
    (new ui::WidgetControl(cxGrid1DBTableView1, QStringLiteral("TcxGrid"), ui::ControlKind::CxGrid))
        ->SetPopupMenu(PopupMenu1);
    resize(620, 420);
}

TF_CEP::~TF_CEP() = default;

void TF_CEP::Inicializa() {
    Dados = TDadosCEP{};
}

QString TF_CEP::RetornaIdentificacaoBase() {
    db::Query q;
    q.SetSQL(QStringLiteral(R"(SELECT SUBSTR(UPPER(CURRENT_DATABASE()), 1, 100) ||
       SUBSTR(KORVA.SO_NUMERO(E.CGC), 1, 100) IDENTIFICACAO
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA())"));
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString TF_CEP::RetornaInfoSessao() {
    db::Query q;
    q.SetSQL(QStringLiteral(R"(SELECT 'SR:' || COALESCE(HOST(INET_SERVER_ADDR()), 'local') ||
       ' CL:' || COALESCE(HOST(INET_CLIENT_ADDR()), 'local') ||
       ' DB:' || CURRENT_DATABASE() ||
       ' U:' || :OS_USER ||
       ' UC:' || SESSION_USER INFO
  FROM DUAL)"));
    // The server does not know the workstation's user; the workstation tells it.
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("USERNAME");
    q.ParamByName(QStringLiteral("OS_USER"))
        .SetAsString(usuario.isEmpty() ? QStringLiteral("-") : usuario);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString TF_CEP::GeraHashAutenticacao(const QString& identificacao) {
    const ConfiguracaoCep c = ConfiguracaoCep::atual();
    const QByteArray texto = (c.prefixo + identificacao + c.peca + c.sufixo).toLatin1();
    return QString::fromLatin1(
        QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex().toUpper());
}

QString TF_CEP::hashDaChamada() {
    return GeraHashAutenticacao(RetornaIdentificacaoBase());
}

int TF_CEP::Consulta(const QString& pCEP) {
    if (pCEP.size() != 9 || pCEP.at(5) != u'-') return -1;
    Inicializa();
    try {
        QString digitos = pCEP;
        digitos.remove(5, 1);
        auto servico = CriaServicoCep(false, {});
        const QString info = RetornaInfoSessao();
        const CepStructArray r = servico->ConsultaCep(hashDaChamada(), digitos, info);
        if (r.empty()) return -1;
        const CepStruct& c = r.front();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = InsereHifenCep(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception&) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas() {
    db::Query Q_Cidade;
    Q_Cidade.SetSQL(
        QStringLiteral("SELECT CODIGO AS ID_CIDADE FROM KORVA_FIN.CIDADE WHERE UF = :UF AND "
                       "DESCRICAO = :DESCRICAO"));
    Q_Cidade.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
    Q_Cidade.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
    Q_Cidade.Open();
    if (!Q_Cidade.IsEmpty()) {
        Dados.IDCidade = Q_Cidade.Fields(0).AsInteger();
    } else {
        bool numero = false;
        const qint64 ibge = Dados.CodigoMunicipio.toLongLong(&numero);
        if (!numero)
            throw db::Error(QCoreApplication::translate("TF_CEP", "Código IBGE inválido: \"%1\".")
                                .arg(Dados.CodigoMunicipio));
        Dados.IDCidade = frame::ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CIDADE"));
        db::Query ins;
        ins.SetSQL(QStringLiteral(
            R"(INSERT INTO KORVA_FIN.CIDADE (CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)
VALUES (:CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE))"));
        ins.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(Dados.IDCidade);
        ins.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
        ins.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
        ins.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsInteger(ibge);
        ins.ExecSQL();
    }
    // The local table keeps the eight digits.
    QString digitos = Dados.CEP;
    digitos.remove(u'-');
    db::Query Q_CEP;
    Q_CEP.SetSQL(QStringLiteral("SELECT CEP FROM KORVA_FIN.CEP WHERE CEP = :CEP"));
    Q_CEP.ParamByName(QStringLiteral("CEP")).SetAsString(digitos);
    Q_CEP.Open();
    if (!Q_CEP.IsEmpty()) return;
    db::Query ins;
    ins.SetSQL(QStringLiteral(R"(INSERT INTO KORVA_FIN.CEP (CEP, ENDERECO, CODIGO_CIDADE, BAIRRO)
VALUES (:CEP, :ENDERECO, :CODIGO_CIDADE, :BAIRRO))"));
    ins.ParamByName(QStringLiteral("CEP")).SetAsString(digitos);
    ins.ParamByName(QStringLiteral("ENDERECO")).SetAsString(Dados.Endereco);
    ins.ParamByName(QStringLiteral("CODIGO_CIDADE")).SetAsInteger(Dados.IDCidade);
    ins.ParamByName(QStringLiteral("BAIRRO")).SetAsString(Dados.Bairro);
    ins.ExecSQL();
}

void TF_CEP::B_LocalizaClick() {
    auto servico = CriaServicoCep(false, {});
    const QString info = RetornaInfoSessao();
    const CepStructArray r =
        servico->ConsultaEndereco(hashDaChamada(), edtEnd->Text(), edtBairro->Text(),
                                  edtMunic->Text(), edtUf->Text(), spnLimite->value(), info);
    cxGrid1DBTableView1->setRowCount(0);
    for (const CepStruct& c : r) {
        const int linha = cxGrid1DBTableView1->rowCount();
        cxGrid1DBTableView1->insertRow(linha);
        const QString valores[] = {InsereHifenCep(c.cep), c.endereco, c.bairro, c.nome_munic, c.uf};
        for (int col = 0; col < 5; ++col)
            cxGrid1DBTableView1->setItem(linha, col, new QTableWidgetItem(valores[col]));
    }
    if (cxGrid1DBTableView1->rowCount() > 0) cxGrid1DBTableView1->selectRow(0);
    cxGrid1DBTableView1->setFocus();
}

void TF_CEP::B_OKClick() {
    SetModalResult(ui::mrOk);
}

void TF_CEP::B_CancelaClick() {
    SetModalResult(ui::mrCancel);
}

int TF_CEP::Pesquisa() {
    if (ShowModal() != ui::mrOk) return -2;
    const int linha = cxGrid1DBTableView1->currentRow();
    if (linha < 0) return -2;
    return Consulta(cxGrid1DBTableView1->item(linha, 0)->text());
}

}  // namespace korva::services
