#pragma once
// The weighing lists (romaneios) of a slaughter lot, composed as pages of text on the text
// printer: the default list and its variants, layouts G, I, J, K and L, and the lists written
// to files for the settlement statement's e-mail.
//
// A list never reads a window: the caller fills a ContextoRomaneio and calls one entry point,
// which reads the lot through statements of its own and runs the whole print job: it sets the
// page up, opens the job, composes the pages, shows the print dialog (Imprimir) or writes the
// file (not Imprimir) and closes the job. When composing fails, the job is dropped (nothing
// is printed, no file is written) and the error passes to the caller.
//
//     ContextoRomaneio c;
//     c.IdLoteAbate = lote;
//     c.CodigoEmpresa = empresaDaOrdem;
//     c.UltimaCabeca = ultimaPesagem;    // 0: the lot's last weighing
//     c.Impressora = &RDprint1;          // null: a printer of the call's own
//     ImprimeRomaneio(LayoutRomaneioConfigurado(), c);
//
// Every weight and count printed is the stored one: sums and averages are exact decimals of
// the database, rounded only where the list says.
#include "platform/textprint/TRDprint.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

namespace korva::documents {

struct ContextoRomaneio {
    qint64 IdLoteAbate = 0;
    // The heads listed: the lowest and the highest ID_CARCACA_PESAGEM. 0 takes the first (or
    // the last) weighing of the lot. The totals count only weighings in this range; the
    // lot's sanitary-slaughter animals are never bound by it.
    qint64 PrimeiraCabeca = 0;
    qint64 UltimaCabeca = 0;
    // The company whose name heads the list (KORVA_FIS.EMPRESA.RAZAO_SOCIAL, 30 characters):
    // the order's company, never the order list's selection
    // (F_OrdemCompra.Q_Empresa.CODIGO_EMPRESA).
    qint64 CodigoEmpresa = 0;
    // The printer the pages go to (the caller's component, with its queue and copies); null:
    // the call uses a printer of its own. The call sets the page geometry on it.
    textprint::TRDprint* Impressora = nullptr;
    // True: the print dialog, then the printer (cancelling prints nothing). False: only the
    // file NomeArquivo is written, and no printer is reached.
    bool Imprimir = true;
    QString NomeArquivo;
};

// The layouts of LAYOUT_ROMANEIO_ORDEM_COMPRA (KORVA.CONFIG_KORVA). H, M and N are page
// reports of their own, not text lists.
enum class LayoutRomaneio { Padrao, G, H, I, J, K, L, M, N };

// The layout a configured value names, compared upper-cased; any value without a routine of
// its own (null included) is the default list.
LayoutRomaneio layoutRomaneio(const QVariant& configuracao);
// The layout of the installation (KORVA.CONFIG_KORVA).
LayoutRomaneio LayoutRomaneioConfigurado();

// The print lists, as the lot page's print button calls them (each half-carcass counts 0.5 in
// the typification and quality totals).
void ImprimeRomaneioPadrao(const ContextoRomaneio& contexto);  // and LAYOUT_A to LAYOUT_D
void ImprimeRomaneioLayoutG(const ContextoRomaneio& contexto);
void ImprimeRomaneioLayoutI(const ContextoRomaneio& contexto);
void ImprimeRomaneioLayoutJ(const ContextoRomaneio& contexto);
void ImprimeRomaneioLayoutK(const ContextoRomaneio& contexto);
void ImprimeRomaneioLayoutL(const ContextoRomaneio& contexto);
// The list of a text layout; false (and nothing done) for H, M and N.
bool ImprimeRomaneio(LayoutRomaneio layout, const ContextoRomaneio& contexto);

// The e-mail forms: the default list and layout G as the settlement statement writes them,
// with whole-carcass counts. The head range of the context is ignored: always the lot's
// whole weighing list.
void ImprimeRomaneioEmail(const ContextoRomaneio& contexto);
void ImprimeRomaneioLayoutGEmail(const ContextoRomaneio& contexto);

// "ROMANEIO_DE_ABATE_ACERTO_OC" + order + "LOTE_" + lot + ".txt".
QString NomeArquivoRomaneioEmail(qint64 idOrdemCompraGado, qint64 idLoteAbate);

struct ArquivoRomaneio {
    qint64 IdLoteAbate = 0;
    QString NomeArquivo;  // the name of the attachment, no folder
    QByteArray Conteudo;  // the file as written
};

// The romaneio files of the settled lots for the statement's e-mail, one per lot in ascending
// key order, in the configured layout: I and J as printed, G in its e-mail form, every other
// text layout in the default e-mail form. Empty for LAYOUT_H, whose romaneio is a PDF report.
// The files are written in a private temporary folder, which is removed before returning,
// also when a list fails (the error then passes to the caller).
std::vector<ArquivoRomaneio> GeraArquivosRomaneioEmail(qint64 idOrdemCompraGado,
                                                       const std::vector<qint64>& lotes,
                                                       qint64 codigoEmpresa);

}  // namespace korva::documents
