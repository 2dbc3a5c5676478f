#pragma once
// Datasets written to spreadsheet files (.xlsx): one sheet "Relatório", a header row of the
// fields' display names, then one row per record with real numbers and dates.
#include <QString>

namespace korva::db {
class Dataset;
}

namespace korva::report {

// Typed by the fields: numbers (integer and floating-point fields) as numbers in the field's
// display mask, dates and date-times as dates with a date format, every other field as its
// display text (a number kept in a text field stays text). Null values leave the cell
// empty. The dataset's position does not move. Throws db::Error when the file cannot be
// written.
void writeDatasetXlsx(const db::Dataset& ds, const QString& path);

// Typed by the text: a value whose text reads as a number is written as a number, else one
// that reads as a date as a date, else as text. `columnCount` first fields (0 = all); each
// column is widened to its header + 3 and its longest value + 10 characters.
void writeDatasetXlsxByText(const db::Dataset& ds, const QString& path, int columnCount);

// A display mask of the module ("##,###,##0.00", "#,0.0;-#,0.0", "dd/mm/yyyy hh:nn") as a
// spreadsheet number format.
QString spreadsheetNumberFormat(const QString& mask);
QString spreadsheetDateFormat(const QString& mask);

}  // namespace korva::report
