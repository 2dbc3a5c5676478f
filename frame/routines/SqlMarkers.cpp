#include "frame/routines/SqlMarkers.h"

#include "platform/db/SqlText.h"

namespace korva::frame {

namespace {

const QString kOrderBy = QStringLiteral("ORDER BY ");

// Lines of a text as a query takes a whole text: split at line breaks, a final line break
// making no empty line after it.
QStringList linhasDeTexto(const QString& texto) {
    if (texto.isEmpty()) return {};
    QStringList linhas = texto.split(u'\n');
    if (texto.endsWith(u'\n')) linhas.removeLast();
    return linhas;
}

// Keeps the lines before `posicao` (the line of an ORDER BY marker), when there is one.
QStringList cortaEm(const QStringList& sql, int posicao) {
    return posicao > 0 ? sql.mid(0, posicao) : sql;
}

Ordenacao comOrdem(QStringList sql, const QString& coluna, const QString& sufixo, Direcao direcao) {
    sql << MarcadorOrderBy << kOrderBy + coluna + sufixo;
    return {std::move(sql), coluna, direcao};
}

// The text from `inicio` to `fim` (exclusive), empty when that runs backwards or past the
// text.
QString trecho(const QString& texto, qsizetype inicio, qsizetype fim) {
    fim = qMin(fim, texto.size());
    return inicio < fim ? texto.mid(inicio, fim - inicio) : QString();
}

}  // namespace

// --- Markers ------------------------------------------------------------------------------

namespace {

// The lines (from 0) that carry the marker as a comment of the statement: a marker's text in
// a literal (a user's filter value) or inside another comment is no marker.
QList<int> linhasDoMarcador(const QStringList& sql, const QString& marcador) {
    QList<int> linhas;
    const QString texto = sql.join(u'\n');
    if (!texto.contains(marcador)) return linhas;
    for (qsizetype pos : db::sqlCommentPositions(texto, marcador))
        linhas << int(QStringView(texto).left(pos).count(u'\n'));
    return linhas;
}

}  // namespace

int LinhaMarcador(const QStringList& sql, const QString& marcador) {
    const QList<int> linhas = linhasDoMarcador(sql, marcador);
    return linhas.isEmpty() || linhas.last() == 0 ? 0 : linhas.last();
}

bool ContemMarcador(const QStringList& sql, const QString& marcador) {
    return !linhasDoMarcador(sql, marcador).isEmpty();
}

QString CampoCitado(const QString& nomeCampo) {
    QString nome = nomeCampo;
    nome.replace(u'"', QStringLiteral("\"\""));
    return u'"' + nome + u'"';
}

QString NomeColunaResultado(const QString& nomeCampo, const QStringList& colunasResultado) {
    if (colunasResultado.contains(nomeCampo)) return nomeCampo;
    QString encontrada;
    int vezes = 0;
    for (const QString& coluna : colunasResultado) {
        if (coluna.compare(nomeCampo, Qt::CaseInsensitive) == 0) {
            encontrada = coluna;
            ++vezes;
        }
    }
    return vezes == 1 ? encontrada : nomeCampo;
}

QStringList EnvolveSelect(const QStringList& sql) {
    QStringList envolvido{QStringLiteral("SELECT * FROM (")};
    envolvido << sql << QStringLiteral(") X");
    return envolvido;
}

// --- Title-click sorting ------------------------------------------------------------------

Ordenacao OrdenaPorMarcador(const QStringList& sql, const QString& nomeCampo) {
    const int ordem = LinhaMarcador(sql, MarcadorOrderBy);
    QStringList novo = cortaEm(sql, ordem);
    if (ordem == 0) novo << MarcadorWhere;
    return comOrdem(std::move(novo), CampoCitado(nomeCampo), QString(), Direcao::Ascendente);
}

Ordenacao OrdenaPorMarcadorWhere(const QStringList& sql, const QString& nomeCampo,
                                 Direcao direcao) {
    QStringList novo = cortaEm(sql, LinhaMarcador(sql, MarcadorOrderBy));
    if (!ContemMarcador(sql, MarcadorWhere)) novo << MarcadorWhere;
    QString sufixo;
    if (direcao == Direcao::Ascendente) sufixo = QStringLiteral(" ASC");
    if (direcao == Direcao::Descendente) sufixo = QStringLiteral(" DESC");
    return comOrdem(std::move(novo), CampoCitado(nomeCampo), sufixo,
                    direcao == Direcao::Descendente ? Direcao::Descendente : Direcao::Ascendente);
}

Direcao DirecaoCliqueCxGrid(bool indicadorAscendente) {
    return indicadorAscendente ? Direcao::Descendente : Direcao::Ascendente;
}

Ordenacao AlternaOrdenacao(const QStringList& sql, const QString& nomeCampo) {
    const QString coluna = CampoCitado(nomeCampo);
    const QString texto = SqlComoTexto(sql);
    const bool eraAscendente = texto.contains(kOrderBy + coluna + TagOrderAsc);

    const QList<qsizetype> posicoes = db::sqlCommentPositions(texto, MarcadorOrderBy);
    const qsizetype marcador = posicoes.isEmpty() ? -1 : posicoes.first();
    const QString base = marcador >= 0
                             ? texto.left(marcador)
                             : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    return eraAscendente ? comOrdem(linhasDeTexto(base), coluna, TagOrderDesc, Direcao::Descendente)
                         : comOrdem(linhasDeTexto(base), coluna, TagOrderAsc, Direcao::Ascendente);
}

Ordenacao OrdenaPesquisa(const QStringList& sql, const QString& nomeCampo) {
    return comOrdem(cortaEm(sql, LinhaMarcador(sql, MarcadorOrderBy)), CampoCitado(nomeCampo),
                    QString(), Direcao::Ascendente);
}

QString SqlComoTexto(const QStringList& sql) {
    QString texto;
    for (const QString& linha : sql) texto += linha + u'\n';
    return texto;
}

PartesSql SeparaWhereOrderBy(const QString& texto) {
    static const QString kWhere = QStringLiteral("where");
    static const QString kOrderByMinusculo = QStringLiteral("order by");
    // The keyword and the one character after it are skipped.
    const qsizetype saltoWhere = kWhere.size() + 1;
    const qsizetype saltoOrderBy = kOrderByMinusculo.size() + 1;

    const qsizetype fim = texto.endsWith(u'\n') ? texto.size() - 1 : texto.size();
    const qsizetype w = texto.indexOf(kWhere, 0, Qt::CaseInsensitive);
    const qsizetype o = texto.indexOf(kOrderByMinusculo, 0, Qt::CaseInsensitive);

    PartesSql partes;
    if (w >= 0) {
        partes.base = texto.left(w);
        partes.where = trecho(texto, w + saltoWhere, o >= 0 ? o : fim);
    } else if (o >= 0) {
        partes.base = texto.left(o);
    } else {
        partes.base = texto;
    }
    if (o >= 0) partes.orderBy = trecho(texto, o + saltoOrderBy, fim);
    return partes;
}

Ordenacao OrdenaPorColunaTexto(const QStringList& sql, const QString& nomeCampo) {
    const QString coluna = CampoCitado(nomeCampo);
    const QString texto = SqlComoTexto(sql);
    const PartesSql partes = SeparaWhereOrderBy(texto);

    QString novo = partes.base;
    if (!partes.where.isEmpty()) novo += QStringLiteral(" where ") + partes.where.trimmed();
    if (partes.orderBy == coluna) return {linhasDeTexto(novo), QString(), Direcao::Nenhuma};

    const bool eraAscendente = texto.contains(QStringLiteral(" order by ") + coluna + TagOrderAsc);
    const Direcao direcao = eraAscendente ? Direcao::Descendente : Direcao::Ascendente;
    novo += QStringLiteral(" order by ") + coluna + (eraAscendente ? TagOrderDesc : TagOrderAsc);
    return {linhasDeTexto(novo), coluna, direcao};
}

}  // namespace korva::frame
