#include "services/TF_SEFAZ.h"

#include "frame/module/DataModule_Library.h"
#include "services/TF_CEP.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace korva::services {

namespace {
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                          "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                          "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

}  // namespace

TF_SEFAZ::TF_SEFAZ(QWidget* owner) : frame::ToolBarWindow(owner) {
    setClassName(QStringLiteral("TF_SEFAZ"));
    SetName(QStringLiteral("F_SEFAZ"));
    setupLayout(static_cast<Ui::TF_SEFAZ&>(*this), ClientArea());
    Panel_ToolBar->hide();  // the window has no tool-bar buttons
    cmbUF->SetStyle(ui::csDropDownList);
    cmbUF->SetItems(kUFs);
    cmbUF->OnKeyPress = [](QChar& k) { k = QChar(); };  // chosen from the list only
    edDocumento->SetReadOnly(true);
    LProgresso->setWordWrap(true);
    cxButton1->OnClick = [this] { cxButton1Click(); };
    b_confirmar->OnClick = [this] { b_confirmarClick(); };
    resize(520, 360);

    // FormCreate
    v_Height = height();
    _F_CEP = new TF_CEP(this);
}

TF_SEFAZ::~TF_SEFAZ() = default;

TF_SEFAZ& TF_SEFAZ::Unico(QWidget* owner) {
    static QPointer<TF_SEFAZ> F_SEFAZ;
    if (!F_SEFAZ) F_SEFAZ = new TF_SEFAZ(owner);
    return *F_SEFAZ;
}  // the postal-code window goes with this one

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

void TF_SEFAZ::Inicializa(qint64) {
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

int TF_SEFAZ::ConsultaCNPJ(qint64 CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    progresso(QCoreApplication::translate("TF_SEFAZ", "Incializando variáveis de ambiente"));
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
        progresso(QCoreApplication::translate("TF_SEFAZ", "Conexão com eDoc falhou"));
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

int TF_SEFAZ::ConsultaNovoCNPJ(qint64 CodigoEmpresa, const QString& CNPJ) {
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
                    progresso(QCoreApplication::translate("TF_SEFAZ", "CEP não encontrado!"));
                    R_endereco2->setEnabled(false);
                    R_endereco2->SetCaption(
                        QCoreApplication::translate("TF_SEFAZ", "CEP não encontrado!"));
                    _Resultado = 3;
                    break;
                case 0: {
                    progresso(QCoreApplication::translate(
                        "TF_SEFAZ", "Escolha o endereço e clique em \"Confirmar\"."));
                    const TDadosCEP& d = _F_CEP->Dados;
                    R_endereco2->setEnabled(true);
                    R_endereco2->SetCaption(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio +
                                            u'-' + d.UF);
                    _Resultado = 0;
                    break;
                }
                case 9:
                    progresso(QCoreApplication::translate(
                        "TF_SEFAZ",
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
            if (ui::MessageDlg(
                    QCoreApplication::translate("TF_SEFAZ", "Deseja efetuar nova consulta?"),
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
