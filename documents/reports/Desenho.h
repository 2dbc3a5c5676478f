#pragma once
// Small pieces the document layouts are drawn with: captions, field texts, column rows and
// tables of a dataset, and the footer every document of an order prints.
#include "platform/db/Dataset.h"
#include "platform/report/Report.h"

#include <QString>
#include <vector>

namespace korva::documents {

// A caption in the given size, bold unless told.
report::Label& rotulo(report::Band& b, double x, double y, double w, const QString& texto,
                      double tamanho = 7, bool negrito = true);
// A field of the band's dataset (or of `ds`); a mask aligns it right.
report::DBText& campo(report::Band& b, double x, double y, double w, const QString& nome,
                      const QString& mascara = {}, db::Dataset* ds = nullptr, double tamanho = 6);

struct Coluna {
    QString titulo;
    QString campo;
    double largura;
    QString mascara;  // empty: text, left-aligned
    bool centro = false;
    bool soma = false;  // summed in the table's footer
};

// Column titles at `y` of the band, side by side.
void titulos(report::Band& b, double y, const std::vector<Coluna>& colunas, double tamanho = 6);
// One detail band of the columns; returns its elements in column order.
std::vector<report::DBText*> detalhe(report::Band& d, const std::vector<Coluna>& colunas);
// A table of a dataset below a band: its title, the column titles, a line per row and, for
// the columns marked, their sums under a short rule. Empty datasets print the title and a
// zero total.
report::Report& tabela(report::Band& b, db::Dataset* ds, const QString& titulo,
                       const std::vector<Coluna>& colunas);

// The company's logo in the image; a logo that cannot be read leaves the image empty.
void logotipo(report::Image& imagem);

// The product caption, the user, the print date and time by `mascaraData` and the page
// (with the count when `deTotal`).
void rodape(report::Band& f, double largura, const QString& usuario, const QString& mascaraData,
            bool deTotal);

}  // namespace korva::documents
