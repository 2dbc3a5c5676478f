/*
 * Cuts an entered slip code into record columns by a table of positions, and carries the same
 * columns out to an editable grid and back. SetarCodBarraBoleto normalises and checks the code,
 * fetches the map and hands both to SeparaCodBarraBoleto; the grid is then rebuilt from the record
 * through CamposDoMapa, and SetaValorCampoBoleto sends the edited lines back through
 * CopiaCamposBoleto. Both directions first collect a list of Escrita and leave the writing to
 * escreveTodas, so checks made while collecting need no undoing. A refusal travels as a returned
 * Recusa, and nullopt means only that nothing was refused, not that something was written.
 */
#include "modalities/codes/MapaBoleto.h"

#include "platform/db/Dataset.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace korva::modalidades {

namespace {

using db::Decimal;

const QString kValorDocumento = QStringLiteral("VALOR_DOCUMENTO");

// Accepts the characters 0 to 9 alone, so a sign, a point, a blank or a digit of another script
// fails, and so does an empty text.
bool somenteDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A number "0.##": no thousands, at most two decimals, trailing zeros dropped.
Decimal ateDuasCasas(const Decimal& d) {
    // Taking the smaller scale keeps a value with fewer than two decimals from being widened
    // first: 150.7 stays at one decimal, while 150.756 is brought to two.
    return d.rescaled(std::min(d.scale(), 2)).normalized();
}

// The record's bar-code type; nullopt when the record has none.
std::optional<int> tipoCodBarDoRegistro(const RegistroBoleto& registro) {
    const QString coluna = QStringLiteral("ID_TIPO_CODBAR");
    if (!registro.tipo(coluna) || registro.nulo(coluna)) return std::nullopt;
    // At scale 0 the units are the whole number itself; decimals are dropped, so 3.9 gives 3.
    if (auto n = registro.numero(coluna)) return int(n->rescaled(0, db::Rounding::Down).units());
    bool ok = false;
    const int v = registro.texto(coluna).trimmed().toInt(&ok);
    // Text that is not a whole number counts as no type at all, the same answer as a null column.
    return ok ? std::optional<int>(v) : std::nullopt;
}

// A value worked out for a column, written later with the others.
struct Escrita {
    QString coluna;
    RegistroBoleto::Tipo tipo;
    std::optional<Decimal> numero;  // Numero columns; nullopt empties the column
    QString texto;                  // the other columns; empty empties the column
    // True once a piece has been stored. It tells the first piece, which sets the value, from a
    // later one, which is joined to it.
    bool preenchida = false;
};

// Writes every value, or none: on the first refusal the columns already written get their
// old values back.
std::optional<Recusa> escreveTodas(const std::vector<Escrita>& escritas, RegistroBoleto& registro) {
    // All old values are taken before the first write. If a column appears twice in the list, both
    // copies then hold its original value, and the order of restoring does not matter.
    std::vector<RegistroBoleto::Guardado> antes;
    antes.reserve(escritas.size());
    for (const Escrita& e : escritas) antes.push_back(registro.guarda(e.coluna));
    // Counts finished writes, so when a write throws this is also the index of the column that
    // refused.
    std::size_t feitas = 0;
    try {
        for (const Escrita& e : escritas) {
            if (e.tipo == RegistroBoleto::Tipo::Numero) {
                // A number column without a number is cleared, not set to zero.
                if (e.numero)
                    registro.atribuiNumero(e.coluna, *e.numero);
                else
                    registro.limpa(e.coluna);
            } else if (e.texto.isEmpty()) {
                registro.limpa(e.coluna);
            } else {
                registro.atribuiTexto(e.coluna, e.texto);
            }
            ++feitas;
        }
    } catch (const db::Error& erro) {
        // The bound includes the column whose write threw, as it may have been changed before the
        // error. With three columns and a throw on the second, feitas is 1 and columns 0 and 1 are
        // restored.
        for (std::size_t i = 0; i <= feitas && i < escritas.size(); ++i)
            registro.devolve(escritas[i].coluna, antes[i]);
        return Recusa{erro.message()};
    }
    return std::nullopt;
}

}  // namespace

int MapaBoleto::posicaoMaxima() const {
    int maxima = 0;
    // Positions count from 1, hence the minus one: a row at position 10 with 5 characters ends at
    // 14.
    for (const auto& l : linhas) maxima = std::max(maxima, l.posicao + l.tamanho - 1);
    return maxima;
}

MapaBoleto MapaDoTipo(const std::vector<LinhaConfigBoleto>& linhas, int idTipoCodBar,
                      LayoutBoleto layout) {
    MapaBoleto m;
    for (const auto& l : linhas)
        if (l.idTipoCodBar && *l.idTipoCodBar == idTipoCodBar && l.tipo == int(layout))
            m.linhas.push_back(l);
    // The sort must be stable: rows with the same ordem keep their order in the list, and that
    // order decides how the pieces of one column are joined.
    std::stable_sort(m.linhas.begin(), m.linhas.end(),
                     [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
    return m;
}

FonteMapaBanco::FonteMapaBanco(QString origem) : m_origem(std::move(origem)) {
    // The relation is written into the statement: a name of the code's, checked all the same.
    static const QRegularExpression kNome(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    // Accepts one name or two joined by a point, so "a.b" passes, while "a.b.c" or a name with a
    // blank makes the constructor throw. A relation name cannot be bound as a parameter the way
    // the type and layout are.
    if (!kNome.match(m_origem).hasMatch())
        throw db::Error(
            QCoreApplication::translate("MapaBoleto", "Origem do mapa de campos inválida: %1")
                .arg(m_origem));
}

MapaBoleto FonteMapaBanco::mapa(int idTipoCodBar, LayoutBoleto layout) {
    db::Query q;
    // The rows arrive already in the order the pieces are joined in, so no sort follows, unlike in
    // MapaDoTipo.
    q.SetSQL(QStringLiteral("SELECT /*PRG #6018 */ ordem, nome_campo, descricao, posicao, tamanho\n"
                            "  FROM %1\n"
                            " WHERE id_tipo_codbar = :ID_TIPO_CODBAR\n"
                            "   AND tipo = :TIPO\n"
                            " ORDER BY ordem")
                 .arg(m_origem));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(idTipoCodBar);
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(int(layout));
    q.Open();
    MapaBoleto m;
    m.linhas.reserve(std::size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        LinhaConfigBoleto l;
        // Type and layout are the same for every row by the WHERE clause, so they are filled from
        // the arguments instead of being selected.
        l.idTipoCodBar = idTipoCodBar;
        l.tipo = int(layout);
        l.ordem = int(q.FieldByName(QStringLiteral("ORDEM")).AsInteger());
        // The name is trimmed because it is later used to look up the record's column and to group
        // pieces; the description is only shown and compared, and stays as stored.
        l.nomeCampo = q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
        l.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        l.posicao = int(q.FieldByName(QStringLiteral("POSICAO")).AsInteger());
        l.tamanho = int(q.FieldByName(QStringLiteral("TAMANHO")).AsInteger());
        m.linhas.push_back(std::move(l));
    }
    q.Close();
    return m;
}

QString MensagemCodigoCurto(int posicaoMaxima, int tamanhoTexto) {
    return QCoreApplication::translate(
               "MapaBoleto",
               "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
               "parametrização desse banco!\rExistem campos parametrizados que vão até a posição "
               "%1 e o código de barras informado possui apenas %2 posições.")
        .arg(posicaoMaxima)
        .arg(tamanhoTexto);
}

QString MensagemCampoInexistente(const QString& nomeCampo) {
    return QCoreApplication::translate(
               "MapaBoleto",
               "Atenção! O campo \"%1\" da parametrização do Código de Barra deste banco não "
               "existe na modalidade de pagamento. Verifique o cadastro de Bancos!")
        .arg(nomeCampo);
}

QString MensagemPosicaoInvalida(const QString& nomeCampo, int posicao, int tamanho) {
    return QCoreApplication::translate(
               "MapaBoleto",
               "Atenção! O campo \"%1\" da parametrização do Código de Barra deste banco tem "
               "posição %2 e tamanho %3. Verifique o cadastro de Bancos!")
        .arg(nomeCampo)
        .arg(posicao)
        .arg(tamanho);
}

QString MensagemCampoExcede(const QString& nomeCampo, int tamanho, int largura) {
    return QCoreApplication::translate(
               "MapaBoleto",
               "Atenção! O campo \"%1\" da parametrização do Código de Barra deste banco recebe "
               "%2 caracteres e a modalidade de pagamento aceita no máximo %3. Verifique o "
               "cadastro de Bancos!")
        .arg(nomeCampo)
        .arg(tamanho)
        .arg(largura);
}

// Both texts go into a single arg call. With chained calls, a "%2" typed by the user inside the
// value would be taken for the second placeholder.
QString MensagemNaoNumero(const QString& nomeCampo, const QString& valor) {
    return QCoreApplication::translate(
               "MapaBoleto", "Atenção! O valor \"%1\" do campo %2 não é um número válido.")
        .arg(valor, nomeCampo);
}

std::optional<Recusa> SeparaCodBarraBoleto(const QString& texto, const MapaBoleto& mapa,
                                           RegistroBoleto& registro) {
    // Without slip data only the columns named in the map are written.
    return SeparaCodBarraBoleto(texto, mapa, registro, std::nullopt);
}

std::optional<Recusa> SeparaCodBarraBoleto(const QString& texto, const MapaBoleto& mapa,
                                           RegistroBoleto& registro,
                                           const std::optional<DadosCodBarraBoleto>& dados) {
    // An empty map also ends here, before the slip's own bank, value and due date are considered,
    // so none of them is written without a map.
    if (texto.isEmpty() || texto == u"!" || mapa.linhas.empty()) return std::nullopt;
    const int maxima = mapa.posicaoMaxima();
    // This must precede the cutting, since mid returns a shorter piece without complaint when the
    // text ends early. A row at 40 with 5 characters needs a text of at least 44.
    if (maxima > texto.size()) return Recusa{MensagemCodigoCurto(maxima, int(texto.size()))};

    std::vector<Escrita> escritas;
    // Holds positions in escritas and not pointers, because push_back may move the elements. The
    // capitals make two spellings of one column share an entry.
    std::map<QString, std::size_t> indice;  // by the column's name in capitals
    for (const auto& linha : mapa.linhas) {
        const auto tipo = registro.tipo(linha.nomeCampo);
        if (!tipo) return Recusa{MensagemCampoInexistente(linha.nomeCampo)};
        // Has to be tested before mid, which reads a negative length as "up to the end" and would
        // give the column the rest of the code.
        if (linha.posicao < 1 || linha.tamanho < 1)
            return Recusa{MensagemPosicaoInvalida(linha.nomeCampo, linha.posicao, linha.tamanho)};
        // Turns the position from 1 into an index from 0: position 38 with 10 characters is
        // mid(37, 10), the characters 38 to 47.
        const QString peca = texto.mid(linha.posicao - 1, linha.tamanho);
        const QString chave = linha.nomeCampo.toUpper();
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.emplace(chave, escritas.size()).first;
            escritas.push_back(Escrita{linha.nomeCampo, *tipo, std::nullopt, QString(), false});
        }
        // Taken after any push_back of this round and not kept for the next one, where the vector
        // may have moved.
        Escrita& e = escritas[it->second];
        if (e.tipo == RegistroBoleto::Tipo::Numero) {
            if (!somenteDigitos(peca)) return Recusa{MensagemNaoNumero(linha.nomeCampo, peca)};
            // A later piece is put after the printed value so far, not added to it: 12 followed by
            // "034" reads as 12034. Leading zeros of the first piece are lost in the value, those
            // of later pieces keep their place.
            const QString digitos =
                e.preenchida ? QString::fromStdString(ateDuasCasas(*e.numero).toString()) + peca
                             : peca;
            auto valor = Decimal::parse(digitos.toStdString());
            if (!valor) return Recusa{MensagemNaoNumero(linha.nomeCampo, digitos)};
            // Hundredths are read by moving the scale, without division or rounding: 15075 at
            // scale 0 becomes 15075 at scale 2, or 150.75. Only the first piece is shifted, as a
            // later one is joined to a value that already has its decimals.
            if (!e.preenchida && chave == kValorDocumento)
                valor = Decimal::fromUnits(valor->units(), valor->scale() + 2);
            e.numero = valor;
        } else {
            // The length is not judged here because another piece may still follow. Two pieces of
            // 10 for a column of 15 are refused after the loop, with 20 as the size.
            e.texto = e.preenchida ? e.texto + peca : peca;
        }
        e.preenchida = true;
    }
    // A map that gives a column more than it takes is the bank register's fault: named, and
    // nothing is cut.
    for (const Escrita& e : escritas)
        if (e.tipo != RegistroBoleto::Tipo::Numero)
            if (const auto largura = registro.largura(e.coluna);
                largura && e.texto.size() > *largura)
                return Recusa{MensagemCampoExcede(e.coluna, int(e.texto.size()), *largura)};
    // The slip's own bank, value and due date, where the map cuts none of them.
    if (dados) {
        // Skips a column the record lacks without refusing, unlike a column named by the map. A
        // column already in indice keeps what the map cut. Of numero and txt, escreveTodas uses
        // the one that suits the column's type.
        auto poe = [&](const QString& coluna, std::optional<Decimal> numero, const QString& txt) {
            const auto tipo = registro.tipo(coluna);
            if (!tipo || indice.count(coluna.toUpper())) return;
            escritas.push_back(Escrita{coluna, *tipo, numero, txt, true});
        };
        poe(QStringLiteral("CODIGO_BANCO"), Decimal::fromInt(dados->banco), QString());
        poe(kValorDocumento, dados->valor, QString());
        // The empty text for an invalid date makes escreveTodas clear the column, so the due date
        // of a code entered earlier does not remain.
        poe(QStringLiteral("DATA_VENCIMENTO_BOLETO"), std::nullopt,
            dados->vencimento.isValid() ? dados->vencimento.toString(QStringLiteral("dd/MM/yyyy"))
                                        : QString());
    }
    // The first write to the record happens here; every refusal above returns with it untouched.
    return escreveTodas(escritas, registro);
}

std::variant<std::vector<CampoBoleto>, Recusa> CamposDoMapa(const MapaBoleto& mapa,
                                                            const RegistroBoleto& registro) {
    std::vector<CampoBoleto> campos;
    for (const auto& linha : mapa.linhas) {
        // Several pieces of one column under one description make a single line. The same column
        // under two descriptions makes two lines with the same value.
        const bool repetido = std::any_of(campos.begin(), campos.end(), [&](const auto& c) {
            return c.descricao == linha.descricao &&
                   c.nomeCampo.compare(linha.nomeCampo, Qt::CaseInsensitive) == 0;
        });
        if (repetido) continue;
        const auto tipo = registro.tipo(linha.nomeCampo);
        if (!tipo) return Recusa{MensagemCampoInexistente(linha.nomeCampo)};
        QString valor;
        if (*tipo == RegistroBoleto::Tipo::Numero) {
            const auto n = registro.numero(linha.nomeCampo);
            // The text is made in the format that CopiaCamposBoleto parses back. A null number
            // shows as 0, so an unedited line copied back writes 0 and not null.
            valor = n ? ateDuasCasas(*n).toLocalString() : QStringLiteral("0");
        } else {
            valor = registro.texto(linha.nomeCampo);
        }
        campos.push_back(CampoBoleto{linha.descricao, linha.nomeCampo, valor});
    }
    return campos;
}

std::optional<Recusa> CopiaCamposBoleto(const std::vector<CampoBoleto>& campos,
                                        RegistroBoleto& registro) {
    // Returns the same nullopt as a successful copy, so the caller cannot tell the two apart.
    // SeparaCodBarraBoleto makes no such test of its own.
    if (!registro.emEdicao()) return std::nullopt;
    std::vector<Escrita> escritas;
    for (const auto& c : campos) {
        if (c.nomeCampo.trimmed().isEmpty()) continue;
        const auto tipo = registro.tipo(c.nomeCampo);
        if (!tipo) return Recusa{MensagemCampoInexistente(c.nomeCampo)};
        Escrita e{c.nomeCampo, *tipo, std::nullopt, QString(), true};
        if (*tipo == RegistroBoleto::Tipo::Numero) {
            // A blank value leaves numero empty, which clears the column; only a text that is
            // present and unreadable is refused.
            if (!c.valor.trimmed().isEmpty()) {
                e.numero = Decimal::parseLocal(c.valor);
                if (!e.numero) return Recusa{MensagemNaoNumero(c.nomeCampo, c.valor)};
            }
        } else {
            e.texto = c.valor;
        }
        // Lines are not merged by column: when two name the same one, both are written in order
        // and the last one stays.
        escritas.push_back(std::move(e));
    }
    return escreveTodas(escritas, registro);
}

// --- ModeloCamposBoleto ---------------------------------------------------------------------

void ModeloCamposBoleto::abre(std::vector<CampoBoleto> campos) {
    // The lines must change between the begin and end calls, so that attached views drop their old
    // indexes before reading the new rows.
    beginResetModel();
    m_campos = std::move(campos);
    m_aberto = true;
    endResetModel();
}

void ModeloCamposBoleto::fecha() {
    beginResetModel();
    m_campos.clear();
    m_aberto = false;
    endResetModel();
}

int ModeloCamposBoleto::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so Qt expects 0 for any valid parent.
    return parent.isValid() ? 0 : int(m_campos.size());
}

int ModeloCamposBoleto::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ModeloCamposBoleto::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_campos.size())) return {};
    // Display and edit roles give the same text, so an editor opens with exactly what the cell
    // shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const CampoBoleto& c = m_campos[std::size_t(index.row())];
    switch (index.column()) {
        case DESCRICAO_CAMPO:
            return c.descricao;
        case VALOR_CAMPO:
            return c.valor;
        case NOME_CAMPO:
            return c.nomeCampo;
        default:
            return {};
    }
}

QVariant ModeloCamposBoleto::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case DESCRICAO_CAMPO:
            return QStringLiteral("DESCRICAO_CAMPO");
        case VALOR_CAMPO:
            return QStringLiteral("VALOR_CAMPO");
        case NOME_CAMPO:
            return QStringLiteral("NOME_CAMPO");
        default:
            return {};
    }
}

Qt::ItemFlags ModeloCamposBoleto::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == VALOR_CAMPO) f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloCamposBoleto::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The column is tested again although flags already marks it, since setData can be called
    // directly without asking for the flags.
    if (!index.isValid() || index.column() != VALOR_CAMPO || role != Qt::EditRole ||
        index.row() >= int(m_campos.size()))
        return false;
    // The text is stored unchecked: "abc" in a number column is accepted here and refused only
    // when the lines are copied to the record.
    m_campos[std::size_t(index.row())].valor = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// --- GradeBoleto ----------------------------------------------------------------------------

std::optional<Recusa> GradeBoleto::recarrega(const MapaBoleto& mapa,
                                             const RegistroBoleto& registro) {
    if (mapa.linhas.empty()) {
        m_modelo.fecha();
        return std::nullopt;
    }
    auto campos = CamposDoMapa(mapa, registro);
    if (auto* recusa = std::get_if<Recusa>(&campos)) {
        // Closing on a refusal keeps lines of an earlier map from being shown, and later copied,
        // as if they belonged to this one.
        m_modelo.fecha();
        return *recusa;
    }
    m_modelo.abre(std::get<std::vector<CampoBoleto>>(std::move(campos)));
    return std::nullopt;
}

std::optional<Recusa> GradeBoleto::SetarCodBarraBoleto(const QString& entrada, LayoutBoleto layout,
                                                       RegistroBoleto& registro) {
    const QString texto = NormalizaCodigoBoleto(entrada, layout);
    if (texto.isEmpty() || texto == u"!") return std::nullopt;
    // A whole code whose check digits fail is never cut into the record.
    if (auto r = ConfereCodigoASeparar(texto, layout)) return r;
    const auto tipo = tipoCodBarDoRegistro(registro);
    const MapaBoleto mapa = m_fonte.mapa(tipo.value_or(0), layout);
    // Serves only to derive the slip's data. The cutting below uses texto, because the map's
    // positions refer to the layout as entered.
    const QString codBarra = layout == LayoutBoleto::LinhaDigitavel && texto.size() == 47
                                 ? CodBarraDoCodigoBoleto(texto, layout)
                                 : texto;
    const auto recusa = SeparaCodBarraBoleto(
        texto, mapa, registro,
        DadosDoCodBarraBoleto(codBarra, m_dataReferencia ? m_dataReferencia() : QDate()));
    // The grid shows the record as it now stands, refused or not; without a type it stays.
    if (tipo) {
        // A refusal from the split takes precedence over one from the grid. When only the grid
        // refuses, its refusal is returned although the record has already been written.
        const auto recusaGrade = recarrega(mapa, registro);
        if (!recusa) return recusaGrade;
    }
    return recusa;
}

std::optional<Recusa> GradeBoleto::CarregaCamposBoleto(LayoutBoleto layout,
                                                       const RegistroBoleto& registro) {
    const auto tipo = tipoCodBarDoRegistro(registro);
    if (!tipo) return std::nullopt;
    return recarrega(m_fonte.mapa(*tipo, layout), registro);
}

std::optional<Recusa> GradeBoleto::SetaValorCampoBoleto(bool todosCampos, int linhaAtual,
                                                        RegistroBoleto& registro) {
    if (!m_modelo.aberto() || m_modelo.campos().empty()) return std::nullopt;
    if (todosCampos) return CopiaCamposBoleto(m_modelo.campos(), registro);
    // A row outside the grid, such as -1 for no current row, copies nothing and is no refusal.
    if (linhaAtual < 0 || linhaAtual >= int(m_modelo.campos().size())) return std::nullopt;
    return CopiaCamposBoleto({m_modelo.campos()[std::size_t(linhaAtual)]}, registro);
}

}  // namespace korva::modalidades
