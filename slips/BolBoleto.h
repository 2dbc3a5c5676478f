#pragma once
// What a slip print form shows, as plain data: the four sections with the text of every box
// (keyed by the box's control stem, "txtNossoNumero"), the captions set at fill time, the logo,
// the QR code and the bar code. The fill functions compute it from a slip; one renderer draws
// any form from it, so every rule of the boxes is tested without drawing.
#include "slips/BolTitulo.h"

#include <QDate>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <array>

namespace korva::slips {

// The print forms: the general one and the three banks' own.
enum class FormBoleto { Geral, Boleto104, Boleto021, SemRegistro };

enum class SecaoBoleto { Entrega, Recibo, Ficha, Compensacao };

struct Secao {
    bool impressa = true;
    double topo = 0, altura = 0;    // design position, pixels (96 per inch)
    QMap<QString, QString> texto;   // box stem -> text
    QSet<QString> oculto;           // boxes hidden (an empty text also prints nothing)
    QMap<QString, double> fonte;    // box stem -> font size in points, where a rule sets it
    QMap<QString, QPoint> posicao;  // box stem -> left, top where a rule moves it
    QString logo;                   // bank code whose logo shows; empty: none
    QStringList instrucoes;
    double larguraInstrucoes = 502;
    QString qrCode;  // the BR Code painted at the instructions' right; empty: no picture
    QString valor(const QString& stem) const { return texto.value(stem); }
    bool visivel(const QString& stem) const { return !oculto.contains(stem); }
};

struct Boleto {
    FormBoleto form = FormBoleto::Geral;
    QString tituloRelatorio;
    std::array<Secao, 4> secoes;
    QString codigoBarras;    // the 44 digits
    QString linhaDigitavel;  // with separators
    QStringList instrucoes;  // the list every section prints
    Secao& secao(SecaoBoleto s) { return secoes[std::size_t(s)]; }
    const Secao& secao(SecaoBoleto s) const { return secoes[std::size_t(s)]; }
};

// The form a slip prints on: bank 399 unregistered, 104 and 021 have their own.
FormBoleto escolherForm(const TBolTitulo& t);

// Fills the form from the slip. The bar code is computed first, so a slip that cannot be
// coded fails before anything is filled (and a bank-021 slip has its ASBACE key). `hoje` is
// the processing date printed. Fails with "Nosso Número em branco ou Inválido (...)!" for an
// empty or zero bank reference.
Boleto preencherBoleto(TBolTitulo& t, FormBoleto form, const QDate& hoje);

// The folder holding the banks' logos ("341.png"); empty: no logos, every bank prints its
// name. Set from the installation's settings.
void definirPastaLogos(const QString& pasta);
QString pastaLogos();
// The logo file of a bank, when the folder has one.
QString arquivoLogo(const QString& codigo3);

}  // namespace korva::slips
