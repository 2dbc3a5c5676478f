// The cost of showing a screenful of a grid does not depend on the size of the result: the
// dataset model reads only the cells asked for. Each iteration reads the display text of 40
// visible rows (all columns) in the middle of a table of 1,000 or 100,000 rows; the floor is
// the same cells read straight from the dataset with Dataset::withRow and Field::DisplayText.
#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/ui/grid/DatasetModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>
#include <memory>

namespace {

struct Table {
    korva::db::MemTable t;
    korva::db::DataSource ds;
    korva::ui::DatasetModel model;
};

// One table per size, built once.
Table& table(int rows) {
    static std::map<int, std::unique_ptr<Table>> cache;
    auto& slot = cache[rows];
    if (slot) return *slot;
    slot = std::make_unique<Table>();
    auto& t = slot->t;
    t.AddField("ID", korva::db::FieldType::Integer);
    t.AddField("ESPECIE", korva::db::FieldType::Text);
    t.AddField("PESO", korva::db::FieldType::Numeric).DisplayFormat = "##,###,##0.00";
    t.AddField("DATA", korva::db::FieldType::Date);
    t.Open();
    for (int i = 0; i < rows; ++i) {
        t.Append();
        t.Fields(0).SetAsInteger(i + 1);
        t.Fields(1).SetAsString(i % 2 ? "Boi" : "Vaca");
        t.Fields(2).SetAsFloat(i * 1.25);
        t.Fields(3).SetAsString("15/12/2026");
        t.Post();
    }
    t.First();
    slot->ds.SetDataSet(&t);
    slot->model.setDataSource(&slot->ds);
    return *slot;
}

constexpr int kVisible = 40;

void BM_ModelVisibleRows(benchmark::State& state) {
    Table& tb = table(int(state.range(0)));
    int first = tb.model.rowCount() / 2;
    int cols = tb.model.columnCount();
    for (auto _ : state) {
        for (int r = first; r < first + kVisible; ++r)
            for (int c = 0; c < cols; ++c)
                benchmark::DoNotOptimize(tb.model.data(tb.model.index(r, c), Qt::DisplayRole));
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["per_row"] =
        benchmark::Counter(double(kVisible), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_ModelVisibleRows)->Arg(1000)->Arg(100000);

// The floor: the same cells read from the dataset directly.
void BM_DatasetVisibleRows(benchmark::State& state) {
    Table& tb = table(int(state.range(0)));
    int first = tb.t.RecordCount() / 2;
    int cols = tb.t.FieldCount();
    for (auto _ : state) {
        for (int r = first; r < first + kVisible; ++r)
            tb.t.withRow(r, [&] {
                for (int c = 0; c < cols; ++c)
                    benchmark::DoNotOptimize(tb.t.Fields(c).DisplayText());
            });
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["per_row"] =
        benchmark::Counter(double(kVisible), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_DatasetVisibleRows)->Arg(1000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
