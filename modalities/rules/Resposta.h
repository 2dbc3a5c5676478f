#pragma once
// What a change handler of the bank pages returns to the window: the screen state and record
// writes (as a layout step makes them), the messages to show, where the focus goes, whether
// the handler ends in a silent abort and whether the layout pass must run after it. The
// window applies the state, the writes and its calls in that order, shows the messages, moves
// the focus, then aborts or runs ConfiguraTelaModalidade.
#include "modalities/layout/EstadoTela.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korva::modalidades::regras {

// The box of a message: error, warning and information icons, or a plain message.
enum class TipoCaixa { Erro, Aviso, Informacao, Simples };

// A modal box with one OK button.
struct Mensagem {
    QString texto;
    TipoCaixa tipo = TipoCaixa::Erro;
    QString titulo;  // the box's caption; empty: the window's own
    bool operator==(const Mensagem&) const = default;
};

// What a handler reads: the screen as it stands, the record, the paying bank's layout and the
// title (`layout`), and whether the record is in edit or insert state (a read-only showing
// is neither).
struct EntradaRegra {
    EntradaLayout layout;
    bool editando = true;
};

struct RespostaRegra {
    SaidaLayout saida;
    QList<Mensagem> mensagens;
    QString foco;  // the control that takes the focus; empty: it stays
    bool aborta = false;
    bool passaLayout = false;
};

// Window operations a handler asks for, besides the layout pass (Chamada::operacao).
namespace chamada {
// Empties the text of an edit that no column binds; the argument names it.
inline const QString kLimpaTexto = QStringLiteral("LimpaTexto");
}  // namespace chamada

// Builds a response step by step on top of the input, as PassoLayout builds a pass.
class Regra {
  public:
    explicit Regra(const EntradaRegra& entrada) : m_entrada(entrada), m_passo(entrada.layout) {}

    const EntradaRegra& entrada() const { return m_entrada; }
    bool inserindo() const { return m_entrada.layout.registro.inserindo; }
    bool editando() const { return m_entrada.editando; }
    const RegistroModalidade& registro() const { return m_passo.registro(); }
    EstadoTela& tela() { return m_passo.tela(); }
    // A column of the title, by name in any case; invalid when the title lacks it.
    QVariant titulo(const QString& coluna) const;

    // Writes go into the record only while it is in edit or insert state: a read-only showing
    // keeps the row as it was read.
    void grava(const QString& coluna, const QVariant& valor) {
        if (editando()) m_passo.grava(coluna, valor);
    }
    void limpa(const QString& coluna) { grava(coluna, QString()); }
    void limpa(std::initializer_list<const char*> colunas);
    void chama(const QString& operacao, const QString& argumento = {}) {
        m_passo.chama(operacao, argumento);
    }
    void mostra(const QString& texto, TipoCaixa tipo, const QString& tituloCaixa = {}) {
        m_mensagens.append({texto, tipo, tituloCaixa});
    }
    void foca(const QString& controle) { m_foco = controle; }
    void aborta() { m_aborta = true; }
    void passaLayout() { m_passa = true; }

    RespostaRegra resultado() const;

  private:
    const EntradaRegra& m_entrada;
    PassoLayout m_passo;
    QList<Mensagem> m_mensagens;
    QString m_foco;
    bool m_aborta = false;
    bool m_passa = false;
};

// A payment form belongs to a list when the list's text contains the code; an empty code
// belongs to none ("01, 03, 05" holds "03").
bool FormaNaLista(const QString& forma, const QString& lista);

}  // namespace korva::modalidades::regras
