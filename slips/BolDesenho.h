#pragma once
// Draws a filled slip form (BolBoleto.h) as a report: one band per section, the boxes of the
// collection standard, the bar code in Interleaved 2 of 5 at its exact module width and the
// PIX QR code. The same report serves preview, printer, PDF and picture.
#include "slips/BolBoleto.h"

#include <memory>
#include <utility>
#include <vector>

namespace korva::report {
class Report;
}

namespace korva::slips {

// Narrow element of the printed bar code (the wide one is three times it), in millimetres.
constexpr double kModuloBarrasMm = 0.254;
constexpr double kAlturaBarrasMm = 13.0;

// The bars of `digitos` in Interleaved 2 of 5 as drawn by the symbology library: each bar's
// first module and width in modules; `modulos` receives the symbol's width.
std::vector<std::pair<int, int>> barrasI25(const QString& digitos, int* modulos = nullptr);

// A QR code of the text, one pixel per module, black on white, a quiet zone of one module.
QImage imagemQrCode(const QString& texto);

std::unique_ptr<report::Report> montarRelatorio(const Boleto& b);

// Where the compensation form lands: page (0-based) and top in pixels of 96 per inch.
std::pair<int, double> posicaoCompensacao(const Boleto& b);

}  // namespace korva::slips
