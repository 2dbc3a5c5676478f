/*
 * Builds the standard report page once, in the protected constructor, with an "older" flag
 * choosing between two sets of fonts, positions and behaviour. The product caption is read from
 * the shared identity object while the page is being built, but the logo loader is looked up only
 * when printing begins. The application therefore has to fill in the caption before it constructs
 * a report. The logo handlers share the image's Tag, so the loader is tried once however many
 * events reach it.
 */
#include "platform/report/ReportPages.h"

#include <QCoreApplication>

namespace korva::report {

ReportIdentity& reportIdentity() {
    static ReportIdentity identity;
    return identity;
}

TF_Relatorio_Default5::TF_Relatorio_Default5() : TF_Relatorio_Default5(false) {}

TF_Relatorio_Default5::TF_Relatorio_Default5(bool older) {
    Name = older ? QStringLiteral("TF_Relatorio_Default") : QStringLiteral("TF_Relatorio_Default5");
    ReportTitle = QStringLiteral("Visualização");
    setOrientation(Orientation::Portrait);
    setMargins(10, 10, 10, 10);
    PrintIfEmpty = !older;
    PrintFirstPageHeader = true;
    PrintLastPageFooter = true;
    PreviewZoom = Zoom::WholePage;
    // Measured once, after orientation and margins are set; positions derived from it here are not
    // recalculated if the orientation changes later.
    const double w = bandWidth();

    PageHeaderBand1 = &addBand(BandType::PageHeader);
    PageHeaderBand1->Name = QStringLiteral("PageHeaderBand1");
    PageHeaderBand1->Height = px(56);
    QRImage1 = &PageHeaderBand1->addImage(0, 0, px(145), px(47));
    QRImage1->Name = QStringLiteral("QRImage1");
    QRImage1->Stretch = true;
    QRLabel1 = &PageHeaderBand1->addLabel(0, older ? px(18) : px(16), w, px(24),
                                          QStringLiteral("Título do Relatório"));
    QRLabel1->Name = QStringLiteral("QRLabel1");
    QRLabel1->Font.family = older ? QStringLiteral("Tahoma") : QStringLiteral("Arial");
    QRLabel1->Font.size = 14;
    QRLabel1->Font.bold = older;
    QRLabel1->Alignment = Align::Right;
    QRLabel1->AlignToBand = true;
    QRShape1 = &PageHeaderBand1->addLine(0, px(51), w);
    QRShape1->Name = QStringLiteral("QRShape1");

    PageFooterBand1 = &addBand(BandType::PageFooter);
    PageFooterBand1->Name = QStringLiteral("PageFooterBand1");
    PageFooterBand1->Height = px(33);
    QRShape2 = &PageFooterBand1->addLine(0, px(2), w);
    QRShape2->Name = QStringLiteral("QRShape2");
    const double y = older ? px(10) : px(8);
    FontSpec small;
    small.size = 8;

    QRLabel2 = &PageFooterBand1->addLabel(0, y, px(250), px(14), reportIdentity().ProductCaption);
    QRLabel2->Name = QStringLiteral("QRLabel2");
    QRLabel2->Font = small;
    QRLabel2->Font.bold = true;

    // The label is 48 wide, so the date starts right at its end: 430 + 48 = 478, or 440 + 48 = 488
    // in the older layout. Move both together.
    QRLabel3 = &PageFooterBand1->addLabel(older ? px(440) : px(430), y, px(48), px(14),
                                          QCoreApplication::translate("ReportPages", "Emissão:"));
    QRLabel3->Name = QStringLiteral("QRLabel3");
    QRLabel3->Font = small;
    QRSysData1 = &PageFooterBand1->addSysVar(older ? px(488) : px(478), y, px(120), px(14),
                                             SysVarKind::DateTime);
    QRSysData1->Name = QStringLiteral("QRSysData1");
    QRSysData1->Font = small;

    QRLabel4 = &PageFooterBand1->addLabel(older ? px(618) : px(622), y, px(44), px(14),
                                          QCoreApplication::translate("ReportPages", "Página:"));
    QRLabel4->Name = QStringLiteral("QRLabel4");
    QRLabel4->Font = small;
    QRSysData2 = &PageFooterBand1->addSysVar(w - px(50), y, px(50), px(14), SysVarKind::PageNumber);
    QRSysData2->Name = QStringLiteral("QRSysData2");
    QRSysData2->Font = small;
    QRSysData2->Alignment = Align::Right;

    BeforePrint = [this](Report&) { RelatorioBeforePrint(); };
    // The newer page also hooks the header band, so its logo still loads when a caller replaces
    // the report's BeforePrint.
    if (!older) PageHeaderBand1->BeforePrint = [this](Band&, bool&) { CarregaLogo(); };
}

void TF_Relatorio_Default5::RelatorioBeforePrint() {
    CarregaLogo();
}

void TF_Relatorio_Default5::CarregaLogo() {
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    // Marked before loading, so a loader that throws is not called again for this report. A
    // disabled image returns earlier, unmarked, and can still load once enabled.
    QRImage1->Tag = 1;
    try {
        const auto& loader = reportIdentity().CompanyLogo;
        // An unset loader counts as empty data, since calling an empty std::function would throw.
        QRImage1->loadFromData(loader ? loader() : QByteArray());
    } catch (...) {
        QRImage1->clear();  // a logo that cannot be read is simply missing
    }
}

// The shift is relative, so repeated calls add up: 10 and then 5 moves the elements by 15 mm. The
// product caption and the footer line stay where they are.
void TF_Relatorio_Default5::shiftFooterRight(double mm) {
    for (Element* e : std::initializer_list<Element*>{QRLabel3, QRSysData1, QRLabel4, QRSysData2})
        e->Left += mm;
}

TF_Relatorio_Default::TF_Relatorio_Default() : TF_Relatorio_Default5(true) {}

}  // namespace korva::report
