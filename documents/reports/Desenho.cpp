/*
 * Draws the pieces shared by the report layouts on the bands it is handed. Everything rests on
 * rotulo for captions and campo for fields; titulos and detalhe place them from one list of
 * Coluna, and tabela joins both into a sub-report with sums. Titles, fields and sums line up
 * because each walks the list with the same step, the column's width plus 1. The elements belong
 * to the report, and callers adjust them through the references and pointers returned.
 */
#include "documents/reports/Desenho.h"

#include "frame/routines/U_KORVA.h"
#include "platform/report/ReportPages.h"

namespace korva::documents {

using report::Align;
using report::Band;
using report::BandType;
using report::Report;

report::Label& rotulo(Band& b, double x, double y, double w, const QString& texto, double tamanho,
                      bool negrito) {
    // The height follows the font size: size 7 gives 4.5 and size 14 gives 8.
    auto& l = b.addLabel(x, y, w, tamanho * 0.5 + 1, texto);
    l.Font.size = tamanho;
    l.Font.bold = negrito;
    return l;
}

report::DBText& campo(Band& b, double x, double y, double w, const QString& nome,
                      const QString& mascara, db::Dataset* ds, double tamanho) {
    auto& t = ds ? b.addText(x, y, w, tamanho * 0.5 + 1, ds, nome, mascara)
                 : b.addText(x, y, w, tamanho * 0.5 + 1, nome, mascara);
    t.Font.size = tamanho;
    // Alignment is only a default here; callers that want a masked value at the left set it again
    // afterwards.
    if (!mascara.isEmpty()) t.Alignment = Align::Right;
    return t;
}

// Widths of 36, 12 and 16 put the titles at 0, 37 and 50.
void titulos(Band& b, double y, const std::vector<Coluna>& colunas, double tamanho) {
    double x = 0;
    for (const Coluna& c : colunas) {
        auto& l = rotulo(b, x, y, c.largura, c.titulo, tamanho);
        l.Name = QStringLiteral("titulo_") + c.campo;
        if (c.centro)
            l.Alignment = Align::Center;
        else if (!c.mascara.isEmpty())
            l.Alignment = Align::Right;
        x += c.largura + 1;
    }
}

std::vector<report::DBText*> detalhe(Band& d, const std::vector<Coluna>& colunas) {
    std::vector<report::DBText*> elementos;
    double x = 0;
    for (const Coluna& c : colunas) {
        auto& t = campo(d, x, 0.3, c.largura, c.campo, c.mascara);
        t.Name = c.campo;
        // Set after campo, so centring wins over the mask's right alignment, as it does in
        // titulos.
        if (c.centro) t.Alignment = Align::Center;
        elementos.push_back(&t);
        x += c.largura + 1;
    }
    return elementos;
}

Report& tabela(Band& b, db::Dataset* ds, const QString& titulo,
               const std::vector<Coluna>& colunas) {
    Report& r = b.addSubReport(0);
    r.setDataSet(ds);
    r.PrintIfEmpty = true;
    Band& t = r.addBand(BandType::Title);
    t.Height = 10;
    t.addShape(0, 0.5, r.bandWidth(), 4.2).BrushColor = QColor(225, 225, 225);
    rotulo(t, 1, 1, 120, titulo, 7);
    titulos(t, 5.5, colunas);
    Band& d = r.addBand(BandType::Detail);
    d.Height = 3.8;
    detalhe(d, colunas);
    Band& s = r.addBand(BandType::Summary);
    s.Height = 5;
    double x = 0;
    for (const Coluna& c : colunas) {
        if (c.soma) {
            s.addLine(x, 0.5, c.largura);
            auto& k = s.addCalc(x, 1, c.largura, 3.5, c.campo, report::CalcKind::Sum, c.mascara);
            k.Font.size = 6;
            k.Font.bold = true;
            k.Alignment = Align::Right;
        }
        // Columns without a sum advance x too, which keeps each sum under its own column.
        x += c.largura + 1;
    }
    return r;
}

void logotipo(report::Image& imagem) {
    // Cleared first, so a failed load does not leave the picture of an earlier print.
    imagem.clear();
    try {
        if (auto logo = frame::CarregaLogotipoEmpresa()) imagem.Picture = *logo;
    } catch (const std::exception&) {
        // The image stays empty.
    }
}

void rodape(Band& f, double largura, const QString& usuario, const QString& mascaraData,
            bool deTotal) {
    f.Height = 8;
    f.addLine(0, 0.5, largura);
    rotulo(f, 0, 1.5, 50, report::reportIdentity().ProductCaption, 6);
    auto& u = rotulo(f, 55, 1.5, 60, usuario, 6, false);
    // RomaneioLayoutM finds this label by its name to fill in the user before printing.
    u.Name = QStringLiteral("ppNomeUsuario");
    rotulo(f, largura - 85, 1.5, 14, QStringLiteral("Emissão:"), 6);
    auto& data = f.addSysVar(largura - 70, 1.5, 35, 4, report::SysVarKind::DateTime);
    data.DisplayFormat = mascaraData;
    data.Font.size = 6;
    if (!deTotal) rotulo(f, largura - 32, 1.5, 10, QStringLiteral("Pag.:"), 6);
    auto& pag =
        f.addSysVar(largura - 22, 1.5, 22, 4,
                    deTotal ? report::SysVarKind::PageNofM : report::SysVarKind::PageNumber);
    pag.Font.size = 6;
    pag.Alignment = Align::Right;
}

}  // namespace korva::documents
