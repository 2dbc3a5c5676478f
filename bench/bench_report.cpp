// A listing of 1,000 and of 10,000 rows written to PDF, against the floor: the same rows
// drawn by a plain loop of QPainter::drawText on the same PDF writer, the two taken in turns.
// The engine should be linear in the rows (time ratio ~10) and a small factor above the floor.
#include "Coleta.h"
#include "EmTurnos.h"
#include "Figuras.h"
#include "platform/db/Dataset.h"
#include "platform/report/Listing.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace korva::report;
using korva::db::FieldType;
using korva::db::MemTable;

namespace {

std::unique_ptr<MemTable> makeRows(int n) {
    auto t = std::make_unique<MemTable>();
    t->AddField("ID", FieldType::Integer);
    t->AddField("PECUARISTA", FieldType::Text);
    t->AddField("FAZENDA", FieldType::Text);
    t->AddField("PESO", FieldType::Numeric);
    t->AddField("VALOR", FieldType::Numeric);
    t->AddField("ABATE", FieldType::Date);
    t->CreateDataSet();
    for (int i = 1; i <= n; ++i) {
        t->Append();
        t->FieldByName("ID").SetAsInteger(i);
        t->FieldByName("PECUARISTA").SetAsString(QStringLiteral("Pecuarista %1").arg(i));
        t->FieldByName("FAZENDA").SetAsString(QStringLiteral("Fazenda Boa Vista %1").arg(i % 97));
        t->FieldByName("PESO").SetAsFloat(450.5 + i);
        t->FieldByName("VALOR").SetAsFloat(1234.56 * i);
        t->FieldByName("ABATE").SetAsDateTime(QDateTime(QDate(2026, 12, 1 + i % 28), QTime()));
        t->Post();
    }
    t->First();
    return t;
}

const std::vector<ListColumn>& columns() {
    static const std::vector<ListColumn> cols = {
        {"Código", 60, "ID", "", true, Qt::AlignRight},
        {"Pecuarista", 200, "PECUARISTA", "", true},
        {"Fazenda", 180, "FAZENDA", "", true},
        {"Peso", 90, "PESO", "##,###,##0.00", true, Qt::AlignRight},
        {"Valor", 100, "VALOR", "##,###,##0.00", true, Qt::AlignRight},
        {"Abate", 70, "ABATE", "dd/mm/yyyy", true},
    };
    return cols;
}

QTemporaryDir& tmp() {
    static QTemporaryDir dir;
    return dir;
}

int listingToPdf(MemTable& table, const QString& file) {
    TF_Listagem5 listing;
    listing.CriaRelatorio(&table, columns());
    listing.QRLabel1->Caption = QStringLiteral("Listagem de benchmark");
    listing.exportPdf(file);
    return listing.pageCount();
}

// The floor: the same cells formatted and drawn one by one, no engine.
void plainLoopToPdf(MemTable& table, const QString& file) {
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    p.setFont(font);
    const double k = 1200 / 25.4;
    double y = 30;
    for (int r = 0; r < table.RecordCount(); ++r) {
        table.withRow(r, [&] {
            double x = 10;
            for (const ListColumn& c : columns()) {
                const auto& f = table.FieldByName(c.fieldName);
                p.drawText(QPointF(x * k, y * k), f.DisplayText());
                x += px(c.width + 10);
            }
        });
        y += px(17);
        if (y > 270) {
            writer.newPage();
            y = 30;
        }
    }
}

void BM_ListingToPdf(benchmark::State& state) {
    const int rows = int(state.range(0));
    auto table = makeRows(rows);
    const QString file = tmp().filePath(QStringLiteral("listing.pdf"));
    int pages = 0;
    for (auto _ : state) pages = listingToPdf(*table, file);
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_PlainLoopToPdf(benchmark::State& state) {
    const int rows = int(state.range(0));
    auto table = makeRows(rows);
    const QString file = tmp().filePath(QStringLiteral("plain.pdf"));
    for (auto _ : state) plainLoopToPdf(*table, file);
    state.SetItemsProcessed(state.iterations() * rows);
}

// Listing and plain loop in turns: the median of the turns' ratios.
void BM_ListingInTurns(benchmark::State& state) {
    const int rows = int(state.range(0));
    auto table = makeRows(rows);
    const QString listing = tmp().filePath(QStringLiteral("listing.pdf"));
    const QString plain = tmp().filePath(QStringLiteral("plain.pdf"));
    bench::EmTurnos turnos;
    for (auto _ : state)
        turnos.turno([&] { plainLoopToPdf(*table, plain); },
                     [&] { listingToPdf(*table, listing); });
    state.counters["ratio"] = turnos.razao();
    if (rows == 10000) bench::figura("listing_pdf_10k_ratio", turnos.razao());
}

BENCHMARK(BM_ListingToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingInTurns)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ListingInTurns)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reports the runs as usual and keeps their times and ratios for the lines printed at the end.
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Coleta reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char* name) { return reporter.segundos(name); };
    const double l1 = t("BM_ListingToPdf/1000"), l10 = t("BM_ListingToPdf/10000");
    if (l1 > 0 && l10 > 0)
        std::printf("listing 10000/1000 rows: time ratio %.2f (linear: 10)\n", l10 / l1);
    for (const auto& [nome, r] : reporter.execucoes())
        if (nome.rfind("BM_ListingInTurns/", 0) == 0 && r.counters.count("ratio"))
            std::printf("listing / plain loop, %s rows (in turns): %.2f\n",
                        nome.substr(18, nome.find('/', 18) - 18).c_str(),
                        double(r.counters.at("ratio")));
    benchmark::Shutdown();
    bench::imprimeFiguras(2);
    return 0;
}
