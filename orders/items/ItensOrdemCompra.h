#pragma once
// The items of one purchase order, apart from any window: the item dataset with its update
// statements, the negotiated prices per species, and every rule an item save runs, in order.
// The item dialog and the items page edit the rows of `Q_Item_Ordem_Compra_Gado`; a refusal
// shows its message and aborts silently, leaving the row in edit.
//
// What the rules read of the order comes in `OrdemDoItem` (the order being edited, its own
// company), the purchase parameters of that company in `ParametrosItem`.
#include "orders/items/ItemRegras.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>
#include <optional>
#include <vector>

namespace korva::orders {

class EscritasJuntas;

struct OrdemDoItem {
    qint64 idOrdemCompraGado = 0;  // "Número Ordem Compra"
    int codigoEmpresa = 0;         // "Empresa" of the order
    QString uf;                    // state of the order's property
    QDate dataEmissao, dataAbate;  // "Data", "Data Abate"
    QString codigoAssessor;        // "Código Assessor"
    qint64 idPrecoOriginacao = 0;
    QString descricaoPrecoOriginacao;  // the price table valid on the order's date
    QString situacao;                  // "Situação"
    qint64 idModificaOc = 0;
    bool habilitaBotaoInclui = false;  // approved or received and still taking items
};

struct ParametrosItem {
    int validarCotaOc = 0;
    QString validarCotaMetodo;
    int cotaAbateDataDigitacao = 0;
    int informarPrecoTabelaOc = 0;
    int controleDesconto = 0;
    int validarEspecieNegociadaOc = 0;
    QString unidadeCompra = QStringLiteral("@");  // "A" is shown as "@"
    // The purchase parameters of a company (all 0 when it has none).
    static ParametrosItem Le(db::Database& db, int codigoEmpresa);
    static QString Sql();  // what Le reads, by :codigo_empresa
};

// Whether an existing item is locked: breed, species, average weight and commission stay.
bool ItemBloqueado(const OrdemDoItem& ordem, const ParametrosItem& p, bool editando);
// Whether the item needs a justification (an item added late, or one that has one).
bool ExigeJustificativa(const OrdemDoItem& ordem, bool inserindo, const QString& justificativa);

class ItensOrdemCompra {
  public:
    ItensOrdemCompra(db::Database& db, OrdemDoItem ordem, ParametrosItem parametros);
    ~ItensOrdemCompra();
    ItensOrdemCompra(const ItensOrdemCompra&) = delete;
    ItensOrdemCompra& operator=(const ItensOrdemCompra&) = delete;

    const OrdemDoItem& Ordem() const { return m_ordem; }
    // The order as it is now (a new order gets its number on its first save, the property
    // its state...); the rows already held keep theirs.
    void AtualizaOrdem(OrdemDoItem ordem) { m_ordem = std::move(ordem); }
    void AtualizaParametros(ParametrosItem p) { m_par = std::move(p); }
    const ParametrosItem& Parametros() const { return m_par; }
    db::Database& database() const { return m_db; }

    db::Query Q_Item_Ordem_Compra_Gado;
    db::UpdateSQL Upd_Item_Ordem_Compra;
    db::DataSource DS_Item_Ordem_Compra_Gado;
    db::Query QNegociacaoEspecie;
    db::UpdateSQL UpdateSQLNegociacaoEspecie;

    // Opens the items and the negotiated prices of the order.
    void Abre();

    // Set by the item dialog while its justification memo is shown.
    bool justificativaVisivel = false;
    // True while a lot is being released to invoicing (no justification asked then).
    bool liberandoFaturamento = false;

    // The commission setting of an assessor (by its entity code).
    TComissaoEspecie ComissaoEspecie(const QString& codigoAssessor) const;
    // The commission rate of a species in a commission type; db::Error with the Part's text
    // when the type has no rate for it.
    Decimal aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) const;

    // The items' commission rates after the assessor changed (`mudouAssessor`): only where
    // the items are locked (a modification of a closed order, or an approved one still taking
    // items), each rated by the new assessor's setting, 0 without commission by species. The
    // rates are the system's, past the item rules; they are written with the order's save.
    // False when nothing was rated.
    bool AtualizaComissaoAssessor(bool mudouAssessor);

    // Item changes stay in the dataset's cache until the order is saved. GravaPendentes
    // writes them inside the order's save transaction: the items first, then the discount
    // rows of the species that entered or left the order (GravaTabelaDesconto). Gravado
    // clears the cache once that transaction committed and writes the audit row of each item
    // that was written ("insert", "update" or "delete"); CancelaPendentes gives the changes
    // and their audit rows up. Given `juntas`, the discount rows' statements join it, to go
    // with the save's other writes that wait on nothing.
    void GravaPendentes();
    void GravaPendentes(EscritasJuntas& juntas);
    void GravaTabelaDesconto();
    void GravaTabelaDesconto(EscritasJuntas& juntas);
    void Gravado();
    void CancelaPendentes();
    bool Pendentes() const;

    // The order totals from the items the window holds, with the rates of the property's
    // state read from the server.
    TotaisOrdem CalculaTotais() const;

  private:
    void AfterOpen();
    void AfterInsert();
    void BeforePost();
    void BeforeDelete();
    void AfterPost();
    void ValidaPreco();
    void ValidaTotais() const;
    // The totals of the rows the window holds; with `atual`, the current row as posted.
    TotaisOrdem Totais(const ItemTotal* atual) const;
    void ValidaBloqueio();
    QDate DataCota() const;
    // The discount rows of species that entered the order, and of those that left it.
    void InsereTabelaDescontoEspecie(const std::vector<qint64>& especies, EscritasJuntas& juntas);
    void ExcluiTabelaDescontoEspecie(const std::vector<qint64>& especies, EscritasJuntas& juntas);

    db::Database& m_db;
    OrdemDoItem m_ordem;
    ParametrosItem m_par;
    std::vector<qint64> EspeciesDaJanela() const;
    // Species and item keys as stored when the items were last read or written.
    std::vector<qint64> m_especiesGravadas;
    std::vector<qint64> m_idsGravados;
    bool m_atualizandoComissao = false;
    // The audit text of the current item: species, heads, weight and value.
    QString TextoAuditoria() const;
    // The audit rows of the changes waiting for the order's save, one per item: its
    // operation and its text (an update and a delete tell the item as it was stored).
    struct AuditoriaItem {
        qint64 id = 0;
        QString acao, texto;
    };
    std::vector<AuditoriaItem> m_auditoria;
    QString m_textoAntes;  // the current item as it was before its edit
};

// A refused item save: the message (warning, or error icon) and the silent abort.
[[noreturn]] void RecusaItem(const QString& mensagem, bool erro = false);

}  // namespace korva::orders
