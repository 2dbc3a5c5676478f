#include "modalities/codes/EntradaBoleto.h"

#include "platform/db/Errors.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace korva::modalidades {

namespace {

class SaidaBoleto : public SaidaCampoCodigo {
  public:
    SaidaBoleto(QLineEdit* edit, QWidget* janela, const PaginaBoleto& p, ContextoBoleto& c)
        : SaidaCampoCodigo(edit), m_edit(edit), m_janela(janela), m_pagina(p), m_contexto(c) {
        edit->setMaxLength(47);
        edit->installEventFilter(this);
    }

    bool sai() override {
        if (!m_contexto.registro || !m_contexto.grade) return true;
        const LayoutBoleto layout = m_contexto.layout(m_pagina);
        const QString forma =
            m_contexto.modalidadePagamento ? m_contexto.modalidadePagamento() : QString();
        const SaidaCodBar s =
            SaiCodBarBoleto(m_pagina, m_edit->text(), layout, forma,
                            m_contexto.registro->texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
        if (s.recusa) return recusa(*s.recusa, s.foco);
        if (s.codBarraBoleto) {
            try {
                m_contexto.registro->atribuiTexto(QStringLiteral("CODIGO_BARRA_BOLETO"),
                                                  *s.codBarraBoleto);
            } catch (const db::Error& e) {
                return recusa(Recusa{e.message()}, m_pagina.editCodBar);
            }
        }
        if (s.separa) {
            if (auto r = m_contexto.grade->SetarCodBarraBoleto(m_edit->text(), layout,
                                                               *m_contexto.registro))
                return recusa(*r, m_pagina.editCodBar);
        }
        return true;
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != m_edit) return false;
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && m_contexto.grade &&
                m_contexto.registro && EnterSeparaCodigo(m_pagina, m_edit->text())) {
                if (auto r = m_contexto.grade->SetarCodBarraBoleto(
                        m_edit->text(), m_contexto.layout(m_pagina), *m_contexto.registro))
                    if (m_contexto.mostra) m_contexto.mostra(*r);
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut && !m_refocando &&
                   static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason) {
            sai();
        }
        return false;
    }

  private:
    bool recusa(const Recusa& r, const QString& foco) {
        m_refocando = true;
        if (m_contexto.mostra) m_contexto.mostra(r);
        QPointer<QWidget> alvo = m_janela ? m_janela->findChild<QWidget*>(foco) : nullptr;
        QTimer::singleShot(0, this, [this, alvo] {
            if (alvo) alvo->setFocus(Qt::OtherFocusReason);
            m_refocando = false;
        });
        return false;
    }

    QLineEdit* m_edit;
    QPointer<QWidget> m_janela;
    const PaginaBoleto& m_pagina;
    ContextoBoleto& m_contexto;
    bool m_refocando = false;
};

// The context lives as long as the window: one copy owned by it.
class ContextoDaJanela : public QObject {
  public:
    ContextoDaJanela(QWidget* janela, ContextoBoleto c) : QObject(janela), contexto(std::move(c)) {}
    ContextoBoleto contexto;
};

}  // namespace

int InstalaEntradaBoleto(QWidget* janela, ContextoBoleto contexto) {
    if (!janela) return 0;
    auto* dono = new ContextoDaJanela(janela, std::move(contexto));
    int instaladas = 0;
    for (const PaginaBoleto& p : PaginasBoleto()) {
        auto* edit = janela->findChild<QLineEdit*>(p.editCodBar);
        if (!edit) continue;
        new SaidaBoleto(edit, janela, p, dono->contexto);
        if (auto* limpa = janela->findChild<QAbstractButton*>(p.botaoLimpa)) {
            QObject::connect(limpa, &QAbstractButton::clicked, edit, [edit] {
                edit->clear();
                edit->setFocus(Qt::OtherFocusReason);
            });
        }
        ++instaladas;
    }
    return instaladas;
}

bool EntregaCodigoLido(QWidget* janela, const DestinoCodigoLido& destino) {
    auto* edit = janela ? janela->findChild<QLineEdit*>(destino.campo) : nullptr;
    if (!edit) return false;
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(destino.codigo);
    for (QObject* filho : edit->children())
        if (auto* saida = dynamic_cast<SaidaCampoCodigo*>(filho)) {
            saida->sai();
            break;
        }
    return true;
}

}  // namespace korva::modalidades
