#pragma once
// Helpers of the window kit's tests: windows shown on the offscreen platform, keys and clicks
// through QTest, a dialog service in test mode, and an exception handler that records.
#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <ostream>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

namespace korva::ui::test {

// Shows a window and waits until it is active, so focus changes are real.
inline void showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// The widget that has the keyboard focus now.
inline QWidget* focused() {
    return QApplication::focusWidget();
}

// Keys go where the user's would: to the focused widget.
inline void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = focused();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, m);
}

inline void type(const QString& text) {
    QWidget* w = focused();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, text);
}

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Check boxes and radio buttons take clicks on their box and caption, at the left.
inline void clickBox(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
}

// Every test starts with an empty dialog log and queue, and an exception handler that keeps
// what it was given.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Dialogs::setTestMode(true);
        Dialogs::reset();
        errors.clear();
        setApplicationExceptionHandler(
            [this](const std::exception*, const QString& message) { errors << message; });
    }
    void TearDown() override {
        setApplicationExceptionHandler({});
        Dialogs::reset();
    }
    QStringList errors;
};

// A memory table with the given fields, opened, and rows appended from text values.
inline void openTable(db::MemTable& t, const std::vector<std::pair<QString, db::FieldType>>& fields,
                      const std::vector<QStringList>& rows = {}) {
    for (auto& [name, type] : fields) t.AddField(name, type);
    t.Open();
    for (const QStringList& r : rows) {
        t.Append();
        for (int i = 0; i < r.size(); ++i)
            if (!r[i].isNull()) t.Fields(i).SetAsString(r[i]);
        t.Post();
    }
    t.First();
}

}  // namespace korva::ui::test
