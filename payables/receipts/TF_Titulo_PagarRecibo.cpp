// The receipt command of the payables list.
#include "frame/routines/U_KORVA.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/receipts/ReciboSql.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/db/Decimal.h"
#include "platform/db/Errors.h"
#include "platform/report/Report.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/DBGrid.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace korva::payables {

void TF_Titulo_Pagar::B_ReciboClick(bool doBotao) {
    db::Query& q = Q_TituloPagar;
    if (!q.Active() || q.IsEmpty()) return;
    const LayoutRecibo layout = LayoutDaConfiguracao(
        frame::BuscaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    // The selected rows, the current one among them.
    std::vector<int> linhas;
    for (const QModelIndex& i : DBGrid1->table()->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    std::sort(linhas.begin(), linhas.end());
    if (linhas.empty() || std::find(linhas.begin(), linhas.end(), q.RecNo() - 1) == linhas.end()) {
        ui::MessageDlg(MsgRecibo::SelecioneTitulos, ui::mtInformation, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        db::abortSilently();
    }
    frame::LimpaClausulaIn(0);
    for (int linha : linhas)
        q.withRow(linha, [&] {
            frame::InsereClausulaIn(
                0, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        });
    TF_Titulo_Pagar_DataPagamento& janela = *F_Titulo_Pagar_DataPagamento;
    const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    for (db::Query* e : {&janela.Q_Empresa_Report, &janela.Q_Firma}) {
        e->Close();
        e->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        e->Open();
    }
    if (layout == LayoutRecibo::C || layout == LayoutRecibo::D) {
        // The latest money payment of the current title, offered in the date window.
        db::Query ultima;
        ultima.SetSQL(sql::UltimaDataPagamento());
        ultima.ParamByName(QStringLiteral("CHAVE"))
            .SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        ultima.Open();
        if (ultima.Fields(0).IsNull()) {
            ui::MessageDlg(MsgRecibo::SemPagamentoData, ui::mtWarning, ui::mbOK);
            db::abortSilently();
        }
        janela.data_pagamento->SetDate(ultima.Fields(0).AsDate());
        if (janela.ShowModal() != ui::mrOk) return;
    }
    const auto mostra = [&] {
        std::unique_ptr<report::Report> relatorio = janela.Relatorio(layout);
        relatorio->DeviceType = doBotao ? report::Device::Screen : report::Device::Printer;
        report::TF_Preview preview(this);
        preview.Execute(*relatorio);
    };
    janela.AbreRecibo(layout);
    if (layout == LayoutRecibo::A) return mostra();
    // The first payee must have been paid something (layout D: on the chosen day).
    const QVariant primeiro =
        janela.Q_Recibo.IsEmpty()
            ? QVariant(0)
            : janela.Q_Recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    db::Query pagamento;
    if (layout == LayoutRecibo::C || layout == LayoutRecibo::D) {
        pagamento.SetSQL(sql::HistoricoPagamentoRecibo());
        pagamento.ParamByName(QStringLiteral("DATA")).SetValue(janela.DataRecibos());
    } else {
        pagamento.SetSQL(sql::Pagamento());
        pagamento.ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO"))
            .SetValue(janela.v_lista_valor_liquidado);
    }
    pagamento.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(primeiro);
    pagamento.Open();
    const db::Decimal pago = pagamento.IsEmpty()
                                 ? db::Decimal()
                                 : db::Decimal::fromFieldOr0(pagamento.FieldByName(
                                       layout == LayoutRecibo::C || layout == LayoutRecibo::D
                                           ? QStringLiteral("TOTAL_VALOR_LIQUIDO")
                                           : QStringLiteral("VALOR_PAGO")));
    if (!(db::Decimal() < pago)) {
        ui::MessageDlg(MsgSemPagamento(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()),
                       ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    mostra();
}

}  // namespace korva::payables
