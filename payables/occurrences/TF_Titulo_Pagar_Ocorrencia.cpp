/*
 * Sets up the small window that displays an observation, with its memo exposed so that the caller
 * can fill it before showing the window.
 */
#include "payables/occurrences/TF_Titulo_Pagar_Ocorrencia.h"

#include "ui_TF_Titulo_Pagar_Ocorrencia.h"

#include <QCoreApplication>

namespace korva::payables {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* owner)
    : frame::TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Ocorrencia>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Ocorrencia"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(QCoreApplication::translate("TCF_Titulo_Pagar_Ocorrencia", "Observação"));
    mObservacao = m_ui->mObservacao;
    resize(420, 240);
}

TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia() = default;

// The memo starts empty, so the caller must set its text afterwards; mObservacao is already
// assigned by the constructor.
void TF_Titulo_Pagar_Ocorrencia::FormCreate() {
    frame::TF_Single_Form5::FormCreate();
    mObservacao->SetLines({});
}

}  // namespace korva::payables
