/*
 * Closes or reopens the slaughter forecast of a production line for a day, through one button
 * whose meaning depends on vModo. The click checks the date, asks for confirmation, reads the
 * day's orders and, if they allow it, calls the matching database procedure in a transaction. A
 * refusal leaves through aviso, so Close is reached only after the procedure has succeeded. The
 * caller must set vDataAbate, vIdLinhaProducao and vModo before showing the dialog.
 */
#include "orders/forecast/TF_OrdemCompraFecharPrevisaoEscala.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/list/OrdemCompraRegras.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_OrdemCompraFecharPrevisaoEscala.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// The orders of the line and day: their situations, and whether a lot's schedule is closed.
const QString kOrdensDoDia = QStringLiteral(R"(SELECT btrim(o.situacao) AS SITUACAO,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                          WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado
                            AND l.data_fechamento IS NOT NULL) THEN 1 ELSE 0 END AS ESCALA_FECHADA
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric)
   AND o.data_abate >= CAST(:DATA_ABATE AS timestamp)
   AND o.data_abate < CAST(:DATA_ABATE AS timestamp) + interval '1 day'
   AND o.tipo_registro = 'C')");

// Does not return: db::abortSilently ends the running action after the message. The checks below
// rely on this and have no return of their own.
void aviso(const QString& texto) {
    ui::MessageDlg(texto, ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

}  // namespace

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner)
    : frame::TF_Single_Form5(owner),
      m_ui(std::make_unique<Ui::TF_OrdemCompraFecharPrevisaoEscala>()) {
    setClassName(QStringLiteral("TF_OrdemCompraFecharPrevisaoEscala"));
    setObjectName(QStringLiteral("F_OrdemCompraFecharPrevisaoEscala"));
    // The layout has to be built before the widget pointers are taken from m_ui.
    setupLayout(*m_ui, ClientArea());
    edtDataAbate = m_ui->edtDataAbate;
    btnFechar =
        AdicionaBotao(QStringLiteral("btnFechar"),
                      QT_TRANSLATE_NOOP("TF_OrdemCompraFecharPrevisaoEscala", "&Fechar Escala"));
    btnFechar->setFixedWidth(170);
    btnFechar->OnClick = [this] { btnFecharClick(); };
    // vModo still holds its default while the constructor runs. The texts are therefore taken from
    // the mode inside this callback, where a later language change finds the mode the caller has
    // set.
    onLanguageChange([this] {
        const TextoBotao t = BotaoPrevisao(vModo == Modo::Fechar ? QStringLiteral("P") : QString());
        btnFechar->SetCaption(t.caption);
        btnFechar->SetHint(t.hint);
    });
    resize(360, 120);
}

TF_OrdemCompraFecharPrevisaoEscala::~TF_OrdemCompraFecharPrevisaoEscala() = default;

void TF_OrdemCompraFecharPrevisaoEscala::FormShow() {
    TF_Single_Form5::FormShow();
    edtDataAbate->SetDate(vDataAbate.date());
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick() {
    // The date in the field counts from here on, not vDataAbate, which only fills the field at
    // first.
    const QDate dia = edtDataAbate->Date();
    if (!dia.isValid())
        aviso(QCoreApplication::translate("TF_OrdemCompraFecharPrevisaoEscala",
                                          "É Necessário informar a Data do Abate!"));
    const bool fechar = vModo == Modo::Fechar;
    if (ui::MessageDlg(
            fechar ? QCoreApplication::translate("TF_OrdemCompraFecharPrevisaoEscala",
                                                 "Deseja Fechar a Previsão da Escala de Abate?")
                   : QCoreApplication::translate("TF_OrdemCompraFecharPrevisaoEscala",
                                                 "Deseja Reabrir a Previsão da Escala de Abate?"),
            ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Dia gives midnight and the statement takes everything before the next midnight, so an order
    // at 14:30 of the chosen day is included. Reading after the confirmation means the situations
    // are those found once the user has answered.
    Consulta ordens(kOrdensDoDia,
                    {{"ID_LINHA_PRODUCAO", vIdLinhaProducao}, {"DATA_ABATE", Dia(dia)}});
    db::Query& q = *ordens.q;
    if (fechar) {
        if (q.IsEmpty())
            aviso(QCoreApplication::translate(
                "TF_OrdemCompraFecharPrevisaoEscala",
                "Não possui ordem de compra para esta data informada!"));
        // One order in any other situation refuses the whole day: with AP, FE and a third order
        // outside the four codes, nothing is closed. The statement trims the situation, so padding
        // blanks do not disturb the comparison.
        for (q.First(); !q.Eof(); q.Next()) {
            const QString s = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (s != u"AP" && s != u"FE" && s != u"RE" && s != u"CA")
                aviso(QCoreApplication::translate(
                    "TF_OrdemCompraFecharPrevisaoEscala",
                    "É Necessário que todas as Ordens de Compra estejam fechadas, "
                    "aprovadas ou recebidas! "));
        }
        executa(QStringLiteral("fechar_previsao_escala"));
    } else {
        // One closed lot on one order is enough to keep the forecast closed. With no orders the
        // loop does nothing and the test after it refuses.
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("ESCALA_FECHADA")).AsInteger() == 1)
                aviso(QCoreApplication::translate(
                    "TF_OrdemCompraFecharPrevisaoEscala",
                    "Não é permitido reabrir a previsão de abate, pois a escala "
                    "já está fechada! "));
        if (q.IsEmpty())
            aviso(QCoreApplication::translate(
                "TF_OrdemCompraFecharPrevisaoEscala",
                "Não possui ordem de compra para esta data informada!"));
        executa(QStringLiteral("reabrir_previsao_escala"));
    }
    Close();
}

// A procedure name cannot be a bound parameter, so it is put into the text. The callers pass fixed
// literals; keep it so, and bind values as parameters.
void TF_OrdemCompraFecharPrevisaoEscala::executa(const QString& procedimento) {
    db::Query q;
    q.SetSQL(QStringLiteral("CALL korva_pec.pkg_escala_ordem_compra__%1(CAST(:ID_LINHA_PRODUCAO AS "
                            "numeric), CAST(:DATA_ABATE AS timestamp))")
                 .arg(procedimento));
    DefineParametros(
        q, {{"ID_LINHA_PRODUCAO", vIdLinhaProducao}, {"DATA_ABATE", Dia(edtDataAbate->Date())}});
    // A database error becomes a warning followed by the abort, so the dialog stays open with its
    // date.
    try {
        frame::ExecutaEmTransacao(*q.database(), [&] { q.ExecSQL(); }, {});
    } catch (const db::Error& e) {
        // The same prefix for both ways, as users know it.
        aviso(QCoreApplication::translate("TF_OrdemCompraFecharPrevisaoEscala",
                                          "Erro ao Fechar Escala: %1")
                  .arg(e.message()));
    }
}

}  // namespace korva::orders
