#include "orders/transitions/TF_OrdemCompraJustificativaPreco.h"

#include "platform/ui/Controls.h"
#include "ui_TF_OrdemCompraJustificativaPreco.h"

namespace korva::orders {

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(QWidget* owner)
    : frame::TF_Single_Form5(owner),
      m_ui(std::make_unique<Ui::TF_OrdemCompraJustificativaPreco>()) {
    setClassName(QStringLiteral("TF_OrdemCompraJustificativaPreco"));
    setObjectName(QStringLiteral("F_OrdemCompraJustificativaPreco"));
    setupLayout(*m_ui, ClientArea());
    MemoJustificativa = m_ui->MemoJustificativa;
    RetitulaBotao(B_Sair, QT_TRANSLATE_NOOP("TF_OrdemCompraJustificativaPreco", "&Confirmar"));
    bCancelar =
        AdicionaBotao(QStringLiteral("bCancelar"),
                      QT_TRANSLATE_NOOP("TF_OrdemCompraJustificativaPreco", "C&ancelar"),
                      QT_TRANSLATE_NOOP("TF_OrdemCompraJustificativaPreco", "Fechar a tela"));
    bCancelar->OnClick = [this] { bCancelarClick(); };
    // The exit confirms here; both captions are the layout's, in its language.
    resize(540, 300);
}

TF_OrdemCompraJustificativaPreco::~TF_OrdemCompraJustificativaPreco() = default;

void TF_OrdemCompraJustificativaPreco::B_SairClick() {
    Close();
}

void TF_OrdemCompraJustificativaPreco::bCancelarClick() {
    Close();
}

}  // namespace korva::orders
