/*
 * Lets the user pick the reason for a changed unit value and hands its key to the price line the
 * caller passed in. The constructor ties the query to the lookup, each showing reads the list
 * again, and OK notes the reason on the line before the inherited handler ends the dialog.
 */
#include "orders/lots/TF_OrdemCompraDetalheJustificativa.h"

#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraDetalheJustificativa.h"

namespace korva::orders {

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(db::Dataset& linhaPreco,
                                                                       QWidget* owner)
    : frame::TFilter5(owner),
      m_linha(linhaPreco),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheJustificativa>()) {
    setClassName(QStringLiteral("TF_OrdemCompraDetalheJustificativa"));
    setObjectName(QStringLiteral("F_OrdemCompraDetalheJustificativa"));
    Q_MotivoReclassificacao.Name = QStringLiteral("Q_MotivoReclassificacao");
    Q_MotivoReclassificacao.SetSQL(sql::MotivoReclassificacao);
    DS_MotivoReclassificacao = new db::DataSource(&Q_MotivoReclassificacao, this);
    DS_MotivoReclassificacao->setObjectName(QStringLiteral("DS_MotivoReclassificacao"));

    QWidget* area = ClientArea();
    setupLayout(*m_ui, area);
    Label1 = m_ui->Label1;
    DBLookupComboBox1 = m_ui->DBLookupComboBox1;
    DBLookupComboBox1->SetListSource(DS_MotivoReclassificacao);
    DBLookupComboBox1->SetKeyField(QStringLiteral("ID_MOTIVO_RECLASSIFICACAO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    resize(440, 150);
}

TF_OrdemCompraDetalheJustificativa::~TF_OrdemCompraDetalheJustificativa() = default;

void TF_OrdemCompraDetalheJustificativa::FormShow() {
    frame::TFilter5::FormShow();
    // Closed before opening so that a repeated showing reads the reasons again instead of keeping
    // the rows of an earlier one.
    Q_MotivoReclassificacao.Close();
    Q_MotivoReclassificacao.Open();
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click() {
    const QVariant motivo = DBLookupComboBox1->KeyValue();
    if (motivo.isNull() || !motivo.isValid()) {
        ui::MessageDlg(MsgInformeJustificativa, ui::mtError, ui::mbOK);
        return;
    }
    // Noted before the inherited click runs, so the reason is already in the line when ShowModal
    // returns to the post that is waiting for it.
    AnotaMotivoReclassificacao(m_linha, motivo);
    frame::TFilter5::SpeedButton2Click();
}

}  // namespace korva::orders
