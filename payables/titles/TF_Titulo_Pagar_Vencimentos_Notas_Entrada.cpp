/*
 * Shows the due dates of one entry invoice in a read-only grid. The constructor wires query, data
 * source and grid together once, and each showing of the window then runs the query for the key
 * held in pb_Sequencial_Nota_Entrada. The caller must therefore set that key before the window is
 * shown. The destructor undoes the wiring.
 */
#include "payables/titles/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "payables/titles/TituloRelacoesSql.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QCoreApplication>

namespace korva::payables {

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* owner)
    : frame::TF_Single_Form5(owner),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Vencimentos_Notas_Entrada>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(QCoreApplication::translate("TF_Titulo_Pagar_Vencimentos_Notas_Entrada",
                                           "Vencimentos da Nota de Entrada"));
    SetPosition(frame::poScreenCenter);
    Q_VencimentosNotaEntrada.Name = QStringLiteral("Q_VencimentosNotaEntrada");
    Q_VencimentosNotaEntrada.SetSQL(sql::VencimentosNotaEntrada());
    // Hooked to the opening and not done once here, so the formats are set again each time
    // FormShow reopens the query.
    Q_VencimentosNotaEntrada.AfterOpen.add(this, [this](db::Dataset&) {
        for (const char* n : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_VencimentosNotaEntrada.FieldByName(QString::fromLatin1(n)).DisplayFormat =
                QStringLiteral(",0.00");
        for (const char* n : {"DATA_EMISSAO", "DATA_VENCIMENTO"})
            Q_VencimentosNotaEntrada.FieldByName(QString::fromLatin1(n)).DisplayFormat =
                QStringLiteral("dd/mm/yyyy");
    });
    DS_VencimentosNotaEntrada.SetDataSet(&Q_VencimentosNotaEntrada);
    ui::DBGrid* g = m_ui->DBGrid1;
    g->SetDataSource(&DS_VencimentosNotaEntrada);
    g->SetReadOnly(true);
    // The column titles follow the language, also while the window is open.
    const auto colunas = [g] {
        static const std::pair<const char*, const char*> kColunas[] = {
            {"ORIGEM", "Origem"},
            {"CHAVE", "Chave"},
            {"CODIGO_ESPECIE", "Espécie"},
            {"NUMERO_TITULO", "Número Título"},
            {"DATA_EMISSAO", "Emissão"},
            {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR", "Valor"},
            {"VALOR_ABERTO", "Aberto"},
            {"VALOR_LIQUIDADO", "Liquidado"},
        };
        // A language change runs this again on a grid that already has its columns; without the
        // clearing, the nine would be added a second time.
        g->ClearColumns();
        for (const auto& [campo, titulo] : kColunas)
            g->AddColumn(QString::fromLatin1(campo),
                         QCoreApplication::translate("PaginaRelacoes", titulo));
    };
    colunas();
    onLanguageChange(colunas);
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
    // The query and the data source are members, destroyed before the base window, so grid,
    // handler and data source are detached while all of them still exist.
    m_ui->DBGrid1->SetDataSource(nullptr);
    Q_VencimentosNotaEntrada.AfterOpen.remove(this);
    DS_VencimentosNotaEntrada.SetDataSet(nullptr);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow() {
    frame::TF_Single_Form5::FormShow();
    // Closing first makes Open read again with the new key, so a window shown for a second invoice
    // does not keep the first one's rows.
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada.Open();
}

}  // namespace korva::payables
