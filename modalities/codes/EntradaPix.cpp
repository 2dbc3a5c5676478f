#include "modalities/codes/EntradaPix.h"

#include "modalities/codes/ChavePix.h"
#include "modalities/codes/FiltroChavePix.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace korva::modalidades {

namespace {

// Leaving the key field: the checks of its type, then the key in upper case. A refusal puts
// the focus back once the focus change is over.
class SaidaChavePix : public QObject {
  public:
    SaidaChavePix(QPlainTextEdit* campo, QComboBox* tipo, std::function<void(const Recusa&)> mostra)
        : QObject(campo), m_campo(campo), m_tipo(tipo), m_mostra(std::move(mostra)) {
        campo->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != m_campo || evento->type() != QEvent::FocusOut || m_refocando || !m_tipo)
            return false;
        // Another application taking the focus, or the window closing, is no leaving of the
        // field.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason ||
            !m_campo->window()->isVisible())
            return false;
        const auto recusa = ConfereChavePixNaSaida(m_tipo->currentIndex(), m_campo->toPlainText());
        if (recusa) {
            m_refocando = true;
            if (m_mostra) m_mostra(*recusa);
            QPointer<QPlainTextEdit> campo = m_campo;
            QTimer::singleShot(0, this, [this, campo] {
                if (campo) campo->setFocus(Qt::OtherFocusReason);
                m_refocando = false;
            });
            return false;
        }
        const QString gravada = ChavePixGravada(m_campo->toPlainText());
        if (gravada != m_campo->toPlainText()) m_campo->setPlainText(gravada);
        return false;
    }

  private:
    QPlainTextEdit* m_campo;
    QPointer<QComboBox> m_tipo;  // the window may destroy it before the key field
    std::function<void(const Recusa&)> m_mostra;
    bool m_refocando = false;
};

}  // namespace

const PaginaPix (&PaginasPix())[4] {
    static const PaginaPix paginas[4] = {
        {QStringLiteral("cxTipoChave"), QStringLiteral("memoChave"), true},
        {QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix"), false},
        {QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"),
         false},
        {QStringLiteral("ckb_Banrisul_tipo_chave_pix"), QStringLiteral("edt_Banrisul_chave_pix"),
         false},
    };
    return paginas;
}

int InstalaEntradaPix(QWidget* janela, std::function<void(const Recusa&)> mostra) {
    int instaladas = 0;
    if (!janela) return 0;
    for (const PaginaPix& p : PaginasPix()) {
        auto* tipo = janela->findChild<QComboBox*>(p.tipoChave);
        auto* chave = janela->findChild<QPlainTextEdit*>(p.chave);
        if (!tipo || !chave) continue;
        QPointer<QComboBox> t = tipo;
        new FiltroChavePix(chave, [t] { return t ? t->currentIndex() : tipo_chave::kNenhum; });
        new SaidaChavePix(chave, tipo, mostra);
        const bool esvazia = p.tipoEsvaziaChave;
        QObject::connect(tipo, &QComboBox::currentIndexChanged, chave, [chave, esvazia] {
            if (esvazia) chave->clear();
        });
        ++instaladas;
    }
    return instaladas;
}

bool ContaBanrisulEditavel(bool tipoHabilitado, int posicaoTipo) {
    return !tipoHabilitado || posicaoTipo < 0 || posicaoTipo == tipo_chave::kDadosBancarios;
}

std::optional<Recusa> ConfereSalvarPixBanrisul(const QString& codigoCompensacao,
                                               const QString& modalidadePagamento, int posicaoTipo,
                                               const QString& chave) {
    const bool pix = modalidadePagamento == QStringLiteral("45");
    if (codigoCompensacao == QStringLiteral("009") && !pix)
        return Recusa{kMsgSomentePix, TipoMensagem::Aviso};
    if (!pix) return std::nullopt;
    if (posicaoTipo < 0) return Recusa{kMsgTipoPixObrigatorio, TipoMensagem::Aviso};
    if (posicaoTipo != tipo_chave::kDadosBancarios && chave.trimmed().isEmpty())
        return Recusa{kMsgChavePixObrigatoria, TipoMensagem::Aviso};
    return std::nullopt;
}

}  // namespace korva::modalidades
