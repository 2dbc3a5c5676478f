#pragma once
// The header page of the order detail: assessor, rancher, property, buyer, currency, freight
// and carrier, origin, slaughter type and responsible, and the Funrural rate. Each code editor
// edits the order row; F3 or its button opens a lookup; leaving it checks the code and copies
// names and dependent values into the row.
#include "orders/FrameOrdem.h"
#include "orders/detail/RegrasFunrural.h"
#include "platform/db/Decimal.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TF_OrdemCompraCabecalho;
}

namespace korva::ui {
class DBEdit;
class SpeedButton;
class Label;
class Panel;
class DBCheckBox;
class DBRadioGroup;
class CxDBRadioGroup;
class DBDateEdit;
class DBText;
}  // namespace korva::ui

namespace korva::orders {

class TF_NegociacaoMercadoFuturo;
class LeiturasAntecipadas;

class TF_OrdemCompraCabecalho : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraCabecalho(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraCabecalho() override;

    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6, *DBEdit7, *DBEdt_Procedencia,
        *DBEDT_ResponsavelAbate;
    ui::SpeedButton *SpeedButton12, *SpeedButton9, *SpeedButton10, *SpeedButton14, *b_moeda,
        *b_transportadora, *b_destino_abate, *BTN_ResponsavelAbate;
    ui::DBText *DBText3, *DBText4, *DBText26;
    ui::DBRadioGroup* MerlokDBRadioGroup1;  // "Tipo Frete"
    ui::CxDBRadioGroup* cxDBRadioGroup1;    // TIPO_ABATE
    ui::DBDateEdit *MerlokDBDateTimeEdit1, *MerlokDBDateTimeEdit2;
    ui::DBCheckBox *DBCheckBox4, *DBCheckBox1, *DBCheckBox5, *DBCheckRastreado,
        *DBCheckBoxEtiquetaCouro, *DBCheckDesconsideraDespesaAcessoria;
    ui::Panel *pnlTipoAbate, *PNL_ResponsavelAbate, *pnlCartaoAssinatura, *pnlOrdemRecebimento;
    ui::Panel* pnlNumeroMonitoramentoTac;  // the TAC number and its request button
    ui::Label *Label27, *lblFunrural, *lblCartaoAssinatura, *lblValidadeOc, *LbCar;
    TF_NegociacaoMercadoFuturo* MercadoFuturo;  // gbNegociacaoMercadoFuturo

    // Window state of the header.
    int vAssessorAnterior = 0;
    bool digita_comissao = false;
    db::Decimal v_aliquota_funrural;
    QString GuardaEntradaUF, GuardaSaidaUF;
    // The free-of-Funrural box's caption by the company's parameter, kept for a language change.
    const char* m_legendaLivre = "Funrural Livre";

    // The show sequence's part of the header (Funrural labels, freight, rancher on show).
    void Abre(bool utilizaValidade, bool utilizaOrdemRecebimento);
    // What Abre reads of the order's entities, to send ahead with the show's other reads.
    void AntecipaAbertura(LeiturasAntecipadas& leituras);

    // The checks of leaving each editor.
    void DBEdit1Exit();
    void AtualizaComissaoAssessor();
    void DBEdit2Exit();
    void DBEdit3Enter();
    void DBEdit3Exit();
    void DBEdit7Exit();
    void DBEdit4Exit();
    void DBEdit6Exit();
    void DBEdt_ProcedenciaExit();
    void DBEDT_ResponsavelAbateExit();
    void cxDBRadioGroup1Click();
    void MerlokDBRadioGroup1Click();
    void AtualizaResponsavelAbate(const QString& TipoAbate);
    void atualizaAliquotaFunrural();
    // The Funrural discount of a lot-price line (for the lot prices).
    db::Decimal CalculaDescontoFunrural(const db::Decimal& total, const db::Decimal& atual);
    // ID_ENTIDADE of the entity with the code (0 when none), as Q_Entidade reads it.
    qint64 AtivaEntidade(qint64 CodigoEntidade);
    // The rancher is related to the "Proprietario" type (on show: shows the name or warns).
    void PecuaristaNaAbertura();

  private:
    void liga();
    void pesquisa5(ui::DBEdit* editor, const QString& sql, int colunaResultado, bool texto = false);
    void pesquisaFuncionario();
    qint64 tipoEntidade(const char* coluna);
    bool ehDoTipo(qint64 idEntidade, const char* tipo);
    std::optional<detalhe::FunruralPecuarista> funruralPecuarista(qint64 idEntidade,
                                                                  QString* previdencia = nullptr);
    void garanteEdicao();
    bool editando() const;
    db::Field& campo(const char* nome) const;

    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TF_OrdemCompraCabecalho> m_ui;
    db::Query Q_Entidade, Q_Tipo_Entidade, Q_PropriedadeRural, Q_RetornaKM;
    // While the header opens, the rancher's Funrural data is read once for its two uses.
    bool m_abrindo = false;
    std::optional<std::pair<qint64, std::optional<detalhe::FunruralPecuarista>>> m_funruralLido;
};

}  // namespace korva::orders
