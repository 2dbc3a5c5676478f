#pragma once
// The standard report pages: the company logo and a title in the page header, the product
// caption, the print date and time and the page number in the footer. Reports and listings
// build on them.
#include "platform/report/Report.h"

#include <QByteArray>
#include <functional>

namespace korva::report {

// What the page bases print about the installation; the application sets it at start.
struct ReportIdentity {
    QString ProductCaption = QStringLiteral("TOLVAREN Software");
    QString CompanyName;
    // The bytes of the company logo image (empty: no logo). May throw: the logo is then
    // simply missing.
    std::function<QByteArray()> CompanyLogo;
};
ReportIdentity& reportIdentity();

class TF_Relatorio_Default5 : public Report {
  public:
    TF_Relatorio_Default5();

    Band* PageHeaderBand1;
    Band* PageFooterBand1;
    Image* QRImage1;     // logo
    Label* QRLabel1;     // title
    Shape* QRShape1;     // line under logo and title
    Shape* QRShape2;     // line on top of the footer
    Label* QRLabel2;     // product caption
    Label* QRLabel3;     // "Emissão:"
    SysVar* QRSysData1;  // print date and time
    Label* QRLabel4;     // "Página:"
    SysVar* QRSysData2;  // page number

    // The logo loader: once per report (the image's tag marks it), on the report's and the
    // page header's before-print events. Callers that replace BeforePrint call it.
    void RelatorioBeforePrint();
    void CarregaLogo();

    // The four right-hand footer elements, moved together when a listing turns landscape.
    void shiftFooterRight(double mm);

  protected:
    explicit TF_Relatorio_Default5(bool older);
};

// The older base: a Tahoma title, no pages when empty, slightly different positions, the
// logo loaded on the report's before-print event only.
class TF_Relatorio_Default : public TF_Relatorio_Default5 {
  public:
    TF_Relatorio_Default();
};

}  // namespace korva::report
