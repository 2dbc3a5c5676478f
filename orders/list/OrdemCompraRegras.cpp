/*
 * Decides what the order list shows for an order's state and turns its stored Portuguese texts
 * into the active language, without a window or a database. A situation yields the whole set of
 * button states at once, while calendar texts are taken apart line by line, matched against fixed
 * labels and bands, and joined again. All translations share the list window's context, so a new
 * text has to be marked with that context to be found. Nothing is remembered between calls.
 */
#include "orders/list/OrdemCompraRegras.h"

#include "orders/Situacao.h"
#include "platform/db/ValoresTraduzidos.h"
#include "platform/ui/Atalhos.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// The texts below are the list window's own: they are translated in its context.
const ui::Traducao texto("TF_OrdemCompra");

}  // namespace

// Each known situation fills all four slots in the same order, so the caller can apply them by
// index. Where a step can be undone, its own slot becomes the undo button, with the ImageRetorna
// glyph and an undo hint.
std::optional<std::array<EstadoBotao, 4>> EstadosBotoes(const QString& s, bool aprovador) {
    const QString fechar = "ImageFechar", cancelar = "ImageCancelar", calcular = "ImageCalcular",
                  aprovar = "ImageAprovar", retorna = "ImageRetorna";
    const QString hFecha = texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fecha Ordem Compra")),
                  hCancela = texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Cancela Aprovação")),
                  hCalcula = texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Calcula Ordem Compra")),
                  hAprova = texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aprova Ordem Compra"));
    using E = EstadoBotao;
    namespace st = situacao;
    if (s == st::Pendente)
        return std::array<E, 4>{E{true, fechar, hFecha}, E{true, cancelar, hCancela},
                                E{false, calcular, hCalcula}, E{false, aprovar, hAprova}};
    // Approval is offered only to an approver; the same flag governs the undo of an approval
    // further down.
    if (s == st::Fechada)
        return std::array<E, 4>{
            E{true, retorna, texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Desfazer fechamento"))},
            E{false, cancelar, hCancela}, E{false, calcular, hCalcula},
            E{aprovador, aprovar, hAprova}};
    if (s == st::Cancelada)
        return std::array<E, 4>{
            E{false, fechar, hFecha},
            E{true, retorna, texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Desfazer cancelamento"))},
            E{false, calcular, hCalcula}, E{false, aprovar, hAprova}};
    // The calculation slot changes glyph and hint but leaves enabled as nullopt, so whatever set
    // the button earlier still decides whether it can be pressed.
    if (s == st::Calculada)
        return std::array<E, 4>{
            E{false, fechar, hFecha}, E{false, cancelar, hCancela},
            E{std::nullopt, retorna,
              texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Desfazer calculo de acerto"))},
            E{false, aprovar, hAprova}};
    if (s == st::Aprovada)
        return std::array<E, 4>{
            E{false, fechar, hFecha}, E{false, cancelar, hCancela}, E{false, calcular, hCalcula},
            E{aprovador, retorna,
              texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Desfazer aprovação"))}};
    if (s == st::Recebida)
        return std::array<E, 4>{E{false, fechar, hFecha}, E{false, cancelar, hCancela},
                                E{std::nullopt, calcular, hCalcula}, E{false, aprovar, hAprova}};
    // An unmatched situation gives no array at all, which is not the same as four disabled
    // buttons.
    return std::nullopt;
}

// Every value except "P", an empty one included, gets the reopening texts.
TextoBotao BotaoPrevisao(const QString& situacaoEscala) {
    if (situacaoEscala != u"P")
        return {texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "&Reabrir Previsão Abate")),
                texto(QT_TRANSLATE_NOOP("TF_OrdemCompra",
                                        "Reabrir previsão de Escala de Abate por linha"))};
    return {
        texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "&Fechar Previsão Abate")),
        texto(QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fechar previsão de Escala de Abate por linha"))};
}

// These source texts must stay equal to the ones the previdencia CASE in Lista() produces, or the
// description is shown untranslated.
QString TextoPrevidencia(const QString& descricao) {
    return db::ValorTraduzido(descricao, texto.contexto(),
                              {QT_TRANSLATE_NOOP("TF_OrdemCompra", "Contribuinte Individual"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Segurado Especial"),
                               QT_TRANSLATE_NOOP("TF_OrdemCompra", "Não Informado")});
}

QString TextoCalendarioTraduzido(const QString& calendario) {
    // A label starts the text or a line, or follows a paragraph's tag; a band's word is a
    // paragraph's whole text.
    static const char* const rotulos[] = {
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "O.C: Nº "),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Pec: "),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Ass: "),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Cabeças: "),
    };
    static const char* const faixas[] = {
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Liberado"),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Bloqueado"),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Em Análise"),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Não Solicitado"),
        QT_TRANSLATE_NOOP("TF_OrdemCompra", "Mercado Futuro"),
    };
    QStringList linhas = calendario.split(QStringLiteral("\r\n"));
    for (QString& l : linhas) {
        for (const char* r : rotulos) {
            const QString fonte = QString::fromUtf8(r);
            if (l.startsWith(fonte)) {
                l = texto(r) + l.mid(fonte.size());
                break;
            }
            // The label must follow the line's first tag directly. In <P align="left" >Pec:
            // ANA</P> that tag ends at index 16, so the first 17 characters stay, the 5 of "Pec: "
            // are swapped and the rest is kept. A label further along, inside a value, is left
            // alone.
            const int tag = l.indexOf(QStringLiteral(">") + fonte);
            if (l.startsWith(u'<') && tag >= 0 && l.indexOf(u'>') == tag) {
                l = l.left(tag + 1) + texto(r) + l.mid(tag + 1 + fonte.size());
                break;
            }
        }
        for (const char* f : faixas) {
            // With the brackets included, "Liberado" inside a rancher's name does not match.
            const QString palavra = QStringLiteral(">") + QString::fromUtf8(f) + u'<';
            if (l.contains(palavra)) l.replace(palavra, u'>' + texto(f) + u'<');
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

QString LinhasCalendarioInteiras(const QString& linhas, const QStringList& nomes) {
    QStringList r = linhas.split(u'\n');
    for (QString& l : r) {
        const qsizetype rotulo = l.indexOf(QStringLiteral(": "));
        const QString resto = rotulo < 0 ? QString() : l.mid(rotulo + 2);
        // An empty rest would count as the start of every name, so such lines are skipped.
        if (resto.trimmed().isEmpty()) continue;
        // "Pec: JOSE CARL" with "JOSE CARLOS LIMA" among the names becomes "Pec: JOSE CARLOS
        // LIMA". The first fitting name wins, so the order of the names matters.
        for (const QString& nome : nomes)
            if (nome.size() > resto.size() && nome.startsWith(resto)) {
                l = l.left(rotulo + 2) + nome;
                break;
            }
    }
    return r.join(u'\n');
}

}  // namespace korva::orders
