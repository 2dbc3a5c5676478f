#pragma once
// The modality window's layout as data. A layout pass is a plain function from the previous
// screen state and the record to the next screen state, the record writes it makes and the
// window operations it asks for; the window applies what it returns. Whatever a pass does
// not set keeps the value the previous pass (of any bank) left, so the previous state is an
// explicit argument and a test can state it.
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace korva::modalidades {

// One control as the passes left it. An unset member means "as designed": every panel, tab
// sheet and sub-page visible and enabled, its caption the one of the layout file.
struct EstadoControle {
    std::optional<bool> visivel;  // a control's visibility; for a tab sheet, its tab's
    std::optional<bool> habilitado;
    std::optional<QString> legenda;
    std::optional<QString> paginaAtiva;  // a page control: the object name of its active sheet
    std::optional<bool> editavel;  // an edit, memo or choice: editable (window colour, reached by
                                   // Tab) or read-only (menu colour, skipped by Tab)
    std::optional<int> tamanhoMaximo;  // an edit: the most characters it takes
    QMap<int, bool> itens;             // an option group: enabled state of items, by index

    bool operator==(const EstadoControle&) const = default;
};

// The screen state, control by control (object names as in the window's layout files).
class EstadoTela {
  public:
    // The design-time state of a control that does not start visible and enabled.
    static EstadoTela projeto();

    bool visivel(const QString& controle) const;
    bool habilitado(const QString& controle) const;
    std::optional<QString> legenda(const QString& controle) const;
    std::optional<QString> paginaAtiva(const QString& controlePaginas) const;
    bool editavel(const QString& controle) const;

    void mostra(const QString& controle, bool visivel = true);
    void esconde(const QString& controle) { mostra(controle, false); }
    void habilita(const QString& controle, bool habilitado = true);
    void desabilita(const QString& controle) { habilita(controle, false); }
    void legenda(const QString& controle, const QString& texto);
    // The caption goes back to the one of the layout (or of the page that made the control).
    void esqueceLegenda(const QString& controle);
    void ativa(const QString& controlePaginas, const QString& pagina);
    void editavel(const QString& controle, bool editavel);
    std::optional<int> tamanhoMaximo(const QString& controle) const;
    void limitaTamanho(const QString& controle, int caracteres);
    // One item of an option group, by its index (0 = the first option).
    bool itemHabilitado(const QString& grupo, int indice) const;
    void habilitaItem(const QString& grupo, int indice, bool habilitado = true);

    // Controls whose state was set at least once, for the window to apply.
    QStringList controles() const { return m_controles.keys(); }
    const EstadoControle* controle(const QString& nome) const;

    bool operator==(const EstadoTela&) const = default;

  private:
    QHash<QString, EstadoControle> m_controles;
};

// The record as a pass reads and writes it: the modality row's columns by upper-case name.
// A null column is an invalid QVariant; "empty" in the rules means null or the empty text.
struct RegistroModalidade {
    QVariantMap campos;
    bool inserindo = false;

    QVariant valor(const QString& coluna) const { return campos.value(coluna); }
    bool vazio(const QString& coluna) const;
    // Number columns read a null as 0.
    qlonglong numero(const QString& coluna) const;
    QString texto(const QString& coluna) const;
};

// What a pass reads besides the record.
struct EntradaLayout {
    EstadoTela anterior;
    RegistroModalidade registro;
    QString leiautePagfor;  // the paying bank's remittance layout ("CNAB 240" or other)
    QVariantMap titulo;     // the payable title's row (supplier, favoured party, company)
    std::optional<QVariantMap> empresa;  // the title's company (CGC, RAZAO_SOCIAL, TIPO_PESSOA)
    // A showing that may change nothing (closed entry invoice, no update right): the pass
    // still lays the screen out but writes nothing into the record.
    bool somenteLeitura = false;
    // The payment form the last new-record defaults of the list-driven bank pages saw; the
    // window keeps it between passes and empties it whenever a bank page is chosen.
    QString vModalidadePagamento;
    // Values of controls bound to no column that a pass reads, by object name: the item
    // index of a plain option group (the bills page's "Código de Barra" / "Linha Digitável"
    // choice), the text a combo shows.
    QVariantMap janela;
    // The title's supplier register row (CHAVE_PIX, TIPO_CHAVE) for the pages that default a
    // new PIX modality to the supplier's key; unset when the supplier has no row.
    std::optional<QVariantMap> fornecedor;
};

// A window operation a pass asks for, run by the window after applying the state, in order
// (e.g. "CarregaCamposBoleto", "ConfiguraEntradaCtaTri", "dbeFilialCitiBankExit").
struct Chamada {
    QString operacao;
    QString argumento;
    bool operator==(const Chamada&) const = default;
};

struct SaidaLayout {
    EstadoTela estado;
    RegistroModalidade registro;                // the record after the writes
    QList<QPair<QString, QVariant>> gravacoes;  // the writes, in order
    QList<Chamada> chamadas;
    QString vModalidadePagamento;  // the window's memory of the form, after the pass
};

// A step of a pass: the state being built and the record being written.
class PassoLayout {
  public:
    explicit PassoLayout(const EntradaLayout& entrada);

    const EntradaLayout& entrada() const { return m_entrada; }
    EstadoTela& tela() { return m_saida.estado; }
    const EstadoTela& tela() const { return m_saida.estado; }
    RegistroModalidade& registro() { return m_saida.registro; }
    const RegistroModalidade& registro() const { return m_saida.registro; }

    // Writes are skipped on a read-only showing (the record keeps what it holds).
    void grava(const QString& coluna, const QVariant& valor);
    void limpa(const QString& coluna) { grava(coluna, QString()); }
    void anula(const QString& coluna) { grava(coluna, QVariant()); }  // to null
    void modalidadeVista(const QString& forma) { m_saida.vModalidadePagamento = forma; }
    void chama(const QString& operacao, const QString& argumento = {});

    SaidaLayout resultado() const { return m_saida; }
    const SaidaLayout& saida() const { return m_saida; }

  private:
    const EntradaLayout& m_entrada;
    SaidaLayout m_saida;
};

}  // namespace korva::modalidades
