#include "modalities/codes/EntradaBoleto.h"

#include "platform/db/Errors.h"
#include "platform/ui/Component.h"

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
        edit->setMaxLength(kTamanhoLinhaImpressa);
        edit->installEventFilter(this);
        // On a window of the kit the window sees keys first (Enter would move the focus on):
        // the edit's own key handler takes Enter there.
        if (auto* c = ui::Control::of(edit))
            c->OnKeyDown = [this](int& tecla, Qt::KeyboardModifiers) {
                if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && enter()) tecla = 0;
            };
    }

    bool sai() override {
        if (!m_contexto.registro || !m_contexto.grade) return true;
        const LayoutBoleto layout = m_contexto.layout(m_pagina);
        normaliza(layout);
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
            if (m_contexto.bancoDoCodigo)
                m_contexto.bancoDoCodigo(m_pagina, m_edit->text(), layout);
            if (auto r = m_contexto.grade->SetarCodBarraBoleto(m_edit->text(), layout,
                                                               *m_contexto.registro))
                return recusa(*r, m_pagina.editCodBar);
        }
        return true;
    }

    // Enter splits the code; false when it does nothing with it.
    bool enter() {
        if (!m_contexto.grade || !m_contexto.registro) return false;
        const LayoutBoleto layout = m_contexto.layout(m_pagina);
        normaliza(layout);
        if (!EnterSeparaCodigo(m_pagina, m_edit->text())) return false;
        if (m_contexto.bancoDoCodigo) m_contexto.bancoDoCodigo(m_pagina, m_edit->text(), layout);
        if (auto r =
                m_contexto.grade->SetarCodBarraBoleto(m_edit->text(), layout, *m_contexto.registro))
            if (m_contexto.mostra) m_contexto.mostra(*r);
        return true;
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo != m_edit) return false;
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && enter()) return true;
        } else if (evento->type() == QEvent::FocusOut && !m_refocando &&
                   static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
                   m_edit->window()->isVisible()) {
            sai();
        }
        return false;
    }

  private:
    // A typed line pasted as printed shows, and is checked, by its digits.
    void normaliza(LayoutBoleto layout) {
        const QString digitos = NormalizaCodigoBoleto(m_edit->text(), layout);
        if (digitos != m_edit->text()) m_edit->setText(digitos);
    }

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

namespace korva::modalidades {

namespace {

QLineEdit* edit(QWidget* janela, const QString& nome) {
    return janela ? janela->findChild<QLineEdit*>(nome) : nullptr;
}

class ContextoContasDaJanela : public QObject {
  public:
    ContextoContasDaJanela(QWidget* janela, ContextoContas c)
        : QObject(janela), contexto(std::move(c)) {}
    ContextoContas contexto;
};

// The exit of one edit of a bills-and-taxes page: the bar code (indice -1) or a block (0 to 3).
class SaidaContasCampo : public SaidaCampoCodigo {
  public:
    SaidaContasCampo(QLineEdit* e, QWidget* janela, const PaginaContas& p, ContextoContas& c,
                     int indice)
        : SaidaCampoCodigo(e),
          m_edit(e),
          m_janela(janela),
          m_pagina(p),
          m_contexto(c),
          m_indice(indice) {
        e->setMaxLength(indice < 0 ? 44 : 12);
        e->installEventFilter(this);
    }

    bool sai() override {
        if (!m_contexto.registro) return true;
        const QDate emissao = m_contexto.dataEmissao ? m_contexto.dataEmissao() : QDate();
        SaidaContas s;
        if (m_indice < 0) {
            s = SaiCodBarContas(m_pagina, m_edit->text(), emissao, *m_contexto.registro);
        } else {
            std::array<QString, 4> blocos;
            for (int i = 0; i < 4; ++i)
                if (auto* b = edit(m_janela, m_pagina.blocos[std::size_t(i)]))
                    blocos[std::size_t(i)] = b->text();
            s = SaiBlocoContas(m_pagina, m_contexto.layout(m_pagina), blocos, m_indice, emissao,
                               *m_contexto.registro);
        }
        if (s.recusa) {
            m_refocando = true;
            if (m_contexto.mostra) m_contexto.mostra(*s.recusa);
            QPointer<QWidget> alvo = m_janela ? m_janela->findChild<QWidget*>(s.foco) : nullptr;
            QTimer::singleShot(0, this, [this, alvo] {
                if (alvo) alvo->setFocus(Qt::OtherFocusReason);
                m_refocando = false;
            });
            return false;
        }
        if (s.vencimentoEditavel) mostraRegistro(*s.vencimentoEditavel);
        return true;
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == m_edit && evento->type() == QEvent::FocusOut && !m_refocando &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
            m_edit->window()->isVisible())
            sai();
        return false;
    }

  private:
    // The page's edits show what the record now holds (as their bindings would).
    void mostraRegistro(bool vencimentoEditavel) {
        RegistroBoleto& r = *m_contexto.registro;
        if (auto* e = edit(m_janela, m_pagina.editCodBar))
            e->setText(r.texto(QStringLiteral("CODIGO_BARRA_BOLETO")));
        for (int i = 0; i < 4; ++i)
            if (auto* b = edit(m_janela, m_pagina.blocos[std::size_t(i)]))
                b->setText(r.texto(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1)));
        if (auto* v = edit(m_janela, m_pagina.editValor))
            v->setText(r.texto(QStringLiteral("VALOR")));
        if (auto* d = edit(m_janela, m_pagina.editVencimento)) {
            d->setText(r.texto(QStringLiteral("DATA_VENCIMENTO_BOLETO")));
            d->setReadOnly(!vencimentoEditavel);
        }
    }

    QLineEdit* m_edit;
    QPointer<QWidget> m_janela;
    const PaginaContas& m_pagina;
    ContextoContas& m_contexto;
    int m_indice;
    bool m_refocando = false;
};

}  // namespace

int InstalaEntradaContas(QWidget* janela, ContextoContas contexto) {
    if (!janela) return 0;
    auto* dono = new ContextoContasDaJanela(janela, std::move(contexto));
    int instaladas = 0;
    for (const PaginaContas& p : PaginasContas()) {
        QLineEdit* codBar = edit(janela, p.editCodBar);
        if (!codBar) continue;
        new SaidaContasCampo(codBar, janela, p, dono->contexto, -1);
        for (int i = 0; i < 4; ++i)
            if (auto* b = edit(janela, p.blocos[std::size_t(i)]))
                new SaidaContasCampo(b, janela, p, dono->contexto, i);
        for (const QString& nome : {p.limpaCodBar, p.limpaLinha}) {
            auto* botao = janela->findChild<QAbstractButton*>(nome);
            const auto limpeza = LimpaContas(nome);
            if (!botao || !limpeza) continue;
            QPointer<QWidget> j = janela;
            QObject::connect(botao, &QAbstractButton::clicked, janela, [j, dono, l = *limpeza] {
                for (const QString& e : l.edits)
                    if (auto* w = edit(j, e)) w->clear();
                if (auto* f = edit(j, l.foco)) f->setFocus(Qt::OtherFocusReason);
                RegistroBoleto* r = dono->contexto.registro;
                if (r && r->emEdicao() && r->tipo(l.coluna)) r->limpa(l.coluna);
            });
        }
        ++instaladas;
    }
    return instaladas;
}

}  // namespace korva::modalidades
