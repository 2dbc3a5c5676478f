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
    SetCaption(t("Titulo Pagar Detalhe Anexos Nota Entrada"));
    B_Sair->SetHint(t("Sair da Tela"));
    setupLayout(*m_ui, ClientArea());
    cxGridAnexos = m_ui->cxGridAnexos;
    Q_NotaEntradaAnexos.Name = QStringLiteral("Q_NotaEntradaAnexos");
    Q_NotaEntradaAnexos.SetSQL(sql::NotaEntradaAnexos());
    DS_NotaEntradaAnexos.SetDataSet(&Q_NotaEntradaAnexos);
    cxGridAnexos->SetDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->AddColumn(QStringLiteral("ORIGEM"), t("Origem"));
    cxGridAnexos->AddColumn(QStringLiteral("DESCRICAO"), t("Descrição"));
    cxGridAnexos->AddColumn(QStringLiteral("NOME_ARQUIVO"), t("Arquivo"));
    cxGridAnexos->OnCellClick = [this](ui::GridColumn& c) {
        if (c.FieldName() == u"NOME_ARQUIVO") cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    };
    resize(640, 320);
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() {
    cxGridAnexos->SetDataSource(nullptr);
    DS_NotaEntradaAnexos.SetDataSet(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(qint64 notaEntrada) {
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
    const auto anexo =
        LeAnexoNotaEntrada(Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString(),
                           Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).AsInteger());
    if (!anexo) return;
    AbreArquivo(GravaArquivoTemporario(anexo->nome, anexo->arquivo));
}

}  // namespace korva::payables
