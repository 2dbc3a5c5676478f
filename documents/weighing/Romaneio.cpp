/*
 * Turns a configured layout name into a print routine and runs the text job behind each weighing
 * list. The small entry points pick a composer and its page width, and all of them end in
 * executaTrabalho, which opens the printer, composes, then shows the dialog or writes the file,
 * and closes. GeraArquivosRomaneioEmail drives the same entry points once per lot in file mode and
 * reads each result back into memory.
 */
#include "documents/weighing/Romaneio.h"

#include "documents/weighing/Composicao.h"
#include "frame/routines/U_KORVA.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace korva::documents {

using textprint::TRDprint;

// A null value becomes an empty string, matches no name and gives Padrao, as does LAYOUT_A. Case
// is ignored but spaces are not trimmed: "layout_g" gives G, "LAYOUT_G " gives Padrao.
LayoutRomaneio layoutRomaneio(const QVariant& configuracao) {
    const QString v = configuracao.toString().toUpper();
    static const std::pair<const char*, LayoutRomaneio> nomes[] = {
        {"LAYOUT_G", LayoutRomaneio::G}, {"LAYOUT_H", LayoutRomaneio::H},
        {"LAYOUT_I", LayoutRomaneio::I}, {"LAYOUT_J", LayoutRomaneio::J},
        {"LAYOUT_K", LayoutRomaneio::K}, {"LAYOUT_L", LayoutRomaneio::L},
        {"LAYOUT_M", LayoutRomaneio::M}, {"LAYOUT_N", LayoutRomaneio::N}};
    for (const auto& [nome, layout] : nomes)
        if (v == QLatin1String(nome)) return layout;
    return LayoutRomaneio::Padrao;
}

LayoutRomaneio LayoutRomaneioConfigurado() {
    return layoutRomaneio(frame::BuscaConfiguracao(QStringLiteral("layout_romaneio_ordem_compra")));
}

void executaTrabalho(const ContextoRomaneio& c, int colunas,
                     std::optional<textprint::TFonteTamanho> pitch,
                     const std::function<void(TRDprint&)>& compoe) {
    TRDprint proprio;
    TRDprint& p = c.Impressora ? *c.Impressora : proprio;
    // The geometry must be set before Abrir. On a caller's printer these settings stay after the
    // call, since nothing here restores them.
    p.TamanhoQteLinhas = 66;
    p.TamanhoQteColunas = colunas;
    p.TamanhoQteLPP = textprint::Seis;
    p.UsaGerenciadorImpr = true;
    if (pitch) p.FonteTamanhoPadrao = *pitch;
    // Opened outside the try, so Descartar runs only for a job that did open.
    p.Abrir();
    try {
        compoe(p);
        if (c.Imprimir)
            p.Setup();
        else
            p.gerarTXT(c.NomeArquivo);
    } catch (...) {
        p.Descartar();  // half a list must never reach the rancher
        throw;
    }
    p.Fechar();
}

namespace {

void lista(const ContextoRomaneio& c, FormaLista forma) {
    executaTrabalho(c, 90, std::nullopt, [&](TRDprint& p) { compoeLista(p, c, forma); });
}

void layoutG(const ContextoRomaneio& c, bool email) {
    executaTrabalho(c, 80, std::nullopt,
                    [&](TRDprint& p) { compoeLayoutG(p, c.IdLoteAbate, email); });
}

void romaneioAbate(const ContextoRomaneio& c, bool layoutJ) {
    executaTrabalho(c, 90, textprint::S12cpp,
                    [&](TRDprint& p) { compoeRomaneioAbate(p, c.IdLoteAbate, layoutJ); });
}

}  // namespace

void ImprimeRomaneioPadrao(const ContextoRomaneio& c) {
    lista(c, FormaLista::Padrao);
}
void ImprimeRomaneioLayoutK(const ContextoRomaneio& c) {
    lista(c, FormaLista::K);
}
void ImprimeRomaneioLayoutL(const ContextoRomaneio& c) {
    lista(c, FormaLista::L);
}
void ImprimeRomaneioEmail(const ContextoRomaneio& c) {
    lista(c, FormaLista::Email);
}
void ImprimeRomaneioLayoutG(const ContextoRomaneio& c) {
    layoutG(c, false);
}
void ImprimeRomaneioLayoutGEmail(const ContextoRomaneio& c) {
    layoutG(c, true);
}
void ImprimeRomaneioLayoutI(const ContextoRomaneio& c) {
    romaneioAbate(c, false);
}
void ImprimeRomaneioLayoutJ(const ContextoRomaneio& c) {
    romaneioAbate(c, true);
}

bool ImprimeRomaneio(LayoutRomaneio layout, const ContextoRomaneio& c) {
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added layout left unhandled here.
    switch (layout) {
        case LayoutRomaneio::Padrao:
            ImprimeRomaneioPadrao(c);
            return true;
        case LayoutRomaneio::G:
            ImprimeRomaneioLayoutG(c);
            return true;
        case LayoutRomaneio::I:
            ImprimeRomaneioLayoutI(c);
            return true;
        case LayoutRomaneio::J:
            ImprimeRomaneioLayoutJ(c);
            return true;
        case LayoutRomaneio::K:
            ImprimeRomaneioLayoutK(c);
            return true;
        case LayoutRomaneio::L:
            ImprimeRomaneioLayoutL(c);
            return true;
        case LayoutRomaneio::H:
        case LayoutRomaneio::M:
        case LayoutRomaneio::N:
            return false;
    }
    return false;
}

// Order 12 and lot 7 give ROMANEIO_DE_ABATE_ACERTO_OC12LOTE_7.txt. The lot keeps the names
// distinct within one order.
QString NomeArquivoRomaneioEmail(qint64 idOrdemCompraGado, qint64 idLoteAbate) {
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC%1LOTE_%2.txt")
        .arg(idOrdemCompraGado)
        .arg(idLoteAbate);
}

std::vector<ArquivoRomaneio> GeraArquivosRomaneioEmail(qint64 idOrdemCompraGado,
                                                       const std::vector<qint64>& lotes,
                                                       qint64 codigoEmpresa) {
    const LayoutRomaneio layout = LayoutRomaneioConfigurado();
    if (layout == LayoutRomaneio::H) return {};
    // Sorted first because std::unique drops only adjacent repeats: lots 7, 3, 7 become 3, 7. A
    // repeated lot would otherwise be written and attached twice under one name.
    std::vector<qint64> ordem = lotes;
    std::sort(ordem.begin(), ordem.end());
    ordem.erase(std::unique(ordem.begin(), ordem.end()), ordem.end());

    QTemporaryDir pasta;  // owner-only; removed with everything in it on the way out
    if (!pasta.isValid())
        throw textprint::PrintError(
            QCoreApplication::translate(
                "Romaneio", "Não foi possível criar a pasta temporária dos romaneios: %1")
                .arg(pasta.errorString()));
    std::vector<ArquivoRomaneio> arquivos;
    for (qint64 lote : ordem) {
        ContextoRomaneio c;
        c.IdLoteAbate = lote;
        c.CodigoEmpresa = codigoEmpresa;
        // Impressora stays null, so each file is composed on a printer of its own and no dialog
        // opens.
        c.Imprimir = false;
        const QString nome = NomeArquivoRomaneioEmail(idOrdemCompraGado, lote);
        c.NomeArquivo = pasta.filePath(nome);
        switch (layout) {
            case LayoutRomaneio::I:
                ImprimeRomaneioLayoutI(c);
                break;
            case LayoutRomaneio::J:
                ImprimeRomaneioLayoutJ(c);
                break;
            case LayoutRomaneio::G:
                ImprimeRomaneioLayoutGEmail(c);
                break;
            // Padrao, K and L share this form, and so do M and N; H has already returned.
            default:
                ImprimeRomaneioEmail(c);
                break;
        }
        QFile f(c.NomeArquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw textprint::PrintError(
                QCoreApplication::translate("Romaneio", "Não foi possível ler o arquivo %1: %2")
                    .arg(nome, f.errorString()));
        // The bytes are copied out while the folder still exists, so the result does not depend on
        // it.
        arquivos.push_back({lote, nome, f.readAll()});
    }
    return arquivos;
}

}  // namespace korva::documents
