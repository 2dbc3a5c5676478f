/*
 * Shows an invoice's attachments in a read-only grid and opens the one whose file name is clicked.
 * The caller first calls Abre, which loads the rows, and can then look at the query before
 * deciding to show the window. A click takes the row's type and key, reads the content with them,
 * writes it to a temporary file and passes that to the desktop. Captions and column titles are set
 * again whenever the language changes.
 */
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/attachments/AnexoArquivo.h"
#include "payables/attachments/AnexoSql.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include <QCoreApplication>

namespace korva::payables {

namespace {

const ui::Traducao t("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(
    QWidget* owner)
    : frame::TF_Single_Form(owner),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    // The caption and the hint follow the language, also while the window is open.
    translated(t.contexto(),
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada",
                                 "Titulo Pagar Detalhe Anexos Nota Entrada"),
               [this](const QString& s) { SetCaption(s); });
    translated(t.contexto(),
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", "Sair da Tela"),
               [b = B_Sair](const QString& s) { b->SetHint(s); });
    setupLayout(*m_ui, ClientArea());
    cxGridAnexos = m_ui->cxGridAnexos;
    Q_NotaEntradaAnexos.Name = QStringLiteral("Q_NotaEntradaAnexos");
    Q_NotaEntradaAnexos.SetSQL(sql::NotaEntradaAnexos());
    DS_NotaEntradaAnexos.SetDataSet(&Q_NotaEntradaAnexos);
    cxGridAnexos->SetDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexos->SetReadOnly(true);
    // The column titles follow the language, also while the window is open.
    const auto colunas = [g = cxGridAnexos] {
        // The function runs again at each language change. Without clearing first, the three
        // columns would become six after one change.
        g->ClearColumns();
        g->AddColumn(QStringLiteral("ORIGEM"), t("Origem"));
        g->AddColumn(QStringLiteral("DESCRICAO"), t("Descrição"));
        g->AddColumn(QStringLiteral("NOME_ARQUIVO"), t("Arquivo"));
    };
    // The first call builds the columns for the current language; the registration only covers
    // later changes.
    colunas();
    onLanguageChange(colunas);
    cxGridAnexos->OnCellClick = [this](ui::GridColumn& c) {
        if (c.FieldName() == u"NOME_ARQUIVO") cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    };
    resize(640, 320);
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() {
    // The query and data source are members and are destroyed before the base window's controls,
    // so the grid is detached first and never points to a destroyed source.
    cxGridAnexos->SetDataSource(nullptr);
    DS_NotaEntradaAnexos.SetDataSet(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(qint64 notaEntrada) {
    // The list is closed before its parameter changes, so Abre can be called again for another
    // invoice and Open reads that invoice's rows.
    Q_NotaEntradaAnexos.Close();
    Q_NotaEntradaAnexos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(notaEntrada);
    Q_NotaEntradaAnexos.Open();
}

// The stored name is cleaned as the title's own attachments are, so it names a file of the
// private folder whatever it holds.
void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    // TIPO and ID_ANEXO must come from the same row, because the keys belong to two tables and may
    // coincide. With ID_ANEXO 15, "N" reads attachment 15 of the invoice table and "T" reads
    // attachment 15 of the title table.
    const auto anexo =
        LeAnexoNotaEntrada(Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString(),
                           Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).AsInteger());
    // The attachment may have been deleted since the list was read; the click then opens nothing.
    if (!anexo) return;
    AbreArquivo(GravaArquivoTemporario(anexo->nome, anexo->arquivo));
}

}  // namespace korva::payables
