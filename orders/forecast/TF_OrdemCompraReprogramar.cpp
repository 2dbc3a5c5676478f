/*
 * Moves one order to new slaughter and shipping dates. The click validates the dates and the
 * order's state, asks for confirmation, reads the company's purchase-limit flag and runs the
 * stored procedure in a transaction. The rules themselves are in orders::ValidaReprogramacao; the
 * method of the same name here gathers their input and shows the refusal. The modal result becomes
 * mrOk only after the transaction has succeeded, while a refusal or an error leaves the dialog
 * open.
 */
#include "orders/forecast/TF_OrdemCompraReprogramar.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraReprogramar.h"

#include <QCoreApplication>

namespace korva::orders {

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(QWidget* AOwner, qint64 IdOrdemCompraGado)
    : frame::TF_Single_Form5(AOwner),
      m_ui(std::make_unique<Ui::TF_OrdemCompraReprogramar>()),
      FIDOrdemCompraGado(IdOrdemCompraGado) {
    setClassName(QStringLiteral("TF_OrdemCompraReprogramar"));
    setObjectName(QStringLiteral("F_OrdemCompraReprogramar"));
    setupLayout(*m_ui, ClientArea());
    edtDataAbate = m_ui->edtDataAbate;
    edtDataEmbarque = m_ui->edtDataEmbarque;
    btnReprogramar = AdicionaBotao(QStringLiteral("btnReprogramar"),
                                   QT_TRANSLATE_NOOP("TF_OrdemCompraReprogramar", "&Reprogramar"));
    btnReprogramar->OnClick = [this] { btnReprogramarClick(); };
    Q_ExecutaAlteracao.Name = QStringLiteral("Q_ExecutaAlteracao");
    // The text is set once here; each click binds its four parameters again before running it.
    Q_ExecutaAlteracao.SetSQL(QStringLiteral(
        "CALL "
        "korva_pec.pkg_ordem_compra_gado__atualiza_ordem_compra_reproc(CAST(:ID_ORDEM_COMPRA_GADO "
        "AS numeric), CAST(:DATA_ABATE AS timestamp), CAST(:DATA_EMBARQUE AS timestamp), "
        "CAST(:ATIVA_ALCADA_COMPRA AS numeric))"));
    // Kept as a function so that each validation asks for the date anew; a dialog left open past
    // midnight then judges by the new day.
    Hoje = [] { return frame::DataHoraServidor().date(); };
    resize(380, 150);
}

TF_OrdemCompraReprogramar::~TF_OrdemCompraReprogramar() = default;

// Runs the rules twice. The first pass sees the defaults for the order's side (slaughter not
// started, both flags 0), which refuse nothing, so it judges the typed dates alone and spares the
// query when they fail. The second pass judges everything and supplies the message.
bool TF_OrdemCompraReprogramar::ValidaReprogramacao() {
    DadosReprogramacao d;
    d.dataAbate = edtDataAbate->Date();
    d.dataEmbarque = edtDataEmbarque->Date();
    // The order's side is read only once the typed dates pass.
    if (orders::ValidaReprogramacao(d, Hoje).isEmpty()) {
        // A company without a parameter row still returns the order, with the acceptance flag at
        // 0, so its futures negotiation does not block the move. One slaughter record on one of
        // the order's lots is enough to count as started.
        Consulta c(QStringLiteral(R"(SELECT o.codigo_empresa,
       coalesce(p.aceite_negociacao_futura, 0) AS ACEITE_NEGOCIACAO_FUTURA,
       coalesce(o.negociacao_mercado_futuro, 0) AS NEGOCIACAO_MERCADO_FUTURO,
       coalesce(o.situacao_negociacao_m_futuro, 'P') AS SITUACAO_NEGOCIACAO_M_FUTURO,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                           JOIN korva_pec.registro_abate r ON r.id_lote_abate = l.id_lote_abate
                          WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado) THEN 1 ELSE 0 END
           AS ABATE_INICIADO
  FROM korva_pec.ordem_compra_gado o
  LEFT JOIN korva_pec.parametro_ordem_compra_gado p ON p.codigo_empresa = o.codigo_empresa
 WHERE o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
                   {{"ID_ORDEM_COMPRA_GADO", FIDOrdemCompraGado}});
        if (!c.vazia()) {
            d.abateIniciado = c["ABATE_INICIADO"].AsInteger() == 1;
            d.aceiteNegociacaoFutura = int(c["ACEITE_NEGOCIACAO_FUTURA"].AsInteger());
            d.negociacaoMercadoFuturo = int(c["NEGOCIACAO_MERCADO_FUTURO"].AsInteger());
            d.situacaoNegociacaoMFuturo = c["SITUACAO_NEGOCIACAO_M_FUTURO"].AsString();
        }
    }
    const QString msg = orders::ValidaReprogramacao(d, Hoje);
    if (msg.isEmpty()) return true;
    ui::MessageDlg(msg, ui::mtError, ui::mbOK);
    return false;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick() {
    if (!ValidaReprogramacao()) return;
    if (ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraReprogramar",
                                        "Deseja mover a ordem de compra para nova data informada?"),
            ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    try {
        // Read inside the try, so a failure of this query is reported like one of the procedure. A
        // missing order, parameter row or value gives 0.
        Consulta alcada(QStringLiteral(R"(SELECT coalesce(p.ativa_alcada_compra, 0) AS ATIVA
  FROM korva_pec.ordem_compra_gado o
  LEFT JOIN korva_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
 WHERE o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
                        {{"ID_ORDEM_COMPRA_GADO", FIDOrdemCompraGado}});
        // Both dates travel as midnight timestamps, without a time of day.
        DefineParametros(
            Q_ExecutaAlteracao,
            {{"ID_ORDEM_COMPRA_GADO", FIDOrdemCompraGado},
             {"DATA_ABATE", Dia(edtDataAbate->Date())},
             {"DATA_EMBARQUE", Dia(edtDataEmbarque->Date())},
             {"ATIVA_ALCADA_COMPRA", alcada.vazia() ? 0 : int(alcada["ATIVA"].AsInteger())}});
        // Committed when it succeeds, rolled back when it fails: a success shown is stored.
        frame::ExecutaEmTransacao(*Q_ExecutaAlteracao.database(),
                                  [&] { Q_ExecutaAlteracao.ExecSQL(); }, {});
    } catch (const db::Abort&) {
        // Stands before the general handler so that a silent abort passes on without the error box
        // below.
        throw;
    } catch (const std::exception& e) {
        // A database error carries its own text in message(); for other exceptions what() is read
        // as UTF-8.
        const QString texto = dynamic_cast<const db::Error*>(&e)
                                  ? static_cast<const db::Error&>(e).message()
                                  : QString::fromUtf8(e.what());
        ui::MessageDlg(
            QCoreApplication::translate("TF_OrdemCompraReprogramar",
                                        "Falha ao Reprogramar a Ordem de Compra!\rErro: %1")
                .arg(texto),
            ui::mtError, ui::mbOK);
        // Leaves without a modal result, so the user can correct the dates and try again.
        return;
    }
    SetModalResult(ui::mrOk);
    Close();
}

}  // namespace korva::orders
