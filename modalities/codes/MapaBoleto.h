#pragma once
// The slip's field map and its grid. A bank keeps, per bar-code type and layout (bar code or
// typed line), which columns of the modality record are cut from which positions of the
// code; splitting an entered code fills those columns, and the grid lists them with their
// current values for the user to correct, until they are copied back into the record.
//
// The grid is held in memory as (description, column, value): nothing the record or the user
// holds is ever written into a statement. Every group of writes is worked out first and made
// whole or not at all: a refusal leaves the record as it was. Numbers are read and written
// without the workstation's locale (the ten digits 0000015075 of a value are 150.75 anywhere).
#include "modalities/codes/CodigoBoleto.h"
#include "modalities/codes/RegistroBoleto.h"

#include <QAbstractTableModel>
#include <QDate>
#include <functional>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace korva::modalidades {

// One row of the map (the view korva_fin.v_config_boleto).
struct LinhaConfigBoleto {
    std::optional<int> idTipoCodBar;  // a row without a type belongs to no map
    int tipo = 0;                     // the layout: 0 bar code, 1 typed line
    int ordem = 0;
    QString nomeCampo;
    QString descricao;
    int posicao = 0;  // first character of the piece, from 1
    int tamanho = 0;
};

// The map of one bar-code type and layout, in ORDEM. One column may take several pieces,
// joined in that order (the free field spread over the three blocks of a typed line).
struct MapaBoleto {
    std::vector<LinhaConfigBoleto> linhas;
    // The last position the map reaches (POSICAO + TAMANHO − 1 over its rows); 0 when empty.
    int posicaoMaxima() const;
};

// The map of a type and layout out of a plain list of rows.
MapaBoleto MapaDoTipo(const std::vector<LinhaConfigBoleto>& linhas, int idTipoCodBar,
                      LayoutBoleto layout);

// Where maps are read from.
class FonteMapaBoleto {
  public:
    virtual ~FonteMapaBoleto() = default;
    virtual MapaBoleto mapa(int idTipoCodBar, LayoutBoleto layout) = 0;
};

class FonteMapaLista : public FonteMapaBoleto {
  public:
    explicit FonteMapaLista(std::vector<LinhaConfigBoleto> linhas) : m_linhas(std::move(linhas)) {}
    MapaBoleto mapa(int idTipoCodBar, LayoutBoleto layout) override {
        return MapaDoTipo(m_linhas, idTipoCodBar, layout);
    }

  private:
    std::vector<LinhaConfigBoleto> m_linhas;
};

// The map read from the database (alias "Data_Base"), one statement a map, the type and
// layout bound as parameters. `origem` is the relation read: the view by default.
class FonteMapaBanco : public FonteMapaBoleto {
  public:
    explicit FonteMapaBanco(QString origem = QStringLiteral("korva_fin.v_config_boleto"));
    MapaBoleto mapa(int idTipoCodBar, LayoutBoleto layout) override;

  private:
    QString m_origem;
};

// --- Splitting, the grid's values, copying back -------------------------------------------

// The message of a code shorter than its map.
QString MensagemCodigoCurto(int posicaoMaxima, int tamanhoTexto);
// The message of a map column the record does not have.
QString MensagemCampoInexistente(const QString& nomeCampo);
// The message of a map row that starts before the code or takes no character.
QString MensagemPosicaoInvalida(const QString& nomeCampo, int posicao, int tamanho);
// The message of a map whose pieces give a text column more characters than it takes.
QString MensagemCampoExcede(const QString& nomeCampo, int tamanho, int largura);
// The message of a piece or grid value that is not a number for a number column.
QString MensagemNaoNumero(const QString& nomeCampo, const QString& valor);

// Cuts `texto` into the record's mapped columns. Refused, with nothing written: a text
// shorter than the map's last position, a column the record lacks, a piece or value a
// column cannot take, pieces that together overflow a text column's width. VALOR_DOCUMENTO is read
// in hundredths; a later piece of a number column is joined to the digits of its value so far.
std::optional<Recusa> SeparaCodBarraBoleto(const QString& texto, const MapaBoleto& mapa,
                                           RegistroBoleto& registro);
// The same, with the slip's bank (CODIGO_BANCO), value (VALOR_DOCUMENTO) and due date
// (DATA_VENCIMENTO_BOLETO, emptied when the code names none) written from `dados` in the same
// group, for the columns the record has and the map does not cut itself.
std::optional<Recusa> SeparaCodBarraBoleto(const QString& texto, const MapaBoleto& mapa,
                                           RegistroBoleto& registro,
                                           const std::optional<DadosCodBarraBoleto>& dados);

// One line of the grid.
struct CampoBoleto {
    QString descricao;
    QString nomeCampo;
    QString valor;
    bool operator==(const CampoBoleto&) const = default;
};

// The grid's lines of a map: its distinct (description, column) pairs in the map's order,
// each with the record's current value (a number without thousands and with at most two
// decimals, 0 when null; any other column its text). Refused when a column is missing.
std::variant<std::vector<CampoBoleto>, Recusa> CamposDoMapa(const MapaBoleto& mapa,
                                                            const RegistroBoleto& registro);

// Copies grid lines back into the record, all or none. Nothing happens unless the record is
// being edited or inserted. A number takes the module's format or a plain point ("150,75",
// "150.75"); an empty value empties the column.
std::optional<Recusa> CopiaCamposBoleto(const std::vector<CampoBoleto>& campos,
                                        RegistroBoleto& registro);

// --- The grid as the pages show it ----------------------------------------------------------

// Rows of DESCRICAO_CAMPO, VALOR_CAMPO and NOME_CAMPO; only the value is edited, no row is
// added. Closed (no rows, no fields shown) until it is filled.
class ModeloCamposBoleto : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Coluna { DESCRICAO_CAMPO = 0, VALOR_CAMPO = 1, NOME_CAMPO = 2 };
    using QAbstractTableModel::QAbstractTableModel;

    bool aberto() const { return m_aberto; }
    void abre(std::vector<CampoBoleto> campos);
    void fecha();
    const std::vector<CampoBoleto>& campos() const { return m_campos; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    bool m_aberto = false;
    std::vector<CampoBoleto> m_campos;
};

// The three operations of a slip page over the record, its map source and its grid.
class GradeBoleto {
  public:
    explicit GradeBoleto(FonteMapaBoleto& fonte) : m_fonte(fonte) {}
    void setDataReferencia(std::function<QDate()> data) { m_dataReferencia = std::move(data); }
    ModeloCamposBoleto& modelo() { return m_modelo; }

    // Splits the entered code by the map of the record's bar-code type (0 when it has none)
    // and the layout, then rebuilds the grid from that same map; an empty text or "!" does
    // nothing at all. The grid is rebuilt after a refusal too. A typed line as printed is
    // taken by its digits; a whole code whose check digits fail is refused before anything is
    // written; the slip's bank, value and due date come from the code itself (the due date's
    // factor read near the reference date, the title's issue date).
    std::optional<Recusa> SetarCodBarraBoleto(const QString& texto, LayoutBoleto layout,
                                              RegistroBoleto& registro);
    // Rebuilds the grid for the record's type and the layout; a record without a type leaves
    // the grid as it is, a map without rows closes it.
    std::optional<Recusa> CarregaCamposBoleto(LayoutBoleto layout, const RegistroBoleto& registro);
    // Copies the grid into the record: every line, or the line `linhaAtual`.
    std::optional<Recusa> SetaValorCampoBoleto(bool todosCampos, int linhaAtual,
                                               RegistroBoleto& registro);

  private:
    std::optional<Recusa> recarrega(const MapaBoleto& mapa, const RegistroBoleto& registro);
    FonteMapaBoleto& m_fonte;
    ModeloCamposBoleto m_modelo;
    std::function<QDate()> m_dataReferencia;
};

}  // namespace korva::modalidades
