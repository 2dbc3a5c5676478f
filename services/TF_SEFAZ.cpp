#include "services/TF_SEFAZ.h"

#include "frame/module/DataModule_Library.h"
#include "platform/ui/Language.h"
#include "services/TF_CEP.h"

#include <QApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QVBoxLayout>

namespace korva::services {

namespace {
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                          "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                          "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

const ui::LangTable kTextos(
    QStringLiteral("TF_SEFAZ"),
    {
        {"F_SEFAZ.Caption", "Consulta Cadastro", "Consulta de Registro", "Registry Check"},
        {"lblUF.Caption", "UF:", "Estado:", "State:"},
        {"LProgresso.Caption",
         "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".",
         "Seleccione el estado del registro que desea consultar y haga clic en \"Proseguir\".",
         "Choose the state of the registration to check and click \"Proceed\"."},
        {"cxButton1.Caption", "&Prosseguir", "&Proseguir", "&Proceed"},
        {"lblNome.Caption", "Nome:", "Nombre:", "Name:"},
        {"lblEndereco.Caption", "Endereço:", "Dirección:", "Address:"},
        {"lblEnderecoCep.Caption", "Endereço referente ao CEP:", "Dirección del código postal:",
         "Address of the postal code:"},
        {"lblCep.Caption", "CEP:", "Código postal:", "Postal code:"},
        {"b_confirmar.Caption", "C&onfirmar", "C&onfirmar", "C&onfirm"},
    });

template <class T>
T* controle(QWidget* pai, const QString& nome) {
    auto* c = new T(pai);
    c->SetName(nome);
    return c;
}
ui::Label* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = controle<ui::Label>(pai, nome);
    l->SetCaption(texto);
    return l;
}
}  // namespace

TF_SEFAZ::TF_SEFAZ(QWidget* owner) : frame::ToolBarWindow(owner) {
    setClassName(QStringLiteral("TF_SEFAZ"));
    SetName(QStringLiteral("F_SEFAZ"));
    SetCaption(QStringLiteral("Consulta Cadastro"));
    Panel_ToolBar->hide();  // the window has no tool-bar buttons
    QWidget* area = ClientArea();
    auto* v = new QVBoxLayout(area);
    auto* topo = new QFormLayout;
    cmbUF = controle<ui::ComboBox>(area, QStringLiteral("cmbUF"));
    cmbUF->SetStyle(ui::csDropDownList);
    cmbUF->SetItems(kUFs);
    cmbUF->OnKeyPress = [](QChar& k) { k = QChar(); };  // chosen from the list only
    topo->addRow(rotulo(area, QStringLiteral("lblUF"), QStringLiteral("UF:")), cmbUF);
    LTipoDocumento = controle<ui::Label>(area, QStringLiteral("LTipoDocumento"));
    edDocumento = controle<ui::Edit>(area, QStringLiteral("edDocumento"));
    edDocumento->SetReadOnly(true);
    topo->addRow(LTipoDocumento, edDocumento);
    v->addLayout(topo);
    LProgresso = controle<ui::Label>(area, QStringLiteral("LProgresso"));
    LProgresso->SetCaption(QStringLiteral(
        "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    LProgresso->setWordWrap(true);
    v->addWidget(LProgresso);
    cxButton1 = controle<ui::Button>(area, QStringLiteral("cxButton1"));
    cxButton1->SetCaption(QStringLiteral("&Prosseguir"));
    cxButton1->OnClick = [this] { cxButton1Click(); };
    v->addWidget(cxButton1);

    Panel1 = controle<ui::Panel>(area, QStringLiteral("Panel1"));
    auto* p = new QFormLayout(Panel1);
    L_nome = controle<ui::Label>(Panel1, QStringLiteral("L_nome"));
    p->addRow(rotulo(Panel1, QStringLiteral("lblNome"), QStringLiteral("Nome:")), L_nome);
    R_endereco1 = controle<ui::RadioButton>(Panel1, QStringLiteral("R_endereco1"));
    R_endereco1->SetChecked(true);
    p->addRow(rotulo(Panel1, QStringLiteral("lblEndereco"), QStringLiteral("Endereço:")),
              R_endereco1);
    R_endereco2 = controle<ui::RadioButton>(Panel1, QStringLiteral("R_endereco2"));
    p->addRow(rotulo(Panel1, QStringLiteral("lblEnderecoCep"),
                     QStringLiteral("Endereço referente ao CEP:")),
              R_endereco2);
    L_cep = controle<ui::Label>(Panel1, QStringLiteral("L_cep"));
    p->addRow(rotulo(Panel1, QStringLiteral("lblCep"), QStringLiteral("CEP:")), L_cep);
    b_confirmar = controle<ui::Button>(Panel1, QStringLiteral("b_confirmar"));
    b_confirmar->SetCaption(QStringLiteral("C&onfirmar"));
    b_confirmar->OnClick = [this] { b_confirmarClick(); };
    p->addRow(b_confirmar);
    v->addWidget(Panel1);
    resize(520, 360);

    new ui::LangComponent(this, kTextos);

    // FormCreate
    v_Height = height();
    _F_CEP = new TF_CEP(this);
}

TF_SEFAZ::~TF_SEFAZ() = default;  // the postal-code window goes with this one

QString TF_SEFAZ::NomeDocumento() const {
    switch (_TipoDocumento) {
        case tdIE:
            return QStringLiteral("IE");
        case tdCPF:
            return QStringLiteral("CPF");
        case tdCNPJ:
            break;
    }
    return QStringLiteral("CNPJ");
}

void TF_SEFAZ::Inicializa(double) {
    const bool falha = XMLCadastro.FalhaComunicacao;
    XMLCadastro = TXMLCadastro{};
    XMLCadastro.FalhaComunicacao = falha;
    _Resultado = -1;
}

void TF_SEFAZ::progresso(const QString& texto) {
    LProgresso->SetCaption(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_SEFAZ::mostraCadastro() {
    L_nome->SetCaption(XMLCadastro.Nome);
    R_endereco1->SetCaption(XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' +
                            XMLCadastro.Bairro + u' ' + XMLCadastro.Cidade + u'-' + XMLCadastro.UF);
    L_cep->SetCaption(XMLCadastro.CEP);
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
    ConsultaCadastro consulta(frame::BancoDoModulo());
    TXMLCadastro local;
    try {
        consulta.ConsultaXMLCadastro(_Documento, UF, local);
        XMLCadastro.XML = local.XML;
        progresso(QStringLiteral("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = local.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = local.MotivoRetorno;
        progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno +
                  QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        progresso(QStringLiteral("Conexão com eDoc falhou"));
    }
    int resultado = -1;
    if (XMLCadastro.SituacaoRetorno == u"111") {
        const QString xml = XMLCadastro.XML, sit = XMLCadastro.SituacaoRetorno,
                      motivo = XMLCadastro.MotivoRetorno;
        const bool falha = XMLCadastro.FalhaComunicacao;
        XMLCadastro = local;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = sit;
        XMLCadastro.MotivoRetorno = motivo;
        XMLCadastro.FalhaComunicacao = falha;
        XMLCadastro.CEP = InsereHifenCep(XMLCadastro.CEP);
        mostraCadastro();
        resultado = XMLCadastro.SituacaoCadastro == u"1" ? 0 : 1;
    } else if (XMLCadastro.SituacaoRetorno == u"112") {
        resultado = consulta.EscolheCadastro(_Documento, XMLCadastro.XML, XMLCadastro);
        mostraCadastro();
    }
    if (local.FalhaComunicacao) resultado = 9;
    return resultado;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    ShowModal();
    return _Resultado;
}

void TF_SEFAZ::FormShow() {
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(_Documento);
    if (Panel1->isVisible() || !Panel1->isHidden()) {
        Panel1->hide();
        resize(width(), qMax(minimumSizeHint().height(), v_Height - Panel1->sizeHint().height()));
    }
}

void TF_SEFAZ::cxButton1Click() {
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    if (_Resultado == 0 || _Resultado == 1) {
        progresso(QStringLiteral("Validando CEP..."));
        if (!XMLCadastro.CEP.isEmpty()) {
            switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
                case -1:
                    progresso(QStringLiteral("CEP não encontrado!"));
                    R_endereco2->setEnabled(false);
                    R_endereco2->SetCaption(QStringLiteral("CEP não encontrado!"));
                    _Resultado = 3;
                    break;
                case 0: {
                    progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                    const TDadosCEP& d = _F_CEP->Dados;
                    R_endereco2->setEnabled(true);
                    R_endereco2->SetCaption(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio +
                                            u'-' + d.UF);
                    _Resultado = 0;
                    break;
                }
                case 9:
                    progresso(QStringLiteral(
                        "Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                        "Internet e tente consultar novamente."));
                    _Resultado = 9;
                    break;
                default:
                    break;
            }
        }
    }
    switch (_Resultado) {
        case 0:
        case 1:
        case 3:
            resize(width(), v_Height);
            Panel1->show();
            b_confirmar->setEnabled(true);
            break;
        case -1:
        case 2:
        case 9:
            if (ui::MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"),
                               ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
                cmbUF->setFocus();
                db::abortSilently();
            }
            SetModalResult(ui::mrCancel);
            break;
        default:
            break;
    }
}

void TF_SEFAZ::b_confirmarClick() {
    if (R_endereco2->Checked()) {
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Numero.clear();
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
    }
    SetModalResult(ui::mrOk);
}

}  // namespace korva::services
