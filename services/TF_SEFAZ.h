#pragma once
// "Consulta Cadastro": whether a CNPJ is registered and active at the taxpayer registry of a
// state. ConsultaCNPJ runs silently for the order validation (the window is never shown);
// ConsultaNovoCNPJ shows the window, checks the registry's postal code and lets the user
// choose between the registry's address and the postal-code service's.
#include "frame/bases/DialogBases.h"
#include "services/CadastroSefaz.h"
#include "ui_TF_SEFAZ.h"

#include <QWidget>

namespace korva::services {

class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

class TF_SEFAZ : public frame::ToolBarWindow, public Ui::TF_SEFAZ {
    Q_OBJECT
  public:
    explicit TF_SEFAZ(QWidget* owner = nullptr);
    ~TF_SEFAZ() override;

    // The one window every silent check uses (F_SEFAZ): made on first use, owned by `owner`,
    // never shown; made again only after its owner freed it.
    static TF_SEFAZ& Unico(QWidget* owner);

    // 0 active, 1 not active, -1 undetermined, 9 communication failure of the vendor road.
    // The company argument is carried; the settings are always the session company's.
    int ConsultaCNPJ(qint64 CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // The interactive check; adds 3: found, but its postal code is unknown to the service.
    int ConsultaNovoCNPJ(qint64 CodigoEmpresa, const QString& CNPJ);
    QString NomeDocumento() const;
    void Inicializa(qint64 CodigoEmpresa);

    TXMLCadastro XMLCadastro;

    // The layout's: cmbUF, LTipoDocumento, edDocumento, LProgresso, cxButton1 and the chosen
    // registration's Panel1 (L_nome, R_endereco1, R_endereco2, L_cep, b_confirmar).

    void cxButton1Click();
    void b_confirmarClick();
    TF_CEP* F_CEP() const { return _F_CEP; }

  protected:
    void FormShow() override;

  private:
    void progresso(const QString& texto);
    void mostraCadastro();

    qint64 _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    TF_CEP* _F_CEP = nullptr;
    int v_Height = 0;
};

}  // namespace korva::services
