/*
 * Switches the controls of a window between usable and frozen, and adds small helpers for tool
 * bars, changed records, the station name and a conditional value. The two container routines walk
 * the child controls recursively and choose a treatment by class name, where the first matching
 * branch wins, so the order of the branches matters. HabilitaEdicaoControles hands single editors
 * to HabilitaEdicaoControle, which holds the table of states and colours. No earlier state is
 * remembered: unfreezing also makes writable an edit that was read-only before the freeze.
 */
#include "frame/routines/ControlRoutines.h"

#include "platform/db/Errors.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QtGlobal>
#include <initializer_list>

namespace korva::frame {

namespace {

using ui::Control;

bool ehDeAlgum(const Control& c, std::initializer_list<const char*> classes) {
    for (const char* nome : classes)
        if (c.InheritsFrom(QString::fromLatin1(nome))) return true;
    return false;
}

bool ehExatamente(const Control& c, std::initializer_list<const char*> classes) {
    for (const char* nome : classes)
        if (c.ClassName() == QLatin1String(nome)) return true;
    return false;
}

}  // namespace

void HabilitaControles(Control& container, bool enable) {
    for (Control* filho : container.Children()) {
        // There is no else after this: a child that holds controls is walked and then tested
        // itself, so a listed class with children has both its contents and itself switched.
        if (filho->IsWindowed() && filho->ControlCount() > 0) HabilitaControles(*filho, enable);
        // Tested before TCustomEdit, whose branch would otherwise catch these edits as its
        // descendants and disable them instead of making them read-only.
        if (ehDeAlgum(*filho, {"TEdit", "TDBEdit"})) {
            filho->SetReadOnly(!enable);
        } else if (ehDeAlgum(*filho,
                             {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup",
                              "TCheckBox", "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup",
                              "TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxGrid",
                              "TcxDBCheckBox", "TcxDBSpinEdit"})) {
            filho->SetEnabled(enable);
        }
    }
}

void HabilitaEdicaoControles(Control& container, int editable) {
    for (Control* filho : container.Children()) {
        // A control with a single child goes on to the class tests, so an editor carrying one
        // inner control is still handled as an editor.
        if (filho->IsWindowed() && filho->ControlCount() >= 2) {
            HabilitaEdicaoControles(*filho, editable);
        } else if (ehDeAlgum(*filho, {"TCustomEdit"})) {
            // The match here takes derived classes, but the callee compares exact names, so a
            // derived edit whose own name is not in its table stays unchanged.
            HabilitaEdicaoControle(*filho, editable);
        } else if (ehDeAlgum(*filho, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox",
                                      "TDBCheckBox", "TcxRadioGroup"})) {
            // Values other than 0 and 1 give a mixed state: with 2 the editors become writable
            // while these buttons and boxes are disabled.
            filho->SetEnabled(editable == 1);
        } else if (ehDeAlgum(*filho, {"TcxDBRadioGroup"})) {
            filho->SetReadOnly(editable == 0);
        } else if (ehDeAlgum(*filho, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox",
                                      "TcxDBCalcEdit", "TDBComboBox"})) {
            HabilitaEdicaoControle(*filho, editable);
        }
    }
}

void HabilitaEdicaoControle(Control& c, int editable) {
    const bool editavel = editable != 0;
    const QColor cor = editavel ? ui::colors::clWhite : ui::colors::clMenu;
    if (ehExatamente(c, {"TEdit", "TDBEdit", "TDBLookupComboBox", "TDBDateEdit", "TDBComboBox"})) {
        // Enabling goes one way: read-only leaves the enabled state alone, so a disabled control
        // stays disabled.
        if (editavel) c.SetEnabled(true);
        c.SetReadOnly(!editavel);
        c.SetTabStop(editavel);
        c.SetColor(cor);
    } else if (ehExatamente(c, {"TMemo", "TDBMemo"})) {
        // The tab stop is not removed for read-only, so a memo that was one can still be reached
        // with Tab.
        if (editavel) {
            c.SetEnabled(true);
            c.SetTabStop(true);
        }
        c.SetReadOnly(!editavel);
        c.SetColor(cor);
    } else if (ehExatamente(c, {"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit"})) {
        if (editavel) c.SetEnabled(true);
        c.SetReadOnly(!editavel);
        c.SetTabStop(editavel);
        c.SetStyleColor(cor);
    } else if (ehExatamente(c, {"TcxDBMemo"})) {
        // Just the read-only flag and the colour change here; enabled state and tab stop keep
        // their values in both directions.
        c.SetReadOnly(!editavel);
        c.SetStyleColor(cor);
    }
}

void ReposicionaBotoes(Control& toolBar) {
    const std::vector<Control*> botoes = toolBar.Children();
    const int n = int(botoes.size());
    int posicao = 0;
    for (int tag = 0; tag < n; ++tag) {
        // The first button with the tag takes the place and ends the search, so a second one with
        // the same tag is not moved. With widths 30, 40 and 25 for tags 0, 1 and 2, and tag 1
        // hidden, the others land at 0 and 30.
        for (Control* botao : botoes) {
            if (botao->Tag() != tag) continue;
            if (botao->Visible()) {
                botao->SetLeft(posicao);
                posicao += botao->Width();
            }
            break;
        }
    }
}

bool VerificaDadosAlterados(const db::Dataset* dataset) {
    if (!dataset || !dataset->Active() || dataset->IsEmpty()) return false;
    const db::DatasetState estado = dataset->State();
    for (int i = 0; i < dataset->FieldCount(); ++i) {
        const db::Field& campo = dataset->Fields(i);
        if (campo.Kind() != db::FieldKind::Data) continue;
        if (estado == db::DatasetState::Insert) {
            // Any non-null data field counts, including one filled with a default value before the
            // user typed.
            if (!campo.IsNull()) return true;
        } else if (estado == db::DatasetState::Edit) {
            const QVariant novo = campo.Value();
            const QVariant antigo = campo.OldValue();
            // Compared as text, null and an empty string are equal. Blobs are compared by bytes,
            // where null and empty also look alike, so nullness is tested separately.
            const bool difere =
                campo.DataType() == db::FieldType::Blob
                    ? novo.toByteArray() != antigo.toByteArray() || novo.isNull() != antigo.isNull()
                    : novo.toString() != antigo.toString();
            if (difere) return true;
        }
    }
    return false;
}

QString NomeEstacao(const QString& clientName, const QString& computerName) {
    const QString aparada = clientName.trimmed();
    // Trimming serves the tests alone; an accepted client name is returned with its spaces and
    // uncut. "PC1" has three characters and gives way to the computer's name, while "pc01" is kept
    // and becomes "PC01".
    const bool usaComputador = aparada.isEmpty() || aparada == QLatin1String("Console") ||
                               aparada == QLatin1String("MS Sans Serif") || aparada.size() <= 3 ||
                               clientName.contains(u'?') || clientName.contains(QChar(0x00FF));
    QString nome = usaComputador ? computerName.left(15) : clientName;
    // Done by hand so that letters outside a to z, such as "ç", stay as they are, which toUpper
    // would change.
    for (QChar& c : nome)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return nome;
}

QString RetornaNomeEstacao() {
    // An unset variable reads as an empty string, which NomeEstacao answers with the computer's
    // name.
    return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

QVariant IIf(const QVariant& condicao, const QVariant& a, const QVariant& b) {
    const auto falha = [&] {
        return db::Error(
            QCoreApplication::translate("ControlRoutines",
                                        "Não foi possível converter o valor \"%1\" para Boolean")
                .arg(condicao.isNull() ? QStringLiteral("Null") : condicao.toString()));
    };
    // Checked first because toBool would quietly turn a null into false. Both `a` and `b` are
    // already evaluated by the caller, whatever the condition.
    if (!condicao.isValid() || condicao.isNull()) throw falha();
    bool verdade = false;
    if (condicao.typeId() == QMetaType::QString) {
        const QString texto = condicao.toString().trimmed();
        bool ok = false;
        // Reads the number with a decimal point whatever the locale: "0.5" is true, "0" is false,
        // while "0,5" and an empty text end in the error.
        const double numero = texto.toDouble(&ok);
        if (ok) {
            verdade = numero != 0.0;
        } else if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            verdade = true;
        } else if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            verdade = false;
        } else {
            throw falha();
        }
    } else if (condicao.canConvert<bool>()) {
        verdade = condicao.toBool();
    } else {
        throw falha();
    }
    return verdade ? a : b;
}

}  // namespace korva::frame
