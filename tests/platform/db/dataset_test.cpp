// The dataset on rows made in code: fields, states, navigation, events and the cache.
#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"

#include <gtest/gtest.h>

using namespace korva::db;

namespace {

// Exercises the dataset without a server, on a MemTable filled in code with ids 1 to 3, names n1
// to n3 and values 1000.5, 2001 and 3001.5; DATA stays null. Fields are declared before
// CreateDataSet, which leaves the table ready for rows. A write needs Edit or Append first, then
// Post keeps it or Cancel drops it; with CachedUpdates on, posted changes can still be taken back
// as a whole. Callbacks may refuse a change by throwing.
struct Table : ::testing::Test {
    MemTable t;
    void SetUp() override {
        t.Name = "MT";
        t.AddField("ID", FieldType::Integer);
        t.AddField("NOME", FieldType::Text);
        t.AddField("VALOR", FieldType::Numeric).DisplayFormat = "##,###,##0.00";
        t.AddField("DATA", FieldType::DateTime);
        t.CreateDataSet();
        for (int i = 1; i <= 3; ++i) {
            t.Append();
            t.FieldByName("id").SetAsInteger(i);
            t.FieldByName("nome").SetAsString(QString("n%1").arg(i));
            t.FieldByName("valor").SetAsFloat(i * 1000.5);
            t.Post();
        }
        // Appending leaves the cursor on the last row; the tests count on starting at id 1.
        t.First();
    }
};

// Keeps just the kind of each event, in order of arrival; the row and field are dropped.
struct Recorder : DatasetObserver {
    std::vector<DatasetEvent> events;
    void datasetEvent(Dataset&, DatasetEvent ev, int, Field*) override { events.push_back(ev); }
};

}  // namespace

TEST_F(Table, FieldsAreTypedAndFoundWithoutCase) {
    EXPECT_EQ(t.RecordCount(), 3);
    Field& v = t.FieldByName("Valor");
    EXPECT_DOUBLE_EQ(v.AsFloat(), 1000.5);
    EXPECT_EQ(v.AsString(), "1000,5");
    // The format is written with a comma for thousands and a point for decimals, but the text
    // shown uses the local marks: 1000.5 gives "1.000,50".
    EXPECT_EQ(v.DisplayText(), "1.000,50");
    EXPECT_TRUE(t.FieldByName("DATA").IsNull());
    EXPECT_FALSE(t.FieldByName("DATA").Value().isValid());
    // FieldByName throws on an unknown name, while FindField returns null for callers that want to
    // ask.
    EXPECT_THROW(t.FieldByName("NADA"), Error);
    EXPECT_EQ(t.FindField("nada"), nullptr);
}

TEST_F(Table, TextInputIsParsedByType) {
    t.Edit();
    // Points group thousands and the comma marks decimals, so "1.234,56" is stored as 1234.56.
    t.FieldByName("VALOR").SetAsString("1.234,56");
    EXPECT_EQ(t.FieldByName("VALOR").AsServerText(), "1234.56");
    // Missing seconds are read as zero. Further down, 31 February is refused as no real date and
    // not rolled over into March.
    t.FieldByName("DATA").SetAsString("05/12/2026 10:00");
    EXPECT_EQ(t.FieldByName("DATA").AsString(), "05/12/2026 10:00:00");
    EXPECT_THROW(t.FieldByName("VALOR").SetAsString("12x"), Error);
    EXPECT_EQ(t.FieldByName("VALOR").AsServerText(), "1234.56")
        << "a refused value changes nothing";
    EXPECT_THROW(t.FieldByName("DATA").SetAsString("31/02/2026"), Error);
    t.FieldByName("NOME").SetAsString("");
    EXPECT_TRUE(t.FieldByName("NOME").IsNull()) << "empty text is null";
    t.Post();
}

TEST_F(Table, NavigationAndBookmarks) {
    EXPECT_TRUE(t.Bof());
    int seen = 0;
    // Next on the last row sets Eof but leaves the cursor there, so the loop counts three rows and
    // RecNo is still 3.
    while (!t.Eof()) {
        ++seen;
        t.Next();
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(t.RecNo(), 3);
    Bookmark b = t.GetBookmark();
    t.First();
    t.GotoBookmark(b);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 3);
    EXPECT_TRUE(t.Locate("NOME", QVariant("N2"), loCaseInsensitive));
    EXPECT_EQ(t.RecNo(), 2);
    // Without loCaseInsensitive "N2" does not match "n2".
    EXPECT_FALSE(t.Locate("NOME", QVariant("N2")));
    // Several fields are joined by semicolons, with a list of values in the same order; both must
    // match.
    EXPECT_TRUE(t.Locate("ID;VALOR", QVariantList{1, 1000.5}));
    EXPECT_EQ(t.RecNo(), 1);
    // MoveBy returns the distance really covered: from row 1 there are two rows left, so asking
    // for 10 gives 2.
    EXPECT_EQ(t.MoveBy(10), 2);
    EXPECT_EQ(t.RecNo(), 3);
}

TEST_F(Table, RefusedPostKeepsTheUsersValuesInEdit) {
    // The handler runs before anything is stored, and its Abort leaves the dataset in Edit with
    // the typed values. The user can correct VALOR and post again without retyping NOME.
    t.BeforePost.add([](Dataset& ds) {
        if (ds.FieldByName("VALOR").AsFloat() > 5000) abortSilently();
    });
    t.Edit();
    t.FieldByName("VALOR").SetAsFloat(9999.99);
    t.FieldByName("NOME").SetAsString("digitado");
    EXPECT_THROW(t.Post(), Abort);
    EXPECT_EQ(t.State(), DatasetState::Edit);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "digitado");
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 9999.99);
    t.FieldByName("VALOR").SetAsFloat(10);
    t.Post();
    EXPECT_EQ(t.State(), DatasetState::Browse);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "digitado");
}

TEST_F(Table, ValidateRefusalRestoresTheField) {
    // OnValidate already sees the new value in the field. If it throws, the old value is put back
    // and OnChange does not fire, which is why just one change is counted for the two writes.
    t.FieldByName("VALOR").OnValidate = [](Field& f) {
        if (f.AsFloat() < 0) throw Error("negativo");
    };
    int changes = 0;
    t.FieldByName("VALOR").OnChange = [&](Field&) { ++changes; };
    t.Edit();
    EXPECT_THROW(t.FieldByName("VALOR").SetAsFloat(-1), Error);
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 1000.5);
    t.FieldByName("VALOR").SetAsFloat(2);
    EXPECT_EQ(changes, 1);
    // Cancel goes back to the stored 1000.5, undoing even a value that validation had accepted.
    t.Cancel();
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 1000.5);
}

TEST_F(Table, CachedUpdatesCancelBringsEverythingBack) {
    // Switched on after the rows were loaded, so those three count as the original state and are
    // not pending.
    t.CachedUpdates = true;
    t.Edit();
    t.FieldByName("NOME").SetAsString("mudado");
    t.Post();
    EXPECT_EQ(t.FieldByName("NOME").OldValue().toString(), "n1");
    t.Next();
    t.Delete();  // n2 goes
    t.Append();
    t.FieldByName("ID").SetAsInteger(9);
    t.Post();
    EXPECT_TRUE(t.UpdatesPending());
    // One row deleted and one appended leave the count at 3, so the names below are needed to
    // prove the restore.
    EXPECT_EQ(t.RecordCount(), 3);
    t.CancelUpdates();
    EXPECT_FALSE(t.UpdatesPending());
    ASSERT_EQ(t.RecordCount(), 3);
    QStringList names;
    for (t.First(); !t.Eof(); t.Next()) names << t.FieldByName("NOME").AsString();
    EXPECT_EQ(names, QStringList({"n1", "n2", "n3"}));
}

TEST_F(Table, ApplyWritesInCacheOrderAndCommitClears) {
    t.CachedUpdates = true;
    std::vector<std::pair<UpdateKind, qint64>> written;
    // The handler stands in for the SQL. While it runs, the dataset's fields are those of the row
    // being written, even for a deleted row, whose ID still reads 1.
    t.OnUpdateRecord = [&](Dataset& ds, UpdateKind k) {
        written.push_back({k, ds.FieldByName("ID").AsInteger()});
    };
    t.Last();
    t.Edit();
    t.FieldByName("NOME").SetAsString("x");
    t.Post();
    t.First();
    t.Delete();
    t.Append();
    t.FieldByName("ID").SetAsInteger(7);
    t.Post();
    t.ApplyUpdates();
    // The order is that in which the changes were made, not the order of the rows: 3 was edited
    // first, then 1 deleted, then 7 added.
    std::vector<std::pair<UpdateKind, qint64>> expected = {
        {UpdateKind::Modify, 3}, {UpdateKind::Delete, 1}, {UpdateKind::Insert, 7}};
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(t.UpdatesPending()) << "pending until committed";
    t.CommitUpdates();
    EXPECT_FALSE(t.UpdatesPending());
    // After CommitUpdates there is nothing left to cancel, so rows 2, 3 and 7 remain.
    t.CancelUpdates();
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(Table, CalculatedFieldsAndRowReading) {
    // The calculated field is added while the table is closed. Reopening starts without the
    // fixture's rows, so the two appended below are rows 1 and 2.
    t.Close();
    t.AddField("DOBRO", FieldType::Numeric, FieldKind::Calculated);
    int calls = 0;
    t.OnCalcFields.add([&](Dataset& ds) {
        ++calls;
        ds.FieldByName("DOBRO").SetAsFloat(ds.FieldByName("VALOR").AsFloat() * 2);
    });
    t.Open();
    t.Append();
    t.FieldByName("VALOR").SetAsFloat(2.5);
    t.Post();
    EXPECT_DOUBLE_EQ(t.FieldByName("DOBRO").AsFloat(), 5);
    t.Append();
    t.FieldByName("VALOR").SetAsFloat(4);
    t.Post();
    double seen = 0;
    // withRow takes an index from zero, while RecNo counts from one. Calculated fields follow the
    // row being read: 2.5 x 2 = 5, although the current row would give 8.
    t.withRow(0, [&] { seen = t.FieldByName("DOBRO").AsFloat(); });
    EXPECT_DOUBLE_EQ(seen, 5);
    EXPECT_EQ(t.RecNo(), 2) << "reading a row does not move";
}

TEST_F(Table, ObserversSeeRowEvents) {
    Recorder rec;
    t.addObserver(&rec);
    t.Append();
    t.Cancel();
    t.DisableControls();
    t.Next();
    t.EnableControls();
    // rec is destroyed before the table, so it must be unregistered first or the table would keep
    // a dangling pointer.
    t.removeObserver(&rec);
    // A new row is announced before the change of state, and Cancel changes the state before it
    // removes the row.
    std::vector<DatasetEvent> expected = {DatasetEvent::RowInserted,  DatasetEvent::StateChanged,
                                          DatasetEvent::StateChanged, DatasetEvent::RowRemoved,
                                          DatasetEvent::Scrolled,     DatasetEvent::RowsReset,
                                          DatasetEvent::Scrolled};
    EXPECT_EQ(rec.events, expected);
}

TEST_F(Table, WritingOutsideEditIsRefused) {
    // The table is in Browse, and a field does not start an edit by itself; DataSource::Edit below
    // does that explicitly.
    EXPECT_THROW(t.FieldByName("NOME").SetAsString("x"), Error);
    DataSource ds(&t);
    EXPECT_TRUE(ds.Edit());
    EXPECT_EQ(t.State(), DatasetState::Edit);
}
