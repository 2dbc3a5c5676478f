// The modality window: the code entry of its bank pages (the bills-and-taxes bar codes typed
// into the record being edited) and the serial bar-code reader, whose codes go to the field of
// the record's bank page and payment form.
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/routines/ControlRoutines.h"
#include "frame/routines/U_KORVA.h"
#include "modalities/codes/EntradaBoleto.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/RegistroBoleto.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QEvent>

namespace korva::modalidades {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// The record of the query bound at the moment: the title tab binds a query per showing, the
// code entry is installed once. Writes are skipped when there is no record to write (none
// bound, or a read-only showing), as the window's own writes are.
class RegistroDaJanela : public RegistroBoleto {
  public:
    using Atual = std::function<db::Dataset*(bool paraGravar)>;
    explicit RegistroDaJanela(Atual atual) : m_atual(std::move(atual)) {}

    bool emEdicao() const override {
        db::Dataset* ds = m_atual(true);
        return ds && RegistroDataset(*ds).emEdicao();
    }
    std::optional<Tipo> tipo(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).tipo(c) : std::nullopt;
    }
    bool nulo(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return !ds || RegistroDataset(*ds).nulo(c);
    }
    std::optional<db::Decimal> numero(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).numero(c) : std::nullopt;
    }
    QString texto(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).texto(c) : QString();
    }
    std::optional<int> largura(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).largura(c) : std::nullopt;
    }
    void limpa(const QString& c) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).limpa(c);
    }
    void atribuiNumero(const QString& c, const db::Decimal& v) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).atribuiNumero(c, v);
    }
    void atribuiTexto(const QString& c, const QString& v) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).atribuiTexto(c, v);
    }
    Guardado guarda(const QString& c) const override {
        db::Dataset* ds = m_atual(false);
        return ds ? RegistroDataset(*ds).guarda(c) : Guardado{};
    }
    void devolve(const QString& c, const Guardado& g) override {
        if (db::Dataset* ds = m_atual(true)) RegistroDataset(*ds).devolve(c, g);
    }

  private:
    Atual m_atual;
};

// The bills pages' bar-code edit is bound to CODIGO_BARRA_BOLETO, but its exit shows the
// record back in the page's edits before the binding writes what was typed: the code is put
// in the record first, so leaving the edit keeps it.
class CodigoAntesDaSaida : public QObject {
  public:
    CodigoAntesDaSaida(QLineEdit* edit, RegistroBoleto& registro)
        : QObject(edit), m_edit(edit), m_registro(registro) {
        edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == m_edit && evento->type() == QEvent::FocusOut && !m_edit->isReadOnly() &&
            m_registro.emEdicao() && m_registro.tipo(kColuna) &&
            m_registro.texto(kColuna) != m_edit->text()) {
            try {
                m_registro.atribuiTexto(kColuna, m_edit->text());
            } catch (const db::Error&) {
                // The exit that follows refuses the code with its own message.
            }
        }
        return false;
    }

  private:
    inline static const QString kColuna = QStringLiteral("CODIGO_BARRA_BOLETO");
    QLineEdit* m_edit;
    RegistroBoleto& m_registro;
};

}  // namespace

void Janela::mostraRecusa(const modalidades::Recusa& r) {
    ui::MessageBox(
        r.mensagem, Caption(),
        ui::MB_OK | (r.tipo == TipoMensagem::Erro ? ui::MB_ICONERROR : ui::MB_ICONWARNING));
}

void Janela::instalaEntradaCodigos() {
    m_registroCodigos = std::make_unique<RegistroDaJanela>([this](bool paraGravar) -> db::Dataset* {
        return paraGravar && SomenteLeitura() ? nullptr : MainTable;
    });
    ContextoContas contas;
    contas.registro = m_registroCodigos.get();
    contas.layout = [this](const PaginaContas& p) {
        auto* g = controle<ui::RadioGroupBase>(p.grupoLayout);
        return g && g->ItemIndex() == 1 ? LayoutBoleto::LinhaDigitavel : LayoutBoleto::CodigoBarra;
    };
    contas.dataEmissao = [this] { return titulo(QStringLiteral("DATA_EMISSAO")).toDate(); };
    contas.mostra = [this](const modalidades::Recusa& r) { mostraRecusa(r); };
    InstalaEntradaContas(this, std::move(contas));
    // Each page's layout choice opens the bar code or the typed line.
    for (const PaginaContas& p : PaginasContas())
        if (auto* g = controle<ui::RadioGroupBase>(p.grupoLayout))
            g->OnClick = [this, g] {
                configuraEntradaCtaTri(g->ItemIndex() == 0 ? QStringLiteral("B")
                                                           : QStringLiteral("L"));
            };
    // Installed after the exits, so it runs before them.
    for (const PaginaContas& p : PaginasContas())
        if (auto* e = controle<QLineEdit>(p.editCodBar))
            m_antesDaSaida.append(new CodigoAntesDaSaida(e, *m_registroCodigos));
}

void Janela::AbreLeitorCodBar() {
    std::optional<modalidades::Recusa> recusa;
    try {
        recusa = modalidades::AbreLeitorCodBar(
            ComPortLeitor,
            LeParametrosLeitor(frame::RetornaEmpresa(), frame::RetornaNomeEstacao()));
    } catch (const std::exception&) {
        ComPortLeitor.fecha();
        recusa = modalidades::Recusa{kMsgLeitorNaoAbriu};
    }
    // The window stays usable for typed codes.
    if (recusa) mostraRecusa(*recusa);
}

void Janela::ComDataPacketLeitorPacket(const QString& pacote) {
    // The port stays open between showings: a code read while no modality is shown has no
    // record to go to and is dropped, without a word.
    if (!MainTable || !Showing()) return;
    const QVariant banco = valor(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const auto destino = DestinoDoCodigoLido(
        banco.isNull() ? std::nullopt : std::optional<int>(banco.toInt()),
        texto(QStringLiteral("MODALIDADE_PAGAMENTO")), m_leiaute_pagfor, pacote);
    if (const auto* r = std::get_if<modalidades::Recusa>(&destino)) return mostraRecusa(*r);
    const auto* d = std::get_if<DestinoCodigoLido>(&destino);
    if (!d) return;
    // A bills page's code edit is bound to the record's bar code: the code read goes there
    // before the edit's exit shows the record back.
    const QString coluna = QStringLiteral("CODIGO_BARRA_BOLETO");
    for (const PaginaContas& p : PaginasContas())
        if (p.editCodBar == d->campo && m_registroCodigos->emEdicao() &&
            m_registroCodigos->tipo(coluna)) {
            try {
                m_registroCodigos->atribuiTexto(coluna, d->codigo);
            } catch (const db::Error&) {
                // The exit refuses the code with its own message.
            }
        }
    EntregaCodigoLido(this, *d);
}

}  // namespace korva::modalidades
